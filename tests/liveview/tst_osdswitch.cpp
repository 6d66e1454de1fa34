// The user's OSD switch (the INFO key, the menu's "OSD") against the device
// messages that show display items: while it is off a POS line, a recording
// start, a sensor or motion event, a layout change of the layout thread and
// a playback text on its way show nothing, and the cameras' states are still
// kept; switched on again, the marks show the states as they are then.
#include "livefixture.h"
#include "manualtick.h"
#include "devicelayer.h"
#include "tmain-live.h"
#include "tsplitth.h"

#include <QPainter>
#include <QWidget>
#include "testmain.h"

namespace {

// The device message of a row, for camera 2.
enum Event {
    PosLine,            // a receipt line of its POS input
    ContinuousStart,    // its continuous recording starts
    EventStart,         // its event recording starts
    Sensor,             // its sensor goes active
    Motion,             // motion in its picture
    LayoutChange,       // the layout thread shows four cells: texts follow
    PlaybackText,       // a playback POS text the decoder let through while on
};

struct NamedItem {
    OsdItem *CamOsd::*item;
    const char *name;
};

const NamedItem kItems[] = {
    {&CamOsd::title, "title"},       {&CamOsd::infoLine, "info line"},
    {&CamOsd::contiMark, "continuous"}, {&CamOsd::eventMark, "event"},
    {&CamOsd::sensorMark, "sensor"}, {&CamOsd::motionMark, "motion"},
    {&CamOsd::txtinMark, "text-in"}, {&CamOsd::spareMark, "spare"},
};

// The display items that show now: "<camera> <item>" each, cameras from 0.
QStringList shownItems()
{
    QStringList out;
    for (int ch = 0; ch < PROP_MAX_CH; ++ch) {
        for (const NamedItem &n : kItems) {
            const OsdItem *item = g_api.m_camOsd[ch].*n.item;
            if (item && item->visible)
                out << QStringLiteral("%1 %2").arg(ch).arg(QLatin1String(n.name));
        }
    }
    return out;
}

QStringList shownOf(int ch)
{
    return shownItems().filter(QRegularExpression(QStringLiteral("^%1 ").arg(ch)));
}

// The display as the live view paints it over a black screen.
QImage paintedDisplay()
{
    QWidget host;
    TLiveView view(&host);
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter p(&frame);
    view.paintOsd(&p, QRegion(frame.rect()), frame.size(), false);
    return frame;
}

int litPixels(const QImage &frame, const QRect &r)
{
    int lit = 0;
    const QRect in = r.intersected(frame.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            lit += (frame.pixel(x, y) & 0xffffff) != 0;
    return lit;
}

QRect drawnText(int ch)
{
    const TextInArea &a = g_api.m_textIn.area[ch];
    return QRect(a.drawnX, a.drawnY, a.drawnW, a.drawnH);
}

} // namespace

class TestOsdSwitch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deviceMessagesFollowTheSwitch_data();
    void deviceMessagesFollowTheSwitch();

private:
    std::unique_ptr<LiveFixture> m_fx;
};

void TestOsdSwitch::init()
{
    m_fx.reset(new LiveFixture);
    PropCamera *cam = LiveFixture::work<PropCamera>(IDX_PROP_CAMERA);
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        qsnprintf(cam->data[i].name, sizeof cam->data[i].name, "CAM%d", i + 1);
        cam->data[i].disableOn = 0;
    }
    // The setting stays on throughout: only the user's switch goes off.
    LiveFixture::work<PropOsd>(IDX_PROP_OSD)->osdOn = 1;
    g_api.initOsd();
}

void TestOsdSwitch::cleanup()
{
    g_api.m_mode = 0;
    m_fx.reset();
}

void TestOsdSwitch::deviceMessagesFollowTheSwitch_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<QStringList>("backOn");   // camera 2's items once the switch is on again

    QTest::newRow("POS line") << int(PosLine) << QStringList{"2 title", "2 text-in"};
    QTest::newRow("continuous recording start") << int(ContinuousStart)
                                                << QStringList{"2 title", "2 continuous"};
    QTest::newRow("event recording start") << int(EventStart) << QStringList{"2 title", "2 event"};
    QTest::newRow("sensor event") << int(Sensor) << QStringList{"2 title", "2 sensor"};
    QTest::newRow("motion event") << int(Motion) << QStringList{"2 title", "2 motion"};
    QTest::newRow("layout change with a POS text up") << int(LayoutChange) << QStringList{"2 title"};
    QTest::newRow("playback POS text on its way") << int(PlaybackText)
                                                  << QStringList{"2 title", "2 info line"};
}

void TestOsdSwitch::deviceMessagesFollowTheSwitch()
{
    QFETCH(int, event);
    QFETCH(QStringList, backOn);

    const ManualTick manualTick;
    DalInit();
    DalIoSetCb(CbIo, &g_api);
    DalEncrSetCb(nullptr, CbEncNotify, &g_api);
    DalVinSetCb(CbVin, &g_api);
    DalPosSetCb(CbPos, &g_api);
    QCOMPARE(DalStart(), 0);
    struct Stop {
        ~Stop() { DalStop(); }
    } stop;

    const bool playback = event == PlaybackText;
    g_api.m_mode = playback ? 1 : 0;
    LiveFixture::show(9, 0);        // 16 cells
    g_api.setOsdOn(1);
    CamOsd &cam = g_api.m_camOsd[2];

    // Camera 1 shows a POS text while the display is on.
    if (playback) {
        emit g_api.sg_posOverlay(1, CBT_DEC_TEXTIN_CH, 0, QStringLiteral("COFFEE 2.50"));
    } else {
        DalSimPosText(1, "COFFEE 2.50");
        QVERIFY(DalSimWaitIdle());
        QTRY_COMPARE(g_api.m_camOsd[1].txtin, 1);
    }
    QVERIFY(litPixels(paintedDisplay(), drawnText(1)) > 0);

    // INFO.
    g_api.setOsdOn(0);
    QCOMPARE(shownItems().join(QStringLiteral(", ")), QString());
    const QImage cleared = paintedDisplay();
    QCOMPARE(litPixels(cleared, cleared.rect()), 0);

    switch (event) {
    case PosLine:
        DalSimPosText(2, "TOTAL 9.99");
        QVERIFY(DalSimWaitIdle());
        QTRY_COMPARE(cam.txtin, 1);
        break;
    case ContinuousStart:
        DalSimEncNotify(CBT_ENC_REC_STATE, 2, 1);
        QVERIFY(DalSimWaitIdle());
        QTRY_COMPARE(cam.conti, 1);
        break;
    case EventStart:
        DalSimEncNotify(CBT_ENC_REC_STATE, 2, 2);
        QVERIFY(DalSimWaitIdle());
        QTRY_COMPARE(cam.event, 1);
        break;
    case Sensor:
        DalSimDesktopIo(CBT_IO_SENSOR, 2, 1);
        QVERIFY(DalSimWaitIdle());
        QTRY_COMPARE(cam.sensor, 1);
        break;
    case Motion:
        DalSimMotion(2, 1);
        QVERIFY(DalSimWaitIdle());
        QTRY_COMPARE(cam.motion, 1);
        break;
    case LayoutChange: {
        TSplitTh layoutThread(nullptr);
        layoutThread.request(2, 0, -1);      // four cells of 640 x 360
        QVERIFY(layoutThread.wait(QDeadlineTimer(30000)));
        QCOMPARE(layoutThread.doneCount(), 1);
        // The text's area follows the layout, in the GUI thread.
        QTRY_COMPARE(g_api.m_textIn.area[1].areaW, 640 - 14);
        QCOMPARE(g_api.m_textIn.area[1].active, 1);
        break;
    }
    case PlaybackText:
        emit g_api.sg_posOverlay(2, CBT_DEC_TEXTIN_CH, 0, QStringLiteral("TOTAL 9.99"));
        break;
    default:
        QFAIL("no such event");
    }

    // Nothing shows: no item, no text.
    QCOMPARE(shownItems().join(QStringLiteral(", ")), QString());
    const QImage off = paintedDisplay();
    QCOMPARE(litPixels(off, off.rect()), 0);

    // INFO again: the marks of the states as they are now.
    g_api.setOsdOn(1);
    QCOMPARE(shownOf(2), backOn);
    if (!playback)
        QVERIFY(shownOf(1).contains(QStringLiteral("1 text-in")));
}

DVR_TEST_MAIN(TestOsdSwitch)
#include "tst_osdswitch.moc"
