#include "tsetupuserevt.h"

#include "propgroups.h"
#include "tconfig.h"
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
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
    if (!dev)
        return 0;
    return qBound(0, row == 0 ? dev->sensors : dev->videos, int(PROP_MAX_CH));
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
