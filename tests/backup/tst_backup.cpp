// Backup to a removable medium: the device interface driven by the
// simulated library's events, from medium detection to the backed-up
// database the search opens later.
#include "../dvrapi/apifixture.h"
#include "../dvrevents/notifyreceiver.h"

#include "devicelayer.h"
#include "searchquery.h"
#include "tstring.h"

#include <QColor>
#include <QImage>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cstring>
#include "testmain.h"

namespace {

// Drives the global g_api through a backup against a simulated device library and checks what it
// reports. One fixture serves the whole run, while init() restarts the library for each test with
// two recorded dates and a cleared g_api state. A test puts a medium in, calls g_api and then
// settles: the library finishes its work and the queued notifications reach m_rx, whose messages
// are compared. A copy needs the medium detected, mounted and its source database opened, in that
// order, and moves on only by DalSimTick(). The later tests cover snapshots and playing a
// backed-up file.
constexpr int kYear = 2026, kMonth = 3, kDay = 10;

QString text(int id)
{
    return TString::textById(unsigned(id));
}

// The indexes pick dates from the opened database's list and the positions are seconds of that
// day, so range(0, 3600, 0, 3660) is 1:00:00 to 1:01:00 on the first date. The memset zeroes the
// fields not set here, such as the space an estimate reports.
BackupRange range(int fromIdx, double start, int toIdx, double end)
{
    BackupRange r;
    memset(&r, 0, sizeof r);
    r.from_idx = fromIdx;
    r.start_pos = start;
    r.to_idx = toIdx;
    r.end_pos = end;
    return r;
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each data
// row; a slot ending in _data supplies the rows for the test of the same name. Helpers therefore
// stay out of the slots section, or they would run as tests.
class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void detectFindsMedium_data();
    void detectFindsMedium();
    void backupCompletesWithProgress();
    void fileNamedByType_data();
    void fileNamedByType();
    void datesReplacedInGuiThread();
    void copyEndings_data();
    void copyEndings();
    void estimateRefused();
    void deviceNumbers();
    void filterSentOnlyOnChange();
    void libraryEvents_data();
    void libraryEvents();
    void snapshot_data();
    void snapshot();
    void snapshotHoldsTheWholeOutput_data();
    void snapshotHoldsTheWholeOutput();
    void closeForgetsDates();
    void backedUpFilePlays();

private:
    // Medium in, detected, mounted and the source database opened.
    void prepareMedium(int totalMB = 8000, int usedMB = 1000);
    void settle();
    // Counts from the last time msgs was cleared, so a test that runs an estimate and then a copy
    // clears in between to see one end for each.
    QList<Msg> ends() const { return m_rx->of(SIG_BACKUP_END); }
    // Matches DVR_ names only, so snapshots do not count as backups. A folder that does not exist
    // gives an empty list, which is what a test without a finished copy expects.
    QStringList mediumFiles() const
    {
        return QDir(m_fx->box().path("/backup")).entryList({"DVR_*"}, QDir::Files);
    }

    std::unique_ptr<ApiFixture> m_fx;
    Receiver *m_rx = nullptr;
};

// Runs once, so g_api keeps its state from test to test although the library below it is
// restarted; init() puts the fields the tests depend on back by hand.
void TestBackup::initTestCase()
{
    m_fx.reset(new ApiFixture);
    g_api.initApi();
    m_rx = new Receiver(this);
}

void TestBackup::init()
{
    DalSimReset();
    // A file left by an earlier test would be counted by mediumFiles(), and the folder's mere
    // existence is what detectFindsMedium() takes as proof of a mount.
    QDir(m_fx->box().path("/backup")).removeRecursively();
    // With manual ticks the copy and the playback stand still between calls, which makes the exact
    // progress steps and seconds below repeatable.
    DalSimSetManualTick(true);
    DalInit();
    DalBackupSetCb(CbBackup, &g_api);
    DalStart();
    // Camera 0 recorded 1:00-2:00, camera 1 1:00-1:30 on one day; a second
    // day holds events only.
    DalSimRecDbClear();
    QCOMPARE(DalSimRecDbAddDate(kYear, kMonth, kDay), 0);
    QVERIFY(DalSimRecDbAddRecording(kYear, kMonth, kDay, 0, 0, 0, 3600, 7200));
    QVERIFY(DalSimRecDbAddRecording(kYear, kMonth, kDay, 0, 1, 0, 3600, 5400));
    QVERIFY(DalSimRecDbAddEvent(kYear, kMonth, kDay, 0, 64, 4000, 30));
    // The second date gets no recording. It makes the date list two entries long and gives
    // copyEndings() a day with nothing to copy.
    QCOMPARE(DalSimRecDbAddDate(kYear, kMonth, kDay + 1), 0);
    // Zeroed because g_api outlives the test: a busy flag left at 1 or an old filter value would
    // change what the next calls do. filterSentOnlyOnChange() counts on both filter fields
    // starting at 0.
    g_api.m_fBackup = 0;
    g_api.m_bkCamOff = 0;
    g_api.m_bkAudOff = 0;
    g_api.m_bkTotalMB = 0;
    g_api.m_bkDoneMB = 0;
    g_api.m_bkDates.clear();
    // Done last, so that messages and library calls caused by the setup itself are not counted by
    // the test.
    m_rx->msgs.clear();
    DalSimClearJournal();
}

// The final processEvents() delivers whatever was still queued when the library stopped, so it
// does not turn up during the next test.
void TestBackup::cleanup()
{
    DalStop();
    DalSimReset();
    QCoreApplication::processEvents();
}

// The order matters: waiting first lets the library queue its notifications, and only then does
// the event loop hand them to g_api and m_rx. One pass is made, so work started by a delivered
// notification needs another settle().
void TestBackup::settle()
{
    QVERIFY(DalSimWaitIdle());
    QCoreApplication::processEvents();
}

// Each step settles before the next, because the next relies on the answer to the one before. The
// QVERIFY and QCOMPARE macros return from this helper only; after a failure here the calling test
// still runs on. The messages are cleared at the end, so callers count only their own.
void TestBackup::prepareMedium(int totalMB, int usedMB)
{
    DalSimBackupMedium(true, totalMB, usedMB);
    g_api.detectExtSd(5, 24);
    settle();
    g_api.mountExtSd(5, 25, 1, 1);
    settle();
    QVERIFY(g_api.openBackupDb(0, 0));
    settle();
    QCOMPARE(g_api.numBackupDates(), 2);
    m_rx->msgs.clear();
}

void TestBackup::detectFindsMedium_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("answer");
    QTest::newRow("medium in") << true << 1;
    QTest::newRow("no medium") << false << 0;
}

void TestBackup::detectFindsMedium()
{
    QFETCH(bool, present);
    QFETCH(int, answer);
    DalSimBackupMedium(present);
    QList<int> answers;
    // Records the rsType argument of the signal, the 1 or 0 that tells whether a medium was found;
    // the checks on m_rx below cover the window and action numbers instead.
    const QMetaObject::Connection c = connect(&g_api, &TDVRAPI::sg_dvrNotify, this,
        [&answers](int type, int, int, int rsType, QString, QString) {
            if (type == SIG_BD_DETECT)
                answers << rsType;
        });
    QCOMPARE(g_api.detectExtSd(6, 69), 0);
    settle();
    // Ends the connection while answers, which the lambda refers to, still exists.
    disconnect(c);
    QCOMPARE(answers, QList<int>{answer});
    const QList<Msg> d = m_rx->of(SIG_BD_DETECT);
    QCOMPARE(d.size(), 1);
    QCOMPARE(d[0].val1, 6);
    QCOMPARE(d[0].val2, 69);
    QCOMPARE(g_api.m_bdInfo.bd[1].type == 2, present);
    // Mounting is answered once even with no medium, echoing the numbers passed in, so the answer
    // alone does not prove a mount; the folder does.
    g_api.mountExtSd(6, 70, 1, 1);
    settle();
    const QList<Msg> m = m_rx->of(SIG_BD_MOUNT);
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0].val1, 6);
    QCOMPARE(m[0].val2, 70);
    QCOMPARE(QFileInfo(m_fx->box().path("/backup")).isDir(), present);
}

// The main path: estimate, then a copy that reports its progress tick by
// tick and leaves a database on the medium that opens like the disks'.
void TestBackup::backupCompletesWithProgress()
{
    prepareMedium();
    BackupRange r = range(0, 0, 0, 86400);
    // The flag goes up in the call itself and comes down only when the library's end event has
    // been delivered, hence the checks on both sides of settle().
    QVERIFY(g_api.estimateBackup(&r));
    QCOMPARE(g_api.m_fBackup, 1);
    settle();
    QCOMPARE(g_api.m_fBackup, 0);
    // 5400 camera seconds of 32000 bytes.
    QCOMPARE(qulonglong(g_api.m_bkRange.space), 172800000ull);
    QList<Msg> prog = m_rx->of(SIG_BACKUP_PROGRESS);
    QVERIFY(!prog.isEmpty());
    // Camera 0 gives 3600 s and camera 1 gives 1800 s, so 5400 x 32000 = 172800000 bytes. The text
    // counts a million bytes to the MB and drops the fraction, hence 172.
    QCOMPARE(prog.last().strm, QString("[0 MB/172 MB]"));
    QCOMPARE(ends().size(), 1);
    QCOMPARE(ends()[0].val1, 0);
    m_rx->msgs.clear();

    QVERIFY(g_api.startBackup(&r));
    QCOMPARE(g_api.m_fBackup, 1);
    QCOMPARE(DalSimJournalCount("DalBackupSetCamName"), 4);
    settle();
    QCOMPARE(g_api.m_bkTotalMB, 172);
    QCOMPARE(g_api.isBackupBusy(), 1);
    QCOMPARE(m_rx->of(SIG_BACKUP_PROGRESS).first().strm, text(Str_PleaseWait));

    QStringList seen;
    // Each tick copies a quarter of 172.8 MB: 43.2, 86.4, 129.6 and 172.8, shown as 43, 86, 129
    // and 172. The last one also brings the success text and the end message.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(DalSimTick(), 1);
        settle();
    }
    for (const Msg &m : m_rx->of(SIG_BACKUP_PROGRESS))
        seen << QString("%1 %2").arg(m.val1).arg(m.strm);
    QCOMPARE(seen, QStringList({"0 " + text(Str_PleaseWait), "25 [43 MB/172 MB]", "50 [86 MB/172 MB]",
                                "75 [129 MB/172 MB]", "100 [172 MB/172 MB] " + text(Str_Success)}));
    QCOMPARE(ends().size(), 1);
    QCOMPARE(ends()[0].val1, 0);
    QCOMPARE(m_rx->of(SIG_STATE_END).size(), 1);
    QCOMPARE(g_api.m_fBackup, 0);
    QCOMPARE(g_api.isBackupBusy(), 0);

    // The backed-up database: both cameras' hour 1, openable by path.
    const QStringList files = mediumFiles();
    // The name is built from the date and the start of the range: start 0 gives 000000, while the
    // 3600 used in fileNamedByType() gives 010000.
    QCOMPARE(files, QStringList("DVR_20260310_000000.exe"));
    const QByteArray path = QFile::encodeName(m_fx->box().path("/backup/" + files[0]));
    QCOMPARE(QByteArray(DalSimBackupLastFile().c_str()), path);
    Db6File *f = Db6fOpen(path.constData(), "", 0, 0, 0, 0);
    QVERIFY(f);
    QCOMPARE(Db6fNumMonth(f), 1);
    // One entry for each camera, with one bit for each hour. Recordings from 1:00 set bit 1, and
    // camera 0 ending at exactly 2:00 does not set bit 2. Camera 2 recorded nothing and stays 0.
    uint64_t a[32], b[32];
    QVERIFY(Db6fReadReiDay(f, 0, a, b) >= 0);
    QCOMPARE(a[0], uint64_t(1) << 1);
    QCOMPARE(a[1], uint64_t(1) << 1);
    QCOMPARE(a[2], uint64_t(0));
    Db6fClose(f);
}

// The dates of an opened database are handed over in the GUI thread: the
// library's event alone does not change what the windows read.
// The backup type names the file: the player bundle (exe), which the
// search's import lists, or a video file (avi).
void TestBackup::fileNamedByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");
    QTest::newRow("exe") << 0 << "DVR_20260310_010000.exe";
    QTest::newRow("avi") << 1 << "DVR_20260310_010000.avi";
}

void TestBackup::fileNamedByType()
{
    QFETCH(int, type);
    QFETCH(QString, file);
    prepareMedium();
    g_api.setBackupType(type);
    BackupRange r = range(0, 3600, 0, 3660);
    QVERIFY(g_api.startBackup(&r));
    // The tick's result is ignored, since the copy may be over before the fifth one; ticks after
    // the end must not add a second end message.
    for (int i = 0; i < 5; ++i) {
        DalSimTick();
        settle();
    }
    QCOMPARE(ends().size(), 1);
    QCOMPARE(ends()[0].val1, 0);
    QCOMPARE(mediumFiles(), QStringList(file));
}

void TestBackup::datesReplacedInGuiThread()
{
    DalSimBackupMedium(true);
    // A marker entry standing for the old list. The count stays 1 as long as the list is untouched
    // and becomes 2 once the database's dates have replaced it.
    g_api.m_bkDates.append(BackupDateInfo{2000, 1, 1, 0, 99});
    QVERIFY(g_api.openBackupDb(0, 0));
    // Not settle(), which would also run the event loop: here the library has finished but its
    // notification is still queued, and the old list must still be readable.
    QVERIFY(DalSimWaitIdle());
    QCOMPARE(g_api.numBackupDates(), 1);
    QCOMPARE(m_rx->of(SIG_BD_OPENDB).size(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(g_api.numBackupDates(), 2);
    QCOMPARE(g_api.backupDate(0)->day, kDay);
    QCOMPARE(g_api.backupDate(1)->day, kDay + 1);
    QVERIFY(!g_api.backupDate(2));
    QCOMPARE(m_rx->of(SIG_BD_OPENDB).size(), 1);
}

// Every way a copy ends leaves nothing running and says why.
void TestBackup::copyEndings_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("textId");
    QTest::newRow("medium pulled") << "pull" << int(CBT_BACKUP_COPY_FAILED) << int(Str_Failed);
    QTest::newRow("no data") << "nodata" << int(CBT_BACKUP_COPY_FAILED_NODATA) << int(Str_NoData);
    QTest::newRow("stopped") << "stop" << int(CBT_BACKUP_COPY_STOPPED) << int(Str_StopByUser);
    QTest::newRow("no space") << "nospace" << int(CBT_BACKUP_NOSPACE) << int(Str_NoSpaceMoreThan50mb);
    QTest::newRow("unmounted") << "umount" << int(CBT_BACKUP_COPY_FAILED) << int(Str_Failed);
}

void TestBackup::copyEndings()
{
    QFETCH(QString, how);
    QFETCH(int, event);
    QFETCH(int, textId);
    // 172 MB to copy: 200 MB with 0 used leaves less than 50 MB spare.
    prepareMedium(how == "nospace" ? 200 : 8000, how == "nospace" ? 0 : 1000);
    // The second day has no recording.
    BackupRange r = how == "nodata" ? range(1, 0, 1, 86400) : range(0, 0, 0, 86400);
    // The call succeeds even for the rows with no data or no space; those failures arrive later as
    // an end event.
    QVERIFY(g_api.startBackup(&r));
    settle();
    QVERIFY(DalSimTick());
    settle();
    if (how == "pull") {
        DalSimBackupMedium(false);
    } else if (how == "stop") {
        g_api.stopBackup();
        // Stopping clears the flag at once, before the library's stopped event is delivered.
        QCOMPARE(g_api.m_fBackup, 0);
    } else if (how == "umount") {
        g_api.umountExtSd();
    }
    // With the tick above this makes five, and four complete a whole copy. A copy that had
    // survived its ending would therefore finish here and leave a file or a second end message.
    for (int i = 0; i < 4; ++i) {
        DalSimTick();
        settle();
    }
    QCOMPARE(ends().size(), 1);
    QCOMPARE(ends()[0].val1, event);
    QCOMPARE(ends()[0].strm, text(textId));
    QCOMPARE(g_api.m_fBackup, 0);
    QCOMPARE(g_api.isBackupBusy(), 0);
    QVERIFY(mediumFiles().isEmpty());
    if (how == "nospace") {
        QCOMPARE(ends()[0].str, text(Str_Backup));
        QCOMPARE(m_rx->of(SIG_STATE_START).size(), 1);
        QCOMPARE(m_rx->of(SIG_STATE_END).size(), 1);
        // The job is free: the next copy is taken.
        DalSimBackupMedium(true, 8000, 0);
        g_api.mountExtSd(5, 25, 1, 1);
        QVERIFY(g_api.startBackup(&r));
        settle();
        QCOMPARE(g_api.isBackupBusy(), 1);
    }
}

void TestBackup::estimateRefused()
{
    // Starts on date 1 and ends on date 0, so the end lies before the start. A refusal, here or
    // for a null range, leaves the busy flag at 0 and so does not block the next job.
    BackupRange r = range(1, 0, 0, 0);
    QVERIFY(!g_api.estimateBackup(&r));
    QCOMPARE(g_api.m_fBackup, 0);
    QVERIFY(!g_api.estimateBackup(nullptr));
    QCOMPARE(g_api.m_fBackup, 0);
}

// Selecting says only whether the device is not device 0; mounting names it.
void TestBackup::deviceNumbers()
{
    g_api.selectExtSd(5, 26, 2);
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalBackupSetBd")), QString("1"));
    QCOMPARE(g_api.m_bdSelected, 1);
    g_api.mountExtSd(7, 77, 1, 2);
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalBackupSetBd")), QString("2"));
    // Mounting unmounts first, so one call makes one of each.
    QCOMPARE(DalSimJournalCount("DalBackupUmount"), 1);
    QCOMPARE(DalSimJournalCount("DalBackupMount"), 1);
    // With 0 as the third argument nothing is mounted and the count stays at 1, yet the window,
    // action and selected device are still taken over.
    g_api.mountExtSd(7, 78, 0, 0);
    QCOMPARE(DalSimJournalCount("DalBackupMount"), 1);
    QCOMPARE(g_api.m_bdSelected, 0);
    QCOMPARE(g_api.m_bdWin, 7);
    QCOMPARE(g_api.m_bdAct, 78);
}

void TestBackup::filterSentOnlyOnChange()
{
    g_api.setBackupFilter(0x3, 1);
    g_api.setBackupFilter(0x3, 1);
    QCOMPARE(DalSimJournalCount("DalBackupSetFilter"), 1);
    g_api.setBackupFilter(0x3, 0);
    // Of the four calls only the second repeats both values. This one changes the camera mask
    // alone and the one before it the audio alone, and either is enough to send the filter again.
    g_api.setBackupFilter(0x1, 0);
    QCOMPARE(DalSimJournalCount("DalBackupSetFilter"), 3);
    QCOMPARE(g_api.m_bkCamOff, 0x1u);
}

// Library events the simulated copy does not make by itself.
void TestBackup::libraryEvents_data()
{
    QTest::addColumn<QList<int>>("events");   // type, info pairs
    QTest::addColumn<int>("msg");
    QTest::addColumn<int>("val1");
    QTest::addColumn<int>("val2");
    QTest::addColumn<QString>("strm");
    QTest::addColumn<int>("busyAfter");

    // A total of 0 MB must not be divided by: the percentage stays 0, while the text still shows
    // the 5 MB done and the job stays busy.
    QTest::newRow("progress of an empty copy")
        << QList<int>{CBT_BACKUP_COPY_SIZE, 0, CBT_BACKUP_COPY_PROG, 5} << int(SIG_BACKUP_PROGRESS) << 0 << 0
        << "[5 MB/0 MB]" << 1;
    QTest::newRow("time changed without range")
        << QList<int>{CBT_BACKUP_COPY_CHANGED, 0} << int(SIG_BACKUP_END) << int(CBT_BACKUP_COPY_CHANGED) << 0
        << text(Str_TimeChanged) << 0;
    QTest::newRow("medium info answers -1")
        << QList<int>{CBT_BACKUP_INFO_BD, 3} << int(SIG_BD_INFO) << 5 << -1 << QString() << 1;
    // Reported as a progress message carrying the event code in val2, not as SIG_BACKUP_END, but
    // the busy flag is cleared all the same.
    QTest::newRow("ISO failure")
        << QList<int>{CBT_BACKUP_COPY_SIZE, 40, CBT_BACKUP_MKISO_FAILED, 0} << int(SIG_BACKUP_PROGRESS) << 0
        << int(CBT_BACKUP_MKISO_FAILED) << "[40 MB/40 MB] " + text(Str_MakeIsoImageFailed) << 0;
    QTest::newRow("burning progress")
        << QList<int>{CBT_BACKUP_COPY_SIZE, 40, CBT_BACKUP_BURNING_PROG, 60} << int(SIG_BACKUP_PROGRESS) << 60
        << 0 << "[40 MB/40 MB] " + text(Str_Burning) << 1;
    QTest::newRow("burning failure")
        << QList<int>{CBT_BACKUP_BURNING_FAILED, 0} << int(SIG_BACKUP_PROGRESS) << 0
        << int(CBT_BACKUP_BURNING_FAILED) << "[0 MB/0 MB] " + text(Str_BurningFailed) << 0;
}

void TestBackup::libraryEvents()
{
    QFETCH(QList<int>, events);
    QFETCH(int, msg);
    QFETCH(int, val1);
    QFETCH(int, val2);
    QFETCH(QString, strm);
    QFETCH(int, busyAfter);
    // Sets by hand what a mount and a started job would have left, as no medium is used here. The
    // 5 comes back as val1 in the medium info row, and the flag shows which events end a job.
    g_api.m_bdWin = 5;
    g_api.m_bdAct = 24;
    g_api.m_fBackup = 1;
    for (int i = 0; i + 1 < events.size(); i += 2)
        DalSimBackupEvent(events[i], events[i + 1], "");
    settle();
    const QList<Msg> got = m_rx->of(msg);
    // Exactly one, although some rows send a size event first: that event only stores the total
    // and makes no message of this type.
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].val1, val1);
    QCOMPARE(got[0].val2, val2);
    QCOMPARE(got[0].strm, strm);
    QCOMPARE(g_api.m_fBackup, busyAfter);
}

void TestBackup::snapshot_data()
{
    QTest::addColumn<int>("medium");    // -1: a status text injected instead
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("shown");
    QTest::newRow("saved") << 1 << QString() << text(Str_Success);
    QTest::newRow("no medium") << 0 << QString() << text(Str_NoUsbDevice);
    QTest::newRow("other status shown as it is") << -1 << "Card locked" << "Card locked";
}

void TestBackup::snapshot()
{
    QFETCH(int, medium);
    QFETCH(QString, status);
    QFETCH(QString, shown);
    if (medium >= 0) {
        DalSimBackupMedium(medium == 1);
        g_api.snapshot();
    } else {
        // The injected event bypasses g_api.snapshot(), which is why the start message is checked
        // only for the other rows.
        DalSimBackupEvent(CBT_BACKUP_SNAPSHOT, 0, status.toUtf8().constData());
    }
    settle();
    if (medium >= 0) {
        QCOMPARE(m_rx->of(SIG_STATE_START).size(), 1);
        QCOMPARE(m_rx->of(SIG_STATE_START)[0].str, text(Str_Snapshot));
    }
    const QList<Msg> up = m_rx->of(SIG_STATE_UPDATE);
    QCOMPARE(up.size(), 1);
    QCOMPARE(up[0].str, text(Str_Snapshot));
    QCOMPARE(up[0].strm, shown);
    QCOMPARE(m_rx->of(SIG_STATE_END).size(), 1);
    QCOMPARE(m_rx->of(SIG_STATE_END)[0].val1, 2000);
    const QStringList pictures = QDir(m_fx->box().path("/backup")).entryList({"SNAP_*.png"}, QDir::Files);
    QCOMPARE(pictures.size(), medium == 1 ? 1 : 0);
}

// A snapshot is the main output's whole picture, whatever its resolution,
// scaled to 704x480: every cell's camera shows in its place.
void TestBackup::snapshotHoldsTheWholeOutput_data()
{
    QTest::addColumn<int>("res");   // index of the output's resolutions
    QTest::addColumn<int>("layout");
    QTest::addColumn<QSize>("output");
    QTest::addColumn<int>("cells");
    QTest::newRow("1920x1080, 16 cells") << 1 << 9 << QSize(1920, 1080) << 16;
    QTest::newRow("1280x720, 4 cells") << 0 << 2 << QSize(1280, 720) << 4;
    QTest::newRow("1280x1024, 9 cells") << 3 << 4 << QSize(1280, 1024) << 9;
}

void TestBackup::snapshotHoldsTheWholeOutput()
{
    QFETCH(int, res);
    QFETCH(int, layout);
    QFETCH(QSize, output);
    QFETCH(int, cells);
    QCOMPARE(DalVoutSetCaps(0, res), 0);
    // The cameras in reverse order: none stands where the picture's top
    // left corner alone would put it.
    int cams[32];
    // Window 0 shows camera 15 and window 15 camera 0; the -1 entries leave the remaining windows
    // without a camera.
    for (int i = 0; i < 32; ++i)
        cams[i] = i < 16 ? 15 - i : -1;
    QCOMPARE(DalVoutSetLayout(0, layout, cams), 0);
    VidWnd wnd[32];
    int count = 0;
    DalVoutGetLayoutInfo(0, 0, &count, wnd);
    QCOMPARE(count, cells);

    DalSimBackupMedium(true);
    g_api.snapshot();
    settle();
    const QImage shot(QString::fromStdString(DalSimBackupLastFile()));
    QCOMPARE(shot.size(), QSize(704, 480));
    // Failing cells are collected rather than compared one by one, so a single run names every
    // wrong cell.
    QStringList wrong;
    for (int i = 0; i < count; ++i) {
        // A point of the camera's plain field: a fifth into the cell, away
        // from its seams, number, bar and clock.
        const QRect cell(wnd[i].x, wnd[i].y, wnd[i].w, wnd[i].h);
        // Multiplies before dividing to keep the integer result exact: a cell at 0,0 of 480x270 on
        // a 1920x1080 output has its point at 96,54, which lands on 35,24 in the picture.
        const QPoint p((cell.x() + cell.width() / 5) * 704 / output.width(),
                       (cell.y() + cell.height() / 5) * 480 / output.height());
        const QColor got(shot.pixel(p));
        const QColor want(QRgb(DalSimCameraColor(wnd[i].ch)));
        // Up to 2 in each colour channel is allowed for rounding.
        if (qAbs(got.red() - want.red()) > 2 || qAbs(got.green() - want.green()) > 2
            || qAbs(got.blue() - want.blue()) > 2)
            wrong << QStringLiteral("cell %1 camera %2 at %3,%4: %5")
                         .arg(i)
                         .arg(wnd[i].ch)
                         .arg(p.x())
                         .arg(p.y())
                         .arg(got.name());
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestBackup::closeForgetsDates()
{
    prepareMedium();
    // Set to 1 first so that the check below shows closing clears it. Both the interface's own
    // date list and the library's must end up empty.
    g_api.m_extDb = 1;
    g_api.closeBackupDb();
    QCOMPARE(g_api.numBackupDates(), 0);
    QCOMPARE(g_api.m_extDb, 0);
    QCOMPARE(DalBackupNumDate(), 0);
}

// A backed-up file plays as the disks' database does, from the records the
// backup wrote: the pictures of its cameras come and go with them, while
// the disks hold nothing any more.
void TestBackup::backedUpFilePlays()
{
    prepareMedium();
    BackupRange r = range(0, 0, 0, 86400);
    QVERIFY(g_api.startBackup(&r));
    settle();
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(DalSimTick(), 1);
        settle();
    }
    const QStringList files = mediumFiles();
    QCOMPARE(files.size(), 1);
    // With the disks' records gone, pictures can come only from the backed-up file.
    DalSimRecDbClear();
    DalDecSetCb(CbDecInfo, &g_api);

    SearchQuery q;
    memset(&q, 0, sizeof q);
    // The path as the unit sees it, without the fixture's folder in front, unlike the one given to
    // Db6fOpen() above. qstrncpy ends the text with a zero even if it has to cut it.
    qstrncpy(q.szdb, qPrintable("/backup/" + files[0]), sizeof q.szdb);
    q.year = kYear;
    q.month = kMonth;
    q.day = kDay;
    q.lines = 10;
    QVERIFY(g_api.readyFordb(&q));
    QCOMPARE(g_api.m_extDb, 1);
    QVERIFY(g_api.loadMonth());
    QVERIFY(g_api.loadDay(kDay, 0, 0, 1));
    // 1:29:59 is second 5399, the last one camera 1 recorded. At speed 1.0 the next tick reaches
    // 5400, where its recording has ended and its width drops to 0 while camera 0 goes on.
    QCOMPARE(g_api.decStart(1, 29, 59, 1.0), 0);
    QVERIFY(g_api.isPlay());
    settle();
    QCOMPARE(g_api.m_decInfo.time.day, kDay);
    QCOMPARE(g_api.m_decInfo.time.sec, 5399.0);
    QCOMPARE(g_api.m_decInfo.ch[0].width, 704);
    QCOMPARE(g_api.m_decInfo.ch[1].width, 704);
    QCOMPARE(g_api.m_decInfo.ch[2].width, 0);
    // Camera 1's recording ends at 1:30.
    QCOMPARE(DalSimTick(), 1);
    settle();
    QCOMPARE(g_api.m_decInfo.time.sec, 5400.0);
    QCOMPARE(g_api.m_decInfo.ch[0].width, 704);
    QCOMPARE(g_api.m_decInfo.ch[1].width, 0);
    // Its picture on the plane.
    DalVoutSetLive(0);
    QImage img(1280, 720, QImage::Format_RGB32);
    QCOMPARE(DalSimVplaneRender(0, img.bits(), img.width(), img.height(), img.bytesPerLine()), 0);
    // The plane shows the camera's colour darkened by a factor of 1.25; the mask drops the alpha
    // byte, which plays no part in the comparison.
    const QRgb cam0 = QColor(QRgb(DalSimCameraColor(0))).darker(125).rgb() & 0xffffff;
    QCOMPARE(img.pixel(20, 20) & 0xffffff, cam0);
    // Playback stops before the database it reads from is closed.
    g_api.decStop();
    g_api.closeDb();
}

DVR_TEST_MAIN(TestBackup)
#include "tst_backup.moc"
