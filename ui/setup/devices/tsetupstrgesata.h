#ifndef TSETUPSTRGESATA_H
#define TSETUPSTRGESATA_H

#include "tsetupstrgbase.h"

// The storage page of models with eSATA ports: sixteen disk slots in three
// columns (the four internal disks under "DVR", six behind "eSATA1" and six
// behind "eSATA2"), each with its state and "Format" button, and the rows
// of the plain page below them with an HDD alarm row per column.  Slots
// past the model's own stay empty and are disabled.  The disk summary is
// asked for 100 ms after the page is shown.
class TSetupStrgEsata : public TSetupStrgBase
{
    Q_OBJECT

public:
    TSetupStrgEsata(QWidget *parent, int id, int width, int height);
    ~TSetupStrgEsata() override;

    void evtShow() override;
    void evtPaint() override;

public slots:
    void sl_show() override;

protected:
    void layoutControls() override;
    QVector<TFocusRow> focusRows() const override;
    // The page buttons lead to the first "Format" button, or to "HDD
    // Overwrite" after a reply without a disk to format, until the next show.
    MenuLinks menuLinks() const override;
    void showTotal(const TDVRAPI::StrgRow &sum) override;
    void afterReply(int usable) override;

private:
    bool m_noDisk = false;
    QRect m_rcTitle[3];
    QRect m_rcNumber[16];
    QRect m_rcTotal, m_rcCheck, m_rcOverwrite, m_rcMirror, m_rcAutoDel, m_rcAlarm[3], m_rcAlarmOut;
};

#endif
