#include "iniform.h"

#include "inifile.h"

#include <QtTest>
#include "testmain.h"

// The text writer against the INI layer itself: the same file, the same
// keys set, the same bytes written.
class TestIniForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void writesAsIniLayer_data();
    void writesAsIniLayer();
    void takesOnlyWriterText_data();
    void takesOnlyWriterText();

private:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    QTemporaryDir m_dir;
    int m_files = 0;
};

using Values = QList<QPair<QString, QVariant>>;
Q_DECLARE_METATYPE(Values)

namespace {

// The text the INI layer writes for `values` ("GROUP/key").
QByteArray iniText(const QString &file, const Values &values)
{
    {
        QSettings s(file, QSettings::IniFormat);
        s.clear();
        for (const auto &v : values)
            s.setValue(v.first, v.second);
    }
    return readAllText(file);
}

// The text the INI layer makes of `text` when it rewrites it.
QByteArray iniRewrite(const QString &file, const QByteArray &text)
{
    writeText(file, text);
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue(QStringLiteral("zzzz/rewrite"), 1);
        s.sync();
        s.remove(QStringLiteral("zzzz/rewrite"));
    }
    return readAllText(file);
}

} // namespace

void TestIniForm::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestIniForm::writesAsIniLayer_data()
{
    QTest::addColumn<Values>("file");
    QTest::addColumn<QString>("group");
    QTest::addColumn<Values>("set");
    QTest::addColumn<bool>("replace");

    const Values unit = {{"CAMERA/name00", "CAM1"}, {"CAMERA/name01", "CAM2"}, {"CAMERA/on00", 1},
                         {"DISPLAY/seqdur", 5},     {"DISPLAY/orders00", 0},  {"USER/id00", "admin"},
                         {"zzEND/whole", "1"}};
    QTest::newRow("same values") << unit << "DISPLAY" << Values{{"seqdur", 5}, {"orders00", 0}} << true;
    QTest::newRow("new values, saver order") << unit << "DISPLAY" << Values{{"seqdur", 7}, {"orders00", 3}} << true;
    QTest::newRow("key dropped") << unit << "CAMERA" << Values{{"name00", "A"}, {"on00", 0}} << true;
    QTest::newRow("key added between") << unit << "CAMERA"
                                       << Values{{"name00", "A"}, {"name01", "B"}, {"name005", "C"}, {"on00", 0}}
                                       << true;
    QTest::newRow("key kept without replace") << unit << "CAMERA" << Values{{"on01", 1}} << false;
    QTest::newRow("key set twice") << unit << "DISPLAY" << Values{{"seqdur", 1}, {"orders00", 2}, {"seqdur", 3}}
                                   << true;
    QTest::newRow("new group first") << unit << "AUDIO" << Values{{"out", 1}, {"in00", 0}} << true;
    QTest::newRow("new group between") << unit << "EVENT" << Values{{"evts00", "0101"}} << true;
    QTest::newRow("new group last") << unit << "zzzz" << Values{{"a", 1}} << true;
    QTest::newRow("lower case sorts after") << unit << "AvcCaps" << Values{{"ref_fps", 30}} << true;
    QTest::newRow("group emptied") << unit << "USER" << Values{} << true;
    QTest::newRow("mark into a file without it") << Values{{"CAMERA/on00", 1}} << "zzEND"
                                                 << Values{{"whole", "1"}} << false;
    QTest::newRow("empty file") << Values{} << "CAMERA" << Values{{"on00", 1}, {"name00", "x"}} << true;
    QTest::newRow("key characters") << unit << "ALARM"
                                    << Values{{"nridx[0][1].ratio", 1}, {"a b", 2}, {"50%", 3}, {"x_y-z.w", 4},
                                              {"K", 5}, {"k", 6}, {QString::fromLatin1("caf\xe9"), 7}, {"A\\B", 8}}
                                    << true;
    QTest::newRow("number forms") << unit << "NUMBERS"
                                  << Values{{"neg", -12}, {"uint", 4000000000u}, {"big", -(qlonglong(1) << 40)},
                                            {"ubig", qulonglong(1) << 63}, {"on", true}, {"off", false},
                                            {"half", 0.5}, {"third", 1.0 / 3}, {"zero", 0}}
                                  << true;
    QTest::newRow("text forms")
        << unit << "TEXT"
        << Values{{"empty", ""},
                  {"null", QString()},
                  {"comma", "a, b"},
                  {"semicolon", "a;b"},
                  {"equals", "a=b"},
                  {"lead", " a"},
                  {"trail", "a "},
                  {"inner", "a b"},
                  {"quote", "say \"hi\""},
                  {"backslash", "c:\\dir"},
                  {"controls", QString::fromLatin1("a\tb\nc\rd\ae\bf\fg\vh\x01i")},
                  {"latin1", QString::fromLatin1("caf\xe9 na\xefve")},
                  {"escape then hex digit", QString::fromLatin1("\xe9" "ab1 \xe9xyz\x7f" "F")},
                  {"utf8 bytes", QString::fromLatin1("\xc3\xa9t\xc3\xa9")},
                  {"wide", QString(QChar(0x20ac)) + "1"},
                  {"at", "@home"},
                  {"at at", "@@x"},
                  {"nul", QString(QLatin1String("a\0b", 3))},
                  {"tab lead", "\ta"},
                  {"bytes", QByteArray("raw,\x01")}}
        << true;
    QTest::newRow("text forms changed") << Values{{"TEXT/a", "x, y"}, {"TEXT/b", QString::fromLatin1("\xe9" "1")},
                                                  {"TEXT/c", " s "}, {"TEXT/d", "@x"}}
                                        << "TEXT"
                                        << Values{{"a", "x, z"}, {"b", QString::fromLatin1("\xe9" "1")}, {"c", "s"},
                                                  {"d", "@y"}}
                                        << true;
}

void TestIniForm::writesAsIniLayer()
{
    QFETCH(Values, file);
    QFETCH(QString, group);
    QFETCH(Values, set);
    QFETCH(bool, replace);

    const QString ini = path("ini.conf") + QString::number(m_files++);
    const QByteArray before = iniText(ini, file);

    // The INI layer: the group's keys removed, then each key set.
    {
        QSettings s(ini, QSettings::IniFormat);
        s.beginGroup(group);
        if (replace)
            s.remove(QString());
        for (const auto &v : set)
            s.setValue(v.first, v.second);
        s.endGroup();
    }
    const QByteArray expected = readAllText(ini);

    Ini::FileForm form;
    QVERIFY(form.parse(before));
    QCOMPARE(form.text(), before);
    Ini::GroupLines lines;
    for (const auto &v : set)
        QVERIFY(lines.add(v.first, v.second));
    QCOMPARE(form.setGroup(group.toLatin1().constData(), lines, replace), expected != before);
    QCOMPARE(form.text(), expected);
    // What it wrote, it takes again as the writer's own, but for typed
    // values, which it leaves to the INI layer.
    if (!expected.contains("=@ByteArray(") && !expected.contains("=@String(")) {
        QVERIFY(form.parse(expected));
        QCOMPARE(form.text(), expected);
    }
    // Read back by the INI layer: the values last set.
    QMap<QString, QString> last;
    for (const auto &v : set)
        last.insert(v.first, v.second.toString());
    QSettings back(ini, QSettings::IniFormat);
    for (auto it = last.cbegin(); it != last.cend(); ++it)
        QCOMPARE(back.value(group + '/' + it.key()).toString(), it.value());
}

void TestIniForm::takesOnlyWriterText_data()
{
    QTest::addColumn<QByteArray>("text");
    // Whether the INI layer rewrites it unchanged, whether it is taken.
    QTest::addColumn<bool>("writers");
    QTest::addColumn<bool>("taken");
    QTest::newRow("writer's text") << QByteArray("[A]\na=1\nb=x y\n\n[B]\nc=\"1, 2\"\n") << true << true;
    QTest::newRow("empty") << QByteArray() << true << true;
    QTest::newRow("escapes") << QByteArray("[A]\na=\\xe9\\x31\nb=\"\\\"q\\\" \"\nc=@@x\n") << true << true;
    QTest::newRow("CR LF") << QByteArray("[A]\r\na=1\r\n") << false << false;
    QTest::newRow("no last line end") << QByteArray("[A]\na=1") << false << false;
    QTest::newRow("comment") << QByteArray("; note\n[A]\na=1\n") << false << false;
    QTest::newRow("blank line inside") << QByteArray("[A]\na=1\n\nb=2\n") << false << false;
    QTest::newRow("two blank lines") << QByteArray("[A]\na=1\n\n\n[B]\nb=2\n") << false << false;
    QTest::newRow("no blank line") << QByteArray("[A]\na=1\n[B]\nb=2\n") << false << false;
    QTest::newRow("trailing blank line") << QByteArray("[A]\na=1\n\n") << false << false;
    QTest::newRow("keys out of order") << QByteArray("[A]\nb=1\na=2\n") << false << false;
    QTest::newRow("groups out of order") << QByteArray("[B]\na=1\n\n[A]\na=1\n") << false << false;
    QTest::newRow("key twice") << QByteArray("[A]\na=1\na=2\n") << false << false;
    QTest::newRow("group twice") << QByteArray("[A]\na=1\n\n[A]\nb=1\n") << false << false;
    QTest::newRow("spaces around =") << QByteArray("[A]\na = 1\n") << false << false;
    QTest::newRow("lower-case escape") << QByteArray("[A]\nk%5b0%5d=1\n") << false << false;
    QTest::newRow("needless escape") << QByteArray("[A]\n%61=1\n") << false << false;
    QTest::newRow("escaped key") << QByteArray("[A]\nk%5B0%5D=1\n") << true << true;
    QTest::newRow("sub-key") << QByteArray("[A]\na\\b=1\n") << true << false;
    QTest::newRow("list") << QByteArray("[A]\na=1, 2\n") << true << false;
    QTest::newRow("needless quotes") << QByteArray("[A]\na=\"1\"\n") << false << false;
    QTest::newRow("typed value") << QByteArray("[A]\na=@Rect(1 2 3 4)\n") << true << false;
    QTest::newRow("byte array") << QByteArray("[A]\na=@ByteArray(xy)\n") << true << false;
    QTest::newRow("raw Latin-1") << QByteArray("[A]\na=caf\xe9\n") << false << false;
    QTest::newRow("hex digit after escape") << QByteArray("[A]\na=\\xe9" "1\n") << true << true;
    QTest::newRow("octal escape") << QByteArray("[A]\na=\\101\n") << false << false;
    QTest::newRow("keys before a group") << QByteArray("a=1\n\n[A]\nb=1\n") << false << false;
    QTest::newRow("line without =") << QByteArray("[A]\nab\n") << false << false;
    QTest::newRow("indented") << QByteArray("[A]\n a=1\n") << false << false;
    QTest::newRow("trailing space") << QByteArray("[A]\na=1 \n") << false << false;
    QTest::newRow("semicolon") << QByteArray("[A]\na=1;2\n") << false << false;
    QTest::newRow("group without keys") << QByteArray("[A]\n\n[B]\nb=1\n") << false << false;
    // Rewritten unchanged, but never written by the store, which keeps
    // every key in a group and writes no lists or typed values: left to
    // the INI layer.
    QTest::newRow("general") << QByteArray("[General]\na=1\n") << true << false;
}

// A text taken is one the INI layer rewrites unchanged; every other one is
// left to the INI layer.
void TestIniForm::takesOnlyWriterText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, writers);
    QFETCH(bool, taken);
    const QString ini = path("rewrite.conf") + QString::number(m_files++);
    QCOMPARE(iniRewrite(ini, text) == text, writers);
    Ini::FileForm form;
    QCOMPARE(form.parse(text), taken);
    if (taken)
        QCOMPARE(form.text(), text);
}

DVR_TEST_GUILESS_MAIN(TestIniForm)
#include "tst_iniform.moc"
