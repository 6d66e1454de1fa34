#ifndef DEVICELAYER_H
#define DEVICELAYER_H

// The first steps of the device layer, run by main before the Qt application
// exists, the small process helpers that go with them, and the callbacks
// that the device layer registers with the device library.

#include "dal.h"

// Detaches the process from its terminal when some argument (the program
// name included) contains "-daemon": umask 0, fork, new session, SIGHUP
// ignored, working folder "/", every descriptor closed and "/dev/null" on
// 0, 1 and 2.  -1 in the parent of a successful fork (main then returns 0),
// else 0.  A failed step is reported on stderr and skipped; wrong standard
// descriptors end the process with status 1.
int daemonize(int argc, char **argv);

// Prepares the device library: syslog ident "DVRD", the font folder, the
// mouse device link (real unit only), the edition's name, the screen
// geometry variables and DalInit.  Always 0.
int initDeviceLayer();

// Sleeps ms milliseconds.
void sleepMilli(int ms);

// The device library's callbacks; the context is the device-interface
// object.  Each ignores a call without context and returns 0 (CbNet: its
// handler's result).
int CbIo(void *ctx, int type, int ch, int data);
int CbEncCfg(void *ctx, const struct tm *now, RecCfg *out, int count);
int CbEncNotify(void *ctx, int type, int ch, int data, const char *msg);
int CbDecInfo(void *ctx, int type, DecInfoBlock *info);
int CbNet(void *ctx, int type, void *data, NetReply *reply, int value);
int CbBackup(void *ctx, int type, intptr_t info, char *status);
int CbNese(void *ctx, int type, int *info, char *state);
int CbVin(void *ctx, int type, const VinEvent *ev, void *data);
int CbPos(void *ctx, int type, int ch, int value, char *text);
int CbFinger(void *ctx, int type, void *data);

// The factory board test's callbacks, registered in place of CbIo,
// CbEncCfg, CbEncNotify and CbNet.
int CbTestIo(void *ctx, int type, int ch, int data);
int CbTestEncCfg(void *ctx, const struct tm *now, RecCfg *out, int count);
int CbTestEncNotify(void *ctx, int type, int ch, int data, const char *msg);
int CbTestNet(void *ctx, int type, void *data, NetReply *reply, int value);
int CbTestBackup(void *ctx, int type, intptr_t info, char *status);

#endif
