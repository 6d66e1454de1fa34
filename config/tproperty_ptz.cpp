// Settings groups PTZ, PRESET and CONTROL: the PTZ port of each camera, its
// presets and tour, and the system keyboard, remote control and key beep.
//
// Cameras at or above the camera count are neither read nor written; the
// loaders start from the whole factory record, so those entries always hold
// factory values and whole-record comparisons stay defined.
#include "tproperty.h"

#include "tproperty_walk.h"

#include <cstring>

using Ini::key;

namespace {

// Lengths of the option lists the range checks follow.
const unsigned int s_ptzAddrChoices = 256;     // IDX_DATA_PTZ_ADDR: 0..255
const unsigned int s_baudRateChoices = 6;      // IDX_DATA_BAUDRATE: 2400..115200
const unsigned int s_ptzDwellChoices = 59;     // IDX_DATA_PTZ_DWELL: 2..60 s
const unsigned int s_remoteIdChoices = 101;    // IDX_DATA_REMOTE_ID: All, 00..99

const int s_baud4800 = 1;
const int s_speedDefault = 3;
const unsigned int s_speedMax = 6;
const int s_presetCount = 32;                  // presets and tour steps per camera

} // namespace

// ---- PTZ ----

namespace {

void walkPtz(IniWalk &w, PropPtz &p, int cams)
{
    for (int i = 0; i < cams; ++i) {
        PropPtzItem &item = p.data[i];
        w.text(key("driver%02d", i), item.driver);
        w.num(key("addr%02d", i), item.addr);
        w.num(key("baud%02d", i), item.baud);
    }
}

// Four keys per camera, then the step, the switch and the name of each of
// the 32 presets together.
void walkPreset(IniWalk &w, PropPreset &p, int cams)
{
    for (int i = 0; i < cams; ++i) {
        PropPresetItem &item = p.data[i];
        w.num(key("dur%02d", i), item.dur);
        w.num(key("speedpan%02d", i), item.speedpan);
        w.num(key("speedtilt%02d", i), item.speedtilt);
        w.flag(key("tourOn%02d", i), item.tourOn);
        for (int j = 0; j < s_presetCount; ++j) {
            w.num(key("data%02d_seq%02d", i, j), item.seq[j]);
            w.flag(key("data%02d_on%02d", i, j), item.presets[j].on);
            w.text(key("data%02d_name%02d", i, j), item.presets[j].name);
        }
    }
}

void walkControl(IniWalk &w, PropControl &c)
{
    w.num(QStringLiteral("control"), c.control);
    w.num(QStringLiteral("controlid"), c.controlid);
    w.num(QStringLiteral("dvrid"), c.dvrid);
    w.num(QStringLiteral("keybuzzer"), c.keybuzzer);
}

} // namespace

void TProperty::setDefaultPtz()
{
    memset(&m_ptz, 0, sizeof m_ptz);
    for (PropPtzItem &item : m_ptz.data)
        item.baud = s_baud4800;
}

void TProperty::loadPtz()
{
    setDefaultPtz();
    const int cams = Ini::boundCount(m_devices.videos, PROP_MAX_CH);
    IniWalk w(*this, false);
    walkPtz(w, m_ptz, cams);
    for (int i = 0; i < cams; ++i) {
        PropPtzItem &item = m_ptz.data[i];
        item.addr = Ini::atMostU(item.addr, s_ptzAddrChoices - 1, 0);
        item.baud = Ini::atMostU(item.baud, s_baudRateChoices - 1, 0);
    }
}

void TProperty::savePtz()
{
    IniWalk w(*this, true);
    walkPtz(w, m_ptz, Ini::boundCount(m_devices.videos, PROP_MAX_CH));
}

// ---- PRESET ----

void TProperty::makeDefaultPreset(PropPreset &p)
{
    memset(&p, 0, sizeof p);
    for (PropPresetItem &item : p.data) {
        item.speedpan = s_speedDefault;
        item.speedtilt = s_speedDefault;
    }
}

void TProperty::setDefaultPreset()
{
    makeDefaultPreset(m_preset);
}

void TProperty::loadPreset()
{
    setDefaultPreset();
    const int cams = Ini::boundCount(m_devices.videos, PROP_MAX_CH);
    IniWalk w(*this, false);
    walkPreset(w, m_preset, cams);
    // The byte fields hold the low eight bits of the number read, a step
    // its low sixteen bits; each is checked as it is stored.
    for (int i = 0; i < cams; ++i) {
        PropPresetItem &item = m_preset.data[i];
        item.dur = static_cast<unsigned char>(Ini::atMostU(item.dur, s_ptzDwellChoices - 1, 0));
        item.speedpan = static_cast<unsigned char>(Ini::atMostU(item.speedpan, s_speedMax, 0));
        item.speedtilt = static_cast<unsigned char>(Ini::atMostU(item.speedtilt, s_speedMax, 0));
        // A step names a preset 1..32; 0 sends the tour back to step 0.
        for (short &step : item.seq)
            step = static_cast<short>(Ini::atMostU(step, s_presetCount, 0));
    }
}

void TProperty::savePreset()
{
    IniWalk w(*this, true);
    walkPreset(w, m_preset, Ini::boundCount(m_devices.videos, PROP_MAX_CH));
}

// ---- CONTROL ----

void TProperty::setDefaultControl()
{
    memset(&m_control, 0, sizeof m_control);
    m_control.dvrid = m_default.dvr_id;
    m_control.keybuzzer = 1;
}

void TProperty::loadControl()
{
    setDefaultControl();
    IniWalk w(*this, false);
    walkControl(w, m_control);
    m_control.dvrid = Ini::atMostU(m_control.dvrid, s_remoteIdChoices - 1, 0);
}

void TProperty::saveControl()
{
    IniWalk w(*this, true);
    walkControl(w, m_control);
}
