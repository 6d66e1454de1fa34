/*
 * Brings the shared device object to its start state, creates its worker threads, and answers the
 * small questions other code asks about rights, capabilities, the layout and PTZ tours. The
 * constructor leaves the worker pointers null, so initApi has to run before a tour is started,
 * stopped or queried. Most answers are worked out on each call from the working settings groups or
 * from fresh capability records, so they follow a changed setting without being told. The PTZ
 * functions share the tour records with the tour thread under that thread's m_lock: settings are
 * copied into the records first, then a tour is armed, then the thread is started if some camera
 * has a tour to run.
 */
#include "tdvrapi.h"

#include "devicecaps.h"
#include "fileops.h"
#include "outputcaps.h"
#include "tdvrapi_p.h"
#include "tdvrth.h"
#include "texthelpers.h"
#include "tlog.h"
#include "tlogthread.h"
#include "tptztourth.h"
#include "tquickopt.h"
#include "unitpath.h"

#include <QDebug>

#include <cstddef>
#include <cstring>

TDVRAPI g_api;

// The rights of a user record: setup, search, backup, ptz, network,
// datetime and the two spare bytes, in this order.
static const int kRightCount = offsetof(UserRecord, camlocal) - offsetof(UserRecord, setup);
// userAuth reads the rights as a plain byte array starting at setup, so a field added or moved in
// this stretch of UserRecord would shift the right numbers.
static_assert(kRightCount == 8, "user rights");

TDVRAPI::TDVRAPI()
    : QObject(nullptr)
{
    if (this != &g_api) {
        memset(&m_reiMaps, 0, sizeof m_reiMaps);
        memset(&m_dayEvents, 0, sizeof m_dayEvents);
        memset(&m_decInfo, 0, sizeof m_decInfo);
    }
    m_quickOpt = new TQuickOpt(unitPath("/dvr/quickOpt.conf"));
}

TDVRAPI::~TDVRAPI()
{
    // The worker threads are children of this object; a thread destroyed
    // while it runs ends the process, so their last work is waited for.
    if (m_ptzTour) {
        // The run flag is cleared before the wait, so that the tour thread is asked to end before
        // this thread blocks on it.
        m_ptzTour->m_run = 0;
        m_ptzTour->wait();
    }
    if (m_logTh)
        m_logTh->wait();
    if (m_dvrTh)
        m_dvrTh->wait();
    delete m_log;
    delete m_quickOpt;
}

void TDVRAPI::initApi()
{
    // A second run (the board test and the main window each run this step)
    // replaces the workers and the log of the first.  The old workers end
    // before the state they read is reset: the tour thread is stopped, the
    // old log's pending copy to flash made before the flash log is copied
    // back over the working file; the threads are waited for before they
    // are deleted, and the old log's file is closed.
    if (m_ptzTour) {
        m_ptzTour->m_run = 0;
        m_ptzTour->wait();
        delete m_ptzTour;
        m_ptzTour = nullptr;
    }
    if (m_logTh) {
        m_logTh->finish();
        m_logTh->wait();
        delete m_logTh;
        m_logTh = nullptr;
    }
    delete m_log;
    m_log = nullptr;
    if (m_dvrTh) {
        m_dvrTh->wait();
        delete m_dvrTh;
        m_dvrTh = nullptr;
    }

    // Nothing the library queued before this belongs to the new state.
    ++m_libRun;

    // links and flags
    m_sendTo = nullptr;
    m_keySrc = 0;
    m_fPanic = 0;
    m_shuttle = 0;
    m_fStepKey = 0;
    m_wndOpen = 0;
    m_osdLock = 0;
    m_fBackup = 0;
    m_fBusy2 = 0;
    m_wdtOn = 1;
    m_setupBusy = 0;
    m_fUpgrade = 0;
    endTest();
    {
        // A std::mutex cannot be taken twice by one thread. endTest takes m_testLock for its own
        // change, so it is called before this scope and not inside it.
        std::lock_guard<std::mutex> lock(m_testLock);
        m_testResults.clear();
    }
    m_fingerUser = -1;

    // live display
    m_mode = 0;
    setLayoutNow(0, 0);
    m_numLayout = 0;
    m_numvid = 0;
    memset(m_vidWnd, 0, sizeof m_vidWnd);
    // Display position i shows camera i until another channel order is loaded.
    for (int i = 0; i < PROP_MAX_CH; ++i)
        m_chOrder[i] = i;
    m_fFreeze = 0;
    m_zoom = 1.0;
    m_spotIdx = 0;
    m_spotNum = 0;
    m_spothdIdx = 0;
    m_spothdNum = 0;
    m_spotPopupCh = -1;
    m_spotPopupDur = 0;

    // on-screen display
    m_sowOsdOn = 1;
    memset(m_camOsd, 0, sizeof m_camOsd);
    memset(&m_textIn, 0, sizeof m_textIn);
    for (QString &text : m_posText)
        text.clear();
    memset(m_nPosDur, 0, sizeof m_nPosDur);

    // playback and search
    m_playing = 0;
    m_pbRate = 0.0;
    m_searchMode = 0;
    // The qualified name picks the base class's function; TDVRAPI has a closeDb of its own that
    // does more.
    RecDbState::closeDb();
    // This start value comes from the settings and is not a constant, so the working groups must
    // be loaded before initApi runs.
    m_deint = workGroup<PropSearchOpt>(IDX_PROP_SEARCHOPT)->deinterlace;
    memset(&m_avc, 0, sizeof m_avc);
    memset(&m_decInfo, 0, sizeof m_decInfo);
    memset(m_posStamp, 0, sizeof m_posStamp);
    m_thumbCh = 0;
    m_thumbDur = 0;
    memset(&m_logPage, 0, sizeof m_logPage);
    m_logPage.curPage = -1;

    // jobs, events and storage
    m_fileList.clear();
    memset(m_diskOk, 0, sizeof m_diskOk);
    m_alarmBits = 0;
    m_buzzerState = 0;
    memset(m_chEventHold, 0, sizeof m_chEventHold);
    m_sdMountCount = 0;
    // The motion grid and the PTZ holds are read by other threads, so they are cleared through
    // functions that take the matching lock, not by a bare memset.
    setMotionState(nullptr);
    clearPtzHolds();
    memset(&m_sdInfo, 0, sizeof m_sdInfo);
    m_mirror = 0;
    m_firstMount = 1;

    m_dvrTh = new TDvrTh(this);
    // No unique-connection flag is needed here: the sender is a new object on each run, and
    // deleting the old one dropped its connection.
    connect(m_dvrTh, SIGNAL(finished()), this, SLOT(sl_thFinished()));
    m_ptzTour = new TPtztourth(this);
    m_zoomCh = -1;
    m_logTh = new TLogThread(this);

    // The copy comes before the log is opened, so that the new TLog starts from the entries kept
    // in flash.
    FileOps::copyFileAtomic(unitPath(LOG_FLASH_PATH), unitPath(LOG_WORK_PATH));
    m_log = new TLog(QString::fromLatin1(LOG_WORK_PATH));

    // Besides storing the name this sets m_userOn, so userAuth answers from admin's record until
    // login changes the user.
    setUserName("admin");

    // Queued into the GUI thread when emitted on a library thread; made once
    // even when initApi runs again.
    connect(this, SIGNAL(sg_fromDvr(int,int,int,int,QString)),
            this, SLOT(sl_fromDvr(int,int,int,int,QString)),
            Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection));
    connect(this, SIGNAL(sg_posOverlay(int,int,int,QString)),
            this, SLOT(sl_posOverlay(int,int,int,QString)),
            Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection));
    connect(this, SIGNAL(sg_infoLine(int,QString)), this, SLOT(sl_infoLine(int,QString)),
            Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection));

    getCaps(&m_dalCaps, nullptr, nullptr);
}

int TDVRAPI::preInit()
{
    return 0;
}

int TDVRAPI::getCaps(PropDalCaps *dal, PropAvcCaps *avc, VoutCaps *vout)
{
    return DeviceCaps::get(dal, avc, vout);
}

int TDVRAPI::numVideos()
{
    // The clamp lets callers use the count as a loop bound over arrays of PROP_MAX_CH entries; a
    // negative count in the settings gives 0.
    return qBound(0, workGroup<PropDevices>(IDX_PROP_DEVICES)->videos, int(PROP_MAX_CH));
}

// ---- accessors and flags ----

void TDVRAPI::setSendTo(QObject *wnd)
{
    m_sendTo = wnd;
}

int TDVRAPI::isBusy(int kind) const
{
    switch (kind) {
    case 0:
        return m_fBackup;
    case 1:
        return m_fBusy2;
    default:
        return 0;
    }
}

void TDVRAPI::setOsdLock(int lock)
{
    m_osdLock = lock;
}

int TDVRAPI::isLiveMode() const
{
    return m_mode == 0 ? 1 : 0;
}

int TDVRAPI::deferResolution()
{
    return 1;
}

int TDVRAPI::isPlay() const
{
    return m_playing;
}

// A null name counts as empty and leaves nobody logged in. qstrncpy cuts the name to 15 characters
// and ends it with a zero; login compares only that many, so a longer name still matches its
// stored form.
void TDVRAPI::setUserName(const char *name)
{
    qstrncpy(m_userName, name ? name : "", sizeof m_userName);
    m_userOn = m_userName[0] != '\0';
}

// Looks the remembered name up in the working USER group on each call, so a changed right counts
// at once. The first matching record decides, and its byte is returned as stored: right 2 reads
// the third byte from setup, which is backup. A name without a record has no rights.
int TDVRAPI::userAuth(int right) const
{
    if (right < 0 || right >= kRightCount || !m_userOn || m_userName[0] == '\0')
        return 0;
    const PropDevices *dev = workGroup<PropDevices>(IDX_PROP_DEVICES);
    const PropUser *user = workGroup<PropUser>(IDX_PROP_USER);
    const int users = qMin(dev->users, int(PROP_MAX_USER));
    for (int i = 0; i < users; ++i) {
        const UserRecord &rec = user->users[i];
        // The bound is the field size, so an ID that fills its field without a closing zero is
        // still compared correctly.
        if (strncmp(rec.id, m_userName, sizeof rec.id) == 0) {
            const unsigned char *rights =
                reinterpret_cast<const unsigned char *>(&rec) + offsetof(UserRecord, setup);
            return rights[right];
        }
    }
    return 0;
}

// Only disks whose alarm setting is on count. initApi zeroes m_diskOk, so such a disk answers as
// failed until its entry is set.
bool TDVRAPI::isHddAlarm() const
{
    const PropStorage *st = workGroup<PropStorage>(IDX_PROP_STORAGE);
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        if (st->alarm[i] && m_diskOk[i] == 0)
            return true;
    }
    return false;
}

QString &TDVRAPI::recInfoText(QString &out, const DayEventItem &item)
{
    // Event types come in blocks of 32, one number per channel: below 32 recordings, then sensor,
    // motion, video and POS. Type 35 gives "Sensor4", 66 "Motion3" and 130 "POS3"; from 160 on the
    // text is empty.
    const int b = item.type;
    if (b >= 160) {
        out.clear();
    } else if (b >= 128) {
        out = QString::asprintf("POS%d", b - 127);
    } else if (b >= 96) {
        // The signal counts as returned only with the first word set and the second zero; other
        // combinations read as a loss.
        const bool in = item.u.w[0] != 0 && item.u.w[1] == 0;
        out = QString::asprintf(in ? "VideoIn%d" : "VideoLoss%d", b - 95);
    } else if (b >= 64) {
        out = QString::asprintf("Motion%d", b - 63);
    } else if (b >= 32) {
        out = QString::asprintf("Sensor%d", b - 31);
    } else {
        // A recording item: resolution and frame rate through the day's
        // encoder description; an index outside its tables gives zeros.
        const int ridx = item.u.b[7];
        const int fidx = item.u.b[4];
        qDebug("m_avc.. ch:%d ridx:%d", b, ridx);
        const bool rOk = ridx < int(sizeof m_avc.xres / sizeof m_avc.xres[0]);
        const bool fOk = fidx < int(sizeof m_avc.fps_milli / sizeof m_avc.fps_milli[0]);
        const QString label = resolutionLabel(rOk ? m_avc.xres[ridx] : 0, rOk ? m_avc.yres[ridx] : 0);
        const double fps = (fOk ? m_avc.fps_milli[fidx] : 0) / 1000.0;
        // The temporary from toUtf8 lives until the end of this statement, long enough for
        // asprintf to read it. A rate of 12500 thousandths prints as "12.5 fps".
        out = QString::asprintf("Recording Cam%d %s %.1f fps", b + 1, label.toUtf8().constData(), fps);
    }
    return out;
}

int TDVRAPI::cellOfCamera(int camera) const
{
    VidWnd wnd[32];
    // The search runs on a copy of the windows, so the cell found belongs to the layout at the
    // moment of copying.
    const int n = videoWindows(wnd);
    for (int i = 0; i < n; ++i) {
        if (wnd[i].ch == camera)
            return i;
    }
    return -1;
}

void TDVRAPI::netportSetdevice()
{
    // The ports reach the device with the network set-up; nothing to send.
}

int TDVRAPI::isFingerReaderValid()
{
    return DoemSipeIsValid();
}

void TDVRAPI::setEncSwap(int on)
{
    DalEncrSetSwap(on);
}

// ---- output capabilities ----

double TDVRAPI::maxZoomRatio() const
{
    return OutputCaps::maxZoomRatio(m_pVoutCaps);
}

void TDVRAPI::setOsdScale(float scale)
{
    m_osdScale = scale;
}

float TDVRAPI::getOsdScale() const
{
    return m_osdScale;
}

int TDVRAPI::osdScaled(int n) const
{
    return OutputCaps::osdScaled(n, m_osdScale);
}

float TDVRAPI::osdScale(int mode)
{
    VoutCaps caps;
    memset(&caps, 0, sizeof caps);
    getCaps(nullptr, nullptr, &caps);
    return OutputCaps::osdScale(caps, mode);
}

QSize TDVRAPI::displaySize(int copy)
{
    VoutCaps caps;
    memset(&caps, 0, sizeof caps);
    getCaps(nullptr, nullptr, &caps);
    // The copy argument selects which DISPLAY group is read, so a size can also be worked out for
    // a resolution still being edited.
    const PropDisplay *disp = static_cast<const PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, copy));
    return OutputCaps::displaySize(caps, disp->res);
}

// More than a getter: each call refreshes m_dalCaps, as hasSpotOut does too.
bool TDVRAPI::hasHdSpot()
{
    getCaps(&m_dalCaps, nullptr, nullptr);
    return OutputCaps::hasHdSpot(m_dalCaps);
}

bool TDVRAPI::hasHdSpotOut()
{
    return hasHdSpot();
}

bool TDVRAPI::hasSpotOut()
{
    getCaps(&m_dalCaps, nullptr, nullptr);
    return OutputCaps::hasSpotOut(m_dalCaps);
}

bool TDVRAPI::isRealtimeRec()
{
    // Local records are used, so the capability copies kept in the object stay as they are.
    PropDalCaps dal;
    PropAvcCaps avc;
    memset(&dal, 0, sizeof dal);
    memset(&avc, 0, sizeof avc);
    getCaps(&dal, &avc, nullptr);
    return OutputCaps::isRealtimeRec(dal, avc);
}

// ---- PTZ tours ----

void TDVRAPI::startTourThread()
{
    // A running thread is left alone, since callers have already changed the records it works on.
    if (m_ptzTour->isRunning())
        return;
    // The run flag is raised before the thread starts, so a stop that comes
    // before its first pass is not lost.
    m_ptzTour->m_run = 1;
    m_ptzTour->start();
}

void TDVRAPI::startPtzTour(int ch)
{
    qDebug("TDVRAPI::startPtzTour ch:%d", ch);
    // The refill must come first, because hasPtzTour judges each camera by the driver number
    // stored here.
    ptzDriverSetdevice(m_ptzTour, ch);
    if (hasPtzTour()) {
        m_ptzTour->armTour(ch);
        startTourThread();
    }
}

// Unlike startPtzTour this keeps the tour records as they are, without reading the settings into
// them or addressing the drivers again.
void TDVRAPI::resumePtzTour(int ch)
{
    qDebug("TDVRAPI::resumePtzTour ch:%d", ch);
    m_ptzTour->armTour(ch);
    if (hasPtzTour())
        startTourThread();
}

void TDVRAPI::stopPtzTour(int ch)
{
    qDebug("TDVRAPI::stopPtzTour ch:%d", ch);
    m_ptzTour->resetTour(ch);
    // Stopping one camera only resets its record, as the thread may still serve others; a negative
    // ch stops the whole tour thread.
    if (m_ptzTour->isRunning() && ch < 0)
        m_ptzTour->stopAll();
}

void TDVRAPI::ptzDriverSetdevice(TPtztourth *tour, int ch)
{
    const PropPtz *ptz = workGroup<PropPtz>(IDX_PROP_PTZ);
    const PropPreset *preset = workGroup<PropPreset>(IDX_PROP_PRESET);
    std::lock_guard<std::mutex> lock(tour->m_lock);
    TPtztourth::forChannels(ch, [&](int i) {
        PtzTourRec &rec = tour->m_tour[i];
        // Zeroing first means that a camera without a usable driver is left with driver 0, which
        // hasPtzTour skips, and that unused steps read 0.
        memset(&rec, 0, sizeof rec);
        const PropPtzItem &item = ptz->data[i];
        const PropPresetItem &pre = preset->data[i];
        const QByteArray name(item.driver, int(qstrnlen(item.driver, sizeof item.driver)));
        const int driver = DalPtzFindDriver(name.constData());
        qDebug("TDVRAPI::ptzDriverSetdevice ch:%d driver:%d", i, driver);
        // This return leaves only the lambda, so the remaining channels are still handled.
        if (driver < 1)
            return;
        // The speeds are stored counting from 0 and passed on counting from 1: a stored 0 is sent
        // as 1.
        DalPtzSetAddr(item.addr, driver, item.baud, pre.speedpan + 1, pre.speedtilt + 1);
        rec.driver = driver;
        rec.tourOn = pre.tourOn;
        rec.addr = item.addr;
        rec.dwell = TPtztourth::dwellOf(i);
        rec.left = rec.dwell;
        int n = 0;
        // Packs the usable steps together: the sequence 3, 0, 5 with preset 5 switched off becomes
        // the single step 3. Preset numbers start at 1, hence the p - 1.
        for (short p : pre.seq) {
            if (p >= 1 && p <= int(sizeof pre.presets / sizeof pre.presets[0]) && pre.presets[p - 1].on)
                rec.steps[n++] = p;
        }
    });
}

int TDVRAPI::hasPtzTour() const
{
    const PropPreset *preset = workGroup<PropPreset>(IDX_PROP_PRESET);
    const int videos = numVideos();
    // Takes the tour lock itself, so it must not be called by a thread already holding it.
    std::lock_guard<std::mutex> lock(m_ptzTour->m_lock);
    for (int i = 0; i < videos; ++i) {
        const PropPresetItem &pre = preset->data[i];
        if (m_ptzTour->m_tour[i].driver < 1 || !pre.tourOn)
            continue;
        bool presetOn = false;
        for (const PropPresetEntry &e : pre.presets)
            presetOn = presetOn || e.on;
        bool step = false;
        for (short p : pre.seq)
            step = step || p >= 1;
        if (presetOn && step)
            return 1;
    }
    return 0;
}
