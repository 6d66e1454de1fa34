#ifndef TSETUPDISP_H
#define TSETUPDISP_H

#include "tsetupdispseq.h"
#include "tsetuppage.h"

class TButton;
class TCombo;
class TSlider;

// The display page (Display tab): the main output's resolution and, with
// an HD spot output, its device; the dwell time of the live sequence and
// whether it skips cameras without signal; the camera at each of the 16
// display positions; and, with a spot output, the monitor colour
// (previewed at once).  Edits DISPLAY.  A new resolution or device is only
// stored here: it takes effect, with a question, when the group is applied.
class TSetupDisp : public TSetupPage
{
    Q_OBJECT
public:
    enum { IdRes = 0, IdDevice = 1, IdDwell = 2, IdFirstPos = 3 };
    enum { BtnSkip = 1, BtnDefault = 2, BtnApply = 3, BtnMenu = 4 };
    // Focus table numbers of the controls: the 16 positions, four to a
    // grid row, and the four sliders.
    enum { F_Res, F_Device, F_Dwell, F_Skip, F_Pos, F_Slider = F_Pos + 16 };

    TSetupDisp(QWidget *parent, int id, int width, int height);

    // The monitor colour item a slider previews (0 brightness, 3 contrast,
    // 1 saturation, 2 hue).
    static int colourItem(int slider);

    TCombo *m_cbRes = nullptr;
    TCombo *m_cbDevice = nullptr;
    TCombo *m_cbDwell = nullptr;
    TButton *m_chkSkip = nullptr;
    TSeqGrid m_grid;
    TSlider *m_sl[4] = {};

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_valueChanged(int id, int val) override;

public:
    void evtLanguage() override;
    void evtPaint() override;

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    void sendPreviews() override;
    QVector<TFocusRow> focusRows() const override;

private:
    int cameras() const;
    QRect rowRect(int row) const;
    QRect m_rowLabel[12];
    int m_switchRow = 0;
};

#endif
