// Start-up of the recorder beside a minimal Qt program that paints one
// frame, the recorder in a fresh sandbox root on the simulated device
// library, at each output resolution of kOutputRes (the unit's factory
// resolution set to it), on the offscreen platform and, where Xvfb is
// installed, on an X display: there each side runs on an X server of its
// own (xserver.h) whose screen has the output's size.
//
// A round starts the recorder twice, the first start of a fresh unit
// (which writes its settings) and an ordinary start of a unit whose
// settings are on flash (its /tmp empty, as after a power cycle, and every
// file of its root keeping its time, as a unit's restart finds them), each
// paired with a run of the yardstick; the rounds alternate which side of a
// pair starts first.  Figures:
// - the time from starting the program to its first painted frame, for both
//   starts, against the yardstick painting a frame of the same size (the
//   recorder's first frame has the size of the last entry of the output's
//   screen-size table, at 1080p a corner of the screen);
// - the time to the first frame that covers the whole screen, for the
//   ordinary start, against the yardstick painting the whole screen;
//   (the medians, and the median of the per-pair ratios with their spread)
// - after the first frame, the longest time the GUI thread left a probe
//   waiting (the recorder's own report, see tstartupreport.h), and the time
//   from the main window's first show until it took its first key (a key is
//   pressed every 10 ms from the first show on): each counts in every run,
//   with its median, its worst and how many runs are over its goal (100 ms
//   and 600 ms), also of the runs begun at a light load;
// - the time from the first show until every window is built;
// - the process's peak memory (VmHWM) over the whole run, which lasts until
//   one second after the first key was taken and, for the recorder, until
//   the clock tick has stored the alive time in the quick options once (its
//   flash write falls inside the stall window; how many runs it did is
//   printed), against the yardstick's with a window of the screen's size
//   (the recorder's main window has that size whatever its first frame's).
// Every line gives its number of pairs or runs and the machine's load from
// its first run to its printing.
//
//   bench_startup [rounds] [offscreen|x|both] [720p|1080p]
//                          (rounds per resolution and platform: 21
//                           offscreen and 8 on X unless given; both
//                           platforms and both resolutions by default)
#include "unitroot.h"
#include "pairstats.h"
#include "xserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

const int OFFSCREEN_ROUNDS = 21;
const int X_ROUNDS = 8;
const int AFTER_KEY_MS = 1000;    // the run goes on this long after the first key
const int RUN_LIMIT_MS = 8000;    // a run without a taken key ends here
const int ALIVE_LIMIT_MS = 12000; // a recorder run that stored no alive time ends here
const int AFTER_ALIVE_MS = 300;   // the run goes on this long after the alive time was stored
const double LIGHT_LOAD = 2.0;    // runs that began below this load count as lightly loaded
const double STALL_GOAL_MS = 100.0;
const double KEY_GOAL_MS = 600.0;

// Where a program runs: the platform and, on X, its own server's display.
struct Platform {
    QString name;       // "offscreen" or "xcb"
    QString display;    // ":N" on X
};

struct Sample {
    double paintMs = -1.0;      // start to the first painted frame
    QSize paintSize;            // its size (the recorder reports it)
    double fullMs = -1.0;       // start to the first frame over the whole screen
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
Sample measure(const QString &program, const QString &root, const Platform &platform,
               const QStringList &args = QStringList())
{
    Sample s;
    s.load = loadNow();
    QProcess p;
    QProcessEnvironment env = benchEnvironment(root, platform.name, platform.display);
    env.insert(QStringLiteral("DVR_REPORT_STARTUP"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());

    const bool recorder = !root.isEmpty();
    // The clock tick stamps the alive time with the unit's clock in seconds.
    const qint64 startedSec = qint64(std::time(nullptr));
    const qint64 t0 = monotonicNs();
    p.start(program, args);
    if (!p.waitForStarted(5000))
        return s;
    static const QRegularExpression event(
        QStringLiteral("^(?:startup )?([a-z -]+) monotonic_ns:(\\d+)(?: size:(\\d+)x(\\d+))?"));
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
            } else if (what == QLatin1String("first paint") && paint < 0) {
                paint = at;
                s.paintMs = (at - t0) / 1e6;
                if (!m.captured(3).isEmpty())
                    s.paintSize = QSize(m.captured(3).toInt(), m.captured(4).toInt());
                if (!recorder) {
                    // The yardstick's one frame is its whole window.
                    s.fullMs = s.paintMs;
                    end = monotonicNs();
                }
            } else if (what == QLatin1String("first full-screen paint") && s.fullMs < 0) {
                s.fullMs = (at - t0) / 1e6;
            } else if (what == QLatin1String("windows built") && shown >= 0) {
                s.builtMs = (at - shown) / 1e6;
            } else if (what == QLatin1String("first key") && shown >= 0) {
                s.keyMs = (at - shown) / 1e6;
                end = monotonicNs() + AFTER_KEY_MS * 1000000LL;
            }
        }
    }
    s.hwmKb = statusKb(p.processId(), "VmHWM:");
    p.terminate();
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
    }
    return s;
}

// The median and the worst of the runs' figures, how many runs are over
// `goal` (none when 0), and the same of the runs that began at a light load.
void printSpread(const char *name, const std::vector<Sample> &runs, double Sample::*field,
                 const char *unit, double goal, size_t rounds, double loadFrom)
{
    std::vector<double> v;
    double worst = 0.0;
    double worstLight = 0.0;
    size_t light = 0;
    size_t over = 0;
    size_t overLight = 0;
    for (const Sample &r : runs) {
        const double x = r.*field;
        v.push_back(x);
        worst = std::max(worst, x);
        over += goal > 0.0 && x > goal ? 1 : 0;
        if (r.load >= 0.0 && r.load < LIGHT_LOAD) {
            ++light;
            worstLight = std::max(worstLight, x);
            overLight += goal > 0.0 && x > goal ? 1 : 0;
        }
    }
    char overText[96] = "";
    if (goal > 0.0)
        std::snprintf(overText, sizeof overText, "; %zu of %zu runs over the goal of %.0f %s", over, runs.size(),
                      goal, unit);
    char lightText[160];
    if (!light)
        std::snprintf(lightText, sizeof lightText, "no run begun at a load below %.0f", LIGHT_LOAD);
    else if (goal > 0.0)
        std::snprintf(lightText, sizeof lightText, "of the %zu runs begun at a load below %.0f: worst %.1f %s, %zu over",
                      light, LIGHT_LOAD, worstLight, unit, overLight);
    else
        std::snprintf(lightText, sizeof lightText, "of the %zu runs begun at a load below %.0f: worst %.1f %s", light,
                      LIGHT_LOAD, worstLight, unit);
    std::printf("%s: %.1f %s (median of %zu runs, %zu rounds; worst %.1f %s%s; %s; %s)\n", name,
                PairStats::median(v), unit, v.size(), rounds, worst, unit, overText, lightText,
                loadSpan(loadFrom).c_str());
    std::fflush(stdout);
}

QString sizeText(QSize s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

} // namespace

// A unit at output resolution `res` that has run once and saved its
// settings to flash: the working settings file becomes the flash file, and
// /tmp is emptied.  *firstFrame: the size of the recorder's first frame.
bool prepareUsedUnit(const QString &root, const OutputRes &res, QSize *firstFrame)
{
    if (!prepareRoot(root) || !setFactoryResolution(root, res.index))
        return false;
    const Sample s = measure(QStringLiteral(DVR_BIN), root, Platform{QStringLiteral("offscreen"), QString()});
    if (s.paintMs < 0 || s.paintSize.isEmpty())
        return false;
    *firstFrame = s.paintSize;
    QDir tmp(root + QStringLiteral("/tmp"));
    bool saved = false;
    for (const QString &name : tmp.entryList(QDir::Files)) {
        if (name.endsWith(QLatin1String(".conf")))
            saved = QFile::copy(tmp.filePath(name), root + QStringLiteral("/dvr/") + name) || saved;
    }
    return tmp.removeRecursively() && QDir().mkpath(tmp.path()) && saved;
}

// Every figure at output resolution `res` on one platform; false when a run
// failed.
bool runAt(const OutputRes &res, bool onX, int rounds)
{
    const QSize screen(res.width, res.height);
    QTemporaryDir used;
    QSize frame;
    if (!used.isValid() || !prepareUsedUnit(used.path(), res, &frame)) {
        std::fprintf(stderr, "bench_startup: cannot prepare the used unit (%s)\n", res.name);
        return false;
    }
    // Each side on an X server of its own.
    XServer oursServer, baseServer;
    Platform ours{QStringLiteral("offscreen"), QString()};
    Platform base = ours;
    if (onX) {
        if (!oursServer.start(screen) || !baseServer.start(screen)) {
            std::fprintf(stderr, "bench_startup: cannot start the X servers (%s)\n", res.name);
            return false;
        }
        ours = Platform{QStringLiteral("xcb"), oursServer.display()};
        base = Platform{QStringLiteral("xcb"), baseServer.display()};
    }
    auto yardstick = [&base](QSize size) {
        return measure(QStringLiteral(MINIMAL_BIN), QString(), base,
                       {QString::number(size.width()), QString::number(size.height())});
    };

    PairStats first, ordinary, whole, memory;
    first.starting();
    ordinary.starting();
    whole.starting();
    memory.starting();
    const double loadFrom = loadNow();
    std::vector<Sample> runs;
    for (int i = 0; i < rounds; ++i) {
        QTemporaryDir fresh;
        QTemporaryDir copy;
        if (!fresh.isValid() || !prepareRoot(fresh.path()) || !setFactoryResolution(fresh.path(), res.index)
            || !copy.isValid() || !copyTreeKeepingTimes(used.path(), copy.path())) {
            std::fprintf(stderr, "bench_startup: cannot prepare the unit root\n");
            return false;
        }
        // Every other round the yardstick of a pair starts first.
        const bool oursFirst = i % 2 == 0;
        // m1, m2: the yardstick's frame of the recorder's first frame's size;
        // m3, m4: of the screen's size (the same runs when the sizes agree).
        Sample d1, m1, d2, m2, m3, m4;
        auto pair = [oursFirst](const std::function<void()> &a, const std::function<void()> &b) {
            if (oursFirst) {
                a();
                b();
            } else {
                b();
                a();
            }
        };
        pair([&] { d1 = measure(QStringLiteral(DVR_BIN), fresh.path(), ours); },
             [&] {
                 m1 = yardstick(frame);
                 m4 = screen == frame ? m1 : yardstick(screen);
             });
        pair([&] { d2 = measure(QStringLiteral(DVR_BIN), copy.path(), ours); },
             [&] {
                 m2 = yardstick(frame);
                 m3 = screen == frame ? m2 : yardstick(screen);
             });
        if (d1.paintMs < 0 || m1.paintMs < 0 || d2.paintMs < 0 || m2.paintMs < 0 || m3.paintMs < 0
            || m4.paintMs < 0) {
            std::fprintf(stderr, "bench_startup: no first paint (%s, %s)\n", res.name,
                         d1.paintMs < 0 || d2.paintMs < 0 ? "the recorder" : "the yardstick");
            return false;
        }
        if (d1.paintSize != frame || d2.paintSize != frame)
            std::fprintf(stderr, "bench_startup: a first frame of %s, not %s\n",
                         qPrintable(sizeText(d1.paintSize != frame ? d1.paintSize : d2.paintSize)),
                         qPrintable(sizeText(frame)));
        first.add(d1.paintMs, m1.paintMs);
        ordinary.add(d2.paintMs, m2.paintMs);
        // A run whose whole screen never came counts as its whole length.
        whole.add(d2.fullMs >= 0 ? d2.fullMs : RUN_LIMIT_MS, m3.paintMs);
        // The recorder's window has the screen's size whatever its first
        // frame's: the yardstick's window too.
        memory.add(double(qMax(d1.hwmKb, d2.hwmKb)), double(qMax(m3.hwmKb, m4.hwmKb)));
        for (Sample d : {d1, d2}) {
            // A run whose windows or key never came counts as its whole length.
            if (d.builtMs < 0)
                d.builtMs = RUN_LIMIT_MS;
            if (d.keyMs < 0)
                d.keyMs = RUN_LIMIT_MS;
            runs.push_back(d);
        }
    }
    const QByteArray where = QByteArray(res.name) + ", " + (onX ? "X display" : "offscreen");
    auto line = [&where](const char *what, const QString &sizes = QString()) {
        QByteArray text = QByteArray(what) + " (" + where;
        if (!sizes.isEmpty())
            text += ", " + sizes.toLatin1();
        return text + ")";
    };
    const QString frames = QStringLiteral("frames of ") + sizeText(frame);
    first.print(line("first start of a fresh unit to the first painted frame", frames).constData(), "ms");
    ordinary.print(line("ordinary start, settings on flash, to the first painted frame", frames).constData(), "ms");
    whole.print(line("ordinary start, settings on flash, to the first frame that covers the whole screen",
                     QStringLiteral("frames of ") + sizeText(screen))
                    .constData(),
                "ms");
    printSpread(line("longest GUI-thread stall after the first frame").constData(), runs, &Sample::stallMs, "ms",
                STALL_GOAL_MS, size_t(rounds), loadFrom);
    printSpread(line("windows built, after the main window's first show").constData(), runs, &Sample::builtMs,
                "ms", 0.0, size_t(rounds), loadFrom);
    printSpread(line("first key taken by the main window, after its first show").constData(), runs,
                &Sample::keyMs, "ms", KEY_GOAL_MS, size_t(rounds), loadFrom);
    int alive = 0;
    for (const Sample &r : runs)
        alive += r.aliveStored ? 1 : 0;
    std::printf("%s: %d of %zu runs\n", line("alive time stored by the clock tick within the run").constData(),
                alive, runs.size());
    memory.print(line("peak memory VmHWM over the run (until 1 s after the first key and the alive time stored)",
                      QStringLiteral("windows of ") + sizeText(screen))
                     .constData(),
                 "kB");
    return true;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 0;
    const QByteArray which = argc > 2 ? QByteArray(argv[2]) : QByteArray("both");
    const bool offscreen = which == "offscreen" || which == "both";
    bool onX = which == "x" || which == "both";
    if (!offscreen && !onX) {
        std::fprintf(stderr, "usage: bench_startup [rounds] [offscreen|x|both] [720p|1080p]\n");
        return 2;
    }
    if (onX && !XServer::available()) {
        std::printf("start-up on an X display: not run, no Xvfb installed\n");
        onX = false;
    }
    const QByteArray only = argc > 3 ? QByteArray(argv[3]) : QByteArray();
    for (const OutputRes &res : kOutputRes) {
        if (!only.isEmpty() && only != res.name)
            continue;
        if (offscreen && !runAt(res, false, rounds ? rounds : OFFSCREEN_ROUNDS))
            return 1;
        if (onX && !runAt(res, true, rounds ? rounds : X_ROUNDS))
            return 1;
    }
    return 0;
}
