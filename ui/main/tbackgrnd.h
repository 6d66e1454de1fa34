#ifndef TBACKGRND_H
#define TBACKGRND_H

#include <QVector>

#include "tdefwnd.h"

class QPainter;

// The plain full-screen window behind the factory board test: black, with
// the outline of the output screen and of each cell of the live layout the
// device shows, so that a tester sees where each camera's picture lies.
// No controls, no input, no signals of its own.
class TBackgrnd : public TDefWnd
{
    Q_OBJECT

public:
    TBackgrnd(QWidget *parent, int id, QSize size);

    // Fills area black and outlines the screen (0, 0)-(W - 1, H - 1) of the
    // output size W x H, then each cell (x, y)-(x + w - 1, y + h - 1).
    static void paintLayout(QPainter *p, const QRect &area, QSize screen,
                            const QVector<QRect> &cells);

protected:
    void evtPaint() override;
};

#endif
