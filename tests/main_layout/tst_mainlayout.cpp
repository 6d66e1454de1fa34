// Live layouts and pages, the layout thread, the camera sequence, the event
// pop-up, live audio and the info bar's show rules of the main window.
#include "layoutfixture.h"
#include "manualtick.h"
#include "messagesink.h"

#include "taudiownd.h"
#include "tinfo.h"
#include "tmain-live.h"
#include "tptzwnd.h"
#include "tsearchwnd.h"
#include "testmain.h"

class TestMainLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_main = m_fx.start();
        QVERIFY(m_main);
        QCOMPARE(g_api.m_numLayout, 7);
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    void init()
    {
        for (int i = 0; i < PROP_MAX_CH; ++i)
            g_api.m_chOrder[i] = i;
        m_main->stopSequence();
        m_main->m_popupCh = -1;
        m_main->m_popupCount = 0;
        m_main->m_audioCh = -1;
        for (int id : {ID_WND_PTZ, ID_WND_ZOOM, ID_WND_SETUP})
            m_main->m_wnd[id]->hide();
        m_fx.settle();
    }

    void changeLayout_data();
    void changeLayout();
    void showLayout_data();
    void showLayout();
    void layoutChangeResetsZoom();
    void lastRequestWins();
    void modeChangeWaitsForTheLayoutThread();
    void seqKeyPagesOnAndResetsZoom();
    void searchSeqPagesOn_data();
    void searchSeqPagesOn();
    void sequenceStartsOnlyWithPages();
    void sequenceSkipsLostCamera();
    void popupFollowsEventAndTimesOut();
    void popupMovesToSecondCamera();
    void popupEndsWhenNotAllowed();
    void popupFlagOffOrNoCamera();
    void audioFollowsShownCamera_data();
    void audioFollowsShownCamera();
    void setAudioOutOutOfRange();
    void audioFromSettings_data();
    void audioFromSettings();
    void infoBarRules_data();
    void infoBarRules();
    void showReportsKeepRegions();
    void renderedFrameAfterLayoutChange();

private:
    // The audio bar's chosen cell: the channel + 1, 0 for off.
    int audioBarCell() const
    {
        TAudioWnd *bar = qobject_cast<TAudioWnd *>(m_main->m_wnd[ID_WND_AUDIO]);
        return bar ? bar->m_cur : -100;
    }
    PropAlarmOut &popupRecord(int copy)
    {
        const PropDevices *dev = LayoutFixture::group<PropDevices>(IDX_PROP_DEVICES, 1);
        return LayoutFixture::group<PropAlarm>(IDX_PROP_ALARM, copy)->outputs[dev->alarmouts - 2];
    }

    LayoutFixture m_fx;
    TMain *m_main = nullptr;
};

// Layout ids of the simulated board: 1 one cell, 2 four, 4 nine, 9 sixteen.
void TestMainLayout::changeLayout_data()
{
    QTest::addColumn<int>("fromLayout");
    QTest::addColumn<int>("fromSw");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("wantLayout");
    QTest::addColumn<int>("wantSw");
    QTest::newRow("layout and page") << 9 << 0 << 2 << 3 << 2 << 3;
    QTest::newRow("next page") << 2 << 1 << 2 << -1 << 2 << 2;
    QTest::newRow("next page wraps") << 2 << 3 << 2 << -1 << 2 << 0;
    QTest::newRow("nine cells, two pages") << 4 << 1 << 4 << -1 << 4 << 0;
    QTest::newRow("other layout keeps the page") << 2 << 1 << 4 << -1 << 4 << 1;
    QTest::newRow("page beyond the last") << 2 << 0 << 4 << 5 << 4 << 0;
    QTest::newRow("camera's page") << 2 << 0 << -1 << 9 << 2 << 2;
    QTest::newRow("nothing asked") << 2 << 2 << -1 << -1 << 2 << 2;
}

void TestMainLayout::changeLayout()
{
    QFETCH(int, fromLayout);
    QFETCH(int, fromSw);
    QFETCH(int, layout);
    QFETCH(int, num);
    QFETCH(int, wantLayout);
    QFETCH(int, wantSw);
    m_fx.showNow(fromLayout, fromSw);
    m_main->sl_fromSplit(layout, num);
    m_fx.settle();
    QCOMPARE(g_api.m_layout, wantLayout);
    QCOMPARE(g_api.m_sw, wantSw);
    // The output shows the page's cameras.
    const QVector<int> cams = LayoutFixture::cells();
    const int cells = TDVRAPI::numLayoutCam(wantLayout);
    QCOMPARE(cams.size(), cells);
    for (int i = 0; i < cells; ++i)
        QCOMPARE(cams[i], (wantSw * cells + i) % 16);
}

void TestMainLayout::showLayout_data()
{
    QTest::addColumn<int>("fromLayout");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<int>("wantLayout");
    QTest::addColumn<int>("wantSw");
    QTest::newRow("camera alone") << 9 << 1 << 5 << false << 1 << 5;
    QTest::newRow("camera in nine cells") << 9 << 4 << 12 << false << 4 << 1;
    QTest::newRow("page n of the layout") << 2 << -1 << 3 << false << 2 << 3;
    QTest::newRow("same again") << 2 << -1 << -1 << false << 2 << 0;
    // Camera 3 sits at the first display position.
    QTest::newRow("by channel order") << 9 << 1 << 3 << true << 1 << 0;
}

void TestMainLayout::showLayout()
{
    QFETCH(int, fromLayout);
    QFETCH(int, layout);
    QFETCH(int, n);
    QFETCH(bool, swapped);
    QFETCH(int, wantLayout);
    QFETCH(int, wantSw);
    if (swapped)
        qSwap(g_api.m_chOrder[0], g_api.m_chOrder[3]);
    m_fx.showNow(fromLayout, 0);
    m_main->showLayout(layout, n);
    m_fx.settle();
    QCOMPARE(g_api.m_layout, wantLayout);
    QCOMPARE(g_api.m_sw, wantSw);
    if (wantLayout == 1)
        QCOMPARE(LayoutFixture::cells().value(0), g_api.chAtPos(wantSw));
}

void TestMainLayout::layoutChangeResetsZoom()
{
    m_main->m_zoomRatio = 2.5;
    m_main->m_ptStart = QPoint(10, 10);
    m_main->m_ptEnd = QPoint(200, 200);
    m_main->m_rubberRect = QRect(10, 10, 100, 100);
    m_main->changeLayout(2, 1);
    QCOMPARE(m_main->m_zoomRatio, 1.0);
    QCOMPARE(m_main->m_ptStart, m_main->m_ptEnd);
    QVERIFY(m_main->m_rubberRect.isEmpty());
    m_fx.settle();
}

// Requests made while a change runs are not lost: the last one is on
// screen, whatever the timing.
void TestMainLayout::lastRequestWins()
{
    m_fx.showNow(9, 0);
    const int before = m_main->m_splitTh->doneCount();
    for (int i = 0; i < 40; ++i)
        m_main->startSplit(i % 2 ? 2 : 4, i % 4 % 2, -1);
    m_main->startSplit(2, 3, -1);
    QCOMPARE(m_main->m_splitTh->lastLayout(), 2);
    QCOMPARE(m_main->m_splitTh->lastSw(), 3);
    m_fx.settle();
    QCOMPARE(g_api.m_layout, 2);
    QCOMPARE(g_api.m_sw, 3);
    QVERIFY(m_main->m_splitTh->doneCount() > before);
    QCOMPARE(LayoutFixture::cells(), QVector<int>({12, 13, 14, 15}));
}

namespace {

MessageSink s_lines;
QtMessageHandler s_previous = nullptr;

void keepLine(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (msg.contains(QLatin1String("DalVoutSetLayout(")) || msg.contains(QLatin1String("TDVRAPI::setMode")))
        s_lines.append(msg);
    if (s_previous)
        s_previous(type, context, msg);
}

} // namespace

// The layout thread reads the live or search mode as it draws: leaving for
// the live view while a layout change runs changes the mode only after the
// change is on the output.
void TestMainLayout::modeChangeWaitsForTheLayoutThread()
{
    m_fx.showNow(9, 0);
    m_fx.settle();
    s_lines.clear();
    s_previous = qInstallMessageHandler(keepLine);
    m_main->startSplit(4, 1, -1);
    m_main->goLive();
    m_fx.settle();
    qInstallMessageHandler(s_previous);
    const QStringList lines = s_lines.lines();
    QVERIFY(lines.size() >= 2);
    QVERIFY2(lines.at(0).contains(QLatin1String("DalVoutSetLayout( 4 )")), qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY(lines.at(1).contains(QLatin1String("TDVRAPI::setMode")));
    QCOMPARE(g_api.m_layout, 4);
}

// The SEQ key: the next page of the current layout, round to the first,
// through the layout thread even while it is busy; a zoom band is dropped.
void TestMainLayout::seqKeyPagesOnAndResetsZoom()
{
    m_fx.showNow(2, 2);
    m_main->m_zoomRatio = 2.0;
    m_main->m_ptStart = QPoint(10, 10);
    m_main->m_ptEnd = QPoint(200, 200);
    m_main->m_rubberRect = QRect(10, 10, 100, 100);
    m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_F34);
    m_main->routeKey(SIG_IO_KEY, 2, Qt::Key_F34);
    QCOMPARE(m_main->m_zoomRatio, 1.0);
    QCOMPARE(m_main->m_ptStart, m_main->m_ptEnd);
    QVERIFY(m_main->m_rubberRect.isEmpty());
    m_fx.settle();
    QCOMPARE(g_api.m_sw, 3);
    QCOMPARE(LayoutFixture::cells(), QVector<int>({12, 13, 14, 15}));

    // Pressed again and again: round to the first page and on.
    for (int i = 0; i < 20; ++i) {
        m_main->routeKey(SIG_IO_KEY, 1, Qt::Key_F34);
        m_main->routeKey(SIG_IO_KEY, 2, Qt::Key_F34);
        m_fx.settle();
        QCOMPARE(g_api.m_sw, i % 4);
    }
}

// SEQ from the search window: the next page of the current layout, round
// to the first, with the zoom band dropped; a layout of one page is left
// as it is, zoom and all, and the layout thread is not asked.
void TestMainLayout::searchSeqPagesOn_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("fromSw");
    QTest::addColumn<int>("wantSw");   // -1: nothing happens
    QTest::newRow("sixteen cells, one page") << 9 << 0 << -1;
    QTest::newRow("four cells, next page") << 2 << 1 << 2;
    QTest::newRow("four cells, last page wraps") << 2 << 3 << 0;
    QTest::newRow("nine cells, two pages") << 4 << 1 << 0;
}

void TestMainLayout::searchSeqPagesOn()
{
    QFETCH(int, layout);
    QFETCH(int, fromSw);
    QFETCH(int, wantSw);
    m_fx.showNow(layout, fromSw);
    const int runs = m_main->m_splitTh->doneCount();
    const QRect band(10, 10, 100, 100);
    const auto unzoom = qScopeGuard([this] { m_main->resetZoom(); });
    m_main->m_zoomRatio = 2.0;
    m_main->m_ptStart = QPoint(10, 10);
    m_main->m_ptEnd = QPoint(200, 200);
    m_main->m_rubberRect = band;

    m_main->sl_fromSearch(TSearchWnd::Act_NextSplit, nullptr);
    if (wantSw < 0) {
        QCOMPARE(m_main->m_zoomRatio, 2.0);
        QCOMPARE(m_main->m_ptStart, QPoint(10, 10));
        QCOMPARE(m_main->m_ptEnd, QPoint(200, 200));
        QCOMPARE(m_main->m_rubberRect, band);
        QVERIFY(!m_main->m_splitTh->busy());
    } else {
        QCOMPARE(m_main->m_zoomRatio, 1.0);
        QCOMPARE(m_main->m_ptStart, m_main->m_ptEnd);
        QVERIFY(m_main->m_rubberRect.isEmpty());
    }
    m_fx.settle();
    QCOMPARE(m_main->m_splitTh->doneCount(), runs + (wantSw < 0 ? 0 : 1));
    QCOMPARE(g_api.m_layout, layout);
    QCOMPARE(g_api.m_sw, wantSw < 0 ? fromSw : wantSw);
}

void TestMainLayout::sequenceStartsOnlyWithPages()
{
    // Sixteen cells show every camera: nothing to cycle.
    m_fx.showNow(9, 0);
    m_main->seqLayout(0);
    QCOMPARE(m_main->m_seqOn, 0);

    PropDisplay *disp = LayoutFixture::group<PropDisplay>(IDX_PROP_DISPLAY, 1);
    disp->seqdur = 2;
    m_fx.showNow(2, 0);
    m_main->m_seqCount = 7;
    m_main->seqLayout(0);
    QCOMPARE(m_main->m_seqOn, 1);
    QCOMPARE(m_main->m_seqCount, 0);
    QCOMPARE(m_main->m_nMainSeqDur, g_config->getvaluefromindex(IDX_DATA_DWELL_SEC, 2));
    QVERIFY(m_main->m_nMainSeqDur >= 1);
    // The same request again stops it.
    m_main->seqLayout(0);
    QCOMPARE(m_main->m_seqOn, 0);
}

// The sequence's step passes over a camera without signal when the display
// skips lost cameras, and shows it when it does not.
void TestMainLayout::sequenceSkipsLostCamera()
{
    PropDisplay *disp = LayoutFixture::group<PropDisplay>(IDX_PROP_DISPLAY, 1);
    const int skip = disp->skip_vloss;
    PropAlarmOut &rec = popupRecord(1);
    const int popup = rec.vlossOn[1];
    rec.vlossOn[1] = 0;
    DalSimVideoLoss(1, 1);
    QVERIFY(DalSimWaitIdle());
    QTRY_VERIFY(g_api.isChMasked(1));

    // One sequence step through the device tick, stopped right after so
    // that no further tick moves on.
    const auto step = [this] {
        m_main->seqLayout(0);
        QCOMPARE(m_main->m_seqOn, 1);
        m_main->m_seqCount = m_main->m_nMainSeqDur - 1;
        m_main->sl_fromDvr(SIG_IO_TIME, 0, 1000);
        m_main->stopSequence();
        m_fx.settle();
    };
    for (int skipLost : {1, 0}) {
        disp->skip_vloss = skipLost;
        m_fx.showNow(1, 0);
        step();
        QCOMPARE(g_api.m_sw, skipLost ? 2 : 1);
    }

    DalSimVideoLoss(1, 0);
    QVERIFY(DalSimWaitIdle());
    QTRY_VERIFY(!g_api.isChMasked(1));
    disp->skip_vloss = skip;
    rec.vlossOn[1] = popup;
}

// A motion pop-up: the camera alone while the motion lasts and the
// configured time after it, then the layout from before.
void TestMainLayout::popupFollowsEventAndTimesOut()
{
    PropAlarmOut &rec = popupRecord(1);
    rec.motionOn[6] = 1;
    rec.dur = 0;
    const int dur = g_config->getvaluefromindex(IDX_DATA_ALARM_DUR, 0);
    QVERIFY(dur > 0);
    m_fx.showNow(4, 1);

    m_main->eventPopup(SIG_VIN_MD, 6, 1);
    QCOMPARE(m_main->m_popupCh, 6);
    QCOMPARE(m_main->m_popupCount, 31536000);
    m_fx.settle();
    QCOMPARE(g_api.m_layout, 1);
    QCOMPARE(g_api.m_sw, g_api.posOfCh(6));
    // Still active: the ticks do not end it.
    for (int i = 0; i < 5; ++i)
        m_main->popupTick();
    QCOMPARE(m_main->m_popupCh, 6);

    m_main->eventPopup(SIG_VIN_MD, 6, 0);
    QCOMPARE(m_main->m_popupCount, dur);
    for (int i = 0; i < dur - 1; ++i)
        m_main->popupTick();
    QCOMPARE(m_main->m_popupCh, 6);
    m_main->popupTick();
    QCOMPARE(m_main->m_popupCh, -1);
    m_fx.settle();
    QCOMPARE(g_api.m_layout, 4);
    QCOMPARE(g_api.m_sw, 1);
    rec.motionOn[6] = 0;
}

void TestMainLayout::popupMovesToSecondCamera()
{
    PropAlarmOut &rec = popupRecord(1);
    rec.sensorOn[2] = 1;
    rec.vlossOn[15] = 1;
    m_fx.showNow(2, 2);
    m_main->eventPopup(SIG_IO_SENSOR, 2, 1);
    m_fx.settle();
    // Camera 16 loses its signal during the pop-up.
    m_main->eventPopup(SIG_VIN_VL, 15, 1);
    m_fx.settle();
    QCOMPARE(m_main->m_popupCh, 15);
    QCOMPARE(g_api.m_layout, 1);
    QCOMPARE(g_api.m_sw, 15);
    QCOMPARE(m_main->m_prevLayout, 2);
    QCOMPARE(m_main->m_prevSw, 2);
    m_main->m_popupCount = 1;
    m_main->popupTick();
    m_fx.settle();
    QCOMPARE(g_api.m_layout, 2);
    QCOMPARE(g_api.m_sw, 2);
    rec.sensorOn[2] = 0;
    rec.vlossOn[15] = 0;
}

// The PTZ window, the zoom window or setup end a pop-up on the next tick,
// the layout staying as it is.
void TestMainLayout::popupEndsWhenNotAllowed()
{
    PropAlarmOut &rec = popupRecord(1);
    rec.txtinOn[4] = 1;
    for (int id : {ID_WND_PTZ, ID_WND_ZOOM, ID_WND_SETUP}) {
        m_fx.showNow(2, 0);
        m_main->eventPopup(SIG_POS_TEXTIN, 4, 1);
        m_fx.settle();
        QCOMPARE(g_api.m_layout, 1);
        m_main->m_wnd[id]->show();
        QVERIFY(!m_main->popupAllowed());
        // No new pop-up either.
        m_main->eventPopup(SIG_POS_TEXTIN, 4, 1);
        m_main->popupTick();
        QCOMPARE(m_main->m_popupCh, -1);
        QCOMPARE(m_main->m_popupCount, 0);
        m_fx.settle();
        QCOMPARE(g_api.m_layout, 1);
        m_main->m_wnd[id]->hide();
    }
    rec.txtinOn[4] = 0;
}

void TestMainLayout::popupFlagOffOrNoCamera()
{
    PropAlarmOut &rec = popupRecord(1);
    memset(rec.motionOn, 0, sizeof rec.motionOn);
    rec.motionOn[3] = 1;
    m_fx.showNow(9, 0);
    m_main->eventPopup(SIG_VIN_MD, 5, 1);     // flag off
    m_main->eventPopup(SIG_VIN_MD, 16, 1);    // no such camera
    m_main->eventPopup(SIG_VIN_MD, -1, 1);
    m_main->eventPopup(SIG_IO_TIME, 3, 1);    // no pop-up kind
    m_main->eventPopup(SIG_VIN_MD, 3, 0);     // inactive, none showing
    m_fx.settle();
    QCOMPARE(m_main->m_popupCh, -1);
    QCOMPARE(g_api.m_layout, 9);
    rec.motionOn[3] = 0;
}

namespace {

// The layout thread stands where it puts its layout on the main output,
// before the layout and page are stored, until this goes (also after a
// failed check).  Only while the clock ticks by hand: the spot output's
// sequence, on the tick, would take the hold in its place.
struct LayoutChangeHeld {
    LayoutChangeHeld() { DalSimHoldCall("DalVoutSetLayout"); }
    ~LayoutChangeHeld() { DalSimReleaseCall(); }
    // The thread stands there, with the layout `layout`.
    bool standsAt(int layout) const
    {
        return DalSimWaitHeld(10000)
            && DalSimLastArgs("DalVoutSetLayout").rfind("out:0 lay:" + std::to_string(layout) + " ", 0) == 0;
    }
};

} // namespace

// Showing a camera alone makes it the live audio channel while audio is
// on; off stays off.  Driven by the pop-up and the tick alone: the audio
// follows the layout the pop-up asks for, not the one the output still
// shows while the layout thread works, both when the camera pops up and
// when the layout comes back; the layout thread is held before the output
// changes while the audio is checked.  Back to a split the channel stays;
// back to a camera alone it is that camera again.
void TestMainLayout::audioFollowsShownCamera_data()
{
    QTest::addColumn<int>("fromLayout");
    QTest::addColumn<int>("fromSw");
    QTest::addColumn<int>("audio");
    QTest::addColumn<int>("shownAudio");
    QTest::addColumn<int>("backAudio");
    // Camera 16 loses its signal; four cells show cameras 9 to 12.
    QTest::newRow("split, audio on camera 1") << 2 << 2 << 0 << 15 << 15;
    QTest::newRow("split, audio off") << 2 << 2 << -1 << -1 << -1;
    QTest::newRow("camera 4 alone, heard") << 1 << 3 << 3 << 15 << 3;
    QTest::newRow("camera 4 alone, audio off") << 1 << 3 << -1 << -1 << -1;
}

void TestMainLayout::audioFollowsShownCamera()
{
    QFETCH(int, fromLayout);
    QFETCH(int, fromSw);
    QFETCH(int, audio);
    QFETCH(int, shownAudio);
    QFETCH(int, backAudio);
    const int cam = 15;
    // Only the row's own ticks count the pop-up down.
    const ManualTick manualTick;
    QVERIFY(DalSimWaitIdle());
    QCoreApplication::processEvents();
    PropAlarmOut &rec = popupRecord(1);
    rec.vlossOn[cam] = 1;
    const auto flagOff = qScopeGuard([&rec] { rec.vlossOn[cam] = 0; });
    rec.dur = 0;
    const int dur = g_config->getvaluefromindex(IDX_DATA_ALARM_DUR, 0);
    QVERIFY(dur > 0);
    m_fx.showNow(fromLayout, fromSw);
    m_main->setAudioOut(audio);
    QCOMPARE(m_main->m_audioCh, audio);

    // Heard: the channel, the device's output, the info bar's mark and the
    // audio bar's cell.
    TInfo *info = qobject_cast<TInfo *>(m_main->m_wnd[ID_WND_INFO]);
    QVERIFY(info);
    const auto heard = [this, info](int ch) {
        QCOMPARE(m_main->m_audioCh, ch);
        QCOMPARE(DalSimLastArgs("DalAoutSet"), "ch:" + std::to_string(ch));
        QCOMPARE(info->audioText(), ch >= 0 ? QString::number(ch + 1) : QString());
        QCOMPARE(audioBarCell(), ch + 1);
    };
#define HEARD(ch) do { heard(ch); if (QTest::currentTestFailed()) return; } while (0)

    {
        const LayoutChangeHeld held;
        m_main->eventPopup(SIG_VIN_VL, cam, 1);
        QVERIFY(held.standsAt(1));
        QCOMPARE(g_api.m_layout, fromLayout);
        QCOMPARE(g_api.m_sw, fromSw);
        HEARD(shownAudio);
    }
    m_fx.settle();
    QCOMPARE(m_main->m_popupCh, cam);
    QCOMPARE(g_api.m_layout, 1);
    QCOMPARE(g_api.m_sw, g_api.posOfCh(cam));
    HEARD(shownAudio);
    // The whole pop-up long.
    for (int i = 0; i < 3; ++i) {
        m_main->popupTick();
        HEARD(shownAudio);
    }
    m_main->eventPopup(SIG_VIN_VL, cam, 0);
    for (int i = 0; i < dur - 1; ++i)
        m_main->popupTick();
    HEARD(shownAudio);

    {
        const LayoutChangeHeld held;
        m_main->popupTick();
        QCOMPARE(m_main->m_popupCh, -1);
        QVERIFY(held.standsAt(fromLayout));
        QCOMPARE(g_api.m_layout, 1);
        QCOMPARE(g_api.m_sw, g_api.posOfCh(cam));
        HEARD(backAudio);
    }
    m_fx.settle();
    QCOMPARE(g_api.m_layout, fromLayout);
    QCOMPARE(g_api.m_sw, fromSw);
    HEARD(backAudio);
#undef HEARD
}

// A channel that is no camera changes nothing.
void TestMainLayout::setAudioOutOutOfRange()
{
    m_main->setAudioOut(3);
    m_main->setAudioOut(16);
    m_main->setAudioOut(-2);
    QCOMPARE(m_main->m_audioCh, 3);
}

void TestMainLayout::audioFromSettings_data()
{
    QTest::addColumn<int>("outIndex");
    QTest::addColumn<int>("current");
    QTest::newRow("off") << 0 << 4;
    QTest::newRow("first camera") << 1 << -1;
    QTest::newRow("fifth camera") << 5 << 2;
}

void TestMainLayout::audioFromSettings()
{
    QFETCH(int, outIndex);
    QFETCH(int, current);
    m_fx.showNow(9, 0);
    PropAudio *audio = LayoutFixture::group<PropAudio>(IDX_PROP_AUDIO, 1);
    audio->out = outIndex;
    m_main->m_audioCh = current;
    m_main->updateAudioOut(1, 1);
    const int want = g_config->getvaluefromindex(IDX_DATA_AUDIO_CH, outIndex);
    QCOMPARE(m_main->m_audioCh, want < 16 ? want : -1);
    QCOMPARE(audioBarCell(), m_main->m_audioCh + 1);
    // Without the settings an unset channel stays off.
    m_main->m_audioCh = -1;
    m_main->updateAudioOut(1, 0);
    QCOMPARE(m_main->m_audioCh, -1);
}

void TestMainLayout::infoBarRules_data()
{
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("autoHide");
    QTest::addColumn<QPoint>("mouse");
    QTest::addColumn<int>("force");
    QTest::addColumn<bool>("shown");
    QTest::newRow("never") << 0 << 0 << QPoint(10, 10) << 1 << false;
    QTest::newRow("always") << 1 << 0 << QPoint(10, 10) << 0 << true;
    QTest::newRow("auto, pointer away") << 0 << 1 << QPoint(10, 10) << 0 << false;
    QTest::newRow("auto, forced") << 0 << 1 << QPoint(10, 10) << 1 << true;
    QTest::newRow("auto, pointer on the bar") << 0 << 1 << QPoint(640, 700) << 0 << true;
    QTest::newRow("auto, pointer at the bottom") << 0 << 1 << QPoint(5, 720) << 0 << true;
}

void TestMainLayout::infoBarRules()
{
    QFETCH(int, on);
    QFETCH(int, autoHide);
    QFETCH(QPoint, mouse);
    QFETCH(int, force);
    QFETCH(bool, shown);
    const InfoBarAlone alone(m_main);
    alone.ib->on = on;
    alone.ib->autoHide = autoHide;
    QWidget *bar = m_main->m_wnd[ID_WND_INFO];
    m_main->m_infoRect = QRect(bar->x(), bar->y(), bar->width(), 720 - bar->y());
    m_main->m_lastMousePos = mouse;
    bar->hide();
    m_main->showInfoBar(1, force);
    QCOMPARE(bar->isVisible(), shown);
    QCOMPARE(m_main->m_infoAutoHidden, shown ? 0 : 1);
    m_main->showInfoBar(0, 0);
    QVERIFY(!bar->isVisible());
    QCOMPARE(m_main->m_infoAutoHidden, 1);
}

void TestMainLayout::showReportsKeepRegions()
{
    TDefWnd *ptz = qobject_cast<TDefWnd *>(m_main->m_wnd[ID_WND_PTZ]);
    TDefWnd *bar = qobject_cast<TDefWnd *>(m_main->m_wnd[ID_WND_INFO]);
    const InfoBarAlone alone(m_main);
    bar->hideWnd();
    m_main->m_regions[ID_WND_INFO] = QRegion();
    bar->show();
    QTRY_VERIFY(!m_main->m_regions[ID_WND_INFO].isEmpty());
    QVERIFY(m_main->m_regions[ID_WND_INFO].boundingRect().intersects(bar->geometry()));
    bar->hideWnd();
    QTRY_VERIFY(m_main->m_regions[ID_WND_INFO].isEmpty());
    QVERIFY(!bar->isVisible());
    // The PTZ window never keeps a region, once its show is reported.
    QSignalSpy reported(ptz, SIGNAL(sg_showed(int,int,QRegion)));
    ptz->show();
    QTRY_VERIFY(!reported.isEmpty());
    QCoreApplication::processEvents();
    QVERIFY(m_main->m_regions[ID_WND_PTZ].isEmpty());
    ptz->hide();
}

// The main window's frame after a layout change: the simulated video of the
// page's cameras in their cells.
void TestMainLayout::renderedFrameAfterLayoutChange()
{
    m_fx.showNow(9, 0);
    m_main->changeLayout(2, 1);
    m_fx.settle();
    // A loaded machine may paint the new layout a frame late.
    const QPoint probes[] = {{100, 120}, {740, 120}, {100, 480}, {740, 480}};
    auto shown = [&] {
        const QImage frame = m_main->grab().toImage();
        for (int i = 0; i < 4; ++i) {
            if ((frame.pixel(probes[i]) & 0xffffff) != DalSimCameraColor(4 + i))
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(shown(), 5000);
    saveShot(m_main, QStringLiteral("layout-4-page-2"));

    m_main->changeLayout(1, 9);
    m_fx.settle();
    const QImage single = m_main->grab().toImage();
    QCOMPARE(single.pixel(100, 120) & 0xffffff, DalSimCameraColor(9));
}

DVR_TEST_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
