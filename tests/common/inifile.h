#ifndef TESTS_INIFILE_H
#define TESTS_INIFILE_H

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

// Gives the file a time stamp of its own, later than that of every file
// stamped so before.  The INI layer keeps a file it has read and reads it
// again only when its size or its time stamp (to the millisecond) changed;
// the file system's clock moves in steps of a few milliseconds, so a test's
// next row that writes the file over at the same size (another edition's
// four letters) would read the row before's text.
inline bool freshStamp(const QString &path)
{
    static qint64 last = 0;
    last = qMax(QDateTime::currentMSecsSinceEpoch(), last + 1);
    struct timespec t;
    t.tv_sec = time_t(last / 1000);
    t.tv_nsec = long(last % 1000) * 1000000L;
    const struct timespec times[2] = {t, t};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// Writes a file of the unit verbatim (INI text as a unit would hold it),
// with a time stamp of its own.
inline void writeText(const QString &path, const QByteArray &text)
{
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(text), qint64(text.size()));
    }
    QVERIFY(freshStamp(path));
}

inline QByteArray readAllText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether a settings file ends with the mark a full save writes: the group
// "zzEND" with the checks of its groups and accounts (none in a file marked
// before they existed), the check of the other lines (count and sum) and
// "whole=1".
inline bool endsWithMark(const QByteArray &file)
{
    static const QRegularExpression mark(QStringLiteral(
        "\\n\\[zzEND\\]\\n(check\\.[A-Za-z0-9_.-]+=[0-9]+\\.[0-9]+(/[0-9]+\\.[0-9]+)*\\n)*count=[1-9][0-9]*\\nsum=[0-9]+"
        "\\nwhole=1\\n$"));
    return !file.endsWith("\n\n") && mark.match(QString::fromLatin1(file)).hasMatch();
}

// Whether the mark carries the checks of the file's groups and accounts.
inline bool marksGroups(const QByteArray &file)
{
    const int mark = file.lastIndexOf("\n[zzEND]\n");
    return mark >= 0 && file.indexOf("\ncheck.", mark) > mark;
}

// The file as marked before the mark carried the checks of its groups and
// accounts: the mark's count and sum alone, which cover no line of the
// mark, so that they still hold.
inline QByteArray withoutGroupChecks(const QByteArray &file)
{
    const int mark = file.lastIndexOf("\n[zzEND]\n");
    if (mark < 0)
        return file;
    QByteArray out = file.left(mark + 9);
    for (const QByteArray &line : file.mid(mark + 9).split('\n')) {
        if (!line.isEmpty() && !line.startsWith("check."))
            out += line + '\n';
    }
    return out;
}

// The file without its mark, as written before the mark existed.
inline QByteArray unmarked(const QByteArray &file)
{
    return file.left(file.indexOf("[zzEND]"));
}

// Where the block of the block damages lies in a file: at a 4 KB boundary
// near its middle.
inline int damagedBlockAt(const QByteArray &whole)
{
    return (whole.size() / 2) & ~4095;
}

// A whole settings file damaged inside with its mark intact, as named: a
// 4 KB block zeroed or gone ("zeroed 4 KB block", "missing 4 KB block": a
// medium pulled before its write-back), the header line of group G lost
// ("lost header G"), a NUL in G's first value ("NUL inside G"), G there
// twice ("twice G"), the first digit of the accounts' values changed
// ("changed digit"), or the file far larger than any the unit writes ("2 MB
// of noise before it").  Null for another damage or a group the file lacks.
inline QByteArray damagedInside(const QByteArray &whole, const QString &damage)
{
    const int block = damagedBlockAt(whole);
    if (damage == QLatin1String("zeroed 4 KB block"))
        return whole.left(block) + QByteArray(4096, '\0') + whole.mid(block + 4096);
    if (damage == QLatin1String("missing 4 KB block"))
        return whole.left(block) + whole.mid(block + 4096);
    if (damage == QLatin1String("2 MB of noise before it"))
        return QByteArray(2 * 1024 * 1024, '#') + '\n' + whole;
    QString group = damage.mid(damage.lastIndexOf(QLatin1Char(' ')) + 1);
    if (damage == QLatin1String("changed digit"))
        group = QStringLiteral("USER");
    const QByteArray header = "\n[" + group.toLatin1() + "]\n";
    const int at = whole.indexOf(header);
    const int next = whole.indexOf("\n[", at + header.size());
    if (at < 0 || next < 0)
        return QByteArray();
    QByteArray out = whole;
    if (damage == QLatin1String("changed digit")) {
        int digit = out.indexOf('=', at);
        while (digit < next && (out.at(digit) < '0' || out.at(digit) > '9'))
            ++digit;
        if (digit >= next)
            return QByteArray();
        out[digit] = char('0' + (out.at(digit) - '0' + 5) % 10);
        return out;
    }
    if (damage.startsWith(QLatin1String("lost header ")))
        return out.remove(at + 1, header.size() - 1);
    if (damage.startsWith(QLatin1String("NUL inside "))) {
        out[out.indexOf('=', at) + 1] = '\0';
        return out;
    }
    if (damage.startsWith(QLatin1String("twice ")))
        return out.insert(next + 1, whole.mid(at + 1, next - at));
    return QByteArray();
}

// Keys and values of one INI group, read with a fresh parser.
inline QMap<QString, QString> groupOf(const QString &path, const QString &group)
{
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup(group);
    QMap<QString, QString> out;
    const QStringList keys = s.childKeys();
    for (const QString &k : keys)
        out.insert(k, s.value(k).toString());
    return out;
}

#endif
