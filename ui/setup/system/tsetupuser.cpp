/*
 * Edits the user accounts, one tab per slot, through pointers into the PropUser group; m_selch is
 * the slot shown, and setCtrl() has to follow a change of it so that fields, boxes and enabled
 * states match. Buttons and boxes change the record at once in sl_btnclicked(), while typed text
 * returns through sl_reply() to storeId() or storePassword(). A password change is a chain of
 * keyboards counted by m_pwStep, with the new password kept in m_newPw while its confirmation is
 * typed. Event and camera settings have windows of their own, which receive the keys while
 * visible.
 */
#include "tsetupuser.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>

#include <cstring>

#include "propgroups.h"
#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tedit.h"
#include "texthelpers.h"
#include "tmsgwnd.h"
#include "tres.h"
#include "tsetupusercam.h"
#include "tsetupuserevt.h"
#include "tstring.h"
#include "tvkeyboard.h"

namespace {

// Clears a buffer that held a secret; the compiler may not drop it.
void wipe(char *buf, size_t size)
{
    // A plain memset of a buffer that is not read again may be removed as a dead store; writes
    // through a volatile pointer have to be carried out.
    volatile char *p = buf;
    while (size--)
        *p++ = 0;
}

bool sameField(const char *a, const char *b, size_t size)
{
    // The comparison stops at the first terminator or after size bytes, so leftovers behind a
    // short text do not matter and a field filled to its last byte is not overrun.
    return qstrncmp(a, b, uint(size)) == 0;
}

QString fieldText(const char *field, size_t size)
{
    return QString::fromUtf8(field, int(qstrnlen(field, uint(size))));
}

} // namespace

TSetupUser::TSetupUser(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_groups = {IDX_PROP_USER};
    m_idDefault = BtnDefault;
    m_idApply = BtnApply;
    m_idMenu = BtnMenu;
}

TSetupUser::~TSetupUser()
{
    wipeNewPw();
    // The icon is no QObject and the two sub-windows were created without a parent, so Qt does not
    // delete them with the page as it does the child widgets.
    delete m_tabIcon;
    delete m_evtWnd;
    delete m_camWnd;
}

void TSetupUser::wipeNewPw()
{
    wipe(m_newPw, sizeof m_newPw);
}

UserRecord *TSetupUser::record(int idx)
{
    // Callers get null for a slot outside the array as well as for a missing group. Otherwise they
    // write through the returned pointer, with no separate save step on this page.
    if (idx < 0 || idx >= PROP_MAX_USER)
        return nullptr;
    PropUser *users = static_cast<PropUser *>(g_config->getgroup(IDX_PROP_USER, 0));
    return users ? &users->users[idx] : nullptr;
}

TButton *TSetupUser::button(int id) const
{
    return id >= BtnPassword && id <= BtnCamera ? m_btn[id] : nullptr;
}

// ---- controls ----

void TSetupUser::createControls()
{
    m_selch = 0;
    m_editIdx = -1;
    m_tabIcon = g_res->makeIcon(g_res->pixmap(PIX_TAB_ON), 4, 1);
    g_res->addIconPixmaps(m_tabIcon, g_res->pixmap(PIX_TAB_OFF), 4, 0);
    const QColor tabText = g_res->color(CLR_TAB_TEXT);
    for (int k = 0; k < 16; ++k) {
        m_tab[k] = new TButton(this, m_tabIcon, QString(), k, tabText, 1);
        m_tab[k]->setAlign(Qt::AlignHCenter | Qt::AlignVCenter, 0);
        // State 2 is a tab not selected and state 1 the selected one; sl_btnclicked() keeps it to
        // one tab in state 1.
        m_tab[k]->setState(2);
    }
    m_tab[0]->setState(1);

    m_edId = new TEdit(this, EditId, 1);
    m_edId->setType(3);
    // The limit of 15 fits the 16-byte buffers of the store methods: 15 plain ASCII characters and
    // the terminator.
    addTextField(m_edId, Field_Text, Str_TypeId, 15, -1, 0, 0);
    static const unsigned pwTitles[3] = {Str_TypeOldPassword, Str_TypeNewPassword, Str_ConfirmPassword};
    for (int s = 0; s < 3; ++s) {
        // These edits stay hidden and get no place in the layout. There is one for each step of
        // the password chain, so that each keyboard has its own title.
        m_edPw[s] = new TEdit(this, 1 + s, 1);
        m_edPw[s]->setType(1);
        m_edPw[s]->setVisible(false);
        addTextField(m_edPw[s], Field_Password, pwTitles[s], 15, -1, 0, 0);
    }

    const QColor white(255, 255, 255);
    for (int id : {int(BtnPassword), int(BtnFingerReg), int(BtnFingerDel), int(BtnEvent), int(BtnCamera)})
        m_btn[id] = new TButton(this, nullptr, QString(), id, white, 0);
    for (int id = ChkSetup; id <= ChkNetwork; ++id)
        m_btn[id] = makeCheck(id);
    m_cbLock = new TCombo(this, 0);
    m_cbLock->setMaxVisibleItems(11);
    addCombo(m_cbLock);

    setFocusControls(F_Tab, m_tab, 16);
    setFocusControl(F_Id, m_edId);
    // Focus numbers run parallel to the button ids; focusRows() relies on that when it computes
    // Pw, Reg, Del and Rights.
    for (int id = BtnPassword; id <= BtnCamera; ++id)
        setFocusControl(F_Button + id, m_btn[id]);
    setFocusControl(F_Lock, m_cbLock);

    // The sub-windows are top-level windows of their own.
    const QSize sub = g_res->getSize(PIX_SUBDLG_BG);
    m_evtWnd = new TSetupUserEvt(nullptr, -1, sub.width(), sub.height());
    m_evtWnd->init();
    m_camWnd = new TSetupUserCam(nullptr, -1, sub.width(), sub.height());
    m_camWnd->init();
}

// Tabs across the top; below them one column of rows.  The fingerprint row
// exists only with a working reader and the Date/Time row only in the
// edition that has that right; an absent row takes no space.
void TSetupUser::layoutControls()
{
    if (!m_edId)
        return;
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
    // All 16 tab buttons exist and the surplus ones are only hidden. A device count of 0 still
    // shows one tab, 20 shows 16, and a missing group shows 16.
    const int slotCount = dev ? qBound(1, dev->users, 16) : 16;
    const QSize tabOn = g_res->getSize(PIX_TAB_ON);
    const int tabY = g_res->metric(MET_CHTAB_Y);
    int x = g_res->metric(MET_CHTAB_X);
    for (int k = 0; k < 16; ++k) {
        const int w = k == 0 ? tabOn.width() : g_res->metric(MET_CHTAB_STEP);
        m_tab[k]->setGeometry(x, tabY, w, tabOn.height());
        m_tab[k]->setVisible(k < slotCount);
        x += w + 2;
    }

    const bool finger = TDVRAPI::isFingerReaderValid() != 0;
    const bool dtRight = TDefault::currentOem() == 6;
    const QSize B = g_res->getSize(PIX_BUTTON);
    const QSize K = g_res->getSize(PIX_CHECK_ON);
    const int rowH = g_res->metric(MET_ROW_H);
    // The row pitch is the tallest kind of control plus a gap. With rows of 30, buttons of 36,
    // check boxes of 24 and a gap of 4 the pitch is 40; the centre line is then y + 18, which puts
    // a button at y and a check box at y + 6.
    const int step = qMax(rowH, qMax(B.height(), K.height())) + g_res->scaled(4);
    const int ctrlX = g_res->metric(MET_CTRL_X);
    const int labelX = g_res->metric(MET_LABEL_X);
    const int labelW = g_res->metric(MET_LABEL_W);
    int y = tabY + tabOn.height() + g_res->scaled(16);

    // The labels are laid out again with the rows.
    static const unsigned labelIds[12] = {Str_Id, Str_Password, Str_Fingerprint, Str_Setup, Str_DateTime,
                                          Str_Search, Str_Backup, Str_Ptz, Str_Network,
                                          Str_NetworkEventNotification, Str_Camera, Str_Lock};
    // Parallel to labelIds: entry n of both arrays describes row n, and the tests on rows 2 and 4
    // below depend on this order. A row added or moved must change all three places.
    QWidget *rowCtrl[12] = {m_edId, m_btn[BtnPassword], m_btn[BtnFingerReg], m_btn[ChkSetup],
                            m_btn[ChkDateTime], m_btn[ChkSearch], m_btn[ChkBackup], m_btn[ChkPtz],
                            m_btn[ChkNetwork], m_btn[BtnEvent], m_btn[BtnCamera], m_cbLock};
    m_rowLabels.clear();
    for (int row = 0; row < 12; ++row) {
        QWidget *w = rowCtrl[row];
        // Row 2 is the fingerprint row and row 4 the Date/Time row. When one is absent the loop
        // goes on before the label and the step of y, so the rows below move up.
        const bool present = (row != 2 || finger) && (row != 4 || dtRight);
        if (!present) {
            w->setVisible(false);
            if (row == 2)
                m_btn[BtnFingerDel]->setVisible(false);
            continue;
        }
        const int cy = y + (step - g_res->scaled(4)) / 2;
        if (w == m_edId || w == m_cbLock) {
            w->setGeometry(ctrlX, cy - rowH / 2, g_res->metric(MET_CTRL_W), rowH);
        } else if (qobject_cast<TButton *>(w) && static_cast<TButton *>(w)->m_type == 5) {
            w->setGeometry(ctrlX, cy - K.height() / 2, K.width(), K.height());
        } else {
            w->setGeometry(ctrlX, cy - B.height() / 2, B.width(), B.height());
        }
        w->setVisible(true);
        // The delete button has no entry in rowCtrl; it shares the row of the registration button
        // and must be placed, shown and hidden along with it.
        if (row == 2) {
            m_btn[BtnFingerDel]->setGeometry(ctrlX + B.width() + g_res->scaled(10), cy - B.height() / 2,
                                             B.width(), B.height());
            m_btn[BtnFingerDel]->setVisible(true);
        }
        // evtPaint() draws the labels from this list, so a label exists only for a row that was
        // laid out.
        m_rowLabels.append({QRect(labelX, y, labelW, step - g_res->scaled(4)), labelIds[row]});
        y += step;
    }

    const QSize sub = g_res->getSize(PIX_SUBDLG_BG);
    const QSize screen = g_res->getSize(SZ_SCREEN);
    for (TDefWnd *w : {static_cast<TDefWnd *>(m_evtWnd), static_cast<TDefWnd *>(m_camWnd)}) {
        w->resize(sub);
        w->move((screen.width() - sub.width()) / 2, (screen.height() - sub.height()) / 2);
        w->hideWnd();
    }
}

void TSetupUser::evtPaint()
{
    TSetupPage::evtPaint();
    QPainter p(this);
    p.setPen(QPen(g_res->color(CLR_CTRL_FRAME), 4));
    p.drawRect(g_res->metric(MET_PANEL_X), g_res->metric(MET_PANEL_Y), g_res->metric(MET_PANEL_W),
               g_res->metric(MET_PANEL_H));
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    for (const RowLabel &l : m_rowLabels)
        drawFittedText(&p, l.rect, Qt::AlignRight | Qt::AlignVCenter, TString::textById(l.textId));
}

void TSetupUser::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (!m_cbLock)
        return;
    {
        // Clearing and refilling the combo changes its index. Unblocked, that signal could reach
        // sl_changeIndex() and overwrite the autolock of the account shown.
        QSignalBlocker block(m_cbLock);
        const int idx = m_cbLock->currentIndex();
        m_cbLock->clear();
        m_cbLock->addItems(g_config->getdata(IDX_DATA_AUTOLOCK));
        // On the first call the combo is empty and its index is -1; entry 0 is selected then.
        m_cbLock->setCurrentIndex(qMax(0, idx));
    }
    const QStringList ids = g_config->getdata(IDX_DATA_USER_ID);
    // A tab whose id is missing from a shorter list shows its slot number instead.
    for (int k = 0; k < 16; ++k)
        m_tab[k]->setFitText(ids.value(k, QString::number(k)));
    const QString setup = TString::textById(Str_Setup);
    m_btn[BtnPassword]->setFitText(setup);
    m_btn[BtnFingerReg]->setFitText(TString::textById(Str_Registration));
    m_btn[BtnFingerDel]->setFitText(TString::textById(Str_Delete));
    m_btn[BtnEvent]->setFitText(setup);
    m_btn[BtnCamera]->setFitText(setup);
}

// The tab row, then one column with the two fingerprint buttons side by
// side; sideways to the Users page button.
QVector<TFocusRow> TSetupUser::focusRows() const
{
    // The Rights row below stands for the whole run of controls from the Setup box to the lock
    // combo, F_Lock - Rights + 1 of them, so their focus numbers must stay consecutive.
    enum { Pw = F_Button + BtnPassword, Reg = F_Button + BtnFingerReg, Del = F_Button + BtnFingerDel,
           Rights = F_Button + ChkSetup };
    static const TFocusRow rows[] = {
        // control  right                 left                  down                up
        {F_Tab,     focusStep(F_OwnPage), focusStep(F_OwnPage), F_Id,               F_OwnTab, 16, 16},
        {F_Id,      F_OwnPage,            F_OwnPage,            Pw,                 F_Tab},
        {Pw,        F_OwnPage,            F_OwnPage,            Reg,                F_Id},
        {Reg,       Del,                  F_OwnPage,            Rights,             Pw},
        {Del,       F_OwnPage,            Reg,                  Rights,             Pw},
        {Rights,    F_OwnPage,            F_OwnPage,            focusStep(F_Apply), focusStep(Reg), F_Lock - Rights + 1},
        {F_Apply,   F_Default,            F_Ok,                 F_OwnTab,           F_Lock},
        {F_Default, F_Ok,                 F_Apply,              F_OwnTab,           F_Lock},
    };
    return rowsOf(rows);
}

QWidget *TSetupUser::defaultFocus()
{
    return m_tab[0];
}

// ---- the account shown ----

void TSetupUser::setCtrl()
{
    if (m_selch < 0 || m_selch >= PROP_MAX_USER || !m_edId)
        return;
    qDebug("TSetupUser::setCtrl.. m_selch:%d", m_selch);
    UserRecord &r = *record(m_selch);
    {
        // Showing an account is not a choice by the user, so the index change must not be stored
        // as one.
        QSignalBlocker block(m_cbLock);
        // A stored index beyond the list is shown as the last entry, for example 20 as 10 when
        // there are 11 entries; the record keeps its value.
        m_cbLock->setCurrentIndex(qBound(0, r.autolock, m_cbLock->count() - 1));
    }
    m_edId->setText(fieldText(r.id, sizeof r.id));
    // An empty id is what marks a slot as free. Note that merely showing a free slot writes to its
    // record in the block below.
    const bool empty = r.id[0] == '\0';
    if (empty) {
        // A free slot keeps nothing of the account it held: an account
        // typed into it later starts without a password or fingerprint.
        wipe(r.pw, sizeof r.pw);
        wipe(r.fp, sizeof r.fp);
        r.setup = r.search = r.backup = r.ptz = r.network = 0;
        // The camera flags are set to 1, not 0, so an account created in this slot starts with
        // them on.
        memset(r.camlocal, 1, sizeof r.camlocal);
        memset(r.camnet, 1, sizeof r.camnet);
    }
    // The order must match the ids from ChkSetup upwards, since the loop adds the index to
    // ChkSetup.
    const unsigned char rights[6] = {r.setup, r.datetime, r.search, r.backup, r.ptz, r.network};
    for (int i = 0; i < 6; ++i)
        m_btn[ChkSetup + i]->setChecked(rights[i] != 0);

    // Slot 0 is the administrator: the id and rights are locked, while password and fingerprint
    // stay open. A free slot is the reverse, with only the id and the lock time open until an id
    // is typed.
    const bool admin = m_selch == 0;
    m_edId->setEnabled(!admin);
    for (int id : {int(BtnPassword), int(BtnFingerReg), int(BtnFingerDel)})
        m_btn[id]->setEnabled(admin || !empty);
    for (int id = ChkSetup; id <= BtnCamera; ++id)
        m_btn[id]->setEnabled(!admin && !empty);
    m_cbLock->setEnabled(true);
}

// ---- buttons ----

void TSetupUser::sl_btnclicked(int id, int state)
{
    // Ids 0 to 15 are the tabs and are taken first, so an id handled in the switch below must lie
    // outside that range.
    if (id >= 0 && id < 16) {
        // The old tab is released before the new one is marked, so a click on the current tab
        // still leaves it in state 1.
        if (m_selch >= 0 && m_selch < 16)
            m_tab[m_selch]->setState(2);
        m_tab[id]->setState(1);
        m_selch = id;
        setCtrl();
        keyMatch();
        return;
    }
    UserRecord *r = record(m_selch);
    switch (id) {
    case BtnPassword:
        // The administrator begins with the old password; for the other accounts the chain begins
        // at the new one.
        openPasswordKeyboard(m_selch == 0 ? 0 : 1);
        return;
    case BtnFingerReg:
        emit sg_action(Act_RegFinger, m_selch, 0);
        return;
    case BtnFingerDel:
        if (r)
            r->fp[0] = '\0';
        return;
    case ChkSetup:
    case ChkDateTime:
    case ChkSearch:
    case ChkBackup:
    case ChkPtz:
    case ChkNetwork:
        if (r) {
            // The byte in the record is flipped, not copied from the check box. The two agree
            // because setCtrl() loaded the box from the same byte; a stored value other than 0 or
            // 1 counts as on and turns to 0.
            unsigned char *b = id == ChkSetup ? &r->setup
                             : id == ChkDateTime ? &r->datetime
                             : id == ChkSearch ? &r->search
                             : id == ChkBackup ? &r->backup
                             : id == ChkPtz ? &r->ptz
                                            : &r->network;
            *b = *b == 0 ? 1 : 0;
        }
        return;
    case BtnEvent:
    case BtnCamera:
        openSubWindow(id);
        return;
    default:
        TSetupPage::sl_btnclicked(id, state);
        return;
    }
}

void TSetupUser::openSubWindow(int which)
{
    // The administrator is named by the id list, the others by their slot, such as "User 3" for
    // slot 3.
    const QString who = m_selch == 0
                            ? g_config->getdata(IDX_DATA_USER_ID).value(0)
                            : TString::textById(Str_User) + QLatin1Char(' ') + QString::number(m_selch);
    TSetupUserSubWnd *w = which == BtnEvent ? static_cast<TSetupUserSubWnd *>(m_evtWnd)
                                            : static_cast<TSetupUserSubWnd *>(m_camWnd);
    const unsigned what = which == BtnEvent ? Str_NetworkEventNotification : Str_CameraSetup;
    w->setTitle(who + QLatin1Char(' ') + TString::textById(what));
    // The window learns its account before it is shown, as the same window serves each slot in
    // turn.
    w->setUser(m_selch);
    w->moveCenter(parentWidget());
    w->show();
    w->raise();
    w->activateWindow();
}

void TSetupUser::sl_changeIndex(int id, int idx)
{
    if (id != 0)
        return;
    if (UserRecord *r = record(m_selch))
        r->autolock = idx;
}

// ---- keyboards ----

// Step 0 asks the old password (the administrator's own), 1 the new one,
// 2 its confirmation; each opens empty, masked, at most 15 characters.
void TSetupUser::openPasswordKeyboard(int step)
{
    m_pwStep = step;
    TEdit *e = m_edPw[qBound(0, step, 2)];
    e->clear();
    TSetupPage::sl_edclicked(e->m_id);
    // Replaces the index of the single edit, so that sl_reply() sees the three steps as one case
    // and m_pwStep alone tells them apart.
    m_editIdx = EditPassword;
}

void TSetupUser::sl_reply(int id, QString str)
{
    // Saved first, because closing the keyboard and opening the next one both involve m_editIdx.
    const int editIdx = m_editIdx;
    // The frame closes the keyboard's connection; nothing is stored by it.
    TSetupPage::sl_reply(1, QString());
    if (editIdx < 0 || id != 0)
        return;
    if (editIdx == EditId)
        storeId(str);
    else if (editIdx == EditPassword)
        storePassword(str);
}

void TSetupUser::storeId(const QString &str)
{
    UserRecord *r = record(m_selch);
    if (!r || m_selch == 0)
        return;
    m_edId->setText(str);
    char s[16] = {};
    toUtf8Buf(s, str, sizeof s);
    // An empty id is allowed and frees the slot. It skips the search because it would match any
    // other free slot.
    if (s[0]) {
        for (int k = 1; k < PROP_MAX_USER; ++k) {
            // Goes round the other slots and leaves out its own, so retyping the same id is not
            // refused. With 16 slots and slot 5 shown it visits 6 to 15, then 0 to 4.
            const UserRecord *other = record((m_selch + k) % PROP_MAX_USER);
            if (sameField(s, other->id, sizeof s)) {
                warn(Str_SameIdExist);
                return;
            }
        }
    }
    const bool wasEmpty = r->id[0] == '\0';
    memcpy(r->id, s, sizeof r->id);
    // The page is reloaded only when the slot turned from free to used or back: setCtrl() then
    // enables the controls, or wipes what the old account left. A mere renaming needs neither.
    if (wasEmpty != (s[0] == '\0'))
        setCtrl();
}

void TSetupUser::storePassword(const QString &str)
{
    UserRecord *r = record(m_selch);
    if (!r)
        return;
    // Holds the typed password in clear, so each way out of the switch wipes it; a new case has to
    // do the same.
    char s[16] = {};
    toUtf8Buf(s, str, sizeof s);
    switch (m_pwStep) {
    case 0:
        if (!sameField(s, r->pw, sizeof s) && !g_api.checkMasterPwd(s)) {
            wipe(s, sizeof s);
            warn(Str_ThePasswordWasNotCorrectlyConfirmed);
            return;
        }
        // Wiped before the next keyboard opens, so the old password does not outlast its step.
        wipe(s, sizeof s);
        openPasswordKeyboard(1);
        return;
    case 1:
        memcpy(m_newPw, s, sizeof m_newPw);
        wipe(s, sizeof s);
        openPasswordKeyboard(2);
        return;
    case 2:
        if (!sameField(s, m_newPw, sizeof s)) {
            wipe(s, sizeof s);
            // A mismatch ends the chain with the old password still in force; the user starts
            // again from the button.
            wipeNewPw();
            warn(Str_ThePasswordWasNotCorrectlyConfirmed);
            return;
        }
        // The only place where a typed password reaches the record, so a chain abandoned earlier
        // changes nothing.
        memcpy(r->pw, s, sizeof r->pw);
        wipe(s, sizeof s);
        wipeNewPw();
        return;
    default:
        wipe(s, sizeof s);
        return;
    }
}

void TSetupUser::warn(unsigned textId)
{
    if (!g_msgWnd)
        return;
    g_msgWnd->setType(MsgType_Ok);
    g_msgWnd->setTitle(TString::textById(Str_Warning));
    g_msgWnd->setText(TString::textById(textId));
    g_msgWnd->moveCenter(parentWidget());
    g_msgWnd->show();
    g_msgWnd->raise();
    g_msgWnd->setFocus();
}

// ---- hiding and keys ----

void TSetupUser::closeSubWindows()
{
    // Goes through the Cancel button's handler, so the window ends as if the user had cancelled.
    // Being parentless, it would not disappear with the page by itself.
    if (m_evtWnd && m_evtWnd->isVisible())
        m_evtWnd->sl_btnclicked(TSetupUserEvt::BtnCancel, 0);
    if (m_camWnd && m_camWnd->isVisible())
        m_camWnd->sl_btnclicked(TSetupUserCam::BtnCancel, 0);
}

void TSetupUser::evtHide()
{
    closeSubWindows();
    // The action of the registration button, but with -1, which is no slot; it is sent at each
    // hiding, whether or not a registration was started.
    emit sg_action(Act_RegFinger, -1, 0);
    TSetupPage::evtHide();
}

void TSetupUser::evtKeydown(int key)
{
    for (TDefWnd *w : {static_cast<TDefWnd *>(m_evtWnd), static_cast<TDefWnd *>(m_camWnd)}) {
        if (w && w->isVisible()) {
            // Posted, not sent, so the window handles the key after this method has returned; the
            // page itself does not act on it.
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            return;
        }
    }
    // The lock combo is asked before the focus moves, so that Up and Down can serve its list; true
    // means it used the key.
    if (m_cbLock->isVisible() && m_cbLock->popupKey(key))
        return;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // Up and Down are handled here because the table leads to tab 0 only. With slot 3 shown,
        // Up from the id field lands on tab 3; when no neighbour is found the tab row is the
        // fallback.
        QVector<TFocusLink> t = focusTable();
        QWidget *w = findNextFocus(key, t.data(), t.size());
        if (!w)
            w = m_tab[0];
        // Tab 0 stands for the tab of the account shown.
        if (w == m_tab[0] && m_selch > 0 && m_selch < 16)
            w = m_tab[m_selch];
        m_pressWidget = w;
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    TSetupPage::evtKeydown(key);
}

void TSetupUser::evtKeyup(int key)
{
    // The same windows in the same order as in evtKeydown(), so a release follows its press while
    // that window stays visible.
    for (TDefWnd *w : {static_cast<TDefWnd *>(m_evtWnd), static_cast<TDefWnd *>(m_camWnd)}) {
        if (w && w->isVisible()) {
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
            return;
        }
    }
    TSetupPage::evtKeyup(key);
}
