#ifndef FILEOPS_H
#define FILEOPS_H

#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/types.h>

// File work without a shell.  All paths here are real paths (already passed
// through unitPath()).  Every function reports failure by its result and
// prints one debug line naming what failed.
namespace FileOps {

// Temporary files of the atomic writes are named "<target>.dvrtmp-XXXXXX";
// Qt's settings writer adds ".lock" and a further suffix to such a name.
// The marker tells the ones a power cut left behind from every other file.
QString tempTemplate(const QString &path);
bool isStaleTemp(const QString &fileName);

// Removes the left-over temporary files of the folder `dir` (not its
// subfolders); run at start-up before the first write there.  The number
// removed, -1 when the folder cannot be read.
int removeStaleTemps(const QString &dir);

// Replaces `path` with `data` so that a power cut leaves either the old or the
// new file whole: a temporary file beside it is written and fsync'ed, renamed
// over the target and the folder is fsync'ed (in memory folders the rename
// alone).  `mode` is applied to the new file (0600 for files holding
// secrets).  `beforeSync`, when given, runs on the new file's descriptor once
// its bytes are written, before it is synced and renamed (false fails the
// write).
bool writeFileAtomic(const QString &path, const QByteArray &data, mode_t mode = 0644,
                     const std::function<bool(int fd)> &beforeSync = {});

// Copies `src` over `dst` in the same safe way, piece by piece, so that a
// file of any size is copied whole or the copy fails.  With mode -1 the new
// file takes the mode of `src`.
bool copyFileAtomic(const QString &src, const QString &dst, int mode = -1);

// Reads a whole file; false when it cannot be opened or read whole.
bool readFile(const QString &path, QByteArray *data);

// Removes a file; a file that does not exist counts as removed.
bool removeFile(const QString &path);

// Renames a file and syncs the target's folder.
bool moveFile(const QString &src, const QString &dst);

// fsync of a file and of a folder.  Nothing is synced in the folders the
// unit keeps in memory (see inMemory).
bool syncFile(const QString &path);
bool syncDir(const QString &dir);

// True for a path in a folder the unit keeps in memory, "/tmp" and
// "/var/volatile" under the unit root: their files do not outlive a power
// cut, so writes there are not synced to the medium (on the unit an fsync
// there does nothing; in a sandbox it would wait for the desktop's disk).
bool inMemory(const QString &path);

// Creates a folder and its parents.
bool makeDirs(const QString &dir);

// A file name that came from media, the network or a remote client is safe
// when it is a single non-empty path component: no '/', not "." or "..",
// no ".." anywhere and no control characters.
bool isSafeName(const QString &name);

// `dir`/`name` for a safe name, else an empty string.
QString childPath(const QString &dir, const QString &name);

} // namespace FileOps

#endif
