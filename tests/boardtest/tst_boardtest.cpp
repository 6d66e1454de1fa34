// The factory board test's hooks: relays, spot layout, the marker file and
// watchdog, the reduced start-up and the medium scan.
#include "../dvrapi/apifixture.h"
#include "../dvrevents/notifyreceiver.h"

#include "devicelayer.h"
#include "tproperty.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include "testmain.h"

// Drives the board-test calls of g_api against the simulated device layer and checks what reached
// it, mostly through the recorded arguments of the last call. The API fixture is built once and
// shared by the tests, while the simulator and the received messages are reset before each test
// and each data row. A test sets its inputs in the device properties or in g_api, makes the call,
// then reads the simulator, the marker file or the receiver. Tests that need a running device
// layer call DalInit() first.
class TestBoardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void relays_data();
    void relays();
    void spotLayoutByCameras();
    void markerAndWatchdog();
    void reducedStartUp();
    void mediumScan();

private:
    PropDevices *devices() { return ApiFixture::work<PropDevices>(IDX_PROP_DEVICES); }

    std::unique_ptr<ApiFixture> m_fx;
    Receiver *m_rx = nullptr;
};

void TestBoardTest::initTestCase()
{
    m_fx.reset(new ApiFixture);
    g_api.initApi();
    m_rx = new Receiver(this);
}

void TestBoardTest::init()
{
    DalSimReset();
    // The medium scan expects exactly one detection message, so leftovers from an earlier test
    // would break its count.
    m_rx->msgs.clear();
}

void TestBoardTest::relays_data()
{
    QTest::addColumn<QByteArray>("board");
    QTest::addColumn<int>("arg");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    // Argument 0 switches the relays on, and 1 or 3 switches them off. An ordinary 16-relay board
    // sets the low 16 bits, 0000ffff, under a full mask; the RL62 boards get a zero mask and the
    // single value 1.
    QTest::newRow("ordinary board on") << QByteArray("SIM16") << 0 << "1111111111111111"
                                       << "mask:ffffffff value:0000ffff";
    QTest::newRow("ordinary board off") << QByteArray("SIM16") << 1 << "0" << "mask:ffffffff value:00000000";
    QTest::newRow("RL62A on") << QByteArray("BOARD_TYPE_RL62A") << 0 << "1" << "mask:00000000 value:00000001";
    QTest::newRow("RL62M off") << QByteArray("BOARD_TYPE_RL62M") << 3 << "0" << "mask:00000000 value:00000000";
}

void TestBoardTest::relays()
{
    QFETCH(QByteArray, board);
    QFETCH(int, arg);
    QFETCH(QString, text);
    QFETCH(QString, call);
    qstrncpy(devices()->board, board.constData(), sizeof devices()->board);
    QCOMPARE(g_api.runTestAlarm(arg), text);
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalIoRunAlarm")), call);
}

void TestBoardTest::spotLayoutByCameras()
{
    DalInit();
    g_api.runTestSpot();
    int cams[32];
    QCOMPARE(DalSimVoutLayout(2, cams), 2);
    // With the four-camera layout the last used cell, index 3, shows camera 3, and the next one
    // holds -1 for empty.
    QCOMPARE(cams[3], 3);
    QCOMPARE(cams[4], -1);
}

// A passing board leaves an ordinary "ok" marker and a watchdog that
// nothing clears; a failing one has no marker.
void TestBoardTest::markerAndWatchdog()
{
    const QString marker = m_fx->box().path("/dvr/board_ok.txt");
    g_api.runTestWdt(1);
    QFile f(marker);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The length 3 takes in the terminating zero, so the file holds 'o', 'k' and a zero byte.
    QCOMPARE(f.readAll(), QByteArray("ok", 3));
    const QFile::Permissions p = QFileInfo(marker).permissions();
    QVERIFY(!(p & (QFile::ExeOwner | QFile::WriteOther | QFile::ExeOther)));
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalIoSetWdt")), QString("on:1 sec:3"));
    g_api.runTestWdt(0);
    QVERIFY(!QFile::exists(marker));
}

void TestBoardTest::reducedStartUp()
{
    // Each decimal digit becomes one byte of the application info: 1047 gives 01 00 04 07.
    devices()->version = 1047;
    char arg0[] = "dvr", arg1[] = "-daemon";
    char *argv[] = {arg0, arg1, nullptr};
    DalInit();
    g_api.dvrTestInit(2, argv);
    QVERIFY(DalSimIsStarted());
    QVERIFY(QString::fromStdString(DalSimLastArgs("DalSetAppInfo")).endsWith("01000407"));
    // "-daemon": the fixed test address, no system network start.
    QCOMPARE(DalSimJournalCount("DalNetSetEth0"), 1);
    QVERIFY(QByteArray(g_api.m_macText).contains(':'));
    int cams[32];
    QCOMPARE(DalSimVoutLayout(2, cams), 2);
    DalStop();
}

void TestBoardTest::mediumScan()
{
    DalInit();
    DalBackupSetCb(CbTestBackup, &g_api);
    DalSimBackupMedium(true);
    // These two values must come back as val1 and val2 of the detection message.
    g_api.m_bdWin = 3;
    g_api.m_bdAct = 4;
    QCOMPARE(g_api.runTestScanBd(), QString("Please wait"));
    QVERIFY(DalSimWaitIdle());
    QTRY_COMPARE(m_rx->of(SIG_BD_DETECT).size(), 1);
    QCOMPARE(m_rx->of(SIG_BD_DETECT)[0].val1, 3);
    QCOMPARE(m_rx->of(SIG_BD_DETECT)[0].val2, 4);
}

DVR_TEST_MAIN(TestBoardTest)
#include "tst_boardtest.moc"
