#include "tedit.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "tdefdlg.h"
#include "tdefwnd.h"
#include "tpointermove.h"
#include "tstyle.h"

TEdit::TEdit(QWidget *parent, int id, int clickMode)
    : QLineEdit(parent), m_parent(parent), m_id(id), m_type(0), m_clickMode(clickMode),
      m_lock(0), m_cursorPos(0)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setReadOnly(clickMode != 0);
    connect(this, SIGNAL(textEdited(QString)), this, SLOT(sl_textChanged(QString)));
}

void TEdit::setType(int type)
{
    m_type = type;
    switch (type) {
    case 0:
        setReadOnly(false);
        setEchoMode(QLineEdit::Normal);
        setCursor(Qt::ArrowCursor);
        m_clickMode = 0;
        break;
    case 1:
        setEchoMode(QLineEdit::Password);
        break;
    case 2:
        break;
    default:
        setEchoMode(QLineEdit::Normal);
        break;
    }
}

int TEdit::isLock(int key)
{
    if (!m_lock)
        return 0;
    if (key == Qt::Key_Left)
        cursorBackward(false, 1);
    else if (key == Qt::Key_Right)
        cursorForward(false, 1);
    else if (key == Qt::Key_Escape)
        m_lock = 0;
    return 1;
}

void TEdit::moveCursorEnd()
{
    m_cursorPos = text().length();
}

// Edits past the maximum length keep its first characters.
void TEdit::sl_textChanged(QString str)
{
    const int m = maxLength();
    const int n = str.length();
    if (m < n) {
        setText(str.left(m));
        setCursorPosition(m);
    } else if (m == n) {
        setCursorPosition(m);
    }
}

void TEdit::keyPressEvent(QKeyEvent *e)
{
    const int key = e->key();
    // A screen hands its Enter to the focused control as a Space press:
    // in click mode that opens the keyboard as Return and a click do.
    if ((key == Qt::Key_Return || key == Qt::Key_Space) && m_clickMode) {
        emit sg_clicked(m_id);
        return;
    }
    bool arrow = false;
    switch (key) {
    case Qt::Key_Escape:
        m_lock = 0;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_lock = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The screen may move the focus on.
        arrow = true;
        if (auto *w = dynamic_cast<TDefWnd *>(m_parent))
            w->evtKeydown(key);
        else if (auto *d = dynamic_cast<TDefDlg *>(m_parent))
            d->evtKeydown(key);
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(e);
    // The screen has had the arrow: one the line edit does not use (Up,
    // Down) must not reach it a second time as a key of the parent.
    if (arrow)
        e->accept();
}

void TEdit::mousePressEvent(QMouseEvent *e)
{
    TStyle::setKbdActive(0);
    setFocus(Qt::MouseFocusReason);
    update();
    if (m_clickMode && e->button() == Qt::LeftButton) {
        emit sg_clicked(m_id);
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void TEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (!m_clickMode && m_cursorPos >= 0)
        setCursorPosition(m_cursorPos);
}

void TEdit::focusOutEvent(QFocusEvent *e)
{
    m_cursorPos = cursorPosition();
    QLineEdit::focusOutEvent(e);
}

// The pointer moving over the field gives it the focus; leaving, it keeps it.
void TEdit::enterEvent(QEvent *)
{
    PointerMove::entered(this, [this] { setFocus(Qt::OtherFocusReason); });
}

void TEdit::leaveEvent(QEvent *e)
{
    PointerMove::left(this);
    QLineEdit::leaveEvent(e);
}
