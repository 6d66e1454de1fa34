/*
 * Offers the rows 1 to m_rows in a sliding view of six cells and reports the one picked. The
 * calendar calls setRows, which puts the last rows in view, and then popup, which highlights the
 * last cell and shows the strip. Keys arrive through isLock and the pointer through the mouse
 * handlers; a pick by either emits sg_clicked and hides the strip. m_first ties cells to rows:
 * cell i stands for row m_first + i + 1.
 */
#include "tcalendarpop.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "tbutton.h"
#include "tres.h"
#include "texthelpers.h"

namespace {
void postSpaceClick(QWidget *w)
{
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier));
}
}

TCalendarPop::TCalendarPop(QWidget *parent, QSize size)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_rows(0), m_cellW(0), m_visible(6), m_first(0), m_listX(0)
{
    setWindowModality(Qt::ApplicationModal);
    // The buttons do not own these icons, so the destructor deletes them.
    m_icons[0] = g_res->makeIcon(g_res->pixmap(PIX_ARROW_LEFT), 4, 0);
    m_icons[1] = g_res->makeIcon(g_res->pixmap(PIX_ARROW_RIGHT), 4, 0);
    m_btnPrev = new TButton(this, m_icons[0], QString(), 0, Qt::black, 4);
    m_btnNext = new TButton(this, m_icons[1], QString(), 1, Qt::black, 4);
    m_btnClose = new TButton(this, nullptr, QStringLiteral("X"), 2, Qt::white, -1);
    // The ids 0, 1 and 2 given above are the cases of sl_btnclicked.
    for (TButton *b : {m_btnPrev, m_btnNext, m_btnClose})
        connect(b, SIGNAL(sg_clicked(int, int)), this, SLOT(sl_btnclicked(int, int)));
    // Comes last because a resize leads to layout, which uses the three buttons.
    resize(size);
}

TCalendarPop::~TCalendarPop()
{
    delete m_icons[0];
    delete m_icons[1];
}

// The strip comes over the calendar's window, whatever was shown since:
// the unit has no window manager, and a window shown again keeps its old
// place in the stack, beneath every window made after it.
void TCalendarPop::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible)
        raise();
}

void TCalendarPop::resizeEvent(QResizeEvent *)
{
    layout();
}

// Hidden, the strip gets its resize event only when shown: the cells are
// laid out again before they are used.
void TCalendarPop::layout()
{
    const QSize s = g_res->getSize(PIX_ARROW_LEFT);
    const int w = width();
    const int y = qMax(0, (height() - s.height()) / 2);
    m_btnPrev->setGeometry(1, y, s.width(), s.height());
    m_btnNext->setGeometry(w - 2 * s.width() - 1, y, s.width(), s.height());
    m_btnClose->setGeometry(w - s.width() - 1, y, s.width(), s.height());
    // One arrow width is kept at the left and two at the right for the buttons. With a width of
    // 720 and arrows 30 wide, the cells begin at 30 and are (720 - 90) / 6 = 105 wide.
    m_listX = s.width();
    m_cellW = (w - 3 * s.width()) / 6;
    // On a strip too narrow for its buttons the width becomes 0, which current and cellAt test
    // before they divide.
    if (m_cellW < 0)
        m_cellW = 0;
}

void TCalendarPop::setRows(int n)
{
    layout();
    m_rows = n < 0 ? 0 : n;
    // Nine rows give m_first 3, so the cells show 4 to 9; with six rows or fewer the view starts
    // at row 1.
    m_first = m_rows > m_visible ? m_rows - m_visible : 0;
}

int TCalendarPop::inUse() const
{
    // Four rows fill four cells, nine fill six; the cells beyond are neither drawn nor picked.
    return qBound(0, m_rows - m_first, m_visible);
}

QRect TCalendarPop::cellRect(int i) const
{
    return QRect(m_listX + i * m_cellW, 0, m_cellW, height());
}

QRect TCalendarPop::highlight(int i) const
{
    const int x = m_listX + i * m_cellW;
    // Corner points are inclusive in QRect, so the -3 leaves a margin of 2 pixels on the right and
    // at the bottom, as on the left and top.
    return QRect(QPoint(x + 2, 2), QPoint(x + m_cellW - 3, height() - 3));
}

int TCalendarPop::current() const
{
    if (m_hl.isNull() || m_cellW <= 0)
        return -1;
    // Undoes highlight: with cells of 105 from x 30, cell 2 has its highlight at 242, and (242 - 2
    // - 30) / 105 is 2 again.
    return (m_hl.x() - 2 - m_listX) / m_cellW;
}

void TCalendarPop::highlightCell(int i)
{
    // An index outside the cells in use clears the highlight, as popup does for a strip with no
    // rows.
    m_hl = (i >= 0 && i < inUse()) ? highlight(i) : QRect();
    update();
}

void TCalendarPop::popup()
{
    // The highlight is stored in pixels, so the cells must have their final size before it is set.
    layout();
    highlightCell(inUse() - 1);
    show();
}

TButton *TCalendarPop::focusedButton() const
{
    for (TButton *b : {m_btnPrev, m_btnNext, m_btnClose})
        if (b->hasFocus())
            return b;
    return nullptr;
}

void TCalendarPop::focusButton(TButton *b)
{
    b->setFocus(Qt::OtherFocusReason);
    m_hl = QRect();
    update();
}

int TCalendarPop::isLock(int key)
{
    if (m_hl.isNull())
        return 0;
    TButton *btn = focusedButton();
    const int cell = current();
    switch (key) {
    case Qt::Key_Escape:
        hide();
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (btn) {
            postSpaceClick(btn);
        } else {
            // Rows are reported from 1: with m_first 3, cell 5 gives row 9.
            emit sg_clicked(m_first + cell + 1);
            hide();
        }
        break;
    case Qt::Key_Left:
        if (!btn) {
            // The arrow keys do not scroll the rows. At either end of the cells they turn to a
            // button, whose click moves m_first.
            if (cell > 0)
                highlightCell(cell - 1);
            else
                focusButton(m_btnPrev);
        } else if (btn == m_btnPrev) {
            focusButton(m_btnClose);
        } else if (btn == m_btnClose) {
            focusButton(m_btnNext);
        } else {
            setFocus(Qt::OtherFocusReason);
            highlightCell(inUse() - 1);
        }
        break;
    case Qt::Key_Right:
        if (!btn) {
            if (cell + 1 < inUse())
                highlightCell(cell + 1);
            else
                focusButton(m_btnNext);
        } else if (btn == m_btnPrev) {
            setFocus(Qt::OtherFocusReason);
            highlightCell(0);
        } else if (btn == m_btnNext) {
            focusButton(m_btnClose);
        } else {
            focusButton(m_btnPrev);
        }
        break;
    default:
        break;
    }
    return 1;
}

void TCalendarPop::sl_btnclicked(int id, int)
{
    switch (id) {
    case 0:
        // The highlight stays at its place while the rows move under it: with m_first going from 3
        // to 2, a highlighted cell 5 changes from row 9 to row 8.
        if (m_first > 0)
            --m_first;
        update();
        break;
    case 1:
        // m_first stops at m_rows - m_visible, so scrolling leaves no cell empty.
        if (m_first + m_visible < m_rows)
            ++m_first;
        update();
        break;
    case 2:
        hide();
        break;
    default:
        break;
    }
}

int TCalendarPop::cellAt(const QPoint &p) const
{
    // A point left of the cells would round to cell 0 in the division. At the right, the test
    // against inUse rejects the button area as well as unused cells.
    if (m_cellW <= 0 || p.x() < m_listX)
        return -1;
    const int i = (p.x() - m_listX) / m_cellW;
    return i < inUse() ? i : -1;
}

void TCalendarPop::mousePressEvent(QMouseEvent *)
{
    setFocus(Qt::MouseFocusReason);
}

void TCalendarPop::mouseReleaseEvent(QMouseEvent *e)
{
    const int i = cellAt(e->pos());
    if (i < 0)
        return;
    m_hl = highlight(i);
    repaint();
}

void TCalendarPop::mouseDoubleClickEvent(QMouseEvent *e)
{
    const int i = cellAt(e->pos());
    if (i < 0)
        return;
    // Reports the row under the pointer, whatever cell is highlighted.
    emit sg_clicked(m_first + i + 1);
    hide();
}

void TCalendarPop::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), g_res->color(CLR_CTRL_FRAME));
    p.setPen(g_res->color(CLR_CTRL_BASE));
    for (int i = 0; i < inUse(); ++i)
        drawFittedText(&p, cellRect(i), Qt::AlignCenter, QString::number(m_first + i + 1));
    // The highlight is drawn only while the strip itself has the focus, not while one of its
    // buttons has it. With no cell highlighted, the frame goes round the whole strip.
    if (hasFocus()) {
        p.setPen(QPen(g_res->color(CLR_CTRL_FOCUS), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_hl.isNull() ? QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)) : m_hl);
    }
}
