// Simulated device library: what a PTZ camera and the digital zoom add to
// the video plane of a desktop run.
#pragma once
#include "dal.h"

class QPainter;

namespace dalsim {

// Over a drawn plane (cells as laid out), through p: each live cell of a
// camera bound to a PTZ address shows a scene that pans, tilts and zooms
// with the camera.  Takes the library's lock itself; the caller must not
// hold it.
void drawPtzView(QPainter &p, const VidWnd *cells, int count);

} // namespace dalsim
