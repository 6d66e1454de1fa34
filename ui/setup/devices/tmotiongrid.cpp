/*
 * Lets the user mark cells of a grid laid over live video and shows in which marked cells motion
 * is reported. The marks live in m_cells and are drawn as 4 x 4 squares into m_image, which
 * paintEvent lays over the picture with black made transparent. Mouse and keys share one course: a
 * start cell and an end cell span a rectangle, selectRect outlines it, and toggle gives all its
 * cells one value and signals the owner. Motion states arrive through setMdState and are drawn
 * shortly afterwards by sl_timeout, which touches only the squares whose state changed.
 */
#include "tmotiongrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cstring>

#include "propgroups.h"
#include "qwsscreen.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tfocuslink.h"
#include "tres.h"

namespace {

const QColor kOn(0, 255, 0);
// Pure black, which keyed() turns transparent, so an unmarked cell leaves no square on the video.
const QColor kOff(0, 0, 0);
const QColor kMotion(255, 0, 0);
const QColor kOutline(16, 16, 16);

// The overlay with black made transparent: black is the display's key
// colour, through which the video beneath shows.
QImage keyed(const QImage &src)
{
    // The conversion adds an alpha channel, opaque at first; the mask below leaves alpha out, so
    // only the colour decides.
    QImage out = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((line[x] & 0x00ffffffu) == 0)
                line[x] = 0;
    }
    return out;
}

QColor focusColor()
{
    return g_res ? g_res->color(CLR_CTRL_FOCUS) : QColor(255, 200, 0);
}

} // namespace

TMotionGrid::TMotionGrid(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // The timer is only set up here; setLive starts it when there is a video plane to draw.
    m_refresh.setInterval(250);
    connect(&m_refresh, SIGNAL(timeout()), this, SLOT(update()));
    readGridSize();
    qDebug("TMotionGrid::resizeEvent.. md_row:%d md_col:%d", m_rows, m_cols);
}

void TMotionGrid::readGridSize()
{
    const PropMotion *md = g_config ? static_cast<const PropMotion *>(g_config->getgroup(IDX_PROP_MOTION, 0))
                                    : nullptr;
    if (md)
        setGridSize(md->md_row, md->md_col);
}

void TMotionGrid::setGridSize(int rows, int cols)
{
    // The records hold 32 x 32 cells; a count beyond that is cut to it.
    rows = qBound(0, rows, 32);
    cols = qBound(0, cols, 32);
    // An unchanged size returns early, so a selection or lock mode in progress survives a repeated
    // call.
    if (rows == m_rows && cols == m_cols)
        return;
    m_rows = rows;
    m_cols = cols;
    m_anchor = m_cursor = m_press = m_cur = QPoint(0, 0);
    m_rcFocus = QRect(0, 0, 0, 0);
    m_lock = m_selecting = 0;
    setEnabled(usable());
    if (width() > 0 && height() > 0)
        layoutCells(width(), height());
}

bool TMotionGrid::inside(const QPoint &c) const
{
    return c.x() >= 0 && c.x() < m_cols && c.y() >= 0 && c.y() < m_rows;
}

// Bounded by the 32 x 32 storage, not by the current grid size.
int TMotionGrid::cell(int col, int row) const
{
    if (col < 0 || col >= 32 || row < 0 || row >= 32)
        return 0;
    return m_cells[row][col];
}

// Packs column x into bit x, the layout setData reads: marks in columns 0 and 3 give 0x9.
unsigned TMotionGrid::rowMask(int row) const
{
    unsigned m = 0;
    if (row < 0 || row >= 32)
        return 0;
    for (int x = 0; x < 32; ++x)
        if (m_cells[row][x])
            m |= 1u << x;
    return m;
}

void TMotionGrid::clear()
{
    m_lock = 0;
    m_selecting = 0;
    memset(m_cells, 0, sizeof m_cells);
    memset(m_state, 0, sizeof m_state);
    memset(m_prevState, 0, sizeof m_prevState);
}

// masks must hold at least m_rows words. Bit x stands for column x, so 0x5 marks columns 0 and 2;
// cells outside the current grid keep their values.
void TMotionGrid::setData(const unsigned *masks)
{
    if (!masks)
        return;
    for (int y = 0; y < m_rows; ++y)
        for (int x = 0; x < m_cols; ++x)
            m_cells[y][x] = (masks[y] >> x) & 1u;
    mkImage();
}

void TMotionGrid::setMdState(const void *state)
{
    // A state that comes during a selection is dropped, so motion colours do not change under the
    // outline.
    if (m_selecting || !state)
        return;
    // Copies the full size of m_state whatever the grid size is, so the caller's buffer must be at
    // least that large.
    memcpy(m_state, state, sizeof m_state);
    QTimer::singleShot(1, this, SLOT(sl_timeout()));
}

void TMotionGrid::setLive(bool on)
{
    if (QwsScreen::hasVideoPlane()) {
        if (on)
            m_refresh.start();
        else
            m_refresh.stop();
    }
    if (m_live == on)
        return;
    m_live = on;
    update();
}

// ---- geometry ----

void TMotionGrid::layoutCells(int w, int h)
{
    // One pixel on each side is left for the outline. Cell sizes stay fractional so that the cells
    // fill the width: 352 pixels and 22 columns give 350 / 22, about 15.9.
    m_cellW = usable() ? double(w - 2) / m_cols : 0.0;
    m_cellH = usable() ? double(h - 2) / m_rows : 0.0;
    qDebug("[TMotionGrid::resizeEvent] width:%d height:%d row:%d col:%d m_cellW:%.1f m_cellH:%.1f", w, h,
           m_cols, m_rows, m_cellW, m_cellH);
    m_image = QImage(qMax(1, w - 2), qMax(1, h - 2), QImage::Format_RGB32);
    m_image.fill(QColor(0, 0, 0, 255));
    // The new image holds no motion colour. Forgetting the drawn states makes the next sl_timeout
    // paint active cells again, even if their state has not changed.
    memset(m_prevState, 0, sizeof m_prevState);
    mkImage();
}

void TMotionGrid::resizeEvent(QResizeEvent *)
{
    layoutCells(width(), height());
}

// Top left of the centred 4 x 4 square, in image pixels: with cells 10 wide, column 2 gives 20 + 3
// = 23. On the widget everything lies one pixel further right and down.
QPoint TMotionGrid::markPos(int col, int row) const
{
    return QPoint(int(col * m_cellW + (m_cellW - 4) * 0.5), int(row * m_cellH + (m_cellH - 4) * 0.5));
}

QPoint TMotionGrid::cellAt(int px, int py) const
{
    if (!usable() || m_cellW <= 0.0 || m_cellH <= 0.0)
        return QPoint(-1, -1);
    // Pixels left of or above the cell area belong to no cell.
    const double fx = (px - 1) / m_cellW;
    const double fy = (py - 1) / m_cellH;
    // int() cuts toward zero, so -0.1 would become cell 0 without the sign test. Positions past
    // the right or bottom edge can give a cell outside the grid, hence the callers' inside()
    // check.
    return QPoint(fx < 0 ? -1 : int(fx), fy < 0 ? -1 : int(fy));
}

void TMotionGrid::fillMark(int col, int row, const QColor &c)
{
    const QPoint p = markPos(col, row);
    QPainter painter(&m_image);
    painter.fillRect(QRect(p, QSize(4, 4)), c);
}

void TMotionGrid::mkImage()
{
    if (m_image.isNull() || !usable())
        return;
    QPainter painter(&m_image);
    const bool marks = m_selecting || m_lock;
    for (int y = 0; y < m_rows; ++y) {
        for (int x = 0; x < m_cols; ++x) {
            const QPoint p = markPos(x, y);
            const QRect sq(p, QSize(4, 4));
            // Refilling the square also removes an outline drawn on it earlier. Motion red is not
            // restored here; that is left to sl_timeout.
            painter.fillRect(sq, m_cells[y][x] ? kOn : kOff);
            if (marks && m_rcFocus.contains(p)) {
                painter.setPen(focusColor());
                // A one pixel pen draws a rectangle one pixel wider and higher than its size, so 3
                // x 3 covers the 4 x 4 square.
                painter.drawRect(sq.adjusted(0, 0, -1, -1));
            }
        }
    }
}

// The corners may come in any order. QRect takes both corners as inside, hence the -1: with cells
// 10 wide, columns 2 to 4 span pixels 20 to 49.
void TMotionGrid::selectRect(const QPoint &a, const QPoint &b)
{
    const int l = int(qMin(a.x(), b.x()) * m_cellW);
    const int t = int(qMin(a.y(), b.y()) * m_cellH);
    const int r = int((qMax(a.x(), b.x()) + 1) * m_cellW - 1);
    const int btm = int((qMax(a.y(), b.y()) + 1) * m_cellH - 1);
    m_rcFocus = QRect(QPoint(l, t), QPoint(r, btm));
    mkImage();
    update();
}

// Every cell of the rectangle a..b takes the inverse of its bottom-right
// cell, then the owner hears of the end cell b.
void TMotionGrid::toggle(const QPoint &a, const QPoint &b)
{
    const int x0 = qMin(a.x(), b.x()), x1 = qMax(a.x(), b.x());
    const int y0 = qMin(a.y(), b.y()), y1 = qMax(a.y(), b.y());
    if (x0 < 0 || y0 < 0 || x1 >= m_cols || y1 >= m_rows)
        return;
    // One value for the whole rectangle: a mixed area becomes uniform, and is cleared if its
    // bottom-right cell was marked.
    const unsigned char v = m_cells[y1][x1] ? 0 : 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            m_cells[y][x] = v;
    mkImage();
    update();
    emit sg_request(1, b.x(), b.y());
}

// ---- mouse ----

void TMotionGrid::mousePressEvent(QMouseEvent *e)
{
    setFocus(Qt::OtherFocusReason);
    if (e->buttons() != Qt::LeftButton || !usable())
        return;
    const QPoint c = cellAt(e->pos().x(), e->pos().y());
    if (!inside(c))
        return;
    m_press = m_cur = c;
    m_selecting = 1;
    selectRect(m_press, m_cur);
    // Code 0 reports the start of a selection; toggle() sends code 1 once the cells have changed.
    emit sg_request(0, c.x(), c.y());
}

void TMotionGrid::mouseMoveEvent(QMouseEvent *e)
{
    if (e->buttons() != Qt::LeftButton || !m_selecting)
        return;
    const QPoint c = cellAt(e->pos().x(), e->pos().y());
    // Outside the grid the last cell reached stays the end cell, and releasing the button there
    // acts on that one.
    if (!inside(c) || c == m_cur)
        return;
    m_cur = c;
    selectRect(m_press, m_cur);
}

void TMotionGrid::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_selecting)
        return;
    const int l = int(m_cur.x() * m_cellW);
    const int t = int(m_cur.y() * m_cellH);
    m_rcFocus = QRect(l, t, int(m_cellW), int(m_cellH));
    // The toggle's own repaint shows the cells; the selection flag goes
    // first so that the marks lose their outline.
    m_selecting = 0;
    if (inside(m_cur)) {
        toggle(m_press, m_cur);
    } else {
        mkImage();
        update();
    }
    m_press = m_cur;
}

// Left empty because Qt's default handler calls mousePressEvent: the second press of a double
// click would start another selection and its release would toggle the cell back.
void TMotionGrid::mouseDoubleClickEvent(QMouseEvent *)
{
}

// ---- keys ----

void TMotionGrid::step(QPoint &p, int key) const
{
    // Both counts must be above zero, as they are divisors here; isLock checks usable() before it
    // calls this.
    const int X = m_cols, Y = m_rows;
    switch (key) {
    case Qt::Key_Left:
        p.rx() = (p.x() + X - 1) % X;
        break;
    case Qt::Key_Right:
        p.rx() = (p.x() + 1) % X;
        break;
    case Qt::Key_Up:
        p.ry() = (p.y() + Y - 1) % Y;
        break;
    case Qt::Key_Down:
        p.ry() = (p.y() + 1) % Y;
        break;
    case JOG_RIGHT_KEY:
        p.rx() = (p.x() + 1) % X;
        // The jog runs on from row to row: with 22 columns, column 21 of row 3 is followed by
        // column 0 of row 4, and the last cell by the first.
        if (p.x() == 0)
            p.ry() = (p.y() + 1) % Y;
        break;
    case JOG_LEFT_KEY:
        p.rx() = (p.x() + X - 1) % X;
        if (p.x() == X - 1)
            p.ry() = (p.y() + Y - 1) % Y;
        break;
    default:
        break;
    }
}

// Returns non-zero whenever the grid is in lock mode, even for keys it does not use. Enter first
// fixes the anchor and then, pressed again, toggles the rectangle up to the cursor; Escape first
// drops the selection and only then leaves lock mode.
int TMotionGrid::isLock(int key)
{
    if (!m_lock)
        return 0;
    qDebug("========= TMotionGrid::isLock key:%d ============", key);
    if (!usable())
        return 1;
    // A size change may have left the cursor outside the grid.
    if (!inside(m_anchor))
        m_anchor = QPoint(0, 0);
    if (!inside(m_cursor))
        m_cursor = m_anchor;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        if (m_selecting) {
            // While selecting, the anchor stays and the cursor stretches the rectangle; otherwise
            // both move together as a single cell.
            step(m_cursor, key);
        } else {
            step(m_anchor, key);
            m_cursor = m_anchor;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_selecting) {
            m_selecting = 1;
            selectRect(m_anchor, m_cursor);
            emit sg_request(0, m_anchor.x(), m_anchor.y());
            return 1;
        }
        m_selecting = 0;
        toggle(m_anchor, m_cursor);
        // The next selection starts where this one ended.
        m_anchor = m_cursor;
        break;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        if (m_selecting) {
            m_anchor = m_cursor;
            m_selecting = 0;
        } else {
            // Cleared before mkImage, which would otherwise draw the outline again; the return
            // skips selectRect for the same reason.
            m_lock = 0;
            mkImage();
            update();
            return 1;
        }
        break;
    default:
        return 1;
    }
    selectRect(m_anchor, m_cursor);
    return 1;
}

void TMotionGrid::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    qDebug("========= TMotionGrid::keyPressEvent key:%d ============", key);
    if (!usable())
        return;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        m_lock = 1;
        m_selecting = 0;
        if (!inside(m_anchor))
            m_anchor = QPoint(0, 0);
        if (!inside(m_cursor))
            m_cursor = m_anchor;
        selectRect(m_anchor, m_cursor);
    } else if (key == Qt::Key_Escape || key == Qt::Key_Backspace) {
        isLock(key);
        // Also gives up a mouse drag outside lock mode, where isLock does nothing: the release
        // then finds no selection and toggles nothing.
        m_selecting = 0;
    }
}

void TMotionGrid::focusInEvent(QFocusEvent *)
{
    mkImage();
    update();
}

void TMotionGrid::focusOutEvent(QFocusEvent *)
{
    mkImage();
    update();
}

// The next showing starts at the first cell and outside lock mode.
void TMotionGrid::hideEvent(QHideEvent *)
{
    m_anchor = m_cursor = QPoint(0, 0);
    m_rcFocus = QRect(0, 0, 0, 0);
    m_lock = 0;
}

// ---- live motion ----

void TMotionGrid::sl_timeout()
{
    if (m_image.isNull() || !usable())
        return;
    for (int y = 0; y < m_rows; ++y) {
        // Set bits are columns that changed since they were last handled: 0x6 followed by 0x3
        // gives 0x5, so column 0 turns red, column 2 goes back to green and column 1 is left
        // alone.
        const unsigned d = m_state[y] ^ m_prevState[y];
        if (!d)
            continue;
        // Stored for the whole row, so a change in an unmarked cell counts as handled although
        // nothing is drawn for it.
        m_prevState[y] = m_state[y];
        for (int x = 0; x < m_cols; ++x) {
            if (!((d >> x) & 1u) || !m_cells[y][x])
                continue;
            fillMark(x, y, ((m_state[y] >> x) & 1u) ? kMotion : kOn);
            const QPoint p = markPos(x, y);
            // The image sits one pixel in from the widget's corner, hence the shift; the margin
            // makes the repainted area 6 x 6.
            update(QRect(p + QPoint(1, 1), QSize(4, 4)).adjusted(-1, -1, 1, 1));
        }
    }
}

// ---- painting ----

void TMotionGrid::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_live || !usable()) {
        p.fillRect(rect(), kOutline);
        return;
    }
    if (g_api.m_dalCaps.cpu == 1 && g_api.isChMasked(m_camera))
        return;
    // On a desktop the board's video plane is drawn here, beneath the
    // marks, as the board shows it beneath the screen.
    if (QwsScreen::hasVideoPlane()) {
        QWidget *top = window();
        // The plane covers the whole top-level window, and only the part under this widget is
        // copied, found by mapping its corner to that window.
        if (m_plane.size() != top->size())
            m_plane = QImage(top->size(), QImage::Format_RGB32);
        if (QwsScreen::paintVideoPlane(&m_plane)) {
            const QPoint at = mapTo(top, QPoint(0, 0));
            p.drawImage(QPoint(0, 0), m_plane, QRect(at, size()));
        }
    }
    p.setPen(kOutline);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The offset of 1 matches the one that cellAt subtracts; changing only one of them would shift
    // clicks against the squares.
    p.drawImage(1, 1, keyed(m_image));
    if (hasFocus() || m_lock) {
        QPen pen(focusColor());
        pen.setWidth(3);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Keeps the 3 pixel pen inside the widget: at a width of 322 the right edge is drawn at
        // 320 and covers 319 to 321.
        p.drawRect(QRect(QPoint(1, 1), QPoint(width() - 3, height() - 3)));
    }
}
