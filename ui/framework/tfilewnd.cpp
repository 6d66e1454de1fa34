#include "tfilewnd.h"

TFileWnd *g_fileWnd = nullptr;
