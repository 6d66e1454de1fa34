// Live-view mouse: drag-swap of cameras, rubber band, double click, wheel zoom.
#include "tmain.h"

void TMain::resetMouseState() {}
