/*
 * Shows and edits a table of small values, one row a day with ten-minute cells, drawn as a whole
 * day or as a four-hour window. Mouse and keys both end in apply, which writes m_data for the area
 * marked by m_focusRect, and applied, which repaints and signals the owner. Arrow keys count only
 * while m_lock is set; isLock then moves the focus, stretches an area or fills it. A timer reports
 * the value under the pointer and shares m_curValue with the key cursor, so an unchanged value is
 * not reported again. init must follow the constructor, as it creates the buttons and the timer.
 */
#include "tscheduler.h"
#include "tpointermove.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cstring>

#include "tbutton.h"
#include "texthelpers.h"
#include "tres.h"
#include "tstring.h"

namespace {
enum { JogLeft = 14, JogRight = 15 };
enum { BtnEarlier = 0, BtnZoomIn = 1, BtnZoomOut = 2, BtnLater = 3 };
const unsigned kTextAll = 56;
const unsigned kTextSun = 188; // .. 195 "Holi"

QColor valueColor(int v)
{
    // v has to be 0 to 3, as nothing is checked here: paintEvent tests the range first and leaves
    // value 4 in the base colour.
    static const QColor colors[4] = {QColor(0, 255, 255), QColor(0, 255, 0), QColor(0, 0, 255),
                                     QColor(100, 100, 100)};
    return colors[v];
}

QRect inclusive(int l, int t, int r, int b)
{
    // Both corners belong to the rectangle, so the width is r - l + 1: inclusive(0, 0, 95, 29) is
    // 96 by 30.
    return QRect(QPoint(l, t), QPoint(r, b));
}

// A cell of the grid in a widget of `size`: 28 across, of a width that is a
// multiple of 6, and 10 rows down.
QSize cellIn(QSize size)
{
    // The multiple of 6 lets the day view give each ten-minute cell a whole number of pixels. A
    // width of 700 gives 700 / 28 = 25, rounded down to 24; below 168 the cell width is 0, which
    // secPerPx and cellAt test before dividing.
    return QSize(qMax(0, size.width()) / 28 / 6 * 6, qMax(0, size.height()) / 10);
}

void postSpaceClick(QWidget *w)
{
    // Posted, not sent, so the click runs after the current key handling has returned; the event
    // queue owns and deletes both events.
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier));
}
}

TScheduler::TScheduler(QWidget *parent, int id, QSize size)
    : QWidget(parent), m_id(id), m_zoomed(0), m_cellW(0), m_cellH(0), m_startHour(0),
      m_selGroup(0), m_secPerPx(0), m_curValue(NotReported), m_stretch(0), m_lock(0), m_curCol(0),
      m_curRow(0), m_endCol(0), m_endRow(0), m_focusBtn(nullptr), m_parent(parent),
      m_focusKind(KindCorner), m_prevKind(KindCorner), m_pressed(0), m_btn(), m_anchorCol(0),
      m_anchorRow(0), m_dragCol(0), m_dragRow(0), m_timer(nullptr)
{
    std::memset(m_data, 0, sizeof m_data);
    resize(size);
    layout();
}

void TScheduler::init()
{
    // The id, not the place in this list, decides the position: layout puts ids 0 to 3 from left
    // to right, which shows as < + - >.
    struct { int id; const char *text; } const def[4] = {
        {BtnEarlier, "<"}, {BtnZoomIn, "+"}, {BtnLater, ">"}, {BtnZoomOut, "-"}};
    for (const auto &d : def) {
        m_btn[d.id] = new TButton(this, nullptr, QString::fromLatin1(d.text), d.id, Qt::white, -1);
        connect(m_btn[d.id], SIGNAL(sg_clicked(int, int)), this, SLOT(sl_btnclicked(int, int)));
    }
    m_timer = new QTimer(this);
    m_timer->setInterval(200);
    connect(m_timer, SIGNAL(timeout()), this, SLOT(sl_timeout()));
    layout();
}

QSize TScheduler::wholeCells(QSize room)
{
    const QSize cell = cellIn(room);
    return QSize(28 * cell.width(), 10 * cell.height());
}

void TScheduler::setData(const char *cells)
{
    if (!cells)
        return;
    // Copies the whole table, so cells must hold at least sizeof m_data bytes; the caller keeps
    // its buffer. No signal goes out for a load.
    std::memcpy(m_data, cells, sizeof m_data);
    update();
}

int TScheduler::secPerPx() const
{
    if (m_cellW <= 0)
        return 0;
    // A column stands for an hour in the day view and for ten minutes when zoomed: with 24-pixel
    // cells that is 150 or 25 seconds per pixel.
    return (m_zoomed ? 600 : 3600) / m_cellW;
}

void TScheduler::resizeEvent(QResizeEvent *)
{
    layout();
}

// Lays the grid out for the widget's size.  The values stay; the view keeps
// its zoom and the pointer poll its seconds per pixel.
void TScheduler::layout()
{
    const QSize cell = cellIn(size());
    const int w = cell.width();
    const int h = cell.height();
    m_cellW = w;
    m_cellH = h;
    // The constructor gets here before init has made the buttons.
    if (m_btn[0]) {
        const int xs[4] = {1, 2 * w + 1, 24 * w - 1, 26 * w - 1};
        for (int i = 0; i < 4; ++i) {
            m_btn[i]->setGeometry(xs[i], 9 * h, 2 * w, h);
            m_btn[i]->show();
        }
    }
    // The four areas touch without overlapping, since each ends one pixel before the next begins.
    // The hit tests and isLock's choice of kind depend on that.
    m_cornerRect = inclusive(0, 0, 4 * w - 1, h - 1);
    m_headRect = inclusive(4 * w, 0, 28 * w - 1, h - 1);
    m_labelRect = inclusive(0, h, 4 * w - 1, 9 * h - 1);
    m_gridRect = inclusive(4 * w, h, 28 * w - 1, 9 * h - 1);
    m_stretch = 0;
    m_startHour = 0;
    m_secPerPx = secPerPx();
    // These rectangles are pixel positions of the old size, and apply compares them, so neither
    // may outlive a resize.
    m_lastRect = m_focusRect = QRect();
    m_anchorCol = m_anchorRow = m_dragCol = m_dragRow = 0;
}

QRect TScheduler::cornerFocus() const
{
    // isLock tells the kind of the focus by the area that contains this rectangle, so it must stay
    // inside m_cornerRect; the same holds for the header and label marks in their areas.
    return inclusive(2, 2, 4 * m_cellW - 1, m_cellH - 1);
}

QRect TScheduler::headerFocus(int k) const
{
    const int x = 4 * m_cellW + k * m_cellW;
    return inclusive(x, 2, x + m_cellW - 1, m_cellH - 1);
}

QRect TScheduler::labelFocus(int r) const
{
    const int y = m_cellH + r * m_cellH;
    return inclusive(2, y + 2, 4 * m_cellW - 1, y + m_cellH - 1);
}

QRect TScheduler::cellFocus(int k, int r) const
{
    const int x = 4 * m_cellW + k * m_cellW;
    const int y = m_cellH + r * m_cellH;
    return inclusive(x, y, x + m_cellW - 1, y + m_cellH - 1);
}

QRect TScheduler::stretchedFocus(int k1, int r1, int k2, int r2) const
{
    const int kl = qMin(k1, k2), kr = qMax(k1, k2);
    const int rt = qMin(r1, r2), rb = qMax(r1, r2);
    // One pixel larger to the right and below than cellFocus, so a one-cell area made here does
    // not equal the same cell clicked: with 24 by 30 cells, cell 0, 0 ends at 120, 60 here and at
    // 119, 59 there. apply therefore takes the two as different areas.
    return inclusive(4 * m_cellW + kl * m_cellW, m_cellH + rt * m_cellH,
                     4 * m_cellW + (kr + 1) * m_cellW, m_cellH + (rb + 1) * m_cellH);
}

void TScheduler::setFocusRect(const QRect &r, int spare)
{
    // Old and new place are both repainted; spare widens them because the 2-pixel pen draws beyond
    // the rectangle's edge. An invalid r just removes the mark.
    if (m_focusRect.isValid())
        update(m_focusRect.adjusted(-spare, -spare, spare, spare));
    m_focusRect = r;
    if (r.isValid())
        update(r.adjusted(-spare, -spare, spare, spare));
}

void TScheduler::columnCells(int k1, int k2, int *c1, int *c2) const
{
    // Zoomed, a column is one cell: start hour 8 and column 3 give cell 51, which is 8:30. In the
    // day view a column is six cells, so columns 8 to 9 give cells 48 to 59.
    if (m_zoomed) {
        *c1 = 6 * m_startHour + k1;
        *c2 = 6 * m_startHour + k2;
    } else {
        *c1 = 6 * k1;
        *c2 = 6 * k2 + 5;
    }
}

void TScheduler::sl_btnclicked(int id, int)
{
    switch (id) {
    case BtnEarlier:
        if (m_startHour > 0)
            --m_startHour;
        break;
    case BtnLater:
        // Hour 20 is the last start, so the four-hour window ends at 24:00 and the cell indexes
        // stay within the row.
        if (m_startHour <= 19)
            ++m_startHour;
        break;
    case BtnZoomIn:
        if (m_zoomed)
            return;
        m_zoomed = 1;
        m_startHour = 0;
        break;
    case BtnZoomOut:
        if (!m_zoomed)
            return;
        m_zoomed = 0;
        m_startHour = 0;
        break;
    default:
        return;
    }
    m_secPerPx = secPerPx();
    update();
}

void TScheduler::apply(int kind, int col1, int row1, int col2, int row2)
{
    // Starts with the whole table, which is what the corner fills; the other kinds narrow the
    // rows, the columns or both.
    int r1 = 0, r2 = Rows - 1, c1 = 0, c2 = CellsPerRow - 1;
    switch (kind) {
    case KindCorner:
        break;
    case KindLabel:
        r1 = r2 = row1;
        break;
    case KindHeader:
        columnCells(col1, col1, &c1, &c2);
        break;
    case KindCell:
        r1 = qMin(row1, row2);
        r2 = qMax(row1, row2);
        columnCells(qMin(col1, col2), qMax(col1, col2), &c1, &c2);
        break;
    default:
        return;
    }
    r1 = qBound(0, r1, Rows - 1);
    r2 = qBound(0, r2, Rows - 1);
    c1 = qBound(0, c1, CellsPerRow - 1);
    c2 = qBound(0, c2, CellsPerRow - 1);
    // The same area applied twice in a row steps its cells instead of setting them, each from its
    // own value: 3 and 4 become 4 and 0. A new area gets the chosen group's value, with group 0
    // stored as 4 and group 3 as 2.
    const bool cycle = m_focusRect == m_lastRect;
    const char value = (char)(m_selGroup == 0 ? 4 : m_selGroup - 1);
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            char &v = m_data[r * CellsPerRow + c];
            if (cycle)
                v = (v >= 0 && v + 1 <= 4) ? v + 1 : 0;
            else
                v = value;
        }
    }
    const QRect org = m_lastRect;
    if (!cycle)
        m_lastRect = m_focusRect;
    qDebug("========== setdata org(%d,%d,%d,%d) new(%d,%d,%d,%d) ===========", org.left(), org.top(),
           org.right(), org.bottom(), m_focusRect.left(), m_focusRect.top(), m_focusRect.right(),
           m_focusRect.bottom());
}

void TScheduler::applied()
{
    update();
    // The signal carries the address of the local d, which points at the live table, not at a
    // copy. That address holds only while emit runs, so a receiver needs a direct connection and
    // must copy what it wants to keep.
    char *d = m_data;
    emit sg_changeValue(1, m_curValue, &d);
}

int TScheduler::buttonIndex() const
{
    for (int i = 0; i < 4; ++i)
        if (m_btn[i] && m_btn[i] == m_focusBtn)
            return i;
    return -1;
}

void TScheduler::moveFocus(int kind, int col, int row)
{
    if (m_focusBtn && kind != KindButton) {
        m_focusBtn->clearFocus();
        m_focusBtn = nullptr;
    }
    // For KindButton col is the button's index, so m_curCol and m_curRow are left alone; moveByKey
    // uses them and m_prevKind to go back to where the focus was.
    if (kind != m_focusKind)
        m_prevKind = m_focusKind;
    m_focusKind = kind;
    col = qMax(0, col);
    row = qMax(0, row);
    QRect r;
    switch (kind) {
    case KindHeader: r = headerFocus(col); m_curCol = col; break;
    case KindLabel: r = labelFocus(row); m_curCol = 0; m_curRow = row; break;
    case KindCell: r = cellFocus(col, row); m_curCol = col; m_curRow = row; break;
    case KindCorner: r = cornerFocus(); m_curCol = 0; m_curRow = 0; break;
    default: break;
    }
    if (kind == KindButton) {
        setFocusRect(QRect(), 1);
        m_focusBtn = (col < 4) ? m_btn[col] : nullptr;
        if (m_focusBtn)
            m_focusBtn->setFocus(Qt::OtherFocusReason);
    } else {
        setFocusRect(r, 1);
        setFocus(Qt::OtherFocusReason);
    }
    qDebug("========= move focus org(%d,%d,%d,%d) ============", m_focusRect.left(), m_focusRect.top(),
           m_focusRect.right(), m_focusRect.bottom());
}

void TScheduler::reportCursor(bool up)
{
    const int idx = m_zoomed ? 6 * m_startHour + m_curCol : 6 * m_curCol;
    const int cell = m_curRow * CellsPerRow + qBound(0, idx, CellsPerRow - 1);
    const int v = m_data[cell];
    qDebug(up ? "KeyUp.. tx:%d ty:%d m_curValue:%d m_data:%d" : "KeyDown.. tx:%d ty:%d m_curValue:%d m_data:%d",
           idx, m_curRow, m_curValue, v);
    if (v == m_curValue)
        return;
    m_curValue = v;
    emit sg_changeValue(0, v, nullptr);
}

void TScheduler::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    qDebug("========= TScheduler::keyPressEvent(%d) ============", key);
    if (key == Qt::Key_Escape || key == Qt::Key_Backspace) {
        isLock(key);
    } else if (key == Qt::Key_Enter || key == Qt::Key_Return) {
        // The first Enter only locks the grid; from then on Enter edits through isLock. Arrow and
        // jog keys are not handled in this method and act through isLock.
        if (m_lock) {
            isLock(key);
            return;
        }
        m_lock = 1;
        if (m_focusBtn) {
            m_focusBtn->setFocus(Qt::OtherFocusReason);
        } else {
            m_curCol = qMax(0, m_curCol);
            m_curRow = qMax(0, m_curRow);
            moveFocus(m_focusKind, m_curCol, m_curRow);
            // The owner's status follows the key cursor from here on: it
            // names the cell there, not the last one the pointer rested on.
            if (m_focusKind != KindButton)
                reportCursor(false);
        }
        update();
    }
}

int TScheduler::isLock(int key)
{
    qDebug("========= TScheduler::isLock(%d) ============", key);
    if (!m_lock)
        return 0;
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        // Escape undoes one level at a time: it first shrinks a stretched area to the cell at its
        // moving end, and only the next one gives up the lock.
        if (m_stretch) {
            m_stretch = 0;
            moveFocus(m_focusKind, qMax(0, m_endCol), qMax(0, m_endRow));
        } else {
            m_lock = 0;
            m_stretch = 0;
            if (m_focusBtn)
                m_focusBtn->clearFocus();
            m_focusBtn = nullptr;
            setFocus(Qt::OtherFocusReason);
            update();
        }
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (m_focusKind == KindButton) {
            if (m_focusBtn)
                postSpaceClick(m_focusBtn);
            break;
        }
        if (!m_focusRect.isNull() && m_cornerRect.contains(m_focusRect)) {
            m_focusKind = KindCorner;
            apply(KindCorner, 0, 0, 0, 0);
            applied();
        } else if (!m_focusRect.isNull() && m_headRect.contains(m_focusRect)) {
            m_focusKind = KindHeader;
            apply(KindHeader, m_curCol, 0, m_curCol, 0);
            applied();
        } else if (!m_focusRect.isNull() && m_labelRect.contains(m_focusRect)) {
            m_focusKind = KindLabel;
            apply(KindLabel, 0, m_curRow, 0, m_curRow);
            applied();
        } else {
            m_focusKind = KindCell;
            // The first Enter on a cell fixes it as the anchor, and the arrows then move m_endCol
            // and m_endRow. The next Enter fills the area but leaves the stretch on, so one more
            // on the same area steps the values. Escape ends it.
            if (!m_stretch) {
                m_stretch = 1;
                m_endCol = m_curCol;
                m_endRow = m_curRow;
                setFocusRect(stretchedFocus(m_curCol, m_curRow, m_endCol, m_endRow), 2);
            } else {
                apply(KindCell, m_curCol, m_curRow, m_endCol, m_endRow);
                applied();
            }
        }
        reportCursor(false);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case JogLeft:
    case JogRight:
        if (m_stretch)
            stretchByKey(key);
        else
            moveByKey(key);
        break;
    default:
        break;
    }
    // While locked every key counts as taken, also one that does nothing here and the Escape that
    // unlocks.
    return 1;
}

void TScheduler::stretchByKey(int key)
{
    switch (key) {
    case Qt::Key_Left: m_endCol = qMax(0, m_endCol - 1); break;
    case Qt::Key_Right: m_endCol = qMin(Columns - 1, m_endCol + 1); break;
    case Qt::Key_Up: m_endRow = qMax(0, m_endRow - 1); break;
    case Qt::Key_Down: m_endRow = qMin(Rows - 1, m_endRow + 1); break;
    case JogLeft:
        // The arrows stop at the edges, while the jog runs on in reading order: right from the
        // last column goes to column 0 of the next row, and from the last cell to the first.
        if (--m_endCol < 0) {
            m_endCol = Columns - 1;
            m_endRow = m_endRow > 0 ? m_endRow - 1 : Rows - 1;
        }
        break;
    case JogRight:
        if (++m_endCol >= Columns) {
            m_endCol = 0;
            m_endRow = m_endRow < Rows - 1 ? m_endRow + 1 : 0;
        }
        break;
    }
    setFocusRect(stretchedFocus(m_curCol, m_curRow, m_endCol, m_endRow), 2);
}

void TScheduler::moveByKey(int key)
{
    const bool left = key == Qt::Key_Left || key == JogLeft;
    const bool right = key == Qt::Key_Right || key == JogRight;
    const bool up = key == Qt::Key_Up;
    const int k = m_curCol, r = m_curRow;
    // Right walks in reading order: corner, header, then each row's label and its cells, and back
    // to the corner. Left goes the other way, but from the corner to the buttons. The jog keys
    // differ from these arrows only on the buttons.
    switch (m_focusKind) {
    case KindCorner:
        if (left || up)
            moveFocus(KindButton, 0, 0);
        else if (right)
            moveFocus(KindHeader, 0, 0);
        else
            moveFocus(KindLabel, 0, 0);
        break;
    case KindHeader:
        if (left)
            k == 0 ? moveFocus(KindCorner, 0, 0) : moveFocus(KindHeader, k - 1, 0);
        else if (right)
            k == Columns - 1 ? moveFocus(KindLabel, 0, 0) : moveFocus(KindHeader, k + 1, 0);
        else if (up)
            moveFocus(KindButton, 0, 0);
        else
            moveFocus(KindCell, k, 0);
        break;
    case KindLabel:
        if (left)
            r == 0 ? moveFocus(KindHeader, Columns - 1, 0) : moveFocus(KindCell, Columns - 1, r - 1);
        else if (right)
            moveFocus(KindCell, 0, r);
        else if (up)
            r == 0 ? moveFocus(KindCorner, 0, 0) : moveFocus(KindLabel, 0, r - 1);
        else
            r == Rows - 1 ? moveFocus(KindButton, 0, 0) : moveFocus(KindLabel, 0, r + 1);
        break;
    case KindCell:
        if (left)
            k == 0 ? moveFocus(KindLabel, 0, r) : moveFocus(KindCell, k - 1, r);
        else if (right) {
            if (k < Columns - 1)
                moveFocus(KindCell, k + 1, r);
            else if (r < Rows - 1)
                moveFocus(KindLabel, 0, r + 1);
            else
                moveFocus(KindCorner, 0, 0);
        } else if (up)
            r == 0 ? moveFocus(KindHeader, k, 0) : moveFocus(KindCell, k, r - 1);
        else
            r == Rows - 1 ? moveFocus(KindButton, 0, 0) : moveFocus(KindCell, k, r + 1);
        break;
    case KindButton: {
        // The arrows go round the four buttons, but the jog leaves them at either end, for the
        // last cell or the corner.
        const int i = qMax(0, buttonIndex());
        if (key == Qt::Key_Left)
            moveFocus(KindButton, i == 0 ? 3 : i - 1, 0);
        else if (key == JogLeft)
            i == 0 ? moveFocus(KindCell, Columns - 1, Rows - 1) : moveFocus(KindButton, i - 1, 0);
        else if (key == Qt::Key_Right)
            moveFocus(KindButton, i == 3 ? 0 : i + 1, 0);
        else if (key == JogRight)
            i == 3 ? moveFocus(KindCorner, 0, 0) : moveFocus(KindButton, i + 1, 0);
        else {
            // Up and down return to the area the focus came from, or to the corner if none is
            // known.
            const int back = (m_prevKind >= KindHeader && m_prevKind <= KindCorner) ? m_prevKind : KindCorner;
            moveFocus(back, m_curCol, m_curRow);
        }
        break;
    }
    default:
        moveFocus(KindCorner, 0, 0);
        break;
    }
    if (m_focusKind != KindButton)
        reportCursor(up);
}

bool TScheduler::cellAt(const QPoint &p, int *col, int *row) const
{
    // A point outside the grid is pulled to the nearest cell, which lets the header use the column
    // and the labels the row: with 24 by 30 cells, (150, 10) gives column 2, row 0. On false the
    // outputs stay untouched, so callers set them first.
    if (m_cellW <= 0 || m_cellH <= 0)
        return false;
    *col = qBound(0, (p.x() - m_gridRect.left()) / m_cellW, Columns - 1);
    *row = qBound(0, (p.y() - m_gridRect.top()) / m_cellH, Rows - 1);
    return true;
}

void TScheduler::mousePressEvent(QMouseEvent *e)
{
    if (e->buttons() != Qt::LeftButton)
        return;
    m_pressed = 1;
    setFocus(Qt::MouseFocusReason);
    const QPoint p = e->pos();
    int col = 0, row = 0;
    cellAt(p, &col, &row);
    // The press only marks an area and its kind; writing waits for the release, which checks that
    // it ends in the same kind of area.
    if (m_cornerRect.contains(p)) {
        m_focusKind = KindCorner;
        m_anchorCol = m_anchorRow = m_dragCol = m_dragRow = 0;
        setFocusRect(cornerFocus(), 2);
    } else if (m_gridRect.contains(p)) {
        m_focusKind = KindCell;
        m_anchorCol = m_dragCol = col;
        m_anchorRow = m_dragRow = row;
        setFocusRect(cellFocus(col, row), 2);
    } else if (m_headRect.contains(p)) {
        m_focusKind = KindHeader;
        m_anchorCol = m_dragCol = col;
        m_anchorRow = m_dragRow = 0;
        setFocusRect(headerFocus(col), 2);
    } else if (m_labelRect.contains(p)) {
        m_focusKind = KindLabel;
        m_anchorCol = m_dragCol = 0;
        m_anchorRow = m_dragRow = row;
        setFocusRect(labelFocus(row), 2);
    } else {
        m_focusKind = KindNone;
        m_anchorCol = m_anchorRow = m_dragCol = m_dragRow = 0;
        setFocusRect(QRect(), 2);
    }
}

void TScheduler::mouseMoveEvent(QMouseEvent *e)
{
    if (e->buttons() != Qt::LeftButton)
        return;
    const QPoint p = e->pos();
    int col = 0, row = 0;
    if (!cellAt(p, &col, &row))
        return;
    if (m_gridRect.contains(p) && m_focusKind == KindCell) {
        // Only a change of cell repaints. Outside the grid the last area stands, and coming back
        // goes on from the same anchor.
        if (col != m_dragCol || row != m_dragRow) {
            m_dragCol = col;
            m_dragRow = row;
            setFocusRect(stretchedFocus(m_anchorCol, m_anchorRow, m_dragCol, m_dragRow), 2);
        }
    } else if (m_cornerRect.contains(p) && m_focusKind == KindCorner) {
        m_dragCol = m_dragRow = 0;
    } else if (m_headRect.contains(p) && m_focusKind == KindHeader) {
        m_dragCol = col;
    } else if (m_labelRect.contains(p) && m_focusKind == KindLabel) {
        m_dragRow = row;
    }
}

void TScheduler::mouseReleaseEvent(QMouseEvent *e)
{
    if (!m_pressed)
        return;
    m_pressed = 0;
    const QPoint p = e->pos();
    int col = 0, row = 0;
    cellAt(p, &col, &row);
    if (m_cornerRect.contains(p)) {
        if (m_focusKind == KindCorner) {
            apply(KindCorner, 0, 0, 0, 0);
            applied();
        }
    } else if (m_gridRect.contains(p)) {
        if (m_focusKind == KindCell) {
            // apply compares and stores m_focusRect, so it has to run before setFocusRect shrinks
            // the dragged area to the cell under the pointer.
            apply(KindCell, m_anchorCol, m_anchorRow, m_dragCol, m_dragRow);
            applied();
        }
        setFocusRect(cellFocus(col, row), 2);
        m_anchorCol = m_anchorRow = m_dragCol = m_dragRow = 0;
    } else if (m_headRect.contains(p)) {
        m_dragCol = col;
        // A press on one column released on another changes no values.
        if (m_focusKind == KindHeader && m_dragCol == m_anchorCol) {
            apply(KindHeader, col, 0, col, 0);
            applied();
        }
        setFocusRect(headerFocus(col), 2);
        m_anchorCol = m_anchorRow = m_dragCol = m_dragRow = 0;
    } else if (m_labelRect.contains(p)) {
        m_dragRow = row;
        if (m_focusKind == KindLabel && m_dragRow == m_anchorRow) {
            apply(KindLabel, 0, row, 0, row);
            applied();
        }
        setFocusRect(labelFocus(row), 2);
        m_anchorCol = m_anchorRow = m_dragCol = m_dragRow = 0;
    } else {
        m_focusKind = KindNone;
        setFocusRect(QRect(), 2);
    }
}

void TScheduler::repaintFrame()
{
    const int w = width(), h = height();
    update(inclusive(0, 0, w - 1, 1));
    update(inclusive(0, h - 2, w - 1, h - 1));
    update(inclusive(0, 0, 1, h - 1));
    update(inclusive(w - 2, 0, w - 1, h - 1));
}

// The pointer locks the grid at its first movement over it
// (tpointermove.h).
void TScheduler::enterEvent(QEvent *)
{
    // leaveEvent withdraws the action if the pointer has not moved, and PointerMove skips it once
    // the widget is gone, so the captured this is still valid when it runs.
    PointerMove::entered(this, [this] {
        m_lock = 1;
        repaintFrame();
        if (m_timer)
            m_timer->start();
    });
}

void TScheduler::leaveEvent(QEvent *)
{
    PointerMove::left(this);
    m_lock = 0;
    if (hasFocus())
        clearFocus();
    else
        repaintFrame();
    if (m_timer)
        m_timer->stop();
    // The poll stops with the pointer gone, on whichever side it left: the
    // owner hears here that nothing is under it any more.
    if (m_curValue >= 0) {
        m_curValue = -1;
        emit sg_changeValue(0, -1, nullptr);
    }
}

void TScheduler::focusOutEvent(QFocusEvent *)
{
    repaintFrame();
    if (m_focusRect.isValid())
        update(m_focusRect.adjusted(-1, -1, 1, 1));
}

void TScheduler::hideEvent(QHideEvent *)
{
    m_curCol = m_curRow = m_endCol = m_endRow = 0;
    m_lock = 0;
    // The owner's status starts afresh on the next show.
    m_curValue = NotReported;
    m_focusRect = QRect();
    if (m_timer)
        m_timer->stop();
}

void TScheduler::sl_timeout()
{
    // Reading the position on each tick instead of following mouse moves also catches a value that
    // changes under a resting pointer, after a fill or a turn of the view.
    const QPoint p = mapFromGlobal(QCursor::pos());
    if (m_gridRect.contains(p) && m_cellH > 0) {
        const int row = (p.y() - m_gridRect.top()) / m_cellH;
        // The cell under the pointer in the view shown: "<" and ">" move the
        // start hour in either view, but only the four-hour view shows it.
        const int first = m_zoomed ? 3600 * m_startHour : 0;
        // With 24-pixel cells and the pointer 100 pixels into the grid, the day view gives 15000
        // s, cell 25 or 4:10; zoomed from hour 8 it is 28800 + 2500 = 31300 s, cell 52 or 8:40.
        const int t = first + m_secPerPx * (p.x() - m_gridRect.left());
        const int cell = qBound(0, t / 600, CellsPerRow - 1);
        const int v = m_data[qBound(0, row, Rows - 1) * CellsPerRow + cell];
        if (v != m_curValue) {
            qDebug("========= group value cur:%d new:%d[%d][%d] ==========", m_curValue, v, row, cell);
            m_curValue = v;
            emit sg_changeValue(0, v, nullptr);
        }
    } else if (m_curValue >= 0) {
        m_curValue = -1;
        emit sg_changeValue(0, -1, nullptr);
    }
}

void TScheduler::paintEvent(QPaintEvent *)
{
    const int w = m_cellW, h = m_cellH;
    const int W = width(), H = height();
    const QColor base = g_res->color(CLR_CTRL_BASE);
    const QColor frame = g_res->color(CLR_CTRL_FRAME);
    QPainter p(this);
    p.fillRect(rect(), base);
    p.setPen(frame);
    p.drawRect(inclusive(0, 0, W - 1, H - 1));
    p.fillRect(inclusive(0, 0, W - 1, h - 1), frame);
    p.fillRect(inclusive(0, h, 4 * w - 1, 9 * h - 1), frame);

    if (w > 0) {
        const int first = m_zoomed ? 6 * m_startHour : 0;
        const int count = m_zoomed ? Columns : CellsPerRow;
        const int cw = m_zoomed ? w : w / 6;
        for (int r = 0; r < Rows; ++r) {
            const char *row = m_data + r * CellsPerRow;
            for (int i = 0; i < count;) {
                const int v = row[first + i];
                int j = i + 1;
                // Neighbouring cells of one value are filled as one rectangle: at 4 pixels a cell,
                // cells 48 to 59 make one of 48 pixels, 192 pixels into the grid.
                while (j < count && row[first + j] == v)
                    ++j;
                if (v >= 0 && v <= 3)
                    p.fillRect(4 * w + i * cw, h + r * h, (j - i) * cw, h, valueColor(v));
                i = j;
            }
        }
    }

    p.setPen(base);
    drawFittedText(&p, m_cornerRect, Qt::AlignHCenter | Qt::AlignVCenter, TString::textById(kTextAll));
    for (int r = 0; r < Rows; ++r)
        drawFittedText(&p, inclusive(0, h + r * h, 4 * w - 1, h + r * h + h - 1),
                       Qt::AlignHCenter | Qt::AlignVCenter, TString::textById(kTextSun + r));
    p.setPen(frame);
    for (int r = 1; r <= 9; ++r)
        p.drawLine(0, r * h, 28 * w, r * h);
    for (int k = 0; k <= Columns; ++k) {
        const int x = 4 * w + k * w;
        if (k < Columns) {
            p.setPen(base);
            if (!m_zoomed) {
                // A pixel kept free at each side, so that two-digit hours
                // in narrow cells stand apart instead of reading as one run.
                drawFittedText(&p, inclusive(x + 1, 0, x + w - 2, h - 1), Qt::AlignHCenter | Qt::AlignVCenter,
                               QString::number(k));
            } else if (k % 6 == 0) {
                // Six columns make an hour when zoomed, so each sixth gets a tick and a label two
                // columns wide: from hour 8, column 12 reads 10:00.
                p.drawLine(x, h / 2, x, h);
                drawFittedText(&p, inclusive(x, 0, x + 2 * w - 1, h - 1), Qt::AlignHCenter | Qt::AlignVCenter,
                               QString::asprintf("%d:00", m_startHour + k / 6));
            }
        }
        p.setPen(frame);
        p.drawLine(x, h, x, H - h);
    }

    const QColor focus = g_res->color(CLR_CTRL_FOCUS);
    p.setBrush(Qt::NoBrush);
    // One focus mark: in edit mode the area's frame or the focused button's
    // own mark, else the grid's frame.
    const bool inner = m_lock && (m_focusKind == KindButton ? m_focusBtn != nullptr : m_focusRect.isValid());
    p.setPen(QPen((hasFocus() || m_lock) && !inner ? focus : frame, 2));
    p.drawRect(inclusive(0, 0, W - 1, H - 1));
    // Drawn last, over values and lines; the mark shows only while locked, though m_focusRect is
    // kept without the lock.
    if (m_lock && m_focusKind != KindButton && m_focusRect.isValid()) {
        p.setPen(QPen(focus, 2));
        p.drawRect(m_focusRect);
    }
}
