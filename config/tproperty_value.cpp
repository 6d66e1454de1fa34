#include "tproperty_value.h"

#include "texthelpers.h"

#include <QStringList>
#include <QVariant>

#include <climits>
#include <cstring>

namespace Ini {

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
        if (*f >= '1' && *f <= '9')
            width = *f++ - '0';
        if (*f != 'd' || used >= count)
            return -1;
        // The digits, backwards; the sign counts toward the width.
        const long long v = args[used++];
        unsigned long long u = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        char digits[24];
        int nd = 0;
        do {
            digits[nd++] = char('0' + u % 10);
            u /= 10;
        } while (u);
        const int len = nd + (v < 0 ? 1 : 0);
        const int pad = width > len ? width - len : 0;
        if (n + pad + len >= size)
            return -1;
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

static thread_local const QSettings *t_absent = nullptr;

void setAbsentGroup(const QSettings *store)
{
    t_absent = store;
}

// value(key, fallback), with a value that the INI format split at its
// unquoted commas joined back into the text it was in the file.
static QVariant plainValue(QSettings &s, const QString &key, const QVariant &fallback)
{
    if (&s == t_absent)
        return fallback;
    const QVariant v = s.value(key, fallback);
    if (v.type() == QVariant::StringList)
        return v.toStringList().join(QLatin1String(", "));
    return v;
}

int readInt(QSettings &s, const QString &key, int fallback)
{
    return plainValue(s, key, fallback).toInt();
}

unsigned int readUInt(QSettings &s, const QString &key, unsigned int fallback)
{
    return plainValue(s, key, fallback).toUInt();
}

double readDouble(QSettings &s, const QString &key, double fallback)
{
    return plainValue(s, key, fallback).toDouble();
}

int readFlag(QSettings &s, const QString &key, int fallback)
{
    return plainValue(s, key, fallback != 0).toBool() ? 1 : 0;
}

QByteArray readText(QSettings &s, const QString &key, const QByteArray &fallback)
{
    return plainValue(s, key, QString::fromLatin1(fallback)).toString().toLatin1();
}

void readField(QSettings &s, const QString &key, char *field, int size)
{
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
    const QByteArray head = row.left(16);
    for (int k = 0; k < count && k < 16; ++k)
        flags[k] = (k < head.size() && head[k] == '1') ? 1 : 0;
}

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
            if (value <= INT_MAX)
                value = value * 10 + (text[pos] - '0');
            ++pos;
            ++used;
            ++digits;
        }
        if (digits == 0)
            break;
        value = qMin<qint64>(value, qint64(INT_MAX) + (negative ? 1 : 0));
        out[count++] = int(negative ? -value : value);
    }
    return count;
}

} // namespace Ini
