// The yardstick of the start-up benchmark: a Qt widgets program that shows
// one frameless window of the screen's size (1280 x 720, or the width and
// height given as its arguments), paints it black once and reports that
// first paint on stdout the way the recorder does.  It runs until it is
// terminated.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

class TFullScreen : public QWidget
{
public:
    TFullScreen(int width, int height) : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setGeometry(0, 0, width, height);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), Qt::black);
        if (m_painted)
            return;
        m_painted = true;
        timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        std::printf("first paint monotonic_ns:%lld\n",
                    (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
        std::fflush(stdout);
    }

private:
    bool m_painted = false;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int width = argc > 2 ? qMax(1, atoi(argv[1])) : 1280;
    const int height = argc > 2 ? qMax(1, atoi(argv[2])) : 720;
    TFullScreen w(width, height);
    w.show();
    return app.exec();
}
