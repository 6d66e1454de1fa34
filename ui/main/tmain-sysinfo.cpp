// Requests of the system information pop-up and the alarm control pop-up.
#include "tmain.h"

void TMain::sl_fromSysInfo(int) {}
void TMain::sl_fromAlarmCtrl(int) {}
