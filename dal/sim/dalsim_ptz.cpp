// Simulated device library: PTZ cameras on the serial bus.  Each address
// keeps its driver, speeds, position and presets; moves run on the
// simulated clock.  The presets are the cameras' own: they stay across a
// restart of the board, in a file of the board's under the unit root.
#include "dalsim_core.h"

#include "fileops.h"
#include "unitpath.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>

using namespace dalsim;

namespace {

const int kPresets = 32;
// What the presets' file may hold at most: 256 addresses' worth of lines.
const int kPresetLines = 256 * kPresets;
const qint64 kPresetFileBytes = 1 << 20;

// One line a stored preset: "ADDRESS PRESET PAN TILT ZOOM".
QString presetFile()
{
    return unitPath("/dalsim/ptz-presets");
}

// Writes and removals of the file, one at a time, each with the state of
// its moment; taken before the library's lock.
std::mutex &presetFileLock()
{
    static std::mutex *m = new std::mutex;   // lives until exit
    return *m;
}

// The temporary files that writes cut by a power cut left beside the
// presets' file.
void removeStalePresetTemps()
{
    const QString dir = QFileInfo(presetFile()).path();
    if (QFileInfo(dir).isDir())
        FileOps::removeStaleTemps(dir);
}

// With the lock held: the presets the cameras kept, read back once after
// the start, before the first write of this start.  Lines that are not
// five numbers with a preset the cameras keep are passed over.
void readPresets(Device &d)
{
    d.ptzPresetsRead = true;
    removeStalePresetTemps();
    QFile f(presetFile());
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = f.read(kPresetFileBytes).split('\n');
    int taken = 0;
    for (const QByteArray &line : lines) {
        if (taken >= kPresetLines)
            break;
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() != 5)
            continue;
        int v[5];
        bool ok = true;
        for (int k = 0; k < 5 && ok; ++k)
            v[k] = words.at(k).toInt(&ok);
        if (!ok || v[1] < 0 || v[1] >= kPresets)
            continue;
        DalSimPtz &p = d.ptz[v[0]];
        p.presets |= 1u << v[1];
        for (int k = 0; k < 3; ++k)
            p.presetPos[v[1]][k] = v[2 + k];
        ++taken;
    }
}

// The presets of every camera now, written whole over the file.
void savePresets()
{
    std::lock_guard<std::mutex> file(presetFileLock());
    QByteArray text;
    {
        LOCK;
        for (const auto &cam : sim().dev.ptz) {
            const DalSimPtz &p = cam.second;
            for (int n = 0; n < kPresets; ++n)
                if (p.presets & (1u << n))
                    text += QByteArray::number(cam.first) + ' ' + QByteArray::number(n) + ' '
                          + QByteArray::number(p.presetPos[n][0]) + ' ' + QByteArray::number(p.presetPos[n][1])
                          + ' ' + QByteArray::number(p.presetPos[n][2]) + '\n';
        }
    }
    const QString path = presetFile();
    if (!FileOps::makeDirs(QFileInfo(path).path()) || !FileOps::writeFileAtomic(path, text))
        qWarning("dalsim: the PTZ cameras' presets could not be kept in %s", qPrintable(path));
}

// With the lock held: the moves of camera `addr` advanced to the simulated
// time now.
DalSimPtz &foldPtz(int addr)
{
    Device &d = sim().dev;
    if (!d.ptzPresetsRead)
        readPresets(d);
    DalSimPtz &p = d.ptz[addr];
    p = ptzNow(d, addr);
    d.ptzSince[addr] = d.simTime;
    return p;
}

} // namespace

DalSimPtz dalsim::ptzNow(const Device &d, int addr)
{
    const auto it = d.ptz.find(addr);
    DalSimPtz p = it != d.ptz.end() ? it->second : DalSimPtz();
    const auto since = d.ptzSince.find(addr);
    if (since != d.ptzSince.end() && p.moving) {
        const int secs = (int)std::max<int64_t>(0, d.simTime - since->second);
        auto runs = [&](int cmd) { return (p.moving >> cmd) & 1 ? secs : 0; };
        p.pan += (runs(1) - runs(0)) * p.speedPan;
        p.tilt += (runs(2) - runs(3)) * p.speedTilt;
        p.zoom += (runs(4) - runs(5)) * p.speedPan;
    }
    return p;
}

extern "C" {

int DalPtzFindDriver(const char *name)
{
    J("%s", textArg(name).c_str());
    if (!name)
        return -1;
    LOCK;
    const auto &d = sim().prof.ptzDrivers;
    for (size_t i = 0; i < d.size(); ++i)
        if (d[i] == name)
            return (int)i;
    return -1;
}

int DalPtzSetAddr(int addr, int driver, int baud, int speedPan, int speedTilt)
{
    J("addr:%d drv:%d baud:%d pan:%d tilt:%d", addr, driver, baud, speedPan, speedTilt);
    LOCK;
    if (driver < 0 || driver >= (int)sim().prof.ptzDrivers.size())
        return -1;
    DalSimPtz &p = foldPtz(addr);
    p.driver = driver;
    p.baud = baud;
    p.speedPan = speedPan;
    p.speedTilt = speedTilt;
    return 0;
}

int DalPtzLinkCamAddr(int ch, int addr)
{
    J("ch:%d addr:%d", ch, addr);
    if (ch < 0 || ch >= 32)
        return -1;
    LOCK;
    sim().dev.ptzCamAddr[ch] = addr;
    sim().dev.ptzCamLinked[ch] = true;
    return 0;
}

int DalPtzCmd(int addr, int type)
{
    J("addr:%d type:%d", addr, type);
    if (type < 0 || type > 9)
        return -1;
    LOCK;
    DalSimPtz &p = foldPtz(addr);
    if (p.driver < 0)
        return -1;
    p.moving |= 1 << type;
    return 0;
}

int DalPtzStop(int addr, int type)
{
    J("addr:%d type:%d", addr, type);
    if (type < 0 || type > 9)
        return -1;
    LOCK;
    DalSimPtz &p = foldPtz(addr);
    p.moving &= ~(1 << type);
    return 0;
}

int DalPtzPreset(int addr, int cmd, int preset)
{
    J("addr:%d cmd:%d preset:%d", addr, cmd, preset);
    if (cmd < PTZ_PRESET_SET || cmd > PTZ_PRESET_GOTO || preset < 0 || preset >= 256)
        return -1;
    bool changed = false;
    {
        LOCK;
        DalSimPtz &p = foldPtz(addr);
        if (preset >= kPresets)
            return 0;           // beyond what the simulated cameras keep
        const unsigned int bit = 1u << preset;
        switch (cmd) {
        case PTZ_PRESET_SET:
            p.presets |= bit;
            p.presetPos[preset][0] = p.pan;
            p.presetPos[preset][1] = p.tilt;
            p.presetPos[preset][2] = p.zoom;
            changed = true;
            break;
        case PTZ_PRESET_CLEAR:
            changed = (p.presets & bit) != 0;
            p.presets &= ~bit;
            break;
        default:
            // A camera ignores a preset it does not hold.
            if (p.presets & bit) {
                p.moving = 0;
                p.pan = p.presetPos[preset][0];
                p.tilt = p.presetPos[preset][1];
                p.zoom = p.presetPos[preset][2];
                p.lastGoto = preset;
            }
            break;
        }
    }
    // In the camera's memory: outside the lock, which other calls need
    // meanwhile.
    if (changed)
        savePresets();
    return 0;
}

} // extern "C"

void dalsim::removePtzPresetFile()
{
    std::lock_guard<std::mutex> file(presetFileLock());
    FileOps::removeFile(presetFile());
    removeStalePresetTemps();
}

DalSimPtz DalSimPtzState(int addr)
{
    LOCK;
    return foldPtz(addr);
}

int DalSimPtzCamAddr(int ch)
{
    if (ch < 0 || ch >= 32)
        return -1;
    LOCK;
    return sim().dev.ptzCamLinked[ch] ? sim().dev.ptzCamAddr[ch] : -1;
}

void DalSimZoom(double *ratio, double *x, double *y)
{
    LOCK;
    const Device &d = sim().dev;
    if (ratio)
        *ratio = d.zoomRatio;
    if (x)
        *x = d.zoomX;
    if (y)
        *y = d.zoomY;
}
