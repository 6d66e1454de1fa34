// Playback information from the decoder.
#include "tdvrapi.h"

int TDVRAPI::runDecInfo(int type, DecInfoBlock *info) { return 0; }
