// The live view of the main window and the keyboard of a desktop run.
#include "tmain-live.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <array>

#include "qwsscreen.h"
#include "tdvrapi.h"

namespace {

// Black is "nothing" in the display images: it becomes transparent.  The
// copy is made in *out, in the memory it has when its size is the same.
void keyBlack(const QImage &src, QImage *out)
{
    // An RGB32 pixel is its premultiplied form with an opaque alpha.
    const bool rgb32 = src.format() == QImage::Format_RGB32;
    const QImage in = rgb32 ? src : src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb alpha = rgb32 ? 0xff000000u : 0u;
    if (out->size() != in.size() || out->format() != QImage::Format_ARGB32_Premultiplied)
        *out = QImage(in.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < in.height(); ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(in.constScanLine(y));
        QRgb *to = reinterpret_cast<QRgb *>(out->scanLine(y));
        for (int x = 0; x < in.width(); ++x)
            to[x] = (from[x] & 0x00ffffff) ? (from[x] | alpha) : 0;
    }
}

// The display items of a camera, in their painting order.
std::array<const OsdItem *, 8> itemsOf(const CamOsd &cam)
{
    return {cam.title, cam.infoLine, cam.contiMark, cam.eventMark,
            cam.sensorMark, cam.motionMark, cam.txtinMark, cam.spareMark};
}

QRect rectOf(int xy, int wh)
{
    return QRect(xy >> 16, xy & 0xffff, wh >> 16, wh & 0xffff);
}

} // namespace

TLiveView::TLiveView(QWidget *host)
    : QObject(host), m_host(host), m_frameTimer(new QTimer(this))
{
    m_hasPlane = QwsScreen::hasVideoPlane();
    m_frameTimer->setInterval(kFrameMs);
    connect(m_frameTimer, SIGNAL(timeout()), this, SLOT(sl_frame()));
    connect(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)),
            this, SLOT(sl_fromDvr(int,int,int,int,QString,QString)));
}

TLiveView::~TLiveView() = default;

void TLiveView::setRunning(bool on)
{
    m_running = on;
    m_planeStale = true;
    if (on)
        g_api.drawLiveClock();
    if (on && m_hasPlane)
        m_frameTimer->start();
    else
        m_frameTimer->stop();
    m_host->update();
}

QRect TLiveView::clockRect(QSize screen)
{
    const QImage *clock = g_api.m_screenClock;
    if (!clock)
        return QRect();
    return QRect((screen.width() - clock->width()) / 2, screen.height() - 8 - clock->height(),
                 clock->width(), clock->height());
}

// Only what the plane's new frame changes is painted again: a whole new
// picture three times a second at 1080p would be most of the recorder's
// idle work.
void TLiveView::sl_frame()
{
    QRegion changed;
    if (QwsScreen::nextVideoFrame(m_host->size(), &changed)) {
        if (!changed.isEmpty())
            m_host->update(changed);
        return;
    }
    m_planeStale = true;
    m_host->update();
}

void TLiveView::updateCamera(int camera)
{
    VidWnd wnd[32];
    const int n = g_api.videoWindows(wnd);
    for (int i = 0; i < n; ++i) {
        const VidWnd &w = wnd[i];
        if (w.ch == camera)
            m_host->update(QRect(w.x, w.y, w.w, w.h));
    }
}

void TLiveView::sl_fromDvr(int type, int val1, int val2, int, QString, QString)
{
    switch (type) {
    case SIG_OSD_POS_UPDATE: {
        // The cells may have moved: the video plane is drawn anew.
        m_planeStale = true;
        const QRect r = rectOf(val1, val2);
        if (r.isEmpty())
            m_host->update();
        else
            m_host->update(r);
        break;
    }
    case SIG_OSD_TITLE_UPDATE:
        if (val1 < 0)
            m_host->update();
        else
            updateCamera(val1);
        break;
    case SIG_IO_TIME:
        // The clock is drawn into its image where it shows, in the paint
        // (TMain::paintLive).  Where it stopped showing, what is left of its
        // last picture is painted over once; else its place is left alone.
        if (!m_running)
            break;
        if (!m_clockShown || m_clockShown())
            m_host->update(clockRect(m_host->size()));
        else if (!m_clockLeft.isEmpty())
            m_host->update(m_clockLeft);
        break;
    case SIG_IO_SENSOR:
    case SIG_VIN_MD:
    case SIG_VIN_VL:
    case SIG_POS_TEXTIN:
    case SIG_ENC_REC_STATE:
        updateCamera(val1);
        break;
    default:
        break;
    }
}

const QImage &TLiveView::keyed(const QImage *image)
{
    Keyed &k = m_keyed[image];
    const qint64 source = image->cacheKey();
    if (k.image.isNull() || k.source != source) {
        keyBlack(*image, &k.image);
        k.source = source;
        ++m_keyedMade;
    }
    return k.image;
}

// The copies of images the display no longer has go (a display built again
// frees its images): only the addresses of the images shown are compared,
// as the others may be gone.  Under the OSD lock.
void TLiveView::dropUnusedKeyed()
{
    QSet<const QImage *> shown;
    for (const CamOsd &cam : g_api.m_camOsd) {
        for (const OsdItem *item : itemsOf(cam)) {
            if (item && item->image)
                shown.insert(item->image);
        }
    }
    if (g_api.m_screenClock)
        shown.insert(g_api.m_screenClock);
    for (auto it = m_keyed.begin(); it != m_keyed.end();) {
        if (shown.contains(it.key()))
            ++it;
        else
            it = m_keyed.erase(it);
    }
}

void TLiveView::paint(QPainter *p, const QRect &area, QSize screen)
{
    paintVideo(p, area, screen);
    if (m_running)
        paintOsd(p, area, screen, true);
}

// The device library paints the plane straight onto the window: no picture
// of the whole screen is kept for it.
bool TLiveView::paintVideo(QPainter *p, const QRegion &area, QSize screen)
{
    bool painted = false;
    if (m_running && m_hasPlane) {
        // The plane moves on to the present only where the whole screen is
        // painted: a part moved on alone would leave the bars of the rest
        // where the next frame does not look for them.
        const bool whole = (QRegion(QRect(QPoint(0, 0), screen)) - area).isEmpty();
        p->save();
        p->setClipRegion(area, Qt::IntersectClip);
        painted = QwsScreen::paintVideoPlane(p, screen, m_planeStale && whole);
        p->restore();
        if (whole)
            m_planeStale = false;
    }
    if (!painted) {
        for (const QRect &r : area)
            p->fillRect(r, Qt::black);
    }
    return painted;
}

void TLiveView::paintOsd(QPainter *p, const QRegion &area, QSize screen, bool clock)
{
    QMutexLocker lock(&TDVRAPI::osdMutex());
    const int serial = g_api.m_osdSerial.loadRelaxed();
    if (serial != m_keyedSerial) {
        dropUnusedKeyed();
        m_keyedSerial = serial;
    }

    if (g_api.m_layoutShown) {
        for (const CamOsd &cam : g_api.m_camOsd) {
            for (const OsdItem *item : itemsOf(cam)) {
                if (!item || !item->visible || !item->image || item->width <= 0 || item->height <= 0)
                    continue;
                const QRect target(item->x, item->y, item->width, item->height);
                if (area.intersects(target))
                    p->drawImage(target.topLeft(), keyed(item->image), QRect(QPoint(0, 0), target.size()));
            }
        }
    }

    // Each camera's POS text, inside the rectangle it covered.
    const TextInOverlay &overlay = g_api.m_textIn;
    if (overlay.image) {
        const QRect bounds = overlay.image->rect();
        for (const TextInArea &a : overlay.area) {
            if (!a.active || !a.valid || a.drawnW <= 0)
                continue;
            const QRect drawn = QRect(a.drawnX, a.drawnY, a.drawnW, a.drawnH).intersected(bounds);
            if (!area.intersects(drawn))
                continue;
            const QRect r = drawn.intersected(area.boundingRect());
            QImage text;
            keyBlack(overlay.image->copy(r), &text);
            p->drawImage(r.topLeft(), text);
        }
    }

    const QImage *clockImage = g_api.m_screenClock;
    const QRect clockAt = clockRect(screen);
    m_clockLeft -= area;
    if (clock && clockImage && area.intersects(clockAt)) {
        p->drawImage(clockAt.topLeft(), keyed(clockImage));
        m_clockLeft += area & clockAt;
    }
}

// ---- desktop keys ----

namespace {

constexpr int code4(char a, char b, char c, char d)
{
    return int((unsigned(uchar(a)) << 24) | (unsigned(uchar(b)) << 16)
               | (unsigned(uchar(c)) << 8) | unsigned(uchar(d)));
}

struct DesktopKey {
    int qtKey;
    int code;   // device key code; 0 for the jog
    int jog;    // jog step, 0 for a key
};

// The README's table of desktop keys.
const DesktopKey kDesktopKeys[] = {
    {Qt::Key_Return, code4('K', 'R', 'E', 'N'), 0},
    {Qt::Key_Enter, code4('K', 'R', 'E', 'N'), 0},
    {Qt::Key_Escape, code4('K', 'R', 'E', 'S'), 0},
    {Qt::Key_Left, code4('K', 'R', 'L', 'E'), 0},
    {Qt::Key_Right, code4('K', 'R', 'R', 'I'), 0},
    {Qt::Key_Up, code4('K', 'R', 'U', 'P'), 0},
    {Qt::Key_Down, code4('K', 'R', 'D', 'O'), 0},
    {Qt::Key_M, code4('K', 'R', 'M', 'E'), 0},
    {Qt::Key_S, code4('K', 'R', 'S', 'E'), 0},
    {Qt::Key_D, code4('K', 'R', 'D', 'I'), 0},
    {Qt::Key_T, code4('K', 'R', 'P', 'T'), 0},
    {Qt::Key_B, code4('K', 'R', 'B', 'A'), 0},
    {Qt::Key_I, code4('K', 'R', 'I', 'N'), 0},
    {Qt::Key_L, code4('K', 'R', 'L', 'O'), 0},
    {Qt::Key_Z, code4('K', 'R', 'Z', 'O'), 0},
    {Qt::Key_A, code4('K', 'R', 'A', 'U'), 0},
    {Qt::Key_Q, code4('K', 'R', 'S', 'W'), 0},
    {Qt::Key_F9, code4('K', 'R', 'P', 'N'), 0},
    {Qt::Key_P, code4('K', 'R', 'P', 'F'), 0},
    {Qt::Key_Space, code4('K', 'R', 'P', 'A'), 0},
    {Qt::Key_X, code4('K', 'R', 'S', 'T'), 0},
    {Qt::Key_Comma, code4('K', 'R', 'F', 'B'), 0},
    {Qt::Key_Period, code4('K', 'R', 'F', 'F'), 0},
    {Qt::Key_BracketLeft, code4('K', 'R', 'S', 'B'), 0},
    {Qt::Key_BracketRight, code4('K', 'R', 'S', 'F'), 0},
    {Qt::Key_F2, code4('K', 'R', '2', '2'), 0},
    {Qt::Key_F3, code4('K', 'R', '3', '3'), 0},
    {Qt::Key_F4, code4('K', 'R', '4', '1'), 0},
    {Qt::Key_F5, code4('K', 'R', '4', '4'), 0},
    {Qt::Key_Plus, code4('K', 'R', '1', '0'), 0},
    {Qt::Key_PageUp, 0, -1},
    {Qt::Key_PageDown, 0, 1},
};

} // namespace

TDesktopKeys::TDesktopKeys(QObject *parent)
    : QObject(parent)
{
}

bool TDesktopKeys::mapKey(int qtKey, int *type, int *data)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        *type = CBT_IO_KEY;
        *data = code4('K', 'R', 0, char(qtKey));
        return true;
    }
    for (const DesktopKey &k : kDesktopKeys) {
        if (k.qtKey != qtKey)
            continue;
        *type = k.jog ? CBT_IO_JOG : CBT_IO_KEY;
        *data = k.jog ? k.jog : k.code;
        return true;
    }
    return false;
}

bool TDesktopKeys::eventFilter(QObject *watched, QEvent *e)
{
    const bool press = e->type() == QEvent::KeyPress;
    // Qt makes a shortcut override only of a key typed (a test's typed key
    // included), never of a key event the program posts itself.
    const bool override = e->type() == QEvent::ShortcutOverride;
    if (!override && ((!press && e->type() != QEvent::KeyRelease) || !e->spontaneous()))
        return QObject::eventFilter(watched, e);
    const QKeyEvent *k = static_cast<QKeyEvent *>(e);
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QObject::eventFilter(watched, e);
    int type = 0;
    int data = 0;
    if (!mapKey(k->key(), &type, &data))
        return QObject::eventFilter(watched, e);
    // The jog dial has no release; a key is pressed (1) and released (2).
    if (!QwsScreen::hasDeviceInput())
        return QObject::eventFilter(watched, e);
    // Qt offers a press to the focused widget as a shortcut override first,
    // and an open drop-down list acts on Enter and Escape there: the press
    // is the unit's key, so nothing acts on it before the windows get it.
    if (override) {
        e->accept();
        return true;
    }
    if (type == CBT_IO_JOG) {
        if (press)
            QwsScreen::injectDeviceIo(type, 1, data);
        return true;
    }
    QwsScreen::injectDeviceIo(type, press ? 1 : 2, data);
    return true;
}
