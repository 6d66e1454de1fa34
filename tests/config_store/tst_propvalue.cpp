/*
 * Checks the conversions between INI text and the fixed-size fields, flags and numbers of the
 * settings records. The plain conversion functions run on local buffers; the read and write
 * functions go through a QSettings on a file inside a Sandbox. The last test reads each key twice,
 * first through QSettings and then with a parsed PlainFile attached to the same QSettings object,
 * and demands equal answers. Attaching and detaching that PlainFile is state outside the test, so
 * the order of those calls matters.
 */
#include "tproperty_value.h"

#include "iniplain.h"

#include "inifile.h"
#include "sandbox.h"

#include <QtTest>

#include <climits>
#include "testmain.h"

// A slot ending in _data is no test of its own: QtTest calls it before the test of the same name
// and then runs that test once for each row added.
class TestPropValue : public QObject
{
    Q_OBJECT
private slots:
    void copyText_data();
    void copyText();
    void scanNumbers_data();
    void scanNumbers();
    void flagRow_data();
    void flagRow();
    void rowsAreWrittenAsStored();
    void digitAt();
    void readConversions_data();
    void readConversions();
    void textRoundTripKeepsBytes();
    void plainFileReadsAsIniLayer_data();
    void plainFileReadsAsIniLayer();
};

void TestPropValue::copyText_data()
{
    QTest::addColumn<QByteArray>("text");
    // The size counts the terminating NUL, so 8 leaves room for seven bytes: "12345678" comes out
    // as "1234567".
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("fits") << QByteArray("abc") << 8 << QByteArray("abc");
    QTest::newRow("exactly size-1") << QByteArray("1234567") << 8 << QByteArray("1234567");
    QTest::newRow("one too long") << QByteArray("12345678") << 8 << QByteArray("1234567");
    QTest::newRow("empty") << QByteArray() << 8 << QByteArray();
    // The explicit length 5 carries the bytes behind the NUL into the array; without it the row
    // would test a plain "ab".
    QTest::newRow("stops at NUL") << QByteArray("ab\0cd", 5) << 8 << QByteArray("ab");
    // "aé" is 61 c3 a9: a cut after 2 bytes would split the é.
    QTest::newRow("2-byte char split") << QByteArray("a\xc3\xa9") << 3 << QByteArray("a");
    // Three text bytes and the NUL fill four bytes, so the é stays. With size 3 there is room for
    // 61 c3, and the lone c3 has to go too.
    QTest::newRow("2-byte char whole") << QByteArray("a\xc3\xa9") << 4 << QByteArray("a\xc3\xa9");
    QTest::newRow("cut before 2-byte char") << QByteArray("ab\xc3\xa9") << 3 << QByteArray("ab");
    // The text is 61 e2 82 ac. Size 3 leaves 61 e2 and the next row's size 4 leaves 61 e2 82; both
    // must step back to "a", so the cut drops continuation bytes as well as the lead byte.
    QTest::newRow("3-byte char split after 1") << QByteArray("a\xe2\x82\xac") << 3 << QByteArray("a");
    QTest::newRow("3-byte char split after 2") << QByteArray("a\xe2\x82\xac") << 4 << QByteArray("a");
    QTest::newRow("4-byte char split after 3") << QByteArray("a\xf0\x9f\x98\x80") << 5 << QByteArray("a");
    // Latin-1 text: bytes above 0x7f that are no UTF-8 sequence stay.
    QTest::newRow("latin-1 bytes") << QByteArray("a\xb0\xb0\xb0\xb0") << 4 << QByteArray("a\xb0\xb0");
}

void TestPropValue::copyText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, size);
    QFETCH(QByteArray, expected);
    // Larger than the largest size in the table, 8, so field[size] is still inside the array.
    char field[16];
    // The fill makes both mistakes visible: a missing terminator lets x bytes into the compared
    // text, and a write past the field replaces the x at field[size].
    memset(field, 'x', sizeof field);
    Ini::copyText(field, size, text);
    QCOMPARE(QByteArray(field), expected);
    QCOMPARE(field[size], 'x');     // nothing written past the field
}

void TestPropValue::scanNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    // The most characters one number may take, its sign included; 0 sets no limit.
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("record line") << QByteArray("01 01 02 00 03 02 00 03 00 10") << 2
                                 << QList<int>{1, 1, 2, 0, 3, 2, 0, 3, 0, 10};
    QTest::newRow("short line") << QByteArray("03 01") << 2 << QList<int>{3, 1};
    // Without blanks the width alone separates the numbers: 01 02 01 05 00 00 03 05.
    QTest::newRow("run together") << QByteArray("0102010500000305") << 2 << QList<int>{1, 2, 1, 5, 0, 0, 3, 5};
    QTest::newRow("wide number splits") << QByteArray("123") << 2 << QList<int>{12, 3};
    // "-12" at width 2 gives "-1", and the left-over "2" starts a number of its own.
    QTest::newRow("sign counts") << QByteArray("-5 -12") << 2 << QList<int>{-5, -1, 2};
    QTest::newRow("stops at junk") << QByteArray("12 x4") << 2 << QList<int>{12};
    // A sign with no digit right behind it ends the scan, so the 1 after the blank is not reached
    // and the count is 0.
    QTest::newRow("lone sign") << QByteArray("- 1") << 2 << QList<int>();
    QTest::newRow("empty") << QByteArray() << 2 << QList<int>();
    QTest::newRow("unlimited width") << QByteArray("0 3 40000 -7") << 0 << QList<int>{0, 3, 40000, -7};
    // The value does not fit an int and is held at INT_MAX instead of wrapping round.
    QTest::newRow("huge saturates") << QByteArray("99999999999") << 0 << QList<int>{INT_MAX};
    // Eleven numbers meet an array of ten; the 11 is dropped.
    QTest::newRow("stops at max") << QByteArray("1 2 3 4 5 6 7 8 9 10 11") << 0
                                  << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

void TestPropValue::scanNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(int, width);
    QFETCH(QList<int>, expected);
    int out[10];
    const int n = Ini::scanNumbers(text, out, 10, width);
    // Entries from n on were never set, so the comparison stops at the returned count.
    QCOMPARE(QList<int>(out, out + n), expected);
}

void TestPropValue::flagRow_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("four") << QByteArray("1101") << 4 << QByteArray("\1\1\0\1", 4);
    // Flags without a character in the row are written as 0; they do not keep their old value.
    QTest::newRow("short row") << QByteArray("11") << 4 << QByteArray("\1\1\0\0", 4);
    QTest::newRow("other chars off") << QByteArray("1x1t") << 4 << QByteArray("\1\0\1\0", 4);
    // The two trailing 7s are the test's own fill: flags from count on must stay untouched.
    QTest::newRow("count bounds") << QByteArray("1111") << 2 << QByteArray("\1\1\7\7", 4);
    // The 17th character is a 1 and count is 17, yet flag 16 keeps its 7, because a row sets at
    // most 16 flags.
    QTest::newRow("first 16 only") << QByteArray("00000000000000001") << 17 << QByteArray(16, '\0') + "\7";
}

void TestPropValue::flagRow()
{
    QFETCH(QByteArray, row);
    QFETCH(int, count);
    QFETCH(QByteArray, expected);
    unsigned char flags[20];
    // 7 is neither on nor off, so an entry the parser left alone can be told from one it set to 0.
    memset(flags, 7, sizeof flags);
    Ini::parseFlagRow(row, flags, count);
    // The length comes from expected, not from count, so a row can also check the bytes behind the
    // last flag.
    QCOMPARE(QByteArray(reinterpret_cast<char *>(flags), expected.size()), expected);
}

void TestPropValue::rowsAreWrittenAsStored()
{
    // The 2 shows that a flag is written as 1 or 0, not as its stored number.
    const unsigned char flags[] = {1, 0, 2, 1};
    QCOMPARE(Ini::flagRow(flags, 4), QString("1011"));
    // The 12 is written with both digits, so four cells give the five characters 40312.
    const unsigned char cells[] = {4, 0, 3, 12};
    QCOMPARE(Ini::digitRow(cells, 4), QString("40312"));
    const int numbers[] = {1, 5, -1, 123};
    // The 2 in %02d is a least width: 1 becomes 01, while -1 already fills it and 123 goes beyond
    // it.
    QCOMPARE(Ini::numberRow(numbers, 4, "%02d"), QString("01 05 -1 123"));
    QCOMPARE(Ini::numberRow(numbers, 4, "%d"), QString("1 5 -1 123"));
    QCOMPARE(Ini::key("mask%02d%02d", 3, 17), QString("mask0317"));
    QCOMPARE(Ini::key("nridx[%d][%d].ratio", 1, 2), QString("nridx[1][2].ratio"));
    // Keys are formatted as printf formats them, signs and widths included.
    for (const char *fmt : {"a%d", "a%02d", "a%03d", "%2d_%%", "x%1d"}) {
        for (int v : {0, 7, 42, 123, -5, -42, INT_MIN, INT_MAX})
            QCOMPARE(Ini::key(fmt, v), QString::asprintf(fmt, v));
    }
}

void TestPropValue::digitAt()
{
    // Index 4 holds a letter and index 5 lies one past the end; both give -1, as a negative index
    // does.
    const QByteArray row("0123x");
    QCOMPARE(Ini::digitAt(row, 0), 0);
    QCOMPARE(Ini::digitAt(row, 3), 3);
    QCOMPARE(Ini::digitAt(row, 4), -1);
    QCOMPARE(Ini::digitAt(row, 5), -1);
    QCOMPARE(Ini::digitAt(row, -1), -1);
}

void TestPropValue::readConversions_data()
{
    // The whole line put into group G. An empty one leaves v out, so the fallbacks 7, 1 and "fb"
    // come back.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<int>("asFlag");
    QTest::addColumn<QByteArray>("asText");
    QTest::newRow("missing key") << QByteArray() << 7 << 1 << QByteArray("fb");
    QTest::newRow("number") << QByteArray("v=42") << 42 << 1 << QByteArray("42");
    // Fallbacks serve missing keys alone: text that is no number reads as 0, not 7, and still
    // counts as a set flag.
    QTest::newRow("not a number") << QByteArray("v=abc") << 0 << 1 << QByteArray("abc");
    QTest::newRow("zero") << QByteArray("v=0") << 0 << 0 << QByteArray("0");
    QTest::newRow("true") << QByteArray("v=true") << 0 << 1 << QByteArray("true");
    QTest::newRow("false") << QByteArray("v=false") << 0 << 0 << QByteArray("false");
    // A key with nothing after the equals sign is present, so it gives 0, off and empty text
    // instead of the fallbacks.
    QTest::newRow("empty") << QByteArray("v=") << 0 << 0 << QByteArray();
    // QSettings splits an unquoted value at its commas into a list; readText has to return it
    // whole, blank after the comma included.
    QTest::newRow("unquoted commas") << QByteArray("v=GMT+01:00 Amsterdam, Berlin") << 0 << 1
                                     << QByteArray("GMT+01:00 Amsterdam, Berlin");
}

void TestPropValue::readConversions()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, asInt);
    QFETCH(int, asFlag);
    QFETCH(QByteArray, asText);
    Sandbox box;
    const QString path = box.path("/tmp/values.ini");
    writeText(path, "[G]\n" + stored + "\n");
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup("G");
    QCOMPARE(Ini::readInt(s, "v", 7), asInt);
    QCOMPARE(Ini::readFlag(s, "v", 1), asFlag);
    QCOMPARE(Ini::readText(s, "v", "fb"), asText);
}

void TestPropValue::textRoundTripKeepsBytes()
{
    Sandbox box;
    const QString path = box.path("/tmp/text.ini");
    // Mixes what can get lost on the way: a UTF-8 é, a comma, quotes, and a lone b0 byte that is
    // not valid UTF-8.
    const char name[] = "caf\xc3\xa9, \"quoted\" \xb0";
    {
        // The QSettings destructor writes pending changes, so this scope has to end before the
        // second object reads the file.
        QSettings s(path, QSettings::IniFormat);
        Ini::writeField(s, "name", name);
    }
    QSettings s(path, QSettings::IniFormat);
    char field[32] = "old";
    Ini::readField(s, "name", field, sizeof field);
    QCOMPARE(QByteArray(field), QByteArray(name));
    // A missing key leaves the field as it was, so a caller can put its default there before the
    // call.
    char missing[8] = "keep";
    Ini::readField(s, "missing", missing, sizeof missing);
    QCOMPARE(QByteArray(missing), QByteArray("keep"));
}

// The store's first load reads plain values straight from the file's text:
// every read gives what reading through the INI layer gives, and a file the
// plain reader cannot take plainly is not taken at all.
void TestPropValue::plainFileReadsAsIniLayer_data()
{
    QTest::addColumn<QByteArray>("text");
    // Whether PlainFile::parse accepts the text. The reads are compared for refused texts too.
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QStringList>("keys");
    // Most rows hold fewer than these five keys, so the same loop also compares the fallbacks for
    // absent ones.
    const QStringList vwxyz = {"v", "w", "x", "y", "z"};
    QTest::newRow("plain") << QByteArray("[G]\nv=42\nw=abc\nx= 7 \t\ny=\n") << true << vwxyz;
    QTest::newRow("blanks around") << QByteArray("  [ G ]  \n\n  v  =  12  \n\tw=1\n") << true << vwxyz;
    QTest::newRow("numbers") << QByteArray("[G]\nv=12345678901\nw=-5\nx=+5\ny=0x10\nz=1.5\n") << true << vwxyz;
    QTest::newRow("long digits") << QByteArray("[G]\nv=000000000042\nw=-0\nx=4294967295\ny=-2147483649\n") << true
                                 << vwxyz;
    QTest::newRow("flags") << QByteArray("[G]\nv=true\nw=FALSE\nx=00\ny=no\nz= 0\n") << true << vwxyz;
    QTest::newRow("latin-1 and NUL") << QByteArray("[G]\nv=caf\xe9\nw=a\0b\n", 20) << true << vwxyz;
    QTest::newRow("quoted values") << QByteArray("[G]\nv=\"a,b\"\nw=\" x \"\nx=\"a;b\"\ny=5\n") << true << vwxyz;
    QTest::newRow("commas") << QByteArray("[G]\nv=GMT+01:00 Amsterdam, Berlin\nw=1,2\nx=,\n") << true << vwxyz;
    QTest::newRow("comments") << QByteArray("[G]\n;w=1\nv=5;x\n  ; y=2\nz=3 ; c\n") << true << vwxyz;
    QTest::newRow("escapes in values") << QByteArray("[G]\nv=a\\tb\nw=\\x41\nx=a\\\"b\ny=\\0\n") << true << vwxyz;
    QTest::newRow("variant values") << QByteArray("[G]\nv=@Invalid()\nw=@@x\nx=@ByteArray(ab)\ny=@String(7)\n") << true
                                    << vwxyz;
    QTest::newRow("escaped keys") << QByteArray("[G]\nn%5B0%5D=9\nn%5b1%5d=8\nv%3D=7\n") << true
                                  << QStringList{"n[0]", "n[1]", "v=", "v"};
    QTest::newRow("key case and spaces") << QByteArray("[G]\nV=1\na b=2\n") << true << QStringList{"v", "V", "a b"};
    // The row does not say which v counts, just that the plain reader picks the one QSettings
    // picks.
    QTest::newRow("key twice") << QByteArray("[G]\nv=1\nw=1\nv=2\n") << true << vwxyz;
    // Group G comes in two pieces with H between them; x=6 belongs to H and must not show up in G.
    QTest::newRow("group twice") << QByteArray("[G]\nv=1\n[H]\nv=5\nx=6\n[G]\nv=3\nw=4\n") << true << vwxyz;
    QTest::newRow("group missing") << QByteArray("[H]\nv=1\n") << true << vwxyz;
    QTest::newRow("group case") << QByteArray("[g]\nv=1\n") << true << vwxyz;
    QTest::newRow("no equals") << QByteArray("[G]\njunk\nv=1\n") << true << vwxyz;
    QTest::newRow("keys before any group") << QByteArray("v=1\n[G]\nw=2\n") << true << vwxyz;
    QTest::newRow("no line break at the end") << QByteArray("[G]\nv=1\nw=2") << true << vwxyz;
    // %2F decodes to a slash, which QSettings takes as a group separator. This row and those after
    // it are refused by the plain reader.
    QTest::newRow("sub-group key") << QByteArray("[G]\na%2Fb=1\nv=2\n") << false << QStringList{"v", "a/b"};
    QTest::newRow("slash key") << QByteArray("[G]\nv/w=1\nv=2\n") << false << QStringList{"v", "v/w"};
    QTest::newRow("backslash key") << QByteArray("[G]\nv\\w=1\nv=2\n") << false << vwxyz;
    QTest::newRow("unicode key escape") << QByteArray("[G]\nv%U0041=1\nv=2\n") << false << vwxyz;
    // The quoted value runs over the line break, so a reader going line by line would mistake w=1
    // for a key.
    QTest::newRow("quotes across lines") << QByteArray("[G]\nv=\"a\nw=1\"\nx=2\n") << false << vwxyz;
    QTest::newRow("line continued") << QByteArray("[G]\nv=a\\\nw=1\n") << false << vwxyz;
    QTest::newRow("CR line ends") << QByteArray("[G]\r\nv=1\r\nw=2\r\n") << false << vwxyz;
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[G]\nv=1\n") << false << vwxyz;
    QTest::newRow("General group") << QByteArray("[General]\nv=1\n[G]\nv=2\n") << false << vwxyz;
    // %47 is an escaped G, so the group's real name shows up after decoding alone.
    QTest::newRow("escaped group") << QByteArray("[%47]\nv=1\n") << false << vwxyz;
    QTest::newRow("group not closed") << QByteArray("[G\nv=1\n") << false << vwxyz;
}

void TestPropValue::plainFileReadsAsIniLayer()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, taken);
    QFETCH(QStringList, keys);
    Sandbox box;
    const QString path = box.path("/tmp/plain.ini");
    writeText(path, text);
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup("G");
    Ini::PlainFile plain;
    QCOMPARE(plain.parse(text), taken);
    // The bytes behind the NUL show whether the fallback comes back at its full length.
    const QByteArray fallback("fb\0x", 4);
    for (const QString &key : keys) {
        const int asInt = Ini::readInt(s, key, 7);
        const unsigned asUInt = Ini::readUInt(s, key, 7u);
        const double asDouble = Ini::readDouble(s, key, 0.5);
        // The fallback 2 is neither on nor off, so a returned fallback differs from a flag that
        // was read.
        const int asFlag = Ini::readFlag(s, key, 2);
        const QByteArray asText = Ini::readText(s, key, fallback);
        // From here the same read calls on s are answered with the parsed text at hand; the five
        // reads above had the INI layer alone.
        Ini::setPlainGroup(&s, &plain, plain.section("G"));
        const int fromInt = Ini::readInt(s, key, 7);
        const unsigned fromUInt = Ini::readUInt(s, key, 7u);
        const double fromDouble = Ini::readDouble(s, key, 0.5);
        const int fromFlag = Ini::readFlag(s, key, 2);
        const QByteArray fromText = Ini::readText(s, key, fallback);
        // Has to come before the comparisons: a failing QCOMPARE returns at once, which would
        // leave a pointer to the local PlainFile behind, and the next key's first five reads need
        // the INI layer alone again.
        Ini::setAbsentGroup(nullptr);
        QCOMPARE(fromInt, asInt);
        QCOMPARE(fromUInt, asUInt);
        QCOMPARE(fromDouble, asDouble);
        QCOMPARE(fromFlag, asFlag);
        QCOMPARE(fromText, asText);
    }
}

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
DVR_TEST_GUILESS_MAIN(TestPropValue)
#include "tst_propvalue.moc"
