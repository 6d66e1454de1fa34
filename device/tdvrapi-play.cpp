// The record database handle and the decoder control: opening a database
// for a search, the display reset between search modes, stopping and
// pacing playback.
#include "tdvrapi.h"

#include "tdefault.h"
#include "tdvrapi_p.h"
#include "tres.h"
#include "unitpath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QImage>
#include <QMutexLocker>
#include <QPainter>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace {

// Keeps the decoder in step with the search mode, the database path and the playback flags.
// Opening a file records the mode and, if the file is accepted, sets the decoder mode and resets
// the display when the mode changed. decStart then hands over the mode's filters, and the
// decoder's answer decides m_playing. decRate, decStep and decPos leave the decoder alone while
// m_playing is zero, so a start has to succeed first. The display reset runs on the object's own
// thread, and blanks the information lines under the OSD lock.
QImage *itemImage(const OsdItem *item)
{
    return item ? item->image : nullptr;
}

// The name may fill its field without a terminator, so its length is bounded by the field size.
// The caller has to pass a valid camera index; nothing is checked here.
QString cameraTitle(int ch)
{
    const PropCameraItem &cam = workGroup<PropCamera>(IDX_PROP_CAMERA)->data[ch];
    return QString::fromUtf8(cam.name, int(qstrnlen(cam.name, sizeof cam.name)));
}

} // namespace

// The result of openFile has three cases: negative means refused, zero still switches the mode but
// is reported as 0, and positive is reported as 1.
int TDVRAPI::openDb(int mode, const char *file)
{
    const int opened = openFile(mode, file, dbOpenArgs());
    enterSearchMode(mode, opened >= 0, true);
    return opened > 0 ? 1 : 0;
}

RecDbState::OpenArgs TDVRAPI::dbOpenArgs() const
{
    OpenArgs args;
    args.dataDisk = m_sdInfo.data_disk;
    args.thumbCh = m_thumbCh;
    args.dateOverlap = workGroup<PropSearchOpt>(IDX_PROP_SEARCHOPT)->DateOverlap;
    return args;
}

// The new mode has to be stored before the reset, because resetPlayMode reads m_searchMode to
// choose the titles.
void TDVRAPI::enterSearchMode(int mode, bool accepted, bool resetNow)
{
    const int previous = m_searchMode;
    m_searchMode = mode;
    qDebug("openDb.. m_searchMode:%d", mode);
    // A refused file changes nothing on the decoder.
    if (!accepted)
        return;
    // Modes 3 and 4 become decoder modes 1 and 2, and the rest share decoder mode 0. Going from
    // search mode 0 to 1 therefore keeps decoder mode 0 but still resets the display.
    DalDecSetMode(mode == 3 ? 1 : mode == 4 ? 2 : 0);
    if (mode != previous) {
        memset(&m_decInfo, 0, sizeof m_decInfo);
        if (resetNow)
            resetPlayMode();
        else
            resetPlayModeLater();
    }
}

void TDVRAPI::resetPlayMode()
{
    // The OSD images, the text-in overlay and the POS texts belong to the
    // GUI thread; a caller on another thread has the reset done there.
    if (QThread::currentThread() != thread()) {
        resetPlayModeLater();
        return;
    }
    qDebug("======= TDVRAPI::resetPlayMode m_searchMode:%d ==============", m_searchMode.load());
    const int videos = numVideos();
    {
        // The layout thread draws the information lines as it changes the
        // layout: the images change under the OSD lock.
        QMutexLocker lock(&osdMutex());
        for (int ch = 0; ch < videos; ++ch) {
            if (QImage *info = itemImage(m_camOsd[ch].infoLine))
                info->fill(Qt::black);
            TextInArea &area = m_textIn.area[ch];
            // The cameras share one overlay image, so each one blanks only its own rectangle in
            // it.
            if (m_textIn.image && !m_textIn.image->isNull()) {
                QPainter p(m_textIn.image);
                p.fillRect(QRect(area.areaX, area.areaY, area.areaW, area.areaH), Qt::black);
            }
            if (area.active) {
                area.active = 0;
                m_posText[ch].clear();
            }
        }
        bumpOsd();
    }

    const bool thumb = m_searchMode == 3;
    const bool panorama = m_searchMode == 4;
    // m_thumbCh is range-checked here because it indexes the camera names below. In modes 3 and 4
    // the titles are empty when it names no camera.
    const bool oneCamera = (thumb || panorama) && m_thumbCh >= 0 && m_thumbCh < PROP_MAX_CH;
    for (int ch = 0; ch < videos; ++ch) {
        QString title;
        // Thumbnail pictures show one camera, so its name repeats: with m_thumbCount 9 and 16
        // channels, channels 0 to 8 get the name and 9 to 15 an empty title.
        if (thumb)
            title = oneCamera && ch < m_thumbCount ? cameraTitle(m_thumbCh) : QString();
        else if (panorama)
            title = oneCamera ? cameraTitle(m_thumbCh) : QString();
        else
            title = cameraTitle(ch);
        drawOsdText(title, itemImage(m_camOsd[ch].title), 0, false);
    }
    for (int ch = 0; ch < videos; ++ch)
        drawOsdText(QString(), itemImage(m_camOsd[ch].infoLine), 0, false);

    const QSize screen = g_res ? g_res->getSize(16) : QSize();
    // Width and height packed in one value; no screen yet gives 0 x 0.
    const int w = qBound(0, screen.width(), 0x7fff);
    const int h = qBound(0, screen.height(), 0xffff);
    // A screen of 1920 x 1080 is sent as (1920 << 16) + 1080. The width limit of 0x7fff keeps the
    // shift within a signed int.
    notifyEvent(SIG_OSD_POS_UPDATE, 0, (w << 16) + h);
    // Pending events are handled before the caller goes on, so other handlers of this thread can
    // run inside this call.
    QCoreApplication::processEvents();
}

// The queued call runs when the object's thread gets back to its event loop. With this object as
// context, Qt drops the call if the object is destroyed first.
void TDVRAPI::resetPlayModeLater()
{
    QMetaObject::invokeMethod(this, [this] { resetPlayMode(); }, Qt::QueuedConnection);
}

// The flag and rate are cleared even when nothing plays, and a second stop in a row does not reach
// the decoder.
void TDVRAPI::decStop()
{
    qDebug("TDVRAPI::decStop");
    if (m_playing)
        DalDecStop();
    m_playing = 0;
    m_pbRate = 0.0;
}

void TDVRAPI::decRate(double rate)
{
    qDebug("TDVRAPI::decRate:%.1f", rate);
    if (!m_playing)
        return;
    m_pbRate = rate;
    DalDecRate(rate);
}

// The first step after normal playback moves the running rate to m_lastRate and sets m_pbRate to
// zero. Further steps find zero and leave the remembered rate alone.
void TDVRAPI::decStep(int forward)
{
    if (!m_playing)
        return;
    if (m_pbRate != 0.0) {
        m_lastRate = m_pbRate;
        m_pbRate = 0.0;
    }
    // A negative argument follows the last direction: after playback at -2.0 it gives 0, after 1.0
    // it gives 1. Zero and positive arguments ignore the remembered rate.
    const int dir = forward > 0 ? 1 : forward == 0 ? 0 : (m_lastRate >= 0.0 ? 1 : 0);
    DalDecStep(dir);
}

// A path that is already set is kept. Otherwise data disk 0 gives /data0/data.db6, and the change
// counter moves on.
void TDVRAPI::defaultDbPath()
{
    if (m_dbPath[0])
        return;
    snprintf(m_dbPath, sizeof m_dbPath, "/data%d/data.db6", m_sdInfo.data_disk);
    ++m_dbChanges;
}

// The date and the second come from the same shifted time, so they agree across midnight: 00:00:03
// with back 5 gives the previous day and second 86398.
void TDVRAPI::presentMoment(const QDateTime &now, int back, QDate *day, int *second)
{
    const QDateTime t = now.addSecs(-back);
    *day = t.date();
    *second = t.time().msecsSinceStartOfDay() / 1000;
}

// Uses the open database if there is one, otherwise opens the file at m_dbPath just for this
// lookup. The result is -1 when the file does not open, the date is not in it or its record cannot
// be read.
int TDVRAPI::dayIdOf(const QDate &date)
{
    Db6File *f = m_dbf;
    if (!f) {
        defaultDbPath();
        f = Db6fOpen(unitPathNative(m_dbPath).constData(), unitPathNative("/").constData(), 0, 0, 1, 0);
        if (!f)
            return -1;
    }
    const DbDate key = {date.year(), date.month(), date.day(), 0, 0};
    int idx = -1;
    // One date can have several entries. The loop keeps the last one found and ends at the first
    // negative index, or after 32 entries.
    for (int occ = 0; occ < 32; ++occ) {
        const int i = Db6fDateIdxInSameDate(f, &key, occ);
        if (i < 0)
            break;
        idx = i;
    }
    int id = -1;
    DbDate rec;
    memset(&rec, 0, sizeof rec);
    if (idx >= 0 && Db6fReadDate(f, idx, 1, &rec) == 1)
        id = rec.day_id;
    // Only a handle opened here is closed; m_dbf stays open for its other users.
    if (f != m_dbf)
        Db6fClose(f);
    return id;
}

int TDVRAPI::decStart(int hour, int min, int sec, double rate)
{
    qDebug("decStart.. hour:%d min:%d sec:%d rate:%.1f curdayid:%d", hour, min, sec, rate, m_curDayId);
    const unsigned int mask = unsigned(hiddenMask(false) | covertMask(true));
    const PropSearchOpt *opt = workGroup<PropSearchOpt>(IDX_PROP_SEARCHOPT);
    // A negative hour asks for the present moment, which leaves the search mode and its time
    // filter behind. Otherwise 13:05:10 becomes second 47110 of day m_curDayId.
    const bool present = hour < 0;
    int attempts = 1;
    int allDay = opt->Range == 1 ? 1 : 0;
    int second = 0;
    QDateTime now;
    if (!present) {
        second = hour * 3600 + min * 60 + sec;
    } else {
        now = m_playClock ? m_playClock() : QDateTime::currentDateTime();
        attempts = 3;
        allDay = 1;
        m_reiFilter = 0;
        ++m_dbChanges;
        m_searchMode = 0;
        DalDecSetMode(0);
    }
    // Playback of the present moment from live has no database opened by
    // a search: it plays the unit's own.
    defaultDbPath();

    const int oem = TDefault::currentOem();
    if (oem == 4)
        allDay = 1;
    // The decoder's flag is the inverse of the setting: DateOverlap 0 sends 1, other values send
    // 0. Edition 4 sends 1 whatever the setting.
    DalDecSetOverlap(oem == 4 ? 1 : opt->DateOverlap == 0 ? 1 : 0);
    qDebug("decStart.. all_day:%d", allDay);

    // The filter of the current mode has to reach the decoder before DalDecStart. A mode outside 0
    // to 4 sends none.
    switch (m_searchMode) {
    case 0:
        DalDecSetTimeRei(m_reiFilter);
        DalDecSetActiveCam(opt->Visible);
        break;
    case 1:
        DalDecSetEventList(m_evtFilter, 0);
        DalDecSetActiveCam(opt->Visible);
        break;
    case 2:
        DalDecSetActiveCam(opt->Visible);
        break;
    case 3:
        DalDecSetThumbnail(m_thumbCount, m_thumbCh, m_thumbDur);
        break;
    case 4:
        DalDecSetPanorama(m_thumbCh);
        break;
    default:
        break;
    }

    const QByteArray db = unitPathNative(m_dbPath);
    const QDate today = now.date();
    int result = -1;
    for (int k = 0; k < attempts && result < 0; ++k) {
        int day = m_curDayId;
        int at = second - k;
        if (present) {
            // Some seconds back, on the day before when that crosses
            // midnight.
            QDate date;
            // The three attempts ask for 5, 6 and 7 seconds back, so a later one can succeed where
            // the newest moment is refused.
            presentMoment(now, 5 + k, &date, &at);
            day = -1;
            if (date != today) {
                day = dayIdOf(date);
                // If the previous day has no entry in the database, the start falls back to day -1
                // at second 0.
                if (day < 0) {
                    day = -1;
                    at = 0;
                }
            }
        }
        memset(&m_decInfo, 0, sizeof m_decInfo);
        result = DalDecStart(db.constData(), day, double(at), rate, mask, allDay);
    }

    // Playback runs exactly when the decoder accepted the start.
    // A rate outside -64..64 (a jump's start) plays at normal speed.
    if (result >= 0) {
        m_pbRate = (rate >= -64.0 && rate <= 64.0) ? rate : 1.0;
        m_playing = 1;
    } else {
        m_playing = 0;
    }
    m_fStepKey = 0;
    return result;
}

// Returns -1 when nothing plays. Before the jump, each camera with a positive m_nPosDur loses its
// POS text, which belongs to the position being left.
int TDVRAPI::decPos(int second)
{
    if (!m_playing)
        return -1;
    const int videos = numVideos();
    for (int ch = 0; ch < videos; ++ch) {
        if (m_nPosDur[ch] <= 0)
            continue;
        TextInArea &area = m_textIn.area[ch];
        // Has to be read before the area is cleared and marked inactive; afterwards nothing would
        // tell whether the screen needs the update event.
        const bool shown = area.active && area.valid && area.areaW > 0;
        clearTextArea(ch, &m_textIn);
        area.active = 0;
        m_posText[ch].clear();
        m_nPosDur[ch] = 0;
        if (shown)
            notifyEvent(SIG_OSD_POS_UPDATE, (area.areaX << 16) + area.areaY,
                        (area.areaW << 16) + area.areaH);
    }
    return DalDecPos(m_curDayId, double(second));
}

// The POS overlay rectangles of the cameras that show a text.
static void clearPosOverlays(TDVRAPI *api)
{
    const int videos = TDVRAPI::numVideos();
    for (int ch = 0; ch < videos; ++ch) {
        if (api->m_textIn.area[ch].active)
            api->clearTextArea(ch, &api->m_textIn);
    }
}

void TDVRAPI::startPbPip(int sx, int sy, int w, int h)
{
    qDebug("TDVRAPI::startPbPip..sx:%d sy:%d xres:%d yres:%d", sx, sy, w, h);
    clearPosOverlays(this);
    DalVoutSetViw(0, sx, sy, w, h);
}

void TDVRAPI::stopPbPip()
{
    DalVoutSetViw(0, 0, 0, 0, 0);
    clearPosOverlays(this);
}

void TDVRAPI::searchoptSetdevice()
{
    const PropSearchOpt *opt = workGroup<PropSearchOpt>(IDX_PROP_SEARCHOPT);
    m_deint = opt->deinterlace;
    DalDecSetDeint(m_deint);
    DalDecSetOverlap(TDefault::currentOem() == 4 ? 1 : 1 - qBound(0, opt->DateOverlap, 1));
}

void TDVRAPI::setDeint(int on)
{
    m_deint = on;
    DalDecSetDeint(on);
}

int TDVRAPI::curDateId()
{
    return DalDecCurDateId();
}
