#include "sandbox.h"
#include "tres.h"

#include <QImage>
#include <QSet>
#include <QtTest>

// The skin image that the build draws, cut with the table of the program.
class TestSkinImage : public QObject
{
    Q_OBJECT
private slots:
    void rectsLieInsideAndApart();
    void everyColourIsOpaqueAndDistinct();
};

static QRect rectOf(const SkinRect &r)
{
    return QRect(r.x, r.y, r.w, r.h);
}

void TestSkinImage::rectsLieInsideAndApart()
{
    const QImage img(QStringLiteral(DVR_SKIN_IMAGE));
    QCOMPARE(img.size(), QSize(SKIN_IMAGE_W, SKIN_IMAGE_H));
    const QRect all = img.rect();
    QVERIFY(all.contains(rectOf(styleRectOutputWide)));
    for (int a = PIX_FIRST; a <= PIX_LAST; ++a) {
        const QRect ra = rectOf(styleRects[a - PIX_FIRST]);
        QVERIFY2(all.contains(ra), qPrintable(QString::number(a)));
        QVERIFY2(!ra.intersects(rectOf(styleRectOutputWide)), qPrintable(QString::number(a)));
        for (int b = a + 1; b <= PIX_LAST; ++b) {
            // The setup page background is the page area of the setup window.
            if (a == PIX_SETUP_BG && b == PIX_PAGE_BG)
                continue;
            QVERIFY2(!ra.intersects(rectOf(styleRects[b - PIX_FIRST])),
                     qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
        }
    }
}

void TestSkinImage::everyColourIsOpaqueAndDistinct()
{
    Sandbox box;
    TRes res;
    QCOMPARE(res.makeStyle(QStringLiteral(DVR_SKIN_IMAGE)), 1);
    QCOMPARE(res.pixmap(PIX_BUTTON)->size(), QSize(340, 25));
    for (int c = 0; c < CLR_COUNT; ++c)
        QVERIFY2(res.color(c).isValid() && res.color(c).alpha() == 255, qPrintable(QString::number(c)));
    // Titles and texts of a window differ, and text stands out from the fills.
    QVERIFY(res.color(CLR_PAGE_TITLE) != res.color(CLR_PAGE_TEXT));
    QVERIFY(res.color(CLR_CTRL_TEXT) != res.color(CLR_CTRL_BASE));
    QVERIFY(res.color(CLR_CTRL_FOCUS) != res.color(CLR_CTRL_FRAME));
    // Every pixmap but the swatches and the 1x1 one carries a picture.
    QSet<int> swatches;
    for (int c = 0; c < CLR_SAMPLED; ++c)
        swatches.insert(skinColorSwatch[c]);
    for (int id = PIX_FIRST; id <= PIX_LAST; ++id) {
        if (swatches.contains(id) || id == 63)
            continue;
        const QImage pic = res.pixmap(id)->toImage().convertToFormat(QImage::Format_ARGB32);
        bool drawn = false;
        for (int y = 0; y < pic.height() && !drawn; ++y)
            for (int x = 0; x < pic.width() && !drawn; ++x)
                drawn = qAlpha(pic.pixel(x, y)) > 0;
        QVERIFY2(drawn, qPrintable(QString::number(id)));
    }
}

QTEST_MAIN(TestSkinImage)
#include "tst_skinimage.moc"
