#ifndef TDVRAPI_H
#define TDVRAPI_H

// The one object through which the rest of the system reaches the device
// library (global g_api, constructed before main runs).

#include "propgroups.h"

#include <QObject>

class TQuickOpt;

class TDVRAPI : public QObject
{
    Q_OBJECT
public:
    TDVRAPI();
    ~TDVRAPI() override;

    // Fills the wanted capability records (null = not wanted).  Always 0.
    static int getCaps(PropDalCaps *dal, PropAvcCaps *avc, VoutCaps *vout);

    // ---- links ----
    TQuickOpt *m_quickOpt;      // "/dvr/quickOpt.conf", made by the constructor

    // ---- capability copies ----
    PropDalCaps m_dalCaps;
    PropAvcCaps m_avcCaps;
    VoutCaps m_voutCaps;
    VoutCaps *m_pVoutCaps;      // null until the output capabilities are read
};

extern TDVRAPI g_api;

#endif
