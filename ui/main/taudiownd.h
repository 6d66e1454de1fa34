#ifndef TAUDIOWND_H
#define TAUDIOWND_H

#include "tdefwnd.h"

// The audio channel bar (window 15) on the live screen.  Its cells are not
// built yet; the window exists, hidden, wired to the main window.
class TAudioWnd : public TDefWnd
{
    Q_OBJECT
public:
    TAudioWnd(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size) {}

signals:
    void sg_request(int type);
};

#endif
