// The POS text view: rows from the font, the owner's fill protocol and what
// is painted.
#include <QFontMetrics>
#include <QtTest>

#include "tposview.h"
#include "viewfixture.h"
#include "testmain.h"

class TstPosView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { loadSkin(); }
    void rowsFillTheWidget();
    void tooLowForOneRow();
    void paintsOneRowPerLine();
    void clearKeepsRows();
};

static int fontRow() { return QFontMetrics(QApplication::font()).height() + 2; }

void TstPosView::rowsFillTheWidget()
{
    const int h = fontRow() * 8 + 3;
    TPosView v(nullptr, 0, QSize(300, h));
    QCOMPARE(v.m_maxLine, 7);
    QCOMPARE(v.m_lineH, h / 8);
    v.setMaxLine(7);
    QCOMPARE(v.m_maxLine, 8);
}

void TstPosView::tooLowForOneRow()
{
    TPosView v(nullptr, 0, QSize(100, 3));
    QCOMPARE(v.m_maxLine, 0);
    QCOMPARE(v.m_lineH, 3);
    QImage img = v.grab().toImage(); // paints without dividing by zero
    QVERIFY(!img.isNull());
}

// The row colour and whether any text pixel lies in row i.
static bool rowHasText(const QImage &img, int y0, int h, int w, const QColor &text)
{
    for (int y = y0 + 1; y < y0 + h - 1; ++y)
        for (int x = 4; x < w - 4; ++x)
            if (img.pixelColor(x, y).rgb() == text.rgb())
                return true;
    return false;
}

void TstPosView::paintsOneRowPerLine()
{
    TPosView v(nullptr, 0, QSize(300, fontRow() * 8));
    // The owner's protocol: clear, lines, one row per line, repaint.
    v.clear();
    v.m_textLines = QStringLiteral("COFFEE  2.50\nTEA  1.80\nTOTAL  4.30").split('\n');
    v.setMaxLine(v.m_textLines.size() - 1);
    QCOMPARE(v.m_maxLine, 3);
    shot(&v, "posview_three");
    const QImage img = v.grab().toImage();
    const QColor base = g_res->color(CLR_CTRL_BASE);
    const QColor text = g_res->color(CLR_CTRL_TEXT);
    const int lh = v.m_lineH;
    QCOMPARE(img.pixelColor(150, lh / 2 + 1).rgb(), base.darker(120).rgb()); // first row darker
    QCOMPARE(img.pixelColor(150, lh + 2).rgb(), base.rgb());
    for (int i = 0; i < 3; ++i)
        QVERIFY2(rowHasText(img, i * lh, lh, 300, text), qPrintable(QString::number(i)));
    // The closing line under the third row; below it plain base.
    QCOMPARE(img.pixelColor(150, 3 * lh).rgb(), text.rgb());
    QCOMPARE(img.pixelColor(150, 4 * lh + lh / 2).rgb(), base.rgb());
}

void TstPosView::clearKeepsRows()
{
    TPosView v(nullptr, 0, QSize(300, fontRow() * 8));
    v.m_textLines = QStringList{"A", "B", "C", "D"};
    v.setMaxLine(3);
    v.clear();
    QCOMPARE(v.m_maxLine, 4);
    const QImage img = v.grab().toImage();
    const QColor text = g_res->color(CLR_CTRL_TEXT);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!rowHasText(img, i * v.m_lineH, v.m_lineH, 300, text));
    QCOMPARE(img.pixelColor(150, 4 * v.m_lineH).rgb(), text.rgb());
}

DVR_TEST_MAIN(TstPosView)
#include "tst_posview.moc"
