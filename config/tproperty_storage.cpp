// Settings groups STORAGE and SMART: overwriting, automatic deletion and the
// missing-disk alarm, and the S.M.A.R.T. disk-health check.
#include "tproperty.h"

#include "tdefault.h"
#include "tproperty_walk.h"

#include <cstring>

using Ini::key;

namespace {

// Edition 4 watches the first disk slot from the factory on.
const int s_oemWatchFirstDisk = 4;

// Lengths of the option lists the S.M.A.R.T. checks follow.
const unsigned int s_weekdayChoices = 7;       // IDX_DATA_WEEKDAY
const unsigned int s_smartTimeChoices = 6;     // IDX_DATA_SMART_TIME
const unsigned int s_smartErrCntChoices = 7;   // IDX_DATA_SMART_ERRCNT
const unsigned int s_smartHeatChoices = 13;    // IDX_DATA_SMART_HEAT

const int s_heat55 = 9;                        // 10 + 5 * index degrees


void walkStorage(IniWalk &w, PropStorage &s, int disks)
{
    w.flag(QStringLiteral("overwrite"), s.overwrite);
    w.flag(QStringLiteral("mirror"), s.mirror);
    w.num(QStringLiteral("autodelete"), s.autodelete);
    for (int i = 0; i < disks; ++i)
        w.num(key("alarm[%02d]", i), s.alarm[i]);
    w.num(QStringLiteral("alarm_type"), s.alarm_type);
}

void walkSmart(IniWalk &w, PropSmart &s)
{
    w.flag(QStringLiteral("on"), s.on);
    w.num(QStringLiteral("alarm"), s.alarm);
    w.num(QStringLiteral("day"), s.day);
    w.num(QStringLiteral("time"), s.time);
    w.num(QStringLiteral("errorcnt"), s.errorcnt);
    w.num(QStringLiteral("heat"), s.heat);
}

} // namespace

// ---- STORAGE ----

void TProperty::setDefaultStorage()
{
    PropStorage &s = m_storage;
    memset(&s, 0, sizeof s);
    s.alarm_type = m_default.hdd_alarmout;
    s.overwrite = 1;
    if (TDefault::currentOem() == s_oemWatchFirstDisk)
        s.alarm[0] = 1;
}

void TProperty::loadStorage()
{
    setDefaultStorage();
    IniWalk w(*this, false);
    walkStorage(w, m_storage, Ini::boundCount(m_devices.storage, PROP_MAX_CH));
}

void TProperty::saveStorage()
{
    IniWalk w(*this, true);
    walkStorage(w, m_storage, Ini::boundCount(m_devices.storage, PROP_MAX_CH));
}

// ---- SMART ----

// The buzzer's slot among the alarm outputs: after the relays, and inside
// the output table of group ALARM whatever the device reports.
int TProperty::buzzerSlot() const
{
    return qBound(0, m_devices.alarmouts - 3, PROP_MAX_ALARMOUT - 3);
}

void TProperty::setDefaultSmart()
{
    PropSmart &s = m_smart;
    memset(&s, 0, sizeof s);
    s.on = m_default.smart_on;
    s.heat = s_heat55;
    s.alarm = buzzerSlot();
}

void TProperty::loadSmart()
{
    setDefaultSmart();
    PropSmart &s = m_smart;
    IniWalk w(*this, false);
    walkSmart(w, s);
    s.alarm = Ini::inRange(s.alarm, 0, buzzerSlot(), buzzerSlot());
    s.day = Ini::atMostU(s.day, s_weekdayChoices - 1, 0);
    s.time = Ini::atMostU(s.time, s_smartTimeChoices - 1, 0);
    s.errorcnt = Ini::atMostU(s.errorcnt, s_smartErrCntChoices - 1, 0);
    s.heat = Ini::atMostU(s.heat, s_smartHeatChoices - 1, 0);
}

void TProperty::saveSmart()
{
    IniWalk w(*this, true);
    walkSmart(w, m_smart);
}
