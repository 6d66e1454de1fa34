// The live view's cost: one full repaint of the 16-camera live view (video
// plane and on-screen display) against a plain widget that paints 16 filled
// rectangles with 16 texts, in interleaved pairs (the median of the per-pair
// ratios); a layout change through the layout thread, from the request to
// the repainted frame; and the recorder's CPU use over 30 seconds of idle
// live view on the offscreen platform, against a plain Qt program with a
// one-second timer over the same period.
//
// Where Xvfb is installed, also the main window's whole repaint on an X
// display at 720p and 1080p: the recorder started as the program starts
// (its own main window with the live view, the info bar, the on-screen
// display and the simulated video plane beneath, 16 cells), against a bare
// Qt program that paints the same 16 cells (plain_cells.cpp: each camera's
// picture, number, moving bar, clock, title and recording mark, and the
// date and time at the bottom), each side on an X server of its own
// (xserver.h) whose screen has the output's size; the board's own events
// (a camera losing its signal, POS lines) are off.  Each repaint follows a new frame of the picture,
// and is counted until the X server has drawn it (repaintdriver.h); the
// sides take turns, the first side alternating.  The goal: the main
// window within twice the bare program's time (ratio 2).
//
//   bench_live [seconds]   (idle period, default 30)
#include "unitroot.h"
#include "mainwindow.h"
#include "pairstats.h"
#include "repaintdriver.h"
#include "xserver.h"
#include "dalsim_test.h"
#include "sandbox.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tmain-live.h"
#include "tmain.h"
#include "tmainapp.h"
#include "tsplitth.h"
#include "tquickopt.h"
#include "unitpath.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

const QSize kScreen(1280, 720);
// The goal of the repaint figures: within twice the yardstick's time.
const double REPAINT_GOAL_RATIO = 2.0;

// The live view on a window of the screen's size.
class LiveWidget : public QWidget
{
public:
    LiveWidget() : view(this) { resize(kScreen); }
    TLiveView view;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        view.paint(&p, e->rect(), size());
    }
};

// The plain widget: 16 filled rectangles with 16 texts.
class PlainWidget : public QWidget
{
public:
    PlainWidget() { resize(kScreen); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int w = width() / 4, h = height() / 4;
        for (int i = 0; i < 16; ++i) {
            const QRect r((i % 4) * w, (i / 4) * h, w, h);
            p.fillRect(r, QColor::fromHsv(i * 22, 150, 170));
            p.setPen(Qt::white);
            p.drawText(r.adjusted(8, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("CAM%1").arg(i + 1));
        }
    }
};

// Milliseconds of one full repaint, the mean of `n` repaints.
template <class Before>
double timeRepaints(QWidget *w, int n, Before before)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i) {
        before();
        w->repaint();
    }
    return t.nsecsElapsed() / 1e6 / n;
}

// Mean and worst milliseconds from a layout request to the repainted frame
// of the new layout, over a round of layouts and pages.
void layoutChangeFigure(QWidget *live)
{
    TSplitTh th(nullptr);
    const int steps[][2] = {{2, 0}, {2, 1}, {4, 0}, {9, 0}, {1, 5}, {4, 1}, {2, 3}, {9, 0}};
    QElapsedTimer t;
    double total = 0.0;
    double worst = 0.0;
    int n = 0;
    const double loadFrom = loadNow();
    for (int round = 0; round < 10; ++round) {
        for (const auto &s : steps) {
            t.start();
            th.request(s[0], s[1], 500);
            th.wait();
            // The layout's redraw request reaches the window, which paints.
            QCoreApplication::processEvents();
            live->repaint();
            const double ms = t.nsecsElapsed() / 1e6;
            total += ms;
            worst = qMax(worst, ms);
            ++n;
        }
    }
    const std::string tail = countAndLoad(size_t(n), "changes", loadFrom);
    std::printf("live_layout_change: %.3f ms %s\n", total / n, tail.c_str());
    std::printf("live_layout_change_worst: %.3f ms %s\n", worst, tail.c_str());
}

void repaintFigures()
{
    Sandbox box;
    DalSimReset();
    PropDevices dev;
    memset(&dev, 0, sizeof dev);
    qstrncpy(dev.model, "DVR-1600", sizeof dev.model);
    dev.videos = 16;
    dev.users = 16;
    std::unique_ptr<TConfig> config(new TConfig(QStringLiteral("/dvr/DVR-1600.conf"), &dev, nullptr));
    g_config = config.get();
    delete g_api.m_quickOpt;
    g_api.m_quickOpt = new TQuickOpt(unitPath("/dvr/quickOpt.conf"));
    g_api.initApi();
    TDVRAPI::getCaps(nullptr, nullptr, &g_api.m_voutCaps);
    g_api.m_pVoutCaps = &g_api.m_voutCaps;
    g_api.m_numLayout = g_api.m_voutCaps.num_layout;
    PropCamera *cam = static_cast<PropCamera *>(g_config->getgroup(IDX_PROP_CAMERA, 1));
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        qsnprintf(cam->data[i].name, sizeof cam->data[i].name, "CAM%d", i + 1);
        g_api.m_camOsd[i].conti = 1;
        g_api.m_camOsd[i].motion = i % 3 == 0;
    }
    g_api.initOsd();   // the last layout: 16 cells
    g_api.drawLiveClock();

    LiveWidget live;
    live.view.setRunning(true);
    live.show();
    PlainWidget plain;
    plain.show();
    QCoreApplication::processEvents();

    // Every repaint of the live view draws a new frame of the video plane.
    auto frame = [&] { QMetaObject::invokeMethod(&live.view, "sl_frame"); };
    auto nothing = [] {};
    timeRepaints(&live, 5, frame);
    timeRepaints(&plain, 5, nothing);
    const int pairs = 101;
    const int perSample = 4;
    PairStats repaint;
    PairStats osdOnly;
    repaint.starting();
    osdOnly.starting();
    for (int i = 0; i < pairs; ++i) {
        // Alternate which side goes first.
        if (i % 2) {
            const double base = timeRepaints(&plain, perSample, nothing);
            repaint.add(timeRepaints(&live, perSample, frame), base);
        } else {
            const double ours = timeRepaints(&live, perSample, frame);
            repaint.add(ours, timeRepaints(&plain, perSample, nothing));
        }
        osdOnly.add(timeRepaints(&live, perSample, nothing), 1.0);
    }
    repaint.print("live_repaint", "ms", REPAINT_GOAL_RATIO);
    std::printf("live_repaint_osd_only: %.3f ms %s\n", PairStats::median(osdOnly.ours),
                countAndLoad(osdOnly.ours.size(), "samples", osdOnly.loadFrom).c_str());
    layoutChangeFigure(&live);
    live.view.setRunning(false);
    g_api.freeOsd();
    g_config = nullptr;
    DalSimReset();
}

void idleFigure(int seconds)
{
    QTemporaryDir root;
    if (!root.isValid() || !prepareRoot(root.path())) {
        std::fprintf(stderr, "bench_live: cannot prepare the unit root\n");
        return;
    }
    const double loadFrom = loadNow();
    QProcess ours;
    QProcess plain;
    if (!startQuiet(&ours, QStringLiteral(DVR_BIN), root.path())
        || !startQuiet(&plain, QStringLiteral(PLAIN_BIN), QString())) {
        std::fprintf(stderr, "bench_live: a program did not start\n");
        return;
    }
    // Start-up and the device layer's start are not idle time.
    QThread::sleep(5);
    const long long o0 = cpuTicks(ours.processId());
    const long long b0 = cpuTicks(plain.processId());
    QElapsedTimer wall;
    wall.start();
    QThread::sleep((unsigned long)seconds);
    const long long o1 = cpuTicks(ours.processId());
    const long long b1 = cpuTicks(plain.processId());
    const double elapsed = wall.nsecsElapsed() / 1e9;
    stopQuiet(&ours);
    stopQuiet(&plain);
    if (o0 < 0 || o1 < 0 || b0 < 0 || b1 < 0) {
        std::fprintf(stderr, "bench_live: a program ended early\n");
        return;
    }
    const double hz = double(sysconf(_SC_CLK_TCK));
    const double o = 100.0 * double(o1 - o0) / hz / elapsed;
    const double b = 100.0 * double(b1 - b0) / hz / elapsed;
    // One clock tick is the resolution of both figures.
    const double floor = 100.0 / hz / elapsed;
    std::printf("live_idle_cpu over %d s (offscreen): ours %.2f %%, baseline %.2f %%, ratio %.2f %s\n", seconds,
                o, b, o / qMax(b, floor), countAndLoad(1, "pair", loadFrom).c_str());
}

// ---- the main window's repaint on a display ----

const char *const MAIN_WINDOW_ARG = "--main-window";
const int DISPLAY_PAIRS = 101;
const int DISPLAY_PER_SAMPLE = 4;
const int READY_LIMIT_MS = 60000;

// This program run as the recorder (MAIN_WINDOW_ARG): the recorder's own
// start (TMainApp::run), and once its main window shows the live view of
// 16 cells with the info bar and nothing above it, the repaint requests of
// repaintdriver.h, each repaint after the live view's next frame.
bool s_mainWindowSide = false;

// The recorder's main window ready to be measured, or why not.
TMain *readyMainWindow(QByteArray *why)
{
    TMain *m = mainWindow();
    if (!m || !m->m_dvrStarted || !m->m_wnd[ID_WND_INFO]) {
        *why = "the recorder did not start";
        return nullptr;
    }
    const QWidget *status = m->m_wnd[ID_WND_STATUS];
    if (status && status->isVisible()) {
        *why = "the status pop-up stayed up";
        return nullptr;
    }
    if (!m->m_wnd[ID_WND_INFO]->isVisible()) {
        *why = "the info bar did not show";
        return nullptr;
    }
    if (!g_api.m_layoutShown || g_api.m_numvid != 16 || m->m_splitTh->busy()) {
        *why = "the live view did not show 16 cells";
        return nullptr;
    }
    return m;
}

void waitForMainWindow(QElapsedTimer since)
{
    QByteArray why;
    TMain *m = readyMainWindow(&why);
    if (!m) {
        if (since.elapsed() > READY_LIMIT_MS) {
            std::printf("failed: %s\n", why.constData());
            std::fflush(stdout);
            return;
        }
        QTimer::singleShot(50, qApp, [since] { waitForMainWindow(since); });
        return;
    }
    // The simulated board's own events (a camera losing its signal, POS
    // lines) are left out: every sample paints the 16 live cameras that the
    // bare program paints.
    DalSimEventSources(false);
    TLiveView *live = m->m_live;
    RepaintDriver *driver =
        new RepaintDriver(m, [live] { QMetaObject::invokeMethod(live, "sl_frame"); });
    driver->start();
}

void driveMainWindow()
{
    if (!s_mainWindowSide)
        return;
    QElapsedTimer since;
    since.start();
    // Runs once the recorder's event loop does.
    QMetaObject::invokeMethod(qApp, [since] { waitForMainWindow(since); }, Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(driveMainWindow)

// A side of the display figure: a program on an X server of its own.
struct DisplaySide {
    XServer server;
    QProcess process;
    QByteArray name;

    // The next line of the program's output that begins with `prefix`
    // (without it); empty when none came within `ms` or the program ended.
    QByteArray reply(const QByteArray &prefix, int ms)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line.startsWith(prefix))
                    return line.mid(prefix.size());
                if (line.startsWith("failed: "))
                    std::fprintf(stderr, "bench_live: %s: %s\n", name.constData(), line.mid(8).constData());
            }
            const qint64 left = ms - t.elapsed();
            if (left <= 0 || process.state() != QProcess::Running)
                return QByteArray();
            process.waitForReadyRead(int(qMin<qint64>(left, 1000)));
        }
    }

    bool start(QSize screen, const QString &program, const QString &root, const QStringList &args)
    {
        if (!server.start(screen)) {
            std::fprintf(stderr, "bench_live: cannot start an X server (%s)\n", name.constData());
            return false;
        }
        process.setProcessEnvironment(benchEnvironment(root, QStringLiteral("xcb"), server.display()));
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, args);
        if (!process.waitForStarted(10000)) {
            std::fprintf(stderr, "bench_live: %s did not start\n", name.constData());
            return false;
        }
        const QByteArray size = reply("ready size:", READY_LIMIT_MS + 10000);
        const QByteArray want = QByteArray::number(screen.width()) + 'x' + QByteArray::number(screen.height());
        if (size != want) {
            std::fprintf(stderr, "bench_live: %s: %s\n", name.constData(),
                         size.isEmpty() ? "never ready" : ("a window of " + size + ", not " + want).constData());
            return false;
        }
        return true;
    }

    // The mean milliseconds of one of `n` repaints; -1 when no answer came.
    double repaints(int n)
    {
        process.write(QByteArray::number(n) + '\n');
        bool ok = false;
        const double ms = reply("repaints ms:", 30000).toDouble(&ok);
        return ok ? ms : -1.0;
    }

    void stop()
    {
        if (process.state() != QProcess::NotRunning)
            stopQuiet(&process);
        server.stop();
    }
};

bool displayRepaintFigure(const OutputRes &res)
{
    const QSize screen(res.width, res.height);
    QTemporaryDir root;
    if (!root.isValid() || !prepareRoot(root.path()) || !setFactoryResolution(root.path(), res.index)) {
        std::fprintf(stderr, "bench_live: cannot prepare the unit root\n");
        return false;
    }
    DisplaySide ours;
    DisplaySide base;
    ours.name = QByteArray("the recorder at ") + res.name;
    base.name = QByteArray("the bare program at ") + res.name;
    const QStringList size = {QString::number(res.width), QString::number(res.height)};
    bool ok = ours.start(screen, QCoreApplication::applicationFilePath(), root.path(),
                         {QString::fromLatin1(MAIN_WINDOW_ARG)})
              && base.start(screen, QStringLiteral(CELLS_BIN), QString(), size);
    PairStats repaint;
    if (ok) {
        // The first frames lay out the texts and fill the caches.
        ok = ours.repaints(5) >= 0 && base.repaints(5) >= 0;
        repaint.starting();
        for (int i = 0; ok && i < DISPLAY_PAIRS; ++i) {
            double o, b;
            // Alternate which side goes first.
            if (i % 2) {
                b = base.repaints(DISPLAY_PER_SAMPLE);
                o = ours.repaints(DISPLAY_PER_SAMPLE);
            } else {
                o = ours.repaints(DISPLAY_PER_SAMPLE);
                b = base.repaints(DISPLAY_PER_SAMPLE);
            }
            ok = o >= 0 && b >= 0;
            if (ok)
                repaint.add(o, b);
        }
        if (!ok)
            std::fprintf(stderr, "bench_live: a program stopped answering (%s)\n", res.name);
    }
    ours.stop();
    base.stop();
    if (!ok)
        return false;
    const QByteArray name = QByteArray("main_window_repaint (") + res.name + ", X display, "
                            + QByteArray::number(res.width) + 'x' + QByteArray::number(res.height)
                            + ", 16 cells, until drawn by the server)";
    repaint.print(name.constData(), "ms", REPAINT_GOAL_RATIO);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], MAIN_WINDOW_ARG) == 0) {
        // The recorder's own start, on the platform the benchmark gave.
        s_mainWindowSide = true;
        return TMainApp::run(1, argv);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 30;
    repaintFigures();
    if (XServer::available()) {
        for (const OutputRes &res : kOutputRes)
            displayRepaintFigure(res);
    } else {
        std::printf("main_window_repaint on an X display: not run, no Xvfb installed\n");
    }
    idleFigure(seconds);
    return 0;
}
