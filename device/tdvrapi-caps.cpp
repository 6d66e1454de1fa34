// The device capability records: camera inputs, and the capability groups
// of the settings (PTZ drivers, time zones, encoders, board).
#include "tdvrapi.h"

#include "tdvrapi_p.h"

#include <QDebug>

#include <cstring>

int TDVRAPI::getVinInfo(int ch, VinInfo *info)
{
    return DalVinGetInfo(ch, info);
}

void TDVRAPI::vinSetdevice(int ch)
{
    VinInfo info;
    memset(&info, 0, sizeof info);
    if (getVinInfo(ch, &info) < 0 || info.novideo != 0)
        return;
    DalVinSetCaps(ch, info.vridx, info.progressive, info.fps);
}

// The driver list changes only with its count (edition 4 always offers 3).
static void storePtzDrivers(int oem)
{
    PtzCaps caps;
    memset(&caps, 0, sizeof caps);
    DalPtzGetCaps(&caps);
    PropPtzDrv *drv = workGroup<PropPtzDrv>(IDX_PROP_PTZDRV);
    qDebug("PTZ.. p->cnt:%d num_ptzdriver:%d", caps.cnt, drv->cnt);

    const int count = qBound(0, oem == 4 ? 3 : caps.cnt, int(PROP_MAX_PTZDRV));
    if (count == drv->cnt)
        return;
    drv->cnt = count;
    for (int i = 0; i < count; ++i)
        qstrncpy(drv->driver[i], caps.drv[i].name, sizeof drv->driver[i]);
    g_config->save(IDX_PROP_PTZDRV);
}

static void storeTimeZones()
{
    TzCaps caps;
    memset(&caps, 0, sizeof caps);
    DalSysGetCaps(&caps);
    PropTimeZone *tz = workGroup<PropTimeZone>(IDX_PROP_TIMEZONE);

    const int count = qBound(0, caps.cnt, int(PROP_MAX_TIMEZONE));
    int diff = 0;
    if (tz->cnt != count) {
        tz->cnt = count;
        ++diff;
    }
    for (int i = 0; i < count; ++i) {
        const TzItem &item = caps.tz[i];
        PropTimeZoneItem &zone = tz->zones[i];
        if (zone.dst != item.dst) {
            zone.dst = item.dst;
            ++diff;
        }
        // Compared as stored: cut to the field.
        char local[sizeof zone.local];
        qstrncpy(local, item.disp ? item.disp : "", sizeof local);
        if (strncmp(zone.local, local, sizeof local) != 0) {
            memcpy(zone.local, local, sizeof local);
            ++diff;
        }
    }
    qDebug("dvrinit.. TZ.. diff:%d", diff);
    if (diff)
        g_config->save(IDX_PROP_TIMEZONE);
}

// The settings file keeps only these words of the board record, so a
// record read back from the file differs from the library's in the others
// (model, board text, ...) on every start.
static bool sameStoredBoard(const PropDalCaps &a, const PropDalCaps &b)
{
    return a.num_vin == b.num_vin && a.num_ain == b.num_ain && a.rs232 == b.rs232 && a.cpu == b.cpu;
}

void TDVRAPI::storeCapabilities(int oem, PropAvcCaps *avc)
{
    storePtzDrivers(oem);
    storeTimeZones();

    // Encoders and board: a group is saved only when what its file keeps
    // changes.
    memset(avc, 0, sizeof *avc);
    DalGetCaps(nullptr, avc);
    auto *storedAvc = static_cast<PropAvcCaps *>(g_config->getgroup(IDX_PROP_AVCCAPS, 1));
    if (memcmp(storedAvc, avc, sizeof *avc) != 0) {
        *storedAvc = *avc;
        g_config->save(IDX_PROP_AVCCAPS);
    }

    auto *storedDal = static_cast<PropDalCaps *>(g_config->getgroup(IDX_PROP_DALCAPS, 1));
    const bool changed = !sameStoredBoard(*storedDal, m_dalCaps);
    *storedDal = m_dalCaps;
    if (changed)
        g_config->save(IDX_PROP_DALCAPS);
}
