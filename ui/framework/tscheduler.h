#ifndef TSCHEDULER_H
#define TSCHEDULER_H

#include <QRect>
#include <QWidget>

class QTimer;
class TButton;

// The weekly recording schedule editor: 8 rows (Sunday .. Saturday, then
// holidays) by 24 hours of six ten-minute cells, 1152 bytes, each the
// record group 0..3 that records then or 4 for none.  The user paints the
// selected value over a rectangle of cells, an hour column, a row or the
// whole grid, with the mouse or the remote's keys; applying again to the
// same area cycles the values instead.  "+" and "-" switch to and from a
// four-hour view in which each ten-minute cell is a column; "<" and ">"
// move that window by an hour.
class TScheduler : public QWidget
{
    Q_OBJECT
public:
    enum { Rows = 8, CellsPerRow = 144, DataSize = Rows * CellsPerRow, Columns = 24 };
    enum FocusKind { KindNone = 0, KindHeader = 1, KindLabel = 2, KindCell = 3, KindCorner = 4, KindButton = 5 };

    TScheduler(QWidget *parent, int id, QSize size);

    // m_curValue until the first value of a show is reported, so that the
    // first hover or cursor move always answers.
    enum { NotReported = -2 };

    void init();
    // The largest size within `room` that the grid fills with whole cells:
    // 28 cells of a width that is a multiple of 6 across, 10 rows down.
    static QSize wholeCells(QSize room);
    // Copies the 1152 values and repaints.
    void setData(const char *cells);
    // The owner's key entry: 0 when not in lock mode, else 1.
    int isLock(int key);

    int m_id;
    int m_zoomed;         // 0 day view, 1 four-hour view
    int m_cellW;          // a multiple of 6
    int m_cellH;
    int m_startHour;      // first hour of the four-hour window, 0..20
    int m_selGroup;       // written by the owner: 0 paints 4, 1..4 paint 0..3
    int m_secPerPx;
    int m_curValue;       // value under the pointer or key cursor; -1 none,
                          // NotReported before the first report of a show
    int m_stretch;
    int m_lock;
    int m_curCol, m_curRow;
    int m_endCol, m_endRow;
    QWidget *m_focusBtn;
    QWidget *m_parent;
    int m_focusKind;
    int m_prevKind;
    int m_pressed;
    TButton *m_btn[4];    // "<", "+", "-", ">"
    QRect m_gridRect;
    QRect m_headRect;
    QRect m_labelRect;
    QRect m_cornerRect;
    QRect m_focusRect;
    QRect m_lastRect;
    int m_anchorCol, m_anchorRow;
    int m_dragCol, m_dragRow;
    char m_data[DataSize];
    QTimer *m_timer;

    void moveFocus(int kind, int col, int row);
    // Focus rectangles of the elements.
    QRect cornerFocus() const;
    QRect headerFocus(int k) const;
    QRect labelFocus(int r) const;
    QRect cellFocus(int k, int r) const;
    QRect stretchedFocus(int k1, int r1, int k2, int r2) const;

signals:
    void sg_changeValue(int kind, int value, char **d);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_timeout();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *) override {}
    void focusOutEvent(QFocusEvent *) override;
    void enterEvent(QEvent *) override;
    void leaveEvent(QEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    void layout();
    int secPerPx() const;
    // Cell range of columns k1..k2 in the view shown.
    void columnCells(int k1, int k2, int *c1, int *c2) const;
    // Applies the selected value (or cycles) over the area of `kind`.
    void apply(int kind, int col1, int row1, int col2, int row2);
    void applied();
    void setFocusRect(const QRect &r, int spare);
    void moveByKey(int key);
    void stretchByKey(int key);
    void reportCursor(bool up);
    int buttonIndex() const;
    void repaintFrame();
    bool cellAt(const QPoint &p, int *col, int *row) const;
};

#endif
