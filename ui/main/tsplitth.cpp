/*
 * Runs layout changes on a worker thread: request stores the wanted pair and either marks it
 * pending for the running loop or starts the thread, and run repeats until nothing is pending.
 */
#include "tsplitth.h"

#include <QDebug>
#include <QMutexLocker>

#include "tdvrapi.h"

TSplitTh::TSplitTh(QObject *parent)
    : QThread(parent), m_layout(0), m_nsw(0)
{
}

void TSplitTh::set(int layout, int nsw)
{
    QMutexLocker lock(&m_mutex);
    m_layout = layout;
    m_nsw = nsw;
    if (m_running)
        m_pending = true;
    qDebug("TSplitTh::set layout:%d nsw:%d", layout, nsw);
}

void TSplitTh::request(int layout, int nsw, int waitMs)
{
    if (waitMs >= 0)
        wait(QDeadlineTimer(waitMs));
    QMutexLocker lock(&m_mutex);
    m_layout = layout;
    m_nsw = nsw;
    qDebug("TSplitTh::set layout:%d nsw:%d", layout, nsw);
    if (m_running) {
        // The running loop takes it after the change in progress.
        m_pending = true;
        return;
    }
    // Set here and not only in run, so a second request made before the thread gets going is left
    // pending instead of starting it again.
    m_running = true;
    lock.unlock();
    // The loop may have ended an instant ago while the thread is still
    // finishing: start() would then do nothing.
    if (isRunning())
        wait();
    start();
}

int TSplitTh::lastLayout() const
{
    QMutexLocker lock(&m_mutex);
    return m_layout;
}

int TSplitTh::lastSw() const
{
    QMutexLocker lock(&m_mutex);
    return m_nsw;
}

bool TSplitTh::busy() const
{
    QMutexLocker lock(&m_mutex);
    return m_running;
}

int TSplitTh::doneCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_done;
}

void TSplitTh::run()
{
    QMutexLocker lock(&m_mutex);
    m_running = true;
    for (;;) {
        const int layout = m_layout;
        const int nsw = m_nsw;
        // Cleared before the unlock, so a request that arrives during the switch sets it again and
        // is seen by the test at the end of the loop.
        m_pending = false;
        lock.unlock();
        g_api.dispLayout(layout, nsw);
        emit sg_changed(layout, nsw);
        lock.relock();
        ++m_done;
        if (!m_pending)
            break;
    }
    m_running = false;
}
