// Simulated device library: network, network services and system time.
#include "dalsim_core.h"

using namespace dalsim;

extern "C" {

// ========================================================================
// Network
// ========================================================================
int DalNetSetCb(DalNetCb cb, void *ctx)
{
    J("cb:%d", cb != nullptr);
    if (!cb) return -1;
    LOCK;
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
    memset(info, 0, sizeof *info);
    return 0;
}
int DalNetDisconnectClient(int kind) { J("%d", kind); return 0; }
int DalNetAddLog(const NetLogRecord *rec)
{
    if (!rec) { J("%s", "null"); return -1; }
    J("code:%04x %04d-%02d-%02d %02d:%02d:%02d %.40s", (unsigned)rec->code, rec->year, rec->month, rec->day,
      rec->hour, rec->minute, rec->second, rec->contents);
    LOCK;
    auto &kept = sim().dev.netLog;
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
int DalNeseSetDdns(const DdnsCfg *cfg)
{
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
    J("kind:%d", cfg ? cfg->kind : -1);
    if (!cfg)
        return -1;
    postNeseLater(CBT_NESE_DDNS_TEST_OK, 0, "DDNS OK", 3);
    return 0;
}
int DalNeseGetDdnsResult(DdnsResult *res)
{
    J("%d", res != nullptr);
    if (!res)
        return -1;
    memset(res, 0, sizeof *res);
    int64_t t;
    { LOCK; t = sim().dev.simTime; }
    time_t tt = (time_t)t;
    struct tm tm;
    localtime_r(&tt, &tm);
    res->year = tm.tm_year + 1900; res->month = tm.tm_mon + 1; res->day = tm.tm_mday;
    res->hour = tm.tm_hour; res->minute = tm.tm_min; res->second = tm.tm_sec;
    return 0;
}
int DalNeseSetUpnp(const UpnpPorts *ports)
{
    J("%d %d %d %d", ports ? ports->watch : 0, ports ? ports->search : 0, ports ? ports->setup : 0,
      ports ? ports->web : 0);
    return ports ? 0 : -1;
}
int DalNeseTestUpnp(const UpnpPorts *ports)
{
    J("%d", ports != nullptr);
    if (!ports)
        return -1;
    postNeseLater(CBT_NESE_UPNP_TEST_OK, 0, "UPnP OK", 3);
    return 0;
}
int DalNeseGetUpnpResult(UpnpResult *res)
{
    J("%d", res != nullptr);
    if (!res)
        return -1;
    memset(res, 0, sizeof *res);
    for (int i = 0; i < 4; ++i) { res->port[i] = 0; res->ok[i] = 1; }
    std::snprintf(res->addr, sizeof res->addr, "%s", "203.0.113.10");
    return 0;
}
int DalNeseSetEmail(const EmailCfg *cfg)
{
    J("server:%s", cfg ? textArg(cfg->server).c_str() : "");
    return cfg ? 0 : -1;
}
int DalNeseTestEmail(const EmailCfg *cfg)
{
    J("to:%s", cfg ? textArg(cfg->to).c_str() : "");
    if (!cfg)
        return -1;
    postNeseLater(CBT_NESE_EMAIL_TEST_OK, 0, "EMAIL OK", 3);
    return 0;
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
    if (server && *server && interval > 0) {
        int t;
        { LOCK; t = (int)sim().dev.simTime; }
        postNeseLater(CBT_NESE_NTP_SET, t + 5, "NTP SET", 5);
    }
    return 0;
}
int DalNeseTestNtp(const char *server)
{
    J("%s", textArg(server).c_str());
    int t;
    { LOCK; t = (int)sim().dev.simTime; }
    postNeseLater(CBT_NESE_NTP_TEST_OK, t + 3, "NTP OK", 3);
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
