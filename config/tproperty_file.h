#ifndef TPROPERTY_FILE_H
#define TPROPERTY_FILE_H

// The settings file's mark of a whole file and the check it carries, shared
// by the store's writers (tproperty.cpp) and the file check
// (tproperty_check.cpp).
//
// The mark is the group "zzEND":
//   check.<group>=<count>.<sum>     one line per group the file holds
//   check.USER.<NN>=<count>.<sum>/<count>.<sum>/<count>.<sum>
//                                   one line per account of USER: the checks
//                                   of its log-in, its rights and the rest
//   count=<how many lines the file has outside the mark's group>
//   sum=<the sum of their hashes, each taken with the name of its group>
//   whole=1
// The file's check (count, sum) is free of the order of groups and keys, so
// the INI layer, which writes them in an order of its own, keeps it valid;
// any changed, lost or added line, or a line moved to another group,
// changes it.  It tells that something changed, not where: each group's own
// check (its header and key lines, as groupCheck() takes them) and each
// account's (its key lines, the keys that end in its two digits, in three
// parts: the log-in lines idNN and pwNN; the rights, camlocalNN and
// camnetNN; the rest, fpNN, autolockNN and the event rows) tell which group
// or part of an account a damage touched.  A file marked before the groups'
// checks existed, or by a tool that wrote count and sum alone, has no such
// lines: its check is the file's alone.
//
// The form of the checks' lines, which keeps the mark's last lines count,
// sum and whole=1 in both writers' order of keys:
// - a key is "check." and the group's name, each byte of it but letters
//   and digits written as '_' and two hex digits ("_2E" for '.'), or
//   "check.USER." and the account's two digits; only letters, digits, '_',
//   '-' and '.', which both writers write as they stand, and no key a
//   group's saver writes;
// - every such key sorts before "count" (Ini::compareKeys: "check." before
//   "count");
// - a check is its line count and its sum in decimal, joined by a '.', an
//   account's three joined by '/' (a part without lines: "0.0"): no byte
//   either writer quotes or escapes.

#include <QByteArray>
#include <QMap>
#include <QtGlobal>

namespace SettingsFile {

extern const char kMarkGroup[6];    // "zzEND"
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
    bool operator==(const Check &o) const { return count == o.count && sum == o.sum; }
    bool operator!=(const Check &o) const { return !(*this == o); }
    Check &operator-=(const Check &o)
    {
        count -= o.count;
        sum -= o.sum;
        return *this;
    }
};

// The mark's key of a group's own check, and of an account's part, as the
// INI writer writes them.
QByteArray groupCheckKey(const QByteArray &group);
enum AccountPart { PartLogin, PartRights, PartOther };
const int kAccountParts = 3;
const int kAccounts = 16;       // USER's accounts at most (PROP_MAX_USER)
QByteArray accountCheckKey(int account);
// The part of an account a key of USER belongs to (its name before the
// account's two digits), -1 for a key of none.
int accountPartOf(const char *key, int keyLen);
// The prefix of every key of the checks: "check.".
extern const char kCheckPrefix[];
const int kCheckPrefixLen = 6;

// Each group's own check and each account's, by part.
struct Checks {
    QMap<QByteArray, Check> groups;         // by the group's name
    Check accounts[kAccounts][kAccountParts];
    bool part[kAccounts][kAccountParts] = {};   // the parts USER holds lines of
    bool operator==(const Checks &o) const;
    bool operator!=(const Checks &o) const { return !(*this == o); }
    bool empty() const;
    // Sets a group's check, and for USER its accounts' too (`body`: the
    // group's key lines, each ended by LF); an empty body, which the
    // writers leave out with its header, removes them.
    void setGroup(const QByteArray &name, const QByteArray &body);
};

// What a line of the mark says of a check: the group it checks (empty for
// an account's), or the account and the checks of its parts that it gives
// (a part without lines is given none), where the line is in the checks'
// form; false for any other line.
struct CheckLine {
    QByteArray group;
    int account = -1;
    Check check;
    Check parts[kAccountParts];
    bool given[kAccountParts] = {};
};
bool readCheckLine(const char *p, int len, CheckLine *out);
// Whether a key is one of the checks' (by its prefix).
bool checkKey(const char *key, int keyLen);

// The mark's lines, each ended by LF, in the writers' order: the checks'
// lines, then count, sum and whole=1.
QByteArray markBody(const Checks &checks, const Check &file);

// The hash of a line of group `group` in a check.
// FNV-1a: a line's hash taken on from its group's seed.
inline quint64 lineHash(quint64 seed, const char *line, int len)
{
    quint64 h = seed;
    for (int i = 0; i < len; ++i) {
        h ^= static_cast<unsigned char>(line[i]);
        h *= 1099511628211ULL;
    }
    return h;
}
inline quint64 seedOf(const char *group, int len)
{
    return lineHash(lineHash(14695981039346656037ULL, group, len), "\n", 1);
}
inline quint64 seedOf(const QByteArray &group) { return seedOf(group.constData(), group.size()); }

// The check of a file's text: every non-empty line outside the mark's group,
// up to the first line that is cut off or holds a byte the INI writer
// escapes.  A line may end in LF or CR LF; the CR is no part of the line.
Check checkOf(const QByteArray &text);

// Each group's and account's own check of a file's text, over the same
// lines as checkOf().
Checks checksOf(const QByteArray &text);

// The part of the check that one group of the INI writer's text adds: its
// header line and its key lines `body` (each ended by LF); nothing for an
// empty body, which the writer leaves out with its header, or for the
// mark's group.
Check groupCheck(const QByteArray &name, const QByteArray &body);

} // namespace SettingsFile

#endif
