// The recording configuration the device library asks for.
#include "tdvrapi.h"

int TDVRAPI::runEncCfg(const struct tm *now, RecCfg *out) { return 0; }
