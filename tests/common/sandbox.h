#ifndef TESTS_SANDBOX_H
#define TESTS_SANDBOX_H

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// A fresh unit root for one test program: DVR_ROOT points at a temporary
// folder that holds the unit's folders (/dvr, /tmp, /backup, /var/volatile).
class Sandbox
{
public:
    Sandbox()
    {
        QVERIFY2(m_dir.isValid(), "no temporary folder");
        for (const char *d : {"dvr", "tmp", "backup", "var/volatile"})
            QDir().mkpath(m_dir.path() + QLatin1Char('/') + QLatin1String(d));
        qputenv("DVR_ROOT", QFile::encodeName(m_dir.path()));
    }
    QString root() const { return m_dir.path(); }
    QString path(const QString &unitPath) const { return m_dir.path() + unitPath; }

private:
    QTemporaryDir m_dir;
};

#endif
