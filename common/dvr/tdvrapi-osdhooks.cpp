// Entry points of the on-screen display and the device key table that the
// event handlers call.  Each is the least body until its own code replaces
// this file.
#include "tdvrapi.h"

void TDVRAPI::drawInfoLine(int camera, const QString &text)
{
    Q_UNUSED(camera)
    Q_UNUSED(text)
}

void TDVRAPI::calcTextArea(int camera)
{
    Q_UNUSED(camera)
}

void TDVRAPI::clearTextArea(int camera, TextInOverlay *overlay)
{
    Q_UNUSED(camera)
    Q_UNUSED(overlay)
}

void TDVRAPI::drawTextIn(int camera, const char *text, TextInOverlay *overlay)
{
    Q_UNUSED(camera)
    Q_UNUSED(text)
    Q_UNUSED(overlay)
}

int TDVRAPI::keyCodeToQtKey(int code)
{
    Q_UNUSED(code)
    return 0;
}
