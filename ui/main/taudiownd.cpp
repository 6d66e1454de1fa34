/*
 * Shows a bar of cells for choosing the audio channel: cell 0 is off and cell n is camera n. Keys
 * and pointer change m_cur, and a click or Enter emits sg_request with m_cur - 1, so off is -1 and
 * the first camera 0. placeControls derives the cell count and the rectangles that painting,
 * clicks and key moves rely on, and runs on every show and resize.
 */
#include "taudiownd.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "tconfig.h"
#include "tfocuslink.h"
#include "tres.h"
#include "tsplitwnd.h"
#include "texthelpers.h"

namespace {

const int kPixAudio = 36;

} // namespace

TAudioWnd::TAudioWnd(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size)
{
    raiseWhenShown();
    // The value 11 is Qt::StrongFocus, which accepts focus by Tab and by click.
    setFocusPolicy(Qt::FocusPolicy(11));
    m_pixAudio = g_res->pixmap(kPixAudio);
}

// Stores the index as given and does not repaint; evtPaint frames it only when it lies within 0 to
// MaxCells - 1.
void TAudioWnd::setCurrent(int cell)
{
    m_cur = cell;
}

void TAudioWnd::placeControls()
{
    const int videos = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1))->videos;
    // The off cell and one cell per camera, at most the sixteen the bar
    // has: the keys never frame a cell that is not there.
    m_count = qBound(1, videos + 1, int(MaxCells));
    // Without the icon the cells become empty rectangles, which clicks and the icon drawing both
    // skip.
    m_iconSize = m_pixAudio && !m_pixAudio->isNull() ? g_res->getSize(kPixAudio) : QSize(0, 0);
    const int w = m_iconSize.width(), h = m_iconSize.height();
    for (int i = 0; i < MaxCells; ++i)
        m_cellRects[i] = QRect(g_res->scaled(20) + i * (g_res->metric(153) + w), (height() - h) / 2, w, h);
}

void TAudioWnd::evtResize()
{
    placeControls();
}

void TAudioWnd::evtShow()
{
    placeControls();
    setFocus(Qt::OtherFocusReason);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int sw = screen ? screen->geometry().width() : 0;
    // Puts the pointer in the middle of the bar unless it rests in the last pixel column of the
    // screen.
    if (QCursor::pos().x() < sw - 1)
        QCursor::setPos(mapToGlobal(QPoint(width() / 2, height() / 2)));
}

void TAudioWnd::mousePressEvent(QMouseEvent *e)
{
    for (int i = 0; i < MaxCells; ++i) {
        if (!m_cellRects[i].isEmpty() && m_cellRects[i].contains(e->pos())) {
            // Rectangles exist for all MaxCells cells, so a click beyond the last camera has to be
            // refused here.
            if (i >= m_count)
                return;
            m_cur = i;
            // Painted before the signal, so the new frame is visible even if the receiver takes
            // long.
            repaint();
            QCoreApplication::processEvents();
            emit sg_request(m_cur - 1);
            return;
        }
    }
}

void TAudioWnd::evtKeydown(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case JOG_LEFT_KEY:
        // Adding m_count keeps the left operand from going negative: from cell 0 of 5, (0 - 1 + 5)
        // % 5 gives 4, the last cell.
        m_cur = (m_cur - 1 + m_count) % m_count;
        break;
    case Qt::Key_Right:
    case JOG_RIGHT_KEY:
        m_cur = (m_cur + 1) % m_count;
        break;
    case Qt::Key_Escape:
        hideWnd();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        return;
    default:
        // Playback keys go out on the same signal as channel choices, with the key code in place
        // of the channel number.
        if (TSplitWnd::isPlaybackKey(key))
            emit sg_request(key);
        break;
    }
    repaint();
    QCoreApplication::processEvents();
    if (key == Qt::Key_Enter || key == Qt::Key_Return)
        emit sg_request(m_cur - 1);
}

void TAudioWnd::evtPaint()
{
    QPainter p(this);
    m_pixBack = g_res->pixmap(PIX_AUDIOBAR_BG);
    if (m_pixBack && !m_pixBack->isNull()) {
        const QSize bg = g_res->getSize(PIX_AUDIOBAR_BG);
        if (m_pixBack->size() != bg)
            p.drawPixmap(0, 0, m_pixBack->scaled(bg, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        else
            p.drawPixmap(0, 0, *m_pixBack);
    }
    if (m_pixAudio && !m_pixAudio->isNull() && !m_iconSize.isEmpty()) {
        const QSize one = g_res->getSize(35);
        // The picture is scaled to four frames, each the size of pixmap 35, and the part drawn
        // starts at its left edge.
        const QPixmap strip = m_pixAudio->scaled(one.width() * 4, one.height(), Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation);
        p.drawPixmap(m_cellRects[0].topLeft(), strip, QRect(QPoint(0, 0), m_iconSize));
    }
    p.setPen(QPen(g_res->color(CLR_BAR), 2));
    // Starts at 1 because cell 0 carries the icon; the number shown is one more than the channel
    // sent.
    for (int i = 1; i < m_count && i < MaxCells; ++i)
        drawFittedText(&p, m_cellRects[i], Qt::AlignCenter, QString::number(i));
    if (m_cur >= 0 && m_cur < MaxCells) {
        p.setPen(QPen(g_res->color(CLR_CTRL_FOCUS), 2));
        p.drawRect(m_cellRects[m_cur]);
    }
}
