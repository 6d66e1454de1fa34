#ifndef TDVRAPI_P_H
#define TDVRAPI_P_H

// Internal helpers of the device-interface sources.

#include "tconfig.h"

// The record of settings group idx in the working copy.
template <class T>
static inline T *workGroup(int idx)
{
    return static_cast<T *>(g_config->getgroup(idx, 1));
}

#endif
