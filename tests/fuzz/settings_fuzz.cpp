// libFuzzer target: the settings loader on a settings file.  The input,
// ended with the mark as a version before the mark's check wrote it, is the
// file on flash; the model is built from it as at start-up: whole when its
// lines, groups and accounts are, else from the groups it holds whole.
// For inputs whose first byte is a multiple of 8, the same file then comes
// in as a remote client's upload (TConfig::reload), and the working copy,
// written back and loaded again, must come back unchanged: a setting that
// changes over a restart is a fault.  Last, the input without the mark is
// the only copy on flash: a damaged one is kept byte for byte as
// "/dvr/config.damaged" while the groups it holds whole are taken, and one
// too large to be read is moved there as it is.
#include "fuzzenv.h"
#include "../common/unitdevices.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tproperty.h"
#include "dal.h"

#include <QVector>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kFlash[] = "/dvr/DVR-1600HD.conf";

PropDefault s_defaults;
PropDevices s_devices;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnv::init();
    initDefaults(&s_defaults);
    s_devices = unitDevices16();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnv::init();
    // Ended with the mark of a whole file without its check, so that an
    // input whose lines, groups and accounts are whole is read whole.
    QByteArray file(reinterpret_cast<const char *>(data), int(size));
    file += "\n[zzEND]\nwhole=1\n";
    FuzzEnv::put(kFlash, reinterpret_cast<const uint8_t *>(file.constData()), size_t(file.size()));
    QFile::remove(FuzzEnv::root() + QLatin1String("/dvr/config.tmp"));

    TConfig config(QString::fromLatin1(kFlash), &s_devices, &s_defaults);
    g_config = &config;
    for (int idx = 0; idx <= 36; ++idx)
        FuzzEnv::check(config.getgroup(idx, 0) && config.getgroup(idx, 1));

    // The first load reads the file's own text where it can; a later load
    // goes through QSettings.  Both give the same records.
    {
        TProperty direct(FuzzEnv::root() + QLatin1String(kFlash), &s_devices, &s_defaults);
        QVector<QByteArray> first;
        for (int idx = 0; idx < IDX_PROP_COUNT; ++idx)
            first << QByteArray(static_cast<const char *>(direct.group(idx)), TProperty::groupSize(idx));
        direct.load(IDX_PROP_ALL);
        for (int idx = 0; idx < IDX_PROP_COUNT; ++idx) {
            if (memcmp(first.at(idx).constData(), direct.group(idx), size_t(first.at(idx).size())) != 0) {
                fprintf(stderr, "group %d: the first load and a reload through QSettings differ\n", idx);
                abort();
            }
        }
    }

    // The slower checks for one input in eight (the first byte decides, so
    // the fuzzer can reach them on purpose).
    if (size == 0 || data[0] % 8 != 0) {
        g_config = nullptr;
        return 0;
    }

    // The same file as an upload (taken only whole).
    FuzzEnv::put(DAL_NET_UPLOAD_DIR "/remote.conf", reinterpret_cast<const uint8_t *>(file.constData()),
                 size_t(file.size()));
    config.reload(QStringLiteral(DAL_NET_UPLOAD_DIR "/remote.conf"));
    config.ischanged();

    // Written back and read again: the working copy comes back unchanged.
    // A full save leaves the groups that the device reports (and PRESET and
    // SEARCHOPT) as the file held them; they are written by their own saves,
    // as the device interface and their pages do.  Left to QSettings, a
    // malformed value in them is written out in QSettings' own form, which
    // does not always read back the same.
    config.save(-1);
    for (int idx : {IDX_PROP_DEVICES, IDX_PROP_PRESET, IDX_PROP_SEARCHOPT, IDX_PROP_PTZDRV,
                    IDX_PROP_TIMEZONE, IDX_PROP_AVCCAPS, IDX_PROP_DALCAPS})
        config.save(idx);
    FuzzEnv::check(config.flush());
    {
        TConfig again(QString::fromLatin1(kFlash), &s_devices, &s_defaults);
        for (int idx = 0; idx <= 36; ++idx) {
            const int n = TProperty::groupSize(idx);
            if (n > 0 && memcmp(config.getgroup(idx, 1), again.getgroup(idx, 1), size_t(n)) != 0) {
                const auto *a = static_cast<const unsigned char *>(config.getgroup(idx, 1));
                const auto *b = static_cast<const unsigned char *>(again.getgroup(idx, 1));
                int at = 0;
                while (a[at] == b[at])
                    ++at;
                fprintf(stderr, "group %d changed over a restart at byte %d: %02x became %02x\n", idx, at,
                        a[at], b[at]);
                abort();
            }
        }
    }

    const QString root = FuzzEnv::root();
    FuzzEnv::put(kFlash, data, size);
    for (const char *f : {"/dvr/config.tmp", "/dvr/config.damaged", "/tmp/DVR-1600HD.conf"})
        QFile::remove(root + QLatin1String(f));
    const TProperty::FileCheck check = TProperty::checkFile(root + QLatin1String(kFlash), &s_devices);
    const bool damaged = check == TProperty::FileDamaged || check == TProperty::FileUnreadable;
    {
        TConfig salvaged(QString::fromLatin1(kFlash), &s_devices, &s_defaults);
        for (int idx = 0; idx <= 36; ++idx)
            FuzzEnv::check(salvaged.getgroup(idx, 1) != nullptr);
    }
    QFile kept(root + QLatin1String("/dvr/config.damaged"));
    FuzzEnv::check(damaged ? kept.open(QIODevice::ReadOnly) && kept.readAll() == file.left(int(size))
                           : !kept.exists());
    g_config = nullptr;
    return 0;
}
