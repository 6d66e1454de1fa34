#ifndef TSETUPSCHEDULE_H
#define TSETUPSCHEDULE_H

#include <QStringList>

#include "tsetuppage.h"

class TButton;
class TScheduler;

// Setup page 12: whether recording follows the week schedule, whether
// marked holidays use the holiday row, and the week grid (settings group
// SCHEDULE): 8 rows (Sunday .. Saturday, holidays) of 144 ten-minute cells,
// each the record group 0..3 ("A".."D") or 4 for no recording.  Five
// exclusive check boxes pick the value the grid paints; under the grid a
// status table shows how every camera records in the group of the cell
// under the pointer or the grid cursor.
//
// Button ids: 0 "None", 1..4 "A".."D", 5 Schedule On, 6 Holiday On,
// 7 Default, 8 Apply, 9 Menu (hidden).
class TSetupSchedule : public TSetupPage
{
    Q_OBJECT
public:
    enum { BtnNone = 0, BtnGroupA = 1, BtnScheduleOn = 5, BtnHolidayOn = 6, BtnDefault = 7,
           BtnApply = 8, BtnMenu = 9 };
    // Focus table numbers of the controls; the group buttons "None", "A"
    // to "D" follow F_Group.
    enum { F_ScheduleOn, F_HolidayOn, F_Grid, F_Group };

    TSetupSchedule(QWidget *parent, int id, int width, int height);

    // Reloads the check boxes, the grid and the status list.
    void setCtrl();
    // Group button `index` (0 "None", 1..4 "A".."D") becomes the one checked
    // and the grid paints its value.
    void selectGroup(int index);
    // The status text of every camera for cell value `value`.
    static QStringList statusTexts(int value);
    // The swatch of record group `group` (0..3, "A".."D") in the legend, and
    // the colour its letter is written in there.
    static QColor groupSwatch(int group);
    static QColor groupLetterColor(int group);

    TScheduler *grid() const { return m_grid; }
    TButton *groupButton(int i) const { return i >= 0 && i < 5 ? m_btnGroup[i] : nullptr; }
    TButton *scheduleOnCheck() const { return m_chkSchedule; }
    TButton *holidayOnCheck() const { return m_chkHoliday; }
    QStringList status() const { return m_status; }
    // Rows of the status table for the unit's cameras, and the table area.
    int statusRows() const;
    QRect statusCell(int cam) const;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeValue(int type, int val, char **d);

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override { setCtrl(); }
    QVector<TFocusRow> focusRows() const override;
    MenuLinks menuLinks() const override { return {F_ScheduleOn, F_HolidayOn, F_Apply, F_Default}; }

public:
    void connectTo() override;
    void disconnectFrom() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;

private:
    TButton *m_chkSchedule = nullptr;
    TButton *m_chkHoliday = nullptr;
    TButton *m_btnGroup[5] = {};
    TScheduler *m_grid = nullptr;
    QStringList m_status;
    bool m_gridEnter = false;
    QRect m_scheduleLabel, m_holidayLabel, m_legend, m_statusRect;
};

#endif
