// Device messages in the main window.
#include "tmain.h"

void TMain::sl_fromDvr(int, int, int, int, QString, QString) {}
