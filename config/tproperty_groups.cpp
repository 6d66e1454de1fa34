// The group table: one row per settings group, in index order.  A row names
// the group's INI section, its record and its loader, saver and default
// setter; a null operation is one the group does not have (yet).
#include "tproperty.h"

#define PROP_RECORD(member) \
    int(sizeof(TProperty::member)), [](TProperty *p) -> void * { return &p->member; }

const TPropGroup *TProperty::groupInfo(int idx)
{
    static const TPropGroup s_groups[IDX_PROP_COUNT] = {
        {"DEVICES", PROP_RECORD(m_devices), &TProperty::loadDevices, &TProperty::saveDevices, nullptr},
        {"OSD", PROP_RECORD(m_osd), nullptr, nullptr, nullptr},
        {"DISPLAY", PROP_RECORD(m_display), nullptr, nullptr, nullptr},
        {"DTFORM", PROP_RECORD(m_dtform), nullptr, nullptr, nullptr},
        {"INFOBAR", PROP_RECORD(m_infobar), nullptr, nullptr, nullptr},
        {"SPOTHD", PROP_RECORD(m_spothd), nullptr, nullptr, nullptr},
        {"SPOT", PROP_RECORD(m_spot), nullptr, nullptr, nullptr},
        {"COLOR", PROP_RECORD(m_color), nullptr, nullptr, nullptr},
        {"RECORD", PROP_RECORD(m_record), nullptr, nullptr, nullptr},
        {"GROUP", PROP_RECORD(m_group), nullptr, nullptr, nullptr},
        {"SCHEDULE", PROP_RECORD(m_schedule), nullptr, nullptr, nullptr},
        {"HOLIDAY", PROP_RECORD(m_holiday), nullptr, nullptr, nullptr},
        {"EVENT", PROP_RECORD(m_event), nullptr, nullptr, nullptr},
        {"CAMERA", PROP_RECORD(m_camera), nullptr, nullptr, nullptr},
        {"PRIVATE", PROP_RECORD(m_private), nullptr, nullptr, nullptr},
        {"AUDIO", PROP_RECORD(m_audio), nullptr, nullptr, nullptr},
        {"MOTION", PROP_RECORD(m_motion), nullptr, nullptr, nullptr},
        {"ALARM", PROP_RECORD(m_alarm), nullptr, nullptr, nullptr},
        {"PRESET", PROP_RECORD(m_preset), nullptr, nullptr, nullptr},
        {"PTZ", PROP_RECORD(m_ptz), nullptr, nullptr, nullptr},
        {"POS", PROP_RECORD(m_pos), nullptr, nullptr, nullptr},
        {"CONTROL", PROP_RECORD(m_control), nullptr, nullptr, nullptr},
        {"NETADDR", PROP_RECORD(m_netaddr), nullptr, nullptr, nullptr},
        {"NETPORT", PROP_RECORD(m_netport), nullptr, nullptr, nullptr},
        {"NETEMAIL", PROP_RECORD(m_netemail), nullptr, nullptr, nullptr},
        {"NETCONTROL", PROP_RECORD(m_netctrl), nullptr, nullptr, nullptr},
        {"NETDDNS", PROP_RECORD(m_netddns), nullptr, nullptr, nullptr},
        {"DATETIME", PROP_RECORD(m_datetime), nullptr, nullptr, nullptr},
        {"USER", PROP_RECORD(m_user), nullptr, nullptr, nullptr},
        {"STORAGE", PROP_RECORD(m_storage), nullptr, nullptr, nullptr},
        {"SMART", PROP_RECORD(m_smart), nullptr, nullptr, nullptr},
        {"DEFAULT", PROP_RECORD(m_default), nullptr, &TProperty::saveDefault, nullptr},
        {"SEARCHOPT", PROP_RECORD(m_searchopt), nullptr, nullptr, nullptr},
        {"PTZDRV", PROP_RECORD(m_ptzdrv), &TProperty::loadPtzdrv, &TProperty::savePtzdrv, nullptr},
        {"TIMEZONE", PROP_RECORD(m_timezone), &TProperty::loadTimezone, &TProperty::saveTimezone, nullptr},
        {"AvcCaps", PROP_RECORD(m_avcCaps), &TProperty::loadAvcCaps, &TProperty::saveAvcCaps, nullptr},
        {"DalCaps", PROP_RECORD(m_dalCaps), &TProperty::loadDalCaps, &TProperty::saveDalCaps, nullptr},
    };
    return (idx >= 0 && idx < IDX_PROP_COUNT) ? &s_groups[idx] : nullptr;
}
