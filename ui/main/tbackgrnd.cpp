#include "tbackgrnd.h"

#include <QPainter>

#include "tdvrapi.h"
#include "tres.h"

// The cells of the live layout that the device shows (x, y, w, h in screen
// pixels), as the device interface last read them.
static QVector<QRect> layoutCells()
{
    QVector<QRect> cells;
    VidWnd wnd[32];
    const int n = g_api.videoWindows(wnd);
    for (int i = 0; i < n; ++i) {
        const VidWnd &w = wnd[i];
        if (w.w > 0 && w.h > 0)
            cells.append(QRect(w.x, w.y, w.w, w.h));
    }
    return cells;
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
