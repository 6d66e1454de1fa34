/*
 * Replaces, copies, moves and removes files so that an interrupted write leaves the old content in
 * place. writeFileAtomic and copyFileAtomic each pass a writer to replaceAtomic, which fills a
 * temporary file, flushes it, renames it over the target and flushes the folder. Temporary files
 * left by an interruption carry a marker in their names, by which removeStaleTemps finds them.
 * Flushing is skipped for folders held in memory. isSafeName and childPath keep a name from
 * leading out of its folder.
 */
#include "fileops.h"

#include "unitpath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace FileOps {

// write may take fewer bytes than asked, so the loop goes on from where it stopped, and a signal
// only causes a retry. Zero bytes succeed at once.
static bool writeAll(int fd, const char *p, qint64 n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, size_t(n));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += w;
        n -= w;
    }
    return true;
}

bool inMemory(const QString &path)
{
    for (const char *dir : {"/tmp/", "/var/volatile/"}) {
        const QString folder = unitPath(dir);
        // Cutting the final slash lets the folder itself match: where unitPath keeps "/tmp/" as it
        // is, "/tmp" and "/tmp/x" match but "/tmpx" does not.
        if (path.startsWith(folder) || path == folder.chopped(1))
            return true;
    }
    return false;
}

// A rename or removal changes the folder, not the file, so the folder must be flushed for the
// change to survive a power cut.
bool syncDir(const QString &dir)
{
    if (inMemory(dir))
        return true;
    int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        qDebug("FileOps::syncDir open failed dir:%s errno:%d", qPrintable(dir), errno);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool syncFile(const QString &path)
{
    if (inMemory(path))
        return true;
    int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

static const char kTempMarker[] = ".dvrtmp-";

// mkostemp requires the name to end in six X characters, which it replaces.
QString tempTemplate(const QString &path)
{
    return path + QLatin1String(kTempMarker) + QLatin1String("XXXXXX");
}

bool isStaleTemp(const QString &fileName)
{
    // The marker follows at least one character of the target's name.
    return fileName.indexOf(QLatin1String(kTempMarker), 1) > 0;
}

// Returns the number removed, or -1 without the folder. Run it only while no replacement is under
// way there, since a temporary file in use carries the same marker.
int removeStaleTemps(const QString &dir)
{
    QDir d(dir);
    if (!d.exists()) {
        qDebug("FileOps::removeStaleTemps no folder:%s", qPrintable(dir));
        return -1;
    }
    int removed = 0;
    // Hidden files are included because the temporary file of a dot file starts with a dot too.
    const QStringList names = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!isStaleTemp(name))
            continue;
        if (removeFile(d.filePath(name))) {
            qDebug("FileOps::removeStaleTemps removed:%s", qPrintable(name));
            ++removed;
        }
    }
    // One flush after the loop covers all the removals.
    if (removed)
        syncDir(dir);
    return removed;
}

// Replaces `path` with what `fill` writes to a temporary file beside it.
static bool replaceAtomic(const QString &path, mode_t mode, const std::function<bool(int fd)> &fill,
                          const std::function<bool(int fd)> &beforeSync)
{
    const QString dir = QFileInfo(path).absolutePath();
    // The temporary file lies beside the target because rename cannot cross file systems. mkostemp
    // writes the chosen name back into tmpl, which rename and unlink use later.
    QByteArray tmpl = QFile::encodeName(tempTemplate(path));
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
        qDebug("FileOps::writeFileAtomic mkstemp failed path:%s errno:%d", qPrintable(path), errno);
        return false;
    }
    // Each step runs only if the one before succeeded. fchmod is needed because mkostemp creates
    // the file for its owner alone, and fsync must precede the rename, or a power cut could leave
    // the new name on incomplete data.
    bool ok = ::fchmod(fd, mode) == 0
           && fill(fd)
           && (!beforeSync || beforeSync(fd))
           && (inMemory(path) || ::fsync(fd) == 0);
    // close stands first so that it runs even after a failed step; its own error also stops the
    // rename.
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(tmpl.constData(), QFile::encodeName(path).constData()) == 0;
    if (!ok) {
        qDebug("FileOps::writeFileAtomic failed path:%s errno:%d", qPrintable(path), errno);
        ::unlink(tmpl.constData());
        return false;
    }
    // The target is already replaced here, so false means only that flushing the folder failed.
    return syncDir(dir);
}

bool writeFileAtomic(const QString &path, const QByteArray &data, mode_t mode,
                     const std::function<bool(int fd)> &beforeSync)
{
    return replaceAtomic(
        path, mode, [&](int fd) { return writeAll(fd, data.constData(), data.size()); }, beforeSync);
}

bool readFile(const QString &path, QByteArray *data)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *data = f.readAll();
    // Past what one array holds, the read gives nothing and no error.
    return f.error() == QFileDevice::NoError && f.atEnd();
}

// A negative mode takes over the permission bits of src, or 0644 when they cannot be read.
bool copyFileAtomic(const QString &src, const QString &dst, int mode)
{
    const int in = ::open(QFile::encodeName(src).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        qDebug("FileOps::copyFileAtomic cannot read src:%s", qPrintable(src));
        return false;
    }
    mode_t m = 0644;
    struct stat st;
    if (mode >= 0)
        m = mode_t(mode);
    else if (::fstat(in, &st) == 0)
        m = st.st_mode & 07777;
    // Piece by piece: a file of any size is copied whole, or the copy
    // fails.
    bool readFailed = false;
    const bool ok = replaceAtomic(
        dst, m,
        [&](int out) {
            std::vector<char> piece(64 * 1024);
            for (;;) {
                const ssize_t n = ::read(in, piece.data(), piece.size());
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    readFailed = true;
                // Zero is the end of the file and completes the copy; a negative count makes
                // replaceAtomic drop the temporary file and keep the old target.
                if (n <= 0)
                    return n == 0;
                if (!writeAll(out, piece.data(), n))
                    return false;
            }
        },
        {});
    ::close(in);
    if (readFailed)
        qDebug("FileOps::copyFileAtomic cannot read src:%s", qPrintable(src));
    return ok;
}

// A file that is already gone counts as removed, so repeating the call does no harm.
bool removeFile(const QString &path)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
        return true;
    qDebug("FileOps::removeFile failed path:%s errno:%d", qPrintable(path), errno);
    return false;
}

// Works within one file system only, as rename does; an existing dst file is replaced.
bool moveFile(const QString &src, const QString &dst)
{
    if (::rename(QFile::encodeName(src).constData(), QFile::encodeName(dst).constData()) != 0) {
        qDebug("FileOps::moveFile failed src:%s dst:%s errno:%d", qPrintable(src), qPrintable(dst), errno);
        return false;
    }
    return syncDir(QFileInfo(dst).absolutePath());
}

bool makeDirs(const QString &dir)
{
    return QDir().mkpath(dir);
}

// Two dots are refused anywhere, so "a..b" fails although it names no parent folder. Slashes of
// both kinds and control characters are refused as well.
bool isSafeName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// Returns an empty string for a refused name, which the caller must check before using the path.
// Extra slashes are dropped: "/data//" and "x" give "/data/x".
QString childPath(const QString &dir, const QString &name)
{
    if (!isSafeName(name))
        return QString();
    QString d = dir;
    while (d.endsWith(QLatin1Char('/')) && d.size() > 1)
        d.chop(1);
    return d + QLatin1Char('/') + name;
}

} // namespace FileOps
