// The Ethernet address settings and the service ports to the device
// library; the address in use, the MAC address and the connected remote
// clients back from it.
#include "tdvrapi.h"

#include "tdvrapi_p.h"

#include <QCoreApplication>
#include <QDebug>

#include <cstring>

namespace {

// "a.b.c.d" into four bytes; a text that is not four numbers of 0..255
// gives 0.0.0.0.
void parseAddr(const char *field, int size, unsigned char out[4])
{
    // Zeroed first, so that each early return below leaves 0.0.0.0.
    memset(out, 0, 4);
    // The field may lack a terminator when full, so its length is bounded by its size.
    const QString t = QString::fromLatin1(field, int(qstrnlen(field, size))).trimmed();
    const QStringList parts = t.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return;
    unsigned char v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int n = parts[i].toInt(&ok, 10);
        if (!ok || n < 0 || n > 255)
            return;
        v[i] = static_cast<unsigned char>(n);
    }
    memcpy(out, v, 4);
}

QByteArray addrText(const unsigned char a[4])
{
    return QByteArray::number(a[0]) + '.' + QByteArray::number(a[1]) + '.' + QByteArray::number(a[2])
           + '.' + QByteArray::number(a[3]);
}

// Takes the size from the array itself; longer text is cut and the result is always terminated.
template <size_t N>
void putText(char (&dst)[N], const QByteArray &text)
{
    qstrncpy(dst, text.constData(), N);
}

} // namespace

// Puts the last three decimal digits in a byte each and the thousands in the top byte: 1234
// becomes 0x01020304 and 12345 becomes 0x0C030405. Negative input counts as 0.
int TDVRAPI::versionCode(int v)
{
    if (v < 0)
        v = 0;
    return ((v / 1000) << 24) | (((v % 1000) / 100) << 16) | (((v % 100) / 10) << 8) | (v % 10);
}

void TDVRAPI::addrSetdevice()
{
    const PropNetAddr *addr = workGroup<PropNetAddr>(IDX_PROP_NETADDR);
    EthInfo info;
    memset(&info, 0, sizeof info);
    info.dhcp = addr->dhcp;
    // Automatic DNS takes effect only together with DHCP; with a fixed address the flag goes out
    // as 0.
    info.autodns = addr->dnsauto && addr->dhcp ? 1 : 0;
    parseAddr(addr->ip, sizeof addr->ip, info.ip);
    parseAddr(addr->mask, sizeof addr->mask, info.mask);
    parseAddr(addr->gate, sizeof addr->gate, info.gw);
    parseAddr(addr->dns, sizeof addr->dns, info.dns);

    // Without an application object there are no arguments to read. Once the switch is found
    // m_skipNetwork stays set here, and later calls skip the Ethernet setup as well.
    if (QCoreApplication::instance()) {
        for (const QString &arg : QCoreApplication::arguments()) {
            if (arg.startsWith(QLatin1String("-skipnetwork"))) {
                m_skipNetwork = 1;
                qDebug("skip network!!");
            }
        }
    }
    qDebug("addrSetdevice.. skipnetwork:%d", m_skipNetwork);
    if (!m_skipNetwork)
        DalNetSetEth0(&info);

    // Gives the library a terminated copy, since the settings field may be filled to its end.
    const QByteArray name(addr->dvr_name, int(qstrnlen(addr->dvr_name, sizeof addr->dvr_name)));
    DalSetAppInfo(name.constData(), versionCode(workGroup<PropDevices>(IDX_PROP_DEVICES)->version));
}

// Writes the addresses in use over the ones in the settings group, besides keeping them in
// m_netText.
void TDVRAPI::checkIp()
{
    const int r = readNetText(&m_netText);
    PropNetAddr *addr = workGroup<PropNetAddr>(IDX_PROP_NETADDR);
    putText(addr->ip, QByteArray(m_netText.ip));
    putText(addr->mask, QByteArray(m_netText.mask));
    putText(addr->gate, QByteArray(m_netText.gate));
    putText(addr->dns, QByteArray(m_netText.dns));
    qDebug("========== checkIp ret:%d addr:%s =============", r, m_netText.ip);
}

int TDVRAPI::readNetText(NetText *out)
{
    EthInfo info;
    memset(&info, 0, sizeof info);
    const int r = DalNetGetEth0(&info);
    memset(out, 0, sizeof *out);
    putText(out->ip, addrText(info.ip));
    putText(out->mask, addrText(info.mask));
    putText(out->gate, addrText(info.gw));
    putText(out->dns, addrText(info.dns));
    return r;
}

void TDVRAPI::setNetPort(int changed1, int changed2)
{
    // The flags only decide whether to send; the four ports always go out together.
    if (!changed1 && !changed2)
        return;
    const PropNetPort *port = workGroup<PropNetPort>(IDX_PROP_NETPORT);
    const int r = DalNetSetPort(port->watch, port->search, port->setup, port->web);
    qDebug("DalNetSetPort => %d", r);
}

void TDVRAPI::getClientInfo()
{
    readClientInfo(&m_clientInfo);
}

void TDVRAPI::readClientInfo(ClientBlock *out)
{
    // Cleared first, so a failed client query below leaves zero counts and no entries, but still
    // the MAC address.
    memset(out, 0, sizeof *out);
    EthInfo eth;
    memset(&eth, 0, sizeof eth);
    DalNetGetEth0(&eth);
    snprintf(out->mac, sizeof out->mac, "%02x:%02x:%02x:%02x:%02x:%02x", eth.mac[0], eth.mac[1],
             eth.mac[2], eth.mac[3], eth.mac[4], eth.mac[5]);

    ClientInfo info;
    memset(&info, 0, sizeof info);
    if (DalNetGetClientInfo(&info) != 0)
        return;
    out->conn[0] = info.num_watch;
    out->conn[1] = info.num_search;
    out->conn[2] = info.num_setup;
    // The count comes from the library: at most the 50 entries it holds.
    const int n = qBound(0, info.count, 50);
    out->count = n;
    for (int i = 0; i < n; ++i) {
        const ClientEntry &c = info.client[i];
        const char *kind = c.kind == 1 ? "(Watch)" : c.kind == 2 ? "(Search)" : c.kind == 3 ? "(Setup)" : "(Else)";
        putText(out->client[i], addrText(c.ip) + kind);
    }
}
