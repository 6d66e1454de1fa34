// Simulated device library: video inputs, video outputs and audio.
#include "dalsim_core.h"

using namespace dalsim;

extern "C" {

// ========================================================================
// Video inputs
// ========================================================================
int DalVinSetCb(DalVinCb cb, void *ctx)
{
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
    return ch >= 0 && ch < 32 && item >= 0 && item <= 3 ? 0 : -1;
}

int DalVinSetCamOff(int ch, int off)
{
    J("ch:%d off:%d", ch, off);
    return ch >= 0 && ch < 32 ? 0 : -1;
}

int DalVinSetMd(int ch, int sens, const unsigned char *mask128)
{
    int bits = 0;
    if (mask128)
        for (int i = 0; i < 128; ++i)
            bits += __builtin_popcount(mask128[i]);
    J("ch:%d sens:%d mask:%s%d", ch, sens, mask128 ? "" : "null/", bits);
    return ch >= 0 && ch < 32 ? 0 : -1;
}

int DalVinSetMdTrace(int ch, int on)
{
    J("ch:%d on:%d", ch, on);
    return 0;
}

int DalVinSetPrivacy(int ch, int idx, double x, double y, double w, double h)
{
    J("ch:%d idx:%d %.3f %.3f %.3f %.3f", ch, idx, x, y, w, h);
    return ch >= 0 && ch < 32 ? 0 : -1;
}

// ========================================================================
// Video outputs
// ========================================================================
int DalVoutSetCaps(int out, int res)
{
    J("out:%d res:%d", out, res);
    if (out < 0 || out > 2)
        return -1;
    LOCK;
    if (out == 0) {
        if (res < 0 || res >= (int)sim().prof.outRes.size())
            return -1;
        sim().dev.mainRes = res;
    }
    return 0;
}

int DalVoutSetLayout(int out, int layout, const int cams[32])
{
    std::string list;
    if (cams)
        for (int i = 0; i < 8; ++i)
            list += fmt("%s%d", i ? "," : "", cams[i]);
    J("out:%d lay:%d cams:%s", out, layout, list.c_str());
    if (out < 0 || out > 2 || !cams || !Profile::layoutDef(layout))
        return -1;
    LOCK;
    sim().dev.layout[out] = layout;
    memcpy(sim().dev.cams[out], cams, sizeof sim().dev.cams[out]);
    return 0;
}

int DalVoutGetLayoutInfo(int out, int flags, int *count, VidWnd wnd[32])
{
    J("out:%d flags:%d", out, flags);
    if (out < 0 || out > 2 || !count)
        return -1;
    LOCK;
    Sim &s = sim();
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
    int n = Profile::layoutCells(s.dev.layout[out], w, h, cells);
    for (int i = 0; i < n; ++i) {
        int cam = s.dev.cams[out][i];
        cells[i].ch = cam >= 0 && cam < s.prof.cameras ? cam : -1;
        cells[i].show = cells[i].ch >= 0;
    }
    *count = n;
    if (wnd)
        memcpy(wnd, cells, sizeof(VidWnd) * (size_t)n);
    return n;
}

int DalVoutNumCell(int layout)
{
    J("lay:%d", layout);
    const LayoutDef *d = Profile::layoutDef(layout);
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

int DalVoutSetPip(int out, int ch, int x, int y, int w, int h)
{
    J("out:%d ch:%d %d,%d %dx%d", out, ch, x, y, w, h);
    return 0;
}

int DalVoutSetViw(int out, int x, int y, int w, int h)
{
    J("out:%d %d,%d %dx%d", out, x, y, w, h);
    return 0;
}

int DalVoutZoom(double ratio, double x, double y)
{
    J("ratio:%.2f x:%.2f y:%.2f", ratio, x, y);
    LOCK;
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
    return level >= 0 && level <= 7 ? 0 : -1;
}

int DalVoutSetCSC(int out, int item, int value)
{
    J("out:%d item:%d value:%d", out, item, value);
    return item >= 0 && item <= 3 ? 0 : -1;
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
    return ch >= -1 && ch < sim().prof.audios ? 0 : -1;
}

} // extern "C"

void DalSimSetCameraFps(int ch, double fps)
{
    if (ch < 0 || ch >= 32)
        return;
    LOCK;
    sim().dev.vinFps[ch] = fps;
}
