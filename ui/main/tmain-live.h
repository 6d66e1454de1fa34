#ifndef TMAIN_LIVE_H
#define TMAIN_LIVE_H

#include <QHash>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QString>

#include <functional>

class QPainter;
class QTimer;
class QWidget;

// The live view of the main window: the on-screen display of the device
// interface (titles, status marks, information lines, POS texts, the clock)
// painted over the video.  On the unit the board composes the video beneath
// the window; on a desktop run the simulated device library draws it and
// this view paints it first, a few frames a second.  GUI thread only.
class TLiveView : public QObject
{
    Q_OBJECT

public:
    // host: the window painted on and repainted; it paints through paint().
    explicit TLiveView(QWidget *host);
    ~TLiveView() override;

    // Starts or stops painting the video and the display (the device layer
    // runs or not).
    void setRunning(bool on);
    bool isRunning() const { return m_running; }

    // Paints `area` of the live view on a screen of size `screen`: the video
    // plane (black without one), then the visible display items and the
    // clock.
    void paint(QPainter *p, const QRect &area, QSize screen);
    // The video plane alone (black without one), in one pass over the
    // whole area.  True when the plane was painted: it covers the screen
    // only, and leaves what lies beyond it untouched.
    bool paintVideo(QPainter *p, const QRegion &area, QSize screen);
    // The display items and text overlays of the cells that lie in `area`;
    // with `clock` the screen clock too.
    void paintOsd(QPainter *p, const QRegion &area, QSize screen, bool clock);

    // The screen clock's place: centred, 8 pixels above the bottom.
    static QRect clockRect(QSize screen);
    // Whether the host shows the screen clock now; its place is painted
    // again at each clock tick only then (every tick without it), and once
    // more after it stopped showing, over what is left of its picture.
    void setClockShown(std::function<bool()> shown) { m_clockShown = std::move(shown); }
    // The host painted `area` anew without the display (a dark screen, its
    // background): nothing of the clock is left there.
    void paintedOver(const QRegion &area) { m_clockLeft -= area; }

    // How many copies of display images with their black keyed out were
    // made so far, a copy made again for a rewritten image included.
    int keyedCopiesMade() const { return m_keyedMade; }

    // Frames of the video plane per second on a desktop run.
    static const int kFrameMs = 333;

public slots:
    void sl_fromDvr(int type, int val1, int val2, int rs_type = 0,
                    QString str = QString(), QString strm = QString());

private slots:
    void sl_frame();

private:
    const QImage &keyed(const QImage *image);
    void dropUnusedKeyed();
    void updateCamera(int camera);

    QWidget *m_host;
    QTimer *m_frameTimer;
    bool m_running = false;
    bool m_hasPlane = false;
    std::function<bool()> m_clockShown;
    // Where the host last painted the screen clock and has not painted
    // over it since.
    QRegion m_clockLeft;
    // The next paint of the video plane shows a new frame.
    bool m_planeStale = true;
    // Copies of the display images with black made transparent, each with
    // the contents (QImage::cacheKey) of the image it was made from: an
    // image rewritten is keyed again in its copy, the others are kept.
    struct Keyed {
        qint64 source = 0;
        QImage image;
    };
    QHash<const QImage *, Keyed> m_keyed;
    // The device interface's rewrite count when the copies of images no
    // longer shown were last dropped.
    int m_keyedSerial = -1;
    int m_keyedMade = 0;
};

// The keyboard of a desktop run, turned into the device's own key events:
// a key press becomes what the front panel, the jog dial or a layout key
// would send, and takes the unit's road from the device library through the
// I/O callback back to the windows.  Keys without a meaning on the unit go
// through as they are.  Installed on the application.
class TDesktopKeys : public QObject
{
    Q_OBJECT

public:
    explicit TDesktopKeys(QObject *parent);

    // The I/O event (type, data) of a desktop key; false when it has none.
    // ch of the event is the action for keys and the source for the jog.
    static bool mapKey(int qtKey, int *type, int *data);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
};

#endif
