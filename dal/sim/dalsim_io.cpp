// Simulated device library: board I/O and watchdog, and POS text input.
#include "dalsim_recdb.h"

using namespace dalsim;

extern "C" {

// ========================================================================
// Board I/O and watchdog
// ========================================================================
int DalIoSetCb(DalIoCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    sim().cb.io = cb; sim().cb.ioCtx = ctx;
    return 0;
}
// The first kind after a reset is the one the input is wired for.  A later
// change of kind, with the contact as it is, turns an input at rest into an
// active one and back: the board reports the new state.
int DalIoSetSensor(int sensor, int on, int normallyClosed)
{
    // The on argument goes to the journal alone. What decides the outcome is the kind passed now
    // against the kind stored by the previous call.
    J("%d on:%d nc:%d", sensor, on, normallyClosed);
    int state;
    {
        LOCK;
        Device &d = sim().dev;
        if (sensor < 0 || sensor >= sim().prof.sensors || sensor >= 16)
            return -1;
        // Worked out before the two stores below overwrite the old kind. Kinds compare as zero or
        // nonzero, so going from 1 to 2 is no flip.
        const bool flips = d.sensorKindSet[sensor] && (d.sensorKind[sensor] != 0) != (normallyClosed != 0);
        d.sensorKind[sensor] = normallyClosed;
        d.sensorKindSet[sensor] = true;
        if (!flips)
            return 0;
        state = d.sensorState[sensor] = d.sensorState[sensor] ? 0 : 1;
    }
    // Called after the lock scope has closed, because recordEvent takes LOCK itself. State 1 opens
    // a sensor item there and state 0 closes it.
    recordEvent(0, sensor, state, nullptr);
    sim().postIo(CBT_IO_SENSOR, sensor, state);
    return 0;
}
int DalIoRunAlarm(int mask, int value)
{
    J("mask:%08x value:%08x", (unsigned)mask, (unsigned)value);
    LOCK;
    // One bit per relay: 4 relays give (1 << 4) - 1 = 0xF. From 32 up the shift would not fit an
    // int, so -1 sets every bit.
    int relays = sim().prof.relays >= 32 ? -1 : (1 << sim().prof.relays) - 1;
    int &bits = sim().dev.relayBits;
    // Relays outside the mask keep their state. With 4 relays, bits 0101, mask 0011 and value 0010
    // give 0100 | 0010 = 0110.
    bits = ((bits & ~mask) | (value & mask)) & relays;
    return 0;
}
int DalIoAlarm(void) { J("%s", ""); LOCK; return sim().dev.relayBits; }
int DalIoRunBuzzer(int on) { J("%d", on); LOCK; sim().dev.buzzer = on ? 1 : 0; return 0; }
int DalIoBuzzer(void) { J("%s", ""); LOCK; return sim().dev.buzzer; }
int DalIoSetBuzzer(int keyBuzzer) { J("%d", keyBuzzer); LOCK; sim().dev.keyBuzzer = keyBuzzer; return 0; }
int DalIoSetRmc(int id, int flags) { J("id:%d flags:%d", id, flags); return 0; }
int DalIoSetRmcId(int id) { J("%d", id); return 0; }
int DalIoTestLed(int on) { J("%d", on); return 0; }
int DalIoSetWdt(int on, int seconds)
{
    J("on:%d sec:%d", on, seconds);
    LOCK;
    DalSimWdt &w = sim().dev.wdt;
    // Zero or negative seconds keep the earlier timeout; the countdown restarts from it either
    // way, even when the watchdog is being switched off.
    if (seconds > 0)
        w.timeout = seconds;
    w.enabled = on != 0;
    w.remaining = w.timeout;
    return 0;
}
int DalIoClearWdt(void)
{
    J("%s", "");
    LOCK;
    DalSimWdt &w = sim().dev.wdt;
    ++w.clears;
    w.remaining = w.timeout;
    return 0;
}
int DalKbdSet(int model, int id, int port) { J("model:%d id:%d port:%d", model, id, port); return 0; }

// ========================================================================
// POS
// ========================================================================
int DalPosSetCb(DalPosCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    sim().cb.pos = cb; sim().cb.posCtx = ctx;
    return 0;
}
int DalPosSet(const PosCfg *cfg)
{
    std::string on;
    // The channel list is built before the null check so that a rejected call is journalled too,
    // with an empty list.
    if (cfg)
        for (int i = 0; i < 8; ++i)
            on += fmt("%s%d", i ? "," : "", cfg->port[i].channel);
    J("ch:%s", on.c_str());
    if (!cfg)
        return -1;
    LOCK;
    sim().dev.posCfg = *cfg;
    // eventSourcesTick walks posCam and uses the first entry that is a valid camera: with -1, 2, 0
    // and four cameras, the receipt line goes to camera 2.
    for (int i = 0; i < 8; ++i)
        sim().dev.posCam[i] = cfg->port[i].channel;
    return 0;
}
int DalPosScan(int found[8])
{
    J("%s", "");
    if (!found)
        return -1;
    LOCK;
    for (int i = 0; i < 8; ++i)
        found[i] = 0;
    // Only the first entry can report a device, and only when the profile has a serial port; the
    // other seven stay 0.
    found[0] = sim().prof.serial > 0 ? 1 : 0;
    return 0;
}

} // extern "C"

PosCfg DalSimPosCfg()
{
    LOCK;
    return sim().dev.posCfg;
}
