#ifndef TDVRAPI_P_H
#define TDVRAPI_P_H

// Internal helpers of the device-interface sources.

#include "tconfig.h"

#include <QtGlobal>

class QImage;
class QString;
class TDVRAPI;

// The record of settings group idx in the working copy.
template <class T>
static inline T *workGroup(int idx)
{
    return static_cast<T *>(g_config->getgroup(idx, 1));
}

// An event of `type` (SIG_IO_SENSOR, SIG_VIN_MD, SIG_VIN_VL, SIG_POS_TEXTIN)
// on camera ch pops the camera up on the spot output when the ALARM
// group's spot pop-up record asks for it (tdvrapi-events.cpp).
void fireSpotPopup(TDVRAPI *api, int type, int ch, int on);

// 30 and 60 frames (29.97 and 59.94 as well) are NTSC.
inline bool isNtscRate(double fps)
{
    const int r = qRound(fps);
    return r == 30 || r == 60;
}

// Pictures for the spot outputs and the time-stamp glyphs
// (tdvrapi-spot.cpp).  convertSpotImage: the top-left width x height pixels
// of image into buf (pitch 2 x width bytes, 5 bits per colour, black
// transparent, bit 15 set on glyph pixels; columns or rows beyond the image
// stay 0).  sendSpotImage: converts and hands the picture to command cmd as
// "<prefix>src_buf:.. src_w:.. src_h:.. src_pitch:.."; nothing when the
// buffer cannot be had.
void convertSpotImage(const QImage &image, int width, int height, bool glyph, quint16 *buf);
void sendSpotImage(const char *cmd, const QString &prefix, const QImage &image, int width, int height,
                   bool glyph);

#endif
