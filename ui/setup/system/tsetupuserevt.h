#ifndef TSETUPUSEREVT_H
#define TSETUPUSEREVT_H

#include "tsetupusergrid.h"

// The users page's "Network Event Notification" window: for one account,
// which sensor inputs, which cameras' motion and which cameras' POS text
// the user is told of over the network (rows "Sensor", "Motion", "POS").
// Ids: row x 17 + column, "All" 16, 33, 50; OK 51, CANCEL 52.  Each row's
// "All" state is shared by every account and kept for the whole run: the
// first press of a run turns the row on, the next off, and so on.
class TSetupUserEvt : public TSetupUserSubWnd
{
    Q_OBJECT

public:
    enum { BtnOk = 51, BtnCancel = 52 };
    TSetupUserEvt(QWidget *parent, int id, int width, int height);

protected:
    unsigned char *rowFlags(int row) override;
    int rowCount(int row) const override;
    unsigned rowLabel(int row) const override;
    int *rowState(int row) override;

private:
    static int s_allState[3];
};

#endif
