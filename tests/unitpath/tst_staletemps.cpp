// Temporary files of the atomic writes: a writer killed in the middle leaves
// its temporary file beside the target; start-up removes it and nothing
// else.
#include "fileops.h"
#include "sandbox.h"
#include "tmainapp.h"
#include "tquickopt.h"
#include "unitpath.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include "testmain.h"

namespace {

enum Writer { SettingsFile, WriteBack, QuickOptions, WorkingCopy };

// Runs one write in a child process whose file-size limit kills it
// (SIGXFSZ) in the middle of writing the temporary file.
int runKilledWriter(Writer w, const QByteArray &data)
{
    const pid_t pid = fork();
    if (pid == 0) {
        const struct rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        const struct rlimit small = {64, 64};
        setrlimit(RLIMIT_FSIZE, &small);
        signal(SIGXFSZ, SIG_DFL);
        switch (w) {
        case SettingsFile:
            FileOps::writeFileAtomic(unitPath("/dvr/DVR-400.conf"), data, 0600);
            break;
        case WriteBack:
            FileOps::writeFileAtomic(unitPath("/dvr/config.tmp"), data, 0600);
            break;
        case QuickOptions: {
            TQuickOpt q(unitPath("/dvr/quickOpt.conf"));
            q.setDefault();
            q.save();
            break;
        }
        case WorkingCopy:
            FileOps::writeFileAtomic(unitPath("/tmp/DVR-400.conf"), data, 0600);
            break;
        }
        _exit(3);       // not killed: the limit did not bite
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : -WEXITSTATUS(status);
}

QStringList markedFiles(const QString &dir)
{
    QStringList out;
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (FileOps::isStaleTemp(name))
            out << name;
    return out;
}

} // namespace

class TestStaleTemps : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLeavesOnlyATemporaryFile_data();
    void killedWriterLeavesOnlyATemporaryFile();
    void namesOfTemporaryFiles_data();
    void namesOfTemporaryFiles();
};

void TestStaleTemps::killedWriterLeavesOnlyATemporaryFile_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("target");

    QTest::newRow("settings file") << int(SettingsFile) << "/dvr" << "DVR-400.conf";
    QTest::newRow("write-back copy") << int(WriteBack) << "/dvr" << "config.tmp";
    QTest::newRow("quick options") << int(QuickOptions) << "/dvr" << "quickOpt.conf";
    QTest::newRow("working copy") << int(WorkingCopy) << "/tmp" << "DVR-400.conf";
}

void TestStaleTemps::killedWriterLeavesOnlyATemporaryFile()
{
    QFETCH(int, writer);
    QFETCH(QString, folder);
    QFETCH(QString, target);
    Sandbox box;
    const QString dir = unitPath(folder);
    // The files of a unit, written whole before the power cut.
    const QStringList kept = {"DVR-400.conf", "config.tmp", "quickOpt.conf", "SYSTEM.log",
                              "notes.tmp", "a.XXXXXX", ".dvrtmp-x"};
    for (const QString &name : kept)
        QVERIFY(FileOps::writeFileAtomic(dir + "/" + name, "old " + name.toLatin1()));

    const QByteArray data(4096, 'n');
    QCOMPARE(runKilledWriter(Writer(writer), data), int(SIGXFSZ));

    // The target is whole and old; the interrupted write left its
    // temporary file (and, for the quick options, Qt's files beside it).
    QByteArray now;
    QVERIFY(FileOps::readFile(dir + "/" + target, &now));
    QCOMPARE(now, "old " + target.toLatin1());
    const QStringList stale = markedFiles(dir);
    QVERIFY2(!stale.isEmpty(), "no temporary file left");
    for (const QString &name : stale)
        QVERIFY2(name.startsWith(target + ".dvrtmp-"), qPrintable(name));

    // Start-up removes them, and only them.
    TMainApp::removeStaleTemps();
    QCOMPARE(markedFiles(dir), QStringList());
    QStringList left = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList want = kept;
    left.sort();
    want.sort();
    QCOMPARE(left, want);
    QCOMPARE(FileOps::removeStaleTemps(dir), 0);
    QCOMPARE(FileOps::removeStaleTemps(unitPath("/nowhere")), -1);
}

void TestStaleTemps::namesOfTemporaryFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stale");

    QTest::newRow("temporary file") << "config.tmp.dvrtmp-a1B2c3" << true;
    QTest::newRow("its lock file") << "quickOpt.conf.dvrtmp-a1B2c3.lock" << true;
    QTest::newRow("Qt's own temporary beside it") << "quickOpt.conf.dvrtmp-a1B2c3.Xy9zQ1" << true;
    QTest::newRow("write-back copy") << "config.tmp" << false;
    QTest::newRow("settings file") << "DVR-400.conf" << false;
    QTest::newRow("marker alone") << ".dvrtmp-a1B2c3" << false;
}

void TestStaleTemps::namesOfTemporaryFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, stale);
    QCOMPARE(FileOps::isStaleTemp(name), stale);
    if (stale)
        return;
    QVERIFY(FileOps::isStaleTemp(QFileInfo(FileOps::tempTemplate("/dvr/" + name)).fileName()));
}

DVR_TEST_MAIN(TestStaleTemps)
#include "tst_staletemps.moc"
