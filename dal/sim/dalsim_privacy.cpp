// Simulated device library: the privacy masks of the video inputs.  The
// board blanks one box of each camera's picture before the picture reaches
// any output or encoder, so the box shows on the video plane wherever the
// camera is shown (cells and the PIP window).
#include "dalsim_privacy.h"
#include "dalsim_test.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

using namespace dalsim;

namespace {

// The flat colour of a blanked area.
const QColor kMaskColor(72, 72, 72);

double clamp01(double v)
{
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

// The part of r that box (x, y, w, h in parts of the picture) covers.
QRect boxIn(const QRect &r, const double box[4])
{
    if (box[2] <= 0 || box[3] <= 0 || r.isEmpty())
        return QRect();
    const int x0 = r.x() + int(box[0] * r.width() + 0.5);
    const int y0 = r.y() + int(box[1] * r.height() + 0.5);
    const int x1 = r.x() + int((box[0] + box[2]) * r.width() + 0.5);
    const int y1 = r.y() + int((box[1] + box[3]) * r.height() + 0.5);
    return QRect(x0, y0, x1 - x0, y1 - y0).intersected(r);
}

bool privacyOf(int ch, double box[4])
{
    std::lock_guard<std::mutex> g(sim().m);
    dalsim::privacyBoxOf(sim(), ch, box);
    return box[2] > 0 && box[3] > 0;
}

} // namespace

extern "C" int DalVinSetPrivacy(int ch, int idx, double x, double y, double w, double h)
{
    J("ch:%d idx:%d %.3f %.3f %.3f %.3f", ch, idx, x, y, w, h);
    if (ch < 0 || ch >= 32 || idx < 0)
        return -1;
    LOCK;
    Sim &s = sim();
    if (idx >= 4)
        return -1;
    // Only the first box of a camera is drawn; the others are accepted.
    if (idx != 0)
        return 0;
    x = clamp01(x);
    y = clamp01(y);
    double *box = s.dev.privacy[ch];
    box[0] = x;
    box[1] = y;
    box[2] = clamp01(x + std::max(0.0, w)) - x;
    box[3] = clamp01(y + std::max(0.0, h)) - y;
    return 0;
}

namespace dalsim {

void privacyBoxOf(const Sim &s, int ch, double box[4])
{
    if (ch < 0 || ch >= 32)
        memset(box, 0, 4 * sizeof(double));
    else
        memcpy(box, s.dev.privacy[ch], 4 * sizeof(double));
}

void drawPrivacyRect(QPainter &p, const QRect &r, const double box[4])
{
    const QRect b = boxIn(r, box);
    if (b.isEmpty())
        return;
    p.fillRect(b, kMaskColor);
}

} // namespace dalsim

bool DalSimPrivacy(int ch, double box[4])
{
    double b[4] = {};
    const bool on = privacyOf(ch, b);
    if (box)
        memcpy(box, b, sizeof b);
    return on;
}

DalSimRect DalSimPrivacyRect(int ch, int x, int y, int w, int h)
{
    DalSimRect out;
    double box[4];
    if (!privacyOf(ch, box))
        return out;
    const QRect b = boxIn(QRect(x, y, w, h), box);
    out.x = b.x();
    out.y = b.y();
    out.w = b.width();
    out.h = b.height();
    return out;
}

void DalSimSetPrivacyLimit(double cx, double cy)
{
    std::lock_guard<std::mutex> g(sim().m);
    sim().dev.privacyLimit[0] = cx > 0 ? cx : 0;
    sim().dev.privacyLimit[1] = cy > 0 ? cy : 0;
}
