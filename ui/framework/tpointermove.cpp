#include "tpointermove.h"

#include <QCoreApplication>
#include <QList>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Sees every pointer movement: Qt hands a movement over a control without
// mouse tracking to the application's filters all the same, and the one
// that brings the pointer onto a control comes right after its enter.
class Watch : public QObject
{
public:
    static Watch *get()
    {
        static QPointer<Watch> self;
        if (!self && qApp) {
            self = new Watch(qApp);
            qApp->installEventFilter(self);
        }
        return self;
    }

    struct Waiting {
        QPointer<QWidget> control;
        std::function<void()> act;
    };
    QList<Waiting> m_waiting;

    int find(const QWidget *control) const
    {
        for (int i = 0; i < m_waiting.size(); ++i)
            if (m_waiting.at(i).control == control)
                return i;
        return -1;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::MouseMove || m_waiting.isEmpty() || !watched->isWidgetType())
            return false;
        QWidget *const under = static_cast<QWidget *>(watched);
        const QPoint global = static_cast<QMouseEvent *>(e)->globalPos();
        // Outer controls first, as their enters came.
        QList<Waiting> due;
        for (int i = 0; i < m_waiting.size();) {
            QWidget *const c = m_waiting.at(i).control;
            if (!c) {
                m_waiting.removeAt(i);
                continue;
            }
            // A pressed button keeps the movements while the pointer is
            // elsewhere: only a movement over the control counts.
            if ((c == under || c->isAncestorOf(under)) && c->rect().contains(c->mapFromGlobal(global))) {
                due << m_waiting.at(i);
                m_waiting.removeAt(i);
                continue;
            }
            ++i;
        }
        for (const Waiting &d : due)
            if (d.control)
                d.act();
        return false;
    }

private:
    explicit Watch(QObject *parent) : QObject(parent) {}
};

} // namespace

namespace PointerMove {

void entered(QWidget *control, std::function<void()> act)
{
    Watch *w = Watch::get();
    if (!control || !w)
        return;
    const int i = w->find(control);
    if (i >= 0)
        w->m_waiting.removeAt(i);
    w->m_waiting.append({control, std::move(act)});
}

void left(QWidget *control)
{
    Watch *w = Watch::get();
    if (!w)
        return;
    const int i = w->find(control);
    if (i >= 0)
        w->m_waiting.removeAt(i);
}

} // namespace PointerMove
