/*
 * Checks the option lists that TConfig offers to settings screens: the text of the choices, the
 * value behind an index, and the way back from a value or name to its index. The tests are
 * table-driven: a data function lists rows, and its partner builds a fresh ConfigFixture per row,
 * starts a TConfig and compares its answers. Board or video settings reach the simulator through a
 * scenario file loaded before start(), while device counts, zones and drivers are written into the
 * property records after it. Lookups in lists that do not exist are expected to abort, so those
 * calls run in a forked child.
 */
#include "configfixture.h"

#include "dalsim_test.h"

#include <QtTest>

#include <climits>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include "testmain.h"

// Runs `call` in a child process and returns what it wrote on stderr; the
// child's end is reported through `signal` (0 when it returned).
static QByteArray runInChild(const std::function<void()> &call, int *signal)
{
    // The pipe has to exist before the fork so that both processes share it. If it cannot be made,
    // `signal` is left as the caller set it, so a caller that starts with 0 and expects SIGABRT
    // still fails.
    int fds[2];
    if (::pipe(fds) != 0)
        return QByteArray("no pipe");
    // Text still waiting in stdio buffers would be copied into the child and could then be printed
    // twice.
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // The test framework's handlers would report the abort as a failure.
        qInstallMessageHandler(nullptr);
        // With the default action back in place, abort() ends the child by the signal itself,
        // which is what WIFSIGNALED looks for in the parent.
        std::signal(SIGABRT, SIG_DFL);
        ::close(fds[0]);
        ::dup2(fds[1], 2);
        // The call works on the child's copy of memory, so nothing it changes is seen by the
        // parent.
        call();
        // _exit skips the exit handlers and static destructors inherited from the parent, and its
        // normal end is reported as signal 0.
        _exit(0);
    }
    ::close(fds[1]);
    // The parent's own write end has to be closed by now, or the read loop would wait for an end
    // of file that cannot come.
    QByteArray out;
    char buf[512];
    ssize_t n;
    // Read up to end of file before waiting for the child. In the other order, a child that fills
    // the pipe would block on its write while the parent blocks in waitpid.
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, int(n));
    ::close(fds[0]);
    int status = 0;
    // Collects the child and its status. A child ended by abort() gives WTERMSIG equal to SIGABRT.
    waitpid(pid, &status, 0);
    *signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return out;
}

// Replaces the whole time zone list. The record is cleared first so that no zone from an earlier
// call stays behind, and qstrncpy cuts a long name and still terminates it. The caller has to keep
// the list within the record's table. This writes through workGroup, whereas setDrivers writes
// through editGroup.
static void setZones(const QList<QByteArray> &names)
{
    auto *tz = workGroup<PropTimeZone>(IDX_PROP_TIMEZONE);
    memset(tz, 0, sizeof *tz);
    tz->cnt = names.size();
    for (int i = 0; i < names.size(); ++i)
        qstrncpy(tz->zones[i].local, names.at(i).constData(), sizeof tz->zones[i].local);
}

// The count is passed apart from the names so that a test can make them disagree: 4 with five
// names leaves the fifth in the table but uncounted, and 1000 with two names claims far more than
// was filled in. The names themselves have to fit the table.
static void setDrivers(int cnt, const QList<QByteArray> &names)
{
    auto *drv = editGroup<PropPtzDrv>(IDX_PROP_PTZDRV);
    memset(drv, 0, sizeof *drv);
    drv->cnt = cnt;
    for (int i = 0; i < names.size(); ++i)
        qstrncpy(drv->driver[i], names.at(i).constData(), sizeof drv->driver[i]);
}

// QtTest pairs each test with the slot of the same name ending in _data and runs it once per row.
// Without such a slot the test runs once.
class TestOptionLists : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void values_data();
    void values();
    void frameRates_data();
    void frameRates();
    void reverseUndoesValue();
    void everyListHasChoices();
    void choices_data();
    void choices();
    void namedChoices_data();
    void namedChoices();
    void missingListsAreFatal_data();
    void missingListsAreFatal();
};

// Runs before each test and each data row, so a scenario loaded by one row, such as the PAL
// standard, does not carry over into the next.
void TestOptionLists::init()
{
    DalSimReset();
}

// Each row gives a list, an index and the value it stands for. The indexes sit mainly at the ends
// of a list, where its step changes, and just outside it.
void TestOptionLists::values_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("index");
    // Durations are in seconds. For auto-delete, index 1 is 86400 (1 day), index 10 is 2419200 (28
    // days) and index 23 is 36288000, which is 420 days or 14 months of 30 days. Lists with an
    // "off" or "all" entry use -1 for it, which shifts the rest by one: audio index 3 is channel
    // value 2.
    QTest::addColumn<int>("value");
    // An index outside the list is handled in one of two ways, and the rows pin down which. Some
    // lists fall back to a fixed value: alarm duration index 11 gives 5, like index 0. Others stop
    // at the nearest end: dwell index 60 gives 60 and INT_MIN gives 1. Quality counts down from 3,
    // so its fallback of 0 is the value of its last choice. The INT_MIN and INT_MAX rows catch
    // arithmetic done on the index before its range is checked.
    const struct { int list; int index; int value; } rows[] = {
        // deletion
        {IDX_DATA_AUTODELETE, 0, 0}, {IDX_DATA_AUTODELETE, 1, 86400}, {IDX_DATA_AUTODELETE, 6, 518400},
        {IDX_DATA_AUTODELETE, 7, 604800}, {IDX_DATA_AUTODELETE, 10, 2419200},
        {IDX_DATA_AUTODELETE, 11, 5184000}, {IDX_DATA_AUTODELETE, 23, 36288000},
        {IDX_DATA_AUTODELETE, 24, 0}, {IDX_DATA_AUTODELETE, -1, 0},
        // alarms
        {IDX_DATA_ALARM_DUR, 0, 5}, {IDX_DATA_ALARM_DUR, 5, 10}, {IDX_DATA_ALARM_DUR, 6, 20},
        {IDX_DATA_ALARM_DUR, 10, 60}, {IDX_DATA_ALARM_DUR, 11, 5}, {IDX_DATA_ALARM_DUR, 12, 5},
        {IDX_DATA_ALARM_DUR, -1, 5},
        {IDX_DATA_SMART_ERRCNT, 0, 2}, {IDX_DATA_SMART_ERRCNT, 5, 15}, {IDX_DATA_SMART_ERRCNT, 6, 20},
        {IDX_DATA_SMART_ERRCNT, 7, 2},
        {IDX_DATA_SMART_TIME, 0, 1800}, {IDX_DATA_SMART_TIME, 3, 21600}, {IDX_DATA_SMART_TIME, 5, 86400},
        {IDX_DATA_SMART_HEAT, 0, 10}, {IDX_DATA_SMART_HEAT, 9, 55}, {IDX_DATA_SMART_HEAT, 12, 70},
        {IDX_DATA_SMART_HEAT, 13, 10},
        {IDX_DATA_MOTION_SENS, 0, 2}, {IDX_DATA_MOTION_SENS, 2, 0},
        // recording
        {IDX_DATA_QUALITY, 0, 3}, {IDX_DATA_QUALITY, 2, 1}, {IDX_DATA_QUALITY, 3, 0}, {IDX_DATA_QUALITY, 9, 0},
        {IDX_DATA_QUALITY, -1, 0},
        {IDX_DATA_REC_EVTDUR, 0, 5}, {IDX_DATA_REC_EVTDUR, 55, 60},
        {IDX_DATA_REC_GROUP, 3, 3}, {IDX_DATA_REC_RES, 2, 2}, {IDX_DATA_NET_RES, 1, 1},
        {IDX_DATA_NET_RES_LOW, 0, 0},
        // the others
        {IDX_DATA_VIDEO_OUT, 1, 1}, {IDX_DATA_DWELL_SEC, 0, 1}, {IDX_DATA_DWELL_SEC, 59, 60},
        {IDX_DATA_AUDIO_CH, 0, -1}, {IDX_DATA_AUDIO_CH, 3, 2},
        {IDX_DATA_NTP_CHECK, 0, 0}, {IDX_DATA_NTP_CHECK, 1, 43200}, {IDX_DATA_NTP_CHECK, 5, 604800},
        {IDX_DATA_AUTOLOCK, 0, -1}, {IDX_DATA_AUTOLOCK, -3, -1}, {IDX_DATA_AUTOLOCK, 3, 180},
        {IDX_DATA_AUTOLOCK, 10, 600},
        {IDX_DATA_REMOTE_ID, 0, -1}, {IDX_DATA_REMOTE_ID, 100, 99},
        {IDX_DATA_DDNS_DUR, 0, 300}, {IDX_DATA_DDNS_DUR, 8, 86400}, {IDX_DATA_DDNS_DUR, 9, 300},
        {IDX_DATA_EMAIL_DUR, 2, 60}, {IDX_DATA_EMAIL_DUR, 3, 300},
        {IDX_DATA_SEARCHOPT_DUR, 0, 600}, {IDX_DATA_SEARCHOPT_DUR, 4, 7200},
        {IDX_DATA_PTZ_DWELL, 0, 2}, {IDX_DATA_PTZ_DWELL, 58, 60},
        {IDX_DATA_POS_OVERLAYTIME, 0, 10}, {IDX_DATA_POS_OVERLAYTIME, 11, 120},
        // Indexes no list offers, as any settings file may hold them: always
        // a value of the list, never an overflow.
        {IDX_DATA_AUTODELETE, INT_MAX, 0}, {IDX_DATA_ALARM_DUR, INT_MIN, 5}, {IDX_DATA_QUALITY, INT_MAX, 0},
        {IDX_DATA_REC_EVTDUR, -1, 5}, {IDX_DATA_REC_EVTDUR, INT_MIN, 5}, {IDX_DATA_REC_EVTDUR, INT_MAX, 60},
        {IDX_DATA_REC_RES, INT_MAX, 0}, {IDX_DATA_REC_RES, -1, 0}, {IDX_DATA_NET_RES, INT_MIN, 0},
        {IDX_DATA_NET_RES_LOW, 1, 0}, {IDX_DATA_VIDEO_OUT, 2, 0},
        {IDX_DATA_DWELL_SEC, INT_MIN, 1}, {IDX_DATA_DWELL_SEC, 60, 60}, {IDX_DATA_DWELL_SEC, INT_MAX, 60},
        {IDX_DATA_AUDIO_CH, 16, 15}, {IDX_DATA_AUDIO_CH, 17, -1}, {IDX_DATA_AUDIO_CH, INT_MIN, -1},
        {IDX_DATA_AUDIO_CH, INT_MAX, -1},
        {IDX_DATA_AUTOLOCK, 11, 600}, {IDX_DATA_AUTOLOCK, INT_MAX, 600}, {IDX_DATA_AUTOLOCK, INT_MIN, -1},
        {IDX_DATA_REMOTE_ID, 101, -1}, {IDX_DATA_REMOTE_ID, INT_MIN, -1}, {IDX_DATA_REMOTE_ID, INT_MAX, -1},
        {IDX_DATA_PTZ_DWELL, INT_MIN, 2}, {IDX_DATA_PTZ_DWELL, INT_MAX, 60},
        {IDX_DATA_POS_OVERLAYTIME, 12, 120}, {IDX_DATA_POS_OVERLAYTIME, INT_MIN, 10},
        {IDX_DATA_POS_OVERLAYTIME, INT_MAX, 120},
    };
    // The list and index go into the row's name so that a failure can be traced to its entry.
    for (const auto &r : rows)
        QTest::addRow("list %d index %d", r.list, r.index) << r.list << r.index << r.value;
}

void TestOptionLists::values()
{
    QFETCH(int, list);
    QFETCH(int, index);
    QFETCH(int, value);
    ConfigFixture fx;
    TConfig *c = fx.start();
    // These two lists log a debug line on lookup. The expected text has to be registered before
    // the call, and QtTest fails the row if that exact line does not appear, so index and result
    // are checked in the log too.
    if (list == IDX_DATA_MOTION_SENS)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("IDX_DATA_MOTION_SENS.. vidx:%1 ret:%2").arg(index).arg(value)));
    if (list == IDX_DATA_SEARCHOPT_DUR)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("IDX_DATA_SEARCHOPT_DUR.. vidx:%1 ret:%2").arg(index).arg(value)));
    QCOMPARE(c->getvaluefromindex(list, index), value);
}

// Both standards use the same ten indexes with different rates: index 9 is 30 for NTSC and 25 for
// PAL. Indexes 10 and -1 fall back to the rate of index 0.
void TestOptionLists::frameRates_data()
{
    QTest::addColumn<QByteArray>("standard");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("fps");
    QTest::newRow("first") << QByteArray("ntsc") << 0 << 1.0;
    QTest::newRow("7.5") << QByteArray("ntsc") << 6 << 7.5;
    QTest::newRow("last") << QByteArray("ntsc") << 9 << 30.0;
    QTest::newRow("past the table") << QByteArray("ntsc") << 10 << 1.0;
    QTest::newRow("negative") << QByteArray("ntsc") << -1 << 1.0;
    QTest::newRow("PAL 6.25") << QByteArray("pal") << 6 << 6.25;
    QTest::newRow("PAL last") << QByteArray("pal") << 9 << 25.0;
}

// The rate comes from the library at every call, so it follows the video
// standard.
void TestOptionLists::frameRates()
{
    QFETCH(QByteArray, standard);
    QFETCH(int, index);
    QFETCH(double, fps);
    ConfigFixture fx;
    const QString scenario = fx.path("/tmp/scenario.ini");
    writeText(scenario, "[video]\nstandard=" + standard + "\n");
    // The scenario is loaded before fx.start(), so TConfig starts with the video standard already
    // chosen.
    QVERIFY(DalSimLoadScenario(qPrintable(scenario)));
    TConfig *c = fx.start();
    // QCOMPARE compares doubles with a small tolerance.
    QCOMPARE(c->getfpsfromindex(index), fps);
    const QStringList texts = c->getdata(IDX_DATA_FPS);
    QCOMPARE(texts.size(), 10);
    // Picks the text that belongs to the index, with the same fallback as the rate. Index 6 is
    // unchanged by qBound and is used as it is; index 10 is bound to 9, which differs, so text 0
    // is taken. The texts have one decimal, so 6.25 is compared in rounded form.
    QCOMPARE(texts.value(qBound(0, index, 9) == index ? index : 0), QString::asprintf("%.1f", fps));
}

// getindexfromvalue gives back the choice of every value a list stands for.
void TestOptionLists::reverseUndoesValue()
{
    ConfigFixture fx;
    TConfig *c = fx.start();
    // The round trip works only for lists whose values are all different, since a repeated value
    // would lead back to just one of its indexes.
    for (int list : {IDX_DATA_NTP_CHECK, IDX_DATA_MOTION_SENS, IDX_DATA_DDNS_DUR, IDX_DATA_EMAIL_DUR,
                     IDX_DATA_AUTODELETE, IDX_DATA_SMART_ERRCNT, IDX_DATA_SMART_TIME, IDX_DATA_SMART_HEAT,
                     IDX_DATA_PTZ_DWELL}) {
        // The number of texts sets the number of indexes tried, so a list with more texts than
        // distinct values fails here as well.
        const int count = c->getdata(list).size();
        // An empty list would otherwise skip the loop and pass with no round trip checked.
        QVERIFY(count > 0);
        for (int i = 0; i < count; ++i) {
            // An ignored message is used up by one match, so it is registered again on each pass.
            // The pattern leaves out the numbers, which differ from pass to pass.
            if (list == IDX_DATA_MOTION_SENS)
                QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^IDX_DATA_MOTION_SENS"));
            // For the NTP check, index 5 gives 604800, and looking up 604800 has to give 5 again.
            QCOMPARE(c->getindexfromvalue(list, c->getvaluefromindex(list, i)), i);
        }
        // A value found in none of these lists leads to index 0.
        QCOMPARE(c->getindexfromvalue(list, -12345), 0);
    }

    // Baud rates: stored as the index, found by the rate.
    const QStringList rates = c->getdata(IDX_DATA_BAUDRATE);
    QCOMPARE(rates.size(), 6);
    // The text itself is the number to look up: "9600" is the third rate and gives index 2.
    for (int i = 0; i < rates.size(); ++i)
        QCOMPARE(c->getindexfromvalue(IDX_DATA_BAUDRATE, rates.at(i).toInt()), i);

    // Audio channels: "All Off", then the unit's audio inputs.
    editGroup<PropDevices>(IDX_PROP_DEVICES)->audios = 4;
    // With four inputs, index 0 gives -1 and index 4 gives 3, and both have to lead back to where
    // they started.
    for (int i = 0; i <= 4; ++i)
        QCOMPARE(c->getindexfromvalue(IDX_DATA_AUDIO_CH, c->getvaluefromindex(IDX_DATA_AUDIO_CH, i)), i);
    // Value 4 would be a fifth input, beyond the count of 4 set above, so it gives index 0.
    QCOMPARE(c->getindexfromvalue(IDX_DATA_AUDIO_CH, 4), 0);

    // Named lists.
    const QStringList providers = c->getdata(IDX_DATA_DDNS_TYPE);
    QCOMPARE(providers.size(), 3);
    // Passing a string picks the overload that searches by name instead of by number.
    for (int i = 0; i < providers.size(); ++i)
        QCOMPARE(c->getindexfromvalue(IDX_DATA_DDNS_TYPE, providers.at(i).toUtf8().constData()), i);
    setZones({"(GMT-08:00) Pacific Time", "(GMT+01:00) Berlin, Rome", "(GMT+09:00) Seoul"});
    const QStringList zones = c->getdata(IDX_DATA_TIMEZONE);
    QCOMPARE(zones.size(), 3);
    for (int i = 0; i < zones.size(); ++i)
        QCOMPARE(c->getindexfromvalue(IDX_DATA_TIMEZONE, zones.at(i).toUtf8().constData()), i);
    setDrivers(4, {"None", "PELCO-D", "PELCO-P", "SAMSUNG-E"});
    // The names come from getdriverfromindex here, so this checks the two driver lookups against
    // each other.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(c->getindexfromvalue(IDX_DATA_PTZ_DRIVER, c->getdriverfromindex(i).constData()), i);
}

void TestOptionLists::everyListHasChoices()
{
    ConfigFixture fx;
    TConfig *c = fx.start();
    // The zone and driver lists are built from their records and are empty until these are filled,
    // so both need entries before the loop.
    setZones({"(GMT+09:00) Seoul"});
    setDrivers(2, {"None", "PELCO-D"});
    for (int list = 0; list < IDX_DATA_COUNT; ++list) {
        // List 37 has no choices: getdata aborts on it, which would end the whole test program.
        // missingListsAreFatal checks it in a child process.
        if (list != 37)
            QVERIFY2(!c->getdata(list).isEmpty(), qPrintable(QString::number(list)));
    }
}

// Three helpers fill the same eight columns. Each one varies only the inputs its rows are about
// and keeps fixed values for the others.
void TestOptionLists::choices_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<int>("videos");
    QTest::addColumn<int>("relays");
    QTest::addColumn<int>("alarmouts");
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QStringList>("expected"); // every choice, or first and last after "..."

    const QStringList none;
    // For lists checked with a standard unit: flag 0, "z8", 16 cameras, 4 relays, 7 alarm outputs
    // and no scenario.
    auto row = [](const char *name, int list, const QStringList &expected) {
        QTest::newRow(name) << list << 0 << QByteArray("z8") << 16 << 4 << 7 << QByteArray() << expected;
    };
    row("dwell", IDX_DATA_DWELL_SEC, {"1 sec", "...", "60 sec"});
    row("event duration", IDX_DATA_REC_EVTDUR, {"5 sec", "...", "60 sec"});
    row("pre-alarm", IDX_DATA_REC_PREDUR, {"0 sec", "1 sec", "2 sec", "3 sec", "4 sec"});
    row("PTZ dwell, no blank", IDX_DATA_PTZ_DWELL, {"2sec", "...", "60sec"});
    row("POS overlay time", IDX_DATA_POS_OVERLAYTIME, {"10 sec", "...", "120 sec"});
    row("OSD alpha", IDX_DATA_OSD_ALPHA, {"3", "4", "5", "6", "7"});
    row("PTZ address", IDX_DATA_PTZ_ADDR, {"0", "...", "255"});
    row("control ID", IDX_DATA_CTRL_ID, {"01", "...", "99"});
    row("remote ID", IDX_DATA_REMOTE_ID, {"All", "...", "99"});
    row("auto-lock", IDX_DATA_AUTOLOCK, {"Off", "...", "10 Min"});
    row("PTZ preset", IDX_DATA_PTZ_PRESET, {"None", "...", "Preset32"});
    row("user ID", IDX_DATA_USER_ID, {"admin", "...", "15"});
    row("NTP check", IDX_DATA_NTP_CHECK, {"None", "12 Hour", "1 Day", "2 Day", "3 Day", "1 Week"});
    row("alarm duration", IDX_DATA_ALARM_DUR, {"5 sec", "...", "60 sec"});
    row("DDNS interval", IDX_DATA_DDNS_DUR, {"5 min", "...", "1 Day"});
    row("e-mail interval", IDX_DATA_EMAIL_DUR, {"10 sec", "30 sec", "1 min", "5 min"});
    row("auto-delete", IDX_DATA_AUTODELETE, {"Off", "...", "14 Month"});
    row("S.M.A.R.T. errors", IDX_DATA_SMART_ERRCNT, {"2 Errors", "...", "20 Errors"});
    row("S.M.A.R.T. time", IDX_DATA_SMART_TIME, {"30 min", "...", "24 Hour"});
    row("S.M.A.R.T. heat", IDX_DATA_SMART_HEAT,
        {QString::fromUtf8("10\u00b0C (50\u00b0F)"), "...", QString::fromUtf8("70\u00b0C (158\u00b0F)")});
    row("quality", IDX_DATA_QUALITY, {"Super", "High", "Med", "Low"});
    row("motion", IDX_DATA_MOTION_SENS, {"Low", "Mid", "High"});
    row("baud rate", IDX_DATA_BAUDRATE, {"2400", "4800", "9600", "19200", "38400", "115200"});
    row("record group", IDX_DATA_REC_GROUP, {"A", "B", "C", "D"});
    row("weekday", IDX_DATA_WEEKDAY, {"Sunday", "...", "Saturday"});
    row("network type", IDX_DATA_NET_TYPE, {"Ethernet"});
    row("DDNS providers", IDX_DATA_DDNS_TYPE, {"None", "DynDNS", "NO-IP"});
    row("frame rates", IDX_DATA_FPS, {"1.0", "...", "30.0"});
    row("record resolutions", IDX_DATA_REC_RES, {"960H", "960x240", "480x240"});
    row("display resolutions", IDX_DATA_DISP_RES,
        {"1280x720 (60Hz)", "1920x1080 (60Hz)", "1024x768 (60Hz)", "1280x1024 (60Hz)"});
    // In a fresh fixture no zones or drivers have been written, so the result is an empty list and
    // not an abort.
    row("time zones without a list", IDX_DATA_TIMEZONE, none);
    row("PTZ drivers without a list", IDX_DATA_PTZ_DRIVER, none);

    // For lists whose length depends on the device's counts.
    auto dev = [](const char *name, int list, int videos, int relays, int alarmouts, const QStringList &expected) {
        QTest::newRow(name) << list << 0 << QByteArray("z8") << videos << relays << alarmouts << QByteArray() << expected;
    };
    // The camera counts sit on the steps of the split list: 8 cameras already bring in the 9
    // split, 19 still stop at 16, and 20 add both the 20 and the 25 split.
    dev("split, 4 cameras", IDX_DATA_SCREEN_SPLIT, 4, 4, 7, {"1 Screen", "4 Screen"});
    dev("split, 8 cameras", IDX_DATA_SCREEN_SPLIT, 8, 4, 7, {"1 Screen", "4 Screen", "9 Screen"});
    dev("split, 16 cameras", IDX_DATA_SCREEN_SPLIT, 16, 4, 7, {"1 Screen", "4 Screen", "9 Screen", "16 Screen"});
    dev("split, 19 cameras", IDX_DATA_SCREEN_SPLIT, 19, 4, 7, {"1 Screen", "4 Screen", "9 Screen", "16 Screen"});
    dev("split, 20 cameras", IDX_DATA_SCREEN_SPLIT, 20, 4, 7,
        {"1 Screen", "4 Screen", "9 Screen", "16 Screen", "20 Screen", "25 Screen"});
    dev("sequence camera", IDX_DATA_SEQ_CAMERA, 4, 4, 7, {"X", "1", "2", "3", "4"});
    dev("channel", IDX_DATA_CHANNEL, 4, 4, 7, {"Channel 1", "Channel 2", "Channel 3", "Channel 4"});
    dev("audio channel", IDX_DATA_AUDIO_CH, 2, 4, 7, {"All Off", "Channel 1", "Channel 2"});
    dev("POS camera", IDX_DATA_POS_CAMERA, 3, 4, 7, {"Off", "1", "2", "3"});
    dev("alarm out, relays only", IDX_DATA_ALARM_OUT, 16, 4, 7,
        {"Off", "Buzzer", "Alarm1(R)", "Alarm2(R)", "Alarm3(R)", "Alarm4(R)"});
    // Relay outputs come first, marked (R), and the others continue the numbering. In these rows
    // three of the outputs get no entry: 7 less 2 relays less 3 leaves Alarm3 and Alarm4, while 7
    // less 4 relays less 3 leaves none.
    dev("alarm out, relays and others", IDX_DATA_ALARM_OUT, 16, 2, 7,
        {"Off", "Buzzer", "Alarm1(R)", "Alarm2(R)", "Alarm3", "Alarm4"});
    dev("alarm out, none", IDX_DATA_ALARM_OUT, 16, 0, 3, {"Off", "Buzzer"});
    // Counts from a device or a settings file beyond the 16 outputs that
    // the ALARM record holds.
    dev("alarm out, relay count too large", IDX_DATA_ALARM_OUT, 16, 100000, 100003,
        {"Off", "...", "Alarm16(R)"});
    // The limit of 16 covers relays and other outputs together: two relays are followed by plain
    // outputs up to Alarm16.
    dev("alarm out, output count too large", IDX_DATA_ALARM_OUT, 16, 2, 100003, {"Off", "...", "Alarm16"});

    // For lists that depend on the flag, the edition or the simulated board.
    auto ed = [](const char *name, int list, int flag, const char *oem, const QByteArray &scenario,
                 const QStringList &expected) {
        QTest::newRow(name) << list << flag << QByteArray(oem) << 16 << 4 << 7 << scenario << expected;
    };
    ed("search mode", IDX_DATA_SEARCH_MODE, 0, "z8", QByteArray(), {"Time", "Event", "POS", "Thumbnail", "Panorama"});
    ed("search mode, edition 1", IDX_DATA_SEARCH_MODE, 0, "pelvar", QByteArray(), {"Time", "Event"});
    ed("search type", IDX_DATA_SEARCH_TYPE, 0, "z8", QByteArray(),
       {"All", "Record", "Sensor", "Motion", "VideoLoss", "POS"});
    ed("search type, edition 1", IDX_DATA_SEARCH_TYPE, 0, "pelvar", QByteArray(),
       {"All", "Record", "Sensor", "Motion", "VideoLoss"});
    ed("keyboard", IDX_DATA_SYS_KEYBOARD, 0, "z8", QByteArray(), {"None"});
    ed("keyboard, edition 6", IDX_DATA_SYS_KEYBOARD, 0, "fiva", QByteArray(), {"None", "KPX-4 (9600)"});
    ed("keyboard, edition 12", IDX_DATA_SYS_KEYBOARD, 0, "haval", QByteArray(), {"None", "RMQ-3400C (9600)"});
    // For this list the flag selects a row of resolutions. A flag with no row, such as 3 or -1,
    // gets row 0.
    ed("network resolution, row 0", IDX_DATA_NET_RES, 0, "z8", QByteArray(), {"960H", "480x240"});
    ed("network resolution, row 1", IDX_DATA_NET_RES, 1, "z8", QByteArray(), {"720P", "640x360"});
    ed("network resolution, row past the table", IDX_DATA_NET_RES, 3, "z8", QByteArray(), {"960H", "480x240"});
    ed("network resolution, negative row", IDX_DATA_NET_RES, -1, "z8", QByteArray(), {"960H", "480x240"});
    ed("network resolution, edition 4", IDX_DATA_NET_RES, 1, "osra", QByteArray(), {"1280x720"});
    ed("low network resolution", IDX_DATA_NET_RES_LOW, 2, "z8", QByteArray(), {"CIF"});
    ed("HD spot device 0", IDX_DATA_SPOTHD_DEVICE, 0, "z8", QByteArray(), {"None"});
    ed("HD spot device 1", IDX_DATA_SPOTHD_DEVICE, 1, "z8", QByteArray(), {"HDMI"});
    ed("HD spot device 5", IDX_DATA_SPOTHD_DEVICE, 5, "z8", QByteArray(), {"VGA"});
    // The same list grows from one choice to three when the scenario changes the board's cpu
    // setting from 1 to 2.
    ed("display device", IDX_DATA_DISP_DEVICE, 0, "z8", QByteArray("[board]\ncpu=1\n"), {"VGA + HDMI"});
    ed("display device, HD spot board", IDX_DATA_DISP_DEVICE, 0, "z8", QByteArray("[board]\ncpu=2\n"),
       {"VGA + HDMI", "VGA", "HDMI"});
}

void TestOptionLists::choices()
{
    QFETCH(int, list);
    QFETCH(int, flag);
    QFETCH(QByteArray, oem);
    QFETCH(int, videos);
    QFETCH(int, relays);
    QFETCH(int, alarmouts);
    QFETCH(QByteArray, scenario);
    QFETCH(QStringList, expected);
    ConfigFixture fx(oem.constData());
    // As in frameRates, the scenario has to be in place before fx.start().
    if (!scenario.isEmpty()) {
        const QString path = fx.path("/tmp/scenario.ini");
        writeText(path, scenario);
        QVERIFY(DalSimLoadScenario(qPrintable(path)));
    }
    TConfig *c = fx.start();
    // Counts come from the edit copy's device description.
    auto *dev = editGroup<PropDevices>(IDX_PROP_DEVICES);
    // The record is filled after start() and before getdata, which has to see these counts when it
    // builds the list.
    dev->videos = videos;
    dev->alarms_relay = relays;
    dev->alarmouts = alarmouts;

    const QStringList texts = c->getdata(list, flag);
    // Three expected entries with "..." in the middle are shorthand for a longer list. Three real
    // choices, such as the split list for 8 cameras, have no "..." there and are compared in full.
    if (expected.size() == 3 && expected.at(1) == QLatin1String("...")) {
        // More than three texts are required, so the shorthand cannot pass on a list that has lost
        // its middle.
        QVERIFY(texts.size() > 3);
        QCOMPARE(texts.first(), expected.first());
        QCOMPARE(texts.last(), expected.last());
    } else {
        QCOMPARE(texts, expected);
    }
}

// The lists match names differently, though case counts in both kinds shown. A time zone is found
// by any part of its text, and the first match wins: "(GMT+0" occurs in zones 1 and 2 and gives 1.
// Providers and drivers need the whole name, so "PELCO" finds nothing. A name that is not found
// gives 0, the same answer as a match on the first entry.
void TestOptionLists::namedChoices_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("index");
    // The list constants are cast because QtTest checks the type of streamed data against the
    // column, which is int.
    QTest::newRow("provider") << int(IDX_DATA_DDNS_TYPE) << QByteArray("NO-IP") << 2;
    QTest::newRow("unknown provider") << int(IDX_DATA_DDNS_TYPE) << QByteArray("GESSO") << 0;
    QTest::newRow("provider, other case") << int(IDX_DATA_DDNS_TYPE) << QByteArray("dyndns") << 0;
    QTest::newRow("part of a zone") << int(IDX_DATA_TIMEZONE) << QByteArray("Berlin") << 1;
    QTest::newRow("first zone holding it") << int(IDX_DATA_TIMEZONE) << QByteArray("(GMT+0") << 1;
    QTest::newRow("zone, other case") << int(IDX_DATA_TIMEZONE) << QByteArray("berlin") << 0;
    QTest::newRow("no zone") << int(IDX_DATA_TIMEZONE) << QByteArray("Mars") << 0;
    QTest::newRow("driver") << int(IDX_DATA_PTZ_DRIVER) << QByteArray("PELCO-P") << 2;
    QTest::newRow("part of a driver") << int(IDX_DATA_PTZ_DRIVER) << QByteArray("PELCO") << 0;
    // "Hidden" is written to slot 4 of the table, but the count is 4, so the search has to stop at
    // slot 3.
    QTest::newRow("driver beyond the count") << int(IDX_DATA_PTZ_DRIVER) << QByteArray("Hidden") << 0;
}

void TestOptionLists::namedChoices()
{
    QFETCH(int, list);
    QFETCH(QByteArray, name);
    QFETCH(int, index);
    ConfigFixture fx;
    TConfig *c = fx.start();
    setZones({"(GMT-08:00) Pacific Time", "(GMT+01:00) Berlin, Rome", "(GMT+09:00) Seoul"});
    // Five names with a count of 4: the last one is in the record and still must not be found or
    // listed.
    setDrivers(4, {"None", "PELCO-D", "PELCO-P", "SAMSUNG-E", "Hidden"});
    QCOMPARE(c->getindexfromvalue(list, name.constData()), index);

    // The driver list shows every driver but entry 0 after "None".
    QCOMPARE(c->getdata(IDX_DATA_PTZ_DRIVER), QStringList({"None", "PELCO-D", "PELCO-P", "SAMSUNG-E"}));
    // Index 3 is the last one counted. Index 4 has a name in the table but lies beyond the count,
    // so it gives "None", as -1 does.
    QCOMPARE(c->getdriverfromindex(3), QByteArray("SAMSUNG-E"));
    QCOMPARE(c->getdriverfromindex(4), QByteArray("None"));
    QCOMPARE(c->getdriverfromindex(-1), QByteArray("None"));
    // A count beyond the record's table reads no further than the table.
    setDrivers(1000, {"None", "PELCO-D"});
    QCOMPARE(c->getdata(IDX_DATA_PTZ_DRIVER).size(), int(PROP_MAX_PTZDRV));
    // With a count of 0 the names still in the table are ignored: the list is empty and the search
    // gives 0.
    setDrivers(0, {"None", "PELCO-D"});
    QCOMPARE(c->getdata(IDX_DATA_PTZ_DRIVER), QStringList());
    QCOMPARE(c->getindexfromvalue(IDX_DATA_PTZ_DRIVER, "PELCO-D"), 0);
}

// The call column selects the lookup to try, and %1 in the message is replaced by the list number
// when the row runs.
void TestOptionLists::missingListsAreFatal_data()
{
    QTest::addColumn<int>("call");   // 0 getdata, 1 getvaluefromindex, 2 by value, 3 by name
    QTest::addColumn<int>("list");
    QTest::addColumn<QByteArray>("message");
    for (int list : {37, 63, -1, 1000})
        QTest::addRow("getdata %d", list) << 0 << list << QByteArray("TConfig::getdata idx:%1\n");
    // Having texts does not mean having values: lists 0 and 1 pass everyListHasChoices, yet asking
    // for their values aborts. The "i" after "vidx:0" is part of the expected text.
    for (int list : {0, 1, 10, 14, 17, 29, 37, 51, 53, 62, 63, -1})
        QTest::addRow("value of %d", list) << 1 << list << QByteArray("TConfig::getvaluefromindex idx:%1 vidx:0i\n");
    // The message stops at "param:", so what is printed for the looked-up value or name is not
    // checked.
    for (int list : {7, 25, 35, 47, 61, 63})
        QTest::addRow("index of a value in %d", list) << 2 << list << QByteArray("TConfig::getindexfromvalue idx:%1 param:");
    for (int list : {23, 22, 0})
        QTest::addRow("index of a name in %d", list) << 3 << list << QByteArray("TConfig::getindexfromvalue idx:%1 param:");
}

void TestOptionLists::missingListsAreFatal()
{
    QFETCH(int, call);
    QFETCH(int, list);
    QFETCH(QByteArray, message);
    ConfigFixture fx;
    TConfig *c = fx.start();
    int signal = 0;
    // TConfig is started in the parent, and the child inherits it through the fork. The 5 and the
    // "x" select the number and the name overload of getindexfromvalue.
    const QByteArray err = runInChild([&] {
        if (call == 0)
            c->getdata(list);
        else if (call == 1)
            c->getvaluefromindex(list, 0);
        else if (call == 2)
            c->getindexfromvalue(list, 5);
        else
            c->getindexfromvalue(list, "x");
    }, &signal);
    // A lookup that returns normally leaves 0 here and fails the row.
    QCOMPARE(signal, SIGABRT);
    // For list 37 and getdata, the text sought is "TConfig::getdata idx:37" with its line end. It
    // only has to be contained, because other output may be on stderr too.
    QVERIFY2(err.contains(QString::fromLatin1(message).arg(list).toLatin1()), err.constData());
}

// The moc output is included below because the Q_OBJECT class is defined in this source file, so
// its generated code needs the class definition above it.
DVR_TEST_GUILESS_MAIN(TestOptionLists)
#include "tst_optionlists.moc"
