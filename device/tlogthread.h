#ifndef TLOGTHREAD_H
#define TLOGTHREAD_H

#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <functional>

// Copies the working system log ("/tmp/SYSTEM.log") back to flash
// ("/dvr/SYSTEM.log").  changed() after each entry starts the thread, which
// waits about two seconds, so that a burst of entries leads to one copy.  An
// entry written while a copy runs is copied by a following one, again no
// sooner than the delay; nothing is copied while the log has not changed
// since the last copy.
//
// It also does other small flash writes that must not hold up the thread
// that asks for them (post()): at once, one after the other in the order
// they came, ahead of a log copy that is due.  Its debug line tells of a
// log copy; the posted writes, which come every few seconds, add none.
class TLogThread : public QThread
{
    Q_OBJECT
public:
    explicit TLogThread(QObject *parent = nullptr);

    // The log has a new entry.  Callable from any thread.
    void changed();

    // `work` writes to flash on this thread.  Callable from any thread.
    void post(const std::function<void()> &work);

    // A pending copy is made now; returns when it and the posted work are
    // done.  For the end of the program, which must not lose the last
    // entries.
    void finish();

    // The delay between a change and its copy (ms); for tests.
    void setDelay(int ms);
    // Copies made so far.
    int copies() const;

protected:
    void run() override;

private:
    // Lock held: the thread is set going unless it runs.
    void startLocked(QMutexLocker &lock);

    mutable QMutex m_mutex;
    QList<std::function<void()>> m_work;
    QWaitCondition m_wake;
    bool m_hurry = false;
    bool m_active = false;      // run() has work or is about to end
    quint64 m_changes = 0;      // changes announced
    quint64 m_copied = 0;       // changes the last copy covered
    quint64 m_failed = 0;       // changes the last failed copy covered
    int m_delayMs = 2000;
    int m_copies = 0;
};

#endif
