// Simulated device library: the record database and its readers (Db6f*).
#include "dalsim_recdb.h"
#include "dalsim_recdb_file.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <cctype>

using namespace dalsim;

namespace dalsim {

// Keeps the simulated record database and answers the Db6f* readers from it. recDb builds one
// shared database on first use under the library lock, while dbOfPath picks it for disk paths and
// reads a fresh one for a backup file. The RecDb methods keep dates in calendar order, items
// tagged with serials, and recorded spans merged per plane and channel. A reader handle from
// Db6fOpen adds filters: setting the type, text or date filter drops the calculated result, and
// Db6fCalcFilter must run again before the date range narrows what is listed. Readers hold the
// database's own mutex while they walk it.
std::shared_ptr<RecDb> recDb()
{
    LOCK;
    std::shared_ptr<RecDb> &db = sim().dev.recDb;
    if (!db) {
        db = std::make_shared<RecDb>();
        historyFromEnv(db.get());
    }
    return db;
}

// True when the path ends in "/data<N>/data.db6", as in "/mnt/data1/data.db6". A "/data" that does
// not fit, as the first one in "/data/data1/data.db6", only moves the search on to the next.
static bool isDiskDb(const char *path)
{
    const char *p = std::strstr(path, "/data");
    while (p) {
        int n = -1;
        char rest[16] = "";
        if (std::sscanf(p, "/data%d/%15s", &n, rest) == 2 && n >= 0 && std::strcmp(rest, "data.db6") == 0)
            return true;
        p = std::strstr(p + 1, "/data");
    }
    return false;
}

// Disk paths share one live database, so handles on them see the same dates. Any other path must
// name a regular file, which is read anew on each call.
std::shared_ptr<RecDb> dbOfPath(const char *path)
{
    if (!path || !*path)
        return nullptr;
    if (isDiskDb(path))
        return recDb();
    struct stat st;
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return nullptr;
    std::shared_ptr<RecDb> db = readBackupDb(path);
    // A regular file that gives no backup database still opens, as an empty database; null is kept
    // for a path that names no regular file.
    return db ? db : std::make_shared<RecDb>();
}

RecItem recordingItem(int ch, int plane, int sec, int duration, int fidx, int ridx)
{
    RecItem it{};
    it.type = (unsigned char)ch;
    it.sec = sec;
    it.duration = duration;
    it.fidx = (unsigned char)fidx;
    it.ridx = (unsigned char)ridx;
    it.plane = (unsigned char)plane;
    return it;
}

static bool sameDay(const RecDate &d, int y, int mo, int day)
{
    return d.year == y && d.month == mo && d.day == day;
}

static bool dayBefore(const RecDate &d, int y, int mo, int day)
{
    return std::make_tuple(d.year, d.month, d.day) < std::make_tuple(y, mo, day);
}

// `occ` counts from 0 among the entries of the same day, since one day may have several; n
// advances only on a day that matches.
RecDate *RecDb::find(int y, int mo, int d, int occ)
{
    int n = 0;
    for (auto &date : dates)
        if (sameDay(*date, y, mo, d) && n++ == occ)
            return date.get();
    return nullptr;
}

// Makes a new entry even when the day already has one. With days 1, 3, 3, 5, adding 3 puts it
// before the 5, as occurrence 2 of that day. The indexes of later dates move up by one, but dayId
// and the address of each RecDate stay.
RecDate *RecDb::add(int y, int mo, int d)
{
    auto date = std::make_unique<RecDate>();
    date->year = y;
    date->month = mo;
    date->day = d;
    date->dayId = nextDayId++;
    // After every entry of an earlier date or of the same date.
    auto pos = std::find_if(dates.begin(), dates.end(), [&](const std::unique_ptr<RecDate> &e) {
        return !dayBefore(*e, y, mo, d) && !sameDay(*e, y, mo, d);
    });
    return dates.insert(pos, std::move(date))->get();
}

// Appends without sorting and only notes that the order broke; sortItems mends it when a reader
// needs it. Don't keep the returned reference across another push or a sort of the same date.
RecItem &RecDb::push(RecDate &date, const RecItem &item)
{
    if (!date.items.empty() && item.sec < date.items.back().sec)
        date.sorted = false;
    date.items.push_back(item);
    date.items.back().serial = nextSerial++;
    return date.items.back();
}

// Finds the item a segment refers to, by its serial. Serial 0 means no item.
RecItem *RecDb::item(const Seg &s, RecDate &date)
{
    if (s.date != &date || !s.serial)
        return nullptr;
    // The hint is the position the item was last known at. A sort can put another item there, so
    // the serial has to agree before the hint counts; otherwise all items are searched.
    if (s.hint < date.items.size() && date.items[s.hint].serial == s.serial)
        return &date.items[s.hint];
    for (RecItem &it : date.items)
        if (it.serial == s.serial)
            return &it;
    return nullptr;
}

// Adds the seconds [start, end) of one day, cut to 0..86400, and keeps the spans of a channel
// ordered by start with no two touching. Empty spans and unknown planes or channels are dropped.
void RecDb::addSpan(RecDate &date, int plane, int ch, int start, int end)
{
    start = std::max(0, start);
    end = std::min(86400, end);
    if (plane < 0 || plane > 1 || ch < 0 || ch >= DB6_REI_CH || start >= end)
        return;
    std::vector<RecSpan> &v = date.spans[plane][ch];
    // The usual case of a recording that goes on: the last span has the latest start, so
    // lengthening it cannot run into another one.
    if (!v.empty() && v.back().end >= start && v.back().start <= start) {
        v.back().end = std::max(v.back().end, end);
        return;
    }
    // Insert in order and merge with the neighbours it touches.
    auto it = std::lower_bound(v.begin(), v.end(), start,
                               [](const RecSpan &s, int value) { return s.start < value; });
    // With 0-10, 20-30 and 40-50 stored, adding 10-40 first joins 0-10 to make 0-40, then the loop
    // below takes in 20-30 and 40-50 and leaves the single span 0-50.
    it = v.insert(it, RecSpan{start, end});
    if (it != v.begin() && std::prev(it)->end >= it->start) {
        std::prev(it)->end = std::max(std::prev(it)->end, it->end);
        // erase returns the position after the removed span, so one step back is the merged span
        // from which the loop goes on.
        it = std::prev(v.erase(it));
    }
    while (std::next(it) != v.end() && std::next(it)->start <= it->end) {
        it->end = std::max(it->end, std::next(it)->end);
        v.erase(std::next(it));
    }
}

// Stable, so items of the same second stay in the order they were pushed. Positions change here,
// which is why RecDb::item checks serials.
void RecDb::sortItems(RecDate &date)
{
    if (date.sorted)
        return;
    std::stable_sort(date.items.begin(), date.items.end(),
                     [](const RecItem &a, const RecItem &b) { return a.sec < b.sec; });
    date.sorted = true;
}

} // namespace dalsim

// The Db6f* entry points keep the C linkage of their declarations in dal.h.

// ========================================================================
// Record database readers.  A handle sees the database its path names
// (dbOfPath) through its filters.
// ========================================================================
struct Db6File {
    // Keeps the database alive while the handle is open; never null in a handle from Db6fOpen.
    std::shared_ptr<RecDb> db;
    std::string path;
    int flags = 0;
    unsigned int mask = 0;          // cameras left out
    bool typeOn = false;
    // Indexed as itemClass splits a type: types below 160 use rows 0 to 4, higher ones share row
    // 8.
    unsigned char type[9][32] = {};
    std::string text;               // POS text filter, "" = none
    bool dateOn = false;
    // Both ends belong to the range; used only while dateOn is set.
    DbDate from{}, to{};
    int rei = 0;                    // non-zero: event recordings only
    bool calc = false;              // the filter was calculated
    // Points at entries of db; used only while calc is set.
    std::vector<const RecDate *> matching;
    // Owns the strings that DayEventItem text pointers refer to, until the next Db6fReadItem that
    // gets as far as a valid date, or Db6fClose.
    std::vector<std::string> texts; // POS texts of the last item read
};

// Row of the type filter and index within it of an item; camera items also
// give their camera.
static void itemClass(unsigned char type, int *row, int *idx, int *camera)
{
    *row = type / 32 < 5 ? type / 32 : 8;
    *idx = type % 32;
    *camera = *row == 1 ? -1 : *idx;
}

static bool containsText(const std::string &hay, const std::string &needle)
{
    auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end(), [](char a, char b) {
        return std::toupper((unsigned char)a) == std::toupper((unsigned char)b);
    });
    return it != hay.end();
}

// Applies the camera mask, type table and text filter, but not the date range. Type 130 is row 4,
// index 2, camera 2; type 40 is row 1, index 8 and has no camera, so the mask cannot hide it.
static bool itemPasses(const Db6File *f, const RecItem &it)
{
    int row, idx, camera;
    itemClass(it.type, &row, &idx, &camera);
    if (camera >= 0 && camera < 32 && (f->mask >> camera) & 1u)
        return false;
    if (f->typeOn && !f->type[row][idx])
        return false;
    // With a text filter set, only row 4 items (types 128 to 159) can pass.
    if (!f->text.empty() && (row != 4 || !containsText(it.text, f->text)))
        return false;
    return true;
}

static int matchingItems(const Db6File *f, const RecDate &d)
{
    int n = 0;
    for (const RecItem &it : d.items)
        n += itemPasses(f, it);
    return n;
}

static bool inRange(const Db6File *f, const RecDate &d)
{
    if (!f->dateOn)
        return true;
    // Wide enough for any date a query hands in.
    auto key = [](int y, int m, int day) { return int64_t(y) * 10000 + int64_t(m) * 100 + day; };
    // 2024-02-03 becomes 20240203, so comparing numbers compares dates. A range whose start is
    // after its end holds no date.
    const int64_t k = key(d.year, d.month, d.day);
    return k >= key(f->from.year, f->from.month, f->from.day) && k <= key(f->to.year, f->to.month, f->to.day);
}

// The dates the handle shows, in order (db mutex held).
static std::vector<const RecDate *> visibleDates(const Db6File *f)
{
    // Until Db6fCalcFilter has run, every date of the database shows, whatever filters are set.
    if (f->calc)
        return f->matching;
    std::vector<const RecDate *> out;
    if (f->db)
        for (const auto &d : f->db->dates)
            out.push_back(d.get());
    return out;
}

// Compares each date with the last month listed only, which relies on the calendar order that
// RecDb::add keeps.
static std::vector<std::pair<int, int>> months(const Db6File *f)
{
    std::vector<std::pair<int, int>> out;
    for (const RecDate *d : visibleDates(f))
        if (out.empty() || out.back() != std::make_pair(d->year, d->month))
            out.emplace_back(d->year, d->month);
    return out;
}

// The database entry of a date index, null when there is none.
static RecDate *dateAt(const Db6File *f, int idx)
{
    // Date indexes count all entries of the database, not just the visible ones, so filters never
    // shift them.
    if (!f || !f->db || idx < 0 || idx >= (int)f->db->dates.size())
        return nullptr;
    return f->db->dates[(size_t)idx].get();
}

// Uses the local `f`, so it must come after the null check of the handle.
#define DBLOCK std::lock_guard<std::mutex> dbLock_(f->db->m)

// The caller owns the handle and gives it back through Db6fClose. `root`, `a` and `b` are only
// logged.
Db6File *Db6fOpen(const char *path, const char *root, int a, int b, int flags, unsigned int camMask)
{
    J("%s %s %d %d flags:%d mask:%08x", textArg(path).c_str(), textArg(root).c_str(), a, b, flags,
      camMask);
    if (!path || !*path)
        return nullptr;
    std::shared_ptr<RecDb> db = dbOfPath(path);
    if (!db)
        return nullptr;
    auto *f = new Db6File;
    f->path = path;
    f->flags = flags;
    f->mask = camMask;
    f->db = std::move(db);
    return f;
}

int Db6fClose(Db6File *f) { J("%p", (void *)f); delete f; return 0; }

int Db6fFilterRei(Db6File *f, int rei)
{
    J("rei:%d", rei);
    if (!f)
        return -1;
    // Leaves `calc` alone: this flag matters only to eachSpan and has no part in which dates
    // match.
    f->rei = rei;
    return 0;
}

int Db6fFilterType(Db6File *f, const unsigned char filter[9][32])
{
    J("%d", filter != nullptr);
    if (!f || !filter)
        return -1;
    memcpy(f->type, filter, sizeof f->type);
    f->typeOn = true;
    f->calc = false;
    return 0;
}

int Db6fFilterTextin(Db6File *f, const char *text, int ch)
{
    J("%s ch:%d", textArg(text).c_str(), ch);
    if (!f)
        return -1;
    // Null or empty text turns the filter off; longer text is cut at 256 bytes.
    f->text = text ? std::string(text, strnlen(text, 256)) : std::string();
    f->calc = false;
    return 0;
}

int Db6fFilterDate(Db6File *f, const DbDate *from, const DbDate *to, int flags)
{
    J("%04d-%02d-%02d..%04d-%02d-%02d flags:%d", from ? from->year : 0, from ? from->month : 0,
      from ? from->day : 0, to ? to->year : 0, to ? to->month : 0, to ? to->day : 0, flags);
    if (!f)
        return -1;
    // The range counts only when both ends are given with year, month and day above zero; anything
    // else turns the date filter off.
    f->dateOn = from && to && from->year > 0 && from->month > 0 && from->day > 0 && to->year > 0
             && to->month > 0 && to->day > 0;
    if (from) f->from = *from;
    if (to) f->to = *to;
    f->calc = false;
    return 0;
}

int Db6fCalcFilter(Db6File *f, void *ctx, Db6fProgressCb cb)
{
    J("cb:%d", cb != nullptr);
    if (!f)
        return -1;
    // Progress is gathered under the database mutex and posted after it is released, so no
    // callback is posted with the mutex held.
    std::vector<std::array<int, 3>> reports;
    {
        DBLOCK;
        f->matching.clear();
        const int total = (int)f->db->dates.size();
        // About ten reports: 25 dates give a step of 2, so reports at 2, 4 and so on to 24, then a
        // last one at 25. Below 20 dates the step is 1. An empty database sends none.
        const int step = std::max(1, total / 10);
        int hits = 0;
        for (int i = 0; i < total; ++i) {
            const RecDate &d = *f->db->dates[(size_t)i];
            if (inRange(f, d)) {
                const int n = matchingItems(f, d);
                if (n > 0)
                    f->matching.push_back(&d);
                // Counts items, not dates.
                hits += n;
            }
            if ((i + 1) % step == 0 || i + 1 == total)
                reports.push_back({i + 1, total, hits});
        }
        f->calc = true;
    }
    // Each posted call carries its own copy of the numbers, but `ctx` only as a pointer, which
    // must still be valid when the call runs.
    if (cb)
        for (const auto &r : reports)
            sim().post([ctx, cb, r] {
                int counters[3] = {r[0], r[1], r[2]};
                cb(ctx, counters);
            });
    return 0;
}

int Db6fNumMonth(Db6File *f)
{
    J("%s", "");
    if (!f)
        return -1;
    DBLOCK;
    return (int)months(f).size();
}

// The index is a place in the months now visible, so it may change when a filter is set or
// calculated.
int Db6fMonthIdx(Db6File *f, int year, int month)
{
    J("%d-%d", year, month);
    if (!f)
        return -1;
    DBLOCK;
    const auto list = months(f);
    auto it = std::find(list.begin(), list.end(), std::make_pair(year, month));
    return it == list.end() ? -1 : (int)(it - list.begin());
}

int Db6fReadMonth(Db6File *f, int monthIdx, int n, MonthMap *map)
{
    J("idx:%d n:%d", monthIdx, n);
    if (!f || !map || n < 1)
        return 0;
    DBLOCK;
    const auto list = months(f);
    if (monthIdx < 0 || monthIdx >= (int)list.size())
        return 0;
    memset(map, 0, sizeof *map);
    map->year = list[(size_t)monthIdx].first;
    map->month = list[(size_t)monthIdx].second;
    // Days index the map directly from 1. A day with two entries counts 2.
    for (const RecDate *d : visibleDates(f))
        if (d->year == map->year && d->month == map->month && d->day >= 1 && d->day <= 31)
            ++map->day[d->day];
    return 1;
}

// The occurrence counts visible entries, while the result is an index into all of them. If a day
// has two entries and only the second matches, occurrence 0 gives the index of the second.
int Db6fDateIdxInSameDate(Db6File *f, const DbDate *date, int occurrence)
{
    J("%04d-%02d-%02d occ:%d", date ? date->year : 0, date ? date->month : 0, date ? date->day : 0,
      occurrence);
    if (!f || !date || occurrence < 0)
        return -1;
    DBLOCK;
    int n = 0;
    for (const RecDate *d : visibleDates(f))
        if (sameDay(*d, date->year, date->month, date->day) && n++ == occurrence)
            for (size_t i = 0; i < f->db->dates.size(); ++i)
                if (f->db->dates[i].get() == d)
                    return (int)i;
    return -1;
}

int Db6fReadDate(Db6File *f, int dateIdx, int n, DbDate *date)
{
    J("idx:%d n:%d", dateIdx, n);
    if (!f || !date || n < 1)
        return 0;
    DBLOCK;
    const RecDate *d = dateAt(f, dateIdx);
    if (!d)
        return 0;
    date->year = d->year;
    date->month = d->month;
    date->day = d->day;
    // The count follows the item filters but not the date range.
    date->count = matchingItems(f, *d);
    date->day_id = d->dayId;
    return 1;
}

// The bits of one plane of a date, for the channels the handle shows:
// fn(ch, span) for each recorded span.
template <class Fn>
static void eachSpan(const Db6File *f, const RecDate &d, int plane, Fn fn)
{
    // With the event filter on, plane 0 yields nothing and plane 1 alone is shown.
    if (plane == 0 && f->rei)
        return;
    // The mask has 32 bits and the callers' arrays 32 rows, so DB6_REI_CH must not go above 32.
    for (int ch = 0; ch < DB6_REI_CH; ++ch)
        if (!((f->mask >> ch) & 1u))
            for (const RecSpan &s : d.spans[plane][ch])
                fn(ch, s);
}

// Bits [lo, hi) of the unit-sized slots of [base, base + 64 * unit) that a
// span touches.
static uint64_t slotBits(const RecSpan &s, int base, int unit, int slots)
{
    // For hours of a day, a span 3500-7300 touches slots 0, 1 and 2 and gives binary 111.
    const int a = std::max(s.start, base);
    const int b = std::min(s.end, base + slots * unit);
    if (a >= b)
        return 0;
    const int lo = (a - base) / unit;
    // The end is exclusive: a span up to 7200 ends in hour slot 1, not 2.
    const int hi = (b - 1 - base) / unit;
    // Shifting a 64-bit value by 64 is undefined, so a span reaching slot 63 takes the full mask
    // instead.
    const uint64_t upper = hi >= 63 ? ~uint64_t(0) : ((uint64_t(1) << (hi + 1)) - 1);
    return upper & ~((uint64_t(1) << lo) - 1);
}

static int readRei(Db6File *f, int dateIdx, uint64_t *a, uint64_t *b, int base, int unit, int slots)
{
    // Cleared before any check, so a failed call leaves empty rows instead of old bits. Either
    // array may be null.
    if (a) memset(a, 0, 32 * sizeof(uint64_t));
    if (b) memset(b, 0, 32 * sizeof(uint64_t));
    if (!f)
        return -1;
    DBLOCK;
    const RecDate *d = dateAt(f, dateIdx);
    if (!d)
        return -1;
    uint64_t *planes[2] = {a, b};
    for (int p = 0; p < 2; ++p)
        if (planes[p])
            eachSpan(f, *d, p, [&](int ch, const RecSpan &s) {
                planes[p][ch] |= slotBits(s, base, unit, slots);
            });
    return 0;
}

int Db6fReadReiDay(Db6File *f, int dateIdx, uint64_t planeA[32], uint64_t planeB[32])
{
    J("idx:%d", dateIdx);
    return readRei(f, dateIdx, planeA, planeB, 0, 3600, 24);
}

int Db6fReadReiHour(Db6File *f, int dateIdx, int hour, uint64_t rowA[32], uint64_t rowB[32])
{
    J("idx:%d hour:%d", dateIdx, hour);
    // A null handle makes readRei clear the rows and return -1 without touching a database.
    if (hour < 0 || hour > 23)
        return readRei(nullptr, -1, rowA, rowB, 0, 1, 0);
    return readRei(f, dateIdx, rowA, rowB, hour * 3600, 60, 60);
}

int Db6fReadReiMin(Db6File *f, int dateIdx, int hour, int minute, uint64_t rowA[32], uint64_t rowB[32])
{
    J("idx:%d %02d:%02d", dateIdx, hour, minute);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return readRei(nullptr, -1, rowA, rowB, 0, 1, 0);
    // One slot a second, bits 0 to 59.
    return readRei(f, dateIdx, rowA, rowB, hour * 3600 + minute * 60, 1, 60);
}

int Db6fGetAvc(Db6File *f, int dateIdx, DbAvcInfo *avc)
{
    J("idx:%d", dateIdx);
    if (!f || !avc)
        return -1;
    // The values come from the board profile and the current frame rate, not from the database, so
    // the library lock is taken and dateIdx is only logged.
    LOCK;
    sim().prof.fillDbAvc(avc, sim().dev.refFps != 30);
    return 0;
}

// Returns how many items were written. `first` counts only items that pass the filters, so a
// caller can page with it.
int Db6fReadItem(Db6File *f, int dateIdx, int first, int count, unsigned char area[164], DayEventItem *items)
{
    J("idx:%d first:%d count:%d", dateIdx, first, count);
    if (area) memset(area, 0, 164);
    if (!f || !items || first < 0 || count <= 0)
        return 0;
    DBLOCK;
    RecDate *d = dateAt(f, dateIdx);
    if (!d)
        return 0;
    // Sorts the shared entry itself, not a copy, so it needs the database mutex.
    RecDb::sortItems(*d);
    f->texts.clear();
    // The texts must not move while the items point at them.
    f->texts.reserve(std::min((size_t)count, d->items.size()));
    int seen = 0;
    int n = 0;
    for (const RecItem &it : d->items) {
        if (n >= count)
            break;
        // `seen` advances only for passing items: with first 2 and count 2, passing items 0 and 1
        // are skipped, and 2 and 3 are written.
        if (!itemPasses(f, it) || seen++ < first)
            continue;
        DayEventItem &out = items[n++];
        memset(&out, 0, sizeof out);
        out.type = it.type;
        out.hour = (unsigned char)(it.sec / 3600);
        out.minute = (unsigned char)(it.sec / 60 % 60);
        // Seconds are stored doubled: 45296 is 12:34:56 and gives sec2 112. The largest, 118, fits
        // the byte.
        out.sec2 = (unsigned char)(it.sec % 60 * 2);
        out.duration = it.duration;
        // The type decides which part of the union is filled; types outside these three ranges
        // leave it zero.
        if (it.type < 32) {
            out.u.b[4] = it.fidx;
            out.u.b[7] = it.ridx;
        } else if (it.type >= 96 && it.type < 128) {
            out.u.w[0] = it.w0;
            out.u.w[1] = it.w1;
        } else if (it.type >= 128 && it.type < 160) {
            f->texts.push_back(it.text);
            out.u.txt.text = f->texts.back().c_str();
            out.u.txt.len = (int)it.text.size();
        }
    }
    return n;
}

// Db6CheckSd is in dalsim_storage.cpp, beside the disks it checks.

void db6_printf(int level, const char *src, int line, const char *f, ...)
{
    char buf[1024];
    va_list ap;
    va_start(ap, f);
    // Longer messages are cut to 1023 characters.
    std::vsnprintf(buf, sizeof buf, f ? f : "", ap);
    va_end(ap);
    size_t n = std::strlen(buf);
    // Trailing newlines go because the output below adds its own.
    while (n && buf[n - 1] == '\n')
        buf[--n] = 0;
    std::fprintf(stderr, "[%d] %s:%d %s\n", level, src ? src : "?", line, buf);
    sim().log("db6_printf", fmt("%s:%d %s", src ? src : "?", line, buf));
}
