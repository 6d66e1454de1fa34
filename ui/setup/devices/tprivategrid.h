#ifndef TPRIVATEGRID_H
#define TPRIVATEGRID_H

#include <QPoint>
#include <QRect>
#include <QWidget>

class QImage;
class QTimer;

// The cell grid of the privacy page, laid over the live picture of the
// selected camera: 22 columns by 16 rows.  The user chooses one rectangle
// of cells with the mouse (press, drag, release) or with the keys (Enter
// starts lock mode; in lock mode Enter fixes one corner, the arrows or the
// jog move the other, Enter again ends it).  The grid stores nothing: it
// reports the start (type 0) and the end (type 2) of a rectangle with
// sg_request, and the page keeps the mask.  It draws only the frame of the
// rectangle being chosen; the masked area shows in the device's picture.
// A mouse drag never grows wider or taller than the largest privacy box of
// the encoder (m_maxCols x m_maxRows cells).  GUI thread only.
class TPrivateGrid : public QWidget
{
    Q_OBJECT

public:
    explicit TPrivateGrid(QWidget *parent);
    ~TPrivateGrid() override;

    enum { Cols = 22, Rows = 16 };

    // Leaves lock mode and any selection.
    void clear();
    // In lock mode every key is the grid's (1); otherwise 0.
    int isLock(int key);
    // Renders the overlay image.
    void mkImage();

    // The cell under widget position pos; (-1, -1) when the grid has no
    // cells yet (too small a widget).  The result may lie outside the grid.
    QPoint cellAt(const QPoint &pos) const;
    // The selection rectangle of cells a and b in overlay pixels.
    QRect selectionRect(const QPoint &a, const QPoint &b) const;
    bool inGrid(const QPoint &cell) const
    {
        return cell.x() >= 0 && cell.y() >= 0 && cell.x() < m_cols && cell.y() < m_rows;
    }

    // Set by the page: its live picture is on, and the camera it shows.
    bool m_liveOn = false;
    int m_camera = 0;

    int m_cols = Cols;
    int m_rows = Rows;
    int m_lock = 0;
    double m_cellW = 0;
    double m_cellH = 0;
    QRect m_rcFocus{0, 0, -1, -1};
    QPoint m_press;
    QPoint m_cur;
    QImage *m_image = nullptr;
    int m_selecting = 0;
    QPoint m_anchor;
    QPoint m_cursor;
    int m_maxCols = -1;
    int m_maxRows = -1;

signals:
    void sg_request(int type, int x, int y);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    // Rebuilds m_rcFocus from two cells, renders and repaints at once.
    void select(const QPoint &a, const QPoint &b);
    void redrawNow();

    QTimer *m_refresh = nullptr;   // the desktop's picture under the grid
};

#endif
