#ifndef DEVICECAPS_H
#define DEVICECAPS_H

#include "dal.h"

// The device library's capability records as the configuration model, the
// option lists and the device interface read them.  Nothing is kept here:
// every query asks the library, so an answer is never older than the last
// change of the video standard or of the output.
namespace DeviceCaps {

// DalGetCaps(dal, avc), then DalVoutGetCaps(vout).  A null pointer is passed
// through and means that record is not wanted.  Always 0.
int get(PropDalCaps *dal, PropAvcCaps *avc, VoutCaps *vout);

// x weighted by the cost of recording resolution ridx: x times that row's
// ratio; x unchanged when ridx is negative or not below num_rridx.
double applyResRatio(double x, int ridx, const PropAvcCaps &avc);

} // namespace DeviceCaps

#endif
