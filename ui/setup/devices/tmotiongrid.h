#ifndef TMOTIONGRID_H
#define TMOTIONGRID_H

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

// The cell grid of a camera's motion area, laid over the camera's live
// picture.  It shows which cells are on (green marks), lets the user turn a
// rectangle of cells on or off with the mouse or with the keys (Enter on
// the grid starts lock mode: the arrows and the jog move a one-cell cursor,
// Enter marks one corner, Enter again at the other corner applies), and
// marks red the cells in which the device reports motion now.  It holds no
// settings: the owner hands it the row masks (bit x of mask y = cell x, y)
// and keeps its settings in step from sg_request.
//
// Rows and columns come from the encoder capabilities of the motion
// record: rows from md_row, columns from md_col, each at most 32.  A grid
// of zero rows or columns is disabled: it shows nothing and takes no input.
// GUI thread only.
class TMotionGrid : public QWidget
{
    Q_OBJECT
public:
    explicit TMotionGrid(QWidget *parent);

    // Rows and columns from the motion record of the edit copy; a changed
    // size lays the cells out again.
    void readGridSize();
    void setGridSize(int rows, int cols);
    int rows() const { return m_rows; }
    int cols() const { return m_cols; }

    // Lock mode and selection off, every cell off, no motion shown.
    void clear();
    // The cells from 32 row masks (only the grid's rows and columns).
    void setData(const unsigned *masks);
    // The live motion state (32 row masks, 128 bytes); dropped while a
    // rectangle is being chosen.
    void setMdState(const void *state);
    // In lock mode every key is the grid's (1); else 0.
    int isLock(int key);
    // Renders the overlay from the cells.
    void mkImage();

    // What the owner tells the grid: its live picture runs; the camera whose
    // picture it covers.
    void setLive(bool on);
    void setCamera(int ch) { m_camera = ch; }

    // ---- read back ----
    int cell(int col, int row) const;
    unsigned rowMask(int row) const;
    bool locked() const { return m_lock != 0; }
    bool selecting() const { return m_selecting != 0; }
    QRect focusRect() const { return m_rcFocus; }
    QPoint anchor() const { return m_anchor; }
    QPoint cursorCell() const { return m_cursor; }
    double cellWidth() const { return m_cellW; }
    double cellHeight() const { return m_cellH; }
    // The cell under widget pixel (px, py) (may lie outside the grid).
    QPoint cellAt(int px, int py) const;
    // The marks drawn: the overlay image.
    const QImage &overlay() const { return m_image; }
    // Top-left corner of cell (x, y)'s mark in overlay pixels.
    QPoint markPos(int col, int row) const;

signals:
    // 0: a selection started at cell (x, y); 1: a selection was applied,
    // (x, y) its end cell (the cells have already changed).
    void sg_request(int type, int val1, int val2);

public slots:
    void sl_timeout();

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
    bool usable() const { return m_rows > 0 && m_cols > 0; }
    bool inside(const QPoint &c) const;
    void layoutCells(int w, int h);
    void selectRect(const QPoint &a, const QPoint &b);
    void toggle(const QPoint &a, const QPoint &b);
    void fillMark(int col, int row, const QColor &c);
    void step(QPoint &p, int key) const;

    int m_cols = 0;
    int m_rows = 0;
    int m_lock = 0;
    unsigned char m_cells[32][32] = {};
    double m_cellW = 0.0;
    double m_cellH = 0.0;
    QRect m_rcFocus = QRect(0, 0, 0, 0);
    QPoint m_press;
    QPoint m_cur;
    QImage m_image;
    unsigned m_state[32] = {};
    unsigned m_prevState[32] = {};
    int m_selecting = 0;
    QPoint m_anchor;
    QPoint m_cursor;
    bool m_live = false;
    int m_camera = -1;
    // Desktop only: the video plane beneath the marks, redrawn while live.
    QImage m_plane;
    QTimer m_refresh;
};

#endif
