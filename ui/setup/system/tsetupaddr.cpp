#include "tsetupaddr.h"

#include <QDebug>
#include <QSignalBlocker>

#include <cstddef>

#include "propgroups.h"
#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tedit.h"
#include "tres.h"
#include "tsetupaddrtext.h"
#include "tstring.h"

TSetupAddr::TSetupAddr(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_groups = {IDX_PROP_NETADDR};
    m_idDefault = BtnDefault;
    m_idApply = BtnApply;
    m_idMenu = BtnMenu;
}

PropNetAddr *TSetupAddr::record()
{
    return static_cast<PropNetAddr *>(g_config->getgroup(IDX_PROP_NETADDR, 0));
}

void TSetupAddr::createControls()
{
    for (int i = 0; i < EditCount; ++i)
        m_edit[i] = new TEdit(this, i, 1);
    m_edit[EdPppPw]->setType(1);
    m_cbType = new TCombo(this, 0);
    addCombo(m_cbType);
    m_chkDhcp = makeCheck(BtnDhcp);
    m_chkDnsAuto = makeCheck(BtnDnsAuto);
    for (int i : {int(EdPppId), int(EdPppPw), int(EdPppIp), int(EdPppDns)})
        m_edit[i]->setVisible(false);

    const int g = IDX_PROP_NETADDR;
    addTextField(m_edit[EdName], Field_Text, Str_TypeDvrName, 31, g, offsetof(PropNetAddr, dvr_name), 32);
    addTextField(m_edit[EdIp], Field_Ip, Str_TypeIp, 0, g, offsetof(PropNetAddr, ip), 32);
    addTextField(m_edit[EdMask], Field_Ip, Str_TypeSubnetMask, 0, g, offsetof(PropNetAddr, mask), 32);
    addTextField(m_edit[EdGate], Field_Ip, Str_TypeGateway, 0, g, offsetof(PropNetAddr, gate), 32);
    addTextField(m_edit[EdDns], Field_Ip, Str_TypeDnsIp, 0, g, offsetof(PropNetAddr, dns), 32);
    addTextField(m_edit[EdPppId], Field_Text, Str_TypeId, 63, g, offsetof(PropNetAddr, pppid), 64);
    addTextField(m_edit[EdPppPw], Field_Password, Str_TypePassword, 63, g, offsetof(PropNetAddr, ppppw), 64);
    addTextField(m_edit[EdPppDns], Field_Ip, Str_TypeDnsIp, 0, g, offsetof(PropNetAddr, dns), 32);

    addLabel(0, Str_DvrName);
    addLabel(1, Str_Type);
    addLabel(2, Str_Dhcp, m_chkDhcp);
    addLabel(3, Str_Ip, m_edit[EdIp]);
    addLabel(4, Str_SubnetMask, m_edit[EdMask]);
    addLabel(5, Str_Gateway, m_edit[EdGate]);
    addLabel(6, Str_DnsAuto, m_chkDnsAuto);
    addLabel(7, Str_DnsIp, m_edit[EdDns]);
    addLabel(2, Str_Id, m_edit[EdPppId]);
    addLabel(3, Str_Password, m_edit[EdPppPw]);
    addLabel(4, Str_Ip, m_edit[EdPppIp]);
    addLabel(5, Str_DnsIp, m_edit[EdPppDns]);

    QWidget *const focus[] = {m_edit[EdName], m_cbType,        m_chkDhcp,        m_edit[EdIp],
                              m_edit[EdMask], m_edit[EdGate], m_chkDnsAuto,     m_edit[EdDns],
                              m_edit[EdPppId], m_edit[EdPppPw], m_edit[EdPppIp], m_edit[EdPppDns]};
    setFocusControls(F_Name, focus, 12);
}

// One column; the rows of the other connection type are hidden.
QVector<TFocusRow> TSetupAddr::focusRows() const
{
    return columnRows(F_Name, F_PppDns);
}

QWidget *TSetupAddr::defaultJogFocus()
{
    return m_chkDhcp;
}

void TSetupAddr::layoutControls()
{
    if (!m_cbType)
        return;
    m_edit[EdName]->setGeometry(ctrlRect(0));
    m_cbType->setGeometry(ctrlRect(1));
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    const QRect r2 = ctrlRect(2), r6 = ctrlRect(6);
    m_chkDhcp->setGeometry(r2.x(), r2.y() + (r2.height() - check.height()) / 2, check.width(), check.height());
    m_chkDnsAuto->setGeometry(r6.x(), r6.y() + (r6.height() - check.height()) / 2, check.width(), check.height());
    m_edit[EdIp]->setGeometry(ctrlRect(3));
    m_edit[EdMask]->setGeometry(ctrlRect(4));
    m_edit[EdGate]->setGeometry(ctrlRect(5));
    m_edit[EdDns]->setGeometry(ctrlRect(7));
    m_edit[EdPppId]->setGeometry(ctrlRect(2));
    m_edit[EdPppPw]->setGeometry(ctrlRect(3));
    m_edit[EdPppIp]->setGeometry(ctrlRect(4));
    m_edit[EdPppDns]->setGeometry(ctrlRect(5));
}

void TSetupAddr::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (!m_cbType)
        return;
    const QSignalBlocker block(m_cbType);
    m_cbType->clear();
    m_cbType->addItems(g_config->getdata(IDX_DATA_NET_TYPE));
}

// Every control from the record.  The address fields show the record's
// fixed addresses; while DHCP or PPPoE assigns them, askAddresses then puts
// the unit's own over them, so no field keeps a text of an earlier state.
void TSetupAddr::refresh()
{
    const PropNetAddr *a = record();
    if (!a)
        return;
    m_edit[EdName]->setText(deviceText(a->dvr_name));
    {
        const QSignalBlocker block(m_cbType);
        m_cbType->setCurrentIndex(a->type);
    }
    const bool dhcp = a->dhcp != 0;
    if (a->type == 0) {
        m_chkDhcp->setChecked(dhcp);
        m_chkDnsAuto->setEnabled(dhcp);
        m_chkDnsAuto->setChecked(dhcp && a->dnsauto);
        m_edit[EdDns]->setEnabled(!(dhcp && a->dnsauto));
        m_edit[EdDns]->setText(deviceText(a->dns));
        m_edit[EdIp]->setText(deviceText(a->ip));
        m_edit[EdMask]->setText(deviceText(a->mask));
        m_edit[EdGate]->setText(deviceText(a->gate));
        for (int i : {int(EdPppId), int(EdPppPw), int(EdPppIp), int(EdPppDns)})
            m_edit[i]->setVisible(false);
        m_chkDhcp->setVisible(true);
        m_chkDnsAuto->setVisible(true);
        for (int i : {int(EdIp), int(EdMask), int(EdGate)}) {
            m_edit[i]->setVisible(true);
            m_edit[i]->setEnabled(!dhcp);
        }
        m_edit[EdDns]->setVisible(true);
    } else if (a->type == 1) {
        m_edit[EdPppId]->setText(deviceText(a->pppid));
        m_edit[EdPppPw]->setText(deviceText(a->ppppw));
        m_edit[EdPppDns]->setText(deviceText(a->dns));
        m_edit[EdPppIp]->clear();
        m_chkDhcp->setVisible(false);
        m_chkDnsAuto->setVisible(false);
        for (int i : {int(EdIp), int(EdMask), int(EdGate), int(EdDns)})
            m_edit[i]->setVisible(false);
        for (int i : {int(EdPppId), int(EdPppPw), int(EdPppIp), int(EdPppDns)})
            m_edit[i]->setVisible(true);
        m_edit[EdPppIp]->setEnabled(false);
    }
    update();
}

void TSetupAddr::askAddresses()
{
    const PropNetAddr *a = record();
    if (a && ((a->type == 0 && a->dhcp) || a->type == 1))
        emit sg_action(Act_InfoDhcp, 0, 0);
}

void TSetupAddr::loadControls()
{
    refresh();
    askAddresses();
}

void TSetupAddr::initSet(void *param)
{
    if (!param)
        return;
    const TDVRAPI::NetText *t = static_cast<const TDVRAPI::NetText *>(param);
    const PropNetAddr *a = record();
    if (!a)
        return;
    if (a->type == 0 && a->dhcp) {
        qDebug("TSetupAddr::initSet.. ip:%s", qPrintable(deviceText(t->ip)));
        m_edit[EdIp]->setText(deviceText(t->ip));
        m_edit[EdMask]->setText(deviceText(t->mask));
        m_edit[EdGate]->setText(deviceText(t->gate));
        if (a->dnsauto)
            m_edit[EdDns]->setText(deviceText(t->dns));
    } else if (a->type == 1) {
        m_edit[EdPppIp]->setText(deviceText(t->ip));
    }
}

void TSetupAddr::sl_changeIndex(int id, int idx)
{
    PropNetAddr *a = record();
    if (id != 0 || idx < 0 || !a)
        return;
    a->type = short(idx);
    refresh();
    keyMatch();
    askAddresses();
}

void TSetupAddr::sl_btnclicked(int id, int state)
{
    PropNetAddr *a = record();
    if (!a)
        return;
    switch (id) {
    case BtnDhcp:
        // The addresses DHCP assigned become the fixed ones.
        if (a->dhcp) {
            storeText(a->ip, m_edit[EdIp]->text());
            storeText(a->mask, m_edit[EdMask]->text());
            storeText(a->gate, m_edit[EdGate]->text());
        }
        a->dhcp = a->dhcp == 0 ? 1 : 0;
        refresh();
        askAddresses();
        break;
    case BtnDnsAuto:
        a->dnsauto = a->dnsauto == 0 ? 1 : 0;
        refresh();
        askAddresses();
        break;
    case BtnDefault:
        g_config->setdefault(IDX_PROP_NETADDR);
        refresh();
        keyMatch();
        askAddresses();
        break;
    default:
        TSetupPage::sl_btnclicked(id, state);
        break;
    }
}
