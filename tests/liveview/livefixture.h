#ifndef LIVEFIXTURE_H
#define LIVEFIXTURE_H

#include "../dvrapi/apifixture.h"

#include "tlogthread.h"
#include "tquickopt.h"
#include "unitpath.h"

// A unit root with the configuration model of a 16-camera recorder, the
// simulated device library reset and the device interface set up with the
// library's output capabilities.  videos() changes the camera count.
class LiveFixture : public ApiFixture
{
public:
    LiveFixture() : ApiFixture("DVR-1600", 16)
    {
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
    }

    static void setVideos(int n) { work<PropDevices>(IDX_PROP_DEVICES)->videos = n; }

    // The layout and page on screen without the OSD: as dispLayout leaves
    // them.
    static void show(int layout, int sw)
    {
        g_api.m_layout = -100;
        g_api.dispLayout(layout, sw);
    }
};

#endif
