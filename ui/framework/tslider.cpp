/*
 * Makes a horizontal slider usable from a remote as well as the pointer. A screen offers its keys
 * to isLock(); in edit mode the arrows and the jog come back as posted key presses, which QSlider
 * turns into value steps, and sl_valueChanged() passes each change on with the id. Edit mode ends
 * with the focus, which the pointer gives on entering and takes on leaving.
 */
#include "tslider.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "tfocuslink.h"
#include "tpointermove.h"
#include "tstyle.h"

TSlider::TSlider(QWidget *parent, int id)
    : QSlider(Qt::Horizontal, parent), m_id(id), m_lock(0)
{
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(sl_valueChanged(int)));
}

void TSlider::sl_valueChanged(int val)
{
    emit sg_valueChanged(m_id, val);
}

// The style draws the handle of a locked slider in the focus colour.
void TSlider::setLock(int on)
{
    m_lock = on;
    setProperty(TStyle::SliderLockProperty, on != 0);
    update();
}

int TSlider::isLock(int key)
{
    if (!hasFocus())
        return 0;
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        setLock(0);
        return 1;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setFocus(Qt::OtherFocusReason);
        setLock(m_lock ? 0 : 1);
        return m_lock;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY: {
        qDebug("======= TSlider::isLock : %d ===========", m_lock);
        if (!m_lock)
            return 0;
        int arrow = key;
        if (key == JOG_LEFT_KEY)
            arrow = Qt::Key_Left;
        else if (key == JOG_RIGHT_KEY)
            arrow = Qt::Key_Right;
        // Posted, not sent: the step happens when the event loop delivers it, after this call has
        // returned, and Qt then deletes the event.
        QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, arrow, Qt::NoModifier));
        return 1;
    }
    default:
        return m_lock;
    }
}

// The pointer moving over the slider gives it the focus.
void TSlider::enterEvent(QEvent *)
{
    PointerMove::entered(this, [this] { setFocus(Qt::OtherFocusReason); });
}

void TSlider::leaveEvent(QEvent *)
{
    PointerMove::left(this);
    clearFocus();
}

void TSlider::focusOutEvent(QFocusEvent *e)
{
    setLock(0);
    QSlider::focusOutEvent(e);
}
