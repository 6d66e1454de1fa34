// The digital zoom window: factor and position arithmetic, limits, the
// navigator, and the zoom the device is given.
#include "ptzfixture.h"
#include "tbutton.h"

#include <QMenu>
#include "testmain.h"

namespace {

// One sg_request of the zoom window: its code and three values. For code 8 they are the factor
// times 100 and the centre's position in percent across and down.
struct Req {
    int type, v1, v2, v3;
};

// Unpacks entry i of the spy. The index must exist, so callers compare or wait for the count
// first.
Req req(const QSignalSpy &spy, int i)
{
    const QList<QVariant> &a = spy.at(i);
    return {a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt()};
}

} // namespace

// Drives the zoom window by its methods, keys, mouse and wheel, and follows one zoom state through
// three places: the window's factor and centre, the frame drawn in the small navigator, and the
// request that hands both on to the device. init opens the window on camera 0 at factor 2 before
// each row, and the expected numbers start from there. Tests that count requests place their spy
// after that, so the opening requests do not disturb them.
class TestZoomWnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_fx.setUp(); }
    void cleanupTestCase() { m_fx.tearDown(); }
    void init()
    {
        m_w = m_fx.m_zoom;
        m_w->setChannel(0);
        m_w->show();
        // Lets the start requests that are sent from the event loop go out now, before a test
        // begins to count.
        QTest::qWait(5);
        QVERIFY(m_w->isVisible());
    }
    void cleanup() { m_fx.closeAll(); }

    void showSendsStartInOrder();
    void frameSizeFollowsFactor();
    void pressInNavigator_data();
    void pressInNavigator();
    void wheelKeepsPointUnderMouse_data();
    void wheelKeepsPointUnderMouse();
    void factorLimits();
    void arrowsStopAtTheEdge();
    void dragPacedByTick();
    void menus();
    void exitRestoresDevice();

private:
    QSize screen() const { return g_res->getSize(16); }
    PtzFixture m_fx;
    TZoomWnd *m_w = nullptr;
};

void TestZoomWnd::showSendsStartInOrder()
{
    // The window is open from init; it has to be hidden first for the show below to run the whole
    // start again.
    m_w->hideWnd();
    QSignalSpy spy(m_w, SIGNAL(sg_request(int,int,int,int)));
    m_w->setChannel(2);
    m_w->show();
    // The requests do not all come within show(), so the count is waited for before the entries
    // are read.
    QTRY_COMPARE(spy.count(), 3);
    // The order matters: the point request with factor and centre, then the start with the camera,
    // then code 6.
    const Req a = req(spy, 0), b = req(spy, 1), c = req(spy, 2);
    QCOMPARE(a.type, 8);
    QCOMPARE(a.v1, 200);
    QCOMPARE(a.v2, 50);
    QCOMPARE(a.v3, 50);
    QCOMPARE(b.type, 3);
    QCOMPARE(b.v1, 2);
    QCOMPARE(c.type, 6);
    QCOMPARE(c.v1, 11);
    QCOMPARE(m_w->m_zoomPtCur, QPoint(screen().width() / 2, screen().height() / 2));
    // The device shows that camera magnified twice about the centre.
    double ratio, x, y;
    DalSimZoom(&ratio, &x, &y);
    QCOMPARE(ratio, 2.0);
    QCOMPARE(x, 0.5);
    QCOMPARE(y, 0.5);
}

void TestZoomWnd::frameSizeFollowsFactor()
{
    // At factor 2 the frame is half the navigator each way, which makes the navigator 160 x 120.
    // At factor 3 the frame is 160 / 3 = 53 by 120 / 3 = 40.
    QCOMPARE(m_w->m_viewRect.size(), QSize(80, 60));
    QCOMPARE(m_w->m_viewRect.center(), m_w->m_navRect.center());
    m_w->zoomIn();
    QCOMPARE(m_w->m_zoomFactor, 3);
    QCOMPARE(m_w->m_viewRect.size(), QSize(53, 40));
}

void TestZoomWnd::pressInNavigator_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("px");   // -1: nothing sent
    QTest::addColumn<int>("py");
    // A frame centred on a corner would stick out of the navigator, so it is pushed back inside
    // and the position ends at exactly 0 or 100 percent.
    QTest::newRow("top-left corner") << "tl" << 0 << 0;
    QTest::newRow("bottom-right corner") << "br" << 100 << 100;
    QTest::newRow("frame centred") << "c" << 50 << 50;
    QTest::newRow("outside the navigator") << "out" << -1 << -1;
}

void TestZoomWnd::pressInNavigator()
{
    QFETCH(QString, where);
    QFETCH(int, px);
    QFETCH(int, py);
    const QRect nav = m_w->m_navRect;
    const QPoint at = where == "tl" ? nav.topLeft()
                    : where == "br" ? nav.bottomRight()
                    : where == "c" ? nav.topLeft() + QPoint(80, 60) : QPoint(nav.left() - 20, nav.bottom() + 20);
    QSignalSpy spy(m_w, SIGNAL(sg_request(int,int,int,int)));
    sendMouse(m_w, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    if (px < 0) {
        QCOMPARE(spy.count(), 0);
        // No drag started: moving with the button held does nothing.
        m_w->sl_checkZoom();
        // The tick just before has cleared the pacing, so a running drag would send a request now;
        // the silence shows that the press outside began none.
        sendMouse(m_w, QEvent::MouseMove, nav.center(), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        const Req r = req(spy, 0);
        QCOMPARE(r.type, 8);
        QCOMPARE(r.v1, 200);
        QCOMPARE(r.v2, px);
        QCOMPARE(r.v3, py);
        // However near the edge the press was, the frame must lie wholly inside the navigator.
        QVERIFY(nav.contains(m_w->m_viewRect));
    }
    sendMouse(m_w, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void TestZoomWnd::wheelKeepsPointUnderMouse_data()
{
    QTest::addColumn<double>("fx");   // mouse point as a fraction of the screen
    QTest::addColumn<double>("fy");
    QTest::newRow("centre") << 0.5 << 0.5;
    QTest::newRow("right half") << 0.75 << 0.5;
    QTest::newRow("top-left quarter") << 0.2 << 0.3;
}

// The picture point under the mouse stays under it: (mouse - centre of the
// screen) / factor + centre of the view is the same before and after.
void TestZoomWnd::wheelKeepsPointUnderMouse()
{
    QFETCH(double, fx);
    QFETCH(double, fy);
    const QSize s = screen();
    const QPoint mouse(int(s.width() * fx), int(s.height() * fy));
    const QPoint d(mouse.x() - s.width() / 2, mouse.y() - s.height() / 2);
    // At factor 2 a mouse point d away from the middle of the screen shows the picture point d / 2
    // from the view's centre. With d = 300 that is 150.
    const QPoint before = m_w->m_zoomPtCur + QPoint(int(d.x() / 2.0), int(d.y() / 2.0));
    QSignalSpy spy(m_w, SIGNAL(sg_request(int,int,int,int)));
    QWheelEvent e(QPointF(mouse), QPointF(m_w->mapToGlobal(mouse)), QPoint(), QPoint(0, 120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_w, &e);
    QCOMPARE(m_w->m_zoomFactor, 3);
    QCOMPARE(spy.count(), 1);
    const Req r = req(spy, 0);
    QCOMPARE(r.type, 8);
    QCOMPARE(r.v1, 300);
    // After the step the same point lies d / 3 from the centre, 100 for d = 300, so the centre
    // must have moved 50 towards the mouse.
    const QPoint after = m_w->m_zoomPtCur + QPoint(int(d.x() / 3.0), int(d.y() / 3.0));
    // One pixel of slack, because the offsets are cut to whole pixels on both sides.
    QVERIFY2(qAbs(after.x() - before.x()) <= 1 && qAbs(after.y() - before.y()) <= 1,
             qPrintable(QString("point moved from %1,%2 to %3,%4").arg(before.x()).arg(before.y())
                            .arg(after.x()).arg(after.y())));
    // The percentages say where the centre lies in its allowed range.
    const double span = m_w->m_zoomPtEnd.x() - m_w->m_zoomPtStart.x();
    // Truncated and not rounded, which has to match the window's own arithmetic. The range runs
    // between the outermost allowed centres, not across the full screen.
    QCOMPARE(r.v2, int((m_w->m_zoomPtCur.x() - m_w->m_zoomPtStart.x()) / span * 100));
    if (fx == 0.5)
        QCOMPARE(r.v2, 50);
    else if (fx > 0.5)
        QVERIFY(r.v2 > 50);
    else
        QVERIFY(r.v2 < 50);
}

void TestZoomWnd::factorLimits()
{
    const int max = int(TZoomWnd::maxZoom());
    // Other tests step from 2 to 3, so they need a maximum of at least 3.
    QVERIFY(max >= 3);
    QSignalSpy spy(m_w, SIGNAL(sg_request(int,int,int,int)));
    // 2 is the lowest factor: the step down must change nothing and send nothing.
    m_w->zoomOut();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m_w->m_zoomFactor, 2);
    for (int i = 0; i < 20; ++i)
        m_w->zoomIn();
    QCOMPARE(m_w->m_zoomFactor, max);
    // Steps past the maximum send no request. Starting at 2, a maximum of 8 would give 6 requests
    // for the 20 calls.
    QCOMPARE(spy.count(), max - 2);
    QCOMPARE(req(spy, spy.count() - 1).v1, max * 100);
    double ratio;
    DalSimZoom(&ratio, nullptr, nullptr);
    QCOMPARE(ratio, double(max));
}

void TestZoomWnd::arrowsStopAtTheEdge()
{
    const QRect nav = m_w->m_navRect;
    // Pressing the corner brings the frame to the top left; the spy is made afterwards, so this
    // request is not counted.
    sendMouse(m_w, QEvent::MouseButtonPress, nav.topLeft(), Qt::LeftButton, Qt::LeftButton);
    sendMouse(m_w, QEvent::MouseButtonRelease, nav.topLeft(), Qt::LeftButton, Qt::NoButton);
    QSignalSpy spy(m_w, SIGNAL(sg_request(int,int,int,int)));
    keyDown(m_w, Qt::Key_Left);
    keyDown(m_w, Qt::Key_Up);
    // An arrow against the edge still sends its request, but the position in it stays at 0.
    QCOMPARE(spy.count(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(req(spy, i).v2, 0);
        QCOMPARE(req(spy, i).v3, 0);
    }
    keyDown(m_w, Qt::Key_Right);
    // One arrow step moves the frame by 10 navigator pixels.
    QCOMPARE(m_w->m_viewRect.left(), nav.left() + 10);
    // The frame can travel 160 - 80 = 80 pixels, so 10 of them are 1000 / 80 = 12 percent in whole
    // numbers.
    QCOMPARE(req(spy, 2).v2, 10 * 100 / 80);
}

// A drag moves the frame at most once per tick of the window's timer.
void TestZoomWnd::dragPacedByTick()
{
    const QRect nav = m_w->m_navRect;
    QSignalSpy spy(m_w, SIGNAL(sg_request(int,int,int,int)));
    sendMouse(m_w, QEvent::MouseButtonPress, nav.center(), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // With the timer stopped, the pacing opens only when the test calls sl_checkZoom itself, and
    // the counts do not depend on the machine's speed.
    m_w->m_timer->stop();
    m_w->sl_checkZoom();
    for (int i = 1; i <= 5; ++i)
        sendMouse(m_w, QEvent::MouseMove, nav.center() + QPoint(i * 4, 0), Qt::NoButton,
                  Qt::LeftButton);
    // One request from the press and one from the first of the five moves; the other four come
    // within the same tick and are dropped.
    QCOMPARE(spy.count(), 2);
    m_w->sl_checkZoom();
    sendMouse(m_w, QEvent::MouseMove, nav.center() + QPoint(30, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(spy.count(), 3);
    sendMouse(m_w, QEvent::MouseButtonRelease, nav.center(), Qt::LeftButton, Qt::NoButton);
    // Starts the ticks again, so that the window is not left with its pacing stopped.
    m_w->m_timer->start(100);
}

void TestZoomWnd::menus()
{
    const int videos = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0))->videos;
    const QList<QAction *> cams = m_w->m_menuCam->actions();
    QCOMPARE(cams.size(), videos);
    // The text counts from one and the index from zero: entry 2 is camera 3.
    QCOMPARE(cams.at(2)->text(), TString::textById(Str_Camera) + "3");
    const QList<QAction *> zooms = m_w->m_menuZoom->actions();
    const int max = int(TZoomWnd::maxZoom());
    // The factors run from 2 to the maximum, one entry fewer than the maximum itself.
    QCOMPARE(zooms.size(), max - 1);
    QCOMPARE(zooms.last()->text(), TString::textById(Str_Zoom) + QString(" x%1").arg(max));

    // Choosing the third camera with the keys: code 0, then the centred frame.
    QSignalSpy spy(m_w, SIGNAL(sg_request(int,int,int,int)));
    QMenu *m = m_w->m_menuCam;
    // The key below opens the menu and does not return until it closes, so the choice has to come
    // from a timer that fires while the menu is open.
    QTimer::singleShot(100, m, [m] {
        m->setActiveAction(m->actions().value(2));
        QKeyEvent ev(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(m, &ev);
        m->hide();   // never left open
    });
    keyDown(m_w, Qt::Key_0);
    QCOMPARE(m_w->m_ch, 2);
    // Keeps the first request with code 0 and the last one with code 8; the second index being
    // larger shows that the view was centred after the camera had changed.
    int zero = -1, point = -1;
    for (int i = 0; i < spy.count(); ++i) {
        if (req(spy, i).type == 0 && zero < 0)
            zero = i;
        if (req(spy, i).type == 8)
            point = i;
    }
    QVERIFY(zero >= 0);
    QCOMPARE(req(spy, zero).v1, 2);
    QVERIFY(point > zero);
    QCOMPARE(req(spy, point).v2, 50);
}

void TestZoomWnd::exitRestoresDevice()
{
    // Goes to factor 3 first, so that the device has a magnification for the exit to undo.
    m_w->zoomIn();
    QSignalSpy spy(m_w, SIGNAL(sg_request(int,int,int,int)));
    keyDown(m_w, Qt::Key_Escape);
    QVERIFY(!m_w->isVisible());
    QCOMPARE(req(spy, spy.count() - 1).type, 2);
    double ratio, x, y;
    DalSimZoom(&ratio, &x, &y);
    QCOMPARE(ratio, 1.0);
    // -1 stands for no centre, the values that the exit request passes on to the library.
    QCOMPARE(x, -1.0);
    QCOMPARE(y, -1.0);
}

DVR_TEST_MAIN(TestZoomWnd)
#include "tst_zoomwnd.moc"
