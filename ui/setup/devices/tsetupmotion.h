#ifndef TSETUPMOTION_H
#define TSETUPMOTION_H

#include <QPoint>
#include <QRect>

#include "tsetuppage.h"

class TButton;
class TCombo;
class TMotionGrid;

// The Motion page: per camera the motion sensitivity and the area of grid
// cells in which motion counts (settings group MOTION).  The selected
// camera's live picture runs in a picture-in-picture window under the
// motion grid, its motion trace marks the cells with motion, and every
// edit is previewed on the device at once.
class TSetupMotion : public TSetupPage
{
    Q_OBJECT
public:
    // Focus table numbers of the controls.
    enum { F_Tab = 0, F_Grid = 16, F_Sens, F_AllOn, F_AllOff, F_ApplyAll };

    TSetupMotion(QWidget *parent, int id, int w, int h);

    void init(QPixmap *background) override;
    // Reply 51: the live motion state of the traced camera (128 bytes).
    void initSet(void *state) override;
    QRect pipRect() override;
    // The menu closes (OK or CANCEL): an area previewed on the device is
    // pushed again when the settings did not change, so that the device
    // never keeps a preview the settings do not hold.
    void closeSubWindows() override;

    void evtShow() override;
    void evtHide() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtLanguage() override;
    void connectTo() override;
    void disconnectFrom() override;

    int selectedCamera() const { return m_selch; }
    bool pipOn() const { return m_pipOn != 0; }
    TMotionGrid *grid() const { return m_grid; }
    TButton *tab(int k) const { return k >= 0 && k < 16 ? m_tab[k] : nullptr; }
    TCombo *sensCombo() const { return m_sens; }
    QRect previewRect() const { return m_rcPreview; }

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_fromGrid(int type, int val1, int val2);
    void sl_timeout();

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QVector<TFocusRow> focusRows() const override;
    MenuLinks menuLinks() const override { return {F_Tab, F_Tab + 15, F_Apply, F_Default}; }

private:
    void setCtrl();
    bool validCamera() const { return m_selch >= 0 && m_selch < cameraCount(); }

    TButton *m_tab[16] = {};
    TMotionGrid *m_grid = nullptr;
    TCombo *m_sens = nullptr;
    TButton *m_allOn = nullptr;
    TButton *m_allOff = nullptr;
    TButton *m_applyAll = nullptr;
    int m_selch = 0;
    QRect m_rcLabel;
    QRect m_rcPreview;
    QPoint m_gridStart = QPoint(-1, -1);
    QPoint m_gridEnd = QPoint(-1, -1);
    int m_pipOn = 0;
    bool m_previewed = false;
};

#endif
