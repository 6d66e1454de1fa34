// Simulated device library: recording encoder, disks and the network encoder.
// While the encoder runs, every second of the clock records into the record
// database what the application's configuration answer asks for.
#include "dalsim_recdb.h"

using namespace dalsim;

namespace dalsim {

namespace {

// What the encoder needs of the device state for one second.
struct RecState {
    bool recording = false;
    RecCfg cfg{};
    int cameras = 0;
    std::vector<int> noVideo;
};

RecState recState()
{
    RecState r;
    LOCK;
    r.recording = sim().dev.started && sim().dev.recording;
    r.cfg = sim().dev.recCfg;
    r.cameras = std::min(std::max(sim().prof.cameras, 0), (int)DB6_REI_CH);
    r.noVideo = sim().dev.noVideo;
    return r;
}

int secondOfDay(int64_t t, struct tm *tm)
{
    time_t tt = (time_t)t;
    localtime_r(&tt, tm);
    return tm->tm_hour * 3600 + tm->tm_min * 60 + tm->tm_sec;
}

// The entry that second t records into: the latest occurrence of its date,
// or a new one when there is none or the clock went back behind it.
RecDate &liveDate(RecDb &db, int64_t t, const struct tm &tm)
{
    RecDate *date = nullptr;
    for (int occ = 0; RecDate *d = db.find(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, occ); ++occ)
        date = d;
    if (!date || t < date->lastT)
        date = db.add(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    date->lastT = std::max(date->lastT, t);
    return *date;
}

// One second of camera ch in a plane: the span grows, and the open
// recording item grows or a new one begins (after a gap or a change of
// frame rate or resolution).
void recordSecond(RecDb &db, RecDate &date, int plane, int ch, int sec, int fidx, int ridx)
{
    RecDb::addSpan(date, plane, ch, sec, sec + 1);
    RecDb::Seg &seg = db.seg[plane][ch];
    RecItem *it = db.item(seg, date);
    if (it && it->sec + it->duration == sec && it->fidx == fidx && it->ridx == ridx) {
        ++it->duration;
        return;
    }
    const RecItem &made = db.push(date, recordingItem(ch, plane, sec, 1, fidx, ridx));
    seg = RecDb::Seg{&date, made.serial, date.items.size() - 1};
}

} // namespace

void recordTick(int64_t t)
{
    const RecState st = recState();
    if (!st.recording)
        return;
    std::shared_ptr<RecDb> db = recDb();
    struct tm tm;
    const int sec = secondOfDay(t, &tm);
    std::lock_guard<std::mutex> g(db->m);
    RecDate &date = liveDate(*db, t, tm);
    for (int ch = 0; ch < st.cameras; ++ch) {
        if (st.noVideo[(size_t)ch])
            continue;
        const RecCfgItem &c = st.cfg.ch[ch];
        if (c.conti_on)
            recordSecond(*db, date, 0, ch, sec, c.conti_fidx, c.conti_ridx);
        if (c.event_on && t < db->eventUntil[ch])
            recordSecond(*db, date, 1, ch, sec, c.event_fidx, c.event_ridx);
    }
}

void recordEvent(int kind, int src, int on, const char *text)
{
    const RecState st = recState();
    if (!st.recording || kind < 0 || kind > 3 || src < 0 || src >= DB6_REI_CH)
        return;
    int64_t t;
    { LOCK; t = sim().dev.simTime; }
    std::shared_ptr<RecDb> db = recDb();
    struct tm tm;
    const int sec = secondOfDay(t, &tm);
    std::lock_guard<std::mutex> g(db->m);
    RecDate &date = liveDate(*db, t, tm);
    static const unsigned char base[4] = {32, 64, 96, 128};

    if (kind < 3 && !on) {
        // The end of a sensor, motion or video-loss event.
        if (RecItem *it = db->item(db->open[kind][src], date))
            it->duration = (int)(t - db->openSince[kind][src]);
        db->open[kind][src] = RecDb::Seg();
        if (kind == 2) {
            RecItem back{};
            back.type = (unsigned char)(base[2] + src);
            back.sec = sec;
            back.w0 = 1;
            db->push(date, back);
        }
        return;
    }

    RecItem ev{};
    ev.type = (unsigned char)(base[kind] + src);
    ev.sec = sec;
    if (kind == 2)
        ev.w1 = 1;
    if (kind == 3)
        ev.text = text ? text : "";
    const RecItem &made = db->push(date, ev);
    if (kind < 3) {
        db->open[kind][src] = RecDb::Seg{&date, made.serial, date.items.size() - 1};
        db->openSince[kind][src] = t;
    }
    if (kind == 2)
        return;

    // Event recording of the cameras whose masks name this source, with
    // their pre-alarm seconds.
    for (int ch = 0; ch < st.cameras; ++ch) {
        const RecCfgItem &c = st.cfg.ch[ch];
        const unsigned int mask = kind == 0 ? c.event_sen_mask : kind == 1 ? c.event_md_mask : c.event_ti_mask;
        if (!c.event_on || !((mask >> src) & 1u) || st.noVideo[(size_t)ch])
            continue;
        const bool running = t < db->eventUntil[ch];
        db->eventUntil[ch] = std::max(db->eventUntil[ch], t + std::max(c.event_dur, 1));
        // The pre-alarm seconds and the current one; the clock continues it.
        const int pre = std::min(std::max(c.pre_dur, 0), sec);
        if (!running) {
            RecDb::addSpan(date, 1, ch, sec - pre, sec + 1);
            const RecItem &r = db->push(date, recordingItem(ch, 1, sec - pre, pre + 1, c.event_fidx, c.event_ridx));
            db->seg[1][ch] = RecDb::Seg{&date, r.serial, date.items.size() - 1};
        }
    }
}

} // namespace dalsim

extern "C" {

// ========================================================================
// Recording encoder and disks
// ========================================================================
int DalEncrSetCb(DalEncrCfgCb cfg, DalEncrNotifyCb notify, void *ctx)
{
    J("cfg:%d notify:%d", cfg != nullptr, notify != nullptr);
    LOCK;
    if (cfg) { sim().cb.encCfg = cfg; sim().cb.encCfgCtx = ctx; }
    if (notify) { sim().cb.encNotify = notify; sim().cb.encNotifyCtx = ctx; }
    return cfg || notify ? 0 : -1;
}

int DalEncrStart(void)
{
    J("%s", "");
    {
        LOCK;
        sim().dev.recording = true;
    }
    sim().post([] { sim().askRecCfg(); });
    return 0;
}

int DalEncrStop(void)
{
    J("%s", "");
    LOCK;
    sim().dev.recording = false;
    return 0;
}

int DalEncrRefresh(void)
{
    J("%s", "");
    bool rec;
    { LOCK; rec = sim().dev.recording; }
    if (rec)
        sim().post([] { sim().askRecCfg(); });
    return 0;
}

int DalEncrBitrate(int ch, int ridx, int fidx, int quality)
{
    J("ch:%d ridx:%d fidx:%d q:%d", ch, ridx, fidx, quality);
    LOCK;
    return sim().prof.bitrate(ridx, fidx, quality, sim().dev.refFps != 30, false);
}

int DalEncrSetSwap(int on)
{
    J("%d", on);
    return 0;
}

// The disks, their jobs and S.M.A.R.T. are in dalsim_storage.cpp.

// ========================================================================
// Network encoder
// ========================================================================
int DalEncnSetCfg(const EncnCfg *cfg)
{
    int on = 0;
    if (cfg)
        for (const EncnCfgItem &c : cfg->ch)
            on += c.hi_on + c.lo_on;
    J("streams:%d", on);
    return cfg ? 0 : -1;
}

int DalEncnBitrate(int ch, int res, int fidx, int quality)
{
    J("ch:%d res:%d fidx:%d q:%d", ch, res, fidx, quality);
    LOCK;
    return sim().prof.bitrate(res, fidx, quality, sim().dev.refFps != 30, true);
}

} // extern "C"
