// Simulated device library: the decoder.  It plays a date of the unit's
// record database: the position moves by the rate each second of the
// simulated clock (forward and back, slow, paused, frame steps), crosses
// into the next or previous recorded date at the day's ends, and reports
// date, time, rate and the pictures of the cameras through the decoder
// callback on the library's event thread.
#include "dalsim_pbpic.h"
#include "dalsim_recdb.h"

#include <cmath>

using namespace dalsim;

namespace {

const double kDayEnd = 86400.0;

bool isDiskDbPath(const char *path)
{
    const char *p = std::strstr(path, "/data");
    for (; p; p = std::strstr(p + 1, "/data")) {
        int n = -1;
        char rest[16] = "";
        if (std::sscanf(p, "/data%d/%15s", &n, rest) == 2 && n >= 0 && std::strcmp(rest, "data.db6") == 0)
            return true;
    }
    return false;
}

// With db->m held.
int dateIndexOfId(const RecDb &db, int dayId)
{
    for (size_t i = 0; i < db.dates.size(); ++i)
        if (db.dates[i]->dayId == dayId)
            return (int)i;
    return -1;
}

// The last second recorded on a date, 0 when none.  With db->m held.
int recordedEnd(const RecDate &d)
{
    int end = 0;
    for (const auto &plane : d.spans)
        for (const auto &ch : plane)
            if (!ch.empty())
                end = std::max(end, ch.back().end);
    return end;
}

// What one report carries, copied under the locks.
struct Report {
    bool valid = false;
    int year = 0, month = 0, day = 0;
    double sec = 0, rate = 0;
    bool rate_ = false;              // report the rate as well
    int cameras = 0;
    unsigned shown = 0;              // cameras with a picture at sec
    unsigned changed = 0;            // cameras whose picture came or went
    int fps = 30;
};

// The state of the playback position into a report; sim().m held.
Report makeReport(bool withRate)
{
    Device &d = sim().dev;
    Report r;
    if (!d.decoding || !d.decDb)
        return r;
    std::lock_guard<std::mutex> g(d.decDb->m);
    const int idx = dateIndexOfId(*d.decDb, d.decDayId);
    if (idx < 0)
        return r;
    const RecDate &date = *d.decDb->dates[(size_t)idx];
    r.valid = true;
    r.year = date.year;
    r.month = date.month;
    r.day = date.day;
    r.sec = d.decSec;
    r.rate = d.decRate;
    r.rate_ = withRate;
    r.cameras = std::min(sim().prof.cameras, (int)DB6_REI_CH);
    r.fps = d.refFps;
    const int s = (int)d.decSec;
    for (int ch = 0; ch < r.cameras; ++ch) {
        if ((d.decMask >> ch) & 1u)
            continue;
        for (const auto &plane : date.spans) {
            const std::vector<RecSpan> &v = plane[ch];
            auto it = std::upper_bound(v.begin(), v.end(), s,
                                       [](int value, const RecSpan &sp) { return value < sp.start; });
            if (it != v.begin() && s < std::prev(it)->end) {
                r.shown |= 1u << ch;
                break;
            }
        }
    }
    r.changed = d.decInfoDue ? ~0u : (r.shown ^ d.decShown);
    d.decShown = r.shown;
    d.decInfoDue = false;
    return r;
}

void deliver(const Report &r)
{
    if (!r.valid)
        return;
    sim().post([r] {
        DalDecCb f; void *c;
        { std::lock_guard<std::mutex> g(sim().m); f = sim().cb.dec; c = sim().cb.decCtx; }
        if (!f)
            return;
        static DecInfoBlock blk;   // owned by the library thread
        memset(&blk, 0, sizeof blk);
        blk.time.year = r.year; blk.time.month = r.month; blk.time.day = r.day;
        blk.time.sec = r.sec; blk.time.rate = r.rate;
        f(c, CBT_DEC_TIME, &blk);
        if (r.rate_)
            f(c, CBT_DEC_RATE, &blk);
        for (int ch = 0; ch < r.cameras; ++ch) {
            if (!((r.changed >> ch) & 1u))
                continue;
            DecChannelInfo &ci = blk.ch[ch];
            const bool on = (r.shown >> ch) & 1u;
            ci.width = on ? 704 : 0; ci.height = on ? 480 : 0;
            ci.quality = 2; ci.audio = on && ch == 0;
            ci.fps = on ? r.fps : 0;
            ci.year = r.year; ci.month = r.month; ci.day = r.day; ci.sec = r.sec;
            f(c, ch, &blk);
        }
    });
}

// Moves the position by delta seconds: into the next or previous date of
// the database past the day's ends, else to the end and paused.  True when
// the rate changed.  sim().m held.
bool advance(double delta)
{
    Device &d = sim().dev;
    double s = d.decSec + delta;
    if (s >= 0 && s < kDayEnd) {
        d.decSec = s;
        return false;
    }
    std::lock_guard<std::mutex> g(d.decDb->m);
    const int idx = dateIndexOfId(*d.decDb, d.decDayId);
    const int next = idx < 0 ? -1 : idx + (s < 0 ? -1 : 1);
    if (next >= 0 && next < (int)d.decDb->dates.size()) {
        d.decDayId = d.decDb->dates[(size_t)next]->dayId;
        d.decSec = s < 0 ? s + kDayEnd : s - kDayEnd;
        d.decSec = std::min(std::max(d.decSec, 0.0), kDayEnd - 1);
        d.decInfoDue = true;
        return false;
    }
    d.decSec = s < 0 ? 0.0 : kDayEnd - 1;
    d.decRate = 0;
    return true;
}

} // namespace

namespace dalsim {

void decoderTick()
{
    Report r;
    {
        LOCK;
        Device &d = sim().dev;
        if (!d.started || !d.decoding)
            return;
        const bool rateChanged = d.decRate != 0 && advance(d.decRate);
        r = makeReport(rateChanged);
    }
    deliver(r);
}

} // namespace dalsim

extern "C" {

int DalDecSetCb(DalDecCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    sim().cb.dec = cb; sim().cb.decCtx = ctx;
    return 0;
}

// dayId -1 plays today's date of the simulated clock; the present fails
// while the asked second has not been recorded yet.  A rate outside
// -64..64 plays at normal speed.
int DalDecStart(const char *db, int dayId, double sec, double rate, unsigned int camMask, int allDay)
{
    J("%s day:%d sec:%.1f rate:%.2f mask:%08x all:%d", textArg(db).c_str(), dayId, sec, rate,
      camMask, allDay);
    if (!db || !*db || !isDiskDbPath(db))
        return -1;
    std::shared_ptr<RecDb> rec = recDb();
    Report r;
    {
        LOCK;
        Device &d = sim().dev;
        // A refused start leaves no playback running.
        d.decoding = false;
        d.decRate = 0;
        d.decDayId = -1;
        if (!(sec >= 0 && sec < kDayEnd))
            return -1;
        int id = -1;
        {
            std::lock_guard<std::mutex> g(rec->m);
            if (dayId < 0) {
                const time_t tt = (time_t)d.simTime;
                struct tm tm;
                localtime_r(&tt, &tm);
                const RecDate *today = nullptr;
                for (int occ = 0; RecDate *x = rec->find(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, occ); ++occ)
                    today = x;
                if (!today || (int)sec >= recordedEnd(*today))
                    return -1;
                id = today->dayId;
            } else if (dateIndexOfId(*rec, dayId) >= 0) {
                id = dayId;
            }
        }
        if (id < 0)
            return -1;
        d.decDb = rec;
        d.decDayId = id;
        d.decSec = sec;
        d.decRate = (rate >= -64.0 && rate <= 64.0) ? rate : 1.0;
        d.decMask = camMask;
        d.decoding = true;
        d.decInfoDue = true;
        d.decShown = 0;
        r = makeReport(true);
    }
    deliver(r);
    return 0;
}

int DalDecStop(void)
{
    J("%s", "");
    LOCK;
    Device &d = sim().dev;
    d.decRate = 0;
    d.decDayId = -1;
    d.decoding = false;
    d.decDb.reset();
    return 0;
}

int DalDecRate(double rate)
{
    J("%.2f", rate);
    Report r;
    {
        LOCK;
        Device &d = sim().dev;
        if (!d.decoding || !(rate >= -64.0 && rate <= 64.0))
            return -1;
        d.decRate = rate;
        r = makeReport(true);
    }
    deliver(r);
    return 0;
}

// One frame forward or back; the decoder stays paused.
int DalDecStep(int forward)
{
    J("%d", forward);
    Report r;
    {
        LOCK;
        Device &d = sim().dev;
        if (!d.decoding)
            return -1;
        d.decRate = 0;
        const double frame = 1.0 / std::max(1, d.refFps);
        advance(forward ? frame : -frame);
        d.decRate = 0;
        r = makeReport(true);
    }
    deliver(r);
    return 0;
}

// A jump within date dayId (-1 or the date being played: the same date).
int DalDecPos(int dayId, double sec)
{
    J("day:%d sec:%.1f", dayId, sec);
    Report r;
    {
        LOCK;
        Device &d = sim().dev;
        if (!d.decoding || !(sec >= 0 && sec < kDayEnd))
            return -1;
        if (dayId >= 0 && dayId != d.decDayId) {
            std::lock_guard<std::mutex> g(d.decDb->m);
            if (dateIndexOfId(*d.decDb, dayId) < 0)
                return -1;
            d.decDayId = dayId;
        }
        d.decSec = sec;
        d.decInfoDue = true;
        r = makeReport(false);
    }
    deliver(r);
    return 0;
}

int DalDecCurDateId(void)
{
    J("%s", "");
    LOCK;
    return sim().dev.decoding ? sim().dev.decDayId : -1;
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

// ---- playback picture (read by the video plane) ----

namespace dalsim {

bool playbackState(PlaybackView *v)
{
    LOCK;
    Device &d = sim().dev;
    if (!d.decoding || !d.decDb || d.liveOn)
        return false;
    std::lock_guard<std::mutex> g(d.decDb->m);
    const int idx = dateIndexOfId(*d.decDb, d.decDayId);
    if (idx < 0)
        return false;
    const RecDate &date = *d.decDb->dates[(size_t)idx];
    v->year = date.year;
    v->month = date.month;
    v->day = date.day;
    v->sec = d.decSec;
    v->rate = d.decRate;
    v->shown = d.decShown;
    return true;
}

} // namespace dalsim
