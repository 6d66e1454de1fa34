#include "devicelayer.h"

#include "dal.h"
#include "fileops.h"
#include "tdefault.h"
#include "unitpath.h"

#include <QByteArray>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

// Descriptors closed when the limit is unlimited or cannot be read.
static const rlim_t s_defaultFdLimit = 1024;

static bool wantsDaemon(int argc, char **argv)
{
    for (int i = 0; i < argc; ++i) {
        if (argv[i] && strstr(argv[i], "-daemon"))
            return true;
    }
    return false;
}

int daemonize(int argc, char **argv)
{
    if (!wantsDaemon(argc, argv))
        return 0;

    umask(0);
    rlim_t fdLimit = s_defaultFdLimit;
    struct rlimit rl;
    if (getrlimit(RLIMIT_NOFILE, &rl) < 0)
        fprintf(stderr, "error getlimit\n");
    else if (rl.rlim_max != RLIM_INFINITY)
        fdLimit = rl.rlim_max;

    const pid_t pid = fork();
    if (pid < 0)
        fprintf(stderr, "error fork\n");
    else if (pid > 0)
        return -1;

    setsid();
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    if (sigaction(SIGHUP, &sa, nullptr) < 0)
        fprintf(stderr, "can't ignore SIGHUP\n");
    if (chdir("/") < 0)
        fprintf(stderr, "can't change directory \n");

    for (rlim_t fd = 0; fd < fdLimit; ++fd)
        close(int(fd));

    const int fd0 = open("/dev/null", O_RDWR);
    const int fd1 = dup(0);
    const int fd2 = dup(0);
    const char *slash = argv[0] ? strrchr(argv[0], '/') : nullptr;
    openlog(slash ? slash + 1 : argv[0], LOG_CONS, LOG_DAEMON);
    if (fd0 != 0 || fd1 != 1 || fd2 != 2) {
        syslog(LOG_ERR, "unexpected file descriptors %d %d %d", fd0, fd1, fd2);
        exit(1);
    }
    closelog();
    return 0;
}

// "mkdir -p /dev/input; ln -s /dev/mice /dev/input/mice" of the unit.  An
// existing link is left as it is.
static void linkMouse()
{
    FileOps::makeDirs(unitPath("/dev/input"));
    QFile::link(unitPath("/dev/mice"), unitPath("/dev/input/mice"));
}

int initDeviceLayer()
{
    openlog("DVRD", LOG_CONS, LOG_DAEMON);
    syslog(LOG_DEBUG, "DVR start!!\n");

    // A unit path: the font loader places it under the unit root.
    qputenv("QT_QWS_FONTDIR", "/dvr");
    // The link changes the host's device folder: only on the unit itself.
    if (unitRootIsSystem())
        linkMouse();

    const int oem = TDefault::currentOem();
    if (oem == 1)
        DoemPelvInit(1);
    if (const char *name = TDefault::dalName(oem))
        DalSetOem(name);

    qputenv("QWS_SIZE", "1280x720+0+0");
    if (oem == 4)
        qputenv("CVBS_SIZE", "720x480");

    DalInit();
    return 0;
}

void sleepMilli(int ms)
{
    QThread::msleep(ulong(ms));
}
