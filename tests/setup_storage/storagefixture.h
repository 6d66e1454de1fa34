#ifndef TESTS_STORAGEFIXTURE_H
#define TESTS_STORAGEFIXTURE_H

// The main window with its setup menu on the simulated disks, the clock
// ticked by hand, and helpers that drive the storage and S.M.A.R.T. pages
// as a user does: buttons clicked, questions answered, keys sent.

#include <QLabel>
#include <QSignalSpy>

#include "dalsim_test.h"
#include "setupids.h"
#include "shellfixture.h"
#include "tbutton.h"
#include "tcombo.h"
#include "threadend.h"
#include "tmsgwnd.h"
#include "tsetuppage.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "tstatuswnd.h"

namespace storagetest {

const int64_t kMB = int64_t(1) << 20;

inline DalSimDisk hdd(int64_t sizeMb, int64_t capMb, int64_t usedMb, bool formatted = true)
{
    DalSimDisk d;
    d.kind = 1;
    d.formatted = formatted;
    d.good = formatted;
    d.size = sizeMb * kMB;
    d.capacity = formatted ? capMb * kMB : 0;
    d.used = formatted ? usedMb * kMB : 0;
    d.model = "TEST-HDD";
    return d;
}

inline DalSimDisk noDisk()
{
    DalSimDisk d;
    d.kind = 0;
    d.formatted = false;
    d.good = false;
    return d;
}

inline DalSimDisk optical()
{
    DalSimDisk d;
    d.kind = 2;
    d.formatted = false;
    d.good = false;
    d.model = "TEST DVD-RW";
    return d;
}

template <class T>
T *grp(int idx, int copy)
{
    return static_cast<T *>(g_config->getgroup(idx, copy));
}

class StorageFixture
{
public:
    // `scenario`: the INI text of the board (empty: the built-in board).
    void setUp(const QByteArray &scenario)
    {
        if (!scenario.isEmpty()) {
            m_scenario.reset(new QTemporaryFile);
            QVERIFY(m_scenario->open());
            m_scenario->write(scenario);
            m_scenario->flush();
            const QByteArray path = m_scenario->fileName().toLocal8Bit();
            qputenv("DAL_SIM_SCENARIO", path);
            QVERIFY(DalSimLoadScenario(path.constData()));
        }
        m_shell.setUp();
        // The skin sizes follow the model's counts, as in the program.
        g_res->setDevicesSource([](bool working) {
            const PropDevices *dev = grp<PropDevices>(IDX_PROP_DEVICES, working ? 1 : 0);
            TResDevices counts;
            counts.videos = dev->videos;
            counts.audios = dev->audios;
            counts.alarmouts = dev->alarmouts;
            counts.storage = dev->storage;
            return counts;
        });
        m_main = m_shell.makeMain(true);
        m_setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
        QVERIFY(m_setup);
        m_main->m_setupTh->m_startDelay = 0;
        DalSimSetManualTick(true);
        m_shell.setAccount(0, "admin", "1111");
        for (int copy : {0, 1}) {
            UserRecord &u = m_shell.users(copy)->users[0];
            unsigned char *bytes = reinterpret_cast<unsigned char *>(&u) + offsetof(UserRecord, setup);
            for (int r = 0; r < 6; ++r)
                bytes[r] = 1;
        }
        m_main->login(0);
    }
    void tearDown()
    {
        closeSetup();
        m_shell.tearDown();
    }

    void openPage(int id)
    {
        if (!m_setup->isVisible())
            m_main->runMenu(TString::textById(Str_Setup), Btn_System);
        QVERIFY(m_setup->isVisible());
        m_setup->openTab(Btn_System);
        m_setup->setPage(id);
        QCoreApplication::processEvents();
        QVERIFY(m_setup->page(id)->isVisible());
    }
    // Shows the page afresh (its show runs again).
    void reshow(int id)
    {
        m_setup->setPage(Btn_System_Dt);
        m_setup->setPage(id);
        QCoreApplication::processEvents();
    }
    void closeSetup()
    {
        if (g_msgWnd && g_msgWnd->isVisible())
            g_msgWnd->hide();
        if (m_setup && m_setup->isVisible())
            m_setup->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
        QCoreApplication::processEvents();
    }

    // The disks of the board; the library reports them again as after a
    // hot-plug, and the main window reads them.
    void setDisks(const QList<DalSimDisk> &disks, bool mirror)
    {
        for (int i = 0; i < disks.size(); ++i)
            DalSimSetDisk(i, disks[i]);
        DalSimSetMirror(mirror);
        remount();
    }
    void remount()
    {
        DalSimEncNotify(CBT_ENC_SD_MOUNT, 0, 1);
        settle();
    }
    void settle()
    {
        QVERIFY(DalSimWaitIdle());
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // n clock ticks, each delivered and handled; the status pop-up's texts
    // seen after each.
    QStringList tick(int n)
    {
        QStringList seen;
        for (int i = 0; i < n; ++i) {
            DalSimTick(1);
            settle();
            const QString t = g_statusWnd->textLines().isEmpty() ? g_statusWnd->message()
                                                                 : g_statusWnd->textLines().join('|');
            if (seen.isEmpty() || seen.last() != t)
                seen << t;
        }
        return seen;
    }
    void answer(int button)
    {
        QVERIFY(g_msgWnd->isVisible());
        g_msgWnd->button(button)->click();
        QCoreApplication::processEvents();
    }

    ShellFixture m_shell;
    TMain *m_main = nullptr;
    TSetupWnd *m_setup = nullptr;
    std::unique_ptr<QTemporaryFile> m_scenario;
};

// The focus table's move from the focused widget.
inline QWidget *walk(const QVector<TFocusLink> &table, QWidget *from, int key)
{
    // Focus counts only in the active window (a pop-up may have been).
    if (QApplication::activeWindow() != from->window())
        QApplication::setActiveWindow(from->window());
    from->setFocus(Qt::OtherFocusReason);
    QVector<TFocusLink> t = table;
    return findNextFocus(key, t.data(), t.size());
}

} // namespace storagetest

#endif
