#ifndef TOUTLINETEXT_H
#define TOUTLINETEXT_H

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

#include "texthelpers.h"

// Light text with a one-pixel dark outline, readable over any picture: the
// text in dark at the eight offsets around (1, 1), then in light at (1, 1).
inline void drawOutlinedText(QPainter *p, const QRect &box, int flags, const QString &text)
{
    p->setPen(QColor(16, 16, 16));
    for (int dy = 0; dy <= 2; ++dy)
        for (int dx = 0; dx <= 2; ++dx)
            if (dx != 1 || dy != 1)
                drawFittedText(p, box.translated(dx, dy), flags, text);
    p->setPen(QColor(240, 240, 240));
    drawFittedText(p, box.translated(1, 1), flags, text);
}

#endif
