// Idle CPU use of the recorder: the program runs its live view on the
// simulated device library, the device tick once a second, nobody touching
// it; beside it a plain Qt program with a one-second timer runs over the
// same period.  Both on the offscreen platform; the user and system time of
// each process over the period, in % of one core.
//
// Beside that, the recorder's memory on the same run (the live view idle at
// the unit's 720p output, the simulated video plane included): its peak
// resident size (VmHWM) from the start to the end of the measured period,
// and, when a steady time is given, its resident size (VmRSS) that long
// after the start.
//
//   bench_idle [seconds] [steady seconds]   (measured period, default 60;
//                                            no steady figure by default)
#include "unitroot.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

const int SETTLE_S = 5;   // start-up and the device layer's start are not idle time

// A "Vm...:" figure of /proc/<pid>/status in kB; -1 when unreadable.
long statusKb(qint64 pid, const char *field)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(strlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}


} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 60;
    const int steady = argc > 2 ? qMax(0, atoi(argv[2])) : 0;

    QTemporaryDir root;
    if (!root.isValid() || !prepareRoot(root.path())) {
        std::fprintf(stderr, "bench_idle: cannot prepare the unit root\n");
        return 1;
    }
    QProcess ours;
    QProcess plain;
    if (!startQuiet(&ours, QStringLiteral(DVR_BIN), root.path())
        || !startQuiet(&plain, QStringLiteral(PLAIN_BIN), QString())) {
        std::fprintf(stderr, "bench_idle: a program did not start\n");
        return 1;
    }
    QThread::sleep(SETTLE_S);
    const long long o0 = cpuTicks(ours.processId());
    const long long b0 = cpuTicks(plain.processId());
    QElapsedTimer wall;
    wall.start();
    QThread::sleep((unsigned long)seconds);
    const long long o1 = cpuTicks(ours.processId());
    const long long b1 = cpuTicks(plain.processId());
    const double elapsed = wall.nsecsElapsed() / 1e9;
    const long peak = statusKb(ours.processId(), "VmHWM:");
    const long plainPeak = statusKb(plain.processId(), "VmHWM:");
    stopQuiet(&plain);
    long steadyKb = -1;
    if (steady > SETTLE_S + seconds) {
        QThread::sleep((unsigned long)(steady - SETTLE_S - seconds));
        steadyKb = statusKb(ours.processId(), "VmRSS:");
    }
    stopQuiet(&ours);
    if (o0 < 0 || o1 < 0 || b0 < 0 || b1 < 0) {
        std::fprintf(stderr, "bench_idle: a program ended early\n");
        return 1;
    }
    const double hz = double(sysconf(_SC_CLK_TCK));
    const double o = 100.0 * double(o1 - o0) / hz / elapsed;
    const double b = 100.0 * double(b1 - b0) / hz / elapsed;
    // One clock tick is the resolution of both figures.
    const double floor = 100.0 / hz / elapsed;
    std::printf("idle_cpu: ours %.2f %%, baseline %.2f %%, ratio %.2f\n", o, b, o / qMax(b, floor));
    std::printf("idle_cpu_above_baseline: %.2f %% of one core over %d s\n", o - b, seconds);
    std::printf("idle_peak_rss over the first %d s: ours %ld kB, baseline %ld kB, ratio %.2f\n",
                SETTLE_S + seconds, peak, plainPeak, plainPeak > 0 ? double(peak) / plainPeak : 0.0);
    if (steadyKb >= 0)
        std::printf("idle_rss %d s after the start: %ld kB\n", steady, steadyKb);
    return 0;
}
