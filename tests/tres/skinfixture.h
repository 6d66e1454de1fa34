#ifndef SKINFIXTURE_H
#define SKINFIXTURE_H

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include "skinrects.h"

// A skin image with nothing but known colours: each swatch is filled with a
// decoy colour except its pixel (10, 10), which carries fixtureColor(c) of
// its colour id; the frames of the button strip have one colour each.
inline QColor fixtureColor(int clr)
{
    return QColor(10 + clr * 6, 240 - clr * 5, (clr * 37) % 256);
}

inline QColor fixtureFrameColor(int frame)
{
    static const QColor frames[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    return frames[frame];
}

inline QRect fixtureRect(int id)
{
    const SkinRect &r = styleRects[id - PIX_FIRST];
    return QRect(r.x, r.y, r.w, r.h);
}

inline bool writeSkinFixture(const QString &path)
{
    QImage img(SKIN_IMAGE_W, SKIN_IMAGE_H, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        for (int c = 0; c < CLR_SAMPLED; ++c) {
            const QRect r = fixtureRect(skinColorSwatch[c]);
            p.fillRect(r, QColor(1, 2, 3));
            p.fillRect(QRect(r.topLeft() + QPoint(10, 10), QSize(1, 1)), fixtureColor(c));
        }
        const QRect strip = fixtureRect(PIX_BUTTON);
        for (int f = 0; f < 4; ++f)
            p.fillRect(QRect(strip.x() + f * 85, strip.y(), 85, strip.height()),
                       fixtureFrameColor(f));
    }
    return img.save(path, "PNG");
}

#endif
