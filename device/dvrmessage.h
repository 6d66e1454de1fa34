#ifndef DVRMESSAGE_H
#define DVRMESSAGE_H

// The numbered device messages: the type argument of
// TDVRAPI::sg_dvrNotify(int type, int val1, int val2, int rs_type,
// QString str, QString strm).  Arguments not named below are 0 or empty.
//
// The internal ids 17, 18 and 19 are the device library's disk events
// (CBT_ENC_SD_MOUNT, CBT_ENC_SD_REMOUNT, CBT_ENC_SD_RECHECK of dal.h); they go
// through TDVRAPI::sl_fromDvr and reach the windows as SIG_SD_INFO.
//
// Texts and records always travel as copies in str: a message never carries
// an address.
enum DvrMessage {
    SIG_STATE_START = 2224,       // status pop-up: str title, strm text
    SIG_STATE_END = 2225,         // hide the status pop-up
    SIG_STATE_UPDATE = 2226,      // status pop-up: str title, strm text
    SIG_MSG_HDDCHECK = 2230,      // a disk-check line arrived
    SIG_MSG_DBREBUILD = 2231,     // kind code of a disk-job update only
    SIG_MSG_DBCHECK = 2232,       // kind code of a disk-job update only
    SIG_MSG_FORMAT = 2233,        // disk-job text (factory test): strm text
    SIG_OSD_TITLE_UPDATE = 2240,  // repaint the cells of camera val1 (< 0 all)
    SIG_OSD_POS_UPDATE = 2241,    // repaint val1 = x << 16 | y, val2 = w << 16 | h
    SIG_IO_PANIC = 3332,          // panic recording: val1 new state
    SIG_IO_KEY = 3333,            // front key: val1 1 press / 2 release, val2 Qt key
    SIG_IO_RMCKEY = 3334,         // second key source: as SIG_IO_KEY
    SIG_IO_RMCID = 3335,          // remote-control id event
    SIG_IO_TIME = 3336,           // clock tick: val2 device time (s)
    SIG_BD_CHANGED = 3337,        // USB medium val1 1 inserted / 0 removed
    SIG_IO_SENSOR = 3338,         // sensor val1, state val2
    SIG_VIN_MD = 3339,            // motion on camera val1, state val2
    SIG_VIN_VL = 3340,            // video loss on camera val1, state val2
    SIG_VIN_MDSTATE = 3341,       // motion grid of camera val1: str holds the
                                  // 128 bytes as Latin-1 (str.toLatin1())
    SIG_VIN_CAMERA = 3342,        // camera signal of val1 changed
    SIG_SMART_ERROR = 3343,       // S.M.A.R.T. errors: val1 bit per disk
    SIG_SMART_TEMP = 3344,        // disk temperature over the limit
    SIG_IO_SHUTTLE = 3346,        // shuttle ring: val1 source, val2 position
    SIG_IO_ALARMSTATE = 3347,     // relay or buzzer state changed
    SIG_IO_LAYOUT = 3348,         // layout key: val1 layout id, val2 -1
    SIG_IO_RTCTIMECHANGE = 3349,  // val1 new time, val2 new - old
    SIG_POS_TEXTIN = 3350,        // POS text of camera val1, val2 value
    SIG_POS_TEXTIN2 = 3351,       // second POS text kind
    SIG_POS_USB = 3352,           // POS USB device event
    SIG_DEC_INFO_CH = 4444,       // playback channel info of camera val1
    SIG_DEC_INFO_DATE = 4445,
    SIG_DEC_INFO_TIME = 4446,
    SIG_DEC_INFO_RATE = 4447,
    SIG_ENC_REC_STATE = 5555,     // record state of camera val1: 1/2 recording
    SIG_ENC_STRG_INFO = 5556,     // storage state: val2 non-zero = disk full
    SIG_NTP_TIMECHANGE = 6666,    // val1 new time, val2 4
    SIG_NTP_TIMESYNC = 6667,      // val1 new time, val2 4
    SIG_STATE_HIDE = 7777,        // never sent
    SIG_NESE_EMAIL = 7778,        // e-mail sent: strm the device's text
    SIG_BACKUP_END = 8888,
    SIG_BACKUP_PROGRESS = 8889,
    SIG_NET_SETUP = 9000,         // rs_type passed
    SIG_NET_RS_SET = 9001,        // rs_type passed
    SIG_NET_RS_TEST = 9002,       // rs_type passed
    SIG_NET_DHCP = 9010,
    SIG_NET_UPNP = 9011,          // val1 1, str title, strm text
    SIG_NET_LINK = 9012,
    SIG_NET_DDNS = 9013,          // str title, strm text
    SIG_NET_COLOR_APPLY = 9020,
    SIG_SD_INFO = 9100,           // disk information changed
    SIG_BD_DETECT = 9101,
    SIG_BD_MOUNT = 9102,
    SIG_BD_OPENDB = 9103,
    SIG_BD_INFO = 9104,
    SIG_BD_UMOUNT = 9105,
    SIG_TOLVA_SHUTDOWN = 9202,
    SIG_SERIAL_TEST = 9203,
    SIG_FINGER = 9300,            // str the fingerprint text
    SIG_FU_START = 9990,
    SIG_FU_END = 9991,
    SIG_FU_STOP = 9992,
    SIG_JOB_END = 9999
};

#endif
