/*
 * Shows values reported by the device and stores none of them. Showing the page starts a short
 * timer whose slot emits Act_InfoStatus, and "Refresh" emits the same action at once; the answer
 * arrives in initSet(), which replaces the contents of all the fields.
 */
#include "tsetupstatus.h"

#include <QLabel>
#include <QTimer>

#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tdvrapi.h"
#include "tres.h"
#include "tsetupaddrtext.h"
#include "tstring.h"

TSetupStatus::TSetupStatus(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    // "Refresh" takes Apply's place; there is no Default.
    m_idApply = BtnRefresh;
    m_idDefault = -1;
    m_idMenu = BtnMenu;
}

void TSetupStatus::createControls()
{
    auto framed = [this] {
        QLabel *l = new QLabel(this);
        l->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
        return l;
    };
    m_mac = framed();
    m_clients = new TCombo(this, 0);
    addCombo(m_clients);
    for (QLabel *&l : m_users)
        l = framed();
    addLabel(0, Str_MacAddress);
    addLabel(1, Str_ConnectedIp);
    addLabel(2, Str_WatchUser);
    addLabel(3, Str_SearchUser);
    addLabel(4, Str_SetupUser);
    setFocusControl(F_Clients, m_clients);
}

// The client list over "Refresh"; "Refresh" leads sideways to OK.
QVector<TFocusRow> TSetupStatus::focusRows() const
{
    static const TFocusRow rows[] = {
        // control  right      left       down      up
        {F_Clients, F_OwnPage, F_OwnPage, F_Apply,  F_OwnTab},
        {F_Apply,   F_Ok,      F_Ok,      F_OwnTab, F_Clients},
    };
    return rowsOf(rows);
}

QWidget *TSetupStatus::defaultJogFocus()
{
    return applyButton();
}

void TSetupStatus::layoutControls()
{
    // The MAC label is the first widget createControls() makes; while it is null there is nothing
    // to place.
    if (!m_mac)
        return;
    m_mac->setGeometry(ctrlRect(0));
    m_clients->setGeometry(ctrlRect(1));
    for (int i = 0; i < 3; ++i)
        m_users[i]->setGeometry(ctrlRect(2 + i));
}

void TSetupStatus::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (applyButton())
        applyButton()->setFitText(TString::textById(Str_Refresh));
}

void TSetupStatus::evtShow()
{
    TSetupPage::evtShow();
    QTimer::singleShot(100, this, SLOT(sl_show()));
}

void TSetupStatus::sl_show()
{
    // The timer can fire after the page was hidden again, and a hidden page asks for nothing.
    if (isVisible())
        emit sg_action(Act_InfoStatus, 0, 0);
}

void TSetupStatus::sl_btnclicked(int id, int state)
{
    // This id is also m_idApply, so it is caught here and not passed to the base class.
    if (id == BtnRefresh)
        emit sg_action(Act_InfoStatus, 0, 0);
    else
        TSetupPage::sl_btnclicked(id, state);
}

void TSetupStatus::initSet(void *param)
{
    if (!param)
        return;
    // The cast is unchecked: the caller must pass a ClientBlock.
    const TDVRAPI::ClientBlock *b = static_cast<const TDVRAPI::ClientBlock *>(param);
    m_mac->setText(deviceText(b->mac));
    for (int i = 0; i < 3; ++i)
        m_users[i]->setText(QString::asprintf("%d", b->conn[i]));
    // The count comes from the device: no more than the block holds.
    const int n = qBound(0, b->count, int(MaxClients));
    // Emptied first, or each refresh would add the clients to those of the previous answer.
    m_clients->clear();
    for (int i = 0; i < n; ++i)
        m_clients->addItem(deviceText(b->client[i]));
}
