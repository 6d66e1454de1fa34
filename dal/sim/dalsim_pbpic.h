// Simulated device library: the playback picture of the video plane.
#pragma once
#include "dal.h"

class QPainter;
class QRect;

namespace dalsim {

// The position the decoder shows: date, second of the day, rate and the
// cameras with a recorded picture there (bit n = camera n).
struct PlaybackView {
    int year = 0, month = 0, day = 0;
    double sec = 0;
    double rate = 0;
    unsigned shown = 0;
};

// False while the main output shows live video (dalsim_dec.cpp).
bool playbackState(PlaybackView *v);

// Draws the playback picture of the cells over `screen` through p: each
// camera with a recording at the position shows its picture with the
// recorded date and time, the others stay black.  False while the output is
// live.
bool renderPlayback(QPainter &p, const QRect &screen, const VidWnd *cells, int count);

} // namespace dalsim
