#ifndef TDVRAPI_P_H
#define TDVRAPI_P_H

// Internal helpers of the device-interface sources.

#include "tconfig.h"

#include <QtGlobal>

class QImage;
class QString;

// The record of settings group idx in the working copy.
template <class T>
static inline T *workGroup(int idx)
{
    return static_cast<T *>(g_config->getgroup(idx, 1));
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
