// The settings store against plain QSettings doing the same work on the
// same file, the unit's own settings file: the working copy a fresh unit
// has after its first start (the recorder is started once in a sandbox root
// on the simulated device library, and its file taken once the device layer
// has started).  Three figures, each side on a fresh copy of the file
// (QSettings keeps parsed files by name), the sides in interleaved pairs,
// the median of the per-pair ratios:
// - one load: the store opened on the file (every group loaded) against
//   QSettings reading the keys the store reads (every key of the file but
//   the factory-defaults copy, which is never loaded);
// - load and one full save: the same, then every group that a full save
//   writes written again (the file's numbers are respelled with a leading
//   zero, so that every group's file form differs and is rewritten) and the
//   file synced, against QSettings reading the same keys, writing every key
//   of the same groups and syncing;
// - load and a save that finds the file up to date, against the plain read.
// Once on the disk and once in a RAM folder (/dev/shm).
//
//   bench_settings [settings file]   (default: the recorder's, as above)
#include "pairstats.h"
#include "tdefault.h"
#include "tproperty.h"
#include "unitroot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>

#include <cstdio>
#include <cstring>

namespace {

const int ROUNDS = 21;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// The groups the store never loads, and those a full save does not write.
const char *const kNeverLoaded[] = {"DEFAULT"};
const char *const kNotSavedWhole[] = {"DEVICES", "PRESET", "SEARCHOPT", "PTZDRV",
                                      "TIMEZONE", "AvcCaps", "DalCaps"};

bool inList(const QString &group, const char *const *list, int n)
{
    for (int i = 0; i < n; ++i) {
        if (group == QLatin1String(list[i]))
            return true;
    }
    return false;
}

// Starts the recorder once on a fresh unit root and takes its working
// settings file after the device layer has started (the main window took
// its first key) and one more second.
QByteArray unitSettingsFile(const QString &root)
{
    if (!prepareRoot(root))
        return QByteArray();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DVR_REPORT_STARTUP"), QStringLiteral("1"));
    env.insert(QStringLiteral("DVR_ROOT"), root);
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral(DVR_BIN), QStringList());
    if (!p.waitForStarted(10000))
        return QByteArray();
    QElapsedTimer t;
    t.start();
    bool started = false;
    while (!started && t.elapsed() < 20000 && p.waitForReadyRead(1000)) {
        while (p.canReadLine())
            started = started || p.readLine().startsWith("startup first key");
    }
    QThread::msleep(1000);
    p.terminate();
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished();
    }
    if (!started)
        return QByteArray();
    const QStringList confs = QDir(root + QStringLiteral("/tmp")).entryList({QStringLiteral("*.conf")}, QDir::Files);
    if (confs.isEmpty())
        return QByteArray();
    QFile f(root + QStringLiteral("/tmp/") + confs.first());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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

// The keys the store reads, and the keys a full save writes with the values
// it writes (taken from the up-to-date file).
struct Keys {
    QStringList read;
    QStringList written;
    QVector<QVariant> values;
};

Keys keysOf(const QString &path)
{
    Keys k;
    QSettings s(path, QSettings::IniFormat);
    for (const QString &key : s.allKeys()) {
        const QString group = key.section(QLatin1Char('/'), 0, 0);
        if (!inList(group, kNeverLoaded, int(sizeof kNeverLoaded / sizeof *kNeverLoaded)))
            k.read << key;
        if (!inList(group, kNotSavedWhole, int(sizeof kNotSavedWhole / sizeof *kNotSavedWhole))) {
            k.written << key;
            k.values << s.value(key);
        }
    }
    return k;
}

double storeRound(const QString &path, const PropDefault &def, bool save)
{
    const double t0 = clockMs(CLOCK_MONOTONIC);
    {
        TProperty p(path, nullptr, &def);
        if (save)
            p.save(IDX_PROP_ALL);
    }
    return clockMs(CLOCK_MONOTONIC) - t0;
}

double plainRound(const QString &path, const Keys &keys, bool save)
{
    QVector<QVariant> read;
    read.reserve(keys.read.size());
    const double t0 = clockMs(CLOCK_MONOTONIC);
    {
        QSettings s(path, QSettings::IniFormat);
        for (const QString &k : keys.read)
            read.append(s.value(k));
        if (save) {
            for (int i = 0; i < keys.written.size(); ++i)
                s.setValue(keys.written.at(i), keys.values.at(i));
            s.sync();
        }
    }
    return clockMs(CLOCK_MONOTONIC) - t0;
}

void runFolder(const char *label, const QString &base, const QByteArray &upToDate,
               const Keys &keys, const PropDefault &def)
{
    QTemporaryDir dir(base + QStringLiteral("/bench_settings-XXXXXX"));
    if (!dir.isValid()) {
        std::printf("settings %s: no folder under %s\n", label, qPrintable(base));
        return;
    }
    const QByteArray changed = respelled(upToDate);
    PairStats load, full, same;
    int n = 0;
    auto file = [&](const QByteArray &text) {
        const QString path = dir.path() + QStringLiteral("/f%1.conf").arg(n++);
        return writeFile(path, text) ? path : QString();
    };
    for (int r = 0; r < ROUNDS; ++r) {
        const QString a = file(upToDate), b = file(upToDate);
        const QString c = file(changed), d = file(changed);
        const QString e = file(upToDate), f = file(upToDate);
        if (a.isEmpty() || b.isEmpty() || c.isEmpty() || d.isEmpty() || e.isEmpty() || f.isEmpty()) {
            std::printf("settings %s: cannot write the files\n", label);
            return;
        }
        // Alternate which side goes first.
        if (r % 2) {
            const double base1 = plainRound(b, keys, false);
            load.add(storeRound(a, def, false), base1);
            const double base2 = plainRound(d, keys, true);
            full.add(storeRound(c, def, true), base2);
            const double base3 = plainRound(f, keys, false);
            same.add(storeRound(e, def, true), base3);
        } else {
            load.add(storeRound(a, def, false), plainRound(b, keys, false));
            full.add(storeRound(c, def, true), plainRound(d, keys, true));
            same.add(storeRound(e, def, true), plainRound(f, keys, false));
        }
    }
    const QByteArray l = QByteArray("settings load, against QSettings reading the same keys (") + label + ")";
    const QByteArray s = QByteArray("settings load + full save, against QSettings reading and writing the same keys (")
                         + label + ")";
    const QByteArray u = QByteArray("settings load + save of an up-to-date file, against QSettings reading the same keys (")
                         + label + ")";
    load.print(l.constData(), "ms");
    full.print(s.constData(), "ms");
    same.print(u.constData(), "ms");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    // A settings file given on the command line stands in for the recorder's.
    QByteArray text;
    if (argc > 1) {
        QFile given(QString::fromLocal8Bit(argv[1]));
        if (given.open(QIODevice::ReadOnly))
            text = given.readAll();
        prepareRoot(root.path());
    } else {
        text = unitSettingsFile(root.path());
    }
    if (text.isEmpty()) {
        std::fprintf(stderr, "bench_settings: no settings file from the recorder\n");
        return 1;
    }
    const QString master = root.path() + QStringLiteral("/master.conf");
    if (!writeFile(master, text))
        return 1;
    const Keys keys = keysOf(master);
    std::printf("settings file: %d bytes, %d keys read, %d keys written by a full save\n", int(text.size()),
                int(keys.read.size()), int(keys.written.size()));
    std::fflush(stdout);

    // The factory defaults of the unit root, as the recorder reads them.
    qputenv("DVR_ROOT", QFile::encodeName(root.path()));
    PropDefault def;
    qInstallMessageHandler(quiet);
    TDefault defaults(root.path() + QStringLiteral("/dvr/default.conf"));
    defaults.load(&def);
    runFolder("disk", QDir::tempPath(), text, keys, def);
    runFolder("ram", QStringLiteral("/dev/shm"), text, keys, def);
    return 0;
}
