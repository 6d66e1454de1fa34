// PTZ binding, manual PTZ commands and presets, and the digital zoom of the
// main output.
#include "tdvrapi.h"

#include "tdefault.h"
#include "tdvrapi_p.h"
#include "tptztourth.h"
#include "tres.h"

#include <QDebug>

#include <cstring>

namespace {

// Sends the PTZ settings, manual movements and preset commands to the cameras by address, and sets
// the digital zoom of the main output. ptzSetdevice binds each camera's address to a driver, baud
// rate and speeds, then clears the holds and starts the tour. ptzcontrol takes address and driver
// from the edit copy and the speeds to restore from the working copy. The preset push compares
// these two copies to find what was removed.
const int kPresetCount = 32;

// The cast is unchecked, so T has to be the type stored under idx. Any nonzero copy counts as 1.
template <class T>
T *groupOf(int idx, int copy)
{
    return static_cast<T *>(g_config->getgroup(idx, copy ? 1 : 0));
}

// The driver index of a camera's PTZ item, its name read within its field.
int findDriver(const PropPtzItem &item)
{
    const QByteArray name(item.driver, int(qstrnlen(item.driver, sizeof item.driver)));
    return DalPtzFindDriver(name.constData());
}

int scaled(int n)
{
    return g_res ? g_res->scaled(n) : n;
}

} // namespace

void TDVRAPI::ptzSetdevice(int ch, int copy)
{
    qDebug("TDVRAPI::ptzSetdevice ch:%d idx:%d", ch, copy);
    const PropPtz *ptz = groupOf<PropPtz>(IDX_PROP_PTZ, copy);
    const PropPreset *preset = groupOf<PropPreset>(IDX_PROP_PRESET, copy);
    const int oem = TDefault::currentOem();

    // Editions 6 and 12 drive the cameras through a selected system
    // keyboard when the board has no serial port of its own.
    bool viaKeyboard = false;
    if (oem == 6 || oem == 12) {
        PropDalCaps dal;
        memset(&dal, 0, sizeof dal);
        getCaps(&dal, nullptr, nullptr);
        viaKeyboard = dal.rs232 == 0 && groupOf<PropControl>(IDX_PROP_CONTROL, copy)->control > 0;
    }

    TPtztourth::forChannels(ch, [&](int i) {
        const PropPtzItem &item = ptz->data[i];
        const PropPresetItem &pre = preset->data[i];
        const QByteArray name(item.driver, int(qstrnlen(item.driver, sizeof item.driver)));
        int driver = DalPtzFindDriver(name.constData());
        if (ch < 0)
            qDebug("i:%d didx:%d rate:%d driver:%s ", i, driver, item.baud, name.constData());
        else
            qDebug("didx:%d rate:%d driver:%s", driver, item.baud, name.constData());
        // With the keyboard, driver 0 is used even if the name is unknown. Without it, an unknown
        // driver leaves this camera's binding as it was.
        if (viaKeyboard)
            driver = 0;
        else if (driver < 0)
            return;
        // The configured speeds count from 0 but are sent from 1, so a stored 0 goes out as 1.
        DalPtzSetAddr(item.addr, driver, item.baud, pre.speedpan + 1, pre.speedtilt + 1);
        DalPtzLinkCamAddr(i, item.addr);
    });

    clearPtzHolds();
    startPtzTour(ch);
}

// Types 0 to 9 are movements that start and stop with on. For types 10 to 12, on carries the
// preset number instead.
void TDVRAPI::ptzcontrol(int ch, int type, int on, int speed)
{
    if (ch < 0 || ch >= PROP_MAX_CH)
        return;
    const PropPtzItem &item = groupOf<PropPtz>(IDX_PROP_PTZ, 0)->data[ch];
    const int driver = findDriver(item);
    const bool motion = type >= 0 && type <= 9;

    if (on) {
        // One speed serves both axes. At zero or below, the speeds set earlier stay in force.
        if (speed > 0)
            DalPtzSetAddr(item.addr, driver, item.baud, speed, speed);
        if (motion)
            DalPtzCmd(item.addr, type);
    } else {
        // Every stop puts the configured speeds back first.
        const PropPresetItem &pre = workGroup<PropPreset>(IDX_PROP_PRESET)->data[ch];
        DalPtzSetAddr(item.addr, driver, item.baud, pre.speedpan + 1, pre.speedtilt + 1);
        if (motion)
            DalPtzStop(item.addr, type);
    }

    switch (type) {
    case 10:
        DalPtzPreset(item.addr, PTZ_PRESET_GOTO, on);
        break;
    case 11:
        DalPtzPreset(item.addr, PTZ_PRESET_SET, on);
        break;
    case 12:
        DalPtzPreset(item.addr, PTZ_PRESET_CLEAR, on);
        break;
    default:
        break;
    }
}

// Clears the presets that are on in the working copy but off in the edit copy. It has to run
// before the edit is taken over, since equal copies leave nothing to clear.
void TDVRAPI::ptzPresetSetdevice(int ch)
{
    if (ch < 0 || ch >= numVideos())
        return;
    const PropPresetItem &work = workGroup<PropPreset>(IDX_PROP_PRESET)->data[ch];
    const PropPresetItem &edit = groupOf<PropPreset>(IDX_PROP_PRESET, 0)->data[ch];
    const int addr = groupOf<PropPtz>(IDX_PROP_PTZ, 0)->data[ch].addr;
    for (int i = 0; i < kPresetCount; ++i) {
        if (work.presets[i].on && !edit.presets[i].on)
            DalPtzPreset(addr, PTZ_PRESET_CLEAR, i);
    }
}

void TDVRAPI::zoomcontrol(int zoom100x, int xp, int yp)
{
    qDebug("zoomcontrol zoom100x:%d xp:%d yp:%d", zoom100x, xp, yp);

    // A frozen picture runs again, and its freeze mark goes.
    if (m_fFreeze) {
        resume();
        const int width = displaySize(1).width();
        const int x = width - scaled(40);
        const int y = scaled(0);
        notifyEvent(SIG_OSD_POS_UPDATE, (x << 16) | y, (scaled(40) << 16) | scaled(30));
        m_fFreeze = 0;
    }

    // A negative zoom keeps the current one: m_zoom 1.5 gives 150. Rounding keeps a product just
    // under a whole number from losing a step.
    if (zoom100x < 0)
        zoom100x = qRound(m_zoom * 100);
    m_zoom = zoom100x / 100.0;

    double x = -1.0;
    double y = -1.0;
    // The centre is sent as a fraction: xp 25 gives 0.25 and a negative xp the middle, 0.5. At 100
    // or less both coordinates stay -1.
    if (zoom100x > 100) {
        x = xp < 0 ? 0.5 : xp / 100.0;
        y = yp < 0 ? 0.5 : yp / 100.0;
    }
    DalVoutZoom(m_zoom, x, y);
}
