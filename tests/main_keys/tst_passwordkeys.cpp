// Keys typed into a password: while the virtual keyboard or the numeric pad
// takes the keys, nothing on their way writes them to any output (the debug
// output of every thread and standard error are captured): not the device
// layer that takes them from the library, not the key router, not the pads
// themselves, not the device tick that follows the pointer.  The router does
// not feed them to the output-reset sequence either, so a password holding
// the sequence neither resets the output nor writes the settings back.
#include <QCursor>
#include <QMenu>
#include <QTemporaryFile>

#include <unistd.h>

#include "dalsim_test.h"
#include "keyfixture.h"
#include "tedit.h"
#include "shellfixture.h"
#include "tsplitth.h"
#include "tvkeyboard.h"
#include "tvkeynumboard.h"
#include "testmain.h"

namespace {
const int Key_MenuExit = Qt::Key_F33;
const int Key_LockExit = Qt::Key_F29;

constexpr int code4(char a, char b, char c, char d)
{
    return int((unsigned(uchar(a)) << 24) | (unsigned(uchar(b)) << 16)
               | (unsigned(uchar(c)) << 8) | unsigned(uchar(d)));
}
} // namespace

class TestPasswordKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void keysForThePassword_data();
    void keysForThePassword();
    void keyboardBreaksTheSequence();
    void libraryKeysForThePassword_data();
    void libraryKeysForThePassword();
    void clicksOnThePad_data();
    void clicksOnThePad();

private:
    void closeAll();
    static void preparePad(int window);
    QByteArray stderrSince(qint64 from);

    ShellFixture m_fx;
    TMain *m_main = nullptr;
    KeyRecorder m_keys;
    MessageLog m_log;
    QTemporaryFile m_stderrFile;
    int m_savedStderr = -1;
};

void TestPasswordKeys::initTestCase()
{
    // What anything prints straight to standard error lands in a file.
    QVERIFY(m_stderrFile.open());
    fflush(stderr);
    m_savedStderr = dup(STDERR_FILENO);
    QVERIFY(m_savedStderr >= 0);
    QVERIFY(dup2(m_stderrFile.handle(), STDERR_FILENO) >= 0);
    m_log.install();
    m_fx.setUp();
    m_main = m_fx.makeMain(true);
    QTRY_COMPARE_WITH_TIMEOUT(g_api.m_firstMount, 0, 10000);
    QCoreApplication::processEvents();
    m_main->sl_hideStatus();
}

void TestPasswordKeys::cleanupTestCase()
{
    closeAll();
    m_fx.tearDown();
    if (m_savedStderr >= 0) {
        fflush(stderr);
        dup2(m_savedStderr, STDERR_FILENO);
        close(m_savedStderr);
    }
}

void TestPasswordKeys::init()
{
    closeAll();
    m_keys.seen.clear();
    m_keys.passOn = false;
    m_main->m_keySeq.clear();
    m_log.clear();
}

// The password keyboard asks for a password, empty, its text hidden.
void TestPasswordKeys::preparePad(int window)
{
    if (window == ID_WND_VK) {
        g_vkeyboard->setTitle(QStringLiteral("Type password"));
        g_vkeyboard->setText(QString());
        g_vkeyboard->setEchoType(1);
    }
}

void TestPasswordKeys::closeAll()
{
    // A camera key of the last test may have started the layout thread: its
    // work ends before the next test begins.
    m_main->m_splitTh->wait();
    m_keys.unwatchAll();
    if (m_main->m_menu)
        m_main->m_menu->hide();
    for (int id = ID_WND_MSG; id <= ID_WND_AUDIO; ++id)
        m_main->m_wnd[id]->hide();
    QCoreApplication::processEvents();
}

QByteArray TestPasswordKeys::stderrSince(qint64 from)
{
    fflush(stderr);
    QFile f(m_stderrFile.fileName());
    if (!f.open(QIODevice::ReadOnly) || !f.seek(from))
        return QByteArray();
    return f.readAll();
}

// The window that takes the keys (the password keyboard, the numeric pad,
// or for comparison the setup window) and what is typed: "317542", then
// the cursor keys, the combined keys and Enter.
void TestPasswordKeys::keysForThePassword_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("secret");
    QTest::newRow("password keyboard") << int(ID_WND_VK) << true;
    QTest::newRow("numeric pad") << int(ID_WND_VKN) << true;
    QTest::newRow("setup window") << int(ID_WND_SETUP) << false;
}

void TestPasswordKeys::keysForThePassword()
{
    QFETCH(int, window);
    QFETCH(bool, secret);
    preparePad(window);
    QWidget *w = m_main->m_wnd[window];
    m_keys.watch(w, window);
    w->show();
    QCoreApplication::processEvents();
    for (int copy : {0, 1})
        static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, copy))->res = 2;
    const qint64 errFrom = m_stderrFile.size();

    QList<int> typed;
    for (QChar c : QStringLiteral("317542"))
        typed << Qt::Key_0 + c.digitValue();
    typed << Qt::Key_Up << Qt::Key_Down << Qt::Key_Left << Qt::Key_Right << TDVRAPI::Key_LeftFb
          << TDVRAPI::Key_RightFf << TDVRAPI::Key_DownStop << TDVRAPI::Key_EnterPlayPause << Qt::Key_Enter
          << Key_MenuExit << Key_LockExit;
    for (int key : typed) {
        m_main->routeKey(SIG_IO_KEY, 1, key);
        m_main->routeKey(SIG_IO_RMCKEY, 2, key);
    }
    QCoreApplication::processEvents();
    QTest::qWait(50);

    // The window got every key, pressed and released.
    QCOMPARE(m_keys.seen.size(), 2 * typed.size());
    // Nothing about them in any output.
    const QByteArray err = stderrSince(errFrom);
    const QStringList traces = {QStringLiteral("routeKey"), QStringLiteral("==>"),
                                QStringLiteral("checkKeyUsage"), QStringLiteral("0x00000033")};
    for (const QString &t : traces) {
        if (secret) {
            QVERIFY2(!m_log.contains(t), qPrintable(t));
            QVERIFY2(!err.contains(t.toLatin1()), qPrintable(t));
        }
    }
    // Keys for any other window are still traced (so the capture works).
    QCOMPARE(m_log.contains(QStringLiteral("0x00000033 -> window")), !secret);
    // The digits reset the output only when they were no password.
    QCOMPARE(m_log.contains(QStringLiteral("checkKeySequence.. output reset")), !secret);
    for (int copy : {0, 1})
        QCOMPARE(static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, copy))->res, secret ? 2 : 0);
    w->hide();
}

// Digits typed before the keyboard opened and after it closed never join
// into the sequence across it.
void TestPasswordKeys::keyboardBreaksTheSequence()
{
    for (int copy : {0, 1})
        static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, copy))->res = 2;
    for (int key : {Qt::Key_3, Qt::Key_1, Qt::Key_7})
        m_main->routeKey(SIG_IO_KEY, 1, key);
    m_keys.watch(g_vkeyboard, ID_WND_VK);
    g_vkeyboard->setEchoType(1);
    g_vkeyboard->show();
    QCoreApplication::processEvents();
    m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_Right);
    g_vkeyboard->hide();
    QCoreApplication::processEvents();
    for (int key : {Qt::Key_5, Qt::Key_4, Qt::Key_2})
        m_main->routeKey(SIG_IO_KEY, 1, key);
    QVERIFY(!m_log.contains(QStringLiteral("checkKeySequence.. output reset")));
    QCOMPARE(static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, 1))->res, 2);
}

void TestPasswordKeys::libraryKeysForThePassword_data()
{
    keysForThePassword_data();
}

// The unit's own keys, jog and shuttle as the library's I/O thread delivers
// them, and the pointer over the window as the device tick sees it.  The
// pads act on the keys (their cursor starts on OK, so its way would spell
// what is typed); the setup window only shows that the same events are
// printed when they are no password's.
void TestPasswordKeys::libraryKeysForThePassword()
{
    QFETCH(int, window);
    QFETCH(bool, secret);
    preparePad(window);
    QWidget *w = m_main->m_wnd[window];
    m_keys.passOn = secret;
    m_keys.watch(w, window);
    w->show();
    DalSimSetManualTick(true);
    QVERIFY(DalSimWaitIdle());
    QCoreApplication::processEvents();
    m_log.clear();
    const qint64 errFrom = m_stderrFile.size();

    for (int code : {code4('K', 'R', 'U', 'P'), code4('K', 'R', 'R', 'I')}) {
        DalSimKey(code, 1);
        DalSimKey(code, 2);
    }
    DalSimJog(1);
    DalSimJog(-1);
    DalSimKey(code4('K', 'R', 'E', 'N'), 1);
    DalSimKey(code4('K', 'R', 'E', 'N'), 2);
    DalSimShuttle(3);   // an ENTER pressed and released
    DalSimShuttle(0);
    QVERIFY(DalSimWaitIdle());
    QTRY_COMPARE(m_keys.seen.size(), 10);
    QVERIFY(w->isVisible());

    m_main->m_lastMousePos = QPoint(-1, -1);
    for (const QPoint &at : {w->rect().center(), w->rect().center() + QPoint(9, 5)}) {
        QCursor::setPos(w->mapToGlobal(at));
        const QPoint seen = m_main->mapFromGlobal(QCursor::pos());
        QCOMPARE(DalSimTick(1), 1);
        QTRY_COMPARE(m_main->m_lastMousePos, seen);
    }
    DalSimSetManualTick(false);

    const QByteArray err = stderrSince(errFrom);
    const QStringList traces = {QStringLiteral("CBT_IO_JOG"), QStringLiteral("CBT_IO_SHUTTLE"),
                                QStringLiteral("Qt::Key_Enter"), QStringLiteral("routeKey"),
                                QStringLiteral("moveFocus"), QStringLiteral("MOUSE MOVE"),
                                QStringLiteral("key pos")};
    for (const QString &t : traces) {
        if (secret) {
            QVERIFY2(!m_log.contains(t), qPrintable(t));
            QVERIFY2(!err.contains(t.toLatin1()), qPrintable(t));
        }
    }
    for (const QString &t : {QStringLiteral("CBT_IO_JOG.. data:1"), QStringLiteral("CBT_IO_SHUTTLE from:1 data:3"),
                             QStringLiteral("Qt::Key_Enter == ch : [1]"), QStringLiteral("MOUSE MOVE")})
        QVERIFY2(m_log.contains(t) == !secret, qPrintable(t));
    w->hide();
}

// The pointer clicks keys of the pad (twice quickly: the second press
// falls in the pad's debounce), the pad closes, and the device tick comes
// within the second: neither the pad's presses and releases (which count
// the characters) nor the pointer's place (the last key clicked, on a fixed
// layout) reach any output.  A keyboard for plain text shows its presses.
void TestPasswordKeys::clicksOnThePad_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("secret");
    QTest::addColumn<bool>("tickWhileOpen");   // or opened and closed between two ticks
    QTest::newRow("password keyboard") << int(ID_WND_VK) << true << true;
    QTest::newRow("password keyboard within a second") << int(ID_WND_VK) << true << false;
    QTest::newRow("numeric pad") << int(ID_WND_VKN) << true << true;
    QTest::newRow("numeric pad within a second") << int(ID_WND_VKN) << true << false;
    QTest::newRow("keyboard for a name") << int(ID_WND_VK) << false << true;
}

void TestPasswordKeys::clicksOnThePad()
{
    QFETCH(int, window);
    QFETCH(bool, secret);
    QFETCH(bool, tickWhileOpen);
    preparePad(window);
    if (!secret)
        g_vkeyboard->setEchoType(0);
    g_vkeynumboard->setText(QString());
    QWidget *w = m_main->m_wnd[window];
    m_main->moveCenter(w, 1);
    DalSimSetManualTick(true);
    QVERIFY(DalSimWaitIdle());
    if (tickWhileOpen) {
        w->show();
        QCoreApplication::processEvents();
    }
    // The pointer's place is known to the tick before it goes to the keys.
    QCursor::setPos(m_main->mapToGlobal(QPoint(5, 5)));
    QCOMPARE(DalSimTick(1), 1);
    QTRY_COMPARE(m_main->m_lastMousePos, m_main->mapFromGlobal(QCursor::pos()));
    if (!tickWhileOpen) {
        w->show();
        QCoreApplication::processEvents();
    }
    m_log.clear();
    const qint64 errFrom = m_stderrFile.size();

    QRect keys[2];
    if (window == ID_WND_VK) {
        for (int i = 0; i < 2; ++i) {
            const TVKeyboard::Key &k = g_vkeyboard->key(1, 3 + i);
            keys[i] = QRect(k.x, k.y, k.w, k.h);
        }
    } else {
        for (int i = 0; i < 2; ++i) {
            const TVKeyNumboard::Key &k = g_vkeynumboard->key(0, i);
            keys[i] = QRect(k.x, k.y, k.w, k.h);
        }
    }
    for (const QRect &key : keys) {
        QCursor::setPos(w->mapToGlobal(key.center()));
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, key.center());
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, key.center());
        QTRY_VERIFY(window == ID_WND_VK ? !g_vkeyboard->m_skipClick : !g_vkeynumboard->m_skipClick);
    }
    const QString typed = window == ID_WND_VK ? g_vkeyboard->lineEdit()->text()
                                              : g_vkeynumboard->lineEdit()->text();
    QCOMPARE(typed.size(), 2);
    // Closed, as its CANCEL does, before the next tick.
    QMetaObject::invokeMethod(w, "sl_btnclicked", Q_ARG(int, 1), Q_ARG(int, 0));
    QVERIFY(!w->isVisible());
    const QPoint seen = m_main->mapFromGlobal(QCursor::pos());
    QCOMPARE(DalSimTick(1), 1);
    QTRY_COMPARE(m_main->m_lastMousePos, seen);
    DalSimSetManualTick(false);

    const QByteArray err = stderrSince(errFrom);
    const QStringList traces = {QStringLiteral("mousePressEvent"), QStringLiteral("mouseReleaseEvent"),
                                QStringLiteral("m_skipClick"), QStringLiteral("key pos"),
                                QStringLiteral("MOUSE MOVE")};
    for (const QString &t : traces) {
        if (secret) {
            QVERIFY2(!m_log.contains(t), qPrintable(t));
            QVERIFY2(!err.contains(t.toLatin1()), qPrintable(t));
        }
    }
    // The capture works: a name's keys are shown.
    QCOMPARE(m_log.contains(QStringLiteral("TVKeyboard::mousePressEvent")), !secret);
    QCOMPARE(m_log.contains(QStringLiteral("virtual key pos")), !secret);
}

DVR_TEST_MAIN(TestPasswordKeys)
#include "tst_passwordkeys.moc"
