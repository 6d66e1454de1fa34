#ifndef TSETUPPTZ_H
#define TSETUPPTZ_H

#include <QRect>

#include "tsetuppage.h"
#include "tvideopreview.h"

class TButton;
class TCombo;
class TPtzbtn;

// The PTZ page: per camera the protocol driver, the bus address and the
// baud rate of the pan-tilt-zoom camera, with a live preview of the chosen
// camera and a direction pad that moves it at once.  Every change reaches
// the device at once from the edit copy, so a setting can be tried before
// it is applied.  Viewing a camera never rewrites its settings: a driver
// that is not in the driver list is kept as it is (the choice shows
// "None").
class TSetupPtz : public TSetupPage
{
    Q_OBJECT

public:
    TSetupPtz(QWidget *parent, int id, int width, int height);
    ~TSetupPtz() override;

    enum { CameraButtons = 16, BtnDefault = 16, BtnApply = 17, BtnMenu = 18 };
    enum { ComboDriver = 0, ComboAddr = 1, ComboBaud = 2 };
    // Focus table numbers of the controls.
    enum { F_Cam = 0, F_Driver = CameraButtons, F_Addr, F_Baud, F_Pad };

    QRect pipRect() override;

    int m_selch = 0;       // the camera shown, 0-based
    int m_pipOn = 0;       // 1 while the page has asked for the preview
    QRect m_rcPip;         // the preview rectangle (page coordinates)
    TButton *m_btnCam[CameraButtons] = {};
    TCombo *m_cbDriver = nullptr;
    TCombo *m_cbAddr = nullptr;
    TCombo *m_cbBaud = nullptr;
    TPtzbtn *m_pad = nullptr;
    QRect m_rcLabel[3];

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_ptzclicked(int state, int key);
    // Starts the preview, or ends it while it runs.
    void sl_timeout();

public:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QVector<TFocusRow> focusRows() const override;
    MenuLinks menuLinks() const override { return {F_Cam, F_Cam + CameraButtons - 1, F_Apply, F_Default}; }

private:
    int videos() const;
    void setCtrl();
    void fillDrivers();
    void selectCamera(int ch);
    QIcon *m_tabIcon = nullptr;
    bool m_padPressed = false;
    TVideoPreview m_video{this};
};

#endif
