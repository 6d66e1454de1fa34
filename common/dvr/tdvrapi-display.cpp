// Live display modes, the one-camera zoom and PIP views, output resolution
// and the spot outputs.
#include "tdvrapi.h"

void TDVRAPI::alphaFill(int, int, int, int, int) {}
int TDVRAPI::changeDisplay(int) { return 0; }
void TDVRAPI::changePipCam(int) {}
void TDVRAPI::changeZoomCam(int) {}
void TDVRAPI::freeze() {}
void TDVRAPI::resume() {}
void TDVRAPI::layoutChannels(int, int, int *list)
{
    for (int i = 0; i < 32; ++i)
        list[i] = -1;
}
void TDVRAPI::readLayoutInfo() {}
void TDVRAPI::setMode(int) {}
void TDVRAPI::spotSetdevice() {}
void TDVRAPI::startPip(int, int, int, int) {}
void TDVRAPI::stopPip() {}
void TDVRAPI::startZoom(int) {}
void TDVRAPI::stopZoom() {}
