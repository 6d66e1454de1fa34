// The test programs' main keeps the other threads' debug lines out of
// QtTest's logger: a thread that writes them while the main thread moves
// from row to row does not bring the run down.
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

#include "testmain.h"

class TestTestMain : public QObject
{
    Q_OBJECT

    std::atomic<bool> m_stop{false};
    std::atomic<int> m_lines{0};
    std::vector<std::thread> m_writers;

private slots:
    void initTestCase();
    void rowsWhileAnotherThreadWrites_data();
    void rowsWhileAnotherThreadWrites();
    void cleanupTestCase();
};

void TestTestMain::initTestCase()
{
    // As the device library's threads and the log writer do all the time.
    for (int i = 0; i < 2; ++i) {
        m_writers.emplace_back([this] {
            while (!m_stop) {
                qDebug("TLogThread::run.. copied %d", m_lines.load());
                ++m_lines;
            }
        });
    }
}

void TestTestMain::rowsWhileAnotherThreadWrites_data()
{
    QTest::addColumn<int>("n");
    for (int i = 0; i < 20000; ++i)
        QTest::newRow(qPrintable(QStringLiteral("row %1 of the walk").arg(i))) << i;
}

void TestTestMain::rowsWhileAnotherThreadWrites()
{
    QFETCH(int, n);
    QVERIFY(n >= 0);
}

void TestTestMain::cleanupTestCase()
{
    m_stop = true;
    for (std::thread &t : m_writers)
        t.join();
    QVERIFY(m_lines > 0);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestTestMain test;
    // Every line through the logger, for the whole run: by default QtTest
    // stops after 2000 lines, which only shortens the time the fault needs.
    std::vector<char *> args(argv, argv + argc);
    char maxwarnings[] = "-maxwarnings";
    char unlimited[] = "0";
    args.push_back(maxwarnings);
    args.push_back(unlimited);
    return TestMain::exec(&test, int(args.size()), args.data());
}

#include "tst_testmain.moc"
