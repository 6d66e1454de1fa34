// Shared set-up of the fuzz targets that run the recorder's own code: a
// private unit root (DVR_ROOT) in a temporary folder, the unit folders, and
// debug output dropped (it would dominate the run time).
#ifndef FUZZENV_H
#define FUZZENV_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace FuzzEnv {

inline void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Once per process.  The root lies under TMPDIR (a memory file system is
// fastest) and is removed at exit.
inline void init()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qInstallMessageHandler(quiet);
    QByteArray base = qgetenv("TMPDIR");
    if (base.isEmpty())
        base = "/tmp";
    QByteArray tmpl = base + "/dvr-fuzz-XXXXXX";
    if (!mkdtemp(tmpl.data()))
        abort();
    static QByteArray root = tmpl;
    qputenv("DVR_ROOT", root);
    for (const char *d : {"/dvr", "/tmp", "/tmp/upload", "/backup", "/var/volatile", "/data0"})
        QDir().mkpath(QString::fromLatin1(root + d));
    atexit([] { QDir(QString::fromLatin1(root)).removeRecursively(); });
}

inline QString root()
{
    return QString::fromLocal8Bit(qgetenv("DVR_ROOT"));
}

// Writes the input as the file at unit path `unit`.
inline void put(const char *unit, const uint8_t *data, size_t size)
{
    QFile f(root() + QLatin1String(unit));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    if (size && f.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        abort();
}

inline void check(bool ok)
{
    if (!ok)
        abort();
}

// A text field of a record is terminated within its size.
template <size_t N>
inline bool terminated(const char (&field)[N])
{
    return memchr(field, 0, N) != nullptr;
}

} // namespace FuzzEnv

#endif
