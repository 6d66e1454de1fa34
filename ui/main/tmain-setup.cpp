// The setup menu's actions and the end of a settings apply.
#include "tmain.h"

void TMain::sl_setupThEnd() {}
void TMain::sl_fromSetup(int, int, int) {}
