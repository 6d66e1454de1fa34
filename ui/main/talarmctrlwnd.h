#ifndef TALARMCTRLWND_H
#define TALARMCTRLWND_H

#include "tdefwnd.h"
#include "tfocuslink.h"

class QIcon;
class TButton;

// The alarm control pop-up (window 13): each relay and the buzzer switched
// on or off by hand.  Row r (r < relays) is relay r, the row after the
// relays the buzzer; each row has an On and an Off button of which exactly
// one is checked.  A click switches the output at once.  The window serves
// at most 18 relays.  GUI thread only.
class TAlarmCtrlWnd : public TDefWnd
{
    Q_OBJECT
public:
    enum { Act_AlarmCtrlInfo = 0 };
    enum { MaxRows = 19, RowButtons = 2 * MaxRows, BtnOk = RowButtons };

    TAlarmCtrlWnd(QWidget *parent, int id, QSize size);
    ~TAlarmCtrlWnd() override;

    // rec[0] relay bits, rec[1] buzzer state; null does nothing.
    void setStates(const int *rec);
    // Relays this window shows: alarm outputs of the edit copy minus the
    // buzzer and the two pop-ups, within 0..18.
    int relays() const { return m_relays; }

    TButton *m_btnOnOff[RowButtons] = {};
    TButton *m_btnOk = nullptr;
    QRect m_capRects[RowButtons];
    TFocusLink m_focusLinks[RowButtons + 1] = {};
    int m_relays = 0;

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
    void linkFocus();
    void select(int row, int on);

    QIcon *m_okIcon = nullptr;
    QIcon *m_rowIcon = nullptr;
};

#endif
