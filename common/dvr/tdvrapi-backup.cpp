// Backup to removable media and snapshots.
#include "tdvrapi.h"

void TDVRAPI::snapshot() {}
int TDVRAPI::isBackupBusy() { return 0; }
