#ifndef TFILEWND_H
#define TFILEWND_H

#include "tdefwnd.h"

// The shared file chooser (window 4) for files on removable media.  Its
// list and buttons are not built yet; the chooser exists, hidden, so that
// the screens can reach it.
class TFileWnd : public TDefWnd
{
    Q_OBJECT
public:
    TFileWnd(QWidget *parent, int id, QSize size) : TDefWnd(parent, id, size) {}

signals:
    // A listing request to the main window.
    void sg_request(int type, int val, QString str1, QString str2);
    // The chosen file, on OK only.
    void sg_reply(QString strtxt);
};

// The one file chooser, created by the main window.
extern TFileWnd *g_fileWnd;

#endif
