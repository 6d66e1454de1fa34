#ifndef APIFIXTURE_H
#define APIFIXTURE_H

#include "dalsim_test.h"
#include "sandbox.h"
#include "tconfig.h"
#include "tdvrapi.h"

#include <QtTest>

#include <cstring>
#include <memory>

// A unit root with the configuration model of a 16-user recorder (by
// default the 4-camera "DVR-400") and the simulated device library reset.
// initApi runs once per program (the device interface is a process-wide
// object).
class ApiFixture
{
public:
    explicit ApiFixture(const char *model = "DVR-400", int videos = 4)
    {
        DalSimReset();
        PropDevices dev;
        memset(&dev, 0, sizeof dev);
        qstrncpy(dev.model, model, sizeof dev.model);
        dev.videos = videos;
        dev.users = 16;
        m_config.reset(new TConfig(QStringLiteral("/dvr/%1.conf").arg(QLatin1String(model)), &dev, nullptr));
        g_config = m_config.get();
    }
    ~ApiFixture()
    {
        g_config = nullptr;
        DalSimReset();
    }

    template <class T>
    static T *work(int idx) { return static_cast<T *>(g_config->getgroup(idx, 1)); }
    template <class T>
    static T *edit(int idx) { return static_cast<T *>(g_config->getgroup(idx, 0)); }

    Sandbox &box() { return m_box; }

private:
    Sandbox m_box;
    std::unique_ptr<TConfig> m_config;
};

#endif
