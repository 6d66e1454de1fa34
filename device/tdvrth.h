#ifndef TDVRTH_H
#define TDVRTH_H

#include <QString>
#include <QStringList>
#include <QThread>

class TDVRAPI;

// The job thread of the device interface: slow work on removable media
// ("/backup") that must not stop the screen.  Created once by
// TDVRAPI::initApi with g_api as parent and restarted for every job; its
// finished() reaches TDVRAPI::sl_thFinished in the GUI thread.
class TDvrTh : public QThread
{
    Q_OBJECT
public:
    enum Job {
        JobSaveLog = 2,      // the system log as text
        JobEventLog = 3,
        JobExportConf = 4,   // the settings file
        JobUpgrade = 5,      // firmware copy and check
        JobNone = 6
    };

    explicit TDvrTh(QObject *parent = nullptr);

    // Sets the job; false (nothing changed) while a job is running or its
    // end has not been handled yet.
    bool readyForrun(int mode, const QString &file);
    // A job is running or its end not yet handled (GUI thread).
    bool isBusy() const;
    // Called by the end handler in the GUI thread.
    void jobHandled();

    int m_mode = JobNone;
    QString m_file;          // bare name (jobs 2, 4) or path under "/backup" (5)
    QStringList m_list;
    int m_fwrValid = 0;      // result of the firmware check
    int m_endPauseMs = 3000; // the status stays readable before the job ends

protected:
    void run() override;

private:
    TDVRAPI *api() const;
    void progress(const QString &text);
    void saveLog();
    void exportConf();
    void upgradeExtSd();
    void endFwrCheck();
    void finishJob();

    bool m_busy = false;
};

#endif
