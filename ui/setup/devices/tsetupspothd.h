#ifndef TSETUPSPOTHD_H
#define TSETUPSPOTHD_H

#include "tsetupspot.h"

// The HD spot output page (Display tab): the spot page's sequence for the
// HD spot output, with the output's resolution and the device it drives
// (shown only; the display page chooses it).  Edits SPOTHD.
class TSetupSpotHd : public TSetupSpot
{
    Q_OBJECT
public:
    enum { IdRes = 0, IdDevice = 1, IdMode = 2 };

    TSetupSpotHd(QWidget *parent, int id, int width, int height);

    TCombo *m_cbRes = nullptr;
    TCombo *m_cbDevice = nullptr;

public slots:
    void sl_changeIndex(int id, int idx) override;

public:
    void evtLanguage() override;

protected:
    Fields fields() override;
    void createTop() override;
    void layoutTop() override;
    void loadTop() override;
    void paintTop(QPainter &p) override;
    int firstFocus() const override { return F_Res; }
};

#endif
