// Alarm outputs and the buzzer.
#include "tdvrapi.h"

void TDVRAPI::fireAlarmout(int type, int ch, int on) {}
void TDVRAPI::fireHddAlarmout(int on) {}
void TDVRAPI::freeAlarmout() {}
void TDVRAPI::readAlarmState() {}
