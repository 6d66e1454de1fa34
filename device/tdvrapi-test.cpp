// The factory board test's callbacks: keys, sensors and the clock tick
// passed on plainly, every camera recording continuously with fixed
// settings, and disk events as plain texts for the test window.
#include "tdvrapi.h"

#include "devicelayer.h"
#include "fileops.h"
#include "tdvrapi_p.h"
#include "unitpath.h"

#include <QDebug>
#include <QRegularExpression>
#include <QTime>

#include <cstring>
#include <unistd.h>

// Runs the unit as a board test. dvrTestInit sets up the device layer, registers the callbacks
// with this object as their context and starts it; the remaining methods exercise single parts
// such as display, decoder, alarm, network and watchdog. The Cb functions turn the context back
// into the object and hand over to methods, which report through notifyEvent or sg_dvrNotify.
// Callback work that touches GUI-thread state is queued to this object's thread. checkSdText
// refreshes the disk state from which runTestDec takes its database path.
static TDVRAPI *testApi(void *ctx)
{
    return static_cast<TDVRAPI *>(ctx);
}

// The context is the pointer given to DalIoSetCb. A null one drops the event, and the device layer
// gets 0 either way.
int CbTestIo(void *ctx, int type, int ch, int data)
{
    if (ctx)
        testApi(ctx)->testIo(type, ch, data);
    return 0;
}

// The time is ignored, so the recording settings are the same at any hour.
int CbTestEncCfg(void *ctx, const struct tm *now, RecCfg *out, int count)
{
    Q_UNUSED(now)
    Q_UNUSED(count)
    if (ctx)
        testApi(ctx)->dvrTestrunEncCfg(out);
    return 0;
}

// The message may be null; testEncNotify turns that into an empty text.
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

// Key codes of the panel and the remote control are translated to Qt keys, while sensor data
// passes unchanged. These are reported on the calling thread; the clock tick is queued. Other
// types are dropped.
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
        // The clock tick counts the POS overlays down in the GUI thread, as
        // in recorder mode.
        QMetaObject::invokeMethod(this, [this, ch, data] { notifyEvent(SIG_IO_TIME, ch, data); },
                                  Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return 0;
}

int TDVRAPI::dvrTestrunEncCfg(RecCfg *out)
{
    if (!out)
        return 0;
    // Clearing the whole structure leaves the channels from numVideos() upwards with recording off
    // and the fields not set below at 0.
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

int TDVRAPI::testEncNotify(int type, int ch, int data, const char *msg)
{
    Q_UNUSED(ch)
    Q_UNUSED(data)
    switch (type) {
    case CBT_ENC_SD_MOUNT:
        emit sg_dvrNotify(SIG_SD_INFO, 0, 0, 0);
        // Counted after the emit, so a directly connected slot still sees the old count.
        ++m_sdMountCount;
        break;
    case CBT_ENC_SD_REMOUNT: {
        // The check fills a local, so m_sdInfo is not changed from this callback.
        SdCheckInfo info;
        memset(&info, 0, sizeof info);
        Db6CheckSd(&info);
        break;
    }
    // The four progress types share one signal; the text alone tells them apart.
    case CBT_ENC_FORMAT_PROG:
    case CBT_ENC_HDDCHECK_PROG:
    case CBT_ENC_DBCHECK_PROG:
    case CBT_ENC_DBREBUILD_PROG:
        emit sg_dvrNotify(SIG_MSG_FORMAT, 0, 0, 0, QString(), msg ? QString::fromUtf8(msg) : QString());
        break;
    default:
        break;
    }
    return 0;
}

int CbTestBackup(void *ctx, int type, intptr_t info, char *status)
{
    Q_UNUSED(info)
    Q_UNUSED(status)
    if (ctx && type == CBT_BACKUP_SCAN_BD)
        testApi(ctx)->runTestBackup(type);
    return 0;
}

// Type 16 is the one acted on. The queued call captures neither packet nor reply, so both may go
// away once this returns.
void TDVRAPI::dvrTestrunNet(int type, void *packet, NetReply *reply, int extra)
{
    Q_UNUSED(extra)
    qDebug("dvrTestrunNet.. type:%d pkt:%p, nr:%p", type, packet, static_cast<void *>(reply));
    if (type == 16) {
        // The address texts and the working copy belong to the GUI thread.
        QMetaObject::invokeMethod(this, [this] {
            checkIp();
            emit sg_dvrNotify(SIG_NET_DHCP, 0, 0, 0, QString(), QString());
        }, Qt::QueuedConnection);
    }
}

void TDVRAPI::runTestBackup(int type)
{
    Q_UNUSED(type)
    BackupDevInfo bd;
    memset(&bd, 0, sizeof bd);
    // The device is asked on the calling thread, and the result is stored on the object's own
    // thread. The lambda takes bd by value because this local is gone by the time it runs.
    DalBackupGetBd(&bd);
    // Entry 1 counts by its type alone, entry 0 needs a size as well: type 1 with total_size 0
    // does not make a drive present.
    const int present = bd.bd[1].type == 2 || (bd.bd[0].type == 1 && bd.bd[0].total_size > 0);
    QMetaObject::invokeMethod(this, [this, bd, present] {
        m_bdInfo = bd;
        emit sg_dvrNotify(SIG_BD_DETECT, m_bdWin, m_bdAct, present, QString(), QString());
    }, Qt::QueuedConnection);
}

// ---- the board-test hooks ----

void TDVRAPI::dvrTestInit(int argc, char **argv)
{
    int fixed = 0;
    QStringList args;
    // The program name goes into the list but is not searched for the switch. The loop also ends
    // at a null entry, so argc may be larger than the array's real content.
    for (int i = 0; i < argc && argv && argv[i]; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
        if (i > 0 && strstr(argv[i], "-daemon"))
            fixed = 1;
    }
    parseOptions(args);
    getCaps(&m_dalCaps, &m_avcCaps, &m_voutCaps);
    m_pVoutCaps = &m_voutCaps;
    const QByteArray board(m_dalCaps.board, int(qstrnlen(m_dalCaps.board, sizeof m_dalCaps.board)));
    // The default FPGA file is used when the options left m_fpgaOpt empty. qstrnlen above allows
    // for a board name without a terminating zero.
    if (board.contains("Ubo") && m_dalCaps.num_vin == 20) {
        if (!m_fpgaOpt[0])
            qstrncpy(m_fpgaOpt, "/dvr/fpga.bin", sizeof m_fpgaOpt);
        DalCmd("fpgaconf", unitPathNative(m_fpgaOpt).constData(), 0);
    }

    DalVoutSetCaps(0, 0);
    DalVoutSetViw(0, 0, 0, 0, 0);
    // Sets m_spotIdx and m_spotNum, which runTestSpot logs at the end of the start-up.
    spotSetdevice();
    dtSetdevice(0);
    m_numLayout = qBound(0, m_voutCaps.num_layout, int(DAL_VOUT_MAX_LAYOUT));
    qDebug("dvrTestInit.. m_numLayout:%d", m_numLayout);
    initOsd();
    camSetdevice(1);

    // The callbacks are registered before DalStart, so events raised from the start on already
    // find their handlers.
    DalIoSetCb(CbTestIo, this);
    DalEncrSetCb(CbTestEncCfg, CbTestEncNotify, this);
    DalNetSetCb(CbTestNet, this);
    DalBackupSetCb(CbTestBackup, this);
    DalIoSetRmc(-1, 128);
    DalVinSetCb(CbVin, this);
    const PropDevices *dev = workGroup<PropDevices>(IDX_PROP_DEVICES);
    for (int i = 0; i < qBound(0, int(dev->sensors), 16); ++i)
        DalIoSetSensor(i, 1, 0);

    DalStart();
    changeAvcCaps(1, -1);
    startTestNet(fixed);
    DalEncrMountSd();
    strgSetdevice();

    EthInfo eth;
    // If the call fills nothing in, the address text comes out as zeros instead of stack content.
    memset(&eth, 0, sizeof eth);
    DalNetGetEth0(&eth);
    snprintf(m_macText, sizeof m_macText, "%02x:%02x:%02x:%02x:%02x:%02x", eth.mac[0], eth.mac[1], eth.mac[2],
             eth.mac[3], eth.mac[4], eth.mac[5]);
    qDebug("dvrTestInit.. szmac:%s", m_macText);

    const PropNetAddr *net = workGroup<PropNetAddr>(IDX_PROP_NETADDR);
    const int v = qBound(0, dev->version, 9999);
    // One decimal digit per byte, thousands on top: version 1234 becomes 0x01020304. The bound of
    // 9999 above keeps the top byte to a single digit.
    const int packed = (v / 1000) << 24 | (v / 100 % 10) << 16 | (v / 10 % 10) << 8 | (v % 10);
    DalSetAppInfo(QByteArray(net->dvr_name, int(qstrnlen(net->dvr_name, sizeof net->dvr_name))).constData(),
                  packed);
    runTestSpot();
}

void TDVRAPI::initTestDisplay()
{
    getCaps(nullptr, nullptr, &m_voutCaps);
    const int n = qBound(0, m_voutCaps.num_layout, int(DAL_VOUT_MAX_LAYOUT));
    // Takes the last layout the output lists, or layout 1 when it lists none.
    const int layout = n > 0 ? m_voutCaps.layout[n - 1] : 1;
    int list[32];
    // Cells beyond the camera count get -1: with 16 cameras, cells 0 to 15 show them and 16 to 31
    // stay empty.
    const int videos = numVideos();
    for (int i = 0; i < 32; ++i)
        list[i] = i < videos ? i : -1;
    DalVoutSetLayout(0, layout, list);
    DalIoTestLed(0);
    audioSetdevice();
    netctrlSetdevice();
    m_fFreeze = 0;
}

// Puts the cameras on the spot output in one fixed layout, without the paging of runSpotSeq. The
// layout id follows the camera count; a count not listed gets layout 1.
void TDVRAPI::runTestSpot()
{
    const int videos = numVideos();
    int layout;
    switch (videos) {
    case 4: layout = 2; break;
    case 6: layout = 3; break;
    case 8: case 9: layout = 4; break;
    case 12: layout = 6; break;
    case 16: layout = 9; break;
    case 20: layout = 12; break;
    case 32: layout = 17; break;
    default: layout = 1; break;
    }
    int list[32];
    for (int i = 0; i < 32; ++i)
        list[i] = i < videos ? i : -1;
    DalVoutSetLayout(2, layout, list);
    qDebug("runTestSpot.. m_spotIdx:%d m_spotNum:%d", m_spotIdx, m_spotNum);
}

int TDVRAPI::runTestDec()
{
    // Live video goes off before the decoder starts; stopTestDec turns it on again.
    DalVoutSetLive(0);
    m_searchMode = 0;
    m_reiFilter = 0;
    ++m_dbChanges;
    DalDecSetMode(0);
    // The board test opens no database of its own: the decoder plays the
    // unit's disk database, the one the encoder test records to (its data
    // disk from the disk state the HDD row's check keeps).
    snprintf(m_dbPath, sizeof m_dbPath, "/data%d/data.db6", m_sdInfo.data_disk);
    const QTime now = QTime::currentTime();
    // Playback starts ten seconds back: noon gives 43200 - 10 = 43190. In the first ten seconds
    // after midnight the result would be negative, so it is held at 0.
    const int sec = qMax(0, now.msecsSinceStartOfDay() / 1000 - 10);
    const int r = DalDecStart(unitPathNative(m_dbPath).constData(), -1, double(sec), 1.0, 0, 1);
    qDebug("runTestDec.. sec:%d ret:%d", sec, r);
    return r;
}

void TDVRAPI::stopTestDec()
{
    DalVoutSetLive(1);
    DalDecStop();
}

int TDVRAPI::startTestEnc(int arg)
{
    return DalEncrStart(arg);
}

void TDVRAPI::stopTestEnc()
{
    DalEncrStop();
}

void TDVRAPI::testLed(int on)
{
    DalIoTestLed(on);
}

// Switches the alarm outputs and returns the value sent as text. On the three boards named below
// `arg` is inverted for output 0: 0 sends 1, and anything else sends 0.
QString TDVRAPI::runTestAlarm(int arg)
{
    const PropDevices *dev = workGroup<PropDevices>(IDX_PROP_DEVICES);
    const QByteArray board(dev->board, int(qstrnlen(dev->board, sizeof dev->board)));
    if (board == "BOARD_TYPE_RL62" || board == "BOARD_TYPE_RL62A" || board == "BOARD_TYPE_RL62M") {
        const int value = (arg == 0 || arg == 1) ? 1 - arg : 0;
        DalIoRunAlarm(0, value);
        return QString::number(value);
    }
    // Other boards take a mask with -1 as the output: arg 0 sets sixteen bits, returned in binary
    // as sixteen ones, and any other arg clears them.
    const int value = arg == 0 ? 0xffff : 0;
    DalIoRunAlarm(-1, value);
    return QString::number(value, 2);
}

int TDVRAPI::runTestPtz()
{
    DalPtzSetAddr(0, 3, 5, 0, 0);
    return DalPtzCmd(0, 2);
}

int TDVRAPI::setTestAout(int ch)
{
    return DalAoutSet(ch);
}

// The clock counts in seconds, so the remainder by 60 is the second of the minute; t starts at 0
// in case the read leaves it alone.
int TDVRAPI::getRtcSec()
{
    int t = 0;
    DalSysGetRtcTime(&t);
    return t % 60;
}

void TDVRAPI::startTestNet(int fixed)
{
    EthInfo eth;
    memset(&eth, 0, sizeof eth);
    // Read before the changes below, so the fields not overwritten, the MAC among them, keep the
    // unit's values when eth is written back.
    DalNetGetEth0(&eth);
    // A private address of the test bench.
    const unsigned char ip[4] = {192, 168, 200, 100}, mask[4] = {255, 255, 0, 0}, gw[4] = {192, 168, 200, 1},
                        dns[4] = {8, 8, 8, 8};
    eth.dhcp = 0;
    memcpy(eth.ip, ip, 4);
    memcpy(eth.mask, mask, 4);
    memcpy(eth.gw, gw, 4);
    memcpy(eth.dns, dns, 4);
    const PropNetPort *port = workGroup<PropNetPort>(IDX_PROP_NETPORT);
    DalNetSetPort(quint16(port->watch), quint16(port->search), quint16(port->setup), quint16(port->web));
    // With the fixed flag the bench address is set directly. Otherwise the system's network script
    // brings the interface up and the bench address is not applied.
    if (fixed) {
        DalNetSetEth0(&eth);
        return;
    }
    runSystem(unitPath("/etc/init.d/networking"), {QStringLiteral("start")});
    sleepMilli(2);
    DalNetGetEth0(&eth);
}

QString TDVRAPI::getEthAddr()
{
    char buf[128] = {};
    DalCmd("get-ethaddr", buf, int(sizeof buf));
    // Ends the text even if the reply fills the whole buffer.
    buf[sizeof buf - 1] = '\0';
    return QString::fromUtf8(buf);
}

// Accepts six pairs of hex digits joined by colons, provided they are not all zero and do not form
// a group address. A first octet of 01 is refused because its lowest bit is set; 02 passes.
bool TDVRAPI::isValidMac(const QString &mac)
{
    static const QRegularExpression form(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"));
    // The code below relies on this match: it guarantees six parts, each a readable hex number.
    if (!form.match(mac).hasMatch())
        return false;
    bool any = false;
    const QStringList parts = mac.split(QLatin1Char(':'));
    for (const QString &p : parts)
        any = any || p.toInt(nullptr, 16) != 0;
    // The lowest bit of the first octet marks a group address.
    return any && (parts.first().toInt(nullptr, 16) & 1) == 0;
}

int TDVRAPI::setEthAddr(const QString &mac)
{
    // A malformed address ends here with -1, before any command reaches the device.
    if (!isValidMac(mac)) {
        qDebug("setEthAddr.. refused");
        return -1;
    }
    char buf[128] = {};
    qstrncpy(buf, mac.toUtf8().left(127).constData(), sizeof buf);
    DalCmd("set-ethaddr", buf, int(sizeof buf));
    return 0;
}

QString TDVRAPI::checkSdText()
{
    QString text;
    checkSdText(text);
    return text;
}

// The hardware clock is preferred; a failed read, or a time of 0 or less, falls back to the system
// clock.
QDateTime TDVRAPI::deviceNow()
{
    int t = 0;
    if (DalSysGetRtcTime(&t) == 0 && t > 0)
        return QDateTime::fromSecsSinceEpoch(t);
    return QDateTime::currentDateTime();
}

QString TDVRAPI::runTestScanBd()
{
    DalBackupScanBd();
    return QStringLiteral("Please wait");
}

// A pass writes the marker file and then starts the watchdog. A failure removes the marker and
// returns with the watchdog untouched.
void TDVRAPI::runTestWdt(int pass)
{
    const QString marker = unitPath("/dvr/board_ok.txt");
    if (!pass) {
        FileOps::removeFile(marker);
        ::sync();
        return;
    }
    // Each write is synced before the watchdog starts, since a reset would lose data still in the
    // cache.
    for (int i = 0; i < 5; ++i) {
        // "ok" with its terminating zero.
        FileOps::writeFileAtomic(marker, QByteArray("ok", 3), 0644);
        ::sync();
    }
    sleepMilli(1);
    DalIoSetWdt(1, 3);
    qDebug("================ Test watch dog start ==============");
}
