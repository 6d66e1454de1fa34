// The arrow-key focus tables of the setup pages and their sub-windows, as
// data: for each page a start control, an arrow key and the control the
// focus walk reaches, taken from the pages' own tables (menu part, page
// part, hidden and disabled controls passed over in the same direction).
// Which pages take the focus when shown, and the configuration page's key
// path from its menu button to "Export".
//
// The simulated unit has 16 cameras (4 in the rows marked so), 5 sensor
// inputs and 4 audio inputs.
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
#include "tlistview.h"
#include "tmsgwnd.h"
#include "tptzbtn.h"
#include "tscheduler.h"
#include "tslider.h"
#include "tsetupth.h"
#include "tsetupwnd.h"

#include "tsetupcolor.h"
#include "tsetupdisp.h"
#include "tsetupeventin.h"
#include "tsetupgroup.h"
#include "tsetupholiday.h"
#include "tsetuposd.h"
#include "tsetuprecord.h"
#include "tsetupschedule.h"

#include "tsetupalarm.h"
#include "tsetupalarmpreset.h"
#include "tsetupaudio.h"
#include "tsetupcamera.h"
#include "tsetupctrl.h"
#include "tsetupmotion.h"
#include "tsetuppos.h"
#include "tsetupprivate.h"
#include "tsetupptz.h"
#include "tsetupsmartbase.h"
#include "tsetupspot.h"
#include "tsetupstrgbase.h"

#include "tsetupaddr.h"
#include "tsetupconfig.h"
#include "tsetupddns.h"
#include "tsetupdt.h"
#include "tsetupemail.h"
#include "tsetupemailevt.h"
#include "tsetupnetctrl.h"
#include "tsetupport.h"
#include "tsetupslog.h"
#include "tsetupstatus.h"
#include "tsetupuser.h"
#include "tsetupusercam.h"
#include "tsetupuserevt.h"
#include "testmain.h"

namespace {

// The values are Qt's own key codes, so a table row can hand its key straight to findNextFocus()
// and evtKeydown() without translation.
enum { R = Qt::Key_Right, L = Qt::Key_Left, D = Qt::Key_Down, U = Qt::Key_Up };

// A place in a move: a control of the page by the page's focus numbering
// (0, 1, ...), the page's Apply or Default, a button of the setup menu, or
// (alarm page) a control named by the page's members.
enum : int { Apply = -1000, Default = -1001 };
// resolve() takes -2001 to -2999 and the value -2000 itself as menu buttons, so the id has to lie
// between 0 and 999. M(5) is -2005, and -2000 - (-2005) gives back 5. An id of 1000 would give
// -3000 and be read as an alarm tab.
constexpr int M(int id) { return -2000 - id; }
// The alarm references come in blocks of 100, and resolve() tells them apart by range alone, so an
// index has to stay below 100. TypeCombo(3) is -3103, which resolve() turns back into -3100 + 3103
// = 3, while AlarmTab(100) would equal TypeCombo(0). These references work only when the page
// passed to resolve() is a TSetupAlarm.
constexpr int AlarmTab(int k) { return -3000 - k; }
constexpr int TypeCombo(int i) { return -3100 - i; }
constexpr int DurCombo(int i) { return -3200 - i; }
constexpr int NameField(int i) { return -3300 - i; }
// These two stand just below the last block: the name field test ends above -3400, so they are
// matched by equality and not taken for a field index.
enum : int { AlarmTable = -3400, AlarmSetup = -3401 };

// Setup page `page` shown with `cameras` cameras (and its button `sub`
// clicked: a sub-page or an account tab): the arrow `key` from `from`
// reaches `to`.
struct Move {
    // Written as 0 in the row lists. For the page tables the add helpers of pageMoves_data() put
    // in the real page, and the sub-window tables leave it unused.
    int page;
    // For a page this is a reference for resolve(), where zero and above means the page's focus
    // number. The sub-window tables use each window's own numbers instead, which resolve() never
    // sees.
    int from;
    int key;
    int to;
    // The default lets a row leave the count out. The preset window's rows give it as a fifth
    // value where they need 4 cameras.
    int cameras = 16;
    // Any negative value means that no button is clicked after the page is shown.
    int sub = -1;
};

// The cast is unchecked, so the caller has to pair the type with the right index. The tests write
// copies 0 and 1 alike, so that it makes no difference which of them a page reads.
template <class T>
T *grp(int idx, int copy)
{
    return static_cast<T *>(g_config->getgroup(idx, copy));
}

// Used for row names only. Whatever is not Right, Left or Down is named "Up", so another key would
// get a misleading name.
const char *keyName(int key)
{
    switch (key) {
    case R: return "Right";
    case L: return "Left";
    case D: return "Down";
    default: return "Up";
    }
}

} // namespace

// Each table test is a pair: the _data slot describes moves as plain integers, and the test slot
// shows the page or window, turns the integers into widgets and compares the widget reached with
// the one expected. The main window and setup window are built once in initTestCase() and shared
// by every row. What keeps the rows independent is init(), which Qt Test runs before each row; it
// closes the setup window and writes the settings the tables rely on.
class TestFocusTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_fx.tearDown(); }
    void init();

    void pageMoves_data();
    void pageMoves();
    void controlNumbers();
    void subWindowMoves_data();
    void subWindowMoves();
    void focusOnShow_data();
    void focusOnShow();
    void fallback_data();
    void fallback();
    void configurationKeyPath();

private:
    // Changes the configuration only. A page already on screen is not told, so the call has to
    // come before showPage(), which makes the page load again. Rows with 4 cameras need no
    // clean-up, since init() sets 16 before the next one.
    void setVideos(int n)
    {
        for (int copy : {0, 1})
            grp<PropDevices>(IDX_PROP_DEVICES, copy)->videos = n;
    }
    // Opens the setup window through the main menu if it is hidden, and in both cases clicks the
    // tab, so that an already open window changes tab too. QVERIFY and QCOMPARE contain a plain
    // return, which is possible here because the helper returns void; showPage() returns a pointer
    // and so leaves the checks to this function.
    void openSetup(int tab)
    {
        if (!m_setup->isVisible()) {
            m_main->runMenu(TString::textById(Str_Setup), tab);
            QVERIFY(m_setup->isVisible());
        }
        m_setup->sl_btnclicked(tab, 0);
        QCOMPARE(m_setup->currentTab(), tab);
    }
    // Shows the page afresh (reloaded, its table rebuilt).
    TSetupPage *showPage(int id)
    {
        // The tab has to be current before the page's own menu button is clicked, so the tab is
        // worked out from the page id first.
        openSetup(setupTabOf(id));
        m_setup->sl_btnclicked(id, 0);
        TSetupPage *p = m_setup->page(id);
        // Calling setVisible(true) on a visible widget does nothing, so the page is hidden first.
        // That way its show handling runs even if the click on the menu button had already brought
        // it up.
        p->setVisible(false);
        p->setVisible(true);
        QCoreApplication::processEvents();
        return p;
    }
    // Brings the setup window back to rest: windows hidden, worker thread ended and the busy count
    // at zero. Without the two waits, work begun by one row could still be running while the next
    // row rewrites the configuration.
    void closeSetup()
    {
        if (g_msgWnd->isVisible())
            g_msgWnd->hide();
        if (m_setup->isVisible())
            m_setup->hide();
        // Both conditions are polled together with the event loop running, since the thread may
        // need the main thread to handle its events before it can finish. The wait ends after 10
        // seconds with a failure.
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(g_api.m_setupBusy.load(), 0, 5000);
    }
    // Turns a reference from a Move into a widget. The exact values Apply and Default are tested
    // first, then the menu block, then the alarm page's blocks, and what is left counts as a focus
    // number if it is not negative. An alarm reference used with another page matches nothing and
    // gives null, which pageMoves() reports before it tries to walk.
    QWidget *resolve(TSetupPage *p, int ref)
    {
        if (ref == Apply)
            return p->applyButton();
        if (ref == Default)
            return p->defaultButton();
        if (ref <= -2000 && ref > -3000)
            return m_setup->button(-2000 - ref);
        if (TSetupAlarm *a = qobject_cast<TSetupAlarm *>(p)) {
            // Ranges are open at the lower end, so each hundred belongs to one block: -3099 is
            // still tab 99, and -3100 is type combo 0. The index is not compared with the array's
            // size, so a table row must name a control that exists.
            if (ref <= -3000 && ref > -3100)
                return a->m_tabBtn[-3000 - ref];
            if (ref <= -3100 && ref > -3200)
                return a->m_typeCombo[-3100 - ref];
            if (ref <= -3200 && ref > -3300)
                return a->m_durCombo[-3200 - ref];
            if (ref <= -3300 && ref > -3400)
                return a->m_nameEdit[-3300 - ref];
            if (ref == AlarmTable)
                return a->m_table;
            if (ref == AlarmSetup)
                return a->m_btnSetup;
        }
        // Alarm pages get here too for ordinary focus numbers, such as TSetupAlarm::F_Tab in the
        // fallback table.
        return ref >= 0 ? p->focusControl(ref) : nullptr;
    }
    // The control the focus walk of `table` reaches from `from` with `key`.
    static QWidget *walk(const QVector<TFocusLink> &table, QWidget *from, int key)
    {
        // A widget reports hasFocus() only while its window is the active one, so the window is
        // activated before the focus is set. Sub-windows need this as much as pages do, hence
        // from->window() and not m_main.
        if (QApplication::activeWindow() != from->window())
            QApplication::setActiveWindow(from->window());
        // findNextFocus() is given a key and a table but no starting widget, so the start has to
        // be made the real focus widget first.
        from->setFocus(Qt::OtherFocusReason);
        // A control that did not get the focus would make the walk start somewhere else. Returning
        // null makes the comparison in the test fail, with "reached null" in the message.
        if (!from->hasFocus())
            return nullptr;
        // findNextFocus() takes a pointer to writable links, while the table came in as const. The
        // copy provides one, and QVector detaches on data(), so the page's own table stays as it
        // was.
        QVector<TFocusLink> t = table;
        return findNextFocus(key, t.data(), t.size());
    }
    // Describes a widget for failure messages. Null is accepted because a walk may reach nothing,
    // and buttons get their id and text added since the class name alone would not tell one tab or
    // menu button from another.
    static QByteArray nameOf(QWidget *w)
    {
        if (!w)
            return "null";
        QByteArray n = w->metaObject()->className();
        if (TButton *b = qobject_cast<TButton *>(w))
            n += " " + QByteArray::number(b->m_id) + " \"" + b->m_text.toUtf8() + "\"";
        return n;
    }

    // Holds the scenario file and is removed together with the test object. It is declared before
    // the fixture, so it is destroyed after it and the file outlives the fixture.
    QTemporaryDir m_dir;
    ShellFixture m_fx;
    // Made by the fixture in initTestCase(); this class does not delete it. The _data slots
    // already use the setup window found through it, which works because Qt Test runs
    // initTestCase() first.
    TMain *m_main = nullptr;
    TSetupWnd *m_setup = nullptr;
};

// The simulated board has to be described before the fixture starts, because the windows are built
// on top of it. After that come the main window, the setup window taken from its window list, and
// the accounts.
void TestFocusTables::initTestCase()
{
    const QString scenario = m_dir.filePath("unit.ini");
    QFile f(scenario);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The expected moves depend on these numbers. Five sensors give type combos in columns of
    // three and two, and make the e-mail event row jump from 4 to 16; four audio inputs make input
    // 3 the last stop before the audio output.
    f.write("[board]\ncameras=16\nsensors=5\naudios=4\n");
    // QFile buffers what is written, so the file is closed before the simulator loads it.
    f.close();
    qputenv("DAL_SIM_SCENARIO", scenario.toLocal8Bit());
    DalSimLoadScenario(scenario.toLocal8Bit().constData());
    m_fx.setUp();
    m_main = m_fx.makeMain(true);
    // The cast gives null if the entry is not a TSetupWnd. The check that follows then fails
    // initTestCase(), and Qt Test runs none of the test functions, which would otherwise use a
    // null pointer.
    m_setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
    QVERIFY(m_setup);
    m_main->m_setupTh->m_startDelay = 0;
    m_fx.setAccount(0, "admin", "1111");
    // The second account is the one the user page's rows show, by clicking account tab 1. init()
    // logs in with the first.
    m_fx.setAccount(1, "user", "2222");
    for (int copy : {0, 1}) {
        // Six bytes in a row are set to 1, starting at the field `setup` of the first user's
        // record. The code works on raw bytes, so it depends on the layout of UserRecord: moving
        // fields behind `setup` changes which rights are granted to the account that init() logs
        // in.
        unsigned char *rights = reinterpret_cast<unsigned char *>(&m_fx.users(copy)->users[0])
                                + offsetof(UserRecord, setup);
        memset(rights, 1, 6);
    }
}

// Runs before every row, not just once per test function. The setup window is closed first, so
// that the settings below are written while nothing is being edited, and the page that the row
// opens afterwards loads them.
void TestFocusTables::init()
{
    closeSetup();
    setVideos(16);
    m_main->login(0);
    m_main->activateWindow();
    // walk() and the focus tests need an active window, and activation may be granted later than
    // it is asked for.
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    // Camera 1 records on events: the continuous combos are disabled, the
    // event ones and PreAlarm enabled; the same for record group A.
    // The network address is fixed: its fields are enabled.
    for (int copy : {0, 1}) {
        // The record page's rows count on this value: Down from Audio Rec lands on the event
        // resolution, and Up from Apply finds PreAlarm. With the event combos disabled, the walk
        // would pass over them and those rows would fail.
        grp<PropRecord>(IDX_PROP_RECORD, copy)->data[0].recType = 2;
        grp<PropGroup>(IDX_PROP_GROUP, copy)->data[0][0].recType = 2;
        PropNetAddr *addr = grp<PropNetAddr>(IDX_PROP_NETADDR, copy);
        // With these three at 0, Down from Dhcp reaches the Ip field and Down from Dns reaches
        // Apply, as the network address rows expect.
        addr->type = 0;
        addr->dhcp = 0;
        addr->dnsauto = 0;
    }
}

// ---- the page tables ----

void TestFocusTables::pageMoves_data()
{
    // The names here have to match the QFETCH calls, and the order and types the values streamed
    // in at the end of this function. Qt Test checks the type of each value against its column, so
    // enumerators have to arrive there as int.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("cameras");
    QTest::addColumn<int>("sub");

    // The moves are gathered first and made into rows at the end, so that one running number
    // covers all pages. Qt Test calls this function once, before init() prepares the first row;
    // what is asked of the pages here must therefore not depend on a page being shown.
    QVector<Move> moves;
    // Elements of an initializer_list are const, so each move is copied before the page is filled
    // in. The camera count and sub-page keep their defaults of 16 and -1.
    auto add = [&](int page, std::initializer_list<Move> ms) {
        for (Move m : ms) {
            m.page = page;
            moves << m;
        }
    };
    auto addN = [&](int page, int cameras, std::initializer_list<Move> ms) {
        for (Move m : ms) {
            m.page = page;
            m.cameras = cameras;
            moves << m;
        }
    };
    // For moves that exist only after a button of the page has been clicked. The button id goes
    // into every row, because each row shows the page anew and has to click it again.
    auto addSub = [&](int page, int sub, std::initializer_list<Move> ms) {
        for (Move m : ms) {
            m.page = page;
            m.sub = sub;
            moves << m;
        }
    };

    // OSD: the menu part as every page has it, then one column.
    {
        using P = TSetupOsd;
        // The menu is a closed column: Down from Cancel returns to the tab button and Up from the
        // tab button reaches Cancel. The bottom buttons form a ring sideways: Right leads from Ok
        // to Apply, to Default and back to Ok, and Left goes round the other way. Down from Apply
        // or Default goes to the tab button at the top.
        add(Btn_Display_Osd, {
            {0, M(Btn_Display), U, M(Btn_Cancel)}, {0, M(Btn_Display), L, M(Btn_System)},
            {0, M(Btn_System), R, M(Btn_Display)}, {0, M(Btn_Display), D, M(Btn_Display_Osd)},
            {0, M(Btn_Display_Osd), U, M(Btn_Display)}, {0, M(Btn_Display_Color), D, M(Btn_Ok)},
            {0, M(Btn_Display_Osd), R, P::F_Date}, {0, M(Btn_Display_Color), L, P::F_Date},
            {0, M(Btn_Ok), R, Apply}, {0, M(Btn_Ok), L, Default}, {0, M(Btn_Ok), D, M(Btn_Cancel)},
            {0, M(Btn_Ok), U, M(Btn_Display_Color)}, {0, M(Btn_Cancel), U, M(Btn_Ok)},
            {0, M(Btn_Cancel), D, M(Btn_Display)}, {0, M(Btn_Cancel), R, Apply}, {0, M(Btn_Cancel), L, Default},
            {0, P::F_Date, U, M(Btn_Display)}, {0, P::F_Date, R, M(Btn_Display_Osd)},
            {0, P::F_Date, L, M(Btn_Display_Osd)}, {0, P::F_Date, D, P::F_Time},
            {0, P::F_Lang, D, P::F_Alpha}, {0, P::F_Alpha, D, P::F_Osd}, {0, P::F_Osd, U, P::F_Alpha},
            {0, P::F_InfoBar, D, P::F_Hdd}, {0, P::F_Hdd, D, Apply}, {0, P::F_Hdd, R, M(Btn_Display_Osd)},
            {0, Apply, U, P::F_Hdd}, {0, Apply, R, Default}, {0, Apply, L, M(Btn_Ok)},
            {0, Apply, D, M(Btn_Display)}, {0, Default, R, M(Btn_Ok)}, {0, Default, L, Apply},
            {0, Default, U, P::F_Hdd}, {0, Default, D, M(Btn_Display)},
        });
    }
    // Display: the position grid four to a row; Device shows only with an
    // HD spot output, the colour sliders only with a spot output.
    {
        using P = TSetupDisp;
        // Asked while the rows are built, so the expected target follows the edition. With an HD
        // spot output Down from F_Res gives F_Device; without one that control is passed over and
        // F_Dwell is next.
        const bool hd = g_api.hasHdSpot(), spot = g_api.hasSpotOut();
        // In a grid four wide, position 5 is the second in the second row, so Up from 9 and Down
        // from 1 both meet it. Leaving the grid loses the column: Up from Apply comes back to
        // position 12, the first of the last row, or to the last slider when there is a spot
        // output.
        add(Btn_Display_Disp, {
            {0, M(Btn_Display_Disp), R, P::F_Res}, {0, M(Btn_Display_Disp), L, P::F_Res},
            {0, P::F_Res, U, M(Btn_Display)}, {0, P::F_Res, L, M(Btn_Display_Disp)},
            {0, P::F_Res, D, hd ? P::F_Device : P::F_Dwell}, {0, P::F_Dwell, U, hd ? P::F_Device : P::F_Res},
            {0, P::F_Skip, D, P::F_Pos}, {0, P::F_Pos, U, P::F_Skip}, {0, P::F_Pos + 3, U, P::F_Skip},
            {0, P::F_Pos, R, P::F_Pos + 1}, {0, P::F_Pos + 3, R, M(Btn_Display_Disp)},
            {0, P::F_Pos + 4, L, M(Btn_Display_Disp)}, {0, P::F_Pos + 5, L, P::F_Pos + 4},
            {0, P::F_Pos + 1, D, P::F_Pos + 5}, {0, P::F_Pos + 9, U, P::F_Pos + 5},
            {0, P::F_Pos + 13, D, spot ? int(P::F_Slider) : Apply},
            {0, Apply, U, spot ? P::F_Slider + 3 : P::F_Pos + 12}, {0, Default, R, M(Btn_Ok)},
        });
        // These rows start on a slider or, in effect, need one as a neighbour. Without a spot
        // output the sliders are hidden, and pageMoves() rejects a hidden start, so the rows are
        // added conditionally.
        if (spot)
            add(Btn_Display_Disp, {{0, P::F_Slider, U, P::F_Pos + 12}, {0, P::F_Slider + 3, D, Apply},
                                   {0, P::F_Slider + 1, R, M(Btn_Display_Disp)}});
    }
    // Colour: the camera tabs, then one column.
    {
        using P = TSetupColor;
        // Up and Down are not mirror images here. Down from tab 7 goes to the first slider, but Up
        // from that slider goes to tab 0, because the table links it to the first tab and not to
        // the one the walk came from.
        add(Btn_Display_Color, {
            {0, M(Btn_Display_Color), R, P::F_Tab}, {0, M(Btn_Display_Osd), L, P::F_Tab},
            {0, P::F_Tab, L, M(Btn_Display_Color)}, {0, P::F_Tab, R, P::F_Tab + 1},
            {0, P::F_Tab + 15, R, M(Btn_Display_Color)}, {0, P::F_Tab + 5, L, P::F_Tab + 4},
            {0, P::F_Tab + 7, D, P::F_Slider}, {0, P::F_Tab + 7, U, M(Btn_Display)},
            {0, P::F_Slider, U, P::F_Tab}, {0, P::F_Slider, R, M(Btn_Display_Color)},
            {0, P::F_Slider + 3, D, P::F_CamDefault}, {0, P::F_CamDefault, L, M(Btn_Display_Color)},
            {0, P::F_CamDefault, D, P::F_ApplyAll}, {0, P::F_ApplyAll, D, Apply}, {0, Apply, U, P::F_ApplyAll},
            {0, Default, U, P::F_ApplyAll},
        });
        // With 4 cameras tab 3 is the last one shown. Right passes over the hidden tabs 4 to 15
        // and comes out at the menu button, just as it does from tab 15 with 16 cameras.
        addN(Btn_Display_Color, 4, {{0, P::F_Tab + 3, R, M(Btn_Display_Color)}});
    }
    // Record: Rec Type with Apply All beside it; camera 1 records on events,
    // so Down from Audio Rec passes the disabled continuous combos.
    {
        using P = TSetupRecordBase;
        // The detail combos are numbered in one run from F_Detail, so a combo's focus number is
        // F_Detail plus its own constant. controlNumbers() checks that relation for each of them.
        const int recType = P::F_Detail + P::CmbRecType, evtRes = P::F_Detail + P::CmbEvtRes;
        const int duration = P::F_Detail + P::CmbDuration, preAlarm = P::F_Detail + P::CmbPreAlarm;
        // Rec Type and Apply All share a line: Right and Left lead from one to the other, while Up
        // and Down give the same targets from both. Going Up into that line always meets Rec Type.
        // The event combos are reachable because init() sets camera 1 to record on events.
        add(Btn_Record_Record, {
            {0, M(Btn_Record_Record), R, P::F_Timestamp}, {0, M(Btn_Record_Eventin), L, P::F_Timestamp},
            {0, M(Btn_Ok), L, Default}, {0, M(Btn_Cancel), D, M(Btn_Record)},
            {0, P::F_Timestamp, U, M(Btn_Record)}, {0, P::F_Timestamp, R, M(Btn_Record_Record)},
            {0, P::F_Timestamp, D, P::F_Cam}, {0, P::F_Cam, L, M(Btn_Record_Record)},
            {0, P::F_Cam + 15, R, M(Btn_Record_Record)}, {0, P::F_Cam + 4, R, P::F_Cam + 5},
            {0, P::F_Cam + 4, L, P::F_Cam + 3}, {0, P::F_Cam + 4, U, P::F_Timestamp},
            {0, P::F_Cam + 4, D, recType}, {0, recType, R, P::F_ApplyAll}, {0, recType, L, M(Btn_Record_Record)},
            {0, recType, U, P::F_Cam}, {0, recType, D, P::F_Audio}, {0, P::F_ApplyAll, L, recType},
            {0, P::F_ApplyAll, R, M(Btn_Record_Record)}, {0, P::F_ApplyAll, D, P::F_Audio},
            {0, P::F_ApplyAll, U, P::F_Cam}, {0, P::F_Audio, U, recType}, {0, P::F_Audio, D, evtRes},
            {0, evtRes, U, P::F_Audio}, {0, evtRes, R, M(Btn_Record_Record)}, {0, duration, D, preAlarm},
            {0, preAlarm, U, duration}, {0, preAlarm, D, Apply}, {0, Apply, U, preAlarm}, {0, Default, U, preAlarm},
            {0, Apply, L, M(Btn_Ok)}, {0, Default, R, M(Btn_Ok)},
        });
        addN(Btn_Record_Record, 4, {{0, P::F_Cam + 3, R, M(Btn_Record_Record)}});
        // Record group: the group choice between Timestamp and the cameras.
        add(Btn_Record_Group, {
            {0, M(Btn_Record_Group), R, P::F_Timestamp}, {0, M(Btn_Record_Group), L, P::F_Timestamp},
            {0, P::F_Timestamp, D, P::F_Group}, {0, P::F_Group, D, P::F_Cam}, {0, P::F_Group, U, P::F_Timestamp},
            {0, P::F_Group, R, M(Btn_Record_Group)}, {0, P::F_Cam + 2, U, P::F_Group},
            {0, P::F_Cam, L, M(Btn_Record_Group)}, {0, recType, L, M(Btn_Record_Group)},
            {0, P::F_ApplyAll, R, M(Btn_Record_Group)}, {0, preAlarm, D, Apply},
        });
    }
    // Schedule: the grid leads down to Apply, right to the group column.
    {
        using P = TSetupSchedule;
        // The two check boxes share the top line and both lead down to the grid, but Up from the
        // grid or from the first group button gives F_ScheduleOn. In the same way the last group
        // button leads down to Apply, while Up from Apply or Default goes to the grid and not back
        // to the group column.
        add(Btn_Record_Schedule, {
            {0, M(Btn_Record_Schedule), R, P::F_ScheduleOn}, {0, M(Btn_Record_Schedule), L, P::F_HolidayOn},
            {0, P::F_ScheduleOn, R, P::F_HolidayOn}, {0, P::F_ScheduleOn, L, M(Btn_Record_Schedule)},
            {0, P::F_ScheduleOn, D, P::F_Grid}, {0, P::F_ScheduleOn, U, M(Btn_Record)},
            {0, P::F_HolidayOn, R, M(Btn_Record_Schedule)}, {0, P::F_HolidayOn, L, P::F_ScheduleOn},
            {0, P::F_HolidayOn, D, P::F_Grid}, {0, P::F_Grid, D, Apply}, {0, P::F_Grid, R, P::F_Group},
            {0, P::F_Grid, L, M(Btn_Record_Schedule)}, {0, P::F_Grid, U, P::F_ScheduleOn},
            {0, P::F_Group, U, P::F_ScheduleOn}, {0, P::F_Group, D, P::F_Group + 1},
            {0, P::F_Group + 2, U, P::F_Group + 1}, {0, P::F_Group + 2, L, P::F_Grid},
            {0, P::F_Group + 1, R, M(Btn_Record_Schedule)}, {0, P::F_Group + 4, D, Apply},
            {0, Apply, U, P::F_Grid}, {0, Default, U, P::F_Grid}, {0, M(Btn_Cancel), R, Apply},
        });
    }
    // Holiday.
    {
        using P = TSetupHoliday;
        // The buttons do not form a plain grid. Add and Delete stand side by side and both lead
        // down to DeleteAll, yet Up from DeleteAll gives Delete and Left gives Add. Down from the
        // list goes to Add, although Right from Delete is what leads to the list.
        add(Btn_Record_Holiday, {
            {0, M(Btn_Record_Holiday), R, P::F_Calendar}, {0, M(Btn_Record_Holiday), L, P::F_List},
            {0, P::F_Calendar, R, P::F_List}, {0, P::F_Calendar, L, M(Btn_Record_Holiday)},
            {0, P::F_Calendar, D, P::F_Add}, {0, P::F_Calendar, U, M(Btn_Record)},
            {0, P::F_List, R, M(Btn_Record_Holiday)}, {0, P::F_List, L, P::F_Calendar}, {0, P::F_List, D, P::F_Add},
            {0, P::F_List, U, M(Btn_Record)}, {0, P::F_Add, R, P::F_Delete}, {0, P::F_Add, L, M(Btn_Record_Holiday)},
            {0, P::F_Add, D, P::F_DeleteAll}, {0, P::F_Add, U, P::F_Calendar}, {0, P::F_Delete, R, P::F_List},
            {0, P::F_Delete, L, P::F_Add}, {0, P::F_Delete, D, P::F_DeleteAll}, {0, P::F_Delete, U, P::F_Calendar},
            {0, P::F_DeleteAll, R, P::F_List}, {0, P::F_DeleteAll, L, P::F_Add}, {0, P::F_DeleteAll, U, P::F_Delete},
            {0, P::F_DeleteAll, D, Apply}, {0, Apply, U, P::F_DeleteAll}, {0, Default, U, P::F_DeleteAll},
        });
    }
    // Event input: the matrix row by row.
    {
        // A cell's number is 16 times its row plus its column. Cell 17 is row 1, column 1, so Up
        // is 1, Down is 33, Left is 16 and Right is 18. The last row starts at 240, which is where
        // Up from Apply arrives.
        add(Btn_Record_Eventin, {
            {0, M(Btn_Record_Eventin), R, 0}, {0, M(Btn_Record_Record), L, 15}, {0, 0, U, M(Btn_Record)},
            {0, 0, L, M(Btn_Record_Eventin)}, {0, 15, R, M(Btn_Record_Eventin)}, {0, 17, R, 18}, {0, 17, L, 16},
            {0, 17, D, 33}, {0, 17, U, 1}, {0, 16 * 15 + 3, D, Apply}, {0, Apply, U, 240}, {0, Default, U, 240},
            {0, Apply, L, M(Btn_Ok)},
        });
        // The numbering stays 16 wide when fewer cameras are shown. With 4 cameras the visible
        // block ends in row 3, so its first cell is 16 * 3 = 48 and its last is 51. Left from the
        // menu button reaches cell 3, the last visible one of the first row.
        addN(Btn_Record_Eventin, 4, {
            {0, Apply, U, 48}, {0, M(Btn_Record_Eventin), L, 3}, {0, 3, R, M(Btn_Record_Eventin)}, {0, 51, D, Apply},
        });
    }
    // Camera: the signal type is disabled, 4:3 hidden.
    {
        using P = TSetupCamera;
        // Left from the menu enters at the last tab and Right at the first, unlike the colour
        // page, where both give the first. The target of Left has to be looked up for each page
        // and cannot be derived from that of Right.
        add(Btn_Device_Camera, {
            {0, M(Btn_Device_Camera), R, P::F_Tab}, {0, M(Btn_Device_Pos), L, P::F_Tab + 15},
            {0, M(Btn_Ok), R, Apply}, {0, P::F_Tab, L, M(Btn_Device_Camera)},
            {0, P::F_Tab + 15, R, M(Btn_Device_Camera)}, {0, P::F_Tab + 3, R, P::F_Tab + 4},
            {0, P::F_Tab + 3, U, M(Btn_Device)}, {0, P::F_Tab + 3, D, P::F_Name}, {0, P::F_Name, U, P::F_Tab},
            {0, P::F_Name, R, M(Btn_Device_Camera)}, {0, P::F_Name, D, P::F_Disable}, {0, P::F_Disable, U, P::F_Name},
            {0, P::F_Covert, D, Apply}, {0, Apply, U, P::F_Covert}, {0, Default, U, P::F_Covert},
            {0, Apply, R, Default},
        });
        // Going Left the walk meets tabs 15 down to 4 first; these are hidden with 4 cameras, so
        // it stops at tab 3.
        addN(Btn_Device_Camera, 4, {{0, M(Btn_Device_Camera), L, P::F_Tab + 3},
                                    {0, P::F_Tab + 3, R, M(Btn_Device_Camera)}});
    }
    // Audio: four inputs shown.
    {
        using P = TSetupAudio;
        // Inputs 0 to 3 are the ones shown for the four audio inputs of the scenario file. A
        // different number there would move the step between the last input and F_Out.
        add(Btn_Device_Audio, {
            {0, M(Btn_Device_Audio), R, P::F_In}, {0, M(Btn_Device_Camera), L, P::F_In},
            {0, P::F_In, U, M(Btn_Device)}, {0, P::F_In, R, M(Btn_Device_Audio)}, {0, P::F_In, D, P::F_In + 1},
            {0, P::F_In + 3, D, P::F_Out}, {0, P::F_Out, U, P::F_In + 3}, {0, P::F_Out, D, Apply},
            {0, P::F_Out, L, M(Btn_Device_Audio)}, {0, Apply, U, P::F_Out}, {0, Default, U, P::F_Out},
        });
    }
    // Motion and privacy: the row ends lead to the System tab.
    {
        using P = TSetupMotion;
        // Entering and leaving are not symmetrical: Right from the menu button reaches tab 0, but
        // Left from tab 0 goes to the System tab and not back to that button. Up from Apply or
        // Default returns to the grid, although Down from F_ApplyAll leads to Apply as well.
        add(Btn_Device_Motion, {
            {0, M(Btn_Device_Motion), R, P::F_Tab}, {0, M(Btn_Device_Motion), L, P::F_Tab + 15},
            {0, M(Btn_Cancel), L, Default}, {0, P::F_Tab, L, M(Btn_System)}, {0, P::F_Tab + 15, R, M(Btn_System)},
            {0, P::F_Tab + 2, R, P::F_Tab + 3}, {0, P::F_Tab + 2, D, P::F_Grid}, {0, P::F_Tab + 2, U, M(Btn_Device)},
            {0, P::F_Grid, R, P::F_Sens}, {0, P::F_Grid, L, M(Btn_System)}, {0, P::F_Grid, D, Apply},
            {0, P::F_Grid, U, P::F_Tab}, {0, P::F_Sens, R, M(Btn_System)}, {0, P::F_Sens, L, P::F_Grid},
            {0, P::F_Sens, D, P::F_AllOn}, {0, P::F_Sens, U, P::F_Tab}, {0, P::F_AllOff, U, P::F_AllOn},
            {0, P::F_AllOff, L, P::F_Grid}, {0, P::F_ApplyAll, D, Apply}, {0, Apply, U, P::F_Grid},
            {0, Default, U, P::F_Grid},
        });
        addN(Btn_Device_Motion, 4, {{0, P::F_Tab + 3, R, M(Btn_System)}, {0, M(Btn_Device_Motion), L, P::F_Tab + 3}});
    }
    {
        using P = TSetupPrivate;
        // The same shape as the motion page without the sensitivity combo, so Right from the grid
        // meets F_AllOff directly.
        add(Btn_Device_Private, {
            {0, M(Btn_Device_Private), R, P::F_Tab}, {0, M(Btn_Device_Private), L, P::F_Tab + 15},
            {0, P::F_Tab, L, M(Btn_System)}, {0, P::F_Tab + 15, R, M(Btn_System)}, {0, P::F_Tab + 1, D, P::F_Grid},
            {0, P::F_Grid, R, P::F_AllOff}, {0, P::F_Grid, L, M(Btn_System)}, {0, P::F_Grid, D, Apply},
            {0, P::F_Grid, U, P::F_Tab}, {0, P::F_AllOff, U, P::F_Tab}, {0, P::F_AllOff, D, P::F_ApplyAll},
            {0, P::F_AllOff, L, P::F_Grid}, {0, P::F_ApplyAll, U, P::F_AllOff}, {0, P::F_ApplyAll, D, Apply},
            {0, P::F_ApplyAll, R, M(Btn_System)}, {0, Apply, U, P::F_Grid},
        });
    }
    // Alarm: the tab row, then the sub-page; five sensor types stand in
    // columns of three and two.
    {
        TSetupAlarm *a = static_cast<TSetupAlarm *>(m_setup->page(Btn_Device_Alarm));
        // m_numRows is read straight from the page below, and no page has been shown yet when
        // these rows are built, so the counts are read in explicitly.
        a->readCounts();
        // The index of the first duration combo in the second column; v - 1 is then the last one
        // in the first column. The division drops the remainder: 4 rows give (4 + 2) / 2 = 3, so
        // combos 0 to 2 stand on the left and Right from combo 0 gives combo 3. With 5 rows v is 3
        // as well, and with 6 it is 4.
        const int v = (a->m_numRows + 2) / 2;
        const int names = a->alarmOutputs();
        // The second column starts at combo 3, so Right from combo 0 gives 3 and Left from combo 4
        // gives 1. Combo 2 has no neighbour, as there is no sixth sensor, and Right leaves for the
        // menu button. Both columns end at Apply, but Up from Apply returns to combo 2.
        addSub(Btn_Device_Alarm, TSetupAlarm::TabSensorType, {
            {0, M(Btn_Device_Alarm), R, AlarmTab(0)}, {0, M(Btn_Device_Alarm), L, AlarmTab(6)},
            {0, AlarmTab(0), L, M(Btn_Device_Alarm)}, {0, AlarmTab(6), R, M(Btn_Device_Alarm)},
            {0, AlarmTab(1), R, AlarmTab(2)}, {0, AlarmTab(1), U, M(Btn_Device)}, {0, AlarmTab(0), D, TypeCombo(0)},
            {0, TypeCombo(0), R, TypeCombo(3)}, {0, TypeCombo(0), L, M(Btn_Device_Alarm)},
            {0, TypeCombo(0), U, AlarmTab(0)}, {0, TypeCombo(0), D, TypeCombo(1)}, {0, TypeCombo(2), D, Apply},
            {0, TypeCombo(2), R, M(Btn_Device_Alarm)}, {0, TypeCombo(3), L, TypeCombo(0)},
            {0, TypeCombo(3), R, M(Btn_Device_Alarm)}, {0, TypeCombo(3), U, AlarmTab(0)},
            {0, TypeCombo(4), D, Apply}, {0, TypeCombo(4), L, TypeCombo(1)}, {0, Apply, U, TypeCombo(2)},
            {0, Default, U, TypeCombo(2)},
        });
        // On this sub-page the setup button stands between table and Apply. Up from the table
        // gives tab 0 even though the sub-page belongs to tab 1.
        addSub(Btn_Device_Alarm, TSetupAlarm::TabSensorIn, {
            {0, AlarmTab(1), D, AlarmTable}, {0, AlarmTable, D, AlarmSetup}, {0, AlarmTable, U, AlarmTab(0)},
            {0, AlarmTable, R, M(Btn_Device_Alarm)}, {0, AlarmSetup, U, AlarmTable}, {0, AlarmSetup, D, Apply},
            {0, AlarmSetup, L, M(Btn_Device_Alarm)}, {0, Apply, U, AlarmSetup},
        });
        // Here the table leads straight to Apply and back, with no stop at AlarmSetup.
        addSub(Btn_Device_Alarm, TSetupAlarm::TabVloss, {{0, AlarmTable, D, Apply}, {0, Apply, U, AlarmTable}});
        // Up from either column returns to tab 5, the one that leads down into this sub-page,
        // where the sensor type combos and the sensor table return to tab 0.
        addSub(Btn_Device_Alarm, TSetupAlarm::TabDuration, {
            {0, AlarmTab(5), D, DurCombo(0)}, {0, DurCombo(0), U, AlarmTab(5)}, {0, DurCombo(0), R, DurCombo(v)},
            {0, DurCombo(0), L, M(Btn_Device_Alarm)}, {0, DurCombo(v), L, DurCombo(0)}, {0, DurCombo(v), U, AlarmTab(5)},
            {0, DurCombo(v), R, M(Btn_Device_Alarm)}, {0, DurCombo(v - 1), D, Apply}, {0, Apply, U, DurCombo(v - 1)},
            {0, DurCombo(0), D, DurCombo(1)},
        });
        // NameField(v) heads the second column and exists only when there are more names than the
        // first column holds. With fewer outputs the rows would name a field that is not shown, so
        // they are left out.
        if (names > v)
            addSub(Btn_Device_Alarm, TSetupAlarm::TabName, {
                {0, AlarmTab(6), D, NameField(0)}, {0, NameField(0), U, AlarmTab(6)},
                {0, NameField(0), R, NameField(v)}, {0, NameField(v), L, NameField(0)},
                {0, Apply, U, NameField(v - 1)},
            });
    }
    // PTZ: the camera buttons, then one column down to the pad.
    {
        using P = TSetupPtz;
        // The chain below the camera buttons ends at the pad, which is also where Up from Apply
        // and Default comes in. Up from the driver combo gives camera button 0 whichever button
        // the walk came from.
        add(Btn_Device_Ptz, {
            {0, M(Btn_Device_Ptz), R, P::F_Cam}, {0, M(Btn_Device_Ptz), L, P::F_Cam + 15},
            {0, P::F_Cam, L, M(Btn_Device_Ptz)}, {0, P::F_Cam + 15, R, M(Btn_Device_Ptz)},
            {0, P::F_Cam + 1, R, P::F_Cam + 2}, {0, P::F_Cam + 1, U, M(Btn_Device)}, {0, P::F_Cam + 1, D, P::F_Driver},
            {0, P::F_Driver, U, P::F_Cam}, {0, P::F_Driver, D, P::F_Addr}, {0, P::F_Driver, R, M(Btn_Device_Ptz)},
            {0, P::F_Baud, D, P::F_Pad}, {0, P::F_Pad, D, Apply}, {0, P::F_Pad, U, P::F_Baud},
            {0, P::F_Pad, L, M(Btn_Device_Ptz)}, {0, Apply, U, P::F_Pad}, {0, Default, U, P::F_Pad},
        });
    }
    // Control devices: the keyboard rows exist in two editions only.
    {
        using P = TSetupCtrl;
        // Decides both ends of the gap: with the keyboard rows Down from the buzzer gives
        // F_Keyboard and Up from Apply gives F_KeyboardId; without them the buzzer and Apply are
        // neighbours.
        const bool kbd = TSetupCtrl::hasSystemKeyboard();
        add(Btn_Device_Ctrl, {
            {0, M(Btn_Device_Ctrl), R, P::F_Remote}, {0, M(Btn_Device_Ctrl), L, P::F_Remote},
            {0, P::F_Remote, U, M(Btn_Device)}, {0, P::F_Remote, D, P::F_Buzzer}, {0, P::F_Buzzer, R, M(Btn_Device_Ctrl)},
            {0, P::F_Buzzer, D, kbd ? int(P::F_Keyboard) : Apply}, {0, Apply, U, kbd ? P::F_KeyboardId : P::F_Buzzer},
        });
    }
    // POS text input: up from the camera to the first tab shown.
    {
        using P = TSetupPos;
        TSetupPos *pos = static_cast<TSetupPos *>(m_setup->page(Btn_Device_Pos));
        // The page itself says which tab is the first one shown, so the rows follow it. Right from
        // the menu button and Up from the camera combo both arrive there, while Left from the menu
        // button gives tab 4.
        const int first = P::F_Tab + pos->firstPos();
        add(Btn_Device_Pos, {
            {0, M(Btn_Device_Pos), R, first}, {0, M(Btn_Device_Pos), L, P::F_Tab + 4}, {0, M(Btn_Ok), L, Default},
            {0, P::F_Tab + 4, R, M(Btn_Device_Pos)}, {0, P::F_Tab + 1, D, P::F_Camera},
            {0, P::F_Tab + 1, U, M(Btn_Device)}, {0, first, L, M(Btn_Device_Pos)}, {0, P::F_Camera, U, first},
            {0, P::F_Camera, D, P::F_Baud}, {0, P::F_Baud, D, P::F_Word}, {0, P::F_Word + 5, D, P::F_Lines},
            {0, P::F_Word, R, M(Btn_Device_Pos)}, {0, P::F_OverlayTime, D, Apply}, {0, Apply, U, P::F_OverlayTime},
        });
    }
    // Storage (the form without eSATA ports, two slots).
    if (m_setup->page(Btn_System_Strg)->metaObject()->className() == QByteArray("TSetupStrg")) {
        using P = TSetupStrgBase;
        // The class name is compared exactly, so a class derived from TSetupStrg would not count,
        // and another form of the page simply adds no rows. These rows also cover the Shutdown
        // button, which on the System tab stands between the last page button and Ok and behaves
        // like Ok for Right and Left.
        add(Btn_System_Strg, {
            {0, M(Btn_System_Strg), R, P::F_Overwrite}, {0, M(Btn_System_Strg), L, P::F_Overwrite},
            {0, M(Btn_System_Config), D, M(Btn_Shutdown)}, {0, M(Btn_Shutdown), D, M(Btn_Ok)},
            {0, M(Btn_Shutdown), U, M(Btn_System_Config)}, {0, M(Btn_Ok), U, M(Btn_Shutdown)},
            {0, M(Btn_Shutdown), R, Apply}, {0, M(Btn_Shutdown), L, Default},
            {0, P::F_Overwrite, L, M(Btn_System_Strg)}, {0, P::F_AutoDel, D, P::F_Alarm},
            {0, P::F_Alarm, R, P::F_Alarm + 1}, {0, P::F_Alarm, L, M(Btn_System_Strg)},
            {0, P::F_Alarm + 1, R, M(Btn_System_Strg)}, {0, P::F_Alarm + 1, D, P::F_AlarmOut},
            {0, P::F_Alarm + 1, U, P::F_AutoDel}, {0, P::F_AlarmOut, U, P::F_Alarm}, {0, P::F_AlarmOut, D, Apply},
            {0, Apply, U, P::F_AlarmOut}, {0, Default, U, P::F_AlarmOut},
        });
    }
    // S.M.A.R.T.: one column.
    {
        using P = TSetupSmartBase;
        add(Btn_System_Smart, {
            {0, M(Btn_System_Smart), R, P::F_On}, {0, P::F_On, U, M(Btn_System)}, {0, P::F_On, R, M(Btn_System_Smart)},
        });
    }
    // Network address: LAN with fixed addresses, the PPPoE rows hidden.
    {
        using P = TSetupAddr;
        // Right from each field goes back to the menu, and Down passes from Dhcp straight to Ip.
        // Both the enabled fields and the hidden rows depend on the address settings that init()
        // writes.
        add(Btn_Network_Addr, {
            {0, M(Btn_Network_Addr), R, P::F_Name}, {0, M(Btn_Network_Status), L, P::F_Name},
            {0, P::F_Name, U, M(Btn_Network)}, {0, P::F_Name, D, P::F_Type}, {0, P::F_Type, D, P::F_Dhcp},
            {0, P::F_Dhcp, D, P::F_Ip}, {0, P::F_Ip, R, M(Btn_Network_Addr)}, {0, P::F_Dns, D, Apply},
            {0, Apply, U, P::F_Dns},
        });
    }
    {
        using P = TSetupPort;
        add(Btn_Network_Port, {
            {0, M(Btn_Network_Port), R, P::F_Edit}, {0, P::F_Edit, U, M(Btn_Network)},
            {0, P::F_Edit + 1, L, M(Btn_Network_Port)}, {0, P::F_Edit + 3, D, P::F_Upnp},
        });
    }
    {
        using P = TSetupDdns;
        add(Btn_Network_Ddns, {
            {0, M(Btn_Network_Ddns), R, P::F_Type}, {0, P::F_Type, U, M(Btn_Network)},
            {0, P::F_Type, R, M(Btn_Network_Ddns)},
        });
    }
    {
        using P = TSetupEmail;
        add(Btn_Network_Email, {
            {0, M(Btn_Network_Email), R, P::F_On}, {0, P::F_On, U, M(Btn_Network)}, {0, P::F_On, R, M(Btn_Network_Email)},
        });
    }
    {
        using P = TSetupNetCtrl;
        // Both Right and Left from the menu button enter at camera 0, although Right from camera
        // 15 leaves to the same button.
        add(Btn_Network_NetCtrl, {
            {0, M(Btn_Network_NetCtrl), R, P::F_Cam}, {0, M(Btn_Network_NetCtrl), L, P::F_Cam},
            {0, P::F_Cam, L, M(Btn_Network_NetCtrl)}, {0, P::F_Cam + 15, R, M(Btn_Network_NetCtrl)},
            {0, P::F_Cam + 2, D, P::F_On}, {0, P::F_Cam + 2, U, M(Btn_Network)}, {0, P::F_On, U, P::F_Cam},
            {0, P::F_On, R, M(Btn_Network_NetCtrl)},
        });
    }
    // Status: "Refresh" stands as the only bottom button.
    {
        using P = TSetupStatus;
        // The one bottom button is what applyButton() returns, so the rows call it Apply. With no
        // second button the sideways ring has two members: Right and Left from Ok or Cancel meet
        // it, and both directions from it lead to Ok.
        add(Btn_Network_Status, {
            {0, M(Btn_Network_Status), R, P::F_Clients}, {0, P::F_Clients, U, M(Btn_Network)},
            {0, P::F_Clients, R, M(Btn_Network_Status)}, {0, P::F_Clients, D, Apply}, {0, Apply, R, M(Btn_Ok)},
            {0, Apply, L, M(Btn_Ok)}, {0, Apply, D, M(Btn_Network)}, {0, Apply, U, P::F_Clients},
            {0, M(Btn_Ok), R, Apply}, {0, M(Btn_Cancel), L, Apply},
        });
    }
    {
        using P = TSetupDt;
        add(Btn_System_Dt, {
            {0, M(Btn_System_Dt), R, P::F_Zone}, {0, M(Btn_Shutdown), L, Default}, {0, P::F_Zone, U, M(Btn_System)},
            {0, P::F_Date, D, P::F_Time}, {0, P::F_Time, U, P::F_Date}, {0, P::F_Server, D, P::F_Check},
            {0, P::F_Check, R, M(Btn_System_Dt)}, {0, P::F_Sync, D, Apply}, {0, Apply, U, P::F_Sync},
            {0, Default, U, P::F_Sync},
        });
    }
    // Users (account 2 shown): the tabs, then one column with the
    // fingerprint buttons side by side when the edition has the reader.
    {
        using P = TSetupUser;
        // Buttons and check boxes of the page are numbered from F_Button by their own ids, the
        // same relation controlNumbers() checks for ChkPtz.
        const int pw = P::F_Button + P::BtnPassword, setup = P::F_Button + P::ChkSetup;
        addSub(Btn_System_User, 1, {
            {0, M(Btn_System_User), R, P::F_Tab}, {0, M(Btn_System_User), L, P::F_Tab + 15},
            {0, P::F_Tab, L, M(Btn_System_User)}, {0, P::F_Tab + 15, R, M(Btn_System_User)},
            {0, P::F_Tab + 4, D, P::F_Id}, {0, P::F_Tab + 4, U, M(Btn_System)}, {0, P::F_Id, U, P::F_Tab},
            {0, P::F_Id, D, pw}, {0, P::F_Id, R, M(Btn_System_User)}, {0, pw, U, P::F_Id},
            {0, P::F_Lock, D, Apply}, {0, Apply, U, P::F_Lock}, {0, Default, U, P::F_Lock},
            {0, P::F_Button + P::BtnEvent, D, P::F_Button + P::BtnCamera},
            {0, P::F_Lock, U, P::F_Button + P::BtnCamera},
        });
        TSetupUser *u = static_cast<TSetupUser *>(m_setup->page(Btn_System_User));
        // isHidden() is true only if the button itself was hidden. isVisible() would be false for
        // every control at this point, as the page is not on screen while the rows are built, and
        // so could not tell the editions apart.
        if (!u->button(P::BtnFingerReg)->isHidden()) {
            const int reg = P::F_Button + P::BtnFingerReg, del = P::F_Button + P::BtnFingerDel;
            // The two fingerprint buttons fill one line between the password button and the setup
            // box. Down from the password button gives the left one, and the right one leads up to
            // the password button and down to the setup box.
            addSub(Btn_System_User, 1, {{0, pw, D, reg}, {0, reg, R, del}, {0, del, L, reg}, {0, reg, L, M(Btn_System_User)},
                                  {0, del, R, M(Btn_System_User)}, {0, del, D, setup}, {0, del, U, pw}});
        } else {
            // With the fingerprint line hidden, the password button and the setup box are direct
            // neighbours.
            addSub(Btn_System_User, 1, {{0, pw, D, setup}});
        }
    }
    // System log: "Refresh" and "Export" are the page's bottom buttons.
    {
        using P = TSetupSlog;
        // Refresh and Export are ordinary numbered controls of this page and not its Apply and
        // Default, so the rows name them by focus number. They take the same places in the
        // sideways ring: Ok, Refresh, Export and back to Ok.
        add(Btn_System_Slog, {
            {0, M(Btn_System_Slog), R, P::F_List}, {0, M(Btn_System_Slog), L, P::F_List},
            {0, M(Btn_Ok), R, P::F_Refresh}, {0, M(Btn_Ok), L, P::F_Export}, {0, M(Btn_Shutdown), R, P::F_Refresh},
            {0, P::F_List, U, M(Btn_System)}, {0, P::F_List, R, M(Btn_System_Slog)}, {0, P::F_List, D, P::F_Refresh},
            {0, P::F_Refresh, R, P::F_Export}, {0, P::F_Refresh, L, M(Btn_Ok)}, {0, P::F_Refresh, D, M(Btn_System)},
            {0, P::F_Refresh, U, P::F_List}, {0, P::F_Export, R, M(Btn_Ok)}, {0, P::F_Export, L, P::F_Refresh},
            {0, P::F_Export, D, M(Btn_System)}, {0, P::F_Export, U, P::F_List},
        });
    }
    // Configuration: no bottom buttons; the whole menu column leads to
    // "Upgrade".
    {
        using P = TSetupConfig;
        // With no bottom buttons, Right and Left from Ok, Cancel and Shutdown go to F_Upgrade too.
        // The column closes through the tab button: Down from F_JobDefault reaches it, and Up from
        // F_Upgrade as well.
        add(Btn_System_Config, {
            {0, M(Btn_System_Config), R, P::F_Upgrade}, {0, M(Btn_System_Config), L, P::F_Upgrade},
            {0, M(Btn_System_Dt), R, P::F_Upgrade}, {0, M(Btn_Shutdown), R, P::F_Upgrade},
            {0, M(Btn_Ok), R, P::F_Upgrade}, {0, M(Btn_Cancel), L, P::F_Upgrade},
            {0, M(Btn_System_Config), D, M(Btn_Shutdown)}, {0, P::F_Upgrade, U, M(Btn_System)},
            {0, P::F_Upgrade, D, P::F_Export}, {0, P::F_Export, U, P::F_Upgrade}, {0, P::F_Export, L, M(Btn_System_Config)},
            {0, P::F_Import, R, M(Btn_System_Config)}, {0, P::F_JobDefault, D, M(Btn_System)},
            {0, P::F_JobDefault, U, P::F_Import},
        });
    }

    // The running number keeps row names unique. The same start and key occur more than once for a
    // page, for example Up from Apply on several alarm sub-pages, and the name does not show the
    // sub-page. The start is printed as a raw reference, so a menu button with id 5 appears as
    // -2005.
    int n = 0;
    for (const Move &m : moves)
        QTest::addRow("%d: page %d, %d %s%s", n++, m.page, m.from, keyName(m.key), m.cameras == 16 ? "" : ", 4 cameras")
            << m.page << m.from << m.key << m.to << m.cameras << m.sub;
}

// The order matters: the camera count is set before the page loads, the sub-page is clicked once
// the page is shown, and only then are the widgets looked up and the focus table fetched, so that
// they belong to the state the row describes.
void TestFocusTables::pageMoves()
{
    QFETCH(int, page);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(int, cameras);
    QFETCH(int, sub);
    setVideos(cameras);
    TSetupPage *p = showPage(page);
    if (sub >= 0)
        p->sl_btnclicked(sub, 0);
    QWidget *start = resolve(p, from);
    QWidget *expected = resolve(p, to);
    QVERIFY(start);
    QVERIFY(expected);
    // A hidden or disabled start could not take the focus, and walk() would merely return null.
    // Checking here reports a wrong row as such, with the name of the control.
    QVERIFY2(start->isVisible() && start->isEnabled(), nameOf(start));
    QWidget *got = walk(p->focusTable(), start, key);
    QVERIFY2(got == expected, "reached " + nameOf(got) + ", expected " + nameOf(expected));
}

// The pages number their controls as their accessors name them.
void TestFocusTables::controlNumbers()
{
    // The pages are looked up but not shown, since only the numbering is compared and a hidden
    // control has its number too. The casts below are unchecked and rely on each page id standing
    // for the class named beside it.
    auto page = [this](int id) { return m_setup->page(id); };
    TSetupRecord *rec = static_cast<TSetupRecord *>(page(Btn_Record_Record));
    // QCOMPARE needs both sides to have the same type, so the accessor's result is cast to the
    // base class that focusControl() returns.
    QCOMPARE(rec->focusControl(TSetupRecord::F_Timestamp), static_cast<QWidget *>(rec->timestampCheck()));
    QCOMPARE(rec->focusControl(TSetupRecord::F_Cam + 5), static_cast<QWidget *>(rec->cameraButton(5)));
    QCOMPARE(rec->focusControl(TSetupRecord::F_ApplyAll), static_cast<QWidget *>(rec->applyAllButton()));
    QCOMPARE(rec->focusControl(TSetupRecord::F_Audio), static_cast<QWidget *>(rec->audioCheck()));
    for (int k = 0; k < TSetupRecord::DetailCombos; ++k)
        QCOMPARE(rec->focusControl(TSetupRecord::F_Detail + k), static_cast<QWidget *>(rec->detailCombo(k)));
    TSetupGroup *grpPage = static_cast<TSetupGroup *>(page(Btn_Record_Group));
    QCOMPARE(grpPage->focusControl(TSetupGroup::F_Group), static_cast<QWidget *>(grpPage->groupCombo()));

    TSetupSchedule *sch = static_cast<TSetupSchedule *>(page(Btn_Record_Schedule));
    QCOMPARE(sch->focusControl(TSetupSchedule::F_Grid), static_cast<QWidget *>(sch->grid()));
    QCOMPARE(sch->focusControl(TSetupSchedule::F_HolidayOn), static_cast<QWidget *>(sch->holidayOnCheck()));
    QCOMPARE(sch->focusControl(TSetupSchedule::F_Group + 3), static_cast<QWidget *>(sch->groupButton(3)));
    TSetupHoliday *hol = static_cast<TSetupHoliday *>(page(Btn_Record_Holiday));
    QCOMPARE(hol->focusControl(TSetupHoliday::F_List), static_cast<QWidget *>(hol->list()));
    TSetupEventin *evt = static_cast<TSetupEventin *>(page(Btn_Record_Eventin));
    // Row 3, column 7 is number 16 * 3 + 7 = 55 from F_Cell. Unequal row and column make the check
    // fail if the two were swapped.
    QCOMPARE(evt->focusControl(TSetupEventin::F_Cell + 16 * 3 + 7), static_cast<QWidget *>(evt->cell(3, 7)));

    TSetupOsd *osd = static_cast<TSetupOsd *>(page(Btn_Display_Osd));
    QCOMPARE(osd->focusControl(TSetupOsd::F_Alpha), static_cast<QWidget *>(osd->m_slAlpha));
    QCOMPARE(osd->focusControl(TSetupOsd::F_Hdd), static_cast<QWidget *>(osd->m_cbHdd));
    TSetupDisp *disp = static_cast<TSetupDisp *>(page(Btn_Display_Disp));
    QCOMPARE(disp->focusControl(TSetupDisp::F_Skip), static_cast<QWidget *>(disp->m_chkSkip));
    QCOMPARE(disp->focusControl(TSetupDisp::F_Pos + 9), static_cast<QWidget *>(disp->m_grid.combo(9)));
    QCOMPARE(disp->focusControl(TSetupDisp::F_Slider + 2), static_cast<QWidget *>(disp->m_sl[2]));
    TSetupColor *col = static_cast<TSetupColor *>(page(Btn_Display_Color));
    QCOMPARE(col->focusControl(TSetupColor::F_ApplyAll), static_cast<QWidget *>(col->m_btnApplyAll));

    TSetupCamera *cam = static_cast<TSetupCamera *>(page(Btn_Device_Camera));
    QCOMPARE(cam->focusControl(TSetupCamera::F_Name), static_cast<QWidget *>(cam->nameEdit()));
    QCOMPARE(cam->focusControl(TSetupCamera::F_Show43), static_cast<QWidget *>(cam->show43Check()));
    TSetupAudio *aud = static_cast<TSetupAudio *>(page(Btn_Device_Audio));
    QCOMPARE(aud->focusControl(TSetupAudio::F_Out), static_cast<QWidget *>(aud->outCombo()));
    TSetupMotion *mot = static_cast<TSetupMotion *>(page(Btn_Device_Motion));
    QCOMPARE(mot->focusControl(TSetupMotion::F_Sens), static_cast<QWidget *>(mot->sensCombo()));
    TSetupPtz *ptz = static_cast<TSetupPtz *>(page(Btn_Device_Ptz));
    QCOMPARE(ptz->focusControl(TSetupPtz::F_Pad), static_cast<QWidget *>(ptz->m_pad));
    TSetupPos *pos = static_cast<TSetupPos *>(page(Btn_Device_Pos));
    QCOMPARE(pos->focusControl(TSetupPos::F_Word + 2), static_cast<QWidget *>(pos->wordEdit(2)));
    // The accessor's index and the focus number are separate counts: the overlay time is combo 4
    // to the page's accessor, but has its own place, behind the word fields, in the focus
    // numbering.
    QCOMPARE(pos->focusControl(TSetupPos::F_OverlayTime), static_cast<QWidget *>(pos->combo(4)));
    TSetupStrgBase *strg = static_cast<TSetupStrgBase *>(page(Btn_System_Strg));
    QCOMPARE(strg->focusControl(TSetupStrgBase::F_AutoDel), static_cast<QWidget *>(strg->autoDeleteCombo()));
    QCOMPARE(strg->focusControl(TSetupStrgBase::F_Alarm + 1), static_cast<QWidget *>(strg->alarmBox(1)));
    TSetupSmartBase *smart = static_cast<TSetupSmartBase *>(page(Btn_System_Smart));
    QCOMPARE(smart->focusControl(TSetupSmartBase::F_Combo + 4), static_cast<QWidget *>(smart->combo(4)));

    TSetupEmail *mail = static_cast<TSetupEmail *>(page(Btn_Network_Email));
    QCOMPARE(mail->focusControl(TSetupEmail::F_Interval), static_cast<QWidget *>(mail->durCombo()));
    QCOMPARE(mail->focusControl(TSetupEmail::F_Event), static_cast<QWidget *>(mail->button(TSetupEmail::BtnEvent)));
    TSetupNetCtrl *net = static_cast<TSetupNetCtrl *>(page(Btn_Network_NetCtrl));
    QCOMPARE(net->focusControl(TSetupNetCtrl::F_LoRes),
             static_cast<QWidget *>(net->m_combo[TSetupNetCtrl::ComboLoRes]));
    TSetupUser *user = static_cast<TSetupUser *>(page(Btn_System_User));
    QCOMPARE(user->focusControl(TSetupUser::F_Lock), static_cast<QWidget *>(user->lockCombo()));
    QCOMPARE(user->focusControl(TSetupUser::F_Button + TSetupUser::ChkPtz),
             static_cast<QWidget *>(user->button(TSetupUser::ChkPtz)));
    TSetupConfig *conf = static_cast<TSetupConfig *>(page(Btn_System_Config));
    // F_Import counts controls and Btn_Import is a button id; the check ties the two together,
    // which configurationKeyPath() depends on when it looks for the focus on a job button.
    QCOMPARE(conf->focusControl(TSetupConfig::F_Import),
             static_cast<QWidget *>(conf->jobButton(TSetupConfig::Btn_Import)));
}

// ---- the sub-windows ----

enum SubWindow { PresetWnd, MailEventWnd, UserEventWnd, UserCameraWnd };

// The rows of four windows share one set of columns. The first column says which window to open,
// and the meaning of `from` and `to` depends on it.
void TestFocusTables::subWindowMoves_data()
{
    QTest::addColumn<int>("wnd");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("cameras");

    // Alarm preset window (motion mode): references are tabs 0..15, combos
    // 100..115, OK 200, CANCEL 201; two combos to a grid row.
    enum { Tab = 0, Combo = 100, Ok = 200, Cancel = 201 };
    // These windows have no menu, so the walk closes on itself: Right from tab 15 gives tab 0 and
    // Up from a tab gives OK. A combo's neighbours above and below differ by 2. With 16 cameras
    // the last line is combos 14 and 15; with 4 it is combos 2 and 3, which is why OK and CANCEL
    // then lead up to those.
    const Move preset[] = {
        {0, Tab, R, Tab + 1}, {0, Tab + 15, R, Tab}, {0, Tab, L, Tab + 15}, {0, Tab + 3, D, Combo},
        {0, Tab + 3, U, Ok}, {0, Combo, R, Combo + 1}, {0, Combo + 1, R, Combo}, {0, Combo, L, Combo + 1},
        {0, Combo, D, Combo + 2}, {0, Combo + 14, D, Ok}, {0, Combo + 1, U, Tab}, {0, Combo + 3, U, Combo + 1},
        {0, Ok, R, Cancel}, {0, Ok, L, Cancel}, {0, Ok, D, Tab}, {0, Ok, U, Combo + 14}, {0, Cancel, U, Combo + 15},
        {0, Cancel, D, Tab}, {0, Cancel, R, Ok},
        {0, Combo + 2, D, Ok, 4}, {0, Combo + 3, D, Ok, 4}, {0, Ok, U, Combo + 2, 4}, {0, Cancel, U, Combo + 3, 4},
    };
    for (const Move &m : preset)
        QTest::addRow("preset %d %s %d cameras", m.from, keyName(m.key), m.cameras)
            << int(PresetWnd) << m.from << m.key << m.to << m.cameras;

    // E-mail events: button ids; sensor row 0..16 (5 sensors shown),
    // motion 17..33, video loss 34..50, then the single boxes, OK 56,
    // CANCEL 57.
    using E = TSetupEmailEvt;
    // Each row is 17 buttons wide, so Down adds 17: 0 leads to 17 and 16 to 33. With five sensors,
    // buttons 5 to 15 are hidden, and Right from 4 jumps to 16 and Left from 16 back to 4. A box
    // alone on its line, such as BtnSmart, is its own neighbour to both sides.
    const Move mail[] = {
        {0, 0, R, 1}, {0, 0, L, 16}, {0, 16, R, 0}, {0, 16, L, 4}, {0, 4, R, 16}, {0, 0, D, 17}, {0, 16, D, 33},
        {0, 17, U, 0}, {0, 0, U, E::BtnOk}, {0, 33, L, 32}, {0, E::BtnSmart, R, E::BtnSmart},
        {0, E::BtnSmart, L, E::BtnSmart}, {0, E::BtnSmart, D, E::BtnSyslog}, {0, E::BtnSyslog, U, E::BtnSmart},
        {0, E::BtnImage, D, E::BtnOk}, {0, E::BtnOk, R, E::BtnCancel}, {0, E::BtnOk, L, E::BtnCancel},
        {0, E::BtnOk, D, 0}, {0, E::BtnOk, U, E::BtnImage}, {0, E::BtnCancel, R, E::BtnOk},
        {0, E::BtnCancel, U, E::BtnImage},
    };
    for (const Move &m : mail)
        QTest::addRow("e-mail events %d %s", m.from, keyName(m.key))
            << int(MailEventWnd) << m.from << m.key << m.to << 16;

    // User events: three rows, OK 51, CANCEL 52.
    using UE = TSetupUserEvt;
    // Down adds 17 here too, so 17 leads to 34, and the last row, 34 to 50, leads to OK. Up from
    // OK or CANCEL goes to 34, the first button of that row.
    const Move userEvt[] = {
        {0, 0, L, 16}, {0, 16, R, 0}, {0, 17, D, 34}, {0, 34, D, UE::BtnOk}, {0, 50, D, UE::BtnOk},
        {0, 0, U, UE::BtnOk}, {0, 35, U, 18}, {0, UE::BtnOk, D, 0}, {0, UE::BtnOk, U, 34},
        {0, UE::BtnCancel, U, 34}, {0, UE::BtnCancel, L, UE::BtnOk},
    };
    for (const Move &m : userEvt)
        QTest::addRow("user events %d %s", m.from, keyName(m.key))
            << int(UserEventWnd) << m.from << m.key << m.to << 16;

    // User cameras: "Local" and "Network", OK 35, CANCEL 36.
    using UC = TSetupUserCam;
    // Two rows of 17: Down from 3 gives 20, and Up from 20 gives 3. Up from OK and CANCEL arrives
    // at 17, the start of the second row.
    const Move userCam[] = {
        {0, 0, L, 16}, {0, 15, R, 16}, {0, 3, D, 20}, {0, 20, D, UC::BtnOk}, {0, 20, U, 3}, {0, 3, U, UC::BtnOk},
        {0, UC::BtnOk, R, UC::BtnCancel}, {0, UC::BtnOk, D, 0}, {0, UC::BtnOk, U, 17}, {0, UC::BtnCancel, U, 17},
    };
    for (const Move &m : userCam)
        QTest::addRow("user cameras %d %s", m.from, keyName(m.key))
            << int(UserCameraWnd) << m.from << m.key << m.to << 16;
}

// Each branch opens its window the way a user would, by clicks on the page that owns it, and fills
// in the window, its focus table and a function from reference to widget. The rest of the test is
// then the same for all four.
void TestFocusTables::subWindowMoves()
{
    QFETCH(int, wnd);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(int, cameras);
    setVideos(cameras);
    QWidget *window = nullptr;
    QVector<TFocusLink> table;
    std::function<QWidget *(int)> widget;
    if (wnd == PresetWnd) {
        TSetupAlarm *a = static_cast<TSetupAlarm *>(showPage(Btn_Device_Alarm));
        // The setup button opens the preset window for the sub-page that is current, so the motion
        // tab has to be clicked first.
        a->sl_btnclicked(TSetupAlarm::TabMotion, 0);
        a->sl_btnclicked(TSetupAlarm::IdSetup, 0);
        TSetupAlarmPreset *w = a->m_presetWnd;
        QTRY_VERIFY(w->isVisible());
        window = w;
        table = w->m_focus;
        // Undoes the numbering of the preset rows: below 16 a tab, 100 to 115 a combo after taking
        // off 100, 200 the OK button and what is left CANCEL. Reference 102, for instance, is
        // combo 2.
        widget = [w](int ref) -> QWidget * {
            if (ref < 16)
                return w->m_tab[ref];
            if (ref < 200)
                return w->m_combo[ref - 100];
            return ref == 200 ? w->m_btnOk : w->m_btnCancel;
        };
    } else if (wnd == MailEventWnd) {
        TSetupEmail *p = static_cast<TSetupEmail *>(showPage(Btn_Network_Email));
        p->sl_btnclicked(TSetupEmail::BtnEvent, 0);
        TSetupEmailEvt *w = p->eventWnd();
        QTRY_VERIFY(w->isVisible());
        window = w;
        table = w->focusTable();
        widget = [w](int id) -> QWidget * { return w->button(id); };
    } else {
        TSetupUser *p = static_cast<TSetupUser *>(showPage(Btn_System_User));
        p->sl_btnclicked(wnd == UserEventWnd ? TSetupUser::BtnEvent : TSetupUser::BtnCamera, 0);
        // The two windows have different classes, and a conditional expression needs one common
        // type, so both are cast to the base class that offers focusTable() and button().
        TSetupGridWnd *w = wnd == UserEventWnd ? static_cast<TSetupGridWnd *>(p->eventWnd())
                                               : static_cast<TSetupGridWnd *>(p->cameraWnd());
        QTRY_VERIFY(w->isVisible());
        window = w;
        table = w->focusTable();
        widget = [w](int id) -> QWidget * { return w->button(id); };
    }
    QWidget *start = widget(from);
    QWidget *expected = widget(to);
    QVERIFY(start && expected);
    QWidget *got = walk(table, start, key);
    // The result is kept and judged only after the window has been closed. QVERIFY2 returns from
    // the test at once when it fails, and checking here would leave the sub-window open for the
    // next row.
    const QByteArray message = "reached " + nameOf(got) + ", expected " + nameOf(expected);
    sendKey(window, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QTRY_VERIFY(!window->isVisible());
    QVERIFY2(got == expected, message);
}

// ---- the focus when a page shows ----

void TestFocusTables::focusOnShow_data()
{
    QTest::addColumn<int>("page");
    // Unlike in the fallback table, this number goes to focusControl() directly, so Apply, Default
    // and M() references cannot be used here.
    QTest::addColumn<int>("control");   // -1: the focus stays on the page's menu button

    const struct {
        int page;
        int control;
    } rows[] = {
        {Btn_Display_Osd, TSetupOsd::F_Date},
        {Btn_Display_Disp, TSetupDisp::F_Res},
        {Btn_Display_Color, TSetupColor::F_Tab},
        {Btn_Record_Record, -1},
        {Btn_Record_Group, -1},
        {Btn_Record_Schedule, TSetupSchedule::F_ScheduleOn},
        {Btn_Record_Holiday, TSetupHoliday::F_Calendar},
        {Btn_Record_Eventin, TSetupEventin::F_Cell},
        {Btn_Device_Camera, TSetupCamera::F_Tab},
        {Btn_Device_Private, -1},
        {Btn_Device_Audio, -1},
        {Btn_Device_Motion, -1},
        {Btn_Device_Alarm, TSetupAlarm::F_Tab},
        {Btn_Device_Ptz, -1},
        {Btn_Device_Ctrl, -1},
        {Btn_Device_Pos, -1},
        {Btn_Network_Addr, -1},
        {Btn_Network_Port, -1},
        {Btn_Network_Ddns, -1},
        {Btn_Network_Email, -1},
        {Btn_Network_NetCtrl, -1},
        {Btn_Network_Status, -1},
        {Btn_System_Dt, -1},
        {Btn_System_User, -1},
        {Btn_System_Strg, -1},
        {Btn_System_Smart, -1},
        {Btn_System_Slog, -1},
        {Btn_System_Config, -1},
    };
    for (const auto &r : rows)
        QTest::addRow("page %d", r.page) << r.page << r.control;
}

// The page is chosen with its menu button focused, as Enter on the button
// does.
void TestFocusTables::focusOnShow()
{
    QFETCH(int, page);
    QFETCH(int, control);
    // The detour page is found from the ids: the first page of a tab follows the tab's own id. For
    // most pages that first page serves; for the first page itself the one after it is taken, so
    // the detour is never the page under test.
    const int tab = setupTabOf(page);
    openSetup(tab);
    // Another page of the tab first, so that the page shows afresh.
    const int other = page == tab + 1 ? tab + 2 : tab + 1;
    m_setup->sl_btnclicked(other, 0);
    QWidget *button = m_setup->button(page);
    QApplication::setActiveWindow(m_main);
    button->setFocus(Qt::OtherFocusReason);
    // The rows with -1 expect the focus to stay on this button, which proves something only if the
    // button really had it before the click.
    QVERIFY(button->hasFocus());
    m_setup->sl_btnclicked(page, 0);
    QCoreApplication::processEvents();
    TSetupPage *p = m_setup->page(page);
    QVERIFY(p->isVisible());
    // A negative control stands for the menu button that was focused before the page appeared.
    QWidget *expected = control < 0 ? button : p->focusControl(control);
    QVERIFY2(QApplication::focusWidget() == expected,
             "focus on " + nameOf(QApplication::focusWidget()) + ", expected " + nameOf(expected));
}

// ---- an arrow with nothing focused ----

void TestFocusTables::fallback_data()
{
    // The control is a reference for resolve(), which is what lets the audio row name Default. The
    // targets are not always those of focusOnShow(): the OSD page takes F_Date when shown but
    // F_Osd here, and the record pages start at the first camera and not at Timestamp.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("control");

    const struct {
        int page;
        int control;
    } rows[] = {
        {Btn_Display_Osd, TSetupOsd::F_Osd},
        {Btn_Display_Disp, TSetupDisp::F_Res},
        {Btn_Display_Color, TSetupColor::F_Tab},
        {Btn_Record_Record, TSetupRecordBase::F_Cam},
        {Btn_Record_Group, TSetupRecordBase::F_Cam},
        {Btn_Record_Schedule, TSetupSchedule::F_ScheduleOn},
        {Btn_Record_Holiday, TSetupHoliday::F_Calendar},
        {Btn_Record_Eventin, TSetupEventin::F_Cell},
        {Btn_Device_Camera, TSetupCamera::F_Tab},
        {Btn_Device_Audio, Default},
        {Btn_Device_Motion, TSetupMotion::F_Tab},
        {Btn_Device_Alarm, TSetupAlarm::F_Tab},
        {Btn_Device_Ptz, TSetupPtz::F_Cam},
        {Btn_Device_Ctrl, TSetupCtrl::F_Remote},
        {Btn_System_Strg, TSetupStrgBase::F_Overwrite},
        {Btn_System_Smart, TSetupSmartBase::F_On},
        {Btn_System_Dt, TSetupDt::F_Zone},
        {Btn_System_Config, TSetupConfig::F_Upgrade},
        {Btn_Network_Email, TSetupEmail::F_On},
    };
    for (const auto &r : rows)
        QTest::addRow("page %d", r.page) << r.page << r.control;
}

void TestFocusTables::fallback()
{
    QFETCH(int, page);
    QFETCH(int, control);
    TSetupPage *p = showPage(page);
    QApplication::setActiveWindow(m_main);
    // The main window is no control of the page's table, so the walk has no link to start from.
    // The focus is moved there after showPage(), since some pages take the focus when they are
    // shown.
    m_main->setFocus(Qt::OtherFocusReason);
    QVERIFY(m_main->hasFocus());
    // The handler is called directly, because a key sent through the windows would first go to
    // whatever has the focus. Left is used for every row; it picks no direction here, as there is
    // no start to move from.
    p->evtKeydown(Qt::Key_Left);
    QWidget *expected = resolve(p, control);
    QVERIFY2(QApplication::focusWidget() == expected,
             "focus on " + nameOf(QApplication::focusWidget()) + ", expected " + nameOf(expected));
}

// From the configuration page's menu button: Enter shows the page, Right
// enters it at "Upgrade", Down moves to "Export" and Enter starts the
// export (its first step looks for a USB medium).
void TestFocusTables::configurationKeyPath()
{
    openSetup(Btn_System);
    TSetupConfig *p = static_cast<TSetupConfig *>(m_setup->page(Btn_System_Config));
    QApplication::setActiveWindow(m_main);
    m_setup->button(Btn_System_Config)->setFocus(Qt::OtherFocusReason);
    QVERIFY(m_setup->button(Btn_System_Config)->hasFocus());
    // The spy has to exist before the first key is sent, as it records only what is emitted after
    // it was connected.
    QSignalSpy actions(p, SIGNAL(sg_action(int,int,int)));
    // Keys go to the setup window and not to the focused button, so its own key handling is part
    // of the test. Several rounds of events are run because handling one event may post another,
    // which a single round need not deliver.
    auto press = [this](int key) {
        sendKey(m_setup, key);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    press(Qt::Key_Enter);
    QTRY_VERIFY(p->isVisible());
    // Showing this page leaves the focus on the menu button, as its row in focusOnShow_data()
    // says, and so the next key starts from the menu.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_setup->button(Btn_System_Config)));
    press(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(p->jobButton(TSetupConfig::Btn_Upgrade)));
    press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(p->jobButton(TSetupConfig::Btn_Export)));
    press(Qt::Key_Enter);
    // Polled, because the export need not have been requested by the time the key press returns.
    QTRY_COMPARE(p->m_reqId, int(TSetupConfig::Btn_Export));
    QVERIFY(!actions.isEmpty());
    // The first index picks the first emission and the second its first argument, so this checks
    // which action the page asks for before anything else.
    QCOMPARE(actions.at(0).at(0).toInt(), int(Act_UsbDetect));
    QVERIFY(m_setup->isVisible());
    // No further row follows whose init() would close the window, so the job just started has to
    // be brought to an end here, before cleanupTestCase() takes the fixture down.
    closeSetup();
}

// The Q_OBJECT class is defined in a .cpp file, so the code moc generates for it is included
// below, where the class definition is known.
DVR_TEST_MAIN(TestFocusTables)
#include "tst_focustables.moc"
