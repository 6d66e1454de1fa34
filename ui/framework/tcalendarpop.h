#ifndef TCALENDARPOP_H
#define TCALENDARPOP_H

#include <QRect>
#include <QWidget>

class TButton;

// The one-row strip under a calendar week that offers the overlapping
// recording sets of a day: six numbered cells at a time, previous and next
// buttons that scroll by one, and a close button.  A top-level,
// application-modal frameless window; the calendar passes it its keys
// through isLock while it is open.
class TCalendarPop : public QWidget
{
    Q_OBJECT
public:
    TCalendarPop(QWidget *parent, QSize size);
    // Every show raises the strip, also one while it is on screen.
    void setVisible(bool visible) override;

    // n rows; the last six are in view.
    void setRows(int n);
    // Highlights the last row in view and shows the strip.
    void popup();
    // 1 when the strip used the key; 0 while no cell is highlighted.
    int isLock(int key);

    int m_rows;      // n, the sets of the day
    int m_cellW;
    int m_visible;   // cells shown at once
    int m_first;     // row shown in the first cell, 0-based
    int m_listX;     // x where the cells begin
    TButton *m_btnPrev, *m_btnNext, *m_btnClose;
    QRect m_hl;      // highlight of the current cell; null when none

    QRect cellRect(int i) const;
    QRect highlight(int i) const;
    // The highlighted cell, -1 for none.
    int current() const;
    // Cells showing a row: 0 .. inUse() - 1.
    int inUse() const;

signals:
    void sg_clicked(int row);

public slots:
    void sl_btnclicked(int id, int state);

protected:
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *) override {}
    void keyReleaseEvent(QKeyEvent *) override {}
    void focusInEvent(QFocusEvent *) override { update(); }
    void focusOutEvent(QFocusEvent *) override { update(); }
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    void layout();
    int cellAt(const QPoint &p) const;
    void highlightCell(int i);
    void focusButton(TButton *b);
    TButton *focusedButton() const;

    QIcon *m_icons[2] = {};

public:
    ~TCalendarPop() override;
};

#endif
