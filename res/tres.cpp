#include "tres.h"

#include <QDebug>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "fileops.h"
#include "tstyle.h"

TRes *g_res = nullptr;

namespace {

const int kEditionWideOutput = 11;

// The window backgrounds, which are scaled to their skin size; every other
// pixmap keeps the size it has in the image.
bool isScaledBackground(int id)
{
    switch (id) {
    case PIX_INFOBAR_BG:
    case PIX_SETUP_BG:
    case PIX_PAGE_BG:
    case PIX_BACKUP_BG:
    case PIX_MSGWND_BG:
    case PIX_LOGIN_BG:
    case PIX_KEYBOARD_BG:
    case PIX_NUMPAD_BG:
    case PIX_PTZPRESET_BG:
    case PIX_SUBDLG_BG:
    case PIX_POPUP_BG:
    case PIX_PTZSETUP_BG:
        return true;
    default:
        return false;
    }
}

bool isPixId(int id)
{
    return id >= PIX_FIRST && id <= PIX_LAST;
}

} // namespace

TRes::TRes(int oem)
{
    for (int i = 0; i < PIX_COUNT - PIX_FIRST; ++i)
        m_rects[i] = styleRects[i];
    if (oem == kEditionWideOutput)
        m_rects[PIX_OUTPUT_PICTURE - PIX_FIRST] = styleRectOutputWide;
}

TRes::~TRes()
{
    delete m_sheet;
}

QRect TRes::rectOf(int id) const
{
    const SkinRect &r = m_rects[id - PIX_FIRST];
    return QRect(r.x, r.y, r.w, r.h);
}

// The part of the skin image of pixmap `id`; without an image a transparent
// picture of the same size, so that every pixmap stays usable.
QImage TRes::cut(int id) const
{
    const QRect r = rectOf(id);
    if (m_sheet && !m_sheet->isNull())
        return m_sheet->copy(r);
    QImage empty(r.size(), QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    return empty;
}

bool TRes::loadSheet(const QString &path)
{
    delete m_sheet;
    m_sheet = new QImage(path);
    return m_sheet->width() >= 1 && m_sheet->height() >= 1;
}

int TRes::makeStyle(const QString &path)
{
    const QString file = path.isEmpty() ? m_path : path;
    if (file.isEmpty())
        return 0;

    bool loaded = loadSheet(file);
    qDebug("makeStyle.. width:%d height:%d img:%s", m_sheet->width(), m_sheet->height(),
           qPrintable(file));
    if (!loaded) {
        const QString backup = file + QLatin1String(".bak");
        const bool copied = FileOps::copyFileAtomic(backup, file);
        qDebug("TRes::makeStyle restore:%s copied:%d", qPrintable(backup), copied);
        loaded = loadSheet(file);
        qDebug("makeStyle..2  width:%d height:%d", m_sheet->width(), m_sheet->height());
    }
    if (!loaded)
        qWarning("TRes::makeStyle no skin image:%s", qPrintable(file));

    cutPixmaps();
    if (loaded)
        sampleColors();
    if (!m_style)
        m_style = new TStyle;

    delete m_sheet;
    m_sheet = nullptr;
    m_path = file;
    return 1;
}

void TRes::cutPixmaps()
{
    for (int id = PIX_FIRST; id <= PIX_LAST; ++id) {
        if (isScaledBackground(id)) {
            const QImage img = cut(id).scaled(getSize(id), Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
            // Screens hold these pointers: the same object takes the new picture.
            if (m_pix[id])
                *m_pix[id] = QPixmap::fromImage(img);
            else
                m_pix[id] = new QPixmap(QPixmap::fromImage(img));
        } else if (!m_pix[id]) {
            m_pix[id] = new QPixmap(QPixmap::fromImage(cut(id)));
        }
    }
}

// Each colour is pixel (10, 10) of its swatch, taken from the image itself so
// that a new skin image brings its colours even though the swatch pixmaps
// already exist.
void TRes::sampleColors()
{
    for (int c = 0; c < CLR_SAMPLED; ++c)
        m_colors[c] = cut(skinColorSwatch[c]).pixelColor(10, 10);
    m_colors[CLR_LIGHT] = QColor(250, 250, 250, 255);
}

QPixmap *TRes::pixmap(int id)
{
    if (isPixId(id))
        return m_pix[id];
    static QPixmap *s_dot = [] {
        QPixmap *dot = new QPixmap(1, 1);
        dot->fill(Qt::transparent);
        return dot;
    }();
    return s_dot;
}

QColor TRes::color(int id) const
{
    if (id >= 0 && id < CLR_COUNT)
        return m_colors[id];
    return QColor(0, 0, 0, 255);
}

QIcon *TRes::makeIcon(QPixmap *strip, int frames, int state)
{
    QIcon *icon = new QIcon;
    addIconPixmaps(icon, strip, frames, state);
    return icon;
}

void TRes::addIconPixmaps(QIcon *icon, QPixmap *strip, int frames, int state)
{
    if (!icon || !strip)
        return;
    const QIcon::State st = state == 0 ? QIcon::Off : QIcon::On;
    if (frames < 2) {
        icon->addPixmap(*strip, QIcon::Normal, st);
        return;
    }
    static const QIcon::Mode modes[4] = {QIcon::Normal, QIcon::Active, QIcon::Selected,
                                         QIcon::Disabled};
    const int w = strip->width() / 4;
    const int h = strip->height();
    for (int i = 0; i < 4; ++i)
        icon->addPixmap(strip->copy(i * w, 0, w, h), modes[i], st);
}

void TRes::freePixmap(int id)
{
    if (!isPixId(id))
        return;
    delete m_pix[id];
    m_pix[id] = nullptr;
}

void TRes::freeIconStrips()
{
    static const int ranges[][2] = {
        {27, 34}, {37, 39}, {40, 47}, {48, 57}, {59, 60}, {155, 180}, {187, 192},
    };
    for (const auto &r : ranges)
        for (int id = r[0]; id <= r[1]; ++id)
            freePixmap(id);
}

QImage *TRes::makeMask(const QImage &source) const
{
    const QImage src = source.convertToFormat(QImage::Format_ARGB32);
    QImage *mask = new QImage(src.size(), QImage::Format_RGB32);
    const QRgb black = qRgba(0, 0, 0, 255);
    const QRgb mark = qRgba(0, 0, 7, 255);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(mask->scanLine(y));
        for (int x = 0; x < src.width(); ++x)
            out[x] = in[x] == black ? black : mark;
    }
    return mask;
}

void TRes::drawFrameBox(QPainter *painter, const QRect &box, bool buttonLine, bool topBand)
{
    const QColor frame = color(CLR_CTRL_FRAME);
    painter->save();
    painter->fillRect(box, color(CLR_CTRL_BASE));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(frame, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(box, 8, 8);
    if (buttonLine) {
        const int y = box.top() + box.height() - getSize(PIX_BUTTON).height() - 15;
        painter->fillRect(QRect(box.left(), y, box.width(), 4), frame);
    }
    if (topBand)
        painter->fillRect(QRect(box.left(), box.top(), box.width(), 32), frame);
    painter->restore();
}
