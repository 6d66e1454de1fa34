/*
 * Shows the spot settings as two combos, a check box and a grid of camera positions, and writes
 * each edit straight into the record that fields() points to. loadControls lays the page out,
 * fills the lists and then selects the stored values, because a selection needs a filled list.
 * Edits come back through sl_changeIndex and sl_btnclicked. Group, first row and first combo id
 * are constructor arguments, so a derived page can put rows of its own above these and reuse the
 * rest with another record.
 */
#include "tsetupspot.h"

#include <QPainter>
#include <QSignalBlocker>

#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "texthelpers.h"
#include "tres.h"
#include "tstring.h"

namespace {

// The selection is kept by index, not by text, so the new list must have the same order as the old
// one. Signals are blocked because emptying the list would otherwise announce index changes nobody
// made. An old index past the end of a shorter list is dropped.
void refill(TCombo *c, const QStringList &items)
{
    const QSignalBlocker hold(c);
    const int keep = c->currentIndex();
    c->clear();
    c->addItems(items);
    if (keep >= 0 && keep < c->count())
        c->setCurrentIndex(keep);
}

} // namespace

// With a first combo id of 1, the mode choice is 1, the dwell choice 2 and the grid starts at 3.
TSetupSpot::TSetupSpot(QWidget *parent, int id, int width, int height)
    : TSetupSpot(parent, id, width, height, IDX_PROP_SPOT, 0, 1)
{
}

TSetupSpot::TSetupSpot(QWidget *parent, int id, int width, int height, int group, int firstRow,
                       int modeId)
    : TSetupPage(parent, id, width, height), m_group(group), m_firstRow(firstRow), m_modeId(modeId)
{
    m_groups = {group};
    m_idApply = BtnApply;
    m_idDefault = BtnDefault;
    m_idMenu = BtnMenu;
}

// The pointers lead into the group record itself, so writing through them is the edit. They are
// fetched again for each use instead of being kept. Overriding this one method moves the page to
// another record.
TSetupSpot::Fields TSetupSpot::fields()
{
    PropSpot *s = static_cast<PropSpot *>(g_config->getgroup(IDX_PROP_SPOT, 0));
    return {&s->mode, &s->dwell, &s->skip_vloss, s->orders};
}

int TSetupSpot::cameras() const
{
    return TSeqGrid::clampCameras(cameraCount());
}

void TSetupSpot::createControls()
{
    createTop();
    m_cbMode = new TCombo(this, m_modeId);
    m_cbDwell = new TCombo(this, m_modeId + 1);
    m_chkSkip = makeCheck(BtnSkip);
    m_grid.create(this, m_modeId + 2);
    addCombo(m_cbMode);
    addCombo(m_cbDwell);
    for (int p = 0; p < TSeqGrid::Positions; ++p)
        addCombo(m_grid.combo(p));
    QWidget *const focus[] = {m_cbMode, m_cbDwell, m_chkSkip};
    // The array has to follow the order F_Mode, F_Dwell, F_Skip, since the numbers are given out
    // consecutively from F_Mode.
    setFocusControls(F_Mode, focus, 3);
    for (int p = 0; p < TSeqGrid::Positions; ++p)
        setFocusControl(F_Pos + p, m_grid.combo(p));
}

// Centres the box image vertically in its row: a 20 pixel image in a 30 pixel row starts 5 pixels
// down.
QRect TSetupSpot::checkRect(int row) const
{
    const QRect r = ctrlRect(row);
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    return QRect(r.x(), r.y() + (r.height() - check.height()) / 2, check.width(), check.height());
}

void TSetupSpot::layoutControls()
{
    // A layout can be asked for before createControls has run; there is nothing to place then.
    if (!m_cbMode)
        return;
    layoutTop();
    const int row = m_firstRow;
    m_cbMode->setGeometry(ctrlRect(row));
    m_cbDwell->setGeometry(ctrlRect(row + 1));
    m_chkSkip->setGeometry(checkRect(row + 2));
    m_labelMode = labelRect(row);
    m_labelDwell = labelRect(row + 1);
    m_labelSkip = labelRect(row + 2);
    m_labelSwitch = labelRect(row + 3);
    const QRect g = ctrlRect(row + 3);
    // The distance between the tops of two rows, gaps included, so the grid lines keep the spacing
    // of the page's other rows.
    const int step = ctrlRect(1).y() - ctrlRect(0).y();
    m_grid.layout(g.x(), g.y(), g_res->scaled(48), g.height(), 16, step, cameras());
}

void TSetupSpot::evtLanguage()
{
    TSetupPage::evtLanguage();
    refill(m_cbMode, g_config->getdata(IDX_DATA_SCREEN_SPLIT));
    refill(m_cbDwell, g_config->getdata(IDX_DATA_DWELL_SEC));
    m_grid.fill(cameras());
}

void TSetupSpot::loadControls()
{
    // The camera count decides which positions exist.
    layoutControls();
    refill(m_cbMode, g_config->getdata(IDX_DATA_SCREEN_SPLIT));
    m_grid.fill(cameras());
    loadTop();
    // Should a combo announce the selection made here, sl_changeIndex stores the same index again
    // and the record stays as it was.
    const Fields f = fields();
    m_cbMode->setCurrentIndex(*f.mode);
    m_cbDwell->setCurrentIndex(*f.dwell);
    m_chkSkip->setChecked(*f.skip != 0);
    m_grid.load(f.orders, cameras());
}

// One column down to the check box, then the position grid; sideways to
// the page's button in the menu, inside the grid from position to
// position.
QVector<TFocusRow> TSetupSpot::focusRows() const
{
    const int first = firstFocus();
    // The first cell of the grid's bottom row: with 16 positions, four to a row, this is F_Pos +
    // 12. Going up from the buttons lands here.
    const int last = F_Pos + TSeqGrid::Positions - TSeqGrid::PerRow;
    // The column's length depends on where it starts: from F_Mode it has 3 controls, from F_Res it
    // has 5.
    return {
        // control  right                 left                  down                up
        {first,     F_OwnPage,            F_OwnPage,            focusStep(F_Pos),   focusStep(F_OwnTab), F_Skip - first + 1},
        {F_Pos,     focusStep(F_OwnPage), focusStep(F_OwnPage), focusStep(F_Apply), focusStep(F_Skip), TSeqGrid::Positions, TSeqGrid::PerRow},
        {F_Apply,   F_Default,            F_Ok,                 F_OwnTab,           last},
        {F_Default, F_Ok,                 F_Apply,              F_OwnTab,           last},
    };
}

void TSetupSpot::evtPaint()
{
    TSetupPage::evtPaint();
    QPainter p(this);
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    const int flags = Qt::AlignRight | Qt::AlignVCenter;
    paintTop(p);
    drawFittedText(&p, m_labelMode, flags, TString::textById(Str_Mode));
    drawFittedText(&p, m_labelDwell, flags, TString::textById(Str_SequenceDwellTime));
    drawFittedText(&p, m_labelSkip, flags, TString::textById(Str_SkipVideoloss));
    if (cameras() > 0)
        drawFittedText(&p, m_labelSwitch, flags, TString::textById(Str_Switching));
}

void TSetupSpot::sl_changeIndex(int id, int idx)
{
    // A negative index means no selection and must not overwrite the stored value.
    if (idx < 0)
        return;
    const Fields f = fields();
    if (id == m_modeId) {
        *f.mode = idx;
    } else if (id == m_modeId + 1) {
        *f.dwell = idx;
    } else {
        // Ids outside the grid give a negative position and are ignored.
        const int pos = m_grid.position(id);
        if (pos >= 0)
            m_grid.choose(f.orders, cameras(), pos, idx);
    }
}

void TSetupSpot::sl_btnclicked(int id, int state)
{
    if (id == BtnSkip) {
        // Any value but 0 counts as on and goes to 0. The box is then set from the record, so the
        // two agree.
        int *skip = fields().skip;
        *skip = *skip == 0 ? 1 : 0;
        m_chkSkip->setChecked(*skip != 0);
        return;
    }
    TSetupPage::sl_btnclicked(id, state);
}
