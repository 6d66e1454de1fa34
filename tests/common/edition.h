#ifndef TESTS_EDITION_H
#define TESTS_EDITION_H

#include "inifile.h"
#include "tdefault.h"
#include "unitpath.h"

#include <memory>

// Writes the factory-defaults file "/dvr/default.conf" of the current unit
// root: a DEFAULT group naming edition `oem`, then the `extra` lines, the
// last line ended.  Reads it into `tdefault`, loads it into `record` (none
// for nullptr) and points g_default at it.
inline void loadEdition(std::unique_ptr<TDefault> &tdefault, PropDefault *record, const QByteArray &oem,
                        const QByteArray &extra = QByteArray())
{
    QByteArray text = "[DEFAULT]\noem=" + oem + "\n" + extra;
    if (!text.endsWith('\n'))
        text += '\n';
    const QString path = unitPath("/dvr/default.conf");
    writeText(path, text);
    tdefault.reset(new TDefault(path));
    tdefault->load(record);
    g_default = tdefault.get();
}

#endif
