// Device messages: the routing of notifyEvent, the way across threads into
// the GUI thread, the clock tick's POS overlay countdowns and the object's
// own work on the messages that pass through sl_fromDvr.
#include "apifixture.h"
#include "tstring.h"

#include <QThread>
#include <QtTest>

#include <cstring>
#include <thread>
#include "testmain.h"

namespace {

// One delivery of sg_dvrNotify. rs keeps the signal's fourth argument and guiThread is worked out
// at delivery. The slot fills the struct by position, so a change in the member order must be made
// there too.
struct Msg {
    int type, val1, val2, rs;
    QString str, strm;
    bool guiThread;
};

// Stands in for the main window and the board-test window: records every
// device message it receives.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // The connection has the default type. A signal emitted in the receiver's own thread runs the
    // slot at once, and one emitted in another thread waits in the event queue until the GUI
    // thread processes events.
    explicit Receiver(QObject *parent = nullptr) : QObject(parent)
    {
        connect(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)),
                this, SLOT(sl_fromDvr(int,int,int,int,QString,QString)));
    }
    QList<Msg> msgs;
    // Gives the message numbers as text in order of arrival, so one comparison checks count, order
    // and kind together, for instance 3350, 2241, 3336 for a tick that ends an overlay.
    QStringList types() const
    {
        QStringList t;
        for (const Msg &m : msgs)
            t << QString::number(m.type);
        return t;
    }

public slots:
    void sl_fromDvr(int type, int val1, int val2, int rs_type, QString str, QString strm)
    {
        // The thread is compared here, inside the slot, because only the running slot can tell
        // which thread delivers the message.
        msgs << Msg{type, val1, val2, rs_type, str, strm,
                    QThread::currentThread() == qApp->thread()};
    }
};

// Device-library callbacks of the tests: they hand events to the device
// interface as the real handlers do, the text copied out of the library's
// buffer.
int posCb(void *ctx, int type, int ch, int value, char *text)
{
    // The kind of text is dropped: whatever the library reports goes on as SIG_POS_TEXTIN. ctx
    // must be the TDVRAPI object that was registered with the callback.
    Q_UNUSED(type)
    static_cast<TDVRAPI *>(ctx)->notifyEvent(SIG_POS_TEXTIN, ch, value, 0, QString::fromLatin1(text));
    return 0;
}

int ioCb(void *ctx, int type, int ch, int data)
{
    // Only the clock tick is handed on. Other I/O events of the simulated board are accepted with
    // 0 and add no messages to the lists that the tests compare.
    if (type == CBT_IO_TIME)
        static_cast<TDVRAPI *>(ctx)->notifyEvent(SIG_IO_TIME, ch, data);
    return 0;
}

} // namespace

class TestDvrNotify : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds these slots by name. initTestCase runs once, init and cleanup run around each
    // data row, and a function ending in _data fills the table of the test it is named after.
    void initTestCase();
    void init();
    void cleanup();

    void routing_data();
    void routing();
    void messageFromThreadArrivesInGuiThread();
    void messagesFromLibraryThread();
    void tickCountdown_data();
    void tickCountdown();
    void tickRemovesOverlayOnce();
    void tickStaysWithinSixteenCameras();
    void diskMessages_data();
    void diskMessages();
    void statusIcons_data();
    void statusIcons();
    void recordState_data();
    void recordState();
    void videoLossRepaintsItsWindow();
    void eventEmails_data();
    void eventEmails();
    void decInfoNotifiesWhileOsdShown();

private:
    void setCameraWindow(int cell, int ch);

    std::unique_ptr<ApiFixture> m_fx;
    // Both receivers are children of the test object, which deletes them. They listen to the same
    // signal, so a message must reach the two alike.
    Receiver *m_main = nullptr;
    Receiver *m_testWnd = nullptr;
    // Icon records that camera 1 points to while a test runs: 0 continuous, 1 event, 2 sensor, 3
    // motion, 4 POS text. The mark column of statusIcons uses these indexes.
    OsdItem m_marks[5];
};

void TestDvrNotify::initTestCase()
{
    m_fx.reset(new ApiFixture);
    g_api.initApi();
    m_main = new Receiver(this);
    m_testWnd = new Receiver(this);
}

void TestDvrNotify::init()
{
    // The tests change m_mode, m_osdLock, m_vidWnd and more without putting them back. This call
    // at the head of each row is the step between one row's state and the next.
    g_api.initApi();
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->videos = 4;
    ApiFixture::work<PropOsd>(IDX_PROP_OSD)->osdOn = 1;
    for (PropCameraItem &c : ApiFixture::work<PropCamera>(IDX_PROP_CAMERA)->data)
        c.disableOn = 0;
    // The marks are cleared and tied to camera 1 after initApi. The other cameras get no marks
    // here, so tests that look at icons use camera 1.
    memset(m_marks, 0, sizeof m_marks);
    CamOsd &cam = g_api.m_camOsd[1];
    cam.contiMark = &m_marks[0];
    cam.eventMark = &m_marks[1];
    cam.sensorMark = &m_marks[2];
    cam.motionMark = &m_marks[3];
    cam.txtinMark = &m_marks[4];
    // Cleared last, so that whatever the preparation itself raised or called is not counted by the
    // test.
    m_main->msgs.clear();
    m_testWnd->msgs.clear();
    DalSimClearJournal();
}

void TestDvrNotify::cleanup()
{
    // Takes the pointers to m_marks out of g_api again, so that the global object does not keep
    // addresses inside this test object after a test.
    memset(g_api.m_camOsd, 0, sizeof g_api.m_camOsd);
}

void TestDvrNotify::setCameraWindow(int cell, int ch)
{
    // The rectangle is x 100, y 50, width 320, height 240, which videoLossRepaintsItsWindow
    // expects back in packed form. m_numvid only grows: camera 1 in cell 2 makes it at least 3,
    // and cells 0 and 1 keep what they held.
    g_api.m_vidWnd[cell] = VidWnd{1, ch, 100, 50, 320, 240};
    g_api.m_numvid = qMax(g_api.m_numvid, cell + 1);
}

void TestDvrNotify::routing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("arg");
    QTest::addColumn<QString>("str");
    // True when notifyEvent must go by way of sg_fromDvr, where the object does its own work,
    // before the windows get the message.
    QTest::addColumn<bool>("throughSlot");
    // expected message: type, val1, val2, rs_type and str; type -1 = none
    QTest::addColumn<int>("outType");
    // Either 11, the first value sent, or 0 for types whose values are dropped. The expected
    // second value is derived from it in routing.
    QTest::addColumn<int>("outVal1");
    QTest::addColumn<int>("outRs");
    QTest::addColumn<QString>("outStr");

    const QString none;
    // The text types lose both numbers and keep the text: sent with 11 and 22, the message arrives
    // with 0 and 0.
    QTest::newRow("status start: text, values dropped")
        << 2224 << 0 << "Please wait..." << false << 2224 << 0 << 0 << "Please wait...";
    QTest::newRow("status update") << 2226 << 0 << "t" << false << 2226 << 0 << 0 << "t";
    QTest::newRow("db rebuild kind as text") << 2231 << 0 << "x" << false << 2231 << 0 << 0 << "x";
    QTest::newRow("disk-job text") << 2233 << 0 << "50%" << false << 2233 << 0 << 0 << "50%";
    QTest::newRow("first of the text range") << 2221 << 0 << "a" << false << 2221 << 0 << 0 << "a";
    // For a few types the extra argument survives as rs_type, here 7. The key row below sends 9
    // and expects 0, so passing the argument on everywhere would fail.
    QTest::newRow("repaint keeps arg") << 2241 << 7 << none << false << 2241 << 11 << 7 << none;
    QTest::newRow("title repaint") << 2240 << 0 << none << false << 2240 << 11 << 0 << none;
    QTest::newRow("remote setup keeps kind") << 9000 << 5 << none << false << 9000 << 11 << 5 << none;
    QTest::newRow("remote test keeps kind") << 9002 << 3 << none << false << 9002 << 11 << 3 << none;
    QTest::newRow("key drops arg") << 3333 << 9 << none << false << 3333 << 11 << 0 << none;
    QTest::newRow("panic") << 3332 << 0 << none << false << 3332 << 11 << 0 << none;
    QTest::newRow("remote id") << 3335 << 0 << none << false << 3335 << 11 << 0 << none;
    // Latin-1 turns each byte into one character and back, so the 128 bytes of 0x81 survive as 128
    // characters. A UTF-8 conversion would spoil them, as 0x81 alone is not valid there.
    QTest::newRow("motion grid carries its record")
        << 3341 << 0 << QString::fromLatin1(QByteArray(128, '\x81')) << false
        << 3341 << 11 << 0 << QString::fromLatin1(QByteArray(128, '\x81'));
    QTest::newRow("playback channel") << 4444 << 0 << none << false << 4444 << 11 << 0 << none;
    QTest::newRow("playback rate") << 4447 << 0 << none << false << 4447 << 11 << 0 << none;
    QTest::newRow("storage") << 5556 << 0 << none << false << 5556 << 11 << 0 << none;
    QTest::newRow("ntp change") << 6666 << 0 << none << false << 6666 << 11 << 0 << none;
    QTest::newRow("ntp sync") << 6667 << 0 << none << false << 6667 << 11 << 0 << none;
    QTest::newRow("job end") << 9999 << 0 << none << false << 9999 << 11 << 0 << none;
    QTest::newRow("tick") << 3336 << 4 << none << false << 3336 << 11 << 0 << none;
    QTest::newRow("sensor through the slot") << 3338 << 0 << none << true << 3338 << 11 << 0 << none;
    QTest::newRow("camera changed") << 3342 << 0 << none << true << 3342 << 11 << 0 << none;
    QTest::newRow("smart error") << 3343 << 0 << none << true << 3343 << 11 << 0 << none;
    // The text is used on the way through the slot, and the message to the windows carries only
    // the two numbers.
    QTest::newRow("pos text is not passed on") << 3350 << 0 << "SALE 12.00" << true << 3350 << 11 << 0 << none;
    QTest::newRow("pos text 2") << 3351 << 0 << "x" << true << 3351 << 11 << 0 << none;
    QTest::newRow("record state") << 5555 << 0 << none << true << 5555 << 11 << 0 << none;
    // The disk handlers emit sg_fromDvr themselves (see diskMessages).
    QTest::newRow("disk mount is not dispatched") << 17 << 0 << none << false << -1 << 0 << 0 << none;
    QTest::newRow("disk recheck is not dispatched") << 19 << 0 << none << false << -1 << 0 << 0 << none;
    QTest::newRow("3337 dropped") << 3337 << 0 << none << false << -1 << 0 << 0 << none;
    QTest::newRow("3345 dropped") << 3345 << 0 << none << false << -1 << 0 << 0 << none;
    QTest::newRow("7777 dropped") << 7777 << 0 << none << false << -1 << 0 << 0 << none;
    QTest::newRow("10000 dropped") << 10000 << 0 << none << false << -1 << 0 << 0 << none;
    QTest::newRow("shuttle is not dispatched") << 3346 << 0 << none << false << -1 << 0 << 0 << none;
    QTest::newRow("fingerprint is not dispatched") << 9300 << 0 << "fp" << false << -1 << 0 << 0 << none;
    // 2227 lies between 2226 and 2231, which both pass. The text types are therefore a list of
    // numbers and not everything from 2221 to 2233.
    QTest::newRow("gap in the text range") << 2227 << 0 << "x" << false << -1 << 0 << 0 << none;
}

void TestDvrNotify::routing()
{
    QFETCH(int, type);
    QFETCH(int, arg);
    QFETCH(QString, str);
    QFETCH(bool, throughSlot);
    QFETCH(int, outType);
    QFETCH(int, outVal1);
    QFETCH(int, outRs);
    QFETCH(QString, outStr);

    // The spy has to exist before the call, as it records only what is emitted after its
    // construction.
    QSignalSpy viaSlot(&g_api, SIGNAL(sg_fromDvr(int,int,int,int,QString)));
    // 11 and 22 differ from each other and from 0, so a swapped, lost or zeroed value shows up in
    // the comparison.
    g_api.notifyEvent(type, 11, 22, arg, str);
    QCOMPARE(viaSlot.count(), throughSlot ? 1 : 0);

    for (Receiver *r : {m_main, m_testWnd}) {
        // A dropped type must leave both lists empty. The remaining checks read the first message
        // and are skipped for such a row.
        if (outType < 0) {
            QCOMPARE(r->msgs.size(), 0);
            continue;
        }
        QCOMPARE(r->types(), QStringList(QString::number(outType)));
        const Msg &m = r->msgs.first();
        QCOMPARE(m.val1, outVal1);
        // The two values are kept or dropped together: 11 goes with 22, and 0 goes with 0.
        QCOMPARE(m.val2, outVal1 ? 22 : 0);
        QCOMPARE(m.rs, outRs);
        QCOMPARE(m.str, outStr);
        QCOMPARE(m.strm, QString());
    }
}

void TestDvrNotify::messageFromThreadArrivesInGuiThread()
{
    // A plain std::thread has no Qt event loop, much like a thread of the device library. The
    // three calls cover a type that passes through the slot, a text type and a key.
    std::thread lib([] {
        char buf[32];
        qstrncpy(buf, "SALE 12.00", sizeof buf);
        g_api.notifyEvent(SIG_POS_TEXTIN, 2, 1, 0, QString::fromLatin1(buf));
        qstrncpy(buf, "Checking", sizeof buf);
        g_api.notifyEvent(SIG_STATE_UPDATE, 0, 0, 0, QString::fromLatin1(buf));
        // Overwriting the buffer after the calls shows that the queued messages own their text.
        // Had they kept the address, the later check for "Checking" would find X characters.
        memset(buf, 'X', sizeof buf);   // the library reuses its buffer
        g_api.notifyEvent(SIG_IO_KEY, 1, Qt::Key_Enter);
    });
    lib.join();
    QVERIFY(m_main->msgs.isEmpty());   // queued, not delivered on the library thread
    // The wait runs the event loop of this thread, and that is what delivers the queued messages.
    QTRY_COMPARE(m_main->msgs.size(), 3);
    // Queued in the order they were raised, also through sl_fromDvr.
    QCOMPARE(m_main->types(), QStringList({"3350", "2226", "3333"}));
    for (const Msg &m : m_main->msgs)
        QVERIFY(m.guiThread);
    QCOMPARE(m_main->msgs[0].val1, 2);
    QCOMPARE(m_main->msgs[0].val2, 1);
    QCOMPARE(m_main->msgs[1].str, QStringLiteral("Checking"));
    QCOMPARE(m_main->msgs[2].val2, int(Qt::Key_Enter));
    QCOMPARE(m_testWnd->types(), m_main->types());
    // The POS text reached the GUI thread's handler as a copy.
    QCOMPARE(g_api.m_camOsd[2].txtin, 1);
}

void TestDvrNotify::messagesFromLibraryThread()
{
    QCOMPARE(DalStart(), 0);
    // With manual ticks the clock moves only on DalSimTick, so exactly one 3336 can be expected
    // below.
    DalSimSetManualTick(true);
    DalPosSetCb(posCb, &g_api);
    DalIoSetCb(ioCb, &g_api);

    DalSimPosText(3, "TOTAL 9.99\nCASH");
    // The POS event must have left the library before the tick is made. Otherwise the order 3350,
    // 3336 would not be certain.
    QVERIFY(DalSimWaitIdle());
    QCOMPARE(DalSimTick(1), 1);
    QTRY_COMPARE(m_main->msgs.size(), 2);
    QCOMPARE(m_main->types(), QStringList({"3350", "3336"}));
    QCOMPARE(m_main->msgs[0].val1, 3);
    QCOMPARE(m_main->msgs[0].val2, 1);
    QVERIFY(m_main->msgs[0].guiThread);
    QVERIFY(m_main->msgs[1].guiThread);
    QCOMPARE(g_api.m_camOsd[3].txtin, 1);
    DalStop();
    DalSimReset();
}

void TestDvrNotify::tickCountdown_data()
{
    // mode 0 is live view and 1 playback. rate matters in playback only, where 0.0 means paused
    // and a negative rate runs backwards and still counts.
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("osdOn");
    QTest::addColumn<int>("osdLock");
    QTest::addColumn<int>("valid");
    QTest::addColumn<int>("startDur");
    QTest::addColumn<int>("endDur");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<int>("active");

    const QStringList tick{"3336"};
    // The counter goes from 1 to 0. The camera's POS state ends first (3350), its area is
    // repainted (2241), and the tick itself comes last.
    QTest::newRow("live, runs out") << 0 << 0.0 << 1 << 0 << 1 << 1 << 0
                                    << QStringList({"3350", "2241", "3336"}) << 0;
    QTest::newRow("live, counts") << 0 << 0.0 << 1 << 0 << 1 << 3 << 2 << tick << 1;
    // While playback is paused the counter stays at 1, so the text remains as long as the picture
    // stands still.
    QTest::newRow("playback paused keeps it") << 1 << 0.0 << 1 << 0 << 1 << 1 << 1 << tick << 1;
    QTest::newRow("playback running counts") << 1 << 2.0 << 1 << 0 << 1 << 1 << 0
                                             << QStringList({"3350", "2241", "3336"}) << 0;
    QTest::newRow("reverse playback counts") << 1 << -1.0 << 1 << 0 << 1 << 3 << 2 << tick << 1;
    // An area that is not valid has no rectangle to repaint. The end of the text is still
    // reported, and 2241 is left out.
    QTest::newRow("area not valid: no repaint") << 0 << 0.0 << 1 << 0 << 0 << 1 << 0
                                                << QStringList({"3350", "3336"}) << 0;
    // The lock does not stop the count, which reaches 0, but it keeps the area active and holds
    // back 3350 and 2241.
    QTest::newRow("osd locked keeps the area") << 0 << 0.0 << 1 << 1 << 1 << 1 << 0 << tick << 1;
    QTest::newRow("osd off keeps the area") << 0 << 0.0 << 0 << 0 << 1 << 1 << 0 << tick << 1;
}

void TestDvrNotify::tickCountdown()
{
    QFETCH(int, mode);
    QFETCH(double, rate);
    QFETCH(int, osdOn);
    QFETCH(int, osdLock);
    QFETCH(int, valid);
    QFETCH(int, startDur);
    QFETCH(int, endDur);
    QFETCH(QStringList, types);
    QFETCH(int, active);

    // Two cameras, of which the second has a counter of 0 all along. It must stay at 0 and not run
    // below it.
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->videos = 2;
    g_api.m_mode = mode;
    g_api.m_pbRate = rate;
    g_api.m_sowOsdOn = osdOn;
    g_api.m_osdLock = osdLock;
    TextInArea &area = g_api.m_textIn.area[0];
    area.active = 1;
    area.valid = valid;
    area.areaX = 10;
    area.areaY = 20;
    area.areaW = 300;
    area.areaH = 200;
    g_api.m_posText[0] = QStringLiteral("SALE");
    g_api.m_nPosDur[0] = startDur;
    g_api.m_nPosDur[1] = 0;
    // The event hold counts independently of the overlay: it goes from 2 to 1 in every row, paused
    // and locked ones included, and a hold of 0 stays 0.
    g_api.m_chEventHold[0] = 2;
    g_api.m_chEventHold[1] = 0;

    g_api.notifyEvent(SIG_IO_TIME, 0, 1234);

    QCOMPARE(m_main->types(), types);
    QCOMPARE(g_api.m_nPosDur[0], endDur);
    QCOMPARE(g_api.m_nPosDur[1], 0);
    QCOMPARE(area.active, active);
    // Text and area end together: the stored text is empty exactly when the area is no longer
    // active.
    QCOMPARE(g_api.m_posText[0].isEmpty(), active == 0);
    QCOMPARE(g_api.m_chEventHold[0], 1);
    QCOMPARE(g_api.m_chEventHold[1], 0);
    // Whatever the overlays add comes before the tick's message, which carries the data value 1234
    // through unchanged.
    const Msg &last = m_main->msgs.last();
    QCOMPARE(last.val2, 1234);
    if (types.size() > 1) {
        QCOMPARE(m_main->msgs[0].val1, 0);
        QCOMPARE(m_main->msgs[0].val2, 0);
    }
    if (types.contains("2241")) {
        // Position and size travel as two numbers, the first part in the upper 16 bits: x 10 and y
        // 20 give 655380, width 300 and height 200 give 19661000.
        QCOMPARE(m_main->msgs[1].val1, (10 << 16) + 20);
        QCOMPARE(m_main->msgs[1].val2, (300 << 16) + 200);
    }
}

void TestDvrNotify::tickRemovesOverlayOnce()
{
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->videos = 2;
    // The values follow the member order of TextInArea, so a member added or moved there shifts
    // them here.
    g_api.m_textIn.area[0] = TextInArea{1, 1, 0, 0, 0, 0, 10, 4, 300, 200, 10, 20};
    g_api.m_nPosDur[0] = 1;
    g_api.notifyEvent(SIG_IO_TIME);
    QCOMPARE(m_main->types(), QStringList({"3350", "2241", "3336"}));
    m_main->msgs.clear();
    // The counter is already 0 at this tick. The removal belongs to the step from 1 to 0, so it is
    // not announced a second time.
    g_api.notifyEvent(SIG_IO_TIME);
    QCOMPARE(m_main->types(), QStringList({"3336"}));

    // Locked at the moment it runs out: the area stays, later ticks skip it.
    g_api.m_textIn.area[0].active = 1;
    g_api.m_nPosDur[0] = 1;
    g_api.m_osdLock = 1;
    g_api.notifyEvent(SIG_IO_TIME);
    // The lock is lifted only after the counter has run out. The next tick finds 0 and does
    // nothing, which leaves the area active.
    g_api.m_osdLock = 0;
    m_main->msgs.clear();
    g_api.notifyEvent(SIG_IO_TIME);
    QCOMPARE(m_main->types(), QStringList({"3336"}));
    QCOMPARE(g_api.m_textIn.area[0].active, 1);
}

void TestDvrNotify::tickStaysWithinSixteenCameras()
{
    // 40 is more than the number of counters. A loop bounded by the camera count alone would run
    // past the end of m_nPosDur.
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->videos = 40;
    for (int &d : g_api.m_nPosDur)
        d = 5;
    g_api.notifyEvent(SIG_IO_TIME);
    // Each counter must have gone from 5 to 4: one step, and none left out. As none reaches 0, the
    // tick is the only message.
    for (int d : g_api.m_nPosDur)
        QCOMPARE(d, 4);
    QCOMPARE(m_main->types(), QStringList({"3336"}));
}

void TestDvrNotify::diskMessages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("encStarts");
    QTest::addColumn<int>("firstMount");

    // A plain mount leaves the encoder alone. The remount and the recheck start it once more and
    // set m_firstMount.
    QTest::newRow("mount") << 17 << 0 << 0;
    QTest::newRow("remount") << 18 << 1 << 1;
    QTest::newRow("recheck") << 19 << 1 << 1;
}

void TestDvrNotify::diskMessages()
{
    QFETCH(int, type);
    QFETCH(int, encStarts);
    QFETCH(int, firstMount);

    // Filled with values that cannot be the result, so the checks for 0 and 1 below show that the
    // handler wrote these fields anew.
    memset(&g_api.m_sdInfo, 0xff, sizeof g_api.m_sdInfo);
    g_api.m_mirror = 7;
    // The signal is emitted directly because notifyEvent does not dispatch these types, as the
    // rows of routing show for 17 and 19.
    emit g_api.sg_fromDvr(type, 1, 0, 0);
    QCOMPARE(DalSimJournalCount("Db6CheckSd"), 1);
    QCOMPARE(g_api.m_mirror, 0);
    QCOMPARE(g_api.m_sdInfo.disk[0], 1);
    QCOMPARE(DalSimJournalCount("DalEncrStart"), encStarts);
    QCOMPARE(g_api.m_firstMount, firstMount);
    QCOMPARE(m_main->types(), QStringList({"9100"}));
    QCOMPARE(m_main->msgs[0].val1, 1);
}

void TestDvrNotify::statusIcons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mark");         // index into m_marks
    QTest::addColumn<int>("inLayout");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("osdSwitch");    // the user's switch (INFO)
    QTest::addColumn<int>("osdSetting");   // the OSD group's osdOn
    QTest::addColumn<int>("disabled");
    QTest::addColumn<int>("visible");      // -1: left as it was

    QTest::newRow("sensor shown") << 3338 << 2 << 1 << 0 << 1 << 1 << 0 << 1;
    QTest::newRow("motion shown") << 3339 << 3 << 1 << 0 << 1 << 1 << 0 << 1;
    QTest::newRow("pos shown") << 3350 << 4 << 1 << 0 << 1 << 1 << 0 << 1;
    // A disabled camera is still handled, and its mark is set to 0 instead of being left alone.
    QTest::newRow("disabled camera hides it") << 3338 << 2 << 1 << 0 << 1 << 1 << 1 << 0;
    QTest::newRow("not in the layout") << 3338 << 2 << 0 << 0 << 1 << 1 << 0 << -1;
    QTest::newRow("playback") << 3339 << 3 << 1 << 1 << 1 << 1 << 0 << -1;
    QTest::newRow("switched off") << 3350 << 4 << 1 << 0 << 0 << 1 << 0 << -1;
    QTest::newRow("switched off, setting off") << 3338 << 2 << 1 << 0 << 0 << 0 << 0 << -1;
    // The setting only gives the switch its value; the switch decides.
    QTest::newRow("switched on, setting off") << 3339 << 3 << 1 << 0 << 1 << 0 << 0 << 1;
}

void TestDvrNotify::statusIcons()
{
    QFETCH(int, type);
    QFETCH(int, mark);
    QFETCH(int, inLayout);
    QFETCH(int, mode);
    QFETCH(int, osdSwitch);
    QFETCH(int, osdSetting);
    QFETCH(int, disabled);
    QFETCH(int, visible);

    // Camera 1 goes into cell 2, so code that mixes up the cell and the camera number finds the
    // wrong window.
    if (inLayout)
        setCameraWindow(2, 1);
    g_api.m_mode = mode;
    g_api.m_sowOsdOn = osdSwitch;
    ApiFixture::work<PropOsd>(IDX_PROP_OSD)->osdOn = osdSetting;
    ApiFixture::work<PropCamera>(IDX_PROP_CAMERA)->data[1].disableOn = disabled;
    // 7 is neither shown nor hidden, so it tells a mark that was left alone from one that was
    // written.
    m_marks[mark].visible = 7;

    g_api.notifyEvent(type, 1, 1, 0, QStringLiteral("text"));

    QCOMPARE(m_marks[mark].visible, visible < 0 ? 7 : visible);
    const CamOsd &cam = g_api.m_camOsd[1];
    // The camera's state is stored in every row, even where the icon is not touched. Only the
    // drawing depends on layout, mode and switch.
    QCOMPARE(type == 3338 ? cam.sensor : type == 3339 ? cam.motion : cam.txtin, 1);
    QCOMPARE(m_main->types(), QStringList(QString::number(type)));

    g_api.notifyEvent(type, 1, 0);
    QCOMPARE(type == 3338 ? cam.sensor : type == 3339 ? cam.motion : cam.txtin, 0);
    // The end of the event hides the icon in the rows that wrote it before.
    if (visible >= 0)
        QCOMPARE(m_marks[mark].visible, 0);
}

void TestDvrNotify::recordState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("conti");
    QTest::addColumn<int>("event");

    // Only state 1 means continuous and only state 2 means event. Any other value, such as 0 or 3,
    // switches both off.
    QTest::newRow("continuous") << 1 << 1 << 0;
    QTest::newRow("event") << 2 << 0 << 1;
    QTest::newRow("stopped") << 0 << 0 << 0;
    QTest::newRow("other") << 3 << 0 << 0;
}

void TestDvrNotify::recordState()
{
    QFETCH(int, state);
    QFETCH(int, conti);
    QFETCH(int, event);

    setCameraWindow(0, 1);
    // Both icons start as shown, so the handler must actively hide the one that does not apply:
    // for state 1 the event mark goes from 1 to 0.
    m_marks[0].visible = 1;
    m_marks[1].visible = 1;
    g_api.notifyEvent(SIG_ENC_REC_STATE, 1, state);
    QCOMPARE(g_api.m_camOsd[1].conti, conti);
    QCOMPARE(g_api.m_camOsd[1].event, event);
    QCOMPARE(m_marks[0].visible, conti);
    QCOMPARE(m_marks[1].visible, event);

    // Cameras outside the 16 records are passed on untouched.
    g_api.notifyEvent(SIG_ENC_REC_STATE, 16, state);
    g_api.notifyEvent(SIG_IO_SENSOR, -1, 1);
    QCOMPARE(m_main->types(), QStringList({"5555", "5555", "3338"}));
}

void TestDvrNotify::videoLossRepaintsItsWindow()
{
    setCameraWindow(0, 0);
    setCameraWindow(1, 3);
    // Camera 3 has a window, so one repaint goes out ahead of the event's own message. Camera 2
    // further down has none and gets the message only.
    g_api.notifyEvent(SIG_VIN_VL, 3, 1);
    QCOMPARE(m_main->types(), QStringList({"2241", "3340"}));
    QCOMPARE(m_main->msgs[0].val1, (100 << 16) | 50);
    QCOMPARE(m_main->msgs[0].val2, (320 << 16) | 240);
    QCOMPARE(g_api.m_camOsd[3].vloss, 1);

    m_main->msgs.clear();
    g_api.notifyEvent(SIG_VIN_VL, 2, 1);
    QCOMPARE(m_main->types(), QStringList({"3340"}));
}

void TestDvrNotify::eventEmails_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("val1");   // the camera, or the disks as a mask
    QTest::addColumn<QString>("tail");

    // Index 0 is also what eventEmails stores as the heat setting, so the limit in the expected
    // text is the one in force during the event.
    const int heat = g_config->getvaluefromindex(IDX_DATA_SMART_HEAT, 0);
    auto text = [](int id) { return TString::textById(id); };
    // Cameras count from 0 in the messages and from 1 in the e-mail, hence CH 02 for camera 1.
    QTest::newRow("sensor") << int(SIG_IO_SENSOR) << 1 << text(Str_Sensor) + "[CH 02] : ON";
    QTest::newRow("motion") << int(SIG_VIN_MD) << 1 << text(Str_Motion) + "[CH 02] : ON";
    QTest::newRow("video loss") << int(SIG_VIN_VL) << 1 << text(Str_Videoloss) + "[CH 02] : ON";
    QTest::newRow("POS text") << int(SIG_POS_TEXTIN) << 1 << text(Str_Pos) + "[CH 02] : ON";
    // The value is a bit mask of disks: 0x2 has bit 1 set, which is the second disk and reads
    // HDD2.
    QTest::newRow("S.M.A.R.T. errors") << int(SIG_SMART_ERROR) << 0x2 << text(Str_Smart) + " : HDD2 error";
    QTest::newRow("S.M.A.R.T. temperature")
        << int(SIG_SMART_TEMP) << 0
        << text(Str_Overheating) + QStringLiteral(" : HDD2 (%1'C/%2'C)").arg(heat + 5).arg(heat);
}

// The messages of events that the notification e-mail reports write their
// line as they pass through the GUI thread's handling, and still reach the
// main window.
void TestDvrNotify::eventEmails()
{
    QFETCH(int, type);
    QFETCH(int, val1);
    QFETCH(QString, tail);

    PropNetEmail *em = ApiFixture::work<PropNetEmail>(IDX_PROP_NETEMAIL);
    // The e-mail settings belong to the shared configuration, so they are copied first and put
    // back after the event.
    const PropNetEmail saved = *em;
    memset(em, 0, sizeof *em);
    em->on = 1;
    em->smartOn = 1;
    em->sensor[1] = em->motion[1] = em->vloss[1] = em->txtin[1] = 1;
    ApiFixture::work<PropSmart>(IDX_PROP_SMART)->heat = 0;
    memset(&g_api.m_smartTable, 0, sizeof g_api.m_smartTable);
    // The temperature message names no disk in its value. The line for HDD2 comes from this table,
    // whose entry 1 is 5 degrees above the limit.
    g_api.m_smartTable.valid[1] = 1;
    g_api.m_smartTable.temp[1] = g_config->getvaluefromindex(IDX_DATA_SMART_HEAT, 0) + 5;
    DalSimClearLogs();

    g_api.notifyEvent(type, val1, 1, 0, QStringLiteral("TOTAL 1.00"));
    // The lines are fetched and the settings restored before the first check, because a failing
    // QCOMPARE leaves the function at once.
    const std::vector<std::string> lines = DalSimEmailLines();
    *em = saved;
    memset(&g_api.m_smartTable, 0, sizeof g_api.m_smartTable);
    QCOMPARE(int(lines.size()), 1);
    // Only the end of the line is compared, so the text in front of it may differ.
    QVERIFY2(QString::fromStdString(lines[0]).endsWith(" " + tail), lines[0].c_str());
    QVERIFY(!m_main->msgs.isEmpty());
    QCOMPARE(m_main->msgs.last().type, type);
}

void TestDvrNotify::decInfoNotifiesWhileOsdShown()
{
    g_api.sl_decInfo(2, QStringLiteral("D1 30fps"));
    QCOMPARE(m_main->types(), QStringList({"4444"}));
    QCOMPARE(m_main->msgs[0].val1, 2);
    m_main->msgs.clear();
    // With the OSD locked there is no line on screen to refresh, and the same call sends no
    // message.
    g_api.setOsdLock(1);
    g_api.sl_decInfo(2, QStringLiteral("D1 30fps"));
    QCOMPARE(m_main->msgs.size(), 0);
}

// The include below brings in the moc code for the Q_OBJECT classes. It is needed because they are
// defined in a .cpp and not in a header.
DVR_TEST_MAIN(TestDvrNotify)
#include "tst_dvrnotify.moc"
