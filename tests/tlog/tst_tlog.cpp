/*
 * Exercises a TLog that keeps fixed-size records in a ring inside one file, checking both what its
 * calls return and the raw bytes on disk. The helpers build headers and records byte by byte, so
 * the expected bytes do not come from TLog itself. Some tests write through the log and then
 * inspect the file, while others plant a prepared file first and then open a TLog on it. Each test
 * that touches a file creates its Sandbox before its TLog, and the log is then destroyed first.
 * Slots are file positions, so a test that walks entries from the oldest has to wrap the index at
 * LOG_RECORDS.
 */
#include "filesizelimit.h"
#include "sandbox.h"
#include "tlog.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QtTest>

#include <ctime>
#include <thread>
#include "testmain.h"

namespace {

// TLog gets this path as it stands, while the tests reach the same file through Sandbox::path().
// Both sides must use the same constant or they would look at different files.
const char LOG_PATH[] = "/tmp/SYSTEM.log";

// The file layout, built independently of the code under test.
QByteArray beHeader(quint32 mag, quint32 ow, quint32 widx)
{
    // Three 32-bit numbers take 12 bytes and the zero padding 64, which makes 76. That has to
    // equal LOG_HEADER_SIZE, since slot 0 begins right behind it.
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);  // big-endian by default
    s << mag << ow << widx;
    // The padding goes straight into the array, past the stream, whose position stays at 12. A
    // later << on the stream would overwrite the padding instead of following it.
    out.append(64, '\0');
    return out;
}

// Gives the 76 bytes of one slot: 16 bytes of numbers, 20 of source and 40 of contents. A text
// that fills its whole field gets no terminator here, which lets a test plant unterminated
// records.
QByteArray beRecord(const QDateTime &t, quint16 code, const QByteArray &source,
                    const QByteArray &contents)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << quint16(t.date().year()) << quint16(t.date().month()) << quint16(t.date().day())
      << quint16(t.time().hour()) << quint16(t.time().minute()) << quint16(t.time().second())
      << code << quint16(0);
    // The last argument makes leftJustified() cut longer text as well as pad shorter text, so a
    // record keeps its size whatever is passed in.
    out += source.leftJustified(20, '\0', true);
    out += contents.leftJustified(40, '\0', true);
    return out;
}

// An unreadable file gives an empty array, so a comparison with expected bytes fails rather than
// passing by accident.
QByteArray fileBytes(const Sandbox &box)
{
    QFile f(box.path(LOG_PATH));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Replaces the whole file, so call it before the TLog under test is opened. A failed check returns
// from this helper only: the test is marked as failed but the caller runs on.
void writeFile(const Sandbox &box, const QByteArray &bytes)
{
    QFile f(box.path(LOG_PATH));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// The slot counts from 0 behind the header: slot 1 starts at 76 + 76 = 152. If the file ends
// earlier, mid() gives fewer bytes or none.
QByteArray slotBytes(const QByteArray &file, int slot)
{
    return file.mid(LOG_HEADER_SIZE + LOG_RECORD_SIZE * slot, LOG_RECORD_SIZE);
}

// Writes n entries whose contents hold their sequence number.
void writeNumbered(TLog &log, int from, int n)
{
    // In a new log with from = 0, entry i lands in slot i % LOG_RECORDS, so the contents tell
    // which write a slot holds.
    for (int i = from; i < from + n; ++i)
        log.log_write(LOG_SETUP_CHANGED, "admin", QByteArray::number(i).constData());
}

// Reads up to the terminating zero, so it is meant for records that came from the log's own read
// calls, which terminate both texts.
QString contentsOf(const LogRecord &rec)
{
    return QString::fromUtf8(rec.contents);
}

// The next entry goes to slot 0 of a ring that starts over.
void checkNextWriteStartsOver(TLog &log, const Sandbox &box)
{
    // Expects a log whose next slot is 0 and whose earlier entries no longer count. After one
    // write the header must show ow 0 and w_idx 1, and the count must be 1 whatever was listed
    // before.
    log.log_write(LOG_SYSTEM_START, nullptr, "new");
    QCOMPARE(fileBytes(box).left(LOG_HEADER_SIZE).toHex(), beHeader(LOG_MAGIC, 0, 1).toHex());
    LogRecord rec;
    QCOMPARE(log.log_read(0, &rec), 1);
    QCOMPARE(contentsOf(rec), QStringLiteral("new"));
    QCOMPARE(log.log_count(), 1);
}

} // namespace

// QtTest runs the private slots in the order declared here and takes the rows of a test from the
// slot with the same name plus _data. The class has no fields, so no test depends on what another
// left behind.
class TstTLog : public QObject
{
    Q_OBJECT

private slots:
    void newFileHoldsOnlyHeader();
    void byteExactLayout();
    void countAndFirst_data();
    void countAndFirst();
    void headerAtFullRingPassesOpen();
    void badHeaderIsReplaced_data();
    void badHeaderIsReplaced();
    void textFields_data();
    void textFields();
    void logText_data();
    void logText();
    void readOutsideTheRing();
    void pagingFromNewestPage();
    void failedWriteLeavesRing();
    void closedLogReopensOnWrite();
    void writersOnSeveralThreads();
    void stampFollowsZoneChange_data();
    void stampFollowsZoneChange();
};

// An empty log must still fill the caller's record. The buffer starts as 0xAA bytes, so any byte
// that log_last() does not clear shows up in the comparison.
void TstTLog::newFileHoldsOnlyHeader()
{
    Sandbox box;
    TLog log(LOG_PATH);
    QCOMPARE(fileBytes(box), beHeader(LOG_MAGIC, 0, 0));
    QCOMPARE(log.log_count(), 0);
    QCOMPARE(log.log_first(), 0);
    LogRecord last;
    memset(&last, 0xAA, sizeof(last));
    log.log_last(&last);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&last), sizeof(last)),
             QByteArray(sizeof(last), '\0'));
}

// Two entries with fixed times are compared with hand-built bytes. The inner scope destroys the
// log before the file is read, and a second TLog then has to find the same entries from the file
// alone.
void TstTLog::byteExactLayout()
{
    Sandbox box;
    const QDateTime t1(QDate(2024, 12, 31), QTime(23, 59, 58));
    const QDateTime t2(QDate(2025, 1, 2), QTime(3, 4, 5));
    {
        TLog log(LOG_PATH);
        log.log_write(LOG_LOGIN, "admin", nullptr, &t1);
        log.log_write(LOG_SETUP_CHANGED, nullptr, "(OSD)", &t2);

        LogRecord last;
        log.log_last(&last);
        QCOMPARE(int(last.year), 2025);
        QCOMPARE(int(last.second), 5);
        QCOMPARE(int(last.code), int(LOG_SETUP_CHANGED));
    }
    // The null source and null contents must come out as fields full of zeros, the same as empty
    // text.
    const QByteArray expected = beHeader(LOG_MAGIC, 0, 2)
        + beRecord(t1, 0x2000, "admin", "") + beRecord(t2, 0x3002, "", "(OSD)");
    QCOMPARE(fileBytes(box).toHex(), expected.toHex());

    // Spot checks of the raw layout: magic, w_idx, the year and code of slot 1.
    const QByteArray file = fileBytes(box);
    QCOMPARE(file.left(4).toHex(), QByteArray("20100419"));
    QCOMPARE(file.mid(8, 4).toHex(), QByteArray("00000002"));
    // Slot 1 starts at byte 152 and its code lies 12 bytes further, at 164. The year 2025 is
    // 0x07e9, high byte first.
    QCOMPARE(file.mid(152, 2).toHex(), QByteArray("07e9"));
    QCOMPARE(file.mid(164, 2).toHex(), QByteArray("3002"));

    TLog reopened(LOG_PATH);
    QCOMPARE(reopened.log_count(), 2);
    LogRecord rec;
    QCOMPARE(reopened.log_read(0, &rec), 1);
    QCOMPARE(int(rec.year), 2024);
    QCOMPARE(int(rec.month), 12);
    QCOMPARE(int(rec.day), 31);
    QCOMPARE(int(rec.hour), 23);
    QCOMPARE(int(rec.minute), 59);
    QCOMPARE(int(rec.second), 58);
    QCOMPARE(int(rec.code), int(LOG_LOGIN));
    QCOMPARE(QByteArray(rec.source), QByteArray("admin"));
    QCOMPARE(QByteArray(rec.contents), QByteArray());
}

// The rows sit on both sides of the two limits. Up to 4750 entries are listed, so 4751 writes move
// first to 1. The 5000th write fills the last slot, which turns w_idx to 0 and sets ow. After 5001
// writes, first is 5001 - 4750 = 251.
void TstTLog::countAndFirst_data()
{
    QTest::addColumn<int>("writes");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("ow");
    QTest::addColumn<int>("widx");

    QTest::newRow("empty") << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("4750") << 4750 << 4750 << 0 << 0 << 4750;
    QTest::newRow("4751") << 4751 << 4750 << 1 << 0 << 4751;
    QTest::newRow("5000") << 5000 << 4750 << 250 << 1 << 0;
    QTest::newRow("5001") << 5001 << 4750 << 251 << 1 << 1;
}

void TstTLog::countAndFirst()
{
    QFETCH(int, writes);
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, ow);
    QFETCH(int, widx);

    Sandbox box;
    TLog log(LOG_PATH);
    // Keeps default-category debug lines quiet during thousands of writes. The rules are reset
    // right after the loop, before the first check that could leave the test early.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    writeNumbered(log, 0, writes);
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(log.log_count(), count);
    QCOMPARE(log.log_first(), first);
    QCOMPARE(fileBytes(box).left(LOG_HEADER_SIZE).toHex(), beHeader(LOG_MAGIC, ow, widx).toHex());

    // The listing runs oldest first and ends with the newest entry.
    if (count > 0) {
        LogRecord rec;
        // For 5001 writes the oldest listed entry is number 251 in slot 251. The newest is at (251
        // + 4749) % 5000 = slot 0 and holds number 5000.
        QCOMPARE(log.log_read(first % LOG_RECORDS, &rec), 1);
        QCOMPARE(contentsOf(rec), QString::number(writes - count));
        QCOMPARE(log.log_read((first + count - 1) % LOG_RECORDS, &rec), 1);
        QCOMPARE(contentsOf(rec), QString::number(writes - 1));
    }

    // The state survives a reopen.
    TLog reopened(LOG_PATH);
    // These numbers can only come from the file here, so they show that the header on disk was up
    // to date after the last write.
    QCOMPARE(reopened.log_count(), count);
    QCOMPARE(reopened.log_first(), first);
}

// A w_idx of 5000 is one past the last slot, yet open must accept it with ow 0. The file holds a
// single record, so the count of 4750 and the first of 5000 - 4750 = 250 come from the header, not
// from the file size.
void TstTLog::headerAtFullRingPassesOpen()
{
    Sandbox box;
    const QDateTime t(QDate(2023, 5, 6), QTime(7, 8, 9));
    writeFile(box, beHeader(LOG_MAGIC, 0, 5000) + beRecord(t, 0x1000, "", "old"));

    TLog log(LOG_PATH);
    QCOMPARE(log.log_count(), 4750);
    QCOMPARE(log.log_first(), 250);
    checkNextWriteStartsOver(log, box);
}

// Each row breaks one rule: the magic must match exactly, w_idx may be at most 5000, ow may be 0
// or 1, and the header must be complete. 0xFFFFFFF0 would be -16 as a signed number and so slip
// under a plain upper limit.
void TstTLog::badHeaderIsReplaced_data()
{
    QTest::addColumn<QByteArray>("header");

    QTest::newRow("magic") << beHeader(0x20100420, 0, 1);
    QTest::newRow("w_idx 5001") << beHeader(LOG_MAGIC, 0, 5001);
    QTest::newRow("w_idx huge") << beHeader(LOG_MAGIC, 1, 0xFFFFFFF0);
    QTest::newRow("ow 2") << beHeader(LOG_MAGIC, 2, 1);
    QTest::newRow("short") << QByteArray::fromHex("2010041900");
}

void TstTLog::badHeaderIsReplaced()
{
    QFETCH(QByteArray, header);

    Sandbox box;
    const QDateTime t(QDate(2023, 5, 6), QTime(7, 8, 9));
    const QByteArray oldRecord = beRecord(t, 0x1000, "old", "kept");
    const bool wholeHeader = header.size() == LOG_HEADER_SIZE;  // else the file ends inside it
    writeFile(box, wholeHeader ? header + oldRecord : header);

    TLog log(LOG_PATH);
    QCOMPARE(log.log_count(), 0);
    QCOMPARE(log.log_first(), 0);
    const QByteArray file = fileBytes(box);
    QCOMPARE(file.left(LOG_HEADER_SIZE).toHex(), beHeader(LOG_MAGIC, 0, 0).toHex());
    // Only the header is rewritten: the old record's bytes stay in slot 0 although the count is 0.
    // The write in the next check then replaces them.
    if (wholeHeader)
        QCOMPARE(slotBytes(file, 0).toHex(), oldRecord.toHex());
    checkNextWriteStartsOver(log, box);
}

// A field keeps its last byte for the terminator, so 19 bytes of source and 39 of contents are
// stored at most. The cut must not split a UTF-8 character.
void TstTLog::textFields_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("storedSource");
    QTest::addColumn<QByteArray>("storedContents");

    const QByteArray c39(39, 'c');
    const QByteArray ae = QByteArray("\xc3\xa4");          // 2 bytes
    const QByteArray han = QByteArray("\xe6\x97\xa5");     // 3 bytes
    QTest::newRow("source of 25 chars") << QByteArray("abcdefghijklmnopqrstuvwxy") << QByteArray()
                                        << QByteArray("abcdefghijklmnopqrs") << QByteArray();
    QTest::newRow("contents of 39 bytes") << QByteArray() << c39 << QByteArray() << c39;
    QTest::newRow("contents of 40 bytes") << QByteArray() << c39 + 'd' << QByteArray() << c39;
    // Ten characters make 20 bytes. Cutting at 19 would leave half of the tenth, so nine
    // characters, 18 bytes, are kept.
    QTest::newRow("2-byte char at source end")
        << ae.repeated(10) << QByteArray() << ae.repeated(9) << QByteArray();
    // Fourteen characters make 42 bytes, and thirteen fill the 39 usable bytes exactly.
    QTest::newRow("3-byte char at contents end")
        << QByteArray() << han.repeated(14) << QByteArray() << han.repeated(13);
    QTest::newRow("ascii then 2-byte char fits")
        << QByteArray(17, 's') + ae << QByteArray() << QByteArray(17, 's') + ae << QByteArray();
}

void TstTLog::textFields()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, storedSource);
    QFETCH(QByteArray, storedContents);

    Sandbox box;
    TLog log(LOG_PATH);
    // A default-built QByteArray in a row stands for a null pointer, so the rows also cover calls
    // that leave out one of the texts.
    log.log_write(LOG_LOGIN, source.isNull() ? nullptr : source.constData(),
                  contents.isNull() ? nullptr : contents.constData());
    const QByteArray slot = slotBytes(fileBytes(box), 0);
    // The source lies behind the eight 16-bit numbers at byte 16, the contents at byte 36.
    // Comparing whole fields also proves that the rest is filled with zeros.
    QCOMPARE(slot.mid(16, 20), storedSource.leftJustified(20, '\0'));
    QCOMPARE(slot.mid(36, 40), storedContents.leftJustified(40, '\0'));
}

void TstTLog::logText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("text");

    QTest::newRow("setup changed") << 0x3002 << QByteArray("admin") << QByteArray("(OSD)")
                                   << QStringLiteral("Setup Changed (OSD)[admin]");
    QTest::newRow("event alone") << int(LOG_HDD_OVERHEAT) << QByteArray() << QByteArray()
                                 << QStringLiteral("HDD Overheating");
    QTest::newRow("source only") << int(LOG_LOGIN) << QByteArray("user1") << QByteArray()
                                 << QStringLiteral("Log-In[user1]");
    // An unknown code gives no event text, but the space before the contents stays.
    QTest::newRow("unknown code") << 0x1234 << QByteArray() << QByteArray("(x)")
                                  << QStringLiteral(" (x)");
    QTest::newRow("format shares its text") << int(LOG_FORMAT) << QByteArray() << QByteArray()
                                            << QStringLiteral("Format");
    QTest::newRow("utf-8 contents") << int(LOG_VIDEO_LOSS) << QByteArray()
                                    << QByteArray("(\xec\xb9\xb4\xeb\xa9\x94\xeb\x9d\xbc)")
                                    << QStringLiteral("Video Loss (\uce74\uba54\ub77c)");
    // With 20 and 40 bytes there is no terminator in either field, so log_text() has to stop at
    // the field widths and still show every character.
    QTest::newRow("unterminated fields") << int(LOG_LOGOUT) << QByteArray(20, 's')
                                         << QByteArray(40, 'c')
                                         << QStringLiteral("Log-Out ") + QString(40, 'c')
                                                + QLatin1Char('[') + QString(20, 's')
                                                + QLatin1Char(']');
}

void TstTLog::logText()
{
    QFETCH(int, code);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, contents);
    QFETCH(QString, text);

    // The record as read from a file: the fields may fill their whole width.
    LogRecord rec;
    memset(&rec, 0, sizeof(rec));
    rec.code = quint16(code);
    memcpy(rec.source, source.constData(), qMin<int>(source.size(), sizeof(rec.source)));
    memcpy(rec.contents, contents.constData(), qMin<int>(contents.size(), sizeof(rec.contents)));
    QCOMPARE(TLog::log_text(rec), text);
}

// The header claims a full ring but the file ends after slot 0, so a slot can be valid by number
// and still have nothing to read.
void TstTLog::readOutsideTheRing()
{
    Sandbox box;
    const QDateTime t(QDate(2023, 5, 6), QTime(7, 8, 9));
    QByteArray full = beHeader(LOG_MAGIC, 1, 0);
    full += beRecord(t, 0x1000, QByteArray(20, 's'), QByteArray(40, 'c'));
    writeFile(box, full);

    TLog log(LOG_PATH);
    LogRecord rec;
    // An unterminated record from the file comes back terminated.
    QCOMPARE(log.log_read(0, &rec), 1);
    QCOMPARE(QByteArray(rec.source), QByteArray(19, 's'));
    QCOMPARE(QByteArray(rec.contents), QByteArray(39, 'c'));

    const QByteArray zeros(sizeof(rec), '\0');
    // Slot 1 is in range but past the end of the file. LOG_RECORDS would wrap to the existing slot
    // 0, so the 0 returned for it shows that log_read() does not wrap the index; callers must do
    // that.
    for (int slot : {1, LOG_RECORDS - 1, LOG_RECORDS, -1, 5250}) {
        memset(&rec, 0xAA, sizeof(rec));
        QCOMPARE(log.log_read(slot, &rec), 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&rec), sizeof(rec)), zeros);
    }

    log.log_close();
    memset(&rec, 0xAA, sizeof(rec));
    QCOMPARE(log.log_read(0, &rec), 0);
    QCOMPARE(int(rec.year), 0xAAAA);  // a closed log leaves the buffer alone
    QCOMPARE(log.log_count(), 0);
    QCOMPARE(log.log_first(), 0);
}

void TstTLog::pagingFromNewestPage()
{
    // A wrapped ring whose next slot is 3: the newest entries lie in slots
    // 0..2, the oldest listed one in slot 253.
    Sandbox box;
    const int lines = 15;
    QByteArray file = beHeader(LOG_MAGIC, 1, 3);
    QByteArray records(LOG_RECORDS * LOG_RECORD_SIZE, '\0');
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
    // Entry 0 goes to slot 3, entry 4996 to slot 4999, and entries 4997 to 4999 to slots 0 to 2.
    for (int seq = 0; seq < LOG_RECORDS; ++seq) {
        const int slot = (3 + seq) % LOG_RECORDS;  // seq 0 is the oldest
        records.replace(slot * LOG_RECORD_SIZE, LOG_RECORD_SIZE,
                        beRecord(start.addSecs(seq), 0x3002, "", QByteArray::number(seq)));
    }
    writeFile(box, file + records);

    TLog log(LOG_PATH);
    const int count = log.log_count();
    const int first = log.log_first();
    QCOMPARE(count, LOG_LISTED);
    // With 4750 entries and 15 lines this gives 317 pages, the last with 10 lines. A count that
    // divides evenly would give a full last page, not an empty one.
    const int pages = (count + lines - 1) / lines;
    const int lastLines = count % lines ? count % lines : lines;

    QStringList newest;
    LogRecord rec;
    for (int i = 0; i < lastLines; ++i) {
        // The last page starts at 253 + 316 * 15 = 4993 and runs to 5002, so the modulo takes it
        // through slots 4993 to 4999 and then 0 to 2. These hold the entries 4990 to 4999.
        QCOMPARE(log.log_read((first + (pages - 1) * lines + i) % LOG_RECORDS, &rec), 1);
        newest << contentsOf(rec);
    }
    QStringList expected;
    for (int seq = LOG_RECORDS - lastLines; seq < LOG_RECORDS; ++seq)
        expected << QString::number(seq);
    QCOMPARE(newest, expected);

    QCOMPARE(log.log_read(first % LOG_RECORDS, &rec), 1);
    QCOMPARE(contentsOf(rec), QString::number(LOG_RECORDS - LOG_LISTED));
}

void TstTLog::failedWriteLeavesRing()
{
    Sandbox box;
    TLog log(LOG_PATH);
    writeNumbered(log, 0, 2);
    LogRecord lastBefore;
    log.log_last(&lastBefore);
    const QByteArray before = fileBytes(box);

    // The file may not grow past slot 1: the write to slot 2 fails.
    FileSizeLimit room(rlim_t(LOG_HEADER_SIZE + 2 * LOG_RECORD_SIZE));
    // The limit has to be in force before the write and lifted before the later one, or that would
    // fail too.
    QVERIFY(room.isSet());
    log.log_write(LOG_SYSTEM_START, nullptr, "lost");
    QVERIFY(room.lift());

    // The whole file is compared, so the header must not count an entry whose record could not be
    // stored.
    QCOMPARE(fileBytes(box).toHex(), before.toHex());
    QCOMPARE(log.log_count(), 2);
    LogRecord last;
    log.log_last(&last);
    QCOMPARE(contentsOf(last), contentsOf(lastBefore));

    // The next write goes to the same slot.
    log.log_write(LOG_SYSTEM_START, nullptr, "2");
    QCOMPARE(log.log_count(), 3);
    LogRecord rec;
    QCOMPARE(log.log_read(2, &rec), 1);
    QCOMPARE(contentsOf(rec), QStringLiteral("2"));
}

// The log must recover by itself both when it could not be opened at first and after log_close().
void TstTLog::closedLogReopensOnWrite()
{
    Sandbox box;
    // No folder for the file: the log stays closed and writes nothing.
    TLog log(QStringLiteral("/tmp/later/SYSTEM.log"));
    QCOMPARE(log.log_count(), 0);
    log.log_write(LOG_SYSTEM_START, nullptr, nullptr);
    QCOMPARE(log.log_count(), 0);

    // Once the folder exists, the next write opens the file and writes.
    QVERIFY(QDir().mkpath(box.path(QStringLiteral("/tmp/later"))));
    log.log_write(LOG_SYSTEM_START, nullptr, "first");
    QCOMPARE(log.log_count(), 1);
    // The size of one header and one record shows that the entry written while the folder was
    // missing was dropped, not kept for later.
    QCOMPARE(QFileInfo(box.path(QStringLiteral("/tmp/later/SYSTEM.log"))).size(),
             qint64(LOG_HEADER_SIZE + LOG_RECORD_SIZE));

    // A closed log is opened again by the next write, keeping its ring.
    log.log_close();
    log.log_write(LOG_SYSTEM_START, nullptr, "second");
    QCOMPARE(log.log_count(), 2);
}

// Two writers and a reader share one TLog. The writers use separate number ranges, 0 to 99 and
// 1000 to 1099, so each entry can be told apart afterwards.
void TstTLog::writersOnSeveralThreads()
{
    Sandbox box;
    TLog log(LOG_PATH);
    const int perThread = 100;
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    std::thread a([&] { writeNumbered(log, 0, perThread); });
    std::thread b([&] { writeNumbered(log, 1000, perThread); });
    // The reader's results are not checked, since a slot may not be written yet when it asks. It
    // is there to mix reads into the writes.
    std::thread reader([&] {
        LogRecord rec;
        for (int i = 0; i < 200; ++i)
            log.log_read(i % (2 * perThread), &rec);
    });
    a.join();
    b.join();
    reader.join();
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(log.log_count(), 2 * perThread);
    QSet<int> seen;
    LogRecord rec;
    for (int slot = 0; slot < 2 * perThread; ++slot) {
        QCOMPARE(log.log_read(slot, &rec), 1);
        seen.insert(contentsOf(rec).toInt());
    }
    // Two writes to the same slot or a repeated entry would leave fewer than 200 different numbers
    // in the set.
    QCOMPARE(seen.size(), 2 * perThread);
}

// In the second row the test itself does not call tzset() after changing TZ, and the stamp must
// still follow the new zone.
void TstTLog::stampFollowsZoneChange_data()
{
    QTest::addColumn<bool>("callTzset");
    QTest::newRow("TZ set and tzset called") << true;
    QTest::newRow("TZ set only") << false;
}

// Entries stamped one after the other while the process changes its time
// zone carry each the local time of the zone in force.  The zones have
// fixed offsets, so the expected stamp is UTC plus the offset.
void TstTLog::stampFollowsZoneChange()
{
    QFETCH(bool, callTzset);
    const QByteArray oldTz = qgetenv("TZ");
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    Sandbox box;
    TLog log(LOG_PATH);

    struct Zone {
        const char *tz;
        int offsetSecs;
    };
    // The sign in a POSIX TZ value is the reverse of the usual offset: -9 means nine hours ahead
    // of UTC, 3:30 means three and a half behind. Ending on UTC0 also checks the way back.
    const Zone zones[] = {{"UTC0", 0}, {"<+09>-9", 9 * 3600}, {"<-0330>3:30", -(3 * 3600 + 1800)}, {"UTC0", 0}};
    int slot = 0;
    for (const Zone &z : zones) {
        qputenv("TZ", z.tz);
        if (callTzset)
            tzset();
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(z.offsetSecs);
        log.log_write(LOG_SETUP_CHANGED, "admin", z.tz);
        const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(z.offsetSecs);
        LogRecord rec;
        QCOMPARE(log.log_read(slot++, &rec), 1);
        // The stamp's local digits are labelled as UTC, as are the two limits with the offset
        // added, so the comparison does not depend on the zone now in force.
        const QDateTime stamp(QDate(rec.year, rec.month, rec.day),
                              QTime(rec.hour, rec.minute, rec.second), Qt::UTC);
        // A stamp has whole seconds only. If before is 10:00:00.700, a correct stamp of 10:00:00
        // would seem too early, so the lower limit drops the milliseconds.
        const QDateTime from(before.date(), QTime(before.time().hour(), before.time().minute(),
                                                  before.time().second()), Qt::UTC);
        QVERIFY2(stamp >= from && stamp <= after,
                 qPrintable(QStringLiteral("%1: %2 not in %3 .. %4").arg(QLatin1String(z.tz),
                     stamp.toString(Qt::ISODate), from.toString(Qt::ISODate), after.toString(Qt::ISODate))));
    }

    // TZ is removed again if it was not set at the start, since a TZ set to an empty value is not
    // the same as none.
    if (hadTz)
        qputenv("TZ", oldTz);
    else
        qunsetenv("TZ");
    // Makes the C library take up the restored TZ for whatever runs next in this process.
    tzset();
}

DVR_TEST_GUILESS_MAIN(TstTLog)
#include "tst_tlog.moc"
