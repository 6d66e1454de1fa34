#ifndef TESTS_PBFIXTURE_H
#define TESTS_PBFIXTURE_H

// The main window with the device layer started on manual ticks, a fixed
// clock shared by the application and the simulated board, and a record
// database of two days: the day before the clock's date, recorded all day,
// and the clock's date, recorded from midnight to `m_recEnd` seconds.
// Cameras 0..2 record, camera 3 does not; the unit itself records nothing.

#include <QDateTime>

#include "dalsim_test.h"
#include "shellfixture.h"

class PbFixture
{
public:
    static qint64 &nowSecs()
    {
        static qint64 t = 0;
        return t;
    }
    static QDateTime clock() { return QDateTime::fromSecsSinceEpoch(nowSecs()); }

    void setUp()
    {
        DalSimSetManualTick(true);
        m_fx.setUp();
        m_main = m_fx.makeMain(true);
        // Only the database the tests make: the recorder stays off.
        DalEncrStop();
        g_api.m_playClock = &PbFixture::clock;
    }
    void tearDown()
    {
        g_api.m_playClock = nullptr;
        m_fx.tearDown();
    }

    // The clock at `now`; the database as above with today recorded up to
    // recEnd seconds (-1: up to the clock).
    void setClock(const QDateTime &now, int recEnd = -1)
    {
        nowSecs() = now.toSecsSinceEpoch();
        DalSysSetTime(nowSecs());
        today = now.date();
        m_recEnd = recEnd < 0 ? now.time().msecsSinceStartOfDay() / 1000 : recEnd;
        DalSimRecDbClear();
        const QDate y = today.addDays(-1);
        DalSimRecDbAddDate(y.year(), y.month(), y.day());
        DalSimRecDbAddDate(today.year(), today.month(), today.day());
        for (int ch = 0; ch < 3; ++ch) {
            DalSimRecDbAddRecording(y.year(), y.month(), y.day(), 0, ch, 0, 0, 86400);
            if (m_recEnd > 0)
                DalSimRecDbAddRecording(today.year(), today.month(), today.day(), 0, ch, 0, 0, m_recEnd);
        }
    }

    // Back to live with nothing open.
    void toLive()
    {
        m_main->goLive();
        g_api.m_mode = 0;
        g_api.m_pbRate = 0.0;
        settle();
        DalSimClearJournal();
    }

    // Decoder reports delivered and handled: the GUI thread works a
    // library event in one pass of its events and hands the messages of the
    // work to the windows in the next.
    static void settle()
    {
        QVERIFY(DalSimWaitIdle());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    static void tick(int n)
    {
        DalSimTick(n);
        settle();
    }

    ShellFixture m_fx;
    TMain *m_main = nullptr;
    QDate today;
    int m_recEnd = 0;
};

#endif
