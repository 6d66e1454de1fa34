// The PTZ control window: every motion it starts ends, drags steer with a
// bounded speed, keys and pop-ups.
#include "ptzfixture.h"
#include "tbutton.h"
#include "tptzpreset.h"
#include "tptzsetup.h"

#include <QDateTime>
#include "testmain.h"

// Feeds synthetic key, mouse and wheel events to the PTZ window and compares three views of the
// result: the codes it emits through sg_request, the calls that reach the simulated device
// library, and the window's own state. The fixture and the camera binding are made once for the
// run, while init and cleanup open and close the window around each data row, so a row may leave
// it hidden. Most checks pair an action with what must follow it: a start with its stop, a show
// with its exit, a raised zoom or busy mark with its reset.
class TestPtzWnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fx.setUp();
        // Channel 0 gets address 3, the address that DalSimPtzState(3) reads back further down.
        m_fx.bindCamera(0, 3);
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    void init() { m_fx.openPtz(0); }
    // Qt Test calls cleanup even after a failed check has left the test function early, so closing
    // the windows here does not depend on a row reaching its last line.
    void cleanup() { m_fx.closeAll(); }

    void motionAlwaysEnds_data();
    void motionAlwaysEnds();
    void dragDirectionAndSpeed_data();
    void dragDirectionAndSpeed();
    void simulatedCameraMovesAndStops();
    void showAndExitRequests();
    void keysGoToOpenPresetGrid();
    void videoPlaneShowsPtzAndZoom();
    void closedByTheMainWindow_data();
    void closedByTheMainWindow();

private:
    PtzFixture m_fx;
};

// Each row: a way of steering the camera and a way of ending it.
void TestPtzWnd::motionAlwaysEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("arrow key released") << "key";
    QTest::newRow("drag released") << "drag";
    QTest::newRow("drag turning to another direction") << "turn";
    QTest::newRow("drag back to where it started") << "back";
    QTest::newRow("window hidden with the key held (log-off)") << "hideKey";
    QTest::newRow("window hidden while dragging") << "hideDrag";
    QTest::newRow("window hidden with a hold button pressed") << "hideButton";
    QTest::newRow("hold button released off its face") << "offButton";
    QTest::newRow("hold button released on its face") << "onButton";
    QTest::newRow("exit key with the arrow held") << "exitKey";
    QTest::newRow("wheel") << "wheel";
}

void TestPtzWnd::motionAlwaysEnds()
{
    QFETCH(QString, how);
    TPtzWnd *w = m_fx.m_ptz;
    // The offsets below are taken from the middle of the window, which leaves room to drag in
    // every direction.
    const QPoint c(w->width() / 2, w->height() / 2);
    const Qt::MouseButton L = Qt::LeftButton;
    if (how == "key") {
        keyDown(w, Qt::Key_Up);
        keyUp(w, Qt::Key_Up);
    } else if (how == "drag" || how == "turn" || how == "back" || how == "hideDrag") {
        sendMouse(w, QEvent::MouseButtonPress, c, L, L);
        sendMouse(w, QEvent::MouseMove, c + QPoint(60, 4), Qt::NoButton, L);
        // A second move in the same direction, further out: the motion already running must not
        // end up doubled or forgotten.
        sendMouse(w, QEvent::MouseMove, c + QPoint(90, 6), Qt::NoButton, L);
        // From the press point this is 10 right and 120 up, so the drag changes from right to up
        // with the button still down. The first motion has to stop before the second starts, or
        // the overlap check at the end fails.
        if (how == "turn")
            sendMouse(w, QEvent::MouseMove, c + QPoint(10, -120), Qt::NoButton, L);
        // Two pixels from the press point lies inside the 5 pixel dead zone that the "within 5
        // pixels" row measures, so a drag that comes back has no direction any more.
        if (how == "back")
            sendMouse(w, QEvent::MouseMove, c + QPoint(2, 2), Qt::NoButton, L);
        // No release is sent on this path: hiding the window has to end the motion by itself.
        if (how == "hideDrag")
            w->hide();
        else
            sendMouse(w, QEvent::MouseButtonRelease, c + QPoint(10, -120), L, Qt::NoButton);
    } else if (how == "hideKey") {
        // The key is never released here, so the stop can come from the hide alone.
        keyDown(w, Qt::Key_Left);
        w->hide();
    } else if (how == "hideButton" || how == "offButton" || how == "onButton") {
        TButton *b = w->m_btn[5];
        // The row stands for a user pressing this button, which makes sense only while the button
        // is shown.
        QVERIFY(b->isVisible());
        const QPoint in = b->rect().center();
        sendMouse(b, QEvent::MouseButtonPress, in, L, L);
        // The release goes to the same button even when its position is three widths right of and
        // four heights above the middle, because Qt keeps sending mouse events to the widget that
        // took the press.
        if (how == "hideButton")
            w->hide();
        else
            sendMouse(b, QEvent::MouseButtonRelease,
                      how == "offButton" ? in + QPoint(b->width() * 3, -b->height() * 4) : in, L,
                      Qt::NoButton);
    } else if (how == "exitKey") {
        // Escape arrives while Right is still down and no key release follows, so leaving the
        // window must stop the camera.
        keyDown(w, Qt::Key_Right);
        keyDown(w, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    } else if (how == "wheel") {
        // An angle delta of 120 is one notch of an ordinary wheel. A wheel has no release event,
        // so the window must end by itself the motion that the notch starts.
        QWheelEvent e(QPointF(c), QPointF(w->mapToGlobal(c)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &e);
    }
    const PtzRun run = ptzRun();
    // Without this check a window that ignored the input would pass the row, since nothing started
    // also means nothing left running.
    QVERIFY2(run.starts > 0, "nothing was started");
    QVERIFY2(run.running.empty(), "a motion was left running");
    QVERIFY2(!run.overlap, "two directions ran at once");
    // The window's own mask must agree with the run list; a bit left set would mean that it still
    // believes a motion is on.
    QCOMPARE(w->runningMask(), 0);
}

// Direction from the press point and the speed sent with the start.
void TestPtzWnd::dragDirectionAndSpeed_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("code");    // 0: nothing sent
    QTest::addColumn<int>("speed");

    // Both offsets are exactly 5, so this row fixes the limit itself: 5 pixels still count as no
    // movement.
    QTest::newRow("within 5 pixels") << QPoint(400, 300) << QPoint(405, 295) << 0 << 0;
    QTest::newRow("right, slow") << QPoint(400, 300) << QPoint(420, 300) << 22 << 1;
    // With dx = dy = 50 neither axis is longer, and the tie goes to tilt: code 18 and not 22.
    QTest::newRow("exact diagonal tilts down") << QPoint(400, 300) << QPoint(450, 350) << 18 << 1;
    QTest::newRow("dx = -dy tilts up") << QPoint(400, 300) << QPoint(450, 250) << 16 << 1;
    // The drag covers the 400 pixels between the press point and the edge and gives 6, one below
    // the top speed of 7. Pixels alone do not set the speed: 20 pixels from x = 400 give 1, while
    // 10 pixels near the bottom edge give 7.
    QTest::newRow("left to the edge") << QPoint(400, 300) << QPoint(0, 300) << 20 << 6;
    QTest::newRow("down to the bottom edge is held to the top speed")
        << QPoint(640, 709) << QPoint(640, 719) << 18 << 7;
    QTest::newRow("right to the edge is held to the top speed")
        << QPoint(1270, 300) << QPoint(1279, 300) << 22 << 7;
}

void TestPtzWnd::dragDirectionAndSpeed()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(int, code);
    QFETCH(int, speed);
    TPtzWnd *w = m_fx.m_ptz;
    // The expected speeds hold for this size only: 1279 and 719 in the table are the last column
    // and row of a 1280 x 720 window.
    QCOMPARE(w->size(), QSize(1280, 720));
    QSignalSpy spy(w, SIGNAL(sg_request(int,int,int)));
    sendMouse(w, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    sendMouse(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    if (code == 0) {
        QCOMPARE(spy.count(), 0);
    } else {
        // More requests may follow the first one, so the count is a lower bound and only the
        // start, entry 0, is compared.
        QVERIFY(spy.count() >= 1);
        QCOMPARE(spy.at(0).at(0).toInt(), code);
        QCOMPARE(spy.at(0).at(2).toInt(), speed);
        // The driver was given that speed for the start.
        QVERIFY(DalSimLastArgs("DalPtzSetAddr").find(QString::asprintf("pan:%d ", speed).toStdString())
                != std::string::npos);
    }
    // Sent for the dead zone row as well, where it must not leave anything running either.
    sendMouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QVERIFY(ptzRun().running.empty());
}

// The simulated camera turns while the key is held and stands after it.
void TestPtzWnd::simulatedCameraMovesAndStops()
{
    TPtzWnd *w = m_fx.m_ptz;
    const DalSimPtz before = DalSimPtzState(3);
    keyDown(w, Qt::Key_Right);
    // The ticks move the simulated camera on while the key is still down; without them pan would
    // have no time to change.
    DalSimTick(3);
    keyUp(w, Qt::Key_Right);
    const DalSimPtz moved = DalSimPtzState(3);
    QVERIFY(moved.pan > before.pan);
    QCOMPARE(moved.moving, 0);
    // Further ticks after the release show that the camera really stands: a lost stop would let
    // pan run on past the value just read.
    DalSimTick(2);
    QCOMPARE(DalSimPtzState(3).pan, moved.pan);
    // The stop puts the configured speeds back.
    QCOMPARE(DalSimPtzState(3).speedPan, m_fx.preset(0, 1).speedpan + 1);
}

void TestPtzWnd::showAndExitRequests()
{
    TPtzWnd *w = m_fx.m_ptz;
    // The window is already open from init. Hiding it before the spy exists keeps that exit out of
    // the count, so the show below is the first request seen.
    w->hideWnd();
    QSignalSpy spy(w, SIGNAL(sg_request(int,int,int)));
    w->setChannel(2);
    w->show();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(TPtzWnd::Act_PtzViewStart));
    QCOMPARE(spy.at(0).at(1).toInt(), 2);
    // Buttons 4 to 13 belong to the view the window opens with, and 0 to 3 must stay hidden in it.
    for (int id = 4; id <= 13; ++id)
        QVERIFY(w->m_btn[id]->isVisible());
    for (int id = 0; id <= 3; ++id)
        QVERIFY(!w->m_btn[id]->isVisible());

    // The mark is set by hand, so that finding it at 0 afterwards proves that the exit cleared it.
    g_api.m_ptzBusy = 1;
    spy.clear();
    keyDown(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(spy.last().at(0).toInt(), int(TPtzWnd::Act_PtzExit));
    QCOMPARE(g_api.m_ptzBusy, 0);
}

void TestPtzWnd::keysGoToOpenPresetGrid()
{
    TPtzWnd *w = m_fx.m_ptz;
    QSignalSpy spy(w, SIGNAL(sg_request(int,int,int)));
    keyDown(w, Qt::Key_Enter);
    QVERIFY(w->m_preset->isVisible());
    // The grid reports its show from the event loop.
    QTRY_VERIFY(!w->m_btn[4]->isVisible());
    // Read after the wait above, because the request for the pop-up comes with the grid's delayed
    // report and not with the key press.
    QCOMPARE(spy.last().at(0).toInt(), int(TPtzWnd::Act_PtzPopupShow));
    QCOMPARE(spy.last().at(1).toInt(), 2);
    // Digits go to the grid; the arrows still steer.
    keyDown(w, Qt::Key_4);
    keyUp(w, Qt::Key_4);
    QCoreApplication::processEvents();
    QCOMPARE(w->m_preset->number(), QStringLiteral("4"));
    keyDown(w, Qt::Key_Up);
    keyUp(w, Qt::Key_Up);
    // The one start belongs to the Up key; a digit 4 that also steered would raise the count.
    QCOMPARE(ptzRun().starts, 1);
    // Escape closes the grid, not the window.
    keyDown(w, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // The hide may be reported from the event loop too, hence the wait before the buttons and the
    // last request are looked at.
    QTRY_VERIFY(!w->m_preset->isVisible());
    QVERIFY(w->isVisible());
    QVERIFY(w->m_btn[4]->isVisible());
    QCOMPARE(spy.last().at(0).toInt(), int(TPtzWnd::Act_PtzPopupHide));
}

// The desktop picture: a PTZ camera's cell follows its pan, and the digital
// zoom magnifies the main output.
void TestPtzWnd::videoPlaneShowsPtzAndZoom()
{
    // Channel 0 fills the single cell and -1 marks the other entries as empty.
    int cams[32];
    for (int i = 0; i < 32; ++i)
        cams[i] = i == 0 ? 0 : -1;
    QCOMPARE(DalVoutSetLayout(0, 1, cams), 0);
    // A factor of 1.0 with -1 for both centre values is what the zoom window's exit leaves in the
    // device, so the pictures start from the unmagnified state.
    DalVoutZoom(1.0, -1.0, -1.0);
    auto render = [] {
        QImage img(1280, 720, QImage::Format_RGB32);
        // On failure QCOMPARE expands to a plain return, which would not compile in a lambda that
        // returns an image. The inner lambda returns nothing, so the failure is recorded there and
        // render still hands back a picture.
        [&] { QCOMPARE(DalSimVplaneRender(0, img.bits(), img.width(), img.height(), img.bytesPerLine()), 0); }();
        // The upper part of the cell: no moving bar and no clock there.
        return img.copy(0, 0, 1280, 720 * 4 / 10);
    };
    const QImage still = render();
    // Two renders with no tick between them must be equal, otherwise the differences found below
    // would prove nothing about pan or zoom.
    QCOMPARE(render(), still);
    keyDown(m_fx.m_ptz, Qt::Key_Left);
    DalSimTick(2);
    keyUp(m_fx.m_ptz, Qt::Key_Left);
    const QImage panned = render();
    QVERIFY(panned != still);
    QVERIFY(DalVoutZoom(2.0, 0.0, 0.0) == 0);
    const QImage zoomed = render();
    QVERIFY(zoomed != panned);
    DalVoutZoom(1.0, -1.0, -1.0);
    // Equality with the panned picture shows two things at once: the zoom left no trace, and the
    // camera has not moved since the key was released.
    QCOMPARE(render(), panned);
}

// The automatic log-off and the start of a firmware download close the PTZ
// and zoom windows: what moves stops, and the live view, the digital zoom
// and the PTZ busy mark come back as after the window's own Exit.
void TestPtzWnd::closedByTheMainWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("how");
    // Two windows times two ways give four rows, named for example "ptz, log-off".
    for (const char *w : {"ptz", "zoom"})
        for (const char *h : {"log-off", "firmware"})
            QTest::newRow(qPrintable(QString("%1, %2").arg(w, h))) << QString(w) << QString(h);
}

void TestPtzWnd::closedByTheMainWindow()
{
    QFETCH(QString, window);
    QFETCH(QString, how);
    TMain *main = m_fx.m_main;
    TDefWnd *w = m_fx.m_ptz;
    if (window == "zoom") {
        keyDown(m_fx.m_ptz, Qt::Key_Escape);
        // Waits until leaving the PTZ window has put the live view back, so that the channel found
        // later was set by the zoom window.
        QTRY_COMPARE(g_api.m_zoomCh, -1);
        m_fx.m_zoom->setChannel(0);
        m_fx.m_zoom->show();
        // Part of the zoom window's start requests come from the event loop; this gives them time
        // to go out before the key changes the factor.
        QTest::qWait(5);
        keyDown(m_fx.m_zoom, Qt::Key_ZoomIn);
        // The window starts at 2 and one step makes 3, so anything above 2.5 proves that the step
        // reached the device state.
        QVERIFY(g_api.m_zoom > 2.5);
        w = m_fx.m_zoom;
    } else {
        g_api.m_ptzBusy = 1;
        keyDown(m_fx.m_ptz, Qt::Key_Left);
        // Makes sure that a motion is under way; without it the empty run list at the end would be
        // no evidence of a stop.
        QCOMPARE(ptzRun().running.size(), size_t(1));
    }
    QVERIFY(g_api.m_zoomCh >= 0);

    // The main window outlives the row, so its login state is kept here and put back at the end.
    const int loginOn = main->m_loginOn;
    if (how == "log-off") {
        main->m_loginOn = 1;
        main->m_autoLogoff = 1;
        // The time signal carries the present time in seconds. Handling it has to log off within
        // the call, since the next line checks the result without waiting.
        main->sl_fromDvr(SIG_IO_TIME, 0, int(QDateTime::currentSecsSinceEpoch()));
        QCOMPARE(main->m_loginOn, 0);
    } else {
        main->sl_fromDvr(SIG_FU_START, 0, 0);
    }
    QVERIFY(!w->isVisible());
    QVERIFY2(ptzRun().running.empty(), "a motion was left running");
    QCOMPARE(g_api.m_ptzBusy, 0);
    QCOMPARE(g_api.m_zoomCh, -1);
    QCOMPARE(g_api.m_zoom, 1.0);

    // Ends the download state that SIG_FU_START began, so that the next row does not meet a main
    // window still in it.
    if (how == "firmware")
        main->sl_fromDvr(SIG_FU_STOP, 0, 0);
    main->m_loginOn = loginOn;
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
DVR_TEST_MAIN(TestPtzWnd)
#include "tst_ptzwnd.moc"
