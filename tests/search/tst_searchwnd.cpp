// The search window against the main window and the simulated record
// database: what the first show opens and loads, the calendar's marks and
// the day it chooses (repeated day, empty month, year change, a kept day),
// what each mode loads and shows, the event list and its pages, playing
// from the time line and the list, the painted calendar, the pop-ups of its
// own that the window opens on top of it.
#include <QSignalSpy>

#include "searchfixture.h"
#include "stackwatch.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tdatasetth.h"
#include "tedit.h"
#include "tfilewnd.h"
#include "threadend.h"
#include "ttime.h"
#include "tlinegraph.h"
#include "tlistview.h"
#include "tmsgwnd.h"
#include "tposview.h"
#include "tsearchopt.h"
#include "tres.h"
#include "testmain.h"

class TestSearchWnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_stack.reset(new StackWatch);
        m_fx.setUp();
        m_fx.m_pb.setClock(QDateTime(QDate(2026, 3, 10), QTime(14, 0, 0)));
    }
    void cleanupTestCase()
    {
        m_fx.tearDown();
        m_stack.reset();
    }
    void init()
    {
        m_fx.reset();
        if (g_msgWnd)
            g_msgWnd->hide();
    }

    void firstShowLoadsNewestDay();
    void repeatedDay();
    void emptyDatabaseShowsNoData();
    void monthStepsAcrossYear();
    void refreshKeepsPickedDay();
    void modeSwitches_data();
    void modeSwitches();
    void eventChannelFlags();
    void eventListPages();
    void playFromTimeLine();
    void paintedMarks();
    void resizeRecomposes();
    void overlayFrames_data();
    void overlayFrames();
    void importNames_data();
    void importNames();
    void backupOutsideTheYears_data();
    void backupOutsideTheYears();
    void queryEndsTakenInTurn();
    void popupsOverSearchWindow_data();
    void popupsOverSearchWindow();

private:
    // What the user does after an import.
    enum { Refresh, EventMode, OwnDisks, EventCheck };
    SearchFixture m_fx;
    std::unique_ptr<StackWatch> m_stack;
    TSearchWnd *w() { return m_fx.m_search; }
};

void TestSearchWnd::firstShowLoadsNewestDay()
{
    for (int d : {3, 17, 28})
        SearchFixture::record(QDate(2026, 2, d));
    // The show opens the database; the newest day is loaded a second later.
    w()->show();
    QVERIFY(w()->m_loadTimer->isActive());
    QCOMPARE(w()->m_loadTimer->interval(), 1000);
    QVERIFY(!m_fx.last(TSearchWnd::Act_LoadDataTime));
    QCoreApplication::processEvents();
    PbFixture::settle();

    const SentRequest *open = m_fx.last(TSearchWnd::Act_LoadDbTime);
    QVERIFY(open);
    QCOMPARE(open->query.mode, 0);
    QCOMPARE(open->query.chkday, 1);
    QCOMPARE(open->query.lines, w()->m_list->getMaxLine());
    QCOMPARE(open->query.szdb[0], '\0');
    // The month with the newest recording, its recorded days marked.
    QCOMPARE(w()->m_calendar->getDate().month(), 2);
    QCOMPARE(w()->m_calendar->getDate().year(), 2026);
    for (int d = 1; d <= 28; ++d)
        QCOMPARE(m_fx.mark(d), (d == 3 || d == 17 || d == 28) ? 1 : 0);
    // The newest day is chosen; its load runs now, unless a loaded machine
    // has taken the second already.
    QCOMPARE(w()->m_day, 28);
    m_fx.runDayLoad();
    const SentRequest *day = m_fx.last(TSearchWnd::Act_LoadDataTime);
    QVERIFY(day);
    QCOMPARE(day->query.day, 28);
    QCOMPARE(day->query.dayidx, -1);
    QCOMPARE(day->query.year, 2026);
    QCOMPARE(day->query.month, 2);
    QCOMPARE(w()->m_dayData, static_cast<void *>(&g_api.m_reiMaps));
    QVERIFY(g_api.m_reiMaps.dayA[0] & 1);
    // The decoder waits paused at the start of the day.
    QVERIFY(g_api.isPlay());
    QCOMPARE(g_api.m_pbRate, 0.0);
    // A second show after Full Screen keeps the day.
    w()->sl_btnclicked(TSearchWnd::Btn_FullScreen);
    QCoreApplication::processEvents();
    QCOMPARE(w()->toLive, 0);
    m_fx.sent.clear();
    m_fx.open();
    QVERIFY(!m_fx.last(TSearchWnd::Act_LoadDbTime));
    QCOMPARE(w()->m_day, 28);
}

void TestSearchWnd::repeatedDay()
{
    const QDate d(2026, 2, 10);
    SearchFixture::record(d, 0, 3600);
    SearchFixture::record(d, 7200, 9000);
    m_fx.open();
    QCOMPARE(m_fx.mark(10), 2);
    QVERIFY(!w()->m_loadTimer->isActive());
    QVERIFY(w()->m_overlapTimer->isActive());
    QCOMPARE(w()->m_overlapTimer->interval(), 700);

    // Declined: nothing is loaded, the status pop-up goes.
    w()->m_overlapTimer->stop();
    w()->sl_timeoutOverlap();
    QVERIFY(g_msgWnd->isVisible());
    QCOMPARE(g_msgWnd->type(), int(MsgType_OkCancel));
    m_fx.sent.clear();
    w()->sl_fromMsg(MsgBtn_Cancel);
    QVERIFY(!w()->m_loadTimer->isActive());
    QCOMPARE(m_fx.types(), QVector<int>{TSearchWnd::Act_StatusHide});

    // Accepted: the latest data of the day.
    w()->sl_timeoutOverlap();
    w()->sl_fromMsg(MsgBtn_Ok);
    QCOMPARE(w()->m_loadTimer->interval(), 500);
    QVERIFY(m_fx.runDayLoad());
    QCOMPARE(m_fx.last(TSearchWnd::Act_LoadDataTime)->query.dayidx, -1);
    QVERIFY(w()->m_dayData);
    QVERIFY(!(g_api.m_reiMaps.dayA[0] & 1));   // the second recording: 02:00..
    QVERIFY(g_api.m_reiMaps.dayA[0] & 4);

    // The first instance chosen in the pop-up of the day's cell.
    w()->m_calendar->setDay(10);
    w()->sl_dayindex(1);
    QCOMPARE(w()->m_loadTimer->interval(), 100);
    QVERIFY(m_fx.runDayLoad());
    QCOMPARE(m_fx.last(TSearchWnd::Act_LoadDataTime)->query.dayidx, 1);
    QVERIFY(g_api.m_reiMaps.dayA[0] & 1);
}

void TestSearchWnd::emptyDatabaseShowsNoData()
{
    m_fx.open();
    QVERIFY(m_fx.last(TSearchWnd::Act_LoadDbTime));
    QVERIFY(!w()->m_loadTimer->isActive());
    QVERIFY(g_msgWnd->isVisible());
    for (int d = 1; d <= 28; ++d)
        QCOMPARE(m_fx.mark(d), 0);
    QVERIFY(m_fx.types().contains(TSearchWnd::Act_StatusHide));
}

void TestSearchWnd::monthStepsAcrossYear()
{
    SearchFixture::record(QDate(2025, 12, 5));
    SearchFixture::record(QDate(2025, 12, 30));
    SearchFixture::record(QDate(2026, 1, 2));
    m_fx.open();
    QCOMPARE(w()->m_calendar->getDate(), QDate(2026, 1, 2));
    QCOMPARE(w()->m_day, 2);

    w()->sl_state(-1);
    QCOMPARE(m_fx.sent.last().type, int(TSearchWnd::Act_LoadMonthAll));
    QCOMPARE(w()->m_calendar->getDate().year(), 2025);
    QCOMPARE(w()->m_calendar->getDate().month(), 12);
    QCOMPARE(m_fx.mark(5), 1);
    QCOMPARE(m_fx.mark(30), 1);
    QCOMPARE(m_fx.mark(6), 0);

    w()->sl_state(1);
    QCOMPARE(m_fx.sent.last().type, int(TSearchWnd::Act_LoadMonth));
    QCOMPARE(w()->m_calendar->getDate().year(), 2026);
    QCOMPARE(w()->m_calendar->getDate().month(), 1);
    QCOMPARE(m_fx.mark(2), 1);

    // Past the last month: "No Data", the month stays.
    w()->sl_state(1);
    QVERIFY(g_msgWnd->isVisible());
    QCOMPARE(w()->m_calendar->getDate().month(), 1);
    QCOMPARE(m_fx.mark(2), 1);
}

void TestSearchWnd::refreshKeepsPickedDay()
{
    SearchFixture::record(QDate(2026, 2, 5));
    SearchFixture::record(QDate(2026, 2, 20));
    m_fx.open();
    QVERIFY(m_fx.runDayLoad());
    QCOMPARE(w()->m_day, 20);

    w()->sl_dblclicked(QDate(2026, 2, 5));
    QCOMPARE(w()->m_loadTimer->interval(), 100);
    QVERIFY(m_fx.runDayLoad());
    QCOMPARE(m_fx.last(TSearchWnd::Act_LoadDataTime)->query.day, 5);

    w()->sl_btnclicked(TSearchWnd::Btn_Refresh);
    QCOMPARE(w()->m_day, 5);
    QCOMPARE(w()->m_loadTimer->interval(), 1000);
    QVERIFY(m_fx.runDayLoad());

    // A kept day without recording is loaded all the same, sooner.
    w()->m_calendar->setDay(7);
    w()->sl_btnclicked(TSearchWnd::Btn_Refresh);
    QCOMPARE(w()->m_day, 7);
    QCOMPARE(w()->m_loadTimer->interval(), 500);
    w()->m_loadTimer->stop();
}

void TestSearchWnd::modeSwitches_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("openCode");   // 0: the query thread opens
    QTest::addColumn<bool>("graph");
    QTest::addColumn<bool>("list");
    QTest::addColumn<bool>("posView");
    QTest::addColumn<int>("channels");   // Channel combo entries, -1 hidden
    QTest::addColumn<bool>("cameras");
    QTest::newRow("time") << 0 << int(TSearchWnd::Act_LoadDbTime) << true << false << false << -1 << true;
    QTest::newRow("event") << 1 << int(TSearchWnd::Act_LoadDbEvt) << false << true << false << 17 << true;
    QTest::newRow("pos") << 2 << 0 << false << true << true << -1 << true;
    QTest::newRow("thumbnail") << 3 << int(TSearchWnd::Act_LoadDbTime) << true << false << false << 16 << false;
    QTest::newRow("panorama") << 4 << int(TSearchWnd::Act_LoadDbTime) << true << false << false << 16 << false;
}

void TestSearchWnd::modeSwitches()
{
    QFETCH(int, mode);
    QFETCH(int, openCode);
    QFETCH(bool, graph);
    QFETCH(bool, list);
    QFETCH(bool, posView);
    QFETCH(int, channels);
    QFETCH(bool, cameras);
    SearchFixture::record(QDate(2026, 2, 12));
    QVERIFY(DalSimRecDbAddEvent(2026, 2, 12, 0, 0x80, 600, 5, "TOTAL 9.99"));
    const int start = mode == 0 ? 1 : 0;
    m_fx.open();
    w()->m_loadTimer->stop();
    w()->sl_changeIndex(0, start);
    QTRY_VERIFY(threadEnded(w()->m_th));
    QCoreApplication::processEvents();
    w()->m_loadTimer->stop();
    m_fx.sent.clear();

    w()->sl_changeIndex(0, mode);
    QCOMPARE(w()->m_mode, mode);
    if (openCode) {
        const SentRequest *open = m_fx.last(openCode);
        QVERIFY(open);
        QCOMPARE(open->query.mode, mode);
    } else {
        QVERIFY(!m_fx.last(TSearchWnd::Act_LoadDbTime) && !m_fx.last(TSearchWnd::Act_LoadDbEvt));
        QTRY_VERIFY(threadEnded(w()->m_th));
        QCoreApplication::processEvents();
        QCOMPARE(w()->m_th->m_cmd, int(TDatasetTh::Cmd_OpenDb));
        QCOMPARE(w()->m_th->m_req.evttype, 5);
    }
    // The reply marked the month and chose the day.
    QCOMPARE(m_fx.mark(12), 1);
    QCOMPARE(w()->m_day, 12);
    QVERIFY(w()->m_loadTimer->isActive());
    QCOMPARE(w()->m_graph->isVisible(), graph);
    QCOMPARE(w()->m_list->isVisible(), list);
    QCOMPARE(w()->m_posView->isVisible(), posView);
    QCOMPARE(w()->m_cbChannel->isVisible(), channels >= 0);
    if (channels >= 0)
        QCOMPARE(w()->m_cbChannel->count(), channels);
    QCOMPARE(w()->m_btn[TSearchWnd::Btn_Cam0]->isVisible(), cameras);
    QCOMPARE(w()->m_btn[TSearchWnd::Btn_Cam0 + 15]->isVisible(), cameras);

    // The day goes to the time line or the list.
    QVERIFY(m_fx.runDayLoad());
    QTRY_VERIFY(threadEnded(w()->m_th));
    QCoreApplication::processEvents();
    QCOMPARE(w()->m_dayData, graph ? static_cast<void *>(&g_api.m_reiMaps)
                                   : static_cast<void *>(&g_api.m_dayEvents));
    w()->sl_changeIndex(0, 0);
    w()->m_loadTimer->stop();
}

void TestSearchWnd::eventChannelFlags()
{
    SearchFixture::record(QDate(2026, 2, 12));
    m_fx.open();
    w()->m_loadTimer->stop();
    w()->sl_changeIndex(0, 1);
    const SentRequest *all = m_fx.last(TSearchWnd::Act_LoadDbEvt);
    QVERIFY(all);
    for (int i = 0; i < 64; ++i)
        QCOMPARE(int(all->query.channel[i]), i < 16 ? 1 : 0);
    w()->sl_changeIndex(2, 3);
    const SentRequest *three = m_fx.last(TSearchWnd::Act_LoadDbEvt);
    for (int i = 0; i < 64; ++i)
        QCOMPARE(int(three->query.channel[i]), i == 2 ? 1 : 0);
    w()->sl_changeIndex(0, 0);
    w()->m_loadTimer->stop();
}

void TestSearchWnd::eventListPages()
{
    const QDate d(2026, 2, 12);
    SearchFixture::record(d);
    // Motion events of camera 1, one a minute from 01:01:01; the first
    // lasts 0 s.
    for (int i = 0; i < 10; ++i)
        QVERIFY(DalSimRecDbAddEvent(2026, 2, 12, 0, 64, 3661 + 60 * i, i * 10));
    m_fx.open();
    w()->m_loadTimer->stop();
    w()->sl_changeIndex(0, 1);
    QVERIFY(m_fx.runDayLoad());
    const int lines = w()->m_list->getMaxLine();
    QVERIFY(lines > 0);
    // The last page first.
    QVERIFY(w()->m_page >= 0);
    QVERIFY(!w()->m_list->m_items.isEmpty());
    const QString first = w()->m_list->m_items.first();
    QVERIFY2(first.startsWith(QString::asprintf("%04d ", w()->m_page * lines + 1)), qPrintable(first));

    // Next page on the last page wraps to the first.
    const int pages = g_api.m_dayEvents.pages;
    QVERIFY(pages >= 1);
    w()->m_page = pages - 1;
    w()->sl_fromlist(2, 0);
    QVERIFY(m_fx.runDayLoad());
    const SentRequest *load = m_fx.last(TSearchWnd::Act_LoadDataEvt);
    QCOMPARE(load->query.page, 0);
    QCOMPARE(load->query.chkday, 0);
    const QStringList items = w()->m_list->m_items;
    QVERIFY(!items.isEmpty() && items.first().startsWith(QStringLiteral("0001 ")));
    const int motion = items.indexOf(QRegularExpression(QStringLiteral("^\\d{4} 01:01:01 \\(00:01\\) Motion1")));
    QVERIFY2(motion >= 0, qPrintable(items.join(QLatin1Char('|'))));
    QCOMPARE(w()->m_list->m_itemData.value(motion), 3661);

    // Previous page on the first goes to the last.
    w()->sl_fromlist(1, 0);
    QCOMPARE(w()->m_page, pages - 1);
    w()->m_loadTimer->stop();

    // Playing from a line.
    m_fx.sent.clear();
    w()->sl_clickedList(3661);
    QCOMPARE(m_fx.sent.first().type, int(TSearchWnd::Act_CtrlPlay));
    QCOMPARE(int(m_fx.sent.first().value), 3661);
    QCOMPARE(w()->m_playSec, 3661);
    QVERIFY(g_api.isPlay());
    QCOMPARE(g_api.m_pbRate, 1.0);
    w()->sl_changeIndex(0, 0);
    w()->m_loadTimer->stop();
}

void TestSearchWnd::playFromTimeLine()
{
    SearchFixture::record(QDate(2026, 2, 12), 0, 7200);
    m_fx.open();
    QVERIFY(m_fx.runDayLoad());
    m_fx.sent.clear();
    w()->sl_fromlinegraph(1, 1800);
    QCOMPARE(m_fx.sent.first().type, int(TSearchWnd::Act_CtrlPlay));
    QCOMPARE(int(m_fx.sent.first().value), 1800);
    QCOMPARE(g_api.m_pbRate, 1.0);
    PbFixture::tick(1);
    QCOMPARE(w()->m_rateText, QStringLiteral("X 1"));
    w()->updatePlayTime(2026, 2, 12, 0, 30, 5);
    QVERIFY(w()->m_playTimeText.contains(QStringLiteral("00:30:05")));

    // A pick while playing moves the position; the field shows it.
    m_fx.sent.clear();
    w()->sl_fromlinegraph(0, 100);
    QCOMPARE(m_fx.types(), QVector<int>{TSearchWnd::Act_CtrlGoto});
    QCOMPARE(w()->m_time->time(), QTime(0, 1, 40));
    // A cursor step while paused sends nothing.
    g_api.decRate(0.0);
    g_api.m_pbRate = 0.0;
    m_fx.sent.clear();
    w()->sl_fromlinegraph(2, 200);
    QVERIFY(m_fx.sent.isEmpty());

    // Goto plays from the time field.
    w()->m_time->setTime(QTime(1, 0, 0));
    w()->sl_btnclicked(TSearchWnd::Btn_Goto);
    QCOMPARE(m_fx.last(TSearchWnd::Act_CtrlPlay)->value, intptr_t(3600));
    QCOMPARE(w()->m_playSec, 3600);
}

void TestSearchWnd::paintedMarks()
{
    for (int d : {4, 18})
        SearchFixture::record(QDate(2026, 2, d));
    m_fx.open();
    w()->m_loadTimer->stop();
    TCalendar *cal = w()->m_calendar;
    const QImage shot = w()->grab().toImage();
    saveShot(w(), QStringLiteral("search_marks"));
    const QColor focus = g_res->color(CLR_CTRL_FOCUS);
    auto focusPixels = [&](int day) {
        const QRect cell = cal->cellRect(cal->cellOfDay(day)).adjusted(4, 4, -4, -4)
                               .translated(cal->pos());
        int n = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (qAbs(c.red() - focus.red()) + qAbs(c.green() - focus.green())
                        + qAbs(c.blue() - focus.blue()) < 60)
                    ++n;
            }
        }
        return n;
    };
    QVERIFY(focusPixels(4) > 0);
    QVERIFY(focusPixels(18) > 0);
    for (int d : {3, 5, 11, 25})
        QCOMPARE(focusPixels(d), 0);
    // The video rectangle is left for the decoder's picture.
    const QRect inner = w()->innerRect();
    QVERIFY(inner.width() > w()->width() / 2);
    QVERIFY(inner.height() > w()->height() / 2);
    QVERIFY(!inner.contains(cal->geometry().center()));
    QVERIFY(!inner.intersects(w()->m_graph->geometry()));
}

// The background is composed again only for a new size; every control is
// placed again from the new corners.
void TestSearchWnd::resizeRecomposes()
{
    m_fx.open();
    w()->m_loadTimer->stop();
    const QSize old = w()->size();
    const qint64 key = w()->m_bgPixmap.cacheKey();
    w()->resize(old);
    QCOMPARE(w()->m_bgPixmap.cacheKey(), key);

    const QSize big(1920, 1080);
    w()->resize(big);
    QCOMPARE(w()->m_bgW, big.width());
    QCOMPARE(w()->m_bgH, big.height());
    QVERIFY(w()->m_bgPixmap.cacheKey() != key);
    const QRect inner = w()->innerRect();
    QCOMPARE(inner.bottom(), big.height() - g_res->metric(203) - 1);
    QCOMPARE(inner.right(), big.width() - g_res->metric(202) - 1);
    QCOMPARE(w()->m_calendar->y(), big.height() - g_res->metric(207) + g_res->scaled(10));
    QCOMPARE(w()->m_graph->width(), big.width() - g_res->metric(193) - g_res->metric(202));
    QCOMPARE(w()->m_graph->y(), big.height() - g_res->metric(203) + g_res->metric(201));
    // The video rectangle is black in the composed background.
    QCOMPARE(w()->m_bgPixmap.toImage().pixelColor(inner.center()), QColor(Qt::black));
    w()->resize(old);
    QCOMPARE(w()->m_bgW, old.width());
}

// Over the playback, as over live video: on a board whose on-screen plane
// is opaque the cells without a picture are dark, and their frames are
// drawn only while the layout is shown.
void TestSearchWnd::overlayFrames_data()
{
    QTest::addColumn<int>("opaquePlane");
    QTest::addColumn<int>("layoutShown");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<bool>("dark");
    QTest::newRow("opaque plane, layout shown") << 1 << 1 << true << true;
    QTest::newRow("opaque plane, layout being changed") << 1 << 0 << false << true;
    QTest::newRow("see-through plane") << 0 << 1 << false << false;
}

void TestSearchWnd::overlayFrames()
{
    QFETCH(int, opaquePlane);
    QFETCH(int, layoutShown);
    QFETCH(bool, frame);
    QFETCH(bool, dark);
    m_fx.open();
    w()->m_loadTimer->stop();
    PbFixture::settle();

    const int savedAlpha = g_api.m_fullOsdAlpha;
    const int savedShown = g_api.m_layoutShown;
    int savedNum;
    VidWnd savedCells[32];
    {
        QMutexLocker lock(&TDVRAPI::osdMutex());
        savedNum = g_api.m_numvid;
        memcpy(savedCells, g_api.m_vidWnd, sizeof savedCells);
        // One cell of a camera without a picture (nothing plays).
        const QRect inner = w()->innerRect();
        memset(g_api.m_vidWnd, 0, sizeof g_api.m_vidWnd);
        g_api.m_vidWnd[0] = VidWnd{1, 0, inner.x() + 40, inner.y() + 40, 240, 180};
        g_api.m_numvid = 1;
    }
    QVERIFY(g_api.noPictureMask() & 1);
    g_api.m_fullOsdAlpha = opaquePlane;
    g_api.m_layoutShown = layoutShown;
    w()->m_skipPaint = 0;
    const QImage shot = w()->grab().toImage();
    g_api.m_fullOsdAlpha = savedAlpha;
    g_api.m_layoutShown = savedShown;
    {
        QMutexLocker lock(&TDVRAPI::osdMutex());
        g_api.m_numvid = savedNum;
        memcpy(g_api.m_vidWnd, savedCells, sizeof savedCells);
    }

    const QRect inner = w()->innerRect();
    const int x = inner.x() + 40, y = inner.y() + 40;
    // The bottom and right edges of the frame (the painter's outline of
    // the rectangle to x + w - 2, y + h - 2), and the middle of the cell.
    const QColor frameColour(230, 230, 230), darkColour(16, 16, 16);
    QCOMPARE(shot.pixelColor(x + 120, y + 179) == frameColour, frame);
    QCOMPARE(shot.pixelColor(x + 239, y + 90) == frameColour, frame);
    QCOMPARE(shot.pixelColor(x + 120, y + 120) == darkColour, dark);
}

void TestSearchWnd::importNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::newRow("plain") << "DVR_20260212_1200.exe" << true;
    QTest::newRow("parent") << "../dvr/x.exe" << false;
    QTest::newRow("dotdot") << ".." << false;
    QTest::newRow("slash") << "a/b.exe" << false;
    QTest::newRow("control") << "a\nb.exe" << false;
    QTest::newRow("55 bytes fits") << QString(51, QLatin1Char('n')) + ".exe" << true;
    QTest::newRow("56 bytes too long") << QString(52, QLatin1Char('n')) + ".exe" << false;
    // The chooser hands on a name longer than its lines whole.
    QTest::newRow("73 bytes, whole") << QString(69, QLatin1Char('n')) + ".exe" << false;
}

// A name from the medium's file chooser: a bare name whose path fits the
// query's field with its terminator.
void TestSearchWnd::importNames()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    SearchFixture::record(QDate(2026, 2, 12));
    m_fx.open();
    w()->m_loadTimer->stop();
    m_fx.sent.clear();
    w()->sl_fromFile(name);
    const SentRequest *open = m_fx.last(TSearchWnd::Act_LoadDbTime);
    QCOMPARE(open != nullptr, taken);
    if (taken) {
        const QByteArray path = QByteArray("/backup/") + name.toLatin1();
        QCOMPARE(QByteArray(open->query.szdb, int(qstrnlen(open->query.szdb, sizeof open->query.szdb))), path);
        QCOMPARE(QByteArray(w()->m_szdb), path);
        // Import again returns to the unit's own disks.
        g_api.m_extDb = 1;
        w()->sl_btnclicked(TSearchWnd::Btn_Import);
        g_api.m_extDb = 0;
        QCOMPARE(m_fx.last(TSearchWnd::Act_LoadDbTime)->query.szdb[0], '\0');
    } else {
        QCOMPARE(w()->m_szdb[0], '\0');
        // Refused with its message.
        QVERIFY(g_msgWnd && g_msgWnd->isVisible());
        QCOMPARE(g_msgWnd->text(), TString::textById(Str_NoData));
    }
    if (g_msgWnd)
        g_msgWnd->hide();
    w()->m_loadTimer->stop();
}

// A backup file on the USB medium whose recordings bear a date outside the
// years a search may ask for: imported as the user does it, its month
// moves the calendar there, and every search from that date (the day the
// import loads, Refresh, another mode, the way back to the unit's disks) is
// refused; none of them leaves the window waiting at "Please wait...".
void TestSearchWnd::backupOutsideTheYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("then");
    QTest::newRow("99999, refresh") << 99999 << int(Refresh);
    QTest::newRow("99999, event mode") << 99999 << int(EventMode);
    QTest::newRow("99999, back to the disks") << 99999 << int(OwnDisks);
    QTest::newRow("3001, refresh") << 3001 << int(Refresh);
    QTest::newRow("-3, event check box") << -3 << int(EventCheck);
}

void TestSearchWnd::backupOutsideTheYears()
{
    QFETCH(int, year);
    QFETCH(int, then);
    QWidget *status = m_fx.m_pb.m_main->m_wnd[ID_WND_STATUS];
    QVERIFY(status && g_fileWnd);
    SearchFixture::record(QDate(2026, 2, 12));
    DalSimBackupMedium(true);
    QFile::remove(unitPath("/backup/far.exe"));
    QVERIFY(DalSimBackupWriteFile("far.exe", "DALSIM-BACKUP-DB 1\nD " + std::to_string(year)
                                                 + " 1 15 0\nS 0 0 0 3600\n"));
    m_fx.open();
    m_fx.runDayLoad();
    QTRY_VERIFY(!status->isVisible());

    w()->sl_btnclicked(TSearchWnd::Btn_Import);
    QTRY_VERIFY_WITH_TIMEOUT(g_fileWnd->isVisible(), 10000);
    g_fileWnd->hide();
    emit g_fileWnd->sg_reply(QStringLiteral("far.exe"));
    PbFixture::settle();
    QVERIFY(g_api.m_extDb);
    QCOMPARE(w()->m_calendar->getDate().year(), year);
    QCOMPARE(w()->m_calendar->getDate().month(), 1);
    // The newest day's load is refused.
    QVERIFY(m_fx.runDayLoad());
    QVERIFY(!status->isVisible());

    m_fx.sent.clear();
    switch (then) {
    case Refresh:
        w()->sl_btnclicked(TSearchWnd::Btn_Refresh);
        break;
    case EventMode:
        w()->m_cbMode->setCurrentIndex(TSearchWnd::Mode_Event);
        break;
    case OwnDisks:
        w()->sl_btnclicked(TSearchWnd::Btn_Import);
        break;
    case EventCheck:
        w()->m_btn[TSearchWnd::Btn_EventChk]->click();
        break;
    }
    PbFixture::settle();
    // The search was asked for and refused.
    QVERIFY(m_fx.types().contains(TSearchWnd::Act_StatusShow));
    QVERIFY(m_fx.last(TSearchWnd::Act_LoadDbTime) || m_fx.last(TSearchWnd::Act_LoadDbEvt));
    QVERIFY(!status->isVisible());
    QFile::remove(unitPath("/backup/far.exe"));
}

// The query thread's next run starts, and ends, before the end of the run
// before it has reached the window (a POS search's open, then its day):
// the window takes each run's own result in turn, the month first, then
// the day, though taking the first end lets the second one in.
void TestSearchWnd::queryEndsTakenInTurn()
{
    // The 3rd recorded without receipts, the 12th with one.
    SearchFixture::record(QDate(2026, 2, 3));
    SearchFixture::record(QDate(2026, 2, 12));
    QVERIFY(DalSimRecDbAddEvent(2026, 2, 12, 0, 0x80, 600, 5, "TOTAL 9.99"));
    m_fx.open();
    w()->m_loadTimer->stop();
    QCOMPARE(m_fx.mark(3), 1);
    QCOMPARE(m_fx.mark(12), 1);

    // A POS search for "TOTAL".
    w()->m_posEdit->setText(QStringLiteral("TOTAL"));
    w()->sl_changeIndex(0, TSearchWnd::Mode_Pos);
    QCOMPARE(w()->m_th->m_cmd, int(TDatasetTh::Cmd_OpenDb));
    QVERIFY(w()->m_th->wait(10000));
    w()->sl_today(12, -1);
    QCOMPARE(w()->m_th->m_cmd, int(TDatasetTh::Cmd_LoadDay));
    QVERIFY(w()->m_th->wait(10000));
    QTRY_VERIFY(w()->m_dayData == static_cast<void *>(&g_api.m_dayEvents));
    QCoreApplication::processEvents();

    // The month: the days with a receipt marked, the 12th chosen.
    QCOMPARE(m_fx.mark(3), 0);
    QCOMPARE(m_fx.mark(12), 1);
    QCOMPARE(w()->m_day, 12);
    // Then the day: its receipt listed.
    QCOMPARE(w()->m_dayData, static_cast<void *>(&g_api.m_dayEvents));
    QCOMPARE(w()->m_list->m_items.size(), 1);
    QVERIFY2(w()->m_list->m_items.first().contains(QStringLiteral("TOTAL 9.99")),
             qPrintable(w()->m_list->m_items.first()));
    w()->m_loadTimer->stop();
    w()->m_posEdit->clear();
    w()->sl_changeIndex(0, 0);
    QTRY_VERIFY(threadEnded(w()->m_th));
    w()->m_loadTimer->stop();
}

// Import's file chooser (once the medium is mounted) and Option's pop-up
// come over the search window, also when the main window that holds it has
// been raised over their place since they were last shown.
void TestSearchWnd::popupsOverSearchWindow_data()
{
    QTest::addColumn<bool>("import");
    QTest::newRow("file chooser of Import") << true;
    QTest::newRow("options") << false;
}

void TestSearchWnd::popupsOverSearchWindow()
{
    QFETCH(bool, import);
    QWidget *pop = import ? static_cast<QWidget *>(g_fileWnd) : static_cast<QWidget *>(w()->m_opt);
    QVERIFY(pop && pop->isWindow());
    DalSimBackupMedium(import);
    m_fx.open();
    w()->m_loadTimer->stop();
    QVERIFY(pop->winId());
    w()->window()->raise();
    QVERIFY(m_stack->above(w(), pop));
    if (import) {
        QVERIFY(!g_api.m_extDb);
        w()->sl_btnclicked(TSearchWnd::Btn_Import);
        QTRY_VERIFY_WITH_TIMEOUT(g_fileWnd->isVisible(), 10000);
    } else {
        w()->sl_btnclicked(TSearchWnd::Btn_Option);
        QVERIFY(w()->m_opt->isVisible());
    }
    QVERIFY(m_stack->above(pop, w()));
    pop->hide();
    DalSimBackupMedium(false);
}

DVR_TEST_MAIN(TestSearchWnd)
#include "tst_searchwnd.moc"
