/*
 * Feeds one account's three event arrays to the shared flag window. rowState() hands out the
 * static toggles, so the inherited clickAll() can serve the "All" boxes.
 */
#include "tsetupuserevt.h"

#include "propgroups.h"
#include "tconfig.h"
#include "tsetuppage.h"
#include "tstring.h"

int TSetupUserEvt::s_allState[3] = {1, 1, 1};

TSetupUserEvt::TSetupUserEvt(QWidget *parent, int id, int width, int height)
    : TSetupUserSubWnd(parent, id, width, height, 3)
{
    m_okId = BtnOk;
    m_cancelId = BtnCancel;
}

unsigned char *TSetupUserEvt::rowFlags(int row)
{
    UserRecord *r = record();
    if (!r)
        return nullptr;
    switch (row) {
    case 0: return r->evtsensor;
    case 1: return r->evtmotion;
    case 2: return r->evttxtin;
    default: return nullptr;
    }
}

int TSetupUserEvt::rowCount(int row) const
{
    // Sensors have their own count, apart from the cameras. It is clamped to PROP_MAX_CH, and a
    // missing device group gives 0, so no sensor box is shown.
    if (row != 0)
        return TSetupPage::cameraCount();
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
    return dev ? qBound(0, dev->sensors, int(PROP_MAX_CH)) : 0;
}

unsigned TSetupUserEvt::rowLabel(int row) const
{
    static const unsigned labels[3] = {Str_Sensor, Str_Motion, Str_Pos};
    return labels[qBound(0, row, 2)];
}

int *TSetupUserEvt::rowState(int row)
{
    return row >= 0 && row < 3 ? &s_allState[row] : nullptr;
}
