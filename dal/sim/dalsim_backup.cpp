// Simulated device library: backup to a removable medium and snapshots.
//
// The medium is a USB stick (device entry 1; the board has no optical
// drive) whose contents live in the folder "<DVR_ROOT>/backup".  It is in
// when the scenario's [storage] usb says so or a test puts it in.  A size
// estimate runs at once; a copy makes one step per clock tick (a quarter of
// the data each), reports its progress from the library's event thread and
// at the end writes the backed-up database as one file on the medium, which
// Db6fOpen opens later like the disks' database.
#include "dalsim_core.h"
#include "dalsim_recdb_file.h"
#include "dalsim_vplane.h"

#include <QBuffer>
#include <QImage>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace dalsim;

namespace {

constexpr int64_t kBytesPerSec = 32000;   // one camera's recording
constexpr int kCopySteps = 4;
constexpr int kReserveMB = 50;            // kept free on the medium

std::string mediumDir()
{
    const char *root = std::getenv("DVR_ROOT");
    std::string dir = root ? root : "";
    while (!dir.empty() && dir.back() == '/')
        dir.pop_back();
    return dir + "/backup";
}

void makeDir(const std::string &path)
{
    std::string part;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || (path[i] == '/' && i > 0)) {
            part = path.substr(0, i);
            ::mkdir(part.c_str(), 0755);
        }
    }
}

// With the device lock held.
bool mediumIn()
{
    const Device &d = sim().dev;
    return d.bkMedium < 0 ? sim().prof.usb : d.bkMedium == 1;
}

// The folder part of a path.
std::string dirOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash ? slash : 1);
}

// Writes data to a new file, never over an existing one, so that a power cut
// leaves either no file or the whole file: the bytes go to a temporary file
// beside it ("<path>.dvrtmp-XXXXXX", the marker the recorder's clean-up
// knows), which is synced and then linked to its name; the folder is synced.
// False when it fails or the name is taken.
bool writeFile(const std::string &path, const std::string &data)
{
    std::string tmp = path + ".dvrtmp-XXXXXX";
    const int fd = ::mkstemp(&tmp[0]);
    if (fd < 0)
        return false;
    ::fchmod(fd, 0644);
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += (size_t)n;
    }
    bool ok = done == data.size() && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::link(tmp.c_str(), path.c_str()) == 0;
    ::unlink(tmp.c_str());
    if (ok) {
        const int dfd = ::open(dirOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return ok;
}

// Removes the temporary files a power cut left on the medium.
void removeStaleTemps(const std::string &dir)
{
    DIR *d = ::opendir(dir.c_str());
    if (!d)
        return;
    while (struct dirent *e = ::readdir(d)) {
        if (std::strstr(e->d_name, ".dvrtmp-"))
            ::unlink((dir + "/" + e->d_name).c_str());
    }
    ::closedir(d);
}

// A file name on the medium not yet taken: base + ext, else base_N + ext.
std::string freeName(const std::string &base, const std::string &ext)
{
    const std::string dir = mediumDir();
    std::string name = base + ext;
    struct stat st;
    for (int n = 1; ::stat((dir + "/" + name).c_str(), &st) == 0 && n < 1000; ++n)
        name = base + "_" + std::to_string(n) + ext;
    return name;
}

// The dates the copy and the estimate see: those of the open database,
// else the database as it is now.  With the device lock held.
std::vector<BackupDateInfo> datesLocked()
{
    if (sim().dev.bkDbOpen)
        return sim().dev.bkDates;
    std::vector<BackupDateInfo> out;
    std::shared_ptr<RecDb> db = sim().dev.recDb;
    if (!db)
        return out;
    std::lock_guard<std::mutex> g(db->m);
    for (const auto &d : db->dates)
        out.push_back(BackupDateInfo{d->year, d->month, d->day, 0, d->dayId});
    return out;
}

// The parts of the dates a range names: from start_pos of date from_idx to
// end_pos of date to_idx, that second included.
std::vector<DayClip> clipsOf(const BackupRange &r, const std::vector<BackupDateInfo> &dates)
{
    std::vector<DayClip> out;
    const int last = std::min(r.to_idx, (int)dates.size() - 1);
    for (int i = std::max(r.from_idx, 0); i <= last; ++i) {
        const int from = i == r.from_idx ? (int)std::max(0.0, std::min(86400.0, r.start_pos)) : 0;
        const int to = i == r.to_idx ? (int)std::max(0.0, std::min(86400.0, r.end_pos + 1)) : 86400;
        out.push_back(DayClip{dates[(size_t)i].date_id, from, to});
    }
    return out;
}

// What an estimate reports: the range narrowed to the recordings it holds,
// its end the second after the last one recorded.  Unchanged when it holds
// none.  With the database's mutex held.
void narrowToRecordings(const RecDb &db, const std::vector<BackupDateInfo> &dates, unsigned camOff,
                        BackupRange *r)
{
    bool found = false;
    const int last = std::min(r->to_idx, (int)dates.size() - 1);
    BackupRange out = *r;
    for (int i = std::max(r->from_idx, 0); i <= last; ++i) {
        const RecDate *date = nullptr;
        for (const auto &d : db.dates)
            if (d->dayId == dates[(size_t)i].date_id)
                date = d.get();
        if (!date)
            continue;
        const int from = i == r->from_idx ? (int)std::max(0.0, std::min(86400.0, r->start_pos)) : 0;
        const int to = i == r->to_idx ? (int)std::max(0.0, std::min(86400.0, r->end_pos + 1)) : 86400;
        int a = 86400, b = 0;
        for (int plane = 0; plane < 2; ++plane)
            for (int ch = 0; ch < DB6_REI_CH; ++ch) {
                if (ch < 32 && ((camOff >> ch) & 1u))
                    continue;
                for (const RecSpan &sp : date->spans[plane][ch]) {
                    const int sa = std::max(sp.start, from), sb = std::min(sp.end, to);
                    if (sb > sa) {
                        a = std::min(a, sa);
                        b = std::max(b, sb);
                    }
                }
            }
        if (b <= a)
            continue;
        if (!found) {
            out.from_idx = i;
            out.start_pos = a;
            found = true;
        }
        out.to_idx = i;
        out.end_pos = b;
    }
    if (found)
        *r = out;
}

// The backed-up database of a range and its size in bytes.
std::string rangeData(const BackupRange &r, uint64_t *bytes)
{
    std::vector<BackupDateInfo> dates;
    unsigned camOff;
    {
        LOCK;
        dates = datesLocked();
        camOff = sim().dev.bkCamOff;
    }
    std::shared_ptr<RecDb> db = recDb();
    int64_t secs = 0;
    std::string data;
    {
        std::lock_guard<std::mutex> g(db->m);
        data = writeBackupDb(*db, clipsOf(r, dates), camOff, &secs);
    }
    *bytes = (uint64_t)(secs * kBytesPerSec);
    return data;
}

int toMB(uint64_t bytes)
{
    return (int)std::min<uint64_t>(bytes / 1000000, 0x7fffffff);
}

} // namespace

namespace dalsim {

void backupTick()
{
    enum { None, Prog, Done, Failed } what = None;
    Device::BackupJob job;
    {
        LOCK;
        Device &d = sim().dev;
        if (!d.bkJob.on)
            return;
        if (!mediumIn() || !d.bkMounted) {
            d.bkJob.on = false;
            what = Failed;
        } else if (++d.bkJob.steps < kCopySteps) {
            d.bkJob.doneMB = (int)((int64_t)d.bkJob.totalMB * d.bkJob.steps / kCopySteps);
            what = Prog;
        } else {
            d.bkJob.doneMB = d.bkJob.totalMB;
            d.bkJob.on = false;
            what = Done;
        }
        job = d.bkJob;
    }
    if (what == Prog) {
        sim().postBackup(CBT_BACKUP_COPY_PROG, job.doneMB, "Copying");
        return;
    }
    if (what == Done) {
        makeDir(mediumDir());
        const std::string path = mediumDir() + "/" + job.name;
        if (!writeFile(path, job.data)) {
            what = Failed;
        } else {
            LOCK;
            sim().dev.bkUsedMB += job.totalMB;
            sim().dev.bkLastFile = path;
        }
    }
    if (what == Failed) {
        sim().postBackup(CBT_BACKUP_COPY_FAILED, 0, "Failed");
        return;
    }
    sim().postBackup(CBT_BACKUP_COPY_SUCCESS, job.doneMB, "Success");
    sim().postBackup(CBT_BACKUP_COPY_END, 0, "Success");
}

} // namespace dalsim

extern "C" {

// ========================================================================
// Backup
// ========================================================================
int DalBackupSetCb(DalBackupCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    sim().cb.backup = cb; sim().cb.backupCtx = ctx;
    return 0;
}
int DalBackupScanBd(void)
{
    J("%s", "");
    sim().postBackup(CBT_BACKUP_SCAN_BD, 0, "");
    return 0;
}
int DalBackupBusy(void)
{
    J("%s", "");
    LOCK;
    return sim().dev.bkJob.on ? 1 : 0;
}
int DalBackupGetBd(BackupDevInfo *info)
{
    J("%d", info != nullptr);
    if (!info)
        return -1;
    LOCK;
    sim().prof.fillBackup(info);
    BackupMediumInfo &u = info->bd[1];
    const Device &d = sim().dev;
    if (!mediumIn()) {
        std::memset(&u, 0, sizeof u);
        std::snprintf(u.name, sizeof u.name, "%s", "USB");
        return 0;
    }
    if (!u.model[0]) {
        std::snprintf(u.model, sizeof u.model, "%s", "SIM USB Flash");
        std::snprintf(u.dev, sizeof u.dev, "%s", "/dev/sdq1");
    }
    // A label given by a test fills the fields byte for byte.
    if (d.bkNameSet) {
        std::memset(u.name, 0, sizeof u.name);
        std::memcpy(u.name, d.bkName.data(), std::min(d.bkName.size(), sizeof u.name));
    }
    if (d.bkModelSet) {
        std::memset(u.model, 0, sizeof u.model);
        std::memcpy(u.model, d.bkModel.data(), std::min(d.bkModel.size(), sizeof u.model));
    }
    u.type = 2;
    u.mount = d.bkMounted ? 1 : 0;
    u.total_size = d.bkTotalMB * 1000000;
    u.used_size = std::min(d.bkUsedMB, d.bkTotalMB) * 1000000;
    return 0;
}
int DalBackupSetBd(int device)
{
    J("%d", device);
    { LOCK; sim().dev.bkSelected = device; }
    sim().postBackup(CBT_BACKUP_SET_BD, device, "");
    return 0;
}
int DalBackupMount(void)
{
    J("%s", "");
    bool ok;
    {
        LOCK;
        ok = mediumIn() && sim().dev.bkSelected == 1;
        sim().dev.bkMounted = ok;
    }
    if (ok) {
        makeDir(mediumDir());
        removeStaleTemps(mediumDir());
    }
    sim().postBackup(CBT_BACKUP_MOUNT, ok ? 1 : 0, ok ? "Mounted" : "No USB Device");
    return 0;
}
int DalBackupUmount(void)
{
    J("%s", "");
    bool wasCopying;
    {
        LOCK;
        wasCopying = sim().dev.bkJob.on;
        sim().dev.bkJob.on = false;
        sim().dev.bkMounted = false;
    }
    if (wasCopying)
        sim().postBackup(CBT_BACKUP_COPY_FAILED, 0, "Failed");
    sim().postBackup(CBT_BACKUP_UMOUNT, 0, "");
    return 0;
}
int DalBackupOpenDb(unsigned int camoff, unsigned int audoff)
{
    J("camoff:%08x audoff:%08x", camoff, audoff);
    std::vector<BackupDateInfo> dates;
    std::shared_ptr<RecDb> db = recDb();
    {
        std::lock_guard<std::mutex> g(db->m);
        for (size_t i = 0; i < db->dates.size(); ++i) {
            const RecDate &d = *db->dates[i];
            int occ = 0;
            for (size_t j = 0; j < i; ++j)
                occ += db->dates[j]->year == d.year && db->dates[j]->month == d.month
                    && db->dates[j]->day == d.day;
            dates.push_back(BackupDateInfo{d.year, d.month, d.day, occ, d.dayId});
        }
    }
    int n;
    {
        LOCK;
        Device &dev = sim().dev;
        dev.bkCamOff = camoff;
        dev.bkAudOff = audoff;
        dev.bkDates = dates;
        dev.bkDbOpen = true;
        n = (int)dates.size();
    }
    sim().postBackup(CBT_BACKUP_OPEN_DB, n, "");
    return 0;
}
int DalBackupCloseDb(void)
{
    J("%s", "");
    LOCK;
    sim().dev.bkDbOpen = false;
    sim().dev.bkDates.clear();
    return 0;
}
int DalBackupNumDate(void)
{
    J("%s", "");
    LOCK;
    return sim().dev.bkDbOpen ? (int)sim().dev.bkDates.size() : 0;
}
int DalBackupGetDateInfo(int i, BackupDateInfo *date)
{
    J("%d", i);
    if (!date)
        return -1;
    memset(date, 0, sizeof *date);
    LOCK;
    const Device &d = sim().dev;
    if (!d.bkDbOpen || i < 0 || i >= (int)d.bkDates.size())
        return -1;
    *date = d.bkDates[(size_t)i];
    return 0;
}
int DalBackupSetFilter(unsigned int camoff, unsigned int audoff)
{
    J("camoff:%08x audoff:%08x", camoff, audoff);
    LOCK;
    sim().dev.bkCamOff = camoff;
    sim().dev.bkAudOff = audoff;
    return 0;
}
int DalBackupSetType(int type)
{
    J("%d", type);
    LOCK;
    sim().dev.bkType = type;
    return 0;
}
int DalBackupEstiRange(const BackupRange *range)
{
    J("from:%d %.0f to:%d %.0f", range ? range->from_idx : -1, range ? range->start_pos : 0.0,
      range ? range->to_idx : -1, range ? range->end_pos : 0.0);
    if (!range || range->from_idx < 0 || range->to_idx < range->from_idx)
        return -1;
    BackupRange r = *range;
    rangeData(r, &r.space);
    if (r.space > 0) {
        std::vector<BackupDateInfo> dates;
        unsigned camOff;
        {
            LOCK;
            dates = datesLocked();
            camOff = sim().dev.bkCamOff;
        }
        std::shared_ptr<RecDb> db = recDb();
        std::lock_guard<std::mutex> g(db->m);
        narrowToRecordings(*db, dates, camOff, &r);
    }
    const int mb = toMB(r.space);
    sim().postBackup(CBT_BACKUP_ESTI_START, 0, "");
    sim().postBackup(CBT_BACKUP_ESTI_PROG, mb / 2, "");
    sim().postBackup(CBT_BACKUP_ESTI_PROG, mb, "");
    sim().postBackup(CBT_BACKUP_ESTI_END, 0, "", &r);
    return 0;
}
int DalBackupSetDvrInfo(const char *dvrName) { J("%s", textArg(dvrName).c_str()); return 0; }
int DalBackupSetCamName(int ch, const char *name)
{
    J("ch:%d %s", ch, textArg(name).c_str());
    return 0;
}
int DalBackupStart(const BackupRange *range)
{
    J("from:%d to:%d", range ? range->from_idx : -1, range ? range->to_idx : -1);
    if (!range)
        return -1;
    bool ready;
    {
        LOCK;
        if (sim().dev.bkJob.on)
            return -1;
        ready = mediumIn() && sim().dev.bkMounted;
    }
    sim().postBackup(CBT_BACKUP_COPY_START, 0, "");
    if (!ready) {
        sim().postBackup(CBT_BACKUP_COPY_FAILED, 0, "No USB Device");
        return 0;
    }
    uint64_t bytes = 0;
    std::string data = range->from_idx >= 0 && range->to_idx >= range->from_idx ? rangeData(*range, &bytes)
                                                                                 : std::string();
    const int total = bytes ? std::max(1, toMB(bytes)) : 0;
    sim().postBackup(CBT_BACKUP_COPY_SIZE, total, "");
    if (total == 0) {
        sim().postBackup(CBT_BACKUP_COPY_FAILED_NODATA, 0, "No Data");
        return 0;
    }
    char base[64] = "DVR";
    bool room;
    {
        LOCK;
        Device &d = sim().dev;
        room = d.bkTotalMB - d.bkUsedMB >= (int64_t)total + kReserveMB;
        const std::vector<BackupDateInfo> dates = datesLocked();
        if (range->from_idx < (int)dates.size()) {
            const BackupDateInfo &f = dates[(size_t)range->from_idx];
            const int s = (int)std::max(0.0, range->start_pos);
            std::snprintf(base, sizeof base, "DVR_%04d%02d%02d_%02d%02d%02d", f.year, f.month, f.day,
                          s / 3600 % 100, s / 60 % 60, s % 60);
        }
    }
    if (!room) {
        sim().postBackup(CBT_BACKUP_NOSPACE, 0, "No Space");
        return 0;
    }
    LOCK;
    Device::BackupJob &job = sim().dev.bkJob;
    job = Device::BackupJob();
    job.on = true;
    job.range = *range;
    job.totalMB = total;
    job.data = std::move(data);
    // The player bundle (type 0) is the file the search imports.
    job.name = freeName(base, sim().dev.bkType == 1 ? ".avi" : ".exe");
    return 0;
}
int DalBackupStop(void)
{
    J("%s", "");
    bool was;
    {
        LOCK;
        was = sim().dev.bkJob.on;
        sim().dev.bkJob.on = false;
    }
    if (was)
        sim().postBackup(CBT_BACKUP_COPY_STOPPED, 0, "Stop");
    return 0;
}
int DalBackupSnapshot(void)
{
    J("%s", "");
    bool in;
    int64_t now;
    { LOCK; in = mediumIn(); now = sim().dev.simTime; }
    if (!in) {
        sim().postBackup(CBT_BACKUP_SNAPSHOT, 0, "No USB Device");
        return 0;
    }
    // The main output's whole picture as the board grabs it, scaled to the
    // snapshot's size.
    const QImage shot = outputPicture(0)
                            .scaled(704, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    time_t t = (time_t)now;
    struct tm tm;
    localtime_r(&t, &tm);
    char base[64];
    std::snprintf(base, sizeof base, "SNAP_%04d%02d%02d_%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    makeDir(mediumDir());
    const std::string path = mediumDir() + "/" + freeName(base, ".png");
    QByteArray png;
    QBuffer buffer(&png);
    bool ok = buffer.open(QIODevice::WriteOnly) && shot.save(&buffer, "PNG");
    ok = ok && writeFile(path, std::string(png.constData(), size_t(png.size())));
    if (ok) {
        LOCK;
        sim().dev.bkLastFile = path;
    }
    sim().postBackup(CBT_BACKUP_SNAPSHOT, 0, ok ? "Snapshot Success" : "Snapshot Failed");
    return 0;
}

} // extern "C"

// ---- test interface ----

void DalSimBackupMedium(bool present, int totalMB, int usedMB)
{
    bool changed;
    {
        LOCK;
        Device &d = sim().dev;
        changed = mediumIn() != present;
        d.bkMedium = present ? 1 : 0;
        d.bkTotalMB = std::max(totalMB, 0);
        d.bkUsedMB = std::max(usedMB, 0);
        if (!present)
            d.bkMounted = false;
    }
    if (present)
        makeDir(mediumDir());
    // The board reports a medium that goes in or comes out by itself.
    if (changed)
        sim().postBackup(CBT_BACKUP_INFO_BD, 1, present ? "USB In" : "USB Out");
}

bool DalSimBackupWriteFile(const std::string &name, const std::string &data)
{
    makeDir(mediumDir());
    return writeFile(mediumDir() + "/" + name, data);
}

std::string DalSimBackupLastFile()
{
    LOCK;
    return sim().dev.bkLastFile;
}

void DalSimBackupMediumLabel(const std::string *name, const std::string *model)
{
    LOCK;
    Device &d = sim().dev;
    d.bkNameSet = name != nullptr;
    d.bkName = name ? *name : std::string();
    d.bkModelSet = model != nullptr;
    d.bkModel = model ? *model : std::string();
}
