#ifndef TPROPERTY_WALK_H
#define TPROPERTY_WALK_H

// One walk over the keys of a settings group that either reads them into the
// record or writes them from it.  A group's loader and saver run the same
// walk, so the two can never disagree on a key, its form or its order; what
// only a loader does (range checks, edition rules) follows the walk.

#include "tproperty.h"
#include "tproperty_value.h"

#include <QSettings>

#include <cstring>

class IniWalk
{
public:
    IniWalk(TProperty &s, bool write) : m_s(s), m_write(write) {}

    bool writing() const { return m_write; }

    // A number of any integer field: written as an integer, read with the
    // field as fallback and narrowed to the field.
    template <typename T>
    void num(const QString &key, T &v)
    {
        if (m_write)
            m_s.setValue(key, int(v));
        else
            v = T(Ini::readInt(m_s, key, int(v)));
    }

    // An on/off value: written as the field stands, read as 0 or 1.
    template <typename T>
    void flag(const QString &key, T &v)
    {
        if (m_write)
            m_s.setValue(key, int(v));
        else
            v = T(Ini::readFlag(m_s, key, int(v)));
    }

    // A text in a char array, cut to the array on reading; the bytes after
    // the text are cleared, so that equal texts make equal records.
    template <int N>
    void text(const QString &key, char (&field)[N])
    {
        if (m_write) {
            Ini::writeField(m_s, key, field);
        } else {
            const QByteArray t = Ini::readText(m_s, key, QByteArray(field, int(qstrnlen(field, N))));
            memset(field, 0, N);
            Ini::copyText(field, N, t);
        }
    }

    // A flag row of `count` flags; a missing key reads as `fallback`.
    void flagRow(const QString &key, unsigned char *flags, int count, const QByteArray &fallback)
    {
        if (m_write)
            m_s.setValue(key, Ini::flagRow(flags, count));
        else
            Ini::parseFlagRow(Ini::readText(m_s, key, fallback), flags, count);
    }

private:
    TProperty &m_s;
    bool m_write;
};

// Copies a text field of one record into a field of another size: the
// source is read no further than its own array, the copy keeps whole UTF-8
// characters, is always terminated and followed by zero bytes only.
template <int N, int M>
inline void copyTextField(char (&to)[N], const char (&from)[M])
{
    memset(to, 0, N);
    Ini::copyText(to, N, QByteArray(from, int(qstrnlen(from, M))));
}

#endif
