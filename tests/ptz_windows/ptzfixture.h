#ifndef TESTS_PTZFIXTURE_H
#define TESTS_PTZFIXTURE_H

// The main window started on the simulated device library, with its PTZ
// and zoom windows, and readers of the PTZ calls the library was given.

#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalSpy>

#include <set>
#include <string>
#include <vector>

#include "dalsim_test.h"
#include "shellfixture.h"
#include "tptzwnd.h"
#include "tzoomwnd.h"

// A PTZ command of the journal: start (DalPtzCmd) or stop (DalPtzStop).
struct PtzMove {
    bool start;
    int addr;
    int type;
};

inline std::vector<PtzMove> ptzMoves()
{
    std::vector<PtzMove> out;
    static const QRegularExpression re(QStringLiteral("addr:(-?\\d+) type:(-?\\d+)"));
    for (const DalSimCall &c : DalSimJournal()) {
        const bool start = c.name == "DalPtzCmd";
        if (!start && c.name != "DalPtzStop")
            continue;
        const auto m = re.match(QString::fromStdString(c.args));
        if (m.hasMatch())
            out.push_back({start, m.captured(1).toInt(), m.captured(2).toInt()});
    }
    return out;
}

// The commands still running after the journal's starts and stops, and
// whether two of the four pan and tilt directions ever ran at once.
struct PtzRun {
    std::set<int> running;
    int starts = 0;
    bool overlap = false;
};

inline PtzRun ptzRun()
{
    PtzRun r;
    for (const PtzMove &m : ptzMoves()) {
        if (m.start) {
            ++r.starts;
            if (m.type < 4)
                for (int t : r.running)
                    if (t < 4 && t != m.type)
                        r.overlap = true;
            r.running.insert(m.type);
        } else {
            r.running.erase(m.type);
        }
    }
    return r;
}

inline void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

inline void keyDown(QWidget *w, int key)
{
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

inline void keyUp(QWidget *w, int key)
{
    QKeyEvent e(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

class PtzFixture
{
public:
    void setUp()
    {
        m_shell.setUp();
        m_main = m_shell.makeMain(true);
        DalSimSetManualTick(true);
        m_ptz = qobject_cast<TPtzWnd *>(m_main->m_wnd[ID_WND_PTZ]);
        m_zoom = qobject_cast<TZoomWnd *>(m_main->m_wnd[ID_WND_ZOOM]);
        QVERIFY(m_ptz);
        QVERIFY(m_zoom);
    }
    void tearDown() { m_shell.tearDown(); }

    // Camera ch on a PELCO-D driver at address addr, in both copies, bound.
    void bindCamera(int ch, int addr)
    {
        for (int copy : {0, 1}) {
            PropPtzItem &it = static_cast<PropPtz *>(g_config->getgroup(IDX_PROP_PTZ, copy))->data[ch];
            qstrncpy(it.driver, "PELCO-D", sizeof it.driver);
            it.addr = addr;
            it.baud = 9600;
        }
        g_api.ptzSetdevice(ch, 1);
    }
    PropPresetItem &preset(int ch, int copy)
    {
        return static_cast<PropPreset *>(g_config->getgroup(IDX_PROP_PRESET, copy))->data[ch];
    }

    // The PTZ window shown on camera ch, the journal cleared.
    void openPtz(int ch)
    {
        m_ptz->setChannel(ch);
        m_ptz->show();
        QTest::qWait(5);
        DalSimClearJournal();
    }
    void closeAll()
    {
        if (m_ptz->isVisible())
            m_ptz->hideWnd();
        if (m_zoom->isVisible())
            m_zoom->hideWnd();
        QTest::qWait(5);
    }

    ShellFixture m_shell;
    TMain *m_main = nullptr;
    TPtzWnd *m_ptz = nullptr;
    TZoomWnd *m_zoom = nullptr;
};

#endif
