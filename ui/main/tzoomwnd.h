#ifndef TZOOMWND_H
#define TZOOMWND_H

#include "tdefwnd.h"

// The digital zoom window (window 11) over the live screen.  Its buttons,
// menus and navigation picture are not built yet; the window exists, hidden,
// wired to the main window.
class TZoomWnd : public TDefWnd
{
    Q_OBJECT
public:
    TZoomWnd(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size) {}

signals:
    // A ZoomRequest code with its three values.
    void sg_request(int type, int val1, int val2, int val3);
};

#endif
