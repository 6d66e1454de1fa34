#ifndef TPTZBTN_H
#define TPTZBTN_H

#include <QPixmap>
#include <QPolygon>
#include <QWidget>

// A square direction pad for steering a PTZ camera by hand: four triangular
// zones (up, down, left, right) meeting in the centre.  The mouse presses a
// zone; once activated with Enter the owner's keys steer it through isLock.
// Every start (state 1) and stop (state 0) of a direction goes out through
// sg_keynotify with key 0 up, 1 down, 2 left, 3 right.  A direction that
// was started is always stopped: when the pointer drags onto another zone,
// leaves the pad, the pad loses the focus or is hidden, or it is
// deactivated while a key still holds a direction.
class TPtzbtn : public QWidget
{
    Q_OBJECT
public:
    enum { StateIdle = 8 };

    explicit TPtzbtn(QWidget *parent);

    QPixmap *m_pix[9]; // by picture index; 8 is the idle picture
    int m_state;       // 2 x key hovered, 2 x key + 1 pressed, 8 idle
    int m_sel;         // the direction that Enter starts while active
    QPolygon m_tri[4]; // hit zones up, down, left, right
    int m_active;      // 1 while the pad takes the owner's keys

    // Key entry while the owner has the pad: pressed 1 for a key press,
    // 0 for its release.  0 while inactive, else 1 for every key.
    int isLock(int key, int pressed);

    // The zone under point p (0..3), -1 for none.
    int zoneAt(const QPoint &p) const;

signals:
    void sg_keynotify(int state, int key);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *) override {}
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    void makeTriangles();
    void notify(int state, int key);
    // Sends the stop of the direction still running, if any.
    void stopMoving();

    int m_moving = -1; // the direction started and not yet stopped
};

#endif
