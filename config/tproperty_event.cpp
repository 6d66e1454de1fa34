// Settings groups EVENT and ALARM: which events start each camera's event
// recording, and what the sensor inputs, alarm outputs and preset moves do.
//
// Entries at or above the device's counts are neither read nor written; the
// loaders start from the whole factory record, so those entries always hold
// factory values and whole-record comparisons stay defined.
#include "tproperty.h"

#include "tproperty_walk.h"

#include <cstring>

using Ini::key;

namespace {

// Event matrix cells: 0 nothing, 1 sensor, 2 motion, 3 all three, 4 text.
const int s_cellSensor = 1;
const int s_cellAll = 3;
const int s_cellMax = 4;

// The numbers of a preset row in the file, whatever the camera count.
const int s_presetRowLength = 32;

// The three slots after the relays, in slot order.
const char *const s_extraSlots[] = {"buzzer", "popup", "spotpopup"};

struct FlagRowKey {
    const char *key;
    unsigned char (PropAlarmOut::*flags)[PROP_MAX_CH];
    bool perSensor;          // one flag per sensor input, else all 16 columns
};

const FlagRowKey s_flagKeys[] = {
    {"sensorOn%02d", &PropAlarmOut::sensorOn, true},
    {"motionOn%02d", &PropAlarmOut::motionOn, false},
    {"vlossOn%02d", &PropAlarmOut::vlossOn, false},
    {"txtinOn%02d", &PropAlarmOut::txtinOn, false},
};

struct PresetMapKey {
    const char *key;
    int (PropAlarm::*map)[PROP_MAX_CH][PROP_MAX_CH];
    bool bySensor;           // rows are sensor inputs, else cameras
};

const PresetMapKey s_presetKeys[] = {
    {"preset_motion[%d]", &PropAlarm::preset_motion, false},
    {"preset_sensor[%d]", &PropAlarm::preset_sensor, true},
};

} // namespace

// ---- EVENT ----

void TProperty::setDefaultEvent()
{
    memset(&m_event, 0, sizeof m_event);
    const int cams = Ini::boundCount(m_devices.videos, PROP_MAX_CH);
    for (int i = 0; i < cams; ++i)
        m_event.evts[i][i] = s_cellAll;
}

void TProperty::loadEvent()
{
    setDefaultEvent();
    const int cams = Ini::boundCount(m_devices.videos, PROP_MAX_CH);
    for (int i = 0; i < cams; ++i) {
        const QByteArray row = Ini::readText(*this, key("evts%02d", i), QByteArray()).left(PROP_MAX_CH);
        for (int j = 0; j < cams; ++j) {
            unsigned char &cell = m_event.evts[i][j];
            const int digit = Ini::digitAt(row, j);
            // 9, a non-digit or a missing character keeps the factory cell;
            // 5 to 8 are no event kind.
            if (digit >= 0 && digit <= 8)
                cell = digit > s_cellMax ? 0 : digit;
            // A column without a sensor input cannot start on its sensor.
            if (j >= m_devices.sensors && cell == s_cellSensor)
                cell = s_cellAll;
        }
    }
}

void TProperty::saveEvent()
{
    const int cams = Ini::boundCount(m_devices.videos, PROP_MAX_CH);
    for (int i = 0; i < cams; ++i)
        setValue(key("evts%02d", i), Ini::digitRow(m_event.evts[i], cams));
}

// ---- ALARM ----

namespace {

// "relay%d" for the relays, then the buzzer and the two pop-ups in the last
// three slots in use.
QString slotPrefix(const PropDevices &dev, int slot)
{
    const int relays = dev.alarmouts - 3;
    if (slot < relays)
        return key("relay%d", slot);
    return QLatin1String(s_extraSlots[qBound(0, slot - relays, 2)]);
}

// Rows of a preset map in the file: one per camera; the sensor map also
// covers every sensor input, because the preset window offers a row per
// sensor input, which a device with more sensor inputs than cameras would
// otherwise lose on saving.
int presetRows(const PropDevices &dev, bool bySensor)
{
    const int rows = bySensor ? qMax(dev.videos, dev.sensors) : dev.videos;
    return Ini::boundCount(rows, PROP_MAX_CH);
}

// One row of a preset map: 32 numbers, the cameras' presets, then zeros.
void presetRow(TProperty &s, bool write, const QString &k, int *row, int cams)
{
    int values[s_presetRowLength] = {};
    if (write) {
        for (int c = 0; c < cams; ++c)
            values[c] = row[c];
        s.setValue(k, Ini::numberRow(values, s_presetRowLength, "%d"));
    } else {
        const QByteArray zeros = QByteArray("0 ").repeated(s_presetRowLength);
        Ini::scanNumbers(Ini::readText(s, k, zeros), values, s_presetRowLength, 0);
        for (int c = 0; c < cams; ++c)
            row[c] = values[c];
    }
}

void walkAlarm(TProperty &s, bool write, PropAlarm &a, const PropDevices &dev)
{
    IniWalk w(s, write);
    const int sensors = Ini::boundCount(dev.sensors, PROP_MAX_CH);
    const int cams = Ini::boundCount(dev.videos, PROP_MAX_CH);
    const int outCount = Ini::boundCount(dev.alarmouts, PROP_MAX_ALARMOUT);

    w.flagRow(key("sensortype%02d", 0), a.sensortype, sensors, QByteArray());
    for (int k = 0; k < outCount; ++k) {
        PropAlarmOut &out = a.outputs[k];
        if (k < dev.alarmouts - 3)
            w.text(key("name%02d", k), out.name);
        w.num(slotPrefix(dev, k) + key("_dur%02d", k), out.dur);
        for (const FlagRowKey &f : s_flagKeys) {
            unsigned char *flags = out.*f.flags;
            w.flagRow(key(f.key, k), flags, f.perSensor ? sensors : PROP_MAX_CH,
                      Ini::flagRow(flags, PROP_MAX_CH).toLatin1());
        }
    }
    w.num(QStringLiteral("dur_preset"), a.dur_preset);
    for (const PresetMapKey &p : s_presetKeys) {
        for (int r = 0; r < presetRows(dev, p.bySensor); ++r)
            presetRow(s, write, key(p.key, r), (a.*p.map)[r], cams);
    }
}

} // namespace

void TProperty::makeDefaultAlarm(PropAlarm &a) const
{
    memset(&a, 0, sizeof a);
    const int outCount = Ini::boundCount(m_devices.alarmouts, PROP_MAX_ALARMOUT);
    const int sensors = Ini::boundCount(m_devices.sensors, PROP_MAX_CH);
    for (int k = 0; k < outCount && k < m_devices.alarmouts - 3; ++k) {
        Ini::copyText(a.outputs[k].name, sizeof a.outputs[k].name, QByteArray("Alarm ") + QByteArray::number(k + 1));
        if (k < sensors)
            a.outputs[k].sensorOn[k] = 1;
    }
}

void TProperty::setDefaultAlarm()
{
    makeDefaultAlarm(m_alarm);
}

void TProperty::loadAlarm()
{
    setDefaultAlarm();
    walkAlarm(*this, false, m_alarm, m_devices);
}

void TProperty::saveAlarm()
{
    walkAlarm(*this, true, m_alarm, m_devices);
}
