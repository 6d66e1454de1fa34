// Live layouts and pages, the camera sequence, the event pop-up and live
// audio; the bookkeeping of child windows showing and hiding.
#include "tmain.h"

#include <QApplication>
#include <QTimer>

#include "taudiownd.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tinfo.h"
#include "tlog.h"
#include "tsearchwnd.h"
#include "tres.h"
#include "tsplitth.h"

namespace {

// The layout thread's bounded waits before a new request.
const int kWaitLayout = 500;
const int kWaitPopup = 250;

int videosCount()
{
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
    return qBound(0, dev->videos, int(PROP_MAX_CH));
}

bool shownWnd(QWidget *w)
{
    return w && w->isVisible();
}

// The live audio channel with (layout, sw) on the output, from `current`:
// a camera shown alone is heard while audio is on, a split keeps the
// channel; with fromSettings the AUDIO group's choice (copy: working 1,
// edit 0) wins.  Off (-1) when the channel is no camera.
int audioChannelFor(int current, int layout, int sw, int copy, int fromSettings)
{
    const int videos = videosCount();
    const PropAudio *audio = static_cast<PropAudio *>(g_config->getgroup(IDX_PROP_AUDIO, copy ? 1 : 0));
    const int chosen = g_config->getvaluefromindex(IDX_DATA_AUDIO_CH, audio->out);
    int ch;
    if (current >= 0 && current < videos && sw < videos) {
        ch = current;
        if (layout == 1)
            ch = g_api.chAtPos(sw);
        if (fromSettings)
            ch = chosen;
    } else {
        ch = fromSettings ? chosen : -1;
    }
    if (ch >= videos || ch < -1)
        ch = -1;
    return ch;
}

// The live audio channel once the layout thread has run the request
// (layout, sw): the audio follows the layout asked for, as the output still
// shows the old one while the thread works.  A negative part of the request
// keeps the current one, a page past the layout's last shows the first.
int audioChannelAfter(int current, int layout, int sw)
{
    if (layout < 0)
        layout = g_api.m_layout;
    if (sw < 0)
        sw = g_api.m_sw;
    if (sw >= g_api.numLayoutSwitch(layout))
        sw = 0;
    return audioChannelFor(current, layout, sw, 1, 0);
}

} // namespace

void TMain::startSplit(int layout, int nsw, int waitMs)
{
    if (m_splitTh)
        m_splitTh->request(layout, nsw, waitMs);
}

void TMain::setApiMode(int mode)
{
    if (m_splitTh)
        m_splitTh->wait(QDeadlineTimer(kWaitLayout));
    g_api.setMode(mode);
}

void TMain::resetZoom()
{
    const bool magnified = m_zoomRatio > 1.0;
    m_ptStart = m_ptEnd;
    m_zoomRatio = 1.0;
    m_rubberRect = QRect();
    // The output keeps its digital zoom across a layout change (and a
    // camera shown alone again gets no new layout at all).
    if (magnified)
        g_api.zoomcontrol(100, 0, 0);
}

// ---- layouts and pages ----

void TMain::showLayout(int layout, int n)
{
    int lay = layout;
    int sw = n;
    if (layout < 0 && n < 0) {
        lay = -1;
        sw = -1;
    } else if (layout < 0) {
        // Page n of the current layout.
        const int cur = g_api.m_layout;
        lay = -1;
        sw = g_api.findSplitSw(cur, n * TDVRAPI::numLayoutCam(cur));
    } else if (layout > 0 && n >= 0) {
        // Camera n in that layout.
        sw = g_api.findSplitSw(layout, g_api.posOfCh(n));
    }
    startSplit(lay, sw, kWaitLayout);
    resetZoom();
}

void TMain::changeLayout(int layout, int num)
{
    int lay = layout;
    int sw = num;
    if (layout >= 0 && num >= 0) {
        // as asked
    } else if (layout >= 0 && layout == g_api.m_layout) {
        // The next page, round to the first.
        sw = g_api.m_sw + 1;
        if (sw >= g_api.numLayoutSwitch(layout))
            sw = 0;
    } else if (layout >= 0) {
        // Another layout at the current page.
    } else if (num >= 0) {
        // The page of camera num in the current layout.
        lay = g_api.m_layout;
        sw = g_api.findSplitSw(lay, g_api.posOfCh(num));
    } else {
        lay = -1;
        sw = -1;
    }
    startSplit(lay, sw, kWaitLayout);
    resetZoom();
}

void TMain::sl_fromSplit(int split, int num)
{
    qDebug("============= sl_fromSplit : split=%d num:%d ===============", split, num);
    changeLayout(split, num);
}

// ---- camera sequence ----

void TMain::seqLayout(int)
{
    const int lay = g_api.m_layout;
    if (!g_api.isPartialLayout(lay) || g_api.numLayoutSwitch(lay) <= 1)
        return;
    if (m_seqOn) {
        stopSequence();
        return;
    }
    const PropDisplay *disp = static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, 1));
    m_seqCount = 0;
    m_seqOn = 1;
    m_nMainSeqDur = qMax(1, g_config->getvaluefromindex(IDX_DATA_DWELL_SEC, disp->seqdur));
    if (TInfo *info = qobject_cast<TInfo *>(m_wnd[ID_WND_INFO]))
        info->setSeqMark(1);
    qDebug("seqLayout.. m_nMainSeqDur:%d seqdur:%d", m_nMainSeqDur, disp->seqdur);
}

void TMain::stopSequence()
{
    m_seqOn = 0;
    if (TInfo *info = qobject_cast<TInfo *>(m_wnd[ID_WND_INFO]))
        info->setSeqMark(0);
}

// ---- event pop-up ----

bool TMain::popupAllowed()
{
    if (g_api.isPlay())
        return false;
    for (int id : {ID_WND_ZOOM, ID_WND_PTZ, ID_WND_SETUP}) {
        if (shownWnd(m_wnd[id]))
            return false;
    }
    return true;
}

void TMain::eventPopup(int type, int ch, int active)
{
    if (ch < 0 || ch >= videosCount() || !popupAllowed())
        return;
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
    const int idx = dev->alarmouts - 2;
    if (idx < 0 || idx >= PROP_MAX_ALARMOUT)
        return;
    const PropAlarm *alarm = static_cast<PropAlarm *>(g_config->getgroup(IDX_PROP_ALARM, 1));
    const PropAlarmOut &rec = alarm->outputs[idx];
    int flag = 0;
    switch (type) {
    case SIG_IO_SENSOR: flag = rec.sensorOn[ch]; break;
    case SIG_VIN_MD: flag = rec.motionOn[ch]; break;
    case SIG_VIN_VL: flag = rec.vlossOn[ch]; break;
    case SIG_POS_TEXTIN: flag = rec.txtinOn[ch]; break;
    default: return;
    }
    int dur;
    if (active)
        dur = 31536000;   // while active: a year
    else if (m_popupCh < 0)
        return;
    else
        dur = g_config->getvaluefromindex(IDX_DATA_ALARM_DUR, rec.dur);
    if (!flag)
        return;

    const int reqLay = m_splitTh ? m_splitTh->lastLayout() : g_api.m_layout.load();
    const int reqSw = m_splitTh ? m_splitTh->lastSw() : g_api.m_sw.load();
    const bool haveReq = reqLay >= 0 && reqSw >= 0;
    if (m_popupCh < 0) {
        m_prevLayout = haveReq ? reqLay : g_api.m_layout.load();
        m_prevSw = haveReq ? reqSw : g_api.m_sw.load();
    }
    m_popupCount = dur;
    m_popupCh = ch;

    const int pos = g_api.posOfCh(ch);
    const bool shown = haveReq ? (reqLay == 1 && reqSw == pos) : (g_api.m_layout == 1 && g_api.m_sw == pos);
    if (!shown) {
        startSplit(1, pos, kWaitPopup);
        resetZoom();
        setAudioOut(audioChannelAfter(m_audioCh, 1, pos));
    }
}

void TMain::popupTick()
{
    if (m_popupCh < 0 || m_popupCh >= videosCount())
        return;
    if (!popupAllowed()) {
        m_popupCount = 0;
        m_popupCh = -1;
        return;
    }
    if (m_popupCount != 0 && --m_popupCount != 0)
        return;
    m_popupCh = -1;
    startSplit(m_prevLayout, m_prevSw, kWaitPopup);
    resetZoom();
    setAudioOut(audioChannelAfter(m_audioCh, m_prevLayout, m_prevSw));
}

// ---- live audio ----

// The info bar's audio mark and the audio bar's chosen cell follow the live
// audio channel, so the bar opens on it.
void TMain::showAudioChannel(int ch)
{
    if (TInfo *info = qobject_cast<TInfo *>(m_wnd[ID_WND_INFO]))
        info->setAudioMark(ch);
    if (TAudioWnd *bar = qobject_cast<TAudioWnd *>(m_wnd[ID_WND_AUDIO]))
        bar->setCurrent(ch + 1);
}

void TMain::setAudioOut(int ch)
{
    if (ch < -1 || ch >= videosCount())
        return;
    m_audioCh = ch;
    g_api.setAout(ch);
    showAudioChannel(ch);
}

void TMain::audioOutOff()
{
    g_api.setAout(-1);
}

void TMain::updateAudioOut(int copy, int fromSettings)
{
    const int ch = audioChannelFor(m_audioCh, g_api.m_layout, g_api.m_sw, copy, fromSettings);
    m_audioCh = ch;
    g_api.setAout(ch);
    showAudioChannel(ch);
}

// ---- info bar ----

void TMain::showInfoBar(int show, int force)
{
    if (m_haltOnExit)
        return;
    QWidget *bar = m_wnd[ID_WND_INFO];
    if (!bar)
        return;
    const PropInfoBar *ib = static_cast<PropInfoBar *>(g_config->getgroup(IDX_PROP_INFOBAR, 1));
    if (show && (ib->on || ib->autoHide)) {
        updateAudioOut(1, 0);
        if (ib->autoHide && !force && !m_infoRect.contains(m_lastMousePos)
            && m_lastMousePos.y() < g_res->getSize(SZ_SCREEN).height()) {
            m_infoAutoHidden = 1;
            return;
        }
        bar->show();
        m_infoAutoHidden = 0;
        QCoreApplication::processEvents();
        return;
    }
    if (bar->isVisible())
        static_cast<TDefWnd *>(bar)->hideWnd();
    m_infoAutoHidden = 1;
    QCoreApplication::processEvents();
}

void TMain::sl_showInfo()
{
    int visible = 0;
    for (int i = 1; i <= 20 && i < MAIN_WND_SLOTS; ++i) {
        if (i != MAIN_WND_ID && shownWnd(m_wnd[i]))
            ++visible;
    }
    QWidget *bar = m_wnd[ID_WND_INFO];
    if (visible == 0) {
        if (bar && !bar->isVisible())
            showInfoBar(1, 0);
        // Nothing is open: the jog and the shuttle drive playback again.
        g_api.m_wndOpen = 0;
    } else if (bar && bar->isVisible()) {
        showInfoBar(0, 0);
    }
}

// ---- show and hide reports ----

void TMain::sl_showed(int id, int bshow, QRegion rgn)
{
    if (id < 0 || id > 20 || id >= MAIN_WND_SLOTS || id == MAIN_WND_ID || !m_wnd[id])
        return;
    // The tick keeps the pointer's place out of the output until after the
    // pad has gone.
    if (id == ID_WND_VK || id == ID_WND_VKN)
        m_padSinceTick = true;
    qDebug("============= sl_showed id:%d bshow:%d =========================", id, bshow);
    QRegion before;
    for (const QRegion &r : m_regions)
        before += r;

    const QRegion placed = rgn.translated(m_wnd[id]->pos());
    if (bshow && id != ID_WND_PTZ && id != ID_WND_ZOOM)
        m_regions[id] += placed;
    else
        m_regions[id] -= placed;
    if (id == MAIN_MENU_ID && bshow)
        m_regions[ID_WND_INFO] = QRegion();

    QRegion after;
    for (const QRegion &r : m_regions)
        after += r;
    qDebug("[%02d] : change count = %d", id, (before ^ after).rectCount());
    qDebug("======== sl_showed : end:%d ========", id);

    QCoreApplication::processEvents();
    if (g_default && g_default->getOem() == 4 && id == ID_WND_MSG && !bshow)
        g_api.fireHddAlarmout(0);
    sl_afterShow(id, bshow);
}

void TMain::sl_afterShow(int id, int bshow)
{
    if (id < 0 || id > 20)
        return;
    if (id == ID_WND_SEARCH) {
        TSearchWnd *search = qobject_cast<TSearchWnd *>(m_wnd[ID_WND_SEARCH]);
        // The search window leaves to the live view unless a playback goes
        // on full screen.
        const int toLive = search ? search->toLive : 1;
        qDebug("TMain::sl_afterShow.. ID_WND_SEARCH bshow:%d toLive:%d", bshow, toLive);
        g_api.showOsd(0, 1);
        if (bshow) {
            // The playback takes the output whole.
            resetZoom();
            setApiMode(1);
            const QRect inner = search ? search->innerRect() : QRect();
            g_api.startPbPip(inner.x(), inner.y(), inner.width(), inner.height());
            g_api.dispLayout(-1, -1);
            g_api.showOsd(static_cast<PropOsd *>(g_config->getgroup(IDX_PROP_OSD, 1))->osdOn, 1);
        } else if (toLive) {
            goLive();
            g_api.writeEventLog(LOG_SEARCH_STOP, nullptr, nullptr, 0);
        } else {
            qDebug("tsearchwnd::act_toplay.. play:%d", g_api.m_playing);
            if (g_api.m_playing) {
                if (TInfo *info = qobject_cast<TInfo *>(m_wnd[ID_WND_INFO])) {
                    // Also when it played before: the position moved on
                    // while the search window showed it.
                    info->setMode(1);
                    info->updateRate(g_api.m_pbRate);
                }
            }
            g_api.stopPbPip();
            showLayout(-1, -1);
        }
    } else if (id == ID_WND_MSG && !bshow) {
        if (m_msgBuzzer) {
            g_api.runBuzzeron(0);
            m_msgBuzzer = 0;
        }
        m_diskLines.clear();
        // After the closed box's caller has had its answer.
        if (!m_pendingDiskLines.isEmpty())
            QTimer::singleShot(0, this, [this] { showPendingDiskLines(); });
    } else if (id == ID_WND_INFO && bshow) {
        // The disk field follows the storage summary once it is kept.
        refreshInfoHdd();
    }
    if (m_showInfoTimer)
        m_showInfoTimer->start();
    int remain = 0;
    for (int i = 1; i <= 20 && i < MAIN_WND_SLOTS; ++i) {
        if (i != MAIN_WND_ID && shownWnd(m_wnd[i]))
            ++remain;
    }
    qDebug("======== sl_afterShow : remain=%d ========", remain);
}
