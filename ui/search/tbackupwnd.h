#ifndef TBACKUPWND_H
#define TBACKUPWND_H

#include "tdefwnd.h"

// The backup window (window 5).  Its controls are not built yet; the window
// exists, hidden, wired to the main window.
class TBackupWnd : public TDefWnd
{
    Q_OBJECT
public:
    TBackupWnd(QWidget *parent, int id, int w, int h) : TDefWnd(parent, id, QSize(w, h)) {}

signals:
    // A BackupRequest code; integer parameters travel as the pointer values.
    void sg_request(int type, void *param1, void *param2);
};

#endif
