/*
 * Provides a push button that reports clicks, presses and releases with its own id, condenses its
 * caption to fit, and can stretch an icon over its whole face. The constructor wires Qt's signals
 * to slots that emit the sg_ ones. m_look holds the visual state, 0 idle, 1 focused or clicked and
 * 2 down; the focus handlers, sl_clicked and paintEvent set it, and paintEvent turns it into an
 * icon mode. The caption fit depends on width and indent, so it is redone when either changes.
 */
#include "tbutton.h"

#include <QFontMetrics>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

#include "texthelpers.h"
#include "tpointermove.h"

TButton::TButton(QWidget *parent, QIcon *icon, const QString &text, int id,
                 const QColor &textColor, int type)
    : QPushButton(text, parent), m_textColor(textColor), m_icon(icon), m_text(text),
      m_id(id), m_type(type < 0 ? 0 : type), m_state(2), m_look(0),
      m_align(Qt::AlignHCenter | Qt::AlignVCenter), m_indent(0)
{
    // Types 3, 5 and 7 toggle; for them paintEvent follows the checked state and ignores m_state.
    // The icon is kept as a pointer, so it must outlive its use here.
    if (m_type == 3 || m_type == 5 || m_type == 7)
        setCheckable(true);
    connect(this, SIGNAL(clicked()), this, SLOT(sl_clicked()));
    connect(this, SIGNAL(pressed()), this, SLOT(sl_pressed()));
    connect(this, SIGNAL(released()), this, SLOT(sl_released()));
}

void TButton::setState(int state, QIcon *icon)
{
    m_state = state;
    // A null icon keeps the current one.
    if (icon)
        m_icon = icon;
    update();
}

void TButton::setAlign(int alignFlags, int indent)
{
    m_align = alignFlags;
    const bool refit = indent != m_indent && !m_text.isEmpty();
    m_indent = indent;
    if (refit)
        setFitText(m_text);
    update();
}

void TButton::setFitText(const QString &text)
{
    QFont f = font();
    // Stretch goes back to 100 before measuring, or an earlier condensing would distort the width.
    // At width 200 without indent, avail is 176; a text 220 wide gets stretch 80. An empty text
    // measures 0 and skips the division, and qMax keeps the factor positive on a very narrow
    // button.
    f.setStretch(100);
    const int tw = QFontMetrics(f, this).horizontalAdvance(text);
    // The width the text has beside the indent (all of it without one).
    const int avail = static_cast<int>((width() - m_indent) * 0.9 - 4);
    if (tw > 0 && tw >= avail)
        f.setStretch(qMax(1, avail * 100 / tw));
    setFont(f);
    m_text = text;
    setText(text);
    update();
}

void TButton::sl_clicked()
{
    m_look = 1;
    update();
    emit sg_clicked(m_id, m_state);
}

void TButton::sl_pressed()
{
    if (reportsPress())
        emit sg_pressed(m_id);
}

void TButton::sl_released()
{
    if (reportsPress())
        emit sg_released(m_id);
}

// The pointer and the keys share one focus; the pointer gives it by moving
// over the button, not by a window coming or going over it at rest.
void TButton::enterEvent(QEvent *)
{
    PointerMove::entered(this, [this] { setFocus(Qt::OtherFocusReason); });
}

void TButton::leaveEvent(QEvent *)
{
    PointerMove::left(this);
    clearFocus();
}

void TButton::focusInEvent(QFocusEvent *)
{
    m_look = 1;
    update();
}

// Losing the focus drops a press in progress.
void TButton::focusOutEvent(QFocusEvent *)
{
    m_look = 0;
    // With the button up again, a Space release that arrives later makes no click.
    setDown(false);
    update();
}

// Only reported: a pressed button stays down while the pointer moves off it.
void TButton::mouseMoveEvent(QMouseEvent *e)
{
    // The base handler is left out on purpose of the effect: Qt's own would raise the button once
    // the pointer leaves it.
    emit sg_moved(e);
}

bool TButton::drawsIcon() const
{
    return m_icon && !m_icon->isNull() && m_type != 0;
}

void TButton::paintEvent(QPaintEvent *e)
{
    if (!drawsIcon()) {
        QPushButton::paintEvent(e);
        return;
    }
    if (isDown())
        m_look = 2;
    else if (m_look == 2)
        m_look = hasFocus() ? 1 : 0; // released off the button: no click came

    QIcon::Mode mode = QIcon::Normal;
    if (!isEnabled())
        mode = QIcon::Disabled;
    else if (m_look == 1)
        mode = QIcon::Active;
    else if (m_look == 2)
        mode = QIcon::Selected;
    QIcon::State state = m_state == 1 ? QIcon::On : QIcon::Off;
    if (isCheckable())
        state = isChecked() ? QIcon::On : QIcon::Off;
    // Type 6 shows the same picture whether disabled, focused, pressed or checked.
    if (m_type == 6) {
        mode = QIcon::Normal;
        state = QIcon::Off;
    }

    const int w = width();
    const int h = height();
    QPainter p(this);
    if (m_type == 8)
        p.fillRect(rect(), Qt::black);

    const QSize natural = m_icon->actualSize(QSize(500, 500), QIcon::Normal, QIcon::Off);
    // An icon of exactly the button's size is drawn unscaled; any other is stretched to fill it
    // without keeping its proportions.
    if (natural == size()) {
        p.drawPixmap(0, 0, m_icon->pixmap(natural, mode, state));
    } else {
        const QPixmap pm = m_icon->pixmap(natural, mode, state);
        p.drawPixmap(0, 0, pm.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    if (m_text.isEmpty())
        return;
    // At width 200 without indent the box is 192 pixels wide, which leaves room for the 176 that
    // setFitText allows.
    QRect box(QPoint(m_indent + 4, 0), QPoint(w - 5, h - 1));
    if (m_look == 2)
        box.translate(1, 1);
    p.setFont(font());
    if (m_type == 8) {
        // An outline around the text keeps it readable on any picture.
        p.setPen(QColor(16, 16, 16));
        // Eight copies, each shifted by one pixel, form the outline; the centre is skipped because
        // the coloured text is drawn there last.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy)
                    drawBoxText(&p, box.translated(dx, dy), m_align, m_text);
    }
    p.setPen(m_textColor);
    drawBoxText(&p, box, m_align, m_text);
}

void TButton::resizeEvent(QResizeEvent *e)
{
    QPushButton::resizeEvent(e);
    if (!m_text.isEmpty())
        setFitText(m_text);
}
