#ifndef TSETUPSMARTESATA_H
#define TSETUPSMARTESATA_H

#include "tsetupsmartbase.h"

class TSetupSmartInfo;

// The S.M.A.R.T. page of models with eSATA ports: the SMART settings, the
// status of the four internal disks, and the buttons "eSATA1" and "eSATA2"
// that open the pop-up with the status of the six disks behind that port.
// The status is asked for 100 ms after each show while S.M.A.R.T. is on;
// the pop-up shows the copy of the last reply.
class TSetupSmartEsata : public TSetupSmartBase
{
    Q_OBJECT

public:
    TSetupSmartEsata(QWidget *parent, int id, int width, int height);
    ~TSetupSmartEsata() override;

    // Reply 72: the S.M.A.R.T. table (TDVRAPI::SmartTable); null does nothing.
    void initSet(void *param) override;
    void closeSubWindows() override;

    TSetupSmartInfo *infoWnd() const { return m_info; }
    TButton *esataButton(int port) const { return port == 1 ? m_esata1 : port == 2 ? m_esata2 : nullptr; }

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_showed(int id, int bshow, QRegion rgn);

public:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

protected:
    void createControls() override;
    void layoutControls() override;
    void enableWithOn(bool on) override;
    // The column goes on through "eSATA1" and "eSATA2".
    QVector<TFocusRow> focusRows() const override;

private:
    void openInfo(int port);
    void closeInfo();

    TButton *m_esata1 = nullptr;
    TButton *m_esata2 = nullptr;
    TSetupSmartInfo *m_info = nullptr;
};

#endif
