#ifndef TPTZWND_H
#define TPTZWND_H

#include <QFont>
#include <QRegion>

#include "tdefwnd.h"
#include "tfocuslink.h"

class QIcon;
class QMenu;
class TButton;
class TPtzpreset;
class TPtzsetup;

// The PTZ control window (window 10), a full-screen overlay over one camera
// shown alone.  It draws the camera name, a Preset button, the camera, setup
// and exit buttons and a block of hold-to-act zoom, focus and iris buttons;
// pan and tilt follow a mouse drag (a pad of four arrows marks where it
// started) or the arrow keys, the wheel zooms.  It never talks to the
// device: every action goes to the main window as a request.
//
// Every motion that was started is stopped: by its own release, when a drag
// turns to another direction, and when the window hides with a motion still
// running (log-off, firmware start, exit).
class TPtzWnd : public TDefWnd
{
    Q_OBJECT
public:
    // Requests of sg_request (type, camera, second value).
    enum PtzRequest {
        Act_PtzChannel = 11,
        Act_PtzExit = 13,
        Act_PtzViewStart = 14,
        Act_PtzViewEnd = 15,
        Act_PtzUp = 16,
        Act_PtzUpEnd = 17,
        Act_PtzDown = 18,
        Act_PtzDownEnd = 19,
        Act_PtzLeft = 20,
        Act_PtzLeftEnd = 21,
        Act_PtzRight = 22,
        Act_PtzRightEnd = 23,
        Act_PtzPresetGo = 24,
        Act_PtzPresetSet = 25,
        Act_PtzPresetClear = 26,
        Act_PtzZoomIn = 27,
        Act_PtzZoomInEnd = 28,
        Act_PtzZoomOut = 29,
        Act_PtzZoomOutEnd = 30,
        Act_PtzFocusNear = 31,
        Act_PtzFocusNearEnd = 32,
        Act_PtzFocusFar = 33,
        Act_PtzFocusFarEnd = 34,
        Act_PtzIrisOpen = 35,
        Act_PtzIrisOpenEnd = 36,
        Act_PtzIrisClose = 37,
        Act_PtzIrisCloseEnd = 38,
        Act_PtzPopupShow = 39,
        Act_PtzPopupHide = 40,
        Act_PtzApply = 41
    };
    enum { ButtonCount = 14, FocusCount = 10 };
    // The fastest speed the camera drivers take; speeds run 1..7.
    enum { MaxSpeed = 7 };

    TPtzWnd(QWidget *parent, int id, QSize size);
    ~TPtzWnd() override;

    void setChannel(int ch) { m_ch = ch; }
    // The camera menu (0), the setup panel (1) or the preset grid (2);
    // (0, 0, -1, -1) for anything else.
    QRect popupRect(int which) const;

    void init() override;
    void createControls();
    void layoutControls();
    void buildCameraMenu();
    void execCameraMenu();

    TButton *m_btn[ButtonCount] = {};
    QMenu *m_menuCam = nullptr;
    QRect m_titleRect;
    QRect m_zoomRect, m_focusRect, m_irisRect;
    QRegion m_dragRgn;
    QPoint m_pressPt;
    int m_ch = 0;
    int m_dir = -1;
    int m_speed = 1;
    TPtzsetup *m_setup = nullptr;
    TPtzpreset *m_preset = nullptr;
    int m_showInfo = 0;
    QFont m_font;
    TFocusLink m_focusLinks[FocusCount] = {};

    // Drag arithmetic: the direction (0 up, 1 down, 2 left, 3 right, -1
    // none) and the speed (1..MaxSpeed) of a drag from m_pressPt to pos.
    int dragDirection(const QPoint &pos);
    int dragSpeed(const QPoint &pos) const;
    void placePad(const QPoint &centre, bool show);
    void hidePad();
    void showPadButton(int dir);
    // Button ids whose start was sent and whose stop was not (bit id).
    int runningMask() const { return m_running; }

signals:
    // A PtzRequest code with its two values.
    void sg_request(int type, int val1, int val2);

public slots:
    void sl_btnpressed(int id);
    void sl_btnreleased(int id);
    void sl_btnclicked(int id, int state);
    void sl_fromPreset(int type, int preset);
    void sl_fromSet(int code);
    void sl_showed(int id, int bshow, QRegion rgn);
    void sl_timeout();
    void sl_mCamshowtm();
    void sl_mCamshow();
    void sl_mCamhide();

protected:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    // A hold button released off its face reports no release of its own.
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    int panSpeed(int copy) const;
    void stopAll();
    QWidget *keyReceiver(int key) const;
    void postKey(QWidget *to, QEvent::Type type, int key);
    void setButtonsVisible(int from, int to, bool on);

    QIcon *m_barIcon = nullptr;
    QIcon *m_padIcon[4] = {};
    int m_running = 0;
};

#endif
