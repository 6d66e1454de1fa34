// libFuzzer target: the settings text writer against the INI layer.  The
// input is a settings file's text.  The text writer must take it only as
// the INI layer's own: the INI layer rewrites it unchanged.  Then the keys
// of its first group are set again, each value changed, with one key
// dropped and one added, through both: the same bytes.
#include "fuzzenv.h"
#include "iniform.h"

#include <QFile>
#include <QSettings>
#include <QStringList>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A new file name for every text: the INI layer keeps files it read by name.
QString freshFile(const QByteArray &text)
{
    static int n = 0;
    const QString path = FuzzEnv::root() + QStringLiteral("/tmp/form%1.conf").arg(n++);
    QFile f(path);
    FuzzEnv::check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size());
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnv::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnv::init();
    const QByteArray text(reinterpret_cast<const char *>(data), int(size));
    Ini::FileForm form;
    if (!form.parse(text))
        return 0;
    FuzzEnv::check(form.text() == text);

    const QString rewritten = freshFile(text);
    {
        QSettings s(rewritten, QSettings::IniFormat);
        s.setValue(QStringLiteral("zzzz/rewrite"), 1);
        s.sync();
        s.remove(QStringLiteral("zzzz/rewrite"));
    }
    FuzzEnv::check(readAll(rewritten) == text);
    QFile::remove(rewritten);

    // The first group's keys as the INI layer reads them.
    const QString ini = freshFile(text);
    QSettings s(ini, QSettings::IniFormat);
    const QStringList groups = s.childGroups();
    if (groups.isEmpty()) {
        QFile::remove(ini);
        return 0;
    }
    const QString group = groups.first();
    s.beginGroup(group);
    const QStringList keys = s.childKeys();
    Ini::GroupLines lines;
    QVector<QPair<QString, QVariant>> set;
    for (int i = 1; i < keys.size(); ++i)
        set.append(qMakePair(keys.at(i), QVariant(s.value(keys.at(i)).toString() + QLatin1String(", 1"))));
    set.append(qMakePair(QStringLiteral("added"), QVariant(-7)));
    s.remove(QString());
    for (const auto &kv : set) {
        s.setValue(kv.first, kv.second);
        FuzzEnv::check(lines.add(kv.first, kv.second));
    }
    s.endGroup();
    s.sync();
    FuzzEnv::check(form.setGroup(group.toLatin1().constData(), lines, true) == (readAll(ini) != text));
    FuzzEnv::check(form.text() == readAll(ini));
    QFile::remove(ini);
    return 0;
}
