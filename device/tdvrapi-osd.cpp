// The on-screen display: the per-camera titles, status marks and
// information lines, the clocks, their placement on the layout on screen,
// their visibility, and the masks of cameras hidden from the user.
//
// The images are written by the GUI thread, the layout thread and the
// apply thread, and painted by the GUI thread: every writer and the painter
// hold osdMutex(), and every rewrite bumps m_osdSerial.
#include "tdvrapi.h"

#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi_p.h"
#include "tres.h"
#include "writehooks.h"

#include <QDateTime>
#include <QDebug>
#include <QGuiApplication>
#include <QImage>
#include <QMutexLocker>
#include <QPainter>
#include <QPixmap>
#include <QThread>

#include <cstring>
#include <sys/mman.h>

namespace {

// Builds the images and items of the display, places them on the video windows and decides which
// are seen. initOsd creates them and ends in initTitleOsd, which hands the layout to the device
// library, has mkLayoutOsd read the resulting windows back and draws the titles. mkLayoutOsd
// leaves the items of the cameras hidden; showOsd then turns them on from the mode, the camera
// settings and the recorded camera states. Text is rendered through drawOsdText, whose callers may
// already hold the lock. The masks at the end are bit sets, with bit i for camera i.
const QRgb kBlack = qRgb(0, 0, 0);
// Slightly lighter than kBlack, so outline pixels keep a value different from the background.
const QColor kOutline(16, 16, 16);
const QColor kText(240, 240, 240);

int skinScaled(int n)
{
    return g_res ? g_res->scaled(n) : n;
}

// The size is raised to at least 1 x 1, because a QImage with a zero side is null and can't be
// painted on. The caller owns the result.
QImage *newImage(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    QImage *img = new QImage(qMax(1, w), qMax(1, h), format);
    img->fill(kBlack);
    return img;
}

// An opaque black RGB555 image (black is 0 in that form) on zero pages of
// its own: the pages never drawn into never take memory.
QImage *newBlack555(int w, int h)
{
    // Two bytes a pixel, rounded up to a multiple of four: 1920 pixels take 3840 bytes, 1921 take
    // 3844.
    const int bpl = (w * 2 + 3) & ~3;
    const size_t size = size_t(bpl) * size_t(h);
    void *bits = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bits == MAP_FAILED)
        return newImage(w, h, QImage::Format_RGB555);
    // munmap needs the length as well as the address, so both travel to the cleanup function. Qt
    // calls it when the last copy sharing these pixels is gone.
    struct Pages {
        void *bits;
        size_t size;
    };
    return new QImage(static_cast<uchar *>(bits), w, h, bpl, QImage::Format_RGB555,
                      [](void *info) {
                          Pages *p = static_cast<Pages *>(info);
                          munmap(p->bits, p->size);
                          delete p;
                      },
                      new Pages{bits, size});
}

// The skin picture `id` at `size` (smooth, aspect ignored); black when the
// skin has none.
QImage *skinImage(int id, QSize size)
{
    QImage img;
    if (g_res) {
        const QPixmap *pix = g_res->pixmap(id);
        if (pix && !pix->isNull())
            img = pix->toImage();
    }
    if (img.isNull())
        return newImage(size.width(), size.height());
    return new QImage(img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32));
}

void setupFont(QFont *font)
{
    font->setPointSize(qMax(1, skinScaled(14)));
    font->setWeight(50);
    font->setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    font->setWordSpacing(3.0);
}

// The item only points at its image. freeOsd deletes the images through their own arrays, and the
// six icon images are shared by the marks of all cameras. It starts hidden, until placed and
// shown.
OsdItem *newItem(QImage *image, int w, int h, int camera)
{
    OsdItem *item = new OsdItem;
    item->image = image;
    item->width = w;
    item->height = h;
    item->x = 0;
    item->y = 0;
    item->visible = 0;
    item->camera = camera;
    return item;
}

// The ten items of a camera, in the order of CamOsd.
OsdItem *CamOsd::*const kItems[] = {
    &CamOsd::title, &CamOsd::contiMark, &CamOsd::eventMark, &CamOsd::sensorMark,
    &CamOsd::motionMark, &CamOsd::txtinMark, &CamOsd::spareMark, &CamOsd::infoLine,
};

void hideItems(CamOsd &cam)
{
    for (OsdItem *CamOsd::*m : kItems) {
        if (cam.*m)
            (cam.*m)->visible = 0;
    }
    for (OsdItem *s : cam.spare) {
        if (s)
            s->visible = 0;
    }
}

void setVisible(OsdItem *item, int on)
{
    if (item)
        item->visible = on ? 1 : 0;
}

void place(OsdItem *item, int x, int y)
{
    if (item) {
        item->x = x;
        item->y = y;
    }
}

// Text needs the fonts of a GUI application; without one the images stay
// black.
bool canDrawText()
{
    // Also false when there is no application object, as the cast of a null pointer gives null.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

QString nowText(const QDateTime &now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    return g_config->datestr(d.year(), d.month(), d.day()) + QLatin1Char(' ')
         + g_config->timestr(t.hour(), t.minute(), t.second());
}

} // namespace

QRecursiveMutex &TDVRAPI::osdMutex()
{
    // Recursive because initTitleOsd and drawLiveClock call drawOsdText, which locks again, while
    // they hold it.
    static QRecursiveMutex mutex;
    return mutex;
}

// ---- building ----

void TDVRAPI::initOsd()
{
    QMutexLocker lock(&osdMutex());
    // A second build without freeOsd replaces the first one.
    if (m_camOsd[0].title)
        freeOsd();

    const int oem = TDefault::currentOem();
    const int videos = numVideos();
    const int titleW = skinScaled(220);
    const int titleH = skinScaled(oem == 4 ? 18 : 20);
    const int hdW = osdScaled(220);
    const int hdH = osdScaled(20);

    const QSize iconSize = g_res ? g_res->getSize(PIX_OSD_ICON_0) : QSize(16, 16);
    // The icons are every second picture, at offsets 0, 2, 4, 6, 8 and 10.
    for (int i = 0; i < 6; ++i)
        m_iconImg[i] = skinImage(PIX_OSD_ICON_0 + 2 * i, iconSize);
    if (hasMaskPicture()) {
        const QSize size = g_res ? g_res->getSize(PIX_OUTPUT_PICTURE) : QSize(1, 1);
        m_maskPicture = skinImage(PIX_OUTPUT_PICTURE, size);
    }

    const int iconH = m_iconImg[0]->height();
    for (int ch = 0; ch < videos; ++ch) {
        CamOsd &cam = m_camOsd[ch];
        m_titleImg[ch] = newImage(titleW, titleH);
        m_spotTitleImg[ch] = newImage(titleW, titleH);
        m_spothdTitleImg[ch] = newImage(hdW, hdH);
        m_infoImg[ch] = newImage(titleW, titleH);
        cam.title = newItem(m_titleImg[ch], titleW, titleH, ch);
        cam.infoLine = newItem(m_infoImg[ch], titleW, titleH, ch);
        // The order ties each mark to its icon: entry i shows m_iconImg[i].
        OsdItem **marks[] = {&cam.contiMark, &cam.eventMark, &cam.sensorMark,
                             &cam.motionMark, &cam.txtinMark, &cam.spareMark};
        for (int i = 0; i < 6; ++i)
            *marks[i] = newItem(m_iconImg[i], m_iconImg[i]->width(), iconH, ch);
        cam.spare[0] = newItem(nullptr, 0, 0, ch);
        cam.spare[1] = newItem(nullptr, 0, 0, ch);
        // -1 stands for not on screen until mkLayoutOsd finds a window for the camera.
        cam.screenCh = -1;
        cam.titleWidth = skinScaled(220);
    }

    // Rebuilt each time because its size follows the skin; the spot clock and the time font have
    // fixed sizes and are kept. freeOsd leaves all three alone.
    delete m_screenClock;
    m_screenClock = newImage(skinScaled(240), skinScaled(20));
    if (!m_spotClock)
        m_spotClock = newImage(240, 20);
    if (!m_timeFont)
        m_timeFont = newImage(256, 20);

    m_mode = 0;
    setLayoutNow(layoutAt(m_numLayout - 1), 0);

    if (!m_osdFont)
        m_osdFont = new QFont(QGuiApplication::font());
    if (!m_txtinFont)
        m_txtinFont = new QFont(QGuiApplication::font());
    // Set on each build, also for fonts that exist already, because the point size follows the
    // skin scale.
    setupFont(m_osdFont);
    setupFont(m_txtinFont);

    // Made once and kept over rebuilds. It spans 1920 * 2 * 1080 = 4147200 bytes.
    if (!m_textIn.image) {
        m_textIn.image = newBlack555(1920, 1080);
    }
    m_textIn.width = 1920;
    m_textIn.height = 1080;
    // With no time left on a camera, tickPosOverlay has nothing to expire.
    memset(m_nPosDur, 0, sizeof m_nPosDur);
    bumpOsd();

    qDebug("=================== initOsd: videos:%d layout:%d sw:%d ==========", videos, m_layout.load(),
           m_sw.load());
    initTitleOsd();
    // Released before showOsd, which sends messages: the mutex is recursive, so its own unlock
    // would otherwise leave this level held while the receivers run.
    lock.unlock();
    showOsd(workGroup<PropOsd>(IDX_PROP_OSD)->osdOn, 1);
}

void TDVRAPI::freeOsd()
{
    // The marks point at icon images that go first, so the painter must be kept out until the
    // items are gone too.
    QMutexLocker lock(&osdMutex());
    for (QImage *&img : m_iconImg) {
        delete img;
        img = nullptr;
    }
    delete m_maskPicture;
    m_maskPicture = nullptr;
    // Covers the full array, not just numVideos(), and deleting null does nothing, so cameras
    // never built need no check.
    for (int ch = 0; ch < PROP_MAX_CH; ++ch) {
        QImage **images[] = {&m_titleImg[ch], &m_spotTitleImg[ch], &m_spothdTitleImg[ch], &m_infoImg[ch]};
        for (QImage **img : images) {
            delete *img;
            *img = nullptr;
        }
        CamOsd &cam = m_camOsd[ch];
        for (OsdItem *CamOsd::*m : kItems) {
            delete (cam.*m);
            // The cleared pointers matter: a null title is how initOsd, mkLayoutOsd and showOsd
            // know that a camera has no items.
            cam.*m = nullptr;
        }
        for (OsdItem *&s : cam.spare) {
            delete s;
            s = nullptr;
        }
    }
    bumpOsd();
}

void TDVRAPI::initTitleOsd()
{
    int cells[32];
    for (int &c : cells)
        c = -1;
    // Cells that makeChain does not fill go to the library as -1.
    makeChain(m_layout, 0, cells);
    DalVoutSetLayout(0, m_layout, cells);
    // A new layout is a live picture again: a freeze ends with it.
    m_fFreeze = 0;
    // Must follow DalVoutSetLayout, because it asks the library for the windows of the layout just
    // set.
    mkLayoutOsd();

    const PropCamera *camera = workGroup<PropCamera>(IDX_PROP_CAMERA);
    const int videos = numVideos();
    QMutexLocker lock(&osdMutex());
    for (int ch = 0; ch < videos; ++ch) {
        const char *name = camera->data[ch].name;
        const QString title = QString::fromUtf8(name, int(qstrnlen(name, sizeof camera->data[ch].name)));
        // The same title in three sizes: the screen, the spot output and its HD form.
        drawOsdText(title, m_titleImg[ch], 0, false);
        drawOsdText(title, m_spotTitleImg[ch], 1, false);
        drawOsdText(title, m_spothdTitleImg[ch], 2, false);
        if (m_infoImg[ch])
            m_infoImg[ch]->fill(kBlack);
    }
    lock.unlock();
    sendSpotOsd(-1);
}

// ---- rendering ----

void TDVRAPI::drawOsdText(const QString &text, QImage *image, int kind, bool centred)
{
    if (!image)
        return;
    QMutexLocker lock(&osdMutex());
    image->fill(kBlack);
    // Counts the clearing by itself, since without a GUI application the method ends here with a
    // black image.
    bumpOsd();
    if (!canDrawText())
        return;

    // A copy of the font: the painter may run on any thread.
    QFont font = m_osdFont ? *m_osdFont : QGuiApplication::font();
    // Kind 1 has a fixed size and kind 2 follows m_osdScale; the others follow the skin. The floor
    // of 1 keeps the size valid for Qt at small scales.
    if (kind == 1)
        font.setPointSize(14);
    else if (kind == 2)
        font.setPointSize(qMax(1, int(m_osdScale * 14)));
    else
        font.setPointSize(qMax(1, skinScaled(14)));

    const int flags = centred ? int(Qt::AlignHCenter | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignTop);
    const QRect box(0, 0, image->width(), image->height());
    QPainter p(image);
    p.setFont(font);
    p.setPen(kOutline);
    // Eight of the nine positions of a 3 x 3 square; the ninth, (1, 1), gets the text itself, so
    // the outline surrounds it by one pixel on each side.
    static const QPoint outline[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    for (const QPoint &d : outline)
        p.drawText(box.translated(d), flags, text);
    p.setPen(kText);
    p.drawText(box.translated(1, 1), flags, text);
    // Painting is finished before the serial is bumped, so the new number stands for the complete
    // text.
    p.end();
    bumpOsd();
}

void TDVRAPI::drawInfoLine(int camera, const QString &text)
{
    if (camera < 0 || camera >= PROP_MAX_CH)
        return;
    drawOsdText(text, m_infoImg[camera], 0, false);
}

void TDVRAPI::drawPbClock(int year, int month, int day, int hour, int minute, int second)
{
    // Shares m_screenClock with drawLiveClock; the two test m_mode in opposite ways, so only one
    // of them draws in a given mode.
    if (!m_screenClock || !m_spotClock || m_mode == 0)
        return;
    const QString text = g_config->datestr(year, month, day) + QLatin1Char(' ')
                       + g_config->timestr(hour, minute, second);
    drawOsdText(text, m_screenClock, 0, true);
}

void TDVRAPI::drawSpotClock()
{
    if (!m_screenClock || !m_spotClock)
        return;
    drawOsdText(nowText(deviceNow()), m_spotClock, 1, true);
    // The clock goes out under the number just past the last camera: 16 on a unit with cameras 0
    // to 15.
    spotOsd(numVideos(), m_spotClock);
}

void TDVRAPI::drawLiveClock()
{
    if (!m_screenClock || m_mode != 0)
        return;
    const QString text = nowText(deviceNow());
    // Held over both the comparison and the drawing, so no other writer can change the image
    // between them.
    QMutexLocker lock(&osdMutex());
    // The image shows this text already, as drawn here and not written since.
    if (text == m_liveClockText && m_screenClock->cacheKey() == m_liveClockKey)
        return;
    drawOsdText(text, m_screenClock, 0, true);
    m_liveClockText = text;
    // Taken after drawing, since painting changes the key. A playback clock drawn into the same
    // image changes it as well, so the live clock is redrawn even for an unchanged text.
    m_liveClockKey = m_screenClock->cacheKey();
}

// ---- placement and visibility ----

void TDVRAPI::mkLayoutOsd()
{
    int count = 0;
    VidWnd wnd[32];
    memset(wnd, 0, sizeof wnd);
    DalVoutGetLayoutInfo(0, 0, &count, wnd);
    // wnd has 32 entries, whatever number the library reports.
    count = qBound(0, count, 32);
    const int videos = numVideos();

    QMutexLocker lock(&osdMutex());
    // The library was asked without the lock; the result is published under it, so readers that
    // lock see a complete window list.
    memcpy(m_vidWnd, wnd, sizeof m_vidWnd);
    WriteHooks::at(WriteHooks::VideoWindows);
    m_numvid = count;
    qDebug("=========== %d = DalVoutGetLayoutInfo  ==============", count);
    for (int i = 0; i < videos && i < count; ++i)
        qDebug("======== vidwnd[%d] : ch:%d show:%d =============", i, wnd[i].ch, wnd[i].show);

    // Before the items exist only the window list is recorded.
    if (!m_camOsd[0].title)
        return;
    // Counts the cameras from 0 that have items, so a partly built set is never indexed past its
    // end.
    int built = 0;
    while (built < videos && m_camOsd[built].title)
        ++built;
    // Cameras without a window in the new layout must not keep their old place. The others stay
    // hidden as well until showOsd runs.
    for (int ch = 0; ch < built; ++ch) {
        m_camOsd[ch].screenCh = -1;
        hideItems(m_camOsd[ch]);
    }

    for (int i = 0; i < count; ++i) {
        const VidWnd &w = m_vidWnd[i];
        const int n = w.ch;
        if (!w.show || n < 0 || n >= built)
            continue;
        CamOsd &cam = m_camOsd[n];
        cam.screenCh = n;
        const int x = w.x + 8;
        const int y = w.y + 4;
        const int t = cam.title->height;
        const int icon = m_iconImg[0] ? m_iconImg[0]->width() : 0;
        // Leaves 8 pixels on each side: a title of 220 in a window 200 wide is cut to 184. A
        // window narrower than 16 gives 0, not a negative width.
        const int width = qMax(0, qMin(cam.titleWidth, w.w - 16));
        place(cam.title, x, y);
        cam.title->width = width;
        place(cam.infoLine, x, y + t);
        if (cam.infoLine)
            cam.infoLine->width = width;
        // Both recording marks share the first place, as sl_fromDvr sets at most one of the two
        // states. The rest follow in icon widths: for a window at x 960 and 16-pixel icons, motion
        // is at 984, sensor at 1000 and text-in at 1032.
        place(cam.contiMark, x, y + t);
        place(cam.eventMark, x, y + t);
        place(cam.motionMark, x + icon, y + t);
        place(cam.sensorMark, x + 2 * icon, y + t);
        place(cam.spareMark, x + 3 * icon, y + t);
        place(cam.txtinMark, x + 4 * icon, y + t);
    }
    bumpOsd();
    // The redraw is requested with this lock released.
    lock.unlock();
    redrawTextInLater();
}

void TDVRAPI::showOsd(int on, int notify)
{
    const PropCamera *camera = workGroup<PropCamera>(IDX_PROP_CAMERA);
    const int videos = numVideos();

    QMutexLocker lock(&osdMutex());
    qDebug("TDVRAPI::showOsd f:%d m_numvid:%d", on, m_numvid);
    const int count = qBound(0, m_numvid, 32);
    for (int i = 0; i < count; ++i) {
        const int n = m_vidWnd[i].ch;
        if (n < 0 || n >= videos || !m_camOsd[n].title)
            continue;
        CamOsd &cam = m_camOsd[n];
        // A disabled camera shows nothing here even when the display is on.
        const int t = on ? (camera->data[n].disableOn == 0 ? 1 : 0) : 0;
        if (m_mode == 0) {
            setVisible(cam.title, t);
            setVisible(cam.infoLine, 0);
            // A mark needs both the display on and its state, which sl_fromDvr records even while
            // the marks are hidden.
            setVisible(cam.contiMark, t && cam.conti);
            setVisible(cam.eventMark, t && cam.event);
            setVisible(cam.sensorMark, t && cam.sensor);
            setVisible(cam.motionMark, t && cam.motion);
            setVisible(cam.txtinMark, t && cam.txtin);
        } else {
            // Mode 1 shows title and information line for disabled cameras too; other playback
            // modes go by t.
            const int shown = m_mode == 1 ? (on ? 1 : 0) : t;
            setVisible(cam.title, shown);
            setVisible(cam.infoLine, shown);
            setVisible(cam.contiMark, 0);
            setVisible(cam.eventMark, 0);
            setVisible(cam.sensorMark, 0);
            setVisible(cam.motionMark, 0);
        }
        setVisible(cam.spareMark, 0);
    }

    bool cleared = false;
    // Turning the display off also wipes the POS texts, but only if some area is in use; otherwise
    // the image is left untouched.
    if (!on && m_textIn.image) {
        for (int ch = 0; ch < PROP_MAX_CH && !cleared; ++ch)
            cleared = m_textIn.area[ch].active != 0;
        if (cleared)
            m_textIn.image->fill(kBlack);
    }
    bumpOsd();
    lock.unlock();

    // Sent after the unlock, so receivers don't run under the mutex, and held back while m_osdLock
    // is set.
    if (notify && m_osdLock == 0) {
        if (cleared) {
            const QSize screen = displaySize(1);
            // Position and size are packed into two integers, with x or width in the upper 16
            // bits. A wiped text image needs the whole screen repainted: 1920 x 1080 goes out as
            // 0x07800438.
            notifyEvent(SIG_OSD_POS_UPDATE, 0, (screen.width() << 16) + screen.height());
        } else {
            notifyEvent(SIG_OSD_TITLE_UPDATE, -1, on);
        }
    }
}

void TDVRAPI::setOsdOn(int on)
{
    // A negative value means: take the stored setting.
    if (on < 0)
        on = workGroup<PropOsd>(IDX_PROP_OSD)->osdOn;
    // Set before showOsd sends its message, so a receiver that asks osdIconsShown gets the new
    // state.
    m_sowOsdOn = on;
    showOsd(on, 1);
}

// ---- masks ----

int TDVRAPI::covertMask(bool spareAdmin) const
{
    // The administrator's exemption holds only while someone is logged in.
    if (spareAdmin && m_userOn && qstrcmp(m_userName, "admin") == 0)
        return 0;
    const PropCamera *camera = workGroup<PropCamera>(IDX_PROP_CAMERA);
    const int videos = numVideos();
    int mask = 0;
    for (int i = 0; i < videos; ++i) {
        // Cameras 0 and 3 covert give 1 + 8 = 9.
        if (camera->data[i].covertOn)
            mask |= 1 << i;
    }
    return mask;
}

int TDVRAPI::hiddenMask(bool withOff) const
{
    const int videos = numVideos();
    int mask = withOff ? camOffMask() : 0;
    const PropUser *user = workGroup<PropUser>(IDX_PROP_USER);
    // The stored count is limited to the size of the table.
    const int users = qBound(0, workGroup<PropDevices>(IDX_PROP_DEVICES)->users, int(PROP_MAX_USER));
    for (int u = 0; u < users; ++u) {
        const UserRecord &rec = user->users[u];
        // The id is compared within its field only, as it may fill it without a terminator. With
        // no user name no record is looked at, and the mask keeps just the cameras that are off,
        // if asked for.
        if (!m_userName[0] || strncmp(rec.id, m_userName, sizeof rec.id) != 0)
            continue;
        for (int i = 0; i < videos; ++i) {
            if (!rec.camlocal[i])
                mask |= 1 << i;
        }
        // The first record with the name decides.
        break;
    }
    return mask;
}

int TDVRAPI::isChMasked(int camera) const
{
    if (camera < 0 || camera >= numVideos())
        return 0;
    // Lost video counts as masked whatever the user may see.
    if (m_camOsd[camera].vloss)
        return 1;
    // With false, covert cameras count as masked for the administrator as well. The shift brings
    // the camera's bit down, so the result is 0 or 1: a mask of 9 gives 1 for camera 3 and 0 for
    // camera 2.
    return ((hiddenMask(true) | covertMask(false)) >> camera) & 1;
}
