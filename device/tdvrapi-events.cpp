// Video-input, encoder, POS and fingerprint events.  The handlers run on the
// device library's threads; what they hand on is copied, and the work on the
// device interface's state (alarms, spot pop-up, motion grid, S.M.A.R.T.
// records, the text-in overlay) is done in the GUI thread.
#include "tdvrapi.h"

#include "optionlists.h"
#include "tdvrapi_p.h"
#include "tlog.h"
#include "tstring.h"
#include "writehooks.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRect>

#include <cstring>

namespace {

// The camera's title from the working copy, in parentheses.
QByteArray cameraText(int ch)
{
    // ch must already be a valid camera index. The name may lack a terminator, hence the bounded
    // length.
    const PropCameraItem &cam = workGroup<PropCamera>(IDX_PROP_CAMERA)->data[ch];
    return '(' + QByteArray(cam.name, int(qstrnlen(cam.name, sizeof cam.name))) + ')';
}

QByteArray channelText(int ch)
{
    // Channels are numbered from 1 in the log: ch 0 gives "(Channel1)".
    return QByteArray("(Channel") + QByteArray::number(ch + 1) + ')';
}

// A disk that the S.M.A.R.T. read reports at all.
bool smartPresent(const SmartInfo &s)
{
    // A slot with all fields at zero counts as no disk. Without this test, an empty slot would
    // reach an error limit of 0 in smartErrors.
    return s.total_test != 0 || s.error != 0 || s.temp != 0 || s.bad_sectors != 0
        || s.power_on_hours != 0;
}

} // namespace

// Checks the event on the library's thread and passes plain values on to vinEvent, so nothing in
// the GUI thread refers to ev.
int TDVRAPI::runVin(int type, const VinEvent *ev)
{
    if (!ev)
        return 0;
    const int ch = ev->ch;
    const int s = ev->state;
    // Every use below indexes per-camera records.
    if (ch < 0 || ch >= PROP_MAX_CH)
        return 0;
    // The library's motion buffer is valid during the call only: the grid
    // travels as a copy.
    QByteArray motion;
    if (type == CBT_VIN_MDSTATE) {
        if (!ev->mdstate)
            return 0;
        // The buffer must hold at least as many bytes as m_motionState, because exactly that many
        // are copied.
        motion = QByteArray(reinterpret_cast<const char *>(ev->mdstate), int(sizeof m_motionState));
    }
    inGuiThread([this, type, ch, s, motion] { vinEvent(type, ch, s, motion); });
    return 0;
}

// GUI thread: the alarm, spot pop-up and motion state of a video-input event.
void TDVRAPI::vinEvent(int type, int ch, int s, const QByteArray &motion)
{
    switch (type) {
    // A nonzero state is the loss of the picture and 0 its return. Both are announced, passed to
    // the alarm outputs and the spot pop-up, and logged; motion below takes the same path without
    // a log entry.
    case CBT_VIN_VL:
        notifyEvent(SIG_VIN_VL, ch, s);
        fireAlarmout(SIG_VIN_VL, ch, s);
        fireSpotPopup(this, SIG_VIN_VL, ch, s);
        writeEventLog(s ? LOG_VIDEO_LOSS : LOG_VIDEO_IN, nullptr, cameraText(ch).constData(), 0);
        break;
    case CBT_VIN_MD:
        notifyEvent(SIG_VIN_MD, ch, s);
        fireAlarmout(SIG_VIN_MD, ch, s);
        fireSpotPopup(this, SIG_VIN_MD, ch, s);
        break;
    case CBT_VIN_MDSTATE:
        // The grid is stored before the signal goes out, so a receiver that calls readMotionState
        // finds the new one.
        setMotionState(&motion);
        // Latin-1 with an explicit size turns each byte into one character, so zero bytes inside
        // the grid do not cut it short.
        notifyEvent(SIG_VIN_MDSTATE, ch, 0, 0, QString::fromLatin1(motion.constData(), motion.size()));
        break;
    case CBT_VIN_CAMERA:
        qDebug("TDVRAPI::runVin ch:%d", ch);
        vinSetdevice(ch);
        notifyEvent(SIG_VIN_CAMERA, ch, 0);
        break;
    case CBT_VIN_DISABLE:
        writeEventLog(s ? LOG_VIDEO_DISABLE : LOG_VIDEO_ENABLE, nullptr, cameraText(ch).constData(), 0);
        break;
    default:
        break;
    }
}

// The lock is shared with setMotionState, so a caller gets one complete grid and never a mix of
// two. out must hold the full size of m_motionState.
void TDVRAPI::readMotionState(unsigned char out[128])
{
    std::lock_guard<std::mutex> lock(m_infoLock);
    memcpy(out, m_motionState, sizeof m_motionState);
}

void TDVRAPI::setMotionState(const QByteArray *grid)
{
    std::lock_guard<std::mutex> lock(m_infoLock);
    // Clearing first means that a null grid resets the state and a short one leaves the rest at
    // zero. The copy is limited to the array, so a longer grid is cut.
    memset(m_motionState, 0, sizeof m_motionState);
    if (grid) {
        WriteHooks::at(WriteHooks::MotionGrid);
        memcpy(m_motionState, grid->constData(), qMin(size_t(grid->size()), sizeof m_motionState));
    }
}

// Sorts the library's recorder and disk messages into signals, log entries and disk-job status
// lines. Unknown types are ignored, and the result is 0 throughout.
int TDVRAPI::runEncNotify(int type, int ch, int data, const char *msg)
{
    // msg may be null, which must not reach a %s format.
    qDebug("runEncNotify.. type:%d ch:%d data:%d msg:%s", type, ch, data, msg ? msg : "");
    const QString text = msg ? QString::fromUtf8(msg) : QString();

    switch (type) {
    case CBT_ENC_REC_STATE:
        notifyEvent(SIG_ENC_REC_STATE, ch, data);
        break;
    case CBT_ENC_STRG_INFO:
        // Only nonzero data is logged as a full disk, but the notification goes out for either
        // value.
        if (data != 0)
            writeEventLog(LOG_DISK_FULL, nullptr, nullptr, 0);
        notifyEvent(SIG_ENC_STRG_INFO, ch, data);
        break;
    case CBT_ENC_SD_MOUNT:
        qDebug("======== CBT_ENC_SD_MOUNT mirror:%d data:%d ===============", ch, data);
        // Ends the "HDD Check" status of the start-up.
        emit sg_dvrNotify(SIG_STATE_END, 0, 0, 0);
        emit sg_fromDvr(CBT_ENC_SD_MOUNT, ch, 0, 0);
        emit sg_dvrNotify(SIG_SD_INFO, 0, 0, 0);
        // Only the first mount since the counter was 0 writes a good or bad entry; later mounts
        // just send the signals above.
        if (++m_sdMountCount == 1) {
            if (data != 0) {
                writeEventLog(LOG_DB_HDD_GOOD, nullptr, nullptr, 0);
            } else {
                // The storage check belongs to the GUI thread; its entry
                // quotes the description the check makes.
                QMetaObject::invokeMethod(this, [this] {
                    // The check has to finish before m_storageText is quoted. The text is kept in
                    // a local array so that the pointer given to the log stays valid during the
                    // call.
                    checkStorage();
                    const QByteArray desc = '(' + m_storageText.toUtf8() + ')';
                    writeEventLog(LOG_DB_HDD_BAD, nullptr, desc.constData(), 0);
                }, Qt::QueuedConnection);
            }
        }
        break;
    case CBT_ENC_SD_REMOUNT:
    case CBT_ENC_SD_RECHECK:
        // The type is forwarded as it came, so the receiver can tell a remount from a recheck.
        emit sg_fromDvr(type, 0, 0, 0);
        emit sg_dvrNotify(SIG_STATE_END, 0, 0, 0);
        break;
    case CBT_ENC_FORMAT_PROG:
        showDiskJob(SIG_MSG_FORMAT, msg);
        clearWdt();
        break;
    case CBT_ENC_HDDCHECK_PROG:
        addTestResult(text);
        showDiskJob(SIG_MSG_HDDCHECK, msg);
        emit sg_dvrNotify(SIG_MSG_HDDCHECK, 0, 0, 0);
        QCoreApplication::processEvents();
        break;
    case CBT_ENC_DBCHECK_PROG:
        showDiskJob(SIG_MSG_DBCHECK, msg);
        clearWdt();
        break;
    case CBT_ENC_DBREBUILD_PROG:
        showDiskJob(SIG_MSG_DBREBUILD, msg);
        clearWdt();
        break;
    // The S.M.A.R.T. records and the disks they are read for belong to the
    // GUI thread, which shows them.
    case CBT_ENC_SMART_ERROR:
        inGuiThread([this] { smartErrors(); });
        break;
    case CBT_ENC_SMART_TEMP:
        inGuiThread([this] { smartTemperature(); });
        break;
    case CBT_ENC_RECBUF_ERROR:
        writeEventLog(LOG_REC_BUF_ERROR, nullptr, msg, 0);
        break;
    case CBT_ENC_RECBUF_OK:
        writeEventLog(LOG_REC_BUF_OK, nullptr, msg, 0);
        break;
    case CBT_ENC_HDDWRITE_ERROR:
        writeEventLog(LOG_HDD_WRITE_ERROR, nullptr, nullptr, 0);
        break;
    case CBT_ENC_HDDWRITE_OK:
        writeEventLog(LOG_HDD_WRITE_OK, nullptr, nullptr, 0);
        break;
    case CBT_ENC_RECTHREAD_ERROR:
        writeEventLog(LOG_REC_THREAD_ERROR, nullptr, nullptr, 0);
        break;
    case CBT_ENC_HDD_ERROR:
        writeEventLog(LOG_HDD_ERROR, nullptr, nullptr, 0);
        break;
    case CBT_ENC_RECDATA_ERROR:
        writeEventLog(LOG_REC_DATA_ERROR, nullptr, channelText(ch).constData(), 0);
        break;
    case CBT_ENC_RECDATA_OK:
        writeEventLog(LOG_REC_DATA_OK, nullptr, channelText(ch).constData(), 0);
        break;
    case CBT_ENC_NETDATA_ERROR:
        writeEventLog(LOG_NET_DATA_ERROR, nullptr, channelText(ch).constData(), 0);
        break;
    case CBT_ENC_NETDATA_OK:
        writeEventLog(LOG_NET_DATA_OK, nullptr, channelText(ch).constData(), 0);
        break;
    case CBT_ENC_XFS_ERROR:
        writeEventLog(LOG_XFS_ERROR, nullptr, nullptr, 0);
        break;
    case CBT_ENC_CHIP_TIMEOUT:
        writeEventLog(LOG_CHIP_TIMEOUT, nullptr, msg, 0);
        break;
    default:
        break;
    }
    return 0;
}

// Disks whose error count reached the threshold of the settings.
void TDVRAPI::smartErrors()
{
    // Called before the switch is tested, so it runs even when the warnings are off.
    checkSmart();
    const PropSmart *smart = workGroup<PropSmart>(IDX_PROP_SMART);
    if (!smart->on)
        return;
    const int limit = g_config->getvaluefromindex(IDX_DATA_SMART_ERRCNT, smart->errorcnt);
    int mask = 0;
    for (int k = 0; k < 16; ++k) {
        // Reaching the limit is enough here, unlike the temperature check. Bit k stands for disk
        // k: disks 0 and 2 give a mask of 5.
        if (smartPresent(m_smart[k]) && m_smart[k].error >= limit)
            mask |= 1 << k;
    }
    if (mask) {
        notifyEvent(SIG_SMART_ERROR, mask, 0);
        fireAlarmout(SIG_SMART_ERROR, 0, 0);
    }
}

// Disks hotter than the limit of the settings (at the limit is fine).
void TDVRAPI::smartTemperature()
{
    const PropSmart *smart = workGroup<PropSmart>(IDX_PROP_SMART);
    const int limit = g_config->getvaluefromindex(IDX_DATA_SMART_HEAT, smart->heat);
    checkSmart();
    if (!smart->on) {
        qDebug("CBT_ENC_SMART_TEMP.. errs:%d", 0);
        return;
    }
    int hot = 0;
    for (const SmartInfo &s : m_smart) {
        // The comparison is strict: with a limit of 60, a disk at 60 passes and one at 61 counts.
        if (smartPresent(s) && s.temp > limit)
            ++hot;
    }
    qDebug("CBT_ENC_SMART_TEMP.. errs:%d", hot);
    // The count only decides whether to warn; the notification does not say which disk is hot.
    if (hot > 0) {
        notifyEvent(SIG_SMART_TEMP, 0, 0);
        fireAlarmout(SIG_SMART_TEMP, 0, 0);
    }
}

// Maps the kind of job to its title and sends the status line. An unknown kind still sends the
// text, under an empty title.
int TDVRAPI::showDiskJob(int kind, const char *text)
{
    int id = -1;
    switch (kind) {
    case SIG_MSG_HDDCHECK: id = Str_HddCheck; break;
    case SIG_MSG_DBREBUILD: id = Str_DbRebuild; break;
    case SIG_MSG_DBCHECK: id = Str_DbCheck; break;
    case SIG_MSG_FORMAT: id = Str_Format2; break;
    default: break;
    }
    // The negative marker must be caught before the cast, which would turn it into a huge text id.
    const QString title = id < 0 ? QString() : TString::textById(unsigned(id));
    clearWdt();
    emit sg_dvrNotify(SIG_STATE_UPDATE, 0, 0, 0, title, text ? QString::fromUtf8(text) : QString());
    return 0;
}

int TDVRAPI::runPos(int type, int ch, int value, char *text)
{
    if (type == CBT_POS_USB) {
        qDebug("CBT_POS_USB");
        emit sg_dvrNotify(SIG_POS_USB, 0, 0, 0);
        return 0;
    }
    // Only the two text-in types go further, so the choice between them in the lambda needs no
    // third case.
    if (type != CBT_POS_TEXTIN && type != CBT_POS_TEXTIN2)
        return 0;
    qDebug("CBT_POS_TEXTIN.. ch:%d value:%d", ch, value);
    // A text for a camera the unit does not have is dropped whole.
    if (ch < 0 || ch >= numVideos())
        return 0;

    // Copied out of the library's buffer before anything crosses threads;
    // each byte is one character.
    const QString copy = text ? QString::fromLatin1(text) : QString();
    // A null text and an empty one differ: both raise the notification, alarm and pop-up, but only
    // a text that exists, even if empty, reaches the overlay.
    const bool hasText = text != nullptr;
    inGuiThread([this, type, ch, value, copy, hasText] {
        // Only the notification and the overlay tell the two types apart; the alarm outputs and
        // the spot pop-up treat both as SIG_POS_TEXTIN.
        notifyEvent(type == CBT_POS_TEXTIN ? SIG_POS_TEXTIN : SIG_POS_TEXTIN2, ch, value, 0, copy);
        fireAlarmout(SIG_POS_TEXTIN, ch, value);
        fireSpotPopup(this, SIG_POS_TEXTIN, ch, value);
        if (hasText)
            emit sg_posOverlay(ch, type, value, copy);
    });
    return 0;
}

// GUI thread: the overlay, the stored text and its countdown.
void TDVRAPI::sl_posOverlay(int ch, int kind, int value, QString text)
{
    // Texts from live view and from the decoder both arrive here, so the range is checked once for
    // the two handlers, which index their arrays with ch.
    if (ch < 0 || ch >= numVideos())
        return;
    const QByteArray bytes = text.toLatin1();
    // decText marks its texts with this kind, while runPos passes its own type; that alone
    // separates playback from live text.
    if (kind == CBT_DEC_TEXTIN_CH)
        posOverlayPlayback(ch, value, bytes);
    else
        posOverlayLive(ch, kind, value, bytes);
}

void TDVRAPI::posOverlayLive(int ch, int kind, int value, const QByteArray &text)
{
    // Outside live mode, or with the OSD off or locked, the text is dropped and m_posText is not
    // updated.
    if (!m_sowOsdOn || m_osdLock != 0 || m_mode != 0)
        return;
    TextInArea &area = m_textIn.area[ch];
    // A nonzero value activates the area and lays it out again; with 0 the text is drawn into the
    // area as it stands. Only CBT_POS_TEXTIN also wipes the area first and has it repainted.
    if (value != 0) {
        if (kind == CBT_POS_TEXTIN) {
            clearTextArea(ch, &m_textIn);
            notifyEvent(SIG_OSD_POS_UPDATE, (area.areaX << 16) + area.areaY,
                        (area.areaW << 16) + area.areaH);
        }
        area.active = 1;
        calcTextArea(ch);
    }
    // Copied before drawTextIn, so that the old extent can be compared with the one left after
    // drawing.
    const TextInArea before = area;
    drawTextIn(ch, text.constData(), &m_textIn);
    m_posText[ch] = QString::fromLatin1(text);

    // The repaint must cover both extents, or the remains of a longer text would stay. Old 100 x
    // 20 and new 60 x 40 at the same corner give 100 x 40.
    const QRect r = QRect(before.drawnX, before.drawnY, before.drawnW, before.drawnH)
                        .united(QRect(area.drawnX, area.drawnY, area.drawnW, area.drawnH));
    notifyEvent(SIG_OSD_POS_UPDATE, (r.x() << 16) + r.y(), (r.width() << 16) + r.height());

    const PropPos *pos = workGroup<PropPos>(IDX_PROP_POS);
    // Each new text restarts the display time, so a camera that keeps sending keeps its overlay.
    m_nPosDur[ch] = g_config->getvaluefromindex(IDX_DATA_POS_OVERLAYTIME, pos->overlaytime);
}

// Shows camera ch on the spot output if the settings enable pop-ups for this kind of event. Types
// without a case in the switch do nothing.
void fireSpotPopup(TDVRAPI *api, int type, int ch, int on)
{
    if (ch < 0 || ch >= TDVRAPI::numVideos())
        return;
    const PropDevices *dev = workGroup<PropDevices>(IDX_PROP_DEVICES);
    // The pop-up settings are taken from the record of the last alarm output: four outputs use
    // record 3. A unit without outputs gives -1 and stops at the next test.
    const int slot = dev->alarmouts - 1;
    if (slot < 0 || slot >= PROP_MAX_ALARMOUT)
        return;
    const PropAlarmOut &rec = workGroup<PropAlarm>(IDX_PROP_ALARM)->outputs[slot];

    int flag;
    switch (type) {
    case SIG_IO_SENSOR: flag = rec.sensorOn[ch]; break;
    case SIG_VIN_MD: flag = rec.motionOn[ch]; break;
    case SIG_VIN_VL: flag = rec.vlossOn[ch]; break;
    case SIG_POS_TEXTIN:
        flag = rec.txtinOn[ch];
        qDebug("fireSpotPopup.. ch:%d txtinOn:%d", ch, flag);
        break;
    default:
        return;
    }

    int dur;
    if (on != 0) {
        // 365 days in seconds, in effect no limit; the end of the event brings the configured
        // duration.
        dur = 31536000;   // while the event lasts
    } else {
        // The end of an event matters only while a pop-up is showing; it does not open one by
        // itself.
        if (api->m_spotPopupCh < 0)
            return;
        dur = g_config->getvaluefromindex(IDX_DATA_ALARM_DUR, rec.dur);
    }
    if (!flag)
        return;
    api->popupSpot(ch);
    api->m_spotPopupDur = dur;
    api->m_spotPopupCh = ch;
}

// data points to a list of C strings, of which only the first is used. It is copied into a QString
// before the signal carries it on.
int TDVRAPI::runFinger(int type, void *data)
{
    if (type != CBT_FINGER_READ || !data)
        return 0;
    const char *const *list = static_cast<const char *const *>(data);
    const QString text = list[0] ? QString::fromLatin1(list[0]) : QString();
    // A fingerprint is a secret: only its length is logged.
    qDebug("CBT_FINGER_READ.. len:%d", text.size());
    emit sg_dvrNotify(SIG_FINGER, 0, 0, 0, text);
    return 0;
}

// Returns the index of the first user whose stored print matches, or -1. An empty text is rejected
// at once, so it is never compared with a stored print.
int TDVRAPI::findFingerPrint(const char *text)
{
    if (!text || !text[0])
        return -1;
    const PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    for (int i = 0; i < PROP_MAX_USER; ++i) {
        const UserRecord &u = users->users[i];
        // A free slot has no account to log in to, whatever it still holds.
        if (u.id[0] == '\0')
            continue;
        // The copy is bounded by the field and gains a terminator, which a print filling the whole
        // field would lack when passed to the matcher as a C string.
        const QByteArray stored(u.fp, int(qstrnlen(u.fp, sizeof u.fp)));
        if (stored.isEmpty())
            continue;
        qDebug("findFingerPrint idx:%d", i);
        if (DoemSipeMatchFingerPrint(stored.constData(), text))
            return i;
    }
    qDebug("findFingerPrint not found!!");
    return -1;
}
