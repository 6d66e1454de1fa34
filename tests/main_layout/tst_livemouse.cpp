// The live view's mouse (drag-swap of cameras, rubber band, double click,
// wheel zoom) and the main window's painting over the video.
#include "layoutfixture.h"
#include "manualtick.h"

#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include "liveframes.h"
#include "tlogthread.h"
#include "tmain-live.h"
#include "tptzwnd.h"
#include "tsearchwnd.h"
#include "tstring.h"
#include "tzoomwnd.h"
#include "paintwatch.h"
#include "testmain.h"

class TestLiveMouse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_main = m_fx.start();
        QVERIFY(m_main);
        QCOMPARE(m_main->screenSize(), QSize(1280, 720));
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    void init()
    {
        for (int i = 0; i < PROP_MAX_CH; ++i) {
            g_api.m_chOrder[i] = i;
            for (int copy : {0, 1})
                LayoutFixture::group<PropDisplay>(IDX_PROP_DISPLAY, copy)->orders[i] = i;
        }
        g_api.m_userOn = true;
        m_main->stopSequence();
        m_main->resetZoom();
        m_main->resetMouseState();
        m_main->m_zoomTime.invalidate();
        m_main->m_rightPress = 0;
        m_fx.settle();
    }

    void dragSwapsTwoCameras();
    void dragWithoutSwap_data();
    void dragWithoutSwap();
    void dragDistance_data();
    void dragDistance();
    void rubberBandZoom_data();
    void rubberBandZoom();
    void wheelZoom_data();
    void wheelZoom();
    void wheelCentreStaysInside();
    void wheelInCellsShowsCamera();
    void doubleClickInAndOut();
    void rightClickEndsZoom();
    void zoomEndsWithItsLayout_data();
    void zoomEndsWithItsLayout();
    void rightClickMenuZoomsCameraUnderClick();
    void paintsBandFreezeAndDarkScreen();
    void clockReplacesHiddenInfoBar();
    void tickRepaintsTheClockWhereItShows_data();
    void tickRepaintsTheClockWhereItShows();
    void tickErasesTheClockWhereItStopsShowing_data();
    void tickErasesTheClockWhereItStopsShowing();
    void everyPixelPaintedOnEveryPath_data();
    void everyPixelPaintedOnEveryPath();

private:
    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, pos, m_main->mapToGlobal(pos), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(m_main, &e);
    }
    void drag(QPoint from, QPoint to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        const QPoint mid = (from + to) / 2;
        mouse(QEvent::MouseMove, mid, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void wheel(QPoint pos, int delta)
    {
        QWheelEvent e(QPointF(pos), QPointF(m_main->mapToGlobal(pos)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_main, &e);
    }
    static void lastZoom(double *ratio, double *x, double *y) { DalSimZoom(ratio, x, y); }

    LayoutFixture m_fx;
    TMain *m_main = nullptr;
};

// Four cells of 640 x 360: the first camera dragged onto the second.
void TestLiveMouse::dragSwapsTwoCameras()
{
    m_fx.showNow(2, 0);
    drag(QPoint(320, 180), QPoint(960, 180));
    QCOMPARE(g_api.m_chOrder[0], 1);
    QCOMPARE(g_api.m_chOrder[1], 0);
    for (int copy : {0, 1}) {
        const PropDisplay *d = LayoutFixture::group<PropDisplay>(IDX_PROP_DISPLAY, copy);
        QCOMPARE(d->orders[0], 1);
        QCOMPARE(d->orders[1], 0);
        QCOMPARE(d->orders[2], 2);
    }
    // Kept for the next start: the quick options, written by the log
    // writer, and the settings file.
    g_api.m_logTh->finish();
    TQuickOpt quick(unitPath("/dvr/quickOpt.conf"));
    quick.load();
    int orders[PROP_MAX_CH];
    quick.getOrders(orders);
    QCOMPARE(orders[0], 1);
    QCOMPARE(orders[1], 0);
    // The output shows the new order.
    m_fx.settle();
    QCOMPARE(LayoutFixture::cells(), QVector<int>({1, 0, 2, 3}));
    QCOMPARE(m_main->m_bDrag, 0);
    QCOMPARE(m_main->m_pressPending, 0);
}

void TestLiveMouse::dragWithoutSwap_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("sequence");
    QTest::newRow("onto itself") << QPoint(100, 100) << QPoint(300, 300) << true << false;
    QTest::newRow("outside every cell") << QPoint(100, 100) << QPoint(1500, 100) << true << false;
    QTest::newRow("moved too little") << QPoint(630, 100) << QPoint(645, 100) << true << false;
    QTest::newRow("nobody logged in") << QPoint(320, 180) << QPoint(960, 180) << false << false;
    QTest::newRow("sequence running") << QPoint(320, 180) << QPoint(960, 180) << true << true;
}

void TestLiveMouse::dragWithoutSwap()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, loggedIn);
    QFETCH(bool, sequence);
    m_fx.showNow(2, 0);
    g_api.m_userOn = loggedIn;
    m_main->m_seqOn = sequence ? 1 : 0;
    drag(from, to);
    m_main->m_seqOn = 0;
    for (int i = 0; i < 4; ++i)
        QCOMPARE(g_api.m_chOrder[i], i);
    QCOMPARE(LayoutFixture::group<PropDisplay>(IDX_PROP_DISPLAY, 1)->orders[0], 0);
}

void TestLiveMouse::dragDistance_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<bool>("swapped");
    // Four cells of 640 x 360: from near the corner of the first cell into
    // the second; the x and y distances are added.
    QTest::newRow("(10, 9): no drag") << QPoint(635, 175) << QPoint(645, 184) << false;
    QTest::newRow("(10, 10): a drag") << QPoint(635, 175) << QPoint(645, 185) << true;
    QTest::newRow("(-10, -10): a drag") << QPoint(645, 185) << QPoint(635, 175) << true;
}

// A press becomes a drag once the pointer is 20 pixels or more from it, the
// x and y distances added; only a drag swaps the two cameras.
void TestLiveMouse::dragDistance()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(bool, swapped);
    m_fx.showNow(2, 0);
    drag(from, to);
    QCOMPARE(g_api.m_chOrder[0], swapped ? 1 : 0);
    QCOMPARE(g_api.m_chOrder[1], swapped ? 0 : 1);
}

void TestLiveMouse::rubberBandZoom_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // 320 x 200: the height decides, 720 / 200; the band grows to 355 wide.
    QTest::newRow("band") << QPoint(100, 100) << QPoint(420, 300) << 3.6 << 0.10 << 0.19;
    QTest::newRow("drawn backwards") << QPoint(420, 300) << QPoint(100, 100) << 3.6 << 0.10 << 0.19;
    // 40 x 0: far beyond the device's 4x, which gives a 320 x 180 band.
    QTest::newRow("flat band, at most the maximum") << QPoint(100, 100) << QPoint(140, 100) << 4.0
                                                    << 0.10 << 0.18;
    QTest::newRow("too small") << QPoint(100, 100) << QPoint(130, 125) << 1.0 << -1.0 << -1.0;
}

void TestLiveMouse::rubberBandZoom()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(double, ratio);
    QFETCH(double, x);
    QFETCH(double, y);
    m_fx.showNow(1, 0);
    const int before = DalSimJournalCount("DalVoutZoom");
    drag(from, to);
    QVERIFY(qFuzzyCompare(m_main->m_zoomRatio, ratio));
    QVERIFY(m_main->m_rubberRect.isEmpty());
    QCOMPARE(m_main->m_ptStart, m_main->m_ptEnd);
    if (x < 0) {
        QCOMPARE(DalSimJournalCount("DalVoutZoom"), before);
        return;
    }
    QCOMPARE(DalSimJournalCount("DalVoutZoom"), before + 1);
    double r, zx, zy;
    lastZoom(&r, &zx, &zy);
    QVERIFY(qFuzzyCompare(r, ratio));
    QVERIFY2(qAbs(zx - x) < 1e-9 && qAbs(zy - y) < 1e-9, qPrintable(QStringLiteral("%1 %2").arg(zx).arg(zy)));
    // Zoomed: a second band does nothing.
    drag(QPoint(500, 500), QPoint(700, 650));
    QVERIFY(qFuzzyCompare(m_main->m_zoomRatio, ratio));
    QCOMPARE(DalSimJournalCount("DalVoutZoom"), before + 1);
}

void TestLiveMouse::wheelZoom_data()
{
    QTest::addColumn<QVector<int>>("turns");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("zoomCalls");
    QTest::newRow("three up") << QVector<int>({120, 120, 120}) << 1.3 << 3;
    QTest::newRow("down at 1.0") << QVector<int>({-120}) << 1.0 << 0;
    QTest::newRow("up and back") << QVector<int>({120, 120, -120, -120, -120}) << 1.0 << 4;
    QTest::newRow("to the maximum") << QVector<int>(40, 120) << 4.0 << 30;
}

void TestLiveMouse::wheelZoom()
{
    QFETCH(QVector<int>, turns);
    QFETCH(double, ratio);
    QFETCH(int, zoomCalls);
    m_fx.showNow(1, 0);
    const int before = DalSimJournalCount("DalVoutZoom");
    for (int d : turns)
        wheel(QPoint(640, 360), d);
    QVERIFY2(qFuzzyCompare(m_main->m_zoomRatio, ratio), qPrintable(QString::number(m_main->m_zoomRatio)));
    QCOMPARE(DalSimJournalCount("DalVoutZoom") - before, zoomCalls);
    if (zoomCalls) {
        double r, x, y;
        lastZoom(&r, &x, &y);
        QVERIFY(qFuzzyCompare(r, ratio));
    }
}

// A turn at the top-left corner: the view moves to that corner and no
// further.
void TestLiveMouse::wheelCentreStaysInside()
{
    m_fx.showNow(1, 0);
    wheel(QPoint(0, 0), 120);
    QCOMPARE(m_main->m_zoomPtStart, QPoint(581, 327));
    QCOMPARE(m_main->m_zoomPtEnd, QPoint(1280 - 581, 720 - 327));
    QCOMPARE(m_main->m_zoomPtCur, QPoint(581, 327));
    double r, x, y;
    lastZoom(&r, &x, &y);
    QVERIFY(qFuzzyCompare(r, 1.1));
    QCOMPARE(x, 0.0);
    QCOMPARE(y, 0.0);
    wheel(QPoint(1279, 719), 120);
    QVERIFY(m_main->m_zoomPtCur.x() <= m_main->m_zoomPtEnd.x());
    QVERIFY(m_main->m_zoomPtCur.y() <= m_main->m_zoomPtEnd.y());
    QVERIFY(m_main->m_zoomPtCur.x() >= m_main->m_zoomPtStart.x());
}

void TestLiveMouse::wheelInCellsShowsCamera()
{
    m_fx.showNow(4, 1);
    // Nine cells of 426 x 240; the second page starts at camera 9.
    wheel(QPoint(500, 300), -120);
    m_fx.settle();
    QCOMPARE(g_api.m_layout, 1);
    QCOMPARE(g_api.m_sw, 13);
    QCOMPARE(m_main->m_prevLayout, 4);
    QCOMPARE(m_main->m_prevSw, 1);
}

// A double click shows the camera alone and a second one returns to the
// layout and page.
void TestLiveMouse::doubleClickInAndOut()
{
    // Nine cells of 426 x 240; the second page starts at camera 9.
    m_fx.showNow(4, 1);
    m_main->m_seqOn = 1;
    m_main->m_popupCh = 3;
    m_main->m_popupCount = 9;
    mouse(QEvent::MouseButtonDblClick, QPoint(330, 190), Qt::LeftButton, Qt::LeftButton);
    m_fx.settle();
    QCOMPARE(m_main->m_seqOn, 0);
    QCOMPARE(m_main->m_popupCh, -1);
    QCOMPARE(m_main->m_popupCount, 0);
    QCOMPARE(g_api.m_layout, 1);
    QCOMPARE(g_api.m_sw, 9);
    QCOMPARE(m_main->m_audioCh, 9);
    // Right after it, a band is no zoom.
    mouse(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, QPoint(500, 400), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPoint(500, 400), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(m_main->m_zoomRatio, 1.0);

    mouse(QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    m_fx.settle();
    QCOMPARE(g_api.m_layout, 4);
    QCOMPARE(g_api.m_sw, 1);
    // The right button does nothing.
    mouse(QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::RightButton, Qt::RightButton);
    m_fx.settle();
    QCOMPARE(g_api.m_layout, 4);

    // From a camera shown alone with nothing remembered: the last layout.
    m_main->m_prevLayout = -1;
    m_fx.showNow(1, 2);
    mouse(QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    m_fx.settle();
    QCOMPARE(g_api.m_layout, 9);
    QCOMPARE(g_api.m_sw, 0);
}

// The right button's menu runs the chosen entry: "Zoom" takes the camera
// under the click.
void TestLiveMouse::rightClickMenuZoomsCameraUnderClick()
{
    m_fx.showNow(2, 0);
    const QString zoom = TString::textById(Str_Zoom);
    QMetaObject::Connection c = connect(m_main->m_menu, &QMenu::aboutToShow, this, [this, zoom] {
        QTimer::singleShot(50, m_main->m_menu, [this, zoom] {
            for (QAction *a : m_main->m_menu->actions()) {
                if (a->whatsThis() == zoom) {
                    m_main->m_menu->setActiveAction(a);
                    QTest::keyClick(m_main->m_menu, Qt::Key_Return);
                    return;
                }
            }
            m_main->m_menu->close();
        });
    });
    // Camera 3 is in the lower right cell.
    mouse(QEvent::MouseButtonPress, QPoint(960, 540), Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, QPoint(960, 540), Qt::RightButton, Qt::NoButton);
    disconnect(c);
    QWidget *w = m_main->m_wnd[ID_WND_ZOOM];
    QVERIFY(w);
    QTRY_VERIFY(w->isVisible());
    QCOMPARE(m_main->m_menuPos, QPoint(0, 0));
    QTRY_COMPARE(LayoutFixture::cells(), QVector<int>({3}));
    w->hide();
    g_api.stopZoom();
    m_fx.showNow(2, 0);
}

void TestLiveMouse::rightClickEndsZoom()
{
    m_fx.showNow(1, 0);
    wheel(QPoint(640, 360), 120);
    wheel(QPoint(640, 360), 120);
    QVERIFY(m_main->m_zoomRatio > 1.0);
    mouse(QEvent::MouseButtonPress, QPoint(50, 50), Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, QPoint(50, 50), Qt::RightButton, Qt::NoButton);
    QCOMPARE(m_main->m_zoomRatio, 1.0);
    QCOMPARE(m_main->m_rightPress, 1);
    double r, x, y;
    lastZoom(&r, &x, &y);
    QCOMPARE(r, 1.0);
}

// What ends the live view's zoom, from a camera shown alone at ratio 1.5.
enum ZoomEnd {
    DoubleClickBack,     // from the split, a double click in and out again
    SameCameraKey,       // the digit of the camera shown alone
    OtherCameraKey,
    NextPageKey,
    LayoutKey,
    BoardLayout,         // the board's layout event
    SearchToPlayback,    // the search window hides for a playback on the live screen
    SequenceStep,
    ReleaseOverWindow,   // a release on the live view while a window is open
    RightClick,
    PopupShows,          // an event pop-up shows its own camera alone
    PopupReturns,        // the pop-up, zoomed into, returns to the layout before it
    PtzView,             // the PTZ window's one-camera view starts
    ZoomWindow,          // the zoom window starts its view and is left again
    SearchWindow,        // the search window shows, then leaves to the live view
    PlaybackToLive,      // a zoom made in the playback on the live screen, then STOP
};

namespace {

const QString kWholeZoom = QStringLiteral("ratio:1.00 x:-1.00 y:-1.00");
const QString kZoomWindowStart = QStringLiteral("ratio:2.00 x:0.50 y:0.50");

// The output zooms asked of the board since its journal was last cleared.
QStringList zoomsAsked()
{
    QStringList asked;
    for (const DalSimCall &c : DalSimJournal()) {
        if (c.name == "DalVoutZoom")
            asked << QString::fromStdString(c.args);
    }
    return asked;
}

} // namespace

void TestLiveMouse::zoomEndsWithItsLayout_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("turns");     // wheel turns up before it
    QTest::addColumn<int>("layout");    // what the output shows after it
    QTest::addColumn<int>("sw");

    QTest::newRow("double click back to the split") << int(DoubleClickBack) << 5 << 9 << 0;
    QTest::newRow("key of the camera shown") << int(SameCameraKey) << 5 << 1 << 5;
    QTest::newRow("key of another camera") << int(OtherCameraKey) << 5 << 1 << 7;
    QTest::newRow("next page key") << int(NextPageKey) << 5 << 1 << 6;
    QTest::newRow("layout key") << int(LayoutKey) << 5 << 2 << 0;
    QTest::newRow("layout from the board") << int(BoardLayout) << 5 << 4 << 0;
    QTest::newRow("search closing into playback") << int(SearchToPlayback) << 5 << 1 << 5;
    QTest::newRow("sequence moves on") << int(SequenceStep) << 5 << 1 << 6;
    QTest::newRow("release with a window open") << int(ReleaseOverWindow) << 5 << 1 << 5;
    QTest::newRow("right click") << int(RightClick) << 5 << 1 << 5;
    QTest::newRow("pop-up of another camera") << int(PopupShows) << 5 << 1 << 3;
    QTest::newRow("pop-up returning") << int(PopupReturns) << 5 << 4 << 1;
    QTest::newRow("PTZ view") << int(PtzView) << 5 << 1 << 5;
    QTest::newRow("zoom window") << int(ZoomWindow) << 5 << 1 << 5;
    QTest::newRow("search window") << int(SearchWindow) << 5 << 1 << 5;
    QTest::newRow("playback zoomed, back to live") << int(PlaybackToLive) << 5 << 1 << 5;
    // Not zoomed: nothing goes to the output's zoom.
    QTest::newRow("unzoomed: double click back") << int(DoubleClickBack) << 0 << 9 << 0;
    QTest::newRow("unzoomed: key of the camera shown") << int(SameCameraKey) << 0 << 1 << 5;
    QTest::newRow("unzoomed: layout key") << int(LayoutKey) << 0 << 2 << 0;
    QTest::newRow("unzoomed: pop-up") << int(PopupShows) << 0 << 1 << 3;
    QTest::newRow("unzoomed: zoom window") << int(ZoomWindow) << 0 << 1 << 5;
    QTest::newRow("unzoomed: search window") << int(SearchWindow) << 0 << 1 << 5;
    QTest::newRow("unzoomed: playback, back to live") << int(PlaybackToLive) << 0 << 1 << 5;
}

// Wherever the live view's zoom ends, the output's ends with it: the board
// shows the next picture whole, as a fresh one of that layout, beneath the
// titles drawn for it.  So does every other change of the picture shown: an
// event pop-up coming or going, the PTZ and zoom windows' own views and the
// search window's playback start from the whole picture, and the live view
// after them is not zoomed.
void TestLiveMouse::zoomEndsWithItsLayout()
{
    QFETCH(int, end);
    QFETCH(int, turns);
    QFETCH(int, layout);
    QFETCH(int, sw);
    // The cells' clocks stand still, and no camera of the board's own
    // loses its signal; the bars run with the real clock and are left out
    // of the comparison.
    const ManualTick manualTick;
    DalSimWaitIdle();
    // The sensors of cameras 3 and 5 pop their camera up.
    PropAlarmOut &popup = LayoutFixture::group<PropAlarm>(IDX_PROP_ALARM, 1)
        ->outputs[LayoutFixture::group<PropDevices>(IDX_PROP_DEVICES, 1)->alarmouts - 2];
    const PropAlarmOut popupWas = popup;
    popup.sensorOn[3] = popup.sensorOn[5] = 1;
    const auto restore = qScopeGuard([&] {
        popup = popupWas;
        m_main->m_popupCh = -1;
        m_main->m_popupCount = 0;
        // Out of a window's one-camera view or the search's playback that
        // the row left.
        if (g_api.m_zoomCh >= 0)
            g_api.stopZoom();
        if (g_api.m_mode != 0)
            m_main->goLive();
    });
    auto composed = [] {
        QImage img(1280, 720, QImage::Format_RGB32);
        img.fill(Qt::magenta);
        [&img] { QCOMPARE(DalSimVplaneRender(0, img.bits(), img.width(), img.height(), img.bytesPerLine()), 0); }();
        return img;
    };
    // The whole picture, whatever a row before left.
    g_api.zoomcontrol(100, 0, 0);
    m_fx.showNow(layout, sw);
    const QImage fresh = composed();

    // Camera 5 alone: from the 16 cells by a double click on it, else as
    // the layout thread shows it.
    const QPoint camera5(480, 270);
    if (end == DoubleClickBack) {
        m_fx.showNow(9, 0);
        mouse(QEvent::MouseButtonDblClick, camera5, Qt::LeftButton, Qt::LeftButton);
        m_fx.settle();
    } else if (end == PopupReturns) {
        m_fx.showNow(layout, sw);
        m_main->eventPopup(SIG_IO_SENSOR, 5, 1);
        m_fx.settle();
    } else {
        m_fx.showNow(1, 5);
    }
    QCOMPARE(g_api.m_layout, 1);
    QCOMPARE(g_api.m_sw, 5);
    for (int i = 0; i < turns; ++i)
        wheel(camera5, 120);
    QVERIFY(qFuzzyCompare(m_main->m_zoomRatio, 1.0 + 0.1 * turns));

    // Whole again where it was zoomed, else as it was.
    const QStringList whole = turns ? QStringList{kWholeZoom} : QStringList();
    DalSimClearJournal();
    switch (end) {
    case DoubleClickBack:
        mouse(QEvent::MouseButtonDblClick, camera5, Qt::LeftButton, Qt::LeftButton);
        break;
    case SameCameraKey:
        m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_6);
        break;
    case OtherCameraKey:
        m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_8);
        break;
    case NextPageKey:
        m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_F34);
        break;
    case LayoutKey:
        m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_F18);
        break;
    case BoardLayout:
        m_main->sl_fromDvr(SIG_IO_LAYOUT, 4, -1);
        break;
    case SearchToPlayback: {
        TSearchWnd *search = qobject_cast<TSearchWnd *>(m_main->m_wnd[ID_WND_SEARCH]);
        QVERIFY(search);
        search->toLive = 0;
        m_main->sl_afterShow(ID_WND_SEARCH, 0);
        search->toLive = 1;
        break;
    }
    case SequenceStep:
        m_main->seqLayout(0);
        QCOMPARE(m_main->m_seqOn, 1);
        m_main->m_seqCount = m_main->m_nMainSeqDur - 1;
        m_main->sl_fromDvr(SIG_IO_TIME, 0, int(DalSimClock()));
        m_main->stopSequence();
        break;
    case ReleaseOverWindow: {
        QWidget *info = m_main->m_wnd[ID_WND_SYSINFO];
        QVERIFY(info);
        info->show();
        mouse(QEvent::MouseButtonRelease, QPoint(100, 100), Qt::LeftButton, Qt::NoButton);
        info->hide();
        break;
    }
    case RightClick:
        mouse(QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton, Qt::RightButton);
        mouse(QEvent::MouseButtonRelease, QPoint(100, 100), Qt::RightButton, Qt::NoButton);
        break;
    case PopupShows:
        m_main->eventPopup(SIG_IO_SENSOR, 3, 1);
        QCOMPARE(m_main->m_popupCh, 3);
        break;
    case PopupReturns:
        QCOMPARE(m_main->m_popupCh, 5);
        m_main->m_popupCount = 1;
        m_main->popupTick();
        QCOMPARE(m_main->m_popupCh, -1);
        break;
    case PtzView:
        m_main->sl_fromPtz(TPtzWnd::Act_PtzViewStart, 5, 0);
        break;
    case ZoomWindow:
        // The window's own zoom (x2) goes to the whole picture, and leaving
        // it leaves the live view unzoomed.
        m_main->sl_fromZoom(TZoomWnd::Act_ZoomStart, 5, -1, -1);
        QCOMPARE(m_main->m_zoomRatio, 1.0);
        QCOMPARE(zoomsAsked(), whole + QStringList{kZoomWindowStart});
        m_main->sl_fromZoom(TZoomWnd::Act_ZoomExit, 0, -1, -1);
        break;
    case PlaybackToLive: {
        // The playback on the live screen (which ends the live zoom),
        // zoomed into as the live view was, then back to live.
        TSearchWnd *search = qobject_cast<TSearchWnd *>(m_main->m_wnd[ID_WND_SEARCH]);
        QVERIFY(search);
        m_main->sl_afterShow(ID_WND_SEARCH, 1);
        search->toLive = 0;
        m_main->sl_afterShow(ID_WND_SEARCH, 0);
        search->toLive = 1;
        m_fx.settle();
        QVERIFY(g_api.m_mode != 0);
        QCOMPARE(m_main->m_zoomRatio, 1.0);
        for (int i = 0; i < turns; ++i)
            wheel(camera5, 120);
        QVERIFY(qFuzzyCompare(m_main->m_zoomRatio, 1.0 + 0.1 * turns));
        DalSimClearJournal();
        m_main->goLive();
        break;
    }
    case SearchWindow: {
        // The playback shows through the whole output.
        m_main->sl_afterShow(ID_WND_SEARCH, 1);
        QCOMPARE(m_main->m_zoomRatio, 1.0);
        QCOMPARE(zoomsAsked(), whole);
        double r, x, y;
        lastZoom(&r, &x, &y);
        QCOMPARE(r, 1.0);
        TSearchWnd *search = qobject_cast<TSearchWnd *>(m_main->m_wnd[ID_WND_SEARCH]);
        QVERIFY(search);
        QCOMPARE(search->toLive, 1);
        m_main->sl_afterShow(ID_WND_SEARCH, 0);
        break;
    }
    }
    m_fx.settle();
    if (end == PtzView)
        QCOMPARE(g_api.m_zoomCh, 5);
    QCOMPARE(m_main->m_zoomRatio, 1.0);
    QCOMPARE(g_api.m_layout, layout);
    QCOMPARE(g_api.m_sw, sw);

    const QImage after = composed();
    QVector<bool> barRow(fresh.height(), false);
    VidWnd cells[32];
    const int n = g_api.videoWindows(cells);
    QVERIFY(n > 0);
    for (int i = 0; i < n; ++i) {
        const VidWnd &c = cells[i];
        for (int y = c.y + c.h * 6 / 10; y < c.y + c.h * 6 / 10 + c.h / 5 && y < barRow.size(); ++y)
            barRow[y] = true;
    }
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; !barRow[y] && x < fresh.width(); ++x)
            differing += fresh.pixel(x, y) != after.pixel(x, y);
    QCOMPARE(differing, 0);

    // One zoom back to the whole picture where there was one, else none;
    // the zoom window's own x2 and its way back to x1 after it.
    QStringList asked = whole;
    if (end == ZoomWindow)
        asked << kZoomWindowStart << kWholeZoom;
    QCOMPARE(zoomsAsked(), asked);
    if (turns) {
        double r, x, y;
        lastZoom(&r, &x, &y);
        QCOMPARE(r, 1.0);
    }
}

void TestLiveMouse::paintsBandFreezeAndDarkScreen()
{
    m_fx.showNow(1, 0);
    m_main->m_ptStart = QPoint(100, 100);
    m_main->m_ptEnd = QPoint(400, 300);
    m_main->m_rubberRect = QRect(100, 100, 300, 200);
    g_api.m_fFreeze = 1;
    QImage frame = m_main->grab().toImage();
    saveShot(m_main, QStringLiteral("band-and-freeze"));
    const QRgb band = qRgb(248, 248, 248);
    QCOMPARE(frame.pixel(100, 200), band);
    QCOMPARE(frame.pixel(101, 200), band);
    QCOMPARE(frame.pixel(250, 100), band);
    QCOMPARE(frame.pixel(250, 300), band);
    bool mark = false;
    for (int y = 0; y < 30 && !mark; ++y)
        for (int x = 1280 - 40; x < 1280 && !mark; ++x)
            mark = frame.pixel(x, y) == qRgb(240, 240, 240);
    QVERIFY(mark);
    g_api.m_fFreeze = 0;
    m_main->resetZoom();

    m_main->m_displayChanging = 1;
    frame = m_main->grab().toImage();
    m_main->m_displayChanging = 0;
    QCOMPARE(frame.pixel(10, 10), qRgb(16, 16, 16));
    QCOMPARE(frame.pixel(1000, 600), qRgb(16, 16, 16));
}

// With the info bar hidden by its rules the screen shows the clock in its
// place.
void TestLiveMouse::clockReplacesHiddenInfoBar()
{
    m_fx.showNow(1, 0);
    m_main->m_wnd[ID_WND_INFO]->hide();
    const QRect clock = TLiveView::clockRect(QSize(1280, 720));
    QVERIFY(!clock.isEmpty());
    m_main->m_infoAutoHidden = 0;
    const QImage without = m_main->grab().toImage();
    m_main->m_infoAutoHidden = 1;
    const QImage with = m_main->grab().toImage();
    QVERIFY(without.copy(clock) != with.copy(clock));
    const QRect above(0, 0, 1280, clock.top());
    QCOMPARE(without.copy(above), with.copy(above));
}


void TestLiveMouse::tickRepaintsTheClockWhereItShows_data()
{
    QTest::addColumn<bool>("barShown");
    QTest::addColumn<bool>("autoHidden");
    QTest::addColumn<bool>("repainted");
    QTest::newRow("info bar shown") << true << false << false;
    QTest::newRow("info bar hidden by its rules") << false << true << true;
    QTest::newRow("info bar hidden otherwise") << false << false << false;
}

// The clock tick, the main window's and the live view's part of it, paints
// the screen clock's place again only while the clock shows there; under
// the info bar, or where the bar is hidden and no clock shows, nothing of
// it changes.
void TestLiveMouse::tickRepaintsTheClockWhereItShows()
{
    QFETCH(bool, barShown);
    QFETCH(bool, autoHidden);
    QFETCH(bool, repainted);
    m_fx.showNow(1, 0);
    QWidget *info = m_main->m_wnd[ID_WND_INFO];
    bool painted = false;
    {
        const InfoBarAlone alone(m_main);
        // Only the tick paints while the paints are counted.
        const LiveFramesHeld frames(m_main);
        // The tick leaves the bar as the test puts it.
        alone.ib->autoHide = 0;
        info->setVisible(barShown);
        m_main->m_infoAutoHidden = autoHidden ? 1 : 0;
        // The screen as this state paints it, nothing of an earlier one left.
        m_main->update();
        QCoreApplication::processEvents();
        const QRect clock = TLiveView::clockRect(m_main->size());
        PaintWatch parts(m_main);
        g_api.notifyEvent(SIG_IO_TIME, 0, int(DalSimClock()));
        QCoreApplication::processEvents();
        painted = parts.painted.intersects(clock);
    }
    m_main->m_infoAutoHidden = 0;
    info->show();
    QCOMPARE(painted, repainted);
}

namespace {

// What ends the screen clock.
enum ClockEnd {
    WindowOpens,    // a window opens (the PTZ window, clear of the clock)
    BarComesBack,   // the info bar shows again
};

// The window's picture as the screen has it (its backing store), not a
// picture painted for the asking.
QImage onScreen(QWidget *w)
{
    return QGuiApplication::primaryScreen()->grabWindow(w->winId()).toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

void TestLiveMouse::tickErasesTheClockWhereItStopsShowing_data()
{
    QTest::addColumn<bool>("oem4");
    QTest::addColumn<int>("end");
    for (bool oem4 : {false, true}) {
        const char *placed = oem4 ? "bar of edition 4" : "bar placed by default";
        QTest::addRow("%s, a window opens", placed) << oem4 << int(WindowOpens);
        QTest::addRow("%s, the bar comes back", placed) << oem4 << int(BarComesBack);
    }
}

// Once the screen clock stops showing, the next clock tick paints over
// what is left of its last picture, wherever the info bar lies: edition 4
// places the bar higher, and the clock lies below it, out of the bar's
// repaints.  What the screen then shows at the clock's place is what the
// window painted whole shows.
void TestLiveMouse::tickErasesTheClockWhereItStopsShowing()
{
    QFETCH(bool, oem4);
    QFETCH(int, end);
    m_fx.showNow(1, 0);
    // The clock ticks only when the test ticks it: a tick of the board's
    // own between the two pictures would paint the clock's place first.
    const ManualTick manualTick;
    QWidget *info = m_main->m_wnd[ID_WND_INFO];
    QWidget *box = m_main->m_wnd[ID_WND_MSG];
    const QPoint placed = info->pos();
    const auto restore = qScopeGuard([=] {
        box->hide();
        info->move(placed);
        m_main->m_infoAutoHidden = 0;
        info->show();
    });
    const InfoBarAlone alone(m_main);
    // The plane stays at the frame the screen shows for the whole paint.
    const LiveFramesHeld frames(m_main);
    // The tick leaves the bar as the test puts it.
    alone.ib->autoHide = 0;
    if (oem4)
        info->move(info->x(), m_main->screenSize().height() - info->height() - g_res->scaled(28));
    info->hide();
    m_main->m_infoAutoHidden = 1;
    QVERIFY(m_main->showsScreenClock());
    auto tick = [] {
        g_api.notifyEvent(SIG_IO_TIME, 0, int(DalSimClock()));
        QCoreApplication::processEvents();
    };
    tick();
    const QRect clock = TLiveView::clockRect(m_main->screenSize());
    const QImage withClock = onScreen(m_main).copy(clock);
    if (end == WindowOpens) {
        box->show();
        QVERIFY(!box->geometry().intersects(clock));
    } else {
        info->show();
        m_main->m_infoAutoHidden = 0;
    }
    QCoreApplication::processEvents();
    QVERIFY(!m_main->showsScreenClock());
    tick();
    const QImage shown = onScreen(m_main).copy(clock);
    const QImage whole = m_main->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(clock);
    QVERIFY(withClock != whole);
    QCOMPARE(shown, whole);
}

namespace {

// The ways the main window's paint can go.
enum PaintPath {
    BeforeStart,        // the device layer not started: a dark screen
    LiveView,           // the video plane and the display over it
    BeyondTheScreen,    // a window larger than the screen, the plane inside it
    OutOfRange,         // a pop-up up, asked for a part beyond the screen only
    PictureInPicture,   // the search window shows the live view in a corner
    OsdNotReady,        // a full-alpha board whose display is not up yet
};

// What the part asked for shows: the live view's own picture, the dark
// fill, or the window's background.
enum PaintedAs { Painted, Dark, Background };

} // namespace

void TestLiveMouse::everyPixelPaintedOnEveryPath_data()
{
    QTest::addColumn<int>("path");
    // The part asked for, in a window of 1400 x 800 where `larger`.
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("larger");
    QTest::addColumn<int>("expect");
    QTest::newRow("before the start") << int(BeforeStart) << QRect(0, 0, 1280, 720) << false << int(Dark);
    QTest::newRow("live view") << int(LiveView) << QRect(0, 0, 1280, 720) << false << int(Painted);
    QTest::newRow("beyond the screen") << int(BeyondTheScreen) << QRect(1280, 0, 120, 800) << true
                                       << int(Background);
    QTest::newRow("beyond the screen, with the screen's edge")
        << int(BeyondTheScreen) << QRect(1200, 600, 200, 200) << true << int(Painted);
    QTest::newRow("out of range") << int(OutOfRange) << QRect(1280, 0, 120, 800) << true << int(Background);
    QTest::newRow("picture-in-picture") << int(PictureInPicture) << QRect(0, 0, 1280, 720) << false
                                        << int(Background);
    QTest::newRow("display not ready") << int(OsdNotReady) << QRect(200, 100, 300, 200) << false << int(Dark);
}

// The main window tells Qt that it paints every pixel of what it is asked
// for, so nothing beneath its paint is filled: on each path the part asked
// for is painted whole, where the window paints nothing of its own with
// the background Qt itself would have filled there.
void TestLiveMouse::everyPixelPaintedOnEveryPath()
{
    QFETCH(int, path);
    QFETCH(QRect, area);
    QFETCH(bool, larger);
    QFETCH(int, expect);
    QVERIFY(m_main->testAttribute(Qt::WA_OpaquePaintEvent));
    m_fx.showNow(2, 0);
    if (larger) {
        m_main->resize(1400, 800);
        QCoreApplication::processEvents();
    }
    QWidget *search = m_main->m_wnd[ID_WND_SEARCH];
    QWidget *login = m_main->m_wnd[ID_WND_LOGIN];
    const VidWnd firstCell = g_api.m_vidWnd[0];
    const int fullAlpha = g_api.m_fullOsdAlpha;
    // The windows up over the live view: none while the plane is painted
    // beyond the screen's edge.
    QList<QWidget *> up;
    for (int i = 0; i <= 20 && i < MAIN_WND_SLOTS; ++i) {
        if (i != MAIN_WND_ID && m_main->m_wnd[i] && m_main->m_wnd[i]->isVisible())
            up << m_main->m_wnd[i];
    }
    switch (path) {
    case BeforeStart:
        m_main->m_dvrStarted = 0;
        break;
    case BeyondTheScreen:
        for (QWidget *w : up)
            w->hide();
        break;
    case OutOfRange:
        login->show();
        break;
    case PictureInPicture:
        // Back from Full Screen: the search window opens without a query.
        qobject_cast<TSearchWnd *>(search)->m_running = 1;
        search->show();
        g_api.m_vidWnd[0].x = 320;
        break;
    case OsdNotReady:
        g_api.m_fullOsdAlpha = 1;
        g_api.m_layoutShown = 0;
        break;
    default:
        break;
    }
    QImage frame(m_main->size(), QImage::Format_RGB32);
    frame.fill(Qt::magenta);
    m_main->render(&frame, area.topLeft(), QRegion(area), QWidget::DrawWindowBackground);
    const QRgb background = m_main->palette().color(QPalette::Window).rgb();

    g_api.m_vidWnd[0] = firstCell;
    g_api.m_fullOsdAlpha = fullAlpha;
    g_api.m_layoutShown = 1;
    m_main->m_dvrStarted = 1;
    search->hide();
    qobject_cast<TSearchWnd *>(search)->clearRunning();
    login->hide();
    if (path == BeyondTheScreen) {
        for (QWidget *w : up)
            w->show();
    }
    m_main->resize(1280, 720);
    QCoreApplication::processEvents();

    const QRgb expected = expect == Dark ? qRgb(16, 16, 16) : background;
    int unpainted = 0;
    int other = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb px = frame.pixel(x, y);
            unpainted += px == QColor(Qt::magenta).rgb();
            other += expect != Painted && px != expected;
        }
    }
    QCOMPARE(unpainted, 0);
    QCOMPARE(other, 0);
    // Nothing beyond the part asked for.
    if (area.left() > 0)
        QCOMPARE(frame.pixel(area.left() - 1, area.top()), QColor(Qt::magenta).rgb());
}

DVR_TEST_MAIN(TestLiveMouse)
#include "tst_livemouse.moc"
