#ifndef WRITEHOOKS_H
#define WRITEHOOKS_H

// The device interface makes some changes whole under a lock because other
// threads use the same state (the layout and page on screen, the motion
// grid, the PTZ tour holds, the video windows, the storage summary and disks
// of the last storage check).  midWrite() is called half-way through each
// such change, the lock held, so that a test can stop the writer there and
// send another thread in: one that skips the lock reads the half-made state,
// or has its own change lost under the writer's.
// The program leaves it unset.

#include <functional>

namespace WriteHooks {

enum Point {
    LayoutPair,     // setLayoutNow: the layout stored, its page not yet
    MotionGrid,     // setMotionState: the grid cleared, the new one not yet in
    PtzHoldCount,   // countPtzHoldsDown: a hold read, the value one lower not yet stored
    VideoWindows,   // mkLayoutOsd: the new windows stored, their count not yet
    DiskView,       // checkStorage: the new summary stored, the disks not yet
};

// Set by a test while no writer runs.
std::function<void(Point)> &midWrite();

inline void at(Point point)
{
    const std::function<void(Point)> &hook = midWrite();
    if (hook)
        hook(point);
}

} // namespace WriteHooks

#endif
