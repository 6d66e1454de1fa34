#ifndef TTESTWND_H
#define TTESTWND_H

#include <QString>

#include "tdefdlg.h"

class QLabel;
class TButton;
class TCombo;
class TEdit;
class TVKeyboard;

// The factory board-test dialog, run instead of the main window on a board
// without "/dvr/board_ok.txt".  Nineteen rows, each a caption button and a
// value field: the button starts the row's test, the field shows its
// result; the relay, RS-485, LED and RTC tests run by themselves on every
// clock tick once the disks have been reported.  The dialog turns the
// device's key messages into key events itself (there is no main window)
// and routes every device message of the test to its row.  The only way
// out is the watchdog test: it writes the marker and lets the hardware
// watchdog reset the board.  Texts are fixed English; geometry is in
// screen pixels.  GUI thread only.
class TTestWnd : public TDefDlg
{
    Q_OBJECT
public:
    enum { Rows = 19 };
    enum Row {
        RowCamera = 0, RowIp, RowGateway, RowMac, RowDateTime, RowFormat_Video,
        RowHdd, RowMedia, RowAudio, RowEncDec, RowRelay, RowSensor, RowRs485,
        RowRtc, RowLed, RowKey, RowWdt, RowFormat, RowInit
    };

    TTestWnd(QWidget *parent, int id, QSize size);

    // Builds the rows, the keyboard and the connections, starts the device
    // layer in its test form and schedules the first refresh.
    void initTest(int argc, char **argv);

    // The text of row `row`'s value (the MAC field for row 3).
    QString rowText(int row) const;
    TButton *rowButton(int row) const { return row >= 0 && row < Rows ? m_rowBtn[row] : nullptr; }
    TEdit *macEdit() const { return m_macEdit; }
    TVKeyboard *keyboard() const { return m_vk; }

    // The watchdog's grace: a board still running this long after the
    // watchdog was armed failed the test.
    int m_wdtGraceMs = 30000;
    // The encoder runs this long before the decoder test starts.
    int m_decDelayMs = 5000;

    // Test state.
    int m_sensors[16];
    int m_audioCount = 0;
    int m_ledOn = 0;
    int m_encOn = 0;
    int m_relayState = 0;
    int m_rtcTicks = 0;
    int m_rtcStart = 0;
    int m_tickTests = 0;
    QString m_mac;
    QString m_sensorText;

    void updateSensor(int ch, int val);
    void doTickTests();

signals:
    void sg_ctrlStatus(int f, QString strt, QString strm);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_edclicked(int id);
    void sl_changeIndex(int id, int idx) { Q_UNUSED(id); Q_UNUSED(idx); }
    void sl_reply(int id, QString str);
    void sl_timeout();
    void sl_timeoutDec();
    void sl_encdecStop();
    void sl_timeoutWdt();
    void sl_fromDvr(int type, int val1, int val2, int rs_type, QString str, QString strm);
    void sl_fromDvr(int type, int val1, int val2, int rs_type, QString str);
    void sl_fromDvr(int type, int val1, int val2, int rs_type);
    void sl_fromDvr(int type, int val1, int val2);
    void sl_ctrlStatus(int f, QString strt, QString strm);
    void sl_timeoutAlpha();

protected:
    void evtShow() override;
    void evtHide() override {}
    void evtResize() override {}
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;

private:
    void buildRows();
    void setRow(int row, const QString &text);
    void routeKey(int type, int action, int key);
    void postKey(QObject *to, QEvent::Type type, int key);
    // A MAC address typed by the tester: handed to the device when valid,
    // else the field shows the unit's address again.
    void takeMac(const QString &text);
    QString mediaText() const;
    void relayStep();
    void rs485Step();
    void ledStep();

    TButton *m_rowBtn[Rows];
    QLabel *m_rowVal[Rows];
    TCombo *m_cameraCombo = nullptr;
    TCombo *m_formatCombo = nullptr;
    TEdit *m_macEdit = nullptr;
    TVKeyboard *m_vk = nullptr;
    QWidget *m_focusGrid[Rows * 2];
    int m_wdtSerial = 0;     // a newer watchdog test replaces the pending verdict
    int m_decSerial = 0;     // a stop cancels the pending decoder start
};

#endif
