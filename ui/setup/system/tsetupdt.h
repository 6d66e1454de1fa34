#ifndef TSETUPDT_H
#define TSETUPDT_H

#include <QDateTime>

#include "tsetuppage.h"

class TButton;
class TCombo;
class TDate;
class TEdit;
class TTime;

// The date and time page (System tab, first page): time zone and its
// daylight saving time, the unit's running clock, and the NTP server with
// its check interval and a "Sync" test.  The page never sets the clock: a
// change of the date or time field becomes a pending shift in seconds
// (`diff` of the date and time group), which the apply run turns into a
// clock change.  Until then the fields keep running on every clock tick
// with the shift added.
class TSetupDt : public TSetupPage
{
    Q_OBJECT
public:
    enum { Btn_Dst = 0, Btn_Sync = 1, Btn_Default = 2, Btn_Apply = 3, Btn_Menu = 4 };
    // Focus table numbers of the controls (one column).
    enum { F_Zone, F_Dst, F_Date, F_Time, F_Server, F_Check, F_Sync };

    TSetupDt(QWidget *parent, int id, int width, int height);

    // The clock refresh: text "yyyy/MM/dd hh:mm:ss" names the unit's time,
    // empty means the unit's clock now; reset drops the pending shift.
    void updateTime(int reset, QString text) override;

    // The pending shift, in seconds.
    int pendingShift() const { return m_timeDiff + m_dateDiff; }

    QDateTime m_baseTime;
    int m_timeDiff = 0;
    int m_dateDiff = 0;

    TCombo *m_tz = nullptr;
    TButton *m_dst = nullptr;
    TDate *m_date = nullptr;
    TTime *m_time = nullptr;
    TEdit *m_server = nullptr;
    TCombo *m_check = nullptr;
    TButton *m_sync = nullptr;

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeIndex(int id, int idx) override;
    void sl_dateChanged(QDate date);
    void sl_timeChanged(QTime time);

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override;
    QVector<TFocusRow> focusRows() const override;
    // The jog with nothing focused goes to the daylight saving box (while
    // the zone has none, the box is disabled: to the time zone).
    QWidget *defaultJogFocus() override;

public:
    void disconnectFrom() override;
    void evtShow() override;
    void evtLanguage() override;

private:
    void connectFields(bool on);
    void storeShift();
    void fillCheck();
    bool m_fieldsConnected = false;
};

#endif
