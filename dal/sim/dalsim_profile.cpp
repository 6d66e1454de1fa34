/*
 * Describes the simulated board and turns that description into the capability structures the
 * device interface hands out. Profile::builtin supplies the starting values, load lays an INI
 * scenario over them, and the fill methods and bitrate compute their results from the fields
 * without changing them. Reader checks each scenario value before storing it; a bad one is
 * reported and the earlier value stays, so load must run on a profile that already holds usable
 * values. The order of the reads in load matters, because some fields take their default from ones
 * read before them.
 */
#include "dalsim_profile.h"
#include "dalsim_scenariofile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// One row of kZones. Its position there is the index that fillTz publishes and DalSysGetTzByDisp
// returns, so a row inserted in the middle renumbers those after it.
struct TzDef {
    const char *name;
    int offset;   // minutes east of UTC
    int dst;
};
// Display names live as long as the library (TzItem points at them).
const TzDef kZones[] = {
    {"GMT-12:00 Eniwetok, Kwajalein", -720, 0},
    {"GMT-11:00 Midway Island, Samoa", -660, 0},
    {"GMT-10:00 Hawaii", -600, 0},
    {"GMT-09:00 Alaska", -540, 1},
    {"GMT-08:00 Pacific Time (US & Canada)", -480, 1},
    {"GMT-07:00 Mountain Time (US & Canada)", -420, 1},
    {"GMT-06:00 Central Time (US & Canada)", -360, 1},
    {"GMT-05:00 Eastern Time (US & Canada)", -300, 1},
    {"GMT-04:00 Atlantic Time (Canada)", -240, 1},
    {"GMT-03:30 Newfoundland", -210, 1},
    {"GMT-03:00 Buenos Aires, Georgetown", -180, 0},
    {"GMT-02:00 Mid-Atlantic", -120, 1},
    {"GMT-01:00 Azores, Cape Verde Is.", -60, 1},
    {"GMT+00:00 Greenwich Mean Time: London", 0, 1},
    {"GMT+01:00 Amsterdam, Berlin, Rome", 60, 1},
    {"GMT+01:00 Paris, Madrid, Brussels", 60, 1},
    {"GMT+02:00 Athens, Istanbul, Helsinki", 120, 1},
    {"GMT+02:00 Cairo", 120, 0},
    {"GMT+03:00 Moscow, St. Petersburg", 180, 0},
    {"GMT+03:30 Tehran", 210, 0},
    {"GMT+04:00 Abu Dhabi, Muscat", 240, 0},
    {"GMT+05:00 Islamabad, Karachi", 300, 0},
    {"GMT+05:30 Calcutta, Mumbai, New Delhi", 330, 0},
    {"GMT+06:00 Almaty, Dhaka", 360, 0},
    {"GMT+07:00 Bangkok, Hanoi, Jakarta", 420, 0},
    {"GMT+08:00 Beijing, Hong Kong, Singapore", 480, 0},
    {"GMT+09:00 Seoul", 540, 0},
    {"GMT+09:00 Osaka, Sapporo, Tokyo", 540, 0},
    {"GMT+09:30 Adelaide", 570, 1},
    {"GMT+10:00 Canberra, Melbourne, Sydney", 600, 1},
    {"GMT+11:00 Magadan, Solomon Is.", 660, 0},
    {"GMT+12:00 Auckland, Wellington", 720, 1},
};

// The text goes to the Qt log in any case, and also to w when the caller passed a list.
void warn(std::vector<std::string> *w, const std::string &text)
{
    qWarning("dalsim: %s", text.c_str());
    if (w)
        w->push_back(text);
}

// A value as one text (QSettings splits comma lists into string lists).
QString textValue(const QSettings &s, const QString &key)
{
    QVariant v = s.value(key);
    // A value such as 0,2,5 arrives as three strings and is joined again, so the list readers can
    // split it themselves and name the whole value in a warning.
    if (v.type() == QVariant::StringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString().trimmed();
}

// Reads typed values out of one scenario. Each reader leaves its field alone when the key is
// absent and stores only after the whole value has passed. It refers to the settings without
// owning them, so they must outlive it.
struct Reader {
    QSettings &s;
    std::string path;
    std::vector<std::string> *w;

    bool has(const char *key) const { return s.contains(QLatin1String(key)); }

    void bad(const char *key, const QString &value, const std::string &kept)
    {
        // The slash is replaced to turn board/cameras into [board] cameras. A key without a slash
        // would make replace throw, so keys need their section.
        warn(w, "scenario " + path + ": [" + std::string(key).replace(std::string(key).find('/'), 1, "] ") +
                    "=\"" + value.toStdString() + "\" is malformed or out of range; keeping " + kept);
    }

    // Both limits are inclusive. The field must hold its default beforehand, since that is what
    // stays, and what the warning quotes, when the value is refused.
    void integer(const char *key, int lo, int hi, int *field)
    {
        if (!has(key))
            return;
        QString t = textValue(s, QLatin1String(key));
        bool ok = false;
        int v = t.toInt(&ok);
        if (!ok || v < lo || v > hi)
            return bad(key, t, std::to_string(*field));
        *field = v;
    }

    void real(const char *key, double lo, double hi, double *field)
    {
        if (!has(key))
            return;
        QString t = textValue(s, QLatin1String(key));
        bool ok = false;
        double v = t.toDouble(&ok);
        if (!ok || v < lo || v > hi)
            return bad(key, t, std::to_string(*field));
        *field = v;
    }

    // maxLen counts UTF-8 bytes, not characters. An empty value is refused, so a scenario cannot
    // blank a text.
    void text(const char *key, size_t maxLen, std::string *field)
    {
        if (!has(key))
            return;
        QString t = textValue(s, QLatin1String(key));
        QByteArray b = t.toUtf8();
        if (b.isEmpty() || (size_t)b.size() > maxLen)
            return bad(key, t, "\"" + *field + "\"");
        *field = b.toStdString();
    }

    // One bad entry rejects the whole list. Empty parts are skipped, so 0,,3 gives 0 and 3, and an
    // empty value replaces the field with an empty list.
    void intList(const char *key, int lo, int hi, std::vector<int> *field)
    {
        if (!has(key))
            return;
        QString t = textValue(s, QLatin1String(key));
        std::vector<int> out;
        for (const QString &part : t.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            int v = part.trimmed().toInt(&ok);
            if (!ok || v < lo || v > hi)
                return bad(key, t, "the built-in list");
            out.push_back(v);
        }
        *field = out;
    }

    // "WxH" or "WxH@HZ" entries; minCount..maxCount of them.
    void sizes(const char *key, int minCount, int maxCount, std::vector<OutRes> *field)
    {
        if (!has(key))
            return;
        QString t = textValue(s, QLatin1String(key));
        std::vector<OutRes> out;
        for (const QString &part : t.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            int w = 0, h = 0;
            double hz = 60.0;
            QByteArray b = part.trimmed().toLatin1();
            char tail = 0;
            // The rate is optional: 1280x720 converts two fields and 1280x720@50 three. Anything
            // after the rate lands in tail and makes n 4, which the check below refuses.
            int n = std::sscanf(b.constData(), "%dx%d@%lf%c", &w, &h, &hz, &tail);
            if (n == 2)
                hz = 60.0;
            if ((n != 2 && n != 3) || w < 320 || w > 4096 || h < 240 || h > 2160 || hz < 1 || hz > 240)
                return bad(key, t, "the built-in list");
            out.push_back(OutRes{w, h, hz});
        }
        // A minCount of 0 lets an empty value clear the list, as load allows for output/hdspot.
        if ((int)out.size() < minCount || (int)out.size() > maxCount)
            return bad(key, t, "the built-in list");
        *field = out;
    }
};

} // namespace

// Copies the scenario to a temporary file and opens the settings on that copy, so QSettings does
// not work on the caller's file.
ScenarioFile::ScenarioFile(const QString &path)
    : m_copy(QDir::tempPath() + QStringLiteral("/dalsim-scenario-XXXXXX.ini"))
{
    QFile in(path);
    const QFileInfo fi(path);
    if (fi.isFile() && in.open(QIODevice::ReadOnly) && m_copy.open()) {
        const QByteArray text = in.readAll();
        // The flush matters because QSettings opens the copy by name and would miss bytes still
        // buffered. A read error or a short write leaves the scenario marked unreadable.
        m_readable = in.error() == QFileDevice::NoError && m_copy.write(text) == text.size() && m_copy.flush();
    }
    m_settings.reset(new QSettings(m_readable ? m_copy.fileName() : QString(), QSettings::IniFormat));
}

Profile Profile::builtin()
{
    Profile p;
    p.outRes = {{1280, 720, 60.0}, {1920, 1080, 60.0}, {1024, 768, 60.0}, {1280, 1024, 60.0}};
    // The layouts depend on the camera count, so load computes them again once it has read its
    // own.
    p.layouts = offeredLayouts(p.cameras);
    // The first entry must stand for no driver: fillPtz gives index 0 no baud rate and no presets,
    // whatever its name.
    p.ptzDrivers = {"None", "PELCO-D", "PELCO-P", "SAMSUNG-E", "LG-MULTIX", "HONEYWELL", "AD-MATRIX"};
    return p;
}

// Returns false only when the file cannot be read, and then the profile is unchanged. Bad values
// produce warnings but still return true.
bool Profile::load(const char *path, std::vector<std::string> *warnings)
{
    ScenarioFile scenario(QString::fromLocal8Bit(path));
    if (!scenario.readable()) {
        warn(warnings, std::string("scenario ") + path + " cannot be read; using the built-in profile");
        return false;
    }
    QSettings &s = scenario.settings();
    if (s.status() != QSettings::NoError)
        warn(warnings, std::string("scenario ") + path + ": INI format error; keys read so far are used");
    Reader r{s, path, warnings};

    r.text("board/model", 255, &model);
    r.text("board/board", 511, &board);
    r.integer("board/cameras", 1, 16, &cameras);
    layouts = offeredLayouts(cameras);   // unless [output] layouts names them
    // A board named by its camera count has an audio input and a sensor
    // input per camera unless the scenario names those counts as well.
    if (r.has("board/cameras")) {
        // With cameras at 8 both counts become 8, and a board/audios of 4 read below then lowers
        // audios alone. A refused camera count still gets here and uses the count that was kept.
        audios = cameras;
        sensors = cameras;
    }
    r.integer("board/audios", 0, 16, &audios);
    r.integer("board/sensors", 0, 16, &sensors);
    r.integer("board/relays", 0, 16, &relays);
    // Alarms follow the relay count even when the scenario names neither; only board/alarms
    // separates them.
    alarms = relays;
    r.integer("board/alarms", 0, 16, &alarms);
    // A model with eSATA ports has four internal slots and six behind
    // each port unless the scenario names the slot count itself.
    r.integer("board/esata", 0, 2, &esata);
    // One port gives 10 slots and two give 16, the highest count board/disks accepts.
    if (esata > 0 && !r.has("board/disks"))
        disks = 4 + 6 * esata;
    r.integer("board/disks", 0, 16, &disks);
    r.integer("board/serial", 0, 4, &serial);
    if (r.has("board/mac")) {
        QString t = textValue(s, QStringLiteral("board/mac"));
        unsigned v[6];
        char tail = 0;
        QByteArray b = t.toLatin1();
        // Exactly six conversions are wanted: a character after the last pair fills tail and makes
        // seven. The numbers only prove the form; the text itself is kept, in lower case.
        if (std::sscanf(b.constData(), "%2x:%2x:%2x:%2x:%2x:%2x%c", &v[0], &v[1], &v[2], &v[3], &v[4],
                        &v[5], &tail) == 6)
            mac = b.toLower().toStdString();
        else
            r.bad("board/mac", t, mac);
    }

    if (r.has("video/standard")) {
        QString t = textValue(s, QStringLiteral("video/standard")).toLower();
        if (t == QLatin1String("pal"))
            pal = true;
        else if (t == QLatin1String("ntsc"))
            pal = false;
        else
            r.bad("video/standard", t, pal ? "pal" : "ntsc");
    }
    // Entries count cameras from 0 and are not compared with the camera count.
    r.intList("video/nosignal", 0, 15, &noSignal);
    r.intList("video/hd", 0, 15, &hdCams);

    r.integer("encoder/chips", 1, 8, &chips);
    r.integer("encoder/fps_per_chip", 1, 1000, &fpsPerChip);
    r.integer("encoder/md_rows", 1, 32, &mdRows);
    r.integer("encoder/md_cols", 1, 32, &mdCols);

    r.sizes("output/resolutions", 1, DAL_VOUT_MAX_RES, &outRes);
    if (r.has("output/layouts")) {
        std::vector<int> cells;
        std::vector<int> ids;
        // The scenario lists cell counts, which are translated below into layout ids for this
        // number of cameras. If intList refuses the value, cells stays empty and the earlier
        // layouts remain.
        r.intList("output/layouts", 1, 32, &cells);
        for (int c : cells) {
            int id = layoutIdForCells(c, cameras);
            if (id < 0) {
                // Clearing the ids makes the check after the loop fail, so one unknown cell count
                // discards the whole list instead of leaving the part before it.
                ids.clear();
                r.bad("output/layouts", textValue(s, QStringLiteral("output/layouts")), "the built-in list");
                break;
            }
            ids.push_back(id);
        }
        if (!ids.empty() && ids.size() <= DAL_VOUT_MAX_LAYOUT)
            layouts = ids;
    }
    bool hadCpu = r.has("board/cpu");
    r.sizes("output/hdspot", 0, DAL_VOUT_MAX_RES, &hdspot);
    // fillVout publishes the hdspot sizes only when cpu is 2, so naming some raises it. A scenario
    // that names board/cpu itself decides alone.
    if (!hadCpu && !hdspot.empty())
        cpu = 2;
    r.integer("board/cpu", 0, 2, &cpu);
    r.real("output/max_zoom", 1.0, 16.0, &maxZoom);
    r.integer("output/osd_alpha", 0, 1, &osdAlpha);

    if (r.has("ptz/drivers")) {
        QString t = textValue(s, QStringLiteral("ptz/drivers"));
        std::vector<std::string> names;
        bool ok = true;
        // The loop runs on after a bad name, but ok then rejects the list as a whole. The limit of
        // 31 is in UTF-8 bytes.
        for (const QString &part : t.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            QByteArray b = part.trimmed().toUtf8();
            if (b.isEmpty() || b.size() > 31)
                ok = false;
            names.push_back(b.toStdString());
        }
        if (!ok || names.empty() || names.size() > DAL_PTZ_MAX_DRIVER)
            r.bad("ptz/drivers", t, "the built-in list");
        else
            ptzDrivers = names;
    }
    // Reader stores into an int, so the flag goes through one and keeps its value when the key is
    // absent or bad.
    int u = usb ? 1 : 0;
    r.integer("storage/usb", 0, 1, &u);
    usb = u != 0;
    r.integer("storage/mirror", 0, 1, &mirror);
    r.intList("storage/unformatted", 0, 15, &unformatted);
    r.integer("storage/optical", -1, 15, &optical);
    r.intList("storage/smart_fail", 0, 15, &smartFail);
    r.intList("storage/hot", 0, 15, &hot);
    r.intList("storage/empty", 0, 15, &empty);
    static const char *const services[4] = {"network/ddns", "network/upnp", "network/email", "network/ntp"};
    for (int i = 0; i < 4; ++i) {
        if (!r.has(services[i]))
            continue;
        const QString t = textValue(s, QString::fromLatin1(services[i])).toLower();
        // networkFromProfile copies these numbers unchanged into the device state, where they are
        // compared with the DALSIM_ outcome constants, so the two must agree.
        const int v = t == QLatin1String("ok") ? 0 : t == QLatin1String("fail") ? 1
                    : t == QLatin1String("silent") ? 2 : t == QLatin1String("refuse") ? 3 : -1;
        if (v < 0)
            r.bad(services[i], t, "ok");
        else
            nese[i] = v;
    }
    r.integer("network/ntp_offset", -86400 * 366, 86400 * 366, &ntpOffset);
    r.integer("network/clients", 0, 50, &clients);
    return true;
}

void Profile::fillDal(PropDalCaps *d) const
{
    std::memset(d, 0, sizeof *d);
    d->capsWord0 = 0x0100;                 // library interface version
    d->capsWord1 = 0;
    std::snprintf(d->model, sizeof d->model, "%s", model.c_str());
    std::snprintf(d->board, sizeof d->board, "%s", board.c_str());
    d->num_vin = cameras;
    d->num_ain = audios;
    d->num_aout = audios > 0 ? 1 : 0;
    // The same rule sets num_out in fillVout; change both together.
    d->num_vout = cpu == 2 ? 3 : cpu == 1 ? 2 : 1;
    d->num_sensor = sensors;
    d->num_relay = relays;
    d->num_alarm = alarms;
    d->num_storage = disks;
    d->num_esata = esata;
    d->rs232 = serial;
    d->cpu = cpu;
}

void Profile::fillAvc(PropAvcCaps *a, bool palStd) const
{
    std::memset(a, 0, sizeof *a);
    const int full = palStd ? 25 : 30;
    const int h0 = palStd ? 576 : 480;
    // fpsPerChip is given for 30 frames a second. PAL scales it by 25/30, multiplying first to
    // keep precision: 240 becomes 200.
    const int perChip = palStd ? fpsPerChip * 25 / 30 : fpsPerChip;
    a->num_chip = chips;
    // Rounds up so that no camera is left without a chip: 16 cameras on 3 chips give 6. chips must
    // not be 0.
    a->num_cam_per_chip = (cameras + chips - 1) / chips;

    a->num_vridx = 3;
    const PropAvcSize vr[3] = {{960, h0}, {1280, 720}, {1920, 1080}};
    for (int i = 0; i < 3; ++i)
        a->vridx[i] = vr[i];

    const PropAvcSize rr[3] = {{960, h0}, {960, h0 / 2}, {480, h0 / 2}};
    const double rratio[3] = {1.0, 0.5, 0.25};
    a->num_rridx = 3;
    for (int i = 0; i < 3; ++i) {
        PropAvcRes &e = a->rridx[i];
        e.xres = rr[i].xres;
        e.yres = rr[i].yres;
        e.ratio = rratio[i];
        // A smaller picture costs a fraction of a full one, so the rate grows by its inverse: 240
        // at a ratio of 0.25 gives 960.
        e.max_fps_per_chip = (int)(perChip / rratio[i]);
        e.max_fps = e.max_fps_per_chip * chips;
    }

    // Network streams: per input row, two main-stream sizes and the low stream.
    a->num_nridx = 3;
    const double area0 = 960.0 * h0;
    for (int row = 0; row < a->num_vridx; ++row) {
        const PropAvcSize cols[3] = {vr[row], {vr[row].xres / 2, vr[row].yres / 2}, {352, palStd ? 288 : 240}};
        for (int c = 0; c < 3; ++c) {
            PropAvcRes &e = a->nridx[row][c];
            e.xres = cols[c].xres;
            e.yres = cols[c].yres;
            // The cost is the picture's area relative to 960 by h0, to three decimals. For NTSC
            // 1280x720 gives 2.0, and 352x240 gives 0.183.
            e.ratio = std::round(e.xres * (double)e.yres / area0 * 1000.0) / 1000.0;
            // Network streams get half the chip's rate, halved as an integer. With perChip at 240,
            // a ratio of 2.0 allows 60 and 0.183 allows 655.
            e.max_fps_per_chip = (int)(perChip / 2 / e.ratio);
            e.max_fps = e.max_fps_per_chip * chips;
        }
    }

    // Both tables have the same length and end at the full rate, so a rate index stays valid when
    // the standard changes.
    const double ntsc[10] = {1, 2, 3, 4, 5, 6, 7.5, 10, 15, 30};
    const double palf[10] = {1, 2, 3, 4, 5, 6, 6.25, 8.33, 12.5, 25};
    a->num_fidx = 10;
    for (int i = 0; i < 10; ++i)
        a->fidx2fps[i] = palStd ? palf[i] : ntsc[i];

    a->ref_fps = full;
    a->md_row = mdRows;
    a->md_col = mdCols;
    // DalVinSetPrivacy accepts box indexes below this same count.
    a->num_privacy = 4;
    a->privacy_cx = 0.5;
    a->privacy_cy = 0.5;
}

void Profile::fillVout(VoutCaps *v) const
{
    std::memset(v, 0, sizeof *v);
    v->num_out = cpu == 2 ? 3 : cpu == 1 ? 2 : 1;
    int n = std::min<int>((int)outRes.size(), DAL_VOUT_MAX_RES);
    v->num_res = n;
    v->num_scr = n;
    for (int i = 0; i < n; ++i) {
        v->xres[i] = outRes[i].w;
        v->yres[i] = outRes[i].h;
        v->hz[i] = outRes[i].hz;
        v->scr_w[i] = outRes[i].w;
        v->scr_h[i] = outRes[i].h;
    }
    int nl = std::min<int>((int)layouts.size(), DAL_VOUT_MAX_LAYOUT);
    v->num_layout = nl;
    for (int i = 0; i < nl; ++i)
        v->layout[i] = layouts[i];
    v->max_zoom = maxZoom;
    v->osd_alpha = osdAlpha;
    // Sizes can be present although board/cpu names a smaller value; they are then held back here.
    int nh = cpu == 2 ? std::min<int>((int)hdspot.size(), DAL_VOUT_MAX_RES) : 0;
    v->num_hdspot_res = nh;
    for (int i = 0; i < nh; ++i) {
        v->hdspot_xres[i] = hdspot[i].w;
        v->hdspot_yres[i] = hdspot[i].h;
    }
}

void Profile::fillTz(TzCaps *t) const
{
    std::memset(t, 0, sizeof *t);
    int n = std::min<int>((int)(sizeof kZones / sizeof kZones[0]), DAL_TZ_MAX);
    t->cnt = n;
    for (int i = 0; i < n; ++i) {
        t->tz[i].disp = kZones[i].name;
        t->tz[i].offset = kZones[i].offset;
        t->tz[i].index = i;
        t->tz[i].dst = kZones[i].dst;
    }
}

void Profile::fillPtz(PtzCaps *p) const
{
    std::memset(p, 0, sizeof *p);
    int n = std::min<int>((int)ptzDrivers.size(), DAL_PTZ_MAX_DRIVER);
    p->cnt = n;
    for (int i = 0; i < n; ++i) {
        PtzDrvInfo &d = p->drv[i];
        std::snprintf(d.name, sizeof d.name, "%s", ptzDrivers[i].c_str());
        // The protocol number is the position in the list, so a scenario that reorders the drivers
        // renumbers them.
        d.proto = i;
        d.baud = i ? 2 : 0;            // 9600
        d.max_preset = i ? 32 : 0;
        std::snprintf(d.desc, sizeof d.desc, "%s protocol", i ? ptzDrivers[i].c_str() : "no");
    }
}

void Profile::fillDisks(DiskInfo *d) const
{
    std::memset(d, 0, sizeof *d);
    for (int i = 0; i < disks && i < 16; ++i) {
        // An empty slot stays zeroed and the later disks keep their place: with slot 1 empty, slot
        // 2 is still /dev/sdc.
        if (std::find(empty.begin(), empty.end(), i) != empty.end())
            continue;
        DiskInfoItem &e = d->disk[i];
        std::snprintf(e.dev, sizeof e.dev, "/dev/sd%c", 'a' + i);
        std::snprintf(e.model, sizeof e.model, "SIM-HDD %dTB", i == 0 ? 2 : 1);
        std::snprintf(e.serial, sizeof e.serial, "SIM%08d", 1000 + i);
        e.kind = 1;
        e.state = 1;
        // The cast comes first so the product is computed in 64 bits; 2000 times a thousand
        // million does not fit an int.
        e.size = (int64_t)(i == 0 ? 2000 : 1000) * 1000 * 1000 * 1000;
        // Two binary gigabytes are held back from the size. A 1 TB disk has a capacity of
        // 997852516352 bytes, a quarter of it used, and used plus free gives exactly the capacity.
        e.capacity = e.size - (int64_t)2 * 1024 * 1024 * 1024;
        e.used = e.capacity / 4;
        e.free_bytes = e.capacity - e.used;
        e.temp = 36 + i;
    }
}

void Profile::fillBackup(BackupDevInfo *b) const
{
    std::memset(b, 0, sizeof *b);
    BackupMediumInfo &cd = b->bd[0];
    std::snprintf(cd.name, sizeof cd.name, "%s", "CD/DVD");
    cd.type = 0;                              // no optical drive on this board
    BackupMediumInfo &u = b->bd[1];
    std::snprintf(u.name, sizeof u.name, "%s", "USB");
    // Without a stick the entry keeps its name, but its type and sizes stay 0.
    if (usb) {
        std::snprintf(u.model, sizeof u.model, "%s", "SIM USB Flash 8GB");
        std::snprintf(u.dev, sizeof u.dev, "%s", "/dev/sdq1");
        u.type = 2;
        u.mount = 0;
        u.total_size = (int64_t)8 * 1000 * 1000 * 1000;
        u.used_size = (int64_t)1 * 1000 * 1000 * 1000;
    }
}

void Profile::fillDbAvc(DbAvcInfo *a, bool palStd) const
{
    PropAvcCaps caps;
    fillAvc(&caps, palStd);
    std::memset(a, 0, sizeof *a);
    a->num_fidx = caps.num_fidx;
    for (int i = 0; i < caps.num_fidx && i < 60; ++i)
        a->fps_milli[i] = (int)std::lround(caps.fidx2fps[i] * 1000.0);
    a->num_ridx = caps.num_rridx;
    for (int r = 0; r < caps.num_rridx && r < 8; ++r) {
        a->xres[r] = caps.rridx[r].xres;
        a->yres[r] = caps.rridx[r].yres;
    }
}

// Bits per second of one stream: about 2 Mbit/s at the first resolution,
// 30 fps and the best quality.
int Profile::bitrate(int ridx, int fidx, int quality, bool palStd, bool net) const
{
    PropAvcCaps caps;
    fillAvc(&caps, palStd);
    // Indexes outside the tables give -1, while quality is clamped to 0..3 further down.
    if (fidx < 0 || fidx >= caps.num_fidx)
        return -1;
    double ratio;
    if (net) {
        if (ridx < 0 || ridx >= caps.num_nridx)
            return -1;
        // Network costs come from input row 0 whatever the camera delivers; ridx picks only the
        // column.
        ratio = caps.nridx[0][ridx].ratio;
    } else {
        if (ridx < 0 || ridx >= caps.num_rridx)
            return -1;
        ratio = caps.rridx[ridx].ratio;
    }
    static const double q[4] = {0.4, 0.6, 0.8, 1.0};
    double qf = q[std::max(0, std::min(3, quality))];
    // For NTSC, ratio 0.5 at the best quality and 15 frames a second gives 2000000 * 0.5 * 15 / 30
    // = 500000.
    return (int)(2000000.0 * ratio * qf * caps.fidx2fps[fidx] / 30.0);
}

