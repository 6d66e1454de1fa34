#ifndef BACKUPDBINFO_H
#define BACKUPDBINFO_H

// The device interface's view of the database a backup copies from: its
// dates, in the library's order, and the range of the last estimate (or of
// the last copy whose range the recordings changed).  Handed to the backup
// window by pointer; the dates stay valid until the next database open.

#include "dal.h"

struct BackupDbInfo {
    int num_date;                 // entries in dates
    const BackupDateInfo *dates;  // null when num_date is 0
    BackupRange range;
};

#endif
