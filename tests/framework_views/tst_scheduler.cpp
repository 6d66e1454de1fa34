// The week schedule grid: applying and cycling values by mouse and keys,
// stretching with the keys, the key walk, the four-hour view and the
// pointer read-out.
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

#include "tbutton.h"
#include "tscheduler.h"
#include "viewfixture.h"
#include "windowpointer.h"
#include "testmain.h"

// 336 x 200: columns 12 pixels wide (two pixels a cell in the day view),
// rows 20 high; the cells span (48, 20) .. (335, 179).
static const QSize kSize(336, 200);

Q_DECLARE_METATYPE(char **)

class TstScheduler : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        loadSkin();
        qRegisterMetaType<char **>("char**");
    }
    void freshGridAndResizeKeepValues();
    void cornerAppliesThenCycles();
    void noRecordingValue();
    void singleCellTakesTwoEnters();
    void keyStretchAppliesRectangle();
    void keyWalk_data();
    void keyWalk();
    void headerReleaseElsewhereAppliesNothing();
    void mouseStretch();
    void viewButtons();
    void pointerReadOut();
    void readOutInViewShown_data();
    void readOutInViewShown();
    void enterReportsKeyCursor_data();
    void enterReportsKeyCursor();
    void leavingReportsNone_data();
    void leavingReportsNone();
    void firstReportAfterShow();
    void pointerAtRestLocksNot();
    void oneFocusMark();
};

struct Grid
{
    QWidget top;
    TScheduler *s;
    Grid()
    {
        top.resize(kSize + QSize(10, 10));
        s = new TScheduler(&top, 0, kSize);
        s->init();
        showActive(&top);
        s->setFocus();
    }
    int at(int row, int cell) const { return s->m_data[row * 144 + cell]; }
    int count(int value) const
    {
        int n = 0;
        for (char v : s->m_data)
            n += v == value;
        return n;
    }
    void lock() { sendKey(s, Qt::Key_Enter); }
    QPoint cellPoint(int col, int row) const { return s->cellFocus(col, row).center(); }
};

void TstScheduler::freshGridAndResizeKeepValues()
{
    Grid g;
    QCOMPARE(g.s->m_cellW, 12);
    QCOMPARE(g.s->m_cellH, 20);
    QCOMPARE(g.count(0), 1152);
    char data[1152];
    for (int i = 0; i < 1152; ++i)
        data[i] = (char)(i % 5);
    g.s->setData(data);
    QCOMPARE(std::memcmp(g.s->m_data, data, 1152), 0);
    g.s->resize(QSize(500, 300));
    QCOMPARE(g.s->m_cellW, 12);
    QCOMPARE(g.s->m_cellH, 30);
    QCOMPARE(std::memcmp(g.s->m_data, data, 1152), 0);
    // Too narrow for a column: nothing divides by zero.
    g.s->resize(QSize(100, 100));
    QCOMPARE(g.s->m_cellW, 0);
    QVERIFY(!g.s->grab().isNull());
    g.s->sl_timeout();
}

void TstScheduler::cornerAppliesThenCycles()
{
    Grid g;
    g.s->m_selGroup = 2;
    QSignalSpy spy(g.s, SIGNAL(sg_changeValue(int, int, char **)));
    const QPoint corner = g.s->m_cornerRect.center();
    QTest::mouseClick(g.s, Qt::LeftButton, Qt::NoModifier, corner);
    QCOMPARE(g.count(1), 1152);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    const int cycle[] = {2, 3, 4, 0, 1};
    for (int v : cycle) {
        QTest::mouseClick(g.s, Qt::LeftButton, Qt::NoModifier, corner);
        QCOMPARE(g.count(v), 1152);
    }
    shot(g.s, "scheduler_all_group1");
}

void TstScheduler::noRecordingValue()
{
    Grid g;
    g.s->m_selGroup = 0;
    QTest::mouseClick(g.s, Qt::LeftButton, Qt::NoModifier, g.s->labelFocus(3).center());
    for (int c = 0; c < 144; ++c)
        QCOMPARE(g.at(3, c), 4);
    QCOMPARE(g.count(4), 144);
    // A byte out of range cycles to 0.
    g.s->m_data[3 * 144] = 9;
    QTest::mouseClick(g.s, Qt::LeftButton, Qt::NoModifier, g.s->labelFocus(3).center());
    QCOMPARE(g.at(3, 0), 0);
    QCOMPARE(g.at(3, 1), 0);
    const QImage img = g.s->grab().toImage();
    QCOMPARE(img.pixelColor(g.cellPoint(5, 2)).rgb(), qRgb(0, 255, 255));
}

void TstScheduler::singleCellTakesTwoEnters()
{
    Grid g;
    g.s->m_selGroup = 4;
    g.lock();
    QCOMPARE(g.s->m_lock, 1);
    QCOMPARE(g.s->m_focusKind, (int)TScheduler::KindCorner);
    g.s->isLock(Qt::Key_Right); // header 0
    g.s->isLock(Qt::Key_Right); // header 1
    g.s->isLock(Qt::Key_Down);  // cell (1, 0)
    g.s->isLock(Qt::Key_Down);  // cell (1, 1)
    QCOMPARE(g.s->m_focusKind, (int)TScheduler::KindCell);
    QCOMPARE(g.s->m_curCol, 1);
    QCOMPARE(g.s->m_curRow, 1);
    QSignalSpy spy(g.s, SIGNAL(sg_changeValue(int, int, char **)));
    // The owner copies the values while the signal runs.
    QByteArray copied;
    QObject::connect(g.s, &TScheduler::sg_changeValue, [&copied](int kind, int, char **d) {
        if (kind == 1)
            copied = QByteArray(*d, 1152);
    });
    g.s->isLock(Qt::Key_Enter);
    QCOMPARE(g.count(0), 1152);
    QCOMPARE(g.s->m_stretch, 1);
    g.s->isLock(Qt::Key_Enter);
    for (int c = 6; c < 12; ++c)
        QCOMPARE(g.at(1, c), 3);
    QCOMPARE(g.count(3), 6);
    QCOMPARE(copied, QByteArray(g.s->m_data, 1152));
    // Applying reports the cells; the cursor's new value follows.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(1).at(0).toInt(), 0);
    QCOMPARE(spy.at(1).at(1).toInt(), 3);
    QVERIFY(!spy.at(1).at(2).value<char **>());
    g.s->isLock(Qt::Key_Enter); // the same rectangle again: cycles
    QCOMPARE(g.at(1, 6), 4);
    QCOMPARE(g.s->isLock(Qt::Key_Escape), 1); // ends the stretch only
    QCOMPARE(g.s->m_lock, 1);
    QCOMPARE(g.s->isLock(Qt::Key_Escape), 1);
    QCOMPARE(g.s->m_lock, 0);
    QCOMPARE(g.s->isLock(Qt::Key_Down), 0);
}

void TstScheduler::keyStretchAppliesRectangle()
{
    Grid g;
    g.s->m_selGroup = 3;
    g.lock();
    g.s->moveFocus(TScheduler::KindCell, 22, 6);
    g.s->isLock(Qt::Key_Enter);
    g.s->isLock(Qt::Key_Right);
    g.s->isLock(Qt::Key_Right); // not past column 23
    g.s->isLock(Qt::Key_Down);
    g.s->isLock(Qt::Key_Down); // not past row 7
    QCOMPARE(g.s->m_endCol, 23);
    QCOMPARE(g.s->m_endRow, 7);
    QCOMPARE(g.s->m_focusRect, g.s->stretchedFocus(22, 6, 23, 7));
    g.s->isLock(Qt::Key_Enter);
    QCOMPARE(g.count(2), 2 * 12);
    QCOMPARE(g.at(6, 132), 2);
    QCOMPARE(g.at(7, 143), 2);
    QCOMPARE(g.at(5, 143), 0);
    // Jog moves the corner across rows, wrapping.
    g.s->isLock(15);
    QCOMPARE(g.s->m_endCol, 0);
    QCOMPARE(g.s->m_endRow, 0);
    g.s->isLock(14);
    QCOMPARE(g.s->m_endCol, 23);
    QCOMPARE(g.s->m_endRow, 7);
    // Escape leaves the cursor on the moving corner.
    g.s->isLock(Qt::Key_Escape);
    QCOMPARE(g.s->m_curCol, 23);
    QCOMPARE(g.s->m_curRow, 7);
    shot(g.s, "scheduler_keys");
}

void TstScheduler::keyWalk_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("toKind");
    QTest::addColumn<int>("toCol"); // button index for kind 5
    QTest::addColumn<int>("toRow");
    QTest::newRow("corner right") << 4 << 0 << 0 << (int)Qt::Key_Right << 1 << 0 << 0;
    QTest::newRow("corner down") << 4 << 0 << 0 << (int)Qt::Key_Down << 2 << 0 << 0;
    QTest::newRow("corner up") << 4 << 0 << 0 << (int)Qt::Key_Up << 5 << 0 << 0;
    QTest::newRow("last header right") << 1 << 23 << 0 << (int)Qt::Key_Right << 2 << 0 << 0;
    QTest::newRow("label left") << 2 << 0 << 3 << (int)Qt::Key_Left << 3 << 23 << 2;
    QTest::newRow("first label left") << 2 << 0 << 0 << (int)Qt::Key_Left << 1 << 23 << 0;
    QTest::newRow("last label down") << 2 << 0 << 7 << (int)Qt::Key_Down << 5 << 0 << 0;
    QTest::newRow("row end right") << 3 << 23 << 4 << (int)Qt::Key_Right << 2 << 0 << 5;
    QTest::newRow("last cell right") << 3 << 23 << 7 << (int)Qt::Key_Right << 4 << 0 << 0;
    QTest::newRow("first column left") << 3 << 0 << 4 << (int)Qt::Key_Left << 2 << 0 << 4;
    QTest::newRow("top cell up") << 3 << 9 << 0 << (int)Qt::Key_Up << 1 << 9 << 0;
    QTest::newRow("jog right on last button") << 5 << 3 << 0 << 15 << 4 << 0 << 0;
    QTest::newRow("jog left on first button") << 5 << 0 << 0 << 14 << 3 << 23 << 7;
    QTest::newRow("left on first button") << 5 << 0 << 0 << (int)Qt::Key_Left << 5 << 3 << 0;
    QTest::newRow("right on last button") << 5 << 3 << 0 << (int)Qt::Key_Right << 5 << 0 << 0;
}

void TstScheduler::keyWalk()
{
    QFETCH(int, kind);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(int, key);
    QFETCH(int, toKind);
    QFETCH(int, toCol);
    QFETCH(int, toRow);
    Grid g;
    g.lock();
    g.s->moveFocus(kind, col, row);
    QCOMPARE(g.s->isLock(key), 1);
    QCOMPARE(g.s->m_focusKind, toKind);
    if (toKind == TScheduler::KindButton) {
        QCOMPARE(g.s->m_focusBtn, (QWidget *)g.s->m_btn[toCol]);
        QVERIFY(g.s->m_focusRect.isNull());
    } else {
        QCOMPARE(g.s->m_curCol, toCol);
        QCOMPARE(g.s->m_curRow, toRow);
    }
}

void TstScheduler::headerReleaseElsewhereAppliesNothing()
{
    Grid g;
    g.s->m_selGroup = 2;
    QTest::mousePress(g.s, Qt::LeftButton, Qt::NoModifier, g.s->headerFocus(3).center());
    QTest::mouseRelease(g.s, Qt::LeftButton, Qt::NoModifier, g.s->headerFocus(5).center());
    QCOMPARE(g.count(0), 1152);
    QCOMPARE(g.s->m_focusRect, g.s->headerFocus(5));
    QTest::mouseClick(g.s, Qt::LeftButton, Qt::NoModifier, g.s->headerFocus(5).center());
    for (int r = 0; r < 8; ++r)
        QCOMPARE(g.at(r, 30), 1);
    QCOMPARE(g.count(1), 8 * 6);
}

void TstScheduler::mouseStretch()
{
    Grid g;
    g.s->m_selGroup = 1;
    g.s->sl_btnclicked(1, 0); // four-hour view: one cell a column
    QTest::mousePress(g.s, Qt::LeftButton, Qt::NoModifier, g.cellPoint(2, 1));
    QMouseEvent move(QEvent::MouseMove, g.cellPoint(4, 3), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.s, &move);
    QCOMPARE(g.s->m_focusRect, g.s->stretchedFocus(2, 1, 4, 3));
    QTest::mouseRelease(g.s, Qt::LeftButton, Qt::NoModifier, g.cellPoint(4, 3));
    // Values 0 painted as group 0: compare against a different selection.
    g.s->m_selGroup = 4;
    QTest::mousePress(g.s, Qt::LeftButton, Qt::NoModifier, g.cellPoint(2, 1));
    QApplication::sendEvent(g.s, &move);
    QMouseEvent move2(QEvent::MouseMove, g.cellPoint(4, 2), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.s, &move2);
    QTest::mouseRelease(g.s, Qt::LeftButton, Qt::NoModifier, g.cellPoint(4, 2));
    QCOMPARE(g.count(3), 2 * 3);
    QCOMPARE(g.at(1, 2), 3);
    QCOMPARE(g.at(2, 4), 3);
    QCOMPARE(g.at(3, 4), 0);
    QCOMPARE(g.s->m_focusRect, g.s->cellFocus(4, 2));
    shot(g.s, "scheduler_four_hours");
}

void TstScheduler::viewButtons()
{
    Grid g;
    g.s->sl_btnclicked(0, 0);
    QCOMPARE(g.s->m_startHour, 0);
    g.s->sl_btnclicked(1, 0);
    QCOMPARE(g.s->m_zoomed, 1);
    QCOMPARE(g.s->m_secPerPx, 50);
    for (int i = 0; i < 25; ++i)
        g.s->sl_btnclicked(3, 0);
    QCOMPARE(g.s->m_startHour, 20);
    g.s->sl_btnclicked(1, 0); // already zoomed: nothing
    QCOMPARE(g.s->m_startHour, 20);
    g.s->sl_btnclicked(2, 0);
    QCOMPARE(g.s->m_zoomed, 0);
    QCOMPARE(g.s->m_startHour, 0);
    QCOMPARE(g.s->m_secPerPx, 300);
    g.s->sl_btnclicked(3, 0);
    g.s->sl_btnclicked(1, 0);
    QCOMPARE(g.s->m_startHour, 0); // "+" always opens at 00:00
}

void TstScheduler::pointerReadOut()
{
    Grid g;
    g.s->m_data[2 * 144 + 60] = 3;
    QSignalSpy spy(g.s, SIGNAL(sg_changeValue(int, int, char **)));
    // 10:00 on Tuesday: column 10, first pixel pair.
    QCursor::setPos(g.s->mapToGlobal(QPoint(48 + 10 * 12, 20 + 2 * 20 + 5)));
    if (g.s->mapFromGlobal(QCursor::pos()) != QPoint(48 + 120, 65))
        QSKIP("the platform does not move the pointer");
    g.s->sl_timeout();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toInt(), 3);
    QCursor::setPos(g.s->mapToGlobal(g.s->m_headRect.center()));
    g.s->sl_timeout();
    g.s->sl_timeout();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(1).toInt(), -1);
    QCursor::setPos(g.s->mapToGlobal(QPoint(48 + 10 * 12, 65)));
    g.s->sl_timeout();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(1).toInt(), 3);
}

void TstScheduler::readOutInViewShown_data()
{
    QTest::addColumn<bool>("fourHours");
    QTest::addColumn<int>("col");     // column under the pointer, on Monday
    QTest::addColumn<int>("value");
    // Monday 04:00 .. 05:59 is group A (0), the rest of the week none (4).
    // ">" three times moves the start hour to 3 in either view; the day
    // view does not show it: column 1 is 01:00 .. 01:59 there.
    QTest::newRow("day view, 01:30") << false << 1 << 4;
    QTest::newRow("day view, 04:30") << false << 4 << 0;
    // The four-hour view shows it: column 9 is 03:00 + 90 minutes.
    QTest::newRow("four hours from 03:00, 04:30") << true << 9 << 0;
    QTest::newRow("four hours from 03:00, 03:50") << true << 5 << 4;
}

// The pointer's read-out names the cell under the pointer in the view
// shown, as the key cursor on that cell does.
void TstScheduler::readOutInViewShown()
{
    QFETCH(bool, fourHours);
    QFETCH(int, col);
    QFETCH(int, value);
    Grid g;
    char cells[1152];
    std::memset(cells, 4, sizeof cells);
    std::memset(cells + 144 + 24, 0, 12);
    g.s->setData(cells);
    if (fourHours)
        g.s->sl_btnclicked(1, 0);
    for (int i = 0; i < 3; ++i)
        g.s->sl_btnclicked(3, 0);
    QCOMPARE(g.s->m_startHour, 3);
    // Half-way into the column: the day view's 01:30 (a two-pixel cell).
    const QPoint at(48 + col * 12 + 6, 20 + 20 + 10);
    QCursor::setPos(g.s->mapToGlobal(at));
    QCOMPARE(g.s->mapFromGlobal(QCursor::pos()), at);
    g.s->sl_timeout();
    QCOMPARE(g.s->m_curValue, value);

    // The key cursor on the same cell reports the same value.
    g.s->m_lock = 1;
    g.s->moveFocus(TScheduler::KindCell, col, 2);
    g.s->m_curValue = TScheduler::NotReported;
    g.s->isLock(Qt::Key_Up);
    QCOMPARE(g.s->m_curRow, 1);
    QCOMPARE(g.s->m_curValue, value);
}

void TstScheduler::enterReportsKeyCursor_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("reported");  // -1: nothing reported
    QTest::newRow("on a cell") << (int)TScheduler::KindCell << 1;
    QTest::newRow("on the corner") << (int)TScheduler::KindCorner << 4;
    QTest::newRow("on a button") << (int)TScheduler::KindButton << -1;
}

// The Enter that turns the keys' edit mode on reports the value at the key
// cursor, unless a button has the focus: the owner's status names that
// cell, not "None" as the pointer left it.
void TstScheduler::enterReportsKeyCursor()
{
    QFETCH(int, kind);
    QFETCH(int, reported);
    Grid g;
    char cells[1152];
    std::memset(cells, 4, sizeof cells);
    cells[2 * 144 + 6 * 3] = 1;  // Tuesday 03:00
    g.s->setData(cells);
    g.lock();
    g.s->moveFocus(kind, kind == TScheduler::KindButton ? 1 : 3, 2);
    g.s->isLock(Qt::Key_Escape);
    QCOMPARE(g.s->m_lock, 0);
    // The pointer has left the grid: the owner shows none.
    g.s->m_curValue = -1;
    QSignalSpy spy(g.s, SIGNAL(sg_changeValue(int, int, char **)));
    if (kind == TScheduler::KindButton)
        g.s->moveFocus(kind, 1, 0);
    sendKey(g.s, Qt::Key_Enter);
    QCOMPARE(g.s->m_lock, 1);
    if (reported < 0) {
        QVERIFY(spy.isEmpty());
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(0).at(1).toInt(), reported);
}

void TstScheduler::leavingReportsNone_data()
{
    QTest::addColumn<QPoint>("inside");    // over a cell next to the edge
    QTest::addColumn<QPoint>("outside");   // past that edge
    // The cells reach the right and bottom edges; the window has 10 pixels
    // more on those sides, so the pointer stays in it there.
    QTest::newRow("right, to the legend") << QPoint(330, 65) << QPoint(341, 65);
    QTest::newRow("below") << QPoint(200, 175) << QPoint(200, 205);
    QTest::newRow("left, out of the window") << QPoint(50, 65) << QPoint(-10, 65);
    QTest::newRow("above, out of the window") << QPoint(200, 25) << QPoint(200, -10);
}

// The owner's status shows "None" once the pointer has left, whichever way
// it went: the value under it is reported as -1.
void TstScheduler::leavingReportsNone()
{
    QFETCH(QPoint, inside);
    QFETCH(QPoint, outside);
    Grid g;
    char cells[1152];
    std::memset(cells, 3, sizeof cells);
    g.s->setData(cells);
    QSignalSpy spy(g.s, SIGNAL(sg_changeValue(int, int, char **)));
    QCursor::setPos(g.s->mapToGlobal(inside));
    QTRY_VERIFY(g.s->underMouse());
    QTRY_VERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(1).toInt(), 3);
    // The poll is not what reports here: the leave itself does.
    g.s->m_timer->stop();
    const int before = spy.count();
    QCursor::setPos(g.s->mapToGlobal(outside));
    QTRY_VERIFY(!g.s->underMouse());
    QCOMPARE(spy.count(), before + 1);
    QCOMPARE(spy.last().at(0).toInt(), 0);
    QCOMPARE(spy.last().at(1).toInt(), -1);
    QCOMPARE(g.s->m_curValue, -1);
    // Back over the grid, the value is reported again.
    QCursor::setPos(g.s->mapToGlobal(inside));
    QTRY_COMPARE(spy.last().at(1).toInt(), 3);
}

// The owner's status table starts empty on every show: the first value
// under the cursor is reported even when it is the one reported before the
// hide, and even when it is group A (0), the value of a fresh grid.
void TstScheduler::firstReportAfterShow()
{
    Grid g;
    QCOMPARE(g.count(0), 1152);
    QSignalSpy spy(g.s, SIGNAL(sg_changeValue(int, int, char **)));
    for (int show = 0; show < 2; ++show) {
        if (show) {
            g.top.hide();
            showActive(&g.top);
            g.s->setFocus();
        }
        g.lock();
        g.s->isLock(Qt::Key_Right);
        g.s->isLock(Qt::Key_Down);
        QCOMPARE(spy.count(), show + 1);
        QCOMPARE(spy.last().at(0).toInt(), 0);
        QCOMPARE(spy.last().at(1).toInt(), 0);
        g.s->isLock(Qt::Key_Escape);
    }
}

// A window that comes or goes over a resting pointer has the window system
// report the pointer over the grid: the grid takes the keys (lock mode) at
// the pointer's next movement over it, not before.
void TstScheduler::pointerAtRestLocksNot()
{
    Grid g;
    g.s->clearFocus();
    WindowPointer::restsOn(g.s, g.cellPoint(3, 2));
    QCoreApplication::processEvents();
    QCOMPARE(g.s->m_lock, 0);
    QCOMPARE(g.s->isLock(Qt::Key_Right), 0);
    QVERIFY(!g.s->m_timer->isActive());
    WindowPointer::movesOnto(g.s, g.cellPoint(3, 2) + QPoint(1, 0));
    QCOMPARE(g.s->m_lock, 1);
    QVERIFY(g.s->m_timer->isActive());
    WindowPointer::moves(&g.top, g.top.mapToGlobal(QPoint(g.top.width() - 2, g.top.height() - 2)));
    QCOMPARE(g.s->m_lock, 0);
}

// One focus mark: the grid's frame while it holds the focus, the area's
// frame (the grid's frame back in its normal colour) in edit mode.
void TstScheduler::oneFocusMark()
{
    Grid g;
    QTRY_VERIFY(g.s->hasFocus());
    const QColor focus = g_res->color(CLR_CTRL_FOCUS);
    const QColor frame = g_res->color(CLR_CTRL_FRAME);
    const QPoint edge(g.s->width() - 1, g.s->height() / 2);
    QCOMPARE(pixelOf(g.s, edge), focus);

    g.lock();
    g.s->isLock(Qt::Key_Right);
    g.s->isLock(Qt::Key_Down);
    QCOMPARE(g.s->m_focusKind, (int)TScheduler::KindCell);
    const QRect area = g.s->m_focusRect;
    QCOMPARE(pixelOf(g.s, QPoint(area.center().x(), area.top())), focus);
    QCOMPARE(pixelOf(g.s, edge), frame);

    g.s->isLock(Qt::Key_Escape);
    QCOMPARE(g.s->m_lock, 0);
    QCOMPARE(pixelOf(g.s, edge), focus);
}

DVR_TEST_MAIN(TstScheduler)
#include "tst_scheduler.moc"
