// The screen of the embedded window system: geometry variables, font folder,
// painting switch, refresh and the screen change, and which window and
// control take the keys as windows come and go.
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "qwsscreen.h"
#include "sandbox.h"
#include "testmain.h"

// A control that takes the focus when the pointer comes over it.
class TPointerFocus : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void enterEvent(QEvent *) override { setFocus(Qt::OtherFocusReason); }
};

// Counts the paint events of a window.
class TPaintCount : public QWidget
{
public:
    using QWidget::QWidget;
    int m_paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++m_paints; }
};

class TstQwsScreen : public QObject
{
    Q_OBJECT

private slots:
    void parseGeometry_data();
    void parseGeometry();
    void screenFromEnvironment_data();
    void screenFromEnvironment();
    void fontsFromFontDir();
    void paintingSwitchAndRefresh();
    void changeScreen();
    void shownWindowsTakeActivation();
    void flashActivatedLate();
    void controlGetsKeysBack();
    void modalChildKeepsThePointer();
};

void TstQwsScreen::parseGeometry_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QRect>("rect");

    QTest::newRow("full") << QByteArray("1280x720+0+0") << true << QRect(0, 0, 1280, 720);
    QTest::newRow("offset") << QByteArray("800x600+10+20") << true << QRect(10, 20, 800, 600);
    QTest::newRow("no offset") << QByteArray("1920x1080") << true << QRect(0, 0, 1920, 1080);
    QTest::newRow("cvbs") << QByteArray("720x480") << true << QRect(0, 0, 720, 480);
    QTest::newRow("empty") << QByteArray("") << false << QRect();
    QTest::newRow("words") << QByteArray("big") << false << QRect();
    QTest::newRow("no height") << QByteArray("1280x") << false << QRect();
    QTest::newRow("no width") << QByteArray("x720") << false << QRect();
    QTest::newRow("zero width") << QByteArray("0x720+0+0") << false << QRect();
    QTest::newRow("zero height") << QByteArray("1280x0") << false << QRect();
    QTest::newRow("negative") << QByteArray("-1280x720") << false << QRect();
    QTest::newRow("negative offset") << QByteArray("1280x720+-5+0") << false << QRect();
    QTest::newRow("half offset") << QByteArray("1280x720+5") << false << QRect();
    QTest::newRow("trailing") << QByteArray("1280x720+0+0x") << false << QRect();
    QTest::newRow("blank") << QByteArray(" 1280x720") << false << QRect();
    QTest::newRow("star") << QByteArray("1280*720") << false << QRect();
    QTest::newRow("too large") << QByteArray("99999999999x720") << false << QRect();
}

void TstQwsScreen::parseGeometry()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QRect, rect);

    QRect out(1, 2, 3, 4);
    QCOMPARE(QwsScreen::parseGeometry(text, &out), ok);
    QCOMPARE(out, ok ? rect : QRect(1, 2, 3, 4));
}

void TstQwsScreen::screenFromEnvironment_data()
{
    QTest::addColumn<QByteArray>("qwsSize");   // "-" leaves it unset
    QTest::addColumn<QByteArray>("cvbsSize");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("cvbs");

    QTest::newRow("unset") << QByteArray("-") << QByteArray("-") << QRect(0, 0, 1280, 720) << QRect();
    QTest::newRow("set") << QByteArray("1920x1080+0+0") << QByteArray("720x480")
                         << QRect(0, 0, 1920, 1080) << QRect(0, 0, 720, 480);
    QTest::newRow("malformed") << QByteArray("1920x") << QByteArray("720")
                               << QRect(0, 0, 1280, 720) << QRect();
}

void TstQwsScreen::screenFromEnvironment()
{
    QFETCH(QByteArray, qwsSize);
    QFETCH(QByteArray, cvbsSize);
    QFETCH(QRect, screen);
    QFETCH(QRect, cvbs);

    auto set = [](const char *name, const QByteArray &value) {
        if (value == "-")
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("QWS_SIZE", qwsSize);
    set("CVBS_SIZE", cvbsSize);
    QCOMPARE(QwsScreen::screenRect(), screen);
    QCOMPARE(QwsScreen::cvbsRect(), cvbs);
    qunsetenv("QWS_SIZE");
    qunsetenv("CVBS_SIZE");
}

// The font files of the unit's font folder are loaded once; other files
// and files that are no fonts are passed over.
void TstQwsScreen::fontsFromFontDir()
{
    const QString sysFont = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    if (!QFile::exists(sysFont))
        QSKIP("no DejaVuSans.ttf on this machine");
    Sandbox box;
    qunsetenv("QT_QWS_FONTDIR");
    QCOMPARE(QwsScreen::fontDir(), QString());
    qputenv("QT_QWS_FONTDIR", "/dvr");
    QCOMPARE(QwsScreen::fontDir(), box.path("/dvr"));

    QVERIFY(QFile::copy(sysFont, box.path("/dvr/DEJAVU.TTF")));
    QFile junk(box.path("/dvr/broken.ttf"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a font");
    junk.close();
    QVERIFY(QFile::copy(sysFont, box.path("/dvr/notafont.txt")));

    QCOMPARE(QwsScreen::loadFonts(), 1);
    QVERIFY(QFontDatabase().families().contains(QStringLiteral("DejaVu Sans")));
    QCOMPARE(QwsScreen::loadFonts(), 0);
}

void TstQwsScreen::paintingSwitchAndRefresh()
{
    TPaintCount a, b;
    a.resize(100, 100);
    b.resize(100, 100);
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));

    QwsScreen::enablePainting(false);
    QVERIFY(!a.updatesEnabled() && !b.updatesEnabled());
    int before = a.m_paints;
    QwsScreen::refresh();
    QCoreApplication::processEvents();
    QCOMPARE(a.m_paints, before);

    QwsScreen::enablePainting(true);
    QVERIFY(a.updatesEnabled() && b.updatesEnabled());
    QTRY_VERIFY(a.m_paints > before);
    QCoreApplication::processEvents();

    // A refresh paints nothing while its caller runs: the repaints come
    // through the event loop, and two refreshes in a row paint once.
    before = a.m_paints;
    QwsScreen::refresh();
    QwsScreen::refresh();
    QCOMPARE(a.m_paints, before);
    QTRY_COMPARE(a.m_paints, before + 1);
    QCoreApplication::processEvents();
    QCOMPARE(a.m_paints, before + 1);
    QCOMPARE(b.m_paints, 0);
}

// Windows that covered the screen follow it; pop-ups keep their geometry.
void TstQwsScreen::changeScreen()
{
    qunsetenv("QWS_SIZE");
    QWidget full, popup;
    full.setGeometry(0, 0, 1920, 1080);
    popup.setGeometry(396, 290, 488, 140);

    QwsScreen::changeScreen(1920, 1080);
    QCOMPARE(qgetenv("QWS_SIZE"), QByteArray("1920x1080+0+0"));
    QCOMPARE(QwsScreen::screenRect(), QRect(0, 0, 1920, 1080));
    QCOMPARE(full.geometry(), QRect(0, 0, 1920, 1080));
    QCOMPARE(popup.geometry(), QRect(396, 290, 488, 140));

    QwsScreen::changeScreen(1024, 768);
    QCOMPARE(full.geometry(), QRect(0, 0, 1024, 768));
    QCOMPARE(popup.geometry(), QRect(396, 290, 488, 140));

    QwsScreen::changeScreen(1280, 720);
    QCOMPARE(full.geometry(), QRect(0, 0, 1280, 720));
    qunsetenv("QWS_SIZE");
}

// As on the unit, a window shown takes the keys, and when it is hidden the
// window active before it takes them back, with its focused control.
void TstQwsScreen::shownWindowsTakeActivation()
{
    QwsScreen::activateShownWindows();
    QWidget main, dialog, message;
    QLineEdit *field = new QLineEdit(&dialog);
    main.show();
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    dialog.show();
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    message.show();
    QTRY_COMPARE(QApplication::activeWindow(), &message);
    QVERIFY(!field->hasFocus());

    message.hide();
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    QTRY_VERIFY(field->hasFocus());
    dialog.hide();
    QTRY_COMPARE(QApplication::activeWindow(), &main);
}

// A window shown and hidden before the window system activated it is
// activated after it went: the window that had the keys keeps them.
void TstQwsScreen::flashActivatedLate()
{
    QwsScreen::activateShownWindows();
    QWidget main, flash;
    QLineEdit *field = new QLineEdit(&main);
    main.show();
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    flash.show();
    flash.hide();
    QTest::qWait(20);
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    QTRY_VERIFY(field->hasFocus());
}

// The control that had the keys when a window came up over its own gets
// them back when that window goes, though its focus was cleared meanwhile
// (as the pointer's leave does when the window covers it).
void TstQwsScreen::controlGetsKeysBack()
{
    QwsScreen::activateShownWindows();
    QWidget main, popup;
    new QLineEdit(&main);
    QLineEdit *second = new QLineEdit(&main);
    main.show();
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    second->setFocus();
    QTRY_VERIFY(second->hasFocus());
    popup.show();
    QTRY_COMPARE(QApplication::activeWindow(), &popup);
    second->clearFocus();
    popup.hide();
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    QTRY_VERIFY(second->hasFocus());
}

// While a modal window inside the top-level window is shown, the pointer
// coming over a control beside it does not take the keys from it.
void TstQwsScreen::modalChildKeepsThePointer()
{
    QWidget main;
    TPointerFocus *beside = new TPointerFocus(QStringLiteral("beside"), &main);
    QWidget *modal = new QWidget(&main);
    modal->setWindowModality(Qt::ApplicationModal);
    QLineEdit *field = new QLineEdit(modal);
    QwsScreen::activateAsWindow(modal);
    modal->hide();
    main.show();
    QTRY_COMPARE(QApplication::activeWindow(), &main);
    modal->show();
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(beside, &enter);
    QVERIFY(field->hasFocus());
    // Inside the modal window the pointer acts as ever.
    TPointerFocus *inside = new TPointerFocus(QStringLiteral("inside"), modal);
    inside->show();
    QCoreApplication::sendEvent(inside, &enter);
    QVERIFY(inside->hasFocus());

    modal->hide();
    QCoreApplication::sendEvent(beside, &enter);
    QVERIFY(beside->hasFocus());
}

DVR_TEST_MAIN(TstQwsScreen)
#include "tst_qwsscreen.moc"
