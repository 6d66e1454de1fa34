// Contrast of the screens' own colours on the generated skin: texts read
// from 4.5:1 against what they are drawn on, focus marks stand out from
// 3:1 against the look they replace, disabled fills differ clearly from
// enabled ones.  Each row names a pair of colours as the screens draw it.
#include <QApplication>
#include <QPalette>
#include <QtTest>

#include "contrast.h"
#include "sandbox.h"
#include "tbackupwnd.h"
#include "tcalendar.h"
#include "tres.h"
#include "tsetupschedule.h"
#include "tstyle.h"
#include "testmain.h"

class TestContrast : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void ratio_data();
    void ratio();
    void colourPairs_data();
    void colourPairs();

private:
    Sandbox *m_box = nullptr;
};

namespace {

QColor skin(int clr)
{
    return g_res->color(clr);
}

// The centre of a window background of the skin.
QColor background(int pix)
{
    const QPixmap *p = g_res->pixmap(pix);
    return p->toImage().pixelColor(p->width() / 2, p->height() / 2);
}

// The fills behind the calendar's weekday names and behind an unmarked
// Sunday's number (the first of the second row), as the calendar draws them.
struct CalendarFills {
    QColor band, sunday;
};

CalendarFills calendarFills()
{
    TCalendar c(nullptr, 0, QSize(175, 200));
    c.init();
    const QImage img = c.grab().toImage();
    return {img.pixelColor(c.width() / 2, c.height() / 8 + 2),
            img.pixelColor(c.cellRect(7).topLeft() + QPoint(2, 2))};
}

} // namespace

void TestContrast::initTestCase()
{
    m_box = new Sandbox;
    g_res = new TRes;
    QCOMPARE(g_res->makeStyle(QStringLiteral(DVR_SKIN_IMAGE)), 1);
}

void TestContrast::cleanupTestCase()
{
    delete g_res;
    g_res = nullptr;
    delete m_box;
}

void TestContrast::ratio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same colour") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
    QTest::newRow("red on black") << QColor(255, 0, 0) << QColor(Qt::black) << 5.25;
    QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
}

void TestContrast::ratio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
    const QColor dark(16, 16, 16);
    QCOMPARE(readableOn(a, dark, Qt::white),
             contrastRatio(a, dark) >= contrastRatio(a, Qt::white) ? dark : QColor(Qt::white));
}

void TestContrast::colourPairs_data()
{
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<double>("least");

    // Texts.
    QTest::newRow("control text on a control") << skin(CLR_CTRL_TEXT) << skin(CLR_CTRL_BASE) << 4.5;
    QPalette pal;
    TStyle().polish(pal);
    QTest::newRow("marked row of an open list")
        << pal.color(QPalette::Active, QPalette::HighlightedText)
        << pal.color(QPalette::Active, QPalette::Highlight) << 4.5;
    // The calendar's month, its pop-up's numbers, the schedule legend.
    QTest::newRow("text on a control-frame band") << skin(CLR_CTRL_BASE) << skin(CLR_CTRL_FRAME) << 4.5;
    const CalendarFills cal = calendarFills();
    QTest::newRow("calendar weekday names") << skin(CLR_CTRL_BASE) << cal.band << 4.5;
    QTest::newRow("calendar Sunday name") << QColor(0, 0, 255) << cal.band << 4.5;
    QTest::newRow("calendar Sundays") << QColor(0, 0, 255) << cal.sunday << 4.5;
    QTest::newRow("calendar days with recordings") << skin(CLR_CTRL_FOCUS) << skin(CLR_CTRL_BASE) << 4.5;
    QTest::newRow("calendar days of overlapping sets") << QColor(255, 0, 0) << skin(CLR_CTRL_BASE) << 4.5;
    for (int g = 0; g < 4; ++g)
        QTest::addRow("schedule group %c", 'A' + g)
            << TSetupSchedule::groupLetterColor(g) << TSetupSchedule::groupSwatch(g) << 4.5;
    QTest::newRow("backup status on the progress bar")
        << TBackupWnd::statusColor() << TBackupWnd::progressColor() << 4.5;
    QTest::newRow("backup status beside the progress bar")
        << TBackupWnd::statusColor() << background(PIX_BACKUP_BG) << 4.5;
    QTest::newRow("page text") << skin(CLR_PAGE_TEXT) << background(PIX_PAGE_BG) << 4.5;

    // Focus marks against the look they replace.
    QTest::newRow("focus frame of a field") << skin(CLR_CTRL_FOCUS) << skin(CLR_CTRL_FRAME) << 3.0;
    QTest::newRow("focus frame on a page") << skin(CLR_CTRL_FOCUS) << background(PIX_PAGE_BG) << 3.0;

    // Disabled fills against enabled ones.
    QTest::newRow("disabled control") << skin(CLR_CTRL_DISABLED) << skin(CLR_CTRL_BASE) << 2.0;
    QTest::newRow("text of a disabled control") << skin(CLR_CTRL_TEXT) << skin(CLR_CTRL_DISABLED) << 3.0;
}

void TestContrast::colourPairs()
{
    QFETCH(QColor, fore);
    QFETCH(QColor, back);
    QFETCH(double, least);
    const double r = contrastRatio(fore, back);
    QVERIFY2(r >= least, qPrintable(QStringLiteral("%1 on %2: %3").arg(fore.name(), back.name())
                                        .arg(r, 0, 'f', 2)));
}

DVR_TEST_MAIN(TestContrast)
#include "tst_contrast.moc"
