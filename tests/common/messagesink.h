#ifndef TESTS_MESSAGESINK_H
#define TESTS_MESSAGESINK_H

#include <QMutex>
#include <QStringList>

// Debug output captured by a test's message handler.  The device library's
// threads and the recorder's workers write debug lines while the test
// thread reads them, so every access goes through one lock.
class MessageSink
{
public:
    void append(const QString &line)
    {
        QMutexLocker lock(&m_mutex);
        m_lines.append(line);
    }
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_lines.clear();
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};

#endif
