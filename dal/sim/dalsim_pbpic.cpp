// Simulated device library: the playback picture.  While the main output
// plays back, each cell shows the recorded picture of its decoder channel
// (a darker field of the camera's colour, its number, a bar that moves with
// the playback position) with the recorded date, time and frame, or black
// where nothing was recorded there or no decoder runs.
#include "dalsim_pbpic.h"
#include "dalsim_test.h"
#include "dalsim_vplane.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>

namespace dalsim {

bool renderPlayback(QPainter &p, const QRect &screen, const VidWnd *cells, int count)
{
    PlaybackView v;
    if (!playbackState(&v))
        return false;
    p.fillRect(screen, Qt::black);
    for (int i = 0; i < count && i < 32; ++i) {
        const VidWnd &c = cells[i];
        if (c.ch < 0 || c.ch >= 32 || v.cell[c.ch].camera < 0)
            continue;
        const PlaybackCell &cell = v.cell[c.ch];
        // The frame of the position: a frame step shows in the stamp.
        const long long frames = (long long)std::floor(cell.sec * v.fps + 1e-6);
        const int s = int(frames / v.fps);
        const QString stamp = QString::asprintf("%04d/%02d/%02d %02d:%02d:%02d:%02d", cell.year, cell.month,
                                                cell.day, s / 3600, s / 60 % 60, s % 60, int(frames % v.fps));
        const double phase = std::fmod(cell.sec, 4.0) / 4.0;
        const QRect r(c.x, c.y, c.w, c.h);
        const QColor colour = QColor(QRgb(DalSimCameraColor(cell.camera))).darker(125);
        p.fillRect(r, colour);
        p.setFont(planeFont(qMax(8, r.height() / 3), true));
        p.setPen(colour.lighter(160));
        p.drawText(r, Qt::AlignCenter, QString::number(cell.camera + 1));
        const int barW = qMax(2, r.width() / 40);
        const int x = r.x() + int(phase * qMax(1, r.width() - barW));
        p.fillRect(QRect(x, r.y() + r.height() * 6 / 10, barW, r.height() / 5), QColor(220, 220, 220));
        p.setFont(planeFont(qMax(6, r.height() / 12)));
        p.setPen(Qt::white);
        p.drawText(r.adjusted(4, 0, -6, -4), Qt::AlignRight | Qt::AlignBottom, stamp);
    }
    p.setPen(QColor(40, 40, 40));
    for (int i = 0; i < count && i < 32; ++i)
        p.drawRect(QRect(cells[i].x, cells[i].y, cells[i].w, cells[i].h).adjusted(0, 0, -1, -1));
    return true;
}

} // namespace dalsim
