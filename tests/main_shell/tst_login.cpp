// The log-in window, the password question and check, log-in and log-off
// with the rights the device interface answers afterwards.
#include <QSignalSpy>

#include "dalsim_test.h"
#include "shellfixture.h"
#include "tbutton.h"
#include "tedit.h"
#include "tinfo.h"
#include "tlog.h"
#include "tlogin.h"
#include "tmsgwnd.h"
#include "tvkeyboard.h"
#include "testmain.h"

// Drives the log-in path of a single main window that the whole run shares. An account chosen in
// the log-in window reaches the main window's sl_fromLogin, which opens the password keyboard; the
// keyboard's sg_reply then ends in a log-in, a failure message or a dropped question. Results are
// read from the main window's fields, the rights in g_api, the event log and the simulator's call
// journal. init() resets accounts and hides windows but leaves the log-in state, m_loginIdx and
// waiting actions alone, so tests that depend on those set or undo them themselves.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fx.setUp();
        // Cleared after the fixture's start and before the main window is made, so the DalLogin
        // count in startsLoggedOut covers only the calls from here on.
        DalSimClearJournal();
        m_main = m_fx.makeMain(true);
        m_login = qobject_cast<TLogin *>(m_main->m_wnd[ID_WND_LOGIN]);
        m_info = qobject_cast<TInfo *>(m_main->m_wnd[ID_WND_INFO]);
        // A failed check in initTestCase makes Qt Test skip the test functions, so none of them
        // has to test these pointers for null.
        QVERIFY(m_login);
        QVERIFY(m_info);
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    void init()
    {
        // Resets every slot, since accounts set by the previous test or data row would otherwise
        // show up in the account walk.
        for (int i = 0; i < PROP_MAX_USER; ++i)
            m_fx.setAccount(i, "");
        m_fx.setAccount(0, "admin", "1111");
        g_msgWnd->hide();
        g_vkeyboard->hide();
        m_login->hide();
    }

    // Has to stay first: Qt Test runs the slots in declaration order, and the DalLogin count of 2
    // holds only before a test logs somebody in.
    void startsLoggedOut();
    void accountWalk_data();
    void accountWalk();
    void okCancelAndKeys();
    void passwordCheck_data();
    void passwordCheck();
    void pendingAction();
    void loginAndLogoff();
    void anotherUserLeavesPlaybackOnly_data();
    void anotherUserLeavesPlaybackOnly();
    void lastLoginUser();
    void pictures();

private:
    void askPassword(int idx, const QString &typed, int button = 0);

    ShellFixture m_fx;
    TMain *m_main = nullptr;
    TLogin *m_login = nullptr;
    TInfo *m_info = nullptr;
};

// After the device layer's start nobody holds a right; the device library
// heard of the last user and then of nobody.
void TestLogin::startsLoggedOut()
{
    QCOMPARE(m_main->m_loginOn, 0);
    for (int right = 0; right < 6; ++right)
        QCOMPARE(g_api.userAuth(right), 0);
    QCOMPARE(m_info->button(5)->getState(), 1);  // the mark stands for "nobody"
    QCOMPARE(DalSimJournalCount("DalLogin"), 2);
    QCOMPARE(DalSimLastArgs("DalLogin").find("admin"), std::string::npos);
}

// Filled accounts, the one shown first, buttons pressed (p/n), the
// accounts shown after each.
void TestLogin::accountWalk_data()
{
    QTest::addColumn<QList<int>>("filled");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QList<int>>("shown");

    QTest::newRow("administrator only") << QList<int>{0} << 0 << "nnp" << QList<int>{0, 0, 0};
    // From 3 the next filled slot is 7; from 7 the walk runs past the last slot and wraps to 0.
    QTest::newRow("0 3 7 forwards") << QList<int>{0, 3, 7} << 3 << "nn" << QList<int>{7, 0};
    QTest::newRow("0 3 7 backwards") << QList<int>{0, 3, 7} << 0 << "ppp" << QList<int>{7, 3, 0};
    // The start need not be a filled account: from 9 the walk goes on upwards to 15.
    QTest::newRow("from a free slot") << QList<int>{0, 15} << 9 << "n" << QList<int>{15};
    // A start beyond the table must not be used as it is; the step back still has to land on a
    // filled account, here 2.
    QTest::newRow("index out of range") << QList<int>{0, 2} << 40 << "p" << QList<int>{2};
}

void TestLogin::accountWalk()
{
    QFETCH(QList<int>, filled);
    QFETCH(QString, presses);
    QFETCH(QList<int>, shown);
    for (int i : filled)
        m_fx.setAccount(i, qPrintable(QString("user%1").arg(i)));
    QFETCH(int, start);
    m_login->setUser(start);
    // Press k is compared with shown[k], so a row needs one shown account for each letter. A
    // letter other than p counts as next.
    for (int k = 0; k < presses.size(); ++k) {
        m_login->sl_btnclicked(presses[k] == 'p' ? TLogin::BtnPrev : TLogin::BtnNext);
        QCOMPARE(m_login->user(), shown[k]);
    }
}

void TestLogin::okCancelAndKeys()
{
    m_fx.setAccount(4, "guest");
    // The spy lives through the whole test, so its count runs on: 1 after OK, 2 after the first
    // Cancel, 3 after Escape.
    QSignalSpy req(m_login, SIGNAL(sg_request(int,int)));

    // OK by the mouse: hidden first, then the account goes out.
    m_main->m_loginIdx = 4;
    m_main->showLogin();
    QVERIFY(m_login->isVisible());
    QTest::mouseClick(m_login->button(TLogin::BtnOk), Qt::LeftButton);
    QVERIFY(!m_login->isVisible());
    QCOMPARE(req.count(), 1);
    QCOMPARE(req.at(0), (QList<QVariant>{LoginReq_Ok, 4}));
    // ... and the main window asks for the password.
    QVERIFY(g_vkeyboard->isVisible());
    // The account is only a candidate while the password question is open; the log-in itself waits
    // for the reply.
    QCOMPARE(m_main->m_loginCand, 4);
    g_vkeyboard->hide();

    // Enter on the focused OK acts as a click; Right then Enter is Cancel.
    m_main->activateWindow();
    // Focus exists only in the active window, so without this wait the hasFocus() check and the
    // keys below could fail by timing.
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    m_main->showLogin();
    sendKey(m_login, Qt::Key_Right);
    QVERIFY(m_login->button(TLogin::BtnCancel)->hasFocus());
    sendKey(m_login, Qt::Key_Enter);
    // Polled because the click made by Enter may take effect after sendKey returns; Escape further
    // down is expected to have hidden the window at once.
    QTRY_VERIFY(!m_login->isVisible());
    QCOMPARE(req.count(), 2);
    QCOMPARE(req.at(1).at(0).toInt(), int(LoginReq_Cancel));

    // Escape gives up; Up from OK goes to the previous-account arrow.
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    m_main->showLogin();
    sendKey(m_login, Qt::Key_Up);
    QVERIFY(m_login->button(TLogin::BtnPrev)->hasFocus());
    sendKey(m_login, Qt::Key_Escape);
    QVERIFY(!m_login->isVisible());
    QCOMPARE(req.count(), 3);
    QCOMPARE(req.at(2).at(0).toInt(), int(LoginReq_Cancel));
    QVERIFY(!g_vkeyboard->isVisible());
}

// Takes over where the log-in window ends: hands the OK for idx to the main window, checks that
// the question opened, then emits the keyboard's reply itself. Button 0 confirms the typed text
// and 1 cancels, whatever was typed. The keyboard is hidden by hand because no real key press
// closes it.
void TestLogin::askPassword(int idx, const QString &typed, int button)
{
    m_main->sl_fromLogin(LoginReq_Ok, idx);
    // Holds for the free slot 9 and for index 16 too: a bad account is refused only after the
    // answer, not by leaving the question out.
    QVERIFY(g_vkeyboard->isVisible());
    g_vkeyboard->hide();
    emit g_vkeyboard->sg_reply(button, typed);
}

// Account, typed text, accepted, the master password the library reports.
void TestLogin::passwordCheck_data()
{
    QTest::addColumn<int>("account");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("master");

    QTest::newRow("own password") << 1 << "4321" << true << QByteArray("000000");
    QTest::newRow("wrong password") << 1 << "1111" << false << QByteArray("000000");
    QTest::newRow("empty typed") << 1 << "" << false << QByteArray("000000");
    QTest::newRow("master password") << 1 << "000000" << true << QByteArray("000000");
    QTest::newRow("master password, other account") << 0 << "000000" << true << QByteArray("000000");
    // A text that merely begins with the master password is refused, so the comparison has to
    // cover the full length.
    QTest::newRow("master with more typed") << 1 << "0000001" << false << QByteArray("000000");
    QTest::newRow("free slot") << 9 << "" << false << QByteArray("000000");
    QTest::newRow("no account") << 16 << "4321" << false << QByteArray("000000");
    QTest::newRow("no password set") << 2 << "" << true << QByteArray("000000");
    QTest::newRow("library reports no master") << 1 << "" << false << QByteArray("");
}

void TestLogin::passwordCheck()
{
    QFETCH(bool, accepted);
    QFETCH(QByteArray, master);
    DalSimSetMasterPwd(master.constData());
    m_fx.setAccount(1, "alice", "4321");
    m_fx.setAccount(2, "bob", "");
    // An accepted row leaves its user logged in, which would make a following refused row find
    // m_loginOn at 1.
    if (m_main->m_loginOn)
        m_main->logoff(0);
    QFETCH(int, account);
    QFETCH(QString, typed);
    askPassword(account, typed);
    QCOMPARE(m_main->m_loginOn, accepted ? 1 : 0);
    QCOMPARE(g_msgWnd->isVisible(), !accepted);
    if (!accepted) {
        QCOMPARE(g_msgWnd->text(), TString::textById(Str_LoginFailed));
        QCOMPARE(g_api.userAuth(0), 0);
    }
    // Each question has its own answer: a second reply reaches nobody.
    const int on = m_main->m_loginOn;
    // Hidden first, so that a message seen after the second reply could only come from a second
    // check.
    g_msgWnd->hide();
    emit g_vkeyboard->sg_reply(0, "000000");
    QCOMPARE(m_main->m_loginOn, on);
    QVERIFY(!g_msgWnd->isVisible());
}

// The password field: echo off, at most 15 characters; the question is
// "Type password".  A cancelled question drops the waiting action; a wrong
// password keeps it.
void TestLogin::pendingAction()
{
    m_fx.setAccount(1, "alice", "4321");
    if (m_main->m_loginOn)
        m_main->logoff(0);
    m_main->m_pendingCmd = "Search";
    m_main->m_pendingArg = 2;
    m_main->sl_fromLogin(LoginReq_Ok, 1);
    // Read while the question is open, because other windows use the same keyboard for their own
    // input.
    QCOMPARE(g_vkeyboard->lineEdit()->maxLength(), 15);
    QCOMPARE(g_vkeyboard->lineEdit()->echoMode(), QLineEdit::Password);
    g_vkeyboard->hide();
    emit g_vkeyboard->sg_reply(0, "bad");
    QCOMPARE(m_main->m_pendingCmd, QString("Search"));

    // The typed password is the right one, so this shows that the cancel button counts before the
    // text does.
    askPassword(1, "4321", 1);
    QVERIFY(m_main->m_pendingCmd.isEmpty());
    QCOMPARE(m_main->m_loginOn, 0);

    m_main->m_pendingInfo = Btn_Play;
    m_main->sl_fromLogin(LoginReq_Cancel, 1);
    QCOMPARE(m_main->m_pendingInfo, 0);
    QVERIFY(!g_vkeyboard->isVisible());

    // An accepted password runs the waiting action once.
    m_main->m_pendingCmd = "Search";
    askPassword(1, "4321");
    QCOMPARE(m_main->m_loginOn, 1);
    QVERIFY(m_main->m_pendingCmd.isEmpty());
    m_main->logoff(0);
}

void TestLogin::loginAndLogoff()
{
    m_fx.setAccount(1, "alice", "4321", 2);   // auto-lock 2 minutes
    // Both copies of the user table get the same rights, so the result does not depend on which
    // one the log-in reads.
    for (int copy : {0, 1}) {
        UserRecord &u = m_fx.users(copy)->users[1];
        u.setup = 1;
        u.search = 0;
        u.ptz = 1;
    }
    DalSimClearJournal();
    m_main->login(1);
    QCOMPARE(m_main->m_loginOn, 1);
    QCOMPARE(m_main->m_loginIdx, 1);
    // The account holds minutes and the countdown seconds: 2 * 60 = 120.
    QCOMPARE(m_main->m_autoLogoff, 120);
    // Rights follow the flags set above: setup = 1 gives right 0, search = 0 denies right 1 and
    // ptz = 1 gives right 3.
    QCOMPARE(g_api.userAuth(0), 1);
    QCOMPARE(g_api.userAuth(1), 0);
    QCOMPARE(g_api.userAuth(3), 1);
    QCOMPARE(m_info->button(5)->getState(), 2);
    QCOMPARE(DalSimLastArgs("DalLogin").find("alice") != std::string::npos, true);
    // The camera names and cover flags go out again for the new user.
    QVERIFY(DalSimJournalCount("DalSetCamName") > 0);
    LogRecord rec;
    g_api.m_log->log_last(&rec);
    QCOMPARE(int(rec.code), int(LOG_LOGIN));
    QCOMPARE(QByteArray(rec.source), QByteArray("alice"));

    // The first pass ends the log-in made above by hand; the second has to log in again before it
    // can log off automatically.
    for (int automatic : {0, 1}) {
        if (!m_main->m_loginOn)
            m_main->login(1);
        m_main->logoff(automatic);
        QCOMPARE(m_main->m_loginOn, 0);
        QCOMPARE(m_main->m_autoLogoff, -1);
        QCOMPARE(m_main->m_loginIdx, 1);        // the next log-in starts there
        for (int right = 0; right < 6; ++right)
            QCOMPARE(g_api.userAuth(right), 0);
        QCOMPARE(m_info->button(5)->getState(), 1);
        g_api.m_log->log_last(&rec);
        QCOMPARE(int(rec.code), int(automatic ? LOG_AUTO_LOGOUT : LOG_LOGOUT));
        // The record names the user who left, although nobody is logged in any more when it is
        // read.
        QCOMPARE(QByteArray(rec.source), QByteArray("alice"));
    }

    // Auto-lock off: no countdown.
    m_fx.setAccount(1, "alice", "4321", 0);
    m_main->login(1);
    // Zero minutes gives -1, the same value as after a log-off, and not a countdown of 0 seconds.
    QCOMPARE(m_main->m_autoLogoff, -1);
    m_main->logoff(0);
}

// Another user's log-in returns to live view from playback; a search
// without playback, and the same user, stay where they are.
void TestLogin::anotherUserLeavesPlaybackOnly_data()
{
    QTest::addColumn<int>("mode");       // the device interface's display mode
    QTest::addColumn<int>("playing");
    QTest::addColumn<int>("user");
    QTest::addColumn<int>("modeAfter");

    // The previous user is account 0, so user 1 is another one: mode 1 with playback running falls
    // back to 0. The next two rows each change one condition, playback or user, and mode 1 stays.
    QTest::newRow("playback, another user") << 1 << 1 << 1 << 0;
    QTest::newRow("search without playback, another user") << 1 << 0 << 1 << 1;
    QTest::newRow("playback, the same user") << 1 << 1 << 0 << 1;
    QTest::newRow("live, another user") << 0 << 0 << 1 << 0;
}

void TestLogin::anotherUserLeavesPlaybackOnly()
{
    QFETCH(int, mode);
    QFETCH(int, playing);
    QFETCH(int, user);
    QFETCH(int, modeAfter);

    m_fx.setAccount(1, "alice", "4321");
    // The previous user is known by m_loginIdx, which outlives a log-off; a value left by an
    // earlier row would turn "same" into "another".
    m_main->m_loginIdx = 0;
    g_api.setMode(mode);
    g_api.m_playing = playing;
    m_main->login(user);
    QCOMPARE(g_api.m_mode, modeAfter);
    m_main->logoff(0);
    // g_api is shared by all tests, and the same-user row ends with playback and mode 1 still set.
    g_api.m_playing = 0;
    g_api.setMode(0);
    m_main->m_loginIdx = 0;
}

void TestLogin::lastLoginUser()
{
    m_fx.setAccount(3, "carol");
    m_fx.setAccount(5, "dave");
    g_api.writeEventLog(LOG_LOGIN, "dave", nullptr, 0);
    g_api.writeEventLog(LOG_LOGOUT, "carol", nullptr, 0);
    // The newest log-in record decides; the later log-off record of account 3 is passed over,
    // which leaves account 5.
    QCOMPARE(g_api.lastLoginUser(), 5);
    g_api.writeEventLog(LOG_LOGIN, "carol", nullptr, 0);
    QCOMPARE(g_api.lastLoginUser(), 3);
    g_api.writeEventLog(LOG_LOGIN, "nobody", nullptr, 0);
    // The newest log-in names no existing account, so the answer falls back to 0 instead of going
    // back to the older record for account 3.
    QCOMPARE(g_api.lastLoginUser(), 0);
}

void TestLogin::pictures()
{
    m_fx.setAccount(3, "operator");
    m_main->m_loginIdx = 3;
    m_main->showLogin();
    saveShot(m_login, "login-operator");
    sendKey(m_login, Qt::Key_Up);
    saveShot(m_login, "login-focus-prev");
    // Only accounts 0 and 3 are filled, so next from 3 wraps to 0 and the picture shows the
    // administrator.
    m_login->sl_btnclicked(TLogin::BtnNext);
    saveShot(m_login, "login-next");
    m_login->hide();

    m_main->sl_fromLogin(LoginReq_Ok, 3);
    saveShot(g_vkeyboard, "login-password");
    g_vkeyboard->hide();
    emit g_vkeyboard->sg_reply(0, "wrong");
    saveShot(g_msgWnd, "login-failed");
    g_msgWnd->hide();
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included after it.
DVR_TEST_MAIN(TestLogin)
#include "tst_login.moc"
