// The paged list view: both paging modes, the puck and the track, line
// selection by mouse and keys, and the key ring through the scroll buttons;
// with the calendar, the leave that follows a view's hide.
#include <QFontMetrics>
#include <QSignalSpy>
#include <QtTest>

#include "tbutton.h"
#include "tcalendar.h"
#include "tcalendarpop.h"
#include "tlistview.h"
#include "viewfixture.h"
#include "windowpointer.h"
#include "testmain.h"

// Runs the paged list in its two modes and, beside it, the calendar where both share the same
// enter and leave behaviour. A self-paging list holds all its items and turns pages itself;
// otherwise the owner fills one page at a time and learns from sg_notify what was asked for. The
// first value of that signal is 0 to 3 for the scroll buttons, 4 for a page chosen by puck or
// track, and 5 for a picked line. Keys reach the list through isLock only while it is entered, by
// Enter or by a moving pointer, and it gives them back on Escape or when the pointer leaves.
class TstListView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { loadSkin(); }
    void addKeepsTextsUnique();
    void selfPagingPagesAndJog();
    void upDownWrap();
    void singlePageHidesPuck();
    void trackClickStep_data();
    void trackClickStep();
    void ownerButtonsAlwaysReport();
    void enterAfterClearTakesLineZero();
    void leavingHandsKeysBack();
    void selfPagingButtonsMovePuck();
    void puckDragPicksPage();
    void mouseReportsLineValue();
    void toggleAndRemove();
    void oneFocusMark();
    void shownAgainKeepsFocus_data();
    void shownAgainKeepsFocus();
    void pointerAtRestEntersNot_data();
    void pointerAtRestEntersNot();
};

// A list of exactly ten lines a page.
static QSize tenLines() { return QSize(240, 10 * (QFontMetrics(QApplication::font()).height() + 2) + 1); }

// With a parent the list is deleted by it; with a null parent the caller has to own the result.
static TListView *makeList(QWidget *parent, int selfPaging, int lineSelect)
{
    TListView *v = new TListView(parent, 0, tenLines(), selfPaging, lineSelect);
    v->init();
    return v;
}

// Fills one owner page as the owners do.
static void ownerPage(TListView *v, int lines, int base = 100)
{
    // The old page has to go first, since addItem drops a text that is already listed.
    v->clear();
    for (int i = 0; i < lines; ++i) {
        v->addItem(QStringLiteral("line %1").arg(base + i));
        // The value differs from the line number, so a test can tell which of the two a signal
        // carries.
        v->setItemData(i, base + i);
    }
}

// A failed check returns from this helper only, so the calling test would carry on.
static void enter(TListView *v)
{
    sendKey(v, Qt::Key_Enter);
    QCOMPARE(v->m_enter, 1);
}

void TstListView::addKeepsTextsUnique()
{
    QScopedPointer<TListView> v(makeList(nullptr, 1, 0));
    QCOMPARE(v->getMaxLine(), 10);
    v->addItem("a");
    v->addItem("b");
    // The second "a" is dropped silently, leaving two items in their first order.
    v->addItem("a");
    QCOMPARE(v->m_items, (QStringList{"a", "b"}));
    QCOMPARE(v->m_pages, 1);
}

void TstListView::selfPagingPagesAndJog()
{
    QWidget top;
    TListView *v = makeList(&top, 1, 1);
    showActive(&top);
    // 25 items at ten a page make pages of 10, 10 and 5 lines.
    for (int i = 0; i < 25; ++i)
        v->addItem(QStringLiteral("item %1").arg(i));
    v->setPages(3);
    QCOMPARE(v->m_pages, 3);
    // setPages goes to the last page, index 2, not back to the first.
    QCOMPARE(v->m_pageCur, 2);
    QVERIFY(v->m_btn[4]->isVisible());
    shot(v, "listview_last_page");
    enter(v);
    QCOMPARE(v->m_sel, 0);
    // The marked line counts within the page, so the item is 2 * 10 + 0 = 20.
    QCOMPARE(v->selectedText(), QStringLiteral("item 20"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(v->isLock(15), 1);
    QCOMPARE(v->m_sel, 4);
    QCOMPARE(v->selectedText(), QStringLiteral("item 24"));
    // Past the last line of the short page: the first scroll button.
    v->isLock(15);
    QCOMPARE(v->m_sel, -1);
    QCOMPARE(v->m_btnIdx, 0);
    QTRY_VERIFY(v->m_btn[0]->hasFocus());
    // Four steps from button 0 give 1, 2, 3 and again 3: the jog stops at the last button.
    v->isLock(15);
    v->isLock(15);
    v->isLock(15);
    v->isLock(15);
    QCOMPARE(v->m_btnIdx, 3); // no wrap
    v->isLock(14);
    QCOMPARE(v->m_btnIdx, 2);
    QTRY_VERIFY(v->m_btn[2]->hasFocus());
}

// Up and Down stay within the lines and join their ends, unlike the jog, which goes on from the
// last line to the buttons.
void TstListView::upDownWrap()
{
    QWidget top;
    TListView *v = makeList(&top, 0, 1);
    showActive(&top);
    ownerPage(v, 5);
    enter(v);
    QCOMPARE(v->m_sel, 0);
    v->isLock(Qt::Key_Up);
    QCOMPARE(v->m_sel, 4);
    v->isLock(Qt::Key_Down);
    QCOMPARE(v->m_sel, 0);
    v->isLock(Qt::Key_Down);
    QCOMPARE(v->m_sel, 1);
    QSignalSpy clicked(v, SIGNAL(sg_clicked(int)));
    QCOMPARE(v->isLock(Qt::Key_Enter), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 101);
    // Every key counts as used while entered.
    QCOMPARE(v->isLock(Qt::Key_F5), 1);
}

void TstListView::singlePageHidesPuck()
{
    QWidget top;
    TListView *v = makeList(&top, 1, 0);
    showActive(&top);
    for (int i = 0; i < 12; ++i)
        v->addItem(QString::number(i));
    v->setPages(2);
    QVERIFY(v->m_btn[4]->isVisible());
    // Eleven items still need two pages; only the next removal brings the list down to a single
    // one.
    v->removeItem("11");
    QSignalSpy spy(v, SIGNAL(sg_notify(int, int)));
    v->removeItem("10");
    QCOMPARE(v->m_pages, 1);
    QVERIFY(!v->m_btn[4]->isVisible());
    QCOMPARE(v->m_step, 0.0);
    // The list falls back from its second page to the only one left, yet this is not reported as a
    // page change.
    QVERIFY(spy.isEmpty());
}

// A click beside the puck jumps by an amount that depends on the page count: three pages out of
// 35, one out of 8.
void TstListView::trackClickStep_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("below");
    QTest::addColumn<int>("to");
    QTest::newRow("35 pages, below") << 35 << 10 << true << 13;
    QTest::newRow("35 pages, above") << 35 << 10 << false << 7;
    // 1 - 3 would be negative, so the jump stops at page 0.
    QTest::newRow("35 pages, above near start") << 35 << 1 << false << 0;
    // 33 + 3 would pass the end, so the jump stops at 34, the last index of 35 pages.
    QTest::newRow("35 pages, below near end") << 35 << 33 << true << 34;
    QTest::newRow("8 pages, below") << 8 << 3 << true << 4;
    QTest::newRow("8 pages, above") << 8 << 3 << false << 2;
}

void TstListView::trackClickStep()
{
    QFETCH(int, pages);
    QFETCH(int, from);
    QFETCH(bool, below);
    QFETCH(int, to);
    QWidget top;
    TListView *v = makeList(&top, 0, 1);
    showActive(&top);
    ownerPage(v, 10);
    // The page count has to be set before movePuck, as the puck's place on the track depends on
    // both.
    v->renewalSliderPuck(pages);
    v->movePuck(from);
    const QRect puck = v->m_btn[4]->geometry();
    const QRect track = v->m_trackRect;
    // Aims just outside the puck but keeps to the track, which may have little room left near its
    // ends.
    const int y = below ? qMin(puck.bottom() + 2, track.bottom()) : qMax(puck.top() - 2, track.top() + 1);
    // Guards the test itself: the limit to the track must not have put the point back on the puck.
    QVERIFY(y < puck.top() || y > puck.bottom());
    QSignalSpy spy(v, SIGNAL(sg_notify(int, int)));
    // A release alone is enough, as the track acts on the release and not on the press.
    QTest::mouseRelease(v, Qt::LeftButton, Qt::NoModifier, QPoint(track.center().x(), y));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 4);
    QCOMPARE(spy.at(0).at(1).toInt(), to);
}

// The owner knows how many pages there are, so each button is reported even when there is nothing
// to turn, and the list leaves its own page at 0.
void TstListView::ownerButtonsAlwaysReport()
{
    QWidget top;
    TListView *v = makeList(&top, 0, 1);
    showActive(&top);
    ownerPage(v, 3);
    QSignalSpy spy(v, SIGNAL(sg_notify(int, int)));
    for (int id = 0; id < 4; ++id)
        QTest::mouseClick(v->m_btn[id], Qt::LeftButton);
    QCOMPARE(spy.count(), 4);
    for (int id = 0; id < 4; ++id)
        QCOMPARE(spy.at(id), (QList<QVariant>{id, 0}));
    QCOMPARE(v->m_pageCur, 0);
}

void TstListView::enterAfterClearTakesLineZero()
{
    QWidget top;
    TListView *v = makeList(&top, 0, 1);
    showActive(&top);
    ownerPage(v, 4, 7);
    QCOMPARE(v->m_sel, 0);
    QSignalSpy clicked(v, SIGNAL(sg_clicked(int)));
    enter(v);
    QCOMPARE(v->m_sel, 0);
    // This goes in as a key event, not as a direct isLock call, so it also covers the way from
    // keyPress to the line's value.
    sendKey(v, Qt::Key_Enter); // entered: the key goes through isLock
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 7);
    shot(v, "listview_entered");
}

void TstListView::leavingHandsKeysBack()
{
    QWidget top;
    TListView *v = makeList(&top, 0, 1);
    // Leaves a margin around the list, so that there is a place for the pointer to go when it
    // leaves.
    top.resize(v->width() + 40, v->height() + 40);
    showActive(&top);
    ownerPage(v, 4);
    WindowPointer::movesOnto(v, QPoint(5, 5));
    // The pointer's movement alone has entered the list; no Enter was sent.
    QCOMPARE(v->isLock(Qt::Key_Down), 1);
    WindowPointer::moves(&top, top.mapToGlobal(QPoint(top.width() - 5, top.height() - 5)));
    QCOMPARE(v->isLock(Qt::Key_Down), 0);
    // Escape leaves as well, keeping the selected line.
    enter(v);
    v->isLock(Qt::Key_Down);
    const int sel = v->m_sel;
    QCOMPARE(v->isLock(Qt::Key_Escape), 1);
    QCOMPARE(v->isLock(Qt::Key_Up), 0);
    QCOMPARE(v->m_sel, sel);
    // The line stays selected after Escape, but its frame is gone, since the keys no longer belong
    // to the list.
    QVERIFY(v->m_selRect.isNull());
}

// The four ids mean first, previous, next and last page, and the puck has to follow each of them.
void TstListView::selfPagingButtonsMovePuck()
{
    QWidget top;
    TListView *v = makeList(&top, 1, 0);
    showActive(&top);
    for (int i = 0; i < 45; ++i)
        v->addItem(QStringLiteral("holiday %1").arg(i));
    v->setPages(5);
    QCOMPARE(v->m_pageCur, 4);
    // Taken while the last page is shown, so it gives the puck's place there without repeating the
    // track arithmetic.
    const int bottom = v->m_btn[4]->y();
    QSignalSpy spy(v, SIGNAL(sg_notify(int, int)));
    v->sl_btnclicked(0, 0);
    QCOMPARE(v->m_pageCur, 0);
    QCOMPARE(v->m_btn[4]->y(), v->m_trackTop);
    // Already on the first page, the click changes nothing but still counts among the five
    // notifications.
    v->sl_btnclicked(1, 0);
    QCOMPARE(v->m_pageCur, 0);
    v->sl_btnclicked(2, 0);
    QCOMPARE(v->m_pageCur, 1);
    v->sl_btnclicked(3, 0);
    QCOMPARE(v->m_pageCur, 4);
    // One pixel of difference is allowed for rounding of the puck's position.
    QVERIFY(qAbs(v->m_btn[4]->y() - bottom) <= 1);
    v->sl_btnclicked(2, 0);
    QCOMPARE(v->m_pageCur, 4);
    QCOMPARE(spy.count(), 5);
}

void TstListView::puckDragPicksPage()
{
    QWidget top;
    TListView *v = makeList(&top, 1, 0);
    showActive(&top);
    for (int i = 0; i < 50; ++i)
        v->addItem(QString::number(i));
    v->setPages(5);
    v->sl_btnclicked(0, 0);
    QSignalSpy spy(v, SIGNAL(sg_notify(int, int)));
    // The moves count only between this call and the release, as the last lines check with a move
    // after it.
    v->sl_sliderPressed();
    // Far below the track: the puck stops at its end, on the last page.
    QMouseEvent far(QEvent::MouseMove, QPoint(2, 1000), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    v->sl_slidermoved(&far);
    QCOMPARE(v->m_pageCur, 4);
    QVERIFY(v->m_btn[4]->geometry().bottom() < v->m_btn[2]->y());
    QMouseEvent up(QEvent::MouseMove, QPoint(2, -1000), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    v->sl_slidermoved(&up);
    QCOMPARE(v->m_pageCur, 0);
    QCOMPARE(v->m_btn[4]->y(), v->m_trackTop);
    v->sl_sliderReleased();
    QCOMPARE(v->m_drag, 0);
    // At least the two moves and the release must have reported; the exact number is left open.
    QVERIFY(spy.count() >= 3);
    QCOMPARE(spy.last(), (QList<QVariant>{4, 0}));
    // Without a press, moves do nothing.
    v->sl_slidermoved(&far);
    QCOMPARE(v->m_pageCur, 0);
}

void TstListView::mouseReportsLineValue()
{
    QWidget top;
    TListView *v = makeList(&top, 0, 1);
    showActive(&top);
    ownerPage(v, 3, 40);
    QSignalSpy notify(v, SIGNAL(sg_notify(int, int)));
    QSignalSpy one(v, SIGNAL(sg_oneclicked(int)));
    QSignalSpy dbl(v, SIGNAL(sg_clicked(int)));
    // The middle of the third line, so the result does not hang on a border pixel.
    const QPoint line2(20, v->m_lineH * 2 + v->m_lineH / 2);
    QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, line2);
    QCOMPARE(notify.count(), 1);
    // sg_notify sends the line's index, 2, while sg_oneclicked sends its stored value, 40 + 2 =
    // 42.
    QCOMPARE(notify.at(0), (QList<QVariant>{5, 2}));
    QCOMPARE(one.count(), 1);
    QCOMPARE(one.at(0).at(0).toInt(), 42);
    QTest::mouseDClick(v, Qt::LeftButton, Qt::NoModifier, line2);
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(dbl.at(0).at(0).toInt(), 42);
    // A press on a line without an item drops the selection.
    QTest::mousePress(v, Qt::LeftButton, Qt::NoModifier, QPoint(20, v->m_lineH * 5 + 2));
    QCOMPARE(v->m_sel, -1);
    // Neither the double click nor the press on an empty line has added a notification for a
    // picked line.
    QCOMPARE(notify.count(), 1);
    QCOMPARE(v->selectedText(), QString());
}

// toggleItem returns 0 when it added the text and 1 when it found and removed it, so the third
// call leaves only the second date.
void TstListView::toggleAndRemove()
{
    QScopedPointer<TListView> v(makeList(nullptr, 1, 0));
    QCOMPARE(v->toggleItem("2024-01-01"), 0);
    QCOMPARE(v->toggleItem("2024-05-05"), 0);
    QCOMPARE(v->toggleItem("2024-01-01"), 1);
    QCOMPARE(v->m_items, QStringList{"2024-05-05"});
    v->removeItem("2024-05-05");
    QVERIFY(v->m_items.isEmpty());
    // An empty list has no pages at all, whereas even one item makes a page.
    QCOMPARE(v->m_pages, 0);
    QCOMPARE(v->selectedText(), QString());
    QImage img = v->grab().toImage(); // an empty list paints
    QVERIFY(!img.isNull());
}

// One focus mark: the list's frame while it holds the focus, the marked
// line's frame (the list's frame back in its normal colour) while it is
// entered.
void TstListView::oneFocusMark()
{
    QWidget top;
    TListView *v = makeList(&top, 1, 1);
    // Filled before it is shown, so that entering has a line to mark.
    ownerPage(v, 5);
    showActive(&top);
    v->setFocus();
    QTRY_VERIFY(v->hasFocus());
    const QColor focus = g_res->color(CLR_CTRL_FOCUS);
    const QColor frame = g_res->color(CLR_CTRL_FRAME);
    // A point on the left border at half height, away from the corners and from the marked line's
    // top edge sampled below.
    const QPoint edge(1, v->m_listH / 2);
    QCOMPARE(pixelOf(v, edge), focus);

    enter(v);
    QVERIFY(!v->m_selRect.isNull());
    QCOMPARE(pixelOf(v, QPoint(v->m_selRect.center().x(), v->m_selRect.top())), focus);
    QCOMPARE(pixelOf(v, edge), frame);
}

void TstListView::shownAgainKeepsFocus_data()
{
    QTest::addColumn<bool>("calendar");
    QTest::newRow("list view") << false;
    QTest::newRow("calendar") << true;
}

// A view leaves its entered state 200 ms after its window hid.  Its window
// shown again meanwhile and the view given the focus, it keeps the focus.
void TstListView::shownAgainKeepsFocus()
{
    QFETCH(bool, calendar);
    QWidget top;
    top.resize(400, 340);
    // The view sits in an inner widget, which can be hidden and shown while the top window stays
    // active.
    QWidget *window = new QWidget(&top);
    window->resize(top.size());
    QWidget *view;
    if (calendar) {
        TCalendar *c = new TCalendar(window, 0, QSize(350, 280));
        c->init();
        view = c;
    } else {
        view = makeList(window, 0, 1);
    }
    showActive(&top);
    sendKey(view, Qt::Key_Enter);
    // Hide, show and setFocus follow each other without running the event loop, so the delayed
    // leave is still to come when the view gets its focus back.
    window->hide();
    window->show();
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    // The leave has run once the entered state is gone.
    QTRY_COMPARE(calendar ? static_cast<TCalendar *>(view)->m_enter : static_cast<TListView *>(view)->m_enter, 0);
    // The leave must clear the entered state only; dropping the focus as well would take it from a
    // view that is in use again.
    QVERIFY(view->hasFocus());
    if (calendar)
        static_cast<TCalendar *>(view)->m_pop->hide();
}

void TstListView::pointerAtRestEntersNot_data()
{
    QTest::addColumn<bool>("calendar");
    QTest::newRow("list view") << false;
    QTest::newRow("calendar") << true;
}

// The window system reports the pointer over a view beneath a window that
// went away, the pointer at rest: the view is not entered (its keys stay
// the screen's) until the pointer moves over it.
void TstListView::pointerAtRestEntersNot()
{
    QFETCH(bool, calendar);
    QWidget top;
    top.resize(400, 340);
    TCalendar *cal = nullptr;
    TListView *list = nullptr;
    QWidget *view;
    if (calendar) {
        view = cal = new TCalendar(&top, 0, QSize(350, 280));
        cal->init();
    } else {
        view = list = makeList(&top, 0, 1);
        ownerPage(list, 4);
    }
    showActive(&top);
    // Reads the flag from whichever of the two views this row has built; the other pointer stays
    // null.
    const auto entered = [&] { return calendar ? cal->m_enter : list->m_enter; };
    // Beside the calendar's buttons, over its days or the list's lines.
    const QPoint at = calendar ? cal->cellRect(cal->cellOfDay(15)).center() : QPoint(5, 5);

    WindowPointer::restsOn(view, at);
    // Lets queued events run first, so that a late entry would be noticed by the next check.
    QCoreApplication::processEvents();
    QCOMPARE(entered(), 0);
    if (list)
        QCOMPARE(list->isLock(Qt::Key_Down), 0);
    // One pixel away from the resting point is enough to count as movement.
    WindowPointer::movesOnto(view, at + QPoint(1, 0));
    QCOMPARE(entered(), 1);
    if (list)
        QCOMPARE(list->isLock(Qt::Key_Down), 1);
    if (cal)
        cal->m_pop->hide();
}

// As the class is defined in this .cpp, its moc output has to follow in the same translation unit.
DVR_TEST_MAIN(TstListView)
#include "tst_listview.moc"
