// The search window's query thread.
#include "tdatasetth.h"

#include "tdvrapi.h"

#include <QDebug>

#include <cstring>

namespace {

RecDbWork::Kind workOf(int cmd)
{
    switch (cmd) {
    case TDatasetTh::Cmd_OpenDb:
        return RecDbWork::OpenDb;
    case TDatasetTh::Cmd_LoadDay:
        return RecDbWork::LoadDay;
    case TDatasetTh::Cmd_LoadSec:
        return RecDbWork::LoadSeconds;
    default:
        return RecDbWork::None;
    }
}

} // namespace

TDatasetTh::TDatasetTh(QObject *parent) : QThread(parent)
{
    memset(&m_req, 0, sizeof m_req);
    // Before any other slot of finished(): the window reads the result
    // after the hand-back.
    connect(this, SIGNAL(finished()), this, SLOT(sl_finished()));
}

TDatasetTh::~TDatasetTh()
{
    wait();
}

bool TDatasetTh::set(int cmd, const SearchQuery *req)
{
    if (isRunning())
        return false;
    // After the last run's reads of the command (at once: it has ended).
    wait();
    qDebug("TDatasetTh::set cmd:%d", cmd);
    m_cmd = cmd;
    if (req)
        memcpy(&m_req, req, sizeof m_req);
    else
        memset(&m_req, 0, sizeof m_req);
    return true;
}

void TDatasetTh::start(Priority priority)
{
    if (isRunning())
        return;
    // A run that has ended is taken back first, if its finished() has not
    // been delivered yet.
    wait();
    sl_handBack();
    g_api.beginQuery(&m_work, workOf(m_cmd), m_req);
    m_handBack = true;
    ++m_finishedOwed;
    QThread::start(priority);
}

void TDatasetTh::run()
{
    m_runResult = 78;
    qDebug("TDatasetTh::run m_cmd:%d", m_cmd);
    switch (m_cmd) {
    case Cmd_OpenDb:
        m_runResult = 63;
        break;
    case Cmd_LoadDay:
        qDebug("Act_LoadDataTime/Evt.. req:%p", static_cast<const void *>(&m_req));
        m_runResult = 64;
        break;
    case Cmd_LoadSec:
        m_runResult = 65;
        break;
    default:
        break;
    }
    TDVRAPI::runQuery(&m_work);
}

void TDatasetTh::sl_finished()
{
    if (m_finishedOwed > 0 && --m_finishedOwed > 0)
        return;
    sl_handBack();
}

void TDatasetTh::sl_handBack()
{
    // A finished() of an earlier run delivered while the next one runs
    // leaves the next one alone.
    if (!m_handBack || isRunning())
        return;
    // After the run's last writes (at once: it has ended).
    wait();
    m_handBack = false;
    m_resultType = m_runResult;
    m_resultData = nullptr;
    if (m_work.kind == RecDbWork::None)
        return;
    if (!g_api.endQuery(&m_work)) {
        m_resultType = 78;
        return;
    }
    switch (m_work.kind) {
    case RecDbWork::OpenDb:
        m_resultData = m_work.month ? &g_api.m_monthMap : nullptr;
        break;
    case RecDbWork::LoadDay:
        if (m_work.ok)
            m_resultData = (m_work.mode == 1 || m_work.mode == 2) ? static_cast<void *>(&g_api.m_dayEvents)
                                                                  : static_cast<void *>(&g_api.m_reiMaps);
        break;
    case RecDbWork::LoadSeconds:
        m_resultData = &g_api.m_reiMaps;
        break;
    default:
        break;
    }
}
