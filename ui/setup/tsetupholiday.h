#ifndef TSETUPHOLIDAY_H
#define TSETUPHOLIDAY_H

#include <QDate>

#include "tsetuppage.h"

class TButton;
class TCalendar;
class TListView;

// Setup page 13: the holidays (settings group HOLIDAY), each a month and a
// day that recur every year; the week schedule records them by its holiday
// row.  A month calendar marks them and a list shows them all as
// "MM - DD"; Add, Delete and a double click on a day mark and unmark the
// selected date, Delete All clears every date.
//
// Button ids: 0 Add, 1 Delete, 2 Delete All, 3 Default, 4 Apply, 5 Menu
// (hidden).
class TSetupHoliday : public TSetupPage
{
    Q_OBJECT
public:
    enum { BtnAdd = 0, BtnDelete = 1, BtnDeleteAll = 2, BtnDefault = 3, BtnApply = 4, BtnMenu = 5 };
    // Focus table numbers of the controls.
    enum { F_Calendar, F_List, F_Add, F_Delete, F_DeleteAll };

    TSetupHoliday(QWidget *parent, int id, int width, int height);

    // The calendar back on today's month; marks and list from the edit copy.
    void setCtrl();
    static QString lineOf(int month, int day);

    TCalendar *calendar() const { return m_cal; }
    TListView *list() const { return m_list; }

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_changeMonth(QDate date);
    void sl_dblclicked(QDate date);

protected:
    void createControls() override;
    void layoutControls() override;
    void loadControls() override { setCtrl(); }
    QVector<TFocusRow> focusRows() const override;
    MenuLinks menuLinks() const override { return {F_Calendar, F_List, F_Apply, F_Default}; }

public:
    void connectTo() override;
    void disconnectFrom() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

private:
    // Flag of (month 1..12, day 0..31); null outside.
    unsigned char *flag(int month, int day);
    void markMonth(int month);
    void mark(const QDate &date, bool on);

    TCalendar *m_cal = nullptr;
    TListView *m_list = nullptr;
    TButton *m_btnAdd = nullptr;
    TButton *m_btnDel = nullptr;
    TButton *m_btnDelAll = nullptr;
    QWidget *m_enterTarget = nullptr;
};

#endif
