#include "tvkeyboard.h"

TVKeyboard *g_vkeyboard = nullptr;
