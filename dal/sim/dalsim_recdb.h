// Simulated device library: the record database of the unit's disks, shared
// by the Db6f* readers, the recording encoder and the generated history.
#pragma once
#include "dalsim_core.h"

#include <memory>

namespace dalsim {

// Recorded seconds of one camera and plane: [start, end) of the day.
struct RecSpan {
    int start;
    int end;
};

struct RecItem {
    unsigned char type;      // as DayEventItem
    int sec;                 // second of the day
    int duration;
    unsigned char fidx;      // recordings: frame-rate and resolution index
    unsigned char ridx;
    unsigned char plane;     // recordings: 0 continuous, 1 event
    int w0, w1;              // video items: 1, 0 = the signal came back
    std::string text;        // POS items
    unsigned serial;         // identity while the items are re-sorted
};

// One date of the database.  A date occurs more than once in a month when
// the clock was set back over it; each occurrence is its own entry.
struct RecDate {
    int year, month, day;
    int dayId;
    std::vector<RecSpan> spans[2][DB6_REI_CH];   // plane 0 continuous, 1 event
    std::vector<RecItem> items;
    bool sorted = true;
    int64_t lastT = INT64_MIN;                   // latest second recorded live
};

struct RecDb {
    std::mutex m;
    std::vector<std::unique_ptr<RecDate>> dates;  // by date, occurrences in order
    int nextDayId = 1;
    unsigned nextSerial = 1;

    // Live recording: the open recording item per plane and camera, event
    // recording deadlines and the open sensor, motion and video-loss items.
    struct Seg { const RecDate *date = nullptr; unsigned serial = 0; size_t hint = 0; };
    Seg seg[2][DB6_REI_CH];
    int64_t eventUntil[DB6_REI_CH] = {};
    Seg open[3][DB6_REI_CH];
    int64_t openSince[3][DB6_REI_CH] = {};

    // With m held.
    RecDate *find(int y, int mo, int d, int occ);
    RecDate *add(int y, int mo, int d);
    RecItem &push(RecDate &date, const RecItem &item);
    RecItem *item(const Seg &s, RecDate &date);
    static void addSpan(RecDate &date, int plane, int ch, int start, int end);
    static void sortItems(RecDate &date);
};

// The unit's database (one for all its disks).
std::shared_ptr<RecDb> recDb();
// The database a path names, for the Db6f* readers and the decoder alike:
// the unit's for its disks' database (a path ".../dataN/data.db6"), the
// records of a backed-up database file, an empty one for any other file;
// null when there is no such file.
std::shared_ptr<RecDb> dbOfPath(const char *path);
// A new database's generated history of DAL_SIM_HISTORY_DAYS days (1..366)
// up to today, for desktop runs; nothing when unset.  sim().m held.
void historyFromEnv(RecDb *db);
// An event at the current second while the encoder records: the event item
// (kind 0 sensor, 1 motion, 2 video loss, 3 POS text of camera src; on = 1
// begins it, 0 ends it) and the event recording of the cameras it
// triggers (dalsim_enc.cpp).
void recordEvent(int kind, int src, int on, const char *text);
// A recording item of camera ch.
RecItem recordingItem(int ch, int plane, int sec, int duration, int fidx, int ridx);

} // namespace dalsim
