// The device-interface object: its state after the second construction
// step, the rights check, the record-information text, the live-window
// lookup, the output-capability answers and the PTZ tours.
#include "apifixture.h"
#include "outputcaps.h"
#include "tlog.h"
#include "tlogthread.h"
#include "tptztourth.h"
#include "unitpath.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QtTest>
#include "testmain.h"

// Nearly all tests here work on the one global g_api, which initTestCase brings up once, so state
// carries over from one test to the next. Qt Test runs the private slots in the order they are
// declared, calling init and cleanup around each test and around each row of a _data table. Tests
// therefore put back shared values that later ones rely on, such as the user name "admin", and
// initApiValues has to stay first because it checks the state straight after start-up.
class TestDvrApi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void initApiValues();
    void initApiTwiceConnectsOnce();
    void initApiAgainReplacesWorkersAndLog();
    void userAuth_data();
    void userAuth();
    void noRightAfterLogoff();
    void userNameIsCut();
    void recInfoText_data();
    void recInfoText();
    void cellOfCamera_data();
    void cellOfCamera();
    void isHddAlarm_data();
    void isHddAlarm();
    void outputCaps_data();
    void outputCaps();
    void displaySizeFollowsCopy();
    void ptzRecordsFromSettings();
    void armTourSkipsChannelWithoutDriver();
    void tourThreadStopsPerChannelAndAll();
    void tourMovesToPresets();
    void stopRightAfterStartEndsThread();
    void destroyedWhileTouring();

private:
    void setupTour(int ch, const char *driver);
    void stopTours();

    // Owns the configuration that g_config points to. It must exist before the first work() or
    // edit() call, since both go through g_config.
    std::unique_ptr<ApiFixture> m_fx;
    QString m_flashLogCopy;   // contents of the log that initApi copied
};

void TestDvrApi::initTestCase()
{
    // The fixture comes first: it resets the simulated devices and sets g_config, which the work()
    // call below already needs.
    m_fx.reset(new ApiFixture);
    // A flash log with one entry: initApi works on its copy in /tmp.
    {
        // The inner block destroys this log object before initApi runs, so the entry is written
        // and the object gone when the copy is made. The single "boot" entry is the count of 1
        // that initApiValues expects.
        TLog flash(QString::fromLatin1(LOG_FLASH_PATH));
        flash.log_write(LOG_SYSTEM_START, nullptr, "boot");
    }
    // Values that differ from the start state, so that initApiValues can tell a real reset from a
    // field that was never touched: 1 and 3 must become 0, 5 must become -1. The deinterlace
    // setting goes the other way and must turn up in m_deint.
    g_api.m_mode = 1;
    g_api.m_nTest = 3;
    g_api.m_spotPopupCh = 5;
    ApiFixture::work<PropSearchOpt>(IDX_PROP_SEARCHOPT)->deinterlace = 1;
    g_api.initApi();
}

void TestDvrApi::init()
{
    // Journal counts, such as the single DalPtzSetAddr in ptzRecordsFromSettings, then cover only
    // the calls of the current test or row.
    DalSimClearJournal();
}

void TestDvrApi::cleanup()
{
    stopTours();
}

// Asks the thread to end and then waits for it, because stopAll alone does not show that it has
// finished. Without this a tour would run on into the next test and add calls to its journal. The
// running check makes it harmless to call when a test has already stopped its tours.
void TestDvrApi::stopTours()
{
    if (g_api.m_ptzTour->isRunning()) {
        g_api.m_ptzTour->stopAll();
        QVERIFY(g_api.m_ptzTour->wait(5000));
    }
}

void TestDvrApi::initApiValues()
{
    QCOMPARE(QByteArray(g_api.m_userName), QByteArray("admin"));
    QCOMPARE(g_api.m_wdtOn, 1);
    QCOMPARE(g_api.m_fingerUser, -1);
    QCOMPARE(g_api.m_mode, 0);
    QCOMPARE(g_api.m_nTest, 0);
    QCOMPARE(g_api.m_spotPopupCh, -1);
    QCOMPARE(g_api.m_zoomCh, -1);
    QCOMPARE(g_api.m_zoom, 1.0);
    QCOMPARE(g_api.m_sowOsdOn, 1);
    QCOMPARE(g_api.m_firstMount, 1);
    QCOMPARE(g_api.m_deint, 1);
    QCOMPARE(g_api.m_sendTo, static_cast<QObject *>(nullptr));
    for (int i = 0; i < PROP_MAX_CH; ++i)
        QCOMPARE(g_api.m_chOrder[i], i);
    QCOMPARE(g_api.isBusy(1), 0);
    QCOMPARE(g_api.isLiveMode(), 1);

    // The board capabilities were read.
    PropDalCaps dal;
    // getCaps takes null for the parts the caller does not want; outputCaps asks for the third
    // part in the same way.
    TDVRAPI::getCaps(&dal, nullptr, nullptr);
    QCOMPARE(g_api.m_dalCaps.num_vin, dal.num_vin);
    QVERIFY(dal.num_vin > 0);

    // Worker and log: the log is the copy of the flash log.
    QVERIFY(g_api.m_ptzTour);
    QVERIFY(!g_api.m_ptzTour->isRunning());
    QVERIFY(g_api.m_logTh);
    QCOMPARE(g_api.m_logTh->parent(), static_cast<QObject *>(&g_api));
    QVERIFY(g_api.m_log);
    QCOMPARE(g_api.m_log->log_path(), QString::fromLatin1(LOG_WORK_PATH));
    // Holds only while no other event has been written; initApiAgainReplacesWorkersAndLog adds an
    // entry later.
    QCOMPARE(g_api.m_log->log_count(), 1);
}

void TestDvrApi::initApiTwiceConnectsOnce()
{
    g_api.initApi();
    // The spy listens on g_api's own signal, after the second initApi. One event must give one
    // emission; a count of 2 would mean that the repeated step had doubled the path from event to
    // signal.
    QSignalSpy spy(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    g_api.notifyEvent(SIG_SMART_TEMP);
    QCOMPARE(spy.count(), 1);
}

// Descriptors of this process open on the working log file, a replaced
// one included.
static int openLogDescriptors()
{
    // The links in /proc/self/fd show resolved paths, so the log's path is resolved too before
    // comparing. The log must exist at this point, since canonicalFilePath returns an empty string
    // for a missing file.
    const QString log = QFileInfo(unitPath(LOG_WORK_PATH)).canonicalFilePath();
    int n = 0;
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString &fd : fds) {
        // A prefix match, because Linux appends " (deleted)" to the link target of a file that was
        // removed while still open. An exact comparison would miss the descriptor of a replaced
        // log.
        if (QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + fd).startsWith(log))
            ++n;
    }
    return n;
}

// The second run of the step leaves no tour thread running out of reach, no
// log file open twice and no entry that waited for its copy to flash lost.
void TestDvrApi::initApiAgainReplacesWorkersAndLog()
{
    setupTour(0, "PELCO-D");
    g_api.startPtzTour(0);
    // QPointer turns null when its object is destroyed. That is how the checks after initApi see
    // that the old workers are gone without touching freed memory.
    QPointer<TPtztourth> oldTour = g_api.m_ptzTour;
    QPointer<TLogThread> oldLogTh = g_api.m_logTh;
    QVERIFY(oldTour->isRunning());
    // Written just now: its copy to flash is still pending.
    g_api.writeEventLog(LOG_SETUP_CHANGED, nullptr, "pending", 0);
    // A running log thread shows that the copy to flash is still outstanding, which is the state
    // the second initApi has to cope with.
    QVERIFY(oldLogTh->isRunning());
    QCOMPARE(openLogDescriptors(), 1);

    g_api.initApi();

    QVERIFY(oldTour.isNull());
    QVERIFY(oldLogTh.isNull());
    QVERIFY(!g_api.m_ptzTour->isRunning());
    QCOMPARE(openLogDescriptors(), 1);
    LogRecord last;
    const int n = g_api.m_log->log_count();
    QVERIFY(n > 0);
    // The log is a ring, so the newest entry lies n - 1 places after the first, wrapped at
    // LOG_RECORDS. With first 0 and 2 entries this reads index 1. The check for n > 0 above is
    // needed because an empty log has no newest entry.
    QVERIFY(g_api.m_log->log_read((g_api.m_log->log_first() + n - 1) % LOG_RECORDS, &last));
    QCOMPARE(int(last.code), int(LOG_SETUP_CHANGED));
    QCOMPARE(QByteArray(last.contents), QByteArray("pending"));
    g_api.m_logTh->finish();
}

// The right is a number from 0 to 7, where 0 is setup and 1 is search; 7 is the last one accepted,
// and 8 or -1 must be refused even for admin. The users column is the device's user count, which
// limits how many slots are searched.
void TestDvrApi::userAuth_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("users");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("expected");

    QTest::newRow("admin setup") << QByteArray("admin") << 16 << 0 << 1;
    QTest::newRow("admin spare right") << QByteArray("admin") << 16 << 7 << 1;
    QTest::newRow("user with search") << QByteArray("clerk") << 16 << 1 << 1;
    QTest::newRow("user without setup") << QByteArray("clerk") << 16 << 0 << 0;
    QTest::newRow("right past the rights") << QByteArray("admin") << 16 << 8 << 0;
    QTest::newRow("right far out") << QByteArray("admin") << 16 << 1000 << 0;
    QTest::newRow("negative right") << QByteArray("admin") << 16 << -1 << 0;
    QTest::newRow("unknown user right 0") << QByteArray("nobody") << 16 << 0 << 0;
    // An unused slot has an empty id and carries rights here.
    QTest::newRow("nobody logged in") << QByteArray() << 16 << 0 << 0;
    QTest::newRow("no users") << QByteArray("admin") << 0 << 0 << 0;
    // "clerk" sits in slot 1, and a count of 1 covers slot 0 only, so the user is not found.
    QTest::newRow("user beyond the count") << QByteArray("clerk") << 1 << 1 << 0;
    QTest::newRow("user count from the device too large") << QByteArray("clerk") << 99 << 1 << 1;
}

void TestDvrApi::userAuth()
{
    QFETCH(QByteArray, name);
    QFETCH(int, users);
    QFETCH(int, right);
    QFETCH(int, expected);

    PropUser *u = ApiFixture::work<PropUser>(IDX_PROP_USER);
    // The whole user group is copied so that the changes to slots 1 and 2 can be undone in one
    // assignment.
    const PropUser saved = *u;
    const int savedUsers = ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->users;
    qstrncpy(u->users[1].id, "clerk", sizeof u->users[1].id);
    u->users[1].search = 1;
    u->users[2].id[0] = '\0';
    u->users[2].setup = 1;
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->users = users;

    g_api.setUserName(name.constData());
    // The answer is kept and compared only after everything is restored. A failing QCOMPARE
    // returns from the function at once, which would leave the altered users in place for the rows
    // that follow.
    const int got = g_api.userAuth(right);

    *u = saved;
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->users = savedUsers;
    g_api.setUserName("admin");
    QCOMPARE(got, expected);
}

void TestDvrApi::noRightAfterLogoff()
{
    g_api.setUserName("admin");
    QVERIFY(g_api.userAuth(0));

    // Log-off: the unit's user is nobody, the name stays remembered.
    g_api.login("");
    QCOMPARE(QByteArray(g_api.m_userName), QByteArray("admin"));
    // m_userName still says "admin" here, so a rights check that looked at that name alone would
    // wrongly grant all of these.
    for (int right = 0; right < 8; ++right)
        QCOMPARE(g_api.userAuth(right), 0);

    // The same user logging in again has its rights back.
    g_api.login("admin");
    QVERIFY(g_api.userAuth(0));
}

void TestDvrApi::userNameIsCut()
{
    // Of the 20 letters the first 15, up to "o", are kept. A null name is accepted as well and
    // gives an empty one.
    g_api.setUserName("abcdefghijklmnopqrst");
    QCOMPARE(QByteArray(g_api.m_userName), QByteArray("abcdefghijklmno"));
    g_api.setUserName(nullptr);
    QCOMPARE(QByteArray(g_api.m_userName), QByteArray());
    // Later tests expect admin to be the current user again.
    g_api.setUserName("admin");
}

// Each kind covers 32 type values, and the offset within the kind plus one is the number shown: 97
// is 96 + 1 and gives "VideoLoss2". From 160 on the text is empty. In the range from 96 the two
// words decide: "VideoIn" needs word 8 set and word 12 zero, anything else listed here is
// "VideoLoss".
void TestDvrApi::recInfoText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("word8");
    QTest::addColumn<int>("word12");
    QTest::addColumn<int>("ridx");
    QTest::addColumn<QString>("expected");

    QTest::newRow("sensor first") << 32 << 0 << 0 << 0 << "Sensor1";
    QTest::newRow("sensor last") << 63 << 0 << 0 << 0 << "Sensor32";
    QTest::newRow("motion") << 64 << 0 << 0 << 0 << "Motion1";
    QTest::newRow("video in") << 96 << 1 << 0 << 0 << "VideoIn1";
    QTest::newRow("video loss, no word 8") << 96 << 0 << 0 << 0 << "VideoLoss1";
    QTest::newRow("video loss, word 12 set") << 97 << 1 << 1 << 0 << "VideoLoss2";
    QTest::newRow("pos") << 128 << 0 << 0 << 0 << "POS1";
    QTest::newRow("pos last") << 159 << 0 << 0 << 0 << "POS32";
    QTest::newRow("past the kinds") << 160 << 0 << 0 << 0 << "";
    QTest::newRow("top byte") << 255 << 0 << 0 << 0 << "";
    // Recording items: frame-rate index 3 (byte 12).
    QTest::newRow("recording") << 0 << 0 << 3 << 2 << "Recording Cam1 1080P 30.0 fps";
    QTest::newRow("recording last camera") << 31 << 0 << 3 << 1 << "Recording Cam32 D1 30.0 fps";
    QTest::newRow("resolution index outside the table")
        << 2 << 0 << 3 << 200 << "Recording Cam3 0x0 30.0 fps";
    QTest::newRow("frame-rate index outside the table")
        << 2 << 0 << 250 << 2 << "Recording Cam3 1080P 0.0 fps";
}

void TestDvrApi::recInfoText()
{
    QFETCH(int, type);
    QFETCH(int, word8);
    QFETCH(int, word12);
    QFETCH(int, ridx);
    QFETCH(QString, expected);

    // Only the entries the rows use are filled. Resolution 1 is 720x480 and shows as "D1",
    // resolution 2 is shown as "1080P", and rate 3 holds 30000 thousandths, shown as "30.0 fps".
    memset(&g_api.m_avc, 0, sizeof g_api.m_avc);
    g_api.m_avc.xres[1] = 720;
    g_api.m_avc.yres[1] = 480;
    g_api.m_avc.xres[2] = 1920;
    g_api.m_avc.yres[2] = 1080;
    g_api.m_avc.fps_milli[3] = 30000;

    DayEventItem item;
    memset(&item, 0, sizeof item);
    item.type = static_cast<unsigned char>(type);
    item.u.w[0] = word8;
    item.u.w[1] = word12;
    // Set after the words, because this byte lies within the second word and storing w[1] later
    // would overwrite it.
    item.u.b[7] = static_cast<unsigned char>(ridx);

    // The old content shows that the text is replaced rather than appended to, also when the
    // result is empty. The returned reference must be the caller's own string.
    QString out = QStringLiteral("old");
    QString &ref = g_api.recInfoText(out, item);
    QCOMPARE(&ref, &out);
    QCOMPARE(out, expected);
}

void TestDvrApi::cellOfCamera_data()
{
    QTest::addColumn<int>("numvid");
    QTest::addColumn<int>("camera");
    QTest::addColumn<int>("expected");

    QTest::newRow("first of two") << 3 << 2 << 0;
    QTest::newRow("middle") << 3 << 5 << 1;
    QTest::newRow("beyond the count") << 3 << 9 << -1;
    QTest::newRow("not shown") << 3 << 7 << -1;
    QTest::newRow("no windows") << 0 << 2 << -1;
    // The search must neither trust a count of 99 nor give up on it: camera 11 is still found in
    // cell 31.
    QTest::newRow("count from the device too large") << 99 << 11 << 31;
}

void TestDvrApi::cellOfCamera()
{
    QFETCH(int, numvid);
    QFETCH(int, camera);
    QFETCH(int, expected);

    // Every window is cleared first, so only the cells set below can match. Camera 2 is in cells 0
    // and 2, and the lower one is the answer. Camera 9 is in cell 3, which a count of 3 leaves
    // out.
    for (VidWnd &w : g_api.m_vidWnd)
        w.ch = -1;
    g_api.m_vidWnd[0].ch = 2;
    g_api.m_vidWnd[1].ch = 5;
    g_api.m_vidWnd[2].ch = 2;
    g_api.m_vidWnd[3].ch = 9;
    g_api.m_vidWnd[31].ch = 11;
    g_api.m_numvid = numvid;
    const int got = g_api.cellOfCamera(camera);
    // Reset before the comparison, which may leave the function early.
    g_api.m_numvid = 0;
    QCOMPARE(got, expected);
}

// An alarm counts only when its slot is flagged and the disk in that slot is not good. Slot -1
// stands for no flag at all, and diskOk is then not used.
void TestDvrApi::isHddAlarm_data()
{
    QTest::addColumn<int>("alarmSlot");
    QTest::addColumn<int>("diskOk");
    QTest::addColumn<bool>("expected");

    QTest::newRow("alarm on a missing disk") << 3 << 0 << true;
    QTest::newRow("alarm on a good disk") << 3 << 1 << false;
    QTest::newRow("last slot") << 15 << 0 << true;
    QTest::newRow("no alarm") << -1 << 0 << false;
}

void TestDvrApi::isHddAlarm()
{
    QFETCH(int, alarmSlot);
    QFETCH(int, diskOk);
    QFETCH(bool, expected);

    PropStorage *st = ApiFixture::work<PropStorage>(IDX_PROP_STORAGE);
    const PropStorage saved = *st;
    // All flags are cleared and all disks set to good, so the slot under test is the only possible
    // cause of an alarm.
    memset(st->alarm, 0, sizeof st->alarm);
    for (int &ok : g_api.m_diskOk)
        ok = 1;
    if (alarmSlot >= 0) {
        st->alarm[alarmSlot] = 1;
        g_api.m_diskOk[alarmSlot] = diskOk;
    }
    const bool got = g_api.isHddAlarm();
    *st = saved;
    QCOMPARE(got, expected);
}

void TestDvrApi::outputCaps_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<bool>("spot");
    QTest::addColumn<bool>("hdSpot");

    QTest::newRow("no spot") << 0 << false << false;
    QTest::newRow("spot") << 1 << true << false;
    QTest::newRow("spot and HD spot") << 2 << true << true;
}

void TestDvrApi::outputCaps()
{
    QFETCH(int, cpu);
    QFETCH(bool, spot);
    QFETCH(bool, hdSpot);

    // One file per row: a rewritten file of the same size may be read from
    // the settings cache.
    const QString scenario = unitPath(QStringLiteral("/tmp/scenario%1.ini").arg(cpu));
    QFile f(scenario);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray("[board]\ncpu=") + QByteArray::number(cpu)
            + "\n[output]\nresolutions=1280x720,1920x1080,800x600\nmax_zoom=6\n");
    f.close();
    QVERIFY(DalSimLoadScenario(QFile::encodeName(scenario).constData()));

    QCOMPARE(g_api.hasSpotOut(), spot);
    QCOMPARE(g_api.hasHdSpot(), hdSpot);
    QCOMPARE(g_api.hasHdSpotOut(), hdSpot);
    // initApi is not run again after the scenario is loaded, so the capability questions above
    // must themselves have brought m_dalCaps up to date.
    QCOMPARE(g_api.m_dalCaps.cpu, cpu);

    QCOMPARE(TDVRAPI::osdScale(1), 1.5f);
    QCOMPARE(TDVRAPI::osdScale(2), 0.6f);

    // The zoom limit comes from the copy once the outputs are known.
    QCOMPARE(g_api.maxZoomRatio(), OutputCaps::DefaultZoomRatio);
    TDVRAPI::getCaps(nullptr, nullptr, &g_api.m_voutCaps);
    g_api.m_pVoutCaps = &g_api.m_voutCaps;
    QCOMPARE(g_api.maxZoomRatio(), 6.0);
    // Back to null, so that the next row again starts with the default ratio.
    g_api.m_pVoutCaps = nullptr;

    g_api.setOsdScale(1.5f);
    QCOMPARE(g_api.getOsdScale(), 1.5f);
    // 21 * 1.5 is 31.5, and the fraction is dropped rather than rounded up.
    QCOMPARE(g_api.osdScaled(21), 31);
    DalSimLoadScenario(nullptr);
}

// The argument of displaySize picks the settings copy just as the second argument of getgroup
// does: 1 for the working copy, 0 for the edited one. The two copies are given different
// resolution indexes so that a mix-up shows.
void TestDvrApi::displaySizeFollowsCopy()
{
    VoutCaps caps;
    TDVRAPI::getCaps(nullptr, nullptr, &caps);
    // Indexes 0 and 1 are both used below, so at least two resolutions must be listed.
    QVERIFY(caps.num_res >= 2);
    PropDisplay *work = ApiFixture::work<PropDisplay>(IDX_PROP_DISPLAY);
    PropDisplay *edit = ApiFixture::edit<PropDisplay>(IDX_PROP_DISPLAY);
    const int savedWork = work->res;
    const int savedEdit = edit->res;
    work->res = 0;
    edit->res = 1;
    const QSize w = TDVRAPI::displaySize(1);
    const QSize e = TDVRAPI::displaySize(0);
    work->res = savedWork;
    edit->res = savedEdit;
    QCOMPARE(w, QSize(caps.scr_w[0], caps.scr_h[0]));
    QCOMPARE(e, QSize(caps.scr_w[1], caps.scr_h[1]));
}

// Camera ch: driver name, address 7 + ch, dwell choice 1 (3 s), tour
// 3, 0, 5, 1 with preset 5 switched off.
void TestDvrApi::setupTour(int ch, const char *driver)
{
    PropPtzItem &ptz = ApiFixture::work<PropPtz>(IDX_PROP_PTZ)->data[ch];
    PropPresetItem &pre = ApiFixture::work<PropPreset>(IDX_PROP_PRESET)->data[ch];
    // Clearing both records first leaves every preset off and the rest of the sequence at 0,
    // whatever an earlier test had set.
    memset(&ptz, 0, sizeof ptz);
    memset(&pre, 0, sizeof pre);
    qstrncpy(ptz.driver, driver, sizeof ptz.driver);
    ptz.addr = 7 + ch;
    pre.tourOn = 1;
    pre.dur = 1;
    // Sequence entries count presets from 1, so 3 refers to presets[2] and 5 to presets[4], while
    // 0 is an empty place. With 5 switched off, 3 and 1 are left to visit.
    pre.seq[0] = 3;
    pre.seq[1] = 0;
    pre.seq[2] = 5;
    pre.seq[3] = 1;
    pre.presets[0].on = 1;
    pre.presets[2].on = 1;
    pre.presets[4].on = 0;
}

void TestDvrApi::ptzRecordsFromSettings()
{
    setupTour(0, "PELCO-D");
    setupTour(1, "UNKNOWN");
    setupTour(2, "None");
    // -1 stands for all channels, here and in the start, stop and arm calls.
    g_api.ptzDriverSetdevice(g_api.m_ptzTour, -1);

    const PtzTourRec &r = g_api.m_ptzTour->m_tour[0];
    QCOMPARE(r.driver, 1);
    QCOMPARE(r.addr, 7);
    QCOMPARE(r.tourOn, 1);
    QCOMPARE(r.dwell, 3);
    // The countdown starts at the full dwell time.
    QCOMPARE(r.left, 3);
    // The usable steps are moved together: 3, 0, 5, 1 becomes 3, 1, and the 0 after them marks the
    // end.
    QCOMPARE(r.steps[0], 3);
    QCOMPARE(r.steps[1], 1);
    QCOMPARE(r.steps[2], 0);
    // Only the first 14 characters are compared, which cover the address and the driver number.
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalPtzSetAddr")).left(14),
             QStringLiteral("addr:7 drv:1 b"));
    // Unknown driver and driver entry 0: no tour.
    QCOMPARE(g_api.m_ptzTour->m_tour[1].driver, 0);
    QCOMPARE(g_api.m_ptzTour->m_tour[2].driver, 0);
    QCOMPARE(DalSimJournalCount("DalPtzSetAddr"), 1);
    QCOMPARE(g_api.hasPtzTour(), 1);

    // No enabled preset: nothing to tour.
    for (PropPresetEntry &e : ApiFixture::work<PropPreset>(IDX_PROP_PRESET)->data[0].presets)
        e.on = 0;
    // Channels 1 and 2 still have enabled presets, but without a usable driver they do not count
    // as tours.
    QCOMPARE(g_api.hasPtzTour(), 0);
}

void TestDvrApi::armTourSkipsChannelWithoutDriver()
{
    // A separate object that is never started, so its records can be set and read with no thread
    // changing them.
    TPtztourth tour;
    tour.m_tour[1].driver = 0;
    tour.m_tour[1].tourOn = 1;
    tour.m_tour[1].step = 4;
    tour.m_tour[1].left = 9;
    tour.m_tour[2].driver = 2;
    tour.m_tour[2].tourOn = 1;
    tour.m_tour[2].step = 4;
    tour.armTour(-1);
    QCOMPARE(tour.m_tour[1].active, 0);
    // The channel without a driver keeps its step and countdown untouched, while channel 2 is
    // armed and sent back to step 0.
    QCOMPARE(tour.m_tour[1].step, 4);
    QCOMPARE(tour.m_tour[1].left, 9);
    QCOMPARE(tour.m_tour[2].active, 1);
    QCOMPARE(tour.m_tour[2].step, 0);

    // A channel past the 16 tours is ignored.
    tour.armTour(16);
    tour.resetTour(40);
}

void TestDvrApi::tourThreadStopsPerChannelAndAll()
{
    for (int ch = 0; ch < 4; ++ch)
        setupTour(ch, "PELCO-P");
    g_api.startPtzTour(-1);
    QVERIFY(g_api.m_ptzTour->isRunning());
    for (int ch = 0; ch < 4; ++ch)
        QCOMPARE(g_api.m_ptzTour->m_tour[ch].active, 1);

    g_api.stopPtzTour(3);
    QCOMPARE(g_api.m_ptzTour->m_tour[3].active, 0);
    QCOMPARE(g_api.m_ptzTour->m_tour[2].active, 1);
    // Time for the thread to end if stopping one channel wrongly stopped them all.
    QTest::qWait(200);
    QVERIFY(g_api.m_ptzTour->isRunning());

    g_api.resumePtzTour(3);
    QCOMPARE(g_api.m_ptzTour->m_tour[3].active, 1);

    g_api.stopPtzTour(-1);
    for (int ch = 0; ch < 4; ++ch)
        QCOMPARE(g_api.m_ptzTour->m_tour[ch].active, 0);
    // With no channel active, the thread has to finish by itself; stopAll is not called here.
    QVERIFY(g_api.m_ptzTour->wait(3000));
}

void TestDvrApi::tourMovesToPresets()
{
    // Only channel 1 gets a real driver, so all preset calls in the journal come from it. Its
    // address is 7 + 1 = 8.
    for (int ch = 0; ch < 4; ++ch)
        setupTour(ch, ch == 1 ? "PELCO-D" : "None");
    ApiFixture::work<PropPreset>(IDX_PROP_PRESET)->data[1].dur = 0;   // 2 s
    g_api.startPtzTour(-1);
    // Steps 3 then 1, two seconds each: 3, 1, 3 within four seconds.
    QTRY_VERIFY_WITH_TIMEOUT(DalSimJournalCount("DalPtzPreset") >= 3, 7000);
    // The thread must have ended before the journal is read, since it could otherwise add calls
    // during the loop.
    stopTours();
    QStringList args;
    for (const DalSimCall &c : DalSimJournal()) {
        if (c.name == "DalPtzPreset")
            args << QString::fromStdString(c.args);
    }
    // The device call counts presets from 0, so steps 3 and 1 arrive as 2 and 0. Only the first
    // three calls are compared because a further move may have been made before the tour stopped.
    QCOMPARE(args.mid(0, 3), QStringList({"addr:8 cmd:25 preset:2", "addr:8 cmd:25 preset:0",
                                          "addr:8 cmd:25 preset:2"}));
}

void TestDvrApi::stopRightAfterStartEndsThread()
{
    setupTour(0, "PELCO-D");
    g_api.startPtzTour(0);
    // The stop can arrive before the new thread has begun its work. If the thread then raised its
    // own run flag, the stop would be lost and the wait below would time out.
    g_api.stopPtzTour(-1);
    QVERIFY(g_api.m_ptzTour->wait(3000));
}

// The tour thread is a child of the object: destroying the object while a
// tour runs waits for the thread instead of ending the process.
void TestDvrApi::destroyedWhileTouring()
{
    // Declared outside the block so that it outlives api and can show afterwards that the thread
    // object was destroyed with it.
    QPointer<TPtztourth> tour;
    {
        TDVRAPI api;
        api.m_ptzTour = new TPtztourth(&api);
        tour = api.m_ptzTour;
        // The run flag is set by hand because the thread is started directly here instead of
        // through startPtzTour.
        api.m_ptzTour->m_run.storeRelaxed(1);
        api.m_ptzTour->start();
        QVERIFY(api.m_ptzTour->isRunning());
    }
    QVERIFY(tour.isNull());
}

// The test class is declared with Q_OBJECT in a source file, so the moc output has to be included
// at the end, after the class is known.
DVR_TEST_MAIN(TestDvrApi)
#include "tst_dvrapi.moc"
