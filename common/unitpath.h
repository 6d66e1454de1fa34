#ifndef UNITPATH_H
#define UNITPATH_H

#include <QByteArray>
#include <QString>

// Every file of the unit is named by its path on the unit ("/dvr/default.conf",
// "/tmp/SYSTEM.log", "/backup", ...).  These functions place such a path under
// the root named by the environment variable DVR_ROOT; unset or empty means
// "/", so on the unit the path is used as it stands.  Desktop runs and tests
// point DVR_ROOT at a sandbox folder.
//
// The environment is read on every call so that a test may switch roots.

// The root in use, without a trailing slash ("" for "/").
QString unitRoot();

// True when the files of the unit live directly under "/" (the real unit).
bool unitRootIsSystem();

// Unit path -> real path.  A relative path is taken relative to "/".
QString unitPath(const QString &path);
QString unitPath(const char *path);

// The same, encoded for the system calls (open, pread, ...).
QByteArray unitPathNative(const QString &path);
QByteArray unitPathNative(const char *path);

#endif
