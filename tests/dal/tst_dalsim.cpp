// The simulated device library: life cycle, callbacks on the library's own
// thread, clock tick, journal, watchdog, scenarios and the DalCmd channel.
#include "dal.h"
#include "dalsim_test.h"
#include "tsplitwnd.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <mutex>
#include <thread>
#include <vector>
#include "testmain.h"

namespace {

// One callback as a test sees it afterwards. The meaning of a and b depends on source: for io and
// pos they are the channel and the value, for enc-cfg the number of records offered and whether a
// time was passed, and for net only a is used. The text is an owned copy, so it can be read after
// the callback has returned.
struct Event {
    int source;           // 1 io, 2 vin, 3 pos, 4 enc-notify, 5 enc-cfg, 6 backup, 7 net
    int type, a, b;
    std::string text;
    void *ctx;
    std::thread::id tid;
};

// Collects what the callbacks below receive, with its own address registered as their ctx.
// Callbacks add from the library's thread while the test reads from its own, so events is guarded
// by m. The tests read lastRange and lastMd after DalSimWaitIdle has returned.
struct Recorder {
    std::mutex m;
    std::vector<Event> events;
    BackupRange lastRange{};
    unsigned char lastMd[128] = {};

    // The thread id is taken here, inside the callback, which is how a test can tell later which
    // thread made the call. A null text is stored as an empty string.
    void add(int source, void *ctx, int type, int a, int b, const char *text = nullptr)
    {
        std::lock_guard<std::mutex> g(m);
        events.push_back(Event{source, type, a, b, text ? text : "", ctx, std::this_thread::get_id()});
    }
    // Returns copies in order of arrival, so the caller can go through them without holding the
    // lock. Type 0 stands for any type; encCfgCb stores its events with type 0, so they are
    // fetched by source alone. The mutex is not recursive: calling this while holding m would
    // deadlock.
    std::vector<Event> of(int source, int type = 0)
    {
        std::lock_guard<std::mutex> g(m);
        std::vector<Event> out;
        for (const Event &e : events)
            if (e.source == source && (type == 0 || e.type == type))
                out.push_back(e);
        return out;
    }
};

// The cast is unchecked: whatever is registered with these callbacks as ctx must be a Recorder
// that outlives the calls.
Recorder *rec(void *ctx) { return static_cast<Recorder *>(ctx); }

int ioCb(void *ctx, int type, int ch, int data) { rec(ctx)->add(1, ctx, type, ch, data); return 0; }
int vinCb(void *ctx, int type, const VinEvent *ev, void *)
{
    // The motion bitmap arrives by pointer, so its 128 bytes are copied while the callback runs,
    // and before the event is added: a test that sees the event finds the bitmap already there.
    if (type == CBT_VIN_MDSTATE && ev->mdstate)
        std::memcpy(rec(ctx)->lastMd, ev->mdstate, 128);
    rec(ctx)->add(2, ctx, type, ev->ch, ev->state);
    return 0;
}
int posCb(void *ctx, int type, int ch, int value, char *text) { rec(ctx)->add(3, ctx, type, ch, value, text); return 0; }
int encNotifyCb(void *ctx, int type, int ch, int data, const char *msg)
{
    rec(ctx)->add(4, ctx, type, ch, data, msg);
    return 0;
}
int encCfgCb(void *ctx, const struct tm *now, RecCfg *out, int count)
{
    // Continuous recording is switched on for cameras 0 to 3 only. recordingConfigAsked depends on
    // this split: camera 0 must report state 1 and camera 5 state 0.
    for (int ch = 0; ch < 4; ++ch)
        out->ch[ch].conti_on = 1;
    rec(ctx)->add(5, ctx, 0, count, now != nullptr);
    return 0;
}
int backupCb(void *ctx, int type, intptr_t info, char *status)
{
    // For these two types info carries the address of a BackupRange, which is copied at once; for
    // other types it is not treated as a pointer.
    if ((type == CBT_BACKUP_ESTI_END || type == CBT_BACKUP_ESTI_STOPPED) && info)
        rec(ctx)->lastRange = *reinterpret_cast<const BackupRange *>(info);
    rec(ctx)->add(6, ctx, type, 0, 0, status);
    return 0;
}
// Answers a packet with the low byte of its command followed by its own payload. Command 0x701
// with the bytes 1, 2, 3 gives a reply of length 4: 1, 1, 2, 3.
int netCb(void *ctx, int type, void *data, NetReply *reply, int value)
{
    if (type == CBT_NET_PACKET && data && reply) {
        const NetPacket *p = static_cast<const NetPacket *>(data);
        const unsigned char *pl = DAL_NETPACKET_PAYLOAD(p);
        reply->len = 1 + p->len;
        reply->buf[0] = char(p->cmd & 0xff);
        std::memcpy(reply->buf + 1, pl, size_t(p->len));
    }
    rec(ctx)->add(7, ctx, type, value, 0);
    // An arbitrary value, unlike a plain 0 or -1, so that netPacketReply can recognise the
    // callback's own result when DalSimNetPacket hands it back.
    return 42;
}

// Polls cond about every 10 ms on the calling thread, without running an event loop. The condition
// is tested before the time, so it is tried at least once, and a false result can come a little
// later than ms.
bool waitFor(const std::function<bool()> &cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(10);
    }
    return true;
}

// Returns the path of the written file, or a null string when it cannot be opened. The QFile is
// closed as it goes out of scope, so the text is on disk before the caller loads it. The file
// lives as long as dir.
QString writeScenario(const QTemporaryDir &dir, const char *name, const QByteArray &text)
{
    QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(text);
    return path;
}

// Sets `layout` on the main output with cameras 0..31 and reads back its
// windows; the window count, -1 when either call fails.
int showLayout(int layout, VidWnd wnd[32])
{
    int cams[32];
    for (int k = 0; k < 32; ++k)
        cams[k] = k;
    // Starts at -1 so that a count left unset by the library cannot pass for a real one.
    int count = -1;
    if (DalVoutSetLayout(0, layout, cams) != 0 || DalVoutGetLayoutInfo(0, 0, &count, wnd) < 0)
        return -1;
    return count;
}

} // namespace

// QtTest runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows of the test it is named after. Tests share one library with global state, so
// each has to stand on the reset made in init and not on what an earlier test left behind.
class TestDalSim : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void lifeCycle();
    void callbacksOnLibraryThread();
    void nullCallbackIgnored();
    void manualTicks();
    void automaticTick();
    void nothingDeliveredAfterStop();
    void journal();
    void journalThreadSafe();
    void journalKeepsTextsWhole_data();
    void journalKeepsTextsWhole();
    void watchdogExpiryRecorded();
    void scenarioEightCamerasPal();
    void scenarioFromEnvironment();
    void scenarioReadAsItStands_data();
    void scenarioReadAsItStands();
    void malformedKeysFallBack();
    void scenarioInputCounts_data();
    void scenarioInputCounts();
    void missingScenarioFile();
    void layoutsInPictureOrder_data();
    void layoutsInPictureOrder();
    void scenarioLayoutsByCells_data();
    void scenarioLayoutsByCells();
    void cmdQueryFitsBuffer_data();
    void cmdQueryFitsBuffer();
    void cmdImageReadsPixels();
    void cmdUnknownWord();
    void countsFitRecords();
    void recordingConfigAsked();
    void netPacketReply();
    void backupRangeByPointer();
    void motionStateByPointer();
    void historyEndsAtTheClock_data();
    void historyEndsAtTheClock();
};

// DalSimReset takes up the scenario named by this variable. Clearing it first keeps a setting in
// the caller's shell from replacing the built-in board on which most expectations rest.
void TestDalSim::initTestCase()
{
    qunsetenv("DAL_SIM_SCENARIO");
}

// QtTest calls this before every test and before every data row, so the journal counts and the
// board start afresh for each.
void TestDalSim::init()
{
    DalSimReset();
}

// Several tests end with the library still started, so it is stopped here before the program
// exits.
void TestDalSim::cleanupTestCase()
{
    DalStop();
}

void TestDalSim::lifeCycle()
{
    QCOMPARE(DalSetOem("PELV"), 0);
    QCOMPARE(DalSimOem(), std::string("PELV"));
    QCOMPARE(DalInit(), 0);
    QVERIFY(!DalSimIsStarted());
    QCOMPARE(DalCheckDead(), 0);
    QCOMPARE(DalSetAvcCaps(50), 0);
    QCOMPARE(DalStart(), 0);
    QVERIFY(DalSimIsStarted());
    QCOMPARE(DalDecStop(), 0);
    QCOMPARE(DalEncrStop(), 0);
    QCOMPARE(DalStop(), 0);
    QVERIFY(!DalSimIsStarted());

    std::vector<std::string> names;
    for (const DalSimCall &c : DalSimJournal())
        names.push_back(c.name);
    // The comparison is exact in names, order and number. The DalSimOem and DalSimIsStarted
    // queries made above are not in the list: looking at the simulator must leave no trace in the
    // journal.
    const std::vector<std::string> expected = {"DalSetOem", "DalInit", "DalCheckDead", "DalSetAvcCaps",
                                               "DalStart", "DalDecStop", "DalEncrStop", "DalStop"};
    QCOMPARE(names, expected);
    QCOMPARE(DalSimLastArgs("DalSetOem"), std::string("\"PELV\""));

    // The standard set before DalStart is the one the capabilities report.
    PropAvcCaps avc;
    DalGetCaps(nullptr, &avc);
    QCOMPARE(avc.ref_fps, 25);
}

void TestDalSim::callbacksOnLibraryThread()
{
    Recorder r;
    DalInit();
    QCOMPARE(DalIoSetCb(ioCb, &r), 0);
    QCOMPARE(DalVinSetCb(vinCb, &r), 0);
    QCOMPARE(DalPosSetCb(posCb, &r), 0);
    // Set before DalStart, so that no automatic tick can slip in and upset the exact event count
    // below.
    DalSimSetManualTick(true);
    DalStart();

    DalSimKey(DAL_KEY_MENU, 1);
    DalSimKey(DAL_KEY_DIGIT(5), 2, true);
    DalSimJog(1);
    DalSimSensor(3, 1);
    DalSimVideoLoss(2, 1);
    DalSimPosText(1, "COFFEE 2.50");
    QCOMPARE(DalSimTick(1), 1);
    // Injected events are delivered on the library's thread, so the test has to wait until that
    // thread has caught up before it reads the recorder.
    QVERIFY(DalSimWaitIdle());

    const std::thread::id me = std::this_thread::get_id();
    const std::thread::id lib = DalSimThreadId();
    // A default-constructed id means no thread, so this shows that the library's thread is running
    // before it is compared with the test's own.
    QVERIFY(lib != std::thread::id());
    QVERIFY(lib != me);
    {
        // The inner block releases the lock before r.of is called further down, which takes the
        // same mutex.
        std::lock_guard<std::mutex> g(r.m);
        // Six injected events (panel key, remote key, jog, sensor, video loss, text) and one tick
        // make seven.
        QCOMPARE(int(r.events.size()), 7);
        for (const Event &e : r.events) {
            QCOMPARE(e.ctx, static_cast<void *>(&r));
            QVERIFY(e.tid == lib);
        }
    }
    auto keys = r.of(1, CBT_IO_KEY);
    QCOMPARE(int(keys.size()), 1);
    QCOMPARE(keys[0].a, 1);
    QCOMPARE(keys[0].b, DAL_KEY_MENU);
    auto rmc = r.of(1, CBT_IO_RMCKEY);
    QCOMPARE(int(rmc.size()), 1);
    QCOMPARE(rmc[0].a, 2);
    // The expected code is written out as a number, so a change in what DAL_KEY_DIGIT(5) yields is
    // noticed here.
    QCOMPARE(rmc[0].b, 0x4B520035);
    QCOMPARE(int(r.of(1, CBT_IO_JOG).size()), 1);
    auto sens = r.of(1, CBT_IO_SENSOR);
    QCOMPARE(sens[0].a, 3);
    QCOMPARE(sens[0].b, 1);
    auto vl = r.of(2, CBT_VIN_VL);
    QCOMPARE(vl[0].a, 2);
    QCOMPARE(vl[0].b, 1);
    auto pos = r.of(3, CBT_POS_TEXTIN);
    QCOMPARE(pos[0].text, std::string("COFFEE 2.50"));
    QCOMPARE(int(r.of(1, CBT_IO_TIME).size()), 1);

    // The lost camera reports no video from now on.
    VinInfo vi;
    QCOMPARE(DalVinGetInfo(2, &vi), 0);
    QCOMPARE(vi.novideo, 1);
    QCOMPARE(DalVinGetInfo(3, &vi), 0);
    QCOMPARE(vi.novideo, 0);
}

void TestDalSim::nullCallbackIgnored()
{
    Recorder r, other;
    DalInit();
    QCOMPARE(DalIoSetCb(ioCb, &r), 0);
    // A null callback is refused, and the refusal must leave both the earlier callback and its ctx
    // in place. The sensor event below shows this by arriving at r and not at other.
    QVERIFY(DalIoSetCb(nullptr, &other) < 0);
    QVERIFY(DalEncrSetCb(nullptr, nullptr, &other) < 0);
    // The refused call counts as well: the journal notes calls made, not calls that succeeded.
    QCOMPARE(DalSimJournalCount("DalIoSetCb"), 2);
    // There has been no DalStart in this test; an initialised library already delivers injected
    // events.
    DalSimSensor(0, 1);
    QVERIFY(DalSimWaitIdle());
    QCOMPARE(int(r.of(1, CBT_IO_SENSOR).size()), 1);
    QCOMPARE(r.of(1)[0].ctx, static_cast<void *>(&r));
    QCOMPARE(int(other.events.size()), 0);
}

void TestDalSim::manualTicks()
{
    Recorder r;
    DalInit();
    DalIoSetCb(ioCb, &r);
    DalSimSetManualTick(true);
    QCOMPARE(DalSimTick(2), 0);              // not started: no tick
    DalStart();
    // Longer than one second, so an automatic tick would have shown up by now if manual mode did
    // not hold it back.
    QThread::msleep(1300);
    QVERIFY(DalSimWaitIdle());
    QCOMPARE(int(r.of(1, CBT_IO_TIME).size()), 0);
    // The return value is the number of ticks made. The events are read right after it with no
    // DalSimWaitIdle, so they must have been delivered by the time the call returns.
    QCOMPARE(DalSimTick(3), 3);
    auto ticks = r.of(1, CBT_IO_TIME);
    QCOMPARE(int(ticks.size()), 3);
    // The data of a time event is the clock value, which moves on by one with each tick.
    QCOMPARE(ticks[1].b, ticks[0].b + 1);
    QCOMPARE(ticks[2].b, ticks[1].b + 1);
}

void TestDalSim::automaticTick()
{
    Recorder r;
    DalInit();
    DalIoSetCb(ioCb, &r);
    DalStart();
    // Allows three seconds for the first tick, so that a busy machine does not fail the test; the
    // wait ends as soon as one arrives.
    QVERIFY(waitFor([&] { return !r.of(1, CBT_IO_TIME).empty(); }, 3000));
    DalStop();
    // Counted after DalStop has returned. Ticks that came while it was stopping are allowed; one
    // that comes later is not.
    const int n = int(r.of(1, CBT_IO_TIME).size());
    QThread::msleep(1200);
    QCOMPARE(int(r.of(1, CBT_IO_TIME).size()), n);   // nothing after DalStop
}

// A stopped library calls no callback, whatever is injected or asked for,
// until it is started again.
void TestDalSim::nothingDeliveredAfterStop()
{
    Recorder r;
    DalInit();
    DalIoSetCb(ioCb, &r);
    DalEncrSetCb(nullptr, encNotifyCb, &r);
    DalNetSetCb(netCb, &r);
    DalSimSetManualTick(true);
    DalStart();
    DalStop();

    DalSimKey(DAL_KEY_MENU, 1);
    DalSimSensor(1, 1);
    // The request itself still succeeds while stopped; what must be missing is its
    // CBT_ENC_SD_MOUNT notification.
    QCOMPARE(DalEncrMountSd(), 0);
    // A packet needs an answer from the callback, so with no callback being called the injection
    // reports -1 instead of a result.
    QCOMPARE(DalSimNetPacket(0x701, nullptr, 0), -1);
    // Gives a stray callback time to arrive before the counts are checked.
    QThread::msleep(300);
    QCOMPARE(int(r.of(1).size() + r.of(4).size() + r.of(7).size()), 0);
    QVERIFY(DalSimThreadId() == std::thread::id());

    DalStart();
    DalSimSensor(2, 1);
    QVERIFY(DalSimWaitIdle());
    // Exactly one: the sensor event injected while the library was stopped was dropped, not kept
    // for delivery after the restart.
    QCOMPARE(int(r.of(1, CBT_IO_SENSOR).size()), 1);
    DalStop();
}

void TestDalSim::journal()
{
    int cams[32];
    // Nine cameras for a nine-cell layout, with -1 in the remaining entries. The 4 passed below is
    // a layout id and not a cell count; DalVoutNumCell(4) gives 9.
    for (int i = 0; i < 32; ++i)
        cams[i] = i < 9 ? i : -1;
    QCOMPARE(DalVoutSetLayout(0, 4, cams), 0);
    QCOMPARE(DalVoutNumCell(4), 9);
    QCOMPARE(DalSimJournalCount("DalVoutSetLayout"), 1);
    QVERIFY(DalSimLastArgs("DalVoutSetLayout").find("lay:4") != std::string::npos);
    QCOMPARE(DalSimJournalCount("DalVoutNumCell"), 1);
    DalSimClearJournal();
    QCOMPARE(int(DalSimJournal().size()), 0);

    // Every other call answers success and is journaled.
    QCOMPARE(DalPtzSetAddr(1, 1, 2, 3, 3), 0);
    QCOMPARE(DalNetSetPort(8000, 8001, 8002, 80), 0);
    QCOMPARE(DalSimLastArgs("DalNetSetPort"), std::string("8000 8001 8002 80"));
}

void TestDalSim::journalThreadSafe()
{
    std::vector<std::thread> threads;
    // Four threads with 500 calls each must leave 2000 entries. A lost update in an unguarded
    // journal would show as a smaller count, or as a crash.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i)
                DalIoAlarm();
        });
    for (auto &t : threads)
        t.join();
    QCOMPARE(DalSimJournalCount("DalIoAlarm"), 2000);
}

// A text handed to the library comes back from the journal as it was
// given, however long, and so does a whole entry.
void TestDalSim::journalKeepsTextsWhole_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("48 characters") << 48;
    QTest::newRow("49 characters") << 49;
    QTest::newRow("a long temporary folder") << 200;
    QTest::newRow("longer than an entry used to be") << 700;
}

void TestDalSim::journalKeepsTextsWhole()
{
    QFETCH(int, length);
    std::string text;
    // The letters run through the alphabet instead of repeating one character, so a piece missing
    // from the middle changes the text and not just its length.
    for (int i = 0; i < length; ++i)
        text += char('a' + i % 26);
    int valid = -1;
    DalCheckValidFwr(text.c_str(), &valid);
    QCOMPARE(DalSimLastArgs("DalCheckValidFwr"), "\"" + text + "\"");
    QCOMPARE(DalSetAppInfo(text.c_str(), 0x1234), 0);
    // The text is quoted and the number follows as eight hexadecimal digits, so 0x1234 becomes
    // 00001234. Finding the number behind a 700-character text shows that the entry as a whole was
    // not cut.
    QCOMPARE(DalSimLastArgs("DalSetAppInfo"), "\"" + text + "\" 00001234");
}

void TestDalSim::watchdogExpiryRecorded()
{
    DalInit();
    DalSimSetManualTick(true);
    DalStart();
    QCOMPARE(DalIoSetWdt(1, 3), 0);
    DalSimWdt w = DalSimWatchdog();
    QVERIFY(w.enabled);
    QCOMPARE(w.timeout, 3);
    // The timeout is three ticks. Two pass without expiry, the clear starts the count again, two
    // more pass, and the single tick after them is the third since the clear, which expires.
    // Without the clear the expiry would have come during the second pair.
    DalSimTick(2);
    QCOMPARE(DalSimWatchdog().expiries, 0);
    QCOMPARE(DalIoClearWdt(), 0);
    DalSimTick(2);
    QCOMPARE(DalSimWatchdog().expiries, 0);
    // Has to be announced before the tick that causes the warning. QtTest also fails the test if
    // an announced message does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("watchdog expired"));
    DalSimTick(1);
    w = DalSimWatchdog();
    QCOMPARE(w.expiries, 1);
    QCOMPARE(w.clears, 1);
    QCOMPARE(DalSimJournalCount("WDT_EXPIRED"), 1);
    QVERIFY(DalSimIsStarted());             // recorded, nothing reset

    QCOMPARE(DalIoSetWdt(0, -1), 0);
    // Five ticks are more than the old timeout of three, so a watchdog still armed would have
    // raised the count to 2.
    DalSimTick(5);
    QCOMPARE(DalSimWatchdog().expiries, 1);
}

void TestDalSim::scenarioEightCamerasPal()
{
    QTemporaryDir dir;
    QString path = writeScenario(dir, "pal8.ini",
                                 "[board]\nmodel=DVR-0800\ncameras=8\nrelays=0\nalarms=0\n"
                                 "[video]\nstandard=pal\nnosignal=6\n"
                                 "[output]\nhdspot=1920x1080\n");
    QVERIFY(DalSimLoadScenario(path.toLocal8Bit().constData()));
    QVERIFY(DalSimScenarioWarnings().empty());

    PropDalCaps dal;
    PropAvcCaps avc;
    VoutCaps vout;
    QCOMPARE(DalGetCaps(&dal, &avc), 0);
    QCOMPARE(DalVoutGetCaps(&vout), 0);
    QCOMPARE(QByteArray(dal.model), QByteArray("DVR-0800"));
    QCOMPARE(dal.num_vin, 8);
    QCOMPARE(dal.num_relay, 0);
    // The scenario does not name this value; it is what an eight-camera board is expected to
    // report, along with four cameras per chip below.
    QCOMPARE(dal.cpu, 2);
    QCOMPARE(avc.ref_fps, 25);
    QCOMPARE(avc.vridx[0].yres, 576);
    QCOMPARE(avc.num_cam_per_chip, 4);
    // A hdspot key replaces the built-in list of resolutions, so only the one named remains.
    QCOMPARE(vout.num_hdspot_res, 1);
    QCOMPARE(vout.hdspot_xres[0], 1920);

    VinInfo vi;
    // Cameras are numbered from 0: with eight of them 7 is the last one accepted and 8 is refused.
    // The nosignal=6 of the scenario uses the same numbering.
    QCOMPARE(DalVinGetInfo(7, &vi), 0);
    QCOMPARE(vi.fps, 25.0);
    QVERIFY(DalVinGetInfo(8, &vi) < 0);
    QCOMPARE(DalVinGetInfo(6, &vi), 0);
    QCOMPARE(vi.novideo, 1);

    char buf[12] = {};
    QCOMPARE(DalCmd("get-video-type", buf, int(sizeof buf)), 0);
    QCOMPARE(QByteArray(buf), QByteArray("pal"));

    // The standard follows DalSetAvcCaps.
    DalSetAvcCaps(60);
    DalGetCaps(nullptr, &avc);
    QCOMPARE(avc.ref_fps, 30);
}

void TestDalSim::scenarioFromEnvironment()
{
    QTemporaryDir dir;
    QString path = writeScenario(dir, "env.ini", "[board]\ncameras=4\n[video]\nstandard=pal\n");
    qputenv("DAL_SIM_SCENARIO", path.toLocal8Bit());
    DalSimReset();
    // Cleared right after the reset that reads it. The second reset below then returns to the
    // built-in board, and later tests are not affected.
    qunsetenv("DAL_SIM_SCENARIO");
    PropDalCaps dal;
    PropAvcCaps avc;
    DalGetCaps(&dal, &avc);
    QCOMPARE(dal.num_vin, 4);
    QCOMPARE(avc.ref_fps, 25);
    DalSimReset();
    DalGetCaps(&dal, &avc);
    QCOMPARE(dal.num_vin, 16);
    QCOMPARE(avc.ref_fps, 30);
}

void TestDalSim::scenarioReadAsItStands_data()
{
    QTest::addColumn<bool>("fromEnvironment");
    QTest::newRow("loaded by name") << false;
    QTest::newRow("named by the environment, with its sensor cycle") << true;
}

// A scenario written over at the same size within one step of the file
// system's clock (a test's next row) reads as it stands: the second text is
// given the first one's time stamp.
void TestDalSim::scenarioReadAsItStands()
{
    QFETCH(bool, fromEnvironment);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("same.ini"));
    const QByteArray name = QFile::encodeName(path);
    struct stat first;
    // Both counts have one digit, and so have the sensors 3 and 7 derived from them, which keeps
    // the two files the same size. Size and time stamp therefore cannot tell the second text from
    // the first; only its content can.
    for (int cameras : {4, 8}) {
        const int sensor = cameras - 1;
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("[board]\ncameras=%1\n[alarm]\nsensor_cycle=%2,5,2\n")
                    .arg(cameras).arg(sensor).toLatin1());
        // Closed before the time stamp is read or set, since a write flushed later would change
        // the stamp again.
        f.close();
        if (cameras == 4) {
            QCOMPARE(::stat(name.constData(), &first), 0);
        } else {
            // Puts the first file's access and modification times back on the second file, to the
            // nanosecond.
            const struct timespec times[2] = {first.st_atim, first.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
        }
        Recorder r;
        if (fromEnvironment) {
            qputenv("DAL_SIM_SCENARIO", name);
            DalSimReset();
            QCOMPARE(DalInit(), 0);
            DalIoSetCb(ioCb, &r);
            DalSimSetManualTick(true);
            QCOMPARE(DalStart(), 0);
            // The sensor cycle is read at the first tick.
            QCOMPARE(DalSimTick(10), 10);
            QVERIFY(DalSimWaitIdle());
            qunsetenv("DAL_SIM_SCENARIO");
            const std::vector<Event> sensors = r.of(1, CBT_IO_SENSOR);
            // Makes sure the loop below has something to check; with no events it would pass
            // without testing anything.
            QVERIFY(!sensors.empty());
            for (const Event &e : sensors)
                QCOMPARE(e.a, sensor);
        } else {
            QVERIFY(DalSimLoadScenario(name.constData()));
        }
        PropDalCaps dal;
        QCOMPARE(DalGetCaps(&dal, nullptr), 0);
        // A reader that kept the first text because size and stamp agree would still say 4 in the
        // second round.
        QCOMPARE(int(dal.num_vin), cameras);
    }
    DalSimReset();
}

void TestDalSim::malformedKeysFallBack()
{
    QTemporaryDir dir;
    QString path = writeScenario(dir, "bad.ini",
                                 "[board]\ncameras=abc\nrelays=99\nsensors=4\n"
                                 "[video]\nstandard=secam\n"
                                 "[output]\nresolutions=1280x720,huge\nlayouts=1,4,7\n");
    // Five of the six keys are bad, and each has to be named in a warning of its own. The messages
    // are announced before the load that prints them.
    for (const char *key : {"cameras", "relays", "standard", "resolutions", "layouts"})
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1String(key)));
    // Bad keys do not make the load fail. It succeeds, and each bad key keeps its built-in value.
    QVERIFY(DalSimLoadScenario(path.toLocal8Bit().constData()));
    QCOMPARE(int(DalSimScenarioWarnings().size()), 5);

    PropDalCaps dal;
    PropAvcCaps avc;
    VoutCaps vout;
    DalGetCaps(&dal, &avc);
    DalVoutGetCaps(&vout);
    QCOMPARE(dal.num_vin, 16);      // built-in
    QCOMPARE(dal.num_relay, 4);     // built-in
    QCOMPARE(dal.num_sensor, 4);    // the valid key is taken
    QCOMPARE(avc.ref_fps, 30);
    // One bad item rejects the whole list: 1280x720 is not taken over although it is valid, and
    // all four built-in resolutions stay. The layouts key, with its 7, falls back in the same way.
    QCOMPARE(vout.num_res, 4);
    QCOMPARE(vout.num_layout, 7);   // the built-in board's sixteen cameras
    QCOMPARE(vout.xres[1], 1920);
}

void TestDalSim::scenarioInputCounts_data()
{
    QTest::addColumn<QByteArray>("board");
    QTest::addColumn<int>("cameras");
    QTest::addColumn<int>("audios");
    QTest::addColumn<int>("sensors");
    QTest::newRow("four cameras") << QByteArray("cameras=4") << 4 << 4 << 4;
    // The sensors key stands before the cameras key on purpose: the count derived from the cameras
    // must not overwrite one already named.
    QTest::newRow("eight cameras, sensors named") << QByteArray("sensors=2\ncameras=8") << 8 << 8 << 2;
    QTest::newRow("four cameras, both named") << QByteArray("cameras=4\naudios=16\nsensors=9") << 4 << 16 << 9;
    // Only a named camera count changes the derived ones. Without it the built-in 16 audio inputs
    // stay, and just the sensor count is replaced.
    QTest::newRow("no camera count") << QByteArray("sensors=4") << 16 << 16 << 4;
    QTest::newRow("built-in board") << QByteArray() << 16 << 16 << 16;
}

// A scenario that names the camera count gives the board an audio input
// and a sensor input per camera unless it names those counts as well; the
// board takes sensor and audio calls for those inputs only.
void TestDalSim::scenarioInputCounts()
{
    QFETCH(QByteArray, board);
    QFETCH(int, cameras);
    QFETCH(int, audios);
    QFETCH(int, sensors);
    QTemporaryDir dir;
    const QString path = writeScenario(dir, "counts.ini", "[board]\n" + board + "\n");
    QVERIFY(DalSimLoadScenario(path.toLocal8Bit().constData()));
    QVERIFY(DalSimScenarioWarnings().empty());
    PropDalCaps dal;
    QCOMPARE(DalGetCaps(&dal, nullptr), 0);
    QCOMPARE(dal.num_vin, cameras);
    QCOMPARE(dal.num_ain, audios);
    QCOMPARE(dal.num_sensor, sensors);
    // Inputs are numbered from 0, so count - 1 is the last one accepted and count itself the first
    // one refused, for sensors and for audio alike.
    QCOMPARE(DalIoSetSensor(sensors - 1, 0, 0), 0);
    QCOMPARE(DalIoSetSensor(sensors, 0, 0), -1);
    QCOMPARE(DalAoutSet(audios - 1), 0);
    QCOMPARE(DalAoutSet(audios), -1);
    DalSimLoadScenario(nullptr);
}

void TestDalSim::layoutsInPictureOrder_data()
{
    QTest::addColumn<int>("cameras");
    QTest::addColumn<int>("count");
    QTest::newRow("1 camera") << 1 << 1;
    QTest::newRow("4 cameras") << 4 << 2;
    QTest::newRow("6 cameras") << 6 << 3;
    QTest::newRow("8 cameras") << 8 << 3;
    QTest::newRow("9 cameras") << 9 << 4;
    QTest::newRow("12 cameras") << 12 << 6;
    QTest::newRow("16 cameras") << 16 << 7;
}

// The board offers its layouts in the order of the split bar's pictures for
// its camera count, up to the first that shows every camera, so that every
// button requests the layout its picture shows; each is laid out as it
// says.
void TestDalSim::layoutsInPictureOrder()
{
    QFETCH(int, cameras);
    QFETCH(int, count);
    QTemporaryDir dir;
    const QString path = writeScenario(dir, "cams.ini", "[board]\ncameras=" + QByteArray::number(cameras) + "\n");
    QVERIFY(DalSimLoadScenario(path.toLocal8Bit().constData()));
    VoutCaps vout;
    QCOMPARE(DalVoutGetCaps(&vout), 0);
    QCOMPARE(vout.num_layout, count);
    for (int i = 0; i < vout.num_layout; ++i) {
        QCOMPARE(vout.layout[i], TSplitWnd::layoutIdOfButton(i, cameras));
        const int cells = DalVoutNumCell(vout.layout[i]);
        // Only the last layout offered may have room for every camera. With 4 cameras the cell
        // counts are 1 and then 4: the first is below 4 and the second ends the list. The counts
        // need not rise from one layout to the next.
        QCOMPARE(cells < cameras, i < vout.num_layout - 1);
        VidWnd wnd[32];
        const int n = showLayout(vout.layout[i], wnd);
        QCOMPARE(n, cells);
        // A layout claims big cells exactly when its first window is wider than its last. With a
        // single cell both are the same window, so no big cell may be claimed.
        QCOMPARE(DalVoutNumBigCell(vout.layout[i]) > 0, wnd[0].w > wnd[n - 1].w);
    }
    // Every layout of the pictures exists, whichever the board offers.
    for (int i = 0; i < 12; ++i)
        QVERIFY(DalVoutNumCell(TSplitWnd::layoutIdOfButton(i, cameras)) > 0);
}

void TestDalSim::scenarioLayoutsByCells_data()
{
    QTest::addColumn<int>("cameras");
    QTest::addColumn<QByteArray>("cells");
    QTest::addColumn<QList<int>>("ids");
    // Compare the next row: 13 cells give id 10 with sixteen cameras but id 6 with twelve, and 10
    // cells give 11 or 7. The ids keep the order in which the scenario lists the cell counts.
    QTest::newRow("16 cameras") << 16 << QByteArray("1,4,13,10,16") << QList<int>{1, 2, 10, 11, 9};
    QTest::newRow("12 cameras") << 12 << QByteArray("1,4,13,10,16") << QList<int>{1, 2, 6, 7, 9};
    QTest::newRow("other grids") << 16 << QByteArray("12,20,25,32") << QList<int>{8, 12, 16, 17};
}

// A scenario names its layouts by cell count: where two layouts have as
// many cells, the one of the camera count's pictures is taken.
void TestDalSim::scenarioLayoutsByCells()
{
    QFETCH(int, cameras);
    QFETCH(QByteArray, cells);
    QFETCH(QList<int>, ids);
    QTemporaryDir dir;
    const QString path = writeScenario(dir, "lay.ini", "[board]\ncameras=" + QByteArray::number(cameras)
                                                           + "\n[output]\nlayouts=" + cells + "\n");
    QVERIFY(DalSimLoadScenario(path.toLocal8Bit().constData()));
    QVERIFY(DalSimScenarioWarnings().empty());
    VoutCaps vout;
    QCOMPARE(DalVoutGetCaps(&vout), 0);
    QList<int> got;
    for (int i = 0; i < vout.num_layout; ++i)
        got << vout.layout[i];
    QCOMPARE(got, ids);
}

void TestDalSim::missingScenarioFile()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read"));
    // A file that cannot be read makes the load return false, unlike one with bad keys, and the
    // built-in sixteen cameras stay in force.
    QVERIFY(!DalSimLoadScenario("/nonexistent/scenario.ini"));
    PropDalCaps dal;
    DalGetCaps(&dal, nullptr);
    QCOMPARE(dal.num_vin, 16);
}

void TestDalSim::cmdQueryFitsBuffer_data()
{
    QTest::addColumn<QByteArray>("cmd");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("video type, 12") << QByteArray("get-video-type") << 12 << QByteArray("ntsc");
    // The size includes the terminating zero, so 3 bytes hold two letters, 8 bytes hold seven
    // characters of the address, and 1 byte holds just the zero.
    QTest::newRow("video type, 3") << QByteArray("get-video-type") << 3 << QByteArray("nt");
    QTest::newRow("ethaddr, 128") << QByteArray("get-ethaddr") << 128 << QByteArray("00:1c:84:10:20:30");
    QTest::newRow("ethaddr, 8") << QByteArray("get-ethaddr") << 8 << QByteArray("00:1c:8");
    QTest::newRow("ethaddr, 1") << QByteArray("get-ethaddr") << 1 << QByteArray("");
}

void TestDalSim::cmdQueryFitsBuffer()
{
    QFETCH(QByteArray, cmd);
    QFETCH(int, size);
    QFETCH(QByteArray, expected);
    char buf[160];
    // Filling the buffer with a known letter shows up any byte written at or beyond size. It also
    // means that the comparison as a C string works only if the library wrote the terminating zero
    // itself.
    std::memset(buf, 'x', sizeof buf);
    QCOMPARE(DalCmd(cmd.constData(), buf, size), 0);
    QCOMPARE(QByteArray(buf), expected);
    for (size_t i = size_t(size); i < sizeof buf - 1; ++i)
        QCOMPARE(buf[i], 'x');

    // Size 0: nothing is written.
    std::memset(buf, 'x', sizeof buf);
    QVERIFY(DalCmd(cmd.constData(), buf, 0) < 0);
    QCOMPARE(buf[0], 'x');
}

void TestDalSim::cmdImageReadsPixels()
{
    // 120 by 20 pixels of 16 bits each, which is why the pitch given below is 240 bytes. The
    // command text carries only the address of these pixels, so the vector must stay alive and
    // unmoved during the call.
    std::vector<uint16_t> px(120 * 20, 0);
    for (int i = 0; i < 10; ++i)
        px[size_t(i)] = 0x7fff;
    char text[160];
    std::snprintf(text, sizeof text, "ch:%d src_buf:%016llx src_w:%d src_h:%d src_pitch:%d", 0,
                  (unsigned long long)(uintptr_t)px.data(), 120, 20, 240);
    QCOMPARE(DalCmd("spot_osd", text, int(std::strlen(text))), 0);
    // Ten pixels were set and the rest are zero. Finding px:10 in the journal shows that the
    // library followed the address and read the pixels, and did not merely accept the text.
    QVERIFY(DalSimLastArgs("DalCmd.image").find("px:10") != std::string::npos);

    // Eight hexadecimal digits hold only the low 32 bits of an address. With wider pointers such a
    // text must be refused and not followed; where pointers have 4 bytes it is complete, so the
    // check does not apply.
    if (sizeof(void *) > 4) {
        std::snprintf(text, sizeof text, "src_buf:%08x src_w:%d src_h:%d src_pitch:%d",
                      unsigned(uintptr_t(px.data())), 120, 20, 240);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("truncated pointer"));
        QVERIFY(DalCmd("time_font", text, int(std::strlen(text))) < 0);
    }
}

void TestDalSim::cmdUnknownWord()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown command word"));
    QVERIFY(DalCmd("no-such-word", "1", 0) < 0);
    // A size of 0 is accepted for a command that only sets something, whereas the queries in
    // cmdQueryFitsBuffer refuse it because they have an answer to write.
    QCOMPARE(DalCmd("freeze", "0", 0), 0);
    QCOMPARE(DalCmd("vga-type", "6", 128), 0);
    // The unknown word is journaled too, which makes three.
    QCOMPARE(DalSimJournalCount("DalCmd"), 3);
}

void TestDalSim::countsFitRecords()
{
    TzCaps tz;
    PtzCaps ptz;
    VoutCaps vout;
    PropAvcCaps avc;
    QCOMPARE(DalSysGetCaps(&tz), 0);
    QCOMPARE(DalPtzGetCaps(&ptz), 0);
    QCOMPARE(DalVoutGetCaps(&vout), 0);
    QCOMPARE(DalGetCaps(nullptr, &avc), 0);
    // These counts are used as loop bounds over fixed arrays inside the records, so a count above
    // the array's size would send callers past its end.
    QVERIFY(tz.cnt > 0 && tz.cnt <= DAL_TZ_MAX);
    for (int i = 0; i < tz.cnt; ++i)
        QVERIFY(tz.tz[i].disp && std::strlen(tz.tz[i].disp) <= 43);
    QVERIFY(ptz.cnt > 0 && ptz.cnt <= DAL_PTZ_MAX_DRIVER);
    QCOMPARE(DalPtzFindDriver(ptz.drv[1].name), 1);
    QVERIFY(vout.num_res <= DAL_VOUT_MAX_RES && vout.num_scr <= DAL_VOUT_MAX_RES);
    QVERIFY(vout.num_layout <= DAL_VOUT_MAX_LAYOUT);
    QVERIFY(vout.num_hdspot_res <= DAL_VOUT_MAX_RES);
    QVERIFY(avc.num_vridx <= DAL_AVC_MAX_VRIDX && avc.num_rridx <= DAL_AVC_MAX_RRIDX);
    QVERIFY(avc.num_nridx <= DAL_AVC_MAX_NRIDX && avc.num_fidx <= DAL_AVC_MAX_FIDX);
    // The total frame rate shared among sixteen cameras must leave each of them more than 15
    // frames a second.
    QVERIFY(avc.rridx[0].max_fps / 16 > 15);                  // a real-time recorder
    // Cell counts in the order the built-in board offers its layouts. This is the order of the
    // pictures and not of size: 13 comes before 9.
    const int expectedCells[] = {1, 4, 8, 13, 9, 10, 16};
    QCOMPARE(vout.num_layout, 7);
    for (int i = 0; i < vout.num_layout; ++i) {
        VidWnd wnd[32];
        const int count = showLayout(vout.layout[i], wnd);
        QCOMPARE(count, expectedCells[i]);
        QCOMPARE(DalVoutNumCell(vout.layout[i]), count);
        for (int k = 0; k < count; ++k)
            QVERIFY(wnd[k].x + wnd[k].w <= vout.scr_w[0] && wnd[k].y + wnd[k].h <= vout.scr_h[0]);
    }
}

void TestDalSim::recordingConfigAsked()
{
    Recorder r;
    DalInit();
    DalEncrSetCb(encCfgCb, encNotifyCb, &r);
    DalSimSetManualTick(true);
    DalStart();
    QCOMPARE(DalEncrStart(), 0);
    QVERIFY(DalSimWaitIdle());
    auto cfg = r.of(5);
    QCOMPARE(int(cfg.size()), 1);
    // The callback is offered 32 records whatever the board has, while the states reported below
    // come to 16, one for each camera of the built-in board.
    QCOMPARE(cfg[0].a, 32);
    QCOMPARE(cfg[0].b, 1);
    QVERIFY(cfg[0].tid != std::this_thread::get_id());
    auto states = r.of(4, CBT_ENC_REC_STATE);
    QCOMPARE(int(states.size()), 16);
    QCOMPARE(states[0].b, 1);
    QCOMPARE(states[5].b, 0);
    QCOMPARE(DalEncrRefresh(), 0);
    QVERIFY(DalSimWaitIdle());
    // A refresh asks for the configuration again, so a changed setting takes effect without
    // stopping the encoder.
    QCOMPARE(int(r.of(5).size()), 2);
    QCOMPARE(DalEncrMountSd(), 0);
    QVERIFY(DalSimWaitIdle());
    QCOMPARE(int(r.of(4, CBT_ENC_SD_MOUNT).size()), 1);
}

void TestDalSim::netPacketReply()
{
    Recorder r;
    DalInit();
    DalNetSetCb(netCb, &r);
    const char payload[] = {1, 2, 3};
    std::vector<char> reply;
    // The callback runs on the library's thread, yet its result and its reply are here when the
    // call returns, so no DalSimWaitIdle is needed.
    QCOMPARE(DalSimNetPacket(0x701, payload, 3, &reply), 42);
    QCOMPARE(int(reply.size()), 4);
    QCOMPARE(int(reply[0]), 0x01);
    QCOMPARE(int(reply[3]), 3);
    auto ev = r.of(7, CBT_NET_PACKET);
    QCOMPARE(int(ev.size()), 1);
    QVERIFY(ev[0].tid != std::this_thread::get_id());
}

void TestDalSim::backupRangeByPointer()
{
    Recorder r;
    DalInit();
    DalBackupSetCb(backupCb, &r);
    BackupRange range{};
    range.from_idx = 2;
    range.to_idx = 3;
    range.start_pos = 3600.0;
    range.end_pos = 7200.0;
    QCOMPARE(DalBackupEstiRange(&range), 0);
    QVERIFY(DalSimWaitIdle());
    QCOMPARE(int(r.of(6, CBT_BACKUP_ESTI_END).size()), 1);
    // The values come from the library's notification and not from the local variable, so they
    // show that the range made the trip through the intptr_t argument.
    QCOMPARE(r.lastRange.from_idx, 2);
    QCOMPARE(r.lastRange.end_pos, 7200.0);
}

void TestDalSim::motionStateByPointer()
{
    Recorder r;
    DalInit();
    DalVinSetCb(vinCb, &r);
    unsigned char md[128] = {};
    // The first and the last byte are set, so a bitmap cut short or shifted on its way is noticed.
    md[0] = 0x81;
    md[127] = 0x7e;
    DalSimMotionState(4, md);
    QVERIFY(DalSimWaitIdle());
    auto ev = r.of(2, CBT_VIN_MDSTATE);
    QCOMPARE(int(ev.size()), 1);
    QCOMPARE(ev[0].a, 4);
    QCOMPARE(int(r.lastMd[0]), 0x81);
    QCOMPARE(int(r.lastMd[127]), 0x7e);
}

// The generated history of a desktop run: the days up to the simulated
// clock (not the host's), the last of them recorded up to its present
// second, with no recording and no event item after it.
void TestDalSim::historyEndsAtTheClock_data()
{
    QTest::addColumn<QTime>("clock");
    QTest::addColumn<int>("dates");
    QTest::newRow("evening") << QTime(20, 30, 0) << 3;
    QTest::newRow("half a minute into the day") << QTime(0, 0, 30) << 3;
    // At midnight the 10th has no second behind it yet, so only the 8th and the 9th have
    // recordings. Half a minute later the 10th counts as a third day.
    QTest::newRow("midnight") << QTime(0, 0, 0) << 2;
}

void TestDalSim::historyEndsAtTheClock()
{
    QFETCH(QTime, clock);
    QFETCH(int, dates);
    // Seconds of the day before the clock: 20:30:00 gives 73800. Second number end is the first
    // one that must hold nothing.
    const int end = clock.msecsSinceStartOfDay() / 1000;
    QTemporaryDir dir;
    const QByteArray disk = QFile::encodeName(dir.path() + "/data0/data.db6");
    // Both the number of days and the clock have to be set before DalSimRecDbDates, since the
    // history it reports is built from them.
    qputenv("DAL_SIM_HISTORY_DAYS", "3");
    DalSysSetTime(QDateTime(QDate(2026, 3, 10), clock).toSecsSinceEpoch());
    const int made = DalSimRecDbDates();
    qunsetenv("DAL_SIM_HISTORY_DAYS");
    QCOMPARE(made, dates);
    // Each bit of the result is an hour, so bit 23 is the last hour of the 8th, the oldest of the
    // three days. The days just outside the range, the 7th and the 11th, must be empty.
    QVERIFY((DalSimRecDbHours(2026, 3, 8, 0, 0) >> 23) & 1);
    QCOMPARE(DalSimRecDbHours(2026, 3, 7, 0, 0), uint64_t(0));
    QCOMPARE(DalSimRecDbHours(2026, 3, 11, 0, 0), uint64_t(0));
    Db6File *f = Db6fOpen(disk.constData(), "", 0, 0, 1, 0);
    QVERIFY(f);
    const DbDate today = {2026, 3, 10, 0, 0};
    const int idx = Db6fDateIdxInSameDate(f, &today, 0);
    // With nothing recorded today the date has no index, and there is nothing further to read. The
    // file is closed on this path as well.
    if (end == 0) {
        QCOMPARE(idx, -1);
        Db6fClose(f);
        return;
    }
    QVERIFY(idx >= 0);
    // Nothing recorded in the hours, minutes and seconds after the clock.
    uint64_t a[32], b[32];
    QCOMPARE(Db6fReadReiDay(f, idx, a, b), 0);
    // Keeps the bits after the current hour. At 20:30:00 the shift is 21, so hours 21 and up must
    // be clear while hour 20, which is partly over, may be set.
    const uint64_t later = ~uint64_t(0) << (end / 3600 + 1);
    uint64_t any = 0;
    for (int ch = 0; ch < 32; ++ch) {
        QCOMPARE((a[ch] | b[ch]) & later, uint64_t(0));
        any |= a[ch] | b[ch];
    }
    // Without this an empty day would pass the checks for missing later bits.
    QVERIFY(any != 0);
    // The same check one level down, for the minutes of the current hour: at 20:30:00 the bits
    // from 31 up must be clear, and minute 30 is left to the check of the seconds.
    Db6fReadReiHour(f, idx, end / 3600, a, b);
    for (int ch = 0; ch < 32; ++ch)
        QCOMPARE((a[ch] | b[ch]) & (~uint64_t(0) << (end / 60 % 60 + 1)), uint64_t(0));
    Db6fReadReiMin(f, idx, end / 3600, end / 60 % 60, a, b);
    // There is no + 1 here, because the present second itself is not recorded yet. At 00:00:30 the
    // bits from 30 up must be clear; at 20:30:00 the shift is 0 and the whole minute must be
    // empty.
    for (int ch = 0; ch < 32; ++ch)
        QCOMPARE((a[ch] | b[ch]) & (~uint64_t(0) << (end % 60)), uint64_t(0));
    // Every item begins before it; recordings end by it.
    DayEventItem items[DB6_EVENTS_PER_PAGE];
    unsigned char area[164];
    int n = 0;
    // Reads the items page by page. Each round starts after the items already read, and a result
    // of 0 or less ends the loop.
    for (int first = 0; (n = Db6fReadItem(f, idx, first, DB6_EVENTS_PER_PAGE, area, items)) > 0; first += n) {
        for (int i = 0; i < n; ++i) {
            const DayEventItem &it = items[i];
            // The field sec2 counts half seconds, so it is halved to give whole seconds of the day
            // that can be compared with end.
            const int at = it.hour * 3600 + it.minute * 60 + it.sec2 / 2;
            QVERIFY2(at < end, qPrintable(QString("item of type %1 at %2").arg(it.type).arg(at)));
            // Types below 32 are recordings with a length, so their end is checked too; it may
            // fall exactly on the clock, while the start of an item has to lie before it.
            if (it.type < 32)
                QVERIFY(at + it.duration <= end);
        }
    }
    Db6fClose(f);
}

DVR_TEST_GUILESS_MAIN(TestDalSim)
#include "tst_dalsim.moc"
