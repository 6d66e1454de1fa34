// Alarm outputs and the buzzer.
//
// Each output slot (relays 0..R-1, the buzzer at R) is on while an event
// that drives it is active (its bit in m_alarmHeld) or while the longest hold
// of the events that ended has not run out (m_alarmDur, counted down by the
// clock tick).  An event's end therefore never shortens another's hold.
#include "tdvrapi.h"

#include "optionlists.h"
#include "tdvrapi_p.h"
#include "writehooks.h"

#include <QDebug>
#include <QMutexLocker>

#include <cstring>

namespace {

// While an event lasts, its outputs and presets hold for a year (a day for
// a PTZ preset); the disk alarm's end leaves its output on for 2 s.
const int kYear = 31536000;
const int kPresetHoldOn = 86400;
const int kPresets = 32;          // IDX_DATA_PTZ_PRESET: None, Preset1..32
const int kDiskOffHold = 2;

// Bit of an event in m_alarmHeld: kind * 16 + ch.
enum EventKind { KindSensor = 0, KindMotion = 1, KindVloss = 2, KindTxtin = 3, KindNone = -1 };

EventKind kindOf(int type)
{
    switch (type) {
    case SIG_IO_SENSOR: return KindSensor;
    case SIG_VIN_MD: return KindMotion;
    case SIG_VIN_VL: return KindVloss;
    case SIG_POS_TEXTIN: return KindTxtin;
    default: return KindNone;
    }
}

// The byte of the output record that makes it follow that event of ch.
bool follows(const PropAlarmOut &out, EventKind kind, int ch)
{
    switch (kind) {
    case KindSensor: return out.sensorOn[ch];
    case KindMotion: return out.motionOn[ch];
    case KindVloss: return out.vlossOn[ch];
    case KindTxtin: return out.txtinOn[ch];
    default: return false;
    }
}

int holdSeconds(int index)
{
    return g_config->getvaluefromindex(IDX_DATA_ALARM_DUR, index);
}

int sensorCount()
{
    return qBound(0, workGroup<PropDevices>(IDX_PROP_DEVICES)->sensors, int(PROP_MAX_CH));
}

} // namespace

int TDVRAPI::relayCount()
{
    // The buzzer slot must stay inside the ALARM table and a relay bit inside
    // the relay mask.
    const int outputs = workGroup<PropDevices>(IDX_PROP_DEVICES)->alarmouts;
    return qBound(0, outputs - 3, int(PROP_MAX_ALARMOUT) - 3);
}

// An output on or off at the device.  With m_alarmMutex held.
void TDVRAPI::switchSlot(int slot, int relays, int on)
{
    if (slot == relays)
        DalIoRunBuzzer(on ? 1 : 0);
    else
        DalIoRunAlarm(1 << slot, on ? 1 << slot : 0);
}

// An output is held for `seconds` more (never less than it already is) and
// switched on when it was off.  With m_alarmMutex held.
void TDVRAPI::holdSlot(int slot, int relays, int seconds)
{
    const bool wasOn = m_alarmHeld[slot] || (m_alarmDiskHeld & (1u << slot)) || m_alarmDur[slot] > 0;
    if (!wasOn) {
        switchSlot(slot, relays, 1);
        if (slot < relays)
            qDebug("=============== fireAlarmout find ch:%d ===============", slot);
    }
    m_alarmDur[slot] = qMax(m_alarmDur[slot], seconds);
}

// The end of event `eventBit` (0 for an event that never held the slot):
// the slot stays on for at least `seconds` from now.  With m_alarmMutex held.
void TDVRAPI::releaseSlot(int slot, int relays, quint64 eventBit, int seconds)
{
    const bool wasOn = m_alarmHeld[slot] || (m_alarmDiskHeld & (1u << slot)) || m_alarmDur[slot] > 0;
    m_alarmHeld[slot] &= ~eventBit;
    if (!wasOn)
        switchSlot(slot, relays, 1);
    m_alarmDur[slot] = qMax(m_alarmDur[slot], seconds);
}

// Sensor and motion events send PTZ cameras to their alarm presets.
void TDVRAPI::firePresets(int type, int ch, int on)
{
    const PropAlarm *alarm = workGroup<PropAlarm>(IDX_PROP_ALARM);
    const PropPtz *ptz = workGroup<PropPtz>(IDX_PROP_PTZ);
    const int hold = on ? kPresetHoldOn : holdSeconds(alarm->dur_preset);
    const int md = type == SIG_VIN_MD ? 1 : 0;
    const int videos = numVideos();
    for (int l = 0; l < videos; ++l) {
        // 0 is no preset; a number the preset list does not offer is none.
        const int preset = md ? alarm->preset_motion[ch][l] : alarm->preset_sensor[ch][l];
        if (preset < 1 || preset > kPresets)
            continue;
        qDebug("PRESET!! md:%d cam:%d preset:%d BUSY:%d", md, l, preset, m_ptzBusy);
        if (m_ptzBusy) {
            m_ptzHold[l] = 0;
            continue;
        }
        m_ptzHold[l] = hold;
        DalPtzPreset(ptz->data[l].addr, PTZ_PRESET_GOTO, preset - 1);
    }
}

void TDVRAPI::fireAlarmout(int type, int ch, int on)
{
    qDebug("TDVRAPI::fireAlarmout.. type:%d ch:%d on:%d", type, ch, on);
    const PropAlarm *alarm = workGroup<PropAlarm>(IDX_PROP_ALARM);
    const int relays = relayCount();
    const EventKind kind = kindOf(type);

    QMutexLocker lock(&m_alarmMutex);
    if (kind != KindNone) {
        // A board may have more sensors than cameras.
        const int limit = kind == KindSensor ? sensorCount() : numVideos();
        if (ch < 0 || ch >= limit)
            return;
        const quint64 bit = quint64(1) << (kind * PROP_MAX_CH + ch);
        if (kind == KindTxtin)
            qDebug("fireAlarmout.. SIG_POS_TEXTIN.. ch:%d on:%d falarm:%d dur:%d, %d", ch, on,
                   follows(alarm->outputs[relays], kind, ch) ? 1 : 0,
                   holdSeconds(alarm->outputs[relays].dur), m_alarmDur[relays]);
        if (type == SIG_IO_SENSOR || type == SIG_VIN_MD)
            firePresets(type, ch, on);
        for (int slot = 0; slot <= relays; ++slot) {
            const PropAlarmOut &out = alarm->outputs[slot];
            const bool selected = follows(out, kind, ch);
            if (on) {
                if (!selected)
                    continue;
                holdSlot(slot, relays, 0);
                m_alarmHeld[slot] |= bit;
            } else if (selected || (m_alarmHeld[slot] & bit)) {
                releaseSlot(slot, relays, bit, holdSeconds(out.dur));
            }
        }
    } else if (type == SIG_SMART_ERROR || type == SIG_SMART_TEMP) {
        const int slot = workGroup<PropSmart>(IDX_PROP_SMART)->alarm;
        qDebug("CBT_ENC_SMART_TEMP.. sidx:%d", slot);
        if (slot >= 0 && slot <= relays)
            holdSlot(slot, relays, holdSeconds(alarm->outputs[slot].dur));
    }
}

void TDVRAPI::fireHddAlarmout(int on)
{
    const int relays = relayCount();
    const int type = workGroup<PropStorage>(IDX_PROP_STORAGE)->alarm_type;
    // Alarm type 1 drives the buzzer, 2 the first relay (when the board has
    // one), any other none.
    const int slot = type == 1 ? relays : (type == 2 && relays > 0) ? 0 : -1;
    qDebug("fireHddAlarmout HDD.. on:%d f_relay:%d f_buzzer:%d idx:%d", on, slot == 0 ? 1 : 0,
           slot == relays ? 1 : 0, slot);

    QMutexLocker lock(&m_alarmMutex);
    if (on) {
        if (slot < 0)
            return;
        qDebug("idxbuzz.. dur:%d duralarm:%d", m_alarmDur[relays], kYear);
        if (slot < relays && !m_alarmHeld[slot] && !(m_alarmDiskHeld & (1u << slot)) && m_alarmDur[slot] < 1)
            qDebug("=============== fireHddAlarmout ch:%d ===============", slot);
        holdSlot(slot, relays, 0);
        m_alarmDiskHeld |= 1u << slot;
        return;
    }
    // The end releases whatever the failure held, also after a change of
    // the alarm type.
    for (int s = 0; s <= relays; ++s) {
        if (m_alarmDiskHeld & (1u << s)) {
            m_alarmDiskHeld &= ~(1u << s);
            m_alarmDur[s] = qMax(m_alarmDur[s], kDiskOffHold);
        }
    }
}

void TDVRAPI::freeAlarmout()
{
    const int relays = relayCount();
    QMutexLocker lock(&m_alarmMutex);
    for (int slot = 0; slot <= relays; ++slot) {
        if (m_alarmDur[slot] <= 0)
            continue;
        if (--m_alarmDur[slot] > 0 || m_alarmHeld[slot] || (m_alarmDiskHeld & (1u << slot)))
            continue;
        switchSlot(slot, relays, 0);
        if (slot < relays)
            qDebug("=============== freeAlarmout find ch:%d ===============", slot);
    }
}

void TDVRAPI::readAlarmState()
{
    m_alarmBits = DalIoAlarm();
    m_buzzerState = DalIoBuzzer();
}

void TDVRAPI::alarmOff()
{
    qDebug("TDVRAPI::alarmOff");
    const int relays = relayCount();
    QMutexLocker lock(&m_alarmMutex);
    for (int r = 0; r < relays; ++r) {
        m_alarmDur[r] = 0;
        m_alarmHeld[r] = 0;
        m_alarmDiskHeld &= ~(1u << r);
        DalIoRunAlarm(1 << r, 0);
    }
}

void TDVRAPI::buzzerOff()
{
    const int relays = relayCount();
    {
        QMutexLocker lock(&m_alarmMutex);
        m_alarmDur[relays] = 0;
        m_alarmHeld[relays] = 0;
        m_alarmDiskHeld &= ~(1u << relays);
        DalIoRunBuzzer(0);
    }
    qDebug("TDVRAPI::buzzerOff");
}

int TDVRAPI::runBuzzeron(int on)
{
    qDebug("TDVRAPI::runBuzzeron:%d", on);
    DalIoRunBuzzer(on);
    return 0;
}

int TDVRAPI::runAlarm(int relay, int on)
{
    qDebug("TDVRAPI::runAlarm ch:%d on:%d", relay, on);
    if (relay >= 0 && relay < 32)
        DalIoRunAlarm(1 << relay, (on ? 1 : 0) << relay);
    return 0;
}

void TDVRAPI::alarmSetdevice()
{
    qDebug("TDVRAPI::alarmSetdevice");
    const PropAlarm *alarm = workGroup<PropAlarm>(IDX_PROP_ALARM);
    const int sensors = sensorCount();
    for (int i = 0; i < sensors; ++i)
        DalIoSetSensor(i, 1, alarm->sensortype[i] != 1 ? 1 : 0);

    // Every output off, and with it every hold: the events still active are
    // fired again below and switch their outputs on under the new settings.
    {
        QMutexLocker lock(&m_alarmMutex);
        DalIoRunBuzzer(0);
        DalIoRunAlarm(-1, 0);
        memset(m_alarmDur, 0, sizeof m_alarmDur);
        memset(m_alarmHeld, 0, sizeof m_alarmHeld);
        m_alarmDiskHeld = 0;
    }
    for (int i = 0; i < sensors; ++i) {
        if (m_camOsd[i].sensor)
            fireAlarmout(SIG_IO_SENSOR, i, m_camOsd[i].sensor);
    }
    const int videos = numVideos();
    for (int i = 0; i < videos; ++i) {
        if (m_camOsd[i].motion)
            fireAlarmout(SIG_VIN_MD, i, m_camOsd[i].motion);
        if (m_camOsd[i].vloss)
            fireAlarmout(SIG_VIN_VL, i, m_camOsd[i].vloss);
    }

    clearPtzHolds();
    m_spotPopupCh = -1;
    // Both spot sequences move on at the next tick.
    m_spotTick = workGroup<PropSpot>(IDX_PROP_SPOT)->dwell;
    m_spothdTick = workGroup<PropSpotHd>(IDX_PROP_SPOTHD)->dwell;
}

// ---- PTZ tour holds ----

void TDVRAPI::holdPtzTour(int ch, int seconds)
{
    if (ch < 0 || ch >= PROP_MAX_CH)
        return;
    QMutexLocker lock(&m_alarmMutex);
    m_ptzHold[ch] = seconds;
}

void TDVRAPI::readPtzHolds(int out[PROP_MAX_CH])
{
    QMutexLocker lock(&m_alarmMutex);
    memcpy(out, m_ptzHold, sizeof m_ptzHold);
}

void TDVRAPI::clearPtzHolds()
{
    QMutexLocker lock(&m_alarmMutex);
    memset(m_ptzHold, 0, sizeof m_ptzHold);
}

void TDVRAPI::countPtzHoldsDown()
{
    QMutexLocker lock(&m_alarmMutex);
    for (int &hold : m_ptzHold) {
        if (hold > 0) {
            const int left = hold - 1;
            WriteHooks::at(WriteHooks::PtzHoldCount);
            hold = left;
        }
    }
}
