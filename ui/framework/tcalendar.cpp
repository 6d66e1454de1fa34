/*
 * Shows one month as a grid of 42 cells and lets the pointer and the keys pick a day. setMonth
 * writes the day numbers into m_days and wipes m_marks, so an owner sets its marks after it, not
 * before. init has to run before the month buttons and the pop-up strip exist. Mouse releases and
 * isLock both end in selectCell, which moves the highlight m_selRect and the day of m_date
 * together. m_enter decides whether the calendar itself uses keys, and m_focusBtn tells whether
 * they act on a month button or on the days.
 */
#include "tcalendar.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cstring>

#include "tbutton.h"
#include "tcalendarpop.h"
#include "tpointermove.h"
#include "tres.h"
#include "tstring.h"
#include "texthelpers.h"

namespace {
// Both share the int key with the Qt codes in the switches of moveFocus and isLock. Qt::Key values
// start at 0x20, so 14 and 15 collide with none of them.
enum { JogLeft = 14, JogRight = 15 };
const QColor kSunday(0, 0, 255);
const QColor kSets(255, 0, 0);
const unsigned kTextSun = 188; // .. 194 "Sat"

// Works a button from the keyboard: QPushButton takes a Space press and release as a click. The
// events are posted, so the click comes after the current key has been handled, and the event
// queue deletes them, which is why they are made with new.
void postSpaceClick(QWidget *w)
{
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier));
}

int monthLength(int year, int month)
{
    static const int len[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && QDate::isLeapYear(year))
        return 29;
    // month must be 1 to 12 or the index leaves the table; setMonth checks this before it calls.
    return len[month - 1];
}
}

TCalendar::TCalendar(QWidget *parent, int, QSize size)
    : QWidget(parent, Qt::SubWindow),
      m_date(QDate::currentDate()), m_selectOn(0), m_cellW(size.width() / 7),
      m_cellH(size.height() / 8), m_savedMonth(0), m_btnPrev(nullptr), m_btnNext(nullptr),
      m_pop(nullptr), m_focusBtn(nullptr), m_enter(0), m_area(1)
{
    setMonth(m_date.year(), m_date.month());
    resize(size);
}

TCalendar::~TCalendar()
{
    // The strip has no parent that would delete it, and the buttons do not own their icons, so
    // both are freed here. The buttons are children and go with the widget.
    delete m_pop;
    delete m_icons[0];
    delete m_icons[1];
}

void TCalendar::init()
{
    createControls();
    resetToday();
}

void TCalendar::createControls()
{
    m_icons[0] = g_res->makeIcon(g_res->pixmap(PIX_ARROW_LEFT), 4, 0);
    m_icons[1] = g_res->makeIcon(g_res->pixmap(PIX_ARROW_RIGHT), 4, 0);
    m_btnPrev = new TButton(this, m_icons[0], QString(), 0, Qt::black, 4);
    m_btnNext = new TButton(this, m_icons[1], QString(), 1, Qt::black, 4);
    m_pop = new TCalendarPop(nullptr, QSize(100, 100));
    connect(m_btnPrev, SIGNAL(sg_clicked(int, int)), this, SLOT(sl_btnclicked(int, int)));
    connect(m_btnNext, SIGNAL(sg_clicked(int, int)), this, SLOT(sl_btnclicked(int, int)));
    connect(m_pop, SIGNAL(sg_clicked(int)), this, SLOT(sl_clicked(int)));
    // A hidden widget gets its resize event only when shown, so the direct call places the buttons
    // and sizes the strip at once. The handler ignores its argument, so null will do.
    resizeEvent(nullptr);
}

void TCalendar::resizeEvent(QResizeEvent *)
{
    // Seven columns and eight rows: title, weekday names and six weeks. The divisions round down,
    // so a width of 705 gives cells of 100 and leaves 5 pixels at the right that belong to no
    // cell.
    m_cellW = width() / 7;
    m_cellH = height() / 8;
    if (!m_btnPrev)
        return;
    const QSize s = g_res->getSize(PIX_ARROW_LEFT);
    const int y = qMax(0, (m_cellH - s.height()) / 2);
    m_btnPrev->setGeometry(1, y, s.width(), s.height());
    m_btnNext->setGeometry(width() - 1 - s.width(), y, s.width(), s.height());
    m_pop->resize(width(), m_cellH);
    // showPopup places the strip by the cell height, so a strip left open would no longer match
    // its week.
    m_pop->hide();
}

void TCalendar::setMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return;
    std::memset(m_days, 0, sizeof m_days);
    std::memset(m_marks, 0, sizeof m_marks);
    // Qt counts Monday 1 to Sunday 7, and the remainder turns Sunday into column 0. February 2024
    // begins on a Thursday, so w is 4, day 1 goes to cell 4 and day 29 to cell 32. The latest cell
    // possible is 6 + 31 - 1 = 36, inside the 42.
    const int w = QDate(year, month, 1).dayOfWeek() % 7; // Sunday 0
    const int len = monthLength(year, month);
    for (int d = 1; d <= len; ++d)
        m_days[w + d - 1] = (unsigned char)d;
    // The day of the month is kept where the new month has it, else it becomes the 1st: from 31
    // January a step to February gives 1 February, not its last day.
    const int day = m_date.day();
    m_date = QDate(year, month, (day >= 1 && day <= len) ? day : 1);
}

void TCalendar::setDay(int day)
{
    // A day the month lacks, such as 31 in April or the 0 of an empty cell, makes an invalid date
    // and leaves m_date as it was.
    const QDate d(m_date.year(), m_date.month(), day);
    if (d.isValid())
        m_date = d;
}

int TCalendar::cellOfDay(int day) const
{
    // Empty cells hold 0, so a search for day 0 would otherwise find one of them.
    if (day <= 0)
        return -1;
    for (int i = 0; i < Cells; ++i)
        if (m_days[i] == day)
            return i;
    return -1;
}

void TCalendar::setMark(int day, int mark)
{
    // A day outside the shown month is ignored. The bound keeps the mark within an unsigned char;
    // a plain cast would turn 256 into 0, which means unmarked.
    const int c = cellOfDay(day);
    if (c >= 0)
        m_marks[c] = (unsigned char)qBound(0, mark, 255);
}

void TCalendar::clearMarks()
{
    std::memset(m_marks, 0, sizeof m_marks);
}

void TCalendar::resetToday()
{
    clearMarks();
    m_date = QDate::currentDate();
}

QRect TCalendar::cellRect(int i) const
{
    // The 2 skips the title and weekday rows. Cell 10 is column 3 of week 1, so with cells of 100
    // by 50 its corner is at (300, 150).
    return QRect((i % 7) * m_cellW, (i / 7 + 2) * m_cellH, m_cellW, m_cellH);
}

void TCalendar::selectCell(int i)
{
    setFocus(Qt::OtherFocusReason);
    // The old highlight is kept so that its cell is repainted too. Widened by one pixel, a
    // highlight covers the cell less one pixel on each side, which is just the area of the light
    // Sunday tile that paintEvent draws.
    const QRect old = m_selRect;
    m_selRect = highlight(i);
    setDay(m_days[i]);
    if (!old.isNull())
        update(old.adjusted(-1, -1, 1, 1));
    update(m_selRect.adjusted(-1, -1, 1, 1));
}

void TCalendar::selectDay(int day)
{
    const int c = day >= 0 ? cellOfDay(day) : -1;
    if (c >= 0)
        selectCell(c);
    // Stores the highlight with its month for the frame that paintEvent draws in select mode. This
    // also happens when day has no cell, so a call with -1 stores the present highlight without
    // moving it.
    if (!m_selRect.isNull()) {
        m_savedMonth = m_date.month();
        m_savedRect = m_selRect;
    }
}

void TCalendar::refresh()
{
    if (isVisible())
        repaint();
}

void TCalendar::sl_btnclicked(int id, int)
{
    if (id != 0 && id != 1)
        return;
    // In select mode the month shown here stays as it is; the owner gets the step, -1 or 1, and
    // has to call setMonth itself.
    if (m_selectOn) {
        emit sg_state(id == 0 ? -1 : 1);
        return;
    }
    // Stepping past January or December changes the year as well.
    const QDate first = QDate(m_date.year(), m_date.month(), 1).addMonths(id == 0 ? -1 : 1);
    setMonth(first.year(), first.month());
    // update only queues the paint, so marks that a directly connected slot sets on sg_changeMonth
    // appear in the same paint. They have to be set again there, because setMonth has just cleared
    // them.
    update();
    emit sg_changeMonth(m_date);
}

void TCalendar::sl_clicked(int idx)
{
    // idx counts from 1, as the strip sends it.
    qDebug("TCalendar::sl_clicked.. idx:%d", idx);
    emit sg_dayindex(idx);
}

void TCalendar::showPopup(int row, int n)
{
    if (!m_pop)
        return;
    // row counts cell heights from the top with the title as 0. Callers pass c / 7 + 2, the day's
    // own week, so the strip, one cell high, lies over that week. It is a top-level window and
    // needs global coordinates.
    m_pop->move(mapToGlobal(QPoint(0, 0)) + QPoint(0, row * m_cellH));
    // The row count must be set before popup, which highlights the last row in view.
    m_pop->setRows(n);
    m_pop->popup();
}

int TCalendar::cellAt(const QPoint &p) const
{
    // Division rounds toward zero, so a point just left of or above the days would otherwise count
    // as column or week 0. The size test prevents a division by zero.
    if (m_cellW <= 0 || m_cellH <= 0 || p.x() < 0 || p.y() < 2 * m_cellH)
        return -1;
    const int col = p.x() / m_cellW;
    const int week = (p.y() - 2 * m_cellH) / m_cellH;
    // Points in the leftover pixels at the right give column 7, which would be taken for the
    // Sunday of the next week.
    if (col > 6 || week > 5)
        return -1;
    return week * 7 + col;
}

void TCalendar::mousePressEvent(QMouseEvent *)
{
    m_enter = 1;
}

void TCalendar::mouseReleaseEvent(QMouseEvent *e)
{
    setFocus(Qt::MouseFocusReason);
    const int c = cellAt(e->pos());
    if (c < 0)
        return;
    // A release on an empty cell drops the highlight, but m_date keeps its day.
    if (!hasDay(c)) {
        if (!m_selRect.isNull()) {
            update(m_selRect.adjusted(-1, -1, 1, 1));
            m_selRect = QRect();
        }
        update(cellRect(c));
        return;
    }
    if (m_selectOn && m_marks[c] == 0)
        return;
    selectCell(c);
}

void TCalendar::mouseDoubleClickEvent(QMouseEvent *e)
{
    const int c = cellAt(e->pos());
    if (!hasDay(c))
        return;
    // Qt delivers a press and a release before the double click, so mouseReleaseEvent has already
    // put the clicked day into m_date.
    if (!m_selectOn) {
        emit sg_dblclicked(m_date);
        return;
    }
    // In select mode only marked days can be picked.
    if (m_marks[c] == 0)
        return;
    if (m_marks[c] >= 2) {
        showPopup(c / 7 + 2, m_marks[c]);
        return;
    }
    setDay(m_days[c]);
    emit sg_dblclicked(m_date);
}

void TCalendar::sl_timeoutEnter()
{
    m_enter = 1;
    update();
}

void TCalendar::sl_timeoutLeave()
{
    PointerMove::left(this);
    m_enter = 0;
    // clearFocus brings a focus-out event, which repaints; without the focus no such event comes,
    // so the repaint is asked for here.
    if (hasFocus())
        clearFocus();
    else
        update();
}

// The pointer moving over the calendar enters it.
void TCalendar::enterEvent(QEvent *)
{
    PointerMove::entered(this, [this] { sl_timeoutEnter(); });
}

void TCalendar::leaveEvent(QEvent *)
{
    sl_timeoutLeave();
}

void TCalendar::hideEvent(QHideEvent *)
{
    // With this as the receiver, the call is dropped if the calendar is destroyed within the 200
    // ms.
    QTimer::singleShot(200, this, SLOT(sl_timeoutHidden()));
}

// The hide's leave, 200 ms later.  A view shown again meanwhile (its window
// closed and opened again at once) leaves its entered state but keeps the
// focus it has been given since.
void TCalendar::sl_timeoutHidden()
{
    if (isVisible()) {
        m_enter = 0;
        update();
    } else {
        sl_timeoutLeave();
    }
}

int TCalendar::currentCell() const
{
    if (m_selRect.isNull())
        return -1;
    // The highlight is stored as a rectangle, so its cell is worked out from the centre. The
    // comparison rejects a rectangle left from another widget size, which no longer matches a
    // cell.
    const int c = cellAt(m_selRect.center());
    return c >= 0 && highlight(c) == m_selRect ? c : -1;
}

int TCalendar::firstDayCell() const
{
    for (int i = 0; i < Cells; ++i)
        if (hasDay(i))
            return i;
    return -1;
}

int TCalendar::lastDayCell() const
{
    for (int i = Cells - 1; i >= 0; --i)
        if (hasDay(i))
            return i;
    return -1;
}

// Takes the focus and returns the cell that key leads to from cell, or -1; the caller does the
// selecting. Normally the arrows step by 1 or 7 cells, and Left and Right may cross into another
// week. In select mode they look for marked days: Left and Right within the week, Up and Down
// through the other weeks in reading order, not by column. Up from cell 16 tries 13, 12 and so on
// down to 0.
int TCalendar::moveFocus(int cell, int key)
{
    setFocus(Qt::OtherFocusReason);
    if (cell < 0 || cell >= Cells)
        return -1;
    const int row = cell / 7;
    auto eligible = [this](int c) { return hasDay(c) && m_marks[c] != 0; };
    switch (key) {
    case Qt::Key_Up:
        if (!m_selectOn)
            return hasDay(cell - 7) ? cell - 7 : -1;
        for (int c = row * 7 - 1; c >= 0; --c)
            if (eligible(c))
                return c;
        return -1;
    case Qt::Key_Down:
        if (!m_selectOn)
            return hasDay(cell + 7) ? cell + 7 : -1;
        for (int c = (row + 1) * 7; c < Cells; ++c)
            if (eligible(c))
                return c;
        return -1;
    case Qt::Key_Left:
        if (!m_selectOn)
            return hasDay(cell - 1) ? cell - 1 : -1;
        for (int c = cell - 1; c >= row * 7; --c)
            if (eligible(c))
                return c;
        return -1;
    case Qt::Key_Right:
        if (!m_selectOn)
            return hasDay(cell + 1) ? cell + 1 : -1;
        for (int c = cell + 1; c <= row * 7 + 6; ++c)
            if (eligible(c))
                return c;
        return -1;
    case JogLeft:
        // The jog keys wrap round: from the first day back to the last, and in JogRight the other
        // way. isLock recognises the wrap by comparing the cells.
        return hasDay(cell - 1) ? cell - 1 : lastDayCell();
    case JogRight:
        return hasDay(cell + 1) ? cell + 1 : firstDayCell();
    default:
        return -1;
    }
}

void TCalendar::focusButton(TButton *b)
{
    m_focusBtn = b;
    m_area = 2;
    if (b)
        b->setFocus(Qt::OtherFocusReason);
    update();
}

// Back to the days: no month button holds the keys.
void TCalendar::leaveButtons()
{
    m_focusBtn = nullptr;
    m_area = 1;
    update();
}

void TCalendar::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    // Enter on a calendar not yet entered just enters it: the highlight goes to the day of m_date,
    // and a month button that was in use before Escape gets the focus back.
    if ((key == Qt::Key_Enter || key == Qt::Key_Return) && !m_enter) {
        m_enter = 1;
        const int c = cellOfDay(m_date.day());
        if (c >= 0)
            m_selRect = highlight(c);
        if (m_focusBtn)
            m_focusBtn->setFocus(Qt::OtherFocusReason);
        update();
        return;
    }
    isLock(key);
}

int TCalendar::isLock(int key)
{
    // An open strip has the first go at the key. If it returns 0, the calendar handles the key
    // itself.
    if (m_pop && m_pop->isVisible() && m_pop->isLock(key))
        return 1;
    // Returning 0 leaves the key to the owning screen. Once entered, the calendar reports each key
    // as used, also those it does nothing with.
    if (!m_enter)
        return 0;
    const int cur = currentCell();
    TButton *btn = m_focusBtn;
    switch (key) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (btn) {
            postSpaceClick(btn);
        } else {
            const int c = cellOfDay(m_date.day());
            if (c >= 0 && m_marks[c] >= 2)
                showPopup(c / 7 + 2, m_marks[c]);
            else
                emit sg_dblclicked(m_date);
        }
        break;
    case Qt::Key_Escape:
        // m_focusBtn is left set, so a later Enter can return to the same button.
        m_selRect = QRect();
        m_enter = 0;
        if (m_btnPrev) {
            m_btnPrev->clearFocus();
            m_btnNext->clearFocus();
        }
        update();
        setFocus(Qt::OtherFocusReason);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool up = key == Qt::Key_Up;
        if (!btn) {
            const int c = cur < 0 ? -1 : moveFocus(cur, key);
            if (c < 0) {
                focusButton(m_btnPrev);
            } else {
                selectCell(c);
                if (!up)
                    leaveButtons();
            }
        } else if (up && m_area != 2) {
            setFocus(Qt::OtherFocusReason);
            const int c = moveFocus(Cells - 1, Qt::Key_Up);
            if (c >= 0) {
                selectCell(c);
                m_focusBtn = nullptr;
            }
        } else {
            // Down from a month button (Up in the button area as well).
            int c = moveFocus(0, Qt::Key_Down);
            if (c < 0 && !m_selectOn) {
                const QDate today = QDate::currentDate();
                const bool thisMonth = today.year() == m_date.year() && today.month() == m_date.month();
                c = cellOfDay(thisMonth ? today.day() : 1);
            }
            if (c >= 0) {
                selectCell(c);
                leaveButtons();
            }
        }
        break;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!btn) {
            const int c = cur < 0 ? -1 : moveFocus(cur, key);
            if (c >= 0)
                selectCell(c);
            m_area = 1;
            update();
        } else {
            focusButton(btn == m_btnPrev ? m_btnNext : m_btnPrev);
        }
        break;
    // The jog keys run through one ring: previous button, next button, first day to last day, then
    // the previous button again. JogLeft goes round it backwards.
    case JogLeft:
        if (btn == m_btnPrev && btn) {
            const int c = lastDayCell();
            if (c >= 0)
                selectCell(c);
            leaveButtons();
        } else if (btn == m_btnNext && btn) {
            focusButton(m_btnPrev);
        } else if (cur < 0) {
            focusButton(m_btnPrev);
        } else {
            const int c = moveFocus(cur, JogLeft);
            qDebug("JOG_LEFT_KEY.. ridx:%d ridx2:%d", cur, c);
            // A cell after the current one means moveFocus wrapped from the first day to the last;
            // the ring goes to the next button instead.
            if (c >= 0 && c < cur)
                selectCell(c);
            else
                focusButton(m_btnNext);
        }
        break;
    case JogRight:
        if (btn == m_btnNext && btn) {
            const int c = firstDayCell();
            if (c >= 0)
                selectCell(c);
            leaveButtons();
        } else if (btn == m_btnPrev && btn) {
            focusButton(m_btnNext);
        } else if (cur < 0) {
            focusButton(m_btnPrev);
        } else {
            const int c = moveFocus(cur, JogRight);
            qDebug("JOG_RIGHT_KEY.. ridx:%d ridx2:%d", cur, c);
            if (c > cur)
                selectCell(c);
            else
                focusButton(m_btnPrev);
        }
        break;
    default:
        break;
    }
    return 1;
}

void TCalendar::paintEvent(QPaintEvent *)
{
    const QColor base = g_res->color(CLR_CTRL_BASE);
    const QColor frame = g_res->color(CLR_CTRL_FRAME);
    const QColor focus = g_res->color(CLR_CTRL_FOCUS);
    QPainter p(this);
    p.fillRect(rect(), base);
    p.fillRect(QRect(0, 0, width(), m_cellH), frame);
    p.setPen(base);
    drawFittedText(&p, QRect(0, 0, width(), m_cellH), Qt::AlignCenter,
               QString::asprintf("%04d / %02d", m_date.year(), m_date.month()));

    // The weekday band is light: the blue Sunday and the names in the fill
    // colour both read well on it.
    p.fillRect(QRect(QPoint(0, m_cellH + 2), QPoint(width() - 1, 2 * m_cellH - 1)),
               g_res->color(CLR_LIGHT));
    for (int d = 0; d < 7; ++d) {
        p.setPen(d == 0 ? kSunday : base);
        drawFittedText(&p, QRect(d * m_cellW, m_cellH + 2, m_cellW, m_cellH - 2), Qt::AlignCenter,
                   TString::textById(kTextSun + d));
    }

    // A blue Sunday reads only on a light tile; the day's focus frame stays
    // on the dark fill around it.
    const int framed = m_enter && m_area == 1 ? cellOfDay(m_date.day()) : -1;
    for (int i = 0; i < Cells; i += 7) {
        if (m_days[i] && m_marks[i] == 0) {
            // The focus frame runs 4 pixels inside the cell with a 2 pixel pen, so a tile that
            // starts at 6 leaves it on the dark fill.
            const int in = i == framed ? 6 : 1;
            p.fillRect(cellRect(i).adjusted(in, in, -in, -in), g_res->color(CLR_LIGHT));
        }
    }

    p.setBrush(Qt::NoBrush);
    if (m_selectOn && m_savedMonth == m_date.month() && !m_savedRect.isNull()) {
        p.setPen(QPen(frame, 2));
        p.drawRect(m_savedRect);
    }

    const QColor text = g_res->color(CLR_CTRL_TEXT);
    for (int i = 0; i < Cells; ++i) {
        if (!m_days[i])
            continue;
        const int mark = m_marks[i];
        // Marks go before the weekday: a marked Sunday is not blue. One recording set takes the
        // focus colour, two or more take red.
        p.setPen(mark == 0 ? (i % 7 == 0 ? kSunday : text) : mark == 1 ? focus : kSets);
        drawFittedText(&p, cellRect(i), Qt::AlignCenter, QString::number(m_days[i]));
    }
    // One focus mark: the selected day's frame or a month button's own mark
    // while the calendar is entered, else the calendar's frame.
    bool inner = (m_btnPrev && m_btnPrev->hasFocus()) || (m_btnNext && m_btnNext->hasFocus());
    if (framed >= 0) {
        p.setPen(QPen(focus, 2));
        p.drawRect(cellRect(framed).adjusted(4, 4, -4, -4));
        inner = true;
    }

    p.setPen(QPen((hasFocus() || m_enter) && !inner ? focus : frame, 2));
    p.drawRect(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)));
}
