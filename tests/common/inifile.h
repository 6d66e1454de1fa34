#ifndef TESTS_INIFILE_H
#define TESTS_INIFILE_H

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QtTest>

// Writes a file of the unit verbatim (INI text as a unit would hold it).
inline void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(text), qint64(text.size()));
}

inline QByteArray readAllText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether a settings file ends with the mark a full save writes: the group
// "zzEND" with the check of the other lines (count and sum) and "whole=1".
inline bool endsWithMark(const QByteArray &file)
{
    static const QRegularExpression mark(QStringLiteral("\\n\\[zzEND\\]\\ncount=[1-9][0-9]*\\nsum=[0-9]+\\nwhole=1\\n$"));
    return !file.endsWith("\n\n") && mark.match(QString::fromLatin1(file)).hasMatch();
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
