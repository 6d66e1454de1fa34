// The menu commands with the right and log-in each needs, the command that
// waits for a log-in, the pop-up menu's entries, its show and hide reports,
// the info bar's requests, and the pop-ups and bars they open on top of the
// main window.
#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include "dalsim_test.h"
#include "shellfixture.h"
#include "stackwatch.h"
#include "tbutton.h"
#include "tinfo.h"
#include "tlog.h"
#include "tlogin.h"
#include "tmsgwnd.h"
#include "taudiownd.h"
#include "tsetupwnd.h"
#include "tptzwnd.h"
#include "tsplitwnd.h"
#include "tzoomwnd.h"
#include "tvkeyboard.h"
#include "testmain.h"

namespace {

enum { NoRight = -1 };

QString text(StrId id)
{
    return TString::textById(id);
}

} // namespace

class TestMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_stack.reset(new StackWatch);
        m_fx.setUp();
        m_main = m_fx.makeMain(false);
        m_info = qobject_cast<TInfo *>(m_main->m_wnd[ID_WND_INFO]);
        QVERIFY(m_info);
    }
    void cleanupTestCase()
    {
        m_fx.tearDown();
        m_stack.reset();
    }
    void init()
    {
        for (int i = 0; i < PROP_MAX_USER; ++i)
            m_fx.setAccount(i, "");
        m_fx.setAccount(0, "admin", "1111");
        m_fx.setAccount(1, "tester", "2222");
        setRights(1, {});
        hideAll();
    }

    void nobodyHoldsARightFromStart();
    void commands_data();
    void commands();
    void setupWithDateTimeRight();
    void pendingCommand();
    void cancelledLoginDropsCommand();
    void backupWhileBackupFileOpen();
    void cameraOfZoomAndPtz_data();
    void cameraOfZoomAndPtz();
    void searchDuringPlayback();
    void skipPopup_data();
    void skipPopup();
    void liveMenu();
    void playbackMenu();
    void osdToggle();
    void showReports();
    void infobarRequests();
    void barsOpenOnCurrent_data();
    void barsOpenOnCurrent();
    void popupsOverMainWindow_data();
    void popupsOverMainWindow();
    void setupFollowsMainWindow();
    void pictures();
    void diskFieldFollowsStorage();
    void diskFullOnlyWhenUsedUp_data();
    void diskFullOnlyWhenUsedUp();

private:
    void setRights(int idx, const QList<int> &rights);
    void hideAll();
    void logOut()
    {
        if (m_main->m_loginOn)
            m_main->logoff(0);
    }
    QWidget *wnd(int id) const { return id >= 0 ? m_main->m_wnd[id] : nullptr; }

    ShellFixture m_fx;
    std::unique_ptr<StackWatch> m_stack;
    TMain *m_main = nullptr;
    TInfo *m_info = nullptr;
};

void TestMenu::setRights(int idx, const QList<int> &rights)
{
    for (int copy : {0, 1}) {
        UserRecord &u = m_fx.users(copy)->users[idx];
        unsigned char *bytes = reinterpret_cast<unsigned char *>(&u) + offsetof(UserRecord, setup);
        for (int r = 0; r < 6; ++r)
            bytes[r] = rights.contains(r) ? 1 : 0;
    }
}

void TestMenu::hideAll()
{
    for (int id = 0; id <= ID_WND_AUDIO; ++id)
        if (m_main->m_wnd[id])
            m_main->m_wnd[id]->hide();
    m_main->m_pendingCmd.clear();
    m_main->m_pendingInfo = 0;
    m_info->setMode(0);
    // Search and instant replay leave the live view.
    if (!g_api.isLiveMode())
        g_api.setMode(0);
    g_api.m_ptzBusy = 0;
    m_main->m_skipPopupTimer->stop();
    m_main->m_skipPopup = 0;
}

// Before the device layer starts and after it, with the last user's name
// remembered, no right answers.
void TestMenu::nobodyHoldsARightFromStart()
{
    QCOMPARE(m_main->m_loginOn, 0);
    for (int right = 0; right < 6; ++right)
        QCOMPARE(g_api.userAuth(right), 0);
    m_fx.startMain();
    QCOMPARE(m_main->m_loginOn, 0);
    for (int right = 0; right < 6; ++right)
        QCOMPARE(g_api.userAuth(right), 0);
    QCOMPARE(m_info->button(5)->getState(), 1);
}

// Command, the right it needs, whether it asks for a log-in, the window it
// opens.
void TestMenu::commands_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("login");
    QTest::addColumn<int>("window");

    QTest::newRow("Setup") << int(Str_Setup) << 0 << true << int(ID_WND_SETUP);
    QTest::newRow("Search") << int(Str_Search) << 1 << true << int(ID_WND_SEARCH);
    QTest::newRow("Split") << int(Str_Split) << int(NoRight) << false << int(ID_WND_SPLIT);
    QTest::newRow("Audio Out") << int(Str_AudioOut) << int(NoRight) << false << int(ID_WND_AUDIO);
    QTest::newRow("Backup") << int(Str_Backup) << 2 << true << int(ID_WND_BACKUP);
    QTest::newRow("Snapshot") << int(Str_Snapshot) << 2 << false << -1;
    QTest::newRow("Freeze") << int(Str_Freeze) << int(NoRight) << false << -1;
    QTest::newRow("Instant Replay") << int(Str_InstantReplay) << 1 << true << -1;
    QTest::newRow("PTZ") << int(Str_Ptz) << 3 << true << int(ID_WND_PTZ);
    QTest::newRow("Sequence") << int(Str_Sequence) << int(NoRight) << false << -1;
    QTest::newRow("OSD") << int(Str_Osd) << int(NoRight) << false << -1;
    QTest::newRow("Log In") << int(Str_LogIn) << int(NoRight) << true << -1;
    QTest::newRow("Lock") << int(Str_Lock) << int(NoRight) << false << -1;
    QTest::newRow("Zoom") << int(Str_Zoom) << int(NoRight) << false << int(ID_WND_ZOOM);
    QTest::newRow("System Information") << int(Str_SysInfo) << int(NoRight) << false
                                        << int(ID_WND_SYSINFO);
    QTest::newRow("Alarm Control") << int(Str_AlarmControl) << 0 << true << int(ID_WND_ALARMCTRL);
    QTest::newRow("Exit") << int(Str_Exit) << int(NoRight) << false << -1;
}

void TestMenu::commands()
{
    QFETCH(int, cmd);
    QFETCH(int, right);
    QFETCH(bool, login);
    QFETCH(int, window);
    const QString command = text(StrId(cmd));
    QWidget *w = wnd(window);
    TLogin *loginWnd = qobject_cast<TLogin *>(m_main->m_wnd[ID_WND_LOGIN]);

    // Logged out: the log-in window comes up and the command waits, or it
    // runs at once; a right is never held.
    logOut();
    QCOMPARE(m_main->needLogin(command), login);
    m_main->m_loginIdx = 1;
    m_main->runMenu(command, 0);
    QCOMPARE(loginWnd->isVisible(), login);
    QCOMPARE(m_main->m_pendingCmd, login ? command : QString());
    if (login) {
        QCOMPARE(loginWnd->user(), 1);
        QVERIFY(!w || !w->isVisible());
    } else if (right != NoRight) {
        QVERIFY(g_msgWnd->isVisible());
        QCOMPARE(g_msgWnd->text(), text(Str_NoPermission));
    } else if (w) {
        QVERIFY(w->isVisible());
    }
    hideAll();

    // Logged in without any right.
    m_main->login(1);
    QVERIFY(!m_main->needLogin(command));
    m_main->m_menuPos = QPoint(10, 10);
    m_main->runMenu(command, 0);
    QVERIFY(!loginWnd->isVisible());
    if (right != NoRight) {
        QVERIFY(g_msgWnd->isVisible());
        QCOMPARE(g_msgWnd->title(), text(Str_Warning));
        QCOMPARE(g_msgWnd->text(), text(Str_NoPermission));
        QVERIFY(!w || !w->isVisible());
        QCOMPARE(m_main->m_menuPos, QPoint(10, 10));
    } else {
        QVERIFY(!g_msgWnd->isVisible());
        if (w)
            QVERIFY(w->isVisible());
        QCOMPARE(m_main->m_menuPos, QPoint(0, 0));
    }
    hideAll();

    // With the right.
    if (right != NoRight) {
        setRights(1, {right});
        if (!m_main->m_loginOn)
            m_main->login(1);
        m_main->m_menuPos = QPoint(10, 10);
        m_main->runMenu(command, 0);
        // The search window opened on a database without recordings says
        // so, and so does Instant Replay with nothing recorded to play.
        QVERIFY(!g_msgWnd->isVisible()
                || ((cmd == Str_Search || cmd == Str_InstantReplay) && g_msgWnd->text() == text(Str_NoData)));
        if (w)
            QVERIFY(w->isVisible());
        QCOMPARE(m_main->m_menuPos, QPoint(0, 0));
        hideAll();
    }
    // "Lock" logs off; everything else leaves the user logged in.
    QCOMPARE(m_main->m_loginOn, cmd == Str_Lock ? 0 : 1);
    logOut();
}

void TestMenu::setupWithDateTimeRight()
{
    setRights(1, {5});
    m_main->login(1);
    m_main->runMenu(text(Str_Setup), 31);
    QVERIFY(!g_msgWnd->isVisible());
    QVERIFY(m_main->m_wnd[ID_WND_SETUP]->isVisible());
    LogRecord rec;
    g_api.m_log->log_last(&rec);
    QCOMPARE(int(rec.code), int(LOG_SETUP_START));
    logOut();
}

// The command that asked for the log-in runs after the password, with its
// argument; a newer command replaces an older one.
void TestMenu::pendingCommand()
{
    setRights(1, {0});
    logOut();
    m_main->runMenu(text(Str_Search), 0);
    m_main->runMenu(text(Str_Setup), 24);
    QCOMPARE(m_main->m_pendingCmd, text(Str_Setup));
    QCOMPARE(m_main->m_pendingArg, 24);

    m_main->sl_fromLogin(LoginReq_Ok, 1);
    QVERIFY(g_vkeyboard->isVisible());
    g_vkeyboard->hide();
    emit g_vkeyboard->sg_reply(0, "2222");
    QCOMPARE(m_main->m_loginOn, 1);
    TSetupWnd *setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
    QVERIFY(setup->isVisible());
    QCOMPARE(setup->startTab(), 24);
    QCOMPARE(setup->loginIdx(), 1);
    QVERIFY(!m_main->m_wnd[ID_WND_SEARCH]->isVisible());
    QVERIFY(m_main->m_pendingCmd.isEmpty());
    logOut();

    // A playback request of the info bar waits the same way, and drops the
    // command that waited before it.
    m_main->runMenu(text(Str_Setup), 3);
    m_main->sl_fromInfobar(Btn_Play);
    QCOMPARE(m_main->m_pendingInfo, int(Btn_Play));
    QVERIFY(m_main->m_pendingCmd.isEmpty());
    m_main->runMenu(text(Str_Search), 0);
    QCOMPARE(m_main->m_pendingInfo, 0);
}

// Cancel in the log-in window or on the keyboard drops the command; the
// next log-in runs nothing.
void TestMenu::cancelledLoginDropsCommand()
{
    setRights(1, {0, 1});
    for (bool onKeyboard : {false, true}) {
        logOut();
        hideAll();
        m_main->runMenu(text(Str_Setup), 9);
        if (onKeyboard) {
            m_main->sl_fromLogin(LoginReq_Ok, 1);
            g_vkeyboard->hide();
            emit g_vkeyboard->sg_reply(1, "2222");
        } else {
            m_main->sl_fromLogin(LoginReq_Cancel, 1);
        }
        QCOMPARE(m_main->m_loginOn, 0);
        QVERIFY(m_main->m_pendingCmd.isEmpty());

        m_main->sl_fromLogin(LoginReq_Ok, 1);
        g_vkeyboard->hide();
        emit g_vkeyboard->sg_reply(0, "2222");
        QCOMPARE(m_main->m_loginOn, 1);
        QVERIFY(!m_main->m_wnd[ID_WND_SETUP]->isVisible());
    }
    logOut();
}

void TestMenu::backupWhileBackupFileOpen()
{
    setRights(1, {2});
    m_main->login(1);
    g_api.m_extDb = 1;
    m_main->runMenu(text(Str_Backup), 0);
    g_api.m_extDb = 0;
    QVERIFY(g_msgWnd->isVisible());
    QCOMPARE(g_msgWnd->text(), text(Str_DeviceIsUsingCannotBackup));
    QVERIFY(!m_main->m_wnd[ID_WND_BACKUP]->isVisible());
    QCOMPARE(m_main->m_skipPopup, 0);
    logOut();
}

// Zoom and PTZ take the camera under the point where the menu was opened
// with the pointer, or under (50, 50) when it was opened with the MENU key;
// Zoom's own argument wins when it names a camera.
void TestMenu::cameraOfZoomAndPtz_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("cell");    // cell the menu was opened over, -1 MENU key
    QTest::addColumn<int>("arg");
    QTest::addColumn<int>("expected"); // -1: the cell's camera
    QTest::newRow("Zoom, MENU key") << int(Str_Zoom) << -1 << -1 << -1;
    QTest::newRow("Zoom, pointer on the last cell") << int(Str_Zoom) << 3 << -1 << -1;
    QTest::newRow("Zoom, camera given") << int(Str_Zoom) << 3 << 2 << 2;
    QTest::newRow("PTZ, MENU key") << int(Str_Ptz) << -1 << 0 << -1;
    QTest::newRow("PTZ, pointer on the second cell") << int(Str_Ptz) << 1 << 0 << -1;
}

void TestMenu::cameraOfZoomAndPtz()
{
    QFETCH(int, cmd);
    QFETCH(int, cell);
    QFETCH(int, arg);
    QFETCH(int, expected);
    QVERIFY2(g_api.m_numvid >= 4, "the live view shows four cells");
    QPoint at(50, 50);
    if (cell >= 0) {
        const VidWnd &w = g_api.m_vidWnd[cell];
        // Even x, as a right click stores it.
        at = QPoint((w.x + w.w / 2) & ~1, w.y + w.h / 2);
        if (expected < 0)
            expected = w.ch;
    } else if (expected < 0) {
        for (int i = 0; i < g_api.m_numvid; ++i) {
            const VidWnd &w = g_api.m_vidWnd[i];
            if (QRect(w.x, w.y, w.w, w.h).contains(at))
                expected = w.ch;
        }
    }
    QVERIFY(expected >= 0);
    setRights(1, {3});
    m_main->login(1);
    m_main->m_menuPos = cell >= 0 ? at : QPoint(0, 0);
    m_main->runMenu(text(StrId(cmd)), arg);
    if (cmd == Str_Zoom) {
        TZoomWnd *zoom = qobject_cast<TZoomWnd *>(m_main->m_wnd[ID_WND_ZOOM]);
        QVERIFY(zoom->isVisible());
        QCOMPARE(zoom->m_ch, expected);
    } else {
        TPtzWnd *ptz = qobject_cast<TPtzWnd *>(m_main->m_wnd[ID_WND_PTZ]);
        QVERIFY(ptz->isVisible());
        QCOMPARE(ptz->m_ch, expected);
        QCOMPARE(g_api.m_ptzBusy, 1);
    }
    QCOMPARE(m_main->m_menuPos, QPoint(0, 0));
    // Both show their camera alone: the live layout comes back for the
    // next case.
    g_api.stopZoom();
    QTRY_VERIFY(g_api.m_numvid >= 4);
    hideAll();
    logOut();
}

// Search during playback pauses it and writes no search start; from live
// view it writes one and leaves the live display.
void TestMenu::searchDuringPlayback()
{
    setRights(1, {1});
    m_main->login(1);
    for (int playing : {0, 1}) {
        g_api.writeEventLog(LOG_LOGIN, "tester", nullptr, 0);
        g_api.m_playing = playing;
        g_api.m_pbRate = 1.0;
        m_main->runMenu(text(Str_Search), 0);
        const double rate = g_api.m_pbRate;
        g_api.m_playing = 0;
        LogRecord rec;
        g_api.m_log->log_last(&rec);
        QCOMPARE(int(rec.code), int(playing ? LOG_LOGIN : LOG_SEARCH_START));
        QCOMPARE(rate, playing ? 0.0 : 1.0);
        QCOMPARE(g_api.isLiveMode(), 0);
        QVERIFY(m_main->m_wnd[ID_WND_SEARCH]->isVisible());
        hideAll();
    }
    logOut();
}

// The commands after which a right click does not open the menu for 1.5 s.
void TestMenu::skipPopup_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<bool>("skips");
    QTest::newRow("Setup") << int(Str_Setup) << true;
    QTest::newRow("Search") << int(Str_Search) << true;
    QTest::newRow("Backup") << int(Str_Backup) << true;
    QTest::newRow("Split") << int(Str_Split) << false;
    QTest::newRow("Zoom") << int(Str_Zoom) << false;
}

void TestMenu::skipPopup()
{
    QFETCH(int, cmd);
    QFETCH(bool, skips);
    setRights(1, {0, 1, 2, 3});
    m_main->login(1);
    m_main->m_skipPopup = 0;
    m_main->runMenu(text(StrId(cmd)), 0);
    QCOMPARE(m_main->m_skipPopup, skips ? 1 : 0);
    if (skips) {
        QVERIFY(m_main->m_skipPopupTimer->isActive());
        QCOMPARE(m_main->m_skipPopupTimer->interval(), 1500);
        QVERIFY(m_main->m_skipPopupTimer->isSingleShot());
        m_main->m_skipPopupTimer->stop();
        m_main->sl_timeoutPopup();
        QCOMPARE(m_main->m_skipPopup, 0);
    }
    logOut();
}

void TestMenu::liveMenu()
{
    QCOMPARE(g_api.isLiveMode(), 1);
    for (int loggedIn : {0, 1}) {
        logOut();
        if (loggedIn)
            m_main->login(1);
        m_main->buildMenu();
        const QList<QAction *> acts = m_main->m_menu->actions();
        QCOMPARE(acts.size(), 15);

        // The Setup submenu with the five start tabs.
        QMenu *sub = acts[0]->menu();
        QVERIFY(sub);
        QCOMPARE(sub, m_main->m_menuSetup);
        QCOMPARE(m_main->m_wnd[MAIN_SUBMENU_ID], static_cast<QWidget *>(sub));
        QCOMPARE(acts[0]->text(), text(Str_Setup));
        const QList<int> tabs{3, 9, 15, 24, 31};
        const QList<StrId> labels{Str_Display, Str_Record, Str_Device, Str_Network, Str_System};
        QCOMPARE(sub->actions().size(), 5);
        for (int i = 0; i < 5; ++i) {
            QAction *a = sub->actions()[i];
            QCOMPARE(a->text(), text(labels[i]));
            QCOMPARE(a->whatsThis(), text(Str_Setup));
            QCOMPARE(a->data().toInt(), tabs[i]);
            QVERIFY(!a->icon().isNull());
        }

        const QList<StrId> cmds{Str_Split, Str_AudioOut, Str_InstantReplay, Str_Search,
                                Str_Backup, Str_Snapshot, Str_Freeze, Str_Ptz, Str_Zoom,
                                Str_Sequence, Str_Osd, Str_SysInfo,
                                loggedIn ? Str_Lock : Str_LogIn, Str_AlarmControl};
        for (int i = 0; i < cmds.size(); ++i) {
            QAction *a = acts[i + 1];
            QCOMPARE(a->text(), text(cmds[i]));
            QCOMPARE(a->whatsThis(), text(cmds[i]));
            QCOMPARE(a->data().toInt(), cmds[i] == Str_Zoom ? -1 : 0);
            QCOMPARE(a->icon().isNull(), cmds[i] == Str_Osd);
            QVERIFY(a->isEnabled());
        }
    }
    // Rebuilding leaves one submenu.
    QPointer<QMenu> old = m_main->m_menuSetup;
    m_main->buildMenu();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QVERIFY(m_main->m_menuSetup);
    logOut();
}

void TestMenu::playbackMenu()
{
    g_api.m_mode = 1;
    m_main->buildMenu();
    g_api.m_mode = 0;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_main->m_menuSetup);
    QVERIFY(!m_main->m_wnd[MAIN_SUBMENU_ID]);
    const QList<StrId> cmds{Str_Search, Str_Split, Str_AudioOut, Str_Backup,
                            Str_Zoom, Str_Sequence, Str_Osd, Str_Exit};
    const QList<QAction *> acts = m_main->m_menu->actions();
    QCOMPARE(acts.size(), cmds.size());
    for (int i = 0; i < cmds.size(); ++i) {
        QCOMPARE(acts[i]->whatsThis(), text(cmds[i]));
        QVERIFY(!acts[i]->menu());
    }
}

// The OSD entry's check mark follows m_osdOn; the command inverts it.
void TestMenu::osdToggle()
{
    for (int on : {1, 0}) {
        m_main->m_osdOn = on;
        m_main->buildMenu();
        QAction *osd = nullptr;
        for (QAction *a : m_main->m_menu->actions())
            if (a->whatsThis() == text(Str_Osd))
                osd = a;
        QVERIFY(osd);
        QVERIFY(osd->isCheckable());
        QCOMPARE(osd->isChecked(), on != 0);
        m_main->runMenu(text(Str_Osd), 0);
        QCOMPARE(m_main->m_osdOn, on ? 0 : 1);
    }
}

// The menus report themselves as windows 17 and 18 with their size at
// the origin.
void TestMenu::showReports()
{
    // A menu an earlier case left open reports its hiding at the rebuild:
    // the reports counted are those of this opening.
    m_main->buildMenu();
    m_main->m_menu->hide();
    m_main->m_menuSetup->hide();
    QCoreApplication::processEvents();
    QSignalSpy spy(m_main, SIGNAL(sg_showed(int,int,QRegion)));
    m_main->m_menu->popup(QPoint(40, 40));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(MAIN_MENU_ID));
    QCOMPARE(spy.at(0).at(1).toInt(), 1);
    const QRect full(0, 0, m_main->m_menu->width(), m_main->m_menu->height());
    QCOMPARE(spy.at(0).at(2).value<QRegion>(), QRegion(full));
    m_main->m_menu->hide();
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), int(MAIN_MENU_ID));
    QCOMPARE(spy.at(1).at(1).toInt(), 0);

    spy.clear();
    QMenu *sub = m_main->m_menuSetup;
    sub->popup(QPoint(60, 60));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(MAIN_SUBMENU_ID));
    QCOMPARE(spy.at(0).at(1).toInt(), 1);
    QCOMPARE(spy.at(0).at(2).value<QRegion>(), QRegion(0, 0, sub->width(), sub->height()));
    sub->hide();
    QTRY_COMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(1).toInt(), 0);
}

void TestMenu::infobarRequests()
{
    // Split: the bar goes at once, the split bar comes.
    m_info->show();
    m_main->sl_fromInfobar(Btn_Split);
    QVERIFY(!m_info->isVisible());
    QVERIFY(m_main->m_wnd[ID_WND_SPLIT]->isVisible());
    hideAll();

    m_info->show();
    m_main->sl_fromInfobar(Btn_Audio);
    QVERIFY(!m_info->isVisible());
    QVERIFY(m_main->m_wnd[ID_WND_AUDIO]->isVisible());
    hideAll();

    // Playback requests: logged out they wait for a log-in.
    for (int req : {int(Btn_Rew), int(Btn_Stop)}) {
        logOut();
        m_main->sl_fromInfobar(req);
        QCOMPARE(m_main->m_pendingInfo, req);
        QVERIFY(m_main->m_wnd[ID_WND_LOGIN]->isVisible());
        hideAll();
        m_main->login(1);
        m_main->m_pendingInfo = 5;
        m_main->sl_fromInfobar(req);
        QCOMPARE(m_main->m_pendingInfo, 0);
        QVERIFY(!m_main->m_wnd[ID_WND_LOGIN]->isVisible());
    }
    // Other requests change nothing.
    logOut();
    for (int req : {0, 1, 4, 7, 17}) {
        m_main->sl_fromInfobar(req);
        QCOMPARE(m_main->m_pendingInfo, 0);
        QVERIFY(!m_main->m_wnd[ID_WND_LOGIN]->isVisible());
    }
}

// The split bar opens on the layout the live view shows and the audio bar
// on the live audio channel, from the menu and from the info bar alike.
void TestMenu::barsOpenOnCurrent_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<int>("button");     // split button of the shown layout
    QTest::addColumn<int>("audioCh");    // live audio channel, -1 off
    QTest::newRow("menu, second layout, camera 3") << true << 1 << 2;
    QTest::newRow("menu, fourth layout, audio off") << true << 3 << -1;
    QTest::newRow("info bar, first layout, camera 1") << false << 0 << 0;
    QTest::newRow("info bar, third layout, audio off") << false << 2 << -1;
}

void TestMenu::barsOpenOnCurrent()
{
    QFETCH(bool, fromMenu);
    QFETCH(int, button);
    QFETCH(int, audioCh);
    TSplitWnd *split = qobject_cast<TSplitWnd *>(m_main->m_wnd[ID_WND_SPLIT]);
    TAudioWnd *audio = qobject_cast<TAudioWnd *>(m_main->m_wnd[ID_WND_AUDIO]);
    QVERIFY(split && audio);
    const int cams = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1))->videos;
    const int layout = TSplitWnd::layoutIdOfButton(button, cams);
    QVERIFY(layout >= 0);
    QVERIFY(split->m_btnLayout[button]);

    // Start from another selection on both bars.
    split->setCurrent(-1);
    audio->setCurrent(7);
    const int oldLayout = g_api.m_layout;
    g_api.m_layout = layout;
    m_main->m_audioCh = audioCh;
    if (fromMenu)
        m_main->runMenu(text(Str_Split), 0);
    else
        m_main->sl_fromInfobar(Btn_Split);
    QVERIFY(split->isVisible());
    QCOMPARE(split->m_cur, button);
    for (int i = 0; i < TSplitWnd::MaxButtons; ++i)
        if (split->m_btnLayout[i])
            QCOMPARE(split->m_btnLayout[i]->getState(), i == button ? 1 : 2);
    hideAll();

    if (fromMenu)
        m_main->runMenu(text(Str_AudioOut), 0);
    else
        m_main->sl_fromInfobar(Btn_Audio);
    QVERIFY(audio->isVisible());
    QCOMPARE(audio->m_cur, audioCh + 1);
    g_api.m_layout = oldLayout;
    m_main->m_audioCh = -1;
    hideAll();
}

// The windows of their own that a menu command or an info bar button opens
// over the live screen come on top of the main window, also when the main
// window has been raised over their place since they were last shown.
void TestMenu::popupsOverMainWindow_data()
{
    QTest::addColumn<int>("cmd");       // menu command, -1 for the info bar
    QTest::addColumn<int>("button");    // info bar button
    QTest::addColumn<int>("window");
    QTest::newRow("System Information") << int(Str_SysInfo) << -1 << int(ID_WND_SYSINFO);
    QTest::newRow("Alarm Control") << int(Str_AlarmControl) << -1 << int(ID_WND_ALARMCTRL);
    QTest::newRow("Split") << int(Str_Split) << -1 << int(ID_WND_SPLIT);
    QTest::newRow("Audio Out") << int(Str_AudioOut) << -1 << int(ID_WND_AUDIO);
    QTest::newRow("info bar, split") << -1 << int(Btn_Split) << int(ID_WND_SPLIT);
    QTest::newRow("info bar, audio") << -1 << int(Btn_Audio) << int(ID_WND_AUDIO);
}

void TestMenu::popupsOverMainWindow()
{
    QFETCH(int, cmd);
    QFETCH(int, button);
    QFETCH(int, window);
    QWidget *w = wnd(window);
    QVERIFY(w && w->isWindow());
    setRights(1, {0});
    m_main->login(1);
    QVERIFY(w->winId());
    m_main->raise();
    QVERIFY(m_stack->above(m_main, w));
    if (cmd >= 0) {
        m_main->runMenu(text(StrId(cmd)), 0);
    } else {
        m_info->show();
        m_main->sl_fromInfobar(button);
    }
    QVERIFY(!g_msgWnd->isVisible());
    QVERIFY(w->isVisible());
    QVERIFY(m_stack->above(w, m_main));
    hideAll();
    logOut();
}

void TestMenu::setupFollowsMainWindow()
{
    QWidget *setup = m_main->m_wnd[ID_WND_SETUP];
    setup->move(0, 0);
    QMoveEvent e(m_main->pos() + QPoint(8, 8), m_main->pos());
    QCoreApplication::sendEvent(m_main, &e);
    QCOMPARE(setup->mapToGlobal(QPoint(0, 0)),
             m_main->mapToGlobal(QPoint((m_main->width() - setup->width()) / 2,
                                        (m_main->height() - setup->height()) / 2)));
}

// The storage report, the shown bar and a language change each refresh the
// bar's disk field from the storage summary.
void TestMenu::diskFieldFollowsStorage()
{
    const auto expect = [] {
        const QString type = QString::fromUtf8(g_api.m_strgSummary.row[16].name);
        return type;
    };
    for (int how = 0; how < 3; ++how) {
        m_info->updateHdd(QByteArray("-"), 0, 0.0, QDate());
        QCOMPARE(m_info->hddText(), QString("-"));
        if (how == 0)
            m_main->sl_fromDvr(SIG_ENC_STRG_INFO, 0, 0, 0);
        else if (how == 1)
            m_main->sl_afterShow(ID_WND_INFO, 1);
        else
            m_main->evtLanguage();
        const QString type = expect();
        QVERIFY(!type.isEmpty());
        if (type == TString::textById(Str_Hdd))
            QVERIFY2(m_info->hddText() != QLatin1String("-") && !m_info->hddText().isEmpty(),
                     qPrintable(m_info->hddText()));
        else
            QCOMPARE(m_info->hddText(), type);
    }
}

void TestMenu::pictures()
{
    for (int loggedIn : {0, 1}) {
        logOut();
        if (loggedIn)
            m_main->login(1);
        m_main->buildMenu();
        m_main->m_menu->popup(QPoint(32, 32));
        QTRY_VERIFY(m_main->m_menu->isVisible());
        saveShot(m_main->m_menu, loggedIn ? "menu-live-lock" : "menu-live-login");
        m_main->m_menu->hide();
    }
    m_main->m_menuSetup->popup(QPoint(64, 32));
    QTRY_VERIFY(m_main->m_menuSetup->isVisible());
    saveShot(m_main->m_menuSetup, "menu-setup");
    m_main->m_menuSetup->hide();

    g_api.m_mode = 1;
    m_main->buildMenu();
    g_api.m_mode = 0;
    m_main->m_menu->popup(QPoint(32, 32));
    QTRY_VERIFY(m_main->m_menu->isVisible());
    saveShot(m_main->m_menu, "menu-playback");
    m_main->m_menu->hide();
    logOut();
}

// The disk field says "Full" only while every recording disk is used up;
// otherwise it shows the usage.
void TestMenu::diskFullOnlyWhenUsedUp_data()
{
    QTest::addColumn<int>("fullDisks");   // -1: all of them
    QTest::newRow("none full") << 0;
    QTest::newRow("one of them full") << 1;
    QTest::newRow("all full") << -1;
}

void TestMenu::diskFullOnlyWhenUsedUp()
{
    QFETCH(int, fullDisks);
    auto *osd = static_cast<PropOsd *>(g_config->getgroup(IDX_PROP_OSD, 0));
    const int oldDisp = osd->hdddisp;
    osd->hdddisp = 0;
    QList<int> recording;
    for (int i = 0; i < DalSimDiskCount(); ++i) {
        const DalSimDisk d = DalSimDiskState(i);
        if (d.kind == 1 && d.formatted && d.capacity > 0)
            recording << i;
    }
    QVERIFY(recording.size() >= 2);
    QList<DalSimDisk> saved;
    for (int k = 0; k < recording.size(); ++k) {
        DalSimDisk d = DalSimDiskState(recording[k]);
        saved << d;
        d.used = (fullDisks < 0 || k < fullDisks) ? d.capacity : d.capacity / 4;
        DalSimSetDisk(recording[k], d);
    }
    m_main->sl_fromDvr(SIG_ENC_STRG_INFO, 0, 0, 0);
    const QString shown = m_info->hddText();
    for (int k = 0; k < recording.size(); ++k)
        DalSimSetDisk(recording[k], saved[k]);
    osd->hdddisp = oldDisp;
    m_main->sl_fromDvr(SIG_ENC_STRG_INFO, 0, 0, 0);
    if (fullDisks < 0)
        QCOMPARE(shown, text(Str_Full));
    else
        QVERIFY2(shown.endsWith(QLatin1Char('%')), qPrintable(shown));
}

DVR_TEST_MAIN(TestMenu)
#include "tst_menu.moc"
