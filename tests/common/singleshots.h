#ifndef TESTS_SINGLESHOTS_H
#define TESTS_SINGLESHOTS_H

// The timed single-shots (QTimer::singleShot with a time) that a piece of
// work starts in the GUI thread, to wait until each has run.  A window's
// show, for one, reports itself 1 ms later and the search window hides the
// status pop-up 20 ms later; on a loaded machine such a single-shot can
// still be due when the test goes on, and then runs inside whatever next
// turns the event loop.  Each such single-shot is a child of the thread's
// event dispatcher while it waits and is deleted when it has run.
//     SingleShots shots;
//     window->show();
//     shots.takeStarted();
//     QTRY_VERIFY(shots.allRun());

#include <QAbstractEventDispatcher>
#include <QList>
#include <QPointer>

class SingleShots
{
public:
    SingleShots() : m_before(pending()) {}

    // Takes the single-shots started since the watch began (or since the
    // last take) and not run yet; returns how many.
    int takeStarted()
    {
        const QList<QPointer<QObject>> now = pending();
        for (const QPointer<QObject> &p : now) {
            bool old = false;
            for (const QPointer<QObject> &b : m_before)
                old = old || (b && b == p);
            if (!old)
                m_started << p;
        }
        m_before = now;
        return m_started.size();
    }
    bool allRun() const
    {
        for (const QPointer<QObject> &p : m_started) {
            if (p)
                return false;
        }
        return true;
    }

private:
    static QList<QPointer<QObject>> pending()
    {
        QList<QPointer<QObject>> list;
        QAbstractEventDispatcher *d = QAbstractEventDispatcher::instance();
        if (!d)
            return list;
        for (QObject *o : d->children()) {
            if (!d->registeredTimers(o).isEmpty())
                list << o;
        }
        return list;
    }

    QList<QPointer<QObject>> m_before;
    QList<QPointer<QObject>> m_started;
};

#endif
