#ifndef BENCH_XSERVER_H
#define BENCH_XSERVER_H

// An X server of a benchmark's own (Xvfb), so that a program measured on a
// display shares it with nothing else and the server's own work can be
// counted.  The server takes a free display number itself (Xvfb's
// -displayfd); BENCH_X_DISPLAYS="A-B" keeps it to the numbers A to B
// instead, the first of them no other server holds.  Either way the server
// is ready for clients when start() returns true.  It does not reset when
// its last client leaves: a program started just after another ended would
// find no display while it resets.

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QVector>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

class XServer
{
public:
    XServer() = default;
    ~XServer() { stop(); }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    static bool available() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }

    // A server with one screen of `screen` pixels at 24 bits; false when
    // none could be started.
    bool start(QSize screen)
    {
        stop();
        int first = -1;
        int last = -1;
        const QList<QByteArray> range = qgetenv("BENCH_X_DISPLAYS").split('-');
        if (range.size() == 2) {
            bool ok1 = false;
            bool ok2 = false;
            first = range.at(0).trimmed().toInt(&ok1);
            last = range.at(1).trimmed().toInt(&ok2);
            if (!ok1 || !ok2 || first < 0 || last < first)
                first = last = -1;
        }
        if (first < 0)
            return startOn(-1, screen);
        for (int n = first; n <= last; ++n) {
            if (startOn(n, screen))
                return true;
        }
        return false;
    }

    // ":N", for DISPLAY.
    QString display() const { return m_number >= 0 ? QStringLiteral(":%1").arg(m_number) : QString(); }
    qint64 pid() const { return m_pid; }

    void stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                m_number = -1;
                return;
            }
            ::usleep(50 * 1000);
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        m_number = -1;
    }

private:
    // On display `number`, or on one the server picks (-1).  The server
    // writes its number to the pipe once it takes clients; it ends at once
    // when the number is held by another server.
    bool startOn(int number, QSize screen)
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return false;
        // The server's end of the pipe stays open across exec.
        const int fd = ::fcntl(fds[1], F_DUPFD, 3);
        ::close(fds[1]);
        if (fd < 0) {
            ::close(fds[0]);
            return false;
        }
        QList<QByteArray> args;
        args << "Xvfb";
        if (number >= 0)
            args << ":" + QByteArray::number(number);
        args << "-screen" << "0"
             << QByteArray::number(screen.width()) + 'x' + QByteArray::number(screen.height()) + "x24"
             << "-nolisten" << "tcp" << "-noreset" << "-displayfd" << QByteArray::number(fd);
        QVector<char *> argv;
        for (QByteArray &a : args)
            argv << a.data();
        argv << nullptr;

        const pid_t pid = ::fork();
        if (pid == 0) {
            const int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) {
                ::dup2(null, 0);
                ::dup2(null, 1);
                ::dup2(null, 2);
            }
            ::execvp("Xvfb", argv.data());
            ::_exit(127);
        }
        ::close(fd);
        if (pid < 0) {
            ::close(fds[0]);
            return false;
        }
        QByteArray answer;
        pollfd p = {fds[0], POLLIN, 0};
        for (;;) {
            const int r = ::poll(&p, 1, 15000);
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                break;
            char buf[32];
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n <= 0)
                break;
            answer.append(buf, int(n));
            if (answer.contains('\n'))
                break;
        }
        ::close(fds[0]);
        bool ok = false;
        const int got = answer.trimmed().toInt(&ok);
        if (!ok || (number >= 0 && got != number)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            return false;
        }
        m_pid = pid;
        m_number = got;
        return true;
    }

    pid_t m_pid = -1;
    int m_number = -1;
};

#endif
