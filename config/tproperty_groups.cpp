// The group table: one row per settings group, in index order.  A row names
// the group's INI section, its record and its loader, saver and default
// setter; a null operation is one the group does not have (yet).
#include "tproperty.h"

// Fills two neighbouring fields of a row from one member name, so a record's size and its address
// cannot come from different members. sizeof needs no object here, and the lambda captures
// nothing, which lets it convert to a plain function pointer. The address it returns points into
// the store passed in: it is valid only as long as that store lives, and code that copies through
// it must keep to the size beside it.
#define PROP_RECORD(member) \
    int(sizeof(TProperty::member)), [](TProperty *p) -> void * { return &p->member; }

// Gives the same static row at each call, so callers may keep the pointer and must not free it.
// The row holds member pointers, to be called on a store of the caller's choosing, as
// keysWritten() does with `(probe.*info->save)()`. Both the row and the operation have to be
// tested for null first.
const TPropGroup *TProperty::groupInfo(int idx)
{
    // A row's position is its index, so a row added or moved must match the order of the index
    // constants. Too many rows do not compile; too few leave the last ones zeroed, with a null
    // name. The name decides the group's place in the file, where names are sorted: "SPOTHD"
    // stands before "SPOT" here but after it there. DEVICES and the last four rows have no default
    // setter, and DEFAULT can only be saved. A saver put in or taken out also changes the keys
    // that keysWritten() lists.
    static const TPropGroup s_groups[IDX_PROP_COUNT] = {
        {"DEVICES", PROP_RECORD(m_devices), &TProperty::loadDevices, &TProperty::saveDevices, nullptr},
        {"OSD", PROP_RECORD(m_osd), &TProperty::loadOsd, &TProperty::saveOsd, &TProperty::setDefaultOsd},
        {"DISPLAY", PROP_RECORD(m_display), &TProperty::loadDisplay, &TProperty::saveDisplay, &TProperty::setDefaultDisplay},
        {"DTFORM", PROP_RECORD(m_dtform), &TProperty::loadDtform, &TProperty::saveDtform, &TProperty::setDefaultDtform},
        {"INFOBAR", PROP_RECORD(m_infobar), &TProperty::loadInfobar, &TProperty::saveInfobar, &TProperty::setDefaultInfobar},
        {"SPOTHD", PROP_RECORD(m_spothd), &TProperty::loadSpothd, &TProperty::saveSpothd, &TProperty::setDefaultSpothd},
        {"SPOT", PROP_RECORD(m_spot), &TProperty::loadSpot, &TProperty::saveSpot, &TProperty::setDefaultSpot},
        {"COLOR", PROP_RECORD(m_color), &TProperty::loadColor, &TProperty::saveColor, &TProperty::setDefaultColor},
        {"RECORD", PROP_RECORD(m_record), &TProperty::loadRecord, &TProperty::saveRecord, &TProperty::setDefaultRecord},
        {"GROUP", PROP_RECORD(m_group), &TProperty::loadGroup, &TProperty::saveGroup, &TProperty::setDefaultGroup},
        {"SCHEDULE", PROP_RECORD(m_schedule), &TProperty::loadSchedule, &TProperty::saveSchedule, &TProperty::setDefaultSchedule},
        {"HOLIDAY", PROP_RECORD(m_holiday), &TProperty::loadHoliday, &TProperty::saveHoliday, &TProperty::setDefaultHoliday},
        {"EVENT", PROP_RECORD(m_event), &TProperty::loadEvent, &TProperty::saveEvent, &TProperty::setDefaultEvent},
        {"CAMERA", PROP_RECORD(m_camera), &TProperty::loadCamera, &TProperty::saveCamera, &TProperty::setDefaultCamera},
        {"PRIVATE", PROP_RECORD(m_private), &TProperty::loadPrivate, &TProperty::savePrivate, &TProperty::setDefaultPrivate},
        {"AUDIO", PROP_RECORD(m_audio), &TProperty::loadAudio, &TProperty::saveAudio, &TProperty::setDefaultAudio},
        {"MOTION", PROP_RECORD(m_motion), &TProperty::loadMotion, &TProperty::saveMotion, &TProperty::setDefaultMotion},
        {"ALARM", PROP_RECORD(m_alarm), &TProperty::loadAlarm, &TProperty::saveAlarm, &TProperty::setDefaultAlarm},
        {"PRESET", PROP_RECORD(m_preset), &TProperty::loadPreset, &TProperty::savePreset, &TProperty::setDefaultPreset},
        {"PTZ", PROP_RECORD(m_ptz), &TProperty::loadPtz, &TProperty::savePtz, &TProperty::setDefaultPtz},
        {"POS", PROP_RECORD(m_pos), &TProperty::loadPos, &TProperty::savePos, &TProperty::setDefaultPos},
        {"CONTROL", PROP_RECORD(m_control), &TProperty::loadControl, &TProperty::saveControl, &TProperty::setDefaultControl},
        {"NETADDR", PROP_RECORD(m_netaddr), &TProperty::loadNetaddr, &TProperty::saveNetaddr, &TProperty::setDefaultNetaddr},
        {"NETPORT", PROP_RECORD(m_netport), &TProperty::loadNetport, &TProperty::saveNetport, &TProperty::setDefaultNetport},
        {"NETEMAIL", PROP_RECORD(m_netemail), &TProperty::loadNetemail, &TProperty::saveNetemail, &TProperty::setDefaultNetemail},
        {"NETCONTROL", PROP_RECORD(m_netctrl), &TProperty::loadNetctrl, &TProperty::saveNetctrl, &TProperty::setDefaultNetctrl},
        {"NETDDNS", PROP_RECORD(m_netddns), &TProperty::loadNetddns, &TProperty::saveNetddns, &TProperty::setDefaultNetddns},
        {"DATETIME", PROP_RECORD(m_datetime), &TProperty::loadDatetime, &TProperty::saveDatetime, &TProperty::setDefaultDatetime},
        {"USER", PROP_RECORD(m_user), &TProperty::loadUser, &TProperty::saveUser, &TProperty::setDefaultUser},
        {"STORAGE", PROP_RECORD(m_storage), &TProperty::loadStorage, &TProperty::saveStorage, &TProperty::setDefaultStorage},
        {"SMART", PROP_RECORD(m_smart), &TProperty::loadSmart, &TProperty::saveSmart, &TProperty::setDefaultSmart},
        {"DEFAULT", PROP_RECORD(m_default), nullptr, &TProperty::saveDefault, nullptr},
        {"SEARCHOPT", PROP_RECORD(m_searchopt), &TProperty::loadSearchopt, &TProperty::saveSearchopt, &TProperty::setDefaultSearchopt},
        {"PTZDRV", PROP_RECORD(m_ptzdrv), &TProperty::loadPtzdrv, &TProperty::savePtzdrv, nullptr},
        {"TIMEZONE", PROP_RECORD(m_timezone), &TProperty::loadTimezone, &TProperty::saveTimezone, nullptr},
        {"AvcCaps", PROP_RECORD(m_avcCaps), &TProperty::loadAvcCaps, &TProperty::saveAvcCaps, nullptr},
        {"DalCaps", PROP_RECORD(m_dalCaps), &TProperty::loadDalCaps, &TProperty::saveDalCaps, nullptr},
    };
    // Both ends are checked, so a negative index, or IDX_PROP_COUNT itself, yields null and never
    // an address outside the table. Index 0 gives DEVICES and 28 gives USER.
    return (idx >= 0 && idx < IDX_PROP_COUNT) ? &s_groups[idx] : nullptr;
}
