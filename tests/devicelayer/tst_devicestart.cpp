// Start-up and shut-down of the device layer against the simulated device
// library: the order of the library calls, the watchdog switch, the
// capability groups of the settings, the start entries of the system log
// and its copy to flash, and the remote-setup archive.
//
// The unit root holds blanks and a ';' so that a path handed to a shell
// would run a second command.
#include "dalsim_test.h"
#include "devicelayer.h"
#include "fileops.h"
#include "inifile.h"
#include "sandbox.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tlog.h"
#include "tlogthread.h"
#include "tproperty.h"
#include "tquickopt.h"
#include "unitpath.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>
#include "testmain.h"

namespace {

template <class T>
T *workGroupOf(int idx)
{
    return static_cast<T *>(g_config->getgroup(idx, 1));
}

const char kInjected[] = "injected";
// In settingsLoadEntry's table: the flash file, whole but for a NUL in
// PRESET.
const char kNulInPreset[] = "NUL in PRESET";
const char kUnitDir[] = "unit root; touch injected";

// Journal entries that the start-up and the shut-down order; the capability
// queries that other code makes in between are left out.
const QStringList kLifeCycle = {
    "DalSetOem", "DoemPelvInit", "DalInit", "DalCmd", "DalSysAdjTimexEx",
    "DalIoSetWdt", "DalIoClearWdt", "DalIoSetCb", "DalEncrSetCb", "DalDecSetCb",
    "DalNetSetCb", "DalBackupSetCb", "DalNeseSetCb", "DalVinSetCb", "DalPosSetCb",
    "DalSetAvcCaps", "DalStart", "DalSetUserInfo", "DalVoutGetLayoutInfo",
    "DalEncrMountSd", "DalEncrStart", "DalPtzGetCaps", "DalSysGetCaps", "DalNetGetEth0",
    "DoemSipeSetCb", "DoemSipeStart", "DalDecSetDeint", "DalDecSetOverlap", "DalDecStop",
    "DalEncrStop", "DalStop",
};

// The journal's calls of the given names; a run of one name is written
// "Name*n" and DalCmd with its command word.
QStringList journalOf(const QStringList &names)
{
    QStringList out;
    QString last;
    int run = 0;
    auto flush = [&] {
        if (run)
            out << (run > 1 ? last + QLatin1Char('*') + QString::number(run) : last);
    };
    for (const DalSimCall &c : DalSimJournal()) {
        QString name = QString::fromStdString(c.name);
        if (!names.contains(name))
            continue;
        const QString args = QString::fromStdString(c.args);
        if (args.contains(QLatin1String("src_buf:")))   // pictures: the command word
            name += QLatin1Char('(') + args.section(QLatin1Char(' '), 0, 0) + QLatin1Char(')');
        else if (name == QLatin1String("DalCmd") || name == QLatin1String("DalIoSetWdt"))
            name += QLatin1Char('(') + args.section(QLatin1Char(' '), 0, 1) + QLatin1Char(')');
        if (name == last) {
            ++run;
            continue;
        }
        flush();
        last = name;
        run = 1;
    }
    flush();
    return out;
}

LogRecord lastLogEntry(int back)
{
    LogRecord rec{};
    TLog *log = g_api.m_log;
    const int n = log->log_count();
    if (n > back)
        log->log_read((log->log_first() + n - 1 - back) % LOG_RECORDS, &rec);
    return rec;
}

} // namespace

class TestDeviceStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void callOrder();
    void settingsPushedAtStart();
    void editionSteps_data();
    void editionSteps();
    void options_data();
    void options();
    void noWatchdogWhenDisabled();
    void searchOptionsHoldAfterRestart_data();
    void searchOptionsHoldAfterRestart();
    void capabilityGroupsSavedWhenChanged_data();
    void capabilityGroupsSavedWhenChanged();
    void startEntries_data();
    void startEntries();
    void boardTestKeepsCameraOrder();
    void videoStandardAtStart_data();
    void videoStandardAtStart();
    void settingsLoadEntry_data();
    void settingsLoadEntry();
    void recordConfigWithinEncoders_data();
    void recordConfigWithinEncoders();
    void logCopiedToFlash();
    void shutDownCopiesLogAtOnce();
    void remoteSetupUnpacked();
    void cameraFormatHandedBack();

private:
    void setEdition(const char *code);
    // A fresh start of the unit: settings from flash, device description
    // from the library.
    void boot();
    void start();
    QString unit(const char *path) const { return unitPath(path); }

    Sandbox m_sandbox;
    QString m_root;
    PropDefault m_defaults{};
    TDefault *m_default = nullptr;
};

void TestDeviceStart::initTestCase()
{
    m_root = m_sandbox.root() + QLatin1Char('/') + QLatin1String(kUnitDir);
    for (const char *d : {"dvr", "tmp", "backup", "var/volatile"})
        QVERIFY(QDir().mkpath(m_root + QLatin1Char('/') + QLatin1String(d)));
    qputenv("DVR_ROOT", QFile::encodeName(m_root));
    QDir::setCurrent(m_root);

    // The remote-setup archive: one file with a blank in its name.
    const QString src = m_sandbox.root() + QLatin1String("/rs");
    QVERIFY(QDir().mkpath(src));
    writeText(src + QLatin1String("/rs file.txt"), "remote setup\n");
    QCOMPARE(QProcess::execute(QStringLiteral("tar"),
                               {"-czf", unit("/dvr/rs.dll.tgz"), "-C", src, "rs file.txt"}), 0);

    // g_api was built before the sandbox existed.
    delete g_api.m_quickOpt;
    g_api.m_quickOpt = new TQuickOpt(unit("/dvr/quickOpt.conf"));
    setEdition("z8");
    DalSimReset();
    DalSimSetManualTick(true);
    boot();
    g_api.initApi();
}

void TestDeviceStart::init()
{
    g_api.m_wdtOn = 1;
    g_api.m_fUpgrade = 0;
    memset(g_api.m_dspOpt, 0, sizeof g_api.m_dspOpt);
    memset(g_api.m_fpgaOpt, 0, sizeof g_api.m_fpgaOpt);
    DalSimLoadScenario(nullptr);
    DalSimClearJournal();
}

void TestDeviceStart::cleanupTestCase()
{
    if (g_api.m_logTh)
        g_api.m_logTh->wait();
    DalSimReset();
}

void TestDeviceStart::setEdition(const char *code)
{
    writeText(unit("/dvr/default.conf"), QByteArray("[DEFAULT]\noem=") + code + '\n');
    delete m_default;
    m_default = new TDefault(unit("/dvr/default.conf"));
    m_default->load(&m_defaults);
    g_default = m_default;
}

void TestDeviceStart::boot()
{
    PropDevices dev;
    getDeviceInfo(&dev);
    delete g_config;
    g_config = new TConfig(settingsFileName(dev), &dev, &m_defaults);
    // As the start-up does: every group saved once.
    g_config->save(IDX_PROP_ALL);
}

void TestDeviceStart::start()
{
    g_api.coreInit();
    g_api.dvrinit();
}

void TestDeviceStart::callOrder()
{
    initDeviceLayer();
    start();
    g_api.dvrfinish();

    QStringList expected = {
        "DalInit",
        "DalCmd(get-video-type size:12)",
        "DalCmd(vlossbgcolor \"001010f0\")",
        "DalCmd(vga-type \"6\")",
        "DalSysGetCaps",
        "DalSysAdjTimexEx",
        "DalIoSetWdt(on:1 sec:-1)", "DalIoSetWdt(on:1 sec:30)",
        "DalIoSetCb", "DalEncrSetCb", "DalDecSetCb", "DalNetSetCb", "DalBackupSetCb",
        "DalNeseSetCb", "DalVinSetCb", "DalPosSetCb",
        "DalSetAvcCaps",
        "DalStart",
        "DalSetUserInfo*16",
        "DalIoClearWdt*3",
        "DalVoutGetLayoutInfo",
    };
    for (int ch = 0; ch < 16; ++ch)     // the cameras' spot titles
        expected << "DalCmd(spot_osd)" << "DalCmd(spothd_osd)";
    expected += QStringList{
        "DalCmd(time_font)", "DalEncrMountSd",
        "DalIoClearWdt*2",
        "DalCmd(timestamp \"0)", "DalEncrStart",     // recording starts
        "DalIoClearWdt",
        "DalPtzGetCaps", "DalSysGetCaps", "DalNetGetEth0",
        "DalDecSetDeint", "DalDecSetOverlap",        // the search options
        "DalCmd(timestamp \"0)",                     // the OSD push
        "DalIoSetWdt(on:0 sec:-1)",
        "DalDecStop", "DalEncrStop", "DalStop",
    };
    QCOMPARE(journalOf(kLifeCycle), expected);
    QVERIFY(!DalSimIsStarted());
}

// Each settings group reaches the device once, where start-up places it;
// the privacy masks, motion and stream pushes once per camera or record.
void TestDeviceStart::settingsPushedAtStart()
{
    initDeviceLayer();
    start();
    const QStringList pushes = {
        "DalVoutSetCSC", "DalVoutSetAlpha", "DalNeseSetNtp", "DalSysAdjTimexEx", "DalSetCamName",
        "DalSetAvcCaps", "DalEncnSetCfg", "DalStart", "DalSetUserInfo",
        "DalVinSetPrivacy", "DalPtzFindDriver", "DalIoSetRmc", "DalIoSetBuzzer",
        "DalVoutGetLayoutInfo", "DalVinSetCSC", "DalAoutSet", "DalAinLink", "DalNetGetEth0",
        "DalNetSetEventin", "DalVinSetMd", "DalEncnSetCfg", "DalPosSet", "DalVoutSetAlpha",
    };
    QStringList seen;
    for (const DalSimCall &c : DalSimJournal()) {
        const QString name = QString::fromStdString(c.name);
        if (pushes.contains(name) && (seen.isEmpty() || seen.last() != name))
            seen << name;
    }
    QCOMPARE(seen, pushes);
    const int videos = workGroupOf<PropDevices>(IDX_PROP_DEVICES)->videos;
    QCOMPARE(DalSimJournalCount("DalVinSetPrivacy"), videos);
    QCOMPARE(DalSimJournalCount("DalVinSetMd"), videos);
    QCOMPARE(DalSimJournalCount("DalNeseSetNtp"), 1);
    QCOMPARE(DalSimJournalCount("DalSetCamName"), videos);
    QCOMPARE(DalSimJournalCount("DalVinSetCSC"), 4 * videos);
    QCOMPARE(DalSimJournalCount("DalVoutSetCSC"), 8);     // the monitor colour, then the output's set-up
    g_api.dvrfinish();
}

void TestDeviceStart::editionSteps_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("panicMarker");
    QTest::addColumn<QStringList>("calls");     // edition calls, in order
    QTest::addColumn<bool>("statusPopup");
    QTest::addColumn<int>("ptzDrivers");        // -1: as the library reports

    QTest::newRow("edition 6: PAL before the start")
        << QByteArray("fiva") << false << QStringList{"DalSetAvcCaps(50)", "DalStart"} << true << -1;
    QTest::newRow("edition 2: panic LED from the marker")
        << QByteArray("dum") << true
        << QStringList{"DalStart", "DalCmd(PANIC_RECORD_LED \"1\" size:128)"} << true << -1;
    QTest::newRow("edition 4: no marker, no pop-up, three drivers")
        << QByteArray("osra") << false
        << QStringList{"DalStart", "DalCmd(PANIC_RECORD_LED \"0\" size:128)"} << false << 3;
    QTest::newRow("edition 13: fingerprint reader after the start")
        << QByteArray("sipe") << false
        << QStringList{"DalStart", "DoemSipeSetCb(cb:1)", "DoemSipeStart()", "DalDecSetDeint(0)"} << true << -1;
}

void TestDeviceStart::editionSteps()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, panicMarker);
    QFETCH(QStringList, calls);
    QFETCH(bool, statusPopup);
    QFETCH(int, ptzDrivers);

    setEdition(code.constData());
    if (panicMarker)
        writeText(unit("/dvr/panic-record"), QByteArray());
    QSignalSpy notify(&g_api, &TDVRAPI::sg_dvrNotify);
    start();
    g_api.dvrfinish();
    QFile::remove(unit("/dvr/panic-record"));
    setEdition("z8");

    QStringList seen;
    for (const DalSimCall &c : DalSimJournal()) {
        const QString name = QString::fromStdString(c.name);
        const QString args = QString::fromStdString(c.args);
        const QString call = name == QLatin1String("DalStart") ? name : name + QLatin1Char('(') + args + QLatin1Char(')');
        if (calls.contains(call))
            seen << call;
    }
    QCOMPARE(seen, calls);
    // Edition 6 sets PAL; 1, 2 and 4 start with the library's standard;
    // the others set the standard they detect.
    const bool keepsStandard = code == "pelvar" || code == "dum" || code == "osra";
    QCOMPARE(DalSimJournalCount("DalSetAvcCaps"), keepsStandard ? 0 : 1);
    QCOMPARE(g_api.m_fPanic, panicMarker ? 1 : 0);

    bool popup = false;
    for (const QList<QVariant> &args : notify)
        popup = popup || args.at(0).toInt() == SIG_STATE_START;
    QCOMPARE(popup, statusPopup);

    PtzCaps caps{};
    DalPtzGetCaps(&caps);
    const auto *drv = static_cast<const PropPtzDrv *>(g_config->getgroup(IDX_PROP_PTZDRV, 1));
    QCOMPARE(drv->cnt, ptzDrivers < 0 ? caps.cnt : ptzDrivers);
}

void TestDeviceStart::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("dsp");
    QTest::addColumn<QByteArray>("fpga");
    QTest::addColumn<int>("wdtOn");

    QTest::newRow("none") << QStringList{"dvr"} << QByteArray() << QByteArray() << 1;
    QTest::newRow("values kept")
        << QStringList{"dvr", "--dsp", "dsp0", "--fpga", "/dvr/f.bin"}
        << QByteArray("dsp0") << QByteArray("/dvr/f.bin") << 1;
    QTest::newRow("option as the last argument keeps nothing")
        << QStringList{"dvr", "--fpga"} << QByteArray() << QByteArray() << 1;
    QTest::newRow("only at the start of an argument")
        << QStringList{"dvr", "x--dsp", "a", "x-disablewdt"} << QByteArray() << QByteArray() << 1;
    QTest::newRow("-disablewdt with a suffix")
        << QStringList{"dvr", "-disablewdt=1"} << QByteArray() << QByteArray() << 0;
    QTest::newRow("long value cut to 31 characters")
        << QStringList{"dvr", "--dsp", QString(40, QLatin1Char('d'))} << QByteArray(31, 'd') << QByteArray() << 1;
}

void TestDeviceStart::options()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, dsp);
    QFETCH(QByteArray, fpga);
    QFETCH(int, wdtOn);

    g_api.parseOptions(args);
    QCOMPARE(QByteArray(g_api.m_dspOpt), dsp);
    QCOMPARE(QByteArray(g_api.m_fpgaOpt), fpga);
    QCOMPARE(g_api.m_wdtOn, wdtOn);
}

void TestDeviceStart::noWatchdogWhenDisabled()
{
    g_api.parseOptions({"dvr", "-disablewdt"});
    start();
    g_api.dvrfinish();
    QCOMPARE(DalSimJournalCount("DalIoSetWdt"), 0);
    QCOMPARE(DalSimJournalCount("DalIoClearWdt"), 0);
    QVERIFY(!DalSimWatchdog().enabled);
}

// The decoder's de-interlace and date-overlap choices, saved, reach the
// decoder again at the next start (edition 4 always overlaps the dates).
void TestDeviceStart::searchOptionsHoldAfterRestart_data()
{
    QTest::addColumn<int>("deinterlace");
    QTest::addColumn<int>("dateOverlap");
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<QByteArray>("overlap");   // DalDecSetOverlap's argument

    QTest::newRow("de-interlaced, dates overlapped") << 1 << 1 << QByteArray("z8") << QByteArray("0");
    QTest::newRow("neither") << 0 << 0 << QByteArray("z8") << QByteArray("1");
    QTest::newRow("edition 4") << 1 << 1 << QByteArray("osra") << QByteArray("1");
}

void TestDeviceStart::searchOptionsHoldAfterRestart()
{
    QFETCH(int, deinterlace);
    QFETCH(int, dateOverlap);
    QFETCH(QByteArray, edition);
    QFETCH(QByteArray, overlap);

    PropSearchOpt *opt = workGroupOf<PropSearchOpt>(IDX_PROP_SEARCHOPT);
    opt->deinterlace = deinterlace;
    opt->DateOverlap = dateOverlap;
    g_config->save(IDX_PROP_SEARCHOPT);
    QVERIFY(g_config->flush());
    setEdition(edition.constData());
    boot();
    DalSimClearJournal();
    start();
    g_api.dvrfinish();
    setEdition("z8");
    QCOMPARE(QByteArray::fromStdString(DalSimLastArgs("DalDecSetDeint")), QByteArray::number(deinterlace));
    QCOMPARE(QByteArray::fromStdString(DalSimLastArgs("DalDecSetOverlap")), overlap);
    QCOMPARE(g_api.m_deint, deinterlace);
}

// Each row starts the unit once to settle the settings, writes a marker key
// into each capability group of the flash file, changes the board or the
// file as the row says and starts again: a group that was saved has lost
// its marker.
void TestDeviceStart::capabilityGroupsSavedWhenChanged_data()
{
    QTest::addColumn<QByteArray>("scenario");   // the second start's board
    QTest::addColumn<QByteArray>("edit");       // "group/key=value" into the file
    QTest::addColumn<QStringList>("saved");

    QTest::newRow("same board") << QByteArray() << QByteArray() << QStringList();
    QTest::newRow("other PTZ drivers")
        << QByteArray("[ptz]\ndrivers=none,PELCO-D\n") << QByteArray() << QStringList{"PTZDRV"};
    QTest::newRow("other encoders")
        << QByteArray("[encoder]\nmd_rows=12\n") << QByteArray() << QStringList{"AvcCaps"};
    QTest::newRow("other serial ports")
        << QByteArray("[board]\nserial=4\n") << QByteArray() << QStringList{"DalCaps"};
    QTest::newRow("other relays: not kept in the file")
        << QByteArray("[board]\nrelays=2\n") << QByteArray() << QStringList();
    QTest::newRow("stored time zone differs")
        << QByteArray() << QByteArray("TIMEZONE/cnt=1") << QStringList{"TIMEZONE"};
}

void TestDeviceStart::capabilityGroupsSavedWhenChanged()
{
    QFETCH(QByteArray, scenario);
    QFETCH(QByteArray, edit);
    QFETCH(QStringList, saved);
    const QStringList groups = {"PTZDRV", "TIMEZONE", "AvcCaps", "DalCaps"};

    start();
    g_api.dvrfinish();
    QVERIFY(g_config->flush());
    {
        // Through a store, which keeps the file whole: read without a
        // device description, it writes only what is set here.
        TProperty flash(unitPath(g_config->flashPath()), nullptr, nullptr);
        for (const QString &g : groups)
            flash.setValue(g + QLatin1String("/marker"), 1);
        if (!edit.isEmpty()) {
            const QString keyValue = QString::fromLatin1(edit);
            flash.setValue(keyValue.section(QLatin1Char('='), 0, 0), keyValue.section(QLatin1Char('='), 1));
        }
        flash.save(IDX_PROP_COUNT);
    }
    QCOMPARE(TProperty::checkFile(unitPath(g_config->flashPath()),
                                  static_cast<const PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1))),
             TProperty::FileWhole);
    if (!scenario.isEmpty()) {
        const QString path = m_sandbox.path("/scenario.ini");
        writeText(path, scenario);
        QVERIFY(DalSimLoadScenario(QFile::encodeName(path).constData()));
    }

    boot();
    start();
    g_api.dvrfinish();

    QSettings work(unitPath("/tmp/") + QFileInfo(g_config->flashPath()).fileName(), QSettings::IniFormat);
    QStringList rewritten;
    for (const QString &g : groups) {
        if (!work.contains(g + QLatin1String("/marker")))
            rewritten << g;
    }
    QCOMPARE(rewritten, saved);
    DalSimLoadScenario(nullptr);
    boot();
}

// The factory board test's reduced start reads no quick options, yet sets
// the video standard (at its start and again at a video loss): a unit sent
// back for a board test keeps its quick options, and the recorder's next
// start its camera order.
void TestDeviceStart::boardTestKeepsCameraOrder()
{
    const QString quick = unit("/dvr/quickOpt.conf");
    int order[16];
    for (int i = 0; i < 16; ++i)
        order[i] = (i + 5) % 16;
    {
        TQuickOpt user(quick);
        user.load();
        user.setOrders(order);
        user.setTimeDiffMilli(-40);
        QVERIFY(user.save());
    }
    const QMap<QString, QString> stored = groupOf(quick, "QUICKOPTION");
    auto *display = workGroupOf<PropDisplay>(IDX_PROP_DISPLAY);
    memcpy(display->orders, order, sizeof order);
    g_config->save(IDX_PROP_DISPLAY);

    // A new program each time: nothing of the quick options read yet.
    auto newProgram = [&quick] {
        delete g_api.m_quickOpt;
        g_api.m_quickOpt = new TQuickOpt(quick);
    };
    newProgram();
    initDeviceLayer();
    char arg0[] = "dvr", arg1[] = "-daemon";
    char *argv[] = {arg0, arg1, nullptr};
    g_api.dvrTestInit(2, argv);
    g_api.changeAvcCaps(0, -1);
    DalStop();
    // The standard's saves were handed to the log writer: the file is read
    // once it has done them.
    g_api.m_logTh->finish();
    QCOMPARE(groupOf(quick, "QUICKOPTION"), stored);

    newProgram();
    boot();
    start();
    g_api.dvrfinish();
    QList<int> shown;
    QList<int> user;
    for (int i = 0; i < 16; ++i) {
        shown << workGroupOf<PropDisplay>(IDX_PROP_DISPLAY)->orders[i];
        user << order[i];
    }
    QCOMPARE(shown, user);
}

void TestDeviceStart::videoStandardAtStart_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("video");     // the scenario's [video] group
    QTest::addColumn<QByteArray>("stored");    // the stored standard; null: no file
    QTest::addColumn<bool>("pal");

    const QByteArray noSignal("nosignal=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15\n");
    QTest::newRow("edition 4, PAL cameras") << QByteArray("osra") << QByteArray("standard=pal\n")
                                            << QByteArray() << true;
    QTest::newRow("edition 4, NTSC cameras over a stored PAL")
        << QByteArray("osra") << QByteArray("standard=ntsc\n") << QByteArray("pal") << false;
    QTest::newRow("edition 4, no signal, PAL stored") << QByteArray("osra") << noSignal
                                                      << QByteArray("pal") << true;
    QTest::newRow("edition 4, no signal, nothing stored") << QByteArray("osra") << noSignal
                                                          << QByteArray() << false;
    QTest::newRow("edition 4, no signal, PAL in capitals stored")
        << QByteArray("osra") << QByteArray("standard=pal\n" + noSignal) << QByteArray("PAL") << false;
    QTest::newRow("PAL cameras") << QByteArray("z8") << QByteArray("standard=pal\n") << QByteArray() << true;
    QTest::newRow("no signal, PAL stored") << QByteArray("z8") << noSignal << QByteArray("pal") << true;
    QTest::newRow("NTSC cameras over a stored PAL")
        << QByteArray("z8") << QByteArray("standard=ntsc\n") << QByteArray("pal") << false;
}

// The board's video standard is asked before the library starts: PAL is
// told to the library, and the quick options keep the standard through the
// saves of the run; a board without camera signal keeps the stored one.
void TestDeviceStart::videoStandardAtStart()
{
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, video);
    QFETCH(QByteArray, stored);
    QFETCH(bool, pal);

    const QString quick = unit("/dvr/quickOpt.conf");
    QFile::remove(quick);
    if (!stored.isNull())
        writeText(quick, "[QUICKOPTION]\ntimeAlive=0\npal=" + stored + "\n");
    const QString scenario = m_sandbox.path("/standard.ini");
    writeText(scenario, "[video]\n" + video);
    QVERIFY(DalSimLoadScenario(QFile::encodeName(scenario).constData()));
    setEdition(code.constData());
    // A new program: nothing of the quick options read yet.
    delete g_api.m_quickOpt;
    g_api.m_quickOpt = new TQuickOpt(quick);

    start();
    const auto cleanUp = qScopeGuard([this] {
        if (DalSimIsStarted())
            g_api.dvrfinish();
        setEdition("z8");
        DalSimLoadScenario(nullptr);
    });

    // Asked once, and PAL told, before the library starts.
    QStringList asked;
    for (const DalSimCall &c : DalSimJournal()) {
        const QString args = QString::fromStdString(c.args);
        if (c.name == "DalStart")
            asked << QStringLiteral("start");
        else if (c.name == "DalCmd" && args.contains(QLatin1String("video-type")))
            asked << args;
    }
    QStringList expected{"get-video-type size:12"};
    if (pal)
        expected << "video-type \"pal\" size:4";
    expected << "start";
    QCOMPARE(asked, expected);
    // The encoders follow the standard found where the edition sets them.
    if (code != "osra")
        QCOMPARE(DalSimLastArgs("DalSetAvcCaps"), std::string(pal ? "50" : "60"));

    // The run's own saves (the alive time, every 5 s) keep it.  The ticks
    // are handled in this thread.
    QCOMPARE(DalSimTick(5), 5);
    QTRY_VERIFY(g_api.m_quickOpt->getTimeAlive() != 0);
    g_api.m_logTh->finish();
    QCOMPARE(g_api.m_quickOpt->isPal(), pal);
    const QMap<QString, QString> saved = groupOf(quick, "QUICKOPTION");
    QVERIFY(saved.value(QStringLiteral("timeAlive")).toInt() != 0);
    QCOMPARE(saved.value(QStringLiteral("pal")), QString(pal ? "pal" : ""));
}

void TestDeviceStart::startEntries_data()
{
    QTest::addColumn<bool>("cleanEnd");

    QTest::newRow("after a clean shut-down") << true;
    QTest::newRow("after a power cut") << false;
}

void TestDeviceStart::startEntries()
{
    QFETCH(bool, cleanEnd);
    const int lastAlive = 1700000005;

    start();
    if (cleanEnd) {
        g_api.dvrfinish();
    } else {
        // What the clock tick keeps up while the unit runs.
        g_api.m_quickOpt->setTimeAlive(lastAlive);
        QVERIFY(g_api.m_quickOpt->save());
        DalStop();
    }
    const int before = g_api.m_log->log_count();
    start();
    g_api.dvrfinish();

    const LogRecord last = lastLogEntry(0);
    QCOMPARE(int(last.code), int(LOG_SYSTEM_START));
    QCOMPARE(g_api.m_log->log_count() - before, cleanEnd ? 1 : 2);
    if (!cleanEnd) {
        const LogRecord reset = lastLogEntry(1);
        QCOMPARE(int(reset.code), int(LOG_ABNORMAL_RESET));
        const QDateTime stamp = QDateTime::fromSecsSinceEpoch(lastAlive);
        QCOMPARE(QDateTime(QDate(reset.year, reset.month, reset.day),
                           QTime(reset.hour, reset.minute, reset.second)), stamp);
        QCOMPARE(QByteArray(reset.source), QByteArray());
        QCOMPARE(QByteArray(reset.contents), QByteArray());
    }
    g_api.m_quickOpt->load();
    QCOMPARE(g_api.m_quickOpt->getTimeAlive(), 0);
}

// A settings file that was not whole at start-up is told in the system
// log, beside the start entries: settings taken from another copy than a
// whole flash file, groups that started from their factory values, or both.
void TestDeviceStart::settingsLoadEntry_data()
{
    QTest::addColumn<QByteArray>("flash");       // null: as the last write-back left it
    QTest::addColumn<QByteArray>("writeBack");   // null: as the last write-back left it
    QTest::addColumn<QByteArrayList>("entries");
    const QByteArray load("(Configuration LOAD)");
    const QByteArray factory("(Default Configuration)");
    QTest::newRow("whole flash file") << QByteArray() << QByteArray() << QByteArrayList();
    QTest::newRow("flash file cut, write-back whole") << QByteArray("[AUDIO]\nout=1\n[CAMERA]\nname00=C")
                                                     << QByteArray() << QByteArrayList{load};
    QTest::newRow("no whole file") << QByteArray("[AUDIO]\nout=1\n") << QByteArray("garbage")
                                   << QByteArrayList{factory};
    QTest::newRow("no whole file, a group whole before the cut")
        << QByteArray("[AUDIO]\nout=1\n\n[CAMERA]\nname00=C") << QByteArray("garbage")
        << QByteArrayList{load, factory};
    // PRESET, which a full save leaves out, lost: a NUL in its first value.
    QTest::newRow("no whole file, every group whole but PRESET")
        << QByteArray(kNulInPreset) << QByteArray("garbage") << QByteArrayList{load, factory};
}

void TestDeviceStart::settingsLoadEntry()
{
    QFETCH(QByteArray, flash);
    QFETCH(QByteArray, writeBack);
    QFETCH(QByteArrayList, entries);
    g_config->save(IDX_PROP_ALL);
    if (flash == kNulInPreset) {
        // The flash file as a flush with a PTZ preset stored leaves it, a
        // NUL put in PRESET's first value.
        workGroupOf<PropPreset>(IDX_PROP_PRESET)->data[0].presets[0].on = 1;
        g_config->save(IDX_PROP_PRESET);
        QVERIFY(g_config->flush());
        flash = damagedInside(readAllText(unitPath(g_config->flashPath())), QStringLiteral("NUL inside PRESET"));
        QVERIFY(!flash.isEmpty());
    }
    QVERIFY(g_config->flush());
    if (!flash.isNull())
        writeText(unitPath(g_config->flashPath()), flash);
    if (!writeBack.isNull())
        writeText(unit("/dvr/config.tmp"), writeBack);
    // A reboot empties /tmp.
    QVERIFY(QFile::remove(unitPath(g_config->workPath())));
    boot();

    const int before = g_api.m_log->log_count();
    start();
    g_api.dvrfinish();
    QList<QByteArray> settingEntries;
    for (int back = g_api.m_log->log_count() - before - 1; back >= 0; --back) {
        const LogRecord rec = lastLogEntry(back);
        if (rec.code == LOG_SETUP_CHANGED)
            settingEntries << QByteArray(rec.contents);
    }
    QCOMPARE(settingEntries, entries);
    QCOMPARE(int(lastLogEntry(0).code), int(LOG_SYSTEM_START));

    // Whole files again for the tests after this one.
    g_config->save(IDX_PROP_ALL);
    QVERIFY(g_config->flush());
}

// Encoders of `budget` frames a second per chip (cameras 0..7 on chip 0,
// 8..15 on chip 1); camera 15 of each record configuration carries a marker
// that the factory values do not have.
void TestDeviceStart::recordConfigWithinEncoders_data()
{
    QTest::addColumn<int>("budget");        // frames a second per chip
    QTest::addColumn<int>("recordFps");     // frame-rate step of camera 0 (4: 5 fps, 9: 30 fps)
    QTest::addColumn<int>("groupFps");      // the same for camera 9 of record group 3
    QTest::addColumn<bool>("recordReset");
    QTest::addColumn<bool>("groupReset");

    QTest::newRow("within the budget") << 20 << 4 << 4 << false << false;
    QTest::newRow("one chip over: RECORD reset") << 20 << 9 << 4 << true << false;
    QTest::newRow("one record group over: GROUP reset") << 20 << 4 << 9 << false << true;
    // A chip loaded exactly to its budget is within it.
    QTest::newRow("exactly the budget") << 30 << 9 << 9 << false << false;
}

void TestDeviceStart::recordConfigWithinEncoders()
{
    QFETCH(int, budget);
    QFETCH(int, recordFps);
    QFETCH(int, groupFps);
    QFETCH(bool, recordReset);
    QFETCH(bool, groupReset);
    const short marker = 77;

    const QString path = m_sandbox.path("/scenario.ini");
    writeText(path, QStringLiteral("[encoder]\nchips=2\nfps_per_chip=%1\n").arg(budget).toLatin1());
    QVERIFY(DalSimLoadScenario(QFile::encodeName(path).constData()));
    boot();
    auto *record = static_cast<PropRecord *>(g_config->getgroup(IDX_PROP_RECORD, 1));
    auto *group = static_cast<PropGroup *>(g_config->getgroup(IDX_PROP_GROUP, 1));
    memset(record->data, 0, sizeof record->data);
    memset(group->data, 0, sizeof group->data);
    record->data[0].recType = 1;
    record->data[0].contFps = quint8(recordFps);
    record->data[15].evtDur = marker;
    group->data[3][9].recType = 1;
    group->data[3][9].contFps = quint8(groupFps);
    group->data[3][15].evtDur = marker;

    start();
    g_api.dvrfinish();

    QCOMPARE(record->data[15].evtDur != marker, recordReset);
    QCOMPARE(group->data[3][15].evtDur != marker, groupReset);
    DalSimLoadScenario(nullptr);
    boot();
}

void TestDeviceStart::logCopiedToFlash()
{
    g_api.m_logTh->wait();
    QFile::remove(unit(LOG_FLASH_PATH));

    g_api.writeEventLog(LOG_EMAIL_SEND, nullptr, "sent", 1);
    g_api.writeEventLog(LOG_EMAIL_SEND, nullptr, nullptr, 1);
    g_api.writeEventLog(LOG_LOGIN, "admin", "x", 0);
    QVERIFY(!QFile::exists(unit(LOG_FLASH_PATH)));

    QVERIFY(g_api.m_logTh->wait(5000));
    QByteArray work, flash;
    QVERIFY(FileOps::readFile(unit(LOG_WORK_PATH), &work));
    QVERIFY(FileOps::readFile(unit(LOG_FLASH_PATH), &flash));
    QCOMPARE(flash, work);

    QCOMPARE(QByteArray(lastLogEntry(2).contents), QByteArray("(sent)"));
    QCOMPARE(QByteArray(lastLogEntry(1).contents), QByteArray());
    QCOMPARE(QByteArray(lastLogEntry(0).source), QByteArray("admin"));
    QCOMPARE(QByteArray(lastLogEntry(0).contents), QByteArray("x"));
}

// The last entries reach flash before shut-down returns, without the
// usual delay.
void TestDeviceStart::shutDownCopiesLogAtOnce()
{
    g_api.m_logTh->wait();
    QFile::remove(unit(LOG_FLASH_PATH));
    start();
    g_api.writeEventLog(LOG_SYSTEM_SHUTDOWN, nullptr, nullptr, 0);
    QElapsedTimer timer;
    timer.start();
    g_api.dvrfinish();
    QVERIFY(timer.elapsed() < 1500);

    QByteArray work, flash;
    QVERIFY(FileOps::readFile(unit(LOG_WORK_PATH), &work));
    QVERIFY(FileOps::readFile(unit(LOG_FLASH_PATH), &flash));
    QCOMPARE(flash, work);
}

void TestDeviceStart::remoteSetupUnpacked()
{
    QFile::remove(unit("/tmp/rs file.txt"));
    start();
    g_api.dvrfinish();

    // The archive is unpacked by a program running beside the start-up.
    const auto unpacked = [this]() {
        QByteArray data;
        FileOps::readFile(unit("/tmp/rs file.txt"), &data);
        return data;
    };
    QTRY_COMPARE_WITH_TIMEOUT(unpacked(), QByteArray("remote setup\n"), 15000);
    QVERIFY(!QFile::exists(m_root + QLatin1Char('/') + QLatin1String(kInjected)));
    QVERIFY(!QFile::exists(m_sandbox.root() + QLatin1Char('/') + QLatin1String(kInjected)));
}

// A camera with a signal gets its detected format set; one without none.
void TestDeviceStart::cameraFormatHandedBack()
{
    const QString path = m_sandbox.path("/scenario.ini");
    writeText(path, "[video]\nnosignal=1\nhd=2\n");
    QVERIFY(DalSimLoadScenario(QFile::encodeName(path).constData()));
    for (int ch = 0; ch < 3; ++ch)
        g_api.vinSetdevice(ch);
    DalSimLoadScenario(nullptr);

    QStringList calls;
    for (const DalSimCall &c : DalSimJournal()) {
        if (c.name == "DalVinSetCaps")
            calls << QString::fromStdString(c.args);
    }
    QCOMPARE(calls, QStringList({"ch:0 vridx:0 prog:0 fps:30.00", "ch:2 vridx:2 prog:1 fps:30.00"}));
}

DVR_TEST_GUILESS_MAIN(TestDeviceStart)
#include "tst_devicestart.moc"
