// Output resolution change.
#include "tmain.h"

void TMain::changeDisplay(int) {}
void TMain::sl_fromMsgReso(int) {}
void TMain::sl_timeoutReso() {}
