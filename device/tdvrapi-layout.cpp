// The live layout: channel order, layouts and their pages, the video windows
// of the layout on screen and the spot counters of the periodic tick.
#include "tdvrapi.h"

#include "tdefault.h"
#include "tdvrapi_p.h"
#include "tquickopt.h"
#include "writehooks.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>

#include <cstring>

namespace {

const int kMaxCells = 32;   // the camera list of DalVoutSetLayout

int vidWndCount(int n)
{
    return qBound(0, n, kMaxCells);
}

} // namespace

void TDVRAPI::setSetupBusy(int busy)
{
    m_setupBusy = busy;
}

int TDVRAPI::camOffMask() const
{
    const PropCamera *cam = workGroup<PropCamera>(IDX_PROP_CAMERA);
    const int videos = numVideos();
    int mask = 0;
    for (int i = 0; i < videos; ++i) {
        if (cam->data[i].disableOn)
            mask |= 1 << i;
    }
    return mask;
}

// ---- channel order ----

int TDVRAPI::chAtPos(int pos) const
{
    const int videos = numVideos();
    if (pos < 0 || pos >= videos)
        pos = 0;
    const int ch = m_chOrder[pos];
    return ch >= 0 && ch < videos ? ch : 0;
}

int TDVRAPI::posOfCh(int ch) const
{
    const int videos = numVideos();
    if (videos <= 0)
        return 0;
    for (int pos = 0; pos < videos; ++pos) {
        if (m_chOrder[pos] == ch)
            return pos;
    }
    return videos;
}

bool TDVRAPI::checkChOrderSwap(int chA, int chB) const
{
    const int posA = posOfCh(chA);
    const int posB = posOfCh(chB);
    // A camera that is missing from the table has no position inside it:
    // the table already holds a duplicate.
    if (posA < 0 || posA >= PROP_MAX_CH || posB < 0 || posB >= PROP_MAX_CH)
        return true;
    int order[PROP_MAX_CH];
    memcpy(order, m_chOrder, sizeof order);
    qSwap(order[posA], order[posB]);
    if (unsigned(order[posA]) > unsigned(PROP_MAX_CH))
        return true;
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        for (int j = i + 1; j < PROP_MAX_CH; ++j) {
            if (order[i] == order[j])
                return true;
        }
    }
    return false;
}

int TDVRAPI::swapChOrder(int chA, int chB)
{
    const int videos = numVideos();
    if (chA < 0 || chA >= videos || chB < 0 || chB >= videos)
        return -1;
    if (checkChOrderSwap(chA, chB)) {
        for (int i = 0; i < videos; ++i)
            m_chOrder[i] = i;
        return 0;
    }
    qSwap(m_chOrder[posOfCh(chA)], m_chOrder[posOfCh(chB)]);
    return 0;
}

void TDVRAPI::saveChOrder()
{
    m_quickOpt->setOrders(workGroup<PropDisplay>(IDX_PROP_DISPLAY)->orders);
    saveQuickOptLater();
}

// ---- layouts and pages ----

int TDVRAPI::layoutAt(int n) const
{
    const int count = qBound(0, m_numLayout, int(DAL_VOUT_MAX_LAYOUT));
    if (!m_pVoutCaps || n < 0 || n >= count)
        return 1;
    return m_pVoutCaps->layout[n];
}

int TDVRAPI::indexOfLayout(int id) const
{
    const int count = qBound(0, m_numLayout, int(DAL_VOUT_MAX_LAYOUT));
    if (!m_pVoutCaps)
        return 0;
    for (int n = 0; n < count; ++n) {
        if (m_pVoutCaps->layout[n] == id)
            return n;
    }
    return 0;
}

int TDVRAPI::numLayoutCam(int lay)
{
    const int num = qBound(1, DalVoutNumCell(lay), kMaxCells);
    qDebug("numLayoutCam.. lay:%d num:%d", lay, num);
    return num;
}

int TDVRAPI::numLayoutBigCam(int lay)
{
    const int num = qBound(0, DalVoutNumBigCell(lay), kMaxCells);
    qDebug("numLayoutBigCam.. lay:%d num:%d", lay, num);
    return num;
}

bool TDVRAPI::isPartialLayout(int lay) const
{
    return numVideos() > numLayoutCam(lay);
}

int TDVRAPI::numLayoutSwitch(int lay) const
{
    const int videos = numVideos();
    const int cells = numLayoutCam(lay);
    const int big = qMin(numLayoutBigCam(lay), cells);
    const int small = cells - big;
    // A layout of big cells only, or without cameras beyond the big cells,
    // has one page.
    int pages = 1;
    if (small > 0 && videos - big > 0)
        pages = qMax(1, (videos - 1 + small - big) / small);
    qDebug("numLayoutSwitch.. num:%d num_cell:%d num_big_cell:%d", pages, small, big);
    return pages;
}

int TDVRAPI::findSplitSw(int lay, int pos) const
{
    const int cells = numLayoutCam(lay);
    const int big = qMin(numLayoutBigCam(lay), cells);
    const int small = cells - big;
    qDebug("findSplitSw.. nLayout:%d ch:%d num_small_cell:%d num_big_cell:%d", lay, pos, small, big);
    if (pos < big || pos < 0 || small <= 0)
        return 0;
    return (pos - big) / small;
}

int TDVRAPI::makeChain(int lay, int sw, int *cells) const
{
    const int videos = numVideos();
    const int num = numLayoutCam(lay);
    const int big = qMin(numLayoutBigCam(lay), num);
    const int small = num - big;

    for (int i = 0; i < videos; ++i)
        cells[i] = -1;
    for (int i = 0; i < big; ++i)
        cells[i] = i;
    // Page sw shows the next `small` positions after the big ones, wrapping
    // back to the first position after them: a layout with more cells than
    // cameras repeats them in its extra cells.
    const int rest = videos - big;
    if (rest > 0 && sw >= 0) {
        for (int k = 0; k < small && big + k < kMaxCells; ++k)
            cells[big + k] = big + int((qint64(sw) * small + k) % rest);
    } else {
        // No camera beyond the big cells: the cells beyond the cameras stay
        // empty.
        for (int i = qMax(videos, 0); i < num; ++i)
            cells[i] = -1;
    }
    // Positions become cameras in the first `videos` cells; the extra cells
    // keep their bare positions, which are cameras of the unit too.  A
    // position the channel order leaves without a camera of this unit (the
    // order comes from the settings file) is an empty tile.
    for (int i = 0; i < videos; ++i) {
        if (cells[i] >= 0 && cells[i] < videos) {
            const int ch = m_chOrder[cells[i]];
            cells[i] = ch >= 0 && ch < videos ? ch : -1;
        }
        qDebug("========== make chain2 chain[%d] = %d ============", i, cells[i]);
    }
    return 0;
}

int TDVRAPI::videoWindows(VidWnd out[32]) const
{
    QMutexLocker lock(&osdMutex());
    memcpy(out, m_vidWnd, sizeof m_vidWnd);
    return vidWndCount(m_numvid);
}

int TDVRAPI::cellAt(int x, int y) const
{
    VidWnd wnd[kMaxCells];
    const int n = videoWindows(wnd);
    for (int i = 0; i < n; ++i) {
        const VidWnd &w = wnd[i];
        if (x >= w.x && x < w.x + w.w && y >= w.y && y < w.y + w.h)
            return w.ch < 0 ? -1 : w.ch;
    }
    return -1;
}

// ---- applying a layout ----

void TDVRAPI::dispLayout(int lay, int sw)
{
    qDebug("dispLayout.. m_mode:%d lay:%d sw:%d", m_mode, lay, sw);
    if (lay < 0 || lay == m_layout) {
        if (sw == m_sw)
            return;
        lay = m_layout;
    }
    m_fFreeze = 0;

    const int pages = numLayoutSwitch(lay);
    qDebug("============ %d = numLayoutSwitch (%d) ===========", pages, lay);
    if (sw < 0)
        sw = m_sw;
    if (sw >= pages)
        sw = 0;
    m_layoutShown = 0;

    const QSize screen = displaySize(1);
    const int whole = (screen.width() << 16) + screen.height();
    showOsd(0, 0);
    if (hasMaskPicture())
        m_pictureReady = 0;
    notifyEvent(SIG_OSD_POS_UPDATE, 0, whole);
    QCoreApplication::processEvents();

    if (playbackGrid()) {
        const int videos = numVideos();
        for (int ch = 0; ch < videos; ++ch)
            drawInfoLine(ch, QString());
        // The next time report then redraws every cell's time, one at
        // second 0 of its day too.  The playback information is the GUI
        // thread's, where the reports are taken.
        inGuiThread([this] {
            for (DecChannelInfo &cell : m_decInfo.ch) {
                cell.sec = 0;
                cell.year = 0;
            }
        });
    }

    int cells[kMaxCells];
    for (int &c : cells)
        c = -1;
    makeChain(lay, sw, cells);
    DalVoutSetLayout(0, lay, cells);
    qDebug("========= DalVoutSetLayout( %d ) ========", lay);
    mkLayoutOsd();
    qDebug("dispLayout.. ========= mkLayoutOsd ========");

    setLayoutNow(lay, sw);
    m_layoutShown = 1;

    showOsd(m_sowOsdOn, 0);
    if (hasMaskPicture())
        m_pictureReady = 1;
    notifyEvent(SIG_OSD_POS_UPDATE, 0, whole);
    QCoreApplication::processEvents();
    qDebug("dispLayout exit");
}

void TDVRAPI::setLayoutNow(int lay, int sw)
{
    std::lock_guard<std::mutex> lock(m_infoLock);
    m_layout = lay;
    WriteHooks::at(WriteHooks::LayoutPair);
    m_sw = sw;
}

void TDVRAPI::layoutNow(int *lay, int *sw)
{
    std::lock_guard<std::mutex> lock(m_infoLock);
    *lay = m_layout;
    *sw = m_sw;
}

// ---- spot outputs ----

void TDVRAPI::tickSpotPopup()
{
    const int ch = m_spotPopupCh;
    if (ch < 0 || ch >= numVideos())
        return;
    if (m_spotPopupDur != 0 && --m_spotPopupDur != 0)
        return;
    m_spotPopupCh = -1;
}

void TDVRAPI::spothdSetdevice()
{
    const PropSpotHd *spothd = workGroup<PropSpotHd>(IDX_PROP_SPOTHD);
    const int videos = numVideos();
    m_spothdIdx = 0;
    int num = 0;
    for (int i = 0; i < videos; ++i) {
        if (spothd->orders[i] >= 0 && spothd->orders[i] < videos)
            num = i + 1;
    }
    m_spothdNum = num;
    qDebug("spothdSetdevice.. m_spothdIdx:%d m_spothdNum:%d", m_spothdIdx, m_spothdNum);
}

bool TDVRAPI::hasMaskPicture() const
{
    switch (TDefault::currentOem()) {
    case 1:
    case 2:
    case 10:
    case 11:
    case 13:
        return true;
    default:
        return false;
    }
}
