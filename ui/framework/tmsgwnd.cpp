/*
 * Runs a modal question box whose four buttons are made once and then shown, hidden and placed by
 * type. init builds the buttons and the focus table, setType picks the layout, and evtShow sets
 * the first focus and the labels. Clicks arrive through sl_btnclicked and Escape directly, and
 * both end in answer, which hides the box before it emits sg_request. The m_answering flag tells
 * evtHide whether that hide came from an answer, and so whether the callers' connections survive.
 */
#include "tmsgwnd.h"

#include <QIcon>
#include <QPainter>

#include "tbutton.h"
#include "tres.h"
#include "tstring.h"
#include "texthelpers.h"

TMsgWnd *g_msgWnd = nullptr;

TMsgWnd::TMsgWnd(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size)
{
    raiseWhenShown();
    // Set before the first show, since Qt applies a change of modality only to a window that is
    // not visible.
    setWindowModality(Qt::ApplicationModal);
}

TMsgWnd::~TMsgWnd()
{
    // One icon serves all four buttons, so it is deleted once; it is null if init never ran.
    delete m_icon;
}

void TMsgWnd::init()
{
    m_icon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    const QColor textColor = g_res->color(CLR_BUTTON_TEXT);
    const QSize bs = g_res->getSize(PIX_BUTTON);
    // The index is both the button's id and its MsgButton value, so a click's id can be passed on
    // as the reply.
    for (int i = 0; i < 4; ++i) {
        m_btn[i] = new TButton(this, m_icon, QString(), i, textColor, 4);
        m_btn[i]->resize(bs);
    }
    layoutDefault();

    // The focus table copies these pointers, so it can be filled only after the buttons exist.
    TButton *const yes = m_btn[MsgBtn_Yes], *const no = m_btn[MsgBtn_No];
    TButton *const ok = m_btn[MsgBtn_Ok], *const cancel = m_btn[MsgBtn_Cancel];
    // Up and Down stay; Left and Right walk the row past hidden buttons.
    m_focus[0] = {FocusKind_Button, yes, no, cancel, yes, yes};
    m_focus[1] = {FocusKind_Button, no, ok, yes, no, no};
    m_focus[2] = {FocusKind_Button, ok, cancel, no, ok, ok};
    m_focus[3] = {FocusKind_Button, cancel, ok, ok, cancel, cancel};
}

// Gives every button a starting place and shows all four, three of them on the same spot left of
// the centre. setType has to follow to hide those that the layout does not use.
void TMsgWnd::layoutDefault()
{
    if (!m_btn[0])
        return;
    const QSize bs = g_res->getSize(PIX_BUTTON);
    const int s12 = g_res->scaled(12);
    const int y = height() - bs.height() - s12;
    for (int i = 0; i < 4; ++i) {
        m_btn[i]->resize(bs);
        m_btn[i]->move(i == MsgBtn_Cancel ? width() / 2 + s12 : width() / 2 - bs.width() - s12, y);
        m_btn[i]->show();
    }
}

void TMsgWnd::setType(int type)
{
    // Kept even when there are no buttons yet, so evtResize can apply it later.
    m_type = type;
    if (!m_btn[0])
        return;
    for (TButton *b : m_btn)
        b->hide();
    const int w = width();
    const int bw = g_res->getSize(PIX_BUTTON).width();
    const int bh = g_res->getSize(PIX_BUTTON).height();
    const int s12 = g_res->scaled(12);
    const int y = height() - bh - g_res->scaled(8);
    TButton *const ok = m_btn[MsgBtn_Ok], *const cancel = m_btn[MsgBtn_Cancel];
    switch (type) {
    case MsgType_Ok:
        ok->move((w - ok->width()) / 2, y);
        ok->show();
        break;
    case MsgType_Cancel:
        cancel->move((w - cancel->width()) / 2, y);
        cancel->show();
        break;
    case MsgType_OkCancel:
        ok->move(w / 2 - bw - s12, y);
        cancel->move(w / 2 + s12, y);
        ok->show();
        cancel->show();
        break;
    case MsgType_YesNoCancel: {
        // Four equal gaps around three buttons: width 400 and buttons of 100 give gaps of 25 and
        // left edges at 25, 150 and 275.
        const int g = (w - 3 * bw) / 4;
        m_btn[MsgBtn_Yes]->move(g, y);
        m_btn[MsgBtn_No]->move(2 * g + bw, y);
        cancel->move(3 * g + 2 * bw, y);
        m_btn[MsgBtn_Yes]->show();
        m_btn[MsgBtn_No]->show();
        cancel->show();
        // Keys and focus start on NO, and they return to it whenever this layout is applied again,
        // as on a resize.
        m_pressWidget = m_btn[MsgBtn_No];
        m_btn[MsgBtn_No]->setFocus(Qt::OtherFocusReason);
        break;
    }
    default:
        break;
    }
}

void TMsgWnd::setTitle(const QString &title)
{
    m_title = title;
}

void TMsgWnd::setText(const QString &text)
{
    m_lines.clear();
    m_text = text;
    if (isVisible())
        update();
}

void TMsgWnd::setTextLines(const QStringList &lines)
{
    m_text = QLatin1String("");
    m_lines = lines;
    if (isVisible())
        update();
}

// The box hides first, so a reply slot can set it up and show it again for another question;
// hiding afterwards would wipe that title and text and close it. The flag covers just the hide,
// where evtHide reads it.
void TMsgWnd::answer(int button)
{
    m_answering = true;
    hideWnd();
    m_answering = false;
    emit sg_request(button);
}

void TMsgWnd::sl_btnclicked(int id, int)
{
    if (id < 0 || id > 3)
        return;
    answer(id);
}

// Must alternate with disconnectFrom, as Qt would deliver a click twice over a doubled connection.
void TMsgWnd::connectTo()
{
    for (TButton *b : m_btn)
        if (b)
            connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
}

void TMsgWnd::disconnectFrom()
{
    for (TButton *b : m_btn)
        if (b)
            disconnect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
}

// The first focus goes to OK; the layouts without OK start on NO (YES, NO
// and CANCEL) or on CANCEL.
TButton *TMsgWnd::firstButton() const
{
    TButton *first = m_btn[MsgBtn_Ok];
    // isHidden asks whether setType hid the button itself. isVisible would also be false for a
    // wanted button while the box is not on screen yet.
    if (first && first->isHidden())
        first = !m_btn[MsgBtn_No]->isHidden() ? m_btn[MsgBtn_No] : m_btn[MsgBtn_Cancel];
    return first;
}

void TMsgWnd::evtShow()
{
    TButton *first = firstButton();
    m_pressWidget = first;
    if (first)
        first->setFocus(Qt::OtherFocusReason);
    // The buttons are created without text, and each show fetches their labels anew.
    evtLanguage();
}

// A caller that gives the box the focus, or the window system activating
// it, means its button: the one the keys stand on, else the first.  The box
// itself never keeps the focus, or Enter would find no button to press.
void TMsgWnd::focusInEvent(QFocusEvent *e)
{
    TButton *to = nullptr;
    // Accepts m_pressWidget only if it is one of the four buttons and part of the current layout.
    for (TButton *b : m_btn)
        if (b && b == m_pressWidget && !b->isHidden())
            to = b;
    if (!to)
        to = firstButton();
    // With a type that shows no buttons, firstButton returns a hidden one, and the focus is not
    // passed on.
    if (to && !to->isHidden()) {
        m_pressWidget = to;
        to->setFocus(e->reason());
    }
}

void TMsgWnd::evtHide()
{
    m_title = QString();
    m_text = QString();
    // The null receiver and slot match every connection to the signal. After an answer they must
    // stay, because answer emits only once the hide is done.
    if (!m_answering)
        disconnect(this, SIGNAL(sg_request(int)), nullptr, nullptr);
}

void TMsgWnd::evtResize()
{
    // The order matters: layoutDefault shows all four buttons, and setType then hides the ones not
    // wanted.
    layoutDefault();
    setType(m_type);
}

void TMsgWnd::evtPaint()
{
    QPainter p(this);
    const int w = width();
    m_pixBack = g_res->pixmap(PIX_MSGWND_BG);
    if (m_pixBack && !m_pixBack->isNull()) {
        const QSize bg = g_res->getSize(PIX_MSGWND_BG);
        // The background is stretched to the size the resources name for it, not to the box.
        if (m_pixBack->size() != bg)
            p.drawPixmap(0, 0, m_pixBack->scaled(bg, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        else
            p.drawPixmap(0, 0, *m_pixBack);
    }
    const int top = g_res->metric(155);
    p.setPen(g_res->color(CLR_MSGWND_TITLE));
    drawFittedText(&p, QRect(0, 0, w, top), Qt::AlignCenter, m_title);

    const int h = g_res->scaled(64);
    p.setPen(g_res->color(CLR_MSGWND_TEXT));
    if (m_lines.isEmpty()) {
        drawFittedText(&p, QRect(0, top, w, h), Qt::AlignCenter, m_text);
        return;
    }
    const int n = m_lines.size();
    // The lines share the height of the single text: 64 pixels and 3 lines give 21 each, at
    // offsets 0, 21 and 42. The return above keeps n from being zero.
    const int lh = h / n;
    for (int i = 0; i < n; ++i)
        drawFittedText(&p, QRect(0, top + i * lh, w, lh), Qt::AlignCenter, m_lines[i]);
}

void TMsgWnd::evtKeydown(int key)
{
    qDebug("============ TMsgWnd::evtKeydown(%d) ===========", key);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only presses the button; evtKeyup completes it with enterRelease.
        enterPress(findFocused(key, m_focus, 4));
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_pressWidget = findNextFocus(key, m_focus, 4);
        // When the search finds no neighbour the arrows fall back on OK, and the jog keys below on
        // YES.
        if (!m_pressWidget)
            m_pressWidget = m_btn[MsgBtn_Ok];
        if (m_pressWidget)
            m_pressWidget->setFocus(Qt::OtherFocusReason);
        break;
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        m_pressWidget = findNextFocusJog(key, m_focus, 4);
        if (!m_pressWidget)
            m_pressWidget = m_btn[MsgBtn_Yes];
        if (m_pressWidget)
            m_pressWidget->setFocus(Qt::OtherFocusReason);
        break;
    case Qt::Key_Escape:
        // Escape replies CANCEL in every layout, even one without that button, so a caller showing
        // only OK must also expect 3.
        answer(MsgBtn_Cancel);
        break;
    default:
        break;
    }
}

void TMsgWnd::evtKeyup(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        enterRelease();
}

void TMsgWnd::evtLanguage()
{
    // In the order of the MsgButton values, as the index picks both the text and the button.
    static const unsigned texts[4] = {Str_Yes, Str_No, Str_Ok, Str_Cancel};
    for (int i = 0; i < 4; ++i)
        if (m_btn[i])
            m_btn[i]->setFitText(TString::textById(texts[i]));
}
