// The windows a window opens inside itself (the PTZ window's preset grid),
// each in turn, for tests that look at every window.
#ifndef TESTS_INNERWINDOWS_H
#define TESTS_INNERWINDOWS_H

#include <QCoreApplication>
#include <QWidget>

// Shows each hidden window that is a direct child of `w` (shown) in turn;
// visit(inner) runs with it on screen, then it is hidden again.
template <class Visit>
void forEachInnerWindow(QWidget *w, Visit visit)
{
    const QList<QWidget *> inner = w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *c : inner) {
        if (!c->inherits("TDefWnd") || c->isWindow() || c->isVisible())
            continue;
        c->show();
        QCoreApplication::processEvents();
        visit(c);
        c->hide();
        QCoreApplication::processEvents();
    }
}

#endif
