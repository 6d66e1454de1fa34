// The playback keys and the info bar's playback requests: one rate machine
// that starts playback of the present moment from live, changes the rate,
// steps frames and returns to live.
#include "pbfixture.h"
#include "searchquery.h"
#include "tinfo.h"
#include "tmsgwnd.h"
#include "tsearchwnd.h"
#include "testmain.h"

// Drives the recorder's main window with keys, info-bar requests and shuttle positions, and checks
// after them what g_api holds and what reached the simulated decoder. Most tests call runDecKey or
// a slot of the main window, then compare g_api's mode and rate with the journal of decoder calls
// that the DalSim functions keep. The rate table runs whole sequences through one helper, while
// the other tests look at single rules such as the start second, step direction, retries and
// refused starts. One fixture, and with it one main window and one g_api, serves all the tests, so
// each begins by going back to live and puts back the settings it changed.
Q_DECLARE_METATYPE(QList<double>)

namespace {

// A step of a row: a Qt key, an info-bar request (9..16) when below 256,
// or a shuttle-ring position (shuttle(p), p in -7..7).
const int kRequest = 256;
// Lies far above the Qt key codes used here, which start at 0x01000000, so the size of a step
// alone tells its kind. Position 7 becomes 0x40000007 and position -7 becomes 0x3FFFFFF9.
const int kShuttle = 0x40000000;

int shuttle(int position)
{
    return kShuttle + position;
}

// Sends one step by the route its value selects. runDecKey takes a key and a request, and the one
// not in use is passed as -1. The shuttle range reaches 8 on both sides, one past the ring's ends,
// so that an out-of-range position still arrives at the main window instead of being taken for a
// key.
void press(TMain *main, int step)
{
    if (step < kRequest)
        main->runDecKey(-1, step);
    else if (step >= kShuttle - 8 && step <= kShuttle + 8)
        main->sl_fromDvr(SIG_IO_SHUTTLE, 1, step - kShuttle);
    else
        main->runDecKey(step, -1);
}

// Covers the three ways to pause: the key, the info bar and the centred shuttle. rates() expects a
// frame step for them when playback was already running.
bool isPause(int step)
{
    return step == Qt::Key_Pause || step == Btn_Pause || step == shuttle(0);
}

// An expected rate that means: back in the live view, no playback.
const double kLive = -1000.0;

} // namespace

class TestRateKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_pb.setUp();
        // Fixes the present at second 50400 of the day; the start seconds expected below are
        // counted back from it.
        m_pb.setClock(QDateTime(QDate(2026, 3, 10), QTime(14, 0, 0)));
        // Starting playback from live takes a user with the search right.
        m_pb.m_main->login(0);
    }
    void cleanupTestCase() { m_pb.tearDown(); }
    // Qt Test calls this before every test function and again before every data row, so a row
    // can't inherit playback from the one before.
    void init() { m_pb.toLive(); }

    void rates_data();
    void rates();
    void startsAtThePresentOnce();
    void pauseStepsInTheLastDirection();
    void stopGoesLive();
    void liveShowsTheUsersOsd_data();
    void liveShowsTheUsersOsd();
    void otherKeysDoNothing();
    void presentRetriesEarlier_data();
    void presentRetriesEarlier();
    void explicitStartTriedOnce();
    void refusedStartSaysSo_data();
    void refusedStartSaysSo();

private:
    PbFixture m_pb;
};

// Pairs each step with the rate expected right after it, so both lists of a row must have the same
// length.
void TestRateKeys::rates_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QList<double>>("rates");
    const int ff = Qt::Key_F26, fb = Qt::Key_F24, sf = Qt::Key_F28, sb = Qt::Key_F27;
    const int pb = Qt::Key_F25, play = Qt::Key_Play, still = Qt::Key_Pause;
    QTest::newRow("FF from live doubles to 64 and wraps")
        << QList<int>{ff, ff, ff, ff, ff, ff, ff} << QList<double>{2, 4, 8, 16, 32, 64, 2};
    // The sign gives the direction and the size the speed; after -64 the next press begins again
    // at -2.
    QTest::newRow("FB from live doubles to -64 and wraps")
        << QList<int>{fb, fb, fb, fb, fb, fb, fb} << QList<double>{-2, -4, -8, -16, -32, -64, -2};
    QTest::newRow("SF alternates") << QList<int>{sf, sf, sf} << QList<double>{0.5, 0.25, 0.5};
    QTest::newRow("SB alternates") << QList<int>{sb, sb, sb} << QList<double>{-0.5, -0.25, -0.5};
    QTest::newRow("STILL from live starts paused") << QList<int>{still} << QList<double>{0};
    QTest::newRow("PLAY and PB") << QList<int>{play, pb, play} << QList<double>{1, -1, 1};
    // Turning round drops the old speed: from -1 the first FF gives 2, not 1 or -2, and the second
    // gives 4.
    QTest::newRow("FF after reverse starts at 2") << QList<int>{pb, ff, ff} << QList<double>{-1, 2, 4};
    QTest::newRow("FB after forward starts at -2") << QList<int>{ff, ff, fb} << QList<double>{2, 4, -2};
    QTest::newRow("slow after fast") << QList<int>{ff, sf, sb} << QList<double>{2, 0.5, -0.5};
    QTest::newRow("FF after pause") << QList<int>{still, ff} << QList<double>{0, 2};
    QTest::newRow("info-bar requests")
        << QList<int>{Btn_Ff, Btn_Ff, Btn_Rew, Btn_SlowFwd, Btn_SlowRev, Btn_Play, Btn_RevPlay, Btn_Pause}
        << QList<double>{2, 4, -2, 0.5, -0.5, 1, -1, 0};
    const int stop = Qt::Key_Stop;
    // A paused decoder still counts as playing, so both STILL presses here are frame steps at rate
    // 0, and PLAY then resumes at 1.
    QTest::newRow("pause while playing is a frame step")
        << QList<int>{ff, ff, still, still, play} << QList<double>{2, 4, 0, 0, 1};
    QTest::newRow("STOP goes live, the next key starts again")
        << QList<int>{ff, ff, ff, stop, ff} << QList<double>{2, 4, 8, kLive, 2};
    QTest::newRow("info-bar Stop") << QList<int>{sb, Btn_Stop, sf} << QList<double>{-0.5, kLive, 0.5};
    QTest::newRow("STOP in live stays live") << QList<int>{stop} << QList<double>{kLive};
    // The size of the rate is 2 to the power of the distance from the centre less one: position 3
    // gives 4, position 7 gives 64 and position -2 gives -2.
    QTest::newRow("shuttle sets the rates")
        << QList<int>{play, shuttle(1), shuttle(3), shuttle(7), shuttle(-1), shuttle(-2), shuttle(-7)}
        << QList<double>{1, 1, 4, 64, -1, -2, -64};
    QTest::newRow("shuttle centred pauses, keys go on from there")
        << QList<int>{play, shuttle(5), shuttle(0), ff} << QList<double>{1, 16, 0, 2};
    // The rate stays at the 2 that FF set, since neither position may change it.
    QTest::newRow("shuttle past the ends does nothing")
        << QList<int>{ff, shuttle(8), shuttle(-8)} << QList<double>{2, 2, 2};
    QTest::newRow("shuttle in live sets no rate") << QList<int>{shuttle(2), shuttle(-1), shuttle(0)}
                                                  << QList<double>{kLive, kLive, kLive};
}

// Runs a row's steps in order without going back to live between them, so each rate depends on the
// steps before it. After each step it checks g_api at once, then the decoder's own report.
void TestRateKeys::rates()
{
    QFETCH(QList<int>, steps);
    QFETCH(QList<double>, rates);
    for (int i = 0; i < steps.size(); ++i) {
        // Both values must be taken before the press: the press itself may start playback, and the
        // step count is compared as a difference because earlier steps of the row have added to
        // the journal.
        const bool wasPlaying = g_api.isPlay();
        const int frameSteps = DalSimJournalCount("DalDecStep");
        press(m_pb.m_main, steps[i]);
        // Exact comparison is fine here, as the marker is copied through the table unchanged and
        // lies far outside the rates from -64 to 64.
        if (rates[i] == kLive) {
            QVERIFY2(!g_api.isPlay(), qPrintable(QString("step %1").arg(i)));
            QCOMPARE(g_api.m_mode, 0);
            QCOMPARE(g_api.m_pbRate, 0.0);
            continue;
        }
        QVERIFY2(g_api.isPlay(), qPrintable(QString("step %1").arg(i)));
        QCOMPARE(g_api.m_mode, 1);
        QCOMPARE(g_api.m_pbRate, rates[i]);
        // A pause during playback is one frame step; from live it starts
        // the decoder paused.
        if (isPause(steps[i]))
            QCOMPARE(DalSimJournalCount("DalDecStep"), frameSteps + (wasPlaying ? 1 : 0));
        // The decoder plays at that rate.
        PbFixture::settle();
        QCOMPARE(g_api.m_decInfo.time.rate, rates[i]);
    }
}

// Two FF presses must give one decoder start, at rate 2, with the second press only changing the
// rate to 4.
void TestRateKeys::startsAtThePresentOnce()
{
    TInfo *info = qobject_cast<TInfo *>(m_pb.m_main->m_wnd[ID_WND_INFO]);
    QVERIFY(info);
    m_pb.m_main->runDecKey(Qt::Key_F26, -1);
    m_pb.m_main->runDecKey(Qt::Key_F26, -1);
    QCOMPARE(DalSimJournalCount("DalDecStart"), 1);
    // Five seconds back from 14:00:00 of the clock's date.
    QVERIFY(DalSimLastArgs("DalDecStart").find("day:-1 sec:50395.0 rate:2.00") != std::string::npos);
    QCOMPARE(g_api.m_searchMode.load(), 0);
    PbFixture::tick(2);
    QCOMPARE(g_api.m_decInfo.time.day, m_pb.today.day());
    // Two ticks at rate 4 move the position by 8 seconds, from 50395 to 50403.
    QCOMPARE(int(g_api.m_decInfo.time.sec), 50395 + 4 * 2);
}

// The step argument is "0" for backwards and "1" for forwards. A paused rate of 0 has no sign, so
// the second pause can go backwards only if the direction is remembered; slow forward then turns
// it round.
void TestRateKeys::pauseStepsInTheLastDirection()
{
    m_pb.m_main->runDecKey(Qt::Key_F25, -1);   // reverse play
    m_pb.m_main->runDecKey(Qt::Key_Pause, -1);
    QCOMPARE(DalSimLastArgs("DalDecStep"), std::string("0"));
    QCOMPARE(g_api.m_pbRate, 0.0);
    m_pb.m_main->runDecKey(Qt::Key_Pause, -1);  // still backwards
    QCOMPARE(DalSimLastArgs("DalDecStep"), std::string("0"));
    QCOMPARE(DalSimJournalCount("DalDecStep"), 2);
    m_pb.m_main->runDecKey(Qt::Key_F28, -1);
    m_pb.m_main->runDecKey(Qt::Key_Pause, -1);
    QCOMPARE(DalSimLastArgs("DalDecStep"), std::string("1"));
    PbFixture::settle();
    QCOMPARE(g_api.m_decInfo.time.rate, 0.0);
}

void TestRateKeys::stopGoesLive()
{
    m_pb.m_main->runDecKey(Qt::Key_F26, -1);
    QVERIFY(g_api.isPlay());
    m_pb.m_main->runDecKey(Qt::Key_Stop, -1);
    QVERIFY(!g_api.isPlay());
    QCOMPARE(g_api.m_pbRate, 0.0);
    QCOMPARE(DalSimJournalCount("DalDecStop"), 1);
    QVERIFY(!g_api.m_dbf);
    QCOMPARE(DalSimLastArgs("DalVoutSetViw"), std::string("out:0 0,0 0x0"));
    // The decoder reports no more.
    PbFixture::settle();
    // Taken after the decoder has settled, so a position that moves during the two ticks would
    // show that it is still playing.
    const double sec = g_api.m_decInfo.time.sec;
    PbFixture::tick(2);
    QCOMPARE(g_api.m_decInfo.time.sec, sec);
    // The info bar's Stop does the same.
    m_pb.m_main->runDecKey(-1, Btn_Play);
    m_pb.m_main->runDecKey(-1, Btn_Stop);
    QVERIFY(!g_api.isPlay());
}

// A search switches the on-screen display off; back in the live view it
// shows as the user's OSD command left it, by Stop or by the search
// window's way back to live.
void TestRateKeys::liveShowsTheUsersOsd_data()
{
    QTest::addColumn<int>("userOsd");
    QTest::addColumn<bool>("byStop");
    QTest::newRow("on, Stop") << 1 << true;
    QTest::newRow("off, Stop") << 0 << true;
    QTest::newRow("on, back from the search") << 1 << false;
    QTest::newRow("off, back from the search") << 0 << false;
}

// Sets the user's choice and the displayed state apart, starts playback, and checks that the
// display stays off until live returns. The "on" rows show that it is switched back on, the "off"
// rows that it isn't switched on regardless.
void TestRateKeys::liveShowsTheUsersOsd()
{
    QFETCH(int, userOsd);
    QFETCH(bool, byStop);
    const int saved = m_pb.m_main->m_osdOn;
    m_pb.m_main->m_osdOn = userOsd;
    g_api.setOsdOn(0);                      // as the Search command does
    m_pb.m_main->runDecKey(Qt::Key_Play, -1);
    QVERIFY(g_api.isPlay());
    QCOMPARE(g_api.m_sowOsdOn, 0);
    if (byStop)
        m_pb.m_main->runDecKey(Qt::Key_Stop, -1);
    else
        m_pb.m_main->sl_afterShow(ID_WND_SEARCH, 0);   // hidden, to live
    QCOMPARE(g_api.m_mode, 0);
    QVERIFY(!g_api.isPlay());
    QCOMPARE(g_api.m_sowOsdOn, userOsd);
    // The main window outlives this row, so its OSD setting and the displayed state are put back
    // for the tests that follow.
    m_pb.m_main->m_osdOn = saved;
    g_api.setOsdOn(saved);
}

// Requests 8 and 17 lie just outside the valid 9 to 16. The calls bypass press(), which would take
// Qt::Key_A, 65, for an info-bar request because it is below 256.
void TestRateKeys::otherKeysDoNothing()
{
    m_pb.m_main->runDecKey(Qt::Key_A, -1);
    m_pb.m_main->runDecKey(-1, 8);
    m_pb.m_main->runDecKey(-1, 17);
    QVERIFY(!g_api.isPlay());
    QCOMPARE(DalSimJournalCount("DalDecStart"), 0);
    QCOMPARE(DalSimJournalCount("DalDecRate"), 0);
}

// The first try is at 50395, five seconds back, and each retry goes one second earlier, with three
// tries at most. With 6 seconds missing the recording ends at 50394, so 50395 and 50394 fail and
// 50393 plays; with 7 missing all three fail.
void TestRateKeys::presentRetriesEarlier_data()
{
    QTest::addColumn<int>("recordedUntil");   // seconds before the clock
    QTest::addColumn<int>("starts");
    QTest::addColumn<bool>("playing");
    QTest::newRow("written") << 0 << 1 << true;
    QTest::newRow("one second missing") << 5 << 2 << true;
    QTest::newRow("two seconds missing") << 6 << 3 << true;
    QTest::newRow("three seconds missing") << 7 << 3 << false;
}

// Three times -1 asks decStart for the present. A negative result must go together with g_api not
// playing.
void TestRateKeys::presentRetriesEarlier()
{
    QFETCH(int, recordedUntil);
    QFETCH(int, starts);
    QFETCH(bool, playing);
    const QDateTime now(QDate(2026, 3, 10), QTime(14, 0, 0));
    m_pb.setClock(now, 50400 - recordedUntil);
    const int result = g_api.decStart(-1, -1, -1, 1.0);
    QCOMPARE(DalSimJournalCount("DalDecStart"), starts);
    QCOMPARE(result >= 0, playing);
    QCOMPARE(bool(g_api.isPlay()), playing);
    // Same call as in initTestCase, so later tests don't run with the shortened recording.
    m_pb.setClock(now);
}

// A start at a given time, here 10:00:00, isn't moved earlier when it fails, unlike a start at the
// present. Afterwards rate, step and position calls must stop in g_api without reaching the
// decoder.
void TestRateKeys::explicitStartTriedOnce()
{
    g_api.m_curDayId = 12345;   // not in the database
    QVERIFY(g_api.decStart(10, 0, 0, 1.0) < 0);
    QCOMPARE(DalSimJournalCount("DalDecStart"), 1);
    QVERIFY(!g_api.isPlay());
    // Nothing else reaches the decoder while stopped.
    g_api.decRate(2.0);
    g_api.decStep(1);
    QCOMPARE(g_api.decPos(100), -1);
    QCOMPARE(DalSimJournalCount("DalDecRate"), 0);
    QCOMPARE(DalSimJournalCount("DalDecStep"), 0);
    QCOMPARE(DalSimJournalCount("DalDecPos"), 0);
}

// A start the decoder refuses is said with "No Data" and leaves nothing
// playing: a start from live goes back to the live view; the search window
// stays, without a playback time or rate, over a video plane that shows no
// picture.
void TestRateKeys::refusedStartSaysSo_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("PLAY key from live") << "play key";
    QTest::newRow("STILL key from live") << "still key";
    QTest::newRow("info-bar FF from live") << "info ff";
    QTest::newRow("Instant Replay") << "replay";
    QTest::newRow("search window's day load") << "day";
    QTest::newRow("search window's Play") << "play";
    QTest::newRow("search window's Goto") << "goto";
    QTest::newRow("search window's fast forward") << "ff";
}

// Prepares the live view or the search window, makes the decoder refuse, triggers one start by the
// row's route and checks the message and the view left behind.
void TestRateKeys::refusedStartSaysSo()
{
    QFETCH(QString, how);
    TMain *main = m_pb.m_main;
    TInfo *info = qobject_cast<TInfo *>(main->m_wnd[ID_WND_INFO]);
    TSearchWnd *search = qobject_cast<TSearchWnd *>(main->m_wnd[ID_WND_SEARCH]);
    QVERIFY(info && search && g_msgWnd);
    // Hidden first, so that a visible message later can only come from this row's refused start.
    g_msgWnd->hide();
    const bool fromSearch = how == "day" || how == "play" || how == "goto" || how == "ff";
    SearchQuery q;
    memset(&q, 0, sizeof q);
    q.year = m_pb.today.year();
    q.month = m_pb.today.month();
    q.day = m_pb.today.day();
    q.lines = 10;
    q.chkday = 1;
    if (fromSearch) {
        // The window's own queries of a first show stay out.
        search->m_running = 1;
        g_api.setMode(1);
        search->show();
        // The database has to be open before a day can be loaded. The rows other than "day" then
        // load the day directly through g_api, which leaves the decoder stopped, so the control
        // under test makes the first start.
        main->sl_fromSearch(TSearchWnd::Act_LoadDbTime, &q);
        if (how != "day")
            QVERIFY(g_api.loadDay(q.day, 0, 0, 1));
    }
    // The controls take a second of the day as a number carried in the pointer argument; 3600 is
    // 01:00:00.
    void *second = reinterpret_cast<void *>(intptr_t(3600));
    DalSimDecRefuse(true);
    if (how == "play key")
        main->runDecKey(Qt::Key_Play, -1);
    else if (how == "still key")
        main->runDecKey(Qt::Key_Pause, -1);
    else if (how == "info ff")
        main->runDecKey(-1, Btn_Ff);
    else if (how == "replay")
        main->runMenu(TString::textById(Str_InstantReplay), 0);
    else if (how == "day")
        main->sl_fromSearch(TSearchWnd::Act_LoadDataTime, &q);
    else if (how == "play")
        main->sl_fromSearch(TSearchWnd::Act_CtrlPlay, second);
    else if (how == "goto")
        main->sl_fromSearch(TSearchWnd::Act_CtrlGoto, second);
    else
        main->sl_fromSearch(TSearchWnd::Act_CtrlFf, second);
    // Lifted before the checks, because a failed check returns from the function at once and would
    // leave the decoder refusing in later tests.
    DalSimDecRefuse(false);
    QCoreApplication::processEvents();

    QVERIFY(!g_api.isPlay());
    QVERIFY(g_msgWnd->isVisible());
    QCOMPARE(g_msgWnd->title(), TString::textById(Str_Search));
    QCOMPARE(g_msgWnd->text(), TString::textById(Str_NoData));
    if (fromSearch) {
        QVERIFY(search->isVisible());
        QCOMPARE(g_api.m_mode, 1);
        QVERIFY(search->m_playTimeText.isEmpty());
        QVERIFY(search->m_rateText.isEmpty());
        // The video plane plays back nothing: black and the cells' seams.
        const QSize size = TDVRAPI::displaySize(1);
        QImage img(size, QImage::Format_RGB32);
        QCOMPARE(DalSimVplaneRender(0, img.bits(), img.width(), img.height(), img.bytesPerLine()), 0);
        // Samples every third pixel in both directions and counts those with a grey value above
        // 48, so dark seams pass while a picture left on the plane would be counted.
        int lit = 0;
        for (int y = 0; y < img.height(); y += 3)
            for (int x = 0; x < img.width(); x += 3)
                lit += qGray(img.pixel(x, y)) > 48;
        QCOMPARE(lit, 0);
        // Going back to live in init() isn't relied on to close the window; the next row starts
        // with it hidden.
        search->hide();
    } else {
        QCOMPARE(g_api.m_mode, 0);
        QVERIFY(info->isLive());
    }
    g_msgWnd->hide();
}

DVR_TEST_MAIN(TestRateKeys)
#include "tst_ratekeys.moc"
