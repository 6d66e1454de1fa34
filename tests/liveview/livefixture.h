#ifndef LIVEFIXTURE_H
#define LIVEFIXTURE_H

#include "dalsim_test.h"
#include "sandbox.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tlogthread.h"
#include "tquickopt.h"
#include "unitpath.h"

#include <QtTest>

#include <cstring>
#include <memory>

// A unit root with the configuration model of a 16-camera recorder, the
// simulated device library reset and the device interface set up with the
// library's output capabilities.  videos() changes the camera count.
class LiveFixture
{
public:
    LiveFixture()
    {
        DalSimReset();
        PropDevices dev;
        memset(&dev, 0, sizeof dev);
        qstrncpy(dev.model, "DVR-1600", sizeof dev.model);
        dev.videos = 16;
        dev.users = 16;
        m_config.reset(new TConfig(QStringLiteral("/dvr/DVR-1600.conf"), &dev, nullptr));
        g_config = m_config.get();
        delete g_api.m_quickOpt;
        g_api.m_quickOpt = new TQuickOpt(unitPath("/dvr/quickOpt.conf"));
        g_api.initApi();
        TDVRAPI::getCaps(nullptr, nullptr, &g_api.m_voutCaps);
        g_api.m_pVoutCaps = &g_api.m_voutCaps;
        g_api.m_numLayout = g_api.m_voutCaps.num_layout;
    }
    ~LiveFixture()
    {
        if (g_api.m_logTh)
            g_api.m_logTh->wait();
        g_api.freeOsd();
        g_config = nullptr;
        DalSimReset();
    }

    template <class T>
    static T *work(int idx) { return static_cast<T *>(g_config->getgroup(idx, 1)); }

    static void setVideos(int n) { work<PropDevices>(IDX_PROP_DEVICES)->videos = n; }

    // The layout and page on screen without the OSD: as dispLayout leaves
    // them.
    static void show(int layout, int sw)
    {
        g_api.m_layout = -100;
        g_api.dispLayout(layout, sw);
    }

    Sandbox &box() { return m_box; }

private:
    Sandbox m_box;
    std::unique_ptr<TConfig> m_config;
};

#endif
