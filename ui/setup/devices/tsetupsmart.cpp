/*
 * Places the shared S.M.A.R.T. settings with a three-row disk table below them. Showing the page
 * starts a timer whose slot asks for the status, and the reply passes through initSet to the base
 * class.
 */
#include "tsetupsmart.h"

#include <QTimer>

#include "tres.h"

TSetupSmart::TSetupSmart(QWidget *parent, int id, int width, int height)
    : TSetupSmartBase(parent, id, width, height, 3)
{
    m_idDefault = 1;
    m_idApply = 2;
    m_idMenu = 3;
}

void TSetupSmart::evtShow()
{
    TSetupSmartBase::evtShow();
    QTimer::singleShot(500, this, SLOT(sl_showStatus()));
}

void TSetupSmart::initSet(void *param)
{
    if (param)
        fillRows(*static_cast<const TDVRAPI::SmartTable *>(param));
}

void TSetupSmart::layoutControls()
{
    if (!m_on)
        return;
    const int G = g_res->metric(101);
    const int H = g_res->metric(103);
    const int T = g_res->metric(116);
    const int rowH = g_res->metric(112);
    const int checkH = g_res->getSize(PIX_CHECK_ON).height();
    // The extra row height leaves space for the header, which layoutTable puts above the first
    // row.
    const int bottom = layoutSettings(g_res->metric(100) + checkH + G, H + G + T, H + G + G / 2);
    // Up to three internal disks; the page has room for them all.
    layoutTable(bottom + G + 12 + 2 * rowH + 2 * T, diskSlots());
}
