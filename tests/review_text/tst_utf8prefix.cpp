// utf8PrefixLength: where a text is cut to a field keeps whole UTF-8
// characters, never reads before its bytes, and cuts bytes that are no UTF-8
// (Latin-1 text, stray continuation bytes) at the limit.
#include "texthelpers.h"

#include <QtTest>
#include "testmain.h"

class TstUtf8Prefix : public QObject
{
    Q_OBJECT
private slots:
    void prefix_data();
    void prefix();
};

void TstUtf8Prefix::prefix_data()
{
    // `buffer` holds the bytes; the text under test starts at `offset`, so
    // that the bytes before it are there to be (wrongly) read.
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<int>("expected");

    QTest::newRow("fits") << QByteArray("abc") << 0 << 8 << 3;
    QTest::newRow("no room") << QByteArray("abc") << 0 << 0 << 0;
    QTest::newRow("ascii cut") << QByteArray("abcdef") << 0 << 4 << 4;
    QTest::newRow("before 2-byte char") << QByteArray("ab\xc3\xa9") << 0 << 2 << 2;
    QTest::newRow("inside 2-byte char") << QByteArray("a\xc3\xa9") << 0 << 2 << 1;
    QTest::newRow("inside 3-byte char") << QByteArray("a\xe2\x82\xac") << 0 << 3 << 1;
    QTest::newRow("inside 4-byte char after 3") << QByteArray("a\xf0\x9f\x98\x80") << 0 << 4 << 1;
    QTest::newRow("inside first char") << QByteArray("\xe2\x82\xac") << 0 << 2 << 0;
    // A text starting with continuation bytes, right after a lead byte that
    // is not part of it: the walk back must stop at the text's first byte.
    QTest::newRow("continuation bytes from the start") << QByteArray("\xc3\x80\x80") << 1 << 1 << 1;
    QTest::newRow("continuation bytes, limit 2") << QByteArray("\xe2\x80\x80\x80") << 1 << 2 << 2;
    // No UTF-8: the bytes stay up to the limit.
    QTest::newRow("latin-1 bytes") << QByteArray("a\xb0\xb0\xb0\xb0") << 0 << 3 << 3;
    QTest::newRow("ascii then stray byte") << QByteArray("a\x80") << 0 << 1 << 1;
    QTest::newRow("long run of continuation bytes") << QByteArray("\x80\x80\x80\x80\x80\x80") << 0 << 5 << 5;
}

void TstUtf8Prefix::prefix()
{
    QFETCH(QByteArray, buffer);
    QFETCH(int, offset);
    QFETCH(int, maxBytes);
    QFETCH(int, expected);
    const char *text = buffer.constData() + offset;
    QCOMPARE(utf8PrefixLength(text, buffer.size() - offset, maxBytes), expected);
}

DVR_TEST_GUILESS_MAIN(TstUtf8Prefix)
#include "tst_utf8prefix.moc"
