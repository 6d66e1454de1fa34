/*
 * Keeps the quick-options record in memory and moves it to and from its INI file. Setters change
 * only the record; save() or the work returned by saveLater() brings it to the file. Getters,
 * setters and savers take s_lock and call useLocked() first, so the record is filled before it is
 * used. Savers copy the record and draw a number under s_lock, and writeRecord() compares numbers
 * under s_fileLock so that an older copy does not replace a newer one.
 */
#include "tquickopt.h"

#include "fileops.h"
#include "tproperty_value.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryFile>

#include <cstring>

// One lock for the records of every quick-options object (they share one
// file), held only while a record is read or changed; and one for writing
// the file, held through a write's flash syncs, which a setter never waits
// for.
static QMutex s_lock;
// Where both locks are held, this one is taken first. save() lets go of s_lock before it calls
// writeRecord(), as the opposite order could deadlock.
static QMutex s_fileLock;

static const QString s_group = QStringLiteral("QUICKOPTION");

struct TQuickOpt::Writes {
    explicit Writes(const QString &p) : path(p) {}
    const QString path;
    quint64 asked = 0;      // saves asked for (s_lock)
    quint64 written = 0;    // the newest save in the file (s_fileLock)
};

bool TQuickOpt::writeRecord(Writes *w, const QuickOptRecord &rec, quint64 n, bool later)
{
    QMutexLocker lock(&s_fileLock);
    // If save 6 was written before save 5 got here, written is 6 and 5 has nothing left to do.
    if (n <= w->written)
        return true;
    // If save 5 runs first but 6 is already asked for, a handed-over 5 is skipped and spares a
    // write.
    if (later) {
        QMutexLocker asked(&s_lock);
        if (n < w->asked)
            return true;
    }
    QTemporaryFile tmp(FileOps::tempTemplate(w->path));
    if (w->path.isEmpty() || !tmp.open()) {
        qDebug("TQuickOpt::save no temporary file");
        return false;
    }
    // Closed so that QSettings can open it by name. The file stays until tmp is destroyed, which
    // also removes it on a failed return.
    tmp.close();
    {
        QSettings out(tmp.fileName(), QSettings::IniFormat);
        out.beginGroup(s_group);
        for (int i = 0; i < PROP_MAX_CH; ++i)
            out.setValue(Ini::key("ch%02d", i), rec.ch[i]);
        out.setValue(QStringLiteral("timeAlive"), rec.timeAlive);
        Ini::writeField(out, QStringLiteral("pal"), rec.pal);
        out.setValue(QStringLiteral("timeDiffMilli"), rec.timeDiffMilli);
        out.endGroup();
        out.sync();
        if (out.status() != QSettings::NoError) {
            qDebug("TQuickOpt::save status:%d", int(out.status()));
            return false;
        }
    }
    // The rename replaces the file whole; the temporary name is gone after it.
    if (!FileOps::moveFile(tmp.fileName(), w->path))
        return false;
    // Set only after the rename, so a failed save does not count as the newest in the file.
    w->written = n;
    return true;
}

TQuickOpt::TQuickOpt(const QString &path)
    : QSettings(path, QSettings::IniFormat)
    , m_writes(std::make_shared<Writes>(path))
{
    memset(&m_rec, 0, sizeof m_rec);
}

TQuickOpt::~TQuickOpt() = default;

void TQuickOpt::defaultLocked()
{
    memset(&m_rec, 0, sizeof m_rec);
    for (int i = 0; i < PROP_MAX_CH; ++i)
        m_rec.ch[i] = i;
    // After setDefault() this keeps the next use from reading the file over the defaults.
    m_loaded = true;
}

void TQuickOpt::setDefault()
{
    QMutexLocker lock(&s_lock);
    defaultLocked();
}

void TQuickOpt::load()
{
    QMutexLocker lock(&s_lock);
    readLocked();
}

void TQuickOpt::readLocked()
{
    // Defaults come first because each value is its own fallback below: a missing ch03 stays 3.
    defaultLocked();
    sync();     // picks up a file replaced since this object last read it
    beginGroup(s_group);
    for (int i = 0; i < PROP_MAX_CH; ++i)
        m_rec.ch[i] = Ini::readInt(*this, Ini::key("ch%02d", i), m_rec.ch[i]);
    m_rec.timeAlive = Ini::readInt(*this, QStringLiteral("timeAlive"), m_rec.timeAlive);
    Ini::readField(*this, QStringLiteral("pal"), m_rec.pal, sizeof m_rec.pal);
    m_rec.timeDiffMilli = Ini::readInt(*this, QStringLiteral("timeDiffMilli"), m_rec.timeDiffMilli);
    endGroup();
}

void TQuickOpt::useLocked()
{
    if (!m_loaded)
        readLocked();
}

bool TQuickOpt::save()
{
    QuickOptRecord rec;
    quint64 n;
    {
        QMutexLocker lock(&s_lock);
        useLocked();
        rec = m_rec;
        // Numbered under the same lock as the copy, so a higher number means a record at least as
        // new.
        n = ++m_writes->asked;
    }
    return writeRecord(m_writes.get(), rec, n, false);
}

std::function<void()> TQuickOpt::saveLater()
{
    QMutexLocker lock(&s_lock);
    useLocked();
    const QuickOptRecord rec = m_rec;
    const quint64 n = ++m_writes->asked;
    const std::shared_ptr<Writes> writes = m_writes;
    // The captures are copies and a shared owner of Writes, so the work can outlive this object.
    // Its result is dropped.
    return [writes, rec, n] { writeRecord(writes.get(), rec, n, true); };
}

int TQuickOpt::getTimeAlive()
{
    QMutexLocker lock(&s_lock);
    useLocked();
    return m_rec.timeAlive;
}

int TQuickOpt::getTimeDiffMilli()
{
    QMutexLocker lock(&s_lock);
    useLocked();
    return m_rec.timeDiffMilli;
}

int TQuickOpt::setTimeAlive(int t)
{
    QMutexLocker lock(&s_lock);
    useLocked();
    qDebug("TQuickOpt::setTimeAlive t:%08x", unsigned(t));
    const int old = m_rec.timeAlive;
    m_rec.timeAlive = t;
    return old;
}

int TQuickOpt::setTimeDiffMilli(int diffMilli)
{
    QMutexLocker lock(&s_lock);
    useLocked();
    qDebug("TQuickOpt::setTimeDiffMilli diffMilli:%08x", unsigned(diffMilli));
    const int old = m_rec.timeDiffMilli;
    m_rec.timeDiffMilli = diffMilli;
    return old;
}

void TQuickOpt::setPal()
{
    QMutexLocker lock(&s_lock);
    useLocked();
    memset(m_rec.pal, 0, sizeof m_rec.pal);
    qstrncpy(m_rec.pal, "pal", sizeof m_rec.pal);
}

void TQuickOpt::setNtsc()
{
    QMutexLocker lock(&s_lock);
    useLocked();
    memset(m_rec.pal, 0, sizeof m_rec.pal);
}

bool TQuickOpt::isPal()
{
    QMutexLocker lock(&s_lock);
    useLocked();
    return strcmp(m_rec.pal, "pal") == 0;
}

void TQuickOpt::getOrders(int *orders)
{
    QMutexLocker lock(&s_lock);
    useLocked();
    // The whole array is copied, so orders must have room for PROP_MAX_CH entries.
    memcpy(orders, m_rec.ch, sizeof m_rec.ch);
}

void TQuickOpt::setOrders(const int *orders)
{
    QMutexLocker lock(&s_lock);
    useLocked();
    memcpy(m_rec.ch, orders, sizeof m_rec.ch);
}
