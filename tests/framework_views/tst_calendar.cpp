// The month calendar and its pop-up strip: filling a month, month buttons
// across the year, picking days by mouse, arrows and jog, select mode and
// the pop-up of overlapping sets and its place on top of the calendar's
// window.
#include <QSignalSpy>
#include <QtTest>

#include "stackwatch.h"
#include "tbutton.h"
#include "tcalendar.h"
#include "tcalendarpop.h"
#include "viewfixture.h"
#include "testmain.h"

// Most tests build a Cal, enter the calendar and pass keys straight to isLock(), whose result is 1
// when the key was taken and 0 when it is left to others. September 2024 is the usual month: it
// starts on a Sunday, so day d sits in cell d - 1 and the weeks are 1 to 7, 8 to 14 and so on.
class TstCalendar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { loadSkin(); }
    void fillMonth_data();
    void fillMonth();
    void monthButtons_data();
    void monthButtons();
    void selectModeButtonsAsk();
    void selectModeArrowsSkipUnmarked();
    void arrowsWithoutSelectMode();
    void jogRing();
    void popupOfSets();
    void popupScrolls();
    void popupOverCalendar_data();
    void popupOverCalendar();
    void mousePicksDays();
    void marksAndSnapshot();
    void oneFocusMark();
};

// A shown, active window with one calendar in it. The window owns the calendar as its Qt parent,
// so the calendar lives until top is destroyed, after the destructor's body has run.
struct Cal
{
    QWidget top;
    TCalendar *c;
    Cal()
    {
        top.resize(360, 300);
        c = new TCalendar(&top, 0, QSize(350, 280));
        c->init();
        showActive(&top);
    }
    // The strip is a window of its own and could stay on the screen after a test that left it
    // open.
    ~Cal() { c->m_pop->hide(); }
    // Arrows move between days only once the calendar is entered, so tests call this before using
    // isLock() for them.
    void enter()
    {
        sendKey(c, Qt::Key_Enter);
        QCOMPARE(c->m_enter, 1);
    }
    // The day must exist in the month shown, because cellOfDay() gives -1 for others.
    QPoint centre(int day) const { return c->cellRect(c->cellOfDay(day)).center(); }
};

// Cells count from 0 at the first Sunday column, seven to a week. The last cell is the first plus
// the days less one: March 2025 starts on a Saturday, so 6 + 31 - 1 = 36, which reaches into a
// sixth row.
void TstCalendar::fillMonth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<int>("lastCell");
    QTest::newRow("starts on Sunday") << 2024 << 9 << 0 << 29;
    QTest::newRow("31 days from Saturday") << 2025 << 3 << 6 << 36;
    QTest::newRow("leap February") << 2024 << 2 << 4 << 32;
    QTest::newRow("plain February") << 2023 << 2 << 3 << 30;
}

void TstCalendar::fillMonth()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, firstCell);
    QFETCH(int, lastCell);
    TCalendar c(nullptr, 0, QSize(350, 280));
    c.setMonth(year, month);
    QCOMPARE(c.cellOfDay(1), firstCell);
    const int last = QDate(year, month, 1).daysInMonth();
    QCOMPARE(c.cellOfDay(last), lastCell);
    QCOMPARE(c.cellOfDay(last + 1), -1);
    // Counting the filled cells over the whole grid also catches days left in cells before the
    // first or after the last.
    int days = 0;
    for (int i = 0; i < TCalendar::Cells; ++i)
        days += c.m_days[i] ? 1 : 0;
    QCOMPARE(days, last);
}

// The day is kept if the new month has it, otherwise it becomes 1, not the month's last day: 31
// January goes to 1 February, while 29 January keeps its 29 in the leap year 2024. December and
// January also carry the year.
void TstCalendar::monthButtons_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("button");
    QTest::addColumn<QDate>("to");
    QTest::newRow("31 January, next") << QDate(2024, 1, 31) << 1 << QDate(2024, 2, 1);
    QTest::newRow("29 January, next") << QDate(2024, 1, 29) << 1 << QDate(2024, 2, 29);
    QTest::newRow("January, previous") << QDate(2024, 1, 10) << 0 << QDate(2023, 12, 10);
    QTest::newRow("December, next") << QDate(2023, 12, 10) << 1 << QDate(2024, 1, 10);
}

void TstCalendar::monthButtons()
{
    QFETCH(QDate, from);
    QFETCH(int, button);
    QFETCH(QDate, to);
    Cal f;
    f.c->setMonth(from.year(), from.month());
    f.c->setDay(from.day());
    f.c->setMark(5, 1);
    QSignalSpy spy(f.c, SIGNAL(sg_changeMonth(QDate)));
    QTest::mouseClick(button ? f.c->m_btnNext : f.c->m_btnPrev, Qt::LeftButton);
    QCOMPARE(f.c->getDate(), to);
    QCOMPARE(spy.count(), 1);
    // The signal carries the new date, the same one that getDate() gives.
    QCOMPARE(spy.at(0).at(0).toDate(), to);
    QCOMPARE((int)f.c->m_marks[f.c->cellOfDay(5)], 0);
}

// In select mode the buttons don't turn the month. They only ask through sg_state, -1 for the
// previous month and 1 for the next, and the calendar stays on May.
void TstCalendar::selectModeButtonsAsk()
{
    Cal f;
    f.c->setStateMode(1);
    f.c->setMonth(2024, 5);
    QSignalSpy state(f.c, SIGNAL(sg_state(int)));
    QSignalSpy changed(f.c, SIGNAL(sg_changeMonth(QDate)));
    f.c->sl_btnclicked(0, 0);
    f.c->sl_btnclicked(1, 0);
    QCOMPARE(state.count(), 2);
    QCOMPARE(state.at(0).at(0).toInt(), -1);
    QCOMPARE(state.at(1).at(0).toInt(), 1);
    QVERIFY(changed.isEmpty());
    QCOMPARE(f.c->getDate().month(), 5);
}

void TstCalendar::selectModeArrowsSkipUnmarked()
{
    Cal f;
    TCalendar *c = f.c;
    c->setStateMode(1);
    c->setMonth(2024, 9); // 1 September is a Sunday
    // One week holds 3 and 6, the next 12, the third 20, so each move has a known marked target.
    for (int d : {3, 6, 12, 20})
        c->setMark(d, 1);
    c->selectDay(3);
    f.enter();
    QCOMPARE(c->isLock(Qt::Key_Right), 1);
    QCOMPARE(c->getDate().day(), 6);
    c->isLock(Qt::Key_Right); // nothing further right in that week
    QCOMPARE(c->getDate().day(), 6);
    // Straight below 6 is 13, which is unmarked; the move settles on 12, the marked day of that
    // week.
    c->isLock(Qt::Key_Down);
    QCOMPARE(c->getDate().day(), 12);
    c->isLock(Qt::Key_Down);
    QCOMPARE(c->getDate().day(), 20);
    c->isLock(Qt::Key_Up);
    QCOMPARE(c->getDate().day(), 12);
    c->isLock(Qt::Key_Left); // 8 .. 11 are unmarked
    QCOMPARE(c->getDate().day(), 12);
    // The first Up goes from 12 into the first week, the second leaves the days for the buttons.
    c->isLock(Qt::Key_Up);
    c->isLock(Qt::Key_Up); // nothing above the first week: the buttons
    QCOMPARE(c->m_focusBtn, c->m_btnPrev);
    QCOMPARE(c->m_area, 2);
    // Down from a button finds the first marked day from the second week.
    c->isLock(Qt::Key_Down);
    QCOMPARE(c->getDate().day(), 12);
    QVERIFY(!c->m_focusBtn);
}

// Without select mode every day can be reached, and Right runs on from one week into the next.
// Down moves by seven: 7 to 14.
void TstCalendar::arrowsWithoutSelectMode()
{
    Cal f;
    TCalendar *c = f.c;
    c->setMonth(2024, 9);
    c->selectDay(7);
    f.enter();
    QSignalSpy dbl(c, SIGNAL(sg_dblclicked(QDate)));
    c->isLock(Qt::Key_Right); // from Saturday to the next Sunday
    QCOMPARE(c->getDate().day(), 8);
    c->isLock(Qt::Key_Left);
    c->isLock(Qt::Key_Down);
    QCOMPARE(c->getDate().day(), 14);
    // Enter on a day has the same effect as a double click on it.
    c->isLock(Qt::Key_Enter);
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(dbl.at(0).at(0).toDate(), QDate(2024, 9, 14));
    QCOMPARE(c->isLock(Qt::Key_F2), 1);
    QCOMPARE(c->isLock(Qt::Key_Escape), 1);
    // Escape has left the calendar, so the arrow is no longer taken and can serve the window
    // around it.
    QCOMPARE(c->isLock(Qt::Key_Down), 0);
    shot(c, "calendar_september");
}

// Key 14 steps backwards and 15 forwards through one ring of the days and the two buttons.
// Backwards from day 1 come the next button, the previous button and then day 30; forwards runs
// through the same stops in reverse.
void TstCalendar::jogRing()
{
    Cal f;
    TCalendar *c = f.c;
    c->setMonth(2024, 9);
    c->selectDay(2);
    f.enter();
    c->isLock(14);
    QCOMPARE(c->getDate().day(), 1);
    c->isLock(14);
    QCOMPARE(c->m_focusBtn, c->m_btnNext);
    // The button receives real keyboard focus as well as being noted in m_focusBtn, and that may
    // take a turn of the event loop.
    QTRY_VERIFY(c->m_btnNext->hasFocus());
    c->isLock(14);
    QCOMPARE(c->m_focusBtn, c->m_btnPrev);
    c->isLock(14);
    QVERIFY(!c->m_focusBtn);
    QCOMPARE(c->getDate().day(), 30);
    c->isLock(15);
    QCOMPARE(c->m_focusBtn, c->m_btnPrev);
    c->isLock(15);
    QCOMPARE(c->m_focusBtn, c->m_btnNext);
    c->isLock(15);
    QCOMPARE(c->getDate().day(), 1);
    c->isLock(15);
    QCOMPARE(c->getDate().day(), 2);
}

void TstCalendar::popupOfSets()
{
    Cal f;
    TCalendar *c = f.c;
    c->setStateMode(1);
    c->setMonth(2024, 9);
    // The mark's value is the number of sets: 3 opens a strip of three, 1 needs no choice.
    c->setMark(10, 3);
    c->setMark(11, 1);
    QSignalSpy rows(c, SIGNAL(sg_dayindex(int)));
    QSignalSpy dbl(c, SIGNAL(sg_dblclicked(QDate)));
    QTest::mouseDClick(c, Qt::LeftButton, Qt::NoModifier, f.centre(10));
    QVERIFY(c->m_pop->isVisible());
    QCOMPARE(c->m_pop->m_rows, 3);
    // The strip opens on its last cell, index 2 of 0 to 2.
    QCOMPARE(c->m_pop->current(), 2);
    // The strip is a window, so its y is a screen coordinate and the calendar's top has to be
    // mapped to the screen before the three row heights are added.
    QCOMPARE(c->m_pop->y(), c->mapToGlobal(QPoint(0, 0)).y() + 3 * c->m_cellH);
    shot(c->m_pop, "calendar_popup");
    // The calendar offers its keys to the strip first.
    QCOMPARE(c->isLock(Qt::Key_Left), 1);
    QCOMPARE(c->m_pop->current(), 1);
    c->isLock(Qt::Key_Right);
    c->isLock(Qt::Key_Enter);
    QCOMPARE(rows.count(), 1);
    // Rows are reported from 1: cell index 2 gives 3. A choice in the strip goes out as
    // sg_dayindex, without sg_dblclicked.
    QCOMPARE(rows.at(0).at(0).toInt(), 3);
    QVERIFY(!c->m_pop->isVisible());
    QVERIFY(dbl.isEmpty());
    // A day with one set is taken at once; an unmarked day is not.
    QTest::mouseDClick(c, Qt::LeftButton, Qt::NoModifier, f.centre(11));
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(dbl.at(0).at(0).toDate(), QDate(2024, 9, 11));
    QTest::mouseDClick(c, Qt::LeftButton, Qt::NoModifier, f.centre(12));
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(c->getDate().day(), 11);
}

// Six cells are in view, and the strip starts scrolled to its end: with 9 rows m_first is 9 - 6 =
// 3. The buttons move it by one and stop at the end, so 2 followed by two steps forward is 3
// again. Four rows fit, and m_first stays 0.
void TstCalendar::popupScrolls()
{
    TCalendarPop pop(nullptr, QSize(100, 100));
    pop.resize(350, 35);
    pop.setRows(9);
    QCOMPARE(pop.m_first, 3);
    pop.sl_btnclicked(0, 0);
    QCOMPARE(pop.m_first, 2);
    pop.sl_btnclicked(1, 0);
    pop.sl_btnclicked(1, 0);
    QCOMPARE(pop.m_first, 3);
    pop.setRows(4);
    QCOMPARE(pop.m_first, 0);
    QCOMPARE(pop.inUse(), 4);
    pop.sl_btnclicked(1, 0);
    QCOMPARE(pop.m_first, 0);
    QCOMPARE(pop.isLock(Qt::Key_Enter), 0); // nothing highlighted
    QSignalSpy spy(&pop, SIGNAL(sg_clicked(int)));
    pop.popup();
    QCOMPARE(pop.current(), 3);
    // Leaving the cells clears the highlight, and Enter is then not taken by the strip.
    pop.isLock(Qt::Key_Right); // past the last cell: the next button
    QVERIFY(pop.m_hl.isNull());
    QCOMPARE(pop.isLock(Qt::Key_Enter), 0);
    // Cell 1 with m_first at 0 is row 2 in the signal, and choosing it closes the strip.
    QTest::mouseDClick(&pop, Qt::LeftButton, Qt::NoModifier, pop.cellRect(1).center());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QVERIFY(!pop.isVisible());
}

// The strip of a day with several sets, by a double click or by Enter on
// the day, comes over the calendar's window, also when that window has been
// raised over the strip's place since the strip was last shown.
void TstCalendar::popupOverCalendar_data()
{
    QTest::addColumn<bool>("click");
    QTest::newRow("double click on the day") << true;
    QTest::newRow("Enter on the day") << false;
}

void TstCalendar::popupOverCalendar()
{
    QFETCH(bool, click);
    StackWatch stack;
    Cal f;
    TCalendar *c = f.c;
    c->setStateMode(1);
    c->setMonth(2024, 9);
    c->setMark(10, 3);
    QVERIFY(c->m_pop->isWindow());
    // Has Qt create the strip's native window before it is shown, so that the calendar's window
    // can be raised over it.
    QVERIFY(c->m_pop->winId());
    f.top.raise();
    // The starting order is proved first; if the strip were already on top, the last check would
    // say nothing about raising it.
    QVERIFY(stack.above(&f.top, c->m_pop));
    if (click) {
        QTest::mouseDClick(c, Qt::LeftButton, Qt::NoModifier, f.centre(10));
    } else {
        c->selectDay(10);
        // The first Enter only enters the calendar; the second acts on day 10 and opens the strip.
        f.enter();
        c->isLock(Qt::Key_Enter);
    }
    QVERIFY(c->m_pop->isVisible());
    QVERIFY(stack.above(c->m_pop, &f.top));
}

void TstCalendar::mousePicksDays()
{
    Cal f;
    TCalendar *c = f.c;
    c->setMonth(2024, 9);
    QSignalSpy dbl(c, SIGNAL(sg_dblclicked(QDate)));
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, f.centre(17));
    QCOMPARE(c->getDate(), QDate(2024, 9, 17));
    QCOMPARE(c->m_selRect, c->highlight(c->cellOfDay(17)));
    QVERIFY(dbl.isEmpty());
    // An empty cell drops the highlight; the title rows are ignored.
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, c->cellRect(40).center());
    QVERIFY(c->m_selRect.isNull());
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(100, c->m_cellH + 5));
    QCOMPARE(c->getDate(), QDate(2024, 9, 17));
    QTest::mouseDClick(c, Qt::LeftButton, Qt::NoModifier, f.centre(17));
    QCOMPARE(dbl.count(), 1);
    // Select mode: unmarked days are not picked.
    c->setStateMode(1);
    // Day 20 has no mark, so the click leaves the date at 17.
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, f.centre(20));
    QCOMPARE(c->getDate().day(), 17);
}

// selectDay() also keeps a snapshot of the month and the highlight, in m_savedMonth and
// m_savedRect. Days that the month lacks are ignored both when marking and when selecting, so 31
// and 40 change nothing here.
void TstCalendar::marksAndSnapshot()
{
    Cal f;
    TCalendar *c = f.c;
    c->setStateMode(1);
    c->setMonth(2024, 9);
    c->setMark(31, 1); // no such day: nothing
    c->setMark(4, 1);
    c->setMark(5, 2);
    c->selectDay(4);
    QCOMPARE(c->m_savedMonth, 9);
    QCOMPARE(c->m_savedRect, c->highlight(c->cellOfDay(4)));
    c->selectDay(40); // no cell: the snapshot stays on the highlight
    QCOMPARE(c->getDate().day(), 4);
    shot(c, "calendar_marks");
    // clearMark() empties one day; the mark on 5 is left for clearMarks() to remove.
    c->clearMark(4);
    QCOMPARE((int)c->m_marks[c->cellOfDay(4)], 0);
    c->clearMarks();
    QCOMPARE((int)c->m_marks[c->cellOfDay(5)], 0);
}

// One focus mark: the calendar's frame while it holds the focus, the
// selected day's frame (the calendar's frame back in its normal colour)
// while it is entered.
void TstCalendar::oneFocusMark()
{
    Cal f;
    TCalendar *c = f.c;
    c->setMonth(2024, 9);
    c->setFocus();
    QTRY_VERIFY(c->hasFocus());
    const QColor focus = g_res->color(CLR_CTRL_FOCUS);
    const QColor frame = g_res->color(CLR_CTRL_FRAME);
    // One pixel in from the left at half height, a point on the calendar's own frame.
    const QPoint edge(1, c->height() / 2);
    QCOMPARE(pixelOf(c, edge), focus);

    f.enter();
    // The selected day's frame is drawn 4 pixels inside its cell. The day is read from getDate(),
    // since this test doesn't choose one.
    const QRect day = c->cellRect(c->cellOfDay(c->getDate().day())).adjusted(4, 4, -4, -4);
    QCOMPARE(pixelOf(c, QPoint(day.left(), day.center().y())), focus);
    QCOMPARE(pixelOf(c, edge), frame);

    // Escape leaves the days but not the calendar, so the focus colour returns to the outer frame.
    sendKey(c, Qt::Key_Escape);
    QCOMPARE(c->m_enter, 0);
    QCOMPARE(pixelOf(c, edge), focus);
}

DVR_TEST_MAIN(TstCalendar)
#include "tst_calendar.moc"
