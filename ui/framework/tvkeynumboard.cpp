#include "tvkeynumboard.h"

TVKeyNumboard *g_vkeynumboard = nullptr;
