/*
 * Turns mouse presses and forwarded keys into start and stop signals for one of four directions.
 * Both input paths set m_state, which picks the picture, and pass their starts through notify,
 * which keeps the running direction in m_moving. Events that end a gesture early, such as leaving
 * or hiding the pad, go back to idle and call stopMoving.
 */
#include "tptzbtn.h"

#include <QMouseEvent>
#include <QPainter>

#include "tres.h"

namespace {
enum { JogLeft = 14, JogRight = 15 };
enum { KeyUp = 0, KeyDown = 1, KeyLeft = 2, KeyRight = 3 };
}

TPtzbtn::TPtzbtn(QWidget *parent)
    : QWidget(parent, Qt::SubWindow), m_state(StateIdle), m_sel(0), m_active(0)
{
    setMouseTracking(true);
    // The resources hold the idle picture first, while m_state has idle last: states 0 to 7 take
    // pictures 1 to 8, and index 8 takes picture 0.
    for (int i = 0; i < 8; ++i)
        m_pix[i] = g_res->pixmap(PIX_PTZPAD_0 + 1 + i);
    m_pix[8] = g_res->pixmap(PIX_PTZPAD_0);
    makeTriangles();
}

void TPtzbtn::makeTriangles()
{
    auto pt = [](int x, int y) { return QPoint(g_res->scaled(x), g_res->scaled(y)); };
    const QPoint c = pt(36, 35);
    m_tri[KeyUp] = QPolygon({pt(6, 6), c, pt(65, 6)});
    m_tri[KeyDown] = QPolygon({pt(6, 65), c, pt(65, 65)});
    m_tri[KeyLeft] = QPolygon({pt(6, 6), c, pt(6, 65)});
    m_tri[KeyRight] = QPolygon({pt(65, 6), c, pt(65, 65)});
}

int TPtzbtn::zoneAt(const QPoint &p) const
{
    // The first match wins, so a point that two neighbouring triangles both accept goes to the
    // earlier one in the order up, down, left, right.
    for (int k = 0; k < 4; ++k)
        if (m_tri[k].containsPoint(p, Qt::OddEvenFill))
            return k;
    return -1;
}

void TPtzbtn::notify(int state, int key)
{
    // A new start first ends another running direction: with up running, a start of right emits
    // (0, 0) and then (1, 3).
    if (state) {
        if (m_moving >= 0 && m_moving != key)
            stopMoving();
        m_moving = key;
    } else if (key == m_moving) {
        m_moving = -1;
    }
    emit sg_keynotify(state, key);
}

void TPtzbtn::stopMoving()
{
    if (m_moving < 0)
        return;
    const int key = m_moving;
    // Cleared before the signal, so that a slot which hides the pad and so gets back here does not
    // send the stop twice.
    m_moving = -1;
    emit sg_keynotify(0, key);
}

int TPtzbtn::isLock(int key, int pressed)
{
    if (!m_active)
        return 0;
    const int p = pressed ? 1 : 0;
    int dir = -1;
    switch (key) {
    case Qt::Key_Up: dir = KeyUp; break;
    case Qt::Key_Down: dir = KeyDown; break;
    case Qt::Key_Left: dir = KeyLeft; break;
    case Qt::Key_Right: dir = KeyRight; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_sel >= 0 && m_sel <= 3)
            notify(p, m_sel);
        break;
    case JogLeft:
        if (p) {
            // up -> left -> down -> right -> up
            static const int next[4] = {KeyLeft, KeyRight, KeyDown, KeyUp};
            // The jog turns only the selection, and only on the press: from up (0) next gives left
            // (2) and m_state 5, the pressed picture, while no direction starts until Enter.
            m_sel = next[m_sel & 3];
            m_state = 2 * m_sel + 1;
        }
        break;
    case JogRight:
        if (p) {
            // up -> right -> down -> left -> up
            static const int next[4] = {KeyRight, KeyLeft, KeyUp, KeyDown};
            m_sel = next[m_sel & 3];
            m_state = 2 * m_sel + 1;
        }
        break;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        m_active = 0;
        m_state = StateIdle;
        stopMoving();
        break;
    default:
        break;
    }
    if (dir >= 0) {
        m_state = 2 * dir + p;
        m_sel = dir;
        notify(p, dir);
    }
    update();
    return 1;
}

void TPtzbtn::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setFocus(Qt::OtherFocusReason);
        m_sel = 0;
        m_active = 1;
        break;
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        m_active = 0;
        m_state = StateIdle;
        stopMoving();
        update();
        break;
    default:
        break;
    }
}

void TPtzbtn::mousePressEvent(QMouseEvent *e)
{
    setFocus(Qt::OtherFocusReason);
    if (e->buttons() != Qt::LeftButton)
        return;
    const int key = zoneAt(e->pos());
    if (key < 0)
        return;
    m_state = 2 * key + 1;
    update();
    notify(1, key);
}

void TPtzbtn::mouseMoveEvent(QMouseEvent *e)
{
    const int key = zoneAt(e->pos());
    if (key < 0 || m_state == 2 * key)
        return;
    // Dragged onto another zone: what the press started stops here.
    if (m_moving >= 0 && m_moving != key)
        stopMoving();
    // Within the pressed zone this swaps the pressed picture for the hovered one while the
    // direction runs on; the release still finds the key, as 5 / 2 and 4 / 2 are both 2.
    m_state = 2 * key;
    update();
}

void TPtzbtn::mouseReleaseEvent(QMouseEvent *)
{
    // Idle is 8, and 8 / 2 would send key 4, which names no direction.
    if (m_state == StateIdle) {
        stopMoving();
        return;
    }
    notify(0, m_state / 2);
    m_state = 2 * (m_state / 2);
    update();
}

void TPtzbtn::focusOutEvent(QFocusEvent *e)
{
    m_state = StateIdle;
    stopMoving();
    update();
    QWidget::focusOutEvent(e);
}

void TPtzbtn::leaveEvent(QEvent *e)
{
    m_state = StateIdle;
    stopMoving();
    update();
    QWidget::leaveEvent(e);
}

void TPtzbtn::hideEvent(QHideEvent *e)
{
    m_state = StateIdle;
    stopMoving();
    QWidget::hideEvent(e);
}

void TPtzbtn::resizeEvent(QResizeEvent *)
{
    makeTriangles();
}

void TPtzbtn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A state outside 0 to 8 shows the idle picture rather than reading past m_pix.
    const QPixmap *pix = m_pix[(m_state >= 0 && m_state <= 8) ? m_state : StateIdle];
    if (pix && !pix->isNull()) {
        if (pix->size() == size())
            p.drawPixmap(0, 0, *pix);
        else
            p.drawPixmap(0, 0, pix->scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (hasFocus() || m_active) {
        p.setPen(QPen(g_res->color(CLR_CTRL_FOCUS), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)));
    }
}
