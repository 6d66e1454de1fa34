// Simulated device library: what a PTZ camera and the digital zoom add to
// the video plane of a desktop run.
#pragma once
#include "dal.h"

class QPainter;
class QRect;

namespace dalsim {

class Sim;

// What the picture of a camera shows of a PTZ camera: a scene that pans,
// tilts and zooms with it, and the preset it last went to.
struct PtzView {
    bool on = false;          // the camera is bound to a PTZ address and shows a picture
    int pan = 0;
    int tilt = 0;
    int zoom = 0;
    int lastGoto = -1;
};
bool operator==(const PtzView &a, const PtzView &b);
inline bool operator!=(const PtzView &a, const PtzView &b) { return !(a == b); }

// With s.m held: what camera ch's picture shows now of its PTZ camera (off
// for a camera without one, without signal or covert).
PtzView ptzViewOf(const Sim &s, int ch);

// Over a drawn cell `cell` (output pixels), through p: the scene of v; nothing
// when v is off.
void drawPtzView(QPainter &p, const QRect &cell, const PtzView &v);

} // namespace dalsim
