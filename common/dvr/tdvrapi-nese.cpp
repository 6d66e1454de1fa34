// Network-service events.
#include "tdvrapi.h"

// Answers 0 and leaves info and state as the caller set them.
int TDVRAPI::runNese(int type, int *info, char *state) { return 0; }
