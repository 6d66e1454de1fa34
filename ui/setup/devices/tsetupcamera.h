#ifndef TSETUPCAMERA_H
#define TSETUPCAMERA_H

#include "tsetuppage.h"

class QLabel;
class TButton;
class TCombo;
class TEdit;

// The Camera page: per camera its name, whether it is disabled and whether
// it is covert (settings group CAMERA), with the video signal the device
// detects on the selected camera.  Enabling a camera is held to the
// recording frame budget like every other recording change.
class TSetupCamera : public TSetupPage
{
    Q_OBJECT
public:
    // Focus table numbers of the controls.
    enum { F_Tab = 0, F_Signal = 16, F_Name, F_Disable, F_Covert, F_Show43 };

    TSetupCamera(QWidget *parent, int id, int w, int h);

    void init(QPixmap *background) override;
    // Reply 46: the camera signal table (16 TDVRAPI::CamSignal).
    void initCamera(void *param) override;
    // 1 (the warning shown) while the edit copy's recording set-ups are over
    // the frame budget with the cameras this page leaves enabled.
    int checkMaxFps() override;

    void evtShow() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtLanguage() override;

    int selectedCamera() const { return m_selch; }
    TButton *tab(int k) const { return k >= 0 && k < 16 ? m_tab[k] : nullptr; }
    TEdit *nameEdit() const { return m_name; }
    QLabel *detectedLabel() const { return m_detected; }
    TButton *disableCheck() const { return m_disable; }
    TButton *covertCheck() const { return m_covert; }
    TButton *show43Check() const { return m_show43; }
    TCombo *signalCombo() const { return m_signal; }

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_edclicked(int id) override;
    void sl_reply(int id, QString str) override;
    void sl_show() override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QVector<TFocusRow> focusRows() const override;
    MenuLinks menuLinks() const override { return {F_Tab, F_Tab + 15, F_Apply, F_Default}; }

private:
    void setCtrl();
    bool validCamera() const { return m_selch >= 0 && m_selch < cameraCount(); }
    void showBudgetWarning();

    TButton *m_tab[16] = {};
    TCombo *m_signal = nullptr;
    QLabel *m_detected = nullptr;
    TEdit *m_name = nullptr;
    TButton *m_disable = nullptr;
    TButton *m_covert = nullptr;
    TButton *m_show43 = nullptr;
    int m_selch = 0;
    int m_kbTarget = -1;
};

#endif
