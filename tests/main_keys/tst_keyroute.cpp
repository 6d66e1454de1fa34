// Key routing of the main window: the open menu before the first visible
// window before the live view, the combined keys, the zoom keys, press and
// release; the desktop keys of the README reaching their live-view
// handlers; the camera-number entry and the output-reset sequence.
#include <QMenu>
#include <QScopeGuard>
#include <QSignalSpy>

#include "dalsim_test.h"
#include "keyfixture.h"
#include "shellfixture.h"
#include "tmsgwnd.h"
#include "tsplitth.h"
#include "testmain.h"

namespace {
const int Menu = MAIN_MENU_ID;
const int Main = -1;
const int Nobody = -2;

// Live-view states of the desktop-key rows.
enum { Live, Playback, SingleCamera, FourCells, LoggedIn };
} // namespace

class TestKeyRoute : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_log.install();
        m_fx.setUp();
        m_main = m_fx.makeMain(true);
        // The start-up disk check ends at the first disk mount; its status
        // pop-up, hidden later, would close a menu a row has just opened.
        QTRY_COMPARE_WITH_TIMEOUT(g_api.m_firstMount, 0, 10000);
        QCoreApplication::processEvents();
        m_main->sl_hideStatus();
        // The menu shows an entry of its own; a test closes it again.
        m_main->m_menu->addAction(QStringLiteral("test entry"));
        connect(m_main->m_menu, &QMenu::aboutToShow, this,
                [this] {
                    if (m_closeMenu)
                        QTimer::singleShot(50, m_main->m_menu, &QMenu::close);
                });
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    void init()
    {
        closeAll();
        m_keys.seen.clear();
        m_log.clear();
        m_main->m_nChKey = 0;
        m_main->m_chKeyTime.invalidate();
        m_main->m_keySeq.clear();
        m_main->m_loginOn = 0;
        g_api.m_playing = 0;
    }

    void routing_data();
    void routing();
    void pressAndReleasePaired();
    void menuKeyOpensMenu();
    void desktopKeys_data();
    void desktopKeys();
    void cameraNumber_data();
    void cameraNumber();
    void outputReset_data();
    void outputReset();
    void autoLogoffRearmed();

private:
    void open(const QList<int> &ids);
    void closeAll();
    void routeAndSettle(int action, int key);

    ShellFixture m_fx;
    TMain *m_main = nullptr;
    KeyRecorder m_keys;
    MessageLog m_log;
    bool m_closeMenu = true;   // the menu a key opens closes by itself
};

void TestKeyRoute::open(const QList<int> &ids)
{
    m_closeMenu = false;
    for (int id : ids) {
        if (id == Menu) {
            m_keys.watch(m_main->m_menu, Menu);
            // Window activations still queued from the previous row would
            // close the pop-up as soon as it opens.
            QTest::qWait(50);
            m_main->m_menu->popup(QPoint(40, 40));
        } else {
            m_keys.watch(m_main->m_wnd[id], id);
            m_main->m_wnd[id]->show();
        }
    }
    QCoreApplication::processEvents();
}

void TestKeyRoute::closeAll()
{
    m_closeMenu = true;
    m_keys.unwatchAll();
    m_main->m_menu->hide();
    for (int id = ID_WND_MSG; id <= ID_WND_AUDIO; ++id)
        m_main->m_wnd[id]->hide();
    QCoreApplication::processEvents();
}

void TestKeyRoute::routeAndSettle(int action, int key)
{
    m_main->routeKey(SIG_IO_KEY, action, key);
    QCoreApplication::processEvents();
}

// Windows open (17 the menu), the key action and code, who receives it
// (-1 the live view, -2 nobody), how and as which key.
void TestKeyRoute::routing_data()
{
    QTest::addColumn<QList<int>>("openIds");
    QTest::addColumn<int>("loggedIn");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("wnd");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("got");

    using L = QList<int>;
    QTest::newRow("nothing open: live view") << L{} << 0 << 1 << int(Qt::Key_F22) << Main << 1 << int(Qt::Key_F22);
    QTest::newRow("release, nothing open: ignored") << L{} << 0 << 2 << int(Qt::Key_F22) << Main << 2 << int(Qt::Key_F22);
    QTest::newRow("message box before setup") << L{7, 1} << 0 << 1 << int(Qt::Key_Escape) << 1 << 1 << int(Qt::Key_Escape);
    QTest::newRow("setup: zoom tele is Enter") << L{7} << 0 << 1 << int(Qt::Key_ZoomIn) << 7 << 1 << int(Qt::Key_Enter);
    QTest::newRow("setup: zoom wide is Escape") << L{7} << 0 << 2 << int(Qt::Key_ZoomOut) << 7 << 2 << int(Qt::Key_Escape);
    QTest::newRow("PTZ window keeps zoom tele") << L{10} << 0 << 1 << int(Qt::Key_ZoomIn) << 10 << 1 << int(Qt::Key_ZoomIn);
    QTest::newRow("zoom window keeps zoom wide") << L{11} << 0 << 1 << int(Qt::Key_ZoomOut) << 11 << 1 << int(Qt::Key_ZoomOut);
    QTest::newRow("window keeps the jog") << L{5} << 0 << 1 << 14 << 5 << 1 << 14;
    QTest::newRow("menu: jog left is Up") << L{Menu} << 0 << 1 << 14 << Menu << 1 << int(Qt::Key_Up);
    QTest::newRow("menu: jog right is Down") << L{Menu} << 0 << 1 << 15 << Menu << 1 << int(Qt::Key_Down);
    QTest::newRow("menu: zoom tele is Enter") << L{Menu} << 0 << 1 << int(Qt::Key_ZoomIn) << Menu << 1 << int(Qt::Key_Enter);
    QTest::newRow("menu before window") << L{7, Menu} << 0 << 1 << int(Qt::Key_Down) << Menu << 1 << int(Qt::Key_Down);
    QTest::newRow("menu open: release to window") << L{7, Menu} << 0 << 2 << int(Qt::Key_Down) << 7 << 2 << int(Qt::Key_Down);
    QTest::newRow("menu open: release to menu") << L{Menu} << 0 << 2 << int(Qt::Key_Down) << Menu << 2 << int(Qt::Key_Down);
    QTest::newRow("action 4 is a press") << L{7} << 0 << 4 << int(Qt::Key_Left) << 7 << 1 << int(Qt::Key_Left);
    QTest::newRow("other action: nothing") << L{7} << 0 << 3 << int(Qt::Key_Left) << Nobody << 0 << 0;
    QTest::newRow("Enter/Play/Pause") << L{7} << 0 << 1 << int(TDVRAPI::Key_EnterPlayPause) << 7 << 1 << int(Qt::Key_Enter);
    QTest::newRow("Play/Pause") << L{7} << 0 << 1 << int(TDVRAPI::Key_PlayPause) << 7 << 1 << int(Qt::Key_Play);
    QTest::newRow("Left/FB") << L{7} << 0 << 1 << int(TDVRAPI::Key_LeftFb) << 7 << 1 << int(Qt::Key_Left);
    QTest::newRow("Right/FF") << L{7} << 0 << 1 << int(TDVRAPI::Key_RightFf) << 7 << 1 << int(Qt::Key_Right);
    QTest::newRow("Down/Stop") << L{7} << 0 << 1 << int(TDVRAPI::Key_DownStop) << 7 << 1 << int(Qt::Key_Down);
    QTest::newRow("MENU/EXIT over a window: Escape") << L{7} << 0 << 1 << int(Qt::Key_F33) << 7 << 1 << int(Qt::Key_Escape);
    QTest::newRow("LOCK/EXIT, nobody in: Escape") << L{7} << 0 << 1 << int(Qt::Key_F29) << 7 << 1 << int(Qt::Key_Escape);
    QTest::newRow("LOCK/EXIT, nobody in, live: Escape") << L{} << 0 << 1 << int(Qt::Key_F29) << Main << 1 << int(Qt::Key_Escape);
    QTest::newRow("LOCK/EXIT, logged in, live: LOCK") << L{} << 1 << 1 << int(Qt::Key_F29) << Main << 1 << int(Qt::Key_F23);
    QTest::newRow("LOCK/EXIT, logged in, window: Escape") << L{7} << 1 << 1 << int(Qt::Key_F29) << 7 << 1 << int(Qt::Key_Escape);
}

void TestKeyRoute::routing()
{
    QFETCH(QList<int>, openIds);
    QFETCH(int, loggedIn);
    QFETCH(int, action);
    QFETCH(int, key);
    QFETCH(int, wnd);
    QFETCH(int, type);
    QFETCH(int, got);

    open(openIds);
    m_main->m_loginOn = loggedIn;
    routeAndSettle(action, key);

    if (wnd >= 0) {
        QCOMPARE(m_keys.seen, (QList<KeySeen>{{wnd, type, got}}));
    } else {
        QVERIFY(m_keys.seen.isEmpty());
    }
    if (wnd == Main) {
        const QString line = QString::asprintf("routeKey.. action:%d key:0x%08x -> main", action, unsigned(got));
        QVERIFY2(m_log.contains(line), qPrintable(line));
        // A press reaches the live key map; a release does nothing there.
        const QString live = QString::asprintf("evtKeydown.. key:0x%08x", unsigned(got));
        QCOMPARE(m_log.contains(live), type == 1 && got != Qt::Key_Escape);
    }
    m_main->m_loginOn = 0;
}

// A press and its release reach the same window as the same key, in order.
void TestKeyRoute::pressAndReleasePaired()
{
    open({ID_WND_SETUP});
    m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_ZoomIn);
    m_main->routeKey(SIG_IO_KEY, 2, Qt::Key_ZoomIn);
    m_main->routeKey(SIG_IO_RMCKEY, 1, Qt::Key_Up);
    m_main->routeKey(SIG_IO_RMCKEY, 2, Qt::Key_Up);
    QCoreApplication::processEvents();
    QCOMPARE(m_keys.seen, (QList<KeySeen>{{7, 1, Qt::Key_Enter}, {7, 2, Qt::Key_Enter},
                                          {7, 1, Qt::Key_Up}, {7, 2, Qt::Key_Up}}));
}

// MENU, and MENU/EXIT with nothing open, open the pop-up menu; with the
// menu open the next key goes to it.  Once it has closed, with nothing else
// open, the jog steps playback again.
void TestKeyRoute::menuKeyOpensMenu()
{
    QSignalSpy shown(m_main->m_menu, &QMenu::aboutToShow);
    m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_Menu);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(g_api.m_wndOpen, 1);
    QVERIFY(!m_main->m_menu->isVisible());

    m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_F33);
    QCOMPARE(shown.count(), 2);
    // During playback with nothing open it still opens the menu.
    g_api.m_playing = 1;
    m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_F33);
    QCOMPARE(shown.count(), 3);

    QTRY_COMPARE(g_api.m_wndOpen, 0);
    DalSimClearJournal();
    g_api.runIo(CBT_IO_JOG, 1, 1);
    QCOMPARE(DalSimJournalCount("DalDecStep"), 1);
    g_api.m_playing = 0;
}

// Each key of the desktop key table, typed on the main window, takes the
// device's road and reaches its handler in the live view.
void TestKeyRoute::desktopKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("expected");

    const auto live = [](int key) { return QString::asprintf("evtKeydown.. key:0x%08x ", unsigned(key)); };
    for (int d = 0; d <= 9; ++d)
        QTest::addRow("digit %d", d) << int(Qt::Key_0 + d) << int(Live)
                                     << QStringLiteral("showCamera.. showLayout 1 %1").arg(d == 0 ? 9 : d - 1);
    QTest::newRow("up") << int(Qt::Key_Up) << int(Live) << live(Qt::Key_Up) + "seqLayout";
    QTest::newRow("down") << int(Qt::Key_Down) << int(Live) << live(Qt::Key_Down) + "changeLayout";
    QTest::newRow("left") << int(Qt::Key_Left) << int(Playback) << live(Qt::Key_Left) + "decStep 0";
    QTest::newRow("right") << int(Qt::Key_Right) << int(Playback) << live(Qt::Key_Right) + "decStep 1";
    QTest::newRow("enter") << int(Qt::Key_Return) << int(SingleCamera) << live(Qt::Key_Enter) + "runMenu Zoom";
    QTest::newRow("escape") << int(Qt::Key_Escape) << int(Playback) << live(Qt::Key_Escape) + "runDecKey";
    QTest::newRow("M") << int(Qt::Key_M) << int(Live) << live(Qt::Key_Menu) + "menu";
    QTest::newRow("S") << int(Qt::Key_S) << int(Live) << live(Qt::Key_Search) + "runMenu Search";
    QTest::newRow("D") << int(Qt::Key_D) << int(Live) << live(Qt::Key_F18) + "changeLayout";
    QTest::newRow("T") << int(Qt::Key_T) << int(Live) << live(Qt::Key_F21) + "runMenu PTZ";
    QTest::newRow("B") << int(Qt::Key_B) << int(Live) << live(Qt::Key_F20) + "runMenu Backup";
    QTest::newRow("I") << int(Qt::Key_I) << int(Live) << live(Qt::Key_F22) + "runMenu OSD";
    QTest::newRow("L") << int(Qt::Key_L) << int(Live) << live(Qt::Key_F23) + "runMenu Log In";
    QTest::newRow("F9") << int(Qt::Key_F9) << int(Live) << QStringLiteral("SIG_IO_PANIC.. panic:1");
    // Without a user a playback key asks for the log-in first.
    QTest::newRow("P logged out") << int(Qt::Key_P) << int(Live) << live(Qt::Key_Play) + QStringLiteral("login for playback key %1").arg(int(Qt::Key_Play));
    QTest::newRow("P") << int(Qt::Key_P) << int(LoggedIn) << live(Qt::Key_Play) + QStringLiteral("runDecKey %1").arg(int(Qt::Key_Play));
    QTest::newRow("space") << int(Qt::Key_Space) << int(LoggedIn) << live(Qt::Key_Pause) + QStringLiteral("runDecKey %1").arg(int(Qt::Key_Pause));
    QTest::newRow("X") << int(Qt::Key_X) << int(LoggedIn) << live(Qt::Key_Stop) + QStringLiteral("runDecKey %1").arg(int(Qt::Key_Stop));
    // The front panel's FB key arrives as F17: played backward it is FB,
    // else PB.
    QTest::newRow("comma") << int(Qt::Key_Comma) << int(LoggedIn) << live(Qt::Key_F25) + QStringLiteral("runDecKey %1").arg(int(Qt::Key_F25));
    QTest::newRow("period") << int(Qt::Key_Period) << int(LoggedIn) << live(Qt::Key_F26) + QStringLiteral("runDecKey %1").arg(int(Qt::Key_F26));
    QTest::newRow("[") << int(Qt::Key_BracketLeft) << int(LoggedIn) << live(Qt::Key_F27) + QStringLiteral("runDecKey %1").arg(int(Qt::Key_F27));
    QTest::newRow("]") << int(Qt::Key_BracketRight) << int(LoggedIn) << live(Qt::Key_F28) + QStringLiteral("runDecKey %1").arg(int(Qt::Key_F28));
    QTest::newRow("Z") << int(Qt::Key_Z) << int(Live) << live(Qt::Key_Zoom) + "runMenu Zoom";
    QTest::newRow("A") << int(Qt::Key_A) << int(Live) << live(Qt::Key_LaunchMedia) + "runMenu Audio Out";
    QTest::newRow("Q") << int(Qt::Key_Q) << int(FourCells) << live(Qt::Key_F34) + "next page 1";
    QTest::newRow("F2") << int(Qt::Key_F2) << int(Live) << QStringLiteral("SIG_IO_LAYOUT.. layout:2 num:-1");
    QTest::newRow("F3") << int(Qt::Key_F3) << int(Live) << QStringLiteral("SIG_IO_LAYOUT.. layout:4 num:-1");
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Live) << QStringLiteral("SIG_IO_LAYOUT.. layout:10 num:-1");
    QTest::newRow("F5") << int(Qt::Key_F5) << int(Live) << QStringLiteral("SIG_IO_LAYOUT.. layout:9 num:-1");
    QTest::newRow("page up") << int(Qt::Key_PageUp) << int(Live) << QStringLiteral("routeKey.. action:1 key:0x0000000e -> main");
    QTest::newRow("page down") << int(Qt::Key_PageDown) << int(Live) << QStringLiteral("routeKey.. action:1 key:0x0000000f -> main");
}

void TestKeyRoute::desktopKeys()
{
    QFETCH(int, key);
    QFETCH(int, state);
    QFETCH(QString, expected);

    const int layout = g_api.m_layout;
    const int sw = g_api.m_sw;
    g_api.m_fPanic = 0;
    if (state == Playback)
        g_api.m_playing = 1;
    else if (state == SingleCamera)
        g_api.m_layout = 1;
    else if (state == FourCells)
        g_api.m_layout = 2, g_api.m_sw = 0;
    else if (state == LoggedIn)
        m_main->login(0);

    QTest::keyClick(m_main, Qt::Key(key));
    QTRY_VERIFY2_WITH_TIMEOUT(m_log.contains(expected), qPrintable(expected), 3000);
    // A layout change or sequence the key started ends here: finishing
    // late, it would overwrite the state the next row sets up.
    if (m_main->m_seqOn)
        m_main->stopSequence();
    QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_splitTh->busy(), 5000);
    QCoreApplication::processEvents();

    g_api.m_playing = 0;
    g_api.m_fStepKey = 0;
    g_api.m_layout = layout;
    g_api.m_sw = sw;
    g_api.m_fPanic = 0;
    if (m_main->m_loginOn)
        m_main->logoff(0);
}

// Digits typed in the live view and the cameras shown alone (0-based);
// the last key comes once the entry "10P" opened has run that long.
void TestKeyRoute::cameraNumber_data()
{
    QTest::addColumn<int>("videos");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("lastKeyAfterMs");
    QTest::addColumn<QList<int>>("shown");

    const int p10 = Qt::Key_F30;
    using L = QList<int>;
    QTest::newRow("3") << 16 << L{Qt::Key_3} << 0 << L{2};
    QTest::newRow("0 is camera 10") << 16 << L{Qt::Key_0} << 0 << L{9};
    QTest::newRow("digits one by one") << 16 << L{Qt::Key_1, Qt::Key_2} << 0 << L{0, 1};
    QTest::newRow("10P 3") << 16 << L{p10, Qt::Key_3} << 0 << L{12};
    QTest::newRow("10P waits") << 16 << L{p10} << 0 << L{};
    QTest::newRow("10P 10P on 16 cameras") << 16 << L{p10, p10} << 0 << L{9};
    QTest::newRow("5 on 4 cameras") << 4 << L{Qt::Key_5} << 0 << L{};
    QTest::newRow("entry cleared after 5 on 4 cameras") << 4 << L{Qt::Key_5, Qt::Key_2} << 0 << L{1};
    // Six whole seconds end the entry: the digit is a camera of its own.
    QTest::newRow("10P, 3 after 6 s") << 16 << L{p10, Qt::Key_3} << 6000 << L{2};
}

void TestKeyRoute::cameraNumber()
{
    QFETCH(int, videos);
    QFETCH(QList<int>, keys);
    QFETCH(int, lastKeyAfterMs);
    QFETCH(QList<int>, shown);

    PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
    const int was = dev->videos;
    dev->videos = videos;
    const auto restore = qScopeGuard([dev, was] { dev->videos = was; });
    for (int i = 0; i < keys.size(); ++i) {
        if (i == keys.size() - 1 && lastKeyAfterMs > 0) {
            QVERIFY(m_main->m_chKeyTime.isValid());
            QTRY_VERIFY_WITH_TIMEOUT(m_main->m_chKeyTime.elapsed() >= lastKeyAfterMs,
                                     lastKeyAfterMs + 5000);
        }
        m_main->routeKey(SIG_IO_KEY, 1, keys.at(i));
    }

    QCOMPARE(m_log.count(QStringLiteral("showLayout 1 ")), shown.size());
    for (int cam : shown) {
        const QString line = QStringLiteral("showLayout 1 %1").arg(cam);
        QVERIFY2(m_log.contains(line), qPrintable(QStringLiteral("not shown: ") + line));
    }
}

// Keys typed (digits; E Enter) and whether the output was reset.
void TestKeyRoute::outputReset_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("windowOpen");
    QTest::addColumn<bool>("reset");

    QTest::newRow("the sequence") << "317542" << false << true;
    QTest::newRow("the sequence over a window") << "317542" << true << true;
    QTest::newRow("another key between") << "3175E42" << false << false;
    QTest::newRow("five digits") << "31754" << false << false;
    QTest::newRow("a seventh digit starts over") << "12345678317542" << false << true;
}

void TestKeyRoute::outputReset()
{
    QFETCH(QString, typed);
    QFETCH(bool, windowOpen);
    QFETCH(bool, reset);

    if (windowOpen)
        open({ID_WND_SETUP});
    for (int copy : {0, 1})
        static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, copy))->res = 2;
    for (QChar c : typed) {
        const int key = c == QLatin1Char('E') ? int(Qt::Key_Enter) : int(Qt::Key_0) + c.digitValue();
        m_main->routeKey(SIG_IO_KEY, 1, key);
        m_main->routeKey(SIG_IO_KEY, 2, key);
    }
    QCOMPARE(m_log.contains(QStringLiteral("checkKeySequence.. output reset")), reset);
    // The service action that resets the output runs with it.
    QCOMPARE(m_log.contains(QStringLiteral("TDVRAPI::runHotKey.. action:4")), reset);
    for (int copy : {0, 1})
        QCOMPARE(static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, copy))->res,
                 reset ? 0 : 2);
}

// Every key re-arms a running log-off countdown; one that is off stays off.
void TestKeyRoute::autoLogoffRearmed()
{
    m_fx.setAccount(0, "admin", "1111", 1);   // the option list's second entry
    m_main->m_loginIdx = 0;
    const int full = m_main->autolockTime();
    QVERIFY(full > 0);
    m_main->m_autoLogoff = 5;
    m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_F22);
    QCOMPARE(m_main->m_autoLogoff, full);
    m_main->m_autoLogoff = -1;
    m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_F22);
    QCOMPARE(m_main->m_autoLogoff, -1);
    m_fx.setAccount(0, "admin", "1111", 0);
}

DVR_TEST_MAIN(TestKeyRoute)
#include "tst_keyroute.moc"
