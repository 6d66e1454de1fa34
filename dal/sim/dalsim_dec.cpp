// Simulated device library: the decoder.  It plays a date of the unit's
// record database or of a backed-up database file: the position moves by
// the rate each second of the simulated clock (forward and back, slow,
// paused, frame steps onto the frame grid), crosses into the next or
// previous recorded date at the day's ends, and reports date, time, rate
// and the pictures of its channels through the decoder callback on the
// library's event thread.
//
// In normal mode channel n shows camera n at the position.  In thumbnail
// mode channel n (n below the thumbnail's cells) shows the thumbnail's
// camera at the position plus n times the thumbnail's spacing; in panorama
// mode channel n (n below the cells of the main output's layout) shows the
// panorama's camera at the position plus n times the day divided by those
// cells.  Each such channel carries its own date and time.
#include "dalsim_pbpic.h"
#include "dalsim_recdb.h"

#include <cmath>

using namespace dalsim;

namespace {

const double kDayEnd = 86400.0;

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

// Camera ch has a recording at second s of the date.  With db->m held.
bool recordedAt(const RecDate &date, int ch, int s)
{
    for (const auto &plane : date.spans) {
        const std::vector<RecSpan> &v = plane[ch];
        auto it = std::upper_bound(v.begin(), v.end(), s,
                                   [](int value, const RecSpan &sp) { return value < sp.start; });
        if (it != v.begin() && s < std::prev(it)->end)
            return true;
    }
    return false;
}

// The calendar date `days` after date (y, m, d).
void addDays(int *y, int *m, int *d, int days)
{
    struct tm t{};
    t.tm_year = *y - 1900;
    t.tm_mon = *m - 1;
    t.tm_mday = *d + days;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    mktime(&t);
    *y = t.tm_year + 1900;
    *m = t.tm_mon + 1;
    *d = t.tm_mday;
}

// What one channel of the decoder shows.
struct Cell {
    int camera = -1;                  // -1: nothing
    int year = 0, month = 0, day = 0;
    double sec = 0;
    bool shown = false;               // a recorded picture
};

// The channels of the position; their count.  sim().m and the database's
// mutex held.
int cellsOf(const Device &d, const RecDb &db, const RecDate &date, int cameras, Cell out[32])
{
    int count = cameras;
    int camera = -1;
    double spacing = 0;
    if (d.decMode == 1) {
        count = std::min(d.thumbCount, cameras);
        camera = d.thumbCh;
        spacing = d.thumbDur;
    } else if (d.decMode == 2) {
        const LayoutDef *l = Profile::layoutDef(d.layout[0]);
        count = std::min(l ? l->cells : 1, cameras);
        camera = d.panoCh;
        spacing = kDayEnd / std::max(1, count);
    }
    count = std::max(0, std::min(count, 32));
    for (int n = 0; n < count; ++n) {
        Cell &c = out[n];
        c.camera = d.decMode == 0 ? n : camera;
        double s = d.decSec + spacing * n;
        const int days = (int)std::floor(s / kDayEnd);
        s -= days * kDayEnd;
        c.year = date.year;
        c.month = date.month;
        c.day = date.day;
        const RecDate *on = &date;
        if (days != 0) {
            addDays(&c.year, &c.month, &c.day, days);
            on = nullptr;
            for (const auto &e : db.dates)
                if (e->year == c.year && e->month == c.month && e->day == c.day) {
                    on = e.get();
                    break;
                }
        }
        c.sec = s;
        c.shown = on && c.camera >= 0 && c.camera < cameras && !((d.decMask >> c.camera) & 1u)
                  && recordedAt(*on, c.camera, (int)s);
    }
    return count;
}

// What one report carries, copied under the locks.
struct Report {
    bool valid = false;
    int year = 0, month = 0, day = 0;
    double sec = 0, rate = 0;
    bool rate_ = false;              // report the rate as well
    bool cellTimes = false;          // thumbnail and panorama: the time report carries the cells
    int cells = 0;
    Cell cell[32];
    unsigned changed = 0;            // channels whose picture came or went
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
    r.cellTimes = d.decMode == 1 || d.decMode == 2;
    r.fps = d.refFps;
    r.cells = cellsOf(d, *d.decDb, date, std::min(sim().prof.cameras, (int)DB6_REI_CH), r.cell);
    unsigned shown = 0;
    for (int n = 0; n < r.cells; ++n)
        if (r.cell[n].shown)
            shown |= 1u << n;
    r.changed = d.decInfoDue ? ~0u : (shown ^ d.decShown);
    d.decShown = shown;
    d.decInfoDue = false;
    return r;
}

void fillChannel(DecChannelInfo &ci, const Cell &c, int fps)
{
    ci.width = c.shown ? 704 : 0;
    ci.height = c.shown ? 480 : 0;
    ci.quality = 2;
    ci.audio = c.shown && c.camera == 0;
    ci.fps = c.shown ? fps : 0;
    ci.year = c.year; ci.month = c.month; ci.day = c.day; ci.sec = c.sec;
}

// The pictures that came or went, then the moment (with each cell's own in
// thumbnail and panorama mode) and the rate.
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
        for (int n = 0; n < r.cells; ++n) {
            if (!((r.changed >> n) & 1u))
                continue;
            fillChannel(blk.ch[n], r.cell[n], r.fps);
            f(c, n, &blk);
        }
        memset(&blk, 0, sizeof blk);
        blk.time.year = r.year; blk.time.month = r.month; blk.time.day = r.day;
        blk.time.sec = r.sec; blk.time.rate = r.rate;
        if (r.cellTimes)
            for (int n = 0; n < r.cells; ++n)
                fillChannel(blk.ch[n], r.cell[n], r.fps);
        f(c, CBT_DEC_TIME, &blk);
        if (r.rate_)
            f(c, CBT_DEC_RATE, &blk);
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
        // Within the day, a frame before its end at the latest.
        d.decSec = std::min(std::max(d.decSec, 0.0), kDayEnd - 1.0 / std::max(1, d.refFps));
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

// db is the unit's database or a backed-up database file.  dayId -1 plays
// today's date of the simulated clock; the present fails while the asked
// second has not been recorded yet.  A rate outside -64..64 plays at
// normal speed.
int DalDecStart(const char *db, int dayId, double sec, double rate, unsigned int camMask, int allDay)
{
    J("%s day:%d sec:%.1f rate:%.2f mask:%08x all:%d", textArg(db).c_str(), dayId, sec, rate,
      camMask, allDay);
    {
        LOCK;
        Device &d = sim().dev;
        // A refused start leaves no playback running.
        d.decoding = false;
        d.decRate = 0;
        d.decDayId = -1;
        d.decDb.reset();
        if (d.decRefuse || !(sec >= 0 && sec < kDayEnd))
            return -1;
    }
    if (!db || !*db)
        return -1;
    std::shared_ptr<RecDb> rec = dbOfPath(db);
    if (!rec)
        return -1;
    Report r;
    {
        LOCK;
        Device &d = sim().dev;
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

// One frame forward or back, onto the frame grid of the standard's frame
// rate; the decoder stays paused.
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
        const int fps = std::max(1, d.refFps);
        const double frames = d.decSec * fps;
        const double to = (forward ? std::floor(frames + 1e-6) + 1 : std::ceil(frames - 1e-6) - 1) / fps;
        if (to >= 0 && to < kDayEnd)
            d.decSec = to;
        else
            advance(to - d.decSec);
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

int DalDecSetMode(int mode)
{
    J("%d", mode);
    if (mode < 0 || mode > 2)
        return -1;
    LOCK;
    sim().dev.decMode = mode;
    sim().dev.decInfoDue = true;
    return 0;
}

int DalDecSetDeint(int on) { J("%d", on); return 0; }
int DalDecSetOverlap(int on) { J("%d", on); return 0; }
int DalDecSetTimeRei(int rei) { J("%d", rei); return 0; }
int DalDecSetEventList(const unsigned char list[9][32], int flags)
{
    J("list:%d flags:%d", list != nullptr, flags);
    return list ? 0 : -1;
}
int DalDecSetActiveCam(int visible) { J("%d", visible); return 0; }

int DalDecSetThumbnail(int count, int ch, int dur)
{
    J("count:%d ch:%d dur:%d", count, ch, dur);
    if (count < 0 || ch < 0 || ch >= 32 || dur < 0)
        return -1;
    LOCK;
    Device &d = sim().dev;
    d.thumbCount = std::min(count, 32);
    d.thumbCh = ch;
    d.thumbDur = dur;
    d.decInfoDue = true;
    return 0;
}

int DalDecSetPanorama(int ch)
{
    J("ch:%d", ch);
    if (ch < 0 || ch >= 32)
        return -1;
    LOCK;
    sim().dev.panoCh = ch;
    sim().dev.decInfoDue = true;
    return 0;
}

} // extern "C"

void DalSimDecRefuse(bool refuse)
{
    LOCK;
    sim().dev.decRefuse = refuse;
}

double DalSimDecPosition()
{
    LOCK;
    return sim().dev.decoding ? sim().dev.decSec : -1.0;
}

// ---- playback picture (read by the video plane) ----

namespace dalsim {

bool playbackState(PlaybackView *v)
{
    LOCK;
    Device &d = sim().dev;
    if (d.liveOn)
        return false;
    v->fps = std::max(1, d.refFps);
    // The output plays back: without a running decoder it shows nothing.
    if (!d.decoding || !d.decDb)
        return true;
    std::lock_guard<std::mutex> g(d.decDb->m);
    const int idx = dateIndexOfId(*d.decDb, d.decDayId);
    if (idx < 0)
        return true;
    const RecDate &date = *d.decDb->dates[(size_t)idx];
    Cell cells[32];
    const int n = cellsOf(d, *d.decDb, date, std::min(sim().prof.cameras, (int)DB6_REI_CH), cells);
    for (int i = 0; i < n; ++i) {
        if (!cells[i].shown)
            continue;
        PlaybackCell &c = v->cell[i];
        c.camera = cells[i].camera;
        c.year = cells[i].year;
        c.month = cells[i].month;
        c.day = cells[i].day;
        c.sec = cells[i].sec;
    }
    return true;
}

} // namespace dalsim
