#ifndef TSEARCHWND_H
#define TSEARCHWND_H

#include "tdefwnd.h"

// The search and playback window (window 6).  Its calendar, time line,
// event list and query thread are not built yet; the window exists, hidden,
// wired to the main window.
class TSearchWnd : public TDefWnd
{
    Q_OBJECT
public:
    TSearchWnd(QWidget *parent, int id, int w, int h) : TDefWnd(parent, id, QSize(w, h)) {}

    // The owner's answer to a request.
    void reply(int type, void *param) { emit sg_reply(type, param); }

signals:
    // A SearchRequest code; param is a request record, an int or nothing.
    void sg_request(int type, void *param);
    void sg_reply(int type, void *param);
};

#endif
