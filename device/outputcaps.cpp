/*
 * Derives the drawing scale, display size, zoom limit and spot or real-time support from
 * capability records the caller passes in. Nothing is kept between calls; osdScale checks the
 * mode, then leaves the arithmetic to scaleForSize.
 */
#include "outputcaps.h"

#include <QDebug>

namespace OutputCaps {

static bool validMode(int mode)
{
    return mode >= 0 && mode < DAL_VOUT_MAX_RES;
}

float scaleForSize(int w, int h)
{
    // Integer division rounds the computed factors down to tenths: 1920 wide gives 15, so 1.5; a
    // width below 128 gives 0 and ends as 1.0.
    float scale;
    if (w == 1024 && h == 768)
        scale = 1.1f;
    else if (w == 1280 && h == 1024)
        scale = 1.2f;
    else if (w == 1280 && h == 720)
        scale = 1.0f;
    else if (w == 1280)
        scale = (h / 72) / 10.0f;
    else
        scale = (w / 128) / 10.0f;
    // A factor of zero would draw every window and text with no size.
    return scale > 0.0f ? scale : 1.0f;
}

float osdScale(const VoutCaps &caps, int mode)
{
    if (!validMode(mode)) {
        qDebug("OutputCaps::osdScale mode:%d", mode);
        return 1.0f;
    }
    return scaleForSize(caps.xres[mode], caps.yres[mode]);
}

int osdScaled(int n, float osdScale)
{
    // Truncates toward zero: 15 at 1.5 gives 22.
    return static_cast<int>(n * osdScale);
}

QSize displaySize(const VoutCaps &caps, int mode)
{
    if (!validMode(mode)) {
        qDebug("OutputCaps::displaySize mode:%d", mode);
        return QSize(0, 0);
    }
    return QSize(caps.scr_w[mode], caps.scr_h[mode]);
}

double maxZoomRatio(const VoutCaps *caps)
{
    return caps ? caps->max_zoom : DefaultZoomRatio;
}

bool hasHdSpot(const PropDalCaps &caps)
{
    return caps.cpu == 2;
}

bool hasSpotOut(const PropDalCaps &caps)
{
    return caps.cpu == 1 || caps.cpu == 2;
}

bool isRealtimeRec(const PropDalCaps &dal, const PropAvcCaps &avc)
{
    if (dal.num_vin <= 0)
        return false;
    // The share per input must exceed 15: 240 over 16 inputs fails.
    return avc.rridx[0].max_fps / dal.num_vin > 15;
}

} // namespace OutputCaps
