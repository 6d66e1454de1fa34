// Search and playback requests, playback keys.
#include "tmain.h"

void TMain::sl_fromSearch(int, void *) {}
void TMain::runDecKey(int, int) {}
void TMain::goLive() {}
void TMain::runSearchPb(int, int, double) {}
