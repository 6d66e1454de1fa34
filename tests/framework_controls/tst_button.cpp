// The push button: frames by focus, press, state and enabling, the fitted
// text, the signals of each type and the focus that follows the pointer.
#include "controlsfixture.h"
#include "tbutton.h"
#include "tdefwnd.h"
#include "windowpointer.h"

#include <QSignalSpy>
#include "testmain.h"

namespace {

const QSize kFrame(40, 20);
// Off frames: normal, active, selected, disabled; On frames the same.
const QList<QColor> kOff = {QColor(10, 0, 0), QColor(20, 0, 0), QColor(30, 0, 0), QColor(40, 0, 0)};
const QList<QColor> kOn = {QColor(0, 10, 0), QColor(0, 20, 0), QColor(0, 30, 0), QColor(0, 40, 0)};

// Records the signals of a button in the order they come.
class SignalLog : public QObject
{
    Q_OBJECT
public:
    QStringList log;
public slots:
    void sl_clicked(int id, int state) { log << QStringLiteral("clicked:%1:%2").arg(id).arg(state); }
    void sl_pressed(int id) { log << QStringLiteral("pressed:%1").arg(id); }
    void sl_released(int id) { log << QStringLiteral("released:%1").arg(id); }
};

void watch(TButton *b, SignalLog *l)
{
    QObject::connect(b, SIGNAL(sg_clicked(int,int)), l, SLOT(sl_clicked(int,int)));
    QObject::connect(b, SIGNAL(sg_pressed(int)), l, SLOT(sl_pressed(int)));
    QObject::connect(b, SIGNAL(sg_released(int)), l, SLOT(sl_released(int)));
}

} // namespace

class TestButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void frames_data();
    void frames();
    void iconScaledToButton();
    void fitText_data();
    void fitText();
    void fitTextAgainOnResize();
    void signalsByType_data();
    void signalsByType();
    void enterPostsClick();
    void stateKeptUntilScreenSetsIt();
    void pointerCarriesFocus();
    void pressAtRestThenDragOff();
    void focusLossDropsPress();
    void typeZeroAndIconlessUseStyle();
    void shots();

private:
    SkinFixture *m_skin = nullptr;
    QIcon *m_icon = nullptr;
    QWidget *m_screen = nullptr;
};

void TestButton::initTestCase()
{
    m_skin = new SkinFixture;
    m_icon = new QIcon;
    QPixmap off = colourStrip(kFrame, kOff);
    QPixmap on = colourStrip(kFrame, kOn);
    g_res->addIconPixmaps(m_icon, &off, 4, 0);
    g_res->addIconPixmaps(m_icon, &on, 4, 1);
    m_screen = new QWidget;
    m_screen->resize(400, 200);
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_screen));
    m_screen->activateWindow();
}

void TestButton::cleanupTestCase()
{
    delete m_screen;
    delete m_icon;
    delete m_skin;
}

// Which frame a button draws: the colour at its top-left corner (the text
// sits in the middle).
void TestButton::frames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("normal off") << 1 << true << false << false << 2 << false << kOff[0];
    QTest::newRow("focused off") << 1 << true << true << false << 2 << false << kOff[1];
    QTest::newRow("pressed off") << 1 << true << true << true << 2 << false << kOff[2];
    QTest::newRow("normal on") << 1 << true << false << false << 1 << false << kOn[0];
    QTest::newRow("focused on") << 4 << true << true << false << 1 << false << kOn[1];
    QTest::newRow("disabled off") << 1 << false << false << false << 2 << false << kOff[3];
    QTest::newRow("disabled on") << 1 << false << false << false << 1 << false << kOn[3];
    QTest::newRow("checkable checked") << 5 << true << false << false << 2 << true << kOn[0];
    QTest::newRow("checkable unchecked, state on") << 5 << true << false << false << 1 << false << kOff[0];
    QTest::newRow("type 6 ignores focus and state") << 6 << true << true << false << 1 << false << kOff[0];
    QTest::newRow("type 6 ignores press") << 6 << true << true << true << 1 << false << kOff[0];
}

void TestButton::frames()
{
    QFETCH(int, type);
    QFETCH(bool, enabled);
    QFETCH(bool, focus);
    QFETCH(bool, down);
    QFETCH(int, state);
    QFETCH(bool, checked);
    QFETCH(QColor, expected);

    TButton b(m_screen, m_icon, QStringLiteral("A"), 7, Qt::white, type);
    b.setGeometry(10, 10, kFrame.width(), kFrame.height());
    b.show();
    b.setEnabled(enabled);
    if (focus)
        b.setFocus(Qt::OtherFocusReason);
    b.setState(state);
    if (checked)
        b.setChecked(true);
    b.setDown(down);
    QCOMPARE(b.grab().toImage().pixelColor(1, 1), expected);
}

// A button larger than its icon frames stretches the frame over itself.
void TestButton::iconScaledToButton()
{
    TButton b(m_screen, m_icon, QString(), 1, Qt::white, 1);
    b.setGeometry(0, 0, 100, 30);
    b.show();
    const QImage img = b.grab().toImage();
    QCOMPARE(img.pixelColor(1, 1), kOff[0]);
    QCOMPARE(img.pixelColor(98, 28), kOff[0]);
}

// Width w of a button that leaves exactly `avail` pixels for its text.
static int widthLeaving(int avail)
{
    for (int w = 1; w < 4000; ++w)
        if (static_cast<int>(w * 0.9 - 4) == avail)
            return w;
    return -1;
}

void TestButton::fitText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("divisor");   // available width = text width * 2 / divisor
    QTest::addColumn<int>("indent");    // left margin of the text
    QTest::addColumn<int>("stretch");

    QTest::newRow("exactly as wide") << QStringLiteral("CANCEL") << 2 << 0 << 100;
    QTest::newRow("twice as wide") << QStringLiteral("CANCELLED") << 4 << 0 << 50;
    QTest::newRow("narrower") << QStringLiteral("OK") << 1 << 0 << 100;
    // The indent takes its share of the width first; the text is fitted
    // into what is left.
    QTest::newRow("twice as wide beside an indent") << QStringLiteral("CANCELLED") << 4 << 30 << 50;
}

void TestButton::fitText()
{
    QFETCH(QString, text);
    QFETCH(int, divisor);
    QFETCH(int, indent);
    QFETCH(int, stretch);

    TButton b(m_screen, m_icon, QString(), 1, Qt::white, 4);
    QFont f = b.font();
    f.setStretch(100);
    // A size whose text width the row's share divides evenly.
    const int size = f.pointSize();
    int tw = QFontMetrics(f).horizontalAdvance(text);
    for (int more = 1; (tw * 2) % divisor && more <= 8; ++more) {
        f.setPointSize(size + more);
        tw = QFontMetrics(f).horizontalAdvance(text);
    }
    QVERIFY2((tw * 2) % divisor == 0, qPrintable(QStringLiteral("text width %1").arg(tw)));
    b.setFont(f);
    if (indent)
        b.setAlign(Qt::AlignLeft | Qt::AlignVCenter, indent);
    const int w = widthLeaving(tw * 2 / divisor);
    QVERIFY(w > 0);
    b.resize(w + indent, 25);
    b.setFitText(text);
    QCOMPARE(b.font().stretch(), stretch);
    QCOMPARE(b.m_text, text);
    QCOMPARE(b.text(), text);
}

// 85 pixels leave 72 for the text; a resize fits the same text again.
void TestButton::fitTextAgainOnResize()
{
    TButton b(m_screen, m_icon, QString(), 1, Qt::white, 4);
    const QString text = QStringLiteral("A RATHER LONG CAPTION");
    QFont f = b.font();
    f.setStretch(100);
    const int tw = QFontMetrics(f).horizontalAdvance(text);
    QVERIFY(tw > 72);
    b.resize(85, 25);
    b.show();
    b.setFitText(text);
    QCOMPARE(b.font().stretch(), 7200 / tw);
    b.resize(widthLeaving(tw + 10), 25);
    QCOMPARE(b.font().stretch(), 100);
}

void TestButton::signalsByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("expected");
    const QStringList clickOnly = {QStringLiteral("clicked:5:2")};
    const QStringList pressAndClick = {QStringLiteral("pressed:5"), QStringLiteral("released:5"),
                                       QStringLiteral("clicked:5:2")};
    QTest::newRow("type 0") << 0 << clickOnly;
    QTest::newRow("type 1") << 1 << clickOnly;
    QTest::newRow("type 4") << 4 << pressAndClick;
    QTest::newRow("type 5") << 5 << clickOnly;
    QTest::newRow("type 6") << 6 << pressAndClick;
    QTest::newRow("type 8") << 8 << pressAndClick;
    QTest::newRow("negative type as 0") << -3 << clickOnly;
}

void TestButton::signalsByType()
{
    QFETCH(int, type);
    QFETCH(QStringList, expected);
    TButton b(m_screen, m_icon, QStringLiteral("X"), 5, Qt::white, type);
    b.setGeometry(0, 0, 60, 24);
    b.show();
    SignalLog l;
    watch(&b, &l);
    QTest::mouseClick(&b, Qt::LeftButton);
    QCOMPARE(l.log, expected);
    QCOMPARE(b.m_type, qMax(type, 0));
    QCOMPARE(b.m_look, 1);
}

// Enter on a screen posts Space to its focused control: the button clicks
// on the release, even when the focus moved in between.
void TestButton::enterPostsClick()
{
    TDefWnd wnd(nullptr, 20, QSize(300, 100));
    TButton a(&wnd, m_icon, QStringLiteral("A"), 1, Qt::white, 4);
    TButton b(&wnd, m_icon, QStringLiteral("B"), 2, Qt::white, 4);
    a.setGeometry(0, 0, 80, 25);
    b.setGeometry(100, 0, 80, 25);
    wnd.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wnd));
    wnd.activateWindow();
    a.setFocus();
    SignalLog l;
    watch(&a, &l);
    watch(&b, &l);
    wnd.enterPress(&a);
    QCoreApplication::processEvents();
    QCOMPARE(l.log, QStringList{QStringLiteral("pressed:1")});
    wnd.enterRelease();
    QCoreApplication::processEvents();
    QCOMPARE(l.log, (QStringList{QStringLiteral("pressed:1"), QStringLiteral("released:1"),
                                 QStringLiteral("clicked:1:2")}));
}

void TestButton::stateKeptUntilScreenSetsIt()
{
    TButton b(m_screen, m_icon, QStringLiteral("X"), 3, Qt::white, 1);
    b.setGeometry(0, 0, 60, 24);
    b.show();
    QSignalSpy spy(&b, SIGNAL(sg_clicked(int,int)));
    b.setState(1);
    QTest::mouseClick(&b, Qt::LeftButton);
    QTest::mouseClick(&b, Qt::LeftButton);
    b.setState(2);
    QTest::mouseClick(&b, Qt::LeftButton);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(1).toInt(), 1);
    QCOMPARE(spy.at(1).at(1).toInt(), 1);
    QCOMPARE(spy.at(2).at(1).toInt(), 2);
    QCOMPARE(b.getState(), 2);
}

void TestButton::pointerCarriesFocus()
{
    QApplication::setActiveWindow(m_screen);
    TButton a(m_screen, m_icon, QStringLiteral("A"), 1, Qt::white, 1);
    TButton b(m_screen, m_icon, QStringLiteral("B"), 2, Qt::white, 1);
    a.setGeometry(0, 0, 60, 24);
    b.setGeometry(70, 0, 60, 24);
    a.show();
    b.show();
    WindowPointer::movesOnto(&a);
    QVERIFY(a.hasFocus());
    QCOMPARE(a.m_look, 1);
    WindowPointer::movesOnto(&b);
    QVERIFY(!a.hasFocus());
    QCOMPARE(a.m_look, 0);
    QVERIFY(b.hasFocus());
    WindowPointer::moves(m_screen, m_screen->mapToGlobal(QPoint(200, 150)));
    QVERIFY(!b.hasFocus());
    QVERIFY(!m_screen->focusWidget() || !m_screen->focusWidget()->hasFocus());
}

// A window went away above the resting pointer, which lies over the button
// now: a press there and a drag off it, the button held down, give it no
// focus (the movements it keeps while held are off it), and the release
// off it leaves it without, as the pointer moving off every button does.
// Qt's own focus on a click is off here, so that what the pointer gives is
// seen alone.
void TestButton::pressAtRestThenDragOff()
{
    QApplication::setActiveWindow(m_screen);
    TButton b(m_screen, m_icon, QStringLiteral("A"), 1, Qt::white, 4);
    b.setFocusPolicy(Qt::TabFocus);
    b.setGeometry(0, 0, 60, 24);
    b.show();
    WindowPointer::restsOn(&b);
    QCoreApplication::processEvents();
    QVERIFY(!b.hasFocus());
    const QPoint off = m_screen->mapToGlobal(QPoint(200, 150));
    WindowPointer::presses(m_screen, b.mapToGlobal(b.rect().center()));
    QVERIFY(b.isDown());
    WindowPointer::moves(m_screen, off, Qt::LeftButton);
    QVERIFY(b.isDown());
    QVERIFY(!b.hasFocus());
    WindowPointer::releases(m_screen, off);
    QVERIFY(!b.isDown());
    QVERIFY(!b.hasFocus());
    QVERIFY(!m_screen->focusWidget() || !m_screen->focusWidget()->hasFocus());
}

// A press is dropped when the focus goes, so no click follows the release;
// a move off a pressed button keeps it down.
void TestButton::focusLossDropsPress()
{
    qRegisterMetaType<QMouseEvent *>("QMouseEvent*");
    QApplication::setActiveWindow(m_screen);
    TButton b(m_screen, m_icon, QStringLiteral("A"), 1, Qt::white, 4);
    TButton other(m_screen, m_icon, QStringLiteral("B"), 2, Qt::white, 1);
    b.setGeometry(0, 0, 60, 24);
    other.setGeometry(100, 0, 60, 24);
    b.show();
    other.show();
    b.setFocus();
    QSignalSpy clicked(&b, SIGNAL(sg_clicked(int,int)));
    QSignalSpy moved(&b, SIGNAL(sg_moved(QMouseEvent*)));
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPoint(200, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&b, &move);
    QCOMPARE(moved.count(), 1);
    QVERIFY(b.isDown());
    other.setFocus();
    QVERIFY(!b.isDown());
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.count(), 0);
}

// Type 0, and an icon type without an icon, leave the drawing to the style:
// its control base colour, not a frame colour of the icon.
void TestButton::typeZeroAndIconlessUseStyle()
{
    TButton plain(m_screen, m_icon, QStringLiteral("A"), 1, Qt::white, 0);
    TButton iconless(m_screen, nullptr, QStringLiteral("B"), 2, Qt::white, 1);
    for (TButton *b : {&plain, &iconless}) {
        b->setGeometry(0, 0, 60, 24);
        b->show();
        const QColor c = b->grab().toImage().pixelColor(30, 4);
        QCOMPARE(c, g_res->color(CLR_CTRL_BASE));
    }
}

// Pictures of the skinned button in its looks (DVR_SHOTS=<folder>).
void TestButton::shots()
{
    QIcon *icon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    const QSize s = g_res->getSize(PIX_BUTTON);
    QWidget row;
    row.resize(s.width() * 4 + 50, s.height() + 10);
    row.setStyleSheet(QString());
    TButton *b[4];
    for (int i = 0; i < 4; ++i) {
        b[i] = new TButton(&row, icon, QString(), i, g_res->color(CLR_BUTTON_TEXT), 4);
        b[i]->setGeometry(5 + i * (s.width() + 10), 5, s.width(), s.height());
    }
    row.show();
    b[0]->setFitText(QStringLiteral("OK"));
    b[1]->setFitText(QStringLiteral("CANCEL"));
    b[1]->setFocus();
    b[2]->setFitText(QStringLiteral("PRESSED"));
    b[2]->setDown(true);
    b[3]->setFitText(QStringLiteral("A LONG DISABLED TEXT"));
    b[3]->setEnabled(false);
    saveShot(&row, QStringLiteral("button"));
    QVERIFY(!row.grab().isNull());
    delete icon;
}

DVR_TEST_MAIN(TestButton)
#include "tst_button.moc"
