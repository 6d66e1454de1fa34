/*
 * Lets the user step through the named accounts and reports the chosen index, or a cancelled
 * choice, through sg_request. m_user carries the choice: setUser presets it, nextUser moves it,
 * evtPaint looks up its name in the configuration, and both requests pass it on. init must run
 * first to create the buttons; each showing then rebuilds the focus links and puts the focus on
 * OK. Keys follow those links or press the focused button.
 */
#include "tlogin.h"

#include <QIcon>
#include <QPainter>

#include "tbutton.h"
#include "tconfig.h"
#include "tres.h"
#include "tstring.h"
#include "texthelpers.h"

TLogin::TLogin(QWidget *parent, int id, QSize size)
    : TDefWnd(parent, id, size)
{
    // While the window is open, the application's other windows get no input.
    setWindowModality(Qt::ApplicationModal);
}

TLogin::~TLogin()
{
    // OK and Cancel share m_iconButton, so three deletes cover the four buttons.
    delete m_iconButton;
    delete m_iconLeft;
    delete m_iconRight;
}

void TLogin::init()
{
    m_iconButton = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    m_iconLeft = g_res->makeIcon(g_res->pixmap(PIX_ARROW_LEFT), 4, 0);
    m_iconRight = g_res->makeIcon(g_res->pixmap(PIX_ARROW_RIGHT), 4, 0);
    const QColor black(0, 0, 0);
    m_btn[BtnPrev] = new TButton(this, m_iconLeft, QString(), BtnPrev, black, 1);
    m_btn[BtnNext] = new TButton(this, m_iconRight, QString(), BtnNext, black, 1);
    const QColor text = g_res->color(CLR_BUTTON_TEXT);
    m_btn[BtnOk] = new TButton(this, m_iconButton, QString(), BtnOk, text, 1);
    m_btn[BtnCancel] = new TButton(this, m_iconButton, QString(), BtnCancel, text, 1);
    // An earlier resize would have returned before placing the buttons, so layout and texts are
    // applied here once they exist.
    evtResize();
    evtLanguage();
}

void TLogin::setUser(int idx)
{
    // Only the range is checked, so a slot without a name can be preset. nextUser relies on the
    // index being in range.
    m_user = idx >= 0 && idx < PROP_MAX_USER ? idx : 0;
}

void TLogin::connectTo()
{
    for (TButton *b : m_btn)
        if (b)
            connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
}

void TLogin::disconnectFrom()
{
    for (TButton *b : m_btn)
        if (b)
            disconnect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
}

void TLogin::fillFocus()
{
    TButton *const prev = m_btn[BtnPrev], *const next = m_btn[BtnNext];
    TButton *const ok = m_btn[BtnOk], *const cancel = m_btn[BtnCancel];
    // Each row names a button and then its four neighbours: the arrow buttons form one pair, OK
    // and Cancel the other, and each button also links to its partner in the other pair.
    m_focus[0] = {FocusKind_Button, prev, next, next, ok, ok};
    m_focus[1] = {FocusKind_Button, next, prev, prev, cancel, cancel};
    m_focus[2] = {FocusKind_Button, ok, cancel, cancel, prev, prev};
    m_focus[3] = {FocusKind_Button, cancel, ok, ok, next, next};
}

void TLogin::focusTo(QWidget *w)
{
    // The two recorded widgets and the real focus change together here, so that Enter presses the
    // button that is seen to be focused.
    m_curFocus = w;
    m_pressWidget = w;
    if (w)
        w->setFocus(Qt::OtherFocusReason);
}

void TLogin::evtShow()
{
    qDebug("TLogin::evtShow");
    fillFocus();
    evtLanguage();
    setFocus(Qt::OtherFocusReason);
    // Comes after the general setFocus so that OK ends up focused and Enter accepts the preset
    // account.
    focusTo(m_btn[BtnOk]);
}

void TLogin::evtResize()
{
    m_rcTitle = QRect(0, 0, width(), g_res->metric(154));
    m_rcName = QRect(g_res->scaled(82), g_res->scaled(54), g_res->scaled(155), g_res->scaled(19));
    // The text rectangles above are needed even without buttons; the rest is not.
    if (!m_btn[0])
        return;
    const QSize b = g_res->getSize(PIX_BUTTON);
    const QSize a = g_res->getSize(PIX_ARROW_LEFT);
    // Centres a row three buttons wide whose middle place stays empty: at width 320 with buttons
    // of 80, OK starts at 40 and Cancel at 200.
    const int x = (width() - 3 * b.width()) / 2;
    const int y = height() - b.height() - b.height() / 2;
    m_btn[BtnOk]->setGeometry(x, y, b.width(), b.height());
    m_btn[BtnCancel]->setGeometry(x + 2 * b.width(), y, b.width(), b.height());
    // The arrows stand on either side of the name, 2 pixels away from it.
    m_btn[BtnPrev]->setGeometry(m_rcName.x() - a.width() - 2, m_rcName.y(), a.width(), a.height());
    m_btn[BtnNext]->setGeometry(m_rcName.x() + m_rcName.width() + 2, m_rcName.y(),
                                a.width(), a.height());
    for (TButton *btn : m_btn)
        btn->show();
}

void TLogin::evtLanguage()
{
    if (m_btn[BtnOk])
        m_btn[BtnOk]->setFitText(TString::textById(Str_Ok));
    if (m_btn[BtnCancel])
        m_btn[BtnCancel]->setFitText(TString::textById(Str_Cancel));
}

void TLogin::evtPaint()
{
    QPainter p(this);
    QPixmap *back = g_res->pixmap(PIX_LOGIN_BG);
    if (back && !back->isNull()) {
        const QSize size = g_res->getSize(PIX_LOGIN_BG);
        if (back->size() != size)
            p.drawPixmap(0, 0, back->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        else
            p.drawPixmap(0, 0, *back);
    }
    p.setPen(g_res->color(CLR_LOGIN_TITLE));
    drawFittedText(&p, m_rcTitle, Qt::AlignCenter, TString::textById(Str_LogIn));

    QString name;
    // Without a configuration the name stays empty and only the background and title appear.
    if (g_config) {
        const PropUser *users = static_cast<PropUser *>(g_config->getgroup(IDX_PROP_USER, 0));
        const UserRecord &rec = users->users[m_user];
        // A name may fill the whole array with no terminating zero, so its length is bounded by
        // the array's size.
        name = QString::fromUtf8(rec.id, int(qstrnlen(rec.id, sizeof rec.id)));
    }
    p.setPen(g_res->color(CLR_LOGIN_TEXT));
    drawFittedText(&p, m_rcName, Qt::AlignCenter, name);
}

int TLogin::nextUser(int step) const
{
    if (!g_config)
        return m_user;
    const PropUser *users = static_cast<PropUser *>(g_config->getgroup(IDX_PROP_USER, 0));
    // k stops one short of a full circle, so each other slot is tried once and m_user remains the
    // answer if they are all empty.
    for (int k = 1; k < PROP_MAX_USER; ++k) {
        // Adding PROP_MAX_USER keeps the sum positive when stepping back: with 16 slots, going
        // back from 0 gives (0 + 16 - 1) % 16 = 15.
        const int i = (m_user + PROP_MAX_USER + step * k) % PROP_MAX_USER;
        if (users->users[i].id[0] != '\0')
            return i;
    }
    return m_user;
}

void TLogin::cancel()
{
    // Hiding comes before the signal, so a directly connected slot runs after hideWnd. The OK
    // branch keeps the same order.
    hideWnd();
    emit sg_request(LoginReq_Cancel, m_user);
}

void TLogin::sl_btnclicked(int id, int)
{
    switch (id) {
    case BtnPrev:
    case BtnNext:
        m_user = nextUser(id == BtnPrev ? -1 : 1);
        // Only the name field changes, so nothing else needs painting.
        update(m_rcName);
        break;
    case BtnOk:
        hideWnd();
        emit sg_request(LoginReq_Ok, m_user);
        break;
    case BtnCancel:
        cancel();
        break;
    default:
        break;
    }
}

void TLogin::evtKeydown(int key)
{
    qDebug("============ TLogin::evtKeydown(%d) ===========", key);
    QWidget *to = nullptr;
    switch (key) {
    case Qt::Key_Escape:
        // Returns at once so that focusTo does not touch a window that has just been hidden.
        cancel();
        return;
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        to = findNextFocusJog(key, m_focus, 4);
        // When no link is found, the jog starts at the left arrow button and the arrow keys at OK.
        if (!to)
            to = m_btn[BtnPrev];
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        to = findNextFocus(key, m_focus, 4);
        qDebug("m_curFocus.. %p", static_cast<void *>(to));
        if (!to)
            to = m_btn[BtnOk];
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enterPress(findFocused(key, m_focus, 4));
        return;
    default:
        return;
    }
    focusTo(to);
}

void TLogin::evtKeyup(int key)
{
    // Completes the press that evtKeydown began with enterPress, for either Enter key.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        enterRelease();
}
