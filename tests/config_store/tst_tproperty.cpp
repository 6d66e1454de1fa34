/*
 * Checks the TProperty settings store: what it loads when built, how it bounds counts, what a save
 * writes and whether a new store reads the same records back. A device description or defaults
 * record handed to the constructor is taken as given; with a null one, the devices come from the
 * file and the defaults are zero. Tests write a settings file or fill a store's records and save
 * them, then compare fields or whole records as raw bytes. The getDeviceInfo test instead takes
 * its input from a simulated board, loaded as a scenario and dropped again.
 */
#include "tdefault.h"
#include "tdvrapi.h"
#include "tproperty.h"

#include "dalsim_test.h"
#include "devices16.h"
#include "groupfixture.h"
#include "inifile.h"
#include "sandbox.h"

#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include "testmain.h"

// An encoder capability record with every counted entry filled and every
// byte outside the counts zero, as the library reports one.
static PropAvcCaps fullAvcCaps(int vridx, int rridx, int nridx, int fidx)
{
    PropAvcCaps a;
    // The round-trip test compares whole records as bytes, so padding and unused entries need a
    // known value.
    memset(&a, 0, sizeof a);
    a.num_chip = 2;
    a.num_cam_per_chip = 8;
    a.num_vridx = vridx;
    // Each entry differs from its neighbours, the second being 705 and 479, so swapped entries or
    // fields would show.
    for (int i = 0; i < vridx; ++i)
        a.vridx[i] = {704 + i, 480 - i};
    // Ratios such as 1/3 and 1/7 have no exact decimal form, so the saved text needs enough digits
    // to give back the same double.
    a.num_rridx = rridx;
    for (int i = 0; i < rridx; ++i)
        a.rridx[i] = {960 >> i, 480 >> i, 480 << i, 240 << i, 1.0 / (i + 3)};
    a.num_nridx = nridx;
    // Rows follow num_vridx and columns num_nridx: entry [1][2] starts with 102, 2, 62, 31.
    for (int r = 0; r < vridx; ++r)
        for (int c = 0; c < nridx; ++c)
            a.nridx[r][c] = {r * 100 + c, c, 60 + c, 30 + r, 0.1 * (r + 1) + c / 7.0};
    a.num_fidx = fidx;
    // Entry 4 is the exact 7.5; many of the others, such as 1 + 1/3, are not exact in binary.
    for (int i = 0; i < fidx; ++i)
        a.fidx2fps[i] = i == 4 ? 7.5 : 1.0 + i / 3.0;
    a.ref_fps = 30;
    a.md_row = 12;
    a.md_col = 16;
    a.num_privacy = 4;
    a.privacy_cx = 0.25;
    a.privacy_cy = 1.0 / 3.0;
    return a;
}

// The tests reach into the store's public records, such as m_devices and m_ptzdrv, both to check a
// load and to prepare a save.
class TestTProperty : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void missingFileGivesFallbacks_data();
    void missingFileGivesFallbacks();
    void constructionWritesDevicesAndDefault();
    void deviceCountsAreBounded_data();
    void deviceCountsAreBounded();
    void deviceCountExtremes_data();
    void deviceCountExtremes();
    void numberKeyHoldingText();
    void saveAllLeavesOwnIndexGroups();
    void indexesWithoutOperation();
    void settingsFileIsPrivate();
    void memoryOnlyStore();
    void groupTable();
    void ptzDrivers_data();
    void ptzDrivers();
    void ptzDriverSaveWritesCountedEntries();
    void timeZones_data();
    void timeZones();
    void avcCapsRoundTrip_data();
    void avcCapsRoundTrip();
    void avcCapsKeysAndBounds();
    void dalCaps();
    void deviceInfoFromLibrary_data();
    void deviceInfoFromLibrary();
    void settingsFileName_data();
    void settingsFileName();
    void firstLoadReadsAsReload_data();
    void firstLoadReadsAsReload();

private:
    std::unique_ptr<Sandbox> m_box;
    // Path of the settings file inside the current sandbox. init sets it anew for each row, and no
    // file exists there until a test or a store writes one.
    QString m_conf;
};

void TestTProperty::init()
{
    m_box.reset(new Sandbox);
    m_conf = m_box->path("/tmp/DVR-1600HD.conf");
}

void TestTProperty::missingFileGivesFallbacks_data()
{
    // A null array stands for no file at all, which isNull() below tells apart from a file with
    // content.
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("no file") << QByteArray();
    // videos=4 under General must not be taken for the device count, which is expected to stay at
    // its fallback of 16.
    QTest::newRow("other groups only") << QByteArray("[OSD]\nlang=Deutsch\n[General]\nvideos=4\n");
    QTest::newRow("empty groups") << QByteArray("[DEVICES]\n[PTZDRV]\n[TIMEZONE]\n[AvcCaps]\n[DalCaps]\n");
}

void TestTProperty::missingFileGivesFallbacks()
{
    QFETCH(QByteArray, file);
    if (!file.isNull())
        writeText(m_conf, file);
    const PropDefault def = builtinDefaults();
    TProperty p(m_conf, nullptr, &def);
    QCOMPARE(QByteArray(p.m_devices.model), QByteArray("None"));
    QCOMPARE(QByteArray(p.m_devices.board), QByteArray("None"));
    QCOMPARE(p.m_devices.ntsc, 1);
    QCOMPARE(p.m_devices.version, 1000);
    QCOMPARE(p.m_devices.videos, 16);
    QCOMPARE(p.m_devices.audios, 16);
    QCOMPARE(p.m_devices.sensors, 1);
    QCOMPARE(p.m_devices.alarmouts, 1);
    QCOMPARE(p.m_devices.txtin, 16);
    QCOMPARE(p.m_devices.users, 1);
    QCOMPARE(p.m_devices.frames, 120);
    QCOMPARE(p.m_devices.netframes, 120);
    QCOMPARE(p.m_ptzdrv.cnt, 0);
    QCOMPARE(p.m_timezone.cnt, 0);
    PropAvcCaps zeroAvc;
    memset(&zeroAvc, 0, sizeof zeroAvc);
    // Compares raw bytes, so the reserved words and padding of an unread record have to be zero as
    // well.
    QCOMPARE(memcmp(&p.m_avcCaps, &zeroAvc, sizeof zeroAvc), 0);
    QCOMPARE(memcmp(&p.m_default, &def, sizeof def), 0);
    PropDalCaps zeroDal;
    memset(&zeroDal, 0, sizeof zeroDal);
    QCOMPARE(memcmp(&p.m_dalCaps, &zeroDal, sizeof zeroDal), 0);
    // Loading never writes, nor creates the file.
    QCOMPARE(QFile::exists(m_conf), !file.isNull());
    QCOMPARE(readAllText(m_conf), file);

    // Without a defaults record the store does not fall back on the built-in defaults: its DEFAULT
    // record is all zero.
    TProperty none(m_box->path("/tmp/other.conf"), nullptr, nullptr);
    PropDefault zeroDef;
    memset(&zeroDef, 0, sizeof zeroDef);
    QCOMPARE(memcmp(&none.m_default, &zeroDef, sizeof zeroDef), 0);
}

void TestTProperty::constructionWritesDevicesAndDefault()
{
    // The file's own DEFAULT group never wins over the given defaults.
    writeText(m_conf, "[DEFAULT]\noem=osra\nlang=Deutsch\n[DEVICES]\nmodel=Old\nvideos=4\n");
    const PropDevices dev = devices16();
    const PropDefault def = builtinDefaults();
    TProperty p(m_conf, &dev, &def);
    QCOMPARE(memcmp(&p.m_devices, &dev, sizeof dev), 0);
    QCOMPARE(memcmp(&p.m_default, &def, sizeof def), 0);

    const auto devGroup = groupOf(m_conf, "DEVICES");
    QCOMPARE(devGroup.value("model"), QString("DVR-1600HD"));
    QCOMPARE(devGroup.value("videos"), QString("16"));
    QCOMPARE(devGroup.value("version"), QString("1047"));
    // The exact number of keys in the group; a new device key has to raise it.
    QCOMPARE(devGroup.size(), 15);
    QCOMPARE(groupOf(m_conf, "DEFAULT").value("oem"), QString("z8"));
    QCOMPARE(groupOf(m_conf, "DEFAULT").value("lang"), QString("English"));

    // A second store on the same file reads the description back.
    TProperty again(m_conf, nullptr, &def);
    QCOMPARE(memcmp(&again.m_devices, &dev, sizeof dev), 0);
}

void TestTProperty::deviceCountsAreBounded_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<int>("videos");
    QTest::addColumn<int>("audios");
    QTest::addColumn<int>("storage");
    QTest::newRow("in range") << QByteArray("videos=4\naudios=2\nstorage=2") << 4 << 2 << 2;
    // Counts above the tables are cut to 16 instead of being refused or replaced by the fallback.
    QTest::newRow("above the tables") << QByteArray("videos=32\naudios=20\nstorage=40") << 16 << 16 << 16;
    QTest::newRow("negative") << QByteArray("videos=-3\naudios=-1\nstorage=-2") << 0 << 0 << 0;
}

void TestTProperty::deviceCountsAreBounded()
{
    QFETCH(QByteArray, group);
    QFETCH(int, videos);
    QFETCH(int, audios);
    QFETCH(int, storage);
    writeText(m_conf, "[DEVICES]\n" + group + "\n");
    TProperty p(m_conf, nullptr, nullptr);
    QCOMPARE(p.m_devices.videos, videos);
    QCOMPARE(p.m_devices.audios, audios);
    QCOMPARE(p.m_devices.storage, storage);
}

void TestTProperty::deviceCountExtremes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("expected");

    struct Count {
        const char *key;
        int max;
    };
    // The upper bounds. alarmouts goes to 19 where the others stop at 16, because three outputs
    // come on top of the alarms: 19 - 3 is 16.
    const Count counts[] = {
        {"videos", 16}, {"audios", 16}, {"sensors", 16}, {"alarmouts", 19}, {"alarms_relay", 16},
        {"txtin", 16}, {"uarts", 16}, {"storage", 16}, {"users", 16},
    };
    // Both ends of int, the values around zero, and 17, which is cut to 16 for the other counts
    // but stays 17 for alarmouts.
    const qint64 values[] = {-2147483648LL, -1, 0, 17, 2147483647LL};
    for (const Count &c : counts) {
        for (qint64 v : values) {
            // The expected value is the nearest one in range: -1 gives 0, and 2147483647 gives the
            // count's maximum.
            QTest::addRow("%s=%lld", c.key, v)
                << QString::fromLatin1(c.key) << v << int(qBound<qint64>(0, v, c.max));
        }
    }
}

// Every count of the device description is bounded on load, so that the
// per-camera, per-user and per-output loops and "alarmouts - 3" stay in
// their tables.
void TestTProperty::deviceCountExtremes()
{
    QFETCH(QString, key);
    QFETCH(qint64, value);
    QFETCH(int, expected);
    writeText(m_conf, "[DEVICES]\n" + key.toLatin1() + "=" + QByteArray::number(value) + "\n");
    TProperty p(m_conf, nullptr, nullptr);
    const PropDevices &d = p.m_devices;
    // A key missing here would read as 0 and so pass the rows that expect 0; a new count belongs
    // in this map as well as in the table above.
    const QMap<QString, int> got = {
        {"videos", d.videos}, {"audios", d.audios}, {"sensors", d.sensors},
        {"alarmouts", d.alarmouts}, {"alarms_relay", d.alarms_relay}, {"txtin", d.txtin},
        {"uarts", d.uarts}, {"storage", d.storage}, {"users", d.users},
    };
    QCOMPARE(got.value(key), expected);
}

void TestTProperty::numberKeyHoldingText()
{
    // Puts words where numbers belong in four groups. A key that is present does not get its
    // fallback: videos=abc gives 0, not the 16 of a missing key.
    writeText(m_conf, "[DEVICES]\nvideos=abc\nntsc=abc\n[PTZDRV]\ncnt=abc\ndriver0=x\n"
                      "[TIMEZONE]\ncnt=2\nlocal0=GMT\ndst0=abc\nlocal1=UTC\ndst1=0\n"
                      "[AvcCaps]\nnum_fidx=1\nfidx2fps0=abc\nref_fps=abc\n");
    TProperty p(m_conf, nullptr, nullptr);
    QCOMPARE(p.m_devices.videos, 0);
    QCOMPARE(p.m_devices.ntsc, 1);       // any non-empty text but "0" is on
    // The count reads as 0, so driver0 is not looked at.
    QCOMPARE(p.m_ptzdrv.cnt, 0);
    QCOMPARE(p.m_timezone.zones[0].dst, 1);
    QCOMPARE(p.m_timezone.zones[1].dst, 0);
    QCOMPARE(p.m_avcCaps.fidx2fps[0], 0.0);
    QCOMPARE(p.m_avcCaps.ref_fps, 0);
}

void TestTProperty::saveAllLeavesOwnIndexGroups()
{
    // Groups with keys no saver writes: any rewrite would drop them.
    const QByteArray own =
        "[DEVICES]\nmodel=Keep\nextra=1\n"
        "[PRESET]\ndur00=5\nextra=1\n"
        "[SEARCHOPT]\nMode=3\nextra=1\n"
        "[PTZDRV]\ncnt=1\ndriver0=PELCO-D\nextra=1\n"
        "[TIMEZONE]\ncnt=1\nlocal0=GMT\ndst0=0\nextra=1\n"
        "[AvcCaps]\nnum_chip=2\nextra=1\n"
        "[DalCaps]\ncpu=2\nextra=1\n";
    // DEFAULT is the one group here that gets rewritten, so it carries a stale key that has to
    // vanish.
    writeText(m_conf, own + "[DEFAULT]\noem=stale\nstale=1\n");
    const QStringList groups = {"DEVICES", "PRESET", "SEARCHOPT", "PTZDRV", "TIMEZONE", "AvcCaps", "DalCaps"};
    // Taken before a store exists, since building one is already allowed to write.
    QList<QMap<QString, QString>> before;
    for (const QString &g : groups)
        before << groupOf(m_conf, g);

    const PropDefault def = builtinDefaults();
    {
        // No device description is passed, because a given one would be written over the DEVICES
        // group.
        TProperty p(m_conf, nullptr, &def);
        p.save(IDX_PROP_ALL);
    }
    for (int i = 0; i < groups.size(); ++i)
        QCOMPARE(groupOf(m_conf, groups[i]), before[i]);
    const auto written = groupOf(m_conf, "DEFAULT");
    QCOMPARE(written.value("oem"), QString("z8"));
    // The group is replaced as a whole; merging would have kept the stale key.
    QVERIFY(!written.contains("stale"));
}

void TestTProperty::indexesWithoutOperation()
{
    writeText(m_conf, "[DEVICES]\nmodel=FromFile\n[PTZDRV]\ncnt=1\ndriver0=A\n");
    const PropDefault def = builtinDefaults();
    TProperty p(m_conf, nullptr, &def);
    // Read after construction, which writes the DEFAULT group, so that any later difference comes
    // from the calls below.
    const QByteArray file = readAllText(m_conf);

    // Memory changes that loading 31, resetting 0/31/33..36 and saving an
    // index above 36 must neither undo nor write.
    qstrncpy(p.m_devices.model, "InMemory", sizeof p.m_devices.model);
    p.m_default.port_def = 1234;
    p.m_ptzdrv.cnt = 5;
    p.m_avcCaps.num_chip = 9;
    p.m_dalCaps.cpu = 7;
    p.m_timezone.cnt = 3;
    // Taken after port_def was changed: if the load or a reset restored the built-in defaults, the
    // 1234 would be lost and the bytes would differ.
    QByteArray image(reinterpret_cast<const char *>(&p.m_default), sizeof p.m_default);
    p.load(IDX_PROP_DEFAULT);
    // Indexes 37 and 99 lie past the 37 groups, 0 to 36, and must be ignored without harm to the
    // records.
    for (int idx : {0, 31, 33, 34, 35, 36, 37, 99})
        p.setDefault(idx);
    p.save(40);
    QCOMPARE(QByteArray(p.m_devices.model), QByteArray("InMemory"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&p.m_default), sizeof p.m_default), image);
    QCOMPARE(p.m_ptzdrv.cnt, 5);
    QCOMPARE(p.m_avcCaps.num_chip, 9);
    QCOMPARE(p.m_dalCaps.cpu, 7);
    QCOMPARE(p.m_timezone.cnt, 3);
    QCOMPARE(readAllText(m_conf), file);

    // load(0) reads DEVICES alone.
    p.load(IDX_PROP_DEVICES);
    // The model is back from the file while the PTZ count keeps its in-memory 5, so loading one
    // group leaves the others alone.
    QCOMPARE(QByteArray(p.m_devices.model), QByteArray("FromFile"));
    QCOMPARE(p.m_ptzdrv.cnt, 5);
}

void TestTProperty::settingsFileIsPrivate()
{
    const PropDevices dev = devices16();
    const PropDefault def = builtinDefaults();
    {
        TProperty p(m_conf, &dev, &def);
    }
    struct stat st;
    QCOMPARE(stat(QFile::encodeName(m_conf).constData(), &st), 0);
    // The file may be read and written by its owner and by nobody else.
    QCOMPARE(st.st_mode & 0777, 0600u);

    // A file left readable by others is made private when rewritten.
    QVERIFY(chmod(QFile::encodeName(m_conf).constData(), 0644) == 0);
    {
        TProperty p(m_conf, nullptr, &def);
        p.save(IDX_PROP_ALL);
    }
    QCOMPARE(stat(QFile::encodeName(m_conf).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, 0600u);
}

void TestTProperty::memoryOnlyStore()
{
    const PropDevices dev = devices16();
    const PropDefault def = builtinDefaults();
    // An empty path gives a store without a file, whose saves and loads still have to work within
    // the object.
    TProperty p(QString(), &dev, &def);
    QCOMPARE(memcmp(&p.m_devices, &dev, sizeof dev), 0);
    p.m_ptzdrv.cnt = 2;
    qstrncpy(p.m_ptzdrv.driver[1], "PELCO-P", 32);
    p.save(IDX_PROP_PTZDRV);
    // Wipes the record between save and load, so the values checked below can come from the saved
    // copy alone.
    memset(&p.m_ptzdrv, 0, sizeof p.m_ptzdrv);
    p.load(IDX_PROP_PTZDRV);
    QCOMPARE(p.m_ptzdrv.cnt, 2);
    QCOMPARE(QByteArray(p.m_ptzdrv.driver[1]), QByteArray("PELCO-P"));
    // No file may appear in the sandbox's /tmp, not even a temporary one left behind.
    QCOMPARE(QDir(m_box->path("/tmp")).entryList(QDir::Files), QStringList());
}

void TestTProperty::groupTable()
{
    TProperty p(QString(), nullptr, nullptr);
    // Indexes just outside the table on either side give null, so callers can test the result.
    QCOMPARE(p.group(-1), static_cast<void *>(nullptr));
    QCOMPARE(p.group(IDX_PROP_COUNT), static_cast<void *>(nullptr));
    QCOMPARE(p.group(IDX_PROP_DEFAULT), static_cast<void *>(&p.m_default));
    QCOMPARE(p.group(IDX_PROP_POS), static_cast<void *>(&p.m_pos));
    QCOMPARE(p.group(IDX_PROP_DALCAPS), static_cast<void *>(&p.m_dalCaps));
    // Record sizes in bytes by group index, 188 for DEVICES at 0 and 1204 for DEFAULT at 31. They
    // pin the layout: adding, widening or dropping a field fails here.
    const int sizes[IDX_PROP_COUNT] = {188, 48, 100, 8, 16, 80, 80, 64, 196, 772, 1160, 384, 256,
                                       1280, 1152, 68, 2120, 3968, 18496, 640, 1028, 24, 296, 12,
                                       444, 320, 420, 140, 18368, 80, 24, 1204, 36, 644, 3844,
                                       2368, 856};
    for (int i = 0; i < IDX_PROP_COUNT; ++i)
        QCOMPARE(TProperty::groupSize(i), sizes[i]);
    QCOMPARE(TProperty::groupSize(37), 0);
}

void TestTProperty::ptzDrivers_data()
{
    // The count written to the file; keys is the number of driver lines actually present, so the
    // two can disagree.
    QTest::addColumn<int>("cnt");
    QTest::addColumn<int>("keys");
    QTest::addColumn<int>("expectedCnt");
    QTest::newRow("three") << 3 << 3 << 3;
    QTest::newRow("above the table") << 25 << 25 << 20;
    // The count stays 4 though two names exist; drivers 2 and 3 load as empty text.
    QTest::newRow("missing names") << 4 << 2 << 4;
    // Unlike the device counts, a negative count here is not raised to 0; it is kept, and none of
    // the three names is read.
    QTest::newRow("negative") << -2 << 3 << -2;
}

void TestTProperty::ptzDrivers()
{
    QFETCH(int, cnt);
    QFETCH(int, keys);
    QFETCH(int, expectedCnt);
    QByteArray text = "[PTZDRV]\ncnt=" + QByteArray::number(cnt) + "\n";
    for (int i = 0; i < keys; ++i)
        text += "driver" + QByteArray::number(i) + "=DRV" + QByteArray::number(i) + "\n";
    writeText(m_conf, text);
    TProperty p(m_conf, nullptr, nullptr);
    QCOMPARE(p.m_ptzdrv.cnt, expectedCnt);
    for (int i = 0; i < expectedCnt; ++i)
        QCOMPARE(QByteArray(p.m_ptzdrv.driver[i]), i < keys ? "DRV" + QByteArray::number(i) : QByteArray());
    // Starts at 0 for the negative row, where expectedCnt itself would index in front of the
    // table.
    for (int i = qMax(expectedCnt, 0); i < PROP_MAX_PTZDRV; ++i)
        QCOMPARE(p.m_ptzdrv.driver[i][0], '\0');
}

void TestTProperty::ptzDriverSaveWritesCountedEntries()
{
    TProperty p(m_conf, nullptr, nullptr);
    p.m_ptzdrv.cnt = 3;
    const QByteArray longName(40, 'L');
    qstrncpy(p.m_ptzdrv.driver[0], "NONE", 32);
    qstrncpy(p.m_ptzdrv.driver[1], "PELCO-D", 32);
    // 31 characters and the NUL fill the 32-byte field exactly.
    qstrncpy(p.m_ptzdrv.driver[2], QByteArray(31, 'x').constData(), 32);
    // Sits behind the count of 3, so it must not reach the file.
    qstrncpy(p.m_ptzdrv.driver[3], "not counted", 32);
    p.save(IDX_PROP_PTZDRV);
    const auto g = groupOf(m_conf, "PTZDRV");
    // groupOf gives a QMap, whose keys come out sorted, so the list has to be in sorted order.
    QCOMPARE(g.keys(), (QStringList{"cnt", "driver0", "driver1", "driver2"}));

    // Over-long names are cut to 31 characters; exactly 31 survive whole.
    writeText(m_conf, "[PTZDRV]\ncnt=2\ndriver0=" + longName + "\ndriver1=" + QByteArray(31, 'x') + "\n");
    // A second store is needed because p read the file when it was built, before this text was
    // written.
    TProperty q(m_conf, nullptr, nullptr);
    QCOMPARE(QByteArray(q.m_ptzdrv.driver[0]), QByteArray(31, 'L'));
    QCOMPARE(QByteArray(q.m_ptzdrv.driver[1]), QByteArray(31, 'x'));
}

void TestTProperty::timeZones_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<int>("cnt");
    QTest::addColumn<QByteArray>("local1");
    QTest::addColumn<int>("dst1");
    QTest::newRow("flag 1") << QByteArray("cnt=2\nlocal0=A\nlocal1=Seoul\ndst1=1") << 2 << QByteArray("Seoul") << 1;
    QTest::newRow("flag true") << QByteArray("cnt=2\nlocal0=A\nlocal1=Seoul\ndst1=true") << 2 << QByteArray("Seoul") << 1;
    QTest::newRow("missing name") << QByteArray("cnt=2\nlocal0=A\ndst1=0") << 2 << QByteArray() << 0;
    // There is no dst1 line in this row, so the flag falls back to 0.
    QTest::newRow("name cut to 43") << QByteArray("cnt=2\nlocal0=A\nlocal1=" + QByteArray(50, 'z')) << 2
                                    << QByteArray(43, 'z') << 0;
    QTest::newRow("name with commas") << QByteArray("cnt=2\nlocal0=A\nlocal1=GMT+01:00 Amsterdam, Berlin")
                                      << 2 << QByteArray("GMT+01:00 Amsterdam, Berlin") << 0;
    // The count is cut to the 80 zones of the table; zones without keys stay empty.
    QTest::newRow("above the table") << QByteArray("cnt=500\nlocal1=B") << 80 << QByteArray("B") << 0;
}

void TestTProperty::timeZones()
{
    QFETCH(QByteArray, group);
    QFETCH(int, cnt);
    QFETCH(QByteArray, local1);
    QFETCH(int, dst1);
    writeText(m_conf, "[TIMEZONE]\n" + group + "\n");
    TProperty p(m_conf, nullptr, nullptr);
    QCOMPARE(p.m_timezone.cnt, cnt);
    QCOMPARE(QByteArray(p.m_timezone.zones[1].local), local1);
    QCOMPARE(p.m_timezone.zones[1].dst, dst1);

    // Saved and loaded again, the group comes back byte for byte.
    p.save(IDX_PROP_TIMEZONE);
    // Copied from the saving store, so the second store's record is held against what was in
    // memory and not against the row's text.
    const PropTimeZone before = p.m_timezone;
    TProperty q(m_conf, nullptr, nullptr);
    QCOMPARE(memcmp(&q.m_timezone, &before, sizeof before), 0);
}

void TestTProperty::avcCapsRoundTrip_data()
{
    QTest::addColumn<int>("vridx");
    QTest::addColumn<int>("rridx");
    QTest::addColumn<int>("nridx");
    QTest::addColumn<int>("fidx");
    QTest::newRow("typical") << 2 << 3 << 3 << 8;
    // Fills each table to its last entry, 8 by 8 for the network sizes and 60 frame rates, so an
    // off-by-one in save or load shows.
    QTest::newRow("full tables") << 8 << 8 << 8 << 60;
    QTest::newRow("empty") << 0 << 0 << 0 << 0;
}

void TestTProperty::avcCapsRoundTrip()
{
    QFETCH(int, vridx);
    QFETCH(int, rridx);
    QFETCH(int, nridx);
    QFETCH(int, fidx);
    const PropAvcCaps caps = fullAvcCaps(vridx, rridx, nridx, fidx);
    {
        TProperty p(m_conf, nullptr, nullptr);
        // The store starts out with zeros from the missing file; the whole record is replaced
        // before the save.
        p.m_avcCaps = caps;
        p.save(IDX_PROP_AVCCAPS);
    }
    TProperty q(m_conf, nullptr, nullptr);
    // A byte comparison, so the doubles have to come back bit for bit through their text form.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&q.m_avcCaps), sizeof caps),
             QByteArray(reinterpret_cast<const char *>(&caps), sizeof caps));
}

void TestTProperty::avcCapsKeysAndBounds()
{
    TProperty p(m_conf, nullptr, nullptr);
    // Two rows and three columns of network sizes, with one key for each of the five fields of an
    // entry: 2 * 3 * 5 = 30 keys.
    p.m_avcCaps = fullAvcCaps(2, 1, 3, 1);
    p.save(IDX_PROP_AVCCAPS);
    const auto g = groupOf(m_conf, "AvcCaps");
    int network = 0;
    for (const QString &k : g.keys())
        network += k.startsWith("nridx[");
    QCOMPARE(network, 2 * 3 * 5);
    QVERIFY(g.contains("nridx[1][2].ratio"));
    QCOMPARE(g.value("privacy_cx"), QString("0.25"));

    // Keys beyond the counts are ignored; counts beyond the tables are cut;
    // the unread words are zero after a load.
    QSettings s(m_conf, QSettings::IniFormat);
    // Rows 0 and 1 are counted, so row 2 is the first one a load must pass over.
    s.setValue("AvcCaps/nridx[2][0].xres", 99);
    // Different from the 1/3 saved before, so the check below shows that the file was read again.
    s.setValue("AvcCaps/rridx[0].ratio", "0.25");
    s.setValue("AvcCaps/fidx2fps0", "7.5");
    // Writes the edits to the file, so that the store's load finds them.
    s.sync();
    // Dirt in words that have no key: a load has to clear the record and not just fill in what it
    // finds.
    p.m_avcCaps.reserved8[3] = 77;
    p.m_avcCaps.pad308 = 5;
    p.load(IDX_PROP_AVCCAPS);
    QCOMPARE(p.m_avcCaps.nridx[2][0].xres, 0);
    QCOMPARE(p.m_avcCaps.rridx[0].ratio, 0.25);
    QCOMPARE(p.m_avcCaps.fidx2fps[0], 7.5);
    QCOMPARE(p.m_avcCaps.reserved8[3], 0);
    QCOMPARE(p.m_avcCaps.pad308, 0);

    // Each count is above its table, by one for 9 and 61 and by far for 100; all are cut to the
    // table size.
    s.setValue("AvcCaps/num_vridx", 9);
    s.setValue("AvcCaps/num_rridx", 100);
    s.setValue("AvcCaps/num_nridx", 9);
    s.setValue("AvcCaps/num_fidx", 61);
    s.sync();
    p.load(IDX_PROP_AVCCAPS);
    QCOMPARE(p.m_avcCaps.num_vridx, 8);
    QCOMPARE(p.m_avcCaps.num_rridx, 8);
    QCOMPARE(p.m_avcCaps.num_nridx, 8);
    QCOMPARE(p.m_avcCaps.num_fidx, 60);
}

void TestTProperty::dalCaps()
{
    // A group with a single key: the rest of the record has to load as zero, not keep stray bytes.
    writeText(m_conf, "[DalCaps]\ncpu=2\n");
    TProperty p(m_conf, nullptr, nullptr);
    PropDalCaps expected;
    memset(&expected, 0, sizeof expected);
    expected.cpu = 2;
    QCOMPARE(memcmp(&p.m_dalCaps, &expected, sizeof expected), 0);

    // The four kept words round-trip; everything else loads as zero.
    memset(&p.m_dalCaps, 0, sizeof p.m_dalCaps);
    p.m_dalCaps.num_vin = 8;
    p.m_dalCaps.num_ain = 4;
    p.m_dalCaps.rs232 = 1;
    p.m_dalCaps.cpu = 1;
    // Taken before the model and num_sensor are set, so it holds just what a load can give back.
    expected = p.m_dalCaps;
    qstrncpy(p.m_dalCaps.model, "not kept", 32);
    p.m_dalCaps.num_sensor = 4;
    p.save(IDX_PROP_DALCAPS);
    QCOMPARE(groupOf(m_conf, "DalCaps").keys(), (QStringList{"cpu", "num_ain", "num_vin", "rs232"}));
    TProperty q(m_conf, nullptr, nullptr);
    QCOMPARE(memcmp(&q.m_dalCaps, &expected, sizeof expected), 0);
}

void TestTProperty::deviceInfoFromLibrary_data()
{
    QTest::addColumn<QByteArray>("board");
    QTest::addColumn<int>("sensors");
    QTest::addColumn<int>("alarms");
    QTest::addColumn<int>("alarmouts");
    // The last column is the alarm count plus 3, here 4 + 3 = 7.
    QTest::newRow("built-in board") << QByteArray() << 16 << 4 << 7;
    // A board without sensors is reported as having one.
    QTest::newRow("no sensors, two alarms") << QByteArray("sensors=0\nalarms=2") << 1 << 2 << 5;
    // No alarms counts as one too, which makes the outputs 1 + 3 = 4.
    QTest::newRow("no alarms") << QByteArray("sensors=4\nalarms=0\nrelays=0") << 4 << 1 << 4;
    QTest::newRow("four cameras, long model") << QByteArray("cameras=4\nmodel=" + QByteArray(40, 'M')) << 4 << 4 << 7;
}

void TestTProperty::deviceInfoFromLibrary()
{
    QFETCH(QByteArray, board);
    QFETCH(int, sensors);
    QFETCH(int, alarms);
    QFETCH(int, alarmouts);
    const QString scenario = m_box->path("/tmp/board.ini");
    writeText(scenario, "[board]\n" + board + "\n");
    // The scenario has to be in place before getCaps and getDeviceInfo, since both describe the
    // board loaded at that moment.
    QVERIFY(DalSimLoadScenario(QFile::encodeName(scenario).constData()));
    PropDalCaps dal;
    PropAvcCaps avc;
    // The library's own answer serves as the yardstick, so the copied fields need no fixed numbers
    // here.
    TDVRAPI::getCaps(&dal, &avc, nullptr);

    PropDevices d;
    // Makes the final check on the reserved words meaningful: they have to be set to zero, not
    // just left alone.
    memset(&d, 0x5a, sizeof d);
    // The text must match the debug line exactly. It carries the adjusted counts, so a board with
    // no sensors prints 1.
    const QByteArray line = "================ device num sens:" + QByteArray::number(sensors) + " alarm:"
                            + QByteArray::number(alarms) + " =====================";
    QTest::ignoreMessage(QtDebugMsg, line.constData());
    getDeviceInfo(&d);
    // Comes before the comparisons, because a failing one returns at once and would leave this
    // board loaded for the next row.
    DalSimLoadScenario(nullptr);

    // The 40-character model of the last row is cut to 31 so that it fits with its NUL.
    QCOMPARE(QByteArray(d.model), QByteArray(dal.model).left(31));
    QCOMPARE(QByteArray(d.board), QByteArray(dal.board).left(31));
    QCOMPARE(d.ntsc, 0);
    QCOMPARE(d.version, 1047);
    QCOMPARE(d.capsWord0, dal.capsWord0);
    QCOMPARE(d.capsWord1, dal.capsWord1);
    QCOMPARE(d.videos, dal.num_vin);
    QCOMPARE(d.audios, dal.num_ain);
    QCOMPARE(d.sensors, sensors);
    QCOMPARE(d.alarmouts, alarmouts);
    QCOMPARE(d.alarms_relay, dal.num_relay);
    QCOMPARE(d.txtin, 5);
    QCOMPARE(d.uarts, 1);
    QCOMPARE(d.storage, dal.num_storage);
    QCOMPARE(d.users, 16);
    // The frame rates come from the first entry of each capability table.
    QCOMPARE(d.frames, avc.rridx[0].max_fps);
    QCOMPARE(d.netframes, avc.nridx[0][0].max_fps);
    for (int w : d.reserved)
        QCOMPARE(w, 0);
}

void TestTProperty::settingsFileName_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QString>("expected");
    QTest::newRow("model") << QByteArray("DVR-1600HD") << "/dvr/DVR-1600HD.conf";
    // A model that holds a path is not used as a file name; it gives None.conf as an empty model
    // does, so the name stays directly under /dvr.
    QTest::newRow("path in model") << QByteArray("../etc/x") << "/dvr/None.conf";
    QTest::newRow("empty") << QByteArray() << "/dvr/None.conf";
}

void TestTProperty::settingsFileName()
{
    QFETCH(QByteArray, model);
    QFETCH(QString, expected);
    PropDevices d = devices16();
    qstrncpy(d.model, model.constData(), sizeof d.model);
    // The leading :: is needed: without it the name would mean this test slot, which hides the
    // free function.
    QCOMPARE(::settingsFileName(d), expected);
}

// The first load, which takes plain values from the file's text, gives the
// records a later load through the INI layer gives.
void TestTProperty::firstLoadReadsAsReload_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("as written") << "none";
    QTest::newRow("numbers respelled") << "respell";
    QTest::newRow("texts quoted, commented and given twice") << "texts";
    QTest::newRow("CR line ends") << "crlf";
}

void TestTProperty::firstLoadReadsAsReload()
{
    QFETCH(QString, edit);
    const PropDevices dev = devices16();
    const PropDefault def = builtinDefaults();
    {
        TProperty w(m_conf, &dev, &def);
        // Values of the test's own, so that the comparison does not run on default records alone.
        qstrcpy(w.m_camera.data[3].name, "Dock");
        w.m_osd.alpha = 3;
        w.save(IDX_PROP_ALL);
    }
    // Latin-1 maps each byte to one character and back, so the edits below leave the other bytes
    // as they were.
    QString text = QString::fromLatin1(readAllText(m_conf));
    if (edit == "respell") {
        // Matches lines whose value is digits up to the line's end; the multiline option lets ^
        // and $ match at each line.
        static const QRegularExpression number(QStringLiteral("^([^=\\[\\n]+=)(\\d+)$"),
                                               QRegularExpression::MultilineOption);
        // The pattern has two groups, so \10 is read as group 1 followed by a literal 0: alpha=3
        // becomes alpha=03, which must still read as decimal 3.
        text.replace(number, QStringLiteral("\\10\\2"));
    } else if (edit == "texts") {
        // Appends second CAMERA and OSD groups behind the saved ones. The later value wins, so
        // alpha becomes 5 and not the saved 3, with the blanks around it dropped.
        text += "[CAMERA]\nname00=\"Gate, east\"\nname01=Yard ; west\nname02=a,b\nname03=@@x\n"
                ";name04=x\nname05=\\x41\\tB\n[OSD]\nalpha= 5 \n";
    } else if (edit == "crlf") {
        // PlainFile refuses CR line ends, so here the first load has to manage without plain
        // values.
        text.replace("\n", "\r\n");
    }
    writeText(m_conf, text.toLatin1());
    // Building the store is the first load. The null device pointer makes it read DEVICES from the
    // edited file too.
    TProperty p(m_conf, nullptr, &def);
    // Copies of the bytes, because the reload below writes into the same records.
    QVector<QByteArray> first;
    for (int g = 0; g < IDX_PROP_COUNT; ++g)
        first << recordBytes(p, g);
    p.load(IDX_PROP_ALL);
    // The group name is the failure message, so a mismatch says which record differs.
    for (int g = 0; g < IDX_PROP_COUNT; ++g)
        QVERIFY2(recordBytes(p, g) == first.at(g), TProperty::groupName(g));
    // Both loads could agree on a wrong value, so two results are also checked against what the
    // text says.
    if (edit == "texts") {
        QCOMPARE(QByteArray(p.m_camera.data[0].name), QByteArray("Gate, east"));
        QCOMPARE(p.m_osd.alpha, 5);
    }
}

DVR_TEST_GUILESS_MAIN(TestTProperty)
#include "tst_tproperty.moc"
