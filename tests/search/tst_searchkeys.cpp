// The search window's keys and buttons: the playback requests of each key
// by playing state and rate, the camera number typed with digits, the rate
// display, leaving by Exit and by Full Screen, and the POS query that runs
// in the window's thread and reports in the GUI thread.
#include "searchfixture.h"
#include "tdatasetth.h"
#include "tedit.h"
#include "threadend.h"
#include "tlistview.h"
#include "testmain.h"

namespace {

// Unscoped, so a key passes as int to sendKey and into the QVector<int> rows. The rows of
// playbackKeys_data still cast it, because a test column accepts only a value of exactly its
// declared type.
enum {
    K_Still = 0x01000008, K_Stop = 0x01000063, K_FrontFb = 0x01000040, K_Fb = 0x01000047,
    K_Pb = 0x01000048, K_Ff = 0x01000049, K_Sb = 0x0100004A, K_Sf = 0x0100004B,
    K_Slow = 0x0100004E, K_Play = 0x01020005, K_Display = 0x01000041, K_Seq = 0x01000051,
    K_10P = 0x0100004D
};

} // namespace

// The tests share one started window, so each leaves the settings it changed as it found them;
// init() clears the recordings and the request log before each test.
class TestSearchKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fx.setUp();
        // The fixed clock puts the February 2026 days that the tests record in the past, whatever
        // day the machine has.
        m_fx.m_pb.setClock(QDateTime(QDate(2026, 3, 10), QTime(14, 0, 0)));
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    void init() { m_fx.reset(); }

    void playbackKeys_data();
    void playbackKeys();
    void digits_data();
    void digits();
    void rateText_data();
    void rateText();
    void fullScreenThenExit();
    void posQueryInThread();
    void optionsAnswers();

private:
    // The window with its requests recorded but not carried out.
    void detached(bool playing, double rate)
    {
        // Only the main window's slot is taken off; the fixture's recorder stays connected, so a
        // request is still logged but cannot change the playing state set below.
        QObject::disconnect(w(), SIGNAL(sg_request(int,void*)), m_fx.m_pb.m_main,
                            SLOT(sl_fromSearch(int,void*)));
        g_api.m_playing = playing ? 1 : 0;
        g_api.m_pbRate = rate;
        // The second that position requests must carry; S in playbackKeys_data has to stay equal
        // to it.
        w()->m_playSec = 1234;
        // With no running digit timer and no pending key, a digit sent next begins a new camera
        // number.
        w()->m_digitTimer.invalidate();
        w()->m_nChKey = 0;
        m_fx.sent.clear();
    }
    void attach()
    {
        g_api.m_playing = 0;
        g_api.m_pbRate = 0.0;
        // Qt::UniqueConnection makes a second attach() harmless; a duplicate connection would
        // carry out each request twice.
        QObject::connect(w(), SIGNAL(sg_request(int,void*)), m_fx.m_pb.m_main,
                         SLOT(sl_fromSearch(int,void*)), Qt::UniqueConnection);
    }

    SearchFixture m_fx;
    TSearchWnd *w() { return m_fx.m_search; }
};

// The expected type and parameter depend on key, playing state and rate. Requests with a position
// carry S, while the display and sequence keys carry 0.
void TestSearchKeys::playbackKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("param");
    const int S = 1234;
    QTest::newRow("still") << int(K_Still) << true << 1.0 << 58 << S;
    QTest::newRow("stop") << int(K_Stop) << true << 2.0 << 58 << S;
    QTest::newRow("front fb from play") << int(K_FrontFb) << true << 1.0 << 59 << S;
    // Of the four rows for this key, only playing at -2 gives 56. At 1, at -64 and while stopped
    // it gives 59, so a negative rate left over from earlier playing must not count once playback
    // has stopped.
    QTest::newRow("front fb reversing") << int(K_FrontFb) << true << -2.0 << 56 << S;
    QTest::newRow("front fb at -64") << int(K_FrontFb) << true << -64.0 << 59 << S;
    QTest::newRow("front fb stopped") << int(K_FrontFb) << false << -2.0 << 59 << S;
    QTest::newRow("fb") << int(K_Fb) << true << 1.0 << 56 << S;
    QTest::newRow("pb") << int(K_Pb) << true << 1.0 << 59 << S;
    QTest::newRow("ff") << int(K_Ff) << true << 1.0 << 62 << S;
    QTest::newRow("sb") << int(K_Sb) << true << 1.0 << 57 << S;
    QTest::newRow("sf") << int(K_Sf) << true << 1.0 << 61 << S;
    QTest::newRow("slow reversing") << int(K_Slow) << true << -1.0 << 57 << S;
    QTest::newRow("slow forward") << int(K_Slow) << true << 1.0 << 61 << S;
    // The same rate of -1 gives 57 while playing but 61 here, because the direction counts only
    // during playback.
    QTest::newRow("slow stopped") << int(K_Slow) << false << -1.0 << 61 << S;
    // While playing, the request carries -1 in place of a second; only from the stopped state does
    // it name the position S.
    QTest::newRow("play playing") << int(K_Play) << true << 0.0 << 60 << -1;
    QTest::newRow("play stopped") << int(K_Play) << false << 0.0 << 60 << S;
    QTest::newRow("display") << int(K_Display) << true << 1.0 << 71 << 0;
    QTest::newRow("seq") << int(K_Seq) << true << 1.0 << 72 << 0;
}

void TestSearchKeys::playbackKeys()
{
    QFETCH(int, key);
    QFETCH(bool, playing);
    QFETCH(double, rate);
    QFETCH(int, type);
    QFETCH(int, param);
    m_fx.open();
    // Done after open(), so that the requests of the show itself are cleared and only those of the
    // key remain.
    detached(playing, rate);
    sendKey(w(), key);
    // Reconnected before the checks, since a failing check returns at once and would leave the
    // window cut off for the following tests.
    attach();
    QVERIFY(!m_fx.sent.isEmpty());
    QCOMPARE(m_fx.sent.first().type, type);
    QCOMPARE(int(m_fx.sent.first().value), param);
    QCOMPARE(m_fx.sent.size(), 1);
}

// Requests count cameras from 0: key 3 gives 2, and 0 alone means camera 10, so 9. The 10P key
// adds ten to the next digit: 10P 2 is camera 12, sent as 11, while 10P 7 is 17, beyond 16 videos,
// and sends nothing.
void TestSearchKeys::digits_data()
{
    QTest::addColumn<int>("videos");
    QTest::addColumn<QVector<int>>("keys");
    QTest::addColumn<QVector<int>>("cameras");   // params of the 74 requests
    QTest::newRow("3") << 16 << QVector<int>{Qt::Key_3} << QVector<int>{2};
    QTest::newRow("0 alone") << 16 << QVector<int>{Qt::Key_0} << QVector<int>{9};
    QTest::newRow("10P 2") << 16 << QVector<int>{K_10P, Qt::Key_2} << QVector<int>{11};
    QTest::newRow("10P 10P") << 16 << QVector<int>{K_10P, K_10P} << QVector<int>{9};
    QTest::newRow("10P 7 beyond") << 16 << QVector<int>{K_10P, Qt::Key_7} << QVector<int>{};
    QTest::newRow("9 on 8") << 8 << QVector<int>{Qt::Key_9} << QVector<int>{};
    QTest::newRow("0 on 8") << 8 << QVector<int>{Qt::Key_0} << QVector<int>{};
    QTest::newRow("two digits apart") << 16 << QVector<int>{Qt::Key_1, Qt::Key_2} << QVector<int>{0, 1};
}

void TestSearchKeys::digits()
{
    QFETCH(int, videos);
    QFETCH(QVector<int>, keys);
    QFETCH(QVector<int>, cameras);
    m_fx.open();
    PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
    // The device settings are shared by the whole program, so the count is put back before the
    // comparison, which may leave the function.
    const int saved = dev->videos;
    dev->videos = videos;
    detached(true, 1.0);
    for (int k : keys) {
        sendKey(w(), k);
        // A digit after a finished number starts a new one.
        if (k != K_10P)
            w()->m_digitTimer.invalidate();
    }
    dev->videos = saved;
    attach();
    QVector<int> got;
    // Other request types are passed over; an empty expected list therefore means that no camera
    // was asked for, not that nothing was sent.
    for (const SentRequest &r : m_fx.sent) {
        if (r.type == TSearchWnd::Act_FullChannel)
            got.append(int(r.value));
    }
    QCOMPARE(got, cameras);
}

// Fractions follow the X directly, as in X0.25, while whole rates have a space before the number,
// sign included, as in X -64.
void TestSearchKeys::rateText_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("0.25") << 0.25 << "X0.25";
    QTest::newRow("-0.25") << -0.25 << "X-0.25";
    QTest::newRow("0.5") << 0.5 << "X0.5";
    QTest::newRow("-0.5") << -0.5 << "X-0.5";
    QTest::newRow("1") << 1.0 << "X 1";
    QTest::newRow("2") << 2.0 << "X 2";
    QTest::newRow("-64") << -64.0 << "X -64";
}

void TestSearchKeys::rateText()
{
    QFETCH(double, rate);
    QFETCH(QString, text);
    QCOMPARE(TSearchWnd::rateText(rate), text);
    // Rate 0 has no number and shows the pause text; it does not depend on the row and is simply
    // checked with each.
    QCOMPARE(TSearchWnd::rateText(0.0), TString::textById(Str_Pause));
}

void TestSearchKeys::fullScreenThenExit()
{
    SearchFixture::record(QDate(2026, 2, 12), 0, 7200);
    m_fx.open();
    // Returns false when no load is pending, so this also proves that the show scheduled one.
    QVERIFY(m_fx.runDayLoad());
    w()->sl_btnclicked(TSearchWnd::Btn_Play);
    QCOMPARE(g_api.m_pbRate, 1.0);

    // Full Screen keeps playing on the whole screen.
    w()->sl_btnclicked(TSearchWnd::Btn_FullScreen);
    // The window may hide only after events have been handled, hence the wait; the state is read
    // after one more pass of the event loop.
    QTRY_VERIFY(!w()->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(w()->toLive, 0);
    QVERIFY(g_api.isPlay());
    QCOMPARE(g_api.m_mode, 1);
    QCOMPARE(w()->m_running, 1);

    // Back, then Escape leaves to the live view.
    m_fx.open();
    sendKey(w(), Qt::Key_Escape);
    QTRY_VERIFY(!w()->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(w()->toLive, 1);
    QVERIFY(!g_api.isPlay());
    QCOMPARE(g_api.m_mode, 0);
    QCOMPARE(w()->m_running, 0);
}

void TestSearchKeys::posQueryInThread()
{
    const QDate d(2026, 2, 12);
    SearchFixture::record(d);
    QVERIFY(DalSimRecDbAddEvent(2026, 2, 12, 0, 0x80, 3600, 5, "BREAD 2.50\nMILK 1.20"));
    m_fx.open();
    // Keeps the day load scheduled by the show from running in the middle of the mode change.
    w()->m_loadTimer->stop();
    w()->sl_changeIndex(0, 2);
    // The thread's end alone is not enough: its result reaches the window through the event loop,
    // so m_day is read only after processEvents().
    QTRY_VERIFY(threadEnded(w()->m_th));
    QCoreApplication::processEvents();
    QCOMPARE(w()->m_day, 12);

    // A search text longer than the field: cut to 63 bytes and terminated.
    const QString longText(70, QLatin1Char('A'));
    w()->m_posEdit->setText(longText);
    SearchQuery q;
    // A non-zero fill makes a missing terminator visible; over a zeroed record the check of
    // text[63] would pass by itself.
    memset(&q, 0x55, sizeof q);
    w()->fillPosText(&q);
    QCOMPARE(int(qstrnlen(q.text, sizeof q.text)), int(TSearchWnd::PosTextMax));
    QCOMPARE(q.text[63], '\0');

    // The day's POS event in the list, from the thread's result.
    w()->m_posEdit->clear();
    const Qt::HANDLE gui = QThread::currentThreadId();
    Qt::HANDLE replyThread = nullptr;
    // With the window as context object, the lambda runs in the window's thread although the
    // signal comes from the query thread. Recording the thread id there shows where replies are
    // handled.
    QMetaObject::Connection c = QObject::connect(w()->m_th, &QThread::finished, w(), [&] {
        replyThread = QThread::currentThreadId();
    });
    QVERIFY(m_fx.runDayLoad());
    QTRY_VERIFY(!w()->m_th->isRunning());
    QTRY_VERIFY(replyThread != nullptr);
    // The lambda refers to local variables, so it must be gone before a later run of the thread
    // ends after this function has returned.
    QObject::disconnect(c);
    QCOMPARE(replyThread, gui);
    QCOMPARE(w()->m_th->m_cmd, int(TDatasetTh::Cmd_LoadDay));
    QCOMPARE(w()->m_dayData, static_cast<void *>(&g_api.m_dayEvents));
    const QStringList items = w()->m_list->m_items;
    // The receipt's line break must appear as a tab, which keeps the event on one list line.
    QVERIFY2(!items.isEmpty() && items.last().contains(QStringLiteral("BREAD 2.50\tMILK 1.20")),
             qPrintable(items.join(QLatin1Char('|'))));

    // A command while the thread runs is dropped and leaves the copy alone.
    w()->m_th->set(TDatasetTh::Cmd_LoadSec, nullptr);
    w()->m_th->start();
    SearchQuery other;
    memset(&other, 0, sizeof other);
    other.day = 99;
    // The run may already have ended by now and the command be accepted, so the outcome is checked
    // only when set() refuses it.
    const bool taken = w()->m_th->set(TDatasetTh::Cmd_LoadDay, &other);
    // m_cmd is read only after the thread has ended.
    w()->m_th->wait();
    if (!taken)
        QCOMPARE(w()->m_th->m_cmd, int(TDatasetTh::Cmd_LoadSec));
    QCoreApplication::processEvents();
    w()->sl_changeIndex(0, 0);
    w()->m_loadTimer->stop();
}

// Option shows the pop-up; each OK of the visit is applied and saved and
// the decoder settings requested; keys go to the pop-up while it shows.
void TestSearchKeys::optionsAnswers()
{
    m_fx.open();
    w()->m_loadTimer->stop();
    QVERIFY(w()->m_opt);
    w()->sl_btnclicked(TSearchWnd::Btn_Option);
    QVERIFY(w()->m_opt->isVisible());
    detached(false, 0.0);
    // With playback stopped this key would otherwise send request 60, as the "play stopped" row
    // shows; an empty log means the pop-up received it.
    sendKey(w(), K_Play);
    QVERIFY(m_fx.sent.isEmpty());
    attach();
    w()->m_opt->hide();

    PropSearchOpt *edit = static_cast<PropSearchOpt *>(g_config->getgroup(IDX_PROP_SEARCHOPT, 0));
    PropSearchOpt *work = static_cast<PropSearchOpt *>(g_config->getgroup(IDX_PROP_SEARCHOPT, 1));
    const int saved = work->Interval;
    // Two different values in one visit show that a second OK is still taken after the first.
    for (int value : {1, 3}) {
        edit->Interval = value;
        m_fx.sent.clear();
        // Emits the pop-up's signal by name, as if it had answered; 2 is the answer that applies
        // the edit copy.
        QMetaObject::invokeMethod(w()->m_opt, "sg_request", Q_ARG(int, 2));
        QCOMPARE(work->Interval, value);
        QCOMPARE(m_fx.types(), QVector<int>{TSearchWnd::Act_SearchOpt});
    }
    // Any other answer puts the working copy back over the edit copy.
    edit->Interval = 0;
    QMetaObject::invokeMethod(w()->m_opt, "sg_request", Q_ARG(int, 3));
    // The 3 comes from the last OK of the loop and replaces the 0 just written to the edit copy.
    QCOMPARE(edit->Interval, 3);
    work->Interval = edit->Interval = saved;
}

DVR_TEST_MAIN(TestSearchKeys)
#include "tst_searchkeys.moc"
