// Settings groups CAMERA, PRIVATE, AUDIO and MOTION.
#include "groupstore.h"
#include "sandbox.h"

#include <QtTest>
#include "testmain.h"

namespace {

// A scenario whose encoder has a motion grid of `rows` x `cols` cells.
QByteArray motionGrid(int rows, int cols)
{
    // The text names only the grid; it is passed to loadScenario(), which has to run before a
    // store is opened.
    return "[encoder]\nmd_rows=" + QByteArray::number(rows) + "\nmd_cols=" + QByteArray::number(cols) + "\n";
}

// The fillers supply the "changed" rows of the round trip. Their values must be ones that loading
// accepts unaltered, or the comparison after the reload would fail.
void fillCamera(TProperty &p)
{
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        PropCameraItem &c = p.m_camera.data[i];
        // The name holds a two-byte character and a comma, which some INI readers take for a list
        // separator; both have to come back unchanged.
        qsnprintf(c.name, sizeof c.name, "Caf\xc3\xa9 door, %d", i);
        // disableOn and covertOn are opposites for each camera, so a mix-up of the two keys would
        // show.
        c.disableOn = i % 2;
        c.covertOn = (i + 1) % 2;
        c.signal = i % 3 == 0;
        c.show43 = 1;
    }
}

// The product wraps in unsigned arithmetic. For cameras with an even index the top bit stays set,
// for example 2147483649 for camera 0 and word 0, which does not fit a signed 32-bit number.
void fillPrivate(TProperty &p)
{
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        for (int r = 0; r < 18; ++r)
            p.m_private.mask[i][r] = 0x80000001u * unsigned(i + 1) ^ unsigned(r);
    }
}

void fillAudio(TProperty &p)
{
    // Input 0 goes to camera 15 and input 15 to camera 0. No camera is used twice, since a repeat
    // would make the load fall back to the factory routing.
    for (int i = 0; i < PROP_MAX_CH; ++i)
        p.m_audio.in[i] = 15 - i;
    p.m_audio.out = 5;
}

void fillMotion(TProperty &p)
{
    // md_row and md_col follow the device, not the file.
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        PropMotionItem &m = p.m_motion.data[i];
        m.sens = i % 3;
        // The factor copies the low byte into all four bytes: word 1 becomes 0x01010101. From 256
        // on the product wraps, which is well defined for unsigned values.
        for (int r = 0; r < 32; ++r)
            m.mask[r] = unsigned(i * 32 + r) * 0x01010101u;
    }
}

QVector<int> inputsOf(const TProperty &p)
{
    return QVector<int>(p.m_audio.in, p.m_audio.in + PROP_MAX_CH);
}

// Inputs 0..n-1 on cameras 0..n-1, the others on none.
QVector<int> factoryInputs(int n)
{
    // For n = 4 this gives 0, 1, 2, 3 and then twelve times -1.
    QVector<int> v;
    for (int i = 0; i < PROP_MAX_CH; ++i)
        v << (i < n ? i : -1);
    return v;
}

// Fills the list up to the 16 inputs of the record: {1, 0} gets fourteen times -1 behind it.
QVector<int> inputsWith(QVector<int> head)
{
    return head + QVector<int>(PROP_MAX_CH - head.size(), -1);
}

} // namespace

// init() gives every data row a reset simulator and a new sandbox. A test then writes a device
// file, opens a store on it and checks the record or the keys; most of that work is in the helpers
// of groupstore.h, which fetch the row's columns themselves.
class TestCameraGroups : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void rangeChecks_data();
    void rangeChecks();
    void audioRouting_data();
    void audioRouting();
    void keysWritten();
    void motionGridFollowsDevice_data();
    void motionGridFollowsDevice();
    void motionGridWithoutFile_data();
    void motionGridWithoutFile();

private:
    // The settings file lies in this sandbox, so the box has to live as long as m_conf is in use.
    std::unique_ptr<Sandbox> m_box;
    QString m_conf;
};

void TestCameraGroups::init()
{
    // The simulator keeps its scenario between rows. Without the reset a grid loaded by one row
    // would still be there for the rows that expect the built-in board.
    DalSimReset();
    // The new sandbox is created before the old one is destroyed, so for a moment both exist.
    m_box.reset(new Sandbox);
    m_conf = m_box->path("/tmp/SIM.conf");
}

void TestCameraGroups::roundTrip_data()
{
    addRoundTripRows({
        {"CAMERA", IDX_PROP_CAMERA, fillCamera},
        {"PRIVATE", IDX_PROP_PRIVATE, fillPrivate},
        {"AUDIO", IDX_PROP_AUDIO, fillAudio},
        {"MOTION", IDX_PROP_MOTION, fillMotion},
    });
}

void TestCameraGroups::roundTrip()
{
    runRoundTrip(m_conf);
}

void TestCameraGroups::rangeChecks_data()
{
    addRangeColumns();
    // The type has to be spelled out: it turns the lambda into a plain function pointer, the type
    // of the table's "get" column.
    const Getter signal1 = [](const TProperty &p) { return p.m_camera.data[1].signal; };
    // Any number other than 0 gives 1, also a negative one. Text is no number here and gives 0,
    // whereas disableOn takes "true" as on.
    QTest::newRow("signal 5") << QByteArray("[CAMERA]\nsignal01=5") << 4 << 4 << signal1 << 1;
    QTest::newRow("signal -1") << QByteArray("[CAMERA]\nsignal01=-1") << 4 << 4 << signal1 << 1;
    QTest::newRow("signal text") << QByteArray("[CAMERA]\nsignal01=true") << 4 << 4 << signal1 << 0;
    const Getter disable1 = [](const TProperty &p) { return p.m_camera.data[1].disableOn; };
    QTest::newRow("disableOn 2") << QByteArray("[CAMERA]\ndisableOn01=2") << 4 << 4 << disable1 << 1;
    QTest::newRow("disableOn true") << QByteArray("[CAMERA]\ndisableOn01=true") << 4 << 4 << disable1 << 1;
    QTest::newRow("disableOn 0") << QByteArray("[CAMERA]\ndisableOn01=0") << 4 << 4 << disable1 << 0;
    // Camera 5 does not exist on a 4-camera unit, so its key is ignored and the factory 0 remains.
    const Getter show5 = [](const TProperty &p) { return p.m_camera.data[5].show43; };
    QTest::newRow("uncounted camera") << QByteArray("[CAMERA]\nshow4305=1") << 4 << 4 << show5 << 0;

    // Titles: factory "CH n", cut to 63 bytes without splitting a character.
    const Getter name1 = [](const TProperty &p) { return int(qstrcmp(p.m_camera.data[1].name, "CH 2")); };
    // The getter returns the result of a string comparison, so the expected 0 means that the title
    // is equal to "CH 2".
    QTest::newRow("factory title") << QByteArray() << 4 << 4 << name1 << 0;
    const Getter name5 = [](const TProperty &p) { return int(qstrcmp(p.m_camera.data[5].name, "CH 6")); };
    QTest::newRow("uncounted title") << QByteArray("[CAMERA]\nname05=Gate") << 4 << 4 << name5 << 0;
    const Getter nameLen = [](const TProperty &p) { return int(qstrlen(p.m_camera.data[1].name)); };
    QTest::newRow("title cut") << QByteArray("[CAMERA]\nname01=" + QByteArray(70, 'n')) << 4 << 4 << nameLen << 63;
    // 62 bytes and a three-byte character make 65. Cutting at 63 would leave one byte of the
    // character, so the title ends at 62.
    QTest::newRow("title cut before a character")
        << QByteArray("[CAMERA]\nname01=" + QByteArray(62, 'n') + "\xe2\x82\xac") << 4 << 4 << nameLen << 62;
    QTest::newRow("title of 63") << QByteArray("[CAMERA]\nname01=" + QByteArray(63, 'n')) << 4 << 4 << nameLen << 63;

    const Getter mask = [](const TProperty &p) { return int(p.m_private.mask[15][17]); };
    QTest::newRow("privacy missing") << QByteArray() << 4 << 4 << mask << 0;
    // Privacy masks are read for all 16 cameras, unlike the CAMERA keys. The full 32-bit word
    // appears as -1 because the getter returns an int.
    QTest::newRow("privacy uncounted camera") << QByteArray("[PRIVATE]\nmask1517=4294967295") << 4 << 4 << mask << -1;
}

void TestCameraGroups::rangeChecks()
{
    checkRange(m_conf);
}

void TestCameraGroups::audioRouting_data()
{
    QTest::addColumn<int>("audios");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QVector<int>>("expected");
    QTest::addColumn<int>("out");
    QTest::newRow("factory, 4 inputs") << 4 << QByteArray() << factoryInputs(4) << 1;
    QTest::newRow("factory, no inputs") << 0 << QByteArray() << factoryInputs(0) << 1;
    // Inputs 1 and 2 both ask for camera 1, which the unit has, and the result is the factory
    // routing. The output is judged on its own and stays 3.
    QTest::newRow("repeat") << 4 << QByteArray("in00=0\nin01=1\nin02=1\nin03=3\nout=3") << factoryInputs(4) << 3;
    // Camera 7 is beyond the 4 cameras of the unit, so using it twice is no conflict and the
    // values stay.
    QTest::newRow("repeat above the cameras") << 4 << QByteArray("in00=0\nin01=1\nin02=7\nin03=7")
                                              << inputsWith({0, 1, 7, 7}) << 1;
    // Two inputs on -1 count as a repeat as well and lead to the factory routing.
    QTest::newRow("two without camera") << 4 << QByteArray("in00=-1\nin01=-1") << factoryInputs(4) << 1;
    QTest::newRow("swapped") << 4 << QByteArray("in00=3\nin01=2\nin02=1\nin03=0") << inputsWith({3, 2, 1, 0}) << 1;
    // Only 2 inputs are counted, so in02 is ignored and reads -1. The output has no range check:
    // -4 is kept.
    QTest::newRow("uncounted inputs") << 2 << QByteArray("in00=1\nin01=0\nin02=2\nout=-4") << inputsWith({1, 0}) << -4;
}

void TestCameraGroups::audioRouting()
{
    QFETCH(int, audios);
    QFETCH(QByteArray, keys);
    QFETCH(QVector<int>, expected);
    QFETCH(int, out);
    const PropDefault def = builtinDefaults();
    writeDeviceFile(m_conf, 4, audios, def, "[AUDIO]\n" + keys + "\n");
    TProperty p(m_conf, nullptr, &def);
    QCOMPARE(inputsOf(p), expected);
    QCOMPARE(p.m_audio.out, out);
}

void TestCameraGroups::keysWritten()
{
    const PropDefault def = builtinDefaults();
    writeDeviceFile(m_conf, 4, 4, def);
    TProperty p(m_conf, nullptr, &def);
    p.save(IDX_PROP_ALL);

    QStringList camera;
    for (int i = 0; i < 4; ++i) {
        for (const char *k : {"covertOn%02d", "disableOn%02d", "name%02d", "show43%02d", "signal%02d"})
            camera << QString::asprintf(k, i);
    }
    // The lists are compared in order, so the expected keys are sorted like those of the group.
    camera.sort();
    QCOMPARE(groupOf(m_conf, "CAMERA").keys(), camera);
    QCOMPARE(groupOf(m_conf, "CAMERA").value("name03"), QString("CH 4"));
    QCOMPARE(groupOf(m_conf, "AUDIO").keys(), QStringList({"in00", "in01", "in02", "in03", "out"}));
    // Privacy and motion keys cover all 16 cameras whatever the count.
    const auto priv = groupOf(m_conf, "PRIVATE");
    QCOMPARE(priv.size(), 16 * 18);
    QCOMPARE(priv.value("mask1517"), QString("0"));
    const auto motion = groupOf(m_conf, "MOTION");
    // One sensitivity and 32 mask words for each of 16 cameras make 528 keys, which leaves no room
    // for the grid size.
    QCOMPARE(motion.size(), 16 + 16 * 32);
    QCOMPARE(motion.value("sens15"), QString("2"));
    QCOMPARE(motion.value("mask1531"), QString("4294967295"));
    QVERIFY(!motion.contains("md_row"));
}

void TestCameraGroups::motionGridFollowsDevice_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<int>("expectedRows");
    QTest::addColumn<int>("expectedCols");
    QTest::newRow("12 x 16") << motionGrid(12, 16) << 12 << 16;
    QTest::newRow("one cell") << motionGrid(1, 1) << 1 << 1;
    // A motion item has 32 mask words, so 32 rows is the largest grid in which each row can have
    // its own word.
    QTest::newRow("all mask words") << motionGrid(32, 32) << 32 << 32;
    QTest::newRow("built-in board") << QByteArray() << 15 << 22;
}

void TestCameraGroups::motionGridFollowsDevice()
{
    QFETCH(QByteArray, scenario);
    QFETCH(int, expectedRows);
    QFETCH(int, expectedCols);
    loadScenario(m_box->path("/tmp/scenario.ini"), scenario);
    // Neither MOTION keys nor the capabilities saved in the file decide the
    // grid.
    const PropDefault def = builtinDefaults();
    // The 5 x 5 in both places is a decoy: no row expects a 5, so a grid taken from the file would
    // be noticed.
    writeDeviceFile(m_conf, 4, 4, encoderCaps(3, 10, 5, 5), def,
                    "[MOTION]\nmd_row=5\nmd_col=5\nsens03=7\nmask0300=12\n");
    TProperty p(m_conf, nullptr, &def);
    QCOMPARE(p.m_motion.md_row, expectedRows);
    QCOMPARE(p.m_motion.md_col, expectedCols);
    // Sensitivity is not range-checked; a missing mask word watches all.
    QCOMPARE(p.m_motion.data[3].sens, 7);
    // Word 0 comes from the file, word 1 has no key and is filled with ones.
    QCOMPARE(p.m_motion.data[3].mask[0], 12u);
    QCOMPARE(p.m_motion.data[3].mask[1], 0xFFFFFFFFu);
    QCOMPARE(p.m_motion.data[15].sens, 2);

    // A reset takes the device's grid as well.
    p.m_motion.md_row = 99;
    p.setDefault(IDX_PROP_MOTION);
    QCOMPARE(p.m_motion.md_row, expectedRows);
    // The reset also drops the 7 read from the file and restores the factory sensitivity 2.
    QCOMPARE(p.m_motion.data[3].sens, 2);
}

void TestCameraGroups::motionGridWithoutFile_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<int>("expectedRows");
    QTest::addColumn<int>("expectedCols");
    QTest::newRow("built-in board") << QByteArray() << 15 << 22;
    QTest::newRow("12 x 16") << motionGrid(12, 16) << 12 << 16;
}

// A store without a settings file (the edit copy of the configuration
// model) loads and resets to the device's grid as well.
void TestCameraGroups::motionGridWithoutFile()
{
    QFETCH(QByteArray, scenario);
    QFETCH(int, expectedRows);
    QFETCH(int, expectedCols);
    loadScenario(m_box->path("/tmp/scenario.ini"), scenario);
    const PropDefault def = builtinDefaults();
    // The constructor loads the groups even without a path, so the grid is already there before
    // any reset.
    TProperty p(QString(), nullptr, &def);
    QCOMPARE(p.m_motion.md_row, expectedRows);
    QCOMPARE(p.m_motion.md_col, expectedCols);
    // The last camera and its last mask word are checked to show that the defaults fill the whole
    // record.
    QCOMPARE(p.m_motion.data[15].sens, 2);
    QCOMPARE(p.m_motion.data[15].mask[31], 0xFFFFFFFFu);

    // Zeros replace the grid that the constructor loaded, so the values checked below can only
    // come from setDefault().
    p.m_motion.md_row = 0;
    p.m_motion.md_col = 0;
    p.setDefault(IDX_PROP_MOTION);
    QCOMPARE(p.m_motion.md_row, expectedRows);
    QCOMPARE(p.m_motion.md_col, expectedCols);
}

DVR_TEST_GUILESS_MAIN(TestCameraGroups)
#include "tst_cameragroups.moc"
