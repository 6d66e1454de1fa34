#ifndef BENCH_REPAINTDRIVER_H
#define BENCH_REPAINTDRIVER_H

// The side of a repaint benchmark that runs as a program of its own on a
// display: the benchmark writes a number N on a line of the program's
// standard input, and the program repaints its window N times, each time
// after one step of its picture (the next frame), and answers
// "repaints ms:X": the mean milliseconds of one repaint, from the first
// step until the X server has drawn the last frame.  Between requests the
// program's event loop runs as usual.  The program first writes
// "ready size:WxH", its window's size, once it is ready and its window is
// on the screen (see start()).

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <unistd.h>

class RepaintDriver : public QObject
{
public:
    // `step` moves the picture on to its next frame; `window` is repainted.
    RepaintDriver(QWidget *window, std::function<void()> step)
        : QObject(window), m_window(window), m_step(std::move(step))
    {
    }

    // Once the window is on the screen: writes the ready line and takes
    // requests from then on.
    void start()
    {
        if (!m_window->windowHandle() || !m_window->windowHandle()->isExposed()) {
            QTimer::singleShot(20, this, [this] { start(); });
            return;
        }
        std::printf("ready size:%dx%d\n", m_window->width(), m_window->height());
        std::fflush(stdout);
        m_input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(m_input, &QSocketNotifier::activated, this, [this] { readRequests(); });
    }

    // The mean milliseconds of one of `n` repaints, each after a step.
    double timeRepaints(int n)
    {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < n; ++i) {
            m_step();
            m_window->repaint();
        }
        // The pointer's position is asked of the X server, which answers
        // after it has carried out every request sent before: the drawing
        // of the last frame is counted.
        (void)QCursor::pos();
        return t.nsecsElapsed() / 1e6 / qMax(1, n);
    }

private:
    void readRequests()
    {
        char buf[256];
        const ssize_t got = ::read(STDIN_FILENO, buf, sizeof buf);
        if (got <= 0) {
            // The benchmark is gone: no more requests.
            m_input->setEnabled(false);
            return;
        }
        m_pending.append(buf, int(got));
        int end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const int n = m_pending.left(end).trimmed().toInt();
            m_pending.remove(0, end + 1);
            if (n <= 0)
                continue;
            std::printf("repaints ms:%.4f\n", timeRepaints(n));
            std::fflush(stdout);
        }
    }

    QWidget *m_window;
    std::function<void()> m_step;
    QSocketNotifier *m_input = nullptr;
    QByteArray m_pending;
};

#endif
