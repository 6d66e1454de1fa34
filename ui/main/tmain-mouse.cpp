// Live-view mouse: drag-swap of cameras, rubber band, double click, wheel zoom.
#include "tmain.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <cstring>

#include "tconfig.h"
#include "tdvrapi.h"
#include "tres.h"
#include "tsplitth.h"

namespace {

// Zoom gestures are ignored this long after a double click.
const int kZoomGuardMs = 500;
// A press becomes a drag this far (x plus y) from where it started.
const int kDragDistance = 20;
// A rubber band zooms when its corners are more than this apart in x or y.
const int kBandMin = 30;

bool singleCamera()
{
    return g_api.m_layout == 1;
}

} // namespace

// Counts slots 1 to 20 without the main window itself; windows in higher slots do not count. The
// menu, double click, wheel and rubber band work only while this is 0, so a window placed in these
// slots blocks them when visible.
int TMain::numVisibleWnd() const
{
    int n = 0;
    for (int i = 1; i <= 20 && i < MAIN_WND_SLOTS; ++i) {
        if (i != MAIN_WND_ID && m_wnd[i] && m_wnd[i]->isVisible())
            ++n;
    }
    return n;
}

// Without resources, or with an empty size from them, the widget's own size is used.
QSize TMain::screenSize() const
{
    const QSize s = g_res ? g_res->getSize(SZ_SCREEN) : QSize();
    return s.isEmpty() ? size() : s;
}

void TMain::resetMouseState()
{
    m_pressIdx = 0;
    m_releaseIdx = 0;
    m_bDrag = 0;
    m_pressPending = 0;
    if (m_wnd[ID_WND_SEARCH])
        m_wnd[ID_WND_SEARCH]->setCursor(Qt::ArrowCursor);
    setCursor(Qt::ArrowCursor);
}

// Repaints only the frame's four edges, old and new, not the video inside. Each strip is the 3
// pixel line plus one pixel outside: for x from 100 to 299 the left strip covers 99 to 102 and the
// right one 297 to 300. An empty new rectangle removes the band, since it is stored as the current
// one.
void TMain::updateZoomRect(QRect oldRect, QRect newRect)
{
    const int t = 3;
    for (const QRect &r : {oldRect, newRect}) {
        if (r.isEmpty())
            continue;
        update(QRect(r.left() - 1, r.top() - 1, r.width() + 2, t + 1));
        update(QRect(r.left() - 1, r.bottom() - t + 1, r.width() + 2, t + 1));
        update(QRect(r.left() - 1, r.top() - 1, t + 1, r.height() + 2));
        update(QRect(r.right() - t + 1, r.top() - 1, t + 1, r.height() + 2));
    }
    m_rubberRect = newRect;
}

// Turns a band between two corners, in either order, into a zoom. The smaller of the two ratios
// wins and the other side grows to the screen's shape, so the whole band stays in view. On 1920 by
// 1080 a band of 480 by 540 gives ratios 4 and 2: the zoom is 2 and the band becomes 960 by 540,
// kept at its top left corner.
double TMain::calcZoomRatio(QPoint a, QPoint b, bool set)
{
    const QSize screen = screenSize();
    const double W = qMax(1, screen.width());
    const double H = qMax(1, screen.height());
    const int x1 = qMin(a.x(), b.x());
    const int y1 = qMin(a.y(), b.y());
    double w = qMax(1, qAbs(b.x() - a.x()));
    double h = qMax(1, qAbs(b.y() - a.y()));
    double ratio;
    if (W / w > H / h) {
        ratio = H / h;
        w = h * W / H;
    } else {
        ratio = W / w;
        h = w * H / W;
    }
    const double maxRatio = qMax(1.0, g_api.maxZoomRatio());
    // A band too small for the limit grows to the smallest area that can be shown: 48 by 27 on
    // 1920 by 1080 asks for 40, and with a limit of 8 becomes 240 by 135.
    if (ratio > maxRatio) {
        ratio = maxRatio;
        w = W / maxRatio;
        h = H / maxRatio;
    }
    // While the band is being drawn the ratio must stay at 1, as the move handler stops drawing
    // once it is above; only the release sets it.
    if (set)
        m_zoomRatio = ratio;
    const int iw = int(w);
    const int ih = int(h);
    m_rubberRect = QRect(QPoint(x1, y1), QPoint(x1 + iw - 1, y1 + ih - 1));
    const int hw = iw / 2;
    const int hh = ih / 2;
    m_zoomPtStart = QPoint(hw, hh);
    // The last centre at which the area still ends at the screen's edge. Subtracting iw and adding
    // hw takes off the larger half of an odd size: with 961 wide, 1920 + 480 - 961 is 1439.
    m_zoomPtEnd = QPoint(int(W) + hw - iw, int(H) + hh - ih);
    m_zoomPtCur = QPoint(x1 + hw, y1 + hh);
    qDebug("calcZoomRatio.. ratio:%.1f Start:%d,%d End:%d,%d Cur:%d,%d sz:%d,%d", ratio,
           m_zoomPtStart.x(), m_zoomPtStart.y(), m_zoomPtEnd.x(), m_zoomPtEnd.y(),
           m_zoomPtCur.x(), m_zoomPtCur.y(), iw, ih);
    return ratio;
}

// The zoom centre as a fraction 0..1 of its movable range, times 100; the
// middle when the range is empty.
static int rangePercent(int cur, int lo, int hi)
{
    if (hi <= lo)
        return 50;
    return int(double(cur - lo) / double(hi - lo) * 100.0);
}

void TMain::applyZoom()
{
    // The device interface takes hundredths and percent. Rounding matters: 2.3 times 100 is
    // slightly below 230 in a double and would be cut to 229. For a 960 by 540 area with its
    // centre at (580, 370), the ranges 480 to 1440 and 270 to 810 give 200, 10 and 18.
    g_api.zoomcontrol(int(std::lround(m_zoomRatio * 100.0)),
                      rangePercent(m_zoomPtCur.x(), m_zoomPtStart.x(), m_zoomPtEnd.x()),
                      rangePercent(m_zoomPtCur.y(), m_zoomPtStart.y(), m_zoomPtEnd.y()));
}

void TMain::openPopupMenu(QPoint pos)
{
    if (!m_menu || numVisibleWnd() > 0 || m_skipPopup) {
        qDebug("m_skipPopup:%d mousePressEvent", m_skipPopup);
        return;
    }
    showInfoBar(0, 0);
    // Built before sizeHint() is asked, so that the fitting below uses the size of the present
    // entries.
    buildMenu();
    g_api.m_wndOpen = 1;
    // The x position is rounded down to an even number: 101 becomes 100.
    const QPoint at(pos.x() / 2 * 2, pos.y());
    const QSize screen = screenSize();
    const QSize menu = m_menu->sizeHint();
    QPoint shown = at;
    // A menu that would cross the right edge moves in by two widths, which leaves one width free
    // beside it. On a 1920 wide screen a 200 wide menu clicked at 1800 opens at 1520.
    if (shown.x() + menu.width() > screen.width())
        shown.setX(qMax(0, screen.width() - 2 * menu.width()));
    if (shown.y() + menu.height() > screen.height())
        shown.setY(qMax(0, screen.height() - menu.height()));
    // exec() runs its own event loop and returns after a choice, or null when the menu is
    // dismissed.
    QAction *chosen = m_menu->exec(mapToGlobal(shown));
    if (chosen) {
        // The click itself is kept, not the shifted menu corner, so menuCamera() finds the camera
        // the user pointed at.
        m_menuPos = at;
        runMenu(chosen->whatsThis(), chosen->data().toInt());
    }
}

void TMain::mousePressEvent(QMouseEvent *e)
{
    // Closed before windows are counted below, so an open bar does not by itself keep the press
    // from working. The cast requires that these two slots hold TDefWnd objects.
    for (int id : {ID_WND_SPLIT, ID_WND_AUDIO}) {
        if (m_wnd[id] && m_wnd[id]->isVisible())
            static_cast<TDefWnd *>(m_wnd[id])->hideWnd();
    }
    if (e->button() == Qt::RightButton) {
        resetMouseState();
        // Remembered for the release, which must not be taken as the drop of a dragged camera.
        m_rightPress = 1;
        if (m_zoomRatio > 1.0) {
            // Copied before the reset, so the old band's edges are repainted whatever resetZoom()
            // leaves in m_rubberRect.
            const QRect old = m_rubberRect;
            resetZoom();
            updateZoomRect(old, QRect());
        } else {
            openPopupMenu(e->pos());
        }
        return;
    }
    m_rightPress = 0;
    if (e->button() == Qt::LeftButton && singleCamera()) {
        // A band starts only from the unzoomed picture; while zoomed, its corners stay as they
        // are.
        if (m_zoomRatio <= 1.0) {
            m_ptStart = e->pos();
            m_ptEnd = e->pos();
        }
        return;
    }
    const int visible = numVisibleWnd();
    QWidget *search = m_wnd[ID_WND_SEARCH];
    // The search window alone still lets cameras be dragged; any other visible window ends the
    // gesture.
    const bool onlySearch = visible == 1 && search && search->isVisible();
    if (visible > 0 && !onlySearch) {
        resetMouseState();
        return;
    }
    if (singleCamera()) {
        if (search)
            search->setCursor(Qt::ArrowCursor);
        setCursor(Qt::ArrowCursor);
        return;
    }
    const bool pbGrid = g_api.playbackGrid();
    // This only arms the drag. The move handler starts it after enough distance, so a plain click
    // never swaps cameras. A playback grid or a running sequence does not arm it.
    if (!m_bDrag && !pbGrid && g_api.m_userOn && !m_seqOn) {
        m_pressIdx = g_api.cellAt(e->pos().x(), e->pos().y());
        m_pressPending = 1;
        m_pressPos = e->pos();
    }
}

void TMain::mouseMoveEvent(QMouseEvent *e)
{
    // Moving without the left button means that its release did not arrive here; the drag is given
    // up rather than left hanging on the pointer.
    if (!(e->buttons() & Qt::LeftButton)) {
        if (m_pressPending || m_bDrag)
            resetMouseState();
        return;
    }
    if (!singleCamera()) {
        // The distance is the sum of both axes: 12 across and 8 down make 20 and start the drag.
        if (m_pressPending && (e->pos() - m_pressPos).manhattanLength() >= kDragDistance) {
            m_pressPending = 0;
            m_bDrag = 1;
            if (m_wnd[ID_WND_SEARCH])
                m_wnd[ID_WND_SEARCH]->setCursor(Qt::ClosedHandCursor);
            setCursor(Qt::ClosedHandCursor);
        }
        return;
    }
    if (numVisibleWnd() > 0)
        return;
    if (m_zoomTime.isValid() && m_zoomTime.elapsed() < kZoomGuardMs) {
        qDebug("TMain::mouseMoveEvent.. warning!! elapsed:%d", int(m_zoomTime.elapsed()));
        const QRect old = m_rubberRect;
        resetZoom();
        updateZoomRect(old, QRect());
        return;
    }
    m_ptEnd = e->pos();
    const QPoint d = m_ptEnd - m_ptStart;
    // Either axis alone is enough, but 30 is not yet: a move of (31, 0) draws a band, (30, 30)
    // does not.
    if (m_zoomRatio <= 1.0 && (qAbs(d.x()) > kBandMin || qAbs(d.y()) > kBandMin)) {
        // calcZoomRatio() overwrites m_rubberRect, so the old band is kept here to be erased.
        const QRect old = m_rubberRect;
        calcZoomRatio(m_ptStart, m_ptEnd, false);
        updateZoomRect(old, m_rubberRect);
    }
}

void TMain::mouseReleaseEvent(QMouseEvent *e)
{
    const int visible = numVisibleWnd();
    const bool guard = m_zoomTime.isValid() && m_zoomTime.elapsed() < kZoomGuardMs;
    if (guard || (m_zoomRatio > 1.0 && visible > 0)) {
        qDebug("TMain::mouseReleaseEvent.. warning!! elapsed:%d numVisibleWnd:%d",
               m_zoomTime.isValid() ? int(m_zoomTime.elapsed()) : -1, visible);
        const QRect old = m_rubberRect;
        resetZoom();
        updateZoomRect(old, QRect());
        resetMouseState();
        return;
    }
    const QPoint d = m_ptEnd - m_ptStart;
    // The same threshold as while drawing, so a band that was never shown does not zoom. The
    // distance was taken above, before both corners are set to the release point; after that the
    // next release finds no distance left over.
    if (m_zoomRatio == 1.0 && (qAbs(d.x()) > kBandMin || qAbs(d.y()) > kBandMin)) {
        calcZoomRatio(m_ptStart, m_ptEnd, true);
        const QRect old = m_rubberRect;
        updateZoomRect(old, QRect());
        applyZoom();
    }
    m_ptStart = e->pos();
    m_ptEnd = e->pos();

    if (!m_rightPress && visible == 0) {
        if (singleCamera()) {
            if (m_wnd[ID_WND_SEARCH])
                m_wnd[ID_WND_SEARCH]->setCursor(Qt::ArrowCursor);
            setCursor(Qt::ArrowCursor);
        } else {
            const int idx = g_api.cellAt(e->pos().x(), e->pos().y());
            if (idx >= 0) {
                m_releaseIdx = idx;
                qDebug("mouseReleaseEvent.. m_bDrag:%d mpressidx:%d m_releaseIdx:%d", m_bDrag,
                       m_pressIdx, m_releaseIdx);
                // Dropping a camera on its own cell, or outside the cells, leaves the order alone.
                if (m_bDrag && m_pressIdx >= 0 && m_pressIdx != m_releaseIdx)
                    swapCameras(m_pressIdx, m_releaseIdx);
            }
        }
    }
    resetMouseState();
}

// Swaps the cameras in the device interface and in the stored display order, saves both and lays
// the view out again. With the order 0, 1, 2, 3, swapping cameras 1 and 3 stores 0, 3, 2, 1.
void TMain::swapCameras(int chA, int chB)
{
    g_api.swapChOrder(chA, chB);
    PropDisplay *edit = static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, 0));
    int ia = -1;
    int ib = -1;
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        if (edit->orders[i] == chA && ia < 0)
            ia = i;
        else if (edit->orders[i] == chB && ib < 0)
            ib = i;
    }
    // The stored order changes only when both cameras were found, at their first places; one found
    // alone would otherwise be exchanged with index -1.
    if (ia >= 0 && ib >= 0) {
        qSwap(edit->orders[ia], edit->orders[ib]);
        g_config->apply(IDX_PROP_DISPLAY, nullptr, nullptr, 1);
    }
    g_api.saveChOrder();
    g_config->save(IDX_PROP_DISPLAY);
    startSplit(-1, -1, -1);
}

void TMain::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton || numVisibleWnd() > 0)
        return;
    stopSequence();
    qDebug("mouseDoubleClickEvent.. lay:%d,%d sw:%d,%d", g_api.m_layout.load(), m_prevLayout,
           g_api.m_sw.load(), m_prevSw);
    if (singleCamera()) {
        // No grid to return to is remembered, so the last layout of the list is taken, at its
        // first page.
        if (m_prevLayout == 1 || m_prevLayout < 0) {
            m_prevLayout = g_api.layoutAt(g_api.m_numLayout - 1);
            m_prevSw = 0;
        }
        // m_prevSw is a page: back to that layout at that page.
        changeLayout(m_prevLayout, m_prevSw);
        updateAudioOut(1, 1);
    } else {
        const int ch = g_api.cellAt(e->pos().x(), e->pos().y());
        if (ch >= 0) {
            // Noted before showLayout() changes them; the next double click returns to this grid
            // and page.
            m_prevLayout = g_api.m_layout;
            m_prevSw = g_api.m_sw;
            showLayout(1, ch);
            setAudioOut(ch);
        }
    }
    // Starts the time in which the moves and the release of this same double click are kept from
    // drawing or applying a zoom.
    m_zoomTime.restart();
    m_popupCount = 0;
    m_popupCh = -1;
}

void TMain::wheelEvent(QWheelEvent *e)
{
    if (numVisibleWnd() > 0)
        return;
    const int delta = e->angleDelta().y();
    qDebug("TMain::wheelEvent delta:%d", delta);
    const QPoint cur = e->position().toPoint();
    // In a grid the wheel does not zoom: either direction opens the camera under the pointer, and
    // the grid is remembered for a later double click.
    if (!singleCamera()) {
        const int ch = g_api.cellAt(cur.x(), cur.y());
        if (ch >= 0) {
            m_prevLayout = g_api.m_layout;
            m_prevSw = g_api.m_sw;
            showLayout(1, ch);
        }
        return;
    }
    if (delta == 0)
        return;
    const double oldRatio = m_zoomRatio;
    if (oldRatio <= 1.0)
        m_zoomPtCur = cur;
    // In tenths, so that steps add up exactly.
    double ratio = std::round(oldRatio * 10.0 + (delta > 0 ? 1.0 : -1.0)) / 10.0;
    const double maxRatio = qMax(1.0, g_api.maxZoomRatio());
    if (ratio < 1.0)
        ratio = 1.0;
    if (ratio > maxRatio)
        ratio = maxRatio;
    m_zoomRatio = ratio;
    const QRect old = m_rubberRect;
    // With both corners equal, a following release finds no band and does not zoom again.
    m_ptStart = m_ptEnd;
    updateZoomRect(old, QRect());
    // At either limit the ratio does not move, such as turning down at 1.0, and nothing is sent to
    // the device interface.
    if (ratio == oldRatio)
        return;

    const QSize screen = screenSize();
    const double W = screen.width();
    const double H = screen.height();
    const double dx = cur.x() - W / 2.0;
    const double dy = cur.y() - H / 2.0;
    // Half the visible part at the new ratio. Centres between this and the screen size less this
    // keep the visible part inside the picture.
    const int hw = int(W / ratio / 2.0);
    const int hh = int(H / ratio / 2.0);
    m_zoomPtStart = QPoint(hw, hh);
    m_zoomPtEnd = QPoint(int(W) - hw, int(H) - hh);
    const double oldR = qMax(1.0, oldRatio);
    // Moves the centre so that the picture point under the pointer stays there. On a 1920 wide
    // screen, from 2.0 to 2.1 with the centre at 960 and the pointer at 1440, dx is 480 and the
    // centre becomes 960 + 240 - 228 = 972. The point under the pointer was 1200 and still is, to
    // within a pixel.
    int cx = m_zoomPtCur.x() + int(dx / oldR) - int(dx / ratio);
    int cy = m_zoomPtCur.y() + int(dy / oldR) - int(dy / ratio);
    // Near an edge the limits win over the pointer, and the picture point under it shifts.
    cx = qMin(qMax(cx, hw), m_zoomPtEnd.x());
    cy = qMin(qMax(cy, hh), m_zoomPtEnd.y());
    m_zoomPtCur = QPoint(cx, cy);
    qDebug("wheelEvent.. diff_x:%.1f diff_y:%.1f m_zoomPtCur:%d,%d curPos:%d,%d m_zoomPtStart:%d,%d "
           "m_zoomPtEnd:%d,%d m_zoomRatio:%.1f oldZoomRatio:%.1f",
           dx, dy, cx, cy, cur.x(), cur.y(), hw, hh, m_zoomPtEnd.x(), m_zoomPtEnd.y(), ratio, oldRatio);
    applyZoom();
}
