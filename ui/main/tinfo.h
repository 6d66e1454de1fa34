#ifndef TINFO_H
#define TINFO_H

#include <QByteArray>
#include <QDate>
#include <QRect>
#include <QString>

#include "tdefwnd.h"

class QIcon;
class TButton;

// The info bar's requests to the main window: the index of the button.
enum InfoRequest {
    Btn_Split = 2,
    Btn_Sequence = 3,
    Btn_Audio = 8,
    Btn_Rew = 9,
    Btn_RevPlay = 10,
    Btn_SlowRev = 11,
    Btn_Pause = 12,
    Btn_SlowFwd = 13,
    Btn_Play = 14,
    Btn_Ff = 15,
    Btn_Stop = 16
};

// The info bar at the bottom of the live screen (window 0): date and time,
// the disk, log-in, schedule, network and audio marks, the split, sequence
// and audio buttons, and in playback the playback buttons and the rate.
// The id field before the date shows the remote control's id or "PANIC".
// The main window feeds it and receives the user's choices as InfoRequest
// codes.  GUI thread only.
class TInfo : public TDefWnd
{
    Q_OBJECT
public:
    enum { ButtonCount = 17 };

    TInfo(QWidget *parent, int id, QSize size);
    ~TInfo() override;

    void init() override;

    // 0 live, 1 playback.
    void setMode(int mode);
    int isLive() const { return m_playMode == 0 ? 1 : 0; }
    void setButtonState(int index, int on);
    void setSeqMark(int on);
    void setLoginMark(int on);
    void setNetMark(int on);
    // The live audio channel, -1 for none.
    void setAudioMark(int ch);

    void updateClock();
    void updateDate(int y, int m, int d);
    void updatePlayTime(int y, int m, int d, int h, int mi, int s);
    void updateRate(double rate);
    void updatePanic(int panic);
    void updateId(int en, int id, int sel);
    // typeText: the storage type text ("HDD", "No HDD", ...); fullWord: the
    // first record-information word (non-zero: full); usage in percent;
    // oldest: the date of the oldest recording.
    void updateHdd(const QByteArray &typeText, int fullWord, double usage, const QDate &oldest);

    // State for the main window's tests and pictures.
    TButton *button(int index) const
    {
        return index >= 0 && index < ButtonCount ? m_btn[index] : nullptr;
    }
    const QString &dateText() const { return m_dateText; }
    const QString &timeText() const { return m_timeText; }
    const QString &hddText() const { return m_hddText; }
    const QString &audioText() const { return m_audioText; }
    const QString &rateText() const { return m_rateText; }
    const QString &idText() const { return m_idText; }
    int idOn() const { return m_idOn; }
    int panicOn() const { return m_panicOn; }

signals:
    // An InfoRequest code.
    void sg_request(int type);

public slots:
    void sl_btnclicked(int id, int state = 0);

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
    void createButtons();
    void layoutButtons();
    void applyMode();
    void showButton0();
    bool coversWhole();
    void repaintRect(const QRect &r);

    int m_playMode = 0;
    int m_idOn = 0;
    TButton *m_btn[ButtonCount] = {};
    QIcon *m_icons[ButtonCount] = {};
    QWidget *m_focusGrid[10] = {};
    QRect m_rcDate, m_rcTime, m_rcHdd, m_rcAudio, m_rcRate, m_rcId;
    QString m_dateText, m_timeText, m_hddText, m_audioText, m_rateText, m_idText;
    int m_panicOn = 0;
    // The background picture and bar size coversWhole last looked at, and
    // its answer.
    qint64 m_coverFor = 0;
    QSize m_coverSize;
    bool m_covers = false;
};

#endif
