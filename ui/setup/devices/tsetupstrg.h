#ifndef TSETUPSTRG_H
#define TSETUPSTRG_H

#include "tsetupstrgbase.h"

// The storage page (System tab) of models with up to three disk slots: one
// row per slot, the "Total" row, the file-system check, overwrite,
// mirroring (two slots or more), auto deletion and the HDD alarm.  Slots
// past the model's are hidden.  The disk summary is asked for on every show
// and arrives before the show ends.
class TSetupStrg : public TSetupStrgBase
{
    Q_OBJECT

public:
    TSetupStrg(QWidget *parent, int id, int width, int height);

    void evtShow() override;
    void evtPaint() override;

protected:
    void layoutControls() override;
    QVector<TFocusRow> focusRows() const override;
    MenuLinks menuLinks() const override { return {F_Overwrite, F_Overwrite, F_Apply, F_Default}; }
    QWidget *jogFallback() const override { return m_format[0]; }

private:
    QRect m_rcDvr, m_rcTotal, m_rcCheck, m_rcOverwrite, m_rcMirror, m_rcAutoDel, m_rcAlarm, m_rcAlarmOut;
    QRect m_rcNumber[4];
};

#endif
