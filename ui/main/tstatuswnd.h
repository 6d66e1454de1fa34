#ifndef TSTATUSWND_H
#define TSTATUSWND_H

#include "tdefwnd.h"

// The status pop-up (window 9) that long operations show while they run.
// Its title, message and lines are not built yet; the window exists, hidden.
class TStatusWnd : public TDefWnd
{
    Q_OBJECT
public:
    TStatusWnd(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size) {}
};

// The one status pop-up, created by the main window.
extern TStatusWnd *g_statusWnd;

#endif
