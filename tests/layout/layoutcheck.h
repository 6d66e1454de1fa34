#ifndef TESTS_LAYOUTCHECK_H
#define TESTS_LAYOUTCHECK_H

// Records the texts the screens draw through the text helpers and checks
// them: each against its box (as the helpers fit it), against the other
// texts and the controls of its window, and against the screen.  Checks
// too that no content control lies in the title band of a window's
// background, and that no control and no text is cut by a window it lies
// in: the control that drew it, or any of their ancestors up to the
// top-level window.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

struct PlacedText {
    const QWidget *device = nullptr; // the widget that drew it
    QRect box;                       // its box, in the window's coordinates
    QRectF bounds;                   // its lines, in the window's coordinates
    QRectF ink;                      // its letters' ink there (null: none)
    QString text;
    qreal narrowing = 1.0;
};

class LayoutCheck
{
public:
    LayoutCheck();
    ~LayoutCheck();

    // Paints `window` (a top-level window, shown) with its children and
    // checks what it drew; problems are added to problems(), each named
    // with `where` (window, language, resolution).
    void check(QWidget *window, const QString &where);

    QStringList problems() const { return m_problems; }
    void clearProblems() { m_problems.clear(); }

    // Overlaps the screens make on purpose: a text of `device`'s class
    // whose text is `text` (empty: any) may lie over `overClass`.
    struct Allowed {
        const char *deviceClass;
        const char *overClass; // a control class, or "text" for any text
    };

private:
    void checkTexts(QWidget *window, const QList<PlacedText> &texts, const QString &where);
    void checkFields(QWidget *window, const QString &where);
    void checkBands(QWidget *window, const QString &where);
    void checkCuts(QWidget *window, const QList<PlacedText> &texts, const QString &where);

    QList<PlacedText> m_drawn;
    QWidget *m_window = nullptr;
    QStringList m_problems;
};

#endif
