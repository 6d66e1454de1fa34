/*
 * Builds the global g_api with zeroed capability records and its TQuickOpt, which it owns and
 * deletes. getCaps is static and fills the caller's records, not those of g_api.
 */
#include "tdvrapi.h"

#include "tquickopt.h"
#include "unitpath.h"

#include <cstring>

TDVRAPI g_api;

TDVRAPI::TDVRAPI()
    : QObject(nullptr)
    , m_quickOpt(nullptr)
    , m_pVoutCaps(nullptr)
{
    memset(&m_dalCaps, 0, sizeof m_dalCaps);
    memset(&m_avcCaps, 0, sizeof m_avcCaps);
    memset(&m_voutCaps, 0, sizeof m_voutCaps);
    m_quickOpt = new TQuickOpt(unitPath("/dvr/quickOpt.conf"));
}

TDVRAPI::~TDVRAPI()
{
    delete m_quickOpt;
}

int TDVRAPI::getCaps(PropDalCaps *dal, PropAvcCaps *avc, VoutCaps *vout)
{
    DalGetCaps(dal, avc);
    DalVoutGetCaps(vout);
    return 0;
}
