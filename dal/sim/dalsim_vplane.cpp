// Simulated device library: the video plane, the picture that the board
// composes beneath the program's windows, drawn for a desktop run, and the
// desktop's key panel.
#include "dalsim_core.h"
#include "dalsim_pbpic.h"
#include "dalsim_privacy.h"
#include "dalsim_ptzview.h"
#include "dalsim_vplane.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QString>

using namespace dalsim;

namespace {

// What one output shows, copied under the library's lock: everything its
// picture is drawn from.  A part of the picture drawn from anything else
// would change unseen by the frames' reports (stillChanges).
struct PlaneState {
    int w = 0, h = 0;
    int count = 0;
    VidWnd cells[32];
    bool vloss[32] = {};
    bool covert[32] = {};
    double privacy[32][4] = {};
    PtzView ptz[32];
    unsigned vlossColor = 0;
    // The moving parts' clock (the cells' clock texts).
    int64_t simTime = 0;
    // The main output's live picture is held ("freeze"): the cameras'
    // signal, PTZ scenes and clock above are those it holds, and its bars
    // stand at heldMs.
    bool held = false;
    qint64 heldMs = 0;
    // The main output plays back: the decoder's pictures in place of the
    // cameras (dalsim_pbpic.cpp), which move as a whole.
    bool playback = false;
    // The digital zoom of the output: the part of the screen shown, in
    // output pixels (empty: no zoom).
    QRectF zoomed;
    // The PIP window: its camera (-1 none) and the camera's state.
    int pipCh = -1;
    QRect pip;
    bool pipVloss = false;
    bool pipCovert = false;
    double pipPrivacy[4] = {};
};

QRect cellRect(const VidWnd &c)
{
    return QRect(c.x, c.y, c.w, c.h);
}

bool sameBox(const double a[4], const double b[4])
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
}

// What changed on the screen from the still picture a (the moving parts
// aside) to b: the cells and the PIP window whose picture changed, added
// to *region.  False when that is not known: the whole picture may have
// changed (another size, layout, zoom, video-loss colour, a playback begun
// or ended).
bool stillChanges(const PlaneState &a, const PlaneState &b, QRegion *region)
{
    if (a.w != b.w || a.h != b.h || a.count != b.count || a.playback != b.playback || a.zoomed != b.zoomed
        || a.vlossColor != b.vlossColor)
        return false;
    for (int i = 0; i < a.count; ++i) {
        if (cellRect(a.cells[i]) != cellRect(b.cells[i]))
            return false;
        if (a.cells[i].ch != b.cells[i].ch || a.cells[i].show != b.cells[i].show || a.vloss[i] != b.vloss[i]
            || a.covert[i] != b.covert[i] || !sameBox(a.privacy[i], b.privacy[i]) || a.ptz[i] != b.ptz[i])
            *region += cellRect(b.cells[i]);
    }
    if (a.pipCh != b.pipCh || a.pip != b.pip || a.pipVloss != b.pipVloss || a.pipCovert != b.pipCovert
        || !sameBox(a.pipPrivacy, b.pipPrivacy)) {
        if (a.pipCh >= 0)
            *region += a.pip;
        if (b.pipCh >= 0)
            *region += b.pip;
    }
    return true;
}

// Each output's last new frame: the moment its moving parts show, and the
// still picture the last report was made against.  The picture itself is
// drawn anew, inside the painter's clip, each time it is painted: no
// picture of the screen is kept.
struct FrameMoments {
    std::mutex m;
    struct Moment {
        bool set = false;
        qint64 ms = 0;         // the bars' position
        int64_t simTime = 0;   // the cells' clock
        // The still picture of the last report (known: there was one).
        bool known = false;
        PlaneState still;
        // What paints since then drew of another still picture (it changed
        // between two frames), so that the next report covers it even when
        // the change was undone in between; drawnUnknown: not known where.
        QRegion drawnOther;
        bool drawnUnknown = false;
    } frame[3];
};

FrameMoments &moments()
{
    static FrameMoments *c = new FrameMoments;   // lives until exit
    return *c;
}

// The part of the painter's clip, in its coordinates; a null rectangle
// when it does not clip.
QRect clipOf(const QPainter &p)
{
    return p.hasClipping() ? p.clipBoundingRect().toAlignedRect() : QRect();
}

// What the painter's clip lets through, in its coordinates.  A text wholly
// outside it is not drawn: it would leave every pixel as it is, and the
// repaints of the moving parts (a few small rectangles in every cell, three
// times a second) would lay out and clip every camera's number each time.
struct ClipArea {
    explicit ClipArea(const QPainter &p) : all(!p.hasClipping()), region(all ? QRegion() : p.clipRegion()) {}
    bool intersects(const QRect &r) const { return all || region.intersects(r); }
    bool all;
    QRegion region;
};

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

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

PlaneState snapshot(int out)
{
    Sim &s = sim();
    std::lock_guard<std::mutex> g(s.m);
    const Device &d = s.dev;
    PlaneState st;
    const QSize size = outputSize(s, out);
    st.w = size.width();
    st.h = size.height();
    st.count = outputCells(s, out, st.w, st.h, st.cells);
    // As playbackState says it (dalsim_dec.cpp).
    st.playback = out == 0 && !d.liveOn;
    // A held picture is laid out as the output is now (its size may have
    // changed since): only what the cameras sent stands still.
    st.held = out == 0 && d.liveOn && d.freeze;
    const Device::HeldPicture &held = d.held;
    for (int i = 0; i < st.count; ++i) {
        const int ch = st.cells[i].ch;
        if (ch >= 0) {
            // The main output shows a camera that the user logged in may
            // not watch as it shows a covert one.
            st.covert[i] = d.covert[ch] != 0 || (out == 0 && hiddenFromViewer(d, ch));
            privacyBoxOf(s, ch, st.privacy[i]);
            if (st.held && ch < 32) {
                // A camera made covert since shows nothing of its scene.
                st.vloss[i] = held.vloss[ch];
                st.ptz[i] = st.covert[i] ? PtzView() : held.ptz[ch];
            } else {
                st.vloss[i] = d.noVideo[ch] != 0;
                st.ptz[i] = st.covert[i] ? PtzView() : ptzViewOf(s, ch);
            }
        }
    }
    st.vlossColor = d.vlossColor;
    st.simTime = st.held ? held.simTime : d.simTime;
    st.heldMs = held.ms;
    if (out == 0 && d.zoomRatio > 1.0 + 1e-9) {
        // The centre is given in parts of the movable range; none: the middle.
        const double zw = st.w / d.zoomRatio;
        const double zh = st.h / d.zoomRatio;
        const double fx = d.zoomX >= 0 ? std::min(d.zoomX, 1.0) : 0.5;
        const double fy = d.zoomY >= 0 ? std::min(d.zoomY, 1.0) : 0.5;
        st.zoomed = QRectF(fx * (st.w - zw), fy * (st.h - zh), zw, zh);
    }
    const int pc = d.pipCh[out];
    if (pc >= 0 && pc < s.prof.cameras && pc < 32) {
        st.pipCh = pc;
        st.pip = QRect(d.pip[out][0], d.pip[out][1], d.pip[out][2], d.pip[out][3]);
        st.pipVloss = st.held ? held.vloss[pc] : d.noVideo[pc] != 0;
        st.pipCovert = d.covert[pc] != 0 || (out == 0 && hiddenFromViewer(d, pc));
        privacyBoxOf(s, pc, st.pipPrivacy);
    }
    return st;
}

bool live(const PlaneState &st, int i)
{
    return st.cells[i].ch >= 0 && !st.vloss[i] && !st.covert[i];
}

// The key of a place kept for a cell size, drawn in `font`: the plane's
// fonts start from the application's, which a language change replaces.
struct FontPlace {
    QString font;
    quint64 size;
    bool operator==(const FontPlace &o) const { return size == o.size && font == o.font; }
};

uint qHash(const FontPlace &k, uint seed = 0)
{
    return ::qHash(k.font, seed) ^ ::qHash(k.size, seed);
}

// Where the number of camera ch can put ink in a cell r: its glyphs' box
// where the centred line puts them, and two pixels around it for the
// smoothing of their edges.  Kept for each cell size and font.
QRect numberBox(const QRect &r, int ch, const QFont &font)
{
    thread_local QHash<FontPlace, QRect> boxes;
    const FontPlace key{font.key(), (quint64(quint32(r.width()) & 0xffffff) << 40)
                                        | (quint64(quint32(r.height()) & 0xffffff) << 16)
                                        | quint64(quint32(ch) & 0xffff)};
    auto it = boxes.find(key);
    if (it == boxes.end()) {
        const QFontMetrics fm(font);
        const QString text = QString::number(ch + 1);
        const QRect line = fm.boundingRect(QRect(0, 0, r.width(), r.height()), Qt::AlignCenter, text);
        const QRect ink = fm.boundingRect(text).translated(line.x(), line.y() + fm.ascent());
        it = boxes.insert(key, ink.adjusted(-2, -2, 2, 2));
    }
    return it->translated(r.topLeft());
}

// The test picture of camera ch in r: its colour, a band of darker and
// lighter steps along the bottom and its number.
void drawCamera(QPainter &p, const QRect &r, int ch, bool vloss, bool covert, unsigned vlossColor,
                const ClipArea &clip)
{
    if (ch < 0 || covert)
        return;
    if (vloss) {
        p.fillRect(r, QColor(QRgb(vlossColor & 0xffffff)));
        return;
    }
    const QColor colour = cameraColor(ch);
    p.fillRect(r, colour);
    const int band = qMax(2, r.height() / 10);
    for (int k = 0; k < 8; ++k) {
        const QRect step(r.x() + r.width() * k / 8, r.bottom() - band - 1,
                         r.width() * (k + 1) / 8 - r.width() * k / 8, band);
        if (clip.intersects(step))
            p.fillRect(step, k % 2 ? colour.lighter(130) : colour.darker(130));
    }
    const QFont font = planeFont(qMax(8, r.height() / 3), true);
    if (!clip.intersects(numberBox(r, ch, font)))
        return;
    p.setFont(font);
    p.setPen(colour.lighter(160));
    p.drawText(r, Qt::AlignCenter, QString::number(ch + 1));
}

// The still part of the picture (black, the cells' colour fields and
// numbers, the seams) over `screen`, the cells inside the output's size.
void drawStill(QPainter &p, const PlaneState &st, const QRect &screen)
{
    // Black where no camera's field covers the screen.
    QRegion black(screen);
    for (int i = 0; i < st.count; ++i) {
        if (st.cells[i].ch >= 0 && !st.covert[i])
            black -= cellRect(st.cells[i]).intersected(QRect(0, 0, st.w, st.h));
    }
    for (const QRect &r : black)
        p.fillRect(r, Qt::black);
    p.save();
    p.setClipRect(QRect(0, 0, st.w, st.h), Qt::IntersectClip);
    const ClipArea clip(p);
    for (int i = 0; i < st.count; ++i) {
        const VidWnd &c = st.cells[i];
        if (clip.intersects(cellRect(c)))
            drawCamera(p, cellRect(c), c.ch, st.vloss[i], st.covert[i], st.vlossColor, clip);
    }
    // The seams between cells, each where the clip lets any of it through.
    p.setPen(QColor(40, 40, 40));
    for (int i = 0; i < st.count; ++i) {
        const QRect seam = cellRect(st.cells[i]).adjusted(0, 0, -1, -1);
        // The outline's lines run along x, x + width, y and y + height;
        // strips of three pixels around each.
        const int l = seam.x(), t = seam.y(), r = seam.x() + seam.width(), b = seam.y() + seam.height();
        if (clip.intersects(QRect(QPoint(l - 1, t - 1), QPoint(r + 1, t + 1)))
            || clip.intersects(QRect(QPoint(l - 1, b - 1), QPoint(r + 1, b + 1)))
            || clip.intersects(QRect(QPoint(l - 1, t - 1), QPoint(l + 1, b + 1)))
            || clip.intersects(QRect(QPoint(r - 1, t - 1), QPoint(r + 1, b + 1))))
            p.drawRect(seam);
    }
    p.restore();
}

// The PIP window over the rest: the camera's picture in a light frame.
void drawPip(QPainter &p, const PlaneState &st)
{
    if (st.pipCh < 0 || st.pip.isEmpty())
        return;
    p.fillRect(st.pip, Qt::black);
    drawCamera(p, st.pip, st.pipCh, st.pipVloss, st.pipCovert, st.vlossColor, ClipArea(p));
    p.setPen(QColor(220, 220, 220));
    p.drawRect(st.pip.adjusted(0, 0, -1, -1));
}

// The scenes of the PTZ cameras and the privacy boxes of the live cameras.
void drawPtzAndMasks(QPainter &p, const PlaneState &st)
{
    for (int i = 0; i < st.count; ++i)
        drawPtzView(p, cellRect(st.cells[i]), st.ptz[i]);
    for (int i = 0; i < st.count; ++i)
        if (live(st, i))
            drawPrivacyRect(p, cellRect(st.cells[i]), st.privacy[i]);
}

// The bar of camera ch in cell r at moment ms: it crosses the cell in four
// seconds, each camera at its own phase.
QRect barRect(const QRect &r, int ch, qint64 ms)
{
    const int barW = qMax(2, r.width() / 40);
    const int span = qMax(1, r.width() - barW);
    const int x = r.x() + int(((ms + ch * 250) % 4000) * span / 4000);
    return QRect(x, r.y() + r.height() * 6 / 10, barW, r.height() / 5);
}

// The font of the cells' clock texts in cell r.
QFont clockFont(const QRect &r)
{
    return planeFont(qMax(6, r.height() / 12));
}

// Where drawMoving draws the clock text of cell r in `font`, with room for
// the widest time of the font.  Kept for each cell size and font.
QRect clockRect(const QRect &r, const QFont &font)
{
    thread_local QHash<FontPlace, QRect> rects;
    const FontPlace key{font.key(), (quint64(quint32(r.width())) << 32) | quint64(quint32(r.height()))};
    auto it = rects.find(key);
    if (it == rects.end()) {
        const QFontMetrics fm(font);
        int digit = 0;
        for (char c = '0'; c <= '9'; ++c)
            digit = qMax(digit, fm.horizontalAdvance(QLatin1Char(c)));
        const int width = 6 * digit + 2 * fm.horizontalAdvance(QLatin1Char(':')) + 4;
        const QRect cell(0, 0, r.width(), r.height());
        const QRect text = cell.adjusted(0, 0, -6, -(r.height() / 10) - 4);
        it = rects.insert(key, QRect(text.right() + 2 - width, text.bottom() + 2 - fm.height() - 4, width + 1,
                                     fm.height() + 4)
                                   .intersected(cell));
    }
    return it->translated(r.topLeft());
}

// The moving parts at moment `ms`, of the cells inside the painter's clip.
void drawMoving(QPainter &p, const PlaneState &st, qint64 ms)
{
    const ClipArea clip(p);
    const time_t t = (time_t)st.simTime;
    struct tm tmv;
    localtime_r(&t, &tmv);
    const QString clock = QString::asprintf("%02d:%02d:%02d", tmv.tm_hour, tmv.tm_min, tmv.tm_sec);
    for (int i = 0; i < st.count; ++i) {
        if (!live(st, i))
            continue;
        const QRect r = cellRect(st.cells[i]);
        if (!clip.intersects(r))
            continue;
        p.fillRect(barRect(r, st.cells[i].ch, ms), QColor(235, 235, 235));
        const QFont font = clockFont(r);
        if (!clip.intersects(clockRect(r, font)))
            continue;
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(r.adjusted(0, 0, -6, -(r.height() / 10) - 4), Qt::AlignRight | Qt::AlignBottom, clock);
    }
}


// The moment the moving parts are drawn at.
enum class FrameAt {
    Kept,      // where the output's last new frame had them
    NewFrame,  // the present, which becomes the output's new frame
    Present,   // the present, the output's frame left as it is
};

// Output `out` through p at width x height output pixels, what lies inside
// the painter's clip, the moving parts at `moment`.
void paintPlane(QPainter &p, int out, int width, int height, FrameAt moment)
{
    PlaneState st = snapshot(out);
    qint64 ms = st.held ? st.heldMs : nowMs();
    if (moment != FrameAt::Present) {
        FrameMoments &c = moments();
        std::lock_guard<std::mutex> g(c.m);
        FrameMoments::Moment &frame = c.frame[out];
        if (moment == FrameAt::NewFrame || !frame.set) {
            frame.set = true;
            frame.ms = ms;
            frame.simTime = st.simTime;
        }
        ms = frame.ms;
        st.simTime = frame.simTime;
        // The still picture is drawn as it is now: where that is not the
        // one the last report was made against, the next report covers it.
        if (frame.known && !frame.drawnUnknown && !stillChanges(frame.still, st, &frame.drawnOther))
            frame.drawnUnknown = true;
    }
    const QRect screen(0, 0, width, height);
    p.save();
    p.setClipRect(screen, Qt::IntersectClip);
    // The main output's playback picture in place of the cameras' (it has
    // no PIP window); the zoom magnifies either.
    bool played = false;
    if (st.zoomed.isEmpty()) {
        played = out == 0 && renderPlayback(p, screen, st.cells, st.count);
        if (!played) {
            drawStill(p, st, screen);
            drawMoving(p, st, ms);
            drawPtzAndMasks(p, st);
        }
    } else {
        // The zoomed part of the whole picture, moving parts included,
        // magnified to the output.
        QImage frame(st.w, st.h, QImage::Format_RGB32);
        {
            QPainter fp(&frame);
            // Only the part of the picture the painter's clip shows.
            const QRect clip = clipOf(p);
            if (!clip.isNull() && st.w > 0 && st.h > 0) {
                const qreal sx = st.zoomed.width() / st.w;
                const qreal sy = st.zoomed.height() / st.h;
                const QRectF part(st.zoomed.x() + clip.x() * sx, st.zoomed.y() + clip.y() * sy,
                                  clip.width() * sx, clip.height() * sy);
                fp.setClipRect(part.toAlignedRect().adjusted(-2, -2, 2, 2) & frame.rect());
            }
            played = out == 0 && renderPlayback(fp, frame.rect(), st.cells, st.count);
            if (!played) {
                drawStill(fp, st, frame.rect());
                drawMoving(fp, st, ms);
                drawPtzAndMasks(fp, st);
            }
        }
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(screen, Qt::black);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRectF(0, 0, st.w, st.h), frame, st.zoomed);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (played) {
        p.restore();
        return;
    }
    drawPip(p, st);
    if (st.pipCh >= 0 && !st.pipVloss && !st.pipCovert)
        drawPrivacyRect(p, st.pip, st.pipPrivacy);
    p.restore();
}

} // namespace

namespace dalsim {

void holdLivePicture()
{
    // The moment the screen shows: the main output's last frame, if any.
    qint64 ms = nowMs();
    bool shown = false;
    int64_t shownTime = 0;
    {
        FrameMoments &c = moments();
        std::lock_guard<std::mutex> g(c.m);
        const FrameMoments::Moment &frame = c.frame[0];
        if (frame.set) {
            shown = true;
            ms = frame.ms;
            shownTime = frame.simTime;
        }
    }
    Sim &s = sim();
    std::lock_guard<std::mutex> g(s.m);
    Device &d = s.dev;
    // Held already: it stays the picture it was.
    if (d.freeze)
        return;
    d.held.ms = ms;
    d.held.simTime = shown ? shownTime : d.simTime;
    for (int ch = 0; ch < 32; ++ch) {
        d.held.vloss[ch] = ch < (int)d.noVideo.size() && d.noVideo[ch] != 0;
        d.held.ptz[ch] = ptzViewOf(s, ch);
    }
    d.freeze = 1;
}

QImage outputPicture(int out)
{
    QSize size;
    {
        Sim &s = sim();
        std::lock_guard<std::mutex> g(s.m);
        size = outputSize(s, out);
    }
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter p(&picture);
    paintPlane(p, out, size.width(), size.height(), FrameAt::Present);
    return picture;
}

QFont planeFont(int pixelSize, bool bold)
{
    QFont f;
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // Every property is the font's own: a painter takes those left open
    // from its device, and a window's font is not a picture's.
    f.resolve(QFont::AllPropertiesResolved);
    return f;
}

} // namespace dalsim

extern "C" int DalSimVplaneRender(int out, unsigned char *bits, int width, int height, int bytesPerLine)
{
    if (out < 0 || out > 2 || !bits || width <= 0 || height <= 0 || bytesPerLine < 4 * width)
        return -1;
    QImage target(bits, width, height, bytesPerLine, QImage::Format_RGB32);
    QPainter p(&target);
    paintPlane(p, out, width, height, FrameAt::Present);
    return 0;
}

extern "C" int DalSimVplanePaint(int out, QPainter *painter, int width, int height, int newFrame)
{
    if (out < 0 || out > 2 || !painter || !painter->isActive() || width <= 0 || height <= 0)
        return -1;
    paintPlane(*painter, out, width, height, newFrame ? FrameAt::NewFrame : FrameAt::Kept);
    return 0;
}

extern "C" int DalSimVplaneNextFrame(int out, int width, int height, int *xywh, int max)
{
    if (out < 0 || out > 2 || width <= 0 || height <= 0 || max < 0 || (max > 0 && !xywh))
        return -1;
    const PlaneState st = snapshot(out);
    const qint64 ms = st.held ? st.heldMs : nowMs();
    FrameMoments &c = moments();
    std::lock_guard<std::mutex> g(c.m);
    FrameMoments::Moment &frame = c.frame[out];
    const FrameMoments::Moment last = frame;
    frame.set = true;
    frame.ms = ms;
    frame.simTime = st.simTime;
    frame.known = true;
    frame.still = st;
    frame.drawnOther = QRegion();
    frame.drawnUnknown = false;
    // A playback moves as a whole.
    if (!last.set || !last.known || last.drawnUnknown || st.playback || st.w != width || st.h != height)
        return -1;
    QRegion still = last.drawnOther;
    if (!stillChanges(last.still, st, &still))
        return -1;
    // So does a magnified picture, unless it stands still (held).
    const bool moved = last.ms != ms || last.simTime != st.simTime;
    if (!st.zoomed.isEmpty() && (moved || !still.isEmpty()))
        return -1;
    int n = 0;
    auto add = [&](const QRect &r) {
        if (n < max) {
            xywh[4 * n] = r.x();
            xywh[4 * n + 1] = r.y();
            xywh[4 * n + 2] = r.width();
            xywh[4 * n + 3] = r.height();
        }
        ++n;
    };
    for (const QRect &r : still)
        add(r);
    for (int i = 0; i < st.count; ++i) {
        if (!live(st, i))
            continue;
        const QRect r = cellRect(st.cells[i]);
        if ((QRegion(r) - still).isEmpty())
            continue;
        const int ch = st.cells[i].ch;
        if (last.ms != ms)
            add(barRect(r, ch, last.ms) | barRect(r, ch, ms));
        if (last.simTime != st.simTime)
            add(clockRect(r, clockFont(r)));
    }
    return n;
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

DalSimVoutState DalSimVout(int out)
{
    DalSimVoutState v;
    if (out < 0 || out > 2)
        return v;
    std::lock_guard<std::mutex> g(sim().m);
    const Device &d = sim().dev;
    v.res = d.outRes[out];
    memcpy(v.viw, d.viw[out], sizeof v.viw);
    v.pipCh = d.pipCh[out];
    memcpy(v.pip, d.pip[out], sizeof v.pip);
    memcpy(v.csc, d.voutCsc[out], sizeof v.csc);
    return v;
}

int DalSimVinCsc(int ch, int item)
{
    if (ch < 0 || ch >= 32 || item < 0 || item > 3)
        return 0;
    std::lock_guard<std::mutex> g(sim().m);
    return sim().dev.vinCsc[ch][item];
}

int DalSimOsdAlpha(int rect[4])
{
    std::lock_guard<std::mutex> g(sim().m);
    const int *a = sim().dev.osdAlpha;
    if (rect)
        memcpy(rect, a + 1, 4 * sizeof(int));
    return a[0];
}

std::string DalSimCamName(int ch)
{
    std::lock_guard<std::mutex> g(sim().m);
    return ch >= 0 && ch < 32 ? sim().dev.camName[ch] : std::string();
}

bool DalSimCamOff(int ch)
{
    std::lock_guard<std::mutex> g(sim().m);
    return ch >= 0 && ch < 32 && sim().dev.camOff[ch] != 0;
}

int DalSimVgaType()
{
    std::lock_guard<std::mutex> g(sim().m);
    return sim().dev.vgaType;
}

bool DalSimFrozen()
{
    std::lock_guard<std::mutex> g(sim().m);
    return sim().dev.freeze != 0;
}

bool DalSimLive()
{
    std::lock_guard<std::mutex> g(sim().m);
    return sim().dev.liveOn != 0;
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
