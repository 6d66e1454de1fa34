#ifndef TESTS_LAYOUTFIXTURE_H
#define TESTS_LAYOUTFIXTURE_H

// The started main window of a 16-camera recorder (layouts 1, 4, 9 and 16
// cells: ids 1, 2, 4, 9) with helpers to put the live view in a layout and
// wait for the layout thread.

#include "dalsim_test.h"
#include "infobaralone.h"
#include "shellfixture.h"
#include "tsplitth.h"

class LayoutFixture : public ShellFixture
{
public:
    TMain *start()
    {
        setUp();
        m_main = makeMain(true);
        // The start-up disk check's pop-up stays up a few seconds after the
        // check; close it now so that the live view takes the mouse.
        if (m_main)
            m_main->sl_hideStatus();
        return m_main;
    }

    // Waits until the layout thread has nothing left to do.
    void settle()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_splitTh->busy(), 5000);
        m_main->m_splitTh->wait(5000);
        QCoreApplication::processEvents();
    }

    // Layout and page on the output, with the layout thread's last request
    // agreeing.
    void showNow(int layout, int sw)
    {
        m_main->startSplit(layout, sw, 500);
        settle();
        QCOMPARE(g_api.m_layout, layout);
        QCOMPARE(g_api.m_sw, sw);
    }

    template <class T>
    static T *group(int idx, int copy)
    {
        return static_cast<T *>(g_config->getgroup(idx, copy));
    }

    // The cameras of the main output's cells, -1 for an empty cell.
    static QVector<int> cells()
    {
        int cams[32];
        DalSimVoutLayout(0, cams);
        const int n = qBound(0, g_api.m_numvid, 32);
        return QVector<int>(cams, cams + n);
    }

    TMain *m_main = nullptr;
};

#endif
