#ifndef TESTS_KEYFIXTURE_H
#define TESTS_KEYFIXTURE_H

// Helpers of the key and tick tests: the debug lines written while a test
// runs (from any thread), and the key events posted to watched windows.

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMutex>
#include <QObject>
#include <QStringList>

class MessageLog
{
public:
    // Collects from now on (the test library installs its own handler when
    // the run starts: call this from initTestCase).
    void install()
    {
        s_self = this;
        m_old = qInstallMessageHandler(handler);
    }
    ~MessageLog()
    {
        if (s_self == this) {
            qInstallMessageHandler(m_old);
            s_self = nullptr;
        }
    }
    void clear()
    {
        QMutexLocker l(&m_mutex);
        m_lines.clear();
    }
    bool contains(const QString &part) const
    {
        QMutexLocker l(&m_mutex);
        for (const QString &line : m_lines) {
            if (line.contains(part))
                return true;
        }
        return false;
    }
    int count(const QString &part) const
    {
        QMutexLocker l(&m_mutex);
        int n = 0;
        for (const QString &line : m_lines)
            n += line.contains(part) ? 1 : 0;
        return n;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg)
    {
        if (!s_self)
            return;
        QMutexLocker l(&s_self->m_mutex);
        s_self->m_lines << msg;
    }

    static inline MessageLog *s_self = nullptr;
    QtMessageHandler m_old = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};

// A key event a watched window received: the window's id, 1 press or 2
// release, the key.
struct KeySeen {
    int wnd;
    int type;
    int key;
    bool operator==(const KeySeen &o) const { return wnd == o.wnd && type == o.type && key == o.key; }
};
Q_DECLARE_METATYPE(KeySeen)

inline char *toString(const KeySeen &k)
{
    return qstrdup(QString::asprintf("(wnd %d %s 0x%x)", k.wnd, k.type == 1 ? "press" : "release",
                                        unsigned(k.key)).toLatin1().constData());
}

// Takes the key events of the watched windows and keeps them; with passOn
// the windows still get them.
class KeyRecorder : public QObject
{
public:
    void watch(QObject *o, int id)
    {
        if (!o || m_ids.contains(o))
            return;
        m_ids.insert(o, id);
        o->installEventFilter(this);
    }
    void unwatchAll()
    {
        for (auto it = m_ids.begin(); it != m_ids.end(); ++it)
            it.key()->removeEventFilter(this);
        m_ids.clear();
    }
    QList<KeySeen> seen;
    bool passOn = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && m_ids.contains(o)) {
            seen << KeySeen{m_ids.value(o), e->type() == QEvent::KeyPress ? 1 : 2,
                            static_cast<QKeyEvent *>(e)->key()};
            return !passOn;
        }
        return false;
    }

private:
    QHash<QObject *, int> m_ids;
};

#endif
