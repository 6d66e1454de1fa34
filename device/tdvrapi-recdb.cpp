// Record-database queries of the search window: the month map, a day's
// time line and second maps, and a day's event list page by page.  The
// record database's state (RecDbState) reads and changes only itself, so
// the search's query thread can work on a copy of its own; the device
// interface's operations add what belongs to the GUI thread (playback
// stopped before a day is read, the search mode).
#include "tdvrapi.h"

#include "fileops.h"
#include "searchquery.h"
#include "tdefault.h"
#include "tdvrapi_p.h"
#include "tstring.h"
#include "unitpath.h"

#include <QDebug>

#include <cstdio>
#include <cstring>

// The POS-text filter's progress, on the device library's thread.
int CbFilterProgress(void *ctx, int counters[3])
{
    // The context is the interface object that readyFordb passes itself, or that runQuery takes
    // from progressCtx, so the cast holds only while callers hand over a TDVRAPI or null.
    if (ctx && counters)
        static_cast<TDVRAPI *>(ctx)->filterProgress(counters);
    return 0;
}

namespace {

enum { SearchMode_Time, SearchMode_Event, SearchMode_Pos, SearchMode_Thumbnail, SearchMode_Panorama };
enum { SearchType_All, SearchType_Record, SearchType_Sensor, SearchType_Motion, SearchType_Vloss,
       SearchType_Txtin };

const int kQueryChannels = 16;     // channel bytes of a query

// Some camera below `videos` has bit `bit` in either plane.
bool anyChannel(const uint64_t *a, const uint64_t *b, int videos, int bit)
{
    // The shift is done in 64 bits because readSeconds asks for minutes up to 59, past the width
    // of an int.
    const uint64_t m = uint64_t(1) << bit;
    for (int ch = 0; ch < videos; ++ch) {
        if ((a[ch] | b[ch]) & m)
            return true;
    }
    return false;
}

// A POS text item: its text is in the page's slot of the same index.
bool isPosItem(const DayEventItem &item)
{
    return item.type >= 0x80 && item.type <= 0x9f;
}

const char kBackupDir[] = "/backup/";

// A database file of the search window: "/backup/<name>" with a name that
// stays inside the folder and fits the path field.
bool isBackupDbPath(const QByteArray &file, size_t room)
{
    // A length equal to the room is refused too, since the path field also needs its terminating
    // NUL.
    if (!file.startsWith(kBackupDir) || size_t(file.size()) >= room)
        return false;
    // sizeof counts the NUL of the folder text, so one is taken off: "/backup/a.db6" is cut after
    // 8 characters and "a.db6" is checked.
    return FileOps::isSafeName(QString::fromLocal8Bit(file.mid(int(sizeof kBackupDir) - 1)));
}

} // namespace

// The file is held with its own closing call, which runs when the last holder lets it go. A null
// file empties the handle instead, so Db6fClose is not handed a null pointer.
DbHandle &DbHandle::operator=(Db6File *f)
{
    if (f)
        m_file.reset(f, [](Db6File *file) { Db6fClose(file); });
    else
        m_file.reset();
    return *this;
}

void TDVRAPI::filterProgress(const int counters[3])
{
    emit sg_dvrNotify(SIG_STATE_UPDATE, 0, 0, 0, TString::textById(Str_Pos),
                      QString::asprintf("%d/%d/%d", counters[0], counters[1], counters[2]));
}

// The maps and the event page belong to the interface and not to RecDbState, so they are cleared
// here; a thread that closes its own copy leaves them alone.
void TDVRAPI::closeDb()
{
    RecDbState::closeDb();
    memset(&m_reiMaps, 0, sizeof m_reiMaps);
    memset(&m_dayEvents, 0, sizeof m_dayEvents);
}

void RecDbState::closeDb()
{
    // Every operation on the state counts itself, even one that then returns early. endQuery
    // compares this count with the one noted by beginQuery and drops the thread's result when they
    // differ.
    ++m_dbChanges;
    m_dbf = nullptr;
    memset(&m_monthMap, 0, sizeof m_monthMap);
    m_dbYear = m_dbMonth = m_dbDay = 0;
    m_monthCount = m_itemCount = m_pages = m_page = m_evtType = 0;
    m_monthIdx = m_dateIdx = m_curDayId = -1;
    // The page size is never left at 0, because selectDay divides by it.
    m_pageSize = 1;
    m_dbPath[0] = 0;
    m_extDb = 0;
    qDebug("closeDb");
}

// Returns 1 for an open database, 0 when the library could not open it and -1 when the name was
// refused. runQuery applies the query only to 1, and endQuery tells -1 from the other two.
int RecDbState::openFile(int mode, const char *file, const OpenArgs &args)
{
    ++m_dbChanges;
    const int oem = TDefault::currentOem();
    int flags = (oem != 4 && args.dateOverlap) ? 0 : 16;
    if (mode != 1 && mode != 2)
        flags |= 1;
    unsigned int mask = 0;
    // In these two modes the mask has each bit set except the thumbnail camera's: camera 3 gives
    // 0xfffffff7. A camera outside 0..31 clears no bit, as a shift that wide is undefined.
    if (mode == 3 || mode == 4)
        mask = (args.thumbCh >= 0 && args.thumbCh < 32) ? ~(1u << args.thumbCh) : ~0u;

    if (file && file[0]) {
        // A name that fills the whole field comes out exactly as long as the field and is then
        // refused, so a cut name is never opened.
        const QByteArray name(file, int(qstrnlen(file, sizeof m_dbPath)));
        if (!isBackupDbPath(name, sizeof m_dbPath)) {
            qDebug("openDb.. refused database file");
            m_dbf = nullptr;
            return -1;
        }
        qstrncpy(m_dbPath, name.constData(), sizeof m_dbPath);
        m_dbf = Db6fOpen(unitPathNative(m_dbPath).constData(), nullptr, -1, -1, flags, mask);
        m_extDb = 1;
    } else {
        snprintf(m_dbPath, sizeof m_dbPath, "/data%d/data.db6", args.dataDisk);
        const QByteArray path = unitPathNative(m_dbPath);
        if (mode == 3 || mode == 4)
            m_dbf = Db6fOpen(path.constData(), "", -1, -1, flags, mask);
        else
            m_dbf = Db6fOpen(path.constData(), unitPathNative("/").constData(), 0, 0, flags, mask);
    }
    qDebug("openDb.. mode:%d szdb:%s", mode, m_dbPath);
    return m_dbf ? 1 : 0;
}

// The same open and filter steps as runQuery's, done directly on the interface's own state. A null
// query leaves the database closed.
int TDVRAPI::readyFordb(const SearchQuery *q)
{
    closeDb();
    if (!q)
        return 0;
    // The name field may be full without a NUL, so the copy has one byte more for it.
    char file[sizeof q->szdb + 1];
    memcpy(file, q->szdb, sizeof q->szdb);
    file[sizeof q->szdb] = 0;
    if (!openDb(q->mode, file))
        return 0;
    return applyQuery(q, m_searchMode, this);
}

int RecDbState::applyQuery(const SearchQuery *q, int mode, void *progressCtx)
{
    ++m_dbChanges;
    // The bounds keep a page within the item and text slots of DayEventPage and the divisor in
    // selectDay above zero: 0 lines asked become 1.
    m_pageSize = qBound(1, q->lines, int(DB6_EVENTS_PER_PAGE));
    m_dbYear = q->year;
    m_dbMonth = q->month;
    m_dbDay = q->day;
    m_dateIdx = m_curDayId = -1;
    m_reiFilter = 0;
    m_evtType = q->evttype;
    memset(m_typeFilter, 0, sizeof m_typeFilter);
    memset(m_evtFilter, 0, sizeof m_evtFilter);
    qDebug("readyFordb.. evttype:%d m_searchMode:%d", m_evtType, mode);

    // One row of channel flags: the query's own in event mode, else all.
    const bool eventMode = mode == SearchMode_Event;
    auto fillRow = [&](unsigned char *row) {
        if (eventMode)
            memcpy(row, q->channel, kQueryChannels);
        else
            memset(row, 1, kQueryChannels);
    };
    // A type's row is its number less one: sensor (2) fills row 1, motion (3) row 2, text-in (5)
    // row 4. The other rows stay zero from the memset.
    switch (m_evtType) {
    case SearchType_Record:
        fillRow(m_typeFilter[0]);
        break;
    case SearchType_Sensor:
    case SearchType_Motion:
        fillRow(m_typeFilter[m_evtType - 1]);
        if (eventMode)
            fillRow(m_evtFilter[m_evtType - 1]);
        break;
    case SearchType_Vloss:
        fillRow(m_typeFilter[3]);
        break;
    case SearchType_Txtin:
        qDebug("SearchType_Txtin.. m_searchMode:%d", mode);
        fillRow(m_typeFilter[4]);
        if (eventMode)
            fillRow(m_evtFilter[4]);
        break;
    // "All" and any unknown type let every row through, in event mode still limited to the query's
    // channels.
    default:
        if (eventMode) {
            for (auto &row : m_typeFilter)
                fillRow(row);
        } else {
            memset(m_typeFilter, 1, sizeof m_typeFilter);
        }
        break;
    }

    switch (mode) {
    case SearchMode_Event:
        Db6fFilterType(m_dbf, m_typeFilter);
        break;
    case SearchMode_Pos: {
        // The text field is not terminated when it is full.
        char text[sizeof q->text + 1];
        memcpy(text, q->text, sizeof q->text);
        text[sizeof q->text] = 0;
        Db6fFilterType(m_dbf, m_typeFilter);
        Db6fFilterTextin(m_dbf, text, -1);
        const DbDate from = {q->fromYear, q->fromMonth, q->fromDay, 0, 0};
        const DbDate to = {q->toYear, q->toMonth, q->toDay, 0, 0};
        Db6fFilterDate(m_dbf, &from, &to, 0);
        // The range counts only when all six parts are above zero; one missing day, say, makes it
        // no range.
        const bool range = from.year > 0 && from.month > 0 && from.day > 0 && to.year > 0
                        && to.month > 0 && to.day > 0;
        // With neither a text nor a full range there is nothing to compute, so the calculation and
        // its progress messages are left out.
        if (text[0] || range)
            Db6fCalcFilter(m_dbf, progressCtx, CbFilterProgress);
        break;
    }
    case SearchMode_Time:
        Db6fFilterRei(m_dbf, q->eventOnly);
        m_reiFilter = q->eventOnly;
        break;
    default:
        break;
    }

    // monthIndex also refreshes m_monthCount, so it has to run before the count is tested. If the
    // asked month is absent, the last one is taken: with 5 months the index becomes 4 and the
    // query still succeeds. Only a database without months gives 0, on which runQuery closes it.
    m_monthIdx = monthIndex(q->year, q->month);
    if (m_monthCount > 0 && m_monthIdx < 0) {
        m_monthIdx = m_monthCount - 1;
        return 1;
    }
    return m_monthIdx >= 0 ? 1 : 0;
}

// Gives -1 for a closed database, an empty one and a month that is not in it.
int RecDbState::monthIndex(int year, int month)
{
    ++m_dbChanges;
    if (!m_dbf)
        return -1;
    m_monthCount = qMax(0, Db6fNumMonth(m_dbf));
    if (m_monthCount <= 0)
        return -1;
    const int idx = Db6fMonthIdx(m_dbf, year, month);
    qDebug("TDVRAPI::monthIndex.. y:%d mon:%d cntmonth:%d midx:%d", year, month, m_monthCount, idx);
    return idx < 0 ? -1 : idx;
}

// The result is 0 in every case; whether the month was found shows in m_monthIdx, which is -1 if
// not.
int RecDbState::setMonth(int year, int month)
{
    ++m_dbChanges;
    m_dbYear = year;
    m_dbMonth = month;
    m_monthIdx = monthIndex(year, month);
    return 0;
}

bool RecDbState::loadMonth()
{
    ++m_dbChanges;
    if (!m_dbf)
        return false;
    // The map is emptied before the read, so the previous month's days do not remain under the new
    // index.
    memset(&m_monthMap, 0, sizeof m_monthMap);
    if (m_monthCount > 0)
        return Db6fReadMonth(m_dbf, m_monthIdx, 1, &m_monthMap) == 1;
    m_monthIdx = m_monthCount - 1;
    return false;
}

bool RecDbState::moveMonth(int direction)
{
    ++m_dbChanges;
    if (!m_dbf)
        return false;
    // Zero counts as forward. At either end the index is put back and the loaded month stays: with
    // 3 months, a step on from index 2 gives 3, returns to 2 and answers false.
    m_monthIdx += direction >= 0 ? 1 : -1;
    if (m_monthIdx < 0) {
        m_monthIdx = 0;
        return false;
    }
    if (m_monthIdx >= m_monthCount) {
        m_monthIdx = qMax(0, m_monthCount - 1);
        return false;
    }
    return loadMonth();
}

// A day is read only while no playback runs.
void TDVRAPI::stopPlayback(bool resetNow)
{
    if (!m_playing)
        return;
    decRate(0.0);
    decStop();
    memset(&m_decInfo, 0, sizeof m_decInfo);
    if (resetNow)
        resetPlayMode();
    else
        resetPlayModeLater();
}

// The direct way to read a day: the results go straight into the interface's own page and maps,
// where LoadDay fills the thread's and endQuery copies them.
int TDVRAPI::loadDay(int day, int occurrence, int page, int chkday)
{
    qDebug("TDVRAPI::loadDay day:%d idx:%d page:%d chkday:%d", day, occurrence, page, chkday);
    stopPlayback(true);
    return readDay(day, occurrence, page, chkday, m_searchMode, &m_dayEvents, &m_reiMaps, numVideos());
}

// Works from the day and hour maps that loadDay left in m_reiMaps, so a day has to be read first.
int TDVRAPI::loadDaytimeSec(int hour, int minute)
{
    return readSeconds(&m_reiMaps, numVideos(), hour, minute);
}

int RecDbState::readDay(int day, int occurrence, int page, int chkday, int mode, DayEventPage *events,
                        ReiMaps *maps, int videos)
{
    ++m_dbChanges;
    // A page out of range becomes the last one. This choice matters for turning pages within the
    // chosen day; with chkday set, selectDay puts m_page on the new day's last page.
    m_page = (page < 0 || page >= m_pages) ? qMax(0, m_pages - 1) : page;
    if (chkday) {
        // Year and month come from the loaded month map, not from the query, because applyQuery
        // may have fallen back to another month.
        m_dbYear = m_monthMap.year;
        m_dbMonth = m_monthMap.month;
        m_dbDay = day;
        m_dateIdx = occurrence;
        const int ret = selectDay();
        qDebug("TDVRAPI::loadDay.. ret:%d", ret);
        if (!ret)
            return 0;
    }
    // Only one of the two targets is used per mode; beginQuery allocates no maps for these two
    // modes, so the event path must not touch them.
    if (mode == SearchMode_Event || mode == SearchMode_Pos)
        return readEvents(events, mode);
    return readRei(maps, videos);
}

int RecDbState::selectDay()
{
    ++m_dbChanges;
    if (!m_dbf)
        return 0;
    // The month map holds the number of recordings of each date, indexed by the day itself from 1
    // to 31.
    const int n = (m_dbDay >= 1 && m_dbDay <= 31) ? m_monthMap.day[m_dbDay] : 0;
    if (n <= 0)
        return 0;
    // The requested occurrence is 1-based (0 the first, negative the last);
    // one beyond the day's count takes the last.
    const int r = m_dateIdx;
    // With a count of 3, request 0 gives 0, 2 gives 1, 5 gives 2 and -1 gives 2.
    int occ = 0;
    if (n > 1)
        occ = r < 0 ? n - 1 : r == 0 ? 0 : qMin(r - 1, n - 1);
    qDebug("loadday!! cidx:%d", occ + 1);

    const DbDate date = {m_dbYear, m_dbMonth, m_dbDay, 0, 0};
    // From here m_dateIdx is the database's index of the date and no longer the requested
    // occurrence. The later reads of hours, minutes and events rely on that, and selectDay cannot
    // be repeated without setting the occurrence again.
    m_dateIdx = Db6fDateIdxInSameDate(m_dbf, &date, occ);
    DbDate rec;
    memset(&rec, 0, sizeof rec);
    if (Db6fReadDate(m_dbf, m_dateIdx, 1, &rec) != 1)
        return 0;
    m_curDayId = rec.day_id;
    m_itemCount = qMax(0, rec.count);
    // Rounded up: 25 items at 10 a page make 3 pages and start on page 2, counted from 0. A day
    // without items has 0 pages and stays on page 0.
    m_pages = (m_itemCount + m_pageSize - 1) / m_pageSize;
    m_page = qMax(0, m_pages - 1);
    return 1;
}

int RecDbState::readRei(ReiMaps *maps, int videos)
{
    ++m_dbChanges;
    if (!m_dbf)
        return 0;
    // Clears the minute rows as well, so seconds of the day shown before do not remain.
    memset(maps, 0, sizeof *maps);
    // This call reports success with 0, unlike Db6fReadDate and Db6fReadMonth, which report 1.
    if (Db6fReadReiDay(m_dbf, m_dateIdx, maps->dayA, maps->dayB) != 0)
        return 0;
    for (int h = 0; h < 24; ++h) {
        if (anyChannel(maps->dayA, maps->dayB, videos, h))
            Db6fReadReiHour(m_dbf, m_dateIdx, h, maps->hourA[h], maps->hourB[h]);
    }
    return 1;
}

int RecDbState::readSeconds(ReiMaps *maps, int videos, int hour, int minute)
{
    ++m_dbChanges;
    if (!m_dbf)
        return 0;
    qDebug("TDVRAPI::loadDaytimeSec hour:%d min:%d", hour, minute);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return 0;
    // An hour without recording is a success with nothing to read, not a failure.
    if (!anyChannel(maps->dayA, maps->dayB, videos, hour))
        return 1;
    // The same rows as forSlot copies to and from the thread: 13:20 reads rows 800 to 809, and a
    // slot from minute 55 ends at 59. Change both together.
    for (int m = minute; m <= minute + 9 && m < 60; ++m) {
        if (anyChannel(maps->hourA[hour], maps->hourB[hour], videos, m))
            Db6fReadReiMin(m_dbf, m_dateIdx, hour, m, maps->minA[hour * 60 + m], maps->minB[hour * 60 + m]);
    }
    return 1;
}

int RecDbState::readEvents(DayEventPage *events, int mode)
{
    ++m_dbChanges;
    qDebug("TDVRAPI::loadDayevent.. m_dbf:%p mode:%d", static_cast<void *>(m_dbf), mode);
    if (!m_dbf)
        return 0;
    memset(events, 0, sizeof *events);
    Db6fGetAvc(m_dbf, m_dateIdx, &m_avc);
    const int read = Db6fReadItem(m_dbf, m_dateIdx, m_page * m_pageSize, m_pageSize, events->area,
                                  events->item);
    // A failed read with a negative result counts as an empty page, and the loop below stays
    // within the items asked for.
    const int count = qBound(0, read, m_pageSize);
    events->page = m_page;
    events->pages = m_pages;
    events->count = count;
    for (int k = 0; k < count; ++k) {
        DayEventItem &item = events->item[k];
        const bool pos = isPosItem(item);
        qDebug("loadDayevent.. k:%d type:%02x len:%d", k, item.type, pos ? item.u.txt.len : 0);
        if (!pos)
            continue;
        // The library's text is valid only during the read: the item keeps
        // the copy in its slot.
        char *slot = events->text[k];
        // One byte of the slot is kept for the NUL; a longer text is cut, and the item's length is
        // set to what was kept.
        const int len = (item.u.txt.text && item.u.txt.len > 0)
            ? qMin(item.u.txt.len, int(sizeof events->text[k]) - 1) : 0;
        if (len > 0)
            memcpy(slot, item.u.txt.text, size_t(len));
        slot[len] = 0;
        item.u.txt.len = len;
    }
    pointPosTexts(events);
    return count;
}

// The pointers lead into the page itself, so they must be set again whenever a page is copied, as
// endQuery does; otherwise they would still point into the thread's page.
void RecDbState::pointPosTexts(DayEventPage *events)
{
    const int count = qBound(0, events->count, int(DB6_EVENTS_PER_PAGE));
    for (int k = 0; k < count; ++k) {
        if (isPosItem(events->item[k]))
            events->item[k].u.txt.text = events->text[k];
    }
}
