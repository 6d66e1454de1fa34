/*
 * Reads the DEFAULT group of an ini file into a PropDefault record and writes such a record back.
 * Loading starts from built-in values, so a key the file lacks falls back to something usable;
 * plain keys go through offset tables shared by reader and writer, and keys with their own
 * fallback rules are handled by hand between the tables. After the record is filled, its oem text
 * is turned into an edition index, which in turn picks the built-in factory password. The
 * accessors serve what load stored, so load has to run first.
 */
#include "tdefault.h"
#include "tproperty.h"

#include "tproperty_value.h"

#include <QDebug>

#include <cstddef>
#include <cstring>

TDefault *g_default = nullptr;

// The edition codes; the position is the edition index.
static const char s_oemCodes[OEM_COUNT][8] = {
    "z8", "pelvar", "dum", "marbeck", "osra", "lumo", "fiva", "vesk", "pyv",
    "gorl", "w7lund", "pomet", "haval", "sipe", "yorv", "bexo", "wq",
};

// The device library's name of each edition (DalSetOem); null for none.
static const char *const s_oemDalNames[OEM_COUNT] = {
    nullptr, "PELV", "DUM", "MARBECK", "9KELD", "LUMO", nullptr, "VESK", nullptr,
    "GORL", nullptr, nullptr, nullptr, "SIPE", "YORV", "BEXO", "WQ",
};

// Used when the record is initialised and when the file's colour text does not parse; load repeats
// the same value as text for a missing key, so change both together.
static const unsigned int s_vlossColor = 0x001010f0;

// Plain keys of the DEFAULT group: a text (size > 0) or an int (size 0).
// The loader reads and the saver writes them in this order, with the keys
// that follow their own rules in between.
struct DefaultKey {
    const char *key;
    size_t offset;
    int size;
};

// The member name doubles as the file key, so renaming a member changes the key. The table code
// copies sizeof(int) bytes at the offset, so the member must be an int.
#define DEF_INT(f) {#f, offsetof(PropDefault, f), 0}
// sizeof gives the capacity only for a char array member, not for a pointer.
#define DEF_TEXT(f) {#f, offsetof(PropDefault, f), int(sizeof(PropDefault::f))}

// port_def has to stay in this first table: load uses its value as the fallback for port_search
// and port_setup right after reading it.
static const DefaultKey s_headKeys[] = {
    DEF_TEXT(oem), DEF_TEXT(lang), DEF_INT(resolution), DEF_INT(cvbs),
    DEF_INT(rec_type), DEF_INT(audioout), DEF_INT(dvr_id), DEF_TEXT(dvr_name),
    DEF_INT(dhcpon), DEF_TEXT(ip), DEF_TEXT(mask), DEF_TEXT(gateway),
    DEF_INT(dnsauto), DEF_TEXT(dns), DEF_INT(port_min), DEF_INT(port_max),
    DEF_INT(port_def),
};
static const DefaultKey s_ddnsKeys[] = {
    DEF_INT(port_web), DEF_INT(upnp), DEF_INT(ddns_dur), DEF_INT(ddns_port),
    DEF_TEXT(ddns_type),
};
static const DefaultKey s_streamKeys[] = {
    DEF_INT(net_high_ridx), DEF_INT(net_high_qual), DEF_INT(net_low_qual),
};
static const DefaultKey s_tailKeys[] = {
    DEF_TEXT(tz), DEF_INT(dst), DEF_TEXT(ntp_server), DEF_INT(autolock),
    DEF_INT(hdd_alarmout), DEF_INT(smart_on),
};

template <size_t N>
static void readKeys(QSettings &s, PropDefault &rec, const DefaultKey (&keys)[N])
{
    char *base = reinterpret_cast<char *>(&rec);
    for (const DefaultKey &k : keys) {
        char *field = base + k.offset;
        if (k.size > 0) {
            Ini::readField(s, QLatin1String(k.key), field, k.size);
        } else {
            // The field's present value is the fallback for a missing key, so the record must be
            // initialised before this runs. memcpy moves the int because the field is reached
            // through a char pointer.
            int v;
            memcpy(&v, field, sizeof v);
            v = Ini::readInt(s, QLatin1String(k.key), v);
            memcpy(field, &v, sizeof v);
        }
    }
}

template <class Settings, size_t N>
static void writeKeys(Settings &s, const PropDefault &rec, const DefaultKey (&keys)[N])
{
    const char *base = reinterpret_cast<const char *>(&rec);
    for (const DefaultKey &k : keys) {
        const char *field = base + k.offset;
        if (k.size > 0) {
            Ini::writeField(s, QLatin1String(k.key), field);
        } else {
            int v;
            memcpy(&v, field, sizeof v);
            s.setValue(QLatin1String(k.key), v);
        }
    }
}

void initDefaults(PropDefault *rec)
{
    // Fields not set below, such as resolution, cvbs and dnsauto, start as 0 through this.
    memset(rec, 0, sizeof *rec);
    qstrncpy(rec->oem, "z8", sizeof rec->oem);
    qstrncpy(rec->lang, "English", sizeof rec->lang);
    rec->rec_type = 1;
    rec->audioout = 1;
    rec->dhcpon = 1;
    qstrncpy(rec->dvr_name, "DVR 1", sizeof rec->dvr_name);
    qstrncpy(rec->ip, "0.0.0.0", sizeof rec->ip);
    qstrncpy(rec->mask, "255.255.255.0", sizeof rec->mask);
    qstrncpy(rec->gateway, "0.0.0.0", sizeof rec->gateway);
    qstrncpy(rec->dns, Builtin::DnsServer, sizeof rec->dns);
    rec->port_min = 8000;
    rec->port_max = 9999;
    rec->port_def = 8000;
    // These two matter to direct users of the record; load replaces them with the file's port_def
    // when their own keys are missing.
    rec->port_search = 8000;
    rec->port_setup = 8000;
    rec->port_web = 80;
    rec->ddns_dur = 3;
    rec->num_ddns = 3;
    qstrncpy(rec->ddns[0], "DynDNS", sizeof rec->ddns[0]);
    qstrncpy(rec->ddns[1], "NO-IP", sizeof rec->ddns[1]);
    qstrncpy(rec->ddns[2], "Dynamic DNS", sizeof rec->ddns[2]);
    rec->net_high_ridx = 1;
    // All elements get one value, and load relies on element 0 as the fallback for the plain
    // net_high_fidx and net_low_fidx keys.
    for (int i = 0; i < PROP_NUM_FIDX_DEF; ++i) {
        rec->net_high_fidx[i] = 3;
        rec->net_low_fidx[i] = 5;
    }
    qstrncpy(rec->tz, "GMT+09:00 Seoul", sizeof rec->tz);
    qstrncpy(rec->ntp_server, Builtin::NtpServer, sizeof rec->ntp_server);
    rec->autolock = 10;
    rec->vlosscolor = s_vlossColor;
}

TDefault::TDefault(const QString &path)
    : QSettings(path, QSettings::IniFormat)
    , m_oem(0)
{
    // Only zeroes here, not the built-in values: those arrive with load.
    memset(&m_def, 0, sizeof m_def);
}

TDefault::~TDefault() = default;

// Can be called again, since the record is rebuilt from the built-in values each time. The result
// is 0 even when the edition code is unknown.
int TDefault::load(PropDefault *out)
{
    PropDefault &d = m_def;
    initDefaults(&d);
    beginGroup(QStringLiteral("DEFAULT"));

    readKeys(*this, d, s_headKeys);
    // The search and setup ports follow the default port unless given.
    d.port_search = Ini::readInt(*this, QStringLiteral("port_search"), d.port_def);
    d.port_setup = Ini::readInt(*this, QStringLiteral("port_setup"), d.port_def);
    readKeys(*this, d, s_ddnsKeys);

    // A smaller count leaves the later names in place: with num_ddns=1, entries 1 and 2 keep their
    // built-in texts but lie outside the count.
    d.num_ddns = Ini::boundCount(Ini::readInt(*this, QStringLiteral("num_ddns"), d.num_ddns), PROP_MAX_DDNS);
    for (int i = 0; i < d.num_ddns; ++i)
        Ini::readField(*this, Ini::key("ddns%d", i), d.ddns[i], sizeof d.ddns[i]);

    readKeys(*this, d, s_streamKeys);
    // One plain key sets every camera count; a numbered key overrides one.
    const int high = Ini::readInt(*this, QStringLiteral("net_high_fidx"), d.net_high_fidx[0]);
    const int low = Ini::readInt(*this, QStringLiteral("net_low_fidx"), d.net_low_fidx[0]);
    // With net_high_fidx=4 and net_high_fidx2=6 in the file, element 2 becomes 6 and the others 4.
    for (int i = 0; i < PROP_NUM_FIDX_DEF; ++i) {
        d.net_high_fidx[i] = Ini::readInt(*this, Ini::key("net_high_fidx%d", i), high);
        d.net_low_fidx[i] = Ini::readInt(*this, Ini::key("net_low_fidx%d", i), low);
    }

    readKeys(*this, d, s_tailKeys);

    bool ok = false;
    // Base 16 accepts the 0x prefix. Text that is not hexadecimal or exceeds 32 bits clears ok,
    // and the built-in colour is used.
    const unsigned int color = QString::fromLatin1(
        Ini::readText(*this, QStringLiteral("vlosscolor"), QByteArrayLiteral("0x001010f0"))).toUInt(&ok, 16);
    d.vlosscolor = ok ? color : s_vlossColor;

    endGroup();
    if (out)
        *out = d;
    // Needs the oem text read above and must come before the password choice below, which tests
    // m_oem.
    mapOem();

    const char *builtinPw = "";
    if (m_oem == 2 || m_oem == 4)
        builtinPw = Builtin::FactoryPwOem2And4;
    else if (m_oem == 9)
        builtinPw = Builtin::FactoryPwOem9;
    // The group was closed above, so the keys from here on carry the DEFAULT/ prefix themselves. A
    // password in the file wins over the edition's built-in one.
    m_factoryPw = Ini::readText(*this, QStringLiteral("DEFAULT/factory_pw"), QByteArray(builtinPw));
    static const char *const svcKeys[4] = {"DEFAULT/svc_board_test", "DEFAULT/svc_del_config",
                                           "DEFAULT/svc_del_log", "DEFAULT/svc_format"};
    // Must keep the order of svcKeys; the shared position is also the fn that serviceCode takes.
    static const char *const svcBuiltin[4] = {Builtin::SvcBoardTest, Builtin::SvcDelConfig,
                                              Builtin::SvcDelLog, Builtin::SvcFormat};
    for (int i = 0; i < 4; ++i)
        m_svcCodes[i] = Ini::readText(*this, QString::fromLatin1(svcKeys[i]), QByteArray(svcBuiltin[i]));
    return 0;
}

QByteArray TDefault::serviceCode(int fn) const
{
    return fn >= 0 && fn < 4 ? m_svcCodes[fn] : QByteArray();
}

int TDefault::getOem() const
{
    return m_oem;
}

// Usable before g_default is set, but the 0 it then gives is also the index of the first edition,
// so callers cannot tell the two apart.
int TDefault::currentOem()
{
    return g_default ? g_default->getOem() : 0;
}

QByteArray TDefault::factoryPassword() const
{
    return m_factoryPw;
}

// Null means either an index out of range or an edition without a library name.
const char *TDefault::dalName(int oem)
{
    return oem >= 0 && oem < OEM_COUNT ? s_oemDalNames[oem] : nullptr;
}

// The match is exact and case-sensitive. Without one m_oem keeps its earlier value, which is 0 on
// a first load.
int TDefault::mapOem()
{
    for (int i = 0; i < OEM_COUNT; ++i) {
        if (strcmp(m_def.oem, s_oemCodes[i]) == 0) {
            m_oem = i;
            return 0;
        }
    }
    qDebug("### err: there is not matched oem ");
    return -1;
}

// Writes bare key names and opens no group, so the caller must have selected the target group
// beforehand.
template <class Settings>
void TDefault::saveGroup(Settings &s, const PropDefault &rec)
{
    writeKeys(s, rec, s_headKeys);
    // Written only when it differs, so that the port keeps following port_def: with both at 8000
    // no key is added, and a later port_def of 9000 in the file moves the search port too.
    if (rec.port_search != rec.port_def)
        s.setValue(QStringLiteral("port_search"), rec.port_search);
    if (rec.port_setup != rec.port_def)
        s.setValue(QStringLiteral("port_setup"), rec.port_setup);
    writeKeys(s, rec, s_ddnsKeys);

    s.setValue(QStringLiteral("num_ddns"), rec.num_ddns);
    // The count above is written as it stands; only the loop is bounded, to stay within the ddns
    // array.
    for (int i = 0; i < Ini::boundCount(rec.num_ddns, PROP_MAX_DDNS); ++i)
        Ini::writeField(s, Ini::key("ddns%d", i), rec.ddns[i]);

    writeKeys(s, rec, s_streamKeys);
    s.setValue(QStringLiteral("net_high_fidx"), rec.net_high_fidx[0]);
    s.setValue(QStringLiteral("net_low_fidx"), rec.net_low_fidx[0]);
    // Element 0 went out as the plain key, so only elements that differ from it need a numbered
    // one: 3, 3, 5 gives net_high_fidx=3 and net_high_fidx2=5, which load expands again.
    for (int i = 1; i < PROP_NUM_FIDX_DEF; ++i) {
        if (rec.net_high_fidx[i] != rec.net_high_fidx[0])
            s.setValue(Ini::key("net_high_fidx%d", i), rec.net_high_fidx[i]);
        if (rec.net_low_fidx[i] != rec.net_low_fidx[0])
            s.setValue(Ini::key("net_low_fidx%d", i), rec.net_low_fidx[i]);
    }

    writeKeys(s, rec, s_tailKeys);
}

// The template body lives in this source file, so each settings type that other sources save
// through must be instantiated here or linking fails.
template void TDefault::saveGroup<QSettings>(QSettings &, const PropDefault &);
template void TDefault::saveGroup<TProperty>(TProperty &, const PropDefault &);
