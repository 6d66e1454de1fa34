// Settings groups RECORD, GROUP, SCHEDULE and HOLIDAY.
#include "groupstore.h"
#include "sandbox.h"

#include <QtTest>
#include "testmain.h"

namespace {

// The encoder of the simulated library (the built-in board, and any
// scenario) has three recording resolutions and ten frame rates.

// A valid item that differs from the factory one in every field.
PropRecordItem changedItem(int camera, int group)
{
    // Callers pass group 0 for the RECORD item and 1 to 4 for the record groups, so one camera
    // gets different modes in different places.
    PropRecordItem it;
    // Clears padding bytes too, so items hold no leftover stack contents when they are compared as
    // raw bytes.
    memset(&it, 0, sizeof it);
    // Stays within the valid modes 0 to 3: camera 3 in group 2 gives 5 % 4 = 1. A mode of 4 would
    // load as 0.
    it.recType = uchar((camera + group) % 4);
    it.audioRec = 123;   // three digits: the line must keep them together
    it.contRes = 1;
    // Runs from 9 down to 5, below the limit of ten frame rates; index 10 would load as 0.
    it.contFps = uchar(9 - camera % 5);
    it.contQuality = 3;
    it.evtRes = uchar(camera % 2);
    it.evtFps = 9;
    it.evtQuality = 2;
    // The highest duration a load keeps; 56 would come back as 10. Likewise 4 is the highest
    // preAlarm, and 5 would come back as 0.
    it.evtDur = 55;
    it.preAlarm = 4;
    return it;
}

void fillRecord(TProperty &p)
{
    p.m_record.timestamp = 1;
    for (int c = 0; c < PROP_MAX_CH; ++c)
        p.m_record.data[c] = changedItem(c, 0);
}

void fillGroup(TProperty &p)
{
    p.m_group.timestamp = 1;
    for (int g = 0; g < 4; ++g) {
        // g + 1 shifts the modes so that the four groups differ: camera 0 gets 1, 2, 3 and 0. A
        // mix-up of groups would therefore show.
        for (int c = 0; c < PROP_MAX_CH; ++c)
            p.m_group.data[g][c] = changedItem(c, g + 1);
    }
}

void fillSchedule(TProperty &p)
{
    p.m_schedule.on = 1;
    p.m_schedule.holiydayOn = 0;
    // A cell is saved as one digit and loads unchanged only from 0 to 4, hence the remainder by 5.
    // The pattern moves by one cell per row, so neighbouring rows differ.
    for (int r = 0; r < 8; ++r) {
        for (int col = 0; col < 144; ++col)
            p.m_schedule.data[r][col] = uchar((r + col) % 5);
    }
}

void fillHoliday(TProperty &p)
{
    // Months count from 0 but days index their column directly, so December 25 is data[11][25].
    // The remainder by 10 keeps each cell to the single digit it is saved as.
    for (int m = 0; m < 12; ++m) {
        for (int d = 0; d < 32; ++d)
            p.m_holiday.data[m][d] = uchar((m * 3 + d) % 10);
    }
}

// The ten fields of an item in line order.
QVector<int> lineOf(const PropRecordItem &it)
{
    // The text line puts quality before frame rate and preAlarm before evtDur. Expected lists
    // throughout these tests use this order, so it must match that of the saved line.
    return {it.recType, it.audioRec, it.contRes, it.contQuality, it.contFps,
            it.evtRes, it.evtQuality, it.evtFps, it.preAlarm, it.evtDur};
}

} // namespace

// Each data row starts from a reset device library and a sandbox of its own. Most tests write a
// settings file, build a TProperty, whose constructor loads it, and compare items through lineOf.
class TestRecordGroups : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void factoryItems_data();
    void factoryItems();
    void recordLine_data();
    void recordLine();
    void frameRateCorrectionIsLogged();
    void encoderWithoutTables();
    void factoryResolutionWithoutSavedCaps_data();
    void factoryResolutionWithoutSavedCaps();
    void keysFollowCameraCount();
    void scheduleRows_data();
    void scheduleRows();
    void holidayRows_data();
    void holidayRows();
    void wideCellsKeepRowWidth();

private:
    std::unique_ptr<Sandbox> m_box;
    QString m_conf;
};

void TestRecordGroups::init()
{
    // The state of the simulated library is shared by the whole process, and encoderWithoutTables
    // loads its own scenario. Without the reset, tests running after it would see that encoder.
    DalSimReset();
    m_box.reset(new Sandbox);
    m_conf = m_box->path("/tmp/SIM.conf");
}

void TestRecordGroups::roundTrip_data()
{
    // The index and the filler of a row must belong to the same group.
    addRoundTripRows({
        {"RECORD", IDX_PROP_RECORD, fillRecord},
        {"GROUP", IDX_PROP_GROUP, fillGroup},
        {"SCHEDULE", IDX_PROP_SCHEDULE, fillSchedule},
        {"HOLIDAY", IDX_PROP_HOLIDAY, fillHoliday},
    });
}

void TestRecordGroups::roundTrip()
{
    runRoundTrip(m_conf);
}

void TestRecordGroups::factoryItems_data()
{
    QTest::addColumn<int>("videos");
    QTest::addColumn<int>("audios");
    QTest::addColumn<int>("recType");
    QTest::addColumn<int>("res");
    // The last number is the factory resolution: 2 with 16 or 8 cameras, 0 with 4 or 9.
    QTest::newRow("16 cameras") << 16 << 16 << 1 << 2;
    QTest::newRow("8 cameras, 4 audio inputs") << 8 << 4 << 3 << 2;
    QTest::newRow("4 cameras") << 4 << 4 << 0 << 0;
    QTest::newRow("9 cameras, no audio") << 9 << 0 << 2 << 0;
}

void TestRecordGroups::factoryItems()
{
    QFETCH(int, videos);
    QFETCH(int, audios);
    QFETCH(int, recType);
    QFETCH(int, res);
    PropDefault def = builtinDefaults();
    // Must be set before the TProperty is built, as its constructor derives the factory items from
    // def.
    def.rec_type = recType;
    writeDeviceFile(m_conf, videos, audios, def);
    TProperty p(m_conf, nullptr, &def);

    // The first and the last group take the unit's recording mode; the two between have the fixed
    // modes 2 and 3.
    const int groupModes[4] = {recType, 2, 3, recType};
    for (int c = 0; c < PROP_MAX_CH; ++c) {
        const PropRecordItem &it = p.m_record.data[c];
        // Audio is on only for cameras that have an input: with 4 inputs, cameras 0 to 3 get 1 and
        // the others 0. Cameras beyond the unit's count are checked as well.
        QCOMPARE(lineOf(it), (QVector<int>{recType, c < audios, res, 0, 0, res, 0, 0, 0, 10}));
        // Loaded without GROUP keys, the record groups hold what a reset
        // gives: B records on events, C continuously and on events.
        for (int g = 0; g < 4; ++g)
            QCOMPARE(int(p.m_group.data[g][c].recType), groupModes[g]);
    }
    QCOMPARE(p.m_record.timestamp, 0);
    // Copied before setDefault overwrites the group, so that the loaded state and the reset state
    // can be compared byte by byte.
    const QByteArray loaded = recordBytes(p, IDX_PROP_GROUP);
    p.setDefault(IDX_PROP_GROUP);
    QCOMPARE(recordBytes(p, IDX_PROP_GROUP), loaded);

    QCOMPARE(p.m_schedule.on, 0);
    QCOMPARE(p.m_schedule.holiydayOn, 1);
    // Each cell of all eight rows holds the value 4, not the character '4'.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(p.m_schedule.data), sizeof p.m_schedule.data),
             QByteArray(sizeof p.m_schedule.data, 4));
}

void TestRecordGroups::recordLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QVector<int>>("expected");
    // Factory item of camera 5 of a 16-camera unit: mode 1, audio, resolution 2.
    const QVector<int> factory{1, 1, 2, 0, 0, 2, 0, 0, 0, 10};
    QTest::newRow("all fields") << QByteArray("01 01 02 00 03 02 00 03 00 10")
                                << QVector<int>{1, 1, 2, 0, 3, 2, 0, 3, 0, 10};
    // Fields missing at the end of a line keep their factory values: the resolutions stay 2 and
    // evtDur stays 10.
    QTest::newRow("two fields") << QByteArray("03 00") << QVector<int>{3, 0, 2, 0, 0, 2, 0, 0, 0, 10};
    QTest::newRow("missing") << QByteArray() << factory;
    // Text without a number leaves the item as it was; the mode stays at the factory 1 and does
    // not become 0.
    QTest::newRow("no number") << QByteArray("abc") << factory;
    QTest::newRow("three digits") << QByteArray("01 123 02 00 03 02 00 03 00 10")
                                  << QVector<int>{1, 123, 2, 0, 3, 2, 0, 3, 0, 10};
    // 55 and 4 are the last values kept. One more of each, in the next row, falls back to 10 and
    // 0.
    QTest::newRow("evtDur 55") << QByteArray("01 01 02 00 03 02 00 03 04 55")
                               << QVector<int>{1, 1, 2, 0, 3, 2, 0, 3, 4, 55};
    QTest::newRow("evtDur 56, preAlarm 5") << QByteArray("01 01 02 00 03 02 00 03 05 56")
                                           << QVector<int>{1, 1, 2, 0, 3, 2, 0, 3, 0, 10};
    QTest::newRow("negative durations") << QByteArray("01 01 02 00 03 02 00 03 -1 -1")
                                        << QVector<int>{1, 1, 2, 0, 3, 2, 0, 3, 0, 10};
    // An invalid mode gives 0, not the factory mode 1. Qualities of 4 and 9 become 0 as well.
    QTest::newRow("mode and qualities") << QByteArray("04 01 02 04 03 02 09 03 00 10")
                                        << QVector<int>{0, 1, 2, 0, 3, 2, 0, 3, 0, 10};
    // Resolutions below 3 and frame rates below 10 are the encoder's.
    QTest::newRow("encoder limits") << QByteArray("01 01 03 00 10 03 00 10 00 10")
                                    << QVector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 10};
    QTest::newRow("last of the limits") << QByteArray("01 01 02 00 09 02 00 09 00 10")
                                        << QVector<int>{1, 1, 2, 0, 9, 2, 0, 9, 0, 10};
    // Only the low byte of a number counts: 257 - 256 = 1, a valid mode.
    QTest::newRow("low byte") << QByteArray("257 00") << QVector<int>{1, 0, 2, 0, 0, 2, 0, 0, 0, 10};
}

void TestRecordGroups::recordLine()
{
    QFETCH(QByteArray, line);
    QFETCH(QVector<int>, expected);
    const PropDefault def = builtinDefaults();
    QByteArray groups;
    // Only the "missing" row has a null array, and it writes no key at all. An empty but non-null
    // line would still write the key with an empty value.
    if (!line.isNull())
        groups = "[RECORD]\ndata05=" + line + "\n[GROUP]\ng00data05=" + line + "\n";
    writeDeviceFile(m_conf, 16, 16, def, groups);
    TProperty p(m_conf, nullptr, &def);
    QCOMPARE(lineOf(p.m_record.data[5]), expected);
    if (!line.isNull())
        QCOMPARE(lineOf(p.m_group.data[0][5]), expected);

    // What is loaded is saved as the same line.
    p.save(IDX_PROP_RECORD);
    // Builds the text from the corrected values, not from the input. Two digits are the minimum
    // width, so 1 gives 01 and 123 stays whole.
    QStringList parts;
    for (int v : expected)
        parts << QString::asprintf("%02d", v);
    QCOMPARE(groupOf(m_conf, "RECORD").value("data05"), parts.join(' '));
}

void TestRecordGroups::frameRateCorrectionIsLogged()
{
    const PropDefault def = builtinDefaults();
    writeDeviceFile(m_conf, 16, 16, def,
                    "[RECORD]\ndata03=01 01 02 00 10 02 00 00 00 10\n"
                    "[GROUP]\ng01data03=01 01 02 00 10 02 00 00 00 10\n");
    // Must come before the constructor, which loads and logs. Qt Test also fails the function if
    // the announced message never appears, so this line is itself a check.
    QTest::ignoreMessage(QtDebugMsg, "loadRecord.. i:3 cfidx:10 num_fidx:10");
    TProperty p(m_conf, nullptr, &def);
    QCOMPARE(int(p.m_record.data[3].contFps), 0);
    QCOMPARE(int(p.m_group.data[1][3].contFps), 0);
}

void TestRecordGroups::encoderWithoutTables()
{
    // The settings file says the encoder has no recording resolutions nor
    // frame rates, the device library has the smallest encoder it can
    // describe: its three resolutions and ten frame rates are the limits.
    // Out-of-range indexes load as 0, the others and the factory
    // resolution 2 of a 16-camera unit stay.
    loadScenario(m_box->path("/tmp/scenario.ini"), "[encoder]\nchips=1\nfps_per_chip=1\nmd_rows=1\nmd_cols=1\n");
    const PropDefault def = builtinDefaults();
    writeDeviceFile(m_conf, 16, 16, encoderCaps(0, 0, 0, 0), def,
                    "[RECORD]\ndata00=01 01 03 00 09 01 00 10 00 10\n"
                    "[GROUP]\ng03data00=01 01 03 00 09 01 00 10 00 10\n");
    TProperty p(m_conf, nullptr, &def);
    const QVector<int> factory{1, 1, 2, 0, 0, 2, 0, 0, 0, 10};
    for (int c = 0; c < PROP_MAX_CH; ++c) {
        // Traced through the line: resolution 3 becomes 0, frame rate 9 stays, event resolution 1
        // stays and event frame rate 10 becomes 0. Cameras without a key keep the factory item.
        const QVector<int> expected = c == 0 ? QVector<int>{1, 1, 0, 0, 9, 1, 0, 0, 0, 10} : factory;
        QCOMPARE(lineOf(p.m_record.data[c]), expected);
        // The last group has the unit's own mode 1 as its factory mode, so the same expected line
        // fits here; the second group would show 2.
        QCOMPARE(lineOf(p.m_group.data[3][c]), expected);
    }
}

void TestRecordGroups::factoryResolutionWithoutSavedCaps_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::newRow("first start") << true;
    QTest::newRow("store without file") << false;
}

// A 16-camera unit on the built-in board before any encoder capabilities
// were saved: the loaders keep the factory resolution 2, and a first start
// saves it so.
void TestRecordGroups::factoryResolutionWithoutSavedCaps()
{
    QFETCH(bool, withFile);
    const PropDefault def = builtinDefaults();
    PropDevices dev;
    getDeviceInfo(&dev);
    QCOMPARE(dev.videos, 16);
    // With a file, the device information is handed in and the path has no file written by the
    // test; without one, the object has neither path nor device information. Both must end up with
    // 16 cameras.
    std::unique_ptr<TProperty> p(withFile ? new TProperty(m_conf, &dev, &def)
                                          : new TProperty(QString(), nullptr, &def));
    QCOMPARE(p->m_devices.videos, 16);
    const QVector<int> factory{1, 1, 2, 0, 0, 2, 0, 0, 0, 10};
    for (int c = 0; c < PROP_MAX_CH; ++c) {
        QCOMPARE(lineOf(p->m_record.data[c]), factory);
        // Only the resolution is compared, because the factory modes differ between the groups.
        for (int g = 0; g < 4; ++g)
            QCOMPARE(int(p->m_group.data[g][c].contRes), 2);
    }
    // The remaining checks read the saved file, which this case does not have.
    if (!withFile)
        return;
    // Confirms the premise before saving: the factory resolution was kept while the file held no
    // capabilities.
    QVERIFY(groupOf(m_conf, "AvcCaps").isEmpty());
    p->save(IDX_PROP_ALL);
    QCOMPARE(groupOf(m_conf, "RECORD").value("data15"), QString("01 01 02 00 00 02 00 00 00 10"));
    // The second group is saved with its own mode 02; the other fields match the RECORD line.
    QCOMPARE(groupOf(m_conf, "GROUP").value("g01data15"), QString("02 01 02 00 00 02 00 00 00 10"));
}

void TestRecordGroups::keysFollowCameraCount()
{
    // A file of a 16-camera unit read on 4 cameras: the others keep their
    // factory items, and saving writes the four lines only.
    QByteArray record = "[RECORD]\ntimestamp=1\n";
    QByteArray group = "[GROUP]\ntimestamp=1\n";
    for (int c = 0; c < PROP_MAX_CH; ++c) {
        // Each field of this line is valid and thus loaded unchanged, and the mode and evtDur
        // differ from the factory item for all cameras.
        record += QString::asprintf("data%02d=03 00 01 01 01 01 01 01 01 20\n", c).toLatin1();
        for (int g = 0; g < 4; ++g)
            group += QString::asprintf("g%02ddata%02d=03 00 01 01 01 01 01 01 01 20\n", g, c).toLatin1();
    }
    const PropDefault def = builtinDefaults();
    writeDeviceFile(m_conf, 4, 4, def, record + group);
    TProperty p(m_conf, nullptr, &def);
    const QVector<int> fromFile{3, 0, 1, 1, 1, 1, 1, 1, 1, 20};
    // The unit has 4 audio inputs, so cameras from 4 on have audio 0, and a 4-camera unit has
    // factory resolution 0.
    const QVector<int> factory{1, 0, 0, 0, 0, 0, 0, 0, 0, 10};
    for (int c = 0; c < PROP_MAX_CH; ++c) {
        QCOMPARE(lineOf(p.m_record.data[c]), c < 4 ? fromFile : factory);
        QCOMPARE(lineOf(p.m_group.data[0][c]), c < 4 ? fromFile : factory);
    }

    p.save(IDX_PROP_ALL);
    QCOMPARE(groupOf(m_conf, "RECORD").keys(), QStringList({"data00", "data01", "data02", "data03", "timestamp"}));
    const QStringList groupKeys = groupOf(m_conf, "GROUP").keys();
    // Four groups of four cameras and the timestamp: 4 * 4 + 1 = 17.
    QCOMPARE(groupKeys.size(), 17);
    QVERIFY(groupKeys.contains("g03data03"));
    QVERIFY(!groupKeys.contains("g00data04"));
    // Schedule and holiday rows do not depend on the camera count: all 8 and all 12 are saved even
    // for 4 cameras.
    QCOMPARE(groupOf(m_conf, "SCHEDULE").keys(),
             QStringList({"data0", "data1", "data2", "data3", "data4", "data5", "data6", "data7", "holiydayOn", "on"}));
    QCOMPARE(groupOf(m_conf, "HOLIDAY").size(), 12);
}

void TestRecordGroups::scheduleRows_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QVector<int>>("head");   // cells 0..5 of row 2
    QTest::addColumn<int>("last");            // cell 143 of row 2
    QTest::addColumn<int>("on");
    QTest::newRow("missing") << QByteArray() << QVector<int>{4, 4, 4, 4, 4, 4} << 4 << 0;
    // Once the key exists, cells beyond the end of its text become 0, not the factory 4. An empty
    // value therefore clears the whole row, while a missing key leaves it at 4.
    QTest::newRow("short row") << QByteArray("data2=0123") << QVector<int>{0, 1, 2, 3, 0, 0} << 0 << 0;
    // 7, 5, x and 9 each become 0 in their own cell, and both 4s keep their positions. The switch
    // is read as a truth value, so on=5 loads as 1.
    QTest::newRow("digits above 4") << QByteArray("data2=475x94\non=5") << QVector<int>{4, 0, 0, 0, 0, 4} << 0 << 1;
    // 143 twos and a final 3 fill the 144 cells exactly, so the 3 must arrive in cell 143.
    QTest::newRow("full row") << QByteArray("data2=" + QByteArray(143, '2') + "3\non=true")
                              << QVector<int>{2, 2, 2, 2, 2, 2} << 3 << 1;
    QTest::newRow("empty row") << QByteArray("data2=") << QVector<int>{0, 0, 0, 0, 0, 0} << 0 << 0;
}

void TestRecordGroups::scheduleRows()
{
    QFETCH(QByteArray, keys);
    QFETCH(QVector<int>, head);
    QFETCH(int, last);
    QFETCH(int, on);
    const PropDefault def = builtinDefaults();
    writeDeviceFile(m_conf, 16, 16, def, "[SCHEDULE]\n" + keys + "\n");
    TProperty p(m_conf, nullptr, &def);
    const unsigned char *row = p.m_schedule.data[2];
    QCOMPARE((QVector<int>{row[0], row[1], row[2], row[3], row[4], row[5]}), head);
    QCOMPARE(int(row[143]), last);
    QCOMPARE(p.m_schedule.on, on);
    // The row after the tested one has no key and must keep the factory value.
    QCOMPARE(int(p.m_schedule.data[3][0]), 4);
}

void TestRecordGroups::holidayRows_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<int>("day25");
    QTest::addColumn<int>("day1");
    // 25 zeros fill columns 0 to 24, so the 1 lands on column 25.
    QTest::newRow("December 25") << QByteArray(25, '0') + "1" << 1 << 0;
    QTest::newRow("missing") << QByteArray() << 0 << 0;
    // The text puts 7 in column 1 and 9 in column 25. Unlike schedule cells, holiday cells keep
    // digits above 4.
    QTest::newRow("digits kept") << QByteArray("07") + QByteArray(23, '0') + "9" << 9 << 7;
    QTest::newRow("non-digit") << QByteArray("0x") + QByteArray(23, '0') + "-" << 0 << 0;
}

void TestRecordGroups::holidayRows()
{
    QFETCH(QByteArray, row);
    QFETCH(int, day25);
    QFETCH(int, day1);
    const PropDefault def = builtinDefaults();
    // A null row writes no HOLIDAY group at all, so the factory state is tested.
    writeDeviceFile(m_conf, 16, 16, def, row.isNull() ? QByteArray() : "[HOLIDAY]\ndata11=" + row + "\n");
    TProperty p(m_conf, nullptr, &def);
    QCOMPARE(int(p.m_holiday.data[11][25]), day25);
    QCOMPARE(int(p.m_holiday.data[11][1]), day1);
    QCOMPARE(int(p.m_holiday.data[10][25]), 0);
}

void TestRecordGroups::wideCellsKeepRowWidth()
{
    // A cell above 9 must not shift the cells after it.
    const PropDefault def = builtinDefaults();
    writeDeviceFile(m_conf, 16, 16, def);
    TProperty p(m_conf, nullptr, &def);
    // Written straight into memory, since loading a file could not produce a cell of 12.
    p.m_schedule.data[0][0] = 12;
    p.m_schedule.data[0][1] = 3;
    p.m_holiday.data[0][1] = 12;
    p.m_holiday.data[0][2] = 1;
    p.save(IDX_PROP_ALL);
    // Written as two digits, the 12 would make this row 145 characters long and move each later
    // cell by one.
    QCOMPARE(groupOf(m_conf, "SCHEDULE").value("data0").size(), 144);
    QCOMPARE(groupOf(m_conf, "HOLIDAY").value("data00").size(), 32);

    // A second object reads what the first one saved, so the checks below see the file and not p's
    // memory.
    TProperty q(m_conf, nullptr, &def);
    // The wide cell itself does not survive: 12 comes back as 0 here and as 1 in the holiday row.
    // The neighbours 3 and 1 must still be in their own columns.
    QCOMPARE(int(q.m_schedule.data[0][0]), 0);
    QCOMPARE(int(q.m_schedule.data[0][1]), 3);
    QCOMPARE(int(q.m_schedule.data[0][2]), 4);
    QCOMPARE(int(q.m_holiday.data[0][1]), 1);
    QCOMPARE(int(q.m_holiday.data[0][2]), 1);
    QCOMPARE(int(q.m_holiday.data[0][3]), 0);
}

DVR_TEST_GUILESS_MAIN(TestRecordGroups)
#include "tst_recordgroups.moc"
