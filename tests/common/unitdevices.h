// The device description of the 16-camera unit the settings tests and the
// settings fuzz targets load their files for: 4 audio inputs, 16 sensors,
// 7 alarm outputs (4 of them relays) and 16 users.
#ifndef UNITDEVICES_H
#define UNITDEVICES_H

#include "propgroups.h"

#include <QByteArray>

#include <cstring>

inline PropDevices unitDevices16()
{
    PropDevices d;
    memset(&d, 0, sizeof d);
    qstrncpy(d.model, "DVR-1600HD", sizeof d.model);
    qstrncpy(d.board, "SIM16", sizeof d.board);
    d.version = 1047;
    d.videos = 16;
    d.audios = 4;
    d.sensors = 16;
    d.alarmouts = 7;
    d.alarms_relay = 4;
    d.users = 16;
    return d;
}

#endif
