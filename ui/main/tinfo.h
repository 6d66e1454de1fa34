#ifndef TINFO_H
#define TINFO_H

#include "tdefwnd.h"

// The info bar at the bottom of the live screen (window 0).  Its buttons,
// clock and marks are not built yet: the window exists, hidden, so that the
// main window owns and wires it as it will stay.
class TInfo : public TDefWnd
{
    Q_OBJECT
public:
    TInfo(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size) {}

signals:
    // An InfoRequest code.
    void sg_request(int type);
};

#endif
