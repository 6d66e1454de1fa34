// Requests of the backup, PTZ, zoom, file chooser and bar windows.
#include "tmain.h"

void TMain::sl_fromBackup(int, void *, void *) {}
void TMain::sl_fromZoom(int, int, int, int) {}
void TMain::sl_fromPtz(int, int, int) {}
void TMain::sl_fromFile(int, int, QString, QString) {}
void TMain::sl_from_Remocon(int) {}
void TMain::sl_fromAuido(int) {}
