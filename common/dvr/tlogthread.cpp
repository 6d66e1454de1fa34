#include "tlogthread.h"

#include "fileops.h"
#include "tlog.h"
#include "unitpath.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>

#include <pthread.h>
#include <sched.h>

// Entries written within this time after the first are copied with it.
static const qint64 s_copyDelayMs = 2000;

TLogThread::TLogThread(QObject *parent)
    : QThread(parent)
{
}

void TLogThread::finish()
{
    {
        QMutexLocker lock(&m_mutex);
        if (!isRunning())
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
    qDebug("TLogThread::run.. ");
    sched_param sp;
    sp.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_OTHER, &sp);

    {
        QMutexLocker lock(&m_mutex);
        const QDeadlineTimer deadline(s_copyDelayMs);
        while (!m_hurry && m_wake.wait(&m_mutex, deadline)) {
        }
    }
    // Through a temporary file beside the target: a power cut during the
    // copy leaves the previous flash log whole.
    FileOps::copyFileAtomic(unitPath(LOG_WORK_PATH), unitPath(LOG_FLASH_PATH));
}
