// Start-up and exit of the program against the simulated device library in
// a sandbox root: the recorder with its main window and child windows, the
// device layer's start 500 ms after the first show, the orderly shut-down
// by closing, by the power-off path and by SIGTERM, the exit actions, and
// the factory board test on a board without the test marker.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dalsim_test.h"
#include "devicelayer.h"
#include "sandbox.h"
#include "tbackgrnd.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tlog.h"
#include "mainwindow.h"
#include "tmain.h"
#include "tmainapp.h"
#include "tmsgwnd.h"
#include "tquickopt.h"
#include "tres.h"
#include "tstring.h"
#include "ttestwnd.h"
#include "tvkeyboard.h"
#include "unitpath.h"
#include "testmain.h"

namespace {

// Position of the first call of `name` at or after `from` in the journal,
// -1 when there is none.
int journalIndex(const std::vector<DalSimCall> &journal, const char *name, int from = 0)
{
    for (int i = from; i < (int)journal.size(); ++i) {
        if (journal[i].name == name)
            return i;
    }
    return -1;
}

// What a probe saw of a window while the recorder ran.
struct WndSeen {
    int id = -1;
    QByteArray className;
    bool visible = true;
    bool childOfMain = false;
};

// What the probes saw while the recorder ran.
struct RunSeen {
    QRect shownGeometry;         // the main window's on its first show
    bool mainVisible = false;
    int startedEarly = -1;       // m_dvrStarted 200 ms after the show
    bool dalStartedEarly = true;
    int startedLate = -1;        // ... and 1000 ms after it
    QRect startedGeometry;       // the main window's then
    bool dalStartedLate = false;
    bool sendToMain = false;
    QVector<WndSeen> windows;
    bool menuInSlot = false;
    bool globalsSet = false;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recorderBuildsHiddenWindows();
    void mainWindowAtLargestScreen_data();
    void mainWindowAtLargestScreen();
    void shutdownInOrder_data();
    void shutdownInOrder();
    void shutdownWhileWindowsAreBuilt();
    void factoryModeWithoutMarker();

private:
    int runRecorder(std::function<void(TMain *)> trigger, RunSeen *seen);
    int runGuarded();
    void setAliveTime(int t);
    int aliveTime();

    std::unique_ptr<Sandbox> m_box;
    const PropDefault *m_defaults = nullptr;
    int m_upgrades = 0;
    int m_halts = 0;
};

void TestStartup::initTestCase()
{
    m_box.reset(new Sandbox);
    const QString source = qEnvironmentVariable("DVR_TEST_SOURCE");
    QVERIFY(QFile::copy(source + "/res/unit/default.conf", m_box->path("/dvr/default.conf")));
    QVERIFY(QFile::copy(QStringLiteral(DVR_SKIN_IMAGE), m_box->path("/dvr/img_res.png")));

    // g_api was built before the sandbox existed: its quick options go to
    // the sandbox too, as they do when DVR_ROOT is set before the start.
    delete g_api.m_quickOpt;
    g_api.m_quickOpt = new TQuickOpt(unitPath("/dvr/quickOpt.conf"));

    m_defaults = TMainApp::loadDefaults();
    initDeviceLayer();

    TMainApp::exitHooks().startUpgrade = [this] { ++m_upgrades; };
    TMainApp::exitHooks().waitPowerOff = [this] { ++m_halts; };
}

void TestStartup::init()
{
    m_upgrades = 0;
    m_halts = 0;
    QFile marker(m_box->path("/dvr/board_ok.txt"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    DalSimClearJournal();
}

// The recorder's exit deletes the catalogue, skin and configuration unless
// the unit halts; the factory mode never does.
void TestStartup::cleanup()
{
    TMainApp::deleteObjects();
    delete g_testWnd;
    g_testWnd = nullptr;
    delete g_backgrnd;
    g_backgrnd = nullptr;
    g_vkeyboard = nullptr;
}

void TestStartup::setAliveTime(int t)
{
    TQuickOpt opt(unitPath("/dvr/quickOpt.conf"));
    opt.load();
    opt.setTimeAlive(t);
    QVERIFY(opt.save());
}

int TestStartup::aliveTime()
{
    TQuickOpt opt(unitPath("/dvr/quickOpt.conf"));
    opt.load();
    return opt.getTimeAlive();
}

// The recorder's run, ended with 99 should it still run after 20 s.
int TestStartup::runGuarded()
{
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(20000);

    char name[] = "dvr";
    char *argv[] = {name, nullptr};
    return TMainApp::runUi(1, argv, m_defaults);
}

// Runs the program from the Qt application on: probes once the windows are
// built (they are built piece by piece after the first frame; not before
// 200 ms after the show) and 1000 ms after the main window was shown (the
// start-up before it takes its own time), then `trigger` ends the run.  A
// run that does not end within 20 s is stopped and fails.
int TestStartup::runRecorder(std::function<void(TMain *)> trigger, RunSeen *seen)
{
    auto early = [seen](TMain *m) {
        seen->mainVisible = m->isVisible();
        seen->startedEarly = m->m_dvrStarted;
        seen->dalStartedEarly = DalSimIsStarted();
        for (int i = 0; i <= ID_WND_AUDIO; ++i) {
            WndSeen w;
            if (TDefWnd *d = qobject_cast<TDefWnd *>(m->m_wnd[i])) {
                w.id = d->m_id;
                w.className = d->metaObject()->className();
                w.visible = d->isVisible();
                w.childOfMain = d->parentWidget() == m;
            }
            seen->windows << w;
        }
        seen->menuInSlot = m->m_menu && m->m_wnd[MAIN_MENU_ID] == m->m_menu;
        seen->globalsSet = g_msgWnd == m->m_wnd[ID_WND_MSG] && g_vkeyboard == m->m_wnd[ID_WND_VK];
    };
    auto late = [seen, trigger](TMain *m) {
        seen->startedGeometry = m->geometry();
        seen->startedLate = m->m_dvrStarted;
        seen->dalStartedLate = DalSimIsStarted();
        seen->sendToMain = g_api.m_sendTo == m;
        trigger(m);
    };

    // The event loop's first turn finds the main window just shown.
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&poll, early, late, seen] {
        TMain *m = mainWindow();
        if (!m || !m->isVisible())
            return;
        poll.stop();
        // The size it was built at: the start-up, which applies the
        // configured resolution, waits for the windows built after this.
        seen->shownGeometry = m->geometry();
        // The early look waits for the last piece of the construction (the
        // threads are made after every window), up to ten seconds on a
        // loaded machine: the device layer's start waits for it too.  The
        // pieces run one per turn of the event loop, as posted calls that
        // keep timers waiting: the look is a posted call too, so that it
        // runs between them.
        QElapsedTimer *shown = new QElapsedTimer;
        shown->start();
        auto look = std::make_shared<std::function<void()>>();
        *look = [m, early, shown, look] {
            if (shown->elapsed() < 200 || (!m->m_splitTh && shown->elapsed() < 10000)) {
                QMetaObject::invokeMethod(m, *look, Qt::QueuedConnection);
                return;
            }
            delete shown;
            early(m);
            *look = nullptr;
        };
        QMetaObject::invokeMethod(m, *look, Qt::QueuedConnection);
        // The device layer's start takes its time on a loaded machine: the
        // late look waits for it, up to ten seconds.
        QElapsedTimer *since = new QElapsedTimer;
        since->start();
        QTimer *wait = new QTimer(m);
        QObject::connect(wait, &QTimer::timeout, m, [m, late, wait, since] {
            if (since->elapsed() < 1000 || (!m->m_dvrStarted && since->elapsed() < 10000))
                return;
            wait->stop();
            wait->deleteLater();
            delete since;
            late(m);
        });
        wait->start(50);
    });
    poll.start(0);

    return runGuarded();
}

void TestStartup::recorderBuildsHiddenWindows()
{
    // Centring follows the output of the chosen copy's resolution: the
    // working copy's 1280 x 720, the edit copy's 1920 x 1080; a child window
    // is placed in its parent's coordinates.
    QPoint msgWorking, msgEdit, setupWorking;
    RunSeen seen;
    QCOMPARE(runRecorder([&](TMain *m) {
        static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, 0))->res = 1;
        m->moveCenter(g_msgWnd, 1);
        msgWorking = g_msgWnd->pos();
        m->moveCenter(g_msgWnd, 0);
        msgEdit = g_msgWnd->pos();
        m->moveCenter(m->m_wnd[ID_WND_SETUP], 1);
        setupWorking = m->m_wnd[ID_WND_SETUP]->pos();
        m->close();
    }, &seen), 0);
    QCOMPARE(msgWorking, QPoint((1280 - 488) / 2, (720 - 140) / 2));
    QCOMPARE(msgEdit, QPoint((1920 - 488) / 2, (1080 - 140) / 2));
    QCOMPARE(setupWorking, QPoint((1280 - 800) / 2, (720 - 600) / 2));

    QVERIFY(seen.mainVisible);
    // The main window starts at the output's largest screen (the second of
    // the simulated board's four sizes); start-up then applies the
    // configured one.
    QCOMPARE(seen.shownGeometry, QRect(0, 0, 1920, 1080));
    QCOMPARE(seen.startedGeometry, QRect(0, 0, 1280, 720));

    static const char *const classes[] = {
        "TInfo", "TMsgWnd", "TVKeyboard", "TVKeyNumboard", "TFileWnd", "TBackupWnd",
        "TSearchWnd", "TSetupWnd", "TLogin", "TStatusWnd", "TPtzWnd", "TZoomWnd",
        "TSysInfoWnd", "TAlarmCtrlWnd", "TSplitWnd", "TAudioWnd"};
    QCOMPARE(seen.windows.size(), 16);
    for (int i = 0; i < 16; ++i) {
        const WndSeen &w = seen.windows[i];
        QCOMPARE(w.id, i);
        QCOMPARE(w.className, QByteArray(classes[i]));
        QVERIFY2(!w.visible, classes[i]);
        // Setup, search, backup, info, PTZ, zoom and log-in live inside the
        // main window; the pop-ups are windows of their own.
        const bool child = i == ID_WND_SETUP || i == ID_WND_SEARCH || i == ID_WND_BACKUP ||
                           i == ID_WND_INFO || i == ID_WND_PTZ || i == ID_WND_ZOOM ||
                           i == ID_WND_LOGIN;
        QCOMPARE(w.childOfMain, child);
    }
    QVERIFY(seen.menuInSlot);
    QVERIFY(seen.globalsSet);
    // The window's globals do not outlive it, nor does the device
    // interface's link to it.
    QVERIFY(!g_msgWnd);
    QVERIFY(!g_vkeyboard);
    QCOMPARE(g_api.m_sendTo, static_cast<QObject *>(nullptr));
}

// Whatever order the board lists its output sizes in, the main window is
// built at the largest, and the start-up's change to the configured size
// (the first of the list in the factory settings) takes the whole window
// with it: a window built smaller than the screen at its start would keep
// its size.
void TestStartup::mainWindowAtLargestScreen_data()
{
    QTest::addColumn<QByteArray>("sizes");
    QTest::addColumn<QSize>("configured");
    QTest::newRow("largest first") << QByteArray("1920x1080@60,1280x1024,1024x768") << QSize(1920, 1080);
    QTest::newRow("smallest first") << QByteArray("1024x768,1280x1024,1920x1080") << QSize(1024, 768);
}

void TestStartup::mainWindowAtLargestScreen()
{
    QFETCH(QByteArray, sizes);
    QFETCH(QSize, configured);
    QTemporaryFile scenario;
    QVERIFY(scenario.open());
    QVERIFY(scenario.write("[output]\nresolutions=" + sizes + "\n") > 0);
    QVERIFY(scenario.flush());
    const QByteArray path = QFile::encodeName(scenario.fileName());
    qputenv("DAL_SIM_SCENARIO", path);
    // The screen as the device layer's start leaves it on the unit.
    qputenv("QWS_SIZE", "1280x720+0+0");
    const auto builtIn = qScopeGuard([] {
        qunsetenv("DAL_SIM_SCENARIO");
        DalSimLoadScenario(nullptr);
        qputenv("QWS_SIZE", "1280x720+0+0");
    });
    QVERIFY(DalSimLoadScenario(path.constData()));
    QVERIFY(DalSimScenarioWarnings().empty());

    int res = -1;
    RunSeen seen;
    QCOMPARE(runRecorder([&res](TMain *m) {
        res = static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, 1))->res;
        m->close();
    }, &seen), 0);
    QCOMPARE(res, 0);
    QCOMPARE(seen.shownGeometry, QRect(0, 0, 1920, 1080));
    QCOMPARE(seen.startedLate, 1);
    QCOMPARE(seen.startedGeometry, QRect(QPoint(0, 0), configured));
}

// The device layer starts 500 ms after the first show, and however the run
// ends, it stops in order: shut-down log entry, decoder, encoder and library
// stopped, alive time cleared, event loop ended.  Then main starts the
// upgrade tool or waits for the power to go off, as the main window asked.
void TestStartup::shutdownInOrder_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("upgrade");
    QTest::addColumn<int>("halt");

    QTest::newRow("window closed") << "close" << 0 << 0;
    QTest::newRow("SIGTERM") << "sigterm" << 0 << 0;
    QTest::newRow("SIGINT") << "sigint" << 0 << 0;
    QTest::newRow("power-off path") << "schedule" << 0 << 0;
    QTest::newRow("upgrade on exit") << "schedule" << 1 << 0;
    QTest::newRow("halt on exit") << "schedule" << 0 << 1;
    QTest::newRow("upgrade and halt") << "schedule" << 1 << 1;
}

void TestStartup::shutdownInOrder()
{
    QFETCH(QString, how);
    QFETCH(int, upgrade);
    QFETCH(int, halt);

    // A run that ended without the device layer's stop leaves its alive time.
    setAliveTime(12345);

    RunSeen seen;
    const int result = runRecorder([how, upgrade, halt](TMain *m) {
        m->m_upgradeOnExit = upgrade;
        m->m_haltOnExit = halt;
        if (how == "close")
            m->close();
        else if (how == "sigterm")
            raise(SIGTERM);
        else if (how == "sigint")
            raise(SIGINT);
        else
            m->scheduleShutdown();
    }, &seen);
    QCOMPARE(result, 0);

    QCOMPARE(seen.startedEarly, 0);
    QVERIFY(!seen.dalStartedEarly);
    QCOMPARE(seen.startedLate, 1);
    QVERIFY(seen.dalStartedLate);
    QVERIFY(seen.sendToMain);

    const std::vector<DalSimCall> journal = DalSimJournal();
    const int start = journalIndex(journal, "DalStart");
    QVERIFY(start >= 0);
    const int decStop = journalIndex(journal, "DalDecStop", start);
    const int encStop = journalIndex(journal, "DalEncrStop", start);
    const int stop = journalIndex(journal, "DalStop", start);
    QVERIFY(decStop > start);
    QVERIFY(encStop > decStop);
    QVERIFY(stop > encStop);
    QVERIFY(!DalSimIsStarted());
    QCOMPARE(aliveTime(), 0);

    LogRecord last;
    g_api.m_log->log_last(&last);
    QCOMPARE(int(last.code), int(LOG_SYSTEM_SHUTDOWN));

    QCOMPARE(m_upgrades, upgrade);
    QCOMPARE(m_halts, upgrade ? 0 : halt);
    // Only a halt skips the clean-up: the unit is going off.
    const bool cleaned = upgrade || !halt;
    QCOMPARE(g_config == nullptr, cleaned);
    QCOMPARE(g_res == nullptr, cleaned);
    QCOMPARE(g_string == nullptr, cleaned);
}

// A shut-down that comes while the windows are still being built, piece by
// piece after the first frame (the window closed or a signal on a loaded
// machine), ends the run all the same.
void TestStartup::shutdownWhileWindowsAreBuilt()
{
    bool beforeLastWindow = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&poll, &beforeLastWindow] {
        TMain *m = mainWindow();
        if (!m || !m->isVisible())
            return;
        poll.stop();
        beforeLastWindow = !m->m_wnd[ID_WND_AUDIO];
        m->sl_shutdown();
    });
    poll.start(0);

    QCOMPARE(runGuarded(), 0);
    QVERIFY(beforeLastWindow);
    QVERIFY(!DalSimIsStarted());
    QCOMPARE(m_upgrades, 0);
    QCOMPARE(m_halts, 0);
}

// Without the marker no main window exists: the board-test dialog runs
// modally, centred on a 1280 x 720 background, and the device layer is left
// to the board test.
void TestStartup::factoryModeWithoutMarker()
{
    QVERIFY(QFile::remove(m_box->path("/dvr/board_ok.txt")));

    bool mainSeen = true;
    bool backgroundShown = false;
    QRect background;
    bool dialogShown = false;
    bool dialogModal = false;
    QRect dialog;
    QTimer probe;
    probe.setSingleShot(true);
    connect(&probe, &QTimer::timeout, [&] {
        mainSeen = mainWindow() != nullptr;
        backgroundShown = g_backgrnd && g_backgrnd->isVisible();
        if (g_backgrnd)
            background = g_backgrnd->geometry();
        dialogShown = g_testWnd && g_testWnd->isVisible();
        if (g_testWnd) {
            dialogModal = g_testWnd->isModal();
            dialog = g_testWnd->geometry();
            g_testWnd->done(0);
        }
    });
    probe.start(200);

    char name[] = "dvr";
    char *argv[] = {name, nullptr};
    QCOMPARE(TMainApp::runUi(1, argv, m_defaults), 0);

    QVERIFY(!mainSeen);
    QVERIFY(backgroundShown);
    QCOMPARE(background, QRect(0, 0, 1280, 720));
    QVERIFY(dialogShown);
    QVERIFY(dialogModal);
    QCOMPARE(dialog, QRect(392, 132, 496, 456));
    // The board test starts the device layer in its test form.
    QVERIFY(DalSimIsStarted());
    // Nothing is deleted in this mode.
    QVERIFY(g_config && g_res && g_string);
}

DVR_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
