#ifndef TPROPERTY_H
#define TPROPERTY_H

// One complete set of settings: the 37 group records, backed by one INI file.
//
// Each group has an index (IDX_PROP_*), an INI group name and a record.  The
// group table (tproperty_groups.cpp) names, per group, its record and its
// loader, saver and default setter; the store runs them in its fixed orders.
// A loader starts from the group's factory values and reads every key with
// value(key, fallback); a saver writes every key after the store removed the
// group's old keys.  The store enters and leaves the INI group around both.
//
// The file holds passwords: whenever the store writes it, it is created or
// kept with mode 0600.

#include "propgroups.h"

#include <QSettings>
#include <QString>

class TProperty;

struct TPropGroup {
    const char *name;                     // INI group
    int size;                             // record bytes
    void *(*record)(TProperty *);
    void (TProperty::*load)();            // null: the group is never read
    void (TProperty::*save)();            // null: the group is never written
    void (TProperty::*setDefault)();      // null: the group is never reset
};

class TProperty : public QSettings
{
    Q_OBJECT
public:
    // `fileName` is a real path (through unitPath()); an empty name keeps the
    // store in memory.  Either record pointer may be null.
    TProperty(const QString &fileName, const PropDevices *devices, const PropDefault *defaults);
    ~TProperty() override;

    void load(int idx);
    void save(int idx);
    void setDefault(int idx);

    // The record of group idx, null outside 0..36.
    void *group(int idx);
    static int groupSize(int idx);

    PropDefault m_default{};
    PropDevices m_devices{};
    PropDtForm m_dtform{};
    PropInfoBar m_infobar{};
    PropOsd m_osd{};
    PropDisplay m_display{};
    PropSpotHd m_spothd{};
    PropSpot m_spot{};
    PropColor m_color{};
    PropRecord m_record{};
    PropGroup m_group{};
    PropSchedule m_schedule{};
    PropHoliday m_holiday{};
    PropEvent m_event{};
    PropCamera m_camera{};
    PropPrivate m_private{};
    PropAudio m_audio{};
    PropMotion m_motion{};
    PropAlarm m_alarm{};
    PropPreset m_preset{};
    PropPtz m_ptz{};
    PropControl m_control{};
    PropNetAddr m_netaddr{};
    PropNetPort m_netport{};
    PropNetDdns m_netddns{};
    PropNetEmail m_netemail{};
    PropNetControl m_netctrl{};
    PropDateTime m_datetime{};
    PropUser m_user{};
    PropStorage m_storage{};
    PropSmart m_smart{};
    PropSearchOpt m_searchopt{};
    PropPtzDrv m_ptzdrv{};
    PropTimeZone m_timezone{};
    PropAvcCaps m_avcCaps{};
    PropDalCaps m_dalCaps{};
    PropPos m_pos{};

private:
    static const TPropGroup *groupInfo(int idx);
    void loadGroup(int idx);
    void saveGroup(int idx);
    void resetGroup(int idx);
    void syncFile();

    // ---- group operations, run through the group table; one block per
    // group family ----

    // DEVICES (tproperty_devices.cpp)
    void loadDevices();
    void saveDevices();

    // DEFAULT: written only, its record comes from the factory defaults
    void saveDefault();

    // PTZDRV, TIMEZONE, AvcCaps, DalCaps (tproperty_caps.cpp)
    void loadPtzdrv();
    void savePtzdrv();
    void loadTimezone();
    void saveTimezone();
    void loadAvcCaps();
    void saveAvcCaps();
    void loadDalCaps();
    void saveDalCaps();
};

// Fills a whole device description from the device library's capability
// records.
void getDeviceInfo(PropDevices *out);

// The unit path of the settings file the description names: "/dvr/%s.conf"
// with the model text ("None" when the model is no plain file name).
QString settingsFileName(const PropDevices &dev);

#endif
