/*
 * Lets the user draw one blanked rectangle per camera over its live picture. The grid reports a
 * drag to sl_fromGrid, which hands the two corner cells to storeRect; that writes bit masks into
 * the edit copy, and an Act_PrvApply action then passes the change on. m_selch ties together the
 * tabs, the grid, the live picture and the mask being edited, so a click on a tab runs
 * selectCamera, then setCtrl, then Act_PipChange. m_pipOn and the grid's m_liveOn change together
 * in sl_timeout and are both cleared by evtHide.
 */
#include "tsetupprivate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

#include <cstring>

#include "setupids.h"
#include "tbutton.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tfocuslink.h"
#include "tmsgwnd.h"
#include "tprivategrid.h"
#include "tres.h"
#include "tstring.h"

namespace {

// Two more than the 16 grid rows: storeRect clears the last two words with the rest and never sets
// a bit in them.
const int kWords = 18;   // mask words per camera in the record

// Looks the edit copy up on each call instead of keeping a pointer in the page. The result can be
// null, so callers test it before touching a mask.
PropPrivate *editPrivate()
{
    return static_cast<PropPrivate *>(g_config->getgroup(IDX_PROP_PRIVATE, 0));
}

} // namespace

// Tells the base class which settings group is edited and which ids mean Apply, Default and Menu.
// Ids 0 to 15 belong to the camera tabs, so button ids must start at 16.
TSetupPrivate::TSetupPrivate(QWidget *parent, int id, int w, int h)
    : TSetupPage(parent, id, w, h)
{
    m_groups = {IDX_PROP_PRIVATE};
    m_idApply = IdApply;
    m_idDefault = IdDefault;
    m_idMenu = IdMenu;
}

TSetupPrivate::~TSetupPrivate()
{
    // A QIcon is no QObject and has no parent to delete it, unlike the buttons and the grid.
    delete m_tabIcon;
}

void TSetupPrivate::createControls()
{
    m_selch = 0;
    if (!m_tabIcon) {
        m_tabIcon = g_res->makeIcon(g_res->pixmap(PIX_TAB_ON), 4, 1);
        g_res->addIconPixmaps(m_tabIcon, g_res->pixmap(PIX_TAB_OFF), 4, 0);
    }
    // All 16 tabs are built whatever the number of cameras; loadControls shows the ones in use.
    for (int k = 0; k < 16; ++k) {
        m_tab[k] = new TButton(this, m_tabIcon, QString(), k, g_res->color(CLR_TAB_TEXT), 1);
        m_tab[k]->setState(k == 0 ? 1 : 2);
    }
    m_grid = new TPrivateGrid(this);
    m_btnAllOff = new TButton(this, nullptr, QString(), IdAllOff, QColor(255, 255, 255), -1);
    m_btnApplyAll = new TButton(this, nullptr, QString(), IdApplyAll, QColor(255, 255, 255), -1);
    setFocusControls(F_Tab, m_tab, 16);
    // The order must follow the enum F_Grid, F_AllOff, F_ApplyAll, because the controls are
    // numbered upwards from F_Grid.
    QWidget *const focus[] = {m_grid, m_btnAllOff, m_btnApplyAll};
    setFocusControls(F_Grid, focus, 3);
}

void TSetupPrivate::layoutControls()
{
    if (!m_grid)
        return;
    layoutCameraTabs(m_tab);
    m_rcPreview = QRect(g_res->metric(MET_PREVIEW_X), g_res->metric(MET_PREVIEW_Y),
                        g_res->metric(MET_PREVIEW_W), g_res->metric(MET_PREVIEW_H));
    // The grid reaches one pixel beyond the picture on every side.
    m_grid->setGeometry(m_rcPreview.x() - 1, m_rcPreview.y() - 1, m_rcPreview.width() + 2,
                        m_rcPreview.height() + 2);
    const int sx = g_res->metric(33);
    const int sy = g_res->metric(34);
    const int bw = g_res->metric(35);
    const int bh = g_res->metric(36);
    m_btnAllOff->setGeometry(sx, sy, bw, bh);
    m_btnApplyAll->setGeometry(sx, sy + bh + 32, bw, bh);
}

void TSetupPrivate::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (!m_grid)
        return;
    m_tab[0]->setFitText(TString::textById(Str_Camera) + QLatin1Char('1'));
    for (int k = 1; k < 16; ++k)
        m_tab[k]->setFitText(QString::number(k + 1));
    m_btnAllOff->setFitText(TString::textById(Str_AllOff));
    m_btnApplyAll->setFitText(TString::textById(Str_ApplyAll));
}

void TSetupPrivate::connectTo()
{
    TSetupPage::connectTo();
    // UniqueConnection keeps a second connectTo from delivering each grid request twice.
    connect(m_grid, SIGNAL(sg_request(int,int,int)), this, SLOT(sl_fromGrid(int,int,int)),
            Qt::UniqueConnection);
}

void TSetupPrivate::disconnectFrom()
{
    disconnect(m_grid, SIGNAL(sg_request(int,int,int)), this, SLOT(sl_fromGrid(int,int,int)));
    TSetupPage::disconnectFrom();
}

QRect TSetupPrivate::pipRect()
{
    return QRect(mapToGlobal(m_rcPreview.topLeft()), m_rcPreview.size());
}

// ---- filling ----

void TSetupPrivate::setCtrl()
{
    // A rectangle begun on another camera must not be ended on this one. mkImage takes no camera
    // argument, so m_camera is set before it.
    m_gridStart = m_gridEnd = QPoint(-1, -1);
    m_grid->clear();
    m_grid->m_camera = m_selch;
    m_grid->mkImage();
    if (isVisible())
        m_grid->update();
}

void TSetupPrivate::loadControls()
{
    const int n = cameraCount();
    for (int k = 0; k < 16; ++k)
        m_tab[k]->setVisible(k < n);
    // The number of cameras may have dropped below the selection: with 8 cameras, a selected index
    // of 11 falls back to 0.
    if (m_selch >= n)
        selectCamera(0);
    setCtrl();
}

// The camera tabs in a row; the grid with the column of the two buttons to
// its right.  The row ends lead to the System tab.
QVector<TFocusRow> TSetupPrivate::focusRows() const
{
    // Up from the grid leads to F_Tab, which is the first camera's tab; evtKeydown then moves the
    // focus on to the selected one.
    static const TFocusRow rows[] = {
        // control   right                   left                    down        up
        {F_Tab,      focusStep(F_SystemTab), focusStep(F_SystemTab), F_Grid,     F_OwnTab, 16, 16},
        {F_Grid,     F_AllOff,               F_SystemTab,            F_Apply,    F_Tab},
        {F_AllOff,   F_SystemTab,            F_Grid,                 F_ApplyAll, F_Tab},
        {F_ApplyAll, F_SystemTab,            F_Grid,                 F_Apply,    F_AllOff},
        {F_Apply,    F_Default,              F_Ok,                   F_OwnTab,   F_Grid},
        {F_Default,  F_Ok,                   F_Apply,                F_OwnTab,   F_Grid},
    };
    return rowsOf(rows);
}

void TSetupPrivate::sendPreviews()
{
    emit sg_action(Act_PrvApply, -1, 0);
    m_grid->update();
}

// Moves only the highlight and m_selch; the caller refreshes the grid with setCtrl. k is used as
// an index unchecked and must be 0 to 15.
void TSetupPrivate::selectCamera(int k)
{
    if (m_selch >= 0 && m_selch < 16)
        m_tab[m_selch]->setState(2);
    m_tab[k]->setState(1);
    m_selch = k;
}

// ---- show, hide, live picture ----

void TSetupPrivate::evtShow()
{
    // sl_timeout is a toggle, so the flag has to be 0 here for the call below to switch the live
    // picture on.
    m_pipOn = 0;
    TSetupPage::evtShow();
    m_grid->show();
    sl_timeout();
}

void TSetupPrivate::evtHide()
{
    m_pipOn = 0;
    m_grid->m_liveOn = false;
    update(m_rcPreview);
    emit sg_action(Act_PipHide, 0, 0);
}

void TSetupPrivate::sl_timeout()
{
    // In both branches the flags change before the repaints, since repaint draws at once and
    // evtPaint picks its fill by m_pipOn.
    if (m_pipOn) {
        m_pipOn = 0;
        m_grid->m_liveOn = false;
        repaint(m_rcPreview);
        m_grid->repaint();
        emit sg_action(Act_PipHide, 0, 0);
    } else {
        emit sg_action(Act_PipShow, m_selch, 0);
        m_pipOn = 1;
        m_grid->m_liveOn = true;
        repaint(m_rcPreview);
        m_grid->repaint();
    }
}

// ---- requests of the grid ----

bool TSetupPrivate::storeRect(int ch, int x0, int y0, int x1, int y1)
{
    PropPrivate *prv = editPrivate();
    if (!prv || ch < 0 || ch >= cameraCount())
        return false;
    // The drag may run in any direction, so the corners are sorted first and then held inside the
    // grid.
    if (x0 > x1)
        qSwap(x0, x1);
    if (y0 > y1)
        qSwap(y0, y1);
    x0 = qBound(0, x0, TPrivateGrid::Cols - 1);
    x1 = qBound(0, x1, TPrivateGrid::Cols - 1);
    y0 = qBound(0, y0, TPrivateGrid::Rows - 1);
    y1 = qBound(0, y1, TPrivateGrid::Rows - 1);

    PropAvcCaps avc;
    // If getCaps fills nothing in, num_vridx stays 0, the cell size becomes 0 and the size limit
    // below is skipped.
    memset(&avc, 0, sizeof avc);
    TDVRAPI::getCaps(nullptr, &avc, nullptr);
    const int xres = avc.num_vridx > 0 ? avc.vridx[0].xres : 0;
    const int yres = avc.num_vridx > 0 ? avc.vridx[0].yres : 0;
    // Whole pixels per cell, rounded down: 1920 / 22 gives 87.
    const int cw = xres / TPrivateGrid::Cols;
    const int chh = yres / TPrivateGrid::Rows;
    int nw = x1 - x0 + 1;
    int nh = y1 - y0 + 1;
    int pcw = nw * cw;
    int pch = nh * chh;
    const int p_cx = int(xres * avc.privacy_cx);
    const int p_cy = int(yres * avc.privacy_cy);
    qDebug("Act_PrvCellStop.. nw:%d nh:%d cw:%d ch:%d pcw:%d pch:%d p_cx:%d p_cy:%d", nw, nh, cw, chh, pcw,
           pch, p_cx, p_cy);
    // Without an input size the encoder's limit cannot be applied.
    if (cw > 0 && pcw > p_cx) {
        // The left edge stays and the right one moves in. With cells of 87 pixels and a limit of
        // 960, 22 columns become 11, so x1 = x0 + 10. A limit below one cell gives 0 and is
        // refused further down.
        nw = p_cx / cw;
        x1 = x0 + nw - 1;
        pcw = p_cx;
    }
    if (chh > 0 && pch > p_cy) {
        nh = p_cy / chh;
        y1 = y0 + nh - 1;
        pch = p_cy;
    }
    qDebug("Act_PrvCellStop..==> nw:%d nh:%d cw:%d ch:%d pcw:%d pch:%d", nw, nh, cw, chh, pcw, pch);
    // This test stands before the memset so that a refused rectangle leaves the old mask whole.
    if (nw < 1 || nh < 1)
        return false;
    memset(prv->mask[ch], 0, sizeof prv->mask[ch]);
    // One bit per column, the same for each row: columns 3 to 5 give ((1 << 3) - 1) << 3 = 0x38.
    // The test for 32 avoids a shift by the full width of the type, which C++ leaves undefined.
    const unsigned int bits = ((x1 - x0 + 1) >= 32 ? 0xffffffffu : ((1u << (x1 - x0 + 1)) - 1)) << x0;
    for (int y = y0; y <= y1; ++y)
        prv->mask[ch][y] = bits;
    return true;
}

void TSetupPrivate::sl_fromGrid(int type, int val1, int val2)
{
    if (m_selch < 0 || m_selch >= cameraCount())
        return;
    switch (type) {
    case 0:
        // The stored mask stays (and stays on the device) until the new
        // rectangle is ended.
        m_gridStart = QPoint(val1, val2);
        break;
    case 2:
        m_gridEnd = QPoint(val1, val2);
        // An end without a start counts as a rectangle of one cell.
        if (m_gridStart.x() < 0)
            m_gridStart = m_gridEnd;
        if (storeRect(m_selch, m_gridStart.x(), m_gridStart.y(), m_gridEnd.x(), m_gridEnd.y()))
            emit sg_action(Act_PrvApply, m_selch, 0);
        else
            reportTooSmall();
        m_grid->update();
        // Cleared whether the rectangle was stored or refused, so the next end cannot reuse this
        // corner.
        m_gridStart = QPoint(-1, -1);
        break;
    default:
        break;
    }
}

// Without a message window the refusal shows up only in the debug log.
void TSetupPrivate::reportTooSmall()
{
    qDebug("TSetupPrivate: the privacy area is smaller than one cell; the mask is kept");
    if (!g_msgWnd)
        return;
    g_msgWnd->setType(MsgType_Ok);
    g_msgWnd->setTitle(TString::textById(Str_Privacy));
    g_msgWnd->setText(TString::textById(Str_OutOfRange));
    g_msgWnd->moveCenter(parentWidget() ? parentWidget() : this);
    g_msgWnd->show();
    g_msgWnd->raise();
}

// ---- buttons ----

void TSetupPrivate::sl_btnclicked(int id, int state)
{
    const int n = cameraCount();
    if (id >= 0 && id < 16) {
        if (id >= n)
            return;
        selectCamera(id);
        setCtrl();
        emit sg_action(Act_PipChange, id, 0);
        m_grid->update();
        return;
    }
    PropPrivate *prv = editPrivate();
    const bool camOk = prv && m_selch >= 0 && m_selch < n;
    switch (id) {
    case IdAllOff:
        if (!camOk)
            return;
        // Clears the selected camera only, in the edit copy; the grid image is then rebuilt from
        // the empty mask.
        memset(prv->mask[m_selch], 0, sizeof prv->mask[m_selch]);
        emit sg_action(Act_PrvApply, m_selch, 0);
        m_grid->mkImage();
        m_grid->update();
        return;
    case IdApplyAll:
        if (!camOk)
            return;
        // Skipping the selected camera also avoids a memcpy onto itself, which is undefined for
        // overlapping memory. Its own mask does not change, so the grid image is not rebuilt.
        for (int c = 0; c < n; ++c)
            if (c != m_selch)
                memcpy(prv->mask[c], prv->mask[m_selch], sizeof(unsigned int) * kWords);
        emit sg_action(Act_PrvApply, -1, 0);
        m_grid->update();
        return;
    case IdMenu:
        // Hidden before the base class handles the menu button; evtShow brings the grid back.
        m_grid->hide();
        break;
    default:
        break;
    }
    TSetupPage::sl_btnclicked(id, state);
}

// ---- painting and keys ----

void TSetupPrivate::evtPaint()
{
    TSetupPage::evtPaint();
    QPainter p(this);
    QPen pen(g_res->color(CLR_CTRL_FRAME));
    pen.setWidth(4);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(g_res->metric(MET_PANEL_X), g_res->metric(MET_PANEL_Y), g_res->metric(MET_PANEL_W),
                     g_res->metric(MET_PANEL_H)));
    p.fillRect(m_rcPreview, m_pipOn ? QColor(0, 0, 0) : QColor(16, 16, 16));
}

void TSetupPrivate::evtKeydown(int key)
{
    qDebug("TSetupPrivate::evtKeydown ");
    // The visible grid gets the first say on each key; what it claims never moves the focus.
    if (m_grid->isVisible() && m_grid->isLock(key))
        return;
    if (key == Qt::Key_Enter && m_grid->hasFocus()) {
        m_pressWidget = m_grid;
        // postEvent takes ownership of the event and delivers it later from the event loop, so it
        // must be on the heap.
        QCoreApplication::postEvent(m_grid, new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier));
        return;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && m_selch > 0 && m_selch < 16) {
        // Up or Down onto the tab row lands on the selected camera's tab.
        TSetupPage::evtKeydown(key);
        if (m_tab[0]->hasFocus() || focusWidget() == m_tab[0])
            m_tab[m_selch]->setFocus(Qt::OtherFocusReason);
        return;
    }
    TSetupPage::evtKeydown(key);
}
