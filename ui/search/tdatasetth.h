#ifndef TDATASETTH_H
#define TDATASETTH_H

#include <QThread>

#include "searchquery.h"

// The search window's query thread: opens the record database, loads a day
// or a ten-minute slot of the loaded day through the device interface.  It
// never touches a widget; the window reads the result when the thread has
// finished (finished() reaches the GUI thread queued).  A command is handed
// over only while the thread is idle.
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

    int m_cmd = 0;
    SearchQuery m_req;
    int m_resultType = 78;
    void *m_resultData = nullptr;

protected:
    void run() override;
};

#endif
