// The search window's query thread.
#include "tdatasetth.h"

#include "tdvrapi.h"

#include <QDebug>

#include <cstring>

TDatasetTh::TDatasetTh(QObject *parent) : QThread(parent)
{
    memset(&m_req, 0, sizeof m_req);
}

TDatasetTh::~TDatasetTh()
{
    wait();
}

bool TDatasetTh::set(int cmd, const SearchQuery *req)
{
    if (isRunning())
        return false;
    qDebug("TDatasetTh::set cmd:%d", cmd);
    m_cmd = cmd;
    if (req)
        memcpy(&m_req, req, sizeof m_req);
    else
        memset(&m_req, 0, sizeof m_req);
    return true;
}

void TDatasetTh::run()
{
    m_resultType = 78;
    m_resultData = nullptr;
    qDebug("TDatasetTh::run m_cmd:%d", m_cmd);
    const SearchQuery &q = m_req;
    switch (m_cmd) {
    case Cmd_OpenDb: {
        // The path field need not be terminated.
        const QByteArray path(q.szdb, int(qstrnlen(q.szdb, sizeof q.szdb)));
        if (path.contains("/backup/")) {
            qDebug("Close DB and dec");
            g_api.closeDb();
        }
        if (g_api.isPlay()) {
            g_api.decRate(0.0);
            g_api.decStop();
        }
        m_resultType = 63;
        if (!g_api.readyFordb(&q))
            g_api.closeDb();
        else if (g_api.loadMonth())
            m_resultData = &g_api.m_monthMap;
        break;
    }
    case Cmd_LoadDay: {
        qDebug("Act_LoadDataTime/Evt.. req:%p", static_cast<const void *>(&q));
        m_resultType = 64;
        if (g_api.loadDay(q.day, q.dayidx, q.page, q.chkday)) {
            if (g_api.m_searchMode == 1 || g_api.m_searchMode == 2)
                m_resultData = &g_api.m_dayEvents;
            else
                m_resultData = &g_api.m_reiMaps;
        }
        break;
    }
    case Cmd_LoadSec:
        g_api.loadDaytimeSec(q.hour, q.min);
        m_resultType = 65;
        m_resultData = &g_api.m_reiMaps;
        break;
    default:
        break;
    }
}
