#ifndef TLOGTHREAD_H
#define TLOGTHREAD_H

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// Copies the working system log ("/tmp/SYSTEM.log") back to flash
// ("/dvr/SYSTEM.log") about two seconds after it is started, so that a burst
// of entries leads to one copy.  Starting it while it runs does nothing.
class TLogThread : public QThread
{
    Q_OBJECT
public:
    explicit TLogThread(QObject *parent = nullptr);

    // A pending copy is made now; returns when it is done.  For the end of
    // the program, which must not lose the last entries.
    void finish();

protected:
    void run() override;

private:
    QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_hurry = false;
};

#endif
