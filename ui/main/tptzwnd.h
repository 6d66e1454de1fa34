#ifndef TPTZWND_H
#define TPTZWND_H

#include "tdefwnd.h"

// The PTZ control window (window 10) over the live screen.  Its buttons,
// camera menu, setup panel and preset grid are not built yet; the window
// exists, hidden, wired to the main window.
class TPtzWnd : public TDefWnd
{
    Q_OBJECT
public:
    TPtzWnd(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size) {}

signals:
    // A PtzRequest code with its two values.
    void sg_request(int type, int val1, int val2);
};

#endif
