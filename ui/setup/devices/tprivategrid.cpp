/*
 * Lets the user pick one rectangle of cells on a widget, by dragging the mouse or by keys in lock
 * mode. Both ways pass through select(), which turns two cells into m_rcFocus, renders the frame
 * into m_image and repaints at once. The mouse works on m_press and m_cur, the keys on m_anchor
 * and m_cursor, while m_selecting is shared by both. sg_request carries type 0 with the first cell
 * and type 2 with the last. resizeEvent has to run first, since it sets the cell size and creates
 * m_image.
 */
#include "tprivategrid.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "qwsscreen.h"
#include "tdvrapi.h"
#include "tfocuslink.h"
#include "tres.h"

TPrivateGrid::TPrivateGrid(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Single shot: paintEvent starts it again after it has drawn the picture, so the refresh stops
    // by itself once the widget is no longer painted.
    m_refresh = new QTimer(this);
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(500);
    connect(m_refresh, SIGNAL(timeout()), this, SLOT(update()));
}

TPrivateGrid::~TPrivateGrid()
{
    delete m_image;
}

void TPrivateGrid::clear()
{
    m_lock = 0;
    m_selecting = 0;
}

QPoint TPrivateGrid::cellAt(const QPoint &pos) const
{
    if (m_cellW <= 0 || m_cellH <= 0)
        return QPoint(-1, -1);
    // Truncation toward zero, as the cells are counted from the frame.
    return QPoint(int((pos.x() - 1) / m_cellW), int((pos.y() - 1) / m_cellH));
}

QRect TPrivateGrid::selectionRect(const QPoint &a, const QPoint &b) const
{
    // Both cells are included. With cells 20 pixels wide, columns 4 and 2 give left 40 and right
    // (4 + 1) * 20 - 1 = 99, in whichever order the corners come.
    const int left = int(qMin(a.x(), b.x()) * m_cellW);
    const int top = int(qMin(a.y(), b.y()) * m_cellH);
    const int right = int((qMax(a.x(), b.x()) + 1) * m_cellW - 1);
    const int bottom = int((qMax(a.y(), b.y()) + 1) * m_cellH - 1);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void TPrivateGrid::redrawNow()
{
    mkImage();
    repaint();
    // Lets pending window work run now; user input is held back, so no further key or mouse event
    // enters a handler that is still running.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TPrivateGrid::select(const QPoint &a, const QPoint &b)
{
    m_rcFocus = selectionRect(a, b);
    redrawNow();
}

void TPrivateGrid::mkImage()
{
    if (!m_image)
        return;
    m_image->fill(QColor(0, 0, 0));
    qDebug("TPrivateGrid::mkImage.. foucs:%d m_rcFocus.. isEmpty:%d w:%d h:%d rt.. w:%d h:%d",
           hasFocus() ? 1 : 0, m_rcFocus.isEmpty() ? 1 : 0, m_rcFocus.width(), m_rcFocus.height(),
           m_image->width(), m_image->height());
    if (!m_selecting && !m_lock)
        return;
    QPainter p(m_image);
    QPen pen(g_res->color(CLR_CTRL_FOCUS));
    pen.setWidth(2);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    // An empty rectangle, as after hideEvent, frames the whole overlay; the inset of one keeps the
    // two-pixel pen inside the image.
    const QRect r = m_rcFocus.isEmpty() ? m_image->rect() : m_rcFocus;
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

// ---- keys ----

int TPrivateGrid::isLock(int key)
{
    if (!m_lock)
        return 0;
    qDebug("========= TMotionGrid::isLock key:%d ============", key);
    const int X = m_cols, Y = m_rows;
    // Until the first corner is fixed the keys move the anchor and the cursor follows it below;
    // afterwards the anchor stays and the keys move the cursor.
    QPoint &p = m_selecting ? m_cursor : m_anchor;
    switch (key) {
    case Qt::Key_Left:
        // Adding X first keeps the remainder from going negative: from column 0 of 22, (0 - 1 +
        // 22) % 22 gives 21.
        p.rx() = (p.x() - 1 + X) % X;
        break;
    case Qt::Key_Right:
        p.rx() = (p.x() + 1) % X;
        break;
    case Qt::Key_Up:
        p.ry() = (p.y() - 1 + Y) % Y;
        break;
    case Qt::Key_Down:
        p.ry() = (p.y() + 1) % Y;
        break;
    case JOG_RIGHT_KEY:
        // The jog runs through the grid like text: past the last column it wraps to column 0 and
        // goes on in the next row, and from the last row to the first.
        p.rx() = (p.x() + 1) % X;
        if (p.x() == 0)
            p.ry() = (p.y() + 1) % Y;
        break;
    case JOG_LEFT_KEY:
        p.rx() = (p.x() - 1 + X) % X;
        if (p.x() == X - 1)
            p.ry() = (p.y() - 1 + Y) % Y;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_selecting) {
            m_selecting = 1;
            select(m_anchor, m_cursor);
            emit sg_request(0, m_anchor.x(), m_anchor.y());
            return 1;
        }
        qDebug("applyData_W32 sp:%d,%d ep:%d,%d", m_anchor.x(), m_anchor.y(), m_cursor.x(), m_cursor.y());
        // The signal goes out while m_selecting, m_anchor and m_rcFocus still describe the full
        // rectangle; only then does it collapse to the end cell. m_lock stays set, so the next
        // Enter starts another rectangle.
        redrawNow();
        emit sg_request(2, m_cursor.x(), m_cursor.y());
        m_anchor = m_cursor;
        m_selecting = 0;
        select(m_anchor, m_cursor);
        return 1;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        if (m_selecting) {
            // The selection is dropped; the stored mask stays as it was.
            m_anchor = m_cursor;
            m_selecting = 0;
        } else {
            m_lock = 0;
        }
        select(m_anchor, m_cursor);
        return 1;
    default:
        return 1;
    }
    if (!m_selecting)
        m_cursor = m_anchor;
    select(m_anchor, m_cursor);
    return 1;
}

void TPrivateGrid::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    qDebug("========= TMotionGrid::keyPressEvent key:%d ============", key);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_lock = 1;
        m_selecting = 0;
        setFocus(Qt::OtherFocusReason);
        select(m_anchor, m_cursor);
        break;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        isLock(key);
        m_selecting = 0;
        break;
    default:
        break;
    }
}

// ---- mouse ----

void TPrivateGrid::mousePressEvent(QMouseEvent *e)
{
    setFocus(Qt::OtherFocusReason);
    if (e->buttons() != Qt::LeftButton)
        return;
    const QPoint c = cellAt(e->pos());
    if (!inGrid(c))
        return;
    m_press = m_cur = c;
    m_selecting = 1;
    select(m_press, m_cur);
    emit sg_request(0, c.x(), c.y());
}

void TPrivateGrid::mouseMoveEvent(QMouseEvent *e)
{
    if (e->buttons() != Qt::LeftButton || !m_selecting)
        return;
    QPoint c = cellAt(e->pos());
    if (!inGrid(c) || c == m_cur)
        return;
    if (m_maxCols > 0 && m_maxRows > 0) {
        // Limits the span, counted with the pressed cell: pressed at column 5 with a maximum of 4,
        // column 12 becomes 5 + 4 - 1 = 8, and column 0 becomes 5 - 4 + 1 = 2.
        if (qAbs(c.x() - m_press.x()) >= m_maxCols)
            c.rx() = c.x() > m_press.x() ? m_press.x() + m_maxCols - 1 : m_press.x() - m_maxCols + 1;
        if (qAbs(c.y() - m_press.y()) >= m_maxRows)
            c.ry() = c.y() > m_press.y() ? m_press.y() + m_maxRows - 1 : m_press.y() - m_maxRows + 1;
    }
    if (c == m_cur)
        return;
    m_cur = c;
    select(m_press, m_cur);
}

void TPrivateGrid::mouseReleaseEvent(QMouseEvent *e)
{
    Q_UNUSED(e);
    if (!m_selecting)
        return;
    // Kept because m_cur is reset before the signal. Unlike the key path, the selection is already
    // closed and m_rcFocus is down to the end cell when type 2 goes out.
    const QPoint cur = m_cur;
    m_rcFocus = QRect(int(cur.x() * m_cellW), int(cur.y() * m_cellH), int(m_cellW), int(m_cellH));
    m_selecting = 0;
    m_press = m_cur = QPoint(0, 0);
    mkImage();
    repaint();
    if (inGrid(cur))
        emit sg_request(2, cur.x(), cur.y());
}

void TPrivateGrid::mouseDoubleClickEvent(QMouseEvent *e)
{
    // QWidget would pass a double click on as a second press; the empty handler keeps it from
    // starting another selection.
    Q_UNUSED(e);
}

// ---- focus, size, painting ----

void TPrivateGrid::focusInEvent(QFocusEvent *e)
{
    Q_UNUSED(e);
    mkImage();
    update();
}

void TPrivateGrid::focusOutEvent(QFocusEvent *e)
{
    Q_UNUSED(e);
    mkImage();
    update();
}

void TPrivateGrid::resizeEvent(QResizeEvent *e)
{
    const int w = e->size().width();
    const int h = e->size().height();
    // One pixel on each side is left for the border: a width of 442 gives 440 / 22 = 20 pixels a
    // column.
    m_cellW = double(w - 2) / m_cols;
    m_cellH = double(h - 2) / m_rows;
    delete m_image;
    m_image = nullptr;
    m_maxCols = m_maxRows = -1;
    if (w <= 2 || h <= 2) {
        // No cell area: nothing can be hit or drawn.
        m_cellW = m_cellH = 0;
        return;
    }
    PropAvcCaps avc;
    memset(&avc, 0, sizeof avc);
    TDVRAPI::getCaps(nullptr, &avc, nullptr);
    if (avc.privacy_cx > 0 && avc.privacy_cy > 0) {
        // (h - 2) / m_cellH equals m_rows, so the limit is m_rows times privacy_cy, whatever the
        // size of the widget.
        m_maxRows = int((h - 2) * avc.privacy_cy / m_cellH);
        m_maxCols = int((w - 2) * avc.privacy_cx / m_cellW);
    }
    m_image = new QImage(w - 2, h - 2, QImage::Format_RGB32);
    m_image->fill(QColor(0, 0, 0));
}

void TPrivateGrid::hideEvent(QHideEvent *e)
{
    Q_UNUSED(e);
    // A drag or key selection left unfinished is dropped; the page keeps
    // the camera's stored mask.
    m_anchor = m_cursor = QPoint(0, 0);
    m_press = m_cur = QPoint(0, 0);
    m_rcFocus = QRect(0, 0, -1, -1);
    m_lock = 0;
    m_selecting = 0;
}

void TPrivateGrid::paintEvent(QPaintEvent *e)
{
    Q_UNUSED(e);
    QPainter p(this);
    const int w = width(), h = height();
    if (!m_liveOn) {
        p.fillRect(rect(), QColor(16, 16, 16));
        return;
    }
    if (g_api.isChMasked(m_camera)) {
        p.fillRect(rect(), QColor(16, 16, 240));
        return;
    }
    p.fillRect(rect(), QColor(0, 0, 0));
    p.setPen(QColor(16, 16, 16));
    p.drawRect(0, 0, w - 1, h - 1);
    if (QwsScreen::hasVideoPlane()) {
        // On a desktop nothing composes the board's video beneath the
        // windows: the picture under the grid is drawn here, and the
        // selection frame over it (the overlay's black is the key colour).
        const QRect screen = QwsScreen::screenRect();
        QImage plane(screen.size(), QImage::Format_RGB32);
        if (QwsScreen::paintVideoPlane(&plane)) {
            if (!m_refresh->isActive())
                m_refresh->start();
            const QRect inner(1, 1, w - 2, h - 2);
            const QPoint g = mapToGlobal(inner.topLeft()) - screen.topLeft();
            p.drawImage(inner.topLeft(), plane, QRect(g, inner.size()));
        }
        if ((m_selecting || m_lock) && m_image) {
            QPen pen(g_res->color(CLR_CTRL_FOCUS));
            pen.setWidth(2);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            // m_rcFocus counts from the overlay, which begins one pixel inside the widget.
            const QRect r = (m_rcFocus.isEmpty() ? m_image->rect() : m_rcFocus).translated(1, 1);
            p.drawRect(r.adjusted(1, 1, -1, -1));
        }
    } else if (m_image) {
        p.drawImage(1, 1, *m_image);
    }
    if (hasFocus() || m_lock) {
        QPen pen(g_res->color(CLR_CTRL_FOCUS));
        pen.setWidth(3);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.drawRect(QRect(QPoint(1, 1), QPoint(w - 3, h - 3)).adjusted(1, 1, -1, -1));
    }
}
