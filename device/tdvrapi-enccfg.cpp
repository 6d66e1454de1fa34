// The recording configuration the device library asks for, the network
// stream configuration and the bandwidth estimates of the setup pages.
#include "tdvrapi.h"

#include "devicecaps.h"
#include "tdefault.h"
#include "tdvrapi_p.h"

#include <QDebug>

#include <cstring>
#include <ctime>

namespace {

// 24 hours of six cells each.
const int kCellsPerRow = 144;      // ten-minute cells of a schedule row
// Rows 0 to 6 are the weekdays as tm_wday counts them, with Sunday as 0; the holiday row follows
// them.
const int kHolidayRow = 7;

// Frame-rate steps of a capability record, within its table.
int fpsSteps(const PropAvcCaps &avc)
{
    // The reported count is not relied on to fit the table, so loops and comparisons against this
    // result stay inside it.
    return qBound(0, avc.num_fidx, int(DAL_AVC_MAX_FIDX));
}

int qualityValue(int index)
{
    return g_config->getvaluefromindex(IDX_DATA_QUALITY, index);
}

// Limits the device count to the per-camera arrays it is used to walk. copy selects which copy of
// the settings is read.
int cameraCount(int copy)
{
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, copy));
    return qBound(0, dev->videos, int(PROP_MAX_CH));
}

// The record group of the schedule cell for `now`; -1 when the cell names
// no group (no recording) or the time is no valid time.
int scheduleGroup(const PropSchedule &schedule, const PropHoliday &holiday, const struct tm *now)
{
    // Weekday, hour and minute become array indexes below, so a missing or out-of-range time ends
    // here with no recording.
    if (!now || now->tm_wday < 0 || now->tm_wday > 6 || now->tm_hour < 0 || now->tm_hour > 23
        || now->tm_min < 0 || now->tm_min > 59) {
        qDebug("runEncCfg.. no valid time");
        return -1;
    }
    int row = now->tm_wday;
    // The holiday table is indexed by the month from 0 and by the day of the month as it stands,
    // so valid dates use columns 1 to 31. A marked day replaces the weekday row when the holiday
    // option is on.
    if (schedule.holiydayOn && now->tm_mon >= 0 && now->tm_mon < 12 && now->tm_mday >= 0
        && now->tm_mday < 32 && holiday.data[now->tm_mon][now->tm_mday])
        row = kHolidayRow;
    // 13:47 falls in cell 13 * 6 + 4 = 82, and 23:59 in cell 143, the last of the row.
    const int cell = schedule.data[row][now->tm_hour * 6 + now->tm_min / 10];
    // The option list gives a group only for its own four choices; any other
    // cell (4 is "no recording") records nothing.
    if (cell > 3)
        return -1;
    const int group = g_config->getvaluefromindex(IDX_DATA_REC_GROUP, cell);
    // A configured value outside the four groups is treated as no recording, because runEncCfg
    // uses the result as an index.
    return group >= 0 && group <= 3 ? group : -1;
}

} // namespace

// An all-zero block means that nothing records, so each early return after the memset is a
// complete answer. The return value is 0 in all cases.
int TDVRAPI::runEncCfg(const struct tm *now, RecCfg *out)
{
    if (!out)
        return 0;
    memset(out, 0, sizeof *out);
    const int videos = numVideos();

    // Panic recording ignores schedule and settings: all cameras record continuously with audio,
    // and the event fields stay 0. The frame-rate index depends on the camera count: 3 from 16
    // cameras, 1 from 8 to 15, 0 below that.
    if (m_fPanic) {
        const int fidx = videos > 15 ? 3 : videos > 7 ? 1 : 0;
        for (int ch = 0; ch < videos; ++ch) {
            RecCfgItem &r = out->ch[ch];
            r.audio = 1;
            r.conti_on = 1;
            r.conti_ridx = 0;
            r.conti_quality = 3;
            r.conti_fidx = fidx;
        }
        return 0;
    }

    const PropRecordItem *items = workGroup<PropRecord>(IDX_PROP_RECORD)->data;
    const PropSchedule *schedule = workGroup<PropSchedule>(IDX_PROP_SCHEDULE);
    // The schedule only swaps the source of the camera items. Without a group for the present time
    // the cleared block goes back as it is.
    if (schedule->on) {
        const int group = scheduleGroup(*schedule, *workGroup<PropHoliday>(IDX_PROP_HOLIDAY), now);
        if (group < 0)
            return 0;
        items = workGroup<PropGroup>(IDX_PROP_GROUP)->data[group];
    }

    const PropEvent *events = workGroup<PropEvent>(IDX_PROP_EVENT);
    const int steps = fpsSteps(m_avcCaps);
    for (int ch = 0; ch < videos; ++ch) {
        const PropRecordItem &item = items[ch];
        RecCfgItem &r = out->ch[ch];
        r.audio = item.audioRec;
        // recType 1 is continuous, 2 is event and 3 is both, so a type of 3 sets the two flags
        // together; any other value sets neither.
        r.conti_on = item.recType == 1 || item.recType == 3;
        r.event_on = item.recType == 2 || item.recType == 3;
        r.conti_ridx = g_config->getvaluefromindex(IDX_DATA_REC_RES, item.contRes);
        r.event_ridx = g_config->getvaluefromindex(IDX_DATA_REC_RES, item.evtRes);
        r.conti_quality = qualityValue(item.contQuality);
        r.event_quality = qualityValue(item.evtQuality);
        // An index past the table falls back to step 0 here, whereas the network streams fall back
        // to step 1.
        r.conti_fidx = item.contFps < steps ? item.contFps : 0;
        r.event_fidx = item.evtFps < steps ? item.evtFps : 0;
        r.event_dur = g_config->getvaluefromindex(IDX_DATA_REC_EVTDUR, item.evtDur);
        r.pre_dur = item.preAlarm;
        for (int i = 0; i < videos; ++i) {
            // Row ch lists which cameras' events trigger recording on ch. Values 1, 2 and 4 select
            // the sensor, motion and ti mask respectively, and 3 selects all three: a 3 at i = 2
            // sets bit 0x4 in each.
            const int v = events->evts[ch][i];
            // The shift is unsigned so that camera 31 can use the top bit.
            const unsigned int bit = 1u << i;
            if (v == 1 || v == 3)
                r.event_sen_mask |= bit;
            if (v == 2 || v == 3)
                r.event_md_mask |= bit;
            if (v == 3 || v == 4)
                r.event_ti_mask |= bit;
        }
        qDebug("runEncCfg.. i:%d .conti_ridx:%d event_sen_mask:%08x event_md_mask:%08x event_ti_mask:%08x",
               ch, r.conti_ridx, r.event_sen_mask, r.event_md_mask, r.event_ti_mask);
    }
    return 0;
}

// Turns the stored stream settings into the library's form. Both estimates below go through it, so
// they count the same streams as switched on.
void TDVRAPI::buildEncnCfg(const PropAvcCaps *avc, EncnCfg *out, const PropNetControl *net,
                           const PropCameraItem *cameras)
{
    memset(out, 0, sizeof *out);
    const int videos = cameraCount(0);
    const int steps = fpsSteps(*avc);
    // The low stream takes the last entry of the resolution table: three entries give index 2, and
    // an empty table gives 0 instead of -1.
    const int lowRes = qMax(0, qBound(0, avc->num_nridx, int(DAL_AVC_MAX_NRIDX)) - 1);
    const bool oem4 = TDefault::currentOem() == 4;
    for (int ch = 0; ch < videos; ++ch) {
        const PropNetControlItem &s = net->streams[ch];
        EncnCfgItem &e = out->ch[ch];
        // One flag serves both streams: they are on together, and a disabled camera has neither.
        const uint16_t on = net->streamOn[ch] != 0 && cameras[ch].disableOn == 0 ? 1 : 0;
        e.hi_on = on;
        e.hi_res = uint16_t(g_config->getvaluefromindex(IDX_DATA_NET_RES, s.hiRes));
        e.hi_quality = uint16_t(qualityValue(s.hiQuality));
        e.hi_fidx = s.hiFps < steps ? s.hiFps : 1;
        e.lo_on = on;
        e.lo_res = uint16_t(lowRes);
        e.lo_quality = uint16_t(qualityValue(s.loQuality));
        e.lo_fidx = s.loFps < steps ? s.loFps : 1;
        // Overrides the configured high resolution, so this must come after hi_res is filled in.
        if (oem4)
            e.hi_res = 1;
    }
}

double TDVRAPI::applyResRatio(double x, int ridx, const PropAvcCaps *avc)
{
    return DeviceCaps::applyResRatio(x, ridx, *avc);
}

// Adds up the recording load of the enabled cameras. The settings are read from copy 0, while
// items comes from the caller, so values not yet stored can be estimated.
double TDVRAPI::recBandwidth(const PropRecordItem items[PROP_MAX_CH])
{
    const PropCamera *cameras = static_cast<PropCamera *>(g_config->getgroup(IDX_PROP_CAMERA, 0));
    const int videos = cameraCount(0);
    double sum = 0.0;
    for (int ch = 0; ch < videos; ++ch) {
        if (cameras->data[ch].disableOn)
            continue;
        const PropRecordItem &item = items[ch];
        int cont = 0;
        int evt = 0;
        // Dividing by eight turns bits into bytes, truncated for each camera. Kinds of recording
        // that are off count as 0.
        if (item.recType == 1 || item.recType == 3)
            cont = DalEncrBitrate(ch, item.contRes, item.contFps, qualityValue(item.contQuality)) / 8;
        if (item.recType == 2 || item.recType == 3)
            evt = DalEncrBitrate(ch, item.evtRes, item.evtFps, qualityValue(item.evtQuality)) / 8;
        // Only the larger of the two rates counts for a camera, not their sum: 250 continuous and
        // 500 event add 500.
        sum += qMax(cont, evt);
    }
    return sum;
}

// Estimates one kind of stream over all cameras, using copy 0 of the settings: the high streams
// when high is nonzero, otherwise the low ones.
double TDVRAPI::netBwKbps(int high)
{
    PropAvcCaps avc;
    memset(&avc, 0, sizeof avc);
    getCaps(nullptr, &avc, nullptr);
    EncnCfg cfg;
    buildEncnCfg(&avc, &cfg, static_cast<PropNetControl *>(g_config->getgroup(IDX_PROP_NETCONTROL, 0)),
                 static_cast<PropCamera *>(g_config->getgroup(IDX_PROP_CAMERA, 0))->data);
    const int videos = cameraCount(0);
    int sum = 0;
    for (int ch = 0; ch < videos; ++ch) {
        const EncnCfgItem &e = cfg.ch[ch];
        if (high && e.hi_on)
            sum += DalEncnBitrate(ch, e.hi_res, e.hi_fidx, e.hi_quality);
        else if (!high && e.lo_on)
            sum += DalEncnBitrate(ch, e.lo_res, e.lo_fidx, e.lo_quality);
    }
    // Integer division drops the remainder, so a sum of 1999 gives 1.
    const int kbps = sum / 1000;
    qDebug("netBwKbps.. high:%d %.1f kbps:%d", high, double(kbps), kbps);
    return kbps;
}

// The result is a load figure, frames per second times the resolution's ratio, and not a bit rate.
// A negative chip adds up all cameras; otherwise only those of that chip count.
double TDVRAPI::netBandwidth(int chip, int copy)
{
    PropAvcCaps avc;
    memset(&avc, 0, sizeof avc);
    getCaps(nullptr, &avc, nullptr);
    const PropNetControl *net = static_cast<PropNetControl *>(g_config->getgroup(IDX_PROP_NETCONTROL, copy));
    EncnCfg cfg;
    buildEncnCfg(&avc, &cfg, net, static_cast<PropCamera *>(g_config->getgroup(IDX_PROP_CAMERA, copy))->data);

    const int videos = cameraCount(copy);
    const int perChip = avc.num_cam_per_chip;
    const int steps = fpsSteps(avc);
    const int resCount = qBound(0, avc.num_nridx, int(DAL_AVC_MAX_NRIDX));
    const int rows = qBound(0, avc.num_vridx, int(DAL_AVC_MAX_VRIDX));
    // A frame-rate index outside the table counts as index 1.
    auto fps = [&](int f) { return avc.fidx2fps[f < steps ? f : qMin(1, DAL_AVC_MAX_FIDX - 1)]; };
    double sum = 0.0;
    for (int ch = 0; ch < videos; ++ch) {
        // Each chip serves a run of perChip cameras: with four per chip, chip 1 covers cameras 4
        // to 7. If perChip is 0, a chip of 0 or more matches no camera and the sum is 0.
        if (chip >= 0 && (ch < chip * perChip || ch >= chip * perChip + perChip))
            continue;
        VinInfo vin;
        memset(&vin, 0, sizeof vin);
        getVinInfo(ch, &vin);
        // The row follows the signal that the camera delivers now; an index outside the table uses
        // row 0.
        const int row = vin.vridx >= 0 && vin.vridx < rows ? vin.vridx : 0;
        const EncnCfgItem &e = cfg.ch[ch];
        if (e.hi_on) {
            // hi_res may come from a fixed override or a wider option list, so it is checked
            // against the table before use.
            const int r = e.hi_res < resCount ? e.hi_res : 0;
            sum += fps(e.hi_fidx) * avc.nridx[row][r].ratio;
        }
        if (e.lo_on) {
            const int r = e.lo_res < resCount ? e.lo_res : 0;
            // The stored loFps can be used directly because fps() applies the same fallback to
            // index 1 as buildEncnCfg.
            sum += fps(net->streams[ch].loFps) * avc.nridx[row][r].ratio;
        }
    }
    return sum;
}
