// The status pop-up and the main window's show, hide and update protocol;
// the pop-up on top of the windows it reports for.
#include <QSignalSpy>
#include <QTimer>

#include "shellfixture.h"
#include "stackwatch.h"
#include "tfilewnd.h"
#include "tstatuswnd.h"
#include "testmain.h"

namespace {

// Rows of the picture that hold something other than the background, in
// the band between y0 and y1 of the middle column range.
int inkRows(const QImage &img, const QImage &blank, int y0, int y1)
{
    int rows = 0;
    for (int y = y0; y < y1 && y < img.height(); ++y) {
        for (int x = img.width() / 4; x < img.width() * 3 / 4; ++x) {
            if (img.pixel(x, y) != blank.pixel(x, y)) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

} // namespace

class TestStatusWnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_stack.reset(new StackWatch);
        m_fx.setUp();
        m_main = m_fx.makeMain(false);
        m_wnd = g_statusWnd;
        QVERIFY(m_wnd);
        QCOMPARE(m_main->m_wnd[ID_WND_STATUS], static_cast<QWidget *>(m_wnd));
    }
    void cleanupTestCase()
    {
        m_fx.tearDown();
        m_stack.reset();
    }
    void cleanup()
    {
        emit m_main->sg_ctrlStatus(2225, "", "");
        // The show reports come 1 ms after a show.
        QTest::qWait(20);
    }

    void protocol_data();
    void protocol();
    void showTwiceReportsOnce();
    void hideClearsWhoeverHides();
    void linesHideMessage();
    void everyLineShown();
    void delayedHideAndFingerTimeout();
    void overCaller_data();
    void overCaller();

private:
    ShellFixture m_fx;
    std::unique_ptr<StackWatch> m_stack;
    TMain *m_main = nullptr;
    TStatusWnd *m_wnd = nullptr;
};

// A sequence of codes as "f:title:message" steps, then what is seen.
void TestStatusWnd::protocol_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");

    QTest::newRow("show") << QStringList{"2224:HDD Check:Please wait..."} << true
                          << "HDD Check" << "Please wait...";
    QTest::newRow("update while hidden stays hidden")
        << QStringList{"2226:Format:10%"} << false << "Format" << "10%";
    QTest::newRow("update then show without title keeps the title")
        << QStringList{"2226:Format:10%", "2224::20%"} << true << "Format" << "20%";
    QTest::newRow("update while shown, empty title kept")
        << QStringList{"2224:Backup:start", "2226::half"} << true << "Backup" << "half";
    QTest::newRow("hide while hidden changes nothing")
        << QStringList{"2226:T:M", "2225::"} << false << "T" << "M";
    QTest::newRow("show after hide starts empty")
        << QStringList{"2224:T:M", "2225::", "2224::N"} << true << "" << "N";
    QTest::newRow("other code only centres") << QStringList{"17:T:M"} << false << "" << "";
}

void TestStatusWnd::protocol()
{
    QFETCH(QStringList, steps);
    for (const QString &step : steps) {
        const QStringList f = step.split(':');
        emit m_main->sg_ctrlStatus(f[0].toInt(), f[1], f[2]);
    }
    QFETCH(bool, visible);
    QCOMPARE(m_wnd->isVisible(), visible);
    QFETCH(QString, title);
    QCOMPARE(m_wnd->title(), title);
    QFETCH(QString, message);
    QCOMPARE(m_wnd->message(), message);
    // Centred on the 1280 x 720 output.
    QCOMPARE(m_wnd->pos(), QPoint((1280 - m_wnd->width()) / 2, (720 - m_wnd->height()) / 2));
    if (m_wnd->isVisible())
        saveShot(m_wnd, QStringLiteral("status-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
}

void TestStatusWnd::showTwiceReportsOnce()
{
    QSignalSpy shows(m_wnd, SIGNAL(sg_showed(int,int,QRegion)));
    emit m_main->sg_ctrlStatus(2224, "A", "one");
    emit m_main->sg_ctrlStatus(2224, "", "two");
    QTRY_COMPARE(shows.count(), 1);
    QTest::qWait(20);
    QCOMPARE(shows.count(), 1);
    QCOMPARE(shows.at(0).at(0).toInt(), int(ID_WND_STATUS));
    QCOMPARE(shows.at(0).at(1).toInt(), 1);
    QCOMPARE(m_wnd->message(), QString("two"));

    emit m_main->sg_ctrlStatus(2225, "", "");
    QCOMPARE(shows.count(), 2);
    QCOMPARE(shows.at(1).at(1).toInt(), 0);
    emit m_main->sg_ctrlStatus(2225, "", "");
    QCOMPARE(shows.count(), 2);
}

void TestStatusWnd::hideClearsWhoeverHides()
{
    emit m_main->sg_ctrlStatus(2224, "T", "M");
    m_wnd->setText({"a", "b"});
    m_wnd->hide();
    QVERIFY(m_wnd->title().isEmpty());
    QVERIFY(m_wnd->message().isEmpty());
    QVERIFY(m_wnd->textLines().isEmpty());
}

// With lines set the message is kept but not drawn; the hide ends both.
void TestStatusWnd::linesHideMessage()
{
    emit m_main->sg_ctrlStatus(2224, "Setup", "");
    const QImage blank = m_wnd->grab().toImage();
    const int t = g_res->scaled(32);

    m_wnd->setText({"Line one", "Line two"});
    emit m_main->sg_ctrlStatus(2226, "", "message");
    QCOMPARE(m_wnd->message(), QString("message"));
    const QImage lines = m_wnd->grab().toImage();
    saveShot(m_wnd, "status-lines");

    m_wnd->setText({});
    const QImage message = m_wnd->grab().toImage();
    // The message sits in the middle of the area under the title; the two
    // lines each in their own half of it.
    const int mid = t + (m_wnd->height() - t) / 2;
    QVERIFY(inkRows(lines, blank, t, mid - 8) > 0);
    QCOMPARE(inkRows(message, blank, t, mid - 10), 0);
    QVERIFY(inkRows(message, blank, mid - 8, mid + 8) > 0);
}

// Three or more lines share the area under the title: the last is shown.
void TestStatusWnd::everyLineShown()
{
    emit m_main->sg_ctrlStatus(2224, "Report", "");
    const QImage blank = m_wnd->grab().toImage();
    m_wnd->setText({"first", "second", "third", "fourth"});
    const QImage img = m_wnd->grab().toImage();
    saveShot(m_wnd, "status-four-lines");
    const int t = g_res->scaled(32);
    const int d = (m_wnd->height() - t - g_res->scaled(12)) / 4;
    for (int i = 0; i < 4; ++i)
        QVERIFY2(inkRows(img, blank, t + i * d, t + (i + 1) * d) > 0, qPrintable(QString::number(i)));
}

void TestStatusWnd::delayedHideAndFingerTimeout()
{
    emit m_main->sg_ctrlStatus(2224, "Finger", "Put your finger");
    QTimer::singleShot(10, m_main, SLOT(sl_hideStatus()));
    QTRY_VERIFY(!m_wnd->isVisible());

    // The enrolment wait ends: hidden, user cleared, timer let go.
    emit m_main->sg_ctrlStatus(2224, "Finger", "Put your finger");
    g_api.m_fingerUser = 3;
    connect(m_main->m_fingerTimer, SIGNAL(timeout()), m_main, SLOT(sl_timeoutFinger()));
    m_main->sl_timeoutFinger();
    QVERIFY(!m_wnd->isVisible());
    QCOMPARE(g_api.m_fingerUser, -1);
    // A later timeout (the fingerprint came first) does nothing.
    emit m_main->sg_ctrlStatus(2224, "Other", "job");
    g_api.m_fingerUser = 5;
    m_main->m_fingerTimer->start(1);
    QTest::qWait(30);
    m_main->m_fingerTimer->stop();
    QVERIFY(m_wnd->isVisible());
    QCOMPARE(g_api.m_fingerUser, 5);
    g_api.m_fingerUser = -1;
}

// The pop-up, on the screen before, comes over the main window raised over
// its place since, and over another pop-up (the file chooser) shown since.
void TestStatusWnd::overCaller_data()
{
    QTest::addColumn<bool>("popup");
    QTest::newRow("main window") << false;
    QTest::newRow("file chooser") << true;
}

void TestStatusWnd::overCaller()
{
    QFETCH(bool, popup);
    QVERIFY(m_wnd->isWindow());
    QVERIFY(m_wnd->winId());
    QWidget *caller = popup ? static_cast<QWidget *>(g_fileWnd) : static_cast<QWidget *>(m_main);
    QVERIFY(caller);
    if (popup)
        caller->show();
    else
        caller->raise();
    QVERIFY(m_stack->above(caller, m_wnd));
    emit m_main->sg_ctrlStatus(2224, "HDD Check", "Please wait...");
    QVERIFY(m_wnd->isVisible());
    QVERIFY(m_stack->above(m_wnd, caller));
    if (popup)
        caller->hide();
}

DVR_TEST_MAIN(TestStatusWnd)
#include "tst_statuswnd.moc"
