/*
 * Keeps a grid of on/off marks and draws it into an off-screen image, which paintEvent then copies
 * to the widget. Keys and clicks both end in toggle(), followed by a repaint of the highlighted
 * cell and a signal carrying the new value. Two ways of counting meet here: m_curRow and m_curCol
 * count data cells from 0, while m_selRow and m_selCol count widget cells and so include the
 * header row and the label columns. setSize must run before marks are set, since it clears them,
 * and losing the focus ends lock mode.
 */
#include "talarmtbl.h"

#include <QDebug>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include "texthelpers.h"
#include "tfocuslink.h"
#include "tres.h"

TAlarmtbl::TAlarmtbl(QWidget *parent)
    : QWidget(parent, Qt::SubWindow | Qt::FramelessWindowHint)
{
    setFocusPolicy(Qt::StrongFocus);
}

TAlarmtbl::~TAlarmtbl()
{
    delete m_image;
}

void TAlarmtbl::setSize(int rows, int cols)
{
    m_rows = qBound(0, rows, int(MaxRows));
    m_cols = qBound(0, cols, int(MaxCols));
    // Rows lie MaxCols apart in m_cells whatever m_cols is, so the whole array is cleared rather
    // than the visible part.
    memset(m_cells, 0, sizeof m_cells);
    if (m_curRow >= m_rows)
        m_curRow = 0;
    if (m_curCol >= m_cols)
        m_curCol = 0;
    // The extra cell height is the header row: with 100 pixel cells and 5 label columns, 4 rows by
    // 16 columns give 2100 x 500.
    resize(m_cellW * (m_labelCols + m_cols), m_cellH * m_rows + m_cellH);
}

QRect TAlarmtbl::cellRect(int row, int col) const
{
    return QRect(m_cellW * (m_labelCols + col), m_cellH * (row + 1), m_cellW, m_cellH);
}

QRect TAlarmtbl::tableRect() const
{
    return QRect(0, 0, m_cellW * (m_labelCols + m_cols), m_cellH * (m_rows + 1));
}

// Returns the cell's new value; 0 also comes back for a place outside the table, where nothing
// changes.
int TAlarmtbl::toggle(int row, int col)
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return 0;
    unsigned char &c = m_cells[row * MaxCols + col];
    c = c == 0 ? 1 : 0;
    return c;
}

// One focus frame at a time: the highlight moves first, so that the old
// place is drawn again without its frame.  Without an old highlight the
// frame was around the whole table; the whole table is drawn again then.
void TAlarmtbl::moveHighlight(const QRect &r)
{
    const QRect old = m_rcFocus;
    m_rcFocus = r;
    if (old.isEmpty()) {
        repaint();
        return;
    }
    repaint(old.adjusted(-1, -1, 1, 1));
    repaint(m_rcFocus.adjusted(-1, -1, 1, 1));
}

void TAlarmtbl::moveCursor()
{
    moveHighlight(cellRect(m_curRow, m_curCol));
}

// m_selRow and m_selCol already count the header and the label columns, so the offsets of
// cellRect() must not be added again.
void TAlarmtbl::markCell()
{
    moveHighlight(QRect(m_cellW * m_selCol, m_cellH * m_selRow, m_cellW, m_cellH));
}

// ---- keys ----

int TAlarmtbl::isLock(int key)
{
    qDebug("============ TAlarmtbl::isLock(%d) ===========", key);
    if (!m_lock)
        return 0;
    // The key is swallowed when no cell is selected; the count tests also keep the remainders
    // below from dividing by zero.
    if (m_selRow <= 0 || m_selCol <= 0 || m_rows <= 0 || m_cols <= 0)
        return 1;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int v = toggle(m_curRow, m_curCol);
        // Draws the cell with its new mark before the owner hears of the change.
        moveCursor();
        emit sg_request(m_curRow, m_curCol, v);
        return 1;
    }
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        m_lock = 0;
        m_selRow = m_selCol = 0;
        m_rcFocus = QRect(0, 0, -1, -1);
        repaint();
        return 1;
    case Qt::Key_Left:
        // m_cols is added first because a remainder keeps its sign in C++: with 16 columns, column
        // 0 goes to (0 - 1 + 16) % 16 = 15.
        m_curCol = (m_curCol - 1 + m_cols) % m_cols;
        break;
    case Qt::Key_Right:
        m_curCol = (m_curCol + 1) % m_cols;
        break;
    case Qt::Key_Up:
        m_curRow = (m_curRow - 1 + m_rows) % m_rows;
        break;
    case Qt::Key_Down:
        m_curRow = (m_curRow + 1) % m_rows;
        break;
    case JOG_LEFT_KEY:
        m_curCol = (m_curCol - 1 + m_cols) % m_cols;
        // The jog walks the cells in reading order: arriving in the last column means that it
        // wrapped, so the row goes back too. From the first cell it reaches the last one.
        if (m_curCol == m_cols - 1)
            m_curRow = (m_curRow - 1 + m_rows) % m_rows;
        break;
    case JOG_RIGHT_KEY:
        m_curCol = (m_curCol + 1) % m_cols;
        if (m_curCol == 0)
            m_curRow = (m_curRow + 1) % m_rows;
        break;
    default:
        return 1;
    }
    moveCursor();
    return 1;
}

void TAlarmtbl::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    qDebug("============ TAlarmtbl::keyPressEvent(%d) ===========", key);
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        isLock(key);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setFocus(Qt::OtherFocusReason);
        // The first data cell in widget cells, just below the header and right of the labels;
        // isLock tests these two before it acts on a key.
        m_selRow = 1;
        m_selCol = m_labelCols;
        m_lock = 1;
        m_curRow = 0;
        m_curCol = 0;
        markCell();
        // The lock frame runs round the whole table, so repainting the marked cell alone would not
        // show it.
        repaint();
        break;
    default:
        break;
    }
}

void TAlarmtbl::keyReleaseEvent(QKeyEvent *e)
{
    Q_UNUSED(e);
}

// ---- mouse ----

void TAlarmtbl::mousePressEvent(QMouseEvent *e)
{
    setFocus(Qt::OtherFocusReason);
    // Negative positions are ruled out before the division, because -50 / 100 gives 0 and would
    // pass for the first cell.
    const bool valid = m_cellW > 0 && m_cellH > 0 && e->pos().x() >= 0 && e->pos().y() >= 0;
    const int bx = valid ? e->pos().x() / m_cellW : 0;
    const int by = valid ? e->pos().y() / m_cellH : 0;
    if (!valid || bx < m_labelCols || bx >= m_labelCols + m_cols || by < 1 || by > m_rows) {
        // Label column or header: the table's frame stays the focus mark.
        if (m_rcFocus.isEmpty())
            repaint();
        return;
    }
    m_selRow = by;
    m_selCol = bx;
    // With 100 pixel cells and 5 label columns, a click at (750, 250) gives bx 7 and by 2, which
    // is data row 1, column 2.
    const int v = toggle(by - 1, bx - m_labelCols);
    markCell();
    emit sg_request(by - 1, bx - m_labelCols, v);
}

void TAlarmtbl::mouseReleaseEvent(QMouseEvent *e)
{
    Q_UNUSED(e);
}

// ---- focus, size, painting ----

void TAlarmtbl::focusInEvent(QFocusEvent *e)
{
    Q_UNUSED(e);
    repaint();
}

void TAlarmtbl::focusOutEvent(QFocusEvent *e)
{
    Q_UNUSED(e);
    m_lock = 0;
    m_selRow = m_selCol = 0;
    // An empty rectangle makes render() put the next focus frame round the whole table.
    m_rcFocus = QRect(0, 0, -1, -1);
    repaint();
}

void TAlarmtbl::resizeEvent(QResizeEvent *e)
{
    // The image has to match the widget's size; for an empty size it stays null, which paintEvent
    // checks before drawing.
    delete m_image;
    m_image = nullptr;
    if (e->size().width() > 0 && e->size().height() > 0)
        m_image = new QImage(e->size(), QImage::Format_RGB32);
}

void TAlarmtbl::render(const QRect &exposed)
{
    QPainter p(m_image);
    // Everything below is drawn again on each call, but only the exposed part of the image
    // changes.
    p.setClipRect(exposed);
    const QColor base = g_res->color(CLR_CTRL_BASE);
    const QColor frame = g_res->color(CLR_CTRL_FRAME);
    p.fillRect(m_image->rect(), base);
    for (int i = 0; i < m_rows; ++i)
        for (int j = 0; j < m_cols; ++j)
            if (m_cells[i * MaxCols + j])
                p.fillRect(cellRect(i, j), QColor(255, 0, 0));
    const int fullW = m_cellW * (m_cols + m_labelCols);
    const int fullH = m_cellH * (m_rows + 1);
    p.fillRect(QRect(0, 0, m_labelCols * m_cellW, fullH), frame);
    QPen line(frame);
    line.setWidth(2);
    for (int i = 0; i <= m_rows + 1; ++i) {
        const int y = i * m_cellH;
        if (i >= 1 && i <= m_labels.size()) {
            p.setPen(base);
            drawFittedText(&p, QRect(0, y, m_labelCols * m_cellW, m_cellH), Qt::AlignRight | Qt::AlignVCenter,
                           m_labels.at(i - 1));
        }
        p.setPen(line);
        p.drawLine(0, y, fullW, y);
    }
    // Filled after the row loop and before the column titles, which it would otherwise cover.
    p.fillRect(QRect(0, 0, fullW, m_cellH), frame);
    for (int i = 0; i <= m_cols; ++i) {
        const int x = m_cellW * (m_labelCols + i);
        if (i < m_cols) {
            p.setPen(base);
            drawFittedText(&p, QRect(x, 0, m_cellW, m_cellH), Qt::AlignCenter,
                           m_cols < 2 ? QStringLiteral(" ") : QString::number(i + 1));
        }
        p.setPen(line);
        p.drawLine(x, 0, x, fullH);
    }
    if (hasFocus()) {
        QPen pen(g_res->color(CLR_CTRL_FOCUS));
        pen.setWidth(2);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QRect r = m_rcFocus.isEmpty() ? tableRect() : m_rcFocus;
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

void TAlarmtbl::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    if (m_image) {
        render(e->rect());
        p.drawImage(e->rect(), *m_image, e->rect());
    }
    if (m_lock) {
        QPen pen(g_res->color(CLR_CTRL_FOCUS));
        pen.setWidth(3);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The insets keep the 3 pixel pen inside the table: at a width of 2100 the right edge is
        // drawn at 2098 and covers 2097 to 2099.
        p.drawRect(tableRect().adjusted(1, 1, -2, -2));
    }
}
