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
    Check &operator+=(const Check &o)
    {
        count += o.count;
        sum += o.sum;
        return *this;
    }
    Check &operator-=(const Check &o)
    {
        count -= o.count;
        sum -= o.sum;
        return *this;
    }
};

// The check of a file's text: every non-empty line outside the mark's group,
// up to the first line that is cut off or holds a byte the INI writer
// escapes.  A line may end in LF or CR LF; the CR is no part of the line.
Check checkOf(const QByteArray &text);

// The part of the check that one group of the INI writer's text adds: its
// header line and its key lines `body` (each ended by LF); nothing for an
// empty body, which the writer leaves out with its header, or for the
// mark's group.
Check groupCheck(const QByteArray &name, const QByteArray &body);

} // namespace SettingsFile

#endif
