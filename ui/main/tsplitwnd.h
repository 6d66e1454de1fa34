#ifndef TSPLITWND_H
#define TSPLITWND_H

#include "tdefwnd.h"

class QIcon;
class TButton;

// The split layout bar (window 14) near the bottom of the live screen: one
// button per layout the device offers (at most twelve), then one numbered
// cell per camera.  A choice goes to the main window, which switches the
// live view; the bar stays open until Escape and passes the playback keys
// on.  GUI thread only.
class TSplitWnd : public TDefWnd
{
    Q_OBJECT
public:
    enum { MaxButtons = 12, MaxCells = 16 };

    TSplitWnd(QWidget *parent, int id, QSize size);
    ~TSplitWnd() override;

    void init() override;
    // The button of layout id layoutId on, the others off; no button: item 0.
    void setCurrent(int layoutId);
    // The layout id button i pictures for a camera count.
    static int layoutIdOfButton(int i, int cameras);
    // Playback keys that the live-view bars pass on.
    static bool isPlaybackKey(int key);

    TButton *m_btnLayout[MaxButtons] = {};
    int m_cams = 0;
    QRect m_camRects[MaxCells];
    int m_cellX = 0;
    int m_cellY = 0;
    int m_cur = 0;

signals:
    // A layout (id, -1) or a camera (-1, index).
    void sg_request(int split, int num);
    // A playback key passed on.
    void sg_request(int type);

public slots:
    void sl_btnclicked(int id, int state);

protected:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void createControls();
    void placeControls();
    int layouts() const;
    void allOff();

    QIcon *m_icons[MaxButtons] = {};
};

#endif
