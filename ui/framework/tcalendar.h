#ifndef TCALENDAR_H
#define TCALENDAR_H

#include <QDate>
#include <QRect>
#include <QWidget>

class QIcon;
class TButton;
class TCalendarPop;

// One month as six weeks of seven days (Sunday first) under a title row
// with previous-month and next-month buttons and a row of weekday names.
// Each day carries a mark that the owner sets: 0 none, 1 marked, n >= 2
// marked with n overlapping recording sets, which open the pop-up strip
// where the user picks the set.  In select mode (the search window) only
// marked days can be picked and the month buttons only ask the owner to
// change the month (sg_state).
class TCalendar : public QWidget
{
    Q_OBJECT
public:
    enum { Cells = 42 };

    TCalendar(QWidget *parent, int id, QSize size);
    ~TCalendar() override;

    void init();
    QDate getDate() const { return m_date; }
    void setDay(int day);
    void setMonth(int year, int month);
    void setMark(int day, int mark);
    void clearMark(int day) { setMark(day, 0); }
    void clearMarks();
    void resetToday();
    void selectDay(int day);
    void setStateMode(int on) { m_selectOn = on; }
    void refresh();
    // The key entry of the owning screen: 1 when the calendar or its pop-up
    // used the key.
    int isLock(int key);

    // The cell that shows day, -1 for none.
    int cellOfDay(int day) const;
    QRect cellRect(int i) const;
    QRect highlight(int i) const { return cellRect(i).adjusted(2, 2, -2, -2); }

    // State, in this order.
    QDate m_date;
    unsigned char m_days[Cells];
    unsigned char m_marks[Cells];
    int m_selectOn;
    int m_cellW, m_cellH;
    QRect m_selRect;
    int m_savedMonth;
    QRect m_savedRect;
    TButton *m_btnPrev, *m_btnNext;
    TCalendarPop *m_pop;
    TButton *m_focusBtn;
    int m_enter;
    int m_area;           // 1 the days, 2 the month buttons

signals:
    void sg_changeMonth(QDate date);
    void sg_dblclicked(QDate date);
    void sg_state(int step);
    void sg_dayindex(int row);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_clicked(int idx);
    void sl_timeoutEnter();
    void sl_timeoutLeave();
    void sl_timeoutHidden();

protected:
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void enterEvent(QEvent *) override;
    void leaveEvent(QEvent *) override;
    void hideEvent(QHideEvent *) override;
    void focusInEvent(QFocusEvent *) override { update(); }
    void focusOutEvent(QFocusEvent *) override { update(); }
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *) override {}
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    void createControls();
    void selectCell(int i);
    int moveFocus(int cell, int key);
    int cellAt(const QPoint &p) const;
    int currentCell() const;
    bool hasDay(int c) const { return c >= 0 && c < Cells && m_days[c] != 0; }
    int firstDayCell() const;
    int lastDayCell() const;
    void focusButton(TButton *b);
    void leaveButtons();
    void showPopup(int row, int n);

    QIcon *m_icons[2] = {};
};

#endif
