// Simulated device library: network stream costs that a test sets in place
// of the board profile's.
#include "dalsim_core.h"

using namespace dalsim;

namespace dalsim {

void Device::applyNetRatios(PropAvcCaps *avc) const
{
    if (!avc)
        return;
    for (int r = 0; r < DAL_AVC_MAX_VRIDX; ++r)
        for (int c = 0; c < DAL_AVC_MAX_NRIDX; ++c)
            if (netRatioSet[r][c])
                avc->nridx[r][c].ratio = netRatio[r][c];
}

} // namespace dalsim

void DalSimSetNetRatio(int row, int col, double ratio)
{
    if (row < 0 || row >= DAL_AVC_MAX_VRIDX || col < 0 || col >= DAL_AVC_MAX_NRIDX)
        return;
    LOCK;
    Device &d = sim().dev;
    d.netRatioSet[row][col] = ratio >= 0.0;
    d.netRatio[row][col] = ratio >= 0.0 ? ratio : 0.0;
}
