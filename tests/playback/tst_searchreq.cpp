// The search window's requests to the main window: database and month
// loads with their replies, day loads that start the decoder paused, the
// playback controls, status and backup requests.
#include <QSignalSpy>

#include "pbfixture.h"
#include "searchquery.h"
#include "tmsgwnd.h"
#include "tsearchwnd.h"
#include "testmain.h"

namespace {

void *num(int n)
{
    return reinterpret_cast<void *>(intptr_t(n));
}

} // namespace

class TestSearchRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_pb.setUp();
        m_pb.setClock(QDateTime(QDate(2026, 3, 10), QTime(14, 0, 0)));
        m_search = qobject_cast<TSearchWnd *>(m_pb.m_main->m_wnd[ID_WND_SEARCH]);
        QVERIFY(m_search);
    }
    void cleanupTestCase() { m_pb.tearDown(); }
    void init()
    {
        m_pb.toLive();
        m_search->hide();
        // The window's own queries of a first show stay out of these tests,
        // and so do the day loads it starts itself after a reply, which a
        // loaded machine may run in the middle of a test's requests.
        m_search->m_running = 1;
        m_search->m_loadTimer->stop();
        m_search->m_loadTimer->blockSignals(true);
        m_search->m_overlapTimer->stop();
        m_search->m_overlapTimer->blockSignals(true);
        memset(&m_q, 0, sizeof m_q);
        m_q.year = 2026;
        m_q.month = 3;
        m_q.day = 9;
        m_q.lines = 10;
        m_q.chkday = 1;
    }

    void loadDbReplies();
    void loadDbRefusesBadRecords();
    void refusalEndsTheWait_data();
    void refusalEndsTheWait();
    void backupFileClosesFirst();
    void loadDayStartsPaused();
    void monthMoves();
    void controlsInLiveDoNothing();
    void controlsWhilePlaying();
    void rewindAndSlowTables();
    void statusAndBackupRequests();

private:
    QSignalSpy *replies() { return new QSignalSpy(m_search, SIGNAL(sg_reply(int,void*))); }
    void req(int type, void *p) { m_pb.m_main->sl_fromSearch(type, p); }
    // A database and day loaded with the search window up, display mode 1.
    void openDay()
    {
        g_api.m_mode = 1;
        m_search->show();
        req(TSearchWnd::Act_LoadDbTime, &m_q);
        req(TSearchWnd::Act_LoadDataTime, &m_q);
        QVERIFY(g_api.isPlay());
    }

    PbFixture m_pb;
    TSearchWnd *m_search = nullptr;
    SearchQuery m_q;
};

void TestSearchRequests::loadDbReplies()
{
    std::unique_ptr<QSignalSpy> spy(replies());
    req(TSearchWnd::Act_LoadDbTime, &m_q);
    QCOMPARE(spy->count(), 1);
    QCOMPARE(spy->at(0).at(0).toInt(), int(TSearchWnd::Act_ReplyLoadDb));
    QCOMPARE(spy->at(0).at(1).value<void *>(), static_cast<void *>(&g_api.m_monthMap));
    QCOMPARE(g_api.m_monthMap.year, 2026);
    QCOMPARE(g_api.m_monthMap.month, 3);
    QCOMPARE(g_api.m_monthMap.day[9], 1);
    QVERIFY(g_api.m_dbf);
}

void TestSearchRequests::loadDbRefusesBadRecords()
{
    std::unique_ptr<QSignalSpy> spy(replies());
    req(TSearchWnd::Act_LoadDbTime, nullptr);
    m_q.year = 0;
    req(TSearchWnd::Act_LoadDbEvt, &m_q);
    m_q.year = 3001;
    req(TSearchWnd::Act_LoadDbTime, &m_q);
    QCOMPARE(spy->count(), 0);
    QCOMPARE(DalSimJournalCount("Db6fOpen"), 0);
    // A path that leaves the backup folder is refused before it is opened.
    m_q.year = 2026;
    memcpy(m_q.szdb, "/backup/../dvr/x.db6", 21);
    req(TSearchWnd::Act_LoadDbTime, &m_q);
    QCOMPARE(DalSimJournalCount("Db6fOpen"), 0);
    // A path that fills its field ends there.
    memset(m_q.szdb, 'a', sizeof m_q.szdb);
    memcpy(m_q.szdb, "/backup/", 8);
    req(TSearchWnd::Act_LoadDbTime, &m_q);
    QCOMPARE(spy->count(), 2);
    QCOMPARE(spy->at(0).at(1).value<void *>(), static_cast<void *>(nullptr));
    QCOMPARE(spy->at(1).at(1).value<void *>(), static_cast<void *>(nullptr));
}

// Each database open or day load the main window refuses ends the "Please
// wait..." the window opened for it: a query without a record, a date
// outside the valid years (where a backup file's month takes the
// calendar), a day load for a window no longer shown.
void TestSearchRequests::refusalEndsTheWait_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("year");       // 0 and below: no record at all
    QTest::addColumn<bool>("shown");
    const int open = TSearchWnd::Act_LoadDbTime, openEvt = TSearchWnd::Act_LoadDbEvt;
    const int day = TSearchWnd::Act_LoadDataTime, dayEvt = TSearchWnd::Act_LoadDataEvt;
    QTest::newRow("open, no record") << open << -1 << true;
    QTest::newRow("open, year 0") << open << 0 << true;
    QTest::newRow("open, year 3001") << open << 3001 << true;
    QTest::newRow("event open, year 99999") << openEvt << 99999 << true;
    QTest::newRow("event open, no record") << openEvt << -1 << true;
    QTest::newRow("day, year 99999") << day << 99999 << true;
    QTest::newRow("event day, no record") << dayEvt << -1 << true;
    QTest::newRow("day, window hidden") << day << 2026 << false;
    QTest::newRow("event day, window hidden") << dayEvt << 2026 << false;
}

void TestSearchRequests::refusalEndsTheWait()
{
    QFETCH(int, type);
    QFETCH(int, year);
    QFETCH(bool, shown);
    QWidget *status = m_pb.m_main->m_wnd[ID_WND_STATUS];
    QVERIFY(status);
    if (shown)
        m_search->show();
    req(TSearchWnd::Act_StatusShow, nullptr);
    QVERIFY(status->isVisible());
    std::unique_ptr<QSignalSpy> spy(replies());
    m_q.year = year;
    req(type, year < 0 ? nullptr : &m_q);
    QCOMPARE(spy->count(), 0);
    QCOMPARE(DalSimJournalCount("Db6fOpen"), 0);
    QVERIFY(!status->isVisible());
}

void TestSearchRequests::backupFileClosesFirst()
{
    openDay();
    std::unique_ptr<QSignalSpy> spy(replies());
    qstrncpy(m_q.szdb, "/backup/none.db6", sizeof m_q.szdb);
    req(TSearchWnd::Act_LoadDbTime, &m_q);
    QVERIFY(!g_api.isPlay());
    QCOMPARE(DalSimJournalCount("DalDecStop"), 1);
    QCOMPARE(spy->count(), 1);
    QCOMPARE(spy->at(0).at(1).value<void *>(), static_cast<void *>(nullptr));
}

void TestSearchRequests::loadDayStartsPaused()
{
    std::unique_ptr<QSignalSpy> spy(replies());
    g_api.m_mode = 1;
    req(TSearchWnd::Act_LoadDbTime, &m_q);
    // Not while the search window is hidden.
    req(TSearchWnd::Act_LoadDataTime, &m_q);
    QCOMPARE(spy->count(), 1);
    m_search->show();
    req(TSearchWnd::Act_LoadDataTime, &m_q);
    QCOMPARE(spy->count(), 2);
    QCOMPARE(spy->at(1).at(0).toInt(), int(TSearchWnd::Act_ReplyLoadData));
    QCOMPARE(spy->at(1).at(1).value<void *>(), static_cast<void *>(&g_api.m_reiMaps));
    QVERIFY(g_api.m_reiMaps.dayA[0] & 1);
    QVERIFY(g_api.isPlay());
    QCOMPARE(g_api.m_pbRate, 0.0);
    QVERIFY(DalSimLastArgs("DalDecStart").find("sec:0.0 rate:0.00") != std::string::npos);

    // The second maps of a ten-minute slot.
    req(TSearchWnd::Act_LoadDataSec, num(13 * 3600 + 25 * 60));
    QCOMPARE(spy->count(), 3);
    QCOMPARE(spy->at(2).at(0).toInt(), int(TSearchWnd::Act_ReplyLoadDataSec));
    QCOMPARE(g_api.m_reiMaps.minA[13 * 60 + 20][0], ~uint64_t(0) >> 4);
    QCOMPARE(g_api.m_reiMaps.minA[13 * 60 + 30][0], uint64_t(0));

    // A bad record hides the status pop-up.
    QSignalSpy status(m_pb.m_main, SIGNAL(sg_ctrlStatus(int,QString,QString)));
    m_q.year = -1;
    req(TSearchWnd::Act_LoadDataEvt, &m_q);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), 2225);
}

void TestSearchRequests::monthMoves()
{
    const QDate before(2026, 1, 20);
    DalSimRecDbAddDate(before.year(), before.month(), before.day());
    DalSimRecDbAddRecording(2026, 1, 20, 0, 0, 0, 0, 3600);
    std::unique_ptr<QSignalSpy> spy(replies());
    req(TSearchWnd::Act_LoadDbTime, &m_q);
    req(TSearchWnd::Act_LoadMonthAll, nullptr);   // back to January
    QCOMPARE(spy->count(), 2);
    QCOMPARE(spy->at(1).at(0).toInt(), int(TSearchWnd::Act_ReplyLoadMonth));
    QCOMPARE(g_api.m_monthMap.month, 1);
    // No month before the first: a failure, then the month again.
    req(TSearchWnd::Act_LoadMonthAll, nullptr);
    QCOMPARE(spy->count(), 4);
    QCOMPARE(spy->at(2).at(1).value<void *>(), static_cast<void *>(nullptr));
    QCOMPARE(spy->at(3).at(1).value<void *>(), static_cast<void *>(&g_api.m_monthMap));
    QCOMPARE(g_api.m_monthMap.month, 1);
    req(TSearchWnd::Act_LoadMonth, nullptr);
    QCOMPARE(g_api.m_monthMap.month, 3);
    QCOMPARE(spy->count(), 5);
    m_pb.setClock(QDateTime(QDate(2026, 3, 10), QTime(14, 0, 0)));
}

void TestSearchRequests::controlsInLiveDoNothing()
{
    for (int type : {TSearchWnd::Act_CtrlPlay, TSearchWnd::Act_CtrlFf, TSearchWnd::Act_CtrlGoto,
                     TSearchWnd::Act_CtrlRew, TSearchWnd::Act_CtrlSlowFwd})
        req(type, num(3600));
    QVERIFY(!g_api.isPlay());
    QCOMPARE(DalSimJournalCount("DalDecStart"), 0);
}

void TestSearchRequests::controlsWhilePlaying()
{
    // A jump while stopped starts playback there at normal speed.
    g_api.m_mode = 1;
    m_search->show();
    req(TSearchWnd::Act_LoadDbTime, &m_q);
    g_api.loadDay(9, 0, 0, 1);
    req(TSearchWnd::Act_CtrlGoto, num(3600));
    QVERIFY(g_api.isPlay());
    QCOMPARE(g_api.m_pbRate, 1.0);
    req(TSearchWnd::Act_CtrlPause, nullptr);
    QCOMPARE(DalSimLastArgs("DalDecStep"), std::string("1"));
    m_pb.toLive();

    openDay();
    req(TSearchWnd::Act_CtrlPlay, num(3600));
    QCOMPARE(DalSimLastArgs("DalDecPos"), std::string("day:") + std::to_string(g_api.m_curDayId)
                                              + " sec:3600.0");
    QCOMPARE(g_api.m_pbRate, 1.0);
    req(TSearchWnd::Act_CtrlFf, num(-1));
    req(TSearchWnd::Act_CtrlFf, num(-1));
    QCOMPARE(g_api.m_pbRate, 4.0);
    // A jump keeps the rate.
    const int rates = DalSimJournalCount("DalDecRate");
    req(TSearchWnd::Act_CtrlGoto, num(7200));
    QCOMPARE(DalSimJournalCount("DalDecRate"), rates);
    QCOMPARE(g_api.m_pbRate, 4.0);
    PbFixture::settle();
    QCOMPARE(g_api.m_decInfo.time.sec, 7200.0);
    QCOMPARE(g_api.m_decInfo.time.rate, 4.0);
    // Play with a negative second does not move.
    const int moves = DalSimJournalCount("DalDecPos");
    req(TSearchWnd::Act_CtrlPlay, num(-1));
    QCOMPARE(DalSimJournalCount("DalDecPos"), moves);
    QCOMPARE(g_api.m_pbRate, 1.0);
    // Pause steps in the direction of the rate.
    req(TSearchWnd::Act_CtrlRevPlay, num(-1));
    req(TSearchWnd::Act_CtrlPause, nullptr);
    QCOMPARE(DalSimLastArgs("DalDecStep"), std::string("0"));
    req(TSearchWnd::Act_CtrlPause, nullptr);
    QCOMPARE(DalSimLastArgs("DalDecStep"), std::string("1"));
}

void TestSearchRequests::rewindAndSlowTables()
{
    openDay();
    struct Row { int type; double rate; };
    const Row rows[] = {
        {TSearchWnd::Act_CtrlPlay, 1.0},     {TSearchWnd::Act_CtrlRew, -1.0},
        {TSearchWnd::Act_CtrlRew, -2.0},     {TSearchWnd::Act_CtrlRew, -4.0},
        {TSearchWnd::Act_CtrlRew, -8.0},     {TSearchWnd::Act_CtrlRew, -16.0},
        {TSearchWnd::Act_CtrlRew, -32.0},    {TSearchWnd::Act_CtrlRew, -64.0},
        {TSearchWnd::Act_CtrlRew, -1.0},     {TSearchWnd::Act_CtrlFf, 2.0},
        {TSearchWnd::Act_CtrlSlowFwd, 0.5},  {TSearchWnd::Act_CtrlSlowFwd, 0.25},
        {TSearchWnd::Act_CtrlSlowFwd, 0.5},  {TSearchWnd::Act_CtrlSlowRev, -0.5},
        {TSearchWnd::Act_CtrlSlowRev, -0.25}, {TSearchWnd::Act_CtrlSlowRev, -0.5},
    };
    for (const Row &r : rows) {
        req(r.type, num(-1));
        QCOMPARE(g_api.m_pbRate, r.rate);
    }
}

void TestSearchRequests::statusAndBackupRequests()
{
    QSignalSpy status(m_pb.m_main, SIGNAL(sg_ctrlStatus(int,QString,QString)));
    req(TSearchWnd::Act_StatusShow, nullptr);
    req(TSearchWnd::Act_StatusHide, nullptr);
    QCOMPARE(status.count(), 2);
    QCOMPARE(status.at(0).at(0).toInt(), 2224);
    QCOMPARE(status.at(0).at(1).toString(), TString::textById(Str_Search));
    QCOMPARE(status.at(1).at(0).toInt(), 2225);

    // Nobody logged in: no backup right.
    QVERIFY(g_msgWnd);
    g_msgWnd->hide();
    req(TSearchWnd::Act_SearchBackup, nullptr);
    QVERIFY(g_msgWnd->isVisible());
    QVERIFY(!m_pb.m_main->m_wnd[ID_WND_BACKUP]->isVisible());
    g_msgWnd->hide();

    m_pb.m_main->m_skipPopup = 0;
    req(TSearchWnd::Act_SkipPopup, nullptr);
    QCOMPARE(m_pb.m_main->m_skipPopup, 1);
    QVERIFY(m_pb.m_main->m_skipPopupTimer->isActive());
}

DVR_TEST_MAIN(TestSearchRequests)
#include "tst_searchreq.moc"
