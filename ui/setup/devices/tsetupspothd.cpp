/*
 * Adds a resolution row and a device row above the spot page's controls and points the inherited
 * code at the HD spot record by overriding fields(). The base class calls the createTop,
 * layoutTop, loadTop and paintTop hooks at the matching moments of its own work. Resolution edits
 * are stored here, device changes are dropped, and other ids go on to the base class.
 */
#include "tsetupspothd.h"

#include <QPainter>
#include <QSignalBlocker>

#include "setupids.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tres.h"
#include "tstring.h"
#include "texthelpers.h"

namespace {

PropSpotHd *spotHd()
{
    return static_cast<PropSpotHd *>(g_config->getgroup(IDX_PROP_SPOTHD, 0));
}

} // namespace

// The mode row is row 2, below the two added rows. Combo ids run on from IdMode: mode 2, dwell 3,
// grid from 4.
TSetupSpotHd::TSetupSpotHd(QWidget *parent, int id, int width, int height)
    : TSetupSpot(parent, id, width, height, IDX_PROP_SPOTHD, 2, IdMode)
{
}

TSetupSpot::Fields TSetupSpotHd::fields()
{
    PropSpotHd *s = spotHd();
    return {&s->mode, &s->dwell, &s->skip_vloss, s->orders};
}

void TSetupSpotHd::createTop()
{
    m_cbRes = new TCombo(this, IdRes);
    m_cbDevice = new TCombo(this, IdDevice);
    addCombo(m_cbRes);
    addCombo(m_cbDevice);
    setFocusControl(F_Res, m_cbRes);
    setFocusControl(F_Device, m_cbDevice);
}

void TSetupSpotHd::layoutTop()
{
    m_cbRes->setGeometry(ctrlRect(0));
    m_cbDevice->setGeometry(ctrlRect(1));
}

void TSetupSpotHd::evtLanguage()
{
    TSetupSpot::evtLanguage();
    // Without the block, clearing the list could reach sl_changeIndex and overwrite the stored
    // resolution.
    const QSignalBlocker hold(m_cbRes);
    const int keep = m_cbRes->currentIndex();
    m_cbRes->clear();
    m_cbRes->addItems(g_config->getdata(IDX_DATA_DISP_RES));
    if (keep >= 0 && keep < m_cbRes->count())
        m_cbRes->setCurrentIndex(keep);
}

// The device choice shows the one device the display group drives.
void TSetupSpotHd::loadTop()
{
    // The output modes come from the device, which may not have answered
    // yet when the page was built.
    {
        // The old index need not be saved here, as the selection is taken from the record right
        // after.
        const QSignalBlocker hold(m_cbRes);
        m_cbRes->clear();
        m_cbRes->addItems(g_config->getdata(IDX_DATA_DISP_RES));
    }
    m_cbRes->setCurrentIndex(spotHd()->res);
    const PropDisplay *disp = static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, 0));
    const QSignalBlocker hold(m_cbDevice);
    m_cbDevice->clear();
    // The list depends on the display group's device2, so it is rebuilt on each load, and its
    // first entry is selected.
    m_cbDevice->addItems(g_config->getdata(IDX_DATA_SPOTHD_DEVICE, disp->device2));
    m_cbDevice->setCurrentIndex(0);
}

// Draws with the pen that evtPaint has set before calling this.
void TSetupSpotHd::paintTop(QPainter &p)
{
    const int flags = Qt::AlignRight | Qt::AlignVCenter;
    drawFittedText(&p, labelRect(0), flags, TString::textById(Str_Resolution));
    drawFittedText(&p, labelRect(1), flags, TString::textById(Str_Device));
}

void TSetupSpotHd::sl_changeIndex(int id, int idx)
{
    if (idx < 0)
        return;
    if (id == IdRes) {
        spotHd()->res = idx;
        return;
    }
    // The device is for display, so a change of this combo leaves the record alone.
    if (id == IdDevice)
        return;
    TSetupSpot::sl_changeIndex(id, idx);
}
