// Device messages the main window carries out for remote clients, media and
// the fingerprint reader: a remote settings change applied by the apply
// thread, a remote preview and test, the windows that a remote test or the
// automatic log-off closes through their own exits, the reminder that the
// backup medium may be removed, and log-in and log-off by fingerprint.
#include <QCursor>
#include <QSignalSpy>

#include "dalsim_test.h"
#include "keyfixture.h"
#include "setupids.h"
#include "shellfixture.h"
#include "threadend.h"
#include "tlog.h"
#include "tmsgwnd.h"
#include "tsearchwnd.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "tstatuswnd.h"
#include "testmain.h"

class TestDeviceMsg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_log.install();
        m_fx.setUp();
        m_main = m_fx.makeMain(true);
        DalSimSetManualTick(true);
        DalSimWaitIdle();
        m_main->m_setupTh->m_startDelay = 0;
        QCoreApplication::processEvents();
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    void init()
    {
        QTRY_VERIFY(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh));
        QCoreApplication::processEvents();
        for (int id = ID_WND_MSG; id <= ID_WND_AUDIO; ++id)
            m_main->m_wnd[id]->hide();
        if (m_main->m_loginOn)
            m_main->logoff(0);
        m_log.clear();
        DalSimClearJournal();
    }

    void remoteSetupApplied_data();
    void remoteSetupApplied();
    void remoteColourApply();
    void remotePreview();
    void remoteRunWithoutPreview_data();
    void remoteRunWithoutPreview();
    void remoteTestClosesWindows();
    void autoLogoffLeavesThroughExits();
    void mediumRepliesToSetup_data();
    void mediumRepliesToSetup();
    void safeToRemove_data();
    void safeToRemove();
    void fingerprint_data();
    void fingerprint();
    void fingerprintEnrolment();

private:
    PropSmart *smart(int copy)
    {
        return static_cast<PropSmart *>(g_config->getgroup(IDX_PROP_SMART, copy));
    }
    void waitApplyDone()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 5000);
        QCoreApplication::processEvents();
    }
    TSetupWnd *setupWnd() { return qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]); }

    ShellFixture m_fx;
    TMain *m_main = nullptr;
    MessageLog m_log;
};

// The remote client's settings are in the edit copy when the message comes;
// the apply thread takes them into the working copy, whether or not the
// local setup menu was open.
void TestDeviceMsg::remoteSetupApplied_data()
{
    QTest::addColumn<bool>("menuOpen");
    QTest::newRow("menu closed") << false;
    QTest::newRow("menu open") << true;
}

void TestDeviceMsg::remoteSetupApplied()
{
    QFETCH(bool, menuOpen);
    PropColor *colour = static_cast<PropColor *>(g_config->getgroup(IDX_PROP_COLOR, 0));
    const PropColor *colourWork = static_cast<const PropColor *>(g_config->getgroup(IDX_PROP_COLOR, 1));
    const int bright = colourWork->data[0].bri;
    if (menuOpen) {
        setupWnd()->show();
        // The colour page previews a brightness on the live picture...
        colour->data[0].bri = static_cast<unsigned char>(bright + 10);
        m_main->runPreSetup(Act_ColorApply, 0, 0);
        QCOMPARE(DalSimVinCsc(0, 0), bright + 10);
    }
    // ... and the client's settings, which keep the colours, replace the
    // edit copy.
    colour->data[0].bri = static_cast<unsigned char>(bright);
    const int was = smart(1)->heat;
    const int now = was == 1 ? 2 : 1;
    smart(0)->heat = now;
    const int logged = g_api.m_log->log_count();
    DalSimClearJournal();

    m_main->sl_fromDvr(SIG_NET_SETUP, 0, 0, Act_SetupOk);
    QVERIFY(!setupWnd()->isVisible());
    QVERIFY(m_main->m_wnd[ID_WND_STATUS]->isVisible());
    QCOMPARE(m_main->m_localSetup, 0);
    waitApplyDone();
    QCOMPARE(smart(1)->heat, now);
    QCOMPARE(smart(0)->heat, now);
    // The local menu closed as its CANCEL does on the screen: the preview
    // taken back, the setup-stop entry, the medium unmounted.
    QCOMPARE(DalSimVinCsc(0, 0), bright);
    bool stopLogged = false;
    for (int k = logged; k < g_api.m_log->log_count(); ++k) {
        LogRecord rec{};
        g_api.m_log->log_read((g_api.m_log->log_first() + k) % LOG_RECORDS, &rec);
        stopLogged = stopLogged || rec.code == LOG_SETUP_STOP;
    }
    QCOMPARE(stopLogged, menuOpen);
    QCOMPARE(DalSimJournalCount("DalBackupUmount") > 0, menuOpen);

    smart(0)->heat = was;
    smart(1)->heat = was;
}

// The colour page's Apply from a remote client runs that page's apply.
void TestDeviceMsg::remoteColourApply()
{
    QSignalSpy status(m_main, SIGNAL(sg_ctrlStatus(int,QString,QString)));
    m_main->sl_fromDvr(SIG_NET_COLOR_APPLY, 0, 0, Btn_Display_Color);
    QVERIFY(m_main->m_setupTh->isBusy());
    waitApplyDone();
    QCOMPARE(m_main->m_setupTh->m_flag, int(Btn_Display_Color));
    // No status pop-up of its own.
    for (const QList<QVariant> &s : status)
        QVERIFY(s.at(0).toInt() != SIG_STATE_START);
}

// A remote preview is carried out at once, as the page's own would be.
void TestDeviceMsg::remotePreview()
{
    m_main->sl_fromDvr(SIG_NET_RS_SET, 0, 77, Act_ColorBright);
    QCOMPARE(DalSimJournalCount("DalVinSetCSC"), 1);
    QCOMPARE(DalSimVinCsc(0, 0), 77);
    QCOMPARE(m_main->m_localSetup, 0);
}

// A remote RUN of an action that has no preview (the setup menu's own
// actions) is only logged: no device call, no apply, no power-off.
void TestDeviceMsg::remoteRunWithoutPreview_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("format") << int(Act_FormatStrg);
    QTest::newRow("delete settings") << int(Act_SvcDelConfig);
    QTest::newRow("power off") << int(Act_PowerOff);
}

void TestDeviceMsg::remoteRunWithoutPreview()
{
    QFETCH(int, action);
    m_main->m_localSetup = 1;
    m_main->sl_fromDvr(SIG_NET_RS_SET, 0, 0, action);
    QCOMPARE(m_main->m_localSetup, 0);
    QCOMPARE(int(DalSimJournal().size()), 0);
    QVERIFY(!m_main->m_setupTh->isBusy());
    QCOMPARE(m_main->m_haltOnExit, 0);
    QVERIFY(!m_main->m_wnd[ID_WND_STATUS]->isVisible());
}

// A remote test closes the open windows, the setup menu and the search
// window through their own exits (the menu's previews are taken back), and
// runs the test.
void TestDeviceMsg::remoteTestClosesWindows()
{
    QSignalSpy setupReq(setupWnd(), SIGNAL(sg_request(int,int,int)));
    setupWnd()->show();
    g_msgWnd->show();
    m_main->m_wnd[ID_WND_STATUS]->show();
    QCoreApplication::processEvents();

    m_main->sl_fromDvr(SIG_NET_RS_TEST, 0, 0, Act_TestNtp);
    QVERIFY(!setupWnd()->isVisible());
    QVERIFY(!g_msgWnd->isVisible());
    QCOMPARE(setupReq.count(), 1);
    QCOMPARE(setupReq.at(0).at(0).toInt(), int(Act_SetupCancel));
    QCOMPARE(DalSimJournalCount("DalNeseTestNtp"), 1);
    waitApplyDone();
    // The test's own answer is not waited for.
    g_api.m_nTest = 0;
    g_api.m_nTestNet = 0;
    m_main->sl_hideStatus();
}

// At the end of the countdown the setup menu cancels and the search window
// leaves through its exit, back to the live view.
void TestDeviceMsg::autoLogoffLeavesThroughExits()
{
    QSignalSpy setupReq(setupWnd(), SIGNAL(sg_request(int,int,int)));
    TSearchWnd *search = qobject_cast<TSearchWnd *>(m_main->m_wnd[ID_WND_SEARCH]);
    m_main->login(0);
    setupWnd()->show();
    search->m_running = 1;
    search->show();
    QCoreApplication::processEvents();
    m_main->m_autoLogoff = 1;
    // The pointer has not moved (a move would re-arm the countdown).
    m_main->m_lastMousePos = m_main->mapFromGlobal(QCursor::pos());

    m_main->sl_fromDvr(SIG_IO_TIME, 0, 0);
    QCOMPARE(m_main->m_loginOn, 0);
    QVERIFY(!setupWnd()->isVisible());
    QVERIFY(!search->isVisible());
    QCOMPARE(setupReq.count(), 1);
    QCOMPARE(setupReq.at(0).at(0).toInt(), int(Act_SetupCancel));
    QVERIFY(m_log.contains(QStringLiteral("TSearchWnd::sl_btnclicked.. id:%1").arg(int(TSearchWnd::Btn_Exit))));
    waitApplyDone();
}

// The setup menu's medium requests are answered with the USB medium's
// record, whether or not the menu is on screen.
void TestDeviceMsg::mediumRepliesToSetup_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("request");
    QTest::addColumn<bool>("menuOpen");

    QTest::newRow("detected, menu open") << int(SIG_BD_DETECT) << 77 << true;
    QTest::newRow("detected, menu closed") << int(SIG_BD_DETECT) << 77 << false;
    QTest::newRow("mounted, menu open") << int(SIG_BD_MOUNT) << 78 << true;
    QTest::newRow("mounted, menu closed") << int(SIG_BD_MOUNT) << 78 << false;
}

void TestDeviceMsg::mediumRepliesToSetup()
{
    QFETCH(int, type);
    QFETCH(int, request);
    QFETCH(bool, menuOpen);
    if (menuOpen)
        setupWnd()->show();
    QSignalSpy replies(setupWnd(), SIGNAL(sg_reply(int,int,void*)));
    m_main->sl_fromDvr(type, ID_WND_SETUP, request, 1);
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.at(0).at(0).toInt(), request);
    QCOMPARE(replies.at(0).at(2).value<void *>(), static_cast<void *>(&g_api.m_bdInfo.bd[1]));
}

// The medium's unmount after a backup of the backup window reminds the
// user, unless a backup or search window is open or nothing was copied.
void TestDeviceMsg::safeToRemove_data()
{
    QTest::addColumn<int>("win");
    QTest::addColumn<int>("openWnd");
    QTest::addColumn<int>("doneMB");
    QTest::addColumn<bool>("shown");

    QTest::newRow("after a backup") << int(ID_WND_BACKUP) << 0 << 120 << true;
    QTest::newRow("nothing copied") << int(ID_WND_BACKUP) << 0 << 0 << false;
    QTest::newRow("backup window open") << int(ID_WND_BACKUP) << int(ID_WND_BACKUP) << 120 << false;
    QTest::newRow("search window open") << int(ID_WND_BACKUP) << int(ID_WND_SEARCH) << 120 << false;
    QTest::newRow("asked by the setup menu") << int(ID_WND_SETUP) << 0 << 120 << false;
}

void TestDeviceMsg::safeToRemove()
{
    QFETCH(int, win);
    QFETCH(int, openWnd);
    QFETCH(int, doneMB);
    QFETCH(bool, shown);

    if (openWnd == ID_WND_SEARCH)
        qobject_cast<TSearchWnd *>(m_main->m_wnd[ID_WND_SEARCH])->m_running = 1;
    if (openWnd)
        m_main->m_wnd[openWnd]->show();
    const int was = g_api.m_bkDoneMB;
    g_api.m_bkDoneMB = doneMB;
    QSignalSpy status(m_main, SIGNAL(sg_ctrlStatus(int,QString,QString)));
    m_main->sl_fromDvr(SIG_BD_UMOUNT, win, 0, 1);
    g_api.m_bkDoneMB = was;

    bool started = false;
    for (const QList<QVariant> &s : status) {
        if (s.at(0).toInt() == SIG_STATE_START) {
            started = true;
            QCOMPARE(s.at(1).toString(), TString::textById(Str_Backup));
            QCOMPARE(s.at(2).toString(), TString::textById(Str_SafeToRemoveBackupDevice));
        }
    }
    QCOMPARE(started, shown);
    if (shown) {
        // Hidden again three seconds later.
        QVERIFY(m_main->m_wnd[ID_WND_STATUS]->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_wnd[ID_WND_STATUS]->isVisible(), 5000);
    }
}

// Who is logged in before (-1 nobody), whose finger is read (-1 nobody's),
// who is logged in after.
void TestDeviceMsg::fingerprint_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("finger");
    QTest::addColumn<int>("after");

    QTest::newRow("logs in") << -1 << 2 << 2;
    QTest::newRow("the same finger logs off") << 2 << 2 << -1;
    QTest::newRow("another user's finger changes user") << 2 << 0 << 0;
    QTest::newRow("unknown finger, nobody in") << -1 << -1 << -1;
    QTest::newRow("unknown finger keeps the user") << 2 << -1 << 2;
}

void TestDeviceMsg::fingerprint()
{
    QFETCH(int, before);
    QFETCH(int, finger);
    QFETCH(int, after);

    m_fx.setAccount(0, "admin", "");
    m_fx.setAccount(2, "guard", "2222");
    for (int copy : {0, 1}) {
        qstrncpy(m_fx.users(copy)->users[0].fp, "finger-of-admin", sizeof(UserRecord::fp));
        qstrncpy(m_fx.users(copy)->users[2].fp, "finger-of-guard", sizeof(UserRecord::fp));
    }
    g_api.m_fingerUser = -1;
    if (before >= 0)
        m_main->login(before);

    const QString read = finger == 0 ? QStringLiteral("finger-of-admin")
        : finger == 2 ? QStringLiteral("finger-of-guard") : QStringLiteral("finger-of-nobody");
    m_main->sl_fromDvr(SIG_FINGER, 0, 0, 0, read);

    QCOMPARE(m_main->m_loginOn != 0, after >= 0);
    if (after >= 0)
        QCOMPARE(m_main->m_loginIdx, after);

    for (int copy : {0, 1}) {
        m_fx.users(copy)->users[0].fp[0] = 0;
        m_fx.users(copy)->users[2].fp[0] = 0;
    }
    m_fx.setAccount(2, "");
}

// While a user's finger is being enrolled the reading is stored for that
// user in the edit copy and the wait ends; nobody is logged in by it.
void TestDeviceMsg::fingerprintEnrolment()
{
    m_main->sl_fromSetup(Act_RegFinger, 3, 0);
    QCOMPARE(g_api.m_fingerUser, 3);
    QVERIFY(m_main->m_fingerTimer->isActive());
    QVERIFY(m_main->m_wnd[ID_WND_STATUS]->isVisible());

    m_main->sl_fromDvr(SIG_FINGER, 0, 0, 0, QStringLiteral("new-finger"));
    QCOMPARE(QByteArray(m_fx.users(0)->users[3].fp), QByteArray("new-finger"));
    QCOMPARE(QByteArray(m_fx.users(1)->users[3].fp), QByteArray());
    QCOMPARE(g_api.m_fingerUser, -1);
    QVERIFY(!m_main->m_fingerTimer->isActive());
    QVERIFY(!m_main->m_wnd[ID_WND_STATUS]->isVisible());
    QCOMPARE(m_main->m_loginOn, 0);
    m_fx.users(0)->users[3].fp[0] = 0;
}

DVR_TEST_MAIN(TestDeviceMsg)
#include "tst_devicemsg.moc"
