// The recording disks: the storage summary, S.M.A.R.T. values, the storage
// and S.M.A.R.T. settings, and the format and file-system check jobs.
#include "tdvrapi.h"

#include "optionlists.h"
#include "tdvrapi_p.h"
#include "tlog.h"
#include "tstring.h"
#include "writehooks.h"

#include <QDebug>

#include <cstring>

// Turns the disk state the Dal calls report into a summary, a text and S.M.A.R.T. tables, and
// passes storage settings and disk jobs the other way. checkStorage refreshes m_diskInfo and
// combines it with the check result in m_sdInfo, so checkSdText runs Db6CheckSd before it. The
// finished summary is copied into m_diskView under m_infoLock, where diskView picks it up for
// another thread. checkSmart works from the stored m_diskInfo and does not query the disk list
// itself. The format and check jobs stop the encoder and disconnect clients before they start.
static_assert(sizeof(TDVRAPI::StrgSummary) == 1248, "storage summary layout");
static_assert(offsetof(TDVRAPI::StrgSummary, row) == 8, "storage summary rows");
// Row 16 holds the total after sixteen disk rows. A row is a 64-byte name and two 4-byte figures,
// so 8 + 17 * 72 = 1232.
static_assert(offsetof(TDVRAPI::StrgSummary, recWord0) == 1232, "storage summary words");
// Seven arrays of sixteen 4-byte values: 7 * 16 * 4 = 448.
static_assert(sizeof(TDVRAPI::SmartTable) == 448, "S.M.A.R.T. table layout");
static_assert(sizeof(TDVRAPI::ClientBlock) == 3344, "client block layout");
static_assert(offsetof(TDVRAPI::ClientBlock, conn) == 128, "client block counts");
static_assert(offsetof(TDVRAPI::ClientBlock, client) == 144, "client block texts");

namespace {

// Megabytes of 2^20 bytes, rounded down: 1572864 bytes give 1.
int toMb(int64_t bytes)
{
    return int(bytes / (int64_t(1) << 20));
}

// The array reference keeps sizeof dst at 64. qstrncpy ends the copy with a zero, which leaves 63
// bytes for the text.
void putText(char (&dst)[64], const QString &text)
{
    const QByteArray b = text.toUtf8();
    qstrncpy(dst, b.constData(), sizeof dst);
}

// Disks below the `storage` count of the device description, at most 16.
int diskSlots()
{
    // The upper bound keeps the loops inside the sixteen disk entries and off row 16, the total.
    return qBound(0, workGroup<PropDevices>(IDX_PROP_DEVICES)->storage, 16);
}

QString text(int id)
{
    return TString::textById(unsigned(id));
}

} // namespace

void TDVRAPI::checkStorage()
{
    qDebug("TDVRAPI::checkStorage!!");
    // Read into a local first: when the call fails, m_diskInfo keeps the last good list.
    DiskInfo info;
    memset(&info, 0, sizeof info);
    if (DalEncrGetSdInfo(&info) == 0)
        m_diskInfo = info;

    StrgSummary &s = m_strgSummary;
    StrgRow &sum = s.row[16];
    // m_strgSummary lives on between calls and the loop adds to these two, so they must start from
    // zero.
    sum.usedMb = 0;
    sum.capMb = 0;
    s.check = m_sdInfo.result;
    s.usage = 0.0;
    s.mirror = m_mirror;

    bool hddSeen = false;
    const int nDisks = diskSlots();
    for (int i = 0; i < nDisks; ++i) {
        const DiskInfoItem &d = m_diskInfo.disk[i];
        StrgRow &row = s.row[i];
        qDebug("i:%d type:%d", i, d.kind);
        if (d.kind == 1) {
            hddSeen = true;
            if (m_sdInfo.disk[i]) {
                row.capMb = toMb(d.capacity);
                row.usedMb = toMb(d.used);
                putText(row.name, text(Str_Hdd));
                // A mirrored pair counts once: the odd disks copy the even.
                if (!(m_sdInfo.mirror && (i & 1))) {
                    // With mirroring on, disks 0 and 1 of 1000 MB add 1000 MB to the total, while
                    // both rows still show their own figures.
                    sum.usedMb += row.usedMb;
                    sum.capMb += row.capMb;
                }
            } else {
                // A disk without a check entry shows its size with nothing used, and stays out of
                // the total.
                row.capMb = toMb(d.size);
                row.usedMb = 0;
                putText(row.name, text(Str_NotFormat));
            }
        } else if (d.kind == 2) {
            // qstrnlen stops at the end of the field, so a model name that fills it needs no
            // terminating zero.
            const QByteArray model(d.model, int(qstrnlen(d.model, sizeof d.model)));
            putText(row.name, QStringLiteral("%1 (%2)").arg(text(Str_CdDvd), QString::fromUtf8(model)));
            qDebug("TDVRAPI::checkStorage!! CDDVD i:%d usage:%.1f, %.1f", i, double(row.usedMb),
                   double(row.capMb));
        } else {
            putText(row.name, text(Str_NoHdd));
            qDebug("TDVRAPI::checkStorage!! default i:%d usage:%.1f, %.1f", i, double(row.usedMb),
                   double(row.capMb));
        }
    }

    QString type;
    if (!hddSeen && sum.capMb <= 0) {
        type = text(Str_NoHdd);
    } else {
        // One nonzero check entry among the slots is enough to name the total after the HDD.
        bool formatted = false;
        for (int i = 0; i < nDisks; ++i)
            formatted = formatted || m_sdInfo.disk[i] != 0;
        type = text(formatted ? Str_Hdd : Str_NotFormat);
    }
    putText(sum.name, type);
    m_storageText = type;
    qDebug("TDVRAPI::checkStorage!! default sztype:%s usage:%.1f, %.1f", type.toUtf8().constData(),
           double(sum.usedMb), double(sum.capMb));

    // Zeroed beforehand: if the call fills nothing in, the date 0-0-0 is invalid and so is
    // m_recInfoTime.
    EncrRecInfo rec;
    memset(&rec, 0, sizeof rec);
    DalEncrGetRecInfo(&rec);
    s.recWord0 = rec.first;
    s.recWord1 = rec.second_word;
    m_recInfoTime = QDateTime(QDate(rec.year, rec.month, rec.day),
                              QTime(rec.hour, rec.minute, rec.second));

    // What the remote client's thread may read of it.
    std::lock_guard<std::mutex> lock(m_infoLock);
    // Summary, disks and count change under one lock, so a reader cannot get the rows of one pass
    // with the disk list of another.
    m_diskView.summary = s;
    WriteHooks::at(WriteHooks::DiskView);
    m_diskView.disks = m_diskInfo;
    m_diskView.count = nDisks;
}

// Returns a copy made while the lock is held; the caller can use it without locking.
TDVRAPI::DiskView TDVRAPI::diskView()
{
    std::lock_guard<std::mutex> lock(m_infoLock);
    return m_diskView;
}

void TDVRAPI::checkSmart()
{
    readSmart(m_diskInfo, diskSlots(), &m_smartTable, m_smart);
}

// Fills the table from one S.M.A.R.T. query. `values` may be null, otherwise it must have room for
// 16 entries, because all 16 are cleared whatever `count` says.
void TDVRAPI::readSmart(const DiskInfo &disks, int count, SmartTable *table, SmartInfo *values)
{
    memset(table, 0, sizeof *table);
    SmartInfo read[16];
    memset(read, 0, sizeof read);
    DalEncrGetSmart(read, 0);
    if (values)
        memset(values, 0, sizeof read);

    SmartTable &t = *table;
    const int nDisks = qBound(0, count, 16);
    for (int i = 0; i < nDisks; ++i) {
        const DiskInfoItem &d = disks.disk[i];
        // A skipped disk keeps valid at 0 and zeros in the other columns.
        if (d.kind != 1 || d.state == 0)
            continue;
        qDebug("checkSmart.. check start");
        const SmartInfo &v = read[i];
        t.valid[i] = 1;
        t.total[i] = v.total_test;
        t.errors[i] = v.error;
        t.temp[i] = v.temp;
        t.badSectors[i] = v.bad_sectors;
        t.further[i] = v.realloc_error;
        t.hours[i] = v.power_on_hours;
        if (values)
            values[i] = v;
        qDebug("checkSmart.. i:%d temp:%d total_test:%d error:%d bad_sectors:%d power_on_hours:%d", i,
               v.temp, v.total_test, v.error, v.bad_sectors, v.power_on_hours);
    }
}

// The encoder is stopped and the clients are disconnected before the format begins. `disk` counts
// from 0, and a negative value is logged as all disks.
void TDVRAPI::formatStorage(int disk, int kind)
{
    qDebug("======== TDVRAPI::formatStorage(%d) ============", disk);
    emit sg_dvrNotify(SIG_STATE_START, 0, 0, 0, text(Str_Format2), text(Str_PleaseWait));
    DalEncrStop();
    DalNetDisconnectClient(-1);
    DalEncrFormatSd(disk, kind);
    // The log counts disks from 1: disk 2 is written as the HDD text followed by 3.
    const QByteArray what = disk < 0 ? text(Str_All).toUtf8()
                                     : text(Str_Hdd).toUtf8() + QByteArray::number(disk + 1);
    writeEventLog(LOG_FORMAT, nullptr, what.constData(), 0);
}

// Follows the order of formatStorage, but disconnects with 2 and 4 where the format passes -1.
void TDVRAPI::fsckStorage()
{
    qDebug("======== TDVRAPI::fsckStorage ============");
    emit sg_dvrNotify(SIG_STATE_START, 0, 0, 0, text(Str_HddCheck), text(Str_PleaseWait));
    DalEncrStop();
    DalNetDisconnectClient(2);
    DalNetDisconnectClient(4);
    DalEncrFsckSd();
    writeEventLog(LOG_HDD_CHECK, nullptr, nullptr, 0);
}

// Time and heat are stored as option indexes and must be looked up; the switch and the day go
// through as stored.
void TDVRAPI::smartSetdevice()
{
    const PropSmart *sm = workGroup<PropSmart>(IDX_PROP_SMART);
    DalEncrSetSmart(sm->on, sm->day, g_config->getvaluefromindex(IDX_DATA_SMART_TIME, sm->time),
                    g_config->getvaluefromindex(IDX_DATA_SMART_HEAT, sm->heat));
}

void TDVRAPI::strgSetdevice()
{
    const PropStorage *st = workGroup<PropStorage>(IDX_PROP_STORAGE);
    const int ad = g_config->getvaluefromindex(IDX_DATA_AUTODELETE, st->autodelete);
    qDebug("strgSetdevice.. overrwOn:%d ad:%d", st->overwrite, ad);
    // With overwrite off, -1 replaces the configured auto-delete value.
    const int r = DalEncrSetAd(st->overwrite == 0 ? -1 : ad);
    qDebug("DalEncrSetAd => %d", r);
}

void TDVRAPI::checkSdText(QString &out)
{
    // Must come first, as checkStorage builds its rows from m_sdInfo.
    Db6CheckSd(&m_sdInfo);
    checkStorage();
    out.clear();
    if (m_sdInfo.result >= 0) {
        out = QStringLiteral("OK! (");
        // An HDD in state 1 in the first slot and one in state 0 in the second give "OK! (1:Good
        // 2:Bad )".
        for (int i = 0; i < 16; ++i) {
            const DiskInfoItem &d = m_diskInfo.disk[i];
            if (d.kind == 1)
                out += QString::asprintf(d.state ? "%d:Good " : "%d:Bad ", i + 1);
        }
        out += QLatin1Char(')');
        return;
    }
    // Apart from HDDs, just the first slot is mentioned: an HDD in the second slot alone gives
    // "1:None 2:Not Format ".
    for (int i = 0; i < 16; ++i) {
        const DiskInfoItem &d = m_diskInfo.disk[i];
        if (d.kind == 1)
            out += QString::asprintf("%d:Not Format ", i + 1);
        else if (i == 0)
            out += QString::asprintf("%d:None ", 1);
    }
}
