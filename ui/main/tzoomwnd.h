#ifndef TZOOMWND_H
#define TZOOMWND_H

#include <QFont>
#include <QPoint>
#include <QRect>

#include "tdefwnd.h"
#include "tfocuslink.h"

class QIcon;
class QImage;
class QMenu;
class QTimer;
class TButton;

// The digital zoom window (window 11) over one camera shown alone.  It keeps
// the zoom factor (2 up to the device's largest) and the place of the
// magnified part, draws a title and a navigator in which a frame marks that
// part, and offers camera and factor menus.  Every change goes to the main
// window as a request; the device does the magnifying.
class TZoomWnd : public TDefWnd
{
    Q_OBJECT
public:
    enum ZoomRequest {
        Act_ZoomChannel = 0,
        Act_ZoomRatio = 1,
        Act_ZoomExit = 2,
        Act_ZoomStart = 3,
        Act_ZoomReset = 4,
        Act_ZoomPopupShow = 6,
        Act_ZoomPopupHide = 7,
        Act_ZoomPoint = 8
    };
    // The navigator picture.
    enum { NavW = 160, NavH = 120 };

    TZoomWnd(QWidget *parent, int id, QSize size);
    ~TZoomWnd() override;

    void setChannel(int ch) { m_ch = ch; }
    QRect menuRect() const;

    void init() override;
    void createControls();
    void placeControls();
    void fillMenus();
    void execMenu(int id);

    // Zoom arithmetic (screen pixels of the output, W x H).
    void moveView(int x, int y);
    void setZoomPt(int px, int py);
    void changeZoom(double delta, int x, int y);
    void calcZoomPt(int dx, int dy, double oldRatio, double newRatio);
    void zoomIn();
    void zoomOut();
    // The device's largest factor, never below 2.
    static double maxZoom();

    TButton *m_btnCam = nullptr;
    TButton *m_btnZoom = nullptr;
    TButton *m_btnExit = nullptr;
    QMenu *m_menuCam = nullptr;
    QMenu *m_menuZoom = nullptr;
    QImage *m_navImage = nullptr;
    QRect m_navRect;
    QRect m_viewRect;
    QRect m_titleRect;
    int m_ch = 0;
    QPoint m_pressPt;
    int m_showInfo = 0;
    QFont m_font;
    int m_zoomFactor = 2;
    QTimer *m_timer = nullptr;
    int m_cnt = 0;
    int m_lastCnt = 0;
    double m_ratio = 2.0;
    QPoint m_zoomPtCur;
    QPoint m_zoomPtStart;
    QPoint m_zoomPtEnd;
    TFocusLink m_focusLinks[3] = {};

    void evtLanguage() override;

signals:
    // A ZoomRequest code with its three values.
    void sg_request(int type, int val1, int val2 = -1, int val3 = -1);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_mCamshowtm();
    void sl_mZoomshowtm();
    void sl_mCamshow();
    void sl_mZoomshow();
    void sl_mCamhide();
    void sl_mZoomhide();
    void sl_showed(int id, int bshow, QRegion rgn);
    void sl_timeout();
    void sl_checkZoom();

protected:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    QSize screen() const;
    void drawNav(int ox, int oy, int vw, int vh);
    void placeMenu(QMenu *menu, TButton *btn, int count, int current);
    void hideButtons();

    QIcon *m_icon = nullptr;
};

#endif
