#ifndef TMSGWND_H
#define TMSGWND_H

#include "tdefwnd.h"

// The shared message box (window 1).  Its buttons and texts are not built
// yet; the box exists, hidden, so that the screens can reach it.
class TMsgWnd : public TDefWnd
{
    Q_OBJECT
public:
    TMsgWnd(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size) {}

signals:
    // The MsgButton pressed, after the box has hidden itself.
    void sg_request(int type);
};

// The one message box, created by the main window.
extern TMsgWnd *g_msgWnd;

#endif
