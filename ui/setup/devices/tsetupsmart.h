#ifndef TSETUPSMART_H
#define TSETUPSMART_H

#include "tsetupsmartbase.h"

// The S.M.A.R.T. page (System tab) of models without eSATA ports: the SMART
// settings and one status row per internal disk.  The status is asked for
// 500 ms after each show while S.M.A.R.T. is on.
class TSetupSmart : public TSetupSmartBase
{
    Q_OBJECT

public:
    TSetupSmart(QWidget *parent, int id, int width, int height);

    // Reply 72: the S.M.A.R.T. table (TDVRAPI::SmartTable); null does nothing.
    void initSet(void *param) override;
    void evtShow() override;

protected:
    void layoutControls() override;
};

#endif
