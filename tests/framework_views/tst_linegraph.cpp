// The recording time line: geometry and time conversions, the arrow keys at
// each zoom level, zoom and paging buttons, playback position and painting
// from the record masks.
#include <QSignalSpy>
#include <QtTest>

#include <vector>

#include "tbutton.h"
#include "tlinegraph.h"
#include "viewfixture.h"
#include "testmain.h"

// 648 wide: the graph starts at 72, 24 cells of 24 pixels, 150 s a pixel
// over the whole day.
static const QSize kSize(648, 120);

// The tests share three zoom levels: 0 spans the day (86400 s), 1 two hours (7200 s) and 2 ten
// minutes (600 s). Each sg_request carries a type and a second of the day: 0 for a released press,
// 1 for a double click or Enter, 2 for an arrow key, and 3 for a changed or paged span, whose
// value is the span's start.
class TstLineGraph : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { loadSkin(); }
    void layoutAndConversions();
    void arrowKeys_data();
    void arrowKeys();
    void zoomKeepsCursorTime();
    void pagingButtons();
    void updatePosClamps();
    void pressHoldsPlaybackCursor();
    void enterPlaysFromCursor();
    void keysOnlyWhileEntered();
    void paintsRecordedMinutes();
    void tinyWidgetDoesNotDivide();
};

// A shown time line with the focus, built anew for each test. The widget belongs to top, which
// deletes it as its child.
struct Graph
{
    QWidget top;
    TLineGraph *g;
    explicit Graph(int rows = 4)
    {
        top.resize(kSize + QSize(20, 20));
        g = new TLineGraph(&top, rows, 0);
        g->init();
        g->setSize(kSize);
        g->layoutButtons();
        showActive(&top);
        // As the screen does before it posts Enter to the time line.
        g->setFocus(Qt::OtherFocusReason);
        // On failure this macro returns from the constructor only; the failure is recorded, but
        // the test body still runs on.
        QTRY_VERIFY(g->hasFocus());
    }
    // Cursor at second `sec` of the span at the current level.
    void cursorAt(int sec) { g->m_posCur = g->time2pos(sec - g->m_ts); }
};

// Has the same form as one QSignalSpy entry, so a whole request can be compared at once.
static QList<QVariant> req(int type, int val) { return QList<QVariant>{type, val}; }

// The numbers follow from the 648 by 120 size: (648 - 72) / 24 gives cells of 24 pixels, and the
// height of 120 holds a 20 pixel strip on top, four rows and the button band.
void TstLineGraph::layoutAndConversions()
{
    Graph f;
    TLineGraph *g = f.g;
    QCOMPARE(g->m_left, 72);
    QCOMPARE(g->m_cellW, 24);
    QCOMPARE(g->m_rowH, 20);
    // 3600 s at 150 s a pixel is 24 pixels, and 72 + 24 = 96.
    QCOMPARE(g->time2pos(3600), 96);
    QCOMPARE(g->pos2time(96), 3600);
    // The last pixel stands for 575 * 150 = 86250 s, so the conversion stays below the day's end.
    QCOMPARE(g->pos2time(72 + 575), 86250);
    QCOMPARE(g->m_bandRect, QRect(0, 100, 648, 20));
    QCOMPARE(g->m_btn[0]->pos(), QPoint(2, 100));
    QCOMPARE(g->m_btn[5]->pos(), QPoint(648 - 42, 100));
    // Slots 2 and 3 of the button array stay null, so code that walks the array has to test each
    // entry.
    QVERIFY(!g->m_btn[2] && !g->m_btn[3]);
}

// An arrow step is 1/24 of the span: 3600 s, 300 s or 25 s by level.
void TstLineGraph::arrowKeys_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("ts");
    QTest::addColumn<int>("cursor");  // seconds of the day
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("newTs");
    QTest::addColumn<int>("emitted"); // -1: nothing
    // 82800 + 3600 would be 86400, which is already outside the day, so the cursor stays and
    // nothing is sent.
    QTest::newRow("right at the day's last step") << 0 << 0 << 82800 << (int)Qt::Key_Right << 0 << -1;
    QTest::newRow("left at the first step") << 0 << 0 << 0 << (int)Qt::Key_Left << 0 << -1;
    QTest::newRow("left inside first step goes to start") << 0 << 0 << 1800 << (int)Qt::Key_Left << 0 << 0;
    // A plain subtraction would give 150 s, one pixel from the edge; the expected stop is the
    // start itself.
    QTest::newRow("left from second step goes to 0") << 0 << 0 << 3750 << (int)Qt::Key_Left << 0 << 0;
    QTest::newRow("right a whole step") << 0 << 0 << 3600 << (int)Qt::Key_Right << 0 << 7200;
    QTest::newRow("ten minutes steps 25 s") << 2 << 49200 << 49200 << (int)Qt::Key_Right << 49200 << 49225;
    // At the left edge the span moves back by 7200 s, and the cursor still makes its own step:
    // 43200 - 300 = 42900.
    QTest::newRow("left pages back two hours") << 1 << 43200 << 43200 << (int)Qt::Key_Left << 36000 << 42900;
    // 50100 + 300 reaches the end of the span, which belongs to the next one, so the view pages
    // and the cursor stands at its start.
    QTest::newRow("right pages forward") << 1 << 43200 << 50100 << (int)Qt::Key_Right << 50400 << 50400;
    QTest::newRow("right at the day's end") << 1 << 79200 << 86100 << (int)Qt::Key_Right << 79200 << -1;
}

void TstLineGraph::arrowKeys()
{
    QFETCH(int, zoom);
    QFETCH(int, ts);
    QFETCH(int, cursor);
    QFETCH(int, key);
    QFETCH(int, newTs);
    QFETCH(int, emitted);
    Graph f;
    TLineGraph *g = f.g;
    // Reach the level through the buttons, then place span and cursor.
    for (int z = 0; z < zoom; ++z)
        g->sl_btnclicked(1, 0);
    QCOMPARE(g->m_zoom, zoom);
    // Start and end are set before the cursor, because cursorAt converts relative to m_ts.
    g->m_ts = ts;
    g->m_te = ts + TLineGraph::span(zoom);
    f.cursorAt(cursor);
    // Makes sure that the second falls exactly on a pixel, as rounding here would upset the
    // expected values.
    QCOMPARE(g->pos2time(g->m_posCur), cursor);
    // Arrow keys work only once the line is entered; the spy is created afterwards so that it sees
    // the arrow alone.
    sendKey(g, Qt::Key_Enter);
    QSignalSpy spy(g, SIGNAL(sg_request(int, int)));
    QCOMPARE(g->isLock(key), 1);
    QCOMPARE(g->m_ts, newTs);
    if (emitted < 0) {
        QVERIFY(spy.isEmpty());
        QCOMPARE(g->pos2time(g->m_posCur), cursor);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), req(2, emitted));
    }
}

// Spans are aligned to multiples of their length, not centred on the cursor: 13:47:30 lies in
// 12:00 to 14:00, then in 13:40 to 13:50.
void TstLineGraph::zoomKeepsCursorTime()
{
    Graph f;
    TLineGraph *g = f.g;
    const int t = 13 * 3600 + 47 * 60 + 30;
    f.cursorAt(t);
    QSignalSpy spy(g, SIGNAL(sg_request(int, int)));
    g->sl_btnclicked(1, 0);
    QCOMPARE(g->m_ts, 12 * 3600);
    QCOMPARE(g->m_te, 14 * 3600);
    QCOMPARE(g->pos2time(g->m_posCur), t);
    g->sl_btnclicked(1, 0);
    QCOMPARE(g->m_ts, 13 * 3600 + 40 * 60);
    QCOMPARE(g->m_te, 13 * 3600 + 50 * 60);
    QCOMPARE(g->m_cellW, 28);
    QCOMPARE(g->pos2time(g->m_posCur), t);
    shot(&f.top, "linegraph_ten_minutes");
    g->sl_btnclicked(1, 0); // deepest level: nothing
    g->sl_btnclicked(4, 0);
    QCOMPARE(g->m_zoom, 1);
    QCOMPARE(g->m_ts, 12 * 3600);
    g->sl_btnclicked(4, 0);
    QCOMPARE(g->m_zoom, 0);
    QCOMPARE(g->m_ts, 0);
    g->sl_btnclicked(4, 0);
    // Two zooms in and two out report; the extra click at either limit sends nothing.
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.at(0), req(3, 43200));
    QCOMPARE(spy.at(1), req(3, 49200));
    QCOMPARE(spy.at(3), req(3, 0));
}

void TstLineGraph::pagingButtons()
{
    Graph f;
    TLineGraph *g = f.g;
    QSignalSpy spy(g, SIGNAL(sg_request(int, int)));
    g->sl_btnclicked(0, 0);
    g->sl_btnclicked(5, 0);
    QVERIFY(spy.isEmpty()); // nothing to page over the whole day
    g->sl_btnclicked(1, 0); // 00:00 .. 02:00
    spy.clear();
    g->sl_btnclicked(0, 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), req(3, 0)); // still reported at the start
    const int x = g->m_posCur;
    // Eleven pages of 7200 s lead from 0 to 79200, the last span of the day, where a further click
    // is silent.
    for (int i = 0; i < 11; ++i)
        g->sl_btnclicked(5, 0);
    QCOMPARE(g->m_ts, 79200);
    QCOMPARE(g->m_te, 86400);
    QCOMPARE(g->m_posCur, x); // the cursor keeps its place
    spy.clear();
    g->sl_btnclicked(5, 0);
    QVERIFY(spy.isEmpty());
    QCOMPARE(g->m_ts, 79200);
}

// A position outside the span parks the cursor at the nearer edge. The end is exclusive, so 50000
// becomes second 43199 of a span ending at 43200.
void TstLineGraph::updatePosClamps()
{
    Graph f;
    TLineGraph *g = f.g;
    g->sl_btnclicked(1, 0);
    g->m_ts = 36000;
    g->m_te = 43200;
    g->updatePos(30000);
    QCOMPARE(g->m_posCur, g->m_left);
    g->updatePos(50000);
    QCOMPARE(g->m_posCur, g->time2pos(43199 - 36000));
    g->updatePos(39600);
    QCOMPARE(g->pos2time(g->m_posCur), 39600);
}

void TstLineGraph::pressHoldsPlaybackCursor()
{
    Graph f;
    TLineGraph *g = f.g;
    QSignalSpy spy(g, SIGNAL(sg_request(int, int)));
    const QPoint p(96, 30);
    QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(g->m_posCur, 96);
    QCOMPARE(g->m_active, 1);
    // Between press and release playback must not pull the cursor away, so this update is ignored;
    // the same call after the release moves it to 72 + 7200 / 150 = 120.
    g->updatePos(7200);
    QCOMPARE(g->m_posCur, 96);
    QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, p);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), req(0, 3600));
    g->updatePos(7200);
    QCOMPARE(g->m_posCur, 120);
    QTest::mouseDClick(g, Qt::LeftButton, Qt::NoModifier, QPoint(120, 30));
    QCOMPARE(spy.last(), req(1, 7200));
}

void TstLineGraph::enterPlaysFromCursor()
{
    Graph f;
    TLineGraph *g = f.g;
    f.cursorAt(5 * 3600);
    sendKey(g, Qt::Key_Return);
    QCOMPARE(g->m_keyEntered, 1);
    QSignalSpy spy(g, SIGNAL(sg_request(int, int)));
    // The first Enter only enters the line; the second one, while entered, asks for playback at
    // the cursor.
    g->isLock(Qt::Key_Enter);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), req(1, 5 * 3600));
    // Down reaches the "+" button; Enter there zooms in.
    g->isLock(Qt::Key_Down);
    QTRY_VERIFY(g->m_btn[1]->hasFocus());
    // The empty slots 2 and 3 are skipped, so right from button 1 lands on button 4.
    g->isLock(Qt::Key_Right);
    QTRY_VERIFY(g->m_btn[4]->hasFocus());
    g->isLock(Qt::Key_Left);
    QTRY_VERIFY(g->m_btn[1]->hasFocus());
    g->isLock(Qt::Key_Enter);
    QTRY_COMPARE(g->m_zoom, 1);
    // Up from a button hands the keys back to the time line.
    g->isLock(Qt::Key_Up);
    QTRY_VERIFY(g->hasFocus());
    QCOMPARE(g->m_active, 1);
}

void TstLineGraph::keysOnlyWhileEntered()
{
    Graph f;
    TLineGraph *g = f.g;
    QCOMPARE(g->isLock(Qt::Key_Right), 0);
    sendKey(g, Qt::Key_Enter);
    // While entered even a key without a function is used up, so it cannot reach the screen
    // behind.
    QCOMPARE(g->isLock(Qt::Key_F3), 1);
    QCOMPARE(g->isLock(Qt::Key_Escape), 1);
    QCOMPARE(g->isLock(Qt::Key_Right), 0);
}

void TstLineGraph::paintsRecordedMinutes()
{
    // Each array holds 32 channel words per hour with a bit per minute, or per minute with a bit
    // per second; the second array follows the first. The vectors are declared before the graph
    // and so outlive it, which matters because it goes on reading them after setMasks.
    std::vector<uint64_t> hour(2 * 24 * 32, 0), min(2 * 1440 * 32, 0);
    // Channel 1 (second row): 10:00 .. 10:59 in the first array; channel
    // 2: 12:00 .. 12:29 in the second.
    hour[(10 * 32) + 1] = ~0ull;
    // Bits 0 to 29 are set, so minute 10 must be lit and minute 40 dark.
    hour[((24 + 12) * 32) + 2] = (1ull << 30) - 1;
    Graph f;
    TLineGraph *g = f.g;
    g->setMasks(hour.data(), min.data());
    shot(g, "linegraph_day");
    QImage img = g->grab().toImage();
    const QRgb litc = qRgb(100, 255, 200);
    // Samples one pixel right of the time's position, halfway down the row below the 20 pixel
    // strip.
    auto at = [&](int sec, int row) { return img.pixel(g->time2pos(sec) + 1, 20 + row * 20 + 10); };
    QCOMPARE(at(10 * 3600 + 1800, 1), litc);
    QVERIFY(at(10 * 3600 + 1800, 0) != litc);
    QVERIFY(at(11 * 3600 + 1800, 1) != litc);
    QCOMPARE(at(12 * 3600 + 600, 2), litc);
    QVERIFY(at(12 * 3600 + 2400, 2) != litc);
    // One row for channel 3 only, at ten minutes: seconds 0..9 of 12:00.
    min[(12 * 60) * 32 + 2] = 0x3ff;
    // One row starting at channel index 2, for which the word above was set after setMasks.
    g->setRows(1, 2);
    f.cursorAt(12 * 3600 + 300);
    g->sl_btnclicked(1, 0);
    g->sl_btnclicked(1, 0);
    QCOMPARE(g->m_ts, 12 * 3600);
    img = g->grab().toImage();
    // At this level time2pos counts from the start of the span: second 4 is inside the recorded 0
    // to 9, second 20 is not.
    QCOMPARE(img.pixel(g->time2pos(4) + 1, 40), litc);
    QVERIFY(img.pixel(g->time2pos(20) + 1, 40) != litc);
    shot(g, "linegraph_one_channel");
}

// With no rows and a width below the 72 pixel margin both cell sizes are 0, so converting,
// painting, stepping and zooming must all cope with a zero divisor.
void TstLineGraph::tinyWidgetDoesNotDivide()
{
    QWidget top;
    TLineGraph g(&top, 0, 0);
    g.init();
    g.setSize(QSize(20, 30));
    g.layoutButtons();
    QCOMPARE(g.m_cellW, 0);
    QCOMPARE(g.m_rowH, 0);
    QCOMPARE(g.pos2time(10), 0);
    QVERIFY(!g.grab().toImage().isNull());
    sendKey(&g, Qt::Key_Enter);
    g.isLock(Qt::Key_Right);
    g.isLock(Qt::Key_Left);
    g.sl_btnclicked(1, 0);
}

DVR_TEST_MAIN(TstLineGraph)
#include "tst_linegraph.moc"
