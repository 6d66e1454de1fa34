#ifndef TLOGIN_H
#define TLOGIN_H

#include <QRect>

#include "tdefwnd.h"
#include "tfocuslink.h"

class QIcon;
class TButton;

// Requests of the log-in window.
enum LoginRequest {
    LoginReq_Ok = 2,      // with the account chosen
    LoginReq_Cancel = 3   // the log-in was given up
};

// The log-in window (window 8): the name of one account, arrow buttons to
// step through the accounts that exist, OK and Cancel.  OK hands the chosen
// account to the main window, which asks for its password.
class TLogin : public TDefWnd
{
    Q_OBJECT
public:
    enum { BtnPrev = 0, BtnNext = 1, BtnOk = 2, BtnCancel = 3 };

    TLogin(QWidget *parent, int id, QSize size);
    ~TLogin() override;

    void init() override;
    // Presets the account shown; an index outside 0..15 becomes 0.
    void setUser(int idx);
    int user() const { return m_user; }
    TButton *button(int id) const { return id >= 0 && id < 4 ? m_btn[id] : nullptr; }
    QRect nameRect() const { return m_rcName; }

signals:
    // LoginReq_Ok with the chosen account when OK is pressed;
    // LoginReq_Cancel when the window is left without a choice.
    void sg_request(int type, int loginIdx);

public slots:
    void sl_btnclicked(int id, int state = 0);

protected:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

private:
    void fillFocus();
    void focusTo(QWidget *w);
    void cancel();
    // The next account with a name from m_user in steps of `step` (+1 or
    // -1) around the 16 slots; m_user when there is none.
    int nextUser(int step) const;

    int m_user = 0;
    TButton *m_btn[4] = {};
    QIcon *m_iconButton = nullptr;
    QIcon *m_iconLeft = nullptr;
    QIcon *m_iconRight = nullptr;
    QWidget *m_curFocus = nullptr;
    TFocusLink m_focus[4] = {};
    QRect m_rcTitle;
    QRect m_rcName;
};

#endif
