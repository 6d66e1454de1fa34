#ifndef OUTPUTCAPS_H
#define OUTPUTCAPS_H

#include <QSize>

#include "dal.h"

// Answers about the outputs and encoders of the board, computed from the
// capability records that the device library fills.  The device-interface
// object asks the library for fresh records (or passes its own copies) and
// hands them to these functions.
namespace OutputCaps {

// Zoom ratio while no output capabilities are known.
constexpr double DefaultZoomRatio = 2.0;

// Scale factor of texts and pixmaps for an output of w x h pixels: 1024x768
// gives 1.1, 1280x1024 1.2, 1280x720 1.0, any other width 1280 (h / 72) / 10,
// any other width (w / 128) / 10 (integer divisions).  A size too small to
// give a factor above zero gives 1.0.
float scaleForSize(int w, int h);

// The scale factor of output mode `mode` of the main output (xres/yres).
// A mode outside the record's tables gives 1.0.
float osdScale(const VoutCaps &caps, int mode);

// n times an OSD scale, truncated toward zero.
int osdScaled(int n, float osdScale);

// The screen size of output mode `mode` (scr_w/scr_h).  A mode outside the
// record's tables gives 0 x 0.
QSize displaySize(const VoutCaps &caps, int mode);

// The largest digital-zoom ratio; DefaultZoomRatio while caps is null.
double maxZoomRatio(const VoutCaps *caps);

// The board has an HD spot output (cpu 2).
bool hasHdSpot(const PropDalCaps &caps);

// The board has a spot output (cpu 1 or 2).
bool hasSpotOut(const PropDalCaps &caps);

// The recorder records in real time: rridx[0].max_fps / num_vin above 15.
// A board that reports no video input does not.
bool isRealtimeRec(const PropDalCaps &dal, const PropAvcCaps &avc);

} // namespace OutputCaps

#endif
