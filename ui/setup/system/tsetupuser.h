#ifndef TSETUPUSER_H
#define TSETUPUSER_H

#include "tsetuppage.h"

class TButton;
class TCombo;
class TEdit;
class TSetupUserCam;
class TSetupUserEvt;
struct UserRecord;

// The users page (System tab): the sixteen accounts of the group
// IDX_PROP_USER, one at a time by its tab ("admin", 1..15): ID, password,
// fingerprint, the six rights, the network events and cameras of the
// account (two sub-windows) and its automatic log-off.  Account 0 is the
// administrator, whose ID, rights and cameras are not edited here; his own
// password change asks the old password (or the device's master password)
// first.  Passwords are never shown, logged or written to debug output.
class TSetupUser : public TSetupPage
{
    Q_OBJECT

public:
    // Control ids.
    enum {
        BtnPassword = 16,
        BtnFingerReg = 17,
        BtnFingerDel = 18,
        ChkSetup = 19,
        ChkDateTime = 20,
        ChkSearch = 21,
        ChkBackup = 22,
        ChkPtz = 23,
        ChkNetwork = 24,
        BtnEvent = 25,
        BtnCamera = 26,
        BtnDefault = 27,
        BtnApply = 28,
        BtnMenu = 29,
        EditId = 0,
        EditPassword = 17   // m_editIdx while the password keyboard is open
    };
    // Focus table numbers: the 16 tabs, the ID field, then buttons 16..26
    // in id order and the "Lock" combo.
    enum { F_Tab = 0, F_Id = 16, F_Button = F_Id + 1 - BtnPassword, F_Lock = F_Button + BtnCamera + 1 };

    TSetupUser(QWidget *parent, int id, int width, int height);
    ~TSetupUser() override;

    // Shows account m_selch in the controls.
    void setCtrl();

    int m_selch = 0;
    int m_pwStep = 0;

    TButton *tab(int k) const { return k >= 0 && k < 16 ? m_tab[k] : nullptr; }
    TButton *button(int id) const;
    TEdit *idEdit() const { return m_edId; }
    TCombo *lockCombo() const { return m_cbLock; }
    TSetupUserEvt *eventWnd() const { return m_evtWnd; }
    TSetupUserCam *cameraWnd() const { return m_camWnd; }

    void closeSubWindows() override;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_reply(int id, QString str) override;

public:
    void evtHide() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override { setCtrl(); }
    QWidget *defaultFocus() override;
    QVector<TFocusRow> focusRows() const override;
    MenuLinks menuLinks() const override { return {F_Tab, F_Tab + 15, F_Apply, F_Default}; }

private:
    UserRecord *record(int idx);
    void openPasswordKeyboard(int step);
    void warn(unsigned textId);
    void storeId(const QString &str);
    void storePassword(const QString &str);
    void openSubWindow(int which);
    void wipeNewPw();

    struct RowLabel {
        QRect rect;
        unsigned textId;
    };
    QList<RowLabel> m_rowLabels;
    TButton *m_tab[16] = {};
    TEdit *m_edId = nullptr;
    // Hidden fields that carry the password keyboard's three steps.
    TEdit *m_edPw[3] = {};
    TButton *m_btn[BtnCamera + 1] = {};
    TCombo *m_cbLock = nullptr;
    QIcon *m_tabIcon = nullptr;
    TSetupUserEvt *m_evtWnd = nullptr;
    TSetupUserCam *m_camWnd = nullptr;
    char m_newPw[16] = {};
};

#endif
