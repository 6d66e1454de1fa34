/*
 * Gives the shared flag window its two camera rows for one account, and replaces the inherited
 * "All" handling with one that needs no stored toggle.
 */
#include "tsetupusercam.h"

#include "propgroups.h"
#include "tbutton.h"
#include "tconfig.h"
#include "tres.h"
#include "tsetuppage.h"
#include "tstring.h"

TSetupUserCam::TSetupUserCam(QWidget *parent, int id, int width, int height)
    : TSetupUserSubWnd(parent, id, width, height, 2)
{
    m_okId = BtnOk;
    m_cancelId = BtnCancel;
}

unsigned char *TSetupUserCam::rowFlags(int row)
{
    UserRecord *r = record();
    if (!r)
        return nullptr;
    return row == 0 ? r->camlocal : row == 1 ? r->camnet : nullptr;
}

int TSetupUserCam::rowCount(int row) const
{
    Q_UNUSED(row);
    return TSetupPage::cameraCount();
}

unsigned TSetupUserCam::rowLabel(int row) const
{
    return row == 0 ? Str_Local : Str_Network;
}

unsigned TSetupUserCam::titleColor() const
{
    return CLR_SUBDLG_TITLE;
}

void TSetupUserCam::clickAll(int row)
{
    unsigned char *flags = rowFlags(row);
    TButton *all = box(row, 16);
    if (!flags || !all)
        return;
    // The pressed box itself holds the wanted state, so none is kept between presses: with the
    // "All" box of row 1 (id 33) checked, 1 is written through camnet.
    const bool on = all->isChecked();
    for (int c = 0; c < PROP_MAX_CH; ++c) {
        flags[c] = on ? 1 : 0;
        box(row, c)->setChecked(on);
    }
}
