#ifndef TSETUPDDNS_H
#define TSETUPDDNS_H

#include <QByteArray>

#include "tsetuppage.h"

class QLabel;
class TButton;
class TCombo;
class TEdit;
struct PropNetDdns;

// The DDNS page: the dynamic-DNS provider, the values it needs, the host
// name the unit registers (built from the MAC address for the providers
// that give the unit a name of their own), the renewal interval, a test
// registration and the last result.  The account password is never
// written to debug output.
class TSetupDdns : public TSetupPage
{
    Q_OBJECT

public:
    TSetupDdns(QWidget *parent, int id, int width, int height);

    enum { EdPort = 1, EdServer = 2, EdDomain = 3, EdId = 4, EdPw = 5 };
    enum { ComboType = 0, ComboDur = 1 };
    enum { BtnTest = 0, BtnDefault = 1, BtnApply = 2, BtnMenu = 3 };
    // Focus table numbers of the controls (one column).
    enum { F_Type, F_Server, F_Port, F_Domain, F_Id, F_Pw, F_Dur, F_Test };

    // The host name built from the MAC text `mac` for the server `server`
    // (empty for an empty server), at most 99 bytes.  Octets the MAC text
    // lacks count as empty.  The providers and their labels are
    // DdnsProvider's.
    static QByteArray hostFromMac(const QByteArray &mac, const QByteArray &server);

    // Reply 64: a QString with the last registration or test result.
    void initSet(void *param) override;
    // Every control from the record, with the provider's rules.
    void setCtrl();
    // The position of the record's provider in the provider list, 0 for
    // none; a name stored cut to its field is found by its cut form.
    int typeIndex() const;

    TCombo *m_cbType = nullptr;
    TCombo *m_cbDur = nullptr;
    TEdit *m_edServer = nullptr;
    TEdit *m_edPort = nullptr;
    TEdit *m_edDomain = nullptr;
    TEdit *m_edId = nullptr;
    TEdit *m_edPw = nullptr;
    TButton *m_btnTest = nullptr;
    QLabel *m_status = nullptr;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_edclicked(int id) override;
    void sl_reply(int id, QString str) override;
    void sl_show() override;

public:
    void evtShow() override;
    void evtPaint() override;
    void evtLanguage() override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QVector<TFocusRow> focusRows() const override;
    // The jog with nothing focused lands on the test, the arrows on the
    // provider list.
    QWidget *defaultJogFocus() override;

private:
    static PropNetDdns *record();
    // Rebuilds `domain` from `server` and the MAC text and shows it.
    void rebuildDomain(PropNetDdns *d);
    QRect m_rcStatus;
};

#endif
