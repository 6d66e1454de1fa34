// Loads and saves a full settings file of a 16-camera unit through the
// settings store, and parses the same file with plain QSettings; prints both
// times and their ratio.
#include "tdefault.h"
#include "tdvrapi.h"
#include "tproperty.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

static void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Every group that has a saver so far, its tables full.
static void fillStore(TProperty &p)
{
    PropPtzDrv &drv = p.m_ptzdrv;
    drv.cnt = PROP_MAX_PTZDRV;
    for (int i = 0; i < drv.cnt; ++i)
        snprintf(drv.driver[i], sizeof drv.driver[i], "PTZ-DRIVER-%02d", i);
    PropTimeZone &tz = p.m_timezone;
    tz.cnt = PROP_MAX_TIMEZONE;
    for (int i = 0; i < tz.cnt; ++i) {
        snprintf(tz.zones[i].local, sizeof tz.zones[i].local, "GMT%+03d:00 Zone number %d", i % 25 - 12, i);
        tz.zones[i].dst = i & 1;
    }
    PropAvcCaps &a = p.m_avcCaps;
    TDVRAPI::getCaps(&p.m_dalCaps, &a, nullptr);
    a.num_vridx = a.num_rridx = a.num_nridx = 8;
    a.num_fidx = 60;
    for (int i = 0; i < 8; ++i) {
        a.vridx[i] = {704, 480};
        a.rridx[i] = {704, 480, 480, 240, 1.0 / (i + 1)};
        for (int j = 0; j < 8; ++j)
            a.nridx[i][j] = {352, 240, 240, 120, 0.25 * (j + 1)};
    }
    for (int i = 0; i < 60; ++i)
        a.fidx2fps[i] = 0.5 * (i + 1);
    p.save(IDX_PROP_DEVICES);
    for (int idx = IDX_PROP_PTZDRV; idx <= IDX_PROP_DALCAPS; ++idx)
        p.save(idx);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const int rounds = argc > 1 ? atoi(argv[1]) : 200;

    PropDefault def;
    initDefaults(&def);
    PropDevices dev;
    getDeviceInfo(&dev);
    dev.videos = 16;
    const QString master = dir.path() + "/master.conf";
    {
        TProperty p(master, &dev, &def);
        fillStore(p);
    }
    // Each round reads a file no parser of this process has seen yet.
    for (int i = 0; i < rounds; ++i) {
        QFile::copy(master, dir.path() + QString("/store%1.conf").arg(i));
        QFile::copy(master, dir.path() + QString("/plain%1.conf").arg(i));
    }

    QElapsedTimer t;
    qint64 loadNs = 0;
    qint64 saveNs = 0;
    for (int i = 0; i < rounds; ++i) {
        t.restart();
        TProperty p(dir.path() + QString("/store%1.conf").arg(i), nullptr, &def);
        loadNs += t.nsecsElapsed();
        t.restart();
        p.save(IDX_PROP_ALL);
        p.save(IDX_PROP_DEVICES);
        for (int idx = IDX_PROP_PTZDRV; idx <= IDX_PROP_DALCAPS; ++idx)
            p.save(idx);
        saveNs += t.nsecsElapsed();
    }

    int keys = 0;
    t.restart();
    for (int i = 0; i < rounds; ++i) {
        QSettings s(dir.path() + QString("/plain%1.conf").arg(i), QSettings::IniFormat);
        const QStringList all = s.allKeys();
        for (const QString &k : all)
            keys += s.value(k).toString().size() > 0;
    }
    const qint64 plainNs = t.nsecsElapsed();
    qInstallMessageHandler(nullptr);

    const double loadMs = loadNs / 1e6 / rounds;
    const double saveMs = saveNs / 1e6 / rounds;
    const double plainMs = plainNs / 1e6 / rounds;
    const double ratio = plainMs > 0 ? (loadMs + saveMs) / plainMs : 0.0;
    printf("settings file: %lld bytes, %d keys with a value\n", (long long)QFile(master).size(), keys / rounds);
    printf("store load:            %.3f ms per round (%d rounds)\n", loadMs, rounds);
    printf("store save (6 syncs):  %.3f ms per round\n", saveMs);
    printf("plain QSettings parse: %.3f ms per round\n", plainMs);
    printf("ratio store load+save / plain: %.2f (load alone: %.2f)\n", ratio,
           plainMs > 0 ? loadMs / plainMs : 0.0);
    return 0;
}
