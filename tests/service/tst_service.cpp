// Service actions: each leaves exactly the files it should, and a deleted
// settings file or log does not come back through a later write.
#include "../dvrapi/apifixture.h"
#include "../dvrevents/notifyreceiver.h"

#include "qwsscreen.h"
#include "tlog.h"
#include "tlogthread.h"
#include "tquickopt.h"
#include "unitpath.h"

#include <QFile>
#include <QtTest>
#include "testmain.h"

class TestService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void boardTestAtNextStart();
    void deleteSettingsLeavesNoCopy();
    void deleteLogLeavesNoCopy();
    void displayReset();
    void formatAllDisks();
    void unknownActionDoesNothing_data();
    void unknownActionDoesNothing();

private:
    bool exists(const char *unit) const { return QFile::exists(m_fx->box().path(unit)); }
    void touch(const char *unit)
    {
        QFile f(m_fx->box().path(unit));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    void expectStatus(const QString &name);

    std::unique_ptr<ApiFixture> m_fx;
    std::unique_ptr<TConfig> m_config;
    Receiver *m_rx = nullptr;
};

void TestService::initTestCase()
{
    m_fx.reset(new ApiFixture);
    // The quick options in the sandbox root.
    delete g_api.m_quickOpt;
    g_api.m_quickOpt = new TQuickOpt(unitPath("/dvr/quickOpt.conf"));
    g_api.initApi();
    m_rx = new Receiver(this);
}

void TestService::init()
{
    // A settings model of its own for every test: deleting the files ends
    // the model's writing for the rest of its run.
    PropDevices dev;
    memset(&dev, 0, sizeof dev);
    qstrncpy(dev.model, "DVR-400", sizeof dev.model);
    dev.videos = 4;
    dev.users = 16;
    m_config.reset(new TConfig(QStringLiteral("/dvr/DVR-400.conf"), &dev, nullptr));
    g_config = m_config.get();
    g_config->save(-1);
    QVERIFY(g_config->flush());
    m_rx->msgs.clear();
    DalSimClearJournal();
}

void TestService::cleanup()
{
    g_config = nullptr;
    m_config.reset();
}

void TestService::expectStatus(const QString &name)
{
    QCOMPARE(m_rx->msgs.size(), 2);
    QCOMPARE(m_rx->msgs[0].type, int(SIG_STATE_START));
    QCOMPARE(m_rx->msgs[1].type, int(SIG_STATE_END));
    for (const Msg &m : m_rx->msgs) {
        QCOMPARE(m.str, QString("Hot Key"));
        QCOMPARE(m.strm, name);
    }
}

void TestService::boardTestAtNextStart()
{
    touch("/dvr/board_ok.txt");
    g_api.runHotKey(0, 7);
    QVERIFY(!exists("/dvr/board_ok.txt"));
    expectStatus("config BoardTest");
}

// The settings stay in memory for this run; no copy on flash or in the
// working folder survives, and neither a later save nor a flush writes one.
void TestService::deleteSettingsLeavesNoCopy()
{
    touch("/dvr/panic-record");
    // The damaged copies kept at start-up hold passwords too.
    for (const char *kept : {"/dvr/config.damaged", "/dvr/config.tmp.damaged", "/dvr/config.work.damaged"})
        touch(kept);
    QVERIFY(exists("/dvr/DVR-400.conf"));
    QVERIFY(exists("/dvr/config.tmp"));
    QVERIFY(exists("/tmp/DVR-400.conf"));
    PropDisplay *disp = static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, 1));
    disp->seqdur = 17;

    g_api.runHotKey(1);
    expectStatus("delete Configuration File");
    for (const char *f : {"/dvr/DVR-400.conf", "/dvr/config.tmp", "/tmp/DVR-400.conf", "/dvr/panic-record",
                          "/dvr/config.damaged", "/dvr/config.tmp.damaged", "/dvr/config.work.damaged"})
        QVERIFY2(!exists(f), f);
    QVERIFY(exists("/dvr/quickOpt.conf"));
    QCOMPARE(disp->seqdur, 17);

    g_config->save(-1);
    QVERIFY(!g_config->flush());
    for (const char *f : {"/dvr/DVR-400.conf", "/dvr/config.tmp", "/tmp/DVR-400.conf"})
        QVERIFY2(!exists(f), f);
    // The model's end writes nothing either.
    m_config.reset();
    g_config = nullptr;
    QVERIFY(!exists("/tmp/DVR-400.conf"));
}

// The log's copy-back brings nothing of the deleted log back: later
// entries start a new one.
void TestService::deleteLogLeavesNoCopy()
{
    g_api.m_logTh->setDelay(50);
    g_api.writeEventLog(LOG_SYSTEM_START, nullptr, nullptr, 0);
    g_api.writeEventLog(LOG_SETUP_CHANGED, nullptr, nullptr, 0);
    g_api.m_logTh->finish();
    QVERIFY(exists("/dvr/SYSTEM.log"));
    // An entry whose copy is still pending when the log goes.
    g_api.writeEventLog(LOG_SETUP_CHANGED, nullptr, nullptr, 0);

    g_api.runHotKey(2);
    expectStatus("delete Log File");
    QVERIFY(!exists("/dvr/SYSTEM.log"));
    QVERIFY(!exists("/tmp/SYSTEM.log"));
    QTest::qWait(120);
    g_api.m_logTh->finish();
    QVERIFY(!exists("/dvr/SYSTEM.log"));

    g_api.writeEventLog(LOG_SYSTEM_START, nullptr, nullptr, 0);
    g_api.m_logTh->finish();
    TLog copy(QString::fromLatin1(LOG_FLASH_PATH));
    QCOMPARE(copy.log_count(), 1);
}

void TestService::displayReset()
{
    QwsScreen::changeScreen(1920, 1080);
    g_api.runHotKey(4);
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalCmd")).contains("vga-type"), true);
    QCOMPARE(DalSimJournalCount("DalVoutSetCaps"), 1);
    QCOMPARE(QwsScreen::screenRect(), QRect(0, 0, 1280, 720));
    QVERIFY(m_rx->msgs.isEmpty());
}

void TestService::formatAllDisks()
{
    g_api.runHotKey(3);
    QCOMPARE(DalSimJournalCount("DalEncrFormatSd"), 1);
    QVERIFY2(QString::fromStdString(DalSimLastArgs("DalEncrFormatSd")).contains("disk:-1 "),
             DalSimLastArgs("DalEncrFormatSd").c_str());
    QCOMPARE(DalSimJournalCount("DalEncrStop"), 1);
}

void TestService::unknownActionDoesNothing_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("5") << 5;
    QTest::newRow("-1") << -1;
}

void TestService::unknownActionDoesNothing()
{
    QFETCH(int, action);
    touch("/dvr/board_ok.txt");
    g_api.runHotKey(action);
    QVERIFY(exists("/dvr/board_ok.txt"));
    QVERIFY(exists("/dvr/DVR-400.conf"));
    QVERIFY(m_rx->msgs.isEmpty());
    QCOMPARE(int(DalSimJournal().size()), 0);
}

DVR_TEST_MAIN(TestService)
#include "tst_service.moc"
