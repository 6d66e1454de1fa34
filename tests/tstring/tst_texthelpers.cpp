/*
 * Checks helpers that draw text into a box, turn numbers into labels and copy text between QString
 * and char buffers. The drawing tests paint into white images and judge the ink: against the box,
 * against a plain drawText, or against the same letters drawn where nothing cuts them. The label
 * and buffer tests mostly run over rows of input and expected output. For buffers the exact bytes
 * count: a cut falls between whole characters, and the terminating zero is part of the size.
 * localCodec also switches the process-wide locale codec.
 */
#include "texthelpers.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTextCodec>
#include <QtTest>

#include <limits>

#include <thread>
#include "testmain.h"

class TstTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    void fittedText_data();
    void fittedText();
    void fittedTextNothingToDraw();
    void lettersStayInTheBox_data();
    void lettersStayInTheBox();
    void decimal_data();
    void decimal();
    void decimalOneSign();
    void resolution_data();
    void resolution();
    void utf8Buf_data();
    void utf8Buf();
    void utf8Str();
    void localCodec_data();
    void localCodec();
};

namespace {

QImage render(const QFont &font, const std::function<void(QPainter &)> &draw)
{
    QImage image(400, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    draw(painter);
    return image;
}

} // namespace

// Columns of the picture that hold ink (any pixel darker than mid grey):
// the first and the last, or (-1, -1) for none.
static QPair<int, int> inkColumns(const QImage &image)
{
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            // The limit leaves out the pale edge pixels of smoothed letters, so the columns found
            // can be slightly narrower than the letters.
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

void TstTextHelpers::fittedText_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("widthChange");  // box width - text width
    QTest::addColumn<int>("halve");        // 1: box half as wide as the text
    QTest::addColumn<bool>("narrowed");
    QTest::addColumn<int>("stretch");      // the font's own stretch

    const QString latin = QStringLiteral("Motion Detection");
    // Thai letters come from a face of their own (the Latin family lends
    // them): they narrow all the same.
    const QString thai = QString::fromUtf8("\u0e15\u0e31\u0e49\u0e07\u0e04\u0e48\u0e32\u0e01\u0e32\u0e23\u0e1a\u0e31\u0e19\u0e17\u0e36\u0e01");
    // A text is left alone only when the box has a pixel to spare; equal widths are narrowed
    // already.
    QTest::newRow("one pixel wider") << "DejaVu Sans" << latin << 1 << 0 << false << 100;
    QTest::newRow("exactly as wide") << "DejaVu Sans" << latin << 0 << 0 << true << 100;
    QTest::newRow("one pixel narrower") << "DejaVu Sans" << latin << -1 << 0 << true << 100;
    QTest::newRow("twice as wide") << "DejaVu Sans" << latin << 0 << 1 << true << 100;
    QTest::newRow("Thai twice as wide") << "Loma" << thai << 0 << 1 << true << 100;
    QTest::newRow("Thai from the Latin family") << "DejaVu Sans" << thai << 0 << 1 << true << 100;
    // A font narrowed already: narrowed again from its natural width, not
    // by its own (its letters would reach past the box and be cut).
    QTest::newRow("narrowed font, twice as wide") << "DejaVu Sans" << latin << 0 << 1 << true << 80;
}

void TstTextHelpers::fittedText()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(int, widthChange);
    QFETCH(int, halve);
    QFETCH(bool, narrowed);
    QFETCH(int, stretch);

    QFont font(family);
    font.setPixelSize(16);
    // The metrics are taken for an image because that is what render paints on, and text width can
    // depend on the device. Measuring comes before setStretch, so the width is the natural one and
    // is scaled here: 130 at stretch 80 gives 104.
    QImage probe(1, 1, QImage::Format_ARGB32);
    const int textWidth = QFontMetrics(font, &probe).horizontalAdvance(text) * stretch / 100;
    if (stretch != 100)
        font.setStretch(stretch);
    const int boxWidth = (halve ? textWidth / 2 : textWidth) + widthChange;
    const QRect box(10, 5, boxWidth, 30);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;

    QFont fontBefore;
    QFont fontAfter;
    const QImage fitted = render(font, [&](QPainter &p) {
        // The font is read back from the painter, which may resolve the one it was given, so the
        // comparison covers just what the helper does to it.
        fontBefore = p.font();
        drawFittedText(&p, box, flags, text);
        fontAfter = p.font();
    });
    QCOMPARE(fontAfter, fontBefore);

    const QImage plain = render(font, [&](QPainter &p) { p.drawText(box, flags, text); });
    // Equal pictures mean that nothing was narrowed, so this one comparison serves both outcomes.
    QCOMPARE(fitted == plain, !narrowed);
    if (!narrowed)
        return;
    // Narrowed to box * 90 / text: the letters take about nine tenths of
    // the box, all of them inside it.
    const QPair<int, int> ink = inkColumns(fitted);
    QVERIFY(ink.first >= box.left());
    QVERIFY2(ink.second <= box.right(), qPrintable(QStringLiteral("ink to %1, box to %2").arg(ink.second).arg(box.right())));
    const int inkWidth = ink.second - ink.first + 1;
    // The tolerance covers the blank sides of letters and rounding. A text 130 wide in a box of 65
    // should leave 58 pixels of ink, give or take 4 + 65 / 20 = 7.
    QVERIFY2(qAbs(inkWidth - boxWidth * 9 / 10) <= 4 + boxWidth / 20,
             qPrintable(QStringLiteral("ink %1 px in a box of %2 px").arg(inkWidth).arg(boxWidth)));
    // A natural width of 130 at stretch 80 makes a box of 52. The new stretch is 52 * 90 / 130 =
    // 36; taken from the narrowed 104 it would be 45, and letters 58 wide would overrun the box.
    // Ink cut at the edge still passes the check against box.right(), so here it must end before
    // 95 percent of the box.
    if (stretch != 100)
        QVERIFY2(ink.second < box.left() + boxWidth * 95 / 100,
                 qPrintable(QStringLiteral("ink to %1, box to %2").arg(ink.second).arg(box.right())));
}

void TstTextHelpers::fittedTextNothingToDraw()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    const QImage blank = render(font, [](QPainter &) {});
    // With a width of zero or less nothing can be fitted, and an empty text has no width to divide
    // by.
    for (const QRect &box : {QRect(10, 5, 0, 30), QRect(10, 5, -4, 30)}) {
        QVERIFY(render(font, [&](QPainter &p) { drawFittedText(&p, box, 0, QString()); }) == blank);
        QVERIFY(render(font, [&](QPainter &p) { drawFittedText(&p, box, 0, QStringLiteral("x")); })
                == blank);
    }
}

// The rows and columns of the picture that hold ink (any pixel not white):
// its bounding rectangle, null for none.
static QRect inkRect(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 250)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

void TstTextHelpers::lettersStayInTheBox_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QSize>("box");

    // The unit's stand-in for Tahoma gives its lines less height than its
    // capitals' marks take.
    QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")) >= 0);
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    // The vowel of "Off" lies before its consonant's advance.
    QTest::newRow("Thai vowel left of the line") << "Loma" << 30 << QString::fromUtf8("\u0e1b\u0e34\u0e14") << left
                                                 << QSize(80, 50);
    // A tone mark stacked over a vowel, in a row lower than Thai lines.
    QTest::newRow("Thai marks above a bottom-aligned line")
        << "Loma" << 18 << QString::fromUtf8("\u0e17\u0e31\u0e49\u0e07\u0e2b\u0e21\u0e14")
        << int(Qt::AlignHCenter | Qt::AlignBottom) << QSize(80, 24);
    QTest::newRow("caron above a centred line") << "Tahoma" << 30 << QString::fromUtf8("\u0160tart syst\u00e9mu")
                                                << left << QSize(240, 37);
    QTest::newRow("dotted capital above a centred line") << "Tahoma" << 30 << QString::fromUtf8("VT HDD \u0130yi")
                                                         << left << QSize(200, 36);
}

// A text whose letters fit the box is drawn whole, wherever the alignment
// would put part of them: no part of a letter is cut at the box's edge.
void TstTextHelpers::lettersStayInTheBox()
{
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(QString, text);
    QFETCH(int, flags);
    QFETCH(QSize, box);

    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(true);
    auto picture = [&](const std::function<void(QPainter &)> &draw) {
        QImage image(400, 120, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        draw(painter);
        return image;
    };
    // The letters as a whole, drawn where nothing cuts them.
    const QRect whole = inkRect(picture([&](QPainter &p) {
        p.drawText(QRect(0, 0, 400, 120), Qt::AlignCenter, text);
    }));
    // The offset leaves white space around the box. The largest rows reach column 279 and row 79
    // of a 400 by 120 picture, so ink that strays outside is still found.
    const QRect at(QPoint(40, 30), box);
    // This is a precondition of the row: if the letters were larger than the box, the checks below
    // would prove nothing.
    QVERIFY2(whole.width() <= box.width() && whole.height() <= box.height(),
             qPrintable(QStringLiteral("letters %1x%2").arg(whole.width()).arg(whole.height())));
    for (const auto draw : {drawFittedText, drawBoxText}) {
        const QRect ink = inkRect(picture([&](QPainter &p) { draw(&p, at, flags, text); }));
        // contains is false for a null rectangle, so a text that was not drawn at all fails here
        // too.
        QVERIFY2(at.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y())
                                                  .arg(ink.width()).arg(ink.height())));
        // Cut letters also lie inside the box, so the ink must keep its full size, within one
        // pixel for a different position on the pixel grid.
        QVERIFY2(qAbs(ink.width() - whole.width()) <= 1 && qAbs(ink.height() - whole.height()) <= 1,
                 qPrintable(QStringLiteral("ink %1x%2 of %3x%4").arg(ink.width()).arg(ink.height())
                                .arg(whole.width()).arg(whole.height())));
    }
}

void TstTextHelpers::decimal_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    // Surplus digits are cut, not rounded: 2.99 with one decimal gives 2.9. A fraction of zeros
    // disappears, so 1.0 gives 1, yet 1.5 with two decimals keeps its zero as 1.50. When only zero
    // remains the sign goes as well, so -0.04 gives 0.
    QTest::newRow("-0.25/2") << -0.25 << 2 << "-0.25";
    QTest::newRow("0.25/2") << 0.25 << 2 << "0.25";
    QTest::newRow("0.5/1") << 0.5 << 1 << "0.5";
    QTest::newRow("-0.5/1") << -0.5 << 1 << "-0.5";
    QTest::newRow("1.0/1") << 1.0 << 1 << "1";
    QTest::newRow("-1.0/1") << -1.0 << 1 << "-1";
    QTest::newRow("2.0/1") << 2.0 << 1 << "2";
    QTest::newRow("-64.0/1") << -64.0 << 1 << "-64";
    QTest::newRow("0.04/1") << 0.04 << 1 << "0";
    QTest::newRow("-0.04/1") << -0.04 << 1 << "0";
    QTest::newRow("1.05/2") << 1.05 << 2 << "1.05";
    QTest::newRow("1.5/2") << 1.5 << 2 << "1.50";
    QTest::newRow("-1.5/1") << -1.5 << 1 << "-1.5";
    QTest::newRow("2.99/1 cut") << 2.99 << 1 << "2.9";
    // In binary 0.29 * 100 comes out just below 29, so a bare cut would give 0.28.
    QTest::newRow("0.29/2 binary form") << 0.29 << 2 << "0.29";
    QTest::newRow("4.35/2 binary form") << 4.35 << 2 << "4.35";
    QTest::newRow("931.5/1") << 931.5 << 1 << "931.5";
    QTest::newRow("7.9/0") << 7.9 << 0 << "7";
    QTest::newRow("-12.34/1") << -12.34 << 1 << "-12.3";
    QTest::newRow("-0.25/1") << -0.25 << 1 << "-0.2";
    QTest::newRow("-7.9/0") << -7.9 << 0 << "-7";
    // 1e19 is above the largest signed 64-bit number, about 9.22e18, and its digits are still
    // expected in full.
    QTest::newRow("-1e19/1 beyond the counter") << -1e19 << 1 << "-10000000000000000000";
    QTest::newRow("1e19/2 beyond the counter") << 1e19 << 2 << "10000000000000000000";
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << 1 << "-inf";
}

void TstTextHelpers::decimal()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(formatDecimal(value, decimals), text);
}

// Whatever the value, the text carries at most one sign, in front.
void TstTextHelpers::decimalOneSign()
{
    // The values lie near zero and on both sides of the signed 64-bit limit. The decimals shift
    // that edge: -9.2e17 scaled by 10 is still inside, scaled by 100 it is not.
    const double values[] = {-0.0, -0.04, -0.05, -0.5, -0.95, -1.05, -9.99, -123.456, -1e9, -9.2e17,
                             -9.3e18, -1e19, -1e300, -std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::lowest()};
    for (double v : values) {
        for (int decimals = 0; decimals <= 9; ++decimals) {
            const QString text = formatDecimal(v, decimals);
            // As no minus may follow the first character, an exponent such as e-05 fails as well.
            QVERIFY2(text.count(QLatin1Char('-')) <= 1 && !text.mid(1).contains(QLatin1Char('-')),
                     qPrintable(QStringLiteral("%1/%2: %3").arg(v).arg(decimals).arg(text)));
            QVERIFY2(!text.isEmpty() && text != QLatin1String("-0"), qPrintable(text));
        }
    }
}

void TstTextHelpers::resolution_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QString>("label");

    // A name needs both dimensions to match: 944x480 is 960H, but 944x240 belongs to no pair and
    // is written out in numbers.
    QTest::newRow("1080P") << 1920 << 1080 << "1080P";
    QTest::newRow("720P") << 1280 << 720 << "720P";
    QTest::newRow("960H 944x480") << 944 << 480 << "960H";
    QTest::newRow("960H 960x576") << 960 << 576 << "960H";
    QTest::newRow("D1 720x576") << 720 << 576 << "D1";
    QTest::newRow("D1 704x480") << 704 << 480 << "D1";
    QTest::newRow("2CIF 720x240") << 720 << 240 << "2CIF";
    QTest::newRow("2CIF 704x288") << 704 << 288 << "2CIF";
    QTest::newRow("CIF 352x288") << 352 << 288 << "CIF";
    QTest::newRow("CIF 360x240") << 360 << 240 << "CIF";
    QTest::newRow("944x240") << 944 << 240 << "944x240";
    QTest::newRow("352x576") << 352 << 576 << "352x576";
    QTest::newRow("1280x1024") << 1280 << 1024 << "1280x1024";
    QTest::newRow("960x1080") << 960 << 1080 << "960x1080";
}

void TstTextHelpers::resolution()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QString, label);
    QCOMPARE(resolutionLabel(w, h), label);
}

void TstTextHelpers::utf8Buf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("stored");

    const QString ae = QStringLiteral("\u00e4");
    // The size includes the terminating zero, so 8 leaves seven bytes for text.
    QTest::newRow("11 bytes into 8") << "abcdefghijk" << 8 << QByteArray("abcdefg");
    QTest::newRow("size 1") << "abc" << 1 << QByteArray("");
    QTest::newRow("exact fit") << "abcdefg" << 8 << QByteArray("abcdefg");
    // The a, the two-byte letter and the zero need 4 bytes. In 3 the letter is dropped whole
    // rather than halved.
    QTest::newRow("2-byte char would split") << "a" + ae << 3 << QByteArray("a");
    QTest::newRow("2-byte char fits") << "a" + ae << 4 << QByteArray("a\xc3\xa4");
    // Nine bytes of text meet seven free ones: two characters take six and the seventh stays
    // unused.
    QTest::newRow("3-byte chars") << QStringLiteral("\u65e5\u672c\u8a9e") << 8
                                  << QByteArray("\xe6\x97\xa5\xe6\x9c\xac");
    QTest::newRow("4-byte char") << QStringLiteral("x\U0001F600") << 5 << QByteArray("x");
    QTest::newRow("4-byte char fits") << QStringLiteral("x\U0001F600") << 6
                                      << QByteArray("x\xf0\x9f\x98\x80");
}

void TstTextHelpers::utf8Buf()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(QByteArray, stored);

    char buf[16];
    // The X filling makes stray writes visible: the field must be zero from its text up to size,
    // and X must remain from there on.
    memset(buf, 'X', sizeof(buf));
    QCOMPARE(toUtf8Buf(buf, text, size), 0);
    QCOMPARE(QByteArray(buf), stored);
    // The field is zero past its text: a shorter text leaves no old bytes.
    for (int i = stored.size(); i < size; ++i)
        QCOMPARE(buf[i], '\0');
    for (int i = size; i < int(sizeof(buf)); ++i)
        QCOMPARE(buf[i], 'X');  // nothing past the field
    QCOMPARE(fromUtf8Str(buf), QString::fromUtf8(stored));
}

void TstTextHelpers::utf8Str()
{
    const QString longText(200, QChar(0xE9));  // 400 bytes of UTF-8
    // 127 letters of two bytes make 254, so the cut falls between two characters.
    const QByteArray mine(toUtf8Str(longText));
    QCOMPARE(mine.size(), 254);
    QCOMPARE(QString::fromUtf8(mine), QString(127, QChar(0xE9)));

    // Each thread has its own buffer.
    const char *kept = toUtf8Str(QStringLiteral("main"));
    // The join ensures that the other thread has made its call before kept is read; a shared
    // buffer would then show the wrong text.
    std::thread other([] { toUtf8Str(QStringLiteral("other thread")); });
    other.join();
    QCOMPARE(QByteArray(kept), QByteArray("main"));
    QCOMPARE(fromUtf8Str(nullptr), QString());
}

void TstTextHelpers::localCodec_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("local");

    QTest::newRow("latin-1") << QByteArray("ISO-8859-1") << QStringLiteral("\u00e4\u00f6\u00fc")
                             << 3 << QByteArray("\xe4\xf6");
    // Each character takes two bytes here, so the five free bytes hold two of them and one byte is
    // left over.
    QTest::newRow("shift-jis whole chars")
        << QByteArray("Shift-JIS") << QStringLiteral("\u65e5\u672c\u8a9e") << 6
        << QByteArray("\x93\xfa\x96\x7b");
    QTest::newRow("utf-8 locale") << QByteArray("UTF-8") << QStringLiteral("\u00e4\u00e4") << 4
                                  << QByteArray("\xc3\xa4");
}

void TstTextHelpers::localCodec()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(QByteArray, local);

    // codecForName returns null for a codec that Qt does not know. Passing that on would select
    // the default codec and test something else, so it is checked first.
    QTextCodec *c = QTextCodec::codecForName(codec);
    QVERIFY(c);
    QTextCodec::setCodecForLocale(c);

    char buf[16];
    QCOMPARE(toLocalBuf(buf, text, size), 0);
    QCOMPARE(QByteArray(buf), local);
    // local holds the shortened text, so decoding it gives only the beginning of text; half a
    // character at its end would break the match.
    const QString decoded = fromLocalStr(local.constData());
    QVERIFY(text.startsWith(decoded));
    QCOMPARE(QByteArray(toLocalStr(text)), c->fromUnicode(text));

    char again[16];
    // Bytes that already fit come through unchanged. Going to UTF-8 can lengthen them: the two
    // Latin-1 letters become four bytes, hence the whole array is offered there.
    QCOMPARE(localToLocalBuf(again, local.constData(), size), 0);
    QCOMPARE(QByteArray(again), local);
    QCOMPARE(localToUtf8Buf(again, local.constData(), sizeof(again)), 0);
    QCOMPARE(QByteArray(again), decoded.toUtf8());

    // Null returns the locale codec to Qt's default.
    QTextCodec::setCodecForLocale(nullptr);
}

DVR_TEST_MAIN(TstTextHelpers)
#include "tst_texthelpers.moc"
