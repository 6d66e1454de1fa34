// libFuzzer target: one settings group at a time, as deep as its values go.
//
// Input: the first line is a group index (IDX_PROP_*, any number taken
// modulo the 37 groups), every further line one "key=value" of that group.
// A value with a comma goes in as the list of its comma-separated parts, as
// the INI reader hands over a value with unquoted commas.
//
// One memory-only settings store, built once, receives the pairs and loads
// the group (its loader reads only what it was given, so a load runs in
// microseconds where the whole-file target loads all 37 groups through a
// file).  The loaded record then becomes the group of both configuration
// copies, and the device interface pushes it through the simulated library
// as a setup apply does, followed by the option-list look-ups and uses its
// fields feed elsewhere (alarm hold, POS overlay time, tour dwell, automatic
// log-off, S.M.A.R.T. limits, driver and time-zone names, the recording
// configuration).  Every record is put back before the next input.
//
// A load must depend on the keys alone: loading the same keys again gives
// the same record.
#include "fuzzenv.h"
#include "../common/unitdevices.h"

#include "dalsim_test.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tproperty.h"
#include "tptztourth.h"
#include "optionlists.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace {

PropDefault s_defaults;
PropDevices s_devices;
std::unique_ptr<TProperty> s_store;
std::unique_ptr<TConfig> s_config;
// The records as built, put back before every input: the store's and both
// configuration copies'.
std::vector<QByteArray> s_storeRecords;
std::vector<QByteArray> s_workRecords;
std::vector<QByteArray> s_editRecords;

std::vector<QByteArray> records(const std::function<void *(int)> &group)
{
    std::vector<QByteArray> out;
    for (int idx = 0; idx < IDX_PROP_COUNT; ++idx)
        out.emplace_back(static_cast<const char *>(group(idx)), TProperty::groupSize(idx));
    return out;
}

void restore(const std::vector<QByteArray> &saved, const std::function<void *(int)> &group)
{
    for (int idx = 0; idx < IDX_PROP_COUNT; ++idx)
        memcpy(group(idx), saved[size_t(idx)].constData(), size_t(saved[size_t(idx)].size()));
}

void *storeGroup(int idx)
{
    return s_store->group(idx);
}

void *workGroupOf(int idx)
{
    return s_config->getgroup(idx, 1);
}

void *editGroupOf(int idx)
{
    return s_config->getgroup(idx, 0);
}

template <class T>
T *work(int idx)
{
    return static_cast<T *>(workGroupOf(idx));
}

int lookUp(int list, int index)
{
    return g_config->getvaluefromindex(list, index);
}

// The recording configuration the library asks for, at a moment the input
// picks.
void recordingConfig(size_t seed)
{
    struct tm now;
    memset(&now, 0, sizeof now);
    now.tm_year = 124;
    now.tm_mon = int(seed % 12);
    now.tm_mday = 1 + int(seed % 28);
    now.tm_hour = int(seed % 24);
    now.tm_min = int(seed % 60);
    now.tm_wday = int(seed % 7);
    RecCfg out;
    g_api.runEncCfg(&now, &out);
}

// The group's push, as the apply thread makes it, and the other uses of
// its fields.
void push(int idx, size_t seed)
{
    const int videos = TDVRAPI::numVideos();
    switch (idx) {
    case IDX_PROP_OSD:
    case IDX_PROP_DTFORM:
    case IDX_PROP_INFOBAR:
        g_api.osdSetdevice(1);
        break;
    case IDX_PROP_DISPLAY:
        g_api.dispcolorSetdevice();
        lookUp(IDX_DATA_DWELL_SEC, work<PropDisplay>(idx)->seqdur);
        for (int pos = 0; pos < videos; ++pos)
            g_api.posOfCh(g_api.chAtPos(pos));
        break;
    case IDX_PROP_SPOTHD:
        g_api.spothdSetdevice();
        break;
    case IDX_PROP_SPOT:
        g_api.spotSetdevice();
        break;
    case IDX_PROP_COLOR:
        g_api.colorSetdevice(-1, 1);
        break;
    case IDX_PROP_CAMERA:
        g_api.camSetdevice(1);
        g_api.writeWebAccount();
        break;
    case IDX_PROP_RECORD:
    case IDX_PROP_EVENT:
        recordingConfig(seed);
        if (idx == IDX_PROP_EVENT)
            g_api.eventinSetdevice();
        break;
    case IDX_PROP_GROUP: {
        // Each record group as the schedule would choose it.
        PropRecord *rec = work<PropRecord>(IDX_PROP_RECORD);
        for (const auto &items : work<PropGroup>(idx)->data) {
            memcpy(rec->data, items, sizeof rec->data);
            recordingConfig(seed);
        }
        break;
    }
    case IDX_PROP_SCHEDULE:
    case IDX_PROP_HOLIDAY: {
        PropSchedule *s = work<PropSchedule>(IDX_PROP_SCHEDULE);
        if (idx == IDX_PROP_HOLIDAY) {
            s->on = 1;
            s->holiydayOn = 1;
        }
        recordingConfig(seed);
        break;
    }
    case IDX_PROP_PRIVATE:
        g_api.setPrivacy(-1, 1);
        break;
    case IDX_PROP_AUDIO:
        g_api.audioSetdevice();
        break;
    case IDX_PROP_MOTION:
        g_api.motionSetdevice(1);
        break;
    case IDX_PROP_ALARM:
        g_api.alarmSetdevice();
        for (const PropAlarmOut &out : work<PropAlarm>(idx)->outputs)
            lookUp(IDX_DATA_ALARM_DUR, out.dur);
        break;
    case IDX_PROP_PRESET:
    case IDX_PROP_PTZ:
    case IDX_PROP_PTZDRV:
        g_api.ptzSetdevice(-1, 1);
        for (int ch = 0; ch < videos; ++ch) {
            TPtztourth::dwellOf(ch);
            g_api.ptzPresetSetdevice(ch);
            g_config->getindexfromvalue(IDX_DATA_PTZ_DRIVER, work<PropPtz>(IDX_PROP_PTZ)->data[ch].driver);
        }
        g_config->getdata(IDX_DATA_PTZ_DRIVER);
        // A tour started by the push ends before the next input.
        if (g_api.m_ptzTour->isRunning()) {
            g_api.stopPtzTour(-1);
            g_api.m_ptzTour->wait();
        }
        break;
    case IDX_PROP_CONTROL:
        g_api.controlSetdevice();
        break;
    case IDX_PROP_POS:
        g_api.posSetdevice();
        lookUp(IDX_DATA_POS_OVERLAYTIME, work<PropPos>(idx)->overlaytime);
        break;
    case IDX_PROP_NETADDR:
        g_api.addrSetdevice();
        break;
    case IDX_PROP_NETPORT:
        g_api.netportSetdevice();
        g_api.setNetPort(1, 1);
        g_api.upnpSet(work<PropNetPort>(idx)->upnp, 1);
        break;
    case IDX_PROP_NETEMAIL:
        g_api.emailSetdevice(1);
        break;
    case IDX_PROP_NETCONTROL:
        g_api.netctrlSetdevice();
        break;
    case IDX_PROP_NETDDNS:
        g_api.ddnsSetdevice();
        g_config->getindexfromvalue(IDX_DATA_DDNS_TYPE, work<PropNetDdns>(idx)->type);
        break;
    case IDX_PROP_DATETIME:
    case IDX_PROP_TIMEZONE:
        g_api.dtSetdevice(0);
        g_config->getindexfromvalue(IDX_DATA_TIMEZONE, work<PropDateTime>(IDX_PROP_DATETIME)->tz);
        break;
    case IDX_PROP_USER:
        g_api.setUserInfo();
        g_api.camSetdevice(0);
        g_api.writeWebAccount();
        for (const UserRecord &u : work<PropUser>(idx)->users)
            lookUp(IDX_DATA_AUTOLOCK, u.autolock);
        break;
    case IDX_PROP_STORAGE:
        g_api.strgSetdevice();
        break;
    case IDX_PROP_SMART: {
        g_api.smartSetdevice();
        const PropSmart *sm = work<PropSmart>(idx);
        lookUp(IDX_DATA_SMART_ERRCNT, sm->errorcnt);
        lookUp(IDX_DATA_SMART_HEAT, sm->heat);
        break;
    }
    case IDX_PROP_SEARCHOPT:
        g_api.searchoptSetdevice();
        break;
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnv::init();
    static int argc = 1;
    static char arg0[] = "settingsgroup_fuzz";
    static char *argv[] = {arg0, nullptr};
    new QCoreApplication(argc, argv);
    DalSimReset();
    DalSimSetManualTick(true);
    initDefaults(&s_defaults);
    s_devices = unitDevices16();

    s_config.reset(new TConfig(QStringLiteral("/dvr/DVR-1600HD.conf"), &s_devices, &s_defaults));
    g_config = s_config.get();
    g_api.initApi();
    s_store.reset(new TProperty(QString(), &s_devices, &s_defaults));

    s_storeRecords = records(storeGroup);
    s_workRecords = records(workGroupOf);
    s_editRecords = records(editGroupOf);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const QList<QByteArray> lines = input.split('\n');
    const int idx = int(qAbs(lines.first().trimmed().toLongLong() % IDX_PROP_COUNT));

    restore(s_storeRecords, storeGroup);
    restore(s_workRecords, workGroupOf);
    restore(s_editRecords, editGroupOf);
    s_store->clear();

    s_store->beginGroup(QLatin1String(TProperty::groupName(idx)));
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const int eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QString key = QString::fromLatin1(line.left(eq));
        const QString value = QString::fromLatin1(line.mid(eq + 1));
        if (value.contains(QLatin1Char(','))) {
            QStringList parts = value.split(QLatin1Char(','));
            for (QString &p : parts)
                p = p.trimmed();
            s_store->setValue(key, parts);
        } else {
            s_store->setValue(key, value);
        }
    }
    s_store->endGroup();

    s_store->load(idx);
    const int n = TProperty::groupSize(idx);
    const QByteArray loaded(static_cast<const char *>(s_store->group(idx)), n);
    s_store->load(idx);
    FuzzEnv::check(memcmp(loaded.constData(), s_store->group(idx), size_t(n)) == 0);

    memcpy(workGroupOf(idx), loaded.constData(), size_t(n));
    memcpy(editGroupOf(idx), loaded.constData(), size_t(n));
    push(idx, size);
    DalSimClearJournal();
    return 0;
}
