#ifndef TSETUPPORT_H
#define TSETUPPORT_H

#include "tsetuppage.h"

class QLabel;
class TButton;
class TEdit;
struct PropNetPort;

// The network ports page: the ports of the watch, search and setup services
// and of the web server, checked against the factory range and against the
// web port, and UPnP forwarding with its test and last result.
class TSetupPort : public TSetupPage
{
    Q_OBJECT

public:
    TSetupPort(QWidget *parent, int id, int width, int height);

    enum { EdWatch = 0, EdSearch = 1, EdSetup = 2, EdWeb = 3, EditCount = 4 };
    enum { BtnUpnp = 0, BtnDefault = 1, BtnApply = 2, BtnMenu = 3, BtnTest = 4 };
    // Focus table numbers: the four ports, the check box, the test (one
    // column).
    enum { F_Edit = 0, F_Upnp = EditCount, F_Test };

    // Reply 62: a QString with the last UPnP result.
    void initSet(void *param) override;
    // 1 when `value` may be stored in port field `field` of `p` with the
    // factory range [portMin, portMax] and the factory web port.
    static bool portAccepted(int field, int value, const PropNetPort &p, int portMin, int portMax, int portWeb);

    TEdit *m_edit[EditCount] = {};
    TButton *m_chkUpnp = nullptr;
    TButton *m_btnTest = nullptr;
    QLabel *m_result = nullptr;

public slots:
    void sl_btnclicked(int id, int state) override;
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
    // The jog with nothing focused lands on the UPnP check box.
    QWidget *defaultJogFocus() override;

private:
    static PropNetPort *record();
    void refresh();
    QRect m_rcStatus;
};

#endif
