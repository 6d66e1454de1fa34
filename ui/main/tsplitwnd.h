#ifndef TSPLITWND_H
#define TSPLITWND_H

#include "tdefwnd.h"

// The split layout bar (window 14) on the live screen.  Its layout buttons
// are not built yet; the window exists, hidden, wired to the main window.
class TSplitWnd : public TDefWnd
{
    Q_OBJECT
public:
    TSplitWnd(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size) {}

signals:
    // The chosen layout id and page.
    void sg_request(int split, int num);
    // A remote-control request.
    void sg_request(int type);
};

#endif
