/*
 * Repaints a page's preview rectangle on a timer and, in paint, draws the matching part of a
 * screen-sized copy of the video plane. The timer exists only with a video plane, so a null
 * m_timer turns start and paint into no-ops.
 */
#include "tvideopreview.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "qwsscreen.h"
#include "tdvrapi.h"
#include "tmain-live.h"

TVideoPreview::TVideoPreview(QWidget *page)
    : m_page(page)
{
    if (!QwsScreen::hasVideoPlane())
        return;
    m_timer = new QTimer;
    m_timer->setInterval(TLiveView::kFrameMs);
    QObject::connect(m_timer, &QTimer::timeout, page, [this] { m_page->update(m_rect); });
}

TVideoPreview::~TVideoPreview()
{
    delete m_timer;
}

void TVideoPreview::start()
{
    if (!m_timer)
        return;
    m_on = true;
    m_timer->start();
}

void TVideoPreview::stop()
{
    m_on = false;
    if (m_timer)
        m_timer->stop();
}

void TVideoPreview::paint(QPainter *painter)
{
    if (!m_on || !m_timer || m_rect.isEmpty())
        return;
    const QSize screen = TDVRAPI::displaySize(1);
    if (m_plane.size() != screen)
        m_plane = QImage(screen, QImage::Format_RGB32);
    // The copy uses screen coordinates: a rectangle at (10, 20) in a page at (118, 73) reads from
    // (128, 93).
    if (QwsScreen::paintVideoPlane(&m_plane))
        painter->drawImage(m_rect, m_plane, QRect(m_page->mapToGlobal(m_rect.topLeft()), m_rect.size()));
}
