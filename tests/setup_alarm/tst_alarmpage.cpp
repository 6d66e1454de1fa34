// The alarm action table (keys, clicks, lock mode), the alarm page (rows by
// board, sub-pages, the flags written to ALARM and the outputs they drive
// after Apply, durations, names, Default then CANCEL) and the preset window
// (per-source presets, CANCEL restoring the whole record).
#include <QSignalSpy>
#include <QTemporaryDir>

#include "dalsim_test.h"
#include "setupids.h"
#include "shellfixture.h"
#include "talarmtbl.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tedit.h"
#include "threadend.h"
#include "tsetupalarm.h"
#include "tsetupalarmpreset.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "tvkeyboard.h"
#include "testmain.h"

namespace {

// Returns the ALARM record of one configuration copy. Copy 0 is the one the page and the preset
// window edit, and copy 1 is the stored one that changes on Apply. Most checks below compare the
// two, so mixing up the index would turn a check on an edit into a check on saved data.
PropAlarm *alarm(int copy)
{
    return static_cast<PropAlarm *>(g_config->getgroup(IDX_PROP_ALARM, copy));
}

// Same copy numbering as alarm(). The tests change the input counts here to decide how many
// columns, combos and source tabs the page offers.
PropDevices *devices(int copy)
{
    return static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, copy));
}

// Sends a left press and release straight to the widget at a position in its own coordinates.
// sendEvent delivers synchronously, so the caller can check marks and signals on the next line
// without running the event loop.
void click(QWidget *w, const QPoint &pos)
{
    QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    // On release the button that caused the event is still the left one, but the set of buttons
    // held down is already empty, as in a real click.
    QMouseEvent release(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// Turns the recorded sg_request signals into one string of row,column=value items, so that a test
// compares count, order and content at once. Two toggles of the first cell read "0,0=1 0,0=0"; no
// signal at all gives an empty string.
QString requests(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &a : spy)
        out << QStringLiteral("%1,%2=%3").arg(a[0].toInt()).arg(a[1].toInt()).arg(a[2].toInt());
    return out.join(' ');
}

} // namespace

// The tests share one main window, one setup window and one configuration. Each test therefore has
// to leave the setup closed, the device counts at 4 cameras and 5 sensors and the alarm records
// cleared, because the next one starts from that state.
class TestAlarmPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fx.setUp();
        m_main = m_fx.makeMain(true);
        m_setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
        QVERIFY(m_setup);
        // With the delay at zero the setup thread starts its work at once, which keeps the many
        // Apply and CANCEL waits short.
        m_main->m_setupTh->m_startDelay = 0;
        m_fx.setAccount(0, "admin", "1111");
        m_main->login(0);
        // Both copies get the same counts and an empty alarm record, so the page starts with
        // nothing to save. The expected numbers below rest on these counts: 4 camera columns, 5
        // sensor columns and 2 text inputs. The old device records are kept for cleanupTestCase().
        for (int copy : {0, 1}) {
            m_savedDevices[copy] = *devices(copy);
            PropDevices *d = devices(copy);
            d->videos = 4;
            d->sensors = 5;
            d->alarmouts = 2 + 3;
            d->alarms_relay = 1;
            d->txtin = 2;
            memset(alarm(copy), 0, sizeof(PropAlarm));
        }
    }
    void cleanupTestCase()
    {
        // The setup is closed and its thread waited for first, so that no run is still using the
        // configuration when the device records are put back and the fixture goes down.
        closeSetup();
        for (int copy : {0, 1})
            *devices(copy) = m_savedDevices[copy];
        m_fx.tearDown();
    }

    void tableKeys_data();
    void tableKeys();
    void tableClicks();
    void oneFocusFrame_data();
    void oneFocusFrame();
    void rowsByBoard_data();
    void rowsByBoard();
    void flagsDriveOutputs_data();
    void flagsDriveOutputs();
    void sensorTypesAndFocus();
    void durations();
    void names_data();
    void names();
    void defaultThenCancel();
    void presetWindow();
    void presetWindowDroppedOnHide();
    void tableInsideFrame_data();
    void tableInsideFrame();
    void presetWindowKeptSource_data();
    void presetWindowKeptSource();

private:
    // Shows the alarm page on the given sub-page and returns it. The setup window is opened only
    // if it is not up yet, so a second call merely switches page and tab and keeps unsaved edits.
    TSetupAlarm *openPage(int tab)
    {
        if (!m_setup->isVisible()) {
            m_main->runMenu(TString::textById(Str_Setup), Btn_Device);
            // QVERIFY returns from the function it stands in without a value, which a function
            // returning a pointer cannot do. The lambda gives it a void function; a failure is
            // recorded, but openPage() itself runs on.
            [this] { QVERIFY(m_setup->isVisible()); }();
        }
        m_setup->sl_btnclicked(Btn_Device_Alarm, 0);
        TSetupAlarm *p = qobject_cast<TSetupAlarm *>(m_setup->page(Btn_Device_Alarm));
        [p] { QVERIFY(p && p->isVisible()); }();
        p->sl_btnclicked(tab, 0);
        return p;
    }
    // Leaves the setup by the given button, CANCEL by default, which brings the edit copy back to
    // the stored one. It can be called with the window already closed; then it only waits for the
    // thread.
    void closeSetup(int button = Btn_Cancel)
    {
        if (m_setup->isVisible())
            m_setup->sl_btnclicked(button, 0);
        waitRuns();
    }
    // Waits until the setup work is over. Saved values and outputs may be checked only after this,
    // since the thread can still be running when the call that started it returns.
    void waitRuns()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
        // Signals queued by the thread before it ended are delivered here, so that what they set
        // off has happened before the busy counter is checked.
        QCoreApplication::processEvents();
        QTRY_COMPARE_WITH_TIMEOUT(g_api.m_setupBusy.load(), 0, 5000);
    }

    ShellFixture m_fx;
    TMain *m_main = nullptr;
    TSetupWnd *m_setup = nullptr;
    // Device records of copies 0 and 1 as they were before initTestCase() changed the counts, held
    // by value so that later edits cannot reach them.
    PropDevices m_savedDevices[2];
};

// ---- the table alone ----

void TestAlarmPage::tableKeys_data()
{
    // The keys are pressed after a first Enter has already put the table in lock mode. So an empty
    // list checks that first Enter alone, and the list E, E toggles the same cell on and off
    // again.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QPoint>("cursor");   // column, row
    QTest::addColumn<int>("lock");
    const int E = Qt::Key_Enter, R = Qt::Key_Right, L = Qt::Key_Left, U = Qt::Key_Up, D = Qt::Key_Down;
    QTest::newRow("first Enter only locks") << QList<int>{} << "" << QPoint(0, 0) << 1;
    QTest::newRow("Enter toggles, twice back") << QList<int>{E, E} << "0,0=1 0,0=0" << QPoint(0, 0) << 1;
    QTest::newRow("move and toggle") << QList<int>{R, D, E} << "1,1=1" << QPoint(1, 1) << 1;
    // From column 0, Left wraps to column 3 of the same row, and Right wraps back to column 0. The
    // row stays 0 both times.
    QTest::newRow("right wraps in the row") << QList<int>{L, R} << "" << QPoint(0, 0) << 1;
    QTest::newRow("up wraps") << QList<int>{U} << "" << QPoint(0, 2) << 1;
    // The jog keys walk through all cells in reading order instead of staying in a row or column.
    // On 3 rows by 4 columns, one step back from the first cell ends at column 3, row 2, the last
    // cell.
    QTest::newRow("jog back from the first cell") << QList<int>{JOG_LEFT_KEY} << "" << QPoint(3, 2) << 1;
    QTest::newRow("jog on from the last cell") << QList<int>{JOG_LEFT_KEY, JOG_RIGHT_KEY} << "" << QPoint(0, 0)
                                               << 1;
    // Left goes to column 3 of row 0; the jog step from there goes on to column 0 of row 1, where
    // the Right key would have wrapped to column 0 of row 0.
    QTest::newRow("jog on to the next row") << QList<int>{L, JOG_RIGHT_KEY} << "" << QPoint(0, 1) << 1;
    QTest::newRow("other keys swallowed") << QList<int>{Qt::Key_3, Qt::Key_Menu} << "" << QPoint(0, 0) << 1;
    QTest::newRow("Escape ends lock mode") << QList<int>{R, Qt::Key_Escape} << "" << QPoint(1, 0) << 0;
}

void TestAlarmPage::tableKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, emitted);
    QFETCH(QPoint, cursor);
    QFETCH(int, lock);
    TAlarmtbl t(nullptr);
    // The cell size has to be set before setSize(), as the widget takes its size from it. Three
    // rows and a header give 4 cell heights, 40 pixels; four columns and a label column five cells
    // wide give 9 cell widths, 180 pixels.
    t.m_cellW = 20;
    t.m_cellH = 10;
    t.setSize(3, 4);
    QCOMPARE(t.size(), QSize(20 * 9, 10 * 4));
    t.show();
    QSignalSpy spy(&t, SIGNAL(sg_request(int,int,int)));
    // Outside lock mode isLock() declines even Enter by returning 0 and changes nothing. Locking
    // takes a real key event, and that first Enter must not toggle a cell, hence the empty spy.
    QCOMPARE(t.isLock(Qt::Key_Enter), 0);
    sendKey(&t, Qt::Key_Enter);
    QCOMPARE(t.m_lock, 1);
    QCOMPARE(spy.count(), 0);
    // In lock mode isLock() both carries out the key and reports it as used. It has to do so for
    // keys without a meaning here and for the Escape that ends the mode, or they would also act on
    // the page around the table.
    for (int k : keys)
        QVERIFY(t.isLock(k));
    QCOMPARE(requests(spy), emitted);
    QCOMPARE(QPoint(t.m_curCol, t.m_curRow), cursor);
    QCOMPARE(t.m_lock, lock);
    // The marks match what was reported.
    for (const QList<QVariant> &a : spy)
        Q_UNUSED(a);
    // The signal carries row, column and new value, in the order cell() takes its arguments, so
    // the last one reported must equal the mark the table now holds.
    if (!spy.isEmpty())
        QCOMPARE(int(t.cell(spy.last()[0].toInt(), spy.last()[1].toInt())), spy.last()[2].toInt());
}

void TestAlarmPage::tableClicks()
{
    TAlarmtbl t(nullptr);
    t.m_cellW = 20;
    t.m_cellH = 10;
    t.setSize(3, 4);
    t.show();
    QSignalSpy spy(&t, SIGNAL(sg_request(int,int,int)));
    // Label column and header row toggle nothing.
    click(&t, QPoint(5, 25));
    // With a cell width of 20 the labels fill x 0 to 99, so x 110 lies over the first data column,
    // but y 5 is still in the header, which is 10 high. The click before it, at y 25, is level
    // with row 1 but inside the labels.
    click(&t, QPoint(110, 5));
    click(&t, QPoint(20 * 9 + 5, 25));   // right of the table
    QCOMPARE(spy.count(), 0);
    click(&t, t.cellRect(2, 3).center());
    QCOMPARE(requests(spy), QStringLiteral("2,3=1"));
    QCOMPARE(int(t.cell(2, 3)), 1);
    // A click while locked toggles its cell; the cursor stays.
    sendKey(&t, Qt::Key_Enter);
    // Moves the cursor to column 1, row 0, so that the click on row 1, column 0 below hits a
    // different cell. The Enter after it then toggles row 0, column 1, which shows that the click
    // did not move the cursor.
    t.isLock(Qt::Key_Right);
    click(&t, t.cellRect(1, 0).center());
    QCOMPARE(QPoint(t.m_curCol, t.m_curRow), QPoint(1, 0));
    t.isLock(Qt::Key_Enter);
    QCOMPARE(requests(spy), QStringLiteral("2,3=1 1,0=1 0,1=1"));
    // setSize clears the marks and keeps the counts inside the cells.
    t.setSize(40, 40);
    QCOMPARE(t.m_rows, int(TAlarmtbl::MaxRows));
    QCOMPARE(t.m_cols, int(TAlarmtbl::MaxCols));
    QCOMPARE(int(t.cell(2, 3)), 0);
}

// One focus frame in the picture the table draws: the cell's, or the whole
// table's when no cell is highlighted.  The frame of a cell left behind, or
// the table's frame beside a cell's, would show two places for one cursor.
void TestAlarmPage::oneFocusFrame_data()
{
    // A click column of -1 means no click, while -5 is a real position: five cells left of the
    // first data column, which is the left end of the label column. Keys come before the click.
    QTest::addColumn<QList<int>>("keys");   // handed to the table before the click
    QTest::addColumn<QPoint>("click");      // data cell (column, row); (-1, -1) none
    QTest::addColumn<QPoint>("framed");     // data cell (column, row); (-1, -1) the table
    const int E = Qt::Key_Enter, L = Qt::Key_Left, U = Qt::Key_Up, none = -1;
    QTest::newRow("Enter") << QList<int>{E} << QPoint(none, none) << QPoint(0, 0);
    // Jog back goes to column 3, row 2; two steps up reach row 0 and two steps left reach column
    // 1. Each step has to wipe the frame of the cell before it.
    QTest::newRow("jog back, up, up, left, left")
        << QList<int>{E, JOG_LEFT_KEY, U, U, L, L} << QPoint(none, none) << QPoint(1, 0);
    QTest::newRow("toggles in place") << QList<int>{E, Qt::Key_Right, E, E} << QPoint(none, none) << QPoint(1, 0);
    QTest::newRow("Escape: the table again") << QList<int>{E, U, Qt::Key_Escape} << QPoint(none, none)
                                             << QPoint(none, none);
    QTest::newRow("click on a table without the focus") << QList<int>{} << QPoint(2, 1) << QPoint(2, 1);
    QTest::newRow("click while locked") << QList<int>{E, U, L} << QPoint(1, 2) << QPoint(1, 2);
    QTest::newRow("click on the label column") << QList<int>{} << QPoint(-5, 1) << QPoint(none, none);
}

void TestAlarmPage::oneFocusFrame()
{
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, click);
    QFETCH(QPoint, framed);
    // Puts back the window that was active before the test. Doing it in a destructor covers the
    // early returns of failed checks too, and as it is declared before the table it runs after the
    // table is gone.
    struct ActiveBack
    {
        QWidget *was = QApplication::activeWindow();
        ~ActiveBack() { QApplication::setActiveWindow(was); }
    } activeBack;
    TAlarmtbl t(nullptr);
    t.m_cellW = 20;
    t.m_cellH = 10;
    t.setSize(3, 4);
    t.show();
    // The window must be active, otherwise setting the focus would not make hasFocus() true. The
    // focus itself is then taken away again, so that the table has to gain it from the key or
    // click under test.
    QApplication::setActiveWindow(&t);
    QVERIFY(QTest::qWaitForWindowActive(&t));
    // The focus comes with the key or the click.
    t.clearFocus();
    QVERIFY(!t.hasFocus());
    // The first picture, drawn in full, holds no frame.
    QCoreApplication::processEvents();
    QVERIFY(t.m_image);
    for (int k : keys) {
        // Only the Enter that starts lock mode goes in as a key event. Every later key is handed
        // to isLock(), which must accept it.
        if (k == Qt::Key_Enter && !t.m_lock)
            sendKey(&t, k);
        else
            QVERIFY(t.isLock(k));
    }
    if (click.x() != -1)
        ::click(&t, t.cellRect(click.y(), click.x()).center());
    QVERIFY(t.hasFocus());
    // Only what was drawn since: no pending repaint may mend the picture.
    const QImage img = *t.m_image;
    const QRgb focus = g_res->color(CLR_CTRL_FOCUS).rgb();
    const QRect frame = framed.x() < 0 ? t.tableRect() : t.cellRect(framed.y(), framed.x());
    // One point in the middle of each side, one pixel in from the edge, must have the focus
    // colour. This proves that all four sides are drawn.
    QCOMPARE(img.pixel(frame.left() + 1, frame.center().y()), focus);
    QCOMPARE(img.pixel(frame.right() - 1, frame.center().y()), focus);
    QCOMPARE(img.pixel(frame.center().x(), frame.top() + 1), focus);
    QCOMPARE(img.pixel(frame.center().x(), frame.bottom() - 1), focus);
    // The frame may only use a border three pixels wide. The focus colour further inside, or
    // anywhere outside the expected frame, means a second or leftover frame.
    const QRect inner = frame.adjusted(3, 3, -3, -3);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == focus && (inner.contains(x, y) || !frame.contains(x, y)))
                QFAIL(qPrintable(QStringLiteral("focus colour at %1,%2 outside the frame of %3,%4 %5x%6")
                                     .arg(x).arg(y).arg(frame.x()).arg(frame.y()).arg(frame.width())
                                     .arg(frame.height())));
}

// ---- the page ----

void TestAlarmPage::rowsByBoard_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<int>("serial");
    // The list always ends with the preset label, which is no table row but is used by the
    // duration sub-page, so it is at least one longer than the rows. On the last board the HD spot
    // label is also listed without a row: 7 labels, 5 rows.
    QTest::addColumn<QStringList>("labels");   // the output rows, then the rest of the list
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("posTab");
    const QString a1 = TString::textById(Str_Alarm) + " 1(R)";
    const QString a2 = TString::textById(Str_Alarm) + " 2";
    const QString bz = TString::textById(Str_Buzzer), pu = TString::textById(Str_Popup);
    const QString sp = TString::textById(Str_SpotPopup), hd = TString::textById(Str_HdSpotPopup);
    const QString pr = TString::textById(Str_Preset);
    QTest::newRow("no spot output") << 0 << 1 << QStringList{a1, a2, bz, pu, pr} << 4 << true;
    QTest::newRow("spot output") << 1 << 1 << QStringList{a1, a2, bz, pu, sp, pr} << 5 << true;
    QTest::newRow("spot and HD spot, no serial port")
        << 2 << 0 << QStringList{a1, a2, bz, pu, sp, hd, pr} << 5 << true;
}

void TestAlarmPage::rowsByBoard()
{
    QFETCH(int, cpu);
    QFETCH(int, serial);
    QFETCH(QStringList, labels);
    QFETCH(int, rows);
    QFETCH(bool, posTab);
    QTemporaryDir dir;
    const QString ini = dir.filePath("board.ini");
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[board]\ncpu=%1\nserial=%2\n").arg(cpu).arg(serial).toUtf8());
    f.close();
    // The board description has to be loaded before the page is opened, as the rows, labels and
    // tabs checked below are worked out from it.
    QVERIFY(DalSimLoadScenario(qPrintable(ini)));
    TSetupAlarm *p = openPage(TSetupAlarm::TabSensorIn);
    QCOMPARE(p->m_numRows, rows);
    QCOMPARE(p->m_rowLabels, labels);
    QCOMPARE(p->m_table->m_rows, rows);
    QCOMPARE(p->m_table->m_cols, 5);   // one column per sensor
    // Without a serial port one text input fewer can be used: 2 become 1, which still keeps the
    // POS tab. With only 1 configured, as set further down, none is left and the tab goes.
    QCOMPARE(p->m_numTxtin, serial ? 2 : 1);
    QCOMPARE(!p->m_tabBtn[TSetupAlarm::TabPos]->isHidden(), posTab);
    // One text input and no serial port: no POS tab, the next tabs move left.
    devices(1)->txtin = 1;
    closeSetup();
    p = openPage(TSetupAlarm::TabVloss);
    QCOMPARE(p->m_tabBtn[TSetupAlarm::TabPos]->isHidden(), serial == 0);
    if (serial == 0)
        QCOMPARE(p->m_tabBtn[TSetupAlarm::TabVloss]->x(), p->m_tabBtn[TSetupAlarm::TabPos]->x());
    QCOMPARE(p->m_table->m_cols, 4);   // one column per camera
    devices(1)->txtin = 2;
    closeSetup();
    // Drops the board description, so that the following tests do not run with this row's
    // processor type and port count.
    QVERIFY(DalSimLoadScenario(nullptr));
}

void TestAlarmPage::flagsDriveOutputs_data()
{
    // Each sub-page is paired with the event type that its flags listen to. A sub-page writing
    // into the flags of another source type would fail both the flag check and the output check.
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("type");
    QTest::newRow("sensor") << int(TSetupAlarm::TabSensorIn) << int(SIG_IO_SENSOR);
    QTest::newRow("motion") << int(TSetupAlarm::TabMotion) << int(SIG_VIN_MD);
    QTest::newRow("POS text") << int(TSetupAlarm::TabPos) << int(SIG_POS_TEXTIN);
    QTest::newRow("video loss") << int(TSetupAlarm::TabVloss) << int(SIG_VIN_VL);
}

// A cell of the table is the flag of its output and source in the edit
// copy; after Apply the event of that source switches that output.
void TestAlarmPage::flagsDriveOutputs()
{
    QFETCH(int, tab);
    QFETCH(int, type);
    for (int copy : {0, 1})
        memset(alarm(copy), 0, sizeof(PropAlarm));
    // Hands the cleared record to the alarm code as well, so that no flags from an earlier data
    // row can switch an output here.
    g_api.alarmSetdevice();
    TSetupAlarm *p = openPage(tab);
    TAlarmtbl *t = p->m_table;
    QVERIFY(t->isVisible());
    // Relay 2 (row 1) on source 3; the buzzer (row 2) on source 0, then off.
    click(t, t->cellRect(1, 3).center());
    click(t, t->cellRect(2, 0).center());
    click(t, t->cellRect(2, 0).center());
    const PropAlarmOut *out = alarm(0)->outputs;
    // Picks the flag array of the sub-page under test. It returns a pointer into the record and
    // not a copy, so the reads show the current flags.
    auto flags = [tab](const PropAlarmOut &o) {
        return tab == TSetupAlarm::TabSensorIn ? o.sensorOn
             : tab == TSetupAlarm::TabMotion   ? o.motionOn
             : tab == TSetupAlarm::TabPos      ? o.txtinOn
                                               : o.vlossOn;
    };
    QCOMPARE(int(flags(out[1])[3]), 1);
    QCOMPARE(int(flags(out[2])[0]), 0);
    // Adds up the flags of all outputs, source types and channels. A total of 1 proves that the
    // clicks touched nothing beyond relay 2 on source 3, and that the buzzer's second click really
    // cleared its flag.
    int set = 0;
    for (int r = 0; r < PROP_MAX_ALARMOUT; ++r)
        for (const unsigned char *f : {out[r].sensorOn, out[r].motionOn, out[r].txtinOn, out[r].vlossOn})
            for (int c = 0; c < PROP_MAX_CH; ++c)
                set += f[c];
    QCOMPARE(set, 1);
    // Nothing reaches the device before Apply.
    QCOMPARE(int(flags(alarm(1)->outputs[1])[3]), 0);
    // Stands for the Apply button. The page reports the action to the setup window, and the stored
    // copy may be read only after waitRuns().
    emit p->sg_action(Btn_Device_Alarm, 0, 0);
    waitRuns();
    QCOMPARE(int(flags(alarm(1)->outputs[1])[3]), 1);
    DalSimClearJournal();
    g_api.fireAlarmout(type, 3, 1);
    // Relay 2 is bit 1 of the relay state, so only that relay being on reads as 2. A 1 or a 3
    // would mean that the first relay had switched.
    QCOMPARE(DalSimRelayBits(), 2);
    QCOMPARE(DalSimBuzzer(), 0);
    // The event on source 3 is ended before source 0 is fired. Source 0 had its buzzer flag set
    // and cleared again, so the buzzer has to stay off.
    g_api.fireAlarmout(type, 3, 0);
    g_api.fireAlarmout(type, 0, 1);
    g_api.fireAlarmout(type, 0, 0);
    QCOMPARE(DalSimBuzzer(), 0);
    // The table shows the stored flags again on the next show.
    closeSetup();
    p = openPage(tab);
    QCOMPARE(int(p->m_table->cell(1, 3)), 1);
    // Clears both copies and passes the empty record on to the outputs, so that the flag applied
    // here does not stay in force for later tests.
    for (int copy : {0, 1})
        memset(alarm(copy), 0, sizeof(PropAlarm));
    g_api.alarmSetdevice();
    closeSetup();
}

// Five sensors: combos 1 to 3 in the first column, 4 and 5 in the second.
void TestAlarmPage::sensorTypesAndFocus()
{
    TSetupAlarm *p = openPage(TSetupAlarm::TabSensorType);
    QVERIFY(!p->m_table->isVisible());
    for (int i = 0; i < 16; ++i)
        QCOMPARE(p->m_typeCombo[i]->isVisible(), i < 5);
    // Combos 1 to 3 are stacked, so the fourth starts a new column: level with the first and to
    // its right.
    QCOMPARE(p->m_typeCombo[3]->y(), p->m_typeCombo[0]->y());
    QVERIFY(p->m_typeCombo[3]->x() > p->m_typeCombo[0]->x());
    QVector<TFocusLink> f = p->focusTable();
    // Looks up where a key leads from a widget in the page's own focus table, without sending the
    // key. A widget that the table does not hold gives a null pointer and so fails the comparison.
    auto next = [&f](QWidget *from, int key) {
        from->setFocus();
        for (const TFocusLink &l : f)
            if (l.widget == from)
                return key == Qt::Key_Right ? l.right : key == Qt::Key_Down ? l.down : l.left;
        return static_cast<QWidget *>(nullptr);
    };
    QCOMPARE(next(p->m_typeCombo[0], Qt::Key_Right), p->m_typeCombo[3]);
    // The third combo is the last of its column, so Down leaves the list for the Apply button and
    // does not jump to the second column.
    QCOMPARE(next(p->m_typeCombo[2], Qt::Key_Down), static_cast<QWidget *>(p->applyButton()));
    // Opening the sub-page stored nothing; a change stores its index.
    QCOMPARE(memcmp(alarm(0), alarm(1), sizeof(PropAlarm)), 0);
    p->m_typeCombo[4]->setCurrentIndex(1);
    QCOMPARE(int(alarm(0)->sensortype[4]), 1);
    closeSetup();
    QCOMPARE(int(alarm(0)->sensortype[4]), 0);
}

void TestAlarmPage::durations()
{
    TSetupAlarm *p = openPage(TSetupAlarm::TabDuration);
    const int rows = p->m_numRows;
    // There is one combo for each output row and one more, at index rows, for the preset duration.
    // With 4 rows, combos 0 to 4 are shown.
    for (int i = 0; i < 20; ++i)
        QCOMPARE(p->m_durCombo[i]->isVisible(), i <= rows);
    QCOMPARE(p->m_durCombo[0]->count(), 11);
    p->m_durCombo[rows]->setCurrentIndex(6);
    QCOMPARE(alarm(0)->dur_preset, 6);
    // The preset combo follows directly after the output combos, so its index could also be taken
    // for an output number. Comparing every output duration with the stored copy shows that only
    // dur_preset was written.
    for (int r = 0; r < PROP_MAX_ALARMOUT; ++r)
        QCOMPARE(alarm(0)->outputs[r].dur, alarm(1)->outputs[r].dur);
    p->m_durCombo[1]->setCurrentIndex(3);
    QCOMPARE(alarm(0)->outputs[1].dur, 3);
    closeSetup();
}

void TestAlarmPage::names_data()
{
    // Reply 0 means that the keyboard was confirmed and 1 that it was cancelled; on cancel the
    // typed text must be ignored and the old name kept.
    QTest::addColumn<int>("reply");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("plain") << 0 << "Gate" << QByteArray("Gate");
    // 15 two-byte letters are 30 bytes; the 16th would end past 31.
    const QString greek = QString(16, QChar(0x3b1));
    QTest::newRow("cut before a letter that does not fit") << 0 << greek << greek.left(15).toUtf8();
    // The name field holds 32 bytes including the terminator, so 31 single-byte letters are the
    // most that fit.
    QTest::newRow("ascii cut after 31 bytes") << 0 << QString(40, 'x') << QByteArray(31, 'x');
    QTest::newRow("keyboard cancelled") << 1 << "Other" << QByteArray("Old");
}

void TestAlarmPage::names()
{
    QFETCH(int, reply);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    // Each data row starts from the same known name. It is put into the edit copy alone, so the
    // CANCEL at the end removes it along with the typed one.
    qstrncpy(alarm(0)->outputs[1].name, "Old", 32);
    TSetupAlarm *p = openPage(TSetupAlarm::TabName);
    QCOMPARE(p->m_nameEdit[1]->text(), QStringLiteral("Old"));
    QVERIFY(p->m_nameEdit[1]->isVisible());
    QVERIFY(!p->m_nameEdit[2]->isVisible());   // the buzzer has no name
    p->sl_edclicked(1);
    QVERIFY(g_vkeyboard->isVisible());
    // The reply signal is sent by hand in place of typing on the keyboard. The handler runs within
    // the emit, so the record and the edit field can be checked straight after it.
    emit g_vkeyboard->sg_reply(reply, typed);
    g_vkeyboard->hide();
    QCOMPARE(QByteArray(alarm(0)->outputs[1].name), stored);
    QCOMPARE(p->m_nameEdit[1]->text(), QString::fromUtf8(stored));
    closeSetup();
}

// Default resets the edit copy only; CANCEL brings it back.
void TestAlarmPage::defaultThenCancel()
{
    // A flag, a preset and a name are set the same in both copies, so that Default has several
    // kinds of field to reset and CANCEL has a stored record to restore them from.
    for (int copy : {0, 1}) {
        alarm(copy)->outputs[0].sensorOn[1] = 1;
        alarm(copy)->preset_sensor[1][2] = 5;
        qstrncpy(alarm(copy)->outputs[0].name, "Door", 32);
    }
    const PropAlarm before = *alarm(1);
    TSetupAlarm *p = openPage(TSetupAlarm::TabSensorIn);
    QCOMPARE(int(p->m_table->cell(0, 1)), 1);
    p->sl_btnclicked(TSetupAlarm::IdDefault, 0);
    QCOMPARE(int(alarm(0)->outputs[0].sensorOn[1]), 0);
    QCOMPARE(alarm(0)->preset_sensor[1][2], 0);
    QCOMPARE(int(p->m_table->cell(0, 1)), 0);
    // The whole stored record is compared byte for byte, which also covers fields this test never
    // names.
    QCOMPARE(memcmp(alarm(1), &before, sizeof before), 0);
    closeSetup(Btn_Cancel);
    QCOMPARE(memcmp(alarm(1), &before, sizeof before), 0);
    QCOMPARE(memcmp(alarm(0), &before, sizeof before), 0);
    for (int copy : {0, 1})
        memset(alarm(copy), 0, sizeof(PropAlarm));
}

void TestAlarmPage::presetWindow()
{
    TSetupAlarm *p = openPage(TSetupAlarm::TabMotion);
    QVERIFY(p->m_btnSetup->isVisible());
    p->sl_btnclicked(TSetupAlarm::IdSetup, 0);
    TSetupAlarmPreset *w = p->m_presetWnd;
    QVERIFY(w->isVisible());
    QCOMPARE(w->m_isMotion, 1);
    QCOMPARE(w->m_title, TString::textById(Str_MotionDetection) + " - " + TString::textById(Str_Preset));
    QCOMPARE(w->m_tab[0]->m_text, TString::textById(Str_Motion) + "1");
    QCOMPARE(w->m_tab[1]->m_text, QStringLiteral("2"));
    // There are 4 cameras, and in motion mode the cameras are the sources too. So four combos and
    // four source tabs are shown; the other twelve of each stay hidden.
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(w->m_combo[i]->isVisible(), i < 4);
        QCOMPARE(w->m_tab[i]->isVisible(), i < 4);
    }
    // Index 0 stands for no preset, followed by presets 1 to 32. The combo index is therefore the
    // preset number as it is stored.
    QCOMPARE(w->m_combo[0]->count(), 33);
    // Source 1, camera 3 to preset 7; source 2, camera 0 to preset 2.
    w->sl_btnclicked(1, 0);
    w->m_combo[3]->setCurrentIndex(7);
    w->sl_btnclicked(2, 0);
    QCOMPARE(w->m_combo[3]->currentIndex(), 0);
    w->m_combo[0]->setCurrentIndex(2);
    QCOMPARE(alarm(0)->preset_motion[1][3], 7);
    QCOMPARE(alarm(0)->preset_motion[2][0], 2);
    QCOMPARE(alarm(0)->preset_sensor[1][3], 0);
    // Down from camera 3 or 4 goes to OK (past the hidden combos below).
    QVector<QWidget *> downs;
    // The focus only moves inside an active window, and findNextFocus() starts its search from the
    // widget that has it.
    QApplication::setActiveWindow(w);
    for (int i : {2, 3}) {
        w->m_combo[i]->setFocus(Qt::OtherFocusReason);
        downs << findNextFocus(Qt::Key_Down, w->m_focus.data(), w->m_focus.size());
    }
    QCOMPARE(downs, (QVector<QWidget *>{w->m_btnOk, w->m_btnOk}));
    // Escape undoes both, the change made before the tab switch as well.
    w->evtKeydown(Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(alarm(0)->preset_motion[1][3], 0);
    QCOMPARE(alarm(0)->preset_motion[2][0], 0);

    // Sensor mode with source 2 chosen earlier: 5 sensors, so it is loaded.
    p->sl_btnclicked(TSetupAlarm::TabSensorIn, 0);
    p->sl_btnclicked(TSetupAlarm::IdSetup, 0);
    QCOMPARE(w->m_isMotion, 0);
    QCOMPARE(w->m_src, 2);
    QCOMPARE(w->m_tab[0]->m_text, TString::textById(Str_Sensor) + "1");
    QCOMPARE(w->m_srcCount, 5);
    w->m_combo[1]->setCurrentIndex(4);
    w->sl_btnclicked(TSetupAlarmPreset::IdOk, 0);
    QVERIFY(!w->isVisible());
    QCOMPARE(alarm(0)->preset_sensor[2][1], 4);
    // A kept source beyond the sensors takes no edit.
    p->sl_btnclicked(TSetupAlarm::IdSetup, 0);
    w->sl_btnclicked(4, 0);
    w->sl_btnclicked(TSetupAlarmPreset::IdOk, 0);
    devices(0)->sensors = 3;
    p->sl_btnclicked(TSetupAlarm::IdSetup, 0);
    QCOMPARE(w->m_srcCount, 3);
    w->m_combo[1]->setCurrentIndex(9);
    QCOMPARE(alarm(0)->preset_sensor[4][1], 0);
    // CANCEL takes back only what was changed since this opening. The preset 4 confirmed with OK
    // earlier stays in the edit copy and is what Apply then stores.
    w->sl_btnclicked(TSetupAlarmPreset::IdCancel, 0);
    devices(0)->sensors = 5;
    // Apply: a sensor event sends camera 1 to its preset.
    emit p->sg_action(Btn_Device_Alarm, 0, 0);
    waitRuns();
    QCOMPARE(alarm(1)->preset_sensor[2][1], 4);
    closeSetup();
    for (int copy : {0, 1})
        memset(alarm(copy), 0, sizeof(PropAlarm));
}

// Leaving the page while the window is open drops the window's edits.
void TestAlarmPage::presetWindowDroppedOnHide()
{
    TSetupAlarm *p = openPage(TSetupAlarm::TabSensorIn);
    p->sl_btnclicked(TSetupAlarm::IdSetup, 0);
    TSetupAlarmPreset *w = p->m_presetWnd;
    w->sl_btnclicked(0, 0);
    w->m_combo[0]->setCurrentIndex(3);
    QCOMPARE(alarm(0)->preset_sensor[0][0], 3);
    // Keys go to the window while it is open.
    p->evtKeydown(Qt::Key_Escape);
    QTRY_VERIFY(!w->isVisible());
    QCOMPARE(alarm(0)->preset_sensor[0][0], 0);
    // Escape must close the preset window alone. If the page had handled it as well, the whole
    // setup would have closed.
    QVERIFY(m_setup->isVisible());
    p->sl_btnclicked(TSetupAlarm::IdSetup, 0);
    w->m_combo[0]->setCurrentIndex(3);
    // Switching to another setup page hides the alarm page, which has to close the window and undo
    // its edit in the same way as Escape.
    m_setup->sl_btnclicked(Btn_Device_Camera, 0);
    QVERIFY(!w->isVisible());
    QCOMPARE(alarm(0)->preset_sensor[0][0], 0);
    closeSetup();
}

void TestAlarmPage::tableInsideFrame_data()
{
    QTest::addColumn<int>("videos");
    QTest::addColumn<int>("sensors");
    QTest::addColumn<float>("scale");
    QTest::newRow("16 sensors, 4 cameras, 720p") << 4 << 16 << 1.0f;
    QTest::newRow("16 sensors, 4 cameras, 1080p") << 4 << 16 << 1.5f;
    QTest::newRow("16 sensors, 8 cameras, 1080p") << 8 << 16 << 1.5f;
    QTest::newRow("12 sensors, 8 cameras, 720p") << 8 << 12 << 1.0f;
    QTest::newRow("4 sensors, 16 cameras, 720p") << 16 << 4 << 1.0f;
    QTest::newRow("5 sensors, 4 cameras, 1080p") << 4 << 5 << 1.5f;
}

// Every column of the Sensor In table lies inside the page's content
// frame, with the Setup button under the table; a board with no more
// sensor inputs than cameras draws the table as the camera tables are.
void TestAlarmPage::tableInsideFrame()
{
    QFETCH(int, videos);
    QFETCH(int, sensors);
    QFETCH(float, scale);
    for (int copy : {0, 1}) {
        devices(copy)->videos = videos;
        devices(copy)->sensors = sensors;
    }
    struct Look
    {
        QRect table;
        QList<QRect> columns;
        QRect setup;
        int cellW;
    };
    const float before = g_res->scale();
    // Opens a sub-page, lays it out at the scale under test and notes the geometry. Cell
    // rectangles are relative to the table, so they are moved by the table's position to compare
    // them with the page frame.
    auto look = [this, scale](int tab) {
        TSetupAlarm *p = openPage(tab);
        g_res->setScale(scale);
        p->evtResize();
        Look l;
        l.table = p->m_table->geometry();
        for (int c = 0; c < p->m_table->m_cols; ++c)
            l.columns << p->m_table->cellRect(p->m_numRows - 1, c).translated(l.table.topLeft());
        l.setup = p->m_btnSetup->geometry();
        l.cellW = p->m_table->m_cellW;
        return l;
    };
    const Look motion = look(TSetupAlarm::TabMotion);
    const Look in = look(TSetupAlarm::TabSensorIn);
    // The frame is read while the test scale is still set, because the metrics depend on it. After
    // the scale is put back, the page is laid out once more to match.
    const QRect frame(g_res->metric(MET_PANEL_X), g_res->metric(MET_PANEL_Y), g_res->metric(MET_PANEL_W),
                      g_res->metric(MET_PANEL_H));
    g_res->setScale(before);
    qobject_cast<TSetupAlarm *>(m_setup->page(Btn_Device_Alarm))->evtResize();
    closeSetup();
    for (int copy : {0, 1}) {
        devices(copy)->videos = 4;
        devices(copy)->sensors = 5;
    }
    QCOMPARE(in.columns.size(), sensors);
    for (const QRect &c : in.columns)
        QVERIFY2(frame.contains(c), qPrintable(QStringLiteral("column at %1..%2 outside %3..%4")
                                                   .arg(c.left()).arg(c.right()).arg(frame.left())
                                                   .arg(frame.right())));
    QVERIFY(frame.contains(in.table));
    QVERIFY(frame.contains(in.setup));
    QVERIFY(in.setup.top() > in.table.bottom());
    // Only the row with 4 sensors and 16 cameras gets here. With more sensors than cameras the
    // table may use narrower cells or another position to fit.
    if (sensors <= videos) {
        QCOMPARE(in.table.topLeft(), motion.table.topLeft());
        QCOMPARE(in.cellW, motion.cellW);
        QCOMPARE(in.setup, motion.setup);
    }
}

void TestAlarmPage::presetWindowKeptSource_data()
{
    QTest::addColumn<bool>("firstMotion");
    QTest::addColumn<int>("firstSource");
    QTest::addColumn<int>("sensorsThen");   // sensor inputs at the second opening
    QTest::addColumn<bool>("thenMotion");
    QTest::addColumn<int>("source");        // the source shown at the second opening
    // Source numbers count from 0, so sensor tab 10 is source 9. Motion offers only the 4 cameras,
    // sources 0 to 3, hence the fall back to 0; source 2 in the third row exists in both modes and
    // is kept.
    QTest::newRow("motion after sensor tab 10") << false << 9 << 16 << true << 0;
    QTest::newRow("sensor after sensor tab 5, now 3 sensors") << false << 4 << 3 << false << 0;
    QTest::newRow("motion after sensor tab 3: kept") << false << 2 << 16 << true << 2;
    QTest::newRow("sensor after motion tab 4: kept") << true << 3 << 16 << false << 3;
}

// A source kept from the last opening that this opening does not offer
// gives way to the first source: its tab is on, its presets are shown and
// an edit is stored in its entry, and shows again on the next opening.
void TestAlarmPage::presetWindowKeptSource()
{
    QFETCH(bool, firstMotion);
    QFETCH(int, firstSource);
    QFETCH(int, sensorsThen);
    QFETCH(bool, thenMotion);
    QFETCH(int, source);
    for (int copy : {0, 1}) {
        devices(copy)->sensors = 16;
        PropAlarm *a = alarm(copy);
        memset(a, 0, sizeof(PropAlarm));
        for (int src = 0; src < 16; ++src)
            for (int cam = 0; cam < 16; ++cam) {
                // Motion presets lie in 1 to 16 and sensor presets in 17 to 32, so showing the
                // wrong map is noticed at once. For source 2 and camera 1 they are 1 + 3 = 4 and
                // 17 + 4 = 21. Neighbouring sources differ as well, which exposes a wrong source.
                a->preset_motion[src][cam] = 1 + (src + cam) % 16;
                a->preset_sensor[src][cam] = 17 + (src + 2 * cam) % 16;
            }
    }
    TSetupAlarm *p = openPage(firstMotion ? TSetupAlarm::TabMotion : TSetupAlarm::TabSensorIn);
    p->sl_btnclicked(TSetupAlarm::IdSetup, 0);
    TSetupAlarmPreset *w = p->m_presetWnd;
    QVERIFY(w->isVisible());
    w->sl_btnclicked(firstSource, 0);
    QCOMPARE(w->m_src, firstSource);
    // Closing with OK keeps the chosen source for the next opening, and that is what the second
    // half of the test depends on.
    w->sl_btnclicked(TSetupAlarmPreset::IdOk, 0);
    for (int copy : {0, 1})
        devices(copy)->sensors = sensorsThen;
    p->sl_btnclicked(thenMotion ? TSetupAlarm::TabMotion : TSetupAlarm::TabSensorIn, 0);
    p->sl_btnclicked(TSetupAlarm::IdSetup, 0);
    QVERIFY(w->isVisible());
    // Gives the preset map of the mode under test as a pointer into the record, so it serves both
    // for reading the values and for changing the expected record below.
    auto map = [thenMotion](PropAlarm *a) { return thenMotion ? a->preset_motion : a->preset_sensor; };
    QCOMPARE(w->m_src, source);
    // Exactly one tab may be on. A tab left on from the first opening would fail here even if the
    // right presets were shown.
    for (int k = 0; k < 16; ++k)
        QCOMPARE(w->m_tab[k]->getState() == 1, k == source);
    QVERIFY(w->m_tab[source]->isVisible());
    for (int cam = 0; cam < 4; ++cam)
        QCOMPARE(w->m_combo[cam]->currentIndex(), map(alarm(0))[source][cam]);
    const PropAlarm before = *alarm(0);
    w->m_combo[1]->setCurrentIndex(32);
    QCOMPARE(map(alarm(0))[source][1], 32);
    // Builds the record as it should be from the one before the edit plus a single changed entry.
    // Comparing all of it catches a write to a wrong source, camera or map.
    PropAlarm expected = before;
    map(&expected)[source][1] = 32;
    QCOMPARE(memcmp(alarm(0), &expected, sizeof expected), 0);
    w->sl_btnclicked(TSetupAlarmPreset::IdOk, 0);
    p->sl_btnclicked(TSetupAlarm::IdSetup, 0);
    QCOMPARE(w->m_src, source);
    QCOMPARE(w->m_combo[1]->currentIndex(), 32);
    w->sl_btnclicked(TSetupAlarmPreset::IdCancel, 0);
    closeSetup();
    for (int copy : {0, 1}) {
        devices(copy)->sensors = 5;
        memset(alarm(copy), 0, sizeof(PropAlarm));
    }
}

// The generated moc file is included after this because the test class, with its Q_OBJECT, is
// defined in this source file and not in a header.
DVR_TEST_MAIN(TestAlarmPage)
#include "tst_alarmpage.moc"
