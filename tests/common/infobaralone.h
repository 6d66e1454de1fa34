#ifndef TESTS_INFOBARALONE_H
#define TESTS_INFOBARALONE_H

// Only the test's own calls show and hide the info bar while this lives.
// The automatic show, due 100 ms after any show or hide report, and the
// clock tick, which takes the pointer's place and shows or hides the bar
// by it, may otherwise come at any turn of the event loop on a loaded
// machine: the main window's rule then hides the bar while another window
// (the start's status pop-up among them) is up, or shows it again.  The
// info bar settings are put back however the test ends.

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QTimer>

#include "dalsim_test.h"
#include "manualtick.h"
#include "tconfig.h"
#include "tmain.h"
#include "tproperty.h"

struct InfoBarAlone {
    explicit InfoBarAlone(TMain *main)
        : ib(static_cast<PropInfoBar *>(g_config->getgroup(IDX_PROP_INFOBAR, 1))), saved(*ib),
          noAutoShow(main->m_showInfoTimer)
    {
        DalSimWaitIdle();
        QCoreApplication::processEvents();
    }
    ~InfoBarAlone() { *ib = saved; }
    PropInfoBar *ib;
    const PropInfoBar saved;
    const QSignalBlocker noAutoShow;
    const ManualTick manualTick;
};

#endif
