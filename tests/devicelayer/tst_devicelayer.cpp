// The device layer's first steps: detaching from the terminal and the
// preparation of the device library before the Qt application exists.
#include "dalsim_test.h"
#include "devicelayer.h"
#include "inifile.h"
#include "sandbox.h"
#include "tdefault.h"
#include "unitpath.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include "testmain.h"

namespace {

// The calls of the given names in the journal, as "Name(args)" joined by
// blanks, in journal order.
QString journalOf(const QStringList &names)
{
    QStringList out;
    for (const DalSimCall &c : DalSimJournal()) {
        const QString name = QString::fromStdString(c.name);
        if (names.contains(name))
            out << name + QLatin1Char('(') + QString::fromStdString(c.args) + QLatin1Char(')');
    }
    return out.join(QLatin1Char(' '));
}

// Where descriptor fd points to, "closed" when it is not open.
QByteArray fdTarget(int fd)
{
    if (fcntl(fd, F_GETFD) < 0)
        return "closed";
    char buf[256];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = readlink(link.constData(), buf, sizeof buf - 1);
    return n < 0 ? QByteArray("?") : QByteArray(buf, int(n));
}

} // namespace

class TestDeviceLayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void daemonizeDetaches();
    void daemonizeOnlyWhenAsked();
    void initDeviceLayerPerEdition_data();
    void initDeviceLayerPerEdition();

private:
    Sandbox m_sandbox;
};

void TestDeviceLayer::initTestCase()
{
    DalSimReset();
}

// The detached process runs in a grandchild: it writes what it finds into a
// report file, which the test reads.
void TestDeviceLayer::daemonizeDetaches()
{
    const QByteArray report = QFile::encodeName(m_sandbox.path("/tmp/daemon-report"));
    const QByteArray reportTmp = report + ".part";
    // A descriptor above 2 that detaching must close.
    const int extra = open("/dev/null", O_RDONLY);
    QVERIFY(extra > 2);

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        char prog[] = "dvr";
        char opt[] = "-daemon";
        char *argv[] = {prog, opt, nullptr};
        if (daemonize(2, argv) < 0)
            _exit(0);       // the parent of the detached process
        char cwd[256] = {};
        QByteArray text = fdTarget(0) + ' ' + fdTarget(1) + ' ' + fdTarget(2) + ' '
                        + fdTarget(extra) + " sid:" + QByteArray::number(getsid(0) == getpid())
                        + " cwd:" + QByteArray(getcwd(cwd, sizeof cwd) ? cwd : "?");
        const int fd = open(reportTmp.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            (void)!write(fd, text.constData(), size_t(text.size()));
            close(fd);
            rename(reportTmp.constData(), report.constData());
        }
        _exit(0);
    }
    close(extra);
    int status = -1;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QFile::decodeName(report)), 10000);
    QFile f(QFile::decodeName(report));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("/dev/null /dev/null /dev/null closed sid:1 cwd:/"));
}

void TestDeviceLayer::daemonizeOnlyWhenAsked()
{
    char prog[] = "dvr";
    char opt[] = "-disablewdt";
    char *argv[] = {prog, opt, nullptr};
    const pid_t self = getpid();
    QCOMPARE(daemonize(2, argv), 0);
    QCOMPARE(getpid(), self);
}

void TestDeviceLayer::initDeviceLayerPerEdition_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<QByteArray>("cvbs");

    QTest::newRow("standard edition: no name") << "z8" << "DalInit()" << QByteArray();
    QTest::newRow("edition 1: own module first")
        << "pelvar" << "DoemPelvInit(1) DalSetOem(\"PELV\") DalInit()" << QByteArray();
    QTest::newRow("edition 4: CVBS screen too")
        << "osra" << "DalSetOem(\"9KELD\") DalInit()" << QByteArray("720x480");
    QTest::newRow("edition 6: no name") << "fiva" << "DalInit()" << QByteArray();
    QTest::newRow("edition 13") << "sipe" << "DalSetOem(\"SIPE\") DalInit()" << QByteArray();
    QTest::newRow("edition 16") << "wq" << "DalSetOem(\"WQ\") DalInit()" << QByteArray();
}

void TestDeviceLayer::initDeviceLayerPerEdition()
{
    QFETCH(QString, code);
    QFETCH(QString, calls);
    QFETCH(QByteArray, cvbs);

    // The editions' codes of one length follow each other.
    writeText(m_sandbox.path("/dvr/default.conf"), "[DEFAULT]\noem=" + code.toLatin1() + "\n");
    TDefault defaults(unitPath("/dvr/default.conf"));
    defaults.load(nullptr);
    g_default = &defaults;
    qunsetenv("CVBS_SIZE");
    DalSimReset();

    QCOMPARE(initDeviceLayer(), 0);
    g_default = nullptr;

    QCOMPARE(journalOf({"DoemPelvInit", "DalSetOem", "DalInit"}), calls);
    QCOMPARE(qgetenv("QWS_SIZE"), QByteArray("1280x720+0+0"));
    QCOMPARE(qgetenv("CVBS_SIZE"), cvbs);
    QCOMPARE(qgetenv("QT_QWS_FONTDIR"), QByteArray("/dvr"));
    // The sandbox is no real unit: the host's device folder stays untouched.
    QVERIFY(!QFileInfo::exists(m_sandbox.path("/dev/input")));
}

DVR_TEST_GUILESS_MAIN(TestDeviceLayer)
#include "tst_devicelayer.moc"
