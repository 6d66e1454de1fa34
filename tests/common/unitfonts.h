#ifndef TESTS_UNITFONTS_H
#define TESTS_UNITFONTS_H

// The unit's font folder as the run script lays it out: every font file that
// tools/dvr.sh copies, placed under the unit root's /dvr.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include "unitpath.h"

// Copies the run script's font files into the sandbox's /dvr; returns how
// many it copied, -1 (with a failed check) when the script or a file is
// missing.
inline int copyUnitFonts()
{
    QFile script(qEnvironmentVariable("DVR_TEST_SOURCE") + QStringLiteral("/tools/dvr.sh"));
    if (!script.open(QIODevice::ReadOnly)) {
        QTest::qVerify(false, "open", qPrintable(script.fileName()), __FILE__, __LINE__);
        return -1;
    }
    const QString text = QString::fromUtf8(script.readAll());
    const QRegularExpression fontFile(
        QStringLiteral("(/usr/share/(?:fonts|wine/fonts)/\\S+\\.(ttf|ttc|otf))\\b"));
    int copied = 0;
    for (auto it = fontFile.globalMatch(text); it.hasNext();) {
        const QString from = it.next().captured(1);
        if (!QFile::exists(from)) {
            QTest::qVerify(false, "exists", qPrintable(from + " is missing: run tools/dvr.sh's install"),
                           __FILE__, __LINE__);
            return -1;
        }
        const QString to = unitPath(QStringLiteral("/dvr/") + QFileInfo(from).fileName());
        QFile::remove(to);
        if (!QFile::copy(from, to)) {
            QTest::qVerify(false, "copy", qPrintable(to), __FILE__, __LINE__);
            return -1;
        }
        ++copied;
    }
    return copied;
}

#endif
