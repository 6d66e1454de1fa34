/*
 * Paints single controls with the style that TRes builds from a skin fixture and compares pixels
 * and palette entries with the colours of that same TRes. initTestCase writes the fixture, builds
 * the style and publishes the object through g_res; the tests share it through m_res until
 * cleanupTestCase. A drawing test fills a style option by hand, paints into a white image and
 * reads pixels after the painter's scope has closed, so no window has to be shown.
 */
#include "sandbox.h"
#include "skinfixture.h"
#include "tres.h"
#include "tstyle.h"
#include "unitpath.h"

#include <QPainter>
#include <QSlider>
#include <QStyleOption>
#include <QtTest>
#include "testmain.h"

// Qt Test skips the tests when initTestCase fails, so a test may use m_res without checking it.
class TestTStyle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void paletteFromControlColors();
    void installedStyleSetsApplicationPalette();
    void lineEditFrame_data();
    void lineEditFrame();
    void focusRectOutsideControl();
    void focusFrameOnTheEdge_data();
    void focusFrameOnTheEdge();
    void scrollBarSliderIsSolid();
    void scrollBarArrowInset();
    void sliderGrooveFollowsTicks();
    void sliderHandleLockedWithFocus();

private:
    QImage canvas(const QSize &size) const;
    QColor clr(int id) const { return m_res->color(id); }
    Sandbox *m_box = nullptr;
    TRes *m_res = nullptr;
};

void TestTStyle::initTestCase()
{
    m_box = new Sandbox;
    const QString path = unitPath("/dvr/img_res.png");
    QVERIFY(writeSkinFixture(path));
    m_res = new TRes;
    g_res = m_res;
    QCOMPARE(m_res->makeStyle(path), 1);
}

void TestTStyle::cleanupTestCase()
{
    // The global is cleared before the object goes, so that g_res is not left pointing to a
    // deleted TRes.
    g_res = nullptr;
    delete m_res;
    delete m_box;
}

QImage TestTStyle::canvas(const QSize &size) const
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::white);
    return img;
}

void TestTStyle::paletteFromControlColors()
{
    QPalette pal;
    // polish changes the palette in place. The colour groups are checked separately because they
    // differ: Light takes the frame colour when inactive but the disabled colour when disabled,
    // while disabled Text keeps the normal text colour.
    m_res->style()->polish(pal);
    QCOMPARE(pal.color(QPalette::Active, QPalette::Base), clr(CLR_CTRL_BASE));
    QCOMPARE(pal.color(QPalette::Inactive, QPalette::Button), clr(CLR_CTRL_BASE));
    QCOMPARE(pal.color(QPalette::Disabled, QPalette::Window), clr(CLR_CTRL_DISABLED));
    QCOMPARE(pal.color(QPalette::Disabled, QPalette::Text), clr(CLR_CTRL_TEXT));
    QCOMPARE(pal.color(QPalette::Active, QPalette::Highlight), clr(CLR_CTRL_FRAME));
    QCOMPARE(pal.color(QPalette::Inactive, QPalette::Light), clr(CLR_CTRL_FRAME));
    QCOMPARE(pal.color(QPalette::Disabled, QPalette::Light), clr(CLR_CTRL_DISABLED));
    QCOMPARE(pal.color(QPalette::Disabled, QPalette::Shadow), clr(CLR_CTRL_BASE));
    QCOMPARE(pal.color(QPalette::Disabled, QPalette::AlternateBase),
             clr(CLR_CTRL_DISABLED).darker(110));
}

void TestTStyle::installedStyleSetsApplicationPalette()
{
    QApplication::setStyle(m_res->style());
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Base), clr(CLR_CTRL_BASE));
    QCOMPARE(QApplication::palette().color(QPalette::Active, QPalette::Text), clr(CLR_CTRL_TEXT));
}

void TestTStyle::lineEditFrame_data()
{
    QTest::addColumn<bool>("focus");
    QTest::addColumn<int>("kbdActive");
    QTest::addColumn<int>("expected");
    // The focus colour needs focus and no active keyboard: with the flag at 1 a focused field
    // falls back to the plain frame colour.
    QTest::newRow("focused") << true << 0 << int(CLR_CTRL_FOCUS);
    QTest::newRow("focused under keyboard") << true << 1 << int(CLR_CTRL_FRAME);
    QTest::newRow("not focused") << false << 0 << int(CLR_CTRL_FRAME);
}

void TestTStyle::lineEditFrame()
{
    QFETCH(bool, focus);
    QFETCH(int, kbdActive);
    QFETCH(int, expected);
    QImage img = canvas(QSize(60, 24));
    QStyleOptionFrame opt;
    opt.rect = img.rect();
    opt.lineWidth = 2;
    opt.state = QStyle::State_Enabled | (focus ? QStyle::State_HasFocus : QStyle::State_None);
    // This colour is set on the option alone, so the last comparison shows that the field is
    // filled from the option's palette.
    opt.palette.setColor(QPalette::Base, Qt::darkCyan);
    TStyle::setKbdActive(kbdActive);
    {
        QPainter p(&img);
        m_res->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p);
    }
    // The flag is static and outlives this test. It is put back before the comparisons because a
    // failed QCOMPARE returns at once and would leave it set for later tests.
    TStyle::setKbdActive(0);
    QCOMPARE(img.pixelColor(0, 12), clr(expected));
    QCOMPARE(img.pixelColor(1, 12), clr(expected));
    QCOMPARE(img.pixelColor(30, 12), QColor(Qt::darkCyan));
}

void TestTStyle::focusRectOutsideControl()
{
    QImage img = canvas(QSize(40, 40));
    QStyleOptionFocusRect opt;
    // The control covers columns 10 to 29 and the frame lies outside it: column 9 stays free, 8
    // and 7 are painted, and 32 on the right mirrors 7.
    opt.rect = QRect(10, 10, 20, 20);
    {
        QPainter p(&img);
        m_res->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p);
    }
    QCOMPARE(img.pixelColor(7, 20), clr(CLR_CTRL_FOCUS));
    QCOMPARE(img.pixelColor(8, 20), clr(CLR_CTRL_FOCUS));
    QCOMPARE(img.pixelColor(9, 20), QColor(Qt::white));
    QCOMPARE(img.pixelColor(32, 20), clr(CLR_CTRL_FOCUS));
}

void TestTStyle::focusFrameOnTheEdge_data()
{
    QTest::addColumn<bool>("combo");
    QTest::newRow("combo box") << true;
    QTest::newRow("push button") << false;
}

// A focused combo box or push button shows the focus frame on its own edge,
// the arrow of the combo box included, as a focused line edit does.
void TestTStyle::focusFrameOnTheEdge()
{
    QFETCH(bool, combo);
    QImage img = canvas(QSize(120, 24));
    {
        QPainter p(&img);
        if (combo) {
            QStyleOptionComboBox opt;
            opt.rect = img.rect();
            opt.state = QStyle::State_Enabled | QStyle::State_HasFocus;
            opt.subControls = QStyle::SC_All;
            m_res->style()->drawComplexControl(QStyle::CC_ComboBox, &opt, &p);
        } else {
            QStyleOptionButton opt;
            opt.rect = img.rect();
            opt.state = QStyle::State_Enabled | QStyle::State_HasFocus;
            m_res->style()->drawControl(QStyle::CE_PushButton, &opt, &p);
        }
    }
    // At the sides the frame is two pixels wide, columns 0 and 1 and columns 118 and 119. For the
    // combo box the right-hand pair lies on the arrow's side, where the arrow must not paint over
    // the frame.
    for (const QPoint &at : {QPoint(0, 12), QPoint(1, 12), QPoint(118, 12), QPoint(119, 12), QPoint(60, 0),
                             QPoint(60, 23)})
        QCOMPARE(img.pixelColor(at), clr(CLR_CTRL_FOCUS));
}

void TestTStyle::scrollBarSliderIsSolid()
{
    QImage img = canvas(QSize(20, 40));
    QStyleOptionSlider opt;
    opt.rect = img.rect();
    {
        QPainter p(&img);
        m_res->style()->drawControl(QStyle::CE_ScrollBarSlider, &opt, &p);
    }
    QCOMPARE(img.pixelColor(0, 0), clr(CLR_CTRL_FRAME));
    QCOMPARE(img.pixelColor(10, 20), clr(CLR_CTRL_FRAME));
}

void TestTStyle::scrollBarArrowInset()
{
    QImage img = canvas(QSize(24, 24));
    QStyleOptionSlider opt;
    opt.rect = img.rect();
    opt.state = QStyle::State_Enabled;
    opt.palette.setColor(QPalette::ButtonText, Qt::magenta);
    opt.palette.setColor(QPalette::WindowText, Qt::magenta);
    {
        QPainter p(&img);
        m_res->style()->drawControl(QStyle::CE_ScrollBarAddLine, &opt, &p);
    }
    // The button is framed and filled; the arrow stays 4 pixels inside.
    QCOMPARE(img.pixelColor(0, 12), clr(CLR_CTRL_FRAME));
    QCOMPARE(img.pixelColor(3, 3), clr(CLR_CTRL_BASE));
    QCOMPARE(img.pixelColor(20, 20), clr(CLR_CTRL_BASE));
    // The arrow's exact shape and colour are left open: one pixel that differs from the filling is
    // enough. The scan covers 4 to 19, as 24 - 4 = 20 is already margin.
    bool arrow = false;
    for (int y = 4; y < 20; ++y)
        for (int x = 4; x < 20; ++x)
            arrow = arrow || img.pixelColor(x, y) != clr(CLR_CTRL_BASE);
    QVERIFY(arrow);
}

// The top row of the groove band drawn into a horizontal slider, counted
// from the middle of the slider's control (both depend on tick marks).
static int grooveTop(QStyle *style, QSlider::TickPosition ticks, int *length)
{
    QImage img(200, 40, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QStyleOptionSlider opt;
    opt.rect = img.rect();
    opt.orientation = Qt::Horizontal;
    opt.tickPosition = ticks;
    opt.subControls = QStyle::SC_SliderGroove;
    opt.maximum = 10;
    {
        QPainter p(&img);
        style->drawComplexControl(QStyle::CC_Slider, &opt, &p);
    }
    *length = style->pixelMetric(QStyle::PM_SliderLength, &opt);
    // Both values are read with the same option as the drawing, so the reference moves with the
    // ticks. A control that starts at row 10 with thickness 20 has its middle at 20, and a band
    // beginning at row 18 then returns -2.
    const int middle = style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove).top()
        + style->pixelMetric(QStyle::PM_SliderControlThickness, &opt) / 2;
    for (int y = 0; y < img.height(); ++y)
        if (img.pixelColor(100, y) != QColor(Qt::white))
            return y - middle;
    return -100;
}

void TestTStyle::sliderGrooveFollowsTicks()
{
    int len = 0;
    const int plain = grooveTop(m_res->style(), QSlider::NoTicks, &len);
    const int above = grooveTop(m_res->style(), QSlider::TicksAbove, &len);
    // Without ticks the band starts two rows above the middle. Ticks above move it down by an
    // eighth of the handle length in whole pixels: a length of 20 gives 20 / 8 = 2.
    QCOMPARE(plain, -2);
    QCOMPARE(above - plain, len / 8);
}

void TestTStyle::sliderHandleLockedWithFocus()
{
    QSlider slider(Qt::Horizontal);
    slider.resize(200, 30);
    slider.setProperty(TStyle::SliderLockProperty, true);
    QStyleOptionSlider opt;
    // initFrom overwrites the option's state, so it comes before the settings below. The slider is
    // never shown and has no focus of its own, hence State_HasFocus is added by hand.
    opt.initFrom(&slider);
    opt.rect = slider.rect();
    opt.orientation = Qt::Horizontal;
    opt.subControls = QStyle::SC_SliderHandle;
    opt.maximum = 10;
    opt.sliderPosition = opt.sliderValue = 5;
    opt.state |= QStyle::State_HasFocus;
    QStyle *style = m_res->style();
    const QRect handle = style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, &slider);
    QImage img = canvas(slider.size());
    {
        QPainter p(&img);
        // The lock is a property of the widget and not part of the option, so the widget has to be
        // passed along.
        style->drawComplexControl(QStyle::CC_Slider, &opt, &p, &slider);
    }
    QCOMPARE(img.pixelColor(0, 0), clr(CLR_CTRL_FOCUS));
    QCOMPARE(img.pixelColor(handle.left(), handle.center().y()), clr(CLR_CTRL_FOCUS));
    QCOMPARE(img.pixelColor(handle.center()), clr(CLR_CTRL_BASE));

    slider.setProperty(TStyle::SliderLockProperty, false);
    img = canvas(slider.size());
    {
        QPainter p(&img);
        style->drawComplexControl(QStyle::CC_Slider, &opt, &p, &slider);
    }
    // The option still says focused and only the property has changed, so the focus colour on the
    // handle depends on the lock as well.
    QCOMPARE(img.pixelColor(handle.left(), handle.center().y()), clr(CLR_CTRL_FRAME));
}

DVR_TEST_MAIN(TestTStyle)
#include "tst_tstyle.moc"
