// Simulated device library: video inputs, video outputs and audio.
#include "dalsim_core.h"

using namespace dalsim;

// Works out where each cell of an output lies and which camera it shows. It reads device state
// without locking, so the caller must hold s.m.
int dalsim::outputCells(const Sim &s, int out, int w, int h, VidWnd cells[32])
{
    const int *v = s.dev.viw[out];
    int ox = 0, oy = 0;
    // The view window counts only if it has a size and begins inside the output; otherwise the
    // whole output is used. It is cut at the edges: on 1280x720 a window at 100,50 of 1300x400
    // becomes 1180x400.
    if (v[2] > 0 && v[3] > 0 && v[0] < w && v[1] < h) {
        ox = v[0];
        oy = v[1];
        w = std::min(v[2], w - v[0]);
        h = std::min(v[3], h - v[1]);
    }
    const int n = Profile::layoutCells(s.dev.layout[out], w, h, cells);
    for (int i = 0; i < n; ++i) {
        const int cam = s.dev.cams[out][i];
        // The layout is computed from 0,0, so each cell is moved to the window's corner.
        cells[i].x += ox;
        cells[i].y += oy;
        // A camera number that the profile does not have becomes -1, and the cell is then not
        // shown.
        cells[i].ch = cam >= 0 && cam < s.prof.cameras ? cam : -1;
        cells[i].show = cells[i].ch >= 0;
    }
    return n;
}

extern "C" {

// ========================================================================
// Video inputs
// ========================================================================
int DalVinSetCb(DalVinCb cb, void *ctx)
{
    // J comes ahead of the checks here and in the calls below, so refused calls are noted too.
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    sim().cb.vin = cb; sim().cb.vinCtx = ctx;
    return 0;
}

int DalVinSetCaps(int ch, int vridx, int progressive, double fps)
{
    J("ch:%d vridx:%d prog:%d fps:%.2f", ch, vridx, progressive, fps);
    return ch >= 0 && ch < 32 ? 0 : -1;
}

int DalVinSetCSC(int ch, int item, int value)
{
    J("ch:%d item:%d value:%d", ch, item, value);
    if (ch < 0 || ch >= 32 || item < 0 || item > 3)
        return -1;
    LOCK;
    sim().dev.vinCsc[ch][item] = value;
    return 0;
}

int DalVinSetCamOff(int ch, int off)
{
    J("ch:%d off:%d", ch, off);
    if (ch < 0 || ch >= 32)
        return -1;
    LOCK;
    sim().dev.camOff[ch] = off ? 1 : 0;
    return 0;
}

int DalVinSetMd(int ch, int sens, const unsigned char *mask128)
{
    // Only the count of set bits is noted, not the mask: a full mask gives 1024. A null mask reads
    // "null/0", which sets it apart from an empty one.
    int bits = 0;
    if (mask128)
        for (int i = 0; i < 128; ++i)
            bits += __builtin_popcount(mask128[i]);
    J("ch:%d sens:%d mask:%s%d", ch, sens, mask128 ? "" : "null/", bits);
    if (ch < 0 || ch >= 32)
        return -1;
    Device::motionSetArea(ch, mask128);
    return 0;
}

int DalVinSetMdTrace(int ch, int on)
{
    J("ch:%d on:%d", ch, on);
    Device::motionSetTrace(ch, on);
    return 0;
}

// DalVinSetPrivacy: dalsim_privacy.cpp.

// ========================================================================
// Video outputs
// ========================================================================
int DalVoutSetCaps(int out, int res)
{
    J("out:%d res:%d", out, res);
    if (out < 0 || out > 2)
        return -1;
    LOCK;
    Sim &s = sim();
    // What res means depends on the output: an index into outRes for output 0, an index into
    // hdspot for output 2 when that list is not empty, and otherwise any number from 0 up.
    if (out == 0) {
        if (res < 0 || res >= (int)s.prof.outRes.size())
            return -1;
        // Kept besides outRes because DalVoutGetLayoutInfo and the drawing take the main output's
        // size from mainRes.
        s.dev.mainRes = res;
    } else if (out == 2 && !s.prof.hdspot.empty() && (res < 0 || res >= (int)s.prof.hdspot.size())) {
        return -1;
    } else if (res < 0) {
        return -1;
    }
    s.dev.outRes[out] = res;
    return 0;
}

int DalVoutSetLayout(int out, int layout, const int cams[32])
{
    std::string list;
    // The text lists the first 8 cameras only; all 32 are stored below.
    if (cams)
        for (int i = 0; i < 8; ++i)
            list += fmt("%s%d", i ? "," : "", cams[i]);
    J("out:%d lay:%d cams:%s", out, layout, list.c_str());
    if (out < 0 || out > 2 || !cams || !Profile::layoutDef(layout))
        return -1;
    LOCK;
    sim().dev.layout[out] = layout;
    // The size comes from the device's array: cams is a pointer here, and its sizeof would be that
    // of a pointer.
    memcpy(sim().dev.cams[out], cams, sizeof sim().dev.cams[out]);
    // A new layout is a live picture: a held one goes.
    if (out == 0)
        sim().dev.freeze = 0;
    return 0;
}

int DalVoutGetLayoutInfo(int out, int flags, int *count, VidWnd wnd[32])
{
    J("out:%d flags:%d", out, flags);
    if (out < 0 || out > 2 || !count)
        return -1;
    LOCK;
    Sim &s = sim();
    // The size used when no case below applies, such as output 2 with an empty hdspot list.
    int w = 1280, h = 720;
    if (out == 0 && s.dev.mainRes < (int)s.prof.outRes.size()) {
        w = s.prof.outRes[s.dev.mainRes].w;
        h = s.prof.outRes[s.dev.mainRes].h;
    } else if (out == 1) {
        w = 720; h = s.dev.refFps == 30 ? 480 : 576;
    } else if (out == 2 && !s.prof.hdspot.empty()) {
        w = s.prof.hdspot[0].w; h = s.prof.hdspot[0].h;
    }
    VidWnd cells[32];
    int n = outputCells(s, out, w, h, cells);
    *count = n;
    // wnd may be null when only the count is wanted. Just the n cells in use are copied, so the
    // caller's further entries stay as they were.
    if (wnd)
        memcpy(wnd, cells, sizeof(VidWnd) * (size_t)n);
    return n;
}

int DalVoutNumCell(int layout)
{
    J("lay:%d", layout);
    const LayoutDef *d = Profile::layoutDef(layout);
    // An unknown layout has 0 cells, not an error code.
    return d ? d->cells : 0;
}

int DalVoutNumBigCell(int layout)
{
    J("lay:%d", layout);
    const LayoutDef *d = Profile::layoutDef(layout);
    return d ? d->nbig : 0;
}

int DalVoutSetLive(int live)
{
    J("%d", live);
    LOCK;
    sim().dev.liveOn = live;
    return 0;
}

// Shows camera ch in a window over the output, or takes the window away when ch is negative. The
// window's place is kept then, so a later call with -1 for it brings it back there.
int DalVoutSetPip(int out, int ch, int x, int y, int w, int h)
{
    J("out:%d ch:%d %d,%d %dx%d", out, ch, x, y, w, h);
    if (out < 0 || out > 2)
        return -1;
    LOCK;
    Device &d = sim().dev;
    if (ch < 0) {
        d.pipCh[out] = -1;
        return 0;
    }
    if (ch >= sim().prof.cameras)
        return -1;
    // -1 for the window keeps the one shown: a new camera in the same place.
    if (x >= 0 && y >= 0 && w > 0 && h > 0) {
        const int win[4] = {x, y, w, h};
        memcpy(d.pip[out], win, sizeof win);
    } else if (d.pip[out][2] <= 0 || d.pip[out][3] <= 0) {
        // No place was given and none was set before, so there is nothing to keep; the state is
        // left unchanged.
        return -1;
    }
    d.pipCh[out] = ch;
    return 0;
}

// A width or height of 0 is accepted and removes the window, since outputCells then uses the whole
// output.
int DalVoutSetViw(int out, int x, int y, int w, int h)
{
    J("out:%d %d,%d %dx%d", out, x, y, w, h);
    if (out < 0 || out > 2 || x < 0 || y < 0 || w < 0 || h < 0)
        return -1;
    LOCK;
    const int win[4] = {x, y, w, h};
    memcpy(sim().dev.viw[out], win, sizeof win);
    return 0;
}

int DalVoutZoom(double ratio, double x, double y)
{
    J("ratio:%.2f x:%.2f y:%.2f", ratio, x, y);
    LOCK;
    // The small margin keeps a ratio equal to the limit from being refused through rounding. There
    // is no lower limit: the drawing magnifies only above 1, and takes a negative x or y as the
    // middle.
    if (ratio > sim().prof.maxZoom + 1e-9)
        return -1;
    Device &d = sim().dev;
    d.zoomRatio = ratio;
    d.zoomX = x;
    d.zoomY = y;
    return 0;
}

int DalVoutSetAlpha(int x, int y, int w, int h, int level)
{
    J("%d,%d %dx%d level:%d", x, y, w, h, level);
    if (level < 0 || level > 7)
        return -1;
    LOCK;
    // The level goes first and the rectangle after it; DalSimOsdAlpha reads them back in this
    // order.
    const int a[5] = {level, x, y, w, h};
    memcpy(sim().dev.osdAlpha, a, sizeof a);
    return 0;
}

int DalVoutSetCSC(int out, int item, int value)
{
    J("out:%d item:%d value:%d", out, item, value);
    if (out < 0 || out > 2 || item < 0 || item > 3)
        return -1;
    LOCK;
    sim().dev.voutCsc[out][item] = value;
    return 0;
}

int DalVoutSetCovert(int ch, int on)
{
    J("ch:%d on:%d", ch, on);
    if (ch < 0 || ch >= 32)
        return -1;
    LOCK;
    sim().dev.covert[ch] = on ? 1 : 0;
    return 0;
}

// ========================================================================
// Audio
// ========================================================================
int DalAinLink(const int links[32])
{
    std::string list;
    if (links)
        for (int i = 0; i < 16; ++i)
            list += fmt("%s%d", i ? "," : "", links[i]);
    J("%s", list.c_str());
    return links ? 0 : -1;
}

int DalAoutSet(int ch)
{
    J("ch:%d", ch);
    LOCK;
    // -1 is accepted besides the profile's channels: with 4 audios, -1 to 3 pass. The lock is for
    // reading the profile; the channel is not stored.
    return ch >= -1 && ch < sim().prof.audios ? 0 : -1;
}

} // extern "C"

// Sets the rate that a simulated camera delivers. It has no J line, so a test's own setting does
// not show among the program's calls; a channel outside 0 to 31 is ignored.
void DalSimSetCameraFps(int ch, double fps)
{
    if (ch < 0 || ch >= 32)
        return;
    LOCK;
    sim().dev.vinFps[ch] = fps;
}
