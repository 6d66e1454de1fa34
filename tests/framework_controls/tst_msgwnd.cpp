// The shared message box: button layouts, keys and replies, texts, and the
// caller's connection that a box withdrawn without an answer drops.
#include "controlsfixture.h"
#include "tbutton.h"
#include "tmsgwnd.h"

#include <QSignalSpy>
#include "testmain.h"

namespace {

// A caller: records the replies it receives.
class Caller : public QObject
{
    Q_OBJECT
public:
    // Replies in order of arrival. Tests compare the whole list, so a missing, doubled or
    // misrouted reply fails just as a wrong one does.
    QList<int> replies;
    // One-shot: the next reply puts up another message from inside the slot and clears this.
    bool showAgain = false;
public slots:
    void sl_fromMsg(int v)
    {
        replies << v;
        if (showAgain) {
            // Cleared before the box is shown again, so the answer to that second message is only
            // recorded and does not open a third.
            showAgain = false;
            g_msgWnd->setType(MsgType_Ok);
            g_msgWnd->show();
        }
    }
};

} // namespace

// One box serves all the tests. open() puts it up with an optional caller connected, key() or a
// mouse click answers it, and the caller's list tells what came back. Tests that connect a caller
// disconnect it at their end; one that fails earlier loses the connection when its stack-held
// Caller is destroyed.
class TestMsgWnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void layouts_data();
    void layouts();
    void keys_data();
    void keys();
    void focusingBoxFocusesButton_data();
    void focusingBoxFocusesButton();
    void mouseClickReplies();
    void unknownButtonIgnored();
    void texts();
    void replyAfterHideMayShowAgain();
    void withdrawnQuestionDropsCaller();
    void staysConnectedAcrossAnswers();
    void shots();

private:
    // With a null caller nothing is connected; the box is only put up.
    void open(int type, Caller *caller);
    void key(int k);
    // Describes each button that is not hidden as name@x,y, in index order and not from left to
    // right.
    QStringList shownButtons() const;

    SkinFixture *m_skin = nullptr;
    TMsgWnd *m_box = nullptr;
};

void TestMsgWnd::initTestCase()
{
    m_skin = new SkinFixture;
    m_box = new TMsgWnd(nullptr, ID_WND_MSG, g_res->getSize(ID_WND_MSG));
    m_box->init();
    // Caller::sl_fromMsg reaches the box through this global, so it has to be set before a test
    // uses showAgain.
    g_msgWnd = m_box;
    QCOMPARE(m_box->size(), QSize(488, 140));
    QVERIFY(m_box->isModal());
}

void TestMsgWnd::cleanupTestCase()
{
    // The global goes first so that it never points at a deleted box; the skin, created before the
    // box, is deleted after it.
    g_msgWnd = nullptr;
    delete m_box;
    delete m_skin;
}

void TestMsgWnd::cleanup()
{
    // Runs after each data row too, and also after a row that failed while its box was still up.
    m_box->hide();
}

void TestMsgWnd::open(int type, Caller *caller)
{
    // Each call adds a connection. Opening twice with the same caller, without a disconnect or a
    // withdrawal between, would deliver one answer twice.
    if (caller)
        connect(m_box, SIGNAL(sg_request(int)), caller, SLOT(sl_fromMsg(int)));
    m_box->setType(type);
    // Title and text are set on each opening because hiding the box clears them.
    m_box->setTitle(QStringLiteral("Power Off"));
    m_box->setText(QStringLiteral("Are You Sure?"));
    m_box->show();
    // Focus checks need an active window: QApplication::focusWidget() reports the focus of the
    // active one.
    QApplication::setActiveWindow(m_box);
    QCoreApplication::processEvents();
}

// A key as the front panel gives it: press, posted events, release.
void TestMsgWnd::key(int k)
{
    // Sent to the box itself, not to the focused button, so the box has to direct the key.
    // sendEvent returns after the key is handled, and the reply may already have been given by
    // then.
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(m_box, &press);
    QCoreApplication::processEvents();
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(m_box, &release);
    QCoreApplication::processEvents();
}

QStringList TestMsgWnd::shownButtons() const
{
    static const char *names[4] = {"YES", "NO", "OK", "CANCEL"};
    QStringList shown;
    // isHidden() looks at the button's own state. isVisible() would be false for all four while
    // the box is down, and layouts() never shows it.
    for (int i = 0; i < 4; ++i)
        if (!m_box->button(i)->isHidden())
            shown << QStringLiteral("%1@%2,%3").arg(QLatin1String(names[i]))
                         .arg(m_box->button(i)->x()).arg(m_box->button(i)->y());
    return shown;
}

// 488 x 140 with 85 x 25 buttons: the row 8 pixels above the bottom.
void TestMsgWnd::layouts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("shown");
    // A single button is centred: (488 - 85) / 2 = 201, and y is 140 - 25 - 8 = 107.
    QTest::newRow("OK") << 1 << QStringList{"OK@201,107"};
    QTest::newRow("CANCEL") << 2 << QStringList{"CANCEL@201,107"};
    // Two buttons stand 12 pixels either side of the middle, 244: 244 - 12 - 85 = 147 and 244 + 12
    // = 256.
    QTest::newRow("OK CANCEL") << 3 << QStringList{"OK@147,107", "CANCEL@256,107"};
    // Three buttons share the spare width in four equal gaps: (488 - 3 * 85) / 4 = 58, then steps
    // of 58 + 85 = 143 give 201 and 344.
    QTest::newRow("YES NO CANCEL") << 4 << QStringList{"YES@58,107", "NO@201,107", "CANCEL@344,107"};
    QTest::newRow("none") << 0 << QStringList();
    // An unknown type shows no button, yet type() still returns the 9 that was set.
    QTest::newRow("unknown") << 9 << QStringList();
}

void TestMsgWnd::layouts()
{
    QFETCH(int, type);
    QFETCH(QStringList, shown);
    m_box->setType(type);
    QCOMPARE(shownButtons(), shown);
    QCOMPARE(m_box->type(), type);
    // A resize lays the buttons out again in the same layout.
    m_box->resize(m_box->size() + QSize(2, 0));
    // Back to the design size, where the expected positions hold again. The detour by two pixels
    // is needed because a resize to the present size changes nothing.
    m_box->resize(g_res->getSize(ID_WND_MSG));
    QCOMPARE(shownButtons(), shown);
}

void TestMsgWnd::keys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("replies");
    const int enter = Qt::Key_Enter, esc = Qt::Key_Escape;
    const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;

    QTest::newRow("OK: Enter") << 1 << QList<int>{enter} << QList<int>{MsgBtn_Ok};
    QTest::newRow("OK: Return") << 1 << QList<int>{int(Qt::Key_Return)} << QList<int>{MsgBtn_Ok};
    // Escape means Cancel whatever the layout, even where that button is hidden.
    QTest::newRow("OK: Escape without CANCEL shown") << 1 << QList<int>{esc} << QList<int>{MsgBtn_Cancel};
    QTest::newRow("OK: arrows stay on OK") << 1 << QList<int>{left, right, up, down, enter} << QList<int>{MsgBtn_Ok};
    QTest::newRow("OK CANCEL: Enter") << 3 << QList<int>{enter} << QList<int>{MsgBtn_Ok};
    QTest::newRow("OK CANCEL: Right, Enter") << 3 << QList<int>{right, enter} << QList<int>{MsgBtn_Cancel};
    QTest::newRow("OK CANCEL: Left wraps") << 3 << QList<int>{left, enter} << QList<int>{MsgBtn_Cancel};
    QTest::newRow("OK CANCEL: Right twice toggles back") << 3 << QList<int>{right, right, enter} << QList<int>{MsgBtn_Ok};
    QTest::newRow("OK CANCEL: Down stays") << 3 << QList<int>{down, enter} << QList<int>{MsgBtn_Ok};
    QTest::newRow("OK CANCEL: jog right") << 3 << QList<int>{JOG_RIGHT_KEY, enter} << QList<int>{MsgBtn_Cancel};
    // From OK the first step reaches CANCEL; the second runs past the end and skips the hidden YES
    // and NO to land on OK.
    QTest::newRow("OK CANCEL: jog right wraps past hidden") << 3 << QList<int>{JOG_RIGHT_KEY, JOG_RIGHT_KEY, enter} << QList<int>{MsgBtn_Ok};
    QTest::newRow("OK CANCEL: jog left") << 3 << QList<int>{JOG_LEFT_KEY, enter} << QList<int>{MsgBtn_Cancel};
    QTest::newRow("YES NO CANCEL: starts on NO") << 4 << QList<int>{enter} << QList<int>{MsgBtn_No};
    QTest::newRow("YES NO CANCEL: Left to YES") << 4 << QList<int>{left, enter} << QList<int>{MsgBtn_Yes};
    // NO, YES, then round to CANCEL. Left wraps in this layout while Right, in the next row, stops
    // at the end.
    QTest::newRow("YES NO CANCEL: Left wraps to CANCEL") << 4 << QList<int>{left, left, enter} << QList<int>{MsgBtn_Cancel};
    QTest::newRow("YES NO CANCEL: Right stops at CANCEL") << 4 << QList<int>{right, right, right, enter} << QList<int>{MsgBtn_Cancel};
    QTest::newRow("CANCEL: Enter") << 2 << QList<int>{enter} << QList<int>{MsgBtn_Cancel};
    QTest::newRow("no buttons: Enter does nothing") << 0 << QList<int>{enter} << QList<int>();
    // Enter has no button to press and gives nothing, so the single reply comes from Escape.
    QTest::newRow("no buttons: Escape") << 0 << QList<int>{enter, esc} << QList<int>{MsgBtn_Cancel};
    QTest::newRow("other keys ignored") << 1 << QList<int>{int(Qt::Key_5), int(Qt::Key_Space)} << QList<int>();
}

void TestMsgWnd::keys()
{
    QFETCH(int, type);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, replies);
    Caller c;
    open(type, &c);
    for (int k : keys)
        key(k);
    QCOMPARE(c.replies, replies);
    // The box is hidden before a reply; without one it is still up.
    QCOMPARE(m_box->isVisible(), replies.isEmpty());
    // An answered question keeps its connection, so it is removed by hand. The null signal and
    // slot match everything between the box and this caller.
    disconnect(m_box, nullptr, &c, nullptr);
}

void TestMsgWnd::focusingBoxFocusesButton_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("keys"); // before the box is focused
    QTest::addColumn<int>("reply");       // ENTER's afterwards
    QTest::newRow("OK") << 1 << QList<int>() << int(MsgBtn_Ok);
    QTest::newRow("OK CANCEL") << 3 << QList<int>() << int(MsgBtn_Ok);
    // Focusing the box must keep the position reached by the keys and not fall back to the default
    // button.
    QTest::newRow("OK CANCEL, on CANCEL") << 3 << QList<int>{Qt::Key_Right} << int(MsgBtn_Cancel);
    QTest::newRow("YES NO CANCEL") << 4 << QList<int>() << int(MsgBtn_No);
    QTest::newRow("CANCEL") << 2 << QList<int>() << int(MsgBtn_Cancel);
}

// A caller that gives the focus to the box itself (as the resolution
// question and the users page do) leaves it on the button the keys stand
// on, so ENTER answers.
void TestMsgWnd::focusingBoxFocusesButton()
{
    QFETCH(int, type);
    QFETCH(QList<int>, keys);
    QFETCH(int, reply);
    Caller c;
    open(type, &c);
    for (int k : keys)
        key(k);
    m_box->setFocus();
    // The reply code is also the button's index. The cast gives both arguments the same type,
    // which QCOMPARE needs.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_box->button(reply)));
    key(Qt::Key_Enter);
    QCOMPARE(c.replies, QList<int>{reply});
    disconnect(m_box, nullptr, &c, nullptr);
}

void TestMsgWnd::mouseClickReplies()
{
    Caller c;
    open(MsgType_OkCancel, &c);
    // Created after the box is up, so the one signal counted is that of hiding: the window's id,
    // then 0 for not shown.
    QSignalSpy showed(m_box, SIGNAL(sg_showed(int,int,QRegion)));
    QTest::mouseClick(m_box->button(MsgBtn_Cancel), Qt::LeftButton);
    QCOMPARE(c.replies, QList<int>{MsgBtn_Cancel});
    QVERIFY(!m_box->isVisible());
    QCOMPARE(showed.count(), 1);
    QCOMPARE(showed.at(0).at(0).toInt(), int(ID_WND_MSG));
    QCOMPARE(showed.at(0).at(1).toInt(), 0);
    disconnect(m_box, nullptr, &c, nullptr);
}

void TestMsgWnd::unknownButtonIgnored()
{
    Caller c;
    open(MsgType_Ok, &c);
    // Valid indices are 0 to 3; 4 and -1 lie just outside, and both must leave the box up without
    // a reply.
    m_box->sl_btnclicked(4, 0);
    m_box->sl_btnclicked(-1, 0);
    QVERIFY(m_box->isVisible());
    QVERIFY(c.replies.isEmpty());
    // YES is not shown in this layout but is still accepted: the index is checked, not the
    // button's visibility.
    m_box->sl_btnclicked(MsgBtn_Yes, 0);
    QCOMPARE(c.replies, QList<int>{MsgBtn_Yes});
    disconnect(m_box, nullptr, &c, nullptr);
}

void TestMsgWnd::texts()
{
    m_box->setText(QStringLiteral("one"));
    m_box->setTextLines({QStringLiteral("a"), QStringLiteral("b")});
    QCOMPARE(m_box->text(), QString());
    // QString compares null and empty as equal, so this check is what tells them apart: setting
    // lines leaves an empty text, hiding leaves a null one.
    QVERIFY(!m_box->text().isNull());
    QCOMPARE(m_box->textLines().size(), 2);
    m_box->setText(QStringLiteral("two"));
    QVERIFY(m_box->textLines().isEmpty());
    QCOMPARE(m_box->text(), QStringLiteral("two"));

    // Hiding clears title and text; the lines stay until the next text.
    open(MsgType_Ok, nullptr);
    m_box->setTextLines({QStringLiteral("a"), QStringLiteral("b")});
    m_box->hideWnd();
    QVERIFY(m_box->title().isNull());
    QVERIFY(m_box->text().isNull());
    QCOMPARE(m_box->textLines().size(), 2);

    // Texts of the buttons from the catalogue on every show.
    open(MsgType_YesNoCancel, nullptr);
    QCOMPARE(m_box->button(MsgBtn_Yes)->m_text, QStringLiteral("YES"));
    QCOMPARE(m_box->button(MsgBtn_Cancel)->m_text, QStringLiteral("CANCEL"));
}

// The reply comes after the hide, so the slot may put up the next message.
void TestMsgWnd::replyAfterHideMayShowAgain()
{
    Caller c;
    c.showAgain = true;
    open(MsgType_OkCancel, &c);
    key(Qt::Key_Enter);
    QCOMPARE(c.replies, QList<int>{MsgBtn_Ok});
    QVERIFY(m_box->isVisible());
    QCOMPARE(m_box->type(), int(MsgType_Ok));
    // The slot only calls show(), so the activation that open() does for the first message is
    // repeated here.
    QApplication::setActiveWindow(m_box);
    key(Qt::Key_Enter);
    QCOMPARE(c.replies, (QList<int>{MsgBtn_Ok, MsgBtn_Ok}));
    disconnect(m_box, nullptr, &c, nullptr);
}

// A question withdrawn by hiding the box (log-off, a remote job) drops its
// caller: the OK of the next question reaches only the next caller.
void TestMsgWnd::withdrawnQuestionDropsCaller()
{
    // The two passes withdraw the question by hide() and by hideWnd(); both must drop the caller.
    for (int how = 0; how < 2; ++how) {
        Caller powerOff, next;
        open(MsgType_OkCancel, &powerOff);
        if (how == 0)
            m_box->hide();
        else
            m_box->hideWnd();
        QVERIFY(powerOff.replies.isEmpty());
        // If the first connection had survived, the Enter below would reach powerOff as well as
        // next.
        open(MsgType_Ok, &next);
        key(Qt::Key_Enter);
        QCOMPARE(next.replies, QList<int>{MsgBtn_Ok});
        QVERIFY2(powerOff.replies.isEmpty(), "an old question got the answer of a new one");
        disconnect(m_box, nullptr, &next, nullptr);
    }
}

void TestMsgWnd::staysConnectedAcrossAnswers()
{
    // A screen that connects once while it is shown keeps its connection
    // over every answered question.
    Caller page;
    connect(m_box, SIGNAL(sg_request(int)), &page, SLOT(sl_fromMsg(int)));
    // Null, because the page is already connected; passing it again would double its replies.
    open(MsgType_OkCancel, nullptr);
    key(Qt::Key_Escape);
    open(MsgType_OkCancel, nullptr);
    key(Qt::Key_Enter);
    QCOMPARE(page.replies, (QList<int>{MsgBtn_Cancel, MsgBtn_Ok}));
    disconnect(m_box, nullptr, &page, nullptr);
}

void TestMsgWnd::shots()
{
    open(MsgType_OkCancel, nullptr);
    saveShot(m_box, QStringLiteral("msgwnd_okcancel"));
    m_box->setType(MsgType_YesNoCancel);
    m_box->setTitle(QStringLiteral("Warning"));
    // Replaces the single text set by open(), as a box holds either a text or lines.
    m_box->setTextLines({QStringLiteral("First line"), QStringLiteral("Second line")});
    m_box->show();
    saveShot(m_box, QStringLiteral("msgwnd_lines"));
    QVERIFY(!m_box->grab().isNull());
}

DVR_TEST_MAIN(TestMsgWnd)
#include "tst_msgwnd.moc"
