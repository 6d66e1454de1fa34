// Simulated device library: backup.
#include "dalsim_core.h"

using namespace dalsim;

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
int DalBackupBusy(void) { J("%s", ""); return 0; }
int DalBackupGetBd(BackupDevInfo *info)
{
    J("%d", info != nullptr);
    if (!info)
        return -1;
    LOCK;
    sim().prof.fillBackup(info);
    return 0;
}
int DalBackupSetBd(int device)
{
    J("%d", device);
    sim().postBackup(CBT_BACKUP_SET_BD, device, "");
    return 0;
}
int DalBackupMount(void)
{
    J("%s", "");
    bool usb;
    { LOCK; usb = sim().prof.usb; }
    sim().postBackup(CBT_BACKUP_MOUNT, usb ? 1 : 0, usb ? "Mounted" : "No USB Device");
    return 0;
}
int DalBackupUmount(void) { J("%s", ""); sim().postBackup(CBT_BACKUP_UMOUNT, 0, ""); return 0; }
int DalBackupOpenDb(unsigned int camoff, unsigned int audoff)
{
    J("camoff:%08x audoff:%08x", camoff, audoff);
    sim().postBackup(CBT_BACKUP_OPEN_DB, 0, "");
    return 0;
}
int DalBackupCloseDb(void) { J("%s", ""); return 0; }
int DalBackupNumDate(void) { J("%s", ""); return 0; }
int DalBackupGetDateInfo(int i, BackupDateInfo *date)
{
    J("%d", i);
    if (date) memset(date, 0, sizeof *date);
    return -1;
}
int DalBackupSetFilter(unsigned int camoff, unsigned int audoff)
{
    J("camoff:%08x audoff:%08x", camoff, audoff);
    return 0;
}
int DalBackupSetType(int type) { J("%d", type); return 0; }
int DalBackupEstiRange(const BackupRange *range)
{
    J("from:%d %.0f to:%d %.0f", range ? range->from_idx : -1, range ? range->start_pos : 0.0,
      range ? range->to_idx : -1, range ? range->end_pos : 0.0);
    if (!range)
        return -1;
    BackupRange r = *range;
    r.space = 0;
    sim().postBackup(CBT_BACKUP_ESTI_START, 0, "");
    sim().postBackup(CBT_BACKUP_ESTI_PROG, 0, "");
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
    sim().postBackup(CBT_BACKUP_COPY_START, 0, "");
    sim().postBackup(CBT_BACKUP_COPY_SIZE, 0, "");
    sim().postBackup(CBT_BACKUP_COPY_FAILED_NODATA, 0, "No Data");
    return 0;
}
int DalBackupStop(void) { J("%s", ""); sim().postBackup(CBT_BACKUP_COPY_STOPPED, 0, "Stop"); return 0; }
int DalBackupSnapshot(void)
{
    J("%s", "");
    bool usb;
    { LOCK; usb = sim().prof.usb; }
    sim().postBackup(CBT_BACKUP_SNAPSHOT, 0, usb ? "Snapshot Success" : "No USB Device");
    return 0;
}

} // extern "C"
