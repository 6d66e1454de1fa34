/*
 * Draws the owner's text lines on striped rows, one line to a row. The constructor derives row
 * count and height from the widget's size and painting relies on both; lines beyond the painted
 * rows are left out.
 */
#include "tposview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>

#include "tres.h"
#include "texthelpers.h"

TPosView::TPosView(QWidget *parent, int, QSize size)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    resize(size);
    const int f = textLineHeight(QApplication::font());
    // Rows of equal height fill the widget; a widget lower than one row
    // still gets one, so nothing divides by zero.
    int n = size.height() / (f + 2);
    if (n < 1)
        n = 1;
    // One row fewer is painted than fits: height 100 with 18-pixel text gives n = 5, so four
    // 20-pixel rows and the closing line at y = 80.
    m_maxLine = n - 1;
    m_lineH = size.height() / n;
}

void TPosView::refresh()
{
    if (!isVisible())
        return;
    update();
    // Other pending events run here too, so state may have changed when refresh returns.
    QCoreApplication::processEvents();
}

void TPosView::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    const QColor base = g_res->color(CLR_CTRL_BASE);
    const QColor text = g_res->color(CLR_CTRL_TEXT);
    QPainter p(this);
    p.fillRect(rect(), base);
    p.setPen(text);
    for (int i = 0; i < m_maxLine; ++i) {
        const QRect row(0, i * m_lineH, w, m_lineH);
        p.fillRect(row, (i % 2 == 0) ? base.darker(120) : base);
        if (i < m_textLines.size())
            drawFittedText(&p, row.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_textLines.at(i));
    }
    p.drawLine(0, m_maxLine * m_lineH, w, m_maxLine * m_lineH);
    p.setPen(QPen(g_res->color(CLR_CTRL_FRAME), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(1, 1, w - 3, h - 3);
}
