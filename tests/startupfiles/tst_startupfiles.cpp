// The files a start of the recorder touches, watched with inotify while the
// whole program runs in a sandbox root on the simulated device library: it
// never creates a file in its current folder, not even for a moment, and a
// start with unchanged settings leaves the settings file on flash alone and
// writes the working copy once.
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

#include "devicelayer.h"
#include "inifile.h"
#include "sandbox.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "mainwindow.h"
#include "tmain.h"
#include "tmainapp.h"
#include "tquickopt.h"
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

private:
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

DVR_TEST_MAIN(TestStartupFiles)
#include "tst_startupfiles.moc"
