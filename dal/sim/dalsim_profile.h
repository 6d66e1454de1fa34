// Board profile of the simulated device library: the built-in 16-camera
// recorder and the scenario-file loader (see dalsim_test.h for the keys).
#ifndef DALSIM_PROFILE_H
#define DALSIM_PROFILE_H

#include "dal.h"

#include <string>
#include <vector>

struct LayoutDef {
    int id;      // layout id of the DalVout calls
    int cells;   // cells, big ones included
    int cols, rows;
    int nbig;    // big cells (top-left, side by side)
    int span;    // grid cells across one big cell
};

struct OutRes {
    int w, h;
    double hz;
};

struct Profile {
    std::string model = "DVR-1600HD";
    std::string board = "SIM16 rev.B";
    int cameras = 16;
    int audios = 16;
    int sensors = 16;
    int relays = 4;
    int alarms = 4;
    int disks = 2;             // disk slots
    int esata = 0;             // eSATA ports (six of the slots behind each)
    int serial = 2;
    int cpu = 0;
    std::string mac = "00:1c:84:10:20:30";
    bool pal = false;
    std::vector<int> noSignal;
    std::vector<int> hdCams;
    int chips = 2;
    int fpsPerChip = 240;      // NTSC frames per chip at the first resolution
    int mdRows = 15;
    int mdCols = 22;
    std::vector<OutRes> outRes;
    std::vector<int> layouts;  // layout ids, menu order (offeredLayouts of the camera count)
    std::vector<OutRes> hdspot;
    double maxZoom = 4.0;
    int osdAlpha = 1;
    std::vector<std::string> ptzDrivers;
    bool usb = true;
    // Disks: mirrored pairs, hard disks without a file system, an optical
    // drive in place of a hard disk, disks whose S.M.A.R.T. reports errors
    // or overheating.
    int mirror = 0;
    std::vector<int> unformatted;
    int optical = -1;
    std::vector<int> smartFail;
    std::vector<int> hot;
    std::vector<int> empty;    // slots without a disk
    // Network services: 0 answers success, 1 failure, 2 never answers,
    // 3 refuses the request; for DDNS, UPnP, e-mail and NTP.
    int nese[4] = {0, 0, 0, 0};
    int ntpOffset = 0;          // seconds the NTP server is ahead
    int clients = 2;            // remote clients connected at start

    static Profile builtin();
    // Reads a scenario over this profile key by key; warnings collect the
    // keys that were malformed.  False when the file cannot be read.
    bool load(const char *path, std::vector<std::string> *warnings);

    void fillDal(PropDalCaps *d) const;
    void fillAvc(PropAvcCaps *a, bool palStd) const;
    void fillVout(VoutCaps *v) const;
    void fillTz(TzCaps *t) const;
    void fillPtz(PtzCaps *p) const;
    void fillDisks(DiskInfo *d) const;
    void fillBackup(BackupDevInfo *b) const;
    void fillDbAvc(DbAvcInfo *a, bool palStd) const;
    int bitrate(int ridx, int fidx, int quality, bool palStd, bool net) const;

    // Layouts (dalsim_layouts.cpp): the grid of a layout id, null for an
    // unknown id; the id of a cell count, the one of the camera count's
    // order first (-1 when none has it); the ids the board offers for a
    // camera count, in order.
    static const LayoutDef *layoutDef(int id);
    static int layoutIdForCells(int cells, int cameras);
    static std::vector<int> offeredLayouts(int cameras);
    // Windows of a layout on a w x h screen; returns the cell count.
    static int layoutCells(int id, int w, int h, VidWnd out[32]);
};

#endif // DALSIM_PROFILE_H
