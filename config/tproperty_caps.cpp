// Settings groups PTZDRV, TIMEZONE, AvcCaps and DalCaps: what the device
// library reported about the hardware.  No default setters: every key has a
// fixed fallback.  Counts are bounded by the tables of their records, so no
// load, save or reader reaches beyond them.
#include "tproperty.h"

#include "tproperty_value.h"

#include <cstring>

using Ini::key;

// ---- PTZDRV ----

void TProperty::loadPtzdrv()
{
    PropPtzDrv &p = m_ptzdrv;
    p.cnt = Ini::boundCount(Ini::readInt(*this, QStringLiteral("cnt"), 0), PROP_MAX_PTZDRV);
    for (int i = 0; i < p.cnt; ++i)
        Ini::copyText(p.driver[i], sizeof p.driver[i], Ini::readText(*this, key("driver%d", i), QByteArray()));
}

void TProperty::savePtzdrv()
{
    const PropPtzDrv &p = m_ptzdrv;
    setValue(QStringLiteral("cnt"), p.cnt);
    for (int i = 0; i < Ini::boundCount(p.cnt, PROP_MAX_PTZDRV); ++i)
        Ini::writeField(*this, key("driver%d", i), p.driver[i]);
}

// ---- TIMEZONE ----

void TProperty::loadTimezone()
{
    PropTimeZone &t = m_timezone;
    t.cnt = Ini::boundCount(Ini::readInt(*this, QStringLiteral("cnt"), 0), PROP_MAX_TIMEZONE);
    for (int i = 0; i < t.cnt; ++i) {
        PropTimeZoneItem &z = t.zones[i];
        Ini::copyText(z.local, sizeof z.local, Ini::readText(*this, key("local%d", i), QByteArray()));
        z.dst = Ini::readFlag(*this, key("dst%d", i), 0);
    }
}

void TProperty::saveTimezone()
{
    const PropTimeZone &t = m_timezone;
    setValue(QStringLiteral("cnt"), t.cnt);
    for (int i = 0; i < Ini::boundCount(t.cnt, PROP_MAX_TIMEZONE); ++i) {
        Ini::writeField(*this, key("local%d", i), t.zones[i].local);
        setValue(key("dst%d", i), t.zones[i].dst);
    }
}

// ---- AvcCaps ----
// The loader and the saver walk the same key list; one function serves both
// so that the two can never disagree on a key or its order.

namespace {

class AvcKeys
{
public:
    AvcKeys(TProperty &s, bool write) : m_s(s), m_write(write) {}

    void num(const QString &k, int &v)
    {
        if (m_write)
            m_s.setValue(k, v);
        else
            v = Ini::readInt(m_s, k, 0);
    }
    void real(const QString &k, double &v)
    {
        if (m_write)
            m_s.setValue(k, v);
        else
            v = Ini::readDouble(m_s, k, 0.0);
    }
    // A count: bounded by its table when it is read.
    void count(const QString &k, int &v, int max)
    {
        num(k, v);
        if (!m_write)
            v = Ini::boundCount(v, max);
    }
    void res(const QString &prefix, PropAvcRes &r)
    {
        num(prefix + QLatin1String(".xres"), r.xres);
        num(prefix + QLatin1String(".yres"), r.yres);
        num(prefix + QLatin1String(".max_fps"), r.max_fps);
        num(prefix + QLatin1String(".max_fps_per_chip"), r.max_fps_per_chip);
        real(prefix + QLatin1String(".ratio"), r.ratio);
    }

private:
    TProperty &m_s;
    bool m_write;
};

void walkAvcCaps(AvcKeys &k, PropAvcCaps &a)
{
    k.num(QStringLiteral("num_chip"), a.num_chip);
    k.num(QStringLiteral("num_cam_per_chip"), a.num_cam_per_chip);
    k.count(QStringLiteral("num_vridx"), a.num_vridx, DAL_AVC_MAX_VRIDX);
    const int vridx = Ini::boundCount(a.num_vridx, DAL_AVC_MAX_VRIDX);
    for (int i = 0; i < vridx; ++i) {
        k.num(key("vridx[%d].xres", i), a.vridx[i].xres);
        k.num(key("vridx[%d].yres", i), a.vridx[i].yres);
    }
    k.count(QStringLiteral("num_rridx"), a.num_rridx, DAL_AVC_MAX_RRIDX);
    for (int i = 0; i < Ini::boundCount(a.num_rridx, DAL_AVC_MAX_RRIDX); ++i)
        k.res(key("rridx[%d]", i), a.rridx[i]);
    k.count(QStringLiteral("num_nridx"), a.num_nridx, DAL_AVC_MAX_NRIDX);
    for (int i = 0; i < vridx; ++i) {
        for (int j = 0; j < Ini::boundCount(a.num_nridx, DAL_AVC_MAX_NRIDX); ++j)
            k.res(key("nridx[%d][%d]", i, j), a.nridx[i][j]);
    }
    k.count(QStringLiteral("num_fidx"), a.num_fidx, DAL_AVC_MAX_FIDX);
    for (int i = 0; i < Ini::boundCount(a.num_fidx, DAL_AVC_MAX_FIDX); ++i)
        k.real(key("fidx2fps%d", i), a.fidx2fps[i]);
    k.num(QStringLiteral("ref_fps"), a.ref_fps);
    k.num(QStringLiteral("md_row"), a.md_row);
    k.num(QStringLiteral("md_col"), a.md_col);
    k.num(QStringLiteral("num_privacy"), a.num_privacy);
    k.real(QStringLiteral("privacy_cx"), a.privacy_cx);
    k.real(QStringLiteral("privacy_cy"), a.privacy_cy);
}

} // namespace

void TProperty::loadAvcCaps()
{
    memset(&m_avcCaps, 0, sizeof m_avcCaps);
    AvcKeys k(*this, false);
    walkAvcCaps(k, m_avcCaps);
}

void TProperty::saveAvcCaps()
{
    AvcKeys k(*this, true);
    walkAvcCaps(k, m_avcCaps);
}

// ---- DalCaps ----
// Only the counts the settings pages read are kept; the names and the other
// words live in the records the capability query fills.

void TProperty::loadDalCaps()
{
    PropDalCaps &d = m_dalCaps;
    memset(&d, 0, sizeof d);
    d.num_vin = Ini::readInt(*this, QStringLiteral("num_vin"), 0);
    d.num_ain = Ini::readInt(*this, QStringLiteral("num_ain"), 0);
    d.rs232 = Ini::readInt(*this, QStringLiteral("rs232"), 0);
    d.cpu = Ini::readInt(*this, QStringLiteral("cpu"), 0);
}

void TProperty::saveDalCaps()
{
    const PropDalCaps &d = m_dalCaps;
    setValue(QStringLiteral("num_vin"), d.num_vin);
    setValue(QStringLiteral("num_ain"), d.num_ain);
    setValue(QStringLiteral("rs232"), d.rs232);
    setValue(QStringLiteral("cpu"), d.cpu);
}
