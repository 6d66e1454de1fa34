// Idle CPU use and memory of the recorder: the program runs its live view
// on the simulated device library, the device tick once a second, nobody
// touching it; beside it a bare Qt program (a window of the screen's size
// whose clock text a one-second timer repaints) runs over the same period.
// The user and system time of each process over the period, in % of one
// core; each one's peak resident size (VmHWM) from the start to the end of
// the measured period and, when a steady time is given, its resident size
// (VmRSS) that long after the start.
//
// The offscreen platform at the unit's 720p output, the simulated video
// plane included; and, when DISPLAY names a desktop display, the same on
// that display (the xcb platform) at 720p and at 1080p, each against the
// bare program on the same display at the same size, so that what Qt's
// platform and GL libraries add to both shows as the baseline.  Every
// configuration runs at once over the same period.
//
//   bench_idle [seconds] [steady seconds]   (measured period, default 60;
//                                            no steady figure by default)
#include "pairstats.h"
#include "unitroot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

const int SETTLE_S = 5;   // start-up and the device layer's start are not idle time

// One configuration: the recorder and the bare program on one platform at
// one output resolution.
struct Config {
    QString platform;
    OutputRes res;
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<QProcess> ours;
    std::unique_ptr<QProcess> plain;
    long long ours0 = -1, plain0 = -1, ours1 = -1, plain1 = -1;
    long oursPeak = -1, plainPeak = -1, oursSteady = -1, plainSteady = -1;

    QByteArray label() const { return QByteArray(res.name) + ", " + platform.toLatin1(); }
};

bool start(Config *c)
{
    c->root.reset(new QTemporaryDir);
    c->ours.reset(new QProcess);
    c->plain.reset(new QProcess);
    if (!c->root->isValid() || !prepareRoot(c->root->path()) || !setFactoryResolution(c->root->path(), c->res.index)) {
        std::fprintf(stderr, "bench_idle: cannot prepare the unit root\n");
        return false;
    }
    const QStringList size = {QString::number(c->res.width), QString::number(c->res.height)};
    if (!startQuiet(c->ours.get(), QStringLiteral(DVR_BIN), c->root->path(), QStringList(), c->platform)
        || !startQuiet(c->plain.get(), QStringLiteral(PLAIN_BIN), QString(), size, c->platform)) {
        std::fprintf(stderr, "bench_idle: a program did not start (%s)\n", c->label().constData());
        return false;
    }
    return true;
}

void print(const Config &c, int seconds, int steady, double elapsed, double loadFrom)
{
    const QByteArray label = c.label();
    const std::string tail = countAndLoad(1, "pair", loadFrom);
    if (c.ours0 < 0 || c.ours1 < 0 || c.plain0 < 0 || c.plain1 < 0) {
        std::printf("idle (%s): a program ended early\n", label.constData());
        return;
    }
    const double hz = double(sysconf(_SC_CLK_TCK));
    const double o = 100.0 * double(c.ours1 - c.ours0) / hz / elapsed;
    const double b = 100.0 * double(c.plain1 - c.plain0) / hz / elapsed;
    // One clock tick is the resolution of both figures.
    const double floor = 100.0 / hz / elapsed;
    std::printf("idle_cpu (%s): ours %.2f %%, baseline %.2f %%, ratio %.2f %s\n", label.constData(), o, b,
                o / qMax(b, floor), tail.c_str());
    std::printf("idle_cpu_above_baseline (%s): %.2f %% of one core over %d s %s\n", label.constData(), o - b,
                seconds, tail.c_str());
    std::printf("idle_peak_rss over the first %d s (%s): ours %ld kB, baseline %ld kB, above baseline %ld kB, "
                "ratio %.2f %s\n",
                SETTLE_S + seconds, label.constData(), c.oursPeak, c.plainPeak, c.oursPeak - c.plainPeak,
                c.plainPeak > 0 ? double(c.oursPeak) / c.plainPeak : 0.0, tail.c_str());
    if (c.oursSteady >= 0)
        std::printf("idle_rss %d s after the start (%s): ours %ld kB, baseline %ld kB, above baseline %ld kB %s\n",
                    steady, label.constData(), c.oursSteady, c.plainSteady, c.oursSteady - c.plainSteady,
                    tail.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 60;
    const int steady = argc > 2 ? qMax(0, atoi(argv[2])) : 0;

    std::vector<Config> configs(1);
    configs[0].platform = QStringLiteral("offscreen");
    configs[0].res = kOutputRes[0];
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        for (const OutputRes &res : kOutputRes) {
            Config c;
            c.platform = QStringLiteral("xcb");
            c.res = res;
            configs.push_back(std::move(c));
        }
    }
    const double loadFrom = loadNow();
    for (Config &c : configs) {
        if (!start(&c))
            return 1;
    }
    QThread::sleep(SETTLE_S);
    for (Config &c : configs) {
        c.ours0 = cpuTicks(c.ours->processId());
        c.plain0 = cpuTicks(c.plain->processId());
    }
    QElapsedTimer wall;
    wall.start();
    QThread::sleep((unsigned long)seconds);
    for (Config &c : configs) {
        c.ours1 = cpuTicks(c.ours->processId());
        c.plain1 = cpuTicks(c.plain->processId());
    }
    const double elapsed = wall.nsecsElapsed() / 1e9;
    for (Config &c : configs) {
        c.oursPeak = statusKb(c.ours->processId(), "VmHWM:");
        c.plainPeak = statusKb(c.plain->processId(), "VmHWM:");
    }
    if (steady > SETTLE_S + seconds) {
        QThread::sleep((unsigned long)(steady - SETTLE_S - seconds));
        for (Config &c : configs) {
            c.oursSteady = statusKb(c.ours->processId(), "VmRSS:");
            c.plainSteady = statusKb(c.plain->processId(), "VmRSS:");
        }
    }
    for (Config &c : configs) {
        stopQuiet(c.plain.get());
        stopQuiet(c.ours.get());
    }
    for (const Config &c : configs)
        print(c, seconds, steady, elapsed, loadFrom);
    return 0;
}
