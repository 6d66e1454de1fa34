#ifndef TSETUPSMARTBASE_H
#define TSETUPSMARTBASE_H

#include "tdvrapi.h"
#include "tsetuppage.h"

class QLabel;

// What the two forms of the S.M.A.R.T. page share: the SMART group of the
// edit copy (on, check day, error count, check interval, temperature limit,
// alarm output) and the status table of the internal disks, filled from
// the S.M.A.R.T. table the main window answers with.  Check box 0 turns
// S.M.A.R.T. on; combos 0..4 are "Check Day", "Boot Message", "Check Time",
// "Limit" and "Alarm out".  GUI thread only.
class TSetupSmartBase : public TSetupPage
{
    Q_OBJECT

public:
    // `rows`: status rows of internal disks the page holds (at most 4).
    TSetupSmartBase(QWidget *parent, int id, int width, int height, int rows);

    // One status row of disk slot `slot` of the table: "Error/Test",
    // temperature in Celsius and Fahrenheit, reallocated sectors with the
    // verdict, power-on days.  A slot without a valid disk leaves the row
    // as it was.
    static void fillRow(QLabel *const labels[4], const TDVRAPI::SmartTable &table, int slot);
    static QString temperatureText(int celsius);
    static QString daysText(int hours);

    // Focus table numbers: the check box, the five combos, and the two
    // eSATA buttons of the eSATA form.
    enum { F_On = 0, F_Combo, F_Esata1 = F_Combo + 5, F_Esata2 };

    // ---- for tests ----
    TButton *onBox() const { return m_on; }
    TCombo *combo(int k) const { return k >= 0 && k < 5 ? m_combo[k] : nullptr; }
    QLabel *statusLabel(int row, int col) const
    {
        return row >= 0 && row < m_rows && col >= 0 && col < 4 ? m_status[row][col] : nullptr;
    }
    int statusRows() const { return m_rows; }

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_showStatus();

public:
    void evtLanguage() override;
    void evtPaint() override;

protected:
    void createControls() override;
    // setCtrl: the controls from the SMART record; the combos (and what
    // follows S.M.A.R.T. on) enabled only while it is on.
    void loadControls() override;
    virtual void enableWithOn(bool on) { Q_UNUSED(on); }
    // One column; sideways to the S.M.A.R.T. page button.
    QVector<TFocusRow> focusRows() const override;
    // The check box at y = metric 100, the title "S.M.A.R.T." at titleY,
    // then the combos and the title "Temperature" each `step` lower, and
    // "Alarm out" `lastStep` below "Limit".  Returns the bottom of that row.
    int layoutSettings(int titleY, int step, int lastStep);
    // The status table's header above `firstRowY` and its `count` rows.
    void layoutTable(int firstRowY, int count);
    // The filled rows of the reply: internal slots 0 .. rows - 1 below
    // the device's disk count.
    void fillRows(const TDVRAPI::SmartTable &table);
    int diskSlots() const;

    const int m_rows;
    int m_shownRows = 0;
    TButton *m_on = nullptr;
    TCombo *m_combo[5] = {};
    QLabel *m_status[4][4] = {};

private:
    QRect m_rcOn, m_rcTitleSmart, m_rcTitleTemp, m_rcCombo[5], m_rcHead[4], m_rcNumber[4];
};

#endif
