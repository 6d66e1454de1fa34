/*
 * Puts mouse events and device messages into one list, m_held, so that their mutual order survives
 * the wait. The application-wide filter swallows the input it copies, holdMessage adds messages
 * beside it, and release turns both into posted events of equal priority, which Qt delivers in the
 * order posted.
 */
#include "tstarthold.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "tmain.h"

TStartHold::TStartHold(QWidget *main) : QObject(main), m_main(main)
{
    QCoreApplication::instance()->installEventFilter(this);
}

TStartHold::~TStartHold()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void TStartHold::holdMessage(const Message &m)
{
    Held h;
    h.message = m;
    m_held.push_back(std::move(h));
    ++m_messages;
}

bool TStartHold::eventFilter(QObject *watched, QEvent *e)
{
    if (m_released || !m_main || !watched->isWidgetType())
        return false;
    QWidget *w = static_cast<QWidget *>(watched);
    // isAncestorOf is true only within one window, so a pop-up with its own window passes through
    // even when the main window is its parent.
    if (w != m_main && !m_main->isAncestorOf(w))
        return false;
    QEvent *copy = nullptr;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // The original belongs to its sender and may end with this delivery, so only a copy can
        // wait.
        copy = new QMouseEvent(*static_cast<QMouseEvent *>(e));
        break;
    case QEvent::Wheel:
        copy = new QWheelEvent(*static_cast<QWheelEvent *>(e));
        break;
    default:
        return false;
    }
    Held h;
    h.receiver = watched;
    h.event.reset(copy);
    m_held.push_back(std::move(h));
    return true;
}

void TStartHold::release()
{
    if (m_released)
        return;
    m_released = true;
    QCoreApplication::instance()->removeEventFilter(this);
    TMain *main = qobject_cast<TMain *>(m_main.data());
    for (Held &h : m_held) {
        if (h.event) {
            if (h.receiver)
                QCoreApplication::postEvent(h.receiver, h.event.release());
        } else if (main) {
            // A copy, because m_held is emptied before the queued call runs.
            const Message m = h.message;
            QMetaObject::invokeMethod(main, [main, m] {
                main->sl_fromDvr(m.type, m.val1, m.val2, m.rsType, m.str, m.strm);
            }, Qt::QueuedConnection);
        }
    }
    m_held.clear();
    m_messages = 0;
}
