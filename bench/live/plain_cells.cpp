// The yardstick of the main window's repaint on a display: a Qt widgets
// program with one frameless window of the screen's size (1280 x 720, or
// the width and height given as its arguments) that paints what the live
// view shows of 16 cameras, with plain Qt calls and nothing kept between
// frames: in each of 16 cells the camera's colour field, a band of darker
// and lighter steps, its number, a moving bar, the time, its title and a
// recording mark; a bar along the bottom with the date and time.  Each
// step moves the bars to the present and takes the clock's time.  It is
// driven through its standard input (repaintdriver.h) and runs until it is
// terminated.
#include "repaintdriver.h"

#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

class TCellsWindow : public QWidget
{
public:
    TCellsWindow(int width, int height) : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        // The cells cover the window.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(0, 0, width, height);
        step();
    }

    void step()
    {
        m_now = QDateTime::currentDateTime();
        m_ms = m_now.toMSecsSinceEpoch();
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        // Only what the event asks for (Qt's raster engine also draws the
        // cells' outlines many times faster inside a clip than without one).
        p.setClipRegion(e->region());
        const QString time = m_now.toString(QStringLiteral("HH:mm:ss"));
        for (int i = 0; i < 16; ++i) {
            const int col = i % 4;
            const int row = i / 4;
            const QRect r(QPoint(width() * col / 4, height() * row / 4),
                          QPoint(width() * (col + 1) / 4 - 1, height() * (row + 1) / 4 - 1));
            paintCell(&p, r, i, time);
        }
        // The bar along the bottom with the date and time.
        const int barH = qMax(24, height() / 20);
        const QRect bar(width() / 4, height() - barH, width() / 2, barH);
        p.fillRect(bar, QColor(30, 30, 40));
        p.setPen(Qt::white);
        p.setFont(font(barH / 2, false));
        p.drawText(bar, Qt::AlignCenter, m_now.toString(QStringLiteral("yyyy/MM/dd    HH:mm:ss")));
    }

private:
    static QFont font(int pixelSize, bool bold)
    {
        QFont f;
        f.setPixelSize(qMax(6, pixelSize));
        f.setBold(bold);
        return f;
    }

    void paintCell(QPainter *p, const QRect &r, int cam, const QString &time) const
    {
        const QColor colour = QColor::fromHsv((cam * 137) % 360, 150, 170);
        p->fillRect(r, colour);
        const int band = qMax(2, r.height() / 10);
        for (int k = 0; k < 8; ++k)
            p->fillRect(QRect(r.x() + r.width() * k / 8, r.bottom() - band - 1,
                              r.width() * (k + 1) / 8 - r.width() * k / 8, band),
                        k % 2 ? colour.lighter(130) : colour.darker(130));
        p->setFont(font(r.height() / 3, true));
        p->setPen(colour.lighter(160));
        p->drawText(r, Qt::AlignCenter, QString::number(cam + 1));
        // The bar crosses the cell in four seconds.
        const int barW = qMax(2, r.width() / 40);
        const int span = qMax(1, r.width() - barW);
        const int x = r.x() + int(((m_ms + cam * 250) % 4000) * span / 4000);
        p->fillRect(QRect(x, r.y() + r.height() * 6 / 10, barW, r.height() / 5), QColor(235, 235, 235));
        p->setFont(font(r.height() / 12, false));
        p->setPen(Qt::white);
        p->drawText(r.adjusted(0, 0, -6, -(r.height() / 10) - 4), Qt::AlignRight | Qt::AlignBottom, time);
        // The title and the recording mark.
        const int line = r.height() / 10;
        p->setFont(font(line, false));
        p->drawText(r.adjusted(6, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("CH %1").arg(cam + 1));
        p->setPen(Qt::white);
        p->setBrush(QColor(220, 40, 40));
        p->drawEllipse(QRect(r.x() + 8, r.y() + line + 10, line, line));
        p->setBrush(Qt::NoBrush);
        p->setPen(QColor(40, 40, 40));
        p->drawRect(r.adjusted(0, 0, -1, -1));
    }

    QDateTime m_now;
    qint64 m_ms = 0;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int width = argc > 2 ? qMax(1, atoi(argv[1])) : 1280;
    const int height = argc > 2 ? qMax(1, atoi(argv[2])) : 720;
    TCellsWindow w(width, height);
    w.show();
    RepaintDriver driver(&w, [&w] { w.step(); });
    driver.start();
    return app.exec();
}
