// The search window's widgets on a generated 90-day, 16-camera database:
// from the request to the painted widget, the time line of a day (the
// day's load, the masks handed over, one paint) and the calendar of a
// month (the database opened on the month, its day marks set, one paint).
// Each figure is the median over the repeats, days and months taken in
// turn across the 90 days.
#include "pairstats.h"
#include "searchquery.h"
#include "tcalendar.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tlinegraph.h"
#include "tres.h"

#include "dalsim_test.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

static void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

static double medianMs(int rounds, const std::function<void(int)> &fn)
{
    std::vector<double> t;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        fn(i);
        t.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    qputenv("DVR_ROOT", QFile::encodeName(dir.path()));
    for (const char *d : {"/dvr", "/tmp", "/backup"})
        QDir().mkpath(dir.path() + d);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 51;

    g_res = new TRes();
    if (g_res->makeStyle(QStringLiteral(DVR_SKIN_IMAGE)) != 1)
        return 1;
    PropDevices dev;
    memset(&dev, 0, sizeof dev);
    qstrncpy(dev.model, "DVR-1600", sizeof dev.model);
    dev.videos = 16;
    dev.users = 16;
    TConfig config(QStringLiteral("/dvr/DVR-1600.conf"), &dev, nullptr);
    g_config = &config;
    g_api.initApi();

    DalSimHistory h;
    h.days = 90;
    h.cameras = 16;
    DalSimRecDbGenerate(h);
    const QDate first(h.year, h.month, h.day);

    // The widgets at the search window's sizes.
    QWidget top;
    top.resize(1000, 700);
    TLineGraph *graph = new TLineGraph(&top, 16, 0);
    graph->init();
    graph->setSize(QSize(648, 400));
    graph->layoutButtons();
    TCalendar *cal = new TCalendar(&top, 0, QSize(350, 280));
    cal->init();
    cal->move(650, 0);
    top.show();
    QImage lineImg(graph->size(), QImage::Format_RGB32);
    QImage calImg(cal->size(), QImage::Format_RGB32);

    auto open = [](const QDate &d) {
        SearchQuery q;
        memset(&q, 0, sizeof q);
        q.year = d.year();
        q.month = d.month();
        q.day = d.day();
        q.chkday = 1;
        q.lines = 20;
        g_api.readyFordb(&q);
        g_api.loadMonth();
    };

    int lit = 0;
    open(first);
    const double dayFrom = loadNow();
    const double day = medianMs(rounds, [&](int i) {
        const QDate d = first.addDays(i % h.days);
        if (d.month() != g_api.m_monthMap.month)
            open(d);
        g_api.loadDay(d.day(), 0, 0, 1);
        g_api.loadDaytimeSec(12, 30);
        graph->setMasks(&g_api.m_reiMaps.hourA[0][0], &g_api.m_reiMaps.minA[0][0]);
        graph->resetDay();
        graph->render(&lineImg);
        lit += g_api.m_reiMaps.dayA[0] != 0;
    });
    printf("view_timeline_day: %.3f ms %s\n", day, countAndLoad(size_t(rounds), "rounds", dayFrom).c_str());

    const double monthFrom = loadNow();
    const double month = medianMs(rounds, [&](int i) {
        const QDate d = first.addMonths(i % 3);
        open(d);
        cal->setMonth(g_api.m_monthMap.year, g_api.m_monthMap.month);
        cal->clearMarks();
        for (int k = 1; k <= 31; ++k)
            if (g_api.m_monthMap.day[k])
                cal->setMark(k, 1);
        cal->render(&calImg);
    });
    printf("view_calendar_month: %.3f ms %s\n", month,
           countAndLoad(size_t(rounds), "rounds", monthFrom).c_str());
    printf("view_days_with_recording: %d days\n", lit);

    g_api.closeDb();
    delete graph;
    delete cal;
    g_config = nullptr;
    return 0;
}
