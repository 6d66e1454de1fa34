#ifndef RECDBSTATE_H
#define RECDBSTATE_H

// The open record database and the place in it that the searches keep
// from one query to the next.  The device interface holds the GUI thread's
// (TDVRAPI is one); the search's query thread works on a copy of its own
// (RecDbWork), which the GUI thread takes back when the thread has ended.

#include "dal.h"
#include "searchquery.h"

#include <cstddef>
#include <memory>

// The handle of an open database, shared by the copies of the state that
// hold it: the file is closed when the last of them lets it go, so a copy
// the query thread works on keeps it open while the GUI thread moves on.
// Reads as the library's handle.
class DbHandle
{
public:
    DbHandle() = default;
    // Takes a handle that Db6fOpen gave (null: none).
    DbHandle &operator=(Db6File *f);
    DbHandle &operator=(std::nullptr_t)
    {
        m_file.reset();
        return *this;
    }
    operator Db6File *() const { return m_file.get(); }

private:
    std::shared_ptr<Db6File> m_file;
};

struct RecDbState {
    DbHandle m_dbf;                    // the open database, null when none
    char m_dbPath[100] = {};           // unit path of the open database
    int m_extDb = 0;                   // the open database is a backed-up file
    int m_reiFilter = 0;
    unsigned char m_typeFilter[9][32] = {};
    unsigned char m_evtFilter[9][32] = {};
    int m_pageSize = 1;
    int m_evtType = 0;
    int m_dbYear = 0;
    int m_dbMonth = 0;
    int m_dbDay = 0;
    int m_monthCount = 0;
    int m_monthIdx = -1;
    int m_dateIdx = -1;                // also the requested occurrence before selectDay
    int m_itemCount = 0;
    int m_pages = 0;
    int m_page = 0;
    int m_curDayId = -1;
    MonthMap m_monthMap{};
    DbAvcInfo m_avc{};                 // encoder description of the day
    // Counts the changes: a copy handed back takes the place of the state
    // only when nothing changed it meanwhile.
    unsigned m_dbChanges = 0;

    // What opening a database takes besides the mode and the file.
    struct OpenArgs {
        int dataDisk = 0;              // the disks' database: /data<n>/data.db6
        int thumbCh = 0;               // the camera of thumbnail and panorama searches
        int dateOverlap = 0;           // SEARCHOPT DateOverlap
    };

    // The database closed and the place cleared.
    void closeDb();
    // Opens the database of a search in `mode`: the backed-up file `file`
    // ("/backup/<name>") or, for null or "", the disks'.  1 opened, 0 not;
    // -1 for a file outside the backup folder, which is refused.
    int openFile(int mode, const char *file, const OpenArgs &args);
    // The query's lines, date and filters on the database just opened for
    // `mode` (the POS text filter reports its progress to progressCtx, the
    // device interface); false when no month can be selected.
    int applyQuery(const SearchQuery *q, int mode, void *progressCtx);

    int monthIndex(int year, int month);
    int setMonth(int year, int month);
    bool loadMonth();
    bool moveMonth(int direction);
    int selectDay();
    // A day of the database: its events into `events` in search modes 1
    // and 2, else its time line into `maps`.  videos: the unit's cameras.
    int readDay(int day, int occurrence, int page, int chkday, int mode, DayEventPage *events,
                ReiMaps *maps, int videos);
    int readRei(ReiMaps *maps, int videos);
    int readSeconds(ReiMaps *maps, int videos, int hour, int minute);
    int readEvents(DayEventPage *events, int mode);
    // Points the POS items of `events` at the page's own text slots, as a
    // page read or copied whole must: a copy would else keep pointing at
    // the texts of the page it came from.
    static void pointPosTexts(DayEventPage *events);
};

// One command of the search's query thread: what the GUI thread hands it
// (TDVRAPI::beginQuery), the copy of the database it works on alone
// (TDVRAPI::runQuery) and what the GUI thread takes back (TDVRAPI::endQuery).
struct RecDbWork {
    enum Kind { None, OpenDb, LoadDay, LoadSeconds };
    Kind kind = None;
    SearchQuery query{};
    int mode = 0;                      // the search mode it runs in
    int modeBefore = 0;                // the device interface's at the start
    RecDbState db;
    RecDbState::OpenArgs args;
    int videos = 0;
    void *progressCtx = nullptr;
    unsigned since = 0;                // the state's changes at the start
    bool pending = false;              // begun and not yet taken back
    // Results: openFile's; the open, the day or the seconds read; the month
    // read after the open.
    int opened = 0;
    int ok = 0;
    bool month = false;
    std::unique_ptr<DayEventPage> events;
    std::unique_ptr<ReiMaps> maps;
};

#endif
