#ifndef TAUDIOWND_H
#define TAUDIOWND_H

#include "tdefwnd.h"

// The audio channel bar (window 15): an icon cell (audio off) and one
// numbered cell per camera, the chosen one framed.  Arrows and the jog move
// the frame, Enter or a click chooses; playback keys are passed on.  No
// child controls.  GUI thread only.
class TAudioWnd : public TDefWnd
{
    Q_OBJECT
public:
    enum { MaxCells = 17 };

    TAudioWnd(QWidget *parent, int id, QSize size);

    // cell: the live audio channel + 1, 0 for audio off.
    void setCurrent(int cell);
    void placeControls();

    QPixmap *m_pixAudio = nullptr;
    QRect m_cellRects[MaxCells];
    int m_count = 1;
    QSize m_iconSize;
    int m_cur = 0;

signals:
    // A channel (-1 audio off) or a playback key passed on.
    void sg_request(int type);

protected:
    void evtShow() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void mousePressEvent(QMouseEvent *e) override;
};

#endif
