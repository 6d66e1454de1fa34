/*
 * Lays out the configuration as C++ structs that can be moved as raw bytes. It has no functions:
 * one enum numbers the groups, another sets the array bounds, the structs hold the values, and
 * compile-time checks pin the sizes. The bounds fix the array lengths, the lengths fix the record
 * sizes, and the checks at the end stop the build when a size moves. Larger records repeat a small
 * item struct per camera, output, user or zone, so one added field is multiplied through its
 * container.
 */
#ifndef PROPGROUPS_H
#define PROPGROUPS_H

// The settings groups: one fixed-size plain record per group, the group
// index and the record sizes the settings file layout depends on.  Texts are
// NUL-terminated char arrays, per-camera arrays hold 16 channels and per-user
// arrays 16 users.  The configuration model copies and compares the records
// byte for byte, so every record is plain data without hidden padding.
//
// The capability records PropAvcCaps and PropDalCaps are the device
// library's own (dal.h): one layout serves the settings group and the query
// buffer.

#include "dal.h"

// Values run without gaps from 0 (DEVICES) to 36 (DALCAPS), which makes IDX_PROP_COUNT 37. A group
// inserted in the middle renumbers those after it, while one added just before IDX_PROP_COUNT
// leaves the existing numbers alone.
enum PropIndex {
    // Lies outside 0..IDX_PROP_COUNT-1, so it must be handled before the value is used as an array
    // index.
    IDX_PROP_ALL = -1,
    IDX_PROP_DEVICES = 0,
    IDX_PROP_OSD,
    IDX_PROP_DISPLAY,
    IDX_PROP_DTFORM,
    IDX_PROP_INFOBAR,
    IDX_PROP_SPOTHD,
    IDX_PROP_SPOT,
    IDX_PROP_COLOR,
    IDX_PROP_RECORD,
    IDX_PROP_GROUP,
    IDX_PROP_SCHEDULE,
    IDX_PROP_HOLIDAY,
    IDX_PROP_EVENT,
    IDX_PROP_CAMERA,
    IDX_PROP_PRIVATE,
    IDX_PROP_AUDIO,
    IDX_PROP_MOTION,
    IDX_PROP_ALARM,
    IDX_PROP_PRESET,
    IDX_PROP_PTZ,
    IDX_PROP_POS,
    IDX_PROP_CONTROL,
    IDX_PROP_NETADDR,
    IDX_PROP_NETPORT,
    IDX_PROP_NETEMAIL,
    IDX_PROP_NETCONTROL,
    IDX_PROP_NETDDNS,
    IDX_PROP_DATETIME,
    IDX_PROP_USER,
    IDX_PROP_STORAGE,
    IDX_PROP_SMART,
    IDX_PROP_DEFAULT,
    IDX_PROP_SEARCHOPT,
    IDX_PROP_PTZDRV,
    IDX_PROP_TIMEZONE,
    IDX_PROP_AVCCAPS,
    IDX_PROP_DALCAPS,
    IDX_PROP_COUNT
};

// These bounds are part of the record sizes. Raising PROP_MAX_ALARMOUT from 19 to 20, for example,
// grows PropAlarm by one 100-byte PropAlarmOut, from 3968 to 4068, and its size check fails.
enum {
    PROP_MAX_CH = 16,        // per-camera entries of every record
    PROP_MAX_USER = 16,
    PROP_MAX_ALARMOUT = 19,  // relays, then buzzer, pop-up and spot pop-up
    PROP_MAX_DDNS = 10,
    PROP_NUM_FIDX_DEF = 17,  // factory frame-rate entries, camera counts 0..16
    PROP_MAX_PTZDRV = 20,
    PROP_MAX_TIMEZONE = 80,
    PROP_MAX_POS = 5
};

// ---- factory defaults (group DEFAULT) ----
struct PropDefault {
    char oem[32];
    int resolution;
    char lang[32];
    int cvbs;
    int rec_type;
    int audioout;
    int dvr_id;
    int dhcpon;
    int dnsauto;
    // Holds 7 characters plus the NUL, while PropNetAddr::dvr_name has room for 31. Copying in
    // that direction needs a length limit.
    char dvr_name[8];
    char ip[32];
    char mask[32];
    char gateway[32];
    char dns[32];
    int port_min;
    int port_max;
    int port_def;
    int port_search;
    int port_setup;
    int port_web;
    int upnp;
    int ddns_dur;
    int ddns_port;
    char ddns_type[32];
    int num_ddns;
    // Entries from num_ddns upwards are spare room; num_ddns has to stay within 0..PROP_MAX_DDNS
    // for the indexes below it to be valid.
    char ddns[PROP_MAX_DDNS][64];
    int net_high_ridx;
    // Indexed by the camera count itself, not by a channel number: 16 cameras select element 16,
    // the last of the 17, with no minus one.
    int net_high_fidx[PROP_NUM_FIDX_DEF];
    int net_low_fidx[PROP_NUM_FIDX_DEF];
    int net_high_qual;
    int net_low_qual;
    char tz[64];
    int dst;
    char ntp_server[32];
    int autolock;
    int hdd_alarmout;
    int smart_on;
    unsigned int vlosscolor;
};

// ---- device description (group DEVICES) ----
struct PropDevices {
    char model[32];
    char board[32];
    int ntsc;
    int version;
    int capsWord0;           // head of the board capabilities, memory only
    int capsWord1;
    int videos;
    int audios;
    int sensors;
    // Counts more than the relays: a unit with 4 alarm outputs has 4 + 1 + 2 = 7 here.
    int alarmouts;           // alarm outputs + buzzer + two pop-ups
    int alarms_relay;
    int txtin;
    int uarts;
    int storage;
    int users;
    int frames;
    int netframes;
    int reserved[16];
};

// ---- display and on-screen display ----
struct PropOsd {
    char lang[32];
    int alpha;
    int osdOn;
    int deintOn;
    int hdddisp;
};

struct PropDisplay {
    int device2;
    int res;
    int seqdur;
    int ratio;
    int skip_vloss;
    int orders[PROP_MAX_CH];
    int bri;
    int con;
    int sat;
    int hue;
};

struct PropDtForm {
    int date;
    int time;
};

struct PropInfoBar {
    int on;
    int autoHide;            // key "auto"
    int reserved[2];
};

struct PropSpotHd {
    int res;
    int mode;
    int dwell;
    int skip_vloss;
    int orders[PROP_MAX_CH];
};

struct PropSpot {
    int cvbs;
    int mode;
    int dwell;
    int skip_vloss;
    int orders[PROP_MAX_CH];
};

// One byte per value, so 0..255 is the whole range. PropDisplay keeps fields of the same names as
// int, and a larger number stored here would lose its high bits.
struct PropColorItem {
    unsigned char bri;
    unsigned char con;
    unsigned char sat;
    unsigned char hue;
};

struct PropColor {
    PropColorItem data[PROP_MAX_CH];
};

// ---- recording ----
struct PropRecordItem {
    unsigned char recType;
    unsigned char audioRec;
    unsigned char contRes;
    unsigned char contFps;
    unsigned char contQuality;
    unsigned char evtRes;
    unsigned char evtFps;
    unsigned char evtQuality;
    // The eight single bytes before this field put both shorts on even offsets, giving 12 bytes
    // with no gap. Adding a single byte field would make the compiler insert a padding byte.
    short evtDur;
    short preAlarm;
};

struct PropRecord {
    int timestamp;
    PropRecordItem data[PROP_MAX_CH];
};

// Holds four full sets of the per-camera items that PropRecord holds once: 4 + 4 * 16 * 12 = 772
// bytes. A change to PropRecordItem therefore resizes both records.
struct PropGroup {
    int timestamp;
    PropRecordItem data[4][PROP_MAX_CH];
};

struct PropSchedule {
    int on;
    int holiydayOn;
    unsigned char data[8][144];
};

struct PropHoliday {
    unsigned char data[12][32];
};

// ---- events and alarm outputs ----
struct PropEvent {
    unsigned char evts[PROP_MAX_CH][PROP_MAX_CH];
};

struct PropAlarmOut {
    char name[32];
    unsigned char sensorOn[PROP_MAX_CH];
    unsigned char motionOn[PROP_MAX_CH];
    unsigned char vlossOn[PROP_MAX_CH];
    unsigned char txtinOn[PROP_MAX_CH];
    int dur;
};

// The leading 16 bytes and the 19 outputs of 100 bytes end at offset 1916, a multiple of 4, so
// dur_preset follows without padding. The two 16 by 16 int tables add 2048 bytes, for 3968 in
// total.
struct PropAlarm {
    unsigned char sensortype[PROP_MAX_CH];
    PropAlarmOut outputs[PROP_MAX_ALARMOUT];
    int dur_preset;
    int preset_motion[PROP_MAX_CH][PROP_MAX_CH];
    int preset_sensor[PROP_MAX_CH][PROP_MAX_CH];
};

// ---- cameras, privacy masks, audio, motion ----
struct PropCameraItem {
    char name[64];
    int disableOn;
    int covertOn;
    int signal;
    int show43;
};

struct PropCamera {
    PropCameraItem data[PROP_MAX_CH];
};

// Each camera has 18 words of 32 bits, 576 bits in all; PropMotionItem has 32 words, 1024 bits.
// The two masks differ in size, so one cannot be copied over the other as a block.
struct PropPrivate {
    unsigned int mask[PROP_MAX_CH][18];
};

struct PropAudio {
    int in[PROP_MAX_CH];
    int out;
};

struct PropMotionItem {
    int sens;
    unsigned int mask[32];
};

struct PropMotion {
    int md_row;
    int md_col;
    PropMotionItem data[PROP_MAX_CH];
};

// ---- PTZ, presets, control devices ----
struct PropPtzItem {
    char driver[32];
    int addr;
    int baud;
};

struct PropPtz {
    PropPtzItem data[PROP_MAX_CH];
};

struct PropPresetEntry {
    short on;
    char name[32];
};

// Nothing in it is wider than a short, so it needs only 2-byte alignment: 4 + 64 + 32 * 34 = 1156
// bytes per camera. An int added to PropPresetEntry would bring padding into every entry.
struct PropPresetItem {
    unsigned char speedpan;
    unsigned char speedtilt;
    unsigned char tourOn;
    unsigned char dur;
    short seq[32];
    PropPresetEntry presets[32];
};

struct PropPreset {
    PropPresetItem data[PROP_MAX_CH];
};

struct PropControl {
    int control;
    int controlid;
    int reserved[2];
    int dvrid;
    int keybuzzer;
};

// ---- POS text input, search options ----
struct PropPosItem {
    int channel;
    int baudrate;
    int morelines;
    char ta_start[32];
    char ta_end[32];
    char ignore[32];
    char ignore2[32];
    char ignore3[32];
    char ignore4[32];
};

struct PropPos {
    PropPosItem s[PROP_MAX_POS];
    int overlaypos;
    int overlaytime;
};

struct PropSearchOpt {
    int Mode;
    int Type;
    int Channel;
    int Interval;
    int deinterlace;
    int pos;
    int Visible;
    int Range;
    int DateOverlap;
};

// ---- storage and S.M.A.R.T. ----
struct PropStorage {
    int mirror;
    int overwrite;
    int autodelete;
    int alarm[PROP_MAX_CH];
    int alarm_type;
};

struct PropSmart {
    int on;
    int day;
    int errorcnt;
    int time;
    int heat;
    int alarm;
};

// ---- device capabilities kept in the settings ----
struct PropPtzDrv {
    // Number of filled names, within 0..PROP_MAX_PTZDRV. The names are as wide as
    // PropPtzItem::driver, so one fits there whole, NUL included.
    int cnt;
    char driver[PROP_MAX_PTZDRV][32];
};

struct PropTimeZoneItem {
    int dst;
    char local[44];
};

// As with PropPtzDrv, cnt bounds the filled entries and must not exceed the array, here 80 zones.
struct PropTimeZone {
    int cnt;
    PropTimeZoneItem zones[PROP_MAX_TIMEZONE];
};

// ---- network ----
struct PropNetAddr {
    short type;
    short dhcp;
    char dvr_name[32];
    char pppid[64];
    char ppppw[64];
    char ip[32];
    char mask[32];
    char gate[32];
    char dns[32];
    int dnsauto;
};

// Ports are 1..65535: unsigned 16-bit fields (the INI keys hold numbers).
struct PropNetPort {
    // Four 16-bit ports fill 8 bytes, which puts upnp on a 4-byte boundary. PropDefault keeps its
    // ports as int, so a value above 65535 taken from there would be cut to its low 16 bits.
    unsigned short watch;
    unsigned short search;
    unsigned short setup;
    unsigned short web;
    int upnp;
};

struct PropNetDdns {
    char type[16];
    int dur;
    char serverip[100];
    int serverport;
    char domain[100];
    char server[100];
    char id[32];
    char pw[32];
    char mac[32];
};

struct PropNetEmail {
    unsigned char on;
    unsigned char authOn;
    unsigned char sslOn;
    // Makes the flags four bytes long. Without it port would need a hidden padding byte in front,
    // whose content a byte comparison would still read.
    unsigned char spare;
    char server[64];
    char id[64];
    char pw[64];
    char from[64];
    char to[64];
    int port;
    int dur;
    unsigned char sensor[PROP_MAX_CH];
    unsigned char motion[PROP_MAX_CH];
    unsigned char vloss[PROP_MAX_CH];
    unsigned char txtin[PROP_MAX_CH];
    unsigned char smartOn;
    // Fills the flag up to 16 bytes, the size of one per-camera array above. The syslog and image
    // flags are filled up the same way.
    unsigned char smartSpare[15];
    unsigned char syslogOn;
    unsigned char syslogSpare[15];
    unsigned char imageOn;
    unsigned char imageSpare[15];
};

struct PropNetControlItem {
    unsigned char enable;
    unsigned char spare;
    unsigned char hiRes;
    unsigned char hiFps;
    unsigned char hiQuality;
    unsigned char loRes;
    unsigned char loFps;
    unsigned char loQuality;
    // Rounds the item up to 12 bytes. Being plain bytes it needs no alignment, and 16 items take
    // 192, so extra starts at offset 256.
    unsigned char spare2[4];
};

struct PropNetControl {
    int streamOn[PROP_MAX_CH];
    PropNetControlItem streams[PROP_MAX_CH];
    int extra[PROP_MAX_CH];
};

// ---- date and time ----
struct PropDateTime {
    char tz[64];
    char server[64];
    int dst;
    int check;
    int diff;
};

// ---- user accounts ----
struct UserRecord {
    char id[16];
    char pw[16];
    char fp[1024];
    unsigned char setup;
    unsigned char search;
    unsigned char backup;
    unsigned char ptz;
    unsigned char network;
    unsigned char datetime;
    // Brings the six rights to 8 bytes. With the five 16-byte arrays after it, autolock lands on
    // offset 1144, a multiple of 4; without these two bytes the compiler would pad there unseen.
    unsigned char rightSpare[2];
    unsigned char camlocal[PROP_MAX_CH];
    unsigned char camnet[PROP_MAX_CH];
    unsigned char evtsensor[PROP_MAX_CH];
    unsigned char evtmotion[PROP_MAX_CH];
    unsigned char evttxtin[PROP_MAX_CH];
    int autolock;
};

struct PropUser {
    UserRecord users[PROP_MAX_USER];
};

// The settings file layout and the whole-record comparisons rely on these.
static_assert(sizeof(PropDevices) == 188, "PropDevices");
// Each check sees only the total size. Swapping two fields of equal size, such as watch and search
// in PropNetPort, still compiles but changes what stored bytes mean. Item structs without a check
// of their own, such as PropCameraItem, are covered through their container.
static_assert(sizeof(PropOsd) == 48, "PropOsd");
static_assert(sizeof(PropDisplay) == 100, "PropDisplay");
static_assert(sizeof(PropDtForm) == 8, "PropDtForm");
static_assert(sizeof(PropInfoBar) == 16, "PropInfoBar");
static_assert(sizeof(PropSpotHd) == 80, "PropSpotHd");
static_assert(sizeof(PropSpot) == 80, "PropSpot");
static_assert(sizeof(PropColor) == 64, "PropColor");
static_assert(sizeof(PropRecordItem) == 12, "PropRecordItem");
static_assert(sizeof(PropRecord) == 196, "PropRecord");
static_assert(sizeof(PropGroup) == 772, "PropGroup");
static_assert(sizeof(PropSchedule) == 1160, "PropSchedule");
static_assert(sizeof(PropHoliday) == 384, "PropHoliday");
static_assert(sizeof(PropEvent) == 256, "PropEvent");
static_assert(sizeof(PropCamera) == 1280, "PropCamera");
static_assert(sizeof(PropPrivate) == 1152, "PropPrivate");
static_assert(sizeof(PropAudio) == 68, "PropAudio");
static_assert(sizeof(PropMotion) == 2120, "PropMotion");
static_assert(sizeof(PropAlarmOut) == 100, "PropAlarmOut");
static_assert(sizeof(PropAlarm) == 3968, "PropAlarm");
static_assert(sizeof(PropPresetEntry) == 34, "PropPresetEntry");
static_assert(sizeof(PropPreset) == 18496, "PropPreset");
static_assert(sizeof(PropPtz) == 640, "PropPtz");
static_assert(sizeof(PropPosItem) == 204, "PropPosItem");
static_assert(sizeof(PropPos) == 1028, "PropPos");
static_assert(sizeof(PropControl) == 24, "PropControl");
static_assert(sizeof(PropNetAddr) == 296, "PropNetAddr");
static_assert(sizeof(PropNetPort) == 12, "PropNetPort");
static_assert(sizeof(PropNetEmail) == 444, "PropNetEmail");
static_assert(sizeof(PropNetControlItem) == 12, "PropNetControlItem");
static_assert(sizeof(PropNetControl) == 320, "PropNetControl");
static_assert(sizeof(PropNetDdns) == 420, "PropNetDdns");
static_assert(sizeof(PropDateTime) == 140, "PropDateTime");
static_assert(sizeof(UserRecord) == 1148, "UserRecord");
static_assert(sizeof(PropUser) == 18368, "PropUser");
static_assert(sizeof(PropStorage) == 80, "PropStorage");
static_assert(sizeof(PropSmart) == 24, "PropSmart");
static_assert(sizeof(PropDefault) == 1204, "PropDefault");
static_assert(sizeof(PropSearchOpt) == 36, "PropSearchOpt");
static_assert(sizeof(PropTimeZoneItem) == 48, "PropTimeZoneItem");
static_assert(sizeof(PropPtzDrv) == 644, "PropPtzDrv");
static_assert(sizeof(PropTimeZone) == 3844, "PropTimeZone");
// This record and the next are declared in dal.h, so a change made there fails here at build time
// instead of silently shifting the stored layout.
static_assert(sizeof(PropAvcCaps) == 2368, "PropAvcCaps");
static_assert(sizeof(PropDalCaps) == 856, "PropDalCaps");

#endif
