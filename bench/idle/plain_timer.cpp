// The yardstick of the idle benchmark: a Qt widgets program with one
// frameless window of the screen's size (1280 x 720, or the width and height
// given as its arguments) whose clock text a one-second timer repaints.  It
// runs until it is terminated.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

class TClockWindow : public QWidget
{
public:
    TClockWindow(int width, int height) : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setGeometry(0, 0, width, height);
        QTimer *t = new QTimer(this);
        connect(t, &QTimer::timeout, this, [this] { update(clockRect()); });
        t->start(1000);
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        p.fillRect(e->rect(), Qt::black);
        p.setPen(Qt::white);
        p.drawText(clockRect(), Qt::AlignCenter, QTime::currentTime().toString());
    }

private:
    QRect clockRect() const { return QRect(width() / 2 - 100, height() - 40, 200, 32); }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int width = argc > 2 ? qMax(1, atoi(argv[1])) : 1280;
    const int height = argc > 2 ? qMax(1, atoi(argv[2])) : 720;
    TClockWindow w(width, height);
    w.show();
    return app.exec();
}
