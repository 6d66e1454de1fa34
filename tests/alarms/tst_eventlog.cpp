// The event-log writer: the entry, its network log record and e-mail line,
// and the copy of the log back to flash.
#include "../dvrapi/apifixture.h"

#include "tlog.h"
#include "tlogthread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <cstring>
#include "testmain.h"

// Drives the global g_api's event log and checks what one written entry causes: the stored record,
// a network log record, an e-mail line and, later, a copy of the working log to flash. The first
// tests write an entry and compare the simulator's captured output with the record read back
// through log_last(). The rest drive the copy thread m_logTh, counting its copies() and comparing
// the flash file with the working file. All tests share one fixture and one thread, so the copy
// tests settle the thread before they take a starting count, and cleanup() finishes pending work
// after each test.
class TestEventLog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void networkRecord_data();
    void networkRecord();
    void bracket_data();
    void bracket();
    void emailLine_data();
    void emailLine();
    void burstMakesOneCopy();
    void lastEntryOfBurstReachesFlash();
    void noCopyWithoutChange();
    void postedWorkGoesFirstInOrder();
    void oneDebugLinePerCopy();
    void failedCopyWaitsForTheNextEntry();

private:
    QByteArray flashLog() const;
    QByteArray workLog() const;
    // Waits until the copy thread is idle and nothing is pending.
    static bool settle(int ms = 5000);

    std::unique_ptr<ApiFixture> m_fx;
};

// The fixture is built once for the class, so the log and the copy count grow from test to test.
// Tests therefore look at the last entry or at a difference from a count taken at their start.
void TestEventLog::initTestCase()
{
    m_fx.reset(new ApiFixture);
    g_api.initApi();
}

void TestEventLog::init()
{
    // Both e-mail switches start off, so only the rows of emailLine() that turn them on can
    // produce a line.
    PropNetEmail *email = ApiFixture::work<PropNetEmail>(IDX_PROP_NETEMAIL);
    email->on = 0;
    email->syslogOn = 0;
    // Two seconds keeps a copy from running in the middle of the short tests; the copy tests set
    // their own delay after this.
    g_api.m_logTh->setDelay(2000);
    DalSimClearLogs();
}

void TestEventLog::cleanup()
{
    // Runs a copy still waiting for its delay at once, so it cannot fall into the next test and
    // upset its count. It also ends the 60 s wait that postedWorkGoesFirstInOrder() sets.
    g_api.m_logTh->finish();
}

QByteArray TestEventLog::flashLog() const
{
    QFile f(m_fx->box().path(LOG_FLASH_PATH));
    // A file that cannot be opened reads as an empty array, which a comparison with a log holding
    // entries turns into a failed test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray TestEventLog::workLog() const
{
    QFile f(m_fx->box().path(LOG_WORK_PATH));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TestEventLog::settle(int ms)
{
    QElapsedTimer t;
    t.start();
    // Polls every 5 ms, because a thread that waits out its delay still counts as running. The
    // limit must therefore exceed the delay in force: with the 5000 ms default, a delay of 60000
    // would make this return false.
    while (g_api.m_logTh->isRunning()) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(5);
    }
    return true;
}

void TestEventLog::networkRecord_data()
{
    QTest::addColumn<int>("code");
    // The network code is a mapping of its own, not an offset: 0x1010 goes out as 0x1001, while
    // 0x1000 stays 0x1000. A code with 0 here is still logged.
    QTest::addColumn<int>("net");     // 0: not sent

    QTest::newRow("system start") << 0x1000 << 0x1000;
    QTest::newRow("abnormal reset") << 0x1010 << 0x1001;
    QTest::newRow("disk full") << 0x110b << 0x1115;
    QTest::newRow("chip timeout") << 0x1140 << 0x1100;
    QTest::newRow("log-in") << 0x2000 << 0x1210;
    QTest::newRow("network upgrade") << 0x7002 << 0x1004;
    QTest::newRow("overheat") << 0x8001 << 0x1013;
    QTest::newRow("video loss") << 0x1150 << 0;
    QTest::newRow("video in") << 0x1151 << 0;
    QTest::newRow("unknown") << 0x9000 << 0;
}

void TestEventLog::networkRecord()
{
    QFETCH(int, code);
    QFETCH(int, net);

    // The source has 29 characters, and the check below expects its first 19, so the cut and the
    // end of the string are tested together.
    g_api.writeEventLog(code, "a-source-longer-than-nineteen", "contents", 0);
    LogRecord rec;
    g_api.m_log->log_last(&rec);
    // Checked before the early return, so the rows that send nothing still prove that the entry
    // reached the log.
    QCOMPARE(int(rec.code), code);

    const std::vector<NetLogRecord> sent = DalSimNetLog();
    QCOMPARE(int(sent.size()), net ? 1 : 0);
    if (!net)
        return;
    const NetLogRecord &n = sent[0];
    QCOMPARE(n.code, net);
    // The time is compared with the stored entry and not with the clock, so a second that passes
    // during the test cannot make it fail.
    QCOMPARE(n.year, int(rec.year));
    QCOMPARE(n.month, int(rec.month));
    QCOMPARE(n.day, int(rec.day));
    QCOMPARE(n.hour, int(rec.hour));
    QCOMPARE(n.minute, int(rec.minute));
    QCOMPARE(n.second, int(rec.second));
    QCOMPARE(QByteArray(n.source), QByteArray("a-source-longer-tha"));
    QCOMPARE(QByteArray(n.contents), QByteArray("contents"));
}

void TestEventLog::bracket_data()
{
    QTest::addColumn<int>("bracket");
    QTest::addColumn<bool>("hasContents");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("bracketed") << 1 << true << QByteArray("(Disk 1)");
    QTest::newRow("plain") << 0 << true << QByteArray("Disk 1");
    // With null contents the bracket is dropped as well: the result is an empty text, not "()".
    QTest::newRow("bracket without contents") << 1 << false << QByteArray();
}

void TestEventLog::bracket()
{
    QFETCH(int, bracket);
    QFETCH(bool, hasContents);
    QFETCH(QByteArray, stored);

    g_api.writeEventLog(LOG_HDD_ERROR, nullptr, hasContents ? "Disk 1" : nullptr, bracket);
    LogRecord rec;
    g_api.m_log->log_last(&rec);
    QCOMPARE(QByteArray(rec.contents), stored);
    // The event used here must be one that has a network record, since at(0) throws on an empty
    // list. The record has to carry the same bracketed text as the log.
    QCOMPARE(QByteArray(DalSimNetLog().at(0).contents), stored);
}

void TestEventLog::emailLine_data()
{
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("syslogOn");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("sent");

    QTest::newRow("log-in") << 1 << 1 << int(LOG_LOGIN) << true;
    // Video loss has no network record in networkRecord_data(), yet it does go out by e-mail: the
    // two outputs choose their events separately.
    QTest::newRow("video loss is e-mailed") << 1 << 1 << int(LOG_VIDEO_LOSS) << true;
    QTest::newRow("e-mail off") << 0 << 1 << int(LOG_LOGIN) << false;
    QTest::newRow("log e-mails off") << 1 << 0 << int(LOG_LOGIN) << false;
}

void TestEventLog::emailLine()
{
    QFETCH(int, on);
    QFETCH(int, syslogOn);
    QFETCH(int, code);
    QFETCH(bool, sent);

    PropNetEmail *email = ApiFixture::work<PropNetEmail>(IDX_PROP_NETEMAIL);
    email->on = on;
    email->syslogOn = syslogOn;
    g_api.writeEventLog(code, "guard", "Cam2", 0);

    const std::vector<std::string> lines = DalSimEmailLines();
    QCOMPARE(int(lines.size()), sent ? 1 : 0);
    if (!sent)
        return;
    LogRecord rec;
    g_api.m_log->log_last(&rec);
    // The expected line is built from the stored entry with the configured date and time formats,
    // so it holds for whichever format is set.
    QString want = g_config->datestr(rec.year, rec.month, rec.day) + QLatin1Char(' ')
                 + g_config->timestr(rec.hour, rec.minute, rec.second) + QLatin1Char(' ')
                 + TLog::log_text(rec);
    // Only a log-in names its source. For the video loss row the line ends with the log text,
    // although "guard" was passed there too.
    if (code == LOG_LOGIN)
        want += QStringLiteral(" guard");
    QCOMPARE(QString::fromStdString(lines[0]), want);
}

void TestEventLog::burstMakesOneCopy()
{
    QVERIFY(settle());
    // 300 ms is meant to outlast the ten writes, so that they all fall into the wait of a single
    // copy.
    g_api.m_logTh->setDelay(300);
    const int before = g_api.m_logTh->copies();
    for (int i = 0; i < 10; ++i)
        g_api.writeEventLog(LOG_SETUP_CHANGED, nullptr, "burst", 0);
    QVERIFY(settle());
    QCOMPARE(g_api.m_logTh->copies(), before + 1);
    QCOMPARE(flashLog(), workLog());
}

// Entries keep coming while copies run: each copy waits the delay, and the
// last entry still reaches flash.
void TestEventLog::lastEntryOfBurstReachesFlash()
{
    QVERIFY(settle());
    g_api.m_logTh->setDelay(20);
    const int before = g_api.m_logTh->copies();
    QElapsedTimer t;
    t.start();
    int n = 0;
    while (t.elapsed() < 300) {
        g_api.writeEventLog(LOG_SETUP_CHANGED, nullptr, QByteArray::number(n++).constData(), 0);
        QThread::usleep(700);
    }
    // Taken before settle(), so that waiting for the last copy does not loosen the upper bound
    // below.
    const qint64 spent = t.elapsed();
    QVERIFY(settle());
    QCOMPARE(flashLog(), workLog());
    const int copies = g_api.m_logTh->copies() - before;
    QVERIFY2(copies >= 2, "copies followed during the burst");
    // At one copy per 20 ms, a burst of 300 ms allows 300 / 20 + 2 = 17 copies. The 2 leaves room
    // for the copies at the edges, such as the one still pending when the burst ends. A copy per
    // entry would go far beyond this.
    QVERIFY2(copies <= spent / 20 + 2, qPrintable(QString::number(copies)));
}

void TestEventLog::noCopyWithoutChange()
{
    QVERIFY(settle());
    g_api.m_logTh->setDelay(20);
    g_api.writeEventLog(LOG_SETUP_CHANGED, nullptr, "once", 0);
    QVERIFY(settle());
    const int copies = g_api.m_logTh->copies();
    // Nothing is pending here, so finish() must not copy. The sleep of three delays then catches a
    // copy that would start late.
    g_api.m_logTh->finish();
    QThread::msleep(60);
    QCOMPARE(g_api.m_logTh->copies(), copies);
}

// Other flash work handed to the log writer runs at once, in the order it
// came, while a log copy waits for its delay; the copy follows.
void TestEventLog::postedWorkGoesFirstInOrder()
{
    QVERIFY(settle());
    // A minute is far longer than the test waits for the posted work, so the log copy cannot run
    // until finish() asks for it.
    g_api.m_logTh->setDelay(60000);
    const int before = g_api.m_logTh->copies();
    g_api.writeEventLog(LOG_SETUP_CHANGED, nullptr, "pending", 0);
    QMutex lock;
    QList<int> done;
    // No copy count is negative, so the comparison below fails if no job stored a value.
    int copiesMeanwhile = -1;
    for (int n = 1; n <= 3; ++n) {
        // The job takes n by value, since the loop changes it before the job may run. The results
        // are shared with the thread that runs the job, hence the lock.
        g_api.m_logTh->post([&lock, &done, &copiesMeanwhile, n] {
            QMutexLocker hold(&lock);
            done << n;
            copiesMeanwhile = g_api.m_logTh->copies();
        });
    }
    QTRY_COMPARE([&] { QMutexLocker hold(&lock); return done.size(); }(), 3);
    QCOMPARE(done, (QList<int>{1, 2, 3}));
    QCOMPARE(copiesMeanwhile, before);
    // Ends the long delay: the pending copy is made now, exactly one, and flash then equals the
    // working log.
    g_api.m_logTh->finish();
    QCOMPARE(g_api.m_logTh->copies(), before + 1);
    QCOMPARE(flashLog(), workLog());
}

namespace {

QMutex s_linesLock;
int s_runLines = 0;

// While installed it receives every Qt message of the process and drops them all after counting.
// Messages can come from the copy thread, so the counter is locked.
void countRunLines(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    if (msg.startsWith(QLatin1String("TLogThread::run"))) {
        QMutexLocker hold(&s_linesLock);
        ++s_runLines;
    }
}

int runLines()
{
    QMutexLocker hold(&s_linesLock);
    return s_runLines;
}

} // namespace

// The writer tells of a log copy once; the quick options it writes every
// few seconds for others add no line.
void TestEventLog::oneDebugLinePerCopy()
{
    QVERIFY(settle());
    g_api.m_logTh->setDelay(20);
    s_runLines = 0;
    const QtMessageHandler old = qInstallMessageHandler(countRunLines);
    for (int n = 0; n < 3; ++n) {
        g_api.m_logTh->post([] {});
        // Finishing after each post gives three separate rounds of work, so a line per round would
        // show as 3.
        g_api.m_logTh->finish();
    }
    const int forWork = runLines();
    g_api.writeEventLog(LOG_SETUP_CHANGED, nullptr, "copied", 0);
    QVERIFY(settle());
    const int forCopy = runLines();
    // The old handler goes back before the counts are compared, because a failed QCOMPARE leaves
    // the function at once.
    qInstallMessageHandler(old);
    QCOMPARE(forWork, 0);
    QCOMPARE(forCopy, 1);
    QCOMPARE(flashLog(), workLog());
}

// A copy that failed is tried again at the next entry; the posted writes
// that come every few seconds do not each try it again.
void TestEventLog::failedCopyWaitsForTheNextEntry()
{
    QVERIFY(settle());
    g_api.m_logTh->setDelay(20);
    // The flash log's name taken by a folder: the copy cannot replace it.
    const QString flash = m_fx->box().path(LOG_FLASH_PATH);
    QFile::remove(flash);
    QVERIFY(QDir().mkpath(flash));
    const int before = g_api.m_logTh->copies();
    g_api.writeEventLog(LOG_SETUP_CHANGED, nullptr, "fails", 0);
    QVERIFY(settle());
    // copies() counts attempts, so the failed one is included. That settle() succeeded also shows
    // that the thread stops after a failure and does not keep trying.
    QCOMPARE(g_api.m_logTh->copies(), before + 1);
    for (int n = 0; n < 3; ++n) {
        g_api.m_logTh->post([] {});
        g_api.m_logTh->finish();
    }
    QCOMPARE(g_api.m_logTh->copies(), before + 1);

    // The folder has to go before the next entry, whose copy is the second attempt and must bring
    // over the entry that failed too.
    QVERIFY(QDir(flash).removeRecursively());
    g_api.writeEventLog(LOG_SETUP_CHANGED, nullptr, "copied", 0);
    QVERIFY(settle());
    QCOMPARE(g_api.m_logTh->copies(), before + 2);
    QCOMPARE(flashLog(), workLog());
}

DVR_TEST_MAIN(TestEventLog)
#include "tst_eventlog.moc"
