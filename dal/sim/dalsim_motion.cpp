// Simulated device library: motion detection on the test pictures.
//
// Every live camera's test picture has a bar that crosses it in four
// seconds (drawn by the video plane).  At each clock tick the cameras whose
// motion trace is on report as moving the cells of their motion grid
// (md_row rows of md_col cells) that the bar passed over since the last
// tick, restricted to the camera's detection area.  A camera without
// signal or switched off has no picture and reports no motion.
//
// As one of the board's own event sources (dalsim_events.cpp), a camera
// whose area the bar crosses reports motion (CBT_VIN_MD on, and the record
// database's motion item) at the first tick in which the bar passed over a
// watched cell, and its end after kMotionQuiet ticks in which it passed
// over none.  A camera given no area watches nothing.  The sensitivity is
// not modelled: the bar is motion at every level.
#include "dalsim_core.h"
#include "dalsim_recdb.h"
#include "dalsim_test.h"

#include <cstring>

using namespace dalsim;

namespace {

// Where the bar's left edge is at time ms, as a fraction of the picture
// width less the bar (the video plane's phase for camera ch).
double barPhase(int64_t ms, int ch)
{
    return double((ms + int64_t(ch) * 250) % 4000) / 4000.0;
}

const double kBarWidth = 1.0 / 40.0;   // of the picture width
const double kBarTop = 0.6;            // of the picture height
const double kBarBottom = 0.8;
// Ticks without motion in the area that end a camera's motion event.
const int kMotionQuiet = 5;

// Sets the cells of columns whose span meets [x0, x1] (fractions).
void markColumns(unsigned rows[32], int nrows, int ncols, double x0, double x1, int r0, int r1)
{
    if (x1 < x0)
        return;
    int c0 = int(x0 * ncols);
    int c1 = int(x1 * ncols);
    c0 = std::max(0, std::min(c0, ncols - 1));
    c1 = std::max(0, std::min(c1, ncols - 1));
    for (int r = r0; r <= r1 && r < nrows; ++r)
        for (int c = c0; c <= c1; ++c)
            rows[r] |= 1u << c;
}

// The cells camera ch reports as moving at tick t (lock held).
bool dalsimMotionCells(int ch, int64_t t, unsigned out[32])
{
    memset(out, 0, 32 * sizeof(unsigned));
    Sim &s = sim();
    const int nrows = std::max(0, std::min(s.prof.mdRows, 32));
    const int ncols = std::max(0, std::min(s.prof.mdCols, 32));
    if (ch < 0 || ch >= s.prof.cameras || ch >= 32 || nrows == 0 || ncols == 0)
        return false;
    if ((ch < (int)s.dev.noVideo.size() && s.dev.noVideo[ch]) || s.dev.camOff[ch])
        return false;
    // The bar between the last tick and this one: from p0 to p1, across the
    // right edge and on from the left when it wrapped.
    const double span = 1.0 - kBarWidth;
    const double p0 = barPhase((t - 1) * 1000, ch) * span;
    const double p1 = barPhase(t * 1000, ch) * span;
    const int r0 = int(kBarTop * nrows);
    const int r1 = std::min(nrows - 1, int(kBarBottom * nrows - 1e-9));
    if (p1 >= p0) {
        markColumns(out, nrows, ncols, p0, p1 + kBarWidth, r0, r1);
    } else {
        markColumns(out, nrows, ncols, p0, 1.0, r0, r1);
        markColumns(out, nrows, ncols, 0.0, p1 + kBarWidth, r0, r1);
    }
    if (s.dev.mdMaskSet[ch])
        for (int r = 0; r < 32; ++r)
            out[r] &= s.dev.mdMask[ch][r];
    return true;
}

} // namespace

void Device::motionSetArea(int ch, const unsigned char *mask128)
{
    if (ch < 0 || ch >= 32 || !mask128)
        return;
    LOCK;
    Device &d = sim().dev;
    memcpy(d.mdMask[ch], mask128, sizeof d.mdMask[ch]);
    d.mdMaskSet[ch] = true;
}

void Device::motionSetTrace(int ch, int on)
{
    if (ch < 0 || ch >= 32)
        return;
    LOCK;
    sim().dev.mdTrace[ch] = on ? 1 : 0;
}

void Device::motionTick(int64_t t, bool manual)
{
    std::vector<std::pair<int, std::vector<unsigned char>>> states;
    // The cameras whose motion event begins (on) or ends.
    std::vector<std::pair<int, int>> events;
    {
        LOCK;
        Sim &s = sim();
        Device &d = s.dev;
        const bool sources = !manual || d.sourcesManual;
        for (int ch = 0; ch < 32; ++ch) {
            unsigned rows[32];
            const bool picture = dalsimMotionCells(ch, t, rows);
            if (picture && d.mdTrace[ch]) {
                std::vector<unsigned char> md(128);
                memcpy(md.data(), rows, 128);
                states.emplace_back(ch, std::move(md));
            }
            if (!sources)
                continue;
            bool crossed = false;
            if (picture && d.mdMaskSet[ch])
                for (int r = 0; r < 32 && !crossed; ++r)
                    crossed = rows[r] != 0;
            if (crossed) {
                d.mdQuiet[ch] = 0;
                if (!d.mdOn[ch]) {
                    d.mdOn[ch] = true;
                    events.emplace_back(ch, 1);
                }
            } else if (d.mdOn[ch] && ++d.mdQuiet[ch] >= kMotionQuiet) {
                d.mdOn[ch] = false;
                d.mdQuiet[ch] = 0;
                events.emplace_back(ch, 0);
            }
        }
    }
    for (auto &st : states)
        sim().postVin(CBT_VIN_MDSTATE, st.first, 0, 1, st.second);
    for (const auto &ev : events) {
        recordEvent(1, ev.first, ev.second, nullptr);
        sim().postVin(CBT_VIN_MD, ev.first, 0, ev.second, {});
    }
}

// ---- test interface ----

int DalSimMdTrace(int ch)
{
    if (ch < 0 || ch >= 32)
        return 0;
    LOCK;
    return sim().dev.mdTrace[ch];
}

bool DalSimMdArea(int ch, unsigned rows[32])
{
    if (ch < 0 || ch >= 32)
        return false;
    LOCK;
    const Device &d = sim().dev;
    if (rows)
        memcpy(rows, d.mdMask[ch], sizeof d.mdMask[ch]);
    return d.mdMaskSet[ch];
}

bool DalSimMotionCells(int ch, int64_t t, unsigned rows[32])
{
    LOCK;
    return dalsimMotionCells(ch, t, rows);
}
