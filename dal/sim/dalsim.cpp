// Simulated device library (libdal.so): behaves like the board's library
// for the recorder and its tests.  Board description from a built-in
// 16-camera profile or a scenario file (see dalsim_test.h); callbacks on one
// event thread of the library; a call journal of every entry point.
#include "dal.h"
#include "dalsim_test.h"
#include "dalsim_profile.h"

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Once the journal holds this many calls the oldest entries are dropped, so counts and searches
// over it cover at most the latest 20000 calls.
constexpr size_t kJournalMax = 20000;

template <size_t N>
void copyText(char (&dst)[N], const std::string &s)
{
    std::snprintf(dst, N, "%s", s.c_str());
}

// Declared apart from its definition because GCC does not accept the format attribute on a
// function definition. The attribute makes the compiler check arguments against the format, also
// for calls made through the J macro.
std::string fmt(const char *f, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
std::string fmt(const char *f, ...)
{
    // Longer results are cut to 511 characters plus the terminator, so a journal entry built here
    // has a bounded length.
    char buf[512];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

// Renders a C string argument for the journal. A null pointer becomes (null) without quotes, which
// keeps it distinct from the text "(null)", which gets quotes.
std::string textArg(const char *s)
{
    if (!s)
        return "(null)";
    std::string t(s, strnlen(s, 48));
    // Looks one character further than the copy: a text of exactly 48 characters gives 48 and
    // stays unmarked, while one of 49 or more gives 49 and gets the dots. Neither strnlen reads
    // past the 49th byte, so a long argument is not scanned to its end.
    if (strnlen(s, 49) > 48)
        t += "...";
    return "\"" + t + "\"";
}

// Each function is stored next to the context it was registered with. Code that delivers an event
// copies the pair together under Sim::m and calls it after unlocking, so a registration from
// another thread cannot mix an old function with a new context.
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

// Simulated state of the board, guarded by Sim::m. Assigning a fresh Device, as resetDevice does,
// returns the plain members to their defaults; the arrays and vectors need the further steps in
// resetDevice and applyProfile.
struct Device {
    bool inited = false;
    bool started = false;
    bool recording = false;
    std::string oem;
    // Frames per second, 25 or 30, changed by DalSetAvcCaps and the video-type command. It steers
    // bitrates, capabilities and the size of output 1, and is independent of camPal, so the
    // library may run at 30 while the cameras deliver PAL.
    int refFps = 30;                 // library standard (DalSetAvcCaps)
    // Comes from the profile alone. DalVinGetInfo and get-video-type report by this flag, whatever
    // standard the application has selected for the library.
    bool camPal = false;             // camera signal standard
    // 1 means no signal. applyProfile gives this vector and vinVridx 32 entries; both are empty
    // before that, so it has to run before anything indexes them.
    std::vector<int> noVideo;        // per camera
    std::vector<int> vinVridx;
    // Seconds since the epoch. An automatic tick replaces it with the host clock, a manual tick
    // adds one second to it.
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
    // Camera number shown in each cell of each output, -1 for an empty cell. The default member
    // values do not cover it, so resetDevice fills it.
    int cams[3][32];
    // network
    EthInfo eth{};
    // Text form of the address that is also kept as six bytes in eth.mac. Whoever changes one must
    // change the other, as applyProfile and the set-ethaddr command do.
    char mac[32] = "";
    std::string masterPwd = "000000";
    // misc state read back by queries
    std::string videoTypeCmd;
    int vgaType = 6;
    int freeze = 0;
    double decRate = 0;
    // Day handed to DalDecStart and read back by DalDecCurDateId; -1 while no playback is active.
    int decDayId = -1;
    RecCfg recCfg{};
    std::vector<std::string> ptzNames;
};

// Holds the whole simulation behind three mutexes. Where locks nest, the order is qm, then m, then
// jm: the event loop takes m while holding qm, and the clock tick writes the journal while holding
// m. Posting an event takes qm, so it must not be done with m held, or two threads could deadlock.
class Sim {
public:
    std::mutex m;                       // device state, callbacks, profile
    Profile prof;
    std::vector<std::string> warnings;
    Callbacks cb;
    Device dev;

    // Separate from m so that log can be called both with and without m held.
    std::mutex jm;                      // journal
    std::deque<DalSimCall> journal;

    // event thread
    std::mutex qm;
    std::condition_variable qcv;
    std::condition_variable idleCv;
    std::deque<std::function<void()>> queue;
    std::thread worker;
    // Compared with the calling thread to recognise a call made from inside a callback, where
    // joining or waiting for the event thread would mean waiting for itself.
    std::thread::id workerId;
    bool stopWorker = false;
    // True while a queued function runs with qm released. An empty queue alone does not mean idle,
    // because the last function may still be executing.
    bool busy = false;
    // Set by DalStop until the next DalInit or DalStart: like the board's
    // library, a stopped library delivers no event and no callback.
    bool halted = false;
    // Atomic because tests set it without taking a lock while the event loop reads it.
    std::atomic<bool> manualTick{false};
    // Time of the next automatic tick, guarded by qm and kept on the steady clock, so a change of
    // the host's wall clock does not shift the pace.
    Clock::time_point nextTick;

    // The order matters: resetDevice replaces dev as a whole, so running it after loadFromEnv
    // would wipe the values taken from the profile and leave the per-camera vectors empty.
    Sim() { resetDevice(); loadFromEnv(); }
    ~Sim() { stopThread(); }

    void loadFromEnv()
    {
        const char *p = std::getenv("DAL_SIM_SCENARIO");
        warnings.clear();
        // The scenario is loaded on top of the built-in profile. With the variable unset or empty
        // the built-in profile is used as it is. The result of load is not looked at here;
        // problems are left in warnings for DalSimScenarioWarnings.
        prof = Profile::builtin();
        if (p && *p)
            prof.load(p, &warnings);
        applyProfile();
    }

    void applyProfile()
    {
        // Overwrites just the fields that derive from the profile. Relays, watchdog, layouts and
        // the clock keep their values when a scenario is loaded into a running simulation.
        dev.refFps = prof.pal ? 25 : 30;
        dev.camPal = prof.pal;
        // Resizes and clears in one step, so signal losses from an earlier scenario or from
        // DalSimVideoLoss do not carry over. Camera numbers outside 0 to 31 in the profile's lists
        // are skipped below.
        dev.noVideo.assign(32, 0);
        dev.vinVridx.assign(32, 0);
        for (int c : prof.noSignal)
            if (c >= 0 && c < 32)
                dev.noVideo[c] = 1;
        for (int c : prof.hdCams)
            if (c >= 0 && c < 32)
                dev.vinVridx[c] = 2;
        std::snprintf(dev.mac, sizeof dev.mac, "%s", prof.mac.c_str());
        // Clearing first matters for the MAC: parseMac leaves its output untouched when the text
        // does not parse, so a malformed address ends up as six zero bytes and not as the previous
        // profile's address.
        memset(&dev.eth, 0, sizeof dev.eth);
        const unsigned char ip[4] = {192, 168, 0, 100}, mask[4] = {255, 255, 255, 0},
                            gw[4] = {192, 168, 0, 1}, dns[4] = {8, 8, 8, 8};
        memcpy(dev.eth.ip, ip, 4); memcpy(dev.eth.mask, mask, 4);
        memcpy(dev.eth.gw, gw, 4); memcpy(dev.eth.dns, dns, 4);
        parseMac(dev.mac, dev.eth.mac);
    }

    // Writes out only when six colon-separated hex fields were read; the caller supplies the
    // fallback by what it stored there before. For example "0:1:2:a:b:c" gives the bytes 0, 1, 2,
    // 10, 11, 12. Of a field above ff the low byte is kept.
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
        // All cells of the three outputs start empty; then output 0 gets camera i in cell i, so
        // the main output shows cameras before the application sets a layout.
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
        std::lock_guard<std::mutex> g(jm);
        journal.push_back(DalSimCall{name, args});
        // A loop and not a single check, so the bound holds however the size came about. The entry
        // just added is the last to go.
        while (journal.size() > kJournalMax)
            journal.pop_front();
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
        // A joinable worker means the thread is running, which makes repeated starts harmless.
        // stopThread leaves worker non-joinable on both of its paths, so the next post or DalInit
        // can start a new thread.
        if (worker.joinable())
            return;
        stopWorker = false;
        nextTick = Clock::now() + std::chrono::seconds(1);
        worker = std::thread([this] { run(); });
        // The new thread blocks on qm at the top of run until the caller lets go of it, so
        // workerId is set before the first callback can run and compare itself with it.
        workerId = worker.get_id();
    }

    // Ends the event thread in one of two ways. From another thread it raises stopWorker, waits
    // for the current function to finish and discards what is still queued. From the event thread
    // itself it cannot join, so it detaches and lets the loop end after the running callback
    // returns.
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
        // Notify and join happen after qm is released, because the worker needs that mutex to wake
        // up, see stopWorker and leave its loop.
        qcv.notify_all();
        worker.join();
        std::lock_guard<std::mutex> g(qm);
        worker = std::thread();
        workerId = std::thread::id();
        // What was queued but not started is dropped without being run. With the queue empty and
        // busy cleared the simulation counts as idle, so threads in waitIdle are woken.
        queue.clear();
        busy = false;
        idleCv.notify_all();
    }

    // Queues fn for the event thread; false (fn dropped) after DalStop.
    bool post(std::function<void()> fn)
    {
        {
            std::lock_guard<std::mutex> g(qm);
            // Checked under the same lock that guards the push, so once setHalted(true) has
            // returned no further function can enter the queue or bring the thread back.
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
        // DalStop raises the flag before it stops the thread; the other way round, a post in
        // between would start a new thread. DalInit, DalStart and DalSimReset lower it.
        std::lock_guard<std::mutex> g(qm);
        halted = on;
    }

    // Runs fn on the event thread and waits for it (inline when already
    // there); false when it was dropped after DalStop.
    bool runSync(const std::function<void()> &fn)
    {
        // On the event thread a posted function could not begin until the current one returned, so
        // waiting for it would block forever. Running it in place avoids that, and lets a callback
        // call DalSimTick or DalSimNetPacket.
        if (std::this_thread::get_id() == workerId) {
            fn();
            return true;
        }
        // The promise is held by a shared pointer because std::function needs a copyable target
        // and a promise can only be moved.
        auto done = std::make_shared<std::promise<void>>();
        auto fut = done->get_future();
        if (!post([fn, done] { fn(); done->set_value(); }))
            return false;
        fut.wait();
        return true;
    }

    bool waitIdle(int timeoutMs)
    {
        // A function running on the event thread keeps busy true, so the condition could not come
        // true from there; it returns false at once instead of waiting out the timeout.
        if (std::this_thread::get_id() == workerId)
            return false;
        std::unique_lock<std::mutex> l(qm);
        // Gives false on timeout. Events that a callback posts while draining count too, since the
        // queue must be empty at the moment of the check.
        return idleCv.wait_for(l, std::chrono::milliseconds(timeoutMs),
                               [this] { return queue.empty() && !busy; });
    }

    // Body of the event thread. It holds qm except while a function or a tick runs, and it takes
    // queued functions before ticks, so a long queue delays the clock. stopWorker is checked
    // before each round, so a stop takes effect after the function in progress.
    void run()
    {
        std::unique_lock<std::mutex> l(qm);
        while (!stopWorker) {
            if (!queue.empty()) {
                auto fn = std::move(queue.front());
                queue.pop_front();
                // Set before qm is released; otherwise waitIdle could see an empty queue in the
                // gap and report idle with the function still to run.
                busy = true;
                l.unlock();
                // Runs with no lock held, so the callback inside may call the library's entry
                // points, which take m, and may post further events, which takes qm.
                fn();
                l.lock();
                busy = false;
                if (queue.empty())
                    idleCv.notify_all();
                continue;
            }
            bool autoTick;
            {
                // The one place where m is taken with qm already held. It fixes the lock order for
                // the rest of the code.
                std::lock_guard<std::mutex> g(m);
                autoTick = dev.started && !manualTick.load();
            }
            if (autoTick) {
                if (Clock::now() >= nextTick) {
                    // Advancing from the planned time keeps a steady one-second grid: a tick due
                    // at 10.0 but run at 10.3 is followed by one at 11.0. If the thread was held
                    // up until 13.5, the planned 11.0 has passed and the next tick moves to 14.5,
                    // so missed ticks do not come in a burst.
                    nextTick += std::chrono::seconds(1);
                    if (nextTick < Clock::now())
                        nextTick = Clock::now() + std::chrono::seconds(1);
                    l.unlock();
                    tick(false);
                    l.lock();
                    continue;
                }
                qcv.wait_until(l, nextTick);
            } else {
                // While stopped or in manual mode no tick is due, so the loop just looks again
                // every 200 ms. A post, DalStart or a change of mode notifies qcv and is noticed
                // sooner.
                qcv.wait_for(l, std::chrono::milliseconds(200));
            }
        }
    }

    // One clock tick (on the event thread).
    void tick(bool manual)
    {
        // The callback, its context and the time are copied while m is held and used after it is
        // released, because the callback is free to call entry points that take m again.
        DalIoCb io;
        void *ctx;
        int64_t t;
        bool askCfg;
        {
            std::lock_guard<std::mutex> g(m);
            if (!dev.started)
                return;
            // A manual tick counts on from the stored time, which makes test runs repeatable; an
            // automatic tick follows the host clock and so replaces a time set with DalSysSetTime.
            dev.simTime = manual ? dev.simTime + 1 : (int64_t)std::time(nullptr);
            t = dev.simTime;
            DalSimWdt &w = dev.wdt;
            if (w.enabled && w.timeout > 0) {
                // Counts down once per tick. With a timeout of 3 and no DalIoClearWdt in between,
                // remaining goes 2, 1, 0 and the third tick records the expiry. The counter is
                // then reloaded, so further expiries follow every three ticks and the simulation
                // itself keeps running.
                if (--w.remaining <= 0) {
                    ++w.expiries;
                    w.remaining = w.timeout;
                    qWarning("dalsim: hardware watchdog expired (timeout %d s); a board would restart now",
                             w.timeout);
                    log("WDT_EXPIRED", fmt("timeout:%d expiries:%d", w.timeout, w.expiries));
                }
            }
            io = cb.io;
            ctx = cb.ioCtx;
            // While recording, the configuration is asked for again whenever the time in epoch
            // seconds is a multiple of 600, which is every ten minutes. The time event goes out
            // first.
            askCfg = dev.recording && (t % 600 == 0);
        }
        if (io)
            io(ctx, CBT_IO_TIME, 0, (int)t);
        if (askCfg)
            askRecCfg();
    }

    // The library asks the application for the recording configuration.
    void askRecCfg()
    {
        // Reached from tick and from the functions that DalEncrStart and DalEncrRefresh post, so
        // it runs on the event thread. Both callbacks are copied under one lock and called without
        // it.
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
        // Cleared before each request, so a channel that the application leaves alone reads as not
        // recording instead of keeping its earlier answer.
        memset(&answer, 0, sizeof answer);
        time_t tt = (time_t)t;
        struct tm now;
        localtime_r(&tt, &now);
        // The application fills the answer during this call, given the simulated time as local
        // calendar time and room for 32 channels.
        cfg(ctx, &now, &answer, 32);
        {
            std::lock_guard<std::mutex> g(m);
            dev.recCfg = answer;
        }
        // Reports the answer back per camera, 1 for continuous recording on and 0 for off. The
        // profile's camera count bounds the loop, capped at the 32 channels of the answer.
        if (notify)
            for (int ch = 0; ch < nvin && ch < 32; ++ch)
                notify(nctx, CBT_ENC_REC_STATE, ch, answer.ch[ch].conti_on ? 1 : 0, nullptr);
    }

    // ---- event helpers (queued) ----
    void postIo(int type, int ch, int data)
    {
        // The callback is looked up when the event is delivered and not when it is posted, so one
        // registered in the meantime receives it. Without a callback the event disappears
        // silently. The other helpers below work alike.
        post([this, type, ch, data] {
            DalIoCb f; void *c;
            { std::lock_guard<std::mutex> g(m); f = cb.io; c = cb.ioCtx; }
            if (f) f(c, type, ch, data);
        });
    }
    void postEnc(int type, int ch, int data, const std::string &msg, bool hasMsg)
    {
        // The text travels as a copy inside the queued function, since the caller's string may be
        // gone by delivery. hasMsg keeps a null message apart from an empty one; the pointer
        // handed over is valid for the duration of the callback.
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
            // An empty vector means that the event carries no motion grid and mdstate stays null.
            // Any other vector must hold at least 128 bytes, because that many are copied. The
            // static buffer outlives the callback and is overwritten by the next such event.
            if (!md.empty()) {
                memcpy(mdstate, md.data(), sizeof mdstate);
                ev.mdstate = mdstate;
            }
            if (f) f(c, type, &ev, nullptr);
        });
    }
    void postBackup(int type, int info, const std::string &status, const BackupRange *range = nullptr)
    {
        // Taken by value now because the event is delivered later: DalBackupEstiRange passes the
        // address of a local variable that no longer exists by then.
        BackupRange r{};
        if (range) r = *range;
        bool hasRange = range != nullptr;
        post([this, type, info, status, r, hasRange] {
            DalBackupCb f; void *c;
            { std::lock_guard<std::mutex> g(m); f = cb.backup; c = cb.backupCtx; }
            // The callback's integer argument carries either the plain number or, for events
            // posted with a range, the address of this block. Being static it stays in place after
            // the callback, until the next backup event overwrites it.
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
            // The callback receives a four-element array in which the first value alone is set.
            // The state text is handed over in a writable, terminated copy that lives as long as
            // the call.
            int info[4] = {info0, 0, 0, 0};
            std::vector<char> st(state.begin(), state.end());
            st.push_back('\0');
            if (f) f(c, type, info, hasState ? st.data() : nullptr);
        });
    }
};

Sim &sim()
{
    // Created on first use and deliberately not deleted, so entry points called while other static
    // objects are being destroyed still find it. Since ~Sim therefore does not run for it, the
    // Stopper object joins the event thread at exit.
    static Sim *s = new Sim();          // lives until exit
    static struct Stopper {
        ~Stopper() { s->stopThread(); }
    } stopper;
    return *s;
}

// Records the call under the name of the enclosing function, so renaming an entry point changes
// what journal lookups must ask for. Inside a lambda __func__ would give the lambda's own operator
// name, so use it directly in the entry point.
#define J(...) sim().log(__func__, fmt(__VA_ARGS__))
// Holds m until the end of the enclosing block. The mutex is not recursive, so nothing in that
// block may lock it again, and functions that go on to post an event close the block first to keep
// the lock order.
#define LOCK std::lock_guard<std::mutex> lockGuard_(sim().m)

// Image command fields: "ch:%d src_buf:%llx src_w:%d src_h:%d src_pitch:%d".
bool readImage(const char *text, std::string *note)
{
    // Checks an image command and reads the pixels it points to, reporting through note either the
    // reason for refusal or the size and the number of non-zero pixels. The address arrives as hex
    // text, so the checks have to come before the first read.
    const char *p = std::strstr(text, "src_buf:");
    if (!p) { *note = "no src_buf"; return false; }
    p += 8;
    // The optional 0x is skipped so that the digit count below covers the address alone.
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    size_t digits = std::strspn(p, "0123456789abcdefABCDEF");
    unsigned long long addr = std::strtoull(p, nullptr, 16);
    int w = 0, h = 0, pitch = 0;
    const char *q;
    if ((q = std::strstr(text, "src_w:"))) w = std::atoi(q + 6);
    if ((q = std::strstr(text, "src_h:"))) h = std::atoi(q + 6);
    if ((q = std::strstr(text, "src_pitch:"))) pitch = std::atoi(q + 10);
    // On a 64-bit host an address written with 8 digits or fewer, such as 7f001000, is taken as a
    // pointer cut to 32 bits and refused before it is dereferenced. Writing the address at full
    // width, with leading zeros, passes this test.
    if (sizeof(void *) > 4 && digits <= 8) {
        qWarning("dalsim: image address \"%.*s\" has 8 digits or fewer: a truncated pointer? "
                 "(write it at full width, e.g. %%016llx)", (int)digits, p);
        *note = "truncated src_buf";
        return false;
    }
    // Pitch is in bytes and a pixel takes two, so an image 100 pixels wide needs a pitch of at
    // least 200. The upper limits of 4096 by 2160 bound the reading loop.
    if (!addr || w <= 0 || h <= 0 || w > 4096 || h > 2160 || pitch < 2 * w) {
        *note = fmt("bad image w:%d h:%d pitch:%d", w, h, pitch);
        return false;
    }
    // The board's library reads the pixels during the call; so do we.
    const unsigned char *px = reinterpret_cast<const unsigned char *>((uintptr_t)addr);
    int opaque = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char *s = px + (size_t)y * pitch + 2 * x;
            // A pixel counts when either of its bytes is non-zero. A count of 0 in the journal
            // thus tells a test that the application passed a blank image.
            if (s[0] | s[1])
                ++opaque;
        }
    *note = fmt("%dx%d pitch:%d px:%d", w, h, pitch, opaque);
    return true;
}

// Stores the text terminated and cut to fit, and returns the number of characters stored, or -1
// without a usable buffer. With size 4, "ntsc" becomes "nts" and the result is 3; the callers test
// for a negative result, so a shortened answer still counts as success.
int answer(char *buf, int size, const std::string &text)
{
    if (!buf || size <= 0)
        return -1;
    std::snprintf(buf, (size_t)size, "%s", text.c_str());
    return (int)std::min<size_t>(text.size(), (size_t)size - 1);
}

} // namespace

// ========================================================================
// Life cycle
// ========================================================================
extern "C" {

int DalSetOem(const char *name)
{
    J("%s", textArg(name).c_str());
    LOCK;
    sim().dev.oem = name ? name : "";
    return 0;
}

int DalInit(void)
{
    J("%s", "");
    {
        LOCK;
        // Initialising starts the event thread, so posted events are delivered from here on, but
        // clock ticks wait for dev.started, which DalStart sets.
        sim().dev.inited = true;
    }
    sim().setHalted(false);
    sim().ensureThread();
    return 0;
}

int DalStart(void)
{
    J("%s", "");
    {
        LOCK;
        sim().dev.inited = true;
        sim().dev.started = true;
        sim().dev.simTime = (int64_t)std::time(nullptr);
    }
    sim().setHalted(false);
    sim().ensureThread();
    {
        // The thread may have been idling since DalInit with a tick time long past. Setting it
        // anew gives a full second before the first tick, and the notify ends the idle wait so
        // that the loop adopts the new time.
        std::lock_guard<std::mutex> g(sim().qm);
        sim().nextTick = Clock::now() + std::chrono::seconds(1);
    }
    sim().qcv.notify_all();
    return 0;
}

int DalStop(void)
{
    J("%s", "");
    {
        LOCK;
        // Cleared first so that a tick about to begin finds the library stopped. inited stays set,
        // so DalCheckDead keeps answering 0 after a stop.
        sim().dev.started = false;
        sim().dev.recording = false;
    }
    sim().setHalted(true);
    sim().stopThread();
    return 0;
}

int DalCheckDead(void)
{
    J("%s", "");
    LOCK;
    return sim().dev.inited ? 0 : -1;
}

// The command word decides the direction of text: for words beginning with get- it is an output
// buffer of the given size, for the others it is the argument. Success is 0 and refusal -1;
// besides unknown words that covers a malformed MAC address, a bad image and a missing buffer.
int DalCmd(const char *cmd, char *text, int size)
{
    std::string word = cmd ? cmd : "";
    bool query = word.rfind("get-", 0) == 0;
    // For a query the buffer has not been filled yet and may hold anything, so its content is kept
    // out of the journal.
    if (query) {
        J("%s size:%d", word.c_str(), size);
    } else {
        J("%s %s size:%d", word.c_str(), textArg(text).c_str(), size);
    }
    Sim &s = sim();
    if (word == "get-video-type") {
        std::string v;
        {
            LOCK;
            bool any = false;
            // One camera with a signal is enough to report the standard; "none" is the answer when
            // every camera of the profile has lost its signal.
            for (int ch = 0; ch < s.prof.cameras; ++ch)
                if (!s.dev.noVideo[ch]) { any = true; break; }
            v = !any ? "none" : (s.dev.camPal ? "pal" : "ntsc");
        }
        return answer(text, size, v) < 0 ? -1 : 0;
    }
    if (word == "get-ethaddr") {
        std::string v;
        { LOCK; v = s.dev.mac; }
        return answer(text, size, v) < 0 ? -1 : 0;
    }
    if (word == "get-version") {
        return answer(text, size, "dalsim 1.0") < 0 ? -1 : 0;
    }
    // An unknown query ends here with -1, before text would be read as an argument. The warning at
    // the end is thus reserved for unknown words that are not queries.
    if (query)
        return -1;
    const char *arg = text ? text : "";
    if (word == "set-ethaddr") {
        unsigned char mac[6];
        unsigned v[6];
        // All six fields must parse before anything is changed. The stored text is rebuilt from
        // the bytes, so "0:1:2:a:b:c" reads back as "00:01:02:0a:0b:0c".
        if (std::sscanf(arg, "%x:%x:%x:%x:%x:%x", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 6)
            return -1;
        for (int i = 0; i < 6; ++i) mac[i] = (unsigned char)v[i];
        LOCK;
        std::snprintf(s.dev.mac, sizeof s.dev.mac, "%02x:%02x:%02x:%02x:%02x:%02x",
                      mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
        memcpy(s.dev.eth.mac, mac, 6);
        return 0;
    }
    if (word == "video-type") {
        LOCK;
        s.dev.videoTypeCmd = arg;
        // Switches the library's rate and leaves the cameras' own standard as it was. A text with
        // neither word is stored but keeps the current rate.
        if (std::strstr(arg, "pal")) { s.dev.refFps = 25; }
        else if (std::strstr(arg, "ntsc")) { s.dev.refFps = 30; }
        return 0;
    }
    if (word == "vga-type") {
        LOCK;
        s.dev.vgaType = std::atoi(arg);
        return 0;
    }
    if (word == "freeze" || word == "resume") {
        LOCK;
        s.dev.freeze = word == "freeze";
        return 0;
    }
    if (word == "spot_osd" || word == "spothd_osd" || word == "time_font") {
        std::string note;
        bool ok = text && readImage(text, &note);
        // The result of the pixel check gets a journal entry of its own under "DalCmd.image",
        // besides the one for the call, so tests can look up either.
        s.log("DalCmd.image", word + " " + note);
        return ok ? 0 : -1;
    }
    // These words are accepted and journalled but change no simulated state.
    if (word == "vlossbgcolor" || word == "fpgaconf" || word == "timestamp" ||
        word == "PANIC_RECORD_LED" || word == "HDD_ERROR_LED")
        return 0;
    qWarning("dalsim: DalCmd: unknown command word \"%s\"", word.c_str());
    return -1;
}

int DalSetAvcCaps(int fps)
{
    J("%d", fps);
    // Takes 50 or 60 and stores half of it, so 50 gives a refFps of 25. Any other value is refused
    // and leaves the setting alone.
    if (fps != 50 && fps != 60)
        return -1;
    LOCK;
    sim().dev.refFps = fps == 50 ? 25 : 30;
    return 0;
}

int DalSetAppInfo(const char *dvrName, int version)
{
    J("%s %08x", textArg(dvrName).c_str(), (unsigned)version);
    return 0;
}

int DalSetCamName(int ch, const char *name)
{
    J("ch:%d %s", ch, textArg(name).c_str());
    return ch >= 0 && ch < 32 ? 0 : -1;
}

int DalCheckValidFwr(const char *path, int *valid)
{
    J("%s", textArg(path).c_str());
    struct stat st;
    // Existence, being a regular file and a non-zero size decide the answer; the content is not
    // read. The result goes out twice, as a flag through valid when given and as the return value.
    int ok = path && ::stat(path, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
    if (valid)
        *valid = ok;
    return ok ? 0 : -1;
}

int DalGetMasterPwd(char *buf, int size)
{
    J("size:%d", size);
    std::string pw;
    { LOCK; pw = sim().dev.masterPwd; }
    return answer(buf, size, pw) < 0 ? -1 : 0;
}

int DalSetUserInfo(int slot, const char *id, const char *pw, int rights,
                   unsigned int camlocal, unsigned int camnet,
                   unsigned int evtsensor, unsigned int evtmotion, unsigned int evttxtin)
{
    // The password is left out of the journal entry on purpose of the void cast below; the other
    // arguments are recorded.
    J("slot:%d id:%s rights:%d local:%08x net:%08x sen:%08x md:%08x ti:%08x", slot,
      textArg(id).c_str(), rights, camlocal, camnet, evtsensor, evtmotion, evttxtin);
    (void)pw;
    return slot >= 0 && slot < 16 ? 0 : -1;
}

int DalLogin(const char *name)
{
    J("%s", textArg(name).c_str());
    return 0;
}

// ========================================================================
// Capabilities
// ========================================================================
int DalGetCaps(PropDalCaps *dal, PropAvcCaps *avc)
{
    J("dal:%d avc:%d", dal != nullptr, avc != nullptr);
    LOCK;
    Sim &s = sim();
    if (dal)
        s.prof.fillDal(dal);
    // Either pointer may be null, which allows asking for one structure alone. The second argument
    // is true when the library runs at 25 frames per second.
    if (avc)
        s.prof.fillAvc(avc, s.dev.refFps != 30);
    return 0;
}

int DalVoutGetCaps(VoutCaps *vout)
{
    J("%d", vout != nullptr);
    if (!vout)
        return -1;
    LOCK;
    sim().prof.fillVout(vout);
    return 0;
}

int DalVinGetInfo(int ch, VinInfo *info)
{
    J("ch:%d", ch);
    LOCK;
    Sim &s = sim();
    if (!info || ch < 0 || ch >= s.prof.cameras)
        return -1;
    memset(info, 0, sizeof *info);
    info->novideo = s.dev.noVideo[ch];
    // A camera without a signal is a successful query: the result is 0, novideo is set and the
    // remaining fields stay zero from the memset.
    if (info->novideo)
        return 0;
    if (s.dev.vinVridx[ch] == 2) {
        info->vridx = 2; info->width = 1920; info->height = 1080;
        info->progressive = 1; info->fps = s.dev.camPal ? 25.0 : 30.0;
    } else {
        // Cameras outside the profile's HD list report 960 by 576 for PAL or 960 by 480 for NTSC,
        // not progressive, at 25 or 30 frames per second.
        info->vridx = 0; info->width = 960; info->height = s.dev.camPal ? 576 : 480;
        info->progressive = 0; info->fps = s.dev.camPal ? 25.0 : 30.0;
    }
    return 0;
}

int DalSysGetCaps(TzCaps *tz)
{
    J("%d", tz != nullptr);
    if (!tz)
        return -1;
    LOCK;
    sim().prof.fillTz(tz);
    return 0;
}

int DalPtzGetCaps(PtzCaps *ptz)
{
    J("%d", ptz != nullptr);
    if (!ptz)
        return -1;
    LOCK;
    sim().prof.fillPtz(ptz);
    return 0;
}

// ========================================================================
// Video inputs
// ========================================================================
int DalVinSetCb(DalVinCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    sim().cb.vin = cb; sim().cb.vinCtx = ctx;
    return 0;
}

int DalVinSetCaps(int ch, int vridx, int progressive, double fps)
{
    J("ch:%d vridx:%d prog:%d fps:%.2f", ch, vridx, progressive, fps);
    return ch >= 0 && ch < 32 ? 0 : -1;
}

int DalVinSetCSC(int ch, int item, int value)
{
    J("ch:%d item:%d value:%d", ch, item, value);
    return ch >= 0 && ch < 32 && item >= 0 && item <= 3 ? 0 : -1;
}

int DalVinSetCamOff(int ch, int off)
{
    J("ch:%d off:%d", ch, off);
    return ch >= 0 && ch < 32 ? 0 : -1;
}

int DalVinSetMd(int ch, int sens, const unsigned char *mask128)
{
    int bits = 0;
    if (mask128)
        for (int i = 0; i < 128; ++i)
            bits += __builtin_popcount(mask128[i]);
    J("ch:%d sens:%d mask:%s%d", ch, sens, mask128 ? "" : "null/", bits);
    return ch >= 0 && ch < 32 ? 0 : -1;
}

int DalVinSetMdTrace(int ch, int on)
{
    J("ch:%d on:%d", ch, on);
    return 0;
}

int DalVinSetPrivacy(int ch, int idx, double x, double y, double w, double h)
{
    J("ch:%d idx:%d %.3f %.3f %.3f %.3f", ch, idx, x, y, w, h);
    return ch >= 0 && ch < 32 ? 0 : -1;
}

// ========================================================================
// Video outputs
// ========================================================================
int DalVoutSetCaps(int out, int res)
{
    J("out:%d res:%d", out, res);
    if (out < 0 || out > 2)
        return -1;
    LOCK;
    if (out == 0) {
        // For output 0 the value is an index into the profile's list of resolutions and is stored.
        // For outputs 1 and 2 it is accepted and journalled without being kept.
        if (res < 0 || res >= (int)sim().prof.outRes.size())
            return -1;
        sim().dev.mainRes = res;
    }
    return 0;
}

int DalVoutSetLayout(int out, int layout, const int cams[32])
{
    std::string list;
    if (cams)
        for (int i = 0; i < 8; ++i)
            list += fmt("%s%d", i ? "," : "", cams[i]);
    J("out:%d lay:%d cams:%s", out, layout, list.c_str());
    // A layout number without a definition is refused before anything is stored, so the layout
    // kept per output is one that was known when it was set. The journal shows the first 8 cells,
    // while all 32 are copied.
    if (out < 0 || out > 2 || !cams || !Profile::layoutDef(layout))
        return -1;
    LOCK;
    sim().dev.layout[out] = layout;
    memcpy(sim().dev.cams[out], cams, sizeof sim().dev.cams[out]);
    return 0;
}

int DalVoutGetLayoutInfo(int out, int flags, int *count, VidWnd wnd[32])
{
    J("out:%d flags:%d", out, flags);
    if (out < 0 || out > 2 || !count)
        return -1;
    LOCK;
    Sim &s = sim();
    int w = 1280, h = 720;
    // mainRes survives the loading of another scenario, whose list of resolutions may be shorter.
    // The bounds check then leaves the default of 1280 by 720 in place.
    if (out == 0 && s.dev.mainRes < (int)s.prof.outRes.size()) {
        w = s.prof.outRes[s.dev.mainRes].w;
        h = s.prof.outRes[s.dev.mainRes].h;
    } else if (out == 1) {
        w = 720; h = s.dev.refFps == 30 ? 480 : 576;
    } else if (out == 2 && !s.prof.hdspot.empty()) {
        w = s.prof.hdspot[0].w; h = s.prof.hdspot[0].h;
    }
    VidWnd cells[32];
    int n = Profile::layoutCells(s.dev.layout[out], w, h, cells);
    for (int i = 0; i < n; ++i) {
        int cam = s.dev.cams[out][i];
        // A cell whose camera number lies outside the current profile is reported as empty, with
        // ch -1 and show 0, even though the stored assignment keeps the number.
        cells[i].ch = cam >= 0 && cam < s.prof.cameras ? cam : -1;
        cells[i].show = cells[i].ch >= 0;
    }
    *count = n;
    // With a null wnd the caller gets just the number of cells. Otherwise the first n entries are
    // written and the rest of the array is left untouched.
    if (wnd)
        memcpy(wnd, cells, sizeof(VidWnd) * (size_t)n);
    return n;
}

int DalVoutNumCell(int layout)
{
    J("lay:%d", layout);
    const LayoutDef *d = Profile::layoutDef(layout);
    return d ? d->cells : 0;
}

int DalVoutNumBigCell(int layout)
{
    J("lay:%d", layout);
    const LayoutDef *d = Profile::layoutDef(layout);
    return d ? d->nbig : 0;
}

int DalVoutSetLive(int live)
{
    J("%d", live);
    LOCK;
    sim().dev.liveOn = live;
    return 0;
}

int DalVoutSetPip(int out, int ch, int x, int y, int w, int h)
{
    J("out:%d ch:%d %d,%d %dx%d", out, ch, x, y, w, h);
    return 0;
}

int DalVoutSetViw(int out, int x, int y, int w, int h)
{
    J("out:%d %d,%d %dx%d", out, x, y, w, h);
    return 0;
}

int DalVoutZoom(double ratio, double x, double y)
{
    J("ratio:%.2f x:%.2f y:%.2f", ratio, x, y);
    LOCK;
    // The small margin lets a ratio that equals the maximum, but was computed with rounding error,
    // still pass.
    return ratio <= sim().prof.maxZoom + 1e-9 ? 0 : -1;
}

int DalVoutSetAlpha(int x, int y, int w, int h, int level)
{
    J("%d,%d %dx%d level:%d", x, y, w, h, level);
    return level >= 0 && level <= 7 ? 0 : -1;
}

int DalVoutSetCSC(int out, int item, int value)
{
    J("out:%d item:%d value:%d", out, item, value);
    return item >= 0 && item <= 3 ? 0 : -1;
}

int DalVoutSetCovert(int ch, int on)
{
    J("ch:%d on:%d", ch, on);
    return 0;
}

// ========================================================================
// Audio
// ========================================================================
int DalAinLink(const int links[32])
{
    std::string list;
    if (links)
        for (int i = 0; i < 16; ++i)
            list += fmt("%s%d", i ? "," : "", links[i]);
    J("%s", list.c_str());
    return links ? 0 : -1;
}

int DalAoutSet(int ch)
{
    J("ch:%d", ch);
    LOCK;
    // -1 is accepted in addition to the channels 0 to audios - 1.
    return ch >= -1 && ch < sim().prof.audios ? 0 : -1;
}

// ========================================================================
// Recording encoder and disks
// ========================================================================
int DalEncrSetCb(DalEncrCfgCb cfg, DalEncrNotifyCb notify, void *ctx)
{
    J("cfg:%d notify:%d", cfg != nullptr, notify != nullptr);
    LOCK;
    // A null argument leaves the earlier registration in place, and each callback keeps its own
    // context, so the two can be registered in separate calls. Passing two nulls changes nothing
    // and returns -1.
    if (cfg) { sim().cb.encCfg = cfg; sim().cb.encCfgCtx = ctx; }
    if (notify) { sim().cb.encNotify = notify; sim().cb.encNotifyCtx = ctx; }
    return cfg || notify ? 0 : -1;
}

int DalEncrStart(void)
{
    J("%s", "");
    {
        LOCK;
        sim().dev.recording = true;
    }
    // Posted after m is released. The application's configuration callback therefore runs on the
    // event thread, usually after this function has returned, and not inside the caller's own
    // call.
    sim().post([] { sim().askRecCfg(); });
    return 0;
}

int DalEncrStop(void)
{
    J("%s", "");
    LOCK;
    sim().dev.recording = false;
    return 0;
}

int DalEncrRefresh(void)
{
    J("%s", "");
    bool rec;
    { LOCK; rec = sim().dev.recording; }
    // Without a running recording there is nothing to refresh, so the application is not asked and
    // the call still succeeds.
    if (rec)
        sim().post([] { sim().askRecCfg(); });
    return 0;
}

int DalEncrBitrate(int ch, int ridx, int fidx, int quality)
{
    J("ch:%d ridx:%d fidx:%d q:%d", ch, ridx, fidx, quality);
    LOCK;
    // The last argument separates the two encoders: false for recording here, true for the network
    // stream in DalEncnBitrate.
    return sim().prof.bitrate(ridx, fidx, quality, sim().dev.refFps != 30, false);
}

int DalEncrSetSwap(int on)
{
    J("%d", on);
    return 0;
}

int DalEncrSetAd(int seconds)
{
    J("%d", seconds);
    return 0;
}

int DalEncrMountSd(void)
{
    J("%s", "");
    sim().postEnc(CBT_ENC_SD_MOUNT, 0, 1, std::string(), false);
    return 0;
}

int DalEncrFormatSd(int disk, int mirror)
{
    J("disk:%d mirror:%d", disk, mirror);
    int n;
    { LOCK; n = sim().prof.disks; }
    // The values -1 and -2 pass and appear as "All" in the messages; a disk number must be below
    // the profile's disk count.
    if (disk >= n || disk < -2)
        return -1;
    // Sends progress 0, 50 and 100 and then the remount event, in that order, since the queue is
    // first in, first out. For disk 1 the middle message reads "Format HDD2... 50%".
    for (int p = 0; p <= 100; p += 50)
        sim().postEnc(CBT_ENC_FORMAT_PROG, disk, p,
                      fmt("Format %s... %d%%", disk < 0 ? "All" : fmt("HDD%d", disk + 1).c_str(), p), true);
    sim().postEnc(CBT_ENC_SD_REMOUNT, 0, 1, std::string(), false);
    return 0;
}

int DalEncrFsckSd(void)
{
    J("%s", "");
    int n;
    { LOCK; n = sim().prof.disks; }
    for (int d = 0; d < n; ++d)
        sim().postEnc(CBT_ENC_HDDCHECK_PROG, d, 100, fmt("HDD%d Check... OK", d + 1), true);
    sim().postEnc(CBT_ENC_SD_RECHECK, 0, 1, std::string(), false);
    return 0;
}

int DalEncrGetSdInfo(DiskInfo *info)
{
    J("%d", info != nullptr);
    if (!info)
        return -1;
    LOCK;
    sim().prof.fillDisks(info);
    return 0;
}

int DalEncrGetRecInfo(EncrRecInfo *info)
{
    J("%d", info != nullptr);
    if (!info)
        return -1;
    LOCK;
    memset(info, 0, sizeof *info);
    time_t t = (time_t)sim().dev.simTime;
    struct tm tm;
    localtime_r(&t, &tm);
    info->first = 0;
    info->second_word = 0;
    info->year = tm.tm_year + 1900; info->month = tm.tm_mon + 1; info->day = tm.tm_mday;
    info->hour = tm.tm_hour; info->minute = tm.tm_min; info->second = tm.tm_sec;
    return 0;
}

int DalEncrGetSmart(SmartInfo smart[16], int flags)
{
    J("flags:%d", flags);
    if (!smart)
        return -1;
    LOCK;
    // Clears 16 entries regardless of the number of disks, so the caller's array must have that
    // many. Present disks then get values that differ by index: disk 0 reports 36 degrees and 1200
    // hours, disk 2 reports 38 and 1400.
    memset(smart, 0, sizeof(SmartInfo) * 16);
    for (int d = 0; d < sim().prof.disks && d < 16; ++d) {
        smart[d].total_test = 12;
        smart[d].temp = 36 + d;
        smart[d].power_on_hours = 1200 + 100 * d;
    }
    return 0;
}

int DalEncrSetSmart(int on, int alarm, int interval, int limit)
{
    J("on:%d alarm:%d interval:%d limit:%d", on, alarm, interval, limit);
    return 0;
}

// ========================================================================
// Network encoder
// ========================================================================
int DalEncnSetCfg(const EncnCfg *cfg)
{
    int on = 0;
    // The journal gets the sum of the high and low stream switches over the channels instead of
    // the whole configuration.
    if (cfg)
        for (const EncnCfgItem &c : cfg->ch)
            on += c.hi_on + c.lo_on;
    J("streams:%d", on);
    return cfg ? 0 : -1;
}

int DalEncnBitrate(int ch, int res, int fidx, int quality)
{
    J("ch:%d res:%d fidx:%d q:%d", ch, res, fidx, quality);
    LOCK;
    return sim().prof.bitrate(res, fidx, quality, sim().dev.refFps != 30, true);
}

// ========================================================================
// Decoder
// ========================================================================
int DalDecSetCb(DalDecCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    sim().cb.dec = cb; sim().cb.decCtx = ctx;
    return 0;
}

int DalDecStart(const char *db, int dayId, double sec, double rate, unsigned int camMask, int allDay)
{
    J("%s day:%d sec:%.1f rate:%.2f mask:%08x all:%d", textArg(db).c_str(), dayId, sec, rate,
      camMask, allDay);
    if (!db || !*db)
        return -1;
    int64_t t;
    {
        LOCK;
        sim().dev.decRate = rate;
        sim().dev.decDayId = dayId;
        t = sim().dev.simTime;
    }
    time_t tt = (time_t)t;
    struct tm tm;
    localtime_r(&tt, &tm);
    // Called after m is released, because it posts an event. The date sent is the current
    // simulated day and is not derived from dayId; seconds and rate are passed on as given.
    DalSimDecTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, sec, rate);
    return 0;
}

int DalDecStop(void)
{
    J("%s", "");
    LOCK;
    sim().dev.decRate = 0;
    sim().dev.decDayId = -1;
    return 0;
}

int DalDecRate(double rate)
{
    J("%.2f", rate);
    LOCK;
    sim().dev.decRate = rate;
    return 0;
}

int DalDecStep(int forward) { J("%d", forward); return 0; }
int DalDecPos(int dayId, double sec) { J("day:%d sec:%.1f", dayId, sec); return 0; }
int DalDecCurDateId(void)
{
    J("%s", "");
    LOCK;
    return sim().dev.decDayId;
}
int DalDecSetMode(int mode) { J("%d", mode); return mode >= 0 && mode <= 2 ? 0 : -1; }
int DalDecSetDeint(int on) { J("%d", on); return 0; }
int DalDecSetOverlap(int on) { J("%d", on); return 0; }
int DalDecSetTimeRei(int rei) { J("%d", rei); return 0; }
int DalDecSetEventList(const unsigned char list[9][32], int flags)
{
    J("list:%d flags:%d", list != nullptr, flags);
    return list ? 0 : -1;
}
int DalDecSetActiveCam(int visible) { J("%d", visible); return 0; }
int DalDecSetThumbnail(int count, int ch, int dur) { J("count:%d ch:%d dur:%d", count, ch, dur); return 0; }
int DalDecSetPanorama(int ch) { J("ch:%d", ch); return 0; }

// ========================================================================
// Record database: an empty database (later steps give it contents)
// ========================================================================
struct Db6File {
    std::string path;
    int flags;
    unsigned int mask;
};

Db6File *Db6fOpen(const char *path, const char *root, int a, int b, int flags, unsigned int camMask)
{
    J("%s %s %d %d flags:%d mask:%08x", textArg(path).c_str(), textArg(root).c_str(), a, b, flags,
      camMask);
    // Any non-empty path yields a handle, since the file is neither opened nor looked for. The
    // handle belongs to the caller until Db6fClose deletes it.
    if (!path || !*path)
        return nullptr;
    return new Db6File{path, flags, camMask};
}

int Db6fClose(Db6File *f) { J("%p", (void *)f); delete f; return 0; }
int Db6fFilterRei(Db6File *f, int rei) { J("rei:%d", rei); return f ? 0 : -1; }
int Db6fFilterType(Db6File *f, const unsigned char filter[9][32])
{
    J("%d", filter != nullptr);
    return f && filter ? 0 : -1;
}
int Db6fFilterTextin(Db6File *f, const char *text, int ch)
{
    J("%s ch:%d", textArg(text).c_str(), ch);
    return f ? 0 : -1;
}
int Db6fFilterDate(Db6File *f, const DbDate *from, const DbDate *to, int flags)
{
    J("%04d-%02d-%02d..%04d-%02d-%02d flags:%d", from ? from->year : 0, from ? from->month : 0,
      from ? from->day : 0, to ? to->year : 0, to ? to->month : 0, to ? to->day : 0, flags);
    return f ? 0 : -1;
}
int Db6fCalcFilter(Db6File *f, void *ctx, Db6fProgressCb cb)
{
    J("cb:%d", cb != nullptr);
    if (!f)
        return -1;
    // The progress callback comes once, on the event thread, with three zero counters that live
    // for that call. The queued function does not hold the file handle, so the handle may be
    // closed before the callback arrives; ctx has to stay valid until then.
    if (cb)
        sim().post([ctx, cb] {
            int counters[3] = {0, 0, 0};
            cb(ctx, counters);
        });
    return 0;
}
int Db6fNumMonth(Db6File *f) { J("%s", ""); return f ? 0 : -1; }
int Db6fMonthIdx(Db6File *f, int year, int month) { J("%d-%d", year, month); (void)f; return -1; }
int Db6fReadMonth(Db6File *f, int monthIdx, int n, MonthMap *map)
{
    J("idx:%d n:%d", monthIdx, n);
    if (map) memset(map, 0, sizeof *map);
    (void)f;
    return 0;
}
int Db6fDateIdxInSameDate(Db6File *f, const DbDate *date, int occurrence)
{
    J("%04d-%02d-%02d occ:%d", date ? date->year : 0, date ? date->month : 0, date ? date->day : 0,
      occurrence);
    (void)f;
    return -1;
}
int Db6fReadDate(Db6File *f, int dateIdx, int n, DbDate *date)
{
    J("idx:%d n:%d", dateIdx, n);
    (void)f; (void)date;
    return 0;
}
int Db6fReadReiDay(Db6File *f, int dateIdx, uint64_t planeA[32], uint64_t planeB[32])
{
    J("idx:%d", dateIdx);
    // The planes are cleared even when the call goes on to fail, so the caller does not draw
    // leftover data. Each plane must have room for 32 words of 64 bits.
    if (planeA) memset(planeA, 0, 32 * sizeof(uint64_t));
    if (planeB) memset(planeB, 0, 32 * sizeof(uint64_t));
    return f && dateIdx >= 0 ? 0 : -1;
}
int Db6fReadReiHour(Db6File *f, int dateIdx, int hour, uint64_t rowA[32], uint64_t rowB[32])
{
    J("idx:%d hour:%d", dateIdx, hour);
    (void)f;
    if (rowA) memset(rowA, 0, 32 * sizeof(uint64_t));
    if (rowB) memset(rowB, 0, 32 * sizeof(uint64_t));
    return 0;
}
int Db6fReadReiMin(Db6File *f, int dateIdx, int hour, int minute, uint64_t rowA[32], uint64_t rowB[32])
{
    J("idx:%d %02d:%02d", dateIdx, hour, minute);
    (void)f;
    if (rowA) memset(rowA, 0, 32 * sizeof(uint64_t));
    if (rowB) memset(rowB, 0, 32 * sizeof(uint64_t));
    return 0;
}
int Db6fGetAvc(Db6File *f, int dateIdx, DbAvcInfo *avc)
{
    J("idx:%d", dateIdx);
    if (!f || !avc)
        return -1;
    LOCK;
    sim().prof.fillDbAvc(avc, sim().dev.refFps != 30);
    return 0;
}
int Db6fReadItem(Db6File *f, int dateIdx, int first, int count, unsigned char area[164], DayEventItem *items)
{
    J("idx:%d first:%d count:%d", dateIdx, first, count);
    (void)f; (void)items;
    if (area) memset(area, 0, 164);
    return 0;
}
int Db6CheckSd(SdCheckInfo *info)
{
    J("%d", info != nullptr);
    if (!info)
        return -1;
    LOCK;
    memset(info, 0, sizeof *info);
    // Marks the profile's disks as present, up to the 16 slots of the structure. A profile without
    // disks makes the check fail with -1.
    for (int d = 0; d < sim().prof.disks && d < 16; ++d)
        info->disk[d] = 1;
    info->result = sim().prof.disks > 0 ? 0 : -1;
    return info->result;
}

void db6_printf(int level, const char *src, int line, const char *f, ...)
{
    char buf[1024];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f ? f : "", ap);
    va_end(ap);
    size_t n = std::strlen(buf);
    // Trailing newlines are removed because the output line adds its own. Testing n first keeps a
    // text made of newlines alone from indexing before the buffer.
    while (n && buf[n - 1] == '\n')
        buf[--n] = 0;
    std::fprintf(stderr, "[%d] %s:%d %s\n", level, src ? src : "?", line, buf);
    sim().log("db6_printf", fmt("%s:%d %.60s", src ? src : "?", line, buf));
}

// ========================================================================
// Backup
// ========================================================================
int DalBackupSetCb(DalBackupCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    sim().cb.backup = cb; sim().cb.backupCtx = ctx;
    return 0;
}
int DalBackupScanBd(void)
{
    J("%s", "");
    sim().postBackup(CBT_BACKUP_SCAN_BD, 0, "");
    return 0;
}
int DalBackupBusy(void) { J("%s", ""); return 0; }
int DalBackupGetBd(BackupDevInfo *info)
{
    J("%d", info != nullptr);
    if (!info)
        return -1;
    LOCK;
    sim().prof.fillBackup(info);
    return 0;
}
int DalBackupSetBd(int device)
{
    J("%d", device);
    sim().postBackup(CBT_BACKUP_SET_BD, device, "");
    return 0;
}
int DalBackupMount(void)
{
    J("%s", "");
    bool usb;
    { LOCK; usb = sim().prof.usb; }
    sim().postBackup(CBT_BACKUP_MOUNT, usb ? 1 : 0, usb ? "Mounted" : "No USB Device");
    return 0;
}
int DalBackupUmount(void) { J("%s", ""); sim().postBackup(CBT_BACKUP_UMOUNT, 0, ""); return 0; }
int DalBackupOpenDb(unsigned int camoff, unsigned int audoff)
{
    J("camoff:%08x audoff:%08x", camoff, audoff);
    sim().postBackup(CBT_BACKUP_OPEN_DB, 0, "");
    return 0;
}
int DalBackupCloseDb(void) { J("%s", ""); return 0; }
int DalBackupNumDate(void) { J("%s", ""); return 0; }
int DalBackupGetDateInfo(int i, BackupDateInfo *date)
{
    J("%d", i);
    if (date) memset(date, 0, sizeof *date);
    return -1;
}
int DalBackupSetFilter(unsigned int camoff, unsigned int audoff)
{
    J("camoff:%08x audoff:%08x", camoff, audoff);
    return 0;
}
int DalBackupSetType(int type) { J("%d", type); return 0; }
int DalBackupEstiRange(const BackupRange *range)
{
    J("from:%d %.0f to:%d %.0f", range ? range->from_idx : -1, range ? range->start_pos : 0.0,
      range ? range->to_idx : -1, range ? range->end_pos : 0.0);
    if (!range)
        return -1;
    // Works on a copy so that the caller's structure stays unchanged. The copy goes out with the
    // last of three events, start, progress and end, with zero as the space needed.
    BackupRange r = *range;
    r.space = 0;
    sim().postBackup(CBT_BACKUP_ESTI_START, 0, "");
    sim().postBackup(CBT_BACKUP_ESTI_PROG, 0, "");
    sim().postBackup(CBT_BACKUP_ESTI_END, 0, "", &r);
    return 0;
}
int DalBackupSetDvrInfo(const char *dvrName) { J("%s", textArg(dvrName).c_str()); return 0; }
int DalBackupSetCamName(int ch, const char *name)
{
    J("ch:%d %s", ch, textArg(name).c_str());
    return 0;
}
int DalBackupStart(const BackupRange *range)
{
    J("from:%d to:%d", range ? range->from_idx : -1, range ? range->to_idx : -1);
    if (!range)
        return -1;
    // The return value says that the request was accepted. The outcome follows as events, and it
    // is a failure for lack of data, which agrees with the empty database.
    sim().postBackup(CBT_BACKUP_COPY_START, 0, "");
    sim().postBackup(CBT_BACKUP_COPY_SIZE, 0, "");
    sim().postBackup(CBT_BACKUP_COPY_FAILED_NODATA, 0, "No Data");
    return 0;
}
int DalBackupStop(void) { J("%s", ""); sim().postBackup(CBT_BACKUP_COPY_STOPPED, 0, "Stop"); return 0; }
int DalBackupSnapshot(void)
{
    J("%s", "");
    bool usb;
    { LOCK; usb = sim().prof.usb; }
    sim().postBackup(CBT_BACKUP_SNAPSHOT, 0, usb ? "Snapshot Success" : "No USB Device");
    return 0;
}

// ========================================================================
// Board I/O and watchdog
// ========================================================================
int DalIoSetCb(DalIoCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    sim().cb.io = cb; sim().cb.ioCtx = ctx;
    return 0;
}
int DalIoSetSensor(int sensor, int on, int normallyClosed)
{
    J("%d on:%d nc:%d", sensor, on, normallyClosed);
    LOCK;
    return sensor >= 0 && sensor < sim().prof.sensors ? 0 : -1;
}
int DalIoRunAlarm(int mask, int value)
{
    J("mask:%08x value:%08x", (unsigned)mask, (unsigned)value);
    LOCK;
    // Limits the result to the relays that the profile has. The case of 32 or more is separate
    // because shifting an int by its full width is undefined.
    int relays = sim().prof.relays >= 32 ? -1 : (1 << sim().prof.relays) - 1;
    int &bits = sim().dev.relayBits;
    // Relays inside mask take their bit from value, the others keep theirs. With 4 relays, bits
    // 0101, mask 0011 and value 0010 the result is 0110.
    bits = ((bits & ~mask) | (value & mask)) & relays;
    return 0;
}
int DalIoAlarm(void) { J("%s", ""); LOCK; return sim().dev.relayBits; }
int DalIoRunBuzzer(int on) { J("%d", on); LOCK; sim().dev.buzzer = on ? 1 : 0; return 0; }
int DalIoBuzzer(void) { J("%s", ""); LOCK; return sim().dev.buzzer; }
int DalIoSetBuzzer(int keyBuzzer) { J("%d", keyBuzzer); LOCK; sim().dev.keyBuzzer = keyBuzzer; return 0; }
int DalIoSetRmc(int id, int flags) { J("id:%d flags:%d", id, flags); return 0; }
int DalIoSetRmcId(int id) { J("%d", id); return 0; }
int DalIoTestLed(int on) { J("%d", on); return 0; }
int DalIoSetWdt(int on, int seconds)
{
    J("on:%d sec:%d", on, seconds);
    LOCK;
    DalSimWdt &w = sim().dev.wdt;
    // Zero or a negative number keeps the earlier timeout, so the watchdog can be switched on or
    // off without repeating it. Each call reloads the countdown; tick does not count while the
    // timeout is not positive.
    if (seconds > 0)
        w.timeout = seconds;
    w.enabled = on != 0;
    w.remaining = w.timeout;
    return 0;
}
int DalIoClearWdt(void)
{
    J("%s", "");
    LOCK;
    DalSimWdt &w = sim().dev.wdt;
    // Counted so that a test can see through DalSimWatchdog whether the application serves the
    // watchdog.
    ++w.clears;
    w.remaining = w.timeout;
    return 0;
}
int DalKbdSet(int model, int id, int port) { J("model:%d id:%d port:%d", model, id, port); return 0; }

// ========================================================================
// PTZ
// ========================================================================
int DalPtzFindDriver(const char *name)
{
    J("%s", textArg(name).c_str());
    if (!name)
        return -1;
    LOCK;
    const auto &d = sim().prof.ptzDrivers;
    // Names must match exactly, including case. The index returned is the driver number that
    // DalPtzSetAddr checks against the same list.
    for (size_t i = 0; i < d.size(); ++i)
        if (d[i] == name)
            return (int)i;
    return -1;
}
int DalPtzSetAddr(int addr, int driver, int baud, int speedPan, int speedTilt)
{
    J("addr:%d drv:%d baud:%d pan:%d tilt:%d", addr, driver, baud, speedPan, speedTilt);
    LOCK;
    return driver >= 0 && driver < (int)sim().prof.ptzDrivers.size() ? 0 : -1;
}
int DalPtzLinkCamAddr(int ch, int addr) { J("ch:%d addr:%d", ch, addr); return 0; }
int DalPtzCmd(int addr, int type) { J("addr:%d type:%d", addr, type); return type >= 0 ? 0 : -1; }
int DalPtzStop(int addr, int type) { J("addr:%d type:%d", addr, type); return 0; }
int DalPtzPreset(int addr, int cmd, int preset)
{
    J("addr:%d cmd:%d preset:%d", addr, cmd, preset);
    return cmd >= PTZ_PRESET_SET && cmd <= PTZ_PRESET_GOTO && preset >= 0 && preset < 256 ? 0 : -1;
}

// ========================================================================
// POS
// ========================================================================
int DalPosSetCb(DalPosCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    sim().cb.pos = cb; sim().cb.posCtx = ctx;
    return 0;
}
int DalPosSet(const PosCfg *cfg)
{
    std::string on;
    if (cfg)
        for (int i = 0; i < 8; ++i)
            on += fmt("%s%d", i ? "," : "", cfg->port[i].channel);
    J("ch:%s", on.c_str());
    return cfg ? 0 : -1;
}
int DalPosScan(int found[8])
{
    J("%s", "");
    if (!found)
        return -1;
    LOCK;
    for (int i = 0; i < 8; ++i)
        found[i] = 0;
    // A profile with any serial port reports the first of the eight entries as found and the
    // others as not found.
    found[0] = sim().prof.serial > 0 ? 1 : 0;
    return 0;
}

// ========================================================================
// Network
// ========================================================================
int DalNetSetCb(DalNetCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    sim().cb.net = cb; sim().cb.netCtx = ctx;
    return 0;
}
int DalNetGetEth0(EthInfo *info)
{
    J("%d", info != nullptr);
    if (!info)
        return -1;
    LOCK;
    *info = sim().dev.eth;
    return 0;
}
int DalNetSetEth0(const EthInfo *info)
{
    if (!info) { J("%s", "null"); return -1; }
    J("dhcp:%d %d.%d.%d.%d", info->dhcp, info->ip[0], info->ip[1], info->ip[2], info->ip[3]);
    LOCK;
    EthInfo &e = sim().dev.eth;
    // Depends on the member order of EthInfo: the first 24 bytes are taken over and the rest is
    // kept. Moving or adding a member ahead of the MAC means changing this length.
    memcpy(&e, info, 24);                  // the MAC stays the board's
    return 0;
}
int DalNetSetPort(int watch, int search, int setup, int web)
{
    J("%d %d %d %d", watch, search, setup, web);
    return 0;
}
int DalNetGetClientInfo(ClientInfo *info)
{
    J("%d", info != nullptr);
    if (!info)
        return -1;
    memset(info, 0, sizeof *info);
    return 0;
}
int DalNetDisconnectClient(int kind) { J("%d", kind); return 0; }
int DalNetAddLog(const NetLogRecord *rec)
{
    if (!rec) { J("%s", "null"); return -1; }
    // The precision limits the text to its first 40 characters in the journal.
    J("code:%04x %04d-%02d-%02d %02d:%02d:%02d %.40s", (unsigned)rec->code, rec->year, rec->month, rec->day,
      rec->hour, rec->minute, rec->second, rec->contents);
    return 0;
}
int DalNetSetEventin(const unsigned int sen[32], const unsigned int md[32], const unsigned int ti[32])
{
    J("sen0:%08x md0:%08x ti0:%08x", sen ? sen[0] : 0, md ? md[0] : 0, ti ? ti[0] : 0);
    return sen && md && ti ? 0 : -1;
}

// ========================================================================
// Network services
// ========================================================================
int DalNeseSetCb(DalNeseCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    sim().cb.nese = cb; sim().cb.neseCtx = ctx;
    return 0;
}
int DalNeseSetDdns(const DdnsCfg *cfg)
{
    J("kind:%d host:%s", cfg ? cfg->kind : -1, cfg ? textArg(cfg->host).c_str() : "");
    return cfg ? 0 : -1;
}
int DalNeseTestDdns(const DdnsCfg *cfg)
{
    J("kind:%d", cfg ? cfg->kind : -1);
    if (!cfg)
        return -1;
    // The test succeeds for any configuration without contacting a server; the result arrives as
    // an event on the event thread. The UPnP, e-mail and NTP tests below do likewise.
    sim().postNese(CBT_NESE_DDNS_TEST_OK, 0, "DDNS OK", true);
    return 0;
}
int DalNeseGetDdnsResult(DdnsResult *res)
{
    J("%d", res != nullptr);
    if (!res)
        return -1;
    memset(res, 0, sizeof *res);
    int64_t t;
    { LOCK; t = sim().dev.simTime; }
    time_t tt = (time_t)t;
    struct tm tm;
    localtime_r(&tt, &tm);
    res->year = tm.tm_year + 1900; res->month = tm.tm_mon + 1; res->day = tm.tm_mday;
    res->hour = tm.tm_hour; res->minute = tm.tm_min; res->second = tm.tm_sec;
    return 0;
}
int DalNeseSetUpnp(const UpnpPorts *ports)
{
    J("%d %d %d %d", ports ? ports->watch : 0, ports ? ports->search : 0, ports ? ports->setup : 0,
      ports ? ports->web : 0);
    return ports ? 0 : -1;
}
int DalNeseTestUpnp(const UpnpPorts *ports)
{
    J("%d", ports != nullptr);
    if (!ports)
        return -1;
    sim().postNese(CBT_NESE_UPNP_TEST_OK, 0, "UPnP OK", true);
    return 0;
}
int DalNeseGetUpnpResult(UpnpResult *res)
{
    J("%d", res != nullptr);
    if (!res)
        return -1;
    memset(res, 0, sizeof *res);
    for (int i = 0; i < 4; ++i) { res->port[i] = 0; res->ok[i] = 1; }
    // Taken from a range reserved for documentation, so it cannot belong to a real host.
    std::snprintf(res->addr, sizeof res->addr, "%s", "203.0.113.10");
    return 0;
}
int DalNeseSetEmail(const EmailCfg *cfg)
{
    J("server:%s", cfg ? textArg(cfg->server).c_str() : "");
    return cfg ? 0 : -1;
}
int DalNeseTestEmail(const EmailCfg *cfg)
{
    J("to:%s", cfg ? textArg(cfg->to).c_str() : "");
    if (!cfg)
        return -1;
    sim().postNese(CBT_NESE_EMAIL_TEST_OK, 0, "EMAIL OK", true);
    return 0;
}
int DalNeseAddEmailText(const char *line) { J("%s", textArg(line).c_str()); return line ? 0 : -1; }
int DalNeseAddEmailImage(int ch) { J("ch:%d", ch); return 0; }
int DalNeseSetNtp(const char *server, int interval)
{
    J("%s interval:%d", textArg(server).c_str(), interval);
    return 0;
}
int DalNeseTestNtp(const char *server)
{
    J("%s", textArg(server).c_str());
    int t;
    { LOCK; t = (int)sim().dev.simTime; }
    // The event carries the simulated time as its first info value, so an application that sets
    // its clock from it stays at the simulated time.
    sim().postNese(CBT_NESE_NTP_TEST_OK, t, "NTP OK", true);
    return 0;
}

// ========================================================================
// System time
// ========================================================================
int DalSysSetTz(const TzItem *tz, int dst)
{
    J("%s dst:%d", tz ? textArg(tz->disp).c_str() : "(null)", dst);
    return tz ? 0 : -1;
}
int DalSysGetTzByDisp(const char *disp, TzItem *tz)
{
    J("%s", textArg(disp).c_str());
    if (!disp || !tz)
        return -1;
    TzCaps caps;
    {
        // The list is copied under the lock and searched outside it. The return value is the index
        // of the entry whose display text matches exactly, or -1.
        LOCK;
        sim().prof.fillTz(&caps);
    }
    for (int i = 0; i < caps.cnt; ++i)
        if (std::strcmp(caps.tz[i].disp, disp) == 0) {
            *tz = caps.tz[i];
            return i;
        }
    return -1;
}
int DalSysSetTime(int64_t t)
{
    J("%lld", (long long)t);
    LOCK;
    // Lasts until the next automatic tick, which follows the host clock again. With manual ticks
    // the time counts on from this value.
    sim().dev.simTime = t;
    return 0;
}
int DalSysGetRtcTime(int *t)
{
    J("%s", "");
    if (!t)
        return -1;
    LOCK;
    *t = (int)sim().dev.simTime;
    return 0;
}
int DalSysAdjTimexEx(int diffMilli) { J("%d", diffMilli); return 0; }

// ========================================================================
// Edition modules
// ========================================================================
int DoemPelvInit(int on) { J("%d", on); return 0; }
int DoemSipeSetCb(DoemSipeCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    sim().cb.sipe = cb; sim().cb.sipeCtx = ctx;
    return 0;
}
int DoemSipeStart(void) { J("%s", ""); return 0; }
int DoemSipeIsValid(void) { J("%s", ""); return 1; }
int DoemSipeMatchFingerPrint(const char *stored, const char *read)
{
    J("%s %s", textArg(stored).c_str(), textArg(read).c_str());
    // Matches on equal text, and an empty stored print matches nothing, so an unregistered user is
    // not accepted through an empty read.
    return stored && read && *stored && std::strcmp(stored, read) == 0;
}

} // extern "C"

// ========================================================================
// Test interface
// ========================================================================
void DalSimReset()
{
    Sim &s = sim();
    // The thread is stopped before the state is replaced, so no callback runs against a half-reset
    // simulation. Lowering the halted flag afterwards lets tests post events without calling
    // DalInit; the first post starts the thread again.
    s.stopThread();
    s.setHalted(false);
    {
        std::lock_guard<std::mutex> g(s.m);
        s.cb = Callbacks();
        s.resetDevice();
        // The environment variable is read anew on each reset, so a test can change it in between.
        // This has to follow resetDevice, as in the constructor.
        s.loadFromEnv();
    }
    s.manualTick = false;
    DalSimClearJournal();
}

bool DalSimLoadScenario(const char *path)
{
    Sim &s = sim();
    std::lock_guard<std::mutex> g(s.m);
    // Starts from the built-in profile each time, so settings of the previous scenario do not
    // linger. A null or empty path selects the built-in profile and counts as success. Callbacks,
    // the thread and device state that does not come from the profile are kept.
    s.warnings.clear();
    s.prof = Profile::builtin();
    bool ok = true;
    if (path && *path)
        ok = s.prof.load(path, &s.warnings);
    s.applyProfile();
    s.log("DalSimLoadScenario", textArg(path));
    return ok;
}

std::vector<std::string> DalSimScenarioWarnings()
{
    std::lock_guard<std::mutex> g(sim().m);
    return sim().warnings;
}

bool DalSimIsStarted()
{
    std::lock_guard<std::mutex> g(sim().m);
    return sim().dev.started;
}

std::string DalSimOem()
{
    std::lock_guard<std::mutex> g(sim().m);
    return sim().dev.oem;
}

std::thread::id DalSimThreadId()
{
    std::lock_guard<std::mutex> g(sim().qm);
    return sim().workerId;
}

void DalSimSetManualTick(bool manual)
{
    sim().manualTick = manual;
    // Wakes the loop so that it looks at the mode again now, instead of at the end of its current
    // wait.
    sim().qcv.notify_all();
}

int DalSimTick(int n)
{
    if (n <= 0 || !DalSimIsStarted())
        return 0;
    int done = 0;
    // The n ticks run as one function on the event thread. Events that callbacks post meanwhile
    // are queued behind it and are delivered after the last tick, which is why the queue is
    // drained before returning. Capturing done by reference works because runSync waits for the
    // function.
    sim().runSync([n, &done] {
        for (int i = 0; i < n; ++i) {
            sim().tick(true);
            ++done;
        }
    });
    DalSimWaitIdle(2000);
    return done;
}

bool DalSimWaitIdle(int timeoutMs)
{
    return sim().waitIdle(timeoutMs);
}

std::vector<DalSimCall> DalSimJournal()
{
    std::lock_guard<std::mutex> g(sim().jm);
    return std::vector<DalSimCall>(sim().journal.begin(), sim().journal.end());
}

void DalSimClearJournal()
{
    std::lock_guard<std::mutex> g(sim().jm);
    sim().journal.clear();
}

int DalSimJournalCount(const char *name)
{
    std::lock_guard<std::mutex> g(sim().jm);
    int n = 0;
    for (const auto &c : sim().journal)
        if (c.name == name)
            ++n;
    return n;
}

std::string DalSimLastArgs(const char *name)
{
    std::lock_guard<std::mutex> g(sim().jm);
    // Searches from the newest entry backwards. An empty result stands both for a call without
    // arguments and for a name that is not in the journal.
    for (auto it = sim().journal.rbegin(); it != sim().journal.rend(); ++it)
        if (it->name == name)
            return it->args;
    return std::string();
}

DalSimWdt DalSimWatchdog()
{
    std::lock_guard<std::mutex> g(sim().m);
    return sim().dev.wdt;
}

int DalSimRelayBits()
{
    std::lock_guard<std::mutex> g(sim().m);
    return sim().dev.relayBits;
}

int DalSimBuzzer()
{
    std::lock_guard<std::mutex> g(sim().m);
    return sim().dev.buzzer;
}

void DalSimKey(int devKeyCode, int action, bool remote)
{
    // The action travels in the channel argument of the callback and the key code in the data
    // argument.
    sim().postIo(remote ? CBT_IO_RMCKEY : CBT_IO_KEY, action, devKeyCode);
}

void DalSimJog(int step, int source) { sim().postIo(CBT_IO_JOG, source, step); }
void DalSimShuttle(int position, int source) { sim().postIo(CBT_IO_SHUTTLE, source, position); }
void DalSimSensor(int sensor, int state) { sim().postIo(CBT_IO_SENSOR, sensor, state); }

void DalSimMotion(int ch, int on)
{
    sim().postVin(CBT_VIN_MD, ch, 0, on, {});
}

void DalSimMotionState(int ch, const unsigned char state[128])
{
    // A null state is sent as a grid of 128 zero bytes, because an empty vector would make postVin
    // deliver the event without a grid.
    std::vector<unsigned char> md(128, 0);
    if (state)
        memcpy(md.data(), state, 128);
    sim().postVin(CBT_VIN_MDSTATE, ch, 0, 1, md);
}

void DalSimVideoLoss(int ch, int lost)
{
    {
        // The state changes before the event is posted, so a callback that asks DalVinGetInfo sees
        // the new value. The lock is released first because posting takes qm. A channel outside 0
        // to 31 changes no state but is still reported.
        std::lock_guard<std::mutex> g(sim().m);
        if (ch >= 0 && ch < 32)
            sim().dev.noVideo[ch] = lost ? 1 : 0;
    }
    sim().postVin(CBT_VIN_VL, ch, 0, lost ? 1 : 0, {});
}

void DalSimCameraChanged(int ch) { sim().postVin(CBT_VIN_CAMERA, ch, 0, 1, {}); }

void DalSimPosText(int ch, const char *text, int value, int type)
{
    std::string t = text ? text : "";
    bool has = text != nullptr;
    sim().post([ch, t, has, value, type] {
        DalPosCb f; void *c;
        { std::lock_guard<std::mutex> g(sim().m); f = sim().cb.pos; c = sim().cb.posCtx; }
        std::vector<char> buf(t.begin(), t.end());
        buf.push_back('\0');
        if (f) f(c, type, ch, value, has ? buf.data() : nullptr);
    });
}

void DalSimEncNotify(int type, int ch, int data, const char *msg)
{
    sim().postEnc(type, ch, data, msg ? msg : "", msg != nullptr);
}

void DalSimNese(int type, int info0, const char *state)
{
    sim().postNese(type, info0, state ? state : "", state != nullptr);
}

void DalSimBackupEvent(int type, int info, const char *status)
{
    sim().postBackup(type, info, status ? status : "");
}

void DalSimNetEvent(int type, const char *text, int value)
{
    std::string t = text ? text : "";
    bool has = text != nullptr;
    sim().post([type, t, has, value] {
        DalNetCb f; void *c;
        { std::lock_guard<std::mutex> g(sim().m); f = sim().cb.net; c = sim().cb.netCtx; }
        std::vector<char> buf(t.begin(), t.end());
        buf.push_back('\0');
        if (f) f(c, type, has ? buf.data() : nullptr, nullptr, value);
    });
}

int DalSimNetPacket(int cmd, const void *payload, int len, std::vector<char> *reply)
{
    if (len < 0 || (len > 0 && !payload))
        return -1;
    int result = -1;
    // Runs synchronously, so the caller gets the callback's own result. The -1 set above remains
    // when no callback is registered or when the function is dropped after DalStop. The references
    // captured stay valid because runSync waits.
    sim().runSync([&] {
        DalNetCb f; void *c;
        { std::lock_guard<std::mutex> g(sim().m); f = sim().cb.net; c = sim().cb.netCtx; }
        // Header, payload and one extra zero byte in a single block, so a text payload is
        // terminated for the callback. The length in the header leaves that byte out: a payload of
        // 5 occupies the header size plus 6.
        std::vector<unsigned char> pkt(sizeof(NetPacket) + (size_t)len + 1, 0);
        NetPacket hdr;
        hdr.reserved = 0;
        hdr.cmd = (uint16_t)cmd;
        hdr.len = len;
        memcpy(pkt.data(), &hdr, sizeof hdr);
        if (len > 0)
            memcpy(pkt.data() + sizeof hdr, payload, (size_t)len);
        static NetReply rep;
        memset(&rep, 0, sizeof rep);
        result = f ? f(c, CBT_NET_PACKET, pkt.data(), &rep, 0) : -1;
        if (reply) {
            // The length comes from the callback, so it is held between 0 and the size of the
            // buffer before bytes are copied.
            int n = rep.len < 0 ? 0 : std::min<int>(rep.len, (int)sizeof rep.buf);
            reply->assign(rep.buf, rep.buf + n);
        }
    });
    return result;
}

void DalSimDecTime(int year, int month, int day, double sec, double rate)
{
    sim().post([year, month, day, sec, rate] {
        DalDecCb f; void *c;
        { std::lock_guard<std::mutex> g(sim().m); f = sim().cb.dec; c = sim().cb.decCtx; }
        if (!f)
            return;
        static DecInfoBlock blk;
        memset(&blk, 0, sizeof blk);
        blk.time.year = year; blk.time.month = month; blk.time.day = day;
        blk.time.sec = sec; blk.time.rate = rate;
        // Both events point to the same block, filled once, so the position and the rate belong
        // together. The block is static and stays in place until the next event of this kind
        // clears it.
        f(c, CBT_DEC_TIME, &blk);
        f(c, CBT_DEC_RATE, &blk);
    });
}

void DalSimFinger(const char *text)
{
    std::string t = text ? text : "";
    sim().post([t] {
        DoemSipeCb f; void *c;
        { std::lock_guard<std::mutex> g(sim().m); f = sim().cb.sipe; c = sim().cb.sipeCtx; }
        std::vector<char> buf(t.begin(), t.end());
        buf.push_back('\0');
        // The list ends with a null pointer in the manner of argv, so the callback can find its
        // end without a count.
        char *list[2] = {buf.data(), nullptr};
        if (f) f(c, CBT_FINGER_READ, list);
    });
}
