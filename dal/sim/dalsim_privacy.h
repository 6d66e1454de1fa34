#ifndef DALSIM_PRIVACY_H
#define DALSIM_PRIVACY_H

#include "dalsim_core.h"

class QPainter;
class QRect;

namespace dalsim {

// With s.m held: camera ch's privacy box (x, y, w, h in parts of its
// picture; w or h 0: none).
void privacyBoxOf(const Sim &s, int ch, double box[4]);

// Blanks privacy box `box` (as privacyBoxOf gives it) of a camera's picture
// at `r` on the video plane, through p.
void drawPrivacyRect(QPainter &p, const QRect &r, const double box[4]);

} // namespace dalsim

#endif
