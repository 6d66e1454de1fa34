// Simulated device library: the picture of a PTZ camera follows its pan,
// tilt and zoom.
#include "dalsim_ptzview.h"

#include "dalsim_core.h"
#include "dalsim_vplane.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

using namespace dalsim;

namespace {

// A scene of posts and a horizon that the camera looks at: pan moves it
// sideways, tilt up and down, zoom spreads it.
void drawScene(QPainter &p, const QRect &r, const PtzView &cam)
{
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    const int spacing = qMax(12, r.width() / 8 + cam.zoom * 4);
    const int shiftX = -cam.pan * 6;
    const int shiftY = cam.tilt * 6;
    const int horizon = r.center().y() + shiftY;
    p.fillRect(QRect(r.left(), r.top(), r.width(), qBound(0, horizon - r.top(), r.height())),
               QColor(70, 110, 160));
    p.fillRect(QRect(r.left(), horizon, r.width(), qMax(0, r.bottom() - horizon + 1)), QColor(60, 100, 50));
    p.setPen(QPen(QColor(230, 230, 210), 2));
    // Posts on fixed ground positions, numbered so a move can be followed.
    const int first = (r.left() - shiftX - r.center().x()) / spacing - 1;
    for (int k = first; k < first + r.width() / spacing + 3; ++k) {
        const int x = r.center().x() + shiftX + k * spacing;
        p.drawLine(x, horizon, x, horizon - spacing / 2);
        p.drawText(QRect(x - spacing / 2, horizon + 2, spacing, spacing / 3), Qt::AlignCenter,
                   QString::number(k));
    }
    // The cross-hair of the camera's centre and its position.
    p.setPen(QPen(Qt::white, 1));
    const QPoint c = r.center();
    p.drawLine(c.x() - 10, c.y(), c.x() + 10, c.y());
    p.drawLine(c.x(), c.y() - 10, c.x(), c.y() + 10);
    p.setFont(planeFont(qMax(8, r.height() / 16)));
    QString text = QString::asprintf("PAN %d  TILT %d  ZOOM %d", cam.pan, cam.tilt, cam.zoom);
    if (cam.lastGoto >= 0)
        text += QString::asprintf("  PRESET %d", cam.lastGoto + 1);
    p.drawText(r.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop, text);
    p.restore();
}

} // namespace

namespace dalsim {

bool operator==(const PtzView &a, const PtzView &b)
{
    return a.on == b.on && a.pan == b.pan && a.tilt == b.tilt && a.zoom == b.zoom && a.lastGoto == b.lastGoto;
}

PtzView ptzViewOf(const Sim &s, int ch)
{
    PtzView v;
    if (ch < 0 || ch >= 32 || !s.dev.ptzCamLinked[ch] || s.dev.covert[ch]
        || (ch < (int)s.dev.noVideo.size() && s.dev.noVideo[ch]))
        return v;
    const auto it = s.dev.ptz.find(s.dev.ptzCamAddr[ch]);
    if (it == s.dev.ptz.end() || it->second.driver <= 0)
        return v;
    const DalSimPtz cam = ptzNow(s.dev, s.dev.ptzCamAddr[ch]);
    v.on = true;
    v.pan = cam.pan;
    v.tilt = cam.tilt;
    v.zoom = cam.zoom;
    v.lastGoto = cam.lastGoto;
    return v;
}

void drawPtzView(QPainter &p, const QRect &cell, const PtzView &v)
{
    if (v.on)
        drawScene(p, cell.adjusted(1, 1, -1, -1), v);
}

} // namespace dalsim
