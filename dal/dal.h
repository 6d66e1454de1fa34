/*
 * dal.h - the device library (libdal.so) of the recorder.
 *
 * Plain C interface, valid C11 and C++17.  The library fills fixed-size
 * records that the caller owns and calls the caller back on its own threads
 * (context pointer first).  Calls return an int, negative on failure.
 * Record sizes and offsets are part of the
 * contract and are checked at compile time below.
 *
 * Pointer-wide fields: where the 32-bit board passed an address in an int
 * or wrote it with "%08x", this header uses a pointer-wide type, so the
 * records keep the board's layout on 32-bit targets and grow on LP64:
 *   TzItem.disp (const char*), VinEvent.mdstate (pointer, was word 3),
 *   DayEventItem.u.txt.text (pointer, was the int at byte 8),
 *   DalBackupCb info (intptr_t: a BackupRange* for the estimate/changed
 *   events), DalCmd image commands ("src_buf:%016llx" of a uintptr_t;
 *   the simulation rejects an address of 8 digits or fewer on LP64).
 */
#ifndef DAL_H
#define DAL_H

#include <stddef.h>
#include <stdint.h>
#include <time.h>

#ifdef __cplusplus
#define DAL_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define DAL_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif
#define DAL_CHECK_SIZE(T, n) DAL_STATIC_ASSERT(sizeof(T) == (n), "size of " #T)
#define DAL_CHECK_OFFSET(T, f, n) \
    DAL_STATIC_ASSERT(offsetof(T, f) == (n), "offset of " #T "." #f)

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------
 * Capability records: raw byte images; the
 * settings groups AvcCaps (35) and DalCaps (36) are byte copies of them.
 * ---------------------------------------------------------------------- */

/* The board: 856 bytes. */
typedef struct PropDalCaps {
    int  capsWord0;           /*   0 copied into the device description   */
    int  capsWord1;           /*   4 copied into the device description   */
    char model[256];          /*   8 model name (names the settings file) */
    char board[512];          /* 264 board text ("Ubo" = FPGA board)       */
    int  num_vin;             /* 776 video inputs (cameras)               */
    int  num_ain;             /* 780 audio inputs                         */
    int  num_aout;            /* 784 audio outputs (not read)             */
    int  num_vout;            /* 788 video outputs (not read)             */
    int  num_sensor;          /* 792 sensor inputs                        */
    int  num_relay;           /* 796 relay outputs                        */
    int  num_alarm;           /* 800 alarm outputs                        */
    int  num_storage;         /* 804 disk slots                           */
    int  num_esata;           /* 808 external disk ports (not read)       */
    int  rs232;               /* 812 serial ports (0 = none)              */
    int  reserved816[7];      /* 816 not read                             */
    int  cpu;                 /* 844 1, 2 = spot output; 2 = HD spot      */
    int  reserved848[2];      /* 848 not read                             */
} PropDalCaps;

/* One encoder size: 8 bytes. */
typedef struct PropAvcSize {
    int xres;
    int yres;
} PropAvcSize;

/* One encoder resolution with its frame budget: 24 bytes, 8-aligned. */
typedef struct PropAvcRes {
    int    xres;
    int    yres;
    int    max_fps;           /* whole recorder                           */
    int    max_fps_per_chip;  /* one encoder chip                         */
    double ratio;             /* cost of one frame in entry-0 frames      */
} PropAvcRes;

#define DAL_AVC_MAX_VRIDX 8
#define DAL_AVC_MAX_RRIDX 8
#define DAL_AVC_MAX_NRIDX 8
#define DAL_AVC_MAX_FIDX  60

/* The encoders: 2368 bytes. */
typedef struct PropAvcCaps {
    int         num_chip;                    /*    0 */
    int         num_cam_per_chip;            /*    4 */
    int         reserved8[7];                /*    8 not read (28 bytes) */
    int         num_vridx;                   /*   36 */
    PropAvcSize vridx[DAL_AVC_MAX_VRIDX];    /*   40 */
    int         num_rridx;                   /*  104 */
    int         pad108;                      /*  108 */
    PropAvcRes  rridx[DAL_AVC_MAX_RRIDX];    /*  112 */
    int         num_nridx;                   /*  304 */
    int         pad308;                      /*  308 */
    PropAvcRes  nridx[DAL_AVC_MAX_VRIDX][DAL_AVC_MAX_NRIDX]; /* 312 */
    int         num_fidx;                    /* 1848 */
    int         pad1852;                     /* 1852 */
    double      fidx2fps[DAL_AVC_MAX_FIDX];  /* 1856 */
    int         ref_fps;                     /* 2336 30/60 NTSC, else PAL */
    int         md_row;                      /* 2340 */
    int         md_col;                      /* 2344 */
    int         num_privacy;                 /* 2348 */
    double      privacy_cx;                  /* 2352 */
    double      privacy_cy;                  /* 2360 */
} PropAvcCaps;

#define DAL_VOUT_MAX_RES    20
#define DAL_VOUT_MAX_LAYOUT 24

/* The video outputs: 2464 bytes.  Output 0 = main, 1 = spot, 2 = HD spot. */
typedef struct VoutCaps {
    int    num_out;                          /*    0 number of outputs      */
    int    num_res;                          /*    4 main-output modes      */
    int    xres[DAL_VOUT_MAX_RES];           /*    8                        */
    int    yres[DAL_VOUT_MAX_RES];           /*   88                        */
    double hz[DAL_VOUT_MAX_RES];             /*  168 refresh rate           */
    int    num_scr;                          /*  328 entries of scr_w/scr_h */
    int    scr_w[DAL_VOUT_MAX_RES];          /*  332 screen width           */
    int    scr_h[DAL_VOUT_MAX_RES];          /*  412 screen height          */
    int    num_layout;                       /*  492 selectable layouts     */
    int    layout[DAL_VOUT_MAX_LAYOUT];      /*  496 layout ids, menu order */
    double max_zoom;                         /*  592 largest zoom ratio     */
    int    reserved600[2];                   /*  600                        */
    int    osd_alpha;                        /*  608 OSD transparency       */
    int    reserved612[238];                 /*  612 spot output, not read  */
    int    hdspot_xres[DAL_VOUT_MAX_RES];    /* 1564                        */
    int    hdspot_yres[DAL_VOUT_MAX_RES];    /* 1644                        */
    int    reserved1724[32];                 /* 1724 not read               */
    int    num_hdspot_res;                   /* 1852 HD-spot modes          */
    int    reserved1856[152];                /* 1856 not read               */
} VoutCaps;

/* One camera input: 32 bytes (DalVinGetInfo). */
typedef struct VinInfo {
    int    novideo;       /*  0 0 = signal present                */
    int    vridx;         /*  4 input resolution index (vridx)    */
    int    width;         /*  8                                   */
    int    height;        /* 12                                   */
    int    progressive;   /* 16 1 progressive, 0 interlaced       */
    int    reserved20;    /* 20                                   */
    double fps;           /* 24 frame rate                        */
} VinInfo;

/* Time-zone list (DalSysGetCaps).  Entry: name pointer, two words, dst.
 * 16 bytes on the 32-bit board; the pointer makes it 24 bytes on LP64. */
#define DAL_TZ_MAX 80
typedef struct TzItem {
    const char *disp;     /* display name, owned by the library     */
    int         offset;   /* UTC offset in minutes (not read)       */
    int         index;    /* library's zone number (not read)       */
    int         dst;      /* zone observes daylight saving time     */
} TzItem;
typedef struct TzCaps {
    int    cnt;
    TzItem tz[DAL_TZ_MAX];
} TzCaps;

/* PTZ-driver list (DalPtzGetCaps).  Entry: 272 bytes, name first. */
#define DAL_PTZ_MAX_DRIVER 20
typedef struct PtzDrvInfo {
    char name[32];        /*   0 driver name, NUL-terminated       */
    int  proto;           /*  32 protocol number                  */
    int  baud;            /*  36 default baud rate                */
    int  max_preset;      /*  40 presets the driver supports      */
    int  flags;           /*  44 feature bits                     */
    char desc[224];       /*  48 description                      */
} PtzDrvInfo;
typedef struct PtzCaps {
    int        cnt;
    PtzDrvInfo drv[DAL_PTZ_MAX_DRIVER];
} PtzCaps;

/* ------------------------------------------------------------------------
 * Device key codes (DevKeyCode): four characters, the first in the most
 * significant byte.  Digit keys are 'K','R',0,'0'..'9'.  The jog dial
 * arrives as key codes 14 (left) and 15 (right).
 * ---------------------------------------------------------------------- */
#define DAL_KEYCODE(a, b, c, d) \
    ((int)(((unsigned)(unsigned char)(a) << 24) | ((unsigned)(unsigned char)(b) << 16) | \
           ((unsigned)(unsigned char)(c) << 8) | (unsigned)(unsigned char)(d)))
#define DAL_KEY_DIGIT(n)   DAL_KEYCODE('K', 'R', 0, '0' + (n))
#define DAL_KEY_MENU       DAL_KEYCODE('K', 'R', 'M', 'E')
#define DAL_KEY_ENTER      DAL_KEYCODE('K', 'R', 'E', 'N')
#define DAL_KEY_EXIT       DAL_KEYCODE('K', 'R', 'E', 'S')
#define DAL_KEY_LEFT       DAL_KEYCODE('K', 'R', 'L', 'E')
#define DAL_KEY_RIGHT      DAL_KEYCODE('K', 'R', 'R', 'I')
#define DAL_KEY_UP         DAL_KEYCODE('K', 'R', 'U', 'P')
#define DAL_KEY_DOWN       DAL_KEYCODE('K', 'R', 'D', 'O')
#define DAL_KEY_10P        DAL_KEYCODE('K', 'R', '1', '0')
#define DAL_KEY_PANIC      DAL_KEYCODE('K', 'R', 'P', 'N')
#define DAL_KEY_SEARCH     DAL_KEYCODE('K', 'R', 'S', 'E')
#define DAL_KEY_BACKUP     DAL_KEYCODE('K', 'R', 'B', 'A')
#define DAL_KEY_PTZ        DAL_KEYCODE('K', 'R', 'P', 'T')
#define DAL_KEY_DISPLAY    DAL_KEYCODE('K', 'R', 'D', 'I')
#define DAL_KEY_INFO       DAL_KEYCODE('K', 'R', 'I', 'N')
#define DAL_KEY_LOCK       DAL_KEYCODE('K', 'R', 'L', 'O')
#define DAL_KEY_FB         DAL_KEYCODE('K', 'R', 'F', 'B')
#define DAL_KEY_PB         DAL_KEYCODE('K', 'R', 'P', 'B')
#define DAL_KEY_FF         DAL_KEYCODE('K', 'R', 'F', 'F')
#define DAL_KEY_SB         DAL_KEYCODE('K', 'R', 'S', 'B')
#define DAL_KEY_SF         DAL_KEYCODE('K', 'R', 'S', 'F')
#define DAL_KEY_PAUSE      DAL_KEYCODE('K', 'R', 'P', 'A')
#define DAL_KEY_PLAY       DAL_KEYCODE('K', 'R', 'P', 'F')
#define DAL_KEY_STOP       DAL_KEYCODE('K', 'R', 'S', 'T')
#define DAL_KEY_ZOOM       DAL_KEYCODE('K', 'R', 'Z', 'O')
#define DAL_KEY_AUDIO      DAL_KEYCODE('K', 'R', 'A', 'U')
#define DAL_KEY_SEQ        DAL_KEYCODE('K', 'R', 'S', 'W')
#define DAL_KEY_STATUS     DAL_KEYCODE('K', 'R', 'S', 'S')
#define DAL_KEY_LAYOUT4    DAL_KEYCODE('K', 'R', '2', '2')
#define DAL_KEY_LAYOUT9    DAL_KEYCODE('K', 'R', '3', '3')
#define DAL_JOG_LEFT_KEY   14
#define DAL_JOG_RIGHT_KEY  15

/* ------------------------------------------------------------------------
 * Callback event types (the type argument of each callback).
 * ---------------------------------------------------------------------- */
enum DalIoEvent {            /* DalIoCb (ctx, type, ch, data)            */
    CBT_IO_KEY = 1,          /* ch = action (1 press, 2 release), data = DevKeyCode */
    CBT_IO_JOG = 2,          /* ch = source, data = step (> 0 right)     */
    CBT_IO_SHUTTLE = 3,      /* ch = source, data = position             */
    CBT_IO_RMCKEY = 4,       /* second key source, as CBT_IO_KEY         */
    CBT_IO_SENSOR = 5,       /* ch = sensor, data = state                */
    CBT_IO_RMCID = 6,        /* remote-control id event                  */
    CBT_IO_TIME = 7,         /* clock tick once a second: data = time (s) */
    CBT_IO_RTCTIMECHANGE = 8,/* ch = old time, data = new time           */
    CBT_IO_TIMEDIFF = 9      /* data = clock difference in ms            */
};
enum DalVinEvent {           /* DalVinCb (ctx, type, VinEvent*, data)    */
    CBT_VIN_VL = 1, CBT_VIN_MD = 2, CBT_VIN_MDSTATE = 3,
    CBT_VIN_CAMERA = 10, CBT_VIN_DISABLE = 11
};
enum DalEncEvent {           /* DalEncrNotifyCb (ctx, type, ch, data, msg) */
    CBT_ENC_REC_STATE = 1, CBT_ENC_STRG_INFO = 2,
    CBT_ENC_SD_MOUNT = 17, CBT_ENC_SD_REMOUNT = 18, CBT_ENC_SD_RECHECK = 19,
    CBT_ENC_FORMAT_PROG = 34, CBT_ENC_HDDCHECK_PROG = 35,
    CBT_ENC_DBCHECK_PROG = 36, CBT_ENC_DBREBUILD_PROG = 37,
    CBT_ENC_SMART_ERROR = 49, CBT_ENC_SMART_TEMP = 50,
    CBT_ENC_RECBUF_ERROR = 64, CBT_ENC_RECBUF_OK = 65,
    CBT_ENC_HDDWRITE_ERROR = 66, CBT_ENC_HDDWRITE_OK = 67,
    CBT_ENC_RECTHREAD_ERROR = 80, CBT_ENC_HDD_ERROR = 81,
    CBT_ENC_RECDATA_ERROR = 82, CBT_ENC_RECDATA_OK = 83,
    CBT_ENC_NETDATA_ERROR = 84, CBT_ENC_NETDATA_OK = 85,
    CBT_ENC_XFS_ERROR = 86, CBT_ENC_CHIP_TIMEOUT = 96
};
enum DalDecEvent {           /* DalDecCb (ctx, type, DecInfoBlock*)      */
    CBT_DEC_CHALL = -3, CBT_DEC_TIME = -2, CBT_DEC_RATE = -1,
    /* 0..31: channel n information; 32 + n: POS text of channel n */
    CBT_DEC_TEXTIN_CH = 32
};
enum DalNetEvent {           /* DalNetCb (ctx, type, data, reply, value) */
    CBT_NET_SET = 16, CBT_NET_FU_START = 32,
    CBT_NET_FU_END = 33,     /* data = "fname:%s size:%d ver:%s", value = valid */
    CBT_NET_FU_STOP = 34,
    CBT_NET_PACKET = 48,     /* data = NetPacket*, reply = NetReply* or null,
                              * value = bytes of the packet as received,
                              * header included                          */
    CBT_NET_LINK = 65,       /* value = cable connected                  */
    CBT_NET_SETUP_START = 80, CBT_NET_SETUP_STOP = 81,
    CBT_NET_PTZ_HOLD = 96    /* value = camera                           */
};
enum DalBackupEvent {        /* DalBackupCb (ctx, type, info, status)    */
    CBT_BACKUP_OPEN_DB = 0x21, CBT_BACKUP_SCAN_BD = 0x22,
    CBT_BACKUP_SET_BD = 0x23, CBT_BACKUP_INFO_BD = 0x24,
    CBT_BACKUP_MOUNT = 0x26, CBT_BACKUP_NOSPACE = 0x27, CBT_BACKUP_UMOUNT = 0x28,
    CBT_BACKUP_ESTI_START = 0x30, CBT_BACKUP_ESTI_PROG = 0x31,
    CBT_BACKUP_ESTI_STOPPED = 0x32, /* info = (intptr_t)BackupRange* */
    CBT_BACKUP_ESTI_END = 0x33,     /* info = (intptr_t)BackupRange* */
    CBT_BACKUP_COPY_START = 0x40, CBT_BACKUP_COPY_SIZE = 0x41,
    CBT_BACKUP_COPY_PROG = 0x42, CBT_BACKUP_COPY_SUCCESS = 0x43,
    CBT_BACKUP_COPY_FAILED = 0x44, CBT_BACKUP_COPY_FAILED_NODATA = 0x45,
    CBT_BACKUP_COPY_STOPPED = 0x46,
    CBT_BACKUP_COPY_CHANGED = 0x47, /* info = (intptr_t)BackupRange* */
    CBT_BACKUP_COPY_END = 0x48,
    CBT_BACKUP_MKISO_START = 0x50, CBT_BACKUP_MKISO_PROG = 0x51,
    CBT_BACKUP_MKISO_FAILED = 0x53,
    CBT_BACKUP_BURNING_START = 0x60, CBT_BACKUP_BURNING_PROG = 0x61,
    CBT_BACKUP_BURNING_SUCCESS = 0x62, CBT_BACKUP_BURNING_FAILED = 0x63,
    CBT_BACKUP_BURNING_FIXATE = 0x64,
    CBT_BACKUP_SNAPSHOT = 0x70
};
enum DalNeseEvent {          /* DalNeseCb (ctx, type, int* info, state)  */
    CBT_NESE_NTP_SET = 17, CBT_NESE_NTP_TEST_OK = 19, CBT_NESE_NTP_TEST_FAIL = 20,
    CBT_NESE_TIMEDIFF = 21,
    CBT_NESE_DDNS_UPDATE = 33, CBT_NESE_DDNS_UPDATE2 = 34,
    CBT_NESE_DDNS_TEST_OK = 35, CBT_NESE_DDNS_TEST_FAIL = 36,
    CBT_NESE_EMAIL_SENT = 49, CBT_NESE_EMAIL_FAIL = 50,
    CBT_NESE_EMAIL_TEST_OK = 51, CBT_NESE_EMAIL_TEST_FAIL = 52,
    NESE_TYPE_UPNP_SET = 65, NESE_TYPE_UPNP_SET2 = 66,
    CBT_NESE_UPNP_TEST_OK = 67, CBT_NESE_UPNP_TEST_FAIL = 68
};
enum DalPosEvent {           /* DalPosCb (ctx, type, ch, value, text)    */
    CBT_POS_TEXTIN = 1, CBT_POS_TEXTIN2 = 2, CBT_POS_USB = 3
};
#define CBT_FINGER_READ 0x01000001 /* DoemSipeCb: data = char*[] (NULL-ended) */

/* CSC items of DalVinSetCSC / DalVoutSetCSC. */
enum { CSC_BRIGHT = 0, CSC_SAT = 1, CSC_HUE = 2, CSC_CONTRAST = 3 };
/* PTZ preset commands of DalPtzPreset. */
enum { PTZ_PRESET_SET = 23, PTZ_PRESET_CLEAR = 24, PTZ_PRESET_GOTO = 25 };
/* Outputs of the DalVout calls. */
enum { DAL_VOUT_MAIN = 0, DAL_VOUT_SPOT = 1, DAL_VOUT_HDSPOT = 2 };

/* ------------------------------------------------------------------------
 * Event records handed to callbacks (owned by the library, valid during
 * the call only).
 * ---------------------------------------------------------------------- */

/* Video-input event (DalVinCb).  Words 0..2 as on the board; word 3 was
 * the address of the 128-byte motion state and is pointer-wide here. */
typedef struct VinEvent {
    int                  ch;       /* camera                            */
    int                  value;    /* event value (library's)           */
    int                  state;    /* 0 off, non-zero on                */
    const unsigned char *mdstate;  /* 128-byte live motion state or null */
} VinEvent;

/* Decoder information (DalDecCb), 65576 bytes. */
typedef struct DecTimeInfo {
    int    year, month, day;
    int    reserved12;
    double sec;          /* 16 seconds of the day */
    double rate;         /* 24 playback rate      */
} DecTimeInfo;
typedef struct DecChannelInfo {
    int    width;        /*  0 */
    int    height;       /*  4 */
    int    quality;      /*  8 0 L, 1 M, 2 H, other S */
    int    audio;        /* 12 */
    double fps;          /* 16 */
    int    year;         /* 24 */
    int    month;        /* 28 */
    int    day;          /* 32 */
    int    reserved36;
    double sec;          /* 40 seconds of the day of the cell */
    char   pos[2000];    /* 48 POS text */
} DecChannelInfo;
typedef struct DecInfoBlock {
    DecTimeInfo    time;         /*     0 */
    DecChannelInfo ch[32];       /*    32 */
    int            chall;        /* 65568 all-channel information bits */
    int            reserved65572;
} DecInfoBlock;

/* Remote-client packet (CBT_NET_PACKET).  Header in host order, payload
 * (big-endian integers) follows the header. */
typedef struct NetPacket {
    uint16_t reserved;
    uint16_t cmd;        /* 2 command                 */
    int32_t  len;        /* 4 payload length in bytes */
} NetPacket;
/* Files a remote client uploads (settings files of a remote setup,
 * firmware images) are stored in this folder of the unit. */
#define DAL_NET_UPLOAD_DIR "/tmp/upload"
#define DAL_NETPACKET_PAYLOAD(p) ((const unsigned char *)(p) + sizeof(NetPacket))
typedef struct NetReply {
    int32_t len;         /* bytes used in buf         */
    char    buf[4096];
} NetReply;

/* ------------------------------------------------------------------------
 * Records the caller builds or the library fills.
 * ---------------------------------------------------------------------- */

/* Recording configuration answer (DalEncrCfgCb): 32 x 56 bytes. */
typedef struct RecCfgItem {
    int audio, conti_on, conti_ridx, conti_quality, conti_fidx;
    int event_on, event_ridx, event_quality, event_dur, pre_dur, event_fidx;
    unsigned int event_sen_mask, event_md_mask, event_ti_mask;
} RecCfgItem;
typedef struct RecCfg { RecCfgItem ch[32]; } RecCfg;

/* Network-stream configuration (DalEncnSetCfg): 32 x 20 bytes. */
typedef struct EncnCfgItem {
    uint16_t hi_on, hi_res, hi_quality, hi_fidx;
    uint16_t lo_on, reserved10, lo_res, lo_quality, lo_fidx, reserved18;
} EncnCfgItem;
typedef struct EncnCfg { EncnCfgItem ch[32]; } EncnCfg;

/* POS inputs (DalPosSet): 8 x 208 bytes. */
typedef struct PosCfgItem {
    int  baudrate;       /*   0 index            */
    int  channel;        /*   4 camera, -1 = off  */
    char ta_start[32];   /*   8 */
    char ta_end[32];     /*  40 */
    char ignore[4][32];  /*  72, 104, 136, 168 */
    int  morelines;      /* 200 */
    int  reserved204;
} PosCfgItem;
typedef struct PosCfg { PosCfgItem port[8]; } PosCfg;

/* One live video window (DalVoutGetLayoutInfo): 24 bytes. */
typedef struct VidWnd {
    int show;            /* window in use            */
    int ch;              /* camera, negative = none  */
    int x, y, w, h;      /* screen pixels            */
} VidWnd;

/* Ethernet (DalNetGetEth0 / DalNetSetEth0): 32 bytes; addresses in dotted
 * order (first number first). */
typedef struct EthInfo {
    int           dhcp;
    int           autodns;
    unsigned char ip[4];      /*  8 */
    unsigned char mask[4];    /* 12 */
    unsigned char gw[4];      /* 16 */
    unsigned char dns[4];     /* 20 */
    unsigned char mac[6];     /* 24 */
    unsigned char reserved30[2];
} EthInfo;

/* Connected remote clients (DalNetGetClientInfo): 624 bytes. */
typedef struct ClientEntry {
    int           kind;       /* 1 watch, 2 search, 3 setup */
    int           reserved4;
    unsigned char ip[4];
} ClientEntry;
typedef struct ClientInfo {
    int         count;
    int         num_watch, num_search, num_setup;
    int         reserved16[2];
    ClientEntry client[50];   /* 24 */
} ClientInfo;

/* Network log record (DalNetAddLog): 88 bytes. */
typedef struct NetLogRecord {
    int  code;                /* network event code */
    int  year, month, day, hour, minute, second;
    char source[20];          /* 28 */
    char contents[40];        /* 48 */
} NetLogRecord;

/* DDNS configuration (DalNeseSetDdns / DalNeseTestDdns): 1036 bytes. */
typedef struct DdnsCfg {
    int  kind;
    char host[256];           /*   4 */
    int  port;                /* 260 */
    int  interval;            /* 264 seconds */
    char area1[256];          /* 268 text, or int (kinds 6, 8) */
    char area2[256];          /* 524 */
    char area3[256];          /* 780 */
} DdnsCfg;
typedef struct DdnsResult {   /* 548 bytes */
    int  result;              /* 0 = success */
    int  year, month, day, hour, minute, second;
    char priv[520];           /* 28 library's, passed on unchanged */
} DdnsResult;

/* UPnP (DalNeseSetUpnp / DalNeseTestUpnp / DalNeseGetUpnpResult). */
typedef struct UpnpPorts { int watch, search, setup, web; } UpnpPorts;
typedef struct UpnpResult {   /* 316 bytes */
    int  result;              /* 0 = success */
    int  port[4];             /* 4  in UpnpPorts order */
    int  ok[4];               /* 20 */
    int  year, month, day, hour, minute, second; /* 36 */
    char addr[256];           /* 60 external address */
} UpnpResult;

/* E-mail (DalNeseSetEmail / DalNeseTestEmail): 1552 bytes. */
typedef struct EmailCfg {
    int  interval;            /*    0 seconds */
    char server[256];         /*    4 */
    int  port;                /*  260 */
    char name[256];           /*  264 device name */
    char from[256];           /*  520 */
    int  authOn;              /*  776 */
    int  sslOn;               /*  780 */
    char id[256];             /*  784 */
    char pw[256];             /* 1040 */
    char to[256];             /* 1296 */
} EmailCfg;

/* Backup media (DalBackupGetBd): 2 x 808 bytes, 0 CD/DVD, 1 USB. */
typedef struct BackupMediumInfo {
    char    name[256];        /*   0 */
    char    model[256];       /* 256 */
    char    dev[256];         /* 512 device node */
    int     type;             /* 768 rec 0: 1 drive usable; rec 1: 2 USB present */
    int     mount;            /* 772 */
    int64_t reserved776;
    int64_t total_size;       /* 784 bytes */
    int64_t used_size;        /* 792 bytes (shown first) */
    int64_t reserved800;
} BackupMediumInfo;
typedef struct BackupDevInfo { BackupMediumInfo bd[2]; } BackupDevInfo;
/* Backup range (DalBackupEstiRange / DalBackupStart, event info): 40 bytes. */
typedef struct BackupRange {
    int      from_idx;        /*  0 date index */
    int      reserved4;
    double   start_pos;       /*  8 second of the day */
    int      to_idx;          /* 16 */
    int      reserved20;
    double   end_pos;         /* 24 */
    uint64_t space;           /* 32 bytes */
} BackupRange;
typedef struct BackupDateInfo { /* 20 bytes */
    int year, month, day, count, date_id;
} BackupDateInfo;

/* Disks (DalEncrGetSdInfo): 16 x 1096 bytes. */
typedef struct DiskInfoItem {
    char    dev[256];         /*    0 device node */
    char    model[256];       /*  256 */
    char    serial[256];      /*  512 */
    int     kind;             /*  768 1 hard disk, 2 CD/DVD, other none */
    int     state;            /*  772 non-zero = good */
    int64_t size;             /*  776 raw bytes */
    int64_t used;             /*  784 bytes */
    int64_t free_bytes;       /*  792 */
    int64_t capacity;         /*  800 bytes */
    int     temp;             /*  808 */
    int     reserved812[71];  /*  812 */
} DiskInfoItem;
typedef struct DiskInfo { DiskInfoItem disk[16]; } DiskInfo;

/* S.M.A.R.T. (DalEncrGetSmart): 16 x 28 bytes. */
typedef struct SmartInfo {
    int reserved0;
    int total_test, error, temp, bad_sectors, realloc_error, power_on_hours;
} SmartInfo;

/* Recording range and time (DalEncrGetRecInfo): 32 bytes. */
typedef struct EncrRecInfo {
    int first, second_word;   /* library's words 0 and 1 */
    int year, month, day, hour, minute, second;
} EncrRecInfo;

/* Disk check of the record database (Db6CheckSd). */
typedef struct SdCheckInfo {
    int result;               /* negative when a disk is not usable */
    int mirror;
    int disk[16];             /* non-zero = formatted */
    int data_disk;            /* N of "/dataN/data.db6" */
    int reserved76;
} SdCheckInfo;

/* Record database (Db6f*). */
typedef struct Db6File Db6File;        /* opaque handle */
typedef struct MonthMap {              /* 136 bytes */
    int year, month;
    int day[32];                        /* 1..31: occurrences of the date */
} MonthMap;
typedef struct DbDate {                /* 20 bytes */
    int year, month, day, count, day_id;
} DbDate;
#define DB6_REI_CH 32
typedef struct ReiMaps {               /* 750080 bytes */
    uint64_t dayA[DB6_REI_CH];           /*      0 bit h = hour h    */
    uint64_t dayB[DB6_REI_CH];           /*    256 */
    uint64_t hourA[24][DB6_REI_CH];      /*    512 bit m = minute m  */
    uint64_t hourB[24][DB6_REI_CH];      /*   6656 */
    uint64_t minA[1440][DB6_REI_CH];     /*  12800 bit s = second s  */
    uint64_t minB[1440][DB6_REI_CH];     /* 381440 */
} ReiMaps;
/* One event item.  Bytes 8..15 are type-dependent; for POS-text items
 * (0x80..0x9f) the board put a text address in the int at byte 8: here
 * `txt.text` is pointer-wide, so the item is 24 bytes on LP64. */
typedef struct DayEventItem {
    unsigned char type, hour, minute, sec2;  /* sec2 = second * 2 */
    int           duration;
    union {
        unsigned char b[8];                  /* b[4] fidx, b[7] ridx */
        int           w[2];
        struct { const char *text; int len; } txt;
    } u;
} DayEventItem;
#define DB6_EVENTS_PER_PAGE 40
typedef struct DayEventPage {
    int          page, pages, count;
    unsigned char area[164];                 /* 12 */
    DayEventItem item[DB6_EVENTS_PER_PAGE];  /* 176 */
    char         text[DB6_EVENTS_PER_PAGE][2000];
} DayEventPage;
/* Encoder description of a day (Db6fGetAvc). */
typedef struct DbAvcInfo {
    int num_fidx;                /*   0 */
    int fps_milli[60];           /*   4 frame rate x 1000 per index */
    int xres[8];                 /* 244 per record resolution */
    int yres[8];                 /* 276 */
    int num_ridx;                /* 308 */
    int reserved312[3];
} DbAvcInfo;

/* ------------------------------------------------------------------------
 * Callback types: context first, then event type and data.  A callback
 * returns 0 (DalNetCb returns its answer).
 * ---------------------------------------------------------------------- */
typedef int (*DalIoCb)(void *ctx, int type, int ch, int data);
typedef int (*DalEncrCfgCb)(void *ctx, const struct tm *now, RecCfg *out, int count);
typedef int (*DalEncrNotifyCb)(void *ctx, int type, int ch, int data, const char *msg);
typedef int (*DalDecCb)(void *ctx, int type, DecInfoBlock *info);
typedef int (*DalNetCb)(void *ctx, int type, void *data, NetReply *reply, int value);
typedef int (*DalBackupCb)(void *ctx, int type, intptr_t info, char *status);
typedef int (*DalNeseCb)(void *ctx, int type, int *info, char *state);
typedef int (*DalVinCb)(void *ctx, int type, const VinEvent *ev, void *data);
typedef int (*DalPosCb)(void *ctx, int type, int ch, int value, char *text);
typedef int (*DoemSipeCb)(void *ctx, int type, void *data);
typedef int (*Db6fProgressCb)(void *ctx, int counters[3]);

/* ------------------------------------------------------------------------
 * Life cycle: DalSetOem, DalInit before the Qt application; DalCmd options;
 * callback registrations; DalSetAvcCaps; DalStart; ...; DalStop.
 * ---------------------------------------------------------------------- */
int DalSetOem(const char *name);
int DalInit(void);
int DalStart(void);
int DalStop(void);
int DalCheckDead(void);                 /* liveness test, 0 = alive */
/* Text command channel: command word; argument text, or the reply buffer
 * of a query ("get-..."); size 0, the text's length or the buffer size.
 * Images pass as "src_buf:%llx src_w:%d src_h:%d src_pitch:%d" with the
 * full-width address (uintptr_t). */
int DalCmd(const char *cmd, char *text, int size);
int DalSetAvcCaps(int fps);             /* 50 PAL, 60 NTSC */
int DalSetAppInfo(const char *dvrName, int version);
int DalSetCamName(int ch, const char *name);
int DalCheckValidFwr(const char *path, int *valid);
int DalGetMasterPwd(char *buf, int size);
int DalSetUserInfo(int slot, const char *id, const char *pw, int rights,
                   unsigned int camlocal, unsigned int camnet,
                   unsigned int evtsensor, unsigned int evtmotion,
                   unsigned int evttxtin);
int DalLogin(const char *name);

/* Capabilities: a null pointer means "not wanted". */
int DalGetCaps(PropDalCaps *dal, PropAvcCaps *avc);
int DalVoutGetCaps(VoutCaps *vout);
int DalVinGetInfo(int ch, VinInfo *info);
int DalSysGetCaps(TzCaps *tz);
int DalPtzGetCaps(PtzCaps *ptz);

/* Video inputs. */
int DalVinSetCb(DalVinCb cb, void *ctx);
int DalVinSetCaps(int ch, int vridx, int progressive, double fps);
int DalVinSetCSC(int ch, int item, int value);
int DalVinSetCamOff(int ch, int off);
int DalVinSetMd(int ch, int sens, const unsigned char *mask128); /* mask may be null */
int DalVinSetMdTrace(int ch, int on);
int DalVinSetPrivacy(int ch, int idx, double x, double y, double w, double h);

/* Video outputs (out 0 main, 1 spot, 2 HD spot). */
int DalVoutSetCaps(int out, int res);
int DalVoutSetLayout(int out, int layout, const int cams[32]);
int DalVoutGetLayoutInfo(int out, int flags, int *count, VidWnd wnd[32]);
int DalVoutNumCell(int layout);
int DalVoutNumBigCell(int layout);
int DalVoutSetLive(int live);
int DalVoutSetPip(int out, int ch, int x, int y, int w, int h);
int DalVoutSetViw(int out, int x, int y, int w, int h);
int DalVoutZoom(double ratio, double x, double y);
int DalVoutSetAlpha(int x, int y, int w, int h, int level);
int DalVoutSetCSC(int out, int item, int value);
int DalVoutSetCovert(int ch, int on);

/* Audio. */
int DalAinLink(const int links[32]);
int DalAoutSet(int ch);                 /* -1 = off */

/* Recording encoder and disks. */
int DalEncrSetCb(DalEncrCfgCb cfg, DalEncrNotifyCb notify, void *ctx);
int DalEncrStart(void);
int DalEncrStop(void);
int DalEncrRefresh(void);               /* the library asks for RecCfg again */
int DalEncrBitrate(int ch, int ridx, int fidx, int quality);
int DalEncrSetSwap(int on);
int DalEncrSetAd(int seconds);          /* auto-delete, -1 = no overwrite */
int DalEncrMountSd(void);
int DalEncrFormatSd(int disk, int mirror);
int DalEncrFsckSd(void);
int DalEncrGetSdInfo(DiskInfo *info);
int DalEncrGetRecInfo(EncrRecInfo *info);
int DalEncrGetSmart(SmartInfo smart[16], int flags);
int DalEncrSetSmart(int on, int day, int interval, int limit); /* day: 0 Sunday .. 6 Saturday */

/* Network encoder. */
int DalEncnSetCfg(const EncnCfg *cfg);
int DalEncnBitrate(int ch, int res, int fidx, int quality);

/* Decoder (playback). */
int DalDecSetCb(DalDecCb cb, void *ctx);
int DalDecStart(const char *db, int dayId, double sec, double rate,
                unsigned int camMask, int allDay);
int DalDecStop(void);
int DalDecRate(double rate);            /* 0 pauses */
int DalDecStep(int forward);
int DalDecPos(int dayId, double sec);
int DalDecCurDateId(void);
int DalDecSetMode(int mode);            /* 0 normal, 1 thumbnail, 2 panorama */
int DalDecSetDeint(int on);
int DalDecSetOverlap(int on);
int DalDecSetTimeRei(int rei);
int DalDecSetEventList(const unsigned char list[9][32], int flags);
int DalDecSetActiveCam(int visible);
int DalDecSetThumbnail(int count, int ch, int dur);
int DalDecSetPanorama(int ch);

/* Record database. */
Db6File *Db6fOpen(const char *path, const char *root, int a, int b,
                  int flags, unsigned int camMask);
int Db6fClose(Db6File *f);
int Db6fFilterRei(Db6File *f, int rei);
int Db6fFilterType(Db6File *f, const unsigned char filter[9][32]);
int Db6fFilterTextin(Db6File *f, const char *text, int ch);
int Db6fFilterDate(Db6File *f, const DbDate *from, const DbDate *to, int flags);
int Db6fCalcFilter(Db6File *f, void *ctx, Db6fProgressCb cb);
int Db6fNumMonth(Db6File *f);
int Db6fMonthIdx(Db6File *f, int year, int month);
int Db6fReadMonth(Db6File *f, int monthIdx, int n, MonthMap *map);
int Db6fDateIdxInSameDate(Db6File *f, const DbDate *date, int occurrence);
int Db6fReadDate(Db6File *f, int dateIdx, int n, DbDate *date);
int Db6fReadReiDay(Db6File *f, int dateIdx, uint64_t planeA[32], uint64_t planeB[32]);
int Db6fReadReiHour(Db6File *f, int dateIdx, int hour,
                    uint64_t rowA[32], uint64_t rowB[32]);
int Db6fReadReiMin(Db6File *f, int dateIdx, int hour, int minute,
                   uint64_t rowA[32], uint64_t rowB[32]);
int Db6fGetAvc(Db6File *f, int dateIdx, DbAvcInfo *avc);
int Db6fReadItem(Db6File *f, int dateIdx, int first, int count,
                 unsigned char area[164], DayEventItem *items);
int Db6CheckSd(SdCheckInfo *info);
/* Logger: level, source path, line, printf format. */
void db6_printf(int level, const char *src, int line, const char *fmt, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 4, 5)))
#endif
    ;

/* Backup to removable media. */
int DalBackupSetCb(DalBackupCb cb, void *ctx);
int DalBackupScanBd(void);
int DalBackupBusy(void);
int DalBackupGetBd(BackupDevInfo *info);
int DalBackupSetBd(int device);
int DalBackupMount(void);
int DalBackupUmount(void);
int DalBackupOpenDb(unsigned int camoff, unsigned int audoff);
int DalBackupCloseDb(void);
int DalBackupNumDate(void);
int DalBackupGetDateInfo(int i, BackupDateInfo *date);
int DalBackupSetFilter(unsigned int camoff, unsigned int audoff);
int DalBackupSetType(int type);
int DalBackupEstiRange(const BackupRange *range);
int DalBackupSetDvrInfo(const char *dvrName);
int DalBackupSetCamName(int ch, const char *name);
int DalBackupStart(const BackupRange *range);
int DalBackupStop(void);
int DalBackupSnapshot(void);

/* Board I/O, keyboard and watchdog. */
int DalIoSetCb(DalIoCb cb, void *ctx);
int DalIoSetSensor(int sensor, int on, int normallyClosed);
int DalIoRunAlarm(int mask, int value); /* relay bits */
int DalIoAlarm(void);                   /* relay bits */
int DalIoRunBuzzer(int on);
int DalIoBuzzer(void);
int DalIoSetBuzzer(int keyBuzzer);
int DalIoSetRmc(int id, int flags);     /* -1 = every remote id */
int DalIoSetRmcId(int id);
int DalIoTestLed(int on);
int DalIoSetWdt(int on, int seconds);   /* seconds -1 = keep */
int DalIoClearWdt(void);
int DalKbdSet(int model, int id, int port);

/* PTZ. */
int DalPtzFindDriver(const char *name); /* index, < 0 not found */
int DalPtzSetAddr(int addr, int driver, int baud, int speedPan, int speedTilt);
int DalPtzLinkCamAddr(int ch, int addr);
int DalPtzCmd(int addr, int type);
int DalPtzStop(int addr, int type);
int DalPtzPreset(int addr, int cmd, int preset);

/* POS text inputs. */
int DalPosSetCb(DalPosCb cb, void *ctx);
int DalPosSet(const PosCfg *cfg);
int DalPosScan(int found[8]);           /* 0 serial, 1..4 USB */

/* Network. */
int DalNetSetCb(DalNetCb cb, void *ctx);
int DalNetGetEth0(EthInfo *info);
int DalNetSetEth0(const EthInfo *info);
int DalNetSetPort(int watch, int search, int setup, int web);
int DalNetGetClientInfo(ClientInfo *info);
int DalNetDisconnectClient(int kind);   /* -1 all */
int DalNetAddLog(const NetLogRecord *rec);
int DalNetSetEventin(const unsigned int sen[32], const unsigned int md[32],
                     const unsigned int ti[32]);

/* Network services. */
int DalNeseSetCb(DalNeseCb cb, void *ctx);
int DalNeseSetDdns(const DdnsCfg *cfg);
int DalNeseTestDdns(const DdnsCfg *cfg);
int DalNeseGetDdnsResult(DdnsResult *res);
int DalNeseSetUpnp(const UpnpPorts *ports);
int DalNeseTestUpnp(const UpnpPorts *ports);
int DalNeseGetUpnpResult(UpnpResult *res);
int DalNeseSetEmail(const EmailCfg *cfg);
int DalNeseTestEmail(const EmailCfg *cfg);
int DalNeseAddEmailText(const char *line);
int DalNeseAddEmailImage(int ch);
int DalNeseSetNtp(const char *server, int interval);
int DalNeseTestNtp(const char *server);

/* System time. */
int DalSysSetTz(const TzItem *tz, int dst);
int DalSysGetTzByDisp(const char *disp, TzItem *tz);
int DalSysSetTime(int64_t t);           /* seconds since 1970 */
int DalSysGetRtcTime(int *t);
int DalSysAdjTimexEx(int diffMilli);

/* Edition modules. */
int DoemPelvInit(int on);
int DoemSipeSetCb(DoemSipeCb cb, void *ctx);
int DoemSipeStart(void);
int DoemSipeIsValid(void);
int DoemSipeMatchFingerPrint(const char *stored, const char *read);

#ifdef __cplusplus
} /* extern "C" */

/* C++ conveniences: a literal argument text (the library never writes into
 * the text of a command that is not a query), and the factory test's
 * DalEncrStart(arg) form (the argument is not used). */
inline int DalCmd(const char *cmd, const char *text, int size)
{
    return DalCmd(cmd, const_cast<char *>(text), size);
}
inline int DalEncrStart(int /*arg*/) { return DalEncrStart(); }
#endif

/* ---- layout checks ---- */
DAL_CHECK_SIZE(PropDalCaps, 856);
DAL_CHECK_OFFSET(PropDalCaps, model, 8);
DAL_CHECK_OFFSET(PropDalCaps, board, 264);
DAL_CHECK_OFFSET(PropDalCaps, num_vin, 776);
DAL_CHECK_OFFSET(PropDalCaps, num_ain, 780);
DAL_CHECK_OFFSET(PropDalCaps, num_sensor, 792);
DAL_CHECK_OFFSET(PropDalCaps, num_relay, 796);
DAL_CHECK_OFFSET(PropDalCaps, num_alarm, 800);
DAL_CHECK_OFFSET(PropDalCaps, num_storage, 804);
DAL_CHECK_OFFSET(PropDalCaps, rs232, 812);
DAL_CHECK_OFFSET(PropDalCaps, cpu, 844);

DAL_CHECK_SIZE(PropAvcSize, 8);
DAL_CHECK_SIZE(PropAvcRes, 24);
DAL_CHECK_OFFSET(PropAvcRes, max_fps, 8);
DAL_CHECK_OFFSET(PropAvcRes, max_fps_per_chip, 12);
DAL_CHECK_OFFSET(PropAvcRes, ratio, 16);
DAL_CHECK_SIZE(PropAvcCaps, 2368);
DAL_CHECK_OFFSET(PropAvcCaps, num_chip, 0);
DAL_CHECK_OFFSET(PropAvcCaps, num_cam_per_chip, 4);
DAL_CHECK_OFFSET(PropAvcCaps, num_vridx, 36);
DAL_CHECK_OFFSET(PropAvcCaps, vridx, 40);
DAL_CHECK_OFFSET(PropAvcCaps, num_rridx, 104);
DAL_CHECK_OFFSET(PropAvcCaps, rridx, 112);
DAL_CHECK_OFFSET(PropAvcCaps, num_nridx, 304);
DAL_CHECK_OFFSET(PropAvcCaps, nridx, 312);
DAL_CHECK_OFFSET(PropAvcCaps, num_fidx, 1848);
DAL_CHECK_OFFSET(PropAvcCaps, fidx2fps, 1856);
DAL_CHECK_OFFSET(PropAvcCaps, ref_fps, 2336);
DAL_CHECK_OFFSET(PropAvcCaps, md_row, 2340);
DAL_CHECK_OFFSET(PropAvcCaps, md_col, 2344);
DAL_CHECK_OFFSET(PropAvcCaps, num_privacy, 2348);
DAL_CHECK_OFFSET(PropAvcCaps, privacy_cx, 2352);
DAL_CHECK_OFFSET(PropAvcCaps, privacy_cy, 2360);

DAL_CHECK_SIZE(VoutCaps, 2464);
DAL_CHECK_OFFSET(VoutCaps, num_res, 4);
DAL_CHECK_OFFSET(VoutCaps, xres, 8);
DAL_CHECK_OFFSET(VoutCaps, yres, 88);
DAL_CHECK_OFFSET(VoutCaps, hz, 168);
DAL_CHECK_OFFSET(VoutCaps, num_scr, 328);
DAL_CHECK_OFFSET(VoutCaps, scr_w, 332);
DAL_CHECK_OFFSET(VoutCaps, scr_h, 412);
DAL_CHECK_OFFSET(VoutCaps, num_layout, 492);
DAL_CHECK_OFFSET(VoutCaps, layout, 496);
DAL_CHECK_OFFSET(VoutCaps, max_zoom, 592);
DAL_CHECK_OFFSET(VoutCaps, osd_alpha, 608);
DAL_CHECK_OFFSET(VoutCaps, hdspot_xres, 1564);
DAL_CHECK_OFFSET(VoutCaps, hdspot_yres, 1644);
DAL_CHECK_OFFSET(VoutCaps, num_hdspot_res, 1852);

DAL_CHECK_SIZE(VinInfo, 32);
DAL_CHECK_OFFSET(VinInfo, vridx, 4);
DAL_CHECK_OFFSET(VinInfo, width, 8);
DAL_CHECK_OFFSET(VinInfo, height, 12);
DAL_CHECK_OFFSET(VinInfo, progressive, 16);
DAL_CHECK_OFFSET(VinInfo, fps, 24);

/* Pointer-carrying records: board sizes on 32-bit, wider on LP64. */
DAL_CHECK_OFFSET(TzItem, dst, sizeof(void *) + 8);
DAL_CHECK_SIZE(TzItem, sizeof(void *) == 4 ? 16 : 24);
DAL_CHECK_SIZE(PtzDrvInfo, 272);
DAL_CHECK_OFFSET(PtzCaps, drv, 4);
DAL_CHECK_OFFSET(VinEvent, state, 8);
DAL_CHECK_OFFSET(VinEvent, mdstate, sizeof(void *) == 4 ? 12 : 16);

DAL_CHECK_SIZE(DecTimeInfo, 32);
DAL_CHECK_OFFSET(DecTimeInfo, sec, 16);
DAL_CHECK_OFFSET(DecTimeInfo, rate, 24);
DAL_CHECK_SIZE(DecChannelInfo, 2048);
DAL_CHECK_OFFSET(DecChannelInfo, fps, 16);
DAL_CHECK_OFFSET(DecChannelInfo, year, 24);
DAL_CHECK_OFFSET(DecChannelInfo, day, 32);
DAL_CHECK_OFFSET(DecChannelInfo, sec, 40);
DAL_CHECK_OFFSET(DecChannelInfo, pos, 48);
DAL_CHECK_SIZE(DecInfoBlock, 65576);
DAL_CHECK_OFFSET(DecInfoBlock, ch, 32);
DAL_CHECK_OFFSET(DecInfoBlock, chall, 65568);

DAL_CHECK_SIZE(NetPacket, 8);
DAL_CHECK_OFFSET(NetPacket, cmd, 2);
DAL_CHECK_OFFSET(NetPacket, len, 4);
DAL_CHECK_SIZE(NetReply, 4100);

DAL_CHECK_SIZE(RecCfgItem, 56);
DAL_CHECK_OFFSET(RecCfgItem, event_dur, 32);
DAL_CHECK_OFFSET(RecCfgItem, event_sen_mask, 44);
DAL_CHECK_OFFSET(RecCfgItem, event_ti_mask, 52);
DAL_CHECK_SIZE(RecCfg, 1792);
DAL_CHECK_SIZE(EncnCfgItem, 20);
DAL_CHECK_OFFSET(EncnCfgItem, lo_on, 8);
DAL_CHECK_OFFSET(EncnCfgItem, lo_res, 12);
DAL_CHECK_OFFSET(EncnCfgItem, lo_fidx, 16);
DAL_CHECK_SIZE(EncnCfg, 640);
DAL_CHECK_SIZE(PosCfgItem, 208);
DAL_CHECK_OFFSET(PosCfgItem, ta_start, 8);
DAL_CHECK_OFFSET(PosCfgItem, ta_end, 40);
DAL_CHECK_OFFSET(PosCfgItem, ignore, 72);
DAL_CHECK_OFFSET(PosCfgItem, morelines, 200);
DAL_CHECK_SIZE(PosCfg, 1664);
DAL_CHECK_SIZE(VidWnd, 24);

DAL_CHECK_SIZE(EthInfo, 32);
DAL_CHECK_OFFSET(EthInfo, ip, 8);
DAL_CHECK_OFFSET(EthInfo, mask, 12);
DAL_CHECK_OFFSET(EthInfo, gw, 16);
DAL_CHECK_OFFSET(EthInfo, dns, 20);
DAL_CHECK_OFFSET(EthInfo, mac, 24);
DAL_CHECK_SIZE(ClientEntry, 12);
DAL_CHECK_SIZE(ClientInfo, 624);
DAL_CHECK_OFFSET(ClientInfo, client, 24);
DAL_CHECK_SIZE(NetLogRecord, 88);
DAL_CHECK_OFFSET(NetLogRecord, source, 28);
DAL_CHECK_OFFSET(NetLogRecord, contents, 48);
DAL_CHECK_SIZE(DdnsCfg, 1036);
DAL_CHECK_OFFSET(DdnsCfg, port, 260);
DAL_CHECK_OFFSET(DdnsCfg, interval, 264);
DAL_CHECK_OFFSET(DdnsCfg, area1, 268);
DAL_CHECK_OFFSET(DdnsCfg, area2, 524);
DAL_CHECK_OFFSET(DdnsCfg, area3, 780);
DAL_CHECK_SIZE(DdnsResult, 548);
DAL_CHECK_SIZE(UpnpPorts, 16);
DAL_CHECK_SIZE(UpnpResult, 316);
DAL_CHECK_OFFSET(UpnpResult, addr, 60);
DAL_CHECK_SIZE(EmailCfg, 1552);
DAL_CHECK_OFFSET(EmailCfg, port, 260);
DAL_CHECK_OFFSET(EmailCfg, name, 264);
DAL_CHECK_OFFSET(EmailCfg, from, 520);
DAL_CHECK_OFFSET(EmailCfg, authOn, 776);
DAL_CHECK_OFFSET(EmailCfg, sslOn, 780);
DAL_CHECK_OFFSET(EmailCfg, id, 784);
DAL_CHECK_OFFSET(EmailCfg, pw, 1040);
DAL_CHECK_OFFSET(EmailCfg, to, 1296);

DAL_CHECK_SIZE(BackupMediumInfo, 808);
DAL_CHECK_OFFSET(BackupMediumInfo, type, 768);
DAL_CHECK_OFFSET(BackupMediumInfo, mount, 772);
DAL_CHECK_OFFSET(BackupMediumInfo, total_size, 784);
DAL_CHECK_OFFSET(BackupMediumInfo, used_size, 792);
DAL_CHECK_SIZE(BackupDevInfo, 1616);
DAL_CHECK_SIZE(BackupRange, 40);
DAL_CHECK_OFFSET(BackupRange, start_pos, 8);
DAL_CHECK_OFFSET(BackupRange, to_idx, 16);
DAL_CHECK_OFFSET(BackupRange, end_pos, 24);
DAL_CHECK_OFFSET(BackupRange, space, 32);
DAL_CHECK_SIZE(BackupDateInfo, 20);

DAL_CHECK_SIZE(DiskInfoItem, 1096);
DAL_CHECK_OFFSET(DiskInfoItem, model, 256);
DAL_CHECK_OFFSET(DiskInfoItem, kind, 768);
DAL_CHECK_OFFSET(DiskInfoItem, state, 772);
DAL_CHECK_OFFSET(DiskInfoItem, size, 776);
DAL_CHECK_OFFSET(DiskInfoItem, used, 784);
DAL_CHECK_OFFSET(DiskInfoItem, capacity, 800);
DAL_CHECK_SIZE(DiskInfo, 17536);
DAL_CHECK_SIZE(SmartInfo, 28);
DAL_CHECK_SIZE(EncrRecInfo, 32);

DAL_CHECK_SIZE(MonthMap, 136);
DAL_CHECK_SIZE(DbDate, 20);
DAL_CHECK_SIZE(ReiMaps, 750080);
DAL_CHECK_OFFSET(ReiMaps, dayB, 256);
DAL_CHECK_OFFSET(ReiMaps, hourA, 512);
DAL_CHECK_OFFSET(ReiMaps, hourB, 6656);
DAL_CHECK_OFFSET(ReiMaps, minA, 12800);
DAL_CHECK_OFFSET(ReiMaps, minB, 381440);
DAL_CHECK_OFFSET(DayEventItem, duration, 4);
DAL_CHECK_OFFSET(DayEventItem, u, 8);
DAL_CHECK_SIZE(DayEventItem, sizeof(void *) == 4 ? 16 : 24);
DAL_CHECK_OFFSET(DayEventPage, area, 12);
DAL_CHECK_OFFSET(DayEventPage, item, 176);
DAL_CHECK_OFFSET(DayEventPage, text, 176 + 40 * sizeof(DayEventItem));
DAL_CHECK_SIZE(DayEventPage, 176 + 40 * sizeof(DayEventItem) + 80000);
DAL_CHECK_OFFSET(DbAvcInfo, fps_milli, 4);
DAL_CHECK_OFFSET(DbAvcInfo, xres, 244);
DAL_CHECK_OFFSET(DbAvcInfo, yres, 276);

#endif /* DAL_H */
