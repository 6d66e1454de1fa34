// Simulated device library: the recording disks, their format and
// file-system check jobs, the database's disk check and S.M.A.R.T.
#include "dalsim_recdb.h"

#include <climits>

using namespace dalsim;

namespace {

// Keeps the recording disks as slots in the shared device state and lets the clock tick carry the
// work on them forward. A profile fills the slots; the format and check calls only note a job, and
// each tick of a started device then runs the delayed functions that are due, reports disk errors
// and moves the job on by one step. The end of a format rewrites the slots and may replace the
// recording database. Events are posted only after the device lock has been released.
const int64_t kGiB = (int64_t)1024 * 1024 * 1024;

bool contains(const std::vector<int> &list, int v)
{
    for (int x : list)
        if (x == v)
            return true;
    return false;
}

// The file system takes 2 GiB of a disk.
int64_t fsCapacity(int64_t size)
{
    // A disk of 2 GiB or less gets capacity 0 instead of a negative one.
    return size > 2 * kGiB ? size - 2 * kGiB : 0;
}

// The first recorded second of the unit's database as a calendar time;
// false while it holds no recording.  Without the device lock.
bool oldestRecording(struct tm *out)
{
    // The shared pointer keeps this database alive even if a format puts a new one in its place
    // during the search.
    std::shared_ptr<RecDb> db = recDb();
    std::lock_guard<std::mutex> g(db->m);
    // The first date in stored order that has a span decides, so the list is taken to run from old
    // to new. Within that date the smallest start over both planes and their cameras wins: a start
    // of 3725 becomes 01:02:05.
    for (const std::unique_ptr<RecDate> &d : db->dates) {
        int first = INT_MAX;
        for (const auto &plane : d->spans)
            for (const std::vector<RecSpan> &spans : plane)
                for (const RecSpan &span : spans)
                    first = std::min(first, span.start);
        // INT_MAX left over means the date exists but holds no span, for instance one with events
        // only.
        if (first == INT_MAX)
            continue;
        *out = tm{};
        out->tm_year = d->year - 1900;
        out->tm_mon = d->month - 1;
        out->tm_mday = d->day;
        out->tm_hour = first / 3600;
        out->tm_min = first / 60 % 60;
        out->tm_sec = first % 60;
        return true;
    }
    return false;
}

// The one database of the disks starts empty: every disk that could hold a
// recording was formatted.  Readers and a playback that opened the old one
// keep it until they close; day ids go on from the old ones, so that an id
// read before the format names no new day.  Device lock held.
void clearRecordings(Device &d)
{
    std::shared_ptr<RecDb> fresh = std::make_shared<RecDb>();
    if (d.recDb) {
        // The database lock is taken inside the device lock here, so code that holds a database
        // lock must not go on to take the device lock. The guard ends before the pointer is
        // replaced, because that may destroy the old database together with its mutex.
        std::lock_guard<std::mutex> g(d.recDb->m);
        fresh->nextDayId = d.recDb->nextDayId;
        fresh->nextSerial = d.recDb->nextSerial;
    }
    d.recDb = fresh;
}

void postEncNow(int type, int ch, int data, const std::string &msg)
{
    sim().postEnc(type, ch, data, msg, !msg.empty());
}

// One step of the running job (event thread, no lock held).
void jobStep()
{
    // The job values are copied under the lock, so that the events below can be posted without it.
    int kind, disk, percent, n;
    {
        LOCK;
        Device &d = sim().dev;
        kind = d.jobKind;
        if (!kind)
            return;
        disk = d.jobDisk;
        percent = d.jobPercent;
        n = (int)d.disks.size();
        // The stored percentage is that of the next step. Ticks one to five report 0, 25, 50, 75
        // and 100 and leave 125 behind; the sixth tick finds 125, finishes the job and posts the
        // closing event. A cancelled or restarted job would have to reset both kind and
        // percentage.
        if (percent > 100) {
            if (kind == 1) {
                // A disk with a file system that the job leaves alone may
                // hold recordings.
                bool kept = false;
                for (int i = 0; i < n; ++i) {
                    DalSimDisk &k = d.disks[i];
                    // A job disk of -1 selects every hard disk; drives and empty slots are passed
                    // over.
                    if (k.kind == 1 && (disk < 0 || disk == i)) {
                        k.formatted = true;
                        k.good = true;
                        k.capacity = fsCapacity(k.size);
                        k.used = 0;
                    } else if (k.kind == 1 && k.formatted) {
                        kept = true;
                    }
                }
                // Formatting slot 0 while slot 1 stays formatted keeps the whole database, since
                // recordings are not tracked by disk.
                if (!kept)
                    clearRecordings(d);
            }
            d.jobKind = 0;
            d.jobPercent = 0;
        } else {
            d.jobPercent = percent + 25;
        }
    }
    if (kind == 1) {
        if (percent > 100) {
            postEncNow(CBT_ENC_SD_REMOUNT, 0, 1, std::string());
            return;
        }
        // Slots count from 0 but the text counts from 1, so slot 2 reads "HDD3".
        const std::string who = disk < 0 ? std::string("All") : fmt("HDD%d", disk + 1);
        postEncNow(CBT_ENC_FORMAT_PROG, disk, percent, fmt("Format %s... %d%%", who.c_str(), percent));
    } else {
        if (percent > 100) {
            postEncNow(CBT_ENC_SD_RECHECK, 0, 1, std::string());
            return;
        }
        postEncNow(CBT_ENC_HDDCHECK_PROG, 0, percent, fmt("HDD Check... %d%%", percent));
    }
}

} // namespace

namespace dalsim {

void storageFromProfile(Device &d, const Profile &p)
{
    // At most 16 slots, the number that the info and S.M.A.R.T. reports hold.
    d.disks.assign(p.disks > 16 ? 16 : p.disks, DalSimDisk());
    for (int i = 0; i < (int)d.disks.size(); ++i) {
        DalSimDisk &k = d.disks[i];
        // Sizes are decimal terabytes, while the file system's share is taken off in binary GiB.
        k.size = (int64_t)(i == 0 ? 2000 : 1000) * 1000 * 1000 * 1000;
        k.model = fmt("SIM-HDD %dTB", i == 0 ? 2 : 1);
        k.temp = 36 + i;
        k.hours = 1200 + 100 * i;
        k.capacity = fsCapacity(k.size);
        k.used = k.capacity / 4;
        // The lists are applied in order and later ones win: an empty or optical slot is rebuilt
        // from defaults, which drops marks set before it.
        if (contains(p.unformatted, i)) {
            k.formatted = false;
            k.good = false;
            k.capacity = 0;
            k.used = 0;
        }
        if (contains(p.smartFail, i))
            k.errors = 25;
        if (contains(p.hot, i))
            k.temp = 61;
        if (contains(p.empty, i)) {
            k = DalSimDisk();
            k.kind = 0;
            k.formatted = false;
            k.good = false;
            k.model.clear();
            k.tests = 0;
            k.temp = 0;
            k.hours = 0;
            // Skips the optical test, so a slot named as both empty and optical stays empty.
            continue;
        }
        if (i == p.optical) {
            k = DalSimDisk();
            k.kind = 2;
            k.formatted = false;
            k.model = "SIM DVD-RW";
            k.temp = 0;
            k.tests = 0;
            k.hours = 0;
        }
    }
    d.mirror = p.mirror;
}

void postLater(int delay, std::function<void()> fn)
{
    LOCK;
    Device &d = sim().dev;
    // A delay below 1 counts as 1, so a function never runs in the tick that queues it. With the
    // counter at 40, a delay of 3 is due at 43, the third tick from now.
    d.later.push_back(Device::Later{d.laterTicks + (delay < 1 ? 1 : delay), std::move(fn)});
}

void storageTick()
{
    std::vector<std::function<void()>> due;
    bool smartError = false;
    {
        LOCK;
        Device &d = sim().dev;
        if (!d.started)
            return;
        // The counter moves only while the device is started, so delayed functions and jobs stand
        // still until then.
        const int64_t t = ++d.laterTicks;
        // A disk whose S.M.A.R.T. counts errors is reported 10 s after the
        // start and every 5 minutes, as a source of the board's own events.
        if ((!sim().manualTick.load() || d.sourcesManual) && t % 300 == 10)
            for (const DalSimDisk &k : d.disks)
                smartError = smartError || (k.kind == 1 && k.errors > 0);
        // Due functions are moved out in the order they were queued and run after the lock is
        // released, so they may call postLater themselves.
        for (auto it = d.later.begin(); it != d.later.end();) {
            if (it->due <= t) {
                due.push_back(std::move(it->fn));
                it = d.later.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto &fn : due)
        fn();
    if (smartError)
        postEncNow(CBT_ENC_SMART_ERROR, 0, 0, std::string());
    jobStep();
}

} // namespace dalsim

extern "C" {

int DalEncrSetAd(int seconds)
{
    J("%d", seconds);
    return 0;
}

int DalEncrMountSd(void)
{
    J("%s", "");
    int good = 1;
    {
        LOCK;
        for (const DalSimDisk &k : sim().dev.disks)
            if (k.kind == 1 && !k.formatted)
                good = 0;
        if (sim().dev.disks.empty())
            good = 0;
    }
    sim().postEnc(CBT_ENC_SD_MOUNT, sim().dev.mirror, good, std::string(), false);
    return 0;
}

int DalEncrFormatSd(int disk, int mirror)
{
    J("disk:%d mirror:%d", disk, mirror);
    LOCK;
    Device &d = sim().dev;
    // Formats and checks share one job slot, so either is refused while the other runs.
    if (d.jobKind || disk >= (int)d.disks.size() || disk < -2)
        return -1;
    if (disk >= 0 && d.disks[disk].kind != 1)
        return -1;
    d.jobKind = 1;
    // A change of mirroring (-2) formats every disk into the new layout.
    d.jobDisk = disk < 0 ? -1 : disk;
    d.jobPercent = 0;
    // The mirror setting changes at once, not when the format ends.
    d.mirror = mirror ? 1 : 0;
    return 0;
}

int DalEncrFsckSd(void)
{
    J("%s", "");
    LOCK;
    Device &d = sim().dev;
    if (d.jobKind)
        return -1;
    d.jobKind = 2;
    d.jobDisk = -1;
    d.jobPercent = 0;
    return 0;
}

int DalEncrGetSdInfo(DiskInfo *info)
{
    J("%d", info != nullptr);
    if (!info)
        return -1;
    // Clearing first leaves the slots beyond the last disk as kind 0.
    memset(info, 0, sizeof *info);
    LOCK;
    const auto &disks = sim().dev.disks;
    for (int i = 0; i < (int)disks.size() && i < 16; ++i) {
        const DalSimDisk &k = disks[i];
        DiskInfoItem &e = info->disk[i];
        // Slot 0 becomes /dev/sda and slot 15 /dev/sdp; empty slots get a name too.
        std::snprintf(e.dev, sizeof e.dev, "/dev/sd%c", 'a' + i);
        copyText(e.model, k.model);
        std::snprintf(e.serial, sizeof e.serial, "SIM%08d", 1000 + i);
        e.kind = k.kind;
        e.state = k.good ? 1 : 0;
        e.size = k.size;
        e.capacity = k.capacity;
        e.used = k.used;
        e.free_bytes = k.capacity - k.used;
        e.temp = k.temp;
    }
    return 0;
}

int DalEncrGetRecInfo(EncrRecInfo *info)
{
    J("%d", info != nullptr);
    if (!info)
        return -1;
    // The oldest recording; with none yet, the simulated clock's now.
    struct tm tm;
    // Must come before the device lock, which oldestRecording requires to be free.
    const bool recorded = oldestRecording(&tm);
    LOCK;
    memset(info, 0, sizeof *info);
    if (!recorded) {
        const time_t t = (time_t)sim().dev.simTime;
        localtime_r(&t, &tm);
    }
    // Word 0: non-zero while the recording space is used up (the recorder
    // then writes over its oldest recordings).
    int disks = 0, full = 0;
    for (const DalSimDisk &k : sim().dev.disks)
        if (k.kind == 1 && k.formatted) {
            ++disks;
            if (k.capacity > 0 && k.used >= k.capacity)
                ++full;
        }
    // One formatted disk with room left keeps this 0: with two disks, one full, it is 0.
    info->first = disks > 0 && full == disks ? 1 : 0;
    info->second_word = 0;
    info->year = tm.tm_year + 1900; info->month = tm.tm_mon + 1; info->day = tm.tm_mday;
    info->hour = tm.tm_hour; info->minute = tm.tm_min; info->second = tm.tm_sec;
    return 0;
}

int DalEncrGetSmart(SmartInfo smart[16], int flags)
{
    J("flags:%d", flags);
    if (!smart)
        return -1;
    LOCK;
    // The caller's array must have 16 entries, as all are cleared; slots without a hard disk stay
    // zero.
    memset(smart, 0, sizeof(SmartInfo) * 16);
    const auto &disks = sim().dev.disks;
    for (int i = 0; i < (int)disks.size() && i < 16; ++i) {
        const DalSimDisk &k = disks[i];
        if (k.kind != 1)
            continue;
        smart[i].total_test = k.tests;
        smart[i].error = k.errors;
        smart[i].temp = k.temp;
        smart[i].bad_sectors = k.badSectors;
        smart[i].realloc_error = k.further;
        smart[i].power_on_hours = k.hours;
    }
    return 0;
}

int DalEncrSetSmart(int on, int day, int interval, int limit)
{
    J("on:%d day:%d interval:%d limit:%d", on, day, interval, limit);
    return 0;
}

int Db6CheckSd(SdCheckInfo *info)
{
    J("%d", info != nullptr);
    if (!info)
        return -1;
    LOCK;
    memset(info, 0, sizeof *info);
    const auto &disks = sim().dev.disks;
    int hdd = 0, bad = 0;
    for (int i = 0; i < (int)disks.size() && i < 16; ++i) {
        if (disks[i].kind != 1)
            continue;
        ++hdd;
        info->disk[i] = disks[i].formatted ? 1 : 0;
        if (!disks[i].formatted)
            ++bad;
    }
    info->mirror = sim().dev.mirror;
    // Needs at least one hard disk and none unformatted. A formatted disk, a DVD drive and an
    // unformatted disk give 1, 0, 0 and the result -1.
    info->result = hdd > 0 && bad == 0 ? 0 : -1;
    return info->result;
}

} // extern "C"

DalSimDisk DalSimDiskState(int disk)
{
    LOCK;
    const auto &disks = sim().dev.disks;
    // An unknown slot yields the default record, which looks like a formatted hard disk of size 0;
    // check the count first.
    return disk >= 0 && disk < (int)disks.size() ? disks[disk] : DalSimDisk();
}

void DalSimSetDisk(int disk, const DalSimDisk &d)
{
    if (disk < 0 || disk >= 16)
        return;
    LOCK;
    auto &disks = sim().dev.disks;
    // Slots in the gap are filled as empty: setting slot 5 of a two-slot device makes 2 to 4
    // empty. No event is posted.
    if ((int)disks.size() <= disk) {
        DalSimDisk none;
        none.kind = 0;
        none.formatted = false;
        disks.resize(disk + 1, none);
    }
    disks[disk] = d;
}

void DalSimPullDisk(int disk)
{
    {
        LOCK;
        auto &disks = sim().dev.disks;
        if (disk < 0 || disk >= (int)disks.size())
            return;
        // The slot is emptied, not erased, so the other disks keep their numbers.
        DalSimDisk none;
        none.kind = 0;
        none.formatted = false;
        none.good = false;
        none.tests = 0;
        none.temp = 0;
        none.hours = 0;
        disks[disk] = none;
    }
    sim().postEnc(CBT_ENC_SD_REMOUNT, 0, 1, std::string(), false);
}

int DalSimDiskCount()
{
    LOCK;
    return (int)sim().dev.disks.size();
}

void DalSimSetMirror(bool on)
{
    LOCK;
    // Changes the flag alone; unlike DalEncrFormatSd it starts no format.
    sim().dev.mirror = on ? 1 : 0;
}

int DalSimDiskJob(int *percent)
{
    LOCK;
    // Hides the internal 125 that stands between the 100 % report and the finish.
    if (percent)
        *percent = sim().dev.jobPercent > 100 ? 100 : sim().dev.jobPercent;
    return sim().dev.jobKind;
}

int DalSimAppVersion()
{
    LOCK;
    return sim().dev.appVersion;
}
