/*
 * Holds three texts and paints them over a background pixmap: the title in a strip at the top,
 * below it the lines or, when there are none, the message. setMessage and setText ask for a
 * repaint only while visible, so texts set before showing appear with the first paint, and hiding
 * empties them for the next use.
 */
#include "tstatuswnd.h"

#include <QCoreApplication>
#include <QPainter>

#include "tres.h"
#include "texthelpers.h"

TStatusWnd *g_statusWnd = nullptr;

TStatusWnd::TStatusWnd(QWidget *parent, int id, QSize size)
    : TDefWnd(parent, id, size)
{
    raiseWhenShown();
    m_pixBack = g_res->pixmap(PIX_STATUSWND_BG);
    setWindowModality(Qt::ApplicationModal);
}

void TStatusWnd::setTitle(const QString &title)
{
    m_title = title;
}

void TStatusWnd::setMessage(const QString &message)
{
    m_message = message;
    if (isVisible())
        update();
}

void TStatusWnd::setText(const QStringList &lines)
{
    m_textLines = lines;
    if (isVisible()) {
        update();
        // Pending events of the GUI thread run inside this call, so the caller's state must be fit
        // for their handlers.
        QCoreApplication::processEvents();
    }
}

void TStatusWnd::evtHide()
{
    if (!m_title.isEmpty())
        m_title = QString();
    if (!m_message.isEmpty())
        m_message = QString();
    if (!m_textLines.isEmpty())
        m_textLines = QStringList();
}

void TStatusWnd::evtPaint()
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    const int t = g_res->scaled(32);

    if (m_pixBack && !m_pixBack->isNull()) {
        const QSize size = g_res->getSize(PIX_STATUSWND_BG);
        if (m_pixBack->size() != size)
            p.drawPixmap(0, 0, m_pixBack->scaled(size, Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation));
        else
            p.drawPixmap(0, 0, *m_pixBack);
    }

    p.setPen(g_res->color(CLR_STATUSWND_TITLE));
    drawFittedText(&p, QRect(0, 0, w, t), Qt::AlignHCenter | Qt::AlignVCenter, m_title);

    p.setPen(g_res->color(CLR_STATUSWND_TEXT));
    const int n = m_textLines.size();
    if (n > 0) {
        // The area under the title holds two lines; more lines share it so
        // that every line given is shown.
        const int d = (h - t - g_res->scaled(12)) / qMax(n, 2);
        for (int i = 0; i < n; ++i)
            drawFittedText(&p, QRect(0, t + i * d, w, d), Qt::AlignHCenter | Qt::AlignVCenter,
                       m_textLines.at(i));
    } else if (!m_message.isEmpty()) {
        drawFittedText(&p, QRect(0, t, w, h - t), Qt::AlignHCenter | Qt::AlignVCenter, m_message);
    }
}
