// Groups NETEMAIL and NETCONTROL: range checks, flag rows, the stream lines
// and the encoder frame budget, on the simulated device library.
#include "groupfixture.h"

#include "dalsim_test.h"

#include <QtTest>
#include "testmain.h"

namespace {

// The fields of one camera in the order of its NETCONTROL line.
QList<int> streamOf(const PropNetControl &c, int i)
{
    // The stream switch and the extra number sit in arrays beside the items, so the list is
    // gathered from three places. The sixth value is loRes, the number that loading replaces.
    const PropNetControlItem &it = c.streams[i];
    return {c.streamOn[i], it.hiRes, it.hiQuality, it.hiFps, c.extra[i], it.loRes, it.loQuality, it.loFps};
}

} // namespace

// Each test sets up a unit, opens a store on INI text and compares the loaded record or the saved
// file with what the row expects. Qt Test calls cleanup() after every data row, also after a
// failed one, so simulator settings do not reach the next row.
class TestGroupsStream : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void emailDuration_data();
    void emailDuration();
    void emailRows();
    void streamLine_data();
    void streamLine();
    void streamSaveDropsSixthNumber();
    void streamEdition4();
    void streamFactoryFollowsCameraCount();
    void frameBudget_data();
    void frameBudget();

private:
    void useScenario(const QByteArray &text);

    // One fixture object serves all the tests, so each of them has to begin with setUp().
    GroupFixture m_fx{kModel1600};
};

void TestGroupsStream::cleanup()
{
    // Ratio and scenario are state of the simulator and would outlive the row. Only frameBudget()
    // changes them; a negative ratio selects the profile's own value again.
    DalSimSetNetRatio(0, 2, -1);
    DalSimLoadScenario(nullptr);
    m_fx.tearDown();
}

void TestGroupsStream::useScenario(const QByteArray &text)
{
    // A failed QVERIFY returns from this helper only, and the calling test goes on. The scenario
    // has to be loaded before open(), whose first load already needs the encoder's limits.
    const QString path = unitPath("/tmp/scenario.ini");
    writeText(path, text);
    QVERIFY(DalSimLoadScenario(QFile::encodeName(path).constData()));
}

void TestGroupsStream::emailDuration_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("dur");
    // 3 is the highest value kept. A 4 becomes 0, not the nearest bound 3, and text ends at 0 as
    // well.
    QTest::newRow("3") << QByteArray("3") << 3;
    QTest::newRow("4") << QByteArray("4") << 0;
    QTest::newRow("-1") << QByteArray("-1") << 0;
    QTest::newRow("text") << QByteArray("x") << 0;
}

void TestGroupsStream::emailDuration()
{
    QFETCH(QByteArray, value);
    QFETCH(int, dur);
    m_fx.setUp();
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 16, kModel1600), "[NETEMAIL]\ndur=" + value + "\n");
    QCOMPARE(p->m_netemail.dur, dur);
    // The file has no port key, so this is the factory port.
    QCOMPARE(p->m_netemail.port, 25);
}

void TestGroupsStream::emailRows()
{
    m_fx.setUp();
    // 4 sensors, 8 cameras; "motion" missing, a stray character in "vloss"
    // and a row longer than the cameras in "txtin".
    auto p = m_fx.open(devicesOf(8, 4, 0, 0, 16, kModel1600),
                       "[NETEMAIL]\nsensor=1111111111111111\nvloss=1x11\ntxtin=11111111111111111111\n");
    const PropNetEmail &e = p->m_netemail;
    const QByteArray sensor(reinterpret_cast<const char *>(e.sensor), PROP_MAX_CH);
    // The row in the file has 16 ones, but only the 4 sensors of the unit are read; the other 12
    // entries stay 0.
    QCOMPARE(sensor, QByteArray("\1\1\1\1") + QByteArray(12, '\0'));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.motion), PROP_MAX_CH), QByteArray(16, '\0'));
    // The stray character counts as 0 and keeps its place, so the ones after it do not move up.
    // The length 4 is needed because the literal would otherwise end at its zero byte.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.vloss), 4), QByteArray("\1\0\1\1", 4));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.txtin), PROP_MAX_CH), QByteArray(8, '\1') + QByteArray(8, '\0'));

    // Saving writes one digit for each input the unit has, not for each entry of the record: 4 for
    // the sensors and 8 for the rows that go by camera.
    p->save(IDX_PROP_NETEMAIL);
    const auto g = groupOf(m_fx.conf(), "NETEMAIL");
    QCOMPARE(g.value("sensor"), QString("1111"));
    QCOMPARE(g.value("motion"), QString("00000000"));
    QCOMPARE(g.value("vloss"), QString("10110000"));
    QCOMPARE(g.value("txtin"), QString("11111111"));
}

void TestGroupsStream::streamLine_data()
{
    // The simulated encoder: 3 network resolutions, 10 frame-rate steps.
    // Factory item: resolution 1, frame rates 3 and 5, qualities 0.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QList<int>>("fields");
    QTest::newRow("in range") << QByteArray("01 02 01 05 00 00 03 05") << QList<int>{1, 2, 1, 5, 0, 0, 3, 5};
    QTest::newRow("resolution not offered") << QByteArray("01 05 02 03 00 00 01 04") << QList<int>{1, 0, 2, 3, 0, 0, 1, 4};
    // With 3 resolutions the indexes are 0 to 2, so 3 is the first bad one. It becomes 0, not the
    // factory resolution 1.
    QTest::newRow("resolution 3 of 3") << QByteArray("01 03 02 03 00 00 01 04") << QList<int>{1, 0, 2, 3, 0, 0, 1, 4};
    QTest::newRow("qualities above 3") << QByteArray("01 02 07 03 00 00 09 03") << QList<int>{1, 2, 0, 3, 0, 0, 0, 3};
    // A bad frame rate goes back to its factory value, 3 for the first stream and 5 for the
    // second, where a bad resolution or quality becomes 0.
    QTest::newRow("frame rates not offered") << QByteArray("01 02 01 99 00 00 01 99") << QList<int>{1, 2, 1, 3, 0, 0, 1, 5};
    // The 10 steps have the indexes 0 to 9: the 10 is replaced by 3, the 9 in the last place is
    // kept.
    QTest::newRow("frame rate 10 of 10") << QByteArray("01 02 01 10 00 00 01 09") << QList<int>{1, 2, 1, 3, 0, 0, 1, 9};
    // Numbers missing at the end of the line keep their factory values, so a short line changes
    // only what it names.
    QTest::newRow("only streams off") << QByteArray("00") << QList<int>{0, 1, 0, 3, 0, 0, 0, 5};
    QTest::newRow("empty") << QByteArray("") << QList<int>{1, 1, 0, 3, 0, 0, 0, 5};
    QTest::newRow("not numbers") << QByteArray("ab cd") << QList<int>{1, 1, 0, 3, 0, 0, 0, 5};
    QTest::newRow("seven numbers") << QByteArray("01 02 01 05 00 00 03") << QList<int>{1, 2, 1, 5, 0, 0, 3, 5};
    QTest::newRow("sixth number dropped") << QByteArray("01 02 01 05 00 07 03 05") << QList<int>{1, 2, 1, 5, 0, 0, 3, 5};
    // Without blanks the digits are taken in pairs, yet 123 between blanks, three rows on, must
    // stay one number. The reader has to handle both forms.
    QTest::newRow("run together") << QByteArray("0102010500000305") << QList<int>{1, 2, 1, 5, 0, 0, 3, 5};
    QTest::newRow("single digits") << QByteArray("1 2 1 5 42 0 3 5") << QList<int>{1, 2, 1, 5, 42, 0, 3, 5};
    QTest::newRow("extra 42") << QByteArray("01 02 01 05 42 00 03 05") << QList<int>{1, 2, 1, 5, 42, 0, 3, 5};
    QTest::newRow("extra 123 whole") << QByteArray("01 02 01 05 123 00 03 05") << QList<int>{1, 2, 1, 5, 123, 0, 3, 5};
    QTest::newRow("extra negative") << QByteArray("01 02 01 05 -42 00 03 05") << QList<int>{1, 2, 1, 5, -42, 0, 3, 5};
    // The switch is not reduced to 0 or 1; 100 is stored as it is.
    QTest::newRow("streams 100") << QByteArray("100 02 01 05 00 00 03 05") << QList<int>{100, 2, 1, 5, 0, 0, 3, 5};
    // 258 is 256 + 2, so its low 8 bits are 2, a valid resolution, and 2 is what gets stored.
    QTest::newRow("low 8 bits checked") << QByteArray("01 258 01 05 00 00 03 05") << QList<int>{1, 2, 1, 5, 0, 0, 3, 5};
}

void TestGroupsStream::streamLine()
{
    QFETCH(QByteArray, line);
    QFETCH(QList<int>, fields);
    m_fx.setUp();
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 16, kModel1600), "[NETCONTROL]\ndata03=" + line + "\n");
    QCOMPARE(streamOf(p->m_netctrl, 3), fields);
    // This holds for the row with streams off too: enable does not follow the stream switch.
    QCOMPARE(p->m_netctrl.streams[3].enable, (unsigned char)1);
    // A missing line: the factory item with streams on.
    QCOMPARE(streamOf(p->m_netctrl, 2), (QList<int>{1, 1, 0, 3, 0, 0, 0, 5}));
}

void TestGroupsStream::streamSaveDropsSixthNumber()
{
    m_fx.setUp();
    auto p = m_fx.open(devicesOf(4, 16, 0, 0, 16, kModel1600), "[NETCONTROL]\ndata00=01 02 01 05 00 07 03 05\n");
    p->save(IDX_PROP_NETCONTROL);
    const auto g = groupOf(m_fx.conf(), "NETCONTROL");
    // The 07 is gone from the file after one load and save. Cameras without a line are written
    // with their factory numbers, and only the 4 cameras of the unit get a key.
    QCOMPARE(g.value("data00"), QString("01 02 01 05 00 00 03 05"));
    QCOMPARE(g.value("data03"), QString("01 01 00 03 00 00 00 05"));
    QCOMPARE(g.size(), 4);
}

void TestGroupsStream::streamEdition4()
{
    m_fx.setUp("osra", "net_high_ridx=2");
    // Both sources ask for resolution 2, the defaults by net_high_ridx and the file for camera 0,
    // and still every camera must end at 0 in this edition.
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 16, kModel1600), "[NETCONTROL]\ndata00=01 02 01 05 00 00 03 05\n");
    for (int i = 0; i < 16; ++i)
        QCOMPARE(int(p->m_netctrl.streams[i].hiRes), 0);
}

void TestGroupsStream::streamFactoryFollowsCameraCount()
{
    // The factory frame rates are the entries at the unit's camera count.
    m_fx.setUp("z8", "net_high_fidx=4\nnet_high_fidx4=7\nnet_low_fidx=6\nnet_low_fidx4=2\nnet_high_qual=1\nnet_low_qual=2");
    // With 4 cameras the entries ending in 4 win: 7 over 4 for the first stream, 2 over 6 for the
    // second. All 16 items are filled, also those of cameras the unit lacks.
    auto p = m_fx.open(devicesOf(4, 16, 0, 0, 16, kModel1600));
    for (int i = 0; i < 16; ++i)
        QCOMPARE(streamOf(p->m_netctrl, i), (QList<int>{1, 1, 1, 7, 0, 0, 2, 2}));
}

void TestGroupsStream::frameBudget_data()
{
    // 16 cameras on 4 chips; the budget is half the chip's frames.  One
    // camera at full size and 30 fps with a 1 fps second stream loads its
    // chip with 30 + 0.183 frames; four of them with 120.73.  A second
    // stream frame that costs half a full one (lowRatio 0.5; negative: the
    // profile's 0.183) makes the loads exact sums: four such cameras load
    // their chip with 122 frames, and a second stream of 3 fps in place of
    // 1 on one of them with 123.
    QTest::addColumn<int>("fpsPerChip");
    QTest::addColumn<double>("lowRatio");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<bool>("reset");
    // Cameras 4 to 7 share one chip, so the whole load of these lines falls on a single budget.
    const QByteArray full4("data04=01 00 00 09 00 00 00 00\ndata05=01 00 00 09 00 00 00 00\n"
                           "data06=01 00 00 09 00 00 00 00\ndata07=01 00 00 09 00 00 00 00\n");
    // 242 / 2 gives a budget of 121, just over the load of 120.73; the next row's 240 / 2 = 120 is
    // just under it.
    QTest::newRow("below the budget") << 242 << -1.0 << full4 << QList<int>{} << false;
    QTest::newRow("above the budget") << 240 << -1.0 << full4 << QList<int>{} << true;
    // Three cameras load the chip with about 90.5 frames, well below 120.
    QTest::newRow("disabled camera adds nothing") << 240 << -1.0 << full4 << QList<int>{6} << false;
    QTest::newRow("streams off add nothing")
        << 240 << -1.0 << QByteArray(full4).replace("data05=01", "data05=00") << QList<int>{} << false;
    // 4 x (30 + 0.5) = 122 equals 244 / 2, so the limit itself is still allowed.
    QTest::newRow("exactly the budget keeps the values") << 244 << 0.5 << full4 << QList<int>{} << false;
    QTest::newRow("one frame above the budget resets the group")
        << 244 << 0.5 << QByteArray(full4).replace("data07=01 00 00 09 00 00 00 00", "data07=01 00 00 09 00 00 00 02")
        << QList<int>{} << true;
}

void TestGroupsStream::frameBudget()
{
    QFETCH(int, fpsPerChip);
    QFETCH(double, lowRatio);
    QFETCH(QByteArray, lines);
    QFETCH(QList<int>, disabled);
    QFETCH(bool, reset);
    m_fx.setUp();
    useScenario("[encoder]\nchips=4\nfps_per_chip=" + QByteArray::number(fpsPerChip) + "\n");
    DalSimSetNetRatio(0, 2, lowRatio);
    // Camera 0 has its streams off and adds no load, but its values differ from the factory ones,
    // so it shows whether a reset reached another chip.
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 16, kModel1600), "[NETCONTROL]\ndata00=00 02 01 05 00 00 03 05\n" + lines);
    for (int cam : disabled)
        p->m_camera.data[cam].disableOn = 1;
    // open() has already loaded the group once, before any camera was disabled. The second load
    // reads the lines from the file again, now with the flags set in memory.
    p->load(IDX_PROP_NETCONTROL);
    // A reset puts back every camera, those of the other chips included.
    QCOMPARE(streamOf(p->m_netctrl, 0), reset ? (QList<int>{1, 1, 0, 3, 0, 0, 0, 5}) : (QList<int>{0, 2, 1, 5, 0, 0, 3, 5}));
    QCOMPARE(streamOf(p->m_netctrl, 4), reset ? (QList<int>{1, 1, 0, 3, 0, 0, 0, 5}) : (QList<int>{1, 0, 0, 9, 0, 0, 0, 0}));
}

DVR_TEST_GUILESS_MAIN(TestGroupsStream)
#include "tst_groups_stream.moc"
