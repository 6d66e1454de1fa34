/*
 * Exercises TQuickOpt against files in a sandbox: what it reads from missing, partial or odd
 * values, what a save leaves on disk, and how handed-over saves rank against direct ones. QtTest
 * runs init() ahead of every test function and data row, so each starts with its own Sandbox and
 * path. The tests on never loaded objects put the file there as plain text and compare the whole
 * group with usersOptions(), so that map and storeUsersOptions() have to describe the same
 * settings.
 */
#include "tdvrapi.h"
#include "tquickopt.h"

#include "inifile.h"
#include "sandbox.h"

#include <QtTest>

#include <functional>
#include <memory>
#include "testmain.h"

class TestTQuickOpt : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void freshUnit();
    void roundTrip();
    void fileValues_data();
    void fileValues();
    void saveReplacesWholeFile();
    void saveFailureIsReported();
    void settersReturnPrevious();
    void neverLoadedKeepsStored_data();
    void neverLoadedKeepsStored();
    void neverLoadedReadsStored();
    void savesKeepTheirOrder_data();
    void savesKeepTheirOrder();
    void deviceInterfaceOwnsQuickOptions();

private:
    // A unit's quick options: camera order 15..0, alive, PAL, a correction.
    void storeUsersOptions();
    QMap<QString, QString> usersOptions() const;

    std::unique_ptr<Sandbox> m_box;
    QString m_path;
};

void TestTQuickOpt::init()
{
    // The new Sandbox is constructed before reset() deletes the old one, so two exist for a
    // moment.
    m_box.reset(new Sandbox);
    m_path = m_box->path("/dvr/quickOpt.conf");
}

void TestTQuickOpt::freshUnit()
{
    TQuickOpt q(m_path);
    q.load();
    int orders[16];
    q.getOrders(orders);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(orders[i], i);
    QCOMPARE(q.getTimeAlive(), 0);
    QCOMPARE(q.getTimeDiffMilli(), 0);
    QVERIFY(!q.isPal());
    // Loading a missing file fills in the defaults but must not create it.
    QVERIFY(!QFile::exists(m_path));
}

void TestTQuickOpt::roundTrip()
{
    {
        TQuickOpt q(m_path);
        q.load();
        int orders[16];
        for (int i = 0; i < 16; ++i)
            orders[i] = 15 - i;
        // Replaces the 12 that the loop put there, so a negative entry has to survive the round
        // trip too.
        orders[3] = -1;
        q.setOrders(orders);
        q.setTimeAlive(1700000000);
        q.setTimeDiffMilli(-250);
        q.setPal();
        QVERIFY(q.save());
    }
    const auto g = groupOf(m_path, "QUICKOPTION");
    // Sixteen chNN keys plus timeAlive, pal and timeDiffMilli.
    QCOMPARE(g.size(), 19);
    QCOMPARE(g.value("ch03"), QString("-1"));
    QCOMPARE(g.value("pal"), QString("pal"));

    TQuickOpt again(m_path);
    again.load();
    int orders[16];
    again.getOrders(orders);
    QCOMPARE(orders[0], 15);
    QCOMPARE(orders[3], -1);
    QCOMPARE(again.getTimeAlive(), 1700000000);
    QCOMPARE(again.getTimeDiffMilli(), -250);
    QVERIFY(again.isPal());

    // Back to NTSC and an orderly shut-down, read by the same object.
    again.setNtsc();
    again.setTimeAlive(0);
    QVERIFY(again.save());
    // This change stays in memory; the load() after it has to replace it with the stored NTSC.
    again.setPal();
    again.load();
    QVERIFY(!again.isPal());
    QCOMPARE(again.getTimeAlive(), 0);
}

void TestTQuickOpt::fileValues_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<int>("ch0");
    QTest::addColumn<int>("alive");
    QTest::addColumn<bool>("pal");
    QTest::newRow("not a number") << QByteArray("ch00=abc\ntimeAlive=xyz") << 0 << 0 << false;
    // Numbers come back as stored, even an order outside 0..15, so a caller can't rely on load()
    // for the range.
    QTest::newRow("no clamp") << QByteArray("ch00=99\ntimeAlive=-5") << 99 << -5 << false;
    QTest::newRow("pal") << QByteArray("pal=pal") << 0 << 0 << true;
    QTest::newRow("PAL in capitals") << QByteArray("pal=PAL") << 0 << 0 << false;
    // The value has nine characters, and its first seven, palpalp, still differ from pal: a
    // matching prefix is not enough.
    QTest::newRow("pal cut to 7") << QByteArray("pal=palpalpal") << 0 << 0 << false;
}

void TestTQuickOpt::fileValues()
{
    QFETCH(QByteArray, group);
    QFETCH(int, ch0);
    QFETCH(int, alive);
    QFETCH(bool, pal);
    writeText(m_path, "[QUICKOPTION]\n" + group + "\n");
    TQuickOpt q(m_path);
    q.load();
    int orders[16];
    q.getOrders(orders);
    QCOMPARE(orders[0], ch0);
    // No row sets ch01, so a key missing from an existing group falls back to its own index.
    QCOMPARE(orders[1], 1);
    QCOMPARE(q.getTimeAlive(), alive);
    QCOMPARE(q.isPal(), pal);
}

void TestTQuickOpt::saveReplacesWholeFile()
{
    // The 4 survives because load() takes it in and save() writes it out again; the stale key and
    // the second group are not carried over.
    writeText(m_path, "[QUICKOPTION]\nstale=1\nch00=4\n[OTHER]\nx=1\n");
    TQuickOpt q(m_path);
    q.load();
    QVERIFY(q.save());
    const auto g = groupOf(m_path, "QUICKOPTION");
    QVERIFY(!g.contains("stale"));
    QCOMPARE(g.value("ch00"), QString("4"));
    QVERIFY(groupOf(m_path, "OTHER").isEmpty());
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_box->path("/dvr")).entryList(QDir::Files), QStringList{"quickOpt.conf"});
}

void TestTQuickOpt::saveFailureIsReported()
{
    // Nothing here creates the directory, so load() has to cope with the absent file and save()
    // has to return false.
    TQuickOpt q(m_box->path("/missing/quickOpt.conf"));
    q.load();
    QVERIFY(!q.save());
}

void TestTQuickOpt::settersReturnPrevious()
{
    TQuickOpt q(m_path);
    // Gives both values a known start of 0 without reading a file; each setter then returns the
    // value it replaces.
    q.setDefault();
    QCOMPARE(q.setTimeAlive(100), 0);
    QCOMPARE(q.setTimeAlive(200), 100);
    QCOMPARE(q.setTimeDiffMilli(-7), 0);
    QCOMPARE(q.setTimeDiffMilli(3), -7);
}

void TestTQuickOpt::storeUsersOptions()
{
    // Entry i holds 15 - i under a two-digit key, so i = 3 gives ch03=12. The text is built
    // without save(), so these tests don't depend on it for their starting state.
    QByteArray text = "[QUICKOPTION]\n";
    for (int i = 0; i < 16; ++i)
        text += QByteArray("ch") + (i < 10 ? "0" : "") + QByteArray::number(i) + '=' + QByteArray::number(15 - i) + '\n';
    text += "timeAlive=1700000000\npal=pal\ntimeDiffMilli=-250\n";
    writeText(m_path, text);
}

QMap<QString, QString> TestTQuickOpt::usersOptions() const
{
    QMap<QString, QString> g;
    for (int i = 0; i < 16; ++i)
        g.insert(QString::asprintf("ch%02d", i), QString::number(15 - i));
    g.insert("timeAlive", "1700000000");
    g.insert("pal", "pal");
    g.insert("timeDiffMilli", "-250");
    return g;
}

// A program that never loaded the quick options (the board test's reduced
// start) and changes or saves one of them keeps the others as stored.
void TestTQuickOpt::neverLoadedKeepsStored_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("save alone") << "" << "timeAlive" << "1700000000";
    QTest::newRow("alive time") << "alive" << "timeAlive" << "5";
    QTest::newRow("clock correction") << "diff" << "timeDiffMilli" << "7";
    // NTSC is stored as a pal key with an empty value; the map comparison fails if the key is left
    // out.
    QTest::newRow("NTSC") << "ntsc" << "pal" << "";
    QTest::newRow("PAL") << "pal" << "pal" << "pal";
    QTest::newRow("alive time, handed over") << "alive later" << "timeAlive" << "5";
}

void TestTQuickOpt::neverLoadedKeepsStored()
{
    QFETCH(QString, change);
    QFETCH(QString, key);
    QFETCH(QString, value);
    storeUsersOptions();
    {
        TQuickOpt q(m_path);
        // Matches both "alive" and "alive later"; the ending then picks the way of saving. An
        // empty change calls no setter at all.
        if (change.startsWith("alive"))
            q.setTimeAlive(5);
        else if (change == "diff")
            q.setTimeDiffMilli(7);
        else if (change == "ntsc")
            q.setNtsc();
        else if (change == "pal")
            q.setPal();
        if (change.endsWith("later"))
            q.saveLater()();
        else
            QVERIFY(q.save());
    }
    QMap<QString, QString> want = usersOptions();
    // Overwrites the one expected value. For "diff" timeDiffMilli turns from -250 into 7 while the
    // other 18 entries must stay as stored.
    want.insert(key, value);
    QCOMPARE(groupOf(m_path, "QUICKOPTION"), want);
}

void TestTQuickOpt::neverLoadedReadsStored()
{
    storeUsersOptions();
    TQuickOpt q(m_path);
    // No load() comes first, so the getters themselves have to fetch the file. The defaults would
    // give false, 0, 0 and order 0 for the first channel, so each of these checks tells stored
    // values from defaults.
    QVERIFY(q.isPal());
    QCOMPARE(q.getTimeAlive(), 1700000000);
    QCOMPARE(q.getTimeDiffMilli(), -250);
    int orders[16];
    q.getOrders(orders);
    QCOMPARE(orders[0], 15);
    QCOMPARE(orders[15], 0);
}

// A save handed to another thread (the alive time of the clock tick) that
// is written late never replaces a later save.  Steps: "later T" (alive
// time T, its save handed over), "save T" (alive time T, saved at once),
// "write n" (the n-th handed-over save is written), "gone" (the object is
// deleted).
void TestTQuickOpt::savesKeepTheirOrder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("alive");
    QTest::newRow("handed over") << QStringList{"later 5", "write 0"} << 5;
    // The handed-over 5 is older than the direct save of 0, so running it last must leave the 0 in
    // the file.
    QTest::newRow("a later save first") << QStringList{"later 5", "save 0", "write 0"} << 0;
    QTest::newRow("an earlier save first") << QStringList{"save 5", "later 10", "write 0"} << 10;
    QTest::newRow("two handed over, in order") << QStringList{"later 5", "later 10", "write 0", "write 1"} << 10;
    QTest::newRow("two handed over, the later first")
        << QStringList{"later 5", "later 10", "write 1", "write 0"} << 10;
    // A save loses its turn as soon as a newer one is handed over, even if that one is never
    // written. Here write 0 must do nothing, so the file keeps the stored 1700000000.
    QTest::newRow("the earlier of two alone") << QStringList{"later 5", "later 10", "write 0"} << 1700000000;
    // The callable has to carry its own data and ordering state, since it runs after the TQuickOpt
    // is deleted.
    QTest::newRow("object gone before the write") << QStringList{"later 5", "gone", "write 0"} << 5;
}

void TestTQuickOpt::savesKeepTheirOrder()
{
    QFETCH(QStringList, steps);
    QFETCH(int, alive);
    storeUsersOptions();
    std::unique_ptr<TQuickOpt> q(new TQuickOpt(m_path));
    QList<std::function<void()>> handed;
    for (const QString &step : steps) {
        const QString what = step.section(' ', 0, 0);
        // An alive time or an index into handed, depending on the word before it; "gone" has no
        // number and yields an unused 0.
        const int n = step.section(' ', 1, 1).toInt();
        if (what == "later") {
            q->setTimeAlive(n);
            handed << q->saveLater();
        } else if (what == "save") {
            q->setTimeAlive(n);
            QVERIFY(q->save());
        } else if (what == "write") {
            handed.at(n)();
        } else {
            // Reached by any word not matched above, so a new kind of step needs its own branch.
            // After this only "write" steps may follow, as q is null.
            q.reset();
        }
    }
    QMap<QString, QString> want = usersOptions();
    want.insert("timeAlive", QString::number(alive));
    QCOMPARE(groupOf(m_path, "QUICKOPTION"), want);
}

void TestTQuickOpt::deviceInterfaceOwnsQuickOptions()
{
    QVERIFY(g_api.m_quickOpt);
    QVERIFY(g_api.m_quickOpt->fileName().endsWith("/dvr/quickOpt.conf"));
    // The cast gives the null pointer the type of the member for the comparison.
    QCOMPARE(g_api.m_pVoutCaps, static_cast<VoutCaps *>(nullptr));
}

DVR_TEST_GUILESS_MAIN(TestTQuickOpt)
#include "tst_tquickopt.moc"
