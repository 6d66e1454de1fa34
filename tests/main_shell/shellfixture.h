#ifndef TESTS_SHELLFIXTURE_H
#define TESTS_SHELLFIXTURE_H

// The recorder's main window on the simulated device library in a sandbox
// root, built as the program builds it but not shown (the device layer is
// not started unless a test starts it).  DVR_SHOTS=<folder> saves the
// pictures a test grabs there.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <memory>

#include "devicelayer.h"
#include "dvrmessage.h"
#include "sandbox.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tmain.h"
#include "tmainapp.h"
#include "tproperty.h"
#include "tquickopt.h"
#include "tres.h"
#include "tstring.h"
#include "tstyle.h"
#include "unitpath.h"

class ShellFixture
{
public:
    // Once per test program: sandbox, factory defaults, device layer.
    // `oem` names another edition than the factory file's.
    void setUp(const QByteArray &oem = QByteArray())
    {
        m_box.reset(new Sandbox);
        const QString source = qEnvironmentVariable("DVR_TEST_SOURCE");
        QVERIFY(QFile::copy(source + "/res/unit/default.conf", m_box->path("/dvr/default.conf")));
        if (!oem.isEmpty()) {
            QFile f(m_box->path("/dvr/default.conf"));
            QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray text = f.readAll();
            const int at = text.indexOf("\noem=") + 1;
            QVERIFY(at > 0);
            text.replace(at, text.indexOf('\n', at) - at, "oem=" + oem);
            QVERIFY(f.resize(0));
            QVERIFY(f.write(text) == text.size());
        }
        QVERIFY(QFile::copy(QStringLiteral(DVR_SKIN_IMAGE), m_box->path("/dvr/img_res.png")));
        delete g_api.m_quickOpt;
        g_api.m_quickOpt = new TQuickOpt(unitPath("/dvr/quickOpt.conf"));
        m_defaults = TMainApp::loadDefaults();
        initDeviceLayer();

        getDeviceInfo(&m_devices);
        g_config = new TConfig(settingsFileName(m_devices), &m_devices, m_defaults);
        g_res = new TRes(g_default->getOem());
        g_res->setDevicesSource([](bool working) {
            const PropDevices *dev =
                static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, working ? 1 : 0));
            TResDevices counts;
            counts.videos = dev->videos;
            counts.audios = dev->audios;
            counts.alarmouts = dev->alarmouts;
            counts.storage = dev->storage;
            return counts;
        });
        g_res->setScreenSource([] { return TDVRAPI::displaySize(1); });
        g_string = new TString;
        g_res->setScale(1.0f);
        QCOMPARE(g_res->makeStyle(unitPath("/dvr/img_res.png")), 1);
        QApplication::setStyle(g_res->style());
    }

    // With `start` the window is shown and the device layer starts as in
    // the program, 500 ms after the show.
    TMain *makeMain(bool start)
    {
        m_main.reset(new TMain(nullptr, MAIN_WND_ID, 1280, 720));
        // The program builds the child windows after the first frame.
        m_main->buildWindows();
        if (start)
            startMain();
        return m_main.get();
    }

    // Shows the window made by makeMain(false) and waits for the device
    // layer's start.
    void startMain()
    {
        m_main->show();
        m_main->activateWindow();
        [this] { QVERIFY(QTest::qWaitForWindowActive(m_main.get())); }();
        [this] { QTRY_VERIFY_WITH_TIMEOUT(m_main->m_dvrStarted, 10000); }();
        m_started = true;
    }

    void tearDown()
    {
        if (m_started)
            g_api.dvrfinish();
        m_started = false;
        m_main.reset();
        TMainApp::deleteObjects();
        m_box.reset();
    }

    PropUser *users(int copy)
    {
        return static_cast<PropUser *>(g_config->getgroup(IDX_PROP_USER, copy));
    }
    // Sets account idx in both copies; an empty id frees the slot.
    void setAccount(int idx, const char *id, const char *pw = "", int autolock = 0)
    {
        for (int copy : {0, 1}) {
            UserRecord &u = users(copy)->users[idx];
            qstrncpy(u.id, id, sizeof u.id);
            qstrncpy(u.pw, pw, sizeof u.pw);
            u.autolock = autolock;
        }
    }

private:
    std::unique_ptr<Sandbox> m_box;
    const PropDefault *m_defaults = nullptr;
    PropDevices m_devices;
    std::unique_ptr<TMain> m_main;
    bool m_started = false;
};

// A key press and release as the key routing delivers them to a window
// (not as a spontaneous desktop key, which the desktop runs turn into a
// device key).
inline void sendKey(QWidget *w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// A key of the front panel, pressed and released, through the main
// window's road to the window it picks.
inline void routeKey(TMain *main, int key)
{
    main->routeKey(SIG_IO_KEY, 1, key);
    QCoreApplication::processEvents();
    main->routeKey(SIG_IO_KEY, 2, key);
    QCoreApplication::processEvents();
}

// Where the keys are, for a failure's message: the control with the focus
// (a button with its text), its parent and the active window.
inline QString describeFocus()
{
    QWidget *f = QApplication::focusWidget();
    QWidget *a = QApplication::activeWindow();
    const QAbstractButton *b = qobject_cast<const QAbstractButton *>(f);
    return QStringLiteral("focus %1 (%2) in %3, active %4")
        .arg(f ? QString::fromLatin1(f->metaObject()->className()) : QStringLiteral("none"))
        .arg(b ? b->text() : QString())
        .arg(f && f->parentWidget() ? QString::fromLatin1(f->parentWidget()->metaObject()->className())
                                    : QStringLiteral("-"))
        .arg(a ? QString::fromLatin1(a->metaObject()->className()) : QStringLiteral("none"));
}

// Saves a grabbed picture when DVR_SHOTS names a folder.
inline void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("DVR_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

#endif
