#include "sandbox.h"
#include "tres.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtTest>

#include "contrast.h"
#include "testmain.h"

// The skin image that the build draws, cut with the table of the program.
class TestSkinImage : public QObject
{
    Q_OBJECT
private slots:
    void rectsLieInsideAndApart();
    void everyColourIsOpaqueAndDistinct();
    void focusedFrameStandsOut_data();
    void focusedFrameStandsOut();
    void disabledFrameStandsApart_data();
    void disabledFrameStandsApart();
    void shownAndFocusedDiffer_data();
    void shownAndFocusedDiffer();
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

// Frame `frame` (0 normal, 1 focused, 3 disabled) of a four-frame strip, laid
// over the setup page's background as the screens show it.
static QImage stripFrame(int id, int frame)
{
    static const QImage img(QStringLiteral(DVR_SKIN_IMAGE));
    const QRect strip = rectOf(styleRects[id - PIX_FIRST]);
    const QRect page = rectOf(styleRects[PIX_PAGE_BG - PIX_FIRST]);
    const int w = strip.width() / 4;
    QImage out(w, strip.height(), QImage::Format_ARGB32);
    out.fill(img.pixelColor(page.center()));
    QPainter p(&out);
    p.drawImage(QPoint(0, 0), img.copy(strip.x() + frame * w, strip.y(), w, strip.height()));
    return out;
}

static void addStrips(bool faces)
{
    QTest::addColumn<int>("id");
    const struct { const char *name; int id; bool face; } strips[] = {
        {"push button", PIX_BUTTON, true},
        {"previous arrow", PIX_ARROW_LEFT, true},
        {"list arrow", PIX_LIST_ARROW_0, true},
        {"PTZ bar button", PIX_PTZBAR_BTN, true},
        {"menu tab shown", PIX_MENU_ICON_0, true},
        {"menu tab", PIX_MENU_ICON_0 + 1, true},
        {"page button shown", PIX_MENU_TAB_0, true},
        {"page button", PIX_MENU_TAB_1, true},
        {"sub-window button", PIX_SUB_BTN_1, true},
        {"camera tab", PIX_TAB_OFF, true},
        {"camera tab shown", PIX_TAB_ON, true},
        {"check box", PIX_CHECK_OFF, true},
        {"check box checked", PIX_CHECK_ON, true},
        {"layout button", PIX_LAYOUT_BTN_0, true},
        {"layout button on", PIX_LAYOUT_BTN_0 + 1, true},
        {"playback key", PIX_SMALL_BTN_0, false},
        {"audio icon", 35, false},
        {"split icon", 37, false},
    };
    for (const auto &s : strips)
        if (s.face || !faces)
            QTest::newRow(s.name) << s.id;
}

// The focus ring of `focused` stands out 3:1 from `other` in the middle of
// every edge.
static void ringStandsOut(const QImage &focused, const QImage &other)
{
    const int w = other.width(), h = other.height();
    for (const QPoint &at : {QPoint(1, h / 2), QPoint(w - 2, h / 2), QPoint(w / 2, 1), QPoint(w / 2, h - 2)}) {
        const double r = contrastRatio(focused.pixelColor(at), other.pixelColor(at));
        QVERIFY2(r >= 3.0, qPrintable(QStringLiteral("at %1,%2: %3").arg(at.x()).arg(at.y()).arg(r)));
    }
}

void TestSkinImage::focusedFrameStandsOut_data()
{
    addStrips(false);
}

// The focus ring along every edge of the focused frame stands out from the
// normal frame's pixels by 3:1.
void TestSkinImage::focusedFrameStandsOut()
{
    QFETCH(int, id);
    ringStandsOut(stripFrame(id, 1), stripFrame(id, 0));
}

void TestSkinImage::disabledFrameStandsApart_data()
{
    addStrips(true);
}

// A disabled face is filled unlike the normal one: 2:1 inside its top edge.
void TestSkinImage::disabledFrameStandsApart()
{
    QFETCH(int, id);
    const QImage normal = stripFrame(id, 0);
    const QImage disabled = stripFrame(id, 3);
    const QPoint at(normal.width() / 2, 3);
    const double r = contrastRatio(disabled.pixelColor(at), normal.pixelColor(at));
    QVERIFY2(r >= 2.0, qPrintable(QString::number(r)));
}

void TestSkinImage::shownAndFocusedDiffer_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("other");
    QTest::newRow("menu tabs") << int(PIX_MENU_ICON_0) << PIX_MENU_ICON_0 + 1;
    QTest::newRow("page buttons") << int(PIX_MENU_TAB_0) << int(PIX_MENU_TAB_1);
    QTest::newRow("camera tabs") << int(PIX_TAB_ON) << int(PIX_TAB_OFF);
}

// In a row of tabs, the shown one and the focused one look different: the
// focused one's ring stands out 3:1 where the shown one has its edge.
void TestSkinImage::shownAndFocusedDiffer()
{
    QFETCH(int, shown);
    QFETCH(int, other);
    ringStandsOut(stripFrame(other, 1), stripFrame(shown, 0));
}

DVR_TEST_MAIN(TestSkinImage)
#include "tst_skinimage.moc"
