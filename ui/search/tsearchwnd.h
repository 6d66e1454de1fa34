#ifndef TSEARCHWND_H
#define TSEARCHWND_H

#include <QDate>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QTime>

#include "tdefwnd.h"
#include "tfocuslink.h"

class QTimer;
class TButton;
class TCalendar;
class TCombo;
class TDatasetTh;
class TDate;
class TEdit;
class TLineGraph;
class TListView;
class TLiveView;
class TPosView;
class TTime;
struct SearchQuery;

// The search and playback window (window 6): a full-screen screen with a
// black video rectangle in its middle for the decoder's picture, a left
// column (mode, commands, cameras, layouts, playback buttons, playback
// time and rate, month calendar) and a bottom band (the fields of the
// search mode and the time line or the event list).
//
// Five search modes: Time, Event, POS, Thumbnail and Panorama.  The time
// line modes (0, 3, 4) show a day on the time line, the list modes (1, 2)
// list its events a page at a time.  Database opens and day loads go to the
// main window as requests (sg_request) and come back through reply(); in
// POS mode they run in the window's query thread, whose results reach the
// GUI thread through its finished() signal.  The window never touches the
// decoder except to stop it; playback is the main window's.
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
        Act_Cursor = 77,
        Act_NoResult = 78
    };
    enum Mode { Mode_Time, Mode_Event, Mode_Pos, Mode_Thumbnail, Mode_Panorama };
    // Button ids.
    enum {
        Btn_Goto = 0, Btn_Refresh = 1, Btn_Option = 2, Btn_Backup = 3, Btn_Import = 4,
        Btn_Exit = 5, Btn_FullScreen = 6, Btn_Cam0 = 7, Btn_Layout0 = 23, Btn_Rew = 35,
        Btn_SlowRev = 36, Btn_Pause = 37, Btn_Play = 38, Btn_SlowFwd = 39, Btn_Ff = 40,
        Btn_EventChk = 41, Btn_DateChk = 42, Btn_PosSearch = 43, ButtonCount = 44
    };
    // Focus table entries.
    enum {
        F_Mode = 0, F_Cmd0 = 1, F_Cam0 = 7, F_Layout0 = 23, F_Pb0 = 35, F_Calendar = 41,
        F_EventChk = 42, F_Time = 43, F_Goto = 44, F_Graph = 45, F_Type = 46, F_List = 47,
        F_PosText = 48, F_DateChk = 49, F_From = 50, F_To = 51, F_PosSearch = 52,
        F_PosView = 53, F_Channel = 54, F_Interval = 55, FocusCount = 56
    };
    // Bounds of the POS filter text: the keyboard's maximum, so that the
    // query field always holds a terminated text.
    enum { PosTextMax = 63 };

    TSearchWnd(QWidget *parent, int id, int w, int h);
    ~TSearchWnd() override;

    // The owner's answer to a request.
    void reply(int type, void *param) { emit sg_reply(type, param); }
    // The playback position and rate shown while playing.
    void updatePlayTime(int year, int month, int day, int hour, int min, int sec);
    void updateRate(double rate);
    // The next showing starts a fresh search.
    void clearRunning() { m_running = 0; }
    // The decoder refused to play: no playback time or rate is shown and
    // the user is told "No Data".
    void playRefused();
    // The video rectangle, handed to the display when the window shows.
    QRect innerRect() const;

    void init() override;
    void createCtrl();
    // Sizes every control from the skin, as at creation; run again when the
    // output resolution changes.
    void sizeCtrl();
    QSize calendarSize() const;
    void loadOptions();
    void changeMode(int mode);
    void layoutCtrl(int mode);
    void loadBackground();
    void keyMatch();
    void dbload(int force, int keepDate);

    // The query the window would send for a database open or a day load
    // (zeroed, then filled from the window's state); the POS text is
    // bounded by PosTextMax.
    void fillPosText(SearchQuery *q) const;
    // Seconds of interval choice idx.
    static int intervalSecs(int idx);
    // Text of a playback rate as the window shows it.
    static QString rateText(double rate);

    // State (GUI thread).
    int m_mode = -1;
    int m_type = 0;
    int m_ch = 0;
    int m_interval = 0;
    char m_szdb[64] = {};
    int m_day = 0;
    int m_dayIdx = -1;
    int m_page = -1;
    int m_chkDay = 1;
    void *m_dayData = nullptr;
    int m_timeLoaded = 0;
    int m_eventLoaded = 0;
    int m_keepDate = 0;
    QDate m_savedDate;
    int m_playSec = 0;
    int m_running = 0;
    int toLive = 1;
    int m_reqId = -1;
    int m_nChKey = 0;
    QElapsedTimer m_digitTimer;   // invalid: long expired
    QString m_playTimeText;
    QString m_rateText;
    int m_skipPaint = 0;
    QPixmap m_bgPixmap;
    int m_bgW = -1, m_bgH = -1;
    QRect m_labelRect[9];        // Mode, Event, Channel, Time, Filter, Date, Start, End, Interval
    QRect m_playTimeRect;
    QRect m_rateRect;
    TFocusLink m_focus[FocusCount] = {};
    int m_keptLayout = -1;        // layout and page before a double click
    int m_keptSw = 0;             // showed one camera alone

    // Controls.
    TCombo *m_cbMode = nullptr;
    TCombo *m_cbType = nullptr;
    TCombo *m_cbChannel = nullptr;
    TCombo *m_cbInterval = nullptr;
    TTime *m_time = nullptr;
    TDate *m_dateFrom = nullptr;
    TDate *m_dateTo = nullptr;
    TEdit *m_posEdit = nullptr;
    TButton *m_btn[ButtonCount] = {};
    TCalendar *m_calendar = nullptr;
    TLineGraph *m_graph = nullptr;
    TListView *m_list = nullptr;
    TPosView *m_posView = nullptr;
    // The options pop-up (a top-level window, owned).
    QWidget *m_opt = nullptr;
    TDatasetTh *m_th = nullptr;
    // Pending loads: the day (sl_timeout), the overlap question, the mount
    // request after a medium was found.
    QTimer *m_loadTimer = nullptr;
    QTimer *m_overlapTimer = nullptr;
    QTimer *m_usbTimer = nullptr;

    enum Label { L_Mode, L_Event, L_Channel, L_Time, L_Filter, L_Date, L_Start, L_End, L_Interval };

signals:
    // A SearchRequest code; param is a request record, an int or nothing.
    void sg_request(int type, void *param);
    void sg_reply(int type, void *param);

public slots:
    void sl_init() { init(); }
    void sl_show();
    void sl_btnclicked(int id, int state = 0);
    void sl_changeIndex(int id, int idx);
    void sl_edclicked(int id);
    void sl_dblclicked(QDate date);
    void sl_state(int dir);
    void sl_dayindex(int idx);
    void sl_changeMonth(QDate) {}
    void sl_fromlist(int id, int value);
    void sl_clickedList(int val);
    void sl_fromlinegraph(int type, int tm);
    void sl_fromOpt(int a);
    void sl_fromFile(QString name);
    void sl_reply(int idx, QString text);
    void sl_showed(int id, int bshow, QRegion region);
    void sl_reply(int type, void *param);
    void sl_datasetThEnd();
    void sl_fromBackup(int, void *, void *) {}
    void sl_today(int day, int dayidx);
    void sl_timeout();
    void sl_timeoutOverlap();
    void sl_fromMsg(int id);
    void sl_aboutUsb();
    void sl_timeoutMsg();
    void sl_videoFrame();

protected:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void request(int type, int value);
    void request(int type, const SearchQuery *q);
    int videoCount() const;       // the model's camera count
    int cameraButtons() const;    // buttons that exist for it (at most 16)
    int layoutButtons() const;
    int layoutId(int button) const;
    void fillChannel(int withAll);
    void startThread(int cmd, const SearchQuery *q);
    void refreshGraph();
    void showNoData();
    void takeFocusFromDayPopup();
    void loadDayLater(int ms);
    void handleMonth(const struct MonthMap *map);
    void handleDay(void *param);
    void digitKey(int n, bool *goOn);
    QWidget *focusedControl() const;
    void linkModeEntries();
    void paintOverlay(class QPainter &p);

    // The query thread's ends not yet taken, in the order they came, each
    // with the result handed back before it: taking an end (the status
    // hide, the reply) lets queued events run, the next end among them.
    struct QueryEnd {
        int cmd;
        int type;
        void *data;
    };
    QList<QueryEnd> m_queryEnds;
    bool m_takingEnds = false;

    QTimer *m_videoTimer = nullptr;
    TLiveView *m_osd = nullptr;   // the on-screen display painter
    QImage m_plane;               // a desktop run's video plane
    bool m_hasPlane = false;
};

#endif
