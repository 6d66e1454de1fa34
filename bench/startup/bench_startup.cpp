// Start-up of the recorder beside a minimal Qt program that paints one
// full-screen frame, both on the offscreen platform, the recorder in a fresh
// sandbox root on the simulated device library, at each output resolution
// of kOutputRes (the unit's factory resolution set to it; the yardstick's
// frame is of that size):
// - the time from starting the program to its first painted frame, for the
//   first start of a fresh unit (which writes its settings) and for an
//   ordinary start of a unit whose settings are on flash (its /tmp empty, as
//   after a power cycle, and every file of its root keeping its time, as a
//   unit's restart finds them); each recorder run is paired with a run of
//   the yardstick right after it, and the medians and the median of the
//   per-pair ratios with their spread are printed;
// - after the first frame, the longest time the GUI thread left a probe
//   waiting (the recorder's own report, see tstartupreport.h): the median
//   and worst over all runs, and the worst of the runs that began at a load
//   below 2;
// - the time from the main window's first show until every window is built
//   and until the main window took its first key (a key is pressed every
//   10 ms from the first show on);
// - the process's peak memory (VmHWM) over the whole run, which lasts until
//   one second after the first key was taken and, for the recorder, until
//   the clock tick has stored the alive time in the quick options once (its
//   flash write falls inside the stall window; how many runs it did is
//   printed).
// Every line gives its number of pairs or runs and the machine's load from
// its first run to its printing.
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

const int RUNS = 21;
const int AFTER_KEY_MS = 1000;    // the run goes on this long after the first key
const int RUN_LIMIT_MS = 8000;    // a run without a taken key ends here
const int ALIVE_LIMIT_MS = 12000; // a recorder run that stored no alive time ends here
const int AFTER_ALIVE_MS = 300;   // the run goes on this long after the alive time was stored
const double LIGHT_LOAD = 2.0;    // runs that began below this load count as lightly loaded

struct Sample {
    double paintMs = -1.0;      // start to the first painted frame
    double builtMs = -1.0;      // first show to the windows built
    double keyMs = -1.0;        // first show to the first key taken
    double stallMs = 0.0;       // longest GUI-thread stall after the first frame
    long hwmKb = -1;
    double load = -1.0;         // the machine's load when the run began
    bool aliveStored = false;   // the clock tick stored the alive time within the run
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

// The alive time stored in the quick options of the unit root, 0 when there
// is none.
qint64 storedAliveTime(const QString &root)
{
    QFile f(root + QStringLiteral("/dvr/quickOpt.conf"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression re(QStringLiteral("^timeAlive=(\\d+)\\s*$"),
                                       QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toLongLong() : 0;
}

// Starts the program with `args`, reads its report lines until the first
// key was taken (the yardstick: until its first paint) and a second more
// (the recorder: and until it stored the alive time), reads its peak memory
// and terminates it.
Sample measure(const QString &program, const QString &root, const QStringList &args = QStringList())
{
    Sample s;
    s.load = loadNow();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DVR_REPORT_STARTUP"), QStringLiteral("1"));
    if (!root.isEmpty())
        env.insert(QStringLiteral("DVR_ROOT"), root);
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());

    const bool recorder = !root.isEmpty();
    // The clock tick stamps the alive time with the unit's clock in seconds.
    const qint64 startedSec = qint64(std::time(nullptr));
    const qint64 t0 = monotonicNs();
    p.start(program, args);
    if (!p.waitForStarted(5000))
        return s;
    static const QRegularExpression event(QStringLiteral("^(?:startup )?([a-z ]+) monotonic_ns:(\\d+)"));
    static const QRegularExpression stall(QStringLiteral("^startup stall ms:([0-9.]+) monotonic_ns:(\\d+)"));
    qint64 shown = -1;
    qint64 paint = -1;
    qint64 end = -1;
    for (;;) {
        const qint64 now = monotonicNs();
        if (end < 0 && (now - t0) / 1000000 > RUN_LIMIT_MS)
            end = now;
        if (end >= 0 && now >= end && recorder && !s.aliveStored && s.keyMs >= 0
            && (now - t0) / 1000000 < ALIVE_LIMIT_MS) {
            if (storedAliveTime(root) >= startedSec) {
                s.aliveStored = true;
                end = now + AFTER_ALIVE_MS * 1000000LL;
            } else {
                end = now + 50 * 1000000LL;
            }
        }
        if (end >= 0 && now >= end)
            break;
        const int waitMs = end >= 0 ? int(qMax<qint64>(1, (end - now) / 1000000)) : 100;
        if (!p.waitForReadyRead(waitMs) && p.state() != QProcess::Running)
            break;
        while (p.canReadLine()) {
            const QString line = QString::fromLatin1(p.readLine()).trimmed();
            QRegularExpressionMatch m = stall.match(line);
            if (m.hasMatch()) {
                if (paint >= 0)
                    s.stallMs = qMax(s.stallMs, m.captured(1).toDouble());
                continue;
            }
            m = event.match(line);
            if (!m.hasMatch())
                continue;
            const QString what = m.captured(1);
            const qint64 at = m.captured(2).toLongLong();
            if (what == QLatin1String("first show")) {
                shown = at;
            } else if (what.endsWith(QLatin1String("first paint")) && paint < 0) {
                paint = at;
                s.paintMs = (at - t0) / 1e6;
                if (!recorder)
                    end = monotonicNs();
            } else if (what == QLatin1String("windows built") && shown >= 0) {
                s.builtMs = (at - shown) / 1e6;
            } else if (what == QLatin1String("first key") && shown >= 0) {
                s.keyMs = (at - shown) / 1e6;
                end = monotonicNs() + AFTER_KEY_MS * 1000000LL;
            }
        }
    }
    s.hwmKb = peakKb(p.processId());
    p.terminate();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
    }
    return s;
}

// Median and largest of the runs' figures, and the largest of the runs that
// began at a light load.
void printSpread(const char *name, const std::vector<Sample> &runs, double Sample::*field,
                 const char *unit, size_t pairs, double loadFrom)
{
    std::vector<double> v;
    double worst = 0.0;
    double worstLight = -1.0;
    size_t light = 0;
    for (const Sample &r : runs) {
        v.push_back(r.*field);
        worst = std::max(worst, r.*field);
        if (r.load >= 0.0 && r.load < LIGHT_LOAD) {
            ++light;
            worstLight = std::max(worstLight, r.*field);
        }
    }
    char lightText[96];
    if (light)
        std::snprintf(lightText, sizeof lightText, "worst %.1f %s of the %zu runs begun at a load below %.0f",
                      worstLight, unit, light, LIGHT_LOAD);
    else
        std::snprintf(lightText, sizeof lightText, "no run begun at a load below %.0f", LIGHT_LOAD);
    std::printf("%s: %.1f %s (median of %zu runs, %zu pairs; worst %.1f %s; %s; %s)\n", name,
                PairStats::median(v), unit, v.size(), pairs, worst, unit, lightText, loadSpan(loadFrom).c_str());
    std::fflush(stdout);
}

} // namespace

// A unit at output resolution `res` that has run once and saved its
// settings to flash: the working settings file becomes the flash file, and
// /tmp is emptied.
bool prepareUsedUnit(const QString &root, const OutputRes &res)
{
    if (!prepareRoot(root) || !setFactoryResolution(root, res.index)
        || measure(QStringLiteral(DVR_BIN), root).paintMs < 0)
        return false;
    QDir tmp(root + QStringLiteral("/tmp"));
    bool saved = false;
    for (const QString &name : tmp.entryList(QDir::Files)) {
        if (name.endsWith(QLatin1String(".conf")))
            saved = QFile::copy(tmp.filePath(name), root + QStringLiteral("/dvr/") + name) || saved;
    }
    return tmp.removeRecursively() && QDir().mkpath(tmp.path()) && saved;
}

// Every figure at output resolution `res`; false when a run failed.
bool runAt(const OutputRes &res)
{
    QTemporaryDir used;
    if (!used.isValid() || !prepareUsedUnit(used.path(), res)) {
        std::fprintf(stderr, "bench_startup: cannot prepare the used unit (%s)\n", res.name);
        return false;
    }
    const QStringList frame = {QString::number(res.width), QString::number(res.height)};
    PairStats first, ordinary, memory;
    first.starting();
    ordinary.starting();
    memory.starting();
    const double loadFrom = loadNow();
    std::vector<Sample> runs;
    for (int i = 0; i < RUNS; ++i) {
        QTemporaryDir fresh;
        QTemporaryDir copy;
        if (!fresh.isValid() || !prepareRoot(fresh.path()) || !setFactoryResolution(fresh.path(), res.index)
            || !copy.isValid() || !copyTreeKeepingTimes(used.path(), copy.path())) {
            std::fprintf(stderr, "bench_startup: cannot prepare the unit root\n");
            return false;
        }
        const Sample d1 = measure(QStringLiteral(DVR_BIN), fresh.path());
        const Sample m1 = measure(QStringLiteral(MINIMAL_BIN), QString(), frame);
        const Sample d2 = measure(QStringLiteral(DVR_BIN), copy.path());
        const Sample m2 = measure(QStringLiteral(MINIMAL_BIN), QString(), frame);
        if (d1.paintMs < 0 || m1.paintMs < 0 || d2.paintMs < 0 || m2.paintMs < 0) {
            std::fprintf(stderr, "bench_startup: no first paint\n");
            return false;
        }
        first.add(d1.paintMs, m1.paintMs);
        ordinary.add(d2.paintMs, m2.paintMs);
        memory.add(double(qMax(d1.hwmKb, d2.hwmKb)), double(qMax(m1.hwmKb, m2.hwmKb)));
        for (Sample d : {d1, d2}) {
            // A run whose windows or key never came counts as its whole length.
            if (d.builtMs < 0)
                d.builtMs = RUN_LIMIT_MS;
            if (d.keyMs < 0)
                d.keyMs = RUN_LIMIT_MS;
            runs.push_back(d);
        }
    }
    auto line = [&res](const char *what) {
        return QByteArray(what) + " (" + res.name + ", offscreen)";
    };
    first.print(line("first start of a fresh unit to the first painted frame").constData(), "ms");
    ordinary.print(line("ordinary start, settings on flash, to the first painted frame").constData(), "ms");
    printSpread(line("longest GUI-thread stall after the first frame").constData(), runs, &Sample::stallMs,
                "ms", size_t(RUNS), loadFrom);
    printSpread(line("windows built, after the main window's first show").constData(), runs,
                &Sample::builtMs, "ms", size_t(RUNS), loadFrom);
    printSpread(line("first key taken by the main window, after its first show").constData(), runs,
                &Sample::keyMs, "ms", size_t(RUNS), loadFrom);
    int alive = 0;
    for (const Sample &r : runs)
        alive += r.aliveStored ? 1 : 0;
    std::printf("%s: %d of %zu runs\n", line("alive time stored by the clock tick within the run").constData(),
                alive, runs.size());
    memory.print(line("peak memory VmHWM over the run (until 1 s after the first key and the alive time stored)")
                     .constData(), "kB");
    return true;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (const OutputRes &res : kOutputRes) {
        if (!runAt(res))
            return 1;
    }
    return 0;
}
