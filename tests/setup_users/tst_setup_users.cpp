// The users page (password dialogue, IDs, rights, the event and camera
// windows, what an Apply hands the web server), the e-mail page and its
// event window, and the system log page (paging a full log ring, export
// names), driven through the setup menu and the main window.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>

#include <cstddef>
#include <cstring>

#include "messagesink.h"
#include "dalsim_test.h"
#include "setupids.h"
#include "shellfixture.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tdvrth.h"
#include "tedit.h"
#include "threadend.h"
#include "tlistview.h"
#include "tlog.h"
#include "tmsgwnd.h"
#include "tsetupemail.h"
#include "tsetupemailevt.h"
#include "tsetupslog.h"
#include "tsetupth.h"
#include "tsetupuser.h"
#include "tsetupusercam.h"
#include "tsetupuserevt.h"
#include "tsetupwnd.h"
#include "tvkeyboard.h"
#include "tvkeynumboard.h"
#include "testmain.h"

namespace {

// Every debug and warning line of the run, to look for secrets in.
MessageSink g_messages;
QtMessageHandler g_prevHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    g_messages.append(msg);
    if (g_prevHandler)
        g_prevHandler(type, ctx, msg);
}

bool logged(const QString &secret)
{
    for (const QString &m : g_messages.lines())
        if (m.contains(secret))
            return true;
    return false;
}

template <class T>
T *grp(int idx, int copy = 0)
{
    return static_cast<T *>(g_config->getgroup(idx, copy));
}

UserRecord &user(int idx, int copy = 0)
{
    return grp<PropUser>(IDX_PROP_USER, copy)->users[idx];
}

// The title a keyboard shows (a protected member, read through a member
// pointer of a derived class).
struct KbPeek : TVKeyBase {
    static QString title(TVKeyBase *k) { return k->*(&KbPeek::m_title); }
};
QString kbTitle(TVKeyBase *k)
{
    return KbPeek::title(k);
}

// The text id of a grid row of the e-mail event window (protected, read the
// same way).
struct EmailEvtPeek : TSetupEmailEvt {
    static unsigned label(const TSetupEmailEvt *w, int row) { return (w->*(&EmailEvtPeek::rowLabel))(row); }
};

// The keyboard answers as it does after hiding itself.
void answer(const QString &text, int id = 0)
{
    g_vkeyboard->hide();
    emit g_vkeyboard->sg_reply(id, text);
}

void answerNum(const QString &text, int id = 0)
{
    g_vkeynumboard->hide();
    emit g_vkeynumboard->sg_reply(id, text);
}

void postKey(QWidget *w, int key)
{
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int videos()
{
    return qBound(0, grp<PropDevices>(IDX_PROP_DEVICES)->videos, 16);
}

int sensors()
{
    return qBound(1, grp<PropDevices>(IDX_PROP_DEVICES)->sensors, 16);
}

} // namespace

class TestSetupUsers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void passwordChanges_data();
    void passwordChanges();
    void duplicateIds_data();
    void duplicateIds();
    void accountControls();
    void removedUserLeavesNothing();
    void rightsReachWebAccount();
    void userEventWindow();
    void userCameraWindow();
    void userCameraAllOnFewerCameras_data();
    void userCameraAllOnFewerCameras();

    void emailFields_data();
    void emailFields();
    void emailOnOffAndDefault();
    void emailEventWindow();

    void slogPages();
    void slogPagingLimits();
    void slogExport_data();
    void slogExport();
    void slogButtons_data();
    void slogButtons();

private:
    void closeSetup();
    void waitRuns();
    template <class T>
    T *openPage(int tab, int id);
    void fillLog(int records);

    ShellFixture m_fx;
    TMain *m_main = nullptr;
    TSetupWnd *m_setup = nullptr;
};

void TestSetupUsers::initTestCase()
{
    g_prevHandler = qInstallMessageHandler(recordMessage);
    m_fx.setUp();
    m_main = m_fx.makeMain(true);
    m_setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
    QVERIFY(m_setup);
    m_main->m_setupTh->m_startDelay = 0;
    m_fx.setAccount(0, "admin", "1111");
    for (int i = 1; i < PROP_MAX_USER; ++i)
        m_fx.setAccount(i, "");
}

void TestSetupUsers::cleanupTestCase()
{
    closeSetup();
    m_fx.tearDown();
    qInstallMessageHandler(g_prevHandler);
}

void TestSetupUsers::init()
{
    closeSetup();
    if (!m_main->m_loginOn)
        m_main->login(0);
    DalSimSetMasterPwd("");
}

void TestSetupUsers::waitRuns()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
    QCoreApplication::processEvents();
    QTRY_COMPARE_WITH_TIMEOUT(g_api.m_setupBusy.load(), 0, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!g_api.m_dvrTh->isBusy(), 10000);
}

void TestSetupUsers::closeSetup()
{
    waitRuns();
    if (g_msgWnd->isVisible())
        g_msgWnd->hide();
    if (m_setup->isVisible())
        m_setup->sl_btnclicked(Btn_Cancel, 0);
    waitRuns();
}

template <class T>
T *TestSetupUsers::openPage(int tab, int id)
{
    m_main->runMenu(TString::textById(Str_Setup), tab);
    if (!m_setup->isVisible())
        return nullptr;
    m_setup->sl_btnclicked(id, 0);
    T *p = qobject_cast<T *>(m_setup->page(id));
    return p && p->isVisible() ? p : nullptr;
}

// ---- users: passwords ----

void TestSetupUsers::passwordChanges_data()
{
    QTest::addColumn<int>("account");
    QTest::addColumn<QString>("master");
    QTest::addColumn<QStringList>("typed");   // in the order the keyboard asks
    QTest::addColumn<QByteArray>("expected"); // the stored password afterwards
    QTest::addColumn<bool>("warned");

    const QByteArray adminPw = "1111", userPw = "u-old";
    QTest::newRow("own, right old") << 0 << "" << QStringList{"1111", "n3w", "n3w"} << QByteArray("n3w") << false;
    QTest::newRow("own, wrong old") << 0 << "" << QStringList{"2222"} << adminPw << true;
    QTest::newRow("own, empty old, master empty") << 0 << "" << QStringList{""} << adminPw << true;
    QTest::newRow("own, master as old") << 0 << "7777" << QStringList{"7777", "m", "m"} << QByteArray("m") << false;
    QTest::newRow("own, wrong old, master set") << 0 << "7777" << QStringList{"7778"} << adminPw << true;
    QTest::newRow("own, confirmation differs") << 0 << "" << QStringList{"1111", "qz8a-new", "qz8b-conf"} << adminPw << true;
    QTest::newRow("administrator sets a user's") << 3 << "" << QStringList{"pw3", "pw3"} << QByteArray("pw3") << false;
    QTest::newRow("user's, confirmation differs") << 3 << "" << QStringList{"pw3", "pw4"} << userPw << true;
    QTest::newRow("user's, cut to 15 bytes") << 3 << "" << QStringList{"ééééééééé", "ééééééééé"}
                                             << QString("ééééééé").toUtf8() << false;
}

// The administrator's own change needs the old password or the master
// password (an empty master password matches nothing); another account's
// is set without it.  No step writes the typed text to debug output.
void TestSetupUsers::passwordChanges()
{
    QFETCH(int, account);
    QFETCH(QString, master);
    QFETCH(QStringList, typed);
    QFETCH(QByteArray, expected);
    QFETCH(bool, warned);

    m_fx.setAccount(0, "admin", "1111");
    m_fx.setAccount(3, "carl", "u-old");
    DalSimSetMasterPwd(master.toUtf8().constData());
    TSetupUser *p = openPage<TSetupUser>(Btn_System, Btn_System_User);
    QVERIFY(p);
    p->sl_btnclicked(account, 0);
    QCOMPARE(p->m_selch, account);
    g_messages.clear();

    p->sl_btnclicked(TSetupUser::BtnPassword, 0);
    static const unsigned titles[3] = {Str_TypeOldPassword, Str_TypeNewPassword, Str_ConfirmPassword};
    int step = account == 0 ? 0 : 1;
    for (const QString &t : typed) {
        QVERIFY(g_vkeyboard->isVisible());
        QCOMPARE(kbTitle(g_vkeyboard), TString::textById(titles[step]));
        QCOMPARE(g_vkeyboard->lineEdit()->text(), QString());
        answer(t);
        ++step;
    }
    QCOMPARE(g_vkeyboard->isVisible(), false);
    QCOMPARE(g_msgWnd->isVisible(), warned);
    if (warned) {
        QCOMPARE(g_msgWnd->title(), TString::textById(Str_Warning));
        QCOMPARE(g_msgWnd->text(), TString::textById(Str_ThePasswordWasNotCorrectlyConfirmed));
        g_msgWnd->hide();
    }
    QCOMPARE(QByteArray(user(account).pw), expected);
    // The working copy changes only with Apply.
    QCOMPARE(QByteArray(user(account, 1).pw), QByteArray(account == 0 ? "1111" : "u-old"));
    for (const QString &t : typed)
        if (!t.isEmpty())
            QVERIFY2(!logged(t), qPrintable(t));
    if (!master.isEmpty())
        QVERIFY(!logged(master));
}

// ---- users: IDs ----

void TestSetupUsers::duplicateIds_data()
{
    QTest::addColumn<int>("account");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("warned");
    QTest::newRow("new id") << 2 << "dora" << QByteArray("dora") << false;
    QTest::newRow("the administrator's") << 2 << "admin" << QByteArray("ed") << true;
    QTest::newRow("another account's") << 2 << "fred" << QByteArray("ed") << true;
    QTest::newRow("differs in case only") << 2 << "Fred" << QByteArray("Fred") << false;
    QTest::newRow("its own") << 2 << "ed" << QByteArray("ed") << false;
    QTest::newRow("empty frees the slot") << 2 << "" << QByteArray() << false;
    QTest::newRow("cut to 15 bytes") << 2 << "ßßßßßßßßßß" << QString("ßßßßßßß").toUtf8() << false;
    // Every other account is compared, also the one just before the
    // administrator's in the walk from the edited account.
    QTest::newRow("account 1, the administrator's") << 1 << "admin" << QByteArray("ed") << true;
}

void TestSetupUsers::duplicateIds()
{
    QFETCH(int, account);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    QFETCH(bool, warned);
    m_fx.setAccount(1, "");
    const auto freeOne = qScopeGuard([this] { m_fx.setAccount(1, ""); });
    m_fx.setAccount(2, "ed", "x");
    m_fx.setAccount(account, "ed", "x");
    m_fx.setAccount(9, "fred", "y");
    TSetupUser *p = openPage<TSetupUser>(Btn_System, Btn_System_User);
    QVERIFY(p);
    p->sl_btnclicked(account, 0);
    p->sl_edclicked(TSetupUser::EditId);
    QVERIFY(g_vkeyboard->isVisible());
    QCOMPARE(kbTitle(g_vkeyboard), TString::textById(Str_TypeId));
    QCOMPARE(g_vkeyboard->lineEdit()->text(), QStringLiteral("ed"));
    answer(typed);
    QCOMPARE(g_msgWnd->isVisible(), warned);
    if (warned) {
        QCOMPARE(g_msgWnd->text(), TString::textById(Str_SameIdExist));
        g_msgWnd->hide();
    }
    QCOMPARE(QByteArray(user(account).id), stored);
    QCOMPARE(QByteArray(user(9).id), QByteArray("fred"));
    QCOMPARE(QByteArray(user(0).id), QByteArray("admin"));
}

// The administrator's ID, rights and windows are locked; an empty slot
// offers only its ID; typing an ID opens the rest, emptying it again
// clears the rights and gives every camera back.
void TestSetupUsers::accountControls()
{
    m_fx.setAccount(5, "");
    TSetupUser *p = openPage<TSetupUser>(Btn_System, Btn_System_User);
    QVERIFY(p);
    p->sl_btnclicked(0, 0);
    QVERIFY(!p->idEdit()->isEnabled());
    QVERIFY(p->button(TSetupUser::BtnPassword)->isEnabled());
    for (int id = TSetupUser::ChkSetup; id <= TSetupUser::BtnCamera; ++id)
        QVERIFY(!p->button(id)->isEnabled());

    p->sl_btnclicked(5, 0);
    QCOMPARE(p->tab(5)->getState(), 1);
    QCOMPARE(p->tab(0)->getState(), 2);
    QVERIFY(p->idEdit()->isEnabled());
    QVERIFY(!p->button(TSetupUser::BtnPassword)->isEnabled());
    QVERIFY(!p->button(TSetupUser::ChkSetup)->isEnabled());
    QVERIFY(p->lockCombo()->isEnabled());

    p->sl_edclicked(TSetupUser::EditId);
    answer("gina");
    QVERIFY(p->button(TSetupUser::BtnPassword)->isEnabled());
    QVERIFY(p->button(TSetupUser::ChkSetup)->isEnabled());
    p->button(TSetupUser::ChkSetup)->click();
    p->button(TSetupUser::ChkBackup)->click();
    QCOMPARE(int(user(5).setup), 1);
    QCOMPARE(int(user(5).backup), 1);
    user(5).camlocal[3] = 0;
    p->lockCombo()->setCurrentIndex(4);
    QCOMPARE(user(5).autolock, 4);

    p->sl_edclicked(TSetupUser::EditId);
    answer("");
    QCOMPARE(int(user(5).setup), 0);
    QCOMPARE(int(user(5).backup), 0);
    QCOMPARE(int(user(5).camlocal[3]), 1);
    QVERIFY(!p->button(TSetupUser::ChkSetup)->isEnabled());

    // Up from the ID field goes to the tab of the account shown.
    p->idEdit()->setFocus();
    QTRY_VERIFY(p->idEdit()->hasFocus() || !m_main->isActiveWindow());
    if (p->idEdit()->hasFocus()) {
        p->evtKeydown(Qt::Key_Up);
        QVERIFY(p->tab(5)->hasFocus());
    }
    // Default resets all sixteen accounts.
    m_fx.setAccount(7, "hank", "z");
    p->defaultButton()->click();
    QCOMPARE(QByteArray(user(7).id), QByteArray(grp<PropUser>(IDX_PROP_USER, 0)->users[7].id));
    QVERIFY(qstrcmp(user(7).id, "hank") != 0);
    saveShot(m_main, "users_page");
}

// Emptying an ID removes the account: its password, fingerprint, rights
// and cameras go with it, so an account typed into the slot later starts
// with nothing of it.  A slot found free with a password or template left
// behind is cleared as soon as it is shown.  IDs and passwords are stored
// with zero bytes after the text.
void TestSetupUsers::removedUserLeavesNothing()
{
    auto zeroAfterText = [](const char *field, int size) {
        const int n = int(qstrnlen(field, size_t(size)));
        for (int k = n; k < size; ++k) {
            if (field[k])
                return false;
        }
        return true;
    };
    m_fx.setAccount(6, "olga", "olga-pw");
    m_fx.setAccount(8, "", "left-pw");
    for (int copy : {0, 1}) {
        qstrncpy(user(6, copy).fp, "FP-OLGA", sizeof user(6, copy).fp);
        qstrncpy(user(8, copy).fp, "FP-LEFT", sizeof user(8, copy).fp);
        user(6, copy).search = user(6, copy).ptz = 1;
        user(6, copy).camlocal[2] = user(6, copy).camnet[3] = 0;
    }
    TSetupUser *p = openPage<TSetupUser>(Btn_System, Btn_System_User);
    QVERIFY(p);
    p->sl_btnclicked(6, 0);
    p->sl_edclicked(TSetupUser::EditId);
    answer("");
    const UserRecord &u = user(6);
    QCOMPARE(u.id[0], '\0');
    QCOMPARE(QByteArray(u.pw, sizeof u.pw), QByteArray(sizeof u.pw, '\0'));
    QCOMPARE(QByteArray(u.fp, sizeof u.fp), QByteArray(sizeof u.fp, '\0'));
    QCOMPARE(int(u.search) + int(u.ptz) + int(u.setup) + int(u.backup) + int(u.network), 0);
    QCOMPARE(int(u.camlocal[2]), 1);
    QCOMPARE(int(u.camnet[3]), 1);

    // A new account in the slot: nothing of the old one.
    p->sl_edclicked(TSetupUser::EditId);
    answer("nina");
    QCOMPARE(QByteArray(u.id), QByteArray("nina"));
    QVERIFY(zeroAfterText(u.id, sizeof u.id));
    QCOMPARE(u.pw[0], '\0');
    QCOMPARE(u.fp[0], '\0');
    p->sl_btnclicked(TSetupUser::BtnPassword, 0);
    answer("n1");
    answer("n1");
    QCOMPARE(QByteArray(u.pw), QByteArray("n1"));
    QVERIFY(zeroAfterText(u.pw, sizeof u.pw));

    // A free slot shown with secrets left behind.
    p->sl_btnclicked(8, 0);
    QCOMPARE(user(8).pw[0], '\0');
    QCOMPARE(user(8).fp[0], '\0');

    p->applyButton()->click();
    waitRuns();
    const QByteArray text = readFile(unitPath("/var/volatile/web_account.txt"));
    QVERIFY(text.contains("id6 = nina\npwd6 = n1\n"));
    QVERIFY(text.contains("id8 = \npwd8 = \ncamera8 = 0\n"));
    QVERIFY(!text.contains("olga"));
    QVERIFY(!text.contains("left-pw"));
    QCOMPARE(g_api.findFingerPrint("FP-OLGA"), -1);
    QCOMPARE(g_api.findFingerPrint("FP-LEFT"), -1);
    closeSetup();
}

// A new account with rights and cameras: Apply hands it to the device
// library and the web server's account file (0600), and the user logs in
// with exactly those rights.
void TestSetupUsers::rightsReachWebAccount()
{
    m_fx.setAccount(4, "");
    TSetupUser *p = openPage<TSetupUser>(Btn_System, Btn_System_User);
    QVERIFY(p);
    p->sl_btnclicked(4, 0);
    p->sl_edclicked(TSetupUser::EditId);
    answer("ivan");
    p->sl_btnclicked(TSetupUser::BtnPassword, 0);
    answer("4444");
    answer("4444");
    p->button(TSetupUser::ChkSearch)->click();
    p->button(TSetupUser::ChkNetwork)->click();

    // Network cameras: all off by "All" after one on-press, then camera 2 on.
    p->button(TSetupUser::BtnCamera)->click();
    TSetupUserCam *cam = p->cameraWnd();
    QVERIFY(cam->isVisible());
    QCOMPARE(cam->user(), 4);
    TButton *netAll = cam->button(33);
    if (!netAll->isChecked())
        netAll->click();   // on
    netAll->click();       // off
    for (int c = 0; c < 16; ++c)
        QCOMPARE(int(user(4).camnet[c]), 0);
    cam->button(17 + 1)->click();
    cam->button(TSetupUserCam::BtnOk)->click();
    QVERIFY(!cam->isVisible());

    DalSimClearJournal();
    p->applyButton()->click();
    waitRuns();
    QCOMPARE(QByteArray(user(4, 1).id), QByteArray("ivan"));
    QVERIFY(DalSimJournalCount("DalSetUserInfo") > 0);
    const QString web = unitPath("/var/volatile/web_account.txt");
    const QByteArray text = readFile(web);
    QVERIFY(text.contains("id4 = ivan\n"));
    QVERIFY(text.contains("pwd4 = 4444\n"));
    QVERIFY(text.contains("camera4 = 2\n"));
    QCOMPARE(QFileInfo(web).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
             QFileDevice::Permissions());
    QVERIFY(!logged("4444"));
    closeSetup();

    m_main->logoff(0);
    m_main->login(4);
    QVERIFY(g_api.userAuth(1));    // search
    QVERIFY(g_api.userAuth(4));    // network
    QVERIFY(!g_api.userAuth(0));   // setup
    QVERIFY(!g_api.userAuth(2));   // backup
    m_main->logoff(0);
    m_main->login(0);
}

// Event window: the first "All" press of a run sets the shown flags of the
// row, the next clears them; OK keeps, CANCEL (also Escape through the page
// and the menu closing) restores, but keeps a fingerprint enrolled meanwhile.
void TestSetupUsers::userEventWindow()
{
    m_fx.setAccount(6, "jo", "j");
    memset(user(6).evtsensor, 0, 16);
    memset(user(6).evtmotion, 0, 16);
    TSetupUser *p = openPage<TSetupUser>(Btn_System, Btn_System_User);
    QVERIFY(p);
    p->sl_btnclicked(6, 0);
    p->button(TSetupUser::BtnEvent)->click();
    TSetupUserEvt *w = p->eventWnd();
    QVERIFY(w->isVisible());
    QVERIFY(w->isModal());
    for (int c = 0; c < 16; ++c)
        QCOMPARE(w->button(c)->isVisible(), c < sensors());

    w->button(16)->click();
    for (int c = 0; c < 16; ++c)
        QCOMPARE(int(user(6).evtsensor[c]), c < sensors() ? 1 : 0);
    w->button(16)->click();
    for (int c = 0; c < 16; ++c)
        QCOMPARE(int(user(6).evtsensor[c]), 0);
    w->button(17 + 2)->click();
    QCOMPARE(int(user(6).evtmotion[2]), 1);
    w->button(TSetupUserEvt::BtnOk)->click();
    QVERIFY(!w->isVisible());
    QCOMPARE(int(user(6).evtmotion[2]), 1);

    // CANCEL by Escape through the page; a fingerprint enrolled while the
    // window was open stays.
    p->button(TSetupUser::BtnEvent)->click();
    QVERIFY(w->isVisible());
    w->button(17 + 3)->click();
    QCOMPARE(int(user(6).evtmotion[3]), 1);
    qstrncpy(user(6).fp, "TEMPLATE", sizeof user(6).fp);
    postKey(p, Qt::Key_Escape);
    QTRY_VERIFY(!w->isVisible());
    QCOMPARE(int(user(6).evtmotion[3]), 0);
    QCOMPARE(int(user(6).evtmotion[2]), 1);
    QCOMPARE(QByteArray(user(6).fp), QByteArray("TEMPLATE"));
    QVERIFY(m_setup->isVisible());

    // Return works as Enter here: a posted Return toggles the focused box.
    p->button(TSetupUser::BtnEvent)->click();
    w->button(17 + 5)->setFocus();
    QTest::qWait(20);
    if (w->button(17 + 5)->hasFocus()) {
        postKey(w, Qt::Key_Return);
        QTRY_COMPARE(int(user(6).evtmotion[5]), 1);
    } else {
        w->button(17 + 5)->click();
    }
    // The menu closing cancels it (and the menu's CANCEL then drops every
    // change of the edit copy).
    user(6, 1).evtmotion[5] = 0;
    closeSetup();
    QVERIFY(!w->isVisible());
    QCOMPARE(int(user(6).evtmotion[5]), 0);
}

void TestSetupUsers::userCameraWindow()
{
    m_fx.setAccount(8, "kim", "k");
    memset(user(8).camlocal, 1, 16);
    TSetupUser *p = openPage<TSetupUser>(Btn_System, Btn_System_User);
    QVERIFY(p);
    p->sl_btnclicked(8, 0);
    p->button(TSetupUser::BtnCamera)->click();
    TSetupUserCam *w = p->cameraWnd();
    QVERIFY(w->isVisible());
    for (int c = 0; c < 16; ++c)
        QCOMPARE(w->button(c)->isVisible(), c < videos());
    // "All" writes every flag of its row, also beyond the unit's cameras.
    TButton *all = w->button(16);
    all->click();
    const int state = all->isChecked() ? 1 : 0;
    for (int c = 0; c < 16; ++c)
        QCOMPARE(int(user(8).camlocal[c]), state);
    // Return does nothing here; Enter toggles.
    w->button(17)->setFocus();
    QTest::qWait(20);
    const int before = user(8).camnet[0];
    if (w->button(17)->hasFocus()) {
        postKey(w, Qt::Key_Return);
        QTest::qWait(20);
        QCOMPARE(int(user(8).camnet[0]), before);
        postKey(w, Qt::Key_Enter);
        QTRY_COMPARE(int(user(8).camnet[0]), before ? 0 : 1);
    }
    w->button(TSetupUserCam::BtnCancel)->click();
    QCOMPARE(int(user(8).camnet[0]), before);
    for (int c = 0; c < 16; ++c)
        QCOMPARE(int(user(8).camlocal[c]), 1);
}

void TestSetupUsers::userCameraAllOnFewerCameras_data()
{
    QTest::addColumn<int>("row");   // 0 "Local", 1 "Network"
    QTest::newRow("Local, 8 cameras") << 0;
    QTest::newRow("Network, 8 cameras") << 1;
}

// On a unit with 8 cameras "All" on and then off sets and clears all
// sixteen flags of its row, those of cameras 9 to 16 too.
void TestSetupUsers::userCameraAllOnFewerCameras()
{
    QFETCH(int, row);
    const int videosBefore[2] = {grp<PropDevices>(IDX_PROP_DEVICES, 0)->videos,
                                 grp<PropDevices>(IDX_PROP_DEVICES, 1)->videos};
    auto restore = qScopeGuard([this, &videosBefore] {
        for (int copy : {0, 1})
            grp<PropDevices>(IDX_PROP_DEVICES, copy)->videos = videosBefore[copy];
        m_fx.setAccount(9, "");
    });
    for (int copy : {0, 1})
        grp<PropDevices>(IDX_PROP_DEVICES, copy)->videos = 8;
    m_fx.setAccount(9, "lee", "l");
    unsigned char *flags = row ? user(9).camnet : user(9).camlocal;
    for (int c = 0; c < 16; ++c)
        flags[c] = c % 3 == 0 ? 1 : 0;
    TSetupUser *p = openPage<TSetupUser>(Btn_System, Btn_System_User);
    QVERIFY(p);
    p->sl_btnclicked(9, 0);
    p->button(TSetupUser::BtnCamera)->click();
    TSetupUserCam *w = p->cameraWnd();
    QVERIFY(w->isVisible());
    // The first press of a run turns the row on; the check box keeps its
    // state from earlier runs.
    TButton *all = w->button(row * 17 + 16);
    all->click();
    if (!all->isChecked())
        all->click();
    for (int c = 0; c < 16; ++c)
        QCOMPARE(int(flags[c]), 1);
    all->click();
    QVERIFY(!all->isChecked());
    for (int c = 0; c < 16; ++c)
        QCOMPARE(int(flags[c]), 0);
    w->button(TSetupUserCam::BtnCancel)->click();
    closeSetup();
}

// ---- e-mail ----

void TestSetupUsers::emailFields_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<unsigned>("title");
    const QString longText = QString(70, QChar(0x00e9));   // 140 bytes of UTF-8
    QTest::newRow("receiver") << int(TSetupEmail::EditTo) << "a@b.c" << int(offsetof(PropNetEmail, to))
                              << QByteArray("a@b.c") << unsigned(Str_TypeReceiptor);
    QTest::newRow("sender") << int(TSetupEmail::EditFrom) << "dvr@b.c" << int(offsetof(PropNetEmail, from))
                            << QByteArray("dvr@b.c") << unsigned(Str_TypeSender);
    QTest::newRow("server") << int(TSetupEmail::EditServer) << "smtp.b.c" << int(offsetof(PropNetEmail, server))
                            << QByteArray("smtp.b.c") << unsigned(Str_TypeServer);
    QTest::newRow("account") << int(TSetupEmail::EditAccount) << "acc" << int(offsetof(PropNetEmail, id))
                             << QByteArray("acc") << unsigned(Str_TypeAccount);
    QTest::newRow("password") << int(TSetupEmail::EditPassword) << "s3cr3t-mail"
                              << int(offsetof(PropNetEmail, pw)) << QByteArray("s3cr3t-mail")
                              << unsigned(Str_TypePassword);
    QTest::newRow("long text cut on a character") << int(TSetupEmail::EditTo) << longText
                                                  << int(offsetof(PropNetEmail, to))
                                                  << QString(31, QChar(0x00e9)).toUtf8() << unsigned(Str_TypeReceiptor);
    QTest::newRow("port") << int(TSetupEmail::EditPort) << "587" << -1 << QByteArray("587")
                          << unsigned(Str_TypePort);
}

void TestSetupUsers::emailFields()
{
    QFETCH(int, edit);
    QFETCH(QString, typed);
    QFETCH(int, offset);
    QFETCH(QByteArray, stored);
    QFETCH(unsigned, title);
    PropNetEmail *e = grp<PropNetEmail>(IDX_PROP_NETEMAIL);
    e->on = 1;
    qstrncpy(e->pw, "old-pw", sizeof e->pw);
    TSetupEmail *p = openPage<TSetupEmail>(Btn_Network, Btn_Network_Email);
    QVERIFY(p);
    QVERIFY(p->edit(edit)->isEnabled());
    g_messages.clear();
    p->sl_edclicked(edit);
    if (edit == TSetupEmail::EditPort) {
        QVERIFY(g_vkeynumboard->isVisible());
        QCOMPARE(kbTitle(g_vkeynumboard), TString::textById(title));
        answerNum(typed);
        QCOMPARE(e->port, stored.toInt());
        QCOMPARE(p->edit(edit)->text(), typed);
        return;
    }
    QVERIFY(g_vkeyboard->isVisible());
    QCOMPARE(kbTitle(g_vkeyboard), TString::textById(title));
    if (edit == TSetupEmail::EditPassword) {
        // Opened with the stored password, masked.
        QCOMPARE(g_vkeyboard->lineEdit()->text(), QStringLiteral("old-pw"));
        QCOMPARE(g_vkeyboard->lineEdit()->echoMode(), QLineEdit::Password);
        QCOMPARE(p->edit(edit)->echoMode(), QLineEdit::Password);
    }
    answer(typed);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(e) + offset), stored);
    QVERIFY(!logged("s3cr3t-mail"));
    QVERIFY(!logged("old-pw"));
}

// "E-mail On" enables the rest; the check boxes and the interval go to
// their fields; Default clears everything but the port (25); the test asks
// the main window.
void TestSetupUsers::emailOnOffAndDefault()
{
    PropNetEmail *e = grp<PropNetEmail>(IDX_PROP_NETEMAIL);
    e->on = 0;
    TSetupEmail *p = openPage<TSetupEmail>(Btn_Network, Btn_Network_Email);
    QVERIFY(p);
    for (int id : {int(TSetupEmail::BtnAuth), int(TSetupEmail::BtnSsl), int(TSetupEmail::BtnTest),
                   int(TSetupEmail::BtnEvent)})
        QVERIFY(!p->button(id)->isEnabled());
    QVERIFY(!p->durCombo()->isEnabled());
    p->button(TSetupEmail::BtnOn)->click();
    QCOMPARE(int(e->on), 1);
    QVERIFY(p->button(TSetupEmail::BtnTest)->isEnabled());
    QVERIFY(p->edit(TSetupEmail::EditTo)->isEnabled());
    p->button(TSetupEmail::BtnAuth)->click();
    p->button(TSetupEmail::BtnSsl)->click();
    QCOMPARE(int(e->authOn), 1);
    QCOMPARE(int(e->sslOn), 1);
    p->durCombo()->setCurrentIndex(3);
    QCOMPARE(e->dur, 3);

    QSignalSpy req(m_setup, SIGNAL(sg_request(int,int,int)));
    p->button(TSetupEmail::BtnTest)->click();
    QCOMPARE(req.size(), 1);
    QCOMPARE(req.at(0).at(0).toInt(), int(Act_TestEmail));
    QTRY_COMPARE_WITH_TIMEOUT(g_api.m_setupBusy.load(), 0, 5000);

    e->sensor[0] = 1;
    e->port = 2525;
    p->defaultButton()->click();
    QCOMPARE(e->port, 25);
    QCOMPARE(int(e->on), 0);
    QCOMPARE(int(e->sensor[0]), 0);
    QCOMPARE(p->edit(TSetupEmail::EditPort)->text(), QStringLiteral("25"));
    QVERIFY(!p->button(TSetupEmail::BtnTest)->isEnabled());
    saveShot(m_main, "email_page");
}

void TestSetupUsers::emailEventWindow()
{
    PropNetEmail *e = grp<PropNetEmail>(IDX_PROP_NETEMAIL);
    memset(e, 0, sizeof *e);
    e->on = 1;
    e->port = 25;
    TSetupEmail *p = openPage<TSetupEmail>(Btn_Network, Btn_Network_Email);
    QVERIFY(p);
    p->button(TSetupEmail::BtnEvent)->click();
    TSetupEmailEvt *w = p->eventWnd();
    QVERIFY(w->isVisible());
    for (int c = 0; c < 16; ++c) {
        QCOMPARE(w->button(c)->isVisible(), c < sensors());
        QCOMPARE(w->button(34 + c)->isVisible(), c < videos());
    }
    const bool pos = grp<PropDevices>(IDX_PROP_DEVICES, 1)->txtin != 0;
    QCOMPARE(w->button(TSetupEmailEvt::BtnPos)->isVisible(), pos);
    // The rows are labelled "Sensor", "Motion" and "VideoLoss".
    QCOMPARE((QList<unsigned>{EmailEvtPeek::label(w, 0), EmailEvtPeek::label(w, 1), EmailEvtPeek::label(w, 2)}),
             (QList<unsigned>{Str_Sensor, Str_Motion, Str_Videoloss}));
    QCOMPARE(TString::textById(EmailEvtPeek::label(w, 2)), QStringLiteral("VideoLoss"));

    // Sensor "All" on, then off; a single box; "S.M.A.R.T." and the rest.
    w->button(16)->click();
    for (int c = 0; c < 16; ++c)
        QCOMPARE(int(e->sensor[c]), c < sensors() ? 1 : 0);
    w->button(34 + 1)->click();
    w->button(TSetupEmailEvt::BtnSmart)->click();
    w->button(TSetupEmailEvt::BtnSyslog)->click();
    w->button(TSetupEmailEvt::BtnImage)->click();
    QCOMPARE(int(e->vloss[1]), 1);
    QCOMPARE(int(e->smartOn), 1);
    QCOMPARE(int(e->syslogOn), 1);
    QCOMPARE(int(e->imageOn), 1);
    if (pos) {
        w->button(TSetupEmailEvt::BtnPos)->click();
        for (int c = 0; c < 16; ++c)
            QCOMPARE(int(e->txtin[c]), c < videos() ? 1 : 0);
    }
    w->button(TSetupEmailEvt::BtnOk)->click();
    QCOMPARE(int(e->smartOn), 1);

    // CANCEL puts back the record as it was at the opening.
    const QByteArray before(reinterpret_cast<const char *>(e), sizeof *e);
    p->button(TSetupEmail::BtnEvent)->click();
    w->button(16)->click();     // the row state is kept: off now
    for (int c = 0; c < sensors(); ++c)
        QCOMPARE(int(e->sensor[c]), 0);
    w->button(TSetupEmailEvt::BtnSmart)->click();
    postKey(p, Qt::Key_Escape);
    QTRY_VERIFY(!w->isVisible());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e), sizeof *e), before);
    QVERIFY(m_setup->isVisible());

    // Right from the last sensor box goes to "All", and on to box 1.
    p->button(TSetupEmail::BtnEvent)->click();
    QVector<TFocusLink> t = w->focusTable();
    w->button(sensors() - 1)->setFocus();
    QTRY_VERIFY(w->button(sensors() - 1)->hasFocus() || !w->isActiveWindow());
    if (w->button(sensors() - 1)->hasFocus()) {
        QCOMPARE(findNextFocus(Qt::Key_Right, t.data(), t.size()), static_cast<QWidget *>(w->button(16)));
        w->button(16)->setFocus();
        QCOMPARE(findNextFocus(Qt::Key_Right, t.data(), t.size()), static_cast<QWidget *>(w->button(0)));
    }
    closeSetup();
    QVERIFY(!w->isVisible());
}

// ---- system log ----

void TestSetupUsers::fillLog(int records)
{
    delete g_api.m_log;
    QFile::remove(unitPath(LOG_WORK_PATH));
    g_api.m_log = new TLog(QString::fromLatin1(LOG_WORK_PATH));
    for (int i = 0; i < records; ++i)
        g_api.m_log->log_write(LOG_SETUP_CHANGED, nullptr, QByteArray("e" + QByteArray::number(i)).constData());
}

// A ring written past its end: the page opens on the newest page; the
// last, the first and a middle page show their entries numbered from the
// oldest one kept.
void TestSetupUsers::slogPages()
{
    const int written = LOG_RECORDS + 123;
    fillLog(written);
    // The ring has overwritten its oldest entries.
    QVERIFY(g_api.m_log->log_count() < written);
    TSetupSlog *p = openPage<TSetupSlog>(Btn_System, Btn_System_Slog);
    QVERIFY(p);
    const int lpp = p->m_linesPerPage;
    QVERIFY(lpp >= 1 && lpp <= 99);
    const int count = g_api.m_log->log_count();
    const int pages = (count + lpp - 1) / lpp;
    QCOMPARE(p->m_logCount, count);
    QCOMPARE(p->m_pageCount, pages);
    QCOMPARE(p->m_curPage, pages - 1);
    saveShot(m_main, "slog_page");

    for (const QString &where : QStringList{"last", "first", "middle"}) {
        int page = pages - 1;
        if (where == "first") {
            p->sl_fromlist(0, 0);
            page = 0;
        } else if (where == "middle") {
            page = pages / 2;
            p->sl_fromlist(4, page);
        }
        QCOMPARE(p->m_curPage, page);
        const QStringList items = p->list()->m_items;
        const int expectLines = page == pages - 1 ? count - lpp * (pages - 1) : lpp;
        QCOMPARE(items.size(), expectLines);
        for (int i = 0; i < items.size(); ++i) {
            const int number = page * lpp + i + 1;
            const QString prefix = QString::asprintf("%05d:[", number);
            QVERIFY2(items[i].startsWith(prefix), qPrintable(where + ": " + items[i]));
            // Number 1 is the oldest entry the ring kept.
            LogRecord rec;
            QVERIFY(g_api.m_log->log_read((g_api.m_log->log_first() + number - 1) % LOG_RECORDS, &rec));
            QVERIFY2(items[i].endsWith(QLatin1Char(' ') + TLog::log_text(rec)), qPrintable(where + ": " + items[i]));
        }
    }
}

// Back on the first page and on past the last send nothing; "Refresh"
// shows the newest page again with the entries written meanwhile; texts
// from the log keep their characters.
void TestSetupUsers::slogPagingLimits()
{
    fillLog(45);
    TSetupSlog *p = openPage<TSetupSlog>(Btn_System, Btn_System_Slog);
    QVERIFY(p);
    QSignalSpy actions(p, SIGNAL(sg_action(int,int,int)));
    p->sl_fromlist(2, 0);
    QCOMPARE(actions.size(), 0);
    p->sl_fromlist(0, 0);
    actions.clear();
    p->sl_fromlist(1, 0);
    QCOMPARE(actions.size(), 0);

    // A text of many-byte characters, cut on a character boundary.
    const QString wide = QString(40, QChar(0xac00));
    g_api.m_log->log_write(LOG_SETUP_CHANGED, nullptr, wide.toUtf8().constData());
    const int count = g_api.m_log->log_count();
    QVERIFY(count >= 46);
    p->button(TSetupSlog::BtnRefresh)->click();
    QCOMPARE(p->m_logCount, count);
    const QString last = p->list()->m_items.last();
    QVERIFY2(last.startsWith(QString::asprintf("%05d:[", count)), qPrintable(last));
    QVERIFY(last.contains(QChar(0xac00)));
    QVERIFY(!last.contains(QChar(0xfffd)));

    // An empty log asks for no page.
    fillLog(0);
    actions.clear();
    p->button(TSetupSlog::BtnRefresh)->click();
    QCOMPARE(p->m_pageCount, 0);
    QCOMPARE(p->list()->m_items.size(), 0);
    for (const QList<QVariant> &a : actions)
        QVERIFY(a.at(0).toInt() != int(Act_PageSlog));
}

void TestSetupUsers::slogExport_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("result");   // "ok", "failed", "same"
    QTest::newRow("offered name") << QString() << "ok";
    QTest::newRow("parent folder") << "../escape.txt" << "failed";
    QTest::newRow("sub folder") << "a/b.txt" << "failed";
    QTest::newRow("control character") << "a\tb.txt" << "failed";
    QTest::newRow("existing file") << "old.txt" << "same";
}

// Export: a medium found and mounted opens the name keyboard with a name of
// the date and time; the typed name reaches the export job unchanged,
// which refuses a name that leaves the medium's folder and an existing
// file, and says so in the status pop-up.
void TestSetupUsers::slogExport()
{
    QFETCH(QString, name);
    QFETCH(QString, result);
    fillLog(10);
    QDir(unitPath("/backup")).removeRecursively();
    QDir().mkpath(unitPath("/backup"));
    QFile old(unitPath("/backup/old.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();

    TSetupSlog *p = openPage<TSetupSlog>(Btn_System, Btn_System_Slog);
    QVERIFY(p);
    QSignalSpy req(m_setup, SIGNAL(sg_request(int,int,int)));
    p->button(TSetupSlog::BtnExport)->click();
    QCOMPARE(req.size(), 1);
    QCOMPARE(req.at(0).at(0).toInt(), int(Act_UsbDetect));
    // The answers of the main window, as they come after the scan and the mount.
    m_setup->reply(Act_UsbDetect, 0, nullptr);
    QCOMPARE(req.last().at(0).toInt(), int(Act_UsbMount));
    QTRY_VERIFY_WITH_TIMEOUT(!g_api.isBusy(0), 5000);
    m_setup->reply(Act_UsbMount, 0, nullptr);
    QVERIFY(g_vkeyboard->isVisible());
    QCOMPARE(kbTitle(g_vkeyboard), TString::textById(Str_SystemlogFileExport));
    const QString offered = g_vkeyboard->lineEdit()->text();
    QVERIFY2(QRegularExpression("^\\d{14}_log\\.txt$").match(offered).hasMatch(), qPrintable(offered));
    if (name.isEmpty())
        name = offered;

    QSignalSpy status(m_main, SIGNAL(sg_ctrlStatus(int,QString,QString)));
    QSignalSpy text(m_setup, SIGNAL(sg_requestText(int,QString)));
    answer(name);
    QCOMPARE(text.size(), 1);
    QCOMPARE(text.at(0).at(0).toInt(), int(Act_ExportSlog));
    QCOMPARE(text.at(0).at(1).toString(), name);
    QCOMPARE(QString::fromUtf8(p->m_fileName), name);
    QTRY_VERIFY_WITH_TIMEOUT(!g_api.m_dvrTh->isBusy(), 10000);
    QTRY_VERIFY(!status.isEmpty());
    QStringList texts;
    for (const QList<QVariant> &s : status)
        texts << s.at(2).toString();
    const QString failed = TString::textById(Str_Failed);
    if (result == "ok") {
        QVERIFY2(texts.contains(TString::textById(Str_Success)), qPrintable(texts.join('|')));
        QVERIFY(readFile(unitPath("/backup/" + name)).startsWith("00001:["));
    } else if (result == "same") {
        QVERIFY2(texts.contains(failed + "! " + TString::textById(Str_SameFileExist)), qPrintable(texts.join('|')));
    } else {
        QVERIFY2(texts.contains(failed), qPrintable(texts.join('|')));
        QVERIFY(!QFile::exists(unitPath("/escape.txt")));
        QVERIFY(!QFile::exists(unitPath("/backup/a/b.txt")));
    }
    QCOMPARE(readFile(unitPath("/backup/old.txt")), QByteArray("keep me"));
}

void TestSetupUsers::slogButtons_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("text");
    QTest::newRow("Refresh") << int(TSetupSlog::BtnRefresh) << int(Str_Refresh);
    QTest::newRow("Export") << int(TSetupSlog::BtnExport) << int(Str_Export);
}

// "Refresh" and "Export" are plain buttons, without the picture of the
// page's other buttons but of its size.
void TestSetupUsers::slogButtons()
{
    QFETCH(int, id);
    QFETCH(int, text);
    TSetupSlog *p = openPage<TSetupSlog>(Btn_System, Btn_System_Slog);
    QVERIFY(p);
    TButton *b = p->button(id);
    QVERIFY(b && b->isVisible());
    QCOMPARE(b->m_id, id);
    QCOMPARE(b->m_type, 0);
    QVERIFY(!b->m_icon);
    QCOMPARE(b->size(), g_res->getSize(PIX_BUTTON));
    QCOMPARE(b->m_textColor, g_res->color(CLR_BUTTON_TEXT));
    QCOMPARE(b->text(), TString::textById(unsigned(text)));
}

DVR_TEST_MAIN(TestSetupUsers)
#include "tst_setup_users.moc"
