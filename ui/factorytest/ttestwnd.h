#ifndef TTESTWND_H
#define TTESTWND_H

#include "tdefdlg.h"

// The factory board-test dialog, run instead of the main window on a board
// without the test marker.  Its rows and tests are not built yet: the
// dialog opens empty.
class TTestWnd : public TDefDlg
{
    Q_OBJECT
public:
    TTestWnd(QWidget *parent, int id, QSize size) : TDefDlg(parent, id, size) {}

    // Builds the test controls and starts the device layer in its test form.
    void initTest(int argc, char **argv) {}
};

#endif
