// Device messages: the dispatcher that hands each numbered message to the
// windows, the hand-over of the library's events to the GUI thread, the
// per-second work of the clock tick, and the object's own handling of the
// messages that pass through the GUI thread.

#include "tdvrapi.h"

#include "tdvrapi_p.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

// Set in the GUI thread while it does the work of a library event: the
// messages of that work are posted, not sent.
static thread_local int t_postMessages = 0;

// Runs work in the GUI thread's next turn, unless the device layer's run has
// changed by then.
void TDVRAPI::queueInRun(std::function<void()> work)
{
    const int run = m_libRun.load();
    QMetaObject::invokeMethod(this, [this, work, run] {
        if (run == m_libRun.load())
            work();
    }, Qt::QueuedConnection);
}

void TDVRAPI::inGuiThread(std::function<void()> work)
{
    if (QThread::currentThread() == thread()) {
        work();
        return;
    }
    queueInRun([work] {
        const int outer = t_postMessages;
        t_postMessages = 1;
        work();
        t_postMessages = outer;
    });
}

void TDVRAPI::notifyEvent(int type, int val1, int val2, int arg, const QString &str)
{
    if (t_postMessages) {
        queueInRun([this, type, val1, val2, arg, str] { deliverEvent(type, val1, val2, arg, str, false); });
        return;
    }
    deliverEvent(type, val1, val2, arg, str, true);
}

void TDVRAPI::dvrNotify(int type, int val1, int val2, int rsType, const QString &str, const QString &strm)
{
    if (t_postMessages) {
        queueInRun([this, type, val1, val2, rsType, str, strm] {
            emit sg_dvrNotify(type, val1, val2, rsType, str, strm);
        });
        return;
    }
    emit sg_dvrNotify(type, val1, val2, rsType, str, strm);
}

// pass: the one pass of event processing after a message through the GUI
// thread's slot; a posted message, already delivered by the event loop,
// makes none.
void TDVRAPI::deliverEvent(int type, int val1, int val2, int arg, const QString &str, bool pass)
{
    if ((type >= 2221 && type <= 2226) || (type >= 2230 && type <= 2233)) {
        emit sg_dvrNotify(type, 0, 0, 0, str);
    } else if (type == SIG_OSD_TITLE_UPDATE || type == SIG_OSD_POS_UPDATE
               || (type >= SIG_NET_SETUP && type <= SIG_NET_RS_TEST)) {
        emit sg_dvrNotify(type, val1, val2, arg);
    } else if ((type >= SIG_IO_PANIC && type <= SIG_IO_RMCID) || type == SIG_VIN_MDSTATE
               || (type >= SIG_DEC_INFO_CH && type <= SIG_DEC_INFO_RATE)
               || type == SIG_ENC_STRG_INFO || type == SIG_NTP_TIMECHANGE
               || type == SIG_NTP_TIMESYNC || type == SIG_JOB_END) {
        emit sg_dvrNotify(type, val1, val2, 0, str);
    } else if (type == SIG_IO_TIME) {
        tickPosOverlay();
        emit sg_dvrNotify(type, val1, val2, 0);
    } else if ((type >= SIG_IO_SENSOR && type <= SIG_VIN_VL)
               || (type >= SIG_VIN_CAMERA && type <= SIG_SMART_TEMP)
               || type == SIG_POS_TEXTIN || type == SIG_POS_TEXTIN2 || type == SIG_ENC_REC_STATE) {
        emit sg_fromDvr(type, val1, val2, arg, str);
        if (pass)
            QCoreApplication::processEvents();
    }
}

// Counts the POS text overlays down and removes those that run out; counts
// the per-camera event hold down.
void TDVRAPI::tickPosOverlay()
{
    const int videos = numVideos();
    for (int ch = 0; ch < videos; ++ch) {
        if (m_nPosDur[ch] > 0) {
            // A paused playback keeps its texts.
            if (m_mode == 0 || m_pbRate != 0.0)
                --m_nPosDur[ch];
            qDebug("SIG_IO_TIME.. ch:%d m_nPosDur:%d", ch, m_nPosDur[ch]);
            TextInArea &area = m_textIn.area[ch];
            if (m_nPosDur[ch] <= 0 && area.active && m_sowOsdOn && m_osdLock == 0) {
                emit sg_dvrNotify(SIG_POS_TEXTIN, ch, 0, 0);
                area.active = 0;
                m_posText[ch].clear();
                if (area.valid && area.areaW > 0)
                    notifyEvent(SIG_OSD_POS_UPDATE, (area.areaX << 16) + area.areaY,
                                (area.areaW << 16) + area.areaH);
            }
        }
        if (m_chEventHold[ch] > 0)
            --m_chEventHold[ch];
    }
}

void TDVRAPI::checkSd()
{
    Db6CheckSd(&m_sdInfo);
    m_mirror = m_sdInfo.mirror;
}

// The status icons of camera ch are on screen: it has a live window within
// the cameras of the unit and the user's OSD switch (INFO) is on.  The
// setting only gives the switch its value (at the start, after setup); a
// device message must not bring a mark back over a display the user
// switched off.
bool TDVRAPI::osdIconsShown(int ch) const
{
    const int cell = cellOfCamera(ch);
    return cell >= 0 && m_mode == 0 && cell < numVideos() && m_sowOsdOn;
}

// Records a state of camera `cam` (null: not one of the 16); while the
// camera's icons are on screen its mark shows the state, for an enabled
// camera.
static void setCamState(CamOsd *cam, int CamOsd::*state, OsdItem *CamOsd::*mark, int on,
                        bool shown, bool enabled)
{
    if (!cam)
        return;
    cam->*state = on;
    if (shown && mark && cam->*mark)
        (cam->*mark)->visible = on && enabled;
}

void TDVRAPI::sl_fromDvr(int type, int val1, int val2, int rs_type, QString str)
{
    Q_UNUSED(rs_type)
    const bool camMsg = val1 >= 0 && val1 < PROP_MAX_CH;
    const bool shown = camMsg && osdIconsShown(val1);
    const bool enabled = camMsg && workGroup<PropCamera>(IDX_PROP_CAMERA)->data[val1].disableOn == 0;
    CamOsd *cam = camMsg ? &m_camOsd[val1] : nullptr;

    switch (type) {
    case CBT_ENC_SD_MOUNT:
        qDebug("CBT_ENC_SD_MOUNT.. ");
        checkSd();
        qDebug("========== about mount mirror:%d ===========", m_mirror);
        // Only the first mount after start-up raises the disk alarm here.
        if (m_firstMount && isHddAlarm())
            fireHddAlarmout(1);
        m_firstMount = 0;
        break;
    case CBT_ENC_SD_REMOUNT:
    case CBT_ENC_SD_RECHECK:
        checkSd();
        DalEncrStart();
        break;
    case SIG_IO_SENSOR:
        qDebug("SIG_IO_SENSOR!! val1:%d val2:%d", val1, val2);
        setCamState(cam, &CamOsd::sensor, &CamOsd::sensorMark, val2 != 0, shown, enabled);
        break;
    case SIG_VIN_MD:
        setCamState(cam, &CamOsd::motion, &CamOsd::motionMark, val2 != 0, shown, enabled);
        break;
    case SIG_VIN_VL: {
        // The OSD has no video-loss mark; the cell is repainted instead.
        setCamState(cam, &CamOsd::vloss, nullptr, val2 != 0, shown, enabled);
        VidWnd wnd[32];
        const int n = videoWindows(wnd);
        for (int cell = 0; cell < n; ++cell) {
            const VidWnd &w = wnd[cell];
            if (w.ch != val1)
                continue;
            qDebug("SIG_VIN_VL.. ch:%d", val1);
            notifyEvent(SIG_OSD_POS_UPDATE, (w.x << 16) | w.y, (w.w << 16) | w.h);
            break;
        }
        break;
    }
    case SIG_POS_TEXTIN:
        qDebug("SIG_POS_TEXTIN.. val1:%d f_txtin:%d len:%d", val1, val2 != 0, str.size());
        setCamState(cam, &CamOsd::txtin, &CamOsd::txtinMark, val2 != 0, shown, enabled);
        break;
    case SIG_ENC_REC_STATE:
        setCamState(cam, &CamOsd::conti, &CamOsd::contiMark, val2 == 1, shown, enabled);
        setCamState(cam, &CamOsd::event, &CamOsd::eventMark, val2 == 2, shown, enabled);
        break;
    default:
        break;
    }
    if (type == SIG_IO_SENSOR || type == SIG_VIN_MD || type == SIG_VIN_VL || type == SIG_SMART_ERROR
        || type == SIG_SMART_TEMP || type == SIG_POS_TEXTIN)
        writeEmailLog(type, val1, val2, str);

    const bool disk = type == CBT_ENC_SD_MOUNT || type == CBT_ENC_SD_REMOUNT || type == CBT_ENC_SD_RECHECK;
    emit sg_dvrNotify(disk ? int(SIG_SD_INFO) : type, val1, val2, 0, QString(), QString());
}
