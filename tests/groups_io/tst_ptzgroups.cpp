// Groups PTZ, PRESET and CONTROL: factory values, range checks and the keys
// PRESET writes only when it is saved by itself.
#include "groupfixture.h"
#include "testmain.h"

// Feeds small settings texts to a property store and compares what its records hold afterwards.
// The factory test opens a store without settings text, so only defaults show. The range test runs
// once per data row, each row being one group with one key, and picks the resulting field by name.
// Two more tests cover texts longer than their fields and the keys left in the file after two
// kinds of save. Each test builds its own fixture, so no settings pass from one to the next.
class TestPtzGroups : public QObject
{
    Q_OBJECT
private slots:
    void factory();
    void ranges_data();
    void ranges();
    void driverName();
    void presetSavedAlone();
};

void TestPtzGroups::factory()
{
    // The dvr_id given to the defaults must come back as m_control.dvrid at the end of this test.
    GroupFixture fx("z8", "dvr_id=7\n");
    auto p = fx.open(devicesOf(4, 4, 7, 1));
    // Walks the whole array rather than the 4 cameras opened, so slots past the camera count must
    // hold factory values too.
    for (const PropPtzItem &item : p->m_ptz.data) {
        QCOMPARE(QByteArray(item.driver), QByteArray());
        QCOMPARE(item.addr, 0);
        QCOMPARE(item.baud, 1);
    }
    for (const PropPresetItem &item : p->m_preset.data) {
        // QCOMPARE needs two values of one type, hence the casts to int.
        QCOMPARE(int(item.speedpan), 3);
        QCOMPARE(int(item.speedtilt), 3);
        QCOMPARE(int(item.tourOn), 0);
        QCOMPARE(int(item.dur), 0);
    }
    const PropControl c = p->m_control;
    QCOMPARE(c.control, 0);
    QCOMPARE(c.controlid, 0);
    QCOMPARE(c.dvrid, 7);
    QCOMPARE(c.keybuzzer, 1);
}

// The field a range case reads, camera 2 and preset 5 where it has one.
static int fieldOf(const TProperty &p, const QByteArray &name)
{
    // Index 2 matches the "02" in the keys of the rows, as index 5 further down matches their
    // "05".
    const PropPresetItem &pr = p.m_preset.data[2];
    if (name == "addr")
        return p.m_ptz.data[2].addr;
    if (name == "baud")
        return p.m_ptz.data[2].baud;
    if (name == "dur")
        return pr.dur;
    if (name == "speedpan")
        return pr.speedpan;
    if (name == "speedtilt")
        return pr.speedtilt;
    if (name == "tourOn")
        return pr.tourOn;
    if (name == "seq")
        return pr.seq[5];
    if (name == "on")
        return pr.presets[5].on;
    if (name == "dvrid")
        return p.m_control.dvrid;
    if (name == "control")
        return p.m_control.control;
    // No row expects -1000, so a misspelt field name fails its row instead of matching by chance.
    return -1000;
}

void TestPtzGroups::ranges_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("videos");
    QTest::newRow("addr 255") << QByteArray("[PTZ]\naddr02=255") << QByteArray("addr") << 255 << 4;
    QTest::newRow("addr 256") << QByteArray("[PTZ]\naddr02=256") << QByteArray("addr") << 0 << 4;
    QTest::newRow("addr -1") << QByteArray("[PTZ]\naddr02=-1") << QByteArray("addr") << 0 << 4;
    QTest::newRow("baud 5") << QByteArray("[PTZ]\nbaud02=5") << QByteArray("baud") << 5 << 4;
    // A rejected value becomes 0, not the factory baud of 1; the pan rows show the same, with a
    // factory value of 3.
    QTest::newRow("baud 6") << QByteArray("[PTZ]\nbaud02=6") << QByteArray("baud") << 0 << 4;
    QTest::newRow("baud -1") << QByteArray("[PTZ]\nbaud02=-1") << QByteArray("baud") << 0 << 4;
    QTest::newRow("baud text") << QByteArray("[PTZ]\nbaud02=abc") << QByteArray("baud") << 0 << 4;
    QTest::newRow("dwell 58") << QByteArray("[PRESET]\ndur02=58") << QByteArray("dur") << 58 << 4;
    QTest::newRow("dwell 59") << QByteArray("[PRESET]\ndur02=59") << QByteArray("dur") << 0 << 4;
    // 300 - 256 = 44, which is within the limit of 58, so the value is narrowed to eight bits
    // before the check. Checked first, 300 would give 0.
    QTest::newRow("dwell low eight bits") << QByteArray("[PRESET]\ndur02=300") << QByteArray("dur") << 44 << 4;
    QTest::newRow("pan 6") << QByteArray("[PRESET]\nspeedpan02=6") << QByteArray("speedpan") << 6 << 4;
    QTest::newRow("pan 7") << QByteArray("[PRESET]\nspeedpan02=7") << QByteArray("speedpan") << 0 << 4;
    // 263 - 256 = 7, one past the limit of 6, so 0 is right here, while a narrowed but unchecked
    // value would show as 7.
    QTest::newRow("tilt 263") << QByteArray("[PRESET]\nspeedtilt02=263") << QByteArray("speedtilt") << 0 << 4;
    QTest::newRow("tilt -1") << QByteArray("[PRESET]\nspeedtilt02=-1") << QByteArray("speedtilt") << 0 << 4;
    QTest::newRow("tour true") << QByteArray("[PRESET]\ntourOn02=true") << QByteArray("tourOn") << 1 << 4;
    QTest::newRow("tour 2") << QByteArray("[PRESET]\ntourOn02=2") << QByteArray("tourOn") << 1 << 4;
    QTest::newRow("step 32") << QByteArray("[PRESET]\ndata02_seq05=32") << QByteArray("seq") << 32 << 4;
    QTest::newRow("step 33") << QByteArray("[PRESET]\ndata02_seq05=33") << QByteArray("seq") << 0 << 4;
    QTest::newRow("step -1") << QByteArray("[PRESET]\ndata02_seq05=-1") << QByteArray("seq") << 0 << 4;
    QTest::newRow("preset on") << QByteArray("[PRESET]\ndata02_on05=7") << QByteArray("on") << 1 << 4;
    QTest::newRow("remote id 100") << QByteArray("[CONTROL]\ndvrid=100") << QByteArray("dvrid") << 100 << 4;
    QTest::newRow("remote id 101") << QByteArray("[CONTROL]\ndvrid=101") << QByteArray("dvrid") << 0 << 4;
    QTest::newRow("remote id -1") << QByteArray("[CONTROL]\ndvrid=-1") << QByteArray("dvrid") << 0 << 4;
    QTest::newRow("keyboard not checked") << QByteArray("[CONTROL]\ncontrol=5") << QByteArray("control") << 5 << 4;
    // Camera 2 is beyond a 2-camera device: its keys are not read.
    QTest::newRow("camera beyond the count") << QByteArray("[PTZ]\naddr02=9") << QByteArray("addr") << 0 << 2;
}

void TestPtzGroups::ranges()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, field);
    QFETCH(int, expected);
    QFETCH(int, videos);
    GroupFixture fx;
    auto p = fx.open(devicesOf(videos, 4, 7, 1), file + "\n");
    QCOMPARE(fieldOf(*p, field), expected);
}

void TestPtzGroups::driverName()
{
    GroupFixture fx;
    // Both texts have 40 characters and must come back as 31 and a terminator. Different letters
    // and indices make a mix-up of the two fields visible.
    auto p = fx.open(devicesOf(4, 4, 7, 1), "[PTZ]\ndriver01=" + QByteArray(40, 'P') + "\n"
                                            "[PRESET]\ndata01_name03=" + QByteArray(40, 'N') + "\n");
    QCOMPARE(QByteArray(p->m_ptz.data[1].driver), QByteArray(31, 'P'));
    QCOMPARE(QByteArray(p->m_preset.data[1].presets[3].name), QByteArray(31, 'N'));
}

void TestPtzGroups::presetSavedAlone()
{
    GroupFixture fx;
    // Three keys to start with: one for a camera the unit has, one for camera 5 of a 4-camera
    // unit, and one that no camera owns.
    auto p = fx.open(devicesOf(4, 4, 7, 1), "[PRESET]\ndur02=5\ndur05=6\nstale=1\n");
    p->m_preset.data[0].dur = 9;
    // Saving all groups leaves PRESET as it was: the same three keys, without a dur00 for the
    // change made in memory.
    p->save(IDX_PROP_ALL);
    QCOMPARE(fx.keys("PRESET").size(), 3);

    p->save(IDX_PROP_PRESET);
    const auto keys = fx.keys("PRESET");
    // Each camera has 32 presets with seq, on and name, which makes 96 keys, plus speedpan,
    // speedtilt, tourOn and dur: 100 in all.
    QCOMPARE(keys.size(), 4 * 100);
    QCOMPARE(keys.value("dur00"), QString("9"));
    QCOMPARE(keys.value("dur02"), QString("5"));
    // The save replaces the group instead of merging into it, so keys outside the current cameras
    // disappear.
    QVERIFY(!keys.contains("dur05") && !keys.contains("stale"));
    QVERIFY(keys.contains("data03_seq31") && keys.contains("data03_on31") && keys.contains("data03_name31"));
}

DVR_TEST_GUILESS_MAIN(TestPtzGroups)
#include "tst_ptzgroups.moc"
