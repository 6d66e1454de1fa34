// The spot outputs.
#include "tdvrapi.h"

void TDVRAPI::runSpotSeq() {}
void TDVRAPI::popupSpot(int ch) {}
