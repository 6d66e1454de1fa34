// The settings store against plain QSettings doing the same work on the
// same file: a full settings file of a 16-camera unit is loaded and saved
// whole (every group rewritten, one sync), against QSettings reading every
// key, writing each back and syncing.  A second figure loads and saves a
// file that is up to date, which the store does without writing, against
// QSettings only reading every key.  The sides run in interleaved rounds,
// each on a fresh copy of the file (QSettings keeps parsed files by name),
// once on the disk and once in a RAM folder (/dev/shm).
#include "pairstats.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tproperty.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

const int ROUNDS = 15;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Every group with a saver, its tables full.
void fillStore(TProperty &p)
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
    p.save(IDX_PROP_ALL);
    p.save(IDX_PROP_DEVICES);
    for (int idx = IDX_PROP_PTZDRV; idx <= IDX_PROP_DALCAPS; ++idx)
        p.save(idx);
    p.save(IDX_PROP_PRESET);
    p.save(IDX_PROP_SEARCHOPT);
}

// The same settings in another spelling: every plain number gets a leading
// zero, so that the store finds each group's file form changed and rewrites
// it.
QByteArray respelled(const QByteArray &text)
{
    QString s = QString::fromLatin1(text);
    static const QRegularExpression number(QStringLiteral("^([^=\\[\\n]+=)(\\d+)$"),
                                           QRegularExpression::MultilineOption);
    s.replace(number, QStringLiteral("\\10\\2"));
    return s.toLatin1();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

double storeRound(const QString &path, const PropDefault &def)
{
    const double t0 = clockMs(CLOCK_MONOTONIC);
    {
        TProperty p(path, nullptr, &def);
        p.save(IDX_PROP_ALL);
    }
    return clockMs(CLOCK_MONOTONIC) - t0;
}

double plainRound(const QString &path, bool writeBack)
{
    const double t0 = clockMs(CLOCK_MONOTONIC);
    {
        QSettings s(path, QSettings::IniFormat);
        const QStringList keys = s.allKeys();
        QVector<QVariant> values;
        values.reserve(keys.size());
        for (const QString &k : keys)
            values.append(s.value(k));
        if (writeBack) {
            for (int i = 0; i < keys.size(); ++i)
                s.setValue(keys.at(i), values.at(i));
            s.sync();
        }
    }
    return clockMs(CLOCK_MONOTONIC) - t0;
}

void runFolder(const char *label, const QString &base, const QByteArray &upToDate,
               const PropDefault &def)
{
    QTemporaryDir dir(base + QStringLiteral("/bench_settings-XXXXXX"));
    if (!dir.isValid()) {
        std::printf("settings %s: no folder under %s\n", label, qPrintable(base));
        return;
    }
    const QByteArray changed = respelled(upToDate);
    PairStats full, same;
    for (int r = 0; r < ROUNDS; ++r) {
        const QString a = dir.path() + QStringLiteral("/store%1.conf").arg(r);
        const QString b = dir.path() + QStringLiteral("/plain%1.conf").arg(r);
        const QString c = dir.path() + QStringLiteral("/same%1.conf").arg(r);
        const QString d = dir.path() + QStringLiteral("/read%1.conf").arg(r);
        if (!writeFile(a, changed) || !writeFile(b, changed) || !writeFile(c, upToDate)
            || !writeFile(d, upToDate)) {
            std::printf("settings %s: cannot write the files\n", label);
            return;
        }
        const double ours = storeRound(a, def);
        full.add(ours, plainRound(b, true));
        const double oursSame = storeRound(c, def);
        same.add(oursSame, plainRound(d, false));
    }
    const QByteArray f = QByteArray("settings load + full save, every group rewritten (") + label + ")";
    const QByteArray s = QByteArray("settings load + save, nothing changed, against a plain load (")
                         + label + ")";
    full.print(f.constData(), "ms");
    same.print(s.constData(), "ms");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    PropDefault def;
    initDefaults(&def);
    PropDevices dev;
    getDeviceInfo(&dev);
    dev.videos = 16;
    const QString master = dir.path() + QStringLiteral("/master.conf");
    {
        TProperty p(master, &dev, &def);
        fillStore(p);
    }
    QFile file(master);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray text = file.readAll();
    qInstallMessageHandler(nullptr);
    std::printf("settings file: %d bytes\n", int(text.size()));

    qInstallMessageHandler(quiet);
    runFolder("disk", QDir::tempPath(), text, def);
    runFolder("ram", QStringLiteral("/dev/shm"), text, def);
    return 0;
}
