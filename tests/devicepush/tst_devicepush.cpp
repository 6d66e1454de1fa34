// Settings pushes of the cameras, control devices, audio, POS inputs, event
// links, video standard and clock against the simulated device library.
#include "pushfixture.h"
#include "tproperty.h"

#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <ctime>
#include "testmain.h"

namespace {

// Camera 0's privacy rows from a picture of the grid: one text per row from
// the top, 'x' = masked cell, column 0 first.
void drawPrivacy(PropPrivate *prv, int ch, const QStringList &rows)
{
    // The camera's whole mask is cleared first, so rows the picture leaves out are empty and an
    // empty picture means no mask. Each row becomes one word with column c as bit c: "   xx" sets
    // bits 3 and 4, which is 0x18.
    memset(prv->mask[ch], 0, sizeof prv->mask[ch]);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            if (rows.at(r).at(c) == QLatin1Char('x'))
                prv->mask[ch][r] |= 1u << c;
        }
    }
}

} // namespace

// Each test writes settings into the configuration groups, calls one push of g_api and compares
// the calls the simulated library wrote to its journal. The journal keeps growing until it is
// cleared, so a test that pushes more than once clears it between the pushes. Where a test has a
// data function, the expected argument texts are in the rows.
class TestDevicePush : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void privacyBoundingBox_data();
    void privacyBoundingBox();
    void privacyCamerasAndCopies();
    void motionCamerasAndMasks();
    void motionTraceOneCamera();
    void controlDevices_data();
    void controlDevices();
    void audioLinksWithinCameras();
    void posTable();
    void posKeyboardTakesFirstPort();
    void eventMasks();
    void streamsOffWithCamera();
    void videoStandard_data();
    void videoStandard();
    void videoStandardStoresCapabilities();
    void timeCorrection_data();
    void timeCorrection();
    void clockZoneAndNtp_data();
    void clockZoneAndNtp();
    void valuesFromAFile_data();
    void valuesFromAFile();
    void extremeValuesEverywhere_data();
    void extremeValuesEverywhere();

private:
    // The unit under test. It also sets the globals g_config and g_api.m_quickOpt, so two fixtures
    // must not be alive at the same time.
    std::unique_ptr<PushFixture> m_fx;
};

// Qt Test calls this before every data row, not just once per test function, so no setting carries
// over from one row to the next.
void TestDevicePush::init()
{
    m_fx.reset(new PushFixture);
}

// Runs after a failed row as well, so the globals are cleared and the simulator is reset before
// the next init() builds its unit.
void TestDevicePush::cleanup()
{
    m_fx.reset();
}

// ---- privacy ----

void TestDevicePush::privacyBoundingBox_data()
{
    // The expected text holds left, top, width and height as fractions of a grid 22 cells wide and
    // 16 high. One cell is 1/22 = 0.045 wide and 1/16 = 0.0625 high, which prints as 0.062.
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QString>("sent");

    // With no cell drawn the push is still made, with a box of zero size, so a mask set earlier is
    // replaced.
    QTest::newRow("empty") << QStringList() << "ch:0 idx:0 0.000 0.000 0.000 0.000";
    QTest::newRow("top-left cell") << QStringList{"x"} << "ch:0 idx:0 0.000 0.000 0.045 0.062";
    QTest::newRow("whole grid")
        << QStringList(QVector<QString>(16, QString(22, QLatin1Char('x'))).toList()) << "ch:0 idx:0 0.000 0.000 1.000 1.000";
    // Rows 2..5, columns 3..10 of an L: the box holds every drawn cell.
    QTest::newRow("L shape")
        << QStringList{"", "", "   xx", "   xx", "   xx", "   xxxxxxxx"}
        << "ch:0 idx:0 0.136 0.125 0.364 0.250";
    // The top row's leftmost cell is not the leftmost of the mask.
    QTest::newRow("wider lower row")
        << QStringList{"", "      x", "  xxxxxxx"} << "ch:0 idx:0 0.091 0.062 0.318 0.125";
    // Cells beyond column 21 are no grid cells.
    QTest::newRow("bits beyond the grid")
        << QStringList{QString(21, QLatin1Char(' ')) + "xxxx"} << "ch:0 idx:0 0.955 0.000 0.045 0.062";
}

void TestDevicePush::privacyBoundingBox()
{
    QFETCH(QStringList, grid);
    QFETCH(QString, sent);
    drawPrivacy(PushFixture::work<PropPrivate>(IDX_PROP_PRIVATE), 0, grid);
    // The second argument picks the copy of the settings: 1 is the working copy that was drawn
    // into above, 0 the edit copy.
    g_api.setPrivacy(0, 1);
    QCOMPARE(callsOf("DalVinSetPrivacy"), QStringList{sent});
}

void TestDevicePush::privacyCamerasAndCopies()
{
    // The two copies get different cells, row 0 in the working copy and row 8 in the edit copy, so
    // the top value in the journal tells which one was read: 0.000 or 8/16 = 0.500.
    drawPrivacy(PushFixture::work<PropPrivate>(IDX_PROP_PRIVATE), 2, {"x"});
    drawPrivacy(PushFixture::edit<PropPrivate>(IDX_PROP_PRIVATE), 2, {"", "", "", "", "", "", "", "", "x"});

    // Camera -1 stands for every camera of the unit, which gives four calls, one per camera in
    // order.
    g_api.setPrivacy(-1, 1);
    const QStringList all = callsOf("DalVinSetPrivacy");
    QCOMPARE(all.size(), 4);
    QCOMPARE(all.at(2), QStringLiteral("ch:2 idx:0 0.000 0.000 0.045 0.062"));

    DalSimClearJournal();
    g_api.setPrivacy(2, 0);
    QCOMPARE(callsOf("DalVinSetPrivacy"), QStringList{"ch:2 idx:0 0.000 0.500 0.045 0.062"});

    // A camera the unit does not have.
    DalSimClearJournal();
    // Valid cameras are 0 to 3, so 4 is the first index past the end. Such a call must be dropped
    // without reaching the library.
    g_api.setPrivacy(4, 1);
    g_api.setPrivacy(16, 1);
    QCOMPARE(DalSimJournalCount("DalVinSetPrivacy"), 0);
}

// ---- motion ----

void TestDevicePush::motionCamerasAndMasks()
{
    PropMotion *work = PushFixture::work<PropMotion>(IDX_PROP_MOTION);
    PropMotion *edit = PushFixture::edit<PropMotion>(IDX_PROP_MOTION);
    // Masks are emptied in both copies so that the counts below come only from the cells set here.
    // The sensitivities differ between the copies to show which copy each push reads.
    for (int ch = 0; ch < 4; ++ch) {
        memset(work->data[ch].mask, 0, sizeof work->data[ch].mask);
        memset(edit->data[ch].mask, 0, sizeof edit->data[ch].mask);
        work->data[ch].sens = 0;      // Low
        edit->data[ch].sens = 2;      // High
    }
    // The journal prints a mask as its number of set cells: 0x7 appears as 3 and 0xff as 8.
    work->data[1].mask[0] = 0x7;      // three cells
    edit->data[3].mask[5] = 0xff;     // eight cells

    // This push is expected to pair the edit copy's sensitivity (2) with the working copy's mask,
    // hence three cells on camera 1 and none on camera 3.
    g_api.motionSetdevice(1);
    QCOMPARE(callsOf("DalVinSetMd"),
             QStringList({"ch:0 sens:2 mask:0", "ch:1 sens:2 mask:3", "ch:2 sens:2 mask:0", "ch:3 sens:2 mask:0"}));

    DalSimClearJournal();
    // The single-camera push pairs them the other way round: sensitivity 0 from the working copy
    // and the eight cells from the edit copy.
    g_api.setMotion(3);
    QCOMPARE(callsOf("DalVinSetMd"), QStringList{"ch:3 sens:0 mask:8"});

    DalSimClearJournal();
    g_api.setMotion(-1);
    QCOMPARE(DalSimJournalCount("DalVinSetMd"), 4);

    DalSimClearJournal();
    // Only the sensitivity is sent here. The mask goes as a null pointer with count 0, which is
    // different from sending an empty mask.
    g_api.setMotionSens(3);
    QCOMPARE(callsOf("DalVinSetMd"), QStringList{"ch:3 sens:0 mask:null/0"});
}

void TestDevicePush::motionTraceOneCamera()
{
    // The state is filled with a non-zero pattern so that the zeros checked below can only come
    // from setMotionTrace().
    memset(g_api.m_motionState, 0x5a, sizeof g_api.m_motionState);
    // Tracing is for one camera at a time: the chosen one is switched on and each of the others is
    // switched off explicitly.
    g_api.setMotionTrace(2);
    QCOMPARE(callsOf("DalVinSetMdTrace"),
             QStringList({"ch:0 on:0", "ch:1 on:0", "ch:2 on:1", "ch:3 on:0"}));
    for (unsigned char b : g_api.m_motionState)
        QCOMPARE(int(b), 0);

    DalSimClearJournal();
    // No camera has index -1, so every camera of the unit gets an off call.
    g_api.setMotionTrace(-1);
    QCOMPARE(callsOf("DalVinSetMdTrace"),
             QStringList({"ch:0 on:0", "ch:1 on:0", "ch:2 on:0", "ch:3 on:0"}));
}

// ---- control devices ----

void TestDevicePush::controlDevices_data()
{
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<int>("control");
    QTest::addColumn<QStringList>("keyboard");

    // An empty list means that the edition makes no DalKbdSet call at all, even with a keyboard
    // chosen. In edition 6, choosing none still makes the call, with model 0.
    QTest::newRow("edition 0") << QByteArray("z8") << 1 << QStringList();
    QTest::newRow("edition 6, keyboard") << QByteArray("fiva") << 1 << QStringList{"model:1 id:4 port:2"};
    QTest::newRow("edition 6, none") << QByteArray("fiva") << 0 << QStringList{"model:0 id:4 port:2"};
    // The model sent depends on the edition as well as on the setting: choice 3 arrives as model 2
    // here, while choice 1 arrives as model 1 in edition 6.
    QTest::newRow("edition 12, keyboard") << QByteArray("haval") << 3 << QStringList{"model:2 id:4 port:2"};
}

void TestDevicePush::controlDevices()
{
    QFETCH(QByteArray, oem);
    QFETCH(int, control);
    QFETCH(QStringList, keyboard);
    // The old fixture must be gone before the new one is built. With a single reset(new ...) the
    // new constructor would run first, and the old destructor would then clear g_config and reset
    // the simulator under the new unit.
    m_fx.reset();
    m_fx.reset(new PushFixture(oem));

    PropControl *c = PushFixture::work<PropControl>(IDX_PROP_CONTROL);
    c->dvrid = 0;          // every remote controller
    c->keybuzzer = 1;
    c->control = control;
    // The stored keyboard ID counts from 0 and the one sent from 1, so 3 arrives as 4.
    c->controlid = 3;
    g_api.controlSetdevice();
    QCOMPARE(callsOf("DalIoSetRmc"), QStringList{"id:-1 flags:128"});
    QCOMPARE(callsOf("DalIoSetBuzzer"), QStringList{"1"});
    QCOMPARE(callsOf("DalKbdSet"), keyboard);

    DalSimClearJournal();
    // The remote ID goes the other way: the stored value less one, so 5 arrives as 4 and 0 arrives
    // as -1, which stands for all.
    c->dvrid = 5;
    g_api.controlSetdevice();
    QCOMPARE(callsOf("DalIoSetRmc"), QStringList{"id:4 flags:128"});
}

// ---- audio ----

void TestDevicePush::audioLinksWithinCameras()
{
    // The input links hold camera indexes counted from 0, with -1 for no link. The output choice
    // counts from 1, with 0 for none.
    PropAudio *a = PushFixture::work<PropAudio>(IDX_PROP_AUDIO);
    for (int &in : a->in)
        in = -1;
    a->in[0] = 3;
    a->in[1] = 0;
    a->in[2] = 4;          // no such camera on a 4-camera unit
    a->in[3] = 99;
    // The limit is on the camera linked, not on the input's own number: input 15 keeps its link to
    // camera 2 on a unit with four cameras, while the values 4 and 99 become -1.
    a->in[15] = 2;
    a->out = 2;            // camera 2 (choice 0 is "none")
    g_api.audioSetdevice();
    QCOMPARE(callsOf("DalAoutSet"), QStringList{"ch:1"});
    QCOMPARE(callsOf("DalAinLink"), QStringList{"3,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,2"});

    DalSimClearJournal();
    g_api.setAout(-1);
    QCOMPARE(callsOf("DalAoutSet"), QStringList{"ch:-1"});
}

// ---- POS ----

void TestDevicePush::posTable()
{
    PropPos *pos = PushFixture::work<PropPos>(IDX_PROP_POS);
    // Inputs left at channel 0 are off and are sent as -1. Only input 1 is set up, with channel 3,
    // which is sent as 2.
    memset(pos, 0, sizeof *pos);
    PropPosItem &s = pos->s[1];
    s.channel = 3;
    s.baudrate = 4;
    s.morelines = 2;
    // A start text filling its whole field, without a terminator.
    memset(s.ta_start, 'A', sizeof s.ta_start);
    qstrncpy(s.ta_end, "TOTAL", sizeof s.ta_end);
    qstrncpy(s.ignore, "VOID", sizeof s.ignore);
    qstrncpy(s.ignore4, "COPY", sizeof s.ignore4);
    g_api.posSetdevice();
    // The journal prints eight records. The first five are the unit's inputs and the last three
    // are the library's spare ones, left at 0.
    QCOMPARE(callsOf("DalPosSet"), QStringList{"ch:-1,2,-1,-1,-1,0,0,0"});

    const PosCfg cfg = DalSimPosCfg();
    const PosCfgItem &d = cfg.port[1];
    QCOMPARE(d.baudrate, 4);
    QCOMPARE(d.morelines, 2);
    // The text is read up to its first null character, so exactly 31 letters show that the push
    // ended a text that had no terminator of its own.
    QCOMPARE(QByteArray(d.ta_start), QByteArray(31, 'A'));
    QCOMPARE(QByteArray(d.ta_end), QByteArray("TOTAL"));
    // The separately named ignore fields land in one array: ignore goes to slot 0 and ignore4 to
    // slot 3, and a field left empty keeps its slot empty instead of moving the later ones up.
    QCOMPARE(QByteArray(d.ignore[0]), QByteArray("VOID"));
    QCOMPARE(QByteArray(d.ignore[1]), QByteArray());
    QCOMPARE(QByteArray(d.ignore[3]), QByteArray("COPY"));
    // Records past the five inputs stay cleared.
    QCOMPARE(cfg.port[5].channel, 0);
    QCOMPARE(cfg.port[7].ta_start[0], '\0');
}

void TestDevicePush::posKeyboardTakesFirstPort()
{
    // Both editions get the same channels and the same keyboard setting, so the difference in the
    // first port comes from the edition alone.
    for (const QByteArray &oem : {QByteArray("fiva"), QByteArray("z8")}) {
        m_fx.reset();
        m_fx.reset(new PushFixture(oem));
        // Group pointers belong to the configuration of the current fixture and have to be fetched
        // again after it is replaced.
        PropPos *pos = PushFixture::work<PropPos>(IDX_PROP_POS);
        // Channels 1 to 5 are sent as cameras 0 to 4, and 4 is then turned into -1 because the
        // unit ends at camera 3.
        for (int i = 0; i < PROP_MAX_POS; ++i)
            pos->s[i].channel = i + 1;
        PushFixture::work<PropControl>(IDX_PROP_CONTROL)->control = 1;
        g_api.posSetdevice();
        // The simulated board has a serial port.  Slot 4's camera 5 is
        // none of the unit's 4 cameras: it is off.
        QCOMPARE(callsOf("DalPosSet"),
                 QStringList{oem == "fiva" ? "ch:-1,1,2,3,-1,0,0,0" : "ch:0,1,2,3,-1,0,0,0"});
    }
}

// ---- event links ----

void TestDevicePush::eventMasks()
{
    // In evts[camera][source] the value picks the trigger: 1 sensor, 2 motion, 3 all of them, 4
    // text-in. Each source becomes one bit of a mask, so sensor is bits 1 and 3 (0xa), motion bits
    // 2 and 3 (0xc) and text-in bits 0 and 3 (0x9). Bit 4 is missing because source 4 is not a
    // camera of the unit.
    PropEvent *ev = PushFixture::work<PropEvent>(IDX_PROP_EVENT);
    memset(ev, 0, sizeof *ev);
    // Camera 0: sensor from 1, motion from 2, all from 3, text-in from 0.
    ev->evts[0][0] = 4;
    ev->evts[0][1] = 1;
    ev->evts[0][2] = 2;
    ev->evts[0][3] = 3;
    ev->evts[0][4] = 3;    // a camera the unit does not have
    ev->evts[5][0] = 3;    // nor this one
    g_api.eventinSetdevice();
    // The journal shows the first camera's masks.
    QCOMPARE(callsOf("DalNetSetEventin"), QStringList{"sen0:0000000a md0:0000000c ti0:00000009"});

    // With every link removed the push must still be made, with zero masks, or the library would
    // keep the old links.
    memset(ev, 0, sizeof *ev);
    DalSimClearJournal();
    g_api.eventinSetdevice();
    QCOMPARE(callsOf("DalNetSetEventin"), QStringList{"sen0:00000000 md0:00000000 ti0:00000000"});
}

// ---- network streams ----

void TestDevicePush::streamsOffWithCamera()
{
    // Every slot is switched on, including those past the unit's cameras. With camera 2 disabled
    // and camera 3 not streaming, cameras 0 and 1 are left with two streams each, which gives 4.
    PropNetControl *net = PushFixture::work<PropNetControl>(IDX_PROP_NETCONTROL);
    for (int ch = 0; ch < PROP_MAX_CH; ++ch)
        net->streamOn[ch] = 1;
    // Switched off in the edit copy: both of its streams off.
    PushFixture::edit<PropCamera>(IDX_PROP_CAMERA)->data[2].disableOn = 1;
    net->streamOn[3] = 0;
    g_api.netctrlSetdevice();
    QCOMPARE(callsOf("DalEncnSetCfg"), QStringList{"streams:4"});
}

// ---- video standard ----

void TestDevicePush::videoStandard_data()
{
    // The column "set" holds the standards sent to the library, "60" for NTSC and "50" for PAL,
    // and is empty when no change is made. A camera's signal decides first; without one, the
    // stored choice does.
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<bool>("storedPal");
    QTest::addColumn<double>("fps");        // camera 0's rate, 0: no camera signal
    QTest::addColumn<int>("force");
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<bool>("palAfter");

    // The simulated library starts in NTSC.
    QTest::newRow("NTSC camera, forced") << QByteArray("z8") << false << 30.0 << 1 << QStringList{"60"} << false;
    QTest::newRow("NTSC camera, same") << QByteArray("z8") << false << 30.0 << 0 << QStringList() << false;
    // The library already runs in NTSC, so nothing is sent, and the stored choice stays PAL
    // because it only follows a standard that is set.
    QTest::newRow("29.97 is NTSC") << QByteArray("z8") << true << 29.97 << 0 << QStringList() << true;
    QTest::newRow("59.94 is NTSC") << QByteArray("z8") << true << 59.94 << 0 << QStringList() << true;
    QTest::newRow("PAL camera") << QByteArray("z8") << false << 25.0 << 0 << QStringList{"50"} << true;
    QTest::newRow("no signal, stored PAL") << QByteArray("z8") << true << 0.0 << 1 << QStringList{"50"} << true;
    QTest::newRow("no signal, stored NTSC") << QByteArray("z8") << false << 0.0 << 1 << QStringList{"60"} << false;
    // Not forced, yet sent: the stored PAL differs from the NTSC the library is running in.
    QTest::newRow("no signal, stored PAL, not forced")
        << QByteArray("z8") << true << 0.0 << 0 << QStringList{"50"} << true;
    QTest::newRow("no signal, same, not forced") << QByteArray("z8") << false << 0.0 << 0 << QStringList() << false;
    // These editions never switch the standard here, not even when forced and with a PAL camera
    // connected.
    for (const char *oem : {"pelvar", "dum", "osra", "fiva"})
        QTest::newRow(oem) << QByteArray(oem) << false << 25.0 << 1 << QStringList() << false;
}

void TestDevicePush::videoStandard()
{
    QFETCH(QByteArray, oem);
    QFETCH(bool, storedPal);
    QFETCH(double, fps);
    QFETCH(int, force);
    QFETCH(QStringList, set);
    QFETCH(bool, palAfter);
    m_fx.reset();
    m_fx.reset(new PushFixture(oem));

    if (storedPal)
        g_api.m_quickOpt->setPal();
    else
        g_api.m_quickOpt->setNtsc();
    // Every input of the board, beyond the unit's cameras as well.
    for (int ch = 0; ch < 32; ++ch)
        DalSimVideoLoss(ch, fps > 0 && ch == 0 ? 0 : 1);
    // The wait comes before the journal is cleared, so that nothing left over from the signal
    // changes lands among the calls counted below.
    QVERIFY(DalSimWaitIdle());
    DalSimSetCameraFps(0, fps);
    DalSimClearJournal();

    g_api.changeAvcCaps(force, -1);
    QCOMPARE(callsOf("DalSetAvcCaps"), set);
    // The streams follow a standard set.
    QCOMPARE(DalSimJournalCount("DalEncnSetCfg"), set.size());
    QCOMPARE(g_api.m_quickOpt->isPal(), palAfter);
    // The file is compared only after a standard was set. It is read through a second object,
    // since the one in g_api would just return its value in memory.
    if (!set.isEmpty()) {
        // The choice survives a restart.
        TQuickOpt reread(unitPath("/dvr/quickOpt.conf"));
        reread.load();
        QCOMPARE(reread.isPal(), palAfter);
    }
}

void TestDevicePush::videoStandardStoresCapabilities()
{
    // Only camera 1 has a signal, so the standard has to be found from a camera other than the
    // first.
    for (int ch = 0; ch < 32; ++ch)
        DalSimVideoLoss(ch, ch != 1);
    QVERIFY(DalSimWaitIdle());
    DalSimSetCameraFps(1, 25.0);

    g_api.changeAvcCaps(0, -1);
    PropAvcCaps lib;
    // memcmp() below compares every byte of the structure, so bytes the library does not fill must
    // not hold random stack content.
    memset(&lib, 0, sizeof lib);
    DalGetCaps(nullptr, &lib);
    // The simulator starts in NTSC, so 25 proves that the switch took place and that the
    // comparisons below are not made against the old capabilities.
    QCOMPARE(lib.ref_fps, 25);
    QVERIFY(memcmp(g_config->getgroup(IDX_PROP_AVCCAPS, 1), &lib, sizeof lib) == 0);
    QVERIFY(memcmp(&g_api.m_avcCaps, &lib, sizeof lib) == 0);
    QVERIFY(readAllText(unitPath("/tmp/DVR-400.conf")).contains("[AvcCaps]"));
}

// ---- clock ----

void TestDevicePush::timeCorrection_data()
{
    QTest::addColumn<int>("diff");
    QTest::addColumn<bool>("set");

    // A difference of one second either way is ignored; from two seconds on the clock is set.
    QTest::newRow("0") << 0 << false;
    QTest::newRow("+1") << 1 << false;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("+2") << 2 << true;
    QTest::newRow("-2") << -2 << true;
    QTest::newRow("-1 hour") << -3600 << true;
}

void TestDevicePush::timeCorrection()
{
    QFETCH(int, diff);
    QFETCH(bool, set);
    // The correction starts from the unit's clock (the simulated one, which
    // its tick moves and which may stand behind the desktop's): it may move
    // on by as many seconds as pass meanwhile, and one more tick.
    const qint64 before = TDVRAPI::deviceNow().toSecsSinceEpoch();
    const qint64 wallBefore = std::time(nullptr);
    g_api.setTime(diff);
    // One second is added for the extra tick. With a unit clock of 1000, a difference of 2 and no
    // wall second passed, the times 1002 and 1003 are accepted.
    const qint64 passed = std::time(nullptr) - wallBefore + 1;
    const QStringList calls = callsOf("DalSysSetTime");
    QCOMPARE(calls.size(), set ? 1 : 0);
    if (set) {
        const qint64 t = calls.first().toLongLong();
        QVERIFY2(t >= before + diff && t <= before + diff + passed,
                 qPrintable(QStringLiteral("%1 from %2").arg(t).arg(before)));
    }
}

void TestDevicePush::clockZoneAndNtp_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("skipTz");
    QTest::addColumn<bool>("zoneSet");

    // Qt Test runs data functions before init(), so no fixture exists yet and the zone list is
    // asked of the library directly. The count is checked because entry 2 is used below.
    TzCaps caps;
    memset(&caps, 0, sizeof caps);
    DalSysGetCaps(&caps);
    QVERIFY(caps.cnt > 2);
    const QByteArray known(caps.tz[2].disp);
    QTest::newRow("listed zone") << known << 0 << true;
    QTest::newRow("listed zone, skipped") << known << 1 << false;
    // A zone missing from the library's list must lead to no zone call at all, rather than to some
    // other zone.
    QTest::newRow("zone not listed") << QByteArray("(GMT+99:00) Nowhere") << 0 << false;
}

void TestDevicePush::clockZoneAndNtp()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, skipTz);
    QFETCH(bool, zoneSet);

    PropDateTime *dt = PushFixture::work<PropDateTime>(IDX_PROP_DATETIME);
    qstrncpy(dt->tz, zone.constData(), sizeof dt->tz);
    qstrncpy(dt->server, "pool.ntp.org", sizeof dt->server);
    dt->dst = 1;
    dt->check = 2;         // one day
    g_api.dtSetdevice(skipTz);

    const QStringList zones = callsOf("DalSysSetTz");
    QCOMPARE(zones.size(), zoneSet ? 1 : 0);
    // Only the end of the text is compared, which shows that the daylight saving setting goes
    // along with the zone.
    if (zoneSet)
        QVERIFY(zones.first().endsWith(QLatin1String(" dst:1")));
    // The time server is sent in every row, whether or not the zone was set or skipped. Choice 2
    // becomes 24 * 3600 = 86400 seconds.
    QCOMPARE(callsOf("DalNeseSetNtp"), QStringList{"\"pool.ntp.org\" interval:86400"});

    DalSimClearJournal();
    // Choice 0 still sends the server name, with interval 0.
    dt->check = 0;
    g_api.dtSetdevice(1);
    QCOMPARE(callsOf("DalNeseSetNtp"), QStringList{"\"pool.ntp.org\" interval:0"});
}

// ---- values of a settings file ----

// A value of an uploaded settings file, kept by its group's loader as it
// was read, reaches the device library only within the range of the option
// list or table it stands for.
void TestDevicePush::valuesFromAFile_data()
{
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QStringList>("args");

    const QByteArray z8("z8");
    const QString intMin = QString::number(INT_MIN);
    const QString intMax = QString::number(INT_MAX);
    // Slots 1..4 keep their factory cameras 2..5; the unit has 4 cameras.
    QTest::newRow("POS camera INT_MIN") << z8 << int(IDX_PROP_POS) << "s[0].channel" << intMin
                                        << QByteArray("DalPosSet") << QStringList{"ch:-1,1,2,3,-1,0,0,0"};
    // 4 is the highest camera the unit has and passes as index 3, next to the row above where
    // INT_MIN ends as -1. Subtracting one from INT_MIN unchecked would overflow.
    QTest::newRow("POS camera 4") << z8 << int(IDX_PROP_POS) << "s[0].channel" << "4"
                                  << QByteArray("DalPosSet") << QStringList{"ch:3,1,2,3,-1,0,0,0"};
    QTest::newRow("audio out INT_MIN") << z8 << int(IDX_PROP_AUDIO) << "out" << intMin
                                       << QByteArray("DalAoutSet") << QStringList{"ch:-1"};
    QTest::newRow("audio out INT_MAX") << z8 << int(IDX_PROP_AUDIO) << "out" << intMax
                                       << QByteArray("DalAoutSet") << QStringList{"ch:-1"};
    QTest::newRow("audio out 4") << z8 << int(IDX_PROP_AUDIO) << "out" << "4"
                                 << QByteArray("DalAoutSet") << QStringList{"ch:3"};
    // An ID outside the list falls back to the first choice, 0, which is sent as 1.
    QTest::newRow("keyboard ID INT_MAX") << QByteArray("fiva") << int(IDX_PROP_CONTROL) << "controlid" << intMax
                                         << QByteArray("DalKbdSet") << QStringList{"model:0 id:1 port:2"};
    QTest::newRow("key beep -5") << z8 << int(IDX_PROP_CONTROL) << "keybuzzer" << "-5"
                                 << QByteArray("DalIoSetBuzzer") << QStringList{"1"};
    // Colours are limited to the nearest end of 0 to 100 instead of falling back to a default:
    // 1000 becomes 100, and INT_MIN in the hue row becomes 0. The other three stay at 50.
    QTest::newRow("monitor brightness 1000") << z8 << int(IDX_PROP_DISPLAY) << "bri" << "1000"
                                             << QByteArray("DalVoutSetCSC")
                                             << QStringList{"out:0 item:0 value:100", "out:0 item:3 value:50",
                                                            "out:0 item:1 value:50", "out:0 item:2 value:50"};
    QTest::newRow("monitor hue INT_MIN") << z8 << int(IDX_PROP_DISPLAY) << "hue" << intMin
                                         << QByteArray("DalVoutSetCSC")
                                         << QStringList{"out:0 item:0 value:50", "out:0 item:3 value:50",
                                                        "out:0 item:1 value:50", "out:0 item:2 value:0"};
    QTest::newRow("date format 7") << z8 << int(IDX_PROP_DTFORM) << "date" << "7"
                                   << QByteArray("DalCmd") << QStringList{"timestamp \"0 0 0\" size:0"};
}

void TestDevicePush::valuesFromAFile()
{
    QFETCH(QByteArray, oem);
    QFETCH(int, group);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, call);
    QFETCH(QStringList, args);
    m_fx.reset();
    m_fx.reset(new PushFixture(oem));
    // Has to come before the copy below, which starts from the saved file of this unit.
    g_config->save(IDX_PROP_ALL);

    // The unit's own file with one value changed, uploaded and applied.
    const QString upload = QStringLiteral(DAL_NET_UPLOAD_DIR "/values.conf");
    QVERIFY(QDir().mkpath(unitPath(DAL_NET_UPLOAD_DIR)));
    // QFile::copy() does not overwrite, so this relies on the upload not being there yet.
    QVERIFY(QFile::copy(unitPath("/tmp/DVR-400.conf"), unitPath(upload)));
    {
        // Through a store, which keeps the file whole: read without a
        // device description, it writes only what is set here.
        TProperty file(unitPath(upload), nullptr, nullptr);
        file.setValue(QLatin1String(TProperty::groupName(group)) + QLatin1Char('/') + key, value);
        file.save(IDX_PROP_COUNT);
    }
    // The store has gone out of scope by now, so the changed file is complete before it is read.
    // The reload must accept the file (0), and the apply must then take the group over (1).
    QCOMPARE(g_config->reload(upload), 0);
    QCOMPARE(g_config->apply(group, nullptr, nullptr, 0), 1);

    // Calls made during the reload and the apply are dropped, so the arguments compared come from
    // the one push below.
    DalSimClearJournal();
    // A data row for another group needs its own case here, or the test stops at QFAIL.
    switch (group) {
    case IDX_PROP_POS: g_api.posSetdevice(); break;
    case IDX_PROP_AUDIO: g_api.audioSetdevice(); break;
    case IDX_PROP_CONTROL: g_api.controlSetdevice(); break;
    case IDX_PROP_DISPLAY: g_api.dispcolorSetdevice(); break;
    case IDX_PROP_DTFORM: g_api.setTimestamp(); break;
    default: QFAIL("no push for the group");
    }
    QCOMPARE(callsOf(call.constData()), args);
}

// Every number of every group of an uploaded file set to one extreme value
// (the digit and number rows too), applied, and every group pushed: the
// device library hears only cameras of the unit, colours of the slider's
// range and choices of the option lists.
void TestDevicePush::extremeValuesEverywhere_data()
{
    QTest::addColumn<QString>("value");
    // Values below every range, just below zero, plausible but too high, and the limits of int.
    // 65536 would turn into 0 if it were cut to 16 bits.
    for (const int v : {INT_MIN, -1, 99, 65536, INT_MAX})
        QTest::newRow(qPrintable(QString::number(v))) << QString::number(v);
}

void TestDevicePush::extremeValuesEverywhere()
{
    QFETCH(QString, value);
    g_config->save(IDX_PROP_ALL);
    const QString upload = QStringLiteral(DAL_NET_UPLOAD_DIR "/extreme.conf");
    QVERIFY(QDir().mkpath(unitPath(DAL_NET_UPLOAD_DIR)));
    QVERIFY(QFile::copy(unitPath("/tmp/DVR-400.conf"), unitPath(upload)));
    {
        // Through a store, which keeps the file whole (the mark's check is
        // the store's): read without a device description, it writes only
        // what is set here.
        TProperty file(unitPath(upload), nullptr, nullptr);
        // The second pattern picks values made only of digits, minus signs and spaces, and the
        // first then finds each number in them. With 99, the row "1 0 3" becomes "99 99 99", while
        // a text such as a server name is left alone.
        const QRegularExpression number(QStringLiteral("-?\\d+"));
        const QRegularExpression numbers(QStringLiteral("^[-\\d ]+$"));
        for (const QString &key : file.allKeys()) {
            if (key.startsWith(QLatin1String("DEVICES/")) || key.startsWith(QLatin1String("zzEND/")))
                continue;
            // An account's right other than 0 or 1 is no value a writer
            // writes: the file would be refused.
            const QByteArray name = key.mid(key.indexOf(QLatin1Char('/')) + 1).toLatin1();
            if (key.startsWith(QLatin1String("USER/")) && TProperty::userRightKey(name.constData(), name.size()))
                continue;
            QString v = file.value(key).toString();
            if (numbers.match(v).hasMatch()) {
                v.replace(number, value);
                file.setValue(key, v);
            }
        }
        file.save(IDX_PROP_COUNT);
    }
    QCOMPARE(g_config->reload(upload), 0);
    // Both ends are included, and the loop relies on the group indexes between them being
    // consecutive.
    for (int idx = IDX_PROP_OSD; idx <= IDX_PROP_SEARCHOPT; ++idx)
        g_config->apply(idx, nullptr, nullptr, 0);

    DalSimClearJournal();
    g_api.controlSetdevice();
    g_api.audioSetdevice();
    g_api.posSetdevice();
    g_api.dispcolorSetdevice();
    g_api.setTimestamp();
    g_api.motionSetdevice(1);
    g_api.eventinSetdevice();
    g_api.netctrlSetdevice();
    g_api.dtSetdevice(1);
    g_api.spotSetdevice();
    // Run twice so that the layout of a second step is checked as well as the first.
    g_api.runSpotSeq();
    g_api.runSpotSeq();

    // The numbers of each call, each within its range.
    const int videos = 4;
    const QRegularExpression number(QStringLiteral("-?\\d+"));
    // Returns the numbers that follow the marker: "out:0 item:3 value:50" with "value:" gives just
    // 50. An empty marker takes the whole text. Any other marker must occur in the text, since the
    // position is counted from where it is found.
    auto numbersOf = [&](const QString &args, const QString &after) {
        QList<int> out;
        auto it = number.globalMatch(args.mid(args.indexOf(after) + after.size()));
        while (it.hasNext())
            out << it.next().captured().toInt();
        return out;
    };
    // Both limits are allowed values, and an empty list counts as within.
    auto within = [](const QList<int> &values, int lo, int hi) {
        for (int v : values) {
            if (v < lo || v > hi)
                return false;
        }
        return true;
    };
    // -1 means no camera and videos - 1 = 3 is the unit's last one.
    for (const QString &a : callsOf("DalAoutSet"))
        QVERIFY2(within(numbersOf(a, "ch:"), -1, videos - 1), qPrintable(a));
    for (const QString &a : callsOf("DalAinLink"))
        QVERIFY2(within(numbersOf(a, ""), -1, videos - 1), qPrintable(a));
    for (const QString &a : callsOf("DalPosSet"))
        QVERIFY2(within(numbersOf(a, "ch:"), -1, videos - 1), qPrintable(a));
    // The journal text shows only the channels, so the other fields are read from the table the
    // library received.
    const PosCfg pos = DalSimPosCfg();
    for (const PosCfgItem &item : pos.port) {
        QVERIFY(item.baudrate >= 0 && item.baudrate <= 5);
        QVERIFY(item.morelines >= 0 && item.morelines <= 4);
    }
    for (const QString &a : callsOf("DalVoutSetCSC"))
        QVERIFY2(within(numbersOf(a, "value:"), 0, 100), qPrintable(a));
    // Only the first number, the ID, is checked. The flags that follow it are 128 in the
    // controlDevices() test and would fail the limit of 99.
    for (const QString &a : callsOf("DalIoSetRmc"))
        QVERIFY2(within(numbersOf(a, "id:").mid(0, 1), -1, 99), qPrintable(a));
    for (const QString &a : callsOf("DalIoSetBuzzer"))
        QVERIFY2(within(numbersOf(a, ""), 0, 1), qPrintable(a));
    // DalCmd carries other commands too, so only timestamp lines are looked at. Their first number
    // must be 0 or 1.
    for (const QString &a : callsOf("DalCmd")) {
        if (a.startsWith(QLatin1String("timestamp ")))
            QVERIFY2(a.startsWith(QLatin1String("timestamp \"1 ")) || a.startsWith(QLatin1String("timestamp \"0 ")),
                     qPrintable(a));
    }
    // The first number is the sensitivity. The count of mask cells after it has a range of its own
    // and is left out.
    for (const QString &a : callsOf("DalVinSetMd"))
        QVERIFY2(within(numbersOf(a, "sens:").mid(0, 1), 0, 2), qPrintable(a));
    for (const QString &a : callsOf("DalVoutSetLayout"))
        QVERIFY2(within(numbersOf(a, "cams:"), -1, videos - 1), qPrintable(a));
    for (const QString &a : callsOf("DalNeseSetNtp")) {
        // The interval must be one of the listed choices, not just lie between them: 0, half a
        // day, or 1, 2, 3 or 7 days in seconds.
        const QList<int> interval = numbersOf(a, "interval:");
        QVERIFY2(interval.size() == 1
                     && QList<int>({0, 43200, 86400, 172800, 259200, 604800}).contains(interval.first()),
                 qPrintable(a));
    }
}

// The test class is declared in this source file and not in a header, so its moc output has to be
// included here, after the class.
DVR_TEST_MAIN(TestDevicePush)
#include "tst_devicepush.moc"
