// The application's main window among the top-level widgets, for tests
// that start the whole application.
#ifndef TESTS_MAINWINDOW_H
#define TESTS_MAINWINDOW_H

#include "tmain.h"

#include <QApplication>

inline TMain *mainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (TMain *m = qobject_cast<TMain *>(w))
            return m;
    }
    return nullptr;
}

#endif
