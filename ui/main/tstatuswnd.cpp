#include "tstatuswnd.h"

TStatusWnd *g_statusWnd = nullptr;
