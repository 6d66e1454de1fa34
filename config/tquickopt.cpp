#include "tquickopt.h"

#include "fileops.h"
#include "tproperty_value.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryFile>

#include <cstring>

// One lock for every quick-options object: they share one file.
static QMutex s_lock;

static const QString s_group = QStringLiteral("QUICKOPTION");

TQuickOpt::TQuickOpt(const QString &path)
    : QSettings(path, QSettings::IniFormat)
{
    memset(&m_rec, 0, sizeof m_rec);
}

TQuickOpt::~TQuickOpt() = default;

void TQuickOpt::setDefault()
{
    QMutexLocker lock(&s_lock);
    memset(&m_rec, 0, sizeof m_rec);
    for (int i = 0; i < PROP_MAX_CH; ++i)
        m_rec.ch[i] = i;
}

void TQuickOpt::load()
{
    setDefault();
    QMutexLocker lock(&s_lock);
    sync();     // picks up a file replaced since this object last read it
    beginGroup(s_group);
    for (int i = 0; i < PROP_MAX_CH; ++i)
        m_rec.ch[i] = Ini::readInt(*this, Ini::key("ch%02d", i), m_rec.ch[i]);
    m_rec.timeAlive = Ini::readInt(*this, QStringLiteral("timeAlive"), m_rec.timeAlive);
    Ini::readField(*this, QStringLiteral("pal"), m_rec.pal, sizeof m_rec.pal);
    m_rec.timeDiffMilli = Ini::readInt(*this, QStringLiteral("timeDiffMilli"), m_rec.timeDiffMilli);
    endGroup();
}

bool TQuickOpt::save()
{
    QMutexLocker lock(&s_lock);
    const QString path = fileName();
    QTemporaryFile tmp(FileOps::tempTemplate(path));
    if (path.isEmpty() || !tmp.open()) {
        qDebug("TQuickOpt::save no temporary file");
        return false;
    }
    tmp.close();
    {
        QSettings out(tmp.fileName(), QSettings::IniFormat);
        out.beginGroup(s_group);
        for (int i = 0; i < PROP_MAX_CH; ++i)
            out.setValue(Ini::key("ch%02d", i), m_rec.ch[i]);
        out.setValue(QStringLiteral("timeAlive"), m_rec.timeAlive);
        Ini::writeField(out, QStringLiteral("pal"), m_rec.pal);
        out.setValue(QStringLiteral("timeDiffMilli"), m_rec.timeDiffMilli);
        out.endGroup();
        out.sync();
        if (out.status() != QSettings::NoError) {
            qDebug("TQuickOpt::save status:%d", int(out.status()));
            return false;
        }
    }
    // The rename replaces the file whole; the temporary name is gone after it.
    return FileOps::moveFile(tmp.fileName(), path);
}

int TQuickOpt::getTimeAlive()
{
    QMutexLocker lock(&s_lock);
    return m_rec.timeAlive;
}

int TQuickOpt::getTimeDiffMilli()
{
    QMutexLocker lock(&s_lock);
    return m_rec.timeDiffMilli;
}

int TQuickOpt::setTimeAlive(int t)
{
    QMutexLocker lock(&s_lock);
    qDebug("TQuickOpt::setTimeAlive t:%08x", unsigned(t));
    const int old = m_rec.timeAlive;
    m_rec.timeAlive = t;
    return old;
}

int TQuickOpt::setTimeDiffMilli(int diffMilli)
{
    QMutexLocker lock(&s_lock);
    qDebug("TQuickOpt::setTimeDiffMilli diffMilli:%08x", unsigned(diffMilli));
    const int old = m_rec.timeDiffMilli;
    m_rec.timeDiffMilli = diffMilli;
    return old;
}

void TQuickOpt::setPal()
{
    QMutexLocker lock(&s_lock);
    memset(m_rec.pal, 0, sizeof m_rec.pal);
    qstrncpy(m_rec.pal, "pal", sizeof m_rec.pal);
}

void TQuickOpt::setNtsc()
{
    QMutexLocker lock(&s_lock);
    memset(m_rec.pal, 0, sizeof m_rec.pal);
}

bool TQuickOpt::isPal()
{
    QMutexLocker lock(&s_lock);
    return strcmp(m_rec.pal, "pal") == 0;
}

void TQuickOpt::getOrders(int *orders)
{
    QMutexLocker lock(&s_lock);
    memcpy(orders, m_rec.ch, sizeof m_rec.ch);
}

void TQuickOpt::setOrders(const int *orders)
{
    QMutexLocker lock(&s_lock);
    memcpy(m_rec.ch, orders, sizeof m_rec.ch);
}
