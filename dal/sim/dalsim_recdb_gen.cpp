// Simulated device library: the record database's test interface and the
// generated history.
#include "dalsim_recdb.h"

#include <random>

using namespace dalsim;

namespace {

// Occurrence occ of a date, made when it is the next one.
RecDate *dateOrNew(RecDb &db, int y, int m, int d, int occ)
{
    if (occ < 0)
        return nullptr;
    if (RecDate *date = db.find(y, m, d, occ))
        return date;
    // Occurrences of a date are made without gaps: 2 is refused until 1 exists, while 0 on a new
    // date is made straight away.
    if (occ > 0 && !db.find(y, m, d, occ - 1))
        return nullptr;
    return db.add(y, m, d);
}

bool validDate(int y, int m, int d)
{
    return y >= 1970 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

// The same seconds are kept in two forms, a span for coverage and an item for the event list, so
// both must be added together. Seconds 100 to 160 give the span [100, 160) and an item of duration
// 60. The caller holds the database mutex.
void addRecording(RecDb &db, RecDate &date, int ch, int plane, int from, int to, int fidx, int ridx)
{
    RecDb::addSpan(date, plane, ch, from, to);
    db.push(date, recordingItem(ch, plane, from, to - from, fidx, ridx));
}

const char *const kGoods[] = {"COFFEE", "BAGEL", "MILK", "BREAD", "SANDWICH", "WATER", "SODA", "CHIPS"};

std::string receipt(std::mt19937 &rng, int till)
{
    std::string text = fmt("REG %d  #%04u\n", till, unsigned(rng() % 10000));
    int total = 0;
    const int lines = 1 + int(rng() % 3);
    for (int i = 0; i < lines; ++i) {
        const int cents = 50 + int(rng() % 900);
        total += cents;
        text += fmt("%s  %d.%02d\n", kGoods[rng() % 8], cents / 100, cents % 100);
    }
    // The extra line leaves the total as it is.
    if (rng() % 20 == 0)
        text += "VOID\n";
    return text + fmt("TOTAL %d.%02d", total / 100, total % 100);
}

// One generated occurrence covering [from, to) of its day.
void generateDate(RecDb &db, RecDate &date, const DalSimHistory &h, std::mt19937 &rng, int from, int to)
{
    static const int fpsSteps[4] = {9, 8, 7, 5};
    // A range of one second would make the modulus for the cut points below zero. The date entry,
    // already added by the caller, then stays without records.
    if (to - from < 2)
        return;
    const int cameras = std::min(std::max(h.cameras, 1), (int)DB6_REI_CH);
    for (int ch = 0; ch < cameras; ++ch) {
        if (ch % 4 == 3)
            continue;                       // records on events only
        const int segments = 1 + int(rng() % 3);
        std::vector<int> cut{from, to};
        // Cuts fall strictly inside the range: for 0 to 10 the draw is 0..8 and the cut 1..9. Two
        // cuts may be equal.
        for (int i = 1; i < segments; ++i)
            cut.push_back(from + 1 + int(rng() % unsigned(to - from - 1)));
        std::sort(cut.begin(), cut.end());
        for (size_t i = 0; i + 1 < cut.size(); ++i) {
            // The first segment starts exactly at the range's start; later ones leave a gap of up
            // to 119 seconds after their cut. With cuts at 1000 and 1050 and a gap of 60, the
            // start 1060 lies past the segment's end and the segment is dropped.
            const int start = cut[i] + (i ? int(rng() % 120) : 0);
            if (start < cut[i + 1])
                addRecording(db, date, ch, 0, start, cut[i + 1], fpsSteps[rng() % 4], int(rng() % 3));
        }
    }
    // The daily number is scaled to the part of the day covered and rounded down: 200 a day over
    // 43200 seconds gives 100. The product is taken in 64 bits so that a large setting can't
    // overflow.
    const int events = int((long long)std::max(h.eventsPerDay, 0) * (to - from) / 86400);
    const int sensors = std::min(cameras, 16);
    for (int i = 0; i < events; ++i) {
        const int sec = from + int(rng() % unsigned(to - from));
        // Out of ten values, three give a sensor event, three an event of type 64 plus camera, one
        // a video loss and three a POS receipt. The type is a base plus the camera number, so a
        // receipt of camera 5 has type 133.
        const unsigned kind = rng() % 10;
        RecItem ev{};
        ev.sec = sec;
        int camera;
        if (kind < 3) {
            camera = int(rng() % unsigned(sensors));
            ev.type = (unsigned char)(32 + camera);
            ev.duration = 1 + int(rng() % 60);
        } else if (kind < 6) {
            camera = int(rng() % unsigned(cameras));
            ev.type = (unsigned char)(64 + camera);
            ev.duration = 1 + int(rng() % 60);
        } else if (kind < 7) {
            camera = int(rng() % unsigned(cameras));
            ev.type = (unsigned char)(96 + camera);
            ev.duration = 5 + int(rng() % 300);
            ev.w1 = 1;
            // The signal's return is an item of its own: a loss at 1000 lasting 100 seconds gets
            // one at 1100. A loss that reaches the end of the range gets none.
            if (sec + ev.duration < to) {
                RecItem back{};
                back.type = ev.type;
                back.sec = sec + ev.duration;
                back.w0 = 1;
                db.push(date, back);
            }
        } else {
            camera = int(rng() % unsigned(cameras));
            ev.type = (unsigned char)(128 + camera);
            ev.text = receipt(rng, camera + 1);
        }
        db.push(date, ev);
        // Video loss alone starts no event recording. For the others it runs from 3 seconds before
        // to 10..29 seconds after, cut to the range: an event at 100 with a draw of 5 records [97,
        // 115).
        if (kind < 6 || kind >= 7) {
            const int start = std::max(from, sec - 3);
            const int end = std::min(to, sec + 10 + int(rng() % 20));
            if (start < end)
                addRecording(db, date, camera, 1, start, end, 9, 0);
        }
    }
    // Items were pushed camera by camera and at random times, so they are put in order once all
    // are in.
    RecDb::sortItems(date);
}

} // namespace

void DalSimRecDbClear()
{
    LOCK;
    // The database is replaced, not emptied, so a caller still holding the earlier pointer can go
    // on using the old one.
    sim().dev.recDb = std::make_shared<RecDb>();
}

static void generate(RecDb *db, const DalSimHistory &h);

namespace dalsim {

void historyFromEnv(RecDb *db)
{
    const char *p = std::getenv("DAL_SIM_HISTORY_DAYS");
    const int days = p ? std::atoi(p) : 0;
    if (days < 1 || days > 366)
        return;
    // Up to the present moment of the simulated clock.
    DalSimHistory h;
    const time_t now = (time_t)sim().dev.simTime;
    struct tm t;
    localtime_r(&now, &t);
    h.lastDayEnd = t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
    h.year = t.tm_year + 1900;
    h.month = t.tm_mon + 1;
    // This may be zero or negative; generate() lets mktime carry it into earlier months. 30 days
    // up to 10 March give day -19, which is 9 February in a common year.
    h.day = t.tm_mday - (days - 1);
    h.days = days;
    h.cameras = std::min(std::max(sim().prof.cameras, 1), (int)DB6_REI_CH);
    // generate() needs this mutex held. It is taken after sim().m here, so taking the two in the
    // opposite order elsewhere could deadlock.
    std::lock_guard<std::mutex> g(db->m);
    generate(db, h);
}

} // namespace dalsim

// Returns the number of date entries in the whole database, earlier ones and repeated dates
// included, not the days just generated.
int DalSimRecDbGenerate(const DalSimHistory &h)
{
    std::shared_ptr<RecDb> db = recDb();
    std::lock_guard<std::mutex> g(db->m);
    generate(db.get(), h);
    return (int)db->dates.size();
}

static void generate(RecDb *db, const DalSimHistory &h)
{
    // One generator feeds every day, so adding or removing a draw changes all that is generated
    // after it.
    std::mt19937 rng(h.seed);
    for (int k = 0; k < h.days; ++k) {
        // The last day ends where the history ends; nothing of it recorded:
        // no such date.
        const int end = k == h.days - 1 ? std::min(std::max(h.lastDayEnd, 0), 86400) : 86400;
        if (end <= 0)
            break;
        struct tm t{};
        t.tm_year = h.year - 1900;
        t.tm_mon = h.month - 1;
        t.tm_mday = h.day + k;
        // Noon keeps a daylight-saving shift from moving the result to a neighbouring date.
        t.tm_hour = 12;
        t.tm_isdst = -1;
        // Normalises the fields, which are read back below: 32 January becomes 1 February.
        mktime(&t);
        const int y = t.tm_year + 1900, m = t.tm_mon + 1, d = t.tm_mday;
        // The clock set back from 12:00 to 11:00: the first occurrence ends at 43200 and the
        // second starts at 39600, so that hour exists in both. A day ending by 11:00 gets one
        // occurrence only.
        if (k == h.repeatDay) {
            generateDate(*db, *db->add(y, m, d), h, rng, 0, std::min(43200, end));
            if (end > 39600)
                generateDate(*db, *db->add(y, m, d), h, rng, 39600, end);
        } else {
            generateDate(*db, *db->add(y, m, d), h, rng, 0, end);
        }
    }
}

int DalSimRecDbAddDate(int year, int month, int day)
{
    if (!validDate(year, month, day))
        return -1;
    std::shared_ptr<RecDb> db = recDb();
    std::lock_guard<std::mutex> g(db->m);
    db->add(year, month, day);
    // The new entry is the date's last occurrence, so its index is found by counting up: a third
    // add of the same date returns 2.
    int occ = 0;
    while (db->find(year, month, day, occ + 1))
        ++occ;
    return occ;
}

bool DalSimRecDbAddRecording(int year, int month, int day, int occ, int ch, int plane, int from,
                             int to, int fidx, int ridx)
{
    if (!validDate(year, month, day) || ch < 0 || ch >= DB6_REI_CH || plane < 0 || plane > 1
        || from < 0 || to > 86400 || from >= to)
        return false;
    std::shared_ptr<RecDb> db = recDb();
    std::lock_guard<std::mutex> g(db->m);
    RecDate *date = dateOrNew(*db, year, month, day, occ);
    if (!date)
        return false;
    addRecording(*db, *date, ch, plane, from, to, fidx, ridx);
    return true;
}

bool DalSimRecDbAddEvent(int year, int month, int day, int occ, int type, int sec, int duration,
                         const char *text)
{
    if (!validDate(year, month, day) || type < 0 || type > 255 || sec < 0 || sec >= 86400)
        return false;
    std::shared_ptr<RecDb> db = recDb();
    std::lock_guard<std::mutex> g(db->m);
    RecDate *date = dateOrNew(*db, year, month, day, occ);
    if (!date)
        return false;
    RecItem ev{};
    ev.type = (unsigned char)type;
    ev.sec = sec;
    ev.duration = duration;
    // A std::string can't be assigned from a null pointer; without text the item's stays empty.
    if (text)
        ev.text = text;
    db->push(*date, ev);
    return true;
}

int DalSimRecDbDates()
{
    std::shared_ptr<RecDb> db = recDb();
    std::lock_guard<std::mutex> g(db->m);
    return (int)db->dates.size();
}

uint64_t DalSimRecDbHours(int year, int month, int day, int occ, int ch)
{
    if (ch < 0 || ch >= DB6_REI_CH)
        return 0;
    std::shared_ptr<RecDb> db = recDb();
    std::lock_guard<std::mutex> g(db->m);
    const RecDate *date = db->find(year, month, day, occ);
    // Bit h is set when either plane has a recording in hour h. A span's end is exclusive, hence
    // the end - 1 below: [3500, 7200) sets bits 0 and 1, giving 3. An unknown date gives 0, like
    // one without recordings.
    uint64_t bits = 0;
    if (date)
        for (const auto &plane : date->spans)
            for (const RecSpan &s : plane[ch])
                for (int hour = s.start / 3600; hour <= (s.end - 1) / 3600; ++hour)
                    bits |= uint64_t(1) << hour;
    return bits;
}

RecCfg DalSimLastRecCfg()
{
    LOCK;
    return sim().dev.recCfg;
}
