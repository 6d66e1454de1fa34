#ifndef TDVRAPI_H
#define TDVRAPI_H

// The one object through which the rest of the system reaches the device
// library (global g_api, constructed before main runs).  The constructor only
// makes the quick-options object; initApi, run by the main window or the
// board-test window, sets the state up and creates the worker objects.
//
// Most members have no lock: the GUI thread, the apply thread and the PTZ
// tour thread read and write them directly.  A handler of the device
// library's callbacks runs on one of the library's threads; what it does to
// the members it hands to the GUI thread (inGuiThread), with what it needs
// of the library's arguments copied.  The flags another thread reads or
// writes while the GUI thread uses them are atomic (m_fPanic, m_setupBusy,
// and the layout thread's m_layout, m_sw, m_layoutShown, m_pictureReady and
// m_fFreeze); the network-test state and the records the remote client's
// thread reads (the disks, the motion grid, the layout and page) have locks
// of their own (m_testLock, m_infoLock), and the PTZ tour holds that four
// threads use are kept under the alarm outputs' lock (m_alarmMutex).
//
// The record database (RecDbState), the search mode, the playback state and
// the playback information are the GUI thread's.  The search's query thread
// works on a copy of the database (beginQuery, runQuery, endQuery); the
// layout thread reads the search mode, which is atomic.

#include "backupdbinfo.h"
#include "dvrmessage.h"
#include "propgroups.h"
#include "recdbstate.h"
#include "tdvrapi-remote-packet.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <mutex>

class QDate;
class QDateTime;
class QFont;
class QImage;
class QRecursiveMutex;
class TDvrTh;
class TLog;
class TLogThread;
class TPtztourth;
class TQuickOpt;

// One picture of the on-screen display, painted by the main window.
struct OsdItem {
    QImage *image;   // owned by g_api, not by the item
    int width;
    int height;
    int x;
    int y;
    int visible;     // 1 = paint it
    int camera;
};

// The on-screen display of one camera: its items (null until the OSD is
// built) and the states that the device messages report.
struct CamOsd {
    OsdItem *title;
    OsdItem *contiMark;    // status icon 1: continuous recording
    OsdItem *eventMark;    // status icon 2: event recording
    OsdItem *sensorMark;   // status icon 3
    OsdItem *motionMark;   // status icon 4
    OsdItem *txtinMark;    // status icon 5: POS text
    OsdItem *spareMark;    // status icon 6, never shown
    OsdItem *infoLine;
    OsdItem *spare[2];
    int screenCh;          // camera while it has a window on screen, else -1
    int titleWidth;
    int conti;             // states, 0 or 1
    int event;
    int sensor;
    int motion;
    int vloss;
    int txtin;
};

// The text area of one camera in the text-in overlay.
struct TextInArea {
    int active;      // a text is shown
    int valid;       // the area fits the layout on screen
    int drawnW;      // rectangle the last rendered text covered
    int drawnH;
    int drawnX;
    int drawnY;
    int cols;        // character cells
    int rows;
    int areaW;       // the area in screen pixels
    int areaH;
    int areaX;
    int areaY;
};

// The text-in overlay: one image for all cameras (null until the OSD is
// built) with one area per camera.
struct TextInOverlay {
    QImage *image;
    int width;
    int height;
    TextInArea area[PROP_MAX_CH];
};

class TDVRAPI : public QObject, public RecDbState
{
    Q_OBJECT
public:
    TDVRAPI();
    ~TDVRAPI() override;

    // Second construction step: state to its start values, worker objects,
    // the system log on "/tmp/SYSTEM.log", the sg_fromDvr connection.
    void initApi();
    // Called first by main; nothing to do.
    static int preInit();

    // Fills the wanted capability records (null = not wanted).  Always 0.
    static int getCaps(PropDalCaps *dal, PropAvcCaps *avc, VoutCaps *vout);

    // ---- device messages (tdvrapi-notify.cpp) ----

    // Hands device message `type` to the windows: directly, through
    // sl_fromDvr in the GUI thread, or not at all.  `arg` is the remote
    // client's kind code where a message has one; `str` is the message's
    // text or record copy.  Callable from any thread.
    void notifyEvent(int type, int val1 = 0, int val2 = 0, int arg = 0,
                     const QString &str = QString());
    // sg_dvrNotify as it is; posted instead while the GUI thread does the
    // work of a library event.
    void dvrNotify(int type, int val1, int val2, int rsType, const QString &str = QString(),
                   const QString &strm = QString());

    // ---- accessors and flags (GUI thread) ----
    void setSendTo(QObject *wnd);
    int isBusy(int kind) const;
    void setOsdLock(int lock);
    int isLiveMode() const;
    static int deferResolution();
    int isPlay() const;
    void setUserName(const char *name);
    // Right byte `right` (0 setup .. 5 datetime, 6 and 7 spare) of the user
    // logged in; 0 when nobody is or the number is no right.
    int userAuth(int right) const;
    bool isHddAlarm() const;
    // Display text of one event-list item of the record index.
    QString &recInfoText(QString &out, const DayEventItem &item);
    int cellOfCamera(int camera) const;
    void netportSetdevice();
    static int isFingerReaderValid();
    static void setEncSwap(int on);

    // ---- output capabilities ----
    double maxZoomRatio() const;
    void setOsdScale(float scale);
    float getOsdScale() const;
    int osdScaled(int n) const;
    static float osdScale(int mode);
    static QSize displaySize(int copy);
    bool hasHdSpot();
    bool hasHdSpotOut();
    bool hasSpotOut();
    static bool isRealtimeRec();

    // ---- PTZ tours (channel ch, all channels when ch < 0) ----
    void startPtzTour(int ch);
    void resumePtzTour(int ch);
    void stopPtzTour(int ch);
    // Refills the tour records from the working PTZ and PRESET groups.
    void ptzDriverSetdevice(TPtztourth *tour, int ch);
    // 1 when some camera with a driver has its tour on, an enabled preset
    // and a tour step.
    int hasPtzTour() const;

    // Cameras of the working device description, at most 16.
    static int numVideos();

    // ---- device layer start-up and shut-down ----
    // (tdvrapi-dal.cpp, tdvrapi-dal-cb.cpp, tdvrapi-caps.cpp)

    // First stage, after the Qt application exists: the video standard,
    // command-line options, the video-loss colour, the capability copies,
    // the FPGA image, the live channel order from the quick options, the
    // HD-spot scale, the layout count and the clock correction.
    void coreInit();
    // The cameras' video standard, asked of the board before the quick
    // options are read for the run: told to the library when it is PAL and
    // kept in the quick options ("none", no camera signal, keeps the stored
    // one).
    void initVideoType();
    // Second stage: the callbacks, the remote-setup files, the start entries
    // of the system log, DalStart, the capability groups of the settings and
    // the board's settings.
    void dvrinit();
    // The same in its pieces, in order: piece n of dvrinit, false past the
    // last.  The main window runs one piece per turn of its event loop.
    bool dvrinitPiece(int n);
    // Shut-down: watchdog, PTZ tours, the device library stopped, the alive
    // time cleared.
    void dvrfinish();
    // "--dsp <value>", "--fpga <path>" and "-disablewdt" of the program's
    // arguments (program name first).
    void parseOptions(const QStringList &args);

    // The hardware watchdog; each does nothing while m_wdtOn is 0.
    void enableWdt(int on);
    void setWdttime(int seconds);
    void clearWdt();
    // The device library's liveness test: 0 = alive.
    static int checkDead();
    // 1 when the panic-recording marker file exists.
    static int isBootPanic();
    // Runs program with its argument list, without a shell: the exit status,
    // -1 when it crashed, -2 when it could not be started.
    static int runSystem(const QString &program, const QStringList &args);
    // The upgrade tool of the staged image "/dvr/fwr": an old "/dvr/upgrade"
    // is removed, then "./upgrade" is unpacked into "/dvr".  False when it
    // could not be unpacked; no tool is then left behind.
    static bool unpackUpgradeTool();

    // One entry of the system log, then the copy back to flash.  source and
    // contents may be null; with bracket set, contents are stored in
    // parentheses.  Callable from any thread.
    void writeEventLog(int code, const char *source, const char *contents, int bracket);

    // The user accounts to the device library; the user logged in at the
    // unit ("" = nobody).
    void setUserInfo();
    void login(const char *name);

    // Handlers of the device library's callbacks (tdvrapi-dal-cb.cpp).
    // Each is called on one of the library's threads and hands its work to
    // the GUI thread; called in the GUI thread, it does the work at once.
    int runIo(int type, int ch, int data);
    int runEncCfg(const struct tm *now, RecCfg *out);
    int runEncNotify(int type, int ch, int data, const char *msg);
    int runDecInfo(int type, DecInfoBlock *info);
    int runNet(int type, void *packet, NetReply *reply, int extra);
    void runBackup(int type, intptr_t info, const char *status);
    int runNese(int type, int *info, char *state);
    int runVin(int type, const VinEvent *ev);
    int runPos(int type, int ch, int value, char *text);
    int runFinger(int type, void *data);

    // ---- device capability records (tdvrapi-caps.cpp) ----
    static int getVinInfo(int ch, VinInfo *info);
    // Hands the detected format of camera ch back to the library.
    void vinSetdevice(int ch);

    char m_dspOpt[32] = {};            // value of "--dsp"
    char m_fpgaOpt[32] = {};           // "--fpga": FPGA image path (unit path)
    int m_thumbCount = 0;              // thumbnails of the thumbnail search
    char m_macText[64] = {};           // "xx:xx:xx:xx:xx:xx"
    int m_fullOsdAlpha = 0;            // board kind 1 quirks
    int m_osdPosNotify = 0;

private:
    // Start-up's capability step: PTZ drivers, time zones, encoders (into
    // *avc as well) and board into their settings groups.
    void storeCapabilities(int oem, PropAvcCaps *avc);

public:
    // ---- end of device layer start-up and shut-down ----

    // ---- recording configuration and record database ----
    // (tdvrapi-enccfg.cpp, tdvrapi-enc.cpp, tdvrapi-recdb.cpp,
    //  tdvrapi-play.cpp)

    // Recording (tdvrapi-enc.cpp): the time-stamp setting, then the
    // encoder started or stopped; the camera signal table.
    void encStart();
    void encStop();
    void setTimestamp();
    void checkCamera();

    // Network streams of the cameras below `videos` of the edit copy.
    static void buildEncnCfg(const PropAvcCaps *avc, EncnCfg *out, const PropNetControl *net,
                             const PropCameraItem *cameras);
    // x times the ratio of record resolution ridx; x when ridx is no
    // record resolution.
    static double applyResRatio(double x, int ridx, const PropAvcCaps *avc);
    // Recording bandwidth of one set of record items (edit copies).
    static double recBandwidth(const PropRecordItem items[PROP_MAX_CH]);
    // kbit/s of the high (high != 0) or low network streams (edit copies).
    static double netBwKbps(int high);
    // Frame load of the streams of one encoder chip (all when chip < 0),
    // from the working (copy != 0) or the edit copy.
    static double netBandwidth(int chip, int copy);

    // Record-database queries (tdvrapi-recdb.cpp), in the GUI thread; the
    // month and place operations are RecDbState's (monthIndex, setMonth,
    // loadMonth, moveMonth).  The results stay valid until the next query.
    int readyFordb(const struct SearchQuery *q);
    // The database closed, its place and the day's blocks cleared.
    void closeDb();
    int loadDay(int day, int occurrence, int page, int chkday);
    int loadDaytimeSec(int hour, int minute);
    // Progress of the POS-text filter as a status message.
    void filterProgress(const int counters[3]);
    // A running playback stopped, before a day is read; the cells' reset
    // (resetPlayMode) at once, or posted to the GUI thread's next turn.
    void stopPlayback(bool resetNow);

    // The search's query thread (tdvrapi-query.cpp).  beginQuery, in the
    // GUI thread as the command starts: what comes first of it here (a
    // database open closes the open one, a backed-up file's first, and stops
    // playback; a day load stops playback) and the copy of the database the
    // thread works on.  runQuery, in the query thread: the command on that
    // copy alone.  endQuery, in the GUI thread once the thread has ended:
    // the copy takes the place of the state (with a database open, the search
    // mode changes as openDb changes it), unless the GUI thread changed the
    // database or the search mode meanwhile, when it is dropped; true when
    // taken.
    void beginQuery(RecDbWork *work, RecDbWork::Kind kind, const SearchQuery &q);
    static void runQuery(RecDbWork *work);
    bool endQuery(RecDbWork *work);

    // Database and decoder (tdvrapi-play.cpp).  file: a backed-up
    // database "/backup/<name>", null or "" for the unit's own disk.
    int openDb(int mode, const char *file);
    // What opening a database takes from the device interface now.
    OpenArgs dbOpenArgs() const;
    // The search mode of a database opened for `mode` (accepted: its file
    // was not refused): the decoder's mode and, on a change, the playback
    // information cleared and the cell titles reset, at once or posted.
    void enterSearchMode(int mode, bool accepted, bool resetNow);
    // Thumbnail or panorama playback: the cells show the times of one
    // camera (the layout thread reads it as it draws).
    bool playbackGrid() const { return m_mode == 1 && (m_searchMode == 3 || m_searchMode == 4); }
    void resetPlayMode();
    // resetPlayMode in the GUI thread's next turn.
    void resetPlayModeLater();
    void decStop();
    void decRate(double rate);
    // During playback: pause and step one frame (forward > 0, backward
    // == 0, the direction of the last rate < 0).
    void decStep(int forward);

    // Camera signal table: per camera the input's resolution index, size
    // and signal text ("No Video", "NTSC", "1080P30", ...).
    struct CamSignal {
        int vridx;
        int width;
        int height;
        char text[64];
    };
    CamSignal m_camSignal[PROP_MAX_CH] = {};
    // The camera signal table as the library reports it now, into `table`
    // (checkCamera fills m_camSignal with it).
    static void readCamSignals(CamSignal table[PROP_MAX_CH]);

    // The open database and its position are RecDbState's.
    // The three large blocks (almost 900 KB) are zeroed by the constructor,
    // except in g_api, whose static storage starts zeroed: its pages stay
    // untouched until a search or a playback uses them.
    ReiMaps m_reiMaps;
    DayEventPage m_dayEvents;

    // Playback information that the decoder's reports fill.
    DecInfoBlock m_decInfo;
    int m_thumbCh = 0;
    int m_thumbDur = 0;

    // ---- end of recording configuration and record database ----


    // ---- live layout, on-screen display, text-in overlay, keys ----
    // (tdvrapi-layout.cpp, tdvrapi-osd.cpp, tdvrapi-textin.cpp,
    //  tdvrapi-io.cpp, tdvrapi-spot.cpp)
    // Spot output: the next camera(s) of the sequence; camera ch alone.
    void runSpotSeq();
    void popupSpot(int ch);
    // The titles of camera ch (every camera when ch < 0) to the spot
    // outputs; one picture to the spot output's slot ch.
    void sendSpotOsd(int ch);
    void spotOsd(int ch, QImage *image);

    // Live layout (tdvrapi-layout.cpp).  Positions are display positions
    // 0..videos-1, `m_chOrder` maps them to cameras.
    void setSetupBusy(int busy);
    int noPictureMask() const;
    int camOffMask() const;
    int chAtPos(int pos) const;
    int posOfCh(int ch) const;
    bool checkChOrderSwap(int chA, int chB) const;
    int swapChOrder(int chA, int chB);
    void saveChOrder();
    int layoutAt(int n) const;
    int indexOfLayout(int id) const;
    static int numLayoutCam(int lay);
    static int numLayoutBigCam(int lay);
    bool isPartialLayout(int lay) const;
    int numLayoutSwitch(int lay) const;
    int findSplitSw(int lay, int pos) const;
    // Cameras of the cells of page sw (cells: 32 entries, -1 = empty).
    int makeChain(int lay, int sw, int *cells) const;
    int cellAt(int x, int y) const;
    // The video windows of the layout on screen and their count, copied
    // under osdMutex(), under which the layout thread rewrites them
    // (mkLayoutOsd): the GUI thread reads them through this.
    int videoWindows(VidWnd out[32]) const;
    // Layout lay, page sw on the main output; -1 keeps the current one.
    // Callable from the layout thread.
    void dispLayout(int lay, int sw);
    void tickSpotPopup();
    void spothdSetdevice();

    // On-screen display (tdvrapi-osd.cpp).
    void initOsd();
    void freeOsd();
    void initTitleOsd();
    void mkLayoutOsd();
    void showOsd(int on, int notify);
    void setOsdOn(int on);
    // kind 0 OSD font, 1 a 14-point copy, 2 the HD-spot size.
    void drawOsdText(const QString &text, QImage *image, int kind, bool centred);
    void drawInfoLine(int camera, const QString &text);
    void drawPbClock(int year, int month, int day, int hour, int minute, int second);
    void drawSpotClock();
    // The live clock into the screen clock (GUI thread).
    void drawLiveClock();
    int covertMask(bool spareAdmin) const;
    int hiddenMask(bool withOff) const;
    int isChMasked(int camera) const;

    // Text-in overlay (tdvrapi-textin.cpp).
    void calcTextArea(int camera);
    void clearTextArea(int camera, TextInOverlay *overlay);
    // text: one Latin-1 character per byte.
    void drawTextIn(int camera, const char *text, TextInOverlay *overlay);

    // Device keys (tdvrapi-io.cpp).
    enum {
        Key_EnterPlayPause = 0x03000005,
        Key_PlayPause = 0x03020005,
        Key_LeftFb = 0x03000012,
        Key_RightFf = 0x03000014,
        Key_DownStop = 0x03000015,
        Key_Freeze = 0x03000008,
        Key_PanicOff = 0x03000030
    };
    // Device key code -> Qt key code, 0 for a code not in the table.
    static int keyCodeToQtKey(int code);
    // Key name -> device key code, -1 for an unknown name.
    int keyNameToCode(const char *name) const;
    // Qt key code -> key name for the board test's display, "" for others.
    static QString keyCodeToName(int qtKey);
    // -1 passes the key on, 0 consumed it as a layout key.
    int checkLayoutKey(int code, int action);

    static QRecursiveMutex &osdMutex();

    // Written by the layout thread (dispLayout) while the windows paint.
    std::atomic<int> m_layoutShown{1};   // 0 while dispLayout is between hide and show
    std::atomic<int> m_pictureReady{1};  // the same for the masked-camera picture
    // OSD images (null until initOsd); black is "nothing".  The painter and
    // every writer hold osdMutex(); m_osdSerial counts the rewrites.
    QImage *m_titleImg[PROP_MAX_CH] = {};
    QImage *m_spotTitleImg[PROP_MAX_CH] = {};
    QImage *m_spothdTitleImg[PROP_MAX_CH] = {};
    QImage *m_infoImg[PROP_MAX_CH] = {};
    QImage *m_iconImg[6] = {};
    QImage *m_maskPicture = nullptr;
    QImage *m_screenClock = nullptr;
    QImage *m_spotClock = nullptr;
    QImage *m_timeFont = nullptr;
    QFont *m_osdFont = nullptr;
    QFont *m_txtinFont = nullptr;
    QAtomicInt m_osdSerial;

private:
    bool hasMaskPicture() const;
    void bumpOsd() { m_osdSerial.fetchAndAddRelaxed(1); }
    // What drawLiveClock last drew into m_screenClock, and the image's
    // contents (QImage::cacheKey) after it: the same text is not drawn again.
    QString m_liveClockText;
    qint64 m_liveClockKey = 0;
    void redrawTextIn();
    void redrawTextInLater();

    // The work of the I/O handler, in the GUI thread.
    void ioEvent(int type, int ch, int data);
    void ioKey(int type, int action, int code);
    void ioTick(int ch, int data);
    // A key event of that action goes to a password keyboard or the
    // numeric pad (m_secretKeys).
    bool secretKey(int action) const;

private slots:
    // The text-in re-render after a layout change made on another thread.
    void sl_redrawTextIn();

public:

    // ---- end of live layout, on-screen display, text-in overlay, keys ----


    // ---- device events, playback information, services, listings, jobs ----
    // (tdvrapi-events.cpp, tdvrapi-decinfo.cpp, tdvrapi-nese.cpp,
    //  tdvrapi-lists.cpp, tdvrth.cpp, tdvrapi-test.cpp)

    // Status pop-up line of a disk job: kind 2230 disk check, 2231 database
    // rebuild, 2232 database check, 2233 format.  Always 0.
    int showDiskJob(int kind, const char *text);
    // The user (0..15) whose stored fingerprint matches `text`, else -1.
    int findFingerPrint(const char *text);

    // Thumbnail playback: channel and duration (dur <= 0 keeps it).
    void setThumbnail(int ch, int dur);

    // The system-log listing (lines per page 1..99) and the file listing
    // (1..100) share m_logPage; a page read fills its line texts.
    void initLogPage(int lines);
    void readLogPage(int page);
    // The user of the newest log-in entry, 0 when none or unknown.
    int lastLoginUser();
    void initFilePage(const QString &path, const QString &filter, int lines);
    void readDirFile(int page);
    // The version text of a firmware file name ("unit_1.2.3.fwr" -> "1.2.3")
    // into out (size bytes); out is kept when the name has none.
    static void parseFwrName(const char *name, char *out, int size);
    // Progress text of the running job to the status pop-up.
    void jobProgress(const QString &text);

    // Background jobs on removable media; a request while a job runs is
    // refused (false).  Names are bare file names under "/backup".
    bool saveLog(const char *name);
    bool exportConf(const char *name);
    bool upgradeExtSd(const char *name);
    void umountExtSd();

    // Factory board test: handlers of its callbacks.
    int testIo(int type, int ch, int data);
    int dvrTestrunEncCfg(RecCfg *out);
    int testEncNotify(int type, int ch, int data, const char *msg);
    void dvrTestrunNet(int type, void *packet, NetReply *reply, int extra);

    // The DDNS and UPnP results as texts for the pop-up and setup pages.
    void checkDdns(QString &text);
    void checkUpnp(QString &text);

    // Filled by checkStorage and checkSmart: the storage description the
    // disk-mount log entry quotes, and the S.M.A.R.T. state of each disk.
    QString m_storageText;
    SmartInfo m_smart[16] = {};

    // Paging state of the log and file listings.
    struct LogPage {
        int total;
        int pages;
        int linesPerPage;        // 0 = not prepared
        int linesFilled;
        int curPage;             // -1 = none
        int firstRecord;         // ring position of the oldest log record
        char text[100][64];      // UTF-8 line texts
        char date[100][64];      // date and time of each log line
    };
    LogPage m_logPage{};

    // Playback information (m_decInfo and the thumbnail members with the
    // record-database state): the playback second of each POS text.
    int m_posStamp[PROP_MAX_CH] = {};

signals:
    // Library thread -> GUI thread: a POS text for the overlay (kind 1 or 2
    // live text, 32 playback text), and an information line to draw.
    void sg_posOverlay(int ch, int kind, int value, QString text);
    void sg_infoLine(int cell, QString text);

private slots:
    void sl_posOverlay(int ch, int kind, int value, QString text);
    void sl_infoLine(int cell, QString text);

private:
    void vinEvent(int type, int ch, int state, const QByteArray &motion);
    void neseEvent(int type, int info0, bool hasState, const QString &state);
    void decInfoEvent(int type, const DecInfoBlock *info);
    void smartErrors();
    void smartTemperature();
    void decTime(const DecInfoBlock *info);
    void decChannel(int n, const DecInfoBlock *info);
    void decText(int n, const DecInfoBlock *info);
    void posOverlayLive(int ch, int kind, int value, const QByteArray &text);
    void posOverlayPlayback(int ch, int value, const QByteArray &text);

public:

    // ---- end of device events, playback information, services, ... ----


    // ---- alarms, buzzer, users and the event-log writer ----
    // (tdvrapi-alarm.cpp, tdvrapi-user.cpp, tdvrapi-log.cpp)
    // Starts (on) or ends the alarm actions of an event; type is the
    // device-message id (3338 sensor, 3339 motion, 3340 video loss, 3343 and
    // 3344 S.M.A.R.T., 3350 text input).  Callable from the callback threads.
    void fireAlarmout(int type, int ch, int on);
    // The disk-failure alarm output on or off.
    void fireHddAlarmout(int on);
    // One tick of the relay and buzzer hold times; of the PTZ tour holds.
    void freeAlarmout();
    void countPtzHoldsDown();
    // Relay bits and buzzer state into m_alarmBits and m_buzzerState.
    void readAlarmState();
    // Push of the ALARM group: sensor kinds, every output off, the events
    // still active fired again under the new settings.
    void alarmSetdevice();
    // Every relay off now; the buzzer off now (both end their hold times).
    void alarmOff();
    void buzzerOff();
    // Manual switches; the hold times stay as they are.  Both return 0.
    int runBuzzeron(int on);
    int runAlarm(int relay, int on);

    // 1 when text equals the master password the device library reports;
    // an empty or unreadable master password matches nothing.
    int checkMasterPwd(const char *text);
    // The account list of the unit's web server; always 0.
    int writeWebAccount();

    int m_ptzBusy = 0;                 // PTZ steered by hand: no alarm presets
    int m_alarmDur[PROP_MAX_ALARMOUT] = {};   // hold left after the events ended (s)

private:
    // The relay count R of the device description; slot R is the buzzer.
    static int relayCount();
    void switchSlot(int slot, int relays, int on);
    void holdSlot(int slot, int relays, int seconds);
    void releaseSlot(int slot, int relays, quint64 eventBit, int seconds);
    void firePresets(int type, int ch, int on);

    // Guards the countdowns and held events below, and the PTZ tour holds
    // (m_ptzHold): the callback threads fire events while the clock tick
    // counts down.
    QMutex m_alarmMutex;
    // Per output slot, the events (bit kind * 16 + ch; kinds sensor, motion,
    // video loss, text input) that are active and hold it on.
    quint64 m_alarmHeld[PROP_MAX_ALARMOUT] = {};
    quint32 m_alarmDiskHeld = 0;       // slots held by the disk-failure alarm
    // Serialises an entry and its read-back for the network log.
    QMutex m_logMutex;

public:
    // ---- end of alarms, buzzer, users and the event-log writer ----


    // ---- storage and S.M.A.R.T. (tdvrapi-storage.cpp) ----
    // ---- network, DDNS, UPnP, e-mail and NTP (tdvrapi-net.cpp,
    //      tdvrapi-ddns.cpp, tdvrapi-services.cpp) ----

    // One row of the storage summary: the disk's state text ("HDD",
    // "Not Format", "CD/DVD (model)", "No HDD"), used and capacity MB.
    struct StrgRow {
        char name[64];
        int usedMb;
        int capMb;
    };
    // The storage summary: rows 0..15 the disks, row 16 the whole (its
    // text the storage type, its sizes the sums over the recording disks).
    struct StrgSummary {
        double usage;            // always 0.0
        StrgRow row[17];
        int recWord0;            // the first two words of DalEncrGetRecInfo
        int recWord1;
        int mirror;              // mirror word as of the last disk mount
        int check;               // check result of m_sdInfo at the check
    };
    // Per disk (16 columns): valid, total tests, errors, temperature (C),
    // bad sectors, the library's further value, power-on hours.
    struct SmartTable {
        int valid[16];
        int total[16];
        int errors[16];
        int temp[16];
        int badSectors[16];
        int further[16];
        int hours[16];
    };
    // The unit's addresses in use as "%d.%d.%d.%d".
    struct NetText {
        char ip[64];
        char mask[64];
        char gate[64];
        char dns[64];
    };
    // The MAC text, the web code (left empty), the library's three
    // connection counts (watch, search, setup), the clients and their texts.
    struct ClientBlock {
        char mac[64];
        char webCode[64];
        int conn[3];
        int count;
        char client[50][64];
    };

    void checkStorage();
    void checkSmart();
    // The S.M.A.R.T. values the library reports now for the hard disks that
    // `disks` shows present and good, of the first `count` disks; `values`
    // (16 entries, may be null) receives the library's records of those.
    static void readSmart(const DiskInfo &disks, int count, SmartTable *table, SmartInfo *values);
    // Format of disk (all when negative) and the file-system check: both
    // stop recording and disconnect clients; the library reports progress.
    void formatStorage(int disk, int kind);
    void fsckStorage();
    void smartSetdevice();
    void strgSetdevice();
    // The disk state for the factory test ("OK! (1:Good 2:Good )").
    void checkSdText(QString &text);

    // Address and ports (tdvrapi-net.cpp).
    void addrSetdevice();
    void checkIp();
    void setNetPort(int changed1, int changed2);
    void getClientInfo();
    // The addresses in use (the library's result) and the client
    // information as the library reports them now; checkIp and
    // getClientInfo keep them in m_netText and m_clientInfo.
    static int readNetText(NetText *out);
    static void readClientInfo(ClientBlock *out);
    // The application information word of version v: its four decimal
    // digits one byte each, most significant first (1047 -> 0x01000407).
    static int versionCode(int v);

    // DDNS (tdvrapi-ddns.cpp); test results arrive through runNese.
    void ddnsSetdevice();
    int testDdns();
    // The DDNS record of a NETDDNS group; false when no provider row
    // matches its type.  push: the regular update (panic word, working
    // ports), else the test.
    bool buildDdns(const PropNetDdns *ddns, DdnsCfg *cfg, bool push);

    // UPnP, e-mail and NTP (tdvrapi-services.cpp).
    bool upnpSet(int on, int copy);
    int testUpnp();
    int emailSetdevice(int copy);
    int testEmail();
    void writeEmailLog(int type, int camera, int on, const QString &text);
    int syncNtp();
    // The bound after which a network test without an answer fails.
    int m_netTestBoundMs = 60000;

    DiskInfo m_diskInfo{};
    StrgSummary m_strgSummary{};
    QDateTime m_recInfoTime;
    SmartTable m_smartTable{};
    NetText m_netText{};
    ClientBlock m_clientInfo{};
    DdnsResult m_ddnsResult{};
    UpnpResult m_upnpResult{};
    int m_skipNetwork = 0;

private:
    // The network-test pattern: 0 when another test runs ("DVR Busy!!"),
    // else the test is marked running and 1.  failNetTest reports a test
    // that failed at once and frees the test state.
    int beginNetTest(const QString &title);
    void failNetTest(const QString &title, const QString &text, bool keepResult);
    void startNetTestBound(const QString &title);
    // True when a test result titled `title` answers no running test but
    // another service's (a late answer after that test's bound).
    bool foreignTestResult(const QString &title) const;
    int m_netTestSerial = 0;
    QString m_netTestTitle;

    // The test state (m_nTest, m_nTestNet, m_testResults, m_netTestTitle)
    // is shared: the GUI thread starts tests, the network-service callback
    // ends them, the encoder, job, network-service and GUI threads queue
    // result texts for a remote client and its network thread takes them.
    // Each of these holds m_testLock for the whole of its change.
    // Marks a test running under `title`; false when one runs already.
    bool startTest(const QString &title);
    // Ends the running test; `result` (when given) is queued first if a
    // remote client started it.
    void endTest(const QString *result = nullptr);
    // Queued while a remote client's test runs.
    void addTestResult(const QString &text);
    bool testRunning() const;
    // A remote client's test begins: marked remote, queue emptied.
    void startRemoteTest();
    // The oldest queued text: 1; 0 with an empty queue while a remote test
    // is marked; -1 otherwise.
    int takeTestResult(QString *text);
    mutable std::mutex m_testLock;

    // The storage summary and the disks as the GUI thread's last storage
    // check left them, for the remote client's thread.
    struct DiskView {
        StrgSummary summary;
        DiskInfo disks;
        int count;               // disks below the unit's storage count
    };
    DiskView diskView();
    std::mutex m_infoLock;
    DiskView m_diskView{};

public:
    // The layout and page on screen as one pair, for the remote client's
    // thread; setLayoutNow changes m_layout and m_sw together under
    // m_infoLock, on the thread of dispLayout's caller.
    void layoutNow(int *lay, int *sw);
    void setLayoutNow(int lay, int sw);
    // The motion grid for the remote client's thread: the GUI thread writes
    // m_motionState under m_infoLock (setMotionState; null clears it), the
    // copy is taken under it.
    void readMotionState(unsigned char out[128]);
    void setMotionState(const QByteArray *grid);
    // The PTZ tour holds (m_ptzHold) are kept under m_alarmMutex, as the
    // alarm presets set them: the remote client's and the apply thread set
    // and clear them, the clock tick counts them down in the GUI thread and
    // the tour thread reads them.
    void holdPtzTour(int ch, int seconds);
    void readPtzHolds(int out[PROP_MAX_CH]);
    void clearPtzHolds();

    // ---- end of storage and S.M.A.R.T., network services ----

    // ---- settings pushes: cameras, audio, POS, events, streams, clock ----
    // ---- PTZ and digital zoom (tdvrapi-push.cpp, tdvrapi-ptz.cpp) ----
    // copy: non-zero the working copy, 0 the edit copy.  Cameras ch, or
    // every camera when ch < 0.

    // Privacy mask of each camera: the bounding box of its masked cells.
    void setPrivacy(int ch, int copy);
    // Motion sensitivity and masks; setMotion and setMotionSens preview the
    // edit copy (setMotionSens without masks).
    void motionSetdevice(int copy);
    void setMotion(int ch);
    void setMotionSens(int ch);
    // Motion trace on camera ch only (-1: none); clears m_motionState.
    void setMotionTrace(int ch);
    // Remote-controller id, key buzzer and the serial system keyboard.
    void controlSetdevice();
    // Audio output and the input-to-camera links.
    void audioSetdevice();
    void setAout(int ch);
    // POS devices found on the ports into m_posScan; the POS inputs.
    void scanPos();
    void posSetdevice();
    // Per camera, the sensor, motion and text-in sources of its events.
    void eventinSetdevice();
    // Network streams of the cameras.
    void netctrlSetdevice();
    // Detects the video standard of the cameras and applies it (force:
    // also when unchanged).  The second argument is not used.
    void changeAvcCaps(int force, int unused);
    // Moves the clock by diff seconds; under 2 s it stays.
    void setTime(int diff);
    // Time zone (unless skipTz) and NTP server from DATETIME.
    void dtSetdevice(int skipTz);

    // Binds cameras to their PTZ drivers and addresses, restarts the tours.
    void ptzSetdevice(int ch, int copy);
    // Command type 0..9 started (on) or stopped on camera ch; types 10, 11
    // and 12 go to, set or clear preset `on`.  speed > 0 sets both speeds
    // for the start.
    void ptzcontrol(int ch, int type, int on, int speed);
    // Clears on camera ch the presets the edit copy switched off.
    void ptzPresetSetdevice(int ch);
    // Digital zoom of the main output: ratio in hundredths (< 0 keeps the
    // current one), centre in hundredths of the movable range (< 0: the
    // middle).
    void zoomcontrol(int zoom100x, int xp, int yp);

    int m_posScan[8] = {};             // DalPosScan: 0 serial, 1..4 USB

    // ---- live display modes, zoom and PIP, outputs (tdvrapi-display.cpp) ----
    // OSD transparency of the main output, level 0..7 (7 - level is the
    // opacity); (0, 0, 1, 1) is the whole plane.  alphaFill with a negative
    // alpha sends level 0 only where the output supports transparency.
    int alphaFill(int x, int y, int w, int h, int alpha);
    int AlphaFill(int x, int y, int w, int h, int level);
    // Output resolution index res of the main output (-1: DISPLAY res of the
    // working copy); the result of the final transparency call.
    int changeDisplay(int res);
    // The window-system screen becomes width x height.
    static void ChangeVgaRes(int width, int height);
    void changePipCam(int ch);
    void changeZoomCam(int pos);
    void freeze();
    void resume();
    // Cameras of page `page` of a layout into list (32 entries, -1 empty).
    void layoutChannels(int layout, int page, int *list);
    void readLayoutInfo();
    // 0 live, 1 search or playback.
    void setMode(int mode);
    void spotSetdevice();
    void startPip(int sx, int sy, int ch, int fmot);
    void stopPip();
    void startZoom(int pos);
    void stopZoom();

    int m_spotTick = 0;                // clock ticks since the last spot page
    int m_spothdTick = 0;              // the same for the HD spot output
    int m_vgaDevice = 0;               // DISPLAY device2 last applied
    // ---- end of live display modes ----

    // ---- on-screen display and colour pushes (tdvrapi-color.cpp) ----
    // Camera colour from COLOR (working copy when orig, else the edit copy)
    // of camera ch, every camera when ch < 0; colorcontrol previews one item
    // (40 brightness, 41 contrast, 42 saturation, 43 hue).
    void colorSetdevice(int ch, int orig);
    void colorcontrol(int ch, int color, int value);
    // Monitor colour and the live channel order from DISPLAY;
    // dispcolorcontrol previews CSC item csc 0..3, any other csc restores
    // the stored colour (working copy when val, else the edit copy).
    void dispcolorSetdevice();
    void dispcolorcontrol(int csc, int val);
    void encRefresh();
    // OSD transparency (copy: non-zero the working copy, 0 the edit copy)
    // and the recorder's time stamp.
    void osdSetdevice(int copy);
    // The time-stamp glyphs of the recorder.
    void sendTimeFont();
    void toggleHddErrorLed();
    int runPanic(int panic);
    // Camera names, camera-off and covert flags (and, with drawText, the
    // title images of the outputs).
    void camSetdevice(int drawText);
    // The HD-spot title picture of camera ch.
    void spothdOsd(int ch, QImage *image);
    // ---- end of on-screen display and colour pushes ----

    // ---- playback control (tdvrapi-play.cpp) ----
    int decStart(int hour, int min, int sec, double rate);
    int decPos(int second);
    void startPbPip(int sx, int sy, int w, int h);
    void stopPbPip();
    void searchoptSetdevice();
    void setDeint(int on);
    int curDateId();
    // The unit's own database path into m_dbPath when none is set.
    void defaultDbPath();
    // Day and second of "now minus back seconds" (the day before when that
    // crosses midnight).
    static void presentMoment(const QDateTime &now, int back, QDate *day, int *second);
    // The database id of a date's last occurrence, -1 when not recorded.
    int dayIdOf(const QDate &date);

    double m_lastRate = 0.0;           // the rate before the last frame step
    // Clock of the present moment; null = the system clock.
    QDateTime (*m_playClock)() = nullptr;
    // ---- end of playback control ----

    // ---- backup to removable media (tdvrapi-backup.cpp) ----
    // The library's own busy state (non-zero = a copy runs).
    int isBackupBusy();
    // The medium: detect, select, mount.  win and act come back with the
    // answers (SIG_BD_DETECT .. SIG_BD_UMOUNT) as val1 and val2.
    int detectExtSd(int win, int act);
    void selectExtSd(int win, int act, int device);
    int mountExtSd(int win, int act, int mount, int device);
    // The unit's record database as the source of a backup; its dates
    // arrive with SIG_BD_OPENDB (m_bkDates).  False when the library refuses.
    bool openBackupDb(unsigned int camoff, unsigned int audoff);
    void closeBackupDb();
    void setBackupFilter(unsigned int camoff, unsigned int audoff);
    // 0 player bundle, 1 AVI.
    void setBackupType(int type);
    // Size estimate and copy of a range; progress and end arrive as
    // SIG_BACKUP_PROGRESS and SIG_BACKUP_END.
    bool estimateBackup(const BackupRange *range);
    bool startBackup(const BackupRange *range);
    void stopBackup();
    // A still of the main output to the medium; the result is shown in the
    // status pop-up.
    void snapshot();
    // The dates of the open backup database (GUI thread).
    int numBackupDates() const { return m_bkDates.size(); }
    const BackupDateInfo *backupDate(int i) const
    {
        return i >= 0 && i < m_bkDates.size() ? &m_bkDates.at(i) : nullptr;
    }

    int m_bdWin = 0;                   // window and request of the last medium request
    int m_bdAct = 0;
    int m_bdSelected = 0;              // the chosen device is not device 0
    BackupDevInfo m_bdInfo{};          // the media as the last backup event saw them
    unsigned int m_bkCamOff = 0;       // the filter last given to the library
    unsigned int m_bkAudOff = 0;
    QVector<BackupDateInfo> m_bkDates; // owned and replaced in the GUI thread
    BackupRange m_bkRange{};           // of the last estimate or time change
    int m_bkTotalMB = 0;               // megabytes to copy and copied so far
    int m_bkDoneMB = 0;
    int m_bdUsbIn = 0;                 // a USB medium was there at the last backup event
    // The open database's dates and the last estimate's range (GUI thread).
    BackupDbInfo backupDbInfo() const;

    // Factory board-test hooks (tdvrapi-test.cpp), called by the test
    // window.  dvrTestInit starts the device layer in its reduced test form.
    void dvrTestInit(int argc, char **argv);
    void initTestDisplay();
    void runTestSpot();
    // The decoder started on today's recording 10 s back; the library's
    // result (negative: the decoder did not start).
    int runTestDec();
    void stopTestDec();
    // The recording encoder started; negative: it failed.
    int startTestEnc(int arg);
    void stopTestEnc();
    void testLed(int on);
    // Relays on (arg 0) or off; the value sent, as text.
    QString runTestAlarm(int arg);
    // A PTZ command on the RS-485 port; negative: refused.
    int runTestPtz();
    // Audio output ch (0-based, -1 off); negative: refused.
    int setTestAout(int ch);
    int getRtcSec();
    // fixed: the fixed test address, else the system's own configuration.
    void startTestNet(int fixed);
    // The MAC address as the library reports it.
    QString getEthAddr();
    // Hands a valid unicast MAC address ("xx:xx:xx:xx:xx:xx") to the
    // library: 0; anything else is refused with -1 and not handed on.
    int setEthAddr(const QString &mac);
    QString runTestScanBd();
    // pass: the board-test marker written and the board restarted by the
    // watchdog; else the marker removed.
    void runTestWdt(int pass);
    void runTestBackup(int type);

    // Service actions (tdvrapi-service.cpp): 0 board test at the next
    // start, 1 delete the settings, 2 delete the system log, 3 format every
    // disk, 4 reset the display output; others do nothing.  The second
    // argument is not used.
    void runHotKey(int action, int unused = 0);

private:
    // Every disk formatted by the storage side's format job.
    void formatAllDisks();
    // The GUI-thread half of a backup event: members and messages.
    void backupEvent(int type, intptr_t info, const QString &status, const BackupDevInfo &bd,
                     const BackupRange *range, const QVector<BackupDateInfo> &dates);
public:
    // ---- end of backup ----

    // ---- remote-client commands, network events and upgrade (tdvrapi-remote*.cpp) ----
    // runNet (with the callbacks above) handles the network events on the
    // library's network thread.  runNetpack: one command packet whose
    // payload holds len bytes; always 0.  What a command changes reaches the
    // configuration copies in the GUI thread, never while an apply runs.
    int runNetpack(int cmd, int len, const unsigned char *payload, NetReply *reply);
    // Start and end of a firmware upload by a remote client.  text: the
    // library's report "fname:%s size:%d ver:%s"; valid: its verdict.
    void netFustart();
    void netFuend(const char *text, int valid);
    // Length of one round of the APPLY command's wait for the apply (ms).
    int m_remoteWaitMs = 1000;
    // Changes of remote clients not yet made (any thread reads it).
    int remotePending() const { return m_remotePending.loadAcquire(); }

private:
    int handleNetPacket(const unsigned char *bytes, size_t size, NetReply *reply);
    void queueRemote(const Remote::RemoteChange &c);
    void runRemoteQueue();
    void applyRemote(const Remote::RemoteChange &c);
    void remoteNetSet();
    QList<Remote::RemoteChange> m_remoteQueue;   // GUI thread only
    QAtomicInt m_remotePending;
    bool m_remoteRetry = false;
    friend class RemoteEnvApi;
public:
    // ---- end of remote-client commands ----

    // ---- setup apply pushes (tdvrapi-apply.cpp) ----
    // ---- end of setup apply pushes ----

    // ---- setup pages A ----
    // ---- end of setup pages A ----

    // ---- setup pages B ----
    // ---- end of setup pages B ----

    // ---- setup pages C ----
    // Whether the recording set-ups of the edit copy (RECORD and each
    // record group of GROUP, with the cameras CAMERA leaves enabled) load
    // some encoder chip beyond its frame budget (tdvrapi-page-camera.cpp).
    static bool editRecordOverBudget();
    // ---- end of setup pages C ----

    // ---- setup pages D ----
    // ---- end of setup pages D ----

    // ---- setup pages E ----
    // ---- end of setup pages E ----

    // ---- setup pages F ----
    // ---- end of setup pages F ----

    // ---- setup pages G ----
    // The PTZ page's preview fill: 1 when the device draws the camera masks
    // itself (board kind 1) and `camera` is masked.
    int previewMasked(int camera) const { return m_fullOsdAlpha && isChMasked(camera); }
    // ---- end of setup pages G ----

    // ---- setup pages H ----
    // The board test's disk line: "OK! (1:Good 2:Bad )" or, when the disk
    // check fails, "1:Not Format " per disk present ("1:None " without disk 1).
    QString checkSdText();
    // Six hexadecimal pairs joined by ':', not all zero and not a group
    // (multicast) address.
    static bool isValidMac(const QString &mac);
    // The unit's clock: the device's real-time clock, the system clock when
    // the device cannot tell.
    static QDateTime deviceNow();
    // ---- end of setup pages H ----

signals:
    void sg_dvrNotify(int type, int val1, int val2, int rs_type = 0,
                      QString str = QString(), QString strm = QString());
    void sg_fromDvr(int type, int val1, int val2, int rs_type, QString str = QString());
    void sg_decInfo(int ch, QString text);

public slots:
    void sl_fromDvr(int type, int val1, int val2, int rs_type, QString str = QString());
    void sl_thFinished();
    void sl_decInfo(int ch, QString text);

private:
    // Runs work in the GUI thread, which owns the members the handlers of
    // the library's callbacks change: at once when called there, else
    // queued (whatever work needs of the library's arguments is copied into
    // it first, since they are valid during the callback only).  Queued
    // work posts its messages (tdvrapi-notify.cpp): the windows' handling of a
    // message, which may process events, then never runs inside the work
    // of another event, and the messages arrive in the order of the events,
    // as when they came straight from the library's threads.
    void inGuiThread(std::function<void()> work);
    void queueInRun(std::function<void()> work);
    void deliverEvent(int type, int val1, int val2, int arg, const QString &str, bool pass);
    // The run of the device layer that queued work and posted messages
    // belong to: initApi and dvrfinish begin a new one, and what an earlier
    // run left in the queue is dropped, so that nothing of a stopped
    // library acts on the state of the next (or on objects already gone).
    std::atomic<int> m_libRun{0};
    void tickPosOverlay();
    void checkSd();
    bool osdIconsShown(int ch) const;
    void startTourThread();
    // Saves the quick options as they are now on the log writer's thread,
    // so that the caller (mostly the GUI thread, keys waiting) never waits
    // for the flash; in order with every other save of them.
    void saveQuickOptLater();

public:
    // ---- links ----
    QObject *m_sendTo = nullptr;       // receiving window
    TDvrTh *m_dvrTh = nullptr;         // job thread
    TPtztourth *m_ptzTour = nullptr;   // PTZ tour thread
    TLogThread *m_logTh = nullptr;     // log copy-back thread
    TLog *m_log = nullptr;             // the system log on "/tmp/SYSTEM.log"
    TQuickOpt *m_quickOpt = nullptr;   // "/dvr/quickOpt.conf", made by the constructor

    // ---- user and control flags ----
    char m_userName[16] = {};          // the user last logged in, "" for nobody
    bool m_userOn = false;             // someone is logged in now: rights apply
    // The key state: GUI thread only (the I/O handler's work runs there).
    int m_keySrc = 0;                  // 0 front keys, 1 second key source
    // Panic recording: changed in the GUI thread, read as well by the
    // recording-configuration answer on the encoder thread.
    std::atomic<int> m_fPanic{0};
    int m_shuttle = 0;
    int m_fStepKey = 0;
    int m_wndOpen = 0;                 // written by the main window
    // Set by the main window: true while the key of that action (1 press,
    // 2 release) would go to a password keyboard or the numeric pad.  The
    // key, jog and shuttle events are then not printed.  GUI thread.
    std::function<bool(int action)> m_secretKeys;
    int m_osdLock = 0;
    int m_fBackup = 0;
    int m_fBusy2 = 0;
    int m_wdtOn = 0;
    // A setup apply runs; the network thread's remote replies wait on it.
    std::atomic<int> m_setupBusy{0};
    int m_fUpgrade = 0;
    int m_nTest = 0;                   // a network test runs (m_testLock)
    int m_nTestNet = 0;                // the remote client started it (m_testLock)
    QStringList m_testResults;         // its texts for the client (m_testLock)
    int m_fingerUser = 0;              // user being enrolled, -1 none

    // ---- capability copies ----
    PropDalCaps m_dalCaps{};
    PropAvcCaps m_avcCaps{};
    VoutCaps m_voutCaps{};
    VoutCaps *m_pVoutCaps = nullptr;   // null until the output capabilities are read

    // ---- live display ----
    int m_mode = 0;                    // 0 live, 1 search or playback
    // Written by dispLayout on its caller's thread (mostly the layout
    // thread) while the GUI thread reads them; see setLayoutNow.
    std::atomic<int> m_layout{0};
    std::atomic<int> m_sw{0};
    int m_numLayout = 0;
    int m_numvid = 0;                  // valid entries of m_vidWnd
    VidWnd m_vidWnd[32] = {};
    int m_chOrder[PROP_MAX_CH] = {};   // display position -> camera
    std::atomic<int> m_fFreeze{0};   // the layout thread clears it too
    double m_zoom = 0.0;               // digital-zoom ratio
    int m_zoomCh = -1;                 // zoomed or PIP camera, -1 none
    int m_spotIdx = 0;
    int m_spotNum = 0;
    int m_spothdIdx = 0;
    int m_spothdNum = 0;
    int m_spotPopupCh = 0;             // -1 none
    int m_spotPopupDur = 0;

    // ---- on-screen display ----
    int m_sowOsdOn = 0;                // the user's OSD switch
    float m_osdScale = 0.0f;           // scale of the HD spot output's texts
    CamOsd m_camOsd[PROP_MAX_CH] = {};
    TextInOverlay m_textIn{};
    QString m_posText[PROP_MAX_CH];    // last POS text per camera
    int m_nPosDur[PROP_MAX_CH] = {};   // POS overlay countdown (ticks)

    // ---- playback and search ----
    int m_playing = 0;
    double m_pbRate = 0.0;             // 0 = paused
    // 0 time, 1 event, 2 POS, 3 thumbnail, 4 panorama: the GUI thread
    // changes it, the layout thread reads it as it draws.
    std::atomic<int> m_searchMode{0};
    int m_deint = 0;                   // playback de-interlace

    // ---- jobs and listings ----
    QStringList m_fileList;

    // ---- events and storage ----
    int m_diskOk[PROP_MAX_CH] = {};
    int m_alarmBits = 0;               // relay bits last read
    int m_buzzerState = 0;
    int m_chEventHold[PROP_MAX_CH] = {};
    int m_sdMountCount = 0;
    unsigned char m_motionState[128] = {};   // GUI thread; changed under m_infoLock
    int m_ptzHold[PROP_MAX_CH] = {};   // >= 1: the camera's tour is paused (m_alarmMutex)
    SdCheckInfo m_sdInfo{};
    int m_mirror = 0;
    int m_firstMount = 1;              // cleared at the first disk mount
};

extern TDVRAPI g_api;

#endif
