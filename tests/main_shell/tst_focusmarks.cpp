// A window that has the keys shows where they act: one of its controls has
// the focus and its mark, and the arrows and ENTER through the main
// window's key road go on from there.  Checked where a pop-up comes and
// goes meanwhile, or the pointer rests on or leaves a control: a search
// mode chosen by keys, the keyboards' OK and CANCEL after the pointer left
// them, the backup window however it opens, the configuration page's
// Import after an import, and a combo whose list opened over the resting
// pointer.  The screen layer's activation is on, as in the program.
#include "dalsim_test.h"
#include "devices/tsetuppos.h"
#include "inifile.h"
#include "qwsscreen.h"
#include "setupids.h"
#include "shellfixture.h"
#include "system/tsetupaddr.h"
#include "system/tsetupconfig.h"
#include "tbackupwnd.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tdatasetth.h"
#include "tedit.h"
#include "tfilewnd.h"
#include "threadend.h"
#include "tsearchwnd.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "tstatuswnd.h"
#include "tvkeyboard.h"
#include "tvkeynumboard.h"
#include "unitpath.h"
#include "windowpointer.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTimer>
#include "testmain.h"

namespace {

// The test platform has no pointer.  This one rests where a test puts it
// and tells the control under it what a window system tells it: it moved
// onto it, it left it, the window it lies in was covered by a modal window
// that came up (the pointer is reported to have left it), and the pointer,
// still at rest, is over it again once the window over it went away.
class RestingPointer : public QObject
{
public:
    // `screen`: the window beneath every other.
    explicit RestingPointer(QWidget *screen) : m_screen(screen) { qApp->installEventFilter(this); }
    ~RestingPointer() override
    {
        qApp->removeEventFilter(this);
        leave();
    }

    void moveTo(QWidget *w)
    {
        leave();
        m_covered = false;
        m_pos = w->mapToGlobal(w->rect().center());
        enter(w);
        QMouseEvent move(QEvent::MouseMove, w->rect().center(), m_pos, Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }
    QWidget *under() const { return m_under; }
    void click()
    {
        if (m_under)
            QTest::mouseClick(m_under, Qt::LeftButton, Qt::NoModifier, m_under->mapFromGlobal(m_pos));
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!o->isWidgetType() || m_pos.isNull())
            return false;
        QWidget *w = static_cast<QWidget *>(o);
        if (!w->isWindow())
            return false;
        if (e->type() == QEvent::Show && w->isModal() && m_under && m_under->window() != w) {
            // Told once the modal window is up.
            m_covered = true;
            QTimer::singleShot(0, this, [this] { leave(); });
        } else if (e->type() == QEvent::Hide && (m_covered || (m_under && w->isAncestorOf(m_under)))) {
            QTimer::singleShot(0, this, [this] { comeBack(); });
        }
        return false;
    }

private:
    void enter(QWidget *w)
    {
        m_under = w;
        QEvent in(QEvent::Enter);
        QCoreApplication::sendEvent(w, &in);
    }
    void leave()
    {
        if (QWidget *w = m_under) {
            m_under = nullptr;
            QEvent out(QEvent::Leave);
            QCoreApplication::sendEvent(w, &out);
        }
    }
    // The pointer over the screen again, on whatever lies beneath it.
    void comeBack()
    {
        if (QApplication::activeModalWidget() || m_under)
            return;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != m_screen && top->isVisible() && top->geometry().contains(m_pos))
                return;
        m_covered = false;
        QWidget *w = m_screen->childAt(m_screen->mapFromGlobal(m_pos));
        enter(w ? w : m_screen);
    }

    QWidget *m_screen;
    QPoint m_pos;
    QPointer<QWidget> m_under;
    bool m_covered = false;
};

// The window's top-level window is the active one and `focus` has the keys.
bool keysOn(QWidget *focus)
{
    return focus && focus->isVisible() && QApplication::activeWindow() == focus->window()
        && QApplication::focusWidget() == focus;
}

} // namespace

class TestFocusMarks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_fx.tearDown(); }
    void init();
    void cleanup();

    void searchModeByKeys_data();
    void searchModeByKeys();
    void keyboardMarkAfterPointer_data();
    void keyboardMarkAfterPointer();
    void backupWindowOpened_data();
    void backupWindowOpened();
    void importKeepsKeys_data();
    void importKeepsKeys();
    void padOverRestingPointer_data();
    void padOverRestingPointer();
    void comboListOverRestingPointer_data();
    void comboListOverRestingPointer();

private:
    QWidget *wnd(int id) const { return m_main->m_wnd[id]; }
    TSearchWnd *search() const { return qobject_cast<TSearchWnd *>(wnd(ID_WND_SEARCH)); }
    // A key of the front panel, pressed and released, through the main
    // window's road.
    void routeKey(int key);
    // Letters U D L R E for the arrows and ENTER.
    void routeKeys(const QString &keys);
    // The search window open and done loading, its keys on Mode.
    void openSearchOnMode();
    bool searchSettled() const;
    int searchEntry() const;
    void closeAll();

    ShellFixture m_fx;
    TMain *m_main = nullptr;
};

void TestFocusMarks::initTestCase()
{
    // As the program does before it makes the main window.
    QwsScreen::activateShownWindows();
    m_fx.setUp();
    // Every group saved once, as the program's start does: an export of the
    // working file is whole.
    g_config->save(IDX_PROP_ALL);
    m_main = m_fx.makeMain(true);
    QTRY_COMPARE_WITH_TIMEOUT(g_api.m_firstMount, 0, 10000);
    QCoreApplication::processEvents();
    m_main->sl_hideStatus();
    m_main->m_setupTh->m_startDelay = 0;
    // Recorded days up to the simulated clock's today, events and POS
    // texts included, so that every search mode and the backup window open
    // on recordings.
    const QDate today = QDateTime::fromSecsSinceEpoch(DalSimClock()).date();
    DalSimHistory history;
    history.year = today.addDays(-1).year();
    history.month = today.addDays(-1).month();
    history.day = today.addDays(-1).day();
    history.days = 2;
    QVERIFY(DalSimRecDbGenerate(history) >= 2);
    for (int i = 0; i < PROP_MAX_USER; ++i)
        m_fx.setAccount(i, "");
    m_fx.setAccount(0, "admin", "0000");
    for (int copy : {0, 1}) {
        unsigned char *rights = reinterpret_cast<unsigned char *>(&m_fx.users(copy)->users[0])
                                + offsetof(UserRecord, setup);
        for (int r = 0; r < 6; ++r)
            rights[r] = 1;
    }
}

void TestFocusMarks::init()
{
    closeAll();
    m_main->login(0);
}

void TestFocusMarks::cleanup()
{
    closeAll();
}

void TestFocusMarks::closeAll()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!g_statusWnd->isVisible(), 10000);
    if (TSetupWnd *setup = qobject_cast<TSetupWnd *>(wnd(ID_WND_SETUP)); setup && setup->isVisible()) {
        m_main->sl_fromSetup(Act_SetupCancel, 0, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
    }
    for (int id = ID_WND_MSG; id <= ID_WND_AUDIO; ++id)
        if (wnd(id)->isVisible())
            static_cast<TDefWnd *>(wnd(id))->hideWnd();
    if (m_main->m_loginOn)
        m_main->logoff(0);
    search()->clearRunning();
    if (g_api.isPlay())
        m_main->goLive();
    QTRY_VERIFY_WITH_TIMEOUT(!g_statusWnd->isVisible(), 10000);
    QCoreApplication::processEvents();
    QWidget *active = QApplication::activeWindow();
    if (!active || !active->isVisible())
        m_main->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_main));
}

void TestFocusMarks::routeKey(int key)
{
    ::routeKey(m_main, key);
}

void TestFocusMarks::routeKeys(const QString &keys)
{
    for (QChar c : keys) {
        static const QString letters = QStringLiteral("UDLRE");
        static const int codes[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Enter};
        routeKey(codes[letters.indexOf(c)]);
    }
}

int TestFocusMarks::searchEntry() const
{
    QWidget *f = QApplication::focusWidget();
    if (!f || QApplication::activeWindow() != m_main)
        return -1;
    for (int i = 0; i < TSearchWnd::FocusCount; ++i)
        if (search()->m_focus[i].widget == f)
            return i;
    return -1;
}

// No query, day load or status pop-up of the search window is pending.
bool TestFocusMarks::searchSettled() const
{
    TSearchWnd *s = search();
    return s->m_dayData && !s->m_loadTimer->isActive() && !s->m_overlapTimer->isActive()
           && threadEnded(s->m_th) && !g_statusWnd->isVisible();
}

void TestFocusMarks::openSearchOnMode()
{
    for (int copy : {0, 1})
        static_cast<PropSearchOpt *>(g_config->getgroup(IDX_PROP_SEARCHOPT, copy))->Mode = TSearchWnd::Mode_Time;
    m_main->runMenu(TString::textById(Str_Search), -1);
    TSearchWnd *s = search();
    QTRY_VERIFY_WITH_TIMEOUT(s->isVisible() && searchSettled(), 10000);
    // A control of the window has the keys (the day the window loads takes
    // them to the calendar); the jog walks back to Mode.
    QTRY_VERIFY2(searchEntry() >= 0, qPrintable(describeFocus()));
    if (searchEntry() == TSearchWnd::F_Calendar)
        routeKeys(QStringLiteral("D"));
    for (int n = 0; n < TSearchWnd::FocusCount && searchEntry() != TSearchWnd::F_Mode; ++n)
        routeKey(JOG_LEFT_KEY);
    QTRY_COMPARE(searchEntry(), int(TSearchWnd::F_Mode));
}

void TestFocusMarks::searchModeByKeys_data()
{
    QTest::addColumn<int>("mode");
    // From the calendar: the arrows (U D L R) and ENTER (E) ...
    QTest::addColumn<QString>("walk");
    // ... and the focus entry each of them leads to.
    QTest::addColumn<QList<int>>("marks");
    using S = TSearchWnd;
    QTest::newRow("Time") << int(S::Mode_Time) << "RDDDRR"
                          << QList<int>{S::F_EventChk, S::F_Time, S::F_Goto, S::F_EventChk, S::F_Graph, S::F_Calendar};
    QTest::newRow("Event") << int(S::Mode_Event) << "RDDRR"
                           << QList<int>{S::F_Type, S::F_Channel, S::F_Type, S::F_List, S::F_Calendar};
    // ENTER on "Date" opens the date range to the keys.
    QTest::newRow("POS") << int(S::Mode_Pos) << "RDEDDDRL"
                         << QList<int>{S::F_PosText, S::F_DateChk, S::F_DateChk, S::F_From, S::F_To,
                                       S::F_PosSearch, S::F_List, S::F_PosText};
    QTest::newRow("Thumbnail") << int(S::Mode_Thumbnail) << "RDDDRR"
                               << QList<int>{S::F_Channel, S::F_Interval, S::F_Time, S::F_Goto, S::F_Graph,
                                             S::F_Calendar};
    QTest::newRow("Panorama") << int(S::Mode_Panorama) << "RDDDRR"
                              << QList<int>{S::F_Channel, S::F_Time, S::F_Goto, S::F_Channel, S::F_Graph,
                                            S::F_Calendar};
}

// Mode chosen by keys (ENTER, Down to the mode, ENTER): once the window has
// loaded the mode, while the status pop-up came and went, a control of the
// window has the keys (Mode, or the calendar its loaded day took them to),
// and every control of the mode is reached by the arrows.
void TestFocusMarks::searchModeByKeys()
{
    QFETCH(int, mode);
    QFETCH(QString, walk);
    QFETCH(QList<int>, marks);
    openSearchOnMode();
    routeKeys(QStringLiteral("E") + QString(mode, QLatin1Char('D')) + QStringLiteral("E"));
    TSearchWnd *s = search();
    QTRY_COMPARE(s->m_mode, mode);
    QTRY_VERIFY_WITH_TIMEOUT(searchSettled(), 10000);
    // A short query's flash of the status pop-up: shown and hidden before
    // the window system comes to activate it, which it then does.
    emit m_main->sg_ctrlStatus(SIG_STATE_START, TString::textById(Str_Search), TString::textById(Str_PleaseWait));
    emit m_main->sg_ctrlStatus(SIG_STATE_END, QString(), QString());
    QVERIFY(!g_statusWnd->isVisible());
    QTRY_VERIFY2(searchEntry() == TSearchWnd::F_Mode || searchEntry() == TSearchWnd::F_Calendar,
                 qPrintable(describeFocus()));
    if (searchEntry() == TSearchWnd::F_Mode)
        routeKeys(QStringLiteral("U"));
    QTRY_COMPARE(searchEntry(), int(TSearchWnd::F_Calendar));
    for (int i = 0; i < walk.size(); ++i) {
        routeKeys(walk.mid(i, 1));
        QTRY_VERIFY2(searchEntry() == marks.at(i),
                     qPrintable(QStringLiteral("key %1 of %2: ").arg(i).arg(walk) + describeFocus()));
    }
}

void TestFocusMarks::keyboardMarkAfterPointer_data()
{
    QTest::addColumn<bool>("pad");
    QTest::addColumn<int>("button");   // 0 OK, 1 CANCEL
    QTest::addColumn<QString>("before"); // keys before the pointer comes
    QTest::newRow("keyboard: CANCEL") << false << 1 << "";
    QTest::newRow("keyboard: OK, the cursor on a key first") << false << 0 << "U";
    QTest::newRow("numeric pad: OK") << true << 0 << "";
    QTest::newRow("numeric pad: CANCEL, the cursor on a key first") << true << 1 << "U";
}

// The pointer comes over OK or CANCEL and leaves it again: the button keeps
// the mark, since the key cursor stays on it, and ENTER presses it.
void TestFocusMarks::keyboardMarkAfterPointer()
{
    QFETCH(bool, pad);
    QFETCH(int, button);
    QFETCH(QString, before);
    TVKeyBase *kb = pad ? static_cast<TVKeyBase *>(g_vkeynumboard) : static_cast<TVKeyBase *>(g_vkeyboard);
    // As a page's text field opens it.
    kb->setTitle(QStringLiteral("Name"));
    kb->setText(QStringLiteral("12"));
    kb->moveCenter(m_main);
    kb->show();
    kb->raise();
    QTRY_VERIFY2(keysOn(kb->button(0)), qPrintable(describeFocus()));
    routeKeys(before);
    QTRY_COMPARE(kb->cursorRow(), before.isEmpty() ? 5 : 4);

    RestingPointer pointer(m_main);
    pointer.moveTo(kb->button(button));
    QTRY_VERIFY2(keysOn(kb->button(button)), qPrintable(describeFocus()));
    pointer.moveTo(kb);
    QCoreApplication::processEvents();
    QCOMPARE(kb->cursorRow(), 5);
    QCOMPARE(kb->cursorCol(), button);
    QVERIFY2(keysOn(kb->button(button)), qPrintable(describeFocus()));

    QSignalSpy reply(kb, SIGNAL(sg_reply(int,QString)));
    routeKeys(QStringLiteral("E"));
    QTRY_COMPARE(reply.count(), 1);
    QCOMPARE(reply.at(0).at(0).toInt(), button);
    QTRY_VERIFY(!kb->isVisible());
}

void TestFocusMarks::backupWindowOpened_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("menu") << "menu";
    QTest::newRow("BACKUP key") << "key";
    QTest::newRow("search window: Backup by keys") << "search keys";
    QTest::newRow("search window: Backup by the pointer") << "search pointer";
}

// However the backup window opens, once it has found the medium and the
// recordings the From date has the keys, and the keys go on from there,
// also while the pointer rests on the search window's Backup button beside
// it and the status pop-ups come and go.
void TestFocusMarks::backupWindowOpened()
{
    QFETCH(QString, how);
    TBackupWnd *backup = qobject_cast<TBackupWnd *>(wnd(ID_WND_BACKUP));
    QVERIFY(backup);
    backup->m_keepState = 0;
    RestingPointer pointer(m_main);
    if (how == QLatin1String("menu")) {
        m_main->runMenu(TString::textById(Str_Backup), -1);
    } else if (how == QLatin1String("key")) {
        routeKey(Qt::Key_F20);
    } else {
        openSearchOnMode();
        if (how == QLatin1String("search keys")) {
            // Mode, Refresh, Backup.
            routeKeys(QStringLiteral("DDE"));
        } else {
            pointer.moveTo(search()->m_btn[TSearchWnd::Btn_Backup]);
            pointer.click();
        }
    }
    QTRY_VERIFY(backup->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(backup->num_date > 0 && !g_statusWnd->isVisible(), 10000);
    QTRY_VERIFY2(keysOn(backup->m_cbFrom), qPrintable(describeFocus()));
    QTest::qWait(50);
    QVERIFY2(keysOn(backup->m_cbFrom), qPrintable(describeFocus()));
    routeKeys(QStringLiteral("D"));
    QTRY_VERIFY2(keysOn(backup->m_cbTo), qPrintable(describeFocus()));
    routeKey(Qt::Key_Escape);
    QTRY_VERIFY(!backup->isVisible());
}

void TestFocusMarks::importKeepsKeys_data()
{
    QTest::addColumn<bool>("whole");
    QTest::newRow("imported") << true;
    QTest::newRow("refused") << false;
}

// Import clicked by the pointer, the file picked and OK clicked in the file
// chooser: when the import is over, taken or refused, Import has the keys
// again, though the status pop-up over the page had the pointer leave it.
void TestFocusMarks::importKeepsKeys()
{
    QFETCH(bool, whole);
    DalSimBackupMedium(true);
    QDir(unitPath("/backup")).removeRecursively();
    QDir().mkpath(unitPath("/backup"));
    const QString work = unitPath(QLatin1String("/tmp/") + QFileInfo(g_config->flashPath()).fileName());
    writeText(unitPath("/backup/import.conf"), whole ? readAllText(work) : QByteArray("garbage\n"));

    m_main->runMenu(TString::textById(Str_Setup), Btn_System);
    TSetupWnd *setup = qobject_cast<TSetupWnd *>(wnd(ID_WND_SETUP));
    QTRY_VERIFY(setup && setup->isVisible());
    setup->setPage(Btn_System_Config);
    TSetupConfig *page = qobject_cast<TSetupConfig *>(setup->page(Btn_System_Config));
    QVERIFY(page && page->isVisible());
    TButton *import = page->jobButton(TSetupConfig::Btn_Import);

    QSignalSpy done(m_main->m_setupTh, SIGNAL(sg_status(int,QString,QString)));
    RestingPointer pointer(m_main);
    pointer.moveTo(import);
    QTRY_VERIFY2(keysOn(import), qPrintable(describeFocus()));
    pointer.click();
    QTRY_VERIFY_WITH_TIMEOUT(g_fileWnd->isVisible(), 5000);
    QTRY_COMPARE(g_fileWnd->m_count, 1);
    g_fileWnd->sl_clickedList(0);
    pointer.moveTo(g_fileWnd->m_btnOk);
    pointer.click();
    QTRY_VERIFY(!g_fileWnd->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty(), 10000);
    QCOMPARE(done.last().at(2).toString(),
             TString::textById(whole ? Str_Success : Str_FailedInvalidConfigurationFile));
    QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && !g_statusWnd->isVisible(), 10000);
    QTRY_VERIFY2(keysOn(import), qPrintable(describeFocus()));
    // The keys go on from Import.
    routeKeys(QStringLiteral("D"));
    QTRY_VERIFY2(keysOn(page->jobButton(TSetupConfig::Btn_Default)), qPrintable(describeFocus()));
}

void TestFocusMarks::padOverRestingPointer_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::newRow("DNS IP clicked, the pointer left on it") << true;
    QTest::newRow("DNS IP by the keys, the pointer resting on a control beneath the pad") << false;
}

void TestFocusMarks::comboListOverRestingPointer_data()
{
    QTest::addColumn<bool>("byMovement");
    QTest::newRow("baud rate reached by the pointer's movement") << true;
    QTest::newRow("baud rate reached by the keys, the pointer resting on it") << false;
}

// Device > POS: the pointer rests on the baud rate combo while ENTER opens
// its list and the keys choose a rate.  The list comes up over the pointer
// and goes again: the window system reports the pointer leaving the combo
// for the list and coming back to it, neither of which takes the keys from
// the combo.  Down then goes on from it to the start word.
void TestFocusMarks::comboListOverRestingPointer()
{
    QFETCH(bool, byMovement);
    m_main->runMenu(TString::textById(Str_Setup), Btn_Device);
    TSetupWnd *setup = qobject_cast<TSetupWnd *>(wnd(ID_WND_SETUP));
    QTRY_VERIFY(setup && setup->isVisible());
    setup->setPage(Btn_Device_Pos);
    TSetupPos *page = qobject_cast<TSetupPos *>(setup->page(Btn_Device_Pos));
    QVERIFY(page && page->isVisible());
    TCombo *baud = page->combo(1);
    QVERIFY(baud->count() > 1);
    baud->setCurrentIndex(0);

    if (byMovement) {
        WindowPointer::movesOnto(baud);
    } else {
        WindowPointer::restsOn(baud);
        for (int n = 0; n < 40 && !keysOn(baud); ++n)
            routeKey(JOG_RIGHT_KEY);
    }
    QTRY_VERIFY2(keysOn(baud), qPrintable(describeFocus()));
    const QPoint at = baud->mapToGlobal(baud->rect().center());

    routeKeys(QStringLiteral("E"));
    QAbstractItemView *list = baud->view();
    QTRY_VERIFY(list->isVisible());
    WindowPointer::rests(list, at);
    QCoreApplication::processEvents();
    routeKeys(QStringLiteral("DE"));
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(baud->currentIndex(), 1);
    // The page is under the pointer again, the pointer still at rest.
    WindowPointer::rests(setup, at);
    QCoreApplication::processEvents();
    QTRY_VERIFY2(keysOn(baud), qPrintable(describeFocus()));

    routeKeys(QStringLiteral("D"));
    QTRY_VERIFY2(keysOn(page->wordEdit(0)), qPrintable(describeFocus()));
}

// Network > Address > DNS IP opens the numeric pad centred over the setup
// menu, the pointer at rest.  The window system reports the pointer over
// the pad, and over the page again when the pad has gone: neither takes
// the keys from where they are.  The digits and ENTER of the remote are
// the entry's, and the field that opened the pad keeps the keys.
void TestFocusMarks::padOverRestingPointer()
{
    QFETCH(bool, byClick);
    for (int copy : {0, 1}) {
        auto *a = static_cast<PropNetAddr *>(g_config->getgroup(IDX_PROP_NETADDR, copy));
        a->type = 0;
        a->dhcp = 0;
        a->dnsauto = 0;
        // The pad starts with the field's text.
        a->dns[0] = 0;
    }
    m_main->runMenu(TString::textById(Str_Setup), Btn_Network);
    TSetupWnd *setup = qobject_cast<TSetupWnd *>(wnd(ID_WND_SETUP));
    QTRY_VERIFY(setup && setup->isVisible());
    setup->setPage(Btn_Network_Addr);
    TSetupAddr *page = qobject_cast<TSetupAddr *>(setup->page(Btn_Network_Addr));
    QVERIFY(page && page->isVisible());
    TEdit *dns = page->m_edit[TSetupAddr::EdDns];
    QVERIFY(dns->isVisible() && dns->isEnabled());
    TVKeyNumboard *pad = g_vkeynumboard;
    // Where the pad comes up.
    pad->moveCenter(setup);
    const QRect padRect = pad->geometry();

    RestingPointer pointer(m_main);
    if (byClick) {
        pointer.moveTo(dns);
        QTRY_VERIFY2(keysOn(dns), qPrintable(describeFocus()));
        pointer.click();
    } else {
        // A control of the page that the pad covers.
        QWidget *beneath = nullptr;
        for (QWidget *w : page->findChildren<QWidget *>())
            if (w != dns && w->isVisible() && w->isEnabled()
                && (qobject_cast<TButton *>(w) || qobject_cast<TCombo *>(w) || qobject_cast<TEdit *>(w))
                && padRect.contains(w->mapToGlobal(w->rect().center())))
                beneath = w;
        QVERIFY(beneath);
        pointer.moveTo(beneath);
        QTRY_VERIFY2(keysOn(beneath), qPrintable(describeFocus()));
        for (int n = 0; n < 20 && !keysOn(dns); ++n)
            routeKey(JOG_RIGHT_KEY);
        QTRY_VERIFY2(keysOn(dns), qPrintable(describeFocus()));
        routeKey(Qt::Key_Enter);
    }
    QTRY_VERIFY(pad->isVisible());
    QCOMPARE(pad->geometry(), padRect);
    QWidget *const rest = pointer.under();
    QVERIFY(rest);
    const QPoint at = rest->mapToGlobal(rest->rect().center());
    if (byClick)
        QCOMPARE(pad->childAt(pad->mapFromGlobal(at)), static_cast<QWidget *>(pad->button(1)));
    QTRY_VERIFY(!pointer.under());
    WindowPointer::rests(pad, at);
    QCoreApplication::processEvents();

    for (int k : {1, 9, 2, 1, 6, 8, 0, 0, 1, 0, 0, 9})
        routeKey(Qt::Key_0 + k);
    routeKey(Qt::Key_Enter);
    QTRY_VERIFY(!pad->isVisible());
    QCOMPARE(dns->text(), QStringLiteral("192.168.001.009"));
    // The pointer over the page again, still at rest.
    QTRY_COMPARE(pointer.under(), rest);
    QTRY_VERIFY2(keysOn(dns), qPrintable(describeFocus()));
    QCoreApplication::processEvents();
    QVERIFY2(keysOn(dns), qPrintable(describeFocus()));
    // Its next movement gives the control under it the keys.
    pointer.moveTo(rest);
    QTRY_VERIFY2(keysOn(rest), qPrintable(describeFocus()));
}

DVR_TEST_MAIN(TestFocusMarks)
#include "tst_focusmarks.moc"
