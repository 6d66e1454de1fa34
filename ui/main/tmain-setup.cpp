// The setup menu's actions in the main window: live previews and tests at
// once, information requests answered through the menu's reply, the apply
// runs of the apply thread with their status pop-up, and the end of a run
// (the main window's own settings, the output-resolution question).
#include "tmain.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QTimer>

#include "dvrmessage.h"
#include "setupids.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tlog.h"
#include "tmsgwnd.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "tstatuswnd.h"
#include "tstring.h"

namespace {

// Carries out what the setup menu asks for. A request is offered to the previews, then to the
// tests; what neither takes marks the session as changed and goes to a switch, where the
// destructive types need user right 0. From there a request acts on g_api at once, is answered
// through the menu's reply, or becomes a run of m_setupTh. The thread's signals come back queued,
// and sl_setupThEnd collects the finished runs and brings the main window in line with copy 1 of
// the settings.
enum { StatusShow = SIG_STATE_START, StatusHide = SIG_STATE_END, StatusUpdate = SIG_STATE_UPDATE };

// The cast is unchecked, so T must be the struct that belongs to idx. Copy 1 is the one
// sl_setupThEnd takes over after a run; startSetupRun puts new values into copy 0 and the old ones
// into copy 1.
template <class T>
T *group(int idx, int copy)
{
    return static_cast<T *>(g_config->getgroup(idx, copy));
}

QString text(unsigned id)
{
    return TString::textById(id);
}

bool isPageApply(int type)
{
    return isSetupPage(type);
}

// The actions that destroy or replace what the unit holds.
bool isDestructive(int type)
{
    switch (type) {
    case Act_FormatStrg:
    case Act_CheckStrg:
    case Act_ConfUpgrade:
    case Act_ConfImport:
    case Act_ConfDefault:
    case Act_SvcBoardTest:
    case Act_SvcDelConfig:
    case Act_SvcDelLog:
    case Act_SvcFormat:
        return true;
    default:
        return false;
    }
}

} // namespace

// The setup window and m_setupTh must exist before this call. The queued connections run the slots
// from this object's event loop whichever thread emits, so window code is not entered from the
// apply thread.
void TMain::connectSetup()
{
    connect(m_wnd[ID_WND_SETUP], SIGNAL(sg_requestText(int,QString)),
            this, SLOT(sl_fromSetupText(int,QString)));
    connect(m_setupTh, SIGNAL(sg_status(int,QString,QString)),
            this, SLOT(sl_ctrlStatus(int,QString,QString)), Qt::QueuedConnection);
    connect(m_setupTh, SIGNAL(sg_preview(int,int,int)), this, SLOT(sl_setupPreview(int,int,int)),
            Qt::QueuedConnection);
    connect(m_setupTh, SIGNAL(sg_autolock()), this, SLOT(sl_setupAutolock()), Qt::QueuedConnection);
    connect(m_setupTh, SIGNAL(sg_logoff()), this, SLOT(sl_setupLogoff()), Qt::QueuedConnection);
    connect(m_setupTh, SIGNAL(sg_repaint()), this, SLOT(update()), Qt::QueuedConnection);
}

void TMain::updateStatus(QString text, QString title)
{
    // The arguments change places: this method takes the text first, the signal carries the title
    // first.
    emit sg_ctrlStatus(StatusUpdate, title, text);
}

// ---- previews and tests ----

int TMain::runPreSetup(int type, int ch, int val)
{
    // A result of 1 means the type was a preview, and sl_fromSetup then stops before it marks the
    // session as changed; 0 passes the request on. The apply thread's previews come here too,
    // through sl_setupPreview, which drops the result.
    switch (type) {
    case Act_OsdAlpha:
        // The fill is left out only while playback runs with m_fullOsdAlpha set; the request
        // counts as handled either way.
        if (!(g_api.isPlay() && g_api.m_fullOsdAlpha))
            g_api.alphaFill(0, 0, 1, 1, ch);
        return 1;
    case Act_ColorApply:
        g_api.colorSetdevice(ch, 0);
        return 1;
    case Act_ColorBright:
    case Act_ColorContrast:
    case Act_ColorSaturation:
    case Act_ColorHue:
        g_api.colorcontrol(ch, type, val);
        return 1;
    case Act_DispReso:
        g_api.dispcolorSetdevice();
        update();
        return 1;
    case Act_DispColor:
        g_api.dispcolorcontrol(ch, val);
        return 1;
    case Act_PrvApply:
        g_api.setPrivacy(ch, 0);
        return 1;
    case Act_AudioMon:
        if (ch)
            updateAudioOut(0, 1);
        else
            audioOutOff();
        return 1;
    case Act_PtzDevice:
        g_api.ptzSetdevice(ch, 0);
        return 1;
    case Act_PtzTestUp:
    case Act_PtzTestDown:
    case Act_PtzTestLeft:
    case Act_PtzTestRight: {
        // Indexed by the distance from Act_PtzTestUp, so the four ids must stay consecutive and in
        // the order of the cases: Act_PtzTestLeft lies 2 above Up and sends cmd[2], which is 0.
        static const int cmd[] = {2, 3, 0, 1};
        g_api.ptzcontrol(ch, cmd[type - Act_PtzTestUp], val, 3);
        return 1;
    }
    default:
        return 0;
    }
}

int TMain::runSetupTest(int type, int val1, int val2)
{
    Q_UNUSED(val1);
    Q_UNUSED(val2);
    int r;
    switch (type) {
    case Act_TestUpnp:
        r = g_api.testUpnp();
        break;
    case Act_TestDdns:
        r = g_api.testDdns();
        break;
    case Act_TestEmail:
        r = g_api.testEmail();
        break;
    case Act_TestNtp:
        r = g_api.syncNtp();
        break;
    case Act_CheckStrg:
        // sl_fromSetup calls this method before its own right test, so the right is asked for
        // here. Without it nothing is started, yet the request still counts as handled.
        if (g_api.userAuth(0))
            g_api.fsckStorage();
        return 1;
    default:
        return 0;
    }
    // Only a result of 0 takes the status pop-up down from here, 3 s later; after any other value
    // this method leaves it alone.
    if (r == 0)
        QTimer::singleShot(3000, this, SLOT(sl_hideStatus()));
    return 1;
}

void TMain::sl_setupPreview(int type, int val1, int val2)
{
    runPreSetup(type, val1, val2);
}

void TMain::sl_setupAutolock()
{
    // Reloads the countdown that dvrTick lowers by one on each tick.
    m_autoLogoff = autolockTime();
}

void TMain::sl_setupLogoff()
{
    if (!m_loginOn)
        return;
    // Called before the index and the flag are cleared, so both still describe the logged-in user
    // while it runs.
    logoff(1);
    m_loginIdx = 0;
    m_loginOn = 0;
}

// ---- the requests ----

void TMain::sl_fromSetup(int type, int val1, int val2)
{
    qDebug("======== TMain::sl_fromSetup (%d, %d, %d) ========", type, val1, val2);
    TSetupWnd *setup = qobject_cast<TSetupWnd *>(m_wnd[ID_WND_SETUP]);
    if (!setup)
        return;
    // The first taker ends the request, so previews and tests neither set m_setupChanged nor meet
    // the right test below.
    if (runPreSetup(type, val1, val2) || runSetupTest(type, val1, val2))
        return;
    // Read at the end of a run: with the flag set, a different output resolution leads to a
    // question, without it to an immediate change. Information requests set it as well.
    m_setupChanged = 1;
    if (isDestructive(type) && !g_api.userAuth(0)) {
        qDebug("TMain::sl_fromSetup.. %d refused: no setup right", type);
        return;
    }
    switch (type) {
    case Act_PowerOff: {
        m_haltOnExit = 1;
        if (TStatusWnd *w = qobject_cast<TStatusWnd *>(m_wnd[ID_WND_STATUS])) {
            w->setTitle(text(Str_PowerOff));
            w->setText({text(Str_NowYouMayUnplugThePowerSafely), text(Str_ToTurnTheUnitOff)});
            moveCenter(w, 1);
            w->show();
        }
        // sl_shutdown follows 500 ms later from the event loop, which leaves time for the pop-up
        // to be painted.
        scheduleShutdown();
        break;
    }
    case Act_SetupOk:
    case Act_SetupCancel:
        startSetupRun(type, val1, val2, QString());
        break;
    case Act_InfoCamera:
        // The check runs before the reply, so that the menu is given the state after it; the other
        // information requests keep the same order.
        g_api.checkCamera();
        setup->reply(Act_InfoCamera, 0, g_api.m_camSignal);
        break;
    case Act_MotionArea:
        g_api.setMotion(val1);
        break;
    case Act_MotionSens:
        g_api.setMotionSens(val1);
        break;
    case Act_MotionView:
        g_api.setMotionTrace(val1);
        break;
    case Act_InfoPos:
        g_api.scanPos();
        setup->reply(Act_InfoPos, 0, g_api.m_posScan);
        break;
    case Act_InfoDhcp:
        qDebug("========== from setup : Act_InfoDhcp ===========");
        g_api.checkIp();
        setup->reply(Act_InfoDhcp, 0, &g_api.m_netText);
        break;
    case Act_InfoUpnp:
    case Act_InfoDdns: {
        // The text lives only until the end of this case, so the menu must take it over within
        // reply and not keep the pointer.
        QString t;
        if (type == Act_InfoUpnp)
            g_api.checkUpnp(t);
        else
            g_api.checkDdns(t);
        setup->reply(type, 0, &t);
        break;
    }
    case Act_InfoStatus:
        g_api.getClientInfo();
        setup->reply(Act_InfoStatus, 0, &g_api.m_clientInfo);
        break;
    case Act_RegFinger:
        // An enrolment still waiting is ended first: pop-up, connection and timer. A request with
        // a number outside the user range therefore serves as a cancel.
        emit sg_ctrlStatus(StatusHide, QString(), QString());
        disconnect(m_fingerTimer, SIGNAL(timeout()), this, SLOT(sl_timeoutFinger()));
        m_fingerTimer->stop();
        // A number from PROP_MAX_USER up becomes -1, and a negative one passes as it is; neither
        // starts the 10 s wait below.
        g_api.m_fingerUser = val1 < PROP_MAX_USER ? val1 : -1;
        if (val1 >= 0 && val1 < PROP_MAX_USER) {
            connect(m_fingerTimer, SIGNAL(timeout()), this, SLOT(sl_timeoutFinger()), Qt::UniqueConnection);
            m_fingerTimer->setSingleShot(true);
            m_fingerTimer->start(10000);
            emit sg_ctrlStatus(StatusShow, text(Str_Fingerprint), text(Str_Registration));
        }
        break;
    case Act_InfoStrg:
        qDebug("TSetupWnd::Act_InfoStrg");
        g_api.checkStorage();
        setup->reply(Act_InfoStrg, 0, &g_api.m_strgSummary);
        break;
    case Act_FormatStrg:
        g_api.formatStorage(val1, val2);
        break;
    case Act_InfoSmart:
        g_api.checkSmart();
        setup->reply(Act_InfoSmart, 0, &g_api.m_smartTable);
        break;
    case Act_LoadSlog:
    case Act_RefreshSlog:
        g_api.initLogPage(val1);
        setup->reply(type, 0, &g_api.m_logPage);
        break;
    case Act_PageSlog:
        g_api.readLogPage(val1);
        setup->reply(Act_PageSlog, 0, &g_api.m_logPage);
        break;
    case Act_UsbDetect:
        emit sg_ctrlStatus(StatusShow, text(Str_UsbDetected), text(Str_PleaseWait));
        g_api.detectExtSd(ID_WND_SETUP, Act_UsbDetect);
        break;
    case Act_UsbMount:
        emit sg_ctrlStatus(StatusUpdate, text(Str_UsbMount), text(Str_PleaseWait));
        g_api.mountExtSd(ID_WND_SETUP, Act_UsbMount, 1, 1);
        break;
    case Act_ConfImport:
        // The name travels as a text (sl_fromSetupText); here it is empty.
        sl_fromSetupText(type, QString());
        break;
    case Act_ConfDefault:
        emit sg_ctrlStatus(StatusShow, text(Str_DefaultConfiguration), text(Str_PleaseWait));
        startSetupRun(type, 0, 0, QString());
        break;
    case Act_PipShow: {
        // The rectangle is in global coordinates. startPip takes its corner unchanged, while
        // sl_showed needs the region mapped into the setup window. It is kept in m_pipRect so that
        // Act_PipHide reports the same area.
        const QRect r = setup->pipRect();
        g_api.startPip(r.x(), r.y(), val1, val2);
        m_pipRect = r;
        if (!r.isEmpty())
            sl_showed(ID_WND_SETUP, 0, QRegion(QRect(setup->mapFromGlobal(r.topLeft()), r.size())));
        break;
    }
    case Act_PipHide:
        if (!m_pipRect.isEmpty())
            sl_showed(ID_WND_SETUP, 1,
                      QRegion(QRect(setup->mapFromGlobal(m_pipRect.topLeft()), m_pipRect.size())));
        // A width and height of -1 make the rectangle empty, so a second Act_PipHide skips
        // sl_showed and just calls stopPip again.
        m_pipRect = QRect(0, 0, -1, -1);
        g_api.stopPip();
        break;
    case Act_PipChange:
        g_api.changePipCam(val1);
        break;
    case Act_SvcBoardTest:
    case Act_SvcDelConfig:
    case Act_SvcDelLog:
    case Act_SvcFormat:
        // The key number is the distance from Act_SvcBoardTest, which itself gives 0; renumbering
        // these ids changes which key runs.
        g_api.runHotKey(type - Act_SvcBoardTest, 1);
        break;
    default:
        if (isPageApply(type))
            startSetupRun(type, val1, val2, QString());
        break;
    }
}

void TMain::sl_fromSetupText(int type, QString name)
{
    qDebug("======== TMain::sl_fromSetupText (%d) ========", type);
    if (!m_wnd[ID_WND_SETUP])
        return;
    m_setupChanged = 1;
    // Repeated from sl_fromSetup because the menu's text signal enters this slot directly.
    if (isDestructive(type) && !g_api.userAuth(0))
        return;
    const QByteArray utf8 = name.toUtf8();
    switch (type) {
    case Act_ExportSlog:
        // A refused export (another job holds the medium) is reported too.
        if (!g_api.saveLog(utf8.constData()))
            reportRefusedJob(Str_SystemlogExport);
        break;
    case Act_ConfUpgrade: {
        const int autoLogoff = m_autoLogoff;
        // dvrTick counts down only a value above 0, and pointer movement reloads only such a
        // value, so -1 keeps the automatic log-off away during the upgrade.
        m_autoLogoff = -1;
        emit sg_ctrlStatus(StatusShow, text(Str_Upgrade), text(Str_PleaseWait));
        char version[256];
        // Filled beforehand, so that the log line and readyUpgradeImage get a terminated string
        // even if no version is found in the name.
        qstrncpy(version, "0.0.0.0", sizeof version);
        TDVRAPI::parseFwrName(utf8.constData(), version, sizeof version);
        qDebug("Act_ConfUpgrade.. fwr_ver:%s", version);
        readyUpgradeImage("/dvr/upgradeImage.raw", version);
        if (!g_api.upgradeExtSd(utf8.constData())) {
            // Nothing runs: the automatic log-off counts again.
            m_autoLogoff = autoLogoff;
            reportRefusedJob(Str_Upgrade);
        }
        break;
    }
    case Act_ConfExport:
        if (!g_api.exportConf(utf8.constData()))
            reportRefusedJob(Str_ConfigurationExport);
        break;
    case Act_ConfImport:
        if (name.isEmpty()) {
            emit sg_ctrlStatus(StatusShow, text(Str_ConfigurationImport), text(Str_NoData));
            QTimer::singleShot(3000, this, SLOT(sl_hideStatus()));
            break;
        }
        emit sg_ctrlStatus(StatusShow, text(Str_ConfigurationImport), text(Str_PleaseWait));
        startSetupRun(type, 0, 0, name);
        break;
    default:
        break;
    }
}

void TMain::reportRefusedJob(unsigned titleId)
{
    // The job never started, so the end of this pop-up is set here, 2 s on.
    emit sg_ctrlStatus(StatusShow, text(titleId), text(Str_Failed));
    QTimer::singleShot(2000, this, SLOT(sl_hideStatus()));
}

// ---- apply runs ----

void TMain::endSetupSession()
{
    g_api.writeEventLog(LOG_SETUP_STOP, nullptr, nullptr, 0);
    // Unmounting during a job would take the medium away from it.
    if (!g_api.isBusy(0))
        g_api.umountExtSd();
    g_api.setOsdLock(0);
}

void TMain::undoPreviews()
{
    // The counterpart of runPreSetup: where a preview passes one channel and 0 to the colour,
    // privacy and PTZ calls, this passes -1 and 1.
    g_api.osdSetdevice(1);
    g_api.dispcolorSetdevice();
    g_api.colorSetdevice(-1, 1);
    g_api.setPrivacy(-1, 1);
    g_api.motionSetdevice(1);
    g_api.ptzSetdevice(-1, 1);
}

// The order matters: the session is closed, the pop-up raised and a new language put in place
// before the request is handed to the thread.
void TMain::startSetupRun(int type, int val1, int val2, const QString &name)
{
    // A run shows its own pop-up and ends it: an address wait ends here.
    m_dhcpWait = 0;
    if (type == Act_SetupOk || type == Act_SetupCancel)
        endSetupSession();
    const QString title = text(Str_Setup), wait = text(Str_PleaseWait);
    const bool saveRun = type == Act_SetupOk || type == Act_SetupCancel || isPageApply(type);
    // CANCEL raises no pop-up. The StatusUpdate further down does not raise one either, as it
    // changes the texts without showing the window.
    if (saveRun && type != Act_SetupCancel)
        emit sg_ctrlStatus(StatusShow, title, wait);
    if (type == Act_SetupOk || type == Btn_Display_Osd) {
        // The language first, so that every window is translated before the
        // status and the settings follow; both copies stay as they were.
        QMutexLocker lock(&TSetupth::configLock());
        PropOsd newOsd, oldOsd;
        if (g_config->apply(IDX_PROP_OSD, &newOsd, &oldOsd, 0)) {
            *group<PropOsd>(IDX_PROP_OSD, 0) = newOsd;
            *group<PropOsd>(IDX_PROP_OSD, 1) = oldOsd;
            if (qstrncmp(newOsd.lang, oldOsd.lang, sizeof newOsd.lang) != 0 && g_string) {
                // The lock covers just the work on the two copies and is dropped here, so that no
                // event handler runs with it held. The locker's destructor does not unlock a
                // second time.
                lock.unlock();
                g_string->setLanguage(QString::fromUtf8(newOsd.lang), QString::fromUtf8(oldOsd.lang));
                // Makes the next dvrTick count as a first tick, so the storage state is refreshed
                // at once and not up to a minute later.
                m_tickCount = 0;
                // Paints are served before the run starts. Other waiting slots run in here as
                // well, which is why the login state is read only afterwards.
                QCoreApplication::processEvents();
            }
        }
    }
    if (saveRun)
        emit sg_ctrlStatus(StatusUpdate, title, wait);
    // The request must be in place before the thread starts; -1 stands for nobody logged in.
    m_setupTh->set(type, val1, val2, name, m_loginOn ? m_loginIdx : -1);
    m_setupTh->start(QThread::InheritPriority);
}

void TMain::sl_setupThEnd()
{
    // More than one run can have ended by the time this slot is served, hence a list. The settings
    // below are taken over even if it is empty.
    const QList<TSetupth::Request> done = m_setupTh->takeFinished();
    TSetupWnd *setup = qobject_cast<TSetupWnd *>(m_wnd[ID_WND_SETUP]);
    for (const TSetupth::Request &r : done) {
        if (r.flag == Btn_Network_Addr) {
            // With a fixed address, or a run result of 0, no address report is waited for and the
            // pop-up goes after 2 s.
            if (group<PropNetAddr>(IDX_PROP_NETADDR, 1)->dhcp == 0 || r.result == 0) {
                QTimer::singleShot(2000, this, SLOT(sl_hideStatus()));
            } else {
                // The device's address report closes the pop-up; without
                // one the wait ends as after a report.
                const int wait = ++m_dhcpSerial;
                m_dhcpWait = wait;
                QTimer::singleShot(qMax(0, m_dhcpWaitMs), this, [this, wait] {
                    if (m_dhcpWait != wait)
                        return;
                    qDebug("TMain: no address report after %d ms", m_dhcpWaitMs);
                    dhcpReport(0);
                });
            }
        } else if (r.flag == Btn_System_Dt) {
            qDebug("TMain::sl_setupThEnd.. Btn_System_Dt");
            if (setup && setup->isVisible())
                setup->updateDateTime(0, QString());
            QTimer::singleShot(2000, this, SLOT(sl_hideStatus()));
        } else {
            QTimer::singleShot(2000, this, SLOT(sl_hideStatus()));
        }
    }
    const PropOsd *osd = group<PropOsd>(IDX_PROP_OSD, 1);
    m_osdOn = osd->osdOn;
    g_api.setOsdOn(m_osdOn);
    // The stored output is passed on one lower: 0 becomes -1 and 1 becomes 0.
    setAudioOut(group<PropAudio>(IDX_PROP_AUDIO, 1)->out - 1);
    // The disk field shows the storage state as the device interface last
    // read it.
    refreshInfoHdd(false);

    const PropDisplay *disp = group<PropDisplay>(IDX_PROP_DISPLAY, 1);
    const int res = disp->res, dev = disp->device2;
    const int spotRes = group<PropSpotHd>(IDX_PROP_SPOTHD, 1)->res;
    const bool differs = res != m_curRes || dev != m_curDevice2 || spotRes != m_curSpotRes;
    if (m_setupChanged) {
        qDebug("sl_setupThEnd.. res:%d -> %d dev:%d -> %d", m_curRes, res, m_curDevice2, dev);
        if (differs) {
            if (setup && setup->isVisible()) {
                // The CANCEL run that follows comes back here with the menu
                // closed and asks then.
                setup->sl_btnclicked(Btn_Cancel, 0);
                if (!m_setupTh->isBusy())
                    g_api.setSetupBusy(0);
                // m_setupChanged stays set on this way out, so the end of the next run takes this
                // branch again and can reach the question.
                return;
            }
            sl_hideStatus();
            askDisplayChange();
        }
    } else if (differs) {
        // No menu request is pending, so the change is made without asking. The three values are
        // noted afterwards, or the next run would find the same difference again.
        changeDisplay(1);
        m_curRes = res;
        m_curDevice2 = dev;
        m_curSpotRes = spotRes;
    }
    m_setupChanged = 0;
    update();
    // Another run may already be waiting, and the busy mark must last until the final one.
    if (!m_setupTh->isBusy())
        g_api.setSetupBusy(0);
}

// Ends the address wait, on a report or on the time-out. Waits are numbered from a pre-incremented
// serial, so clearing the number first turns the pending timer into a no-op. A positive hideMs
// keeps the pop-up that long; 0, as the time-out passes, hides it at once.
void TMain::dhcpReport(int hideMs)
{
    m_dhcpWait = 0;
    TSetupWnd *setup = qobject_cast<TSetupWnd *>(m_wnd[ID_WND_SETUP]);
    if (setup && setup->isVisible()) {
        g_api.checkIp();
        setup->reply(Act_InfoDhcp, 0, &g_api.m_netText);
    }
    if (hideMs > 0)
        QTimer::singleShot(hideMs, this, SLOT(sl_hideStatus()));
    else
        sl_hideStatus();
}
