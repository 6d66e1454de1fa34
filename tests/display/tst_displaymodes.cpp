// Live display modes, freeze, the zoom and PIP views, the output resolution
// and the spot sequence, seen through the simulated library; a rendered
// frame of the zoom and PIP views on the video plane.
//
// The simulated board: 16 cameras, output resolutions 1280x720, 1920x1080,
// 1024x768, 1280x1024; layouts 1 (one cell), 2 (4), 5 (1 + 7), 10 (1 + 12),
// 4 (9), 11 (2 + 8), 9 (16).
#include "displayfixture.h"

#include "edition.h"
#include "qwsscreen.h"
#include "tres.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include "testmain.h"

namespace {

int messagesOf(const QSignalSpy &spy, int type)
{
    int n = 0;
    for (const QList<QVariant> &m : spy)
        n += m.at(0).toInt() == type;
    return n;
}

QRgb at(const QImage &img, int x, int y)
{
    return img.pixel(x, y) & 0xffffff;
}

QImage plane(QSize size = QSize(1280, 720))
{
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::black);
    DalSimVplaneRender(0, frame.bits(), frame.width(), frame.height(), frame.bytesPerLine());
    return frame;
}

// The plane a moment later: the simulated clock a second on (the cells'
// clocks) and the bars' clock at least 120 ms on (a bar crosses a cell of
// the 16 at 1280x720 in 4 s: 9 pixels or more).
QImage planeLater(QSize size = QSize(1280, 720))
{
    QElapsedTimer wall;
    wall.start();
    DalSysSetTime(DalSimClock() + 1);
    while (wall.elapsed() < 120)
        QThread::msleep(10);
    return plane(size);
}

// What ends a frozen picture, or leaves it frozen.
enum FreezeEnd {
    NothingEnds,
    Resume,
    OtherLayout,
    OtherPage,
    ZoomView,
    ZoomViewLeft,
    DigitalZoom,
    PlaybackAndBack,
    OutputResolution,
    OsdBuiltAgain,
};

} // namespace

class TestDisplayModes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setMode_data();
    void setMode();
    void playbackAgainSendsNothing();
    void liveTitlesAfterPlayback();
    void searchKindTitles_data();
    void searchKindTitles();
    void freezeAndResume();
    void frozenPictureStandsStill_data();
    void frozenPictureStandsStill();
    void zoomView();
    void pipWindow();
    void pipWithFullOsdAlpha();
    void edition4MirrorsOnOutput2();
    void changeDisplay_data();
    void changeDisplay();
    void spotSetdevice_data();
    void spotSetdevice();
    void spotSequence_data();
    void spotSequence();
    void spotDwellAndAlarmReset();
    void spotPopup();
    void renderedZoomAndPip();
    void viewWindowPlacesTheLayout();
    void noPictureFollowsDecoder_data();
    void noPictureFollowsDecoder();

private:
    std::unique_ptr<DisplayFixture> m_fx;
};

void TestDisplayModes::init()
{
    m_fx.reset(new DisplayFixture);
}

void TestDisplayModes::cleanup()
{
    g_res = nullptr;
    g_default = nullptr;
    m_fx.reset();
}

// From mode `from` to mode `to`: what reaches the output (live switch and
// transparency), and the whole-screen repaints asked for.
void TestDisplayModes::setMode_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("fullOsdAlpha");
    QTest::addColumn<int>("osdPosNotify");
    QTest::addColumn<int>("live");          // DalVoutSetLive argument
    QTest::addColumn<int>("alpha");         // DalVoutSetAlpha level, -1 none
    QTest::addColumn<int>("repaints");      // SIG_OSD_POS_UPDATE sent by setMode itself
    QTest::newRow("live to playback") << 0 << 1 << 0 << 0 << 0 << -1 << 1;
    QTest::newRow("live to playback, full alpha") << 0 << 1 << 1 << 1 << 0 << 7 << 2;
    QTest::newRow("playback to live") << 1 << 0 << 0 << 0 << 1 << 3 << 1;
    QTest::newRow("playback to live, notify") << 1 << 0 << 1 << 1 << 1 << 3 << 2;
    QTest::newRow("live again redraws") << 0 << 0 << 1 << 1 << 1 << 3 << 1;
}

void TestDisplayModes::setMode()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, fullOsdAlpha);
    QFETCH(int, osdPosNotify);
    QFETCH(int, live);
    QFETCH(int, alpha);
    QFETCH(int, repaints);

    DisplayFixture::work<PropOsd>(IDX_PROP_OSD)->alpha = 3;
    DisplayFixture::show(9, 0);
    g_api.m_mode = from;
    g_api.m_fFreeze = 1;
    g_api.m_fullOsdAlpha = fullOsdAlpha;
    g_api.m_osdPosNotify = osdPosNotify;
    g_api.m_searchMode = 2;
    QSignalSpy spy(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    DalSimClearJournal();

    g_api.setMode(to);

    QCOMPARE(g_api.m_mode, to);
    QCOMPARE(DisplayFixture::calls({"DalVoutSetLive"}), QStringList{QStringLiteral("DalVoutSetLive %1").arg(live)});
    const QStringList alphas = DisplayFixture::calls({"DalVoutSetAlpha"});
    if (alpha < 0) {
        QVERIFY(alphas.isEmpty());
    } else {
        QCOMPARE(alphas.size(), 1);
        QVERIFY2(alphas.first().endsWith(QStringLiteral("level:%1").arg(alpha)), qPrintable(alphas.first()));
    }
    // The layout is applied again on the main output (dispLayout adds its
    // own two repaints).
    QCOMPARE(DalSimJournalCount("DalVoutSetLayout"), 1);
    QCOMPARE(messagesOf(spy, SIG_OSD_POS_UPDATE), repaints + 2);
    QCOMPARE(g_api.m_fFreeze.load(), 0);
    QCOMPARE(g_api.m_layoutShown.load(), 1);
    QCOMPARE(g_api.m_searchMode.load(), to == 0 ? 0 : 2);
    QCOMPARE(DalSimLive(), live == 1);
}

// Asking for search or playback while it is on changes nothing.
void TestDisplayModes::playbackAgainSendsNothing()
{
    g_api.setMode(1);
    DalSimClearJournal();
    QSignalSpy spy(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    g_api.m_fFreeze = 1;
    g_api.setMode(1);
    QVERIFY(DalSimJournal().empty());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(g_api.m_fFreeze.load(), 1);
}

// Going live after a panorama search titles every cell with its own camera
// and clears the playback information lines and the text overlay.
void TestDisplayModes::liveTitlesAfterPlayback()
{
    DisplayFixture::show(2, 0);
    g_api.m_mode = 1;
    g_api.m_searchMode = 4;
    g_api.m_thumbCh = 5;
    g_api.m_textIn.area[1].active = 1;
    g_api.m_posText[1] = QStringLiteral("RECEIPT");
    g_api.m_infoImg[0]->fill(Qt::white);
    g_api.setMode(0);
    QCOMPARE(g_api.m_textIn.area[1].active, 0);
    QVERIFY(g_api.m_posText[1].isEmpty());
    QCOMPARE(g_api.m_infoImg[0]->pixel(0, 0), 0xff000000u);

    // The panorama titles name the thumbnail camera; live ones their own.
    g_api.m_searchMode = 4;
    g_api.setMode(1);
    const QImage panorama = *g_api.m_titleImg[0];
    QCOMPARE(panorama, *g_api.m_titleImg[1]);
    g_api.setMode(0);
    QVERIFY(*g_api.m_titleImg[0] != *g_api.m_titleImg[1]);
    QVERIFY(*g_api.m_titleImg[0] != panorama);
}

void TestDisplayModes::searchKindTitles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<float>("scale");
    // 1.5 is the 1920x1080 output's.
    for (float scale : {1.0f, 1.5f}) {
        const QByteArray s = QByteArray::number(scale);
        QTest::newRow("time " + s) << 0 << scale;
        QTest::newRow("event " + s) << 1 << scale;
        QTest::newRow("POS text " + s) << 2 << scale;
        QTest::newRow("thumbnail " + s) << 3 << scale;
        QTest::newRow("panorama " + s) << 4 << scale;
    }
}

// A change of search kind titles the cells in the size and font of the
// live titles: the cell's own camera, or the thumbnail camera in the
// thumbnail cells and every panorama cell.
void TestDisplayModes::searchKindTitles()
{
    QFETCH(int, kind);
    QFETCH(float, scale);
    TRes res;
    res.setScale(scale);
    g_res = &res;
    struct Restore {
        ~Restore() { g_res = nullptr; }
    } restore;
    g_api.freeOsd();
    g_api.initOsd();
    DisplayFixture::show(9, 0);

    // The live titles of the cameras.
    g_api.setMode(0);
    QList<QImage> live;
    for (int ch = 0; ch < 16; ++ch)
        live << *g_api.m_titleImg[ch];
    QCOMPARE(live[0].size(), QSize(res.scaled(220), res.scaled(20)));

    const int thumb = 5;
    g_api.m_mode = 1;
    g_api.m_thumbCh = thumb;
    g_api.m_thumbCount = 4;
    g_api.m_searchMode = kind;
    g_api.resetPlayMode();
    QImage black(live[0].size(), live[0].format());
    black.fill(Qt::black);
    for (int ch = 0; ch < 16; ++ch) {
        int camera = ch;
        if (kind == 4 || (kind == 3 && ch < 4))
            camera = thumb;
        else if (kind == 3)
            camera = -1;
        QVERIFY2(*g_api.m_titleImg[ch] == (camera < 0 ? black : live[camera]),
                 qPrintable(QStringLiteral("cell %1").arg(ch)));
    }
}

void TestDisplayModes::freezeAndResume()
{
    g_api.resume();
    QCOMPARE(DalSimJournalCount("DalCmd"), 0);

    g_api.freeze();
    QVERIFY(DalSimFrozen());
    QCOMPARE(g_api.m_fFreeze.load(), 1);
    g_api.resume();
    QVERIFY(!DalSimFrozen());
    QCOMPARE(g_api.m_fFreeze.load(), 0);
    g_api.resume();
    QCOMPARE(DalSimJournalCount("DalCmd"), 2);
}

// A frozen live picture stands still on the video plane, its bars and
// clocks too, until the resume, a new layout or page, the zoom view (in or
// out) or the digital zoom, or the trip to playback and back; each path
// that clears the freeze flag moves the picture again.  A change of the
// output resolution keeps it frozen, laid out at the new size.
void TestDisplayModes::frozenPictureStandsStill_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("inZoomView");   // frozen inside the zoom view
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("frozenAfter");
    QTest::newRow("nothing ends it") << 9 << false << int(NothingEnds) << true;
    QTest::newRow("resume") << 9 << false << int(Resume) << false;
    QTest::newRow("another layout") << 9 << false << int(OtherLayout) << false;
    QTest::newRow("another page") << 2 << false << int(OtherPage) << false;
    QTest::newRow("zoom view") << 9 << false << int(ZoomView) << false;
    QTest::newRow("zoom view left") << 9 << true << int(ZoomViewLeft) << false;
    QTest::newRow("digital zoom") << 1 << true << int(DigitalZoom) << false;
    QTest::newRow("playback and back") << 9 << false << int(PlaybackAndBack) << false;
    QTest::newRow("output resolution") << 9 << false << int(OutputResolution) << true;
    QTest::newRow("on-screen display built again") << 9 << false << int(OsdBuiltAgain) << false;
}

void TestDisplayModes::frozenPictureStandsStill()
{
    QFETCH(int, layout);
    QFETCH(bool, inZoomView);
    QFETCH(int, end);
    QFETCH(bool, frozenAfter);
    struct Restore {
        ~Restore()
        {
            DalVoutZoom(1.0, -1, -1);
            if (DalSimVout(0).res != 0) {
                g_api.changeDisplay(0);
                qputenv("QWS_SIZE", "1280x720+0+0");
            }
        }
    } restore;
    DisplayFixture::show(layout, 0);
    if (inZoomView)
        g_api.startZoom(3);

    g_api.freeze();
    const QImage frozen = plane();
    QVERIFY(planeLater() == frozen);

    QSize size(1280, 720);
    switch (end) {
    case Resume:
        g_api.resume();
        break;
    case OtherLayout:
        g_api.dispLayout(2, 0);
        break;
    case OtherPage:
        g_api.dispLayout(layout, 1);
        break;
    case ZoomView:
        g_api.startZoom(5);
        break;
    case ZoomViewLeft:
        g_api.stopZoom();
        break;
    case DigitalZoom:
        // The bottom right quarter: the cell's clock shows.
        g_api.zoomcontrol(200, 100, 100);
        break;
    case PlaybackAndBack:
        g_api.setMode(1);
        g_api.setMode(0);
        break;
    case OsdBuiltAgain:
        // As a change of output resolution to another scale does.
        g_api.freeOsd();
        g_api.initOsd();
        break;
    case OutputResolution:
        qputenv("QWS_SIZE", "1280x720+0+0");
        g_api.changeDisplay(1);
        size = QSize(1920, 1080);
        break;
    default:
        break;
    }
    QCOMPARE(DalSimFrozen(), frozenAfter);
    QCOMPARE(g_api.m_fFreeze.load(), int(frozenAfter));
    const QImage after = plane(size);
    QCOMPARE(planeLater(size) == after, frozenAfter);
    if (end == OutputResolution) {
        // Laid out at the new size: the last of the 16 cells shows its
        // camera in the bottom right corner.
        VidWnd wnd[32];
        int count = 0;
        DalVoutGetLayoutInfo(0, 0, &count, wnd);
        QCOMPARE(count, 16);
        QCOMPARE(QRect(wnd[15].x, wnd[15].y, wnd[15].w, wnd[15].h), QRect(1440, 810, 480, 270));
        QCOMPARE(at(after, 1460, 830), DalSimCameraColor(wnd[15].ch));
    }
}

// The zoom view shows the camera of a display position alone; leaving it
// puts the live layout back.
void TestDisplayModes::zoomView()
{
    DisplayFixture::show(2, 1);
    qSwap(g_api.m_chOrder[2], g_api.m_chOrder[7]);
    g_api.m_fFreeze = 1;

    g_api.startZoom(2);
    int layout = 0;
    QCOMPARE(DisplayFixture::outputCams(0, 2, &layout), (QList<int>{7, -1}));
    QCOMPARE(layout, 1);
    QCOMPARE(g_api.m_zoomCh, 7);
    QCOMPARE(g_api.m_fFreeze.load(), 0);
    QCOMPARE(g_api.m_numvid, 1);
    QCOMPARE(g_api.m_vidWnd[0].ch, 7);
    QCOMPARE(g_api.m_vidWnd[0].w, 1280);

    // Another camera in the view: the zoomed camera stays what it was.
    DalVoutSetViw(0, 10, 10, 100, 100);
    g_api.changeZoomCam(4);
    QCOMPARE(DisplayFixture::outputCams(0, 1), QList<int>{4});
    QCOMPARE(g_api.m_zoomCh, 7);
    QCOMPARE(DalSimVout(0).viw[2], 0);

    g_api.stopZoom();
    QCOMPARE(g_api.m_zoomCh, -1);
    QCOMPARE(DisplayFixture::outputCams(0, 4, &layout), (QList<int>{4, 5, 6, 2}));
    QCOMPARE(layout, 2);
    QCOMPARE(g_api.m_numvid, 4);

    // A view opened from nothing takes its camera.
    g_api.changeZoomCam(0);
    QCOMPARE(g_api.m_zoomCh, 0);
}

void TestDisplayModes::pipWindow()
{
    TRes res(0);
    g_res = &res;
    const int cx = res.metric(13);
    const int cy = res.metric(14) + 2;
    QVERIFY(cx > 0 && cy > 2);

    g_api.startPip(100, 50, 3, 1);
    DalSimVoutState v = DalSimVout(0);
    QCOMPARE(v.pipCh, 3);
    QCOMPARE(QList<int>({v.pip[0], v.pip[1], v.pip[2], v.pip[3]}), QList<int>({100, 50, cx, cy}));
    QCOMPARE(g_api.m_zoomCh, 3);
    QCOMPARE(DalSimJournalCount("DalVoutSetAlpha"), 0);

    g_api.changePipCam(5);
    v = DalSimVout(0);
    QCOMPARE(v.pipCh, 5);
    QCOMPARE(v.pip[0], 100);
    QCOMPARE(g_api.m_zoomCh, 5);

    // A second window keeps the camera the view opened with.
    g_api.startPip(0, 0, 9, 0);
    QCOMPARE(g_api.m_zoomCh, 5);

    g_api.stopPip();
    QCOMPARE(DalSimVout(0).pipCh, -1);
    QCOMPARE(g_api.m_zoomCh, -1);
    QCOMPARE(DalSimJournalCount("DalVoutSetAlpha"), 0);
}

// Boards that blend the whole plane make it clear while the PIP window is
// open and take the OSD setting back afterwards.
void TestDisplayModes::pipWithFullOsdAlpha()
{
    DisplayFixture::work<PropOsd>(IDX_PROP_OSD)->alpha = 2;
    g_api.m_fullOsdAlpha = 1;
    g_api.startPip(10, 10, 0, 0);
    QCOMPARE(DalSimOsdAlpha(), 7);
    g_api.stopPip();
    int rect[4];
    QCOMPARE(DalSimOsdAlpha(rect), 2);
    QCOMPARE(QList<int>({rect[0], rect[1], rect[2], rect[3]}), QList<int>({0, 0, 1, 1}));
}

// The edition with a second HD output shows the PIP camera there in a
// window scaled to that output, and the live layout when going live; its
// spot output has no sequence of its own.
void TestDisplayModes::edition4MirrorsOnOutput2()
{
    std::unique_ptr<TDefault> edition;
    loadEdition(edition, nullptr, "osra");
    QCOMPARE(TDefault::currentOem(), 4);
    TRes res(0);
    g_res = &res;
    const int cx = res.metric(13);
    const int cy = res.metric(14) + 2;
    DisplayFixture::work<PropDisplay>(IDX_PROP_DISPLAY)->res = 0;
    g_api.m_voutCaps.scr_w[0] = 1280;
    g_api.m_voutCaps.scr_h[0] = 720;
    g_api.m_voutCaps.hdspot_xres[0] = 1920;
    g_api.m_voutCaps.hdspot_yres[0] = 1080;

    g_api.startPip(640, 360, 5, 0);
    DalSimVoutState v = DalSimVout(2);
    QCOMPARE(QList<int>({v.viw[0], v.viw[1], v.viw[2], v.viw[3]}),
             QList<int>({960, 540, cx * 1920 / 1280, cy * 1080 / 720}));
    int lay = 0;
    QCOMPARE(DisplayFixture::outputCams(2, 2, &lay), (QList<int>{5, -1}));
    QCOMPARE(lay, 1);
    g_api.changePipCam(6);
    QCOMPARE(DisplayFixture::outputCams(2, 1), QList<int>{6});
    g_api.stopPip();
    QCOMPARE(DalSimVout(2).viw[2], 0);

    // An output size the record does not give scales to nothing.
    g_api.m_voutCaps.scr_w[0] = 0;
    g_api.startPip(640, 360, 5, 0);
    QCOMPARE(DalSimVout(2).viw[0], 0);
    QCOMPARE(DalSimVout(2).viw[2], 0);
    g_api.stopPip();

    DisplayFixture::show(2, 1);
    g_api.setMode(0);
    QCOMPARE(DisplayFixture::outputCams(2, 4, &lay), (QList<int>{4, 5, 6, 7}));
    QCOMPARE(lay, 2);

    DalSimClearJournal();
    g_api.m_spotTick = 100;
    g_api.runSpotSeq();
    g_api.popupSpot(3);
    QCOMPARE(DalSimJournalCount("DalVoutSetLayout"), 0);
}

void TestDisplayModes::changeDisplay_data()
{
    QTest::addColumn<int>("res");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("device2");
    QTest::addColumn<int>("vgaType");
    QTest::addColumn<QSize>("screen");     // invalid: unchanged
    QTest::newRow("1920x1080, device 1") << 1 << 0 << 1 << 2 << QSize(1920, 1080);
    QTest::newRow("stored 1024x768, device 2") << -1 << 2 << 2 << 4 << QSize(1024, 768);
    QTest::newRow("1280x1024, other device") << 3 << 0 << 7 << 6 << QSize(1280, 1024);
    QTest::newRow("outside the table") << 9 << 0 << 0 << 6 << QSize();
}

void TestDisplayModes::changeDisplay()
{
    QFETCH(int, res);
    QFETCH(int, stored);
    QFETCH(int, device2);
    QFETCH(int, vgaType);
    QFETCH(QSize, screen);

    PropDisplay *disp = DisplayFixture::work<PropDisplay>(IDX_PROP_DISPLAY);
    disp->res = stored;
    disp->device2 = device2;
    disp->bri = 11;
    disp->con = 22;
    disp->sat = 33;
    disp->hue = 44;
    DisplayFixture::work<PropOsd>(IDX_PROP_OSD)->alpha = 5;
    qputenv("QWS_SIZE", "1280x720+0+0");
    QWidget window;
    window.setGeometry(0, 0, 1280, 720);
    DalVoutSetViw(0, 1, 1, 50, 50);

    QCOMPARE(g_api.changeDisplay(res), 0);

    QCOMPARE(DalSimVgaType(), vgaType);
    const DalSimVoutState v = DalSimVout(0);
    QCOMPARE(v.viw[2], 0);
    QCOMPARE(QList<int>({v.csc[CSC_BRIGHT], v.csc[CSC_CONTRAST], v.csc[CSC_SAT], v.csc[CSC_HUE]}),
             QList<int>({11, 22, 33, 44}));
    QCOMPARE(DalSimOsdAlpha(), 5);
    QCOMPARE(g_api.m_vgaDevice, device2);
    if (screen.isValid()) {
        QCOMPARE(v.res, res < 0 ? stored : res);
        QCOMPARE(QwsScreen::screenRect(), QRect(QPoint(0, 0), screen));
        QCOMPARE(window.size(), screen);
        QVERIFY(window.updatesEnabled());
    } else {
        QCOMPARE(QwsScreen::screenRect(), QRect(0, 0, 1280, 720));
        QCOMPARE(window.size(), QSize(1280, 720));
    }
    qputenv("QWS_SIZE", "1280x720+0+0");
}

void TestDisplayModes::spotSetdevice_data()
{
    QTest::addColumn<int>("cvbs");
    QTest::addColumn<QList<int>>("orders");
    QTest::addColumn<int>("sentCvbs");
    QTest::addColumn<int>("num");
    QTest::newRow("identity") << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << 1 << 16;
    QTest::newRow("gaps") << 0 << QList<int>{3, -1, 5, -1, 99, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1} << 0
                          << 3;
    QTest::newRow("none") << 7 << QList<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1} << 0
                          << 0;
}

void TestDisplayModes::spotSetdevice()
{
    QFETCH(int, cvbs);
    QFETCH(QList<int>, orders);
    QFETCH(int, sentCvbs);
    QFETCH(int, num);
    PropSpot *spot = DisplayFixture::work<PropSpot>(IDX_PROP_SPOT);
    spot->cvbs = cvbs;
    for (int i = 0; i < PROP_MAX_CH; ++i)
        spot->orders[i] = orders.at(i);
    g_api.m_spotIdx = 3;
    g_api.spotSetdevice();
    QCOMPARE(g_api.m_spotIdx, 0);
    QCOMPARE(g_api.m_spotNum, num);
    QCOMPARE(DisplayFixture::lastArgs("DalVoutSetCaps"), QStringLiteral("out:2 res:%1").arg(sentCvbs));
}

// Pages of the spot output after each of `ticks` ticks past the dwell
// (first cameras of each page), the sequence starting at page 0.
void TestDisplayModes::spotSequence_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("skip");
    QTest::addColumn<QList<int>>("orders");   // 16 entries
    QTest::addColumn<QList<int>>("lost");     // cameras without signal
    QTest::addColumn<int>("layout");
    QTest::addColumn<QList<QList<int>>>("pages");

    const QList<int> identity{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    QTest::newRow("quad pages") << 1 << 0 << identity << QList<int>{} << 2
                                << QList<QList<int>>{{4, 5, 6, 7}, {8, 9, 10, 11}, {12, 13, 14, 15}, {0, 1, 2, 3}};
    QTest::newRow("single, lost shown") << 0 << 0 << identity << QList<int>{1, 2} << 1
                                        << QList<QList<int>>{{1}, {2}, {3}};
    QTest::newRow("single, lost skipped") << 0 << 1 << identity << QList<int>{1, 2} << 1
                                          << QList<QList<int>>{{3}, {4}};
    QTest::newRow("all lost still moves on") << 0 << 1 << identity
                                             << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}
                                             << 1 << QList<QList<int>>{{1}, {2}};
    const QList<int> odd{0, 99, 2, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // An entry naming no camera of the unit is an empty tile: it never
    // reaches the device library.
    QTest::newRow("empty pages skipped, bad entries empty") << 1 << 0 << odd << QList<int>{} << 2
                                                            << QList<QList<int>>{{0, -1, 2, 3}, {0, -1, 2, 3}};
    QTest::newRow("16 a page") << 3 << 0 << identity << QList<int>{} << 9
                               << QList<QList<int>>{identity, identity};
}

void TestDisplayModes::spotSequence()
{
    QFETCH(int, mode);
    QFETCH(int, skip);
    QFETCH(QList<int>, orders);
    QFETCH(QList<int>, lost);
    QFETCH(int, layout);
    QFETCH(QList<QList<int>>, pages);

    PropSpot *spot = DisplayFixture::work<PropSpot>(IDX_PROP_SPOT);
    spot->mode = mode;
    spot->skip_vloss = skip;
    spot->dwell = 0;
    for (int i = 0; i < PROP_MAX_CH; ++i)
        spot->orders[i] = orders.at(i);
    for (int ch : lost)
        g_api.m_camOsd[ch].vloss = 1;
    g_api.spotSetdevice();

    for (const QList<int> &page : pages) {
        g_api.runSpotSeq();
        int lay = 0;
        QCOMPARE(DisplayFixture::outputCams(2, page.size(), &lay), page);
        QCOMPARE(lay, layout);
        QCOMPARE(g_api.m_spotTick, 0);
    }
    for (int ch : lost)
        g_api.m_camOsd[ch].vloss = 0;
}

// The page stays for `dwell` ticks; with no camera in the order list the
// output is blanked on every tick after the dwell; the alarm push makes the
// sequence move at the next tick.
void TestDisplayModes::spotDwellAndAlarmReset()
{
    PropSpot *spot = DisplayFixture::work<PropSpot>(IDX_PROP_SPOT);
    spot->mode = 0;
    spot->dwell = 2;
    for (int i = 0; i < PROP_MAX_CH; ++i)
        spot->orders[i] = i;
    g_api.spotSetdevice();
    DalSimClearJournal();
    g_api.runSpotSeq();
    g_api.runSpotSeq();
    QCOMPARE(DalSimJournalCount("DalVoutSetLayout"), 0);
    g_api.runSpotSeq();
    QCOMPARE(DisplayFixture::outputCams(2, 1), QList<int>{1});

    g_api.alarmSetdevice();
    QCOMPARE(g_api.m_spotTick, 2);
    g_api.runSpotSeq();
    QCOMPARE(DisplayFixture::outputCams(2, 1), QList<int>{2});

    for (int i = 0; i < PROP_MAX_CH; ++i)
        spot->orders[i] = -1;
    g_api.spotSetdevice();
    g_api.m_spotTick = 0;
    DalSimClearJournal();
    for (int t = 0; t < 5; ++t)
        g_api.runSpotSeq();
    QCOMPARE(DalSimJournalCount("DalVoutSetLayout"), 3);
    QCOMPARE(DisplayFixture::outputCams(2, 2), (QList<int>{-1, -1}));
}

void TestDisplayModes::spotPopup()
{
    g_api.popupSpot(6);
    int lay = 0;
    QCOMPARE(DisplayFixture::outputCams(2, 3, &lay), (QList<int>{6, -1, -1}));
    QCOMPARE(lay, 1);
}

// The zoom view on the video plane: the camera alone, magnified about the
// chosen centre, and the PIP window's camera over it.
void TestDisplayModes::renderedZoomAndPip()
{
    DisplayFixture::show(2, 0);
    g_api.startZoom(3);
    const QRgb cam3 = DalSimCameraColor(3);
    const QImage whole = plane();
    // The test picture's band of steps along the bottom.
    QVERIFY(at(whole, 40, 700) != cam3);
    QCOMPARE(at(whole, 40, 40), cam3);

    // The upper middle, above the moving bar: no band at the bottom.
    DalVoutZoom(2.0, 0.5, 0.0);
    const QImage zoomed = plane();
    QCOMPARE(at(zoomed, 40, 700), cam3);
    QCOMPARE(at(zoomed, 2, 2), cam3);
    QVERIFY(zoomed != whole);
    // A part painted through a painter's clip is that part of the whole
    // zoomed picture, and nothing outside it is painted.
    QImage part(1280, 720, QImage::Format_RGB32);
    part.fill(Qt::magenta);
    const QRect clip(301, 203, 250, 181);
    {
        QPainter p(&part);
        p.setClipRect(clip);
        QCOMPARE(DalSimVplanePaint(0, &p, part.width(), part.height(), 1), 0);
    }
    QCOMPARE(part.copy(clip), zoomed.copy(clip));
    QCOMPARE(part.pixel(clip.left() - 1, clip.top()), QColor(Qt::magenta).rgb());
    QCOMPARE(part.pixel(clip.right() + 1, clip.bottom()), QColor(Qt::magenta).rgb());

    // At the top-left corner of the movable range the band stays out and
    // the cell's seam comes in.
    DalVoutZoom(2.0, 0.0, 0.0);
    const QImage corner = plane();
    QCOMPARE(at(corner, 0, 0), 0x282828u);
    QCOMPARE(at(corner, 40, 700), cam3);

    DalVoutZoom(1.0, -1, -1);
    TRes res(0);
    g_res = &res;
    g_api.startPip(800, 400, 9, 0);
    const DalSimVoutState v = DalSimVout(0);
    const QImage pip = plane();
    QCOMPARE(at(pip, 805, 405), DalSimCameraColor(9));
    QCOMPARE(at(pip, 40, 40), cam3);
    QVERIFY(v.pip[2] > 0);
    g_api.stopPip();
    QCOMPARE(at(plane(), 805, 405), cam3);
}

// A view window holds the output's layout: the library reports the cells
// inside it.
void TestDisplayModes::viewWindowPlacesTheLayout()
{
    DisplayFixture::show(2, 0);
    DalVoutSetViw(0, 640, 360, 640, 360);
    int count = 0;
    VidWnd wnd[32];
    DalVoutGetLayoutInfo(0, 0, &count, wnd);
    QCOMPARE(count, 4);
    QCOMPARE(QRect(wnd[0].x, wnd[0].y, wnd[0].w, wnd[0].h), QRect(640, 360, 320, 180));
    QCOMPARE(QRect(wnd[3].x, wnd[3].y, wnd[3].w, wnd[3].h), QRect(960, 540, 320, 180));
    const QImage frame = plane();
    QCOMPARE(at(frame, 100, 100), 0u);
    QCOMPARE(at(frame, 700, 400), DalSimCameraColor(0));
}

DVR_TEST_MAIN(TestDisplayModes)
#include "tst_displaymodes.moc"

// A playback camera counts as without a picture (its cell is painted dark)
// until the decoder reports a picture size for it, and again when the
// reported size is empty; going back to live forgets the sizes.
void TestDisplayModes::noPictureFollowsDecoder_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("noPicture");
    QTest::newRow("picture") << 704 << 480 << false;
    QTest::newRow("no width") << 0 << 480 << true;
    QTest::newRow("no height") << 704 << 0 << true;
    QTest::newRow("negative width") << -1 << 480 << true;
}

void TestDisplayModes::noPictureFollowsDecoder()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, noPicture);
    g_api.setMode(1);
    QCOMPARE(g_api.noPictureMask() & 0xffff, 0xffff);

    static DecInfoBlock info;
    memset(&info, 0, sizeof info);
    info.ch[3].width = 704;
    info.ch[3].height = 480;
    g_api.runDecInfo(3, &info);
    info.ch[5].width = width;
    info.ch[5].height = height;
    g_api.runDecInfo(5, &info);
    const int mask = g_api.noPictureMask();
    QVERIFY(!(mask & (1 << 3)));
    QCOMPARE(bool(mask & (1 << 5)), noPicture);
    QVERIFY(mask & (1 << 4));

    g_api.setMode(0);
    QVERIFY(g_api.noPictureMask() & (1 << 3));
}
