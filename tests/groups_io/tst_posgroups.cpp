// Groups POS and SEARCHOPT: factory values, the single-device form of an
// earlier POS layout, and values loaded without range checks.
#include "groupfixture.h"
#include "testmain.h"

// Opens a store on a short POS or SEARCHOPT group and compares the loaded record with the expected
// values; one test also saves it and inspects the resulting keys. POS comes in two forms, one with
// keys per slot and an earlier one with plain keys for a single device, and the plain channel key
// decides which is read. Both data tables treat a null group as a file without that group, which
// yields the factory values.
class TestPosGroups : public QObject
{
    Q_OBJECT
private slots:
    void posForms_data();
    void posForms();
    void posEarlierFormConverted();
    void searchopt_data();
    void searchopt();
};

void TestPosGroups::posForms_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QByteArray>("taEnd");
    QTest::addColumn<int>("overlaytime");
    // The factory channel of a slot is its number plus one, hence 4 for slot 3.
    QTest::newRow("no group") << QByteArray() << 3 << 4 << QByteArray() << 5;
    QTest::newRow("slot form") << QByteArray("s[3].channel=0\ns[3].ta_end=TOTAL\noverlaytime=11")
                               << 3 << 0 << QByteArray("TOTAL") << 11;
    // With channel=-1 the plain keys are ignored, so ta_end=X reaches no slot and s[2].channel is
    // read.
    QTest::newRow("plain channel -1 is the slot form") << QByteArray("channel=-1\ns[2].channel=6\nta_end=X")
                                                       << 2 << 6 << QByteArray() << 5;
    // Any slot keys next to an earlier-form group are passed over: slot 0 takes the plain channel
    // 3, not 6, and in the next row slot 1 keeps its factory 2.
    QTest::newRow("earlier form fills slot 0") << QByteArray("channel=3\nta_end=END\ns[0].channel=6")
                                               << 0 << 3 << QByteArray("END") << 5;
    QTest::newRow("earlier form keeps other slots") << QByteArray("channel=3\ns[1].channel=6")
                                                    << 1 << 2 << QByteArray() << 5;
    QTest::newRow("long word") << QByteArray("s[2].ta_end=" + QByteArray(40, 'W')) << 2 << 3 << QByteArray(31, 'W') << 5;
    QTest::newRow("channel not checked") << QByteArray("s[4].channel=9") << 4 << 9 << QByteArray() << 5;
}

void TestPosGroups::posForms()
{
    QFETCH(QByteArray, group);
    QFETCH(int, slot);
    QFETCH(int, channel);
    QFETCH(QByteArray, taEnd);
    QFETCH(int, overlaytime);
    GroupFixture fx;
    // The empty but non-null text matters, because open writes the file only for a non-null array.
    auto p = fx.open(devicesOf(4, 4, 7, 1), group.isNull() ? QByteArray("") : "[POS]\n" + group + "\n");
    const PropPosItem &s = p->m_pos.s[slot];
    QCOMPARE(s.channel, channel);
    QCOMPARE(QByteArray(s.ta_end), taEnd);
    QCOMPARE(s.baudrate, 0);
    QCOMPARE(s.morelines, 0);
    QCOMPARE(p->m_pos.overlaypos, 0);
    QCOMPARE(p->m_pos.overlaytime, overlaytime);
}

void TestPosGroups::posEarlierFormConverted()
{
    GroupFixture fx;
    auto p = fx.open(devicesOf(4, 4, 7, 1), "[POS]\nchannel=3\nta_start=BEGIN\nbaudrate=2\n");
    QCOMPARE(QByteArray(p->m_pos.s[0].ta_start), QByteArray("BEGIN"));
    QCOMPARE(p->m_pos.s[0].baudrate, 2);
    // Saving rewrites the group in the slot form, so the plain keys must disappear; a remaining
    // channel=3 would make the next load choose the earlier form again.
    p->save(IDX_PROP_ALL);
    const auto keys = fx.keys("POS");
    // Five slots with nine keys each, plus overlaypos and overlaytime, make 47.
    QCOMPARE(keys.size(), 5 * 9 + 2);
    QVERIFY(!keys.contains("channel") && !keys.contains("ta_start"));
    QCOMPARE(keys.value("s[0].ta_start"), QString("BEGIN"));
    QCOMPARE(keys.value("s[0].channel"), QString("3"));
    QCOMPARE(keys.value("s[4].channel"), QString("5"));
}

void TestPosGroups::searchopt_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QVector<int>>("expected");   // Mode .. DateOverlap
    QTest::newRow("no group") << QByteArray() << QVector<int>{0, 0, 0, 4, 0, 1, 1, 0, 0};
    QTest::newRow("interval not checked") << QByteArray("Interval=7") << QVector<int>{0, 0, 0, 7, 0, 1, 1, 0, 0};
    QTest::newRow("flags as text") << QByteArray("deinterlace=true\npos=false")
                                   << QVector<int>{0, 0, 0, 4, 1, 0, 1, 0, 0};
    // Any non-zero number counts as on and is stored as 1, so 3 does not reach the record.
    QTest::newRow("flag as number") << QByteArray("deinterlace=3") << QVector<int>{0, 0, 0, 4, 1, 1, 1, 0, 0};
    // Key names are case-sensitive: mode=4 does not replace Mode=2. Interval is absent and keeps
    // its factory 4.
    QTest::newRow("capitalised keys") << QByteArray("Mode=2\nType=5\nChannel=3\nVisible=0\nRange=1\nDateOverlap=1\nmode=4")
                                      << QVector<int>{2, 5, 3, 4, 0, 1, 0, 1, 1};
}

void TestPosGroups::searchopt()
{
    QFETCH(QByteArray, group);
    QFETCH(QVector<int>, expected);
    GroupFixture fx;
    auto p = fx.open(devicesOf(4, 4, 7, 1), group.isNull() ? QByteArray("") : "[SEARCHOPT]\n" + group + "\n");
    const PropSearchOpt &o = p->m_searchopt;
    // The extra parentheses keep the commas of the braced list from being taken as separate macro
    // arguments.
    QCOMPARE((QVector<int>{o.Mode, o.Type, o.Channel, o.Interval, o.deinterlace, o.pos, o.Visible, o.Range, o.DateOverlap}),
             expected);
}

DVR_TEST_GUILESS_MAIN(TestPosGroups)
#include "tst_posgroups.moc"
