#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include "pcwriter.h"

#include "dalsim_test.h"
#include "fileops.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tlog.h"
#include "tlogthread.h"
#include "tmainapp.h"
#include "tquickopt.h"
#include "unitdevices.h"
#include "unitpath.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

QByteArray powerCutBackupData(int g)
{
    QByteArray data(48 * 1024, '\0');
    quint32 x = quint32(g) * 2654435761u + 1;
    for (int i = 0; i < data.size(); ++i) {
        x = x * 1103515245u + 12345u;
        data[i] = char(x >> 24);
    }
    return data;
}

int runPowerCutWriter(const QString &root, int firstGen, bool once)
{
    qInstallMessageHandler(quiet);
    qputenv("DVR_ROOT", QFile::encodeName(root));

    // The start: what a cut left behind goes first, then the log comes back
    // from flash, as the recorder does it.
    TMainApp::removeStaleTemps();
    DalSimBackupMedium(true);
    DalBackupSetBd(1);
    DalBackupMount();
    FileOps::copyFileAtomic(unitPath(LOG_FLASH_PATH), unitPath(LOG_WORK_PATH));

    PropDefault defaults;
    initDefaults(&defaults);
    const PropDevices dev = unitDevices16();
    std::unique_ptr<TConfig> config(new TConfig(QStringLiteral("/dvr/DVR-1600HD.conf"), &dev, &defaults));
    g_config = config.get();
    // As the recorder's start-up: every group saved once, so the settings
    // files are whole (an unmarked, partial file is never taken whole).
    config->save(IDX_PROP_ALL);
    TLog log(QString::fromLatin1(LOG_WORK_PATH));
    TLogThread copier;
    copier.setDelay(0);
    TQuickOpt quick(unitPath("/dvr/quickOpt.conf"));
    quick.load();

    if (!once) {
        printf("ready\n");
        fflush(stdout);
        char line[16];
        if (!fgets(line, sizeof line, stdin))
            return 1;
    }

    auto *addr = static_cast<PropNetAddr *>(config->getgroup(IDX_PROP_NETADDR, 1));
    auto *users = static_cast<PropUser *>(config->getgroup(IDX_PROP_USER, 1));
    for (int g = firstGen;; ++g) {
        const QByteArray mark = "p" + QByteArray::number(g);
        qstrncpy(addr->dvr_name, mark.constData(), sizeof addr->dvr_name);
        config->save(IDX_PROP_NETADDR);
        if (!config->flush())
            return 2;

        log.log_write(0x31, "pc", mark.constData());
        copier.changed();
        copier.finish();

        // Every other generation through the log writer, as the clock tick
        // stores the alive time.
        quick.setTimeAlive(g);
        if (g % 2) {
            copier.post(quick.saveLater());
            copier.finish();
        } else if (!quick.save()) {
            return 3;
        }

        qstrncpy(users->users[1].id, mark.constData(), sizeof users->users[1].id);
        g_api.writeWebAccount();

        const std::string bk = "bk" + std::to_string(g) + ".db";
        const QByteArray data = powerCutBackupData(g);
        if (!DalSimBackupWriteFile(bk, std::string(data.constData(), size_t(data.size()))))
            return 4;
        FileOps::removeFile(unitPath("/backup/bk" + QString::number(g - 3) + ".db"));

        if (once)
            return 0;
    }
}
