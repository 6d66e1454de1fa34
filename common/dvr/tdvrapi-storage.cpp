// Disks and S.M.A.R.T.
#include "tdvrapi.h"

void TDVRAPI::checkStorage() {}
void TDVRAPI::checkSmart() {}
