// The device tick: once a second the device library's clock message keeps
// the watchdog alive, tests the library's liveness, parks an idle pointer,
// shows and hides the info bar, steps the camera sequence, counts the
// automatic log-off down and refreshes the clock and the storage state.
// Every step is cheap: no file is read or written here.
#include "tmain.h"

#include <QCursor>
#include <QTimer>

#include <ctime>

#include "tbackupwnd.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tinfo.h"
#include "tmsgwnd.h"
#include "setupids.h"
#include "tptzwnd.h"
#include "tres.h"
#include "tsearchwnd.h"
#include "tsetupwnd.h"
#include "tzoomwnd.h"

namespace {

const int kActInfoStrg = 69;

bool visible(QWidget *w)
{
    return w && w->isVisible();
}

} // namespace

void TMain::dvrTick(qint64 now)
{
    // 1. The disk-error LED blinks while a disk is in alarm.
    if (m_hddAlarmOn && TDefault::currentOem() == 4)
        g_api.toggleHddErrorLed();

    // 2. The hardware watchdog.
    g_api.clearWdt();

    // 3. The library's liveness test at hh:mm:05 and hh:mm:35.
    {
        const time_t t = now > 0 ? time_t(now) : std::time(nullptr);
        struct tm tmv;
        localtime_r(&t, &tmv);
        const int secs = tmv.tm_hour * 3600 + tmv.tm_min * 60 + tmv.tm_sec;
        if (secs % 30 == 5)
            TDVRAPI::checkDead();
    }

    // 4. The pointer: parked after a minute without movement, else kept on
    // the screen.  Its way over a password keyboard would show the keys,
    // and so would the place of the last click on one that closed since
    // the last tick.
    const bool padNow = keyForPasswordPad(1);
    const bool secret = padNow || m_padSinceTick;
    m_padSinceTick = padNow;
    QPoint pos = mapFromGlobal(QCursor::pos());
    if (pos == m_lastMousePos) {
        if (m_mouseIdle++ > 60) {
            pos = QPoint(width() - 1, height() - 1);
            QCursor::setPos(mapToGlobal(pos));
        }
    } else {
        if (!secret)
            qDebug("MOUSE MOVE.. x:%d y:%d", pos.x(), pos.y());
        if (m_autoLogoff > 0) {
            m_autoLogoff = autolockTime();
        } else {
            const QSize a = TDVRAPI::displaySize(0);
            const QSize b = TDVRAPI::displaySize(1);
            const int w = qMax(a.width(), b.width());
            const int h = qMax(a.height(), b.height());
            const QPoint c(qMin(pos.x(), w), qMin(pos.y(), h));
            if (c != pos) {
                if (!secret)
                    qDebug("MOUSE MOVE cx:%d cy:%d w:%d h:%d", c.x(), c.y(), w, h);
                pos = c;
                QCursor::setPos(mapToGlobal(pos));
            }
        }
        m_mouseIdle = 0;
    }
    m_lastMousePos = pos;

    // 5. The info bar shows itself while the pointer is over its place.
    QWidget *info = m_wnd[ID_WND_INFO];
    const PropInfoBar *bar = static_cast<PropInfoBar *>(g_config->getgroup(IDX_PROP_INFOBAR, 1));
    if (bar && bar->autoHide && info) {
        const int bottom = g_res ? g_res->getSize(MAIN_WND_ID).height() : height();
        const bool over = m_infoRect.contains(pos) || pos.y() >= bottom;
        if (over) {
            if (!info->isVisible())
                QTimer::singleShot(1, this, SLOT(sl_showInfo()));
        } else if (m_idShowCount <= 0 && info->isVisible()) {
            showInfoBar(0, 0);
        }
    }

    // 6. The event pop-ups' time-out.
    popupTick();

    // 7. The camera sequence.
    if (m_seqOn) {
        ++m_seqCount;
        if (m_seqCount >= m_nMainSeqDur)
            seqStep();
    }

    // 8. The automatic log-off; a running backup or an apply under way
    // holds it at 30 s.
    if (m_loginOn && m_autoLogoff > 0) {
        --m_autoLogoff;
        if (m_autoLogoff <= 30) {
            if ((visible(m_wnd[ID_WND_BACKUP]) && g_api.isBusy(0))
                || (visible(m_wnd[ID_WND_SETUP]) && visible(m_wnd[ID_WND_STATUS])))
                m_autoLogoff = autolockTime();
        }
        if (m_autoLogoff <= 0)
            autoLogoffNow();
    }

    // The date and time page runs with the unit's clock.
    if (TSetupWnd *setup = qobject_cast<TSetupWnd *>(m_wnd[ID_WND_SETUP]))
        if (setup->isVisible())
            setup->updateDateTime(0, QString());

    // 9. The clock of the info bar.  The screen clock in its place is
    // repainted by the live view's own tick (TLiveView::sl_fromDvr), where
    // it shows and where it stopped showing; an open window ends the
    // automatic hiding.
    if (TInfo *bar9 = qobject_cast<TInfo *>(info)) {
        if (bar9->isVisible())
            bar9->updateClock();
        if (!bar9->isVisible() || m_infoAutoHidden) {
            int shown = 0;
            for (int id = ID_WND_MSG; id <= 20; ++id) {
                if (visible(m_wnd[id]))
                    ++shown;
            }
            if (shown)
                m_infoAutoHidden = 0;
        }
    }

    // 10. The remote-control id leaves the info bar after 5 s.
    if (m_idShowCount > 0 && --m_idShowCount == 0) {
        if (TInfo *bar10 = qobject_cast<TInfo *>(info))
            bar10->updateId(0, -1, -1);
    }

    // 12. The storage state on the first tick and then once a minute.
    if (m_tickCount % 60 == 0) {
        refreshInfoHdd();
        if (TSetupWnd *setup = qobject_cast<TSetupWnd *>(m_wnd[ID_WND_SETUP])) {
            if (setup->isVisible())
                setup->reply(kActInfoStrg, 0, &g_api.m_strgSummary);
        }
        m_tickCount = 1;
    } else {
        ++m_tickCount;
    }

    // 13. No PTZ tour moves a camera while the PTZ window is open.
    if (visible(m_wnd[ID_WND_PTZ])) {
        const int videos = TDVRAPI::numVideos();
        for (int ch = 0; ch < videos && ch < PROP_MAX_CH; ++ch)
            g_api.holdPtzTour(ch, 2);
    }
}

// The next page of the current layout that shows at least one camera.
void TMain::seqStep()
{
    m_seqCount = 0;
    const int lay = g_api.m_layout;
    const int swNum = g_api.numLayoutSwitch(lay);
    const int cells = TDVRAPI::numLayoutCam(lay);
    const int big = TDVRAPI::numLayoutBigCam(lay);
    qDebug("Sequence.. cnt:%d dur:%d sw_num:%d sw:%d", 0, m_nMainSeqDur, swNum, g_api.m_sw.load());
    if (swNum <= 0)
        return;
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
    const PropDisplay *disp = static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, 1));
    const int videos = qMin(dev->videos, int(PROP_MAX_CH));

    int p = g_api.m_sw;
    for (int tried = 0; tried < swNum; ++tried) {
        ++p;
        if (p >= swNum || p < 0)
            p = 0;
        int count = 0;
        for (int i = 0; i < cells; ++i) {
            int pos;
            if (i == 0)
                pos = big > 0 ? 0 : p * cells;
            else
                pos = big > 0 ? (cells - big) * p + (big - 1) + i : p * cells + i;
            if (pos < 0 || pos >= videos || disp->orders[pos] < 0)
                continue;
            if (disp->skip_vloss && g_api.isChMasked(g_api.chAtPos(pos)))
                continue;
            ++count;
        }
        qDebug("Sequence sw:%d sw_num:%d div:%d num_small:%d valid:%d", p, swNum, cells,
               cells - big, count);
        if (count > 0) {
            showLayout(-1, p);
            return;
        }
    }
}

// The countdown ran out: the user is logged off and the windows that need
// a user close; the keyboards and the file chooser stay.
void TMain::autoLogoffNow()
{
    logoff(1);
    if (visible(g_msgWnd))
        g_msgWnd->hideWnd();
    for (int id = ID_WND_BACKUP; id <= ID_WND_AUDIO; ++id) {
        if (id != ID_WND_STATUS && visible(m_wnd[id]))
            closeWindow(id);
    }
}

// Closes a window as its own exit would: the setup menu with CANCEL (its
// previews are taken back), the search window back to the live view, the
// backup, PTZ and zoom windows through their exits; any other is hidden.
void TMain::closeWindow(int id)
{
    if (TBackupWnd *b = qobject_cast<TBackupWnd *>(m_wnd[id]))
        return b->sl_btnclicked(TBackupWnd::BtnExit, 0);
    // The PTZ and zoom windows leave through their Exit buttons as well:
    // hidden alone they would leave the one-camera view, the digital zoom
    // and the PTZ busy mark (which holds back the alarm presets) behind.
    if (TPtzWnd *p = qobject_cast<TPtzWnd *>(m_wnd[id]))
        return p->sl_btnclicked(13, 0);
    if (TZoomWnd *z = qobject_cast<TZoomWnd *>(m_wnd[id]))
        return z->sl_btnclicked(2, 0);
    if (TSetupWnd *s = qobject_cast<TSetupWnd *>(m_wnd[id]))
        return s->sl_btnclicked(Btn_Cancel, 0);
    if (TSearchWnd *s = qobject_cast<TSearchWnd *>(m_wnd[id]))
        return s->sl_btnclicked(TSearchWnd::Btn_Exit, 0);
    if (TDefWnd *w = qobject_cast<TDefWnd *>(m_wnd[id]))
        w->hideWnd();
}
