#ifndef CONTRAST_H
#define CONTRAST_H

#include <QColor>

// Contrast of colours as the eye sees it on a monitor: the relative
// luminance of an sRGB colour (0 black .. 1 white) and the ratio of two of
// them, (lighter + 0.05) / (darker + 0.05), from 1 (the same) to 21 (black
// on white).  Text is read easily from 4.5, a mark or a frame is seen
// from 3.
double relativeLuminance(const QColor &c);
double contrastRatio(const QColor &a, const QColor &b);

// Of the two text colours, the one that stands out more on `fill`.
QColor readableOn(const QColor &fill, const QColor &dark, const QColor &light);

#endif
