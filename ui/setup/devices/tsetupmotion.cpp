/*
 * Edits the motion sensitivity and a bit mask of grid cells for the selected camera, in copy 0 of
 * the motion settings group. Each drag on the grid, combo choice or area button changes that copy,
 * sets m_previewed and emits an action so the device follows at once. m_pipOn records whether the
 * live picture and the motion trace are running; evtShow starts them and evtHide stops them. When
 * the menu closes, closeSubWindows uses m_previewed to decide whether the device must be sent the
 * area again.
 */
#include "tsetupmotion.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <cstring>

#include "propgroups.h"
#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tmotiongrid.h"
#include "tres.h"
#include "tstring.h"
#include "texthelpers.h"

namespace {

PropMotion *motionEdit()
{
    return static_cast<PropMotion *>(g_config->getgroup(IDX_PROP_MOTION, 0));
}

} // namespace

TSetupMotion::TSetupMotion(QWidget *parent, int id, int w, int h)
    : TSetupPage(parent, id, w, h)
{
    m_groups = {IDX_PROP_MOTION};
    m_idDefault = 19;
    m_idApply = 20;
    m_idMenu = 21;
}

void TSetupMotion::init(QPixmap *background)
{
    // Set before the base class runs, so whatever it calls back works on the first camera.
    m_selch = 0;
    TSetupPage::init(background);
}

void TSetupMotion::createControls()
{
    makeTabs(m_tab, 16, 0);
    m_grid = new TMotionGrid(this);
    m_sens = new TCombo(this, 0);
    addCombo(m_sens);
    auto plain = [this](int id) {
        TButton *b = new TButton(this, nullptr, QString(), id, QColor(255, 255, 255), -1);
        return b;
    };
    m_allOn = plain(16);
    m_allOff = plain(17);
    m_applyAll = plain(18);

    setFocusControls(F_Tab, m_tab, 16);
    // The order must follow the enum from F_Grid on: m_applyAll at place 4 gets 16 + 4 = 20, which
    // is F_ApplyAll.
    QWidget *const focus[] = {m_grid, m_sens, m_allOn, m_allOff, m_applyAll};
    setFocusControls(F_Grid, focus, 5);
}

// The camera tabs in a row; the grid with the column of the sensitivity
// and the three buttons to its right.  The row ends lead to the System tab.
QVector<TFocusRow> TSetupMotion::focusRows() const
{
    static const TFocusRow rows[] = {
        // control   right                   left                    down        up
        {F_Tab,      focusStep(F_SystemTab), focusStep(F_SystemTab), F_Grid,     F_OwnTab, 16, 16},
        {F_Grid,     F_Sens,                 F_SystemTab,            F_Apply,    F_Tab},
        {F_Sens,     F_SystemTab,            F_Grid,                 F_AllOn,    F_Tab},
        {F_AllOn,    F_SystemTab,            F_Grid,                 F_AllOff,   F_Sens},
        {F_AllOff,   F_SystemTab,            F_Grid,                 F_ApplyAll, F_AllOn},
        {F_ApplyAll, F_SystemTab,            F_Grid,                 F_Apply,    F_AllOff},
        {F_Apply,    F_Default,              F_Ok,                   F_OwnTab,   F_Grid},
        {F_Default,  F_Ok,                   F_Apply,                F_OwnTab,   F_Grid},
    };
    return rowsOf(rows);
}

void TSetupMotion::layoutControls()
{
    if (!m_grid)
        return;
    layoutCameraTabs(m_tab);
    m_rcPreview = QRect(g_res->metric(MET_PREVIEW_X), g_res->metric(MET_PREVIEW_Y), g_res->metric(MET_PREVIEW_W),
                        g_res->metric(MET_PREVIEW_H));
    // The grid overlaps the preview by one pixel on each side: a 640 x 480 preview at (100, 50)
    // gives a 642 x 482 grid at (99, 49).
    m_grid->setGeometry(m_rcPreview.x() - 1, m_rcPreview.y() - 1, m_rcPreview.width() + 2,
                        m_rcPreview.height() + 2);
    m_grid->show();
    const int x = g_res->metric(33);
    const int y0 = g_res->metric(34);
    const int w = g_res->metric(35);
    const int h = g_res->metric(36);
    const int g = g_res->metric(89);
    // The column is the label, the combo and three buttons, with a single gap inside a group and a
    // double gap between groups. With y0 = 100, h = 30 and g = 5 the combo starts at 135, All On
    // at 175, All Off at 210 and Apply All at 250.
    m_rcLabel = QRect(x, y0, w, h);
    m_sens->setGeometry(x, y0 + h + g, w, h);
    m_allOn->setGeometry(x, y0 + 2 * h + 3 * g, w, h);
    m_allOff->setGeometry(x, y0 + 3 * h + 4 * g, w, h);
    m_applyAll->setGeometry(x, y0 + 4 * h + 6 * g, w, h);
}

void TSetupMotion::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (!m_sens)
        return;
    const int idx = m_sens->currentIndex();
    // Clearing and refilling would otherwise reach sl_changeIndex, which stores the index and
    // sends a preview.
    const bool blocked = m_sens->blockSignals(true);
    m_sens->clear();
    m_sens->addItems(g_config->getdata(IDX_DATA_MOTION_SENS));
    m_sens->setCurrentIndex(qMax(0, idx));
    m_sens->blockSignals(blocked);
    setCameraTabTexts(m_tab);
    m_allOn->setFitText(TString::textById(Str_AllOn));
    m_allOff->setFitText(TString::textById(Str_AllOff));
    m_applyAll->setFitText(TString::textById(Str_ApplyAll));
    update();
}

// The selected camera's sensitivity and area from the edit copy.
void TSetupMotion::setCtrl()
{
    // Forgets a drag in progress, so an end point that arrives after a camera change has no start
    // and is ignored by sl_fromGrid.
    m_gridStart = m_gridEnd = QPoint(-1, -1);
    if (!validCamera())
        return;
    const PropMotionItem &item = motionEdit()->data[m_selch];
    // A stored value outside the list is shown as the nearest entry: 9 in a list of 5 shows entry
    // 4. For an empty list the upper bound stays 0, not -1.
    m_sens->setCurrentIndex(qBound(0, item.sens, qMax(0, m_sens->count() - 1)));
    m_grid->readGridSize();
    m_grid->setCamera(m_selch);
    m_grid->clear();
    m_grid->setData(item.mask);
    if (isVisible())
        m_grid->update();
}

void TSetupMotion::loadControls()
{
    setCtrl();
}

void TSetupMotion::connectTo()
{
    TSetupPage::connectTo();
    // The unique connection keeps a repeated call from delivering each grid report twice, which
    // would switch the cells on and straight off again.
    connect(m_grid, SIGNAL(sg_request(int,int,int)), this, SLOT(sl_fromGrid(int,int,int)),
            Qt::UniqueConnection);
}

void TSetupMotion::disconnectFrom()
{
    disconnect(m_grid, SIGNAL(sg_request(int,int,int)), this, SLOT(sl_fromGrid(int,int,int)));
    TSetupPage::disconnectFrom();
}

void TSetupMotion::evtShow()
{
    // sl_timeout toggles, so the flag must be 0 here for the call at the end to switch the preview
    // on. That call comes last because it sends m_selch, which is settled just below.
    m_pipOn = 0;
    // The tabs follow the cameras the unit has now.
    m_selch = showCameraTabs(m_tab, m_selch);
    TSetupPage::evtShow();   // setCtrl and the focus table
    m_grid->show();
    sl_timeout();
}

void TSetupMotion::evtHide()
{
    // Closing the menu ends the preview before the menu hides; the hide
    // that follows finds it ended and sends nothing again.
    if (!m_pipOn)
        return;
    emit sg_action(Act_MotionView, -1, 0);
    // With the flag at 0 the repaint requested below fills the preview area with the plain dark
    // colour in place of the live one.
    m_pipOn = 0;
    m_grid->setLive(false);
    update(m_rcPreview);
    emit sg_action(Act_PipHide, 0, 0);
}

// Switches the live picture and the motion trace on or off.
void TSetupMotion::sl_timeout()
{
    // In both branches the flag changes before repaint, because repaint draws at once and evtPaint
    // picks the fill colour from m_pipOn. Switching on asks for the picture before the trace;
    // switching off ends the trace before the picture.
    if (m_pipOn) {
        m_pipOn = 0;
        m_grid->setLive(false);
        repaint(m_rcPreview);
        emit sg_action(Act_MotionView, -1, 0);
        emit sg_action(Act_PipHide, 0, 0);
    } else {
        emit sg_action(Act_PipShow, m_selch, 1);
        emit sg_action(Act_MotionView, m_selch, 1);
        m_pipOn = 1;
        m_grid->setLive(true);
        repaint(m_rcPreview);
    }
}

void TSetupMotion::closeSubWindows()
{
    if (!m_previewed)
        return;
    // Cleared before the comparison, so a second call without a new edit sends nothing.
    m_previewed = false;
    // When the copies differ the apply run pushes the group itself.
    if (memcmp(g_config->getgroup(IDX_PROP_MOTION, 0), g_config->getgroup(IDX_PROP_MOTION, 1),
               sizeof(PropMotion)) == 0)
        emit sg_action(Act_MotionArea, -1, 0);
}

QRect TSetupMotion::pipRect()
{
    // The preview rectangle is relative to this page, while the caller gets screen coordinates.
    return QRect(mapToGlobal(m_rcPreview.topLeft()), m_rcPreview.size());
}

void TSetupMotion::initSet(void *state)
{
    // The menu passes reply 51 with val1 0 only.
    if (state && m_grid)
        m_grid->setMdState(state);
}

// Turns a drag into a change of the mask: type 0 reports the first cell, type 1 the last, with x
// as the column and y as the row. A drag from (5, 2) to (3, 4) covers columns 3 to 5 of rows 2 to
// 4, so bits is 0x38.
void TSetupMotion::sl_fromGrid(int type, int x, int y)
{
    if (type == 0) {
        m_gridStart = QPoint(x, y);
        return;
    }
    if (type != 1)
        return;
    m_gridEnd = QPoint(x, y);
    if (!validCamera() || m_gridStart.x() < 0 || m_gridStart.y() < 0)
        return;
    const int rows = m_grid->rows(), cols = m_grid->cols();
    // The drag may run in any direction, so the corners are sorted before use.
    const int x0 = qMin(x, m_gridStart.x()), x1 = qMax(x, m_gridStart.x());
    const int y0 = qMin(y, m_gridStart.y()), y1 = qMax(y, m_gridStart.y());
    // Each row of the mask is one 32-bit word with one bit per column; a shift by 32 or more would
    // be undefined. The whole drag is dropped, not trimmed, when a corner lies outside.
    if (x0 < 0 || y0 < 0 || x1 >= cols || y1 >= rows || x1 >= 32 || y1 >= 32)
        return;
    unsigned *mask = motionEdit()->data[m_selch].mask;
    // The cell in the largest row and column decides for the whole rectangle: if it was on, all
    // the cells are cleared, otherwise all are set. Single cells are not inverted one by one.
    const bool wasOn = (mask[y1] >> x1) & 1u;
    unsigned bits = 0;
    for (int c = x0; c <= x1; ++c)
        bits |= 1u << c;
    for (int r = y0; r <= y1; ++r)
        mask[r] = wasOn ? (mask[r] & ~bits) : (mask[r] | bits);
    m_previewed = true;
    emit sg_action(Act_MotionArea, m_selch, y);
}

void TSetupMotion::sl_changeIndex(int id, int idx)
{
    if (id != 0 || !validCamera() || idx < 0)
        return;
    motionEdit()->data[m_selch].sens = idx;
    m_previewed = true;
    emit sg_action(Act_MotionSens, m_selch, 0);
}

void TSetupMotion::sl_btnclicked(int id, int state)
{
    if (id >= 0 && id < 16) {
        if (!selectCameraTab(m_tab, &m_selch, id))
            return;
        // The controls and the grid take over the new camera first; then the picture and the trace
        // are told to follow it.
        setCtrl();
        emit sg_action(Act_PipChange, id, 0);
        emit sg_action(Act_MotionView, id, 1);
        m_grid->update();
        return;
    }
    PropMotion *md = motionEdit();
    switch (id) {
    case 16:
    case 17:
        if (!validCamera())
            return;
        // Whole words are written, so bits beyond the grid's last column are set or cleared too.
        for (unsigned &m : md->data[m_selch].mask)
            m = id == 16 ? 0xffffffffu : 0u;
        m_previewed = true;
        emit sg_action(Act_MotionArea, m_selch, 0);
        m_grid->setData(md->data[m_selch].mask);
        m_grid->update();
        return;
    case 18:
        if (!validCamera())
            return;
        // The structure copy carries both sensitivity and area, which is why both previews are
        // sent below, with -1 in place of a camera number. Cameras beyond cameraCount() keep their
        // settings.
        for (int c = 0; c < cameraCount(); ++c)
            if (c != m_selch)
                md->data[c] = md->data[m_selch];
        m_previewed = true;
        emit sg_action(Act_MotionArea, -1, 0);
        emit sg_action(Act_MotionSens, -1, 0);
        return;
    case 19:
        g_config->setdefault(IDX_PROP_MOTION);
        setCtrl();
        return;
    case 21:
        m_grid->hide();
        hideWnd();
        return;
    default:
        TSetupPage::sl_btnclicked(id, state);
    }
}

void TSetupMotion::evtPaint()
{
    TSetupPage::evtPaint();
    QPainter p(this);
    QPen pen(g_res->color(CLR_CTRL_FRAME));
    pen.setWidth(4);
    p.setPen(pen);
    p.drawRect(g_res->metric(MET_PANEL_X), g_res->metric(MET_PANEL_Y), g_res->metric(MET_PANEL_W),
               g_res->metric(MET_PANEL_H));
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    drawFittedText(&p, m_rcLabel, 196, TString::textById(Str_Sensitivity2));
    QColor fill(16, 16, 16);
    // While live, the area is black, or blue when the selected channel is masked and the cpu
    // capability is 1.
    if (m_pipOn)
        fill = g_api.m_dalCaps.cpu == 1 && g_api.isChMasked(m_selch) ? QColor(16, 16, 240) : QColor(0, 0, 0);
    p.fillRect(m_rcPreview, fill);
}

void TSetupMotion::evtKeydown(int key)
{
    qDebug("============ TSetupCamera::evtKeydown(%d) ===========", key);
    // The order decides who gets the key: an open sensitivity list first, then the grid while it
    // claims the key, and the page's own navigation last.
    if (m_sens->isVisible() && m_sens->popupKey(key))
        return;
    if (m_grid->isLock(key))
        return;
    if (key == Qt::Key_Enter || key == Qt::Key_Return) {
        QWidget *w = findFocused(key, const_cast<TFocusLink *>(focusTable().data()), focusTable().size());
        if (w == m_grid) {
            m_pressWidget = w;
            // The press is queued, so the grid handles it after this method has returned, and
            // Return arrives there as Enter too. The event must come from new, because Qt deletes
            // it after delivery.
            QCoreApplication::postEvent(m_grid, new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier));
            return;
        }
    }
    TSetupPage::evtKeydown(key);
    focusSelectedTab(key, m_tab, m_selch);
}
