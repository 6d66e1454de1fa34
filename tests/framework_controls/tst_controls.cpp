// Combo box, slider and text field: ids in the change signals, the open
// list driven by device keys, the lock (edit) mode, click mode and length.
#include "controlsfixture.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tdefwnd.h"
#include "tedit.h"
#include "tfocuslink.h"
#include "tslider.h"
#include "windowpointer.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include "testmain.h"

namespace {

// A screen that records the keys its controls pass on.
class Screen : public TDefWnd
{
public:
    Screen() : TDefWnd(nullptr, 30, QSize(400, 200)) {}
    // The keys in the order they reached the screen; editPassesArrowsToScreen compares the whole
    // list, so a key that came twice or out of order would show.
    QList<int> keys;
    // The key is recorded and goes no further: the base class's handling is not called, so a key
    // passed on by a control cannot move the focus during a test.
    void evtKeydown(int key) override { keys << key; }
};

// Delivers a key press to `w` at once, wherever the focus is, and returns when it has been
// handled. No release follows. The event lives on the stack, so it must be sent and not posted: a
// posted event would be deleted by the queue.
void sendKey(QWidget *w, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Each test, and each row of a data-driven one, gets its own Screen from init(), so focus and
// recorded keys never carry over. Controls made with new belong to that screen and go with it in
// cleanup(); those on a test's stack are gone before cleanup() runs.
class TestControls : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void comboClosedTakesNoKey();
    void comboOpenList_data();
    void comboOpenList();
    void comboEnterTakesHighlightedRow();
    void comboPointerFocus();
    void pointerAtRestGivesNoFocus_data();
    void pointerAtRestGivesNoFocus();

    void sliderKeys_data();
    void sliderKeys();
    void sliderUnlocksOnFocusLoss();
    void sliderSignalCarriesId();

    void editLock();
    void editClickMode();
    void editSetType_data();
    void editSetType();
    void editKeepsMaxLength();
    void editCursorComesBack();
    void editPassesArrowsToScreen();
    void shots();

private:
    SkinFixture *m_skin = nullptr;
    Screen *m_screen = nullptr;
};

void TestControls::initTestCase()
{
    m_skin = new SkinFixture;
}

void TestControls::cleanupTestCase()
{
    delete m_skin;
}

// Runs before each test function and before each data row, unlike initTestCase(), which runs once.
void TestControls::init()
{
    m_screen = new Screen;
    m_screen->show();
    // Qt gives a widget the focus only in the active window; without this, setFocus() would merely
    // be remembered and the hasFocus() checks would fail.
    QApplication::setActiveWindow(m_screen);
}

void TestControls::cleanup()
{
    delete m_screen;
    m_screen = nullptr;
}

// A shown combo box with id 9 and rows "item 0" onwards, owned by `parent`. comboOpenList expects
// this 9 back as the first argument of the change signal.
static TCombo *makeCombo(QWidget *parent, int items)
{
    auto *c = new TCombo(parent, 9);
    for (int i = 0; i < items; ++i)
        c->addItem(QStringLiteral("item %1").arg(i));
    c->setGeometry(10, 10, 150, 24);
    c->show();
    return c;
}

// popupKey() answers 1 for a key it used and 0 for one it left alone. With the list closed it must
// leave alone even the keys that drive an open list, so that they stay free for the screen.
void TestControls::comboClosedTakesNoKey()
{
    TCombo *c = makeCombo(m_screen, 5);
    for (int k : {int(Qt::Key_Up), int(Qt::Key_Down), int(Qt::Key_Enter), int(Qt::Key_Escape),
                  JOG_LEFT_KEY, JOG_RIGHT_KEY, int(Qt::Key_5)})
        QCOMPARE(c->popupKey(k), 0);
}

// Keys given to the open list, then Enter: the row that becomes current.
void TestControls::comboOpenList_data()
{
    // Each row starts from index 2 of five items, so there are two rows to go in either direction:
    // jog right twice gives 2 + 2 = 4, the last one.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("index");
    QTest::newRow("down") << QList<int>{Qt::Key_Down} << 3;
    QTest::newRow("up") << QList<int>{Qt::Key_Up} << 1;
    QTest::newRow("jog right is down") << QList<int>{JOG_RIGHT_KEY, JOG_RIGHT_KEY} << 4;
    QTest::newRow("jog left is up") << QList<int>{JOG_LEFT_KEY} << 1;
    // A page is larger than what is left of the list, so from row 2 it stops at the end, row 4,
    // and a page up stops at row 0.
    QTest::newRow("right is a page down") << QList<int>{Qt::Key_Right} << 4;
    QTest::newRow("left is a page up") << QList<int>{Qt::Key_Left} << 0;
    QTest::newRow("a digit is used and does nothing") << QList<int>{Qt::Key_5} << 2;
}

void TestControls::comboOpenList()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, index);
    TCombo *c = makeCombo(m_screen, 5);
    // The start row is set before the spy exists, so this change is not counted as a signal below.
    c->setCurrentIndex(2);
    QSignalSpy spy(c, SIGNAL(sg_changeIndex(int,int)));
    c->showPopup();
    QVERIFY(c->view()->isVisible());
    for (int k : keys) {
        QCOMPARE(c->popupKey(k), 1);
        // Events are handled after each key, so that whatever popupKey() posted has moved the
        // highlight before the next key comes.
        QCoreApplication::processEvents();
    }
    QCOMPARE(c->popupKey(Qt::Key_Enter), 1);
    QCoreApplication::processEvents();
    QVERIFY(!c->view()->isVisible());
    QCOMPARE(c->currentIndex(), index);
    // Index 2 is where the list started: taking the current row again is no change and must send
    // no signal. Another row sends exactly one, with the id first and the new index second.
    if (index == 2) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 9);
        QCOMPARE(spy.at(0).at(1).toInt(), index);
    }
    // The list has closed, so the same key that was used a moment ago is left alone again.
    QCOMPARE(c->popupKey(Qt::Key_Down), 0);
}

// The row highlighted when Enter comes is taken at once, before the posted
// Return is handled.  Escape closes the list unchanged.
void TestControls::comboEnterTakesHighlightedRow()
{
    TCombo *c = makeCombo(m_screen, 5);
    c->showPopup();
    // The highlight is moved in the view alone; the combo box's own current index stays where it
    // was until popupKey() takes the row over.
    c->view()->setCurrentIndex(c->model()->index(3, 0));
    QCOMPARE(c->popupKey(Qt::Key_Return), 1);
    // Read before any event is handled, so the new index can only have been set inside popupKey().
    // The second check, after the events, shows that the Return handled later does not change it.
    QCOMPARE(c->currentIndex(), 3);
    QCoreApplication::processEvents();
    QCOMPARE(c->currentIndex(), 3);

    c->showPopup();
    // Row 1 is highlighted but not taken: after Escape the index is still the 3 chosen above.
    c->view()->setCurrentIndex(c->model()->index(1, 0));
    QCOMPARE(c->popupKey(Qt::Key_Escape), 1);
    QCoreApplication::processEvents();
    QVERIFY(!c->view()->isVisible());
    QCOMPARE(c->currentIndex(), 3);
}

// A point of the screen beside every control of these tests.
static QPoint besideControls(QWidget *screen)
{
    // Three pixels in from the bottom right corner: (397, 197) on a 400 by 200 screen. The
    // controls of the pointer tests end before x = 160 and y = 84. A control placed near that
    // corner would break them.
    return screen->mapToGlobal(QPoint(screen->width() - 3, screen->height() - 3));
}

// The combo box gives the focus up when the pointer leaves it, as the slider does; a text field
// keeps it, see editCursorComesBack.
void TestControls::comboPointerFocus()
{
    TCombo *c = makeCombo(m_screen, 2);
    WindowPointer::movesOnto(c);
    QVERIFY(c->hasFocus());
    WindowPointer::moves(m_screen, besideControls(m_screen));
    QVERIFY(!c->hasFocus());
}

void TestControls::pointerAtRestGivesNoFocus_data()
{
    // The row names the kind of control rather than holding one, because the control has to be
    // built on the screen that init() makes for that row.
    QTest::addColumn<QString>("kind");
    QTest::newRow("button") << "button";
    QTest::newRow("combo box") << "combo";
    QTest::newRow("slider") << "slider";
    QTest::newRow("text field") << "edit";
}

// A window that comes or goes over a resting pointer has the window system
// report the pointer over the control beneath: the control takes the focus
// at the pointer's next movement, not before.  A movement onto it gives it
// the focus at once.
void TestControls::pointerAtRestGivesNoFocus()
{
    QFETCH(QString, kind);
    QWidget *c = nullptr;
    if (kind == QLatin1String("button"))
        c = new TButton(m_screen, nullptr, QStringLiteral("B"), 1, Qt::white, 1);
    else if (kind == QLatin1String("combo"))
        c = makeCombo(m_screen, 2);
    else if (kind == QLatin1String("slider"))
        c = new TSlider(m_screen, 1);
    else
        c = new TEdit(m_screen, 1, 0);
    c->setGeometry(10, 10, 150, 24);
    c->show();
    // A second field holds the focus first, so that both a focus wrongly taken and one rightly
    // taken can be seen. It lies at y = 60, clear of the control at y = 10 to 33.
    TEdit *other = new TEdit(m_screen, 2, 0);
    other->setGeometry(10, 60, 150, 24);
    other->show();
    other->setFocus();
    QVERIFY(other->hasFocus());

    WindowPointer::restsOn(c);
    // A focus change that was merely posted would arrive here, before the checks.
    QCoreApplication::processEvents();
    QVERIFY(other->hasFocus());
    QVERIFY(!c->hasFocus());
    // A small movement within the control is enough: the point is one pixel right of the centre,
    // (75, 11) in a control of 150 by 24.
    WindowPointer::movesOnto(c, c->rect().center() + QPoint(1, 0));
    QVERIFY(c->hasFocus());

    // Off it and back in one movement.
    WindowPointer::moves(m_screen, besideControls(m_screen));
    // A text field still has the focus after the pointer left it. Handing it to `other` first
    // makes the last check prove something for that row too.
    other->setFocus();
    WindowPointer::movesOnto(c);
    QVERIFY(c->hasFocus());
}

// A focused slider's answers to a key sequence, and its value afterwards
// (range 0..10, starting at 5).
void TestControls::sliderKeys_data()
{
    QTest::addColumn<bool>("focus");
    QTest::addColumn<QList<int>>("keys");
    // One answer of isLock() for each key: 1 when the slider used it, 0 when it is left to the
    // screen.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("lock");
    const int enter = Qt::Key_Enter;
    QTest::newRow("no focus: nothing") << false << QList<int>{enter, Qt::Key_Left, Qt::Key_Escape, Qt::Key_5}
                                       << QList<int>{0, 0, 0, 0} << 5 << 0;
    QTest::newRow("unlocked arrows move the focus") << true << QList<int>{Qt::Key_Left, Qt::Key_Right, JOG_LEFT_KEY}
                                                    << QList<int>{0, 0, 0} << 5 << 0;
    // The second Enter unlocks the slider but is answered with 0, unlike the first, so a caller
    // cannot tell from the answer alone that the mode changed.
    QTest::newRow("enter locks, enter unlocks") << true << QList<int>{enter, int(Qt::Key_Return)}
                                                << QList<int>{1, 0} << 5 << 0;
    // Left and Left take 5 down to 3, Up brings it to 4. The slider stays locked.
    QTest::newRow("locked arrows step") << true << QList<int>{enter, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up}
                                        << QList<int>{1, 1, 1, 1} << 4 << 1;
    // Two jog steps to the right take 5 to 7, Down brings it to 6.
    QTest::newRow("locked jog steps") << true << QList<int>{enter, JOG_RIGHT_KEY, JOG_RIGHT_KEY, Qt::Key_Down}
                                      << QList<int>{1, 1, 1, 1} << 6 << 1;
    QTest::newRow("locked digit swallowed") << true << QList<int>{enter, Qt::Key_5} << QList<int>{1, 1} << 5 << 1;
    QTest::newRow("unlocked digit not used") << true << QList<int>{Qt::Key_5} << QList<int>{0} << 5 << 0;
    // Escape is answered with 1 although there was no edit mode to leave: an answer of 1 does not
    // mean that the slider was locked.
    QTest::newRow("escape unlocked is used") << true << QList<int>{Qt::Key_Escape} << QList<int>{1} << 5 << 0;
    // The last key proves the unlocking: Left is no longer used and the value stays at 5.
    QTest::newRow("escape leaves edit mode") << true << QList<int>{enter, Qt::Key_Escape, Qt::Key_Left}
                                             << QList<int>{1, 1, 0} << 5 << 0;
    QTest::newRow("backspace leaves edit mode") << true << QList<int>{enter, Qt::Key_Backspace, Qt::Key_Right}
                                                << QList<int>{1, 1, 0} << 5 << 0;
}

void TestControls::sliderKeys()
{
    QFETCH(bool, focus);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, answers);
    QFETCH(int, value);
    QFETCH(int, lock);
    TSlider s(m_screen, 3);
    s.setRange(0, 10);
    s.setValue(5);
    s.setGeometry(10, 50, 200, 24);
    s.show();
    if (focus)
        s.setFocus();
    QList<int> got;
    for (int k : keys) {
        got << s.isLock(k);
        // Lets a step that was posted reach the slider before the next key, and before the value
        // is read.
        QCoreApplication::processEvents();
    }
    QCOMPARE(got, answers);
    QCOMPARE(s.value(), value);
    QCOMPARE(s.m_lock, lock);
    // The lock is kept twice, in m_lock and as a widget property under the name TStyle gives it.
    // The two have to change together.
    QCOMPARE(s.property(TStyle::SliderLockProperty).toBool(), lock != 0);
}

void TestControls::sliderUnlocksOnFocusLoss()
{
    TSlider s(m_screen, 3);
    TSlider other(m_screen, 4);
    s.setGeometry(10, 10, 150, 24);
    other.setGeometry(10, 60, 150, 24);
    s.show();
    other.show();
    s.setFocus();
    // Enter locks only a slider that has the focus, hence setFocus() first. Losing the focus then
    // clears the lock with no key pressed.
    QCOMPARE(s.isLock(Qt::Key_Enter), 1);
    other.setFocus();
    QCOMPARE(s.m_lock, 0);
    WindowPointer::movesOnto(&s);
    QVERIFY(s.hasFocus());
    WindowPointer::moves(m_screen, besideControls(m_screen));
    QVERIFY(!s.hasFocus());
}

void TestControls::sliderSignalCarriesId()
{
    TSlider s(m_screen, 12);
    s.setRange(0, 100);
    // Watched after the range is set, so that the step from 0 to 40 is the one signal counted.
    QSignalSpy spy(&s, SIGNAL(sg_valueChanged(int,int)));
    s.setValue(40);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 12);
    QCOMPARE(spy.at(0).at(1).toInt(), 40);
}

// A text field is locked by an Enter or Return key event, whereas the slider is locked through
// isLock(). Once it is locked, isLock() moves the cursor itself and answers 1.
void TestControls::editLock()
{
    TEdit e(m_screen, 1, 0);
    e.setText(QStringLiteral("abcd"));
    e.show();
    e.setFocus();
    e.setCursorPosition(2);
    QCOMPARE(e.isLock(Qt::Key_Left), 0);
    QCOMPARE(e.cursorPosition(), 2);
    sendKey(&e, Qt::Key_Enter);
    QCOMPARE(e.m_lock, 1);
    QCOMPARE(e.isLock(Qt::Key_Left), 1);
    QCOMPARE(e.cursorPosition(), 1);
    // Two steps to the right from position 1 reach 3.
    QCOMPARE(e.isLock(Qt::Key_Right), 1);
    QCOMPARE(e.isLock(Qt::Key_Right), 1);
    QCOMPARE(e.cursorPosition(), 3);
    // While locked a digit is swallowed: it is answered with 1 but not written. After Escape the
    // same digit is answered with 0.
    QCOMPARE(e.isLock(Qt::Key_7), 1);
    QCOMPARE(e.text(), QStringLiteral("abcd"));
    QCOMPARE(e.isLock(Qt::Key_Escape), 1);
    QCOMPARE(e.isLock(Qt::Key_7), 0);
    sendKey(&e, Qt::Key_Return);
    QCOMPARE(e.m_lock, 1);
    sendKey(&e, Qt::Key_Escape);
    QCOMPARE(e.m_lock, 0);
}

void TestControls::editClickMode()
{
    // The third argument, 1, makes the field read-only and has it report clicks through sg_clicked
    // with its id, here 6.
    TEdit e(m_screen, 6, 1);
    e.setText(QStringLiteral("name"));
    e.setGeometry(10, 10, 120, 24);
    e.show();
    QVERIFY(e.isReadOnly());
    QSignalSpy spy(&e, SIGNAL(sg_clicked(int)));
    // Set beforehand so that the reset to 0 by the click can be seen.
    g_kbdActive = 1;
    QTest::mouseClick(&e, Qt::LeftButton);
    QCOMPARE(g_kbdActive, 0);
    QVERIFY(e.hasFocus());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 6);
    QTest::mouseClick(&e, Qt::RightButton);
    QCOMPARE(spy.count(), 1);
    // In click mode Return counts as a click and does not lock the field, which it would do in an
    // editable one.
    sendKey(&e, Qt::Key_Return);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(e.m_lock, 0);
    sendKey(&e, Qt::Key_X);
    QCOMPARE(e.text(), QStringLiteral("name"));
    // A screen's Enter reaches its focused control as a posted Space: on
    // the field it is a click as well, and the release does nothing more.
    m_screen->enterPress(&e);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 3);
    m_screen->enterRelease();
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(e.text(), QStringLiteral("name"));

    // Made editable, it no longer reports clicks.
    e.setType(0);
    QVERIFY(!e.isReadOnly());
    QTest::mouseClick(&e, Qt::LeftButton);
    // In the editable field the same three inputs leave the count at 3, and Return locks again.
    sendKey(&e, Qt::Key_Return);
    m_screen->enterPress(&e);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(e.m_lock, 1);
}

void TestControls::editSetType_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("echo");
    QTest::newRow("password") << 0 << 1 << int(QLineEdit::Password);
    // Type 2 leaves the echo mode as it finds it, so the row has to start from the password type
    // to show anything.
    QTest::newRow("2 keeps password") << 1 << 2 << int(QLineEdit::Password);
    QTest::newRow("0 normal") << 1 << 0 << int(QLineEdit::Normal);
    QTest::newRow("other normal") << 1 << 7 << int(QLineEdit::Normal);
}

void TestControls::editSetType()
{
    QFETCH(int, before);
    QFETCH(int, type);
    QFETCH(int, echo);
    TEdit e(m_screen, 1, 1);
    e.setType(before);
    e.setType(type);
    QCOMPARE(int(e.echoMode()), echo);
    QCOMPARE(e.m_type, type);
    // Type 0 clears the read-only flag the constructor set, and a later type does not bring it
    // back: 0 then 1 is editable, 1 then 2 is still read-only.
    QCOMPARE(e.isReadOnly(), type != 0 && before != 0);
}

// Typing past the limit (a text pasted or set over it and then edited)
// keeps the first maxLength characters with the cursor at the end.
void TestControls::editKeepsMaxLength()
{
    TEdit e(m_screen, 1, 0);
    e.show();
    e.setMaxLength(4);
    // The slot is called directly with six characters: "abcdef" is cut to "abcd" and the cursor
    // goes to 4.
    e.sl_textChanged(QStringLiteral("abcdef"));
    QCOMPARE(e.text(), QStringLiteral("abcd"));
    QCOMPARE(e.cursorPosition(), 4);
    e.setFocus();
    QTest::keyClicks(&e, QStringLiteral("xyz"));
    QCOMPARE(e.text(), QStringLiteral("abcd"));
    e.clear();
    // Exactly four characters fit: the limit itself is allowed.
    QTest::keyClicks(&e, QStringLiteral("wxyz"));
    QCOMPARE(e.text(), QStringLiteral("wxyz"));
    QCOMPARE(e.cursorPosition(), 4);
}

void TestControls::editCursorComesBack()
{
    TEdit e(m_screen, 1, 0);
    TEdit other(m_screen, 2, 0);
    e.setText(QStringLiteral("abcdef"));
    e.show();
    other.show();
    e.setFocus();
    e.setCursorPosition(2);
    other.setFocus();
    // The position is saved when the focus goes and put back when it returns. The 5 set in
    // between, without the focus, is therefore lost.
    QCOMPARE(e.m_cursorPos, 2);
    e.setCursorPosition(5);
    e.setFocus();
    QCOMPARE(e.cursorPosition(), 2);
    other.setFocus();
    // Unlike setCursorPosition(), moveCursorEnd() still holds when the focus comes back: the
    // cursor stands at 6, behind "abcdef".
    e.moveCursorEnd();
    e.setFocus();
    QCOMPARE(e.cursorPosition(), 6);
    // The pointer gives it the focus; leaving keeps it.
    e.setGeometry(10, 10, 150, 24);
    other.setGeometry(10, 60, 150, 24);
    other.setFocus();
    WindowPointer::movesOnto(&e);
    QVERIFY(e.hasFocus());
    WindowPointer::moves(m_screen, besideControls(m_screen));
    QVERIFY(e.hasFocus());
}

void TestControls::editPassesArrowsToScreen()
{
    TEdit e(m_screen, 1, 0);
    e.setText(QStringLiteral("ab"));
    e.show();
    e.setFocus();
    e.setCursorPosition(2);
    // An unlocked field acts on Left and passes it on as well: the cursor goes from 2 to 1, so the
    // x lands between a and b. The x itself is not among the keys the screen records.
    for (int k : {int(Qt::Key_Left), int(Qt::Key_Down)})
        sendKey(&e, k);
    QTest::keyClick(&e, 'x');
    for (int k : {int(Qt::Key_Right), int(Qt::Key_Up)})
        sendKey(&e, k);
    QCOMPARE(e.text(), QStringLiteral("axb"));
    QCOMPARE(m_screen->keys, (QList<int>{Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up}));
}

// The pictures are saved, not compared; the test itself asks only that the screen can be drawn.
void TestControls::shots()
{
    TCombo *c = makeCombo(m_screen, 3);
    TSlider s(m_screen, 1);
    s.setGeometry(10, 50, 200, 24);
    s.setValue(40);
    TEdit e(m_screen, 1, 0);
    e.setGeometry(10, 90, 200, 24);
    e.setText(QStringLiteral("Camera 1"));
    TEdit p(m_screen, 2, 0);
    p.setType(1);
    p.setGeometry(10, 130, 200, 24);
    p.setText(QStringLiteral("secret"));
    s.show();
    e.show();
    p.show();
    s.setFocus();
    // Needs the focus given just before, or the slider would ignore the key and be drawn unlocked.
    // Focusing the combo box afterwards unlocks it for the next pictures.
    s.isLock(Qt::Key_Enter);
    saveShot(m_screen, QStringLiteral("controls_slider_locked"));
    c->setFocus();
    saveShot(m_screen, QStringLiteral("controls_combo_focus"));
    e.setFocus();
    saveShot(m_screen, QStringLiteral("controls_edit_focus"));
    QVERIFY(!m_screen->grab().isNull());
}

// The moc include after this is needed because the class with Q_OBJECT is declared in this source
// file and not in a header.
DVR_TEST_MAIN(TestControls)
#include "tst_controls.moc"
