#ifndef TPROPERTY_FORM_H
#define TPROPERTY_FORM_H

// The settings file as its writers write it: ours (iniform.cpp) and Qt's
// INI writer.  The scan of a copy, the judge of USER's accounts and the
// check of an import all read a line through these, so that what a writer
// writes is said once, here.  A line no writer writes is damage.
//
// - Every line is printable ASCII (0x20 .. 0x7e; every other byte is
//   escaped) and ended by LF; a line ended by CR LF reads as one ended by
//   LF.
// - Groups in the order of their names: a header "[name]", then the group's
//   key lines in the order of their keys (Ini::compareKeys).  One empty line
//   stands before every header but the file's first, and nothing but a
//   header stands after an empty line.  A header with no empty line before
//   it shows the end of the line before lost.  A group holds the keys its
//   saver writes (GroupKeys): right after a group's lines, a key line that
//   the writers' order puts before the line above it, one of a key only a
//   later group writes, or one of the group whose header's name ends the
//   line above ("...=0[POS]") shows the empty line and the header between
//   lost, and the line above joined to what was left of them.
// - A key line is "key=value": the key neither empty nor starting with '['
//   (written "%5B"); no key twice in a group.
// - A value holds no '=' or ';' outside quotes, and closes every quote it
//   opens (a text holding ';', ',' or '=' is quoted whole; a list is such
//   texts joined by ", ").  A backslash starts an escape, and the only
//   escapes written are \0 \a \b \f \n \r \t \v \" \\ and \x with one to
//   four hex digits (a character's UTF-16 code); a raw hex digit never
//   follows \0 or a \x escape, which the reader would take into it.  So a
//   value never ends in a backslash that escapes nothing: the reader would
//   take the next line into the value.
// - USER's rights (setupNN, datetimeNN, searchNN, backupNN, ptzNN,
//   networkNN; TProperty::userRightsWritten) hold "0" or "1" as the unit
//   writes them, or "true" or "false" as Qt's writer writes a bool.
// - The mark's keys (the checks of the groups and accounts, count, sum,
//   whole: tproperty_file.h) stand in the mark's group alone, which is the
//   file's last.

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QVector>

#include <cstring>

namespace SettingsFile {

// One line of a text: where it starts, its length without its end (LF, or
// CR LF), where the next line starts, and whether an LF ends it at all.
struct Line {
    int start;
    int len;
    int next;
    bool ended;
    bool crlf;
};

inline Line lineAt(const QByteArray &b, int pos)
{
    const char *p = b.constData() + pos;
    const char *eol = static_cast<const char *>(memchr(p, '\n', size_t(b.size() - pos)));
    if (!eol)
        return Line{pos, b.size() - pos, b.size(), false, false};
    Line l{pos, int(eol - p), int(eol - b.constData()) + 1, true, false};
    if (l.len > 0 && p[l.len - 1] == '\r') {
        --l.len;
        l.crlf = true;
    }
    return l;
}

// A line of printable ASCII only.
inline bool writtenBytes(const char *p, int len)
{
    for (int i = 0; i < len; ++i) {
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}

// A header's shape: '[' first, ']' last.
inline bool headerForm(const char *p, int len)
{
    return len >= 3 && p[0] == '[' && p[len - 1] == ']';
}

// The groups the unit writes, in the writers' order (of their names, bytes
// compared; the mark's last): whether `name` is one, and the one written
// right after `name` (empty for none).
bool unitGroup(const QByteArray &name);
QByteArray groupAfter(const QByteArray &name);

// The keys each group's saver writes for a unit, as they stand in the file
// (TProperty::keysWritten): the savers' own walks, run once for the unit's
// device with every count the device reports at its largest.  A key line of
// one group that its saver does not write, where a group written after it
// writes that key, is that later group's: its header was lost.
class GroupKeys
{
public:
    // Whether the saver of `group` writes `key`.
    bool writes(const QByteArray &group, const char *key, int keyLen) const;
    // Whether the saver of `group` writes a key that is `key` but for its
    // numbers: its last run of digits and any "%5B...%5D" index removed,
    // the two are the same ("name04" and "name00").
    bool writesLike(const QByteArray &group, const char *key, int keyLen) const;
    // Whether the saver of a group written after `group` writes `key`.
    bool writtenAfter(const QByteArray &group, const char *key, int keyLen) const;
    // Whether `group` is one whose keys are listed.
    bool listed(const QByteArray &group) const { return m_keys.contains(group); }

    void add(const QByteArray &group, const QByteArray &key);

private:
    QHash<QByteArray, QSet<QByteArray>> m_keys;
    QHash<QByteArray, QSet<QByteArray>> m_like;     // the keys without their numbers
    // The group add() last added to (the two hashes are not touched but
    // through it while it stays the same).
    QByteArray m_addingGroup;
    QSet<QByteArray> *m_adding = nullptr;
    QSet<QByteArray> *m_addingLike = nullptr;
    QHash<QByteArray, QByteArray> m_last;   // a key, and the last group written that writes it
};

// A header as the writers write one: "[name]", ended, printable, with no
// other bracket.
bool intactHeader(const char *p, const Line &l);

// Whether a line stands where a header stands: after an empty line, any
// line but a key line (one that starts with '[', holds no '=' or starts
// with it) is a header, damaged or not, or what a lost or damaged header
// left.  A cut value's rest ("or [1]") follows no empty line.
bool headerPlace(const char *p, int len, bool afterEmpty);

// A line of a key, '=' and a value, whatever its bytes; `eq` is its first
// '=', null for none.
inline bool keyLineForm(const char *p, int len, const char *eq)
{
    return len > 1 && p[0] != '[' && eq && eq != p;
}
inline bool keyLineForm(const char *p, int len)
{
    return keyLineForm(p, len, static_cast<const char *>(memchr(p, '=', size_t(len))));
}

// Whether a key is one of the mark's.
bool markKey(const char *key, int keyLen);

// A line of one of the mark's keys.
bool markKeyLine(const char *p, int len);

// Where the escape that starts with the backslash at `at` ends (the byte
// after it), -1 for one no writer writes.
int escapeEnd(const char *p, int len, int at);

// How the quotes and escapes of a value stand, read as the writers write
// one.
struct Quoting {
    bool equals = false;    // an '=' outside quotes
    bool semicolon = false; // a ';' outside quotes
    bool open = false;      // a quote left open at the end
    bool dangling = false;  // a backslash last, escaping nothing
    bool escape = false;    // an escape no writer writes
};
Quoting quotingOf(const char *p, int len);

// Whether a key line's value (the bytes after its first '=') is one a
// writer writes: a line that holds the next line's "key=" after a lost line
// end, a value cut inside its quotes or after a backslash, or one with an
// escape no writer writes, is none.
bool writtenValue(const char *p, int len);

// Whether a value of one of USER's rights is one a writer writes.
bool writtenRight(const char *p, int len);

} // namespace SettingsFile

#endif
