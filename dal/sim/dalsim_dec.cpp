// Simulated device library: decoder.
#include "dalsim_core.h"

using namespace dalsim;

extern "C" {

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
        sim().dev.decoding = true;
        sim().dev.decSec = sec;
        t = sim().dev.simTime;
    }
    time_t tt = (time_t)t;
    struct tm tm;
    localtime_r(&tt, &tm);
    DalSimDecTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, sec, rate);
    return 0;
}

int DalDecStop(void)
{
    J("%s", "");
    LOCK;
    sim().dev.decRate = 0;
    sim().dev.decDayId = -1;
    sim().dev.decoding = false;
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

} // extern "C"
