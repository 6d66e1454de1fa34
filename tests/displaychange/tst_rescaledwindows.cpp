// Every window after a change of the output resolution at run time is the
// window a fresh start at that resolution shows: the same size, its
// background whole (title band and frame), its controls at the same places
// and of the same sizes.  The recorder runs twice on each simulated board,
// as the unit starts: at 720p, where each window is looked at, then the
// output changes to 1080p and each is looked at again; then it starts at
// 1080p and changes back to 720p.
#include <QApplication>
#include <QFile>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "dalsim_test.h"
#include "devicelayer.h"
#include "innerwindows.h"
#include "sandbox.h"
#include "setupids.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "mainwindow.h"
#include "tmain.h"
#include "tmainapp.h"
#include "tmsgwnd.h"
#include "tquickopt.h"
#include "texthelpers.h"
#include "tsearchwnd.h"
#include "tsetuppage.h"
#include "setuppages.h"
#include "tsetupwnd.h"
#include "tstring.h"
#include "unitpath.h"
#include "wndid.h"
#include "testmain.h"

namespace {

// A control of a window: its class and its place in the window.
struct Control {
    QByteArray className;
    QRect geometry;
};

// What the user sees of a window.
struct Look {
    QSize size;
    QImage picture;
    QVector<Control> controls;
    // Where the window has no background of its own: its controls, the
    // texts it draws (a clock, a key's label set one pixel aside by the
    // window's place) and the video beneath.
    QRegion cover;
};

// The windows of a run as they look at one moment, by name.
using Looks = QMap<QString, Look>;

PropDisplay *display(int copy)
{
    return static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, copy));
}

QString className(const QObject *o)
{
    return QLatin1String(o->metaObject()->className());
}

// `window` as painted now, with the controls shown in it (in the order the
// window made them, which is the same in every run).  A window inside it
// (a setup page) belongs to its picture; its controls are controls.
Look lookAt(QWidget *window)
{
    Look look;
    look.size = window->size();
    setTextRecorder([window, &look](const DrawnText &t) {
        const QWidget *w = dynamic_cast<const QWidget *>(t.device);
        if (w && (w == window || window->isAncestorOf(w)))
            look.cover += t.bounds.toAlignedRect().adjusted(-1, -1, 1, 1).translated(w->mapTo(window, QPoint(0, 0)));
    });
    look.picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    setTextRecorder(nullptr);
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (const QWidget *c : all) {
        if (c->isWindow() || !c->isVisibleTo(window))
            continue;
        const QRect at(c->mapTo(window, QPoint(0, 0)), c->size());
        look.controls.append({QByteArray(c->metaObject()->className()), at});
        if (!c->inherits("TDefWnd"))
            look.cover += at;
    }
    if (const TSearchWnd *search = qobject_cast<const TSearchWnd *>(window))
        look.cover += search->innerRect();
    return look;
}

// Shows `w` as its owner does (a pop-up centred), looks at it, hides it.
void lookAtWindow(TMain *m, QWidget *w, const QString &name, Looks *looks)
{
    // The message box as a question shows it, whatever it said last.
    if (w == g_msgWnd) {
        g_msgWnd->setType(MsgType_OkCancel);
        g_msgWnd->setTitle(TString::textById(Str_Display));
        g_msgWnd->setText(TString::textById(Str_AreYouSure));
    }
    if (w->isWindow())
        m->moveCenter(w, 1);
    w->show();
    QCoreApplication::processEvents();
    looks->insert(name, lookAt(w));
    // A window it opens inside itself (the PTZ window's presets), shown there.
    forEachInnerWindow(w, [&](QWidget *c) { looks->insert(name + QLatin1Char(' ') + className(c), lookAt(c)); });
    w->hide();
    QCoreApplication::processEvents();
}

// Every window of the recorder: the main window's windows, each setup page
// in the setup window, and every sub-window of a page or a pop-up.
Looks lookAtAll(TMain *m)
{
    Looks looks;
    QList<QWidget *> known = {m};
    for (int id = 0; id <= ID_WND_AUDIO; ++id) {
        QWidget *w = m->m_wnd[id];
        if (!w)
            continue;
        known << w;
        if (id != ID_WND_SETUP)
            lookAtWindow(m, w, className(w), &looks);
    }
    TSetupWnd *setup = qobject_cast<TSetupWnd *>(m->m_wnd[ID_WND_SETUP]);
    if (setup) {
        m->moveCenter(setup, 1);
        setup->show();
        QCoreApplication::processEvents();
        forEachSetupPage(setup, [&](int id) {
            looks.insert(className(setup) + QLatin1Char(' ') + className(setup->page(id)), lookAt(setup));
        });
        setup->hide();
        QCoreApplication::processEvents();
    }
    // A class may have several windows: they are told apart by their order
    // of size, the same in every run.
    QMultiMap<QString, QWidget *> others;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops) {
        if (!known.contains(w) && w->inherits("TDefWnd") && !w->isVisible())
            others.insert(className(w), w);
    }
    for (const QString &name : others.uniqueKeys()) {
        QList<QWidget *> ws = others.values(name);
        std::sort(ws.begin(), ws.end(), [](const QWidget *a, const QWidget *b) {
            return qMakePair(a->width(), a->height()) < qMakePair(b->width(), b->height());
        });
        for (int i = 0; i < ws.size(); ++i)
            lookAtWindow(m, ws[i], i ? name + QStringLiteral(" %1").arg(i + 1) : name, &looks);
    }
    return looks;
}

// The output resolution changed as the Display page's Apply or the output
// reset changes it: both copies, then the main window's change.
void changeResolution(TMain *m, int res)
{
    for (int copy : {0, 1})
        display(copy)->res = res;
    m->m_curRes = res;
    m->changeDisplay(1);
    QCoreApplication::processEvents();
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The pixels of the background that differ: those that neither window
// covers whose colour is off by more than a smoothed edge's.
int backgroundDifference(const Look &a, const Look &b, QRect *where)
{
    QImage covered(a.picture.size(), QImage::Format_Grayscale8);
    covered.fill(0);
    {
        QPainter p(&covered);
        p.setClipRegion(a.cover + b.cover);
        p.fillRect(covered.rect(), Qt::white);
    }
    int count = 0;
    for (int y = 0; y < a.picture.height(); ++y) {
        const QRgb *pa = reinterpret_cast<const QRgb *>(a.picture.constScanLine(y));
        const QRgb *pb = reinterpret_cast<const QRgb *>(b.picture.constScanLine(y));
        const uchar *under = covered.constScanLine(y);
        for (int x = 0; x < a.picture.width(); ++x) {
            const int d = qMax(qAbs(qRed(pa[x]) - qRed(pb[x])),
                               qMax(qAbs(qGreen(pa[x]) - qGreen(pb[x])), qAbs(qBlue(pa[x]) - qBlue(pb[x]))));
            if (d <= 24 || under[x])
                continue;
            ++count;
            *where = where->united(QRect(x, y, 1, 1));
        }
    }
    return count;
}

} // namespace

class TestRescaledWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsFreshStart_data();
    void sameAsFreshStart();

private:
    // The two runs on a board: `scenario` the INI text of the simulated
    // board (empty: the built-in one), in a unit root of its own.
    void runBoard(int board, const QByteArray &scenario);
    // One run of the recorder: started at the resolution the settings
    // hold, `whileRunning` once its device layer has started, then closed.
    int run(std::function<void(TMain *)> whileRunning);

    // By board, then by resolution 0 (720p) and 1 (1080p).
    Looks m_fresh[2][2];
    Looks m_changed[2][2];
    const PropDefault *m_defaults = nullptr;
};

// The built-in board, and a board with eSATA ports, whose storage pages
// and S.M.A.R.T. pop-up are others.
void TestRescaledWindows::initTestCase()
{
    runBoard(0, QByteArray());
    if (QTest::currentTestFailed())
        return;
    runBoard(1, QByteArrayLiteral("[board]\nesata=2\n"));
}

void TestRescaledWindows::runBoard(int board, const QByteArray &scenario)
{
    QTemporaryFile file;
    QByteArray path;
    if (!scenario.isEmpty()) {
        QVERIFY(file.open());
        QVERIFY(file.write(scenario) == scenario.size());
        QVERIFY(file.flush());
        path = QFile::encodeName(file.fileName());
    }
    qputenv("DAL_SIM_SCENARIO", path);
    QVERIFY(DalSimLoadScenario(path.constData()));

    Sandbox box;
    const QString source = qEnvironmentVariable("DVR_TEST_SOURCE");
    QVERIFY(QFile::copy(source + "/res/unit/default.conf", box.path("/dvr/default.conf")));
    QVERIFY(QFile::copy(QStringLiteral(DVR_SKIN_IMAGE), box.path("/dvr/img_res.png")));
    QFile marker(box.path("/dvr/board_ok.txt"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    delete g_api.m_quickOpt;
    g_api.m_quickOpt = new TQuickOpt(unitPath("/dvr/quickOpt.conf"));
    delete g_default;
    m_defaults = TMainApp::loadDefaults();
    initDeviceLayer();

    // 720p from the factory settings, then 1080p at run time, kept for the
    // next start.
    int started = -1;
    QCOMPARE(run([&](TMain *m) {
        started = display(1)->res;
        m_fresh[board][0] = lookAtAll(m);
        changeResolution(m, 1);
        m_changed[board][1] = lookAtAll(m);
        g_config->save(IDX_PROP_DISPLAY);
        QVERIFY(g_config->flush());
    }), 0);
    QCOMPARE(started, 0);
    QCOMPARE(run([&](TMain *m) {
        started = display(1)->res;
        m_fresh[board][1] = lookAtAll(m);
        changeResolution(m, 0);
        m_changed[board][0] = lookAtAll(m);
    }), 0);
    QCOMPARE(started, 1);
    for (int res : {0, 1})
        QCOMPARE(m_changed[board][res].keys(), m_fresh[board][res].keys());
}

int TestRescaledWindows::run(std::function<void(TMain *)> whileRunning)
{
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(120000);
    // The device layer's start and the start-up's disk check pop-up over,
    // the windows are looked at.
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&poll, whileRunning] {
        TMain *m = mainWindow();
        if (!m || !m->isVisible() || !m->m_dvrStarted)
            return;
        poll.stop();
        // The board's own events (a camera's video loss after 30 s) wait:
        // a loaded machine's run is as quiet as a quick one.
        DalSimSetManualTick(true);
        m->sl_hideStatus();
        QCoreApplication::processEvents();
        whileRunning(m);
        m->close();
    });
    poll.start(50);
    char name[] = "dvr";
    char *argv[] = {name, nullptr};
    return TMainApp::runUi(1, argv, m_defaults);
}

void TestRescaledWindows::sameAsFreshStart_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("res");
    QTest::addColumn<QString>("window");
    static const char *const boards[2] = {"built-in board", "eSATA board"};
    static const char *const changes[2] = {"1280x720 after 1920x1080", "1920x1080 after 1280x720"};
    for (int board : {0, 1}) {
        for (int res : {1, 0}) {
            for (const QString &w : m_fresh[board][res].keys())
                QTest::newRow(qPrintable(QStringLiteral("%1, %2: %3")
                                             .arg(QLatin1String(boards[board]), QLatin1String(changes[res]), w)))
                    << board << res << w;
        }
    }
}

void TestRescaledWindows::sameAsFreshStart()
{
    QFETCH(int, board);
    QFETCH(int, res);
    QFETCH(QString, window);
    QVERIFY2(m_changed[board][res].contains(window), "the window is missing after the change");
    const Look &fresh = m_fresh[board][res][window];
    const Look &changed = m_changed[board][res][window];
    QCOMPARE(changed.size, fresh.size);

    QStringList problems;
    if (changed.controls.size() != fresh.controls.size())
        problems << QStringLiteral("%1 controls shown, %2 after a fresh start")
                        .arg(changed.controls.size()).arg(fresh.controls.size());
    for (int i = 0; i < qMin(changed.controls.size(), fresh.controls.size()); ++i) {
        const Control &c = changed.controls[i], &f = fresh.controls[i];
        if (c.className != f.className || c.geometry != f.geometry)
            problems << QStringLiteral("control %1: %2 at %3, after a fresh start %4 at %5")
                            .arg(i).arg(QLatin1String(c.className), describe(c.geometry),
                                        QLatin1String(f.className), describe(f.geometry));
    }
    // Outside its controls and texts the window shows its background: an
    // empty one, or a title band or frame out of place, shows here.
    QRect where;
    const int differ = backgroundDifference(changed, fresh, &where);
    if (differ > 0)
        problems << QStringLiteral("%1 pixels of the background differ, within %2")
                        .arg(differ).arg(describe(where));
    if (!problems.isEmpty()) {
        const QString dir = qEnvironmentVariable("DVR_SHOTS");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            const QString name =
                QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
            changed.picture.save(dir + QLatin1Char('/') + name + QStringLiteral("_changed.png"));
            fresh.picture.save(dir + QLatin1Char('/') + name + QStringLiteral("_fresh.png"));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

DVR_TEST_MAIN(TestRescaledWindows)
#include "tst_rescaledwindows.moc"
