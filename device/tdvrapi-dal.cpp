// Start-up and shut-down of the device layer and the hardware watchdog.
#include "tdvrapi.h"

#include "devicelayer.h"
#include "fileops.h"
#include "tdefault.h"
#include "tdvrapi_p.h"
#include "tlog.h"
#include "tlogthread.h"
#include "tquickopt.h"
#include "tstring.h"
#include "unitpath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <cstring>

// The device library's logger, with this file's name as the board's build
// knows it.
#define DAL_LOG(...) db6_printf(0, "../../../common/dvr/tdvrapi-dal", __LINE__, __VA_ARGS__)


// Keeps the argument that follows an option (at most 31 characters).
static void keepOption(char (&dst)[32], const QString &value)
{
    qstrncpy(dst, value.toLocal8Bit().constData(), sizeof dst);
}

void TDVRAPI::parseOptions(const QStringList &args)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        const bool hasNext = i + 1 < args.size();
        qDebug("%s", qPrintable(arg));

        const int dsp = arg.indexOf(QLatin1String("--dsp"));
        qDebug("strlst[i].indexOf(--dsp) => %d", dsp);
        if (dsp == 0 && hasNext)
            keepOption(m_dspOpt, args.at(i + 1));

        const int fpga = arg.indexOf(QLatin1String("--fpga"));
        qDebug("strlst[i].indexOf(--fpga) => %d", fpga);
        if (fpga == 0 && hasNext)
            keepOption(m_fpgaOpt, args.at(i + 1));

        const int wdt = arg.indexOf(QLatin1String("-disablewdt"));
        qDebug("strlst[i].indexOf(--disablewdt) => %d", wdt);
        if (wdt == 0)
            m_wdtOn = 0;
    }
}

// Per encoder chip, the frame-rate load of its cameras against the chip's
// budget; true when some chip is over it.  `group` names the record group
// in the log, -1 for RECORD.
static bool overChipBudget(const PropRecordItem *items, const PropAvcCaps &caps, int group)
{
    const int chips = qBound(0, caps.num_chip, int(PROP_MAX_CH));
    const int perChip = qBound(0, caps.num_cam_per_chip, int(PROP_MAX_CH));
    const double limit = caps.rridx[0].max_fps_per_chip;
    bool over = false;
    for (int i = 0; i < chips; ++i) {
        double load = 0.0;
        for (int j = 0; j < perChip && i * perChip + j < PROP_MAX_CH; ++j)
            load += g_config->getrecrate(items, i * perChip + j, caps);
        if (group < 0)
            qDebug("_check_record_cfg.. i:%d ffps:%.1f tfps:%.1f", i, load, limit);
        else
            qDebug("_check_group_cfg.. group:%d i:%d ffps:%.1f tfps:%.1f", group, i, load, limit);
        over = over || load > limit;
    }
    return over;
}

// A recording configuration beyond what the encoders can do goes back to
// its factory values (RECORD, and GROUP as a whole).
static void checkRecordConfig()
{
    PropAvcCaps caps;
    memset(&caps, 0, sizeof caps);
    DalGetCaps(nullptr, &caps);

    if (overChipBudget(workGroup<PropRecord>(IDX_PROP_RECORD)->data, caps, -1)) {
        g_config->setdefault(IDX_PROP_RECORD);
        g_config->apply(IDX_PROP_RECORD, nullptr, nullptr, 0);
    }
    const PropGroup *groups = workGroup<PropGroup>(IDX_PROP_GROUP);
    bool over = false;
    for (int g = 0; g < 4; ++g)
        over = overChipBudget(groups->data[g], caps, g) || over;
    if (over) {
        g_config->setdefault(IDX_PROP_GROUP);
        g_config->apply(IDX_PROP_GROUP, nullptr, nullptr, 0);
    }
}

// The network interface's MAC address into `text` and the DDNS settings.
static void storeMacAddress(char (&text)[64])
{
    EthInfo eth;
    memset(&eth, 0, sizeof eth);
    DalNetGetEth0(&eth);
    snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x",
             eth.mac[0], eth.mac[1], eth.mac[2], eth.mac[3], eth.mac[4], eth.mac[5]);
    PropNetDdns *ddns = workGroup<PropNetDdns>(IDX_PROP_NETDDNS);
    qstrncpy(ddns->mac, text, sizeof ddns->mac);
    qDebug("[dvrinit] szmac:%s sztype:%.*s", text, int(sizeof ddns->type), ddns->type);
    g_config->save(IDX_PROP_NETDDNS);
}

// The motion grid of the edit copy follows the encoders (at most 32 x 32).
static void storeMotionGrid(const PropAvcCaps &avc)
{
    const int rows = qBound(0, avc.md_row, 32);
    const int cols = qBound(0, avc.md_col, 32);
    PropMotion *motion = static_cast<PropMotion *>(g_config->getgroup(IDX_PROP_MOTION, 0));
    if (motion->md_row == rows && motion->md_col == cols)
        return;
    motion->md_row = rows;
    motion->md_col = cols;
    g_config->save(IDX_PROP_MOTION);
}

void TDVRAPI::initVideoType()
{
    // "pal", "ntsc" or "none"; whatever the board writes, the text ends
    // inside the buffer.
    char type[12];
    memset(type, 0, sizeof type);
    DalCmd("get-video-type", type, int(sizeof type));
    type[sizeof type - 1] = '\0';

    TQuickOpt quick(unitPath("/dvr/quickOpt.conf"));
    quick.load();
    const bool pal = strstr(type, "none") ? quick.isPal() : strstr(type, "pal") != nullptr;
    qDebug("TDVRAPI::initVideoType type:%s pal:%d", type, pal ? 1 : 0);
    if (pal) {
        DalCmd("video-type", "pal", 4);
        quick.setPal();
    } else {
        quick.setNtsc();
    }
    if (!quick.save())
        qDebug("TDVRAPI::initVideoType quick options not written");
}

void TDVRAPI::coreInit()
{
    // Before the quick options below are read: they then hold the standard
    // found, which their later saves keep.
    initVideoType();
    parseOptions(QCoreApplication::arguments());

    char color[16];
    snprintf(color, sizeof color, "%08x", workGroup<PropDefault>(IDX_PROP_DEFAULT)->vlosscolor);
    DalCmd("vlossbgcolor", color, 0);

    getCaps(&m_dalCaps, &m_avcCaps, &m_voutCaps);
    m_pVoutCaps = &m_voutCaps;

    // Boards with the "Ubo" chip and 20 inputs load their FPGA image.
    const QByteArray board(m_dalCaps.board, int(qstrnlen(m_dalCaps.board, sizeof m_dalCaps.board)));
    if (board.contains("Ubo") && m_dalCaps.num_vin == 20) {
        if (!m_fpgaOpt[0])
            qstrncpy(m_fpgaOpt, "/dvr/fpga.bin", sizeof m_fpgaOpt);
        DalCmd("fpgaconf", unitPathNative(m_fpgaOpt).constData(), 0);
    }

    m_quickOpt->load();
    m_quickOpt->getOrders(workGroup<PropDisplay>(IDX_PROP_DISPLAY)->orders);
    g_config->save(IDX_PROP_DISPLAY);
    dispcolorSetdevice();

    setOsdScale(osdScale(workGroup<PropSpotHd>(IDX_PROP_SPOTHD)->res));
    changeDisplay(workGroup<PropDisplay>(IDX_PROP_DISPLAY)->res);
    spotSetdevice();
    spothdSetdevice();
    m_numLayout = qBound(0, m_voutCaps.num_layout, int(DAL_VOUT_MAX_LAYOUT));
    dtSetdevice(0);
    DalSysAdjTimexEx(m_quickOpt->getTimeDiffMilli());
}

void TDVRAPI::dvrinit()
{
    for (int n = 0; dvrinitPiece(n); ++n) {
    }
}

// The pieces end where the start-up waits for nothing of its own: after
// DalStart, after the OSD, after the recording's start.
bool TDVRAPI::dvrinitPiece(int n)
{
    const int oem = TDefault::currentOem();
    switch (n) {
    case 0: {
        const int videos = numVideos();
        m_thumbCount = videos <= 11 ? videos : 12;

        enableWdt(1);
        setWdttime(30);
        m_sowOsdOn = workGroup<PropOsd>(IDX_PROP_OSD)->osdOn;
        if (oem != 4)
            emit sg_dvrNotify(SIG_STATE_START, 0, 0, 0, TString::textById(Str_HddCheck),
                              TString::textById(Str_PleaseWait));

        DalIoSetCb(CbIo, this);
        DalEncrSetCb(CbEncCfg, CbEncNotify, this);
        DalDecSetCb(CbDecInfo, this);
        DalNetSetCb(CbNet, this);
        DalBackupSetCb(CbBackup, this);
        DalNeseSetCb(CbNese, this);
        DalVinSetCb(CbVin, this);
        DalPosSetCb(CbPos, this);

        // The remote-setup files, unpacked beside the start-up when the unit
        // has them.
        const QString remoteSetup = unitPath("/dvr/rs.dll.tgz");
        if (QFileInfo::exists(remoteSetup)) {
            QProcess::startDetached(QStringLiteral("tar"), {QStringLiteral("-xzf"), remoteSetup,
                                                           QStringLiteral("-C"), unitPath("/tmp")});
        }

        // A stamp left by the last run means it ended without dvrfinish.
        const int alive = m_quickOpt->getTimeAlive();
        qDebug("TDVRAPI::dvrinit timeAlive:%08x", unsigned(alive));
        if (alive != 0) {
            const QDateTime lastAlive = QDateTime::fromSecsSinceEpoch(alive);
            m_log->log_write(LOG_ABNORMAL_RESET, nullptr, nullptr, &lastAlive);
        }
        // A settings file that was not whole at start-up: settings taken
        // from another copy, groups that started from factory values, or
        // both.
        const TConfig::LoadReport load = g_config ? g_config->takeLoadReport() : TConfig::LoadReport();
        if (load & TConfig::LoadedCopy)
            writeEventLog(LOG_SETUP_CHANGED, nullptr, TString::textUtf8ById(Str_ConfigurationLoad), 1);
        if (load & TConfig::LoadedDefaults)
            writeEventLog(LOG_SETUP_CHANGED, nullptr, TString::textUtf8ById(Str_DefaultConfiguration), 1);
        writeEventLog(LOG_SYSTEM_START, nullptr, nullptr, 0);
        camSetdevice(0);
        alarmSetdevice();

        if (oem == 6)
            DalSetAvcCaps(50);
        else
            changeAvcCaps(1, -1);
        DalStart();
        return true;
    }
    case 1:
        setUserInfo();
        setPrivacy(-1, 1);
        clearWdt();
        ptzSetdevice(-1, 1);
        clearWdt();
        controlSetdevice();
        clearWdt();

        initOsd();
        sendTimeFont();
        return true;
    case 2:
        DalEncrMountSd();
        colorSetdevice(-1, 1);
        addrSetdevice();
        clearWdt();
        netportSetdevice();
        clearWdt();
        emailSetdevice(1);
        setNetPort(1, 1);
        strgSetdevice();

        if (oem == 2 || oem == 4)
            m_fPanic = isBootPanic();
        checkRecordConfig();
        encStart();
        clearWdt();     // recording
        return true;
    case 3: {
        PropAvcCaps avc;
        storeCapabilities(oem, &avc);
        writeWebAccount();
        audioSetdevice();
        storeMacAddress(m_macText);
        connect(this, SIGNAL(sg_decInfo(int,QString)), this, SLOT(sl_decInfo(int,QString)),
                Qt::UniqueConnection);
        storeMotionGrid(avc);
        eventinSetdevice();
        motionSetdevice(1);
        netctrlSetdevice();
        smartSetdevice();
        posSetdevice();

        if (oem == 2 || oem == 4) {
            char led[128] = {};
            snprintf(led, sizeof led, "%d", m_fPanic.load());
            DalCmd("PANIC_RECORD_LED", led, int(sizeof led));
        }
        if (oem == 13) {
            DoemSipeSetCb(CbFinger, this);
            DoemSipeStart();
        }
        // The saved de-interlace and date-overlap choices of the decoder.
        searchoptSetdevice();
        if (m_dalCaps.cpu == 1) {
            m_fullOsdAlpha = 1;
            m_osdPosNotify = 1;
        }
        osdSetdevice(1);
        return true;
    }
    default:
        return false;
    }
}

void TDVRAPI::dvrfinish()
{
    DAL_LOG("dvrfinish.. m_fUpgrade:%d\n", m_fUpgrade);
    // A prepared upgrade keeps the watchdog running through the reboot.
    if (!m_fUpgrade)
        enableWdt(0);
    stopPtzTour(-1);
    closeBackupDb();
    buzzerOff();
    DalDecStop();
    DalEncrStop();
    DalStop();
    // The work of events the library sent before it stopped (a tick would
    // store the alive time again) is not done any more.
    ++m_libRun;

    // On flash before the program ends: written here, and a save handed
    // to the log writer earlier and still waiting is not written after it.
    m_quickOpt->setTimeAlive(0);
    m_quickOpt->save();
    FileOps::syncFile(m_quickOpt->fileName());
    qDebug("TDVRAPI::dvrfinish exit");

    // The shut-down entry may still wait for its copy to flash, and the
    // process ends soon after this.
    m_logTh->finish();
}

void TDVRAPI::saveQuickOptLater()
{
    if (m_logTh)
        m_logTh->post(m_quickOpt->saveLater());
    else
        m_quickOpt->save();
}

// ---- watchdog ----

void TDVRAPI::enableWdt(int on)
{
    DAL_LOG("enableWdt f:%d\n", on);
    if (m_wdtOn)
        DalIoSetWdt(on, -1);
}

void TDVRAPI::setWdttime(int seconds)
{
    DAL_LOG("setWdttime d:%d\n", seconds);
    if (m_wdtOn)
        DalIoSetWdt(1, seconds);
}

void TDVRAPI::clearWdt()
{
    if (m_wdtOn)
        DalIoClearWdt();
}

int TDVRAPI::checkDead()
{
    return DalCheckDead();
}

int TDVRAPI::isBootPanic()
{
    const int panic = QFileInfo::exists(unitPath("/dvr/panic-record")) ? 1 : 0;
    qDebug("isBootPanic.. panic:%d", panic);
    return panic;
}

int TDVRAPI::runSystem(const QString &program, const QStringList &args)
{
    return QProcess::execute(program, args);
}
