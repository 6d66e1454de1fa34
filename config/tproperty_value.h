#ifndef TPROPERTY_VALUE_H
#define TPROPERTY_VALUE_H

// The value forms every settings group uses in its INI file, in one place:
// keys with index suffixes, value(key, fallback) conversions, texts in fixed
// char arrays, flag rows, digit rows, number rows and range checks.
//
// Texts are 8-bit: a char array is written as Latin-1 text and read back as
// Latin-1, so its bytes come back unchanged whatever they encode.

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <type_traits>

namespace Ini {

// Formats `fmt` with integer arguments into buf as printf does, for the
// conversions "%d", "%Nd" and "%0Nd" (N one digit) and "%%"; the length, or
// -1 for any other format or when it does not fit.
int formatInts(char *buf, int size, const char *fmt, const long long *args, int count);

// "sens%02d", "mask%02d%02d", "driver%d", "nridx[%d][%d].ratio" ...: the
// formats of keys are ASCII with integer arguments, formatted as printf
// does.  Loaders and savers make thousands of keys at every load and save,
// so the plain integer forms are formatted here directly.
template <typename... Args>
inline QString key(const char *fmt, Args... args)
{
    if constexpr (sizeof...(Args) > 0 && (std::is_integral<Args>::value && ...)) {
        char buf[128];
        const long long values[] = {static_cast<long long>(args)...};
        const int n = formatInts(buf, int(sizeof buf), fmt, values, int(sizeof...(Args)));
        if (n >= 0)
            return QString::fromLatin1(buf, n);
    }
    return QString::asprintf(fmt, args...);
}

class PlainFile;

// While a store loads a group its file does not hold, every read of that
// store gives the fallback without a look-up (the result is the same).
// Set and cleared by the store around the group's loader, on its thread.
void setAbsentGroup(const QSettings *store);
// While a store loads group `section` of `file`, the text the store's INI
// layer holds, the reads of that store take plain values from `file` and
// read through the INI layer only what `file` leaves to it.  Set and
// cleared (a null store) as setAbsentGroup().
void setPlainGroup(const QSettings *store, const PlainFile *file, int section);

// value(key, fallback) converted: text that is no number reads as 0.  A
// value that holds unquoted commas is taken as the text it was in the file.
int readInt(QSettings &s, const QString &key, int fallback);
unsigned int readUInt(QSettings &s, const QString &key, unsigned int fallback);
double readDouble(QSettings &s, const QString &key, double fallback);
// An on/off value: "true"/"false" and numbers are understood, any other
// non-empty text but "0" reads as on.  Result 1 or 0.
int readFlag(QSettings &s, const QString &key, int fallback);

// The 8-bit text of a key, fallback when the key is missing.
QByteArray readText(QSettings &s, const QString &key, const QByteArray &fallback);
// Reads a key into a char array, the array's current text as fallback.
void readField(QSettings &s, const QString &key, char *field, int size);
// Writes a char array as text (into a QSettings or a settings store).
template <class Settings>
void writeField(Settings &s, const QString &key, const char *field)
{
    s.setValue(key, QString::fromLatin1(field));
}

// Copies text into a char array of `size` bytes: it stops at a NUL, keeps at
// most size - 1 bytes, always terminates, clears the bytes after the text,
// and never cuts a UTF-8 character in two.
void copyText(char *field, int size, const QByteArray &text);

// A flag row: one character per channel, '1' on and '0' off.
QString flagRow(const unsigned char *flags, int count);
// Reads a flag row into `count` flags (at most 16): character k == '1' sets
// flag k, any other character, or none, clears it.
void parseFlagRow(const QByteArray &row, unsigned char *flags, int count);

// A digit row: each value written with "%d", no separator.
QString digitRow(const unsigned char *cells, int count);
// The digit at `pos` of a row, or -1 when the row is shorter or the character
// is no decimal digit.
int digitAt(const QByteArray &row, int pos);

// A number row: each value written with `fmt` ("%02d", "%d"), separated by
// single spaces.
QString numberRow(const int *values, int count, const char *fmt);
// Scans up to `max` decimal integers as sscanf does with "%Nd %Nd ...":
// white space before a number is skipped and may be missing, each number
// takes at most `width` characters (a sign counts; 0 = no limit), and the
// scan stops at the first character that cannot start a number.  Returns
// how many numbers were stored.
int scanNumbers(const QByteArray &text, int *out, int max, int width);

// Range checks of the loaders.
inline int inRange(int v, int lo, int hi, int replacement)
{
    return (v < lo || v > hi) ? replacement : v;
}
// Compared unsigned: a negative value counts as out of range.
inline int atMostU(int v, unsigned int max, int replacement)
{
    return unsigned(v) > max ? replacement : v;
}
// A count read from a file or reported by the device library, bounded by the
// entries of the record that holds the counted items.
inline int boundCount(int n, int max)
{
    return n > max ? max : n;
}

} // namespace Ini

#endif
