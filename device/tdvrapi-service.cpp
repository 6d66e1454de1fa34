// Service actions for the service engineer: the board test at the next
// start, deleting the settings or the system log, formatting every disk and
// resetting the display output.
#include "tdvrapi.h"

#include "fileops.h"
#include "tconfig.h"
#include "tdvrapi_p.h"
#include "tlog.h"
#include "tlogthread.h"
#include "tquickopt.h"
#include "tstring.h"
#include "unitpath.h"

#include <QDebug>

#include <cstring>
#include <unistd.h>

namespace {

const char kBoardOk[] = "/dvr/board_ok.txt";
const char kConfigTmp[] = "/dvr/config.tmp";
const char kPanicRecord[] = "/dvr/panic-record";

void removeUnitFile(const QString &path)
{
    // A missing file is no failure here.
    FileOps::removeFile(unitPath(path));
}

} // namespace

void TDVRAPI::runHotKey(int action, int unused)
{
    Q_UNUSED(unused)
    qDebug("TDVRAPI::runHotKey.. action:%d", action);
    QString name;
    switch (action) {
    case 0:
        removeUnitFile(QString::fromLatin1(kBoardOk));
        ::sync();
        name = QStringLiteral("config BoardTest");
        break;
    case 1:
        // The running program keeps its settings in memory; neither a later
        // apply nor the exit writes them back.
        if (g_config)
            g_config->dropFiles();
        if (m_quickOpt) {
            m_quickOpt->setDefault();
            m_quickOpt->save();
        }
        removeUnitFile(QString::fromLatin1(kConfigTmp));
        removeUnitFile(QString::fromLatin1(kPanicRecord));
        ::sync();
        name = QStringLiteral("delete Configuration File");
        break;
    case 2:
        // A copy-back still pending is made first, then both copies go; the
        // next entry starts a new log.
        if (m_log)
            m_log->log_close();
        if (m_logTh)
            m_logTh->finish();
        removeUnitFile(QString::fromLatin1(LOG_WORK_PATH));
        removeUnitFile(QString::fromLatin1(LOG_FLASH_PATH));
        ::sync();
        name = QStringLiteral("delete Log File");
        break;
    case 3:
        // Every disk formatted: the storage side's format job, which stops
        // recording, disconnects the remote clients and logs it.
        formatAllDisks();
        return;
    case 4: {
        // The library reads the whole buffer of this command.
        char code[128] = "6";
        DalCmd("vga-type", code, int(sizeof code));
        DalVoutSetCaps(0, 0);
        VoutCaps caps;
        memset(&caps, 0, sizeof caps);
        DalVoutGetCaps(&caps);
        qDebug("TDVRAPI::runHotKey.. display reset %dx%d", caps.xres[0], caps.yres[0]);
        if (caps.num_res > 0)
            ChangeVgaRes(caps.xres[0], caps.yres[0]);
        return;
    }
    default:
        return;
    }
    const QString title = QStringLiteral("Hot Key");
    emit sg_dvrNotify(SIG_STATE_START, 0, 0, 0, title, name);
    emit sg_dvrNotify(SIG_STATE_END, 0, 0, 0, title, name);
}

void TDVRAPI::formatAllDisks()
{
    qDebug("TDVRAPI::formatAllDisks");
    formatStorage(-1, 0);
}
