// The numeric pad: layout, key cursor, automatic dots, the entry check with
// its warning, replies and the pointer's debounce; the shared pop-ups on
// top of the window they are shown over.
#include "keyboardfixture.h"
#include "stackwatch.h"
#include "tbutton.h"
#include "tedit.h"
#include "tfocuslink.h"
#include "tmsgwnd.h"
#include "tvkeyboard.h"
#include "tvkeynumboard.h"
#include "windowpointer.h"

#include <QSignalSpy>
#include "testmain.h"

// One fixture, stack watch and message box serve the whole run, while init() builds a new pad for
// each test and cleanup() deletes it. The tests drive the pad with keys() or the pointer and read
// the result from the line edit, the key cursor and sg_reply. A test that needs another mode or
// text calls open() again.
class TestVKeyNumboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void layout();
    void cursor_data();
    void cursor();
    void typing_data();
    void typing();
    void okChecksEntry_data();
    void okChecksEntry();
    void cancelRepliesTyped();
    void remoteDigitAfterPointerPress();
    void pointerMovesKeyCursor_data();
    void pointerMovesKeyCursor();
    void popupOverCaller_data();
    void popupOverCaller();
    void cancelUnderRestingPointer_data();
    void cancelUnderRestingPointer();
    void shots();

private:
    // Each key is delivered before the next is sent, so a list such as {Up, Enter} acts on the key
    // that the first step reached.
    void keys(const QList<int> &ks);
    // ipMode 1 makes the entry an address with automatic dots, 0 a plain number.
    void open(int ipMode, const QString &text);
    // The row counts the whole pad: 0 is the line edit, 1 to 4 are the key rows, 5 is OK and
    // Cancel. A key at key(r, c) is therefore at cursor row r + 1: '0' is key(3, 1) and Pos(4, 1).
    Pos pos() const { return {m_pad->cursorRow(), m_pad->cursorCol()}; }

    KeyboardFixture *m_fx = nullptr;
    StackWatch *m_stack = nullptr;
    // Also reachable as g_msgWnd, which is how a warning of the pad arrives in the box that the
    // tests look at.
    TMsgWnd *m_msg = nullptr;
    TVKeyNumboard *m_pad = nullptr;
};

void TestVKeyNumboard::initTestCase()
{
    m_fx = new KeyboardFixture;
    m_stack = new StackWatch;
    m_msg = new TMsgWnd(nullptr, ID_WND_MSG, g_res->getSize(ID_WND_MSG));
    m_msg->init();
    g_msgWnd = m_msg;
    // The box has been on the screen before every pad of the tests: its
    // window lies beneath theirs until it is raised.
    QVERIFY(m_msg->winId());
}

// The global is cleared before its box is deleted, so it doesn't point at a dead window. The rest
// goes in the reverse of the order it was made in, the fixture last.
void TestVKeyNumboard::cleanupTestCase()
{
    g_msgWnd = nullptr;
    delete m_msg;
    delete m_stack;
    delete m_fx;
}

void TestVKeyNumboard::init()
{
    m_pad = new TVKeyNumboard(nullptr, ID_WND_VKN, g_res->getSize(ID_WND_VKN));
    m_pad->build();
    g_vkeynumboard = m_pad;
    // The even column 200 matters to layout(), where the keys shift by a pixel on an odd one.
    m_pad->move(200, 100);
    open(0, QString());
}

void TestVKeyNumboard::cleanup()
{
    // The box outlives the test. A warning left open when a check failed would otherwise still be
    // visible in the next test.
    m_msg->hide();
    g_vkeynumboard = nullptr;
    delete m_pad;
    m_pad = nullptr;
}

void TestVKeyNumboard::open(int ipMode, const QString &text)
{
    // init() has already opened the pad, so it is hidden first: showing it again is then a real
    // show, with the new mode and text in place beforehand.
    m_pad->hide();
    m_pad->setTitle(QStringLiteral("IP Address"));
    m_pad->setIpMode(ipMode);
    m_pad->setText(text);
    m_pad->show();
    QApplication::setActiveWindow(m_pad);
    // Lets the show and activation events arrive before a test sends its first key.
    QCoreApplication::processEvents();
}

void TestVKeyNumboard::keys(const QList<int> &ks)
{
    for (int k : ks)
        panelKey(m_pad, k);
}

// The expected numbers follow from the 218 pixel width. Each button is centred in a half of 109:
// (109 - 85) / 2 = 12, so OK starts at 12 and Cancel at 121. The line edit ends at 13 + 192 = 205,
// as does the '3' key at 147 + 58, leaving 13 pixels on the right as on the left.
void TestVKeyNumboard::layout()
{
    QCOMPARE(m_pad->size(), QSize(218, 250));
    QVERIFY(m_pad->isModal());
    QCOMPARE(m_pad->lineEdit()->geometry(), QRect(13, 43, 192, 24));
    QCOMPARE(m_pad->button(0)->geometry(), QRect((109 - 85) / 2, 250 - 25 - 12, 85, 25));
    QCOMPARE(m_pad->button(1)->geometry(), QRect(109 + (109 - 85) / 2, 250 - 25 - 12, 85, 25));
    const TVKeyNumboard::Key &zero = m_pad->key(3, 1);
    QCOMPARE(QRect(zero.x, zero.y, zero.w, zero.h), QRect(81, 171, 56, 25));
    QCOMPARE(QByteArray(zero.label), QByteArray("0"));
    QCOMPARE(zero.code, int('0'));
    QCOMPARE(m_pad->key(3, 2).code, int(Qt::Key_Backspace));
    const TVKeyNumboard::Key &three = m_pad->key(0, 2);
    QCOMPARE(QRect(three.x, three.y, three.w, three.h), QRect(147, 78, 58, 25));
    // On an odd screen column the keys move one pixel right.
    m_pad->move(201, 100);
    // Qt sends no resize event for an unchanged size, so the width goes to 219 and back to have
    // the keys placed again for the new column.
    m_pad->resize(219, 250);
    m_pad->resize(218, 250);
    QCOMPARE(m_pad->key(0, 0).x, 14);
}

// Arrows wrap within a row, while the jog keys run through all stops in reading order. Right on
// '3' returns to '1', but jog right goes on to '4'. The ring closes between Cancel and the line
// edit, both ways.
void TestVKeyNumboard::cursor_data()
{
    QTest::addColumn<QList<int>>("ks");
    QTest::addColumn<Pos>("expected");
    const int L = Qt::Key_Left, R = Qt::Key_Right, U = Qt::Key_Up, D = Qt::Key_Down;
    QTest::newRow("starts on OK") << QList<int>{} << Pos(5, 0);
    QTest::newRow("up from OK to '.'") << QList<int>{U} << Pos(4, 0);
    QTest::newRow("up from Cancel to '0'") << QList<int>{R, U} << Pos(4, 1);
    QTest::newRow("down from '0' to Cancel") << QList<int>{R, U, D} << Pos(5, 1);
    QTest::newRow("down from '.' to OK") << QList<int>{U, D} << Pos(5, 0);
    // Left from '.' wraps to '<-' in the same row. Below the keys there are three columns over two
    // buttons, and the third one leads to OK.
    QTest::newRow("down from '<-' to OK") << QList<int>{U, L, D} << Pos(5, 0);
    QTest::newRow("down from OK to the line edit") << QList<int>{D} << Pos(0, 0);
    QTest::newRow("down from the line edit to '1'") << QList<int>{D, D} << Pos(1, 0);
    // The second Down reaches '1', and Left wraps from there to '3'.
    QTest::newRow("up from '3' to the line edit") << QList<int>{D, D, L, U} << Pos(0, 0);
    QTest::newRow("right on '3' to '1'") << QList<int>{D, D, L, R} << Pos(1, 0);
    QTest::newRow("jog right on '3' to '4'") << QList<int>{D, D, L, JOG_RIGHT_KEY} << Pos(2, 0);
    QTest::newRow("jog right on Cancel to the line edit") << QList<int>{R, JOG_RIGHT_KEY} << Pos(0, 0);
    QTest::newRow("jog left on the line edit to Cancel") << QList<int>{D, JOG_LEFT_KEY} << Pos(5, 1);
    QTest::newRow("right on Cancel to OK") << QList<int>{R, R} << Pos(5, 0);
}

void TestVKeyNumboard::cursor()
{
    QFETCH(QList<int>, ks);
    QFETCH(Pos, expected);
    keys(ks);
    checkKeyCursor(m_pad, expected);
}

// Remote digits and Enter on keys: the entry that results.
void TestVKeyNumboard::typing_data()
{
    QTest::addColumn<int>("ipMode");
    QTest::addColumn<QList<int>>("ks");
    QTest::addColumn<QString>("text");
    // Eight digits and no dot key: the pad itself puts a dot after 192 and after 168, which gives
    // 192.168.11.
    const QList<int> ip192 = {Qt::Key_1, Qt::Key_9, Qt::Key_2, Qt::Key_1, Qt::Key_6, Qt::Key_8,
                              Qt::Key_1, Qt::Key_1};
    QTest::newRow("address dots after three digits") << 1 << ip192 << "192.168.11";
    // One more 1 completes 111 and brings the third dot. Two zeros and Key_F30, which also types a
    // 0, fill the last group, and nothing is added after it.
    QTest::newRow("no dot after the fourth group")
        << 1 << (ip192 + QList<int>{Qt::Key_1, Qt::Key_0, Qt::Key_0, Qt::Key_F30}) << "192.168.111.000";
    // Up from OK is '.', then '<-' to its right twice.
    QTest::newRow("address: '.' key and backspace")
        << 1 << QList<int>{Qt::Key_1, Qt::Key_Up, Qt::Key_Enter, Qt::Key_Right, Qt::Key_Right, Qt::Key_Enter}
        << "1";
    // The 5 is typed although the cursor rests on '.': a remote digit goes to the entry wherever
    // the cursor is.
    QTest::newRow("number: '.' key does nothing")
        << 0 << QList<int>{Qt::Key_6, Qt::Key_Up, Qt::Key_Enter, Qt::Key_5} << "65";
    QTest::newRow("number: no dots") << 0 << QList<int>{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4} << "1234";
    // Down from OK wraps to the line edit, where Enter has no key to press.
    QTest::newRow("enter on the line edit types nothing")
        << 0 << QList<int>{Qt::Key_7, Qt::Key_Down, Qt::Key_Enter} << "7";
}

void TestVKeyNumboard::typing()
{
    QFETCH(int, ipMode);
    QFETCH(QList<int>, ks);
    QFETCH(QString, text);
    open(ipMode, QString());
    keys(ks);
    QCOMPARE(m_pad->lineEdit()->text(), text);
}

void TestVKeyNumboard::okChecksEntry_data()
{
    QTest::addColumn<int>("ipMode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("three groups") << 1 << "192.168.1" << false;
    QTest::newRow("five groups") << 1 << "192.168.1.1.5" << false;
    QTest::newRow("octet above 255") << 1 << "192.168.1.256" << false;
    QTest::newRow("empty group") << 1 << "192..1.1" << false;
    QTest::newRow("trailing dot") << 1 << "192.168.1.1." << false;
    QTest::newRow("leading zero as typed") << 1 << "010.0.0.1" << true;
    QTest::newRow("all 255") << 1 << "255.255.255.255" << true;
    QTest::newRow("number empty") << 0 << "" << false;
    QTest::newRow("number 65535") << 0 << "65535" << true;
    QTest::newRow("number with a dot") << 0 << "80.5" << false;
}

void TestVKeyNumboard::okChecksEntry()
{
    QFETCH(int, ipMode);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // The text is set rather than typed, so entries that the keys would not produce, such as 80.5
    // in number mode, still reach the check on OK.
    open(ipMode, text);
    QSignalSpy reply(m_pad, SIGNAL(sg_reply(int,QString)));
    keys({Qt::Key_Enter}); // on OK
    if (valid) {
        QCOMPARE(reply.count(), 1);
        // The first argument is 0 for OK and 1 for Cancel, the second the entry.
        QCOMPARE(reply.at(0).at(0).toInt(), 0);
        QCOMPARE(reply.at(0).at(1).toString(), text);
        QVERIFY(!m_pad->isVisible());
        QVERIFY(!m_msg->isVisible());
        return;
    }
    // A refused entry sends no reply and leaves the pad open, so the user can correct it.
    QCOMPARE(reply.count(), 0);
    QVERIFY(m_pad->isVisible());
    QVERIFY(m_msg->isVisible());
    QCOMPARE(m_msg->type(), int(MsgType_Ok));
    QCOMPARE(m_msg->title(), QStringLiteral("Warning"));
    QCOMPARE(m_msg->text(), QStringLiteral("Invalid Data!!"));
    // On top of the pad, where its title, text and OK can be seen.
    QVERIFY(m_stack->above(m_msg, m_pad));
    // Its OK only closes it; the pad answers nothing.
    m_msg->sl_btnclicked(MsgBtn_Ok, 0);
    QVERIFY(!m_msg->isVisible());
    QCOMPARE(reply.count(), 0);
}

// Cancel replies with the text as it stands, unchecked: 10.05 has only two groups, and OK would
// refuse it. The first pass leaves by Escape, the second by moving from OK to Cancel and pressing
// Enter.
void TestVKeyNumboard::cancelRepliesTyped()
{
    for (int how = 0; how < 2; ++how) {
        open(1, QStringLiteral("10.0"));
        QSignalSpy reply(m_pad, SIGNAL(sg_reply(int,QString)));
        keys({Qt::Key_5});
        keys(how == 0 ? QList<int>{Qt::Key_Escape} : QList<int>{Qt::Key_Right, Qt::Key_Enter});
        QCOMPARE(reply.count(), 1);
        QCOMPARE(reply.at(0).at(0).toInt(), 1);
        QCOMPARE(reply.at(0).at(1).toString(), QStringLiteral("10.05"));
        QVERIFY(!m_pad->isVisible());
    }
}

// A pointer press types its key and starts a short spell, held in m_skipClick, in which further
// input is dropped. The first click gives 4, then the 9 and the second click are ignored, so the
// entry is still 4.
void TestVKeyNumboard::remoteDigitAfterPointerPress()
{
    const TVKeyNumboard::Key &four = m_pad->key(1, 0);
    const QPoint at(four.x + 5, four.y + 5);
    QTest::mousePress(m_pad, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(m_pad, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(pos(), Pos(2, 0));
    keys({Qt::Key_9});
    QTest::mousePress(m_pad, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(m_pad, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(m_pad->lineEdit()->text(), QStringLiteral("4"));
    // The event loop runs while waiting here, which lets the spell end. The same 9 is then
    // accepted and makes 49.
    QTRY_COMPARE(m_pad->m_skipClick, 0);
    keys({Qt::Key_9});
    QCOMPARE(m_pad->lineEdit()->text(), QStringLiteral("49"));
}

void TestVKeyNumboard::shots()
{
    open(1, QStringLiteral("192.168.0."));
    // Up and Right from OK put the cursor on '0', so the picture shows a highlighted key beside an
    // unfinished address.
    keys({Qt::Key_Up, Qt::Key_Right});
    saveShot(m_pad, QStringLiteral("vkeynumboard"));
    QVERIFY(!m_pad->grab().isNull());
}

void TestVKeyNumboard::pointerMovesKeyCursor_data()
{
    // Index as in button(): 0 is OK, 1 is CANCEL.
    QTest::addColumn<int>("button");
    QTest::newRow("OK") << 0;
    QTest::newRow("CANCEL") << 1;
}

void TestVKeyNumboard::pointerMovesKeyCursor()
{
    QFETCH(int, button);
    checkClickThenButton(m_pad, 1, 0, button);
}

// The message box, the keyboard and the pad, each on the screen before (so
// its window lies beneath the caller's, made later), come over the window
// that shows them; the box also when it is asked again while on the screen
// after another window was raised over it.
void TestVKeyNumboard::popupOverCaller_data()
{
    QTest::addColumn<int>("popup");
    QTest::addColumn<bool>("again");
    QTest::newRow("message box") << 0 << false;
    QTest::newRow("keyboard") << 1 << false;
    QTest::newRow("numeric pad") << 2 << false;
    QTest::newRow("message box asked again") << 0 << true;
}

// The data's popup number indexes pops: 0 the box, 1 the keyboard, 2 the pad. Each case first
// proves that the pop-up lies beneath the caller, since otherwise the check after show() could
// pass without any raising.
void TestVKeyNumboard::popupOverCaller()
{
    QFETCH(int, popup);
    QFETCH(bool, again);
    // init() left the pad open; here it has to start hidden like the other pop-ups.
    m_pad->hideWnd();
    TVKeyboard kb(nullptr, ID_WND_VK, g_res->getSize(ID_WND_VK));
    kb.build();
    TDefWnd *const pops[3] = {m_msg, &kb, m_pad};
    TDefWnd *pop = pops[popup];
    // winId() makes Qt create the native window now, before the caller's, even for the keyboard,
    // which has not been shown yet.
    QVERIFY(pop->winId());
    TDefWnd caller(nullptr, 40, QSize(400, 300));
    caller.show();
    QVERIFY(m_stack->above(&caller, pop));

    pop->moveCenter(&caller);
    pop->show();
    QVERIFY(m_stack->above(pop, &caller));
    if (again) {
        caller.raise();
        QVERIFY(m_stack->above(&caller, pop));
        m_msg->setText(QStringLiteral("Second question"));
        // The box is already visible, so this show() has to raise it by itself; only the box is
        // used with again set.
        m_msg->show();
        QVERIFY(m_stack->above(m_msg, &caller));
    }
    pop->hideWnd();
}

void TestVKeyNumboard::cancelUnderRestingPointer_data()
{
    QTest::addColumn<int>("popup");
    QTest::newRow("numeric pad") << 2;
    QTest::newRow("keyboard") << 1;
    QTest::newRow("message box") << 0;
}

// The user clicked a field, and left the pointer there; the pop-up comes up
// with its CANCEL right under it, and the window system reports the pointer
// over CANCEL.  The digits and Enter of the remote are the entry's: OK
// takes it.  Once the pointer moves over CANCEL, CANCEL has the keys.
void TestVKeyNumboard::cancelUnderRestingPointer()
{
    // The same pop-up is shown twice: first with the pointer only resting on CANCEL, then with a
    // real move over it. Enter must go to OK in the first pass and to CANCEL in the second.
    QFETCH(int, popup);
    m_pad->hideWnd();
    TVKeyboard kb(nullptr, ID_WND_VK, g_res->getSize(ID_WND_VK));
    kb.build();
    TDefWnd caller(nullptr, 40, QSize(500, 400));
    caller.move(100, 50);
    caller.show();
    QApplication::setActiveWindow(&caller);
    QVERIFY(QTest::qWaitForWindowExposed(&caller));

    TDefWnd *pop = nullptr;
    TButton *cancel = nullptr;
    // Stays 0 for the keyboard and the pad, whose OK replies 0. The message box answers with the
    // button's own id instead.
    int okAnswer = 0;
    if (popup == 2) {
        m_pad->setTitle(QStringLiteral("DNS IP"));
        // In number mode the digits 1 and 2 make a valid entry. As an address, 12 would be refused
        // and OK would send no reply.
        m_pad->setIpMode(0);
        m_pad->setText(QString());
        pop = m_pad;
        cancel = m_pad->button(1);
    } else if (popup == 1) {
        kb.setTitle(QStringLiteral("Name"));
        kb.setText(QString());
        pop = &kb;
        cancel = kb.button(1);
    } else {
        m_msg->setType(MsgType_OkCancel);
        m_msg->setTitle(QStringLiteral("Warning"));
        m_msg->setText(QStringLiteral("Apply?"));
        pop = m_msg;
        cancel = m_msg->button(MsgBtn_Cancel);
        okAnswer = MsgBtn_Ok;
    }
    pop->moveCenter(&caller);
    // Its place on the screen (a window hidden keeps its old place in the
    // window system until it shows again).
    const QPoint under = pop->geometry().topLeft() + cancel->geometry().center();
    // The resting position must lie over the caller, or the pointer could not have been there
    // before the pop-up came.
    QVERIFY(caller.geometry().contains(under));

    for (bool moved : {false, true}) {
        // The pointer came to rest there over the caller, before the pop-up.
        WindowPointer::moves(&caller, under);
        // The box reports through sg_request with one number, the other two through sg_reply with
        // the text as well.
        QSignalSpy reply(pop, popup == 0 ? SIGNAL(sg_request(int)) : SIGNAL(sg_reply(int,QString)));
        pop->show();
        QApplication::setActiveWindow(pop);
        QCoreApplication::processEvents();
        // Confirms that CANCEL really is the widget under the pointer; the test would prove
        // nothing elsewhere.
        QCOMPARE(pop->childAt(pop->mapFromGlobal(under)), static_cast<QWidget *>(cancel));
        WindowPointer::rests(pop, under);
        QCoreApplication::processEvents();
        if (moved) {
            // One pixel is enough to count as a move and give CANCEL the focus.
            WindowPointer::moves(pop, under + QPoint(1, 0));
            QVERIFY(cancel->hasFocus());
        }
        // Digits still go to the entry when CANCEL has the focus, so both passes expect 12. The
        // message box has no entry and gets Enter alone.
        if (popup != 0)
            for (int k : {Qt::Key_1, Qt::Key_2})
                panelKey(pop, k);
        panelKey(pop, Qt::Key_Enter);
        QTRY_COMPARE(reply.count(), 1);
        QVERIFY(!pop->isVisible());
        if (popup == 0) {
            QCOMPARE(reply.at(0).at(0).toInt(), moved ? int(MsgBtn_Cancel) : okAnswer);
        } else {
            QCOMPARE(reply.at(0).at(0).toInt(), moved ? 1 : 0);
            QCOMPARE(reply.at(0).at(1).toString(), QStringLiteral("12"));
        }
        // Without this the second pass would start from 12 and end with 1212.
        if (popup == 2)
            m_pad->setText(QString());
        else if (popup == 1)
            kb.setText(QString());
    }
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
DVR_TEST_MAIN(TestVKeyNumboard)
#include "tst_vkeynumboard.moc"
