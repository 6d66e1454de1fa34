#ifndef DALSIM_PRIVACY_H
#define DALSIM_PRIVACY_H

#include "dalsim_core.h"

class QPainter;
class QRect;

namespace dalsim {

// Blanks camera ch's privacy box in its picture at `r` on the video plane,
// through p.
void drawPrivacyRect(QPainter &p, const QRect &r, int ch);

} // namespace dalsim

#endif
