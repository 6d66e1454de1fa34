#ifndef GROUPFIXTURE_H
#define GROUPFIXTURE_H

// A unit root with the factory defaults of one edition and a settings file,
// for the tests of the network, date-and-time and user groups.

#include "tdefault.h"
#include "tproperty.h"
#include "unitpath.h"

#include "../config_store/inifile.h"
#include "sandbox.h"

#include <QtTest>

#include <cstring>
#include <memory>

// A device description with the counts the groups read.
inline PropDevices devicesOf(int cams, int users, int sensors)
{
    PropDevices d;
    memset(&d, 0, sizeof d);
    qstrncpy(d.model, "DVR-1600HD", sizeof d.model);
    qstrncpy(d.board, "SIM16 rev.B", sizeof d.board);
    d.version = 1047;
    d.videos = cams;
    d.audios = cams;
    d.sensors = sensors;
    d.users = users;
    return d;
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

class GroupFixture
{
public:
    // A fresh root whose "/dvr/default.conf" names edition `oem` and holds
    // the `extra` lines in its DEFAULT group; g_default reads it.
    void setUp(const QByteArray &oem = "z8", const QByteArray &extra = QByteArray())
    {
        tearDown();
        m_box.reset(new Sandbox);
        const QString path = unitPath("/dvr/default.conf");
        writeText(path, "[DEFAULT]\noem=" + oem + "\n" + extra + "\n");
        m_tdefault.reset(new TDefault(path));
        m_tdefault->load(&m_def);
        g_default = m_tdefault.get();
    }

    void tearDown()
    {
        g_default = nullptr;
        m_tdefault.reset();
        m_box.reset();
    }

    QString conf() const { return m_box->path("/tmp/DVR-1600HD.conf"); }

    // A store built as start-up builds it, over a settings file that held
    // `text` before.
    std::unique_ptr<TProperty> open(const PropDevices &dev, const QByteArray &text = QByteArray())
    {
        if (!text.isEmpty())
            writeText(conf(), text);
        return std::unique_ptr<TProperty>(new TProperty(conf(), &dev, &m_def));
    }

    // A second store over the same file, everything read from the file.
    std::unique_ptr<TProperty> reopen()
    {
        return std::unique_ptr<TProperty>(new TProperty(conf(), nullptr, &m_def));
    }

    PropDefault m_def{};

private:
    std::unique_ptr<Sandbox> m_box;
    std::unique_ptr<TDefault> m_tdefault;
};

#endif
