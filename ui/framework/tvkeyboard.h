#ifndef TVKEYBOARD_H
#define TVKEYBOARD_H

#include "tdefwnd.h"

// The shared virtual keyboard (window 2).  Its keys are not built yet; the
// keyboard exists, hidden, so that the screens can reach it.
class TVKeyboard : public TDefWnd
{
    Q_OBJECT
public:
    TVKeyboard(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size) {}

    // Creates the line edit and the keys; called once after the constructor.
    void build() {}

signals:
    // idx 0 OK, 1 cancel; strtxt is the text typed.
    void sg_reply(int idx, QString strtxt);
};

// The one virtual keyboard: the main window's, or the board test's.
extern TVKeyboard *g_vkeyboard;

#endif
