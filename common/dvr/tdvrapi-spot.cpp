// The spot outputs.
#include "tdvrapi.h"

// The four functions here do nothing; spotOsd leaves image undrawn.
void TDVRAPI::runSpotSeq() {}
void TDVRAPI::popupSpot(int ch) {}
void TDVRAPI::sendSpotOsd(int ch) {}
void TDVRAPI::spotOsd(int ch, QImage *image) {}
