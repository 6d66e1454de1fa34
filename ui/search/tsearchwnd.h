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
    // Requests to the main window (sg_request) and its replies (sg_reply).
    enum SearchRequest {
        Act_LoadDataTime = 44,
        Act_LoadDataSec = 45,
        Act_LoadDataEvt = 46,
        Act_LoadDbTime = 47,
        Act_LoadDbEvt = 48,
        Act_LoadMonth = 49,
        Act_LoadMonthAll = 50,
        Act_SearchBackup = 51,
        Act_SearchOpt = 52,
        Act_CtrlGoto = 55,
        Act_CtrlRew = 56,
        Act_CtrlSlowRev = 57,
        Act_CtrlPause = 58,
        Act_CtrlRevPlay = 59,
        Act_CtrlPlay = 60,
        Act_CtrlSlowFwd = 61,
        Act_CtrlFf = 62,
        Act_ReplyLoadDb = 63,
        Act_ReplyLoadData = 64,
        Act_ReplyLoadDataSec = 65,
        Act_ReplyLoadMonth = 66,
        Act_StatusShow = 67,
        Act_StatusHide = 68,
        Act_ReplyUsbDetect = 69,
        Act_ReplyUsbMount = 70,
        Act_NextLayout = 71,
        Act_NextSplit = 72,
        Act_SetLayout = 73,
        Act_FullChannel = 74,
        Act_SkipPopup = 76,
        Act_Cursor = 77
    };

    TSearchWnd(QWidget *parent, int id, int w, int h) : TDefWnd(parent, id, QSize(w, h)) {}

    // The owner's answer to a request.
    void reply(int type, void *param) { emit sg_reply(type, param); }
    // The playback rate display (0 = paused); its next showing starts a
    // fresh search.  Filled in with the window.
    void updateRate(double) {}
    void clearRunning() {}

signals:
    // A SearchRequest code; param is a request record, an int or nothing.
    void sg_request(int type, void *param);
    void sg_reply(int type, void *param);
};

#endif
