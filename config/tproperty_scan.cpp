// The reading of a settings copy: its groups and key lines, USER's intact
// lines and the mark's state (tproperty_scan.h).
#include "tproperty_scan.h"

#include "iniform.h"

#include <QDebug>
#include <QFile>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsFile {

namespace {

// Whether key a sorts after key b, byte by byte.
bool keyAfter(const char *a, int aLen, const char *b, int bLen)
{
    const int c = memcmp(a, b, size_t(qMin(aLen, bLen)));
    return c > 0 || (c == 0 && aLen > bLen);
}

// The group whose header a key line's value ends with ("[NAME]"), where it
// is one the unit writes and its header stands nowhere in the copy: what is
// left of that header when the empty line before it was lost.  Empty for
// none, and for the mark and the accounts, whose lines are told by their
// keys ("[USER]" as an account's id is no header).
QByteArray joinedHeader(const char *value, int valueLen, const Joins &joins)
{
    if (valueLen < 3 || value[valueLen - 1] != ']')
        return QByteArray();
    const char *open = static_cast<const char *>(memrchr(value, '[', size_t(valueLen - 1)));
    if (!open || open + 1 == value + valueLen - 1)
        return QByteArray();
    const QByteArray name(open + 1, int(value + valueLen - 1 - open - 1));
    if (name == kMarkGroup || name == joins.user || !unitGroup(name) || joins.headers.contains(name))
        return QByteArray();
    return name;
}

// The same, where that group's header belongs at `at`: written after
// `group` and before the next header that stands.
QByteArray joinedHeaderAt(const char *value, int valueLen, const QByteArray &group, int at, const Joins &joins)
{
    const QByteArray name = joinedHeader(value, valueLen, joins);
    if (name.isEmpty() || !(group < name))
        return QByteArray();
    const auto next = std::upper_bound(joins.standing.cbegin(), joins.standing.cend(), at,
                                       [](int pos, const QPair<int, QByteArray> &h) { return pos < h.first; });
    return next == joins.standing.cend() || name < next->second ? name : QByteArray();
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

} // namespace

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

namespace {

// The reading of one copy, line by line (scan()): each question a line
// asks has its method.
class Scanner
{
public:
    Scanner(const QByteArray &b, const QByteArray &userGroup, Scan *out, const Joins *joins)
        : m_b(b), m_base(b.constData()), m_user(userGroup), m_out(out), m_joins(joins)
    {
    }
    void run();

private:
    void lines();
    // A line and what the lines before it tell of its place.
    struct At {
        Line l;
        const char *p;
        const char *eq;         // its first '=', null for none
        bool followsEmpty;
        bool followsHeader;     // the line before is the current group's header
        int emptiesBefore;      // empty lines right before it
        KeyLineAt before;       // the line before, when it is a key line
    };
    // Each returns whether the line counts in the checks.
    bool header(const At &a);
    bool keyLine(const At &a);
    // A line without '=' joined to a later group's header.
    bool joinWithoutValue(const At &a);
    // A key line after an empty line inside a group; false when the group
    // ended there.
    bool afterEmptyLine(const At &a, int keyLen, bool laterKey, Section *group);
    // A key line right after the group's last line, which may be a later
    // group's first: false when the group ended there and the line belongs
    // to no group.
    bool joinAfterLast(const At &a, int keyLen, bool ownKey, bool laterKey);
    // A key there twice in its group.
    bool keyAgain(const char *p, int keyLen, const Section &sec);
    void sum(const At &a);
    void startSection(const QByteArray &name, int at);
    void damage();
    void endGroup();

    const QByteArray &m_b;
    const char *const m_base;
    const QByteArray &m_user;
    Scan *const m_out;
    const Joins *const m_joins;
    QHash<QByteArray, int> m_named;
    int m_cur = -1;             // the group the lines belong to
    bool m_skipping = false;    // after a damage, up to the next header
    bool m_inMark = false;
    bool m_inUser = false;
    bool m_afterHeader = false;
    // The keys of the current group: while they come in order (as the
    // writer writes them) a key after the last one is new; else every key
    // is looked up.
    QSet<QByteArray> m_keys;
    bool m_keysInSet = false;
    quint64 m_seed = 0;         // the hash of the lines' group, for group m_seedGroup
    int m_seedGroup = -1;
    KeyLineAt m_keyBefore;      // set for the current line when it is a key line
    Check m_own;                // the current group's own check, not yet in its section
    int m_ownOf = -1;
    void flushOwn();
};

void Scanner::lines()
{
    bool afterEmpty = false;
    int empties = 0;
    for (int pos = 0; pos < m_b.size();) {
        At a;
        a.l = lineAt(m_b, pos);
        a.p = m_base + pos;
        pos = a.l.next;
        const Line &l = a.l;
        m_out->crlf = m_out->crlf || l.crlf;
        a.followsEmpty = afterEmpty;
        const bool headerHere = headerPlace(a.p, l.len, a.followsEmpty);
        afterEmpty = l.ended && l.len == 0;
        a.followsHeader = m_afterHeader;
        m_afterHeader = false;
        a.emptiesBefore = empties;
        empties = afterEmpty ? empties + 1 : 0;
        m_out->endsEmpty = afterEmpty;
        a.eq = static_cast<const char *>(memchr(a.p, '=', size_t(l.len)));
        a.before = m_keyBefore;
        m_keyBefore = KeyLineAt();
        if (keyLineForm(a.p, l.len, a.eq))
            m_keyBefore.start = l.start;
        // The file's last line, when it is a key line.
        if (l.len > 0)
            m_out->lastKey = l.ended ? m_keyBefore : KeyLineAt();
        // A header right after a key line: that line's end was lost.
        if (l.len > 0 && a.p[0] == '[' && a.before.start >= 0)
            m_out->beforeHeader.append(a.before);
        if (headerHere && !intactHeader(a.p, l)) {
            m_out->lostHeaders.append(m_out->sections.size());
            endGroup();
            continue;
        }
        if (!l.ended || !writtenBytes(a.p, l.len)) {
            damage();
            continue;
        }
        if (l.len == 0) {
            // An empty line right after a header: the group's first key
            // line was emptied.
            if (a.followsHeader && m_cur >= 0)
                m_out->emptiedLines.append(m_cur);
            continue;
        }
        if (a.p[0] == '[' ? header(a) : keyLine(a))
            sum(a);
    }
}

bool Scanner::header(const At &a)
{
    if (!intactHeader(a.p, a.l)) {
        damage();
        return false;
    }
    const QByteArray name(a.p + 1, a.l.len - 2);
    if (m_cur >= 0) {
        m_out->sections[m_cur].ended = true;
        // Two empty lines or more before the header the unit writes next:
        // the group before lost its last key lines.  Before another header,
        // a whole group was lost, which may be one of those between the two,
        // and the group before may as well have lost its last line (the
        // groups between, the device's reports, may be missing from the
        // file): it is in doubt.
        if (a.emptiesBefore >= 2) {
            if (name == groupAfter(m_out->sections[m_cur].name)) {
                m_out->emptiedLines.append(m_cur);
            } else {
                m_out->lostGroups.append(m_out->sections.size());
                m_out->sections[m_cur].doubt = true;
            }
        }
    }
    const auto seen = m_named.constFind(name);
    if (seen != m_named.cend()) {
        // The writers write the groups in the order of their names: one
        // seen before that sorts before the header before it, another
        // group's, is out of that order, a damaged header.  Else which of
        // the two is right cannot be told: neither is.
        if (*seen != m_out->sections.size() - 1 && name < m_out->sections.last().name) {
            m_out->lostHeaders.append(m_out->sections.size());
            endGroup();
            return false;
        }
        m_out->sections[*seen].twice = true;
        m_cur = -1;
        damage();
        return false;
    }
    startSection(name, a.l.start);
    m_inMark = name == kMarkGroup;
    m_afterHeader = true;
    return true;
}

bool Scanner::keyLine(const At &a)
{
    if (m_skipping)
        return false;
    if (m_joins && m_cur >= 0 && !a.eq && !m_inUser && !m_inMark && joinWithoutValue(a))
        return false;
    if (m_cur < 0 || !a.eq || a.eq == a.p) {
        damage();
        return false;
    }
    const char *p = a.p;
    const int keyLen = int(a.eq - p);
    // A key that this group's saver does not write and a later group's does
    // is that later group's: not one of a key it writes but for a number (a
    // fifth relay's name04 after name03).
    const QByteArray &name = m_out->sections[m_cur].name;
    const bool ownKey =
        m_joins && (m_joins->keys->writes(name, p, keyLen) || m_joins->keys->writesLike(name, p, keyLen));
    const bool laterKey = m_joins && !m_inUser && m_joins->keys->listed(name) && !ownKey
                          && m_joins->keys->writtenAfter(name, p, keyLen);
    Section *group = &m_out->sections[m_cur];
    if (!group->lines.isEmpty() && (a.followsEmpty || group->afterEmpty >= 0)
        && !afterEmptyLine(a, keyLen, laterKey, group))
        return false;
    if (m_joins && !m_inUser && !m_inMark && !group->lines.isEmpty() && !a.followsEmpty
        && a.before.start == group->lines.last().start && !joinAfterLast(a, keyLen, ownKey, laterKey))
        return false;
    Section &sec = m_out->sections[m_cur];
    // The writer writes the mark's keys in the mark alone: one elsewhere
    // shows the mark's header lost or damaged.
    const char *value = a.eq + 1;
    const int valueLen = a.l.len - keyLen - 1;
    if (!writtenValue(value, valueLen) || (!m_inMark && markKey(p, keyLen))
        || (m_inUser && !writtenRight(value, valueLen) && TProperty::userRightKey(p, keyLen))
        || keyAgain(p, keyLen, sec)) {
        damage();
        return false;
    }
    sec.lines.append(KeyLine{a.l.start, keyLen, a.l.len});
    m_keyBefore.section = m_cur;
    if (m_out->lastKey.start == a.l.start)
        m_out->lastKey.section = m_cur;
    return true;
}

// A line without '=' that ends in the header of a group written after the
// current one and before the next header that stands (its header standing
// nowhere), followed by a key line of that group: a line that lost its
// value with the empty line and the header's '[' after it
// ("keybuzzer[DATETIME]").  That line is damaged, and the lines after are
// the named group's.
bool Scanner::joinWithoutValue(const At &a)
{
    const QByteArray joined = joinedHeaderAt(a.p, a.l.len, m_out->sections[m_cur].name, a.l.start, *m_joins);
    if (joined.isEmpty())
        return false;
    const Line next = lineAt(m_b, a.l.next);
    const char *np = m_base + next.start;
    const char *neq = static_cast<const char *>(memchr(np, '=', size_t(next.len)));
    if (!neq || neq == np || !m_joins->keys->writes(joined, np, int(neq - np)))
        return false;
    m_out->damaged = true;
    m_out->sections[m_cur].damaged = true;
    m_out->sections[m_cur].ended = true;
    m_out->joined.append(m_cur);
    startSection(joined, -1);
    return true;
}

// After an empty line a header stands.  A key the writers' order puts at
// or before the group's last one is none of the group's: its header was
// lost.
bool Scanner::afterEmptyLine(const At &a, int keyLen, bool laterKey, Section *group)
{
    const KeyLine &last = group->lines.last();
    const bool inOrder = Ini::compareKeys(a.p, keyLen, m_base + last.start, last.keyLen) > 0;
    // Whether the group lost lines there cannot be told.
    group->doubt = true;
    if (a.followsEmpty && (!inOrder || laterKey)) {
        if (inOrder)
            m_out->lostHeaders.append(m_out->sections.size());
        endGroup();
        return false;
    }
    // Lines after an empty line taken as the group's own by the order of
    // their keys were those of a group whose header was lost, where a later
    // key breaks that order, or is a later group's: the group ends at the
    // empty line.
    if (!a.followsEmpty && (!inOrder || laterKey) && group->afterEmpty >= 0) {
        if (inOrder)
            m_out->lostHeaders.append(m_out->sections.size());
        group->lines.resize(group->afterEmpty);
        endGroup();
        return false;
    }
    if (a.followsEmpty)
        group->afterEmpty = group->lines.size();
    return true;
}

// Right after the group's last line (no empty line between), the first key
// line of a later group: a key the writers' order puts before that line's
// (one equal to it is there twice), a later group's key, or one of the
// group whose header's name that line's value ends with, where that header
// belongs.  A key of this group's own that goes on in the writers' order
// stays this group's: a value may end in a header's name ("Door[CAMERA]").
// The line before lost its end with the empty line and the header (or all
// but the name): it is damaged, and the group ends with it.  The lines
// after are the named group's as if its header stood, else no group's.  Not
// in USER, whose lines are told account by account (intactLines), and after
// which only the mark is written.
bool Scanner::joinAfterLast(const At &a, int keyLen, bool ownKey, bool laterKey)
{
    Section &group = m_out->sections[m_cur];
    const KeyLine last = group.lines.last();
    const char *lastValue = m_base + last.start + last.keyLen + 1;
    QByteArray joined = joinedHeaderAt(lastValue, last.len - last.keyLen - 1, group.name, last.start, *m_joins);
    // An account's line ends no group: USER's lines are told by their keys.
    if (!joined.isEmpty()
        && (!m_joins->keys->writes(joined, a.p, keyLen)
            || m_joins->keys->writes(m_user, m_base + last.start, last.keyLen)))
        joined.clear();
    const int order = Ini::compareKeys(a.p, keyLen, m_base + last.start, last.keyLen);
    if (ownKey && order > 0)
        joined.clear();
    if (joined.isEmpty() && !laterKey && order >= 0)
        return true;
    group.ended = true;
    m_out->joined.append(m_cur);
    damageLine(m_out, KeyLineAt{last.start, m_cur});
    if (joined.isEmpty()) {
        m_out->lostHeaders.append(m_out->sections.size());
        m_cur = -1;
        m_skipping = true;
        return false;
    }
    startSection(joined, -1);
    m_inMark = false;
    return true;
}

bool Scanner::keyAgain(const char *p, int keyLen, const Section &sec)
{
    if (!m_keysInSet && !sec.lines.isEmpty()) {
        const KeyLine &last = sec.lines.last();
        if (!keyAfter(p, keyLen, m_base + last.start, last.keyLen)) {
            for (const KeyLine &k : qAsConst(sec.lines))
                m_keys.insert(QByteArray(m_base + k.start, k.keyLen));
            m_keysInSet = true;
        }
    }
    if (!m_keysInSet)
        return false;
    const QByteArray key(p, keyLen);
    const bool again = m_keys.contains(key);
    m_keys.insert(key);
    return again;
}

// The file's check, and the group's own and its accounts' for a file read
// whole (ours sum the same hashes).
void Scanner::sum(const At &a)
{
    if (m_out->damaged || m_inMark)
        return;
    if (m_seedGroup != m_cur) {
        m_seed = seedOf(m_out->sections.at(m_cur).name);
        m_seedGroup = m_cur;
    }
    const quint64 h = lineHash(m_seed, a.p, a.l.len);
    ++m_out->check.count;
    m_out->check.sum += h;
    // The group's own check, summed apart from the file's and added to
    // its section when the group ends (sum() runs once per line).
    if (m_ownOf != m_cur) {
        flushOwn();
        m_ownOf = m_cur;
    }
    ++m_own.count;
    m_own.sum += h;
    if (!m_inUser || !a.eq)
        return;
    const int keyLen = int(a.eq - a.p);
    const int part = accountPartOf(a.p, keyLen);
    const int account = part < 0 ? kAccounts : (a.p[keyLen - 2] - '0') * 10 + (a.p[keyLen - 1] - '0');
    if (account < kAccounts) {
        m_out->accounts.part[account][part] = true;
        ++m_out->accounts.accounts[account][part].count;
        m_out->accounts.accounts[account][part].sum += h;
    }
}

void Scanner::flushOwn()
{
    if (m_ownOf >= 0)
        m_out->sections[m_ownOf].check += m_own;
    m_own = Check();
    m_ownOf = -1;
}

void Scanner::startSection(const QByteArray &name, int at)
{
    m_skipping = false;
    m_cur = m_out->sections.size();
    m_named.insert(name, m_cur);
    m_out->sections.append(Section());
    m_out->sections.last().name = name;
    m_out->sections.last().at = at;
    m_keys.clear();
    m_keysInSet = false;
    m_inUser = name == m_user;
}

// A damaged line in the mark's group is left out of it (the file's check
// covers no line of the mark): the mark's other lines stand.
void Scanner::damage()
{
    if (m_inMark && m_cur >= 0) {
        m_out->markLineDamaged = true;
        return;
    }
    m_out->damaged = true;
    if (m_cur >= 0)
        m_out->sections[m_cur].damaged = true;
    m_cur = -1;
    m_skipping = true;
}

// A damaged header, or a lost one, ends the group before it, whole when its
// lines are; the lines after belong to no group.
void Scanner::endGroup()
{
    m_out->damaged = true;
    if (m_cur >= 0)
        m_out->sections[m_cur].ended = true;
    m_cur = -1;
    m_skipping = true;
}

} // namespace

void scan(const QByteArray &b, const QByteArray &userGroup, Scan *out, const Joins *joins)
{
    *out = Scan();
    Scanner(b, userGroup, out, joins).run();
}

void Scanner::run()
{
    lines();
    flushOwn();
}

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

bool decimal(const QByteArray &text, quint64 *out)
{
    if (text.isEmpty() || text.size() > 20 || (text.size() > 1 && text.at(0) == '0'))
        return false;
    bool ok = false;
    *out = text.toULongLong(&ok);
    return ok;
}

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
    // Beside its keys the mark holds the checks of the groups and accounts
    // alone (tproperty_file.h).
    int checkLines = 0;
    for (const KeyLine &l : mark->lines) {
        if (checkKey(b.constData() + l.start, l.keyLen))
            ++checkLines;
    }
    if (!valueOf(b, *mark, kMarkWhole, &whole) || whole != "1" || hasCount != hasSum
        || mark->lines.size() - checkLines != (hasCount ? 3 : 1))
        return BadMark;
    if (!hasCount)
        return PlainMark;
    quint64 n = 0;
    quint64 total = 0;
    if (!decimal(count, &n) || !decimal(sum, &total))
        return BadMark;
    return n == quint64(s.check.count) && total == s.check.sum ? CheckedMark : CheckFails;
}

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

} // namespace SettingsFile
