#ifndef TSETUPADDR_H
#define TSETUPADDR_H

#include "tsetuppage.h"

class QLabel;
class TButton;
class TCombo;
class TEdit;
struct PropNetAddr;

// The network address page: the recorder's name, the connection type
// (Ethernet with fixed addresses or DHCP, or PPPoE), the addresses and the
// PPPoE account.  While DHCP or PPPoE assigns the addresses it shows those
// the unit uses now (asked of the main window, reply 60); switching DHCP
// off keeps them as the fixed ones.
class TSetupAddr : public TSetupPage
{
    Q_OBJECT

public:
    TSetupAddr(QWidget *parent, int id, int width, int height);

    enum { EdName = 0, EdIp = 1, EdMask = 2, EdGate = 3, EdDns = 4, EdPppId = 5, EdPppPw = 6, EdPppIp = 7,
           EdPppDns = 8, EditCount = 9 };
    enum { BtnDhcp = 0, BtnDnsAuto = 1, BtnDefault = 2, BtnApply = 3, BtnMenu = 4 };
    // Focus table numbers of the controls (one column; the rows of the
    // other connection type are hidden).
    enum { F_Name, F_Type, F_Dhcp, F_Ip, F_Mask, F_Gate, F_DnsAuto, F_Dns, F_PppId, F_PppPw, F_PppIp, F_PppDns };

    // Reply 60: four texts of 64 bytes (address, mask, gateway, DNS server)
    // as the unit uses them now; null is ignored.
    void initSet(void *param) override;

    TEdit *m_edit[EditCount] = {};
    TCombo *m_cbType = nullptr;
    TButton *m_chkDhcp = nullptr;
    TButton *m_chkDnsAuto = nullptr;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;

public:
    void evtLanguage() override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QVector<TFocusRow> focusRows() const override;
    // The jog with nothing focused lands on the DHCP check box.
    QWidget *defaultJogFocus() override;

private:
    static PropNetAddr *record();
    void refresh();
    // Asks for the unit's addresses while DHCP or PPPoE assigns them.
    void askAddresses();
};

#endif
