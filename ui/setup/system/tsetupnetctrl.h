#ifndef TSETUPNETCTRL_H
#define TSETUPNETCTRL_H

#include "tsetuppage.h"

class TButton;
class TCombo;

// The network streaming page: per camera whether it is streamed and the
// resolution, frame rate and quality of its high and low network streams,
// with the bit rates of all streams and the frame load of every encoder
// chip against the chip's limit.  While a chip is over its limit the page
// refuses "Apply" and the setup menu keeps the user on the page.
class TSetupNetCtrl : public TSetupPage
{
    Q_OBJECT

public:
    TSetupNetCtrl(QWidget *parent, int id, int width, int height);
    ~TSetupNetCtrl() override;

    enum { CameraButtons = 16, BtnOn = 16, BtnApplyAll = 17, BtnDefault = 18, BtnApply = 19, BtnMenu = 20 };
    enum { ComboHiRes = 0, ComboHiFps = 1, ComboHiQuality = 2, ComboLoRes = 3, ComboLoFps = 4,
           ComboLoQuality = 5, ComboCount = 6 };
    // Focus table numbers: the camera buttons, the check box, the high
    // resolution with "Apply All" beside it, then the other five combos.
    enum { F_Cam = 0, F_On = CameraButtons, F_HiRes, F_ApplyAll, F_HiFps, F_HiQuality, F_LoRes, F_LoFps,
           F_LoQuality };

    // Reply 46: refreshes the camera shown (its input may have changed).
    void initCamera(void *param) override;
    // 1, after the warning, when some chip is over its limit; else 0.
    int checkMaxFps() override;
    // Whether some chip's frame load (edit copy) exceeds its limit.
    static bool isOverLimit();
    // The bit rate of all high (1) or all low (0) streams in Kbps.
    static double totalNetBwKbps(int high);
    // "L0/L1 (limit) (resolution)": the chip loads against the limit.
    static QString totalText();

    int m_ch = 0;
    TButton *m_btnCam[CameraButtons] = {};
    TButton *m_chkOn = nullptr;
    TButton *m_btnApplyAll = nullptr;
    TCombo *m_combo[ComboCount] = {};

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_show() override;

public:
    void evtShow() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtLanguage() override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QVector<TFocusRow> focusRows() const override;

private:
    int videos() const;
    void refreshCamera();
    void fillCombos(bool fps);
    void showWarning();
    void repaintValues();
    QIcon *m_tabIcon = nullptr;
    QRect m_rcOn, m_rcBw[2], m_rcTotal;
    QRect m_rcLabel[9];
};

#endif
