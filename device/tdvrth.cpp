// The job thread and its jobs: the system log as text and the settings
// file to removable media, and the firmware copy from it.  Also the device
// interface's routines that start a job and handle its end.
#include "tdvrth.h"

#include "fileops.h"
#include "tdvrapi.h"
#include "tdvrapi_p.h"
#include "tlog.h"
#include "tstring.h"
#include "unitpath.h"

#include <QDebug>
#include <QFileInfo>

#include <cstring>
#include <memory>

namespace {

const char kMedia[] = "/backup";
const char kLogExportCopy[] = "/tmp/SYSTEM.log.export";
const char kFwrTmp[] = "/dvr/fwr.tmp";
const char kFwr[] = "/dvr/fwr";
const char kFwrVer[] = "/dvr/fwr_ver";
// Counted in UTF-8 bytes on the whole "/backup/name" form: the 8 bytes of "/backup/" leave 247 for
// the name.
const int kMaxPathBytes = 255;

QString text(int id)
{
    return TString::textById(unsigned(id));
}

QString sameFileText()
{
    return text(Str_Failed) + QLatin1String("! ") + text(Str_SameFileExist);
}

// The real path of a bare file name on the media; empty when the name
// could leave the media folder or is too long.
QString mediaPath(const QString &name)
{
    if (!FileOps::isSafeName(name))
        return QString();
    const QString unit = QLatin1String(kMedia) + QLatin1Char('/') + name;
    if (unit.toUtf8().size() > kMaxPathBytes)
        return QString();
    return unitPath(unit);
}

// A target that must not be replaced: anything but a missing or empty
// regular file.
bool targetTaken(const QString &path)
{
    const QFileInfo fi(path);
    // exists() follows links and is false for a dangling one; isSymLink() catches that case, so
    // the link counts as taken. A leftover of 0 bytes may be replaced, a single byte is enough to
    // refuse.
    if (!fi.exists() && !fi.isSymLink())
        return false;
    return fi.isSymLink() || !fi.isFile() || fi.size() >= 1;
}

// First 63 bytes of UTF-8 on a character boundary.
QByteArray cut63(const QString &s)
{
    QByteArray b = s.toUtf8();
    if (b.size() <= 63)
        return b;
    // b.at(n) is the first byte dropped. While it is a continuation byte (10xxxxxx) the cut would
    // split a character, so n steps back to the lead byte: 62 ASCII letters and a two-byte
    // character give n = 63, then 62, and that character is left out whole.
    int n = 63;
    while (n > 0 && (static_cast<unsigned char>(b.at(n)) & 0xC0) == 0x80)
        --n;
    return b.left(n);
}

} // namespace

TDvrTh::TDvrTh(QObject *parent)
    : QThread(parent)
{
}

TDVRAPI *TDvrTh::api() const
{
    return static_cast<TDVRAPI *>(parent());
}

bool TDvrTh::readyForrun(int mode, const QString &file)
{
    qDebug("TDvrTh::readyForrun.. mode:%d ", mode);
    if (isBusy()) {
        qDebug("TDvrTh::readyForrun.. refused, job %d still running", m_mode);
        return false;
    }
    m_mode = mode;
    m_file = file;
    m_fwrValid = 0;
    // Set before start() and cleared by jobHandled(), not by the end of run(): until
    // sl_thFinished() has read m_mode, no new job can overwrite it.
    m_busy = true;
    return true;
}

bool TDvrTh::isBusy() const
{
    return m_busy || isRunning();
}

void TDvrTh::jobHandled()
{
    m_busy = false;
}

void TDvrTh::run()
{
    qDebug("TDvrTh::run.. m_mode:%d", m_mode);
    switch (m_mode) {
    case JobSaveLog:
        saveLog();
        break;
    case JobExportConf:
        exportConf();
        break;
    case JobUpgrade:
        upgradeExtSd();
        break;
    default:
        break;
    }
}

void TDvrTh::progress(const QString &text)
{
    if (TDVRAPI *a = api())
        a->jobProgress(text);
}

// Media unmounted and a pause so that the last status can be read.
void TDvrTh::finishJob()
{
    api()->umountExtSd();
    // The pause also holds back finished() and the closing notification, so isBusy() goes on
    // refusing new jobs for these 3000 ms (the default).
    if (m_endPauseMs > 0)
        msleep(static_cast<unsigned long>(m_endPauseMs));
}

void TDvrTh::exportConf()
{
    qDebug("========== TDvrTh::exportConf ============");
    const QString path = mediaPath(m_file);
    if (path.isEmpty()) {
        qWarning("TDvrTh::exportConf.. refused file name");
        progress(text(Str_Failed));
        finishJob();
        return;
    }
    const QFileInfo fi(path);
    qDebug("fname:%s st_size:%d", qPrintable(m_file), int(fi.exists() ? fi.size() : 0));
    if (targetTaken(path)) {
        progress(sameFileText());
        finishJob();
        return;
    }

    // The working copy has the file name of the flash copy but lies in /tmp: a flash path
    // /dvr/a.cfg would give /tmp/a.cfg. Without g_config ok stays false and the job reports a
    // failure.
    bool ok = false;
    if (g_config) {
        const QString work = QLatin1String("/tmp/") + QFileInfo(g_config->flashPath()).fileName();
        ok = FileOps::copyFileAtomic(unitPath(work), path);
    }
    if (!ok)
        qWarning("TDvrTh::exportConf.. copy to the media failed");
    progress(text(ok ? Str_Success : Str_Failed));
    finishJob();
}

void TDvrTh::saveLog()
{
    qDebug("========== TDvrTh::saveLog ============");
    const QString path = mediaPath(m_file);
    if (path.isEmpty()) {
        qWarning("TDvrTh::saveLog.. refused file name");
        progress(text(Str_Failed));
        finishJob();
        return;
    }
    if (targetTaken(path)) {
        progress(sameFileText());
        finishJob();
        return;
    }

    // The export reads a copy of its own, so the live log goes on.
    TLog *live = api()->m_log;
    const QString copy = unitPath(kLogExportCopy);
    bool ok = live && FileOps::copyFileAtomic(unitPath(live->log_path()), copy);
    if (ok) {
        std::unique_ptr<TLog> log(new TLog(QString::fromLatin1(kLogExportCopy)));
        const int count = log->log_count();
        const int first = log->log_first();
        if (count >= 1) {
            QByteArray out;
            // The records form a ring of LOG_RECORDS slots: when log_first() is the last slot, i =
            // 1 wraps to slot 0. A failed read ends the loop, and the lines gathered so far are
            // still written.
            for (int i = 0; i < count; ++i) {
                LogRecord rec;
                memset(&rec, 0, sizeof rec);
                if (!log->log_read((first + i) % LOG_RECORDS, &rec))
                    break;
                const QString when = g_config->datestr(rec.year, rec.month, rec.day) + QLatin1Char(' ')
                                   + g_config->timestr(rec.hour, rec.minute, rec.second);
                // Both texts are cut to 63 bytes, so a line with a five-digit number takes 5 + 2 +
                // 63 + 2 + 63 + 2 = 137 bytes and the end mark, well inside 200.
                char line[200];
                snprintf(line, sizeof line, "%05d:[%s] %s\r\n", i + 1, cut63(when).constData(),
                         cut63(TLog::log_text(rec)).constData());
                out += line;
                // Reports on the first entry and each hundredth after it: 250 entries give
                // 0%(1/250), 40%(101/250) and 80%(201/250).
                if (i % 100 == 0)
                    progress(QString::asprintf("%d%%(%d/%d)", 100 * (i + 1) / count, i + 1, count));
            }
            ok = FileOps::writeFileAtomic(path, out);
        }
    }
    FileOps::removeFile(copy);
    if (!ok)
        qWarning("TDvrTh::saveLog.. export to the media failed");
    progress(text(ok ? Str_Success : Str_Failed));
    finishJob();
}

// Works in a fixed order: stop the encoder, copy, check, write the version, move, unpack. After
// encStop() each way out has to pass endFwrCheck(), which starts the encoder again or leaves it
// stopped for the upgrade, and then finishJob().
void TDvrTh::upgradeExtSd()
{
    qDebug("========== TDvrTh::upgradeExtSd ============");
    TDVRAPI *a = api();
    a->encStop();
    a->writeEventLog(LOG_SYSTEM_UPGRADE, nullptr, nullptr, 0);
    progress(text(Str_CopyFiles));

    const QString prefix = QLatin1String(kMedia) + QLatin1Char('/');
    // The job's path is cut back to the bare name that mediaPath() checks, "/backup/a.bin" to
    // "a.bin"; a path without the prefix gives an empty name.
    const QString name = m_file.startsWith(prefix) ? m_file.mid(prefix.size()) : QString();
    const QString src = mediaPath(name);
    const QString tmp = unitPath(kFwrTmp);

    // The copy that will be installed is the one checked: whole and synced
    // first, the same size as the file on the media.
    bool copied = !src.isEmpty() && FileOps::copyFileAtomic(src, tmp, 0644);
    if (copied && QFileInfo(tmp).size() != QFileInfo(src).size())
        copied = false;
    if (!copied) {
        qWarning("TDvrTh::upgradeExtSd.. copy failed");
        FileOps::removeFile(tmp);
        progress(text(Str_Failed));
        endFwrCheck();
        finishJob();
        return;
    }

    progress(text(Str_CheckingChecksum));
    // Starts as a failure, so a check that sets nothing counts as a mismatch; only exactly 1 goes
    // on.
    int valid = 0;
    DalCheckValidFwr(unitPathNative(kFwrTmp).constData(), &valid);
    m_fwrValid = valid;
    if (valid != 1) {
        a->writeEventLog(LOG_NET_UPGRADE, nullptr, text(Str_ChecksumMismatch).toUtf8().constData(), 0);
        progress(text(Str_ChecksumMismatch));
        endFwrCheck();
        finishJob();
        return;
    }

    char version[256];
    qstrncpy(version, "0.0.0.0", sizeof version);
    TDVRAPI::parseFwrName(name.toUtf8().constData(), version, int(sizeof version));
    qDebug("TDvrTh::upgrade.. fwr_ver:%s", version);
    // Each step runs only if the one before it worked. The move must precede the unpacking, which
    // reads the archive at its final path.
    bool ok = FileOps::writeFileAtomic(unitPath(kFwrVer), QByteArray(version) + '\n')
           && FileOps::moveFile(tmp, unitPath(kFwr))
           && TDVRAPI::unpackUpgradeTool();
    if (!ok) {
        qWarning("TDvrTh::upgradeExtSd.. installing the image failed");
        // The check had set this to 1; left so, endFwrCheck() would raise m_fUpgrade for an image
        // deleted just below and keep the encoder stopped.
        m_fwrValid = 0;
        FileOps::removeFile(unitPath(kFwr));
        FileOps::removeFile(unitPath(kFwrVer));
        progress(text(Str_Failed));
    } else {
        progress(text(Str_ChecksumOk));
    }
    endFwrCheck();
    finishJob();
}

bool TDVRAPI::unpackUpgradeTool()
{
    const QString tool = unitPath("/dvr/upgrade");
    // The old tool goes first, so that after a failed unpacking it cannot be taken for the tool of
    // the new image.
    if (!FileOps::removeFile(tool))
        return false;
    if (runSystem(QStringLiteral("tar"), {QStringLiteral("-zxf"), unitPath(kFwr), QStringLiteral("-C"),
                                          unitPath("/dvr"), QStringLiteral("./upgrade")})
        == 0)
        return true;
    qWarning("TDVRAPI::unpackUpgradeTool.. the image holds no upgrade tool");
    FileOps::removeFile(tool);
    return false;
}

void TDvrTh::endFwrCheck()
{
    // Needs the final m_fwrValid, so the call must follow the last change to it. m_fUpgrade later
    // makes sl_thFinished() switch on the watchdog and send SIG_JOB_END.
    if (m_fwrValid == 1)
        api()->m_fUpgrade = 1;
    else
        api()->encStart();
}

// ---- starting a job and its end (GUI thread) ----

bool TDVRAPI::saveLog(const char *name)
{
    // Tested before the signal: readyForrun() would refuse as well, but SIG_STATE_START would
    // already be out for a job that never starts.
    if (m_dvrTh->isBusy()) {
        qDebug("TDVRAPI::saveLog.. a job is running");
        return false;
    }
    emit sg_dvrNotify(SIG_STATE_START, 0, 0, 0, TString::textById(Str_SystemlogExport),
                      TString::textById(Str_PleaseWait));
    m_dvrTh->readyForrun(TDvrTh::JobSaveLog, QString::fromUtf8(name ? name : ""));
    m_dvrTh->start();
    return true;
}

bool TDVRAPI::exportConf(const char *name)
{
    if (m_dvrTh->isBusy()) {
        qDebug("TDVRAPI::exportConf.. a job is running");
        return false;
    }
    emit sg_dvrNotify(SIG_STATE_START, 0, 0, 0, TString::textById(Str_ConfigurationExport),
                      TString::textById(Str_PleaseWait));
    qDebug("TDVRAPI::exportConf.. fname:%s", name ? name : "");
    m_dvrTh->readyForrun(TDvrTh::JobExportConf, QString::fromUtf8(name ? name : ""));
    m_dvrTh->start();
    return true;
}

bool TDVRAPI::upgradeExtSd(const char *name)
{
    qDebug("TDVRAPI::upgradeExtSd.. fname:%s", name ? name : "");
    if (m_dvrTh->isBusy()) {
        qDebug("TDVRAPI::upgradeExtSd.. a job is running");
        return false;
    }
    // Must follow the busy test, or a refused call could delete the version file a running upgrade
    // has just written. Removed here, the version of an earlier upgrade does not outlive a failed
    // copy or check.
    FileOps::removeFile(unitPath(kFwrVer));
    m_dvrTh->readyForrun(TDvrTh::JobUpgrade,
                         QLatin1String(kMedia) + QLatin1Char('/') + QString::fromUtf8(name ? name : ""));
    m_dvrTh->start();
    return true;
}

void TDVRAPI::umountExtSd()
{
    qDebug("TDVRAPI::umountExtSd");
    DalBackupUmount();
    m_fBackup = 0;
}

void TDVRAPI::sl_thFinished()
{
    // A job that a restart of initApi replaced reports nothing.
    if (sender() && sender() != m_dvrTh)
        return;
    if (m_dvrTh->m_mode == TDvrTh::JobUpgrade && m_fUpgrade) {
        enableWdt(1);
        setWdttime(30);
        notifyEvent(SIG_JOB_END, 0, 0);
    }
    if (m_dvrTh->m_mode >= TDvrTh::JobSaveLog && m_dvrTh->m_mode <= TDvrTh::JobUpgrade)
        emit sg_dvrNotify(SIG_STATE_END, 0, 0, 0, QString(), QString());
    endTest();
    // Comes last: a job started by a slot that the signals above call directly would change m_mode
    // under this handler, and its busy mark would be cleared here.
    m_dvrTh->jobHandled();
}
