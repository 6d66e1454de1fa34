/* The device library header compiled as C: its layout checks run here too
 * (C11 _Static_assert), and the test program calls this to prove it links. */
#include "dal.h"

int dalheader_c_sizes(void)
{
    return (int)(sizeof(PropDalCaps) + sizeof(PropAvcCaps) + sizeof(VoutCaps) + sizeof(VinInfo));
}

size_t dalheader_c_tzitem(void) { return sizeof(TzItem); }
