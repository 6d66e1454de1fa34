/*
 * Undoes the sRGB curve of each channel, weighs the three into one luminance, and picks between
 * two text colours by their ratio to the fill, a tie going to `dark`.
 */
#include "contrast.h"

#include <cmath>

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    // Channel 10 (0.039) takes the straight piece, 11 (0.043) the power curve.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor readableOn(const QColor &fill, const QColor &dark, const QColor &light)
{
    return contrastRatio(dark, fill) >= contrastRatio(light, fill) ? dark : light;
}
