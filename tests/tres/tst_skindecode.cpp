// The skin parts decoded row by row against the same parts cut from the
// image Qt reads whole, for every form a skin image may be stored in, for
// rects that reach past the image, and for files that are no image.
#include "skindecode.h"

#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>
#include "testmain.h"

namespace {

// A picture with every channel varying and some transparent pixels.
QImage pattern(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba((x * 7 + y) & 0xff, (y * 5) & 0xff, (x ^ y) & 0xff,
                                     (x + y) % 5 == 0 ? 0 : 255 - (x & 0x3f)));
    return img;
}

const SkinRect kRects[] = {
    {0, 0, 10, 4},      // top left corner
    {13, 7, 20, 9},     // inside
    {30, 20, 20, 10},   // past the right and bottom edges
    {-5, -3, 8, 6},     // before the top left corner
    {5, 5, 0, 4},       // no width
};
const int kCount = int(sizeof kRects / sizeof kRects[0]);

} // namespace

class TestSkinDecode : public QObject
{
    Q_OBJECT

private slots:
    void sameAsWholeImage_data();
    void sameAsWholeImage();
    void notAnImage_data();
    void notAnImage();
};

void TestSkinDecode::sameAsWholeImage_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("fileFormat");
    QTest::newRow("PNG with alpha") << int(QImage::Format_ARGB32) << QByteArray("png");
    QTest::newRow("PNG without alpha") << int(QImage::Format_RGB32) << QByteArray("png");
    QTest::newRow("PNG with a palette") << int(QImage::Format_Indexed8) << QByteArray("png");
    QTest::newRow("PNG in grey") << int(QImage::Format_Grayscale8) << QByteArray("png");
    QTest::newRow("PNG of 16-bit channels") << int(QImage::Format_RGBA64) << QByteArray("png");
    QTest::newRow("BMP") << int(QImage::Format_RGB32) << QByteArray("bmp");
}

void TestSkinDecode::sameAsWholeImage()
{
    QFETCH(int, format);
    QFETCH(QByteArray, fileFormat);
    QTemporaryDir dir;
    const QString path = dir.path() + "/skin." + fileFormat;
    const QImage source = pattern(40, 25).convertToFormat(QImage::Format(format));
    QImageWriter writer(path, fileFormat);
    QVERIFY2(writer.write(source), qPrintable(writer.errorString()));

    const QImage whole = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!whole.isNull());
    const SkinCuts cuts = decodeSkinParts(path, kRects, kCount);
    QVERIFY(cuts.ok);
    QCOMPARE(cuts.width, 40);
    QCOMPARE(cuts.height, 25);
    QCOMPARE(int(cuts.parts.size()), kCount);
    for (int i = 0; i < kCount; ++i) {
        const QImage expected = whole.copy(QRect(kRects[i].x, kRects[i].y, kRects[i].w, kRects[i].h));
        const QImage &part = cuts.parts[size_t(i)];
        QCOMPARE(part.size(), expected.size());
        // Each part comes in the form a pixmap keeps: RGB32 when it is
        // wholly opaque, else premultiplied.
        bool opaque = true;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                opaque = opaque && qAlpha(expected.pixel(x, y)) == 255;
        if (!part.isNull())
            QCOMPARE(part.format(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(part.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     == expected.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 qPrintable(QString::number(i)));
    }
}

void TestSkinDecode::notAnImage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("text") << QByteArray("not an image at all");
    QByteArray cut;
    {
        QBuffer buf(&cut);
        buf.open(QIODevice::WriteOnly);
        pattern(40, 25).save(&buf, "png");
    }
    QTest::newRow("PNG cut short") << cut.left(cut.size() / 2);
}

void TestSkinDecode::notAnImage()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.path() + "/img_res.png";
    if (!bytes.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const SkinCuts cuts = decodeSkinParts(path, kRects, kCount);
    QVERIFY(!cuts.ok);
    QCOMPARE(cuts.width, 0);
    QCOMPARE(cuts.height, 0);
}

DVR_TEST_GUILESS_MAIN(TestSkinDecode)
#include "tst_skindecode.moc"
