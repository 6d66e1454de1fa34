// The simulated board's own events: a camera losing and regaining its
// signal, POS lines on a POS camera, network-service results after a delay
// and the playback time.
#include "dalsim_test.h"

#include <QtTest>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>
#include "testmain.h"

namespace {

// One callback call in a common form. cb says which callback it was, and the meaning of a and b
// depends on it: camera and state for VIN, whole seconds and picture width for DEC.
struct Ev {
    int cb, type, a, b;
    std::string text;
};

// Written by the callbacks while the test reads it, so both sides take the mutex. of returns a
// copy, which can be examined without the lock.
struct Recorder {
    std::mutex m;
    std::vector<Ev> ev;
    void add(Ev e)
    {
        std::lock_guard<std::mutex> g(m);
        ev.push_back(std::move(e));
    }
    std::vector<Ev> of(int cb, int type) 
    {
        std::lock_guard<std::mutex> g(m);
        std::vector<Ev> out;
        for (const Ev &e : ev)
            if (e.cb == cb && e.type == type)
                out.push_back(e);
        return out;
    }
};

enum { VIN, POS, NESE, ENC, DEC };

int vinCb(void *ctx, int type, const VinEvent *ev, void *)
{
    static_cast<Recorder *>(ctx)->add({VIN, type, ev->ch, ev->state, {}});
    return 0;
}
int posCb(void *ctx, int type, int ch, int value, char *text)
{
    // A null text becomes an empty one, since a std::string must not be built from a null pointer.
    static_cast<Recorder *>(ctx)->add({POS, type, ch, value, text ? text : ""});
    return 0;
}
int neseCb(void *ctx, int type, int *info, char *state)
{
    static_cast<Recorder *>(ctx)->add({NESE, type, info ? info[0] : 0, 0, state ? state : ""});
    return 0;
}
int encCb(void *ctx, int type, int ch, int data, const char *msg)
{
    static_cast<Recorder *>(ctx)->add({ENC, type, ch, data, msg ? msg : ""});
    return 0;
}
int decCb(void *ctx, int type, DecInfoBlock *info)
{
    // The conversion cuts the fraction off, so 3620.0 is kept as 3620. The width is always that of
    // channel 0.
    static_cast<Recorder *>(ctx)->add({DEC, type, int(info->time.sec), info->ch[0].width, {}});
    return 0;
}

} // namespace

class TestDalEvents : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void videoLossAndRestore();
    void sourcesOffWithManualTicksByDefault();
    void posLinesOnPosCamera();
    void neseResultsAfterDelay();
    void playbackTime();

private:
    void start(Recorder &r);
};

void TestDalEvents::init()
{
    DalSimReset();
}

void TestDalEvents::cleanup()
{
    DalStop();
    DalSimReset();
}

void TestDalEvents::start(Recorder &r)
{
    DalInit();
    DalVinSetCb(vinCb, &r);
    DalPosSetCb(posCb, &r);
    DalNeseSetCb(neseCb, &r);
    DalEncrSetCb(nullptr, encCb, &r);
    DalDecSetCb(decCb, &r);
    // The callbacks and manual ticks are set before DalStart, so the first event already finds its
    // recorder and the clock does not run ahead.
    DalSimSetManualTick(true);
    DalStart();
}

void TestDalEvents::videoLossAndRestore()
{
    Recorder r;
    start(r);
    DalSimEventSources(true);
    // The loss is due on the 30th tick: 29 must give nothing, one more gives it, and a further 15
    // bring the signal back.
    DalSimTick(29);
    QVERIFY(DalSimWaitIdle());
    QCOMPARE(int(r.of(VIN, CBT_VIN_VL).size()), 0);

    DalSimTick(1);
    QVERIFY(DalSimWaitIdle());
    auto vl = r.of(VIN, CBT_VIN_VL);
    QCOMPARE(int(vl.size()), 1);
    QCOMPARE(vl[0].a, 15);      // the last of the 16 cameras
    QCOMPARE(vl[0].b, 1);
    VinInfo info;
    memset(&info, 0, sizeof info);
    // Asking for the camera's state must agree with the event that was sent: novideo is 1 during
    // the loss and 0 after it.
    DalVinGetInfo(15, &info);
    QCOMPARE(info.novideo, 1);

    DalSimTick(15);
    QVERIFY(DalSimWaitIdle());
    vl = r.of(VIN, CBT_VIN_VL);
    QCOMPARE(int(vl.size()), 2);
    QCOMPARE(vl[1].b, 0);
    DalVinGetInfo(15, &info);
    QCOMPARE(info.novideo, 0);
}

void TestDalEvents::sourcesOffWithManualTicksByDefault()
{
    Recorder r;
    start(r);
    // 40 ticks are more than the 30 that bring a loss when the sources are on.
    DalSimTick(40);
    QVERIFY(DalSimWaitIdle());
    QCOMPARE(int(r.of(VIN, CBT_VIN_VL).size()), 0);
}

void TestDalEvents::posLinesOnPosCamera()
{
    Recorder r;
    start(r);
    DalSimEventSources(true);
    DalSimTick(20);
    QVERIFY(DalSimWaitIdle());
    QCOMPARE(int(r.of(POS, CBT_POS_TEXTIN).size()), 0);   // no POS camera yet

    PosCfg cfg;
    memset(&cfg, 0, sizeof cfg);
    // -1 marks a port without a camera. Left at 0 by the memset, each port would name camera 0.
    for (auto &p : cfg.port)
        p.channel = -1;
    cfg.port[1].channel = 2;
    QCOMPARE(DalPosSet(&cfg), 0);
    DalSimTick(20);
    QVERIFY(DalSimWaitIdle());
    const auto pos = r.of(POS, CBT_POS_TEXTIN);
    QCOMPARE(int(pos.size()), 1);
    QCOMPARE(pos[0].a, 2);
    QVERIFY(!pos[0].text.empty());
}

void TestDalEvents::neseResultsAfterDelay()
{
    Recorder r;
    start(r);
    DdnsCfg ddns;
    memset(&ddns, 0, sizeof ddns);
    QCOMPARE(DalNeseTestDdns(&ddns), 0);
    QCOMPARE(DalSimPendingNese(), 1);
    // The result needs three ticks: after two it is still pending, and the third delivers it and
    // empties the queue.
    DalSimTick(2);
    QVERIFY(DalSimWaitIdle());
    QCOMPARE(int(r.of(NESE, CBT_NESE_DDNS_TEST_OK).size()), 0);
    DalSimTick(1);
    QVERIFY(DalSimWaitIdle());
    QCOMPARE(int(r.of(NESE, CBT_NESE_DDNS_TEST_OK).size()), 1);
    QCOMPARE(DalSimPendingNese(), 0);

    // A registration reports its end; an empty host registers nothing.
    QCOMPARE(DalNeseSetDdns(&ddns), 0);
    qstrncpy(ddns.host, "unit.example.net", sizeof ddns.host);
    QCOMPARE(DalNeseSetDdns(&ddns), 0);
    QCOMPARE(DalNeseSetNtp("pool.ntp.org", 3600), 0);
    // The clock moves on while the answer is on its way (as it does from
    // the library's start to its first tick).
    DalSysSetTime(DalSimClock() + 1000);
    DalSimTick(5);
    QVERIFY(DalSimWaitIdle());
    // Two registrations were made but only the one with a host reports, so a single event is
    // expected.
    QCOMPARE(int(r.of(NESE, CBT_NESE_DDNS_UPDATE).size()), 1);
    const auto ntp = r.of(NESE, CBT_NESE_NTP_SET);
    QCOMPARE(int(ntp.size()), 1);
    // The server's time is the clock's as the answer arrives: the unit has
    // nothing to correct, and never sets its clock back.
    QCOMPARE(int64_t(ntp[0].a), DalSimClock());
}

void TestDalEvents::playbackTime()
{
    Recorder r;
    start(r);
    DalSimEventSources(true);
    // The decoder plays a recorded date of the database: the third.
    DalSimRecDbClear();
    for (int d = 1; d <= 3; ++d)
        DalSimRecDbAddRecording(2026, 2, d, 0, 0, 0, 0, 86400);
    Db6File *db = Db6fOpen("/data0/data.db6", "/", 0, 0, 1, 0);
    DbDate date{};
    QCOMPARE(Db6fReadDate(db, 2, 1, &date), 1);
    Db6fClose(db);
    QCOMPARE(DalDecStart("/data0/data.db6", date.day_id, 3600.0, 2.0, 0, 0), 0);
    QVERIFY(DalSimWaitIdle());
    // Starting the decoder may already have sent times, so the ticks are counted from here.
    const int before = int(r.of(DEC, CBT_DEC_TIME).size());
    DalSimTick(10);
    QVERIFY(DalSimWaitIdle());
    const auto t = r.of(DEC, CBT_DEC_TIME);
    QCOMPARE(int(t.size()), before + 10);
    // Ten ticks at rate 2.0 from second 3600 give 3600 + 10 * 2 = 3620.
    QCOMPARE(t.back().a, 3620);
    QVERIFY(!r.of(DEC, 0).empty());   // picture data of camera 0
    QCOMPARE(r.of(DEC, 0).back().b, 704);

    DalDecStop();
    DalSimTick(3);
    QVERIFY(DalSimWaitIdle());
    // Ticks after the stop add no times, so the count stays where the ten ticks left it.
    QCOMPARE(int(r.of(DEC, CBT_DEC_TIME).size()), before + 10);
}

DVR_TEST_MAIN(TestDalEvents)
#include "tst_dalevents.moc"
