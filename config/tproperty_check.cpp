// What a settings file is worth: read once, then judged on the bytes read,
// line by line, group by group, the accounts, the model and the mark's
// check; and what a damaged one still holds whole.
#include "tproperty.h"

#include "iniform.h"
#include "tproperty_file.h"
#include "tproperty_form.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsFile {

const char kMarkGroup[] = "zzEND";
const char kMarkWhole[] = "whole";
const char kMarkCount[] = "count";
const char kMarkSum[] = "sum";

namespace {

// A line's hash is FNV-1a over its group's name, a line break and the
// line; the part for the group is taken once per group.
quint64 fnv(quint64 h, const char *p, int n)
{
    for (int i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(p[i]);
        h *= 1099511628211ULL;
    }
    return h;
}

quint64 groupSeed(const char *group, int groupLen)
{
    return fnv(fnv(14695981039346656037ULL, group, groupLen), "\n", 1);
}

struct KeyLine {
    int start;
    int keyLen;
    int len;        // without its line end
};

struct Section {
    QByteArray name;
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
};

// A line found damaged by what the whole file tells: its group, which its
// lines end with, is damaged.
void damageLine(Scan *s, const KeyLineAt &at)
{
    if (at.start < 0)
        return;
    s->damaged = true;
    s->lineDamage.append(at.start);
    if (at.section < 0)
        return;
    Section &sec = s->sections[at.section];
    sec.damaged = true;
    if (!sec.lines.isEmpty() && sec.lines.last().start == at.start)
        sec.lines.removeLast();
}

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

MarkRemains markRemains(const QByteArray &b)
{
    MarkRemains r;
    const char *const base = b.constData();
    bool inMark = false;
    bool afterEmpty = false;
    int keyBefore = -1;     // the line before, when it is a key line
    int afterKey = 0;       // where the line after the last key line starts
    for (int pos = 0; pos < b.size();) {
        const Line l = lineAt(b, pos);
        const char *p = base + pos;
        pos = l.next;
        const bool headerAfterEmpty = headerPlace(p, l.len, afterEmpty);
        afterEmpty = l.ended && l.len == 0;
        if (headerAfterEmpty || (l.len > 0 && p[0] == '[')) {
            inMark = intactHeader(p, l) && l.len == int(sizeof kMarkGroup) + 1
                     && memcmp(p + 1, kMarkGroup, sizeof kMarkGroup - 1) == 0;
            keyBefore = -1;
            continue;
        }
        if (!inMark && markKeyLine(p, l.len)) {
            r.first = l.start;
            r.joined = keyBefore;
            r.from = keyBefore < 0 ? afterKey : l.start;
            return r;
        }
        keyBefore = -1;
        if (keyLineForm(p, l.len)) {
            keyBefore = l.start;
            afterKey = l.next;
        }
    }
    return r;
}

// Whether key a sorts after key b, byte by byte.
bool keyAfter(const char *a, int aLen, const char *b, int bLen)
{
    const int c = memcmp(a, b, size_t(qMin(aLen, bLen)));
    return c > 0 || (c == 0 && aLen > bLen);
}

// The group whose header a key line's value ends with ("[NAME]"), where it
// is one the unit writes and its header stands nowhere in the copy: what is
// left of that header when the empty line before it was lost.  Empty for
// none.
QByteArray joinedHeader(const char *value, int valueLen, const Joins &joins)
{
    if (valueLen < 3 || value[valueLen - 1] != ']')
        return QByteArray();
    const char *open = static_cast<const char *>(memrchr(value, '[', size_t(valueLen - 1)));
    if (!open || open + 1 == value + valueLen - 1)
        return QByteArray();
    const QByteArray name(open + 1, int(value + valueLen - 1 - open - 1));
    if (name == kMarkGroup || !unitGroup(name) || joins.headers.contains(name))
        return QByteArray();
    return name;
}

void scan(const QByteArray &b, const QByteArray &userGroup, Scan *out, const Joins *joins = nullptr)
{
    *out = Scan();
    QHash<QByteArray, int> named;
    int cur = -1;               // the group the lines belong to
    bool skipping = false;      // after a damage, up to the next header
    bool inMark = false;
    bool inUser = false;
    bool afterEmpty = false;
    KeyLineAt keyBefore;        // the line before, when it is a key line
    // The keys of the current group: while they come in order (as the
    // writer writes them) a key after the last one is new; else every key
    // is looked up.
    QSet<QByteArray> keys;
    bool keysInSet = false;
    quint64 seed = 0;           // the hash of the lines' group, for group seedOf
    int seedOf = -1;
    const auto damage = [&]() {
        out->damaged = true;
        if (cur >= 0)
            out->sections[cur].damaged = true;
        cur = -1;
        skipping = true;
    };
    // A damaged header, or a lost one, ends the group before it, whole when
    // its lines are; the lines after belong to no group.
    const auto endGroup = [&]() {
        out->damaged = true;
        if (cur >= 0)
            out->sections[cur].ended = true;
        cur = -1;
        skipping = true;
    };
    bool afterHeader = false;   // the line before is the current group's header
    int empties = 0;            // empty lines right before this one
    const char *const base = b.constData();
    for (int pos = 0; pos < b.size();) {
        const Line l = lineAt(b, pos);
        const char *p = base + pos;
        pos = l.next;
        out->crlf = out->crlf || l.crlf;
        const bool followsEmpty = afterEmpty;
        const bool header = headerPlace(p, l.len, followsEmpty);
        afterEmpty = l.ended && l.len == 0;
        const bool followsHeader = afterHeader;
        afterHeader = false;
        const int emptiesBefore = empties;
        empties = afterEmpty ? empties + 1 : 0;
        out->endsEmpty = afterEmpty;
        const char *eq = static_cast<const char *>(memchr(p, '=', size_t(l.len)));
        const KeyLineAt before = keyBefore;
        keyBefore = KeyLineAt();
        if (keyLineForm(p, l.len, eq))
            keyBefore.start = l.start;
        // The file's last line, when it is a key line.
        if (l.len > 0)
            out->lastKey = l.ended ? keyBefore : KeyLineAt();
        // A header right after a key line: that line's end was lost.
        if (l.len > 0 && p[0] == '[' && before.start >= 0)
            out->beforeHeader.append(before);
        if (header && !intactHeader(p, l)) {
            out->lostHeaders.append(out->sections.size());
            endGroup();
            continue;
        }
        if (!l.ended || !writtenBytes(p, l.len)) {
            damage();
            continue;
        }
        if (l.len == 0) {
            // An empty line right after a header: the group's first key
            // line was emptied.
            if (followsHeader && cur >= 0)
                out->emptiedLines.append(cur);
            continue;
        }
        if (p[0] == '[') {
            if (!intactHeader(p, l)) {
                damage();
                continue;
            }
            const QByteArray name(p + 1, l.len - 2);
            if (cur >= 0) {
                out->sections[cur].ended = true;
                // Two empty lines or more before the header the unit writes
                // next: the group before lost its last key lines.  Before
                // another header, a whole group was lost, which may be one
                // of those between the two.
                if (emptiesBefore >= 2) {
                    if (name == groupAfter(out->sections[cur].name))
                        out->emptiedLines.append(cur);
                    else
                        out->lostGroups.append(out->sections.size());
                }
            }
            const auto seen = named.constFind(name);
            if (seen != named.cend()) {
                // The writers write the groups in the order of their names:
                // one seen before that sorts before the header before it,
                // another group's, is out of that order, a damaged header.
                // Else which of the two is right cannot be told: neither is.
                if (*seen != out->sections.size() - 1 && name < out->sections.last().name) {
                    out->lostHeaders.append(out->sections.size());
                    endGroup();
                    continue;
                }
                out->sections[*seen].twice = true;
                cur = -1;
                damage();
                continue;
            }
            skipping = false;
            cur = out->sections.size();
            named.insert(name, cur);
            out->sections.append(Section());
            out->sections.last().name = name;
            keys.clear();
            keysInSet = false;
            inMark = name == kMarkGroup;
            inUser = name == userGroup;
            afterHeader = true;
        } else {
            if (skipping)
                continue;
            if (cur < 0 || !eq || eq == p) {
                damage();
                continue;
            }
            const int keyLen = int(eq - p);
            // A key that this group's saver does not write and a later
            // group's does is that later group's.
            const bool laterKey = joins && !inUser && joins->keys->listed(out->sections[cur].name)
                                  && !joins->keys->writes(out->sections[cur].name, p, keyLen)
                                  && joins->keys->writtenAfter(out->sections[cur].name, p, keyLen);
            Section *group = &out->sections[cur];
            // After an empty line a header stands.  A key the writers' order
            // puts at or before the group's last one is none of the group's:
            // its header was lost.
            if (!group->lines.isEmpty() && (followsEmpty || group->afterEmpty >= 0)) {
                const KeyLine &last = group->lines.last();
                const bool inOrder = Ini::compareKeys(p, keyLen, base + last.start, last.keyLen) > 0;
                // Whether the group lost lines there cannot be told.
                group->doubt = true;
                if (followsEmpty && (!inOrder || laterKey)) {
                    if (inOrder)
                        out->lostHeaders.append(out->sections.size());
                    endGroup();
                    continue;
                }
                // Lines after an empty line taken as the group's own by the
                // order of their keys were those of a group whose header
                // was lost, where a later key breaks that order, or is a
                // later group's: the group ends at the empty line.
                if (!followsEmpty && (!inOrder || laterKey) && group->afterEmpty >= 0) {
                    if (inOrder)
                        out->lostHeaders.append(out->sections.size());
                    group->lines.resize(group->afterEmpty);
                    endGroup();
                    continue;
                }
                if (followsEmpty)
                    group->afterEmpty = group->lines.size();
            }
            // Right after the group's last line (no empty line between), the
            // first key line of a later group: a key the writers' order puts
            // before that line's (one equal to it is there twice), a later
            // group's key, or one of the group whose header's name that
            // line's value ends with.  The line before lost its end with the
            // empty line and the header (or all but the name): it is
            // damaged, and the group ends with it.  The lines after are the named group's as if its header
            // stood, else no group's.  Not in USER, whose lines are told
            // account by account (intactLines), and after which only the
            // mark is written.
            if (joins && !inUser && !inMark && !group->lines.isEmpty() && !followsEmpty
                && before.start == group->lines.last().start) {
                const KeyLine last = group->lines.last();
                const char *lastValue = base + last.start + last.keyLen + 1;
                QByteArray joined = joinedHeader(lastValue, last.len - last.keyLen - 1, *joins);
                if (!joined.isEmpty() && !joins->keys->writes(joined, p, keyLen))
                    joined.clear();
                if (!joined.isEmpty() || laterKey
                    || Ini::compareKeys(p, keyLen, base + last.start, last.keyLen) < 0) {
                    group->ended = true;
                    out->joined.append(cur);
                    damageLine(out, KeyLineAt{last.start, cur});
                    if (joined.isEmpty()) {
                        out->lostHeaders.append(out->sections.size());
                        cur = -1;
                        skipping = true;
                        continue;
                    }
                    cur = out->sections.size();
                    named.insert(joined, cur);
                    out->sections.append(Section());
                    out->sections.last().name = joined;
                    keys.clear();
                    keysInSet = false;
                    inMark = false;
                    inUser = joined == userGroup;
                    group = &out->sections[cur];
                }
            }
            Section &sec = *group;
            // The writer writes the mark's keys in the mark alone: one
            // elsewhere shows the mark's header lost or damaged.
            const char *value = eq + 1;
            const int valueLen = l.len - keyLen - 1;
            if (!writtenValue(value, valueLen) || (!inMark && markKey(p, keyLen))
                || (inUser && !writtenRight(value, valueLen) && TProperty::userRightKey(p, keyLen))) {
                damage();
                continue;
            }
            bool again = false;
            if (!keysInSet && !sec.lines.isEmpty()) {
                const KeyLine &last = sec.lines.last();
                if (!keyAfter(p, keyLen, base + last.start, last.keyLen)) {
                    for (const KeyLine &k : qAsConst(sec.lines))
                        keys.insert(QByteArray(base + k.start, k.keyLen));
                    keysInSet = true;
                }
            }
            if (keysInSet) {
                const QByteArray key(p, keyLen);
                again = keys.contains(key);
                keys.insert(key);
            }
            if (again) {
                damage();
                continue;
            }
            sec.lines.append(KeyLine{l.start, keyLen, l.len});
            keyBefore.section = cur;
            if (out->lastKey.start == l.start)
                out->lastKey.section = cur;
        }
        if (!out->damaged && !inMark) {
            if (seedOf != cur) {
                const QByteArray &group = out->sections[cur].name;
                seed = groupSeed(group.constData(), group.size());
                seedOf = cur;
            }
            ++out->check.count;
            out->check.sum += fnv(seed, p, l.len);
        }
    }
}

// Whether the line starts with one of `keys` and goes on with more bytes.
bool startsWithKey(const char *p, int len, const QSet<QByteArray> &keys, int longest)
{
    for (int n = qMin(len - 1, longest); n > 0; --n) {
        if (keys.contains(QByteArray::fromRawData(p, n)))
            return true;
    }
    return false;
}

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
                                       const QVector<int> &lineDamage)
{
    enum Kind { Damaged, Empty, Header, Key, Text };
    struct Seen {
        KeyLine line;
        Kind kind;
    };
    int longest = 0;
    for (const QByteArray &k : keys)
        longest = qMax(longest, k.size());
    QHash<QByteArray, int> place;
    for (int i = 0; i < order.size(); ++i)
        place.insert(order.at(i), i);
    const char *const base = b.constData();
    QVector<Seen> lines;
    for (int pos = 0; pos < b.size();) {
        const Line l = lineAt(b, pos);
        const char *p = base + pos;
        pos = l.next;
        const char *eq = static_cast<const char *>(memchr(p, '=', size_t(l.len)));
        const int keyLen = eq ? int(eq - p) : l.len;
        Kind kind = Text;
        if (!l.ended || !writtenBytes(p, l.len)
            || std::binary_search(lineDamage.cbegin(), lineDamage.cend(), l.start))
            kind = Damaged;
        else if (l.len == 0)
            kind = Empty;
        else if (headerForm(p, l.len))
            kind = Header;
        else if (eq && keys.contains(QByteArray::fromRawData(p, keyLen))) {
            const char *value = eq + 1;
            const int valueLen = l.len - keyLen - 1;
            const bool written = writtenValue(value, valueLen)
                                 && (writtenRight(value, valueLen) || !TProperty::userRightKey(p, keyLen));
            kind = written ? Key : Damaged;
        }
        lines.append(Seen{KeyLine{l.start, keyLen, l.len}, kind});
    }
    const auto keyOfSeen = [&](const Seen &s) {
        return QByteArray::fromRawData(base + s.line.start, s.line.keyLen);
    };
    // Whether line i stands where the rest of key line i-1, cut, would: the
    // line after it is the one the writer writes after line i-1's key, or
    // the group's end (an empty line, a header, the file's end) after its
    // last key.  A damaged line or text there cannot tell, nor can a key
    // with no place in the writer's order: it may.
    const auto whereCutRestStands = [&](int i) {
        const auto at = place.constFind(keyOfSeen(lines.at(i - 1)));
        if (at == place.cend())
            return true;
        const bool last = *at + 1 == order.size();
        if (i + 1 == lines.size())
            return last;
        const Seen &next = lines.at(i + 1);
        switch (next.kind) {
        case Key:
            return !last && keyOfSeen(next) == order.at(*at + 1);
        case Header:
        case Empty:
            return last;
        case Damaged:
        case Text:
            break;
        }
        return true;
    };
    QVector<bool> cutShort(lines.size(), false);
    for (int i = 1; i < lines.size(); ++i) {
        const Seen &s = lines.at(i);
        // Only a key line's cut matters; the mark's remains are none.
        if (lines.at(i - 1).kind != Key || (s.line.start >= remains.from && s.line.start < remains.first))
            continue;
        bool tail = false;
        if (s.kind == Text) {
            // A key line leaves no quote open (else it is damaged itself):
            // a value's rest holds no '=' outside quotes, and one that
            // leaves a quote open is a value's rest whatever it holds (the
            // quote that opened the text was the byte lost).
            const Quoting q = quotingOf(base + s.line.start, s.line.len);
            if (q.open || !q.equals) {
                // The first part of a key cut in two: the key itself ('='
                // was the byte lost), or the key's beginning, the rest of
                // the key beginning the next line (one byte of it lost, or
                // none).
                const QByteArray head = keyOfSeen(s);
                bool keyHead = false;
                if (s.line.keyLen == s.line.len) {
                    keyHead = keys.contains(head);
                    const Seen *next = i + 1 < lines.size() ? &lines.at(i + 1) : nullptr;
                    if (!keyHead && next && next->kind == Text && next->line.keyLen < next->line.len) {
                        const QByteArray rest = keyOfSeen(*next);
                        for (const QByteArray &k : keys) {
                            const int lost = k.size() - head.size() - rest.size();
                            if ((lost == 0 || lost == 1) && k.startsWith(head) && k.endsWith(rest)) {
                                keyHead = true;
                                break;
                            }
                        }
                    }
                }
                // A key followed by another byte than '=' begins that
                // key's line, damaged.
                tail = !keyHead && !startsWithKey(base + s.line.start, s.line.len, keys, longest)
                       && whereCutRestStands(i);
            }
        } else if (s.kind == Empty) {
            tail = i + 1 < lines.size() && (lines.at(i + 1).kind == Key || lines.at(i + 1).kind == Empty)
                   && whereCutRestStands(i);
        }
        if (tail)
            cutShort[i - 1] = true;
    }
    QHash<QByteArray, KeyLine> intact;
    QSet<QByteArray> seen;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).kind != Key)
            continue;
        const QByteArray key(base + lines.at(i).line.start, lines.at(i).line.keyLen);
        if (seen.contains(key)) {
            intact.remove(key);
            continue;
        }
        seen.insert(key);
        if (!cutShort.at(i))
            intact.insert(key, lines.at(i).line);
    }
    return intact;
}

const Section *sectionOf(const Scan &s, const char *name)
{
    for (const Section &sec : s.sections) {
        if (sec.name == name)
            return &sec;
    }
    return nullptr;
}

QByteArray keyOf(const QByteArray &b, const KeyLine &l)
{
    return QByteArray(b.constData() + l.start, l.keyLen);
}

// The value of `key` in the section, as it stands.
bool valueOf(const QByteArray &b, const Section &sec, const char *key, QByteArray *value)
{
    const int n = int(strlen(key));
    for (const KeyLine &l : sec.lines) {
        if (l.keyLen == n && memcmp(b.constData() + l.start, key, size_t(n)) == 0) {
            *value = b.mid(l.start + n + 1, l.len - n - 1);
            return true;
        }
    }
    return false;
}

// A plain unsigned decimal, as the writer writes a count or a sum.
bool decimal(const QByteArray &text, quint64 *out)
{
    if (text.isEmpty() || text.size() > 20 || (text.size() > 1 && text.at(0) == '0'))
        return false;
    bool ok = false;
    *out = text.toULongLong(&ok);
    return ok;
}

enum MarkState { NoMark, BadMark, PlainMark, CheckedMark, CheckFails };

MarkState markState(const QByteArray &b, const Scan &s)
{
    const Section *mark = sectionOf(s, kMarkGroup);
    if (!mark)
        return NoMark;
    QByteArray whole;
    QByteArray count;
    QByteArray sum;
    const bool hasCount = valueOf(b, *mark, kMarkCount, &count);
    const bool hasSum = valueOf(b, *mark, kMarkSum, &sum);
    if (!valueOf(b, *mark, kMarkWhole, &whole) || whole != "1" || hasCount != hasSum
        || mark->lines.size() != (hasCount ? 3 : 1))
        return BadMark;
    if (!hasCount)
        return PlainMark;
    quint64 n = 0;
    quint64 total = 0;
    if (!decimal(count, &n) || !decimal(sum, &total))
        return BadMark;
    return n == quint64(s.check.count) && total == s.check.sum ? CheckedMark : CheckFails;
}

// Reads a regular file of at most `max` bytes, opening it once; a larger
// file is refused before anything of it is read.  False, with `failure`
// set, when the file is missing or cannot be read.
bool readBounded(const QString &fileName, int max, QByteArray *out, TProperty::FileCheck *failure)
{
    out->clear();
    *failure = TProperty::FileUnreadable;
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            *failure = TProperty::FileMissing;
        return false;
    }
    struct stat st;
    // A folder or a special file (a pipe would block the reader) is no
    // settings file.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok && st.st_size > max) {
        qDebug("TProperty: %s refused unread, %lld bytes", qPrintable(fileName), static_cast<long long>(st.st_size));
        ok = false;
    }
    if (ok) {
        // One byte more than the file's size tells a file that grew
        // meanwhile.
        out->resize(int(st.st_size) + 1);
        int got = 0;
        for (;;) {
            const ssize_t n = ::read(fd, out->data() + got, size_t(out->size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            got += int(n);
            if (got > max) {
                ok = false;
                break;
            }
            if (got == out->size())
                out->resize(qMin(out->size() * 2, max + 1));
        }
        out->resize(ok ? got : 0);
    }
    ::close(fd);
    return ok;
}

} // namespace

Check checkOf(const QByteArray &text)
{
    Check c;
    quint64 seed = groupSeed("", 0);
    bool inMark = false;
    for (int pos = 0; pos < text.size();) {
        const Line l = lineAt(text, pos);
        const char *p = text.constData() + pos;
        pos = l.next;
        if (!l.ended || !writtenBytes(p, l.len))
            break;
        if (l.len == 0)
            continue;
        if (headerForm(p, l.len)) {
            seed = groupSeed(p + 1, l.len - 2);
            inMark = l.len - 2 == int(sizeof kMarkGroup) - 1 && memcmp(p + 1, kMarkGroup, sizeof kMarkGroup - 1) == 0;
        }
        if (!inMark) {
            ++c.count;
            c.sum += fnv(seed, p, l.len);
        }
    }
    return c;
}

Check groupCheck(const QByteArray &name, const QByteArray &body)
{
    Check c;
    if (body.isEmpty() || name == kMarkGroup)
        return c;
    const QByteArray header = '[' + name + ']';
    const quint64 seed = groupSeed(name.constData(), name.size());
    c.count = 1;
    c.sum = fnv(seed, header.constData(), header.size());
    for (int pos = 0; pos < body.size();) {
        const Line l = lineAt(body, pos);
        pos = l.next;
        if (l.len > 0) {
            ++c.count;
            c.sum += fnv(seed, body.constData() + l.start, l.len);
        }
    }
    return c;
}

} // namespace SettingsFile

using namespace SettingsFile;

namespace {

// The keys of what an account may do: its rights and its rows of the
// cameras it may watch here and over the network.
bool grantKey(const QByteArray &key)
{
    if (TProperty::userRightKey(key.constData(), key.size()))
        return true;
    const int n = key.size();
    return (n == 10 && key.startsWith("camlocal")) || (n == 8 && key.startsWith("camnet"));
}

// A value of such a key as the writers write it: a right's 0, 1, true or
// false, or a row of 0s and 1s.
bool grantForm(const QByteArray &value)
{
    if (value == "true" || value == "false")
        return true;
    if (value.isEmpty())
        return false;
    for (char c : value) {
        if (c != '0' && c != '1')
            return false;
    }
    return true;
}

// The lines of `l`, each ended by LF.
void appendLine(QByteArray &out, const QByteArray &b, const KeyLine &l)
{
    out.append(b.constData() + l.start, l.len);
    out += '\n';
}

} // namespace

TProperty::FileCheck TProperty::examineFile(const QString &fileName, const PropDevices *devices, Examined *out,
                                            bool nameTiesUnit)
{
    *out = Examined();
    out->salvage.users = qBound(0, (devices ? *devices : fallbackDevices()).users, int(PROP_MAX_USER));
    if (!readBounded(fileName, kMaxFileSize, &out->bytes, &out->check))
        return out->check;
    return judge(devices, out, nameTiesUnit, false);
}

bool TProperty::judgeLostMarks(Examined *const *copies, int count, const PropDevices *devices,
                               const bool *nameTiesUnit)
{
    // A witness: a copy of this unit whose mark stands, or whose mark's
    // keys do where its header was lost, and whose damage, if any, is
    // placed.
    bool markStands = false;
    for (int i = 0; i < count; ++i) {
        const Examined &e = *copies[i];
        markStands = markStands
                     || ((e.markStands || !e.unmarked) && !e.otherUnit && !e.unitUnknown && !e.unitUntold
                         && (e.checked || (e.check == FileDamaged && !e.checkOnly)));
    }
    if (!markStands)
        return false;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        Examined *e = copies[i];
        if (e->unmarked && (e->check == FileWhole || e->check == FileDamaged)) {
            judge(devices, e, nameTiesUnit[i], true);
            any = true;
        }
    }
    return any;
}

TProperty::FileCheck TProperty::judge(const PropDevices *devices, Examined *out, bool nameTiesUnit, bool markLost)
{
    {
        // All but the bytes read.
        Examined fresh;
        fresh.bytes.swap(out->bytes);
        *out = std::move(fresh);
    }
    // What the unit writes for its device: the keys of its accounts, and
    // its model and camera count.
    const PropDevices unit = devices ? *devices : fallbackDevices();
    const int users = qBound(0, unit.users, int(PROP_MAX_USER));
    out->salvage.users = users;
    out->check = FileDamaged;
    const QByteArray &b = out->bytes;
    const QByteArray userName(groupInfo(IDX_PROP_USER)->name);
    Scan s;
    scan(b, userName, &s);
    const QVector<QByteArray> userWritten = userKeysWritten(users);
    const MarkState mark = markState(b, s);
    // Where the mark's check does not hold, the copy is read again for the
    // joins of a group's last line and a later group's first (a check that
    // holds tells that nothing was lost): the first reading gave the mark's
    // state and the headers the copy holds.
    if (mark != CheckedMark) {
        const std::shared_ptr<const GroupKeys> keys = keysWritten(unit);
        Joins joins{keys.get(), {}};
        for (const Section &sec : qAsConst(s.sections))
            joins.headers.insert(sec.name);
        scan(b, userName, &s, &joins);
    }
    const Section *const userFound = sectionOf(s, userName.constData());
    const int userAt = userFound ? int(userFound - s.sections.constData()) : -1;

    // What only the whole file tells, where the mark's check does not hold
    // (a check that holds tells that nothing was lost).  Where an empty
    // line inside a group is followed by a key line, whether the group lost
    // a line there cannot be told (a group whose header was lost leaves the
    // same): the group is in doubt.  USER's accounts are judged by their
    // keys, and the mark is never taken.
    bool inDoubt = false;
    for (Section &sec : s.sections) {
        sec.doubt = sec.doubt && mark != CheckedMark && sec.name != userName && sec.name != kMarkGroup;
        inDoubt = inDoubt || sec.doubt;
    }
    // A copy whose mark stands was written by the unit's writer, which
    // writes every key of every account: a key that stands on no intact
    // line of the copy (wherever USER's lines stand, after other damage
    // too) is damage, and a lost run may have joined the key line right
    // before each run of keys lacking to a later line's value: where the
    // line after it is a later key's intact line, or the empty line that
    // ends the group.  Not where another line stands there (the lacking
    // key's line, damaged), nor where an empty line before a key line or
    // another empty line ends it: its end stands.
    out->markStands = sectionOf(s, kMarkGroup) != nullptr;
    // Every key USER's saver may write, and the keys it writes for this
    // unit in the writers' order (the INI layer's and ours sort them by
    // their bytes): read only for a copy that is not whole.
    QSet<QByteArray> anyUserKey;
    QVector<QByteArray> order;
    bool userKeysRead = false;
    const auto readUserKeys = [&]() {
        if (userKeysRead)
            return;
        userKeysRead = true;
        for (const QByteArray &k : userKeysWritten(PROP_MAX_USER))
            anyUserKey.insert(k);
        order = userWritten;
        std::sort(order.begin(), order.end());
    };
    MarkRemains remains;
    bool remainsFound = false;
    // USER's intact lines, read again only where more lines were found
    // damaged since.
    QVector<int> intactFor(1, -1);
    QHash<QByteArray, KeyLine> intactKept;
    const auto userLines = [&]() {
        readUserKeys();
        if (!remainsFound) {
            remains = markRemains(b);
            remainsFound = true;
        }
        // A key line just before the mark's remains is joined to them.
        QVector<int> lineDamage = s.lineDamage;
        if (remains.joined >= 0)
            lineDamage.append(remains.joined);
        std::sort(lineDamage.begin(), lineDamage.end());
        if (lineDamage != intactFor) {
            intactKept = intactLines(b, anyUserKey, order, remains, lineDamage);
            intactFor = lineDamage;
        }
        return intactKept;
    };
    if (out->markStands && mark != CheckedMark && !(userFound && userFound->twice)) {
        const QHash<QByteArray, KeyLine> intact = userLines();
        readUserKeys();
        for (int i = 0; i < order.size(); ++i) {
            if (intact.contains(order.at(i)))
                continue;
            s.damaged = true;
            if (userAt >= 0)
                s.sections[userAt].damaged = true;
            // The first key of a run lacking.
            if (i == 0 || !intact.contains(order.at(i - 1)))
                continue;
            const KeyLine &l = intact[order.at(i - 1)];
            const Line next = lineAt(b, lineAt(b, l.start).next);
            bool joined = false;
            if (next.ended && next.len == 0) {
                const Line after = lineAt(b, next.next);
                joined = after.len == 0 ? !after.ended : b.at(after.start) == '[';
            } else if (next.ended) {
                const char *p = b.constData() + next.start;
                const char *eq = static_cast<const char *>(memchr(p, '=', size_t(next.len)));
                const auto line = eq ? intact.constFind(QByteArray::fromRawData(p, int(eq - p))) : intact.cend();
                joined = line != intact.cend() && line->start == next.start;
            }
            if (joined)
                damageLine(&s, KeyLineAt{l.start, -1});
        }
    }
    // Both writers write an empty line before every header: where a key
    // line stands right before one, that line's end was lost (or only the
    // empty line).  Empty lines where key lines stood (right after a
    // header, two before the header written next) lost those lines.
    if (mark != CheckedMark) {
        for (const KeyLineAt &at : qAsConst(s.beforeHeader))
            damageLine(&s, at);
        for (int i : qAsConst(s.emptiedLines)) {
            s.damaged = true;
            s.sections[i].damaged = true;
        }
        if (!s.lostGroups.isEmpty()) {
            s.damaged = true;
            s.lostHeaders += s.lostGroups;
        }
    }
    // A copy with neither the mark's header nor any of its keys that lacks
    // the last key the writers write for this unit (setupNN of its last
    // account), or that lost the mark a copy beside it holds, lost its end:
    // a lost run may have joined what was left of the end to its last line,
    // where that is a key line.  Not where the copy ends in an empty line:
    // a run or a cut leaves one last only where the line before it ended.
    if (!out->markStands) {
        if (!remainsFound) {
            remains = markRemains(b);
            remainsFound = true;
        }
        out->unmarked = remains.first < 0;
    }
    if (out->unmarked && !userWritten.isEmpty()) {
        QByteArray lastKey = *std::max_element(userWritten.cbegin(), userWritten.cend());
        lastKey += '=';
        const bool lacksLast = !b.startsWith(lastKey) && !b.contains('\n' + lastKey);
        if ((markLost || lacksLast) && !s.endsEmpty)
            damageLine(&s, s.lastKey);
    }

    // Another unit's file is no copy of this unit's settings: one whose
    // DEVICES holds another model or camera count.  One whose DEVICES lacks
    // either line cannot tell its unit.
    const Section *dev = sectionOf(s, groupInfo(IDX_PROP_DEVICES)->name);
    // Judged only when nothing may have cut it short.
    const bool devicesWhole = dev && !dev->damaged && !dev->twice && (dev->ended || !s.damaged);
    bool unitLineLacking = false;
    if (devices && devicesWhole) {
        for (const QByteArray &line : devicesLines(unit).split('\n')) {
            const int eq = line.indexOf('=');
            const QByteArray key = line.left(eq);
            if (key != "model" && key != "videos")
                continue;
            QByteArray value;
            if (!valueOf(b, *dev, key.constData(), &value))
                unitLineLacking = true;
            else if (value != line.mid(eq + 1))
                out->otherUnit = true;
        }
    }

    // Whole: no damaged line, no group in doubt, every group, every account
    // key, this unit's, and the mark's check where it carries one.
    bool found = dev && !out->otherUnit && !unitLineLacking;
    for (int i = 0; found && i < kFullSaveCount; ++i)
        found = sectionOf(s, groupInfo(kFullSave[i])->name) != nullptr;
    const Section *const user = userFound;
    QSet<QByteArray> userHas;
    if (user && !user->twice) {
        for (const KeyLine &l : user->lines)
            userHas.insert(keyOf(b, l));
    }
    for (const QByteArray &k : userWritten)
        found = found && userHas.contains(k);
    const bool whole = !s.damaged && !inDoubt && found && mark != BadMark && mark != CheckFails;
    out->check = whole ? FileWhole : FileDamaged;
    out->checked = whole && mark == CheckedMark;
    // Lines that scan clean under a check that fails: the damage cannot be
    // placed, whatever keys the file lacks.
    // A group in doubt places the damage too.
    out->checkOnly = !s.damaged && !inDoubt && mark == CheckFails;
    if (whole) {
        // A line ended by CR LF reads as one ended by LF.
        out->text = s.crlf ? QByteArray(b).replace("\r\n", "\n") : b;
        out->textCount = s.check.count;
        out->textSum = s.check.sum;
        return out->check;
    }
    if (out->otherUnit)
        return out->check;
    // A file whose DEVICES cannot tell its unit, under a name that does not
    // tie it to the unit either, may be another unit's.  Under a name that
    // does, one whose DEVICES lacks the lines that tell it gives what it
    // holds only in doubt.
    out->unitUnknown = devices && (!devicesWhole || unitLineLacking) && !nameTiesUnit;
    if (out->unitUnknown)
        return out->check;
    out->unitUntold = unitLineLacking;

    // What the damaged file holds whole: its groups, and USER's accounts
    // wherever their lines stand (a lost header leaves them in the group
    // before, which does not keep them).
    Salvage &sv = out->salvage;
    readUserKeys();
    // Where a header stands that is damaged, out of the writers' order or
    // of a group the unit does not write: the unit's headers around it (the
    // last before it and the first after it, by the group's place).
    {
        const int n = s.sections.size();
        QVector<int> unitBefore(n + 1, -1);     // the last unit header before place i
        QVector<int> unitFrom(n + 1, -1);       // the first unit header at or after place i
        QVector<bool> unit(n);
        for (int i = 0; i < n; ++i) {
            unit[i] = unitGroup(s.sections.at(i).name);
            unitBefore[i + 1] = unit.at(i) ? i : unitBefore.at(i);
        }
        for (int i = n - 1; i >= 0; --i)
            unitFrom[i] = unit.at(i) ? i : unitFrom.at(i + 1);
        const auto around = [&](int before, int from) {
            return qMakePair(before >= 0 ? s.sections.at(before).name : QByteArray(),
                             from >= 0 ? s.sections.at(from).name : QByteArray());
        };
        QSet<QPair<QByteArray, QByteArray>> seen;
        const auto note = [&](const QPair<QByteArray, QByteArray> &gap) {
            if (!seen.contains(gap)) {
                seen.insert(gap);
                sv.unknownHeaders.append(gap);
            }
        };
        for (int i : qAsConst(s.lostHeaders))
            note(around(unitBefore.at(qBound(0, i, n)), unitFrom.at(qBound(0, i, n))));
        for (int i = 0; i < n; ++i) {
            if (!unit.at(i))
                note(around(unitBefore.at(i), unitFrom.at(i + 1)));
        }
    }
    for (int i : qAsConst(s.joined))
        sv.joined.append(s.sections.at(i).name);
    for (const Section &sec : s.sections) {
        if (sec.name == kMarkGroup)
            continue;
        sv.headers.append(sec.name);
        if (&sec == user || !sec.whole())
            continue;
        if (sec.doubt)
            sv.doubtful.append(sec.name);
        QByteArray body;
        for (const KeyLine &l : sec.lines) {
            const char *key = b.constData() + l.start;
            // Every USER key ends in two digits.
            const bool userForm =
                l.keyLen > 2 && isdigit(uchar(key[l.keyLen - 1])) && isdigit(uchar(key[l.keyLen - 2]));
            if (!userForm || !anyUserKey.contains(QByteArray::fromRawData(key, l.keyLen)))
                appendLine(body, b, l);
        }
        sv.groups.append(qMakePair(sec.name, body));
    }
    // Which of two USER groups is right cannot be told: neither is.
    if (!user || !user->twice) {
        const QHash<QByteArray, KeyLine> intact = userLines();
        for (int a = 0; a < users; ++a)
            sv.accountWhole[a] = true;
        for (const QByteArray &k : userWritten) {
            const int account = userKeyAccount(k, true);
            if (account >= 0 && !intact.contains(k))
                sv.accountWhole[account] = false;
        }
        for (const QByteArray &k : userWritten) {
            const int account = userKeyAccount(k, false);
            const auto line = intact.constFind(k);
            if (account >= 0 && account < users && sv.accountWhole[account] && line != intact.cend())
                appendLine(sv.accounts[account], b, *line);
        }
        // What each intact line of a right or a camera row gives its
        // account, whether the account is whole here or not.
        for (auto it = intact.cbegin(); it != intact.cend(); ++it) {
            const int account = userKeyAccount(it.key(), false);
            const QByteArray value = b.mid(it->start + it->keyLen + 1, it->len - it->keyLen - 1);
            if (account >= 1 && account < users && grantKey(it.key()) && grantForm(value))
                sv.granted.insert(it.key(), value == "true" ? QByteArray("1") : value == "false" ? "0" : value);
        }
    }
    return out->check;
}

TProperty::FileCheck TProperty::checkFile(const QString &fileName, const PropDevices *devices)
{
    Examined e;
    return examineFile(fileName, devices, &e);
}

namespace {

// A key line's key, up to its '='.
QByteArray lineKey(const QByteArray &line)
{
    const int eq = line.indexOf('=');
    return QByteArray::fromRawData(line.constData(), eq < 0 ? line.size() : eq);
}

// The value of `line` from byte `at` lowered to what `given` gives (a
// right's 0 or 1, or a row of 0s and 1s), position by position; true when
// it was lowered.
bool lowerGrant(QByteArray *line, int at, const QByteArray &given)
{
    const int n = line->size() - at;
    const bool right = given.size() == 1 && (n == 1 || n == 4 || n == 5);
    if (right) {
        const bool on = line->endsWith("=1") || line->endsWith("=true");
        if (given != "0" || !on)
            return false;
        line->truncate(at);
        line->append('0');
        return true;
    }
    bool lowered = false;
    for (int i = 0; i < qMin(n, given.size()); ++i) {
        if (given.at(i) == '0' && line->at(at + i) != '0') {
            (*line)[at + i] = '0';
            lowered = true;
        }
    }
    return lowered;
}

} // namespace

TProperty::Merged TProperty::mergeCopies(const Examined *const *copies, const QString *names, int count)
{
    // The copies to take from, in the order they are preferred.
    QVector<int> order;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            const Examined &e = *copies[i];
            if (e.check == FileDamaged && !e.otherUnit && e.checkOnly == (pass == 1))
                order.append(i);
        }
    }
    Merged m;
    // No file at all (a first start, settings deleted): nothing to report.
    bool anyFile = false;
    for (int i = 0; i < count; ++i)
        anyFile = anyFile || copies[i]->check != FileMissing;
    if (!anyFile)
        return m;
    // The unit's groups: a group the unit does not write (a damaged header
    // may name one) is left out.
    QVector<QByteArray> groups;
    for (int idx = 0; idx <= IDX_PROP_DALCAPS; ++idx)
        groups.append(QByteArray(groupInfo(idx)->name));
    std::sort(groups.begin(), groups.end());
    QSet<QByteArray> taken;
    // Taken in doubt: an account, and the groups.
    bool doubtTaken = false;
    QSet<QByteArray> doubtedGroups;
    const QByteArray userName(groupInfo(IDX_PROP_USER)->name);
    for (const QByteArray &name : qAsConst(groups)) {
        if (name == userName) {
            // Account by account: the first copy that holds each.
            int users = 0;
            for (int i = 0; i < count; ++i)
                users = qMax(users, copies[i]->salvage.users);
            QVector<QByteArray> lines;
            QByteArray from;
            int kept = 0;
            for (int a = 0; a < users; ++a) {
                // A copy whose unit is untold gives an account only where no
                // other copy holds it.
                int source = -1;
                for (int pass = 0; source < 0 && pass < 2; ++pass) {
                    for (int i : order) {
                        if (copies[i]->salvage.accountWhole[a] && copies[i]->unitUntold == (pass == 1)) {
                            source = i;
                            break;
                        }
                    }
                }
                from += ' ' + QByteArray::number(a) + ':';
                if (source < 0) {
                    from += "factory";
                    continue;
                }
                from += QFile::encodeName(names[source]);
                if (copies[source]->unitUntold) {
                    from += " (in doubt)";
                    doubtTaken = true;
                }
                const QByteArray &text = copies[source]->salvage.accounts[a];
                for (const QByteArray &line : text.split('\n')) {
                    if (!line.isEmpty())
                        lines.append(line);
                }
                ++kept;
            }
            qDebug("TConfig::TConfig %s accounts%s", name.constData(), from.constData());
            // Damage raises no right: each right and camera row of accounts
            // 1 .. users-1 is the least that any copy of this unit gives it
            // in an intact line.  A right granted after the last write-back
            // that every copy but the working file lost is lowered too, and
            // the start says so.
            QByteArray lowered;
            for (QByteArray &line : lines) {
                const QByteArray key = lineKey(line);
                for (int i : order) {
                    const auto given = copies[i]->salvage.granted.constFind(key);
                    if (given != copies[i]->salvage.granted.cend() && lowerGrant(&line, key.size() + 1, *given)
                        && !lowered.contains(' ' + key + ' ')) {
                        lowered += ' ' + key + ' ';
                    }
                }
            }
            if (!lowered.isEmpty()) {
                qDebug("TConfig::TConfig %s lowered to what a copy gives:%s", name.constData(),
                       lowered.simplified().prepend(' ').constData());
                doubtTaken = true;
            }
            if (!lines.isEmpty()) {
                // In the writer's order of the keys.
                std::sort(lines.begin(), lines.end(),
                          [](const QByteArray &x, const QByteArray &y) { return lineKey(x) < lineKey(y); });
                if (!m.text.isEmpty())
                    m.text += '\n';
                m.text += '[' + name + "]\n";
                for (const QByteArray &line : qAsConst(lines))
                    m.text += line + '\n';
                m.any = true;
            }
            if (kept == users)
                taken.insert(name);
            continue;
        }
        // From the first copy that holds it without doubt, else from the
        // first that holds it.
        int source = -1;
        const QByteArray *body = nullptr;
        bool doubted = false;
        for (int pass = 0; source < 0 && pass < 2; ++pass) {
            for (int i : order) {
                const Salvage &sv = copies[i]->salvage;
                const bool doubt = copies[i]->unitUntold || sv.doubtful.contains(name);
                if (doubt != (pass == 1))
                    continue;
                for (const auto &g : sv.groups) {
                    if (g.first == name) {
                        source = i;
                        body = &g.second;
                        doubted = doubt;
                        break;
                    }
                }
                if (source >= 0)
                    break;
            }
        }
        if (source < 0) {
            qDebug("TConfig::TConfig %s: factory values", name.constData());
            continue;
        }
        qDebug("TConfig::TConfig %s from %s%s", name.constData(), qPrintable(names[source]),
               doubted ? ", in doubt" : "");
        taken.insert(name);
        if (doubted)
            doubtedGroups.insert(name);
        // The writer writes no group without keys.
        if (body->isEmpty())
            continue;
        if (!m.text.isEmpty())
            m.text += '\n';
        m.text += '[' + name + "]\n" + *body;
        m.any = true;
    }
    m.complete = true;
    for (int i = 0; i < kFullSaveCount; ++i) {
        if (kFullSave[i] != IDX_PROP_DEFAULT && !taken.contains(QByteArray(groupInfo(kFullSave[i])->name)))
            m.complete = false;
    }
    // A group of settings the full save leaves out (PRESET, SEARCHOPT) is
    // lost too when a copy holds its header, or a damaged or unknown header
    // where its own would stand, but none holds it whole.  A group of
    // settings taken in doubt may have lost a value.  The groups the unit
    // makes afresh at each start (DEVICES, DEFAULT, the device's reports)
    // are neither.
    if (doubtTaken)
        m.complete = false;
    // A join of a group's last line and a later group's first shows lines
    // lost between two groups, the line before with its value: the start
    // says so, also where another copy holds that group, or the unit makes
    // it afresh (DEVICES, DEFAULT, the device's reports).
    for (int i : order)
        m.complete = m.complete && copies[i]->salvage.joined.isEmpty();
    for (int idx = IDX_PROP_OSD; idx <= IDX_PROP_SEARCHOPT; ++idx) {
        const QByteArray name(groupInfo(idx)->name);
        if (idx == IDX_PROP_DEFAULT)
            continue;
        if (doubtedGroups.contains(name))
            m.complete = false;
        if (taken.contains(name))
            continue;
        for (int i : order) {
            const Salvage &sv = copies[i]->salvage;
            if (sv.headers.contains(name))
                m.complete = false;
            for (const auto &around : sv.unknownHeaders) {
                if ((around.first.isEmpty() || around.first < name) && (around.second.isEmpty() || name < around.second))
                    m.complete = false;
            }
        }
    }
    return m;
}

const char *TProperty::fileCheckName(FileCheck check)
{
    switch (check) {
    case FileMissing:
        return "missing";
    case FileUnreadable:
        return "unreadable";
    case FileDamaged:
        return "damaged";
    case FileWhole:
        return "whole";
    }
    return "?";
}
