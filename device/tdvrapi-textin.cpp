// The text-in overlay: each camera's POS text, drawn into its own area of
// one overlay image inside the camera's video window.
#include "tdvrapi.h"

#include "tdvrapi_p.h"
#include "tres.h"

#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPainter>
#include <QThread>

namespace {

// Gives each camera a text rectangle inside its video window and draws the POS text there, in one
// shared overlay image. calcTextArea derives the rectangle and its cell counts, and drawTextIn
// depends on them, so the area must be calculated first. Calculating, clearing and drawing each
// take the OSD lock, because the windows belong to the layout thread. redrawTextIn repeats both
// steps for active cameras; other threads reach it through a queued slot.
int skinScaled(int n)
{
    return g_res ? g_res->scaled(n) : n;
}

int skinScaledCeil(int n)
{
    return g_res ? g_res->scaledCeil(n) : n;
}

// Negative sizes become 0: a window 10 wide gives an area of 10 - 14 = -4, and the fill then
// paints nothing.
QRect areaRect(const TextInArea &a)
{
    return QRect(a.areaX, a.areaY, qMax(0, a.areaW), qMax(0, a.areaH));
}

} // namespace

// The first shown window with this camera decides. Without one, valid stays 0 and the old
// rectangle is left in place.
void TDVRAPI::calcTextArea(int camera)
{
    if (camera < 0 || camera >= PROP_MAX_CH)
        return;
    // The areas are the overlay's, the windows the layout thread's: both
    // under the OSD lock.
    QMutexLocker lock(&osdMutex());
    TextInArea &a = m_textIn.area[camera];
    a.valid = 0;
    const int count = qBound(0, m_numvid, 32);
    for (int i = 0; i < count; ++i) {
        const VidWnd &w = m_vidWnd[i];
        if (!w.show || w.ch != camera)
            continue;
        const int colW = qMax(1, skinScaledCeil(12));
        const int lineH = qMax(1, skinScaledCeil(16));
        a.areaX = w.x + skinScaled(8);
        a.areaY = w.y + skinScaled(40);
        // Unscaled, a 640 x 480 window gives an area of 626 x 430, which holds 624 / 12 = 52
        // columns and 426 / 16 = 26 rows.
        a.areaW = w.w - skinScaled(14);
        a.areaH = w.h - skinScaled(50);
        // A window too small for one cell has none.
        a.cols = qMax(0, (a.areaW - 2) / colW);
        a.rows = qMax(0, (a.areaH - 4) / lineH);
        a.valid = 1;
        return;
    }
}

void TDVRAPI::clearTextArea(int camera, TextInOverlay *overlay)
{
    if (!overlay || !overlay->image || camera < 0 || camera >= PROP_MAX_CH)
        return;
    QMutexLocker lock(&osdMutex());
    QPainter p(overlay->image);
    // Blanks the rectangle as last calculated, so text drawn before the area moved is not covered.
    p.fillRect(areaRect(overlay->area[camera]), Qt::black);
    p.end();
    bumpOsd();
}

void TDVRAPI::drawTextIn(int camera, const char *text, TextInOverlay *overlay)
{
    if (!overlay || !overlay->image || camera < 0 || camera >= PROP_MAX_CH)
        return;
    QMutexLocker lock(&osdMutex());
    TextInArea &a = overlay->area[camera];
    const int colW = qMax(1, skinScaledCeil(12));
    const int lineH = qMax(1, skinScaledCeil(16));
    const int cols = qMax(0, a.cols);
    const int rows = qMax(0, a.rows);

    QPainter p(overlay->image);
    p.fillRect(areaRect(a), Qt::black);
    // Text needs the fonts of a GUI application.
    const bool canDraw = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;

    QStringList lines = QString::fromLatin1(text ? text : "").split(QLatin1Char('\n'));
    // A closing newline yields an empty last piece, which would cost a row: "A\nB\n" is two lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // The newest lines win: of 30 lines in 26 rows, the first four are dropped.
    if (lines.size() > rows)
        lines = lines.mid(lines.size() - rows);
    if (!canDraw)
        lines.clear();
    const int m = lines.size();

    const int corner = workGroup<PropPos>(IDX_PROP_POS)->overlaypos;
    const bool bottom = corner == 1 || corner == 3;
    const bool right = corner == 2 || corner == 3;

    p.setFont(m_txtinFont ? *m_txtinFont : QGuiApplication::font());
    // The eight offsets surround (1, 1), where the light character goes, and so give it a dark
    // border one pixel wide.
    static const QPoint outline[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    int widest = 0;
    int leftmost = cols;
    for (int k = 0; k < m; ++k) {
        const QString &line = lines.at(k);
        // At the bottom the last line lands on the last row: with 10 rows and 2 lines, the
        // baselines are at rows 9 and 10.
        const int baseline = a.areaY + (bottom ? rows - m + k + 1 : k + 1) * lineH;
        const QString shown = right ? line.right(cols) : line.left(cols);
        // Right-aligned text keeps its end when too long; 12 characters in 20 columns start at
        // column 8.
        const int first = right ? cols - shown.size() : 0;
        for (int j = 0; j < shown.size(); ++j) {
            const QPoint cell(a.areaX + (first + j) * colW, baseline);
            const QString ch(shown.at(j));
            p.setPen(QColor(16, 16, 16));
            for (const QPoint &d : outline)
                p.drawText(cell + d, ch);
            p.setPen(QColor(240, 240, 240));
            p.drawText(cell + QPoint(1, 1), ch);
        }
        widest = qMax(widest, int(shown.size()));
        if (!shown.isEmpty())
            leftmost = qMin(leftmost, first);
    }
    p.end();

    a.drawnX = a.areaX;
    a.drawnY = a.areaY;
    a.drawnW = widest * colW;
    // One line more than drawn, which leaves room below the last baseline for descenders and the
    // outline.
    a.drawnH = (m + 1) * lineH;
    if (bottom)
        a.drawnY = a.areaY + (rows - m) * lineH;
    if (right && widest > 0)
        a.drawnX = a.areaX + leftmost * colW;
    bumpOsd();
}

// Renders the texts still on screen into their new areas (GUI thread: the
// texts live there).  While the user's OSD switch is off only the areas
// follow the layout: the overlay stays as the switch left it, cleared.
void TDVRAPI::redrawTextIn()
{
    const int videos = numVideos();
    for (int ch = 0; ch < videos; ++ch) {
        if (!m_textIn.area[ch].active)
            continue;
        calcTextArea(ch);
        if (m_nPosDur[ch] > 0 && m_sowOsdOn)
            drawTextIn(ch, m_posText[ch].toLatin1().constData(), &m_textIn);
    }
}

void TDVRAPI::redrawTextInLater()
{
    // On this object's thread the redraw runs at once, without the SIG_OSD_POS_UPDATE that the
    // queued slot sends.
    if (QThread::currentThread() == thread())
        redrawTextIn();
    else
        QMetaObject::invokeMethod(this, "sl_redrawTextIn", Qt::QueuedConnection);
}

void TDVRAPI::sl_redrawTextIn()
{
    redrawTextIn();
    const QSize screen = displaySize(1);
    // Width in the upper 16 bits, height in the lower: 1920 x 1080 is sent as 125830200.
    notifyEvent(SIG_OSD_POS_UPDATE, 0, (screen.width() << 16) + screen.height());
}
