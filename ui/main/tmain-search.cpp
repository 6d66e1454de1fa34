// Search and playback requests, playback keys: the search window's
// requests (record index loads, playback control, layouts, status), the
// playback rate machine of the keys and the info bar, and the way back to
// the live view.
#include "tmain.h"

#include "searchquery.h"
#include "tdvrapi.h"
#include "tinfo.h"
#include "tmsgwnd.h"
#include "tsearchwnd.h"
#include "tsplitth.h"
#include "tstring.h"
#include "wndid.h"

#include <QDebug>
#include <QTimer>

#include <cstdint>

namespace {

typedef TSearchWnd S;

// Null counts as invalid, so callers can use this as their only check before they read the record.
// The bounds are inclusive: 1 and 3000 pass, 0 and 3001 do not.
bool yearValid(const SearchQuery *q)
{
    return q && q->year >= 1 && q->year <= 3000;
}

// The loaded day for the search window: the time line of a time,
// thumbnail or panorama search, the event list of an event or POS search.
void *dayRecord()
{
    // Modes 1 and 2 get the event list, every other mode the time line. The result points into
    // g_api itself, so the receiver must not free it, and being untyped it has to be read
    // according to the same search mode.
    if (g_api.m_searchMode == 1 || g_api.m_searchMode == 2)
        return &g_api.m_dayEvents;
    return &g_api.m_reiMaps;
}

// Rate machine steps: r is the rate before.
double fastForward(double r, double low)
{
    // Doubles the rate and falls back to low when the result leaves low..64. With low 2.0 a rate
    // of 1 gives 2, then 4 and so on up to 64, and 128 wraps to 2. A reverse rate such as -4
    // doubles to -8, which is below low, so it also starts at 2.
    const double v = 2.0 * r;
    return (v < low || v > 64.0) ? low : v;
}

double fastBackward(double r, double high)
{
    // The mirror of fastForward() for negative rates. With high -1.0 a forward rate of 1 gives 2,
    // which is above high, so reverse starts at -1; -64 doubles to -128 and wraps to -1.
    const double v = 2.0 * r;
    return (v > high || v < -64.0) ? high : v;
}

double slow(double r, double half)
{
    // Toggles between half and quarter speed: 0.5 gives 0.25, and 0.25 or any other rate gives
    // 0.5. The exact comparison works because these values have exact binary forms.
    return r == half ? half / 2.0 : half;
}

} // namespace

// The search window's reply: emitted before the request returns.
static void replyToSearch(QWidget *wnd, int type, void *param)
{
    // The cast gives null for a missing window or one of another class, and the reply is then
    // dropped.
    if (TSearchWnd *s = qobject_cast<TSearchWnd *>(wnd))
        s->reply(type, param);
}

static void showMessage(TMain *main, int title, int text)
{
    if (!g_msgWnd)
        return;
    g_msgWnd->setType(MsgType_Ok);
    g_msgWnd->setTitle(TString::textById(title));
    g_msgWnd->setText(TString::textById(text));
    main->moveCenter(g_msgWnd, 1);
    g_msgWnd->show();
}

static void showWarning(TMain *main, int text)
{
    showMessage(main, Str_Warning, text);
}

void TMain::sl_fromSearch(int type, void *param)
{
    qDebug("======== sl_fromSearch(%d, %p) ========", type, param);
    QWidget *wnd = m_wnd[ID_WND_SEARCH];
    TSearchWnd *search = qobject_cast<TSearchWnd *>(wnd);
    // Only a cast at this point. It may be dereferenced solely in the load cases that pass a
    // SearchQuery; for the numeric requests it is no address at all.
    const SearchQuery *rec = static_cast<const SearchQuery *>(param);
    // Requests with a number carry it in the pointer itself.
    const int s = int(reinterpret_cast<intptr_t>(param));
    const QString wait = TString::textById(Str_PleaseWait);

    switch (type) {
    case S::Act_LoadDataTime:
    case S::Act_LoadDataEvt: {
        // Every load the window asked for ends the status it opened, a
        // refused one included.
        if (!wnd || !wnd->isVisible()) {
            emit sg_ctrlStatus(2225, QString(), QString());
            break;
        }
        qDebug("Act_LoadDataTime/Evt.. req:%p", param);
        if (!yearValid(rec)) {
            emit sg_ctrlStatus(2225, QString(), QString());
            break;
        }
        qDebug("Act_LoadDataTime/Evt.. year:%d", rec->year);
        const int ok = g_api.loadDay(rec->day, rec->dayidx, rec->page, rec->chkday);
        replyToSearch(wnd, S::Act_ReplyLoadData, ok ? dayRecord() : nullptr);
        // With nothing playing, a playback is opened at 00:00:00 with rate 0. One that is already
        // running keeps its position and rate.
        if (!g_api.isPlay())
            runSearchPb(0, 0, 0.0);
        break;
    }
    case S::Act_LoadDataSec:
        // Hour, and minute rounded down to ten: second 45296 (12:34:56) gives 12 and 2096 / 600 *
        // 10 = 30.
        g_api.loadDaytimeSec(s / 3600, (s % 3600) / 600 * 10);
        if (g_api.m_searchMode != 1 && g_api.m_searchMode != 2)
            replyToSearch(wnd, S::Act_ReplyLoadDataSec, &g_api.m_reiMaps);
        break;
    case S::Act_LoadDbTime:
    case S::Act_LoadDbEvt: {
        // A date outside the valid years (a backup file's month may bring
        // the calendar there) opens nothing, and the wait ends.
        if (!yearValid(rec)) {
            emit sg_ctrlStatus(2225, QString(), QString());
            break;
        }
        // The path field need not be terminated.
        const QByteArray path(rec->szdb, int(qstrnlen(rec->szdb, sizeof rec->szdb)));
        qDebug("TSearchWnd::Act_LoadDbTime..  szdb:%s", path.constData());
        if (path.contains("/backup/")) {
            qDebug("Close DB and dec");
            g_api.closeDb();
            g_api.decStop();
        } else if (g_api.m_extDb) {
            // Coming back from an external database: the database and the decoder are let go
            // before the unmount, since files still open can make an unmount fail.
            g_api.closeDb();
            g_api.decStop();
            g_api.umountExtSd();
        }
        if (g_api.isPlay()) {
            g_api.decRate(0.0);
            // A playback in the same mode is only held at rate 0, while a change of mode stops it.
            // The comparison comes before readyFordb() is handed the new query.
            if (rec->mode != g_api.m_searchMode)
                g_api.decStop();
        }
        if (!g_api.readyFordb(rec)) {
            g_api.closeDb();
            replyToSearch(wnd, S::Act_ReplyLoadDb, nullptr);
        } else {
            // A null reply stands for either failure, but only a failed readyFordb() closes the
            // database; after a failed loadMonth() it is left as it is.
            replyToSearch(wnd, S::Act_ReplyLoadDb, g_api.loadMonth() ? &g_api.m_monthMap : nullptr);
        }
        break;
    }
    case S::Act_LoadMonth:
    case S::Act_LoadMonthAll:
        if (g_api.moveMonth(type == S::Act_LoadMonth ? 1 : -1)) {
            replyToSearch(wnd, S::Act_ReplyLoadMonth, &g_api.m_monthMap);
        } else {
            replyToSearch(wnd, S::Act_ReplyLoadMonth, nullptr);
            // After a failed step the window gets two replies: the null one, then the month that
            // g_api still holds, loaded again. The year check skips this when the map holds no
            // valid month.
            if (g_api.m_monthMap.year >= 1 && g_api.m_monthMap.year <= 3000)
                replyToSearch(wnd, S::Act_ReplyLoadMonth,
                              g_api.loadMonth() ? &g_api.m_monthMap : nullptr);
        }
        break;
    case S::Act_SearchBackup:
        if (!g_api.userAuth(2)) {
            showWarning(this, Str_NoPermission);
        } else if (g_api.m_extDb) {
            showWarning(this, Str_DeviceIsUsingCannotBackup);
        } else {
            // The recording is held at rate 0 before the backup window opens, and the search
            // window is told the new rate.
            if (g_api.isPlay()) {
                g_api.decRate(0.0);
                if (search)
                    search->updateRate(0.0);
            }
            if (QWidget *backup = m_wnd[ID_WND_BACKUP]) {
                moveCenter(backup, 1);
                backup->show();
            }
        }
        break;
    case S::Act_SearchOpt:
        g_api.searchoptSetdevice();
        break;
    case S::Act_CtrlGoto:
        // -1000 lies outside the range runSearchPb() accepts as a rate, so a running playback
        // moves to the second and keeps its speed.
        runSearchPb(s, 0, -1000.0);
        break;
    case S::Act_CtrlRew:
        // Flag 1 keeps the position of a running playback; the second in s matters only when
        // playback has to be started first.
        runSearchPb(s, 1, fastBackward(g_api.m_pbRate, -1.0));
        break;
    case S::Act_CtrlSlowRev:
        runSearchPb(s, 1, slow(g_api.m_pbRate, -0.5));
        break;
    case S::Act_CtrlPause:
        qDebug("TSearchWnd::Act_CtrlPause.. pb_rate:%.3f", g_api.m_pbRate);
        // Steps in the direction of the last rate: 1 for zero or forward, 0 for reverse.
        g_api.decStep(g_api.m_pbRate >= 0.0 ? 1 : 0);
        break;
    case S::Act_CtrlRevPlay:
        runSearchPb(s, 1, -1.0);
        break;
    case S::Act_CtrlPlay:
        qDebug("TSearchWnd::Act_CtrlPlay");
        // A negative second means no position was given, so a running playback goes on from where
        // it is.
        runSearchPb(s, s >= 0 ? 0 : 1, 1.0);
        break;
    case S::Act_CtrlSlowFwd:
        runSearchPb(s, 1, slow(g_api.m_pbRate, 0.5));
        break;
    case S::Act_CtrlFf:
        runSearchPb(s, 1, fastForward(g_api.m_pbRate, 2.0));
        break;
    case S::Act_StatusShow:
        emit sg_ctrlStatus(2224, TString::textById(Str_Search), wait);
        break;
    case S::Act_StatusHide:
        emit sg_ctrlStatus(2225, QString(), QString());
        break;
    case S::Act_ReplyUsbDetect:
        emit sg_ctrlStatus(2224, TString::textById(Str_UsbDetected), wait);
        g_api.detectExtSd(ID_WND_SEARCH, type);
        break;
    case S::Act_ReplyUsbMount:
        emit sg_ctrlStatus(2226, TString::textById(Str_UsbMount), wait);
        g_api.mountExtSd(ID_WND_SEARCH, type, 1, 1);
        break;
    case S::Act_NextLayout: {
        int i = g_api.indexOfLayout(g_api.m_layout) + 1;
        if (i >= g_api.m_numLayout)
            i = 0;
        changeLayout(g_api.layoutAt(i), 0);
        break;
    }
    case S::Act_NextSplit: {
        int p = g_api.m_sw + 1;
        if (p >= g_api.numLayoutSwitch(g_api.m_layout))
            p = 0;
        // With a single page the wrap leads back to the current one, and neither the split nor the
        // zoom is touched.
        if (p == g_api.m_sw)
            break;
        startSplit(-1, p, 100);
        resetZoom();
        break;
    }
    case S::Act_SetLayout:
        changeLayout(s, -1);
        break;
    case S::Act_FullChannel:
        if (s >= 0 && s < TDVRAPI::numVideos())
            showLayout(1, s);
        break;
    case S::Act_SkipPopup:
        m_skipPopup = 1;
        // Starting a running QTimer restarts it, so repeated requests extend the 1.5 seconds.
        m_skipPopupTimer->start(1500);
        break;
    case S::Act_Cursor:
        resetMouseState();
        break;
    default:
        break;
    }
}

// Starts playback at secs if none runs, else seeks there only when flag is 0, and then applies the
// rate. In mode 0 it does nothing.
void TMain::runSearchPb(int secs, int flag, double rate)
{
    qDebug("runSearchPb.. secs:%d rate:%.2f mode:%d", secs, rate, g_api.m_mode);
    if (g_api.m_mode == 0)
        return;
    TSearchWnd *search = qobject_cast<TSearchWnd *>(m_wnd[ID_WND_SEARCH]);
    if (!g_api.isPlay()) {
        stopSequence();
        if (g_api.decStart(secs / 3600, (secs % 3600) / 60, secs % 60, rate) < 0) {
            // Nothing plays: the search window says so.
            if (search)
                search->playRefused();
            else
                showMessage(this, Str_Search, Str_NoData);
            return;
        }
    } else if (flag == 0) {
        g_api.decPos(secs);
    }
    if (rate >= -64.0 && rate <= 64.0) {
        g_api.decRate(rate);
        // The window is shown the rate found in the decoder's record, not the one asked for.
        if (search)
            search->updateRate(g_api.m_decInfo.time.rate);
    }
}

void TMain::runDecKey(int key, int type)
{
    qDebug("======== TMain::runDecKey (%d, %d) ========", key, type);
    switch (key) {
    case Qt::Key_F24: type = Btn_Rew; break;
    case Qt::Key_F25: type = Btn_RevPlay; break;
    case Qt::Key_F27: type = Btn_SlowRev; break;
    case Qt::Key_Pause: type = Btn_Pause; break;
    case Qt::Key_F28: type = Btn_SlowFwd; break;
    case Qt::Key_Play: type = Btn_Play; break;
    case Qt::Key_F26: type = Btn_Ff; break;
    case Qt::Key_Stop: type = Btn_Stop; break;
    default: break;
    }
    // Callers that pass -1 with an unmapped key end here. The test relies on the button codes
    // lying between Btn_Rew and Btn_Stop.
    if (type < Btn_Rew || type > Btn_Stop)
        return;
    // Stop needs no leave to start playback, and the others ask for it only when nothing is
    // playing.
    if (type != Btn_Stop && !g_api.isPlay() && !mayStartPlayback(key, type))
        return;

    const double r = g_api.m_pbRate;
    double v = 0.0;
    switch (type) {
    // The limit is -2.0 here but -1.0 in the search window, so from normal speed this goes
    // straight to -2.
    case Btn_Rew: v = fastBackward(r, -2.0); break;
    case Btn_RevPlay: v = -1.0; break;
    case Btn_SlowRev: v = slow(r, -0.5); break;
    case Btn_Pause: g_api.decStep(-1); break;
    case Btn_SlowFwd: v = slow(r, 0.5); break;
    case Btn_Play: v = 1.0; break;
    case Btn_Ff: v = fastForward(r, 2.0); break;
    case Btn_Stop:
        qDebug("TInfo::Btn_Stop!!");
        goLive();
        return;
    default: break;
    }
    if (type != Btn_Pause)
        g_api.decRate(v);

    qDebug("TMain::runDecKey g_api.isPlay:%d", g_api.isPlay());
    // From the live view the button also starts playback; Pause arrives here with v still 0.
    if (!g_api.isPlay())
        playFromLive(v);
}

bool TMain::playFromLive(double rate)
{
    if (TInfo *info = qobject_cast<TInfo *>(m_wnd[ID_WND_INFO]))
        info->setMode(1);
    // The mode is switched before the decoder starts, so a failed start has to be undone through
    // goLive().
    setApiMode(1);
    if (g_api.decStart(-1, -1, -1, rate) >= 0)
        return true;
    // Nothing to play: the live view again, and the user is told.
    goLive();
    showMessage(this, Str_Search, Str_NoData);
    return false;
}

// Also runs after a failed start in playFromLive(), so it must cope with nothing playing.
void TMain::goLive()
{
    g_api.stopPbPip();
    // A zoom made in the playback ends with it.
    resetZoom();
    setApiMode(0);
    // The search turned the on-screen display off; the live view shows it
    // as the user left it.
    if (g_api.m_sowOsdOn != m_osdOn)
        g_api.setOsdOn(m_osdOn);
    if (TInfo *info = qobject_cast<TInfo *>(m_wnd[ID_WND_INFO]))
        info->setMode(0);
    g_api.closeDb();
    g_api.decStop();
    if (TSearchWnd *search = qobject_cast<TSearchWnd *>(m_wnd[ID_WND_SEARCH]))
        search->clearRunning();
}
