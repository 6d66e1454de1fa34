// Settings groups NETEMAIL and NETCONTROL: e-mail notification and the two
// network streams of each camera.  The SMTP password is kept as the mail
// server needs it and never written to the debug output.
#include "tproperty.h"

#include "devicecaps.h"
#include "tdefault.h"
#include "tproperty_walk.h"

#include <QDebug>

#include <cstring>

namespace {

// Choices of the option lists whose indexes these groups store.
const int s_emailDurChoices = 4;   // IDX_DATA_EMAIL_DUR: 10 s, 30 s, 1 min, 5 min
const int s_qualityChoices = 4;    // IDX_DATA_QUALITY: Super, High, Med, Low

// Numbers of one NETCONTROL line, in file order.
enum { NC_ON, NC_HIRES, NC_HIQUAL, NC_HIFPS, NC_EXTRA, NC_LORES, NC_LOQUAL, NC_LOFPS, NC_COUNT };

int channels(int n)
{
    return qBound(0, n, int(PROP_MAX_CH));
}

void walkNetemail(IniWalk &w, PropNetEmail &e, int sensors, int cams)
{
    w.flag(QStringLiteral("on"), e.on);
    w.flag(QStringLiteral("authOn"), e.authOn);
    w.flag(QStringLiteral("sslOn"), e.sslOn);
    w.num(QStringLiteral("dur"), e.dur);
    w.num(QStringLiteral("port"), e.port);
    w.text(QStringLiteral("server"), e.server);
    w.text(QStringLiteral("from"), e.from);
    w.text(QStringLiteral("to"), e.to);
    w.text(QStringLiteral("id"), e.id);
    w.text(QStringLiteral("pw"), e.pw);
    w.flagRow(QStringLiteral("sensor"), e.sensor, sensors, QByteArray());
    w.flagRow(QStringLiteral("motion"), e.motion, cams, QByteArray());
    w.flagRow(QStringLiteral("vloss"), e.vloss, cams, QByteArray());
    w.flagRow(QStringLiteral("txtin"), e.txtin, cams, QByteArray());
    w.flag(QStringLiteral("smartOn"), e.smartOn);
    w.flag(QStringLiteral("syslogOn"), e.syslogOn);
    w.flag(QStringLiteral("imageOn"), e.imageOn);
}

void lineNumbers(int streamOn, const PropNetControlItem &it, int extra, int out[NC_COUNT])
{
    out[NC_ON] = streamOn;
    out[NC_HIRES] = it.hiRes;
    out[NC_HIQUAL] = it.hiQuality;
    out[NC_HIFPS] = it.hiFps;
    out[NC_EXTRA] = extra;
    out[NC_LORES] = it.loRes;
    out[NC_LOQUAL] = it.loQuality;
    out[NC_LOFPS] = it.loFps;
}

// A line as the saver writes it has eight numbers apart, each read whole, so
// that a number of three or more digits comes back as written.  Any other
// line is scanned two characters per number, which also reads a line whose
// numbers run together.
void parseLine(const QByteArray &line, int out[NC_COUNT])
{
    const QByteArray plain = line.simplified();
    const bool spaced = !plain.isEmpty() && plain.count(' ') == NC_COUNT - 1;
    Ini::scanNumbers(line, out, NC_COUNT, spaced ? 0 : 2);
}

unsigned char indexBelow(int v, int count, unsigned char replacement)
{
    const unsigned char low = static_cast<unsigned char>(v);
    return low < count ? low : replacement;
}

} // namespace

// ---- NETEMAIL ----

void TProperty::setDefaultNetemail()
{
    memset(&m_netemail, 0, sizeof m_netemail);
    m_netemail.port = 25;
}

void TProperty::loadNetemail()
{
    setDefaultNetemail();
    IniWalk w(*this, false);
    PropNetEmail &e = m_netemail;
    walkNetemail(w, e, channels(m_devices.sensors), channels(m_devices.videos));
    e.dur = Ini::inRange(e.dur, 0, s_emailDurChoices - 1, 0);
}

void TProperty::saveNetemail()
{
    IniWalk w(*this, true);
    walkNetemail(w, m_netemail, channels(m_devices.sensors), channels(m_devices.videos));
}

// ---- NETCONTROL ----

PropNetControlItem TProperty::makeDefaultNetctrlItem() const
{
    const PropDefault &def = m_default;
    // The factory frame rates depend on the unit's camera count, 0..16.
    const int cams = channels(m_devices.videos);
    PropNetControlItem it;
    memset(&it, 0, sizeof it);
    it.enable = 1;
    it.hiRes = static_cast<unsigned char>(def.net_high_ridx);
    it.hiFps = static_cast<unsigned char>(def.net_high_fidx[cams]);
    it.hiQuality = static_cast<unsigned char>(def.net_high_qual);
    it.loRes = 0;
    it.loFps = static_cast<unsigned char>(def.net_low_fidx[cams]);
    it.loQuality = static_cast<unsigned char>(def.net_low_qual);
    return it;
}

void TProperty::setDefaultNetctrl()
{
    PropNetControl &c = m_netctrl;
    memset(&c, 0, sizeof c);
    const PropNetControlItem it = makeDefaultNetctrlItem();
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        c.streamOn[i] = 1;
        c.streams[i] = it;
        c.extra[i] = 0;
    }
}

void TProperty::loadNetctrl()
{
    // Cameras the unit does not have keep the factory values, so that two
    // stores loaded from one file always hold the same record.
    setDefaultNetctrl();
    PropNetControl &c = m_netctrl;
    PropAvcCaps caps;
    memset(&caps, 0, sizeof caps);
    DeviceCaps::get(nullptr, &caps, nullptr);
    const int numNridx = qBound(0, caps.num_nridx, int(DAL_AVC_MAX_NRIDX));
    const int numFidx = qBound(0, caps.num_fidx, int(DAL_AVC_MAX_FIDX));
    const bool oem4 = TDefault::currentOem() == 4;

    const int cams = channels(m_devices.videos);
    const PropNetControlItem factory = makeDefaultNetctrlItem();
    for (int i = 0; i < cams; ++i) {
        int n[NC_COUNT];
        lineNumbers(1, factory, 0, n);
        parseLine(Ini::readText(*this, Ini::key("data%02d", i), QByteArray()).left(1023), n);
        PropNetControlItem &it = c.streams[i];
        it = factory;
        c.streamOn[i] = n[NC_ON];
        it.hiRes = oem4 ? 0 : indexBelow(n[NC_HIRES], numNridx, 0);
        it.hiQuality = indexBelow(n[NC_HIQUAL], s_qualityChoices, 0);
        it.hiFps = indexBelow(n[NC_HIFPS], numFidx, factory.hiFps);
        c.extra[i] = n[NC_EXTRA];
        it.loRes = 0;
        it.loQuality = indexBelow(n[NC_LOQUAL], s_qualityChoices, 0);
        it.loFps = indexBelow(n[NC_LOFPS], numFidx, factory.loFps);
    }

    // Frame budget of each encoder chip over the cameras it serves.  Only
    // cameras the unit has send streams; a chip past the 16 cameras of the
    // record serves none of them.
    const double budget = caps.nridx[0][0].max_fps_per_chip;
    const double lowRatio = caps.nridx[0][qMax(numNridx - 1, 0)].ratio;
    const qint64 perChip = qMax(caps.num_cam_per_chip, 0);
    bool over = false;
    for (int chip = 0; chip < qMin(caps.num_chip, int(PROP_MAX_CH)); ++chip) {
        double load = 0.0;
        for (qint64 cam = chip * perChip; cam < (chip + 1) * perChip && cam < cams; ++cam) {
            if (!c.streamOn[cam] || m_camera.data[cam].disableOn)
                continue;
            const PropNetControlItem &it = c.streams[cam];
            const int hiStep = it.hiFps < numFidx ? it.hiFps : 1;
            const int loStep = it.loFps < numFidx ? it.loFps : 1;
            load += caps.nridx[0][it.hiRes].ratio * caps.fidx2fps[hiStep];
            load += caps.fidx2fps[loStep] * lowRatio;
        }
        qDebug("loadNetctrl.. i:%d ffps:%.1f tftp:%.1f", chip, load, budget);
        if (load > budget)
            over = true;
    }
    if (over)
        setDefaultNetctrl();
}

void TProperty::saveNetctrl()
{
    const PropNetControl &c = m_netctrl;
    for (int i = 0; i < channels(m_devices.videos); ++i) {
        int n[NC_COUNT];
        lineNumbers(c.streamOn[i], c.streams[i], c.extra[i], n);
        setValue(Ini::key("data%02d", i), Ini::numberRow(n, NC_COUNT, "%02d"));
    }
}
