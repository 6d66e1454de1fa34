// Simulated device library: life cycle, capabilities and edition modules.
#include "dalsim_core.h"

using namespace dalsim;

namespace dalsim {
bool setVlossColor(const char *text);   // dalsim_vplane.cpp
void holdLivePicture();                 // dalsim_vplane.cpp
}

extern "C" {

// ========================================================================
// Life cycle
// ========================================================================

int DalSetOem(const char *name)
{
    J("%s", textArg(name).c_str());
    LOCK;
    sim().dev.oem = name ? name : "";
    return 0;
}

// Leaves started false, so the event thread may run but eventSourcesTick returns at once until
// DalStart.
int DalInit(void)
{
    J("%s", "");
    {
        LOCK;
        sim().dev.inited = true;
    }
    sim().setHalted(false);
    sim().ensureThread();
    return 0;
}

// Sets inited as well, so it also works without an earlier DalInit. The simulated clock is set
// afresh from the host's time plus the stored offset, so time spent stopped is not lost.
int DalStart(void)
{
    J("%s", "");
    {
        LOCK;
        sim().dev.inited = true;
        sim().dev.started = true;
        sim().dev.simTime = (int64_t)std::time(nullptr) + sim().dev.clockOffset;
    }
    sim().setHalted(false);
    sim().ensureThread();
    {
        // The tick deadline is guarded by the queue mutex, not by LOCK. It is set one second ahead
        // before the notify, so that a woken waiter finds the new deadline.
        std::lock_guard<std::mutex> g(sim().qm);
        sim().nextTick = Clock::now() + std::chrono::seconds(1);
    }
    sim().qcv.notify_all();
    return 0;
}

// Device state is cleared first and the lock released before the thread is halted and stopped. The
// inited flag stays set, so DalCheckDead still returns 0 afterwards.
int DalStop(void)
{
    J("%s", "");
    {
        LOCK;
        sim().dev.started = false;
        // A later DalStart does not resume recording; DalEncrStart has to be called again.
        sim().dev.recording = false;
        // A stopped library answers nothing it was still working on.
        sim().dev.laterNese.clear();
        sim().dev.later.clear();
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

// Dispatches on the command word. For words starting with "get-", text is an output buffer of the
// given size; for the others it is the input argument, and null counts as empty except for the
// image words, which fail on it.
int DalCmd(const char *cmd, char *text, int size)
{
    std::string word = cmd ? cmd : "";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It keeps the journal from reading an output buffer that the caller may not have filled.
    bool query = word.rfind("get-", 0) == 0;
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
            for (int ch = 0; ch < s.prof.cameras; ++ch)
                if (!s.dev.noVideo[ch]) { any = true; break; }
            // One camera with a signal is enough to report the standard; "none" means that every
            // camera is dark or the profile has none.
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
    // Unknown queries end here, so the code below can treat text as input.
    if (query)
        return -1;
    const char *arg = text ? text : "";
    if (word == "set-ethaddr") {
        unsigned char mac[6];
        unsigned v[6];
        // All six fields must convert, or nothing is changed.
        if (std::sscanf(arg, "%x:%x:%x:%x:%x:%x", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 6)
            return -1;
        for (int i = 0; i < 6; ++i) mac[i] = (unsigned char)v[i];
        LOCK;
        // The address is kept as text for get-ethaddr and as bytes in eth.mac, both updated under
        // one lock so that they agree. The text is normalised: 0:1:2:A:B:C is stored as
        // 00:01:02:0a:0b:0c.
        std::snprintf(s.dev.mac, sizeof s.dev.mac, "%02x:%02x:%02x:%02x:%02x:%02x",
                      mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
        memcpy(s.dev.eth.mac, mac, 6);
        return 0;
    }
    if (word == "video-type") {
        LOCK;
        s.dev.videoTypeCmd = arg;
        // Matches a substring, with "pal" tested first. An argument naming neither standard is
        // still stored but leaves the reference rate alone.
        if (std::strstr(arg, "pal")) { s.dev.refFps = 25; }
        else if (std::strstr(arg, "ntsc")) { s.dev.refFps = 30; }
        return 0;
    }
    if (word == "vga-type") {
        LOCK;
        s.dev.vgaType = std::atoi(arg);
        return 0;
    }
    if (word == "freeze") {
        holdLivePicture();
        return 0;
    }
    if (word == "resume") {
        LOCK;
        s.dev.freeze = 0;
        return 0;
    }
    if (word == "spot_osd" || word == "spothd_osd" || word == "time_font") {
        std::string note;
        // Null text skips the read and fails; the log entry is written in both cases.
        bool ok = text && readImage(text, &note);
        s.log("DalCmd.image", word + " " + note);
        return ok ? 0 : -1;
    }
    if (word == "vlossbgcolor")
        return setVlossColor(arg) ? 0 : -1;
    // These words are accepted without changing any state, so callers see success rather than the
    // unknown-word warning.
    if (word == "fpgaconf" || word == "timestamp" ||
        word == "PANIC_RECORD_LED" || word == "HDD_ERROR_LED")
        return 0;
    qWarning("dalsim: DalCmd: unknown command word \"%s\"", word.c_str());
    return -1;
}

int DalSetAvcCaps(int fps)
{
    J("%d", fps);
    if (fps != 50 && fps != 60)
        return -1;
    LOCK;
    // The rate is stored halved, 50 as 25 and 60 as 30. The bitrate and capability calls test it
    // against 30 to choose between the two standards.
    sim().dev.refFps = fps == 50 ? 25 : 30;
    return 0;
}

int DalSetAppInfo(const char *dvrName, int version)
{
    J("%s %08x", textArg(dvrName).c_str(), (unsigned)version);
    LOCK;
    sim().dev.appVersion = version;
    return 0;
}

int DalSetCamName(int ch, const char *name)
{
    J("ch:%d %s", ch, textArg(name).c_str());
    if (ch < 0 || ch >= 32 || !name)
        return -1;
    { LOCK; sim().dev.camName[ch] = std::string(name, strnlen(name, 64)); }
    return 0;
}

int DalCheckValidFwr(const char *path, int *valid)
{
    J("%s", textArg(path).c_str());
    struct stat st;
    // The order matters: a null path never reaches stat, and st is read only once stat has
    // succeeded. Any non-empty regular file passes, as its content is not examined.
    int ok = path && ::stat(path, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
    if (valid)
        *valid = ok;
    return ok ? 0 : -1;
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
    if (avc) {
        // The profile's values go in first, because the privacy limits and network ratios after it
        // adjust the filled structure. The privacy override needs both sizes positive; otherwise
        // the profile's pair stays.
        s.prof.fillAvc(avc, s.dev.refFps != 30);
        if (s.dev.privacyLimit[0] > 0 && s.dev.privacyLimit[1] > 0) {
            avc->privacy_cx = s.dev.privacyLimit[0];
            avc->privacy_cy = s.dev.privacyLimit[1];
        }
        s.dev.applyNetRatios(avc);
    }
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
    // Zeroed first, so a camera without signal yields success with only novideo set.
    memset(info, 0, sizeof *info);
    info->novideo = s.dev.noVideo[ch];
    if (info->novideo)
        return 0;
    // Index 2 reports progressive 1920x1080; any other value reports interlaced 960x576 for PAL or
    // 960x480 for NTSC.
    if (s.dev.vinVridx[ch] == 2) {
        info->vridx = 2; info->width = 1920; info->height = 1080;
        info->progressive = 1; info->fps = s.dev.camPal ? 25.0 : 30.0;
    } else {
        info->vridx = 0; info->width = 960; info->height = s.dev.camPal ? 576 : 480;
        info->progressive = 0; info->fps = s.dev.camPal ? 25.0 : 30.0;
    }
    // A positive rate set for the channel replaces the 25 or 30 chosen above.
    if (s.dev.vinFps[ch] > 0)
        info->fps = s.dev.vinFps[ch];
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
    // Fingerprints are secrets: the journal keeps their lengths only.
    J("stored:%d read:%d", stored ? (int)std::strlen(stored) : -1, read ? (int)std::strlen(read) : -1);
    // Returns 1 for a match and 0 otherwise, unlike the calls here that return 0 for success. An
    // empty stored print matches nothing, not even an empty reading.
    return stored && read && *stored && std::strcmp(stored, read) == 0;
}

} // extern "C"
