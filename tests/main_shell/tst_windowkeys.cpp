// Every window and question opened from another window takes the keys at
// once: its top-level window is the active one and one of its own controls
// has the focus, so that ENTER through the main window's key road presses
// that control.  The screen layer's activation is on, as in the program; the
// test platform itself activates each top-level window shown, as a window
// manager does.  When the opened window closes, the window it was opened
// from takes the keys back.
#include "dalsim_test.h"
#include "qwsscreen.h"
#include "setupids.h"
#include "shellfixture.h"
#include "threadend.h"
#include "tinfo.h"
#include "tlogin.h"
#include "tmsgwnd.h"
#include "tptzpreset.h"
#include "tptzsetup.h"
#include "tptzwnd.h"
#include "tsearchwnd.h"
#include "tsetupuser.h"
#include "tsetupth.h"
#include "tsetupuserevt.h"
#include "tsetupwnd.h"
#include "tsplitwnd.h"
#include "tvkeyboard.h"
#include "testmain.h"

namespace {

enum Path {
    InfoSplit, InfoAudio,
    MenuSetup, MenuSearch, MenuBackup, MenuPtz, MenuZoom, MenuSysInfo, MenuAlarmCtrl, MenuLogIn,
    SplitLogIn, AudioLogIn, SplitNoRight,
    LogInKeyboard, WrongPassword, PendingSetup,
    ResolutionQuestion, UsersKeyboard, UsersWarning, UsersEventWindow,
    SearchBackup, PtzSetupPanel, PtzPresetGrid
};

enum Who { Nobody, Admin, NoSearchRight };

// Records where key presses arrive.
class KeyTrace : public QObject
{
public:
    QList<QPair<QObject *, int>> presses;
    bool reached(QObject *o) const
    {
        for (const auto &p : presses)
            if (p.first == o)
                return true;
        return false;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            presses << qMakePair(o, static_cast<QKeyEvent *>(e)->key());
        return false;
    }
};

// The window has the keys: it is visible and its top-level window is the
// active one.  With `ownFocus` the focus is on one of its controls, or on
// itself when it takes the focus itself (the audio bar).
bool hasKeys(QWidget *w, bool ownFocus = true)
{
    if (!w || !w->isVisible() || QApplication::activeWindow() != w->window())
        return false;
    if (!ownFocus)
        return true;
    QWidget *f = QApplication::focusWidget();
    if (!f)
        return false;
    if (f == w)
        return w->focusPolicy() != Qt::NoFocus;
    return w->isAncestorOf(f);
}

} // namespace

class TestWindowKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_fx.tearDown(); }
    void init();
    void cleanup();

    void openedWindowTakesKeys_data();
    void openedWindowTakesKeys();
    void openerTakesKeysBack_data();
    void openerTakesKeysBack();

private:
    QWidget *wnd(int id) const { return m_main->m_wnd[id]; }
    void as(int who);
    void routeKey(int key);
    // Opens the window the path opens and returns it.
    QWidget *open(int path);
    QWidget *openBar(int id);
    TSetupUser *openUsersPage();
    void closeAll();

    ShellFixture m_fx;
    TMain *m_main = nullptr;
};

void TestWindowKeys::initTestCase()
{
    // As the program does before it makes the main window.
    QwsScreen::activateShownWindows();
    m_fx.setUp();
    m_main = m_fx.makeMain(true);
    QTRY_COMPARE_WITH_TIMEOUT(g_api.m_firstMount, 0, 10000);
    QCoreApplication::processEvents();
    m_main->sl_hideStatus();
    m_main->m_setupTh->m_startDelay = 0;
    // Recorded days, so that the search window opens on pictures.
    DalSimHistory history;
    history.days = 2;
    QVERIFY(DalSimRecDbGenerate(history) >= 2);
    for (int i = 0; i < PROP_MAX_USER; ++i)
        m_fx.setAccount(i, "");
    m_fx.setAccount(0, "admin", "0000");
    m_fx.setAccount(NoSearchRight, "guard", "2222");
    for (int copy : {0, 1})
        m_fx.users(copy)->users[NoSearchRight].search = 0;
}

void TestWindowKeys::init()
{
    closeAll();
    QTRY_VERIFY2(hasKeys(m_main, false), qPrintable(describeFocus()));
}

void TestWindowKeys::cleanup()
{
    closeAll();
}

void TestWindowKeys::closeAll()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
    // The backup window's medium check ends with the status pop-up's delayed hide.
    QTRY_VERIFY_WITH_TIMEOUT(!wnd(ID_WND_STATUS)->isVisible(), 10000);
    m_main->m_resoTimer->stop();
    m_main->m_resoAsking = 0;
    if (TPtzWnd *ptz = qobject_cast<TPtzWnd *>(wnd(ID_WND_PTZ))) {
        ptz->m_setup->hide();
        ptz->m_preset->hide();
    }
    for (int id = ID_WND_MSG; id <= ID_WND_AUDIO; ++id)
        if (wnd(id)->isVisible())
            static_cast<TDefWnd *>(wnd(id))->hideWnd();
    if (m_main->m_loginOn)
        m_main->logoff(0);
    m_main->m_pendingCmd.clear();
    m_main->m_pendingArg = 0;
    m_main->m_pendingInfo = 0;
    if (g_api.isPlay())
        m_main->goLive();
    QCoreApplication::processEvents();
    // The test platform activates a shown window even when it was hidden
    // again before: the next row starts from the live view.
    QWidget *active = QApplication::activeWindow();
    if (!active || !active->isVisible())
        m_main->activateWindow();
}

void TestWindowKeys::as(int who)
{
    if (who != Nobody)
        m_main->login(who == Admin ? 0 : NoSearchRight);
}

// A key of the front panel, pressed and released, through the main window's
// road to the window it picks.
void TestWindowKeys::routeKey(int key)
{
    ::routeKey(m_main, key);
}

QWidget *TestWindowKeys::openBar(int id)
{
    m_main->sl_fromInfobar(id == ID_WND_SPLIT ? Btn_Split : Btn_Audio);
    QWidget *bar = wnd(id);
    [bar] { QTRY_VERIFY(hasKeys(bar)); }();
    return bar;
}

TSetupUser *TestWindowKeys::openUsersPage()
{
    m_main->runMenu(TString::textById(Str_Setup), Btn_System);
    TSetupWnd *setup = qobject_cast<TSetupWnd *>(wnd(ID_WND_SETUP));
    if (!setup || !setup->isVisible())
        return nullptr;
    setup->sl_btnclicked(Btn_System_User, 0);
    TSetupUser *page = qobject_cast<TSetupUser *>(setup->page(Btn_System_User));
    return page && page->isVisible() ? page : nullptr;
}

QWidget *TestWindowKeys::open(int path)
{
    const auto menu = [this](StrId cmd) { m_main->runMenu(TString::textById(cmd), -1); };
    switch (path) {
    case InfoSplit:
        m_main->sl_fromInfobar(Btn_Split);
        return wnd(ID_WND_SPLIT);
    case InfoAudio:
        m_main->sl_fromInfobar(Btn_Audio);
        return wnd(ID_WND_AUDIO);
    case MenuSetup:
        menu(Str_Setup);
        return wnd(ID_WND_SETUP);
    case MenuSearch:
        menu(Str_Search);
        return wnd(ID_WND_SEARCH);
    case MenuBackup:
        menu(Str_Backup);
        return wnd(ID_WND_BACKUP);
    case MenuPtz:
        menu(Str_Ptz);
        return wnd(ID_WND_PTZ);
    case MenuZoom:
        menu(Str_Zoom);
        return wnd(ID_WND_ZOOM);
    case MenuSysInfo:
        menu(Str_SysInfo);
        return wnd(ID_WND_SYSINFO);
    case MenuAlarmCtrl:
        menu(Str_AlarmControl);
        return wnd(ID_WND_ALARMCTRL);
    case MenuLogIn:
        menu(Str_LogIn);
        return wnd(ID_WND_LOGIN);
    case SplitLogIn:
    case AudioLogIn:
    case SplitNoRight:
        // P on the open bar.
        openBar(path == AudioLogIn ? ID_WND_AUDIO : ID_WND_SPLIT);
        routeKey(Qt::Key_Play);
        return path == SplitNoRight ? static_cast<QWidget *>(g_msgWnd) : wnd(ID_WND_LOGIN);
    case LogInKeyboard:
        menu(Str_LogIn);
        [this] { QTRY_VERIFY(hasKeys(wnd(ID_WND_LOGIN))); }();
        routeKey(Qt::Key_Enter);
        return g_vkeyboard;
    case WrongPassword:
    case PendingSetup:
        // Setup waits for the log-in; the keyboard answers.
        menu(Str_Setup);
        m_main->sl_fromLogin(LoginReq_Ok, 0);
        [] { QTRY_VERIFY(hasKeys(g_vkeyboard)); }();
        g_vkeyboard->setText(QLatin1String(path == WrongPassword ? "9999" : "0000"));
        g_vkeyboard->sl_btnclicked(0, 0);
        return path == WrongPassword ? static_cast<QWidget *>(g_msgWnd) : wnd(ID_WND_SETUP);
    case ResolutionQuestion:
        for (int copy : {0, 1})
            static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, copy))->res = 1;
        m_main->askDisplayChange();
        return g_msgWnd;
    case UsersKeyboard: {
        TSetupUser *page = openUsersPage();
        if (!page)
            return nullptr;
        page->sl_btnclicked(3, 0);
        page->sl_btnclicked(TSetupUser::BtnPassword, 0);
        return g_vkeyboard;
    }
    case UsersWarning: {
        // A new password confirmed wrongly.
        TSetupUser *page = openUsersPage();
        if (!page)
            return nullptr;
        page->sl_btnclicked(3, 0);
        page->sl_btnclicked(TSetupUser::BtnPassword, 0);
        for (const char *typed : {"new-a", "new-b"}) {
            if (!g_vkeyboard->isVisible())
                return nullptr;
            g_vkeyboard->setText(QLatin1String(typed));
            g_vkeyboard->sl_btnclicked(0, 0);
        }
        return g_msgWnd;
    }
    case UsersEventWindow: {
        TSetupUser *page = openUsersPage();
        if (!page)
            return nullptr;
        page->sl_btnclicked(TSetupUser::BtnEvent, 0);
        return page->eventWnd();
    }
    case SearchBackup:
        menu(Str_Search);
        [this] { QTRY_VERIFY(hasKeys(wnd(ID_WND_SEARCH))); }();
        m_main->sl_fromSearch(TSearchWnd::Act_SearchBackup, nullptr);
        return wnd(ID_WND_BACKUP);
    case PtzSetupPanel:
    case PtzPresetGrid: {
        menu(Str_Ptz);
        TPtzWnd *ptz = qobject_cast<TPtzWnd *>(wnd(ID_WND_PTZ));
        [ptz] { QTRY_VERIFY(hasKeys(ptz, false)); }();
        ptz->sl_btnclicked(path == PtzSetupPanel ? 12 : 10, 0);
        return path == PtzSetupPanel ? static_cast<QWidget *>(ptz->m_setup) : ptz->m_preset;
    }
    default:
        return nullptr;
    }
}

void TestWindowKeys::openedWindowTakesKeys_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<int>("who");
    // A control of its own has the focus when it opens (the setup, PTZ and
    // zoom windows give none until a key moves it) ...
    QTest::addColumn<bool>("focus");
    // ... and ENTER presses it (the bars take ENTER themselves).
    QTest::addColumn<bool>("click");
    QTest::newRow("info bar: split bar") << int(InfoSplit) << int(Nobody) << true << false;
    QTest::newRow("info bar: audio bar") << int(InfoAudio) << int(Nobody) << true << false;
    QTest::newRow("menu: setup") << int(MenuSetup) << int(Admin) << false << false;
    QTest::newRow("menu: search") << int(MenuSearch) << int(Admin) << true << true;
    QTest::newRow("menu: backup") << int(MenuBackup) << int(Admin) << true << true;
    QTest::newRow("menu: PTZ") << int(MenuPtz) << int(Admin) << false << false;
    QTest::newRow("menu: zoom") << int(MenuZoom) << int(Admin) << false << false;
    QTest::newRow("menu: system information") << int(MenuSysInfo) << int(Admin) << true << true;
    QTest::newRow("menu: alarm control") << int(MenuAlarmCtrl) << int(Admin) << true << true;
    QTest::newRow("menu: log-in") << int(MenuLogIn) << int(Nobody) << true << true;
    QTest::newRow("split bar: P asks for the log-in") << int(SplitLogIn) << int(Nobody) << true << true;
    QTest::newRow("audio bar: P asks for the log-in") << int(AudioLogIn) << int(Nobody) << true << true;
    QTest::newRow("split bar: P without the right") << int(SplitNoRight) << int(NoSearchRight) << true << true;
    QTest::newRow("log-in: password keyboard") << int(LogInKeyboard) << int(Nobody) << true << true;
    QTest::newRow("password keyboard: log-in failed") << int(WrongPassword) << int(Nobody) << true << true;
    QTest::newRow("password keyboard: the setup that waited") << int(PendingSetup) << int(Nobody) << false << false;
    QTest::newRow("setup end: resolution question") << int(ResolutionQuestion) << int(Nobody) << true << true;
    QTest::newRow("users page: password keyboard") << int(UsersKeyboard) << int(Admin) << true << true;
    QTest::newRow("users page: warning") << int(UsersWarning) << int(Admin) << true << true;
    QTest::newRow("users page: event window") << int(UsersEventWindow) << int(Admin) << true << true;
    QTest::newRow("search: backup window") << int(SearchBackup) << int(Admin) << true << true;
    QTest::newRow("PTZ: setup panel") << int(PtzSetupPanel) << int(Admin) << true << true;
    QTest::newRow("PTZ: preset grid") << int(PtzPresetGrid) << int(Admin) << false << false;
}

void TestWindowKeys::openedWindowTakesKeys()
{
    QFETCH(int, path);
    QFETCH(int, who);
    QFETCH(bool, focus);
    QFETCH(bool, click);
    as(who);
    QWidget *w = open(path);
    QVERIFY(w);
    QTRY_VERIFY2(hasKeys(w, focus), qPrintable(describeFocus() + QLatin1Char(' ') + g_msgWnd->title()
                                                 + QLatin1Char(' ') + g_msgWnd->text()));

    // ENTER through the road reaches the window and presses the control
    // that has the focus (a Space, or the ENTER itself for a view).
    QWidget *focused = QApplication::focusWidget();
    KeyTrace trace;
    qApp->installEventFilter(&trace);
    m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_Enter);
    QTRY_VERIFY(trace.reached(w));
    if (click)
        QTRY_VERIFY2(trace.reached(focused), qPrintable(describeFocus()));
    qApp->removeEventFilter(&trace);
    m_main->routeKey(SIG_IO_KEY, 2, Qt::Key_Enter);
    QCoreApplication::processEvents();
}

void TestWindowKeys::openerTakesKeysBack_data()
{
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("who");
    QTest::addColumn<int>("answer"); // the key that closes the opened window
    QTest::newRow("split bar, log-in cancelled") << int(ID_WND_SPLIT) << int(Nobody) << int(Qt::Key_Escape);
    QTest::newRow("audio bar, log-in cancelled") << int(ID_WND_AUDIO) << int(Nobody) << int(Qt::Key_Escape);
    QTest::newRow("split bar, log-in and password") << int(ID_WND_SPLIT) << int(Nobody) << int(Qt::Key_Enter);
    QTest::newRow("split bar, no permission answered") << int(ID_WND_SPLIT) << int(NoSearchRight)
                                                       << int(Qt::Key_Enter);
}

// P on an open bar opens the log-in window or a warning; once that is
// answered by keys, the bar, still open, has the keys again.
void TestWindowKeys::openerTakesKeysBack()
{
    QFETCH(int, bar);
    QFETCH(int, who);
    QFETCH(int, answer);
    as(who);
    QWidget *w = openBar(bar);
    routeKey(Qt::Key_Play);
    QWidget *asked = who == Nobody ? wnd(ID_WND_LOGIN) : static_cast<QWidget *>(g_msgWnd);
    QTRY_VERIFY2(hasKeys(asked), qPrintable(describeFocus()));
    routeKey(answer);
    if (who == Nobody && answer == Qt::Key_Enter) {
        // The password keyboard: its OK with the account's password.
        QTRY_VERIFY2(hasKeys(g_vkeyboard), qPrintable(describeFocus()));
        g_vkeyboard->setText(QStringLiteral("0000"));
        routeKey(Qt::Key_Enter);
        QTRY_COMPARE(m_main->m_loginOn, 1);
    }
    QTRY_VERIFY(!asked->isVisible());
    QVERIFY(w->isVisible());
    QTRY_VERIFY2(hasKeys(w), qPrintable(describeFocus()));
}

DVR_TEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
