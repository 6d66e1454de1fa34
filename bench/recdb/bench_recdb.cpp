// Record-database queries of the search window on a generated 90-day,
// 16-camera database: the month, a day's time line, a ten-minute second
// map and a full event listing with a POS-text filter.  Each figure is the
// median time of one query over the repeats.
#include "searchquery.h"
#include "tconfig.h"
#include "tdvrapi.h"

#include "dalsim_test.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

static void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Median of `rounds` runs of fn, in milliseconds.
static double medianMs(int rounds, const std::function<void()> &fn)
{
    std::vector<double> t;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        fn();
        t.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

static SearchQuery query(int mode, int evttype, const char *text)
{
    SearchQuery q;
    memset(&q, 0, sizeof q);
    q.mode = mode;
    q.year = 2026;
    q.month = 1;
    q.day = 1;
    q.chkday = 1;
    q.lines = 20;
    q.evttype = evttype;
    if (text)
        qstrncpy(q.text, text, sizeof q.text);
    return q;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    qputenv("DVR_ROOT", QFile::encodeName(dir.path()));
    for (const char *d : {"/dvr", "/tmp", "/backup"})
        QDir().mkpath(dir.path() + d);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 51;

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
    h.repeatDay = 40;
    QElapsedTimer gen;
    gen.start();
    DalSimRecDbGenerate(h);
    printf("recdb_generate_90d_16cam: %.1f ms\n", gen.nsecsElapsed() / 1e6);

    const SearchQuery timeQ = query(0, 0, nullptr);
    printf("recdb_month_load: %.3f ms\n", medianMs(rounds, [&] {
        g_api.readyFordb(&timeQ);
        g_api.loadMonth();
    }));

    printf("recdb_day_timeline: %.3f ms\n", medianMs(rounds, [&] {
        g_api.loadDay(15, 0, 0, 1);
    }));

    printf("recdb_second_map: %.3f ms\n", medianMs(rounds, [&] {
        g_api.loadDaytimeSec(12, 30);
    }));

    // Open with the filter calculated over the 90 days, the month, then
    // every page of a marked day.
    const SearchQuery posQ = query(2, 5, "COFFEE");
    int items = 0;
    printf("recdb_pos_listing: %.3f ms\n", medianMs(rounds, [&] {
        g_api.readyFordb(&posQ);
        g_api.loadMonth();
        int day = 1;
        while (day < 31 && !g_api.m_monthMap.day[day])
            ++day;
        items = g_api.loadDay(day, 0, 0, 1);
        for (int page = 0; page < g_api.m_pages - 1; ++page)
            items += g_api.loadDay(day, 0, page, 0);
    }));
    printf("recdb_pos_listing_items: %d items\n", items);

    g_api.closeDb();
    g_config = nullptr;
    return 0;
}
