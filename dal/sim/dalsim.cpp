#include "dal.h"
extern "C" int DalInit(void) { return 0; }
