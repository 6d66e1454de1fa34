/*
 * dal.h - the device library (libdal.so) of the recorder.
 *
 * Plain C interface, valid C11 and C++17.  The library fills fixed-size
 * records that the caller owns and calls the caller back on its own threads
 * (context pointer first).  Calls return an int, negative on failure.
 * Record sizes and offsets that the specification gives are part of the
 * contract and are checked at compile time below.
 */
#ifndef DAL_H
#define DAL_H

#include <stddef.h>
#include <stdint.h>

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
 * Capability records (Part 3.203 / Part 2.114): raw byte images; the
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
 * Life cycle: DalSetOem, DalInit before the Qt application; DalCmd options;
 * callback registrations; DalSetAvcCaps; DalStart; ...; DalStop.
 * ---------------------------------------------------------------------- */
int DalSetOem(const char *name);
int DalInit(void);
int DalStart(void);
int DalStop(void);
int DalCheckDead(void);
/* Text command channel: cmd word, argument text or reply buffer, size. */
int DalCmd(const char *cmd, char *text, int size);
int DalSetAvcCaps(int fps);             /* 50 PAL, 60 NTSC */

/* Capabilities: a null pointer means "not wanted". */
int DalGetCaps(PropDalCaps *dal, PropAvcCaps *avc);
int DalVoutGetCaps(VoutCaps *vout);
int DalVinGetInfo(int ch, VinInfo *info);
int DalSysGetCaps(TzCaps *tz);
int DalPtzGetCaps(PtzCaps *ptz);

#ifdef __cplusplus
} /* extern "C" */

/* C++ callers may pass a literal argument text (the library never writes
 * into the text of a command that is not a query). */
inline int DalCmd(const char *cmd, const char *text, int size)
{
    return DalCmd(cmd, const_cast<char *>(text), size);
}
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
DAL_CHECK_OFFSET(PropAvcRes, ratio, 16);
DAL_CHECK_SIZE(PropAvcCaps, 2368);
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

DAL_CHECK_SIZE(TzItem, 3 * sizeof(int) + sizeof(void *) + (sizeof(void *) == 8 ? 4 : 0));
DAL_CHECK_SIZE(PtzDrvInfo, 272);

#endif /* DAL_H */
