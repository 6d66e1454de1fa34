#ifndef TBACKUPWND_H
#define TBACKUPWND_H

#include <QRect>
#include <QString>

#include "backupdbinfo.h"
#include "tdefwnd.h"
#include "tfocuslink.h"

class QIcon;
class QLabel;
class TButton;
class TCombo;
class TTime;

// The backup window (window 5): copies the recordings of a time range, for
// chosen cameras and with or without audio, to a removable medium.  It does
// no device work itself: every step is a request to the main window
// (sg_request), and the results come back through the handler methods
// below, which the main window calls on the device messages.  While an
// estimate or a copy runs the range, camera and job controls are locked.
class TBackupWnd : public TDefWnd
{
    Q_OBJECT
public:
    // Requests to the main window (23 is not used).
    enum BackupRequest {
        Act_BackupExit = 22,
        Act_DetectExtSd = 24,
        Act_MountExtSd = 25,     // param1 mount flag, param2 device (1 USB, 0 CD/DVD)
        Act_SelectExtSd = 26,    // param2 device
        Act_OpenBackupDb = 27,
        Act_BackupFilter = 28,   // param1 camera-off mask, param2 audio off
        Act_BackupType = 29,     // param1 0 exe, 1 avi
        Act_BackupEsti = 30,     // param1 the window's BackupRange
        Act_BackupStart = 31,    // param1 the window's BackupRange
        Act_BackupStop = 32,
        Act_BackupCamOff = 33
    };
    // Button ids: camera boxes 0..15, then these.
    enum {
        BtnAudio = 16,
        BtnEsti = 17,
        BtnAllOn = 18,
        BtnAllOff = 19,
        BtnStart = 20,
        BtnStop = 21,
        BtnExit = 22,
        BtnFull = 23,
        ButtonCount = 24
    };
    // Combo ids.
    enum { CbDevice = 0, CbType = 1, CbFrom = 2, CbTo = 3 };
    // m_device: the medium chosen.
    enum { DevUsb = 0, DevCd = 1, DevNone = 2 };
    enum { Cameras = 16, FocusCount = 30 };

    TBackupWnd(QWidget *parent, int id, int w, int h);
    ~TBackupWnd() override;

    // The status box: the text's colour and the progress bar's fill behind
    // it.
    static QColor statusColor() { return QColor(246, 142, 85); }
    static QColor progressColor() { return QColor(20, 50, 140); }

    void init() override;

    // ---- results, called by the main window ----
    // Both media records (0 CD/DVD, 1 USB) of a scan or of a mount.
    void detectExtSd(const BackupMediumInfo *media);
    void mountExtSd(const BackupMediumInfo *media);
    // The selected medium's record.
    void infoExtSd(const BackupMediumInfo *medium);
    // The range offered when the dates arrive: date id (-1 the last date),
    // start time and length in seconds.
    void setRange(int dateId, int hour, int minute, int second, int dur);
    void infoBackupDb(const BackupDbInfo *info);
    // Cameras the user may not see (bit k camera k).
    void setCamOff(int mask);
    void setProgress(int val, const QString &text);
    // The end of an estimate (or of a copy whose range the recordings
    // changed); endText, when given, is shown in place of the result.
    void estiBackupEnd(const BackupDbInfo *info, const QString &endText = QString());
    // The end of a copy with the selected medium's record; endText, when
    // given, tells why it ended early.
    void runBackupEnd(const BackupMediumInfo *medium, const QString &endText = QString());
    // The device refused to start the job: it is over, with that text.
    void jobRefused(const QString &text);
    // A USB medium went in (non-zero) or came out (0).
    void changedExtSd(int val);

    // The job state: 1 while an estimate or a copy runs.
    int isRunning() const { return m_running; }

    // ---- state (read by tests) ----
    int m_device = DevNone;
    int num_date = 0;
    BackupMediumInfo m_medium{};       // the chosen medium
    BackupMediumInfo m_detected[2]{};  // both media of the last detection
    int m_presetDateId = -1;
    int m_presetHour = 0, m_presetMinute = 0, m_presetSecond = 0, m_presetDur = 600;
    BackupRange m_range{};             // sent with Estimation and Start
    BackupRange m_offer{};             // the last estimate's range
    QString m_status;
    int m_progress = 0;
    int m_running = 0;
    int m_camOff = 0;
    int m_keepState = 0;
    int m_fileType = 0;

    TCombo *m_cbDevice = nullptr;
    TCombo *m_cbType = nullptr;
    TCombo *m_cbFrom = nullptr;
    TCombo *m_cbTo = nullptr;
    TTime *m_tmFrom = nullptr;
    TTime *m_tmTo = nullptr;
    TButton *m_btn[ButtonCount] = {};
    QLabel *m_sizeLabel = nullptr;
    TFocusLink m_focusLinks[FocusCount] = {};

    // The size label's text for a medium: "used/total MB".
    static QString sizeText(const BackupMediumInfo &m);

signals:
    // A BackupRequest code; integer parameters travel as the pointer values.
    void sg_request(int type, void *param1, void *param2);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_changeIndex(int id, int idx);
    void sl_fromMsg(int id);
    void sl_init();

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
    void layoutControls();
    void buildFocusLinks();
    void request(int type, intptr_t p1 = 0, intptr_t p2 = 0);
    // The controls as the medium, the dates and the camera mask allow.
    void setCtrl();
    // The controls as a starting or ending job allows.
    void setCtrlStart();
    void startJob(bool estimate);
    void endJob();
    // From and To of a range record, clamped to the date list.
    void offerOf(const BackupRange &r, int *from, int *to, int *secFrom, int *secTo) const;
    bool offerDiffers(int from, int to, int secFrom, int secTo) const;
    void setOffer(int from, int to, int secFrom, int secTo);
    // The estimate's range into the controls, its size into the status.
    void adoptOffer();
    void repaintStatus();
    void refreshSizeLabel();
    int videos() const;
    QRect statusRect() const;

    QIcon *m_checkIcon = nullptr;
    QIcon *m_btnIcon = nullptr;
};

#endif
