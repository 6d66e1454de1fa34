#ifndef GROUPFIXTURE_H
#define GROUPFIXTURE_H

#include "tdefault.h"
#include "tproperty.h"

#include "inifile.h"
#include "sandbox.h"

#include <QtTest>

#include <cstring>
#include <memory>

// A device description with the counts the settings groups loop over.
inline PropDevices devicesOf(int videos, int sensors, int alarmouts, int storage)
{
    PropDevices d;
    memset(&d, 0, sizeof d);
    qstrncpy(d.model, "DVR-TEST", sizeof d.model);
    qstrncpy(d.board, "SIM", sizeof d.board);
    d.version = 1047;
    d.videos = videos;
    d.audios = videos;
    d.sensors = sensors;
    d.alarmouts = alarmouts;
    d.alarms_relay = alarmouts - 3;
    d.storage = storage;
    d.users = 16;
    return d;
}

// A sandboxed unit with its factory-defaults file, g_default naming its
// edition, and stores on one settings file.
class GroupFixture
{
public:
    explicit GroupFixture(const char *oem = "z8", const QByteArray &defaults = QByteArray())
        : m_conf(m_box.path("/tmp/DVR-TEST.conf"))
    {
        const QString path = m_box.path("/dvr/default.conf");
        writeText(path, QByteArray("[DEFAULT]\noem=") + oem + "\n" + defaults);
        m_tdefault.reset(new TDefault(path));
        m_tdefault->load(&m_def);
        g_default = m_tdefault.get();
    }
    ~GroupFixture() { g_default = nullptr; }

    // A store on the settings file after `file` was written to it; the
    // store writes DEVICES and DEFAULT and then loads every group.
    std::unique_ptr<TProperty> open(const PropDevices &dev, const QByteArray &file = QByteArray())
    {
        if (!file.isNull())
            writeText(m_conf, file);
        return std::unique_ptr<TProperty>(new TProperty(m_conf, &dev, &m_def));
    }

    QMap<QString, QString> keys(const char *group) const { return groupOf(m_conf, QLatin1String(group)); }
    const QString &conf() const { return m_conf; }
    const PropDefault &defaults() const { return m_def; }

private:
    Sandbox m_box;
    QString m_conf;
    PropDefault m_def{};
    std::unique_ptr<TDefault> m_tdefault;
};

inline QByteArray recordBytes(TProperty &p, int idx)
{
    return QByteArray(static_cast<const char *>(p.group(idx)), TProperty::groupSize(idx));
}

#endif
