// The storage summary, the S.M.A.R.T. table, the storage and S.M.A.R.T.
// pushes, the format and file-system check jobs with their progress and what
// a format leaves of the recordings, and the disk alarm of the first mount,
// all on the simulated disks.
#include "../dvrapi/apifixture.h"
#include "../dvrevents/notifyreceiver.h"

#include "searchquery.h"
#include "unitpath.h"

#include "tlog.h"
#include "tstring.h"

#include <QMutex>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <cstring>
#include "testmain.h"

namespace {

// The shift is done in 64 bits, so a product such as 1000 * kMB = 1048576000 bytes is computed as
// int64_t whatever the type of the other factor.
const int64_t kMB = int64_t(1) << 20;

// Takes megabytes and stores bytes. An unformatted disk keeps its raw size but gets capacity and
// used 0 whatever the arguments say, and good follows formatted. A test that needs a formatted
// disk in a bad state therefore clears good afterwards.
DalSimDisk hdd(int64_t sizeMb, int64_t capMb, int64_t usedMb, bool formatted = true)
{
    DalSimDisk d;
    d.kind = 1;
    d.formatted = formatted;
    d.good = formatted;
    d.size = sizeMb * kMB;
    d.capacity = formatted ? capMb * kMB : 0;
    d.used = formatted ? usedMb * kMB : 0;
    d.model = "TEST-HDD";
    return d;
}

// The fields not set here keep the defaults of DalSimDisk. The model matters: the summary is
// expected to show it in brackets behind the drive's name.
DalSimDisk optical()
{
    DalSimDisk d;
    d.kind = 2;
    d.formatted = false;
    d.model = "TEST DVD-RW";
    return d;
}

// An empty bay. setDisks() puts it into the slots a test does not name, and the "no disk" rows
// pass it explicitly.
DalSimDisk none()
{
    DalSimDisk d;
    d.kind = 0;
    d.formatted = false;
    d.good = false;
    return d;
}

// The name field holds UTF-8 bytes, so it is decoded before it is compared with a QString. Rows 0
// and up are the disks, row 16 is the whole.
QString rowName(int i)
{
    return QString::fromUtf8(g_api.m_strgSummary.row[i].name);
}

// ctx must be the TDVRAPI pointer that startSim() registers, because the cast back from void * is
// not checked. The function only forwards, in whatever thread the library calls it.
int encNotify(void *ctx, int type, int ch, int data, const char *msg)
{
    return static_cast<TDVRAPI *>(ctx)->runEncNotify(type, ch, data, msg);
}

} // namespace

// QTest::addColumn() and QFETCH need types known to the meta-type system. Declaring the element
// type is enough for QList<DalSimDisk>, while a list of lists of int gets a declaration of its own
// below. Both must stand at global scope and before the first use.
Q_DECLARE_METATYPE(DalSimDisk)
Q_DECLARE_METATYPE(QList<QList<int>>)

class TestStorage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once, and init() and cleanup() around every test function and
    // around each of its data rows.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name without the ending. A
    // column name there must match the variable name in QFETCH, and the types must match too.
    void summary_data();
    void summary();
    void factoryText_data();
    void factoryText();
    void oldestRecording_data();
    void oldestRecording();
    void smartTable();
    void smartEventsFromTheLibrary_data();
    void smartEventsFromTheLibrary();
    void smartTemperatureLimit_data();
    void smartTemperatureLimit();
    void pushes_data();
    void pushes();
    void formatProgress();
    void formatClearsRecordings_data();
    void formatClearsRecordings();
    void checkProgress();
    void diskAlarmFirstMountOnly();

private:
    void setDisks(const QList<DalSimDisk> &disks, bool mirror);
    void startSim();
    // Created in initTestCase() and not with the test object; it then lives until the test object
    // is destroyed.
    std::unique_ptr<ApiFixture> m_fx;
};

// The fixture is made before initApi(), so g_api is initialised and used while the fixture exists.
void TestStorage::initTestCase()
{
    m_fx.reset(new ApiFixture);
    g_api.initApi();
}

// Zeroes the disk information and the summary, so that what a row finds there was written during
// that row and not left by the one before. Two bays are the default until setDisks() sets its own
// number.
void TestStorage::init()
{
    DalSimReset();
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->storage = 2;
    memset(&g_api.m_diskInfo, 0, sizeof g_api.m_diskInfo);
    memset(&g_api.m_strgSummary, 0, sizeof g_api.m_strgSummary);
}

// Runs also after tests that never called startSim(). The library is stopped before the simulation
// is reset, so the state is not cleared under a running one.
void TestStorage::cleanup()
{
    DalStop();
    DalSimReset();
}

// Gives the whole unit a known set of disks. Every slot of the simulation is written, because a
// slot left alone would keep the disk it had after the reset and could turn up in the summary.
void TestStorage::setDisks(const QList<DalSimDisk> &disks, bool mirror)
{
    for (int i = 0; i < disks.size(); ++i)
        DalSimSetDisk(i, disks[i]);
    for (int i = disks.size(); i < DalSimDiskCount(); ++i)
        DalSimSetDisk(i, none());
    DalSimSetMirror(mirror);
    // The number of bays is the length of the list, empty bays included: {none()} makes one bay,
    // which is why the factory text for it is "1:None " and not empty.
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->storage = disks.size();
    // Comes after the disks and the mirror flag, so that m_sdInfo describes this set. Tests call
    // checkStorage() after it, and summary() compares its check value with m_sdInfo.result.
    Db6CheckSd(&g_api.m_sdInfo);
}

// The callback and the manual clock are set before DalStart(), so that no notification of the
// start is lost and no tick happens by itself. Tests call setDisks() first, so the library starts
// with the disks in place.
void TestStorage::startSim()
{
    DalInit();
    DalEncrSetCb(nullptr, encNotify, &g_api);
    // With manual ticks a disk job moves on when a test calls DalSimTick(), which lets the
    // progress tests run a fixed number of steps without real waiting.
    DalSimSetManualTick(true);
    DalStart();
}

void TestStorage::summary_data()
{
    QTest::addColumn<QList<DalSimDisk>>("disks");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<QStringList>("names");
    // A flat list of pairs: row i has its used size at 2 * i and its capacity at 2 * i + 1. In
    // {100, 900, 50, 400} row 1 has 50 used of 400.
    QTest::addColumn<QList<int>>("sizes");   // used, capacity MB per row
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("usedSum");
    QTest::addColumn<int>("capSum");

    // The expected names come from the text table by id, so the rows hold in whatever language the
    // table is loaded.
    const QString h = TString::textById(Str_Hdd);
    const QString nf = TString::textById(Str_NotFormat);
    const QString none_ = TString::textById(Str_NoHdd);
    const QString cd = TString::textById(Str_CdDvd);

    // Plain addition: 100 + 50 = 150 used and 900 + 400 = 1300 capacity.
    QTest::newRow("two disks") << QList<DalSimDisk>{hdd(1000, 900, 100), hdd(500, 400, 50)} << false
        << QStringList{h, h} << QList<int>{100, 900, 50, 400} << h << 150 << 1300;
    // Both disks keep their own rows, but the same data lies on both, so the sum is 100 of 900 and
    // not 200 of 1800.
    QTest::newRow("mirror counts disk 0 only") << QList<DalSimDisk>{hdd(1000, 900, 100), hdd(1000, 900, 100)}
        << true << QStringList{h, h} << QList<int>{100, 900, 100, 900} << h << 100 << 900;
    // An unformatted disk shows its raw size, 750, in its own row, yet adds nothing to the whole:
    // the capacity stays 900 and not 1650.
    QTest::newRow("unformatted second disk") << QList<DalSimDisk>{hdd(1000, 900, 100), hdd(750, 0, 0, false)}
        << false << QStringList{h, nf} << QList<int>{100, 900, 0, 750} << h << 100 << 900;
    // The row still shows the raw 1000 MB, while the whole has capacity 0 and takes over the "not
    // formatted" text as its type.
    QTest::newRow("nothing formatted") << QList<DalSimDisk>{hdd(1000, 0, 0, false)} << false
        << QStringList{nf} << QList<int>{0, 1000} << nf << 0 << 0;
    // The drive gets a row with its model and zero sizes, and the type of the whole remains that
    // of the hard disk.
    QTest::newRow("optical drive as disk 1") << QList<DalSimDisk>{hdd(1000, 900, 100), optical()} << false
        << QStringList{h, cd + " (TEST DVD-RW)"} << QList<int>{100, 900, 0, 0} << h << 100 << 900;
    QTest::newRow("no disk") << QList<DalSimDisk>{none()} << false << QStringList{none_} << QList<int>{0, 0}
        << none_ << 0 << 0;
}

void TestStorage::summary()
{
    QFETCH(QList<DalSimDisk>, disks);
    QFETCH(bool, mirror);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, sizes);
    QFETCH(QString, type);
    QFETCH(int, usedSum);
    QFETCH(int, capSum);

    setDisks(disks, mirror);
    g_api.checkStorage();
    const TDVRAPI::StrgSummary &s = g_api.m_strgSummary;
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(rowName(i), names[i]);
        QCOMPARE(s.row[i].usedMb, sizes[2 * i]);
        QCOMPARE(s.row[i].capMb, sizes[2 * i + 1]);
    }
    // Row 16 stands for all disks together. Its name and m_storageText must agree, since both
    // carry the type of the storage.
    QCOMPARE(rowName(16), type);
    QCOMPARE(g_api.m_storageText, type);
    QCOMPARE(s.row[16].usedMb, usedSum);
    QCOMPARE(s.row[16].capMb, capSum);
    // Stays 0 in every row of the table, even where 150 of 1300 MB are in use: the usage is not
    // worked out from the two sums.
    QCOMPARE(s.usage, 0.0);
    QCOMPARE(s.check, g_api.m_sdInfo.result);
    // A time must be there even for the row without a disk; with nothing recorded it is the
    // simulated clock's.
    QVERIFY(g_api.m_recInfoTime.isValid());
}

// The oldest recording the record information reports: the first
// recorded second of the database's oldest day with recordings; with none
// yet, the simulated clock's now.  Items: day of March 2026, camera, first
// second (-1: an event only).
void TestStorage::oldestRecording_data()
{
    QTest::addColumn<QList<QList<int>>>("items");
    QTest::addColumn<QDateTime>("oldest");

    using I = QList<QList<int>>;
    const QDate day10(2026, 3, 10);
    // The invalid date marks the row whose expected time is known only at run time; the test then
    // takes the simulated clock.
    QTest::newRow("nothing recorded") << I{} << QDateTime();
    QTest::newRow("one recording") << I{{10, 0, 3600}} << QDateTime(day10, QTime(1, 0));
    // Second 3605 is 01:00:05 and lies before 7200, so camera 1 wins although camera 0 is entered
    // first and has the lower number.
    QTest::newRow("the earliest camera of the day") << I{{10, 0, 7200}, {10, 1, 3605}}
                                                     << QDateTime(day10, QTime(1, 0, 5));
    // Second 86000 is 23:53:20. The older day wins although its second is much later than the 60
    // of day 11, and although it is entered last.
    QTest::newRow("older day first") << I{{11, 0, 60}, {10, 2, 86000}}
                                     << QDateTime(day10, QTime(23, 53, 20));
    // Day 9 is in the list of dates but has no recording, so being the oldest date is not enough.
    QTest::newRow("a day of events only is passed over") << I{{9, 0, -1}, {10, 0, 3600}}
                                                          << QDateTime(day10, QTime(1, 0));
}

void TestStorage::oldestRecording()
{
    // The items are written straight into the simulated database. Each recording lasts 60 seconds,
    // so the latest one, from 86000 to 86060, still ends before midnight at 86400.
    QFETCH(QList<QList<int>>, items);
    QFETCH(QDateTime, oldest);
    DalSimRecDbClear();
    for (const QList<int> &it : items) {
        DalSimRecDbAddDate(2026, 3, it[0]);
        if (it[2] >= 0)
            QVERIFY(DalSimRecDbAddRecording(2026, 3, it[0], 0, it[1], 0, it[2], it[2] + 60));
        else
            QVERIFY(DalSimRecDbAddEvent(2026, 3, it[0], 0, 64, 100, 10));
    }
    g_api.checkStorage();
    // The expected time for the empty database comes from the simulated clock, not from the
    // computer's.
    const QDateTime want = oldest.isValid() ? oldest : QDateTime::fromSecsSinceEpoch(DalSimClock());
    QCOMPARE(g_api.m_recInfoTime, want);
}

void TestStorage::factoryText_data()
{
    QTest::addColumn<QList<DalSimDisk>>("disks");
    QTest::addColumn<QString>("text");

    // hdd() ties good to formatted, so the flag is cleared by hand to get a disk that has a file
    // system and is bad.
    DalSimDisk bad = hdd(1000, 900, 100);
    bad.good = false;
    QTest::newRow("two good disks") << QList<DalSimDisk>{hdd(1000, 900, 1), hdd(1000, 900, 1)}
                                    << "OK! (1:Good 2:Good )";
    // A bad disk does not take away the "OK!"; it shows only in the list behind it. The blank
    // after each state belongs to the text.
    QTest::newRow("a bad disk") << QList<DalSimDisk>{hdd(1000, 900, 1), bad} << "OK! (1:Good 2:Bad )";
    // One unformatted disk changes the text as a whole: the "OK!" and the brackets go, and disk 1
    // is reported as not formatted too although it is.
    QTest::newRow("unformatted") << QList<DalSimDisk>{hdd(1000, 900, 1), hdd(1000, 0, 0, false)}
                                 << "1:Not Format 2:Not Format ";
    QTest::newRow("no disk") << QList<DalSimDisk>{none()} << "1:None ";
}

// checkSdText() is called without checkStorage() before it, so the text must come out right with
// the summary still zeroed by init().
void TestStorage::factoryText()
{
    QFETCH(QList<DalSimDisk>, disks);
    QFETCH(QString, text);
    setDisks(disks, false);
    QString out;
    g_api.checkSdText(out);
    QCOMPARE(out, text);
}

// Only hard disks in a good state have values; the table keeps the
// library's order of values.
void TestStorage::smartTable()
{
    // Every value differs from the others, so two mixed-up columns would show.
    DalSimDisk a = hdd(1000, 900, 1);
    a.temp = 41; a.errors = 3; a.tests = 7; a.badSectors = 2; a.further = 5; a.hours = 999;
    DalSimDisk failing = hdd(1000, 900, 1);
    // Still formatted and of kind hard disk: the bad state alone must keep its values out of the
    // table.
    failing.good = false;
    setDisks({a, optical(), failing}, false);
    g_api.checkStorage();
    g_api.checkSmart();
    const TDVRAPI::SmartTable &t = g_api.m_smartTable;
    QCOMPARE(t.valid[0], 1);
    QCOMPARE(t.temp[0], 41);
    QCOMPARE(t.errors[0], 3);
    QCOMPARE(t.total[0], 7);
    QCOMPARE(t.badSectors[0], 2);
    QCOMPARE(t.further[0], 5);
    QCOMPARE(t.hours[0], 999);
    // The optical drive and the failing disk keep their places with valid 0, and the failing
    // disk's temperature reads 0 and not a leftover.
    QCOMPARE(t.valid[1], 0);
    QCOMPARE(t.valid[2], 0);
    QCOMPARE(t.temp[2], 0);
    // The table the pop-up reads: temperature 48 words after the presence.
    QCOMPARE(reinterpret_cast<const int *>(&t)[48], 41);
}

void TestStorage::smartEventsFromTheLibrary_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("mask");
    // The mask has a bit for each failing disk, counted from 0: disk 2 is bit 1, so 0x2. The
    // temperature report carries 0 instead and leaves the receiver to look into the records.
    QTest::newRow("errors") << int(CBT_ENC_SMART_ERROR) << int(SIG_SMART_ERROR) << 0x2;
    QTest::newRow("temperature") << int(CBT_ENC_SMART_TEMP) << int(SIG_SMART_TEMP) << 0;
}

// The library reports S.M.A.R.T. changes on its encoder thread while the
// GUI thread refreshes and reads the records, as the storage page, the
// information pop-up and the disk report do.  The records are read and
// judged in the GUI thread: every report names the failing disk 2, and every
// read of the GUI thread finds it.
void TestStorage::smartEventsFromTheLibrary()
{
    QFETCH(int, type);
    QFETCH(int, message);
    QFETCH(int, mask);
    PropSmart *sm = ApiFixture::work<PropSmart>(IDX_PROP_SMART);
    sm->on = 1;
    sm->errorcnt = 0;
    sm->heat = 0;
    // The settings hold an index into a table of choices. The index 0 passed here must be the one
    // stored in errorcnt above, or the test would compare with another limit.
    const int errLimit = g_config->getvaluefromindex(IDX_DATA_SMART_ERRCNT, 0);
    const int heatLimit = g_config->getvaluefromindex(IDX_DATA_SMART_HEAT, 0);
    DalSimDisk failing = hdd(1000, 900, 1);
    // An error count equal to the limit already counts as failing, while a temperature has to be
    // above its limit; hence + 5 for the heat and nothing for the errors.
    failing.errors = errLimit;
    failing.temp = heatLimit + 5;
    setDisks({hdd(1000, 900, 1), failing}, false);
    g_api.checkStorage();
    startSim();

    // Guards the thread set, the masks and both counters, because the lambda runs in the thread
    // that emits, and that is the very thing under test.
    QMutex lock;
    QSet<QThread *> threads;
    QVector<int> masks;
    int reports = 0;
    int missed = 0;
    // Qt::DirectConnection is essential. With an automatic connection the lambda would be moved to
    // this object's thread, and currentThread() would be the GUI thread whoever emitted the
    // signal.
    QMetaObject::Connection c = connect(&g_api, &TDVRAPI::sg_fromDvr, this,
        [&](int t, int v1, int, int, QString) {
            if (t != message)
                return;
            QMutexLocker l(&lock);
            threads << QThread::currentThread();
            masks << v1;
            ++reports;
            // Read at the moment of the report: a record being refilled just then would show a
            // wrong temperature or error count and raise missed.
            if (g_api.m_smart[1].temp != failing.temp || g_api.m_smart[1].error != errLimit)
                ++missed;
        }, Qt::DirectConnection);

    const int events = 50;
    int readsMissed = 0;
    for (int i = 0; i < events; ++i) {
        // Hands the event to the library while this loop goes on refreshing the same records,
        // which provokes the overlap between the two threads.
        DalSimEncNotify(type, 0, 0);
        g_api.checkStorage();
        g_api.checkSmart();
        if (g_api.m_smartTable.temp[1] != failing.temp || g_api.m_smart[1].error != errLimit)
            ++readsMissed;
        // Events are handled in rounds 0, 5, 10 and so on to 45, so some reports arrive in between
        // the refreshes and the others pile up for later.
        if (i % 5 == 0)
            QCoreApplication::processEvents();
    }
    QVERIFY(DalSimWaitIdle());
    // The lock is held for the reading of the counter and no longer. QTRY_VERIFY runs the event
    // loop between its attempts, and a lock still held there would block the lambda for good, as
    // the mutex is not recursive.
    QTRY_VERIFY([&] { QMutexLocker l(&lock); return reports == events; }());
    // The lambda refers to local variables, so the connection must end before they do.
    disconnect(c);
    QMutexLocker l(&lock);
    QCOMPARE(threads, QSet<QThread *>{QThread::currentThread()});
    QCOMPARE(missed, 0);
    QCOMPARE(readsMissed, 0);
    QCOMPARE(masks, QVector<int>(events, mask));
}

void TestStorage::smartTemperatureLimit_data()
{
    QTest::addColumn<int>("above");       // degrees over the limit of the settings
    QTest::addColumn<bool>("warning");
    QTest::newRow("at the limit") << 0 << false;
    QTest::newRow("one degree above the limit") << 1 << true;
}

// The library's temperature report warns of a disk only when it is hotter
// than the limit of the settings; at the limit it is fine.
void TestStorage::smartTemperatureLimit()
{
    QFETCH(int, above);
    QFETCH(bool, warning);
    PropSmart *sm = ApiFixture::work<PropSmart>(IDX_PROP_SMART);
    sm->on = 1;
    sm->heat = 0;
    const int limit = g_config->getvaluefromindex(IDX_DATA_SMART_HEAT, 0);
    DalSimDisk disk = hdd(1000, 900, 1);
    disk.temp = limit + above;
    setDisks({disk}, false);
    g_api.checkStorage();

    int warnings = 0;
    QMetaObject::Connection c = connect(&g_api, &TDVRAPI::sg_fromDvr, this,
        [&](int t, int, int, int, QString) {
            if (t == SIG_SMART_TEMP)
                ++warnings;
        }, Qt::DirectConnection);
    // The debug line must appear exactly like this, with 1 or 0 disks counted, or Qt Test fails
    // the row. It has to be announced before the call that writes it.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("CBT_ENC_SMART_TEMP.. errs:%1").arg(warning ? 1 : 0)));
    // Called directly in the GUI thread, without the library running. The events are processed
    // afterwards, because the report may arrive as a posted call.
    g_api.runEncNotify(CBT_ENC_SMART_TEMP, 0, 0, nullptr);
    QCoreApplication::processEvents();
    disconnect(c);
    // The record takes the new temperature at the limit too; just the warning is left out.
    QCOMPARE(g_api.m_smart[0].temp, limit + above);
    QCOMPARE(warnings, warning ? 1 : 0);
}

void TestStorage::pushes_data()
{
    QTest::addColumn<int>("overwrite");
    QTest::addColumn<QString>("ad");
    QTest::newRow("overwrite off sends -1") << 0 << "-1";
    QTest::newRow("overwrite on sends the auto-delete time") << 1 << "86400";
}

void TestStorage::pushes()
{
    QFETCH(int, overwrite);
    QFETCH(QString, ad);
    PropStorage *st = ApiFixture::work<PropStorage>(IDX_PROP_STORAGE);
    st->overwrite = overwrite;
    st->autodelete = 1;
    // autodelete is an index as well, here 1, and the device wants the seconds behind it.
    const int seconds = g_config->getvaluefromindex(IDX_DATA_AUTODELETE, 1);
    g_api.strgSetdevice();
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalEncrSetAd")),
             overwrite ? QString::number(seconds) : ad);

    PropSmart *sm = ApiFixture::work<PropSmart>(IDX_PROP_SMART);
    // The check day goes to the device; the alarm output is the unit's own.
    sm->on = 1; sm->day = 3; sm->alarm = 5; sm->time = 0; sm->heat = 0;
    // The day goes out as stored, 3, whereas the interval and the limit are looked up from their
    // indices. The alarm value 5 must not turn up in the arguments.
    g_api.smartSetdevice();
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalEncrSetSmart")),
             QStringLiteral("on:1 day:3 interval:%1 limit:%2")
                 .arg(g_config->getvaluefromindex(IDX_DATA_SMART_TIME, 0))
                 .arg(g_config->getvaluefromindex(IDX_DATA_SMART_HEAT, 0)));
}

void TestStorage::formatProgress()
{
    // Disk index 1 is the one without a file system; the messages count disks from 1 and call it
    // HDD2.
    setDisks({hdd(1000, 900, 100), hdd(500, 0, 0, false)}, false);
    startSim();
    Receiver rx;
    // Drops the calls made by the start-up, so that the order below and the later count of
    // DalEncrStart belong to the format alone.
    DalSimClearJournal();
    g_api.formatStorage(1, 0);

    const QList<Msg> start = rx.of(SIG_STATE_START);
    QCOMPARE(start.size(), 1);
    QCOMPARE(start[0].str, TString::textById(Str_Format2));
    QCOMPARE(start[0].strm, TString::textById(Str_PleaseWait));
    // Recording stops and every client goes before the format starts.
    const std::vector<DalSimCall> calls = DalSimJournal();
    QStringList order;
    for (const DalSimCall &c : calls)
        if (c.name == "DalEncrStop" || c.name == "DalNetDisconnectClient" || c.name == "DalEncrFormatSd")
            order << QString::fromStdString(c.name + " " + c.args);
    // Name and arguments are joined by a blank, so a call without arguments ends in one:
    // "DalEncrStop ".
    QCOMPARE(order, (QStringList{"DalEncrStop ", "DalNetDisconnectClient -1", "DalEncrFormatSd disk:1 mirror:0"}));

    QStringList progress;
    // Each tick is followed by waiting for the library and then by the event loop, so that a
    // progress message reaches the receiver before the next step. Six ticks leave one over for the
    // end after the five messages from 0% to 100%.
    for (int i = 0; i < 6; ++i) {
        DalSimTick(1);
        QVERIFY(DalSimWaitIdle());
        QCoreApplication::processEvents();
    }
    for (const Msg &m : rx.of(SIG_STATE_UPDATE))
        progress << m.strm;
    QCOMPARE(progress, (QStringList{"Format HDD2... 0%", "Format HDD2... 25%", "Format HDD2... 50%",
                                    "Format HDD2... 75%", "Format HDD2... 100%"}));
    // The remount ends the status and restarts recording; the disk is
    // formatted and empty.
    QTRY_VERIFY(!rx.of(SIG_STATE_END).isEmpty());
    QTRY_VERIFY(DalSimJournalCount("DalEncrStart") >= 1);
    QCOMPARE(DalSimDiskJob(), 0);
    QVERIFY(DalSimDiskState(1).formatted);
    QCOMPARE(DalSimDiskState(1).used, int64_t(0));
    // The interface's own copy of the disk state must have been refreshed by the remount, not just
    // the simulation's.
    QCOMPARE(g_api.m_sdInfo.disk[1], 1);
}

void TestStorage::formatClearsRecordings_data()
{
    QTest::addColumn<QList<DalSimDisk>>("disks");
    QTest::addColumn<int>("disk");   // as the storage page passes it: -1 all, -2 a mirroring change
    QTest::addColumn<bool>("cleared");
    const QList<DalSimDisk> two{hdd(1000, 900, 100), hdd(1000, 900, 100)};
    QTest::newRow("all disks") << two << -1 << true;
    QTest::newRow("mirroring changed") << two << -2 << true;
    // Disk 1 never had a file system, so formatting disk 0 leaves no place where an old recording
    // could be.
    QTest::newRow("the only disk with a file system") << QList<DalSimDisk>{hdd(1000, 900, 100), hdd(500, 0, 0, false)}
                                                       << 0 << true;
    // Disk 0 is left alone and may still hold recordings, so the database has to stay.
    QTest::newRow("one of two disks with recordings") << two << 1 << false;
}

// A format that leaves no disk that could hold a recording leaves nothing
// of the old recordings listed or playable.
void TestStorage::formatClearsRecordings()
{
    QFETCH(QList<DalSimDisk>, disks);
    QFETCH(int, disk);
    QFETCH(bool, cleared);
    setDisks(disks, false);
    startSim();
    DalSimRecDbClear();
    QCOMPARE(DalSimRecDbAddDate(2026, 3, 10), 0);
    // One hour of camera 0, from second 3600 to 7200, that is 01:00 to 02:00.
    QVERIFY(DalSimRecDbAddRecording(2026, 3, 10, 0, 0, 0, 3600, 7200));
    SearchQuery q;
    memset(&q, 0, sizeof q);
    q.year = 2026;
    q.month = 3;
    q.day = 1;
    q.chkday = 1;
    q.lines = 10;
    // The recording must be listed before the format; otherwise finding nothing afterwards would
    // prove nothing.
    QVERIFY(g_api.readyFordb(&q));
    QVERIFY(g_api.loadMonth());
    QCOMPARE(g_api.m_monthCount, 1);
    QVERIFY(g_api.loadDay(10, -1, -1, 1));
    // Kept because a cleared database no longer gives the id, and the test still has to try
    // playing the old day with it.
    const int dayId = g_api.m_curDayId;
    // Closed before the format, so that the look-up afterwards opens the database anew.
    g_api.closeDb();
    const QByteArray db = unitPathNative("/data0/data.db6");

    g_api.formatStorage(disk, 0);
    // Ends as soon as no job runs, at the latest after six ticks; the comparison below catches a
    // job that is still going.
    for (int i = 0; i < 6 && DalSimDiskJob(); ++i) {
        DalSimTick(1);
        QVERIFY(DalSimWaitIdle());
        QCoreApplication::processEvents();
    }
    QCOMPARE(DalSimDiskJob(), 0);

    QCOMPARE(DalSimRecDbDates(), cleared ? 0 : 1);
    // Either step may fail on a cleared database. If opening fails, loadMonth() is not called at
    // all, and the month count must be 0 all the same.
    QCOMPARE(bool(g_api.readyFordb(&q) && g_api.loadMonth()), !cleared);
    QCOMPARE(g_api.m_monthCount, cleared ? 0 : 1);
    g_api.closeDb();
    // Starts at second 3600, where the recording began. A result of 0 means that it plays.
    const int played = DalDecStart(db.constData(), dayId, 3600, 1.0, 0, 0);
    QCOMPARE(played == 0, !cleared);
    DalDecStop();
}

void TestStorage::checkProgress()
{
    setDisks({hdd(1000, 900, 100)}, false);
    startSim();
    Receiver rx;
    DalSimClearJournal();
    g_api.fsckStorage();
    QCOMPARE(rx.of(SIG_STATE_START).size(), 1);
    QCOMPARE(rx.of(SIG_STATE_START)[0].str, TString::textById(Str_HddCheck));
    // The check disconnects the clients twice, unlike the format with its single call.
    QCOMPARE(DalSimJournalCount("DalNetDisconnectClient"), 2);
    QCOMPARE(DalSimJournalCount("DalEncrFsckSd"), 1);
    int percent = -1;
    // The job number tells what is running: 2 is the check, 0 means none. The percentage is 0
    // because no tick has passed yet.
    QCOMPARE(DalSimDiskJob(&percent), 2);
    QCOMPARE(percent, 0);
    // A second job is refused while one runs.
    QCOMPARE(DalEncrFormatSd(0, 0), -1);

    for (int i = 0; i < 6; ++i) {
        DalSimTick(1);
        QVERIFY(DalSimWaitIdle());
        QCoreApplication::processEvents();
    }
    QStringList progress;
    for (const Msg &m : rx.of(SIG_STATE_UPDATE))
        progress << m.strm;
    QCOMPARE(progress.size(), 5);
    QCOMPARE(progress.last(), QStringLiteral("HDD Check... 100%"));
    QCOMPARE(DalSimDiskJob(), 0);
    QTRY_VERIFY(DalSimJournalCount("DalEncrStart") >= 1);
}

// An alarmed disk without a file system raises the disk alarm at the first
// mount after start-up; later mounts and remounts do not raise it again.
void TestStorage::diskAlarmFirstMountOnly()
{
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->alarmouts = 1 + 3;
    PropStorage *st = ApiFixture::work<PropStorage>(IDX_PROP_STORAGE);
    memset(st->alarm, 0, sizeof st->alarm);
    // Entry 1 belongs to the second disk, the one set up without a file system below.
    st->alarm[1] = 1;
    st->alarm_type = 1;   // the buzzer
    g_api.alarmSetdevice();
    setDisks({hdd(1000, 900, 100), hdd(500, 0, 0, false)}, false);
    startSim();
    // Set after startSim(), so that the next mount counts as the first whatever the start-up did
    // to the flag.
    g_api.m_firstMount = 1;
    g_api.m_sdMountCount = 0;

    DalEncrMountSd();
    QVERIFY(DalSimWaitIdle());
    // The alarm travels through the event loop, so the buzzer may come on a little after the
    // library is idle.
    QTRY_COMPARE(DalSimBuzzer(), 1);
    QCOMPARE(g_api.m_firstMount, 0);
    // Silenced by hand, so that a second alarm would be seen as the buzzer going back to 1.
    g_api.buzzerOff();

    DalEncrMountSd();
    QVERIFY(DalSimWaitIdle());
    // A retrying check would pass at once here, as the buzzer is already 0. The events are handled
    // twice instead, so that a call posted by the first round also gets its chance to sound it.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(DalSimBuzzer(), 0);
}

DVR_TEST_MAIN(TestStorage)
#include "tst_storage.moc"
