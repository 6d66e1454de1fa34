// Simulated device library: user accounts, the master password and the
// log-in, and the test interface of sensors, network log and e-mail lines.
#include "dalsim_core.h"
#include "dalsim_scenariofile.h"

#include <QSettings>
#include <QString>
#include <QStringList>

using namespace dalsim;

// ========================================================================
// Scenario sensor
// ========================================================================
// [alarm] sensor_cycle of the scenario named by DAL_SIM_SCENARIO; a value
// that is not SENSOR,EVERY,HOLD with 0 <= SENSOR < 16 and
// 0 < HOLD < EVERY is reported and ignored.  With the lock held.
static void loadSensorCycle(Device &dev)
{
    dev.cycleLoaded = true;
    const char *path = std::getenv("DAL_SIM_SCENARIO");
    if (!path || !*path)
        return;
    ScenarioFile scenario(QString::fromLocal8Bit(path));
    const QVariant v = scenario.settings().value(QStringLiteral("alarm/sensor_cycle"));
    if (!v.isValid())
        return;
    const QStringList parts = v.type() == QVariant::StringList ? v.toStringList()
                                                                : v.toString().split(QLatin1Char(','));
    int n[3] = {-1, 0, 0};
    bool ok = parts.size() == 3;
    for (int i = 0; ok && i < 3; ++i)
        n[i] = parts.at(i).trimmed().toInt(&ok);
    if (!ok || n[0] < 0 || n[0] >= 16 || n[2] <= 0 || n[2] >= n[1]) {
        qWarning("dalsim: scenario %s: [alarm] sensor_cycle=%s ignored (SENSOR,EVERY,HOLD)", path,
                 qPrintable(parts.join(QLatin1Char(','))));
        return;
    }
    dev.cycleSensor = n[0];
    dev.cycleEvery = n[1];
    dev.cycleHold = n[2];
}

void Device::alarmTick(int64_t t)
{
    int ch = -1;
    int state = 0;
    DalIoCb io;
    void *ctx;
    {
        LOCK;
        Device &dev = sim().dev;
        if (!dev.cycleLoaded)
            loadSensorCycle(dev);
        if (dev.cycleEvery <= 0)
            return;
        const int64_t phase = t % dev.cycleEvery;
        if (phase != 0 && phase != dev.cycleHold)
            return;
        ch = dev.cycleSensor;
        state = phase == 0 ? 1 : 0;
        if (dev.sensorState[ch] == state)
            return;
        dev.sensorState[ch] = state;
        io = sim().cb.io;
        ctx = sim().cb.ioCtx;
    }
    // Right after the tick that changed it, on the event thread.
    if (io)
        io(ctx, CBT_IO_SENSOR, ch, state);
}

bool dalsim::hiddenFromViewer(const Device &d, int ch)
{
    if (d.viewer.empty() || ch < 0 || ch >= 32)
        return false;
    // The first account of that name, as the recorder finds it.
    for (const Device::Account &a : d.accounts)
        if (a.id == d.viewer)
            return !((a.camlocal >> ch) & 1u);
    return false;
}

extern "C" {

// ========================================================================
// Users
// ========================================================================
int DalGetMasterPwd(char *buf, int size)
{
    J("size:%d", size);
    std::string pw;
    bool fail;
    { LOCK; pw = sim().dev.masterPwd; fail = sim().dev.masterPwdFail; }
    if (fail)
        return -1;
    return answer(buf, size, pw) < 0 ? -1 : 0;
}

int DalSetUserInfo(int slot, const char *id, const char *pw, int rights,
                   unsigned int camlocal, unsigned int camnet,
                   unsigned int evtsensor, unsigned int evtmotion, unsigned int evttxtin)
{
    // The password never reaches the journal.
    J("slot:%d id:%s rights:%d local:%08x net:%08x sen:%08x md:%08x ti:%08x", slot,
      textArg(id).c_str(), rights, camlocal, camnet, evtsensor, evtmotion, evttxtin);
    (void)pw;
    if (slot < 0 || slot >= 16)
        return -1;
    // The live view follows the accounts at once (a users page applied).
    LOCK;
    Device::Account &a = sim().dev.accounts[slot];
    a.id = id ? id : "";
    a.camlocal = a.id.empty() ? 0 : camlocal;
    return 0;
}

int DalLogin(const char *name)
{
    J("%s", textArg(name).c_str());
    LOCK;
    Device &d = sim().dev;
    d.loggedIn = name ? name : "";
    // The main output shows what this account may watch until another one
    // logs in.
    if (!d.loggedIn.empty())
        d.viewer = d.loggedIn;
    return 0;
}

} // extern "C"

// ========================================================================
// Test interface
// ========================================================================
void DalSimSetSensor(int sensor, int state)
{
    {
        LOCK;
        if (sensor >= 0 && sensor < 16)
            sim().dev.sensorState[sensor] = state ? 1 : 0;
    }
    sim().postIo(CBT_IO_SENSOR, sensor, state ? 1 : 0);
}

int DalSimSensorState(int sensor)
{
    LOCK;
    return sensor >= 0 && sensor < 16 ? sim().dev.sensorState[sensor] : 0;
}

int DalSimSensorKind(int sensor)
{
    LOCK;
    return sensor >= 0 && sensor < 16 ? sim().dev.sensorKind[sensor] : 0;
}

std::vector<NetLogRecord> DalSimNetLog()
{
    LOCK;
    return sim().dev.netLog;
}

std::vector<std::string> DalSimEmailLines()
{
    LOCK;
    return sim().dev.emailLines;
}

void DalSimClearLogs()
{
    LOCK;
    sim().dev.netLog.clear();
    sim().dev.emailLines.clear();
}

void DalSimSetMasterPwd(const char *pw, bool fail)
{
    LOCK;
    sim().dev.masterPwd = pw ? pw : "";
    sim().dev.masterPwdFail = fail;
}

std::string DalSimLoggedIn()
{
    LOCK;
    return sim().dev.loggedIn;
}
