#ifndef INIPLAIN_H
#define INIPLAIN_H

// A settings file read on its own, for the lines the settings store writes:
// "[GROUP]" headers and "key=value" lines.  The INI layer parses a whole
// group into variants on its first look-up; the store's loaders read
// thousands of keys at start-up, so the file's plain values are read here
// straight from its text instead.
//
// Everything here means what the INI reader makes of it.  A file with
// anything whose meaning is not plain to this reader (a CR, a byte order
// mark, an escaped or nested group name, a key naming a sub-group or with an
// unusual escape, a line whose quotes or escapes run past its end) is not
// taken at all.  A value that is quoted, escaped, holds a comma or a
// comment, or starts with '@' is not read here: its key is reported as
// "other", to be read through the INI layer.

#include <QByteArray>
#include <QString>
#include <QVector>

namespace Ini {

// The value of a hex digit, -1 for any other character.
int hexValue(char c);

class PlainFile
{
public:
    // Takes the file's text; false when it is not plainly readable (then
    // every look-up is "other").
    bool parse(const QByteArray &text);

    // The index of the group `name` (as the INI layer names groups), -1
    // when the file has no such group.
    int section(const char *name) const;

    enum Found {
        Missing,    // the group holds no such key
        Plain,      // the value's text is in `value`, `size`
        Other,      // read it through the INI layer
    };
    // Looks up `key` in group `section` (-1: every key is missing).  The
    // text stays valid as long as this object.
    Found find(int section, const QString &key, const char **value, int *size) const;

    // An order-free digest of a set of keys: how many and a sum of their
    // hashes.  Two equal digests stand for the same keys.
    struct KeyDigest {
        int count = 0;
        quint64 sum = 0;
        void add(const char *key, int len);
        // False when the key cannot be in a file this reader took.
        bool add(const QString &key);
    };
    // The keys of every group, by its index.
    QVector<KeyDigest> keysBySection() const;

private:
    struct Entry {
        uint hash;
        int section;
        int key;        // into m_keys
        int keyLen;
        int value;      // into m_text
        int valueLen;
        bool plain;
    };
    static uint hashOf(int section, const char *key, int len);
    void insert(int section, const char *key, int keyLen, int value, int valueLen, bool plain);
    int slotOf(uint hash, int section, const char *key, int len) const;
    void grow();

    bool m_ok = false;
    QByteArray m_text;
    QByteArray m_keys;              // the keys, unescaped
    QVector<QByteArray> m_sections;
    QVector<Entry> m_entries;
    QVector<int> m_slots;           // open addressing into m_entries, -1 free
};

} // namespace Ini

#endif
