#include "tproperty.h"

#include "tdefault.h"

#include <QDebug>
#include <QFile>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Loading order: the capability groups and the device description first,
// because later loaders read them and the factory defaults.  DEFAULT is
// never loaded: its record always comes from the factory-defaults file.
static const int s_loadOrder[] = {
    IDX_PROP_PTZDRV, IDX_PROP_TIMEZONE, IDX_PROP_AVCCAPS, IDX_PROP_DALCAPS,
    IDX_PROP_DEVICES,
    IDX_PROP_DTFORM, IDX_PROP_INFOBAR, IDX_PROP_OSD, IDX_PROP_DISPLAY,
    IDX_PROP_SPOTHD, IDX_PROP_SPOT, IDX_PROP_COLOR,
    IDX_PROP_CAMERA, IDX_PROP_RECORD, IDX_PROP_GROUP, IDX_PROP_SCHEDULE,
    IDX_PROP_HOLIDAY, IDX_PROP_EVENT, IDX_PROP_PRIVATE, IDX_PROP_AUDIO,
    IDX_PROP_MOTION, IDX_PROP_ALARM, IDX_PROP_PRESET, IDX_PROP_PTZ, IDX_PROP_CONTROL,
    IDX_PROP_NETADDR, IDX_PROP_NETPORT, IDX_PROP_NETDDNS, IDX_PROP_NETEMAIL,
    IDX_PROP_NETCONTROL, IDX_PROP_DATETIME, IDX_PROP_USER, IDX_PROP_STORAGE,
    IDX_PROP_SMART, IDX_PROP_SEARCHOPT,
    IDX_PROP_POS,
};

// Saving everything writes the user settings and DEFAULT; the device
// description, the presets, the search options and the capability groups
// are written only by their own index.
static const int s_saveAllOrder[] = {
    IDX_PROP_DTFORM, IDX_PROP_OSD, IDX_PROP_INFOBAR, IDX_PROP_DISPLAY,
    IDX_PROP_SPOTHD, IDX_PROP_SPOT, IDX_PROP_COLOR, IDX_PROP_RECORD,
    IDX_PROP_GROUP, IDX_PROP_SCHEDULE, IDX_PROP_HOLIDAY, IDX_PROP_EVENT,
    IDX_PROP_CAMERA, IDX_PROP_PRIVATE, IDX_PROP_AUDIO, IDX_PROP_MOTION,
    IDX_PROP_ALARM, IDX_PROP_PTZ, IDX_PROP_CONTROL, IDX_PROP_NETADDR,
    IDX_PROP_POS, IDX_PROP_NETPORT, IDX_PROP_NETDDNS, IDX_PROP_NETEMAIL,
    IDX_PROP_NETCONTROL, IDX_PROP_DATETIME, IDX_PROP_USER, IDX_PROP_STORAGE,
    IDX_PROP_SMART, IDX_PROP_DEFAULT,
};

// Resetting everything covers the groups 1 to 30 and 32.
static const int s_defaultAllOrder[] = {
    IDX_PROP_DTFORM, IDX_PROP_INFOBAR, IDX_PROP_OSD, IDX_PROP_DISPLAY,
    IDX_PROP_SPOTHD, IDX_PROP_SPOT, IDX_PROP_COLOR, IDX_PROP_RECORD,
    IDX_PROP_GROUP, IDX_PROP_SCHEDULE, IDX_PROP_HOLIDAY, IDX_PROP_EVENT,
    IDX_PROP_CAMERA, IDX_PROP_PRIVATE, IDX_PROP_AUDIO, IDX_PROP_MOTION,
    IDX_PROP_ALARM, IDX_PROP_PRESET, IDX_PROP_PTZ, IDX_PROP_CONTROL,
    IDX_PROP_POS, IDX_PROP_NETADDR, IDX_PROP_NETPORT, IDX_PROP_NETDDNS,
    IDX_PROP_NETEMAIL, IDX_PROP_NETCONTROL, IDX_PROP_DATETIME, IDX_PROP_USER,
    IDX_PROP_STORAGE, IDX_PROP_SMART, IDX_PROP_SEARCHOPT,
};

TProperty::TProperty(const QString &fileName, const PropDevices *devices, const PropDefault *defaults)
    : QSettings(fileName, QSettings::IniFormat)
{
    if (defaults)
        m_default = *defaults;
    if (devices) {
        m_devices = *devices;
        saveGroup(IDX_PROP_DEVICES);
        saveGroup(IDX_PROP_DEFAULT);
        syncFile();
    }
    load(IDX_PROP_ALL);
}

TProperty::~TProperty() = default;

void TProperty::load(int idx)
{
    qDebug("TProperty::load idx:%d", idx);
    for (int g : s_loadOrder) {
        if (idx < 0 || idx == g)
            loadGroup(g);
    }
}

void TProperty::save(int idx)
{
    if (idx < 0) {
        for (int g : s_saveAllOrder)
            saveGroup(g);
    } else {
        saveGroup(idx);
    }
    syncFile();
}

void TProperty::setDefault(int idx)
{
    if (idx < 0) {
        for (int g : s_defaultAllOrder)
            resetGroup(g);
    } else {
        resetGroup(idx);
    }
}

void *TProperty::group(int idx)
{
    const TPropGroup *g = groupInfo(idx);
    return g ? g->record(this) : nullptr;
}

int TProperty::groupSize(int idx)
{
    const TPropGroup *g = groupInfo(idx);
    return g ? g->size : 0;
}

void TProperty::loadGroup(int idx)
{
    const TPropGroup *g = groupInfo(idx);
    if (!g || !g->load)
        return;
    beginGroup(QLatin1String(g->name));
    (this->*g->load)();
    endGroup();
}

void TProperty::saveGroup(int idx)
{
    const TPropGroup *g = groupInfo(idx);
    if (!g || !g->save)
        return;
    beginGroup(QLatin1String(g->name));
    remove(QString());
    (this->*g->save)();
    endGroup();
}

void TProperty::resetGroup(int idx)
{
    const TPropGroup *g = groupInfo(idx);
    if (!g || !g->setDefault)
        return;
    // The MAC address belongs to the unit, not to the factory values.
    char mac[sizeof m_netddns.mac];
    memcpy(mac, m_netddns.mac, sizeof mac);
    (this->*g->setDefault)();
    if (idx == IDX_PROP_NETDDNS)
        memcpy(m_netddns.mac, mac, sizeof mac);
}

void TProperty::syncFile()
{
    const QString path = fileName();
    if (!path.isEmpty()) {
        // The INI layer replaces the file keeping the mode of the old one;
        // create it first so that a new file never exists readable by all.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) {
            if (::fchmod(fd, 0600) != 0)
                qDebug("TProperty::syncFile fchmod failed");
            ::close(fd);
        }
    }
    sync();
    if (!path.isEmpty() && status() != QSettings::NoError)
        qDebug("TProperty::syncFile status:%d", int(status()));
}

void TProperty::saveDefault()
{
    TDefault::saveGroup(*this, m_default);
}
