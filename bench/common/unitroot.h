#ifndef BENCH_UNITROOT_H
#define BENCH_UNITROOT_H

// Shared by the benchmarks that start the recorder as a program: a unit root
// laid out as the run command lays it out, and a process's CPU time.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QString>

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

// Starts a program on the offscreen platform, quiet; with a unit root, the
// recorder on that root and its font folder.
inline bool startQuiet(QProcess *p, const QString &program, const QString &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!root.isEmpty()) {
        env.insert(QStringLiteral("DVR_ROOT"), root);
        env.insert(QStringLiteral("QT_QWS_FONTDIR"), QStringLiteral("/dvr"));
    }
    p->setProcessEnvironment(env);
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    p->start(program, QStringList());
    return p->waitForStarted(10000);
}

inline void stopQuiet(QProcess *p)
{
    p->terminate();
    if (!p->waitForFinished(15000))
        p->kill();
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
