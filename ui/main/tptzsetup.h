#ifndef TPTZSETUP_H
#define TPTZSETUP_H

#include <QRect>

#include "tdefwnd.h"
#include "tfocuslink.h"

class QIcon;
class TButton;
class TCombo;
class TEdit;

// The PTZ setup panel of the PTZ window (its window 1), a modal top-level
// panel over the PRESET record of one camera: pan and tilt speed, tour
// dwell, the tour switch and its 32 steps, and the 32 presets (on flag and
// name), eight to a page.  Preset switches, names and clears change the edit
// copy at once; speeds, dwell, tour switch and steps are taken at OK.  OK
// reports 22, CANCEL (the edit copy of the group put back) 23.
class TPtzsetup : public TDefWnd
{
    Q_OBJECT
public:
    enum {
        BtnPage = 0,        // 0..3
        BtnTour = 4,
        BtnEnable = 5,      // 5..12
        BtnClear = 13,      // 13..20
        BtnClearAll = 21,
        BtnOk = 22,
        BtnCancel = 23,
        ButtonCount = 24,
        StepCount = 32,
        FocusCount = 67
    };

    TPtzsetup(QWidget *parent, int id, QSize size);
    ~TPtzsetup() override;

    void setChannel(int ch) { m_ch = ch; }

    void init() override;
    void createControls();
    void layoutControls();
    void buildFocusLinks();
    void collectValues();
    void showPresetPage();

    TButton *m_btn[ButtonCount] = {};
    TCombo *m_cbPan = nullptr;
    TCombo *m_cbTilt = nullptr;
    TCombo *m_cbDwell = nullptr;
    TCombo *m_cbStep[StepCount] = {};
    TEdit *m_edName[8] = {};
    TFocusLink m_focusLinks[FocusCount] = {};
    int m_ch = 0;
    int m_page = 0;
    int m_editRow = 0;

    void evtLanguage() override;

signals:
    void sg_request(int code);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_changeIndex(int id, int index);
    void sl_edclicked(int row);
    void sl_reply(int idx, QString text);

protected:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;

private:
    void clearPreset(int preset);
    TCombo *combo(int i) const;   // pan, tilt, dwell, steps 1..32

    QIcon *m_pageIcon = nullptr;
    QIcon *m_checkIcon = nullptr;
    QIcon *m_okIcon = nullptr;
    QRect m_rcPan, m_rcTilt, m_rcDwell, m_rcTour, m_rcSteps;
    QRect m_rcRow[8];
    int m_dwellFilled = 0;
    int m_naming = 0;   // 1 while the keyboard asks for a name for us
};

#endif
