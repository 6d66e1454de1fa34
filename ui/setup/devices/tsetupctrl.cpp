/*
 * Edits the remote-controller ID, the key beep and the system keyboard's model and ID in copy 0 of
 * the control settings group. loadControls copies the group to the controls, and the two slots
 * write each change straight back. The keyboard rows depend on the edition: layoutControls shows
 * or hides them, and evtPaint follows that state for their label.
 */
#include "tsetupctrl.h"

#include <QPainter>
#include <QSignalBlocker>

#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdefault.h"
#include "texthelpers.h"
#include "tres.h"
#include "tstring.h"

namespace {

PropControl *control()
{
    return static_cast<PropControl *>(g_config->getgroup(IDX_PROP_CONTROL, 0));
}

// Replaces the texts after a language change but keeps the chosen entry. Without the blocker,
// clearing the list could reach sl_changeIndex and overwrite the setting. An index that no longer
// exists is dropped: 3 in a list that now has 3 entries fails the test.
void refill(TCombo *c, const QStringList &items)
{
    const QSignalBlocker hold(c);
    const int keep = c->currentIndex();
    c->clear();
    c->addItems(items);
    if (keep >= 0 && keep < c->count())
        c->setCurrentIndex(keep);
}

} // namespace

TSetupCtrl::TSetupCtrl(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_groups = {IDX_PROP_CONTROL};
    m_idApply = BtnApply;
    m_idDefault = BtnDefault;
    m_idMenu = BtnMenu;
}

bool TSetupCtrl::hasSystemKeyboard()
{
    const int oem = TDefault::currentOem();
    return oem == 6 || oem == 12;
}

void TSetupCtrl::createControls()
{
    m_cbRemote = new TCombo(this, IdRemote);
    m_chkBuzzer = makeCheck(BtnBuzzer);
    m_cbKeyboard = new TCombo(this, IdKeyboard);
    m_cbKeyboardId = new TCombo(this, IdKeyboardId);
    for (TCombo *c : {m_cbRemote, m_cbKeyboard, m_cbKeyboardId})
        addCombo(c);
    // The order must match the enum from F_Remote to F_KeyboardId, as the place in this array
    // gives the focus number.
    QWidget *const focus[] = {m_cbRemote, m_chkBuzzer, m_cbKeyboard, m_cbKeyboardId};
    setFocusControls(F_Remote, focus, 4);
}

// One column; the keyboard rows are hidden outside the editions that have
// them.
QVector<TFocusRow> TSetupCtrl::focusRows() const
{
    return columnRows(F_Remote, F_KeyboardId);
}

// The labels, narrowed where they do not fit; "System Keyboard" only with
// its rows.
void TSetupCtrl::evtPaint()
{
    TSetupPage::evtPaint();
    QPainter p(this);
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    const int flags = Qt::AlignRight | Qt::AlignVCenter;
    drawFittedText(&p, labelRect(0), flags, TString::textById(Str_RemoteControllerId));
    drawFittedText(&p, labelRect(1), flags, TString::textById(Str_KeyBuzzer));
    // isHidden looks at the combo's own hidden flag, set by layoutControls, and not at whether its
    // parents are on screen.
    if (!m_cbKeyboard->isHidden())
        drawFittedText(&p, labelRect(2), flags, TString::textById(Str_SystemKeyboard));
}

void TSetupCtrl::layoutControls()
{
    if (!m_cbRemote)
        return;
    m_cbRemote->setGeometry(ctrlRect(0));
    const QRect r = ctrlRect(1);
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    m_chkBuzzer->setGeometry(r.x(), r.y() + (r.height() - check.height()) / 2, check.width(), check.height());
    m_cbKeyboard->setGeometry(ctrlRect(2));
    m_cbKeyboardId->setGeometry(ctrlRect(3));
    // The keyboard combos exist and are loaded in all editions; hiding them is what removes the
    // rows, so the other methods need no edition test.
    const bool kbd = hasSystemKeyboard();
    m_cbKeyboard->setVisible(kbd);
    m_cbKeyboardId->setVisible(kbd);
}

void TSetupCtrl::evtLanguage()
{
    TSetupPage::evtLanguage();
    refill(m_cbRemote, g_config->getdata(IDX_DATA_REMOTE_ID));
    refill(m_cbKeyboard, g_config->getdata(IDX_DATA_SYS_KEYBOARD));
    refill(m_cbKeyboardId, g_config->getdata(IDX_DATA_CTRL_ID));
}

void TSetupCtrl::loadControls()
{
    const PropControl *c = control();
    m_cbRemote->setCurrentIndex(c->dvrid);
    m_chkBuzzer->setChecked(c->keybuzzer != 0);
    m_cbKeyboard->setCurrentIndex(c->control);
    m_cbKeyboardId->setCurrentIndex(c->controlid);
}

void TSetupCtrl::sl_changeIndex(int id, int idx)
{
    // A combo without a selection reports -1, which must not end up in the settings.
    if (idx < 0)
        return;
    PropControl *c = control();
    switch (id) {
    case IdRemote:
        c->dvrid = idx;
        break;
    case IdKeyboard:
        c->control = idx;
        break;
    case IdKeyboardId:
        c->controlid = idx;
        break;
    default:
        break;
    }
}

void TSetupCtrl::sl_btnclicked(int id, int state)
{
    if (id == BtnBuzzer) {
        PropControl *c = control();
        // Zero becomes 1 and anything else becomes 0, so after a click the stored value is 0 or 1
        // whatever it was before.
        c->keybuzzer = c->keybuzzer == 0 ? 1 : 0;
        m_chkBuzzer->setChecked(c->keybuzzer != 0);
        return;
    }
    // Default, Apply and Menu are left to the base class, which was given their ids in the
    // constructor.
    TSetupPage::sl_btnclicked(id, state);
}

// The jog, when it finds nothing to move to, lands on the key beep; the
// arrows on the remote-controller ID (the frame's default control).
QWidget *TSetupCtrl::defaultJogFocus()
{
    return m_chkBuzzer;
}
