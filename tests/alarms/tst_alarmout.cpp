// Alarm outputs: holds of relays and buzzer over overlapping events, the
// disk alarm, alarm presets, manual switches and the ALARM push.
#include "../dvrapi/apifixture.h"

#include <QtTest>

#include <cstring>
#include "testmain.h"

class TestAlarmOut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void holds_data();
    void holds();
    void presets_data();
    void presets();
    void manualSwitches();
    void pushRefiresActiveEvents();
    void firstMountRaisesDiskAlarm_data();
    void firstMountRaisesDiskAlarm();

private:
    // Output slot of a role for R relays: relay r is slot r, the buzzer R.
    static PropAlarmOut &out(int slot) { return ApiFixture::work<PropAlarm>(IDX_PROP_ALARM)->outputs[slot]; }
    void configure(int relays);
    void run(const QString &script);

    std::unique_ptr<ApiFixture> m_fx;
};

void TestAlarmOut::initTestCase()
{
    m_fx.reset(new ApiFixture);
    g_api.initApi();
}

void TestAlarmOut::init()
{
    g_api.initApi();
    PropDevices *dev = ApiFixture::work<PropDevices>(IDX_PROP_DEVICES);
    dev->videos = 4;
    dev->sensors = 8;
    memset(ApiFixture::work<PropAlarm>(IDX_PROP_ALARM), 0, sizeof(PropAlarm));
    memset(ApiFixture::work<PropPtz>(IDX_PROP_PTZ), 0, sizeof(PropPtz));
    // Clears the holds of an earlier test and the simulated outputs.
    g_api.alarmSetdevice();
    g_api.m_ptzBusy = 0;
    DalSimClearJournal();
}

// Relay 0: sensor 0, motion 1 and motion 5 (a camera the unit lacks), 5 s.
// Relay 1: sensor 0 and sensor 6 (beyond the cameras), 10 s.
// Buzzer: sensor 1 and text input 2, 5 s.
void TestAlarmOut::configure(int relays)
{
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->alarmouts = relays + 3;
    if (relays > 0) {
        out(0).sensorOn[0] = 1;
        out(0).motionOn[1] = 1;
        out(0).motionOn[5] = 1;
        out(0).dur = 0;
    }
    if (relays > 1) {
        out(1).sensorOn[0] = 1;
        out(1).sensorOn[6] = 1;
        out(1).dur = 5;
    }
    out(relays).sensorOn[1] = 1;
    out(relays).txtinOn[2] = 1;
    out(relays).dur = 0;
}

// Tokens: S/M/V/P<ch>+ or - (sensor, motion, video loss, text input on or
// off), H+ / H- (disk alarm), X (S.M.A.R.T. warning), t<n> (n ticks),
// r=<bits> (relays), b=<0|1> (buzzer), n=<DalIoRunAlarm calls so far>.
void TestAlarmOut::run(const QString &script)
{
    for (const QString &tok : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar c = tok.at(0);
        if (tok.contains(QLatin1Char('='))) {
            const int want = tok.mid(2).toInt();
            const int got = c == QLatin1Char('r') ? DalSimRelayBits()
                          : c == QLatin1Char('b') ? DalSimBuzzer()
                          : DalSimJournalCount("DalIoRunAlarm");
            QVERIFY2(got == want, qPrintable(QStringLiteral("%1: got %2").arg(tok).arg(got)));
        } else if (c == QLatin1Char('t')) {
            for (int i = tok.mid(1).toInt(); i > 0; --i)
                g_api.freeAlarmout();
        } else if (c == QLatin1Char('H')) {
            g_api.fireHddAlarmout(tok.endsWith(QLatin1Char('+')));
        } else if (c == QLatin1Char('X')) {
            g_api.fireAlarmout(SIG_SMART_ERROR, 0, 1);
        } else {
            const int type = c == QLatin1Char('S') ? SIG_IO_SENSOR : c == QLatin1Char('M') ? SIG_VIN_MD
                           : c == QLatin1Char('V') ? SIG_VIN_VL : SIG_POS_TEXTIN;
            g_api.fireAlarmout(type, tok.mid(1, tok.size() - 2).toInt(), tok.endsWith(QLatin1Char('+')));
        }
    }
}

void TestAlarmOut::holds_data()
{
    QTest::addColumn<int>("relays");
    QTest::addColumn<int>("diskType");     // STORAGE alarm_type
    QTest::addColumn<int>("smartSlot");    // SMART alarm, -1 none
    QTest::addColumn<QString>("script");

    QTest::newRow("held sensor keeps its relays, then each hold")
        << 2 << 0 << -1 << "S0+ r=3 t100 r=3 S0- t4 r=3 t1 r=2 t4 r=2 t1 r=0";
    QTest::newRow("end of one event never shortens another's hold")
        << 2 << 0 << -1 << "S0+ M1+ M1- t30 r=3 S0- t5 r=2 t5 r=0";
    QTest::newRow("later end renews the hold")
        << 1 << 0 << -1 << "S0+ S0- t3 M1+ M1- t4 r=1 t1 r=0";
    QTest::newRow("relay already on is not switched again")
        << 2 << 0 << -1 << "S0+ n=2 M1+ n=2 M1- S0- n=2 t5 r=2 n=3";
    QTest::newRow("no relays but a buzzer")
        << 0 << 0 << -1 << "S1+ b=1 r=0 S1- t4 b=1 t1 b=0 P2+ b=1 P2- t5 b=0";
    QTest::newRow("end without a start holds for the hold time")
        << 1 << 0 << -1 << "M1- r=1 t4 r=1 t1 r=0";
    QTest::newRow("sensor beyond the camera count drives its relay")
        << 2 << 0 << -1 << "S6+ r=2 S6- t10 r=0";
    QTest::newRow("camera the unit lacks is ignored")
        << 2 << 0 << -1 << "M5+ r=0 M-1+ S8+ r=0 b=0 n=0";
    QTest::newRow("video loss and text input of unconfigured outputs")
        << 2 << 0 << -1 << "V0+ P0+ r=0 b=0";
    QTest::newRow("disk alarm on the buzzer")
        << 1 << 1 << -1 << "H+ b=1 r=0 t100 b=1 H- t1 b=1 t1 b=0";
    QTest::newRow("disk alarm on relay 0")
        << 1 << 2 << -1 << "H+ r=1 b=0 H- t1 r=1 t1 r=0";
    QTest::newRow("disk alarm end never shortens an event's hold")
        << 1 << 2 << -1 << "S0+ S0- t1 H+ H- t3 r=1 t1 r=0";
    QTest::newRow("disk alarm type 3 raises nothing")
        << 1 << 3 << -1 << "H+ r=0 b=0 H- t3 r=0 b=0";
    QTest::newRow("disk alarm on a relay the board lacks")
        << 0 << 2 << -1 << "H+ r=0 b=0";
    QTest::newRow("S.M.A.R.T. warning holds its output")
        << 2 << 0 << 1 << "X r=2 t9 r=2 t1 r=0";
    QTest::newRow("S.M.A.R.T. warning on the buzzer")
        << 2 << 0 << 2 << "X b=1 r=0 t4 b=1 t1 b=0";
    QTest::newRow("S.M.A.R.T. slot outside the outputs")
        << 1 << 0 << 5 << "X r=0 b=0";
}

void TestAlarmOut::holds()
{
    QFETCH(int, relays);
    QFETCH(int, diskType);
    QFETCH(int, smartSlot);
    QFETCH(QString, script);

    configure(relays);
    ApiFixture::work<PropStorage>(IDX_PROP_STORAGE)->alarm_type = diskType;
    ApiFixture::work<PropSmart>(IDX_PROP_SMART)->alarm = smartSlot;
    DalSimClearJournal();
    run(script);
}

void TestAlarmOut::presets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("busy");
    // The ALARM page is applied while the event lasts.
    QTest::addColumn<bool>("applied");

    QTest::newRow("sensor") << int(SIG_IO_SENSOR) << 0 << false;
    QTest::newRow("motion") << int(SIG_VIN_MD) << 0 << false;
    QTest::newRow("sensor while steered by hand") << int(SIG_IO_SENSOR) << 1 << false;
    // The apply fires the event again, which sends the preset, and only then
    // frees every camera for its tour: the camera does not stay parked at
    // the preset for the whole hold.
    QTest::newRow("sensor, page applied during the alarm") << int(SIG_IO_SENSOR) << 0 << true;
    QTest::newRow("motion, page applied during the alarm") << int(SIG_VIN_MD) << 0 << true;
}

void TestAlarmOut::presets()
{
    QFETCH(int, type);
    QFETCH(int, busy);
    QFETCH(bool, applied);

    PropAlarm *alarm = ApiFixture::work<PropAlarm>(IDX_PROP_ALARM);
    if (type == SIG_IO_SENSOR)
        alarm->preset_sensor[1][2] = 3;
    else
        alarm->preset_motion[1][2] = 3;
    alarm->dur_preset = 6;                       // 20 s
    ApiFixture::work<PropPtz>(IDX_PROP_PTZ)->data[2].addr = 7;
    g_api.m_ptzBusy = busy;

    g_api.fireAlarmout(type, 1, 1);
    QCOMPARE(DalSimJournalCount("DalPtzPreset"), busy ? 0 : 1);
    QCOMPARE(g_api.m_ptzHold[2], busy ? 0 : 86400);
    QCOMPARE(g_api.m_ptzHold[1], 0);
    if (applied) {
        int &active = type == SIG_IO_SENSOR ? g_api.m_camOsd[1].sensor : g_api.m_camOsd[1].motion;
        active = 1;
        g_api.alarmSetdevice();
        active = 0;
        QCOMPARE(DalSimJournalCount("DalPtzPreset"), 2);
        QCOMPARE(g_api.m_ptzHold[2], 0);
    }
    g_api.fireAlarmout(type, 1, 0);
    QCOMPARE(g_api.m_ptzHold[2], busy ? 0 : 20);
    if (!busy)
        QCOMPARE(QString::fromStdString(DalSimLastArgs("DalPtzPreset")), QStringLiteral("addr:7 cmd:25 preset:2"));

    // Video loss sends no preset.
    DalSimClearJournal();
    g_api.fireAlarmout(SIG_VIN_VL, 1, 1);
    QCOMPARE(DalSimJournalCount("DalPtzPreset"), 0);
}

void TestAlarmOut::manualSwitches()
{
    configure(2);
    run("S0+ S1+ r=3 b=1");
    g_api.alarmOff();
    run("r=0 b=1");
    // A new event switches the relay on again after the user silenced it.
    run("M1+ r=1");
    g_api.buzzerOff();
    run("b=0 t100 b=0 r=1");

    // The manual switches leave the hold times alone.
    g_api.runAlarm(1, 1);
    g_api.runBuzzeron(1);
    run("r=3 b=1 t100 r=3 b=1");
    g_api.runAlarm(1, 0);
    run("r=1");
    g_api.readAlarmState();
    QCOMPARE(g_api.m_alarmBits, 1);
    QCOMPARE(g_api.m_buzzerState, 1);
}

void TestAlarmOut::pushRefiresActiveEvents()
{
    configure(2);
    PropAlarm *alarm = ApiFixture::work<PropAlarm>(IDX_PROP_ALARM);
    alarm->sensortype[0] = 1;
    alarm->sensortype[3] = 2;                   // anything but 1 is normally open
    g_api.m_camOsd[0].sensor = 1;               // sensor 0 is active
    g_api.m_ptzHold[3] = 9;
    g_api.m_spotPopupCh = 2;
    run("S0+ r=3 S1+ S1- b=1");

    // The new settings move sensor 0 to the buzzer alone.
    out(0).sensorOn[0] = 0;
    out(1).sensorOn[0] = 0;
    out(2).sensorOn[0] = 1;
    g_api.alarmSetdevice();
    QCOMPARE(DalSimSensorKind(0), 0);          // normally closed
    QCOMPARE(DalSimSensorKind(3), 1);
    QCOMPARE(DalSimSensorKind(1), 1);
    QCOMPARE(DalSimJournalCount("DalIoSetSensor"), 8);
    run("r=0 b=1 t100 b=1");
    QCOMPARE(g_api.m_ptzHold[3], 0);
    QCOMPARE(g_api.m_spotPopupCh, -1);

    g_api.m_camOsd[0].sensor = 0;
    run("S0- t4 b=1 t1 b=0");
}

void TestAlarmOut::firstMountRaisesDiskAlarm_data()
{
    QTest::addColumn<int>("diskOk");
    QTest::addColumn<int>("alarmOn");     // STORAGE alarm slot of disk 0

    QTest::newRow("failed disk") << 0 << 1;
    QTest::newRow("usable disk") << 1 << 1;
    QTest::newRow("disk without alarm") << 0 << 0;
}

void TestAlarmOut::firstMountRaisesDiskAlarm()
{
    QFETCH(int, diskOk);
    QFETCH(int, alarmOn);

    configure(1);
    PropStorage *st = ApiFixture::work<PropStorage>(IDX_PROP_STORAGE);
    memset(st->alarm, 0, sizeof st->alarm);
    st->alarm[0] = alarmOn;
    st->alarm_type = 1;
    g_api.m_diskOk[0] = diskOk;
    const int raised = alarmOn && !diskOk;

    emit g_api.sg_fromDvr(CBT_ENC_SD_MOUNT, 0, 0, 0);
    QCOMPARE(DalSimBuzzer(), raised);
    g_api.buzzerOff();
    // Later mounts only refresh the disk state.
    emit g_api.sg_fromDvr(CBT_ENC_SD_MOUNT, 0, 0, 0);
    emit g_api.sg_fromDvr(CBT_ENC_SD_REMOUNT, 0, 0, 0);
    QCOMPARE(DalSimBuzzer(), 0);
}

DVR_TEST_MAIN(TestAlarmOut)
#include "tst_alarmout.moc"
