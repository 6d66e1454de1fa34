// Idle CPU use and memory of the recorder: the program runs its live view
// on the simulated device library, the device tick once a second, nobody
// touching it; beside it a bare Qt program (a window of the screen's size
// whose clock text a one-second timer repaints) runs over the same period.
// The user and system time of each process, in % of one core, over several
// samples of the period taken one after the other (the median and the
// spread of the samples); each one's peak resident size (VmHWM) from the
// start to the end of the last sample and, when a steady time is given,
// its resident size (VmRSS) that long after the start.
//
// The offscreen platform at the unit's 720p output, the simulated video
// plane included; and, where Xvfb is installed, the X display (the xcb
// platform) at 720p and at 1080p: there each program runs on an X server of
// its own (xserver.h) whose screen has the output's size, so that neither
// shares the server's work with the other, and each figure is given once of
// the program alone and once with its server's time counted.  Every
// configuration runs at once over the same periods.
//
//   bench_idle [seconds] [samples] [steady seconds]
//                          (period of one sample, default 20; samples,
//                           default 5; no steady figure by default)
#include "pairstats.h"
#include "unitroot.h"
#include "xserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

const int SETTLE_S = 5;   // start-up and the device layer's start are not idle time

// One side of a configuration: a program and, on X, its own server.
struct Side {
    std::unique_ptr<QProcess> process;
    std::unique_ptr<XServer> server;
    long long ticks0 = -1;
    long long serverTicks0 = -1;
    std::vector<double> cpu;          // % of one core per sample, the program alone
    std::vector<double> withServer;   // the same with its X server's time
    long peak = -1;
    long steady = -1;
    bool lost = false;                // the program or its server ended early

    void begin()
    {
        ticks0 = cpuTicks(process->processId());
        serverTicks0 = server ? cpuTicks(server->pid()) : 0;
    }

    void end(double elapsed)
    {
        const long long t1 = cpuTicks(process->processId());
        const long long s1 = server ? cpuTicks(server->pid()) : 0;
        if (ticks0 < 0 || t1 < 0 || serverTicks0 < 0 || s1 < 0) {
            lost = true;
            return;
        }
        const double hz = double(sysconf(_SC_CLK_TCK));
        cpu.push_back(100.0 * double(t1 - ticks0) / hz / elapsed);
        withServer.push_back(100.0 * double(t1 - ticks0 + s1 - serverTicks0) / hz / elapsed);
    }
};

// One configuration: the recorder and the bare program on one platform at
// one output resolution.
struct Config {
    bool onX = false;
    OutputRes res;
    std::unique_ptr<QTemporaryDir> root;
    Side ours;
    Side plain;

    QByteArray label() const { return QByteArray(res.name) + ", " + (onX ? "xcb" : "offscreen"); }
};

bool startSide(Config *c, Side *side, const QString &program, const QString &root, const QStringList &args)
{
    side->process.reset(new QProcess);
    QString display;
    if (c->onX) {
        side->server.reset(new XServer);
        if (!side->server->start(QSize(c->res.width, c->res.height))) {
            std::fprintf(stderr, "bench_idle: cannot start an X server (%s)\n", c->label().constData());
            return false;
        }
        display = side->server->display();
    }
    if (!startQuiet(side->process.get(), program, root, args,
                    c->onX ? QStringLiteral("xcb") : QStringLiteral("offscreen"), display)) {
        std::fprintf(stderr, "bench_idle: a program did not start (%s)\n", c->label().constData());
        return false;
    }
    return true;
}

bool start(Config *c)
{
    c->root.reset(new QTemporaryDir);
    if (!c->root->isValid() || !prepareRoot(c->root->path()) || !setFactoryResolution(c->root->path(), c->res.index)) {
        std::fprintf(stderr, "bench_idle: cannot prepare the unit root\n");
        return false;
    }
    const QStringList size = {QString::number(c->res.width), QString::number(c->res.height)};
    return startSide(c, &c->ours, QStringLiteral(DVR_BIN), c->root->path(), QStringList())
           && startSide(c, &c->plain, QStringLiteral(PLAIN_BIN), QString(), size);
}

void stop(Side *side)
{
    if (side->process)
        stopQuiet(side->process.get());
    if (side->server)
        side->server->stop();
}

double median(std::vector<double> v)
{
    return PairStats::median(std::move(v));
}

// "median of N samples of S s, spread LO..HI"
std::string spread(const std::vector<double> &v, int seconds)
{
    char text[96];
    const auto mm = std::minmax_element(v.begin(), v.end());
    std::snprintf(text, sizeof text, "median of %zu samples of %d s, spread %.2f..%.2f", v.size(), seconds,
                  v.empty() ? 0.0 : *mm.first, v.empty() ? 0.0 : *mm.second);
    return text;
}

void printCpu(const QByteArray &label, const std::vector<double> &ours, const std::vector<double> &base,
              int seconds, double floor, double loadFrom)
{
    std::vector<double> above;
    for (size_t i = 0; i < ours.size() && i < base.size(); ++i)
        above.push_back(ours[i] - base[i]);
    const double o = median(ours);
    const double b = median(base);
    const std::string load = loadSpan(loadFrom);
    std::printf("idle_cpu (%s): ours %.2f %%, baseline %.2f %%, ratio %.2f (%s; %s)\n", label.constData(), o, b,
                o / qMax(b, floor), spread(ours, seconds).c_str(), load.c_str());
    std::printf("idle_cpu_above_baseline (%s): %.2f %% of one core (%s; %s)\n", label.constData(), median(above),
                spread(above, seconds).c_str(), load.c_str());
}

void print(const Config &c, int seconds, int samples, int steady, double loadFrom)
{
    const QByteArray label = c.label();
    if (c.ours.lost || c.plain.lost) {
        std::printf("idle (%s): a program or its X server ended early\n", label.constData());
        return;
    }
    // One clock tick over one sample is the resolution of the figures.
    const double floor = 100.0 / double(sysconf(_SC_CLK_TCK)) / seconds;
    printCpu(label, c.ours.cpu, c.plain.cpu, seconds, floor, loadFrom);
    if (c.onX)
        printCpu(label + ", X server counted", c.ours.withServer, c.plain.withServer, seconds, floor, loadFrom);
    const std::string tail = countAndLoad(1, "pair", loadFrom);
    std::printf("idle_peak_rss over the first %d s (%s): ours %ld kB, baseline %ld kB, above baseline %ld kB, "
                "ratio %.2f %s\n",
                SETTLE_S + seconds * samples, label.constData(), c.ours.peak, c.plain.peak,
                c.ours.peak - c.plain.peak, c.plain.peak > 0 ? double(c.ours.peak) / c.plain.peak : 0.0,
                tail.c_str());
    if (c.ours.steady >= 0)
        std::printf("idle_rss %d s after the start (%s): ours %ld kB, baseline %ld kB, above baseline %ld kB %s\n",
                    steady, label.constData(), c.ours.steady, c.plain.steady, c.ours.steady - c.plain.steady,
                    tail.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 20;
    const int samples = argc > 2 ? qMax(1, atoi(argv[2])) : 5;
    const int steady = argc > 3 ? qMax(0, atoi(argv[3])) : 0;

    std::vector<Config> configs(1);
    configs[0].res = kOutputRes[0];
    if (XServer::available()) {
        for (const OutputRes &res : kOutputRes) {
            Config c;
            c.onX = true;
            c.res = res;
            configs.push_back(std::move(c));
        }
    } else {
        std::printf("idle on an X display: not run, no Xvfb installed\n");
    }
    const double loadFrom = loadNow();
    bool started = true;
    for (Config &c : configs)
        started = started && start(&c);
    if (started) {
        QThread::sleep(SETTLE_S);
        for (int i = 0; i < samples; ++i) {
            for (Config &c : configs) {
                c.ours.begin();
                c.plain.begin();
            }
            QElapsedTimer wall;
            wall.start();
            QThread::sleep((unsigned long)seconds);
            const double elapsed = wall.nsecsElapsed() / 1e9;
            for (Config &c : configs) {
                c.ours.end(elapsed);
                c.plain.end(elapsed);
            }
        }
        for (Config &c : configs) {
            c.ours.peak = statusKb(c.ours.process->processId(), "VmHWM:");
            c.plain.peak = statusKb(c.plain.process->processId(), "VmHWM:");
        }
        const int measured = SETTLE_S + seconds * samples;
        if (steady > measured) {
            QThread::sleep((unsigned long)(steady - measured));
            for (Config &c : configs) {
                c.ours.steady = statusKb(c.ours.process->processId(), "VmRSS:");
                c.plain.steady = statusKb(c.plain.process->processId(), "VmRSS:");
            }
        }
    }
    for (Config &c : configs) {
        stop(&c.plain);
        stop(&c.ours);
    }
    if (!started)
        return 1;
    for (const Config &c : configs)
        print(c, seconds, samples, steady, loadFrom);
    return 0;
}
