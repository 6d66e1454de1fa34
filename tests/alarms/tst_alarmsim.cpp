// The simulated board's sensor inputs: driven by a test, or switched by the
// scenario on the simulated clock.
#include "dalsim_test.h"
#include "sandbox.h"

#include <QFile>
#include <QtTest>

#include <mutex>
#include <vector>
#include "testmain.h"

namespace {

struct SensorEvent {
    int ch;
    int state;
    int time;    // simulated time of the tick before it
};

struct Recorder {
    std::mutex m;
    int lastTick = 0;
    std::vector<SensorEvent> events;
};

int ioCb(void *ctx, int type, int ch, int data)
{
    Recorder *r = static_cast<Recorder *>(ctx);
    std::lock_guard<std::mutex> g(r->m);
    if (type == CBT_IO_TIME)
        r->lastTick = data;
    else if (type == CBT_IO_SENSOR)
        r->events.push_back({ch, data, r->lastTick});
    return 0;
}

} // namespace

class TestAlarmSim : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void testDrivesSensor();
    void sensorKind_data();
    void sensorKind();
    void scenarioCycle_data();
    void scenarioCycle();

private:
    void start(Recorder *r);
    Sandbox m_box;
};

void TestAlarmSim::cleanup()
{
    qunsetenv("DAL_SIM_SCENARIO");
    DalSimReset();
}

void TestAlarmSim::start(Recorder *r)
{
    DalSimReset();
    DalInit();
    DalIoSetCb(ioCb, r);
    DalSimSetManualTick(true);
    DalStart();
}

void TestAlarmSim::testDrivesSensor()
{
    Recorder r;
    start(&r);
    DalSimSetSensor(5, 1);
    QCOMPARE(DalSimSensorState(5), 1);
    DalSimSetSensor(5, 0);
    QVERIFY(DalSimWaitIdle());
    QCOMPARE(DalSimSensorState(5), 0);
    std::lock_guard<std::mutex> g(r.m);
    QCOMPARE(int(r.events.size()), 2);
    QCOMPARE(r.events[0].ch, 5);
    QCOMPARE(r.events[0].state, 1);
    QCOMPARE(r.events[1].state, 0);
}

// Kinds handed to DalIoSetSensor for sensor 2 (1 normally open, 0 normally
// closed), the state the input was in before, and the states the board
// reports: the first kind names the wiring; a later change of kind with
// the contact as it is turns the input's state over.
void TestAlarmSim::sensorKind_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<int>("before");
    QTest::addColumn<QList<int>>("reported");

    using L = QList<int>;
    QTest::newRow("first kind: no change") << L{0} << 0 << L{};
    QTest::newRow("same kind again") << L{1, 1} << 0 << L{};
    QTest::newRow("open to closed at rest: active") << L{1, 0} << 0 << L{1};
    QTest::newRow("closed to open while active: at rest") << L{0, 1} << 1 << L{0};
    QTest::newRow("changed and changed back") << L{1, 0, 1} << 0 << L{1, 0};
}

void TestAlarmSim::sensorKind()
{
    QFETCH(QList<int>, kinds);
    QFETCH(int, before);
    QFETCH(QList<int>, reported);
    Recorder r;
    start(&r);
    if (before)
        DalSimSetSensor(2, 1);
    QVERIFY(DalSimWaitIdle());
    {
        std::lock_guard<std::mutex> g(r.m);
        r.events.clear();
    }
    for (int kind : kinds)
        QCOMPARE(DalIoSetSensor(2, 1, kind), 0);
    QVERIFY(DalSimWaitIdle());
    QCOMPARE(DalSimSensorKind(2), kinds.last());
    QList<int> seen;
    {
        std::lock_guard<std::mutex> g(r.m);
        for (const SensorEvent &e : r.events) {
            QCOMPARE(e.ch, 2);
            seen << e.state;
        }
    }
    QCOMPARE(seen, reported);
    QCOMPARE(DalSimSensorState(2), reported.isEmpty() ? before : reported.last());
}

void TestAlarmSim::scenarioCycle_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("pairs");     // sensor starts within 10 ticks

    QTest::newRow("every 5 s for 2 s") << "1,5,2" << 2;
    QTest::newRow("hold not below the period") << "1,5,5" << 0;
    QTest::newRow("sensor out of range") << "16,5,2" << 0;
    QTest::newRow("not three numbers") << "1,5" << 0;
}

void TestAlarmSim::scenarioCycle()
{
    QFETCH(QString, value);
    QFETCH(int, pairs);

    const QString path = m_box.path("/tmp/scenario.ini");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[alarm]\nsensor_cycle=" + value.toLatin1() + "\n");
    f.close();
    qputenv("DAL_SIM_SCENARIO", QFile::encodeName(path));

    Recorder r;
    start(&r);
    QCOMPARE(DalSimTick(10), 10);
    QVERIFY(DalSimWaitIdle());

    std::lock_guard<std::mutex> g(r.m);
    // Ten ticks hold two period starts whatever the clock's phase.
    int ons = 0;
    for (const SensorEvent &e : r.events) {
        QCOMPARE(e.ch, 1);
        QCOMPARE(e.time % 5, e.state ? 0 : 2);
        ons += e.state;
    }
    QCOMPARE(ons, pairs);
}

DVR_TEST_MAIN(TestAlarmSim)
#include "tst_alarmsim.moc"
