// Input that arrives while the device layer's start runs in its event-loop
// turns: a key of the unit, a mouse double click on the live view and a
// device message, each arriving between two pieces of the start, end as the
// same input does right after the start.  The edition shows no status
// pop-up during the start, so the live view itself takes the key and the
// click at every turn.
#include <QtTest>

#include "dalsim_test.h"
#include "shellfixture.h"
#include "tsplitth.h"
#include "testmain.h"

namespace {

// What an input left behind, once the layout thread is done.
struct Outcome {
    int layout = -1;
    int page = -1;
    int panic = -1;

    bool operator==(const Outcome &o) const
    {
        return layout == o.layout && page == o.page && panic == o.panic;
    }
};

QString describe(const Outcome &o)
{
    return QStringLiteral("layout %1 page %2 panic %3").arg(o.layout).arg(o.page).arg(o.panic);
}

} // namespace

class TestStartInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void inputAtEveryTurn_data();
    void inputAtEveryTurn();

private:
    // A main window whose start has run `turns` pieces (all when negative).
    TMain *startMain(int turns);
    void input(TMain *m, const QString &what);
    Outcome outcome(TMain *m);
    void stop();

    ShellFixture m_fx;
};

void TestStartInput::initTestCase()
{
    DalSimSetManualTick(true);
    m_fx.setUp("osra");
}

void TestStartInput::cleanupTestCase()
{
    m_fx.tearDown();
}

TMain *TestStartInput::startMain(int turns)
{
    g_api.m_fPanic = 0;
    TMain *m = m_fx.makeMain(false);
    m->show();
    // The first piece runs now, each further one in a turn of its own; the
    // shown window's own call of the start comes too late to do anything.
    m->sl_initDvr();
    for (int t = 1; (turns < 0 || t < turns) && !m->m_dvrStarted; ++t)
        QCoreApplication::sendPostedEvents(m, QEvent::MetaCall);
    return m;
}

void TestStartInput::input(TMain *m, const QString &what)
{
    if (what == "key") {
        // Camera 2 as the unit's key panel sends it.
        emit g_api.sg_dvrNotify(SIG_IO_KEY, 1, Qt::Key_2, 0, QString(), QString());
        emit g_api.sg_dvrNotify(SIG_IO_KEY, 2, Qt::Key_2, 0, QString(), QString());
    } else if (what == "click") {
        // The fourth cell of the sixteen.
        QTest::mouseDClick(m, Qt::LeftButton, Qt::NoModifier, QPoint(3 * 320 + 40, 40));
    } else {
        emit g_api.sg_dvrNotify(SIG_IO_PANIC, 1, 0, 0, QString(), QString());
    }
}

Outcome TestStartInput::outcome(TMain *m)
{
    [m] { QTRY_VERIFY_WITH_TIMEOUT(m->m_dvrStarted, 10000); }();
    QCoreApplication::processEvents();
    // The layout thread has taken every request.
    [m] { QTRY_VERIFY(!m->m_splitTh->isRunning()); }();
    QCoreApplication::processEvents();
    m->m_splitTh->wait();
    Outcome o;
    o.layout = g_api.m_layout;
    o.page = g_api.m_sw;
    o.panic = g_api.m_fPanic;
    return o;
}

void TestStartInput::stop()
{
    g_api.dvrfinish();
}

void TestStartInput::inputAtEveryTurn_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("camera key") << "key";
    QTest::newRow("double click on a cell") << "click";
    QTest::newRow("panic recording message") << "panic";
}

void TestStartInput::inputAtEveryTurn()
{
    QFETCH(QString, what);

    TMain *m = startMain(-1);
    const Outcome idle = outcome(m);
    input(m, what);
    const Outcome after = outcome(m);
    stop();
    // The input changes something, so that a lost one shows.
    QVERIFY2(!(after == idle), qPrintable(describe(after)));

    int turns = 0;
    for (int turn = 1;; ++turn) {
        m = startMain(turn);
        if (m->m_dvrStarted) {
            stop();
            break;
        }
        ++turns;
        input(m, what);
        const Outcome seen = outcome(m);
        stop();
        QVERIFY2(seen == after, qPrintable(QStringLiteral("after piece %1: %2, right after the start: %3")
                                               .arg(turn).arg(describe(seen), describe(after))));
    }
    // The start runs in several turns.
    QVERIFY(turns > 1);
}

DVR_TEST_MAIN(TestStartInput)
#include "tst_startinput.moc"
