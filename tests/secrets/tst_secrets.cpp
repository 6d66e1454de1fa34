// A whole session with secrets in it, run against the simulated device
// library: log-ins with passwords (a wrong one too), password changes on
// the users page, DDNS and e-mail passwords typed on their pages and
// tested, a PPPoE password in the settings, a fingerprint enrolled and used
// to log in.  Afterwards no secret may be found in the debug output, in
// anything written to standard error, in the network log and e-mail lines
// handed to the library, or in any file of the unit root other than the
// settings files and the web server's account file; those few files are
// readable by their owner only.
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

#include "messagesink.h"
#include "dalsim_test.h"
#include "setupids.h"
#include "shellfixture.h"
#include "tbutton.h"
#include "threadend.h"
#include "tlogin.h"
#include "tmsgwnd.h"
#include "tsetupddns.h"
#include "tsetupemail.h"
#include "tsetupuser.h"
#include "tsetupwnd.h"
#include "tsetupth.h"
#include "tvkeyboard.h"
#include "testmain.h"

namespace {

// Every secret of the session.  Distinct, so a hit names its source.
const char kAdminOld[] = "Ad0-old-Kq3";
const char kAdminNew[] = "Ad1-new-Wz8";
const char kUserPw[] = "Us2-carl-Jx5";
const char kWrongPw[] = "Wr3-typo-Pv6";
const char kDdnsPw[] = "Dd4-ddns-Hm7";
const char kMailPw[] = "Em5-mail-Rb9";
const char kPppPw[] = "Pp6-ppp-Tn2";
const char kFinger[] = "FPT-9c1e77-a0b4d2f8e1c3-templ";

const char *const kSecrets[] = {kAdminOld, kAdminNew, kUserPw, kWrongPw, kDdnsPw, kMailPw, kPppPw, kFinger};

MessageSink s_messages;
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    s_messages.append(msg);
}

template <class T>
T *grp(int idx, int copy = 0)
{
    return static_cast<T *>(g_config->getgroup(idx, copy));
}

// The secrets found in `bytes`.
QStringList secretsIn(const QByteArray &bytes)
{
    QStringList found;
    for (const char *s : kSecrets)
        if (bytes.contains(s))
            found << QString::fromLatin1(s);
    return found;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The keyboard answers as it does after hiding itself.
void answer(const QString &text, int button = 0)
{
    QVERIFY(g_vkeyboard->isVisible());
    g_vkeyboard->hide();
    emit g_vkeyboard->sg_reply(button, text);
}

} // namespace

class TestSecrets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void session();

private:
    void startSession();
    void passwordLogins();
    void passwordChanges();
    void servicePasswords();
    void fingerprint();
    void endSession();
    void scanLoggerLines();
    void scan();

    template <class T>
    T *openPage(int id);
    void closeSetup(bool ok);
    void waitRuns();
    void logInWith(int account, const char *pw);

    ShellFixture m_fx;
    TMain *m_main = nullptr;
    TSetupWnd *m_setup = nullptr;
    QTemporaryFile m_stderrFile;
    int m_savedStderr = -1;
    int m_loggerLines = 0;
};

void TestSecrets::initTestCase()
{
    // Whatever the program or the library prints straight to standard
    // error lands in a file outside the unit root.
    QVERIFY(m_stderrFile.open());
    fflush(stderr);
    m_savedStderr = dup(STDERR_FILENO);
    QVERIFY(m_savedStderr >= 0);
    QVERIFY(dup2(m_stderrFile.handle(), STDERR_FILENO) >= 0);
    qInstallMessageHandler(recordMessage);
    qputenv("DVR_DEBUG", "1");
    // The edition with a fingerprint reader.
    m_fx.setUp("sipe");
}

void TestSecrets::cleanupTestCase()
{
    m_fx.tearDown();
    qInstallMessageHandler(nullptr);
    if (m_savedStderr >= 0) {
        fflush(stderr);
        dup2(m_savedStderr, STDERR_FILENO);
        close(m_savedStderr);
    }
}

void TestSecrets::waitRuns()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
    QCoreApplication::processEvents();
    QTRY_COMPARE_WITH_TIMEOUT(g_api.m_setupBusy.load(), 0, 5000);
}

template <class T>
T *TestSecrets::openPage(int id)
{
    if (!m_setup->isVisible())
        m_main->runMenu(TString::textById(Str_Setup), setupTabOf(id));
    if (!m_setup->isVisible())
        return nullptr;
    m_setup->setPage(id);
    T *p = qobject_cast<T *>(m_setup->page(id));
    return p && p->isVisible() ? p : nullptr;
}

// OK keeps every page's edits (settings on flash, web account file); the
// alternative gives them up.
void TestSecrets::closeSetup(bool ok)
{
    waitRuns();
    if (g_msgWnd->isVisible())
        g_msgWnd->hide();
    if (m_setup->isVisible())
        m_setup->sl_btnclicked(ok ? Btn_Ok : Btn_Cancel, 0);
    waitRuns();
    QTRY_VERIFY_WITH_TIMEOUT(!m_setup->isVisible(), 10000);
}

// The log-in window's OK for `account`, then the password typed.
void TestSecrets::logInWith(int account, const char *pw)
{
    if (m_main->m_loginOn)
        m_main->logoff(0);
    m_main->sl_fromLogin(LoginReq_Ok, account);
    answer(QString::fromLatin1(pw));
    QCoreApplication::processEvents();
}

void TestSecrets::startSession()
{
    m_fx.setAccount(0, "admin", kAdminOld);
    for (int copy : {0, 1}) {
        UserRecord &u = m_fx.users(copy)->users[0];
        memset(reinterpret_cast<unsigned char *>(&u) + offsetof(UserRecord, setup), 1, 6);
    }
    m_fx.setAccount(3, "carl", "");
    m_main = m_fx.makeMain(false);
    m_main->show();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QTRY_VERIFY_WITH_TIMEOUT(m_main->m_dvrStarted, 10000);
    m_setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
    QVERIFY(m_setup);
    m_main->m_setupTh->m_startDelay = 0;
    DalSimClearLogs();
}

// A wrong password and the right one.
void TestSecrets::passwordLogins()
{
    logInWith(0, kWrongPw);
    QCOMPARE(m_main->m_loginOn, 0);
    if (g_msgWnd->isVisible())
        g_msgWnd->hide();
    logInWith(0, kAdminOld);
    QCOMPARE(m_main->m_loginOn, 1);
    QCOMPARE(m_main->m_loginIdx, 0);
}

// The administrator changes carl's password and then his own.
void TestSecrets::passwordChanges()
{
    TSetupUser *p = openPage<TSetupUser>(Btn_System_User);
    QVERIFY(p);
    p->sl_btnclicked(3, 0);
    p->sl_btnclicked(TSetupUser::BtnPassword, 0);
    answer(QString::fromLatin1(kUserPw));
    answer(QString::fromLatin1(kUserPw));
    QCOMPARE(QByteArray(grp<PropUser>(IDX_PROP_USER)->users[3].pw), QByteArray(kUserPw));

    p->sl_btnclicked(0, 0);
    p->sl_btnclicked(TSetupUser::BtnPassword, 0);
    answer(QString::fromLatin1(kAdminOld));
    answer(QString::fromLatin1(kAdminNew));
    answer(QString::fromLatin1(kAdminNew));
    QVERIFY(!g_msgWnd->isVisible());
    QCOMPARE(QByteArray(grp<PropUser>(IDX_PROP_USER)->users[0].pw), QByteArray(kAdminNew));
    closeSetup(true);
    QCOMPARE(QByteArray(grp<PropUser>(IDX_PROP_USER, 1)->users[0].pw), QByteArray(kAdminNew));

    // carl logs in with his new password.
    logInWith(3, kUserPw);
    QCOMPARE(m_main->m_loginOn, 1);
    QCOMPARE(m_main->m_loginIdx, 3);
    logInWith(0, kAdminNew);
    QCOMPARE(m_main->m_loginIdx, 0);
}

// DDNS and e-mail passwords typed on their pages, both services tested and
// pushed; a PPPoE account in the settings.
void TestSecrets::servicePasswords()
{
    PropNetDdns *d = grp<PropNetDdns>(IDX_PROP_NETDDNS);
    qstrncpy(d->type, "DynDNS", sizeof d->type);
    qstrncpy(d->id, "recorder7", sizeof d->id);
    TSetupDdns *dd = openPage<TSetupDdns>(Btn_Network_Ddns);
    QVERIFY(dd);
    dd->sl_edclicked(TSetupDdns::EdPw);
    answer(QString::fromLatin1(kDdnsPw));
    dd->sl_edclicked(TSetupDdns::EdDomain);
    answer(QStringLiteral("rec7.dyndns.org"));
    QCOMPARE(QByteArray(d->pw), QByteArray(kDdnsPw));
    dd->setCtrl();
    dd->m_btnTest->click();
    waitRuns();

    PropNetEmail *e = grp<PropNetEmail>(IDX_PROP_NETEMAIL);
    e->on = 1;
    e->authOn = 1;
    e->syslogOn = 1;
    e->smartOn = 1;
    qstrncpy(e->server, "smtp.example.net", sizeof e->server);
    qstrncpy(e->id, "rec7", sizeof e->id);
    qstrncpy(e->from, "rec7@example.net", sizeof e->from);
    qstrncpy(e->to, "guard@example.net", sizeof e->to);
    e->port = 25;
    TSetupEmail *em = openPage<TSetupEmail>(Btn_Network_Email);
    QVERIFY(em);
    em->sl_edclicked(TSetupEmail::EditPassword);
    answer(QString::fromLatin1(kMailPw));
    QCOMPARE(QByteArray(e->pw), QByteArray(kMailPw));
    if (em->button(TSetupEmail::BtnTest)->isEnabled())
        em->button(TSetupEmail::BtnTest)->click();
    waitRuns();

    PropNetAddr *a = grp<PropNetAddr>(IDX_PROP_NETADDR);
    qstrncpy(a->pppid, "subscriber7", sizeof a->pppid);
    qstrncpy(a->ppppw, kPppPw, sizeof a->ppppw);
    closeSetup(true);
    QCOMPARE(QByteArray(grp<PropNetEmail>(IDX_PROP_NETEMAIL, 1)->pw), QByteArray(kMailPw));
    QCOMPARE(QByteArray(grp<PropNetDdns>(IDX_PROP_NETDDNS, 1)->pw), QByteArray(kDdnsPw));
    // The library's answers to the tests and pushes arrive.
    for (int i = 0; i < 10 && DalSimPendingNese() > 0; ++i) {
        DalSimTick(1);
        DalSimWaitIdle();
        QCoreApplication::processEvents();
    }
    QTest::qWait(50);
    QCoreApplication::processEvents();
}

// carl's fingerprint enrolled on the users page, then used to log in.
void TestSecrets::fingerprint()
{
    TSetupUser *p = openPage<TSetupUser>(Btn_System_User);
    QVERIFY(p);
    p->sl_btnclicked(3, 0);
    QVERIFY(p->button(TSetupUser::BtnFingerReg)->isVisible());
    p->sl_btnclicked(TSetupUser::BtnFingerReg, 0);
    QTRY_COMPARE(g_api.m_fingerUser, 3);
    DalSimFinger(kFinger);
    QTRY_COMPARE_WITH_TIMEOUT(QByteArray(grp<PropUser>(IDX_PROP_USER)->users[3].fp), QByteArray(kFinger), 5000);
    closeSetup(true);
    QCOMPARE(QByteArray(grp<PropUser>(IDX_PROP_USER, 1)->users[3].fp), QByteArray(kFinger));

    m_main->logoff(0);
    QCOMPARE(m_main->m_loginOn, 0);
    DalSimFinger(kFinger);
    QTRY_COMPARE_WITH_TIMEOUT(m_main->m_loginOn, 1, 5000);
    QCOMPARE(m_main->m_loginIdx, 3);
    m_main->logoff(0);
}

// The device layer stops as at power-off: the log's last copy reaches
// flash.
void TestSecrets::endSession()
{
    g_api.dvrfinish();
    QCoreApplication::processEvents();
    fflush(stderr);
}

void TestSecrets::scan()
{
    // Debug output and standard error.
    const QStringList messages = s_messages.lines();
    QVERIFY(!messages.isEmpty());
    for (const QString &m : messages)
        QVERIFY2(secretsIn(m.toUtf8()).isEmpty(), qPrintable(m));
    const QByteArray err = readFile(m_stderrFile.fileName());
    QVERIFY2(secretsIn(err).isEmpty(), qPrintable(secretsIn(err).join(' ')));

    // What the library was handed for its network log and e-mail.
    const std::vector<NetLogRecord> net = DalSimNetLog();
    QVERIFY(!net.empty());
    for (const NetLogRecord &r : net) {
        const QByteArray raw(reinterpret_cast<const char *>(&r), int(sizeof r));
        QVERIFY2(secretsIn(raw).isEmpty(), r.contents);
    }
    for (const std::string &line : DalSimEmailLines())
        QVERIFY2(secretsIn(QByteArray::fromStdString(line)).isEmpty(), line.c_str());

    // Every file of the unit root.  The settings files and the account file
    // are the only ones allowed to hold passwords; fingerprints belong to
    // the settings files alone.
    PropDevices dev;
    getDeviceInfo(&dev);
    const QString settings = settingsFileName(dev);
    const QString model = settings.mid(5);
    const QStringList allowed = {unitPath(settings), unitPath(QStringLiteral("/tmp/") + model),
                                 unitPath("/dvr/config.tmp")};
    const QString account = unitPath("/var/volatile/web_account.txt");
    QVERIFY(QFile::exists(unitPath(settings)));
    QVERIFY(QFile::exists(account));
    int files = 0;
    QDirIterator it(QString::fromLocal8Bit(qgetenv("DVR_ROOT")),
                    QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ++files;
        const QStringList found = secretsIn(readFile(path));
        if (found.isEmpty())
            continue;
        struct stat st;
        QCOMPARE(stat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY2((st.st_mode & 077) == 0, qPrintable(path + " is readable by others"));
        if (allowed.contains(path))
            continue;
        if (path == account) {
            QVERIFY2(!found.contains(QString::fromLatin1(kFinger)), "fingerprint in the account file");
            continue;
        }
        QFAIL(qPrintable(path + " holds " + found.join(' ')));
    }
    QVERIFY(files > 5);
    // The new passwords did reach their stores.
    const QByteArray onFlash = readFile(unitPath(settings));
    for (const char *s : {kAdminNew, kUserPw, kDdnsPw, kMailPw, kPppPw, kFinger})
        QVERIFY2(onFlash.contains(s), s);
    QVERIFY(readFile(account).contains(kUserPw));
}

// The library's own logger writes into its call journal, which keeps only
// the latest calls: it is read after every step.
void TestSecrets::scanLoggerLines()
{
    int lines = 0;
    for (const DalSimCall &c : DalSimJournal()) {
        if (c.name != "db6_printf")
            continue;
        ++lines;
        QVERIFY2(secretsIn(QByteArray::fromStdString(c.args)).isEmpty(), c.args.c_str());
    }
    m_loggerLines += lines;
    DalSimClearJournal();
}

void TestSecrets::session()
{
    const std::initializer_list<void (TestSecrets::*)()> steps = {
        &TestSecrets::startSession, &TestSecrets::passwordLogins, &TestSecrets::passwordChanges,
        &TestSecrets::servicePasswords, &TestSecrets::fingerprint, &TestSecrets::endSession};
    for (auto step : steps) {
        (this->*step)();
        if (QTest::currentTestFailed())
            return;
        scanLoggerLines();
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(m_loggerLines > 0);
    scan();
}

DVR_TEST_MAIN(TestSecrets)
#include "tst_secrets.moc"
