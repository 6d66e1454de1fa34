// Settings pushes of the cameras (privacy masks, motion detection), the
// control devices, audio, POS inputs, event links, network streams, the
// video standard and the clock.
#include "tdvrapi.h"

#include "tdefault.h"
#include "tdvrapi_p.h"
#include "tquickopt.h"

#include <QDebug>
#include <QtMath>

#include <cstring>
#include <ctime>

namespace {

// The privacy grid: 16 rows of 22 cells, one row word each.
const int kPrivacyRows = 16;
const int kPrivacyCols = 22;
// The low 22 bits, 0x3fffff. Stray bits above column 21 are dropped, as they would widen the box
// beyond the grid.
const unsigned int kPrivacyColMask = (1u << kPrivacyCols) - 1;

// Choices of the option lists the POS and control-device settings index.
const int kPosBaudChoices = 6;      // IDX_DATA_BAUDRATE
const int kPosLineChoices = 5;      // IDX_DATA_POS_LINES: 0..4
const int kControlIdChoices = 99;   // IDX_DATA_CTRL_ID: 01..99

template <class T>
T *groupOf(int idx, int copy)
{
    return static_cast<T *>(g_config->getgroup(idx, copy ? 1 : 0));
}

// A fixed-size text field as a terminated text.
template <int N>
QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, int(qstrnlen(field, N)));
}

// At most N - 1 bytes are copied into the zeroed field, so the result is terminated even if the
// source is not: ten characters into a field of 8 leave the first seven.
template <int N>
void putText(char (&dst)[N], const char *src, int srcSize)
{
    memset(dst, 0, N);
    const int n = qMin(int(qstrnlen(src, srcSize)), N - 1);
    memcpy(dst, src, n);
}

} // namespace

// ---- privacy masks ----

void TDVRAPI::setPrivacy(int ch, int copy)
{
    const PropPrivate *prv = groupOf<PropPrivate>(IDX_PROP_PRIVATE, copy);
    const int videos = numVideos();
    // A channel beyond the video inputs is ignored, while a negative one stands for every input.
    if (ch >= videos)
        return;
    const int first = ch < 0 ? 0 : ch;
    const int end = ch < 0 ? videos : ch + 1;
    for (int i = first; i < end; ++i) {
        // Bounding box of every masked cell.
        int top = -1, bottom = -1, left = kPrivacyCols, right = -1;
        for (int r = 0; r < kPrivacyRows; ++r) {
            const unsigned int row = prv->mask[i][r] & kPrivacyColMask;
            if (!row)
                continue;
            if (top < 0)
                top = r;
            bottom = r;
            // The lowest set bit is the leftmost masked column and the highest the rightmost: row
            // 0x30 gives 4 and 5. Empty rows must be skipped first, because both builtins are
            // undefined for zero.
            left = qMin(left, __builtin_ctz(row));
            right = qMax(right, 31 - __builtin_clz(row));
        }
        double x = 0, y = 0, w = 0, h = 0;
        // Both edges belong to the box, hence the + 1: columns 4 to 5 give x = 4/22 and w = 2/22.
        // Without a masked cell the four values stay 0, which sends an empty box.
        if (top >= 0) {
            x = double(left) / kPrivacyCols;
            y = double(top) / kPrivacyRows;
            w = double(right - left + 1) / kPrivacyCols;
            h = double(bottom - top + 1) / kPrivacyRows;
        }
        qDebug("setPrivacy.. ch:%d dsx:%.1f dsy:%.1f dcx:%.1f dcy:%.1f", i, x, y, w, h);
        DalVinSetPrivacy(i, 0, x, y, w, h);
    }
}

// ---- motion detection ----

// Sensitivity and, unless masks is false, the 128-byte mask of camera ch,
// or of every camera when ch < 0.
static void pushMotion(int ch, int copy, bool masks)
{
    const PropMotion *md = groupOf<PropMotion>(IDX_PROP_MOTION, copy);
    const int videos = TDVRAPI::numVideos();
    if (ch >= videos)
        return;
    const int first = ch < 0 ? 0 : ch;
    const int end = ch < 0 ? videos : ch + 1;
    for (int i = first; i < end; ++i) {
        const PropMotionItem &item = md->data[i];
        // The mask goes to the device as a bare pointer without a length, so a change of its size
        // has to stop the build.
        static_assert(sizeof item.mask == 128, "motion mask");
        // The setting is an index into the option list; the device gets the value behind it.
        const int sens = g_config->getvaluefromindex(IDX_DATA_MOTION_SENS, item.sens);
        DalVinSetMd(i, sens, masks ? reinterpret_cast<const unsigned char *>(item.mask) : nullptr);
    }
}

void TDVRAPI::motionSetdevice(int copy)
{
    pushMotion(-1, copy, true);
}

void TDVRAPI::setMotion(int ch)
{
    pushMotion(ch, 0, true);
}

void TDVRAPI::setMotionSens(int ch)
{
    pushMotion(ch, 0, false);
}

// At most one camera has its trace on. A channel that matches no input, such as -1, switches it
// off on every input.
void TDVRAPI::setMotionTrace(int ch)
{
    setMotionState(nullptr);
    const int videos = numVideos();
    for (int i = 0; i < videos; ++i)
        DalVinSetMdTrace(i, i == ch ? 1 : 0);
}

// ---- control devices ----

void TDVRAPI::controlSetdevice()
{
    const PropControl *c = workGroup<PropControl>(IDX_PROP_CONTROL);
    const int id = g_config->getvaluefromindex(IDX_DATA_REMOTE_ID, c->dvrid);
    const int result = DalIoSetRmc(id, 128);
    DalIoSetBuzzer(c->keybuzzer ? 1 : 0);
    qDebug("DalIoSetRmcId => %d, id:%d", result, id);

    const int oem = TDefault::currentOem();
    // Edition 6 sends keyboard type 1 and edition 12 type 2, or 0 when none is selected. The id is
    // an index from 0 to 98 sent as 1 to 99; one outside that range is sent as 1.
    if (oem == 6 || oem == 12)
        DalKbdSet(c->control ? (oem == 6 ? 1 : 2) : 0,
                  (c->controlid >= 0 && c->controlid < kControlIdChoices ? c->controlid : 0) + 1, 2);
}

// ---- audio ----

void TDVRAPI::audioSetdevice()
{
    const PropAudio *a = workGroup<PropAudio>(IDX_PROP_AUDIO);
    const int out = g_config->getvaluefromindex(IDX_DATA_AUDIO_CH, a->out);
    const int result = DalAoutSet(out);
    qDebug("DalAoutSet => %d, aout:%d", result, out);

    // An input linked to no camera of this unit is linked to none.
    const int videos = numVideos();
    // The call takes no count, so the entries past PROP_MAX_CH are filled with -1 as well.
    int links[32];
    for (int i = 0; i < 32; ++i)
        links[i] = -1;
    for (int i = 0; i < PROP_MAX_CH; ++i)
        links[i] = a->in[i] >= 0 && a->in[i] < videos ? a->in[i] : -1;
    DalAinLink(links);
}

void TDVRAPI::setAout(int ch)
{
    DalAoutSet(ch);
}

// ---- POS text inputs ----

void TDVRAPI::scanPos()
{
    // Cleared first so that results of an earlier scan cannot pass for new ones.
    memset(m_posScan, 0, sizeof m_posScan);
    DalPosScan(m_posScan);
}

void TDVRAPI::posSetdevice()
{
    const PropPos *pos = workGroup<PropPos>(IDX_PROP_POS);
    PosCfg cfg;
    memset(&cfg, 0, sizeof cfg);
    // The slots come from a settings file: a camera, baud rate or line
    // count outside its option list is its list's first choice (camera off).
    const int videos = numVideos();
    for (int i = 0; i < PROP_MAX_POS; ++i) {
        const PropPosItem &s = pos->s[i];
        PosCfgItem &d = cfg.port[i];
        d.baudrate = s.baudrate >= 0 && s.baudrate < kPosBaudChoices ? s.baudrate : 0;
        // The setting counts cameras from 1 and the device from 0: 3 becomes 2, while 0 or a
        // number above the inputs becomes -1.
        d.channel = s.channel >= 1 && s.channel <= videos ? s.channel - 1 : -1;
        putText(d.ta_start, s.ta_start, sizeof s.ta_start);
        putText(d.ta_end, s.ta_end, sizeof s.ta_end);
        putText(d.ignore[0], s.ignore, sizeof s.ignore);
        putText(d.ignore[1], s.ignore2, sizeof s.ignore2);
        putText(d.ignore[2], s.ignore3, sizeof s.ignore3);
        putText(d.ignore[3], s.ignore4, sizeof s.ignore4);
        d.morelines = s.morelines >= 0 && s.morelines < kPosLineChoices ? s.morelines : 0;
    }

    // Edition 6: a selected system keyboard takes the first serial port.
    if (TDefault::currentOem() == 6) {
        PropDalCaps dal;
        memset(&dal, 0, sizeof dal);
        getCaps(&dal, nullptr, nullptr);
        // Port 0 loses its camera and its start and end texts, so it no longer serves as a POS
        // input. The other ports keep their settings.
        if (dal.rs232 > 0 && workGroup<PropControl>(IDX_PROP_CONTROL)->control > 0) {
            cfg.port[0].channel = -1;
            memset(cfg.port[0].ta_start, 0, sizeof cfg.port[0].ta_start);
            memset(cfg.port[0].ta_end, 0, sizeof cfg.port[0].ta_end);
        }
    }
    DalPosSet(&cfg);
}

// ---- event links of the remote clients ----

void TDVRAPI::eventinSetdevice()
{
    const PropEvent *ev = workGroup<PropEvent>(IDX_PROP_EVENT);
    const int videos = numVideos();
    unsigned int sen[32] = {};
    unsigned int md[32] = {};
    unsigned int ti[32] = {};
    for (int i = 0; i < videos; ++i) {
        for (int j = 0; j < videos; ++j) {
            // Value 1 sets only the sen bit, 2 only md, 4 only ti, and 3 sets the three together.
            // A row starting 1, 3, 0, 4 gives sen 0x3, md 0x2 and ti 0xa.
            const int v = ev->evts[i][j];
            const unsigned int bit = 1u << j;
            if (v == 1 || v == 3)
                sen[i] |= bit;
            if (v == 2 || v == 3)
                md[i] |= bit;
            if (v == 3 || v == 4)
                ti[i] |= bit;
        }
        qDebug("eventinSetdevice.. i:%d .event_sen_mask:%08x event_md_mask:%08x event_ti_mask:%08x",
               i, sen[i], md[i], ti[i]);
    }
    DalNetSetEventin(sen, md, ti);
}

// ---- network streams ----

void TDVRAPI::netctrlSetdevice()
{
    // The stream set-up depends on the capabilities, which is why changeAvcCaps calls this method
    // again after a switch.
    PropAvcCaps avc;
    memset(&avc, 0, sizeof avc);
    getCaps(nullptr, &avc, nullptr);
    EncnCfg cfg;
    buildEncnCfg(&avc, &cfg, workGroup<PropNetControl>(IDX_PROP_NETCONTROL),
                 groupOf<PropCamera>(IDX_PROP_CAMERA, 0)->data);
    DalEncnSetCfg(&cfg);
}

// ---- video standard ----

void TDVRAPI::changeAvcCaps(int force, int /*unused*/)
{
    const int oem = TDefault::currentOem();
    // These editions return before any query, even with force set.
    if (oem == 1 || oem == 2 || oem == 4 || oem == 6)
        return;

    PropDalCaps dal;
    PropAvcCaps avc;
    memset(&dal, 0, sizeof dal);
    memset(&avc, 0, sizeof avc);
    DalGetCaps(&dal, &avc);
    // A reference rate of 30 or 60 counts as NTSC, anything else as PAL.
    const int curNtsc = avc.ref_fps == 30 || avc.ref_fps == 60 ? 1 : 0;

    // The first camera with a signal decides; a failed query is no signal.
    int newNtsc = -1;
    const int inputs = qBound(0, dal.num_vin, 32);
    for (int ch = 0; ch < inputs && newNtsc < 0; ++ch) {
        VinInfo vin;
        memset(&vin, 0, sizeof vin);
        if (getVinInfo(ch, &vin) < 0 || vin.novideo)
            continue;
        newNtsc = isNtscRate(vin.fps) ? 1 : 0;
    }
    qDebug("changeAvcCaps.. force:%d cur_ntsc:%d new_ntsc:%d", force, curNtsc, newNtsc);
    // Without a signal newNtsc is -1 and never equals curNtsc, so the code goes on to the stored
    // standard.
    if (newNtsc == curNtsc && !force) {
        qDebug("changeAvcCaps.. same!!");
        return;
    }

    const bool storedPal = m_quickOpt->isPal();
    // With no signal, a stored PAL and a board running NTSC, the target is 0 and the board is
    // switched to PAL even without force.
    const int targetNtsc = newNtsc < 0 ? (storedPal ? 0 : 1) : newNtsc;
    if (!force && targetNtsc == curNtsc) {
        qDebug("changeAvcCaps.. same!! cur_ntsc:%d pal:%d!!", curNtsc, storedPal ? 1 : 0);
        return;
    }

    if (targetNtsc) {
        DalSetAvcCaps(60);
        m_quickOpt->setNtsc();
    } else {
        DalSetAvcCaps(50);
        m_quickOpt->setPal();
    }
    // Read back after the switch, because the capabilities fetched above still describe the old
    // standard.
    memset(&avc, 0, sizeof avc);
    DalGetCaps(nullptr, &avc);
    // The device interface's own copy follows the new standard too.
    m_avcCaps = avc;
    void *stored = g_config->getgroup(IDX_PROP_AVCCAPS, 1);
    // The settings are saved only when a byte differs. Zeroing avc beforehand keeps bytes the
    // query leaves alone from showing up as a difference.
    if (memcmp(stored, &avc, sizeof avc) != 0) {
        memcpy(stored, &avc, sizeof avc);
        g_config->save(IDX_PROP_AVCCAPS);
    }
    saveQuickOptLater();
    // Comes last, so that the streams are rebuilt from the new capabilities.
    netctrlSetdevice();
}

// ---- clock ----

void TDVRAPI::setTime(int diff)
{
    qDebug("TDVRAPI::setTime diff:%d", diff);
    // A difference of one second either way is ignored. Widening to 64 bits first keeps qAbs
    // defined for the smallest int.
    if (qAbs(qint64(diff)) < 2)
        return;
    // From the unit's own clock, which on a desktop is the simulated one.
    DalSysSetTime(deviceNow().toSecsSinceEpoch() + diff);
}

void TDVRAPI::dtSetdevice(int skipTz)
{
    qDebug("dtSetdevice skip_tz:%d", skipTz);
    const PropDateTime *dt = workGroup<PropDateTime>(IDX_PROP_DATETIME);
    // The NTP settings below are sent even when the time zone is skipped.
    if (!skipTz) {
        TzCaps caps;
        memset(&caps, 0, sizeof caps);
        DalSysGetCaps(&caps);
        const QByteArray want = fieldText(dt->tz);
        const int count = qBound(0, caps.cnt, int(DAL_TZ_MAX));
        for (int i = 0; i < count; ++i) {
            // Zones are matched by their display text, after a check that the entry has one. The
            // first match is set together with the daylight saving setting; without a match the
            // zone stays as it is.
            if (caps.tz[i].disp && want == caps.tz[i].disp) {
                const int result = DalSysSetTz(&caps.tz[i], dt->dst);
                qDebug("DalSysGetTzByDisp => %d", result);
                break;
            }
        }
    }
    // The named copy has to outlive the call below, which gets a pointer into it.
    const QByteArray server = fieldText(dt->server);
    DalNeseSetNtp(server.constData(), g_config->getvaluefromindex(IDX_DATA_NTP_CHECK, dt->check));
}
