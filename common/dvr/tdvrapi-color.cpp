// On-screen display transparency, time-stamp glyphs and colour pushes.
#include "tdvrapi.h"

void TDVRAPI::colorSetdevice(int, int) {}
void TDVRAPI::colorcontrol(int, int, int) {}
void TDVRAPI::dispcolorSetdevice() {}
void TDVRAPI::dispcolorcontrol(int, int) {}
void TDVRAPI::encRefresh() {}
void TDVRAPI::osdSetdevice(int) {}
void TDVRAPI::sendTimeFont() {}
void TDVRAPI::toggleHddErrorLed() {}
int TDVRAPI::runPanic(int) { return 0; }
