// Simulated device library: the video plane, the picture that the board
// composes beneath the program's windows, drawn for a desktop run, and the
// desktop's key panel.
#include "dalsim_core.h"
#include "dalsim_ptzview.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

using namespace dalsim;

namespace {

// What one output shows, copied under the library's lock.
struct PlaneState {
    int w = 0, h = 0;
    int count = 0;
    VidWnd cells[32];
    bool vloss[32] = {};
    bool covert[32] = {};
    unsigned vlossColor = 0;
    int64_t simTime = 0;

    bool sameLook(const PlaneState &o) const
    {
        return w == o.w && h == o.h && count == o.count && vlossColor == o.vlossColor
            && memcmp(cells, o.cells, sizeof(VidWnd) * (size_t)count) == 0
            && memcmp(vloss, o.vloss, sizeof vloss) == 0 && memcmp(covert, o.covert, sizeof covert) == 0;
    }
};

// The still part of the picture (colour fields, numbers) of the last state
// asked for; the moving bar and the clock are drawn over a copy of it.
struct PlaneCache {
    std::mutex m;
    PlaneState state;
    QImage still;
    bool valid = false;
};

PlaneCache &cache()
{
    static PlaneCache *c = new PlaneCache;   // lives until exit
    return *c;
}

QColor cameraColor(int ch)
{
    // Hues spread so that neighbouring cameras differ plainly.
    return QColor::fromHsv((ch * 137) % 360, 150, 170);
}

QSize outputSize(const Sim &s, int out)
{
    if (out == 0 && s.dev.mainRes >= 0 && s.dev.mainRes < (int)s.prof.outRes.size())
        return QSize(s.prof.outRes[s.dev.mainRes].w, s.prof.outRes[s.dev.mainRes].h);
    if (out == 1)
        return QSize(720, s.dev.refFps == 30 ? 480 : 576);
    if (out == 2 && !s.prof.hdspot.empty())
        return QSize(s.prof.hdspot[0].w, s.prof.hdspot[0].h);
    return QSize(1280, 720);
}

PlaneState snapshot(int out)
{
    Sim &s = sim();
    std::lock_guard<std::mutex> g(s.m);
    PlaneState st;
    const QSize size = outputSize(s, out);
    st.w = size.width();
    st.h = size.height();
    st.count = Profile::layoutCells(s.dev.layout[out], st.w, st.h, st.cells);
    for (int i = 0; i < st.count; ++i) {
        const int cam = s.dev.cams[out][i];
        st.cells[i].ch = cam >= 0 && cam < s.prof.cameras ? cam : -1;
        st.cells[i].show = st.cells[i].ch >= 0;
        if (st.cells[i].ch >= 0) {
            st.vloss[i] = s.dev.noVideo[st.cells[i].ch] != 0;
            st.covert[i] = s.dev.covert[st.cells[i].ch] != 0;
        }
    }
    st.vlossColor = s.dev.vlossColor;
    st.simTime = s.dev.simTime;
    return st;
}

bool live(const PlaneState &st, int i)
{
    return st.cells[i].ch >= 0 && !st.vloss[i] && !st.covert[i];
}

QRect cellRect(const VidWnd &c)
{
    return QRect(c.x, c.y, c.w, c.h);
}

QImage drawStill(const PlaneState &st)
{
    QImage img(st.w, st.h, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    QFont big;
    for (int i = 0; i < st.count; ++i) {
        const VidWnd &c = st.cells[i];
        const QRect r = cellRect(c);
        if (c.ch < 0 || st.covert[i])
            continue;
        if (st.vloss[i]) {
            p.fillRect(r, QColor(QRgb(st.vlossColor & 0xffffff)));
            continue;
        }
        const QColor colour = cameraColor(c.ch);
        p.fillRect(r, colour);
        // A band of darker and lighter steps along the bottom, as a test
        // picture has.
        const int band = qMax(2, r.height() / 10);
        for (int k = 0; k < 8; ++k) {
            const QRect step(r.x() + r.width() * k / 8, r.bottom() - band - 1,
                             r.width() * (k + 1) / 8 - r.width() * k / 8, band);
            p.fillRect(step, k % 2 ? colour.lighter(130) : colour.darker(130));
        }
        big.setPixelSize(qMax(8, r.height() / 3));
        big.setBold(true);
        p.setFont(big);
        p.setPen(colour.lighter(160));
        p.drawText(r, Qt::AlignCenter, QString::number(c.ch + 1));
    }
    // The seams between cells.
    p.setPen(QColor(40, 40, 40));
    for (int i = 0; i < st.count; ++i)
        p.drawRect(cellRect(st.cells[i]).adjusted(0, 0, -1, -1));
    return img;
}

void drawMoving(QImage *img, const PlaneState &st)
{
    QPainter p(img);
    QFont small;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        Clock::now().time_since_epoch()).count();
    const time_t t = (time_t)st.simTime;
    struct tm tmv;
    localtime_r(&t, &tmv);
    const QString clock = QString::asprintf("%02d:%02d:%02d", tmv.tm_hour, tmv.tm_min, tmv.tm_sec);
    for (int i = 0; i < st.count; ++i) {
        if (!live(st, i))
            continue;
        const QRect r = cellRect(st.cells[i]);
        // A bar that crosses the cell in four seconds, each camera at its
        // own phase.
        const int barW = qMax(2, r.width() / 40);
        const int span = qMax(1, r.width() - barW);
        const int x = r.x() + int(((ms + st.cells[i].ch * 250) % 4000) * span / 4000);
        const int top = r.y() + r.height() * 6 / 10;
        p.fillRect(QRect(x, top, barW, r.height() / 5), QColor(235, 235, 235));
        small.setPixelSize(qMax(6, r.height() / 12));
        p.setFont(small);
        p.setPen(Qt::white);
        p.drawText(r.adjusted(0, 0, -6, -(r.height() / 10) - 4), Qt::AlignRight | Qt::AlignBottom, clock);
    }
}

} // namespace

extern "C" int DalSimVplaneRender(int out, unsigned char *bits, int width, int height, int bytesPerLine)
{
    if (out < 0 || out > 2 || !bits || width <= 0 || height <= 0 || bytesPerLine < 4 * width)
        return -1;
    const PlaneState st = snapshot(out);
    QImage still;
    {
        PlaneCache &c = cache();
        std::lock_guard<std::mutex> g(c.m);
        if (!c.valid || !c.state.sameLook(st)) {
            c.still = drawStill(st);
            c.state = st;
            c.valid = true;
        }
        still = c.still;   // shared, not copied
    }
    QImage target(bits, width, height, bytesPerLine, QImage::Format_RGB32);
    {
        QPainter p(&target);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        if (width > still.width() || height > still.height())
            p.fillRect(QRect(0, 0, width, height), Qt::black);
        p.drawImage(0, 0, still);
    }
    drawMoving(&target, st);
    drawPtzView(&target, out, st.cells, st.count);
    return 0;
}

extern "C" int DalSimDesktopIo(int type, int ch, int data)
{
    if (type < CBT_IO_KEY || type > CBT_IO_TIMEDIFF)
        return -1;
    Sim &s = sim();
    const bool queued = s.post([type, ch, data] {
        DalIoCb f;
        void *c;
        {
            std::lock_guard<std::mutex> g(sim().m);
            f = sim().cb.io;
            c = sim().cb.ioCtx;
        }
        if (f)
            f(c, type, ch, data);
    });
    return queued ? 0 : -1;
}

unsigned DalSimCameraColor(int ch)
{
    return cameraColor(ch).rgb() & 0xffffff;
}

int DalSimVoutLayout(int out, int cams[32])
{
    if (out < 0 || out > 2)
        return -1;
    std::lock_guard<std::mutex> g(sim().m);
    if (cams)
        memcpy(cams, sim().dev.cams[out], sizeof sim().dev.cams[out]);
    return sim().dev.layout[out];
}

bool DalSimVoutCovert(int ch)
{
    std::lock_guard<std::mutex> g(sim().m);
    return ch >= 0 && ch < 32 && sim().dev.covert[ch] != 0;
}

unsigned DalSimVlossColor()
{
    std::lock_guard<std::mutex> g(sim().m);
    return sim().dev.vlossColor;
}

namespace dalsim {

// "vlossbgcolor": the colour as "%08x" (0x00RRGGBB); false when unreadable.
bool setVlossColor(const char *text)
{
    if (!text)
        return false;
    char *end = nullptr;
    const unsigned long v = std::strtoul(text, &end, 16);
    if (end == text)
        return false;
    std::lock_guard<std::mutex> g(sim().m);
    sim().dev.vlossColor = (unsigned)v & 0xffffff;
    return true;
}

} // namespace dalsim
