// dalsim_test.h - test interface of the simulated device library (C++).
//
// Only tests and tools use it; the recorder uses dal.h alone.  Injected
// events are queued and delivered through the registered callbacks on the
// library's own event thread, context first, exactly like device events.
// DalSimWaitIdle() waits until everything queued so far has been delivered.
// After DalStop nothing is queued or delivered (DalSimNetPacket returns -1)
// until DalInit, DalStart or DalSimReset.
//
// Scenario file (INI; named by the environment variable DAL_SIM_SCENARIO or
// loaded with DalSimLoadScenario).  Every key is optional; a missing key
// keeps the built-in value, a malformed or out-of-range key keeps it too and
// is reported on stderr (qWarning) and in DalSimScenarioWarnings().
//
//   [board]   model=TEXT  board=TEXT  cameras=1..16  audios=0..16
//             sensors=0..16 (audios and sensors: as many as cameras when
//             only cameras is named)  relays=0..16  alarms=0..16 (alarm
//             outputs)
//             disks=0..16  serial=0..4  cpu=0..2 (1 spot, 2 spot + HD spot)
//             mac=xx:xx:xx:xx:xx:xx
//   [video]   standard=ntsc|pal  nosignal=LIST (0-based cameras without
//             signal)  hd=LIST (cameras with a 1920x1080p input)
//   [encoder] chips=1..8  fps_per_chip=1..1000 (NTSC frames per chip at the
//             first recording resolution)  md_rows=1..32  md_cols=1..32
//   [output]  resolutions=WxH[@HZ],...  (1..20)  layouts=CELLS,... (cell
//             counts of 1,4,6,8,9,10,12,13,16,17,18,20,21,25,32; 1..24 of
//             them, offered in that order; without the key the board offers
//             its layouts in the order of the recorder's layout pictures for
//             its camera count, up to the first that shows every camera)
//             hdspot=WxH,... (0..20; a non-empty list implies cpu=2 unless
//             cpu is given)  max_zoom=1..16  osd_alpha=0|1
//   [ptz]     drivers=NAME,... (1..20, entry 0 stands for "no driver")
//   [storage] usb=0|1 (a USB medium is present for backup)  mirror=0|1
//             unformatted=LIST (hard disks without a file system)
//             optical=-1..15 (a CD/DVD drive in that disk slot)
//             smart_fail=LIST (disks whose S.M.A.R.T. counts errors; the
//             board reports them 10 s after the start, then every 5 min)
//             hot=LIST (disks above 60 degrees)
//   [network] ddns=|upnp=|email=|ntp= ok|fail|silent|refuse (how the
//             service answers its requests; silent never answers)
//             ntp_offset=SECONDS (how far the NTP server's clock is ahead
//             of the simulated clock)  clients=0..50 (remote clients)
//   [alarm]   sensor_cycle=SENSOR,EVERY,HOLD (sensor 0..15 active for HOLD
//             seconds of every EVERY seconds of the simulated clock; read
//             from DAL_SIM_SCENARIO at the first tick after a reset)
#ifndef DALSIM_TEST_H
#define DALSIM_TEST_H

#include "dal.h"

#include <string>
#include <thread>
#include <vector>

class QPainter;

struct DalSimCall {
    std::string name;   // e.g. "DalVoutSetLayout"
    std::string args;   // the arguments as text, whole, e.g. "out:0 lay:4"
};

struct DalSimWdt {
    bool enabled = false;
    int timeout = 0;     // seconds (ticks)
    int remaining = 0;   // ticks until expiry
    int expiries = 0;    // expiries recorded since reset
    int clears = 0;      // DalIoClearWdt calls since reset
};

// ---- state ----
// Back to the initial state: event thread stopped, callbacks, journal,
// watchdog and device state cleared, manual tick off, the scenario of
// DAL_SIM_SCENARIO (or the built-in profile) loaded again; the PTZ cameras
// hold no presets (their file under the unit root is removed).
void DalSimReset();
// The board starts again, as after a power cut or the program's next start:
// as DalSimReset, but the PTZ cameras keep what a camera keeps in its own
// memory, their presets (read back from their file at the first PTZ call).
void DalSimRestart();
// Loads a scenario file (nullptr or "" = built-in profile).  False when the
// file cannot be read (the built-in profile is then used).
bool DalSimLoadScenario(const char *path);
std::vector<std::string> DalSimScenarioWarnings();
bool DalSimIsStarted();
std::string DalSimOem();
std::thread::id DalSimThreadId();   // the event thread (default id when none)

// ---- clock tick ----
// Manual mode: no automatic tick; DalSimTick(n) delivers n ticks (CBT_IO_TIME,
// the simulated clock advancing one second each) and returns after they have
// been delivered.  Ticks need DalStart; returns the number delivered.
void DalSimSetManualTick(bool manual);
int DalSimTick(int n = 1);
bool DalSimWaitIdle(int timeoutMs = 2000);

// ---- journal ----
std::vector<DalSimCall> DalSimJournal();
void DalSimClearJournal();
int DalSimJournalCount(const char *name);
// Argument text of the last call of that name ("" when none).
std::string DalSimLastArgs(const char *name);
// The next call of the library function `name` that another thread than
// the caller's makes stands still inside the library, after its journal
// entry, until DalSimReleaseCall: the test acts while that thread waits
// there.  Only for functions that make their entry before they take a lock
// of the library (the record database's functions, the decoder's).
// DalSimWaitHeld: true once such a call stands (within timeoutMs).
// DalSimReleaseCall lets it go on, or takes the hold back when no call came.
void DalSimHoldCall(const char *name);
bool DalSimWaitHeld(int timeoutMs = 2000);
void DalSimReleaseCall();

// ---- watchdog and outputs ----
DalSimWdt DalSimWatchdog();
int DalSimRelayBits();
int DalSimBuzzer();

// ---- injected events (queued to the event thread) ----
void DalSimKey(int devKeyCode, int action = 1, bool remote = false);
void DalSimJog(int step, int source = 1);
void DalSimShuttle(int position, int source = 1);
void DalSimSensor(int sensor, int state);
void DalSimMotion(int ch, int on);
void DalSimMotionState(int ch, const unsigned char state[128]);
void DalSimVideoLoss(int ch, int lost);      // also changes DalVinGetInfo
void DalSimCameraChanged(int ch);            // CBT_VIN_CAMERA
void DalSimPosText(int ch, const char *text, int value = 1, int type = CBT_POS_TEXTIN);
void DalSimEncNotify(int type, int ch, int data, const char *msg = nullptr); // disk events
void DalSimNese(int type, int info0 = 0, const char *state = nullptr);
void DalSimBackupEvent(int type, int info = 0, const char *status = nullptr);

// ---- backup medium ----
// A USB medium of totalMB megabytes with usedMB in use is put in (its
// folder "<DVR_ROOT>/backup" made) or taken out (a running copy then fails
// at the next tick).  Until the first call the scenario's [storage] usb
// decides.  A copy runs one quarter per clock tick and keeps 50 MB free.
void DalSimBackupMedium(bool present, int totalMB = 8000, int usedMB = 1000);
// The file the last backup copy or snapshot wrote on the medium, a real
// path ("" when none).
std::string DalSimBackupLastFile();
// Writes a file on the medium as a backup copy writes its file (new name
// only, whole or not at all); false when it fails or the name is taken.
bool DalSimBackupWriteFile(const std::string &name, const std::string &data);
// The name and model the USB medium reports, as raw bytes that fill the
// fields (a text of 256 bytes or more is cut without a terminator); null
// keeps the built-in text.
void DalSimBackupMediumLabel(const std::string *name, const std::string *model);
void DalSimNetEvent(int type, const char *text = nullptr, int value = 0);
// A remote-client packet (CBT_NET_PACKET), delivered synchronously on the
// event thread; returns the callback's result and the reply bytes.
int DalSimNetPacket(int cmd, const void *payload, int len, std::vector<char> *reply = nullptr);
// A remote client's packet exactly as it came off the network: `size`
// bytes (header, then payload), whatever its header declares.  Delivered
// synchronously on the calling thread, as the library's network thread
// does; reply null sends the packet without a reply record.  The
// callback's result, -1 when the library is stopped or has no callback.
int DalSimNetSend(const void *bytes, int size, NetReply *reply);
// A firmware upload by a remote client: `data` is stored as `name` in the
// upload folder (DAL_NET_UPLOAD_DIR under DVR_ROOT), then the start and
// the end of the upload are reported ("fname:%s size:%d ver:%s", valid) on
// the event thread.  reportedSize < 0 reports the stored size.
void DalSimNetUpload(const char *name, const std::string &data, const char *version, int valid,
                     int reportedSize = -1);
void DalSimDecTime(int year, int month, int day, double sec, double rate);
// With refuse set the decoder refuses every start (DalDecStart returns -1
// and nothing plays), as a board's decoder that cannot play; cleared by
// DalSimReset.
void DalSimDecRefuse(bool refuse);
// The second of the day the decoder stands at, frames included (the time
// reports carry it, but a receiver takes a new one only each whole second);
// -1 while it plays nothing.
double DalSimDecPosition();
void DalSimFinger(const char *text);

// ---- recording and record database ----
// The unit's record database: what the running encoder records (each clock
// tick while DalEncrStart is in force, from the last configuration answer;
// the injected sensor, motion, video-loss and POS events with their event
// recordings), and what a test adds.  Plane 0 holds continuous, plane 1
// event recording.

// A generated history: deterministic for a seed.  Cameras record
// continuously in one to three segments a day with frame-rate and
// resolution steps (every fourth camera records on events only); sensor,
// motion, video-loss and POS events (texts of a till receipt) come with
// durations and event recordings.
struct DalSimHistory {
    int year = 2025, month = 11, day = 15;   // the first day
    int days = 90;
    int cameras = 16;                        // 1..32
    unsigned seed = 1;
    int eventsPerDay = 200;
    int repeatDay = -1;   // this day (0-based) occurs twice: the clock went
                          // back an hour at noon
    int lastDayEnd = 86400;  // the last day is recorded up to this second
};

// The database made at its first use holds, with DAL_SIM_HISTORY_DAYS=N
// (1..366), the generated history of the N days that end at the simulated
// clock's present second.
// A new, empty database (open handles keep the one they opened).
void DalSimRecDbClear();
// Adds a generated history; the number of dates the database then holds.
int DalSimRecDbGenerate(const DalSimHistory &h);
// A new occurrence of a date; its 0-based occurrence number.
int DalSimRecDbAddDate(int year, int month, int day);
// Recording of camera ch in a plane over [from, to) seconds of the day of
// occurrence occ of a date (made when it is the next occurrence), with its
// recording item; false when out of range.
bool DalSimRecDbAddRecording(int year, int month, int day, int occ, int ch, int plane, int from,
                             int to, int fidx = 9, int ridx = 0);
// One event item (type as DayEventItem.type) at second sec of the day.
bool DalSimRecDbAddEvent(int year, int month, int day, int occ, int type, int sec, int duration,
                         const char *text = nullptr);
// Dates the database holds.
int DalSimRecDbDates();
// Hours with recording of camera ch (bit h; both planes), 0 when none.
uint64_t DalSimRecDbHours(int year, int month, int day, int occ, int ch);
// The last recording configuration the application answered.
RecCfg DalSimLastRecCfg();

// ---- video output ----
// The video plane, a desktop stand-in for the picture the board composes
// beneath the program's windows.  Output `out` is drawn as it was last set
// (DalVoutSetLayout, DalVoutSetCovert, "vlossbgcolor"): each cell of a live
// camera shows a test picture (the camera's own colour, its number, a moving
// bar and the simulated time), a camera without signal the video-loss
// colour, a covert camera, an empty cell and the rest of the screen black.
// On the main output (its cells, the zoom and the PIP window) a camera that
// the account last named in a non-empty DalLogin may not watch locally (its
// bit of the camlocal mask of its latest DalSetUserInfo is 0) shows as a
// covert camera does; a name no account has hides nothing.
// While the main output's live picture is frozen ("freeze", DalCmd) its
// cameras' pictures stand as the output's last frame showed them at the
// freeze: bars, clocks, signal and PTZ scenes; the layout, covert cameras,
// privacy boxes, the zoom and the PIP window follow what the output is
// given.  A playback picture is not held; the zoom magnifies it as it
// does the live picture.
// The picture is in output pixels, the coordinates of DalVoutGetLayoutInfo,
// clipped to the buffer (RGB32, bytesPerLine >= 4 * width), its moving parts
// at the present moment (the frame that painters keep is left as it was).
// 0, or -1 for a bad output or buffer.  C linkage: a program looks it up at
// run time.
extern "C" int DalSimVplaneRender(int out, unsigned char *bits, int width, int height,
                                  int bytesPerLine);
// The same picture painted through `painter` (active, on any device) on a
// screen of width x height output pixels, inside the painter's clip only,
// the painter's state left as it was: the caller needs no picture of the
// screen of its own.  With newFrame 0 the moving parts stay where this output's
// last frame had them, so that a part painted again matches the rest.  0,
// or -1 for a bad output or painter.  C linkage, looked up at run time.
extern "C" int DalSimVplanePaint(int out, QPainter *painter, int width, int height, int newFrame);
// Moves output out's picture on to a new frame at the present moment (what
// DalSimVplanePaint with newFrame 0 paints from now on) and gives what
// changed since the last one on a screen of width x height output pixels:
// each live cell's bar, where it was and where it is, when it moved, and
// its clock when the second it shows changed (neither while frozen); each cell whose picture changed otherwise
// (its camera, video loss, covert, privacy box, its PTZ camera's position
// or preset), however it was set; the PIP window, where it was and where it
// is, when it changed; and what a paint since the last frame drew of such a
// change.  As x, y, w, h in xywh (up to max rects; the count of all is
// returned).  -1 when the whole picture may have changed (the first frame,
// another layout or video-loss colour, a magnified picture that is not
// frozen or the end of one, a playback on the main output or its end,
// another screen size) or
// for a bad output.  C linkage, looked up at run time.
extern "C" int DalSimVplaneNextFrame(int out, int width, int height, int *xywh, int max);
// Queues an I/O event (CbIo type, ch, data) as the board's key panel, jog
// or shuttle would send it; -1 when the library is stopped.  C linkage, for
// the keyboard of a desktop run.
extern "C" int DalSimDesktopIo(int type, int ch, int data);
// The colour of camera ch's test picture, 0x00RRGGBB.
unsigned DalSimCameraColor(int ch);
// The layout id output `out` was last given and its 32 cameras.
int DalSimVoutLayout(int out, int cams[32]);
bool DalSimVoutCovert(int ch);
unsigned DalSimVlossColor();
// What output `out` was last given: resolution index (DalVoutSetCaps),
// view window (DalVoutSetViw; w or h 0 = the whole output), PIP camera and
// window (DalVoutSetPip; camera -1 = none) and colour by CSC item
// (DalVoutSetCSC).  The video plane draws the layout inside the view
// window, the digital zoom (DalVoutZoom) of output 0 and the PIP window on
// top.
struct DalSimVoutState {
    int res = 0;
    int viw[4] = {};
    int pipCh = -1;
    int pip[4] = {};
    int csc[4] = {};
};
DalSimVoutState DalSimVout(int out);
// Camera ch's colour by CSC item (DalVinSetCSC), 0 until set.
int DalSimVinCsc(int ch, int item);
// The last DalVoutSetAlpha level, -1 when none came; its rectangle (x, y,
// w, h) into rect when given.
int DalSimOsdAlpha(int rect[4] = nullptr);
// The name (DalSetCamName) and camera-off flag (DalVinSetCamOff) of camera
// ch.
std::string DalSimCamName(int ch);
bool DalSimCamOff(int ch);
// The last "vga-type" code; whether the live picture is frozen ("freeze"
// .. "resume" or the next DalVoutSetLayout of output 0); whether output 0
// shows live video (DalVoutSetLive).
int DalSimVgaType();
bool DalSimFrozen();
bool DalSimLive();

// ---- device event sources ----
// The simulated board's own events (a camera losing and regaining its
// signal, motion in a camera's area, POS lines on a POS camera, disk
// temperature checks): on with the automatic tick, off with manual ticks
// until turned on here.  The decoder
// reports its playback date, time and rate at every tick, manual or not,
// and the pictures of the cameras at its start, after a jump and as they
// come and go.  Network-service results (DalNeseTest*, DalNeseSetDdns,
// DalNeseSetNtp) always arrive a few ticks after the request.
void DalSimEventSources(bool on);
// Network-service results still on their way.
int DalSimPendingNese();

// ---- alarms, users and logs ----
// Sensor input `sensor` goes to `state` (1 active) and the change is
// delivered as CBT_IO_SENSOR; the state is kept (DalSimSensor keeps it as
// well and also records the event).
void DalSimSetSensor(int sensor, int state);
int DalSimSensorState(int sensor);
// The third argument of the last DalIoSetSensor of that sensor (the
// application passes 1 for a normally open input, 0 for normally closed).
// The first one after a reset names the kind the input is wired for; a
// later change of kind reports the input's state turned over, as a board
// whose contact stays as it is would.
int DalSimSensorKind(int sensor);
// The records and e-mail lines the application handed over, oldest first
// (at most the last 1000 of each), and clearing them.
std::vector<NetLogRecord> DalSimNetLog();
std::vector<std::string> DalSimEmailLines();
void DalSimClearLogs();
// The master password that DalGetMasterPwd reports ("" = none, the
// default; DAL_SIM_MASTER_PWD sets it at reset).  Forced failure of the
// call with fail set.
void DalSimSetMasterPwd(const char *pw, bool fail = false);
// The name of the last DalLogin.
std::string DalSimLoggedIn();

// ---- PTZ cameras and digital zoom ----
// One PTZ camera as the library drives it, by bus address.  Commands 0/1
// pan left/right, 2/3 tilt up/down, 4/5 zoom in/out move by the speed (pan
// speed for 0, 1, 4, 5, tilt speed for 2, 3) each simulated second until
// stopped; 6..9 (focus, iris) change nothing that is kept.
struct DalSimPtz {
    int driver = -1;          // last DalPtzSetAddr
    int baud = 0;
    int speedPan = 0;
    int speedTilt = 0;
    int moving = 0;           // bit n: command n runs
    int pan = 0;
    int tilt = 0;
    int zoom = 0;
    unsigned int presets = 0; // bit n: preset n stored
    int presetPos[32][3] = {};
    int lastGoto = -1;        // last preset moved to, -1 none
};
// The camera at that address now (a default record when never addressed).
DalSimPtz DalSimPtzState(int addr);
// The address camera ch was linked to, -1 none.
int DalSimPtzCamAddr(int ch);
// The last DalVoutZoom: ratio and centre.
void DalSimZoom(double *ratio, double *x, double *y);
// The frame rate camera ch reports from now on (0: its standard's, 25 or
// 30), e.g. 29.97 for an NTSC camera.
void DalSimSetCameraFps(int ch, double fps);
// The POS table of the last DalPosSet (cleared before the first).
PosCfg DalSimPosCfg();

// ---- disks and S.M.A.R.T. ----
// One disk slot as the library reports it (DalEncrGetSdInfo, Db6CheckSd,
// DalEncrGetSmart).  A format (DalEncrFormatSd) or file-system check
// (DalEncrFsckSd) runs one step a tick: progress 0, 25, 50, 75, 100 %, then
// at the next tick the remount or recheck event; a format leaves the disks formatted and
// empty.
struct DalSimDisk {
    int kind = 1;             // 1 hard disk, 2 CD/DVD drive, 0 none
    bool formatted = true;
    bool good = true;         // the library's state word
    int64_t size = 0;         // raw bytes
    int64_t capacity = 0;     // bytes of the file system
    int64_t used = 0;
    std::string model;
    int tests = 12;           // S.M.A.R.T. values
    int errors = 0;
    int temp = 36;
    int badSectors = 0;
    int further = 0;
    int hours = 1200;
};
DalSimDisk DalSimDiskState(int disk);
void DalSimSetDisk(int disk, const DalSimDisk &d);
int DalSimDiskCount();
void DalSimSetMirror(bool on);
// The job running: 0 none, 1 format, 2 check; its progress in percent.
int DalSimDiskJob(int *percent = nullptr);
// The version word of the last DalSetAppInfo.
int DalSimAppVersion();

// ---- network and network services ----
enum DalSimService { DALSIM_DDNS = 0, DALSIM_UPNP = 1, DALSIM_EMAIL = 2, DALSIM_NTP = 3 };
// How a service answers from now on: its test result arrives three ticks
// after the request (success or failure), never (silent), or the request
// is refused at once (the call returns -1).
enum DalSimOutcome { DALSIM_OK = 0, DALSIM_FAIL = 1, DALSIM_SILENT = 2, DALSIM_REFUSE = 3 };
void DalSimSetNeseOutcome(int service, int outcome);
// While UPnP fails: the port (0 watch, 1 search, 2 setup, 3 web) that the
// router refuses to map; -1 (the default) none, so the failure lies with
// the router's address.  The result lists the ports last asked for.
void DalSimSetUpnpFailPort(int index);
// The NTP server's clock is this far ahead of the simulated one; a
// successful NTP test sets the simulated clock (never the host's).
void DalSimSetNtpOffset(int seconds);
int64_t DalSimClock();
// The remote clients connected now (DalNetGetClientInfo, at most 50).
void DalSimSetClients(const std::vector<ClientEntry> &clients);
std::vector<ClientEntry> DalSimClients();
EthInfo DalSimEth();

// ---- setup pages A ----
// ---- end of setup pages A ----
// ---- setup pages B ----
// ---- end of setup pages B ----
// ---- setup pages C ----
// Motion detection: whether camera ch's motion trace is on; the area the
// application last gave it (DalVinSetMd; false when none came); the cells
// that camera ch reports as moving at the tick of simulated second t
// (false when it reports nothing: no such camera, no signal, switched
// off).  While a camera's trace is on, every
// tick reports its moving cells (CBT_VIN_MDSTATE, 32 row masks).  With the
// board's own events on (DalSimEventSources), a camera whose moving cells
// at a tick meet its area reports motion (CBT_VIN_MD state 1, and a motion
// item in the record database as DalSimMotion writes it) and its end
// (state 0) after 5 ticks in which they meet none; a camera given no area
// reports none.  The sensitivity plays no part.
int DalSimMdTrace(int ch);
bool DalSimMdArea(int ch, unsigned rows[32]);
bool DalSimMotionCells(int ch, int64_t t, unsigned rows[32]);
// ---- end of setup pages C ----
// ---- setup pages D ----
// The privacy box of camera ch last set (x, y, w, h as parts of the
// picture); false when the camera has none.
bool DalSimPrivacy(int ch, double box[4]);
// The rectangle of `cell` (a camera's picture on the plane) that camera
// ch's privacy box blanks; empty when none.
struct DalSimRect { int x = 0, y = 0, w = 0, h = 0; };
DalSimRect DalSimPrivacyRect(int ch, int x, int y, int w, int h);
// The largest privacy box the encoder capabilities report, as parts of the
// picture (0, 0: the profile's own, 0.5 x 0.5).  Cleared by DalSimReset.
void DalSimSetPrivacyLimit(double cx, double cy);
// ---- end of setup pages D ----
// ---- setup pages E ----
// ---- end of setup pages E ----
// ---- setup pages F ----
// Models with eSATA ports, in the scenario file:
//   [board]   esata=0..2 (eSATA ports; without disks= the model has
//             4 + 6 x esata disk slots: 0..3 inside, 4..9 behind the first
//             port, 10..15 behind the second)
//   [storage] empty=LIST (disk slots without a disk)
// A disk taken out of its slot (hot-unplugged): the slot reports no disk
// and the library reports the disks again (CBT_ENC_SD_REMOUNT).
void DalSimPullDisk(int disk);
// ---- end of setup pages F ----
// ---- setup pages G ----
// The frame cost (ratio) of network resolution `col` for input row `row`
// that DalGetCaps reports from now on; a negative ratio restores the
// profile's.  Cleared by DalSimReset.
void DalSimSetNetRatio(int row, int col, double ratio);
// ---- end of setup pages G ----
// ---- setup pages H ----
// ---- end of setup pages H ----

#endif // DALSIM_TEST_H
