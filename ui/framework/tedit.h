#ifndef TEDIT_H
#define TEDIT_H

#include <QLineEdit>

// A text field that sends its id.  In click mode it is read-only and
// reports a click, Return or the Space a screen posts for its Enter with
// sg_clicked, so that its screen opens the virtual keyboard or the numeric
// pad for it; otherwise it edits in place.
// Enter puts it into edit ("lock") mode, in which isLock moves the cursor
// with Left and Right; Escape leaves it.
class TEdit : public QLineEdit
{
    Q_OBJECT
public:
    TEdit(QWidget *parent, int id, int clickMode);

    QWidget *m_parent;  // the owning screen; arrow keys are passed to it
    int m_id;
    int m_type;         // last value given to setType
    int m_clickMode;    // non-zero: reports clicks instead of editing
    int m_lock;         // 1 after Enter or Return, 0 after Escape
    int m_cursorPos;    // cursor restored when the field gets the focus again

    // 0 editable (click mode off), 1 password echo, 2 unchanged, any other
    // value normal echo.
    void setType(int type);
    // The field's answer to a key in edit mode: 1 for every key then.
    int isLock(int key);
    // The cursor goes to the end of the text at the next focus.
    void moveCursorEnd();

signals:
    void sg_clicked(int id);

public slots:
    void sl_textChanged(QString str);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void enterEvent(QEvent *e) override;
    void leaveEvent(QEvent *e) override;
};

#endif
