#ifndef BENCH_UNITROOT_H
#define BENCH_UNITROOT_H

// Shared by the benchmarks that start the recorder as a program: a unit root
// laid out as the run command lays it out, its output resolution, a copy of
// it as a unit's restart finds it, and a process's CPU time and memory.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

// The unit root as the run command lays it out; false when a file is missing.
inline bool prepareRoot(const QString &root)
{
    for (const char *d : {"dvr", "tmp", "backup", "var/volatile"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(d));
    const QString dvr = root + QStringLiteral("/dvr/");
    bool ok = QFile::copy(QStringLiteral(DVR_SOURCE "/res/unit/default.conf"), dvr + "default.conf")
              && QFile::copy(QStringLiteral(DVR_SKIN_IMAGE), dvr + "img_res.png")
              && QFile::copy(QStringLiteral(DVR_SKIN_IMAGE), dvr + "img_res.png.bak");
    QFile marker(dvr + "board_ok.txt");
    ok = ok && marker.open(QIODevice::WriteOnly);
    for (const char *f : {"/usr/share/wine/fonts/tahoma.ttf",
                          "/usr/share/wine/fonts/tahomabd.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                          "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
                          "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                          "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"}) {
        const QString src = QString::fromLatin1(f);
        if (QFile::exists(src))
            QFile::copy(src, dvr + QFileInfo(src).fileName());
    }
    return ok;
}

// The output resolutions the benchmarks start the recorder at: the index of
// the factory default's "resolution" (the simulated board's output modes).
struct OutputRes {
    const char *name;
    int index;
    int width;
    int height;
};
const OutputRes kOutputRes[] = {{"720p", 0, 1280, 720}, {"1080p", 1, 1920, 1080}};

// The unit root's factory output resolution becomes `index`: a fresh unit
// starts at it.  False when the defaults file cannot be rewritten.
inline bool setFactoryResolution(const QString &root, int index)
{
    QFile f(root + QStringLiteral("/dvr/default.conf"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    bool set = false;
    for (QByteArray &line : lines) {
        if (line.startsWith("resolution=")) {
            line = "resolution=" + QByteArray::number(index);
            set = true;
        }
    }
    return set && f.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && f.write(lines.join('\n')) >= 0;
}

// Copies the tree `from` into the existing folder `to`, every file keeping
// its modification and access time to the nanosecond, as a unit finds its
// flash after a restart.
inline bool copyTreeKeepingTimes(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir()) {
            ok = QDir().mkpath(target) && ok;
            continue;
        }
        struct stat st;
        ok = ::stat(QFile::encodeName(path).constData(), &st) == 0 && QFile::copy(path, target) && ok;
        const timespec times[2] = {st.st_atim, st.st_mtim};
        ok = ok && ::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), times, 0) == 0;
    }
    return ok;
}

// The environment of a program on the platform `platform` ("xcb" is the
// display `display` names, else the desktop's in DISPLAY); with a unit root,
// the recorder's on that root and its font folder.
inline QProcessEnvironment benchEnvironment(const QString &root, const QString &platform,
                                            const QString &display = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    if (!root.isEmpty()) {
        env.insert(QStringLiteral("DVR_ROOT"), root);
        env.insert(QStringLiteral("QT_QWS_FONTDIR"), QStringLiteral("/dvr"));
    }
    return env;
}

// Starts a program, quiet, in benchEnvironment (the offscreen platform
// unless told).
inline bool startQuiet(QProcess *p, const QString &program, const QString &root,
                       const QStringList &args = QStringList(),
                       const QString &platform = QStringLiteral("offscreen"),
                       const QString &display = QString())
{
    p->setProcessEnvironment(benchEnvironment(root, platform, display));
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    p->start(program, args);
    return p->waitForStarted(10000);
}

inline void stopQuiet(QProcess *p)
{
    p->terminate();
    if (!p->waitForFinished(15000))
        p->kill();
}

// A "Vm...:" figure of /proc/<pid>/status in kB (field "VmHWM:", say); -1
// when unreadable.
inline long statusKb(qint64 pid, const char *field)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(strlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// User plus system clock ticks of a process; -1 when unreadable.
inline long long cpuTicks(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = f.readAll();
    const int close = line.lastIndexOf(')');
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // After the name: state is field 3, utime 14 and stime 15 of the line.
    if (fields.size() < 13)
        return -1;
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

#endif
