// The PTZ pad: zones, mouse and key protocol, and that every started
// direction is stopped.
#include <QSignalSpy>
#include <QtTest>

#include "tptzbtn.h"
#include "viewfixture.h"
#include "testmain.h"

// A Calls list holds one pair per sg_keynotify emission: first 1 for a start or 0 for a stop, then
// the zone, 0 up, 1 down, 2 left, 3 right.
typedef QList<QPair<int, int>> Calls;
// The typedef is needed here because the comma in QPair<int, int> would split the macro's
// argument.
Q_DECLARE_METATYPE(Calls)

class TstPtzbtn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { loadSkin(); }
    // Qt Test pairs this with zones() by the _data suffix and runs zones() once per row.
    void zones_data();
    void zones();
    void pressAndRelease();
    void dragOntoOtherZoneStopsFirst();
    void leavingStopsWhatMoves();
    void keysWhileActive();
    void jogTurnsSelection();
    void focusLossKeepsActive();
};

static Calls calls(const QSignalSpy &spy)
{
    Calls c;
    for (const QList<QVariant> &a : spy)
        c << qMakePair(a.at(0).toInt(), a.at(1).toInt());
    return c;
}

// Delivers the event synchronously, so a test can check state on the next line. held is the button
// set after the event: it includes the button on a press and no longer does on a release.
static void mouse(QWidget *w, QEvent::Type type, QPoint p, Qt::MouseButtons held)
{
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, w->mapToGlobal(p), b, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void TstPtzbtn::zones_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<int>("zone");
    QTest::newRow("up") << QPoint(36, 12) << 0;
    QTest::newRow("down") << QPoint(36, 60) << 1;
    QTest::newRow("left") << QPoint(12, 35) << 2;
    QTest::newRow("right") << QPoint(60, 35) << 3;
    // Points outside the four zones give -1.
    QTest::newRow("corner margin") << QPoint(2, 2) << -1;
    QTest::newRow("right margin") << QPoint(70, 35) << -1;
}

void TstPtzbtn::zones()
{
    QFETCH(QPoint, p);
    QFETCH(int, zone);
    TPtzbtn pad(nullptr);
    // The sample points are only valid at this size.
    pad.resize(72, 72);
    QCOMPARE(pad.zoneAt(p), zone);
}

void TstPtzbtn::pressAndRelease()
{
    TPtzbtn pad(nullptr);
    pad.resize(72, 72);
    showActive(&pad);
    QSignalSpy spy(&pad, SIGNAL(sg_keynotify(int, int)));
    mouse(&pad, QEvent::MouseButtonPress, QPoint(60, 35), Qt::LeftButton);
    // A started zone shows as 2 * zone + 1, a stopped one as 2 * zone: right gives 7, then 6 after
    // the release.
    QCOMPARE(pad.m_state, 7);
    shot(&pad, "ptzpad_right_pressed");
    mouse(&pad, QEvent::MouseButtonRelease, QPoint(60, 35), Qt::NoButton);
    // The parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(calls(spy), (Calls{{1, 3}, {0, 3}}));
    QCOMPARE(pad.m_state, 6);
    // A press in the margin or with another button starts nothing.
    spy.clear();
    mouse(&pad, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
    // The helper still names the left button as the one pressed; only the held set differs, so the
    // pad has to look at that too.
    mouse(&pad, QEvent::MouseButtonPress, QPoint(36, 12), Qt::LeftButton | Qt::RightButton);
    QVERIFY(spy.isEmpty());
}

void TstPtzbtn::dragOntoOtherZoneStopsFirst()
{
    TPtzbtn pad(nullptr);
    pad.resize(72, 72);
    showActive(&pad);
    QSignalSpy spy(&pad, SIGNAL(sg_keynotify(int, int)));
    mouse(&pad, QEvent::MouseButtonPress, QPoint(36, 12), Qt::LeftButton);
    mouse(&pad, QEvent::MouseMove, QPoint(12, 35), Qt::LeftButton);
    // 4 is 2 * 2, left selected but not started: dragging into a zone starts no movement there.
    QCOMPARE(pad.m_state, 4);
    mouse(&pad, QEvent::MouseButtonRelease, QPoint(12, 35), Qt::NoButton);
    // Up starts and stops; the release still reports the zone under it.
    QCOMPARE(calls(spy), (Calls{{1, 0}, {0, 0}, {0, 2}}));
}

void TstPtzbtn::leavingStopsWhatMoves()
{
    for (int way = 0; way < 3; ++way) {
        QWidget top;
        top.resize(200, 100);
        // Declared after top so that it is destroyed first; otherwise top would delete a child
        // that lives on the stack.
        TPtzbtn pad(&top);
        pad.setGeometry(0, 0, 72, 72);
        showActive(&top);
        QSignalSpy spy(&pad, SIGNAL(sg_keynotify(int, int)));
        mouse(&pad, QEvent::MouseButtonPress, QPoint(36, 60), Qt::LeftButton);
        if (way == 0) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&pad, &leave);
        } else if (way == 1) {
            pad.clearFocus();
        } else {
            pad.hide();
        }
        QCOMPARE(calls(spy), (Calls{{1, 1}, {0, 1}}));
        QCOMPARE(pad.m_state, (int)TPtzbtn::StateIdle);
        // The release that follows sends nothing more.
        mouse(&pad, QEvent::MouseButtonRelease, QPoint(36, 60), Qt::NoButton);
        QCOMPARE(spy.count(), 2);
    }
}

void TstPtzbtn::keysWhileActive()
{
    TPtzbtn pad(nullptr);
    pad.resize(72, 72);
    showActive(&pad);
    QSignalSpy spy(&pad, SIGNAL(sg_keynotify(int, int)));
    // isLock() returns 1 when the pad takes the key and 0 when it leaves it to the caller, as here
    // before activation.
    QCOMPARE(pad.isLock(Qt::Key_Up, 1), 0);
    sendKey(&pad, Qt::Key_Enter); // the owner posts Enter to activate
    QCOMPARE(pad.m_active, 1);
    QCOMPARE(pad.isLock(Qt::Key_Enter, 0), 1); // the activating Enter's release
    QCOMPARE(pad.isLock(Qt::Key_Down, 1), 1);
    QCOMPARE(pad.m_state, 3);
    QCOMPARE(pad.isLock(Qt::Key_Down, 0), 1);
    QCOMPARE(pad.m_state, 2);
    QCOMPARE(pad.isLock(Qt::Key_Enter, 1), 1);
    QCOMPARE(pad.isLock(Qt::Key_Enter, 0), 1);
    QCOMPARE(pad.isLock(Qt::Key_F1, 1), 1);
    // The leading {0, 0} is a stop without a start, from the activation while up is selected. Down
    // then starts and stops 1, Enter repeats that for the selected 1, and F1 is taken but reports
    // nothing.
    QCOMPARE(calls(spy), (Calls{{0, 0}, {1, 1}, {0, 1}, {1, 1}, {0, 1}}));
    // Escape while a key still holds a direction stops it and hands the
    // keys back.
    spy.clear();
    pad.isLock(Qt::Key_Left, 1);
    QCOMPARE(pad.isLock(Qt::Key_Escape, 1), 1);
    QCOMPARE(calls(spy), (Calls{{1, 2}, {0, 2}}));
    QCOMPARE(pad.m_active, 0);
    QCOMPARE(pad.m_state, (int)TPtzbtn::StateIdle);
    // No longer active, the pad leaves the late release of Left to the caller.
    QCOMPARE(pad.isLock(Qt::Key_Left, 0), 0);
}

void TstPtzbtn::jogTurnsSelection()
{
    TPtzbtn pad(nullptr);
    pad.m_active = 1;
    QSignalSpy spy(&pad, SIGNAL(sg_keynotify(int, int)));
    // Jog left: up, left, down, right, up; jog right the other way.
    const int left[] = {2, 1, 3, 0};
    for (int k : left) {
        pad.isLock(14, 1);
        pad.isLock(14, 0);
        QCOMPARE(pad.m_sel, k);
        // Jogging gives the odd state, 5 for left, although nothing was started, so an odd m_state
        // alone does not prove movement.
        QCOMPARE(pad.m_state, 2 * k + 1);
    }
    const int right[] = {3, 1, 2, 0};
    for (int k : right) {
        pad.isLock(15, 1);
        QCOMPARE(pad.m_sel, k);
    }
    QVERIFY(spy.isEmpty());
    // The loops end on up (0), so one jog left selects 2, which Return then starts.
    pad.isLock(14, 1);
    pad.isLock(Qt::Key_Return, 1);
    QCOMPARE(calls(spy), (Calls{{1, 2}}));
}

void TstPtzbtn::focusLossKeepsActive()
{
    QWidget top;
    top.resize(200, 100);
    TPtzbtn pad(&top);
    pad.setGeometry(0, 0, 72, 72);
    showActive(&top);
    sendKey(&pad, Qt::Key_Return);
    // Focus may arrive later, and clearFocus() sends no focus-out to a widget without it.
    QTRY_VERIFY(pad.hasFocus());
    pad.clearFocus();
    // Losing the focus resets the state but not the active flag, and the focus-coloured edge
    // checked below still shows it.
    QCOMPARE(pad.m_active, 1);
    QCOMPARE(pad.m_state, (int)TPtzbtn::StateIdle);
    const QImage img = pad.grab().toImage();
    QCOMPARE(img.pixelColor(1, 36).rgb(), g_res->color(CLR_CTRL_FOCUS).rgb());
    shot(&pad, "ptzpad_active_unfocused");
}

DVR_TEST_MAIN(TstPtzbtn)
#include "tst_ptzbtn.moc"
