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
// - load and a save that finds the file up to date, against the plain read;
// - the start-up load, as a start does it: the configuration model built on
//   the file as the settings file on flash of a unit root whose /tmp is
//   empty (the file examined, the working copy written, the working store
//   and the edit store built), against copying the file to the working path
//   and QSettings reading the same keys there;
// - the save of one group (CAMERA, one title changed) of a file near the
//   size bound, on a store that has loaded it, against QSettings that has
//   read the same keys writing that group's keys and syncing.  The file is
//   the unit's with every account's texts and camera title written as
//   escaped bytes as long as its field takes, and a group of filler keys the
//   store never reads up to 64 KB below the bound; once as the store writes
//   it, once in another writer's spelling (its escapes in upper-case hex
//   digits), which the store's first save writes through QSettings.
// Once on the disk and once in a RAM folder (/dev/shm).
//
//   bench_settings [settings file]   (default: the recorder's, as above)
//   BENCH_ROUNDS=n sets the number of pairs (default 21).
#include "pairstats.h"
#include "tconfig.h"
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

int rounds()
{
    const int n = qEnvironmentVariableIntValue("BENCH_ROUNDS");
    return n > 0 ? n : 21;
}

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
    QProcessEnvironment env = benchEnvironment(root, QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DVR_REPORT_STARTUP"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral(DVR_BIN), QStringList());
    if (!p.waitForStarted(10000))
        return QByteArray();
    QElapsedTimer t;
    t.start();
    bool started = false;
    // A second without output (a loaded machine) is no end: only the time
    // limit or the program's end is.
    while (!started && t.elapsed() < 20000 && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(1000);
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

// A fresh unit root under `dir` whose settings file on flash is `text`.
QString unitRootWith(const QString &dir, int n, const QString &flash, const QByteArray &text)
{
    const QString root = dir + QStringLiteral("/root%1").arg(n);
    for (const char *d : {"/dvr", "/tmp"}) {
        if (!QDir().mkpath(root + QLatin1String(d)))
            return QString();
    }
    return writeFile(root + flash, text) ? root : QString();
}

// A start: the configuration model built on the unit root's flash file.
double startRound(const QString &root, const QString &flash, const PropDevices &dev, const PropDefault &def)
{
    qputenv("DVR_ROOT", QFile::encodeName(root));
    const double t0 = clockMs(CLOCK_MONOTONIC);
    {
        TConfig config(flash, &dev, &def);
    }
    return clockMs(CLOCK_MONOTONIC) - t0;
}

// What a start did before the settings were examined: the flash file copied
// to the working path, which QSettings reads.
double copyAndReadRound(const QString &root, const QString &flash, const Keys &keys)
{
    QVector<QVariant> read;
    read.reserve(keys.read.size());
    const QString work = root + QStringLiteral("/tmp/") + flash.section(QLatin1Char('/'), -1);
    const double t0 = clockMs(CLOCK_MONOTONIC);
    {
        QFile::copy(root + flash, work);
        QSettings s(work, QSettings::IniFormat);
        for (const QString &k : keys.read)
            read.append(s.value(k));
    }
    return clockMs(CLOCK_MONOTONIC) - t0;
}

// A text of `n` bytes that the writer escapes byte by byte: two-byte UTF-8
// characters, which the loaders keep whole.
QByteArray escapedText(int n)
{
    QByteArray t;
    while (t.size() + 2 <= n)
        t += "\xc3\xa9";
    return t;
}

template <int N>
void fill(char (&field)[N])
{
    const QByteArray t = escapedText(N - 1);
    memset(field, 0, N);
    memcpy(field, t.constData(), size_t(t.size()));
}

// The unit's settings as a file near the size bound: every account's name,
// password and fingerprint and every camera title written as escaped bytes
// as long as its field takes, and a group of filler keys that no loader reads
// up to 64 KB below the bound; marked whole by a full save.  Empty when it
// cannot be made.
QByteArray nearBoundFile(const QString &dir, const QByteArray &text, const PropDefault &def)
{
    const QString path = dir + QStringLiteral("/near-bound.conf");
    if (!writeFile(path, text))
        return QByteArray();
    {
        TProperty p(path, nullptr, &def);
        for (UserRecord &u : p.m_user.users) {
            fill(u.id);
            fill(u.pw);
            fill(u.fp);
        }
        for (PropCameraItem &c : p.m_camera.data)
            fill(c.name);
        p.save(IDX_PROP_ALL);
    }
    const int target = TProperty::kMaxFileSize - 64 * 1024;
    QFile f(path);
    const qint64 size = f.size();
    const QString filler(64, QLatin1Char('x'));
    {
        TProperty p(path, nullptr, &def);
        const int keys = int((target - size) / 76);
        for (int i = 0; i < keys; ++i)
            p.setValue(QString::asprintf("FILLER/key%06d", i), filler);
        p.save(IDX_PROP_ALL);
    }
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The same text in another writer's spelling: the hex digits of its escapes
// in upper case, which read the same.
QByteArray otherSpelling(const QByteArray &text)
{
    QString s = QString::fromLatin1(text);
    static const QRegularExpression escape(QStringLiteral("\\\\x([0-9a-f]+)"));
    QString out;
    int at = 0;
    for (auto it = escape.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += s.midRef(at, m.capturedStart() - at);
        out += QStringLiteral("\\x") + m.captured(1).toUpper();
        at = m.capturedEnd();
    }
    out += s.midRef(at);
    return out.toLatin1();
}

// One camera title changed and CAMERA saved, on a store that has loaded the
// file.
double groupSaveRound(const QString &path, const PropDefault &def, int round)
{
    TProperty p(path, nullptr, &def);
    qstrncpy(p.m_camera.data[0].name, qPrintable(QStringLiteral("Round %1").arg(round)), sizeof p.m_camera.data[0].name);
    const double t0 = clockMs(CLOCK_MONOTONIC);
    p.save(IDX_PROP_CAMERA);
    return clockMs(CLOCK_MONOTONIC) - t0;
}

// The same on QSettings that has read the same keys: CAMERA's keys written
// with one title changed, and synced.
double plainGroupSaveRound(const QString &path, const Keys &keys, int round)
{
    QSettings s(path, QSettings::IniFormat);
    QVector<QVariant> read;
    read.reserve(keys.read.size());
    for (const QString &k : keys.read)
        read.append(s.value(k));
    const QString title = QStringLiteral("CAMERA/name00");
    const double t0 = clockMs(CLOCK_MONOTONIC);
    for (int i = 0; i < keys.written.size(); ++i) {
        if (keys.written.at(i).startsWith(QLatin1String("CAMERA/")))
            s.setValue(keys.written.at(i), keys.written.at(i) == title ? QVariant(QStringLiteral("Round %1").arg(round))
                                                                        : keys.values.at(i));
    }
    s.sync();
    return clockMs(CLOCK_MONOTONIC) - t0;
}

struct Files {
    QByteArray upToDate;
    Keys keys;
    QByteArray nearBound;
    QByteArray nearOther;   // the same in another writer's spelling
    Keys nearKeys;
    PropDevices devices;
    QString flash;      // the unit path of the settings file
};

void runFolder(const char *label, const QString &base, const Files &in, const PropDefault &def)
{
    QTemporaryDir dir(base + QStringLiteral("/bench_settings-XXXXXX"));
    if (!dir.isValid()) {
        std::printf("settings %s: no folder under %s\n", label, qPrintable(base));
        return;
    }
    const QByteArray changed = respelled(in.upToDate);
    PairStats load, full, same, start, group, other;
    int n = 0;
    auto file = [&](const QByteArray &text) {
        const QString path = dir.path() + QStringLiteral("/f%1.conf").arg(n++);
        return writeFile(path, text) ? path : QString();
    };
    const Keys &keys = in.keys;
    for (int r = 0; r < rounds(); ++r) {
        const QString a = file(in.upToDate), b = file(in.upToDate);
        const QString c = file(changed), d = file(changed);
        const QString e = file(in.upToDate), f = file(in.upToDate);
        const QString g = unitRootWith(dir.path(), n++, in.flash, in.upToDate);
        const QString h = unitRootWith(dir.path(), n++, in.flash, in.upToDate);
        const QString i = file(in.nearBound), j = file(in.nearBound);
        const QString k = file(in.nearOther), l = file(in.nearOther);
        if (a.isEmpty() || b.isEmpty() || c.isEmpty() || d.isEmpty() || e.isEmpty() || f.isEmpty() || g.isEmpty()
            || h.isEmpty() || i.isEmpty() || j.isEmpty() || k.isEmpty() || l.isEmpty()) {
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
            const double base4 = copyAndReadRound(h, in.flash, keys);
            start.add(startRound(g, in.flash, in.devices, def), base4);
            const double base5 = plainGroupSaveRound(j, in.nearKeys, r);
            group.add(groupSaveRound(i, def, r), base5);
            const double base6 = plainGroupSaveRound(l, in.nearKeys, r);
            other.add(groupSaveRound(k, def, r), base6);
        } else {
            load.add(storeRound(a, def, false), plainRound(b, keys, false));
            full.add(storeRound(c, def, true), plainRound(d, keys, true));
            same.add(storeRound(e, def, true), plainRound(f, keys, false));
            start.add(startRound(g, in.flash, in.devices, def), copyAndReadRound(h, in.flash, keys));
            group.add(groupSaveRound(i, def, r), plainGroupSaveRound(j, in.nearKeys, r));
            other.add(groupSaveRound(k, def, r), plainGroupSaveRound(l, in.nearKeys, r));
        }
    }
    const QByteArray l = QByteArray("settings load, against QSettings reading the same keys (") + label + ")";
    const QByteArray s = QByteArray("settings load + full save, against QSettings reading and writing the same keys (")
                         + label + ")";
    const QByteArray u = QByteArray("settings load + save of an up-to-date file, against QSettings reading the same keys (")
                         + label + ")";
    const QByteArray st = QByteArray("settings start-up load (examination, working copy, stores), against copying the "
                                     "file and QSettings reading the same keys (") + label + ")";
    const QByteArray gr = QByteArray("settings save of one group of a file near the size bound, against QSettings "
                                     "writing the same keys (") + label + ")";
    load.print(l.constData(), "ms");
    full.print(s.constData(), "ms");
    same.print(u.constData(), "ms");
    start.print(st.constData(), "ms");
    const QByteArray ot = QByteArray("settings save of one group of a file near the size bound in another writer's "
                                     "spelling, against QSettings writing the same keys (") + label + ")";
    group.print(gr.constData(), "ms");
    other.print(ot.constData(), "ms");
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
    Files in;
    in.upToDate = text;
    const QString master = root.path() + QStringLiteral("/master.conf");
    if (!writeFile(master, text))
        return 1;
    in.keys = keysOf(master);
    std::printf("settings file: %d bytes, %d keys read, %d keys written by a full save\n", int(text.size()),
                int(in.keys.read.size()), int(in.keys.written.size()));
    std::fflush(stdout);

    // The factory defaults of the unit root, as the recorder reads them.
    qputenv("DVR_ROOT", QFile::encodeName(root.path()));
    PropDefault def;
    qInstallMessageHandler(quiet);
    TDefault defaults(root.path() + QStringLiteral("/dvr/default.conf"));
    defaults.load(&def);
    // The unit the file belongs to, as its DEVICES group names it.
    {
        TProperty file(master, nullptr, &def);
        in.devices = file.m_devices;
    }
    in.flash = settingsFileName(in.devices);
    in.nearBound = nearBoundFile(root.path(), text, def);
    const QString near = root.path() + QStringLiteral("/near-master.conf");
    if (in.nearBound.isEmpty() || !writeFile(near, in.nearBound))
        return 1;
    in.nearKeys = keysOf(near);
    in.nearOther = otherSpelling(in.nearBound);
    std::printf("file near the size bound: %d bytes\n", int(in.nearBound.size()));
    std::fflush(stdout);
    runFolder("disk", QDir::tempPath(), in, def);
    runFolder("ram", QStringLiteral("/dev/shm"), in, def);
    return 0;
}
