#ifndef TESTS_THREADEND_H
#define TESTS_THREADEND_H

// Whether a thread's run has ended and its finished() has been sent, so
// that the slots queued to it wait in the GUI thread's events.
// QThread::isRunning() is false already while the thread is on its way to
// send finished(): a test that waits for that and then turns the event loop
// once may run before the slots are queued, on a loaded machine.

#include <QThread>

inline bool threadEnded(QThread *thread)
{
    return thread->wait(0);
}

#endif
