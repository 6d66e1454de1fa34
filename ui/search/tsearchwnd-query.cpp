// The search window's queries: opening the record database, loading a day,
// the replies (month marks, the day to load, the event list, the time
// line), the overlap question, list pages, month steps and the import of a
// backed-up database from the USB medium.
#include "tsearchwnd.h"

#include "searchquery.h"
#include "tcalendar.h"
#include "tcalendarpop.h"
#include "tdatasetth.h"
#include "tdate.h"
#include "tdvrapi.h"
#include "tedit.h"
#include "tfilewnd.h"
#include "tlinegraph.h"
#include "tlistview.h"
#include "tmsgwnd.h"
#include "tposview.h"
#include "tbutton.h"
#include "tstring.h"

#include <QDebug>
#include <QTimer>

#include <cstring>

namespace {

// A file name from the medium: a bare name without control characters.
bool safeName(const QByteArray &name)
{
    // A ".." anywhere in the name is refused, so "a..b" fails although it is a bare name. The
    // caller joins the name to a fixed folder, and a slash or ".." could lead out of it.
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains(".."))
        return false;
    for (char c : name) {
        // Plain char may be signed. Without the cast a Latin-1 letter such as 0xE9 would be
        // negative, fall below 0x20 and be refused as a control character.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            return false;
    }
    return true;
}

} // namespace

// The text is cut to PosTextMax bytes, one per Latin-1 character, and laid over a zeroed field so
// that no old bytes follow a shorter text. The copy relies on PosTextMax not exceeding the size of
// q->text.
void TSearchWnd::fillPosText(SearchQuery *q) const
{
    const QByteArray text = m_posEdit->text().toLatin1().left(PosTextMax);
    memset(q->text, 0, sizeof q->text);
    memcpy(q->text, text.constData(), size_t(text.size()));
}

// Both callers pass a query on their own stack, so q is valid only until they return. The thread
// starts only after set() has accepted the command, and its result comes back through
// sl_datasetThEnd.
void TSearchWnd::startThread(int cmd, const SearchQuery *q)
{
    // A command that comes while a run is in progress is dropped.
    if (!m_th->set(cmd, q)) {
        qDebug("TSearchWnd::startThread.. busy, cmd:%d dropped", cmd);
        return;
    }
    m_th->start(QThread::InheritPriority);
}

// ---- database open and day load ----

void TSearchWnd::dbload(int force, int keepDate)
{
    // The date is read before anything is cleared and kept in m_savedDate. With keepDate set,
    // handleMonth goes back to this day of the month instead of the last marked one.
    const QDate date = m_calendar->getDate();
    const int lines = m_list->getMaxLine();
    if (force) {
        m_list->clear();
        m_list->refresh();
        m_posView->clear();
        m_posView->refresh();
    }
    m_chkDay = 1;
    m_keepDate = keepDate;
    m_savedDate = date;
    SearchQuery q;
    memset(&q, 0, sizeof q);
    int code;
    switch (m_mode) {
    case Mode_Event:
        // Event and POS mode share m_eventLoaded, so an unforced call after either has loaded does
        // nothing. A mode change therefore has to force the load, as sl_changeIndex does.
        if (!force && m_eventLoaded)
            return;
        m_eventLoaded = 1;
        q.evttype = m_type;
        // In event mode m_ch counts from one and 0 means all 16 channels, so m_ch 3 sets
        // channel[2]. The other modes use m_ch as a zero-based camera number.
        if (m_ch == 0)
            memset(q.channel, 1, 16);
        else if (m_ch >= 1 && m_ch <= 16)
            q.channel[m_ch - 1] = 1;
        code = Act_LoadDbEvt;
        break;
    // POS mode hands its query to the thread instead of sending a request, so it fills in the
    // common fields itself and returns before the shared tail below.
    case Mode_Pos:
        if (!force && m_eventLoaded)
            return;
        m_eventLoaded = 1;
        q.evttype = 5;
        fillPosText(&q);
        // With the box unchecked the from and to fields keep the zeros of the memset above.
        if (m_btn[Btn_DateChk]->isChecked()) {
            const QDate from = m_dateFrom->date(), to = m_dateTo->date();
            q.fromYear = from.year();
            q.fromMonth = from.month();
            q.fromDay = from.day();
            q.toYear = to.year();
            q.toMonth = to.month();
            q.toDay = to.day();
        }
        request(Act_StatusShow, 0);
        q.mode = m_mode;
        q.lines = lines;
        q.year = date.year();
        q.month = date.month();
        q.day = date.day();
        q.chkday = 1;
        memcpy(q.szdb, m_szdb, sizeof q.szdb);
        qDebug("dbload..  type:%d m_szdb:%.63s m_ch:%d", TDatasetTh::Cmd_OpenDb, m_szdb, m_ch);
        g_api.setThumbnail(m_ch, -1);
        startThread(TDatasetTh::Cmd_OpenDb, &q);
        return;
    default:
        // The remaining modes share one flag, since they draw the same time line data.
        if (!force && m_timeLoaded)
            return;
        m_timeLoaded = 1;
        code = Act_LoadDbTime;
        break;
    }
    request(Act_StatusShow, 0);
    q.mode = m_mode;
    q.eventOnly = m_btn[Btn_EventChk]->isChecked() ? 1 : 0;
    q.year = date.year();
    q.month = date.month();
    q.day = date.day();
    q.chkday = 1;
    q.lines = lines;
    memcpy(q.szdb, m_szdb, sizeof q.szdb);
    qDebug("dbload..  type:%d m_szdb:%.63s m_ch:%d", code, m_szdb, m_ch);
    g_api.setThumbnail(m_ch, -1);
    request(code, &q);
}

// Only the year and month come from the calendar. The day is passed in, because handleMonth can
// choose a day without setting it in the calendar.
void TSearchWnd::sl_today(int day, int dayidx)
{
    qDebug("TSearchWnd::sl_today.. day;%d dayidx:%d m_mode:%d", day, dayidx, m_mode);
    const QDate date = m_calendar->getDate();
    SearchQuery q;
    memset(&q, 0, sizeof q);
    q.mode = m_mode;
    q.year = date.year();
    q.month = date.month();
    q.day = day;
    q.dayidx = dayidx;
    q.page = m_page;
    // This is 1 after a day has been chosen and 0 after sl_fromlist has turned a page within the
    // same day.
    q.chkday = m_chkDay;
    q.lines = m_list->getMaxLine();
    if (m_mode == Mode_Pos) {
        q.evttype = 5;
        fillPosText(&q);
        g_api.setThumbnail(m_ch, -1);
        startThread(TDatasetTh::Cmd_LoadDay, &q);
    } else {
        int code = Act_LoadDataTime;
        if (m_mode == Mode_Event) {
            q.evttype = m_type;
            code = Act_LoadDataEvt;
        }
        g_api.setThumbnail(m_ch, -1);
        request(code, &q);
    }
    m_keepDate = 0;
}

// The members are read when the timer fires, so the last day, index and page chosen during the
// delay are the ones loaded.
void TSearchWnd::sl_timeout()
{
    sl_today(m_day, m_dayIdx);
}

// Starting the single-shot timer again restarts its delay, so several quick clicks end in one load
// instead of one for each click.
void TSearchWnd::loadDayLater(int ms)
{
    m_loadTimer->start(ms);
}

// ---- replies ----

void TSearchWnd::sl_reply(int type, void *param)
{
    qDebug("TSearchWnd::sl_reply.. type:%d Act_LoadDataTime:%d", type, int(Act_LoadDataTime));
    switch (type) {
    case Act_ReplyLoadDb:
        qDebug("Act_ReplyLoadDb.. param:%p", param);
        handleMonth(static_cast<const MonthMap *>(param));
        if (param)
            takeFocusFromDayPopup();
        break;
    case Act_ReplyLoadData:
        qDebug("Act_ReplyLoadData.. param:%p", param);
        handleDay(param);
        if (param)
            takeFocusFromDayPopup();
        break;
    case Act_ReplyLoadDataSec:
        qDebug("Act_ReplyLoadDataSec.. param:%p", param);
        if (!param) {
            request(Act_StatusHide, 0);
            showNoData();
            break;
        }
        // Just the pointer is kept. Later code compares it with the address of a g_api member to
        // learn what kind of data it refers to.
        m_dayData = param;
        if (m_mode == Mode_Time || m_mode == Mode_Thumbnail || m_mode == Mode_Panorama)
            refreshGraph();
        break;
    case Act_ReplyLoadMonth: {
        qDebug("Act_ReplyLoadMonth.. param:%p", param);
        const MonthMap *map = static_cast<const MonthMap *>(param);
        if (!map) {
            request(Act_StatusHide, 0);
            showNoData();
            break;
        }
        // Unlike handleMonth, this reply only moves the calendar and its marks. No day is chosen,
        // and no load or overlap question follows.
        m_calendar->setMonth(map->year, map->month);
        for (int d = 1; d <= 31; ++d) {
            if (map->day[d])
                m_calendar->setMark(d, map->day[d]);
        }
        m_calendar->refresh();
        break;
    }
    case Act_ReplyUsbDetect:
        // A further detection within the half second restarts the delay, so the mount is asked for
        // once.
        m_usbTimer->start(500);
        break;
    case Act_ReplyUsbMount:
        if (g_fileWnd) {
            g_fileWnd->setTitle(TString::textById(Str_Import));
            g_fileWnd->setPath(QStringLiteral("/backup"), QStringLiteral("*.exe"));
            connect(g_fileWnd, SIGNAL(sg_reply(QString)), this, SLOT(sl_fromFile(QString)),
                    Qt::UniqueConnection);
            g_fileWnd->moveCenter(this);
            g_fileWnd->show();
        }
        break;
    default:
        break;
    }
}

// Marks the month's recorded days, chooses one and arranges its load. With marks on 3 and 10 and
// no date to keep, the loop ends with chosen at 10, the last marked day. The entry of the chosen
// day then decides between a load and the overlap question.
void TSearchWnd::handleMonth(const MonthMap *map)
{
    if (!map) {
        request(Act_StatusHide, 0);
        m_calendar->clearMarks();
        m_calendar->refresh();
        showNoData();
        return;
    }
    m_calendar->setMonth(map->year, map->month);
    int chosen = 0;
    for (int d = 1; d <= 31; ++d) {
        if (map->day[d]) {
            m_calendar->setMark(d, map->day[d]);
            if (!m_keepDate)
                chosen = d;
        }
    }
    // Only the day number is kept; the month is the reply's. A saved 31st with a reply for April
    // fails the test, as April has 30 days, so chosen stays 0 and nothing is loaded.
    if (m_keepDate && m_savedDate.isValid()
        && m_savedDate.day() <= QDate(map->year, map->month, 1).daysInMonth())
        chosen = m_savedDate.day();
    // An entry of 0 with a chosen day can only come from a kept date, because the loop picks
    // marked days alone.
    const int entry = chosen > 0 ? map->day[chosen] : 0;
    m_calendar->refresh();
    m_keepDate = 0;
    // The previous day's data is dropped before the new load starts. Until the reply arrives
    // sl_fromlist returns at once, and the time line has no masks of the old day.
    m_dayData = nullptr;
    m_graph->setMasks(nullptr, nullptr);
    m_graph->update();

    if (chosen <= 0) {
        // No load follows from here, so no later reply would hide the status pop-up.
        request(Act_StatusHide, 0);
        return;
    }
    // -1 means that no particular entry of the day was picked; sl_dayindex is the place that
    // stores a picked one.
    m_dayIdx = -1;
    m_day = chosen;
    if (entry == 1) {
        m_calendar->setDay(chosen);
        if (m_calendar->m_selectOn) {
            m_calendar->selectDay(chosen);
            m_calendar->refresh();
        }
        loadDayLater(1000);
    } else if (entry == 0) {
        loadDayLater(500);
    } else {
        // Any other entry leads to a question first. The load then starts from sl_fromMsg, and
        // only on OK.
        m_overlapTimer->start(700);
    }
}

void TSearchWnd::handleDay(void *param)
{
    if (!param) {
        request(Act_StatusHide, 0);
        showNoData();
        return;
    }
    m_dayData = param;
    if (m_mode == Mode_Time || m_mode == Mode_Thumbnail || m_mode == Mode_Panorama) {
        refreshGraph();
        return;
    }
    // Only the device interface's event page is read as one.
    if (param != &g_api.m_dayEvents)
        return;
    const DayEventPage *ev = static_cast<const DayEventPage *>(param);
    // A page of -1 may have been asked for, as loadOptions and sl_fromlist do. The reply's page
    // then replaces it in m_page, so that stepping starts from a real page number.
    const int page = qMax(0, ev->page);
    qDebug("Act_ReplyDay.. Event.. page:%d cntpage:%d", page, ev->pages);
    m_page = page;
    m_list->renewalSliderPuck(ev->pages);
    m_list->clear();
    const int lines = m_list->getMaxLine();
    // The reply's count is held within the item array, so a negative or too large number cannot
    // run the loop past its end.
    const int count = qBound(0, ev->count, int(DB6_EVENTS_PER_PAGE));
    for (int i = 0; i < count; ++i) {
        const DayEventItem &item = ev->item[i];
        // The length shown is at least one second. Minutes are not carried into hours, so 3700
        // seconds appear as 61:40.
        const int d = qMax(item.duration, 1);
        // Numbers run on across pages: with 6 lines a page, the first row of page 2 is 2 * 6 + 0 +
        // 1 = 13. sec2 is halved to get seconds, so 75 shows as 37.
        QString line = QString::asprintf("%04d %02d:%02d:%02d (%02d:%02d) ", page * lines + i + 1,
                                         item.hour, item.minute, item.sec2 / 2, d / 60, d % 60);
        QString info;
        line += g_api.recInfoText(info, item);
        if (m_mode == Mode_Pos) {
            const char *text = ev->text[i];
            // The length is bounded by the field, so a text that fills it without a terminating
            // zero is still read correctly. Line breaks become tabs to keep the entry on one row.
            QString pos = QString::fromLatin1(text, int(qstrnlen(text, sizeof ev->text[i])));
            pos.replace(QLatin1Char('\n'), QLatin1Char('\t'));
            line += QStringLiteral("     ") + pos;
        }
        m_list->addItem(line);
        // Each row carries its start in seconds since midnight: 01:02 with sec2 at 75 gives 3600 +
        // 120 + 37 = 3757.
        m_list->setItemData(i, item.hour * 3600 + item.minute * 60 + item.sec2 / 2);
    }
    m_list->refresh();
    m_list->movePuck(page);
    request(Act_StatusHide, 0);
}

// The time line's cache cleared and repainted: in the GUI thread, where a
// run of the query thread would have ended with the status pop-up hidden.
void TSearchWnd::refreshGraph()
{
    // The address serves as the type check: anything other than g_api.m_reiMaps leaves the time
    // line without masks. They are set before the refresh so that it draws the new day.
    if (!m_dayData || m_dayData != &g_api.m_reiMaps) {
        m_graph->setMasks(nullptr, nullptr);
    } else {
        const ReiMaps *maps = &g_api.m_reiMaps;
        m_graph->setMasks(&maps->hourA[0][0], &maps->minA[0][0]);
    }
    m_graph->clearData();
    m_graph->refresh();
    request(Act_StatusHide, 0);
    takeFocusFromDayPopup();
}

void TSearchWnd::sl_datasetThEnd()
{
    qDebug("TSearchWnd::sl_datasetThEnd m_cmd:%d", m_th->m_cmd);
    // The result is what the thread handed back before this slot: this
    // run's, or an earlier run's whose end arrives after the next run
    // started (start() took it back; the next run's comes with its own end).
    // It is read at once, and the ends are taken one after the other: the
    // next end, delivered while this one is taken, hands its run back over
    // this result and waits for its turn.
    m_queryEnds.append(QueryEnd{m_th->m_cmd, m_th->m_resultType, m_th->m_resultData});
    // A nested call has already queued its end above and leaves it to the loop running further up
    // the stack, which keeps the replies in order.
    if (m_takingEnds)
        return;
    m_takingEnds = true;
    while (!m_queryEnds.isEmpty()) {
        // The end is copied out and removed before it is handled, since sl_reply may lead to
        // another append to this list.
        const QueryEnd end = m_queryEnds.takeFirst();
        request(Act_StatusHide, 0);
        takeFocusFromDayPopup();
        if ((end.cmd == TDatasetTh::Cmd_OpenDb || end.cmd == TDatasetTh::Cmd_LoadDay
             || end.cmd == TDatasetTh::Cmd_LoadSec)
            && end.type != Act_NoResult)
            sl_reply(end.type, end.data);
    }
    m_takingEnds = false;
}

void TSearchWnd::takeFocusFromDayPopup()
{
    QWidget *pop = m_calendar->m_pop;
    if (pop && pop->hasFocus())
        pop->clearFocus();
}

void TSearchWnd::showNoData()
{
    if (!g_msgWnd)
        return;
    // The message window is shared, and the overlap question leaves it with OK and Cancel, so
    // type, title and text are set at each use.
    g_msgWnd->setType(MsgType_Ok);
    g_msgWnd->setTitle(TString::textById(Str_Search));
    g_msgWnd->setText(TString::textById(Str_NoData));
    g_msgWnd->moveCenter(this);
    g_msgWnd->show();
}

// ---- overlap question ----

void TSearchWnd::sl_timeoutOverlap()
{
    if (!g_msgWnd)
        return;
    g_msgWnd->setType(MsgType_OkCancel);
    g_msgWnd->setTitle(TString::textById(Str_Search));
    g_msgWnd->setTextLines({TString::textById(Str_TimeIsOverlapped),
                            TString::textById(Str_TheLatestDataWillBeLoadedContinue) + QLatin1Char('?')});
    g_msgWnd->moveCenter(this);
    // The connection lasts for this one question. sl_fromMsg removes it, so an OK on a later
    // message in the shared window does not start a load.
    connect(g_msgWnd, SIGNAL(sg_request(int)), this, SLOT(sl_fromMsg(int)), Qt::UniqueConnection);
    g_msgWnd->show();
}

void TSearchWnd::sl_fromMsg(int id)
{
    if (g_msgWnd)
        disconnect(g_msgWnd, SIGNAL(sg_request(int)), this, SLOT(sl_fromMsg(int)));
    if (id == MsgBtn_Ok) {
        m_dayIdx = -1;
        loadDayLater(500);
    } else {
        // After a refusal no reply will come to hide the status pop-up, so it is hidden here.
        request(Act_StatusHide, 0);
    }
}

// ---- choosing a day, a page or a month ----

void TSearchWnd::sl_dblclicked(QDate date)
{
    m_dayIdx = -1;
    m_chkDay = 1;
    m_day = date.day();
    if (m_calendar->m_selectOn)
        m_calendar->selectDay(m_day);
    request(Act_StatusShow, 0);
    loadDayLater(100);
}

void TSearchWnd::sl_dayindex(int idx)
{
    // Here the calendar supplies the day and the signal supplies the entry within it, unlike a
    // double click, which clears the index.
    m_day = m_calendar->getDate().day();
    m_dayIdx = idx;
    m_chkDay = 1;
    request(Act_StatusShow, 0);
    loadDayLater(100);
}

void TSearchWnd::sl_state(int dir)
{
    request(dir > 0 ? Act_LoadMonth : Act_LoadMonthAll, 0);
}

// Ids 0 to 4 choose a page and load it after a short delay. Id 5 only shows the text of the chosen
// row and returns without a load.
void TSearchWnd::sl_fromlist(int id, int value)
{
    if (!m_dayData)
        return;
    const DayEventPage *ev = m_dayData == &g_api.m_dayEvents
                                 ? static_cast<const DayEventPage *>(m_dayData) : nullptr;
    const int pages = ev ? ev->pages : 0;
    switch (id) {
    case 0: m_page = 0; break;
    // Stepping wraps at both ends: with 5 pages, back from 0 gives 4 and forward from 4 gives 0.
    // With no event page pages is 0, and back from 0 gives -1, the same value as id 3.
    case 1: m_page = m_page - 1 < 0 ? pages - 1 : m_page - 1; break;
    case 2: m_page = m_page + 1 >= pages ? 0 : m_page + 1; break;
    case 3: m_page = -1; break;
    case 4: m_page = value; break;
    case 5: {
        m_posView->clear();
        if (ev && value >= 0 && value < qBound(0, ev->count, int(DB6_EVENTS_PER_PAGE))) {
            const char *text = ev->text[value];
            const QStringList pieces =
                QString::fromLatin1(text, int(qstrnlen(text, sizeof ev->text[value]))).split(QLatin1Char('\n'));
            // The raw text is split at its line breaks, which the list row had turned into tabs.
            // "A\nB\n" gives three pieces, the last one empty, and a line count of 2.
            m_posView->m_textLines = pieces;
            m_posView->setMaxLine(pieces.size() - 1);
        }
        m_posView->refresh();
        return;
    }
    default:
        return;
    }
    m_chkDay = 0;
    loadDayLater(100);
}

// ---- import of a backed-up database ----

void TSearchWnd::sl_aboutUsb()
{
    request(Act_ReplyUsbMount, 0);
}

void TSearchWnd::sl_fromFile(QString name)
{
    if (g_fileWnd)
        disconnect(g_fileWnd, SIGNAL(sg_reply(QString)), this, SLOT(sl_fromFile(QString)));
    if (name.isEmpty())
        return;
    static const char prefix[] = "/backup/";
    const QByteArray bytes = name.toLatin1();
    // The path must fit the query's field whole and stay in the folder.
    if (!safeName(bytes) || int(sizeof prefix) - 1 + bytes.size() >= int(sizeof m_szdb)) {
        qDebug("TSearchWnd::sl_fromFile.. refused name");
        showNoData();
        return;
    }
    memset(m_szdb, 0, sizeof m_szdb);
    memcpy(m_szdb, prefix, sizeof prefix - 1);
    memcpy(m_szdb + sizeof prefix - 1, bytes.constData(), size_t(bytes.size()));
    // The load is forced because the flags may still be set from the previous database. The date
    // is not kept, so handleMonth chooses the last marked day of the new one.
    dbload(1, 0);
}
