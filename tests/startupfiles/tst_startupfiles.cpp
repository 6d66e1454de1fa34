// The files a start of the recorder touches, watched with inotify while the
// whole program runs in a sandbox root on the simulated device library: it
// never creates a file in its current folder, not even for a moment, and a
// start with unchanged settings leaves the settings file on flash alone and
// writes the working copy once.  A whole flash file without the checks of
// its groups and accounts, or with checks its lines do not give, is written
// back once with them; and an administrator's password changed on flash
// where only its own check shows it still gives way to the master password.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dalsim_test.h"
#include "devicelayer.h"
#include "inifile.h"
#include "sandbox.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "mainwindow.h"
#include "tmain.h"
#include "tmainapp.h"
#include "tlogin.h"
#include "tmsgwnd.h"
#include "tproperty_file.h"
#include "tquickopt.h"
#include "tvkeyboard.h"
#include "unitpath.h"
#include "testmain.h"

namespace {

// The events of one folder, collected from the moment of construction.
class FolderWatch
{
public:
    explicit FolderWatch(const QString &dir)
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(dir).constData(),
                              IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_MODIFY);
    }
    ~FolderWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool valid() const { return m_fd >= 0; }

    // Every event so far as "<name> <what>" lines.
    QStringList events()
    {
        alignas(inotify_event) char buf[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n <= 0)
                break;
            for (ssize_t off = 0; off < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(buf + off);
                const QString name = e->len ? QString::fromLocal8Bit(e->name) : QString();
                if (e->mask & IN_CREATE)
                    m_events << name + QStringLiteral(" create");
                if (e->mask & IN_MOVED_TO)
                    m_events << name + QStringLiteral(" replaced");
                if (e->mask & IN_CLOSE_WRITE)
                    m_events << name + QStringLiteral(" closed after write");
                if (e->mask & IN_MODIFY)
                    m_events << name + QStringLiteral(" modified");
                off += ssize_t(sizeof(inotify_event)) + e->len;
            }
        }
        return m_events;
    }

    // Times `name` got new contents: replaced by a rename, or written in
    // place and closed.
    int writesOf(const QString &name)
    {
        int n = 0;
        for (const QString &e : events()) {
            if (e == name + QStringLiteral(" replaced") || e == name + QStringLiteral(" closed after write"))
                ++n;
        }
        return n;
    }

private:
    int m_fd = -1;
    QStringList m_events;
};

} // namespace

class TestStartupFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void nothingInCurrentFolder();
    void unchangedSettingsNotWritten();
    void fullSaveAfterFirstFrame_data();
    void fullSaveAfterFirstFrame();
    void checksWrittenBackOnce_data();
    void checksWrittenBackOnce();
    void masterPasswordAfterSilentChange();

private:
    // A whole flash file from a first run, `beforeFlush` run on its
    // settings first; the working file and config.tmp removed.  Its unit
    // path in `flashPath`.
    QByteArray wholeFlash(QString *flashPath, std::function<void()> beforeFlush = [] {});
    // Runs the program until the device layer has started, however long
    // that takes on a loaded machine, then `beforeClose`, then closes the
    // window.
    int runOnce(std::function<void()> beforeClose);

    std::unique_ptr<Sandbox> m_box;
    const PropDefault *m_defaults = nullptr;
};

void TestStartupFiles::initTestCase()
{
    m_box.reset(new Sandbox);
    const QString source = qEnvironmentVariable("DVR_TEST_SOURCE");
    QVERIFY(QFile::copy(source + "/res/unit/default.conf", m_box->path("/dvr/default.conf")));
    QVERIFY(QFile::copy(QStringLiteral(DVR_SKIN_IMAGE), m_box->path("/dvr/img_res.png")));
    QFile marker(m_box->path("/dvr/board_ok.txt"));
    QVERIFY(marker.open(QIODevice::WriteOnly));

    // g_api was built before the sandbox existed.
    delete g_api.m_quickOpt;
    g_api.m_quickOpt = new TQuickOpt(unitPath("/dvr/quickOpt.conf"));

    m_defaults = TMainApp::loadDefaults();
    initDeviceLayer();
    TMainApp::exitHooks().startUpgrade = [] {};
    TMainApp::exitHooks().waitPowerOff = [] {};
}

void TestStartupFiles::cleanup()
{
    TMainApp::deleteObjects();
}

int TestStartupFiles::runOnce(std::function<void()> beforeClose)
{
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&poll, beforeClose] {
        TMain *m = mainWindow();
        if (!m || !m->m_dvrStarted)
            return;
        poll.stop();
        beforeClose();
        m->close();
    });
    poll.start(10);

    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(20000);

    char name[] = "dvr";
    char *argv[] = {name, nullptr};
    return TMainApp::runUi(1, argv, m_defaults);
}

// Started from a folder nobody may write to, the recorder starts, runs its
// device layer and stops without a file ever appearing there.
void TestStartupFiles::nothingInCurrentFolder()
{
    QTemporaryDir cwd;
    QVERIFY(cwd.isValid());
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(cwd.path()));
    QVERIFY(::chmod(QFile::encodeName(cwd.path()).constData(), 0555) == 0);
    FolderWatch watch(cwd.path());
    QVERIFY(watch.valid());

    const int result = runOnce([] {});

    const QStringList events = watch.events();
    const QStringList left = QDir(cwd.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ::chmod(QFile::encodeName(cwd.path()).constData(), 0755);
    QDir::setCurrent(before);
    QCOMPARE(result, 0);
    QCOMPARE(events, QStringList());
    QCOMPARE(left, QStringList());
}

// A second start with the settings the first one left on flash: the flash
// file is never written and the working copy only by its one copy.
void TestStartupFiles::unchangedSettingsNotWritten()
{
    QString flash;
    QCOMPARE(runOnce([&flash] {
                 flash = g_config->flashPath();
                 QVERIFY(g_config->flush());
             }),
             0);
    TMainApp::deleteObjects();
    QVERIFY(!flash.isEmpty());
    const QString name = QFileInfo(flash).fileName();
    QVERIFY(QFile::exists(unitPath(flash)));
    QFile::remove(unitPath(QStringLiteral("/tmp/") + name));

    FolderWatch dvr(m_box->path("/dvr"));
    FolderWatch tmp(m_box->path("/tmp"));
    QVERIFY(dvr.valid() && tmp.valid());
    QCOMPARE(runOnce([] {}), 0);

    QCOMPARE(dvr.writesOf(name), 0);
    QCOMPARE(tmp.writesOf(name), 1);
}

namespace {

// The working file's bytes at the main window's first paint.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const QString &work) : m_work(work) {}
    bool painted = false;
    QByteArray work;

protected:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (!painted && e->type() == QEvent::Paint && obj == mainWindow()) {
            painted = true;
            work = readAllText(m_work);
        }
        return false;
    }

private:
    QString m_work;
};

} // namespace

// The full save after a whole copy was taken finds the working file up to
// date and waits for the first frame; after a first start or a salvage the
// working file holds only part of the settings, and the save comes before
// the first frame.  A file written before the mark is whole, and its full
// save adds the mark, which shows when it runs.  Each row: the flash file,
// and whether the working file at the first frame is the flash file's text
// (else it is the saved file, with the mark).
void TestStartupFiles::fullSaveAfterFirstFrame_data()
{
    QTest::addColumn<QString>("flash");
    QTest::addColumn<bool>("savedAfter");
    QTest::newRow("whole, written before the mark") << "unmarked" << true;
    QTest::newRow("none: a first start") << "none" << false;
    QTest::newRow("damaged inside") << "zeroed 4 KB block" << false;
}

void TestStartupFiles::fullSaveAfterFirstFrame()
{
    QFETCH(QString, flash);
    QFETCH(bool, savedAfter);
    // A whole flash file from a first run.
    QString flashPath;
    QCOMPARE(runOnce([&flashPath] {
                 flashPath = g_config->flashPath();
                 QVERIFY(g_config->flush());
             }),
             0);
    TMainApp::deleteObjects();
    const QString flashFile = unitPath(flashPath);
    const QString work = unitPath(QStringLiteral("/tmp/") + QFileInfo(flashPath).fileName());
    const QByteArray whole = readAllText(flashFile);
    QVERIFY(endsWithMark(whole));
    QFile::remove(work);
    QFile::remove(unitPath("/dvr/config.tmp"));
    QByteArray text;
    if (flash == QLatin1String("unmarked"))
        text = unmarked(whole);
    else if (flash != QLatin1String("none"))
        text = damagedInside(whole, flash);
    QFile::remove(flashFile);
    if (!text.isNull())
        writeText(flashFile, text);

    FirstPaint first(work);
    qApp->installEventFilter(&first);
    QByteArray started;
    QCOMPARE(runOnce([&started, &work] { started = readAllText(work); }), 0);
    qApp->removeEventFilter(&first);
    QVERIFY(first.painted);
    QVERIFY(endsWithMark(started));
    if (savedAfter)
        QCOMPARE(first.work, text);
    else
        QVERIFY(endsWithMark(first.work));
    for (const char *kept : {"/dvr/config.damaged", "/dvr/config.tmp", "/dvr/config.tmp.damaged"})
        QFile::remove(unitPath(kept));
}

QByteArray TestStartupFiles::wholeFlash(QString *flashPath, std::function<void()> beforeFlush)
{
    QString flash;
    const int result = runOnce([&flash, beforeFlush] {
        beforeFlush();
        flash = g_config->flashPath();
        QVERIFY(g_config->flush());
    });
    TMainApp::deleteObjects();
    if (result != 0 || flash.isEmpty())
        return QByteArray();
    *flashPath = flash;
    QFile::remove(unitPath(QStringLiteral("/tmp/") + QFileInfo(flash).fileName()));
    QFile::remove(unitPath("/dvr/config.tmp"));
    return readAllText(unitPath(flash));
}

// A whole flash file as marked before the mark carried the checks of its
// groups and accounts, and one whose check of a group its lines do not
// give (the file's own check holding): the start takes it whole and writes
// it back once, with every check its lines give; the next start, on the
// flash file alone, writes nothing to flash.
void TestStartupFiles::checksWrittenBackOnce_data()
{
    QTest::addColumn<QString>("flash");
    QTest::newRow("without the groups' checks") << "old form";
    QTest::newRow("CAMERA's check disagreeing with its lines") << "stale";
}

void TestStartupFiles::checksWrittenBackOnce()
{
    QFETCH(QString, flash);
    QString flashPath;
    const QByteArray whole = wholeFlash(&flashPath);
    QVERIFY(endsWithMark(whole) && marksGroups(whole));
    QByteArray text = withoutGroupChecks(whole);
    if (flash == QLatin1String("stale")) {
        const int at = whole.indexOf("\ncheck.CAMERA=");
        const int end = whole.indexOf('\n', at + 1);
        QVERIFY(at > 0 && end > at);
        text = whole;
        text[end - 1] = text.at(end - 1) == '0' ? '1' : '0';
    }
    QVERIFY(endsWithMark(text));
    const QString flashFile = unitPath(flashPath);
    const QString name = QFileInfo(flashPath).fileName();
    writeText(flashFile, text);

    {
        FolderWatch dvr(m_box->path("/dvr"));
        QVERIFY(dvr.valid());
        QCOMPARE(runOnce([] {}), 0);
        TMainApp::deleteObjects();
        QCOMPARE(dvr.writesOf(name), 1);
    }
    const QByteArray flushed = readAllText(flashFile);
    QVERIFY(endsWithMark(flushed) && marksGroups(flushed));
    const int mark = flushed.lastIndexOf("\n[zzEND]\n");
    QCOMPARE(flushed.mid(mark + 9),
             SettingsFile::markBody(SettingsFile::checksOf(flushed), SettingsFile::checkOf(flushed)));
    QCOMPARE(withoutGroupChecks(flushed), withoutGroupChecks(text));

    // The next boot: the flash file alone.
    QFile::remove(unitPath(QStringLiteral("/tmp/") + name));
    QFile::remove(unitPath("/dvr/config.tmp"));
    FolderWatch dvr(m_box->path("/dvr"));
    QVERIFY(dvr.valid());
    QCOMPARE(runOnce([] {}), 0);
    QCOMPARE(dvr.writesOf(name), 0);
    QCOMPARE(readAllText(flashFile), flushed);
}

// The administrator's password changed by one bit on a flash file with
// its checks, the only copy: the start keeps the changed password, which
// the owner does not know; the master password logs the administrator in,
// and so does the changed password, the saved one no longer.
void TestStartupFiles::masterPasswordAfterSilentChange()
{
    QString flashPath;
    const QByteArray whole = wholeFlash(&flashPath, [] {
        qstrncpy(static_cast<PropUser *>(g_config->getgroup(IDX_PROP_USER, 1))->users[0].pw, "4321",
                 sizeof(UserRecord::pw));
        g_config->save(IDX_PROP_USER);
    });
    QVERIFY(whole.contains("\npw00=4321\n") && marksGroups(whole));
    writeText(unitPath(flashPath), QByteArray(whole).replace("\npw00=4321\n", "\npw00=4320\n"));
    QStringList accepted;
    QCOMPARE(runOnce([&accepted] {
                 DalSimSetMasterPwd("000000");
                 TMain *m = mainWindow();
                 for (const char *typed : {"4321", "4320", "000000"}) {
                     if (m->m_loginOn)
                         m->logoff(0);
                     m->sl_fromLogin(LoginReq_Ok, 0);
                     g_vkeyboard->hide();
                     emit g_vkeyboard->sg_reply(0, QString::fromLatin1(typed));
                     g_msgWnd->hide();
                     if (m->m_loginOn && m->m_loginIdx == 0)
                         accepted << QString::fromLatin1(typed);
                 }
                 if (m->m_loginOn)
                     m->logoff(0);
             }),
             0);
    DalSimSetMasterPwd("");
    QCOMPARE(accepted, QStringList({"4320", "000000"}));
}

DVR_TEST_MAIN(TestStartupFiles)
#include "tst_startupfiles.moc"
