// libFuzzer target: the system log reader on a damaged ring file.  The input
// is the start of the file (header, then records); the reader must keep its
// listing inside the ring, read every listed record, turn each into text,
// and append one entry that reads back whole.
#include "fuzzenv.h"
#include "tlog.h"

#include <QDateTime>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnv::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnv::init();
    FuzzEnv::put("/var/volatile/fuzz.log", data, size);
    TLog log(QStringLiteral("/var/volatile/fuzz.log"));
    const int count = log.log_count();
    const int first = log.log_first();
    FuzzEnv::check(count >= 0 && count <= LOG_RECORDS);
    FuzzEnv::check(first >= 0 && first < LOG_RECORDS);
    // The records the input holds, and the newest few of the listing.
    const int held = int(size / LOG_RECORD_SIZE) + 1;
    for (int k = 0; k < count; ++k) {
        if (k >= held && k < count - 8)
            k = count - 8;
        LogRecord rec;
        if (log.log_read((first + k) % LOG_RECORDS, &rec))
            TLog::log_text(rec);
    }
    LogRecord out;
    FuzzEnv::check(log.log_read(LOG_RECORDS, &out) == 0);
    FuzzEnv::check(log.log_read(-1, &out) == 0);

    const QDateTime at = QDateTime::fromSecsSinceEpoch(1765000000, Qt::UTC);
    log.log_write(1, "fuzz", "entry", &at);
    LogRecord last;
    log.log_last(&last);
    const int after = log.log_count();
    FuzzEnv::check(after >= 1 && after <= LOG_RECORDS);
    LogRecord back;
    if (log.log_read((log.log_first() + after - 1) % LOG_RECORDS, &back))
        FuzzEnv::check(memcmp(&back, &last, sizeof back) == 0);
    log.log_close();
    return 0;
}
