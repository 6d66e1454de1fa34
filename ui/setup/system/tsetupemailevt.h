#ifndef TSETUPEMAILEVT_H
#define TSETUPEMAILEVT_H

#include <QByteArray>

#include "tsetupusergrid.h"

// The e-mail page's "Event Set" window: which events the unit e-mails.
// Grid rows "Sensor", "Motion", "VideoLoss" (ids row x 17 + column, "All"
// 16, 33, 50), then the single boxes "POS" (53, only on a unit with POS
// text inputs; it sets the POS flag of every camera together),
// "S.M.A.R.T." (52), "System log" (54) and "Add Image" (55); OK 56,
// CANCEL 57.  It edits the group IDX_PROP_NETEMAIL of the edit copy in
// place; CANCEL, Escape and a cancel from outside put back the record as
// it was when the window opened.  Each row's "All" state is kept for the
// whole run.
class TSetupEmailEvt : public TSetupGridWnd
{
    Q_OBJECT

public:
    enum { BtnSmart = 52, BtnPos = 53, BtnSyslog = 54, BtnImage = 55, BtnOk = 56, BtnCancel = 57 };
    TSetupEmailEvt(QWidget *parent, int id, int width, int height);
    ~TSetupEmailEvt() override;

protected:
    unsigned char *rowFlags(int row) override;
    int rowCount(int row) const override;
    unsigned rowLabel(int row) const override;
    int *rowState(int row) override;
    void clickSingle(int id) override;
    void loadSingles() override;
    void takeBackup() override;
    void restoreBackup() override;
    QString title() const override;

private:
    static int s_allState[3];
    QByteArray m_backup;   // the whole PropNetEmail record; it holds the password
};

#endif
