#ifndef TESTS_GROUPFIXTURE_H
#define TESTS_GROUPFIXTURE_H

// Settings-group tests on a store over one settings file: device
// descriptions, factory defaults and whole records.

#include "tdefault.h"
#include "tproperty.h"

#include "edition.h"
#include "inifile.h"
#include "sandbox.h"

#include <QtTest>

#include <cstring>
#include <memory>

// A recorder model and its board as the DEVICES group names them; the model
// also names the unit's settings file "/tmp/<model>.conf".
struct UnitModel
{
    const char *model;
    const char *board;
};

// The unit of the event, PTZ, POS and storage tests.
constexpr UnitModel kTestModel{"DVR-TEST", "SIM"};
// The 16-camera recorder of the network, date-and-time and user tests.
constexpr UnitModel kModel1600{"DVR-1600HD", "SIM16 rev.B"};

// A device description with the counts the settings groups loop over, an
// audio input per camera.  Of the alarm outputs, those after the buzzer,
// pop-up and spot pop-up slots are relays (fewer than three outputs leave a
// negative relay count); a device without outputs has no relays.
inline PropDevices devicesOf(int videos, int sensors, int alarmouts = 0, int storage = 0, int users = 16,
                             const UnitModel &unit = kTestModel)
{
    PropDevices d;
    memset(&d, 0, sizeof d);
    qstrncpy(d.model, unit.model, sizeof d.model);
    qstrncpy(d.board, unit.board, sizeof d.board);
    d.version = 1047;
    d.videos = videos;
    d.audios = videos;
    d.sensors = sensors;
    d.alarmouts = alarmouts;
    d.alarms_relay = alarmouts ? alarmouts - 3 : 0;
    d.storage = storage;
    d.users = users;
    return d;
}

inline PropDefault builtinDefaults()
{
    PropDefault d;
    initDefaults(&d);
    return d;
}

inline QByteArray recordBytes(TProperty &p, int idx)
{
    return QByteArray(static_cast<const char *>(p.group(idx)), TProperty::groupSize(idx));
}

// A text field whole, the bytes after its terminator included, and what a
// field of `size` bytes holding `text` must be: the text, then zero bytes.
template <int N>
QByteArray wholeField(const char (&field)[N])
{
    return QByteArray(field, N);
}

inline QByteArray padded(const QByteArray &text, int size)
{
    return text + QByteArray(size - text.size(), '\0');
}

// A sandboxed unit of one model with its factory-defaults file, g_default
// naming its edition, and stores on one settings file.
class GroupFixture
{
public:
    // A unit ready at once: a fresh root whose "/dvr/default.conf" names
    // edition `oem` and holds the `extra` lines in its DEFAULT group.
    explicit GroupFixture(const QByteArray &oem = "z8", const QByteArray &extra = QByteArray(),
                          const UnitModel &unit = kTestModel)
        : m_unit(unit)
    {
        setUp(oem, extra);
    }
    // A fixture held by a test object: every test function calls setUp,
    // cleanup calls tearDown.
    explicit GroupFixture(const UnitModel &unit) : m_unit(unit) {}
    ~GroupFixture() { tearDown(); }

    GroupFixture(const GroupFixture &) = delete;
    GroupFixture &operator=(const GroupFixture &) = delete;

    // A fresh root as the constructor makes it, the former one removed.
    void setUp(const QByteArray &oem = "z8", const QByteArray &extra = QByteArray())
    {
        tearDown();
        m_box.reset(new Sandbox);
        m_conf = m_box->path(QStringLiteral("/tmp/") + QLatin1String(m_unit.model) + QStringLiteral(".conf"));
        loadEdition(m_tdefault, &m_def, oem, extra);
    }

    void tearDown()
    {
        g_default = nullptr;
        m_tdefault.reset();
        m_box.reset();
    }

    // A store built as start-up builds it, over the settings file after
    // `file` was written to it (left as it is for a null `file`); the store
    // writes DEVICES and DEFAULT and then loads every group.
    std::unique_ptr<TProperty> open(const PropDevices &dev, const QByteArray &file = QByteArray())
    {
        if (!file.isNull())
            writeText(m_conf, file);
        return std::unique_ptr<TProperty>(new TProperty(m_conf, &dev, &m_def));
    }

    // A second store over the same file, everything read from the file.
    std::unique_ptr<TProperty> reopen()
    {
        return std::unique_ptr<TProperty>(new TProperty(m_conf, nullptr, &m_def));
    }

    QMap<QString, QString> keys(const char *group) const { return groupOf(m_conf, QLatin1String(group)); }
    const QString &conf() const { return m_conf; }
    const PropDefault &defaults() const { return m_def; }

private:
    UnitModel m_unit;
    std::unique_ptr<Sandbox> m_box;
    QString m_conf;
    PropDefault m_def{};
    std::unique_ptr<TDefault> m_tdefault;
};

#endif
