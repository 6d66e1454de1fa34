/*
 * Holds the text writer (Ini::FileForm, Ini::GroupLines, Ini::appendText) to the INI output of
 * QSettings, byte for byte. One test builds a file through QSettings, makes the same change both
 * ways and compares the texts. The next feeds hand-written texts to FileForm::parse, which may
 * take one only if QSettings would rewrite it unchanged. The last two put single values through
 * the SettingsFile checks: first what both writers produce, then spellings given by hand. The
 * files lie in one temporary directory, where a running number keeps the rows' files apart.
 */
#include "iniform.h"
#include "tproperty_form.h"

#include "inifile.h"

#include <QtTest>
#include "testmain.h"

// The text writer against the INI layer itself: the same file, the same
// keys set, the same bytes written.
class TestIniForm : public QObject
{
    Q_OBJECT
private slots:
    // QtTest finds these slots by name: initTestCase runs once before the tests, and a slot ending
    // in _data fills the table for the slot named without that ending, so the two must be renamed
    // together.
    void initTestCase();
    void writesAsIniLayer_data();
    void writesAsIniLayer();
    void takesOnlyWriterText_data();
    void takesOnlyWriterText();
    void writersValuesInForm();
    void valueForm_data();
    void valueForm();

private:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }
    QTemporaryDir m_dir;
    // Appended to the file name, one step per row. QSettings shares what it knows of a path across
    // the process, so a fresh name keeps a row from meeting an earlier row's state.
    int m_files = 0;
};

using Values = QList<QPair<QString, QVariant>>;
// Needed to carry the type in a QVariant, as the table columns do. The alias keeps the comma of
// QPair<QString, QVariant> out of the macro's argument, where the preprocessor would split it.
Q_DECLARE_METATYPE(Values)

namespace {

// The text the INI layer writes for `values` ("GROUP/key").
QByteArray iniText(const QString &file, const Values &values)
{
    {
        // The inner block matters: the destructor of QSettings writes what is still pending, so
        // the file may be read only once `s` is gone.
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
        // QSettings writes only when something changed, so a helper key is set and taken out
        // again. The sync between the two puts the key in the file; without it, setting and
        // removing would cancel out and the text would stay as it was given. The removal is
        // written when `s` goes.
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

    // The starting file of most rows. Its groups and keys are listed in the order in which the INI
    // layer sorts them, upper case before lower case.
    const Values unit = {{"CAMERA/name00", "CAM1"}, {"CAMERA/name01", "CAM2"}, {"CAMERA/on00", 1},
                         {"DISPLAY/seqdur", 5},     {"DISPLAY/orders00", 0},  {"USER/id00", "admin"},
                         {"zzEND/whole", "1"}};
    // Nothing differs here, though the keys come in another order than the file's: setGroup must
    // return false.
    QTest::newRow("same values") << unit << "DISPLAY" << Values{{"seqdur", 5}, {"orders00", 0}} << true;
    QTest::newRow("new values, saver order") << unit << "DISPLAY" << Values{{"seqdur", 7}, {"orders00", 3}} << true;
    QTest::newRow("key dropped") << unit << "CAMERA" << Values{{"name00", "A"}, {"on00", 0}} << true;
    // Keys sort character by character: "name005" goes after "name00", its prefix, and before
    // "name01", since '0' comes before '1' at the sixth character.
    QTest::newRow("key added between") << unit << "CAMERA"
                                       << Values{{"name00", "A"}, {"name01", "B"}, {"name005", "C"}, {"on00", 0}}
                                       << true;
    // Without replace, name00, name01 and on00 stay and on01 joins them; with it, on01 alone would
    // be left.
    QTest::newRow("key kept without replace") << unit << "CAMERA" << Values{{"on01", 1}} << false;
    // The later value wins: seqdur ends as 3, in a single line.
    QTest::newRow("key set twice") << unit << "DISPLAY" << Values{{"seqdur", 1}, {"orders00", 2}, {"seqdur", 3}}
                                   << true;
    QTest::newRow("new group first") << unit << "AUDIO" << Values{{"out", 1}, {"in00", 0}} << true;
    QTest::newRow("new group between") << unit << "EVENT" << Values{{"evts00", "0101"}} << true;
    // "zzzz" goes after "zzEND", because 'E' sorts before 'z'.
    QTest::newRow("new group last") << unit << "zzzz" << Values{{"a", 1}} << true;
    QTest::newRow("lower case sorts after") << unit << "AvcCaps" << Values{{"ref_fps", 30}} << true;
    // An empty set with replace takes the group's heading away too, since the INI layer writes no
    // group without keys.
    QTest::newRow("group emptied") << unit << "USER" << Values{} << true;
    QTest::newRow("mark into a file without it") << Values{{"CAMERA/on00", 1}} << "zzEND"
                                                 << Values{{"whole", "1"}} << false;
    // The writer starts from no text at all, so the first group must come without a blank line
    // before it.
    QTest::newRow("empty file") << Values{} << "CAMERA" << Values{{"on00", 1}, {"name00", "x"}} << true;
    // Letters, digits, '_', '-' and '.' stand as they are in a key; other characters up to 0xff
    // become %XX with upper-case digits, so "a b" is written as "a%20b" and "50%" as "50%25". "K"
    // and "k" are two keys.
    QTest::newRow("key characters") << unit << "ALARM"
                                    << Values{{"nridx[0][1].ratio", 1}, {"a b", 2}, {"50%", 3}, {"x_y-z.w", 4},
                                              {"K", 5}, {"k", 6}, {QString::fromLatin1("caf\xe9"), 7}, {"A\\B", 8}}
                                    << true;
    // The large values need their own types: 4000000000 does not fit an int, and 2^63 fits only
    // the unsigned 64-bit type.
    QTest::newRow("number forms") << unit << "NUMBERS"
                                  << Values{{"neg", -12}, {"uint", 4000000000u}, {"big", -(qlonglong(1) << 40)},
                                            {"ubig", qulonglong(1) << 63}, {"on", true}, {"off", false},
                                            {"half", 0.5}, {"third", 1.0 / 3}, {"zero", 0}}
                                  << true;
    // A hex digit right after a \x escape must be escaped as well, or a reader would count it into
    // the code: "\xe9" and "1" give \xe9\x31. The literals are split in two for the same reason,
    // as C++ also reads on through hex digits. The rows "nul" and "bytes" come out as @String(...)
    // and @ByteArray(...), which the test does not parse again.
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
    // The file already holds quoted and escaped texts; b keeps its value while its neighbours
    // change, so its line must come through untouched.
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
        // Leaves the result of the INI layer in the file itself; the text writer works in memory
        // from `before` and never touches the file.
        QSettings s(ini, QSettings::IniFormat);
        s.beginGroup(group);
        // An empty key inside beginGroup stands for the whole group, so this removes every key of
        // it.
        if (replace)
            s.remove(QString());
        for (const auto &v : set)
            s.setValue(v.first, v.second);
        s.endGroup();
    }
    const QByteArray expected = readAllText(ini);

    Ini::FileForm form;
    // The starting text must be taken and given back unchanged, or the comparison after setGroup
    // would say nothing about the change.
    QVERIFY(form.parse(before));
    QCOMPARE(form.text(), before);
    Ini::GroupLines lines;
    for (const auto &v : set)
        QVERIFY(lines.add(v.first, v.second));
    // The return value tells whether the text changed, so it is checked against the two texts and
    // not against the row's intent.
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
    // A map keeps the last value inserted for a key, as the writers do: seqdur given as 1 and then
    // 3 is expected as 3.
    for (const auto &v : set)
        last.insert(v.first, v.second.toString());
    // The file still holds the INI layer's text, but form.text() was just found equal to it, so
    // the values read here hold for both. They are compared as strings, the form in which an INI
    // file returns plain values.
    QSettings back(ini, QSettings::IniFormat);
    for (auto it = last.cbegin(); it != last.cend(); ++it)
        QCOMPARE(back.value(group + '/' + it.key()).toString(), it.value());
}

void TestIniForm::takesOnlyWriterText_data()
{
    QTest::addColumn<QByteArray>("text");
    // Whether the INI layer rewrites it unchanged, whether it is taken.
    QTest::addColumn<bool>("writers");
    // No row has `taken` without `writers`: refusing a text merely leaves it to the INI layer,
    // while taking one that QSettings would rewrite makes the two outputs differ.
    QTest::addColumn<bool>("taken");
    QTest::newRow("writer's text") << QByteArray("[A]\na=1\nb=x y\n\n[B]\nc=\"1, 2\"\n") << true << true;
    QTest::newRow("empty") << QByteArray() << true << true;
    // Each line needs its spelling: '1' is escaped for following \xe9, the trailing space forces
    // the quotes, and a leading '@' is doubled to tell it from a typed value.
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
    // %61 is 'a', which needs no escape, so the INI layer writes it back as a plain letter.
    QTest::newRow("needless escape") << QByteArray("[A]\n%61=1\n") << false << false;
    QTest::newRow("escaped key") << QByteArray("[A]\nk%5B0%5D=1\n") << true << true;
    // A backslash in a key line stands for '/', so this is the key "a/b" in group A.
    QTest::newRow("sub-key") << QByteArray("[A]\na\\b=1\n") << true << false;
    // A comma outside quotes separates list items; the text "1, 2" would be written in quotes.
    QTest::newRow("list") << QByteArray("[A]\na=1, 2\n") << true << false;
    QTest::newRow("needless quotes") << QByteArray("[A]\na=\"1\"\n") << false << false;
    QTest::newRow("typed value") << QByteArray("[A]\na=@Rect(1 2 3 4)\n") << true << false;
    QTest::newRow("byte array") << QByteArray("[A]\na=@ByteArray(xy)\n") << true << false;
    QTest::newRow("raw Latin-1") << QByteArray("[A]\na=caf\xe9\n") << false << false;
    // One character, U+0E91, and not \xe9 followed by '1', which would be written \xe9\x31.
    QTest::newRow("hex digit after escape") << QByteArray("[A]\na=\\xe9" "1\n") << true << true;
    // Read as octal for 'A' and written back as the plain letter.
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
    // Checks the row's own claim about QSettings first, so a wrong expectation shows up apart from
    // a fault in parse.
    QCOMPARE(iniRewrite(ini, text) == text, writers);
    Ini::FileForm form;
    QCOMPARE(form.parse(text), taken);
    if (taken)
        QCOMPARE(form.text(), text);
}

// Every value either writer writes is in the writers' form, as the check
// of a settings file judges it: every character alone, before a hex digit,
// after an escape and at a text's end, lists, bools and numbers.
void TestIniForm::writersValuesInForm()
{
    QList<QVariant> values;
    QList<uint> codes;
    // Takes in the control characters, all of Latin-1 and some codes of three hex digits; the line
    // after the loop adds codes of three and four digits.
    for (uint c = 0; c < 0x300; ++c)
        codes << c;
    codes << 0x0e01 << 0x0e91 << 0x3042 << 0xd7ff << 0xfffd << 0xffff;
    for (uint c : qAsConst(codes)) {
        const QString ch = QChar(ushort(c));
        for (const QString &text : {ch, ch + QLatin1Char('1'), ch + QLatin1String("fa"), QLatin1String("a") + ch,
                                    QLatin1String("\\") + ch, ch + QLatin1Char('\\'), ch + QLatin1String(", x")})
            values << text;
    }
    // The first is a surrogate pair, one character in two QChars, which the loop over single codes
    // does not cover.
    values << QString(QChar(0xd83d)) + QChar(0xde00) << QStringLiteral("say \\") << QStringLiteral("\"q\" = 1;")
           << QStringList{QStringLiteral("a"), QStringLiteral("b,c")} << true << false << 0 << -12 << 1.5
           << QStringLiteral("@at") << QByteArray("\0\x01z");
    // Ours, value by value; Qt's, in one file.
    Values all;
    for (const QVariant &v : qAsConst(values)) {
        // The key carries the value's index in five digits, such as k00042 for 42, so that a line
        // of the file can be traced back to its value. There are 774 codes with 7 texts each and
        // 11 more values, 5429 in all, which five digits hold.
        all.append({QStringLiteral("A/k%1").arg(all.size(), 5, 10, QLatin1Char('0')), v});
        if (v.userType() != QMetaType::QString)
            continue;
        QByteArray ours;
        // The length is passed along because some of the texts contain a NUL.
        Ini::appendText(ours, v.toString().constData(), v.toString().size());
        QVERIFY2(SettingsFile::writtenBytes(ours.constData(), ours.size())
                     && SettingsFile::writtenValue(ours.constData(), ours.size()),
                 ours.constData());
    }
    const QByteArray qt = iniText(path("values.conf"), all);
    int lines = 0;
    for (const QByteArray &line : qt.split('\n')) {
        // Skips the heading and empty pieces. Line ends within values are escaped, so splitting at
        // '\n' cuts no value apart.
        if (!line.startsWith('k'))
            continue;
        ++lines;
        // The keys contain no '=', so the first one ends the key, whatever the value holds.
        const QByteArray value = line.mid(line.indexOf('=') + 1);
        QVERIFY2(SettingsFile::writtenBytes(value.constData(), value.size())
                     && SettingsFile::writtenValue(value.constData(), value.size()),
                 line.constData());
        const int i = line.mid(1, 5).toInt();
        if (all.at(i).second.userType() == QMetaType::Bool)
            QVERIFY2(SettingsFile::writtenRight(value.constData(), value.size()), line.constData());
    }
    // Without the count, a value missing from the file would go unnoticed, as the loop checks only
    // the lines it finds.
    QCOMPARE(lines, all.size());
}

// Values no writer writes, and rights other than 0, 1, true and false.
void TestIniForm::valueForm_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("written");
    // A right must be one of the four exact spellings: "00" and "TRUE" are well-formed values but
    // no rights.
    QTest::addColumn<bool>("right");
    QTest::newRow("0") << QByteArray("0") << true << true;
    QTest::newRow("1") << QByteArray("1") << true << true;
    QTest::newRow("true") << QByteArray("true") << true << true;
    QTest::newRow("false") << QByteArray("false") << true << true;
    QTest::newRow("2") << QByteArray("2") << true << false;
    QTest::newRow("00") << QByteArray("00") << true << false;
    QTest::newRow("p") << QByteArray("p") << true << false;
    QTest::newRow("TRUE") << QByteArray("TRUE") << true << false;
    QTest::newRow("empty") << QByteArray() << true << false;
    QTest::newRow("escapes the writers write") << QByteArray("\\0\\a\\b\\f\\n\\r\\t\\v\\\"\\\\\\x1f\\xe9\\x31")
                                               << true << false;
    QTest::newRow("four hex digits") << QByteArray("\\xffff") << true << false;
    // Two backslashes in the file, an escaped one; the later row "a lone backslash last" has a
    // single one, which escapes nothing.
    QTest::newRow("an escaped backslash last") << QByteArray("say \\\\") << true << false;
    QTest::newRow("a quoted text") << QByteArray("\"a=b; c\"") << true << false;
    QTest::newRow("octal") << QByteArray("p\\102") << false << false;
    QTest::newRow("octal in a row of flags") << QByteArray("1\\11111111111111") << false << false;
    // After \0 a digit could be read as part of an octal code, so the writers escape it: a NUL and
    // '1' give \0\x31. The same rule covers the hex letters in the next row.
    QTest::newRow("a hex digit after \\0") << QByteArray("\\01") << false << false;
    QTest::newRow("a hex letter after \\0") << QByteArray("\\0a") << false << false;
    QTest::newRow("\\x without digits") << QByteArray("\\xg") << false << false;
    QTest::newRow("\\x last") << QByteArray("a\\x") << false << false;
    // A QChar has 16 bits, so a code never needs more than four hex digits.
    QTest::newRow("five hex digits") << QByteArray("\\x00e91") << false << false;
    QTest::newRow("\\'") << QByteArray("\\'") << false << false;
    QTest::newRow("\\?") << QByteArray("\\?") << false << false;
    QTest::newRow("\\q") << QByteArray("\\q") << false << false;
    QTest::newRow("a lone backslash last") << QByteArray("say \\") << false << false;
    QTest::newRow("= outside quotes") << QByteArray("a=b") << false << false;
    QTest::newRow("; outside quotes") << QByteArray("a;b") << false << false;
    QTest::newRow("a quote left open") << QByteArray("\"ab") << false << false;
}

void TestIniForm::valueForm()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, written);
    QFETCH(bool, right);
    // Both checks run on every value, so a malformed one must be turned down as a right too.
    QCOMPARE(SettingsFile::writtenValue(value.constData(), value.size()), written);
    QCOMPARE(SettingsFile::writtenRight(value.constData(), value.size()), right);
}

DVR_TEST_GUILESS_MAIN(TestIniForm)
#include "tst_iniform.moc"
