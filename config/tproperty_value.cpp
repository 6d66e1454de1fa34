/*
 * Converts settings text to numbers, flags and byte texts, and formats values as key names and
 * rows. The read functions share one path: lookUp() decides by the thread's t_source whether the
 * fallback, a span of the plain file's text or the QSettings store answers, and the caller
 * converts what it got. setAbsentGroup() or setPlainGroup() must therefore run on the reading
 * thread before the reads it is meant for. The row functions and formatInts() work on their
 * arguments alone.
 */
#include "tproperty_value.h"

#include "iniplain.h"
#include "texthelpers.h"

#include <QStringList>
#include <QVariant>

#include <climits>
#include <cstring>

namespace Ini {

// Walks the format once and lays out each conversion directly in buf. On -1, key() and numberRow()
// turn to QString::asprintf(); buf may then hold a partial text without a terminator.
int formatInts(char *buf, int size, const char *fmt, const long long *args, int count)
{
    int n = 0;
    int used = 0;
    for (const char *f = fmt; *f; ++f) {
        if (*f != '%') {
            if (n >= size - 1)
                return -1;
            buf[n++] = *f;
            continue;
        }
        ++f;
        if (*f == '%') {
            if (n >= size - 1)
                return -1;
            buf[n++] = '%';
            continue;
        }
        const bool zeros = *f == '0';
        if (zeros)
            ++f;
        int width = 0;
        // One width digit at most: in "%12d" the 2 stands where 'd' must follow, so the format is
        // refused.
        if (*f >= '1' && *f <= '9')
            width = *f++ - '0';
        if (*f != 'd' || used >= count)
            return -1;
        // The digits, backwards; the sign counts toward the width.
        const long long v = args[used++];
        // Negating in unsigned arithmetic keeps the smallest long long from overflowing.
        unsigned long long u = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        char digits[24];
        int nd = 0;
        do {
            digits[nd++] = char('0' + u % 10);
            u /= 10;
        } while (u);
        const int len = nd + (v < 0 ? 1 : 0);
        const int pad = width > len ? width - len : 0;
        // The >= keeps one byte for the terminating NUL.
        if (n + pad + len >= size)
            return -1;
        // Spaces go before the sign, zeros after it. For -5 and width 3, len is 2 and pad is 1:
        // "%3d" gives " -5" and "%03d" gives "-05".
        if (!zeros) {
            for (int i = 0; i < pad; ++i)
                buf[n++] = ' ';
        }
        if (v < 0)
            buf[n++] = '-';
        if (zeros) {
            for (int i = 0; i < pad; ++i)
                buf[n++] = '0';
        }
        while (nd > 0)
            buf[n++] = digits[--nd];
    }
    buf[n] = '\0';
    return used == count ? n : -1;
}

namespace {

// The store whose reads are answered here, and from what.
struct Source {
    const QSettings *store = nullptr;
    const PlainFile *file = nullptr;    // null: the group is absent
    int section = -1;
};
// Per thread, so a group set here does not affect reads of the same store on another thread. The
// pointers are borrowed: the file must stay alive until the source is changed.
thread_local Source t_source;

enum Lookup { FromStore, Fallback, FromText };

struct Text {
    const char *data = nullptr;
    int size = 0;
    QVariant variant() const { return QString::fromLatin1(data, size); }
};

Lookup lookUp(const QSettings &s, const QString &key, Text *text)
{
    // The initial null store matches no object, so reads go through QSettings until a group is
    // set.
    if (&s != t_source.store)
        return FromStore;
    if (!t_source.file)
        return Fallback;
    switch (t_source.file->find(t_source.section, key, &text->data, &text->size)) {
    case PlainFile::Missing:
        return Fallback;
    case PlainFile::Plain:
        return FromText;
    case PlainFile::Other:
        break;
    }
    return FromStore;
}

// A decimal number of one to nine digits, with a '-' or none, as the text
// variant converts it; false for any other text.
bool smallDecimal(const Text &t, bool allowSign, int *out)
{
    int i = 0;
    const bool negative = allowSign && t.size > 0 && t.data[0] == '-';
    if (negative)
        i = 1;
    // Nine digits reach 999999999 at most, which fits an int, so the sum below cannot overflow.
    // Empty text and a lone '-' fail here too.
    if (t.size - i < 1 || t.size - i > 9)
        return false;
    int v = 0;
    for (; i < t.size; ++i) {
        const char c = t.data[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    *out = negative ? -v : v;
    return true;
}

// value(key, fallback), with a value that the INI format split at its
// unquoted commas joined back into the text it was in the file.
QVariant plainValue(QSettings &s, const QString &key, const QVariant &fallback)
{
    const QVariant v = s.value(key, fallback);
    // QSettings delivers a value such as 1,2,3 as a string list, and toString() of a list with
    // several entries is empty.
    if (v.type() == QVariant::StringList)
        return v.toStringList().join(QLatin1String(", "));
    return v;
}

} // namespace

void setAbsentGroup(const QSettings *store)
{
    t_source = Source{store, nullptr, -1};
}

void setPlainGroup(const QSettings *store, const PlainFile *file, int section)
{
    t_source = Source{store, file, section};
}

int readInt(QSettings &s, const QString &key, int fallback)
{
    Text t;
    switch (lookUp(s, key, &t)) {
    case Fallback:
        return fallback;
    case FromText: {
        int v;
        // Short decimals avoid building a QString; "+5" or a number of ten digits takes the
        // variant's conversion.
        return smallDecimal(t, true, &v) ? v : t.variant().toInt();
    }
    case FromStore:
        break;
    }
    return plainValue(s, key, fallback).toInt();
}

unsigned int readUInt(QSettings &s, const QString &key, unsigned int fallback)
{
    Text t;
    switch (lookUp(s, key, &t)) {
    case Fallback:
        return fallback;
    case FromText: {
        int v;
        return smallDecimal(t, false, &v) ? unsigned(v) : t.variant().toUInt();
    }
    case FromStore:
        break;
    }
    return plainValue(s, key, fallback).toUInt();
}

double readDouble(QSettings &s, const QString &key, double fallback)
{
    Text t;
    switch (lookUp(s, key, &t)) {
    case Fallback:
        return fallback;
    case FromText:
        return t.variant().toDouble();
    case FromStore:
        break;
    }
    return plainValue(s, key, fallback).toDouble();
}

int readFlag(QSettings &s, const QString &key, int fallback)
{
    Text t;
    switch (lookUp(s, key, &t)) {
    case Fallback:
        return fallback != 0 ? 1 : 0;
    case FromText:
        if (t.size == 1 && (t.data[0] == '0' || t.data[0] == '1'))
            return t.data[0] - '0';
        return t.variant().toBool() ? 1 : 0;
    case FromStore:
        break;
    }
    return plainValue(s, key, fallback != 0).toBool() ? 1 : 0;
}

QByteArray readText(QSettings &s, const QString &key, const QByteArray &fallback)
{
    Text t;
    switch (lookUp(s, key, &t)) {
    case Fallback:
        // As the text variant makes of it: up to the first NUL.
        return fallback.left(int(qstrnlen(fallback.constData(), uint(fallback.size()))));
    case FromText:
        // Latin-1 text and back: the bytes as they stand.
        return QByteArray(t.data, t.size);
    case FromStore:
        break;
    }
    return plainValue(s, key, QString::fromLatin1(fallback)).toString().toLatin1();
}

void readField(QSettings &s, const QString &key, char *field, int size)
{
    // The fallback runs to the field's first NUL, so the field must be terminated on entry. It is
    // a copy, so copyText() can overwrite the field.
    copyText(field, size, readText(s, key, QByteArray(field)));
}

void copyText(char *field, int size, const QByteArray &text)
{
    if (size <= 0)
        return;
    const int len = int(qstrnlen(text.constData(), uint(text.size())));
    // A cut inside a multi-byte character drops its leading bytes too.
    const int n = utf8PrefixLength(text.constData(), len, size - 1);
    memcpy(field, text.constData(), size_t(n));
    // The rest of the field is cleared too: records are compared whole.
    memset(field + n, 0, size_t(size - n));
}

QString flagRow(const unsigned char *flags, int count)
{
    QString row;
    for (int k = 0; k < count; ++k)
        row += QLatin1Char(flags[k] ? '1' : '0');
    return row;
}

void parseFlagRow(const QByteArray &row, unsigned char *flags, int count)
{
    // With row "101" and count 5 the flags become 1, 0, 1, 0, 0. Flags from index 16 on are left
    // as they were.
    const QByteArray head = row.left(16);
    for (int k = 0; k < count && k < 16; ++k)
        flags[k] = (k < head.size() && head[k] == '1') ? 1 : 0;
}

// A cell above 9 takes more than one character: 1, 12, 3 gives "1123", where digitAt() no longer
// finds cell k at position k.
QString digitRow(const unsigned char *cells, int count)
{
    QString row;
    for (int k = 0; k < count; ++k)
        row += QString::number(cells[k]);
    return row;
}

int digitAt(const QByteArray &row, int pos)
{
    if (pos < 0 || pos >= row.size())
        return -1;
    const char c = row[pos];
    return (c >= '0' && c <= '9') ? c - '0' : -1;
}

QString numberRow(const int *values, int count, const char *fmt)
{
    QString row;
    char buf[32];
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            row += QLatin1Char(' ');
        const long long v = values[k];
        const int n = formatInts(buf, int(sizeof buf), fmt, &v, 1);
        row += n >= 0 ? QString::fromLatin1(buf, n) : QString::asprintf(fmt, values[k]);
    }
    return row;
}

static bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

int scanNumbers(const QByteArray &text, int *out, int max, int width)
{
    // The sign uses up width: "12-345" with width 2 gives 12, -3 and 45.
    const int limit = width > 0 ? width : text.size();
    int pos = 0;
    int count = 0;
    while (count < max) {
        while (pos < text.size() && isSpace(text[pos]))
            ++pos;
        int used = 0;
        bool negative = false;
        if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
            negative = text[pos] == '-';
            ++pos;
            ++used;
        }
        qint64 value = 0;
        int digits = 0;
        while (used < limit && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Past INT_MAX the value stops growing and so stays far inside qint64, while further
            // digits within the width are still consumed as part of this number.
            if (value <= INT_MAX)
                value = value * 10 + (text[pos] - '0');
            ++pos;
            ++used;
            ++digits;
        }
        // The end of the text, a lone sign or any other character ends the scan; entries of out
        // from count on keep their values.
        if (digits == 0)
            break;
        // Numbers out of range saturate: 99999999999 becomes INT_MAX and -99999999999 becomes
        // INT_MIN, whose magnitude is one larger.
        value = qMin<qint64>(value, qint64(INT_MAX) + (negative ? 1 : 0));
        out[count++] = int(negative ? -value : value);
    }
    return count;
}

} // namespace Ini
