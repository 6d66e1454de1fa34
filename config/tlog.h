#ifndef TLOG_H
#define TLOG_H

#include <QObject>
#include <QRecursiveMutex>
#include <QString>

class QDateTime;

// The system event log: a ring of LOG_RECORDS fixed records behind a header
// in one binary file, every number big-endian on file.  The working copy
// lives in /tmp and is copied back to flash after each entry.
static const char LOG_WORK_PATH[] = "/tmp/SYSTEM.log";
static const char LOG_FLASH_PATH[] = "/dvr/SYSTEM.log";

static const quint32 LOG_MAGIC = 0x20100419;
static const int LOG_RECORDS = 5000;  // slots of the ring
static const int LOG_LISTED = 4750;   // at most this many are listed
static const int LOG_HEADER_SIZE = 76;
static const int LOG_RECORD_SIZE = 76;

// Event codes; the high nibble groups them: 1 system, storage and video,
// 2 login, 3 setup, 4 search, 5 backup, 6 PTZ, 7 network and time,
// 8 disk health.
enum LogEvent : quint16 {
    LOG_SYSTEM_START = 0x1000,
    LOG_SYSTEM_SHUTDOWN = 0x1001,
    LOG_SYSTEM_UPGRADE = 0x1002,
    LOG_ABNORMAL_RESET = 0x1010,
    LOG_FORMAT = 0x1011,
    LOG_HDD_CHECK = 0x1012,
    LOG_PANIC_REC_START = 0x1020,
    LOG_PANIC_REC_STOP = 0x1021,
    LOG_REC_THREAD_ERROR = 0x1100,
    LOG_HDD_ERROR = 0x1101,
    LOG_HDD_WRITE_ERROR = 0x1102,
    LOG_HDD_WRITE_OK = 0x1103,
    LOG_REC_DATA_ERROR = 0x1104,
    LOG_REC_DATA_OK = 0x1105,
    LOG_REC_BUF_ERROR = 0x1106,
    LOG_REC_BUF_OK = 0x1107,
    LOG_XFS_ERROR = 0x1108,
    LOG_DB_HDD_GOOD = 0x1109,
    LOG_DB_HDD_BAD = 0x110A,
    LOG_DISK_FULL = 0x110B,
    LOG_NET_DATA_ERROR = 0x1120,
    LOG_NET_DATA_OK = 0x1121,
    LOG_CHIP_TIMEOUT = 0x1140,
    LOG_VIDEO_LOSS = 0x1150,
    LOG_VIDEO_IN = 0x1151,
    LOG_VIDEO_DISABLE = 0x1152,
    LOG_VIDEO_ENABLE = 0x1153,
    LOG_LOGIN = 0x2000,
    LOG_LOGOUT = 0x2001,
    LOG_AUTO_LOGOUT = 0x2002,
    LOG_SETUP_START = 0x3000,
    LOG_SETUP_STOP = 0x3001,
    LOG_SETUP_CHANGED = 0x3002,
    LOG_SEARCH_START = 0x4000,
    LOG_SEARCH_STOP = 0x4001,
    LOG_BACKUP_START = 0x5000,
    LOG_BACKUP_STOP = 0x5001,
    LOG_PTZ_START = 0x6000,
    LOG_PTZ_STOP = 0x6001,
    LOG_NET_CONNECT = 0x7000,
    LOG_NET_UPGRADE = 0x7002,
    LOG_EMAIL_SEND = 0x7003,
    LOG_NET_CABLE_CONNECTED = 0x7004,
    LOG_NET_CABLE_DISCONNECTED = 0x7005,
    LOG_NTP_TIME_CHANGE = 0x7010,
    LOG_RTC_TIME_CHANGE = 0x7011,
    LOG_SMART_ERROR = 0x8000,
    LOG_HDD_OVERHEAT = 0x8001,
};

// File header at offset 0.
struct LogHeader {
    quint32 mag;    // LOG_MAGIC
    quint32 ow;     // 0 until the ring has been filled once, then 1
    quint32 w_idx;  // slot of the next record
    char reserved[64];
};

// One entry; slot i lies at LOG_HEADER_SIZE + LOG_RECORD_SIZE * i.  The texts
// are UTF-8, zero-terminated within their field.
struct LogRecord {
    quint16 year;
    quint16 month;
    quint16 day;
    quint16 hour;
    quint16 minute;
    quint16 second;
    quint16 code;  // LogEvent
    quint16 reserved;
    char source[20];    // as a rule a user name
    char contents[40];
};

static_assert(sizeof(LogHeader) == LOG_HEADER_SIZE, "log header layout");
static_assert(sizeof(LogRecord) == LOG_RECORD_SIZE, "log record layout");

// The log on one file, named by its unit path.  File access is serialised by
// a recursive mutex, so entries may be written from any thread.
class TLog : public QObject
{
    Q_OBJECT

public:
    explicit TLog(const QString &path);
    ~TLog() override;

    // Opens or creates the file; a header that fails its checks is replaced
    // by an empty one (the records stay until overwritten).
    void log_open(const QString &path);
    void log_close();
    QString log_path() const;

    // Appends one entry stamped with *time, or now without one.  Texts are
    // cut to their fields on character boundaries.  A failed write leaves the
    // ring as it was.
    void log_write(int code, const char *source, const char *contents,
                   const QDateTime *time = nullptr);

    // 1 with the record of slot (0..LOG_RECORDS-1) in host order, else 0 and
    // a cleared record.  A closed log returns 0 and leaves out untouched.
    int log_read(int slot, LogRecord *out);

    // The listing: log_count() records at ring positions
    // (log_first() + k) % LOG_RECORDS, oldest first; log_first() is a slot
    // (0..LOG_RECORDS-1).
    int log_count() const;
    int log_first() const;

    // The record most recently written by this object; zeros before that.
    void log_last(LogRecord *out) const;

    // "<event text>[ <contents>][[<source>]]" in the current language.
    static QString log_text(const LogRecord &rec);

    // File (big-endian) <-> host order; the same operation both ways.
    static void swapHeader(LogHeader *hdr);
    static void swapRecord(LogRecord *rec);

private:
    bool writeHeader(const LogHeader &hdr);
    void syncFile();

    mutable QRecursiveMutex m_mutex;
    LogHeader m_hdr;
    int m_fd;
    QString m_path;
    bool m_inMemory = false;    // the file is in a memory folder: not synced
    LogRecord m_last;
};

#endif
