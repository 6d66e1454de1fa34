// Start and stop of the recorder: the device layer's start 500 ms after the
// main window is first shown, and the orderly shut-down on the power-off
// action, on closing the window and on SIGTERM or SIGINT.

#include "tmain.h"
#include "tsearchwnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <malloc.h>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "tconfig.h"
#include "tdvrapi.h"
#include "tlog.h"
#include "tmain-live.h"
#include "tsplitth.h"
#include "tstarthold.h"
#include "tstartupreport.h"

// The self-pipe of the termination signals: the handler only writes a byte,
// the GUI thread reads it through a socket notifier.  One pair serves every
// main window of the process.
static int s_sigFd[2] = {-1, -1};

static void onTermSignal(int)
{
    const char c = 1;
    const int saved = errno;
    ssize_t n = ::write(s_sigFd[1], &c, 1);
    (void)n;
    errno = saved;
}

void TMain::watchSignals()
{
    if (s_sigFd[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_sigFd) != 0) {
        qDebug("TMain::watchSignals socketpair errno:%d", errno);
        return;
    }
    m_sigNotifier = new QSocketNotifier(s_sigFd[0], QSocketNotifier::Read, this);
    connect(m_sigNotifier, SIGNAL(activated(int)), this, SLOT(sl_signal()));

    struct sigaction sa = {};
    sa.sa_handler = onTermSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

// Once the recorder has stopped, or the window is gone, a termination signal
// ends the process the ordinary way again (a halted unit waits for the power
// to go off and must stay killable).
void TMain::releaseSignals()
{
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
}

void TMain::sl_signal()
{
    char c;
    ssize_t n = ::read(s_sigFd[0], &c, 1);
    qDebug("TMain::sl_signal read:%d", (int)n);
    scheduleShutdown();
}

// Closing the window stops the recorder in order; the window itself stays
// until main has done the exit action.
void TMain::closeEvent(QCloseEvent *e)
{
    e->ignore();
    qDebug("TMain::closeEvent m_stopping:%d", m_stopping);
    scheduleShutdown();
}

void TMain::connectTo()
{
    if (m_initScheduled)
        return;
    m_initScheduled = 1;
    StartupReport::shown();
    QTimer::singleShot(500, this, SLOT(sl_initDvr()));
}

void TMain::scheduleShutdown()
{
    QTimer::singleShot(500, this, SLOT(sl_shutdown()));
}

void TMain::pointerToCorner()
{
    QCursor::setPos(mapToGlobal(QPoint(width() - 1, height() - 1)));
}

void TMain::sl_initDvr()
{
    if (m_stopping || m_initNext > 0)
        return;
    // While the windows are still being built, piece by piece, the start-up
    // follows their last piece.
    if (!m_windowsBuilt) {
        m_initAfterBuild = 1;
        return;
    }
    initStep();
}

// The start-up in pieces, one per turn of the event loop, in their order:
// paints are served between them.  What comes to the live view in between,
// the mouse and device messages (from the piece that registers the
// callbacks on), waits for the start's end and is handled then, in its
// order (TStartHold); a key for an open pop-up, the start's status among
// them, reaches it at once, as after the start.  A shut-down that began in
// between ends the start and drops what waited.
void TMain::initStep()
{
    if (m_stopping)
        return;
    const int n = m_initNext++;
    // dvrinit runs in its four pieces.
    enum { Core, Dal, Display = Dal + 4, Started, Pieces };
    if (n == Core)
        m_startHold = new TStartHold(this);
    m_inPiece = 1;
    if (n == Core) {
        m_dvrStarted = 0;
        g_api.coreInit();
        qDebug("============== TMain::init() g_api.coreInit ==========");
        updateAudioOut(1, 1);
        g_api.setSendTo(this);
        qDebug("============== TMain::init() g_api.setSendTo ==========");
    } else if (n < Display) {
        g_api.dvrinitPiece(n - Dal);
    } else if (n == Display) {
        // The layout thread starts from the layout the device shows.
        m_splitTh->set(g_api.m_layout, g_api.m_sw);
        m_osdOn = static_cast<PropOsd *>(g_config->getgroup(IDX_PROP_OSD, 1))->osdOn;
        // The device library learns the last user, then that nobody is logged in.
        {
            const PropUser *users = static_cast<PropUser *>(g_config->getgroup(IDX_PROP_USER, 1));
            const UserRecord &rec = users->users[m_loginIdx >= 0 && m_loginIdx < PROP_MAX_USER ? m_loginIdx : 0];
            g_api.login(QByteArray(rec.id, int(qstrnlen(rec.id, sizeof rec.id))).constData());
            g_api.login("");
        }
        // The configured output resolution, every window rescaled to it.
        changeDisplay(1);
    } else if (n == Started) {
        m_dvrStarted = 1;
        m_live->setRunning(true);
        repaint();
        qDebug("============== TMain::init() end ==========");
        qDebug("evtShow() cx:%d cy:%d", width(), height());

        g_api.checkStorage();
        g_api.checkSmart();
        diskReport();

        g_config->reload(QString());
        pointerToCorner();
        if (TSearchWnd *search = qobject_cast<TSearchWnd *>(m_wnd[ID_WND_SEARCH]))
            search->clearRunning();
#ifdef __GLIBC__
        // What the start-up allocated and freed again goes back to the system.
        malloc_trim(0);
#endif
        qDebug("================ TMain::sl_init end ======================");
    }
    m_inPiece = 0;
    if (m_initNext < Pieces) {
        QMetaObject::invokeMethod(this, [this] { initStep(); }, Qt::QueuedConnection);
        return;
    }
    if (m_startHold) {
        m_startHold->release();
        m_startHold->deleteLater();
        m_startHold = nullptr;
    }
}

bool TMain::holdDuringStart(int type, int val1, int val2, int rs_type, const QString &str,
                            const QString &strm)
{
    if (!m_startHold || m_inPiece)
        return false;
    // The key goes where it would go after the start: to the open pop-up,
    // unless an earlier message waits.
    const bool key = type == SIG_IO_KEY || type == SIG_IO_RMCKEY;
    if (key && !m_startHold->holdsMessages() && numVisibleWnd() > 0)
        return false;
    m_startHold->holdMessage({type, val1, val2, rs_type, str, strm});
    return true;
}

void TMain::sl_shutdown()
{
    if (m_stopping)
        return;
    m_stopping = 1;
    // A start cut short: what waited for its end is dropped.
    delete m_startHold;
    m_startHold = nullptr;
    qDebug("TMain::sl_shutdown m_upgradeOnExit:%d m_haltOnExit:%d", m_upgradeOnExit, m_haltOnExit);
    g_api.writeEventLog(LOG_SYSTEM_SHUTDOWN, nullptr, nullptr, 0);
    m_dvrStarted = 0;
    // The live view is the last piece of the windows: a shut-down may come
    // before it is built.
    if (m_live)
        m_live->setRunning(false);
    repaint();
    QCoreApplication::processEvents();
    g_api.dvrfinish();
    pointerToCorner();
    releaseSignals();
    QCoreApplication::quit();
}
