// Device key codes and the I/O callback: the key table and key names, the
// layout keys, panic recording, the step key, jog and shuttle during
// playback, front-panel against remote keys, the clock tick's work, the
// abnormal-reset entry after a killed run, and desktop keys taking the
// device's road.
#include "livefixture.h"
#include "devicelayer.h"
#include "syncwatch.h"
#include "tdefault.h"
#include "tlog.h"
#include "tcombo.h"
#include "tmain-live.h"
#include "tproperty.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QProcess>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QWidget>

#include <csignal>
#include <unistd.h>
#include "testmain.h"

namespace {

constexpr int code4(char a, char b, char c, char d)
{
    return int((unsigned(uchar(a)) << 24) | (unsigned(uchar(b)) << 16)
               | (unsigned(uchar(c)) << 8) | unsigned(uchar(d)));
}

using Message = QList<int>;   // type, val1, val2

QList<Message> caught(const QSignalSpy &spy)
{
    QList<Message> out;
    for (const QList<QVariant> &m : spy)
        out << Message{m.at(0).toInt(), m.at(1).toInt(), m.at(2).toInt()};
    return out;
}

int logCode(int back)
{
    LogRecord rec{};
    TLog *log = g_api.m_log;
    const int n = log->log_count();
    if (n <= back)
        return -1;
    log->log_read((log->log_first() + n - 1 - back) % LOG_RECORDS, &rec);
    return rec.code;
}

// ---- the child recorder of the abnormal-reset test ----
// It starts the device layer in the unit root it is given, then either
// stays up after five clock ticks until it is killed ("kill"), or prints
// the codes of the log entries its start wrote and stops in order ("stop").

PropDefault s_defaults;

int childMain(const QByteArray &mode)
{
    g_default = new TDefault(unitPath("/dvr/default.conf"));
    g_default->load(&s_defaults);
    initDeviceLayer();
    PropDevices dev;
    getDeviceInfo(&dev);
    g_config = new TConfig(settingsFileName(dev), &dev, &s_defaults);
    g_api.initApi();
    DalSimSetManualTick(true);
    const int before = g_api.m_log->log_count();
    g_api.coreInit();
    g_api.dvrinit();
    if (mode == "kill") {
        DalSimTick(5);
        // The ticks' work is the GUI thread's; the alive time it stores is
        // written by the log writer.
        QCoreApplication::processEvents();
        g_api.m_logTh->finish();
        std::printf("ready\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
    const int added = g_api.m_log->log_count() - before;
    for (int k = added - 1; k >= 0; --k)
        std::printf("%04x\n", logCode(k));
    std::fflush(stdout);
    g_api.dvrfinish();
    return 0;
}

} // namespace

class TestIoKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keyTable_data();
    void keyTable();
    void keyNames_data();
    void keyNames();
    void keyMessages_data();
    void keyMessages();
    void panic();
    void stepKeyDuringPlayback();
    void jog_data();
    void jog();
    void shuttleAndClock();
    void tickWork_data();
    void tickWork();
    void saveWrittenLateLosesToASaveAtOnce_data();
    void saveWrittenLateLosesToASaveAtOnce();
    void tickOverlayInGuiThread();
    void tickWorkWaitsForTheGuiThread_data();
    void tickWorkWaitsForTheGuiThread();
    void libraryKeysWhileTheGuiChangesTheirState();
    void ticksBeforeShutDownNotWorkedAfterIt();
    void abnormalResetAfterKill();
    void desktopKeysTakeTheDeviceRoad();
    void desktopKeysLeaveAnOpenList_data();
    void desktopKeysLeaveAnOpenList();

private:
    std::unique_ptr<LiveFixture> m_fx;
};

void TestIoKeys::init()
{
    m_fx.reset(new LiveFixture);
    g_api.m_playing = 0;
    g_api.m_shuttle = 0;
    g_api.m_fStepKey = 0;
}

void TestIoKeys::cleanup()
{
    m_fx.reset();
}

void TestIoKeys::keyTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("qtKey");
    QTest::newRow("digit 7") << 0x4B520037 << int(Qt::Key_7);
    QTest::newRow("menu") << code4('K', 'R', 'M', 'E') << int(Qt::Key_Menu);
    QTest::newRow("enter") << code4('K', 'R', 'E', 'N') << int(Qt::Key_Enter);
    QTest::newRow("10P") << code4('K', 'R', '1', '0') << int(Qt::Key_F30);
    QTest::newRow("CH10") << code4('K', 'R', 'C', '0') << int(Qt::Key_F10);
    QTest::newRow("CH19") << code4('K', 'R', 'C', '9') << int(Qt::Key_F11);
    QTest::newRow("panic") << code4('K', 'R', 'P', 'N') << int(Qt::Key_F9);
    QTest::newRow("audio") << code4('K', 'R', 'A', 'U') << int(Qt::Key_LaunchMedia);
    QTest::newRow("unit key") << code4('U', 'N', 'L', 'O') << int(Qt::Key_D);
    QTest::newRow("panic off") << code4('4', 'N', 'S', 'R') << int(TDVRAPI::Key_PanicOff);
    QTest::newRow("freeze") << code4('E', 'N', 'F', 'R') << int(TDVRAPI::Key_Freeze);
    QTest::newRow("layout key") << code4('K', 'R', '2', '2') << 0;
    QTest::newRow("unknown") << 12345 << 0;
}

void TestIoKeys::keyTable()
{
    QFETCH(int, code);
    QFETCH(int, qtKey);
    QCOMPARE(TDVRAPI::keyCodeToQtKey(code), qtKey);
}

void TestIoKeys::keyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digit") << "0" << code4('K', 'R', 0, '0') << int(Qt::Key_0) << "0";
    QTest::newRow("channel") << "CH20" << code4('K', 'R', 'C', 'A') << int(Qt::Key_F12) << "CH20";
    QTest::newRow("pause is still") << "PAUSE" << code4('K', 'R', 'P', 'A') << int(Qt::Key_Pause) << "STILL";
    QTest::newRow("fb") << "FB" << code4('K', 'R', 'F', 'B') << int(Qt::Key_F24) << "FB";
    QTest::newRow("unknown") << "JOG" << -1 << int(Qt::Key_Mode_switch) << "MODE";
    QTest::newRow("case matters") << "menu" << -1 << int(Qt::Key_F9) << "";
}

void TestIoKeys::keyNames()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(int, qtKey);
    QFETCH(QString, shown);
    QCOMPARE(g_api.keyNameToCode(name.toLatin1().constData()), code);
    QCOMPARE(TDVRAPI::keyCodeToName(qtKey), shown);
    // SLOW follows the playback direction.
    g_api.m_pbRate = -2.0;
    QCOMPARE(g_api.keyNameToCode("SLOW"), code4('K', 'R', 'S', 'B'));
    g_api.m_pbRate = 0.0;
    QCOMPARE(g_api.keyNameToCode("SLOW"), code4('K', 'R', 'S', 'F'));
}

void TestIoKeys::keyMessages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<Message>>("messages");
    QTest::addColumn<int>("keySrc");
    const int kr22 = code4('K', 'R', '2', '2');
    const int fb = code4('K', 'R', 'F', 'B');
    QTest::newRow("layout key press") << int(CBT_IO_KEY) << 1 << kr22
        << QList<Message>{{SIG_IO_LAYOUT, 2, -1}} << 0;
    QTest::newRow("layout key 4+1") << int(CBT_IO_RMCKEY) << 1 << code4('K', 'R', '4', '1')
        << QList<Message>{{SIG_IO_LAYOUT, 10, -1}} << 1;
    QTest::newRow("layout key release") << int(CBT_IO_KEY) << 2 << kr22
        << QList<Message>{{SIG_IO_KEY, 2, 0}} << 0;
    QTest::newRow("front FB") << int(CBT_IO_KEY) << 1 << fb
        << QList<Message>{{SIG_IO_KEY, 1, Qt::Key_F17}} << 0;
    QTest::newRow("remote FB") << int(CBT_IO_RMCKEY) << 1 << fb
        << QList<Message>{{SIG_IO_RMCKEY, 1, Qt::Key_F24}} << 1;
    QTest::newRow("front enter") << int(CBT_IO_KEY) << 2 << code4('K', 'R', 'E', 'N')
        << QList<Message>{{SIG_IO_KEY, 2, Qt::Key_Enter}} << 0;
    QTest::newRow("unknown code") << int(CBT_IO_KEY) << 1 << 99
        << QList<Message>{{SIG_IO_KEY, 1, 0}} << 0;
    QTest::newRow("remote id") << int(CBT_IO_RMCID) << 3 << 7
        << QList<Message>{{SIG_IO_RMCID, 3, 7}} << -1;
    QTest::newRow("clock change") << int(CBT_IO_RTCTIMECHANGE) << 1000 << 1600
        << QList<Message>{{SIG_IO_RTCTIMECHANGE, 1600, 600}} << -1;
    QTest::newRow("unknown type") << 12 << 1 << 1 << QList<Message>{} << -1;
}

void TestIoKeys::keyMessages()
{
    QFETCH(int, type);
    QFETCH(int, action);
    QFETCH(int, code);
    QFETCH(QList<Message>, messages);
    QFETCH(int, keySrc);
    g_api.m_keySrc = 5;
    QSignalSpy spy(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    QCOMPARE(g_api.runIo(type, action, code), 0);
    QCOMPARE(caught(spy), messages);
    QCOMPARE(g_api.m_keySrc, keySrc < 0 ? 5 : keySrc);
}

void TestIoKeys::panic()
{
    const int panicKey = code4('K', 'R', 'P', 'N');
    const int panicOff = code4('4', 'N', 'S', 'R');
    g_api.m_fPanic = 0;
    QSignalSpy spy(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));

    g_api.runIo(CBT_IO_KEY, 1, panicKey);
    QCOMPARE(g_api.m_fPanic, 1);
    QCOMPARE(logCode(0), int(LOG_PANIC_REC_START));
    g_api.runIo(CBT_IO_KEY, 2, panicKey);      // the release changes nothing
    QCOMPARE(g_api.m_fPanic, 1);
    g_api.runIo(CBT_IO_RMCKEY, 1, panicOff);
    QCOMPARE(g_api.m_fPanic, 0);
    QCOMPARE(logCode(0), int(LOG_PANIC_REC_STOP));
    const int entries = g_api.m_log->log_count();
    g_api.runIo(CBT_IO_KEY, 1, panicOff);      // off already: only the key
    QCOMPARE(g_api.m_log->log_count(), entries);

    QCOMPARE(caught(spy), (QList<Message>{
        {SIG_IO_KEY, 1, Qt::Key_F9}, {SIG_IO_PANIC, 1, 0},
        {SIG_IO_KEY, 2, Qt::Key_F9},
        {SIG_IO_RMCKEY, 1, TDVRAPI::Key_PanicOff}, {SIG_IO_PANIC, 0, 0},
        {SIG_IO_KEY, 1, TDVRAPI::Key_PanicOff}}));
}

void TestIoKeys::stepKeyDuringPlayback()
{
    const int right = code4('K', 'R', 'R', 'I');
    QSignalSpy spy(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    g_api.m_playing = 1;
    g_api.runIo(CBT_IO_KEY, 1, right);
    QCOMPARE(g_api.m_fStepKey, 1);
    QCOMPARE(caught(spy), (QList<Message>{{SIG_IO_KEY, 1, Qt::Key_Right}}));

    spy.clear();
    g_api.m_fStepKey = 0;
    g_api.m_shuttle = 3;
    g_api.runIo(CBT_IO_KEY, 1, code4('K', 'R', '1', '0'));
    QCOMPARE(g_api.m_fStepKey, 1);
    QVERIFY(spy.isEmpty());

    // The second key source has no step key.
    g_api.m_fStepKey = 0;
    g_api.runIo(CBT_IO_RMCKEY, 1, right);
    QCOMPARE(g_api.m_fStepKey, 0);
    QCOMPARE(caught(spy), (QList<Message>{{SIG_IO_RMCKEY, 1, Qt::Key_Right}}));

    // Without playback the shuttle does not hold the key back.
    spy.clear();
    g_api.m_playing = 0;
    g_api.runIo(CBT_IO_KEY, 1, right);
    QCOMPARE(g_api.m_fStepKey, 0);
    QCOMPARE(spy.size(), 1);
}

void TestIoKeys::jog_data()
{
    QTest::addColumn<int>("playing");
    QTest::addColumn<int>("wndOpen");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<Message>>("messages");
    QTest::newRow("live, right") << 0 << 0 << 0 << 2 << QList<Message>{{SIG_IO_KEY, 1, 15}};
    QTest::newRow("live, left") << 0 << 0 << 1 << -1 << QList<Message>{{SIG_IO_KEY, 1, 14}};
    QTest::newRow("playback steps") << 1 << 0 << 1 << 1 << QList<Message>{};
    QTest::newRow("playback, menu open") << 1 << 1 << 1 << 1 << QList<Message>{{SIG_IO_KEY, 1, 15}};
    QTest::newRow("playback, menu open, source 0") << 1 << 1 << 0 << -1 << QList<Message>{};
}

void TestIoKeys::jog()
{
    QFETCH(int, playing);
    QFETCH(int, wndOpen);
    QFETCH(int, source);
    QFETCH(int, step);
    QFETCH(QList<Message>, messages);
    g_api.m_playing = playing;
    g_api.m_wndOpen = wndOpen;
    QSignalSpy spy(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    g_api.runIo(CBT_IO_JOG, source, step);
    QCOMPARE(caught(spy), messages);
}

void TestIoKeys::shuttleAndClock()
{
    QSignalSpy spy(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    g_api.runIo(CBT_IO_SHUTTLE, 1, -4);
    QCOMPARE(g_api.m_shuttle, -4);
    QCOMPARE(caught(spy), (QList<Message>{{SIG_IO_SHUTTLE, 1, -4}}));

    g_api.runIo(CBT_IO_TIMEDIFF, 0, 1500);
    g_api.m_logTh->finish();
    TQuickOpt stored(unitPath("/dvr/quickOpt.conf"));
    stored.load();
    QCOMPARE(stored.getTimeDiffMilli(), 1500);
}

namespace {

// The quick-option saves of a running recorder that come in the GUI thread.
enum SavePath { Tick, ClockDifference, NetworkClockDifference, ChannelOrder, VideoStandard };

// What runs, with which value, and the key of the quick-options file that
// then holds the value ("" when nothing is saved).
struct SaveRow {
    const char *name;
    SavePath path;
    int value;
    const char *key;
    const char *stored;
};

const SaveRow kSaveRows[] = {
    {"tick 10", Tick, 10, "timeAlive", "10"},
    {"tick 11", Tick, 11, "", ""},
    {"clock difference", ClockDifference, 1500, "timeDiffMilli", "1500"},
    {"network clock difference", NetworkClockDifference, -700, "timeDiffMilli", "-700"},
    {"channel order after a drag", ChannelOrder, 5, "ch00", "5"},
    {"video standard of a new camera", VideoStandard, 25, "pal", "pal"},
};

void addSaveColumns()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
}

QTestData &addSaveRow(const SaveRow &r, const QString &name)
{
    return QTest::newRow(qPrintable(name)) << int(r.path) << r.value << QString::fromLatin1(r.key)
                                           << QString::fromLatin1(r.stored);
}

void runSavePath(int path, int value)
{
    switch (path) {
    case Tick:
        g_api.runIo(CBT_IO_TIME, 0, value);
        break;
    case ClockDifference:
        g_api.runIo(CBT_IO_TIMEDIFF, 0, value);
        break;
    case NetworkClockDifference: {
        int info[4] = {value, 0, 0, 0};
        g_api.runNese(CBT_NESE_TIMEDIFF, info, nullptr);
        break;
    }
    case ChannelOrder: {
        // Cameras 1 and `value` swapped, as a drag between their cells does.
        PropDisplay *display = LiveFixture::work<PropDisplay>(IDX_PROP_DISPLAY);
        qSwap(display->orders[0], display->orders[value]);
        g_api.saveChOrder();
        break;
    }
    case VideoStandard:
        // A camera of `value` frames per second the only signal, on a
        // board in the other standard.
        for (int ch = 0; ch < 32; ++ch)
            DalSimVideoLoss(ch, ch == 0 ? 0 : 1);
        QVERIFY(DalSimWaitIdle());
        DalSimSetCameraFps(0, value);
        g_api.changeAvcCaps(0, -1);
        break;
    default:
        QFAIL("no such path");
    }
}

QString storedQuickOpt(const QString &key)
{
    QSettings file(unitPath("/dvr/quickOpt.conf"), QSettings::IniFormat);
    return file.value(QStringLiteral("QUICKOPTION/") + key).toString();
}

} // namespace

void TestIoKeys::tickWork_data()
{
    addSaveColumns();
    for (const SaveRow &r : kSaveRows)
        addSaveRow(r, QString::fromLatin1(r.name));
}

// The quick options a running recorder saves while keys may come (the
// tick's alive time every fifth second, the library's clock differences,
// the channel order after a drag, the video standard after a camera
// change) are written and synced by the log writer's thread: keys never
// wait behind the flash in the GUI thread.  The tick also counts the spot
// pop-up down.
void TestIoKeys::tickWork()
{
    QFETCH(int, path);
    QFETCH(int, value);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFile::remove(unitPath("/dvr/quickOpt.conf"));
    g_api.m_spotPopupCh = 1;
    g_api.m_spotPopupDur = 3;
    const SyncWatch syncs;
    runSavePath(path, value);
    QCOMPARE(g_api.m_spotPopupDur, path == Tick ? 2 : 3);
    g_api.m_logTh->finish();
    QCOMPARE(syncs.here(), 0);
    QCOMPARE(QFile::exists(unitPath("/dvr/quickOpt.conf")), !key.isEmpty());
    if (!key.isEmpty()) {
        QVERIFY2(syncs.elsewhere() >= 2, "the file and its folder synced");
        QCOMPARE(storedQuickOpt(key), stored);
    }
}

// The tick's message and the POS countdown it drives run in the GUI thread,
// though the tick comes on the library's thread.
void TestIoKeys::tickOverlayInGuiThread()
{
    g_api.initOsd();
    g_api.m_nPosDur[2] = 1;
    g_api.m_posText[2] = QStringLiteral("SALE 1.00");
    g_api.m_textIn.area[2].active = 1;
    QThread *gui = QThread::currentThread();
    QThread *seen = nullptr;
    QString textSeen = QStringLiteral("unset");
    QMetaObject::Connection c = connect(&g_api, &TDVRAPI::sg_dvrNotify, this,
        [&](int type, int, int, int, QString, QString) {
            if (type == SIG_IO_TIME) {
                seen = QThread::currentThread();
                textSeen = g_api.m_posText[2];
            }
        }, Qt::DirectConnection);

    DalInit();
    DalSimSetManualTick(true);
    DalIoSetCb(CbIo, &g_api);
    DalStart();
    QCOMPARE(DalSimTick(1), 1);
    QTRY_VERIFY(seen != nullptr);
    QCOMPARE(seen, gui);
    QCOMPARE(textSeen, QString());
    QCOMPARE(g_api.m_textIn.area[2].active, 0);
    disconnect(c);
    DalStop();
}

namespace {

// The countdowns and the spot work of the clock tick.
enum TickWork { RelayHold, BuzzerHold, SpotPopup, SpotSequence, PtzHold };

// Sets the work up so that the next tick does it (a board of two relays).
void prepareTickWork(int work)
{
    LiveFixture::work<PropDevices>(IDX_PROP_DEVICES)->alarmouts = 5;
    g_api.alarmSetdevice();
    switch (work) {
    case RelayHold:
        DalIoRunAlarm(1, 1);
        g_api.m_alarmDur[0] = 1;
        break;
    case BuzzerHold:
        DalIoRunBuzzer(1);
        g_api.m_alarmDur[2] = 1;
        break;
    case SpotPopup:
        g_api.m_spotPopupCh = 1;
        g_api.m_spotPopupDur = 1;
        break;
    case SpotSequence:
        g_api.m_spotPopupCh = -1;
        g_api.m_spotTick = LiveFixture::work<PropSpot>(IDX_PROP_SPOT)->dwell;
        break;
    case PtzHold:
        g_api.holdPtzTour(2, 2);
        break;
    default:
        break;
    }
    DalSimClearJournal();
}

// What the work changes, as the library and the device interface show it.
int tickWorkState(int work)
{
    switch (work) {
    case RelayHold: return DalSimRelayBits() & 1;
    case BuzzerHold: return DalSimBuzzer();
    case SpotPopup: return g_api.m_spotPopupCh;
    case SpotSequence: return DalSimJournalCount("DalVoutSetLayout");
    case PtzHold: {
        int held[PROP_MAX_CH];
        g_api.readPtzHolds(held);
        return held[2];
    }
    default: return -1;
    }
}

} // namespace

void TestIoKeys::tickWorkWaitsForTheGuiThread_data()
{
    QTest::addColumn<int>("work");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("relay hold runs out") << int(RelayHold) << 1 << 0;
    QTest::newRow("buzzer hold runs out") << int(BuzzerHold) << 1 << 0;
    QTest::newRow("spot pop-up ends") << int(SpotPopup) << 1 << -1;
    QTest::newRow("spot sequence moves on") << int(SpotSequence) << 0 << 1;
    QTest::newRow("PTZ tour hold counts down") << int(PtzHold) << 2 << 1;
}

// The tick's countdowns and spot work act on state the GUI thread owns:
// the library's thread only hands the tick over, and the work is done when
// the GUI thread takes it.
void TestIoKeys::tickWorkWaitsForTheGuiThread()
{
    QFETCH(int, work);
    QFETCH(int, before);
    QFETCH(int, after);
    DalInit();
    DalSimSetManualTick(true);
    DalIoSetCb(CbIo, &g_api);
    DalStart();
    prepareTickWork(work);
    QCOMPARE(tickWorkState(work), before);
    // Returns once the library's thread has delivered the tick.
    QCOMPARE(DalSimTick(1), 1);
    QCOMPARE(tickWorkState(work), before);
    QTRY_COMPARE(tickWorkState(work), after);
    DalStop();
}

// The main window changes the state the I/O handler reads (playback, the
// open window, the step key and panic) while the library delivers keys, jog
// and shuttle on its own thread: every jog step still ends as a key or a
// frame step.
void TestIoKeys::libraryKeysWhileTheGuiChangesTheirState()
{
    DalInit();
    DalSimSetManualTick(true);
    DalIoSetCb(CbIo, &g_api);
    DalStart();
    DalSimClearJournal();
    int jogKeys = 0;
    bool last = false;
    QMetaObject::Connection c = connect(&g_api, &TDVRAPI::sg_dvrNotify, this,
        [&](int t, int v1, int v2, int, QString, QString) {
            if (t == SIG_IO_KEY && (v2 == DAL_JOG_LEFT_KEY || v2 == DAL_JOG_RIGHT_KEY))
                ++jogKeys;
            else if (t == SIG_IO_PANIC)
                g_api.m_fPanic = v1;   // as the main window does
            else if (t == SIG_IO_RMCID)
                last = true;
        }, Qt::QueuedConnection);

    const int steps = 200;
    for (int i = 0; i < steps; ++i) {
        DalSimJog(i % 2 ? 1 : -1);
        DalSimKey(code4('K', 'R', 'R', 'I'), 1);
        DalSimKey(code4('K', 'R', 'R', 'I'), 2);
        DalSimShuttle(i % 3 - 1);
        if (i % 50 == 0)
            DalSimKey(code4('K', 'R', 'P', 'N'), 1);
        g_api.m_playing = (i / 2) % 2;
        g_api.m_wndOpen = (i / 3) % 2;
        g_api.m_fStepKey = 0;
        if (i % 10 == 0)
            QCoreApplication::processEvents();
    }
    // The messages come in the order of the events: a last one closes them.
    DalSimDesktopIo(CBT_IO_RMCID, 0, 0);
    QVERIFY(DalSimWaitIdle());
    QTRY_VERIFY(last);
    QCOMPARE(jogKeys + DalSimJournalCount("DalDecStep"), steps);
    disconnect(c);

    // The state the GUI thread has when it takes the keys decides what they
    // do, not the state while the library's thread delivered them: during
    // playback with the shuttle turned the jog would step and the step key
    // be held back, and the panic key would turn panic recording off.
    g_api.m_playing = 1;
    g_api.m_shuttle = 2;
    g_api.m_wndOpen = 0;
    g_api.m_fStepKey = 0;
    g_api.m_fPanic = 1;
    QCoreApplication::processEvents();
    DalSimClearJournal();
    QSignalSpy spy(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    DalSimJog(1);
    DalSimKey(code4('K', 'R', 'R', 'I'), 1);
    DalSimKey(code4('K', 'R', 'P', 'N'), 1);
    DalSimDesktopIo(CBT_IO_RMCID, 0, 1);
    QVERIFY(DalSimWaitIdle());
    g_api.m_playing = 0;
    g_api.m_shuttle = 0;
    g_api.m_fPanic = 0;
    QTRY_COMPARE(spy.size(), 5);
    QCOMPARE(caught(spy), (QList<Message>{
        {SIG_IO_KEY, 1, DAL_JOG_RIGHT_KEY}, {SIG_IO_KEY, 1, Qt::Key_Right}, {SIG_IO_KEY, 1, Qt::Key_F9},
        {SIG_IO_PANIC, 1, 0}, {SIG_IO_RMCID, 0, 1}}));
    QCOMPARE(DalSimJournalCount("DalDecStep"), 0);
    QCOMPARE(g_api.m_fStepKey, 0);
    QCOMPARE(g_api.m_fPanic, 1);
    DalStop();
    g_api.m_playing = 0;
    g_api.m_wndOpen = 0;
    g_api.m_fPanic = 0;
}

void TestIoKeys::saveWrittenLateLosesToASaveAtOnce_data()
{
    addSaveColumns();
    QTest::addColumn<bool>("deleteSettings");
    for (bool deleteSettings : {false, true}) {
        for (const SaveRow &r : kSaveRows)
            addSaveRow(r, QString::fromLatin1(r.name) + (deleteSettings ? ", settings deleted" : ", shut down"))
                << deleteSettings;
    }
}

// A save handed to the log writer, written only after a save made at once
// (the flash was slow): the shut-down's alive time 0 stays, with the value
// the save was for; after the delete-settings service the file holds the
// defaults.
void TestIoKeys::saveWrittenLateLosesToASaveAtOnce()
{
    QFETCH(int, path);
    QFETCH(int, value);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(bool, deleteSettings);
    g_api.m_quickOpt->setTimeAlive(5);
    QSemaphore busy;
    g_api.m_logTh->post([&busy] { busy.acquire(); });
    runSavePath(path, value);
    if (deleteSettings) {
        g_api.runHotKey(1);
    } else {
        g_api.m_quickOpt->setTimeAlive(0);
        QVERIFY(g_api.m_quickOpt->save());
    }
    busy.release();
    g_api.m_logTh->finish();
    QCOMPARE(storedQuickOpt(QStringLiteral("timeAlive")), QStringLiteral("0"));
    if (deleteSettings) {
        for (int i = 0; i < PROP_MAX_CH; ++i)
            QCOMPARE(storedQuickOpt(QString::asprintf("ch%02d", i)), QString::number(i));
        QCOMPARE(storedQuickOpt(QStringLiteral("timeDiffMilli")), QStringLiteral("0"));
        QCOMPARE(storedQuickOpt(QStringLiteral("pal")), QString());
    } else if (!key.isEmpty() && key != QLatin1String("timeAlive")) {
        QCOMPARE(storedQuickOpt(key), stored);
    }
}

// Ticks the library sent just before the recorder shut down are not
// worked after it: the alive time the shut-down cleared stays cleared, so
// the next start reports no abnormal reset.
void TestIoKeys::ticksBeforeShutDownNotWorkedAfterIt()
{
    DalInit();
    DalSimSetManualTick(true);
    DalIoSetCb(CbIo, &g_api);
    DalStart();
    QCOMPARE(DalSimTick(5), 5);   // one of them at a multiple of five seconds
    g_api.dvrfinish();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    TQuickOpt stored(unitPath("/dvr/quickOpt.conf"));
    stored.load();
    QCOMPARE(stored.getTimeAlive(), 0);
}

void TestIoKeys::abnormalResetAfterKill()
{
    const QString root = m_fx->box().root();
    QFile conf(root + QLatin1String("/dvr/default.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[DEFAULT]\noem=z8\n");
    conf.close();

    auto child = [&](const char *mode) {
        QProcess *p = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DVR_ROOT"), root);
        env.insert(QStringLiteral("DVR_TEST_CHILD"), QString::fromLatin1(mode));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->setStandardErrorFile(QProcess::nullDevice());
        p->start(QCoreApplication::applicationFilePath(), QStringList());
        return p;
    };
    // The codes a start wrote, oldest first.
    auto startCodes = [&]() {
        QProcess *p = child("stop");
        if (!p->waitForFinished(60000))
            return QStringList{QStringLiteral("timeout")};
        const QStringList codes = QString::fromLatin1(p->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return codes;
    };
    const QString abnormal = QString::asprintf("%04x", LOG_ABNORMAL_RESET);
    const QString start = QString::asprintf("%04x", LOG_SYSTEM_START);

    // A first, orderly life: no abnormal reset.
    QStringList codes = startCodes();
    QVERIFY2(codes.contains(start), qPrintable(codes.join(QLatin1Char(' '))));
    QVERIFY(!codes.contains(abnormal));

    // Killed while it runs.
    QProcess *killed = child("kill");
    QVERIFY(killed->waitForReadyRead(60000));
    QCOMPARE(killed->readAllStandardOutput().trimmed(), QByteArray("ready"));
    ::kill(pid_t(killed->processId()), SIGKILL);
    QVERIFY(killed->waitForFinished(10000));
    QCOMPARE(killed->exitStatus(), QProcess::CrashExit);

    // The next start: exactly one abnormal reset, before the start entry.
    codes = startCodes();
    QCOMPARE(codes.count(abnormal), 1);
    QVERIFY(codes.indexOf(abnormal) < codes.indexOf(start));

    // It stopped in order: the start after it has none.
    codes = startCodes();
    QVERIFY(codes.contains(start));
    QVERIFY(!codes.contains(abnormal));
}

void TestIoKeys::desktopKeysTakeTheDeviceRoad()
{
    int type = 0;
    int data = 0;
    QVERIFY(TDesktopKeys::mapKey(Qt::Key_5, &type, &data));
    QCOMPARE(data, code4('K', 'R', 0, '5'));
    QVERIFY(TDesktopKeys::mapKey(Qt::Key_PageDown, &type, &data));
    QCOMPARE(type, int(CBT_IO_JOG));
    QVERIFY(TDesktopKeys::mapKey(Qt::Key_Plus, &type, &data));
    QCOMPARE(data, code4('K', 'R', '1', '0'));
    QVERIFY(!TDesktopKeys::mapKey(Qt::Key_Tab, &type, &data));

    DalInit();
    DalIoSetCb(CbIo, &g_api);
    DalSimSetManualTick(true);
    DalStart();
    QWidget w;
    w.show();
    TDesktopKeys keys(nullptr);
    qApp->installEventFilter(&keys);
    // The messages come on the library's thread: collected in this one.
    QList<Message> got;
    QMetaObject::Connection c = connect(&g_api, &TDVRAPI::sg_dvrNotify, this,
        [&](int type, int val1, int val2, int, QString, QString) { got << Message{type, val1, val2}; },
        Qt::QueuedConnection);
    QTest::keyClick(&w, Qt::Key_M);
    QTest::keyClick(&w, Qt::Key_F2);
    QTest::keyClick(&w, Qt::Key_Plus, Qt::ShiftModifier);   // "10P"
    QTRY_COMPARE(got.size(), 6);
    QCOMPARE(got, (QList<Message>{{SIG_IO_KEY, 1, Qt::Key_Menu}, {SIG_IO_KEY, 2, Qt::Key_Menu},
                                  {SIG_IO_LAYOUT, 2, -1}, {SIG_IO_KEY, 2, 0},
                                  {SIG_IO_KEY, 1, Qt::Key_F30}, {SIG_IO_KEY, 2, Qt::Key_F30}}));
    disconnect(c);
    qApp->removeEventFilter(&keys);
    DalStop();
}

void TestIoKeys::desktopKeysLeaveAnOpenList_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("filtered");
    QTest::newRow("Enter, desktop keys") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape, desktop keys") << int(Qt::Key_Escape) << true;
    QTest::newRow("Enter, Qt alone") << int(Qt::Key_Return) << false;
}

// An open drop-down list acts on Enter and Escape when Qt offers them as a
// shortcut override; with the desktop keys the key is the unit's, so the
// list stays as it is until its window hands it the key.
void TestIoKeys::desktopKeysLeaveAnOpenList()
{
    QFETCH(int, key);
    QFETCH(bool, filtered);
    DalInit();
    DalSimSetManualTick(true);
    DalStart();
    QWidget w;
    w.resize(200, 100);
    TCombo *combo = new TCombo(&w, 0);
    combo->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    TDesktopKeys keys(nullptr);
    if (filtered)
        qApp->installEventFilter(&keys);
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(list->model()->index(2, 0));

    QTest::keyClick(list, Qt::Key(key));
    QCoreApplication::processEvents();
    if (!filtered) {
        // Qt's own handling picks the row and closes the list at once.
        QVERIFY(!list->isVisible());
        QCOMPARE(combo->currentIndex(), 2);
    } else {
        QVERIFY(list->isVisible());
        QCOMPARE(combo->currentIndex(), 0);
        // The window hands the key to the list: Enter picks the marked row,
        // Escape only closes the list.
        QCOMPARE(combo->popupKey(key), 1);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(combo->currentIndex(), key == Qt::Key_Escape ? 0 : 2);
        QVERIFY(w.isVisible());
        qApp->removeEventFilter(&keys);
    }
    DalStop();
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QByteArray mode = qgetenv("DVR_TEST_CHILD");
    if (!mode.isEmpty())
        return childMain(mode);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestIoKeys test;
    QTEST_SET_MAIN_SOURCE_PATH
    return TestMain::exec(&test, argc, argv);
}

#include "tst_iokeys.moc"
