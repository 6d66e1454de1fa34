#ifndef TMAIN_H
#define TMAIN_H

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QElapsedTimer>

#include "tdefwnd.h"

#include <functional>
#include <vector>

class QImage;
class QMenu;
class QMoveEvent;
class QSocketNotifier;
class QTimer;
class QMouseEvent;
class QWheelEvent;
class TSetupth;
class TSetupWnd;
class TSplitTh;
class TLiveView;
class TStartHold;
struct OsdItem;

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
    // Steps that run before the windows are built: the first at once after
    // the first frame, the others once the skin is decoded (the program
    // loads its fonts and installs its style there).  Each runs once.
    void setBeforeWindows(std::vector<std::function<void()>> steps);
    // The steps and init() once, at once (what the step-wise construction
    // after the first frame has not done yet): when the device layer starts
    // first, or for a window that is never shown.
    void buildWindows();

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
    QTimer *m_showInfoTimer;    // deferred info-bar check after a window shows or hides, 100 ms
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

    // ---- status pop-up, log-in and log-off (tmain-status.cpp, tmain-login.cpp) ----
    int m_loginCand;        // account whose password is being asked
    int m_autoLogoff;       // seconds to the automatic log-off; -1 off
    QString m_pendingCmd;   // menu command waiting for a log-in
    int m_pendingArg;
    int m_pendingInfo;      // info-bar request waiting for a log-in; 0 none
    void login(int loginIdx);
    void logoff(int automatic);
    // Presets the log-in window to the last user, centres and shows it.
    void showLogin();
    // The current user's automatic log-off time in seconds, -1 for none.
    int autolockTime();
    // Back from playback to the live view.
    void goLive();
    // Playback of the present moment from live at `rate`.  A start the
    // decoder refuses goes back to live and says "No Data"; false then.
    bool playFromLive(double rate);
    // A playback key (key, -1) or an info-bar playback request (-1, request).
    // One that would start playback from live needs a user with the search
    // right: with nobody logged in the log-in window opens with it pending,
    // a user without the right is told "No permission".
    void runDecKey(int key, int request);
    bool mayStartPlayback(int key, int request);
    void runMenu(const QString &cmd, int arg);

    // ---- device messages, device tick, key routing (tmain-dvr.cpp, tmain-tick.cpp, tmain-keys.cpp) ----
    // The once-a-second device tick (SIG_IO_TIME); `now` is the device clock
    // in seconds, 0 for the system clock.
    void dvrTick(qint64 now);
    // A device key (front panel, remote, jog or the shuttle's emulation) to
    // the open menu, the first visible child window or the live view.
    // action 1 or 4 press, 2 release.
    void routeKey(int type, int action, int key);
    // Whether what is on screen would use `asked` for the key `pressed`;
    // with `log` false nothing is written to the debug output.
    bool checkKeyUsage(int asked, int pressed, bool log = true);
    // The key goes to the virtual keyboard or the numeric pad, which may be
    // taking a password: the router neither logs it nor feeds it to the
    // output-reset sequence.
    bool keyForPasswordPad(int action) const;
    // Feeds one pressed key to the hidden output-reset sequence.
    void checkKeySequence(int key);
    // The output-reset sequence: key reset_keys of the factory defaults'
    // DEFAULT group, "317542" without one.  Read once.
    static QString outputResetKeys();

    int m_idShowCount = 0;      // seconds the info bar still shows the remote id
    int m_hddAlarmOn = 0;       // a disk was in alarm at the last disk report (edition 4)
    int m_localSetup = 0;       // the running apply was asked for by the local setup menu
    int m_tickCount = 0;        // ticks since the last storage refresh
    int m_mouseIdle = 0;        // ticks the pointer has not moved
    int m_nChKey = 0;           // camera number being typed, 0 none
    QElapsedTimer m_chKeyTime;  // started by "10P": the next digit adds to the number
    QString m_keySeq;           // digits typed since the last other key
    // The camera sequence, the info bar's automatic hide, the buzzer a disk
    // report sounds, the pointer and the info bar's rectangle are shared with
    // the live layouts (their block below).

protected:
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;

private:
    void seqStep();
    void autoLogoffNow();
    void repaintItem(const OsdItem *item, int heightFactor);
    void repaintRect(const QRect &r);
    void shuttle(int src, int pos);
    void diskSdInfo();
    void diskSmart(int type, int bits);
    void showDiskLines(const QStringList &lines, bool buzzer);
    // The box closed: a disk report that waited for it is shown now.
    void showPendingDiskLines();
    void backupMedia(int type, int win, int req, int result);
    void remoteSetup(int rsType);
    void remoteTest(int rsType, int val1, int val2);
    void fingerprint(const QString &text);
    void channelKey(int key);
    void showCamera(int index);
    void playbackKey(int key);
    void closeWindow(int id);

public:
    // ---- end of device messages, device tick, key routing ----

    // ---- live layouts, sequence, event pop-up, live audio (tmain-layout.cpp) ----
    void showLayout(int layout, int n);
    void changeLayout(int layout, int num);
    void seqLayout(int unused);
    void stopSequence();
    void eventPopup(int type, int ch, int active);
    void popupTick();
    bool popupAllowed();
    void setAudioOut(int ch);
    void updateAudioOut(int copy, int fromSettings);
    void audioOutOff();
    // The info bar's audio mark and the audio bar's selection for channel ch.
    void showAudioChannel(int ch);
    void showInfoBar(int show, int force);
    // The layout thread to (layout, nsw), after waiting for a running change
    // at most waitMs (negative: no wait).
    void startSplit(int layout, int nsw, int waitMs);
    // Live view or search mode: the layout thread reads the mode as it
    // draws, so a running change ends first (waited for as startSplit waits).
    void setApiMode(int mode);
    // Back to the unzoomed live view: no rubber band, ratio 1.0.  A
    // magnified output is set back to the whole picture as well, so that
    // the next layout's titles and frames lie over the cameras they name.
    void resetZoom();

    int m_popupCh = -1;         // camera of the event pop-up, -1 none
    int m_popupCount = 0;       // seconds left of the pop-up
    int m_audioCh = -1;         // live audio channel, -1 off
    int m_prevLayout = -1;      // layout and page to return to after a pop-up
    int m_prevSw = -1;          // or a camera shown alone
    // Shared with the device tick and the device messages.
    int m_seqOn = 0;            // the camera sequence runs
    int m_seqCount = 0;         // seconds since its last page switch
    int m_nMainSeqDur = 0;      // its dwell in seconds
    int m_infoAutoHidden = 0;   // the info bar is hidden by the automatic rules
    int m_msgBuzzer = 0;        // a message box sounds the buzzer
    QStringList m_diskLines;    // the disk report the message box shows
    QStringList m_pendingDiskLines;  // a disk report waiting for the box to close
    int m_pendingDiskBuzzer = 0;     // ... and whether it sounds the buzzer
    QPoint m_lastMousePos;      // pointer position at the last tick
    bool m_padSinceTick = false; // a password pad was up since the last tick
    QRect m_infoRect;           // the info bar's rectangle down to the screen bottom
    // ---- end of live layouts ----

    // ---- live-view mouse (tmain-mouse.cpp) ----
    void resetMouseState();
    // Repaints the edges of the old and new rubber band; keeps the new one.
    void updateZoomRect(QRect oldRect, QRect newRect);
    // The zoom ratio of the rubber band from a to b in the screen's aspect
    // ratio (at most the device's maximum); sets the band and the zoom
    // centre and its limits, and with `set` the ratio.
    double calcZoomRatio(QPoint a, QPoint b, bool set);
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    // Visible child windows among m_wnd 1..20.
    int numVisibleWnd() const;
    // The output screen's size (the window's without a skin).
    QSize screenSize() const;
    // The zoom ratio and centre to the device.
    void applyZoom();
    // The right button's pop-up menu at pos.
    void openPopupMenu(QPoint pos);
    // Cameras chA and chB exchange places, kept in the settings.
    void swapCameras(int chA, int chB);
    // Paints the live view's graphics plane in region.
    void paintLive(const QRegion &region);
    // The screen clock shows in place of the info bar.
    bool showsScreenClock() const;

    int m_displayChanging = 0;  // the output resolution is being changed
    int m_pressIdx = 0;         // camera under the left press
    int m_releaseIdx = 0;       // camera under the release
    int m_pressPending = 0;     // a press waits to become a drag
    QPoint m_pressPos;
    int m_bDrag = 0;            // a camera is being dragged
    int m_rightPress = 0;       // the last press was the right button
    QElapsedTimer m_zoomTime;   // restarted by a double click
    QPoint m_ptStart;           // rubber band corners
    QPoint m_ptEnd;
    QRect m_rubberRect;         // the rubber band, empty when none
    QPoint m_zoomPtCur;         // centre of the zoomed view, screen pixels
    QPoint m_zoomPtStart;       // smallest allowed centre (half the visible part)
    QPoint m_zoomPtEnd;         // largest allowed centre
    QRect m_freezeRect;         // the freeze mark; null: top right, 40 x 30
    // ---- end of live-view mouse ----

    // ---- menu commands and the pop-up menu (tmain-menu.cpp) ----
    bool needLogin(const QString &command);
    // Rebuilt right before the menu opens, for the current state.
    void buildMenu();
    QMenu *m_menuSetup = nullptr;   // the Setup submenu of the live view
    QPoint m_menuPos;               // where the mouse opened the menu; (0,0) otherwise
    void moveEvent(QMoveEvent *e) override;
private:
    void openFromMenu(QWidget *w, bool centre);
    void skipPopup(const char *name);
    // Camera arg, or when negative the camera under m_menuPos (under
    // (50, 50) when that is (0,0)); 0 when there is none.
    int menuCamera(int arg) const;
    void presetSplit();
    void presetAudio();
    void presetPtz(int ch);
    void presetZoom(int ch);
    void endPopupForSetup();
public:
    // ---- end of menu commands ----

    // ---- search and playback requests (tmain-search.cpp) ----
    void runSearchPb(int secs, int flag, double rate);
    // ---- end of search and playback requests ----

    // ---- requests of the backup, PTZ, zoom, file and bar windows (tmain-requests.cpp) ----
    // The main window's own rectangle while the PTZ or zoom view is open,
    // (0, 0, -1, -1) otherwise.
    QRect m_fullViewRect;
    // Passes a language change on to the windows that show texts of their
    // own, then refreshes the storage state.
    void evtLanguage() override;
    // The backup window's share of a device message (medium, database,
    // progress and job ends).
    void backupWndMessage(int type, int val1, int val2, int rs_type, const QString &strm);
    // The range the backup window offers when its database opens: ten
    // minutes from ten minutes before the playback position, or before
    // now; the start goes back past midnight to the end of the day when
    // wrapToEarlierDay is set, else stops at midnight.  The window ends the
    // range at 23:59:59 at the latest.
    static void backupPreset(int refSecond, bool wrapToEarlierDay, int *startSecond, int *dur);
    // ---- end of requests ----

    // ---- system information and alarm control requests (tmain-sysinfo.cpp) ----
    // Disk trouble that the S.M.A.R.T. values show at start-up: one warning
    // box (errors before overheating); each overheating disk is logged.
    void diskReport();
    // Shows the storage state in the info bar's disk field; reread: reads it
    // from the device first.
    void refreshInfoHdd(bool reread = true);
    // ---- end of system information and alarm control ----

    // ---- output resolution change (tmain-display.cpp) ----
    // Applies the working copy's output settings; rebuilds every window for
    // a new screen scale or output device.  copy: the DISPLAY copy whose
    // screen size places the windows.
    void changeDisplay(int copy);
    // After a local setup apply that changed the output: applies it and asks
    // to keep it (15 s, then it is taken back).
    void askDisplayChange();
    int m_resoAsking = 0;       // the question is open

    // The upgrade screen and the network upgrade's messages
    // (tmain-upgrade.cpp).  The picture of the upgrade screen for the
    // upgrade tool: raw RGB 5-6-5, little-endian, no header.
    void readyUpgradeImage(const char *path, const char *newVersion);
    static QImage upgradeImage(const char *newVersion);
    // SIG_FU_START: windows closed, recording stopped while the file arrives.
    void fwDownloadStart();
    // SIG_FU_END: valid (val1 != 0) -> picture, log, shut-down for the
    // upgrade; else recording resumes.
    void fwDownloadEnd(int valid, const QString &version);
    // SIG_FU_STOP: recording resumes, the status hides 3 s later.
    void fwDownloadStop();
    // ---- end of output resolution change ----

    // ---- setup actions and replies (tmain-setup.cpp) ----
    // The live previews of the setup pages, carried out at once: 1 when
    // `type` is one of them.
    int runPreSetup(int type, int ch, int val);
    // The tests of the setup pages (UPnP, DDNS, e-mail, NTP, disk check):
    // 1 when `type` is one of them.
    int runSetupTest(int type, int val1, int val2);
    // The status pop-up's title and text; callable from any thread.
    void updateStatus(QString text, QString title);
    // A media job the device interface refused (another job holds the
    // medium): "Failed" under its title, hidden after 2 s.
    void reportRefusedJob(unsigned titleId);
    // Starts an apply run (OK, CANCEL, a page's Apply, import, default)
    // with its status pop-up and, for OK and the OSD page, the language.
    void startSetupRun(int type, int val1, int val2, const QString &text);
    // The end of a setup session: the setup-stop entry, the medium
    // unmounted (a running backup keeps it), the OSD unlocked.
    void endSetupSession();
    // The setup pages' live previews taken back: the working copy's values
    // of the previewed groups go to the device again.
    void undoPreviews();
    // The setup menu's text requests and the apply thread's reports.
    void connectSetup();
    int m_setupChanged = 0;     // a request other than a preview or test came since the last run's end
    // After the address page's Apply with DHCP on, the status pop-up waits
    // for the device's address report at most this long.
    int m_dhcpWaitMs = 5000;
    int m_dhcpWait = 0;         // the wait that runs (its number); 0 none
    int m_dhcpSerial = 0;       // the number of the last wait started
    // The addresses the device uses now, to the address page while the menu
    // is shown; the status pop-up hides after hideMs.  Ends a running wait.
    void dhcpReport(int hideMs);
    QRect m_pipRect{0, 0, -1, -1};  // the setup page's live picture, global
public slots:
    // Setup requests that carry a file name: 76, 79, 80, 81.
    void sl_fromSetupText(int type, QString text);
    void sl_setupPreview(int type, int val1, int val2);
    void sl_setupAutolock();
    void sl_setupLogoff();
public:
    // ---- end of setup actions ----

    // ---- remote clients and network events (tmain-net.cpp) ----
    // ---- end of remote clients and network events ----

    // ---- setup pages A ----
    // ---- end of setup pages A ----
    // ---- setup pages B ----
    // ---- end of setup pages B ----
    // ---- setup pages C ----
    // ---- end of setup pages C ----
    // ---- setup pages D ----
    // ---- end of setup pages D ----
    // ---- setup pages E ----
    // ---- end of setup pages E ----
    // ---- setup pages F ----
    // ---- end of setup pages F ----
    // ---- setup pages G ----
    // ---- end of setup pages G ----
    // ---- setup pages H ----
    // ---- end of setup pages H ----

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
    // Status pop-up, log-in and log-off (tmain-status.cpp, tmain-login.cpp).
    void sl_hideStatus();
    void sl_timeoutFinger();
    void sl_fromPwdVK(int idx, QString str);
    // Live layouts (tmain-layout.cpp).
    void sl_showInfo();
    void sl_afterShow(int id, int bshow);
    // Menu (tmain-menu.cpp).
    void sl_mMainshow();
    void sl_mSetupshowtm();
    void sl_mSetupshow();
    void sl_mSetuphide();
    // Output resolution question (tmain-display.cpp).
    void sl_fromMsgReso(int reply);
    void sl_timeoutReso();

protected:
    void init() override;
    void connectTo() override;
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private slots:
    void sl_signal();

private:
    bool buildPiece(int n);
    void buildStep();
    void initStep();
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
    int m_windowsBuilt = 0;
    std::vector<std::function<void()>> m_before;
    int m_beforeNext = 0;       // the next of m_before to run
    int m_buildNext = 0;        // the next piece of init to run
    int m_buildAgain = 0;       // the piece just run runs again next
    void nextBuildPiece();
    TSetupWnd *m_setupBuilding = nullptr;   // the setup window while its pieces run
    int m_setupPiece = 0;       // its next piece
    int m_initAfterBuild = 0;   // the device layer's start waits for the last piece
    int m_initNext = 0;         // the next piece of the device layer's start
    int m_inPiece = 0;          // a piece of the start runs
    TStartHold *m_startHold = nullptr;  // what waits for the start's end, while it runs
    // A device message that comes while the start runs is kept for its end:
    // true when it was.
    bool holdDuringStart(int type, int val1, int val2, int rs_type, const QString &str,
                         const QString &strm);
    QSocketNotifier *m_sigNotifier;
};

#endif
