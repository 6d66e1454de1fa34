// The factory board test's callbacks: keys, sensors and the clock tick
// passed on plainly, every camera recording continuously with fixed
// settings, and disk events as plain texts for the test window.
#include "tdvrapi.h"

#include "devicelayer.h"

#include <QDebug>

#include <cstring>

// ctx must have been made from a TDVRAPI pointer: a cast from void * checks nothing, and a pointer
// of another type would be misread.
static TDVRAPI *testApi(void *ctx)
{
    return static_cast<TDVRAPI *>(ctx);
}

// Like the three callbacks below, it forwards to the object behind ctx, drops the call when ctx is
// null and answers 0 either way.
int CbTestIo(void *ctx, int type, int ch, int data)
{
    if (ctx)
        testApi(ctx)->testIo(type, ch, data);
    return 0;
}

int CbTestEncCfg(void *ctx, const struct tm *now, RecCfg *out, int count)
{
    Q_UNUSED(now)
    Q_UNUSED(count)
    if (ctx)
        testApi(ctx)->dvrTestrunEncCfg(out);
    return 0;
}

int CbTestEncNotify(void *ctx, int type, int ch, int data, const char *msg)
{
    if (ctx)
        testApi(ctx)->testEncNotify(type, ch, data, msg);
    return 0;
}

int CbTestNet(void *ctx, int type, void *data, NetReply *reply, int value)
{
    if (ctx)
        testApi(ctx)->dvrTestrunNet(type, data, reply, value);
    return 0;
}

// Key codes, from the panel or the remote, pass through keyCodeToQtKey first; sensor and time data
// go on unchanged. Other types are ignored.
int TDVRAPI::testIo(int type, int ch, int data)
{
    switch (type) {
    case CBT_IO_KEY:
        notifyEvent(SIG_IO_KEY, ch, keyCodeToQtKey(data));
        break;
    case CBT_IO_RMCKEY:
        notifyEvent(SIG_IO_RMCKEY, ch, keyCodeToQtKey(data));
        break;
    case CBT_IO_SENSOR:
        notifyEvent(SIG_IO_SENSOR, ch, data);
        break;
    case CBT_IO_TIME:
        notifyEvent(SIG_IO_TIME, ch, data);
        break;
    default:
        break;
    }
    return 0;
}

// Fills one entry for each of the numVideos() cameras. A null out is accepted and leaves nothing
// written.
int TDVRAPI::dvrTestrunEncCfg(RecCfg *out)
{
    if (!out)
        return 0;
    // Clearing the whole record first leaves the fields not set below, and the entries past the
    // last camera, at zero.
    memset(out, 0, sizeof *out);
    const int videos = numVideos();
    for (int ch = 0; ch < videos; ++ch) {
        RecCfgItem &item = out->ch[ch];
        item.conti_on = 1;
        item.conti_ridx = 0;
        item.conti_fidx = 2;
        item.conti_quality = 3;
        qDebug("dvrTestrunEncCfg.. ch:%d ridx:%d ", ch, 0);
    }
    return 0;
}

// Turns disk events into sg_dvrNotify signals. The four progress types share one signal and differ
// only in their text.
int TDVRAPI::testEncNotify(int type, int ch, int data, const char *msg)
{
    Q_UNUSED(ch)
    Q_UNUSED(data)
    switch (type) {
    case CBT_ENC_SD_MOUNT:
        emit sg_dvrNotify(SIG_SD_INFO, 0, 0, 0);
        // The count rises after the signal, so a directly connected slot still sees the old
        // number.
        ++m_sdMountCount;
        break;
    case CBT_ENC_SD_REMOUNT: {
        SdCheckInfo info;
        memset(&info, 0, sizeof info);
        Db6CheckSd(&info);
        break;
    }
    case CBT_ENC_FORMAT_PROG:
    case CBT_ENC_HDDCHECK_PROG:
    case CBT_ENC_DBCHECK_PROG:
    case CBT_ENC_DBREBUILD_PROG:
        // A null msg is sent as an empty text.
        emit sg_dvrNotify(SIG_MSG_FORMAT, 0, 0, 0, QString(), msg ? QString::fromUtf8(msg) : QString());
        break;
    default:
        break;
    }
    return 0;
}

// The board test's network events come with the board-test hooks.
void TDVRAPI::dvrTestrunNet(int type, void *packet, NetReply *reply, int extra)
{
    Q_UNUSED(type)
    Q_UNUSED(packet)
    Q_UNUSED(reply)
    Q_UNUSED(extra)
}
