#ifndef TSETUPSPOT_H
#define TSETUPSPOT_H

#include "tsetupdispseq.h"
#include "tsetuppage.h"

class TButton;
class TCombo;

// The spot output page (Display tab): the sequence of cameras the spot
// monitor steps through, how many it shows at a time, how long each step
// stays and whether cameras without signal are skipped.  Edits SPOT; the
// device runs the sequence once the group is applied.
class TSetupSpot : public TSetupPage
{
    Q_OBJECT
public:
    enum { BtnSkip = 0, BtnDefault = 1, BtnApply = 2, BtnMenu = 3 };
    // Focus table numbers of the controls: the column (Resolution and
    // Device on the HD spot page only), then the 16 positions, four to a
    // grid row.
    enum { F_Res, F_Device, F_Mode, F_Dwell, F_Skip, F_Pos };

    TSetupSpot(QWidget *parent, int id, int width, int height);

    // The fields both spot records share after their first one.
    struct Fields {
        int *mode;
        int *dwell;
        int *skip;
        int *orders;
    };

    TCombo *m_cbMode = nullptr;
    TCombo *m_cbDwell = nullptr;
    TButton *m_chkSkip = nullptr;
    TSeqGrid m_grid;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;

public:
    void evtLanguage() override;
    void evtPaint() override;

protected:
    // `firstRow` is the row of "Mode"; `modeId` the id of its choice (the
    // dwell choice and the sixteen positions follow).
    TSetupSpot(QWidget *parent, int id, int width, int height, int group, int firstRow, int modeId);
    virtual Fields fields();
    // The rows above "Mode" (none here).
    virtual void createTop() {}
    virtual void layoutTop() {}
    virtual void loadTop() {}
    virtual void paintTop(QPainter &p) { Q_UNUSED(p); }

    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QVector<TFocusRow> focusRows() const override;
    // The first control of the column.
    virtual int firstFocus() const { return F_Mode; }
    int cameras() const;
    QRect checkRect(int row) const;

    int m_group;
    int m_firstRow;
    int m_modeId;

private:
    QRect m_labelMode, m_labelDwell, m_labelSkip, m_labelSwitch;
};

#endif
