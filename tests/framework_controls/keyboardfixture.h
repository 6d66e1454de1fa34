#ifndef TESTS_KEYBOARDFIXTURE_H
#define TESTS_KEYBOARDFIXTURE_H

// The pop-up keyboards' surroundings: the skin, the text catalogue and a
// configuration model whose OSD group (edit copy) names the display
// language, and a recorder of debug output.

#include "messagesink.h"
#include "controlsfixture.h"
#include "propgroups.h"
#include "tbutton.h"
#include "tconfig.h"
#include "tedit.h"
#include "tstring.h"
#include "windowpointer.h"

#include <cstring>

class KeyboardFixture
{
public:
    KeyboardFixture()
    {
        PropDevices dev;
        memset(&dev, 0, sizeof dev);
        qstrncpy(dev.model, "DVR-TEST", sizeof dev.model);
        dev.videos = 4;
        dev.sensors = 1;
        dev.alarmouts = 4;
        dev.users = 16;
        m_config.reset(new TConfig(QStringLiteral("/dvr/DVR-TEST.conf"), &dev, nullptr));
        g_config = m_config.get();
        m_string.reset(new TString);
        g_string = m_string.get();
    }
    ~KeyboardFixture()
    {
        g_string = nullptr;
        g_config = nullptr;
    }
    void setLanguage(const char *name)
    {
        auto *osd = static_cast<PropOsd *>(g_config->getgroup(IDX_PROP_OSD, 0));
        qstrncpy(osd->lang, name, sizeof osd->lang);
    }

private:
    SkinFixture m_skin;
    std::unique_ptr<TConfig> m_config;
    std::unique_ptr<TString> m_string;
};

// Collects the debug lines written while it lives.
class DebugLog
{
public:
    DebugLog() { s_lines.clear(); m_old = qInstallMessageHandler(&DebugLog::handler); }
    ~DebugLog() { qInstallMessageHandler(m_old); }
    QString all() const { return s_lines.lines().join(QLatin1Char('\n')); }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg) { s_lines.append(msg); }
    static inline MessageSink s_lines;
    QtMessageHandler m_old;
};

// A key as the front panel gives it: press, posted events, release.
inline void panelKey(QWidget *w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QCoreApplication::processEvents();
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    QCoreApplication::processEvents();
}

using Pos = QPair<int, int>; // (row, column) of a key cursor

// Where a pop-up keyboard's key cursor stands: over a key (rows 1..4) the
// frame marks that key and the line edit keeps the focus; elsewhere no
// frame, and the focus is on the line edit (row 0) or the button.
template <class Pad>
void checkKeyCursor(Pad *pad, Pos expected)
{
    QCOMPARE(Pos(pad->cursorRow(), pad->cursorCol()), expected);
    const int row = expected.first;
    if (row >= 1 && row <= 4) {
        const auto &k = pad->key(row - 1, expected.second);
        QCOMPARE(pad->focusFrame(), QRect(k.x, k.y, k.w, k.h));
        QVERIFY(pad->lineEdit()->hasFocus());
    } else {
        QVERIFY(pad->focusFrame().isEmpty());
        QWidget *focus = row == 0 ? static_cast<QWidget *>(pad->lineEdit()) : pad->button(expected.second);
        QVERIFY(focus->hasFocus());
    }
}

// A click on a key moves the key cursor there: the key is framed, the line
// edit has the focus and neither button shows its focus mark.  When the
// pointer then moves onto a button, which takes the focus as every button
// does, the cursor moves to that button and the key loses its frame: one
// mark at a time.
template <class Pad>
void checkClickThenButton(Pad *pad, int keyRow, int keyCol, int button)
{
    const auto &k = pad->key(keyRow, keyCol);
    const QPoint at(k.x + k.w / 2, k.y + k.h / 2);
    QTest::mousePress(pad, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(pad, Qt::LeftButton, Qt::NoModifier, at);
    checkKeyCursor(pad, Pos(keyRow + 1, keyCol));
    for (int b = 0; b < 2; ++b)
        QCOMPARE(pad->button(b)->m_look, 0);

    WindowPointer::movesOnto(pad->button(button), QPoint(2, 2));
    checkKeyCursor(pad, Pos(5, button));
    QCOMPARE(pad->button(button)->m_look, 1);
    QCOMPARE(pad->button(1 - button)->m_look, 0);
}

#endif
