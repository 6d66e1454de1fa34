// Playback information from the decoder: date, time, rate, per-channel
// picture data and POS texts.  runDecInfo runs on the device library's
// thread and hands a copy of the block to the GUI thread, which keeps
// m_decInfo and draws the information lines and the text-in overlay.
#include "tdvrapi.h"

#include "optionlists.h"
#include "tdvrapi_p.h"
#include "texthelpers.h"
#include "tstring.h"

#include <QDebug>
#include <QImage>
#include <QMutexLocker>
#include <QRect>

#include <cstring>
#include <memory>

namespace {

const int kDecChannels = 32;

// Bit i for each camera whose playback picture has no size.
int noPicture(const DecInfoBlock &info)
{
    int mask = 0;
    for (int i = 0; i < kDecChannels; ++i) {
        if (info.ch[i].width <= 0 || info.ch[i].height <= 0)
            mask |= 1 << i;
    }
    return mask;
}

char qualityLetter(int q)
{
    switch (q) {
    case 0: return 'L';
    case 1: return 'M';
    case 2: return 'H';
    default: return 'S';
    }
}

} // namespace

void TDVRAPI::setThumbnail(int ch, int dur)
{
    qDebug("setThumbnail.. ch:%d dur:%d", ch, dur);
    if (ch < 0)
        return;
    if (ch != m_thumbCh || dur != m_thumbDur) {
        m_thumbCh = ch;
        if (playbackGrid()) {
            memset(&m_decInfo, 0, sizeof m_decInfo);
            resetPlayMode();
        }
    }
    if (dur > 0)
        m_thumbDur = dur;
}

int TDVRAPI::runDecInfo(int type, DecInfoBlock *info)
{
    if (!info)
        return 0;
    // The library's block is valid during the call only; the playback
    // information and the windows it is read for belong to the GUI thread.
    const std::shared_ptr<const DecInfoBlock> copy = std::make_shared<DecInfoBlock>(*info);
    inGuiThread([this, type, copy] { decInfoEvent(type, copy.get()); });
    return 0;
}

void TDVRAPI::decInfoEvent(int type, const DecInfoBlock *info)
{
    if (type == CBT_DEC_TIME) {
        decTime(info);
    } else if (type == CBT_DEC_RATE) {
        m_decInfo.time.rate = info->time.rate;
        notifyEvent(SIG_DEC_INFO_RATE, 0, 0);
    } else if (type == CBT_DEC_CHALL) {
        qDebug("CBT_DEC_CHALL chinfo:%08x", unsigned(info->chall));
        m_decInfo.chall = info->chall;
        notifyEvent(SIG_DEC_INFO_CH, -1, info->chall);
    } else if (type >= 0 && type < kDecChannels) {
        if (type < numVideos())
            decChannel(type, info);
    } else if (type >= CBT_DEC_TEXTIN_CH && type < CBT_DEC_TEXTIN_CH + kDecChannels) {
        decText(type - CBT_DEC_TEXTIN_CH, info);
    }
}

// The text of a thumbnail or panorama cell: its own date and time.
static QString cellText(const DecChannelInfo &c, bool longForm)
{
    if (c.width <= 0)
        return QString();
    const int s = int(c.sec);
    if (longForm)
        return QString::asprintf("%04d/%02d/%02d %02d:%02d:%02d", c.year, c.month, c.day,
                                 s / 3600, s / 60 % 60, s % 60);
    return QString::asprintf("%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
}

void TDVRAPI::decTime(const DecInfoBlock *info)
{
    DecTimeInfo &t = m_decInfo.time;
    // A cleared record (no date yet) takes the first dated report whole:
    // second 0 of a day is a change from nothing, not the same second.
    const bool fresh = t.year == 0 && info->time.year != 0;
    if (t.year != info->time.year || t.month != info->time.month || t.day != info->time.day) {
        t.year = info->time.year;
        t.month = info->time.month;
        t.day = info->time.day;
        notifyEvent(SIG_DEC_INFO_DATE, 0, 0);
    }

    // Copies cell i when its second changed and queues its line; true when
    // it changed.
    auto updateCell = [this, info](int i) {
        const DecChannelInfo &src = info->ch[i];
        DecChannelInfo &dst = m_decInfo.ch[i];
        const bool freshCell = dst.year == 0 && src.year != 0;
        if (!freshCell && unsigned(src.sec) == unsigned(dst.sec))
            return false;
        dst.year = src.year;
        dst.month = src.month;
        dst.day = src.day;
        dst.sec = src.sec;
        bool longForm;
        {
            // The date goes with the time where the line's image is
            // narrower than the cell's window; a window of that width or
            // less gets the time alone.  The layout thread writes the
            // windows (mkLayoutOsd), initOsd the images.
            QMutexLocker lock(&osdMutex());
            const QImage *image = i < PROP_MAX_CH ? m_infoImg[i] : nullptr;
            const int imageW = image ? image->width() : 0;
            const int winW = i < qBound(0, m_numvid, 32) ? m_vidWnd[i].w : 0;
            longForm = imageW < winW;
        }
        emit sg_infoLine(i, cellText(src, longForm));
        return true;
    };

    if (m_searchMode == 3) {
        bool any = false;
        const int n = qBound(0, m_thumbCount, kDecChannels);
        for (int i = 0; i < n; ++i)
            any = updateCell(i) || any;
        if (any)
            notifyEvent(SIG_DEC_INFO_CH, -1, 0);
    }

    if (fresh || int(t.sec) != int(info->time.sec)) {
        t.sec = info->time.sec;
        notifyEvent(SIG_DEC_INFO_TIME, 0, 0);
    }

    if (m_searchMode == 4) {
        const int n = qMin(numLayoutCam(m_layout), kDecChannels);
        for (int i = 0; i < n; ++i) {
            if (updateCell(i)) {
                qDebug("OSD.. k:%d pos:%d", i, int(info->ch[i].sec));
                notifyEvent(SIG_DEC_INFO_CH, i, 0);
            }
        }
    }
}

// The logged-in user may not watch camera n at the unit.
static bool hiddenForUser(const char *userName, bool userOn, int n)
{
    if (!userOn || !userName[0])
        return false;
    const PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    for (const UserRecord &u : users->users) {
        if (qstrncmp(u.id, userName, sizeof u.id) == 0)
            return u.camlocal[n] == 0;
    }
    return false;
}

int TDVRAPI::noPictureMask() const
{
    return noPicture(m_decInfo);
}

void TDVRAPI::decChannel(int n, const DecInfoBlock *info)
{
    const DecChannelInfo &src = info->ch[n];
    DecChannelInfo &dst = m_decInfo.ch[n];
    const int before = noPicture(m_decInfo);
    dst.width = src.width;
    dst.height = src.height;
    dst.quality = src.quality;
    dst.audio = src.audio;
    dst.fps = src.fps;
    const int after = noPicture(m_decInfo);

    // Boards that repaint OSD positions also repaint a cell whose picture
    // comes or goes.
    if (m_osdPosNotify && ((before ^ after) & (1 << n))) {
        VidWnd wnd[32];
        const int wnds = videoWindows(wnd);
        for (int i = 0; i < wnds; ++i) {
            const VidWnd &w = wnd[i];
            if (w.ch == n)
                notifyEvent(SIG_OSD_POS_UPDATE, ((w.x + 1) << 16) + (w.y + 1),
                            ((w.w - 2) << 16) + (w.h - 2));
        }
    }

    QString text;
    if (m_searchMode <= 2) {
        if (src.width > 0 && src.height > 0) {
            text = QString::asprintf("%s %s %c %c", resolutionLabel(src.width, src.height).toUtf8().constData(),
                                     formatDecimal(src.fps, 1).toUtf8().constData(),
                                     qualityLetter(src.quality), src.audio ? 'A' : ' ');
            qDebug("================ decinfo ch:%d fps:%d wid:%d hi:%d ==================", n,
                   int(src.fps), src.width, src.height);
        } else if (n < PROP_MAX_CH && hiddenForUser(m_userName, m_userOn, n)) {
            text.clear();
        } else {
            text = TString::textById(Str_NoData);
        }
    } else if (m_searchMode == 3 && n < m_thumbCount) {
        if (src.width > 0 && src.height > 0)
            return;
        text = TString::textById(Str_NoData);
    }
    emit sg_infoLine(n, text);
}

void TDVRAPI::decText(int n, const DecInfoBlock *info)
{
    DecChannelInfo &dst = m_decInfo.ch[n];
    qstrncpy(dst.pos, info->ch[n].pos, sizeof dst.pos);
    qDebug("CBT_DEC_TEXTIN_CH%02d m_sowOsdOn:%d m_osdLock:%d", n, m_sowOsdOn, m_osdLock);
    if (!m_sowOsdOn || m_osdLock != 0 || n >= numVideos())
        return;
    const bool posMode = m_searchMode == 2
        || (workGroup<PropSearchOpt>(IDX_PROP_SEARCHOPT)->pos && (m_searchMode == 0 || m_searchMode == 1));
    if (!posMode)
        return;
    // Copied before it leaves the library's thread.
    emit sg_posOverlay(n, CBT_DEC_TEXTIN_CH, 0, QString::fromLatin1(dst.pos));
}

// GUI thread: a playback POS text of camera ch.
void TDVRAPI::posOverlayPlayback(int ch, int value, const QByteArray &text)
{
    Q_UNUSED(value)
    const PropPos *pos = workGroup<PropPos>(IDX_PROP_POS);
    const int overlay = g_config->getvaluefromindex(IDX_DATA_POS_OVERLAYTIME, pos->overlaytime);
    const int second = int(m_decInfo.time.sec);
    TextInArea &area = m_textIn.area[ch];

    if (text.isEmpty()) {
        qDebug("CBT_DEC_TEXTIN_CH.. on:%d ", 0);
        if (m_pbRate != 0.0) {
            m_nPosDur[ch] = overlay;
            m_posStamp[ch] = second;
        } else if (area.active && area.valid) {
            dvrNotify(SIG_POS_TEXTIN, ch, 0, 0);
            area.active = 0;
            m_posText[ch].clear();
        }
        return;
    }

    // The decoder's thread let it through while the display was on; the
    // user may have switched it off before it got here.
    if (!m_sowOsdOn || m_osdLock != 0)
        return;
    area.active = 1;
    calcTextArea(ch);
    qDebug("CBT_DEC_TEXTIN_CH.. on:%d ", 1);
    const TextInArea before = area;
    drawTextIn(ch, text.constData(), &m_textIn);
    m_posText[ch] = QString::fromLatin1(text);
    m_nPosDur[ch] = 2 * overlay;
    m_posStamp[ch] = second;

    // An empty rectangle adds nothing to the repaint.
    const QRect r = QRect(before.drawnX, before.drawnY, before.drawnW, before.drawnH)
                        .united(QRect(area.drawnX, area.drawnY, area.drawnW, area.drawnH));
    notifyEvent(SIG_OSD_POS_UPDATE, (r.x() << 16) + r.y(), (r.width() << 16) + r.height());
}

void TDVRAPI::sl_infoLine(int cell, QString text)
{
    if (cell >= 0 && cell < PROP_MAX_CH)
        drawInfoLine(cell, text);
}

void TDVRAPI::sl_decInfo(int ch, QString text)
{
    qDebug("TDVRAPI::sl_decInfo ch:%d len:%d", ch, text.size());
    if (ch < 0 || ch >= PROP_MAX_CH)
        return;
    drawInfoLine(ch, text);
    if (m_sowOsdOn && m_osdLock == 0)
        notifyEvent(SIG_DEC_INFO_CH, ch, 0);
}
