#include "tproperty_value.h"

#include "inifile.h"
#include "sandbox.h"

#include <QtTest>

#include <climits>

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
};

void TestPropValue::copyText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("fits") << QByteArray("abc") << 8 << QByteArray("abc");
    QTest::newRow("exactly size-1") << QByteArray("1234567") << 8 << QByteArray("1234567");
    QTest::newRow("one too long") << QByteArray("12345678") << 8 << QByteArray("1234567");
    QTest::newRow("empty") << QByteArray() << 8 << QByteArray();
    QTest::newRow("stops at NUL") << QByteArray("ab\0cd", 5) << 8 << QByteArray("ab");
    // "aé" is 61 c3 a9: a cut after 2 bytes would split the é.
    QTest::newRow("2-byte char split") << QByteArray("a\xc3\xa9") << 3 << QByteArray("a");
    QTest::newRow("2-byte char whole") << QByteArray("a\xc3\xa9") << 4 << QByteArray("a\xc3\xa9");
    QTest::newRow("cut before 2-byte char") << QByteArray("ab\xc3\xa9") << 3 << QByteArray("ab");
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
    char field[16];
    memset(field, 'x', sizeof field);
    Ini::copyText(field, size, text);
    QCOMPARE(QByteArray(field), expected);
    QCOMPARE(field[size], 'x');     // nothing written past the field
}

void TestPropValue::scanNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("record line") << QByteArray("01 01 02 00 03 02 00 03 00 10") << 2
                                 << QList<int>{1, 1, 2, 0, 3, 2, 0, 3, 0, 10};
    QTest::newRow("short line") << QByteArray("03 01") << 2 << QList<int>{3, 1};
    QTest::newRow("run together") << QByteArray("0102010500000305") << 2 << QList<int>{1, 2, 1, 5, 0, 0, 3, 5};
    QTest::newRow("wide number splits") << QByteArray("123") << 2 << QList<int>{12, 3};
    QTest::newRow("sign counts") << QByteArray("-5 -12") << 2 << QList<int>{-5, -1, 2};
    QTest::newRow("stops at junk") << QByteArray("12 x4") << 2 << QList<int>{12};
    QTest::newRow("lone sign") << QByteArray("- 1") << 2 << QList<int>();
    QTest::newRow("empty") << QByteArray() << 2 << QList<int>();
    QTest::newRow("unlimited width") << QByteArray("0 3 40000 -7") << 0 << QList<int>{0, 3, 40000, -7};
    QTest::newRow("huge saturates") << QByteArray("99999999999") << 0 << QList<int>{INT_MAX};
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
    QCOMPARE(QList<int>(out, out + n), expected);
}

void TestPropValue::flagRow_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("four") << QByteArray("1101") << 4 << QByteArray("\1\1\0\1", 4);
    QTest::newRow("short row") << QByteArray("11") << 4 << QByteArray("\1\1\0\0", 4);
    QTest::newRow("other chars off") << QByteArray("1x1t") << 4 << QByteArray("\1\0\1\0", 4);
    QTest::newRow("count bounds") << QByteArray("1111") << 2 << QByteArray("\1\1\7\7", 4);
    QTest::newRow("first 16 only") << QByteArray("00000000000000001") << 17 << QByteArray(16, '\0') + "\7";
}

void TestPropValue::flagRow()
{
    QFETCH(QByteArray, row);
    QFETCH(int, count);
    QFETCH(QByteArray, expected);
    unsigned char flags[20];
    memset(flags, 7, sizeof flags);
    Ini::parseFlagRow(row, flags, count);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(flags), expected.size()), expected);
}

void TestPropValue::rowsAreWrittenAsStored()
{
    const unsigned char flags[] = {1, 0, 2, 1};
    QCOMPARE(Ini::flagRow(flags, 4), QString("1011"));
    const unsigned char cells[] = {4, 0, 3, 12};
    QCOMPARE(Ini::digitRow(cells, 4), QString("40312"));
    const int numbers[] = {1, 5, -1, 123};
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
    const QByteArray row("0123x");
    QCOMPARE(Ini::digitAt(row, 0), 0);
    QCOMPARE(Ini::digitAt(row, 3), 3);
    QCOMPARE(Ini::digitAt(row, 4), -1);
    QCOMPARE(Ini::digitAt(row, 5), -1);
    QCOMPARE(Ini::digitAt(row, -1), -1);
}

void TestPropValue::readConversions_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<int>("asFlag");
    QTest::addColumn<QByteArray>("asText");
    QTest::newRow("missing key") << QByteArray() << 7 << 1 << QByteArray("fb");
    QTest::newRow("number") << QByteArray("v=42") << 42 << 1 << QByteArray("42");
    QTest::newRow("not a number") << QByteArray("v=abc") << 0 << 1 << QByteArray("abc");
    QTest::newRow("zero") << QByteArray("v=0") << 0 << 0 << QByteArray("0");
    QTest::newRow("true") << QByteArray("v=true") << 0 << 1 << QByteArray("true");
    QTest::newRow("false") << QByteArray("v=false") << 0 << 0 << QByteArray("false");
    QTest::newRow("empty") << QByteArray("v=") << 0 << 0 << QByteArray();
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
    const char name[] = "caf\xc3\xa9, \"quoted\" \xb0";
    {
        QSettings s(path, QSettings::IniFormat);
        Ini::writeField(s, "name", name);
    }
    QSettings s(path, QSettings::IniFormat);
    char field[32] = "old";
    Ini::readField(s, "name", field, sizeof field);
    QCOMPARE(QByteArray(field), QByteArray(name));
    char missing[8] = "keep";
    Ini::readField(s, "missing", missing, sizeof missing);
    QCOMPARE(QByteArray(missing), QByteArray("keep"));
}

QTEST_GUILESS_MAIN(TestPropValue)
#include "tst_propvalue.moc"
