// The search's query thread and the record database: the GUI thread hands
// the thread a copy of the database to work on and takes it back when the
// thread has ended, so that the database, the search mode and the playback
// state have one owner, the GUI thread, while the thread opens a database
// or reads a day.
#include "tdvrapi.h"

#include <QDebug>

#include <cstddef>
#include <cstring>

namespace {

// Each minute row (hour * 60 + minute) of the ten-minute slot that starts
// at hour:minute, as far as the hour has minutes.
template <class F>
void forSlot(int hour, int minute, F f)
{
    if (hour < 0 || hour > 23 || minute < 0)
        return;
    for (int m = minute; m <= minute + 9 && m < 60; ++m)
        f(hour * 60 + m);
}

} // namespace

void TDVRAPI::beginQuery(RecDbWork *work, RecDbWork::Kind kind, const SearchQuery &q)
{
    work->kind = kind;
    work->query = q;
    work->modeBefore = m_searchMode;
    work->mode = m_searchMode;
    work->videos = numVideos();
    work->progressCtx = this;
    work->opened = 0;
    work->ok = 0;
    work->month = false;
    switch (kind) {
    case RecDbWork::OpenDb:
        if (isPlay()) {
            decRate(0.0);
            decStop();
        }
        // An open closes the open database first; the thread opens the new
        // one for itself.
        closeDb();
        work->mode = q.mode;
        work->args = dbOpenArgs();
        work->db = RecDbState();
        break;
    case RecDbWork::LoadDay:
        // The reset of the cells is posted, as the hand-back's is: no event
        // is processed while a command starts or ends.
        stopPlayback(false);
        work->db = *this;
        if (!work->events)
            work->events.reset(new DayEventPage);
        if (m_searchMode != 1 && m_searchMode != 2 && !work->maps)
            work->maps.reset(new ReiMaps);
        break;
    case RecDbWork::LoadSeconds:
        work->db = *this;
        if (!work->maps)
            work->maps.reset(new ReiMaps);
        // The day and hour maps the slot's minutes are read by, and the
        // slot's minutes as they are: a minute without recording is not read.
        memcpy(work->maps.get(), &m_reiMaps, offsetof(ReiMaps, minA));
        forSlot(q.hour, q.min, [this, work](int at) {
            memcpy(work->maps->minA[at], m_reiMaps.minA[at], sizeof m_reiMaps.minA[at]);
            memcpy(work->maps->minB[at], m_reiMaps.minB[at], sizeof m_reiMaps.minB[at]);
        });
        break;
    default:
        work->db = RecDbState();
        break;
    }
    work->since = m_dbChanges;
    work->pending = kind != RecDbWork::None;
}

void TDVRAPI::runQuery(RecDbWork *work)
{
    RecDbState &db = work->db;
    const SearchQuery &q = work->query;
    switch (work->kind) {
    case RecDbWork::OpenDb: {
        char file[sizeof q.szdb + 1];
        memcpy(file, q.szdb, sizeof q.szdb);
        file[sizeof q.szdb] = 0;
        work->opened = db.openFile(work->mode, file, work->args);
        work->ok = work->opened > 0 ? db.applyQuery(&q, work->mode, work->progressCtx) : 0;
        if (!work->ok)
            db.closeDb();
        else
            work->month = db.loadMonth();
        break;
    }
    case RecDbWork::LoadDay:
        work->ok = db.readDay(q.day, q.dayidx, q.page, q.chkday, work->mode, work->events.get(),
                              work->maps.get(), work->videos);
        break;
    case RecDbWork::LoadSeconds:
        work->ok = db.readSeconds(work->maps.get(), work->videos, q.hour, q.min);
        break;
    default:
        break;
    }
}

bool TDVRAPI::endQuery(RecDbWork *work)
{
    if (!work->pending)
        return false;
    work->pending = false;
    const bool current = m_dbChanges == work->since && m_searchMode == work->modeBefore;
    qDebug("TDVRAPI::endQuery kind:%d current:%d", int(work->kind), int(current));
    if (current) {
        switch (work->kind) {
        case RecDbWork::OpenDb:
            enterSearchMode(work->mode, work->opened >= 0, false);
            break;
        case RecDbWork::LoadDay:
            if (work->ok && (work->mode == 1 || work->mode == 2)) {
                memcpy(&m_dayEvents, work->events.get(), sizeof m_dayEvents);
                pointPosTexts(&m_dayEvents);
            } else if (work->ok) {
                memcpy(&m_reiMaps, work->maps.get(), sizeof m_reiMaps);
            }
            break;
        case RecDbWork::LoadSeconds:
            forSlot(work->query.hour, work->query.min, [this, work](int at) {
                memcpy(m_reiMaps.minA[at], work->maps->minA[at], sizeof m_reiMaps.minA[at]);
                memcpy(m_reiMaps.minB[at], work->maps->minB[at], sizeof m_reiMaps.minB[at]);
            });
            break;
        default:
            break;
        }
        const unsigned changes = m_dbChanges;
        static_cast<RecDbState &>(*this) = work->db;
        m_dbChanges = changes + 1;
    }
    // The copy lets the database go: what the state no longer holds closes.
    work->db = RecDbState();
    return current;
}
