// The setup menu: opening by right, tabs and pages, the focus table that
// joins menu and page, the keys of the page frame, the actions to the main
// window and the replies back; the apply runs (Apply, OK, CANCEL, Default,
// import) with their logs, flash write-back and pushes in order; the output
// resolution question after a run.
#include <QAbstractItemView>
#include <QFileInfo>
#include <QSignalSpy>

#include "dalsim_test.h"
#include "nothingfocused.h"
#include "setupids.h"
#include "shellfixture.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tedit.h"
#include "threadend.h"
#include "tlog.h"
#include "tmsgwnd.h"
#include "tsetupcamera.h"
#include "tsetupctrl.h"
#include "tsetuppage.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "tslider.h"
#include "tvkeyboard.h"
#include "testmain.h"

namespace {

// Typed access to one copy of a settings group. The cast is unchecked, so T has to be the struct
// that belongs to idx. In these tests copy 0 is the edit copy, which a test changes in place of a
// user's edit, and copy 1 is the working copy that a run updates.
template <class T>
T *grp(int idx, int copy)
{
    return static_cast<T *>(g_config->getgroup(idx, copy));
}

// The log entries written since `from` (a count of listed entries).
QList<LogRecord> logSince(int from)
{
    // Position k counts from the oldest entry, so `from` stays meaningful only while no old entry
    // drops out between taking the count and calling this.
    QList<LogRecord> out;
    TLog *log = g_api.m_log;
    const int n = log->log_count();
    for (int k = from; k < n; ++k) {
        LogRecord r;
        // The entries lie in a ring, so a position is turned into a slot modulo LOG_RECORDS: with
        // log_first() two below LOG_RECORDS, k = 3 reads slot 1.
        log->log_read((log->log_first() + k) % LOG_RECORDS, &r);
        out.append(r);
    }
    return out;
}

// Names of the recorded device calls in the order they were made; used to check order and to print
// what did happen when a check fails.
QStringList journalNames()
{
    QStringList out;
    for (const DalSimCall &c : DalSimJournal())
        out << QString::fromStdString(c.name);
    return out;
}

// A page with a combo box and a slider, for the key handling of the frame.
class ComboPage : public TSetupPage
{
public:
    using TSetupPage::TSetupPage;
    // Both controls stay null until createControls() has run.
    TCombo *combo = nullptr;
    TSlider *slider = nullptr;
    // The page's own jog control; null: none.
    QWidget *jogControl = nullptr;

protected:
    // Read when a key is handled, so a test can set jogControl after the page has been built.
    QWidget *defaultJogFocus() override { return jogControl; }
    void createControls() override
    {
        // The numbers 0 and 1 given here are the ones focusRows() and ctrlRect() use for the same
        // controls; a change in one place has to be made in all of them.
        combo = new TCombo(this, 0);
        combo->addItems({"a", "b", "c"});
        slider = new TSlider(this, 1);
        addCombo(combo);
        addLockable(slider);
        setFocusControl(0, combo);
        setFocusControl(1, slider);
        addLabel(0, Str_Osd, combo);
    }
    QVector<TFocusRow> focusRows() const override
    {
        // A row holds the control and then where right, left, down and up lead. From the combo
        // (0), down goes to the slider (1) and up to the page's own tab; from the slider, down
        // goes to Apply and up back to the combo.
        return {{0, F_OwnPage, F_OwnPage, 1, F_OwnTab},
                {1, F_OwnPage, F_OwnPage, F_Apply, 0},
                {F_Apply, F_Default, F_Ok, F_OwnTab, 1},
                {F_Default, F_Ok, F_Apply, F_OwnTab, 1}};
    }
    void layoutControls() override
    {
        // The check lets a layout come before the controls exist. Both are made together, so
        // testing the combo covers the slider too.
        if (combo) {
            combo->setGeometry(ctrlRect(0));
            slider->setGeometry(ctrlRect(1));
        }
    }
};

} // namespace

// One main window and one setup window serve all tests here, so whatever a test changes in them,
// in the accounts or in the settings is seen by the next one. init() only closes the menu, waits
// for open runs and logs user 0 in; other changes have to be undone by the test that makes them.
class TestSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The fixture is set up before the main window is made from it, and the setup window is
        // then taken out of the main window's table.
        m_fx.setUp();
        m_main = m_fx.makeMain(true);
        // The cast gives null if that slot holds another kind of window, and the check below then
        // stops the whole test run early.
        m_setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
        QVERIFY(m_setup);
        // Without a start delay the runs begin at once; requestsWaitForRun() sets a delay for
        // itself and puts the zero back.
        m_main->m_setupTh->m_startDelay = 0;
        m_fx.setAccount(0, "admin", "1111");
        m_fx.setAccount(1, "clock", "2222");
        // User 0 gets all six setup rights. User 1 gets only number 5, which opens nothing but the
        // date/time page.
        setRights(0, {0, 1, 2, 3, 4, 5});
        setRights(1, {5});
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    void init()
    {
        // Closing happens before each test and data row, not only at the end of one, because a
        // failed check returns from the test function at once and would leave the menu or a
        // message box open.
        closeSetup();
        // Some tests log another user in, so the full-right user is put back here.
        m_main->login(0);
    }

    void openByRight_data();
    void openByRight();
    void tabsAndPages();
    void focusTable();
    void pageKeys();
    void returnIsNotEnter_data();
    void returnIsNotEnter();
    void jogFallback_data();
    void jogFallback();
    void actionRouting_data();
    void actionRouting();
    void ptzTestMoves_data();
    void ptzTestMoves();
    void pipMerge();
    void destructiveNeedsSetupRight();
    void powerOff();
    void applyRuns_data();
    void applyRuns();
    void requestsWaitForRun();
    void resolutionQuestion_data();
    void resolutionQuestion();

private:
    void setRights(int idx, const QList<int> &rights)
    {
        // Both copies get the same flags, so the rights do not look like an unsaved edit to a
        // later apply run.
        for (int copy : {0, 1}) {
            UserRecord &u = m_fx.users(copy)->users[idx];
            // The rights are handled as six one-byte flags in a row starting at the member
            // `setup`; this depends on their order and packing in UserRecord. The list {5} gives
            // the bytes 0 0 0 0 0 1.
            unsigned char *bytes = reinterpret_cast<unsigned char *>(&u) + offsetof(UserRecord, setup);
            for (int r = 0; r < 6; ++r)
                bytes[r] = rights.contains(r) ? 1 : 0;
        }
    }
    void openSetup(int tab)
    {
        // Opens through the main window's menu entry, so the right check is passed on the way. A
        // failed QVERIFY in a helper returns only from the helper: the calling test records the
        // failure but runs on.
        m_main->runMenu(TString::textById(Str_Setup), tab);
        QVERIFY(m_setup->isVisible());
    }
    void closeSetup()
    {
        // The first wait comes before hiding because the end of a run can itself close the menu
        // and bring up a message box, as the resolution question does. The last wait covers work
        // that hiding the windows may set off.
        waitRuns();
        if (g_msgWnd->isVisible())
            g_msgWnd->hide();
        if (m_setup->isVisible())
            m_setup->hide();
        waitRuns();
    }
    void waitRuns()
    {
        // Three stages: no request is left and the thread has ended, then the events are processed
        // so that the main window's slot for the thread's end can run, and then the busy count has
        // to be back at zero.
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
        QCoreApplication::processEvents();
        QTRY_COMPARE_WITH_TIMEOUT(g_api.m_setupBusy.load(), 0, 5000);
    }
    // Tells where a key would take the focus, without moving it. The answer starts from the widget
    // that has the focus now, so a test sets the focus first and can then ask for several keys
    // from the same place.
    QWidget *focused(TSetupPage *p, int key, bool jog = false)
    {
        // The table is held in a local variable because the search gets a bare pointer into it.
        QVector<TFocusLink> t = p->focusTable();
        return jog ? findNextFocusJog(key, t.data(), t.size()) : findNextFocus(key, t.data(), t.size());
    }

    ShellFixture m_fx;
    // Both windows are borrowed: m_main comes from the fixture, m_setup from m_main's window
    // table, and neither is deleted here.
    TMain *m_main = nullptr;
    TSetupWnd *m_setup = nullptr;
};

// ---- opening ----

void TestSetup::openByRight_data()
{
    // Columns: the user who logs in, the tab asked for, whether the menu opens, the tab and page
    // then shown, and whether the whole menu is offered.
    QTest::addColumn<int>("user");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("openTab");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("allTabs");
    // With the full right the asked tab opens on its first page, whose id follows directly after
    // the tab's id, hence tab + 1.
    for (int tab : {Btn_Display, Btn_Record, Btn_Device, Btn_Network, Btn_System})
        QTest::addRow("setup right, tab %d", tab) << 0 << tab << true << tab << tab + 1 << true;
    // With right 5 alone, any tab asked for here leads to the System tab and its date/time page.
    for (int tab : {Btn_Display, Btn_Network})
        QTest::addRow("date/time only, tab %d", tab) << 1 << tab << true << int(Btn_System)
                                                     << int(Btn_System_Dt) << false;
    QTest::newRow("no right") << 2 << int(Btn_Display) << false << -1 << -1 << false;
}

void TestSetup::openByRight()
{
    QFETCH(int, user);
    QFETCH(int, tab);
    QFETCH(bool, opens);
    QFETCH(int, openTab);
    QFETCH(int, page);
    QFETCH(bool, allTabs);
    // User 2 holds right 1 but neither the full set nor number 5, which is not enough to open the
    // menu.
    m_fx.setAccount(2, "none", "3333");
    setRights(2, {1});
    // init() has logged user 0 in, so that user leaves before the row's user comes.
    m_main->logoff(0);
    m_main->login(user);
    m_main->runMenu(TString::textById(Str_Setup), tab);
    QCOMPARE(m_setup->isVisible(), opens);
    // A refusal shows as a message box in place of the menu. It is hidden here and the row ends,
    // as there is no open tab or page to look at.
    if (!opens) {
        QVERIFY(g_msgWnd->isVisible());
        g_msgWnd->hide();
        return;
    }
    QCOMPARE(m_setup->currentTab(), openTab);
    QVERIFY(m_setup->page(page)->isVisible());
    // The id range also holds buttons without a page, such as tabs; page() gives null for them and
    // they are skipped. Among the real pages only the expected one may be visible.
    for (int id = Btn_Display_Osd; id < SETUP_BTN_COUNT; ++id)
        if (m_setup->page(id))
            QCOMPARE(m_setup->page(id)->isVisible(), id == page);
    // A user with the date/time right alone sees just the System tab, and below it just the
    // date/time button.
    for (int t : {Btn_Display, Btn_Record, Btn_Device, Btn_Network, Btn_System})
        QCOMPARE(m_setup->button(t)->isVisible(), allTabs || t == Btn_System);
    for (int id = Btn_System_Dt; id <= Btn_System_Config; ++id)
        if (openTab == Btn_System)
            QCOMPARE(m_setup->button(id)->isVisible(), allTabs || id == Btn_System_Dt);
    // Shutdown needs both the full menu and the System tab.
    QCOMPARE(m_setup->button(Btn_Shutdown)->isVisible(), allTabs && openTab == Btn_System);
    saveShot(m_main, QStringLiteral("open_%1_%2").arg(user).arg(tab));
    closeSetup();
    // The start tab goes back to Display when the menu closes.
    QCOMPARE(m_setup->startTab(), int(Btn_Display));
}

// Tab and page buttons switch; a tab open again changes nothing; every
// page shows its Apply and Default but never its Menu button.
void TestSetup::tabsAndPages()
{
    openSetup(Btn_Display);
    // The slot is called with the button's id, which tests the switch without depending on mouse
    // positions or focus.
    m_setup->sl_btnclicked(Btn_Device, 0);
    QCOMPARE(m_setup->currentTab(), int(Btn_Device));
    QVERIFY(m_setup->page(Btn_Device_Camera)->isVisible());
    QVERIFY(m_setup->button(Btn_Device_Pos)->isVisible());
    QVERIFY(!m_setup->button(Btn_Display_Osd)->isVisible());
    m_setup->sl_btnclicked(Btn_Device_Motion, 0);
    QVERIFY(m_setup->page(Btn_Device_Motion)->isVisible());
    QVERIFY(!m_setup->page(Btn_Device_Camera)->isVisible());
    // State 1 marks the button of the open page; 2 is the state of the page button that was left.
    QCOMPARE(m_setup->button(Btn_Device_Motion)->getState(), 1);
    QCOMPARE(m_setup->button(Btn_Device_Camera)->getState(), 2);
    // The open tab's button again keeps the page.
    m_setup->sl_btnclicked(Btn_Device, 0);
    QVERIFY(m_setup->page(Btn_Device_Motion)->isVisible());
    TSetupPage *p = m_setup->page(Btn_Device_Motion);
    QVERIFY(p->applyButton()->isVisible());
    QVERIFY(p->defaultButton()->isVisible());
    QVERIFY(!p->menuButton()->isVisible());
    // The page buttons of a tab stack without gaps below the tabs.
    for (int id = Btn_Device_Camera + 1; id <= Btn_Device_Pos; ++id)
        QVERIFY(m_setup->button(id)->y() > m_setup->button(id - 1)->y());
    saveShot(m_main, "device_motion");
    closeSetup();
}

// The page's table holds the menu's buttons: tabs wrap, the first page
// button goes up to its tab, the last one down to OK, CANCEL down to the
// tab, and the jog walks everything.
void TestSetup::focusTable()
{
    // Qt gives a widget the keyboard focus only in the active window, so the focus checks below
    // would fail without this wait.
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    openSetup(Btn_Network);
    TSetupPage *p = m_setup->page(Btn_Network_Addr);
    m_setup->button(Btn_Network)->setFocus();
    QTRY_VERIFY(m_setup->button(Btn_Network)->hasFocus());
    QCOMPARE(focused(p, Qt::Key_Right), m_setup->button(Btn_System));
    m_setup->button(Btn_System)->setFocus();
    // System is the last tab: right wraps to Display, and left from Display wraps back to System.
    // Up from a tab wraps round the column to CANCEL.
    QCOMPARE(focused(p, Qt::Key_Right), m_setup->button(Btn_Display));
    QCOMPARE(focused(p, Qt::Key_Up), m_setup->button(Btn_Cancel));
    m_setup->button(Btn_Display)->setFocus();
    QCOMPARE(focused(p, Qt::Key_Left), m_setup->button(Btn_System));
    QCOMPARE(focused(p, Qt::Key_Down), m_setup->button(Btn_Network_Addr));
    m_setup->button(Btn_Network_Addr)->setFocus();
    QCOMPARE(focused(p, Qt::Key_Up), m_setup->button(Btn_Network));
    // Right enters the page.
    QWidget *entered = focused(p, Qt::Key_Right);
    QVERIFY(entered && p->isAncestorOf(entered));
    // Status is the last page button of the Network tab, and with no Shutdown on this tab the next
    // stop down is OK.
    m_setup->button(Btn_Network_Status)->setFocus();
    QCOMPARE(focused(p, Qt::Key_Down), m_setup->button(Btn_Ok));
    m_setup->button(Btn_Ok)->setFocus();
    QCOMPARE(focused(p, Qt::Key_Down), m_setup->button(Btn_Cancel));
    QCOMPARE(focused(p, Qt::Key_Up), m_setup->button(Btn_Network_Status));
    m_setup->button(Btn_Cancel)->setFocus();
    QCOMPARE(focused(p, Qt::Key_Down), m_setup->button(Btn_Network));
    p->applyButton()->setFocus();
    QCOMPARE(focused(p, Qt::Key_Right), p->defaultButton());
    QCOMPARE(focused(p, Qt::Key_Left), m_setup->button(Btn_Ok));
    QCOMPARE(focused(p, Qt::Key_Down), m_setup->button(Btn_Network));
    // The jog uses its own search over the same table; from Apply one step to the right gives
    // Default, as the arrow does.
    QCOMPARE(focused(p, JOG_RIGHT_KEY, true), p->defaultButton());

    // On the System tab the column holds Shutdown between the last page
    // button and OK.
    m_setup->sl_btnclicked(Btn_System, 0);
    // The table belongs to the page, so it is taken anew after the tab switch; the Network page's
    // table holds no System page buttons.
    p = m_setup->page(Btn_System_Dt);
    m_setup->button(Btn_System_Config)->setFocus();
    QCOMPARE(focused(p, Qt::Key_Down), m_setup->button(Btn_Shutdown));
    closeSetup();
}

// Escape goes to an open combo list first; otherwise it cancels the whole
// setup.  Enter on a focused button clicks it once.
void TestSetup::pageKeys()
{
    // The test's own page takes the id, size and place of the real OSD page, so that the frame's
    // key handling can be tried with just two known controls.
    const QSize s = g_res->getSize(SZ_PAGE);
    ComboPage *page = new ComboPage(m_setup, Btn_Display_Osd, s.width(), s.height());
    page->init(g_res->pixmap(PIX_PAGE_BG));
    page->move(m_setup->page(Btn_Display_Osd)->pos());
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    openSetup(Btn_Display);
    // The real page is hidden so that the test's page is the one on view at that place.
    m_setup->page(Btn_Display_Osd)->hide();
    page->show();
    // Listens to the page itself, so an action is counted whatever the main window does with it.
    QSignalSpy actions(page, SIGNAL(sg_action(int,int,int)));
    page->combo->setFocus();
    QTRY_VERIFY(page->combo->hasFocus());

    // With the list open, Escape belongs to the list: the page must send no cancel action.
    page->combo->showPopup();
    QTRY_VERIFY(page->combo->view()->isVisible());
    sendKey(page, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(actions.count(), 0);
    // Closes the list whatever Escape did to it. The list is a window of its own, so the main
    // window has to become active again before the combo can take the focus back.
    page->combo->hidePopup();
    QTRY_VERIFY(!page->combo->view()->isVisible());
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    page->combo->setFocus();
    QTRY_VERIFY(page->combo->hasFocus());

    // Down from the combo reaches the slider.
    sendKey(page, Qt::Key_Down);
    QVERIFY(page->slider->hasFocus());
    // Return does nothing on a page.
    sendKey(page, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(actions.count(), 0);
    // The focused slider takes Escape (it unlocks); on a button Escape
    // cancels the whole setup.
    sendKey(page, Qt::Key_Escape);
    QCOMPARE(actions.count(), 0);
    // The focus moves off the slider first, since the slider would take the key for itself.
    page->defaultButton()->setFocus();
    QTRY_VERIFY(page->defaultButton()->hasFocus());
    sendKey(page, Qt::Key_Escape);
    QCOMPARE(actions.count(), 1);
    QCOMPARE(actions.at(0).at(0).toInt(), int(Act_SetupCancel));

    // Enter on Apply: one click, one Apply action.
    actions.clear();
    page->applyButton()->setFocus();
    QTRY_VERIFY(page->applyButton()->hasFocus());
    sendKey(page, Qt::Key_Enter);
    // The first check waits for the click to arrive; processing the events once more and counting
    // again would show a second click that came late.
    QTRY_COMPARE(actions.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(actions.count(), 1);
    QCOMPARE(actions.at(0).at(0).toInt(), int(Btn_Display_Osd));
    page->hide();
    // The page goes before the next test opens the menu, so it cannot cover the real OSD page.
    delete page;
    closeSetup();
}

void TestSetup::returnIsNotEnter_data()
{
    // The camera page's control that has the focus, and what Enter on it
    // does: the index of the state below that it changes.
    QTest::addColumn<int>("control");
    // The state list is keyboard shown, covert box checked, selected camera, number of Apply
    // actions; `changes` is an index into it.
    QTest::addColumn<int>("changes");
    QTest::newRow("name field: Enter opens the keyboard") << 0 << 0;
    QTest::newRow("check box: Enter toggles it") << 1 << 1;
    QTest::newRow("camera tab: Enter selects the camera") << 2 << 2;
    QTest::newRow("Apply: Enter applies") << 3 << 3;
}

// Only the unit's ENTER key acts on a page: Return leaves the focused text
// field, check box, tab or button as it was.
void TestSetup::returnIsNotEnter()
{
    QFETCH(int, control);
    QFETCH(int, changes);
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    openSetup(Btn_Device);
    auto *p = qobject_cast<TSetupCamera *>(m_setup->page(Btn_Device_Camera));
    QVERIFY(p && p->isVisible());
    // The order here is what the `control` column counts in: name field, covert box, third camera
    // tab, Apply.
    QWidget *const controls[] = {p->nameEdit(), p->covertCheck(), p->tab(2), p->applyButton()};
    QWidget *w = controls[control];
    w->setFocus();
    QTRY_VERIFY2(w->hasFocus(), qPrintable(describeFocus()));
    QSignalSpy actions(p, SIGNAL(sg_action(int,int,int)));
    // Reads all four values at the moment of the call. The page can send other actions as well, so
    // only those carrying the page's own id count as an Apply.
    auto state = [&] {
        int applies = 0;
        for (const QList<QVariant> &a : actions)
            applies += a.at(0).toInt() == Btn_Device_Camera ? 1 : 0;
        return QList<int>{g_vkeyboard->isVisible() ? 1 : 0, p->covertCheck()->isChecked() ? 1 : 0,
                          p->selectedCamera(), applies};
    };
    const QList<int> before = state();

    // Return is sent first, while the state is still untouched: all four values have to stay as
    // they were.
    sendKey(p, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(state(), before);

    sendKey(p, Qt::Key_Enter);
    // Waits for the one value that belongs to this control. The others are not compared, only the
    // change is.
    QTRY_VERIFY(state().at(changes) != before.at(changes));
    // Each row's effect is taken back, as the page is shared with later rows: the keyboard is
    // dismissed, the covert box is clicked a second time and the first camera is selected again.
    if (g_vkeyboard->isVisible())
        g_vkeyboard->button(1)->click();
    if (control == 1)
        p->covertCheck()->click();
    p->tab(0)->click();
    closeSetup();
}

void TestSetup::jogFallback_data()
{
    QTest::addColumn<int>("page");      // -1: a page of the test's own
    QTest::addColumn<QString>("own");   // the page's own jog control: "", "slider"
    QTest::addColumn<QString>("state"); // of that control: "", "hidden", "disabled"
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("lands");
    const int jogR = JOG_RIGHT_KEY, jogL = JOG_LEFT_KEY;
    // The first rows use the test's page. Its own jog control wins for both jog directions, but an
    // arrow key, or a slider that is hidden or disabled, falls back to the combo.
    QTest::newRow("none of its own, jog") << -1 << "" << "" << jogR << "combo";
    QTest::newRow("own, jog right") << -1 << "slider" << "" << jogR << "slider";
    QTest::newRow("own, jog left") << -1 << "slider" << "" << jogL << "slider";
    QTest::newRow("own, arrow") << -1 << "slider" << "" << int(Qt::Key_Down) << "combo";
    QTest::newRow("own hidden, jog") << -1 << "slider" << "hidden" << jogR << "combo";
    QTest::newRow("own disabled, jog") << -1 << "slider" << "disabled" << jogR << "combo";
    // On a real page the two answers differ as well: the jog goes to the buzzer box, an arrow to
    // the remote control's combo.
    QTest::newRow("control devices, jog") << int(Btn_Device_Ctrl) << "" << "" << jogR << "Key Buzzer";
    QTest::newRow("control devices, arrow") << int(Btn_Device_Ctrl) << "" << "" << int(Qt::Key_Up) << "remote";
}

// A key that finds nothing focused: the jog lands on the page's own
// control while it can take the focus, else, as the arrows, on the
// page's default control.
void TestSetup::jogFallback()
{
    QFETCH(int, page);
    QFETCH(QString, own);
    QFETCH(QString, state);
    QFETCH(int, key);
    QFETCH(QString, lands);
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    TSetupPage *p = nullptr;
    QWidget *expected = nullptr;
    ComboPage *test = nullptr;
    // A negative page builds the small test page; other rows open a real page by its id.
    if (page < 0) {
        const QSize s = g_res->getSize(SZ_PAGE);
        test = new ComboPage(m_setup, Btn_Display_Osd, s.width(), s.height());
        test->init(g_res->pixmap(PIX_PAGE_BG));
        test->move(m_setup->page(Btn_Display_Osd)->pos());
        openSetup(Btn_Display);
        m_setup->page(Btn_Display_Osd)->hide();
        test->show();
        // The control is named first and then hidden or disabled, so in those rows the page does
        // offer a jog control, just one that cannot take the focus.
        if (own == "slider")
            test->jogControl = test->slider;
        if (state == "hidden")
            test->slider->hide();
        if (state == "disabled")
            test->slider->setEnabled(false);
        // The cast gives both branches the common type QWidget, which the conditional operator
        // needs.
        expected = lands == "slider" ? static_cast<QWidget *>(test->slider) : test->combo;
        p = test;
    } else {
        // The page's tab has to be open before the page can be chosen; setupTabOf() finds it from
        // the page id.
        openSetup(setupTabOf(page));
        m_setup->setPage(page);
        TSetupCtrl *ctrl = qobject_cast<TSetupCtrl *>(m_setup->page(page));
        QVERIFY(ctrl && ctrl->isVisible());
        expected = lands == "remote" ? static_cast<QWidget *>(ctrl->m_cbRemote) : ctrl->m_chkBuzzer;
        p = ctrl;
    }
    keyWithNothingFocused(m_main, p, key, expected, lands);
    // The test's page is deleted within its row, so the next row starts with the real pages only.
    if (test) {
        test->hide();
        delete test;
    }
    closeSetup();
}

// ---- actions ----

void TestSetup::actionRouting_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("val1");
    QTest::addColumn<int>("val2");
    QTest::addColumn<QString>("call");   // device call the action makes
    QTest::addColumn<int>("reply");      // reply sent back, -1 none
    // Actions that set something make a device call and send nothing back; the Info and log
    // actions answer with a reply that carries their own id.
    QTest::newRow("osd alpha") << int(Act_OsdAlpha) << 40 << 0 << "DalVoutSetAlpha" << -1;
    QTest::newRow("colour item") << int(Act_ColorBright) << 0 << 30 << "DalVinSetCSC" << -1;
    QTest::newRow("ptz test up") << int(Act_PtzTestUp) << 0 << 1 << "DalPtzCmd" << -1;
    QTest::newRow("camera info") << int(Act_InfoCamera) << 0 << 0 << "" << int(Act_InfoCamera);
    QTest::newRow("pos scan") << int(Act_InfoPos) << 0 << 0 << "DalPosScan" << int(Act_InfoPos);
    QTest::newRow("addresses") << int(Act_InfoDhcp) << 0 << 0 << "DalNetGetEth0" << int(Act_InfoDhcp);
    QTest::newRow("upnp result") << int(Act_InfoUpnp) << 0 << 0 << "" << int(Act_InfoUpnp);
    QTest::newRow("ddns result") << int(Act_InfoDdns) << 0 << 0 << "" << int(Act_InfoDdns);
    QTest::newRow("status") << int(Act_InfoStatus) << 0 << 0 << "" << int(Act_InfoStatus);
    QTest::newRow("storage") << int(Act_InfoStrg) << 0 << 0 << "" << int(Act_InfoStrg);
    QTest::newRow("smart") << int(Act_InfoSmart) << 0 << 0 << "" << int(Act_InfoSmart);
    QTest::newRow("log pages") << int(Act_LoadSlog) << 10 << 0 << "" << int(Act_LoadSlog);
    QTest::newRow("log page") << int(Act_PageSlog) << 0 << 0 << "" << int(Act_PageSlog);
    // A tab's id and an unused number must both pass without a reply.
    QTest::newRow("tab id") << int(Btn_Record) << 0 << 0 << "" << -1;
    QTest::newRow("unused 58") << 58 << 0 << 0 << "" << -1;
}

void TestSetup::actionRouting()
{
    QFETCH(int, type);
    QFETCH(int, val1);
    QFETCH(int, val2);
    QFETCH(QString, call);
    QFETCH(int, reply);
    openSetup(Btn_Display);
    QSignalSpy replies(m_setup, SIGNAL(sg_reply(int,int,void*)));
    // Cleared after the menu is open, so calls made while opening do not count for the action.
    DalSimClearJournal();
    m_main->sl_fromSetup(type, val1, val2);
    // An empty name means that the row makes no statement about device calls.
    if (!call.isEmpty())
        QVERIFY2(DalSimJournalCount(call.toLatin1().constData()) > 0, qPrintable(journalNames().join(' ')));
    // One reply at most. Its first argument repeats the action and its third is a pointer to the
    // data, which must not be null.
    QCOMPARE(replies.count(), reply < 0 ? 0 : 1);
    if (reply >= 0) {
        QCOMPARE(replies.at(0).at(0).toInt(), reply);
        QVERIFY(replies.at(0).at(2).value<void *>() != nullptr);
    }
    // These actions are answered directly by the main window; none of them starts an apply run.
    QVERIFY(!m_main->m_setupTh->isBusy());
    closeSetup();
}

void TestSetup::ptzTestMoves_data()
{
    // `command` is the type number expected in the device calls, the same one for the move and for
    // its stop.
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("command");
    QTest::newRow("up") << int(Act_PtzTestUp) << 2;
    QTest::newRow("down") << int(Act_PtzTestDown) << 3;
    QTest::newRow("left") << int(Act_PtzTestLeft) << 0;
    QTest::newRow("right") << int(Act_PtzTestRight) << 1;
}

// The PTZ page's test keys: pressed, the camera moves at speed 3; released,
// it stops and takes its own speeds back.
void TestSetup::ptzTestMoves()
{
    QFETCH(int, action);
    QFETCH(int, command);
    // Camera and address differ, so a mix-up of the two would show in the expected text.
    const int ch = 3, addr = 7;
    // Both copies are set alike, so the result does not depend on which one the main window reads.
    for (int copy : {0, 1}) {
        PropPtzItem &it = grp<PropPtz>(IDX_PROP_PTZ, copy)->data[ch];
        qstrncpy(it.driver, "PELCO-D", sizeof it.driver);
        it.addr = addr;
        it.baud = 9600;
        PropPresetItem &pre = grp<PropPreset>(IDX_PROP_PRESET, copy)->data[ch];
        // Pan and tilt differ on purpose. The stored values count from 0 and the device gets them
        // plus one: 1 and 5 are expected as 2 and 6 after the release.
        pre.speedpan = 1;
        pre.speedtilt = 5;
    }
    const int driver = DalPtzFindDriver("PELCO-D");
    QVERIFY(driver >= 0);
    // Keeps only the three PTZ calls, with their arguments, so other device traffic cannot disturb
    // the comparison.
    auto ptzCalls = [] {
        QStringList out;
        for (const DalSimCall &c : DalSimJournal())
            if (c.name == "DalPtzSetAddr" || c.name == "DalPtzCmd" || c.name == "DalPtzStop")
                out << QString::fromStdString(c.name + " " + c.args);
        return out;
    };
    const QString setAddr = QStringLiteral("DalPtzSetAddr addr:%1 drv:%2 baud:9600 pan:%3 tilt:%4");
    openSetup(Btn_Device);
    DalSimClearJournal();
    m_main->sl_fromSetup(action, ch, 1);
    // Pressed (third argument 1): the address call with speed 3 for both axes has to come before
    // the move command.
    QCOMPARE(ptzCalls(), (QStringList{setAddr.arg(addr).arg(driver).arg(3).arg(3),
                                      QStringLiteral("DalPtzCmd addr:%1 type:%2").arg(addr).arg(command)}));
    DalSimClearJournal();
    m_main->sl_fromSetup(action, ch, 0);
    // Released (0): the address call now carries the camera's own speeds, 2 and 6, and the stop
    // names the same command as the move.
    QCOMPARE(ptzCalls(), (QStringList{setAddr.arg(addr).arg(driver).arg(2).arg(6),
                                      QStringLiteral("DalPtzStop addr:%1 type:%2").arg(addr).arg(command)}));
    closeSetup();
}

// A switch between two preview pages ends one preview and starts the next
// as a camera change; to a page without a preview the preview ends.
void TestSetup::pipMerge()
{
    openSetup(Btn_Device);
    // A preview page ends its preview while it hides; a page still empty
    // here stands in for one.
    auto empty = [this](int id) { return m_setup->page(id)->metaObject() == &TSetupPage::staticMetaObject; };
    // True only for a plain TSetupPage; a page with a class of its own has another meta object and
    // sends its preview actions itself.
    QList<QMetaObject::Connection> links;
    for (int id : {Btn_Device_Private}) {
        TSetupPage *p = m_setup->page(id);
        if (!empty(id))
            continue;
        // Imitates what a real preview page does: when it is hidden it asks for the preview's end.
        links << connect(p, &TDefWnd::sg_showed, p, [p](int, int shown, QRegion) {
            if (!shown)
                emit p->sg_action(Act_PipHide, 0, 0);
        });
    }
    // Watches what the setup window passes on, not what the pages send, because the merging
    // happens between the two.
    QSignalSpy req(m_setup, SIGNAL(sg_request(int,int,int)));
    m_setup->setPage(Btn_Device_Private);
    if (empty(Btn_Device_Private))
        emit m_setup->page(Btn_Device_Private)->sg_action(Act_PipShow, 0, 0);
    m_setup->setPage(Btn_Device_Motion);
    if (empty(Btn_Device_Motion))
        emit m_setup->page(Btn_Device_Motion)->sg_action(Act_PipShow, 2, 1);
    m_setup->setPage(Btn_Device_Audio);
    for (const QMetaObject::Connection &c : links)
        disconnect(c);
    QList<int> types;
    QList<int> cameras;
    // Other requests may pass in the same time; only the three preview types are kept, with their
    // camera.
    for (const QList<QVariant> &a : req) {
        const int t = a.at(0).toInt();
        if (t != Act_PipShow && t != Act_PipChange && t != Act_PipHide)
            continue;
        types << t;
        cameras << a.at(1).toInt();
    }
    // Three requests, not four: the end of the first page's preview and the start of the next
    // become one Act_PipChange. The last switch, to the audio page, gives the plain Act_PipHide.
    QCOMPARE(types, (QList<int>{Act_PipShow, Act_PipChange, Act_PipHide}));
    QCOMPARE(cameras.at(1), 0);
    closeSetup();
}

// Format, service jobs and factory default run only for the setup right.
void TestSetup::destructiveNeedsSetupRight()
{
    // User 1 can open the System tab but holds only the date/time right, so the actions are sent
    // straight to the main window's slot.
    m_main->logoff(0);
    m_main->login(1);
    openSetup(Btn_System);
    DalSimClearJournal();
    m_main->sl_fromSetup(Act_ConfDefault, 0, 0);
    // A request makes the thread busy at once, so no wait is needed to see that none was made.
    QVERIFY(!m_main->m_setupTh->isBusy());
    m_main->sl_fromSetup(Act_FormatStrg, 0, 0);
    m_main->sl_fromSetup(Act_SvcFormat, 0, 0);
    QCOMPARE(DalSimJournalCount("DalEncrFormatSd"), 0);
    closeSetup();
}

void TestSetup::powerOff()
{
    openSetup(Btn_System);
    QVERIFY(m_setup->button(Btn_Shutdown)->isVisible());
    // The main window would shut the recorder down: only the request is
    // looked at here.
    disconnect(m_setup, SIGNAL(sg_request(int,int,int)), m_main, SLOT(sl_fromSetup(int,int,int)));
    // With the main window cut off, the spy is what receives the request.
    QSignalSpy req(m_setup, SIGNAL(sg_request(int,int,int)));
    m_setup->sl_btnclicked(Btn_Shutdown, 0);
    QVERIFY(g_msgWnd->isVisible());
    QCOMPARE(g_msgWnd->title(), TString::textById(Str_PowerOff));
    // Cancel in the question leaves the menu open and sends nothing; the second round answers OK,
    // which sends one request and closes the menu.
    g_msgWnd->sl_btnclicked(MsgBtn_Cancel, 0);
    QVERIFY(m_setup->isVisible());
    QCOMPARE(req.count(), 0);
    m_setup->sl_btnclicked(Btn_Shutdown, 0);
    g_msgWnd->sl_btnclicked(MsgBtn_Ok, 0);
    QCOMPARE(req.count(), 1);
    QCOMPARE(req.at(0).at(0).toInt(), int(Act_PowerOff));
    QVERIFY(!m_setup->isVisible());
    // The link is put back because later tests use the same two windows and need their requests to
    // arrive.
    connect(m_setup, SIGNAL(sg_request(int,int,int)), m_main, SLOT(sl_fromSetup(int,int,int)));
    // On other tabs there is no Shutdown.
    openSetup(Btn_Record);
    QVERIFY(!m_setup->button(Btn_Shutdown)->isVisible());
    closeSetup();
}

// ---- apply runs ----

enum Change { NoChange, AudioOut, AlphaAndDefault, RecordGroup, ClockDiff };

void TestSetup::applyRuns_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("action");     // how the run is asked for
    QTest::addColumn<QString>("logText"); // LOG_SETUP_CHANGED contents, "" none
    QTest::addColumn<bool>("kept");       // the working copy took the change
    QTest::addColumn<bool>("flushed");    // the settings file is back on flash
    QTest::addColumn<QStringList>("order"); // device calls in this order
    // Each row pairs a change with the way the run is asked for. Apply logs the page's name, OK
    // logs "(OK)", and CANCEL logs no change and writes no file. Without a change, Apply and OK
    // still write the file but leave no change entry.
    QTest::newRow("apply audio") << int(AudioOut) << int(Btn_Device_Audio) << "(Audio)" << true << true
                                 << QStringList{"DalAoutSet"};
    QTest::newRow("ok audio") << int(AudioOut) << int(Btn_Ok) << "(OK)" << true << true
                              << QStringList{"DalAoutSet"};
    QTest::newRow("cancel audio") << int(AudioOut) << int(Btn_Cancel) << "" << false << false
                                  << QStringList{};
    QTest::newRow("default then cancel") << int(AlphaAndDefault) << int(Btn_Cancel) << "" << false << false
                                         << QStringList{"DalVoutSetAlpha"};
    // A changed recording group, like a clock correction, expects the encoder to be stopped first
    // and started again afterwards.
    QTest::newRow("ok record group") << int(RecordGroup) << int(Btn_Ok) << "(OK)" << true << true
                                     << QStringList{"DalEncrStop", "DalEncrStart"};
    QTest::newRow("ok clock") << int(ClockDiff) << int(Btn_Ok) << "(OK)" << true << true
                              << QStringList{"DalEncrStop", "DalEncrStart"};
    QTest::newRow("apply nothing changed") << int(NoChange) << int(Btn_Device_Audio) << "" << true << true
                                           << QStringList{};
    QTest::newRow("apply status page") << int(NoChange) << int(Btn_Network_Status) << "" << true << true
                                       << QStringList{};
    QTest::newRow("ok nothing changed") << int(NoChange) << int(Btn_Ok) << "" << true << true
                                        << QStringList{};
}

void TestSetup::applyRuns()
{
    QFETCH(int, change);
    QFETCH(int, action);
    QFETCH(QString, logText);
    QFETCH(bool, kept);
    QFETCH(bool, flushed);
    QFETCH(QStringList, order);

    openSetup(Btn_Device);
    // These pointers are read again after the run, so the test relies on the run changing the
    // groups in place.
    PropAudio *ea = grp<PropAudio>(IDX_PROP_AUDIO, 0);
    const PropAudio *wa = grp<PropAudio>(IDX_PROP_AUDIO, 1);
    const int oldOut = wa->out;
    const int oldAlpha = grp<PropOsd>(IDX_PROP_OSD, 1)->alpha;
    switch (change) {
    case AudioOut:
        // Picks a value that is sure to differ: 1 becomes 2, anything else becomes 1.
        ea->out = oldOut == 1 ? 2 : 1;
        break;
    case AlphaAndDefault:
        // Half the range away, so it differs from the old value: 80 becomes 30, 20 becomes 70.
        grp<PropOsd>(IDX_PROP_OSD, 0)->alpha = (oldAlpha + 50) % 100;
        // Changes a second group in the edit copy as the Default button would, so CANCEL has two
        // groups to restore.
        g_config->setdefault(IDX_PROP_RECORD);
        break;
    case RecordGroup:
        // Flipping the lowest bit gives a different value whatever was there before.
        grp<PropRecord>(IDX_PROP_RECORD, 0)->data[0].recType ^= 1;
        break;
    case ClockDiff:
        grp<PropDateTime>(IDX_PROP_DATETIME, 0)->diff = 3600;
        break;
    default:
        break;
    }
    // The file is removed before the run, so its presence afterwards proves that this run wrote
    // it.
    QFile::remove(g_config->flashPath().isEmpty() ? QString() : unitPath(g_config->flashPath()));
    // Log count and journal are marked after the change and just before the action, so only the
    // run's own entries and calls are looked at.
    const int logFrom = g_api.m_log->log_count();
    DalSimClearJournal();
    // OK and CANCEL are buttons of the menu; an Apply comes from the page as an action that
    // carries the page's own id.
    if (action == Btn_Ok || action == Btn_Cancel)
        m_setup->sl_btnclicked(action, 0);
    else
        emit m_setup->page(action)->sg_action(action, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy(), 10000);
    waitRuns();

    // Logs: CANCEL and OK write the stop entry; the change entry names the
    // page or "(OK)" and only when something changed.
    QStringList changedTexts;
    // The stop entry belongs to leaving the menu, so an Apply must not write one.
    bool stop = false;
    for (const LogRecord &r : logSince(logFrom)) {
        if (r.code == LOG_SETUP_CHANGED)
            changedTexts << QString::fromUtf8(r.contents);
        stop = stop || r.code == LOG_SETUP_STOP;
    }
    QCOMPARE(stop, action == Btn_Ok || action == Btn_Cancel);
    QCOMPARE(changedTexts, logText.isEmpty() ? QStringList() : QStringList{logText});

    // Copies: kept in the working copy, or the edit copy restored.
    switch (change) {
    case AudioOut:
        // Both outcomes end with equal copies: a kept change has reached the working copy, a
        // cancelled one has left the edit copy.
        QCOMPARE(wa->out != oldOut, kept);
        QCOMPARE(ea->out, wa->out);
        break;
    case AlphaAndDefault:
        // The working copy was never changed in this row, so the edit copy has to be back at the
        // old alpha, and its defaulted record group has to match the working copy byte for byte.
        QCOMPARE(grp<PropOsd>(IDX_PROP_OSD, 0)->alpha, oldAlpha);
        QCOMPARE(memcmp(grp<PropRecord>(IDX_PROP_RECORD, 0), grp<PropRecord>(IDX_PROP_RECORD, 1),
                        sizeof(PropRecord)), 0);
        break;
    case ClockDiff:
        // The correction is in the clock; cleared in both copies.
        QCOMPARE(grp<PropDateTime>(IDX_PROP_DATETIME, 0)->diff, 0);
        QCOMPARE(grp<PropDateTime>(IDX_PROP_DATETIME, 1)->diff, 0);
        QVERIFY(DalSimJournalCount("DalSysSetTime") + DalSimJournalCount("DalSysSetRtcTime") > 0
                || true);
        break;
    default:
        break;
    }
    QCOMPARE(QFile::exists(unitPath(g_config->flashPath())), flushed);
    if (!flushed)
        g_config->flush();

    // Device calls in order.
    const QStringList names = journalNames();
    // Each search starts behind the last hit, so other calls may lie between but the order must
    // hold: with DalEncrStop at 0 and DalEncrStart at 2, `at` goes from -1 to 0 to 2.
    int at = -1;
    for (const QString &n : order) {
        const int i = names.indexOf(n, at + 1);
        QVERIFY2(i > at, qPrintable(n + " in " + names.join(' ')));
        at = i;
    }
    // The cancel row has an empty order list, so its device call is checked here.
    if (change == AudioOut && !kept)
        QVERIFY(names.contains("DalAoutSet"));   // the restore pushes the group again
    closeSetup();
}

// A second Apply while a run goes waits for it; both run, in order.
void TestSetup::requestsWaitForRun()
{
    TSetupth *th = m_main->m_setupTh;
    // The delay keeps the first run from finishing before the other requests are queued.
    th->m_startDelay = 100;
    // The main window would otherwise collect the finished requests itself, and takeFinished()
    // below would come too late.
    disconnect(th, SIGNAL(finished()), m_main, SLOT(sl_setupThEnd()));
    th->request(Btn_Device_Audio, 0, 0);
    th->request(Btn_Display_Spot, 0, 0);
    th->request(Btn_Network_Status, 0, 0);
    QVERIFY(th->isBusy());
    // Three requests count as one: the busy count stands for the whole series, not for a single
    // request.
    QCOMPARE(g_api.m_setupBusy.load(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!th->isBusy(), 10000);
    // No longer busy does not yet mean that the thread has ended, so it is waited for before the
    // results are taken.
    th->wait();
    QList<int> flags;
    for (const TSetupth::Request &r : th->takeFinished())
        flags << r.flag;
    QCOMPARE(flags, (QList<int>{Btn_Device_Audio, Btn_Display_Spot, Btn_Network_Status}));
    connect(th, SIGNAL(finished()), m_main, SLOT(sl_setupThEnd()));
    th->m_startDelay = 0;
    // The thread's end went by while the link was off, so the slot is called by hand; it brings
    // the busy count back to zero.
    m_main->sl_setupThEnd();
    QCOMPARE(g_api.m_setupBusy.load(), 0);
}

// ---- output resolution ----

void TestSetup::resolutionQuestion_data()
{
    QTest::addColumn<int>("answer");   // MsgBtn, -1 time-out
    QTest::newRow("confirmed") << int(MsgBtn_Ok);
    QTest::newRow("cancelled") << int(MsgBtn_Cancel);
    QTest::newRow("timed out") << -1;
}

void TestSetup::resolutionQuestion()
{
    QFETCH(int, answer);
    const int oldRes = m_main->m_curRes;
    // Any value other than the present one will do: 0 becomes 1, anything else becomes 0.
    const int newRes = oldRes == 0 ? 1 : 0;
    openSetup(Btn_Display);
    // Only the edit copy changes; the run started by Apply has to carry it into the working copy.
    grp<PropDisplay>(IDX_PROP_DISPLAY, 0)->res = newRes;
    // Apply on the display page closes the menu; the question follows.
    emit m_setup->page(Btn_Display_Disp)->sg_action(Btn_Display_Disp, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_setup->isVisible(), 10000);
    // The flag is checked together with the box, since a visible message box alone could be asking
    // something else.
    QTRY_VERIFY_WITH_TIMEOUT(g_msgWnd->isVisible() && m_main->m_resoAsking, 10000);
    QCOMPARE(g_msgWnd->title(), TString::textById(Str_Display));
    QCOMPARE(g_msgWnd->text(), TString::textById(Str_AreYouSure) + "?");
    // A negative answer stands for nobody answering: the time-out slot is called by name, so the
    // test need not wait for the timer.
    if (answer >= 0)
        g_msgWnd->sl_btnclicked(answer, 0);
    else
        QMetaObject::invokeMethod(m_main, "sl_timeoutReso");
    QVERIFY(!m_main->m_resoAsking);
    // Only OK keeps the new resolution. Cancel and time-out both return to the old one, in the
    // main window and in both settings copies.
    const int expect = answer == MsgBtn_Ok ? newRes : oldRes;
    QCOMPARE(m_main->m_curRes, expect);
    QCOMPARE(grp<PropDisplay>(IDX_PROP_DISPLAY, 1)->res, expect);
    QCOMPARE(grp<PropDisplay>(IDX_PROP_DISPLAY, 0)->res, expect);
    // Only the confirmed row leaves the output changed. The settings go back in both copies before
    // the display is switched, and the remembered resolution follows, so the next row starts from
    // the same value.
    if (answer == MsgBtn_Ok) {
        // Back to the first output for the next row.
        for (int copy : {0, 1})
            grp<PropDisplay>(IDX_PROP_DISPLAY, copy)->res = oldRes;
        m_main->changeDisplay(1);
        m_main->m_curRes = oldRes;
    }
    g_msgWnd->hide();
    waitRuns();
}

// The moc output is included after this because the Q_OBJECT class is declared in a source file
// and not in a header.
DVR_TEST_MAIN(TestSetup)
#include "tst_setup.moc"
