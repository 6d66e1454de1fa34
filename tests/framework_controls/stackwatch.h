#ifndef TESTS_STACKWATCH_H
#define TESTS_STACKWATCH_H

// The stacking of the top-level windows as a display without a window
// manager keeps it, as the unit's has none: a window goes on top when its
// native window is made, and afterwards only raise() lifts it; a window
// shown again keeps its old place, beneath every window made since.  The
// off-screen platform keeps no stacking of its own, so the watcher follows
// the two events Qt sends a top-level widget for them: the native surface
// made and the stacking changed (raise(); nothing in the recorder lowers a
// window).  Windows made before the watcher lie beneath all others.

#include <QApplication>
#include <QHash>
#include <QPlatformSurfaceEvent>
#include <QWidget>

class StackWatch : public QObject
{
public:
    StackWatch() { qApp->installEventFilter(this); }
    ~StackWatch() override { qApp->removeEventFilter(this); }

    // True when the window of `upper` lies over the window of `lower`.
    bool above(const QWidget *upper, const QWidget *lower) const
    {
        return level(upper) > level(lower);
    }
    // Higher is nearer the top; 0 for a window never made or raised since
    // the watcher came.
    qint64 level(const QWidget *w) const { return w ? m_level.value(w->window(), 0) : 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if ((t != QEvent::ZOrderChange && t != QEvent::PlatformSurface) || !watched->isWidgetType())
            return false;
        const QWidget *w = static_cast<QWidget *>(watched);
        if (!w->isWindow())
            return false;
        if (t == QEvent::ZOrderChange) {
            m_level[w] = ++m_count;
        } else {
            const auto type = static_cast<QPlatformSurfaceEvent *>(e)->surfaceEventType();
            if (type == QPlatformSurfaceEvent::SurfaceCreated)
                m_level[w] = ++m_count;
            else
                m_level.remove(w);
        }
        return false;
    }

private:
    QHash<const QWidget *, qint64> m_level;
    qint64 m_count = 0;
};

#endif
