// Simulated device library: the state shared by its parts (board profile,
// device state, registered callbacks, the event thread and the call
// journal).  Each family of entry points lives in its own file beside this.
#pragma once
#include "dal.h"
#include "dalsim_test.h"
#include "dalsim_profile.h"
#include "dalsim_ptzview.h"

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace dalsim {

using Clock = std::chrono::steady_clock;

constexpr size_t kJournalMax = 20000;

template <size_t N>
void copyText(char (&dst)[N], const std::string &s)
{
    std::snprintf(dst, N, "%s", s.c_str());
}

std::string fmt(const char *f, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
// A text argument for the journal: quoted, whole.
std::string textArg(const char *s);

// Event sources (dalsim_events.cpp): one pass per clock tick on the event
// thread; a network-service result after `delay` ticks.
void eventSourcesTick(bool manual);
// The decoder's second: playback advances and reports (dalsim_dec.cpp).
void decoderTick();
// With clockInfo, info0 is the simulated clock at the delivery (a time the
// report gives as now) instead of the value handed in.
void postNeseLater(int type, int info0, const std::string &state, int delay, bool clockInfo = false);
// The running backup copy: one step per clock tick (dalsim_backup.cpp).
void backupTick();

struct Callbacks {
    DalIoCb io = nullptr;                 void *ioCtx = nullptr;
    DalEncrCfgCb encCfg = nullptr;        void *encCfgCtx = nullptr;
    DalEncrNotifyCb encNotify = nullptr;  void *encNotifyCtx = nullptr;
    DalDecCb dec = nullptr;               void *decCtx = nullptr;
    DalNetCb net = nullptr;               void *netCtx = nullptr;
    DalBackupCb backup = nullptr;         void *backupCtx = nullptr;
    DalNeseCb nese = nullptr;             void *neseCtx = nullptr;
    DalVinCb vin = nullptr;               void *vinCtx = nullptr;
    DalPosCb pos = nullptr;               void *posCtx = nullptr;
    DoemSipeCb sipe = nullptr;            void *sipeCtx = nullptr;
};

// Disks, their jobs and S.M.A.R.T. (dalsim_storage.cpp); the network's
// clients and service outcomes (dalsim_net.cpp); both from the profile.
// storageTick runs the jobs and the delayed results on the event thread.
struct Device;
void storageFromProfile(Device &d, const Profile &p);
void networkFromProfile(Device &d, const Profile &p);
void storageTick();
// fn runs on the event thread, without the lock, `delay` ticks from now.
void postLater(int delay, std::function<void()> fn);

struct RecDb;
// One second of recording into the record database (dalsim_enc.cpp).
void recordTick(int64_t t);

struct Device {
    bool inited = false;
    bool started = false;
    bool recording = false;
    std::string oem;
    int refFps = 30;                 // library standard (DalSetAvcCaps)
    bool camPal = false;             // camera signal standard
    std::vector<int> noVideo;        // per camera
    std::vector<int> vinVridx;
    int64_t simTime = 0;
    // watchdog
    DalSimWdt wdt;
    // outputs
    int relayBits = 0;
    int buzzer = 0;
    int keyBuzzer = 0;
    int mainRes = 0;
    int liveOn = 1;
    int layout[3] = {1, 1, 1};
    int cams[3][32];
    // network
    EthInfo eth{};
    char mac[32] = "";
    // misc state read back by queries
    std::string videoTypeCmd;
    int vgaType = 6;
    // The main output's live picture held still: from "freeze" until
    // "resume" or the next layout of output 0 (a new layout is a live
    // picture again).  What it holds: the moment its moving parts show (as
    // the output's last frame had them), and what each camera sent then,
    // its signal and its PTZ camera's scene (none while covert).
    int freeze = 0;
    struct HeldPicture {
        int64_t ms = 0;
        int64_t simTime = 0;
        bool vloss[32] = {};
        PtzView ptz[32];
    } held;
    double decRate = 0;
    int decDayId = -1;
    RecCfg recCfg{};
    std::vector<std::string> ptzNames;

    // ---- recording and record database ----
    std::shared_ptr<RecDb> recDb;    // the disks' database, made on first use

    // ---- video output ----
    int covert[32] = {};             // DalVoutSetCovert
    unsigned vlossColor = 0x001010f0; // "vlossbgcolor", 0x00RRGGBB
    int outRes[3] = {0, 0, 0};       // DalVoutSetCaps per output (out 0 = mainRes)
    int viw[3][4] = {};              // DalVoutSetViw: x, y, w, h (w or h 0 = whole output)
    int pipCh[3] = {-1, -1, -1};     // DalVoutSetPip: camera, -1 none
    int pip[3][4] = {};              //   and its window x, y, w, h
    int voutCsc[3][4] = {};          // DalVoutSetCSC per output and item
    int vinCsc[32][4] = {};          // DalVinSetCSC per camera and item
    int osdAlpha[5] = {-1, 0, 0, 0, 0}; // last DalVoutSetAlpha: level, x, y, w, h
    int camOff[32] = {};             // DalVinSetCamOff
    std::string camName[32];         // DalSetCamName

    // ---- device event sources ----
    // Events of their own at plausible moments (dalsim_events.cpp): on with
    // the automatic tick; with manual ticks only when a test turns them on.
    bool sourcesManual = false;
    int64_t sourceTicks = 0;          // ticks the sources have seen since DalStart
    int lostCam = -1;                 // camera whose signal a source took away
    int lostLeft = 0;                 // ticks until it comes back
    int posCam[8] = {-1, -1, -1, -1, -1, -1, -1, -1};  // POS input -> camera (DalPosSet)
    int posSerial = 0;                // receipt number of the next POS line
    bool decoding = false;            // DalDecStart .. DalDecStop
    double decSec = 0;                // playback second of the day
    struct LaterNese {
        int64_t due;                  // source tick of delivery
        int type;
        int info0;
        std::string state;
        bool clockInfo;               // info0 becomes the clock at delivery
    };
    std::vector<LaterNese> laterNese; // network-service results on their way

    // ---- alarms, users and logs ----
    int sensorState[16] = {};        // last state of each sensor input
    int sensorKind[16] = {};         // third argument of DalIoSetSensor
    bool sensorKindSet[16] = {};     // a kind was set since the reset
    std::vector<NetLogRecord> netLog;      // DalNetAddLog, oldest first
    std::vector<std::string> emailLines;   // DalNeseAddEmailText, oldest first
    // Empty: the library reports none.  DAL_SIM_MASTER_PWD sets it.
    std::string masterPwd = [] {
        const char *p = std::getenv("DAL_SIM_MASTER_PWD");
        return std::string(p ? p : "");
    }();
    bool masterPwdFail = false;      // DalGetMasterPwd fails
    std::string loggedIn;            // DalLogin
    // The accounts of DalSetUserInfo, each slot's name and the cameras it
    // may watch on the unit's monitor (bit n = camera n); no password is
    // kept.  viewer: the account last named in a non-empty DalLogin (a
    // log-off names nobody and changes nothing).
    struct Account {
        std::string id;
        unsigned camlocal = 0;
    };
    Account accounts[16];
    std::string viewer;
    // A sensor the scenario switches by itself: [alarm] sensor_cycle =
    // SENSOR,EVERY,HOLD makes it active for HOLD seconds of every EVERY
    // seconds of the simulated clock.  Read at the first tick after a reset.
    bool cycleLoaded = false;
    int cycleSensor = -1;
    int cycleEvery = 0;
    int cycleHold = 0;
    // One clock tick of the scenario's sensor (event thread, no lock held).
    static void alarmTick(int64_t t);

    // ---- PTZ cameras and digital zoom ----
    // Per bus address: the driver bound, the speeds, what moves since when
    // (bit n = command n of DalPtzCmd), the position and the presets.  A
    // move advances its speed in steps per second of the simulated clock,
    // counted when it is read or stopped.
    std::map<int, DalSimPtz> ptz;
    std::map<int, int64_t> ptzSince;   // address -> simulated time of the last fold
    // The cameras keep their presets in their own memory, which outlives a
    // restart of the board: the presets' file under the unit root, read
    // back at the first PTZ call after the start (dalsim_ptz.cpp).
    bool ptzPresetsRead = false;
    int ptzCamAddr[32] = {};           // DalPtzLinkCamAddr, -1 none
    bool ptzCamLinked[32] = {};
    double zoomRatio = 1.0;            // DalVoutZoom
    double zoomX = -1.0;
    double zoomY = -1.0;
    double vinFps[32] = {};            // camera frame rate, 0 = the standard's
    PosCfg posCfg{};                   // last DalPosSet

    // ---- playback (dalsim_dec.cpp) ----
    // The decoder plays date decDayId of decDb from decSec at decRate;
    // decShown has bit n while camera n's picture was last reported.
    std::shared_ptr<RecDb> decDb;
    unsigned decMask = 0;             // cameras left out
    unsigned decShown = 0;
    bool decInfoDue = false;          // channel information to report
    // DalDecSetMode (0 normal, 1 thumbnail, 2 panorama), the thumbnail's
    // cells, camera and spacing (DalDecSetThumbnail) and the panorama's
    // camera (DalDecSetPanorama).
    int decMode = 0;
    int thumbCount = 0;
    int thumbCh = 0;
    int thumbDur = 0;
    int panoCh = 0;
    bool decRefuse = false;           // DalSimDecRefuse
    // ---- disks and S.M.A.R.T. ----
    std::vector<DalSimDisk> disks;     // one per disk slot of the board
    int mirror = 0;
    int jobKind = 0;                   // 0 none, 1 format, 2 file-system check
    int jobDisk = -1;                  // format: the disk, -1 all
    int jobPercent = 0;
    int appVersion = 0;                // DalSetAppInfo
    // ---- network ----
    std::vector<ClientEntry> clients;
    int nese[4] = {0, 0, 0, 0};        // DalSimOutcome per DalSimService
    int ntpOffset = 0;
    int upnpPorts[4] = {0, 0, 0, 0};   // the ports of the last mapping request
    int upnpFailPort = -1;             // the one the router refuses, -1 none
    int64_t laterTicks = 0;            // ticks storageTick has counted
    struct Later {
        int64_t due;
        std::function<void()> fn;
    };
    std::vector<Later> later;
    // ---- backup medium and copy (dalsim_backup.cpp) ----
    int bkMedium = -1;                 // -1 as the profile's usb says, 0 out, 1 in
    int64_t bkTotalMB = 8000;          // the medium's size and use
    int64_t bkUsedMB = 1000;
    int bkSelected = 0;                // DalBackupSetBd
    bool bkMounted = false;
    bool bkDbOpen = false;
    unsigned bkCamOff = 0;
    unsigned bkAudOff = 0;
    int bkType = 0;                    // 0 player bundle, 1 AVI
    std::vector<BackupDateInfo> bkDates;   // the dates of the open database
    struct BackupJob {
        bool on = false;
        BackupRange range{};
        int totalMB = 0;
        int doneMB = 0;
        int steps = 0;                 // progress steps made
        std::string data;              // the backed-up database, written at the end
        std::string name;              // file name on the medium
    } bkJob;
    std::string bkLastFile;            // the last file written to the medium
    std::string bkName, bkModel;
    bool bkNameSet = false, bkModelSet = false;

    // ---- setup pages A ----
    // ---- end of setup pages A ----
    // ---- setup pages B ----
    // ---- end of setup pages B ----
    // ---- setup pages C ----
    // Motion detection (dalsim_motion.cpp): the area of each camera
    // (DalVinSetMd, bit x of row y = cell x, y), whether its motion trace
    // is on (DalVinSetMdTrace), and at every tick the live motion state of
    // the traced cameras whose test picture moves.  The board's own motion
    // events (one of its event sources): whether camera ch's event is on
    // and the ticks since its bar last crossed a watched cell.
    unsigned mdMask[32][32] = {};
    bool mdMaskSet[32] = {};
    int mdTrace[32] = {};
    bool mdOn[32] = {};
    int mdQuiet[32] = {};
    static void motionTick(int64_t t, bool manual);
    // Keep the area and the trace switch (take the lock themselves).
    static void motionSetArea(int ch, const unsigned char *mask128);
    static void motionSetTrace(int ch, int on);
    // ---- end of setup pages C ----
    // ---- setup pages D ----
    // DalVinSetPrivacy: the blanked box of each camera as parts of its
    // picture (x, y, w, h); w or h 0 is no mask.
    double privacy[32][4] = {};
    // DalSimSetPrivacyLimit: the largest box reported by DalGetCaps; 0 the
    // profile's.
    double privacyLimit[2] = {};
    // ---- end of setup pages D ----
    // ---- setup pages E ----
    // ---- end of setup pages E ----
    // ---- setup pages F ----
    // ---- end of setup pages F ----
    // ---- setup pages G ----
    // Frame costs of network resolutions set by a test (DalSimSetNetRatio);
    // DalGetCaps reports them in place of the profile's.
    double netRatio[DAL_AVC_MAX_VRIDX][DAL_AVC_MAX_NRIDX] = {};
    bool netRatioSet[DAL_AVC_MAX_VRIDX][DAL_AVC_MAX_NRIDX] = {};
    void applyNetRatios(PropAvcCaps *avc) const;
    // ---- end of setup pages G ----
    // ---- setup pages H ----
    // How far the unit's clock stands from the host's: a clock set by the
    // unit (DalSysSetTime, an NTP answer) keeps running from there.
    int64_t clockOffset = 0;
    // ---- end of setup pages H ----
};

class Sim {
public:
    std::mutex m;                       // device state, callbacks, profile
    Profile prof;
    std::vector<std::string> warnings;
    Callbacks cb;
    Device dev;

    std::mutex jm;                      // journal
    std::deque<DalSimCall> journal;

    // A call held for a test (DalSimHoldCall): its name, the thread that
    // asked (its own calls pass), whether a call stands in it, and the
    // release.
    std::atomic<bool> holdArmed{false};
    std::mutex hm;
    std::condition_variable hcv;
    std::string holdName;
    std::thread::id holdOwner;
    bool holdWaiting = false;
    bool holdRelease = false;

    // event thread
    std::mutex qm;
    std::condition_variable qcv;
    std::condition_variable idleCv;
    std::deque<std::function<void()>> queue;
    std::thread worker;
    std::thread::id workerId;
    bool stopWorker = false;
    bool busy = false;
    // Set by DalStop until the next DalInit or DalStart: like the board's
    // library, a stopped library delivers no event and no callback.
    bool halted = false;
    std::atomic<bool> manualTick{false};
    Clock::time_point nextTick;

    Sim() { resetDevice(); loadFromEnv(); }
    ~Sim() { stopThread(); }

    void loadFromEnv()
    {
        const char *p = std::getenv("DAL_SIM_SCENARIO");
        warnings.clear();
        prof = Profile::builtin();
        if (p && *p)
            prof.load(p, &warnings);
        applyProfile();
    }

    void applyProfile()
    {
        dev.refFps = prof.pal ? 25 : 30;
        dev.camPal = prof.pal;
        dev.noVideo.assign(32, 0);
        dev.vinVridx.assign(32, 0);
        for (int c : prof.noSignal)
            if (c >= 0 && c < 32)
                dev.noVideo[c] = 1;
        for (int c : prof.hdCams)
            if (c >= 0 && c < 32)
                dev.vinVridx[c] = 2;
        std::snprintf(dev.mac, sizeof dev.mac, "%s", prof.mac.c_str());
        memset(&dev.eth, 0, sizeof dev.eth);
        const unsigned char ip[4] = {192, 168, 0, 100}, mask[4] = {255, 255, 255, 0},
                            gw[4] = {192, 168, 0, 1}, dns[4] = {8, 8, 8, 8};
        memcpy(dev.eth.ip, ip, 4); memcpy(dev.eth.mask, mask, 4);
        memcpy(dev.eth.gw, gw, 4); memcpy(dev.eth.dns, dns, 4);
        parseMac(dev.mac, dev.eth.mac);
        storageFromProfile(dev, prof);
        networkFromProfile(dev, prof);
    }

    static void parseMac(const char *text, unsigned char out[6])
    {
        unsigned v[6] = {0, 0, 0, 0, 0, 0};
        if (std::sscanf(text, "%x:%x:%x:%x:%x:%x", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) == 6)
            for (int i = 0; i < 6; ++i)
                out[i] = (unsigned char)v[i];
    }

    void resetDevice()
    {
        dev = Device();
        for (auto &row : dev.cams)
            for (int &c : row)
                c = -1;
        for (int i = 0; i < 32; ++i)
            dev.cams[0][i] = i;
        dev.simTime = (int64_t)std::time(nullptr);
    }

    // ---- journal ----
    void log(const char *name, const std::string &args)
    {
        {
            std::lock_guard<std::mutex> g(jm);
            journal.push_back(DalSimCall{name, args});
            while (journal.size() > kJournalMax)
                journal.pop_front();
        }
        if (holdArmed.load())
            hold(name);
    }

    // The call `name` stands here, after its journal entry, when a test
    // holds it and it comes from another thread than the test's; once.
    void hold(const char *name)
    {
        std::unique_lock<std::mutex> g(hm);
        if (!holdArmed.load() || holdName != name || std::this_thread::get_id() == holdOwner)
            return;
        holdArmed = false;
        holdWaiting = true;
        hcv.notify_all();
        hcv.wait(g, [this] { return holdRelease; });
        holdWaiting = false;
        holdRelease = false;
        hcv.notify_all();
    }

    // ---- event thread ----
    void ensureThread()
    {
        std::lock_guard<std::mutex> g(qm);
        startLocked();
    }

    // With qm held.
    void startLocked()
    {
        if (worker.joinable())
            return;
        stopWorker = false;
        nextTick = Clock::now() + std::chrono::seconds(1);
        worker = std::thread([this] { run(); });
        workerId = worker.get_id();
    }

    void stopThread()
    {
        {
            std::lock_guard<std::mutex> g(qm);
            if (!worker.joinable())
                return;
            if (std::this_thread::get_id() == workerId) {
                // Called from a callback: let the thread end on its own.
                stopWorker = true;
                qcv.notify_all();
                worker.detach();
                workerId = std::thread::id();
                return;
            }
            stopWorker = true;
        }
        qcv.notify_all();
        worker.join();
        std::lock_guard<std::mutex> g(qm);
        worker = std::thread();
        workerId = std::thread::id();
        queue.clear();
        busy = false;
        idleCv.notify_all();
    }

    // Queues fn for the event thread; false (fn dropped) after DalStop.
    bool post(std::function<void()> fn)
    {
        {
            std::lock_guard<std::mutex> g(qm);
            if (halted)
                return false;
            startLocked();
            queue.push_back(std::move(fn));
        }
        qcv.notify_all();
        return true;
    }

    void setHalted(bool on)
    {
        std::lock_guard<std::mutex> g(qm);
        halted = on;
    }

    // Runs fn on the event thread and waits for it (inline when already
    // there); false when it was dropped after DalStop.
    bool runSync(const std::function<void()> &fn)
    {
        if (std::this_thread::get_id() == workerId) {
            fn();
            return true;
        }
        auto done = std::make_shared<std::promise<void>>();
        auto fut = done->get_future();
        if (!post([fn, done] { fn(); done->set_value(); }))
            return false;
        fut.wait();
        return true;
    }

    bool waitIdle(int timeoutMs)
    {
        if (std::this_thread::get_id() == workerId)
            return false;
        std::unique_lock<std::mutex> l(qm);
        return idleCv.wait_for(l, std::chrono::milliseconds(timeoutMs),
                               [this] { return queue.empty() && !busy; });
    }

    void run()
    {
        std::unique_lock<std::mutex> l(qm);
        while (!stopWorker) {
            if (!queue.empty()) {
                auto fn = std::move(queue.front());
                queue.pop_front();
                busy = true;
                l.unlock();
                fn();
                l.lock();
                busy = false;
                if (queue.empty())
                    idleCv.notify_all();
                continue;
            }
            bool autoTick;
            {
                std::lock_guard<std::mutex> g(m);
                autoTick = dev.started && !manualTick.load();
            }
            if (autoTick) {
                if (Clock::now() >= nextTick) {
                    nextTick += std::chrono::seconds(1);
                    if (nextTick < Clock::now())
                        nextTick = Clock::now() + std::chrono::seconds(1);
                    // A tick under way is work: waitIdle waits for it.
                    busy = true;
                    l.unlock();
                    tick(false);
                    l.lock();
                    busy = false;
                    if (queue.empty())
                        idleCv.notify_all();
                    continue;
                }
                qcv.wait_until(l, nextTick);
            } else {
                qcv.wait_for(l, std::chrono::milliseconds(200));
            }
        }
    }

    // One clock tick (on the event thread).
    void tick(bool manual)
    {
        DalIoCb io;
        void *ctx;
        int64_t t;
        bool askCfg;
        {
            std::lock_guard<std::mutex> g(m);
            if (!dev.started)
                return;
            dev.simTime = manual ? dev.simTime + 1 : (int64_t)std::time(nullptr) + dev.clockOffset;
            t = dev.simTime;
            DalSimWdt &w = dev.wdt;
            if (w.enabled && w.timeout > 0) {
                if (--w.remaining <= 0) {
                    ++w.expiries;
                    w.remaining = w.timeout;
                    qWarning("dalsim: hardware watchdog expired (timeout %d s); a board would restart now",
                             w.timeout);
                    log("WDT_EXPIRED", fmt("timeout:%d expiries:%d", w.timeout, w.expiries));
                    // A desktop run that asked for it ends here as a board
                    // would reset: nothing is cleaned up.
                    if (!manual && std::getenv("DAL_SIM_WDT_RESET"))
                        std::_Exit(0);
                }
            }
            io = cb.io;
            ctx = cb.ioCtx;
            askCfg = dev.recording && (t % 600 == 0);
        }
        if (io)
            io(ctx, CBT_IO_TIME, 0, (int)t);
        Device::alarmTick(t);
        Device::motionTick(t, manual);
        if (askCfg)
            askRecCfg();
        recordTick(t);
        eventSourcesTick(manual);
        decoderTick();
        storageTick();
        backupTick();
    }

    // The library asks the application for the recording configuration.
    void askRecCfg()
    {
        DalEncrCfgCb cfg;
        void *ctx;
        DalEncrNotifyCb notify;
        void *nctx;
        int64_t t;
        int nvin;
        {
            std::lock_guard<std::mutex> g(m);
            cfg = cb.encCfg; ctx = cb.encCfgCtx;
            notify = cb.encNotify; nctx = cb.encNotifyCtx;
            t = dev.simTime;
            nvin = prof.cameras;
        }
        if (!cfg)
            return;
        static RecCfg answer;            // owned by the library thread
        memset(&answer, 0, sizeof answer);
        time_t tt = (time_t)t;
        struct tm now;
        localtime_r(&tt, &now);
        cfg(ctx, &now, &answer, 32);
        {
            std::lock_guard<std::mutex> g(m);
            dev.recCfg = answer;
        }
        if (notify)
            for (int ch = 0; ch < nvin && ch < 32; ++ch)
                notify(nctx, CBT_ENC_REC_STATE, ch, answer.ch[ch].conti_on ? 1 : 0, nullptr);
    }

    // ---- event helpers (queued) ----
    void postIo(int type, int ch, int data)
    {
        post([this, type, ch, data] {
            DalIoCb f; void *c;
            { std::lock_guard<std::mutex> g(m); f = cb.io; c = cb.ioCtx; }
            if (f) f(c, type, ch, data);
        });
    }
    void postEnc(int type, int ch, int data, const std::string &msg, bool hasMsg)
    {
        post([this, type, ch, data, msg, hasMsg] {
            DalEncrNotifyCb f; void *c;
            { std::lock_guard<std::mutex> g(m); f = cb.encNotify; c = cb.encNotifyCtx; }
            if (f) f(c, type, ch, data, hasMsg ? msg.c_str() : nullptr);
        });
    }
    void postVin(int type, int ch, int value, int state, const std::vector<unsigned char> &md)
    {
        post([this, type, ch, value, state, md] {
            DalVinCb f; void *c;
            { std::lock_guard<std::mutex> g(m); f = cb.vin; c = cb.vinCtx; }
            static unsigned char mdstate[128];
            VinEvent ev;
            memset(&ev, 0, sizeof ev);
            ev.ch = ch; ev.value = value; ev.state = state;
            if (!md.empty()) {
                memcpy(mdstate, md.data(), sizeof mdstate);
                ev.mdstate = mdstate;
            }
            if (f) f(c, type, &ev, nullptr);
        });
    }
    void postBackup(int type, int info, const std::string &status, const BackupRange *range = nullptr)
    {
        BackupRange r{};
        if (range) r = *range;
        bool hasRange = range != nullptr;
        post([this, type, info, status, r, hasRange] {
            DalBackupCb f; void *c;
            { std::lock_guard<std::mutex> g(m); f = cb.backup; c = cb.backupCtx; }
            static BackupRange owned;
            owned = r;
            std::vector<char> st(status.begin(), status.end());
            st.push_back('\0');
            if (f) f(c, type, hasRange ? (intptr_t)&owned : (intptr_t)info, st.data());
        });
    }
    void postNese(int type, int info0, const std::string &state, bool hasState)
    {
        post([this, type, info0, state, hasState] {
            DalNeseCb f; void *c;
            { std::lock_guard<std::mutex> g(m); f = cb.nese; c = cb.neseCtx; }
            int info[4] = {info0, 0, 0, 0};
            std::vector<char> st(state.begin(), state.end());
            st.push_back('\0');
            if (f) f(c, type, info, hasState ? st.data() : nullptr);
        });
    }
};


Sim &sim();

// Reads the image a "*_osd"/"time_font" command points at; the note says
// what was seen (or why it was refused).
bool readImage(const char *text, std::string *note);
// Copies an answer text into a caller's buffer; its length, or -1.
int answer(char *buf, int size, const std::string &text);
// The video windows of output `out` (w x h pixels) as the last
// DalVoutSetLayout and DalVoutSetViw left them: the layout's cells inside
// the view window (the whole output when it has none); a cell without a
// camera of the board has ch -1 and show 0.  With s.m held; the cell count.
int outputCells(const Sim &s, int out, int w, int h, VidWnd cells[32]);
// With s.m held: PTZ camera `addr` with its moves advanced to the simulated
// time now, the device state left as it is (a default record when never
// addressed).
DalSimPtz ptzNow(const Device &d, int addr);
// With s.m held: camera ch is one that the account named last at the log-in
// may not watch on the unit's monitor (dalsim_alarm.cpp).  Nobody named, or
// a name no account has: nothing is hidden.
bool hiddenFromViewer(const Device &d, int ch);
// The PTZ cameras forget their presets: their file goes (dalsim_ptz.cpp).
void removePtzPresetFile();

} // namespace dalsim

#define J(...) dalsim::sim().log(__func__, fmt(__VA_ARGS__))
#define LOCK std::lock_guard<std::mutex> lockGuard_(dalsim::sim().m)

