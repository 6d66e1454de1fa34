/*
 * Prints start-up milestones and the GUI thread's delays on stdout, flushed line by line. The GUI
 * thread calls shown, painted and keyTaken, which write their events through mark and switch the
 * flags of one Watcher. Its thread polls those flags: while probes is set it queues a call to the
 * GUI thread to learn how late it runs, and while keys is set it injects key input. With enabled()
 * false these entry points return before a watcher is made.
 */
#include "tstartupreport.h"

#include <QCoreApplication>
#include <QSet>
#include <QByteArray>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "qwsscreen.h"
#include "tdvrapi.h"
#include "tmain-live.h"

namespace StartupReport {

namespace {

long long monotonicNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

const int kProbeMs = 2;     // one stall probe at most every 2 ms
const int kKeyMs = 10;      // one key press every 10 ms until one is taken

// The watcher thread and what it shares with the GUI thread.
class Watcher
{
public:
    Watcher()
    {
        // The thread ends before the application object goes.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         [this] { stop(); });
        // Started in the body, when the members declared after m_thread, which run() reads, have
        // their initial values.
        m_thread = std::thread([this] { run(); });
    }

    void stop()
    {
        // Set before the join, or the loop would not end and the join would wait forever.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    std::atomic<bool> probes{false};
    std::atomic<bool> keys{false};

private:
    void run()
    {
        int type = 0;
        int data = 0;
        TDesktopKeys::mapKey(Qt::Key_Left, &type, &data);
        long long lastKey = 0;
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kProbeMs));
            const long long now = monotonicNs();
            if (probes && !m_pending) {
                m_pending = true;
                // Written before the call is queued, so answer() finds the time of its own probe;
                // m_pending keeps it unchanged until then.
                m_posted = now;
                QMetaObject::invokeMethod(QCoreApplication::instance(), [this] { answer(); },
                                          Qt::QueuedConnection);
            }
            if (keys && now - lastKey >= kKeyMs * 1000000LL) {
                lastKey = now;
                QwsScreen::injectDeviceIo(type, 1, data);
                QwsScreen::injectDeviceIo(type, 2, data);
            }
        }
    }

    // GUI thread.
    void answer()
    {
        const long long now = monotonicNs();
        const double waited = (now - m_posted) / 1e6;
        m_pending = false;
        // Waits of 5, 3 and 8 ms give lines for 5 and 8 only.
        if (waited <= m_longest)
            return;
        m_longest = waited;
        std::printf("startup stall ms:%.1f monotonic_ns:%lld\n", waited, now);
        std::fflush(stdout);
    }

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_pending{false};
    std::atomic<long long> m_posted{0};
    double m_longest = 0.0;
};

Watcher *watcher()
{
    // Made by the GUI thread at the first show; stopped at the event loop's
    // end and then left for the process to end.
    static Watcher *w = new Watcher;
    return w;
}

} // namespace

bool enabled()
{
    // Read once; the environment is not looked at again, and a value that is not a number counts
    // as 0.
    static const bool on = qEnvironmentVariableIntValue("DVR_REPORT_STARTUP")
                           || qEnvironmentVariableIntValue("DVR_REPORT_FIRST_PAINT");
    return on;
}

void mark(const char *event, const QByteArray &detail)
{
    if (!enabled())
        return;
    static QSet<QByteArray> done;
    if (done.contains(event))
        return;
    done.insert(event);
    std::printf("startup %s monotonic_ns:%lld%s%s\n", event, monotonicNs(), detail.isEmpty() ? "" : " ",
                detail.constData());
    std::fflush(stdout);
}

void shown()
{
    if (!enabled())
        return;
    mark("first show");
    watcher()->keys = QwsScreen::hasDeviceInput();
}

void painted(const QRegion &region, QSize window)
{
    static bool first = true;
    static bool fullScreen = false;
    if (fullScreen || !enabled())
        return;
    if (first) {
        first = false;
        mark("first paint", "size:" + QByteArray::number(window.width()) + 'x' + QByteArray::number(window.height()));
        watcher()->probes = true;
    }
    const QRect screen(QPoint(0, 0), TDVRAPI::displaySize(1));
    // The region must cover the whole screen in one paint: with a 1920x1080 screen, a 1280x720
    // window fails at contains, and a large enough window painted in part leaves a remainder. An
    // empty screen size does not count as covered.
    if (screen.isEmpty() || !QRect(QPoint(0, 0), window).contains(screen) || !(QRegion(screen) - region).isEmpty())
        return;
    fullScreen = true;
    mark("first full-screen paint",
         "size:" + QByteArray::number(screen.width()) + 'x' + QByteArray::number(screen.height()));
}

void keyTaken()
{
    if (!enabled())
        return;
    mark("first key");
    watcher()->keys = false;
}

} // namespace StartupReport
