// Record-database queries of the device interface against the simulated
// database: a generated 90-day history, small fixtures, and what the
// running simulation records from the configuration answer.
#include "../dvrapi/apifixture.h"

#include "devicelayer.h"
#include "inifile.h"
#include "searchquery.h"
#include "tdatasetth.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <ctime>
#include "testmain.h"

namespace {

// 2025-11-15 .. 2026-02-12; 2025-11-25 occurs twice.
DalSimHistory history()
{
    DalSimHistory h;
    // Counted from 0 at the first day: 15 November + 10 is the 25th.
    h.repeatDay = 10;
    h.eventsPerDay = 120;
    return h;
}

// Zeroes the record first, so text, date range, page and file name are empty unless a test sets
// them. Ten lines per page is what lastPage() counts on.
SearchQuery query(int mode, int year, int month, int evttype = 0)
{
    SearchQuery q;
    memset(&q, 0, sizeof q);
    q.mode = mode;
    q.year = year;
    q.month = month;
    q.day = 1;
    q.chkday = 1;
    q.lines = 10;
    q.evttype = evttype;
    // The event list needs its cameras chosen, here all sixteen; the other modes leave the channel
    // bytes zero.
    if (mode == 1)
        memset(q.channel, 1, 16);
    return q;
}

int64_t localTime(int y, int mo, int d, int h, int mi, int s)
{
    struct tm t;
    memset(&t, 0, sizeof t);
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    // With -1 mktime itself finds out whether summer time applies; a fixed 0 could shift the
    // result by an hour.
    t.tm_isdst = -1;
    return int64_t(mktime(&t));
}

// Bits lo..hi.
uint64_t bits(int lo, int hi)
{
    // A shift by 64 is undefined, hence the separate case for hi = 63. Example: bits(50, 59) takes
    // the low 60 bits and removes the low 50.
    return (hi >= 63 ? ~uint64_t(0) : (uint64_t(1) << (hi + 1)) - 1) & ~((uint64_t(1) << lo) - 1);
}

// Joins map A, continuous recording, with map B, event recording. Bit h stands for hour h of the
// loaded day.
uint64_t dayBits(int ch)
{
    return g_api.m_reiMaps.dayA[ch] | g_api.m_reiMaps.dayB[ch];
}

} // namespace

// The tests drive g_api in the order its queries depend on: readyFordb() opens and filters,
// loadMonth() fills the month map, loadDay() picks a day, and loadDaytimeSec() adds seconds for a
// block of it. The database and the running library are shared state, put back by init() and
// cleanup().
class TestRecDb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openMonth_data();
    void openMonth();
    void moveMonthAcrossYearEnd();
    void repeatedDay_data();
    void repeatedDay();
    void lastPage();
    void dayWithoutEvents();
    void typeFilter_data();
    void typeFilter();
    void posTextFilter_data();
    void posTextFilter();
    void posFilterWithoutText();
    void posTextFillsItsField();
    void secondsAtEndOfDay();
    void queriesWithoutDatabase();
    void backupFileStaysInBackupFolder_data();
    void backupFileStaysInBackupFolder();
    void eventTextIsCut();
    void runningRecorderRecordsScheduledCamera();
    void recordedCameras_data();
    void recordedCameras();
    void sensorStartsEventRecording();

private:
    void startRecorder(int64_t at);
    std::unique_ptr<ApiFixture> m_fx;
};

void TestRecDb::initTestCase()
{
    m_fx.reset(new ApiFixture);
    g_api.initApi();
}

// Drops what an earlier test left open in g_api, so each test starts with an empty simulated
// database and no month or day chosen. Panic and the recording tables are not reset here; tests
// that use them set them.
void TestRecDb::init()
{
    DalSimReset();
    g_api.closeDb();
    g_api.m_playing = 0;
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->videos = 16;
}

// QtTest runs this after a failed test as well, so tests need not close the database or stop the
// library on their own.
void TestRecDb::cleanup()
{
    g_api.closeDb();
    DalStop();
}

void TestRecDb::openMonth_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("monthIdx");
    QTest::addColumn<int>("shownYear");
    QTest::addColumn<int>("shownMonth");

    // The history touches four months, November to February, numbered 0 to 3, so December is index
    // 1.
    QTest::newRow("month with recordings") << true << 2025 << 12 << 1 << 1 << 2025 << 12;
    // A month without recordings is no failure: the result is still 1, but the last month, index
    // 3, is shown instead.
    QTest::newRow("empty month: the latest") << true << 2026 << 6 << 1 << 3 << 2026 << 2;
    QTest::newRow("month before the first: the latest") << true << 2020 << 1 << 1 << 3 << 2026 << 2;
    // Without any month the result is 0, the index is -1, and the month map stays at year and
    // month 0.
    QTest::newRow("empty database") << false << 2025 << 12 << 0 << -1 << 0 << 0;
}

void TestRecDb::openMonth()
{
    QFETCH(bool, filled);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, result);
    QFETCH(int, monthIdx);
    QFETCH(int, shownYear);
    QFETCH(int, shownMonth);
    if (filled)
        DalSimRecDbGenerate(history());
    const SearchQuery q = query(0, year, month);
    QCOMPARE(g_api.readyFordb(&q), result);
    QCOMPARE(g_api.m_monthIdx, monthIdx);
    // loadMonth() has to agree with readyFordb(): true when there is a month to show, false for
    // the empty database.
    QCOMPARE(g_api.loadMonth(), filled);
    QCOMPARE(g_api.m_monthMap.year, shownYear);
    QCOMPARE(g_api.m_monthMap.month, shownMonth);
    QCOMPARE(g_api.m_monthCount, filled ? 4 : 0);
    // The path is set for the empty database too, so it does not tell whether anything was found.
    QCOMPARE(QByteArray(g_api.m_dbPath), QByteArray("/data0/data.db6"));
}

// Walks from December to the last month, tries to go past it, then walks back to the first and
// tries again. A refused step must change neither the index nor the map.
void TestRecDb::moveMonthAcrossYearEnd()
{
    DalSimRecDbGenerate(history());
    const SearchQuery q = query(0, 2025, 12);
    QVERIFY(g_api.readyFordb(&q));
    QVERIFY(g_api.loadMonth());
    QVERIFY(g_api.moveMonth(1));
    QCOMPARE(g_api.m_monthMap.year, 2026);
    QCOMPARE(g_api.m_monthMap.month, 1);
    QVERIFY(g_api.moveMonth(1));
    QCOMPARE(g_api.m_monthMap.month, 2);
    // The 90 days end on 12 February: 16 in November, 31, 31 and 12. The day array is indexed by
    // the day of the month itself.
    QCOMPARE(g_api.m_monthMap.day[12], 1);
    QCOMPARE(g_api.m_monthMap.day[13], 0);

    // Past the last month: false, the map stays.
    QVERIFY(!g_api.moveMonth(1));
    QCOMPARE(g_api.m_monthIdx, 3);
    QCOMPARE(g_api.m_monthMap.month, 2);

    // From index 3 three steps lead to index 0, crossing the year end backwards.
    for (int i = 0; i < 3; ++i)
        QVERIFY(g_api.moveMonth(-1));
    QCOMPARE(g_api.m_monthMap.year, 2025);
    QCOMPARE(g_api.m_monthMap.month, 11);
    // The history starts on the 15th, so the day before must be empty.
    QCOMPARE(g_api.m_monthMap.day[14], 0);
    QCOMPARE(g_api.m_monthMap.day[15], 1);
    QCOMPARE(g_api.m_monthMap.day[25], 2);      // the clock went back that day
    QVERIFY(!g_api.moveMonth(-1));
    QCOMPARE(g_api.m_monthIdx, 0);
    QCOMPARE(g_api.m_monthMap.month, 11);
}

// Occurrences count from 1; 0 is taken like 1, while -1 and numbers beyond the count mean the
// last.
void TestRecDb::repeatedDay_data()
{
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<bool>("second");      // the occurrence after the clock went back

    QTest::newRow("-1: the last") << -1 << true;
    QTest::newRow("0: the first") << 0 << false;
    QTest::newRow("1: the first") << 1 << false;
    QTest::newRow("2: the second") << 2 << true;
    QTest::newRow("beyond the count: the last") << 7 << true;
}

void TestRecDb::repeatedDay()
{
    QFETCH(int, occurrence);
    QFETCH(bool, second);
    DalSimRecDbGenerate(history());
    const SearchQuery q = query(0, 2025, 11);
    QVERIFY(g_api.readyFordb(&q));
    QVERIFY(g_api.loadMonth());
    // The arguments are day, occurrence, page, and a flag that is 1 when the day is newly chosen.
    QCOMPARE(g_api.loadDay(25, occurrence, 0, 1), 1);

    // Camera 0 records all of each occurrence: 00:00-12:00 and 11:00-24:00.
    const uint64_t hours = dayBits(0);
    // Hour 23 exists in the second occurrence alone and hour 0 in the first alone, so the two bits
    // tell which one was loaded. Hour 11 belongs to both.
    QCOMPARE(bool(hours & (uint64_t(1) << 23)), second);
    QCOMPARE(bool(hours & 1), !second);
    QVERIFY(hours & (uint64_t(1) << 11));
    QVERIFY(g_api.m_curDayId > 0);
    // Hour maps are read for the hours with recording only.
    QVERIFY(g_api.m_reiMaps.hourA[11][0] != 0);
    // Takes an hour that the loaded occurrence did not record; its minute map must be empty.
    QCOMPARE(g_api.m_reiMaps.hourA[second ? 0 : 23][0], uint64_t(0));
}

void TestRecDb::lastPage()
{
    // One motion event a minute from 01:00 on, with the type going round cameras 0 to 3 as 64 to
    // 67.
    for (int i = 0; i < 23; ++i)
        QVERIFY(DalSimRecDbAddEvent(2026, 3, 10, 0, 64 + i % 4, 3600 + 60 * i, 5));
    SearchQuery q = query(1, 2026, 3);
    QVERIFY(g_api.readyFordb(&q));
    QVERIFY(g_api.loadMonth());

    // Choosing a day opens its last page, although page 0 is passed. Of 23 events at 10 a page,
    // the third page, index 2, holds 23 - 20 = 3.
    QCOMPARE(g_api.loadDay(10, 0, 0, 1), 3);
    QCOMPARE(g_api.m_itemCount, 23);
    QCOMPARE(g_api.m_pages, 3);
    QCOMPARE(g_api.m_page, 2);
    const DayEventPage &p = g_api.m_dayEvents;
    QCOMPARE(p.page, 2);
    QCOMPARE(p.pages, 3);
    QCOMPARE(p.count, 3);
    for (int k = 0; k < 3; ++k) {       // items 21..23
        QCOMPARE(int(p.item[k].hour), 1);
        // Item 0 of this page is event number 20 counted from 0, at 01:20 with type 64 + 20 % 4 =
        // 64.
        QCOMPARE(int(p.item[k].minute), 20 + k);
        QCOMPARE(int(p.item[k].type), 64 + (20 + k) % 4);
        QCOMPARE(p.item[k].duration, 5);
    }

    // Further pages of the same day; a page beyond the last reads the last.
    QCOMPARE(g_api.loadDay(10, 0, 0, 0), 10);
    QCOMPARE(int(g_api.m_dayEvents.item[0].minute), 0);
    // Page 9 does not exist and is cut to index 2, so the three items come back again.
    QCOMPARE(g_api.loadDay(10, 0, 9, 0), 3);
    QCOMPARE(g_api.m_dayEvents.page, 2);
}

// A day with no event of the asked type has no pages, never -1.
void TestRecDb::dayWithoutEvents()
{
    QVERIFY(DalSimRecDbAddEvent(2026, 3, 10, 0, 64, 100, 5));      // motion only
    SearchQuery q = query(1, 2026, 3, 2);                           // sensor events
    QVERIFY(g_api.readyFordb(&q));
    QVERIFY(g_api.loadMonth());
    // The day itself is in the month map, but the type filter leaves nothing. Page -1 must come
    // out as 0, in the members as well as in the event page.
    QCOMPARE(g_api.loadDay(10, 0, -1, 1), 0);
    QCOMPARE(g_api.m_pages, 0);
    QCOMPARE(g_api.m_page, 0);
    QCOMPARE(g_api.m_dayEvents.page, 0);
    QCOMPARE(g_api.m_dayEvents.pages, 0);
    QCOMPARE(g_api.m_dayEvents.count, 0);
}

void TestRecDb::typeFilter_data()
{
    QTest::addColumn<int>("evttype");
    QTest::addColumn<int>("first");        // item types first..last
    QTest::addColumn<int>("last");

    // A type number is a block of 32 for the kind plus the camera: kind n starts at (n - 1) * 32,
    // so 33 is the sensor of camera 1.
    QTest::newRow("Record") << 1 << 0 << 31;
    QTest::newRow("Sensor") << 2 << 32 << 63;
    QTest::newRow("Motion") << 3 << 64 << 95;
    QTest::newRow("VideoLoss") << 4 << 96 << 127;
    QTest::newRow("POS") << 5 << 128 << 159;
}

void TestRecDb::typeFilter()
{
    QFETCH(int, evttype);
    QFETCH(int, first);
    QFETCH(int, last);
    DalSimRecDbGenerate(history());
    // Event mode, cameras 2 and 3 only.
    SearchQuery q = query(1, 2026, 1, evttype);
    memset(q.channel, 0, sizeof q.channel);
    // Channel bytes count from 0, so bytes 1 and 2 are the cameras labelled 2 and 3.
    q.channel[1] = q.channel[2] = 1;
    q.channel[20] = 1;                  // beyond the 16 channel bytes: never read
    q.lines = 40;
    QVERIFY(g_api.readyFordb(&q));
    QVERIFY(g_api.loadMonth());
    int items = 0;
    for (int day = 1; day <= 31; ++day) {
        if (!g_api.m_monthMap.day[day])
            continue;
        // This first call chooses the day and sets m_pages; the loop below then reads the pages
        // one by one without choosing it again.
        g_api.loadDay(day, 0, 0, 1);
        const int pages = g_api.m_pages;
        for (int page = 0; page < pages; ++page) {
            const int n = g_api.loadDay(day, 0, page, 0);
            for (int k = 0; k < n; ++k) {
                const int t = g_api.m_dayEvents.item[k].type;
                QVERIFY2(t >= first && t <= last, qPrintable(QString::number(t)));
                // The remainder is the camera index, which has to be one of the two chosen.
                QVERIFY2(t % 32 == 1 || t % 32 == 2, qPrintable(QString::number(t)));
            }
            items += n;
        }
    }
    // Guards against a pass with no event looked at, which a filter that lets nothing through
    // would give.
    QVERIFY(items > 0);
    // The filter bytes of camera 20 must stay 0 although the query sets its channel byte.
    QCOMPARE(int(g_api.m_typeFilter[evttype - 1][20]), 0);
}

void TestRecDb::posTextFilter_data()
{
    QTest::addColumn<bool>("thread");       // days loaded by the search's query thread
    QTest::newRow("GUI thread") << false;
    QTest::newRow("query thread") << true;
}

// The days the filter marked hold only the voided receipts, each item's
// text in its own slot of the device interface's page, whichever thread
// loaded the day.
void TestRecDb::posTextFilter()
{
    QFETCH(bool, thread);
    TDatasetTh th(nullptr);
    // Loads a page either directly or through TDatasetTh and returns the number of items in both
    // cases, so the checks below are the same. A refused command or a timeout gives -1.
    const auto loadDay = [&](int day, int page, int chkday) {
        if (!thread)
            return g_api.loadDay(day, -1, page, chkday);
        SearchQuery q = query(2, 2026, 1);
        q.day = day;
        // Asks for the last occurrence, as the direct call does with its -1.
        q.dayidx = -1;
        q.page = page;
        q.chkday = chkday;
        if (!th.set(TDatasetTh::Cmd_LoadDay, &q))
            return -1;
        th.start();
        // The thread must have finished before its result is taken; the limit keeps a hanging
        // thread from blocking the test.
        if (!th.wait(10000))
            return -1;
        // Called directly on the test's own thread, after the query thread has ended and before
        // m_resultData is read.
        th.sl_handBack();
        // The result has to be the page inside g_api itself. Another address counts as 0 items and
        // fails the check for a filled day.
        return th.m_resultData == &g_api.m_dayEvents ? g_api.m_dayEvents.count : 0;
    };
    const int dates = DalSimRecDbGenerate(history());
    // Connected before the query, so that the first progress message is counted too.
    QSignalSpy spy(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    SearchQuery q = query(2, 2026, 1, 5);
    // The receipts hold the word in capitals, which the check with strstr() shows, so this also
    // tests that case is ignored.
    qstrncpy(q.text, "void", sizeof q.text);      // any case
    QVERIFY(g_api.readyFordb(&q));
    // The filter goes on after readyFordb() returns; the messages and the month map are complete
    // once the library is idle.
    QVERIFY(DalSimWaitIdle());

    // Progress of the filter: "done/total/hits", the last one complete.
    QVERIFY(spy.size() >= 2);
    const QList<QVariant> lastMsg = spy.last();
    QCOMPARE(lastMsg.at(0).toInt(), int(SIG_STATE_UPDATE));
    QCOMPARE(lastMsg.at(4).toString(), QString("POS"));
    const QStringList counters = lastMsg.at(5).toString().split('/');
    QCOMPARE(counters.size(), 3);
    // Both numbers equal the count of generated dates: the filter went through the whole history,
    // not just the month asked for.
    QCOMPARE(counters[0].toInt(), dates);
    QCOMPARE(counters[1].toInt(), dates);
    const int hits = counters[2].toInt();
    QVERIFY(hits > 0);

    // Only days with a voided receipt, and only those receipts.
    QVERIFY(g_api.loadMonth());
    int marked = 0;
    int found = 0;
    for (int day = 1; day <= 31; ++day) {
        if (!g_api.m_monthMap.day[day])
            continue;
        ++marked;
        QVERIFY(loadDay(day, 0, 1) > 0);
        // Kept in a local variable because the loadDay() calls inside the loop work on the same
        // members of g_api.
        const int pages = g_api.m_pages;
        for (int page = 0; page < pages; ++page) {
            const int n = loadDay(day, page, 0);
            for (int k = 0; k < n; ++k) {
                // The reference points into the shared page, so it holds until the next loadDay()
                // overwrites that page.
                const DayEventItem &it = g_api.m_dayEvents.item[k];
                QVERIFY(it.type >= 128 && it.type < 160);
                QVERIFY(strstr(g_api.m_dayEvents.text[k], "VOID"));
                // The pointers, not the texts they point at.
                QCOMPARE(static_cast<const void *>(it.u.txt.text),
                         static_cast<const void *>(g_api.m_dayEvents.text[k]));
                ++found;
            }
        }
    }
    // January lies wholly inside the history, so fewer than 31 marked days proves that the filter
    // took some out.
    QVERIFY(marked > 0 && marked < 31);
    // The hits cover all months but the items found here January alone, hence at most and not
    // equal.
    QVERIFY(found > 0 && found <= hits);
}

void TestRecDb::posFilterWithoutText()
{
    DalSimRecDbGenerate(history());
    QSignalSpy spy(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    SearchQuery q = query(2, 2026, 1, 5);
    // Year and month are given but the day stays 0, so the range has a start that is not a full
    // date and no end.
    q.fromYear = 2026;                  // an incomplete range
    q.fromMonth = 1;
    QVERIFY(g_api.readyFordb(&q));
    QVERIFY(DalSimWaitIdle());
    // The text and date filters are each set once, but the calculation over the days is not
    // started, and so no progress message is sent.
    QCOMPARE(DalSimJournalCount("Db6fFilterTextin"), 1);
    QCOMPARE(DalSimJournalCount("Db6fFilterDate"), 1);
    QCOMPARE(DalSimJournalCount("Db6fCalcFilter"), 0);
    QCOMPARE(spy.size(), 0);
}

// A text that fills the field is taken without what follows the record.
void TestRecDb::posTextFillsItsField()
{
    const QByteArray full(64, 'A');
    // The stored text goes on with an X after the 64 letters, so a search text that runs past its
    // field no longer matches it.
    QVERIFY(DalSimRecDbAddEvent(2026, 3, 10, 0, 128, 100, 0, (full + "X").constData()));
    // The bytes of after follow the query directly in memory, as a char array needs no alignment
    // gap.
    struct {
        SearchQuery q;
        char after[16];
    } padded;
    padded.q = query(2, 2026, 3, 5);
    // Fills the field to its last byte and leaves no terminating zero, so the reader has to stop
    // at the field's size.
    memcpy(padded.q.text, full.constData(), sizeof padded.q.text);
    memset(padded.after, 'B', sizeof padded.after);
    QCOMPARE(g_api.readyFordb(&padded.q), 1);
    QVERIFY(g_api.loadMonth());
    // Had the B bytes been read as part of the text, the event would not match and the day would
    // be unmarked.
    QCOMPARE(g_api.m_monthMap.day[10], 1);
}

void TestRecDb::secondsAtEndOfDay()
{
    // Times are seconds since midnight and the end is not included: camera 2 runs from 23:50:10 up
    // to 24:00:00, and camera 5 has an event recording in seconds 0 and 1 of 23:54.
    QVERIFY(DalSimRecDbAddRecording(2026, 3, 10, 0, 2, 0, 23 * 3600 + 50 * 60 + 10, 86400));
    QVERIFY(DalSimRecDbAddRecording(2026, 3, 10, 0, 5, 1, 23 * 3600 + 54 * 60, 23 * 3600 + 54 * 60 + 2));
    SearchQuery q = query(0, 2026, 3);
    QVERIFY(g_api.readyFordb(&q));
    QVERIFY(g_api.loadMonth());
    QCOMPARE(g_api.loadDay(10, 0, 0, 1), 1);
    QCOMPARE(dayBits(2), uint64_t(1) << 23);
    QCOMPARE(g_api.m_reiMaps.hourA[23][2], bits(50, 59));

    // Loads the seconds of a ten-minute block. The minute maps are indexed by minute of the day,
    // so 23:50 is 1430, and its first ten seconds are unrecorded.
    QCOMPARE(g_api.loadDaytimeSec(23, 50), 1);
    QCOMPARE(g_api.m_reiMaps.minA[23 * 60 + 50][2], bits(10, 59));
    for (int m = 23 * 60 + 51; m < 1440; ++m)
        QCOMPARE(g_api.m_reiMaps.minA[m][2], bits(0, 59));
    // The value 3 is bits 0 and 1, the two seconds of the event recording, found in map B and not
    // in A.
    QCOMPARE(g_api.m_reiMaps.minB[23 * 60 + 54][5], uint64_t(3));
    QCOMPARE(g_api.m_reiMaps.minA[23 * 60 + 49][2], uint64_t(0));

    // The maps of a block stay until the day is loaded again.
    QCOMPARE(g_api.loadDaytimeSec(23, 40), 1);
    QCOMPARE(g_api.m_reiMaps.minA[23 * 60 + 55][2], bits(0, 59));
    // Hour 24 is past the end of the day and is refused with 0.
    QCOMPARE(g_api.loadDaytimeSec(24, 0), 0);
}

// init() has closed the database, so each query must return its empty result and not touch a
// missing handle.
void TestRecDb::queriesWithoutDatabase()
{
    QCOMPARE(g_api.monthIndex(2026, 1), -1);
    QVERIFY(!g_api.loadMonth());
    QVERIFY(!g_api.moveMonth(1));
    QCOMPARE(g_api.selectDay(), 0);
    QCOMPARE(g_api.readRei(&g_api.m_reiMaps, g_api.numVideos()), 0);
    QCOMPARE(g_api.readEvents(&g_api.m_dayEvents, g_api.m_searchMode), 0);
    QCOMPARE(g_api.loadDaytimeSec(10, 0), 0);
    // A null query is refused, yet the page size is still 1 afterwards and not 0, and no month is
    // chosen.
    QCOMPARE(g_api.readyFordb(nullptr), 0);
    QCOMPARE(g_api.m_pageSize, 1);
    QCOMPARE(g_api.m_monthIdx, -1);
}

// The two flags differ for a missing file: its name passes the check and reaches the library, but
// opening it fails.
void TestRecDb::backupFileStaysInBackupFolder_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("accepted");    // handed to the library
    QTest::addColumn<bool>("opens");

    QTest::newRow("a backup file") << QByteArray("/backup/DVR_20260310.db6") << true << true;
    QTest::newRow("parent folder") << QByteArray("/backup/../dvr/DVR-400.conf") << false << false;
    QTest::newRow("sub folder") << QByteArray("/backup/a/b.db6") << false << false;
    QTest::newRow("other folder") << QByteArray("/dvr/DVR-400.conf") << false << false;
    QTest::newRow("control character") << QByteArray("/backup/a\nb.db6") << false << false;
    QTest::newRow("missing file") << QByteArray("/backup/none.db6") << true << false;
}

void TestRecDb::backupFileStaysInBackupFolder()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, accepted);
    QFETCH(bool, opens);
    QDir().mkpath(m_fx->box().path("/backup/a"));
    writeText(m_fx->box().path("/backup/DVR_20260310.db6"), "db");
    // This file and the one with the line break really exist, so they are refused for their names
    // and not because nothing is there.
    writeText(m_fx->box().path("/backup/a/b.db6"), "db");
    writeText(m_fx->box().path("/backup/a\nb.db6"), "db");
    SearchQuery q = query(0, 2026, 3);
    qstrncpy(q.szdb, file.constData(), sizeof q.szdb);
    g_api.readyFordb(&q);
    QCOMPARE(g_api.m_dbf != nullptr, opens);
    // The external flag follows the accepted name, not the success of opening, so it is 1 for the
    // missing file too.
    QCOMPARE(g_api.m_extDb, accepted ? 1 : 0);
    // A refused name must not reach Db6fOpen at all; the count 0 also shows that no other database
    // is opened in its place.
    QCOMPARE(DalSimJournalCount("Db6fOpen"), accepted ? 1 : 0);
    g_api.closeDb();
    // Closing has to forget the external file, flag and path alike.
    QCOMPARE(g_api.m_extDb, 0);
    QCOMPARE(g_api.m_dbPath[0], '\0');
}

// A long receipt is cut to 1999 characters, and the short one after it must stay whole in its own
// slot.
void TestRecDb::eventTextIsCut()
{
    const QByteArray longText(2500, 'x');
    QVERIFY(DalSimRecDbAddEvent(2026, 3, 10, 0, 130, 100, 0, longText.constData()));
    QVERIFY(DalSimRecDbAddEvent(2026, 3, 10, 0, 130, 101, 0, "short"));
    SearchQuery q = query(1, 2026, 3, 5);
    QVERIFY(g_api.readyFordb(&q));
    QVERIFY(g_api.loadMonth());
    QCOMPARE(g_api.loadDay(10, 0, 0, 1), 2);
    QCOMPARE(qstrlen(g_api.m_dayEvents.text[0]), 1999u);
    QCOMPARE(QByteArray(g_api.m_dayEvents.text[1]), QByteArray("short"));
    // The length belongs to the cut text, not to the 2500 characters stored.
    QCOMPARE(g_api.m_dayEvents.item[0].u.txt.len, 1999);
}

// The callback is registered before the start, and the manual tick is switched on before the clock
// is set, so that time stands at the given moment until DalSimTick(). Waiting for idle lets the
// first configuration request finish.
void TestRecDb::startRecorder(int64_t at)
{
    DalEncrSetCb(CbEncCfg, nullptr, &g_api);
    DalStart();
    DalSimSetManualTick(true);
    DalSysSetTime(at);
    g_api.encStart();
    QVERIFY(DalSimWaitIdle());
}

// Schedule on: group A records camera 3 only; a running recorder's day map
// shows camera 3 alone.  Then the clock goes back an hour: the day occurs
// twice.
void TestRecDb::runningRecorderRecordsScheduledCamera()
{
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->videos = 4;
    PropSchedule *s = ApiFixture::work<PropSchedule>(IDX_PROP_SCHEDULE);
    s->on = 1;
    // Cell value 0 is group A, here for the whole week and the holiday row.
    memset(s->data, 0, sizeof s->data);
    PropGroup *g = ApiFixture::work<PropGroup>(IDX_PROP_GROUP);
    // The other fields of the items keep what they held; for camera selection the type is enough.
    for (int ch = 0; ch < PROP_MAX_CH; ++ch)
        g->data[0][ch].recType = ch == 3 ? 1 : 0;
    g_api.m_fPanic = 0;

    startRecorder(localTime(2026, 3, 10, 9, 59, 50));
    // Runs from 09:59:50 to 10:00:20. Each tick records the second it arrives at, so the first
    // recorded one is 09:59:51.
    QCOMPARE(DalSimTick(30), 30);       // across the 10:00 configuration request

    SearchQuery q = query(0, 2026, 3);
    QVERIFY(g_api.readyFordb(&q));
    QVERIFY(g_api.loadMonth());
    QCOMPARE(g_api.m_monthMap.day[10], 1);
    QCOMPARE(g_api.loadDay(10, 0, 0, 1), 1);
    // 3 << 9 is hours 9 and 10, both touched by the 30 seconds; the other cameras must be empty.
    for (int ch = 0; ch < 16; ++ch)
        QCOMPARE(dayBits(ch), ch == 3 ? (uint64_t(3) << 9) : uint64_t(0));
    QCOMPARE(g_api.loadDaytimeSec(10, 0), 1);
    QCOMPARE(g_api.m_reiMaps.minA[600][3], bits(0, 20));     // 10:00:00 .. 10:00:20
    // Minute 599 lies in the block that starts at 09:50, so it needs a load of its own.
    QCOMPARE(g_api.loadDaytimeSec(9, 50), 1);
    QCOMPARE(g_api.m_reiMaps.minA[599][3], bits(51, 59));    // 09:59:51 ..

    // An hour earlier than what is already recorded. The ten ticks that follow make a second
    // occurrence of the day, which has hour 9 alone.
    DalSysSetTime(localTime(2026, 3, 10, 9, 0, 0));
    DalSimTick(10);
    // The query is prepared and the month loaded again, so that the map shows the new occurrence.
    QVERIFY(g_api.readyFordb(&q));
    QVERIFY(g_api.loadMonth());
    QCOMPARE(g_api.m_monthMap.day[10], 2);
    QCOMPARE(g_api.loadDay(10, -1, 0, 1), 1);
    QCOMPARE(dayBits(3), uint64_t(1) << 9);
}

void TestRecDb::recordedCameras_data()
{
    QTest::addColumn<bool>("panic");
    QTest::addColumn<bool>("scheduleOn");
    QTest::addColumn<int>("cell");          // every schedule cell
    QTest::addColumn<int>("cameras");       // bit ch: camera ch recorded

    // RECORD: cameras 0 and 2 continuous; group B: camera 1.
    QTest::newRow("RECORD") << false << false << 0 << 0x5;
    QTest::newRow("schedule group B") << false << true << 1 << 0x2;
    QTest::newRow("schedule of no recording") << false << true << 4 << 0;
    // Cell value 4 would record nothing; with panic all four cameras of the unit run, bits 0 to 3.
    QTest::newRow("panic over no recording") << true << true << 4 << 0xf;
}

void TestRecDb::recordedCameras()
{
    QFETCH(bool, panic);
    QFETCH(bool, scheduleOn);
    QFETCH(int, cell);
    QFETCH(int, cameras);
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->videos = 4;
    PropRecord *rec = ApiFixture::work<PropRecord>(IDX_PROP_RECORD);
    PropGroup *g = ApiFixture::work<PropGroup>(IDX_PROP_GROUP);
    // RECORD and group B name different cameras, so the recorded set tells which table the
    // recorder used.
    for (int ch = 0; ch < PROP_MAX_CH; ++ch) {
        rec->data[ch].recType = ch == 0 || ch == 2 ? 1 : 0;
        g->data[1][ch].recType = ch == 1 ? 1 : 0;
    }
    PropSchedule *s = ApiFixture::work<PropSchedule>(IDX_PROP_SCHEDULE);
    s->on = scheduleOn;
    // One value in all cells makes the result independent of the weekday, the time and the holiday
    // row.
    memset(s->data, cell, sizeof s->data);
    g_api.m_fPanic = panic;

    startRecorder(localTime(2026, 3, 10, 14, 0, 0));
    DalSimTick(10);
    // init() of this class does not clear the flag, so it is reset before the checks, where a
    // failure would leave the function early.
    g_api.m_fPanic = 0;
    // Asks the simulated database directly, past the queries of g_api. A recorded camera has hour
    // 14 alone, bit 14, in the first occurrence of the day.
    for (int ch = 0; ch < 16; ++ch)
        QCOMPARE(DalSimRecDbHours(2026, 3, 10, 0, ch), (cameras >> ch) & 1 ? uint64_t(1) << 14 : uint64_t(0));
}

void TestRecDb::sensorStartsEventRecording()
{
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->videos = 4;
    ApiFixture::work<PropSchedule>(IDX_PROP_SCHEDULE)->on = 0;
    PropRecord *rec = ApiFixture::work<PropRecord>(IDX_PROP_RECORD);
    for (PropRecordItem &it : rec->data)
        it.recType = 0;
    rec->data[1].recType = 2;           // "Event"
    rec->data[1].evtDur = 0;            // 5 s
    rec->data[1].preAlarm = 2;
    PropEvent *ev = ApiFixture::work<PropEvent>(IDX_PROP_EVENT);
    // Cleared so that the single entry set below is the one trigger; the first index is the
    // camera, the second the sensor.
    memset(ev->evts, 0, sizeof ev->evts);
    ev->evts[1][0] = 1;                 // sensor 1 triggers camera 2

    startRecorder(localTime(2026, 3, 10, 8, 0, 0));
    // Leaves the clock at 08:00:05, with enough time behind it for the two seconds of pre-alarm.
    DalSimTick(5);
    DalSimSensor(0, 1);
    DalSimTick(3);
    DalSimSensor(0, 0);
    // Long enough for the event recording to run out, so that its end can be checked.
    DalSimTick(20);

    SearchQuery q = query(0, 2026, 3);
    QVERIFY(g_api.readyFordb(&q));
    QVERIFY(g_api.loadMonth());
    QCOMPARE(g_api.loadDay(10, 0, 0, 1), 1);
    QCOMPARE(g_api.loadDaytimeSec(8, 0), 1);
    // Two seconds before the sensor, its second, five after.
    QCOMPARE(g_api.m_reiMaps.minB[480][1], bits(3, 9));
    // The camera records on events alone, so its continuous map must stay empty for the same
    // minute.
    QCOMPARE(g_api.m_reiMaps.minA[480][1], uint64_t(0));
    QCOMPARE(dayBits(0) | dayBits(2) | dayBits(3), uint64_t(0));

    // The sensor event with its duration, in the event list.
    q = query(1, 2026, 3, 2);
    // The mode and the type filter have changed, so the query is prepared anew and the month and
    // day are loaded again.
    QVERIFY(g_api.readyFordb(&q));
    QVERIFY(g_api.loadMonth());
    QCOMPARE(g_api.loadDay(10, 0, 0, 1), 1);
    // Sensor types start at 32, so this is sensor index 0, the one switched above.
    QCOMPARE(int(g_api.m_dayEvents.item[0].type), 32);
    QCOMPARE(int(g_api.m_dayEvents.item[0].sec2), 10);
    // The three ticks between switching the sensor on and off, not the longer time that was
    // recorded.
    QCOMPARE(g_api.m_dayEvents.item[0].duration, 3);
}

DVR_TEST_MAIN(TestRecDb)
#include "tst_recdb.moc"
