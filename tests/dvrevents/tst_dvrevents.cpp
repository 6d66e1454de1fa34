// Device events: video loss and restore, POS texts, disk events,
// fingerprints, network-service results, playback information and the
// factory-test handlers.
#include "messagesink.h"
#include "../dvrapi/apifixture.h"
#include "notifyreceiver.h"

#include "devicelayer.h"
#include "optionlists.h"
#include "texthelpers.h"
#include "tlog.h"
#include "tstring.h"

#include <QMutex>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <cstring>
#include <ctime>
#include <thread>
#include "testmain.h"

namespace {

// The log is a ring. The newest entry lies count - 1 places after the first, taken modulo
// LOG_RECORDS: with the first in the last place and two entries, it is at 0. An empty log gives a
// zeroed record.
LogRecord lastLog()
{
    LogRecord rec;
    memset(&rec, 0, sizeof rec);
    const int n = g_api.m_log->log_count();
    if (n > 0)
        g_api.m_log->log_read((g_api.m_log->log_first() + n - 1) % LOG_RECORDS, &rec);
    return rec;
}

// The callbacks whose events a row sends through the simulated library.
enum Source { FromIo, FromVin, FromPos, FromEnc, FromDec, FromNese };

// Packs four characters into one number, the first in the top byte: K, R, M, E give 0x4B524D45.
// The steps through uchar and unsigned avoid sign extension and a shift into the sign bit.
constexpr int code4(char a, char b, char c, char d)
{
    return int((unsigned(uchar(a)) << 24) | (unsigned(uchar(b)) << 16)
               | (unsigned(uchar(c)) << 8) | unsigned(uchar(d)));
}

// One event, queued to the library's event thread as the board sends it.
void inject(int source, int type, int ch, int data)
{
    // ch and data mean different things by source. FromDec takes data as the second of the day and
    // ignores type and ch, and FromNese also leaves ch unused.
    switch (source) {
    case FromIo:
        DalSimDesktopIo(type, ch, data);
        break;
    case FromVin:
        if (type == CBT_VIN_VL) {
            DalSimVideoLoss(ch, data);
        } else if (type == CBT_VIN_MD) {
            DalSimMotion(ch, data);
        } else if (type == CBT_VIN_MDSTATE) {
            // A motion state is a grid of 128 bytes, all filled with the low byte of data, such as
            // 0x55.
            unsigned char grid[128];
            memset(grid, data, sizeof grid);
            DalSimMotionState(ch, grid);
        } else {
            DalSimCameraChanged(ch);
        }
        break;
    case FromPos:
        DalSimPosText(ch, "SALE 4.20", data, type);
        break;
    case FromEnc:
        DalSimEncNotify(type, ch, data);
        break;
    case FromDec:
        DalSimDecTime(2025, 11, 15, data, 2.0);
        break;
    case FromNese:
        DalSimNese(type, data, "ok");
        break;
    default:
        break;
    }
}

// Global because a Qt message handler is a plain function and has no object of its own to write
// to.
MessageSink captured;
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    captured.append(msg);
}

} // namespace

class TestDvrEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void videoLossAndRestore();
    void videoLossEndingAtOnceReleasesItsRelay();
    void sensorPopsUpSpot_data();
    void sensorPopsUpSpot();
    void posText_data();
    void posText();
    void posTextReachesOverlayInGuiThread();
    void diskMountEndsHddCheckOnce();
    void firstBadMountChecksStorageInGuiThread();
    void diskJobTexts_data();
    void diskJobTexts();
    void fingerprintNeverLogged();
    void nese_data();
    void nese();
    void ntpTestWithinThreeSeconds();
    void emailFailureLogged_data();
    void emailFailureLogged();
    void decTimeOnlyOnWholeSeconds();
    void decChannelLine_data();
    void decChannelLine();
    void decPictureChangeRepaintsItsWindow();
    void thumbnailChannel();
    void factoryTestRecording();
    void factoryTestDiskText();
    void factoryTickCountsDownInGuiThread();
    void libraryEventsInGuiThread_data();
    void libraryEventsInGuiThread();

private:
    std::unique_ptr<ApiFixture> m_fx;
    Receiver *m_rx = nullptr;
};

void TestDvrEvents::initTestCase()
{
    m_fx.reset(new ApiFixture);
    g_api.initApi();
    m_rx = new Receiver(this);
}

void TestDvrEvents::init()
{
    g_api.initApi();
    PropDevices *dev = ApiFixture::work<PropDevices>(IDX_PROP_DEVICES);
    // Cameras 0 to 3 belong to the unit. Several tests send 4 or more to see the event refused.
    dev->videos = 4;
    dev->alarmouts = 5;   // two relays, the buzzer and the two pop-ups
    ApiFixture::work<PropOsd>(IDX_PROP_OSD)->osdOn = 1;
    PropCamera *cams = ApiFixture::work<PropCamera>(IDX_PROP_CAMERA);
    for (int i = 0; i < 4; ++i) {
        qsnprintf(cams->data[i].name, sizeof cams->data[i].name, "Door %d", i + 1);
        cams->data[i].disableOn = 0;
    }
    PropAlarm *alarm = ApiFixture::work<PropAlarm>(IDX_PROP_ALARM);
    // Output 4 is the spot pop-up. Only camera 1 triggers it on video loss, and dur is an index
    // into the list of hold times, not seconds.
    memset(alarm->outputs[4].vlossOn, 0, sizeof alarm->outputs[4].vlossOn);
    alarm->outputs[4].vlossOn[1] = 1;
    alarm->outputs[4].dur = 0;
    // Messages still queued from the test before are delivered now and then cleared. Without this
    // they would be counted in the next test.
    QCoreApplication::processEvents();
    m_rx->msgs.clear();
    DalSimClearJournal();
}

// The library reports a camera losing and regaining its signal: the
// camera's state, the spot pop-up and the log follow.
void TestDvrEvents::videoLossAndRestore()
{
    DalSimSetManualTick(true);
    DalVinSetCb(CbVin, &g_api);
    DalStart();

    DalSimVideoLoss(1, 1);
    // Two waits are needed: this one until the library has handed its events over, and the next
    // until the GUI thread has taken them from its queue.
    QVERIFY(DalSimWaitIdle());
    QTRY_COMPARE(m_rx->of(SIG_VIN_VL).size(), 1);
    QCOMPARE(m_rx->of(SIG_VIN_VL).at(0).val1, 1);
    QCOMPARE(m_rx->of(SIG_VIN_VL).at(0).val2, 1);
    QCOMPARE(g_api.m_camOsd[1].vloss, 1);
    QCOMPARE(g_api.m_spotPopupCh, 1);
    // 31536000 seconds are 365 days, which stands for a pop-up that lasts until the event ends.
    QCOMPARE(g_api.m_spotPopupDur, 31536000);
    LogRecord rec = lastLog();
    QCOMPARE(int(rec.code), int(LOG_VIDEO_LOSS));
    // The log quotes the camera's name. init numbers the names from 1, so camera 1 is Door 2.
    QCOMPARE(QByteArray(rec.contents), QByteArray("(Door 2)"));

    DalSimVideoLoss(1, 0);
    QVERIFY(DalSimWaitIdle());
    QTRY_COMPARE(m_rx->of(SIG_VIN_VL).size(), 2);
    QCOMPARE(m_rx->of(SIG_VIN_VL).at(1).val2, 0);
    QCOMPARE(g_api.m_camOsd[1].vloss, 0);
    // The pop-up now stays for the alarm hold time only.
    QCOMPARE(g_api.m_spotPopupDur, g_config->getvaluefromindex(IDX_DATA_ALARM_DUR, 0));
    rec = lastLog();
    QCOMPARE(int(rec.code), int(LOG_VIDEO_IN));
    QCOMPARE(QByteArray(rec.contents), QByteArray("(Door 2)"));

    // A camera without the pop-up flag leaves the spot output alone, and a
    // camera the unit does not have changes nothing.
    g_api.m_spotPopupCh = -1;
    const int logged = g_api.m_log->log_count();
    // Camera 2 exists but has no pop-up flag, so it adds one message and one log entry. Camera 40
    // adds neither, which leaves three messages in all.
    DalSimVideoLoss(2, 1);
    DalSimVideoLoss(40, 1);
    QVERIFY(DalSimWaitIdle());
    QTRY_COMPARE(m_rx->of(SIG_VIN_VL).size(), 3);
    QCOMPARE(g_api.m_spotPopupCh, -1);
    QCOMPARE(g_api.m_log->log_count(), logged + 1);
    DalStop();
}

// A camera that loses its signal and has it back at once: the relay that
// follows its video loss stays on for its hold after the end, then goes
// off.  The work of the loss lets the windows process events while it
// passes its message on; the end, queued behind it, must not run inside it
// (the event dispatcher QT_NO_GLIB=1 selects would deliver it there).
void TestDvrEvents::videoLossEndingAtOnceReleasesItsRelay()
{
    PropAlarm *alarm = ApiFixture::work<PropAlarm>(IDX_PROP_ALARM);
    // No output may react to a video loss except relay 0, which is set next. Its bit then depends
    // on this test alone.
    for (PropAlarmOut &out : alarm->outputs)
        memset(out.vlossOn, 0, sizeof out.vlossOn);
    alarm->outputs[0].vlossOn[1] = 1;
    alarm->outputs[0].dur = 0;
    const int hold = g_config->getvaluefromindex(IDX_DATA_ALARM_DUR, 0);
    // The test needs at least one tick during which the relay is still on, so a hold of 1 would
    // prove nothing.
    QVERIFY(hold > 1);
    // Called after the output settings change, and again at the end when the flag is taken back.
    g_api.alarmSetdevice();

    DalSimSetManualTick(true);
    DalIoSetCb(CbIo, &g_api);
    DalVinSetCb(CbVin, &g_api);
    DalStart();
    // Both events are sent before any wait, so the end is already queued while the loss is still
    // being worked on.
    DalSimVideoLoss(1, 1);
    DalSimVideoLoss(1, 0);
    QVERIFY(DalSimWaitIdle());
    QTRY_COMPARE(m_rx->of(SIG_VIN_VL).size(), 2);
    QCOMPARE(m_rx->of(SIG_VIN_VL).at(0).val2, 1);
    QCOMPARE(m_rx->of(SIG_VIN_VL).at(1).val2, 0);
    QCOMPARE(g_api.m_camOsd[1].vloss, 0);
    // The signal is back, yet bit 0 is still set: the relay is now in its hold time.
    QCOMPARE(DalSimRelayBits() & 1, 1);

    // A tick posts its message: it comes after the tick's work.
    QCOMPARE(DalSimTick(hold - 1), hold - 1);
    QTRY_COMPARE(m_rx->of(SIG_IO_TIME).size(), hold - 1);
    QCOMPARE(DalSimRelayBits() & 1, 1);
    QCOMPARE(DalSimTick(1), 1);
    QTRY_COMPARE(m_rx->of(SIG_IO_TIME).size(), hold);
    QCOMPARE(DalSimRelayBits() & 1, 0);
    DalStop();
    alarm->outputs[0].vlossOn[1] = 0;
    g_api.alarmSetdevice();
}

// Rows: the spot pop-up flag of the sensor, a pop-up showing before, the
// sensor input and its state through the I/O callback's handler, and the
// pop-up after it (camera, seconds left; -2: the alarm hold time).
void TestDvrEvents::sensorPopsUpSpot_data()
{
    QTest::addColumn<int>("flag");
    // The camera shown on the spot output beforehand, -1 for none.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("sensor");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("popupCh");
    QTest::addColumn<int>("popupDur");

    QTest::newRow("sensor on: its camera while the event lasts") << 1 << -1 << 2 << 1 << 2 << 31536000;
    // The end of the event does not close the pop-up at once. It swaps the year-long time for the
    // normal hold.
    QTest::newRow("sensor off: the hold time") << 1 << 2 << 2 << 0 << 2 << -2;
    // An ending sensor must not open a pop-up that was not showing.
    QTest::newRow("sensor off, nothing showing") << 1 << -1 << 2 << 0 << -1 << 0;
    QTest::newRow("another sensor takes the output") << 1 << 0 << 2 << 1 << 2 << 31536000;
    QTest::newRow("flag off") << 0 << -1 << 2 << 1 << -1 << 0;
    // Sensor 9 has its flag set, but with four cameras there is no picture to show for it.
    QTest::newRow("sensor beyond the cameras") << 1 << -1 << 9 << 1 << -1 << 0;
}

void TestDvrEvents::sensorPopsUpSpot()
{
    QFETCH(int, flag);
    QFETCH(int, before);
    QFETCH(int, sensor);
    QFETCH(int, state);
    QFETCH(int, popupCh);
    QFETCH(int, popupDur);

    PropAlarmOut &spot = ApiFixture::work<PropAlarm>(IDX_PROP_ALARM)->outputs[4];
    memset(spot.sensorOn, 0, sizeof spot.sensorOn);
    spot.sensorOn[sensor] = static_cast<unsigned char>(flag);
    spot.dur = 0;
    g_api.m_spotPopupCh = before;
    // Set to 0 so that the rows without a pop-up can expect 0 and would notice a written time.
    g_api.m_spotPopupDur = 0;

    // Called in the GUI thread, so the result can be read at once, with no waiting for the event
    // queue.
    QCOMPARE(g_api.runIo(CBT_IO_SENSOR, sensor, state), 0);
    QCOMPARE(g_api.m_spotPopupCh, popupCh);
    QCOMPARE(g_api.m_spotPopupDur,
             popupDur == -2 ? g_config->getvaluefromindex(IDX_DATA_ALARM_DUR, 0) : popupDur);
    g_api.m_spotPopupCh = -1;
}

void TestDvrEvents::posText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("message");   // -1 none

    QTest::newRow("text of camera 2") << 1 << 2 << int(SIG_POS_TEXTIN);
    QTest::newRow("second kind goes out as 3351") << 2 << 2 << int(SIG_POS_TEXTIN2);
    // Cameras count from 0, so 4 is the first number outside a unit with four of them. The next
    // rows try values further off and a negative one.
    QTest::newRow("camera 4 of a 4-camera unit") << 1 << 4 << -1;
    QTest::newRow("camera 16") << 1 << 16 << -1;
    QTest::newRow("far out") << 1 << 100000 << -1;
    QTest::newRow("negative") << 1 << -1 << -1;
    QTest::newRow("unknown kind") << 9 << 0 << -1;
}

void TestDvrEvents::posText()
{
    QFETCH(int, type);
    QFETCH(int, ch);
    QFETCH(int, message);

    // A writable array, because the handler takes a char pointer and not a constant text.
    char text[] = "COFFEE 2.50";
    g_api.runPos(type, ch, 1, text);
    // The first round delivers the queued events, and the second is for events raised while that
    // was done.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    if (message < 0) {
        QVERIFY(m_rx->msgs.isEmpty());
        // A refused text must leave no trace at any camera, not only at the one it named.
        for (const QString &t : g_api.m_posText)
            QVERIFY(t.isEmpty());
        return;
    }
    QCOMPARE(m_rx->of(message).size(), 1);
    QCOMPARE(m_rx->of(message).at(0).val1, ch);
    QCOMPARE(g_api.m_posText[ch], QStringLiteral("COFFEE 2.50"));
    // The setting is an index, and the list turns it into seconds. No tick has run since the text
    // came, so the counter still has the full time.
    const int overlay = g_config->getvaluefromindex(
        IDX_DATA_POS_OVERLAYTIME, ApiFixture::work<PropPos>(IDX_PROP_POS)->overlaytime);
    QCOMPARE(g_api.m_nPosDur[ch], overlay);
    QCOMPARE(g_api.m_textIn.area[ch].active, 1);
}

// A text from a library thread is stored only once the GUI thread runs;
// the library's buffer may be reused at once.
void TestDvrEvents::posTextReachesOverlayInGuiThread()
{
    char text[32] = "TOTAL 9.99";
    std::thread lib([&] {
        g_api.runPos(CBT_POS_TEXTIN, 3, 1, text);
        // The last byte is left alone and stays 0, so the buffer remains a terminated string of 31
        // X characters.
        memset(text, 'X', sizeof text - 1);
    });
    lib.join();
    // The library thread has ended, but this thread has not run its event loop yet, so nothing may
    // be stored.
    QVERIFY(g_api.m_posText[3].isEmpty());
    QTRY_COMPARE(g_api.m_posText[3], QStringLiteral("TOTAL 9.99"));

    // With the OSD switched off the messages still go, no overlay.
    g_api.m_sowOsdOn = 0;
    char other[] = "VOID";
    g_api.runPos(CBT_POS_TEXTIN, 2, 1, other);
    QCoreApplication::processEvents();
    // Two messages in all: the one from the thread above and this one. Only the stored text
    // depends on the OSD switch.
    QCOMPARE(m_rx->of(SIG_POS_TEXTIN).size(), 2);
    QVERIFY(g_api.m_posText[2].isEmpty());
}

void TestDvrEvents::diskMountEndsHddCheckOnce()
{
    g_api.runEncNotify(CBT_ENC_SD_MOUNT, 0, 1, nullptr);
    QCoreApplication::processEvents();
    QCOMPARE(m_rx->of(SIG_STATE_END).size(), 1);
    QCOMPARE(m_rx->of(SIG_SD_INFO).size(), 2);   // direct and through the slot
    QCOMPARE(int(lastLog().code), int(LOG_DB_HDD_GOOD));

    const int logged = g_api.m_log->log_count();
    // The outcome of the disk check is logged with the first mount only. A later one, even with a
    // bad result, adds no entry.
    g_api.runEncNotify(CBT_ENC_SD_MOUNT, 0, 0, nullptr);
    QCOMPARE(g_api.m_log->log_count(), logged);

    // Disk full writes its entry; the end of it only the message.
    g_api.runEncNotify(CBT_ENC_STRG_INFO, 0, 0, nullptr);
    QCOMPARE(g_api.m_log->log_count(), logged);
    g_api.runEncNotify(CBT_ENC_STRG_INFO, 0, 1, nullptr);
    QCOMPARE(int(lastLog().code), int(LOG_DISK_FULL));
    QCOMPARE(m_rx->of(SIG_ENC_STRG_INFO).size(), 2);
}

// The first mount with a damaged disk database comes on the encoder thread;
// the storage check and the log entry that quotes it run in the GUI thread.
void TestDvrEvents::firstBadMountChecksStorageInGuiThread()
{
    const int logged = g_api.m_log->log_count();
    // Emptied first, so that a text found later must come from the check this mount starts.
    g_api.m_storageText.clear();
    std::thread encoder([] { g_api.runEncNotify(CBT_ENC_SD_MOUNT, 0, 0, nullptr); });
    encoder.join();
    // The encoder thread has finished and still neither the text nor the log has changed: the work
    // waits for the GUI thread.
    QVERIFY(g_api.m_storageText.isEmpty());
    QCOMPARE(g_api.m_log->log_count(), logged);

    QTRY_COMPARE(g_api.m_log->log_count(), logged + 1);
    QVERIFY(!g_api.m_storageText.isEmpty());
    const LogRecord rec = lastLog();
    QCOMPARE(int(rec.code), int(LOG_DB_HDD_BAD));
    // The entry quotes the storage text in brackets, so the check has to fill m_storageText before
    // the entry is written.
    QCOMPARE(QByteArray(rec.contents), '(' + g_api.m_storageText.toUtf8() + ')');
}

void TestDvrEvents::diskJobTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("title");
    QTest::newRow("format") << int(CBT_ENC_FORMAT_PROG) << int(Str_Format2);
    QTest::newRow("disk check") << int(CBT_ENC_HDDCHECK_PROG) << int(Str_HddCheck);
    QTest::newRow("database check") << int(CBT_ENC_DBCHECK_PROG) << int(Str_DbCheck);
    QTest::newRow("database rebuild") << int(CBT_ENC_DBREBUILD_PROG) << int(Str_DbRebuild);
}

void TestDvrEvents::diskJobTexts()
{
    QFETCH(int, type);
    QFETCH(int, title);
    g_api.runEncNotify(type, 0, 50, "HDD1 50%");
    const QList<Msg> up = m_rx->of(SIG_STATE_UPDATE);
    QCOMPARE(up.size(), 1);
    // The title goes in str and the library's own progress text in strm, which a status window can
    // show separately.
    QCOMPARE(up.at(0).str, TString::textById(unsigned(title)));
    QCOMPARE(up.at(0).strm, QStringLiteral("HDD1 50%"));
}

void TestDvrEvents::fingerprintNeverLogged()
{
    const char secret[] = "FP-7f3a9c-SECRET";
    PropUser *users = ApiFixture::work<PropUser>(IDX_PROP_USER);
    // Slot 0 is emptied so that a result of 3 comes from the template in slot 3.
    memset(users->users[0].fp, 0, sizeof users->users[0].fp);
    // Only an account's template matches: slot 3 holds one.
    qstrncpy(users->users[3].id, "carl", sizeof users->users[3].id);
    qstrncpy(users->users[3].fp, secret, sizeof users->users[3].fp);

    captured.clear();
    // The handler applies to the whole process. It is put back before the checks, since a failing
    // one leaves the function.
    QtMessageHandler old = qInstallMessageHandler(captureMessages);
    const int found = g_api.findFingerPrint(secret);
    const int none = g_api.findFingerPrint("FP-other");
    char read[] = "FP-7f3a9c-SECRET";
    // The handler gets a list of texts that ends with a null pointer.
    char *list[] = {read, nullptr};
    g_api.runFinger(CBT_FINGER_READ, list);
    qInstallMessageHandler(old);

    QCOMPARE(found, 3);
    QCOMPARE(none, -1);
    QCOMPARE(m_rx->of(SIG_FINGER).size(), 1);
    // The message to the windows does carry the template. Only the log lines and the journal of
    // library calls must not contain it.
    QCOMPARE(m_rx->of(SIG_FINGER).at(0).str, QString::fromLatin1(secret));
    for (const QString &line : captured.lines())
        QVERIFY2(!line.contains(QLatin1String("SECRET")), qPrintable(line));
    // Arguments of library calls are recorded as text too, so the journal is searched like the
    // log.
    for (const DalSimCall &c : DalSimJournal())
        QVERIFY2(c.args.find("SECRET") == std::string::npos, c.args.c_str());
    QVERIFY(DalSimJournalCount("DoemSipeMatchFingerPrint") >= 2);
    memset(users->users[3].fp, 0, sizeof users->users[3].fp);
}

void TestDvrEvents::nese_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("state");
    // 1 when the remote client asked for the test. Its result is then also kept in m_testResults.
    QTest::addColumn<int>("testNet");
    QTest::addColumn<int>("resultType");   // the setup-page message, -1 none
    QTest::addColumn<int>("title");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("popup");       // 2226 and 2225 (2000)

    const QString ok = TString::textById(Str_Success);
    const QString failed = TString::textById(Str_Failed);
    // "<ddns>" and "<upnp>": the body is the library's last result as
    // checkDdns and checkUpnp put it.
    QTest::newRow("ddns update without a test") << int(CBT_NESE_DDNS_UPDATE) << "registered" << 0
        << int(SIG_NET_DDNS) << int(Str_Setup) << "<ddns>" << false;
    QTest::newRow("ddns update 2") << int(CBT_NESE_DDNS_UPDATE2) << "again" << 0
        << int(SIG_NET_DDNS) << int(Str_Setup) << "<ddns>" << false;
    QTest::newRow("ddns test ok") << int(CBT_NESE_DDNS_TEST_OK) << "x" << 0
        << int(SIG_NET_DDNS) << int(Str_DdnsTest) << "<ddns>" << true;
    QTest::newRow("ddns test failed") << int(CBT_NESE_DDNS_TEST_FAIL) << "x" << 0
        << int(SIG_NET_DDNS) << int(Str_DdnsTest) << "<ddns>" << true;
    QTest::newRow("upnp test for the remote client") << int(CBT_NESE_UPNP_TEST_OK) << "" << 1
        << int(SIG_NET_UPNP) << int(Str_UpnpTest) << "<upnp>" << true;
    QTest::newRow("upnp mapping") << int(NESE_TYPE_UPNP_SET) << "mapped" << 0
        << int(SIG_NET_UPNP) << int(Str_Setup) << "<upnp>" << false;
    // NTP and e-mail tests have no message for a setup page, so their result appears only in the
    // pop-up.
    QTest::newRow("ntp test failed") << int(CBT_NESE_NTP_TEST_FAIL) << "" << 0
        << -1 << int(Str_NtpSync) << failed << true;
    QTest::newRow("email test ok") << int(CBT_NESE_EMAIL_TEST_OK) << "" << 0
        << -1 << int(Str_EMailTest) << ok << true;
    QTest::newRow("email test failed, remote") << int(CBT_NESE_EMAIL_TEST_FAIL) << "" << 1
        << -1 << int(Str_EMailTest) << failed << true;
}

void TestDvrEvents::nese()
{
    QFETCH(int, type);
    QFETCH(QString, state);
    QFETCH(int, testNet);
    QFETCH(int, resultType);
    QFETCH(int, title);
    QFETCH(QString, body);
    QFETCH(bool, popup);

    // Every row starts with a test marked as running. Each result, a plain update included, must
    // clear both marks.
    g_api.m_nTest = 1;
    g_api.m_nTestNet = testNet;
    g_api.m_testResults.clear();
    // Keeps the text in a named, writable buffer that lives through the call, as the handler takes
    // a char pointer.
    QByteArray st = state.toUtf8();
    int info[4] = {0, 0, 0, 0};
    g_api.runNese(type, info, st.data());
    // The call replaces the marker in this row's copy of body with the text that the message
    // should have carried.
    if (body == QLatin1String("<ddns>"))
        g_api.checkDdns(body);
    else if (body == QLatin1String("<upnp>"))
        g_api.checkUpnp(body);

    const QString t = TString::textById(unsigned(title));
    if (resultType >= 0) {
        QCOMPARE(m_rx->of(resultType).size(), 1);
        QCOMPARE(m_rx->of(resultType).at(0).str, t);
        QCOMPARE(m_rx->of(resultType).at(0).strm, body);
    }
    QCOMPARE(m_rx->of(SIG_STATE_UPDATE).size(), popup ? 1 : 0);
    QCOMPARE(m_rx->of(SIG_STATE_END).size(), popup ? 1 : 0);
    if (popup) {
        QCOMPARE(m_rx->of(SIG_STATE_UPDATE).at(0).str, t);
        QCOMPARE(m_rx->of(SIG_STATE_UPDATE).at(0).strm, body);
        QCOMPARE(m_rx->of(SIG_STATE_END).at(0).val1, 2000);
    }
    QCOMPARE(g_api.m_nTest, 0);
    QCOMPARE(g_api.m_nTestNet, 0);
    // A local test leaves the list empty, and a remote one adds exactly the result text.
    QCOMPARE(g_api.m_testResults, testNet ? QStringList{body} : QStringList());
}

void TestDvrEvents::ntpTestWithinThreeSeconds()
{
    const int now = int(time(nullptr));
    // Two seconds off is close enough: the test reports success and proposes no time correction.
    int near[1] = {now + 2};
    g_api.runNese(CBT_NESE_NTP_TEST_OK, near, nullptr);
    QCOMPARE(m_rx->of(SIG_NTP_TIMESYNC).size(), 0);
    QCOMPARE(m_rx->of(SIG_STATE_UPDATE).size(), 1);
    QCOMPARE(m_rx->of(SIG_STATE_UPDATE).at(0).strm, TString::textById(Str_Success));

    // A minute off is more than the three seconds allowed, so the server's time is sent along in
    // SIG_NTP_TIMESYNC.
    int far[1] = {now - 60};
    g_api.runNese(CBT_NESE_NTP_TEST_OK, far, nullptr);
    QCOMPARE(m_rx->of(SIG_NTP_TIMESYNC).size(), 1);
    QCOMPARE(m_rx->of(SIG_NTP_TIMESYNC).at(0).val1, now - 60);

    // A clock set by NTP only tells the windows.
    g_api.runNese(CBT_NESE_NTP_SET, far, nullptr);
    QCOMPARE(m_rx->of(SIG_NTP_TIMECHANGE).size(), 1);
    QCOMPARE(m_rx->of(SIG_NTP_TIMECHANGE).at(0).val2, 4);
}

void TestDvrEvents::emailFailureLogged_data()
{
    QTest::addColumn<bool>("hasState");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("logged");
    QTest::newRow("no state text") << false << QString()
        << "(" + TString::textById(Str_Failed) + ")";
    // A time-out is recognised in the library's text and replaced by the translated wording, while
    // other server texts are logged as they are.
    QTest::newRow("time-out") << true << "Failed!! EMAIL Timeout!! after 30s"
        << "(" + TString::textById(Str_FailedTimeout) + ")";
    QTest::newRow("server text") << true << "550 rejected" << "(550 rejected)";
    // 60 characters are cut to 37, which makes 39 with the brackets. The closing bracket is kept.
    QTest::newRow("long text cut to the record")
        << true << QString(60, QLatin1Char('e')) << "(" + QString(37, QLatin1Char('e')) + ")";
}

void TestDvrEvents::emailFailureLogged()
{
    QFETCH(bool, hasState);
    QFETCH(QString, state);
    QFETCH(QString, logged);
    QByteArray st = state.toUtf8();
    // The handler must accept a null info here, and a null state as well in the row without a
    // text.
    g_api.runNese(CBT_NESE_EMAIL_FAIL, nullptr, hasState ? st.data() : nullptr);
    const LogRecord rec = lastLog();
    QCOMPARE(int(rec.code), int(LOG_EMAIL_SEND));
    QCOMPARE(QString::fromUtf8(rec.contents), logged);
}

void TestDvrEvents::decTimeOnlyOnWholeSeconds()
{
    static DecInfoBlock info;
    memset(&info, 0, sizeof info);
    info.time.year = 2026;
    info.time.month = 12;
    info.time.day = 14;
    info.time.sec = 3600.2;
    g_api.runDecInfo(CBT_DEC_TIME, &info);
    QCOMPARE(m_rx->of(SIG_DEC_INFO_DATE).size(), 1);
    QCOMPARE(m_rx->of(SIG_DEC_INFO_TIME).size(), 1);

    // 3600.2 and 3600.9 lie in the same second, so this report sends nothing. 3601.0 begins a new
    // one and sends the time again.
    info.time.sec = 3600.9;
    g_api.runDecInfo(CBT_DEC_TIME, &info);
    QCOMPARE(m_rx->of(SIG_DEC_INFO_TIME).size(), 1);
    QCOMPARE(m_rx->of(SIG_DEC_INFO_DATE).size(), 1);
    info.time.sec = 3601.0;
    g_api.runDecInfo(CBT_DEC_TIME, &info);
    QCOMPARE(m_rx->of(SIG_DEC_INFO_TIME).size(), 2);

    // The rate comes as a separate event. It is sent to the windows and stored in m_decInfo.
    info.time.rate = 2.0;
    g_api.runDecInfo(CBT_DEC_RATE, &info);
    QCOMPARE(m_rx->of(SIG_DEC_INFO_RATE).size(), 1);
    QCOMPARE(g_api.m_decInfo.time.rate, 2.0);
}

void TestDvrEvents::decChannelLine_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("userMayView");
    QTest::addColumn<int>("lines");     // lines queued
    QTest::addColumn<QString>("text");

    QTest::newRow("picture") << 1 << 704 << true << 1 << "";
    QTest::newRow("no picture") << 1 << 0 << true << 1 << TString::textById(Str_NoData);
    // A camera the user may not see gets an empty line. The no-data text would tell something
    // about it.
    QTest::newRow("no picture, camera hidden from the user") << 1 << 0 << false << 1 << "";
    // The first camera number beyond the four. Nothing is queued, and the information is not
    // stored either.
    QTest::newRow("camera the unit does not have") << 4 << 704 << true << 0 << "";
    QTest::newRow("channel 31") << 31 << 704 << true << 0 << "";
}

void TestDvrEvents::decChannelLine()
{
    QFETCH(int, ch);
    QFETCH(int, width);
    QFETCH(bool, userMayView);
    QFETCH(int, lines);
    QFETCH(QString, text);

    PropUser *users = ApiFixture::work<PropUser>(IDX_PROP_USER);
    qstrncpy(users->users[2].id, "guard", sizeof users->users[2].id);
    memset(users->users[2].camlocal, 1, sizeof users->users[2].camlocal);
    // The user may see every camera except, in one row, camera 1. The choice takes effect through
    // setUserName below.
    users->users[2].camlocal[1] = userMayView ? 1 : 0;
    g_api.setUserName("guard");

    static DecInfoBlock info;
    // The block is static and keeps its contents from one row to the next, so it has to be cleared
    // each time.
    memset(&info, 0, sizeof info);
    info.ch[ch].width = width;
    info.ch[ch].height = width ? 480 : 0;
    info.ch[ch].quality = 2;
    info.ch[ch].audio = 1;
    info.ch[ch].fps = 30.0;
    QSignalSpy spy(&g_api, SIGNAL(sg_infoLine(int,QString)));
    // For picture information the first argument is the channel itself, where the time and rate
    // events pass a type.
    g_api.runDecInfo(ch, &info);
    QCOMPARE(spy.size(), lines);
    if (lines) {
        QCOMPARE(spy.at(0).at(0).toInt(), ch);
        // For 704 by 480 the line joins the resolution label, the rate with one decimal and the
        // letters that go with quality 2 and audio 1.
        if (width)
            text = resolutionLabel(704, 480) + ' ' + formatDecimal(30.0, 1) + " H A";
        QCOMPARE(spy.at(0).at(1).toString(), text);
    }
    QCOMPARE(g_api.m_decInfo.ch[ch].width, lines ? width : 0);
    g_api.setUserName("admin");
}

void TestDvrEvents::decPictureChangeRepaintsItsWindow()
{
    g_api.m_osdPosNotify = 1;
    // Cell 0 shows camera 2 and cell 1 shows camera 1, so taking the channel for the cell would
    // repaint the wrong half.
    g_api.m_vidWnd[0] = VidWnd{1, 2, 0, 0, 640, 360};
    g_api.m_vidWnd[1] = VidWnd{1, 1, 640, 0, 640, 360};
    g_api.m_numvid = 2;
    static DecInfoBlock info;
    memset(&info, 0, sizeof info);
    info.ch[1].width = 704;
    info.ch[1].height = 480;
    g_api.runDecInfo(1, &info);
    QCOMPARE(m_rx->of(SIG_OSD_POS_UPDATE).size(), 1);
    // The area lies one pixel inside the window on each side: x 640 + 1, y 0 + 1, width 640 - 2
    // and height 360 - 2.
    QCOMPARE(m_rx->of(SIG_OSD_POS_UPDATE).at(0).val1, (641 << 16) + 1);
    QCOMPARE(m_rx->of(SIG_OSD_POS_UPDATE).at(0).val2, (638 << 16) + 358);

    // The same picture again changes nothing on screen.
    g_api.runDecInfo(1, &info);
    QCOMPARE(m_rx->of(SIG_OSD_POS_UPDATE).size(), 1);
    // The two settings are cleared again so that later tests do not see these windows.
    g_api.m_osdPosNotify = 0;
    g_api.m_numvid = 0;
}

void TestDvrEvents::thumbnailChannel()
{
    g_api.m_decInfo.time.year = 2026;
    g_api.setThumbnail(2, 5);
    QCOMPARE(g_api.m_thumbCh, 2);
    QCOMPARE(g_api.m_thumbDur, 5);
    QCOMPARE(g_api.m_decInfo.time.year, 2026);   // live view: playback state kept

    // In thumbnail playback a new channel starts the information afresh.
    g_api.m_mode = 1;
    g_api.m_searchMode = 3;
    g_api.setThumbnail(3, 0);
    QCOMPARE(g_api.m_thumbCh, 3);
    QCOMPARE(g_api.m_thumbDur, 5);
    QCOMPARE(g_api.m_decInfo.time.year, 0);

    g_api.m_decInfo.time.year = 2026;
    g_api.setThumbnail(3, 5);                     // nothing new
    // An invalid channel drops the whole call, so its duration of 9 is not taken over either.
    g_api.setThumbnail(-1, 9);                    // no channel: ignored
    QCOMPARE(g_api.m_decInfo.time.year, 2026);
    QCOMPARE(g_api.m_thumbDur, 5);
    g_api.m_mode = 0;
    g_api.m_searchMode = 0;
}

void TestDvrEvents::factoryTestRecording()
{
    static RecCfg cfg;
    // Filled with 0x5a so that a field the callback does not write is found by the checks, as none
    // of them expects that value.
    memset(&cfg, 0x5a, sizeof cfg);
    QCOMPARE(CbTestEncCfg(&g_api, nullptr, &cfg, 32), 0);
    for (int ch = 0; ch < 32; ++ch) {
        const RecCfgItem &it = cfg.ch[ch];
        if (ch < 4) {
            QCOMPARE(it.conti_on, 1);
            QCOMPARE(it.conti_fidx, 2);
            QCOMPARE(it.conti_quality, 3);
            QCOMPARE(it.conti_ridx, 0);
            QCOMPARE(it.audio, 0);
        } else {
            // A static object starts out as zero. memcmp then compares raw bytes, so every member
            // of an unused channel has to be cleared.
            static const RecCfgItem zero{};
            QVERIFY(memcmp(&it, &zero, sizeof zero) == 0);
        }
    }
}

void TestDvrEvents::factoryTestDiskText()
{
    QCOMPARE(CbTestEncNotify(&g_api, CBT_ENC_HDDCHECK_PROG, 0, 0, "HDD1 OK"), 0);
    CbTestEncNotify(&g_api, CBT_ENC_SD_MOUNT, 0, 1, nullptr);
    QCoreApplication::processEvents();
    QCOMPARE(m_rx->of(SIG_MSG_FORMAT).size(), 1);
    QCOMPARE(m_rx->of(SIG_MSG_FORMAT).at(0).str, QString());
    QCOMPARE(m_rx->of(SIG_MSG_FORMAT).at(0).strm, QStringLiteral("HDD1 OK"));
    // The board test reports the mount once. The normal handler sends it twice, directly and
    // through the slot.
    QCOMPARE(m_rx->of(SIG_SD_INFO).size(), 1);
    // Neither the normal handler's pop-up messages nor a status end.
    QCOMPARE(m_rx->of(SIG_STATE_UPDATE).size(), 0);
    QCOMPARE(m_rx->of(SIG_MSG_HDDCHECK).size(), 0);
    QCOMPARE(m_rx->of(SIG_STATE_END).size(), 0);
}

// The board test's clock tick comes on the library's I/O thread; the
// windows get it, and the POS overlays count down, in the GUI thread, as in
// recorder mode.
void TestDvrEvents::factoryTickCountsDownInGuiThread()
{
    // One tick must bring the 3 to 2, and only after the GUI thread has run.
    g_api.m_nPosDur[1] = 3;
    QThread *sentFrom = nullptr;
    // A direct connection runs the lambda in the thread that emits. Through a queued one it would
    // see the GUI thread whoever had sent the signal.
    const QMetaObject::Connection seen = connect(
        &g_api, &TDVRAPI::sg_dvrNotify, this,
        [&sentFrom](int type, int, int, int, const QString &, const QString &) {
            if (type == SIG_IO_TIME)
                sentFrom = QThread::currentThread();
        },
        Qt::DirectConnection);
    std::thread io([] { CbTestIo(&g_api, CBT_IO_TIME, 0, 7); });
    io.join();
    QCOMPARE(g_api.m_nPosDur[1], 3);
    QTRY_VERIFY(sentFrom != nullptr);
    // The lambda refers to a local variable, so the connection is cut before the function ends.
    disconnect(seen);
    QCOMPARE(sentFrom, QThread::currentThread());
    QCOMPARE(g_api.m_nPosDur[1], 2);
}

void TestDvrEvents::libraryEventsInGuiThread_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("data");
    // Several library events end in another kind of message than their own: a key may become a
    // layout or panic message, and a jog step becomes a key.
    QTest::addColumn<int>("message");   // the message the event ends in
    QTest::newRow("front key") << int(FromIo) << int(CBT_IO_KEY) << 1 << code4('K', 'R', 'M', 'E')
                               << int(SIG_IO_KEY);
    QTest::newRow("remote key") << int(FromIo) << int(CBT_IO_RMCKEY) << 2 << code4('K', 'R', 'E', 'N')
                                << int(SIG_IO_RMCKEY);
    QTest::newRow("layout key") << int(FromIo) << int(CBT_IO_KEY) << 1 << code4('K', 'R', '3', '3')
                                << int(SIG_IO_LAYOUT);
    QTest::newRow("panic key") << int(FromIo) << int(CBT_IO_KEY) << 1 << code4('K', 'R', 'P', 'N')
                               << int(SIG_IO_PANIC);
    QTest::newRow("jog") << int(FromIo) << int(CBT_IO_JOG) << 1 << -1 << int(SIG_IO_KEY);
    QTest::newRow("shuttle") << int(FromIo) << int(CBT_IO_SHUTTLE) << 1 << 4 << int(SIG_IO_SHUTTLE);
    QTest::newRow("sensor") << int(FromIo) << int(CBT_IO_SENSOR) << 2 << 1 << int(SIG_IO_SENSOR);
    QTest::newRow("remote id") << int(FromIo) << int(CBT_IO_RMCID) << 3 << 7 << int(SIG_IO_RMCID);
    QTest::newRow("clock tick") << int(FromIo) << int(CBT_IO_TIME) << 0 << 11 << int(SIG_IO_TIME);
    QTest::newRow("clock change") << int(FromIo) << int(CBT_IO_RTCTIMECHANGE) << 1000 << 1600
                                  << int(SIG_IO_RTCTIMECHANGE);
    QTest::newRow("video loss") << int(FromVin) << int(CBT_VIN_VL) << 1 << 1 << int(SIG_VIN_VL);
    QTest::newRow("motion") << int(FromVin) << int(CBT_VIN_MD) << 2 << 1 << int(SIG_VIN_MD);
    QTest::newRow("motion grid") << int(FromVin) << int(CBT_VIN_MDSTATE) << 0 << 0x55 << int(SIG_VIN_MDSTATE);
    QTest::newRow("camera change") << int(FromVin) << int(CBT_VIN_CAMERA) << 3 << 0 << int(SIG_VIN_CAMERA);
    QTest::newRow("POS text") << int(FromPos) << int(CBT_POS_TEXTIN) << 1 << 1 << int(SIG_POS_TEXTIN);
    QTest::newRow("S.M.A.R.T. errors") << int(FromEnc) << int(CBT_ENC_SMART_ERROR) << 0 << 0
                                       << int(SIG_SMART_ERROR);
    QTest::newRow("disk temperature") << int(FromEnc) << int(CBT_ENC_SMART_TEMP) << 0 << 0
                                      << int(SIG_SMART_TEMP);
    QTest::newRow("playback time") << int(FromDec) << int(CBT_DEC_TIME) << 0 << 3600 << int(SIG_DEC_INFO_TIME);
    // data is the server's time in seconds here, not a state or a camera.
    QTest::newRow("NTP time") << int(FromNese) << int(CBT_NESE_NTP_SET) << 0 << 1700000000
                              << int(SIG_NTP_TIMECHANGE);
    QTest::newRow("DDNS update") << int(FromNese) << int(CBT_NESE_DDNS_UPDATE) << 0 << 0 << int(SIG_NET_DDNS);
}

// An event that the library delivers on one of its threads: every message
// it ends in, and with them the state the messages report (keys, panic,
// alarms, spot pop-up, motion grid, S.M.A.R.T. records, playback
// information, service results), comes from the GUI thread, which owns that
// state.
void TestDvrEvents::libraryEventsInGuiThread()
{
    QFETCH(int, source);
    QFETCH(int, type);
    QFETCH(int, ch);
    QFETCH(int, data);
    QFETCH(int, message);
    // Disk 1 fails its S.M.A.R.T. checks.
    PropSmart *sm = ApiFixture::work<PropSmart>(IDX_PROP_SMART);
    // The limits take the first entry of their lists. With 20 errors and 99 degrees the disk set
    // below is meant to exceed both, so the two disk rows have something to report.
    sm->on = 1;
    sm->errorcnt = 0;
    sm->heat = 0;
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->storage = 1;
    DalSimDisk disk = DalSimDiskState(0);
    disk.kind = 1;
    disk.good = true;
    disk.errors = 20;
    disk.temp = 99;
    DalSimSetDisk(0, disk);
    // Run after the simulated disk has been changed, so that g_api knows this disk before the
    // events arrive.
    g_api.checkStorage();
    g_api.m_fPanic = 0;

    // All handlers are registered in every row, before the start, so a row differs only in the
    // event it injects.
    DalInit();
    DalSimSetManualTick(true);
    DalIoSetCb(CbIo, &g_api);
    DalEncrSetCb(nullptr, CbEncNotify, &g_api);
    DalVinSetCb(CbVin, &g_api);
    DalPosSetCb(CbPos, &g_api);
    DalDecSetCb(CbDecInfo, &g_api);
    DalNeseSetCb(CbNese, &g_api);
    DalStart();

    // If an event were sent from a library thread, the lambda could run in two threads at once, so
    // the set needs its own lock.
    QMutex lock;
    QSet<QThread *> threads;
    auto seen = [&] {
        QMutexLocker l(&lock);
        threads << QThread::currentThread();
    };
    // All four signals are watched with direct connections, because each must come from the right
    // thread, not only the message the row waits for.
    const QList<QMetaObject::Connection> links = {
        connect(&g_api, &TDVRAPI::sg_dvrNotify, this, seen, Qt::DirectConnection),
        connect(&g_api, &TDVRAPI::sg_fromDvr, this, seen, Qt::DirectConnection),
        connect(&g_api, &TDVRAPI::sg_posOverlay, this, seen, Qt::DirectConnection),
        connect(&g_api, &TDVRAPI::sg_infoLine, this, seen, Qt::DirectConnection)};

    inject(source, type, ch, data);
    QVERIFY(DalSimWaitIdle());
    QTRY_VERIFY(!m_rx->of(message).isEmpty());
    // One more round after the expected message, so that anything still queued behind it is also
    // recorded.
    QCoreApplication::processEvents();
    // Cut before the lock and the set go out of scope, as the lambda holds references to both.
    for (const QMetaObject::Connection &c : links)
        disconnect(c);
    DalStop();
    QMutexLocker l(&lock);
    // Equal only if something was recorded and the GUI thread was the sole sender. One signal from
    // a library thread adds a second entry.
    QCOMPARE(threads, QSet<QThread *>{QThread::currentThread()});
}

// The moc file is included after this because the test class with its Q_OBJECT is defined in this
// source.
DVR_TEST_MAIN(TestDvrEvents)
#include "tst_dvrevents.moc"
