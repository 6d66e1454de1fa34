/*
 * Switches relays and the buzzer by hand through pairs of On and Off buttons. Button ids carry the
 * meaning: 2 * r is On and 2 * r + 1 is Off for row r, and the same numbers index m_btnOnOff and
 * m_focusLinks. A click goes through sl_btnclicked, which updates the pair and calls the device
 * API; setStates updates the pairs from a state record without calling it. Showing the window
 * places the rows, links the focus and emits a request for the alarm information.
 */
#include "talarmctrlwnd.h"

#include <QIcon>
#include <QPainter>

#include "tbutton.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "texthelpers.h"
#include "tres.h"
#include "tstring.h"

namespace {

QString text(int id)
{
    return TString::textById(unsigned(id));
}

} // namespace

TAlarmCtrlWnd::TAlarmCtrlWnd(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size)
{
    raiseWhenShown();
    for (QRect &r : m_capRects)
        r = QRect(QPoint(0, 0), QPoint(-1, -1));
    setWindowModality(Qt::ApplicationModal);
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
    // Three outputs are not relays, so 7 outputs give 4 rows of relays. The upper bound of MaxRows
    // - 1 keeps one row free for the buzzer, and fewer than three outputs give 0 instead of a
    // negative count.
    m_relays = qBound(0, dev->alarmouts - 3, MaxRows - 1);
    createControls();
}

TAlarmCtrlWnd::~TAlarmCtrlWnd()
{
    // QIcon is no QObject, so no parent frees these two; the row icon is shared by every On and
    // Off button.
    delete m_okIcon;
    delete m_rowIcon;
}

void TAlarmCtrlWnd::createControls()
{
    const QColor textColor = g_res->color(CLR_BUTTON_TEXT);
    m_okIcon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    m_btnOk = new TButton(this, m_okIcon, QString(), BtnOk, textColor, 4);
    m_focusLinks[BtnOk].kind = FocusKind_Button;
    m_focusLinks[BtnOk].widget = m_btnOk;

    m_rowIcon = g_res->makeIcon(g_res->pixmap(71), 4, 1);
    g_res->addIconPixmaps(m_rowIcon, g_res->pixmap(70), 4, 0);
    // Buttons for all MaxRows rows are created once and stay hidden; placeControls shows those of
    // the rows in use.
    for (int i = 0; i < RowButtons; ++i) {
        m_btnOnOff[i] = new TButton(this, m_rowIcon, QString(), i, textColor, 5);
        m_btnOnOff[i]->hide();
        m_focusLinks[i].kind = FocusKind_Button;
        m_focusLinks[i].widget = m_btnOnOff[i];
    }
}

void TAlarmCtrlWnd::placeControls()
{
    auto s = [](int n) { return g_res->scaled(n); };
    const int W = width(), H = height();
    const QSize b = g_res->getSize(PIX_BUTTON);
    const QSize rb = g_res->getSize(71);
    // OK sits below the last row: on a window of the smallest height the
    // buzzer row would otherwise run under it.
    const int lastRowBottom = s(40) + s(2) + m_relays * (s(2) + s(20)) + s(20);
    // OK normally keeps a margin of 12 below it and moves down when the rows need the space, but
    // not past the window's edge. Unscaled, with H 200 and a button 24 high, 4 relays end at 150
    // and OK stays at 164; 5 relays end at 172 and OK goes to 176.
    const int okY = qMax(H - b.height() - s(12), qMin(lastRowBottom + s(4), H - b.height()));
    m_btnOk->setGeometry(W - 2 * s(12) - 2 * b.width(), okY, b.width(), b.height());
    const int x0 = s(24) + s(160) + s(15) + s(2) + s(10);
    for (int r = 0; r <= m_relays; ++r) {
        const int y = s(40) + s(2) + r * (s(2) + s(20));
        m_capRects[r] = QRect(QPoint(s(24), y), QPoint(s(24) + s(160) + s(15) - 1, y + s(20) - 1));
        m_btnOnOff[2 * r]->setGeometry(x0, y, rb.width(), rb.height());
        // The Off button is offset by the width of a full OK button, not of the small row button;
        // evtPaint writes the "On" caption into the gap this leaves.
        m_btnOnOff[2 * r + 1]->setGeometry(x0 + s(2) + b.width(), y, rb.width(), rb.height());
        m_btnOnOff[2 * r]->show();
        m_btnOnOff[2 * r + 1]->show();
    }
}

void TAlarmCtrlWnd::evtResize()
{
    // A resize only moves the controls; they stay connected.
    placeControls();
}

void TAlarmCtrlWnd::evtLanguage()
{
    // The row captions need no update here, as evtPaint looks their texts up each time it draws.
    m_btnOk->setFitText(text(Str_Ok));
}

void TAlarmCtrlWnd::connectTo()
{
    // The unique connection type keeps a repeated call from making one click switch an output
    // twice.
    for (TButton *b : m_btnOnOff)
        connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)), Qt::UniqueConnection);
    connect(m_btnOk, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)), Qt::UniqueConnection);
}

void TAlarmCtrlWnd::disconnectFrom()
{
    for (TButton *b : m_btnOnOff)
        disconnect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    disconnect(m_btnOk, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
}

// Sets both buttons of the row, so exactly one ends up checked whatever their state was before.
void TAlarmCtrlWnd::select(int row, int on)
{
    m_btnOnOff[2 * row]->setChecked(on != 0);
    m_btnOnOff[2 * row + 1]->setChecked(on == 0);
}

void TAlarmCtrlWnd::setStates(const int *rec)
{
    if (!rec)
        return;
    // Bit i stands for relay i: a value of 5 turns rows 0 and 2 on and the other relay rows off.
    for (int i = 0; i < m_relays; ++i)
        select(i, (rec[0] >> i) & 1);
    select(m_relays, rec[1] != 0);
    update();
}

void TAlarmCtrlWnd::sl_btnclicked(int id, int)
{
    if (id == BtnOk) {
        hideWnd();
        return;
    }
    // The last accepted id is the buzzer's Off button, so ids of hidden rows cannot reach the API.
    // With 4 relays, ids 0 to 9 pass; id 5 is row 2, Off.
    if (id < 0 || id > 2 * m_relays + 1)
        return;
    const int row = id / 2;
    const int on = id % 2 == 0 ? 1 : 0;
    select(row, on);
    if (row == m_relays)
        g_api.runBuzzeron(on);
    else
        g_api.runAlarm(row, on);
}

// Links all MaxRows rows, hidden ones included, so the links do not depend on the relay count.
// Left and right swap On and Off within a row; up and down stay in the column and wrap round
// through OK.
void TAlarmCtrlWnd::linkFocus()
{
    QWidget *ok = m_btnOk;
    auto on = [this](int r) { return static_cast<QWidget *>(m_btnOnOff[2 * r]); };
    auto off = [this](int r) { return static_cast<QWidget *>(m_btnOnOff[2 * r + 1]); };
    for (int r = 0; r < MaxRows; ++r) {
        TFocusLink &a = m_focusLinks[2 * r];
        TFocusLink &b = m_focusLinks[2 * r + 1];
        a.right = a.left = off(r);
        b.right = b.left = on(r);
        a.up = r == 0 ? ok : on(r - 1);
        b.up = r == 0 ? ok : off(r - 1);
        a.down = r == MaxRows - 1 ? ok : on(r + 1);
        b.down = r == MaxRows - 1 ? ok : off(r + 1);
    }
    TFocusLink &k = m_focusLinks[BtnOk];
    k.left = k.right = ok;
    k.up = on(MaxRows - 1);
    k.down = on(0);
}

void TAlarmCtrlWnd::evtShow()
{
    evtLanguage();
    placeControls();
    linkFocus();
    emit sg_request(Act_AlarmCtrlInfo);
    // A widget already remembered keeps its place; OK is the starting point when there is none.
    if (!m_pressWidget) {
        m_btnOk->setFocus(Qt::OtherFocusReason);
        m_pressWidget = m_btnOk;
    }
}

void TAlarmCtrlWnd::evtKeydown(int key)
{
    qDebug("============ TMsgWnd::evtKeydown(%d) ===========", key);
    switch (key) {
    case Qt::Key_Escape:
        // Closing undoes nothing, because each click has already switched its output.
        sl_btnclicked(BtnOk, 0);
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Enter is passed on as Space, the key Qt buttons act on; evtKeyup posts the matching
        // release. The event must come from the heap, because postEvent takes ownership of it.
        if (m_pressWidget)
            QCoreApplication::postEvent(m_pressWidget, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY: {
        QWidget *next = key == JOG_LEFT_KEY || key == JOG_RIGHT_KEY
                            ? findNextFocusJog(key, m_focusLinks, RowButtons + 1)
                            : findNextFocus(key, m_focusLinks, RowButtons + 1);
        // When the search finds no target, the cursor falls back to OK, so m_pressWidget is not
        // null afterwards.
        m_pressWidget = next ? next : m_btnOk;
        m_pressWidget->setFocus(Qt::OtherFocusReason);
        break;
    }
    default:
        break;
    }
}

void TAlarmCtrlWnd::evtKeyup(int key)
{
    if ((key == Qt::Key_Enter || key == Qt::Key_Return) && m_pressWidget)
        QCoreApplication::postEvent(m_pressWidget, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier));
}

void TAlarmCtrlWnd::evtPaint()
{
    QPainter p(this);
    const QSize sz = g_res->getSize(ID_WND_ALARMCTRL);
    const int w = sz.width(), h = sz.height();
    m_pixBack = g_res->pixmap(PIX_POPUP_BG);
    if (m_pixBack && !m_pixBack->isNull()) {
        p.drawPixmap(0, 0, *m_pixBack);
        const int ph = m_pixBack->height();
        // The fixed-height background stretched to the taller window: its
        // lower part drawn again over the lower half.
        if (ph != h)
            p.drawPixmap(QRect(0, h / 2, w, h - h / 2), *m_pixBack, QRect(0, ph - h / 2, w, h - h / 2));
    }
    p.setPen(g_res->color(CLR_POPUP_TITLE));
    drawFittedText(&p, QRect(QPoint(0, 0), QPoint(width() - 1, g_res->scaled(32) - 1)), Qt::AlignCenter,
               text(Str_AlarmControl));

    p.setPen(g_res->color(CLR_POPUP_TEXT));
    const PropAlarm *alarm = static_cast<PropAlarm *>(g_config->getgroup(IDX_PROP_ALARM, 0));
    const QSize b = g_res->getSize(PIX_BUTTON);
    const QSize rb = g_res->getSize(71);
    for (int r = 0; r <= m_relays; ++r) {
        QString cap;
        if (r == m_relays) {
            cap = text(Str_Buzzer);
        } else {
            const char *name = alarm->outputs[r].name;
            // The length is capped at the field size, so a name that fills the field without a
            // terminator is not read past its end.
            cap = QString::fromUtf8(name, int(qstrnlen(name, sizeof alarm->outputs[r].name)));
        }
        drawFittedText(&p, m_capRects[r], Qt::AlignRight | Qt::AlignVCenter, cap);
        for (int k = 0; k < 2; ++k) {
            const QRect g = m_btnOnOff[2 * r + k]->geometry();
            // The caption starts right after its button and is as wide as the difference of the
            // two button sizes, so "On" ends before the Off button begins.
            drawFittedText(&p, QRect(g.right() + 1, g.top(), b.width() - rb.width(), rb.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, text(k == 0 ? Str_On : Str_Off));
        }
    }
}
