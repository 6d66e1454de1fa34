// Live layout arithmetic against the simulated board's layouts: pages per
// layout and camera count, the camera list of each page, hit-testing of the
// video windows, the channel-order swap with its repair, applying a layout
// and the spot counters.
//
// Layout ids of the simulated board: 1 (one cell), 2 (4 cells), 3 (one big
// and 5 small), 4 (9), 6 (one big and 12 small), 9 (16), 17 (32).
#include "livefixture.h"

#include <QSignalSpy>
#include "testmain.h"

namespace {

QList<int> chainOf(int layout, int sw)
{
    int cells[32];
    for (int &c : cells)
        c = -1;
    g_api.makeChain(layout, sw, cells);
    QList<int> out;
    const int n = TDVRAPI::numLayoutCam(layout);
    for (int i = 0; i < n; ++i)
        out << cells[i];
    return out;
}

QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

} // namespace

class TestLiveLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void selectableLayouts();
    void pages_data();
    void pages();
    void chain_data();
    void chain();
    void orderedChain();
    void splitOfPosition_data();
    void splitOfPosition();
    void hitTest();
    void swap_data();
    void swap();
    void swapNeverLeavesTheTable();
    void applyLayout();
    void layoutChangeRedrawsCellTimes_data();
    void layoutChangeRedrawsCellTimes();
    void layoutKeysAskForBoardLayouts();
    void spotPopupCountdown();
    void spothdSequenceLength();

private:
    std::unique_ptr<LiveFixture> m_fx;
};

void TestLiveLayout::init()
{
    m_fx.reset(new LiveFixture);
}

void TestLiveLayout::cleanup()
{
    m_fx.reset();
}

void TestLiveLayout::selectableLayouts()
{
    // The built-in board's sixteen cameras: 1, 4, 1 + 7, 1 + 12, 9, 2 + 8, 16.
    QCOMPARE(g_api.m_numLayout, 7);
    QCOMPARE(g_api.layoutAt(0), 1);
    QCOMPARE(g_api.layoutAt(3), 10);
    QCOMPARE(g_api.layoutAt(6), 9);
    QCOMPARE(g_api.layoutAt(7), 1);     // out of range: the one-camera layout
    QCOMPARE(g_api.layoutAt(-1), 1);
    QCOMPARE(g_api.indexOfLayout(4), 4);
    QCOMPARE(g_api.indexOfLayout(77), 0);
    QCOMPARE(TDVRAPI::numLayoutCam(77), 1);   // the library answers 0
    QCOMPARE(TDVRAPI::numLayoutBigCam(3), 1);
    g_api.m_pVoutCaps = nullptr;
    QCOMPARE(g_api.layoutAt(0), 1);
}

void TestLiveLayout::pages_data()
{
    QTest::addColumn<int>("videos");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("partial");
    QTest::newRow("4 cameras, 4 cells") << 4 << 2 << 1 << false;
    QTest::newRow("16 cameras, 4 cells") << 16 << 2 << 4 << true;
    QTest::newRow("16 cameras, 1 big + 5") << 16 << 3 << 3 << true;
    QTest::newRow("16 cameras, 9 cells") << 16 << 4 << 2 << true;
    QTest::newRow("16 cameras, 16 cells") << 16 << 9 << 1 << false;
    QTest::newRow("16 cameras, 1 cell") << 16 << 1 << 16 << true;
    QTest::newRow("4 cameras, 9 cells") << 4 << 4 << 1 << false;
    QTest::newRow("1 camera, 1 big + 5") << 1 << 3 << 1 << false;
    QTest::newRow("no camera") << 0 << 2 << 1 << false;
}

void TestLiveLayout::pages()
{
    QFETCH(int, videos);
    QFETCH(int, layout);
    QFETCH(int, pages);
    QFETCH(bool, partial);
    LiveFixture::setVideos(videos);
    QCOMPARE(g_api.numLayoutSwitch(layout), pages);
    QCOMPARE(g_api.isPartialLayout(layout), partial);
}

void TestLiveLayout::chain_data()
{
    QTest::addColumn<int>("videos");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("sw");
    QTest::addColumn<QList<int>>("cells");
    QTest::newRow("4 cells, page 0") << 16 << 2 << 0 << range(0, 3);
    QTest::newRow("4 cells, page 1") << 16 << 2 << 1 << range(4, 7);
    QTest::newRow("4 cells, page 3") << 16 << 2 << 3 << range(12, 15);
    QTest::newRow("big + 5, page 0") << 16 << 3 << 0 << (QList<int>{0} + range(1, 5));
    QTest::newRow("big + 5, page 2") << 16 << 3 << 2 << (QList<int>{0} + range(11, 15));
    QTest::newRow("big + 5, page 3 wraps") << 16 << 3 << 3 << (QList<int>{0} + range(1, 5));
    QTest::newRow("9 cells, last page wraps") << 16 << 4 << 1 << (range(9, 15) + QList<int>{0, 1});
    // More cells than cameras: the chain wraps, and the extra cells repeat
    // the positions after the big cells.
    QTest::newRow("4 cameras, 9 cells") << 4 << 4 << 0 << QList<int>{0, 1, 2, 3, 0, 1, 2, 3, 0};
    QTest::newRow("2 cameras, big + 5") << 2 << 3 << 0 << QList<int>{0, 1, 1, 1, 1, 1};
    // No camera beyond the big cell: nothing to repeat.
    QTest::newRow("1 camera, big + 5") << 1 << 3 << 0 << QList<int>{0, -1, -1, -1, -1, -1};
    QTest::newRow("one cell, page 5") << 16 << 1 << 5 << QList<int>{5};
    QTest::newRow("32 cells, 16 cameras") << 16 << 17 << 0 << (range(0, 15) + range(0, 15));
}

void TestLiveLayout::chain()
{
    QFETCH(int, videos);
    QFETCH(int, layout);
    QFETCH(int, sw);
    QFETCH(QList<int>, cells);
    LiveFixture::setVideos(videos);
    QCOMPARE(chainOf(layout, sw), cells);
}

// Positions become cameras through the channel order; the cells beyond the
// cameras keep their bare positions.
void TestLiveLayout::orderedChain()
{
    LiveFixture::setVideos(4);
    const int order[] = {2, 0, 3, 1};
    memcpy(g_api.m_chOrder, order, sizeof order);
    QCOMPARE(chainOf(2, 0), (QList<int>{2, 0, 3, 1}));
    QCOMPARE(chainOf(3, 0), (QList<int>{2, 0, 3, 1, 1, 2}));
    QCOMPARE(g_api.chAtPos(2), 3);
    QCOMPARE(g_api.chAtPos(9), 2);      // outside: position 0
    QCOMPARE(g_api.posOfCh(1), 3);
    g_api.m_chOrder[0] = 7;             // not a camera of the unit
    QCOMPARE(g_api.chAtPos(0), 0);
    QCOMPARE(g_api.posOfCh(2), 4);      // missing: `videos`
}

void TestLiveLayout::splitOfPosition_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("sw");
    QTest::newRow("4 cells, position 9") << 2 << 9 << 2;
    QTest::newRow("4 cells, position 3") << 2 << 3 << 0;
    QTest::newRow("big + 5, big cell") << 3 << 0 << 0;
    QTest::newRow("big + 5, position 6") << 3 << 6 << 1;
    QTest::newRow("big + 5, position 15") << 3 << 15 << 2;
    QTest::newRow("negative") << 2 << -3 << 0;
}

void TestLiveLayout::splitOfPosition()
{
    QFETCH(int, layout);
    QFETCH(int, pos);
    QFETCH(int, sw);
    QCOMPARE(g_api.findSplitSw(layout, pos), sw);
}

// The 1280 x 720 screen in 4 cells of 640 x 360.
void TestLiveLayout::hitTest()
{
    LiveFixture::show(2, 1);
    QCOMPARE(g_api.m_numvid, 4);
    QCOMPARE(g_api.cellAt(0, 0), 4);
    QCOMPARE(g_api.cellAt(639, 359), 4);
    QCOMPARE(g_api.cellAt(640, 0), 5);      // the border x + w is the next window's
    QCOMPARE(g_api.cellAt(0, 360), 6);
    QCOMPARE(g_api.cellAt(1279, 719), 7);
    QCOMPARE(g_api.cellAt(1280, 10), -1);
    QCOMPARE(g_api.cellAt(-1, 10), -1);

    // An empty cell (its order entry names no camera of the unit) answers
    // -1.
    LiveFixture::setVideos(4);
    g_api.m_chOrder[3] = 7;
    LiveFixture::show(2, 0);
    QCOMPARE(g_api.cellAt(700, 400), -1);
    QCOMPARE(g_api.cellAt(700, 10), 1);
}

void TestLiveLayout::swap_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("chA");
    QTest::addColumn<int>("chB");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("swap") << QList<int>{0, 1, 2, 3} << 1 << 3 << 0 << QList<int>{0, 3, 2, 1};
    QTest::newRow("ordered table") << QList<int>{3, 2, 1, 0} << 3 << 2 << 0 << QList<int>{2, 3, 1, 0};
    QTest::newRow("duplicate repaired") << QList<int>{0, 1, 1, 3} << 0 << 3 << 0 << QList<int>{0, 1, 2, 3};
    QTest::newRow("missing camera repaired") << QList<int>{0, 1, 1, 3} << 2 << 0 << 0 << QList<int>{0, 1, 2, 3};
    QTest::newRow("camera out of range") << QList<int>{0, 1, 2, 3} << 0 << 4 << -1 << QList<int>{0, 1, 2, 3};
    QTest::newRow("negative camera") << QList<int>{0, 1, 2, 3} << -1 << 2 << -1 << QList<int>{0, 1, 2, 3};
}

void TestLiveLayout::swap()
{
    QFETCH(QList<int>, before);
    QFETCH(int, chA);
    QFETCH(int, chB);
    QFETCH(int, result);
    QFETCH(QList<int>, after);
    LiveFixture::setVideos(4);
    for (int i = 0; i < before.size(); ++i)
        g_api.m_chOrder[i] = before.at(i);
    QCOMPARE(g_api.swapChOrder(chA, chB), result);
    QList<int> now;
    for (int i = 0; i < after.size(); ++i)
        now << g_api.m_chOrder[i];
    QCOMPARE(now, after);
    // The entries beyond the cameras are not touched.
    QCOMPARE(g_api.m_chOrder[4], 4);
}

// With 16 cameras a camera missing from the table has the position 16,
// outside the table: the swap repairs instead of reaching past it.
void TestLiveLayout::swapNeverLeavesTheTable()
{
    for (int i = 0; i < PROP_MAX_CH; ++i)
        g_api.m_chOrder[i] = i;
    g_api.m_chOrder[15] = 14;
    QVERIFY(g_api.checkChOrderSwap(15, 3));
    QCOMPARE(g_api.swapChOrder(15, 3), 0);
    for (int i = 0; i < PROP_MAX_CH; ++i)
        QCOMPARE(g_api.m_chOrder[i], i);
    // A value past 16 counts as broken, compared unsigned.
    g_api.m_chOrder[2] = -5;
    QVERIFY(g_api.checkChOrderSwap(0, -5));
}

void TestLiveLayout::applyLayout()
{
    QSignalSpy spy(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    LiveFixture::show(2, 2);
    QCOMPARE(g_api.m_layout, 2);
    QCOMPARE(g_api.m_sw, 2);
    QCOMPARE(g_api.m_layoutShown.load(), 1);
    int cams[32];
    QCOMPARE(DalSimVoutLayout(0, cams), 2);
    QCOMPARE(QList<int>(cams, cams + 5), (QList<int>{8, 9, 10, 11, -1}));
    int repaint = 0;
    for (const QList<QVariant> &m : spy)
        repaint += m.at(0).toInt() == SIG_OSD_POS_UPDATE && m.at(2).toInt() == (1280 << 16) + 720;
    QCOMPARE(repaint, 2);

    // The same layout and page: nothing happens.
    DalSimClearJournal();
    g_api.m_fFreeze = 1;
    g_api.dispLayout(2, 2);
    QCOMPARE(DalSimJournalCount("DalVoutSetLayout"), 0);
    QCOMPARE(g_api.m_fFreeze, 1);

    // (-1, -1) applies the current layout and page again, live.
    g_api.dispLayout(-1, -1);
    QCOMPARE(DalSimJournalCount("DalVoutSetLayout"), 1);
    QCOMPARE(g_api.m_sw, 2);
    QCOMPARE(g_api.m_fFreeze, 0);

    // A page past the last one shows page 0; a new layout keeps the page
    // when it has one.
    g_api.dispLayout(-1, 9);
    QCOMPARE(g_api.m_sw, 0);
    g_api.dispLayout(4, -1);
    QCOMPARE(g_api.m_layout, 4);
    QCOMPARE(g_api.m_sw, 0);
    QCOMPARE(g_api.m_numvid, 9);
}

// In paused thumbnail or panorama playback a layout change clears the
// cells' times: the next time report, with the same seconds, draws every
// cell again.
void TestLiveLayout::layoutChangeRedrawsCellTimes_data()
{
    QTest::addColumn<int>("searchMode");
    QTest::newRow("thumbnail") << 3;
    QTest::newRow("panorama") << 4;
}

void TestLiveLayout::layoutChangeRedrawsCellTimes()
{
    QFETCH(int, searchMode);
    LiveFixture::show(2, 0);
    g_api.m_mode = 1;
    g_api.m_searchMode = searchMode;
    g_api.m_thumbCount = 4;
    static DecInfoBlock info;
    memset(&info, 0, sizeof info);
    info.time.year = 2026;
    info.time.month = 3;
    info.time.day = 10;
    info.time.sec = 3600.0;
    for (int i = 0; i < 4; ++i) {
        info.ch[i].year = 2026;
        info.ch[i].month = 3;
        info.ch[i].day = 10;
        info.ch[i].sec = 3600.0 + i;
    }
    g_api.runDecInfo(CBT_DEC_TIME, &info);
    QSignalSpy lines(&g_api, SIGNAL(sg_infoLine(int,QString)));
    g_api.runDecInfo(CBT_DEC_TIME, &info);   // paused: nothing new
    QCOMPARE(lines.size(), 0);

    g_api.dispLayout(4, 0);
    g_api.runDecInfo(CBT_DEC_TIME, &info);
    QCOMPARE(lines.size(), 4);
    g_api.m_mode = 0;
    g_api.m_searchMode = 0;
}

// The front panel's layout keys ask for ids the simulated board has, with
// the cell counts their names say.
void TestLiveLayout::layoutKeysAskForBoardLayouts()
{
    QCOMPARE(TDVRAPI::numLayoutCam(2), 4);
    QCOMPARE(TDVRAPI::numLayoutCam(4), 9);
    QCOMPARE(TDVRAPI::numLayoutCam(10), 13);
    QCOMPARE(TDVRAPI::numLayoutBigCam(10), 1);
    QCOMPARE(TDVRAPI::numLayoutCam(9), 16);
}

void TestLiveLayout::spotPopupCountdown()
{
    g_api.m_spotPopupCh = 3;
    g_api.m_spotPopupDur = 2;
    g_api.tickSpotPopup();
    QCOMPARE(g_api.m_spotPopupCh, 3);
    QCOMPARE(g_api.m_spotPopupDur, 1);
    g_api.tickSpotPopup();
    QCOMPARE(g_api.m_spotPopupCh, -1);

    g_api.m_spotPopupCh = 5;
    g_api.m_spotPopupDur = 0;           // no time left: ends at once
    g_api.tickSpotPopup();
    QCOMPARE(g_api.m_spotPopupCh, -1);

    g_api.m_spotPopupCh = 20;           // not a camera: left alone
    g_api.m_spotPopupDur = 4;
    g_api.tickSpotPopup();
    QCOMPARE(g_api.m_spotPopupDur, 4);
}

void TestLiveLayout::spothdSequenceLength()
{
    PropSpotHd *spothd = LiveFixture::work<PropSpotHd>(IDX_PROP_SPOTHD);
    for (int &o : spothd->orders)
        o = -1;
    g_api.m_spothdIdx = 3;
    g_api.spothdSetdevice();
    QCOMPARE(g_api.m_spothdIdx, 0);
    QCOMPARE(g_api.m_spothdNum, 0);
    spothd->orders[1] = 4;
    spothd->orders[6] = 2;
    spothd->orders[9] = 99;             // not a camera
    g_api.spothdSetdevice();
    QCOMPARE(g_api.m_spothdNum, 7);
}

DVR_TEST_MAIN(TestLiveLayout)
#include "tst_livelayout.moc"
