/*
 * Draws a day's recording as lit cells over a time scale and turns mouse, keys and four buttons
 * into requests to the owner. The shown span is held as a zoom level with a start and an end in
 * seconds of the day, and the cursor as a pixel; time2pos and pos2time convert between the two
 * with the current cell width, so zooming reads the cursor time first, then changes the span and
 * width, then places the cursor again. The buttons have to be created before they can be laid out.
 * Keys reach the cursor through isLock, once Enter or a click has made the graph active.
 */
#include "tlinegraph.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "tbutton.h"
#include "tres.h"
#include "texthelpers.h"

namespace {
// The ids are also indexes into m_btn, and their order is the left to right order that the arrow
// keys walk in isLock.
enum { BtnEarlier = 0, BtnZoomIn = 1, BtnZoomOut = 4, BtnLater = 5 };
const int kDay = 86400;
const int kSpans[2] = {7200, 600};
const QColor kLit(100, 255, 200);
const QColor kCursorActive(246, 142, 85);
const QColor kCursor(255, 0, 0);

// Posted events are handled later by the event loop, which also deletes them, so isLock has
// returned before the button reacts.
void postSpaceClick(QWidget *w)
{
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier));
}
}

int TLineGraph::span(int zoom)
{
    return (zoom == 1 || zoom == 2) ? kSpans[zoom - 1] : kDay;
}

// A step is 3600 seconds of the whole day, 300 of two hours and 30 of ten minutes.
int TLineGraph::steps(int zoom)
{
    return zoom == 2 ? 20 : 24;
}

TLineGraph::TLineGraph(QWidget *parent, int rows, int)
    : QWidget(parent, Qt::SubWindow),
      m_rows(rows), m_left(0), m_cellW(0), m_rowH(0), m_top(20), m_bottom(20),
      m_zoom(0), m_ts(0), m_te(kDay), m_posCur(0), m_active(0), m_pressed(false),
      m_btn(), m_keyEntered(0), m_size(-1, -1), m_chBase(0)
{
    // Without tracking, moves with no button held would not arrive, and the time in the bottom
    // band would not follow the mouse.
    setMouseTracking(true);
}

void TLineGraph::init()
{
    createButtons();
    resetDay();
    for (TButton *b : m_btn)
        if (b)
            connect(b, SIGNAL(sg_clicked(int, int)), this, SLOT(sl_btnclicked(int, int)));
}

void TLineGraph::createButtons()
{
    struct { int id; const char *text; int x; } const def[4] = {
        {BtnEarlier, "<", 0}, {BtnZoomIn, "+", 42}, {BtnLater, ">", width() - 42},
        {BtnZoomOut, "-", width() - 82}};
    for (const auto &d : def) {
        TButton *b = new TButton(this, nullptr, QString::fromLatin1(d.text), d.id, QColor(255, 255, 255), -1);
        b->setGeometry(d.x, 0, 40, m_bottom - 2);
        b->show();
        m_btn[d.id] = b;
    }
}

void TLineGraph::setSize(QSize size)
{
    resize(size);
    relayout(size);
}

void TLineGraph::layoutButtons()
{
    // setRows and setSize do not create the buttons, so there is nothing to place until
    // createButtons has run.
    if (!m_btn[BtnEarlier])
        return;
    const int b = m_btn[BtnEarlier]->width();
    const int y = height() - m_bottom;
    m_btn[BtnEarlier]->move(2, y);
    m_btn[BtnZoomIn]->move(2 + b, y);
    m_btn[BtnZoomOut]->move(width() - 2 * b - 2, y);
    m_btn[BtnLater]->move(width() - b - 2, y);
    m_bandRect = QRect(QPoint(0, height() - m_bottom), QPoint(width() - 1, height() - 1));
    fitButtonFonts();
}

// The buttons keep their height at every resolution while the font grows
// with the screen: a sign whose letters would stand taller than its
// button's face is drawn in a smaller size of the time line's font.
void TLineGraph::fitButtonFonts()
{
    for (TButton *b : m_btn) {
        if (!b)
            continue;
        QStyleOptionButton option;
        option.initFrom(b);
        const int face = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).height();
        // Each pass starts from the full font of the time line, so a sign that was made smaller
        // earlier can grow again.
        QFont f = font();
        // Qt reports a point size of -1 for a font set in pixels; the loop then has to lower the
        // pixel size instead.
        const bool points = f.pointSize() > 0;
        int size = points ? f.pointSize() : f.pixelSize();
        while (size > 1 && textInk(b->text(), f, b).height() > face) {
            --size;
            if (points)
                f.setPointSize(size);
            else
                f.setPixelSize(size);
        }
        b->setFont(f);
    }
}

void TLineGraph::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        fitButtonFonts();
}

void TLineGraph::setRows(int rows, int channel)
{
    m_rows = rows;
    m_chBase = channel;
    relayout(size());
}

void TLineGraph::relayout(QSize s)
{
    m_size = s;
    m_keyEntered = 0;
    m_active = 0;
    // The graph gets 24 cells of a 27th of the width, and the left margin takes the rest with the
    // rounding loss: a width of 820 gives cells of 30 and a margin of 100.
    m_left = s.width() - 24 * (s.width() / 27);
    m_cellW = (s.width() - m_left) / steps(m_zoom);
    m_rowH = m_rows > 0 ? (s.height() - m_top - m_bottom) / m_rows : 0;
    m_hover = QPoint(m_left, m_top);
    m_posCur = m_left;
}

// Needed after each zoom, as the number of steps differs: 720 pixels make 24 cells of 30 but 20
// cells of 36.
void TLineGraph::updateCellWidth()
{
    m_cellW = (width() - m_left) / steps(m_zoom);
}

void TLineGraph::resetDay()
{
    m_zoom = 0;
    m_ts = 0;
    m_te = kDay;
    m_posCur = m_left;
}

// Only the pointers are kept, so the arrays must stay alive while they are set here. Nothing is
// repainted by this call.
void TLineGraph::setMasks(const uint64_t *hour, const uint64_t *min)
{
    m_hourMasks = hour;
    m_minMasks = min;
}

// Takes seconds from the start of the span, whereas pos2time returns seconds of the day. With a
// margin of 90 and 720 pixels for the whole day, 3600 maps to 30 + 90 = 120. Multiplying first
// keeps the fraction from being lost too early.
int TLineGraph::time2pos(int rel) const
{
    return (int)((qint64)rel * graphWidth() / span(m_zoom)) + m_left;
}

int TLineGraph::pos2time(int x) const
{
    const int w = graphWidth();
    // Before the first layout the graph has no width to divide by.
    if (w <= 0)
        return m_ts;
    return (int)((qint64)(x - m_left) * span(m_zoom) / w) + m_ts;
}

bool TLineGraph::cursorInside() const
{
    return m_posCur >= m_left && m_posCur < m_left + graphWidth();
}

bool TLineGraph::inRows(const QPoint &p) const
{
    return p.x() >= m_left && p.x() < m_left + graphWidth()
           && p.y() >= m_top && p.y() < m_top + m_rows * m_rowH;
}

// processEvents paints at once but also runs other pending handlers, so the state may have changed
// when this returns.
void TLineGraph::refresh()
{
    if (!isVisible())
        return;
    update();
    QCoreApplication::processEvents();
}

void TLineGraph::updatePos(int sec)
{
    // While a mouse button is held, playback must not pull the cursor away from the place just
    // clicked.
    if (m_pressed)
        return;
    int rel = 0;
    // A time before the span lands on its left edge, and one after it on its last second.
    if (sec >= m_ts) {
        if (sec > m_te - 1)
            sec = m_te - 1;
        rel = sec - m_ts;
    }
    const int x = time2pos(rel);
    qDebug("updatePos.. play_sec:%d play_pos:%d m_posCur:%d m_ts:%d m_te:%d", sec, x, m_posCur, m_ts, m_te);
    if (x < m_left || x >= m_left + graphWidth() || x == m_posCur)
        return;
    const int old = m_posCur;
    m_posCur = x;
    const int h = m_rows * m_rowH;
    // The cursor is drawn with a pen 2 wide, so strips of 5 pixels around the old and the new
    // place cover it without repainting the whole graph.
    update(QRect(old - 2, m_top, 5, h));
    update(QRect(x - 2, m_top, 5, h));
}

void TLineGraph::sl_btnclicked(int id, int)
{
    const int oldZoom = m_zoom;
    int t = 0;
    switch (id) {
    case BtnEarlier:
        if (m_zoom != 0) {
            if (m_ts > 0)
                m_ts -= span(m_zoom);
            if (m_ts < 0)
                m_ts = 0;
            emit sg_request(3, m_ts);
        }
        break;
    case BtnLater:
        // The last two hour span starts at 79200, and paging stops there.
        if (m_zoom != 0 && m_ts < kDay - span(m_zoom)) {
            m_ts += span(m_zoom);
            emit sg_request(3, m_ts);
        }
        break;
    case BtnZoomIn:
        // The cursor time has to be read before the zoom and start change, because pos2time uses
        // both. At 31500 (08:45) the first zoom starts the span at 28800 (08:00), and the second
        // at 31200 (08:40).
        t = pos2time(m_posCur);
        if (m_zoom == 0) {
            m_ts = t / 7200 * 7200;
            m_zoom = 1;
        } else if (m_zoom == 1) {
            m_ts = t / 600 * 600;
            m_zoom = 2;
        }
        break;
    case BtnZoomOut:
        t = pos2time(m_posCur);
        if (m_zoom == 1) {
            m_ts = 0;
            m_zoom = 0;
        } else if (m_zoom == 2) {
            // Back to the two hour block that contains the ten minutes: 31200 gives 28800.
            m_ts = m_ts / 7200 * 7200;
            m_zoom = 1;
        }
        break;
    default:
        return;
    }
    if (m_ts < 0)
        m_ts = 0;
    m_te = m_ts + span(m_zoom);
    if (m_zoom != oldZoom) {
        // The new cell width has to be in place before time2pos is called, so that the cursor
        // keeps its time at the new scale.
        updateCellWidth();
        m_posCur = time2pos(t - m_ts);
        emit sg_request(3, m_ts);
    }
    refresh();
}

int TLineGraph::focusedButton() const
{
    for (int id = 0; id < 6; ++id)
        if (m_btn[id] && m_btn[id]->hasFocus())
            return id;
    return -1;
}

// Returns 0 while the graph is neither entered nor active, which leaves the key to the caller.
// Otherwise it returns 1 for every key, including Escape, which leaves the graph, and keys that do
// nothing here.
int TLineGraph::isLock(int key)
{
    if (!m_keyEntered && !m_active)
        return 0;
    const int btn = focusedButton();
    switch (key) {
    case Qt::Key_Escape:
        m_keyEntered = 0;
        m_active = 0;
        update();
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (btn < 0) {
            const int t = pos2time(m_posCur);
            qDebug("========== time graph h:%d m:%d s:%d ==============", t / 3600, t / 60 % 60, t % 60);
            emit sg_request(1, t);
        } else {
            postSpaceClick(m_btn[btn]);
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and Down both switch between the graph and the button band, entering the band at "+".
        if (btn < 0) {
            if (m_btn[BtnZoomIn])
                m_btn[BtnZoomIn]->setFocus(Qt::OtherFocusReason);
        } else {
            m_active = 1;
            setFocus(Qt::OtherFocusReason);
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (btn >= 0) {
            const int dir = key == Qt::Key_Left ? -1 : 1;
            // Unused slots are skipped, so Right from id 1 goes to 4; at either end the focus
            // stays.
            for (int id = btn + dir; id >= 0 && id < 6; id += dir) {
                if (m_btn[id]) {
                    m_btn[id]->setFocus(Qt::OtherFocusReason);
                    break;
                }
            }
        } else {
            moveCursorByKey(key);
        }
        break;
    default:
        break;
    }
    return 1;
}

// Moves the cursor to a multiple of a 24th of the span: 3600, 300 or 25 seconds. On the whole day,
// Left from 02:30 goes to 3600 * (5400 / 3600) = 01:00 and Right to 03:00.
void TLineGraph::moveCursorByKey(int key)
{
    const int sp = span(m_zoom);
    const int rel = pos2time(m_posCur) - m_ts;
    const int intv = sp / 24;
    int ct;
    if (key == Qt::Key_Left) {
        ct = intv * ((rel - intv) / intv);
        // Integer division cuts toward zero, so this is negative only from the very start of the
        // span. In the two hour view -300 then becomes 6900, the last mark of the span before.
        if (ct < 0) {
            if (m_ts > 0) {
                m_ts -= sp;
                m_te -= sp;
                refresh();
                qDebug("Key_Left.. m_ts:%d ct:%d intv:%d", m_ts, ct, intv);
                ct += sp;
            } else {
                ct = 0;
            }
        }
    } else {
        ct = intv * ((rel + intv) / intv);
        // In the two hour view Right from 6900 gives 7200, which becomes 0 in the next span. In
        // the day's last span it is set back to 300 * (7199 / 300) = 6900.
        if (ct >= sp - 1) {
            if (m_te <= kDay - 1) {
                m_ts += sp;
                m_te += sp;
                refresh();
                qDebug("Key_Right.. m_ts:%d ct:%d intv:%d", m_ts, ct, intv);
                ct -= sp;
            } else {
                ct = intv * ((sp - 1) / intv);
            }
        }
    }
    const int x = time2pos(ct);
    // A cursor already on that mark, as at either end of the day, sends no request.
    if (x == m_posCur)
        return;
    emit sg_request(2, m_ts + ct);
    // Set after the emit, so this place holds even if a directly connected slot has moved the
    // cursor.
    m_posCur = x;
    update();
    QCoreApplication::processEvents();
}

void TLineGraph::mousePressEvent(QMouseEvent *e)
{
    setFocus(Qt::MouseFocusReason);
    m_active = 0;
    // Set for a press outside the rows too, and held until the release.
    m_pressed = true;
    if (inRows(e->pos())) {
        m_active = 1;
        m_posCur = e->pos().x();
        m_hover = e->pos();
        update();
    }
}

void TLineGraph::mouseMoveEvent(QMouseEvent *e)
{
    // Outside the rows the band keeps showing the last place hovered.
    if (!inRows(e->pos()))
        return;
    m_hover = e->pos();
    update(m_bandRect);
}

void TLineGraph::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    m_active = 0;
    // The cursor was placed by the press, so the time sent does not depend on where the button is
    // let go.
    if (cursorInside())
        emit sg_request(0, pos2time(m_posCur));
}

// Qt delivers a press and a release before the double click and another release after it, so this
// play request comes between two placement requests.
void TLineGraph::mouseDoubleClickEvent(QMouseEvent *)
{
    m_active = 0;
    if (cursorInside())
        emit sg_request(1, pos2time(m_posCur));
}

void TLineGraph::keyPressEvent(QKeyEvent *e)
{
    if (e->key() != Qt::Key_Enter && e->key() != Qt::Key_Return)
        return;
    m_active = 1;
    // From here on isLock takes the keys, until Escape or a new layout clears this.
    m_keyEntered = 1;
    update();
}

bool TLineGraph::lit(const uint64_t *maps, int count, int index, int ch, int bit) const
{
    // Two arrays of count x Channels masks, one after the other.
    const uint64_t a = maps[(size_t)index * Channels + ch];
    // With a count of 24, hour 3 of channel 5 is element 3 * 32 + 5 = 101, and its partner in the
    // second array is (24 + 3) * 32 + 5 = 869. A bit set in either one lights the cell.
    const uint64_t b = maps[((size_t)count + index) * Channels + ch];
    return ((a | b) >> bit) & 1u;
}

void TLineGraph::paintCells(QPainter &p, int row, int ch)
{
    // The first channel plus the row can go past the 32 channels of the masks; such a row stays
    // unlit instead of reading outside them.
    if (ch < 0 || ch >= Channels)
        return;
    const int w = graphWidth();
    const int sp = span(m_zoom);
    const int y = m_top + row * m_rowH;
    if (m_zoom == 2) {
        if (!m_minMasks)
            return;
        for (int s = m_ts; s < m_te && s < kDay; s += 2) {
            if (!lit(m_minMasks, 1440, s / 60, ch, s % 60))
                continue;
            // Both edges are computed from the time, so neighbouring cells meet without gaps: on
            // 720 pixels, second 10 fills 12 up to 14.
            const int x1 = m_left + w * (s - m_ts) / 600;
            const int x2 = m_left + w * (s - m_ts + 2) / 600;
            p.fillRect(x1, y, x2 - x1, m_rowH, kLit);
        }
        return;
    }
    if (!m_hourMasks)
        return;
    for (int m = m_ts / 60; m < m_te / 60 && m < 1440; ++m) {
        if (!lit(m_hourMasks, 24, m / 60, ch, m % 60))
            continue;
        const int s = 60 * m - m_ts;
        const int x1 = m_left + (int)((qint64)w * s / sp);
        const int x2 = m_left + (int)((qint64)w * (s + 60) / sp);
        p.fillRect(x1, y, x2 - x1, m_rowH, kLit);
    }
}

// Later parts paint over earlier ones: the lit cells come first, then the grid lines and labels,
// the cursor, and last the frame around the widget.
void TLineGraph::paintEvent(QPaintEvent *)
{
    const QColor base = g_res->color(CLR_CTRL_BASE);
    const QColor frame = g_res->color(CLR_CTRL_FRAME);
    const int w = graphWidth();
    const int rowsBottom = m_top + m_rows * m_rowH;
    const int n = steps(m_zoom);
    const int perStep = span(m_zoom) / n;
    QPainter p(this);

    p.fillRect(QRect(0, m_top, m_left, m_rows * m_rowH), g_res->color(CLR_CTRL_DISABLED));
    for (int i = 0; i < m_rows; ++i)
        paintCells(p, i, m_chBase + i);

    p.fillRect(QRect(0, 0, width(), m_top), frame);
    p.setPen(frame);
    p.drawLine(0, m_top, m_left + w, m_top);
    for (int i = 0; i < m_rows; ++i) {
        const int y = m_top + i * m_rowH;
        if (m_rows <= 8) {
            p.setPen(base);
            drawFittedText(&p, QRect(0, y, m_left - 4, m_rowH), Qt::AlignRight | Qt::AlignVCenter,
                       QString::asprintf("CH%d", m_chBase + i + 1));
            p.setPen(frame);
        }
        p.drawLine(0, y + m_rowH, m_left + w, y + m_rowH);
    }

    // One line more than there are steps closes the scale on the right, without a label.
    for (int k = 0; k <= n; ++k) {
        const int x = m_left + k * m_cellW;
        if (k < n) {
            p.setPen(base);
            if (m_zoom == 0) {
                // On the whole day each step is labelled with its hour. The two hour view labels
                // every third step, 15 minutes apart, and the ten minute view every second, a
                // minute apart.
                drawFittedText(&p, QRect(x - m_cellW / 2, 0, m_cellW, m_top), Qt::AlignCenter, QString::number(k));
            } else if (k % (m_zoom == 1 ? 3 : 2) == 0) {
                const int t = m_ts + k * perStep;
                drawFittedText(&p, QRect(x - m_cellW, 0, 2 * m_cellW, m_top), Qt::AlignCenter,
                           QString::asprintf("%02d:%02d", t / 3600, t / 60 % 60));
            }
        }
        p.setPen(frame);
        p.drawLine(x, m_top, x, rowsBottom);
    }

    const QRect band(0, height() - m_bottom, width(), m_bottom);
    p.fillRect(band, frame);
    p.setPen(base);
    // With 20 pixels above the rows and rows of 25, a hover at y 75 gives 55 / 25 = 2, so CH3 when
    // the first channel is 0.
    const int ch = m_chBase + 1 + (m_rowH > 0 ? (m_hover.y() - m_top) / m_rowH : 0);
    const int t = pos2time(m_hover.x());
    drawFittedText(&p, band, Qt::AlignCenter,
               QString::asprintf("CH%d %02d:%02d:%02d", ch, t / 3600, t / 60 % 60, t % 60));

    const bool focused = hasFocus();
    p.setPen(QPen(focused && m_active ? kCursorActive : kCursor, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawLine(m_posCur, m_top + 1, m_posCur, rowsBottom - 1);

    // Only one of cursor and frame is highlighted while the widget has the focus: the cursor when
    // active, the frame when not.
    p.setPen(QPen(focused && !m_active ? g_res->color(CLR_CTRL_FOCUS) : frame, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)));
}
