#ifndef TSETUPWND_H
#define TSETUPWND_H

#include "tdefwnd.h"

// The setup menu (window 7).  Its tabs and pages are not built yet; the
// window exists, hidden, wired to the main window.
class TSetupWnd : public TDefWnd
{
    Q_OBJECT
public:
    TSetupWnd(QWidget *parent, int id, int w, int h) : TDefWnd(parent, id, QSize(w, h)) {}

    // The tab (3, 9, 15, 24 or 31) to open with on the next show.
    void setStartTab(int tab) { m_startTab = tab; }
    // The account whose rights the pages apply.
    void setLoginIdx(int idx) { m_loginIdx = idx; }
    int startTab() const { return m_startTab; }
    int loginIdx() const { return m_loginIdx; }

    // Passes a result to the page that asked.
    void reply(int type, int val1, void *param) { emit sg_reply(type, val1, param); }

signals:
    // Every action that leaves the menu.
    void sg_request(int type, int val1, int val2);
    void sg_reply(int type, int val1, void *param);

private:
    int m_startTab = 3;
    int m_loginIdx = 0;
};

#endif
