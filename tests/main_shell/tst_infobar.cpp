// The info bar: texts it shows for what the main window feeds, its marks,
// its modes and the requests it sends.
#include <QScreen>
#include <QSignalSpy>

#include "dalsim_test.h"
#include "infobaralone.h"
#include "liveframes.h"
#include "manualtick.h"
#include "shellfixture.h"
#include "tbutton.h"
#include "tinfo.h"
#include "paintwatch.h"
#include "testmain.h"

class TestInfoBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fx.setUp();
        m_main = m_fx.makeMain(true);
        m_bar = qobject_cast<TInfo *>(m_main->m_wnd[ID_WND_INFO]);
        QVERIFY(m_bar);
        // The start's disk check leaves its status pop-up up for seconds;
        // while it is up the main window's rule hides the bar.
        m_main->sl_hideStatus();
        showBar();
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    void init()
    {
        m_bar->updatePanic(0);
        m_bar->updateId(0, -1, -1);
        m_bar->setMode(0);
        osd()->hdddisp = 0;
    }

    void builtAsMarksAndControls();
    void rate_data();
    void rate();
    void modes();
    void clockSources();
    void repaintsAtOnceOnlyTheBar_data();
    void repaintsAtOnceOnlyTheBar();
    void remoteId_data();
    void remoteId();
    void panic();
    void disk_data();
    void disk();
    void audio_data();
    void audio();
    void requests();
    void keys_data();
    void keys();
    void autoBarButtonFocusedOnMovement();
    void pictures();

private:
    // Shows the bar and waits until the main window has had its report.
    void showBar()
    {
        if (m_bar->isVisible())
            return;
        QSignalSpy reported(m_bar, SIGNAL(sg_showed(int,int,QRegion)));
        m_bar->show();
        QTRY_COMPARE(reported.count(), 1);
    }
    PropOsd *osd() { return static_cast<PropOsd *>(g_config->getgroup(IDX_PROP_OSD, 0)); }

    ShellFixture m_fx;
    TMain *m_main = nullptr;
    TInfo *m_bar = nullptr;
};

void TestInfoBar::builtAsMarksAndControls()
{
    for (int i = 0; i < TInfo::ButtonCount; ++i) {
        QVERIFY(m_bar->button(i));
        const bool mark = i == 0 || i == 1 || (i >= 4 && i <= 7);
        QCOMPARE(m_bar->button(i)->isEnabled(), !mark);
    }
    QCOMPARE(m_bar->button(7)->getState(), 1);
    // Live: playback buttons hidden, marks shown; the clock runs.
    QVERIFY(!m_bar->button(9)->isVisible());
    QVERIFY(m_bar->button(4)->isVisible());
    QVERIFY(!m_bar->dateText().isEmpty());
    QVERIFY(!m_bar->timeText().isEmpty());
}

void TestInfoBar::rate_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("quarter") << 0.25 << "X0.25";
    QTest::newRow("half") << 0.5 << "X0.5";
    QTest::newRow("minus half") << -0.5 << "X-0.5";
    QTest::newRow("minus quarter") << -0.25 << "X-0.25";
    QTest::newRow("play") << 1.0 << "X 1";
    QTest::newRow("double") << 2.0 << "X 2";
    QTest::newRow("fast backward") << -2.0 << "X -2";
    QTest::newRow("64") << 64.0 << "X 64";
    QTest::newRow("pause") << 0.0 << TString::textById(Str_Pause);
}

void TestInfoBar::rate()
{
    m_bar->setMode(1);
    QFETCH(double, rate);
    m_bar->updateRate(rate);
    QFETCH(QString, text);
    QCOMPARE(m_bar->rateText(), text);
}

// Live ignores playback feeds; back to live resets the rate and runs the
// clock at once.
void TestInfoBar::modes()
{
    m_bar->updateRate(4.0);
    QCOMPARE(m_bar->rateText(), TString::textById(Str_Pause));
    m_bar->updatePlayTime(2020, 1, 2, 3, 4, 5);
    QVERIFY(m_bar->dateText() != g_config->datestr(2020, 1, 2));

    m_bar->setMode(1);
    QCOMPARE(m_bar->isLive(), 0);
    QVERIFY(m_bar->button(9)->isVisible());
    QVERIFY(!m_bar->button(4)->isVisible());
    m_bar->updatePlayTime(2020, 1, 2, 3, 4, 5);
    QCOMPARE(m_bar->dateText(), g_config->datestr(2020, 1, 2));
    QCOMPARE(m_bar->timeText(), g_config->timestr(3, 4, 5));
    m_bar->updateDate(2021, 6, 7);
    QCOMPARE(m_bar->dateText(), g_config->datestr(2021, 6, 7));
    m_bar->updateClock();   // the device tick does not move a playback clock
    QCOMPARE(m_bar->dateText(), g_config->datestr(2021, 6, 7));
    m_bar->updateRate(4.0);

    m_bar->setMode(0);
    QCOMPARE(m_bar->isLive(), 1);
    QCOMPARE(m_bar->rateText(), TString::textById(Str_Pause));
    const QDate today = QDate::currentDate();
    QCOMPARE(m_bar->dateText(), g_config->datestr(today.year(), today.month(), today.day()));
    QVERIFY(!m_bar->button(9)->isVisible());
}

// Live mode shows the device's clock, the one the on-screen display shows;
// playback shows the playback position from the moment it begins, blank
// before the decoder has reported one.
void TestInfoBar::clockSources()
{
    {
        const ManualTick manualTick;
        const QDateTime device(QDate(2031, 5, 6), QTime(7, 8, 9));
        DalSysSetTime(device.toSecsSinceEpoch());
        m_bar->updateClock();
        QCOMPARE(m_bar->dateText(), g_config->datestr(2031, 5, 6));
        QCOMPARE(m_bar->timeText(), g_config->timestr(7, 8, 9));
    }

    memset(&g_api.m_decInfo, 0, sizeof g_api.m_decInfo);
    m_bar->setMode(1);
    QCOMPARE(m_bar->dateText(), QString());
    QCOMPARE(m_bar->timeText(), QString());
    m_bar->setMode(0);

    DecTimeInfo &t = g_api.m_decInfo.time;
    t.year = 2022;
    t.month = 3;
    t.day = 4;
    t.sec = 3723.5;
    m_bar->setMode(1);
    QCOMPARE(m_bar->dateText(), g_config->datestr(2022, 3, 4));
    QCOMPARE(m_bar->timeText(), g_config->timestr(1, 2, 3));
    memset(&g_api.m_decInfo, 0, sizeof g_api.m_decInfo);
}


void TestInfoBar::repaintsAtOnceOnlyTheBar_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("live clock") << 0;
    QTest::newRow("playback date and time") << 1;
}

// What the bar repaints at once, the clock every second and the playback
// time, paints the bar alone: its picture covers the bar whole, so the live
// view beneath it is not painted again.  What the window shows of the bar
// afterwards is what a whole paint of the bar shows, the new time over the
// bar's picture.
void TestInfoBar::repaintsAtOnceOnlyTheBar()
{
    QFETCH(int, mode);
    // The main window's own showing and hiding of the bar, which a show or
    // hide report of any window sets off 100 ms later, and the clock tick
    // wait until the check is done.
    const InfoBarAlone alone(m_main);
    // Nor does the video plane's next frame repaint the live view.
    const LiveFramesHeld frames(m_main);
    showBar();
    m_bar->setMode(mode);
    // The bar shows the time: the unit's clock live, the decoder's in playback.
    auto showTime = [this, mode](const QDateTime &t) {
        DalSysSetTime(t.toSecsSinceEpoch());
        if (mode == 0)
            m_bar->updateClock();
        else
            m_bar->updatePlayTime(t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                                  t.time().minute(), t.time().second());
    };
    showTime(QDateTime(QDate(2031, 5, 6), QTime(7, 8, 9)));
    QCoreApplication::processEvents();
    QVERIFY(m_bar->isVisible());
    {
        PaintWatch mainPaints(m_main);
        PaintWatch barPaints(m_bar);
        showTime(QDateTime(QDate(2032, 12, 28), QTime(23, 59, 58)));
        // A repaint of the main window asked for is seen too.
        QCoreApplication::processEvents();
        QCOMPARE(mainPaints.paints, 0);
        QVERIFY(barPaints.paints > 0);
    }
    // The window's backing store as the screen has it.
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(m_main->winId()).toImage()
                             .convertToFormat(QImage::Format_RGB32)
                             .copy(m_bar->geometry());
    const QImage whole = m_bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    m_bar->setMode(0);
    QCOMPARE(shown.size(), whole.size());
    QCOMPARE(shown, whole);
}

void TestInfoBar::remoteId_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("sel");
    QTest::addColumn<int>("idOn");
    QTest::addColumn<QString>("text");
    QTest::newRow("id and selection") << 3 << 7 << 1 << "ID:03 SEL:07";
    QTest::newRow("all remotes") << -1 << 7 << 1 << "ID:All SEL:07";
    QTest::newRow("three digits") << 12 << 250 << 1 << "ID:12 SEL:XX";
    QTest::newRow("four digits") << 2 << 1234 << 1 << "ID:02 SEL:X4";
    QTest::newRow("four digits, exactly 1000") << 2 << 1000 << 1 << "ID:02 SEL:X0";
    QTest::newRow("three digits, 999") << 2 << 999 << 1 << "ID:02 SEL:XX";
    QTest::newRow("negative selection") << 2 << -1 << 0 << "";
}

void TestInfoBar::remoteId()
{
    QFETCH(int, idOn);
    QFETCH(int, id);
    QFETCH(int, sel);
    QFETCH(QString, text);
    m_bar->updateId(1, id, sel);
    QCOMPARE(m_bar->idOn(), idOn);
    if (idOn)
        QCOMPARE(m_bar->idText(), text);
    QCOMPARE(m_bar->button(0)->isVisibleTo(m_bar), !idOn);
    m_bar->updateId(0, -1, -1);
    QVERIFY(m_bar->button(0)->isVisibleTo(m_bar));
}

void TestInfoBar::panic()
{
    m_bar->updatePanic(1);
    QCOMPARE(m_bar->idText(), QString("PANIC"));
    QVERIFY(!m_bar->button(0)->isVisibleTo(m_bar));
    // The id display ends while panic is on: still hidden.
    m_bar->updateId(0, -1, -1);
    QVERIFY(!m_bar->button(0)->isVisibleTo(m_bar));
    const QImage img = m_bar->grab().toImage();
    saveShot(m_bar, "info-panic");
    bool red = false;
    for (int x = 0; x < img.width() / 3 && !red; ++x)
        for (int y = 0; y < img.height() && !red; ++y)
            red = img.pixelColor(x, y) == QColor(255, 0, 0);
    QVERIFY(red);

    // Panic off while an id is shown keeps button 0 hidden.
    m_bar->updateId(1, 1, 1);
    m_bar->updatePanic(0);
    QVERIFY(!m_bar->button(0)->isVisibleTo(m_bar));
    m_bar->updateId(0, -1, -1);
    QVERIFY(m_bar->button(0)->isVisibleTo(m_bar));
}

void TestInfoBar::disk_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<int>("full");
    QTest::addColumn<double>("usage");
    QTest::addColumn<int>("hdddisp");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mark");
    const QString oldest = g_config->datestr(2024, 3, 9);
    // The usage is cut to one decimal, not rounded.
    QTest::newRow("usage") << QByteArray("HDD") << 0 << 42.29 << 0 << "42.2%" << 1;
    QTest::newRow("full") << QByteArray("HDD") << 1 << 99.0 << 0 << TString::textById(Str_Full) << 1;
    QTest::newRow("oldest date") << QByteArray("HDD") << 1 << 99.0 << 1 << oldest << 1;
    QTest::newRow("no disk") << QByteArray("No HDD") << 0 << 0.0 << 0 << "No HDD" << 2;
    QTest::newRow("not formatted") << QByteArray("Not Format") << 0 << 0.0 << 1 << "Not Format" << 2;
}

void TestInfoBar::disk()
{
    QFETCH(int, hdddisp);
    osd()->hdddisp = hdddisp;
    QFETCH(QByteArray, type);
    QFETCH(int, full);
    QFETCH(double, usage);
    m_bar->updateHdd(type, full, usage,
                     QDate(2024, 3, 9));
    QFETCH(QString, text);
    QCOMPARE(m_bar->hddText(), text);
    QFETCH(int, mark);
    QCOMPARE(m_bar->button(4)->getState(), mark);
    saveShot(m_bar, QStringLiteral("info-disk-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
}

void TestInfoBar::audio_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<QString>("text");
    const int videos = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0))->videos;
    QTest::newRow("first") << 0 << "1";
    QTest::newRow("last camera") << videos - 1 << QString::number(videos);
    QTest::newRow("past the cameras") << videos << "";
    QTest::newRow("off") << -1 << "";
}

void TestInfoBar::audio()
{
    QFETCH(QString, text);
    QFETCH(int, ch);
    m_bar->setAudioMark(ch);
    QCOMPARE(m_bar->audioText(), text);
    QCOMPARE(m_bar->button(8)->getState(), text.isEmpty() ? 2 : 1);
}

void TestInfoBar::requests()
{
    QSignalSpy spy(m_bar, SIGNAL(sg_request(int)));
    for (int id : {-1, 0, 1, 2, 3, 7, 8, 16, 17, 40})
        m_bar->sl_btnclicked(id, 0);
    QList<int> sent;
    for (const auto &args : spy)
        sent << args.at(0).toInt();
    QCOMPARE(sent, (QList<int>{0, 1, 2, 3, 8, 16}));

    // A click on a mark sends nothing; on the split button it does.  (The
    // main window's split request above has hidden the bar.)
    spy.clear();
    m_bar->show();
    QTest::mouseClick(m_bar->button(5), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QTest::mouseClick(m_bar->button(2), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(Btn_Split));
}

void TestInfoBar::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("request");
    QTest::newRow("FB") << int(Qt::Key_F24) << int(Btn_Rew);
    QTest::newRow("PB") << int(Qt::Key_F25) << int(Btn_RevPlay);
    QTest::newRow("SB") << int(Qt::Key_F27) << int(Btn_SlowRev);
    QTest::newRow("STILL") << int(Qt::Key_Pause) << int(Btn_Pause);
    QTest::newRow("SF") << int(Qt::Key_F28) << int(Btn_SlowFwd);
    QTest::newRow("PLAY") << int(Qt::Key_Play) << int(Btn_Play);
    QTest::newRow("FF") << int(Qt::Key_F26) << int(Btn_Ff);
    QTest::newRow("STOP") << int(Qt::Key_Stop) << int(Btn_Stop);
    QTest::newRow("Return ignored") << int(Qt::Key_Return) << -1;
    QTest::newRow("digit ignored") << int(Qt::Key_5) << -1;
}

// Playback keys send their request in live mode too.
void TestInfoBar::keys()
{
    QSignalSpy spy(m_bar, SIGNAL(sg_request(int)));
    QFETCH(int, key);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(m_bar, &press);
    QFETCH(int, request);
    QCOMPARE(spy.count(), request < 0 ? 0 : 1);
    if (request >= 0)
        QCOMPARE(spy.at(0).at(0).toInt(), request);
}

// In `auto` mode the bar comes up where the moving pointer is.  The button
// that comes under the pointer takes the focus at the pointer's next
// movement, not by coming under it.
void TestInfoBar::autoBarButtonFocusedOnMovement()
{
    const InfoBarAlone alone(m_main);
    alone.ib->on = 0;
    alone.ib->autoHide = 1;
    // Nothing else open: the bar comes up only then.
    for (int id = ID_WND_MSG; id <= ID_WND_AUDIO; ++id)
        if (id != ID_WND_INFO)
            m_main->m_wnd[id]->hide();
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(m_main);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_main));
    m_bar->hideWnd();
    QCoreApplication::processEvents();
    QVERIFY(!m_bar->isVisible());
    TButton *under = nullptr;
    for (int i = 0; i < TInfo::ButtonCount && !under; ++i)
        if (m_bar->button(i)->isVisibleTo(m_bar) && m_bar->button(i)->isEnabled())
            under = m_bar->button(i);
    QVERIFY(under);
    const QPoint at = m_main->mapToGlobal(m_bar->geometry().topLeft() + under->geometry().center());
    QTest::mouseMove(m_main, m_main->mapFromGlobal(at));
    QCOMPARE(QCursor::pos(), at);

    // The tick sees the pointer over the bar's place and shows the bar.
    m_main->sl_fromDvr(SIG_IO_TIME, 0, int(DalSimClock()));
    QTRY_VERIFY(m_bar->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(m_main->childAt(m_main->mapFromGlobal(at)), static_cast<QWidget *>(under));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget *>(m_main));
    QVERIFY(!under->hasFocus());

    QTest::mouseMove(m_main, m_main->mapFromGlobal(at) + QPoint(1, 0));
    QTRY_VERIFY(under->hasFocus());
    QCOMPARE(under->m_look, 1);

    // As the other rows have it: the bar shown, the pointer away from it.
    QTest::mouseMove(m_main, QPoint(10, 10));
    m_bar->show();
}

void TestInfoBar::pictures()
{
    m_bar->setAudioMark(2);
    m_bar->updateHdd("HDD", 0, 37.5, QDate(2024, 1, 1));
    saveShot(m_bar, "info-live");
    m_bar->updateId(1, 3, 7);
    saveShot(m_bar, "info-remote-id");
    m_bar->updateId(0, -1, -1);
    m_bar->setMode(1);
    m_bar->updatePlayTime(2024, 5, 6, 7, 8, 9);
    m_bar->updateRate(-0.25);
    saveShot(m_bar, "info-playback");
    sendKey(m_bar, Qt::Key_Right);
    saveShot(m_bar, "info-playback-focus");
    m_bar->setMode(0);
}

DVR_TEST_MAIN(TestInfoBar)
#include "tst_infobar.moc"
