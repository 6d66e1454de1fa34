// Playback control of the decoder.
#include "tdvrapi.h"

void TDVRAPI::decStep(int forward) {}
