// Simulated device library: user accounts, the master password and the
// log-in, and the test interface of sensors, network log and e-mail lines.
#include "dalsim_core.h"

using namespace dalsim;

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
    return slot >= 0 && slot < 16 ? 0 : -1;
}

int DalLogin(const char *name)
{
    J("%s", textArg(name).c_str());
    LOCK;
    sim().dev.loggedIn = name ? name : "";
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
