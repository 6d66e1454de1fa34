#ifndef TSPLITTH_H
#define TSPLITTH_H

#include <QMutex>
#include <QThread>

// The layout thread: switches the live output to a layout and page off the
// GUI thread, one change at a time.  Owned by the main window.
//
// A request never gets lost: one made while a change runs is kept and run
// by the same thread right after it, and of several such requests the last
// one wins.  The request fields are guarded; read them through lastLayout
// and lastSw from another thread.
class TSplitTh : public QThread
{
    Q_OBJECT
public:
    explicit TSplitTh(QObject *parent);

    // The layout and page of the next run (-1: the current one).
    void set(int layout, int nsw);
    // Waits for a running change at most waitMs (negative: not at all),
    // then sets (layout, nsw) and starts the change; a change still busy
    // after the wait runs this request next.
    void request(int layout, int nsw, int waitMs);

    // The last request.
    int lastLayout() const;
    int lastSw() const;
    // A change is running or waiting to run.
    bool busy() const;
    // Changes made since construction (a test and benchmark aid).
    int doneCount() const;

    int m_layout;
    int m_nsw;

signals:
    // One change is on the output (the layout and page asked for).
    void sg_changed(int layout, int nsw);

protected:
    void run() override;

private:
    mutable QMutex m_mutex;
    bool m_running = false;   // inside run's loop
    bool m_pending = false;   // a request came while running
    int m_done = 0;
};

#endif
