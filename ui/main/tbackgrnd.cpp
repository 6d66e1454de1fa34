#include "tbackgrnd.h"

#include <QPainter>

#include "tres.h"

// The cells of the live layout that the device shows (x, y, w, h in screen
// pixels).  The device interface keeps no layout table yet; until it does,
// only the screen is outlined.
static QVector<QRect> layoutCells()
{
    return QVector<QRect>();
}

TBackgrnd::TBackgrnd(QWidget *parent, int id, QSize size)
    : TDefWnd(parent, id, size)
{
}

void TBackgrnd::paintLayout(QPainter *p, const QRect &area, QSize screen,
                            const QVector<QRect> &cells)
{
    p->fillRect(area, Qt::black);
    p->setPen(QPen(QColor(230, 230, 230), 1));
    p->setBrush(Qt::NoBrush);
    // A 1-pixel outline of a rectangle w x h spans x .. x + w - 1.
    p->drawRect(QRect(QPoint(0, 0), QPoint(screen.width() - 2, screen.height() - 2)));
    for (const QRect &c : cells)
        p->drawRect(QRect(c.topLeft(), QPoint(c.x() + c.width() - 2, c.y() + c.height() - 2)));
}

// The outline follows the output size, not the window's, and the cells as
// they are at the time of painting.
void TBackgrnd::evtPaint()
{
    QPainter p(this);
    paintLayout(&p, rect(), g_res->getSize(SZ_SCREEN), layoutCells());
}
