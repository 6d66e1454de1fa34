// The board-test dialog on the simulated board: its rows and controls, the
// device messages routed to their rows, the keys from the device, the MAC
// entry, and every row's test (manual ticks, no real waits).
#include <QFile>
#include <QLabel>
#include <QtTest>

#include "dalsim_test.h"
#include "dvrmessage.h"
#include "shellfixture.h"
#include "tbutton.h"
#include "tedit.h"
#include "ttestwnd.h"
#include "tvkeyboard.h"
#include "testmain.h"

// Runs the board-test dialog on the simulated board, acting through button slots, device messages
// and clock ticks, and reading the result from the row texts and the simulator's journal. One
// dialog serves the whole class, and Qt Test runs the slots in the order they are declared, so row
// texts and dialog state carry over from one test to the next. Tests therefore set the counters,
// delays and addresses they depend on, and put back several of them afterwards. Time moves only by
// tick() for the simulated board, while the dialog's own delays are shortened or stretched through
// its members.
class TestTestWnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fx.setUp();
        // Manual ticking is set before the dialog starts the board, so no tick of the simulator's
        // own can change a row between two checks.
        DalSimSetManualTick(true);
        m_w = new TTestWnd(nullptr, 0, QSize(496, 456));
        char arg0[] = "dvr", arg1[] = "-daemon";
        char *argv[] = {arg0, arg1, nullptr};
        m_w->initTest(2, argv);
        // With no delay the decoder start follows the encoder start as soon as events run; tests
        // that need it pending raise this value and later set it back to 0.
        m_w->m_decDelayMs = 0;
        m_w->show();
        QVERIFY(DalSimWaitIdle());
        QCoreApplication::processEvents();
    }
    void cleanupTestCase()
    {
        // The dialog goes first, while g_api and the fixture it works on are still up; the global
        // keyboard pointer is then cleared so that nothing reaches a keyboard of the old dialog.
        delete m_w;
        g_vkeyboard = nullptr;
        g_api.dvrfinish();
        m_fx.tearDown();
    }

    void rowsAndGeometry();
    void refresh();
    void routedMessages_data();
    void routedMessages();
    void tickTests();
    void rtc_data();
    void rtc();
    void keysFromDevice();
    void macEntry_data();
    void macEntry();
    void macThroughDeviceKeys();
    void audio();
    void encoderDecoder_data();
    void encoderDecoder();
    void encoderDecoderEarlyStop();
    void watchdog_data();
    void watchdog();
    void formatAndInitialize();

private:
    // Waits until the simulator has no work left, then runs the event loop twice so that events
    // queued while the first pass is handled get their turn too. A failed QVERIFY in here leaves
    // only this helper, not the test that called it.
    void settle()
    {
        QVERIFY(DalSimWaitIdle());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Ticks one by one and settles after each, so the dialog handles the messages of one second
    // before the next begins. A single DalSimTick(n) would not give the rows that chance.
    void tick(int n)
    {
        for (int i = 0; i < n; ++i) {
            DalSimTick(1);
            settle();
        }
    }
    // Reports the disks as mounted, which makes the dialog set m_tickTests. Tests that expect
    // ticks to update rows call this before their first tick.
    void sdInfo()
    {
        DalSimEncNotify(CBT_ENC_SD_MOUNT, 0, 0);
        settle();
        QTRY_COMPARE(m_w->m_tickTests, 1);
    }

    ShellFixture m_fx;
    TTestWnd *m_w = nullptr;
};

void TestTestWnd::rowsAndGeometry()
{
    // Row r starts at y = 64 + 20 * r and is 20 pixels high. QRect::bottom() is the last pixel
    // inside, so row 18 ends at 64 + 360 + 19 = 443.
    QCOMPARE(m_w->rowButton(0)->geometry(), QRect(8, 64, 190, 20));
    QCOMPARE(m_w->rowButton(18)->geometry().bottom(), 64 + 18 * 20 + 19);
    QCOMPARE(m_w->macEdit()->geometry(), QRect(198, 64 + 3 * 20, 290, 20));
    const QList<int> enabled = {6, 7, 8, 9, 13, 16, 17, 18};
    // Checks the disabled rows as well as the enabled ones; keysFromDevice() relies on arrows
    // passing over the disabled ones.
    for (int r = 0; r < TTestWnd::Rows; ++r)
        QCOMPARE(m_w->rowButton(r)->isEnabled(), enabled.contains(r));
    QCOMPARE(m_w->rowButton(16)->text(), QString("Watch dog"));
    QCOMPARE(m_w->rowText(TTestWnd::RowSensor), QString("0000000000000000"));
}

// The first refresh (1 s after the start) fills the information rows.
void TestTestWnd::refresh()
{
    // Calls the timer slot directly instead of waiting out the second.
    m_w->sl_timeout();
    QCOMPARE(m_w->macEdit()->text(), g_api.getEthAddr());
    QVERIFY(TDVRAPI::isValidMac(m_w->macEdit()->text()));
    QCOMPARE(m_w->rowText(TTestWnd::RowIp), QString("192.168.200.100"));
    QCOMPARE(m_w->rowText(TTestWnd::RowGateway), QString("192.168.200.1"));
    QCOMPARE(m_w->rowText(TTestWnd::RowAudio), QString("Off"));
    QVERIFY(m_w->rowText(TTestWnd::RowHdd).startsWith("OK! ("));
    DalSimBackupMedium(true);
    // Read before any events run, so the row still shows the waiting text; the scan's answer
    // arrives with settle() and replaces it.
    QCOMPARE(m_w->rowText(TTestWnd::RowMedia), QString("Please wait"));
    settle();
    QTRY_VERIFY(m_w->rowText(TTestWnd::RowMedia).startsWith("USB(OK)  ODD"));
}

// The sensor rows build on each other: "sensor 16 ignored" expects sensor 5 still on from the row
// before, and "sensor 5 off" clears it. Sensor n is the character at index n, counted from the
// left, and the valid indexes are 0 to 15. Reordering these rows, or running the middle one alone,
// changes the expected text.
void TestTestWnd::routedMessages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("val1");
    QTest::addColumn<int>("val2");
    QTest::addColumn<QString>("str");
    QTest::addColumn<QString>("strm");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shows");
    QTest::newRow("status start") << int(SIG_STATE_START) << 0 << 0 << "Format" << "Please wait..."
                                  << int(TTestWnd::RowFormat) << "Format";
    QTest::newRow("disk job text") << int(SIG_MSG_FORMAT) << 0 << 0 << "" << "HDD1 40%"
                                   << int(TTestWnd::RowFormat) << "HDD1 40%";
    QTest::newRow("status end") << int(SIG_STATE_END) << 0 << 0 << "" << "" << int(TTestWnd::RowFormat) << "OK";
    QTest::newRow("serial test") << int(SIG_SERIAL_TEST) << 12 << 7 << "" << "" << int(TTestWnd::RowRs485)
                                 << "UART1:12 UART2:7";
    QTest::newRow("sensor 5 on") << int(SIG_IO_SENSOR) << 5 << 1 << "" << "" << int(TTestWnd::RowSensor)
                                 << "0000010000000000";
    QTest::newRow("sensor 16 ignored") << int(SIG_IO_SENSOR) << 16 << 1 << "" << "" << int(TTestWnd::RowSensor)
                                       << "0000010000000000";
    QTest::newRow("sensor 5 off") << int(SIG_IO_SENSOR) << 5 << 0 << "" << "" << int(TTestWnd::RowSensor)
                                  << "0000000000000000";
}

void TestTestWnd::routedMessages()
{
    QFETCH(int, type);
    QFETCH(int, val1);
    QFETCH(int, val2);
    QFETCH(QString, str);
    QFETCH(QString, strm);
    QFETCH(int, row);
    QFETCH(QString, shows);
    // The row is compared straight after the emit with no event processing, so the dialog has to
    // handle the message within the emit itself.
    emit g_api.sg_dvrNotify(type, val1, val2, 0, str, strm);
    QCOMPARE(m_w->rowText(row), shows);
}

// Injected by the simulated board: sensors, disk-job texts and the disks'
// report that starts the tick tests.
void TestTestWnd::tickTests()
{
    DalSimSensor(2, 1);
    DalSimEncNotify(CBT_ENC_FORMAT_PROG, 0, 30, "HDD1 30%");
    settle();
    QTRY_COMPARE(m_w->rowText(TTestWnd::RowSensor), QString("0010000000000000"));
    QCOMPARE(m_w->rowText(TTestWnd::RowFormat), QString("HDD1 30%"));
    DalSimSensor(2, 0);
    sdInfo();
    // Relays and LED change state at each tick. Starting both from 0 fixes the order: on at the
    // first tick, off at the second.
    m_w->m_relayState = 0;
    m_w->m_ledOn = 0;
    tick(1);
    QCOMPARE(m_w->rowText(TTestWnd::RowRelay), QString("1111111111111111"));
    QCOMPARE(m_w->rowText(TTestWnd::RowRs485), QString("TEST"));
    QCOMPARE(m_w->rowText(TTestWnd::RowLed), QString("ON"));
    // The last character of the recorded arguments is the LED state sent to the device, which must
    // agree with the text in the row.
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalIoTestLed")).right(1), QString("1"));
    QVERIFY(!m_w->rowText(TTestWnd::RowDateTime).isEmpty());
    tick(1);
    QCOMPARE(m_w->rowText(TTestWnd::RowRelay), QString("0"));
    QCOMPARE(m_w->rowText(TTestWnd::RowLed), QString("OFF"));
    // A MAC address changed on the device shows at the next tick.
    g_api.setEthAddr("02:11:22:33:44:55");
    tick(1);
    QCOMPARE(m_w->macEdit()->text(), QString("02:11:22:33:44:55"));
}

// The difference wraps at 60: from 58 a clock that runs reaches second 1, and 1 - 58 + 60 = 3
// passes. From 59 to 1 is 2 seconds and still passes, from 59 to 0 is 1 and fails.
void TestTestWnd::rtc_data()
{
    QTest::addColumn<int>("startSec");
    // Seconds the clock goes on over the three ticks after the first: 3
    // where it runs with the ticks, else set before the third.
    QTest::addColumn<int>("advance");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("runs") << 10 << 3 << "OK";
    QTest::newRow("runs over the minute") << 58 << 3 << "OK";
    QTest::newRow("stands still") << 20 << 0 << "Failed";
    QTest::newRow("2 s") << 10 << 2 << "OK";
    QTest::newRow("1 s") << 10 << 1 << "Failed";
    QTest::newRow("2 s over the minute, 59 to 1") << 59 << 2 << "OK";
    QTest::newRow("1 s over the minute, 59 to 0") << 59 << 1 << "Failed";
}

// The clock must go on by 2 seconds or more between the first tick and the
// third after it, counted within the minute.
void TestTestWnd::rtc()
{
    QFETCH(int, startSec);
    QFETCH(int, advance);
    QFETCH(QString, verdict);
    sdInfo();
    // The clock at second startSec - 1: the first tick reads startSec.
    const qint64 minute = (DalSimClock() / 60 + 1) * 60;
    // A tick moves the clock on by one second before the dialog reads it, hence the - 1 here and
    // in the later setting. For "stands still" the clock is set to 19 and read as 20, runs to 22
    // over two ticks, is set back to 19 and is read as 20 again: no advance, "Failed".
    DalSysSetTime(minute + startSec - 1);
    m_w->sl_btnclicked(TTestWnd::RowRtc, 0);
    tick(1);
    QCOMPARE(m_w->m_rtcStart, startSec);
    tick(2);
    // The first reading counts as well, so one tick plus two gives 3, and the verdict comes with
    // the fourth.
    QCOMPARE(m_w->m_rtcTicks, 3);
    // The third tick reads startSec + advance.
    if (advance != 3)
        DalSysSetTime(minute + startSec + advance - 1);
    tick(1);
    QCOMPARE(m_w->rowText(TTestWnd::RowRtc), verdict);
}

// Keys come as device messages: the dialog posts them to itself, names
// them in row 15 and walks its grid.
void TestTestWnd::keysFromDevice()
{
    m_w->setFocus();
    emit g_api.sg_dvrNotify(SIG_IO_KEY, 1, Qt::Key_Enter, 0, QString(), QString());
    emit g_api.sg_dvrNotify(SIG_IO_KEY, 2, Qt::Key_Enter, 0, QString(), QString());
    // The dialog posts the key to itself, so the row changes only once events have run.
    QCoreApplication::processEvents();
    QCOMPARE(m_w->rowText(TTestWnd::RowKey), QString("ENTER"));
    emit g_api.sg_dvrNotify(SIG_IO_RMCKEY, 1, 0x1000055, 0, QString(), QString());
    QCoreApplication::processEvents();
    QCOMPARE(m_w->rowText(TTestWnd::RowKey), QString("MENU"));
    emit g_api.sg_dvrNotify(SIG_IO_KEY, 1, Qt::Key_Help, 0, QString(), QString());
    QCoreApplication::processEvents();
    // A key the dialog has no name for empties the row instead of leaving the previous name there.
    QCOMPARE(m_w->rowText(TTestWnd::RowKey), QString());

    // The first arrow that finds nothing focuses "USB/ODD"; arrows skip the
    // disabled buttons.
    QWidget *before = m_w->m_pressWidget;
    if (!before) {
        emit g_api.sg_dvrNotify(SIG_IO_KEY, 1, Qt::Key_Down, 0, QString(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(m_w->m_pressWidget, static_cast<QWidget *>(m_w->rowButton(TTestWnd::RowMedia)));
    }
    // Focus and m_pressWidget are set together, so the walk starts at a known row whatever the
    // keys before did.
    m_w->rowButton(TTestWnd::RowAudio)->setFocus();
    m_w->m_pressWidget = m_w->rowButton(TTestWnd::RowAudio);
    emit g_api.sg_dvrNotify(SIG_IO_KEY, 1, Qt::Key_Down, 0, QString(), QString());
    QCoreApplication::processEvents();
    QCOMPARE(m_w->m_pressWidget, static_cast<QWidget *>(m_w->rowButton(TTestWnd::RowEncDec)));
    emit g_api.sg_dvrNotify(SIG_IO_KEY, 1, Qt::Key_Down, 0, QString(), QString());
    QCoreApplication::processEvents();
    QCOMPARE(m_w->m_pressWidget, static_cast<QWidget *>(m_w->rowButton(TTestWnd::RowRtc)));
}

// The lowest bit of the first byte marks a group address, so 01:... and ff:... are refused, while
// 02:... only has the locally administered bit and is taken. "trailing text" starts with a valid
// address, so a check of the beginning alone would let it through.
void TestTestWnd::macEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("valid") << "00:1a:2B:3c:4d:5e" << true;
    QTest::newRow("locally administered") << "02:00:00:00:00:01" << true;
    QTest::newRow("all zero") << "00:00:00:00:00:00" << false;
    QTest::newRow("multicast") << "01:00:5e:00:00:01" << false;
    QTest::newRow("broadcast") << "ff:ff:ff:ff:ff:ff" << false;
    QTest::newRow("five pairs") << "00:1a:2b:3c:4d" << false;
    QTest::newRow("not hex") << "00:1a:2b:3c:4d:zz" << false;
    QTest::newRow("no separators") << "001a2b3c4d5e" << false;
    QTest::newRow("trailing text") << "00:1a:2b:3c:4d:5e;reboot" << false;
    QTest::newRow("empty") << "" << false;
}

void TestTestWnd::macEntry()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    // Fills the entry with the unit's current address, which the refused rows expect to find there
    // again.
    m_w->sl_timeout();
    const QString unit = g_api.getEthAddr();
    // The refused rows check that the last DalCmd is not a set-ethaddr; without clearing, the call
    // that restored the address in an earlier row would still be in the journal.
    DalSimClearJournal();
    m_w->sl_edclicked(0);
    QVERIFY(m_w->keyboard()->isVisible());
    m_w->keyboard()->hide();
    // Answers in place of the keyboard: code 0 takes the text, code 1 cancels.
    m_w->sl_reply(0, typed);
    if (taken) {
        // The unit's address is compared without regard to case, but the entry must show the text
        // exactly as typed.
        QCOMPARE(g_api.getEthAddr().toLower(), typed.toLower());
        QCOMPARE(m_w->macEdit()->text(), typed);
        // Puts the address back, so the cancel check below and the next row start from the unit's
        // own.
        g_api.setEthAddr(unit);
    } else {
        QCOMPARE(g_api.getEthAddr(), unit);
        QCOMPARE(m_w->macEdit()->text(), unit);
        QVERIFY(!QString::fromStdString(DalSimLastArgs("DalCmd")).contains("set-ethaddr"));
    }
    // Cancel changes nothing.
    m_w->sl_reply(1, "02:aa:bb:cc:dd:ee");
    QCOMPARE(g_api.getEthAddr(), unit);
}

// While the keyboard is open the device keys go to it; Enter on its OK key
// takes the text, on Cancel it only closes.
void TestTestWnd::macThroughDeviceKeys()
{
    m_w->sl_timeout();
    const QString unit = g_api.getEthAddr();
    // Cancel runs first, while the unit still has its own address to compare with; the OK pass
    // changes it, and the last line restores it.
    for (bool ok : {false, true}) {
        m_w->sl_edclicked(0);
        TVKeyboard *vk = m_w->keyboard();
        QVERIFY(vk->isVisible());
        vk->setText("02:12:34:56:78:9a");
        // The number of key presses is bounded, so a cursor that never reaches row 5 fails the
        // comparison below instead of looping forever.
        for (int i = 0; i < 8 && vk->cursorRow() != 5; ++i) {
            emit g_api.sg_dvrNotify(SIG_IO_KEY, 1, Qt::Key_Down, 0, QString(), QString());
            QCoreApplication::processEvents();
        }
        QCOMPARE(vk->cursorRow(), 5);
        // In the bottom row, column 0 is OK and column 1 is Cancel.
        const int moves = ok ? 0 : 1;
        for (int i = 0; i < 4 && vk->cursorCol() != moves; ++i) {
            emit g_api.sg_dvrNotify(SIG_IO_KEY, 1, Qt::Key_Right, 0, QString(), QString());
            QCoreApplication::processEvents();
        }
        emit g_api.sg_dvrNotify(SIG_IO_KEY, 1, Qt::Key_Enter, 0, QString(), QString());
        QCoreApplication::processEvents();
        QVERIFY(!vk->isVisible());
        QCOMPARE(g_api.getEthAddr(), ok ? QString("02:12:34:56:78:9a") : unit);
    }
    g_api.setEthAddr(unit);
}

void TestTestWnd::audio()
{
    PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
    const int saved = dev->audios;
    // With one audio channel each click alternates between "1 CH" and "Off". The zeroed counter
    // makes the first click choose the channel; with more channels the expected sequence would not
    // hold.
    dev->audios = 1;
    m_w->m_audioCount = 0;
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        m_w->sl_btnclicked(TTestWnd::RowAudio, 0);
        seen << m_w->rowText(TTestWnd::RowAudio);
    }
    QCOMPARE(seen, QStringList({"1 CH", "Off", "1 CH"}));
    dev->audios = saved;
    m_w->m_audioCount = 0;
}

void TestTestWnd::encoderDecoder_data()
{
    QTest::addColumn<bool>("recorded");
    QTest::newRow("no recording today") << false;
    QTest::newRow("recorded today") << true;
}

// The decoder plays today's recording from the unit's own database, which
// no search has opened in the board test.
void TestTestWnd::encoderDecoder()
{
    QFETCH(bool, recorded);
    // Both rows start from an empty recording database, so "no recording today" does not depend on
    // what ran before.
    DalSimRecDbClear();
    if (recorded) {
        // The whole day, and the next in case the clock passes midnight.
        const QDate today = QDateTime::fromSecsSinceEpoch(DalSimClock()).date();
        for (const QDate &d : {today, today.addDays(1)}) {
            // The returned value identifies the date entry just added, and the recording is stored
            // under it, covering the day from second 0 to 86400.
            const int occ = DalSimRecDbAddDate(d.year(), d.month(), d.day());
            QVERIFY(DalSimRecDbAddRecording(d.year(), d.month(), d.day(), occ, 0, 0, 0, 86400));
        }
    }
    g_api.m_dbPath[0] = '\0';
    DalSimClearJournal();
    m_w->sl_btnclicked(TTestWnd::RowEncDec, 0);
    QCOMPARE(m_w->rowText(TTestWnd::RowEncDec), QString("Encoding start"));
    // The encoder is already running when the decoder finds nothing to play. The failure must stop
    // the encoder as well and clear m_encOn, or the next click would count as a stop.
    if (!recorded) {
        QTRY_COMPARE(m_w->rowText(TTestWnd::RowEncDec), QString("Decoding failed"));
        QCOMPARE(m_w->m_encOn, 0);
        QVERIFY(DalSimJournalCount("DalEncrStop") >= 1);
        return;
    }
    QTRY_COMPARE(m_w->rowText(TTestWnd::RowEncDec), QString("Decoding start"));
    QCOMPARE(m_w->m_encOn, 1);
    QCOMPARE(DalSimJournalCount("DalEncrStop"), 0);
    // The same button stops the test while m_encOn is set. Decoder and encoder must each be
    // stopped exactly once.
    m_w->sl_btnclicked(TTestWnd::RowEncDec, 0);
    QTRY_COMPARE(m_w->rowText(TTestWnd::RowEncDec), QString("Decoding Stop"));
    QCOMPARE(m_w->m_encOn, 0);
    QCOMPARE(DalSimJournalCount("DalDecStop"), 1);
    QCOMPARE(DalSimJournalCount("DalEncrStop"), 1);
    DalSimRecDbClear();
}

void TestTestWnd::encoderDecoderEarlyStop()
{
    // A stop within the first seconds drops the pending decoder start.
    m_w->m_decDelayMs = 50;
    DalSimClearJournal();
    m_w->sl_btnclicked(TTestWnd::RowEncDec, 0);
    m_w->sl_btnclicked(TTestWnd::RowEncDec, 0);
    QTRY_COMPARE(m_w->rowText(TTestWnd::RowEncDec), QString("Decoding Stop"));
    QTest::qWait(80);
    QCOMPARE(DalSimJournalCount("DalDecStart"), 0);
    QCOMPARE(m_w->rowText(TTestWnd::RowEncDec), QString("Decoding Stop"));
    m_w->m_decDelayMs = 0;
}

void TestTestWnd::watchdog_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("board resets") << true;
    QTest::newRow("board runs on") << false;
}

// The watchdog's reset is the simulated expiry after three manual ticks;
// the 30 s verdict is the grace timer, shortened here.
void TestTestWnd::watchdog()
{
    QFETCH(bool, reset);
    const QString marker = unitPath("/dvr/board_ok.txt");
    QFile::remove(marker);
    // The number of expiries carries over between runs, so only a rise above this value proves a
    // new reset.
    const int before = DalSimWatchdog().expiries;
    // Ten minutes keeps the verdict from coming while the ticks run; 0 brings it with the next
    // events, as if the board had outlived its watchdog.
    m_w->m_wdtGraceMs = reset ? 600000 : 0;
    m_w->sl_btnclicked(TTestWnd::RowWdt, 0);
    QCOMPARE(m_w->rowText(TTestWnd::RowWdt), QString("Enabled"));
    QFile f(marker);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Three bytes: the two letters and the terminating zero.
    QCOMPARE(f.readAll(), QByteArray("ok", 3));
    f.close();
    QVERIFY(!(QFileInfo(marker).permissions() & (QFile::ExeOwner | QFile::WriteOther | QFile::ExeOther)));
    if (reset) {
        tick(3);
        QVERIFY(DalSimWatchdog().expiries > before);
        // The marker has to survive the reset. It is removed only when the board runs on and the
        // test is judged "Failed".
        QVERIFY(QFile::exists(marker));
        QCOMPARE(m_w->rowText(TTestWnd::RowWdt), QString("Enabled"));
    } else {
        QTRY_COMPARE(m_w->rowText(TTestWnd::RowWdt), QString("Failed"));
        QVERIFY(!QFile::exists(marker));
    }
    // A later test replaces a pending verdict.
    m_w->m_wdtGraceMs = 600000;
    // Switches the simulated watchdog off so that it does not expire during later ticks.
    DalIoSetWdt(0, -1);
}

void TestTestWnd::formatAndInitialize()
{
    // "Format" while the encoder test runs stops it first.
    m_w->m_decDelayMs = 600000;
    m_w->sl_btnclicked(TTestWnd::RowEncDec, 0);
    QCOMPARE(m_w->rowText(TTestWnd::RowEncDec), QString("Encoding start"));
    // Cleared after the encoder start, so the counts below belong to the format click alone.
    DalSimClearJournal();
    m_w->sl_btnclicked(TTestWnd::RowFormat, 0);
    QCOMPARE(m_w->m_encOn, 0);
    QVERIFY(DalSimJournalCount("DalEncrStop") >= 1);
    m_w->m_decDelayMs = 0;
    QCOMPARE(DalSimJournalCount("DalEncrFormatSd"), 1);
    settle();
    QTRY_VERIFY(m_w->rowText(TTestWnd::RowFormat) != QLatin1String("Please wait"));

    // Gives the initialization a file to remove; without it the check that panic-record is gone
    // would prove nothing.
    QFile::copy(unitPath("/dvr/default.conf"), unitPath("/dvr/panic-record"));
    m_w->sl_btnclicked(TTestWnd::RowInit, 0);
    QCOMPARE(m_w->rowText(TTestWnd::RowInit), QString("OK"));
    QVERIFY(!QFile::exists(unitPath("/dvr/panic-record")));
    QVERIFY(!QFile::exists(unitPath("/dvr/SYSTEM.log")));
    settle();
    QTRY_COMPARE(m_w->rowText(TTestWnd::RowFormat), QString("OK"));
}

DVR_TEST_MAIN(TestTestWnd)
#include "tst_testwnd.moc"
