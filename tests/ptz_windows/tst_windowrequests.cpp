// The main window's handling of the PTZ, zoom and file chooser requests:
// what reaches the device library for each request.
#include "ptzfixture.h"
#include "tfilewnd.h"
#include "tlog.h"
#include "tstatuswnd.h"

#include <QFile>
#include <QSignalSpy>

#include <cstdint>
#include "testmain.h"

namespace {

// The address bound to channel 1; the expected argument texts are built from the same constant, so
// the two cannot drift apart.
const int kAddr = 9;

// The backup slot takes its plain values as pointers. Going through intptr_t gives the number
// pointer width before the cast, and 0 becomes a null pointer.
void *asParam(int v)
{
    return reinterpret_cast<void *>(static_cast<intptr_t>(v));
}

// Counts the backup calls in the journal apart from the two queries DalBackupBusy and
// DalBackupGetBd, which may occur in a row that expects no action.
int backupCalls()
{
    int n = 0;
    // rfind with start position 0 tests for a prefix, and the boolean adds 0 or 1: DalBackupStop
    // adds 1, while DalBackupBusy and DalPtzCmd add 0.
    for (const DalSimCall &c : DalSimJournal())
        n += c.name.rfind("DalBackup", 0) == 0 && c.name != "DalBackupBusy" && c.name != "DalBackupGetBd";
    return n;
}

} // namespace

// Calls the main window's request slots directly with numeric codes, as the PTZ, zoom, file and
// backup windows would, and reads the simulated library's journal to see which call came out and
// with what arguments. The tables hold one request per row, including codes that must do nothing.
// Counts are compared exactly, so the tests depend on init having emptied the journal just before
// them.
class TestWindowRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fx.setUp();
        m_fx.bindCamera(1, kAddr);
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    void init()
    {
        // The library answers a request on its own thread; what an earlier
        // row set going is delivered before this row's calls are counted.
        DalSimWaitIdle();
        // Delivers what the library thread has posted. That delivery can make library calls of its
        // own, so the second wait follows it, and the journal is emptied last.
        QCoreApplication::processEvents();
        DalSimWaitIdle();
        DalSimClearJournal();
    }

    void ptzRequest_data();
    void ptzRequest();
    void ptzExitWithoutWindowStillLeaves();
    void presetSetSavesGroup();
    void zoomRequest_data();
    void zoomRequest();
    void fileListing();
    void backupRequest_data();
    void backupRequest();
    void backupCopyPassesTheWindowsRange();

private:
    PtzFixture m_fx;
};

// Request, second value -> the library call and the text its arguments hold
// ("" for no call at all).
void TestWindowRequests::ptzRequest_data()
{
    QTest::addColumn<int>("type");
    // For a pan or tilt start this is the speed, for a preset the preset's number; the other rows
    // pass 0.
    QTest::addColumn<int>("val2");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("args");

    // The closing space is part of the text: "addr:9 " cannot match a longer number such as 90.
    const QString a = QString("addr:%1 ").arg(kAddr);
    // Between 16 and 23 an even code starts a motion and the next odd code ends it. The library's
    // types follow another order: up is 2, down 3, left 0 and right 1.
    QTest::newRow("up") << 16 << 4 << "DalPtzCmd" << a + "type:2";
    QTest::newRow("up end") << 17 << 0 << "DalPtzStop" << a + "type:2";
    QTest::newRow("down") << 18 << 4 << "DalPtzCmd" << a + "type:3";
    QTest::newRow("down end") << 19 << 0 << "DalPtzStop" << a + "type:3";
    QTest::newRow("left") << 20 << 4 << "DalPtzCmd" << a + "type:0";
    QTest::newRow("left end") << 21 << 0 << "DalPtzStop" << a + "type:0";
    QTest::newRow("right") << 22 << 4 << "DalPtzCmd" << a + "type:1";
    QTest::newRow("right end") << 23 << 0 << "DalPtzStop" << a + "type:1";
    // A preset call is a single request with no matching end. Here 4 is the preset number, not a
    // speed, and the library gets command 25.
    QTest::newRow("preset go") << 24 << 4 << "DalPtzPreset" << "cmd:25 preset:4";
    // From here on the parity is reversed: 27 to 37 start on odd codes and end on the even code
    // that follows.
    QTest::newRow("zoom in") << 27 << 0 << "DalPtzCmd" << a + "type:4";
    QTest::newRow("zoom in end") << 28 << 0 << "DalPtzStop" << a + "type:4";
    QTest::newRow("zoom out") << 29 << 0 << "DalPtzCmd" << a + "type:5";
    QTest::newRow("zoom out end") << 30 << 0 << "DalPtzStop" << a + "type:5";
    QTest::newRow("focus near") << 31 << 0 << "DalPtzCmd" << a + "type:6";
    QTest::newRow("focus near end") << 32 << 0 << "DalPtzStop" << a + "type:6";
    QTest::newRow("focus far") << 33 << 0 << "DalPtzCmd" << a + "type:7";
    QTest::newRow("focus far end") << 34 << 0 << "DalPtzStop" << a + "type:7";
    QTest::newRow("iris open") << 35 << 0 << "DalPtzCmd" << a + "type:8";
    QTest::newRow("iris open end") << 36 << 0 << "DalPtzStop" << a + "type:8";
    QTest::newRow("iris close") << 37 << 0 << "DalPtzCmd" << a + "type:9";
    QTest::newRow("iris close end") << 38 << 0 << "DalPtzStop" << a + "type:9";
    // 12 lies below the codes tested above and 42 beyond them, so a handler that forwarded unknown
    // numbers would show up here.
    QTest::newRow("code 12 does nothing") << 12 << 0 << "" << "";
    QTest::newRow("code 42 does nothing") << 42 << 0 << "" << "";
}

void TestWindowRequests::ptzRequest()
{
    QFETCH(int, type);
    QFETCH(int, val2);
    QFETCH(QString, call);
    QFETCH(QString, args);
    m_fx.m_main->sl_fromPtz(type, 1, val2);
    if (call.isEmpty()) {
        // Adding up the three counters checks in one comparison that neither a motion, a stop nor
        // a preset call got through.
        QCOMPARE(DalSimJournalCount("DalPtzCmd") + DalSimJournalCount("DalPtzStop")
                     + DalSimJournalCount("DalPtzPreset"),
                 0);
        return;
    }
    // Exactly one call: a start sent twice would pass a mere search of the last arguments.
    QCOMPARE(DalSimJournalCount(call.toUtf8().constData()), 1);
    const QString got = QString::fromStdString(DalSimLastArgs(call.toUtf8().constData()));
    QVERIFY2(got.contains(args), qPrintable(got));
    // A pan or tilt start sets the window's speed; every stop restores the
    // configured one.
    if (type >= 16 && type <= 23) {
        const QString speeds = QString::fromStdString(DalSimLastArgs("DalPtzSetAddr"));
        // Even codes are starts and carry their own speed, so code 16 with 4 expects "pan:4 ". Odd
        // codes are stops and expect the stored value plus one, since the driver's speed lies one
        // above the stored number.
        const int pan = type % 2 == 0 ? val2 : m_fx.preset(1, 1).speedpan + 1;
        QVERIFY2(speeds.contains(QString("pan:%1 ").arg(pan)), qPrintable(speeds));
    }
}

void TestWindowRequests::ptzExitWithoutWindowStillLeaves()
{
    g_api.m_ptzBusy = 1;
    // Even while the window is being destroyed or not yet made.
    QWidget *saved = m_fx.m_main->m_wnd[ID_WND_PTZ];
    // An empty slot in the window table stands for the missing window; both requests below have to
    // cope with the null pointer.
    m_fx.m_main->m_wnd[ID_WND_PTZ] = nullptr;
    m_fx.m_main->sl_fromPtz(TPtzWnd::Act_PtzExit, 1, 0);
    // A steering request with no window must not reach the camera, unlike the exit before it,
    // which still has its work to do.
    m_fx.m_main->sl_fromPtz(TPtzWnd::Act_PtzUp, 1, 3);
    // Put back before the checks, because a failing check leaves the function at once and would
    // leave the table without its window.
    m_fx.m_main->m_wnd[ID_WND_PTZ] = saved;
    QCOMPARE(g_api.m_ptzBusy, 0);
    QCOMPARE(DalSimJournalCount("DalPtzCmd"), 0);
    LogRecord rec;
    g_api.m_log->log_last(&rec);
    // The last log record has to be the stop record that belongs to the exit.
    QCOMPARE(int(rec.code), int(LOG_PTZ_STOP));
}

// Set and clear save the PRESET group before the camera is told.
void TestWindowRequests::presetSetSavesGroup()
{
    // The edit goes into copy 0 of the group, as the window would make it, and the checks below
    // read copy 1. They match only if the request has carried the edit across.
    m_fx.preset(1, 0).presets[3].on = 1;
    qstrncpy(m_fx.preset(1, 0).presets[3].name, "Door", sizeof m_fx.preset(1, 0).presets[3].name);
    // The pop-up itself may already be gone again on a slow machine: a hide
    // left over from start-up can run inside the request's event processing.
    QSignalSpy status(m_fx.m_main, SIGNAL(sg_ctrlStatus(int,QString,QString)));
    m_fx.m_main->sl_fromPtz(TPtzWnd::Act_PtzPresetSet, 1, 3);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), int(SIG_STATE_START));
    // QCOMPARE wants the same type on both sides, hence the short.
    QCOMPARE(m_fx.preset(1, 1).presets[3].on, short(1));
    QCOMPARE(QByteArray(m_fx.preset(1, 1).presets[3].name), QByteArray("Door"));
    // The index 3 passed with the request reaches the camera unchanged as preset 3, together with
    // command 23.
    QVERIFY(QString::fromStdString(DalSimLastArgs("DalPtzPreset")).contains("cmd:23 preset:3"));
    // Waits for the status window to go, so that it is not still up when the next test starts.
    QTRY_VERIFY_WITH_TIMEOUT(!g_statusWnd->isVisible(), 4000);
}

void TestWindowRequests::zoomRequest_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("v1");
    QTest::addColumn<int>("v2");
    QTest::addColumn<int>("v3");
    QTest::addColumn<QString>("zoom");   // the last DalVoutZoom, "" for none

    // The factor and the position arrive in hundredths: 300 becomes 3.00, 0 stays 0.00 and 100
    // becomes 1.00, the far edge.
    QTest::newRow("point") << 8 << 300 << 0 << 100 << "ratio:3.00 x:0.00 y:1.00";
    // A position of -1 means none given, and the centre 0.50 is used in its place.
    QTest::newRow("ratio alone keeps the middle") << 1 << 250 << -1 << -1 << "ratio:2.50 x:0.50 y:0.50";
    // For code 3 the first value is the camera and not a factor: 1 is passed, yet the ratio is
    // 2.00.
    QTest::newRow("start at x2") << 3 << 1 << -1 << -1 << "ratio:2.00 x:0.50 y:0.50";
    // On exit the -1 values go through to the library as they are; they are not replaced by 0.50
    // as in the two rows above.
    QTest::newRow("exit back to x1") << 2 << 0 << -1 << -1 << "ratio:1.00 x:-1.00 y:-1.00";
    QTest::newRow("code 5 does nothing") << 5 << 300 << 10 << 10 << "";
    QTest::newRow("code 9 does nothing") << 9 << 300 << 10 << 10 << "";
}

void TestWindowRequests::zoomRequest()
{
    QFETCH(int, type);
    QFETCH(int, v1);
    QFETCH(int, v2);
    QFETCH(int, v3);
    QFETCH(QString, zoom);
    m_fx.m_main->sl_fromZoom(type, v1, v2, v3);
    if (zoom.isEmpty()) {
        QCOMPARE(DalSimJournalCount("DalVoutZoom"), 0);
        return;
    }
    QCOMPARE(DalSimJournalCount("DalVoutZoom"), 1);
    // The whole text is compared here, not a part of it, so a wrong digit in any of the three
    // numbers fails the row.
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalVoutZoom")), zoom);
    // The start also has to set the full view rectangle to the whole main window.
    if (type == 3)
        QCOMPARE(m_fx.m_main->m_fullViewRect, m_fx.m_main->rect());
}

void TestWindowRequests::fileListing()
{
    TFileWnd *fw = g_fileWnd;
    QVERIFY(fw);
    QDir().mkpath(unitPath("/backup"));
    for (int i = 0; i < 5; ++i) {
        // The file object closes at the end of each pass, which leaves five empty files; the
        // listing needs only their names.
        QFile f(unitPath(QString("/backup/unit_1.%1.fwr").arg(i)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A sixth file that the "*.fwr" filter must drop.
    QFile other(unitPath("/backup/notes.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    m_fx.m_main->sl_fromFile(TFileWnd::Act_FileList, 2, "/backup", "*.fwr");
    // This count is what proves the filter: with notes.txt included there would be six files, but
    // still three pages.
    QCOMPARE(fw->m_count, 5);
    // Five files on three pages means two to a page, the last one holding a single file.
    QCOMPARE(fw->m_pages, 3);
    // Path and filter are empty here, so turning the page has to work from the listing made
    // before.
    m_fx.m_main->sl_fromFile(TFileWnd::Act_FilePage, 2, QString(), QString());
    QCOMPARE(fw->m_page, 2);
}

// Backup request with its two plain values -> the library call and the text
// its arguments hold ("" for no call at all).
void TestWindowRequests::backupRequest_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("p1");
    QTest::addColumn<int>("p2");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("args");

    // The exit makes two library calls, and a row can check one, hence two rows with the same
    // request.
    QTest::newRow("exit closes the database") << 22 << 0 << 0 << "DalBackupCloseDb" << "";
    QTest::newRow("exit unmounts") << 22 << 0 << 0 << "DalBackupUmount" << "";
    QTest::newRow("detect") << 24 << 0 << 0 << "DalBackupScanBd" << "";
    // The mount request is split in the same way: it picks the medium and mounts it.
    QTest::newRow("mount usb") << 25 << 1 << 1 << "DalBackupMount" << "";
    QTest::newRow("mount picks the medium") << 25 << 1 << 1 << "DalBackupSetBd" << "1";
    QTest::newRow("select") << 26 << 0 << 1 << "DalBackupSetBd" << "1";
    // The first value is the camera mask and the second the audio mask, both written as eight
    // hexadecimal digits: 0x8005 sets bits 0, 2 and 15 and appears as 00008005.
    QTest::newRow("open database") << 27 << 0x8005 << 1
                                   << "DalBackupOpenDb" << "camoff:00008005 audoff:00000001";
    QTest::newRow("filter") << 28 << 0x3 << 0 << "DalBackupSetFilter" << "camoff:00000003 audoff:00000000";
    QTest::newRow("type") << 29 << 1 << 0 << "DalBackupSetType" << "1";
    QTest::newRow("code 23 does nothing") << 23 << 0 << 0 << "" << "";
    QTest::newRow("camera mask does nothing") << 33 << 0 << 0 << "" << "";
    QTest::newRow("code 34 does nothing") << 34 << 0 << 0 << "" << "";
    // Last: the end of the stopped job reaches the windows later, with
    // library calls of its own that a following row would count.
    QTest::newRow("stop") << 32 << 0 << 0 << "DalBackupStop" << "";
}

void TestWindowRequests::backupRequest()
{
    QFETCH(int, type);
    QFETCH(int, p1);
    QFETCH(int, p2);
    QFETCH(QString, call);
    QFETCH(QString, args);
    m_fx.m_main->sl_fromBackup(type, asParam(p1), asParam(p2));
    if (call.isEmpty()) {
        // Looks at the backup calls as a group, so a row for an ignored code also fails when the
        // code triggers some other backup action.
        QCOMPARE(backupCalls(), 0);
        return;
    }
    QCOMPARE(DalSimJournalCount(call.toUtf8().constData()), 1);
    const QString got = QString::fromStdString(DalSimLastArgs(call.toUtf8().constData()));
    QVERIFY2(got.contains(args), qPrintable(got));
}

void TestWindowRequests::backupCopyPassesTheWindowsRange()
{
    // The braces set every field to zero, so the fields not assigned below hold a known value.
    BackupRange range{};
    range.from_idx = 0;
    range.to_idx = 2;
    // For codes 30 and 31 the first argument is the address of a real range and not a packed
    // number. The estimate and the start are given the same object, which stays alive to the end
    // of the test.
    m_fx.m_main->sl_fromBackup(30, &range, nullptr);
    QCOMPARE(DalSimJournalCount("DalBackupEstiRange"), 1);
    QVERIFY(QString::fromStdString(DalSimLastArgs("DalBackupEstiRange")).contains("to:2"));
    m_fx.m_main->sl_fromBackup(31, &range, nullptr);
    QCOMPARE(DalSimJournalCount("DalBackupStart"), 1);
    // Both ends are checked here, since the start must work on the range that was estimated.
    QVERIFY(QString::fromStdString(DalSimLastArgs("DalBackupStart")).contains("from:0 to:2"));
    // Stops the job just started; the busy check that follows has no wait, so the stop must take
    // effect within the call.
    m_fx.m_main->sl_fromBackup(32, nullptr, nullptr);
    QCOMPARE(g_api.isBusy(0), 0);
}

DVR_TEST_MAIN(TestWindowRequests)
#include "tst_windowrequests.moc"
