// The main window's handling of the PTZ, zoom and file chooser requests:
// what reaches the device library for each request.
#include "ptzfixture.h"
#include "tfilewnd.h"
#include "tlog.h"
#include "tstatuswnd.h"

#include <QFile>

namespace {

const int kAddr = 9;

} // namespace

class TestWindowRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fx.setUp();
        m_fx.bindCamera(1, kAddr);
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    void init() { DalSimClearJournal(); }

    void ptzRequest_data();
    void ptzRequest();
    void ptzExitWithoutWindowStillLeaves();
    void presetSetSavesGroup();
    void zoomRequest_data();
    void zoomRequest();
    void fileListing();

private:
    PtzFixture m_fx;
};

// Request, second value -> the library call and the text its arguments hold
// ("" for no call at all).
void TestWindowRequests::ptzRequest_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("val2");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("args");

    const QString a = QString("addr:%1 ").arg(kAddr);
    QTest::newRow("up") << 16 << 4 << "DalPtzCmd" << a + "type:2";
    QTest::newRow("up end") << 17 << 0 << "DalPtzStop" << a + "type:2";
    QTest::newRow("down") << 18 << 4 << "DalPtzCmd" << a + "type:3";
    QTest::newRow("down end") << 19 << 0 << "DalPtzStop" << a + "type:3";
    QTest::newRow("left") << 20 << 4 << "DalPtzCmd" << a + "type:0";
    QTest::newRow("left end") << 21 << 0 << "DalPtzStop" << a + "type:0";
    QTest::newRow("right") << 22 << 4 << "DalPtzCmd" << a + "type:1";
    QTest::newRow("right end") << 23 << 0 << "DalPtzStop" << a + "type:1";
    QTest::newRow("preset go") << 24 << 4 << "DalPtzPreset" << "cmd:25 preset:4";
    QTest::newRow("zoom in") << 27 << 0 << "DalPtzCmd" << a + "type:4";
    QTest::newRow("zoom in end") << 28 << 0 << "DalPtzStop" << a + "type:4";
    QTest::newRow("zoom out") << 29 << 0 << "DalPtzCmd" << a + "type:5";
    QTest::newRow("zoom out end") << 30 << 0 << "DalPtzStop" << a + "type:5";
    QTest::newRow("focus near") << 31 << 0 << "DalPtzCmd" << a + "type:6";
    QTest::newRow("focus near end") << 32 << 0 << "DalPtzStop" << a + "type:6";
    QTest::newRow("focus far") << 33 << 0 << "DalPtzCmd" << a + "type:7";
    QTest::newRow("focus far end") << 34 << 0 << "DalPtzStop" << a + "type:7";
    QTest::newRow("iris open") << 35 << 0 << "DalPtzCmd" << a + "type:8";
    QTest::newRow("iris open end") << 36 << 0 << "DalPtzStop" << a + "type:8";
    QTest::newRow("iris close") << 37 << 0 << "DalPtzCmd" << a + "type:9";
    QTest::newRow("iris close end") << 38 << 0 << "DalPtzStop" << a + "type:9";
    QTest::newRow("code 12 does nothing") << 12 << 0 << "" << "";
    QTest::newRow("code 42 does nothing") << 42 << 0 << "" << "";
}

void TestWindowRequests::ptzRequest()
{
    QFETCH(int, type);
    QFETCH(int, val2);
    QFETCH(QString, call);
    QFETCH(QString, args);
    m_fx.m_main->sl_fromPtz(type, 1, val2);
    if (call.isEmpty()) {
        QCOMPARE(DalSimJournalCount("DalPtzCmd") + DalSimJournalCount("DalPtzStop")
                     + DalSimJournalCount("DalPtzPreset"),
                 0);
        return;
    }
    QCOMPARE(DalSimJournalCount(call.toUtf8().constData()), 1);
    const QString got = QString::fromStdString(DalSimLastArgs(call.toUtf8().constData()));
    QVERIFY2(got.contains(args), qPrintable(got));
    // A pan or tilt start sets the window's speed; every stop restores the
    // configured one.
    if (type >= 16 && type <= 23) {
        const QString speeds = QString::fromStdString(DalSimLastArgs("DalPtzSetAddr"));
        const int pan = type % 2 == 0 ? val2 : m_fx.preset(1, 1).speedpan + 1;
        QVERIFY2(speeds.contains(QString("pan:%1 ").arg(pan)), qPrintable(speeds));
    }
}

void TestWindowRequests::ptzExitWithoutWindowStillLeaves()
{
    g_api.m_ptzBusy = 1;
    // Even while the window is being destroyed or not yet made.
    QWidget *saved = m_fx.m_main->m_wnd[ID_WND_PTZ];
    m_fx.m_main->m_wnd[ID_WND_PTZ] = nullptr;
    m_fx.m_main->sl_fromPtz(TPtzWnd::Act_PtzExit, 1, 0);
    m_fx.m_main->sl_fromPtz(TPtzWnd::Act_PtzUp, 1, 3);
    m_fx.m_main->m_wnd[ID_WND_PTZ] = saved;
    QCOMPARE(g_api.m_ptzBusy, 0);
    QCOMPARE(DalSimJournalCount("DalPtzCmd"), 0);
    LogRecord rec;
    g_api.m_log->log_last(&rec);
    QCOMPARE(int(rec.code), int(LOG_PTZ_STOP));
}

// Set and clear save the PRESET group before the camera is told.
void TestWindowRequests::presetSetSavesGroup()
{
    m_fx.preset(1, 0).presets[3].on = 1;
    qstrncpy(m_fx.preset(1, 0).presets[3].name, "Door", sizeof m_fx.preset(1, 0).presets[3].name);
    m_fx.m_main->sl_fromPtz(TPtzWnd::Act_PtzPresetSet, 1, 3);
    QCOMPARE(m_fx.preset(1, 1).presets[3].on, short(1));
    QCOMPARE(QByteArray(m_fx.preset(1, 1).presets[3].name), QByteArray("Door"));
    QVERIFY(QString::fromStdString(DalSimLastArgs("DalPtzPreset")).contains("cmd:23 preset:3"));
    QVERIFY(g_statusWnd->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!g_statusWnd->isVisible(), 4000);
}

void TestWindowRequests::zoomRequest_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("v1");
    QTest::addColumn<int>("v2");
    QTest::addColumn<int>("v3");
    QTest::addColumn<QString>("zoom");   // the last DalVoutZoom, "" for none

    QTest::newRow("point") << 8 << 300 << 0 << 100 << "ratio:3.00 x:0.00 y:1.00";
    QTest::newRow("ratio alone keeps the middle") << 1 << 250 << -1 << -1 << "ratio:2.50 x:0.50 y:0.50";
    QTest::newRow("start at x2") << 3 << 1 << -1 << -1 << "ratio:2.00 x:0.50 y:0.50";
    QTest::newRow("exit back to x1") << 2 << 0 << -1 << -1 << "ratio:1.00 x:-1.00 y:-1.00";
    QTest::newRow("code 5 does nothing") << 5 << 300 << 10 << 10 << "";
    QTest::newRow("code 9 does nothing") << 9 << 300 << 10 << 10 << "";
}

void TestWindowRequests::zoomRequest()
{
    QFETCH(int, type);
    QFETCH(int, v1);
    QFETCH(int, v2);
    QFETCH(int, v3);
    QFETCH(QString, zoom);
    m_fx.m_main->sl_fromZoom(type, v1, v2, v3);
    if (zoom.isEmpty()) {
        QCOMPARE(DalSimJournalCount("DalVoutZoom"), 0);
        return;
    }
    QCOMPARE(DalSimJournalCount("DalVoutZoom"), 1);
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalVoutZoom")), zoom);
    if (type == 3)
        QCOMPARE(m_fx.m_main->m_fullViewRect, m_fx.m_main->rect());
}

void TestWindowRequests::fileListing()
{
    TFileWnd *fw = g_fileWnd;
    QVERIFY(fw);
    QDir().mkpath(unitPath("/backup"));
    for (int i = 0; i < 5; ++i) {
        QFile f(unitPath(QString("/backup/unit_1.%1.fwr").arg(i)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QFile other(unitPath("/backup/notes.txt"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    m_fx.m_main->sl_fromFile(TFileWnd::Act_FileList, 2, "/backup", "*.fwr");
    QCOMPARE(fw->m_count, 5);
    QCOMPARE(fw->m_pages, 3);
    m_fx.m_main->sl_fromFile(TFileWnd::Act_FilePage, 2, QString(), QString());
    QCOMPARE(fw->m_page, 2);
}

QTEST_MAIN(TestWindowRequests)
#include "tst_windowrequests.moc"
