/*
 * Joins the DVR_ROOT folder and a unit path: the root is left without a trailing '/' and the path
 * is made to start with one, so plain appending is enough.
 */
#include "unitpath.h"

#include <QDir>
#include <QFile>

QString unitRoot()
{
    QString root = QString::fromLocal8Bit(qgetenv("DVR_ROOT"));
    // The last character stays, so "///" shrinks to "/" and is cleared below.
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    if (root == QLatin1String("/"))
        root.clear();
    return root;
}

bool unitRootIsSystem()
{
    return unitRoot().isEmpty();
}

QString unitPath(const QString &path)
{
    QString p = path;
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    return unitRoot() + p;
}

QString unitPath(const char *path)
{
    return unitPath(QString::fromUtf8(path ? path : ""));
}

QByteArray unitPathNative(const QString &path)
{
    return QFile::encodeName(unitPath(path));
}

QByteArray unitPathNative(const char *path)
{
    return QFile::encodeName(unitPath(path));
}
