#ifndef TSYSINFOWND_H
#define TSYSINFOWND_H

#include "tdefwnd.h"
#include "tdvrapi.h"

class QLabel;
class TButton;
class TCombo;
class QIcon;

// The system information pop-up (window 12): firmware version, the
// internal disks (with temperatures on two-bay units), MAC and IP address,
// the connected remote clients, the remote users per role and the oldest
// recording.  It gathers nothing itself: each showing sends three requests
// to the main window, which answers each with a fill call before the emit
// returns.  Closed with OK or Escape.  GUI thread only.
class TSysInfoWnd : public TDefWnd
{
    Q_OBJECT
public:
    enum Request { Act_SysInfoNet = 0, Act_SysInfoStrg = 1, Act_SysInfoSmart = 2 };

    TSysInfoWnd(QWidget *parent, int id, QSize size);
    ~TSysInfoWnd() override;

    // A null record leaves its rows as they are.
    void fillNet(const TDVRAPI::ClientBlock *net);
    void fillDisks(const TDVRAPI::StrgSummary *disks);
    void fillTemps(const TDVRAPI::SmartTable *smart);

    // Two-bay units (`storage` of the edit copy is 2) show two disk rows.
    static bool twoBays();

    TButton *m_btnOk = nullptr;
    TCombo *m_cbClients = nullptr;
    QLabel *m_lbVersion = nullptr;
    QLabel *m_lbHdd1 = nullptr;
    QLabel *m_lbHdd2 = nullptr;
    QLabel *m_lbMac = nullptr;
    QLabel *m_lbIp = nullptr;
    QLabel *m_lbWatch = nullptr;
    QLabel *m_lbSearch = nullptr;
    QLabel *m_lbSetup = nullptr;
    QLabel *m_lbOldest = nullptr;
    QRect m_capRects[10];
    QWidget *m_focusGrid[2] = {};

signals:
    void sg_request(int type);

public slots:
    void sl_btnclicked(int id, int state);

protected:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

private:
    void createControls();
    void placeControls();
    void showDisk(QLabel *label, const TDVRAPI::StrgRow &row);

    QIcon *m_icon = nullptr;
};

#endif
