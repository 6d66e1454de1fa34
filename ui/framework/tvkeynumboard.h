#ifndef TVKEYNUMBOARD_H
#define TVKEYNUMBOARD_H

#include "tdefwnd.h"

// The shared numeric pad (window 3).  Its keys are not built yet; the pad
// exists, hidden, so that the screens can reach it.
class TVKeyNumboard : public TDefWnd
{
    Q_OBJECT
public:
    TVKeyNumboard(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size) {}

    // Creates the line edit and the keys; called once after the constructor.
    void build() {}

signals:
    // id 0 OK, 1 cancel; strtxt is the text typed.
    void sg_reply(int id, QString strtxt);
};

// The one numeric pad, created by the main window.
extern TVKeyNumboard *g_vkeynumboard;

#endif
