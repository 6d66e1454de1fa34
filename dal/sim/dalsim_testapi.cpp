// Simulated device library: the test interface (dalsim_test.h).
#include "dalsim_recdb.h"

using namespace dalsim;

// ========================================================================
// Test interface
// ========================================================================
namespace {

// The library as it is after its start; the PTZ cameras on the bus forget
// their presets unless they keep them (a restart of the board).
void startAgain(bool camerasKeep)
{
    Sim &s = sim();
    // The thread stops before s.m is taken. The jobs queued further down lock s.m themselves, so
    // waiting for one of them while holding it could not end.
    s.stopThread();
    s.setHalted(false);
    {
        std::lock_guard<std::mutex> g(s.m);
        // Empty callbacks mean that a test has to register its own again. Until then the event
        // jobs below find a null function and do nothing.
        s.cb = Callbacks();
        s.resetDevice();
        s.loadFromEnv();
        // The flag and the preset file go together: a reset sets it true and removes the file
        // below, a restart sets it false and leaves the file in place.
        s.dev.ptzPresetsRead = !camerasKeep;
    }
    if (!camerasKeep)
        removePtzPresetFile();
    s.manualTick = false;
    DalSimReleaseCall();
    // Cleared last, so that whatever the steps above put in the journal is gone when the test
    // begins.
    DalSimClearJournal();
}

} // namespace

void DalSimReset()
{
    startAgain(false);
}

void DalSimRestart()
{
    startAgain(true);
}

// Each load starts from the built-in profile, so nothing of an earlier scenario carries over. A
// null or empty path selects the built-in profile alone and returns true.
bool DalSimLoadScenario(const char *path)
{
    Sim &s = sim();
    std::lock_guard<std::mutex> g(s.m);
    s.warnings.clear();
    s.prof = Profile::builtin();
    bool ok = true;
    if (path && *path)
        ok = s.prof.load(path, &s.warnings);
    // Applied even when the load failed, so that the device follows whatever s.prof now holds;
    // only the return value tells of the failure.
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

// workerId is read under the queue's mutex qm, not under the device's mutex m.
std::thread::id DalSimThreadId()
{
    std::lock_guard<std::mutex> g(sim().qm);
    return sim().workerId;
}

void DalSimSetManualTick(bool manual)
{
    sim().manualTick = manual;
    // Wakes the threads waiting on the queue so that they see the new mode now and not at their
    // next wakeup.
    sim().qcv.notify_all();
}

// Runs n ticks as one job, so no other job comes between them: with n = 3 the job calls tick(true)
// three times and 3 is returned. Returns 0 for n of zero or less, or when the library is not
// started.
int DalSimTick(int n)
{
    if (n <= 0 || !DalSimIsStarted())
        return 0;
    int done = 0;
    // done is captured by reference, which relies on runSync not returning before the job has
    // finished.
    sim().runSync([n, &done] {
        for (int i = 0; i < n; ++i) {
            sim().tick(true);
            ++done;
        }
    });
    // Gives the work that the ticks set off up to two seconds to finish. The result is ignored, so
    // running out of time does not change the count.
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

// Arms the hold. A test calls this first, makes the library reach the named call, waits in
// DalSimWaitHeld, and lets the call go on with DalSimReleaseCall.
void DalSimHoldCall(const char *name)
{
    Sim &s = sim();
    std::lock_guard<std::mutex> g(s.hm);
    s.holdName = name ? name : "";
    s.holdOwner = std::this_thread::get_id();
    s.holdRelease = false;
    s.holdArmed = true;
}

bool DalSimWaitHeld(int timeoutMs)
{
    Sim &s = sim();
    std::unique_lock<std::mutex> g(s.hm);
    // The predicate is checked before waiting, so a call held already returns true at once. False
    // means that the time ran out.
    return s.hcv.wait_for(g, std::chrono::milliseconds(timeoutMs), [&s] { return s.holdWaiting; });
}

void DalSimReleaseCall()
{
    Sim &s = sim();
    std::unique_lock<std::mutex> g(s.hm);
    // Disarmed first, under the same lock, so that no later call is caught while this one is let
    // go.
    s.holdArmed = false;
    if (!s.holdWaiting)
        return;
    s.holdRelease = true;
    s.hcv.notify_all();
    // The held call has gone on before the test does.
    s.hcv.wait(g, [&s] { return !s.holdWaiting; });
}

// Counts since the last DalSimClearJournal; names must match exactly.
int DalSimJournalCount(const char *name)
{
    std::lock_guard<std::mutex> g(sim().jm);
    int n = 0;
    for (const auto &c : sim().journal)
        if (c.name == name)
            ++n;
    return n;
}

// Searches from the newest entry back. An empty result means either no such call or one with empty
// arguments; DalSimJournalCount tells the two apart.
std::string DalSimLastArgs(const char *name)
{
    std::lock_guard<std::mutex> g(sim().jm);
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
    sim().postIo(remote ? CBT_IO_RMCKEY : CBT_IO_KEY, action, devKeyCode);
}

void DalSimJog(int step, int source) { sim().postIo(CBT_IO_JOG, source, step); }
void DalSimShuttle(int position, int source) { sim().postIo(CBT_IO_SHUTTLE, source, position); }
void DalSimSensor(int sensor, int state)
{
    {
        LOCK;
        // A sensor outside 0 to 15 has no stored state, yet its event is still recorded and
        // posted. The stored state is 0 or 1, while the event carries the value as given: 5 is
        // stored as 1 and posted as 5.
        if (sensor >= 0 && sensor < 16)
            sim().dev.sensorState[sensor] = state ? 1 : 0;
    }
    recordEvent(0, sensor, state, nullptr);
    sim().postIo(CBT_IO_SENSOR, sensor, state);
}

void DalSimMotion(int ch, int on)
{
    recordEvent(1, ch, on, nullptr);
    sim().postVin(CBT_VIN_MD, ch, 0, on, {});
}

// The callback gets a full 128 bytes in either case; a null state gives all zeros, no motion bit
// set.
void DalSimMotionState(int ch, const unsigned char state[128])
{
    std::vector<unsigned char> md(128, 0);
    if (state)
        memcpy(md.data(), state, 128);
    sim().postVin(CBT_VIN_MDSTATE, ch, 0, 1, md);
}

void DalSimVideoLoss(int ch, int lost)
{
    {
        std::lock_guard<std::mutex> g(sim().m);
        if (ch >= 0 && ch < 32)
            sim().dev.noVideo[ch] = lost ? 1 : 0;
    }
    recordEvent(2, ch, lost, nullptr);
    sim().postVin(CBT_VIN_VL, ch, 0, lost ? 1 : 0, {});
}

void DalSimCameraChanged(int ch) { sim().postVin(CBT_VIN_CAMERA, ch, 0, 1, {}); }

void DalSimPosText(int ch, const char *text, int value, int type)
{
    // The job runs later, when the caller's text may be gone, so it takes a copy. The flag keeps a
    // null text apart from an empty one.
    std::string t = text ? text : "";
    bool has = text != nullptr;
    if (type == CBT_POS_TEXTIN)
        recordEvent(3, ch, 1, text);
    sim().post([ch, t, has, value, type] {
        // The callback is looked up when the job runs, not when it is posted, and is called after
        // the lock is released, so it may itself call functions that lock s.m.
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

// Unlike the two functions above, this passes no null flag: a null status and an empty one arrive
// alike.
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

// Delivers a packet on the library's thread and waits for the handler's result. Returns -1 for a
// bad length or payload, or when no network callback is set.
int DalSimNetPacket(int cmd, const void *payload, int len, std::vector<char> *reply)
{
    if (len < 0 || (len > 0 && !payload))
        return -1;
    int result = -1;
    sim().runSync([&] {
        DalNetCb f; void *c;
        { std::lock_guard<std::mutex> g(sim().m); f = sim().cb.net; c = sim().cb.netCtx; }
        // One zero byte follows the payload and is not counted in the length: for len 5 the buffer
        // is the header plus 6 bytes, and the callback is told the header plus 5.
        std::vector<unsigned char> pkt(sizeof(NetPacket) + (size_t)len + 1, 0);
        NetPacket hdr;
        hdr.reserved = 0;
        hdr.cmd = (uint16_t)cmd;
        hdr.len = len;
        memcpy(pkt.data(), &hdr, sizeof hdr);
        if (len > 0)
            memcpy(pkt.data() + sizeof hdr, payload, (size_t)len);
        static NetReply rep;
        // The block is shared by all calls, so it is zeroed to keep an earlier reply from being
        // read as this one's.
        memset(&rep, 0, sizeof rep);
        result = f ? f(c, CBT_NET_PACKET, pkt.data(), &rep, int(sizeof hdr) + len) : -1;
        if (reply) {
            // The handler sets rep.len, so it is held between 0 and the buffer's size before the
            // copy.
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
        // Both notices point to the same block, the time first and then the rate.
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
        // The list ends with a null pointer, and its strings are valid only during the callback.
        char *list[2] = {buf.data(), nullptr};
        if (f) f(c, CBT_FINGER_READ, list);
    });
}
