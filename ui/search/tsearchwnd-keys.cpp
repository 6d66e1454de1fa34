// The search window's buttons, keys, camera digits, time-line and list
// picks, and the playback position and rate it shows.
#include "tsearchwnd.h"

#include "searchquery.h"
#include "tbutton.h"
#include "tcalendar.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdate.h"
#include "tdvrapi.h"
#include "tedit.h"
#include "texthelpers.h"
#include "tlinegraph.h"
#include "tlistview.h"
#include "tstatuswnd.h"
#include "tstring.h"
#include "ttime.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>

namespace {

// Key codes of the unit's keys.
enum {
    Key_Still = 0x01000008,
    Key_Stop = 0x01000063,
    Key_FrontFb = 0x01000040,
    Key_Fb = 0x01000047,
    Key_Pb = 0x01000048,
    Key_Ff = 0x01000049,
    Key_Sb = 0x0100004A,
    Key_Sf = 0x0100004B,
    Key_Slow = 0x0100004E,
    Key_PlayKey = 0x01020005,
    Key_Display = 0x01000041,
    Key_Seq = 0x01000051,
    Key_10P = 0x0100004D,
    // The two jog codes move the focus too, but evtKeydown looks up their target with
    // findNextFocusJog instead of findNextFocus.
    Key_JogLeft = 14,
    Key_JogRight = 15
};

// Queues the key instead of delivering it at once, so the receiver handles it after the current
// handler has returned. The event must come from new, because postEvent takes ownership and
// deletes it. A null widget is ignored.
void postKey(QWidget *w, QEvent::Type type, int key)
{
    if (w)
        QCoreApplication::postEvent(w, new QKeyEvent(type, key, Qt::NoModifier));
}

} // namespace

// ---- buttons ----

void TSearchWnd::sl_btnclicked(int id, int)
{
    qDebug("TSearchWnd::sl_btnclicked.. id:%d", id);
    switch (id) {
    case Btn_Goto: {
        const QTime t = m_time->time();
        qDebug("Btn_Goto.. hour:%d min:%d sec:%d", t.hour(), t.minute(), t.second());
        // Positions are seconds since midnight: 13:05:30 becomes 46800 + 300 + 30 = 47130.
        m_playSec = t.hour() * 3600 + t.minute() * 60 + t.second();
        request(Act_CtrlPlay, m_playSec);
        break;
    }
    case Btn_Refresh:
        dbload(1, 1);
        break;
    case Btn_Option:
        if (m_opt)
            m_opt->show();
        break;
    case Btn_Backup:
        request(Act_SearchBackup, 0);
        break;
    case Btn_Import:
        if (g_api.m_extDb) {
            // Zeroed ahead of dbload, so nothing of the buffer's earlier content is left when the
            // load runs. Without an external database the button sends a request and loads nothing
            // here.
            memset(m_szdb, 0, sizeof m_szdb);
            dbload(1, 0);
        } else {
            request(Act_ReplyUsbDetect, 0);
        }
        break;
    case Btn_Exit:
    case Btn_FullScreen:
        request(Act_SkipPopup, 0);
        // The two buttons differ only in this flag, and it has to be set before hideWnd so that it
        // already holds when the window goes away.
        toLive = id == Btn_Exit ? 1 : 0;
        hideWnd();
        break;
    case Btn_Rew:
        request(Act_CtrlRew, m_playSec);
        break;
    case Btn_SlowRev:
        request(Act_CtrlSlowRev, m_playSec);
        break;
    case Btn_Pause:
        request(Act_CtrlPause, m_playSec);
        break;
    case Btn_Play:
        // While playback runs, -1 is sent in place of a position. It lies outside the seconds of a
        // day, so it cannot be mistaken for a start time.
        request(Act_CtrlPlay, g_api.isPlay() ? -1 : m_playSec);
        break;
    case Btn_SlowFwd:
        request(Act_CtrlSlowFwd, m_playSec);
        break;
    case Btn_Ff:
        request(Act_CtrlFf, m_playSec);
        break;
    case Btn_EventChk:
        // Playback is stopped before the reload, which Refresh does not do.
        g_api.decStop();
        dbload(1, 1);
        break;
    case Btn_DateChk: {
        // The two date fields follow the check box. layoutCtrl applies the same rule again after a
        // change of mode or size. Nothing is loaded until the search button is pressed.
        const bool on = m_btn[Btn_DateChk]->isChecked();
        m_dateFrom->setEnabled(on);
        m_dateTo->setEnabled(on);
        break;
    }
    case Btn_PosSearch:
        dbload(1, 1);
        break;
    default:
        // The remaining ids are two ranges, 16 camera buttons and 12 layout buttons. A camera
        // button sends its zero-based channel, so Btn_Cam0 + 4 asks for channel 4. Ids outside
        // both ranges do nothing.
        if (id >= Btn_Cam0 && id < Btn_Cam0 + 16)
            request(Act_FullChannel, id - Btn_Cam0);
        else if (id >= Btn_Layout0 && id < Btn_Layout0 + 12)
            request(Act_SetLayout, layoutId(id));
        break;
    }
}

// ---- keys ----

void TSearchWnd::digitKey(int n, bool *goOn)
{
    *goOn = false;
    // Builds a channel number from digit presses and the key worth 10, which arms the timer and
    // waits for a digit. With 16 videos, that key and then 3 give 10 + 3 = 13 and request channel
    // 12, counted from zero. With 32 videos, pressing it twice and then 3 gives 23. goOn tells
    // evtKeydown whether the key may go on to the controls, and it becomes true only when a
    // channel was requested.
    const int videos = videoCount();
    // Whole seconds, so a press 5.9 seconds after the last one still reads as 5 and is added. A
    // timer that is not running counts as a full day, which starts a new number.
    const qint64 e = m_digitTimer.isValid() ? m_digitTimer.elapsed() / 1000 : 86400;
    qDebug("elapse:%d m_nChKey:%d nNum:%d", int(qMin<qint64>(e, 86400)), m_nChKey, n);
    if (e > 5) {
        m_nChKey = n;
    } else {
        m_nChKey += n;
        // The timer reads as long expired.
        m_digitTimer.invalidate();
    }
    // A plain 0 stands for 10, so it selects the tenth channel where there are that many.
    if (m_nChKey <= 0)
        m_nChKey = 10;
    // Has to follow the invalidation above, or a second press of this key would end the number
    // instead of extending it.
    if (n == 10)
        m_digitTimer.restart();
    if (m_nChKey > videos) {
        // Pressing the 10 key twice with 16 videos gives 20, which is out of range but is taken as
        // the tenth channel. Other numbers above the count are dropped without a request.
        if (videos == 16 && m_nChKey == 20) {
            request(Act_FullChannel, 9);
            *goOn = true;
        }
        m_nChKey = 0;
        return;
    }
    // A round ten from the 10 key is left pending in m_nChKey, waiting for the next digit.
    if (n == 10 && m_nChKey % 10 == 0)
        return;
    request(Act_FullChannel, m_nChKey - 1);
    m_nChKey = 0;
    *goOn = true;
}

void TSearchWnd::evtKeydown(int key)
{
    qDebug("============ TSearchWnd::evtKeydown(%d) ===========", key);
    // An open options pop-up gets every key, and the window itself then acts on none of them.
    if (m_opt && m_opt->isVisible()) {
        postKey(m_opt, QEvent::KeyPress, key);
        return;
    }
    const double r = g_api.m_pbRate;
    const bool playing = g_api.isPlay();
    switch (key) {
    case Key_Still:
    case Key_Stop:
        request(Act_CtrlPause, m_playSec);
        break;
    case Key_FrontFb:
        // Rewind is requested only when reverse playback is already at -1 or faster and has not
        // reached -64. At -64, when paused or when playing forward, the key starts plain reverse
        // play.
        request(playing && r > -64.0 && r <= -1.0 ? Act_CtrlRew : Act_CtrlRevPlay, m_playSec);
        break;
    case Key_Fb:
        request(Act_CtrlRew, m_playSec);
        break;
    case Key_Pb:
        request(Act_CtrlRevPlay, m_playSec);
        break;
    case Key_Ff:
        request(Act_CtrlFf, m_playSec);
        break;
    case Key_Sb:
        request(Act_CtrlSlowRev, m_playSec);
        break;
    case Key_Sf:
        request(Act_CtrlSlowFwd, m_playSec);
        break;
    case Key_Slow:
        // Slow motion keeps the current direction: a negative rate gives slow reverse, while
        // forward, paused or stopped gives slow forward.
        request(playing && r < 0.0 ? Act_CtrlSlowRev : Act_CtrlSlowFwd, m_playSec);
        break;
    case Key_PlayKey:
        request(Act_CtrlPlay, playing ? -1 : m_playSec);
        break;
    case Key_Display:
        request(Act_NextLayout, 0);
        break;
    case Key_Seq:
        request(Act_NextSplit, 0);
        break;
    default:
        if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Key_10P) {
            bool goOn = false;
            // A digit still waiting for its second part, or one that fits no channel, ends here.
            // One that selected a channel goes on to the controls below.
            digitKey(key == Key_10P ? 10 : key - Qt::Key_0, &goOn);
            if (!goOn)
                return;
        }
        break;
    }

    // The controls in edit mode and the open lists take the key first.
    if (m_calendar->isLock(key) || m_graph->isLock(key) || m_list->isLock(key))
        return;
    // Enter in the time field starts playback from the edited time, as the Goto button does. The
    // time is read after isLock has seen the key.
    if (m_time->isLock(key)) {
        if (key == Qt::Key_Enter || key == Qt::Key_Return) {
            const QTime t = m_time->time();
            m_playSec = t.hour() * 3600 + t.minute() * 60 + t.second();
            request(Act_CtrlPlay, m_playSec);
        }
        return;
    }
    if (m_dateFrom->isLock(key) || m_dateTo->isLock(key))
        return;
    for (TCombo *c : {m_cbMode, m_cbType, m_cbChannel, m_cbInterval}) {
        if (c->popupKey(key))
            return;
    }

    QWidget *focused = focusedControl();
    switch (key) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (!focused)
            return;
        m_pressWidget = focused;
        // Enter means something different for each kind of control: calendar, graph and list get
        // it as Enter, the text field opens through its slot, time and date fields go into edit
        // mode, and the rest get Space. evtKeyup must sort the controls the same way, or a press
        // would miss its release.
        if (focused == m_calendar || focused == m_graph || focused == m_list) {
            postKey(focused, QEvent::KeyPress, Qt::Key_Enter);
        } else if (focused == m_posEdit) {
            sl_edclicked(0);
        } else if (focused == m_time) {
            m_time->setLock(1);
        } else if (focused == m_dateFrom || focused == m_dateTo) {
            static_cast<TDate *>(focused)->setLock(1);
        } else {
            postKey(focused, QEvent::KeyPress, Qt::Key_Space);
        }
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Key_JogLeft:
    case Key_JogRight: {
        QWidget *next = (key == Key_JogLeft || key == Key_JogRight)
                            ? findNextFocusJog(key, m_focus, FocusCount)
                            : findNextFocus(key, m_focus, FocusCount);
        // With no target found the focus falls back to the mode combo, so an arrow key always
        // lands somewhere.
        if (!next)
            next = m_cbMode;
        m_pressWidget = next;
        next->setFocus(Qt::OtherFocusReason);
        return;
    }
    case Qt::Key_Escape:
        // While the status window is up Escape does nothing here. Otherwise it takes the same path
        // as the Exit button.
        if (g_statusWnd && g_statusWnd->isVisible())
            return;
        sl_btnclicked(Btn_Exit);
        return;
    case Key_10P:
        m_digitTimer.restart();
        return;
    default:
        return;
    }
}

void TSearchWnd::evtKeyup(int key)
{
    if (m_opt && m_opt->isVisible()) {
        postKey(m_opt, QEvent::KeyRelease, key);
        return;
    }
    if (key != Qt::Key_Enter && key != Qt::Key_Return)
        return;
    QWidget *focused = focusedControl();
    if (!focused)
        return;
    // Sends the release that matches the press from evtKeydown. The text, time and date fields
    // were not sent a key press there, so they get no release.
    if (focused == m_calendar || focused == m_graph || focused == m_list)
        postKey(focused, QEvent::KeyRelease, Qt::Key_Enter);
    else if (focused != m_posEdit && focused != m_time && focused != m_dateFrom && focused != m_dateTo)
        postKey(focused, QEvent::KeyRelease, Qt::Key_Space);
}

// ---- time line and list ----

void TSearchWnd::sl_fromlinegraph(int type, int tm)
{
    qDebug("TSearchWnd::sl_fromlinegraph.. type:%d tm:%d", type, tm);
    switch (type) {
    case 0:
        m_playSec = tm;
        // Only the shown time is clamped. 86399 is 23:59:59, and one second more would wrap the
        // field round to 00:00:00.
        m_time->setTime(QTime(0, 0).addSecs(qBound(0, tm, 86399)));
        if (g_api.isPlay())
            request(Act_CtrlGoto, tm);
        break;
    case 1:
        m_playSec = tm;
        request(Act_CtrlPlay, tm);
        break;
    case 2:
        // At rate 0 playback already stands still, so neither the position nor the state is
        // touched.
        if (g_api.m_pbRate != 0.0) {
            m_playSec = tm;
            request(Act_CtrlPause, tm);
        }
        break;
    case 3:
        if (m_graph->m_zoom == 2) {
            SearchQuery q;
            // The fields not set below go to the thread as zero instead of stack contents.
            memset(&q, 0, sizeof q);
            q.hour = tm / 3600;
            // Rounds down to ten minutes: 50000 seconds is hour 13 with 3200 left, and 3200 / 600
            // * 10 gives minute 50.
            q.min = (tm % 3600) / 600 * 10;
            startThread(4, &q);
        }
        break;
    default:
        break;
    }
}

void TSearchWnd::sl_clickedList(int val)
{
    qDebug("TSearchWnd::sl_clickedList val:%d", val);
    if (val < 0)
        return;
    m_playSec = val;
    request(Act_CtrlPlay, val);
}

// ---- playback display ----

QString TSearchWnd::rateText(double rate)
{
    if (rate == 0.0)
        return TString::textById(Str_Pause);
    // The bounds are exclusive, so 0.25 gets two decimals but 0.5 and -0.5 get one. From 1 upwards
    // the fraction is cut off, and 2.9 reads as X 2.
    if (rate > -0.5 && rate < 0.5)
        return QStringLiteral("X") + formatDecimal(rate, 2);
    if (rate > -1.0 && rate < 1.0)
        return QStringLiteral("X") + formatDecimal(rate, 1);
    return QString::asprintf("X %d", int(rate));
}

void TSearchWnd::updatePlayTime(int year, int month, int day, int hour, int min, int sec)
{
    if (!g_api.isPlay())
        return;
    const QString text = g_config->datestr(year, month, day) + QLatin1Char(' ')
                         + g_config->timestr(hour, min, sec);
    // Repaints only when the text changes, so repeated calls within one second cost no paint. The
    // time line is still moved on each call.
    if (text != m_playTimeText) {
        m_playTimeText = text;
        update(m_playTimeRect);
    }
    m_graph->updatePos(hour * 3600 + min * 60 + sec);
}

void TSearchWnd::playRefused()
{
    // Emptying the texts also makes the next updatePlayTime or updateRate see a difference and
    // repaint, even when the value is the same as before.
    m_playTimeText.clear();
    m_rateText.clear();
    update(m_playTimeRect);
    update(m_rateRect);
    showNoData();
}

void TSearchWnd::updateRate(double rate)
{
    if (!g_api.isPlay())
        return;
    const QString text = rateText(rate);
    if (text != m_rateText) {
        m_rateText = text;
        update(m_rateRect);
    }
}
