// Settings groups NETADDR, NETPORT and NETDDNS: the unit's name, address,
// PPPoE account, client ports and dynamic-DNS registration.  Factory values
// come from the store's factory-defaults record; NETDDNS follows the edition.
// The PPPoE and DDNS passwords are kept as the servers need them; they are
// never written to the debug output.
#include "tproperty.h"

#include "ddnsprovider.h"
#include "tdefault.h"
#include "tproperty_walk.h"

#include <cstring>

namespace {

// The editions' own DDNS providers.  Edition 2's is labelled by its
// service's domain, which its `server` holds too.
const char *const s_ddnsOem2 = DdnsProvider::Gesso;
const char *const s_ddnsOem1 = DdnsProvider::Pelv;
const char *const s_ddnsOem4 = DdnsProvider::Ddns;

void setOem2Provider(PropNetDdns &d)
{
    qstrncpy(d.type, s_ddnsOem2, sizeof d.type);
    qstrncpy(d.server, s_ddnsOem2, sizeof d.server);
}

void walkNetaddr(IniWalk &w, PropNetAddr &a)
{
    w.num(QStringLiteral("type"), a.type);
    w.flag(QStringLiteral("dhcp"), a.dhcp);
    w.flag(QStringLiteral("dnsauto"), a.dnsauto);
    w.text(QStringLiteral("dvr_name"), a.dvr_name);
    w.text(QStringLiteral("ip"), a.ip);
    w.text(QStringLiteral("mask"), a.mask);
    w.text(QStringLiteral("gate"), a.gate);
    w.text(QStringLiteral("dns"), a.dns);
    w.text(QStringLiteral("pppid"), a.pppid);
    w.text(QStringLiteral("ppppw"), a.ppppw);
}

void walkNetport(IniWalk &w, PropNetPort &p)
{
    w.num(QStringLiteral("watch"), p.watch);
    w.num(QStringLiteral("search"), p.search);
    w.num(QStringLiteral("setup"), p.setup);
    w.num(QStringLiteral("web"), p.web);
    w.num(QStringLiteral("upnp"), p.upnp);
}

void walkNetddns(IniWalk &w, PropNetDdns &d)
{
    w.text(QStringLiteral("type"), d.type);
    w.text(QStringLiteral("serverip"), d.serverip);
    w.num(QStringLiteral("serverport"), d.serverport);
    w.text(QStringLiteral("domain"), d.domain);
    w.text(QStringLiteral("server"), d.server);
    w.text(QStringLiteral("id"), d.id);
    w.text(QStringLiteral("pw"), d.pw);
    w.num(QStringLiteral("dur"), d.dur);
    w.text(QStringLiteral("mac"), d.mac);
}

// A port outside the factory range takes its own factory value, which
// stands even when it lies outside the range itself.
unsigned short checkedPort(unsigned short port, const PropDefault &def, int factory)
{
    return (port < def.port_min || port > def.port_max) ? static_cast<unsigned short>(factory) : port;
}

} // namespace

// ---- NETADDR ----

void TProperty::setDefaultNetaddr()
{
    PropNetAddr &a = m_netaddr;
    const PropDefault &def = m_default;
    memset(&a, 0, sizeof a);
    a.dhcp = short(def.dhcpon);
    a.dnsauto = def.dnsauto;
    copyTextField(a.dvr_name, def.dvr_name);
    copyTextField(a.ip, def.ip);
    copyTextField(a.mask, def.mask);
    copyTextField(a.gate, def.gateway);
    copyTextField(a.dns, def.dns);
}

void TProperty::loadNetaddr()
{
    setDefaultNetaddr();
    IniWalk w(*this, false);
    walkNetaddr(w, m_netaddr);
}

void TProperty::saveNetaddr()
{
    IniWalk w(*this, true);
    walkNetaddr(w, m_netaddr);
}

// ---- NETPORT ----

void TProperty::setDefaultNetport()
{
    PropNetPort &p = m_netport;
    const PropDefault &def = m_default;
    memset(&p, 0, sizeof p);
    p.watch = static_cast<unsigned short>(def.port_def);
    p.search = static_cast<unsigned short>(def.port_search);
    p.setup = static_cast<unsigned short>(def.port_setup);
    p.web = static_cast<unsigned short>(def.port_web);
    p.upnp = def.upnp;
}

void TProperty::loadNetport()
{
    setDefaultNetport();
    IniWalk w(*this, false);
    PropNetPort &p = m_netport;
    walkNetport(w, p);
    const PropDefault &def = m_default;
    p.watch = checkedPort(p.watch, def, def.port_def);
    p.search = checkedPort(p.search, def, def.port_search);
    p.setup = checkedPort(p.setup, def, def.port_setup);
    p.web = checkedPort(p.web, def, def.port_web);
}

void TProperty::saveNetport()
{
    IniWalk w(*this, true);
    walkNetport(w, m_netport);
}

// ---- NETDDNS ----

void TProperty::setDefaultNetddns()
{
    PropNetDdns &d = m_netddns;
    const PropDefault &def = m_default;
    memset(&d, 0, sizeof d);
    d.dur = def.ddns_dur;
    copyTextField(d.type, def.ddns_type);
    d.serverport = def.ddns_port;
    switch (TDefault::currentOem()) {
    case 1:
        qstrncpy(d.type, s_ddnsOem1, sizeof d.type);
        break;
    case 2:
        setOem2Provider(d);
        break;
    case 4:
        qstrncpy(d.type, s_ddnsOem4, sizeof d.type);
        break;
    default:
        break;
    }
}

void TProperty::loadNetddns()
{
    setDefaultNetddns();
    IniWalk w(*this, false);
    PropNetDdns &d = m_netddns;
    walkNetddns(w, d);
    switch (TDefault::currentOem()) {
    case 2:
        setOem2Provider(d);
        break;
    case 4:
        // This edition knows only its own service: any other provider
        // puts the whole group, the MAC text included, back to factory.
        if (strcmp(d.type, s_ddnsOem4) != 0)
            setDefaultNetddns();
        break;
    default:
        break;
    }
}

void TProperty::saveNetddns()
{
    IniWalk w(*this, true);
    walkNetddns(w, m_netddns);
}
