// Device messages in the main window: the one dispatcher of the recorder's
// reactions to what the device library reports.
#include "tmain.h"

#include <QCoreApplication>
#include <QTimer>

#include <ctime>

#include "talarmctrlwnd.h"
#include "tbackupwnd.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tinfo.h"
#include "tlog.h"
#include "tmsgwnd.h"
#include "tsearchwnd.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "tstring.h"

namespace {

// Setup replies.
enum {
    // The values are reply codes for setup->reply(), except Act_SelectExtSd, which is compared
    // with val2 of SIG_BD_INFO. Act_UsbDetect and Act_UsbMount equal the request numbers 77 and 78
    // that backupMedia() tests as plain literals, so a change here has to be made there too.
    Act_InfoCamera = 46,
    Act_InfoMotion = 51,
    Act_InfoPos = 59,
    Act_InfoDhcp = 60,
    Act_InfoUpnp = 62,
    Act_InfoDdns = 64,
    Act_InfoStrg = 69,
    Act_UsbDetect = 77,
    Act_UsbMount = 78,
    Act_SelectExtSd = 26
};

// Shuttle key emulation: 3 while an emulated Enter (Return) is held, -3
// after an emulated Escape.
int s_shuttlePtz = 0;
// The same latch for the time the PTZ window is hidden. With two latches, a press made with one
// target is not released by the other's state.
int s_shuttleKey = 0;
// The first disk report after start also names the disks in alarm.
int s_firstSdInfo = 1;

// A null pointer counts as hidden, so window slots not filled yet and failed casts can be passed
// in directly.
bool visible(QWidget *w)
{
    return w && w->isVisible();
}

// Appends a disk line the way the disk reports count them: four lines,
// then "..." once more than four were found.
void addDiskLine(QStringList *lines, int *counter, const QString &line)
{
    // The counter goes on past the lines kept: six disks give four lines and a counter of 6, from
    // which endDiskLines() knows that some were left out.
    if (*counter <= 3)
        lines->append(line);
    ++*counter;
}

void endDiskLines(QStringList *lines, int counter)
{
    // Exactly four disks fill the list without dots; the fifth is the first one left out and
    // brings them.
    if (counter > 4)
        lines->append(QStringLiteral("..."));
}

} // namespace

// While the search window shows, it is repainted in place of the main window. The rectangle is
// passed on unconverted, so it is read in the coordinates of whichever window takes it.
void TMain::repaintRect(const QRect &r)
{
    if (r.isEmpty())
        return;
    QWidget *search = m_wnd[ID_WND_SEARCH];
    if (visible(search))
        search->update(r);
    else
        update(r);
}

// A negative camera marks an item that has no place on the screen. The factor stretches the area
// downwards: an item 20 high with factor 2 repaints 40 lines from its top.
void TMain::repaintItem(const OsdItem *item, int heightFactor)
{
    if (item && item->camera >= 0)
        repaintRect(QRect(item->x, item->y, item->width, item->height * heightFactor));
}

// What val1, val2 and the strings mean depends on type, so each case reads them in its own way.
// Messages held during start and early title updates end before the switch; what remains is
// offered to the backup window first and then handled here.
void TMain::sl_fromDvr(int type, int val1, int val2, int rs_type, QString str, QString strm)
{
    // A true return means the message has been taken over, so nothing below may act on it a second
    // time.
    if (holdDuringStart(type, val1, val2, rs_type, str, strm))
        return;
    if (!m_dvrStarted && type == SIG_OSD_TITLE_UPDATE)
        return;
    // Cases that use val1 as an index into the camera arrays must test this first, since val1 also
    // carries packed positions, window ids, times and -1.
    const bool camMsg = val1 >= 0 && val1 < PROP_MAX_CH;
    TInfo *info = qobject_cast<TInfo *>(m_wnd[ID_WND_INFO]);
    TSetupWnd *setup = qobject_cast<TSetupWnd *>(m_wnd[ID_WND_SETUP]);
    TSearchWnd *search = qobject_cast<TSearchWnd *>(m_wnd[ID_WND_SEARCH]);
    // This runs for each message that gets this far, whatever its type. That is why the two backup
    // cases further down do no more than log.
    backupWndMessage(type, val1, val2, rs_type, strm);

    switch (type) {
    case SIG_STATE_START:
        qDebug("========= show status msg ================");
        emit sg_ctrlStatus(SIG_STATE_START, str, strm);
        break;
    case SIG_STATE_END:
        qDebug("========= hide status msg ================");
        // The text stays readable for three seconds, and the handler returns at once because the
        // timer does the hiding.
        QTimer::singleShot(3000, this, SLOT(sl_hideStatus()));
        break;
    case SIG_STATE_UPDATE:
        emit sg_ctrlStatus(SIG_STATE_UPDATE, str, strm);
        break;
    case SIG_MSG_HDDCHECK:
        // A running countdown starts again from its full length. A value of 0 means that none is
        // running and must stay 0, or a logoff would be started here.
        if (m_autoLogoff > 0)
            m_autoLogoff = autolockTime();
        qDebug("SIG_MSG_HDDCHECK.. dur:%d", m_autoLogoff);
        break;
    case SIG_OSD_TITLE_UPDATE:
        for (int ch = 0; ch < PROP_MAX_CH; ++ch) {
            // A negative val1 stands for all cameras; otherwise just the one with that index is
            // repainted.
            if (val1 < 0 || ch == val1)
                repaintItem(g_api.m_camOsd[ch].title, 2);
        }
        // The updates above are only queued, and this delivers them now. Other waiting events can
        // run here as well, so nothing after this call should depend on state read before it.
        QCoreApplication::processEvents();
        break;
    case SIG_OSD_POS_UPDATE:
        qDebug("SIG_OSD_POS_UPDATE.. x:%d y:%d w:%d h:%d", val1 >> 16, val1 & 0xffff, val2 >> 16,
               val2 & 0xffff);
        // Each value packs two 16-bit numbers, x or width in the upper half and y or height in the
        // lower. For instance val1 0x00640032 is x 100, y 50.
        repaintRect(QRect(val1 >> 16, val1 & 0xffff, val2 >> 16, val2 & 0xffff));
        break;
    case SIG_IO_PANIC:
        qDebug("SIG_IO_PANIC.. panic:%d", val1);
        // The state is kept as well as passed on, because diskSdInfo() hands the stored value to
        // runPanic() again later.
        g_api.m_fPanic = val1;
        g_api.runPanic(val1);
        if (info)
            info->updatePanic(val1);
        break;
    case SIG_IO_KEY:
    case SIG_IO_RMCKEY:
        routeKey(type, val1, val2);
        break;
    case SIG_IO_RMCID:
        qDebug("SIG_IO_RMCID");
        if (g_api.isPlay() || !info)
            break;
        m_idShowCount = 5;
        info->updateId(1, val1, val2);
        // The bar is opened here only if it is set to hide itself and is hidden now; a bar the
        // user keeps switched off permanently stays off.
        if (static_cast<PropInfoBar *>(g_config->getgroup(IDX_PROP_INFOBAR, 1))->autoHide
            && !info->isVisible())
            showInfoBar(1, 1);
        break;
    case SIG_IO_TIME:
        dvrTick(val2);
        break;
    case SIG_IO_SENSOR:
        eventPopup(type, val1, val2);
        if (camMsg)
            repaintItem(g_api.m_camOsd[val1].sensorMark, 1);
        break;
    case SIG_VIN_MD:
        eventPopup(type, val1, val2);
        if (camMsg)
            repaintItem(g_api.m_camOsd[val1].motionMark, 1);
        break;
    case SIG_VIN_VL:
        eventPopup(type, val1, val2);
        // A lost video signal shows its pop-up and then takes the same camera check as
        // SIG_VIN_CAMERA.
        [[fallthrough]];
    case SIG_VIN_CAMERA:
        qDebug("SIG_VIN_CAMERA.. ");
        g_api.checkCamera();
        g_api.changeAvcCaps(0, -1);
        if (setup)
            setup->reply(Act_InfoCamera, 0, g_api.m_camSignal);
        break;
    case SIG_VIN_MDSTATE:
        if (visible(setup))
            setup->reply(Act_InfoMotion, 0, g_api.m_motionState);
        break;
    case SIG_SMART_ERROR:
    case SIG_SMART_TEMP:
        diskSmart(type, val1);
        break;
    case SIG_IO_ALARMSTATE:
        // An event switched a relay or the buzzer: the alarm control
        // pop-up shows the outputs as they are now.
        if (TAlarmCtrlWnd *w = qobject_cast<TAlarmCtrlWnd *>(m_wnd[ID_WND_ALARMCTRL])) {
            // The order is fixed: relay outputs first, buzzer second.
            const int rec[2] = {g_api.m_alarmBits, g_api.m_buzzerState};
            w->setStates(rec);
        }
        break;
    case SIG_IO_SHUTTLE:
        shuttle(val1, val2);
        break;
    case SIG_IO_LAYOUT:
        qDebug("SIG_IO_LAYOUT.. layout:%d num:%d", val1, val2);
        // The PTZ and zoom windows belong to the picture they were opened on, so a layout change
        // is dropped while either shows.
        if (!visible(m_wnd[ID_WND_PTZ]) && !visible(m_wnd[ID_WND_ZOOM]))
            changeLayout(val1, val2);
        break;
    case SIG_IO_RTCTIMECHANGE:
        qDebug("SIG_IO_RTCTIMECHANGE.. diff:%d", val2);
        // The clock is changed only between stopping and restarting the encoder; keep setTime()
        // inside this pair. val2 is a difference, not a time of day.
        g_api.encStop();
        g_api.setTime(val2);
        g_api.encStart();
        // Builds a text such as "(diff:-12)". The temporary byte array lives until the end of the
        // full statement, so the pointer from constData() holds for the whole call.
        g_api.writeEventLog(LOG_RTC_TIME_CHANGE, nullptr,
                            QByteArray::number(val2).prepend("(diff:").append(')').constData(), 0);
        break;
    case SIG_POS_TEXTIN:
        qDebug("mainwnd==>SIG_POS_TEXTIN.. val1:%d val2:%d", val1, val2);
        eventPopup(type, val1, val2);
        if (camMsg) {
            const TextInArea &a = g_api.m_textIn.area[val1];
            repaintRect(QRect(a.areaX, a.areaY, a.areaW, a.areaH));
        }
        break;
    case SIG_POS_USB:
        qDebug("SIG_POS_USB.. ");
        if (visible(setup)) {
            // The scan comes before the reply, which carries its result, and is made only while
            // the setup window is there to show it.
            g_api.scanPos();
            setup->reply(Act_InfoPos, 0, g_api.m_posScan);
        }
        break;
    case SIG_DEC_INFO_CH:
        for (int ch = 0; ch < PROP_MAX_CH; ++ch) {
            if (val1 < 0 || ch == val1)
                repaintItem(g_api.m_camOsd[ch].infoLine, 1);
        }
        QCoreApplication::processEvents();
        break;
    case SIG_DEC_INFO_DATE:
        if (info) {
            const DecTimeInfo &t = g_api.m_decInfo.time;
            info->updateDate(t.year, t.month, t.day);
        }
        break;
    case SIG_DEC_INFO_TIME: {
        const DecTimeInfo &t = g_api.m_decInfo.time;
        // sec counts from midnight and loses its fraction here: 3725.8 becomes 3725, which is 1 h,
        // 2 min, 5 s.
        const int s = int(t.sec);
        const int h = s / 3600, mi = s / 60 % 60, se = s % 60;
        // The time goes to one place only: to the search window if it shows, else to the info bar.
        // The clock in the picture is drawn in both cases.
        if (!visible(search) && info)
            info->updatePlayTime(t.year, t.month, t.day, h, mi, se);
        else if (visible(search))
            search->updatePlayTime(t.year, t.month, t.day, h, mi, se);
        g_api.drawPbClock(t.year, t.month, t.day, h, mi, se);
        break;
    }
    case SIG_DEC_INFO_RATE:
        qDebug("SIG_DEC_INFO_RATE.. rate:%.3f", g_api.m_decInfo.time.rate);
        if (info)
            info->updateRate(g_api.m_decInfo.time.rate);
        if (visible(search))
            search->updateRate(g_api.m_decInfo.time.rate);
        break;
    case SIG_ENC_REC_STATE:
        if (camMsg) {
            // repaint() paints before it returns, while repaintItem() would merely queue the area.
            // Either mark may be missing or have no camera, so both are tested.
            for (const OsdItem *mark : {g_api.m_camOsd[val1].contiMark, g_api.m_camOsd[val1].eventMark}) {
                if (mark && mark->camera >= 0)
                    repaint(QRect(mark->x, mark->y, mark->width, mark->height));
            }
        }
        break;
    case SIG_ENC_STRG_INFO:
        if (info)
            refreshInfoHdd();
        break;
    case SIG_NTP_TIMECHANGE:
    case SIG_NTP_TIMESYNC: {
        // val1 is the server's time in seconds since the epoch. The subtraction is done in 64 bits
        // and gives the step to make: server 1000 and device 990 yield +10, which moves the clock
        // forward.
        const int diff = int(qint64(val1) - TDVRAPI::deviceNow().toSecsSinceEpoch());
        qDebug("SIG_NTP_TIMECHANGE.. diff:%d", diff);
        g_api.encStop();
        g_api.setTime(diff);
        g_api.encStart();
        g_api.writeEventLog(LOG_NTP_TIME_CHANGE, nullptr, nullptr, 0);
        break;
    }
    case SIG_STATE_HIDE:
        QTimer::singleShot(3000, this, SLOT(sl_hideStatus()));
        break;
    case SIG_BACKUP_END:
        qDebug("SIG_BACKUP_END.. rs_type:%d", rs_type);
        break;
    case SIG_BACKUP_PROGRESS:
        qDebug("SIG_BACKUP_PROGRESS.. rs_type:%d", rs_type);
        break;
    case SIG_NET_SETUP:
        remoteSetup(rs_type);
        break;
    case SIG_NET_RS_SET:
        qDebug("SIG_NET_RS_SET.. rs_type:%d val1:%d val2:%d", rs_type, val1, val2);
        // Cleared before the run, since these settings come from a remote client and not from the
        // menu on the screen.
        m_localSetup = 0;
        runPreSetup(rs_type, val1, val2);
        break;
    case SIG_NET_RS_TEST:
        remoteTest(rs_type, val1, val2);
        break;
    case SIG_NET_DHCP:
        if (visible(setup))
            dhcpReport(3000);
        break;
    case SIG_NET_UPNP:
        // The reply gets the address of this function's own parameter, so the string must be read
        // during the call.
        if (visible(setup))
            setup->reply(Act_InfoUpnp, 0, &strm);
        break;
    case SIG_NET_LINK:
        if (info)
            info->setNetMark(val1);
        break;
    case SIG_NET_DDNS:
        qDebug("SIG_NET_DDNS.. ");
        if (visible(setup))
            setup->reply(Act_InfoDdns, 0, &strm);
        break;
    case SIG_NET_COLOR_APPLY:
        if (m_setupTh) {
            // The job is set before the thread starts, because the thread may begin to read it at
            // once.
            m_setupTh->set(rs_type, 0, 0, QString());
            m_setupTh->start(QThread::InheritPriority);
        }
        break;
    case SIG_SD_INFO:
        diskSdInfo();
        break;
    case SIG_BD_DETECT:
    case SIG_BD_MOUNT:
        backupMedia(type, val1, val2, rs_type);
        break;
    case SIG_BD_OPENDB:
        QTimer::singleShot(100, this, SLOT(sl_hideStatus()));
        break;
    case SIG_BD_INFO:
        qDebug("SIG_BD_INFO.. win:%d act:%d, %d", val1, val2, int(Act_SelectExtSd));
        if (val1 == ID_WND_BACKUP && val2 == Act_SelectExtSd)
            emit sg_ctrlStatus(SIG_STATE_END, QString(), QString());
        break;
    case SIG_BD_UMOUNT:
        qDebug("SIG_BD_UMOUNT!! mount:%d", rs_type);
        // The notice is for a backup whose window has since been closed. It needs data to have
        // been written and the search window to be out of the way.
        if (val1 == ID_WND_BACKUP && !visible(m_wnd[ID_WND_BACKUP]) && !visible(search)
            && g_api.m_bkDoneMB > 0) {
            emit sg_ctrlStatus(SIG_STATE_START, TString::textById(Str_Backup),
                               TString::textById(Str_SafeToRemoveBackupDevice));
            QTimer::singleShot(3000, this, SLOT(sl_hideStatus()));
        }
        break;
    case SIG_TOLVA_SHUTDOWN:
        qDebug("SIG_TOLVA_SHUTDOWN!!");
        // The timer lets this handler return to the event loop before the shutdown begins.
        QTimer::singleShot(500, this, SLOT(sl_shutdown()));
        break;
    case SIG_FINGER:
        fingerprint(str);
        break;
    case SIG_JOB_END:
        // The flag has to be set before the shutdown is scheduled, so that the exit finds it.
        m_upgradeOnExit = 1;
        scheduleShutdown();
        break;
    case SIG_FU_START:
        fwDownloadStart();
        break;
    case SIG_FU_END:
        fwDownloadEnd(val1, strm);
        break;
    case SIG_FU_STOP:
        fwDownloadStop();
        break;
    default:
        break;
    }
}

// The shuttle ring: keys while nothing plays (or the menu is open), else
// the playback rate.
void TMain::shuttle(int src, int pos)
{
    const bool play = g_api.isPlay();
    // During playback the ring sends keys only for source 1 with a menu or window open; other
    // sources go on controlling the playback.
    const bool emulate = !play || (src == 1 && g_api.m_wndOpen);
    if (visible(m_wnd[ID_WND_PTZ]) || emulate) {
        const bool ptz = visible(m_wnd[ID_WND_PTZ]);
        // A reference, so the changes below reach the latch that belongs to the current target.
        int &state = ptz ? s_shuttlePtz : s_shuttleKey;
        const int enter = ptz ? Qt::Key_Return : Qt::Key_Enter;
        // Positions -2 to 2 are a dead zone. Turning through 1, 2, 3, 4 sends one Enter press at
        // 3; the latch blocks more until the ring is back at 0, where the release follows.
        if (pos > 2 && state == 0) {
            state = 3;
            routeKey(SIG_IO_KEY, 1, enter);
        } else if (pos < -2 && state == 0) {
            state = -3;
            routeKey(SIG_IO_KEY, 1, Qt::Key_Escape);
        } else if (pos == 0 && state == 3) {
            state = 0;
            routeKey(SIG_IO_KEY, 2, enter);
        } else if (pos == 0 && state == -3) {
            // Escape was sent as a press alone, so the return to rest just frees the latch for the
            // next turn.
            state = 0;
        }
        return;
    }
    // With this flag set, the ring must come back to rest once before it controls the playback
    // again. That first 0 clears the flag and makes no step.
    if (g_api.m_fStepKey) {
        if (pos == 0)
            g_api.m_fStepKey = 0;
        return;
    }
    // Keeps the index inside the eight entries of kRates, whose last one is 7.
    if (pos < -7 || pos > 7)
        return;
    // Letting go of the ring makes one step in the direction played last: forward for a positive
    // rate, backward for zero or a negative one.
    if (pos == 0) {
        g_api.decStep(g_api.m_decInfo.time.rate > 0.0 ? 1 : 0);
        return;
    }
    // The sign of the position gives the direction and its size the speed: 3 plays at 4.0 and -5
    // at -16.0. Entry 0 only fills the place, as position 0 has returned above.
    static const double kRates[8] = {0.0, 1.0, 2.0, 4.0, 8.0, 16.0, 32.0, 64.0};
    g_api.decRate(pos > 0 ? kRates[pos] : -kRates[-pos]);
}

// A disk report never rewrites another caller's question, whose answer
// belongs to that caller: it waits until that box has closed.  A box that
// shows a disk report takes the new lines.
void TMain::showDiskLines(const QStringList &lines, bool buzzer)
{
    if (lines.isEmpty() || !g_msgWnd)
        return;
    if (g_msgWnd->isVisible()) {
        // The box keeps no owner, so it is recognised by its text. Once another caller has put in
        // its own lines, the comparison fails and the box counts as foreign.
        const bool ours = !m_diskLines.isEmpty() && g_msgWnd->textLines() == m_diskLines;
        if (!ours) {
            // Just the latest report waits, replacing an older one, but a buzzer request from
            // either of them is kept.
            m_pendingDiskLines = lines;
            m_pendingDiskBuzzer = m_pendingDiskBuzzer || buzzer;
            return;
        }
        g_msgWnd->setTextLines(lines);
        m_diskLines = lines;
    } else if (!visible(m_wnd[ID_WND_SETUP])) {
        // Reached with the box closed and the setup window hidden. While the setup window is open,
        // a report opens no box of its own.
        g_msgWnd->setType(MsgType_Ok);
        g_msgWnd->setTitle(TString::textById(Str_Warning));
        g_msgWnd->setTextLines(lines);
        m_diskLines = lines;
        moveCenter(g_msgWnd, 1);
        g_msgWnd->show();
    }
    if (buzzer)
        m_msgBuzzer = 1;
}

// The waiting lines are copied and cleared before they are shown, because showDiskLines() stores
// them again if a foreign box is open at that moment. With nothing waiting, the empty list makes
// it return at once.
void TMain::showPendingDiskLines()
{
    const QStringList lines = m_pendingDiskLines;
    const bool buzzer = m_pendingDiskBuzzer;
    m_pendingDiskLines.clear();
    m_pendingDiskBuzzer = 0;
    showDiskLines(lines, buzzer);
}

void TMain::diskSdInfo()
{
    qDebug("SIG_SD_INFO.. ");
    g_api.checkStorage();
    if (TSetupWnd *setup = qobject_cast<TSetupWnd *>(m_wnd[ID_WND_SETUP])) {
        if (setup->isVisible())
            setup->reply(Act_InfoStrg, 0, &g_api.m_strgSummary);
    }
    refreshInfoHdd(false);
    if (s_firstSdInfo) {
        // The flag falls before the list is built, so the check is used up even when no disk is in
        // alarm.
        s_firstSdInfo = 0;
        const PropStorage *strg = static_cast<PropStorage *>(g_config->getgroup(IDX_PROP_STORAGE, 1));
        QStringList lines;
        int counter = 0;
        for (int i = 0; i < 16; ++i) {
            const int used = g_api.m_sdInfo.disk[i];
            qDebug("i:%d alarm:%d used:%d", i, strg->alarm[i], used);
            // Only a disk whose alarm is switched on and which reports 0 is named. The numbers on
            // the screen start at 1, so index 2 appears as HDD3.
            if (strg->alarm[i] && used == 0)
                addDiskLine(&lines, &counter, QStringLiteral("HDD%1 Error").arg(i + 1));
        }
        endDiskLines(&lines, counter);
        if (!lines.isEmpty())
            showDiskLines(lines, true);
    }
    if (TDefault::currentOem() == 4) {
        // The output call is made only once no disk alarm is left; nothing here switches the
        // output on. The stored panic state is then applied again.
        m_hddAlarmOn = g_api.isHddAlarm() ? 1 : 0;
        if (!m_hddAlarmOn)
            g_api.fireHddAlarmout(0);
        g_api.runPanic(g_api.m_fPanic);
    }
}

// Serves two reports. For errors, bits names the disks; for heat it is ignored and each of the 16
// entries is compared with the set limit.
void TMain::diskSmart(int type, int bits)
{
    const PropSmart *smart = static_cast<PropSmart *>(g_config->getgroup(IDX_PROP_SMART, 1));
    if (!smart || !smart->on)
        return;
    QStringList lines;
    int counter = 0;
    // The setting holds a position in a table, not degrees, so it is translated before the
    // comparison.
    const int limit = g_config->getvaluefromindex(IDX_DATA_SMART_HEAT, smart->heat);
    for (int n = 1; n <= 16; ++n) {
        const SmartInfo &s = g_api.m_smart[n - 1];
        if (type == SIG_SMART_ERROR) {
            // Bit 0 is HDD1, so a value of 5 (binary 101) reports HDD1 and HDD3.
            if (!(bits & (1 << (n - 1))))
                continue;
            addDiskLine(&lines, &counter,
                        TString::textById(Str_SmartError) + QStringLiteral("! ")
                            + QString::asprintf("(HDD%d  %d Errors / %d Test)", n, s.error,
                                                s.total_test));
            // The log gets an entry for each disk, even those that no longer fit into the box.
            g_api.writeEventLog(LOG_SMART_ERROR, nullptr,
                                QByteArray("HDD ") + QByteArray::number(n) + " ("
                                    + QByteArray::number(s.error) + '/'
                                    + QByteArray::number(s.total_test) + ')',
                                0);
        } else {
            // A slot with neither tests nor a temperature has no data to judge.
            if (s.total_test <= 0 && s.temp <= 0)
                continue;
            // The limit itself is still allowed: with 60 set, 60 passes and 61 is reported.
            if (s.temp <= limit)
                continue;
            // 176 is the Latin-1 code of the degree sign, passed through %c to keep the source
            // plain ASCII. The log line below writes an apostrophe instead.
            addDiskLine(&lines, &counter,
                        TString::textById(Str_Overheating) + QStringLiteral("! ")
                            + QString::asprintf("(HDD%d %d%cC/%d%cC)", n, s.temp, 176, limit, 176));
            g_api.writeEventLog(LOG_HDD_OVERHEAT, nullptr,
                                QString::asprintf("(HDD%d %d'C/%d'C)", n, s.temp, limit).toLatin1(),
                                0);
        }
    }
    endDiskLines(&lines, counter);
    showDiskLines(lines, false);
}

// Answers about backup media for the setup and search windows.
void TMain::backupMedia(int type, int win, int req, int result)
{
    const QString ok = TString::textById(Str_Success);
    // Shows a status text and takes it away after three seconds; used where the request ends
    // without a usable result.
    auto status = [this](unsigned title, unsigned text) {
        emit sg_ctrlStatus(SIG_STATE_UPDATE, TString::textById(title), TString::textById(text));
        QTimer::singleShot(3000, this, SLOT(sl_hideStatus()));
    };
    TSearchWnd *search = qobject_cast<TSearchWnd *>(m_wnd[ID_WND_SEARCH]);
    TSetupWnd *setup = qobject_cast<TSetupWnd *>(m_wnd[ID_WND_SETUP]);
    if (type == SIG_BD_DETECT) {
        qDebug("SIG_BD_DETECT!!");
        // For the backup window only the failure is reported here, because it has already been
        // given the message itself through backupWndMessage().
        if (win == ID_WND_BACKUP && req == 24 && result == 0) {
            status(Str_Backup, Str_NoUsbDevice);
        } else if ((win == ID_WND_SETUP && req == 77) || (win == ID_WND_SEARCH && req == 69)) {
            // Result 2 means the medium is busy and 1 that it was found; any other value counts as
            // no device. The answer goes only to the window that asked, and only if it still
            // exists.
            if (result == 2)
                status(Str_UsbDetected, Str_BackupBusy);
            else if (result != 1)
                status(Str_UsbDetected, Str_NoUsbDevice);
            else if (win == ID_WND_SEARCH && search)
                search->reply(69, nullptr);
            else if (win == ID_WND_SETUP && setup)
                setup->reply(Act_UsbDetect, 0, &g_api.m_bdInfo.bd[1]);
        }
        return;
    }
    qDebug("SIG_BD_MOUNT!! mount:%d", result);
    if (win == ID_WND_BACKUP && req == 25 && result == 0) {
        status(Str_Backup, Str_MountFailed);
    } else if ((win == ID_WND_SETUP && req == 78) || (win == ID_WND_SEARCH && req == 70)) {
        if (result == 0) {
            status(Str_UsbMount, Str_Failed);
        } else {
            if (win == ID_WND_SEARCH && search)
                search->reply(70, nullptr);
            else if (win == ID_WND_SETUP && setup)
                setup->reply(Act_UsbMount, 0, &g_api.m_bdInfo.bd[1]);
            // The status is ended even if the asking window has gone, or its waiting text would
            // stay on the screen.
            emit sg_ctrlStatus(SIG_STATE_END, TString::textById(Str_UsbMount), ok);
        }
    }
}

void TMain::remoteSetup(int rsType)
{
    qDebug("SIG_NET_SETUP!! rs_type:%d", rsType);
    // Playback is left before anything is applied, so the new settings meet the live view.
    if (g_api.isPlay()) {
        closeWindow(ID_WND_SEARCH);
        goLive();
    }
    // The remote client's settings are already in the edit copy: the local
    // menu closes with what its CANCEL does on the screen, but without its
    // run, which would put the working copy back over them before the apply
    // below.
    if (TSetupWnd *setup = qobject_cast<TSetupWnd *>(m_wnd[ID_WND_SETUP])) {
        if (setup->isVisible()) {
            if (!m_pipRect.isEmpty()) {
                // A rectangle of width -1 counts as empty, which marks the small picture as closed
                // and keeps a later close from stopping it again.
                m_pipRect = QRect(0, 0, -1, -1);
                g_api.stopPip();
            }
            setup->hideWnd();
            endSetupSession();
            undoPreviews();
        }
    }
    m_localSetup = 0;
    if (rsType == 1 || rsType == 4) {
        // A new language takes effect now; the apply sees the change again.
        PropOsd newOsd, oldOsd;
        // This early apply is needed just for the language. Both copies are written back
        // afterwards, new into 0 and old into 1, so that the setup thread still finds a difference
        // to apply.
        if (g_config->apply(IDX_PROP_OSD, &newOsd, &oldOsd, 1)) {
            if (qstrncmp(newOsd.lang, oldOsd.lang, sizeof newOsd.lang) != 0 && g_string)
                g_string->setLanguage(QString::fromUtf8(newOsd.lang),
                                      QString::fromUtf8(oldOsd.lang));
            *static_cast<PropOsd *>(g_config->getgroup(IDX_PROP_OSD, 0)) = newOsd;
            *static_cast<PropOsd *>(g_config->getgroup(IDX_PROP_OSD, 1)) = oldOsd;
        }
    }
    // Raised after the language change, so that both texts are looked up in the new language.
    emit sg_ctrlStatus(SIG_STATE_START, TString::textById(Str_RemoteSetup),
                       TString::textById(Str_PleaseWait));
    if (m_setupTh) {
        m_setupTh->set(rsType, 0, 0, QString());
        m_setupTh->start(QThread::InheritPriority);
    }
}

void TMain::remoteTest(int rsType, int val1, int val2)
{
    qDebug("SIG_NET_RS_TEST.. rs_type:%d val1:%d val2:%d", rsType, val1, val2);
    if (g_api.isPlay())
        goLive();
    // Closes each visible window from ID_WND_MSG up to the one before ID_WND_SYSINFO, but leaves
    // search and backup open while the device is busy, so their work is not cut off.
    for (int id = ID_WND_MSG; id <= ID_WND_SYSINFO - 1; ++id) {
        if (!visible(m_wnd[id]))
            continue;
        if ((id == ID_WND_SEARCH || id == ID_WND_BACKUP) && g_api.isBusy(0))
            continue;
        closeWindow(id);
    }
    m_localSetup = 0;
    runSetupTest(rsType, val1, val2);
}

// A finger report either completes an enrolment, when m_fingerUser holds a valid user index, or
// serves as a login. One report never does both.
void TMain::fingerprint(const QString &text)
{
    const int enrol = g_api.m_fingerUser;
    if (enrol >= 0 && enrol < PROP_MAX_USER) {
        PropUser *users = static_cast<PropUser *>(g_config->getgroup(IDX_PROP_USER, 0));
        UserRecord &u = users->users[enrol];
        // At most 1023 bytes are taken, and qstrncpy() ends the text with a zero inside the field.
        // The record is in the edit copy, not the one in force.
        qstrncpy(u.fp, text.toLocal8Bit().left(1023).constData(), sizeof u.fp);
        emit sg_ctrlStatus(SIG_STATE_END, QString(), QString());
        if (m_fingerTimer) {
            // Stopped and disconnected, so that the enrolment timeout cannot strike after the
            // finger was taken.
            m_fingerTimer->stop();
            disconnect(m_fingerTimer, SIGNAL(timeout()), this, SLOT(sl_timeoutFinger()));
        }
        g_api.m_fingerUser = -1;
        return;
    }
    const int idx = g_api.findFingerPrint(text.toLocal8Bit().constData());
    if (idx < 0)
        return;
    if (m_loginOn) {
        // Read before logoff(). A user's own finger only logs him off, while another user's finger
        // replaces him: with user 2 logged in, finger 2 ends the session and finger 3 starts one
        // for user 3.
        const int was = m_loginIdx;
        logoff(0);
        if (idx == was)
            return;
    }
    login(idx);
}
