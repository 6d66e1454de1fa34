#ifndef DALSIM_PRIVACY_H
#define DALSIM_PRIVACY_H

#include "dalsim_core.h"

class QImage;
class QRect;

namespace dalsim {

// Blanks camera ch's privacy box in its picture at `r` on the video plane
// image.
void drawPrivacyRect(QImage *img, const QRect &r, int ch);

} // namespace dalsim

#endif
