#include "tlogthread.h"

#include "fileops.h"
#include "tlog.h"
#include "unitpath.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>

#include <pthread.h>
#include <sched.h>

TLogThread::TLogThread(QObject *parent)
    : QThread(parent)
{
}

void TLogThread::setDelay(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_delayMs = ms;
}

int TLogThread::copies() const
{
    QMutexLocker lock(&m_mutex);
    return m_copies;
}

void TLogThread::changed()
{
    QMutexLocker lock(&m_mutex);
    ++m_changes;
    startLocked(lock);
}

void TLogThread::post(const std::function<void()> &work)
{
    QMutexLocker lock(&m_mutex);
    m_work.append(work);
    m_wake.wakeAll();   // a run waiting for its copy's delay does it first
    startLocked(lock);
}

void TLogThread::startLocked(QMutexLocker &lock)
{
    if (m_active)
        return;     // the running pass sees the new work before it ends
    // The previous run has decided to end; let it, then start afresh.
    m_active = true;
    lock.unlock();
    wait();
    start();
}

void TLogThread::finish()
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_active)
            return;
        m_hurry = true;
        m_wake.wakeAll();
    }
    wait();
    QMutexLocker lock(&m_mutex);
    m_hurry = false;
}

void TLogThread::run()
{
    sched_param sp;
    sp.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_OTHER, &sp);

    QMutexLocker lock(&m_mutex);
    QDeadlineTimer deadline(QDeadlineTimer::Forever);
    bool told = false;              // one line for a run that copies the log
    for (;;) {
        if (!m_work.isEmpty()) {
            const std::function<void()> work = m_work.takeFirst();
            lock.unlock();
            work();
            lock.relock();
            continue;
        }
        // A failed copy is tried again at the next change, not by a run
        // that only posted work started.
        if (m_changes == m_copied || m_changes == m_failed)
            break;
        if (!told) {
            told = true;
            lock.unlock();
            qDebug("TLogThread::run.. ");
            lock.relock();
            continue;
        }
        // Entries written within the delay are copied together.
        if (deadline.isForever())
            deadline = QDeadlineTimer(m_delayMs);
        if (!m_hurry && !deadline.hasExpired()) {
            m_wake.wait(&m_mutex, deadline);
            continue;
        }
        const quint64 covered = m_changes;
        lock.unlock();
        // Through a temporary file beside the target: a power cut during the
        // copy leaves the previous flash log whole.
        const bool ok = FileOps::copyFileAtomic(unitPath(LOG_WORK_PATH), unitPath(LOG_FLASH_PATH));
        lock.relock();
        ++m_copies;
        deadline = QDeadlineTimer(QDeadlineTimer::Forever);
        if (ok)
            m_copied = covered;
        else
            m_failed = covered;
    }
    m_active = false;
}
