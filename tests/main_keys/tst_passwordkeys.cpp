// Keys typed into a password: while the virtual keyboard or the numeric pad
// takes the keys, the key router writes nothing about them to any output
// (the debug output of every thread and standard error are captured) and
// does not feed them to the output-reset sequence, so a password holding
// the sequence neither resets the output nor writes the settings back.
#include <QMenu>
#include <QTemporaryFile>

#include <unistd.h>

#include "keyfixture.h"
#include "shellfixture.h"
#include "tvkeyboard.h"
#include "tvkeynumboard.h"

namespace {
const int Key_MenuExit = Qt::Key_F33;
const int Key_LockExit = Qt::Key_F29;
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

private:
    void closeAll();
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
    m_main->m_keySeq.clear();
    m_log.clear();
}

void TestPasswordKeys::closeAll()
{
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
    if (window == ID_WND_VK) {
        g_vkeyboard->setTitle(QStringLiteral("Type password"));
        g_vkeyboard->setText(QString());
        g_vkeyboard->setEchoType(1);
    }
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

QTEST_MAIN(TestPasswordKeys)
#include "tst_passwordkeys.moc"
