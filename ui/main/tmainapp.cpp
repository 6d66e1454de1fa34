#include "tmainapp.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cstring>
#include <malloc.h>

#include "devicelayer.h"
#include "fileops.h"
#include "qwsscreen.h"
#include "tbackgrnd.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tfonts.h"
#include "tmain.h"
#include "tproperty.h"
#include "tres.h"
#include "tstring.h"
#include "tstyle.h"
#include "ttestwnd.h"
#include "unitpath.h"

TBackgrnd *g_backgrnd = nullptr;
TTestWnd *g_testWnd = nullptr;

namespace TMainApp {

namespace {

// The factory defaults and the device description: the configuration model
// keeps pointers to both for the whole run.
PropDefault s_defaults;
PropDevices s_devices;

void startUpgradeTool()
{
    QProcess::startDetached(unitPath("/dvr/upgrade"),
                            {unitPath("/dvr/fwr"), QStringLiteral("skip_crc_check"),
                             QStringLiteral("reboot")});
}

void waitForPowerOff()
{
    for (;;)
        sleepMilli(1);
}

PropDisplay *workingDisplay()
{
    return static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, 1));
}

TResDevices modelCounts(bool working)
{
    const PropDevices *dev =
        static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, working ? 1 : 0));
    TResDevices counts;
    counts.videos = dev->videos;
    counts.audios = dev->audios;
    counts.alarmouts = dev->alarmouts;
    counts.storage = dev->storage;
    return counts;
}

QString skinPath()
{
    return unitPath("/dvr/img_res.png");
}

// The unit's fonts: those built in and those in the application folder.
void loadFonts()
{
    TFonts::addResourceFonts();
    QwsScreen::loadFonts();
}

// The language stored in the OSD group of the working copy.
void selectLanguage()
{
    const PropOsd *osd = static_cast<PropOsd *>(g_config->getgroup(IDX_PROP_OSD, 1));
    g_string->setLanguage(QString::fromUtf8(osd->lang, qstrnlen(osd->lang, sizeof osd->lang)),
                          QString());
}

// The largest screen of the main output's table, whatever order the board
// lists its sizes in: the most pixels, the wider of two as many.  `fallback`
// when the table holds no size.
QSize largestScreen(const QSize &fallback)
{
    VoutCaps caps;
    memset(&caps, 0, sizeof caps);
    TDVRAPI::getCaps(nullptr, nullptr, &caps);
    QSize largest;
    const int count = qBound(0, caps.num_scr, int(DAL_VOUT_MAX_RES));
    for (int i = 0; i < count; ++i) {
        const QSize size(caps.scr_w[i], caps.scr_h[i]);
        if (size.width() <= 0 || size.height() <= 0)
            continue;
        const qint64 pixels = qint64(size.width()) * size.height();
        const qint64 most = qint64(largest.width()) * largest.height();
        if (largest.isEmpty() || pixels > most || (pixels == most && size.width() > largest.width()))
            largest = size;
    }
    return largest.isEmpty() ? fallback : largest;
}

// The start's full save; a whole flash file without the checks of its
// groups and accounts then gets them on flash, once.
void firstSave()
{
    g_config->save(IDX_PROP_ALL);
    if (g_config->flashLacksChecks() && !g_config->flush())
        qDebug("main.. the settings' checks could not be written back");
}

// The recorder: the main window at the screen's size and the event loop,
// then the exit action the main window asked for.  With `saveLater`, the
// settings' full save is the first step after the first frame.
int runRecorder(bool saveLater)
{
    // The largest screen the main output offers; start-up then applies the
    // configured resolution.
    const QSize screen = largestScreen(QwsScreen::screenRect().size());
    qDebug("screen size cx:%d cy:%d", screen.width(), screen.height());
    QwsScreen::activateShownWindows();
    TMain mainWnd(nullptr, MAIN_WND_ID, screen.width(), screen.height());
    // Nothing on the first frame draws text or needs the skin, which is
    // decoded beside the start-up: the fonts are loaded, the language (with
    // the application font) is selected and the style is installed once
    // that frame is out, each in a turn of its own before the windows are
    // built.
    std::vector<std::function<void()>> before;
    if (saveLater)
        before.push_back(firstSave);
    for (auto step : {loadFonts, selectLanguage})
        before.push_back(step);
    before.push_back([] { QApplication::setStyle(g_res->style()); });
    mainWnd.setBeforeWindows(std::move(before));
    mainWnd.show();
    const int result = QApplication::exec();

    if (mainWnd.m_upgradeOnExit) {
        qDebug("main.. upgrade!!");
        exitHooks().startUpgrade();
    } else if (mainWnd.m_haltOnExit) {
        // The unit is being powered off: nothing is cleaned up.
        qDebug("main.. halt");
        exitHooks().waitPowerOff();
        return result;
    }
    deleteObjects();
    return result;
}

// The factory board test on a plain 1280 x 720 background.
int runFactory(int argc, char **argv)
{
    g_backgrnd = new TBackgrnd(nullptr, 0, QSize(1280, 720));
    g_backgrnd->move(0, 0);
    g_backgrnd->show();
    // The on-screen display fully transparent over the whole screen.
    g_api.alphaFill(0, 0, 1280, 720, 0);

    g_testWnd = new TTestWnd(nullptr, 0, QSize(496, 456));
    g_testWnd->move(392, 132);
    g_testWnd->initTest(argc, argv);
    g_testWnd->exec();
    return 0;
}

} // namespace

ExitHooks &exitHooks()
{
    static ExitHooks hooks{startUpgradeTool, waitForPowerOff};
    return hooks;
}

void deleteObjects()
{
    delete g_string;
    g_string = nullptr;
    delete g_res;
    g_res = nullptr;
    delete g_config;
    g_config = nullptr;
}

void removeStaleTemps()
{
    // A power cut during a write leaves its temporary file (which may hold
    // passwords) beside the target; nothing is written before this runs.
    // "/var/volatile" holds the web account file, which has passwords.
    for (const char *dir : {"/dvr", "/tmp", "/var/volatile"})
        FileOps::removeStaleTemps(unitPath(dir));
}

const PropDefault *loadDefaults()
{
    g_default = new TDefault(unitPath("/dvr/default.conf"));
    g_default->load(&s_defaults);
    return &s_defaults;
}

int runUi(int argc, char **argv, const PropDefault *defaults)
{
    TRes::prefetch(skinPath(), g_default->getOem());

    getDeviceInfo(&s_devices);
    g_config = new TConfig(settingsFileName(s_devices), &s_devices, defaults);
    // The full save.  After a whole copy was taken (the ordinary start) it
    // finds the working file up to date and writes nothing: the recorder
    // makes it the first step after its first frame, before anything reads
    // the files (a flush, a remote download).  A first start, a salvage, a
    // start on factory values and the board test save at once: until then
    // the working file holds only part of the settings, which a restart
    // without a reboot would find damaged.
    const bool recorder = QFile::exists(unitPath("/dvr/board_ok.txt"));
    const bool saveLater = recorder && g_config->tookWholeCopy();
    if (!saveLater)
        firstSave();

    const float scale = TDVRAPI::osdScale(workingDisplay()->res);

    g_res = new TRes(g_default->getOem());
    g_res->setDevicesSource(modelCounts);
    g_res->setScreenSource([] { return TDVRAPI::displaySize(1); });
    g_string = new TString;
    g_string->setDisplayResSource([] { return workingDisplay()->res; });
    g_res->setScale(scale);
    g_res->makeStyleLater(skinPath());

    if (recorder)
        return runRecorder(saveLater);
    loadFonts();
    QApplication::setStyle(g_res->style());
    return runFactory(argc, argv);
}

int run(int argc, char **argv)
{
#ifdef __GLIBC__
    // Large blocks (pictures, mostly) always get pages of their own, which
    // go back to the system when freed, whatever was freed before.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    if (daemonize(argc, argv) < 0)
        return 0;
    removeStaleTemps();
    const PropDefault *defaults = loadDefaults();
    // The skin decodes while the device library, Qt and the settings start.
    TRes::prefetch(skinPath(), g_default->getOem());
    initDeviceLayer();
    QwsScreen::pinPointSize();
    QApplication app(argc, argv);
    return runUi(argc, argv, defaults);
}

} // namespace TMainApp
