/*
 * Tests TRes, which turns a skin image into pixmaps, colours, icons and a style, and works out
 * sizes and metrics from a scale and device counts. The size and metric tests inject a scale and
 * fixed devices and need no image. The skin tests mostly write a generated image of known colours,
 * call makeStyle() with its path and compare what comes out; an empty path then means making the
 * same skin again, for instance after setScale(). They share one image path in the sandbox, so
 * each one that reads the image writes it first.
 */
#include "sandbox.h"
#include "skinfixture.h"
#include "tres.h"
#include "tstyle.h"
#include "unitpath.h"

#include <QIcon>
#include <QPixmap>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include "testmain.h"

// Lets Qt Test store the struct in a table column and fetch it again; it has to come before the
// first addColumn<TResDevices>().
Q_DECLARE_METATYPE(TResDevices)

class TestTRes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void sizes_data();
    void sizes();
    void sizeIdsWithoutEntryAreFatal_data();
    void sizeIdsWithoutEntryAreFatal();
    void everyListedSizeIdHasAnEntry();
    void metrics_data();
    void metrics();
    void scaledValues();
    void colorsSampledFromSwatches();
    void missingImageRestoredFromBackup();
    void missingImageAndBackupGiveEmptyPixmaps();
    void rescaleKeepsBackgroundObjects();
    void freedStripsComeBack();
    void iconFramesFromStrip();
    void outputPictureOfEdition11();
    void maskMarksNonBlack();
    void skinMadeAtFirstUse();
    void oldPartsFileRemoved();
    void backgroundsMadeAtFirstUse_data();
    void backgroundsMadeAtFirstUse();

private:
    // Several tests write, remove or replace this one file, so a test must not count on what an
    // earlier one left there.
    QString skinPath() const { return unitPath("/dvr/img_res.png"); }
    // Made before the first test and deleted after the last, so it outlives every TRes the tests
    // create.
    Sandbox *m_box = nullptr;
};

// The returned function holds its own copy of the counts, so it stays valid after the argument is
// gone. It ignores its flag and gives the same answer on each call.
static TRes::DevicesSource fixedDevices(const TResDevices &d)
{
    return [d](bool) { return d; };
}

// The defaults let a row name just the counts its case depends on; model(16, 4, 8), for example,
// changes only the alarm outputs.
static TResDevices model(int videos, int audios = 4, int alarmouts = 7, int storage = 2)
{
    TResDevices d;
    d.videos = videos;
    d.audios = audios;
    d.alarmouts = alarmouts;
    d.storage = storage;
    return d;
}

void TestTRes::initTestCase()
{
    m_box = new Sandbox;
}

void TestTRes::cleanupTestCase()
{
    delete m_box;
}

// Scaled sizes lose their fraction: the 85x25 button frame at 1.5 would be 127.5x37.5 and is
// expected as 127x37. Some ids ignore the scale, such as the screen and the upgrade window, and
// others change with the channel or alarm output count: the alarm window is 300 high with 8
// outputs and 470 with 16.
void TestTRes::sizes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<float>("scale");
    QTest::addColumn<TResDevices>("devices");
    QTest::addColumn<QSize>("expected");
    const TResDevices d16 = model(16);
    QTest::newRow("info bar 1.0") << 0 << 1.0f << d16 << QSize(640, 32);
    QTest::newRow("info bar 1.5") << 0 << 1.5f << d16 << QSize(960, 48);
    QTest::newRow("message 1.5") << 1 << 1.5f << d16 << QSize(732, 210);
    QTest::newRow("screen unscaled") << int(SZ_SCREEN) << 1.5f << d16 << QSize(1920, 1080);
    QTest::newRow("search window is the screen") << 6 << 1.1f << d16 << QSize(1920, 1080);
    QTest::newRow("upgrade unscaled") << int(PIX_UPGRADE_BG) << 1.5f << d16 << QSize(440, 200);
    QTest::newRow("button frame 1.5") << int(PIX_BUTTON) << 1.5f << d16 << QSize(127, 37);
    QTest::newRow("page 16 ch") << int(SZ_PAGE) << 1.0f << d16 << QSize(680, 525);
    QTest::newRow("page 32 ch 1.5") << int(SZ_PAGE) << 1.5f << model(32) << QSize(1320, 937);
    QTest::newRow("setup 32 ch") << int(PIX_SETUP_BG) << 1.0f << model(32) << QSize(1000, 700);
    QTest::newRow("alarm 4 outputs") << 13 << 1.5f << model(16, 4, 4) << QSize(570, 270);
    QTest::newRow("alarm 8 outputs") << 13 << 1.0f << model(16, 4, 8) << QSize(380, 300);
    QTest::newRow("alarm 16 outputs") << 13 << 1.0f << model(16, 4, 16) << QSize(380, 470);
    QTest::newRow("split bar 16 ch") << 14 << 1.0f << d16 << QSize(790, 32);
    QTest::newRow("split bar 7 ch") << int(PIX_SPLITBAR_BG) << 1.0f << model(7) << QSize(300, 32);
    QTest::newRow("audio bar 20 ch") << 15 << 1.0f << model(20) << QSize(500, 32);
    QTest::newRow("menu icon 32 ch") << int(PIX_MENU_ICON_0) << 1.0f << model(32) << QSize(200, 70);
    QTest::newRow("check 32 ch") << int(PIX_CHECK_ON) << 1.0f << model(32) << QSize(16, 14);
    QTest::newRow("sub dialog 32 ch") << int(PIX_SUBDLG_BG) << 1.0f << model(32) << QSize(923, 230);
    QTest::newRow("layout button 0.5") << int(PIX_LAYOUT_BTN_0) << 0.5f << d16 << QSize(17, 10);
}

void TestTRes::sizes()
{
    QFETCH(int, id);
    QFETCH(float, scale);
    QFETCH(TResDevices, devices);
    QFETCH(QSize, expected);
    TRes res;
    res.setScale(scale);
    res.setDevicesSource(fixedDevices(devices));
    // A fixed screen size keeps the rows that follow the screen independent of the display the
    // test runs on.
    res.setScreenSource([] { return QSize(1920, 1080); });
    QCOMPARE(res.getSize(id), expected);
}

// getSize aborts the program on an id without an entry; run it in a child.
static int exitSignalOfGetSize(int id)
{
    // Output still buffered at the fork would be copied into the child and could appear twice.
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // The test framework's handlers would report the abort as a failure.
        qInstallMessageHandler(nullptr);
        std::signal(SIGABRT, SIG_DFL);
        TRes res;
        res.getSize(id);
        // Reached when getSize returned. _exit skips the exit handlers and static destructors
        // inherited from the test program.
        _exit(0);
    }
    // Gives the number of the signal that ended the child, or 0 when it exited by itself, so an id
    // that has an entry shows up as 0 instead of SIGABRT.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// These ids lie in the gaps between the ranges of everyListedSizeIdHasAnEntry or outside them, and
// all but 221 border on a range. An entry added for one of them has to move from this list to
// those ranges.
void TestTRes::sizeIdsWithoutEntryAreFatal_data()
{
    QTest::addColumn<int>("id");
    for (int id : {-1, 12, 17, 18, 22, 155, 175, 181, 193, 219, 221})
        QTest::addRow("id %d", id) << id;
}

void TestTRes::sizeIdsWithoutEntryAreFatal()
{
    QFETCH(int, id);
    QCOMPARE(exitSignalOfGetSize(id), SIGABRT);
}

// The ranges include both ends. The calls run in the test process itself, so an id that lost its
// entry aborts the whole program here instead of failing one check.
void TestTRes::everyListedSizeIdHasAnEntry()
{
    static const int ranges[][2] = {
        {0, 11}, {13, 16}, {19, 21}, {23, 25}, {27, 57}, {59, 60}, {62, 64}, {67, 68},
        {70, 83}, {86, 88}, {91, 91}, {94, 94}, {97, 97}, {100, 100}, {103, 103}, {106, 106},
        {108, 122}, {125, 125}, {128, 128}, {131, 143}, {146, 147}, {149, 154}, {157, 174},
        {182, 192}, {209, 209}, {215, 218},
    };
    TRes res;
    res.setScale(1.5f);
    for (const auto &r : ranges)
        for (int id = r[0]; id <= r[1]; ++id)
            QVERIFY2(res.getSize(id).width() > 0, qPrintable(QString::number(id)));
}

// Preview widths are cut to an integer and then lowered to an even number: 484 x 1.1 is 532.4 and
// gives 532. The 32-channel values do not carry on upwards: MET_CTRL_X is 350 before scaling at 32
// channels but 250 again at 33. Unlike getSize, metric() answers an id outside 0 to 233 with 0 and
// does not abort.
void TestTRes::metrics_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<float>("scale");
    QTest::addColumn<TResDevices>("devices");
    QTest::addColumn<int>("expected");
    const TResDevices d16 = model(16);
    QTest::newRow("plain 1.0") << 0 << 1.0f << d16 << 6;
    QTest::newRow("plain 1.5") << 0 << 1.5f << d16 << 9;
    QTest::newRow("preview width 1.1") << int(MET_PREVIEW_W) << 1.1f << d16 << 532;
    QTest::newRow("preview width 0.5") << int(MET_PREVIEW_W) << 0.5f << d16 << 242;
    QTest::newRow("preview width odd") << int(MET_PREVIEW_W) << 1.2f << d16 << 580;
    // 1280x960: 484 x 1.3 is 629.2, whose integer part is odd.
    QTest::newRow("preview width 1.3") << int(MET_PREVIEW_W) << 1.3f << d16 << 628;
    QTest::newRow("panel bottom 1.5") << 98 << 1.5f << d16 << 608;
    QTest::newRow("ctrl x 16 ch") << int(MET_CTRL_X) << 1.0f << d16 << 250;
    QTest::newRow("ctrl x 32 ch 1.5") << int(MET_CTRL_X) << 1.5f << model(32) << 525;
    QTest::newRow("ctrl x 33 ch") << int(MET_CTRL_X) << 1.0f << model(33) << 250;
    QTest::newRow("btn y 33 ch") << int(MET_BTN_Y) << 1.0f << model(33) << 589;
    QTest::newRow("side column x") << 33 << 1.0f << d16 << 534;
    QTest::newRow("same as 12") << 34 << 1.5f << d16 << 94;
    QTest::newRow("quarter panel 32 ch") << 53 << 1.0f << model(32) << 210;
    QTest::newRow("metric 72 at 20") << 72 << 1.0f << model(20) << 11;
    QTest::newRow("metric 151 at 12") << 151 << 1.0f << model(12) << 280;
    QTest::newRow("metric 151 at 7") << 151 << 1.0f << model(7) << 140;
    QTest::newRow("8 audios") << 145 << 1.5f << model(16, 8) << 30;
    QTest::newRow("4 audios") << 145 << 1.5f << model(16, 4) << 82;
    QTest::newRow("4 audios gap") << 146 << 1.0f << model(16, 4) << 12;
    QTest::newRow("3 disks") << 126 << 1.0f << model(16, 4, 7, 3) << 100;
    QTest::newRow("2 disks") << 126 << 1.0f << model(16, 4, 7, 2) << 160;
    QTest::newRow("last id") << 233 << 1.0f << d16 << 65;
    QTest::newRow("above last") << 234 << 1.0f << d16 << 0;
    QTest::newRow("negative") << -1 << 1.0f << d16 << 0;
}

void TestTRes::metrics()
{
    QFETCH(int, id);
    QFETCH(float, scale);
    QFETCH(TResDevices, devices);
    QFETCH(int, expected);
    TRes res;
    res.setScale(scale);
    res.setDevicesSource(fixedDevices(devices));
    QCOMPARE(res.metric(id), expected);
}

// At 1.1 the product of 12 is 13.2, which scaled() cuts to 13 and scaledCeil() raises to 14. At
// 1.0 there is no fraction, and scaledCeil() must not add one.
void TestTRes::scaledValues()
{
    TRes res;
    res.setScale(1.1f);
    QCOMPARE(res.scaled(12), 13);
    QCOMPARE(res.scaledCeil(12), 14);
    res.setScale(1.0f);
    QCOMPARE(res.scaledCeil(12), 12);
}

// writeSkinFixture paints in rising order of colour id, so the highest id on a swatch wins. If ids
// 3 and 7 shared one, both would be expected as fixtureColor(7), which is (52, 205, 3).
static QColor expectedFixtureColor(int c)
{
    // Colours that share a swatch carry the colour written last.
    int last = c;
    for (int o = 0; o < CLR_SAMPLED; ++o)
        if (skinColorSwatch[o] == skinColorSwatch[c])
            last = o;
    return fixtureColor(last);
}

// The swatches hold a decoy colour around the one marked pixel, so sampling a neighbouring pixel
// fails the comparison. Before makeStyle a colour is invalid, which tells "not loaded" from black.
void TestTRes::colorsSampledFromSwatches()
{
    QVERIFY(writeSkinFixture(skinPath()));
    TRes res;
    QVERIFY(!res.color(CLR_BUTTON_TEXT).isValid());
    QCOMPARE(res.makeStyle(skinPath()), 1);
    for (int c = 0; c < CLR_SAMPLED; ++c)
        QCOMPARE(res.color(c), expectedFixtureColor(c));
    // These colours do not come from a swatch of their own: one repeats another colour, CLR_LIGHT
    // is fixed, and ids 39 and -1 give opaque black.
    QCOMPARE(res.color(CLR_SEARCH_TITLE), res.color(CLR_CTRL_BASE));
    QCOMPARE(res.color(CLR_LIGHT), QColor(250, 250, 250, 255));
    QCOMPARE(res.color(39), QColor(0, 0, 0, 255));
    QCOMPARE(res.color(-1), QColor(0, 0, 0, 255));
    QVERIFY(res.style());
    QCOMPARE(res.pixmap(PIX_BUTTON)->size(), QSize(340, 25));
    QCOMPARE(res.pixmap(20)->size(), QSize(1, 1));
    // Compares pointers, not pictures: id 221 is answered with the very object of id 20.
    QCOMPARE(res.pixmap(221), res.pixmap(20));
}

// Only the backup holds the fixture here. The image itself is removed first, as one left by an
// earlier test would be read and the backup never tried.
void TestTRes::missingImageRestoredFromBackup()
{
    QVERIFY(writeSkinFixture(skinPath() + ".bak"));
    QFile::remove(skinPath());
    TRes res;
    QCOMPARE(res.makeStyle(skinPath()), 1);
    QVERIFY(QFile::exists(skinPath()));
    QCOMPARE(res.color(CLR_CTRL_FOCUS), expectedFixtureColor(CLR_CTRL_FOCUS));
    QCOMPARE(res.pixmap(PIX_BUTTON)->toImage().pixelColor(5, 5), fixtureFrameColor(0));
    // A backup left behind could restore the image in a later test that uses the same path.
    QFile::remove(skinPath() + ".bak");
}

void TestTRes::missingImageAndBackupGiveEmptyPixmaps()
{
    const QString path = unitPath("/dvr/none.png");
    TRes res;
    // Has to come before any path is given: an empty path then has nothing to repeat and returns
    // 0, while the same call at the end of the test returns 1.
    QCOMPARE(res.makeStyle(QString()), 0);
    QCOMPARE(res.makeStyle(path), 1);
    QVERIFY(!QFile::exists(path));
    // Callers can use the pixmaps without an image too: each id still gives a pixmap with a size,
    // while the sampled colours stay invalid.
    for (int id = PIX_FIRST; id <= PIX_LAST; ++id) {
        QVERIFY(res.pixmap(id));
        QVERIFY(!res.pixmap(id)->isNull());
    }
    QCOMPARE(res.pixmap(PIX_BUTTON)->size(), QSize(340, 25));
    QCOMPARE(res.pixmap(PIX_PAGE_BG)->size(), QSize(680, 525));
    QVERIFY(!res.color(CLR_CTRL_BASE).isValid());
    QVERIFY(res.style());
    QCOMPARE(res.makeStyle(QString()), 1);
}

// Screens may hold these pointers across a change of scale, so the objects must stay the same and
// only their content change. The bar goes from 960x48 to 640x32, while the button strip stays
// 340x25 at both scales.
void TestTRes::rescaleKeepsBackgroundObjects()
{
    QVERIFY(writeSkinFixture(skinPath()));
    TRes res;
    res.setScale(1.5f);
    res.makeStyle(skinPath());
    QPixmap *bar = res.pixmap(PIX_INFOBAR_BG);
    QPixmap *button = res.pixmap(PIX_BUTTON);
    TStyle *style = res.style();
    QCOMPARE(bar->size(), QSize(960, 48));
    QCOMPARE(button->size(), QSize(340, 25));

    res.setScale(1.0f);
    QCOMPARE(res.makeStyle(QString()), 1);
    QCOMPARE(res.pixmap(PIX_INFOBAR_BG), bar);
    QCOMPARE(bar->size(), QSize(640, 32));
    QCOMPARE(res.pixmap(PIX_BUTTON), button);
    QCOMPARE(res.style(), style);
}

// The first list holds ids that freeIconStrips() clears, the second ids it must leave alone,
// several of them right beside a cleared one, such as 35 after 34 and 193 after 192.
void TestTRes::freedStripsComeBack()
{
    TRes res;
    res.makeStyle(unitPath("/dvr/none.png"));
    res.freeIconStrips();
    for (int id : {27, 34, 37, 39, 40, 47, 48, 57, 59, 60, 155, 180, 187, 192})
        QVERIFY2(!res.pixmap(id), qPrintable(QString::number(id)));
    for (int id : {21, 35, 36, 58, 61, 181, 182, 186, 193})
        QVERIFY2(res.pixmap(id), qPrintable(QString::number(id)));
    // pixmap() gives one object for both ids, so freeing the second must cope with the first being
    // gone already.
    res.freePixmap(20);
    res.freePixmap(221);
    res.makeStyle(QString());
    QVERIFY(res.pixmap(PIX_MENU_ICON_0));
}

// The strip is 340 wide, so four frames are 85 each, and they go to the modes in the order of this
// array. The last argument picks the icon state, 1 for On and 0 for Off. Pixel (40, 12) lies near
// the middle of a frame, away from its neighbours.
void TestTRes::iconFramesFromStrip()
{
    QVERIFY(writeSkinFixture(skinPath()));
    TRes res;
    res.makeStyle(skinPath());
    QIcon *icon = res.makeIcon(res.pixmap(PIX_BUTTON), 4, 1);
    const QIcon::Mode modes[4] = {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled};
    for (int f = 0; f < 4; ++f) {
        const QImage img = icon->pixmap(QSize(85, 25), modes[f], QIcon::On).toImage();
        QCOMPARE(img.size(), QSize(85, 25));
        QCOMPARE(img.pixelColor(40, 12), fixtureFrameColor(f));
    }
    // With a count of 1 the strip is not divided, so the Off state offers the full 340x25. The
    // call after it passes a null icon, which has to be accepted.
    res.addIconPixmaps(icon, res.pixmap(PIX_BUTTON), 1, 0);
    QCOMPARE(icon->pixmap(QSize(340, 25), QIcon::Normal, QIcon::Off).size(), QSize(340, 25));
    res.addIconPixmaps(nullptr, res.pixmap(PIX_BUTTON), 4, 0);
    delete icon;
}

// The constructor argument alone decides the size here: there is no image at this path, so both
// pictures are empty ones of the size meant for them.
void TestTRes::outputPictureOfEdition11()
{
    TRes standard;
    TRes wide(11);
    standard.makeStyle(unitPath("/dvr/none.png"));
    wide.makeStyle(unitPath("/dvr/none.png"));
    QCOMPARE(standard.pixmap(PIX_OUTPUT_PICTURE)->size(), QSize(600, 446));
    QCOMPARE(wide.pixmap(PIX_OUTPUT_PICTURE)->size(), QSize(960, 540));
}

// Only opaque black stays black. Transparent black has the same colour channels but another alpha,
// so it is marked like the grey pixel; a test of the colour channels alone would fail on the
// second pixel.
void TestTRes::maskMarksNonBlack()
{
    QImage src(3, 1, QImage::Format_ARGB32);
    src.setPixel(0, 0, qRgba(0, 0, 0, 255));
    src.setPixel(1, 0, qRgba(0, 0, 0, 0));
    src.setPixel(2, 0, qRgba(9, 9, 9, 255));
    TRes res;
    QImage *mask = res.makeMask(src);
    QCOMPARE(mask->pixel(0, 0), qRgba(0, 0, 0, 255));
    QCOMPARE(mask->pixel(1, 0), qRgba(0, 0, 7, 255));
    QCOMPARE(mask->pixel(2, 0), qRgba(0, 0, 7, 255));
    delete mask;
}

// Start-up's way: the decoding starts first, the skin object only notes
// the path, strips freed before the first use are never made, and the first
// pixmap or colour asked for finishes the skin from the decoded parts.
void TestTRes::skinMadeAtFirstUse()
{
    QVERIFY(writeSkinFixture(skinPath()));
    TRes::prefetch(skinPath());
    TRes wide(11);
    wide.makeStyleLater(skinPath());
    wide.freeIconStrips();
    // This first request makes the skin. The strips freed before it must still be missing
    // afterwards, while pixmap 35, which is not one of them, is there.
    QCOMPARE(wide.color(CLR_CTRL_FRAME), expectedFixtureColor(CLR_CTRL_FRAME));
    QVERIFY(wide.style());
    QVERIFY(!wide.pixmap(PIX_MENU_ICON_0));
    QVERIFY(wide.pixmap(35));
    QCOMPARE(wide.pixmap(PIX_BUTTON)->size(), QSize(340, 25));
    QCOMPARE(wide.pixmap(PIX_OUTPUT_PICTURE)->size(), QSize(960, 540));
    // An explicit makeStyle() overrides the earlier freeing and makes the strips after all.
    wide.makeStyle(QString());
    QVERIFY(wide.pixmap(PIX_MENU_ICON_0));
}

// Earlier versions kept the cut parts in a file beside the skin image; the
// next start's decoding removes it from the flash.
void TestTRes::oldPartsFileRemoved()
{
    QVERIFY(writeSkinFixture(skinPath()));
    const QString old = skinPath() + ".cache";
    QFile f(old);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.write(QByteArray(4096, 'x')) == 4096);
    f.close();
    TRes::prefetch(skinPath());
    // The decoding may still be running when prefetch() returns. The old file is looked for only
    // once it is ready, since an earlier check could find the file not yet removed.
    QTRY_VERIFY(TRes::prefetchReady());
    QVERIFY(!QFile::exists(old));
    TRes res;
    QCOMPARE(res.makeStyle(skinPath()), 1);
    QCOMPARE(res.pixmap(PIX_BUTTON)->size(), QSize(340, 25));
}

// A window's background is made at its first use, at the window's size,
// from the skin's part as the decoding gave it; until then it holds no
// picture, and a rescale before it leaves it so.  A screen that takes the
// pointer before the first use (the setup window and its pages) makes it
// with prepare(); every other screen with pixmap().  Once made, a rescale
// makes it again at once in the same object: a screen that keeps the
// pointer (the setup window, its pages, the sub-windows of the pages) paints
// it as it is and never finds it empty.
void TestTRes::backgroundsMadeAtFirstUse_data()
{
    QTest::addColumn<int>("id");
    // Chooses how the test makes the picture: true goes through prepare() on a pointer already
    // held, false through pixmap().
    QTest::addColumn<bool>("takenBefore");
    QTest::newRow("info bar") << int(PIX_INFOBAR_BG) << false;
    QTest::newRow("setup window") << int(PIX_SETUP_BG) << true;
    QTest::newRow("setup page") << int(PIX_PAGE_BG) << true;
    QTest::newRow("backup") << int(PIX_BACKUP_BG) << false;
    QTest::newRow("message") << int(PIX_MSGWND_BG) << false;
    QTest::newRow("log-in") << int(PIX_LOGIN_BG) << false;
    QTest::newRow("keyboard") << int(PIX_KEYBOARD_BG) << false;
    QTest::newRow("numeric pad") << int(PIX_NUMPAD_BG) << false;
    QTest::newRow("PTZ preset") << int(PIX_PTZPRESET_BG) << false;
    QTest::newRow("sub-dialog") << int(PIX_SUBDLG_BG) << false;
    QTest::newRow("pop-up") << int(PIX_POPUP_BG) << false;
    QTest::newRow("PTZ setup") << int(PIX_PTZSETUP_BG) << false;
}

void TestTRes::backgroundsMadeAtFirstUse()
{
    QFETCH(int, id);
    QFETCH(bool, takenBefore);

    // The fixture with an opaque picture in the background's part.
    QVERIFY(writeSkinFixture(skinPath()));
    QImage skin(skinPath());
    QVERIFY(!skin.isNull());
    const QRect rect = fixtureRect(id);
    {
        // The gradient differs from place to place and the white mark has sharp edges, so a wrong
        // part, offset or way of scaling changes the result, which one flat colour would hide. The
        // block ends the painter before the image is saved.
        QPainter p(&skin);
        QLinearGradient g(rect.topLeft(), rect.bottomRight());
        g.setColorAt(0, QColor(20, 40, 200));
        g.setColorAt(1, QColor(220, 180, 10));
        p.fillRect(rect, g);
        p.fillRect(QRect(rect.topLeft() + QPoint(3, 3), QSize(5, 2)), Qt::white);
    }
    QVERIFY(skin.save(skinPath(), "PNG"));
    const QImage part = skin.copy(rect).convertToFormat(QImage::Format_RGB32);
    // The expected picture is scaled from the original part each time. Both sides are brought to
    // ARGB32 before comparing, because QImage's == also looks at the format.
    auto scaledPart = [&part](const QSize &size) {
        return part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
    };

    TRes res;
    res.setScale(1.0f);
    QCOMPARE(res.makeStyle(skinPath()), 1);
    // pixmapLater() hands out the object without filling it, which lets the test hold the pointer
    // and see that it is still null.
    QPixmap *const later = res.pixmapLater(id);
    QVERIFY(later);
    QVERIFY(later->isNull());
    // Not used yet: a rescale does not make it.
    res.setScale(1.5f);
    QCOMPARE(res.makeStyle(QString()), 1);
    QCOMPARE(res.pixmapLater(id), later);
    QVERIFY(later->isNull());

    if (takenBefore)
        res.prepare(later);
    else
        QCOMPARE(res.pixmap(id), later);
    QCOMPARE(later->size(), res.getSize(id));
    QVERIFY(later->toImage().convertToFormat(QImage::Format_ARGB32) == scaledPart(res.getSize(id)));

    // Kept and painted as it is after the next rescale.
    res.setScale(1.0f);
    QCOMPARE(res.makeStyle(QString()), 1);
    QCOMPARE(later->size(), res.getSize(id));
    QVERIFY(later->toImage().convertToFormat(QImage::Format_ARGB32) == scaledPart(res.getSize(id)));
    QCOMPARE(res.pixmapLater(id), later);
    QCOMPARE(res.pixmap(id), later);
}

DVR_TEST_MAIN(TestTRes)
#include "tst_tres.moc"
