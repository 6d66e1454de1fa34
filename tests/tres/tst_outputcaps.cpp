/*
 * Checks the calculations in OutputCaps on records filled by hand, so no display or capture
 * hardware takes part. Where a test has a partner ending in _data, Qt Test calls that first to
 * build the rows, then runs the test once per row, fetching columns by name. The records are
 * zeroed and get just the fields a case depends on.
 */
#include "outputcaps.h"

#include <QtTest>

#include <cstring>
#include "testmain.h"

class TestOutputCaps : public QObject
{
    Q_OBJECT
private slots:
    void scaleForSize_data();
    void scaleForSize();
    void modesOfTheRecord();
    void zoomRatio();
    void spotOutputs_data();
    void spotOutputs();
    void realtimeRecording_data();
    void realtimeRecording();
};

void TestOutputCaps::scaleForSize_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<float>("expected");
    QTest::newRow("1280x720") << 1280 << 720 << 1.0f;
    QTest::newRow("1280x800") << 1280 << 800 << 1.1f;
    QTest::newRow("1280x960") << 1280 << 960 << 1.3f;
    QTest::newRow("1280x1024") << 1280 << 1024 << 1.2f;
    QTest::newRow("1024x768") << 1024 << 768 << 1.1f;
    QTest::newRow("1920x1080") << 1920 << 1080 << 1.5f;
    QTest::newRow("1600x1200") << 1600 << 1200 << 1.2f;
    QTest::newRow("1440x900") << 1440 << 900 << 1.1f;
    QTest::newRow("1366x768") << 1366 << 768 << 1.0f;
    QTest::newRow("800x600") << 800 << 600 << 0.6f;
    QTest::newRow("720x480") << 720 << 480 << 0.5f;
    QTest::newRow("no size") << 0 << 0 << 1.0f;
    QTest::newRow("too narrow") << 100 << 80 << 1.0f;
    QTest::newRow("1280 too low") << 1280 << 50 << 1.0f;
}

void TestOutputCaps::scaleForSize()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(float, expected);
    QCOMPARE(OutputCaps::scaleForSize(w, h), expected);
}

// Entry 2 lies past num_res and is still zero, so its scale is 1.0. An index of -1 or
// DAL_VOUT_MAX_RES must be caught before the arrays are read.
void TestOutputCaps::modesOfTheRecord()
{
    VoutCaps caps;
    std::memset(&caps, 0, sizeof caps);
    caps.num_res = 2;
    caps.xres[0] = 1280; caps.yres[0] = 720;
    caps.xres[1] = 1920; caps.yres[1] = 1080;
    caps.scr_w[0] = 1280; caps.scr_h[0] = 720;
    caps.scr_w[1] = 1920; caps.scr_h[1] = 1080;
    QCOMPARE(OutputCaps::osdScale(caps, 1), 1.5f);
    QCOMPARE(OutputCaps::osdScale(caps, 2), 1.0f);   // no size reported
    QCOMPARE(OutputCaps::osdScale(caps, -1), 1.0f);
    QCOMPARE(OutputCaps::osdScale(caps, DAL_VOUT_MAX_RES), 1.0f);
    QCOMPARE(OutputCaps::displaySize(caps, 1), QSize(1920, 1080));
    QCOMPARE(OutputCaps::displaySize(caps, DAL_VOUT_MAX_RES), QSize(0, 0));
    QCOMPARE(OutputCaps::displaySize(caps, -1), QSize(0, 0));
    QCOMPARE(OutputCaps::osdScaled(220, 1.5f), 330);
    // The product is cut, not rounded up: 12 x 1.1 is 13.2 and gives 13.
    QCOMPARE(OutputCaps::osdScaled(12, 1.1f), 13);
}

// A null record is allowed and gives 2.0; otherwise the record's own limit is returned.
void TestOutputCaps::zoomRatio()
{
    QCOMPARE(OutputCaps::maxZoomRatio(nullptr), 2.0);
    VoutCaps caps;
    std::memset(&caps, 0, sizeof caps);
    caps.max_zoom = 8.0;
    QCOMPARE(OutputCaps::maxZoomRatio(&caps), 8.0);
}

void TestOutputCaps::spotOutputs_data()
{
    QTest::addColumn<int>("cpu");
    QTest::addColumn<bool>("spot");
    QTest::addColumn<bool>("hdSpot");
    QTest::newRow("none") << 0 << false << false;
    QTest::newRow("spot") << 1 << true << false;
    QTest::newRow("hd spot") << 2 << true << true;
    // A value above 2 has neither output, so a comparison such as "cpu >= 1" would fail here.
    QTest::newRow("other") << 3 << false << false;
}

void TestOutputCaps::spotOutputs()
{
    QFETCH(int, cpu);
    QFETCH(bool, spot);
    QFETCH(bool, hdSpot);
    PropDalCaps caps;
    std::memset(&caps, 0, sizeof caps);
    caps.cpu = cpu;
    QCOMPARE(OutputCaps::hasSpotOut(caps), spot);
    QCOMPARE(OutputCaps::hasHdSpot(caps), hdSpot);
}

// The rate is shared among the inputs: 480 / 16 is 30 and counts as real time, 240 / 16 is 15 and
// does not. With no inputs the answer is false, and the division must not be reached.
void TestOutputCaps::realtimeRecording_data()
{
    QTest::addColumn<int>("maxFps");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<bool>("expected");
    QTest::newRow("30 per camera") << 480 << 16 << true;
    QTest::newRow("15 per camera") << 240 << 16 << false;
    QTest::newRow("no inputs") << 480 << 0 << false;
}

void TestOutputCaps::realtimeRecording()
{
    QFETCH(int, maxFps);
    QFETCH(int, inputs);
    QFETCH(bool, expected);
    PropDalCaps dal;
    PropAvcCaps avc;
    std::memset(&dal, 0, sizeof dal);
    std::memset(&avc, 0, sizeof avc);
    dal.num_vin = inputs;
    avc.rridx[0].max_fps = maxFps;
    QCOMPARE(OutputCaps::isRealtimeRec(dal, avc), expected);
}

DVR_TEST_APPLESS_MAIN(TestOutputCaps)
#include "tst_outputcaps.moc"
