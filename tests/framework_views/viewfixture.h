#ifndef VIEWFIXTURE_H
#define VIEWFIXTURE_H

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <QtTest>

#include "tres.h"

// The generated skin loaded into g_res, as the program does at start-up.
inline void loadSkin()
{
    if (g_res)
        return;
    g_res = new TRes();
    QCOMPARE(g_res->makeStyle(QStringLiteral(DVR_SKIN_IMAGE)), 1);
}

// Shows w in a window of its own, made active so that focus works on the
// headless platform.
inline void showActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w->window());
    QVERIFY(QTest::qWaitForWindowExposed(w->window()));
}

// Saves a picture of w to /tmp when DVR_VIEW_SHOTS names a folder.
inline void shot(QWidget *w, const char *name)
{
    const QByteArray dir = qgetenv("DVR_VIEW_SHOTS");
    if (!dir.isEmpty())
        w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) + ".png");
}

// The colour of w's pixel `at` as it paints itself now.
inline QColor pixelOf(QWidget *w, const QPoint &at)
{
    return w->grab().toImage().pixelColor(at);
}

// A key event delivered straight to w.
inline void sendKey(QWidget *w, int key, QEvent::Type type = QEvent::KeyPress)
{
    QKeyEvent e(type, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

#endif
