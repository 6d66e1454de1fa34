#include "tmsgwnd.h"

TMsgWnd *g_msgWnd = nullptr;
