// The frame budget of the recording set-ups in the edit copy, for pages
// that change which cameras record.
#include <cstring>

#include "dal.h"
#include "propgroups.h"
#include "tconfig.h"
#include "tdvrapi.h"

namespace {

// Adds up the recording rates of the cameras on one chip and compares the sum with that chip's
// frame limit. Cameras belong to chips in consecutive blocks: with four per chip, chip 1 carries
// cameras 4 to 7. The public check tests the edit copy's record items first, then its four group
// set-ups, and stops at the first excess.
bool overChips(const PropRecordItem *items, const PropAvcCaps &caps)
{
    const int chips = qBound(0, caps.num_chip, int(PROP_MAX_CH));
    const int perChip = qBound(0, caps.num_cam_per_chip, int(PROP_MAX_CH));
    const double limit = caps.rridx[0].max_fps_per_chip;
    for (int i = 0; i < chips; ++i) {
        double load = 0.0;
        for (int j = 0; j < perChip && i * perChip + j < PROP_MAX_CH; ++j)
            load += g_config->getrecrate(items, i * perChip + j, caps);
        if (load > limit)
            return true;
    }
    return false;
}

} // namespace

bool TDVRAPI::editRecordOverBudget()
{
    if (!g_config)
        return false;
    PropAvcCaps caps;
    // Capabilities that stay zeroed describe no chips, so the check then finds no excess.
    memset(&caps, 0, sizeof caps);
    getCaps(nullptr, &caps, nullptr);
    const PropRecord *rec = static_cast<const PropRecord *>(g_config->getgroup(IDX_PROP_RECORD, 0));
    if (rec && overChips(rec->data, caps))
        return true;
    const PropGroup *grp = static_cast<const PropGroup *>(g_config->getgroup(IDX_PROP_GROUP, 0));
    if (grp)
        for (int g = 0; g < 4; ++g)
            if (overChips(grp->data[g], caps))
                return true;
    return false;
}
