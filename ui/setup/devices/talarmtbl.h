#ifndef TALARMTBL_H
#define TALARMTBL_H

#include <QRect>
#include <QStringList>
#include <QWidget>

class QImage;

// The action table of the alarm page: one row per alarm output (relays and
// other outputs, buzzer, pop-up, spot pop-up), one column per event source
// of the sub-page (sensor inputs or cameras).  A marked cell makes its
// output fire on its source's event.  The owner copies the marks in after
// setSize, offers every key to isLock first and writes each toggle that
// sg_request reports into its record.  Enter delivered to the table starts
// lock mode (the arrows and the jog move a cell cursor, Enter toggles,
// Escape ends it); a click toggles the cell under the pointer.
class TAlarmtbl : public QWidget
{
    Q_OBJECT

public:
    explicit TAlarmtbl(QWidget *parent);
    ~TAlarmtbl() override;

    enum { MaxRows = 20, MaxCols = 16 };

    // Stores the counts (bounded by the cell array), clears every mark and
    // resizes the table to fit.
    void setSize(int rows, int cols);
    // Non-zero when the table used or swallowed the key (lock mode).
    int isLock(int key);

    unsigned char cell(int row, int col) const
    {
        return row >= 0 && row < MaxRows && col >= 0 && col < MaxCols ? m_cells[row * MaxCols + col] : 0;
    }
    void setCell(int row, int col, unsigned char v)
    {
        if (row >= 0 && row < MaxRows && col >= 0 && col < MaxCols)
            m_cells[row * MaxCols + col] = v;
    }
    // The data cell (row, col) in widget pixels.
    QRect cellRect(int row, int col) const;
    // The whole table.
    QRect tableRect() const;

    QImage *m_image = nullptr;
    int m_labelCols = 5;
    int m_cellW = 100;
    int m_cellH = 100;
    int m_rows = 1;
    int m_cols = 1;
    int m_lock = 0;
    int m_selCol = 0;
    int m_selRow = 0;
    QRect m_rcFocus{0, 0, -1, -1};
    unsigned char m_cells[MaxRows * MaxCols] = {};
    QStringList m_labels;
    int m_curCol = 0;
    int m_curRow = 0;

signals:
    void sg_request(int row, int col, int val);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    int toggle(int row, int col);
    void moveCursor();
    void markCell();
    void moveHighlight(const QRect &r);
    void render(const QRect &exposed);
};

#endif
