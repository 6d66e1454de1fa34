// Simulated device library: a scenario file read through the INI layer.
#ifndef DALSIM_SCENARIOFILE_H
#define DALSIM_SCENARIOFILE_H

#include <QSettings>
#include <QString>
#include <QTemporaryFile>

#include <memory>

// A scenario file read as it stands now.  The INI layer keeps every file it
// has read and reads it again only when its size or its time stamp changed,
// so a scenario written over at the same size within one step of the file
// system's clock would read as the one before it.  The text is read from a
// private copy under a name of its own, which the INI layer has never seen.
class ScenarioFile
{
public:
    explicit ScenarioFile(const QString &path);
    // False when the file cannot be read; settings() is then empty.
    bool readable() const { return m_readable; }
    QSettings &settings() { return *m_settings; }

private:
    QTemporaryFile m_copy;
    std::unique_ptr<QSettings> m_settings;
    bool m_readable = false;
};

#endif // DALSIM_SCENARIOFILE_H
