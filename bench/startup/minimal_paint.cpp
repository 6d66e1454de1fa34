// The yardstick of the start-up benchmark: a Qt widgets program that shows
// one frameless 1280 x 720 window, paints it black once and reports that
// first paint on stdout the way the recorder does.  It runs until it is
// terminated.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <ctime>

class TFullScreen : public QWidget
{
public:
    TFullScreen() : QWidget(nullptr, Qt::FramelessWindowHint) { setGeometry(0, 0, 1280, 720); }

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
    TFullScreen w;
    w.show();
    return app.exec();
}
