// PTZ binding, manual commands and presets, the tours one second at a time,
// and the digital zoom, against the simulated device library.
#include "pushfixture.h"

#include "dvrmessage.h"
#include "tptztourth.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>
#include "testmain.h"

// The tests share the global g_api and one simulated library, so init() has to put back whatever a
// test may change. A test first fills the settings through setupCamera(). It then binds with
// ptzSetdevice(), which also starts the tour thread, or binds and arms by hand and steps the tour
// with runPass().
class TestPtz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void bindsKnownDrivers();
    void keyboardEditionsBindDriverZero_data();
    void keyboardEditionsBindDriverZero();
    void bindingOneCameraClearsHolds();
    void manualMoveAndStop();
    void stopRestoresSpeedsFirst();
    void presetSetRunClear();
    void presetsSwitchedOffAreCleared();
    void tourStepsAndDwell();
    void tourPausedByHold();
    void holdCountedDownByTick();
    void tourWithoutValidSteps();
    void zoomArithmetic_data();
    void zoomArithmetic();
    void zoomEndsFreeze();

private:
    // Camera ch on `driver` at address 10 + ch, speeds 2 and 4, presets 1,
    // 3 and 5 on (5 switched off for the tour list 3, 0, 5, 1), dwell 2 s.
    void setupCamera(int ch, const char *driver);
    void stopTours();

    std::unique_ptr<PushFixture> m_fx;
};

void TestPtz::initTestCase()
{
    m_fx.reset(new PushFixture);
    g_api.initApi();
}

void TestPtz::init()
{
    DalSimReset();
    // Simulated time advances through DalSimTick(), so the distances checked below are exact.
    DalSimSetManualTick(true);
    // A hold left over from an earlier test would keep that camera's tour from moving.
    memset(g_api.m_ptzHold, 0, sizeof g_api.m_ptzHold);
    // The work and edit copies are cleared alike, because a stop command takes its speeds from one
    // and its address from the other.
    memset(PushFixture::work<PropPtz>(IDX_PROP_PTZ), 0, sizeof(PropPtz));
    memset(PushFixture::work<PropPreset>(IDX_PROP_PRESET), 0, sizeof(PropPreset));
    memset(PushFixture::edit<PropPtz>(IDX_PROP_PTZ), 0, sizeof(PropPtz));
    memset(PushFixture::edit<PropPreset>(IDX_PROP_PRESET), 0, sizeof(PropPreset));
    g_api.m_fFreeze = 0;
    g_api.m_zoom = 1.0;
}

void TestPtz::cleanup()
{
    // Qt Test runs this after a failed test too, so a tour thread does not go on sending commands
    // into the next test.
    stopTours();
}

void TestPtz::cleanupTestCase()
{
    m_fx.reset();
}

// Asks the tours of all cameras to stop and then waits for the thread to end. A QVERIFY that fails
// here returns from this helper alone; the calling test runs on.
void TestPtz::stopTours()
{
    g_api.stopPtzTour(-1);
    QVERIFY(g_api.m_ptzTour->wait(5000));
}

void TestPtz::setupCamera(int ch, const char *driver)
{
    // Both copies get the same values, so a test that wants them to differ changes one field
    // afterwards.
    for (int copy = 0; copy < 2; ++copy) {
        PropPtzItem &ptz = static_cast<PropPtz *>(g_config->getgroup(IDX_PROP_PTZ, copy))->data[ch];
        PropPresetItem &pre = static_cast<PropPreset *>(g_config->getgroup(IDX_PROP_PRESET, copy))->data[ch];
        memset(&ptz, 0, sizeof ptz);
        memset(&pre, 0, sizeof pre);
        qstrncpy(ptz.driver, driver, sizeof ptz.driver);
        ptz.addr = 10 + ch;
        ptz.baud = 2;
        // Speeds are stored counting from zero: 1 and 3 reach the library as pan 2 and tilt 4.
        pre.speedpan = 1;
        pre.speedtilt = 3;
        pre.tourOn = 1;
        // The dwell is stored as seconds above two: 0 means 2 s, 1 means 3 s.
        pre.dur = 0;
        // Tour entries hold preset numbers counting from one, and 0 is an empty entry that the
        // tour skips. The presets array and the library count from zero, so entry 3 uses
        // presets[2] and is sent as preset:2.
        pre.seq[0] = 3;
        pre.seq[1] = 0;
        pre.seq[2] = 5;
        pre.seq[3] = 1;
        pre.presets[0].on = 1;
        pre.presets[2].on = 1;
        pre.presets[4].on = 0;
    }
}

// ---- binding ----

void TestPtz::bindsKnownDrivers()
{
    setupCamera(0, "PELCO-D");
    setupCamera(1, "NO-SUCH-DRIVER");
    setupCamera(2, "PELCO-P");
    // A driver name that fills its whole field.
    memset(PushFixture::work<PropPtz>(IDX_PROP_PTZ)->data[3].driver, 'P', 32);
    // With -1 one call covers all cameras. The tours this starts are stopped straight away, before
    // the results are read.
    g_api.ptzSetdevice(-1, 1);
    stopTours();

    // An address of -1 means the camera was not linked: here the unknown name and the name without
    // a terminating zero.
    QCOMPARE(DalSimPtzCamAddr(0), 10);
    QCOMPARE(DalSimPtzCamAddr(1), -1);
    QCOMPARE(DalSimPtzCamAddr(2), 12);
    QCOMPARE(DalSimPtzCamAddr(3), -1);
    const DalSimPtz cam = DalSimPtzState(12);
    QCOMPARE(cam.driver, 2);
    QCOMPARE(cam.speedPan, 2);
    QCOMPARE(cam.speedTilt, 4);
    QCOMPARE(cam.baud, 2);
    // The tours of the bound cameras only.
    QCOMPARE(g_api.m_ptzTour->m_tour[1].driver, 0);
    QCOMPARE(g_api.m_ptzTour->m_tour[2].driver, 2);
}

void TestPtz::keyboardEditionsBindDriverZero_data()
{
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<int>("serial");
    QTest::addColumn<int>("control");
    QTest::addColumn<bool>("bound");

    // A camera is bound when three things hold together: edition 6 or 12, a control setting other
    // than zero, and no serial port. Each of the last three rows breaks exactly one of them.
    QTest::newRow("edition 6, keyboard, no port") << QByteArray("fiva") << 0 << 1 << true;
    QTest::newRow("edition 12, keyboard, no port") << QByteArray("haval") << 0 << 2 << true;
    QTest::newRow("edition 6, keyboard, port") << QByteArray("fiva") << 1 << 1 << false;
    QTest::newRow("edition 6, no keyboard") << QByteArray("fiva") << 0 << 0 << false;
    QTest::newRow("edition 0, keyboard, no port") << QByteArray("z8") << 0 << 1 << false;
}

void TestPtz::keyboardEditionsBindDriverZero()
{
    QFETCH(QByteArray, oem);
    QFETCH(int, serial);
    QFETCH(int, control);
    QFETCH(bool, bound);

    std::unique_ptr<TDefault> edition;
    // Also runs when a check returns early. Being declared after edition, it is destroyed first,
    // so g_default is null before the edition object goes.
    const auto noEdition = qScopeGuard([] { g_default = nullptr; });
    loadEdition(edition, nullptr, oem);
    QTemporaryFile scenario;
    QVERIFY(scenario.open());
    scenario.write("[board]\nserial=" + QByteArray::number(serial) + "\n");
    // Closing writes the text out, so that the simulator can read it by name. The file itself
    // stays until the object leaves scope.
    scenario.close();
    QVERIFY(DalSimLoadScenario(QFile::encodeName(scenario.fileName()).constData()));

    // This name binds nothing by itself, so a link seen below can come from the keyboard rule
    // alone.
    setupCamera(0, "NO-SUCH-DRIVER");
    PushFixture::work<PropControl>(IDX_PROP_CONTROL)->control = control;
    DalSimClearJournal();
    g_api.ptzSetdevice(0, 1);
    stopTours();
    QCOMPARE(DalSimPtzCamAddr(0), bound ? 10 : -1);
    if (bound)
        QCOMPARE(DalSimPtzState(10).driver, 0);
}

void TestPtz::bindingOneCameraClearsHolds()
{
    setupCamera(1, "PELCO-D");
    // Neither hold belongs to camera 1, which shows that binding a single camera clears the whole
    // array.
    g_api.m_ptzHold[0] = 5;
    g_api.m_ptzHold[15] = 1;
    g_api.ptzSetdevice(1, 1);
    QCOMPARE(DalSimJournalCount("DalPtzLinkCamAddr"), 1);
    for (int h : g_api.m_ptzHold)
        QCOMPARE(h, 0);
    // Its tour started.
    QVERIFY(g_api.m_ptzTour->isRunning());
    QCOMPARE(g_api.m_ptzTour->m_tour[1].active, 1);
}

// ---- manual commands ----

void TestPtz::manualMoveAndStop()
{
    setupCamera(0, "PELCO-D");
    DalStart();
    g_api.ptzSetdevice(0, 1);
    // A running tour would send the camera to its presets and spoil the positions below.
    stopTours();

    g_api.ptzcontrol(0, 1, 1, 5);       // pan right at speed 5
    // Three ticks at speed 5 give pan 15; the two ticks after the stop must add nothing.
    DalSimTick(3);
    QCOMPARE(DalSimPtzState(10).pan, 15);
    g_api.ptzcontrol(0, 1, 0, 0);
    DalSimTick(2);
    DalSimPtz cam = DalSimPtzState(10);
    QCOMPARE(cam.pan, 15);
    QCOMPARE(cam.moving, 0);

    // Without a speed the configured ones stay: tilt up at 4.
    g_api.ptzcontrol(0, 2, 1, 0);
    DalSimTick(1);
    g_api.ptzcontrol(0, 2, 0, 0);
    QCOMPARE(DalSimPtzState(10).tilt, 4);

    // Focus and iris pass through; 10..12 are no motion commands.
    DalSimClearJournal();
    g_api.ptzcontrol(0, 9, 1, 0);
    g_api.ptzcontrol(0, 9, 0, 0);
    QCOMPARE(callsOf("DalPtzCmd"), QStringList{"addr:10 type:9"});
    QCOMPARE(callsOf("DalPtzStop"), QStringList{"addr:10 type:9"});

    // No such camera.
    DalSimClearJournal();
    // Cameras run from 0 to 15, so these are the first values outside at either end. The whole
    // journal has to stay empty, not just the motion calls.
    g_api.ptzcontrol(16, 1, 1, 3);
    g_api.ptzcontrol(-1, 1, 1, 3);
    QCOMPARE(DalSimJournal().size(), size_t(0));
}

void TestPtz::stopRestoresSpeedsFirst()
{
    setupCamera(0, "PELCO-D");
    // The speed of 7 is sent for pan and tilt alike, ahead of the move. The stop sends the
    // configured 2 and 4 again before it halts the camera.
    g_api.ptzcontrol(0, 3, 1, 7);
    g_api.ptzcontrol(0, 3, 0, 0);
    QCOMPARE(orderOf({"DalPtzSetAddr", "DalPtzCmd", "DalPtzStop"}),
             QStringList({"DalPtzSetAddr", "DalPtzCmd", "DalPtzSetAddr", "DalPtzStop"}));
    QCOMPARE(callsOf("DalPtzSetAddr"),
             QStringList({"addr:10 drv:1 baud:2 pan:7 tilt:7", "addr:10 drv:1 baud:2 pan:2 tilt:4"}));

    // The speeds restored are the working copy's, the address the edit copy's.
    PushFixture::work<PropPreset>(IDX_PROP_PRESET)->data[0].speedpan = 5;
    // Each copy now differs in one field, so the call shows where a value came from: pan 5 + 1 = 6
    // from the working copy, address 20 from the edit copy, tilt still 4.
    PushFixture::edit<PropPtz>(IDX_PROP_PTZ)->data[0].addr = 20;
    DalSimClearJournal();
    g_api.ptzcontrol(0, 3, 0, 0);
    QCOMPARE(callsOf("DalPtzSetAddr"), QStringList{"addr:20 drv:1 baud:2 pan:6 tilt:4"});
    QCOMPARE(callsOf("DalPtzStop"), QStringList{"addr:20 type:3"});
}

void TestPtz::presetSetRunClear()
{
    setupCamera(0, "PELCO-D");
    DalStart();
    g_api.ptzSetdevice(0, 1);
    stopTours();

    // Move to pan 6 and store it as preset 4 (index 3).
    g_api.ptzcontrol(0, 1, 1, 3);
    DalSimTick(2);
    g_api.ptzcontrol(0, 1, 0, 0);
    // Command 11 stores, 10 recalls and 12 clears; the third argument is the preset index,
    // counting from zero. They reach the library as cmd 23, 25 and 24.
    g_api.ptzcontrol(0, 11, 3, 0);
    QCOMPARE(callsOf("DalPtzPreset").last(), QStringLiteral("addr:10 cmd:23 preset:3"));

    // Away and back to it.
    g_api.ptzcontrol(0, 0, 1, 3);
    // From pan 6, five ticks to the left at speed 3 end at 6 - 15 = -9.
    DalSimTick(5);
    g_api.ptzcontrol(0, 0, 0, 0);
    QCOMPARE(DalSimPtzState(10).pan, -9);
    g_api.ptzcontrol(0, 10, 3, 0);
    DalSimPtz cam = DalSimPtzState(10);
    QCOMPARE(cam.pan, 6);
    QCOMPARE(cam.lastGoto, 3);

    // Cleared: the camera no longer goes there.
    g_api.ptzcontrol(0, 12, 3, 0);
    QCOMPARE(callsOf("DalPtzPreset").last(), QStringLiteral("addr:10 cmd:24 preset:3"));
    g_api.ptzcontrol(0, 0, 1, 3);
    DalSimTick(1);
    g_api.ptzcontrol(0, 0, 0, 0);
    g_api.ptzcontrol(0, 10, 3, 0);
    // One tick left from 6 gives 3. Had the preset survived the clear, the recall would have
    // brought pan back to 6.
    QCOMPARE(DalSimPtzState(10).pan, 3);
}

void TestPtz::presetsSwitchedOffAreCleared()
{
    setupCamera(2, "PELCO-D");
    PropPresetItem &edit = PushFixture::edit<PropPreset>(IDX_PROP_PRESET)->data[2];
    // The working copy still has this preset on, and that difference causes the clear. Preset
    // index 2 is on in both copies and index 4 off in both, so neither is sent.
    edit.presets[0].on = 0;     // switched off
    edit.presets[1].on = 1;     // switched on: nothing to clear
    g_api.ptzPresetSetdevice(2);
    QCOMPARE(callsOf("DalPtzPreset"), QStringList{"addr:12 cmd:24 preset:0"});

    DalSimClearJournal();
    // Camera 4 is all zero in both copies since init(), so there is no difference to act on; -1 is
    // no camera.
    g_api.ptzPresetSetdevice(4);
    g_api.ptzPresetSetdevice(-1);
    QCOMPARE(DalSimJournalCount("DalPtzPreset"), 0);
}

// ---- tours, one pass a second ----

void TestPtz::tourStepsAndDwell()
{
    setupCamera(0, "PELCO-D");
    PushFixture::work<PropPreset>(IDX_PROP_PRESET)->data[0].dur = 1;    // 3 s
    // Binding and arming by hand leaves the thread out, so each runPass() below stands for one
    // second under the test's control.
    g_api.ptzDriverSetdevice(g_api.m_ptzTour, 0);
    g_api.m_ptzTour->armTour(0);
    DalSimClearJournal();

    // Tour 3, 0, 5, 1 with preset 5 off: presets 3 and 1, three seconds each.
    QStringList moves;
    for (int s = 0; s < 12; ++s) {
        DalSimClearJournal();
        g_api.m_ptzTour->runPass();
        const QStringList p = callsOf("DalPtzPreset");
        // Keeps what follows the last colon, so "addr:10 cmd:25 preset:2" becomes "2"; a second
        // without a command becomes "-".
        moves << (p.isEmpty() ? QStringLiteral("-") : p.first().section(QLatin1Char(':'), -1));
    }
    QCOMPARE(moves, QStringList({"2", "-", "-", "0", "-", "-", "2", "-", "-", "0", "-", "-"}));
}

void TestPtz::tourPausedByHold()
{
    setupCamera(0, "PELCO-D");
    g_api.ptzDriverSetdevice(g_api.m_ptzTour, 0);
    g_api.m_ptzTour->armTour(0);
    // A reference to the live record, so each check sees what the last pass left there.
    const PtzTourRec &rec = g_api.m_ptzTour->m_tour[0];

    g_api.m_ptzTour->runPass();         // preset 3, one of two seconds gone
    QCOMPARE(rec.left, 1);
    g_api.m_ptzHold[0] = 2;
    DalSimClearJournal();
    for (int s = 0; s < 5; ++s)
        g_api.m_ptzTour->runPass();
    QCOMPARE(DalSimJournalCount("DalPtzPreset"), 0);
    QCOMPARE(rec.step, 0);
    QCOMPARE(rec.left, 1);

    // Released: the tour goes on where it stood.
    g_api.m_ptzHold[0] = 0;
    // This pass uses up the last second and moves to step 1, the empty entry. The next pass skips
    // on from there to entry 1, sent as preset:0.
    g_api.m_ptzTour->runPass();
    QCOMPARE(rec.step, 1);
    g_api.m_ptzTour->runPass();
    QCOMPARE(callsOf("DalPtzPreset"), QStringList{"addr:10 cmd:25 preset:0"});
}

// The one-second clock tick counts each hold down; the tour takes the
// camera back when its hold has run out.
void TestPtz::holdCountedDownByTick()
{
    setupCamera(0, "PELCO-D");
    g_api.ptzDriverSetdevice(g_api.m_ptzTour, 0);
    g_api.m_ptzTour->armTour(0);
    g_api.m_ptzHold[0] = 2;
    g_api.m_ptzHold[1] = 20;
    g_api.m_ptzHold[2] = 0;
    DalSimClearJournal();

    g_api.runIo(CBT_IO_TIME, 0, 1001);
    QCOMPARE(g_api.m_ptzHold[0], 1);
    QCOMPARE(g_api.m_ptzHold[1], 19);
    // A hold already at zero must not be counted below it.
    QCOMPARE(g_api.m_ptzHold[2], 0);
    // One second of hold is still left, so this pass must send nothing.
    g_api.m_ptzTour->runPass();
    QCOMPARE(DalSimJournalCount("DalPtzPreset"), 0);

    g_api.runIo(CBT_IO_TIME, 0, 1002);
    QCOMPARE(g_api.m_ptzHold[0], 0);
    g_api.m_ptzTour->runPass();
    QCOMPARE(callsOf("DalPtzPreset"), QStringList{"addr:10 cmd:25 preset:2"});
    QCoreApplication::processEvents();
}

void TestPtz::tourWithoutValidSteps()
{
    setupCamera(0, "PELCO-D");
    PropPresetItem &pre = PushFixture::work<PropPreset>(IDX_PROP_PRESET)->data[0];
    // Preset 5 is off already, so the list 3, 0, 5, 1 now has no entry to go to.
    pre.presets[0].on = 0;
    pre.presets[2].on = 0;
    g_api.startPtzTour(0);
    QCOMPARE(g_api.hasPtzTour(), 0);
    QVERIFY(!g_api.m_ptzTour->isRunning());
    // Armed in spite of that, a pass has to come back without a command rather than search the
    // list forever.
    g_api.m_ptzTour->armTour(0);
    g_api.m_ptzTour->runPass();
    QCOMPARE(DalSimJournalCount("DalPtzPreset"), 0);
}

// ---- digital zoom ----

void TestPtz::zoomArithmetic_data()
{
    QTest::addColumn<double>("before");
    QTest::addColumn<int>("zoom100x");
    QTest::addColumn<int>("xp");
    QTest::addColumn<int>("yp");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<double>("after");

    // A ratio of 1.00 or less is sent with -1.00 for both axes, whatever centre was given. Above
    // it the centre is a percentage, 25 giving 0.25, and a negative axis falls back to 0.50 on its
    // own. A zoom100x of -1 keeps the ratio held in m_zoom.
    QTest::newRow("1.00, any centre") << 2.0 << 100 << 30 << 70 << "ratio:1.00 x:-1.00 y:-1.00" << 1.0;
    QTest::newRow("below 1.00") << 2.0 << 50 << 30 << 70 << "ratio:0.50 x:-1.00 y:-1.00" << 0.5;
    QTest::newRow("2.00, centre") << 1.0 << 200 << -1 << -1 << "ratio:2.00 x:0.50 y:0.50" << 2.0;
    QTest::newRow("1.50, corner") << 1.0 << 150 << 0 << 100 << "ratio:1.50 x:0.00 y:1.00" << 1.5;
    QTest::newRow("1.01, one axis") << 1.0 << 101 << 25 << -3 << "ratio:1.01 x:0.25 y:0.50" << 1.01;
    QTest::newRow("kept ratio") << 2.3 << -1 << 40 << 60 << "ratio:2.30 x:0.40 y:0.60" << 2.3;
    QTest::newRow("kept 1.00") << 1.0 << -1 << 40 << 60 << "ratio:1.00 x:-1.00 y:-1.00" << 1.0;
}

void TestPtz::zoomArithmetic()
{
    QFETCH(double, before);
    QFETCH(int, zoom100x);
    QFETCH(int, xp);
    QFETCH(int, yp);
    QFETCH(QString, sent);
    QFETCH(double, after);

    g_api.m_zoom = before;
    g_api.zoomcontrol(zoom100x, xp, yp);
    QCOMPARE(callsOf("DalVoutZoom"), QStringList{sent});
    // QCOMPARE compares doubles with a small tolerance, so ratios such as 1.01 need not match to
    // the last bit.
    QCOMPARE(g_api.m_zoom, after);
    QCOMPARE(DalSimJournalCount("DalCmd"), 0);
}

void TestPtz::zoomEndsFreeze()
{
    QSignalSpy notes(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    g_api.m_fFreeze = 1;
    g_api.zoomcontrol(200, -1, -1);
    // The resume has to come before the zoom.
    QCOMPARE(orderOf({"DalCmd", "DalVoutZoom"}), QStringList({"DalCmd", "DalVoutZoom"}));
    QVERIFY(callsOf("DalCmd").first().startsWith(QLatin1String("resume ")));
    QCOMPARE(g_api.m_fFreeze.load(), 0);

    const int width = TDVRAPI::displaySize(1).width();
    bool repainted = false;
    for (const QList<QVariant> &n : notes) {
        // Both arguments pack two 16-bit halves: width - 40 above 0, then 40 above 30. If several
        // such notices arrive, the last one decides.
        if (n.at(0).toInt() == SIG_OSD_POS_UPDATE)
            repainted = n.at(1).toInt() == ((width - 40) << 16) && n.at(2).toInt() == ((40 << 16) | 30);
    }
    QVERIFY(repainted);

    // Not frozen: nothing to resume.
    DalSimClearJournal();
    // The first zoom has already reset m_fFreeze, so this one must send no command.
    g_api.zoomcontrol(100, 0, 0);
    QCOMPARE(DalSimJournalCount("DalCmd"), 0);
}

DVR_TEST_MAIN(TestPtz)
#include "tst_ptz.moc"
