#include "tconfig.h"

#include "devicecaps.h"
#include "fileops.h"
#include "tproperty.h"
#include "unitpath.h"

#include <QDate>
#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QTemporaryFile>
#include <QTime>

#include <cstring>
#include <sys/stat.h>
#include <memory>

TConfig *g_config = nullptr;

// The complete copy of the last write-back; start-up falls back to it when
// the flash file is not whole.
static const char kWriteBackPath[] = "/dvr/config.tmp";
// The damaged copies a start without a whole copy found, each kept as it was
// under its own name for whoever can still recover more of it: the flash
// file, the write-back file and the working file a restart left.
static const char *const kKeptPaths[] = {"/dvr/config.damaged", "/dvr/config.tmp.damaged",
                                         "/dvr/config.work.damaged"};
// The settings files hold passwords.
static const int kPrivateMode = 0600;

// Groups the two copies exchange: the user settings, DEFAULT and SEARCHOPT.
static bool isExchangedGroup(int idx)
{
    return idx >= IDX_PROP_OSD && idx <= IDX_PROP_SEARCHOPT;
}

// Two text fields are equal up to their terminating zero.
template <size_t N>
static bool sameText(const char (&a)[N], const char (&b)[N])
{
    return qstrncmp(a, b, N) == 0;
}

// Before anything is written over them: every damaged copy byte for byte
// under its kept name, and a file refused unread (too large, unreadable)
// there as it is: a flash or write-back file moved, the working file, which
// lies in memory, copied.  A copy that fails (no room on flash) is told in
// the debug output and the start goes on.  A kept name whose copy is not
// damaged now keeps what an earlier start put there.
static void keepDamaged(const QString *copies, const TProperty::Examined *found)
{
    for (int i = 0; i < 3; ++i) {
        const QString kept = unitPath(kKeptPaths[i]);
        if (found[i].check == TProperty::FileDamaged) {
            if (!FileOps::writeFileAtomic(kept, found[i].bytes, kPrivateMode))
                qDebug("TConfig::TConfig keeping the damaged copy failed dst:%s", kKeptPaths[i]);
            continue;
        }
        struct stat st;
        if (found[i].check != TProperty::FileUnreadable
            || ::lstat(QFile::encodeName(copies[i]).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (i == 2) {
            if (!FileOps::copyFileAtomic(copies[i], kept, kPrivateMode))
                qDebug("TConfig::TConfig copying the unreadable working file aside failed dst:%s", kKeptPaths[i]);
            continue;
        }
        // Private before it moves: it may hold the passwords.
        ::chmod(QFile::encodeName(copies[i]).constData(), kPrivateMode);
        if (!FileOps::moveFile(copies[i], kept))
            qDebug("TConfig::TConfig moving the unreadable copy aside failed dst:%s", kKeptPaths[i]);
        else if (::chmod(QFile::encodeName(kept).constData(), kPrivateMode) != 0)
            qDebug("TConfig::TConfig the copy moved aside is not private dst:%s", kKeptPaths[i]);
    }
}

TConfig::TConfig(QString path, const PropDevices *devices, const PropDefault *defaults)
    : QObject(nullptr)
    , m_work(nullptr)
    , m_edit(nullptr)
    , m_flashPath(path)
{
    m_workPath = QStringLiteral("/tmp/") + path.split(QLatin1Char('/')).last();
    const QString work = unitPath(m_workPath);

    // The first whole copy of: the flash file, the write-back file, the
    // working file a restart without a reboot left.  One whose mark carries
    // a check that holds comes before one without; each file is read once,
    // and the bytes checked are the bytes taken.
    const QString candidates[] = {unitPath(m_flashPath), unitPath(kWriteBackPath), work};
    // The flash file and the working file carry the model in their names;
    // the write-back file's name does not.
    const bool nameTiesUnit[] = {true, false, true};
    TProperty::Examined found[3];
    const auto report = [&](int i, const char *why) {
        qDebug("TConfig::TConfig %s is %s%s%s", qPrintable(candidates[i]),
               found[i].otherUnit         ? "another unit's"
               : found[i].unitUnknown     ? "damaged, of a unit it cannot tell"
                                          : TProperty::fileCheckName(found[i].check),
               found[i].check == TProperty::FileWhole && !found[i].checked ? ", without the mark's check" : "", why);
    };
    int whole = -1;
    for (int i = 0; i < 3; ++i) {
        TProperty::examineFile(candidates[i], devices, &found[i], nameTiesUnit[i]);
        report(i, "");
        if (found[i].checked) {
            whole = i;
            break;
        }
    }
    if (whole < 0) {
        // A copy without a mark beside one whose mark stands lost it.
        TProperty::Examined *const all[] = {&found[0], &found[1], &found[2]};
        if (TProperty::judgeLostMarks(all, 3, devices, nameTiesUnit)) {
            for (int i = 0; i < 3; ++i) {
                if (found[i].unmarked && found[i].check != TProperty::FileMissing)
                    report(i, ", its mark lost beside a copy that holds one");
            }
        }
        for (int i = 0; whole < 0 && i < 3; ++i) {
            if (found[i].check == TProperty::FileWhole)
                whole = i;
        }
    }
    bool taken = false;
    if (whole >= 0) {
        m_loadReport = whole == 0 ? LoadReport(LoadedFlash) : LoadReport(LoadedCopy);
        taken = FileOps::writeFileAtomic(work, found[whole].text, kPrivateMode);
        // The working file itself was the whole copy: a failed rewrite
        // leaves it as it was, and it is still taken.
        if (!taken && whole == 2 && ::chmod(QFile::encodeName(work).constData(), kPrivateMode) == 0) {
            qDebug("TConfig::TConfig rewriting the working file failed; it is kept as it is");
            taken = true;
        }
        if (!taken) {
            qDebug("TConfig::TConfig copy failed src:%s", qPrintable(candidates[whole]));
            m_loadReport = LoadReport(LoadedDefaults);
        }
    } else {
        keepDamaged(candidates, found);
        // Each group, and each account, that a damaged copy still holds
        // whole.
        const TProperty::Examined *copies[] = {&found[0], &found[1], &found[2]};
        const TProperty::Merged merged = TProperty::mergeCopies(copies, candidates, 3);
        m_loadReport = LoadedDefaults;
        if (merged.any)
            m_loadReport = merged.complete ? LoadReport(LoadedCopy) : LoadedCopy | LoadedDefaults;
        // The text also closes the accounts no copy holds.
        if (!merged.text.isEmpty()) {
            taken = FileOps::writeFileAtomic(work, merged.text, kPrivateMode);
            if (!taken) {
                qDebug("TConfig::TConfig writing the groups taken failed");
                m_loadReport = LoadedDefaults;
            }
        }
    }
    if (!taken)
        FileOps::removeFile(work);

    m_wholeTaken = whole >= 0 && taken;
    // A whole flash file without its groups' and accounts' own checks (one
    // written before they existed), or with checks its lines do not give,
    // gets them at the first write-back.
    m_flushChecks = m_wholeTaken && whole == 0 && !found[0].checksAgree;
    if (m_wholeTaken)
        m_work = new TProperty(unitPath(m_workPath), devices, defaults, found[whole].textCount,
                               found[whole].textSum, &found[whole].checks, found[whole].checksAgree);
    else
        m_work = new TProperty(unitPath(m_workPath), devices, defaults);
    m_edit = new TProperty(QString(), devices, defaults);
}

TConfig::~TConfig()
{
    delete m_edit;
    delete m_work;
}

TConfig::LoadReport TConfig::takeLoadReport()
{
    const LoadReport report = m_loadReport;
    m_loadReport = LoadReport(LoadedFlash);
    return report;
}

void *TConfig::getgroup(int idx, int copy)
{
    return (copy ? m_work : m_edit)->group(idx);
}

int TConfig::exchange(int idx, void *editOut, void *workOut, bool toWork)
{
    if (!isExchangedGroup(idx))
        return 0;
    void *edit = m_edit->group(idx);
    void *work = m_work->group(idx);
    const size_t size = size_t(TProperty::groupSize(idx));
    const int changed = groupDiffers(idx) ? 1 : 0;
    if (editOut)
        memmove(editOut, edit, size);
    if (workOut)
        memmove(workOut, work, size);
    if (toWork)
        memcpy(work, edit, size);
    else
        memcpy(edit, work, size);
    return changed;
}

int TConfig::restore(int idx, void *editOut, void *workOut)
{
    return exchange(idx, editOut, workOut, false);
}

int TConfig::apply(int idx, void *editOut, void *workOut, int save)
{
    const int changed = exchange(idx, editOut, workOut, true);
    if (changed && save)
        this->save(idx);
    return changed;
}

// The addresses DHCP fills in never count as a change; the DNS server does
// only while it is set by hand.
bool TConfig::netaddrChanged() const
{
    const PropNetAddr &w = m_work->m_netaddr;
    const PropNetAddr &e = m_edit->m_netaddr;
    if (!w.dhcp && !e.dhcp)
        return memcmp(&w, &e, sizeof w) != 0;
    if (w.type != e.type || w.dhcp != e.dhcp || w.dnsauto != e.dnsauto)
        return true;
    if (!sameText(w.dvr_name, e.dvr_name) || !sameText(w.pppid, e.pppid) || !sameText(w.ppppw, e.ppppw))
        return true;
    return w.dnsauto == 0 && !sameText(w.dns, e.dns);
}

bool TConfig::groupDiffers(int idx) const
{
    if (idx == IDX_PROP_NETADDR)
        return netaddrChanged();
    return memcmp(m_edit->group(idx), m_work->group(idx), size_t(TProperty::groupSize(idx))) != 0;
}

int TConfig::ischanged()
{
    for (int idx = IDX_PROP_OSD; idx <= IDX_PROP_SMART; ++idx) {
        if (groupDiffers(idx))
            return 1;
    }
    return 0;
}

void TConfig::setdefault(int idx)
{
    m_edit->setDefault(idx);
}

void TConfig::save(int idx)
{
    if (m_dropped)
        return;
    m_work->save(idx < 0 ? int(IDX_PROP_ALL) : idx);
}

void TConfig::dropFiles()
{
    m_dropped = true;
    for (const QString &path : {m_flashPath, QString::fromLatin1(kWriteBackPath), m_workPath})
        FileOps::removeFile(unitPath(path));
    for (const char *kept : kKeptPaths)
        FileOps::removeFile(unitPath(kept));
}

bool TConfig::flush()
{
    if (m_dropped) {
        qDebug("TConfig::flush.. the settings files were deleted");
        return false;
    }
    const QString writeBack = unitPath(kWriteBackPath);
    if (!FileOps::copyFileAtomic(unitPath(m_workPath), writeBack, kPrivateMode)) {
        qDebug("TConfig::flush failed dst:%s", kWriteBackPath);
        return false;
    }
    if (!FileOps::copyFileAtomic(writeBack, unitPath(m_flashPath), kPrivateMode)) {
        qDebug("TConfig::flush failed dst:%s", qPrintable(m_flashPath));
        return false;
    }
    m_flushChecks = false;
    return true;
}

bool TConfig::isUploadedFile(const QString &path)
{
    // A remote client's upload, or a file of the mounted removable medium.
    QString dir = QStringLiteral(DAL_NET_UPLOAD_DIR);
    if (!path.startsWith(dir + QLatin1Char('/')))
        dir = QStringLiteral("/backup");
    if (!path.startsWith(dir + QLatin1Char('/')))
        return false;
    if (!FileOps::isSafeName(path.mid(dir.size() + 1)))
        return false;
    // Neither the folder nor the file may be a link.
    struct stat st;
    if (lstat(QFile::encodeName(unitPath(dir)).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return lstat(QFile::encodeName(unitPath(path)).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

int TConfig::reload(QString path)
{
    if (path.isEmpty()) {
        copyall(m_edit, m_work);
        return 0;
    }
    if (!isUploadedFile(path)) {
        qDebug("TConfig::reload.. refused: not a file of the upload folder");
        return -1;
    }
    // A file damaged anywhere would bring factory values, or wrong ones, for
    // what it lost: only a whole file of this unit is taken, read once.
    TProperty::Examined found;
    const TProperty::FileCheck check =
        TProperty::examineFile(unitPath(path), &m_work->m_devices, &found);
    if (found.otherUnit) {
        // Its model and camera count, as its DEVICES group holds them.
        std::unique_ptr<TProperty> file(loadBytes(found.bytes));
        const PropDevices dev = file ? file->m_devices : PropDevices();
        qDebug("TConfig::reload WARNING!! szmodel:%s videos:%d",
               QByteArray(dev.model, int(qstrnlen(dev.model, sizeof dev.model))).constData(), dev.videos);
        return -1;
    }
    if (check != TProperty::FileWhole) {
        qDebug("TConfig::reload WARNING!! the file is %s", TProperty::fileCheckName(check));
        return -1;
    }
    std::unique_ptr<TProperty> file(loadBytes(found.text));
    if (!file)
        return -1;
    // The groups the two copies exchange, which CANCEL can put back; the
    // groups the device reports stay the unit's.
    for (int idx = 0; idx < IDX_PROP_COUNT; ++idx) {
        if (isExchangedGroup(idx))
            memcpy(m_edit->group(idx), file->group(idx), size_t(TProperty::groupSize(idx)));
    }
    return 0;
}

TProperty *TConfig::loadBytes(const QByteArray &bytes)
{
    // A private file in the memory folder holds the bytes while the store
    // reads them; without a device description the store writes nothing.
    QTemporaryFile tmp(unitPath("/tmp") + QStringLiteral("/settings-in.XXXXXX"));
    if (!tmp.open() || tmp.write(bytes) != bytes.size() || !tmp.flush()) {
        qDebug("TConfig::loadBytes no temporary file");
        return nullptr;
    }
    return new TProperty(tmp.fileName(), nullptr, &m_work->m_default);
}

// Every group but the capability records, which belong to the running unit;
// the version stays the unit's too.
void TConfig::copyall(TProperty *dst, TProperty *src)
{
    for (int idx = IDX_PROP_DEVICES; idx < IDX_PROP_AVCCAPS; ++idx)
        memcpy(dst->group(idx), src->group(idx), size_t(TProperty::groupSize(idx)));
    dst->m_devices.version = m_work->m_devices.version;
}

QString TConfig::timestr(int hour, int minute, int second)
{
    const QString format = m_work->m_dtform.time == 1
        ? QStringLiteral("A hh:mm:ss") : QStringLiteral("HH:mm:ss");
    return QLocale::c().toString(QTime(hour, minute, second), format);
}

QString TConfig::datestr(int year, int month, int day)
{
    QString format;
    switch (m_work->m_dtform.date) {
    case 1:
        format = QStringLiteral("MM/dd/yyyy");
        break;
    case 2:
        format = QStringLiteral("dd/MM/yyyy");
        break;
    default:
        format = QStringLiteral("yyyy/MM/dd");
        break;
    }
    return QLocale::c().toString(QDate(year, month, day), format);
}

double TConfig::fpsOf(const PropAvcCaps &caps, int vidx)
{
    const int count = qBound(0, caps.num_fidx, int(DAL_AVC_MAX_FIDX));
    return caps.fidx2fps[(vidx >= 0 && vidx < count) ? vidx : 0];
}

double TConfig::getrecrate(const PropRecordItem *items, int cam)
{
    PropAvcCaps caps;
    memset(&caps, 0, sizeof caps);
    DeviceCaps::get(nullptr, &caps, nullptr);
    return getrecrate(items, cam, caps);
}

double TConfig::getrecrate(const PropRecordItem *items, int cam, const PropAvcCaps &caps)
{
    const PropCamera &cameras = m_edit->m_camera;
    double total = 0.0;
    const int count = qBound(0, m_work->m_devices.videos, int(PROP_MAX_CH));
    for (int i = 0; i < count; ++i) {
        if ((cam >= 0 && cam != i) || cameras.data[i].disableOn)
            continue;
        const PropRecordItem &item = items[i];
        double cont = 0.0;
        double evt = 0.0;
        if (item.recType == 1 || item.recType == 3)
            cont = DeviceCaps::applyResRatio(fpsOf(caps, item.contFps), item.contRes, caps);
        if (item.recType == 2 || item.recType == 3)
            evt = DeviceCaps::applyResRatio(fpsOf(caps, item.evtFps), item.evtRes, caps);
        total += qMax(cont, evt);
    }
    return total;
}

int TConfig::getmaxlen(int selector)
{
    return selector == 0 ? 14 : 0;
}
