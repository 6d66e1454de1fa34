#ifndef TALARMCTRLWND_H
#define TALARMCTRLWND_H

#include "tdefwnd.h"

// The alarm control pop-up (window 13): relays and buzzer switched by hand.
// Its rows are not built yet; the window exists, hidden, wired to the main
// window.
class TAlarmCtrlWnd : public TDefWnd
{
    Q_OBJECT
public:
    TAlarmCtrlWnd(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size) {}

signals:
    void sg_request(int type);
};

#endif
