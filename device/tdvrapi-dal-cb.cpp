// The device library's callbacks.  Each runs on one of the library's
// threads, ignores a call without context and hands the event to its
// handler on the device-interface object.
#include "tdvrapi.h"

#include "devicelayer.h"

#include <QDebug>

static TDVRAPI *api(void *ctx)
{
    // The cast relies on the context being the TDVRAPI pointer that dvrinitPiece passes as `this`
    // when it registers the callbacks; a pointer of another type would not survive the trip
    // through void.
    return static_cast<TDVRAPI *>(ctx);
}

int CbIo(void *ctx, int type, int ch, int data)
{
    if (ctx)
        api(ctx)->runIo(type, ch, data);
    return 0;
}

int CbEncCfg(void *ctx, const struct tm *now, RecCfg *out, int count)
{
    Q_UNUSED(count)
    qDebug("======== CbEncCfg start: %p ========", ctx);
    // The handler fills `out` directly, so its result reaches the library through that pointer and
    // not through the return value.
    if (ctx)
        api(ctx)->runEncCfg(now, out);
    qDebug("======== CbEncCfg end ========");
    return 0;
}

int CbEncNotify(void *ctx, int type, int ch, int data, const char *msg)
{
    qDebug("======== CbEncNotify start: %p %d %d %d ========", ctx, type, ch, data);
    if (ctx)
        api(ctx)->runEncNotify(type, ch, data, msg);
    qDebug("======== CbEncNotify end ========");
    return 0;
}

int CbDecInfo(void *ctx, int type, DecInfoBlock *info)
{
    qDebug("======== CbDecInfo start: %p ========", ctx);
    if (ctx)
        api(ctx)->runDecInfo(type, info);
    qDebug("======== CbDecInfo end ========");
    return 0;
}

int CbNet(void *ctx, int type, void *data, NetReply *reply, int value)
{
    qDebug("======== CbNet start: %p %d ========", ctx, type);
    // The one callback here whose handler result goes back to the library; the others return 0
    // whatever the handler did. Without a context the answer is 0 as well.
    const int result = ctx ? api(ctx)->runNet(type, data, reply, value) : 0;
    qDebug("======== CbNet end ========");
    return result;
}

int CbBackup(void *ctx, int type, intptr_t info, char *status)
{
    // A null status is logged as empty text because %s must not be given a null pointer; the
    // handler still receives the pointer as it came.
    qDebug("======== CbBackup : %p %d %s========", ctx, type, status ? status : "");
    if (ctx)
        api(ctx)->runBackup(type, info, status);
    qDebug("======== CbBackup end ========");
    return 0;
}

int CbNese(void *ctx, int type, int *info, char *state)
{
    qDebug("======== CbNese : %p %d %s========", ctx, type, state ? state : "");
    if (ctx)
        api(ctx)->runNese(type, info, state);
    return 0;
}

int CbVin(void *ctx, int type, const VinEvent *ev, void *data)
{
    if (ctx)
        api(ctx)->runVin(type, ev);
    return 0;
}

int CbPos(void *ctx, int type, int ch, int value, char *text)
{
    if (ctx)
        api(ctx)->runPos(type, ch, value, text);
    return 0;
}

int CbFinger(void *ctx, int type, void *data)
{
    // The log text says CbSipe, so search the log for that name. Start-up registers this callback
    // only for edition 13, just before DoemSipeStart.
    qDebug("======== CbSipe : %p %d %p========", ctx, type, data);
    if (ctx)
        api(ctx)->runFinger(type, data);
    return 0;
}
