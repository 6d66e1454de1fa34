#ifndef TSETUPCOLOR_H
#define TSETUPCOLOR_H

#include "tsetuppage.h"
#include "tvideopreview.h"

class QIcon;
class TButton;
class TSlider;

// The colour page (Display tab): brightness, contrast, saturation and hue
// of each camera input.  The selected camera shows live in a picture in
// the page; every slider move is previewed on that camera at once.  A
// camera's values can be reset or copied to every camera.  Edits COLOR.
class TSetupColor : public TSetupPage
{
    Q_OBJECT
public:
    enum { BtnCamDefault = 16, BtnApplyAll = 17, BtnDefault = 18, BtnApply = 19, BtnMenu = 20 };
    // Focus table numbers of the controls.
    enum { F_Tab = 0, F_Slider = 16, F_CamDefault = 20, F_ApplyAll };

    TSetupColor(QWidget *parent, int id, int width, int height);
    ~TSetupColor() override;

    QRect pipRect() override;
    void initCamera(void *param) override;

    // The preview area in page coordinates.
    QRect previewRect() const { return m_preview; }

    int m_selch = 0;
    int m_pipOn = 0;
    TButton *m_tab[16] = {};
    TSlider *m_sl[4] = {};
    TButton *m_btnCamDefault = nullptr;
    TButton *m_btnApplyAll = nullptr;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_valueChanged(int id, int val) override;

public:
    void evtShow() override;
    void evtHide() override;
    void evtPaint() override;
    void evtLanguage() override;
    void evtKeydown(int key) override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    void sendPreviews() override;
    QVector<TFocusRow> focusRows() const override;
    QWidget *defaultFocus() override;

private:
    bool selValid() const { return m_selch >= 0 && m_selch < cameraCount(); }
    QIcon *m_tabIcon = nullptr;
    QRect m_preview;
    QRect m_label[4];
    TVideoPreview m_video{this};
};

#endif
