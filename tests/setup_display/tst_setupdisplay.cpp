// The OSD, display, colour, event input, control devices, spot and HD spot
// pages: what each control stores in the edit copy (with the choices'
// meanings), the previews they send to the device and their undoing by
// CANCEL, Default then CANCEL, the camera sequence's exchange rule, the
// layout for several camera counts, the output resolution through its
// question and the apply after the output-reset keys, and the dwell time
// across a restart.
#include <QSignalSpy>

#include <functional>

#include "dalsim_test.h"
#include "edition.h"
#include "setupids.h"
#include "shellfixture.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tdvrapi.h"
#include "threadend.h"
#include "tmsgwnd.h"
#include "tsetupcolor.h"
#include "tsetupctrl.h"
#include "tsetupdisp.h"
#include "tsetupdispseq.h"
#include "tsetupeventin.h"
#include "tsetuposd.h"
#include "tsetuppage.h"
#include "tsetuppages.h"
#include "tsetupspot.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "tslider.h"
#include "testmain.h"

using Field = std::function<int()>;
// QtTest keeps a data column in a QVariant, so the getter type has to be declared as a metatype
// before addColumn<Field>() and QFETCH(Field, ...) compile. A row therefore carries a closure that
// reads the field when the test runs, not a value taken while the table is built.
Q_DECLARE_METATYPE(Field)

namespace {

// Typed access to a property group. Copy 0 is the edit copy the pages write to, copy 1 the working
// copy that APPLY updates.
template <class T>
T *grp(int idx, int copy = 0)
{
    // The cast is unchecked: T has to be the record type that belongs to idx.
    return static_cast<T *>(g_config->getgroup(idx, copy));
}

// Tells controlChanges() which widget class to look up and how to operate it. The rows store it as
// int because the column is declared as int.
enum Kind { Combo, Slider, Check };
// An expected value that means "the working copy's 0/1 value turned over".
const int kToggled = -2;

// Finds a page's control by its id. Ids are unique per widget class at most: on the OSD page both
// a TCombo and a TButton have id 0, so W is part of the key.
template <class W>
W *control(QWidget *page, int id)
{
    // findChildren() also descends into nested widgets, and the first match wins.
    for (W *w : page->findChildren<W *>())
        if (w->m_id == id)
            return w;
    // Null means that the page has no such control. Some callers check this with QVERIFY, others
    // dereference the result directly.
    return nullptr;
}

} // namespace

// One shell and one setup window serve the whole run. init() brings them to a known start before
// each test, but it does not put back values written to the working copy, such as camera counts; a
// test that changes those restores them at its end.
class TestSetupDisplay : public QObject
{
    Q_OBJECT

private slots:
    // The scenario files are written and named in the environment before the fixture and the main
    // window are created, so that the shell comes up on the board with the HD spot output.
    void initTestCase()
    {
        // A board with spot and HD spot outputs.
        QVERIFY(m_scenarioDir.isValid());
        m_hdBoard = m_scenarioDir.filePath("hd.ini");
        m_plainBoard = m_scenarioDir.filePath("plain.ini");
        writeText(m_hdBoard, "[board]\ncpu=2\n[output]\nhdspot=1920x1080,1280x720\n");
        writeText(m_plainBoard, "[board]\ncpu=0\n[output]\nresolutions=1920x1080@60,1280x720@60\n");
        qputenv("DAL_SIM_SCENARIO", QFile::encodeName(m_hdBoard));
        m_fx.setUp();
        m_main = m_fx.makeMain(true);
        m_setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
        QVERIFY(m_setup);
        // No start delay for the setup thread, which keeps the many waits in waitRuns() short.
        m_main->m_setupTh->m_startDelay = 0;
        m_fx.setAccount(0, "admin", "1111");
        for (int copy : {0, 1}) {
            UserRecord &u = m_fx.users(copy)->users[0];
            // Sets six consecutive bytes of the first user's record, starting at the setup member,
            // in both copies. This relies on those members being single bytes that lie next to
            // each other; inserting another member among them would shift which ones are set.
            unsigned char *bytes = reinterpret_cast<unsigned char *>(&u) + offsetof(UserRecord, setup);
            for (int r = 0; r < 6; ++r)
                bytes[r] = 1;
        }
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    // QtTest calls this before each test function and again for each data row. The window is
    // closed first so that no setup run is still going on when the login and the reload take
    // place.
    void init()
    {
        closeSetup();
        m_main->login(0);
        g_config->reload(QString());
    }

    void controlChanges_data();
    void controlChanges();
    void choiceMeanings();
    void sequenceExchange_data();
    void sequenceExchange();
    void sequenceOnPages();
    void duplicateRepairedOnShow();
    void defaultThenCancel_data();
    void defaultThenCancel();
    void previewsUndoneByCancel_data();
    void previewsUndoneByCancel();
    void colourTabs();
    void eventCells_data();
    void eventCells();
    void layoutByCameras_data();
    void layoutByCameras();
    void languageFallback();
    void resolutionThroughQuestion();
    void applyAfterOutputReset_data();
    void applyAfterOutputReset();
    void dwellSurvivesRestart();
    void controllerKeyboardByEdition();
    void boardWithoutSpotOutput();

private:
    // Enters the way a user does, through the menu entry with the tab that holds the page, and
    // then selects the page itself.
    TSetupPage *openPage(int id)
    {
        m_main->runMenu(TString::textById(Str_Setup), setupTabOf(id));
        // QVERIFY expands to a plain return, which does not compile in a function returning a
        // pointer, hence the lambda. A failure is recorded, but openPage() carries on and still
        // returns the page.
        [this] { QVERIFY(m_setup->isVisible()); }();
        m_setup->setPage(id);
        TSetupPage *p = m_setup->page(id);
        [p] { QVERIFY(p && p->isVisible()); }();
        return p;
    }
    // Hides the windows directly instead of pressing CANCEL, so edits may stay in the edit copy;
    // init() reloads it afterwards. It waits before hiding, so that no run is interrupted, and
    // again after, so that whatever the hiding starts has ended too.
    void closeSetup()
    {
        waitRuns();
        if (g_msgWnd->isVisible())
            g_msgWnd->hide();
        if (m_setup->isVisible())
            m_setup->hide();
        waitRuns();
    }
    // Calls the button slot directly, so no mouse position or focus is needed, and then waits
    // until the run has ended. Comparisons after this call see the settled state.
    void cancelSetup()
    {
        m_setup->sl_btnclicked(Btn_Cancel, 0);
        waitRuns();
    }
    // Three steps, in this order: the setup thread is idle and has ended, the events it left in
    // the queue are delivered, and the device interface's busy counter is back to 0. A timeout
    // marks the test as failed but returns only from this helper.
    void waitRuns()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
        QCoreApplication::processEvents();
        QTRY_COMPARE_WITH_TIMEOUT(g_api.m_setupBusy.load(), 0, 5000);
    }
    // Writes the count to both copies; with the edit copy alone, a CANCEL or a reload would bring
    // the old count back in the middle of a test. Callers go back to 16 at their end.
    void setCameras(int n)
    {
        for (int copy : {0, 1})
            grp<PropDevices>(IDX_PROP_DEVICES, copy)->videos = n;
    }

    ShellFixture m_fx;
    // Created by the fixture; the test does not delete it.
    TMain *m_main = nullptr;
    // The setup window from m_main's window table, also not deleted here.
    TSetupWnd *m_setup = nullptr;
    // Working-copy bytes by group index, taken by defaultThenCancel() before it changes them and
    // copied back at its end.
    QMap<int, QByteArray> m_saved;
    // The directory goes away together with this object, so the scenario files exist for the whole
    // run. boardWithoutSpotOutput() loads both of them again near its end.
    QTemporaryDir m_scenarioDir;
    QString m_hdBoard, m_plainBoard;
};

// ---- controls to record fields ----

void TestSetupDisplay::controlChanges_data()
{
    // A row names a control by page, kind and id, says what to do with it, how to read the stored
    // field back, and which action the page has to send. controlChanges() needs no code of its own
    // for a new row unless a new kind of control appears.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    // The index for a combo, the position for a slider. A check box is simply clicked, so its rows
    // put an unused 0 here.
    QTest::addColumn<int>("value");
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QList<int>>("action");   // the last action sent; empty: none at all

    const QList<int> none;
    // These getters fetch the group anew at each call. The row closures capture them by value
    // because they run after this function has returned; a capture by reference would dangle.
    auto dtform = [] { return grp<PropDtForm>(IDX_PROP_DTFORM); };
    auto osd = [] { return grp<PropOsd>(IDX_PROP_OSD); };
    auto bar = [] { return grp<PropInfoBar>(IDX_PROP_INFOBAR); };
    auto disp = [] { return grp<PropDisplay>(IDX_PROP_DISPLAY); };
    auto color = [] { return grp<PropColor>(IDX_PROP_COLOR); };
    auto ctrl = [] { return grp<PropControl>(IDX_PROP_CONTROL); };
    auto spot = [] { return grp<PropSpot>(IDX_PROP_SPOT); };
    auto spothd = [] { return grp<PropSpotHd>(IDX_PROP_SPOTHD); };
    // Packs two fields into one number so that a single comparison covers both: "on" gives the
    // tens, "autoHide" the units. Auto hide is 0 and 1, so 1; show always is 1 and 0, so 10; hide
    // always is 0.
    const Field barFields = [bar] { return bar()->on * 10 + bar()->autoHide; };

    const int osdPage = Btn_Display_Osd;
    QTest::newRow("osd date format") << osdPage << int(Combo) << 0 << 2 << Field([dtform] { return dtform()->date; })
                                     << 2 << none;
    QTest::newRow("osd time format") << osdPage << int(Combo) << 1 << 1 << Field([dtform] { return dtform()->time; })
                                     << 1 << none;
    // The index is looked up by name, since the position in the list depends on the languages
    // loaded. The field is stored as text, so the getter returns 1 when the name matches.
    QTest::newRow("osd language") << osdPage << int(Combo) << 2 << g_string->indexOfLanguage("Korean")
                                  << Field([osd] { return int(qstrcmp(osd()->lang, "Korean") == 0); }) << 1
                                  << none;
    // The alpha slider is found under id -1. Unlike the combos of this page it also sends a
    // preview action, with the new level as the first argument.
    QTest::newRow("osd alpha") << osdPage << int(Slider) << -1 << 5 << Field([osd] { return osd()->alpha; }) << 5
                               << QList<int>{Act_OsdAlpha, 5, 0};
    QTest::newRow("osd on") << osdPage << int(Check) << 0 << 0 << Field([osd] { return osd()->osdOn; })
                            << kToggled << none;
    QTest::newRow("info bar auto hide") << osdPage << int(Combo) << 3 << 0 << barFields << 1 << none;
    QTest::newRow("info bar show always") << osdPage << int(Combo) << 3 << 1 << barFields << 10 << none;
    QTest::newRow("info bar hide always") << osdPage << int(Combo) << 3 << 2 << barFields << 0 << none;
    QTest::newRow("osd hdd usage") << osdPage << int(Combo) << 4 << 1 << Field([osd] { return osd()->hdddisp; })
                                   << 1 << none;

    const int dispPage = Btn_Display_Disp;
    QTest::newRow("display resolution") << dispPage << int(Combo) << 0 << 1 << Field([disp] { return disp()->res; })
                                        << 1 << none;
    QTest::newRow("display device HDMI") << dispPage << int(Combo) << 1 << 2
                                         << Field([disp] { return disp()->device2; }) << 2 << none;
    // The record holds the index, not the seconds: 29 stands for 30 s.
    QTest::newRow("display dwell 30 s") << dispPage << int(Combo) << 2 << 29
                                        << Field([disp] { return disp()->seqdur; }) << 29 << none;
    QTest::newRow("display skip") << dispPage << int(Check) << 1 << 0
                                  << Field([disp] { return disp()->skip_vloss; }) << kToggled << none;
    // Items count cameras from 1 with X at 0, while the orders count from 0. Item 3 stores 2 in
    // orders[0], and the camera that was there, 0, moves to orders[2]. The getter then gives 2 *
    // 10 + 0 = 20, so one number proves both halves of the exchange.
    QTest::newRow("display position 1 camera 3") << dispPage << int(Combo) << 3 << 3
                                                 << Field([disp] { return disp()->orders[0] * 10 + disp()->orders[2]; })
                                                 << 20 << none;
    // Item 0 is X, an empty position, and is stored as -1.
    QTest::newRow("display position 2 X") << dispPage << int(Combo) << 4 << 0
                                          << Field([disp] { return disp()->orders[1]; }) << -1 << none;
    const char *colourNames[4] = {"brightness", "contrast", "saturation", "hue"};
    // The item code sent with Act_DispColor does not follow the slider order. Sliders 0 to 3 are
    // brightness, contrast, saturation and hue, and contrast, slider 1, is sent as 3.
    const int items[4] = {0, 3, 1, 2};
    // The getter indexes from the address of bri, so the four members have to stay adjacent, of
    // one type and in slider order.
    for (int k = 0; k < 4; ++k) {
        QTest::addRow("display %s", colourNames[k])
            << dispPage << int(Slider) << k << 70
            << Field([disp, k] { const PropDisplay *d = disp(); return (&d->bri)[k]; }) << 70
            << QList<int>{Act_DispColor, items[k], 70};
    }

    const int colPage = Btn_Display_Color;
    // Here the action itself differs per slider: the four Act_Color codes follow Act_ColorBright
    // in slider order. The first argument, 0, is the camera, as the page starts on the first tab.
    for (int k = 0; k < 4; ++k) {
        QTest::addRow("colour %s", colourNames[k])
            << colPage << int(Slider) << k << 77
            << Field([color, k] { const PropColorItem &c = color()->data[0]; return (&c.bri)[k]; }) << 77
            << QList<int>{Act_ColorBright + k, 0, 77};
    }

    const int ctrlPage = Btn_Device_Ctrl;
    QTest::newRow("remote id All") << ctrlPage << int(Combo) << 0 << 0 << Field([ctrl] { return ctrl()->dvrid; }) << 0
                                   << none;
    // "All" takes item 0 and "00" item 1, which puts "05" at item 6. The item index is what gets
    // stored.
    QTest::newRow("remote id 05") << ctrlPage << int(Combo) << 0 << 6 << Field([ctrl] { return ctrl()->dvrid; }) << 6
                                  << none;
    QTest::newRow("key buzzer") << ctrlPage << int(Check) << 0 << 0 << Field([ctrl] { return ctrl()->keybuzzer; })
                                << kToggled << none;
    // This list has no "All" entry, so item 0 is "01". The combo is hidden on the edition used
    // here, but it can still be found and still stores its choice.
    QTest::newRow("keyboard id 01") << ctrlPage << int(Combo) << 2 << 0
                                    << Field([ctrl] { return ctrl()->controlid; }) << 0 << none;

    const int spotPage = Btn_Display_Spot;
    QTest::newRow("spot mode") << spotPage << int(Combo) << 1 << 0 << Field([spot] { return spot()->mode; }) << 0
                               << none;
    QTest::newRow("spot dwell") << spotPage << int(Combo) << 2 << 9 << Field([spot] { return spot()->dwell; }) << 9
                                << none;
    QTest::newRow("spot skip") << spotPage << int(Check) << 0 << 0 << Field([spot] { return spot()->skip_vloss; })
                               << kToggled << none;
    // Same packing as on the display page: camera 2 is stored as 1 in orders[0] and camera 1 moves
    // to orders[1] as 0, giving 10.
    QTest::newRow("spot position 1 camera 2") << spotPage << int(Combo) << 3 << 2
                                              << Field([spot] { return spot()->orders[0] * 10 + spot()->orders[1]; })
                                              << 10 << none;

    const int hdPage = Btn_Display_SpotHd;
    QTest::newRow("hd spot resolution") << hdPage << int(Combo) << 0 << 1
                                        << Field([spothd] { return spothd()->res; }) << 1 << none;
    QTest::newRow("hd spot mode") << hdPage << int(Combo) << 2 << 0 << Field([spothd] { return spothd()->mode; }) << 0
                                  << none;
    QTest::newRow("hd spot dwell") << hdPage << int(Combo) << 3 << 5 << Field([spothd] { return spothd()->dwell; })
                                   << 5 << none;
    // The position combos of this page start at id 4, so id 7 is the fourth position, orders[3].
    QTest::newRow("hd spot position 4 X") << hdPage << int(Combo) << 7 << 0
                                          << Field([spothd] { return spothd()->orders[3]; }) << -1 << none;
}

// Operates one control and checks three things: the field in the edit copy, the action the page
// sent, and that the working copy of the page's groups has not changed by a single byte.
void TestSetupDisplay::controlChanges()
{
    QFETCH(int, page);
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(int, value);
    QFETCH(Field, field);
    QFETCH(int, expected);
    QFETCH(QList<int>, action);

    TSetupPage *p = openPage(page);
    const QList<int> groups = setupPageGroups(page);
    QList<QByteArray> work;
    for (int g : groups)
        work << QByteArray(static_cast<const char *>(g_config->getgroup(g, 1)), TProperty::groupSize(g));
    // Read before the control is touched; the check box rows derive their expected value from it.
    const int before = field();
    // Connected after the page has been opened, so actions sent while showing the page are not
    // counted.
    QSignalSpy actions(p, SIGNAL(sg_action(int,int,int)));
    switch (kind) {
    case Combo: {
        TCombo *c = control<TCombo>(p, id);
        QVERIFY(c);
        // The number of choices depends on the board and its outputs, so a missing choice skips
        // the row instead of failing it.
        if (value >= c->count())
            QSKIP("the unit offers fewer choices");
        // From another choice, so that the change is a change.
        if (c->currentIndex() == value) {
            // Setting the index a combo already has emits no change and stores nothing. Stepping
            // to a neighbour first makes the second call a real change, and the check that follows
            // proves that the field can hold something else.
            c->setCurrentIndex(value == 0 ? 1 : 0);
            QVERIFY(field() != expected);
        }
        c->setCurrentIndex(value);
        break;
    }
    case Slider: {
        TSlider *s = control<TSlider>(p, id);
        QVERIFY(s);
        // isHidden() is about the slider itself and is true after an explicit hide, whichever
        // windows are open.
        if (s->isHidden())
            QSKIP("the unit has no such output");
        s->setValue(value);
        break;
    }
    case Check: {
        TButton *b = control<TButton>(p, id);
        QVERIFY(b);
        b->click();
        break;
    }
    }
    // For a toggled row the expected value comes from the old one: a non-zero value becomes 0, and
    // 0 becomes 1.
    QCOMPARE(field(), expected == kToggled ? (before ? 0 : 1) : expected);
    if (action.isEmpty()) {
        // An empty list in the row demands silence, including during the step away from the
        // current index.
        QCOMPARE(actions.count(), 0);
    } else {
        // Only the last action is compared, since one slider change may send more than one.
        QVERIFY(actions.count() > 0);
        const QList<QVariant> last = actions.last();
        QCOMPARE((QList<int>{last.at(0).toInt(), last.at(1).toInt(), last.at(2).toInt()}), action);
    }
    // The working copy waits for Apply.
    for (int i = 0; i < groups.size(); ++i)
        QCOMPARE(QByteArray(static_cast<const char *>(g_config->getgroup(groups[i], 1)),
                            TProperty::groupSize(groups[i])), work[i]);
    cancelSetup();
}

// What the choices stand for, and a field shown again as stored.
void TestSetupDisplay::choiceMeanings()
{
    // Dwell: index i is i + 1 seconds, 60 entries.
    QCOMPARE(g_config->getdata(IDX_DATA_DWELL_SEC).size(), 60);
    // Ties the stored index to the time: the first index is 1 s, the last one, 59, is 60 s.
    QCOMPARE(g_config->getvaluefromindex(IDX_DATA_DWELL_SEC, 0), 1);
    QCOMPARE(g_config->getvaluefromindex(IDX_DATA_DWELL_SEC, 59), 60);

    TSetupPage *p = openPage(Btn_Device_Ctrl);
    TCombo *remote = control<TCombo>(p, TSetupCtrl::IdRemote);
    QCOMPARE(remote->itemText(0), TString::textById(Str_All));
    QCOMPARE(remote->itemText(6), QStringLiteral("05"));
    QCOMPARE(control<TCombo>(p, TSetupCtrl::IdKeyboardId)->itemText(0), QStringLiteral("01"));
    // A stored beep value other than 0 or 1 shows checked and clicks to 0.
    grp<PropControl>(IDX_PROP_CONTROL)->keybuzzer = 5;
    // A value written straight into the record does not reach the widgets by itself. Leaving the
    // page and coming back makes it read its fields again.
    m_setup->setPage(Btn_Device_Camera);
    m_setup->setPage(Btn_Device_Ctrl);
    TButton *buzzer = control<TButton>(p, TSetupCtrl::BtnBuzzer);
    QVERIFY(buzzer->isChecked());
    buzzer->click();
    QCOMPARE(grp<PropControl>(IDX_PROP_CONTROL)->keybuzzer, 0);
    QVERIFY(!buzzer->isChecked());
    cancelSetup();

    // The information bar: "Hide always" stored, shown again.
    p = openPage(Btn_Display_Osd);
    TCombo *bar = control<TCombo>(p, TSetupOsd::IdInfoBar);
    // Index 2 is "Hide always", which stores 0 in autoHide. If the hidden page stored index 0
    // below, autoHide would become 1, so the comparison after it tells the two apart.
    bar->setCurrentIndex(2);
    m_setup->setPage(Btn_Display_Disp);
    bar->setCurrentIndex(0);   // hidden page: nothing stored
    QCOMPARE(grp<PropInfoBar>(IDX_PROP_INFOBAR)->autoHide, 0);
    m_setup->setPage(Btn_Display_Osd);
    // Showing the page again overrides the index that was set while it was hidden.
    QCOMPARE(bar->currentIndex(), 2);
    QCOMPARE(bar->currentText(), TString::textById(Str_HideAlways));
    // A stored alpha outside the range shows clamped and stays stored.
    grp<PropOsd>(IDX_PROP_OSD)->alpha = 1;
    m_setup->setPage(Btn_Display_Disp);
    m_setup->setPage(Btn_Display_Osd);
    // The slider's range starts at 3, so a stored 1 shows as 3. Setting the slider while showing
    // must not write the clamped value back, which the next line checks.
    QCOMPARE(control<TSlider>(p, -1)->value(), 3);
    QCOMPARE(grp<PropOsd>(IDX_PROP_OSD)->alpha, 1);
    cancelSetup();
}

// ---- the camera sequence ----

void TestSetupDisplay::sequenceExchange_data()
{
    // Rows for the rule behind the position combos. Lists are written as the user sees them,
    // cameras from 1; pos and other count from 0.
    QTest::addColumn<int>("cameras");
    QTest::addColumn<QList<int>>("before");   // 1-based cameras, 0 = X
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("item");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<int>("other");           // the exchanged position, -1 none

    // Position index 1 holds camera 2, and camera 5 sits at index 4. Choosing 5 puts it at index
    // 1, camera 2 takes its old place, and the function returns 4.
    QTest::newRow("5 at the second of 8") << 8 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << 1 << 5
                                          << QList<int>{1, 5, 3, 4, 2, 6, 7, 8} << 4;
    QTest::newRow("X moves to camera 3's place") << 4 << QList<int>{1, 0, 3, 4} << 1 << 3
                                                 << QList<int>{1, 3, 0, 4} << 2;
    QTest::newRow("3 at the first of 4") << 4 << QList<int>{1, 2, 3, 4} << 0 << 3 << QList<int>{3, 2, 1, 4} << 2;
    // Clearing a position involves no partner, so camera 2 is simply no longer shown and the
    // result is -1.
    QTest::newRow("X clears one position") << 4 << QList<int>{1, 2, 3, 4} << 1 << 0 << QList<int>{1, 0, 3, 4} << -1;
    QTest::newRow("same camera again") << 4 << QList<int>{1, 2, 3, 4} << 2 << 3 << QList<int>{1, 2, 3, 4} << -1;
    // X is exchanged like a camera: index 1 was empty, so the place that camera 1 leaves, index 0,
    // becomes empty.
    QTest::newRow("camera 1 after X moves X") << 4 << QList<int>{1, 0, 3, 4} << 1 << 1
                                              << QList<int>{0, 1, 3, 4} << 0;
    QTest::newRow("camera nobody holds") << 4 << QList<int>{1, 0, 3, 4} << 1 << 2 << QList<int>{1, 2, 3, 4} << -1;
    // Index 4 is the fifth position, one past the last of four cameras. The call must leave the
    // array alone and return -1.
    QTest::newRow("position beyond the cameras") << 4 << QList<int>{1, 2, 3, 4, 5} << 4 << 1
                                                 << QList<int>{1, 2, 3, 4, 5} << -1;
    // Camera 2 appears at index 1 and again at index 4, beyond the four cameras. The search has to
    // stop at the camera count, so index 1 is the partner and index 4 keeps its value.
    QTest::newRow("hidden entry not searched") << 4 << QList<int>{1, 2, 3, 4, 2} << 0 << 2
                                               << QList<int>{2, 1, 3, 4, 2} << 1;
}

void TestSetupDisplay::sequenceExchange()
{
    QFETCH(int, cameras);
    QFETCH(QList<int>, before);
    QFETCH(int, pos);
    QFETCH(int, item);
    QFETCH(QList<int>, after);
    QFETCH(int, other);
    int orders[16];
    // Turns the row's 1-based list into stored form, so X becomes -1. Entries the row does not
    // list get their own index, which fills all 16 places.
    for (int i = 0; i < 16; ++i)
        orders[i] = i < before.size() ? before[i] - 1 : i;
    QCOMPARE(TSeqGrid::exchange(orders, cameras, pos, item), other);
    // Compares the listed entries and leaves the filled-in ones unchecked.
    for (int i = 0; i < after.size(); ++i)
        QCOMPARE(orders[i], after[i] - 1);
}

// Through the pages: the exchanged position's choice shows its new camera,
// on the display, spot and HD spot pages alike.
void TestSetupDisplay::sequenceOnPages()
{
    // What differs between the three pages: the id of the first position combo and the record that
    // holds the order.
    struct Case {
        int page;
        int firstId;
        // Points into the edit copy. It is taken once before the loop, so the test depends on the
        // groups staying at the same address while pages open and close.
        int *orders;
    };
    const Case cases[] = {
        {Btn_Display_Disp, TSetupDisp::IdFirstPos, grp<PropDisplay>(IDX_PROP_DISPLAY)->orders},
        {Btn_Display_Spot, 3, grp<PropSpot>(IDX_PROP_SPOT)->orders},
        {Btn_Display_SpotHd, 4, grp<PropSpotHd>(IDX_PROP_SPOTHD)->orders},
    };
    setCameras(8);
    for (const Case &c : cases) {
        // Starts from camera i at position i, set before the page opens so that the combos show
        // it.
        for (int i = 0; i < 16; ++i)
            c.orders[i] = i;
        TSetupPage *p = openPage(c.page);
        // Position 2 gets camera 5. In stored form orders[1] becomes 4 and orders[4] becomes 1, as
        // in the expected list below.
        control<TCombo>(p, c.firstId + 1)->setCurrentIndex(5);
        const QList<int> expect{0, 4, 2, 3, 1, 5, 6, 7};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(c.orders[i], expect[i]);
        // The partner combo was not touched by the test; the page has to refresh it itself when
        // the exchange changes its entry.
        QCOMPARE(control<TCombo>(p, c.firstId + 4)->currentText(), QStringLiteral("2"));
        QCOMPARE(control<TCombo>(p, c.firstId + 1)->currentText(), QStringLiteral("5"));
        cancelSetup();
    }
    setCameras(16);
}

// Showing a sequence page rewrites an order with a repeated camera among the visible positions,
// and leaves the others as they are, including those with empty positions.
void TestSetupDisplay::duplicateRepairedOnShow()
{
    setCameras(4);
    int *disp = grp<PropDisplay>(IDX_PROP_DISPLAY)->orders;
    // The first four entries are the cameras in reverse, without a repeat. The nines repeat, but
    // only from index 4 on, outside the four cameras.
    int *spot = grp<PropSpot>(IDX_PROP_SPOT)->orders;
    // A duplicate beyond the cameras does not count.
    const int kept[16] = {3, 2, 1, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    memcpy(disp, kept, sizeof kept);
    openPage(Btn_Display_Disp);
    // All 16 entries have to be unchanged, not just the visible four.
    QCOMPARE(memcmp(disp, kept, sizeof kept), 0);
    QCOMPARE(control<TCombo>(m_setup->page(Btn_Display_Disp), TSetupDisp::IdFirstPos)->currentText(),
             QStringLiteral("4"));
    cancelSetup();

    // Camera index 2 appears twice within the first four entries, so these become 0, 1, 2, 3, the
    // empty positions included. The entry after them, 7, shows that the repair stops at the camera
    // count.
    const int dup[16] = {2, 2, -1, -1, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12};
    for (int *orders : {disp, spot}) {
        memcpy(orders, dup, sizeof dup);
        openPage(orders == disp ? Btn_Display_Disp : Btn_Display_Spot);
        QCOMPARE((QList<int>{orders[0], orders[1], orders[2], orders[3], orders[4]}),
                 (QList<int>{0, 1, 2, 3, 7}));
        // Empty positions never count as a repeat.
        memcpy(orders, dup, sizeof dup);
        // Now the first four are 1, 2, -1, -1: the cameras differ and just the empty mark is
        // repeated. The page is left and shown again, and orders[2] has to stay -1.
        orders[0] = 1;
        m_setup->setPage(Btn_Display_Osd);
        m_setup->setPage(orders == disp ? Btn_Display_Disp : Btn_Display_Spot);
        QCOMPARE(orders[2], -1);
        cancelSetup();
    }
    setCameras(16);
}

// ---- Default, previews and CANCEL ----

void TestSetupDisplay::defaultThenCancel_data()
{
    QTest::addColumn<int>("page");
    for (int page : {int(Btn_Display_Osd), int(Btn_Display_Disp), int(Btn_Display_SpotHd), int(Btn_Display_Spot),
                     int(Btn_Display_Color), int(Btn_Record_Eventin), int(Btn_Device_Ctrl)})
        QTest::addRow("page %d", page) << page;
}

// Default writes to the edit copy alone, and CANCEL has to bring that copy back to the working
// values without having touched the working copy.
void TestSetupDisplay::defaultThenCancel()
{
    QFETCH(int, page);
    const QList<int> groups = setupPageGroups(page);
    // Working values away from the factory ones.
    for (int g : groups) {
        // The bytes from before the test's own changes, used to put the groups back at the end.
        QByteArray &saved = m_saved[g];
        saved = QByteArray(static_cast<const char *>(g_config->getgroup(g, 1)), TProperty::groupSize(g));
    }
    // Each page in the table has at least one of these fields in its groups. Without a value away
    // from the factory one, Default might change nothing and the check for a difference would
    // fail.
    grp<PropOsd>(IDX_PROP_OSD, 1)->alpha = 4;
    grp<PropDtForm>(IDX_PROP_DTFORM, 1)->date = 2;
    grp<PropDisplay>(IDX_PROP_DISPLAY, 1)->bri = 20;
    grp<PropDisplay>(IDX_PROP_DISPLAY, 1)->seqdur = 9;
    grp<PropSpot>(IDX_PROP_SPOT, 1)->dwell = 7;
    grp<PropSpotHd>(IDX_PROP_SPOTHD, 1)->dwell = 8;
    grp<PropColor>(IDX_PROP_COLOR, 1)->data[1].hue = 10;
    grp<PropEvent>(IDX_PROP_EVENT, 1)->evts[0][1] = 2;
    grp<PropControl>(IDX_PROP_CONTROL, 1)->dvrid = 9;
    // Lets the edit copy take over the values just written to the working copy before the page
    // opens.
    g_config->reload(QString());
    QList<QByteArray> work;
    for (int g : groups)
        work << QByteArray(static_cast<const char *>(g_config->getgroup(g, 1)), TProperty::groupSize(g));

    TSetupPage *p = openPage(page);
    p->defaultButton()->click();
    bool differs = false;
    for (int g : groups)
        differs = differs || memcmp(g_config->getgroup(g, 0), g_config->getgroup(g, 1), TProperty::groupSize(g));
    // Proves that the click did something; otherwise the comparisons after CANCEL would pass even
    // with a dead button.
    QVERIFY(differs);
    cancelSetup();
    for (int i = 0; i < groups.size(); ++i) {
        const int g = groups[i];
        // Both copies are compared with the same snapshot: the working copy was left alone, and
        // the edit copy has returned to it.
        QCOMPARE(QByteArray(static_cast<const char *>(g_config->getgroup(g, 1)), TProperty::groupSize(g)), work[i]);
        QCOMPARE(QByteArray(static_cast<const char *>(g_config->getgroup(g, 0)), TProperty::groupSize(g)), work[i]);
    }
    // Back to the program's values.
    for (int g : groups)
        memcpy(g_config->getgroup(g, 1), m_saved[g].constData(), TProperty::groupSize(g));
    g_config->reload(QString());
}

void TestSetupDisplay::previewsUndoneByCancel_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("value");
    QTest::newRow("osd alpha") << int(Btn_Display_Osd) << -1 << 3;
    QTest::newRow("monitor contrast") << int(Btn_Display_Disp) << 1 << 85;
    QTest::newRow("camera hue") << int(Btn_Display_Color) << 3 << 15;
}

// Reads the result from the simulated device instead of the records, since a preview changes what
// is shown before anything is applied.
void TestSetupDisplay::previewsUndoneByCancel()
{
    QFETCH(int, page);
    QFETCH(int, slider);
    QFETCH(int, value);
    // What the device shows: the OSD level, the monitor contrast, camera
    // 1's hue.
    const std::function<int()> device[] = {
        [] { return DalSimOsdAlpha(); },
        [] { return DalSimVout(0).csc[CSC_CONTRAST]; },
        [] { return DalSimVinCsc(0, CSC_HUE); },
    };
    // Picks the reader that matches the page: 0 for the OSD level, 1 for the monitor contrast, 2
    // for the camera hue.
    const int which = page == Btn_Display_Osd ? 0 : page == Btn_Display_Disp ? 1 : 2;
    // Sends the stored settings to the device first, so that the reference value read next comes
    // from the configuration and not from an earlier test.
    g_api.osdSetdevice(1);
    g_api.dispcolorSetdevice();
    g_api.colorSetdevice(-1, 1);
    const int stored = device[which]();

    TSetupPage *p = openPage(page);
    TSlider *s = control<TSlider>(p, slider);
    if (s->isHidden())
        QSKIP("the unit has no spot output");
    // A slider already at the target would emit no change, so no preview would be sent.
    QVERIFY(s->value() != value);
    s->setValue(value);
    QCoreApplication::processEvents();
    const int previewed = device[which]();
    QVERIFY2(previewed != stored, qPrintable(QString("%1 %2").arg(previewed).arg(stored)));
    // For contrast and hue the device holds the slider's own number. For the OSD level the test
    // asks merely that it changed.
    if (which > 0)
        QCOMPARE(previewed, value);
    cancelSetup();
    QCOMPARE(device[which](), stored);
}

// Camera tabs: the pressed tab goes on, the sliders show its camera, the
// preview follows it; Apply All copies to every camera; the camera's
// Default resets it alone.
void TestSetupDisplay::colourTabs()
{
    // Four cameras, so that tabs beyond the count exist and their hiding can be checked further
    // down.
    setCameras(4);
    PropColor *c = grp<PropColor>(IDX_PROP_COLOR);
    // The members are brightness, contrast, saturation and hue. Both cameras share brightness 10
    // on purpose: going from the first to the third tab then changes three sliders and not the
    // fourth.
    c->data[2] = PropColorItem{10, 20, 30, 40};
    c->data[0] = PropColorItem{10, 50, 50, 50};
    TSetupColor *p = static_cast<TSetupColor *>(openPage(Btn_Display_Color));
    QCOMPARE(p->m_selch, 0);
    QSignalSpy actions(p, SIGNAL(sg_action(int,int,int)));
    p->m_tab[2]->click();
    // State 1 is the pressed look and 2 the released one, so the old tab has to be let go when the
    // new one goes on.
    QCOMPARE(p->m_tab[0]->getState(), 2);
    QCOMPARE(p->m_tab[2]->getState(), 1);
    QCOMPARE(p->m_sl[2]->value(), 30);
    QList<int> types;
    for (const QList<QVariant> &a : actions)
        types << a.at(0).toInt();
    // Contrast, saturation and hue changed; brightness stayed at 10.
    QCOMPARE(types, (QList<int>{Act_ColorContrast, Act_ColorSaturation, Act_ColorHue, Act_PipChange}));
    // The picture-in-picture follows the tab; its argument is the camera index, 2 for the third
    // camera.
    QCOMPARE(actions.last().at(1).toInt(), 2);
    // Moving the sliders to the new camera's values must not alter that camera's record.
    QCOMPARE(c->data[2].con, uchar(20));

    // Up from Brightness lands on the selected camera's tab (the table
    // links it to the first tab; the key handling moves on).
    QApplication::setActiveWindow(p->window());
    p->m_sl[0]->setFocus();
    // A widget reports focus only when its window is active, hence the activation before this.
    QVERIFY(p->m_sl[0]->hasFocus());
    p->evtKeydown(Qt::Key_Up);
    QVERIFY(p->m_tab[2]->hasFocus());
    // Tabs beyond the cameras are hidden.
    QVERIFY(p->m_tab[3]->isVisible());
    QVERIFY(p->m_tab[4]->isHidden());

    // The spy keeps collecting, so it is emptied before each step whose actions are counted.
    actions.clear();
    control<TButton>(p, TSetupColor::BtnApplyAll)->click();
    for (int k = 0; k < 4; ++k)
        QCOMPARE(c->data[k].sat, uchar(30));
    // Copying to four cameras sends one action with camera -1, not one per camera.
    QCOMPARE(actions.count(), 1);
    QCOMPARE(actions.at(0).at(0).toInt(), int(Act_ColorApply));
    QCOMPARE(actions.at(0).at(1).toInt(), -1);

    actions.clear();
    control<TButton>(p, TSetupColor::BtnCamDefault)->click();
    // Camera 3 returns to 50, while camera 2 keeps the 10 it got from Apply All, which shows that
    // the reset went to one camera.
    QCOMPARE(c->data[2].bri, uchar(50));
    QCOMPARE(c->data[1].bri, uchar(10));
    QCOMPARE(actions.last().at(0).toInt(), int(Act_ColorApply));
    QCOMPARE(actions.last().at(1).toInt(), 2);

    // Another page and back: the preview ends and starts on camera 3.
    actions.clear();
    m_setup->setPage(Btn_Display_Osd);
    m_setup->setPage(Btn_Display_Color);
    // The selected tab survives leaving the page. The sliders already have the right values on
    // return, so just the hide and show actions are expected, without colour actions.
    QCOMPARE(p->m_selch, 2);
    types.clear();
    for (const QList<QVariant> &a : actions)
        types << a.at(0).toInt();
    QCOMPARE(types, (QList<int>{Act_PipHide, Act_PipShow}));
    QCOMPARE(actions.last().at(1).toInt(), 2);
    QCOMPARE(DalSimVout(0).pipCh, 2);
    QVERIFY(!p->pipRect().isEmpty());
    cancelSetup();
    // -1 means that the device shows no preview any more; CANCEL has to end it along with the
    // menu.
    QCOMPARE(DalSimVout(0).pipCh, -1);
    // The page object lives on and remembers its tab. Tests that expect the first camera need it
    // set back.
    p->m_selch = 0;
    setCameras(16);
}

// ---- event inputs ----

void TestSetupDisplay::eventCells_data()
{
    // eventCells() sets 4 sensors, so columns 0 to 3 have one and columns 4 and up do not. The
    // start value is written into the record before the page opens.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("states");   // after each click
    // The click order is 0, 1, 2, 4, 3 and back to 0; note that 4 comes before 3. Without a sensor
    // the 1 is left out, so 0 goes straight to 2.
    QTest::newRow("column with a sensor") << 0 << 0 << QList<int>{1, 2, 4, 3, 0};
    QTest::newRow("column without a sensor") << 4 << 0 << QList<int>{2, 4, 3, 0};
    // A stored 1 in a column without a sensor is not part of that column's cycle, and one click
    // clears it.
    QTest::newRow("sensor state without a sensor") << 5 << 1 << QList<int>{0};
    // A value outside 0 to 4 stays as it is where there is a sensor, and becomes 0 where there is
    // none.
    QTest::newRow("state above 4 with a sensor") << 1 << 7 << QList<int>{7};
    QTest::newRow("state above 4 without a sensor") << 6 << 7 << QList<int>{0};
}

void TestSetupDisplay::eventCells()
{
    QFETCH(int, column);
    QFETCH(int, start);
    QFETCH(QList<int>, states);
    // Eight cameras and four sensors give visible columns both with and without a sensor.
    setCameras(8);
    for (int copy : {0, 1})
        grp<PropDevices>(IDX_PROP_DEVICES, copy)->sensors = 4;
    PropEvent *e = grp<PropEvent>(IDX_PROP_EVENT);
    e->evts[3][column] = uchar(start);
    TSetupEventin *p = static_cast<TSetupEventin *>(openPage(Btn_Record_Eventin));
    TButton *cell = p->cell(3, column);
    QVERIFY(cell->isVisible());
    // Index 8 is the first one beyond the eight cameras; it is checked once as a column and once
    // as a row.
    QVERIFY(p->cell(3, 8)->isHidden());
    QVERIFY(p->cell(8, 0)->isHidden());
    for (int s : states) {
        cell->click();
        QCOMPARE(int(e->evts[3][column]), s);
        // States 1 to 4 light the cell and 0 shows it released. For a value above 4 the look is
        // left unchecked.
        if (s >= 1 && s <= 4)
            QCOMPARE(cell->getState(), 1);
        else if (s == 0)
            QCOMPARE(cell->getState(), 2);
    }
    // Default: the diagonal of the cameras at 3, the rest 0.
    p->defaultButton()->click();
    // Covers the full 16 by 16 table, so the hidden cells must be cleared too: cell 7,7 is 3,
    // while 8,8 is 0.
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j)
            QCOMPARE(int(e->evts[i][j]), i == j && i < 8 ? 3 : 0);
    QCOMPARE(p->cell(3, 3)->getState(), 1);
    // The second cell has to lie off the diagonal of row 3, so a row testing column 3 would look
    // at column 2 instead.
    QCOMPARE(p->cell(3, column == 3 ? 2 : column)->getState(), 2);

    // Focus: down moves within the column, up from Apply to the last row of
    // cameras.
    QVector<TFocusLink> t = p->focusTable();
    // Stays null if the table has no entry for the cell, and the comparison then fails.
    QWidget *below = nullptr;
    for (const TFocusLink &f : t)
        if (f.widget == p->cell(2, 5))
            below = f.down;
    QCOMPARE(below, static_cast<QWidget *>(p->cell(3, 5)));
    cancelSetup();
    for (int copy : {0, 1})
        grp<PropDevices>(IDX_PROP_DEVICES, copy)->sensors = 16;
    setCameras(16);
}

// ---- layout ----

void TestSetupDisplay::layoutByCameras_data()
{
    // Counts on both sides of likely grid sizes, from a single camera to the full 16.
    QTest::addColumn<int>("cameras");
    for (int n : {1, 4, 6, 8, 9, 16})
        QTest::addRow("%d cameras", n) << n;
}

// The per-camera rows of every page: as many positions, tabs and cells as
// cameras, none overlapping another control, all inside the page and above
// its bottom buttons.
void TestSetupDisplay::layoutByCameras()
{
    QFETCH(int, cameras);
    setCameras(cameras);
    for (int page : {int(Btn_Display_Disp), int(Btn_Display_Spot), int(Btn_Display_SpotHd),
                     int(Btn_Display_Color), int(Btn_Record_Eventin)}) {
        TSetupPage *p = openPage(page);
        // Direct children only: geometry() is relative to the parent, so the rectangles can be
        // compared with each other just among siblings.
        QList<QWidget *> shown;
        for (QWidget *w : p->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                shown << w;
        int positions = 0, tabs = 0, cells = 0;
        for (QWidget *w : shown) {
            // A position combo is recognised by its content, X first and then one item per camera.
            // With 4 cameras that is 5 items.
            if (TCombo *c = qobject_cast<TCombo *>(w))
                positions += c->count() == cameras + 1 && c->itemText(0) == QLatin1String("X") ? 1 : 0;
            if (TButton *b = qobject_cast<TButton *>(w)) {
                // Ids below 16 on the colour page are camera tabs, and ids below 256 on the event
                // page are cells of the 16 by 16 grid. The pages' other buttons have higher ids
                // and are not counted.
                tabs += page == Btn_Display_Color && b->m_id < 16 ? 1 : 0;
                cells += page == Btn_Record_Eventin && b->m_id < 256 ? 1 : 0;
            }
        }
        if (page == Btn_Display_Color)
            QCOMPARE(tabs, cameras);
        else if (page == Btn_Record_Eventin)
            QCOMPARE(cells, cameras * cameras);
        else
            QCOMPARE(positions, cameras);
        for (int i = 0; i < shown.size(); ++i) {
            const QRect a = shown[i]->geometry();
            QVERIFY2(p->rect().contains(a), qPrintable(QString("page %1 control outside").arg(page)));
            // Starting at i + 1 compares each pair once and never a control with itself.
            for (int j = i + 1; j < shown.size(); ++j)
                QVERIFY2(!a.intersects(shown[j]->geometry()),
                         qPrintable(QString("page %1: %2 and %3 overlap").arg(page)
                                        .arg(shown[i]->metaObject()->className())
                                        .arg(shown[j]->metaObject()->className())));
        }
        if (page == Btn_Display_Color) {
            // The preview area is a rectangle and not a widget, so the loop above cannot see it.
            const QRect preview = static_cast<TSetupColor *>(p)->previewRect();
            for (QWidget *w : shown)
                QVERIFY(!preview.intersects(w->geometry()));
        }
        saveShot(m_setup, QStringLiteral("page%1_%2cams").arg(page).arg(cameras));
        cancelSetup();
    }
    setCameras(16);
}

// ---- language, resolution, restart, editions ----

// On an edition with English and Korean only, a stored language that is
// not offered shows English, which exists there.
void TestSetupDisplay::languageFallback()
{
    // The test swaps the global edition and string table and the configuration file behind them.
    // All three are kept here, because the shared setup window goes on using them afterwards.
    TDefault *keepDefault = g_default;
    TString *keepString = g_string;
    const QByteArray keepFile = readAllText(unitPath("/dvr/default.conf"));
    std::unique_ptr<TDefault> edition;
    loadEdition(edition, nullptr, "dum");
    std::unique_ptr<TString> two(new TString);
    QCOMPARE(two->languageList(), (QStringList{"English", "Korean"}));
    g_string = two.get();

    const QSize s = g_res->getSize(SZ_PAGE);
    // A page of its own, built after the swap, because the language choices have to come from the
    // two-language table. The pages in m_setup were made with the full list.
    std::unique_ptr<TSetupOsd> page(new TSetupOsd(m_setup, Btn_Display_Osd, s.width(), s.height()));
    page->init(g_res->pixmap(PIX_PAGE_BG));
    qstrncpy(grp<PropOsd>(IDX_PROP_OSD)->lang, "Deutsch", sizeof(PropOsd::lang));
    // Called directly, since this page is not part of the setup window's page switching.
    page->evtShow();
    QCOMPARE(page->m_cbLang->currentText(), QStringLiteral("English"));
    qstrncpy(grp<PropOsd>(IDX_PROP_OSD)->lang, "Korean", sizeof(PropOsd::lang));
    page->evtShow();
    QCOMPARE(page->m_cbLang->currentText(), QStringLiteral("Korean"));
    // Deleted while the two-language table is still the global one, before the old pointers come
    // back.
    page.reset();

    g_string = keepString;
    g_default = keepDefault;
    writeText(unitPath("/dvr/default.conf"), keepFile);
    g_config->reload(QString());

    // With every language offered an unknown name shows English too.
    TSetupPage *p = openPage(Btn_Display_Osd);
    qstrncpy(grp<PropOsd>(IDX_PROP_OSD)->lang, "Klingon", sizeof(PropOsd::lang));
    m_setup->setPage(Btn_Display_Disp);
    m_setup->setPage(Btn_Display_Osd);
    QCOMPARE(control<TCombo>(p, TSetupOsd::IdLang)->currentText(), QStringLiteral("English"));
    // Shown only: the stored name stays until a choice is made.
    QCOMPARE(QByteArray(grp<PropOsd>(IDX_PROP_OSD)->lang), QByteArray("Klingon"));
    cancelSetup();
}

// A new resolution chosen on the page and applied: the menu closes as
// CANCEL (dropping another page's unapplied edit), the question follows;
// chosen and left with CANCEL it changes nothing.
void TestSetupDisplay::resolutionThroughQuestion()
{
    const int oldRes = m_main->m_curRes;
    // Switches between the first two resolutions, so the test works whichever of them the unit
    // runs at.
    const int newRes = oldRes == 0 ? 1 : 0;
    const int oldDwell = grp<PropSpot>(IDX_PROP_SPOT, 1)->dwell;

    TSetupPage *p = openPage(Btn_Display_Disp);
    control<TCombo>(p, TSetupDisp::IdRes)->setCurrentIndex(newRes);
    // First half: the choice exists in the edit copy alone, so CANCEL drops it without a question.
    cancelSetup();
    QCOMPARE(grp<PropDisplay>(IDX_PROP_DISPLAY, 1)->res, oldRes);
    QCOMPARE(m_main->m_curRes, oldRes);
    QVERIFY(!g_msgWnd->isVisible());

    p = openPage(Btn_Display_Disp);
    control<TCombo>(p, TSetupDisp::IdRes)->setCurrentIndex(newRes);
    // The unapplied edit of another page. It is written to the edit copy only, and has to be gone
    // once the menu has closed.
    grp<PropSpot>(IDX_PROP_SPOT)->dwell = oldDwell + 3;
    p->applyButton()->click();
    // APPLY works through the setup thread, so the closing and the question are awaited and not
    // expected at once.
    QTRY_VERIFY_WITH_TIMEOUT(!m_setup->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(g_msgWnd->isVisible() && m_main->m_resoAsking, 10000);
    QCOMPARE(g_msgWnd->title(), TString::textById(Str_Display));
    QCOMPARE(grp<PropSpot>(IDX_PROP_SPOT)->dwell, oldDwell);
    // Refusing the new resolution has to restore the current one and both copies of the record.
    g_msgWnd->sl_btnclicked(MsgBtn_Cancel, 0);
    QCOMPARE(m_main->m_curRes, oldRes);
    QCOMPARE(grp<PropDisplay>(IDX_PROP_DISPLAY, 1)->res, oldRes);
    QCOMPARE(grp<PropDisplay>(IDX_PROP_DISPLAY, 0)->res, oldRes);
    g_msgWnd->hide();
    waitRuns();
}

void TestSetupDisplay::applyAfterOutputReset_data()
{
    // What is done after the reset, and whether the resolution question has to follow.
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("asked");
    QTest::newRow("the display page applied, its resolution left") << "apply" << false;
    QTest::newRow("an import refused") << "import" << false;
    QTest::newRow("the old resolution chosen again") << "old resolution" << true;
}

// The output-reset keys bring the first resolution and it counts as the
// confirmed one: the next apply neither asks nor takes it back; choosing
// the resolution of before again is a change, shown and asked, and left
// unanswered it goes back to the reset one.
void TestSetupDisplay::applyAfterOutputReset()
{
    QFETCH(QString, then);
    QFETCH(bool, asked);
    // The unit runs at its second resolution, confirmed.
    const int oldRes = 1;
    // Both copies, the display, the confirmed value in m_curRes and the stored file are all
    // brought to index 1. If one of them stayed behind, the reset to 0 could not be told from a
    // leftover.
    for (int copy : {0, 1})
        grp<PropDisplay>(IDX_PROP_DISPLAY, copy)->res = oldRes;
    m_main->changeDisplay(1);
    m_main->m_curRes = oldRes;
    g_config->save(IDX_PROP_DISPLAY);
    QVERIFY(g_config->flush());
    QCOMPARE(g_res->scale(), TDVRAPI::osdScale(oldRes));

    // Sends two key events per digit, 1 and then 2. The digit keys follow Qt::Key_0 in order, so
    // adding the digit's value gives its key code.
    for (QChar c : QStringLiteral("317542")) {
        m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_0 + c.digitValue());
        m_main->routeKey(SIG_IO_KEY, 2, Qt::Key_0 + c.digitValue());
    }
    // The reset goes to the working copy directly, without an APPLY.
    QCOMPARE(grp<PropDisplay>(IDX_PROP_DISPLAY, 1)->res, 0);
    QCOMPARE(g_res->scale(), TDVRAPI::osdScale(0));

    TSetupPage *p = openPage(Btn_Display_Disp);
    if (then == QLatin1String("apply")) {
        TCombo *dwell = control<TCombo>(p, TSetupDisp::IdDwell);
        // Moves to the next entry and wraps at the end, from index 59 of 60 to 0, so the page has
        // a change to apply whatever was stored.
        dwell->setCurrentIndex((dwell->currentIndex() + 1) % dwell->count());
        p->applyButton()->click();
    } else if (then == QLatin1String("import")) {
        // The file does not exist, so the import is refused. That path must not undo the reset
        // either.
        m_main->sl_fromSetupText(Act_ConfImport, QStringLiteral("missing.conf"));
    } else {
        control<TCombo>(p, TSetupDisp::IdRes)->setCurrentIndex(oldRes);
        p->applyButton()->click();
    }
    waitRuns();
    if (asked) {
        QTRY_VERIFY_WITH_TIMEOUT(!m_setup->isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(g_msgWnd->isVisible() && m_main->m_resoAsking, 10000);
        // The chosen resolution is already in effect while the question is open.
        QCOMPARE(g_res->scale(), TDVRAPI::osdScale(oldRes));
        // No answer: the reset resolution comes back.
        QMetaObject::invokeMethod(m_main, "sl_timeoutReso");
        QVERIFY(!g_msgWnd->isVisible());
    } else {
        // No question and no closing as by CANCEL.
        QVERIFY(m_setup->isVisible());
        QVERIFY(!m_main->m_resoAsking);
        // The refused import may show a message of its own, so a visible box is accepted as long
        // as its title is not that of the resolution question.
        QVERIFY(!g_msgWnd->isVisible() || g_msgWnd->title() != TString::textById(Str_Display));
        QVERIFY(!m_main->m_resoTimer->isActive());
    }
    // All three rows end alike: the reset resolution is the confirmed one, is in both copies and
    // sets the OSD scale.
    QCOMPARE(m_main->m_curRes, 0);
    for (int copy : {0, 1})
        QCOMPARE(grp<PropDisplay>(IDX_PROP_DISPLAY, copy)->res, 0);
    QCOMPARE(g_res->scale(), TDVRAPI::osdScale(0));
    g_msgWnd->hide();
}

// The dwell time the page stores is read back as stored after a restart.
void TestSetupDisplay::dwellSurvivesRestart()
{
    // A middle value, the last index of the list and a small one.
    for (int idx : {29, 59, 4}) {
        TSetupPage *p = openPage(Btn_Display_Disp);
        control<TCombo>(p, TSetupDisp::IdDwell)->setCurrentIndex(idx);
        p->applyButton()->click();
        waitRuns();
        QCOMPARE(grp<PropDisplay>(IDX_PROP_DISPLAY, 1)->seqdur, idx);
        closeSetup();
        // A fresh property object reads the stored file, as a start of the unit would, instead of
        // trusting the values in memory.
        TProperty flash(unitPath(g_config->flashPath()), nullptr, nullptr);
        QCOMPARE(flash.m_display.seqdur, idx);
        // And the live sequence runs that long.
        QCOMPARE(g_config->getvaluefromindex(IDX_DATA_DWELL_SEC, flash.m_display.seqdur), idx + 1);
    }
}

// Editions 6 and 12 offer their system keyboard; the others hide both
// keyboard rows and the focus walk passes over them.
void TestSetupDisplay::controllerKeyboardByEdition()
{
    TSetupPage *p = openPage(Btn_Device_Ctrl);
    TCombo *kbd = control<TCombo>(p, TSetupCtrl::IdKeyboard);
    TCombo *kbdId = control<TCombo>(p, TSetupCtrl::IdKeyboardId);
    QVERIFY(kbd->isHidden());
    QVERIFY(kbdId->isHidden());
    // The table is asked for after the page has been shown, when the keyboard rows are already
    // hidden.
    QVector<TFocusLink> t = p->focusTable();
    TButton *buzzer = control<TButton>(p, TSetupCtrl::BtnBuzzer);
    buzzer->setFocus();
    // Some platforms do not give the window focus; the walk is then not checked.
    if (buzzer->hasFocus())
        QCOMPARE(findNextFocus(Qt::Key_Down, t.data(), t.size()), static_cast<QWidget *>(p->applyButton()));
    cancelSetup();

    // Loading an edition changes the global one and the configuration file, so both are put back
    // at the end.
    TDefault *keep = g_default;
    const QByteArray keepFile = readAllText(unitPath("/dvr/default.conf"));
    std::unique_ptr<TDefault> edition;
    const QSize s = g_res->getSize(SZ_PAGE);
    const struct {
        const char *code;
        int oem;
        const char *model;
    } editions[] = {{"fiva", 6, "KPX-4 (9600)"}, {"haval", 12, "RMQ-3400C (9600)"}};
    for (const auto &e : editions) {
        loadEdition(edition, nullptr, e.code);
        QCOMPARE(TDefault::currentOem(), e.oem);
        // A new page per edition, because the keyboard list is filled when the page is built.
        std::unique_ptr<TSetupCtrl> page(new TSetupCtrl(m_setup, Btn_Device_Ctrl, s.width(), s.height()));
        page->init(g_res->pixmap(PIX_PAGE_BG));
        QVERIFY(!page->m_cbKeyboard->isHidden());
        QVERIFY(!page->m_cbKeyboardId->isHidden());
        // Two choices; the second one is the edition's own keyboard model.
        QCOMPARE(page->m_cbKeyboard->count(), 2);
        QCOMPARE(page->m_cbKeyboard->itemText(1), QLatin1String(e.model));
    }
    g_default = keep;
    writeText(unitPath("/dvr/default.conf"), keepFile);
}

// Without a spot output the display page has no colour rows and no device
// choice: Down from the last row of positions goes to Apply.
void TestSetupDisplay::boardWithoutSpotOutput()
{
    // Swaps the board while the shell is running. The page has to adapt when it is next shown, not
    // just when it is built.
    QVERIFY(DalSimLoadScenario(qPrintable(m_plainBoard)));
    TSetupDisp *p = static_cast<TSetupDisp *>(openPage(Btn_Display_Disp));
    for (TSlider *s : p->m_sl)
        QVERIFY(s->isHidden());
    QVERIFY(p->m_cbDevice->isHidden());
    // The output modes are the device's at the time the page shows.
    QCOMPARE(p->m_cbRes->count(), 2);
    QCOMPARE(p->m_cbRes->itemText(1), QStringLiteral("1280x720 (60Hz)"));
    // With the device row hidden, the dwell row moves up to sit right under the resolution, at one
    // scaled gap of 4, instead of leaving a hole.
    QCOMPARE(p->m_cbDwell->y() - p->m_cbRes->y(), p->m_cbRes->height() + g_res->scaled(4));
    QVector<TFocusLink> t = p->focusTable();
    p->activateWindow();
    // Combo 13 belongs to the last row of positions with 16 cameras. Without colour rows below it,
    // Down has nothing left but Apply.
    p->m_grid.combo(13)->setFocus();
    if (p->m_grid.combo(13)->hasFocus())
        QCOMPARE(findNextFocus(Qt::Key_Down, t.data(), t.size()), static_cast<QWidget *>(p->applyButton()));
    cancelSetup();
    // Back to the first board. Showing the page again also proves that the hidden controls return,
    // on the same page object.
    QVERIFY(DalSimLoadScenario(qPrintable(m_hdBoard)));
    p = static_cast<TSetupDisp *>(openPage(Btn_Display_Disp));
    QVERIFY(!p->m_sl[0]->isHidden());
    QVERIFY(!p->m_cbDevice->isHidden());
    cancelSetup();
}

// Supplies main(). The moc output is included below because the Q_OBJECT class is defined in this
// source and not in a header.
DVR_TEST_MAIN(TestSetupDisplay)
#include "tst_setupdisplay.moc"
