// The recording configuration answer, the network-stream record, the
// bandwidth estimates and the camera signal table.
#include "../dvrapi/apifixture.h"

#include "devicelayer.h"
#include "inifile.h"

#include <QtTest>

#include <cstring>
#include <ctime>
#include "testmain.h"

namespace {

// The value 5 lies outside the indexes 1 to 4 that the four groups get, so a frame-rate index read
// back from an answer tells which table it came from.
const int kRecordFps = 5;      // frame-rate index of the RECORD items; group g uses g + 1

// The weekday is written by hand and not worked out by mktime, so it has to change together with
// the date.
struct tm tuesday(int hour, int minute)
{
    struct tm t;
    memset(&t, 0, sizeof t);
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;              // March
    t.tm_mday = 10;
    t.tm_wday = 2;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

// Everything not named here stays zero, including the resolution, quality and audio fields; one
// rate serves both continuous and event recording.
PropRecordItem item(int type, int fps)
{
    PropRecordItem it;
    memset(&it, 0, sizeof it);
    it.recType = (unsigned char)type;
    it.contFps = (unsigned char)fps;
    it.evtFps = (unsigned char)fps;
    return it;
}

} // namespace

// The tests share the global g_api and the simulated device layer. QtTest runs init() before each
// test and each data row, so a test may change properties freely as long as init() sets them back.
class TestEncCfg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void panic_data();
    void panic();
    void schedule_data();
    void schedule();
    void itemFields();
    void eventMasks();
    void frameRateOutOfRange();
    void recBandwidth_data();
    void recBandwidth();
    void checkCamera_data();
    void checkCamera();
    void callbackFillsTheLibrarysBuffer();

private:
    std::unique_ptr<ApiFixture> m_fx;
};

// The fixture has to exist before initApi() runs, and it lives as long as the test object because
// checkCamera() takes its file path from it.
void TestEncCfg::initTestCase()
{
    m_fx.reset(new ApiFixture);
    g_api.initApi();
}

// Builds the common starting point: four cameras, no panic, the schedule off, and RECORD and the
// groups filled with continuous items that differ in their frame-rate index alone.
void TestEncCfg::init()
{
    DalSimReset();
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->videos = 4;
    ApiFixture::edit<PropDevices>(IDX_PROP_DEVICES)->videos = 4;
    // The capabilities are read again after the simulation reset, since frameRateOutOfRange()
    // takes its limits from them.
    TDVRAPI::getCaps(nullptr, &g_api.m_avcCaps, nullptr);
    // panic() leaves this flag set, and it would override the tables in the tests that follow.
    g_api.m_fPanic = 0;
    PropRecord *rec = ApiFixture::work<PropRecord>(IDX_PROP_RECORD);
    PropGroup *group = ApiFixture::work<PropGroup>(IDX_PROP_GROUP);
    for (int ch = 0; ch < PROP_MAX_CH; ++ch) {
        // Type 1 is continuous recording without events; itemFields() covers types 0, 2 and 3.
        rec->data[ch] = item(1, kRecordFps);
        for (int g = 0; g < 4; ++g)
            group->data[g][ch] = item(1, g + 1);
    }
    // With the schedule zeroed it is off, so the RECORD items apply until a test switches it on.
    // The zeroed event table leaves the masks empty.
    memset(ApiFixture::work<PropSchedule>(IDX_PROP_SCHEDULE), 0, sizeof(PropSchedule));
    memset(ApiFixture::work<PropHoliday>(IDX_PROP_HOLIDAY), 0, sizeof(PropHoliday));
    memset(ApiFixture::work<PropEvent>(IDX_PROP_EVENT), 0, sizeof(PropEvent));
    // frameRateOutOfRange() and recBandwidth() disable cameras, which would otherwise stay
    // disabled for later tests.
    for (PropCameraItem &c : ApiFixture::edit<PropCamera>(IDX_PROP_CAMERA)->data)
        c.disableOn = 0;
}

// The expected frame-rate index depends on the number of cameras: 3 for sixteen, 1 for eight, 0
// for four.
void TestEncCfg::panic_data()
{
    QTest::addColumn<int>("videos");
    QTest::addColumn<int>("fidx");
    QTest::newRow("16 cameras") << 16 << 3;
    QTest::newRow("8 cameras") << 8 << 1;
    QTest::newRow("4 cameras") << 4 << 0;
}

void TestEncCfg::panic()
{
    QFETCH(int, videos);
    QFETCH(int, fidx);
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->videos = videos;
    ApiFixture::work<PropSchedule>(IDX_PROP_SCHEDULE)->on = 1;   // panic wins over everything
    // Cell value 4 means no recording, so without panic this schedule would give an all-zero
    // answer.
    memset(ApiFixture::work<PropSchedule>(IDX_PROP_SCHEDULE)->data, 4, sizeof(PropSchedule::data));
    // Value 3 sets all three event sources for each camera, yet the expected item has empty masks:
    // panic has to ignore the event table too.
    memset(ApiFixture::work<PropEvent>(IDX_PROP_EVENT)->evts, 3, sizeof(PropEvent::evts));
    g_api.m_fPanic = 1;
    const struct tm now = tuesday(10, 0);
    RecCfg out;
    // The pattern makes a byte that runEncCfg() fails to write show up in the memcmp below.
    memset(&out, 0xaa, sizeof out);
    QCOMPARE(g_api.runEncCfg(&now, &out), 0);

    RecCfgItem want;
    memset(&want, 0, sizeof want);
    want.audio = 1;
    want.conti_on = 1;
    want.conti_quality = 3;
    want.conti_fidx = fidx;
    const RecCfgItem zero{};
    // All 32 channels are compared as raw bytes. Those below the camera count must equal the panic
    // item, the rest must be zero.
    for (int ch = 0; ch < 32; ++ch)
        QVERIFY2(memcmp(&out.ch[ch], ch < videos ? &want : &zero, sizeof want) == 0, qPrintable(QString::number(ch)));
}

void TestEncCfg::schedule_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("scheduleOn");
    QTest::addColumn<bool>("holidaysOn");
    QTest::addColumn<bool>("dayMarked");
    QTest::addColumn<int>("cellValue");     // written into the tested cell
    QTest::addColumn<int>("fidx");          // identifies the items used; -1: nothing recorded

    // Row 2 (Tuesday): cell 83 = group B, cell 84 = group C; row 7 = group D.
    QTest::newRow("schedule off: RECORD") << 13 << 59 << false << true << true << 0 << kRecordFps;
    // A cell covers ten minutes: 13 * 6 + 59 / 10 = 83. Its value 1 picks group B, whose items
    // carry index 2.
    QTest::newRow("Tuesday 13:59 is cell 83") << 13 << 59 << true << false << false << 1 << 2;
    QTest::newRow("Tuesday 14:00 is cell 84") << 14 << 0 << true << false << false << 2 << 3;
    // The weekday cell holds 2, which would give index 3; the expected 4 shows that row 7 with its
    // value 3, group D, was used instead.
    QTest::newRow("holiday row on a marked day") << 14 << 0 << true << true << true << 2 << 4;
    QTest::newRow("holidays off: weekday row") << 14 << 0 << true << false << true << 2 << 3;
    QTest::newRow("holidays on, day not marked") << 14 << 0 << true << true << false << 2 << 3;
    QTest::newRow("cell of no recording") << 14 << 0 << true << false << false << 4 << -1;
    // A value that names no group is treated like the no-recording value 4 and must not be used as
    // an index into the groups.
    QTest::newRow("cell value outside the list") << 14 << 0 << true << false << false << 9 << -1;
}

void TestEncCfg::schedule()
{
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(bool, scheduleOn);
    QFETCH(bool, holidaysOn);
    QFETCH(bool, dayMarked);
    QFETCH(int, cellValue);
    QFETCH(int, fidx);

    PropSchedule *s = ApiFixture::work<PropSchedule>(IDX_PROP_SCHEDULE);
    memset(s->data, 0, sizeof s->data);
    s->on = scheduleOn;
    s->holiydayOn = holidaysOn;
    // Neighbouring cells hold different groups, so a lookup that is one cell off returns another
    // frame-rate index.
    s->data[2][83] = 1;
    s->data[2][84] = 2;
    memset(s->data[7], 3, sizeof s->data[7]);
    // Written after the defaults so that the row's value replaces them in the tested cell; 14:00
    // gives 14 * 6 + 0 = 84.
    s->data[2][hour * 6 + minute / 10] = (unsigned char)cellValue;
    const struct tm now = tuesday(hour, minute);
    // The month index counts from 0 and the day index from 1, as in struct tm, so 10 March is
    // data[2][10].
    ApiFixture::work<PropHoliday>(IDX_PROP_HOLIDAY)->data[now.tm_mon][now.tm_mday] = dayMarked;

    RecCfg out;
    memset(&out, 0xaa, sizeof out);
    g_api.runEncCfg(&now, &out);
    // With no recording the whole answer has to be zero, including the channels past the camera
    // count, in spite of the 0xaa fill.
    if (fidx < 0) {
        const RecCfg zero{};
        QVERIFY(memcmp(&out, &zero, sizeof out) == 0);
        return;
    }
    for (int ch = 0; ch < 4; ++ch) {
        QCOMPARE(out.ch[ch].conti_on, 1);
        QCOMPARE(out.ch[ch].conti_fidx, fidx);
    }
    // The unit has four cameras, so channel 4 stays off although init() filled its item as well.
    QCOMPARE(out.ch[4].conti_on, 0);
}

// Gives the continuous and the event half of one item different values, so that a mix-up of the
// two shows. Resolution, rate and pre-alarm pass through unchanged, while quality and event
// duration are converted.
void TestEncCfg::itemFields()
{
    PropRecordItem &it = ApiFixture::work<PropRecord>(IDX_PROP_RECORD)->data[1];
    it.recType = 3;
    it.audioRec = 1;
    it.contRes = 2;
    // Quality runs the other way in the answer: 0 here becomes 3, and the 3 of evtQuality becomes
    // 0.
    it.contQuality = 0;     // Super
    it.contFps = 9;
    it.evtRes = 1;
    it.evtQuality = 3;      // Low
    it.evtFps = 7;
    // This is a list index, not seconds; the answer carries the seconds.
    it.evtDur = 10;         // 15 s
    it.preAlarm = 3;
    ApiFixture::work<PropRecord>(IDX_PROP_RECORD)->data[2] = item(2, 0);
    ApiFixture::work<PropRecord>(IDX_PROP_RECORD)->data[3] = item(0, 0);
    RecCfg out;
    const struct tm now = tuesday(0, 0);
    g_api.runEncCfg(&now, &out);

    const RecCfgItem &r = out.ch[1];
    QCOMPARE(r.audio, 1);
    QCOMPARE(r.conti_on, 1);
    QCOMPARE(r.event_on, 1);
    QCOMPARE(r.conti_ridx, 2);
    QCOMPARE(r.conti_quality, 3);
    QCOMPARE(r.conti_fidx, 9);
    QCOMPARE(r.event_ridx, 1);
    QCOMPARE(r.event_quality, 0);
    QCOMPARE(r.event_fidx, 7);
    QCOMPARE(r.event_dur, 15);
    QCOMPARE(r.pre_dur, 3);
    QCOMPARE(out.ch[2].conti_on, 0);     // "Event"
    QCOMPARE(out.ch[2].event_on, 1);
    QCOMPARE(out.ch[3].conti_on, 0);     // "None"
    QCOMPARE(out.ch[3].event_on, 0);
}

void TestEncCfg::eventMasks()
{
    // Camera 0's row: source 0 all three, 1 text only, 2 sensor, 3 motion,
    // 5 (beyond the four cameras) all three.
    unsigned char *row = ApiFixture::work<PropEvent>(IDX_PROP_EVENT)->evts[0];
    row[0] = 3;
    row[1] = 4;
    row[2] = 1;
    row[3] = 2;
    row[5] = 3;
    RecCfg out;
    const struct tm now = tuesday(0, 0);
    g_api.runEncCfg(&now, &out);
    // Bit n stands for source n. Sensor is set for sources 0 and 2 (1 + 4), motion for 0 and 3 (1
    // + 8), text for 0 and 1 (1 + 2). Source 5 must not appear because the unit has four cameras.
    QCOMPARE(out.ch[0].event_sen_mask, 0x5u);
    QCOMPARE(out.ch[0].event_md_mask, 0x9u);
    QCOMPARE(out.ch[0].event_ti_mask, 0x3u);
    QCOMPARE(out.ch[1].event_sen_mask | out.ch[1].event_md_mask | out.ch[1].event_ti_mask, 0u);

    // Sixteen cameras: source 15 is the highest bit set.
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->videos = 16;
    row[15] = 3;
    g_api.runEncCfg(&now, &out);
    // With sixteen cameras source 5 counts too: bits 0, 2, 5 and 15 give 0x1 + 0x4 + 0x20 +
    // 0x8000.
    QCOMPARE(out.ch[0].event_sen_mask, 0x8025u);
}

void TestEncCfg::frameRateOutOfRange()
{
    const int steps = g_api.m_avcCaps.num_fidx;
    // Above 2, the last valid index steps - 1 differs from both fallback values, 0 and 1, so a
    // kept value can't be mistaken for a replaced one.
    QVERIFY(steps > 2);
    // Valid indexes run from 0 to steps - 1, so steps is the first one out of range. The recording
    // answer replaces it with 0.
    ApiFixture::work<PropRecord>(IDX_PROP_RECORD)->data[0] = item(3, steps);
    RecCfg out;
    const struct tm now = tuesday(0, 0);
    g_api.runEncCfg(&now, &out);
    QCOMPARE(out.ch[0].conti_fidx, 0);
    QCOMPARE(out.ch[0].event_fidx, 0);

    PropNetControl net;
    memset(&net, 0, sizeof net);
    net.streamOn[0] = 1;
    // The network record replaces the same bad index with 1, not 0, while the valid loFps beside
    // it is kept.
    net.streams[0].hiFps = (unsigned char)steps;
    net.streams[0].loFps = (unsigned char)(steps - 1);
    net.streamOn[1] = 1;                                 // camera 1 is disabled
    PropCamera *cams = ApiFixture::edit<PropCamera>(IDX_PROP_CAMERA);
    cams->data[1].disableOn = 1;
    EncnCfg cfg;
    // Filled with a pattern so that the zero checks on the unused channel 4 and on the reserved
    // fields prove that buildEncnCfg() wrote them.
    memset(&cfg, 0xaa, sizeof cfg);
    TDVRAPI::buildEncnCfg(&g_api.m_avcCaps, &cfg, &net, cams->data);
    QCOMPARE(int(cfg.ch[0].hi_on), 1);
    QCOMPARE(int(cfg.ch[0].hi_fidx), 1);
    QCOMPARE(int(cfg.ch[0].lo_fidx), steps - 1);
    // The request was zeroed, yet the low stream comes out with the last resolution index.
    QCOMPARE(int(cfg.ch[0].lo_res), g_api.m_avcCaps.num_nridx - 1);
    QCOMPARE(int(cfg.ch[1].hi_on), 0);
    QCOMPARE(int(cfg.ch[1].lo_on), 0);
    const EncnCfgItem zero{};
    QVERIFY(memcmp(&cfg.ch[4], &zero, sizeof zero) == 0);
    QCOMPARE(int(cfg.ch[0].reserved10), 0);
    QCOMPARE(int(cfg.ch[0].reserved18), 0);
}

void TestEncCfg::recBandwidth_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<int>("expect");   // 0 none, 1 continuous, 2 event, 3 the larger

    QTest::newRow("Conti") << 1 << false << 1;
    QTest::newRow("Event") << 2 << false << 2;
    QTest::newRow("C/E") << 3 << false << 3;
    QTest::newRow("None") << 0 << false << 0;
    QTest::newRow("disabled camera") << 3 << true << 0;
}

void TestEncCfg::recBandwidth()
{
    QFETCH(int, type);
    QFETCH(bool, disabled);
    QFETCH(int, expect);
    PropRecordItem items[PROP_MAX_CH];
    memset(items, 0, sizeof items);
    // The other items are zero, type 0, and add nothing, so the total is the share of camera 2
    // alone.
    PropRecordItem &it = items[2];
    it.recType = (unsigned char)type;
    it.contRes = 1;
    it.contFps = 4;
    it.contQuality = 1;     // High
    it.evtRes = 0;
    it.evtFps = 9;
    it.evtQuality = 0;      // Super
    // recBandwidth() gets the record items alone as its argument; whether a camera is disabled
    // comes from the camera properties.
    ApiFixture::edit<PropCamera>(IDX_PROP_CAMERA)->data[2].disableOn = disabled;

    // The last argument is the converted quality, 3 minus the stored one: 1 becomes 2 here, and 0
    // becomes 3 for the event rate. The division by 8 is done in integers.
    const int cont = DalEncrBitrate(2, 1, 4, 2) / 8;
    const int evt = DalEncrBitrate(2, 0, 9, 3) / 8;
    // Two different rates above zero keep the cases apart: for C/E, the continuous rate or the sum
    // of both would miss the expected larger one.
    QVERIFY(cont > 0 && evt > cont);
    const double want = expect == 1 ? cont : expect == 2 ? evt : expect == 3 ? qMax(cont, evt) : 0;
    QCOMPARE(TDVRAPI::recBandwidth(items), want);
}

void TestEncCfg::checkCamera_data()
{
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<QList<double>>("fps");   // camera 0.. frame rates, 0 as the standard has it
    QTest::addColumn<QStringList>("texts");

    using F = QList<double>;
    // Scenario keys name cameras counted from 0: nosignal=1 is the second text, hd=2 the third.
    QTest::newRow("NTSC") << QByteArray("[video]\nstandard=ntsc\nnosignal=1\nhd=2\n") << F{}
                          << QStringList{"NTSC", "No Video", "1080P30", "NTSC"};
    QTest::newRow("PAL") << QByteArray("[video]\nstandard=pal\nhd=3\n") << F{}
                         << QStringList{"PAL", "PAL", "PAL", "1080P25"};
    // The measured rate decides, not the configured standard: camera 2 at 50 is PAL although the
    // scenario says ntsc.
    QTest::newRow("NTSC at 29.97 and 59.94, PAL at 50")
        << QByteArray("[video]\nstandard=ntsc\n") << F{29.97, 59.94, 50.0, 30.0}
        << QStringList{"NTSC", "NTSC", "PAL", "NTSC"};
}

void TestEncCfg::checkCamera()
{
    QFETCH(QByteArray, scenario);
    QFETCH(QList<double>, fps);
    QFETCH(QStringList, texts);
    const QString file = m_fx->box().path("/tmp/scenario.ini");
    writeText(file, scenario);
    QVERIFY(DalSimLoadScenario(file.toLocal8Bit().constData()));
    // Set after the scenario is loaded, so that these rates apply on top of it.
    for (int ch = 0; ch < fps.size(); ++ch)
        DalSimSetCameraFps(ch, fps[ch]);
    // Stale contents in all entries, so that texts, sizes and the cleared entry 4 must come from
    // checkCamera().
    memset(g_api.m_camSignal, 0x55, sizeof g_api.m_camSignal);

    g_api.checkCamera();
    for (int ch = 0; ch < 4; ++ch)
        QCOMPARE(QString::fromLatin1(g_api.m_camSignal[ch].text), texts[ch]);
    for (int ch = 0; ch < 4; ++ch) {
        if (texts[ch] == "No Video")
            QCOMPARE(g_api.m_camSignal[ch].width, 0);
        else if (!texts[ch].startsWith("1080"))
            QCOMPARE(g_api.m_camSignal[ch].width, 960);
    }
    // The pattern has to match a whole text. The last data row has no HD camera, gets -1 and skips
    // the size checks.
    const int hdCh = texts.indexOf(QRegularExpression("1080.*"));
    if (hdCh >= 0) {
        const TDVRAPI::CamSignal hd = g_api.m_camSignal[hdCh];
        QCOMPARE(hd.width, 1920);
        QCOMPARE(hd.height, 1080);
        QCOMPARE(hd.vridx, 2);
    }
    // Cameras beyond the four of the unit are cleared.
    const TDVRAPI::CamSignal zero{};
    QVERIFY(memcmp(&g_api.m_camSignal[4], &zero, sizeof zero) == 0);
    for (int ch = 0; ch < fps.size(); ++ch)
        DalSimSetCameraFps(ch, 0.0);
}

// The library asks through the registered callback on its own thread.
void TestEncCfg::callbackFillsTheLibrarysBuffer()
{
    ApiFixture::work<PropRecord>(IDX_PROP_RECORD)->data[3] = item(3, 2);
    // Registered before the library starts, so that the request that encStart() brings about finds
    // the callback.
    DalEncrSetCb(CbEncCfg, nullptr, &g_api);
    DalStart();
    DalSimSetManualTick(true);
    g_api.encStart();
    // The answer is produced on another thread; it may be read once the library is idle.
    QVERIFY(DalSimWaitIdle());
    const RecCfg cfg = DalSimLastRecCfg();
    QCOMPARE(cfg.ch[3].conti_on, 1);
    QCOMPARE(cfg.ch[3].event_on, 1);
    QCOMPARE(cfg.ch[3].conti_fidx, 2);
    QCOMPARE(cfg.ch[4].conti_on, 0);
    // The last DalCmd issued must begin with this word, which is nine characters long.
    QCOMPARE(DalSimLastArgs("DalCmd").substr(0, 9), std::string("timestamp"));
    DalStop();
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output is included below, after the class
// declaration.
DVR_TEST_MAIN(TestEncCfg)
#include "tst_enccfg.moc"
