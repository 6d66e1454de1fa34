#ifndef TSETUPCTRL_H
#define TSETUPCTRL_H

#include "tsetuppage.h"

class TButton;
class TCombo;

// The control devices page (Device tab): the remote-controller ID the unit
// answers to, the key beep and, on the editions with a serial system
// keyboard, its model and ID.  Edits CONTROL; no preview.
class TSetupCtrl : public TSetupPage
{
    Q_OBJECT
public:
    enum { IdRemote = 0, IdKeyboard = 1, IdKeyboardId = 2 };
    enum { BtnBuzzer = 0, BtnDefault = 1, BtnApply = 2, BtnMenu = 3 };
    // Focus table numbers of the controls (one column).
    enum { F_Remote, F_Buzzer, F_Keyboard, F_KeyboardId };

    TSetupCtrl(QWidget *parent, int id, int width, int height);

    // The editions with a serial system keyboard.
    static bool hasSystemKeyboard();

    TCombo *m_cbRemote = nullptr;
    TButton *m_chkBuzzer = nullptr;
    TCombo *m_cbKeyboard = nullptr;
    TCombo *m_cbKeyboardId = nullptr;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;

public:
    void evtLanguage() override;
    void evtPaint() override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QVector<TFocusRow> focusRows() const override;
    QWidget *defaultJogFocus() override;
};

#endif
