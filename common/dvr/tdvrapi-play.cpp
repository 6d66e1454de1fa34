// The record database handle and the decoder control: opening a database
// for a search, the display reset between search modes, stopping and
// pacing playback.
#include "tdvrapi.h"

#include "fileops.h"
#include "tdefault.h"
#include "tdvrapi_p.h"
#include "tres.h"
#include "unitpath.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace {

const char kBackupDir[] = "/backup/";

// A database file of the search window: "/backup/<name>" with a name that
// stays inside the folder and fits the path field.
bool isBackupDbPath(const QByteArray &file, size_t room)
{
    // A name as long as the field is refused too, because the terminating zero needs the last
    // byte.
    if (!file.startsWith(kBackupDir) || size_t(file.size()) >= room)
        return false;
    // sizeof counts the terminating zero, so 9 - 1 = 8 characters are cut: "/backup/a.db6" leaves
    // "a.db6". A further slash in the rest makes isSafeName refuse it.
    return FileOps::isSafeName(QString::fromLocal8Bit(file.mid(int(sizeof kBackupDir) - 1)));
}

// The OSD text style: black image, outline in (16, 16, 16), the text in
// (240, 240, 240) at (1, 1), left and top.
void paintOsdText(QImage *image, const QString &text)
{
    if (!image || image->isNull())
        return;
    image->fill(Qt::black);
    // Empty text still blanks the image, which resetPlayMode relies on to clear the info lines.
    if (text.isEmpty())
        return;
    QPainter p(image);
    QFont font = p.font();
    font.setPointSize(14);
    p.setFont(font);
    const QRect r = image->rect();
    // The eight places around (1, 1). Drawing the text at each gives a one-pixel outline, and the
    // light text must come last to cover the middle.
    static const int offsets[8][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    p.setPen(QColor(16, 16, 16));
    for (const auto &o : offsets)
        p.drawText(r.translated(o[0], o[1]), Qt::AlignLeft | Qt::AlignTop, text);
    p.setPen(QColor(240, 240, 240));
    p.drawText(r.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, text);
}

QImage *itemImage(const OsdItem *item)
{
    return item ? item->image : nullptr;
}

// The caller keeps ch within the camera table. The length is bounded because a name may fill its
// field without a terminating zero.
QString cameraTitle(int ch)
{
    const PropCameraItem &cam = workGroup<PropCamera>(IDX_PROP_CAMERA)->data[ch];
    return QString::fromUtf8(cam.name, int(qstrnlen(cam.name, sizeof cam.name)));
}

} // namespace

// Returns 1 when m_dbf holds an open handle and 0 when the name was refused or the open failed. A
// null or empty file selects the recording disk's own database.
int TDVRAPI::openDb(int mode, const char *file)
{
    const int previous = m_searchMode;
    m_searchMode = mode;
    qDebug("openDb.. m_searchMode:%d", m_searchMode);

    const int oem = TDefault::currentOem();
    // 16 is set for OEM 4 or when DateOverlap is off, and 1 is added outside modes 1 and 2. Mode 3
    // with DateOverlap off therefore passes 17.
    int flags = (oem != 4 && workGroup<PropSearchOpt>(IDX_PROP_SEARCHOPT)->DateOverlap) ? 0 : 16;
    if (mode != 1 && mode != 2)
        flags |= 1;
    unsigned int mask = 0;
    // Clears only the bit of the chosen camera: m_thumbCh 5 gives 0xFFFFFFDF. The range check also
    // keeps the shift below 32; without a valid camera all bits stay set.
    if (mode == 3 || mode == 4)
        mask = (m_thumbCh >= 0 && m_thumbCh < 32) ? ~(1u << m_thumbCh) : ~0u;

    if (file && file[0]) {
        // The scan stops at the field's size, so an overlong name arrives with exactly that length
        // and is refused below instead of being cut to another name.
        const QByteArray name(file, int(qstrnlen(file, sizeof m_dbPath)));
        if (!isBackupDbPath(name, sizeof m_dbPath)) {
            qDebug("openDb.. refused database file");
            m_dbf = nullptr;
            return 0;
        }
        qstrncpy(m_dbPath, name.constData(), sizeof m_dbPath);
        m_dbf = Db6fOpen(unitPathNative(m_dbPath).constData(), nullptr, -1, -1, flags, mask);
        m_extDb = 1;
    } else {
        snprintf(m_dbPath, sizeof m_dbPath, "/data%d/data.db6", m_sdInfo.data_disk);
        const QByteArray path = unitPathNative(m_dbPath);
        if (mode == 3 || mode == 4)
            m_dbf = Db6fOpen(path.constData(), "", -1, -1, flags, mask);
        else
            m_dbf = Db6fOpen(path.constData(), unitPathNative("/").constData(), 0, 0, flags, mask);
    }

    DalDecSetMode(mode == 3 ? 1 : mode == 4 ? 2 : 0);
    // Reopening in the same mode keeps the decoder information and the on-screen texts.
    if (mode != previous) {
        memset(&m_decInfo, 0, sizeof m_decInfo);
        resetPlayMode();
    }
    qDebug("openDb.. mode:%d szdb:%s", mode, m_dbPath);
    return m_dbf ? 1 : 0;
}

// Blanks the info lines and text-in areas, then repaints the titles to suit m_searchMode, so
// openDb must set the mode first.
void TDVRAPI::resetPlayMode()
{
    // The OSD images, the text-in overlay and the POS texts belong to the
    // GUI thread; a query thread has the reset done there.
    if (QThread::currentThread() != thread()) {
        // The queued call returns at once, so openDb on a query thread can finish before the
        // reset. The lambda uses the mode in force when it runs.
        QMetaObject::invokeMethod(this, [this] { resetPlayMode(); }, Qt::QueuedConnection);
        return;
    }
    qDebug("======= TDVRAPI::resetPlayMode m_searchMode:%d ==============", m_searchMode);
    const int videos = numVideos();
    for (int ch = 0; ch < videos; ++ch) {
        if (QImage *info = itemImage(m_camOsd[ch].infoLine))
            info->fill(Qt::black);
        TextInArea &area = m_textIn.area[ch];
        if (m_textIn.image && !m_textIn.image->isNull()) {
            QPainter p(m_textIn.image);
            p.fillRect(QRect(area.areaX, area.areaY, area.areaW, area.areaH), Qt::black);
        }
        if (area.active) {
            area.active = 0;
            m_posText[ch].clear();
        }
    }

    const bool thumb = m_searchMode == 3;
    const bool panorama = m_searchMode == 4;
    // The range check protects the index that cameraTitle uses without checking.
    const bool oneCamera = (thumb || panorama) && m_thumbCh >= 0 && m_thumbCh < PROP_MAX_CH;
    for (int ch = 0; ch < videos; ++ch) {
        QString title;
        // The first m_thumbCount positions all carry the chosen camera's name: with camera 2 and a
        // count of 5, positions 0 to 4 show it and the others are blank.
        if (thumb)
            title = oneCamera && ch < m_thumbCount ? cameraTitle(m_thumbCh) : QString();
        else if (panorama)
            title = oneCamera ? cameraTitle(m_thumbCh) : QString();
        else
            title = cameraTitle(ch);
        paintOsdText(itemImage(m_camOsd[ch].title), title);
    }
    for (int ch = 0; ch < videos; ++ch)
        paintOsdText(itemImage(m_camOsd[ch].infoLine), QString());

    const QSize screen = g_res ? g_res->getSize(16) : QSize();
    // Width goes in the upper 16 bits and height in the lower: 1920 x 1080 is sent as 125830200.
    notifyEvent(SIG_OSD_POS_UPDATE, 0, (screen.width() << 16) + screen.height());
    // Pending events are handled before this returns, so other handlers can run in the middle of
    // the caller's work.
    QCoreApplication::processEvents();
}

// May be called when nothing plays: the device call is skipped and the state is cleared all the
// same.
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
    // A rate given while stopped is dropped, not kept for the next start.
    if (!m_playing)
        return;
    m_pbRate = rate;
    DalDecRate(rate);
}

void TDVRAPI::decStep(int forward) {}

// Answers -1 and leaves m_playing alone.
int TDVRAPI::decStart(int, int, int, double) { return -1; }
int TDVRAPI::decPos(int) { return -1; }
void TDVRAPI::startPbPip(int, int, int, int) {}
void TDVRAPI::stopPbPip() {}
void TDVRAPI::searchoptSetdevice() {}
void TDVRAPI::setDeint(int) {}
int TDVRAPI::curDateId() { return 0; }
