// Simulated device library: PTZ cameras on the serial bus.  Each address
// keeps its driver, speeds, position and presets; moves run on the
// simulated clock.
#include "dalsim_core.h"

using namespace dalsim;

namespace {

const int kPresets = 32;

// With the lock held: the moves of camera `addr` advanced to the simulated
// time now.
DalSimPtz &foldPtz(int addr)
{
    Device &d = sim().dev;
    DalSimPtz &p = d.ptz[addr];
    p = ptzNow(d, addr);
    d.ptzSince[addr] = d.simTime;
    return p;
}

} // namespace

DalSimPtz dalsim::ptzNow(const Device &d, int addr)
{
    const auto it = d.ptz.find(addr);
    DalSimPtz p = it != d.ptz.end() ? it->second : DalSimPtz();
    const auto since = d.ptzSince.find(addr);
    if (since != d.ptzSince.end() && p.moving) {
        const int secs = (int)std::max<int64_t>(0, d.simTime - since->second);
        auto runs = [&](int cmd) { return (p.moving >> cmd) & 1 ? secs : 0; };
        p.pan += (runs(1) - runs(0)) * p.speedPan;
        p.tilt += (runs(2) - runs(3)) * p.speedTilt;
        p.zoom += (runs(4) - runs(5)) * p.speedPan;
    }
    return p;
}

extern "C" {

int DalPtzFindDriver(const char *name)
{
    J("%s", textArg(name).c_str());
    if (!name)
        return -1;
    LOCK;
    const auto &d = sim().prof.ptzDrivers;
    for (size_t i = 0; i < d.size(); ++i)
        if (d[i] == name)
            return (int)i;
    return -1;
}

int DalPtzSetAddr(int addr, int driver, int baud, int speedPan, int speedTilt)
{
    J("addr:%d drv:%d baud:%d pan:%d tilt:%d", addr, driver, baud, speedPan, speedTilt);
    LOCK;
    if (driver < 0 || driver >= (int)sim().prof.ptzDrivers.size())
        return -1;
    DalSimPtz &p = foldPtz(addr);
    p.driver = driver;
    p.baud = baud;
    p.speedPan = speedPan;
    p.speedTilt = speedTilt;
    return 0;
}

int DalPtzLinkCamAddr(int ch, int addr)
{
    J("ch:%d addr:%d", ch, addr);
    if (ch < 0 || ch >= 32)
        return -1;
    LOCK;
    sim().dev.ptzCamAddr[ch] = addr;
    sim().dev.ptzCamLinked[ch] = true;
    return 0;
}

int DalPtzCmd(int addr, int type)
{
    J("addr:%d type:%d", addr, type);
    if (type < 0 || type > 9)
        return -1;
    LOCK;
    DalSimPtz &p = foldPtz(addr);
    if (p.driver < 0)
        return -1;
    p.moving |= 1 << type;
    return 0;
}

int DalPtzStop(int addr, int type)
{
    J("addr:%d type:%d", addr, type);
    if (type < 0 || type > 9)
        return -1;
    LOCK;
    DalSimPtz &p = foldPtz(addr);
    p.moving &= ~(1 << type);
    return 0;
}

int DalPtzPreset(int addr, int cmd, int preset)
{
    J("addr:%d cmd:%d preset:%d", addr, cmd, preset);
    if (cmd < PTZ_PRESET_SET || cmd > PTZ_PRESET_GOTO || preset < 0 || preset >= 256)
        return -1;
    LOCK;
    DalSimPtz &p = foldPtz(addr);
    if (preset >= kPresets)
        return 0;           // beyond what the simulated cameras keep
    const unsigned int bit = 1u << preset;
    switch (cmd) {
    case PTZ_PRESET_SET:
        p.presets |= bit;
        p.presetPos[preset][0] = p.pan;
        p.presetPos[preset][1] = p.tilt;
        p.presetPos[preset][2] = p.zoom;
        break;
    case PTZ_PRESET_CLEAR:
        p.presets &= ~bit;
        break;
    default:
        // A camera ignores a preset it does not hold.
        if (p.presets & bit) {
            p.moving = 0;
            p.pan = p.presetPos[preset][0];
            p.tilt = p.presetPos[preset][1];
            p.zoom = p.presetPos[preset][2];
            p.lastGoto = preset;
        }
        break;
    }
    return 0;
}

} // extern "C"

DalSimPtz DalSimPtzState(int addr)
{
    LOCK;
    return foldPtz(addr);
}

int DalSimPtzCamAddr(int ch)
{
    if (ch < 0 || ch >= 32)
        return -1;
    LOCK;
    return sim().dev.ptzCamLinked[ch] ? sim().dev.ptzCamAddr[ch] : -1;
}

void DalSimZoom(double *ratio, double *x, double *y)
{
    LOCK;
    const Device &d = sim().dev;
    if (ratio)
        *ratio = d.zoomRatio;
    if (x)
        *x = d.zoomX;
    if (y)
        *y = d.zoomY;
}
