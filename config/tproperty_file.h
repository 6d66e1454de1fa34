#ifndef TPROPERTY_FILE_H
#define TPROPERTY_FILE_H

// The settings file's mark of a whole file and the check it carries, shared
// by the store's writers (tproperty.cpp) and the file check
// (tproperty_check.cpp).
//
// The mark is the group "zzEND":
//   count=<how many lines the file has outside the mark's group>
//   sum=<the sum of their hashes, each taken with the name of its group>
//   whole=1
// The check is free of the order of groups and keys, so the INI layer, which
// writes them in an order of its own, keeps it valid; any changed, lost or
// added line, or a line moved to another group, changes it.

#include <QByteArray>
#include <QtGlobal>

namespace SettingsFile {

extern const char kMarkGroup[];     // "zzEND"
extern const char kMarkWhole[];     // "whole", with the value "1"
extern const char kMarkCount[];     // "count"
extern const char kMarkSum[];       // "sum"

// The groups a full save writes (TProperty::save(IDX_PROP_ALL)), in order.
extern const int kFullSave[];
extern const int kFullSaveCount;

struct Check {
    int count = 0;
    quint64 sum = 0;
};

// The check of a file's text: every non-empty line outside the mark's group,
// up to the first line that is no line the INI writer writes.  A line may end
// in LF or CR LF; the CR is no part of the line.
Check checkOf(const QByteArray &text);

} // namespace SettingsFile

#endif
