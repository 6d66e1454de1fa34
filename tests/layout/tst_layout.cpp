// The layout of every window and pop-up at one output resolution of the
// simulated board (LAYOUT_RES, the DISPLAY group's res), in every language
// of the catalogue, with the unit's fonts at the unit's point size: the
// texts the screens draw fit their boxes, lie over no other text or
// control, and stay on the screen, no control and no text is cut by a
// window it lies in, and no window's content lies in the title band of its
// background.  The resolution is reached by a change from another one, as
// the user makes it, not by a start.
#include "../main_shell/shellfixture.h"

#include "innerwindows.h"
#include "layoutcheck.h"
#include "qwsscreen.h"
#include "setupids.h"
#include "tfonts.h"
#include "tcombo.h"
#include "tsearchwnd.h"
#include "tsetuppage.h"
#include "setuppages.h"
#include "tsetupwnd.h"
#include "unitfonts.h"
#include "wndid.h"

#include <QLoggingCategory>
#include "testmain.h"

namespace {

PropDisplay *display(int copy)
{
    return static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, copy));
}

QString windowName(const QWidget *w)
{
    return QLatin1String(w->metaObject()->className());
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void layout_data();
    void layout();

private:
    void changeResolution(int res);
    // Shows w (centred when asked), checks it, hides it again.
    void checkWindow(QWidget *w, const QString &where, bool centre);
    void checkSetup(const QString &where);
    void checkSearch(const QString &where);

    ShellFixture m_fx;
    TMain *m_main = nullptr;
    LayoutCheck m_check;
    QString m_language;
    QString m_resolution;
};

void TestLayout::initTestCase()
{
    m_fx.setUp();
    QVERIFY(copyUnitFonts() > 0);
    TFonts::addResourceFonts();
    QVERIFY(QwsScreen::loadFonts() > 0);
    m_main = m_fx.makeMain(true);
    QVERIFY(m_main);
    m_main->sl_hideStatus();
    // A change to the resolution under test, from another one.
    changeResolution(LAYOUT_RES == 0 ? 1 : 0);
    changeResolution(LAYOUT_RES);
    const QSize screen = TDVRAPI::displaySize(1);
    m_resolution = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    QCOMPARE(QwsScreen::screenRect().size(), screen);
}

void TestLayout::cleanupTestCase()
{
    m_fx.tearDown();
}

void TestLayout::changeResolution(int res)
{
    for (int copy : {0, 1})
        display(copy)->res = res;
    m_main->m_curRes = res;
    m_main->changeDisplay(1);
    QCoreApplication::processEvents();
}

void TestLayout::layout_data()
{
    QTest::addColumn<QString>("language");
    // The factory's language first: the windows are laid out in it first,
    // as on a new unit whose user then picks another language (a list's
    // lines follow the font it was laid out with), whatever row runs.
    QStringList languages = g_string->languageList();
    const PropOsd *osd = static_cast<const PropOsd *>(g_config->getgroup(IDX_PROP_OSD, 0));
    const QString factory = QString::fromUtf8(osd->lang, int(qstrnlen(osd->lang, sizeof osd->lang)));
    QVERIFY(languages.removeOne(factory));
    languages.prepend(factory);
    // A run of one share (DVR_TEST_PART "k/n") takes every n-th language
    // from the k-th; the windows are laid out in the factory's language
    // first in every run.
    int part = 1, parts = 1;
    const QList<QByteArray> share = qgetenv("DVR_TEST_PART").split('/');
    if (share.size() == 2) {
        part = share[0].toInt();
        parts = share[1].toInt();
        QVERIFY2(parts >= 1 && part >= 1 && part <= parts, qgetenv("DVR_TEST_PART").constData());
    }
    for (int i = 0; i < languages.size(); ++i) {
        if (i % parts == part - 1)
            QTest::newRow(qPrintable(languages[i])) << languages[i];
    }
}

void TestLayout::checkWindow(QWidget *w, const QString &where, bool centre)
{
    if (!w)
        return;
    if (centre)
        m_main->moveCenter(w, 1);
    w->show();
    QCoreApplication::processEvents();
    m_check.check(w, where);
    // A window it opens inside itself (the PTZ window's presets), shown there.
    forEachInnerWindow(w, [&](QWidget *c) { m_check.check(c, where + QLatin1Char(' ') + windowName(c)); });
    w->hide();
    QCoreApplication::processEvents();
}

void TestLayout::checkSetup(const QString &where)
{
    TSetupWnd *setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
    QVERIFY(setup);
    m_main->moveCenter(setup, 1);
    setup->show();
    QCoreApplication::processEvents();
    forEachSetupPage(setup, [&](int id) {
        m_check.check(setup, where + QStringLiteral(" setup page ") + windowName(setup->page(id)));
    });
    setup->hide();
    QCoreApplication::processEvents();
}

void TestLayout::checkSearch(const QString &where)
{
    TSearchWnd *search = qobject_cast<TSearchWnd *>(m_main->m_wnd[ID_WND_SEARCH]);
    QVERIFY(search);
    search->move(0, 0);
    search->show();
    QCoreApplication::processEvents();
    // Each mode as the user picks it from the Mode list.
    for (int mode = 0; mode < 5; ++mode) {
        search->m_cbMode->setCurrentIndex(mode);
        QCoreApplication::processEvents();
        m_check.check(search, where + QStringLiteral(" search mode %1").arg(mode));
    }
    search->m_cbMode->setCurrentIndex(0);
    search->hide();
    QCoreApplication::processEvents();
}

void TestLayout::layout()
{
    QFETCH(QString, language);
    g_string->setLanguage(language, m_language);
    m_language = language;
    QCoreApplication::processEvents();
    m_check.clearProblems();
    const QString where = m_resolution + QLatin1Char(' ') + language;

    m_check.check(m_main, where + QStringLiteral(" live view"));
    // The bars along the bottom, where the main window put them.
    for (int id : {ID_WND_INFO, ID_WND_SPLIT, ID_WND_AUDIO})
        checkWindow(m_main->m_wnd[id], where + QLatin1Char(' ') + windowName(m_main->m_wnd[id]), false);
    // The pop-ups, centred as the menu opens them.
    for (int id : {ID_WND_MSG, ID_WND_VK, ID_WND_VKN, ID_WND_FILE, ID_WND_BACKUP, ID_WND_LOGIN,
                   ID_WND_STATUS, ID_WND_PTZ, ID_WND_ZOOM, ID_WND_SYSINFO, ID_WND_ALARMCTRL})
        checkWindow(m_main->m_wnd[id], where + QLatin1Char(' ') + windowName(m_main->m_wnd[id]), true);
    checkSearch(where);
    checkSetup(where);
    // Every other window: the sub-windows of pages and pop-ups.
    QList<QWidget *> known = {m_main};
    for (QWidget *w : m_main->m_wnd)
        known << w;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget *w : tops) {
        if (known.contains(w) || !w->inherits("TDefWnd") || w->isVisible())
            continue;
        checkWindow(w, where + QLatin1Char(' ') + windowName(w), true);
    }

    const QStringList problems = m_check.problems();
    for (const QString &p : problems)
        qWarning("problem: %s", qPrintable(p));
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems (listed above)").arg(problems.size())));
}

int main(int argc, char **argv)
{
    // As the recorder starts: one point, one pixel.
    QwsScreen::pinPointSize();
    QApplication app(argc, argv);
    // The windows' debug output would bury the cases (and QtTest stops
    // printing after 2000 messages).
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    TestLayout test;
    return TestMain::exec(&test, argc, argv);
}

#include "tst_layout.moc"
