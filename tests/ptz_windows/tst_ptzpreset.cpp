// The preset grid and the setup panel of the PTZ window, through the window
// and the main window down to the simulated camera.
#include "ptzfixture.h"
#include "qwsscreen.h"
#include "stackwatch.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tedit.h"
#include "tmsgwnd.h"
#include "tptzpreset.h"
#include "tptzsetup.h"
#include "tvkeyboard.h"
#include "testmain.h"

namespace {

QString presetName(const PropPresetEntry &e)
{
    return QString::fromUtf8(e.name, int(qstrnlen(e.name, sizeof e.name)));
}

} // namespace

class TestPtzPreset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The window system's activation, as the recorder has it.
        QwsScreen::activateShownWindows();
        m_stack.reset(new StackWatch);
        m_fx.setUp();
        m_fx.bindCamera(0, 5);
        // The keyboard has been on the screen (at the log-in) before the
        // setup panel first is: its window lies beneath the panel's.
        QVERIFY(g_vkeyboard->winId());
    }
    void cleanupTestCase()
    {
        m_fx.tearDown();
        m_stack.reset();
    }
    void init()
    {
        m_fx.openPtz(0);
        keyDown(m_fx.m_ptz, Qt::Key_Enter);
        m_grid = m_fx.m_ptz->m_preset;
        QVERIFY(m_grid->isVisible());
    }
    void cleanup()
    {
        if (g_vkeyboard->isVisible())
            g_vkeyboard->hideWnd();
        if (g_msgWnd->isVisible())
            g_msgWnd->hideWnd();
        m_fx.closeAll();
    }

    void numberEntry_data();
    void numberEntry();
    void setRunAndClear();
    void zeroIsOutOfRange();
    void beyondStoredPresets();
    void jogWalksKeysAndButtons();
    void gridOneMark_data();
    void gridOneMark();
    void setupApplyClearsSwitchedOffAndRunsTour();
    void setupCancelRestores();
    void setupNamesPresetByKeys();
    void setupKeyboardOverPanel_data();
    void setupKeyboardOverPanel();
    void setupPanelOverPtzWindow_data();
    void setupPanelOverPtzWindow();
    void setupClearButtonsAtEveryScale_data();
    void setupClearButtonsAtEveryScale();

private:
    // Digits typed on the remote, passed on by the PTZ window.
    void type(const QString &digits)
    {
        for (QChar d : digits) {
            keyDown(m_fx.m_ptz, Qt::Key_0 + d.digitValue());
            keyUp(m_fx.m_ptz, Qt::Key_0 + d.digitValue());
        }
        QCoreApplication::processEvents();
    }
    void key(int k)
    {
        keyDown(m_fx.m_ptz, k);
        keyUp(m_fx.m_ptz, k);
        QCoreApplication::processEvents();
    }
    int presetCalls(int cmd, int preset)
    {
        const std::string want = QString::asprintf("cmd:%d preset:%d", cmd, preset).toStdString();
        int n = 0;
        for (const DalSimCall &c : DalSimJournal())
            if (c.name == "DalPtzPreset" && c.args.find(want) != std::string::npos)
                ++n;
        return n;
    }

    PtzFixture m_fx;
    std::unique_ptr<StackWatch> m_stack;
    TPtzpreset *m_grid = nullptr;
};

void TestPtzPreset::numberEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("321 is too large") << "321" << "32";
    QTest::newRow("2555 keeps 255") << "2555" << "255";
    QTest::newRow("0255 is four characters") << "0255" << "0255";
    QTest::newRow("fifth digit dropped") << "00012" << "0001";
}

void TestPtzPreset::numberEntry()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    type(typed);
    QCOMPARE(m_grid->number(), shown);
}

// Set stores the place under a typed name, Run goes back to it, Clear
// forgets it: in the settings, on the simulated camera and in the journal.
void TestPtzPreset::setRunAndClear()
{
    // Set 7 at pan 0 under the name "Gate".
    type("7");
    key(Qt::Key_Play);
    QVERIFY(g_vkeyboard->isVisible());
    emit g_vkeyboard->sg_reply(0, QStringLiteral("Gate"));
    QCOMPARE(presetCalls(PTZ_PRESET_SET, 6), 1);
    for (int copy : {0, 1}) {
        QCOMPARE(m_fx.preset(0, copy).presets[6].on, short(1));
        QCOMPARE(presetName(m_fx.preset(0, copy).presets[6]), QStringLiteral("Gate"));
    }
    QVERIFY(DalSimPtzState(5).presets & (1u << 6));
    g_vkeyboard->hideWnd();

    // Move away, then Run 7 (Enter) brings the camera back.
    const int home = DalSimPtzState(5).pan;
    keyDown(m_fx.m_ptz, Qt::Key_Right);
    DalSimTick(2);
    keyUp(m_fx.m_ptz, Qt::Key_Right);
    QVERIFY(DalSimPtzState(5).pan != home);
    type("7");
    key(Qt::Key_Enter);
    QCOMPARE(presetCalls(PTZ_PRESET_GOTO, 6), 1);
    QCOMPARE(DalSimPtzState(5).pan, home);
    QCOMPARE(DalSimPtzState(5).lastGoto, 6);
    // Run again without a new digit runs the same preset.
    key(Qt::Key_Enter);
    QCOMPARE(presetCalls(PTZ_PRESET_GOTO, 6), 2);

    // Clear 7.
    type("7");
    key(Qt::Key_Stop);
    QCOMPARE(presetCalls(PTZ_PRESET_CLEAR, 6), 1);
    QCOMPARE(m_fx.preset(0, 1).presets[6].on, short(0));
    QCOMPARE(presetName(m_fx.preset(0, 1).presets[6]), QString());
    QVERIFY(!(DalSimPtzState(5).presets & (1u << 6)));
}

void TestPtzPreset::zeroIsOutOfRange()
{
    DalSimClearJournal();
    type("00");
    key(Qt::Key_Enter);
    QVERIFY(g_msgWnd->isVisible());
    QCOMPARE(g_msgWnd->text(), TString::textById(Str_OutOfRange));
    QCOMPARE(m_grid->number(), QString());
    QCOMPARE(DalSimJournalCount("DalPtzPreset"), 0);
    // An empty field does nothing.
    g_msgWnd->hideWnd();
    key(Qt::Key_Stop);
    QVERIFY(!g_msgWnd->isVisible());
    QCOMPARE(DalSimJournalCount("DalPtzPreset"), 0);
}

// 33..255 reach the camera without a settings record.
void TestPtzPreset::beyondStoredPresets()
{
    QByteArray before(reinterpret_cast<const char *>(&m_fx.preset(0, 0)), sizeof(PropPresetItem));
    type("40");
    key(Qt::Key_Stop);
    QCOMPARE(presetCalls(PTZ_PRESET_CLEAR, 39), 1);
    type("40");
    key(Qt::Key_Play);
    QVERIFY(!g_vkeyboard->isVisible());
    QCOMPARE(presetCalls(PTZ_PRESET_SET, 39), 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&m_fx.preset(0, 0)), sizeof(PropPresetItem)),
             before);
}

void TestPtzPreset::jogWalksKeysAndButtons()
{
    // From key 9 forward: 0, then Run; Return on a key appends it.
    type("9");
    key(JOG_RIGHT_KEY);
    QCOMPARE(m_grid->m_selKey->value, 0);
    key(Qt::Key_Return);
    QCOMPARE(m_grid->number(), QStringLiteral("90"));
    key(JOG_RIGHT_KEY);
    QVERIFY(!m_grid->m_selKey);
    QCOMPARE(m_grid->focusWidget(), static_cast<QWidget *>(m_grid->m_btn[0]));
    // From Exit forward: key 1; from key 1 back: Exit.
    m_grid->jogFocus(+1);
    m_grid->jogFocus(+1);
    m_grid->jogFocus(+1);
    QCOMPARE(m_grid->focusWidget(), static_cast<QWidget *>(m_grid->m_btn[3]));
    m_grid->jogFocus(+1);
    QCOMPARE(m_grid->m_selKey->value, 1);
    m_grid->jogFocus(-1);
    QCOMPARE(m_grid->focusWidget(), static_cast<QWidget *>(m_grid->m_btn[3]));
}

void TestPtzPreset::gridOneMark_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("after the panel, the manager activating before the grid opens") << "panel, before";
    QTest::newRow("after the panel, the manager activating while the grid is open") << "panel, open";
    QTest::newRow("its button reached by the jog, Return") << "button";
}

// However the grid opens, no button of it takes the focus on the way: the
// grid shows one mark, on the digit typed, and the jog goes on from it.
// Under a window manager the main window is activated again after the
// setup panel has gone, whenever the manager's answer comes: the window
// system takes the keys from the program's windows and hands them back to
// the main window.  Opened from its button, the grid hides the button that
// had the focus.
void TestPtzPreset::gridOneMark()
{
    QFETCH(QString, way);
    TMain *main = m_fx.m_main;
    auto managerActivates = [main] {
        QApplication::setActiveWindow(nullptr);
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(main);
        QCoreApplication::processEvents();
    };
    auto marked = [this] {
        QStringList marks;
        for (int i = 0; i < 4; ++i)
            if (m_grid->m_btn[i]->hasFocus() || m_grid->m_btn[i]->m_look != 0)
                marks << m_grid->m_btn[i]->m_text;
        if (m_grid->m_hoverRect.isValid())
            for (int i = 0; i < TPtzpreset::KeyCount; ++i) {
                const TPtzpreset::PadKey &k = m_grid->m_keys[i];
                if (QRect(k.x, k.y, k.w, k.h) == m_grid->m_hoverRect)
                    marks << QString::number(k.value);
            }
        return marks;
    };
    key(Qt::Key_Escape);   // the grid closes
    if (way == QLatin1String("button")) {
        // Camera, Setup, Exit, Preset.
        for (int n = 0; n < 4; ++n)
            key(JOG_RIGHT_KEY);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_fx.m_ptz->m_btn[10]));
        key(Qt::Key_Return);
        QTRY_VERIFY(m_grid->isVisible());
        // The window hides its own buttons once the grid's show is reported.
        QTRY_VERIFY(!m_fx.m_ptz->m_btn[10]->isVisible());
    } else {
        key(Qt::Key_Menu);
        TPtzsetup *setup = m_fx.m_ptz->m_setup;
        QTRY_VERIFY(setup->isVisible());
        keyDown(setup, Qt::Key_Escape);
        QTRY_VERIFY(!setup->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(main));
        if (way == QLatin1String("panel, before"))
            managerActivates();
        key(Qt::Key_Enter);
        QVERIFY(m_grid->isVisible());
    }
    type("5");
    if (way == QLatin1String("panel, open"))
        managerActivates();
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(main));
    QCOMPARE(marked(), QStringList{"5"});
    key(JOG_RIGHT_KEY);
    QCOMPARE(marked(), QStringList{"6"});
    QVERIFY(m_grid->m_selKey);
    QCOMPARE(m_grid->m_selKey->value, 6);
}

// OK in the setup panel: the presets switched off are cleared on the camera
// once, the record is saved, and the tour runs through the presets that
// are on.
void TestPtzPreset::setupApplyClearsSwitchedOffAndRunsTour()
{
    key(Qt::Key_Escape);   // the grid closes
    TPtzWnd *w = m_fx.m_ptz;
    // Presets 1 and 2 stored on the camera and on in both copies.
    for (int p : {0, 1}) {
        for (int copy : {0, 1})
            m_fx.preset(0, copy).presets[p].on = 1;
        DalPtzPreset(5, PTZ_PRESET_SET, p);
    }
    DalSimClearJournal();
    key(Qt::Key_9);
    TPtzsetup *setup = w->m_setup;
    QVERIFY(setup->isVisible());
    // Preset 2 off; a tour 1, 2, 1 at the shortest dwell.
    setup->m_btn[TPtzsetup::BtnEnable + 1]->click();
    QCOMPARE(m_fx.preset(0, 0).presets[1].on, short(0));
    setup->m_btn[TPtzsetup::BtnTour]->click();
    setup->m_cbDwell->setCurrentIndex(0);
    setup->m_cbStep[0]->setCurrentIndex(1);
    setup->m_cbStep[1]->setCurrentIndex(2);
    setup->m_cbStep[2]->setCurrentIndex(1);
    setup->m_btn[TPtzsetup::BtnOk]->click();
    QCoreApplication::processEvents();
    QVERIFY(!setup->isVisible());
    QCOMPARE(presetCalls(PTZ_PRESET_CLEAR, 1), 1);
    QCOMPARE(presetCalls(PTZ_PRESET_CLEAR, 0), 0);
    QCOMPARE(m_fx.preset(0, 1).tourOn, (unsigned char)1);
    QCOMPARE(m_fx.preset(0, 1).seq[1], short(2));
    QVERIFY(g_api.hasPtzTour());

    // The tour goes to preset 1 (the step of preset 2 is skipped).
    QTRY_VERIFY_WITH_TIMEOUT(presetCalls(PTZ_PRESET_GOTO, 0) >= 1, 8000);
    QCOMPARE(presetCalls(PTZ_PRESET_GOTO, 1), 0);

    // A second apply clears nothing more.
    DalSimClearJournal();
    emit w->sg_request(TPtzWnd::Act_PtzApply, 0, 0);
    QCOMPARE(DalSimJournalCount("DalPtzPreset") - presetCalls(PTZ_PRESET_GOTO, 0), 0);
    g_api.stopPtzTour(-1);
}

void TestPtzPreset::setupCancelRestores()
{
    key(Qt::Key_Escape);
    TPtzWnd *w = m_fx.m_ptz;
    for (int copy : {0, 1})
        m_fx.preset(3, copy).presets[20].on = 1;
    w->setChannel(3);
    w->sl_btnclicked(12, 0);
    TPtzsetup *setup = w->m_setup;
    QVERIFY(setup->isVisible());
    // Clear All reaches every page of the channel; CANCEL puts it back.
    setup->m_btn[TPtzsetup::BtnClearAll]->click();
    QCOMPARE(m_fx.preset(3, 0).presets[20].on, short(0));
    QSignalSpy spy(w, SIGNAL(sg_request(int,int,int)));
    keyDown(setup, Qt::Key_Escape);
    QVERIFY(!setup->isVisible());
    QCOMPARE(m_fx.preset(3, 0).presets[20].on, short(1));
    for (const QList<QVariant> &r : spy)
        QVERIFY(r.at(0).toInt() != TPtzWnd::Act_PtzApply);
}

// A preset is named with the keys alone, through the main window's road:
// the Menu key opens the panel, the arrows reach the name of preset 2,
// Enter on it opens the keyboard, whose keys type the name; OK on the
// keyboard puts it in the field and OK on the panel keeps it.
void TestPtzPreset::setupNamesPresetByKeys()
{
    TMain *main = m_fx.m_main;
    auto keys = [main](std::initializer_list<int> ks) {
        for (int k : ks)
            routeKey(main, k);
    };
    // The start-up's status pop-up, first in the road, as its time ends.
    auto *status = qobject_cast<TDefWnd *>(main->m_wnd[ID_WND_STATUS]);
    if (status && status->isVisible())
        status->hideWnd();
    keys({Qt::Key_Escape});   // the grid closes
    QVERIFY(!m_grid->isVisible());
    for (int copy : {0, 1})
        memset(m_fx.preset(0, copy).presets[1].name, 0, sizeof(PropPresetEntry::name));
    keys({Qt::Key_Menu});
    TPtzsetup *setup = m_fx.m_ptz->m_setup;
    QTRY_VERIFY(setup->isVisible());
    QWidget *name = setup->m_edName[1];
    keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
    QVERIFY2(setup->focusWidget() == name, qPrintable(describeFocus()));

    keys({Qt::Key_Enter});
    QTRY_VERIFY(g_vkeyboard->isVisible());
    QCOMPARE(g_vkeyboard->lineEdit()->maxLength(), 31);   // a preset's name
    // "z", "x" from the cursor's keys and a 7 from the remote's digits.
    keys({Qt::Key_Up, Qt::Key_Right, Qt::Key_Enter, Qt::Key_Right, Qt::Key_Enter, Qt::Key_7});
    QCOMPARE(g_vkeyboard->lineEdit()->text(), QStringLiteral("zx7"));
    keys({Qt::Key_Down});
    QCOMPARE(g_vkeyboard->cursorRow(), 5);
    QCOMPARE(g_vkeyboard->cursorCol(), 0);
    keys({Qt::Key_Enter});
    QTRY_VERIFY(!g_vkeyboard->isVisible());
    QCOMPARE(setup->m_edName[1]->text(), QStringLiteral("zx7"));
    QCOMPARE(presetName(m_fx.preset(0, 0).presets[1]), QStringLiteral("zx7"));

    // The panel has the keys back on the name; up from it: name 1, dwell,
    // pan speed, OK.
    QVERIFY2(setup->focusWidget() == name, qPrintable(describeFocus()));
    keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
    QVERIFY2(setup->focusWidget() == setup->m_btn[TPtzsetup::BtnOk], qPrintable(describeFocus()));
    keys({Qt::Key_Enter});
    QTRY_VERIFY(!setup->isVisible());
    QCOMPARE(presetName(m_fx.preset(0, 1).presets[1]), QStringLiteral("zx7"));
}

// The keyboard a preset name opens, by a click or by Enter, comes over the
// panel, and the panel is the one beneath it.
void TestPtzPreset::setupKeyboardOverPanel_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("click on a name") << true;
    QTest::newRow("Enter on a name") << false;
}

void TestPtzPreset::setupKeyboardOverPanel()
{
    QFETCH(bool, click);
    key(Qt::Key_Escape);   // the grid closes
    key(Qt::Key_Menu);
    TPtzsetup *setup = m_fx.m_ptz->m_setup;
    QTRY_VERIFY(setup->isVisible());
    // Whatever the rows before raised, the panel lies over the keyboard's
    // place now.
    setup->raise();
    QVERIFY(m_stack->above(setup, g_vkeyboard));
    TEdit *name = setup->m_edName[3];
    if (click) {
        QTest::mouseClick(name, Qt::LeftButton);
    } else {
        name->setFocus();
        keyDown(setup, Qt::Key_Enter);
        QCoreApplication::processEvents();
    }
    QVERIFY(g_vkeyboard->isVisible());
    QVERIFY(m_stack->above(g_vkeyboard, setup));
    QVERIFY(m_stack->above(g_vkeyboard, m_fx.m_main));
    g_vkeyboard->hideWnd();
    setup->sl_btnclicked(TPtzsetup::BtnCancel, 0);
}

// The setup panel, opened by SETUP or by the MENU key, comes over the PTZ
// window, also when the main window that holds the PTZ window has been
// raised over the panel's place since the panel was last on the screen.
void TestPtzPreset::setupPanelOverPtzWindow_data()
{
    QTest::addColumn<bool>("button");
    QTest::newRow("SETUP button") << true;
    QTest::newRow("MENU key") << false;
}

void TestPtzPreset::setupPanelOverPtzWindow()
{
    QFETCH(bool, button);
    key(Qt::Key_Escape);   // the grid closes
    TPtzsetup *setup = m_fx.m_ptz->m_setup;
    QVERIFY(!setup->isVisible());
    QVERIFY(setup->isWindow());
    QVERIFY(setup->winId());
    m_fx.m_main->raise();
    QVERIFY(m_stack->above(m_fx.m_ptz, setup));
    if (button)
        m_fx.m_ptz->sl_btnclicked(12, 0);
    else
        key(Qt::Key_Menu);
    QTRY_VERIFY(setup->isVisible());
    QVERIFY(m_stack->above(setup, m_fx.m_ptz));
    setup->sl_btnclicked(TPtzsetup::BtnCancel, 0);
    QVERIFY(!setup->isVisible());
}

// The clear buttons and Clear All take the width of OK and CANCEL (85 at
// scale 1) and one pixel, beside the name fields, at every output scale:
// Clear All ends inside the panel.  The gaps of 12 and 30 pixels are not
// scaled.
void TestPtzPreset::setupClearButtonsAtEveryScale_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QRect>("clear1");
    QTest::addColumn<QRect>("clear8");
    QTest::addColumn<QRect>("clearAll");
    QTest::newRow("1280x720, scale 1") << 1.0f << QRect(392, 102, 86, 22) << QRect(392, 270, 86, 22)
                                       << QRect(496, 102, 86, 22);
    QTest::newRow("1024x768, scale 1.1") << 1.1f << QRect(430, 112, 94, 24) << QRect(430, 297, 94, 24)
                                         << QRect(542, 112, 94, 24);
    QTest::newRow("1280x1024, scale 1.2") << 1.2f << QRect(468, 122, 103, 26) << QRect(468, 324, 103, 26)
                                          << QRect(589, 122, 103, 26);
    QTest::newRow("1920x1080, scale 1.5") << 1.5f << QRect(582, 153, 128, 33) << QRect(582, 405, 128, 33)
                                          << QRect(728, 153, 128, 33);
}

void TestPtzPreset::setupClearButtonsAtEveryScale()
{
    QFETCH(float, scale);
    QFETCH(QRect, clear1);
    QFETCH(QRect, clear8);
    QFETCH(QRect, clearAll);
    TPtzsetup *setup = m_fx.m_ptz->m_setup;
    const float before = g_res->scale();
    g_res->setScale(scale);
    // As the PTZ window lays it out again on a change of the output
    // resolution (a hidden panel gets no resize event until it is shown).
    setup->resize(g_res->getSize(PIX_PTZSETUP_BG));
    setup->layoutControls();
    const QRect c1 = setup->m_btn[TPtzsetup::BtnClear]->geometry();
    const QRect c8 = setup->m_btn[TPtzsetup::BtnClear + 7]->geometry();
    const QRect all = setup->m_btn[TPtzsetup::BtnClearAll]->geometry();
    const QRect panel = setup->rect();
    g_res->setScale(before);
    setup->resize(g_res->getSize(PIX_PTZSETUP_BG));
    setup->layoutControls();
    QCOMPARE(c1, clear1);
    QCOMPARE(c8, clear8);
    QCOMPARE(all, clearAll);
    QVERIFY(panel.contains(all));
}

DVR_TEST_MAIN(TestPtzPreset)
#include "tst_ptzpreset.moc"
