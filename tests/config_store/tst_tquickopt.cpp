#include "tdvrapi.h"
#include "tquickopt.h"

#include "inifile.h"
#include "sandbox.h"

#include <QtTest>

#include <memory>

class TestTQuickOpt : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void freshUnit();
    void roundTrip();
    void fileValues_data();
    void fileValues();
    void saveReplacesWholeFile();
    void saveFailureIsReported();
    void settersReturnPrevious();
    void deviceInterfaceOwnsQuickOptions();

private:
    std::unique_ptr<Sandbox> m_box;
    QString m_path;
};

void TestTQuickOpt::init()
{
    m_box.reset(new Sandbox);
    m_path = m_box->path("/dvr/quickOpt.conf");
}

void TestTQuickOpt::freshUnit()
{
    TQuickOpt q(m_path);
    q.load();
    int orders[16];
    q.getOrders(orders);
    for (int i = 0; i < 16; ++i)
        QCOMPARE(orders[i], i);
    QCOMPARE(q.getTimeAlive(), 0);
    QCOMPARE(q.getTimeDiffMilli(), 0);
    QVERIFY(!q.isPal());
    QVERIFY(!QFile::exists(m_path));
}

void TestTQuickOpt::roundTrip()
{
    {
        TQuickOpt q(m_path);
        q.load();
        int orders[16];
        for (int i = 0; i < 16; ++i)
            orders[i] = 15 - i;
        orders[3] = -1;
        q.setOrders(orders);
        q.setTimeAlive(1700000000);
        q.setTimeDiffMilli(-250);
        q.setPal();
        QVERIFY(q.save());
    }
    const auto g = groupOf(m_path, "QUICKOPTION");
    QCOMPARE(g.size(), 19);
    QCOMPARE(g.value("ch03"), QString("-1"));
    QCOMPARE(g.value("pal"), QString("pal"));

    TQuickOpt again(m_path);
    again.load();
    int orders[16];
    again.getOrders(orders);
    QCOMPARE(orders[0], 15);
    QCOMPARE(orders[3], -1);
    QCOMPARE(again.getTimeAlive(), 1700000000);
    QCOMPARE(again.getTimeDiffMilli(), -250);
    QVERIFY(again.isPal());

    // Back to NTSC and an orderly shut-down, read by the same object.
    again.setNtsc();
    again.setTimeAlive(0);
    QVERIFY(again.save());
    again.setPal();
    again.load();
    QVERIFY(!again.isPal());
    QCOMPARE(again.getTimeAlive(), 0);
}

void TestTQuickOpt::fileValues_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<int>("ch0");
    QTest::addColumn<int>("alive");
    QTest::addColumn<bool>("pal");
    QTest::newRow("not a number") << QByteArray("ch00=abc\ntimeAlive=xyz") << 0 << 0 << false;
    QTest::newRow("no clamp") << QByteArray("ch00=99\ntimeAlive=-5") << 99 << -5 << false;
    QTest::newRow("pal") << QByteArray("pal=pal") << 0 << 0 << true;
    QTest::newRow("PAL in capitals") << QByteArray("pal=PAL") << 0 << 0 << false;
    QTest::newRow("pal cut to 7") << QByteArray("pal=palpalpal") << 0 << 0 << false;
}

void TestTQuickOpt::fileValues()
{
    QFETCH(QByteArray, group);
    QFETCH(int, ch0);
    QFETCH(int, alive);
    QFETCH(bool, pal);
    writeText(m_path, "[QUICKOPTION]\n" + group + "\n");
    TQuickOpt q(m_path);
    q.load();
    int orders[16];
    q.getOrders(orders);
    QCOMPARE(orders[0], ch0);
    QCOMPARE(orders[1], 1);
    QCOMPARE(q.getTimeAlive(), alive);
    QCOMPARE(q.isPal(), pal);
}

void TestTQuickOpt::saveReplacesWholeFile()
{
    writeText(m_path, "[QUICKOPTION]\nstale=1\nch00=4\n[OTHER]\nx=1\n");
    TQuickOpt q(m_path);
    q.load();
    QVERIFY(q.save());
    const auto g = groupOf(m_path, "QUICKOPTION");
    QVERIFY(!g.contains("stale"));
    QCOMPARE(g.value("ch00"), QString("4"));
    QVERIFY(groupOf(m_path, "OTHER").isEmpty());
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_box->path("/dvr")).entryList(QDir::Files), QStringList{"quickOpt.conf"});
}

void TestTQuickOpt::saveFailureIsReported()
{
    TQuickOpt q(m_box->path("/missing/quickOpt.conf"));
    q.load();
    QVERIFY(!q.save());
}

void TestTQuickOpt::settersReturnPrevious()
{
    TQuickOpt q(m_path);
    q.setDefault();
    QCOMPARE(q.setTimeAlive(100), 0);
    QCOMPARE(q.setTimeAlive(200), 100);
    QCOMPARE(q.setTimeDiffMilli(-7), 0);
    QCOMPARE(q.setTimeDiffMilli(3), -7);
}

void TestTQuickOpt::deviceInterfaceOwnsQuickOptions()
{
    QVERIFY(g_api.m_quickOpt);
    QVERIFY(g_api.m_quickOpt->fileName().endsWith("/dvr/quickOpt.conf"));
    QCOMPARE(g_api.m_pVoutCaps, static_cast<VoutCaps *>(nullptr));
}

QTEST_GUILESS_MAIN(TestTQuickOpt)
#include "tst_tquickopt.moc"
