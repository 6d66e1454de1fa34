// Power cuts: a writer process writes the recorder's files over and over and
// is killed (SIGKILL) at random moments.  After every kill each file must be
// its old or its new whole version, never torn, empty or missing, and the
// next start's clean-up must leave no temporary file behind.
//
// POWERCUT_KILLS sets the number of kills (default 1000).
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include "pcwriter.h"
#include "sandbox.h"
#include "tlog.h"

#include <cstring>
#include "testmain.h"

namespace {

// The marker of each generation in a file, and the file with it put back to
// generation 0 (what the reference holds).  The checks a settings file's
// mark carries (the file's and each group's and account's) differ with the
// marker: they are left out of both.
struct Marked {
    int gen = -1;
    QByteArray normal;
};

Marked unmark(const QByteArray &bytes, const char *pattern)
{
    Marked m;
    const QRegularExpression re(QString::fromLatin1(pattern), QRegularExpression::MultilineOption);
    const QString text = QString::fromLatin1(bytes);
    const QRegularExpressionMatch hit = re.match(text);
    if (!hit.hasMatch() || re.match(text, hit.capturedEnd()).hasMatch())
        return m;
    m.gen = hit.captured(1).toInt();
    m.normal = bytes.left(hit.capturedStart(1)) + "0" + bytes.mid(hit.capturedEnd(1));
    static const QRegularExpression check(QStringLiteral("^\\[zzEND\\]\\n(?:check\\.[^\\n]*\\n)*count=\\d+\\nsum=\\d+\\n"),
                                          QRegularExpression::MultilineOption);
    m.normal = QString::fromLatin1(m.normal).replace(check, QStringLiteral("[zzEND]\n")).toLatin1();
    return m;
}

QByteArray readAll(const QString &path, bool *exists)
{
    QFile f(path);
    *exists = f.open(QIODevice::ReadOnly);
    return *exists ? f.readAll() : QByteArray();
}

struct MarkedFile {
    const char *unit;
    const char *pattern;
};

const MarkedFile kFiles[] = {
    {"/dvr/DVR-1600HD.conf", "^dvr_name=p(\\d+)$"},
    {"/dvr/config.tmp", "^dvr_name=p(\\d+)$"},
    {"/dvr/quickOpt.conf", "^timeAlive=(\\d+)$"},
    {"/var/volatile/web_account.txt", "^id1 = p(\\d+)$"},
};

QStringList tempsIn(const QString &root)
{
    QStringList found;
    for (const char *dir : {"/dvr", "/tmp", "/var/volatile", "/backup"}) {
        const QStringList names = QDir(root + QLatin1String(dir)).entryList(QDir::Files | QDir::Hidden);
        for (const QString &n : names) {
            if (n.contains(QLatin1String(".dvrtmp-")))
                found << QLatin1String(dir) + QLatin1Char('/') + n;
        }
    }
    return found;
}

} // namespace

class TestPowerCut : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killsLeaveWholeFiles();

private:
    bool runOnce(const QString &root, int gen);
    // The flash log: a valid ring whose entries are rising generations;
    // the newest generation, -1 when the file is not whole.
    int checkLog(const QString &root, QString *why);

    Sandbox m_box;
    QString m_root;
    QString m_refRoot;
    QByteArray m_ref[4];
};

bool TestPowerCut::runOnce(const QString &root, int gen)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--writer"), root, QString::number(gen), QStringLiteral("--once")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void TestPowerCut::initTestCase()
{
    m_root = m_box.root() + QLatin1String("/unit");
    m_refRoot = m_box.root() + QLatin1String("/reference");
    for (const QString &r : {m_root, m_refRoot}) {
        for (const char *d : {"/dvr", "/tmp", "/var/volatile", "/backup"})
            QVERIFY(QDir().mkpath(r + QLatin1String(d)));
    }
    // The reference: generation 0 written once on a fresh unit; the unit
    // under test starts from the same.
    QVERIFY(runOnce(m_refRoot, 0));
    QVERIFY(runOnce(m_root, 0));
    for (int i = 0; i < 4; ++i) {
        bool exists = false;
        m_ref[i] = readAll(m_refRoot + QLatin1String(kFiles[i].unit), &exists);
        QVERIFY2(exists, kFiles[i].unit);
        const Marked m = unmark(m_ref[i], kFiles[i].pattern);
        QCOMPARE(m.gen, 0);
        m_ref[i] = m.normal;
    }
}

int TestPowerCut::checkLog(const QString &root, QString *why)
{
    bool exists = false;
    const QByteArray bytes = readAll(root + QLatin1String(LOG_FLASH_PATH), &exists);
    if (!exists || bytes.size() < LOG_HEADER_SIZE) {
        *why = QStringLiteral("log missing or short");
        return -1;
    }
    LogHeader hdr;
    memcpy(&hdr, bytes.constData(), sizeof hdr);
    TLog::swapHeader(&hdr);
    if (hdr.mag != LOG_MAGIC || hdr.w_idx > quint32(LOG_RECORDS) || hdr.ow > 1) {
        *why = QStringLiteral("log header damaged");
        return -1;
    }
    const int count = hdr.ow ? LOG_RECORDS : int(hdr.w_idx);
    const int first = hdr.ow ? int(hdr.w_idx) % LOG_RECORDS : 0;
    int prev = -1;
    for (int k = 0; k < count; ++k) {
        const int slot = (first + k) % LOG_RECORDS;
        const qint64 at = LOG_HEADER_SIZE + qint64(LOG_RECORD_SIZE) * slot;
        if (at + LOG_RECORD_SIZE > bytes.size()) {
            *why = QStringLiteral("log record %1 missing").arg(slot);
            return -1;
        }
        LogRecord rec;
        memcpy(&rec, bytes.constData() + at, sizeof rec);
        TLog::swapRecord(&rec);
        const QByteArray text(rec.contents, int(qstrnlen(rec.contents, sizeof rec.contents)));
        if (!text.startsWith('p')) {
            *why = QStringLiteral("log record %1 damaged").arg(slot);
            return -1;
        }
        const int g = text.mid(1).toInt();
        if (prev >= 0 && g <= prev) {
            *why = QStringLiteral("log generations %1 then %2").arg(prev).arg(g);
            return -1;
        }
        prev = g;
    }
    return prev;
}

void TestPowerCut::killsLeaveWholeFiles()
{
    const int kills = qEnvironmentVariableIsSet("POWERCUT_KILLS")
        ? qEnvironmentVariableIntValue("POWERCUT_KILLS") : 1000;
    QRandomGenerator rng(20261215);
    int last[4] = {0, 0, 0, 0};
    int lastLog = 0;
    int lastBackup = 0;
    int nextGen = 1;
    int cut = 0;
    for (int k = 0; k < kills; ++k) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--writer"), m_root, QString::number(nextGen)});
        QVERIFY(p.waitForStarted(10000));
        QByteArray out;
        while (!out.contains("ready\n") && p.waitForReadyRead(30000))
            out += p.readAllStandardOutput();
        QVERIFY2(out.contains("ready\n"), "the writer did not start");

        // The start's clean-up has run: nothing of an earlier cut is left.
        const QStringList temps = tempsIn(m_root);
        QVERIFY2(temps.isEmpty(), qPrintable(temps.join(QLatin1Char(' '))));

        p.write("go\n");
        p.waitForBytesWritten(1000);
        QThread::usleep(rng.bounded(1, 200000));
        p.kill();
        QVERIFY(p.waitForFinished(10000));
        if (p.exitStatus() == QProcess::CrashExit)
            ++cut;
        else
            QVERIFY2(false, qPrintable(QStringLiteral("writer ended by itself: %1").arg(p.exitCode())));

        // Every file whole, at its old or a newer generation.
        for (int i = 0; i < 4; ++i) {
            bool exists = false;
            const QByteArray bytes = readAll(m_root + QLatin1String(kFiles[i].unit), &exists);
            QVERIFY2(exists && !bytes.isEmpty(), kFiles[i].unit);
            const Marked m = unmark(bytes, kFiles[i].pattern);
            QVERIFY2(m.gen >= 0 && m.normal == m_ref[i],
                     qPrintable(QStringLiteral("%1 torn after kill %2").arg(QLatin1String(kFiles[i].unit)).arg(k)));
            QVERIFY2(m.gen >= last[i], kFiles[i].unit);
            last[i] = m.gen;
        }
        QString why;
        const int logGen = checkLog(m_root, &why);
        QVERIFY2(logGen >= 0, qPrintable(why));
        QVERIFY(logGen >= lastLog);
        lastLog = logGen;

        // Backups: each one on the medium whole, the newest never lost.
        QList<int> gens;
        const QStringList names = QDir(m_root + QLatin1String("/backup")).entryList({QStringLiteral("bk*.db")}, QDir::Files);
        for (const QString &n : names) {
            const int g = n.mid(2, n.size() - 5).toInt();
            bool exists = false;
            const QByteArray bytes = readAll(m_root + QLatin1String("/backup/") + n, &exists);
            QVERIFY2(bytes == powerCutBackupData(g), qPrintable(n + QLatin1String(" torn")));
            gens << g;
        }
        std::sort(gens.begin(), gens.end());
        QVERIFY(!gens.isEmpty());
        QVERIFY(gens.last() >= lastBackup);
        lastBackup = gens.last();

        nextGen = qMax(nextGen, gens.last() + 1);
        for (int i = 0; i < 4; ++i)
            nextGen = qMax(nextGen, last[i] + 1);
        nextGen = qMax(nextGen, lastLog + 1);
    }
    qInfo("power cuts: %d kills, generations written: %d", cut, nextGen - 1);
    QCOMPARE(cut, kills);
}

int main(int argc, char **argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        const bool once = argc >= 5 && qstrcmp(argv[4], "--once") == 0;
        return runPowerCutWriter(QString::fromLocal8Bit(argv[2]), atoi(argv[3]), once);
    }
    // A long run outlasts QtTest's five-minute bound on a test function:
    // allow two seconds a kill.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT") && qEnvironmentVariableIsSet("POWERCUT_KILLS")) {
        const qint64 ms = qMax(300000LL, 2000LL * qEnvironmentVariableIntValue("POWERCUT_KILLS"));
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(ms));
    }
    QCoreApplication app(argc, argv);
    TestPowerCut t;
    return TestMain::exec(&t, argc, argv);
}

#include "tst_powercut.moc"
