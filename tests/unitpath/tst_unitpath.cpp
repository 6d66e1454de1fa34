#include "fileops.h"
#include "unitpath.h"
#include "sandbox.h"
#include "filesizelimit.h"

#include <QFileInfo>
#include <QtTest>
#include <sys/resource.h>
#include <sys/stat.h>
#include "testmain.h"

namespace {

// DVR_ROOT as a row gives it (null: unset) for the life of the object.
struct RootForRow {
    explicit RootForRow(const QString &root) : saved(qgetenv("DVR_ROOT"))
    {
        if (root.isNull())
            qunsetenv("DVR_ROOT");
        else
            qputenv("DVR_ROOT", root.toLocal8Bit());
    }
    ~RootForRow() { qputenv("DVR_ROOT", saved); }
    const QByteArray saved;
};

} // namespace

class TestUnitPath : public QObject
{
    Q_OBJECT
private slots:
    void mapping_data();
    void mapping();
    void atomicWrite();
    void atomicWriteFailsInMissingFolder();
    void copyKeepsMode();
    void copyAndReadWhole();
    void copyFailsOnUnreadableSource();
    void safeNames_data();
    void safeNames();
    void foldersInMemory_data();
    void foldersInMemory();
};

void TestUnitPath::mapping_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unset") << QString() << "/dvr/default.conf" << "/dvr/default.conf";
    QTest::newRow("slash") << "/" << "/tmp/SYSTEM.log" << "/tmp/SYSTEM.log";
    QTest::newRow("sandbox") << "/srv/box" << "/var/volatile/web_account.txt" << "/srv/box/var/volatile/web_account.txt";
    QTest::newRow("trailing slash") << "/srv/box//" << "/data0/data.db6" << "/srv/box/data0/data.db6";
    QTest::newRow("relative path") << "/srv/box" << "backup" << "/srv/box/backup";
}

void TestUnitPath::mapping()
{
    QFETCH(QString, root);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    RootForRow env(root);
    QCOMPARE(unitPath(path), expected);
    QCOMPARE(unitPath(path.toUtf8().constData()), expected);
    QCOMPARE(unitRootIsSystem(), root.isEmpty() || root == "/");
}

void TestUnitPath::atomicWrite()
{
    Sandbox box;
    const QString p = unitPath("/dvr/x.conf");
    QVERIFY(FileOps::writeFileAtomic(p, "one", 0600));
    QVERIFY(FileOps::writeFileAtomic(p, "two", 0600));
    QByteArray d;
    QVERIFY(FileOps::readFile(p, &d));
    QCOMPARE(d, QByteArray("two"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(p).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
    // No temporary file is left behind.
    QCOMPARE(QDir(unitPath("/dvr")).entryList(QDir::Files), QStringList{"x.conf"});
}

void TestUnitPath::atomicWriteFailsInMissingFolder()
{
    Sandbox box;
    QVERIFY(!FileOps::writeFileAtomic(unitPath("/nowhere/x.conf"), "data"));
    QVERIFY(!FileOps::copyFileAtomic(unitPath("/dvr/missing"), unitPath("/dvr/y")));
    QVERIFY(!QFile::exists(unitPath("/dvr/y")));
}

void TestUnitPath::copyKeepsMode()
{
    Sandbox box;
    QVERIFY(FileOps::writeFileAtomic(unitPath("/dvr/a"), "secret", 0600));
    QVERIFY(FileOps::copyFileAtomic(unitPath("/dvr/a"), unitPath("/tmp/a")));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(unitPath("/tmp/a")).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
    QVERIFY(FileOps::removeFile(unitPath("/tmp/a")));
    QVERIFY(FileOps::removeFile(unitPath("/tmp/a")));
}

// A copy goes piece by piece: a file of several pieces arrives byte for
// byte, a large one without taking its size in memory; one past what an
// array holds is copied whole or not at all (here the room ends first), and
// is never read as an empty file.
void TestUnitPath::copyAndReadWhole()
{
    Sandbox box;
    QByteArray several(3 * 64 * 1024 + 17, Qt::Uninitialized);
    for (int i = 0; i < several.size(); ++i)
        several[i] = char((i * 131) >> 3);
    QVERIFY(FileOps::writeFileAtomic(unitPath("/dvr/several"), several));
    QVERIFY(FileOps::copyFileAtomic(unitPath("/dvr/several"), unitPath("/dvr/copy")));
    QByteArray d;
    QVERIFY(FileOps::readFile(unitPath("/dvr/copy"), &d));
    QCOMPARE(d, several);

    // Piece by piece: a copy of 64 MB takes no more memory than a piece.
    const QString big = unitPath("/tmp/big");
    {
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(qint64(64) << 20));
    }
    rusage before;
    QCOMPARE(getrusage(RUSAGE_SELF, &before), 0);
    QVERIFY(FileOps::copyFileAtomic(big, unitPath("/tmp/big-copy")));
    rusage after;
    QCOMPARE(getrusage(RUSAGE_SELF, &after), 0);
    QVERIFY2(after.ru_maxrss - before.ru_maxrss < 16 * 1024,
             qPrintable(QStringLiteral("peak grew by %1 kB").arg(after.ru_maxrss - before.ru_maxrss)));
    QCOMPARE(QFileInfo(unitPath("/tmp/big-copy")).size(), qint64(64) << 20);
    QVERIFY(FileOps::removeFile(unitPath("/tmp/big-copy")));

    QVERIFY(QFile::resize(big, qint64(3) << 30));
    QVERIFY(!FileOps::readFile(big, &d));
    FileSizeLimit room(1024 * 1024);
    QVERIFY(room.isSet());
    const bool copied = FileOps::copyFileAtomic(big, unitPath("/dvr/copy"));
    QVERIFY(room.lift());
    QVERIFY(!copied);
    QVERIFY(FileOps::readFile(unitPath("/dvr/copy"), &d));
    QCOMPARE(d, several);
    QCOMPARE(QDir(unitPath("/dvr")).entryList(QDir::Files), QStringList({"copy", "several"}));
}

// A source that opens but cannot be read (a folder: read fails with
// EISDIR) is a failed copy, not an empty file: the copy says so in the log
// and leaves neither a file nor a temporary one where it was to go.
void TestUnitPath::copyFailsOnUnreadableSource()
{
    Sandbox box;
    const QString src = unitPath("/backup/folder");
    QVERIFY(QDir().mkpath(src));
    const QString dst = unitPath("/dvr/copy");
    QTest::ignoreMessage(QtDebugMsg, qPrintable("FileOps::copyFileAtomic cannot read src:" + src));
    QVERIFY(!FileOps::copyFileAtomic(src, dst));
    QVERIFY(!QFile::exists(dst));
    QCOMPARE(QDir(unitPath("/dvr")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

void TestUnitPath::safeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "dvr.conf" << true;
    QTest::newRow("firmware") << "DVR_1.2.fwr" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dotdot") << ".." << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("escape") << "../../etc/passwd" << false;
    QTest::newRow("newline") << "a\nb" << false;
    QTest::newRow("semicolon stays a name") << "a;rm -rf x" << true;
}

void TestUnitPath::safeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(FileOps::isSafeName(name), safe);
    QCOMPARE(FileOps::childPath("/backup", name).isEmpty(), !safe);
}


// Writes are synced to the medium except in the folders the unit keeps in
// memory; a folder that only begins like one is on the medium.
void TestUnitPath::foldersInMemory_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inMemory");
    for (const QString &root : {QString(), QStringLiteral("/srv/box")}) {
        const QString r = root.isEmpty() ? QStringLiteral("unit: ") : QStringLiteral("sandbox: ");
        QTest::newRow(qPrintable(r + "working settings")) << root << "/tmp/DVR.conf" << true;
        QTest::newRow(qPrintable(r + "tmp itself")) << root << "/tmp" << true;
        QTest::newRow(qPrintable(r + "web accounts")) << root << "/var/volatile/web_account.txt" << true;
        QTest::newRow(qPrintable(r + "flash settings")) << root << "/dvr/DVR.conf" << false;
        QTest::newRow(qPrintable(r + "flash log")) << root << "/dvr/SYSTEM.log" << false;
        QTest::newRow(qPrintable(r + "backup")) << root << "/backup/a.avi" << false;
        QTest::newRow(qPrintable(r + "name beginning like tmp")) << root << "/tmpx/a" << false;
        QTest::newRow(qPrintable(r + "var")) << root << "/var/lib/a" << false;
    }
    QTest::newRow("sandbox: the unit's own tmp") << "/srv/box" << "!/tmp/DVR.conf" << false;
}

void TestUnitPath::foldersInMemory()
{
    QFETCH(QString, root);
    QFETCH(QString, path);
    QFETCH(bool, inMemory);
    RootForRow env(root);
    // "!" marks a real path given as it stands (outside the sandbox).
    const QString real = path.startsWith(QLatin1Char('!')) ? path.mid(1) : unitPath(path);
    QCOMPARE(FileOps::inMemory(real), inMemory);
}

DVR_TEST_GUILESS_MAIN(TestUnitPath)
#include "tst_unitpath.moc"
