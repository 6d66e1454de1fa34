#ifndef PAINTWATCH_H
#define PAINTWATCH_H

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

// The paints a widget receives while the watch lives: how many, and the
// parts of the widget they covered.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *w) : m_w(w) { w->installEventFilter(this); }
    ~PaintWatch() override { m_w->removeEventFilter(this); }

    int paints = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched == m_w && e->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent *>(e)->region();
        }
        return false;
    }

private:
    QWidget *m_w;
};

#endif
