#ifndef TPROPERTY_SCAN_H
#define TPROPERTY_SCAN_H

// The reading of a settings copy that the file check, the judge of a
// damaged copy and the salvage share (tproperty_scan.cpp): its groups and
// key lines as the writers' form places them, USER's intact lines, the
// mark's state and what a lost run left of it.  Internal to the settings
// store.
#include "tproperty.h"
#include "tproperty_file.h"
#include "tproperty_form.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QVector>

namespace SettingsFile {

struct KeyLine {
    int start;
    int keyLen;
    int len;        // without its line end
};

struct Section {
    QByteArray name;
    int at = -1;            // where its header starts; -1 for a header a join lost
    Check check;            // of its header and lines, read whole
    bool ended = false;     // another group's header follows its lines
    bool damaged = false;   // a damage fell among its lines
    bool twice = false;     // another header carries its name
    QVector<KeyLine> lines; // its undamaged key lines up to a damage
    int afterEmpty = -1;    // where its lines after an empty line start, if any
    // An empty line among its lines, or ending them, before a key line:
    // what a line emptied leaves, and what a lost header does.
    bool doubt = false;
    // The writers write no header without lines: one left without them
    // lost them.
    bool whole() const { return ended && !damaged && !twice && !lines.isEmpty(); }
};

// A key line, and the group whose lines hold it (-1: none).
struct KeyLineAt {
    int start = -1;
    int section = -1;
};

// The file's groups and lines.  A damage (a line cut off or no line the
// writers write: tproperty_form.h) ends the group it falls in, and so do a
// key a second time in its group, a group's header a second time and the
// mark's keys outside the mark; a damaged or lost header ends the group
// before it, which is whole when its lines are.  A header is damaged or
// lost where what stands after an empty line is no key line, or a key the
// writers' order puts at or before the group's last; where key lines after
// an empty line went on in that order but a later key breaks it, they were
// another group's, and the group ends at the empty line; a header seen
// before that sorts before the header before it, another group's, is out of
// the writers' order of groups, a damaged one.  The lines after any of these
// up to the next group's header belong to no group (USER's are judged on
// their own: intactLines).  What only the whole file tells is noted for
// judge(): the key lines right before a header with no empty line between,
// the file's last line when it is an ended key line (a lost run that
// reached into the mark joins what is left of its end to it; a file that
// ends in a line cut off lost its end without a join, and one that ends in
// an empty line ended its line before), and where empty lines stand where
// key lines stood: an empty line right after a header, two or more before
// the header the unit writes next (before another header, a whole group
// lost), an empty line inside a group before a key line (the lines of a
// group whose header was lost look the same).
// Only a mark's check that holds tells that an empty line was added there
// and nothing lost.
struct Scan {
    QVector<Section> sections;
    bool damaged = false;
    bool crlf = false;
    Check check;            // of the lines up to the first damage
    QVector<KeyLineAt> beforeHeader;
    KeyLineAt lastKey;
    bool endsEmpty = false;         // the file's last line is an empty line
    QVector<int> emptiedLines;      // the groups that lost key lines to empty lines
    // Where a header stood that is damaged, or out of the writers' order:
    // the number of groups before it.
    QVector<int> lostHeaders;
    // Where empty lines show a whole group lost before a header: the number
    // of groups before that header.
    QVector<int> lostGroups;
    // The lines found damaged by what the whole file tells, by where they
    // start.
    QVector<int> lineDamage;
    // The groups whose last line a later group's first key showed joined to
    // it: its value is lost.
    QVector<int> joined;
    // A line of the mark's group was damaged, and left out of it.
    bool markLineDamaged = false;
    // The accounts' checks of USER's lines, read whole.
    Checks accounts;
};

// What a reading of a copy whose mark's check does not hold also looks
// for: the first key line of a later group right after the lines of the
// group before, where the empty line and the header between them were lost
// (or only the empty line, the header's name left at the end of the line
// before).  Given the keys each group's saver writes for the unit and the
// headers the copy holds.
struct Joins {
    const GroupKeys *keys;
    QSet<QByteArray> headers;
    // The headers that stand, by where they start, in the file's order.
    QVector<QPair<int, QByteArray>> standing;
    // The accounts' group: its lines are told by their keys wherever they
    // stand, so no value ends in a header of its that a join lost.
    QByteArray user;
};

// What a lost run or a damaged header left of the mark.  The writer writes
// the mark's keys last, in the mark's group and nowhere else: a line of one
// of them anywhere but under the mark's intact header shows that header
// lost or damaged.  A key line just before the first such line is one a
// lost run that ended inside the mark joined to the mark's remains.  Else
// the lines back to the key line before it (an empty line, a header's
// remains) are what is left of the empty line and the mark's header, and no
// cut value's rest.
struct MarkRemains {
    int first = -1;     // where the first of the mark's lines outside it starts; -1: none
    int joined = -1;    // where the key line joined to it starts; -1: none
    int from = -1;      // where the header's remains start (`first` when
                        // none is left); -1: none
};

enum MarkState { NoMark, BadMark, PlainMark, CheckedMark, CheckFails };

// A line found damaged by what the whole file tells: its group, which its
// lines end with, is damaged.
void damageLine(Scan *s, const KeyLineAt &at);

MarkRemains markRemains(const QByteArray &b);

void scan(const QByteArray &b, const QByteArray &userGroup, Scan *out, const Joins *joins = nullptr);

// The key lines of USER, whose every key names its account (a name and the
// account's two digits) and stands in no other group, judged over all the
// file's lines: after a damage too, after a damaged header or the header of
// a group the unit does not write, and where a lost header left them in
// the group before, so that a damage costs only the lines it touches.
// Given the keys the writer may write there (`keys`) and those it writes
// for this unit in its order (`order`), the lines that stand intact, by
// key:
// - a line with a byte the writer escapes, cut off by the file's end, or
//   with a value no writer writes (two lines joined where a line end was
//   lost), is no intact line, and where it hides a key, that key is on no
//   line; so is a line that starts with a key and goes on with another
//   byte than '=' (that key's line, its '=' changed);
// - a key there twice is on none;
// - a line break where the writer wrote none cuts a line in two.  Inside a
//   value, the first part reads as a key line with its value cut short,
//   and the part after it tells so: the key line before it is not intact.
//   Such a part is text that is no key line and no header and holds no '='
//   outside quotes (a key line that leaves a quote open is damaged itself)
//   or leaves a quote open (a quote turned into a line end), or an empty
//   line (the line's last byte was the one lost) before a key
//   line or another empty line; and it stands where a cut line's rest stands,
//   before the line the writer writes after the cut one (before the
//   group's end, after its last line).  Anything else there, a key line of
//   another key, a header or an empty line, shows the text to be what a
//   lost run left of lines joined, which costs only the lines it joined.
//   Inside a key, neither part is a key line: the first part is a key's
//   beginning with no '=', the next line the rest of it, and the line
//   before is untouched;
// - a right with a value no writer writes is no intact line;
// - where the mark's keys stand outside the mark (`remains`), the lines
//   between them and the key line before are no cut value's rest;
// - a line the whole file shows damaged (`lineDamage`, by where it starts:
//   one joined to the mark's remains or to a header, the last key line of
//   a copy that lost its end) is no intact line.
QHash<QByteArray, KeyLine> intactLines(const QByteArray &b, const QSet<QByteArray> &keys,
                                       const QVector<QByteArray> &order, const MarkRemains &remains,
                                       const QVector<int> &lineDamage);

const Section *sectionOf(const Scan &s, const char *name);

QByteArray keyOf(const QByteArray &b, const KeyLine &l);

// The value of `key` in the section, as it stands.
bool valueOf(const QByteArray &b, const Section &sec, const char *key, QByteArray *value);

// A plain unsigned decimal, as the writer writes a count or a sum.
bool decimal(const QByteArray &text, quint64 *out);

MarkState markState(const QByteArray &b, const Scan &s);

// Reads a regular file of at most `max` bytes, opening it once; a larger
// file is refused before anything of it is read.  False, with `failure`
// set, when the file is missing or cannot be read.
bool readBounded(const QString &fileName, int max, QByteArray *out, TProperty::FileCheck *failure);

// What a copy's own checks of its groups and accounts tell, where its file
// check fails (tproperty_bycheck.cpp).
struct ByCheck {
    enum PartState : unsigned char { Unchecked, Verified, Fails };
    bool given = false;             // the copy carries checks of its own
    Checks checks;                  // the checks it carries
    // The groups intact by their own checks: the key lines each holds,
    // each ended by LF.
    QHash<QByteArray, QByteArray> verified;
    // Each account's parts (accounts 0 .. users-1): whether a check of its
    // own holds for it, and the lines where it does.
    unsigned char part[kAccounts][kAccountParts] = {};
    QByteArray lines[kAccounts][kAccountParts];
};
void judgeByChecks(const QByteArray &b, const Scan &s, const QVector<QByteArray> &userWritten, int users,
                   ByCheck *out);

} // namespace SettingsFile

#endif
