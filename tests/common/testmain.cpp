#include "testmain.h"

#include <cstdio>
#include <pthread.h>
#include <thread>

namespace {

QtMessageHandler s_qtest = nullptr;
std::thread::id s_mainThread;
// As many lines as QtTest writes of its own by default, then one notice.
const int kLines = 2000;
QAtomicInt s_linesLeft = kLines + 1;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type != QtDebugMsg && type != QtInfoMsg) || std::this_thread::get_id() == s_mainThread) {
        s_qtest(type, context, message);
        return;
    }
    const int left = s_linesLeft.fetchAndSubRelaxed(1);
    if (left <= 0)
        return;
    if (left == 1) {
        fprintf(stdout, "QSYSTEM: the other threads' messages end here (%d written)\n", kLines);
        fflush(stdout);
        return;
    }
    char name[16] = "";
    pthread_getname_np(pthread_self(), name, sizeof name);
    // One write a line: stdio locks the stream for it, so the line does not
    // mix with QtTest's own output.
    QByteArray line(type == QtDebugMsg ? "QDEBUG " : "QINFO  ");
    line += " : [";
    line += name;
    line += "] ";
    line += message.toLocal8Bit();
    line += '\n';
    fputs(line.constData(), stdout);
    fflush(stdout);
}

} // namespace

int TestMain::exec(QObject *test, int argc, char **argv)
{
    QTest::qInit(test, argc, argv);
    // QtTest's handler is installed by now; this one goes in front of it.
    s_mainThread = std::this_thread::get_id();
    s_qtest = qInstallMessageHandler(handler);
    const int result = QTest::qRun();
    qInstallMessageHandler(s_qtest);
    QTest::qCleanup();
    return result;
}
