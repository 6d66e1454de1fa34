// Settings groups OSD, DISPLAY, DTFORM, INFOBAR, SPOTHD, SPOT and COLOR:
// what the monitors show.  Every per-camera loop covers the first
// min(cameras, 16) entries; the loaders start from the factory record, so
// the entries beyond the camera count keep their factory values.
#include "tproperty.h"

#include "devicecaps.h"
#include "tdefault.h"
#include "tproperty_walk.h"

#include <QList>

#include <cstring>

using Ini::key;

namespace {

// Lengths of the option lists the range checks follow.
const int s_alphaMin = 1;           // OSD transparency levels 1..7
const int s_alphaMax = 7;
const int s_hddDisplayChoices = 2;  // IDX_DATA_HDD_DISPLAY
const int s_dispDeviceChoices = 3;  // IDX_DATA_DISP_DEVICE
const int s_dwellChoices = 60;      // IDX_DATA_DWELL_SEC: 1..60 seconds
const int s_videoStdChoices = 2;    // IDX_DATA_VIDEO_STD

const int s_colorFactory = 50;
const int s_colorMin = 1;
const int s_colorMax = 100;
const int s_monitorFactory = 50;

// The edition whose composite spot output always runs NTSC.
const int s_oemNtscSpot = 4;

struct SplitRule {
    int cameras;
    int mode;   // factory split, also the largest one allowed
};

// Screen split of a spot output by camera count (IDX_DATA_SCREEN_SPLIT
// indexes); any other count has the factory split 1.
const SplitRule s_splits[] = {{8, 2}, {16, 3}, {20, 5}, {32, 6}};
const int s_splitOther = 1;

int spotSplit(int cameras)
{
    for (const SplitRule &r : s_splits) {
        if (r.cameras == cameras)
            return r.mode;
    }
    return s_splitOther;
}


// An index into an output's resolution list of `count` entries (at most
// the capability record's table); anything else is 0.
int resolutionIndex(int v, int count)
{
    return Ini::inRange(v, 0, Ini::boundCount(count, DAL_VOUT_MAX_RES) - 1, 0);
}

VoutCaps outputCaps()
{
    VoutCaps v;
    memset(&v, 0, sizeof v);
    DeviceCaps::get(nullptr, nullptr, &v);
    return v;
}

void defaultOrders(int *orders)
{
    for (int i = 0; i < PROP_MAX_CH; ++i)
        orders[i] = i;
}

// Reads the channel order of the first `n` tiles.  A camera that appears
// twice among them brings back the plain order; empty tiles (negative)
// never count as repeats.
void readOrders(QSettings &s, int *orders, int n)
{
    for (int i = 0; i < n; ++i)
        orders[i] = Ini::readInt(s, key("orders%02d", i), orders[i]);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (orders[i] >= 0 && orders[i] == orders[j]) {
                defaultOrders(orders);
                return;
            }
        }
    }
}

void writeOrders(TProperty &s, const int *orders, int n)
{
    for (int i = 0; i < n; ++i)
        s.setValue(key("orders%02d", i), orders[i]);
}

// SPOTHD and SPOT share everything after their first field.
template <typename Spot>
void defaultSpot(Spot &sp, int cameras)
{
    memset(&sp, 0, sizeof sp);
    sp.mode = spotSplit(cameras);
    sp.dwell = 1;
    sp.skip_vloss = 1;
    defaultOrders(sp.orders);
}

template <typename Spot>
void readSpot(QSettings &s, Spot &sp, int cameras, int channels)
{
    const int factory = spotSplit(cameras);
    sp.mode = Ini::inRange(Ini::readInt(s, QStringLiteral("mode"), sp.mode), 0, factory, factory);
    sp.dwell = Ini::readInt(s, QStringLiteral("dwell"), sp.dwell);
    sp.skip_vloss = Ini::readInt(s, QStringLiteral("skip_vloss"), sp.skip_vloss);
    readOrders(s, sp.orders, channels);
}

template <typename Spot>
void writeSpot(TProperty &s, const Spot &sp, int channels)
{
    s.setValue(QStringLiteral("mode"), sp.mode);
    s.setValue(QStringLiteral("dwell"), sp.dwell);
    s.setValue(QStringLiteral("skip_vloss"), sp.skip_vloss);
    writeOrders(s, sp.orders, channels);
}

// One camera's colour text: four numbers separated by single spaces.  Fewer
// than four parts give the factory colour; each number is cut to a byte and
// one outside 1..100 is the factory value.
PropColorItem parseColor(const QByteArray &text)
{
    unsigned char v[4] = {s_colorFactory, s_colorFactory, s_colorFactory, s_colorFactory};
    const QList<QByteArray> parts = text.split(' ');
    if (parts.size() >= 4) {
        for (int k = 0; k < 4; ++k) {
            const int b = parts[k].toInt() & 0xFF;
            v[k] = uchar(Ini::inRange(b, s_colorMin, s_colorMax, s_colorFactory));
        }
    }
    return {v[0], v[1], v[2], v[3]};
}

} // namespace

int TProperty::cameraCount() const
{
    return Ini::boundCount(m_devices.videos, PROP_MAX_CH);
}

// ---- OSD ----

void TProperty::setDefaultOsd()
{
    PropOsd &o = m_osd;
    memset(&o, 0, sizeof o);
    copyTextField(o.lang, m_default.lang);
    o.alpha = s_alphaMax;
    o.osdOn = 1;
    o.deintOn = 1;
    o.hdddisp = 0;
}

void TProperty::loadOsd()
{
    setDefaultOsd();
    PropOsd &o = m_osd;
    Ini::readField(*this, QStringLiteral("lang"), o.lang, sizeof o.lang);
    o.alpha = Ini::inRange(Ini::readInt(*this, QStringLiteral("alpha"), o.alpha), s_alphaMin, s_alphaMax, s_alphaMax);
    o.osdOn = Ini::readFlag(*this, QStringLiteral("osdOn"), o.osdOn);
    o.deintOn = Ini::readFlag(*this, QStringLiteral("deintOn"), o.deintOn);
    o.hdddisp = Ini::inRange(Ini::readInt(*this, QStringLiteral("hdddisp"), o.hdddisp), 0, s_hddDisplayChoices - 1, 0);
}

void TProperty::saveOsd()
{
    const PropOsd &o = m_osd;
    Ini::writeField(*this, QStringLiteral("lang"), o.lang);
    setValue(QStringLiteral("alpha"), o.alpha);
    setValue(QStringLiteral("osdOn"), int(o.osdOn != 0));
    setValue(QStringLiteral("deintOn"), int(o.deintOn != 0));
    setValue(QStringLiteral("hdddisp"), o.hdddisp);
}

// ---- DISPLAY ----

namespace {

// Values stored and loaded without a check, in file order.
const struct {
    const char *key;
    int PropDisplay::*field;
} s_unchecked[] = {
    {"ratio", &PropDisplay::ratio},
    {"bri", &PropDisplay::bri},
    {"con", &PropDisplay::con},
    {"sat", &PropDisplay::sat},
    {"hue", &PropDisplay::hue},
    {"skip_vloss", &PropDisplay::skip_vloss},
};

} // namespace

void TProperty::setDefaultDisplay()
{
    PropDisplay &d = m_display;
    memset(&d, 0, sizeof d);
    d.device2 = 0;
    d.res = m_default.resolution;
    d.seqdur = 1;
    d.ratio = 0;
    d.skip_vloss = 1;
    defaultOrders(d.orders);
    d.bri = s_monitorFactory;
    d.con = s_monitorFactory;
    d.sat = s_monitorFactory;
    d.hue = s_monitorFactory;
}

void TProperty::loadDisplay()
{
    setDefaultDisplay();
    PropDisplay &d = m_display;
    const VoutCaps vout = outputCaps();
    d.device2 = Ini::inRange(Ini::readInt(*this, QStringLiteral("device2"), d.device2), 0, s_dispDeviceChoices - 1, 0);
    d.res = resolutionIndex(Ini::readInt(*this, QStringLiteral("res"), d.res), vout.num_res);
    d.seqdur = Ini::inRange(Ini::readInt(*this, QStringLiteral("seqdur"), d.seqdur), 0, s_dwellChoices - 1, 0);
    for (const auto &m : s_unchecked)
        d.*m.field = Ini::readInt(*this, QLatin1String(m.key), d.*m.field);
    readOrders(*this, d.orders, cameraCount());
}

void TProperty::saveDisplay()
{
    const PropDisplay &d = m_display;
    setValue(QStringLiteral("device2"), d.device2);
    setValue(QStringLiteral("res"), d.res);
    setValue(QStringLiteral("seqdur"), d.seqdur);
    for (const auto &m : s_unchecked)
        setValue(QLatin1String(m.key), d.*m.field);
    writeOrders(*this, d.orders, cameraCount());
}

// ---- DTFORM ----

void TProperty::setDefaultDtform()
{
    memset(&m_dtform, 0, sizeof m_dtform);
}

void TProperty::loadDtform()
{
    setDefaultDtform();
    m_dtform.date = Ini::readInt(*this, QStringLiteral("date"), m_dtform.date);
    m_dtform.time = Ini::readInt(*this, QStringLiteral("time"), m_dtform.time);
}

void TProperty::saveDtform()
{
    setValue(QStringLiteral("date"), m_dtform.date);
    setValue(QStringLiteral("time"), m_dtform.time);
}

// ---- INFOBAR ----

void TProperty::setDefaultInfobar()
{
    memset(&m_infobar, 0, sizeof m_infobar);
    m_infobar.on = 1;
    m_infobar.autoHide = 0;
}

void TProperty::loadInfobar()
{
    setDefaultInfobar();
    m_infobar.on = Ini::readFlag(*this, QStringLiteral("on"), m_infobar.on);
    m_infobar.autoHide = Ini::readFlag(*this, QStringLiteral("auto"), m_infobar.autoHide);
}

void TProperty::saveInfobar()
{
    setValue(QStringLiteral("on"), int(m_infobar.on != 0));
    setValue(QStringLiteral("auto"), int(m_infobar.autoHide != 0));
}

// ---- SPOTHD ----

void TProperty::setDefaultSpothd()
{
    defaultSpot(m_spothd, m_devices.videos);
    m_spothd.res = 0;
}

void TProperty::loadSpothd()
{
    setDefaultSpothd();
    const VoutCaps vout = outputCaps();
    m_spothd.res = resolutionIndex(Ini::readInt(*this, QStringLiteral("res"), m_spothd.res), vout.num_hdspot_res);
    readSpot(*this, m_spothd, m_devices.videos, cameraCount());
}

void TProperty::saveSpothd()
{
    setValue(QStringLiteral("res"), m_spothd.res);
    writeSpot(*this, m_spothd, cameraCount());
}

// ---- SPOT ----

void TProperty::setDefaultSpot()
{
    defaultSpot(m_spot, m_devices.videos);
    m_spot.cvbs = 0;
}

void TProperty::loadSpot()
{
    setDefaultSpot();
    m_spot.cvbs = Ini::inRange(Ini::readInt(*this, QStringLiteral("cvbs"), m_spot.cvbs), 0, s_videoStdChoices - 1, 0);
    if (TDefault::currentOem() == s_oemNtscSpot)
        m_spot.cvbs = 0;
    readSpot(*this, m_spot, m_devices.videos, cameraCount());
}

void TProperty::saveSpot()
{
    setValue(QStringLiteral("cvbs"), m_spot.cvbs);
    writeSpot(*this, m_spot, cameraCount());
}

// ---- COLOR ----

void TProperty::setDefaultColor()
{
    for (PropColorItem &c : m_color.data)
        c = {s_colorFactory, s_colorFactory, s_colorFactory, s_colorFactory};
}

void TProperty::loadColor()
{
    setDefaultColor();
    for (int i = 0; i < cameraCount(); ++i)
        m_color.data[i] = parseColor(Ini::readText(*this, key("data%02d", i), QByteArray()));
}

void TProperty::saveColor()
{
    for (int i = 0; i < cameraCount(); ++i) {
        const PropColorItem &c = m_color.data[i];
        setValue(key("data%02d", i), QString::asprintf("%02d %02d %02d %02d", c.bri, c.con, c.sat, c.hue));
    }
}
