#include "tvkeybase.h"

#include <QIcon>
#include <QPainter>
#include <QTimer>

#include "tbutton.h"
#include "tedit.h"
#include "tfocuslink.h"
#include "tres.h"
#include "tstring.h"
#include "tstyle.h"

TVKeyBase::TVKeyBase(QWidget *parent, int id, QSize size, const int *rowSizes)
    : TDefWnd(parent, id, size), m_rowSizes(rowSizes)
{
    raiseWhenShown();
    setWindowModality(Qt::ApplicationModal);
    m_clickTimer = new QTimer(this);
    m_clickTimer->setSingleShot(true);
    m_clickTimer->setInterval(100);
    connect(m_clickTimer, SIGNAL(timeout()), this, SLOT(sl_timeoutClick()));
}

TVKeyBase::~TVKeyBase()
{
    delete m_icon;
}

void TVKeyBase::buildControls()
{
    m_edit = new TEdit(this, 0, 1);
    m_edit->setType(0);
    m_icon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    for (int i = 0; i < 2; ++i) {
        m_btn[i] = new TButton(this, m_icon, QString(), i, g_res->color(CLR_BUTTON_TEXT), 4);
        m_btn[i]->installEventFilter(this);
    }
}

void TVKeyBase::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void TVKeyBase::setText(const QString &text)
{
    if (m_edit)
        m_edit->setText(text);
}

// ---- key cursor ----

bool TVKeyBase::validCursor() const
{
    return m_row >= 0 && m_row <= 5 && m_col >= 0 && m_col < m_rowSizes[m_row];
}

QWidget *TVKeyBase::cursorWidget() const
{
    if (m_row == 5)
        return m_btn[m_col == 0 ? 0 : 1];
    return m_edit;
}

void TVKeyBase::moveFocus(int dcol, int drow, int wrap)
{
    if (!validCursor())
        return;
    const int oldCol = m_col, oldRow = m_row;
    const QRect oldFrame = m_frame;
    int col = m_col + dcol;
    int row = m_row + drow;
    if (row < 0 || row > 5) {
        row = row < 0 ? 5 : 0;
        col = 0;
    } else if (m_downToOk && drow && row == 5) {
        col = 0;
    }
    if (col < 0) {
        if (wrap)
            row = row == 0 ? 5 : row - 1;
        col = m_rowSizes[row] - 1;
    } else if (col >= m_rowSizes[row]) {
        if (wrap) {
            row = row == 5 ? 0 : row + 1;
            col = 0;
        } else {
            // Past a row's end to its start; down onto a shorter row to its end.
            col = (dcol || row == 5) ? 0 : m_rowSizes[row] - 1;
        }
    }
    m_row = row;
    m_col = col;
    // The cursor's way over the keys would spell out a password.
    if (!secretEntry())
        qDebug("%s::moveFocus.. old(%d,%d) new(%d,%d)", metaObject()->className(), oldCol, oldRow, m_col,
               m_row);
    applyCursor(oldFrame);
}

// Focus and frame for the cursor: the line edit keeps the focus over the
// keys so that its text cursor stays alive; the style then draws it with
// the normal frame colour.
void TVKeyBase::applyCursor(const QRect &oldFrame)
{
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    if (m_row >= 1 && m_row <= 4) {
        TStyle::setKbdActive(1);
        m_frame = keyRect(m_row - 1, m_col);
    } else {
        if (m_row == 0)
            TStyle::setKbdActive(0);
        m_frame = QRect();
    }
    m_pressWidget = cursorWidget();
    if (m_pressWidget)
        m_pressWidget->setFocus(Qt::OtherFocusReason);
    if (m_edit)
        m_edit->update();
    if (!oldFrame.isEmpty())
        update(oldFrame.adjusted(-3, -3, 3, 3));
    if (!m_frame.isEmpty())
        update(m_frame.adjusted(-3, -3, 3, 3));
}

// The focus mark is on one place at a time: a button given the focus by
// the pointer holds the key cursor, as OK and Cancel do on row 5, and keeps
// its mark when the pointer leaves it, since the keys still act there.
bool TVKeyBase::eventFilter(QObject *watched, QEvent *e)
{
    const int col = watched == m_btn[0] ? 0 : watched == m_btn[1] ? 1 : -1;
    if (e->type() == QEvent::Leave && col >= 0 && m_row == 5 && m_col == col)
        return true;
    if (e->type() == QEvent::FocusIn) {
        if (col >= 0 && (m_row != 5 || m_col != col)) {
            const QRect old = m_frame;
            m_row = 5;
            m_col = col;
            m_frame = QRect();
            m_pressWidget = m_btn[col];
            if (m_edit)
                m_edit->update();
            if (!old.isEmpty())
                update(old.adjusted(-3, -3, 3, 3));
        }
    }
    return TDefWnd::eventFilter(watched, e);
}

bool TVKeyBase::recoverCursor()
{
    if (validCursor())
        return false;
    const QRect old = m_frame;
    m_row = 5;
    m_col = 0;
    applyCursor(old);
    return true;
}

bool TVKeyBase::moveKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        moveFocus(-1, 0, 0);
        return true;
    case Qt::Key_Right:
        moveFocus(1, 0, 0);
        return true;
    case Qt::Key_Up:
        moveFocus(0, -1, 0);
        return true;
    case Qt::Key_Down:
        moveFocus(0, 1, 0);
        return true;
    case JOG_LEFT_KEY:
        moveFocus(-1, 0, 1);
        return true;
    case JOG_RIGHT_KEY:
        moveFocus(1, 0, 1);
        return true;
    default:
        return false;
    }
}

int TVKeyBase::remoteDigit(int key)
{
    if (key == Qt::Key_F30)
        return 0;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    return -1;
}

void TVKeyBase::afterRemoteKey()
{
    if (m_edit) {
        m_edit->end(false);
        m_edit->moveCursorEnd(); // also when it gets the focus back later
    }
    if (QWidget *w = cursorWidget())
        w->setFocus(Qt::OtherFocusReason);
}

// ---- pointer ----

void TVKeyBase::startClickGuard()
{
    m_skipClick = 1;
    m_clickTimer->start();
}

void TVKeyBase::sl_timeoutClick()
{
    m_skipClick = 0;
}

// ---- window hooks ----

void TVKeyBase::connectTo()
{
    for (TButton *b : m_btn)
        if (b)
            connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    connect(this, SIGNAL(sg_keynotify(int,int)), this, SLOT(sl_keynotify(int,int)));
}

void TVKeyBase::disconnectFrom()
{
    for (TButton *b : m_btn)
        if (b)
            disconnect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    disconnect(this, SIGNAL(sg_keynotify(int,int)), this, SLOT(sl_keynotify(int,int)));
}

// Every showing starts on OK with the text cursor at the end.
void TVKeyBase::evtShow()
{
    m_row = 5;
    m_col = 0;
    m_frame = QRect();
    m_pressWidget = m_btn[0];
    if (m_btn[0])
        m_btn[0]->setFocus(Qt::OtherFocusReason);
    if (m_edit)
        m_edit->moveCursorEnd();
}

void TVKeyBase::evtHide()
{
    TStyle::setKbdActive(0);
}

void TVKeyBase::evtLanguage()
{
    if (m_btn[0])
        m_btn[0]->setFitText(TString::textById(Str_Ok));
    if (m_btn[1])
        m_btn[1]->setFitText(TString::textById(Str_Cancel));
}

// ---- painting ----

void TVKeyBase::paintBackground(QPainter &p, int pixId)
{
    m_pixBack = g_res->pixmap(pixId);
    if (!m_pixBack || m_pixBack->isNull())
        return;
    const QSize bg = g_res->getSize(pixId);
    if (m_pixBack->size() != bg)
        p.drawPixmap(0, 0, m_pixBack->scaled(bg, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        p.drawPixmap(0, 0, *m_pixBack);
}

void TVKeyBase::paintFocusFrame(QPainter &p)
{
    if (m_frame.isEmpty())
        return;
    p.setPen(QPen(g_res->color(CLR_CTRL_FOCUS), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(m_frame).adjusted(2, 2, -2, -2));
}
