#ifndef TDATETIMEFIELD_H
#define TDATETIMEFIELD_H

#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>

#include "tpointermove.h"

// What the date field and the time field share.  The field shows its value
// with the toolkit's editor but never lets the toolkit interpret a key:
// unlocked, the screen's arrows move the focus past it; locked (edit mode),
// the arrows pick a section and step it by one unit.  The screen offers each
// key to a locked field first through isLock.
//
// Base is QDateEdit or QTimeEdit.  The derived class gives the step of one
// section (stepSection) and the few points where the two differ.
template <class Base>
class TDateTimeField : public Base
{
public:
    int m_lock;                       // 1 in edit mode
    QDateTimeEdit::Section m_section; // section selected again on entering

    void setLock(int lock)
    {
        m_lock = lock;
        this->setSelectedSection(m_section);
    }

    // 0 while unlocked: the key is the owner's.  Locked: 1 when the field
    // used the key, and the owner must not act on it.
    int isLock(int key)
    {
        logIsLock(key);
        if (!m_lock)
            return 0;
        const int n = this->sectionCount();
        const int i = this->currentSectionIndex();
        switch (key) {
        case Qt::Key_Left:
        case JogLeft:
            selectSection(this->sectionAt(i - 1 < 0 ? n - 1 : i - 1));
            return 1;
        case Qt::Key_Right:
        case JogRight:
            selectSection(this->sectionAt(i + 1 >= n ? 0 : i + 1));
            return 1;
        case Qt::Key_Up:
            step(1);
            return 1;
        case Qt::Key_Down:
            step(-1);
            return 1;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            lock();
            return 1;
        case Qt::Key_Escape:
        case Qt::Key_Backspace:
            unlock();
            return 1;
        case Qt::Key_F30:
            return 1;
        default:
            return key >= Qt::Key_0 && key <= Qt::Key_9 ? 1 : 0;
        }
    }

    // The mouse wheel and the toolkit's arrow buttons: only the direction
    // counts, never the size.
    void stepBy(int steps) override
    {
        if (steps > 0)
            step(1);
        else if (steps < 0)
            step(-1);
    }

protected:
    enum { JogLeft = 14, JogRight = 15 };

    TDateTimeField(QWidget *parent, QDateTimeEdit::Section first)
        : Base(parent), m_lock(0), m_section(first)
    {
        this->setReadOnly(true);
        this->setWrapping(true);
    }

    // Changes the value of section s by one unit in direction dir (+1, -1);
    // false for a section the field does not step.
    virtual bool stepSection(QDateTimeEdit::Section s, int dir) = 0;
    // The few differences between the two fields.
    virtual void logIsLock(int) {}
    virtual void logKeyPress() {}
    virtual bool makeCurrentBeforeStep() const { return false; }
    virtual void focusInUnlocked() {}
    virtual void focusInLocked() {}

    QDateTimeEdit::Section current() const
    {
        return this->sectionAt(this->currentSectionIndex());
    }
    void selectSection(QDateTimeEdit::Section s) { this->setSelectedSection(s); }
    void selectNone() { this->setSelectedSection(QDateTimeEdit::NoSection); }

    void lock()
    {
        m_lock = 1;
        this->setReadOnly(false);
        selectSection(current());
    }
    void unlock()
    {
        m_lock = 0;
        this->setReadOnly(true);
        selectNone();
    }

    // Date or clock arithmetic on the current section, never a wrap inside it.
    void step(int dir)
    {
        const QDateTimeEdit::Section s = current();
        selectSection(s);
        if (makeCurrentBeforeStep())
            this->setCurrentSection(s);
        stepSection(s, dir);
        this->setReadOnly(false);
        selectSection(s);
    }

    void keyPressEvent(QKeyEvent *e) override
    {
        logKeyPress();
        switch (e->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Backspace:
            unlock();
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            lock();
            break;
        default:
            isLock(e->key());
            break;
        }
        this->setFocus(Qt::OtherFocusReason);
    }

    void focusInEvent(QFocusEvent *e) override
    {
        if (m_lock) {
            Base::focusInEvent(e);
            m_section = current();
            focusInLocked();
        } else {
            this->setReadOnly(false);
            focusInUnlocked();
        }
        this->setFocus(Qt::OtherFocusReason);
    }

    void focusOutEvent(QFocusEvent *e) override
    {
        m_lock = 0;
        m_section = current();
        this->setReadOnly(true);
        this->clearFocus();
        QAbstractSpinBox::focusOutEvent(e);
    }

    // The pointer locks the field, with the focus, at its first movement
    // over it (tpointermove.h).
    void enterEvent(QEvent *) override
    {
        PointerMove::entered(this, [this] {
            m_lock = 1;
            this->setReadOnly(false);
            this->setFocus(Qt::OtherFocusReason);
            selectSection(m_section);
        });
    }

    void leaveEvent(QEvent *) override
    {
        PointerMove::left(this);
        m_lock = 0;
        m_section = current();
        this->setReadOnly(true);
        this->clearFocus();
    }
};

#endif
