// libFuzzer target: the simulated device library's scenario file.  The input
// is the file; whatever it says, the profile must fill every capability
// record inside its bounds, and its layouts must stay inside their tables.
#include "dalsim_profile.h"
#include "fuzzenv.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnv::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnv::init();
    FuzzEnv::put("/tmp/scenario.ini", data, size);
    const QByteArray path = (FuzzEnv::root() + QLatin1String("/tmp/scenario.ini")).toLocal8Bit();
    Profile p = Profile::builtin();
    std::vector<std::string> warnings;
    p.load(path.constData(), &warnings);

    PropDalCaps dal;
    PropAvcCaps avc;
    VoutCaps vout;
    TzCaps tz;
    PtzCaps ptz;
    DiskInfo disks;
    BackupDevInfo backup;
    DbAvcInfo dbavc;
    p.fillDal(&dal);
    for (bool pal : {false, true}) {
        p.fillAvc(&avc, pal);
        p.fillDbAvc(&dbavc, pal);
        for (int r = -1; r <= 4; ++r)
            for (int f = -1; f <= 4; ++f)
                p.bitrate(r, f, 2, pal, r & 1);
    }
    p.fillVout(&vout);
    p.fillTz(&tz);
    p.fillPtz(&ptz);
    p.fillDisks(&disks);
    p.fillBackup(&backup);
    for (int id : p.layouts) {
        VidWnd cells[32];
        const int n = Profile::layoutCells(id, 1280, 1024, cells);
        FuzzEnv::check(n >= 0 && n <= 32);
    }
    return 0;
}
