// Groups STORAGE and SMART: factory values per edition, the disk slots the
// keys cover, and the S.M.A.R.T. range checks.
#include "groupfixture.h"
#include "testmain.h"

// Loads STORAGE and SMART from short settings texts and compares the records, and for STORAGE also
// the keys written back. The device description decides much of the result: the disk count limits
// which alarm slots are read and saved, and the number of alarm outputs fixes the fallback for the
// SMART alarm. Data rows carry the edition, the counts and the expected values, and each run opens
// a fresh fixture from them. The factory test also overwrites both records and resets them, to
// prove that a reset rebuilds the same bytes.
class TestStorageGroups : public QObject
{
    Q_OBJECT
private slots:
    void factory_data();
    void factory();
    void storageDiskSlots_data();
    void storageDiskSlots();
    void storageValues();
    void smartRanges_data();
    void smartRanges();
};

void TestStorageGroups::factory_data()
{
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<int>("firstDiskAlarm");
    QTest::newRow("edition 0") << QByteArray("z8") << 0;
    QTest::newRow("edition 4") << QByteArray("osra") << 1;
    QTest::newRow("edition 5") << QByteArray("lumo") << 0;
}

void TestStorageGroups::factory()
{
    QFETCH(QByteArray, oem);
    QFETCH(int, firstDiskAlarm);
    // Both lines go into the defaults: hdd_alarmout must show up as alarm_type 3, smart_on as the
    // first value of the SMART record.
    GroupFixture fx(oem.constData(), "hdd_alarmout=3\nsmart_on=1\n");
    auto p = fx.open(devicesOf(4, 4, 7, 2));
    const PropStorage &s = p->m_storage;
    QCOMPARE(s.overwrite, 1);
    QCOMPARE(s.mirror, 0);
    QCOMPARE(s.autodelete, 0);
    QCOMPARE(s.alarm_type, 3);
    for (int i = 0; i < PROP_MAX_CH; ++i)
        QCOMPARE(s.alarm[i], i == 0 ? firstDiskAlarm : 0);
    const PropSmart &m = p->m_smart;
    // The braces hold commas, which the macro would take for argument separators, so each vector
    // stands in its own parentheses. The last value, 4, comes from the 7 alarm outputs of this
    // device: 7 - 3.
    QCOMPARE((QVector<int>{m.on, m.day, m.errorcnt, m.time, m.heat, m.alarm}), (QVector<int>{1, 0, 0, 0, 9, 4}));

    // A reset builds the same records.
    const QByteArray storage = recordBytes(*p, IDX_PROP_STORAGE);
    const QByteArray smart = recordBytes(*p, IDX_PROP_SMART);
    // Fills both records with a pattern that is no factory value, so a field the reset forgets
    // shows up as a difference.
    memset(&p->m_storage, 0x5a, sizeof p->m_storage);
    memset(&p->m_smart, 0x5a, sizeof p->m_smart);
    p->setDefault(IDX_PROP_ALL);
    QCOMPARE(recordBytes(*p, IDX_PROP_STORAGE), storage);
    QCOMPARE(recordBytes(*p, IDX_PROP_SMART), smart);
}

void TestStorageGroups::storageDiskSlots_data()
{
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<int>("storage");
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QVector<int>>("alarms");    // slots 0..5 after loading
    // alarm[05] lies past the second disk and is ignored, which leaves slot 5 at 0.
    QTest::newRow("two disks") << QByteArray("z8") << 2 << QByteArray("alarm[00]=1\nalarm[01]=1\nalarm[05]=1")
                               << QVector<int>{1, 1, 0, 0, 0, 0};
    QTest::newRow("edition 4 key turns it off") << QByteArray("osra") << 2 << QByteArray("alarm[00]=0")
                                                << QVector<int>{0, 0, 0, 0, 0, 0};
    // With no disks the key for slot 0 is not read, so the factory 1 of edition 4 stays; with two
    // disks, as in the row before, the same key clears it.
    QTest::newRow("edition 4 without disks") << QByteArray("osra") << 0 << QByteArray("alarm[00]=0")
                                             << QVector<int>{1, 0, 0, 0, 0, 0};
    QTest::newRow("value not checked") << QByteArray("z8") << 6 << QByteArray("alarm[05]=7")
                                       << QVector<int>{0, 0, 0, 0, 0, 7};
}

void TestStorageGroups::storageDiskSlots()
{
    QFETCH(QByteArray, oem);
    QFETCH(int, storage);
    QFETCH(QByteArray, group);
    QFETCH(QVector<int>, alarms);
    GroupFixture fx(oem.constData());
    auto p = fx.open(devicesOf(4, 4, 7, storage), "[STORAGE]\n" + group + "\n");
    QCOMPARE(QVector<int>(p->m_storage.alarm, p->m_storage.alarm + 6), alarms);

    p->save(IDX_PROP_ALL);
    const auto keys = fx.keys("STORAGE");
    // Four keys stand for overwrite, mirror, autodelete and alarm_type, the rest for one alarm per
    // disk: two disks give 6.
    QCOMPARE(keys.size(), 4 + storage);
    // Looks at slots past the disk count as well: the alarm[05] that the two-disk row starts with
    // must be gone after the save.
    for (int i = 0; i < PROP_MAX_CH; ++i)
        QCOMPARE(keys.contains(QString::asprintf("alarm[%02d]", i)), i < storage);
}

void TestStorageGroups::storageValues()
{
    GroupFixture fx;
    // Flags accept text, and overwrite=0 must beat its factory 1. The last two numbers are kept as
    // they are, even a negative one.
    auto p = fx.open(devicesOf(4, 4, 7, 2), "[STORAGE]\nmirror=true\noverwrite=0\nautodelete=99\nalarm_type=-2\n");
    QCOMPARE(p->m_storage.mirror, 1);
    QCOMPARE(p->m_storage.overwrite, 0);
    QCOMPARE(p->m_storage.autodelete, 99);
    QCOMPARE(p->m_storage.alarm_type, -2);
}

void TestStorageGroups::smartRanges_data()
{
    QTest::addColumn<int>("alarmouts");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QVector<int>>("expected");   // on, day, errorcnt, time, heat, alarm
    // The SMART record with 7 outputs when no key changes it; rows expecting plain f want the key
    // to have no effect.
    const QVector<int> f{0, 0, 0, 0, 9, 4};
    QVector<int> v;
    QTest::newRow("buzzer") << 7 << QByteArray("alarm=4") << f;
    // The comma expression copies f into v, changes one value and yields v. It needs its
    // parentheses because << binds tighter than a comma.
    QTest::newRow("first relay") << 7 << QByteArray("alarm=0") << (v = f, v[5] = 0, v);
    // An output past the buzzer slot falls back to that slot, 4, and not to 0.
    QTest::newRow("pop-up slot") << 7 << QByteArray("alarm=5") << f;
    QTest::newRow("negative output") << 7 << QByteArray("alarm=-1") << f;
    QTest::newRow("saturday") << 7 << QByteArray("day=6") << (v = f, v[1] = 6, v);
    QTest::newRow("day 7") << 7 << QByteArray("day=7") << f;
    QTest::newRow("day -1") << 7 << QByteArray("day=-1") << f;
    QTest::newRow("24 hours") << 7 << QByteArray("time=5") << (v = f, v[3] = 5, v);
    QTest::newRow("time 6") << 7 << QByteArray("time=6") << f;
    QTest::newRow("time -1") << 7 << QByteArray("time=-1") << f;
    QTest::newRow("20 errors") << 7 << QByteArray("errorcnt=6") << (v = f, v[2] = 6, v);
    QTest::newRow("errorcnt 7") << 7 << QByteArray("errorcnt=7") << f;
    QTest::newRow("errorcnt -1") << 7 << QByteArray("errorcnt=-1") << f;
    QTest::newRow("70 degrees") << 7 << QByteArray("heat=12") << (v = f, v[4] = 12, v);
    // Unlike the alarm, a heat out of range becomes 0 and not its factory value of 9.
    QTest::newRow("heat 13") << 7 << QByteArray("heat=13") << (v = f, v[4] = 0, v);
    QTest::newRow("heat -1") << 7 << QByteArray("heat=-1") << (v = f, v[4] = 0, v);
    QTest::newRow("on as text") << 7 << QByteArray("on=true") << (v = f, v[0] = 1, v);
    // The buzzer slot stays inside the 19 output slots of group ALARM.
    QTest::newRow("outputs beyond the slots") << 30 << QByteArray("alarm=20") << (v = f, v[5] = 16, v);
    // 30 outputs count as 19, so the buzzer slot is 19 - 3 = 16, and 15 is still a valid relay
    // below it.
    QTest::newRow("last relay of 19 slots") << 30 << QByteArray("alarm=15") << (v = f, v[5] = 15, v);
    // One output leaves no room for 1 - 3, so the buzzer slot is 0 and alarm=2 falls back to it.
    QTest::newRow("fewer than three outputs") << 1 << QByteArray("alarm=2") << (v = f, v[5] = 0, v);
}

void TestStorageGroups::smartRanges()
{
    QFETCH(int, alarmouts);
    QFETCH(QByteArray, line);
    QFETCH(QVector<int>, expected);
    GroupFixture fx;
    auto p = fx.open(devicesOf(4, 4, alarmouts, 2), "[SMART]\n" + line + "\n");
    const PropSmart &m = p->m_smart;
    // Compares all six values, so a key that disturbs a neighbouring field fails its row too.
    QCOMPARE((QVector<int>{m.on, m.day, m.errorcnt, m.time, m.heat, m.alarm}), expected);
}

DVR_TEST_GUILESS_MAIN(TestStorageGroups)
#include "tst_storagegroups.moc"
