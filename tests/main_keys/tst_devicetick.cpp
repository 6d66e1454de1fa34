// The device tick of the main window and the device messages it handles
// itself: the watchdog cleared on every tick, the liveness test at :05 and
// :35, the storage refresh on the first tick and then once a minute, the
// automatic log-off, the remote-control id, the parked pointer, the PTZ
// hold; the disk reports in the message box; the shuttle ring.
#include <QCursor>
#include <QDateTime>

#include "dalsim_test.h"
#include "keyfixture.h"
#include "shellfixture.h"
#include "tinfo.h"
#include "tlog.h"
#include "tmsgwnd.h"
#include "tsearchwnd.h"
#include "testmain.h"

class TestDeviceTick : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_log.install();
        m_fx.setUp();
        m_main = m_fx.makeMain(true);
        DalSimSetManualTick(true);
        DalSimWaitIdle();
        QCoreApplication::processEvents();
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    void init()
    {
        g_msgWnd->hide();
        for (int id = ID_WND_MSG; id <= ID_WND_AUDIO; ++id)
            m_main->m_wnd[id]->hide();
        m_log.clear();
    }

    void watchdogNeverExpires();
    void livenessAtFiveAndThirtyFive();
    void storageRefreshOnceAMinute();
    void autoLogoff();
    void autoLogoffHeldByApply();
    void remoteIdShownFiveSeconds();
    void idlePointerParked();
    void ptzHoldRenewed();
    void laterDiskReportsQuiet();
    void overheatedDisks();
    void diskReportWaitsForAQuestion();
    void shuttle_data();
    void shuttle();

private:
    // One tick of the device clock at `secs` (seconds since the epoch).
    void tickAt(qint64 secs) { m_main->sl_fromDvr(SIG_IO_TIME, 0, int(secs)); }
    static qint64 noon() { return QDateTime(QDate(2026, 3, 2), QTime(12, 0, 0)).toSecsSinceEpoch(); }

    ShellFixture m_fx;
    TMain *m_main = nullptr;
    MessageLog m_log;
};

// The recorder runs on the simulated board past twice the watchdog time,
// one device tick a second: the watchdog never expires.
void TestDeviceTick::watchdogNeverExpires()
{
    const DalSimWdt before = DalSimWatchdog();
    QVERIFY(before.enabled);
    QVERIFY(before.timeout > 0);
    const int ticks = 2 * before.timeout + 5;
    for (int i = 0; i < ticks; ++i) {
        QCOMPARE(DalSimTick(1), 1);
        QCoreApplication::processEvents();
    }
    // The last tick's message may still be on its way.
    QTRY_VERIFY(DalSimWatchdog().clears - before.clears >= ticks);
    QCOMPARE(DalSimWatchdog().expiries, before.expiries);
}

void TestDeviceTick::livenessAtFiveAndThirtyFive()
{
    DalSimClearJournal();
    const qint64 t0 = noon();
    for (int i = 0; i < 60; ++i) {
        tickAt(t0 + i);
        const int expected = (i >= 5 ? 1 : 0) + (i >= 35 ? 1 : 0);
        QCOMPARE(DalSimJournalCount("DalCheckDead"), expected);
    }
    QCOMPARE(DalSimJournalCount("DalIoClearWdt"), 60);
}

// The refresh runs on the first tick and on every 60th after it.
void TestDeviceTick::storageRefreshOnceAMinute()
{
    m_main->m_tickCount = 0;
    QList<int> refreshed;
    for (int tick = 1; tick <= 125; ++tick) {
        tickAt(noon() + tick);
        if (m_main->m_tickCount == 1)
            refreshed << tick;
    }
    QCOMPARE(refreshed, (QList<int>{1, 61, 121}));
}

// At 0 the user is logged off, the message box is withdrawn and the windows
// that need a user close; the keyboard stays.
void TestDeviceTick::autoLogoff()
{
    m_main->m_loginOn = 1;
    m_main->m_autoLogoff = 31;
    g_msgWnd->setType(MsgType_OkCancel);
    g_msgWnd->show();
    QSignalSpy answers(g_msgWnd, SIGNAL(sg_request(int)));
    // A question asked before the log-off never hears a later answer.
    QObject caller;
    bool answered = false;
    connect(g_msgWnd, &TMsgWnd::sg_request, &caller, [&answered](int) { answered = true; });
    m_main->m_wnd[ID_WND_SETUP]->show();
    // Back from Full Screen: the search window opens without a query.
    qobject_cast<TSearchWnd *>(m_main->m_wnd[ID_WND_SEARCH])->m_running = 1;
    m_main->m_wnd[ID_WND_SEARCH]->show();
    m_main->m_wnd[ID_WND_VK]->show();

    tickAt(noon());
    QCOMPARE(m_main->m_autoLogoff, 30);
    for (int i = 1; i < 30; ++i)
        tickAt(noon() + i);
    QCOMPARE(m_main->m_loginOn, 1);
    QCOMPARE(m_main->m_autoLogoff, 1);
    tickAt(noon() + 30);
    QCOMPARE(m_main->m_loginOn, 0);
    QCOMPARE(m_main->m_autoLogoff, -1);
    QVERIFY(!g_msgWnd->isVisible());
    QVERIFY(!m_main->m_wnd[ID_WND_SETUP]->isVisible());
    QVERIFY(!m_main->m_wnd[ID_WND_SEARCH]->isVisible());
    QVERIFY(m_main->m_wnd[ID_WND_VK]->isVisible());

    g_msgWnd->show();
    g_msgWnd->sl_btnclicked(MsgBtn_Ok, 0);
    QVERIFY(!answered);
    QCOMPARE(answers.count(), 0);
    // Off stays off.
    tickAt(noon() + 31);
    QCOMPARE(m_main->m_autoLogoff, -1);
}

// With the setup window and the status pop-up up (an apply runs) the
// countdown stops at 30 s.
void TestDeviceTick::autoLogoffHeldByApply()
{
    m_fx.setAccount(0, "admin", "1111", 1);
    m_main->m_loginIdx = 0;
    m_main->m_loginOn = 1;
    m_main->m_autoLogoff = 31;
    m_main->m_wnd[ID_WND_SETUP]->show();
    m_main->m_wnd[ID_WND_STATUS]->show();
    tickAt(noon());
    QCOMPARE(m_main->m_autoLogoff, m_main->autolockTime());
    m_main->m_wnd[ID_WND_STATUS]->hide();
    m_main->m_loginOn = 0;
    m_main->m_autoLogoff = -1;
    m_fx.setAccount(0, "admin", "1111", 0);
}

void TestDeviceTick::remoteIdShownFiveSeconds()
{
    TInfo *info = qobject_cast<TInfo *>(m_main->m_wnd[ID_WND_INFO]);
    m_main->sl_fromDvr(SIG_IO_RMCID, 7, 1);
    QCOMPARE(m_main->m_idShowCount, 5);
    QCOMPARE(info->idOn(), 1);
    for (int i = 0; i < 4; ++i)
        tickAt(noon() + i);
    QCOMPARE(info->idOn(), 1);
    tickAt(noon() + 4);
    QCOMPARE(m_main->m_idShowCount, 0);
    QCOMPARE(info->idOn(), 0);
}

// A pointer that has not moved for 61 ticks goes to the bottom-right
// corner and stays there.
void TestDeviceTick::idlePointerParked()
{
    const QPoint start(100, 100);
    QCursor::setPos(m_main->mapToGlobal(start));
    tickAt(noon());
    QCOMPARE(m_main->m_lastMousePos, start);
    QCOMPARE(m_main->m_mouseIdle, 0);
    const QPoint corner(m_main->width() - 1, m_main->height() - 1);
    for (int i = 1; i <= 61; ++i)
        tickAt(noon() + i);
    QCOMPARE(m_main->mapFromGlobal(QCursor::pos()), start);
    tickAt(noon() + 62);
    QCOMPARE(m_main->mapFromGlobal(QCursor::pos()), corner);
    tickAt(noon() + 63);
    QCOMPARE(m_main->m_lastMousePos, corner);
}

void TestDeviceTick::ptzHoldRenewed()
{
    for (int &h : g_api.m_ptzHold)
        h = 0;
    tickAt(noon());
    QCOMPARE(g_api.m_ptzHold[0], 0);
    m_main->m_wnd[ID_WND_PTZ]->show();
    tickAt(noon() + 1);
    for (int ch = 0; ch < TDVRAPI::numVideos(); ++ch)
        QCOMPARE(g_api.m_ptzHold[ch], 2);
    m_main->m_wnd[ID_WND_PTZ]->hide();
}

// Only the first disk report after start (the start-up's own) names the
// disks in alarm that are not in use; later ones raise no box.
void TestDeviceTick::laterDiskReportsQuiet()
{
    PropStorage *strg = static_cast<PropStorage *>(g_config->getgroup(IDX_PROP_STORAGE, 1));
    const PropStorage saved = *strg;
    const SdCheckInfo sd = g_api.m_sdInfo;
    for (int i = 0; i < 16; ++i) {
        strg->alarm[i] = 1;
        g_api.m_sdInfo.disk[i] = 0;
    }
    m_main->m_msgBuzzer = 0;
    m_main->sl_fromDvr(SIG_SD_INFO, 0, 0);
    QVERIFY(!g_msgWnd->isVisible());
    QCOMPARE(m_main->m_msgBuzzer, 0);
    *strg = saved;
    g_api.m_sdInfo = sd;
}

// Six overheated disks: four lines and "..." in one box, six log entries.
void TestDeviceTick::overheatedDisks()
{
    PropSmart *smart = static_cast<PropSmart *>(g_config->getgroup(IDX_PROP_SMART, 1));
    const PropSmart saved = *smart;
    smart->on = 1;
    const int limit = g_config->getvaluefromindex(IDX_DATA_SMART_HEAT, smart->heat);
    for (int n = 0; n < 16; ++n) {
        g_api.m_smart[n] = SmartInfo{};
        if (n < 6) {
            g_api.m_smart[n].total_test = 1;
            g_api.m_smart[n].temp = limit + 1 + n;
        }
    }
    const int logged = g_api.m_log->log_count();
    m_main->m_msgBuzzer = 0;
    m_main->sl_fromDvr(SIG_SMART_TEMP, 0, 0);
    QVERIFY(g_msgWnd->isVisible());
    const QStringList lines = g_msgWnd->textLines();
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.last(), QStringLiteral("..."));
    QVERIFY(lines.first().endsWith(QString::asprintf("(HDD1 %d%cC/%d%cC)", limit + 1, 176, limit, 176)));
    QCOMPARE(m_main->m_msgBuzzer, 0);
    QCOMPARE(g_api.m_log->log_count() - logged, 6);

    // Off: nothing is reported.
    g_msgWnd->hide();
    smart->on = 0;
    m_main->sl_fromDvr(SIG_SMART_TEMP, 0, 0);
    QVERIFY(!g_msgWnd->isVisible());
    *smart = saved;
    for (SmartInfo &s : g_api.m_smart)
        s = SmartInfo{};
}

// A disk report while another caller's question is open leaves the
// question as it is, its answer goes to that caller alone, and the report
// shows in a box of its own once the question is answered; a box that shows
// a disk report takes the next one's lines.
void TestDeviceTick::diskReportWaitsForAQuestion()
{
    PropSmart *smart = static_cast<PropSmart *>(g_config->getgroup(IDX_PROP_SMART, 1));
    const PropSmart saved = *smart;
    smart->on = 1;
    const int limit = g_config->getvaluefromindex(IDX_DATA_SMART_HEAT, smart->heat);
    auto overheat = [&](int disks) {
        for (int n = 0; n < 16; ++n) {
            g_api.m_smart[n] = SmartInfo{};
            if (n < disks) {
                g_api.m_smart[n].total_test = 1;
                g_api.m_smart[n].temp = limit + 1;
            }
        }
        m_main->sl_fromDvr(SIG_SMART_TEMP, 0, 0);
    };

    QObject caller;
    QList<int> answers;
    connect(g_msgWnd, &TMsgWnd::sg_request, &caller, [&](int b) {
        answers << b;
        disconnect(g_msgWnd, nullptr, &caller, nullptr);
    });
    g_msgWnd->setType(MsgType_OkCancel);
    g_msgWnd->setTitle(QStringLiteral("Power Off"));
    g_msgWnd->setText(QStringLiteral("Are you sure?"));
    g_msgWnd->show();

    overheat(1);
    QCOMPARE(g_msgWnd->text(), QStringLiteral("Are you sure?"));
    QVERIFY(g_msgWnd->textLines().isEmpty());
    QCOMPARE(g_msgWnd->type(), int(MsgType_OkCancel));

    g_msgWnd->sl_btnclicked(MsgBtn_Ok, 0);
    QCOMPARE(answers, QList<int>{MsgBtn_Ok});
    QTRY_VERIFY(g_msgWnd->isVisible());
    QCOMPARE(g_msgWnd->type(), int(MsgType_Ok));
    QCOMPARE(g_msgWnd->title(), TString::textById(Str_Warning));
    QCOMPARE(g_msgWnd->textLines().size(), 1);

    // The report's own box takes the next report.
    overheat(2);
    QVERIFY(g_msgWnd->isVisible());
    QCOMPARE(g_msgWnd->textLines().size(), 2);
    g_msgWnd->sl_btnclicked(MsgBtn_Ok, 0);
    QCoreApplication::processEvents();
    QVERIFY(!g_msgWnd->isVisible());
    QCOMPARE(answers, QList<int>{MsgBtn_Ok});

    *smart = saved;
    for (SmartInfo &s : g_api.m_smart)
        s = SmartInfo{};
}

// Ring positions and what reached the windows or the decoder.  Without
// playback the ring emulates Enter (held) and Escape; during playback it
// sets the rate.
void TestDeviceTick::shuttle_data()
{
    QTest::addColumn<int>("playing");
    QTest::addColumn<int>("hold");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("expected");

    using L = QList<int>;
    QTest::newRow("enter held until centred") << 0 << 0 << L{3, 5, 0}
        << QStringList{"routeKey.. action:1 key:0x01000005", "routeKey.. action:2 key:0x01000005"};
    QTest::newRow("escape once") << 0 << 0 << L{-4, -6, 0}
        << QStringList{"routeKey.. action:1 key:0x01000000"};
    QTest::newRow("small turns do nothing") << 0 << 0 << L{2, -2, 0} << QStringList{};
    QTest::newRow("rate 4") << 1 << 0 << L{3} << QStringList{"DalDecRate"};
    QTest::newRow("held: no rate until centred") << 1 << 1 << L{5, 0, 7}
        << QStringList{"DalDecRate"};
}

void TestDeviceTick::shuttle()
{
    QFETCH(int, playing);
    QFETCH(int, hold);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, expected);

    g_api.m_playing = playing;
    g_api.m_fStepKey = hold;
    DalSimClearJournal();
    for (int p : positions)
        m_main->sl_fromDvr(SIG_IO_SHUTTLE, 1, p);
    if (playing) {
        QCOMPARE(DalSimJournalCount("DalDecRate"), expected.size());
        QCOMPARE(g_api.m_fStepKey, 0);
    } else {
        QCOMPARE(m_log.count(QStringLiteral("routeKey.. ")), expected.size());
        for (const QString &line : expected)
            QVERIFY2(m_log.contains(line), qPrintable(line));
    }
    g_api.m_playing = 0;
    g_api.m_fStepKey = 0;
}

DVR_TEST_MAIN(TestDeviceTick)
#include "tst_devicetick.moc"
