#ifndef TSETUPSTATUS_H
#define TSETUPSTATUS_H

#include "tsetuppage.h"

class QLabel;
class TCombo;

// The network status page: the MAC address, the remote clients connected
// now and the number of users of each remote service, asked of the main
// window (request 66) shortly after the page shows and on "Refresh".  It
// edits no settings.
class TSetupStatus : public TSetupPage
{
    Q_OBJECT

public:
    TSetupStatus(QWidget *parent, int id, int width, int height);

    enum { BtnRefresh = 0, BtnMenu = 1 };
    // The clients the answer and the list hold at most.
    enum { MaxClients = 50 };
    // Focus table number of the client list; "Refresh" stands in Apply's
    // place (F_Apply).
    enum { F_Clients = 0 };

    // Reply 66: the device interface's client block; null is ignored.
    void initSet(void *param) override;

    QLabel *m_mac = nullptr;
    TCombo *m_clients = nullptr;
    QLabel *m_users[3] = {};

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_show() override;

public:
    void evtShow() override;
    void evtLanguage() override;

protected:
    void createControls() override;
    void layoutControls() override;
    QVector<TFocusRow> focusRows() const override;
    // The jog with nothing focused lands on "Refresh", the arrows on the
    // client list.
    QWidget *defaultJogFocus() override;
    MenuLinks menuLinks() const override { return {F_Clients, F_Clients, F_Apply, F_Apply}; }
};

#endif
