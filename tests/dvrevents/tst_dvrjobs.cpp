// Background jobs on removable media (log export, configuration export,
// firmware copy) and the log and file listings.
#include "../dvrapi/apifixture.h"
#include "notifyreceiver.h"

#include "tdvrth.h"
#include "tlog.h"
#include "tstring.h"
#include "unitpath.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cstring>
#include "testmain.h"

namespace {

// Gives an empty array both for a file that can't be opened and for one with no content, so a test
// that must tell them apart needs its own check for existence or size.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY leaves only this helper when the open fails: the test is marked as failed, but its
// caller carries on with the next statement. The QFile destructor closes the file, so the data is
// on disk for the job to read by the time this returns.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

} // namespace

class TestDvrJobs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void exportNames_data();
    void exportNames();
    void configExportFailingCopy();
    void logExport();
    void logExportFailingWrite();
    void secondJobRefused();
    void firmwareAccepted();
    void firmwareCopyCutShortNeverArmed();
    void firmwareRejected();
    void firmwareHostileName();

    void logPages_data();
    void logPages();
    void logPagesOfAFullRing_data();
    void logPagesOfAFullRing();
    void lastLoginUser();
    void fileListing();
    void filePageSizes();
    void parseFwrName_data();
    void parseFwrName();

private:
    QString media(const QString &name) const { return m_fx->box().path("/backup/" + name); }
    // Starts nothing; waits for the running job's end to be handled.
    void waitJobEnd();
    void writeLog(int records, int firstCode = LOG_SYSTEM_START);

    // Lives through the whole run: the tests share one sandbox folder and one g_api, and init()
    // puts both back to a known state between them.
    std::unique_ptr<ApiFixture> m_fx;
    // Owned by this object as its QObject parent. It outlives m_fx, because members are destroyed
    // before the QObject base deletes its children.
    Receiver *m_rx = nullptr;
};

void TestDvrJobs::initTestCase()
{
    m_fx.reset(new ApiFixture);
    g_api.initApi();
    m_rx = new Receiver(this);
}

// Qt Test calls this before each test function and again before each data row, so a row can't see
// the files, log records or messages of the row before it.
void TestDvrJobs::init()
{
    // The folder goes as a whole, since tests leave sub folders in it, and it is made again
    // because logExportFailingWrite() takes it away.
    QDir(m_fx->box().path("/backup")).removeRecursively();
    QDir().mkpath(m_fx->box().path("/backup"));
    // Each path is removed both as a file and as a folder: firmwareCopyCutShortNeverArmed() leaves
    // /dvr/fwr.tmp as a folder with something in it, which QFile::remove() can't delete.
    for (const char *f : {"/dvr/fwr", "/dvr/fwr.tmp", "/dvr/fwr_ver", "/dvr/upgrade", "/tmp/SYSTEM.log"}) {
        QFile::remove(m_fx->box().path(f));
        QDir(m_fx->box().path(f)).removeRecursively();
    }
    g_api.initApi();
    // Every test starts from an empty log.
    delete g_api.m_log;
    // The file has to go after the old TLog and before the new one: a TLog takes up the records it
    // finds in its file, as logPagesOfAFullRing() relies on.
    QFile::remove(m_fx->box().path("/tmp/SYSTEM.log"));
    g_api.m_log = new TLog(QString::fromLatin1(LOG_WORK_PATH));
    g_api.m_dvrTh->m_endPauseMs = 0;
    g_config->save(-1);
    // Cleared last, so that whatever the set-up itself sent or called stays out of the exact
    // counts the tests compare.
    m_rx->msgs.clear();
    DalSimClearJournal();
}

// QTRY keeps the event loop running while it polls, which lets the end of the job be delivered to
// this thread. After 10 seconds it records a failure and leaves this function only; the calling
// test goes on to its own checks.
void TestDvrJobs::waitJobEnd()
{
    QTRY_VERIFY_WITH_TIMEOUT(!g_api.m_dvrTh->isBusy(), 10000);
}

// The first record gets firstCode and the others LOG_SETUP_CHANGED. With 0 records nothing is
// written and firstCode is not used.
void TestDvrJobs::writeLog(int records, int firstCode)
{
    for (int i = 0; i < records; ++i)
        g_api.m_log->log_write(i == 0 ? firstCode : LOG_SETUP_CHANGED, nullptr, nullptr);
}

// The ten names run once for each job, giving 20 rows, so both exports are held to the same rules
// for names.
void TestDvrJobs::exportNames_data()
{
    QTest::addColumn<bool>("log");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("status");    // "ok", "failed", "same"

    for (bool log : {false, true}) {
        const char *job = log ? "log" : "config";
        QTest::newRow(qPrintable(QString("%1: plain").arg(job))) << log << "dvr.conf" << "ok";
        // These characters are legal in a file name, so the export has to succeed under exactly
        // this name. Put through a shell, the part after the semicolon would create a file PWNED,
        // which exportNames() looks for.
        QTest::newRow(qPrintable(QString("%1: shell characters stay a name").arg(job)))
            << log << "x;touch PWNED $(id) `id` |&" << "ok";
        QTest::newRow(qPrintable(QString("%1: parent folder").arg(job))) << log << "../x" << "failed";
        QTest::newRow(qPrintable(QString("%1: dot-dot").arg(job))) << log << ".." << "failed";
        QTest::newRow(qPrintable(QString("%1: sub folder").arg(job))) << log << "a/b" << "failed";
        QTest::newRow(qPrintable(QString("%1: absolute").arg(job))) << log << "/etc/passwd" << "failed";
        QTest::newRow(qPrintable(QString("%1: control character").arg(job))) << log << "a\nb" << "failed";
        QTest::newRow(qPrintable(QString("%1: empty").arg(job))) << log << "" << "failed";
        // 300 bytes is over the 255 that common Linux file systems allow for one name.
        QTest::newRow(qPrintable(QString("%1: too long").arg(job))) << log << QString(300, 'n') << "failed";
        QTest::newRow(qPrintable(QString("%1: existing file").arg(job))) << log << "old.txt" << "same";
    }
}

void TestDvrJobs::exportNames()
{
    QFETCH(bool, log);
    QFETCH(QString, name);
    QFETCH(QString, status);

    writeLog(3);
    writeAll(media("old.txt"), "keep me");
    // Taken after old.txt is written and before the job starts. It holds just the top level of the
    // sandbox, which is where "../x" would land when followed from /backup.
    const QStringList before = QDir(m_fx->box().root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const QByteArray n = name.toUtf8();
    // True here means that the job was started, not that the name was accepted. A bad name is
    // reported later through the status, so the refused rows pass this line too, and they also
    // send one start and one end signal.
    QVERIFY(log ? g_api.saveLog(n.constData()) : g_api.exportConf(n.constData()));
    waitJobEnd();

    const QString title = TString::textById(log ? Str_SystemlogExport : Str_ConfigurationExport);
    QCOMPARE(m_rx->of(SIG_STATE_START).size(), 1);
    QCOMPARE(m_rx->of(SIG_STATE_START).at(0).str, title);
    QCOMPARE(m_rx->of(SIG_STATE_END).size(), 1);
    QVERIFY(DalSimJournalCount("DalBackupUmount") >= 1);

    const QString failed = TString::textById(Str_Failed);
    if (status == "ok") {
        QCOMPARE(m_rx->lastStatus(), TString::textById(Str_Success));
        const QByteArray out = readAll(media(name));
        QVERIFY(!out.isEmpty());
        if (!log)
            QCOMPARE(out, readAll(m_fx->box().path("/tmp/DVR-400.conf")));
        else
            QVERIFY(out.startsWith("00001:["));
    } else if (status == "same") {
        // An existing file is the one refusal with a reason after it: the failed text, then "! ",
        // then the text for a file of the same name.
        QCOMPARE(m_rx->lastStatus(), failed + "! " + TString::textById(Str_SameFileExist));
    } else {
        QCOMPARE(m_rx->lastStatus(), failed);
    }
    // Nothing was written anywhere else, and nothing was run.
    QCOMPARE(readAll(media("old.txt")), QByteArray("keep me"));
    QCOMPARE(QDir(m_fx->box().root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(!QFile::exists(m_fx->box().path("/backup/PWNED")));
    QVERIFY(!QFile::exists(m_fx->box().path("/x")));
    QVERIFY(!QFile::exists(m_fx->box().path("/tmp/SYSTEM.log.export")));
    // old.txt is one file and a successful export adds the second. A refused name must leave
    // old.txt alone in the folder, without a partly written file beside it.
    QCOMPARE(QDir(m_fx->box().path("/backup")).entryList(QDir::Files).size(), status == "ok" ? 2 : 1);
}

// The working settings file has gone: the export says so.
void TestDvrJobs::configExportFailingCopy()
{
    // The job still starts without its source file; the failure shows only in the final status.
    QVERIFY(QFile::remove(m_fx->box().path("/tmp/DVR-400.conf")));
    QVERIFY(g_api.exportConf("dvr.conf"));
    waitJobEnd();
    QCOMPARE(m_rx->lastStatus(), TString::textById(Str_Failed));
    QVERIFY(!QFile::exists(media("dvr.conf")));
    g_config->save(-1);
}

// Progress is sent at record 1 and then every 100 records, with whole percentages: 101 of 250 is
// 40.4 and shows as 40, 201 of 250 is 80.4 and shows as 80. The success text arrives as one more
// update after these.
void TestDvrJobs::logExport()
{
    writeLog(250);
    QVERIFY(g_api.saveLog("20261214120000_log.txt"));
    waitJobEnd();

    QStringList progress;
    for (const Msg &m : m_rx->of(SIG_STATE_UPDATE)) {
        QCOMPARE(m.str, TString::textById(Str_SystemlogExport));
        progress << m.strm;
    }
    QCOMPARE(progress, (QStringList{"0%(1/250)", "40%(101/250)", "80%(201/250)",
                                    TString::textById(Str_Success)}));
    const QList<QByteArray> lines = readAll(media("20261214120000_log.txt")).split('\n');
    QCOMPARE(lines.size(), 251);   // the last line end leaves an empty piece
    for (int i = 0; i < 250; ++i) {
        QVERIFY(lines.at(i).startsWith(QString::asprintf("%05d:[", i + 1).toLatin1()));
        // Lines in the export end in CR LF. Splitting at the line feed leaves the carriage return
        // on each piece.
        QVERIFY(lines.at(i).endsWith('\r'));
    }
    QVERIFY(lines.last().isEmpty());
}

// The medium went away under the job: no "Success".
void TestDvrJobs::logExportFailingWrite()
{
    writeLog(5);
    // Removed after the log is filled and before the job starts, so the log itself is intact and
    // only the target is missing. The temporary export file must be cleaned up on this path as
    // well.
    QDir(m_fx->box().path("/backup")).removeRecursively();
    QVERIFY(g_api.saveLog("log.txt"));
    waitJobEnd();
    QCOMPARE(m_rx->lastStatus(), TString::textById(Str_Failed));
    QVERIFY(!QFile::exists(m_fx->box().path("/tmp/SYSTEM.log.export")));
}

void TestDvrJobs::secondJobRefused()
{
    // The pause keeps the first job busy for 300 ms at its end. Without it a small export could
    // finish before the calls below, and they would be accepted.
    g_api.m_dvrTh->m_endPauseMs = 300;
    QVERIFY(g_api.exportConf("first.conf"));
    QVERIFY(!g_api.saveLog("second.txt"));
    QVERIFY(!g_api.exportConf("third.conf"));
    QVERIFY(!g_api.upgradeExtSd("unit_1.0.fwr"));
    // A refused call must not touch the running job's mode or file name, as the job may still be
    // using them.
    QCOMPARE(g_api.m_dvrTh->m_mode, int(TDvrTh::JobExportConf));
    QCOMPARE(g_api.m_dvrTh->m_file, QStringLiteral("first.conf"));
    waitJobEnd();
    QCOMPARE(m_rx->of(SIG_STATE_START).size(), 1);
    QCOMPARE(m_rx->of(SIG_STATE_END).size(), 1);
    QVERIFY(QFile::exists(media("first.conf")));
    QVERIFY(!QFile::exists(media("second.txt")));

    // Once the end is handled the next job runs.
    g_api.m_dvrTh->m_endPauseMs = 0;
    QVERIFY(g_api.saveLog("second.txt"));
    waitJobEnd();
}

// A firmware image: a gzip tar holding ./upgrade.
static void makeFirmware(const QString &path)
{
    QTemporaryDir dir;
    writeAll(dir.path() + "/upgrade", "#!/bin/sh\n");
    // execute() waits for tar to finish, so the image is complete on return. With -C the member is
    // stored as ./upgrade and not under the temporary folder's path. The test needs tar on the
    // search path.
    QCOMPARE(QProcess::execute("tar", {"-czf", path, "-C", dir.path(), "./upgrade"}), 0);
}

void TestDvrJobs::firmwareAccepted()
{
    makeFirmware(media("unit_1.2.3.4.fwr"));
    // Set to 0 first, so that the 1 checked below can only come from this job.
    g_api.m_fUpgrade = 0;
    QVERIFY(g_api.upgradeExtSd("unit_1.2.3.4.fwr"));
    waitJobEnd();

    QCOMPARE(m_rx->lastStatus(), TString::textById(Str_ChecksumOk));
    QCOMPARE(g_api.m_fUpgrade, 1);
    // The version comes from the file name, not from the image: the part between the underscore
    // and ".fwr", with a line end added. parseFwrName() below covers the cutting.
    QCOMPARE(readAll(m_fx->box().path("/dvr/fwr_ver")), QByteArray("1.2.3.4\n"));
    QCOMPARE(readAll(m_fx->box().path("/dvr/fwr")), readAll(media("unit_1.2.3.4.fwr")));
    QVERIFY(QFile::exists(m_fx->box().path("/dvr/upgrade")));
    QVERIFY(!QFile::exists(m_fx->box().path("/dvr/fwr.tmp")));
    // The check ran on the copy that is installed.
    QVERIFY(DalSimLastArgs("DalCheckValidFwr").find("/dvr/fwr.tmp") != std::string::npos);
    // SIG_JOB_END is sent only for an accepted image, while SIG_STATE_END also follows a failure;
    // the two failing tests below expect 0 and 1.
    QCOMPARE(m_rx->of(SIG_JOB_END).size(), 1);
    QCOMPARE(m_rx->of(SIG_STATE_END).size(), 1);
    // firmwareRejected() and firmwareHostileName() expect 0 without setting it themselves, so the
    // flag must not be left at 1.
    g_api.m_fUpgrade = 0;
}

// The copy to flash fails part way: nothing is checked or armed, and
// recording starts again.
void TestDvrJobs::firmwareCopyCutShortNeverArmed()
{
    makeFirmware(media("unit_2.0.fwr"));
    // A folder that isn't empty takes the place of the temporary copy. It can't be opened for
    // writing as a file or removed by a plain delete, so the copy step fails while the image on
    // the medium stays good.
    QVERIFY(QDir().mkpath(m_fx->box().path("/dvr/fwr.tmp/blocker")));
    g_api.m_fUpgrade = 0;
    QVERIFY(g_api.upgradeExtSd("unit_2.0.fwr"));
    waitJobEnd();

    QCOMPARE(m_rx->lastStatus(), TString::textById(Str_Failed));
    QCOMPARE(g_api.m_fUpgrade, 0);
    QVERIFY(!QFile::exists(m_fx->box().path("/dvr/fwr")));
    QCOMPARE(DalSimJournalCount("DalCheckValidFwr"), 0);
    QCOMPARE(DalSimJournalCount("DalEncrStart"), 1);
    QCOMPARE(m_rx->of(SIG_JOB_END).size(), 0);
    QCOMPARE(m_rx->of(SIG_STATE_END).size(), 1);
}

// The library rejects the image (the simulation: an empty file).
void TestDvrJobs::firmwareRejected()
{
    // An empty file copies without trouble, so the job gets as far as the check and ends with the
    // checksum text, not with the general failure.
    writeAll(media("unit_3.0.fwr"), QByteArray());
    QVERIFY(g_api.upgradeExtSd("unit_3.0.fwr"));
    waitJobEnd();

    QCOMPARE(m_rx->lastStatus(), TString::textById(Str_ChecksumMismatch));
    QCOMPARE(g_api.m_fUpgrade, 0);
    QVERIFY(!QFile::exists(m_fx->box().path("/dvr/fwr")));
    QVERIFY(!QFile::exists(m_fx->box().path("/dvr/fwr_ver")));
    LogRecord rec;
    g_api.m_log->log_last(&rec);
    QCOMPARE(int(rec.code), int(LOG_NET_UPGRADE));
    // Recording is stopped once for the job and must be started once again after the rejection; a
    // missing start would leave the unit not recording.
    QCOMPARE(DalSimJournalCount("DalEncrStop"), 1);
    QCOMPARE(DalSimJournalCount("DalEncrStart"), 1);
    QCOMPARE(m_rx->of(SIG_JOB_END).size(), 0);
    QCOMPARE(m_rx->of(SIG_STATE_END).size(), 1);
}

void TestDvrJobs::firmwareHostileName()
{
    // The image is valid and the path below really leads to it from /backup, so the failure can't
    // be put down to a missing file or bad content.
    makeFirmware(m_fx->box().path("/dvr/evil_9.fwr"));
    QVERIFY(g_api.upgradeExtSd("../dvr/evil_9.fwr"));
    waitJobEnd();
    QCOMPARE(m_rx->lastStatus(), TString::textById(Str_Failed));
    QCOMPARE(g_api.m_fUpgrade, 0);
    QVERIFY(!QFile::exists(m_fx->box().path("/dvr/fwr")));
    QVERIFY(!QFile::exists(m_fx->box().path("/dvr/fwr_ver")));
}

// Pages are rounded up: 12 records by 5 make 3 pages with 2 lines on the last, while 10 by 5 make
// exactly 2 and no empty third. Sizes from 1 to 99 are accepted; 0 and 100 give no pages at all.
void TestDvrJobs::logPages_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lastLines");

    QTest::newRow("12 by 5") << 12 << 5 << 3 << 2;
    QTest::newRow("10 by 5: full last page") << 10 << 5 << 2 << 5;
    QTest::newRow("1 by 99") << 1 << 99 << 1 << 1;
    QTest::newRow("empty log") << 0 << 5 << 0 << 0;
    QTest::newRow("0 lines per page") << 12 << 0 << 0 << 0;
    QTest::newRow("100 lines per page") << 12 << 100 << 0 << 0;
}

void TestDvrJobs::logPages()
{
    QFETCH(int, records);
    QFETCH(int, perPage);
    QFETCH(int, pages);
    QFETCH(int, lastLines);

    writeLog(records);
    g_api.initLogPage(perPage);
    QCOMPARE(g_api.m_logPage.pages, pages);
    if (pages > 0) {
        g_api.readLogPage(0);
        QCOMPARE(g_api.m_logPage.curPage, 0);
        QVERIFY(g_api.m_logPage.text[0][0]);
        QVERIFY(g_api.m_logPage.date[0][0]);
        g_api.readLogPage(pages - 1);
        QCOMPARE(g_api.m_logPage.linesFilled, lastLines);
        QCOMPARE(g_api.m_logPage.curPage, pages - 1);
    }
    // Past the last page nothing is read.
    g_api.readLogPage(pages);
    // A curPage of -1 means that no page is loaded. In the rows with 0 pages, page 0 is already
    // past the end, so they check this as well.
    QCOMPARE(g_api.m_logPage.linesFilled, 0);
    QCOMPARE(g_api.m_logPage.curPage, -1);
    g_api.readLogPage(-1);
    QCOMPARE(g_api.m_logPage.curPage, -1);
}

void TestDvrJobs::logPagesOfAFullRing_data()
{
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("lastLines");

    // 4750 entries listed of the 5000 the ring holds.
    QTest::newRow("12 a page: 10 on the last") << 12 << 396 << 10;
    // 47 full pages of 99 take 4653 of the 4750 entries and leave 97 for page 48. In the row
    // above, 395 pages of 12 take 4740 and leave 10.
    QTest::newRow("99 a page: 97 on the last") << 99 << 48 << 97;
    QTest::newRow("10 a page: a full last page") << 10 << 475 << 10;
}

// A ring written round more than once lists its newest entries; the last
// page ends with the newest entry, not with older ones past it in the ring.
void TestDvrJobs::logPagesOfAFullRing()
{
    QFETCH(int, perPage);
    QFETCH(int, pages);
    QFETCH(int, lastLines);

    // Every slot written, the next write going to slot 3: entry n (0 the
    // oldest) lies in slot (3 + n) % LOG_RECORDS and says n.
    const int next = 3;
    LogHeader hdr;
    // Zeroed first, so that fields not set below and any padding have fixed bytes in the file.
    memset(&hdr, 0, sizeof hdr);
    hdr.mag = LOG_MAGIC;
    hdr.ow = 1;
    hdr.w_idx = next;
    TLog::swapHeader(&hdr);
    QByteArray file(reinterpret_cast<const char *>(&hdr), sizeof hdr);
    QByteArray records(LOG_RECORDS * LOG_RECORD_SIZE, '\0');
    for (int n = 0; n < LOG_RECORDS; ++n) {
        LogRecord rec;
        memset(&rec, 0, sizeof rec);
        rec.year = 2024;
        rec.month = 1;
        rec.day = 1;
        rec.code = LOG_SETUP_CHANGED;
        qstrncpy(rec.contents, QByteArray::number(n).constData(), sizeof rec.contents);
        TLog::swapRecord(&rec);
        // Entry 0 goes to slot 3, entry 4996 to slot 4999, entry 4997 wraps to slot 0 and the
        // newest, 4999, ends in slot 2. The replacement must be as long as the piece it replaces,
        // or the slots after it would shift.
        records.replace(((next + n) % LOG_RECORDS) * LOG_RECORD_SIZE, LOG_RECORD_SIZE,
                        QByteArray(reinterpret_cast<const char *>(&rec), sizeof rec));
    }
    // The old log is closed before its file is replaced, and the new one is made only when the
    // file is complete, since it reads the ring from there.
    delete g_api.m_log;
    g_api.m_log = nullptr;
    writeAll(m_fx->box().path(LOG_WORK_PATH), file + records);
    g_api.m_log = new TLog(QString::fromLatin1(LOG_WORK_PATH));

    g_api.initLogPage(perPage);
    QCOMPARE(g_api.m_logPage.total, LOG_LISTED);
    QCOMPARE(g_api.m_logPage.pages, pages);
    // Picks the entry number out of a listed line: the record's contents come last, after a space.
    auto says = [](int line) {
        const QString text = QString::fromUtf8(g_api.m_logPage.text[line]);
        return text.mid(text.lastIndexOf(QLatin1Char(' ')) + 1).toInt();
    };
    g_api.readLogPage(0);
    QCOMPARE(g_api.m_logPage.linesFilled, perPage);
    // 5000 - 4750 = 250, so the listing starts at entry 250 and leaves out the 250 oldest.
    QCOMPARE(says(0), LOG_RECORDS - LOG_LISTED);
    g_api.readLogPage(pages - 1);
    QCOMPARE(g_api.m_logPage.curPage, pages - 1);
    QCOMPARE(g_api.m_logPage.linesFilled, lastLines);
    QCOMPARE(says(lastLines - 1), LOG_RECORDS - 1);
}

void TestDvrJobs::lastLoginUser()
{
    PropUser *users = ApiFixture::work<PropUser>(IDX_PROP_USER);
    qstrncpy(users->users[3].id, "bob", sizeof users->users[3].id);
    QCOMPARE(g_api.lastLoginUser(), 0);

    g_api.m_log->log_write(LOG_LOGIN, "bob", nullptr);
    g_api.m_log->log_write(LOG_SETUP_CHANGED, nullptr, nullptr);
    // The newest record is not a login, so the search has to go back past it. The result is bob's
    // index in the user table.
    QCOMPARE(g_api.lastLoginUser(), 3);

    g_api.m_log->log_write(LOG_LOGIN, "gone", nullptr);
    // Only the latest login counts. Its user is not in the table, so the answer is 0 and not the
    // older match for bob.
    QCOMPARE(g_api.lastLoginUser(), 0);
}

void TestDvrJobs::fileListing()
{
    for (const char *n : {"x2.fwr", "x1.conf", "readme", "x3.fwr", "x.fwr.bak", ".hidden.fwr"})
        writeAll(media(n), "f");
    QDir().mkpath(media("dir.fwr"));

    g_api.initFilePage("/backup", "*.fwr", 2);
    // The pattern also takes a name with ".fwr" in the middle, and folders as well as files;
    // hidden names are left out. The order is by last extension, then by name, which puts the .bak
    // file first.
    QCOMPARE(g_api.m_fileList, (QStringList{"x.fwr.bak", "dir.fwr", "x2.fwr", "x3.fwr"}));
    QCOMPARE(g_api.m_logPage.pages, 2);
    g_api.readDirFile(1);
    QCOMPARE(g_api.m_logPage.linesFilled, 2);
    QCOMPARE(QByteArray(g_api.m_logPage.text[0]), QByteArray("x2.fwr"));
    QCOMPARE(QByteArray(g_api.m_logPage.text[1]), QByteArray("x3.fwr"));
    g_api.readDirFile(2);
    QCOMPARE(g_api.m_logPage.linesFilled, 0);

    // A missing folder lists nothing; a file lists itself.
    g_api.initFilePage("/backup/none", "*.fwr", 5);
    QCOMPARE(g_api.m_logPage.pages, 0);
    g_api.initFilePage("/backup/x2.fwr", "*.fwr", 5);
    // For a single file the entry is the path as it was passed in, whereas a folder's entries are
    // bare names.
    QCOMPARE(g_api.m_fileList, QStringList{"/backup/x2.fwr"});
}

// File pages may hold from 1 to 100 lines, one more than log pages, whose limit is 99.
void TestDvrJobs::filePageSizes()
{
    writeAll(media("a.conf"), "f");
    g_api.initFilePage("/backup", "*.conf", 100);
    QCOMPARE(g_api.m_logPage.pages, 1);
    g_api.initFilePage("/backup", "*.conf", 101);
    QCOMPARE(g_api.m_logPage.pages, 0);
    g_api.initFilePage("/backup", "*.conf", 0);
    QCOMPARE(g_api.m_logPage.pages, 0);
}

// The version starts after the last '-', '#' or '_', whichever comes latest, and ends before
// ".fwr"; the dots inside it stay. With none of the three the buffer is left as it was, but a name
// ending in one gives an empty version.
void TestDvrJobs::parseFwrName_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("underscore") << QByteArray("unit_1.2.3.fwr") << QByteArray("1.2.3");
    QTest::newRow("last of the three") << QByteArray("a-b#c_9.9.fwr") << QByteArray("9.9");
    QTest::newRow("dash after underscore") << QByteArray("a_b-2.0.fwr") << QByteArray("2.0");
    QTest::newRow("none of them") << QByteArray("abc.fwr") << QByteArray("keep");
    QTest::newRow("ends with one") << QByteArray("unit_") << QByteArray("");
    QTest::newRow("empty") << QByteArray("") << QByteArray("keep");
    QTest::newRow("cut to the buffer") << QByteArray("u_123456789012.fwr") << QByteArray("1234567");
}

void TestDvrJobs::parseFwrName()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, out);
    char buf[8];
    // Filled beforehand to tell a buffer left alone from one that was emptied. Its 8 bytes hold 7
    // characters and the end mark, so "123456789012" is cut to "1234567".
    qstrncpy(buf, "keep", sizeof buf);
    TDVRAPI::parseFwrName(name.constData(), buf, int(sizeof buf));
    QCOMPARE(QByteArray(buf), out);
}

DVR_TEST_MAIN(TestDvrJobs)
#include "tst_dvrjobs.moc"
