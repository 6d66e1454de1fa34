// Starting playback from live needs a user with the search right on every
// path: the front panel's and the remote's PLAY, the audio and split bars'
// playback keys, the info bar's Play and a key that waited for the log-in.
// With nobody logged in the log-in window opens with the action pending; a
// user without the right is told "No permission".
#include "dalsim_test.h"
#include "shellfixture.h"
#include "tinfo.h"
#include "tlogin.h"
#include "tmsgwnd.h"
#include "tvkeyboard.h"
#include "testmain.h"

namespace {

enum Who { Nobody, WithoutSearch, WithSearch };
enum Path { FrontPlay, RemotePlay, AudioBar, SplitBar, InfoBarPlay, PendingKey };

const char *const kPasswords[] = {"", "1111", "2222"};

} // namespace

class TestPlayRights : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_fx.tearDown(); }
    void init();
    void cleanup();

    void startFromLive_data();
    void startFromLive();

private:
    void logIn(int account);

    ShellFixture m_fx;
    TMain *m_main = nullptr;
};

void TestPlayRights::initTestCase()
{
    m_fx.setUp();
    m_main = m_fx.makeMain(true);
    QTRY_COMPARE_WITH_TIMEOUT(g_api.m_firstMount, 0, 10000);
    QCoreApplication::processEvents();
    m_main->sl_hideStatus();
    for (int i = 0; i < PROP_MAX_USER; ++i)
        m_fx.setAccount(i, "");
    m_fx.setAccount(0, "admin", "0000");
    m_fx.setAccount(WithoutSearch, "guard", kPasswords[WithoutSearch]);
    m_fx.setAccount(WithSearch, "viewer", kPasswords[WithSearch]);
    for (int copy : {0, 1}) {
        m_fx.users(copy)->users[WithoutSearch].search = 0;
        m_fx.users(copy)->users[WithSearch].search = 1;
    }
    // The present moment is recorded, so that a start the user may make
    // plays (a start with nothing to play is said with "No Data").
    const QDate today = QDateTime::fromSecsSinceEpoch(DalSimClock()).date();
    for (const QDate &d : {today.addDays(-1), today}) {
        const int occ = DalSimRecDbAddDate(d.year(), d.month(), d.day());
        QVERIFY(DalSimRecDbAddRecording(d.year(), d.month(), d.day(), occ, 0, 0, 0, 86400));
    }
}

void TestPlayRights::init()
{
    if (m_main->m_loginOn)
        m_main->logoff(0);
    m_main->m_pendingCmd.clear();
    m_main->m_pendingArg = 0;
    m_main->m_pendingInfo = 0;
    QVERIFY(!g_api.isPlay());
    DalSimClearJournal();
}

void TestPlayRights::cleanup()
{
    if (g_api.isPlay() || DalSimJournalCount("DalDecStart") > 0)
        m_main->goLive();
    g_api.m_playing = 0;
    for (int id = ID_WND_MSG; id <= ID_WND_AUDIO; ++id)
        m_main->m_wnd[id]->hide();
    QCoreApplication::processEvents();
}

// The log-in window's OK for the account, then its password typed.
void TestPlayRights::logIn(int account)
{
    m_main->sl_fromLogin(LoginReq_Ok, account);
    QVERIFY(g_vkeyboard->isVisible());
    g_vkeyboard->hide();
    emit g_vkeyboard->sg_reply(0, QString::fromLatin1(kPasswords[account]));
    QCoreApplication::processEvents();
}

void TestPlayRights::startFromLive_data()
{
    QTest::addColumn<int>("who");
    QTest::addColumn<int>("path");
    const char *const who[] = {"nobody", "user without search", "user with search"};
    const char *const path[] = {"front P", "remote P", "audio bar", "split bar", "info-bar Play",
                                "pending key after log-in"};
    for (int w = Nobody; w <= WithSearch; ++w) {
        for (int p = FrontPlay; p <= PendingKey; ++p)
            QTest::addRow("%s, %s", who[w], path[p]) << w << p;
    }
}

void TestPlayRights::startFromLive()
{
    QFETCH(int, who);
    QFETCH(int, path);
    // The pending key is pressed while nobody is logged in; the row's user
    // then logs in (nobody: the log-in is cancelled).
    if (who != Nobody && path != PendingKey)
        m_main->login(who);

    switch (path) {
    case FrontPlay:
    case PendingKey:
        m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_Play);
        break;
    case RemotePlay:
        m_main->routeKey(SIG_IO_RMCKEY, 1, Qt::Key_Play);
        break;
    case AudioBar:
    case SplitBar: {
        m_main->sl_fromInfobar(path == AudioBar ? Btn_Audio : Btn_Split);
        QWidget *bar = m_main->m_wnd[path == AudioBar ? ID_WND_AUDIO : ID_WND_SPLIT];
        QVERIFY(bar->isVisible());
        // The key reaches the bar, which asks the main window to play.
        m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_Play);
        QCoreApplication::processEvents();
        bar->hide();
        break;
    }
    case InfoBarPlay:
        m_main->sl_fromInfobar(Btn_Play);
        break;
    }
    QCoreApplication::processEvents();

    if (path == PendingKey) {
        QVERIFY(m_main->m_wnd[ID_WND_LOGIN]->isVisible());
        QCOMPARE(DalSimJournalCount("DalDecStart"), 0);
        m_main->m_wnd[ID_WND_LOGIN]->hide();
        if (who == Nobody)
            m_main->sl_fromLogin(LoginReq_Cancel, 0);
        else
            logIn(who);
        QCOMPARE(m_main->m_loginOn, who == Nobody ? 0 : 1);
    }

    const bool plays = who == WithSearch;
    QCOMPARE(DalSimJournalCount("DalDecStart") > 0, plays);
    QCOMPARE(bool(g_api.isPlay()), plays);
    const bool asked = who == Nobody && path != PendingKey;
    QCOMPARE(m_main->m_wnd[ID_WND_LOGIN]->isVisible(), asked);
    if (asked) {
        // The action waits for the log-in.
        if (path == InfoBarPlay)
            QCOMPARE(m_main->m_pendingInfo, int(Btn_Play));
        else
            QCOMPARE(m_main->m_pendingCmd, QStringLiteral("STR_KEY_PLAY"));
    }
    const bool refused = who == WithoutSearch;
    QCOMPARE(g_msgWnd->isVisible(), refused);
    if (refused)
        QCOMPARE(g_msgWnd->text(), TString::textById(Str_NoPermission));
}

DVR_TEST_MAIN(TestPlayRights)
#include "tst_playrights.moc"
