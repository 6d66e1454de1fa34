// Settings group DEVICES: the device description, built from the device
// library's capability records and kept in the settings file.
#include "tproperty.h"

#include "devicecaps.h"
#include "fileops.h"
#include "iniform.h"
#include "tproperty_walk.h"

#include <QDebug>

#include <cstring>

namespace {

struct DeviceCount {
    const char *key;
    int PropDevices::*field;
    int fallback;
};

// Keys after model, board and ntsc, in file order, with the loader's fixed
// fallbacks.
const DeviceCount s_counts[] = {
    {"version", &PropDevices::version, 1000},
    {"videos", &PropDevices::videos, 16},
    {"audios", &PropDevices::audios, 16},
    {"sensors", &PropDevices::sensors, 1},
    {"alarmouts", &PropDevices::alarmouts, 1},
    {"alarms_relay", &PropDevices::alarms_relay, 1},
    {"txtin", &PropDevices::txtin, 16},
    {"uarts", &PropDevices::uarts, 1},
    {"storage", &PropDevices::storage, 1},
    {"users", &PropDevices::users, 1},
    {"frames", &PropDevices::frames, 120},
    {"netframes", &PropDevices::netframes, 120},
};

const int s_version = 1047;

int boundChannels(int n)
{
    return qBound(0, n, int(PROP_MAX_CH));
}

// Every count indexes, or sizes a loop over, a fixed table of the settings
// records: cameras, audio inputs, sensors, text inputs, serial ports, disk
// slots and users 16 entries; the alarm outputs (relays, buzzer and the two
// pop-ups) 19, so that the relay count alarmouts - 3 stays within -3..16.
void boundDeviceCounts(PropDevices &d)
{
    d.videos = boundChannels(d.videos);
    d.audios = boundChannels(d.audios);
    d.sensors = boundChannels(d.sensors);
    d.alarmouts = qBound(0, d.alarmouts, int(PROP_MAX_ALARMOUT));
    d.alarms_relay = qBound(0, d.alarms_relay, int(PROP_MAX_ALARMOUT) - 3);
    d.txtin = boundChannels(d.txtin);
    d.uarts = boundChannels(d.uarts);
    d.storage = boundChannels(d.storage);
    d.users = qBound(0, d.users, int(PROP_MAX_USER));
}

} // namespace

void TProperty::loadDevices()
{
    PropDevices &d = m_devices;
    const PropDevices f = fallbackDevices();
    Ini::copyText(d.model, sizeof d.model, Ini::readText(*this, QStringLiteral("model"), QByteArray(f.model)));
    Ini::copyText(d.board, sizeof d.board, Ini::readText(*this, QStringLiteral("board"), QByteArray(f.board)));
    d.ntsc = Ini::readFlag(*this, QStringLiteral("ntsc"), f.ntsc);
    for (const DeviceCount &c : s_counts)
        d.*c.field = Ini::readInt(*this, QLatin1String(c.key), f.*c.field);
    boundDeviceCounts(d);
}

// Every key the saver writes, in its order, to `s` (a store or the text
// writer's lines).
template <typename Settings>
void writeDevices(Settings &s, const PropDevices &d)
{
    Ini::writeField(s, QStringLiteral("model"), d.model);
    Ini::writeField(s, QStringLiteral("board"), d.board);
    s.setValue(QStringLiteral("ntsc"), d.ntsc);
    for (const DeviceCount &c : s_counts)
        s.setValue(QLatin1String(c.key), d.*c.field);
}

void TProperty::saveDevices()
{
    writeDevices(*this, m_devices);
}

namespace {

// The text writer's lines behind a saver's setValue.
struct LinesOf {
    Ini::GroupLines lines;
    void setValue(const QString &key, const QVariant &value) { lines.add(key, value); }
};

} // namespace

QByteArray TProperty::devicesLines(const PropDevices &d)
{
    LinesOf out;
    writeDevices(out, d);
    return out.lines.text();
}

PropDevices TProperty::fallbackDevices()
{
    PropDevices d;
    memset(&d, 0, sizeof d);
    qstrncpy(d.model, "None", sizeof d.model);
    qstrncpy(d.board, "None", sizeof d.board);
    d.ntsc = 1;
    for (const DeviceCount &c : s_counts)
        d.*c.field = c.fallback;
    boundDeviceCounts(d);
    return d;
}

void getDeviceInfo(PropDevices *out)
{
    PropDalCaps dal;
    PropAvcCaps avc;
    memset(&dal, 0, sizeof dal);
    memset(&avc, 0, sizeof avc);
    DeviceCaps::get(&dal, &avc, nullptr);

    const int sensors = dal.num_sensor > 0 ? dal.num_sensor : 1;
    const int alarms = dal.num_alarm > 0 ? dal.num_alarm : 1;
    qDebug("================ device num sens:%d alarm:%d =====================", sensors, alarms);

    memset(out, 0, sizeof *out);
    copyTextField(out->model, dal.model);
    copyTextField(out->board, dal.board);
    out->version = s_version;
    out->capsWord0 = dal.capsWord0;
    out->capsWord1 = dal.capsWord1;
    out->videos = dal.num_vin;
    out->audios = dal.num_ain;
    out->sensors = sensors;
    out->alarmouts = alarms + 3;
    out->alarms_relay = dal.num_relay;
    out->txtin = 5;
    out->uarts = 1;
    out->storage = dal.num_storage;
    out->users = PROP_MAX_USER;
    out->frames = avc.rridx[0].max_fps;
    out->netframes = avc.nridx[0][0].max_fps;
    boundDeviceCounts(*out);
}

QString settingsFileName(const PropDevices &dev)
{
    QString model = QString::fromLatin1(dev.model);
    if (!FileOps::isSafeName(model)) {
        qDebug("settingsFileName unusable model:%s", dev.model);
        model = QStringLiteral("None");
    }
    return QStringLiteral("/dvr/") + model + QStringLiteral(".conf");
}
