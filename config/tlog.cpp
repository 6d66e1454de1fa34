/*
 * Appends time-stamped entries to a ring file, reads them back by slot and turns them into display
 * text. The ring position is held in memory in m_hdr, taken from the file at opening; a write
 * stores the record first and then the header that makes it count. Readers ask for the start and
 * length of the listing and then fetch single slots. Numbers are in host order in memory and are
 * swapped only on the way to or from the file. A log whose file is closed is opened again by the
 * next write, under the path last given.
 */
#include "tlog.h"

#include "fileops.h"
#include "texthelpers.h"
#include "tstring.h"
#include "unitpath.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct EventName {
    quint16 code;
    StrId text;
};

// A new event code needs a row here: without one its entries are still stored, but log_text()
// shows them without an event text.
const EventName s_eventNames[] = {
    {LOG_SYSTEM_START, Str_SystemStart},
    {LOG_SYSTEM_SHUTDOWN, Str_SystemShutdown},
    {LOG_SYSTEM_UPGRADE, Str_SystemUpgrade},
    {LOG_ABNORMAL_RESET, Str_AbnormalReset},
    {LOG_FORMAT, Str_Format},
    {LOG_HDD_CHECK, Str_HddCheck},
    {LOG_PANIC_REC_START, Str_PanicRecordingStart},
    {LOG_PANIC_REC_STOP, Str_PanicRecordingStop},
    {LOG_REC_THREAD_ERROR, Str_RecordThreadError},
    {LOG_HDD_ERROR, Str_HddError},
    {LOG_HDD_WRITE_ERROR, Str_HddWriteError},
    {LOG_HDD_WRITE_OK, Str_HddWriteOk},
    {LOG_REC_DATA_ERROR, Str_RecordDataError},
    {LOG_REC_DATA_OK, Str_RecordDataOk},
    {LOG_REC_BUF_ERROR, Str_RecordBufError},
    {LOG_REC_BUF_OK, Str_RecordBufOk},
    {LOG_XFS_ERROR, Str_XfsError},
    {LOG_DB_HDD_GOOD, Str_DbHddGood},
    {LOG_DB_HDD_BAD, Str_DbHddBad},
    {LOG_DISK_FULL, Str_DiskFull},
    {LOG_NET_DATA_ERROR, Str_NetworkDataError},
    {LOG_NET_DATA_OK, Str_NetworkDataOk},
    {LOG_CHIP_TIMEOUT, Str_ChipTimeout},
    {LOG_VIDEO_LOSS, Str_VideoLoss},
    {LOG_VIDEO_IN, Str_VideoIn},
    {LOG_VIDEO_DISABLE, Str_VideoDisable},
    {LOG_VIDEO_ENABLE, Str_VideoEnable},
    {LOG_LOGIN, Str_LogIn2},
    {LOG_LOGOUT, Str_LogOut},
    {LOG_AUTO_LOGOUT, Str_AutoOut},
    {LOG_SETUP_START, Str_SetupStart},
    {LOG_SETUP_STOP, Str_SetupStop},
    {LOG_SETUP_CHANGED, Str_SetupChanged},
    {LOG_SEARCH_START, Str_SearchStart},
    {LOG_SEARCH_STOP, Str_SearchStop},
    {LOG_BACKUP_START, Str_BackupStart},
    {LOG_BACKUP_STOP, Str_BackupStop},
    {LOG_PTZ_START, Str_PtzStart},
    {LOG_PTZ_STOP, Str_PtzStop},
    {LOG_NET_CONNECT, Str_NetworkConnect},
    {LOG_NET_UPGRADE, Str_NetworkUpgrade},
    {LOG_EMAIL_SEND, Str_EmailSend},
    {LOG_NET_CABLE_CONNECTED, Str_NetworkCableConnected},
    {LOG_NET_CABLE_DISCONNECTED, Str_NetworkCableDisconnected},
    {LOG_NTP_TIME_CHANGE, Str_NtpTimeChange},
    {LOG_RTC_TIME_CHANGE, Str_RtcTimeChange},
    {LOG_SMART_ERROR, Str_SmartError},
    {LOG_HDD_OVERHEAT, Str_HddOverheating},
};

QString eventText(quint16 code)
{
    for (const EventName &e : s_eventNames) {
        if (e.code == code)
            return TString::textById(e.text);
    }
    return QString();
}

// Copies a zero-terminated UTF-8 text into a fixed field, cut between
// characters and always terminated.
template <int N>
void storeText(char (&field)[N], const char *text)
{
    // One byte is kept for the zero, so the 20-byte source holds at most 19 bytes of text, and
    // fewer when a longer character would straddle the cut.
    const int n = utf8PrefixLength(text, int(qstrlen(text)), N - 1);
    memcpy(field, text, n);
    field[n] = '\0';
}

// A text field read from the file, which may lack its terminating zero.
template <int N>
QString fieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, int(qstrnlen(field, N)));
}

// The local time now.  The zone rules are those the C library holds; they
// are read again (tzset) only when the process's TZ variable changed, not
// for every entry, which would look the zone file up each time.
void localNow(struct tm *out)
{
    // Shared by all threads that write entries, hence the lock around the comparison and the
    // update.
    static QBasicMutex s_mutex;
    static bool s_known = false;
    static bool s_tzSet = false;
    static QByteArray s_tz;
    const bool tzSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray tz = tzSet ? qgetenv("TZ") : QByteArray();
    {
        QMutexLocker lock(&s_mutex);
        // An unset TZ and an empty one both give an empty array but mean different zones to the C
        // library, so the flag is compared as well. The first call has to run tzset() itself, as
        // localtime_r() need not do so.
        if (!s_known || tzSet != s_tzSet || tz != s_tz) {
            tzset();
            s_known = true;
            s_tzSet = tzSet;
            s_tz = tz;
        }
    }
    const time_t now = ::time(nullptr);
    if (!localtime_r(&now, out))
        memset(out, 0, sizeof *out);
}

off_t slotOffset(int slot)
{
    // Slot 0 starts at byte 76 and slot 4999 at 76 + 76 * 4999 = 380000, so a full file has 380076
    // bytes.
    return off_t(LOG_HEADER_SIZE) + off_t(LOG_RECORD_SIZE) * slot;
}

LogHeader emptyHeader()
{
    LogHeader hdr;
    memset(&hdr, 0, sizeof(hdr));
    hdr.mag = LOG_MAGIC;
    return hdr;
}

} // namespace

TLog::TLog(const QString &path)
    : QObject(nullptr), m_fd(-1)
{
    memset(&m_hdr, 0, sizeof(m_hdr));
    memset(&m_last, 0, sizeof(m_last));
    // m_fd must be -1 by now, because log_open() first closes whatever descriptor it finds there.
    log_open(path);
}

TLog::~TLog()
{
    log_close();
}

void TLog::log_open(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    // Takes the mutex a second time, which works only because it is recursive.
    log_close();
    // Kept even when opening fails, so that log_write() can try the same path again.
    m_path = path;
    m_inMemory = FileOps::inMemory(unitPath(path));
    memset(&m_hdr, 0, sizeof(m_hdr));

    const QByteArray native = unitPathNative(path);
    // Tried without O_CREAT first, so that a file made by the second attempt is known to need a
    // header.
    m_fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    if (m_fd < 0) {
        m_fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        const int err = errno;
        m_hdr = emptyHeader();
        if (m_fd < 0) {
            qDebug("TLog::TLog open failed!! err:%s", strerror(err));
            return;
        }
        writeHeader(m_hdr);
        syncFile();
        return;
    }

    LogHeader disk;
    // A file shorter than the header, an empty one included, counts as bad and gets a new header
    // below.
    bool good = pread(m_fd, &disk, sizeof(disk), 0) == ssize_t(sizeof(disk));
    if (!good) {
        qDebug("TLog::TLog read hdr error!!");
    } else {
        swapHeader(&disk);
        if (disk.mag != LOG_MAGIC) {
            qDebug("TLog::TLog mag:%08x Error!!!!", disk.mag);
            good = false;
        }
        // w_idx == LOG_RECORDS passes; the next write starts over at slot 0.
        if (disk.w_idx > quint32(LOG_RECORDS)) {
            qDebug("TLog::TLog w_idx:%d Error!!", int(disk.w_idx));
            good = false;
        }
        // log_first() multiplies by ow, so a value other than 0 or 1 would shift the listing.
        if (disk.ow > 1) {
            qDebug("TLog::TLog ow:%d Error!!", int(disk.ow));
            good = false;
        }
    }
    if (good) {
        m_hdr = disk;
        return;
    }
    m_hdr = emptyHeader();
    writeHeader(m_hdr);
    syncFile();
}

void TLog::log_close()
{
    QMutexLocker lock(&m_mutex);
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

QString TLog::log_path() const
{
    QMutexLocker lock(&m_mutex);
    return m_path;
}

// The entry is built and stamped before the mutex is taken, so entries from two threads may be
// stored in a slightly different order than their stamps.
void TLog::log_write(int code, const char *source, const char *contents, const QDateTime *time)
{
    LogRecord rec;
    // Clears the unused ends of the texts and the reserved field too, as the whole struct goes to
    // the file.
    memset(&rec, 0, sizeof(rec));
    if (time) {
        rec.year = quint16(time->date().year());
        rec.month = quint16(time->date().month());
        rec.day = quint16(time->date().day());
        rec.hour = quint16(time->time().hour());
        rec.minute = quint16(time->time().minute());
        rec.second = quint16(time->time().second());
    } else {
        struct tm now;
        localNow(&now);
        rec.year = quint16(now.tm_year + 1900);
        rec.month = quint16(now.tm_mon + 1);
        rec.day = quint16(now.tm_mday);
        rec.hour = quint16(now.tm_hour);
        rec.minute = quint16(now.tm_min);
        // The C library may report second 60 for a leap second.
        rec.second = quint16(qMin(now.tm_sec, 59));
    }
    rec.code = quint16(code);
    if (source)
        storeText(rec.source, source);
    if (contents) {
        storeText(rec.contents, contents);
        if (QLoggingCategory::defaultCategory()->isDebugEnabled())
            qDebug("TLog::log_write.. contents:%s", rec.contents);
    }

    QMutexLocker lock(&m_mutex);
    if (m_fd < 0) {
        log_open(m_path);
        if (m_fd < 0)
            return;
    }

    // The header is written once, after the record: a failure before that
    // leaves the file and the ring position as they were.
    const LogHeader saved = m_hdr;
    if (m_hdr.w_idx >= quint32(LOG_RECORDS)) {
        m_hdr.w_idx = 0;
        m_hdr.ow = 0;
    }

    // Only the copy is swapped; rec stays in host order for m_last.
    LogRecord disk = rec;
    swapRecord(&disk);
    const ssize_t ret = pwrite(m_fd, &disk, sizeof(disk), slotOffset(int(m_hdr.w_idx)));
    if (ret != ssize_t(sizeof(disk))) {
        qDebug("TLog::log_write PWRITE Error!! ret:%d", int(ret));
        m_hdr = saved;
        return;
    }

    // After slot 4999 the index returns to 0 and ow becomes 1, which tells the readers that the
    // slots from w_idx on hold older records.
    if (++m_hdr.w_idx >= quint32(LOG_RECORDS)) {
        m_hdr.w_idx = 0;
        m_hdr.ow = 1;
    }
    if (!writeHeader(m_hdr)) {
        // Put back the header the file had; the record lies in a slot that
        // the old header does not list.
        m_hdr = saved;
        writeHeader(m_hdr);
        return;
    }
    syncFile();
    // Reached only when both record and header were written; a failed fsync is just reported and
    // does not undo the entry.
    m_last = rec;
}

int TLog::log_read(int slot, LogRecord *out)
{
    QMutexLocker lock(&m_mutex);
    if (m_fd < 0 || !out)
        return 0;
    // Any slot of the ring may be asked for, listed or not. One past the present end of the file
    // gives a short read and counts as a failure.
    if (slot >= 0 && slot < LOG_RECORDS
        && pread(m_fd, out, sizeof(*out), slotOffset(slot)) == ssize_t(sizeof(*out))) {
        swapRecord(out);
        // A record from the file may lack the zeros that end its texts.
        out->source[sizeof(out->source) - 1] = '\0';
        out->contents[sizeof(out->contents) - 1] = '\0';
        return 1;
    }
    // A short read may have filled part of the record already.
    memset(out, 0, sizeof(*out));
    return 0;
}

int TLog::log_count() const
{
    QMutexLocker lock(&m_mutex);
    if (m_fd < 0)
        return 0;
    // Listing 4750 of 5000 slots leaves the 250 oldest records out, so the next writes overwrite
    // slots that are no longer listed.
    if (m_hdr.ow == 1 || m_hdr.w_idx >= quint32(LOG_LISTED))
        return LOG_LISTED;
    return int(m_hdr.w_idx);
}

int TLog::log_first() const
{
    QMutexLocker lock(&m_mutex);
    if (m_fd < 0)
        return 0;
    if (m_hdr.ow == 1 || m_hdr.w_idx >= quint32(LOG_LISTED))
        return (LOG_RECORDS * int(m_hdr.ow) + int(m_hdr.w_idx) - LOG_LISTED) % LOG_RECORDS;
    return 0;
}

void TLog::log_last(LogRecord *out) const
{
    QMutexLocker lock(&m_mutex);
    *out = m_last;
}

QString TLog::log_text(const LogRecord &rec)
{
    // Empty for an unknown code; the result then starts with the space before the contents, if
    // there are any.
    QString text = eventText(rec.code);
    const QString contents = fieldText(rec.contents);
    if (!contents.isEmpty())
        text += QLatin1Char(' ') + contents;
    const QString source = fieldText(rec.source);
    if (!source.isEmpty())
        text += QLatin1Char('[') + source + QLatin1Char(']');
    return text;
}

void TLog::swapHeader(LogHeader *hdr)
{
    hdr->mag = qToBigEndian(hdr->mag);
    hdr->ow = qToBigEndian(hdr->ow);
    hdr->w_idx = qToBigEndian(hdr->w_idx);
}

void TLog::swapRecord(LogRecord *rec)
{
    // The texts are plain bytes and need no swapping; the reserved field is left as it is.
    for (quint16 *field : {&rec->year, &rec->month, &rec->day, &rec->hour, &rec->minute,
                           &rec->second, &rec->code})
        *field = qToBigEndian(*field);
}

// The caller holds the mutex and has the file open. Takes the header in host order and swaps a
// copy; a partial write counts as a failure.
bool TLog::writeHeader(const LogHeader &hdr)
{
    LogHeader disk = hdr;
    memset(disk.reserved, 0, sizeof(disk.reserved));
    swapHeader(&disk);
    const ssize_t ret = pwrite(m_fd, &disk, sizeof(disk), 0);
    if (ret != ssize_t(sizeof(disk))) {
        qDebug("TLog::writeHeader PWRITE Error!! ret:%d", int(ret));
        return false;
    }
    return true;
}

void TLog::syncFile()
{
    if (m_inMemory)
        return;
    if (fsync(m_fd) != 0)
        qDebug("TLog::syncFile fsync failed err:%s", strerror(errno));
}
