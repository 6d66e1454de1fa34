// The system log against the plain file work it stands on: entries written
// through TLog (10,000 in the memory folder, 1,000 in the flash folder,
// where each waits for the disk), and the same bytes written by a raw loop (record and header
// per entry, with an fsync where TLog syncs); then the listing read back
// page by page against a raw pread loop.  The two sides run in interleaved
// rounds on fresh files in the same folder of a unit root on the disk: once
// in the folder the unit keeps in memory ("/tmp", where neither side
// syncs), once in the flash folder ("/dvr", where both sync every entry).
// Writing is measured in CPU time of the writing thread (user and system),
// so that the disk's sync wait does not hide the cost.

#include "fileops.h"
#include "pairstats.h"
#include "tlog.h"
#include "unitpath.h"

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

const int MEMORY_ENTRIES = 10000;
const int FLASH_ENTRIES = 1000;
const int LINES_PER_PAGE = 15;
const int ROUNDS = 9;

struct Times {
    double writeCpuMs;
    double readMs;
};

// TLog on the unit path `path` under the unit root in DVR_ROOT.
Times runLog(const QString &path, int entries)
{
    TLog log(path);
    const double t0 = clockMs(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < entries; ++i)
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
// entry the record and the header, each followed by an fsync when `sync`.
Times runRaw(const QByteArray &path, int entries, bool sync)
{
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    unsigned char hdr[LOG_HEADER_SIZE] = {};
    unsigned char rec[LOG_RECORD_SIZE] = {};
    qToBigEndian<quint32>(LOG_MAGIC, hdr);
    if (pwrite(fd, hdr, sizeof(hdr), 0) != sizeof(hdr))
        perror("pwrite");
    if (sync)
        fsync(fd);
    qToBigEndian<quint16>(2026, rec);
    qToBigEndian<quint16>(LOG_SETUP_CHANGED, rec + 12);
    memcpy(rec + 16, "admin", 5);
    memcpy(rec + 36, "(OSD)", 5);

    const double t0 = clockMs(CLOCK_THREAD_CPUTIME_ID);
    quint32 widx = 0;
    quint32 ow = 0;
    for (int i = 0; i < entries; ++i) {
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
        if (sync)
            fsync(fd);
    }
    Times t;
    t.writeCpuMs = clockMs(CLOCK_THREAD_CPUTIME_ID) - t0;

    const double r0 = clockMs(CLOCK_MONOTONIC);
    const int listed = qMin(LOG_LISTED, LOG_RECORDS * int(ow) + int(widx));
    const int first = LOG_RECORDS * int(ow) + int(widx) - listed;
    for (int i = 0; i < listed; ++i) {
        const off_t slot = (first + i) % LOG_RECORDS;
        if (pread(fd, rec, sizeof(rec), LOG_HEADER_SIZE + LOG_RECORD_SIZE * slot) != sizeof(rec))
            perror("pread");
    }
    t.readMs = clockMs(CLOCK_MONOTONIC) - r0;
    ::close(fd);
    return t;
}

// Rounds of both sides in the unit folder `folder` ("/tmp" or "/dvr") of
// the unit root `root`; the raw side syncs where TLog does.
void runFolder(const char *label, const QString &root, const char *folder, int entries)
{
    const QString unitDir = QString::fromLatin1(folder);
    const bool sync = !FileOps::inMemory(unitPath(unitDir));
    PairStats write, read;
    write.starting();
    read.starting();
    for (int r = 0; r < ROUNDS; ++r) {
        const QString name = unitDir + QStringLiteral("/log%1.log").arg(r);
        const QString raw = root + unitDir + QStringLiteral("/raw%1.log").arg(r);
        // Alternate which side goes first.
        Times ours, base;
        if (r % 2) {
            base = runRaw(QFile::encodeName(raw), entries, sync);
            ours = runLog(name, entries);
        } else {
            ours = runLog(name, entries);
            base = runRaw(QFile::encodeName(raw), entries, sync);
        }
        write.add(ours.writeCpuMs, base.writeCpuMs);
        read.add(ours.readMs, base.readMs);
        QFile::remove(unitPath(name));
        QFile::remove(raw);
    }
    const QByteArray w = QByteArray("log write ") + QByteArray::number(entries) + " entries, cpu (" + label
                         + (sync ? ", fsync per entry on both sides)" : ", no fsync on either side)");
    const QByteArray l = QByteArray("log listing read (") + label + ")";
    write.print(w.constData(), "ms");
    read.print(l.constData(), "ms");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QCoreApplication app(argc, argv);
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/bench_log-XXXXXX"));
    if (!root.isValid()) {
        std::fprintf(stderr, "bench_log: no folder under %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    for (const char *d : {"/tmp", "/dvr"})
        QDir().mkpath(root.path() + QLatin1String(d));
    qputenv("DVR_ROOT", QFile::encodeName(root.path()));
    runFolder("memory folder /tmp", root.path(), "/tmp", MEMORY_ENTRIES);
    runFolder("flash folder /dvr", root.path(), "/dvr", FLASH_ENTRIES);
    return 0;
}
