#ifndef TSETUPUSERCAM_H
#define TSETUPUSERCAM_H

#include "tsetupusergrid.h"

// The users page's "Camera Setup" window: for one account, the cameras the
// user may watch on the unit's monitors ("Local") and over the network
// ("Network").  Ids: row x 17 + column, "All" 16 and 33; OK 35, CANCEL 36.
// "All" writes all sixteen flags of its row (also those of cameras the unit
// lacks) with the state its own box has after the press.  Only Enter acts
// as Enter here.
class TSetupUserCam : public TSetupUserSubWnd
{
    Q_OBJECT

public:
    enum { BtnOk = 35, BtnCancel = 36 };
    TSetupUserCam(QWidget *parent, int id, int width, int height);

protected:
    unsigned char *rowFlags(int row) override;
    int rowCount(int row) const override;
    unsigned rowLabel(int row) const override;
    void clickAll(int row) override;
    unsigned titleColor() const override;
    bool returnIsEnter() const override { return false; }
};

#endif
