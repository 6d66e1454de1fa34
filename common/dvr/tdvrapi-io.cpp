// Key codes and the board I/O callback.
#include "tdvrapi.h"

int TDVRAPI::runIo(int type, int ch, int data) { return 0; }
