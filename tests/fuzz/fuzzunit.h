// The unit the settings targets load their files for: a 16-camera model
// with 4 audio inputs, 4 relays and 16 users.
#ifndef FUZZUNIT_H
#define FUZZUNIT_H

#include "propgroups.h"

#include <QByteArray>

#include <cstring>

namespace FuzzEnv {

inline PropDevices unitDevices()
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

} // namespace FuzzEnv

#endif
