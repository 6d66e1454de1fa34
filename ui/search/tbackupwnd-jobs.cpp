// The backup window's requests, the device results the main window hands
// it, and the job state (an estimate or a copy) that locks its controls.
#include "tbackupwnd.h"

#include <QLabel>
#include <QTime>

#include <cstring>

#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tmsgwnd.h"
#include "tstring.h"
#include "ttime.h"

namespace {

// The controls' times are handled as seconds since midnight: 01:00:30 is 3630.
int secsOf(const TTime *t)
{
    return QTime(0, 0).secsTo(t->time());
}

// addSecs wraps at midnight, so 86400 would become 00:00:00; the limit turns it into 23:59:59.
void setSecs(TTime *t, int secs)
{
    t->setTime(QTime(0, 0).addSecs(qBound(0, secs, 86399)));
}

// A combo set without reporting the change.
void setIndexQuietly(TCombo *c, int idx)
{
    const bool was = c->blockSignals(true);
    c->setCurrentIndex(idx);
    c->blockSignals(was);
}

QString mediumText(const BackupMediumInfo &m)
{
    return TBackupWnd::sizeText(m);
}

} // namespace

// Used and total space in whole decimal megabytes, rounded down: 1,999,999 bytes show as 1 MB.
QString TBackupWnd::sizeText(const BackupMediumInfo &m)
{
    return QString::asprintf("%lld/%lld MB", static_cast<long long>(m.used_size / 1000000),
                             static_cast<long long>(m.total_size / 1000000));
}

// The two values travel inside void pointers. For most requests they are plain numbers the
// receiver must cast back and not follow; for an estimate or a start the first is the address of
// m_range.
void TBackupWnd::request(int type, intptr_t p1, intptr_t p2)
{
    qDebug("TBackupWnd::request.. type:%d", type);
    emit sg_request(type, reinterpret_cast<void *>(p1), reinterpret_cast<void *>(p2));
}

void TBackupWnd::refreshSizeLabel()
{
    if (m_sizeLabel)
        m_sizeLabel->setText(m_device == DevNone ? TString::textById(Str_None) : mediumText(m_medium));
}

// ---- medium and database ----

void TBackupWnd::detectExtSd(const BackupMediumInfo *media)
{
    if (!media)
        return;
    m_detected[0] = media[0];
    m_detected[1] = media[1];
    const bool cd = media[0].type != 0;
    const bool usb = media[1].type != 0;
    qDebug("TBackupWnd::detectExtSd.. cd:%d usb:%d m_device:%d", cd, usb, m_device);
    // A choice only when both are there, and never while a job runs.
    m_cbDevice->setEnabled(cd && usb && !m_running);
    // With both present an earlier choice is kept and USB is the default; with one present that
    // one is taken. With neither, m_device is left alone and the type checks below reset it.
    if (cd && usb) {
        if (m_device == DevNone)
            m_device = DevUsb;
    } else if (usb) {
        m_device = DevUsb;
    } else if (cd) {
        m_device = DevCd;
    }
    if (m_device == DevUsb && media[1].type == 2) {
        // For USB the database is not asked for yet: mountExtSd does that once the mount is
        // reported.
        m_medium = media[1];
        setIndexQuietly(m_cbDevice, 0);
        request(Act_MountExtSd, 1, 1);
    } else if (m_device == DevCd && media[0].type == 1) {
        // The CD path does not wait for a mount result; the database is requested at once if the
        // medium reports any size.
        m_medium = media[0];
        setIndexQuietly(m_cbDevice, 1);
        request(Act_MountExtSd, 0, 0);
        if (media[0].total_size >= 1)
            request(Act_OpenBackupDb);
    } else {
        // No usable medium: with DevNone set first, setCtrl disables the controls.
        m_device = DevNone;
        setCtrl();
    }
    // Brings the type combo back in line with m_fileType without sending a type request.
    if (m_cbType->currentIndex() != m_fileType)
        setIndexQuietly(m_cbType, m_fileType);
}

// Takes the USB entry of the array. The database is opened only after a successful mount;
// otherwise the window goes back to having no device.
void TBackupWnd::mountExtSd(const BackupMediumInfo *media)
{
    if (!media)
        return;
    m_medium = media[1];
    qDebug("TBackupWnd::mountExtSd.. type:%d mount:%d", m_medium.type, m_medium.mount);
    if (m_medium.type == 2 && m_medium.mount != 0) {
        m_device = DevUsb;
        request(Act_OpenBackupDb);
    } else {
        m_device = DevNone;
        setCtrl();
    }
}

// Takes a single medium, unlike the two calls above, and refreshes nothing but the size text.
void TBackupWnd::infoExtSd(const BackupMediumInfo *medium)
{
    if (!medium)
        return;
    m_medium = *medium;
    refreshSizeLabel();
}

// Stores the wished range without touching the controls. setCtrl applies it, so call this before
// the date list arrives.
void TBackupWnd::setRange(int dateId, int hour, int minute, int second, int dur)
{
    m_presetDateId = dateId;
    m_presetHour = hour;
    m_presetMinute = minute;
    m_presetSecond = second;
    m_presetDur = dur;
}

// Fills both date combos from the same list, so an index means the same date in each. A null info
// or list counts as no dates and leaves the window locked.
void TBackupWnd::infoBackupDb(const BackupDbInfo *info)
{
    num_date = info && info->dates ? qMax(0, info->num_date) : 0;
    qDebug("TBackupWnd::infoBackupDb.. num_date:%d", num_date);
    for (TCombo *c : {m_cbFrom, m_cbTo}) {
        // Adding the first item to an empty combo selects it; the block keeps that from being
        // reported as a user's choice.
        const bool was = c->blockSignals(true);
        c->clear();
        for (int i = 0; i < num_date; ++i) {
            const BackupDateInfo &d = info->dates[i];
            // The date id is kept as item data, which is how setCtrl finds the preset date.
            c->addItem(g_config ? g_config->datestr(d.year, d.month, d.day)
                                : QString::asprintf("%04d/%02d/%02d", d.year, d.month, d.day),
                       d.date_id);
        }
        c->blockSignals(was);
    }
    setCtrl();
    if (num_date >= 1)
        m_cbFrom->setFocus();
}

// A set bit marks a camera that cannot be backed up. With 4 cameras a mask of 0xff becomes 0x0f.
void TBackupWnd::setCamOff(int mask)
{
    // Only the cameras the unit has, one bit each.
    const int cams = videos();
    m_camOff = mask & ((1 << cams) - 1) & 0xffff;
    setCtrl();
}

// ---- control states ----

void TBackupWnd::setCtrl()
{
    const PropDtForm *dt = g_config ? static_cast<const PropDtForm *>(g_config->getgroup(IDX_PROP_DTFORM, 0))
                                    : nullptr;
    const QString fmt = dt && dt->time == 1 ? QStringLiteral("A hh:mm:ss") : QStringLiteral("HH:mm:ss");
    m_tmFrom->setDisplayFormat(fmt);
    m_tmTo->setDisplayFormat(fmt);

    // Both a device and at least one date are needed before the controls open.
    const bool ready = m_device != DevNone && num_date > 0;
    for (int k = 0; k <= BtnStop; ++k) {
        // Testing k against Cameras first keeps the camera mask from being applied to the other
        // buttons.
        const bool off = k < Cameras && (m_camOff >> k & 1);
        m_btn[k]->setEnabled(ready && !off);
        // An unavailable camera is unchecked as well as disabled, because startJob reads the check
        // marks.
        if (off)
            m_btn[k]->setChecked(false);
    }
    for (QWidget *w : {static_cast<QWidget *>(m_cbType), static_cast<QWidget *>(m_cbFrom),
                       static_cast<QWidget *>(m_cbTo), static_cast<QWidget *>(m_tmFrom),
                       static_cast<QWidget *>(m_tmTo), static_cast<QWidget *>(m_sizeLabel)})
        w->setEnabled(ready);
    refreshSizeLabel();

    if (num_date > 0) {
        // The last date is the fallback when the preset id is not in the list.
        int entry = num_date - 1;
        for (int i = 0; i < num_date && i < m_cbFrom->count(); ++i) {
            if (m_cbFrom->itemData(i).toInt() == m_presetDateId) {
                entry = i;
                break;
            }
        }
        setIndexQuietly(m_cbFrom, entry);
        setIndexQuietly(m_cbTo, entry);
        // Both ends lie on the same date, so the range is cut at midnight: 23:30:00 with a length
        // of 3600 gives 84600 to 86399, not 88200.
        const int from = qBound(0, m_presetHour * 3600 + m_presetMinute * 60 + m_presetSecond, 86399);
        const int to = qMin(from + qMax(0, m_presetDur), 86399);
        setSecs(m_tmFrom, from);
        setSecs(m_tmTo, to);
    }
    m_status.clear();
    repaintStatus();
}

// Sets the controls from m_running, so set that first. During a job Stop and Full are enabled
// while the settings are locked; when idle it is the other way round. Switched-off cameras stay
// disabled in both states.
void TBackupWnd::setCtrlStart()
{
    for (int k = 0; k <= BtnStop; ++k) {
        const bool off = k < Cameras && (m_camOff >> k & 1);
        if (off)
            m_btn[k]->setEnabled(false);
        else
            m_btn[k]->setEnabled(k == BtnStop ? m_running == 1 : m_running == 0);
    }
    m_btn[BtnFull]->setEnabled(m_running == 1);
    for (QWidget *w : {static_cast<QWidget *>(m_cbType), static_cast<QWidget *>(m_cbFrom),
                       static_cast<QWidget *>(m_cbTo), static_cast<QWidget *>(m_tmFrom),
                       static_cast<QWidget *>(m_tmTo), static_cast<QWidget *>(m_sizeLabel)})
        w->setEnabled(m_running == 0);
    // The medium cannot change under a running job.
    m_cbDevice->setEnabled(!m_running && m_detected[0].type != 0 && m_detected[1].type != 0);
    m_btn[BtnStop]->setFocus();
}

// Starts an estimate or a copy over the chosen range. The filter is sent before the job request so
// that it is in place when the job begins. Nothing is sent without space information, without
// dates or while another job runs.
void TBackupWnd::startJob(bool estimate)
{
    if (m_medium.total_size < 1) {
        m_status = TString::textById(Str_NoSpaceMoreThan50mb);
        repaintStatus();
        return;
    }
    if (num_date <= 0 || m_running)
        return;
    const int cams = videos();
    // A set bit leaves a camera out. With 4 cameras and the first and third checked, bits 1 and 3
    // are set and the mask is 10.
    int camoff = 0;
    for (int k = 0; k < cams; ++k)
        if (!m_btn[k]->isChecked())
            camoff |= 1 << k;
    const int audoff = m_btn[BtnAudio]->isChecked() ? 0 : 1;
    request(Act_BackupFilter, camoff, audoff);

    // The range is a member because its address is sent with the request, and a local would be
    // gone once this returns.
    memset(&m_range, 0, sizeof m_range);
    m_range.from_idx = m_cbFrom->currentIndex();
    m_range.start_pos = secsOf(m_tmFrom);
    m_range.to_idx = m_cbTo->currentIndex();
    m_range.end_pos = secsOf(m_tmTo);
    m_range.space = 0;
    // The job state first: a refusal answers within the request.
    m_running = 1;
    setCtrlStart();
    request(estimate ? Act_BackupEsti : Act_BackupStart, reinterpret_cast<intptr_t>(&m_range));
}

// m_running is cleared first, since setCtrlStart unlocks the controls according to it.
void TBackupWnd::endJob()
{
    m_running = 0;
    setCtrlStart();
    // Without a medium or dates the window stays locked.
    if (m_device == DevNone || num_date <= 0) {
        for (int k = 0; k <= BtnStop; ++k)
            m_btn[k]->setEnabled(false);
        for (QWidget *w : {static_cast<QWidget *>(m_cbType), static_cast<QWidget *>(m_cbFrom),
                           static_cast<QWidget *>(m_cbTo), static_cast<QWidget *>(m_tmFrom),
                           static_cast<QWidget *>(m_tmTo), static_cast<QWidget *>(m_sizeLabel)})
            w->setEnabled(false);
    }
}

// ---- progress and job ends ----

void TBackupWnd::setProgress(int val, const QString &text)
{
    m_progress = qBound(0, val, 100);
    m_status = text;
    repaintStatus();
}

// Turns an offered range into control values. An index outside the list means the last date, so
// the caller must have made sure that num_date is above 0.
void TBackupWnd::offerOf(const BackupRange &r, int *from, int *to, int *secFrom, int *secTo) const
{
    *from = r.from_idx < 0 || r.from_idx >= num_date ? num_date - 1 : r.from_idx;
    *to = r.to_idx < 0 || r.to_idx >= num_date ? num_date - 1 : r.to_idx;
    *secFrom = qBound(0, int(qBound(-1.0, r.start_pos, 86400.0)), 86399);
    // The value is limited as a double first, because converting one beyond the int range is
    // undefined. The end is exclusive and the control shows the last second included: 3600 becomes
    // 3599, and 86400 becomes 86399.
    const int end = int(qBound(-1.0, r.end_pos, 86400.0));
    *secTo = qBound(0, end > 0 ? end - 1 : 0, 86399);
}

bool TBackupWnd::offerDiffers(int from, int to, int secFrom, int secTo) const
{
    return from != m_cbFrom->currentIndex() || to != m_cbTo->currentIndex() || secFrom != secsOf(m_tmFrom)
        || secTo != secsOf(m_tmTo);
}

// The combos are set without change signals, so adopting an offer does not look like a user's
// choice.
void TBackupWnd::setOffer(int from, int to, int secFrom, int secTo)
{
    setIndexQuietly(m_cbFrom, from);
    setIndexQuietly(m_cbTo, to);
    setSecs(m_tmFrom, secFrom);
    setSecs(m_tmTo, secTo);
}

// Ends the estimate, then decides what to do with the range it found. A non-empty endText is shown
// as the result and stops here. Otherwise a range that differs from the controls is put to the
// user first.
void TBackupWnd::estiBackupEnd(const BackupDbInfo *info, const QString &endText)
{
    endJob();
    if (!endText.isEmpty()) {
        m_status = endText;
        repaintStatus();
        return;
    }
    const BackupRange r = info ? info->range : BackupRange{};
    // Kept in a member because the user's answer comes later, through sl_fromMsg.
    m_offer = r;
    qDebug("TBackupWnd::estiBackupEnd.. space:%llu start:%.0f end:%.0f", static_cast<unsigned long long>(r.space),
           r.start_pos, r.end_pos);
    // A null info gave an empty range above, so its zero space ends here too. The date check also
    // protects offerOf.
    if (r.space == 0 || r.start_pos < 0 || r.end_pos < 0 || num_date <= 0) {
        m_status = TString::textById(Str_NoData);
        repaintStatus();
        return;
    }
    int from, to, secFrom, secTo;
    offerOf(r, &from, &to, &secFrom, &secTo);
    // With nobody to ask, the offer is adopted straight away.
    if (!isVisible() || !g_msgWnd) {
        adoptOffer();
        return;
    }
    if (!offerDiffers(from, to, secFrom, secTo))
        return;
    g_msgWnd->setType(MsgType_OkCancel);
    g_msgWnd->setTitle(TString::textById(Str_Backup));
    g_msgWnd->setTextLines({TString::textById(Str_TimeChanged), TString::textById(Str_Continue) + QLatin1Char('?')});
    g_msgWnd->moveCenter(this);
    // The message window is shared, so this connection is for one answer; sl_fromMsg removes it.
    connect(g_msgWnd, SIGNAL(sg_request(int)), this, SLOT(sl_fromMsg(int)));
    g_msgWnd->show();
}

// Shows the estimated size, for instance 250 MB for 250,000,000 bytes, and moves the controls to
// the offered range. The comparison must come before setOffer, after which nothing would differ.
void TBackupWnd::adoptOffer()
{
    m_status = QString::asprintf("[0 MB/% lldMB]", static_cast<long long>(m_offer.space / 1000000));
    int from, to, secFrom, secTo;
    offerOf(m_offer, &from, &to, &secFrom, &secTo);
    if (offerDiffers(from, to, secFrom, secTo)) {
        setOffer(from, to, secFrom, secTo);
        m_status += QLatin1Char(' ') + TString::textById(Str_TimeChanged);
    }
    repaintStatus();
}

// The connection is dropped whichever button was pressed, or later messages from other places
// would end up here. Any answer but OK leaves the controls and the status as they are.
void TBackupWnd::sl_fromMsg(int id)
{
    if (g_msgWnd)
        disconnect(g_msgWnd, SIGNAL(sg_request(int)), this, SLOT(sl_fromMsg(int)));
    if (id != MsgBtn_Ok)
        return;
    adoptOffer();
}

// Ends a copy. The medium and device are brought up to date before endJob, which uses m_device to
// decide whether the controls may open again.
void TBackupWnd::runBackupEnd(const BackupMediumInfo *medium, const QString &endText)
{
    if (medium)
        m_medium = *medium;
    // The medium went during the copy: none until one comes back.
    if ((m_device == DevUsb && m_medium.type != 2) || (m_device == DevCd && m_medium.type != 1))
        m_device = DevNone;
    endJob();
    refreshSizeLabel();
    if (!endText.isEmpty()) {
        m_status = endText;
        repaintStatus();
    }
}

// May be called from inside the request in startJob. endJob then undoes the running state set just
// before it.
void TBackupWnd::jobRefused(const QString &text)
{
    endJob();
    m_status = text;
    repaintStatus();
}

// A change of medium starts a new detection, except during a job, which must keep its medium. A
// val of 0 also clears the progress and the status.
void TBackupWnd::changedExtSd(int val)
{
    qDebug("TBackupWnd::changedExtSd.. val:%d running:%d", val, m_running);
    if (!m_running)
        request(Act_DetectExtSd);
    if (val == 0) {
        m_progress = 0;
        m_status.clear();
        repaintStatus();
    }
}

// ---- controls ----

void TBackupWnd::sl_btnclicked(int id, int)
{
    qDebug("TBackupWnd::sl_btnclicked.. id:%d", id);
    switch (id) {
    case BtnEsti:
        startJob(true);
        break;
    case BtnStart:
        startJob(false);
        break;
    case BtnAllOn:
        // Cameras that are switched off stay unchecked, so they remain left out of the filter.
        for (int k = 0; k < Cameras; ++k)
            m_btn[k]->setChecked(!(m_camOff >> k & 1));
        m_btn[BtnAudio]->setChecked(true);
        break;
    case BtnAllOff:
        for (int k = 0; k <= BtnAudio; ++k)
            m_btn[k]->setChecked(false);
        break;
    case BtnStop:
        // Just asks for the stop; the controls stay locked until the job's end is reported.
        request(Act_BackupStop);
        break;
    case BtnExit:
        hideWnd();
        request(Act_BackupStop);
        request(Act_BackupExit);
        m_keepState = 0;
        // Exit ends the job with the database and the medium.
        if (m_running)
            endJob();
        break;
    case BtnFull:
        // Hides the window without a stop request, so the job goes on; m_keepState records that,
        // while Exit clears it.
        m_keepState = 1;
        hideWnd();
        break;
    default:
        // Camera and audio boxes only toggle.
        break;
    }
}

// Handles changes made by the user. The combo index is used as the device number, and a choice
// that changes nothing is dropped before any request.
void TBackupWnd::sl_changeIndex(int id, int idx)
{
    if (id == CbDevice) {
        if (idx == m_device || idx < 0 || idx > 1 || m_running)
            return;
        m_device = idx;
        m_status.clear();
        repaintStatus();
        // Taken from the last detection, before setCtrl, which shows this medium's size.
        m_medium = idx == DevUsb ? m_detected[1] : m_detected[0];
        setCtrl();
        request(Act_SelectExtSd, 0, idx == DevUsb ? 1 : 0);
    } else if (id == CbType) {
        if (idx == m_fileType || idx < 0)
            return;
        request(Act_BackupType, idx);
        m_fileType = idx;
    }
}
