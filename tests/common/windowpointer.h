#ifndef TESTS_WINDOWPOINTER_H
#define TESTS_WINDOWPOINTER_H

// The pointer as a window system reports it to a top-level window, on the
// test platform, which has no pointer of its own.  The reports go to the
// window as the platform's do, and Qt hands them on to the controls under
// the pointer (enters, leaves, the movement).

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace WindowPointer {

// The window the pointer was last reported in.
inline QPointer<QWindow> &current()
{
    static QPointer<QWindow> in;
    return in;
}

// The pointer is over `w` now: the window it was over before hears that it
// left, `w` that it came (Qt hands the enter on to the control under it).
// With `again`, `w` hears it also when the pointer was over it already.
inline void into(QWindow *w, const QPoint &global, bool again = false)
{
    QPointer<QWindow> &in = current();
    if (in == w && !again)
        return;
    if (in && in != w) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(in, &leave);
    }
    in = w;
    const QPointF local = w->mapFromGlobal(global);
    QEnterEvent e(local, local, global);
    QCoreApplication::sendEvent(w, &e);
}

// The pointer, at rest at `global`, is over `top` now: the window came up,
// moved, or the window above it went away.  Only enters and leaves follow.
inline void rests(QWidget *top, const QPoint &global)
{
    if (QWindow *w = top->window()->windowHandle())
        into(w, global, true);
}

// The pointer moves to `global`, over `top`, with the buttons `held`.
inline void moves(QWidget *top, const QPoint &global, Qt::MouseButtons held = Qt::NoButton)
{
    QWindow *w = top->window()->windowHandle();
    if (!w)
        return;
    into(w, global);
    const QPointF local = w->mapFromGlobal(global);
    QMouseEvent e(QEvent::MouseMove, local, local, global, Qt::NoButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The left button goes down (`type` MouseButtonPress) or up with the
// pointer at `global`, over `top`: Qt hands the press to the control under
// the pointer, and the movements and the release to that control until the
// release.
inline void leftButton(QWidget *top, const QPoint &global, QEvent::Type type)
{
    if (QWindow *w = top->window()->windowHandle()) {
        const QPointF local = w->mapFromGlobal(global);
        const bool down = type == QEvent::MouseButtonPress;
        QMouseEvent e(type, local, local, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
}
inline void presses(QWidget *top, const QPoint &global)
{
    leftButton(top, global, QEvent::MouseButtonPress);
}
inline void releases(QWidget *top, const QPoint &global)
{
    leftButton(top, global, QEvent::MouseButtonRelease);
}

// The same for a control: at rest over its point `at` (its centre unless
// given), or moving there.
inline void restsOn(QWidget *control, QPoint at = QPoint(-1, -1))
{
    rests(control, control->mapToGlobal(at.x() < 0 ? control->rect().center() : at));
}
inline void movesOnto(QWidget *control, QPoint at = QPoint(-1, -1))
{
    moves(control, control->mapToGlobal(at.x() < 0 ? control->rect().center() : at));
}

} // namespace WindowPointer

#endif
