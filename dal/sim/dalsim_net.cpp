// Simulated device library: network, network services and system time.
#include "dalsim_core.h"

using namespace dalsim;

namespace {

// How service `svc` answers a test: the result after three ticks, never,
// or a refusal now (-1).  ok and fail are the two result events.
int answerTest(int svc, int ok, int fail, const std::string &okText, int info0 = 0)
{
    // The outcome is copied in a block of its own, so the lock is already released when
    // postNeseLater is called below.
    int outcome;
    { LOCK; outcome = sim().dev.nese[svc]; }
    if (outcome == DALSIM_REFUSE)
        return -1;
    // A silent service accepts the request but posts no event, so the caller sees 0 and then gets
    // no result.
    if (outcome == DALSIM_SILENT)
        return 0;
    postNeseLater(outcome == DALSIM_OK ? ok : fail, info0,
                  outcome == DALSIM_OK ? okText : std::string("Failed"), 3);
    return 0;
}

} // namespace

namespace dalsim {

// Loads the profile's network settings into the device state. The client list is cleared first, so
// a repeated call replaces the clients instead of adding to them.
void networkFromProfile(Device &d, const Profile &p)
{
    // Both arrays use the same service index; Profile::load fills it in the order ddns, upnp,
    // email, ntp.
    for (int i = 0; i < 4; ++i)
        d.nese[i] = p.nese[i];
    d.ntpOffset = p.ntpOffset;
    d.clients.clear();
    // A watching client and a searching one, then more watchers.
    for (int i = 0; i < p.clients && i < 50; ++i) {
        ClientEntry c{};
        // Only the second client gets kind 2: with p.clients at 3 the kinds are 1, 2, 1.
        c.kind = i == 1 ? 2 : 1;
        // The last byte runs from 20 to at most 69, because the loop stops at 50 clients, so the
        // cast loses nothing.
        c.ip[0] = 192; c.ip[1] = 168; c.ip[2] = 0; c.ip[3] = (unsigned char)(20 + i);
        d.clients.push_back(c);
    }
}

} // namespace dalsim

extern "C" {

// ========================================================================
// Network
// ========================================================================
int DalNetSetCb(DalNetCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    // Callback and context change under one lock, so code that reads them with the lock held gets
    // a matching pair.
    sim().cb.net = cb; sim().cb.netCtx = ctx;
    return 0;
}
int DalNetGetEth0(EthInfo *info)
{
    J("%d", info != nullptr);
    if (!info)
        return -1;
    LOCK;
    *info = sim().dev.eth;
    return 0;
}
int DalNetSetEth0(const EthInfo *info)
{
    if (!info) { J("%s", "null"); return -1; }
    J("dhcp:%d %d.%d.%d.%d", info->dhcp, info->ip[0], info->ip[1], info->ip[2], info->ip[3]);
    LOCK;
    EthInfo &e = sim().dev.eth;
    // The count relies on the layout of EthInfo: a field added within the first 24 bytes would
    // push others past the copied part.
    memcpy(&e, info, 24);                  // the MAC stays the board's
    return 0;
}
int DalNetSetPort(int watch, int search, int setup, int web)
{
    J("%d %d %d %d", watch, search, setup, web);
    return 0;
}
int DalNetGetClientInfo(ClientInfo *info)
{
    J("%d", info != nullptr);
    if (!info)
        return -1;
    // The counters below are only incremented, and count also serves as the write index, so the
    // structure must start at zero.
    memset(info, 0, sizeof *info);
    LOCK;
    const auto &list = sim().dev.clients;
    for (const ClientEntry &c : list) {
        if (info->count >= 50)
            break;
        info->client[info->count++] = c;
        // A client of another kind still takes an entry and counts in count, but in none of the
        // three totals.
        if (c.kind == 1) ++info->num_watch;
        else if (c.kind == 2) ++info->num_search;
        else if (c.kind == 3) ++info->num_setup;
    }
    return 0;
}
int DalNetDisconnectClient(int kind)
{
    J("%d", kind);
    LOCK;
    auto &list = sim().dev.clients;
    // erase returns the iterator after the removed entry, so the loop steps forward only when it
    // keeps one. A negative kind removes every client; kind 2 on the kinds 1, 2, 1 leaves the two
    // watchers.
    for (auto it = list.begin(); it != list.end();)
        it = kind < 0 || it->kind == kind ? list.erase(it) : it + 1;
    return 0;
}
int DalNetAddLog(const NetLogRecord *rec)
{
    if (!rec) { J("%s", "null"); return -1; }
    J("code:%04x %04d-%02d-%02d %02d:%02d:%02d %.40s", (unsigned)rec->code, rec->year, rec->month, rec->day,
      rec->hour, rec->minute, rec->second, rec->contents);
    LOCK;
    auto &kept = sim().dev.netLog;
    // One record is added per call, so dropping the oldest one is enough to hold the log at 1000.
    kept.push_back(*rec);
    if (kept.size() > 1000)
        kept.erase(kept.begin());
    return 0;
}
int DalNetSetEventin(const unsigned int sen[32], const unsigned int md[32], const unsigned int ti[32])
{
    J("sen0:%08x md0:%08x ti0:%08x", sen ? sen[0] : 0, md ? md[0] : 0, ti ? ti[0] : 0);
    return sen && md && ti ? 0 : -1;
}

// ========================================================================
// Network services
// ========================================================================
int DalNeseSetCb(DalNeseCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
    sim().cb.nese = cb; sim().cb.neseCtx = ctx;
    return 0;
}
// An empty host returns 0 and posts nothing. The outcome set for the service is not consulted
// here, unlike in DalNeseTestDdns.
int DalNeseSetDdns(const DdnsCfg *cfg)
{
    // The journal line is written before the null check, so a refused call is recorded too; the
    // conditionals keep it from reading a null cfg.
    J("kind:%d host:%s", cfg ? cfg->kind : -1, cfg ? textArg(cfg->host).c_str() : "");
    if (!cfg)
        return -1;
    // The registration ends a few seconds later.
    if (cfg->host[0])
        postNeseLater(CBT_NESE_DDNS_UPDATE, 0, "DDNS UPDATE OK", 5);
    return 0;
}
int DalNeseTestDdns(const DdnsCfg *cfg)
{
    J("kind:%d host:%s port:%d", cfg ? cfg->kind : -1, cfg ? textArg(cfg->host).c_str() : "",
      cfg ? cfg->port : 0);
    if (!cfg)
        return -1;
    return answerTest(DALSIM_DDNS, CBT_NESE_DDNS_TEST_OK, CBT_NESE_DDNS_TEST_FAIL, "DDNS OK");
}
int DalNeseGetDdnsResult(DdnsResult *res)
{
    J("%d", res != nullptr);
    if (!res)
        return -1;
    memset(res, 0, sizeof *res);
    // Clock and outcome are read under one lock, so they belong to the same moment. The result
    // reflects the outcome set now, not the one in force when a test ran.
    int64_t t;
    { LOCK; t = sim().dev.simTime; res->result = sim().dev.nese[DALSIM_DDNS] == DALSIM_OK ? 0 : -1; }
    time_t tt = (time_t)t;
    struct tm tm;
    localtime_r(&tt, &tm);
    // struct tm counts years from 1900 and months from 0, hence the two corrections.
    res->year = tm.tm_year + 1900; res->month = tm.tm_mon + 1; res->day = tm.tm_mday;
    res->hour = tm.tm_hour; res->minute = tm.tm_min; res->second = tm.tm_sec;
    return 0;
}
namespace {

// Keeps the ports in the order watch, search, setup, web. DalNeseGetUpnpResult reports them in
// that order, and DalSimSetUpnpFailPort takes its index from it.
void keepUpnpPorts(const UpnpPorts *ports)
{
    LOCK;
    int *p = sim().dev.upnpPorts;
    p[0] = ports->watch;
    p[1] = ports->search;
    p[2] = ports->setup;
    p[3] = ports->web;
}

} // namespace

int DalNeseSetUpnp(const UpnpPorts *ports)
{
    J("%d %d %d %d", ports ? ports->watch : 0, ports ? ports->search : 0, ports ? ports->setup : 0,
      ports ? ports->web : 0);
    if (!ports)
        return -1;
    keepUpnpPorts(ports);
    return 0;
}
int DalNeseTestUpnp(const UpnpPorts *ports)
{
    J("%d %d %d %d", ports ? ports->watch : 0, ports ? ports->search : 0, ports ? ports->setup : 0,
      ports ? ports->web : 0);
    if (!ports)
        return -1;
    // The ports are kept before the outcome is looked at, so DalNeseGetUpnpResult reports them
    // even after a refused test.
    keepUpnpPorts(ports);
    return answerTest(DALSIM_UPNP, CBT_NESE_UPNP_TEST_OK, CBT_NESE_UPNP_TEST_FAIL, "UPnP OK");
}
int DalNeseGetUpnpResult(UpnpResult *res)
{
    J("%d", res != nullptr);
    if (!res)
        return -1;
    memset(res, 0, sizeof *res);
    LOCK;
    const Device &d = sim().dev;
    const bool ok = d.nese[DALSIM_UPNP] == DALSIM_OK;
    res->result = ok ? 0 : -1;
    // A failed mapping names the port the router refused, when one did.
    for (int i = 0; i < 4; ++i) {
        res->port[i] = d.upnpPorts[i];
        // With a failed outcome and upnpFailPort 1 the flags are 1, 0, 1, 1. With -1 all four stay
        // 1 although result is -1.
        res->ok[i] = ok || i != d.upnpFailPort ? 1 : 0;
    }
    std::snprintf(res->addr, sizeof res->addr, "%s", "203.0.113.10");
    time_t tt = (time_t)sim().dev.simTime;
    struct tm tm;
    localtime_r(&tt, &tm);
    res->year = tm.tm_year + 1900; res->month = tm.tm_mon + 1; res->day = tm.tm_mday;
    res->hour = tm.tm_hour; res->minute = tm.tm_min; res->second = tm.tm_sec;
    return 0;
}
int DalNeseSetEmail(const EmailCfg *cfg)
{
    // The password never reaches the journal.
    J("server:%s port:%d", cfg ? textArg(cfg->server).c_str() : "", cfg ? cfg->port : 0);
    if (!cfg)
        return -1;
    // Only the refusing outcome shows here; failing and silent services accept the settings and
    // differ first in DalNeseTestEmail.
    LOCK;
    return sim().dev.nese[DALSIM_EMAIL] == DALSIM_REFUSE ? -1 : 0;
}
int DalNeseTestEmail(const EmailCfg *cfg)
{
    J("to:%s", cfg ? textArg(cfg->to).c_str() : "");
    if (!cfg)
        return -1;
    return answerTest(DALSIM_EMAIL, CBT_NESE_EMAIL_TEST_OK, CBT_NESE_EMAIL_TEST_FAIL, "EMAIL OK");
}
int DalNeseAddEmailText(const char *line)
{
    J("%s", textArg(line).c_str());
    if (!line)
        return -1;
    LOCK;
    auto &kept = sim().dev.emailLines;
    kept.push_back(line);
    if (kept.size() > 1000)
        kept.erase(kept.begin());
    return 0;
}
int DalNeseAddEmailImage(int ch) { J("ch:%d", ch); return 0; }
int DalNeseSetNtp(const char *server, int interval)
{
    J("%s interval:%d", textArg(server).c_str(), interval);
    // The server's time as the answer arrives: the simulated clock then.
    // The clock read now may lag (it stands still until DalStart), and an
    // answer that old would set the unit's clock back.
    if (server && *server && interval > 0)
        postNeseLater(CBT_NESE_NTP_SET, 0, "NTP SET", 5, true);
    return 0;
}
int DalNeseTestNtp(const char *server)
{
    J("%s", textArg(server).c_str());
    int outcome;
    { LOCK; outcome = sim().dev.nese[DALSIM_NTP]; }
    if (outcome == DALSIM_REFUSE || !server || !*server)
        return -1;
    if (outcome == DALSIM_SILENT)
        return 0;
    if (outcome == DALSIM_FAIL) {
        postLater(3, [] { sim().postNese(CBT_NESE_NTP_TEST_FAIL, 0, "Failed", true); });
        return 0;
    }
    // The server's time becomes the simulated clock when the answer comes.
    postLater(3, [] {
        int t;
        {
            LOCK;
            Device &d = sim().dev;
            // Both values move by the same amount, which keeps clockOffset the distance between
            // simulated and host clock. A simTime of 1000 with an offset of 60 becomes 1060, and
            // 1060 is reported.
            d.simTime += d.ntpOffset;
            d.clockOffset += d.ntpOffset;
            t = (int)d.simTime;
        }
        sim().postNese(CBT_NESE_NTP_TEST_OK, t, "NTP OK", true);
    });
    return 0;
}

// ========================================================================
// System time
// ========================================================================
int DalSysSetTz(const TzItem *tz, int dst)
{
    J("%s dst:%d", tz ? textArg(tz->disp).c_str() : "(null)", dst);
    return tz ? 0 : -1;
}
int DalSysGetTzByDisp(const char *disp, TzItem *tz)
{
    J("%s", textArg(disp).c_str());
    if (!disp || !tz)
        return -1;
    // The table is filled under the lock and searched without it. Zones are matched by their exact
    // display name because offsets repeat, as with Athens and Cairo; the return value is the
    // zone's index.
    TzCaps caps;
    {
        LOCK;
        sim().prof.fillTz(&caps);
    }
    for (int i = 0; i < caps.cnt; ++i)
        if (std::strcmp(caps.tz[i].disp, disp) == 0) {
            *tz = caps.tz[i];
            return i;
        }
    return -1;
}
int DalSysSetTime(int64_t t)
{
    J("%lld", (long long)t);
    LOCK;
    // The offset is simulated time less host time: setting 1600 while the host reads 1000 stores
    // 600.
    sim().dev.clockOffset = t - (int64_t)std::time(nullptr);
    sim().dev.simTime = t;
    return 0;
}
int DalSysGetRtcTime(int *t)
{
    J("%s", "");
    if (!t)
        return -1;
    LOCK;
    *t = (int)sim().dev.simTime;
    return 0;
}
int DalSysAdjTimexEx(int diffMilli) { J("%d", diffMilli); return 0; }

} // extern "C"

void DalSimSetNeseOutcome(int service, int outcome)
{
    // The range test relies on DALSIM_OK being the lowest outcome and DALSIM_REFUSE the highest.
    if (service < 0 || service > 3 || outcome < DALSIM_OK || outcome > DALSIM_REFUSE)
        return;
    LOCK;
    sim().dev.nese[service] = outcome;
}

void DalSimSetUpnpFailPort(int index)
{
    LOCK;
    // An index out of range is stored as -1, which matches no port, so this also clears an earlier
    // choice.
    sim().dev.upnpFailPort = index >= 0 && index < 4 ? index : -1;
}

// Leaves the clock alone; the offset is applied when the answer to a successful DalNeseTestNtp
// arrives.
void DalSimSetNtpOffset(int seconds)
{
    LOCK;
    sim().dev.ntpOffset = seconds;
}

int64_t DalSimClock()
{
    LOCK;
    return sim().dev.simTime;
}

void DalSimSetClients(const std::vector<ClientEntry> &clients)
{
    LOCK;
    sim().dev.clients = clients;
    // Holds the same limit of 50 as DalNetGetClientInfo; entries beyond it are dropped from the
    // end.
    if (sim().dev.clients.size() > 50)
        sim().dev.clients.resize(50);
}

std::vector<ClientEntry> DalSimClients()
{
    LOCK;
    return sim().dev.clients;
}

EthInfo DalSimEth()
{
    LOCK;
    return sim().dev.eth;
}
