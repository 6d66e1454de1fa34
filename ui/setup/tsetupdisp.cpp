/*
 * Runs a one-column settings page whose rows depend on the outputs and the camera count, with each
 * control bound to a field of the display group. loadControls first lays out the rows, then fills
 * the lists and only then selects the stored values; the change slots write straight back to the
 * group. The camera positions are left to TSeqGrid, which works on the group's orders array.
 * Slider moves are also sent out for preview, while the other settings are just stored.
 */
#include "tsetupdisp.h"

#include <QPainter>
#include <QSignalBlocker>

#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "texthelpers.h"
#include "tres.h"
#include "tslider.h"
#include "tstring.h"

namespace {

PropDisplay *display()
{
    return static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, 0));
}

// Clearing and refilling move the current index, so signals are held to keep that from passing for
// a choice by the user. The selection is kept by index, not by text, and therefore survives a
// change of language. An index the new list no longer has is not restored: 5 is dropped when only
// 4 items come back.
void refill(TCombo *c, const QStringList &items)
{
    if (!c)
        return;
    const QSignalBlocker hold(c);
    const int keep = c->currentIndex();
    c->clear();
    c->addItems(items);
    if (keep >= 0 && keep < c->count())
        c->setCurrentIndex(keep);
}

// Label rows: the fixed ones, then the grid and the four colour rows.
enum { RowRes, RowDevice, RowDwell, RowSkip, RowSwitch, RowBri, RowCon, RowSat, RowHue, RowCount };

// In the order of the enum, because evtPaint looks a text up by the kind of row and not by its
// place on the screen.
const unsigned kRowText[RowCount] = {Str_Resolution, Str_Device, Str_SequenceDwellTime,
                                     Str_SkipVideoloss, Str_Switching, Str_Brightness,
                                     Str_Contrast, Str_Saturation, Str_Hue};

} // namespace

TSetupDisp::TSetupDisp(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_groups = {IDX_PROP_DISPLAY};
    m_idApply = BtnApply;
    m_idDefault = BtnDefault;
    m_idMenu = BtnMenu;
    m_focusOnShow = true;
}

// The sliders and the preview action number the colour values differently: slider 1, contrast, is
// sent as item 3. A slider number outside 0..3 gives -1.
int TSetupDisp::colourItem(int slider)
{
    static const int items[4] = {0, 3, 1, 2};
    return slider >= 0 && slider < 4 ? items[slider] : -1;
}

int TSetupDisp::cameras() const
{
    // Every call into the grid takes its count from here, so layout, lists and orders agree on how
    // many positions are in use.
    return TSeqGrid::clampCameras(cameraCount());
}

void TSetupDisp::createControls()
{
    m_cbRes = new TCombo(this, IdRes);
    m_cbDevice = new TCombo(this, IdDevice);
    m_cbDwell = new TCombo(this, IdDwell);
    m_chkSkip = makeCheck(BtnSkip);
    // The position combos get the ids from 3 to 18, directly after the three fixed combos, so that
    // sl_changeIndex can tell them apart by id alone.
    m_grid.create(this, IdFirstPos);
    for (int k = 0; k < 4; ++k) {
        m_sl[k] = new TSlider(this, k);
        m_sl[k]->setRange(0, 100);
        m_sl[k]->setTickInterval(5);
        m_sl[k]->setPageStep(5);
    }
    for (TCombo *c : {m_cbRes, m_cbDevice, m_cbDwell})
        addCombo(c);
    for (int p = 0; p < TSeqGrid::Positions; ++p)
        addCombo(m_grid.combo(p));
    for (TSlider *s : m_sl)
        addLockable(s);

    // The order has to match F_Res, F_Device, F_Dwell and F_Skip, since the numbers are given out
    // in sequence from F_Res.
    QWidget *const focus[] = {m_cbRes, m_cbDevice, m_cbDwell, m_chkSkip};
    setFocusControls(F_Res, focus, 4);
    for (int p = 0; p < TSeqGrid::Positions; ++p)
        setFocusControl(F_Pos + p, m_grid.combo(p));
    setFocusControls(F_Slider, m_sl, 4);
}

QRect TSetupDisp::rowRect(int row) const
{
    const int h = g_res->metric(MET_ROW_H);
    // With a row height of 24 and a scaled gap of 4, row 3 starts 3 * 28 = 84 below the first.
    const int y = g_res->metric(MET_ROW_Y) + row * (h + g_res->scaled(4));
    return QRect(g_res->metric(MET_CTRL_X), y, g_res->metric(MET_CTRL_W), h);
}

// Rows every row height plus 4 (scaled): Resolution, Device (only with an
// HD spot output), dwell, skip, the grid rows the cameras take, then the
// colour sliders (only with a spot output).
void TSetupDisp::layoutControls()
{
    if (!m_cbRes)
        return;
    const bool hd = g_api.hasHdSpot();
    const bool spot = g_api.hasSpotOut();
    const int labelX = g_res->metric(MET_LABEL_X), labelW = g_res->metric(MET_LABEL_W);
    // Cleared on every layout so that a row that has gone loses its label too; evtPaint skips the
    // empty rectangles.
    for (QRect &r : m_rowLabel)
        r = QRect();
    auto label = [&](int which, const QRect &ctrl) {
        m_rowLabel[which] = QRect(labelX, ctrl.y(), labelW, ctrl.height());
    };

    // Counts only the rows that are present, so everything below a missing one moves up: dwell is
    // row 2 with the Device row and row 1 without it.
    int row = 0;
    QRect r = rowRect(row++);
    m_cbRes->setGeometry(r);
    label(RowRes, r);
    m_cbDevice->setVisible(hd);
    if (hd) {
        r = rowRect(row++);
        m_cbDevice->setGeometry(r);
        label(RowDevice, r);
    }
    r = rowRect(row++);
    m_cbDwell->setGeometry(r);
    label(RowDwell, r);
    r = rowRect(row++);
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    m_chkSkip->setGeometry(r.x(), r.y() + (r.height() - check.height()) / 2, check.width(), check.height());
    label(RowSkip, r);

    r = rowRect(row);
    m_switchRow = row;
    // Measuring the distance between two rows keeps the grid lines in step with the rest of the
    // column. With 6 cameras the grid takes 2 lines, and the sliders follow two rows further down.
    const int step = rowRect(1).y() - rowRect(0).y();
    const int gridRows = m_grid.layout(r.x(), r.y(), g_res->scaled(48), r.height(), 16, step, cameras());
    label(RowSwitch, r);
    row += gridRows;
    for (int k = 0; k < 4; ++k) {
        m_sl[k]->setVisible(spot);
        // A hidden slider takes up no row and its label stays empty.
        if (!spot)
            continue;
        r = rowRect(row++);
        m_sl[k]->setGeometry(r);
        label(RowBri + k, r);
    }
}

void TSetupDisp::evtLanguage()
{
    TSetupPage::evtLanguage();
    refill(m_cbRes, g_config->getdata(IDX_DATA_DISP_RES));
    refill(m_cbDevice, g_config->getdata(IDX_DATA_DISP_DEVICE));
    refill(m_cbDwell, g_config->getdata(IDX_DATA_DWELL_SEC));
    m_grid.fill(cameras());
}

void TSetupDisp::loadControls()
{
    // The camera count and the outputs decide which rows exist.
    layoutControls();
    // The output modes and devices come from the device, which may not
    // have answered yet when the page was built.
    refill(m_cbRes, g_config->getdata(IDX_DATA_DISP_RES));
    refill(m_cbDevice, g_config->getdata(IDX_DATA_DISP_DEVICE));
    m_grid.fill(cameras());
    PropDisplay *d = display();
    // The indexes are set after the lists are filled, because a combo cannot select an entry it
    // does not have yet.
    m_cbRes->setCurrentIndex(d->res);
    m_cbDevice->setCurrentIndex(d->device2);
    m_cbDwell->setCurrentIndex(d->seqdur);
    m_chkSkip->setChecked(d->skip_vloss != 0);
    // This can change the group as well as show it: when a camera stands at two positions, load
    // rewrites the orders in place.
    m_grid.load(d->orders, cameras());
    const int values[4] = {d->bri, d->con, d->sat, d->hue};
    for (int k = 0; k < 4; ++k)
        m_sl[k]->setValue(values[k]);
}

void TSetupDisp::sendPreviews()
{
    const PropDisplay *d = display();
    const int values[4] = {d->bri, d->con, d->sat, d->hue};
    // One action for each value, in slider order, so the items go out as 0, 3, 1, 2.
    for (int k = 0; k < 4; ++k)
        emit sg_action(Act_DispColor, colourItem(k), values[k]);
}

// One column with the position grid in it; sideways to the Display page
// button, inside the grid from position to position.
QVector<TFocusRow> TSetupDisp::focusRows() const
{
    // Up from the first slider leads to F_Pos + 12, the first position of the fourth grid line, so
    // the grid is entered from its bottom left.
    static const TFocusRow rows[] = {
        // control     right                 left                  down                 up
        {F_Res,        F_OwnPage,            F_OwnPage,            F_Device,            F_OwnTab},
        {F_Device,     F_OwnPage,            F_OwnPage,            F_Dwell,             F_Res},
        {F_Dwell,      F_OwnPage,            F_OwnPage,            F_Skip,              F_Device},
        {F_Skip,       F_OwnPage,            F_OwnPage,            F_Pos,               F_Dwell},
        {F_Pos,        focusStep(F_OwnPage), focusStep(F_OwnPage), focusStep(F_Slider), focusStep(F_Skip), 16, 4},
        {F_Slider,     F_OwnPage,            F_OwnPage,            F_Slider + 1,        F_Pos + 12},
        {F_Slider + 1, F_OwnPage,            F_OwnPage,            F_Slider + 2,        F_Slider},
        {F_Slider + 2, F_OwnPage,            F_OwnPage,            F_Slider + 3,        F_Slider + 1},
        {F_Slider + 3, F_OwnPage,            F_OwnPage,            F_Apply,             F_Slider + 2},
        {F_Apply,      F_Default,            F_Ok,                 F_OwnTab,            F_Slider + 3},
        {F_Default,    F_Ok,                 F_Apply,              F_OwnTab,            F_Slider + 3},
    };
    return rowsOf(rows);
}

void TSetupDisp::evtPaint()
{
    TSetupPage::evtPaint();
    QPainter p(this);
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    const int flags = Qt::AlignRight | Qt::AlignVCenter;
    for (int row = 0; row < RowCount; ++row) {
        const QRect &r = m_rowLabel[row];
        if (r.isNull())
            continue;
        drawFittedText(&p, r, flags, TString::textById(kRowText[row]));
    }
}

void TSetupDisp::sl_changeIndex(int id, int idx)
{
    // A combo without a selection reports -1; ignoring it keeps the stored setting.
    if (idx < 0)
        return;
    PropDisplay *d = display();
    switch (id) {
    case IdRes:
        d->res = idx;
        return;
    case IdDevice:
        d->device2 = idx;
        return;
    case IdDwell:
        d->seqdur = idx;
        return;
    default:
        break;
    }
    // Any other id may be a grid combo: id 7 is position 4. Ids outside the grid give -1 and
    // change nothing.
    const int pos = m_grid.position(id);
    if (pos >= 0)
        m_grid.choose(d->orders, cameras(), pos, idx);
}

void TSetupDisp::sl_valueChanged(int id, int val)
{
    PropDisplay *d = display();
    // Indexed by slider id, while the action carries the item number: slider 2 changes sat and is
    // sent as item 1.
    int *fields[4] = {&d->bri, &d->con, &d->sat, &d->hue};
    if (id < 0 || id >= 4)
        return;
    *fields[id] = val;
    emit sg_action(Act_DispColor, colourItem(id), val);
}

void TSetupDisp::sl_btnclicked(int id, int state)
{
    if (id == BtnSkip) {
        PropDisplay *d = display();
        // The new state comes from the stored value and not from the button's `state`; any value
        // other than 0 counts as on and becomes 0. The check mark is then set from the result, so
        // that it shows what is stored.
        d->skip_vloss = d->skip_vloss == 0 ? 1 : 0;
        m_chkSkip->setChecked(d->skip_vloss != 0);
        return;
    }
    TSetupPage::sl_btnclicked(id, state);
}
