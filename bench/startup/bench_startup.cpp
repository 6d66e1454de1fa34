// Start-up of the recorder: the time from starting the program to the first
// painted frame of its main window, and the process's peak memory (VmHWM),
// beside a minimal Qt program that paints one full-screen frame.  Both run
// in turn on the offscreen platform, the recorder in a fresh sandbox root
// on the simulated device library.  Two starts of the recorder are measured:
// the first start of a fresh unit, which writes its settings, and an
// ordinary start of a unit whose settings are on flash (its /tmp empty, as
// after a power cycle).  Each recorder run is paired with a run of the
// yardstick right after it; the medians and the median of the per-pair
// ratios with their spread are printed.
#include "unitroot.h"
#include "pairstats.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

const int RUNS = 9;
const int SETTLE_MS = 1500;   // after the first paint: the device layer starts

struct Sample {
    double paintMs = -1.0;
    long hwmKb = -1;
};

qint64 monotonicNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (qint64)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

long peakKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression re(QStringLiteral("^VmHWM:\\s+(\\d+) kB"),
                                       QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toLong() : -1;
}

// A unit root as the run command lays it out: the folders, the factory
// defaults, the test marker, the skin image and its copy, the fonts.
// Starts the program, waits for its first-paint line, lets it settle, reads
// its peak memory and terminates it.
Sample measure(const QString &program, const QString &root)
{
    Sample s;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DVR_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    if (!root.isEmpty())
        env.insert(QStringLiteral("DVR_ROOT"), root);
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());

    const qint64 t0 = monotonicNs();
    p.start(program, QStringList());
    if (!p.waitForStarted(5000))
        return s;
    static const QRegularExpression re(QStringLiteral("first paint monotonic_ns:(\\d+)"));
    while (s.paintMs < 0 && p.waitForReadyRead(20000)) {
        while (p.canReadLine()) {
            const QRegularExpressionMatch m = re.match(QString::fromLatin1(p.readLine()));
            if (m.hasMatch())
                s.paintMs = (m.captured(1).toLongLong() - t0) / 1e6;
        }
    }
    if (s.paintMs >= 0) {
        QThread::msleep(SETTLE_MS);
        s.hwmKb = peakKb(p.processId());
    }
    p.terminate();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
    }
    return s;
}

} // namespace

// Copies the tree `from` into the existing folder `to`.
bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        ok = (it.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(path, target)) && ok;
    }
    return ok;
}

// A unit that has run once and saved its settings to flash: the working
// settings file becomes the flash file, and /tmp is emptied.
bool prepareUsedUnit(const QString &root)
{
    if (!prepareRoot(root) || measure(QStringLiteral(DVR_BIN), root).paintMs < 0)
        return false;
    QDir tmp(root + QStringLiteral("/tmp"));
    bool saved = false;
    for (const QString &name : tmp.entryList(QDir::Files)) {
        if (name.endsWith(QLatin1String(".conf")))
            saved = QFile::copy(tmp.filePath(name), root + QStringLiteral("/dvr/") + name) || saved;
    }
    return tmp.removeRecursively() && QDir().mkpath(tmp.path()) && saved;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir used;
    if (!used.isValid() || !prepareUsedUnit(used.path())) {
        std::fprintf(stderr, "bench_startup: cannot prepare the used unit\n");
        return 1;
    }
    PairStats first, ordinary, memory;
    for (int i = 0; i < RUNS; ++i) {
        QTemporaryDir fresh;
        QTemporaryDir copy;
        if (!fresh.isValid() || !prepareRoot(fresh.path()) || !copy.isValid()
            || !copyTree(used.path(), copy.path())) {
            std::fprintf(stderr, "bench_startup: cannot prepare the unit root\n");
            return 1;
        }
        const Sample d1 = measure(QStringLiteral(DVR_BIN), fresh.path());
        const Sample m1 = measure(QStringLiteral(MINIMAL_BIN), QString());
        const Sample d2 = measure(QStringLiteral(DVR_BIN), copy.path());
        const Sample m2 = measure(QStringLiteral(MINIMAL_BIN), QString());
        if (d1.paintMs < 0 || m1.paintMs < 0 || d2.paintMs < 0 || m2.paintMs < 0) {
            std::fprintf(stderr, "bench_startup: no first paint\n");
            return 1;
        }
        first.add(d1.paintMs, m1.paintMs);
        ordinary.add(d2.paintMs, m2.paintMs);
        memory.add(double(qMax(d1.hwmKb, d2.hwmKb)), double(qMax(m1.hwmKb, m2.hwmKb)));
    }
    first.print("first start of a fresh unit to the first painted frame (offscreen)", "ms");
    ordinary.print("ordinary start, settings on flash, to the first painted frame (offscreen)", "ms");
    memory.print("peak memory VmHWM", "kB");
    return 0;
}
