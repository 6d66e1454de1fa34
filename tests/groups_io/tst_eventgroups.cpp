// Groups EVENT and ALARM: the event matrix digits, the alarm output slots and
// their keys, the flag rows and the preset maps.
#include "groupfixture.h"

#include <QVector>
#include "testmain.h"

// Writes small settings files, opens a TProperty store on them through GroupFixture and compares
// the loaded EVENT and ALARM records, or the keys a save writes back, with literal expectations.
// The _data slots supply rows to the test slot of the same name, and each test function builds its
// own fixture, so no state passes between rows. The device counts given to devicesOf decide the
// result as much as the file text does: they set how many rows, columns and output slots are read
// and written. alarmouts includes three outputs that are not relays, so 7 means 4 relays.
class TestEventGroups : public QObject
{
    Q_OBJECT
private slots:
    void eventRow_data();
    void eventRow();
    void eventSavedRows();
    void alarmFactoryAndKeys();
    void alarmLoads_data();
    void alarmLoads();
    void alarmRelayName_data();
    void alarmRelayName();
    void alarmPresetRows_data();
    void alarmPresetRows();
    void alarmSlotsOutsideRecord_data();
    void alarmSlotsOutsideRecord();
};

// The cells of row 0 as digits.
static QByteArray eventRow0(const PropEvent &e)
{
    // One character per cell, so the result has PROP_MAX_CH characters however few cameras the
    // device has. The expected strings therefore carry trailing zeros for the unused columns.
    QByteArray row;
    for (unsigned char c : e.evts[0])
        row += char('0' + c);
    return row;
}

// Each row gives the text of evts00 and the 16 cells expected after loading. The factory row is 3
// in the camera's own column and 0 elsewhere, which is how the rows tell a kept factory cell from
// one that was set to 0.
void TestEventGroups::eventRow_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("row0");
    // 4 cameras, 2 sensor inputs: columns 2 and 3 have no sensor.
    QTest::newRow("missing row") << QByteArray() << QByteArray("3000000000000000");
    QTest::newRow("all kinds") << QByteArray("1204") << QByteArray("1204000000000000");
    // A 1 survives only in a column that has a sensor input. With 2 inputs, the digits 0011 put a
    // 1 in columns 2 and 3, and both load as 3.
    QTest::newRow("sensor without input") << QByteArray("0011") << QByteArray("0033000000000000");
    // A 9 leaves the cell as it was, so the factory 3 in column 0 remains. The digits 5 to 8 in
    // the next row differ: they overwrite that 3 with 0.
    QTest::newRow("9 keeps factory") << QByteArray("9999") << QByteArray("3000000000000000");
    QTest::newRow("5 to 8 are nothing") << QByteArray("5678") << QByteArray("0000000000000000");
    QTest::newRow("short row") << QByteArray("02") << QByteArray("0200000000000000");
    // Decided cell by cell: x keeps the factory 3, 4 is taken, a keeps the factory 0 and 2 is
    // taken, giving 3402.
    QTest::newRow("non-digits keep factory") << QByteArray("x4a2") << QByteArray("3402000000000000");
    // Sixteen digits are offered, but the device has 4 cameras, so columns 4 to 15 stay 0.
    QTest::newRow("columns beyond cameras") << QByteArray("2222222222222222") << QByteArray("2222000000000000");
}

void TestEventGroups::eventRow()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, row0);
    GroupFixture fx;
    QByteArray text = "[EVENT]\n";
    // A null array means the key is absent from the file, which is a different case from a key
    // with an empty value.
    if (!file.isNull())
        text += "evts00=" + file + "\n";
    // evts04 belongs to a fifth camera that this device lacks. The loop below expects row 4 to be
    // all zero, so it also proves that the key is ignored.
    auto p = fx.open(devicesOf(4, 2, 7, 1), text + "evts04=1111\n");
    QCOMPARE(eventRow0(p->m_event), row0);
    // The other rows stay factory: the diagonal of the 4 cameras.
    for (int i = 1; i < PROP_MAX_CH; ++i)
        for (int j = 0; j < PROP_MAX_CH; ++j)
            QCOMPARE(int(p->m_event.evts[i][j]), i == j && i < 4 ? 3 : 0);
}

// Saving writes one row per camera with one digit per camera, here 4 by 4, not the full 16 by 16
// record. Comparing the whole map also shows that the evts05 line, present in the file before the
// save, is gone afterwards.
void TestEventGroups::eventSavedRows()
{
    GroupFixture fx;
    auto p = fx.open(devicesOf(4, 4, 7, 1), "[EVENT]\nevts05=1234\n");
    p->save(IDX_PROP_EVENT);
    QMap<QString, QString> expected;
    expected["evts00"] = "3000";
    expected["evts01"] = "0300";
    expected["evts02"] = "0030";
    expected["evts03"] = "0003";
    QCOMPARE(fx.keys("EVENT"), expected);
}

// Checks the factory record first and then the keys a save makes of it. The 7 outputs are relays 0
// to 3, then buzzer, popup and spot popup, and the slot number in a key runs on across all of
// them.
void TestEventGroups::alarmFactoryAndKeys()
{
    GroupFixture fx;
    auto p = fx.open(devicesOf(4, 4, 7, 1));
    const PropAlarm &a = p->m_alarm;
    for (int k = 0; k < PROP_MAX_ALARMOUT; ++k) {
        QCOMPARE(QByteArray(a.outputs[k].name), k < 4 ? "Alarm " + QByteArray::number(k + 1) : QByteArray());
        for (int j = 0; j < PROP_MAX_CH; ++j)
            QCOMPARE(int(a.outputs[k].sensorOn[j]), k < 4 && j == k ? 1 : 0);
    }

    p->save(IDX_PROP_ALARM);
    const auto keys = fx.keys("ALARM");
    const char *durKeys[] = {"relay0_dur00", "relay1_dur01", "relay2_dur02", "relay3_dur03",
                             "buzzer_dur04", "popup_dur05", "spotpopup_dur06"};
    // Row lengths differ by kind: sensorOn has one digit per sensor input (4 here), while the
    // motion, vloss and txtin rows have 16 digits whatever the camera count. Only the relays get a
    // name key.
    for (int k = 0; k < 7; ++k) {
        QCOMPARE(keys.value(durKeys[k]), QString("0"));
        QCOMPARE(keys.contains(QString::asprintf("name%02d", k)), k < 4);
        QCOMPARE(keys.value(QString::asprintf("sensorOn%02d", k)).size(), 4);
        for (const char *f : {"motionOn%02d", "vlossOn%02d", "txtinOn%02d"})
            QCOMPARE(keys.value(QString::asprintf(f, k)), QString(16, '0'));
    }
    QCOMPARE(keys.value("name02"), QString("Alarm 3"));
    QCOMPARE(keys.value("sensorOn02"), QString("0010"));
    QCOMPARE(keys.value("sensortype00"), QString("0000"));
    QVERIFY(!keys.contains("name07") && !keys.contains("sensorOn07"));
    // A preset row is saved with 32 numbers separated by spaces, more than the cameras of this
    // device. The number of preset_motion rows does follow the cameras, so index 3 is the last.
    QCOMPARE(keys.value("preset_sensor[0]").split(' ').size(), 32);
    QVERIFY(keys.contains("preset_motion[3]") && !keys.contains("preset_motion[4]"));
}

// A named row of the ALARM record as numbers.
static QVector<int> alarmRow(const PropAlarm &a, const QByteArray &name)
{
    // A name that matches no branch leaves the vector empty, so a mistyped row name in the data
    // table fails the comparison with 16 expected values.
    QVector<int> v;
    for (int j = 0; j < PROP_MAX_CH; ++j) {
        if (name == "sensortype")
            v << a.sensortype[j];
        else if (name == "sensorOn0")
            v << a.outputs[0].sensorOn[j];
        else if (name == "motionOn5")
            v << a.outputs[5].motionOn[j];
        else if (name == "preset_sensor0")
            v << a.preset_sensor[0][j];
        else if (name == "preset_motion1")
            v << a.preset_motion[1][j];
    }
    return v;
}

// Each row holds one line of the ALARM group, the name alarmRow knows the target by, and the 16
// values expected there.
void TestEventGroups::alarmLoads_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QVector<int>>("expected");
    // 4 cameras, 2 sensor inputs, 4 relays.
    const QVector<int> none(16, 0);
    // Scratch vector for the rows below. Each comma expression first resets it to a base value,
    // then sets the cells that differ and yields the result, so nothing carries over from the row
    // before.
    QVector<int> v;
    QTest::newRow("sensor type N.C") << QByteArray("sensortype00=01") << QByteArray("sensortype")
                                     << (v = none, v[1] = 1, v);
    // Four digits are given but only the 2 sensor inputs are read, so cells 2 and 3 stay 0. The
    // sensorOn row below is cut at the same place.
    QTest::newRow("sensor types beyond the inputs") << QByteArray("sensortype00=1111") << QByteArray("sensortype")
                                                    << (v = none, v[0] = v[1] = 1, v);
    QTest::newRow("sensor flags beyond the inputs") << QByteArray("sensorOn00=0111") << QByteArray("sensorOn0")
                                                    << (v = none, v[1] = 1, v);
    QTest::newRow("short flag row") << QByteArray("motionOn05=1") << QByteArray("motionOn5")
                                    << (v = none, v[0] = 1, v);
    // Motion flags load in all 16 columns although the device has 4 cameras. Only the character 1
    // switches a flag on, so x and t leave cells 1 and 3 off.
    QTest::newRow("other characters are off") << QByteArray("motionOn05=1x1t11111111111111") << QByteArray("motionOn5")
                                              << (v = QVector<int>(16, 1), v[1] = v[3] = 0, v);
    QTest::newRow("preset on sensor") << QByteArray("preset_sensor[0]=0 3 0 0") << QByteArray("preset_sensor0")
                                      << (v = none, v[1] = 3, v);
    // Preset columns do stop at the camera count: of the six numbers, 5 and 6 are dropped.
    QTest::newRow("presets beyond the cameras") << QByteArray("preset_motion[1]=1 2 3 4 5 6") << QByteArray("preset_motion1")
                                                << (v = none, v[0] = 1, v[1] = 2, v[2] = 3, v[3] = 4, v);
    QTest::newRow("preset not checked") << QByteArray("preset_sensor[0]=-4 99") << QByteArray("preset_sensor0")
                                        << (v = none, v[0] = -4, v[1] = 99, v);
}

void TestEventGroups::alarmLoads()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, row);
    QFETCH(QVector<int>, expected);
    GroupFixture fx;
    auto p = fx.open(devicesOf(4, 2, 7, 1), "[ALARM]\n" + line + "\n");
    QCOMPARE(alarmRow(p->m_alarm, row), expected);
}

// The limit is 31 bytes, not characters, and a cut must not split a UTF-8 sequence. 30 letters
// plus a two-byte character make 32 bytes, so the whole character goes and 30 bytes remain; with
// 29 letters the total is 31 and everything fits.
void TestEventGroups::alarmRelayName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray a31(31, 'a');
    QTest::newRow("fits") << a31 << a31;
    QTest::newRow("40 characters") << QByteArray(40, 'b') << QByteArray(31, 'b');
    QTest::newRow("cut before a two-byte character") << QByteArray(30, 'c') + "\xc3\xa9" << QByteArray(30, 'c');
    QTest::newRow("two-byte character fits") << QByteArray(29, 'd') + "\xc3\xa9" << QByteArray(29, 'd') + "\xc3\xa9";
}

void TestEventGroups::alarmRelayName()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, expected);
    GroupFixture fx;
    // With 4 relays, slot 4 is the buzzer, which has no name. name04 must therefore leave that
    // slot's name empty.
    auto p = fx.open(devicesOf(4, 2, 7, 1), "[ALARM]\nname01=" + name + "\nname04=Buzzer\n");
    QCOMPARE(QByteArray(p->m_alarm.outputs[1].name), expected);
    QCOMPARE(QByteArray(p->m_alarm.outputs[4].name), QByteArray());
}

void TestEventGroups::alarmPresetRows_data()
{
    QTest::addColumn<int>("videos");
    QTest::addColumn<int>("sensors");
    QTest::newRow("more sensor inputs than cameras") << 4 << 8;
    QTest::newRow("fewer sensor inputs than cameras") << 8 << 2;
    QTest::newRow("counts above the record") << 16 << 40;
}

void TestEventGroups::alarmPresetRows()
{
    QFETCH(int, videos);
    QFETCH(int, sensors);
    GroupFixture fx;
    const PropDevices dev = devicesOf(videos, sensors, 7, 1);
    auto p = fx.open(dev);
    // Every sensor input the preset window offers keeps its row.
    const int last = qMin(sensors, 16) - 1;
    // Marks the last row of each map, where a wrong row count would lose the value. With 4 cameras
    // and 8 inputs these are sensor row 7 and motion row 3.
    p->m_alarm.preset_sensor[last][1] = 5;
    p->m_alarm.preset_motion[videos - 1][0] = 7;
    p->save(IDX_PROP_ALARM);
    const auto keys = fx.keys("ALARM");
    // Sensor rows are written up to the larger of the two counts, limited to 16. With 8 cameras
    // and 2 inputs the last row is therefore 7, not 1.
    QVERIFY(keys.contains(QString("preset_sensor[%1]").arg(qMax(last, videos - 1))));
    QVERIFY(!keys.contains(QString("preset_motion[%1]").arg(videos)));

    // A second store built from the file alone, without a device description, must find both
    // values again.
    TProperty q(fx.conf(), nullptr, &fx.defaults());
    QCOMPARE(q.m_alarm.preset_sensor[last][1], 5);
    QCOMPARE(q.m_alarm.preset_motion[videos - 1][0], 7);
}

void TestEventGroups::alarmSlotsOutsideRecord_data()
{
    QTest::addColumn<int>("alarmouts");
    QTest::addColumn<QStringList>("durKeys");
    // The count is bounded to the 19 slots on load: 16 relays, then the
    // buzzer and the two pop-ups.
    QTest::newRow("more outputs than slots") << 25
        << QStringList{"relay0_dur00", "relay15_dur15", "buzzer_dur16", "spotpopup_dur18"};
    // The three outputs that are not relays fill the end of the list, so with 3 outputs the buzzer
    // moves to slot 0. With a single output only the last of them, spotpopup, remains.
    QTest::newRow("no relay") << 3 << QStringList{"buzzer_dur00", "popup_dur01", "spotpopup_dur02"};
    QTest::newRow("one output") << 1 << QStringList{"spotpopup_dur00"};
    QTest::newRow("negative") << -3 << QStringList{};
}

void TestEventGroups::alarmSlotsOutsideRecord()
{
    QFETCH(int, alarmouts);
    QFETCH(QStringList, durKeys);
    GroupFixture fx;
    auto p = fx.open(devicesOf(16, 40, alarmouts, 1));
    p->save(IDX_PROP_ALARM);
    const auto keys = fx.keys("ALARM");
    QStringList written;
    for (auto it = keys.begin(); it != keys.end(); ++it)
        if (it.key().contains("_dur"))
            written << it.key();
    for (const QString &k : durKeys)
        QVERIFY2(written.contains(k), qPrintable(k));
    // Counting the keys catches surplus slots that the name checks above would miss: 25 outputs
    // give 19 keys and -3 gives none.
    QCOMPARE(written.size(), qBound(0, alarmouts, 19));
    QCOMPARE(keys.value("sensortype00").size(), 16);
    // Factory relays follow the sensor input of their own number.
    for (int k = 0; k < qMin(alarmouts - 3, 16); ++k)
        QCOMPARE(int(p->m_alarm.outputs[k].sensorOn[k]), 1);
}

DVR_TEST_GUILESS_MAIN(TestEventGroups)
#include "tst_eventgroups.moc"
