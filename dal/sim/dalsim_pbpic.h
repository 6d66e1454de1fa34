// Simulated device library: the playback picture of the video plane.
#pragma once
#include "dal.h"

class QPainter;
class QRect;

namespace dalsim {

// What the decoder shows on each of its channels: the camera (-1 none)
// with a recorded picture at the cell's date and second of the day.
struct PlaybackCell {
    int camera = -1;
    int year = 0, month = 0, day = 0;
    double sec = 0;
};
struct PlaybackView {
    int fps = 30;                 // frames of a second (the frame grid)
    PlaybackCell cell[32];
};

// False while the main output shows live video; while it plays back
// without a running decoder no channel shows a picture (dalsim_dec.cpp).
bool playbackState(PlaybackView *v);

// Draws the playback picture of the cells over `screen` through p: each
// cell whose channel has a recorded picture shows it with its recorded
// date, time and frame, the others stay black.  False while the output is
// live.
bool renderPlayback(QPainter &p, const QRect &screen, const VidWnd *cells, int count);

} // namespace dalsim
