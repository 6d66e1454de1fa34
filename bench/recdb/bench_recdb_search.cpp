// The search window on a generated 90-day, 16-camera database, on the
// started main window: from the show to the painted newest day, and a day
// picked in the calendar to the painted time line.  The window's own waits
// before a day load (1000 ms after the open, 100 ms after a pick) are not
// counted: the pending load is run at once.  Medians over the repeats.
#include "dalsim_test.h"
#include "pairstats.h"
#include "shellfixture.h"
#include "tcalendar.h"
#include "tsearchwnd.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

static void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

static double medianMs(int rounds, const std::function<double(int)> &fn)
{
    std::vector<double> t;
    for (int i = 0; i < rounds; ++i)
        t.push_back(fn(i));
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DVR_TEST_SOURCE", DVR_SOURCE);
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 11;

    DalSimSetManualTick(true);
    ShellFixture fx;
    fx.setUp();
    TMain *main = fx.makeMain(true);
    if (!main->m_dvrStarted)
        return 1;
    DalEncrStop();
    DalSimRecDbClear();
    DalSimHistory h;
    h.days = 90;
    h.cameras = 16;
    DalSimRecDbGenerate(h);
    TSearchWnd *search = qobject_cast<TSearchWnd *>(main->m_wnd[ID_WND_SEARCH]);
    if (!search)
        return 1;

    auto runLoad = [&] {
        if (!search->m_loadTimer->isActive())
            return false;
        search->m_loadTimer->stop();
        search->sl_timeout();
        return true;
    };
    auto leave = [&] {
        search->sl_btnclicked(TSearchWnd::Btn_Exit);
        QCoreApplication::processEvents();
        main->goLive();
        search->clearRunning();
        QCoreApplication::processEvents();
    };

    int loaded = 0;
    const double openFrom = loadNow();
    const double open = medianMs(rounds, [&](int) {
        QElapsedTimer t;
        t.start();
        search->show();
        QCoreApplication::processEvents();
        loaded += runLoad();
        search->repaint();
        const double ms = t.nsecsElapsed() / 1e6;
        leave();
        return ms;
    });
    printf("search_open_to_painted_newest_day: %.3f ms %s\n", open,
           countAndLoad(size_t(rounds), "rounds", openFrom).c_str());

    search->show();
    QCoreApplication::processEvents();
    runLoad();
    const QDate shown = search->m_calendar->getDate();
    std::vector<int> days;
    for (int d = 1; d <= 31; ++d) {
        const int c = search->m_calendar->cellOfDay(d);
        if (c >= 0 && search->m_calendar->m_marks[c] == 1)
            days.push_back(d);
    }
    if (days.empty())
        return 1;
    const double changeFrom = loadNow();
    const double change = medianMs(rounds, [&](int i) {
        const QDate d(shown.year(), shown.month(), days[size_t(i) % days.size()]);
        QElapsedTimer t;
        t.start();
        search->sl_dblclicked(d);
        loaded += runLoad();
        search->repaint();
        return t.nsecsElapsed() / 1e6;
    });
    printf("search_day_change_to_painted_timeline: %.3f ms %s\n", change,
           countAndLoad(size_t(rounds), "rounds", changeFrom).c_str());
    printf("search_days_loaded: %d days\n", loaded);
    leave();
    fx.tearDown();
    return 0;
}
