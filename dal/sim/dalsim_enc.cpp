// Simulated device library: recording encoder, disks and the network encoder.
#include "dalsim_core.h"

using namespace dalsim;

extern "C" {

// ========================================================================
// Recording encoder and disks
// ========================================================================
int DalEncrSetCb(DalEncrCfgCb cfg, DalEncrNotifyCb notify, void *ctx)
{
    J("cfg:%d notify:%d", cfg != nullptr, notify != nullptr);
    LOCK;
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
    if (rec)
        sim().post([] { sim().askRecCfg(); });
    return 0;
}

int DalEncrBitrate(int ch, int ridx, int fidx, int quality)
{
    J("ch:%d ridx:%d fidx:%d q:%d", ch, ridx, fidx, quality);
    LOCK;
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
    if (disk >= n || disk < -2)
        return -1;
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

} // extern "C"
