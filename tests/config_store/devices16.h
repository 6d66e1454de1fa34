#ifndef TESTS_DEVICES16_H
#define TESTS_DEVICES16_H

#include "groupfixture.h"

// A 16-camera device description as the start-up builds it.
inline PropDevices devices16()
{
    PropDevices d = devicesOf(16, 16, 7, 2, 16, kModel1600);
    d.txtin = 5;
    d.uarts = 1;
    d.frames = 480;
    d.netframes = 240;
    return d;
}

#endif
