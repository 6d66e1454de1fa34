#ifndef TLINEGRAPH_H
#define TLINEGRAPH_H

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <cstdint>

class TButton;

// The recording time line of the search window: one row per camera channel
// under a time scale, lit where the loaded day holds recording, a play
// cursor, and a band of four buttons that page ("<", ">") and zoom ("+",
// "-") the shown span: the whole day, two hours or ten minutes.  Cursor
// placements, play requests and span changes go to the owner through
// sg_request; during playback the owner moves the cursor with updatePos.
//
// The widget keeps no recording data: it paints from the record-presence
// masks of the loaded day that the owner hands over with setMasks.
class TLineGraph : public QWidget
{
    Q_OBJECT
public:
    enum { Channels = 32 };

    TLineGraph(QWidget *parent, int rows, int id);

    void init();
    void createButtons();
    void setSize(QSize size);
    void layoutButtons();
    void setRows(int rows, int channel);
    void resetDay();
    void updatePos(int sec);
    // Kept for the owners' load sequence; the masks are not the widget's.
    void clearData() {}
    void refresh();
    int isLock(int key);
    int time2pos(int rel) const;
    int pos2time(int x) const;

    // The masks of the loaded day: `hour` holds two arrays of [24][32]
    // (bit m: minute m of that hour holds recording), `min` two arrays of
    // [1440][32] (bit s: second s of that minute).  Null: nothing is lit.
    void setMasks(const uint64_t *hour, const uint64_t *min);

    // Seconds shown, scale steps and seconds per step of a zoom level.
    static int span(int zoom);
    static int steps(int zoom);

    // State, in this order.
    int m_rows;
    int m_left;
    int m_cellW;
    int m_rowH;
    int m_top;
    int m_bottom;
    int m_zoom;           // 0 whole day, 1 two hours, 2 ten minutes
    int m_ts;             // start of the span, seconds of the day
    int m_te;             // end of the span, exclusive
    int m_posCur;         // x of the play cursor
    QPoint m_hover;
    int m_active;
    bool m_pressed;
    TButton *m_btn[6];    // ids 0 "<", 1 "+", 4 "-", 5 ">"; 2 and 3 stay null
    QRect m_bandRect;
    int m_keyEntered;
    QSize m_size;
    int m_chBase;

signals:
    void sg_request(int type, int val);

public slots:
    void sl_btnclicked(int id, int state);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *) override {}
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *e) override;

private:
    void relayout(QSize s);
    void fitButtonFonts();
    void updateCellWidth();
    int graphWidth() const { return m_cellW * steps(m_zoom); }
    bool cursorInside() const;
    bool inRows(const QPoint &p) const;
    int focusedButton() const;
    void moveCursorByKey(int key);
    bool lit(const uint64_t *maps, int count, int index, int ch, int bit) const;
    void paintCells(class QPainter &p, int row, int ch);

    const uint64_t *m_hourMasks = nullptr;
    const uint64_t *m_minMasks = nullptr;
};

#endif
