#ifndef TSYSINFOWND_H
#define TSYSINFOWND_H

#include "tdefwnd.h"

// The system information pop-up (window 12).  Its labels and client list are
// not built yet; the window exists, hidden, wired to the main window.
class TSysInfoWnd : public TDefWnd
{
    Q_OBJECT
public:
    TSysInfoWnd(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size) {}

signals:
    void sg_request(int type);
};

#endif
