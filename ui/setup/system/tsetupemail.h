#ifndef TSETUPEMAIL_H
#define TSETUPEMAIL_H

#include "tsetuppage.h"

class TButton;
class TCombo;
class TEdit;
class TSetupEmailEvt;

// The e-mail page (Network tab): whether the unit e-mails on events, the
// receiver, sender, SMTP server and port, authentication, SSL, account and
// password, the interval of the notifications, a test mail and the event
// window ("Event Set").  It edits the group IDX_PROP_NETEMAIL of the edit
// copy; every control but "E-mail On" is disabled while e-mail is off.
// The password is shown masked and never written to debug output.
class TSetupEmail : public TSetupPage
{
    Q_OBJECT

public:
    enum {
        BtnOn = 0,
        BtnAuth = 1,
        BtnSsl = 2,
        BtnTest = 3,
        BtnEvent = 4,
        BtnDefault = 5,
        BtnApply = 6,
        BtnMenu = 7,
        EditTo = 0,
        EditFrom = 1,
        EditServer = 2,
        EditPort = 3,
        EditAccount = 4,
        EditPassword = 5
    };
    // Focus table numbers of the controls (one column in row order).
    enum { F_On, F_To, F_From, F_Server, F_Port, F_Auth, F_Ssl, F_Account, F_Password, F_Interval, F_Test,
           F_Event };

    TSetupEmail(QWidget *parent, int id, int width, int height);
    ~TSetupEmail() override;

    TButton *button(int id) const { return id >= 0 && id <= BtnEvent ? m_btn[id] : nullptr; }
    TEdit *edit(int id) const { return id >= 0 && id < 6 ? m_ed[id] : nullptr; }
    TCombo *durCombo() const { return m_cbDur; }
    TSetupEmailEvt *eventWnd() const { return m_evtWnd; }

    void closeSubWindows() override;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_reply(int id, QString str) override;

public:
    void evtHide() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QVector<TFocusRow> focusRows() const override;

private:
    TButton *m_btn[BtnEvent + 1] = {};
    TEdit *m_ed[6] = {};
    TCombo *m_cbDur = nullptr;
    TSetupEmailEvt *m_evtWnd = nullptr;
};

#endif
