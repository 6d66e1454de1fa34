// Record-database queries of the search window on generated 16-camera
// databases of 30, 90, 180 and 366 days, all ending on the same day, so that
// the growth with the recorded history shows: the month, a day's time line,
// a ten-minute second map and a full event listing with a POS-text filter
// (its filter calculated over the whole history).  Each figure is the median
// time of one query over the repeats; the names end in the history's days.
#include "pairstats.h"
#include "searchquery.h"
#include "tconfig.h"
#include "tdvrapi.h"

#include "dalsim_test.h"

#include <QCoreApplication>
#include <QDate>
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

// The figures of one history of `days` days ending on `last`.
static void runHistory(int days, const QDate &last, int rounds)
{
    const QDate first = last.addDays(1 - days);
    DalSimHistory h;
    h.year = first.year();
    h.month = first.month();
    h.day = first.day();
    h.days = days;
    h.cameras = 16;
    h.repeatDay = qMin(40, days - 1);
    g_api.closeDb();
    DalSimRecDbClear();
    QElapsedTimer gen;
    double from = loadNow();
    gen.start();
    DalSimRecDbGenerate(h);
    printf("recdb_generate_%dd_16cam: %.1f ms %s\n", days, gen.nsecsElapsed() / 1e6,
           countAndLoad(1, "run", from).c_str());

    // The median of `rounds` runs of fn, printed with its count and load.
    auto figure = [rounds](const char *name, int days, const std::function<void()> &fn) {
        const double from = loadNow();
        const double ms = medianMs(rounds, fn);
        printf("%s_%dd: %.3f ms %s\n", name, days, ms, countAndLoad(size_t(rounds), "rounds", from).c_str());
    };
    const SearchQuery timeQ = query(0, 0, nullptr);
    figure("recdb_month_load", days, [&] {
        g_api.readyFordb(&timeQ);
        g_api.loadMonth();
    });

    figure("recdb_day_timeline", days, [&] {
        g_api.loadDay(15, 0, 0, 1);
    });

    figure("recdb_second_map", days, [&] {
        g_api.loadDaytimeSec(12, 30);
    });

    // Open with the filter calculated over the whole history, the month,
    // then every page of a marked day.
    const SearchQuery posQ = query(2, 5, "COFFEE");
    int items = 0;
    figure("recdb_pos_listing", days, [&] {
        g_api.readyFordb(&posQ);
        g_api.loadMonth();
        int day = 1;
        while (day < 31 && !g_api.m_monthMap.day[day])
            ++day;
        items = g_api.loadDay(day, 0, 0, 1);
        for (int page = 0; page < g_api.m_pages - 1; ++page)
            items += g_api.loadDay(day, 0, page, 0);
    });
    printf("recdb_pos_listing_items_%dd: %d items\n", days, items);
    fflush(stdout);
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

    // Every history ends on the last day of the 90-day one the figures
    // without a suffix used.
    const QDate last = QDate(2025, 11, 15).addDays(89);
    for (const int days : {30, 90, 180, 366})
        runHistory(days, last, rounds);

    g_api.closeDb();
    g_config = nullptr;
    return 0;
}
