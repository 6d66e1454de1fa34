#include "tdefwnd.h"

#include <QDebug>
#include <QTimer>

TDefWnd::TDefWnd(QWidget *parent, int id, QSize size)
    : TDefBase<QWidget>(parent, id, size, Qt::FramelessWindowHint),
      m_shown(0), m_pixBack(nullptr)
{
}

void TDefWnd::setVisible(bool visible)
{
    TDefBase<QWidget>::setVisible(visible);
    if (visible && m_raiseWhenShown)
        raise();
}

void TDefWnd::moveCenter(QWidget *over)
{
    if (!over)
        return;
    // Half the difference, rounded down to an even number.
    int x = (over->width() - width()) / 4 * 2;
    int y = (over->height() - height()) / 2;
    move(over->mapToGlobal(QPoint(x, y)));
}

void TDefWnd::hideWnd()
{
    setVisible(false);
    emit sg_showed(m_id, 0, m_region);
}

void TDefWnd::sl_shown()
{
    qDebug("TDefWnd::sl_shown.. m_id:%d", m_id);
    // Hidden again before the report ran: its hide is reported already, and
    // a late show report would make the window count as shown.
    if (!isVisible())
        return;
    emit sg_showed(m_id, 1, m_region);
}

bool TDefWnd::event(QEvent *e)
{
    if (routeLanguage(e))
        return false;
    keepFocusOnActivation(e);
    return QWidget::event(e);
}

// The show is reported from the event loop, after the window's own hooks;
// connectTo runs after evtShow, so the values a screen loads in evtShow do
// not reach its own change slots.
void TDefWnd::showEvent(QShowEvent *)
{
    setVisible(true);
    QTimer::singleShot(1, this, SLOT(sl_shown()));
    evtShow();
    connectTo();
    m_shown = 1;
}

// The explicit hide keeps a window that went with its parent hidden when the
// parent comes back.  That hide sends the window a second hide event, and a
// window that was never shown may get one too: the hooks run only once, on
// the way from shown to hidden.
void TDefWnd::hideEvent(QHideEvent *)
{
    if (!m_shown)
        return;
    evtHide();
    m_shown = 0;
    disconnectFrom();
    setVisible(false);
}
