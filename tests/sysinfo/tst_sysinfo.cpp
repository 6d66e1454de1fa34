// The system information pop-up (disks, network and clients from the
// simulation), the alarm control pop-up (relays and buzzer by hand), the
// split layout and audio bars, and the disk report at start-up.
#include "../main_shell/shellfixture.h"

#include "dalsim_test.h"
#include "talarmctrlwnd.h"
#include "taudiownd.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tmsgwnd.h"
#include "tsplitwnd.h"
#include "tstatuswnd.h"
#include "tsysinfownd.h"
#include "texthelpers.h"

#include <QLabel>
#include <QSignalSpy>
#include "testmain.h"

namespace {

// 64 bits are needed: the 476672 MB disk used below is about 500 thousand million bytes.
const int64_t kMB = int64_t(1) << 20;

// The raw size is 2048 MB more than the capacity, so an unformatted disk made with capacity 0
// still has 2048 MB, which the pop-up shows as 2 GB. good stays true in both cases, so that the
// disk's temperature is reported.
DalSimDisk hdd(int64_t capMb, int64_t usedMb, bool formatted, int temp)
{
    DalSimDisk d;
    d.kind = 1;
    d.formatted = formatted;
    d.good = true;
    d.size = (capMb + 2048) * kMB;
    d.capacity = formatted ? capMb * kMB : 0;
    d.used = formatted ? usedMb * kMB : 0;
    d.temp = temp;
    return d;
}

// Points into the configuration itself, so a change lasts beyond the test that made it. Tests
// write both copies, 0 and 1, when the code under test may read either.
PropDevices *devices(int copy)
{
    return static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, copy));
}

// kind decides how the pop-up labels and counts the client: 1 is Watch and 2 is Search. The braces
// zero the fields not set here.
ClientEntry client(int kind, int last)
{
    ClientEntry c{};
    c.kind = kind;
    c.ip[0] = 172; c.ip[1] = 16; c.ip[2] = 0; c.ip[3] = (unsigned char)last;
    return c;
}

// The texts a window's own painting draws, in the order it draws them.
QList<DrawnText> textsPainted(QWidget *w)
{
    QList<DrawnText> drawn;
    // The device check leaves out the texts of child widgets, which grab() paints as well.
    setTextRecorder([&drawn, w](const DrawnText &t) {
        if (t.device == w)
            drawn << t;
    });
    w->grab();
    // The recorder refers to the local list, so it must be taken out before the function returns.
    setTextRecorder(nullptr);
    return drawn;
}

// The text drawn into box, "" when none is.
QString textIn(const QList<DrawnText> &drawn, const QRect &box)
{
    // The box must match exactly; a text drawn one pixel off counts as missing.
    for (const DrawnText &t : drawn)
        if (t.box == box)
            return t.text;
    return QString();
}

} // namespace

class TestSysInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_fx.tearDown(); }
    void init();
    void cleanup();

    void sysInfo_data();
    void sysInfo();
    void sysInfoVersionAndKeys();
    void diskRows_data();
    void diskRows();
    void alarmControl();
    void alarmControlFromMainWindow();
    void alarmControlLabels();
    void splitBar();
    void splitBarCellNumbers_data();
    void splitBarCellNumbers();
    void audioBar();
    void countsBoundedByTheTables_data();
    void countsBoundedByTheTables();
    void diskReport_data();
    void diskReport();

private:
    // The main window keeps its pop-ups in a table by id; the cast gives null if the entry is of
    // another class.
    TSysInfoWnd *infoWnd() { return qobject_cast<TSysInfoWnd *>(m_main->m_wnd[ID_WND_SYSINFO]); }
    ShellFixture m_fx;
    TMain *m_main = nullptr;
};

// One main window serves all tests, so a pop-up that is left open would be seen by the next one.
void TestSysInfo::initTestCase()
{
    m_fx.setUp();
    m_main = m_fx.makeMain(false);
}

// Resets the simulation but not the configuration, so a test has to set the device values it
// relies on.
void TestSysInfo::init()
{
    DalSimReset();
}

// Hides the shared pop-ups and the message box, then runs the event loop for a moment so that what
// the hiding posted is handled before the next test.
void TestSysInfo::cleanup()
{
    for (int id : {int(ID_WND_SYSINFO), int(ID_WND_ALARMCTRL), int(ID_WND_SPLIT), int(ID_WND_AUDIO)})
        m_main->m_wnd[id]->hide();
    if (g_msgWnd)
        g_msgWnd->hide();
    QTest::qWait(5);
}

void TestSysInfo::sysInfo_data()
{
    QTest::addColumn<int>("bays");
    QTest::addColumn<int>("smartOn");
    QTest::addColumn<QString>("hdd1");
    QTest::addColumn<QString>("hdd2");   // "" = row hidden

    const QString deg = QString(QChar(176));
    // 476672 MB / 1024 = 465.5 GB and 1024 MB used = 1 GB. 40 degrees are 40 x 9 / 5 + 32 = 104
    // Fahrenheit, and 30 degrees are 86.
    QTest::newRow("two bays, temperatures") << 2 << 1 << "1/465.5 GB(40" + deg + "C/104" + deg + "F)"
                                            << "Not Format2 GB(30" + deg + "C/86" + deg + "F)";
    // The same disks with the same temperatures: the switch alone takes the brackets away.
    QTest::newRow("two bays, S.M.A.R.T. off") << 2 << 0 << "1/465.5 GB" << "Not Format2 GB";
    // With one bay the first row shows the whole, here equal to disk 1 as the other disk is
    // unformatted, and the second row is hidden.
    QTest::newRow("one bay shows the whole") << 1 << 1 << "1/465.5 GB" << "";
}

void TestSysInfo::sysInfo()
{
    QFETCH(int, bays);
    QFETCH(int, smartOn);
    QFETCH(QString, hdd1);
    QFETCH(QString, hdd2);

    for (int copy : {0, 1}) {
        devices(copy)->storage = bays;
        static_cast<PropSmart *>(g_config->getgroup(IDX_PROP_SMART, copy))->on = smartOn;
    }
    DalSimSetDisk(0, hdd(476672, 1024, true, 40));
    DalSimSetDisk(1, hdd(0, 0, false, 30));
    DalSimSetClients({client(1, 9), client(2, 10)});
    // The disk state and the summary are refreshed before the pop-up is shown, because m_sdInfo
    // and the summary still describe the disks of the test before.
    Db6CheckSd(&g_api.m_sdInfo);
    g_api.checkStorage();

    TSysInfoWnd *w = infoWnd();
    w->show();
    QCOMPARE(w->m_lbHdd1->text(), hdd1);
    // isVisibleTo() asks whether the row would show with its window, so the answer does not depend
    // on the window being on the screen.
    QCOMPARE(w->m_lbHdd2->isVisibleTo(w), !hdd2.isEmpty());
    if (!hdd2.isEmpty())
        QCOMPARE(w->m_lbHdd2->text(), hdd2);
    QCOMPARE(w->m_lbMac->text(), QStringLiteral("00:1C:84:10:20:30"));
    QCOMPARE(w->m_lbIp->text(), QStringLiteral("192.168.0.100"));
    QCOMPARE(w->m_cbClients->count(), 2);
    QCOMPARE(w->m_cbClients->itemText(0), QStringLiteral("172.16.0.9(Watch)"));
    QCOMPARE(w->m_cbClients->itemText(1), QStringLiteral("172.16.0.10(Search)"));
    QCOMPARE(w->m_lbWatch->text(), QStringLiteral("1"));
    QCOMPARE(w->m_lbSearch->text(), QStringLiteral("1"));
    QCOMPARE(w->m_lbSetup->text(), QStringLiteral("0"));
    // The expected text is built with the configuration's own date and time functions, so it
    // follows the formats that are set.
    const QDateTime t = g_api.m_recInfoTime;
    QCOMPARE(w->m_lbOldest->text(), g_config->datestr(t.date().year(), t.date().month(), t.date().day()) + " "
                                        + g_config->timestr(t.time().hour(), t.time().minute(), t.time().second()));
    // The status pop-up of the network request is gone again.
    QVERIFY(!g_statusWnd->isVisible());

    // No clients: an empty list and zero counts.
    w->hide();
    // The client list is read when the pop-up is shown, which is why it is hidden, given the new
    // list and shown again.
    DalSimSetClients({});
    w->show();
    QCOMPARE(w->m_cbClients->count(), 0);
    QCOMPARE(w->m_lbWatch->text(), QStringLiteral("0"));
}

void TestSysInfo::diskRows_data()
{
    QTest::addColumn<int>("bays");
    QTest::addColumn<int>("celsius");   // disk 1's temperature, -1 none
    QTest::addColumn<QString>("hdd1");
    QTest::addColumn<QString>("hdd2");  // "": no second row

    const QString deg = QString(QChar(176));
    // The whole is 1430016 / 1024 = 1396.5 GB with 3072 / 1024 = 3 used, numbers that cannot be
    // taken for disk 1's 465.5.
    QTest::newRow("one bay: the whole, not disk 1") << 1 << -1 << "3/1396.5 GB" << "";
    QTest::newRow("two bays: disks 1 and 2") << 2 << -1 << "1/465.5 GB" << "Not Format2 GB";
    // 61 x 9 / 5 = 109.8: 141, where rounding would give 142.
    QTest::newRow("two bays, 61 degrees cut toward zero")
        << 2 << 61 << "1/465.5 GB(61" + deg + "C/141" + deg + "F)" << "Not Format2 GB";
}

// The rows the pop-up fills from the device interface's disk table (disks
// 1 and 2 in entries 0 and 1, the whole in entry 16) and its S.M.A.R.T.
// table.
void TestSysInfo::diskRows()
{
    QFETCH(int, bays);
    QFETCH(int, celsius);
    QFETCH(QString, hdd1);
    QFETCH(QString, hdd2);
    for (int copy : {0, 1})
        devices(copy)->storage = bays;
    // Fills one row as the device interface would. qstrncpy() cuts a name that is too long and
    // still ends it with a zero byte.
    auto row = [](TDVRAPI::StrgRow &r, int name, int usedMb, int capMb) {
        qstrncpy(r.name, TString::textById(name).toUtf8().constData(), sizeof r.name);
        r.usedMb = usedMb;
        r.capMb = capMb;
    };
    TDVRAPI::StrgSummary disks;
    memset(&disks, 0, sizeof disks);
    row(disks.row[0], Str_Hdd, 1024, 476672);
    row(disks.row[1], Str_NotFormat, 0, 2048);
    row(disks.row[16], Str_Hdd, 3072, 1430016);
    TSysInfoWnd *w = infoWnd();
    // The fill methods are called directly, without showing the window, so the tables made here
    // are not replaced by ones read from the simulation.
    w->fillDisks(&disks);
    // Comes after fillDisks(), since the temperature stands behind the size in the same label.
    // Only entry 0 is valid, so the second row must stay without one.
    if (celsius >= 0) {
        TDVRAPI::SmartTable smart;
        memset(&smart, 0, sizeof smart);
        smart.valid[0] = 1;
        smart.temp[0] = celsius;
        w->fillTemps(&smart);
    }
    QCOMPARE(w->m_lbHdd1->text(), hdd1);
    if (!hdd2.isEmpty())
        QCOMPARE(w->m_lbHdd2->text(), hdd2);
}

void TestSysInfo::sysInfoVersionAndKeys()
{
    // The last three digits are one part each and what is left in front is the first part: 10234
    // gives 10.2.3.4. The four-digit 1234 further down gives 1.2.3.4.
    devices(0)->version = 10234;
    TSysInfoWnd *w = infoWnd();
    w->show();
    QCOMPARE(w->m_lbVersion->text(), QStringLiteral("10.2.3.4"));
    w->activateWindow();
    // Focus moves only in an active window, so the keys have to wait for that.
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->m_btnOk->setFocus();
    sendKey(w, Qt::Key_Up);
    QCOMPARE(w->m_pressWidget, static_cast<QWidget *>(w->m_cbClients));
    sendKey(w, Qt::Key_Down);
    QCOMPARE(w->m_pressWidget, static_cast<QWidget *>(w->m_btnOk));
    // There is nothing to the right of OK, so the cursor stays where it is.
    sendKey(w, JOG_RIGHT_KEY);
    QCOMPARE(w->m_pressWidget, static_cast<QWidget *>(w->m_btnOk));
    sendKey(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    devices(0)->version = 1234;
    w->show();
    QCOMPARE(w->m_lbVersion->text(), QStringLiteral("1.2.3.4"));
}

// Four relays and the buzzer: the device's states when shown, a click
// switches the output at once.
void TestSysInfo::alarmControl()
{
    // The window takes the number of outputs when it is constructed. The value can therefore be
    // put back right after that, and the shared configuration is unchanged even if a check below
    // fails.
    const int saved = devices(0)->alarmouts;
    devices(0)->alarmouts = 7;
    devices(1)->alarmouts = 7;
    TAlarmCtrlWnd w(nullptr, ID_WND_ALARMCTRL, g_res->getSize(ID_WND_ALARMCTRL));
    devices(0)->alarmouts = saved;
    // The count of outputs includes three that are not relays here: 7 - 3 = 4.
    QCOMPARE(w.relays(), 4);
    QSignalSpy req(&w, SIGNAL(sg_request(int)));
    w.show();
    // Showing the window asks once for the current states; the answer comes through setStates().
    QCOMPARE(req.count(), 1);
    // Row r has On at 2 * r and Off at 2 * r + 1. Four relays and the buzzer make five rows, ids 0
    // to 9; the buttons behind them exist but stay hidden.
    for (int id = 0; id < TAlarmCtrlWnd::RowButtons; ++id)
        QCOMPARE(w.m_btnOnOff[id]->isVisible(), id <= 9);
    // OK covers no row, the buzzer's included, and stays inside the window.
    for (int id = 0; id <= 9; ++id)
        QVERIFY(!w.m_btnOnOff[id]->geometry().intersects(w.m_btnOk->geometry()));
    QVERIFY(w.rect().contains(w.m_btnOk->geometry()));

    // The first word has a bit for each relay, the second is the buzzer. 0x5 is bits 0 and 2, so
    // relays 0 and 2 are on and 1 and 3 are off.
    const int rec[2] = {0x5, 0};
    w.setStates(rec);
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(w.m_btnOnOff[2 * r]->isChecked(), (r % 2) == 0);
        QCOMPARE(w.m_btnOnOff[2 * r + 1]->isChecked(), (r % 2) == 1);
    }
    QVERIFY(w.m_btnOnOff[9]->isChecked());
    // The value 2, and not just 1, counts as on for the buzzer.
    const int buzz[2] = {0, 2};
    w.setStates(buzz);
    QVERIFY(w.m_btnOnOff[8]->isChecked());
    QVERIFY(!w.m_btnOnOff[9]->isChecked());

    // The outputs are set up on the device before the clicks, which then have to switch them
    // straight away.
    g_api.alarmSetdevice();
    // Id 4 is 2 * 2, the On button of the relay with index 2, whose bit is 1 << 2 = 0x4.
    w.sl_btnclicked(4, 0);             // On of relay 2
    QCOMPARE(DalSimRelayBits() & 0x4, 0x4);
    QVERIFY(w.m_btnOnOff[4]->isChecked());
    w.sl_btnclicked(5, 0);             // Off of relay 2
    QCOMPARE(DalSimRelayBits() & 0x4, 0);
    QVERIFY(w.m_btnOnOff[5]->isChecked() && !w.m_btnOnOff[4]->isChecked());
    w.sl_btnclicked(8, 0);             // On of the buzzer
    QCOMPARE(DalSimBuzzer(), 1);
    w.sl_btnclicked(9, 0);
    QCOMPARE(DalSimBuzzer(), 0);
    w.sl_btnclicked(10, 0);            // a hidden row: nothing
    QCOMPARE(DalSimBuzzer(), 0);

    // Down from the last relay's Off: the buzzer's Off, then OK.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Down keeps to the column: from id 7, an Off button, to id 9 and not to 8.
    w.m_btnOnOff[7]->setFocus();
    sendKey(&w, Qt::Key_Down);
    QCOMPARE(w.m_pressWidget, static_cast<QWidget *>(w.m_btnOnOff[9]));
    sendKey(&w, Qt::Key_Down);
    QCOMPARE(w.m_pressWidget, static_cast<QWidget *>(w.m_btnOk));
    sendKey(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void TestSysInfo::alarmControlFromMainWindow()
{
    TAlarmCtrlWnd *w = qobject_cast<TAlarmCtrlWnd *>(m_main->m_wnd[ID_WND_ALARMCTRL]);
    QVERIFY(w);
    QVERIFY(w->relays() >= 1);
    // The relay is switched on before the pop-up is shown, so its first states must come from the
    // device and not from a default.
    g_api.alarmSetdevice();
    g_api.runAlarm(0, 1);
    w->show();
    QVERIFY(w->m_btnOnOff[0]->isChecked());
    QVERIFY(!w->m_btnOnOff[1]->isChecked());

    // The device reports that an event switched the outputs while the
    // pop-up shows: relay 0 off, the buzzer on.
    g_api.runAlarm(0, 0);
    g_api.runBuzzeron(1);
    // The state is read again before the message is passed on, because the message itself carries
    // no values. The slot is called directly, in place of the signal.
    g_api.readAlarmState();
    m_main->sl_fromDvr(SIG_IO_ALARMSTATE, 0, 0);
    QVERIFY(w->m_btnOnOff[1]->isChecked());
    QVERIFY(!w->m_btnOnOff[0]->isChecked());
    // The buzzer's row follows the last relay's, so its On button has the id 2 * relays().
    const int buzzerOn = 2 * w->relays();
    QVERIFY(w->m_btnOnOff[buzzerOn]->isChecked());
    QVERIFY(!w->m_btnOnOff[buzzerOn + 1]->isChecked());
    // Leaves the buzzer silent for the tests that come after.
    g_api.runBuzzeron(0);
}

// Each row's "On" is painted right of its On button and "Off" right of its
// Off button, the buzzer's row too.
void TestSysInfo::alarmControlLabels()
{
    const int saved = devices(0)->alarmouts;
    devices(0)->alarmouts = 7;
    TAlarmCtrlWnd w(nullptr, ID_WND_ALARMCTRL, g_res->getSize(ID_WND_ALARMCTRL));
    devices(0)->alarmouts = saved;
    w.show();
    const QList<DrawnText> drawn = textsPainted(&w);
    // The label takes up what remains of the PIX_BUTTON width once the width of picture 71 is
    // taken off.
    const int labelWidth = g_res->getSize(PIX_BUTTON).width() - g_res->getSize(71).width();
    for (int id = 0; id < 2 * (w.relays() + 1); ++id) {
        const QRect g = w.m_btnOnOff[id]->geometry();
        // QRect::right() is the last column inside the rectangle, so the label starts one further:
        // a button at x 10 with width 20 has right() 29 and its label begins at 30.
        const QRect label(g.right() + 1, g.top(), labelWidth, g_res->getSize(71).height());
        QCOMPARE(textIn(drawn, label), TString::textById(id % 2 == 0 ? Str_On : Str_Off));
    }
}

void TestSysInfo::splitBarCellNumbers_data()
{
    QTest::addColumn<int>("videos");
    QTest::newRow("4 cameras") << 4;
    QTest::newRow("16 cameras") << 16;
}

// The camera cells carry the camera numbers as the user counts them, from
// 1; cells beyond the cameras stay empty.
void TestSysInfo::splitBarCellNumbers()
{
    QFETCH(int, videos);
    // Both copies are written before the window is constructed, as init() lays out the cells for
    // the number of cameras.
    for (int copy : {0, 1})
        devices(copy)->videos = videos;
    g_api.m_numLayout = 4;
    TSplitWnd w(nullptr, ID_WND_SPLIT, g_res->getSize(PIX_SPLITBAR_BG));
    w.init();
    w.show();
    const QList<DrawnText> drawn = textsPainted(&w);
    QStringList numbers;
    // An empty rectangle means that the cell is not shown. Leaving those out makes the list
    // exactly as long as the cells on the bar, so an extra cell fails the comparison as well.
    for (int k = 0; k < TSplitWnd::MaxCells; ++k)
        if (!w.m_camRects[k].isEmpty())
            numbers << textIn(drawn, w.m_camRects[k]);
    QStringList expected;
    for (int k = 1; k <= videos; ++k)
        expected << QString::number(k);
    QCOMPARE(numbers, expected);
}

void TestSysInfo::splitBar()
{
    for (int copy : {0, 1})
        devices(copy)->videos = 16;
    // With 12 layouts the cursor runs over buttons 0 to 11 and then over the camera cells, so
    // camera index k is at 12 + k.
    g_api.m_numLayout = 12;
    TSplitWnd w(nullptr, ID_WND_SPLIT, g_res->getSize(PIX_SPLITBAR_BG));
    w.init();
    // The signal has two forms, told apart by their signature: a pair for a chosen layout or
    // camera, and a single key code for keys the bar passes on.
    QSignalSpy choice(&w, SIGNAL(sg_request(int,int)));
    QSignalSpy keys(&w, SIGNAL(sg_request(int)));
    // The same button stands for different layouts depending on the number of cameras: button 2 is
    // layout 5 with 16 cameras and layout 3 with 12.
    QCOMPARE(TSplitWnd::layoutIdOfButton(2, 16), 5);
    QCOMPARE(TSplitWnd::layoutIdOfButton(2, 12), 3);
    w.show();
    for (int i = 0; i < 12; ++i)
        QVERIFY(w.m_btnLayout[i]->isVisible());

    w.setCurrent(4);
    QCOMPARE(w.m_cur, 4);
    QCOMPARE(w.m_btnLayout[4]->getState(), 1);
    w.setCurrent(3);    // no button on a 16-camera unit
    // A layout without a button sends the cursor to the first place; it does not stay on the old
    // one.
    QCOMPARE(w.m_cur, 0);

    sendKey(&w, Qt::Key_Left);
    // Left from the first place wraps round to the last camera cell: 12 + 16 - 1 = 27.
    QCOMPARE(w.m_cur, 27);
    sendKey(&w, Qt::Key_Right);
    QCOMPARE(w.m_cur, 0);
    // Put directly on the cell of camera index 3. The request then has -1 for the layout and 3 for
    // the camera.
    w.m_cur = 12 + 3;
    sendKey(&w, Qt::Key_Return);
    QCOMPARE(choice.count(), 1);
    QCOMPARE(choice[0][0].toInt(), -1);
    QCOMPARE(choice[0][1].toInt(), 3);
    QCOMPARE(w.m_cur, 15);
    sendKey(&w, Qt::Key_Play);
    QCOMPARE(keys.count(), 1);
    QCOMPARE(keys[0][0].toInt(), int(Qt::Key_Play));
    QCOMPARE(w.m_cur, 15);

    w.m_btnLayout[2]->click();
    QCOMPARE(choice.count(), 2);
    // The other way round for a layout button: the layout's id comes first and the camera is -1.
    QCOMPARE(choice[1][0].toInt(), g_api.layoutAt(2));
    QCOMPARE(choice[1][1].toInt(), -1);
    QCOMPARE(w.m_cur, 2);

    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, w.m_camRects[5].center());
    QCOMPARE(choice.count(), 3);
    QCOMPARE(choice[2][1].toInt(), 5);
    // Camera index 5 lies at 12 + 5 = 17, so a click moves the cursor as well as sending the
    // request.
    QCOMPARE(w.m_cur, 17);
    sendKey(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void TestSysInfo::audioBar()
{
    for (int copy : {0, 1})
        devices(copy)->videos = 4;
    TAudioWnd w(nullptr, ID_WND_AUDIO, g_res->getSize(PIX_AUDIOBAR_BG));
    QSignalSpy req(&w, SIGNAL(sg_request(int)));
    w.show();
    // Four cameras and one cell in front of them. That first cell asks for -1, and cell n asks for
    // camera index n - 1.
    QCOMPARE(w.m_count, 5);
    w.setCurrent(4);
    sendKey(&w, Qt::Key_Right);
    // Right from the last cell, 4, wraps to 0.
    QCOMPARE(w.m_cur, 0);
    sendKey(&w, Qt::Key_Return);
    QCOMPARE(req.count(), 1);
    QCOMPARE(req[0][0].toInt(), -1);
    sendKey(&w, Qt::Key_Up);
    sendKey(&w, Qt::Key_Down);
    // Up and Down have no meaning on a single row, so they neither send a request nor move the
    // cursor.
    QCOMPARE(req.count(), 1);
    QCOMPARE(w.m_cur, 0);
    sendKey(&w, Qt::Key_Stop);
    QCOMPARE(req.count(), 2);
    QCOMPARE(req[1][0].toInt(), int(Qt::Key_Stop));
    QCOMPARE(w.m_cur, 0);
    if (!w.m_cellRects[2].isEmpty()) {
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, w.m_cellRects[2].center());
        QCOMPARE(req.count(), 3);
        QCOMPARE(req[2][0].toInt(), 1);
        QCOMPARE(w.m_cur, 2);
        // Beyond the last camera: nothing.
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, w.m_cellRects[7].center());
        QCOMPARE(req.count(), 3);
    }
}

// Relay and camera counts as the device description gives them: the
// pop-up and the bars show at most their tables' rows and cells, and the
// keys move only over what is shown.
void TestSysInfo::countsBoundedByTheTables_data()
{
    QTest::addColumn<int>("alarmouts");
    QTest::addColumn<int>("videos");
    QTest::addColumn<int>("relays");
    QTest::addColumn<int>("cells");

    QTest::newRow("4 relays, 4 cameras") << 7 << 4 << 4 << 4;
    QTest::newRow("buzzer only, 1 camera") << 3 << 1 << 0 << 1;
    // 1 - 3 would be negative, so the number of relays is held at 0 and the buzzer's row remains.
    QTest::newRow("fewer outputs than the buzzer's") << 1 << 16 << 0 << 16;
    // 21 - 3 = 18 relays just fit the table, while 20 cameras are cut to 16 cells.
    QTest::newRow("18 relays, 20 cameras") << 21 << 20 << 18 << 16;
    // 40 - 3 = 37 relays are cut to 18 and 64 cameras to 16, so no index runs past a table.
    QTest::newRow("beyond every table") << 40 << 64 << 18 << 16;
}

void TestSysInfo::countsBoundedByTheTables()
{
    QFETCH(int, alarmouts);
    QFETCH(int, videos);
    QFETCH(int, relays);
    QFETCH(int, cells);
    // Saved and put back around the constructor, which is when the window takes the count.
    const int savedOuts = devices(0)->alarmouts;
    devices(0)->alarmouts = alarmouts;
    TAlarmCtrlWnd a(nullptr, ID_WND_ALARMCTRL, g_res->getSize(ID_WND_ALARMCTRL));
    devices(0)->alarmouts = savedOuts;
    QCOMPARE(a.relays(), relays);
    a.show();
    // One row more than the relays, for the buzzer. With 18 relays the ids 0 to 37 are visible.
    for (int id = 0; id < TAlarmCtrlWnd::RowButtons; ++id)
        QCOMPARE(a.m_btnOnOff[id]->isVisible(), id < 2 * (relays + 1));
    // The last shown row is the buzzer's.
    g_api.alarmSetdevice();
    a.sl_btnclicked(2 * relays, 0);
    QCOMPARE(DalSimBuzzer(), 1);
    a.sl_btnclicked(2 * relays + 1, 0);
    QCOMPARE(DalSimBuzzer(), 0);
    a.hide();

    for (int copy : {0, 1})
        devices(copy)->videos = videos;
    g_api.m_numLayout = 4;
    TSplitWnd sw(nullptr, ID_WND_SPLIT, g_res->getSize(PIX_SPLITBAR_BG));
    sw.init();
    QSignalSpy choice(&sw, SIGNAL(sg_request(int,int)));
    sw.show();
    sw.m_cur = 0;
    sendKey(&sw, Qt::Key_Left);    // wraps to the last camera cell shown
    // Four layout buttons come first, so the last cell is 4 + cells - 1: 19 with 16 cells and 4
    // with a single one.
    QCOMPARE(sw.m_cur, 4 + cells - 1);
    QVERIFY(!sw.m_camRects[cells - 1].isEmpty());
    sendKey(&sw, Qt::Key_Return);
    QCOMPARE(choice.count(), 1);
    QCOMPARE(choice[0][1].toInt(), cells - 1);
    sw.hide();

    TAudioWnd au(nullptr, ID_WND_AUDIO, g_res->getSize(PIX_AUDIOBAR_BG));
    QSignalSpy ch(&au, SIGNAL(sg_request(int)));
    au.show();
    // One cell in front of the cameras makes cells + 1, so the last camera's cell has the index
    // cells and asks for camera cells - 1.
    QCOMPARE(au.m_count, cells + 1);
    au.setCurrent(0);
    sendKey(&au, Qt::Key_Left);    // wraps to the last camera's cell
    QCOMPARE(au.m_cur, cells);
    sendKey(&au, Qt::Key_Return);
    QCOMPARE(ch.count(), 1);
    QCOMPARE(ch[0][0].toInt(), cells - 1);
    au.hide();
}

void TestSysInfo::diskReport_data()
{
    QTest::addColumn<QList<int>>("temps");    // per disk, over the limit by
    QTest::addColumn<QList<int>>("errors");   // per disk, error count - limit
    QTest::addColumn<QString>("first");       // first line's start, "" = no box
    QTest::addColumn<int>("lines");

    const QString hot = TString::textById(Str_Overheating) + "! ";
    const QString err = TString::textById(Str_SmartError) + "! ";
    // Six hot disks give five lines, the last being "...", so a long report cannot outgrow the
    // box.
    QTest::newRow("six hot disks") << QList<int>{1, 1, 1, 1, 1, 1} << QList<int>{-1, -1, -1, -1, -1, -1}
                                   << hot + "(HDD1 " << 5;
    // Disk 1 is one degree too hot and disk 2 has just reached the error limit. The error is
    // reported and the heat is not shown beside it, hence a single line.
    QTest::newRow("errors before heat") << QList<int>{1, 0} << QList<int>{-1, 0} << err + "(HDD2  " << 1;
    // Being at the temperature limit is not yet too hot, unlike the error count, which is reported
    // on reaching its limit.
    QTest::newRow("at the temperature limit") << QList<int>{0} << QList<int>{-1} << "" << 0;
}

void TestSysInfo::diskReport()
{
    QFETCH(QList<int>, temps);
    QFETCH(QList<int>, errors);
    QFETCH(QString, first);
    QFETCH(int, lines);
    // Copy 1 is the one changed here. The indices 0 stored below are the same ones the two limits
    // are looked up with.
    PropSmart *sm = static_cast<PropSmart *>(g_config->getgroup(IDX_PROP_SMART, 1));
    sm->on = 1;
    sm->heat = 0;
    sm->errorcnt = 0;
    const int heat = g_config->getvaluefromindex(IDX_DATA_SMART_HEAT, 0);
    const int errLimit = g_config->getvaluefromindex(IDX_DATA_SMART_ERRCNT, 0);
    // The table is filled by hand, so the report can be tested with six disks and values set
    // relative to the limits.
    memset(&g_api.m_smartTable, 0, sizeof g_api.m_smartTable);
    for (int i = 0; i < temps.size(); ++i) {
        g_api.m_smartTable.valid[i] = 1;
        g_api.m_smartTable.temp[i] = heat + temps[i];
        g_api.m_smartTable.errors[i] = errLimit + errors[i];
    }
    // Hidden first, so that a visible box afterwards was opened by this report.
    g_msgWnd->hide();
    m_main->diskReport();
    QCOMPARE(g_msgWnd->isVisible(), !first.isEmpty());
    // Without a box there are no lines to compare, and shown[0] below needs at least one.
    if (first.isEmpty())
        return;
    const QStringList shown = g_msgWnd->textLines();
    QCOMPARE(shown.size(), lines);
    QVERIFY2(shown[0].startsWith(first), qPrintable(shown[0]));
    if (lines == 5)
        QCOMPARE(shown.last(), QStringLiteral("..."));
}

DVR_TEST_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
