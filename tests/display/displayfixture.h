#ifndef DISPLAYFIXTURE_H
#define DISPLAYFIXTURE_H

#include "../liveview/livefixture.h"

#include <QStringList>

// The live-view unit of the layout tests with named cameras and the OSD
// built, and helpers that read the simulated library's journal.
class DisplayFixture : public LiveFixture
{
public:
    DisplayFixture()
    {
        PropCamera *cam = work<PropCamera>(IDX_PROP_CAMERA);
        for (int i = 0; i < PROP_MAX_CH; ++i)
            qsnprintf(cam->data[i].name, sizeof cam->data[i].name, "CAM%d", i + 1);
        work<PropOsd>(IDX_PROP_OSD)->osdOn = 1;
        g_api.m_mode = 0;
        g_api.m_fFreeze = 0;
        g_api.m_zoomCh = -1;
        g_api.m_fullOsdAlpha = 0;
        g_api.m_osdPosNotify = 0;
        g_api.m_spotTick = 0;
        g_api.initOsd();
        DalSimClearJournal();
    }

    // "name args" of the journal's calls of the given names, oldest first.
    static QStringList calls(const QStringList &names)
    {
        QStringList out;
        for (const DalSimCall &c : DalSimJournal()) {
            const QString name = QString::fromStdString(c.name);
            if (names.contains(name))
                out << name + QLatin1Char(' ') + QString::fromStdString(c.args);
        }
        return out;
    }

    static QString lastArgs(const char *name) { return QString::fromStdString(DalSimLastArgs(name)); }

    // The 32 cameras output `out` shows, as a list of the first n.
    static QList<int> outputCams(int out, int n, int *layout = nullptr)
    {
        int cams[32];
        const int lay = DalSimVoutLayout(out, cams);
        if (layout)
            *layout = lay;
        QList<int> list;
        for (int i = 0; i < n; ++i)
            list << cams[i];
        return list;
    }
};

#endif
