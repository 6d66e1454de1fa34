// The live view's cost: one full repaint of the 16-camera live view (video
// plane and on-screen display) against a plain widget that paints 16 filled
// rectangles with 16 texts, in interleaved pairs (the median of the per-pair
// ratios); a layout change through the layout thread, from the request to
// the repainted frame; and the recorder's CPU use over 30 seconds of idle
// live view on the offscreen platform, against a plain Qt program with a
// one-second timer over the same period.
//
//   bench_live [seconds]   (idle period, default 30)
#include "unitroot.h"
#include "pairstats.h"
#include "dalsim_test.h"
#include "sandbox.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tmain-live.h"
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
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

const QSize kScreen(1280, 720);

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
    repaint.print("live_repaint", "ms");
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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 30;
    repaintFigures();
    idleFigure(seconds);
    return 0;
}
