#ifndef TMAIN_H
#define TMAIN_H

#include <QRegion>

#include "tdefwnd.h"

class QMenu;
class QSocketNotifier;
class QTimer;
class TSetupth;
class TSplitTh;
class TLiveView;

// Slots of m_wnd: the window ids 0..15, then the main window's own menus.
enum {
    MAIN_WND_ID = 16,
    MAIN_MENU_ID = 17,      // the pop-up menu
    MAIN_SUBMENU_ID = 18,   // its Setup submenu
    MAIN_WND_SLOTS = 21
};

// The full-screen main window of the recorder and the owner of every other
// window.  It builds its child windows once (all hidden), starts the device
// layer 500 ms after it is first shown, receives every device message and
// stops the device layer when the recorder shuts down.  GUI thread only.
//
// The recorder also shuts down in order when the window is closed or the
// process gets SIGTERM or SIGINT, the same way as after the power-off action
// but without the halt request.
class TMain : public TDefWnd
{
    Q_OBJECT

public:
    TMain(QWidget *parent, int id, int width, int height);
    ~TMain() override;

    // Centres w on the output screen of the working copy's (copy non-zero)
    // or the edit copy's resolution.  Does not show it.
    void moveCenter(QWidget *w, int copy);
    // Runs sl_shutdown once, 500 ms from now.
    void scheduleShutdown();

    QWidget *m_wnd[MAIN_WND_SLOTS];
    QMenu *m_menu;
    QRegion m_regions[MAIN_WND_SLOTS];
    TSetupth *m_setupTh;
    TSplitTh *m_splitTh;
    QTimer *m_resoTimer;        // resolution-change question, 15000 ms
    QTimer *m_skipPopupTimer;   // menu suppression, 1500 ms
    QTimer *m_fingerTimer;      // fingerprint enrolment wait, 10000 ms
    TLiveView *m_live;          // the video and on-screen display beneath the windows

    int m_loginIdx;
    int m_loginOn;
    int m_osdOn;
    int m_curRes;
    int m_curSpotRes;
    int m_curDevice2;
    int m_skipPopup;
    double m_zoomRatio;
    int m_dvrStarted;
    // Read by main after the event loop.
    int m_upgradeOnExit;
    int m_haltOnExit;

signals:
    void sg_ctrlStatus(int f, QString strt, QString strm);

public slots:
    void sl_initDvr();
    void sl_shutdown();
    void sl_timeoutPopup();

    // Device messages, and the requests of the windows the main window owns.
    void sl_fromDvr(int type, int val1, int val2, int rs_type = 0,
                    QString str = QString(), QString strm = QString());
    void sl_ctrlStatus(int f, QString strt, QString strm);
    void sl_setupThEnd();
    void sl_mMainshowtm();
    void sl_mMainhide();
    void sl_fromLogin(int type, int loginIdx);
    void sl_fromInfobar(int type);
    void sl_fromSetup(int type, int val1, int val2);
    void sl_fromSearch(int type, void *param);
    void sl_fromBackup(int type, void *param1, void *param2);
    void sl_fromZoom(int type, int val1, int val2, int val3);
    void sl_fromPtz(int type, int val1, int val2);
    void sl_fromFile(int type, int val, QString str1, QString str2);
    void sl_fromSysInfo(int type);
    void sl_fromAlarmCtrl(int type);
    void sl_fromSplit(int split, int num);
    void sl_from_Remocon(int type);
    void sl_fromAuido(int type);
    void sl_showed(int id, int bshow, QRegion rgn);

protected:
    void init() override;
    void connectTo() override;
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private slots:
    void sl_signal();

private:
    void createWindows();
    enum WndPlace { PlaceCentre, PlaceBottom, PlaceAboveBottom };
    void placeWnd(TDefWnd *w, int x, int y, const char *name);
    template <class W>
    W *addWnd(W *w, WndPlace place, const char *name, bool runInit = true);
    void connectWindows();
    void deleteWindows();
    void pointerToCorner();
    void watchSignals();
    static void releaseSignals();

    int m_initScheduled;
    int m_stopping;
    int m_painted;
    QSocketNotifier *m_sigNotifier;
};

#endif
