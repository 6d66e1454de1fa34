#ifndef TDATASETTH_H
#define TDATASETTH_H

#include <QThread>

#include "recdbstate.h"
#include "searchquery.h"

// The search window's query thread: opens the record database, loads a day
// or a ten-minute slot of the loaded day.  It never touches a widget nor
// the device interface's state: start() does in the GUI thread what comes
// first of the command there (TDVRAPI::beginQuery) and gives the thread a
// copy of the record database, which the thread works on alone; when the
// thread has finished, the GUI thread takes the copy back (sl_handBack,
// from the last finished() owed, queued before the window's own slot) and
// the window reads the result.  A command is handed over only while the
// thread is idle.
class TDatasetTh : public QThread
{
    Q_OBJECT
public:
    enum { Cmd_Refresh = 1, Cmd_OpenDb = 2, Cmd_LoadDay = 3, Cmd_LoadSec = 4 };

    explicit TDatasetTh(QObject *parent);
    ~TDatasetTh() override;

    // Stores the command and a copy of the query (zeros for null).  False,
    // and nothing changed, while a run is in progress.
    bool set(int cmd, const SearchQuery *req);
    // Runs the command stored: nothing while a run is in progress.
    void start(Priority priority = InheritPriority);

    int m_cmd = 0;
    SearchQuery m_req;
    // The result of the last run, as the GUI thread took it back.
    int m_resultType = 78;
    void *m_resultData = nullptr;

public slots:
    // GUI thread, once the run has ended: the thread's copy of the database
    // back into the device interface and the result pointing at what it
    // keeps; no result when the database changed meanwhile.  Once a run.
    void sl_handBack();

protected:
    void run() override;

private slots:
    // Each finished(): the run is handed back when it is the last one
    // started; an earlier run's end, delivered after the next run started,
    // leaves the result start() took back for the window to read.
    void sl_finished();

private:
    RecDbWork m_work;
    int m_runResult = 78;              // the run's result type, the thread's
    bool m_handBack = false;           // started, not yet taken back
    int m_finishedOwed = 0;            // runs started whose finished() is not yet delivered
};

#endif
