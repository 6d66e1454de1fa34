// The device interface's state that more than one thread uses, each with
// one owner, driven from all its threads at once (tools/tsan.sh runs this
// under the thread sanitizer): the motion grid the remote client reads while
// the GUI thread takes the library's grids, the storage summary and disks it
// reads while the GUI thread checks the disks, the layout and page it reads
// while the layout thread changes them, the PTZ tour holds that the remote
// client sets, the clock tick counts down and the tour thread reads, and the
// playback cells that a layout change clears while the GUI thread takes the
// decoder's reports; the record database, the search mode and the playback
// state that the search's query thread works with while the layout thread
// draws and the GUI thread plays, steps months and reads day ids, and the
// playback that a day load stops, in either thread, before the day is read.
// Where a change is made whole under a lock, a second thread is also sent in
// while the writer stands half-way through it (the write hooks), so that a
// reader or writer that skips the lock fails the ordinary run too, not only
// the sanitizer's.
#include "../liveview/livefixture.h"
#include "netword.h"

#include "devicelayer.h"
#include "searchquery.h"
#include "tdatasetth.h"
#include "tptztourth.h"
#include "tsplitth.h"
#include "writehooks.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <cstdio>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>
#include "testmain.h"

namespace {

QByteArray packet(int cmd, const QByteArray &payload)
{
    NetPacket h;
    h.reserved = 0;
    h.cmd = uint16_t(cmd);
    h.len = payload.size();
    return QByteArray(reinterpret_cast<const char *>(&h), int(sizeof h)) + payload;
}

// A packet of a remote client, sent on the calling thread as the library's
// network thread sends it; the reply's bytes.
QByteArray ask(const QByteArray &bytes)
{
    NetReply reply;
    memset(&reply, 0, sizeof reply);
    DalSimNetSend(bytes.constData(), bytes.size(), &reply);
    return QByteArray(reply.buf, qBound(0, int(reply.len), int(sizeof reply.buf)));
}

// Keeps the GUI thread's events going until `done` holds.
template <class F>
bool runEventsUntil(F done, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A layout and page.
struct Shown {
    int lay, sw;
};

// The state letter of a thread of this process ('S' while it sleeps, as
// on a lock it waits for); 0 when unknown.
char threadState(long tid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/self/task/%ld/stat", tid);
    FILE *f = fopen(path, "r");
    if (!f)
        return 0;
    char buf[512];
    const size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    // "tid (name) S ...": the name may hold spaces and parentheses.
    const char *end = strrchr(buf, ')');
    return end && end[1] == ' ' ? end[2] : 0;
}

// The work of a second thread, done while a writer stands half-way through
// a change, at the write hook's point, the first time a writer reaches it
// after construction.  The writer waits there for the work to be done, for
// a second at most once it has begun: work that takes the change's lock
// waits for the writer instead, and finds the change whole.  The writer
// goes on early once the work's thread is seen asleep (waiting for it).
class GapVisitor
{
public:
    GapVisitor(WriteHooks::Point point, std::function<void()> work)
        : m_point(point), m_work(std::move(work)), m_thread([this] { visit(); })
    {
        WriteHooks::midWrite() = [this](WriteHooks::Point p) {
            if (p == m_point)
                atPoint();
        };
    }
    ~GapVisitor()
    {
        WriteHooks::midWrite() = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_stage == Waiting)
                m_stage = Cancelled;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    // True once a writer reached the point; the work is then done.
    bool visited()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        if (m_stage == Waiting || m_stage == Cancelled)
            return false;
        m_wake.wait(lock, [this] { return m_stage == Done; });
        return true;
    }

private:
    enum Stage { Waiting, Reached, Working, Done, Cancelled };

    void visit()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_tid = long(syscall(SYS_gettid));
        m_wake.wait(lock, [this] { return m_stage != Waiting; });
        if (m_stage == Cancelled)
            return;
        m_stage = Working;
        m_wake.notify_all();
        lock.unlock();
        m_work();
        lock.lock();
        m_stage = Done;
        m_wake.notify_all();
    }

    // On the writer's thread, its lock held.
    void atPoint()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        if (m_stage != Waiting)
            return;
        m_stage = Reached;
        m_wake.notify_all();
        m_wake.wait(lock, [this] { return m_stage != Reached; });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        // A few samples in a row: a thread that runs on is seldom caught
        // asleep twice.
        int asleep = 0;
        while (m_stage != Done && asleep < 5 && std::chrono::steady_clock::now() < end) {
            m_wake.wait_for(lock, std::chrono::milliseconds(2), [this] { return m_stage == Done; });
            asleep = threadState(m_tid) == 'S' ? asleep + 1 : 0;
        }
    }

    const WriteHooks::Point m_point;
    const std::function<void()> m_work;
    std::mutex m_lock;
    std::condition_variable m_wake;
    Stage m_stage = Waiting;
    long m_tid = 0;                    // the work's thread
    std::thread m_thread;
};

// A remote client's PTZ use holds its camera back from the tour this many
// clock ticks.
const int kRemoteHold = 20;

} // namespace

class TestThreadOwners : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void motionGridForTheRemoteClient();
    void diskViewForTheRemoteClient();
    void layoutAndPageForTheRemoteClient();
    void ptzTourHolds();
    void ptzTourHoldSetWhileCounted_data();
    void ptzTourHoldSetWhileCounted();
    void playbackCellsOfALayoutChange();
    void videoWindowsWhileTheLayoutChanges_data();
    void videoWindowsWhileTheLayoutChanges();
    void videoWindowsReadWhileRewritten();
    void searchDatabaseWhileTheGuiThreadActs_data();
    void searchDatabaseWhileTheGuiThreadActs();
    void searchDatabaseFromEveryThread();
    void queryResultsStayWithTheirRun_data();
    void playbackFilterWhileADayLoads_data();
    void playbackFilterWhileADayLoads();
    void queryResultsStayWithTheirRun();
    void playbackStopsBeforeADayIsRead_data();
    void playbackStopsBeforeADayIsRead();

private:
    void startLibrary();
    // Two layouts of the unit with different pages: a torn pair is neither.
    bool twoLayouts(Shown *a, Shown *b);
    // A backed-up database file "/backup/DVR_0.exe" on the USB medium.
    bool writeBackupFile();
    std::unique_ptr<LiveFixture> m_fx;
};

void TestThreadOwners::init()
{
    m_fx.reset(new LiveFixture);
}

void TestThreadOwners::cleanup()
{
    DalStop();
    QCoreApplication::processEvents();
    g_api.decStop();
    g_api.closeDb();
    g_api.m_mode = 0;
    g_api.m_searchMode = 0;
    m_fx.reset();
}

void TestThreadOwners::startLibrary()
{
    DalInit();
    DalSimSetManualTick(true);
    DalIoSetCb(CbIo, &g_api);
    DalVinSetCb(CbVin, &g_api);
    DalDecSetCb(CbDecInfo, &g_api);
    DalNetSetCb(CbNet, &g_api);
    DalStart();
}

bool TestThreadOwners::twoLayouts(Shown *a, Shown *b)
{
    a->lay = -1;
    b->lay = -1;
    for (int n = 0; n < g_api.m_numLayout; ++n) {
        const int lay = g_api.layoutAt(n);
        if (a->lay < 0 && g_api.numLayoutSwitch(lay) > 1)
            *a = Shown{lay, 1};
        else if (b->lay < 0)
            *b = Shown{lay, 0};
    }
    return a->lay >= 0 && b->lay >= 0 && a->lay != b->lay;
}

bool TestThreadOwners::writeBackupFile()
{
    QDir().mkpath(m_fx->box().path("/backup"));
    QFile f(m_fx->box().path("/backup/DVR_0.exe"));
    return f.open(QIODevice::WriteOnly) && f.write("db") == 2;
}

// The library's motion grids reach the GUI thread while a remote client
// asks for the grid: each answer is one grid the library sent, whole.
void TestThreadOwners::motionGridForTheRemoteClient()
{
    startLibrary();
    const QByteArray query = packet(0x614, word(51));
    unsigned char grid[128];
    memset(grid, 5, sizeof grid);
    DalSimMotionState(0, grid);
    QVERIFY(DalSimWaitIdle());
    QCoreApplication::processEvents();
    QCOMPARE(ask(query), word(51) + QByteArray(128, char(5)));

    // Asked while the GUI thread has cleared the grid for the next one: the
    // answer is the next grid, whole.
    {
        QByteArray answer;
        GapVisitor gap(WriteHooks::MotionGrid, [&] { answer = ask(query); });
        memset(grid, 6, sizeof grid);
        DalSimMotionState(1, grid);
        QVERIFY(DalSimWaitIdle());
        QVERIFY(runEventsUntil([&] { return gap.visited(); }, 10000));
        QCOMPARE(answer, word(51) + QByteArray(128, char(6)));
    }

    std::atomic<bool> stop{false};
    std::atomic<int> answers{0};
    std::atomic<int> mixed{0};
    std::thread net([&] {
        while (!stop) {
            const QByteArray grid = ask(query).mid(4);
            if (grid.size() != 128 || grid.count(grid.at(0)) != 128)
                ++mixed;
            ++answers;
        }
    });
    for (int i = 1; i <= 60; ++i) {
        memset(grid, i, sizeof grid);
        DalSimMotionState(i % 4, grid);
        if (i % 10 == 0) {
            QVERIFY(DalSimWaitIdle());
            QCoreApplication::processEvents();
        }
    }
    QVERIFY(DalSimWaitIdle());
    QVERIFY(runEventsUntil([&] { return answers > 20; }));
    stop = true;
    net.join();
    QCOMPARE(mixed.load(), 0);
    QCOMPARE(ask(query), word(51) + QByteArray(128, char(60)));
}

// The GUI thread's storage check stores the storage summary and the disks
// for the remote client's thread, which answers its storage and S.M.A.R.T.
// queries from them: asked while the check has stored the new summary but
// not yet the disks, the answers are both of the new check, not a summary
// of one check with the disks of the last.
void TestThreadOwners::diskViewForTheRemoteClient()
{
    startLibrary();
    QVERIFY(DalSimDiskCount() > 1);
    LiveFixture::work<PropDevices>(IDX_PROP_DEVICES)->storage = DalSimDiskCount();
    const QByteArray storage = packet(0x614, word(69));
    const QByteArray smart = packet(0x614, word(72));
    // The disks mounted and checked.
    Db6CheckSd(&g_api.m_sdInfo);
    g_api.checkStorage();
    const QByteArray smartBefore = ask(smart);
    const QByteArray storageBefore = ask(storage);

    // Disk 2 fills and goes bad.
    DalSimDisk d = DalSimDiskState(1);
    d.used = d.capacity / 2;
    d.good = false;
    DalSimSetDisk(1, d);
    QByteArray storageSeen, smartSeen;
    {
        GapVisitor gap(WriteHooks::DiskView, [&] {
            smartSeen = ask(smart);
            storageSeen = ask(storage);
        });
        g_api.checkStorage();
        QVERIFY(gap.visited());
    }
    const QByteArray smartAfter = ask(smart);
    const QByteArray storageAfter = ask(storage);
    QVERIFY(smartAfter != smartBefore);
    QVERIFY(storageAfter != storageBefore);
    QCOMPARE(smartSeen, smartAfter);
    QCOMPARE(storageSeen, storageAfter);
}

// The layout thread switches between two layouts while a remote client
// asks which one is on screen: each answer is a layout with its own page.
void TestThreadOwners::layoutAndPageForTheRemoteClient()
{
    startLibrary();
    Shown a, b;
    QVERIFY(twoLayouts(&a, &b));
    LiveFixture::show(a.lay, a.sw);
    const QByteArray pairA = word(a.lay) + word(a.sw);
    const QByteArray pairB = word(b.lay) + word(b.sw);
    QCOMPARE(ask(packet(0x620, QByteArray())), pairA);

    // Asked while the layout thread has stored the new layout but not yet
    // its page: the answer is the new pair.
    {
        QByteArray answer;
        GapVisitor gap(WriteHooks::LayoutPair, [&] { answer = ask(packet(0x620, QByteArray())); });
        TSplitTh split(nullptr);
        split.request(b.lay, b.sw, -1);
        QVERIFY(runEventsUntil([&] { return split.doneCount() == 1 && !split.busy(); }));
        QVERIFY(split.wait(10000));
        QVERIFY(gap.visited());
        QCOMPARE(answer, pairB);
    }
    LiveFixture::show(a.lay, a.sw);

    std::atomic<bool> stop{false};
    std::atomic<int> answers{0};
    std::atomic<int> torn{0};
    std::thread net([&] {
        const QByteArray query = packet(0x620, QByteArray());
        while (!stop) {
            const QByteArray pair = ask(query);
            if (pair != pairA && pair != pairB)
                ++torn;
            ++answers;
        }
    });
    TSplitTh split(nullptr);
    const int changes = 30;
    for (int i = 0; i < changes; ++i) {
        const Shown &next = i % 2 ? a : b;
        split.request(next.lay, next.sw, -1);
        QVERIFY(runEventsUntil([&] { return split.doneCount() == i + 1 && !split.busy(); }));
    }
    QVERIFY(split.wait(10000));
    QVERIFY(runEventsUntil([&] { return answers > changes; }));
    stop = true;
    net.join();
    QCOMPARE(torn.load(), 0);
    QCOMPARE(g_api.m_layout.load(), a.lay);
    QCOMPARE(g_api.m_sw.load(), a.sw);
    QCOMPARE(ask(packet(0x620, QByteArray())), pairA);
}

// A remote client holds camera 0 back from its tour while the clock ticks
// count the holds down and the tour thread makes its passes: the tour
// leaves the camera alone until its hold has run out.
void TestThreadOwners::ptzTourHolds()
{
    startLibrary();
    TPtztourth *tour = g_api.m_ptzTour;
    QVERIFY(tour);
    {
        std::lock_guard<std::mutex> lock(tour->m_lock);
        for (PtzTourRec &rec : tour->m_tour)
            memset(&rec, 0, sizeof rec);
        PtzTourRec &rec = tour->m_tour[0];
        rec.driver = 1;
        rec.active = 1;
        rec.tourOn = 1;
        rec.addr = 5;
        rec.dwell = 1;
        rec.left = 1;
        rec.steps[0] = 3;
    }

    // All three at once.
    std::atomic<bool> stop{false};
    std::atomic<int> passes{0};
    std::thread net([&] {
        while (!stop)
            CbNet(&g_api, CBT_NET_PTZ_HOLD, nullptr, nullptr, 0);
    });
    std::thread passer([&] {
        while (!stop) {
            tour->runPass();
            ++passes;
        }
    });
    for (int t = 1; t <= 30; ++t) {
        QCOMPARE(DalSimTick(1), 1);
        QCoreApplication::processEvents();
    }
    QVERIFY(runEventsUntil([&] { return passes > 30; }));
    stop = true;
    net.join();
    passer.join();
    QVERIFY(DalSimWaitIdle());
    QCoreApplication::processEvents();

    // The hold of a remote client, counted down tick by tick.
    CbNet(&g_api, CBT_NET_PTZ_HOLD, nullptr, nullptr, 0);
    int held[PROP_MAX_CH];
    g_api.readPtzHolds(held);
    const int hold = held[0];
    QVERIFY(hold > 1);
    DalSimClearJournal();
    for (int left = hold; left > 0; --left) {
        tour->runPass();
        QCOMPARE(DalSimJournalCount("DalPtzPreset"), 0);
        QCOMPARE(DalSimTick(1), 1);
        QTRY_VERIFY((g_api.readPtzHolds(held), held[0] == left - 1));
    }
    tour->runPass();
    QCOMPARE(DalSimJournalCount("DalPtzPreset"), 1);
}

namespace {

// What changes a PTZ tour hold on another thread than the clock tick's.
enum HoldWriter { RemoteHold, AlarmPreset, AlarmApply, PtzApply };

} // namespace

void TestThreadOwners::ptzTourHoldSetWhileCounted_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<int>("held");     // camera 1's hold after the tick and the change
    QTest::newRow("a remote client holds the camera") << int(RemoteHold) << kRemoteHold;
    QTest::newRow("an alarm preset holds it") << int(AlarmPreset) << 86400;
    QTest::newRow("the alarm page's apply frees it") << int(AlarmApply) << 0;
    QTest::newRow("the PTZ page's apply frees it") << int(PtzApply) << 0;
}

// A hold changed on another thread while the clock tick counts camera 1's
// hold down: the change is not lost under the count, which is made before
// or after it.  A remote client's camera would be moved by its tour, a
// camera parked at its alarm preset sent back to it, or a camera the apply
// freed kept from its tour.
void TestThreadOwners::ptzTourHoldSetWhileCounted()
{
    QFETCH(int, writer);
    QFETCH(int, held);
    startLibrary();
    // Motion on camera 2 sends camera 1 to preset 3.
    LiveFixture::work<PropAlarm>(IDX_PROP_ALARM)->preset_motion[1][0] = 3;
    g_api.m_ptzBusy = 0;
    g_api.holdPtzTour(0, 3);
    {
        GapVisitor gap(WriteHooks::PtzHoldCount, [&] {
            switch (writer) {
            case RemoteHold:
                CbNet(&g_api, CBT_NET_PTZ_HOLD, nullptr, nullptr, 0);
                break;
            case AlarmPreset:
                g_api.fireAlarmout(SIG_VIN_MD, 1, 1);
                break;
            case AlarmApply:
                g_api.alarmSetdevice();
                break;
            case PtzApply:
                g_api.ptzSetdevice(-1, 1);
                break;
            default:
                break;
            }
        });
        QCOMPARE(DalSimTick(1), 1);
        QVERIFY(DalSimWaitIdle());
        QVERIFY(runEventsUntil([&] { return gap.visited(); }, 10000));
    }
    int holds[PROP_MAX_CH];
    g_api.readPtzHolds(holds);
    QCOMPARE(holds[0], held);
}

// A layout change in panorama playback starts every cell's time afresh; the
// cells are the GUI thread's, where the decoder's reports are taken, while
// the change runs on the layout thread.
void TestThreadOwners::playbackCellsOfALayoutChange()
{
    startLibrary();
    Shown a, b;
    QVERIFY(twoLayouts(&a, &b));
    LiveFixture::show(a.lay, 0);
    g_api.m_mode = 1;
    g_api.m_searchMode = 4;
    const int cells = qMin(TDVRAPI::numLayoutCam(b.lay), 32);

    static DecInfoBlock report;
    memset(&report, 0, sizeof report);
    report.time.year = 2025;
    report.time.month = 11;
    report.time.day = 15;
    report.time.sec = 7200;
    for (DecChannelInfo &c : report.ch) {
        c.year = 2025;
        c.month = 11;
        c.day = 15;
        c.sec = 7200;
        c.width = 704;
        c.height = 480;
    }
    g_api.runDecInfo(CBT_DEC_TIME, &report);
    QCOMPARE(int(g_api.m_decInfo.ch[0].sec), 7200);

    // The cells are cleared in the GUI thread, after the change itself.
    TSplitTh split(nullptr);
    split.request(b.lay, 0, -1);
    QVERIFY(split.wait(10000));
    QCOMPARE(g_api.m_layout.load(), b.lay);
    QCOMPARE(int(g_api.m_decInfo.ch[0].sec), 7200);
    QTRY_COMPARE(g_api.m_decInfo.ch[0].year, 0);
    QCOMPARE(int(g_api.m_decInfo.ch[0].sec), 0);

    // So the same second again redraws every cell.
    QSignalSpy lines(&g_api, SIGNAL(sg_infoLine(int,QString)));
    g_api.runDecInfo(CBT_DEC_TIME, &report);
    QCOMPARE(lines.size(), cells);

    // Layout changes while the decoder reports.
    std::atomic<bool> stop{false};
    std::thread decoder([&] {
        DecInfoBlock info = report;
        while (!stop) {
            info.time.sec += 1;
            for (DecChannelInfo &c : info.ch)
                c.sec = info.time.sec;
            CbDecInfo(&g_api, CBT_DEC_TIME, &info);
            QThread::msleep(1);
        }
    });
    const int changes = 20;
    for (int i = 0; i < changes; ++i) {
        split.request(i % 2 ? b.lay : a.lay, 0, -1);
        QVERIFY(runEventsUntil([&] { return split.doneCount() == i + 2 && !split.busy(); }));
    }
    QVERIFY(split.wait(10000));
    stop = true;
    decoder.join();
    QCoreApplication::processEvents();
    QCOMPARE(g_api.m_layout.load(), b.lay);
}

namespace {

// The GUI thread's readers of the video windows of the layout on screen.
enum WindowReader { VideoLoss, PosText, DecoderPicture, DecoderTime, MousePoint };

// The window of camera ch in the layout on screen, empty when it has none.
QRect windowOf(int ch)
{
    VidWnd wnd[32];
    const int n = g_api.videoWindows(wnd);
    for (int i = 0; i < n; ++i)
        if (wnd[i].ch == ch)
            return QRect(wnd[i].x, wnd[i].y, wnd[i].w, wnd[i].h);
    return QRect();
}

QRect repaintOf(const QList<QVariant> &message)
{
    const int xy = message.at(1).toInt();
    const int wh = message.at(2).toInt();
    return QRect(xy >> 16, xy & 0xffff, wh >> 16, wh & 0xffff);
}

} // namespace

void TestThreadOwners::videoWindowsWhileTheLayoutChanges_data()
{
    QTest::addColumn<int>("reader");
    QTest::newRow("video loss repaints its cell") << int(VideoLoss);
    QTest::newRow("POS text takes its cell's area") << int(PosText);
    QTest::newRow("decoder picture repaints its cell") << int(DecoderPicture);
    QTest::newRow("decoder time sizes its cell's line") << int(DecoderTime);
    QTest::newRow("mouse point finds its camera") << int(MousePoint);
}

// The layout thread rewrites the video windows while the GUI thread reads
// them for the library's events, the decoder's reports and the mouse; once
// the layout stands, each reads the windows of that layout.
void TestThreadOwners::videoWindowsWhileTheLayoutChanges()
{
    QFETCH(int, reader);
    startLibrary();
    DalPosSetCb(CbPos, &g_api);
    Shown a, b;
    QVERIFY(twoLayouts(&a, &b));
    // Camera 1 has a window in layout b.
    QVERIFY(TDVRAPI::numLayoutCam(b.lay) > 1);
    LiveFixture::show(b.lay, 0);
    g_api.m_osdPosNotify = 1;
    if (reader == DecoderTime) {
        g_api.m_mode = 1;
        g_api.m_searchMode = 4;
    }
    static DecInfoBlock info;
    memset(&info, 0, sizeof info);
    int round = 0;
    // One read; the GUI thread takes the library's events in its turn.
    auto read = [&] {
        ++round;
        switch (reader) {
        case VideoLoss:
            DalSimVideoLoss(1, round % 2);
            break;
        case PosText:
            DalSimPosText(1, "SALE 4.20", 1, CBT_POS_TEXTIN);
            break;
        case DecoderPicture:
            info.ch[1].width = round % 2 ? 704 : 0;
            info.ch[1].height = round % 2 ? 480 : 0;
            g_api.runDecInfo(1, &info);
            break;
        case DecoderTime:
            info.time.year = 2025;
            info.time.sec = round;
            info.ch[1].year = 2025;
            info.ch[1].sec = round;
            info.ch[1].width = 704;
            g_api.runDecInfo(CBT_DEC_TIME, &info);
            break;
        case MousePoint:
            g_api.cellAt(10 + round % 300, 10 + round % 200);
            break;
        default:
            break;
        }
    };

    TSplitTh split(nullptr);
    const int changes = 20;
    for (int i = 0; i < changes; ++i) {
        split.request(i % 2 ? b.lay : a.lay, 0, -1);
        QVERIFY(runEventsUntil([&] {
            read();
            return split.doneCount() == i + 1 && !split.busy();
        }));
    }
    QVERIFY(split.wait(10000));
    QVERIFY(DalSimWaitIdle());
    QCoreApplication::processEvents();
    QCOMPARE(g_api.m_layout.load(), b.lay);

    // The layout stands: one more read, of its windows.
    const QRect cell = windowOf(1);
    QVERIFY(!cell.isEmpty());
    QSignalSpy messages(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    auto repaints = [&] {
        QList<QRect> out;
        for (const QList<QVariant> &m : messages)
            if (m.at(0).toInt() == SIG_OSD_POS_UPDATE)
                out << repaintOf(m);
        return out;
    };
    switch (reader) {
    case VideoLoss:
        read();
        QVERIFY(DalSimWaitIdle());
        QTRY_VERIFY(repaints().contains(cell));
        break;
    case PosText: {
        read();
        QVERIFY(DalSimWaitIdle());
        QTRY_VERIFY(g_api.m_textIn.area[1].valid);
        // No skin: its design pixels.
        const TextInArea &area = g_api.m_textIn.area[1];
        QCOMPARE(area.areaX, cell.x() + 8);
        QCOMPARE(area.areaW, cell.width() - 14);
        break;
    }
    case DecoderPicture:
        read();
        QVERIFY(repaints().contains(cell.adjusted(1, 1, -1, -1)));
        break;
    case DecoderTime: {
        QSignalSpy lines(&g_api, SIGNAL(sg_infoLine(int,QString)));
        read();
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.at(0).at(0).toInt(), 1);
        break;
    }
    case MousePoint:
        QCOMPARE(g_api.cellAt(cell.x() + cell.width() / 2, cell.y() + cell.height() / 2), 1);
        break;
    default:
        break;
    }
    g_api.m_osdPosNotify = 0;
}

// Read while the layout thread has stored the windows of a layout of 4 cells
// in place of 16 but not yet their count: the reader gets the 4 windows.
void TestThreadOwners::videoWindowsReadWhileRewritten()
{
    startLibrary();
    const int sixteen = 9;
    const int four = 2;
    QCOMPARE(TDVRAPI::numLayoutCam(sixteen), 16);
    QCOMPARE(TDVRAPI::numLayoutCam(four), 4);
    auto windows = [] {
        VidWnd wnd[32];
        const int n = g_api.videoWindows(wnd);
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << QStringLiteral("%1,%2 %3x%4 camera %5").arg(wnd[i].x).arg(wnd[i].y).arg(wnd[i].w)
                       .arg(wnd[i].h).arg(wnd[i].ch);
        return out;
    };
    LiveFixture::show(four, 0);
    const QStringList fourWindows = windows();
    QCOMPARE(fourWindows.size(), 4);
    LiveFixture::show(sixteen, 0);

    QStringList seen;
    {
        GapVisitor gap(WriteHooks::VideoWindows, [&] { seen = windows(); });
        TSplitTh split(nullptr);
        split.request(four, 0, -1);
        QVERIFY(runEventsUntil([&] { return split.doneCount() == 1 && !split.busy(); }));
        QVERIFY(split.wait(10000));
        QVERIFY(gap.visited());
    }
    QCOMPARE(seen, fourWindows);
}

namespace {

// The record database of the search tests: the 10th of February and the 5th
// of March 2026 recorded by cameras 0..2, each with two POS receipts.
void recordSearchDays()
{
    for (const QDate &d : {QDate(2026, 2, 10), QDate(2026, 3, 5)}) {
        const int occ = DalSimRecDbAddDate(d.year(), d.month(), d.day());
        for (int ch = 0; ch < 3; ++ch)
            DalSimRecDbAddRecording(d.year(), d.month(), d.day(), occ, ch, 0, 0, 3600);
        DalSimRecDbAddEvent(d.year(), d.month(), d.day(), occ, 0x80, 600, 5, "TOTAL 9.99");
        DalSimRecDbAddEvent(d.year(), d.month(), d.day(), occ, 0x81, 1200, 5, "BREAD 2.50\nTOTAL 2.50");
    }
}

// A query of the search window in March 2026: a database open in `mode`
// (POS: the text "TOTAL"), or a day load of the 5th.
SearchQuery searchQuery(int mode, int lines, const char *db = "")
{
    SearchQuery q;
    memset(&q, 0, sizeof q);
    q.mode = mode;
    q.evttype = mode == 2 ? 5 : 0;
    q.year = 2026;
    q.month = 3;
    q.day = 5;
    q.dayidx = -1;
    q.page = -1;
    q.chkday = 1;
    q.lines = lines;
    qstrncpy(q.szdb, db, sizeof q.szdb);
    if (mode == 2)
        qstrncpy(q.text, "TOTAL", sizeof q.text);
    return q;
}

// The query thread's runs, counted in the GUI thread after each hand-back.
struct QueryRuns {
    explicit QueryRuns(TDatasetTh *th) : th(th)
    {
        QObject::connect(th, &QThread::finished, &context, [this] { ++ended; });
    }
    // One command, started as the search window starts it.
    void start(int cmd, const SearchQuery &q)
    {
        QVERIFY(th->set(cmd, &q));
        th->start(QThread::InheritPriority);
        ++started;
    }
    bool done() const { return ended == started && !th->isRunning(); }
    // Runs and hands back the command.
    bool run(int cmd, const SearchQuery &q)
    {
        start(cmd, q);
        return runEventsUntil([this] { return done(); }, 10000);
    }
    TDatasetTh *th;
    QObject context;
    int started = 0;
    int ended = 0;
};

// A library call held for the test (DalSimHoldCall); let go when the test
// leaves, also after a failed check, before the thread standing in it is
// waited for: made after the thread object.
struct HeldCall {
    explicit HeldCall(const char *name) { DalSimHoldCall(name); }
    ~HeldCall() { DalSimReleaseCall(); }
};

// What the GUI thread does while the query thread stands in the library.
enum GuiAction { BackToLive, TimeSearch, MonthStep, PlayRequest };

} // namespace

void TestThreadOwners::searchDatabaseWhileTheGuiThreadActs_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("held");   // where the query thread stands
    QTest::addColumn<int>("action");
    QTest::newRow("back to live view during a POS open")
        << int(TDatasetTh::Cmd_OpenDb) << QByteArray("Db6fOpen") << int(BackToLive);
    QTest::newRow("a time search opens during a POS open")
        << int(TDatasetTh::Cmd_OpenDb) << QByteArray("Db6fOpen") << int(TimeSearch);
    QTest::newRow("a month step during a POS day load")
        << int(TDatasetTh::Cmd_LoadDay) << QByteArray("Db6fDateIdxInSameDate") << int(MonthStep);
    QTest::newRow("play during a POS day load")
        << int(TDatasetTh::Cmd_LoadDay) << QByteArray("Db6fDateIdxInSameDate") << int(PlayRequest);
}

// The search's query thread opens the database or loads a day while the GUI
// thread goes back to live view, opens a time search, steps the month or
// plays: what the GUI thread did stands, and the database, the search mode
// and the playback state are one whole afterwards.  The library holds the
// query thread at a call of its command while the GUI thread acts.
void TestThreadOwners::searchDatabaseWhileTheGuiThreadActs()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, held);
    QFETCH(int, action);
    startLibrary();
    recordSearchDays();
    g_api.m_mode = 1;
    g_api.m_searchMode = 0;
    TDatasetTh th(nullptr);
    QueryRuns runs(&th);
    const SearchQuery pos = searchQuery(2, 7);
    if (cmd == TDatasetTh::Cmd_LoadDay) {
        // A POS search open, its newest month shown.
        QVERIFY(runs.run(TDatasetTh::Cmd_OpenDb, pos));
        QCOMPARE(g_api.m_searchMode.load(), 2);
        QCOMPARE(th.m_resultData, static_cast<void *>(&g_api.m_monthMap));
        QCOMPARE(g_api.m_monthMap.month, 3);
    }
    if (action == PlayRequest) {
        // The day loaded and playing.
        QVERIFY(runs.run(TDatasetTh::Cmd_LoadDay, pos));
        QVERIFY(g_api.m_curDayId >= 0);
        QVERIFY(g_api.decStart(0, 10, 0, 1.0) >= 0);
        QVERIFY(g_api.isPlay());
    }

    HeldCall hold(held.constData());
    runs.start(cmd, pos);
    // The thread stands in the call while the GUI thread acts.
    QVERIFY(DalSimWaitHeld());
    switch (action) {
    case BackToLive:
        // As the main window goes back to live view.
        g_api.stopPbPip();
        g_api.setMode(0);
        g_api.closeDb();
        g_api.decStop();
        break;
    case TimeSearch: {
        // As the main window opens a time search for the search window.
        const SearchQuery time = searchQuery(0, 3);
        QVERIFY(g_api.readyFordb(&time));
        QVERIFY(g_api.loadMonth());
        break;
    }
    case MonthStep:
        // The calendar's previous month.
        QVERIFY(g_api.moveMonth(-1));
        QCOMPARE(g_api.m_monthMap.month, 2);
        break;
    case PlayRequest:
        // As the main window's play request: a running playback moves,
        // else one starts.
        if (g_api.isPlay())
            g_api.decPos(1200);
        else
            QVERIFY(g_api.decStart(0, 20, 0, 1.0) >= 0);
        g_api.decRate(1.0);
        break;
    default:
        break;
    }
    DalSimReleaseCall();
    QVERIFY(runEventsUntil([&] { return runs.done(); }, 10000));
    QCoreApplication::processEvents();

    switch (action) {
    case BackToLive:
        // Nothing open in live view, and no result for the search window.
        QVERIFY(!g_api.m_dbf);
        QCOMPARE(g_api.m_extDb, 0);
        QCOMPARE(g_api.m_searchMode.load(), 0);
        QCOMPARE(th.m_resultType, 78);
        break;
    case TimeSearch:
        // The time search's database, lines and filter.
        QVERIFY(g_api.m_dbf);
        QCOMPARE(g_api.m_searchMode.load(), 0);
        QCOMPARE(g_api.m_pageSize, 3);
        QCOMPARE(g_api.m_evtType, 0);
        QCOMPARE(th.m_resultType, 78);
        break;
    case MonthStep:
        // The month shown, and no day of another month selected in it.
        QCOMPARE(g_api.m_monthMap.month, 2);
        QVERIFY2(g_api.m_curDayId < 0 || g_api.m_dbMonth == g_api.m_monthMap.month,
                 qPrintable(QString::asprintf("day %d of month %d selected", g_api.m_curDayId,
                                              g_api.m_dbMonth)));
        QCOMPARE(th.m_resultType, 78);
        break;
    case PlayRequest:
        // The playback the user asked for runs, and the device interface
        // knows it.
        QVERIFY(g_api.isPlay());
        QVERIFY(DalSimDecPosition() >= 0);
        QCOMPARE(g_api.m_pbRate, 1.0);
        break;
    default:
        break;
    }
}

// The query thread opens the database (the disks' in POS and panorama
// search, a backed-up file) and loads days while the layout thread draws,
// the decoder reports and the GUI thread reads day ids, takes the mouse,
// opens and closes its own searches and steps the month; afterwards one
// more open and day load of the thread stand whole.
void TestThreadOwners::searchDatabaseFromEveryThread()
{
    startLibrary();
    DalDecSetCb(CbDecInfo, &g_api);
    recordSearchDays();
    QVERIFY(writeBackupFile());
    Shown a, b;
    QVERIFY(twoLayouts(&a, &b));
    LiveFixture::show(a.lay, 0);
    g_api.m_mode = 1;
    g_api.m_searchMode = 0;

    std::atomic<bool> stop{false};
    std::thread decoder([&] {
        DecInfoBlock info;
        memset(&info, 0, sizeof info);
        info.time.year = 2026;
        info.time.month = 3;
        info.time.day = 5;
        for (int n = 0; !stop; ++n) {
            info.time.sec = n % 3600;
            for (DecChannelInfo &c : info.ch) {
                c.year = 2026;
                c.sec = info.time.sec;
                c.width = n % 2 ? 704 : 0;
                c.height = 480;
            }
            qstrncpy(info.ch[1].pos, n % 2 ? "TOTAL 9.99" : "", sizeof info.ch[1].pos);
            CbDecInfo(&g_api, CBT_DEC_TIME, &info);
            CbDecInfo(&g_api, 1, &info);
            CbDecInfo(&g_api, CBT_DEC_TEXTIN_CH + 1, &info);
            QThread::msleep(1);
        }
    });

    TDatasetTh th(nullptr);
    QueryRuns runs(&th);
    TSplitTh split(nullptr);
    const SearchQuery opens[] = {searchQuery(2, 7), searchQuery(4, 7), searchQuery(2, 7, "/backup/DVR_0.exe")};
    const SearchQuery time = searchQuery(0, 3);
    int gui = 0;
    for (int round = 0; round < 24; ++round) {
        if (round % 2 == 0)
            runs.start(TDatasetTh::Cmd_OpenDb, opens[round / 2 % 3]);
        else
            runs.start(TDatasetTh::Cmd_LoadDay, opens[0]);
        split.request(round % 2 ? b.lay : a.lay, 0, -1);
        QVERIFY(runEventsUntil([&] {
            // The GUI thread's own: a day id for playing the present, the
            // mouse over the layout, and now and then a search of its own.
            g_api.dayIdOf(QDate(2026, 3, 5));
            g_api.playbackGrid();
            g_api.cellAt(10 + gui % 300, 10 + gui % 200);
            switch (++gui % 40) {
            case 10:
                if (g_api.readyFordb(&time))
                    g_api.loadMonth();
                break;
            case 20:
                g_api.moveMonth(-1);
                break;
            case 30:
                g_api.closeDb();
                break;
            default:
                break;
            }
            return runs.done() && !split.busy();
        }));
    }
    QVERIFY(split.wait(10000));
    stop = true;
    decoder.join();
    QVERIFY(DalSimWaitIdle());
    QCoreApplication::processEvents();

    // Now alone: the POS search's database and the 5th of March.
    QVERIFY(runs.run(TDatasetTh::Cmd_OpenDb, opens[0]));
    QCOMPARE(th.m_resultType, 63);
    QCOMPARE(th.m_resultData, static_cast<void *>(&g_api.m_monthMap));
    QCOMPARE(g_api.m_searchMode.load(), 2);
    QVERIFY(g_api.m_dbf);
    QCOMPARE(g_api.m_extDb, 0);
    QCOMPARE(g_api.m_monthMap.month, 3);
    QCOMPARE(g_api.m_monthMap.day[5], 1);
    QVERIFY(runs.run(TDatasetTh::Cmd_LoadDay, opens[0]));
    QCOMPARE(th.m_resultType, 64);
    QCOMPARE(th.m_resultData, static_cast<void *>(&g_api.m_dayEvents));
    QCOMPARE(g_api.m_dayEvents.count, 2);
    QCOMPARE(QByteArray(g_api.m_dayEvents.text[1]), QByteArray("BREAD 2.50\nTOTAL 2.50"));
    QCOMPARE(g_api.m_curDayId, g_api.dayIdOf(QDate(2026, 3, 5)));
}

void TestThreadOwners::queryResultsStayWithTheirRun_data()
{
    QTest::addColumn<bool>("nextEnds");    // the day load ends before the open's end arrives
    QTest::newRow("next run still running") << false;
    QTest::newRow("next run ended too") << true;
}

// The query thread's next command starts before the end of its last one
// has reached the GUI thread, and the next one runs on or has ended too:
// the window, taking each end as it comes (reading the result the thread
// handed back, as TSearchWnd::sl_datasetThEnd does), reads each run's own
// result, and the next run's copy is taken back whole after its own end.
void TestThreadOwners::queryResultsStayWithTheirRun()
{
    QFETCH(bool, nextEnds);
    startLibrary();
    recordSearchDays();
    g_api.m_mode = 1;
    TDatasetTh th(nullptr);
    QObject window;
    QVector<QPair<int, void *>> replies;
    QVector<int> dayEvents;                 // the day's events at each reply
    QObject::connect(&th, &QThread::finished, &window, [&] {
        replies.append(qMakePair(th.m_resultType, th.m_resultData));
        dayEvents.append(g_api.m_dayEvents.count);
    });
    const SearchQuery pos = searchQuery(2, 7);
    QVERIFY(th.set(TDatasetTh::Cmd_OpenDb, &pos));
    th.start();
    QVERIFY(th.wait(10000));

    // The day load stands in the library while the open's end arrives, or
    // has ended with both ends still queued, the open's first.
    std::unique_ptr<HeldCall> hold;
    if (!nextEnds)
        hold.reset(new HeldCall("Db6fDateIdxInSameDate"));
    QVERIFY(th.set(TDatasetTh::Cmd_LoadDay, &pos));
    th.start();
    if (nextEnds)
        QVERIFY(th.wait(10000));
    else
        QVERIFY(DalSimWaitHeld());
    QVERIFY(runEventsUntil([&] { return replies.size() >= 1; }));
    QCOMPARE(replies.at(0).first, 63);
    QCOMPARE(replies.at(0).second, static_cast<void *>(&g_api.m_monthMap));
    QCOMPARE(g_api.m_monthMap.month, 3);
    QCOMPARE(dayEvents.at(0), 0);

    DalSimReleaseCall();
    QVERIFY(runEventsUntil([&] { return replies.size() == 2 && !th.isRunning(); }));
    QCOMPARE(replies.at(1).first, 64);
    QCOMPARE(replies.at(1).second, static_cast<void *>(&g_api.m_dayEvents));
    QCOMPARE(g_api.m_dayEvents.count, 2);
    QCOMPARE(g_api.m_curDayId, g_api.dayIdOf(QDate(2026, 3, 5)));
    QCoreApplication::processEvents();
    QCOMPARE(replies.size(), 2);
}

void TestThreadOwners::playbackFilterWhileADayLoads_data()
{
    QTest::addColumn<bool>("testPlayback");
    QTest::newRow("the present played from live") << false;
    QTest::newRow("the test playback") << true;
}

// A time search's day loads in the query thread while the GUI thread
// starts a playback that plays without the search's recording filter: the
// filter stays off after the hand-back, and the load brings no result.
void TestThreadOwners::playbackFilterWhileADayLoads()
{
    QFETCH(bool, testPlayback);
    startLibrary();
    recordSearchDays();
    g_api.m_mode = 1;
    SearchQuery time = searchQuery(0, 3);
    time.eventOnly = 1;
    QVERIFY(g_api.readyFordb(&time));
    QVERIFY(g_api.loadMonth());
    QCOMPARE(g_api.m_reiFilter, 1);
    TDatasetTh th(nullptr);
    QueryRuns runs(&th);
    HeldCall hold("Db6fDateIdxInSameDate");
    runs.start(TDatasetTh::Cmd_LoadDay, time);
    QVERIFY(DalSimWaitHeld());
    // Whether anything plays does not matter here.
    if (testPlayback)
        g_api.runTestDec();
    else
        g_api.decStart(-1, 0, 0, 1.0);
    QCOMPARE(g_api.m_reiFilter, 0);
    DalSimReleaseCall();
    QVERIFY(runEventsUntil([&] { return runs.done(); }, 10000));
    QCoreApplication::processEvents();
    QCOMPARE(g_api.m_reiFilter, 0);
    QCOMPARE(th.m_resultType, 78);
    if (testPlayback)
        g_api.stopTestDec();
}

void TestThreadOwners::playbackStopsBeforeADayIsRead_data()
{
    QTest::addColumn<bool>("queryThread");   // else the GUI thread reads the day
    QTest::newRow("the query thread reads the day") << true;
    QTest::newRow("the GUI thread reads the day") << false;
}

// The next page of a POS search's day is read while a playback of the day
// runs: the playback stops before the day is read, in the query thread as
// in the GUI thread, so that it does not go on under the new page.
void TestThreadOwners::playbackStopsBeforeADayIsRead()
{
    QFETCH(bool, queryThread);
    startLibrary();
    recordSearchDays();
    g_api.m_mode = 1;
    TDatasetTh th(nullptr);
    QueryRuns runs(&th);
    const SearchQuery pos = searchQuery(2, 1);
    QVERIFY(runs.run(TDatasetTh::Cmd_OpenDb, pos));
    QCOMPARE(g_api.m_searchMode.load(), 2);
    QVERIFY(runs.run(TDatasetTh::Cmd_LoadDay, pos));
    QCOMPARE(th.m_resultType, 64);
    QCOMPARE(g_api.m_dayEvents.pages, 2);
    QVERIFY(g_api.decStart(0, 20, 0, 1.0) >= 0);
    QVERIFY(g_api.isPlay());

    DalSimClearJournal();
    SearchQuery page = pos;
    page.page = 0;
    page.chkday = 0;
    if (queryThread) {
        QVERIFY(runs.run(TDatasetTh::Cmd_LoadDay, page));
        QCOMPARE(th.m_resultType, 64);
        QCOMPARE(th.m_resultData, static_cast<void *>(&g_api.m_dayEvents));
    } else {
        QVERIFY(g_api.loadDay(page.day, page.dayidx, page.page, page.chkday) > 0);
    }
    QCOMPARE(g_api.m_dayEvents.page, 0);
    // In the library's calls: the decoder's stop, then the day's reads.
    QStringList calls;
    int stop = -1, read = -1;
    for (const DalSimCall &c : DalSimJournal()) {
        const QString name = QString::fromStdString(c.name);
        if (stop < 0 && name == QLatin1String("DalDecStop"))
            stop = calls.size();
        if (read < 0 && name.startsWith(QLatin1String("Db6f")))
            read = calls.size();
        calls << name;
    }
    const QString seen = QStringLiteral("library calls: ") + calls.join(QLatin1Char(' '));
    QVERIFY2(read >= 0, qPrintable(seen));
    QVERIFY2(stop >= 0 && stop < read, qPrintable(seen));
    QVERIFY(!g_api.isPlay());
    QCOMPARE(DalSimDecPosition(), -1.0);
}

DVR_TEST_MAIN(TestThreadOwners)
#include "tst_threadowners.moc"
