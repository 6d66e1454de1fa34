// The system log against the plain file work it stands on: 10,000 entries
// written through TLog, and the same bytes written by a raw loop (record,
// header and fsync per entry); then the listing read back page by page
// against a raw pread loop.  The two sides run in interleaved rounds on
// fresh files in the same folder, once on the disk and once in a RAM folder
// (/dev/shm).  Writing is measured in CPU time of the writing thread (user
// and system), so that the disk's sync wait does not hide the cost.

#include "pairstats.h"
#include "tlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const int ENTRIES = 10000;
const int LINES_PER_PAGE = 15;
const int ROUNDS = 9;

struct Times {
    double writeCpuMs;
    double readMs;
};

// TLog on "/tmp/<name>" under the unit root in DVR_ROOT.
Times runLog(const QString &name)
{
    TLog log(QStringLiteral("/tmp/") + name);
    const double t0 = clockMs(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < ENTRIES; ++i)
        log.log_write(LOG_SETUP_CHANGED, "admin", "(OSD)");
    Times t;
    t.writeCpuMs = clockMs(CLOCK_THREAD_CPUTIME_ID) - t0;

    const double r0 = clockMs(CLOCK_MONOTONIC);
    const int count = log.log_count();
    const int first = log.log_first();
    LogRecord rec;
    for (int page = 0; page * LINES_PER_PAGE < count; ++page) {
        for (int i = 0; i < LINES_PER_PAGE && page * LINES_PER_PAGE + i < count; ++i)
            log.log_read((first + page * LINES_PER_PAGE + i) % LOG_RECORDS, &rec);
    }
    t.readMs = clockMs(CLOCK_MONOTONIC) - r0;
    return t;
}

// The same bytes by hand: a header written when the file is made, then per
// entry the record, the header and an fsync.
Times runRaw(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    unsigned char hdr[LOG_HEADER_SIZE] = {};
    unsigned char rec[LOG_RECORD_SIZE] = {};
    qToBigEndian<quint32>(LOG_MAGIC, hdr);
    if (pwrite(fd, hdr, sizeof(hdr), 0) != sizeof(hdr))
        perror("pwrite");
    fsync(fd);
    qToBigEndian<quint16>(2026, rec);
    qToBigEndian<quint16>(LOG_SETUP_CHANGED, rec + 12);
    memcpy(rec + 16, "admin", 5);
    memcpy(rec + 36, "(OSD)", 5);

    const double t0 = clockMs(CLOCK_THREAD_CPUTIME_ID);
    quint32 widx = 0;
    quint32 ow = 0;
    for (int i = 0; i < ENTRIES; ++i) {
        if (pwrite(fd, rec, sizeof(rec), LOG_HEADER_SIZE + LOG_RECORD_SIZE * off_t(widx)) != sizeof(rec))
            perror("pwrite");
        if (++widx >= quint32(LOG_RECORDS)) {
            widx = 0;
            ow = 1;
        }
        qToBigEndian<quint32>(ow, hdr + 4);
        qToBigEndian<quint32>(widx, hdr + 8);
        if (pwrite(fd, hdr, sizeof(hdr), 0) != sizeof(hdr))
            perror("pwrite");
        fsync(fd);
    }
    Times t;
    t.writeCpuMs = clockMs(CLOCK_THREAD_CPUTIME_ID) - t0;

    const double r0 = clockMs(CLOCK_MONOTONIC);
    const int first = LOG_RECORDS * int(ow) + int(widx) - LOG_LISTED;
    for (int i = 0; i < LOG_LISTED; ++i) {
        const off_t slot = (first + i) % LOG_RECORDS;
        if (pread(fd, rec, sizeof(rec), LOG_HEADER_SIZE + LOG_RECORD_SIZE * slot) != sizeof(rec))
            perror("pread");
    }
    t.readMs = clockMs(CLOCK_MONOTONIC) - r0;
    ::close(fd);
    return t;
}

void runFolder(const char *label, const QString &base)
{
    QTemporaryDir dir(base + QStringLiteral("/bench_log-XXXXXX"));
    if (!dir.isValid()) {
        std::printf("log %s: no folder under %s\n", label, qPrintable(base));
        return;
    }
    QDir().mkpath(dir.path() + QStringLiteral("/tmp"));
    qputenv("DVR_ROOT", QFile::encodeName(dir.path()));

    PairStats write, read;
    for (int r = 0; r < ROUNDS; ++r) {
        const QString name = QStringLiteral("log%1.log").arg(r);
        const Times ours = runLog(name);
        const Times raw = runRaw(QFile::encodeName(dir.path() + QStringLiteral("/tmp/raw%1.log").arg(r)));
        write.add(ours.writeCpuMs, raw.writeCpuMs);
        read.add(ours.readMs, raw.readMs);
        QFile::remove(dir.path() + QStringLiteral("/tmp/") + name);
        QFile::remove(dir.path() + QStringLiteral("/tmp/raw%1.log").arg(r));
    }
    const QByteArray w = QByteArray("log write 10000 entries, cpu (") + label + ")";
    const QByteArray l = QByteArray("log listing read (") + label + ")";
    write.print(w.constData(), "ms");
    read.print(l.constData(), "ms");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QCoreApplication app(argc, argv);
    runFolder("disk", QDir::tempPath());
    runFolder("ram", QStringLiteral("/dev/shm"));
    return 0;
}
