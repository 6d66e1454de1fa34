// The on-screen keyboard: key layout, the key cursor, Shift and the Korean
// composition, MAC entry, limits, replies and the pointer.
#include "keyboardfixture.h"
#include "tbutton.h"
#include "tedit.h"
#include "tfocuslink.h"
#include "tvkeyboard.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include "testmain.h"

// Each test and each data row gets a newly built keyboard. Tests drive it by pointer with click(),
// which finds a key by its present label, or by front panel keys with keys(), and then read the
// text, the key cursor, the mode or the sg_reply signal.
class TestVKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void layout();
    void layoutOnOddColumn();
    void layoutScaled();
    void cursor_data();
    void cursor();
    void shiftCycle_data();
    void shiftCycle();
    void koreanComposition();
    void koreanBackspace();
    void koreanKeepsPunctuationAndDigits();
    void koreanAtMaxLength();
    void remoteDigits();
    void enterTypesKeyUnderCursor();
    void macMode();
    void maxLength();
    void replies_data();
    void replies();
    void lockedLineEditIgnoresDigits();
    void secondPressWithinDebounceIgnored();
    void passwordKeysNotLogged();
    void pointerMovesKeyCursor_data();
    void pointerMovesKeyCursor();
    void shots();

private:
    // Presses and releases the key shown as `text` with the pointer.
    void click(const QString &text);
    void keys(const QList<int> &ks);
    // Hides and shows the keyboard after a test has set a text. Typing then goes on at the end of
    // it: "ab" followed by 1 gives "ab1".
    void reopen()
    {
        m_kb->hide();
        m_kb->show();
        QApplication::setActiveWindow(m_kb);
    }
    // Row 0 is the line edit, 1 to 4 are the key rows and 5 is the buttons. key(r, c) counts key
    // rows from 0, so key(1, 1) lies at Pos(2, 1).
    Pos pos() const { return {m_kb->cursorRow(), m_kb->cursorCol()}; }
    QString text() const { return m_kb->lineEdit()->text(); }

    KeyboardFixture *m_fx = nullptr;
    TVKeyboard *m_kb = nullptr;
};

void TestVKeyboard::initTestCase()
{
    m_fx = new KeyboardFixture;
}

void TestVKeyboard::cleanupTestCase()
{
    delete m_fx;
}

void TestVKeyboard::init()
{
    // Tests switch the language and do not restore it, so each one starts by setting English
    // again.
    m_fx->setLanguage("English");
    m_kb = new TVKeyboard(nullptr, ID_WND_VK, g_res->getSize(ID_WND_VK));
    m_kb->build();
    g_vkeyboard = m_kb;
    // An even column: on an odd one the keys would be laid out one pixel further right than
    // layout() expects.
    m_kb->move(100, 100);
    m_kb->setTitle(QStringLiteral("Camera Title"));
    m_kb->setMaxLength(64);
    m_kb->setText(QString());
    m_kb->show();
    QApplication::setActiveWindow(m_kb);
    QCoreApplication::processEvents();
}

void TestVKeyboard::cleanup()
{
    // Cleared before the deletion so that the global never points at a dead keyboard.
    g_vkeyboard = nullptr;
    delete m_kb;
    m_kb = nullptr;
}

// Finds the key by the label it shows now, so "K" exists only in upper case and a Korean letter
// only in Korean mode. QFAIL leaves just this helper; the calling test runs on, though it is
// marked as failed.
void TestVKeyboard::click(const QString &label)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 14; ++c) {
            const TVKeyboard::Key &k = m_kb->key(r, c);
            // Rows hold 14, 13, 12 and 11 keys, so the grid of 4 by 14 has cells without a key; a
            // width of zero marks those to be skipped.
            if (k.w && m_kb->keyText(r, c) == label) {
                const QPoint at(k.x + k.w / 2, k.y + k.h / 2);
                QTest::mousePress(m_kb, Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseRelease(m_kb, Qt::LeftButton, Qt::NoModifier, at);
                // Ends the guard against a quick second press at once. Without this the next
                // click() would come within its 100 ms and be dropped.
                m_kb->sl_timeoutClick();
                return;
            }
        }
    QFAIL(qPrintable(QStringLiteral("no key ") + label));
}

void TestVKeyboard::keys(const QList<int> &ks)
{
    for (int k : ks)
        panelKey(m_kb, k);
}

void TestVKeyboard::layout()
{
    QCOMPARE(m_kb->size(), QSize(386, 238));
    QVERIFY(m_kb->isModal());
    // Margins of 13 on both sides: 13 + 360 + 13 = 386.
    QCOMPARE(m_kb->lineEdit()->geometry(), QRect(13, 43, 360, 24));
    // 193 is half the width. The buttons stand 12 pixels either side of it, at x 96 and 205, and
    // 12 above the bottom, at y 201.
    QCOMPARE(m_kb->button(0)->geometry(), QRect(193 - 85 - 12, 238 - 25 - 12, 85, 25));
    QCOMPARE(m_kb->button(1)->geometry(), QRect(193 + 12, 238 - 25 - 12, 85, 25));
    // Keys in this row follow every 26 pixels. The last starts at 351 and ends at 373, level with
    // the right end of the line edit.
    const TVKeyboard::Key &last0 = m_kb->key(0, 13);
    QCOMPARE(QRect(last0.x, last0.y, last0.w, last0.h), QRect(13 + 26 * 13, 76, 22, 26));
    const TVKeyboard::Key &shift = m_kb->key(2, 0);
    QCOMPARE(QRect(shift.x, shift.y, shift.w, shift.h), QRect(25, 132, 37, 26));
    const TVKeyboard::Key &space = m_kb->key(3, 0);
    QCOMPARE(QRect(space.x, space.y, space.w, space.h), QRect(25, 160, 50, 26));
    // Nine steps of 26 after the first key beside Space, which starts at 77: 77 + 234 = 311.
    const TVKeyboard::Key &slash = m_kb->key(3, 10);
    QCOMPARE(QRect(slash.x, slash.y, slash.w, slash.h), QRect(77 + 26 * 9, 160, 24, 26));
    // Rows of 14, 13, 12 and 11 keys.
    QCOMPARE(m_kb->keyText(0, 13), QStringLiteral("\\"));
    QCOMPARE(m_kb->keyText(1, 12), QStringLiteral("]"));
    // One past the last key of this row: the cell exists but has an empty label.
    QCOMPARE(m_kb->key(1, 13).label[0], '\0');
    QCOMPARE(m_kb->keyText(2, 11), QStringLiteral("'"));
    QCOMPARE(m_kb->keyText(3, 10), QStringLiteral("/"));
    QCOMPARE(m_kb->keyText(3, 0), QStringLiteral("Space"));
}

// On an odd screen column the keys move one pixel right, but for Shift and
// Space.
void TestVKeyboard::layoutOnOddColumn()
{
    m_kb->move(101, 100);
    // The move alone does not lay the keys out. Changing the width and then restoring it does,
    // this time with the window on an odd column.
    m_kb->resize(m_kb->width() + 1, m_kb->height());
    m_kb->resize(386, 238);
    // 13 on an even column, 14 here. Shift and Space below keep their 25.
    QCOMPARE(m_kb->key(0, 0).x, 14);
    QCOMPARE(m_kb->key(2, 1).x, 66);
    QCOMPARE(m_kb->key(2, 0).x, 25);
    QCOMPARE(m_kb->key(3, 0).x, 25);
    // A new layout keeps its labels.
    QCOMPARE(m_kb->keyText(1, 1), QStringLiteral("q"));
}

// On a larger output every design value is scaled.
void TestVKeyboard::layoutScaled()
{
    g_res->setScale(1.5f);
    // A second keyboard, because m_kb was already built at scale 1.
    TVKeyboard kb(nullptr, ID_WND_VK, g_res->getSize(ID_WND_VK));
    kb.build();
    // Restored before the first comparison, since a failing QCOMPARE returns at once and would
    // leave the larger scale to the tests that follow.
    g_res->setScale(1.0f);
    QCOMPARE(kb.size(), QSize(579, 357));
    // Scaled values lose their fraction: 13 * 1.5 = 19.5 becomes 19 and 43 * 1.5 = 64.5 becomes
    // 64.
    QCOMPARE(kb.lineEdit()->geometry(), QRect(19, 64, 540, 36));
    const TVKeyboard::Key &k = kb.key(1, 2);
    QCOMPARE(QRect(k.x, k.y, k.w, k.h), QRect(115, 156, 36, 39));
    // The same rounding down gives 579 / 2 = 289, a height of 37 from 37.5 and a width of 127 from
    // 127.5; the gap of 12 becomes 18.
    QCOMPARE(kb.button(1)->geometry(), QRect(289 + 18, 357 - 37 - 18, 127, 37));
}

void TestVKeyboard::cursor_data()
{
    QTest::addColumn<QList<int>>("ks");
    QTest::addColumn<Pos>("expected");
    const int L = Qt::Key_Left, R = Qt::Key_Right, U = Qt::Key_Up, D = Qt::Key_Down;
    QTest::newRow("starts on OK") << QList<int>{} << Pos(5, 0);
    QTest::newRow("up from OK to the last key row") << QList<int>{U} << Pos(4, 0);
    QTest::newRow("up from the line edit to OK") << QList<int>{D, U} << Pos(5, 0);
    QTest::newRow("down from the line edit to key row 0") << QList<int>{D, D} << Pos(1, 0);
    QTest::newRow("down from key row 3 to OK") << QList<int>{U, D} << Pos(5, 0);
    // From Cancel, column 1, the move also resets the column, as the line edit has only column 0.
    QTest::newRow("down from the buttons to the line edit") << QList<int>{R, D} << Pos(0, 0);
    QTest::newRow("right on the last key of a row to its first")
        << QList<int>{U, L, R} << Pos(4, 0);
    QTest::newRow("left on the first key to the row's last") << QList<int>{U, L} << Pos(4, 10);
    // Four times Up leads to (1, 0), Left wraps to (1, 13), and Down meets a row of 13 keys, so
    // the column is cut to 12.
    QTest::newRow("vertical move onto a shorter row: its last key")
        << QList<int>{U, U, U, U, L, D} << Pos(2, 12);
    // Up twice to (3, 0), Left wraps to (3, 11). A plain Right would return to the start of that
    // row; the jog goes on to the next one.
    QTest::newRow("jog right on the last key: next row") << QList<int>{U, U, L, JOG_RIGHT_KEY} << Pos(4, 0);
    QTest::newRow("jog right on Cancel: line edit") << QList<int>{JOG_RIGHT_KEY, JOG_RIGHT_KEY} << Pos(0, 0);
    QTest::newRow("jog left on the line edit: Cancel") << QList<int>{D, JOG_LEFT_KEY} << Pos(5, 1);
    // The counterpart: from (3, 0) back to the end of row 2, where a plain Left would wrap within
    // row 3.
    QTest::newRow("jog left on a first key: previous row's last")
        << QList<int>{U, U, JOG_LEFT_KEY} << Pos(2, 12);
}

void TestVKeyboard::cursor()
{
    QFETCH(QList<int>, ks);
    QFETCH(Pos, expected);
    keys(ks);
    // The frame marks the key under the cursor, and only there.
    checkKeyCursor(m_kb, expected);
    // A failure inside the helper returns only from the helper, so the test has to stop itself.
    if (QTest::currentTestFailed())
        return;
    if (expected.first >= 1 && expected.first <= 4)
        QCOMPARE(g_kbdActive, 1);
}

void TestVKeyboard::shiftCycle_data()
{
    // Modes are 0 for lower case, 1 for upper case and 2 for Korean. Each row lists the modes
    // after three presses of Shift, starting from 0.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("modes");
    QTest::newRow("Korean") << "Korean" << QList<int>{1, 2, 0};
    QTest::newRow("English") << "English" << QList<int>{1, 0, 1};
    // A language the keyboard does not know gets the two-step cycle, without Korean.
    QTest::newRow("unknown language") << "Klingon" << QList<int>{1, 0, 1};
}

void TestVKeyboard::shiftCycle()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, modes);
    m_fx->setLanguage(language.toLatin1().constData());
    QList<int> got;
    for (int i = 0; i < 3; ++i) {
        click(QStringLiteral("Shift"));
        got << m_kb->mode();
    }
    QCOMPARE(got, modes);
    // The labels follow the mode.
    QCOMPARE(m_kb->keyText(1, 1), modes.last() == 1 ? QStringLiteral("Q") : QStringLiteral("q"));
}

static void toKorean(TVKeyboard *, KeyboardFixture *fx)
{
    fx->setLanguage("Korean");
}

void TestVKeyboard::koreanComposition()
{
    toKorean(m_kb, m_fx);
    // Korean input depends on a text codec that a Qt build may lack; the test is then skipped and
    // not failed.
    if (!m_kb->koreanAvailable())
        QSKIP("no EUC-KR codec");
    m_kb->setText(QStringLiteral("AB"));
    reopen();
    click(QStringLiteral("Shift"));
    // The first Shift gives upper case, the second Korean.
    click(QStringLiteral("Shift"));
    QCOMPARE(m_kb->mode(), 2);
    QCOMPARE(m_kb->keyText(1, 4), QString::fromUtf8("ㄱ"));
    click(QString::fromUtf8("ㄱ"));
    QCOMPARE(text(), QString::fromUtf8("ABㄱ"));
    click(QString::fromUtf8("ㅏ"));
    QCOMPARE(text(), QString::fromUtf8("AB가"));
    click(QString::fromUtf8("ㄴ"));
    QCOMPARE(text(), QString::fromUtf8("AB간"));
    // A vowel after a closed syllable takes the final consonant with it: 간 and ㅏ become 가 and 나,
    // not 간 and a lone ㅏ.
    click(QString::fromUtf8("ㅏ"));
    QCOMPARE(text(), QString::fromUtf8("AB가나"));
    click(QStringLiteral("Space"));
    QCOMPARE(text(), QString::fromUtf8("AB가나 "));
    click(QString::fromUtf8("ㅎ"));
    click(QString::fromUtf8("ㅏ"));
    QSignalSpy reply(m_kb, SIGNAL(sg_reply(int,QString)));
    // OK is given while 하 is still being composed, and the reply must already contain it.
    m_kb->sl_btnclicked(0);
    QCOMPARE(reply.at(0).at(1).toString(), QString::fromUtf8("AB가나 하"));
}

void TestVKeyboard::koreanBackspace()
{
    toKorean(m_kb, m_fx);
    if (!m_kb->koreanAvailable())
        QSKIP("no EUC-KR codec");
    m_kb->setText(QStringLiteral("x"));
    reopen();
    click(QStringLiteral("Shift"));
    click(QStringLiteral("Shift"));
    click(QString::fromUtf8("ㄱ"));
    click(QString::fromUtf8("ㅏ"));
    click(QString::fromUtf8("ㄴ"));
    QCOMPARE(text(), QString::fromUtf8("x간"));
    // While a syllable is being composed, each backspace takes back one letter: 간, 가, ㄱ, then
    // nothing, with the x before it untouched.
    click(QStringLiteral("<-"));
    QCOMPARE(text(), QString::fromUtf8("x가"));
    click(QStringLiteral("<-"));
    click(QStringLiteral("<-"));
    QCOMPARE(text(), QStringLiteral("x"));
    // Nothing composed: the character before the cursor goes.
    click(QStringLiteral("<-"));
    QCOMPARE(text(), QString());
    // Composition starts afresh after everything has been deleted.
    click(QString::fromUtf8("ㅁ"));
    QCOMPARE(text(), QString::fromUtf8("ㅁ"));
}

// Keys the composer does not take end the syllable and stay themselves.
void TestVKeyboard::koreanKeepsPunctuationAndDigits()
{
    toKorean(m_kb, m_fx);
    if (!m_kb->koreanAvailable())
        QSKIP("no EUC-KR codec");
    click(QStringLiteral("Shift"));
    click(QStringLiteral("Shift"));
    click(QString::fromUtf8("ㄱ"));
    click(QString::fromUtf8("ㅏ"));
    click(QStringLiteral(","));
    QCOMPARE(text(), QString::fromUtf8("가,"));
    click(QString::fromUtf8("ㄴ"));
    // Key_F30 types 0, so the two keys add "10" after the unfinished ㄴ, which stays as a letter of
    // its own.
    keys({Qt::Key_1, Qt::Key_F30});
    QCOMPARE(text(), QString::fromUtf8("가,ㄴ10"));
    click(QStringLiteral("-"));
    click(QStringLiteral("`"));
    QCOMPARE(text(), QString::fromUtf8("가,ㄴ10-`"));
}

void TestVKeyboard::koreanAtMaxLength()
{
    toKorean(m_kb, m_fx);
    if (!m_kb->koreanAvailable())
        QSKIP("no EUC-KR codec");
    // Two syllables fit. After 가나 the ㄷ could still close the second one, but the ㅏ would carry it
    // into a third, 다, which the limit refuses, so 가나 remains.
    m_kb->setMaxLength(2);
    click(QStringLiteral("Shift"));
    click(QStringLiteral("Shift"));
    for (const char *j : {"ㄱ", "ㅏ", "ㄴ", "ㅏ", "ㄷ", "ㅏ"})
        click(QString::fromUtf8(j));
    QCOMPARE(text(), QString::fromUtf8("가나"));
    // 나 goes in one step: it is no longer being composed, or this would leave 가ㄴ.
    click(QStringLiteral("<-"));
    QCOMPARE(text(), QString::fromUtf8("가"));
}

void TestVKeyboard::remoteDigits()
{
    m_kb->setText(QStringLiteral("ab"));
    reopen();
    // Digits are typed without moving the key cursor, which is why OK still has the focus
    // afterwards.
    keys({Qt::Key_1, Qt::Key_9, Qt::Key_0, Qt::Key_F30});
    QCOMPARE(text(), QStringLiteral("ab1900"));
    QVERIFY(m_kb->button(0)->hasFocus());
    // Upper case: the digit keys' shifted labels.
    click(QStringLiteral("Shift"));
    keys({Qt::Key_2});
    QCOMPARE(text(), QStringLiteral("ab1900@"));
}

void TestVKeyboard::enterTypesKeyUnderCursor()
{
    // From OK, Up goes to Space at (4, 0) and Right to z; after Enter another Right reaches x.
    // Enter and Return act alike.
    keys({Qt::Key_Up, Qt::Key_Right, Qt::Key_Enter, Qt::Key_Right, Qt::Key_Return});
    QCOMPARE(text(), QStringLiteral("zx"));
    // From x at (4, 2) up to (2, 2), then left twice to (2, 0), the backspace key.
    keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left, Qt::Key_Enter}); // "<-"
    QCOMPARE(text(), QStringLiteral("z"));
    // Enter on OK clicks it.
    QSignalSpy reply(m_kb, SIGNAL(sg_reply(int,QString)));
    // Three rows down from (2, 0) is (5, 0), the OK button.
    keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter});
    QCOMPARE(reply.count(), 1);
    QCOMPARE(reply.at(0).at(0).toInt(), 0);
    QCOMPARE(reply.at(0).at(1).toString(), QStringLiteral("z"));
}

void TestVKeyboard::macMode()
{
    m_kb->setMacMode(1);
    // Twelve hex digits and five colons make 17. The colons are put in by the keyboard, yet they
    // count towards the limit.
    m_kb->setMaxLength(17);
    for (const char *d : {"0", "0", "1", "a", "2", "b", "3", "c", "4", "d", "5", "e"})
        click(QLatin1String(d));
    QCOMPARE(text(), QStringLiteral("00:1a:2b:3c:4d:5e"));
    // Off again once hidden.
    m_kb->hideWnd();
    m_kb->setText(QString());
    m_kb->show();
    for (const char *d : {"0", "1", "2"})
        click(QLatin1String(d));
    QCOMPARE(text(), QStringLiteral("012"));
}

void TestVKeyboard::maxLength()
{
    m_kb->setMaxLength(3);
    for (const char *d : {"a", "b", "c", "d"})
        click(QLatin1String(d));
    // The limit holds for digits from the remote as well as for clicked keys.
    keys({Qt::Key_5});
    QCOMPARE(text(), QStringLiteral("abc"));
}

void TestVKeyboard::replies_data()
{
    QTest::addColumn<QList<int>>("ks");
    QTest::addColumn<int>("idx");
    QTest::newRow("OK by Enter") << QList<int>{Qt::Key_Enter} << 0;
    QTest::newRow("Cancel by Enter") << QList<int>{Qt::Key_Right, Qt::Key_Enter} << 1;
    QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << 1;
}

void TestVKeyboard::replies()
{
    QFETCH(QList<int>, ks);
    QFETCH(int, idx);
    QSignalSpy reply(m_kb, SIGNAL(sg_reply(int,QString)));
    QSignalSpy showed(m_kb, SIGNAL(sg_showed(int,int,QRegion)));
    // Typed first, so that the reply has a text to carry.
    keys({Qt::Key_7, Qt::Key_8});
    keys(ks);
    QCOMPARE(reply.count(), 1);
    QCOMPARE(reply.at(0).at(0).toInt(), idx);
    // Cancel and Escape carry the typed text too; a receiver has to look at the index to tell them
    // from OK.
    QCOMPARE(reply.at(0).at(1).toString(), QStringLiteral("78"));
    QVERIFY(!m_kb->isVisible());
    QVERIFY(!showed.isEmpty());
    bool hidden = false;
    // The signal may come more than once, so any emission whose second argument is 0 counts as the
    // hiding.
    for (const QList<QVariant> &s : showed)
        hidden = hidden || s.at(1).toInt() == 0;
    QVERIFY(hidden);
}

void TestVKeyboard::lockedLineEditIgnoresDigits()
{
    m_kb->setText(QStringLiteral("abc"));
    reopen();
    // Down from OK goes to the line edit, and Enter there locks it, so that the keys work on the
    // text and not on the key cursor.
    keys({Qt::Key_Down, Qt::Key_Enter});
    QCOMPARE(m_kb->lineEdit()->m_lock, 1);
    // While locked, 5 is ignored, Left moves the text cursor from 3 to 2, and Down does not leave
    // the line edit.
    keys({Qt::Key_5, Qt::Key_Left, Qt::Key_Down});
    QCOMPARE(text(), QStringLiteral("abc"));
    QCOMPARE(pos(), Pos(0, 0));
    QCOMPARE(m_kb->lineEdit()->cursorPosition(), 2);
    // Escape only ends the lock here and does not close the keyboard. The 5 then goes in at
    // position 2, and the text cursor ends up at the end, 4, not just behind the new digit.
    keys({Qt::Key_Escape, Qt::Key_5});
    QVERIFY(m_kb->isVisible());
    QCOMPARE(text(), QStringLiteral("ab5c"));
    QCOMPARE(m_kb->lineEdit()->cursorPosition(), 4);
}

void TestVKeyboard::secondPressWithinDebounceIgnored()
{
    const TVKeyboard::Key &q = m_kb->key(1, 1);
    const QPoint at(q.x + 3, q.y + 3);
    QElapsedTimer since;
    // Started before the first press, so the time measured below covers the whole guard and cannot
    // come out shorter than it.
    since.start();
    QTest::mousePress(m_kb, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(m_kb, Qt::LeftButton, Qt::NoModifier, at);
    // No event runs between the two presses, so however slow the machine
    // the second comes while the guard is on.
    QCOMPARE(m_kb->m_skipClick, 1);
    // Raw events and not click(), which would end the guard itself.
    QTest::mousePress(m_kb, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(m_kb, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(text(), QStringLiteral("q"));
    // The guard ends by itself, and not before its 100 ms (a coarse timer
    // may fire a few per cent early); a press after it types.
    QTRY_COMPARE(m_kb->m_skipClick, 0);
    QVERIFY2(since.elapsed() >= 90, qPrintable(QString::number(since.elapsed())));
    QTest::mousePress(m_kb, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(m_kb, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(text(), QStringLiteral("qq"));
    // A click also moves the key cursor to the key, here even though one of the presses was
    // dropped.
    QCOMPARE(pos(), Pos(2, 1));
}

// Keys of a password field leave no trace in the debug output.
void TestVKeyboard::passwordKeysNotLogged()
{
    m_kb->setEchoType(1);
    QCOMPARE(m_kb->lineEdit()->echoMode(), QLineEdit::Password);
    {
        // The inner scope ends this capture before the second DebugLog below begins.
        DebugLog log;
        click(QStringLiteral("s"));
        click(QStringLiteral("Shift"));
        click(QStringLiteral("K"));
        // In upper case 3 types #. It leaves the key cursor on K, so Right goes to L and Enter
        // types that.
        keys({Qt::Key_3, Qt::Key_Right, Qt::Key_Enter});
        QCOMPARE(text(), QStringLiteral("sK#L"));
        QVERIFY2(!log.all().contains(QStringLiteral("virtual key pos")), qPrintable(log.all()));
        QVERIFY2(!log.all().contains(QStringLiteral("moveFocus")), qPrintable(log.all()));
        QVERIFY2(!log.all().contains(QStringLiteral("SHIFT")), qPrintable(log.all()));
        // Nor does each press and release, which would count the characters.
        QVERIFY2(!log.all().contains(QStringLiteral("mouse")), qPrintable(log.all()));
    }
    m_kb->setEchoType(0);
    QCOMPARE(m_kb->lineEdit()->echoMode(), QLineEdit::Normal);
    // The counter-check: with normal echo the same messages do appear, so their absence above
    // cannot come from a changed wording.
    DebugLog log;
    // The keyboard is still in upper case from the Shift above, hence the capital label.
    click(QStringLiteral("X"));
    keys({Qt::Key_Left});
    QVERIFY(log.all().contains(QStringLiteral("virtual key pos")));
    QVERIFY(log.all().contains(QStringLiteral("moveFocus")));
    click(QStringLiteral("Shift"));
    QVERIFY(log.all().contains(QStringLiteral("SHIFT")));
}

void TestVKeyboard::shots()
{
    m_kb->setText(QStringLiteral("Front door"));
    reopen();
    keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right});
    saveShot(m_kb, QStringLiteral("vkeyboard_lower"));
    click(QStringLiteral("Shift"));
    saveShot(m_kb, QStringLiteral("vkeyboard_upper"));
    // Switched while the keyboard is up and in upper case, so the next Shift leads on to Korean
    // and not back to lower case.
    m_fx->setLanguage("Korean");
    click(QStringLiteral("Shift"));
    click(QString::fromUtf8("ㅎ"));
    click(QString::fromUtf8("ㅏ"));
    click(QString::fromUtf8("ㄴ"));
    saveShot(m_kb, QStringLiteral("vkeyboard_korean"));
    QVERIFY(!m_kb->grab().isNull());
}

void TestVKeyboard::pointerMovesKeyCursor_data()
{
    // The button's index: 0 is OK, 1 is Cancel.
    QTest::addColumn<int>("button");
    QTest::newRow("OK") << 0;
    QTest::newRow("CANCEL") << 1;
}

void TestVKeyboard::pointerMovesKeyCursor()
{
    QFETCH(int, button);
    checkClickThenButton(m_kb, 1, 1, button);
}

DVR_TEST_MAIN(TestVKeyboard)
#include "tst_vkeyboard.moc"
