#ifndef TSETUPRECORD_H
#define TSETUPRECORD_H

#include "tconfig.h"
#include "tsetuppage.h"

class QIcon;
class QPainter;
class TButton;
class TCombo;

// What the record page and the record-group page share: a per-camera
// recording set-up (16 PropRecordItem and one time-stamp switch) edited one
// camera at a time with the camera buttons, nine detail controls enabled by
// the recording type, "Apply All", the frame-rate load of the chips against
// the encoders' budget ("Total") and the estimated recording days.  Apply
// and leaving the page are refused while the set-up is over budget.
//
// Button ids: 0 Timestamp, 1..16 cameras, 17 Apply All, 18 Audio Rec,
// 19 Default, 20 Apply, 21 Menu (hidden).  The detail combos (recording
// type, continuous resolution, rate, quality, event resolution, rate,
// quality, duration, pre-alarm) have ids m_comboBase + 0..8.
class TSetupRecordBase : public TSetupPage
{
    Q_OBJECT
public:
    enum { BtnTimestamp = 0, BtnCamera = 1, BtnApplyAll = 17, BtnAudio = 18, BtnDefault = 19,
           BtnApply = 20, BtnMenu = 21 };
    enum { CmbRecType = 0, CmbContRes, CmbContFps, CmbContQuality, CmbEvtRes, CmbEvtFps,
           CmbEvtQuality, CmbDuration, CmbPreAlarm, DetailCombos };
    // Focus table numbers of the controls (the group combo on the group
    // page only); F_Detail + k is detail combo k.
    enum { F_Timestamp, F_Group, F_Cam, F_ApplyAll = F_Cam + PROP_MAX_CH, F_Audio, F_Detail };

    TSetupRecordBase(QWidget *parent, int id, int width, int height, int comboBase);
    ~TSetupRecordBase() override;

    using TSetupPage::init;
    void init(QPixmap *background) override;

    // The reply to the camera check: the lists follow the capabilities.
    void initCamera(void *param) override;
    // The reply to the storage information (TDVRAPI::StrgSummary).
    void initSet(void *param) override;

    // Selected camera 0..15.
    int m_selch = 0;
    // Capacity of the recording disks in bytes; 0 until the storage reply.
    double m_hddTotal = 0.0;

    // Refreshes every control for the selected camera.
    virtual void setCtrl();
    // The texts the page paints for the edited set-up.
    QString totalText();
    QString daysText();

    TButton *cameraButton(int cam) const { return cam >= 0 && cam < PROP_MAX_CH ? m_btnCam[cam] : nullptr; }
    TButton *timestampCheck() const { return m_chkTime; }
    TButton *audioCheck() const { return m_chkAudio; }
    TButton *applyAllButton() const { return m_btnApplyAll; }
    TCombo *detailCombo(int k) const { return k >= 0 && k < DetailCombos ? m_cmb[k] : nullptr; }

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_show() override;
    void sl_fromMsg(int id) override;

protected:
    // The items edited (RECORD, or the selected record group), edit copy.
    virtual PropRecordItem *items() = 0;
    virtual int *timestampField() = 0;
    // The settings group Default resets.
    virtual int group() const = 0;
    // The set-up shown is over budget (colours "Total").
    virtual bool shownOver() = 0;
    // 1 when Apply or leaving must be refused (the warning shown).
    virtual int refuse() = 0;
    // Extra controls of a derived page, created before the detail combos.
    virtual void createExtra() {}
    // Rows taken by the extra controls between Timestamp and the cameras.
    virtual void layoutExtra(int y, int rowH) { Q_UNUSED(y); Q_UNUSED(rowH); }
    virtual void extraLanguage() {}
    virtual void paintExtraLabels(QPainter &p) { Q_UNUSED(p); }

    void createControls() override;
    void layoutControls() override;
    void loadControls() override { setCtrl(); }
    // From Rec Type down; each page puts its rows above the cameras first.
    QVector<TFocusRow> focusRows() const override;
    // Where an arrow or the jog finds nothing: the first camera button.
    QWidget *defaultFocus() override;

public:
    void evtShow() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtLanguage() override;

protected:
    bool validCamera() const;
    void repaintValues();
    QRect rowRect(int row) const;

    // Geometry, in metric and size ids.
    struct Geometry {
        int camY;        // camera row
        int camSize;     // size id of the first camera button
        int tsY;         // Timestamp row
        int rowH;        // row height
        int gap;         // between rows
        int recTypeStep; // from the row above the cameras to Rec Type
        int frameY;
        int frameH;
        int extraRows;   // rows between Timestamp and the cameras
    };
    Geometry m_geo;
    int m_comboBase;

    TButton *m_chkTime = nullptr;
    TButton *m_chkAudio = nullptr;
    TButton *m_btnApplyAll = nullptr;
    TButton *m_btnCam[PROP_MAX_CH] = {};
    TCombo *m_cmb[DetailCombos] = {};
    QIcon *m_tabIcon = nullptr;

    // Painted rectangles.
    QRect m_contHead, m_evtHead, m_totalLabel, m_totalRect, m_daysLabel, m_daysRect, m_frame;
};

// Setup page 10: the recording set-up used while the week schedule is off
// (settings group RECORD).
class TSetupRecord : public TSetupRecordBase
{
    Q_OBJECT
public:
    TSetupRecord(QWidget *parent, int id, int width, int height);

    // Load of chip `chip` for RECORD of the edit copy.
    double chipRate(int chip);
    int isOverBudget();
    // 1 (stay, the warning shown) or 0.
    int checkMaxFps() override;
    double recordDays();

protected:
    PropRecordItem *items() override;
    int *timestampField() override;
    int group() const override { return IDX_PROP_RECORD; }
    bool shownOver() override { return isOverBudget() != 0; }
    int refuse() override { return checkMaxFps(); }
    QVector<TFocusRow> focusRows() const override;
};

#endif
