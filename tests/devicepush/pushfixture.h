#ifndef PUSHFIXTURE_H
#define PUSHFIXTURE_H

// A 4-camera unit for the push tests: a sandbox root, a factory-defaults
// file naming the edition, the configuration model, the quick options on
// the sandbox and the simulated device library reset with a manual clock.

#include "dalsim_test.h"
#include "edition.h"
#include "sandbox.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tquickopt.h"
#include "unitpath.h"

#include <QtTest>

#include <cstring>
#include <memory>

class PushFixture
{
public:
    explicit PushFixture(const QByteArray &oem = "z8", int videos = 4)
    {
        DalSimReset();
        DalSimSetManualTick(true);
        loadEdition(m_default, nullptr, oem);
        PropDevices dev;
        memset(&dev, 0, sizeof dev);
        qstrncpy(dev.model, "DVR-400", sizeof dev.model);
        dev.videos = videos;
        dev.audios = videos;
        dev.users = 16;
        m_config.reset(new TConfig(QStringLiteral("/dvr/DVR-400.conf"), &dev, nullptr));
        g_config = m_config.get();
        delete g_api.m_quickOpt;
        g_api.m_quickOpt = new TQuickOpt(unitPath("/dvr/quickOpt.conf"));
        DalSimClearJournal();
    }
    ~PushFixture()
    {
        g_config = nullptr;
        g_default = nullptr;
        DalSimReset();
    }

    template <class T>
    static T *work(int idx) { return static_cast<T *>(g_config->getgroup(idx, 1)); }
    template <class T>
    static T *edit(int idx) { return static_cast<T *>(g_config->getgroup(idx, 0)); }

private:
    Sandbox m_box;
    std::unique_ptr<TDefault> m_default;
    std::unique_ptr<TConfig> m_config;
};

// The argument texts of every journal call of that name, oldest first.
inline QStringList callsOf(const char *name)
{
    QStringList out;
    for (const DalSimCall &c : DalSimJournal()) {
        if (c.name == name)
            out << QString::fromStdString(c.args);
    }
    return out;
}

// The names of the journal's calls among `names`, in order.
inline QStringList orderOf(const QStringList &names)
{
    QStringList out;
    for (const DalSimCall &c : DalSimJournal()) {
        const QString n = QString::fromStdString(c.name);
        if (names.contains(n))
            out << n;
    }
    return out;
}

#endif
