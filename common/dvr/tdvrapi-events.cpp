// Video-input, encoder, POS and fingerprint events.
#include "tdvrapi.h"

// These four handlers answer 0 without reading their arguments, so msg, ev, text and data may be
// null.
int TDVRAPI::runEncNotify(int type, int ch, int data, const char *msg) { return 0; }
int TDVRAPI::runVin(int type, const VinEvent *ev) { return 0; }
int TDVRAPI::runPos(int type, int ch, int value, char *text) { return 0; }
int TDVRAPI::runFinger(int type, void *data) { return 0; }
