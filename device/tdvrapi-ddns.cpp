// Dynamic DNS: the provider chosen in the DDNS page as the library's
// protocol record, the regular registration, the one-off test and the text
// of the last result.  The account password goes to the library only; it is
// never logged.
#include "tdvrapi.h"

#include "ddnsprovider.h"
#include "optionlists.h"
#include "tdefault.h"
#include "tdvrapi_p.h"
#include "tstring.h"

#include <QDebug>

#include <cstring>

using namespace DdnsProvider;

namespace {

// The providers that register with the server `server` names, without and
// with the flag in area 1; the provider whose label is the host itself.
const char *const kServerLabels[] = {DynamicDns, Karst, Orvelt, Solvex};
const char *const kServerFlagLabels[] = {Gesso, Mirlan, Fentra, Boskel};
const char *const kSelfLabel = Zorma;
// The customer service the "DDNS" provider reaches by a fixed address.
const char *const kCustomerHost = "ddns.vcs-one.net";
const char *const kCustomerAddr = "198.51.100.24";

template <size_t N>
QByteArray field(const char (&f)[N])
{
    // Stops at the first zero or at the end of the array, so a settings field filled to its last
    // byte is read correctly. Taking the array by reference supplies N; a plain pointer would not
    // compile.
    return QByteArray(f, int(qstrnlen(f, N)));
}

void putText(char *dst, const QByteArray &text)
{
    // Writes at most 255 characters and a terminating zero, so `dst` must have 256 bytes from
    // where it points. Longer text is cut.
    qstrncpy(dst, text.constData(), 256);
}

bool inList(const QByteArray &label, const char *const *list, int n)
{
    for (int i = 0; i < n; ++i)
        if (label == list[i])
            return true;
    return false;
}

void putInt(char *area, int value)
{
    // Copied bytewise because a char area need not be aligned for an int. The value lands in the
    // machine's own byte order.
    memcpy(area, &value, sizeof value);
}

} // namespace

// Fills `cfg` for the chosen provider and returns false when no label matches; callers must not
// send the record then. `push` is true for the regular registration and false for the test, which
// leaves out the server log line and the panic word.
bool TDVRAPI::buildDdns(const PropNetDdns *ddns, DdnsCfg *cfg, bool push)
{
    // Each branch sets only the members its provider needs, so the zeroes written here are what
    // the library sees in the rest.
    memset(cfg, 0, sizeof *cfg);
    // `dur` is an index into the option list, not a time. The Ddns branch below replaces the
    // result with its fixed 240.
    cfg->interval = g_config->getvaluefromindex(IDX_DATA_DDNS_DUR, ddns->dur);
    const QByteArray type = field(ddns->type);

    if (type == Z8) {
        cfg->kind = 1;
        putText(cfg->host, Z8Domain);
        cfg->port = 4000;
    } else if (inList(type, kServerLabels, 4)) {
        cfg->kind = 6;
        putText(cfg->host, field(ddns->server));
        if (push)
            qDebug("szserver:%s", cfg->host);
    } else if (inList(type, kServerFlagLabels, 4)) {
        cfg->kind = 6;
        putText(cfg->host, field(ddns->server));
        // The only difference from the group above: the first int of area1 is 1 instead of 0.
        putInt(cfg->area1, 1);
    } else if (type == DynDns) {
        cfg->kind = 2;
        putText(cfg->area1, field(ddns->domain));
        putText(cfg->area2, field(ddns->id));
        putText(cfg->area3, field(ddns->pw));
    } else if (type == NoIp) {
        cfg->kind = 7;
        putText(cfg->host, field(ddns->domain));
        putText(cfg->area1, field(ddns->id));
        putText(cfg->area2, field(ddns->pw));
    } else if (type == Ddns) {
        cfg->kind = 8;
        const QByteArray server = field(ddns->serverip);
        // Only an exact match with the host name is replaced; any other server text passes through
        // unchanged.
        putText(cfg->host, server == kCustomerHost ? QByteArray(kCustomerAddr) : server);
        cfg->port = 3000;
        cfg->interval = 240;
        // The port goes into the second int of area2; the first stays 0 from the memset.
        putInt(cfg->area2 + 4, workGroup<PropNetPort>(IDX_PROP_NETPORT)->watch);
        QByteArray id;
        if (TDefault::currentOem() == 4) {
            // Called first because webCode is read from m_clientInfo on the next line.
            getClientInfo();
            id = field(m_clientInfo.webCode);
        } else {
            EthInfo eth;
            memset(&eth, 0, sizeof eth);
            DalNetGetEth0(&eth);
            // Six raw bytes become twelve lowercase hex digits without separators, unlike the
            // colon form storeMacAddress writes: 00 1a 2b 3c 4d 5e gives 001a2b3c4d5e.
            id = QByteArray(reinterpret_cast<const char *>(eth.mac), 6).toHex();
        }
        // The id starts after the int at the front of area1, so the limit is the area less those 4
        // bytes.
        qstrncpy(cfg->area1 + 4, id.constData(), sizeof cfg->area1 - 4);
        if (push)
            putInt(cfg->area1, m_fPanic ? 8 : 4);
    } else if (type == Tolva) {
        cfg->kind = 9;
        const int v = qMax(0, workGroup<PropDevices>(IDX_PROP_DEVICES)->version);
        putText(cfg->area1, QByteArray::number(v / 1000) + '.' + QByteArray::number((v % 1000) / 100) + '.'
                                + QByteArray::number((v % 100) / 10) + '.' + QByteArray::number(v % 10));
    } else if (type == Pelv) {
        cfg->kind = 10;
        putText(cfg->host, PelvDomain);
        cfg->port = 8245;
    } else if (type == kSelfLabel) {
        cfg->kind = 11;
        putText(cfg->host, type);
        cfg->port = 7100;
    } else {
        return false;
    }
    return true;
}

void TDVRAPI::ddnsSetdevice()
{
    const PropNetDdns *ddns = workGroup<PropNetDdns>(IDX_PROP_NETDDNS);
    qDebug("[ddnsSetdevice] sztype:%s", field(ddns->type).constData());
    DdnsCfg cfg;
    // With an unknown provider the library is not called at all.
    if (!buildDdns(ddns, &cfg, true))
        return;
    const int r = DalNeseSetDdns(&cfg);
    qDebug("DalNeseSetDdns => %d", r);
}

int TDVRAPI::testDdns()
{
    qDebug("======== TDVRAPI::testDdns  m_nTest:%d ============", testRunning());
    const QString title = TString::textById(Str_DdnsTest);
    // Returns 0 only when beginNetTest refuses. A 1 means the test was taken on, even if it failed
    // at once, in which case failNetTest has reported it.
    if (!beginNetTest(title))
        return 0;
    // Copy 0 is the edit copy, so the test uses the values being edited, while ddnsSetdevice
    // registers with the working group.
    const PropNetDdns *ddns = static_cast<PropNetDdns *>(g_config->getgroup(IDX_PROP_NETDDNS, 0));
    DdnsCfg cfg;
    const bool matched = buildDdns(ddns, &cfg, false);
    qDebug("DalNeseSetDdns => %d", 0);
    // The order matters: the library is asked only when a provider matched, so a half-filled
    // record is never tested.
    if (!matched || DalNeseTestDdns(&cfg) < 0) {
        failNetTest(title, TString::textById(Str_Failed), false);
        return 1;
    }
    startNetTestBound(title);
    return 1;
}

void TDVRAPI::checkDdns(QString &text)
{
    qDebug("=========== TDVRAPI : checkDdns ==============");
    memset(&m_ddnsResult, 0, sizeof m_ddnsResult);
    DalNeseGetDdnsResult(&m_ddnsResult);
    const DdnsResult &r = m_ddnsResult;
    // Replaces whatever `text` held with the outcome followed by the date and time in square
    // brackets. Only result 0 counts as success.
    text = TString::textById(r.result == 0 ? Str_Success : Str_Failed) + QLatin1String(" [")
           + g_config->datestr(r.year, r.month, r.day) + QLatin1Char(' ')
           + g_config->timestr(r.hour, r.minute, r.second) + QLatin1Char(']');
}
