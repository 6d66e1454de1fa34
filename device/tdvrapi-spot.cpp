// The spot outputs: the camera sequence, the alarm pop-up camera and the
// title pictures the spot outputs overlay.
#include "tdvrapi.h"

#include "tdefault.h"
#include "tdvrapi_p.h"

#include <QDebug>
#include <QImage>
#include <QMutexLocker>

#include <cstring>
#include <memory>
#include <new>

namespace {

const int kCells = 32;   // the camera list of DalVoutSetLayout

struct SpotPage {
    int perPage;
    int layout;
};

// Cameras per page and layout id of a SPOT mode.
SpotPage spotPage(int mode)
{
    switch (mode) {
    case 1: return {4, 2};
    case 2: return {9, 4};
    case 3: return {16, 9};
    case 4: return {20, 12};
    case 5: return {25, 16};
    case 6: return {32, 17};
    default: return {1, 1};
    }
}

void emptyList(int *list)
{
    for (int i = 0; i < kCells; ++i)
        list[i] = -1;
}

// A source pixel as the spot outputs take it: 5 bits of red, green and
// blue; black (or the near-black of the title outline's shadow) becomes 0,
// transparent.  Glyph pixels also carry bit 15.
quint16 spotPixel(QRgb px, bool glyph)
{
    const QRgb colour = px & 0xffffff;
    if (colour == 0x000000 || colour == 0x010101)
        return 0;
    quint16 v = quint16(((qRed(px) >> 3) << 10) | ((qGreen(px) >> 3) << 5) | (qBlue(px) >> 3));
    if (glyph)
        v |= 0x8000;
    return v;
}

} // namespace

void convertSpotImage(const QImage &image, int width, int height, bool glyph, quint16 *buf)
{
    memset(buf, 0, size_t(width) * size_t(height) * 2);
    const QImage src = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    const int cols = qMin(width, src.width());
    const int rows = qMin(height, src.height());
    for (int y = 0; y < rows; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        quint16 *out = buf + size_t(y) * size_t(width);
        for (int x = 0; x < cols; ++x)
            out[x] = spotPixel(line[x], glyph);
    }
}

void sendSpotImage(const char *cmd, const QString &prefix, const QImage &image, int width, int height,
                   bool glyph)
{
    if (width <= 0 || height <= 0)
        return;
    std::unique_ptr<quint16[]> buf(new (std::nothrow) quint16[size_t(width) * size_t(height)]);
    if (!buf)
        return;
    convertSpotImage(image, width, height, glyph, buf.get());
    const QByteArray text = (prefix + QString::asprintf("src_buf:%016llx src_w:%d src_h:%d src_pitch:%d",
                                                         static_cast<unsigned long long>(
                                                             reinterpret_cast<quintptr>(buf.get())),
                                                         width, height, 2 * width))
                                .toLatin1();
    DalCmd(cmd, text.constData(), text.size());
}

// ---- the sequence ----

void TDVRAPI::spotSetdevice()
{
    const PropSpot *spot = workGroup<PropSpot>(IDX_PROP_SPOT);
    const int oem = TDefault::currentOem();
    m_spotIdx = 0;
    if (oem != 2 && oem != 4)
        DalVoutSetCaps(2, spot->cvbs == 0 || spot->cvbs == 1 ? spot->cvbs : 0);
    const int videos = numVideos();
    int num = 0;
    for (int p = 0; p < videos; ++p) {
        if (spot->orders[p] >= 0 && spot->orders[p] < videos)
            num = p + 1;
    }
    m_spotNum = num;
    qDebug("spotSetdevice.. m_spotIdx:%d m_spotNum:%d", m_spotIdx, m_spotNum);
}

void TDVRAPI::runSpotSeq()
{
    if (TDefault::currentOem() == 4)
        return;
    const PropSpot *spot = workGroup<PropSpot>(IDX_PROP_SPOT);
    if (++m_spotTick <= spot->dwell)
        return;

    const SpotPage page = spotPage(spot->mode);
    int list[kCells];
    emptyList(list);
    if (m_spotNum < 1) {
        DalVoutSetLayout(2, page.layout, list);
        return;
    }

    const int videos = numVideos();
    const bool skip = spot->skip_vloss != 0;
    auto shows = [&](int cam) {
        return cam >= 0 && cam < videos && !(skip && isChMasked(cam));
    };
    bool any = false;
    for (int p = 0; p < videos && !any; ++p)
        any = shows(spot->orders[p]);

    const int pages = qMax(1, (videos + page.perPage - 1) / page.perPage);
    // Fills the page m_spotIdx; the number of cameras it would show.
    auto fill = [&]() {
        emptyList(list);
        int count = 0;
        for (int i = 0; i < page.perPage && i < kCells; ++i) {
            const int p = m_spotIdx * page.perPage + i;
            if (p >= videos)
                break;
            // An order entry naming no camera of this unit is an empty tile.
            const int cam = spot->orders[p];
            list[i] = cam >= 0 && cam < videos ? cam : -1;
            if (shows(list[i]))
                ++count;
        }
        return count;
    };
    auto advance = [&]() {
        if (++m_spotIdx >= pages)
            m_spotIdx = 0;
    };

    if (!any) {
        // Nothing would qualify: the next page as it is.
        advance();
        fill();
    } else {
        for (int tries = 0; tries < pages; ++tries) {
            advance();
            if (fill() > 0)
                break;
        }
    }
    DalVoutSetLayout(2, page.layout, list);
    m_spotTick = 0;
}

void TDVRAPI::popupSpot(int ch)
{
    qDebug("popupSpot.. ch:%d", ch);
    if (TDefault::currentOem() == 4)
        return;
    int list[kCells];
    emptyList(list);
    list[0] = ch;
    DalVoutSetLayout(2, 1, list);
}

// ---- title pictures ----

void TDVRAPI::sendSpotOsd(int ch)
{
    const int videos = numVideos();
    QMutexLocker lock(&osdMutex());
    for (int i = 0; i < videos; ++i) {
        if (ch >= 0 && i != ch)
            continue;
        spotOsd(i, m_spotTitleImg[i]);
        spothdOsd(i, m_spothdTitleImg[i]);
    }
}

void TDVRAPI::spotOsd(int ch, QImage *image)
{
    if (!image || image->isNull())
        return;
    // The spot output takes 20 rows of every picture: the top rows of a
    // taller one (the titles are drawn from the top left), a shorter one
    // padded with transparent rows.  A camera's title has a fixed width of
    // 120 pixels; any other picture (the clock) goes at its own width.
    const int kRows = 20;
    const int width = ch >= 0 && ch < numVideos() ? 120 : image->width();
    sendSpotImage("spot_osd", QStringLiteral("ch:%1 ").arg(ch), *image, width, kRows, false);
}

void TDVRAPI::spothdOsd(int ch, QImage *image)
{
    if (!image || image->isNull())
        return;
    sendSpotImage("spothd_osd", QStringLiteral("ch:%1 ").arg(ch), *image, image->width(), image->height(),
              false);
}
