// A key a window gets while none of its controls has the focus (the main
// window holds it, as after a tab of the setup menu was opened): the focus
// lands on `expected`, which the window then keeps as its control.
#ifndef TESTS_NOTHINGFOCUSED_H
#define TESTS_NOTHINGFOCUSED_H

#include "tbutton.h"
#include "tdefwnd.h"

#include <QApplication>
#include <QtTest>

inline void keyWithNothingFocused(QWidget *main, TDefWnd *w, int key, QWidget *expected, const QString &name)
{
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    main->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(main->hasFocus());
    w->evtKeydown(key);
    QWidget *now = QApplication::focusWidget();
    const TButton *button = qobject_cast<TButton *>(now);
    QVERIFY2(now == expected, qPrintable(QStringLiteral("focus on %1%2, expected the %3")
                                             .arg(QLatin1String(now ? now->metaObject()->className() : "nothing"),
                                                  button ? QStringLiteral(" \"%1\"").arg(button->m_text) : QString(),
                                                  name)));
    QCOMPARE(w->m_pressWidget, expected);
}

#endif
