#ifndef TLOGIN_H
#define TLOGIN_H

#include "tdefwnd.h"

// The log-in window (window 8): user choice and OK.  Its controls are not
// built yet; the window exists, hidden, wired to the main window.
class TLogin : public TDefWnd
{
    Q_OBJECT
public:
    TLogin(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size) {}

signals:
    // type 2 with the chosen user when OK is pressed.
    void sg_request(int type, int loginIdx);
};

#endif
