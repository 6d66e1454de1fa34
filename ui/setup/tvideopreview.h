#ifndef TVIDEOPREVIEW_H
#define TVIDEOPREVIEW_H

#include <QImage>
#include <QRect>

class QPainter;
class QTimer;
class QWidget;

// The live picture in a setup page's preview rectangle on a desktop run.
// On the unit the device shows the picture-in-picture beneath the screen,
// through the rectangle the page fills black; on a desktop nothing composes
// the simulated video plane, so the page draws the part beneath its
// rectangle itself, refreshed at the live view's frame rate while the
// preview runs.  Without a video plane every call does nothing.
class TVideoPreview
{
public:
    explicit TVideoPreview(QWidget *page);
    ~TVideoPreview();
    TVideoPreview(const TVideoPreview &) = delete;
    TVideoPreview &operator=(const TVideoPreview &) = delete;

    // The preview rectangle in page coordinates.
    void setRect(const QRect &rect) { m_rect = rect; }
    // The preview runs from start to stop.
    void start();
    void stop();
    // Draws the picture beneath the rectangle while the preview runs.
    void paint(QPainter *painter);

private:
    QWidget *m_page;
    QRect m_rect;
    QTimer *m_timer = nullptr;
    QImage m_plane;
    bool m_on = false;
};

#endif
