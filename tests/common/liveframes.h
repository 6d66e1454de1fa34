#ifndef TESTS_LIVEFRAMES_H
#define TESTS_LIVEFRAMES_H

// The live view's next frames held while this lives.  The simulated video
// plane moves on three times a second: the view's frame timer repaints the
// moving parts, and a whole paint after it takes the plane on to the
// present.  A test that counts the paints of the main window, or compares
// what the screen shows with a picture painted for the asking, is then
// open to a frame that comes between its steps, as on a loaded machine
// one comes in nearly any turn of the event loop.  A frame already taken
// is painted before the test goes on.

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QTimer>

#include "dalsim_test.h"
#include "tmain-live.h"
#include "tmain.h"

struct LiveFramesHeld {
    explicit LiveFramesHeld(TMain *main)
        : frames(main->m_live->findChild<QTimer *>()), held(frames)
    {
        DalSimWaitIdle();
        QCoreApplication::processEvents();
    }
    QTimer *const frames;
    const QSignalBlocker held;
};

#endif
