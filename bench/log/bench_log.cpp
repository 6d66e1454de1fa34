// Writes 10,000 entries through TLog and reads every page of the listing,
// then does the same file work with a plain pwrite/pread loop (record,
// header, fsync per entry) and prints both times and their ratio.

#include "tlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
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

struct Times {
    qint64 writeNs;
    qint64 readNs;
};

Times runLog()
{
    TLog log(QStringLiteral("/tmp/bench.log"));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < ENTRIES; ++i)
        log.log_write(LOG_SETUP_CHANGED, "admin", "(OSD)");
    Times t;
    t.writeNs = timer.nsecsElapsed();

    timer.restart();
    const int count = log.log_count();
    const int first = log.log_first();
    LogRecord rec;
    for (int page = 0; page * LINES_PER_PAGE < count; ++page) {
        for (int i = 0; i < LINES_PER_PAGE && page * LINES_PER_PAGE + i < count; ++i)
            log.log_read((first + page * LINES_PER_PAGE + i) % LOG_RECORDS, &rec);
    }
    t.readNs = timer.nsecsElapsed();
    return t;
}

Times runPlain(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    unsigned char hdr[LOG_HEADER_SIZE] = {};
    unsigned char rec[LOG_RECORD_SIZE] = {};
    qToBigEndian<quint32>(LOG_MAGIC, hdr);
    qToBigEndian<quint16>(LOG_SETUP_CHANGED, rec + 12);
    memcpy(rec + 16, "admin", 5);
    memcpy(rec + 36, "(OSD)", 5);
    QElapsedTimer timer;
    timer.start();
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
    t.writeNs = timer.nsecsElapsed();

    timer.restart();
    const int first = LOG_RECORDS * int(ow) + int(widx) - LOG_LISTED;
    for (int i = 0; i < LOG_LISTED; ++i) {
        const off_t slot = (first + i) % LOG_RECORDS;
        if (pread(fd, rec, sizeof(rec), LOG_HEADER_SIZE + LOG_RECORD_SIZE * slot) != sizeof(rec))
            perror("pread");
    }
    t.readNs = timer.nsecsElapsed();
    ::close(fd);
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + QStringLiteral("/tmp"));
    qputenv("DVR_ROOT", QFile::encodeName(dir.path()));

    const Times log = runLog();
    const Times plain = runPlain(QFile::encodeName(dir.path() + QStringLiteral("/tmp/plain.log")));

    printf("entries %d, pages of %d lines\n", ENTRIES, LINES_PER_PAGE);
    printf("write: TLog %.1f ms, plain %.1f ms, ratio %.2f\n", log.writeNs / 1e6,
           plain.writeNs / 1e6, double(log.writeNs) / plain.writeNs);
    printf("read:  TLog %.2f ms, plain %.2f ms, ratio %.2f\n", log.readNs / 1e6,
           plain.readNs / 1e6, double(log.readNs) / plain.readNs);
    return 0;
}
