#ifndef TSETUPGROUP_H
#define TSETUPGROUP_H

#include "tsetuprecord.h"

// Setup page 11: the four record groups "A" to "D" that the week schedule
// selects (settings group GROUP), each a per-camera recording set-up edited
// as on the record page.  Combo 0 picks the group shown; the detail combos
// are 1..9.  Apply and leaving test every group; the answer to the warning
// shows the first group over budget.
class TSetupGroup : public TSetupRecordBase
{
    Q_OBJECT
public:
    TSetupGroup(QWidget *parent, int id, int width, int height);

    void init(QPixmap *background) override;

    // Selected record group 0..3 and the number of groups.
    int m_selgroup = 0;
    int m_groupCount = 4;

    void setCtrl() override;
    // Load of chip `chip` for record group `group` of the edit copy.
    double chipRate(int group, int chip);
    int isOverBudget(int group);
    // The first group over budget, -1 when none is.
    int firstOverGroup();
    int checkMaxFps() override;
    // Days of the selected group.
    double recordDays();

    TCombo *groupCombo() const { return m_cmbGroup; }

public slots:
    void sl_changeIndex(int id, int idx) override;
    void sl_fromMsg(int id) override;

protected:
    PropRecordItem *items() override;
    int *timestampField() override;
    int group() const override { return IDX_PROP_GROUP; }
    bool shownOver() override { return isOverBudget(m_selgroup) != 0; }
    int refuse() override { return checkMaxFps(); }
    void createExtra() override;
    QVector<TFocusRow> focusRows() const override;
    void layoutExtra(int y, int rowH) override;
    void extraLanguage() override;
    void paintExtraLabels(QPainter &p) override;

private:
    bool validGroup() const { return m_selgroup >= 0 && m_selgroup < m_groupCount; }
    TCombo *m_cmbGroup = nullptr;
};

#endif
