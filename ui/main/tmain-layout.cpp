// Live layouts and pages, the camera sequence, the event pop-up and live audio.
#include "tmain.h"

void TMain::showLayout(int, int) {}
void TMain::changeLayout(int, int) {}
void TMain::sl_fromSplit(int, int) {}
void TMain::seqLayout(int) {}
void TMain::stopSequence() {}
void TMain::eventPopup(int, int, int) {}
void TMain::popupTick() {}
bool TMain::popupAllowed() { return false; }
void TMain::setAudioOut(int) {}
void TMain::updateAudioOut(int, int) {}
void TMain::audioOutOff() {}
void TMain::showInfoBar(int, int) {}
void TMain::sl_showInfo() {}
void TMain::sl_showed(int, int, QRegion) {}
void TMain::sl_afterShow(int, int) {}
