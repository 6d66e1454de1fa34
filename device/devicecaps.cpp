/*
 * Forwards capability queries to the device library and weights values by recording resolution.
 */
#include "devicecaps.h"

#include <QtGlobal>

namespace DeviceCaps {

int get(PropDalCaps *dal, PropAvcCaps *avc, VoutCaps *vout)
{
    DalGetCaps(dal, avc);
    DalVoutGetCaps(vout);
    return 0;
}

double applyResRatio(double x, int ridx, const PropAvcCaps &avc)
{
    // The count is clamped first, so ridx never reaches DAL_AVC_MAX_RRIDX.
    if (ridx < 0 || ridx >= qBound(0, avc.num_rridx, int(DAL_AVC_MAX_RRIDX)))
        return x;
    return x * avc.rridx[ridx].ratio;
}

} // namespace DeviceCaps
