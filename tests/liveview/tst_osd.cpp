// The on-screen display and the text-in overlay: placement of the items on
// the video windows, visibility by mode and camera state, the masks of
// covert and hidden cameras, the repaint messages, the text areas and their
// rendering, and a rendered frame of the live view over the video plane.
#include "livefixture.h"
#include "manualtick.h"
#include "qwsscreen.h"
#include "tmain-live.h"
#include "tres.h"

#include <QDateTime>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include "testmain.h"

namespace {

// Messages of one type that a spy caught: (val1, val2) each.
QList<QPair<int, int>> messages(const QSignalSpy &spy, int type)
{
    QList<QPair<int, int>> out;
    for (const QList<QVariant> &m : spy) {
        if (m.at(0).toInt() == type)
            out << qMakePair(m.at(1).toInt(), m.at(2).toInt());
    }
    return out;
}

bool hasColour(const QImage &img, const QRect &r, QRgb colour)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((img.pixel(x, y) & 0xffffff) == (colour & 0xffffff))
                return true;
    return false;
}

const QRgb kTextColour = qRgb(240, 240, 240);

// A window with a font of its own that paints the live view's video plane
// over `area` (the whole window when empty), as the main window does.
class PlaneHost : public QWidget
{
public:
    PlaneHost() : view(this)
    {
        resize(1280, 720);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(31);
        f.setItalic(true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 4);
        setFont(f);
    }

    // The window as painted, over a magenta picture.
    QImage shot()
    {
        QImage img(size(), QImage::Format_RGB32);
        img.fill(Qt::magenta);
        render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        return img;
    }

    TLiveView view;
    QRect area;
    bool stateKept = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(Qt::red);
        view.paintVideo(&p, area.isEmpty() ? rect() : area, size());
        stateKept = !p.hasClipping() && p.font() == font() && p.pen().color() == Qt::red
                    && p.compositionMode() == QPainter::CompositionMode_SourceOver;
    }
};

} // namespace

class TestOsd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void placement_data();
    void placement();
    void liveVisibility_data();
    void liveVisibility();
    void playbackShowsTitlesAndInfo();
    void osdSwitch();
    void masks();
    void clocks();
    void liveClockDrawnWhenItsTextChanges();
    void rewrittenImagesKeyedAgain_data();
    void rewrittenImagesKeyedAgain();
    void planePaintedInPiecesAsAWhole_data();
    void planePaintedInPiecesAsAWhole();
    void textArea();
    void textLines_data();
    void textLines();
    void textRows_data();
    void textRows();
    void textOffWithOsd();
    void renderedFrame();
    void cellTimeFitsItsWindow_data();
    void cellTimeFitsItsWindow();
    void planePaintedOnTheWindow();
    void newFrameReportsEveryChange_data();
    void newFrameReportsEveryChange();
    void partPaintedAloneKeepsTheFrame();
    void frozenFrameReportsNothing_data();
    void frozenFrameReportsNothing();
    void statusIconsFromTheSkin();

private:
    std::unique_ptr<LiveFixture> m_fx;
};

void TestOsd::init()
{
    m_fx.reset(new LiveFixture);
    PropCamera *cam = LiveFixture::work<PropCamera>(IDX_PROP_CAMERA);
    for (int i = 0; i < PROP_MAX_CH; ++i)
        qsnprintf(cam->data[i].name, sizeof cam->data[i].name, "CAM%d", i + 1);
    LiveFixture::work<PropOsd>(IDX_PROP_OSD)->osdOn = 1;
    g_api.initOsd();
}

void TestOsd::cleanup()
{
    m_fx.reset();
}

void TestOsd::placement_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("camera");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<int>("titleWidth");
    QTest::newRow("16 cells") << 9 << 5 << QRect(320, 180, 320, 180) << 220;
    QTest::newRow("one cell") << 1 << 0 << QRect(0, 0, 1280, 720) << 220;
    // A window narrower than the title plus 16: the window width minus 16.
    // Sixteen cameras in 32 cells show twice; the items stand in the last
    // cell that shows the camera.
    QTest::newRow("32 cells") << 17 << 9 << QRect(160, 540, 160, 180) << 144;
}

void TestOsd::placement()
{
    QFETCH(int, layout);
    QFETCH(int, camera);
    QFETCH(QRect, window);
    QFETCH(int, titleWidth);
    LiveFixture::show(layout, 0);
    const CamOsd &c = g_api.m_camOsd[camera];
    QCOMPARE(c.screenCh, camera);
    const int x = window.x() + 8;
    const int y = window.y() + 4;
    const int t = c.title->height;
    const int icon = g_api.m_iconImg[0]->width();
    QCOMPARE(QRect(c.title->x, c.title->y, c.title->width, t), QRect(x, y, titleWidth, t));
    QCOMPARE(QRect(c.infoLine->x, c.infoLine->y, c.infoLine->width, c.infoLine->height),
             QRect(x, y + t, titleWidth, t));
    QCOMPARE(QPoint(c.contiMark->x, c.contiMark->y), QPoint(x, y + t));
    QCOMPARE(QPoint(c.eventMark->x, c.eventMark->y), QPoint(x, y + t));
    QCOMPARE(QPoint(c.motionMark->x, c.motionMark->y), QPoint(x + icon, y + t));
    QCOMPARE(QPoint(c.sensorMark->x, c.sensorMark->y), QPoint(x + 2 * icon, y + t));
    QCOMPARE(QPoint(c.spareMark->x, c.spareMark->y), QPoint(x + 3 * icon, y + t));
    QCOMPARE(QPoint(c.txtinMark->x, c.txtinMark->y), QPoint(x + 4 * icon, y + t));
    // A camera without a window on screen is hidden and off screen.
    if (layout == 1) {
        QCOMPARE(g_api.m_camOsd[1].screenCh, -1);
        QCOMPARE(g_api.m_camOsd[1].title->visible, 0);
    }
}

void TestOsd::liveVisibility_data()
{
    QTest::addColumn<int>("disableOn");
    QTest::addColumn<int>("covertOn");
    QTest::addColumn<bool>("title");
    QTest::addColumn<bool>("marks");
    QTest::addColumn<int>("masked");
    QTest::newRow("enabled") << 0 << 0 << true << true << 0;
    QTest::newRow("switched off") << 1 << 0 << false << false << 1;
    QTest::newRow("off, other value") << 2 << 0 << false << false << 1;
    // A covert camera keeps its display; the main window masks its window.
    QTest::newRow("covert") << 0 << 1 << true << true << 1;
}

void TestOsd::liveVisibility()
{
    QFETCH(int, disableOn);
    QFETCH(int, covertOn);
    QFETCH(bool, title);
    QFETCH(bool, marks);
    QFETCH(int, masked);
    PropCameraItem &item = LiveFixture::work<PropCamera>(IDX_PROP_CAMERA)->data[2];
    item.disableOn = disableOn;
    item.covertOn = covertOn;
    CamOsd &c = g_api.m_camOsd[2];
    c.conti = 1;
    c.motion = 1;
    c.txtin = 1;
    LiveFixture::show(9, 0);
    QCOMPARE(bool(c.title->visible), title);
    QCOMPARE(bool(c.contiMark->visible), marks);
    QCOMPARE(bool(c.motionMark->visible), marks);
    QCOMPARE(bool(c.txtinMark->visible), marks);
    QCOMPARE(c.eventMark->visible, 0);
    QCOMPARE(c.sensorMark->visible, 0);
    QCOMPARE(c.spareMark->visible, 0);
    QCOMPARE(c.infoLine->visible, 0);
    QCOMPARE(g_api.isChMasked(2), masked);
}

void TestOsd::playbackShowsTitlesAndInfo()
{
    CamOsd &c = g_api.m_camOsd[1];
    c.conti = 1;
    c.txtinMark->visible = 1;
    g_api.m_mode = 1;
    LiveFixture::show(9, 0);
    QCOMPARE(c.title->visible, 1);
    QCOMPARE(c.infoLine->visible, 1);
    QCOMPARE(c.contiMark->visible, 0);
    g_api.showOsd(0, 0);
    QCOMPARE(c.title->visible, 0);
    QCOMPARE(c.infoLine->visible, 0);
    g_api.m_mode = 0;
}

void TestOsd::osdSwitch()
{
    QSignalSpy spy(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    LiveFixture::work<PropOsd>(IDX_PROP_OSD)->osdOn = 0;
    g_api.setOsdOn(-1);
    QCOMPARE(g_api.m_sowOsdOn, 0);
    QCOMPARE(g_api.m_camOsd[0].title->visible, 0);
    QCOMPARE(messages(spy, SIG_OSD_TITLE_UPDATE), (QList<QPair<int, int>>{{-1, 0}}));

    spy.clear();
    g_api.setOsdLock(1);
    g_api.setOsdOn(1);
    QCOMPARE(g_api.m_camOsd[0].title->visible, 1);
    QVERIFY(spy.isEmpty());
    g_api.setOsdLock(0);

    // Switching off with a POS text on screen clears the overlay and repaints
    // the whole screen.
    g_api.m_textIn.area[3].active = 1;
    g_api.m_textIn.image->fill(Qt::white);
    spy.clear();
    g_api.setOsdOn(0);
    QCOMPARE(messages(spy, SIG_OSD_POS_UPDATE), (QList<QPair<int, int>>{{0, (1280 << 16) + 720}}));
    QCOMPARE(g_api.m_textIn.image->pixel(100, 100) & 0xffffff, 0u);
}

void TestOsd::masks()
{
    PropCamera *cam = LiveFixture::work<PropCamera>(IDX_PROP_CAMERA);
    cam->data[1].covertOn = 1;
    cam->data[4].disableOn = 1;
    PropUser *users = LiveFixture::work<PropUser>(IDX_PROP_USER);
    UserRecord &guard = users->users[3];
    qstrncpy(guard.id, "guard", sizeof guard.id);
    memset(guard.camlocal, 1, sizeof guard.camlocal);
    guard.camlocal[6] = 0;

    g_api.login("admin");
    QCOMPARE(g_api.covertMask(true), 0);
    QCOMPARE(g_api.covertMask(false), 0x2);
    QCOMPARE(g_api.hiddenMask(true) & 0x10, 0x10);
    QCOMPARE(g_api.hiddenMask(false) & 0x10, 0);

    g_api.login("guard");
    QCOMPARE(g_api.covertMask(true), 0x2);
    QCOMPARE(g_api.hiddenMask(false), 0x40);
    QCOMPARE(g_api.hiddenMask(true), 0x50);
    QCOMPARE(g_api.isChMasked(6), 1);
    QCOMPARE(g_api.isChMasked(1), 1);
    QCOMPARE(g_api.isChMasked(0), 0);
    g_api.m_camOsd[0].vloss = 1;
    QCOMPARE(g_api.isChMasked(0), 1);
    QCOMPARE(g_api.isChMasked(16), 0);
    QCOMPARE(g_api.isChMasked(-1), 0);

    // After log-off the administrator's exemption ends.
    g_api.login("admin");
    g_api.login("");
    QCOMPARE(g_api.covertMask(true), 0x2);
}

void TestOsd::clocks()
{
    QImage *clock = g_api.m_screenClock;
    QVERIFY(clock);
    g_api.m_mode = 0;
    g_api.drawPbClock(2024, 5, 6, 7, 8, 9);
    QVERIFY(!hasColour(*clock, clock->rect(), kTextColour));
    g_api.m_mode = 1;
    g_api.drawPbClock(2024, 5, 6, 7, 8, 9);
    QVERIFY(hasColour(*clock, clock->rect(), kTextColour));
    g_api.m_mode = 0;
    g_api.drawLiveClock();
    QVERIFY(hasColour(*clock, clock->rect(), kTextColour));
}

// The screen clock is drawn where it shows, at each paint: the same text
// is not drawn again into the image, a new one is, and so is the same text
// once anything else wrote the image.
void TestOsd::liveClockDrawnWhenItsTextChanges()
{
    const ManualTick manualTick;
    QImage *clock = g_api.m_screenClock;
    QVERIFY(clock);
    g_api.m_mode = 0;
    DalSysSetTime(QDateTime(QDate(2031, 5, 6), QTime(7, 8, 9)).toSecsSinceEpoch());
    g_api.drawLiveClock();
    const QImage first = clock->copy();
    const qint64 drawn = clock->cacheKey();
    g_api.drawLiveClock();
    QCOMPARE(clock->cacheKey(), drawn);

    DalSysSetTime(QDateTime(QDate(2031, 5, 6), QTime(7, 8, 10)).toSecsSinceEpoch());
    g_api.drawLiveClock();
    QVERIFY(clock->cacheKey() != drawn);
    QVERIFY(*clock != first);

    // The playback clock wrote the image; live again, the same second shows.
    g_api.m_mode = 1;
    g_api.drawPbClock(2024, 5, 6, 7, 8, 9);
    g_api.m_mode = 0;
    const QImage playback = clock->copy();
    g_api.drawLiveClock();
    QVERIFY(*clock != playback);
    DalSysSetTime(QDateTime(QDate(2031, 5, 6), QTime(7, 8, 9)).toSecsSinceEpoch());
    g_api.drawLiveClock();
    QCOMPARE(*clock, first);
}

namespace {

// What rewrites the display between two paints.
enum OsdRewrite {
    NothingRewritten,
    TitleRewritten,     // one camera's title drawn with a new name
    ClockRedrawn,       // the screen clock at the next second
    DisplayRebuilt,     // freed and built again, the titles with new names
};

// The display items and the clock as a view paints them over a plain
// picture.
QImage osdFrame(TLiveView &view)
{
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(qRgb(40, 80, 120));
    QPainter p(&frame);
    view.paintOsd(&p, frame.rect(), frame.size(), true);
    return frame;
}

} // namespace

void TestOsd::rewrittenImagesKeyedAgain_data()
{
    QTest::addColumn<int>("rewrite");
    // Copies keyed again by the next paint; -1: not counted.
    QTest::addColumn<int>("remade");
    QTest::newRow("nothing rewritten") << int(NothingRewritten) << 0;
    QTest::newRow("one title rewritten") << int(TitleRewritten) << 1;
    QTest::newRow("the clock drawn anew") << int(ClockRedrawn) << 1;
    QTest::newRow("the display built again") << int(DisplayRebuilt) << -1;
}

// The live view keeps a copy of each display image with its black keyed
// out: a paint after an image was rewritten makes that copy again and shows
// the new image, as a view that keys every image afresh does, and makes no
// other copy again.
void TestOsd::rewrittenImagesKeyedAgain()
{
    QFETCH(int, rewrite);
    QFETCH(int, remade);
    const ManualTick manualTick;
    DalSysSetTime(QDateTime(QDate(2031, 5, 6), QTime(7, 8, 9)).toSecsSinceEpoch());
    g_api.m_mode = 0;
    LiveFixture::show(2, 0);
    g_api.showOsd(1, 0);
    QWidget host;
    TLiveView view(&host);
    view.setRunning(true);
    const QImage before = osdFrame(view);
    const int made = view.keyedCopiesMade();
    QVERIFY(made > 4);

    switch (rewrite) {
    case TitleRewritten:
        g_api.drawOsdText(QStringLiteral("LOBBY"), g_api.m_titleImg[1], 0, false);
        break;
    case ClockRedrawn:
        DalSysSetTime(QDateTime(QDate(2031, 5, 6), QTime(7, 8, 10)).toSecsSinceEpoch());
        g_api.drawLiveClock();
        break;
    case DisplayRebuilt: {
        PropCamera *cam = LiveFixture::work<PropCamera>(IDX_PROP_CAMERA);
        for (int i = 0; i < PROP_MAX_CH; ++i)
            qsnprintf(cam->data[i].name, sizeof cam->data[i].name, "GATE%d", i + 1);
        g_api.freeOsd();
        g_api.initOsd();
        LiveFixture::show(2, 0);
        g_api.showOsd(1, 0);
        g_api.drawLiveClock();
        break;
    }
    default:
        break;
    }
    const QImage after = osdFrame(view);
    if (remade >= 0)
        QCOMPARE(view.keyedCopiesMade() - made, remade);
    QCOMPARE(after != before, rewrite != NothingRewritten);
    TLiveView fresh(&host);
    QCOMPARE(after, osdFrame(fresh));
    QCOMPARE(fresh.keyedCopiesMade(), rewrite == DisplayRebuilt ? view.keyedCopiesMade() - made : made);
}

void TestOsd::planePaintedInPiecesAsAWhole_data()
{
    QTest::addColumn<int>("res");       // the output's resolution, by index
    QTest::addColumn<int>("layout");
    QTest::addColumn<QSize>("screen");
    // Another application font, set after the plane was painted once in
    // the first, as a language change sets it (the Chinese font's fixed
    // pitch face, whose clock text reaches beyond the first's); empty: none.
    QTest::addColumn<QString>("family");
    QTest::newRow("16 cells at 1920x1080") << 1 << 9 << QSize(1920, 1080) << QString();
    QTest::newRow("4 cells at 1280x720") << 0 << 2 << QSize(1280, 720) << QString();
    QTest::newRow("one cell at 1920x1080") << 1 << 1 << QSize(1920, 1080) << QString();
    QTest::newRow("4 cells, another font") << 0 << 2 << QSize(1280, 720) << QStringLiteral("WenQuanYi Micro Hei Mono");
    QTest::newRow("one cell, another font") << 1 << 1 << QSize(1920, 1080) << QStringLiteral("WenQuanYi Micro Hei Mono");
}

// The video plane painted in small pieces, each alone inside a clip of its
// own, shows what the plane painted whole shows: the parts of a cell's
// picture a piece leaves out where the clip lets nothing of them through
// (the number, the clock, the steps along the bottom, the seams) are left
// out only there.  The edges of a text may round a level apart.
void TestOsd::planePaintedInPiecesAsAWhole()
{
    QFETCH(int, res);
    QFETCH(int, layout);
    QFETCH(QSize, screen);
    QFETCH(QString, family);
    const ManualTick manualTick;
    struct Restore {
        ~Restore()
        {
            DalVoutSetCaps(0, 0);
            QApplication::setFont(font);
        }
        const QFont font = QApplication::font();
    } restore;
    QCOMPARE(DalVoutSetCaps(0, res), 0);
    LiveFixture::show(layout, 0);
    if (!family.isEmpty()) {
        QImage before(screen, QImage::Format_RGB32);
        QPainter p(&before);
        QVERIFY(QwsScreen::paintVideoPlane(&p, screen, false));
        QFont font = QApplication::font();
        font.setFamily(family);
        QApplication::setFont(font);
        QVERIFY(QFontInfo(QFont()).family().startsWith(family));
    }
    QImage whole(screen, QImage::Format_RGB32);
    {
        QPainter p(&whole);
        QVERIFY(QwsScreen::paintVideoPlane(&p, screen, false));
    }
    QImage pieces(screen, QImage::Format_RGB32);
    pieces.fill(Qt::magenta);
    {
        QPainter p(&pieces);
        // Finer pieces after a font change: what the new text puts beyond
        // the first font's places is a few pixels wide.
        const int side = family.isEmpty() ? 37 : 7;
        for (int y = 0; y < screen.height(); y += side) {
            for (int x = 0; x < screen.width(); x += side) {
                p.setClipRect(QRect(x, y, side, side));
                QVERIFY(QwsScreen::paintVideoPlane(&p, screen, false));
            }
        }
    }
    int apart = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < screen.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(whole.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(pieces.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            const int d = qMax(qAbs(qRed(a[x]) - qRed(b[x])),
                               qMax(qAbs(qGreen(a[x]) - qGreen(b[x])), qAbs(qBlue(a[x]) - qBlue(b[x]))));
            if (d > 2 && apart++ == 0)
                first = QPoint(x, y);
        }
    }
    QVERIFY2(apart == 0, qPrintable(QStringLiteral("%1 pixels apart, the first at %2,%3")
                                        .arg(apart).arg(first.x()).arg(first.y())));
}

void TestOsd::textArea()
{
    LiveFixture::show(2, 0);       // 640 x 360 windows
    g_api.calcTextArea(1);
    const TextInArea &a = g_api.m_textIn.area[1];
    QCOMPARE(a.valid, 1);
    QCOMPARE(QRect(a.areaX, a.areaY, a.areaW, a.areaH), QRect(640 + 8, 40, 640 - 14, 360 - 50));
    QCOMPARE(a.cols, (626 - 2) / 12);
    QCOMPARE(a.rows, (310 - 4) / 16);

    // A camera without a window keeps an invalid area.
    g_api.calcTextArea(9);
    QCOMPARE(g_api.m_textIn.area[9].valid, 0);

    // A window too small for one cell: no columns, no rows, nothing drawn.
    LiveFixture::setVideos(16);
    g_api.m_numvid = 1;
    g_api.m_vidWnd[0] = VidWnd{1, 9, 0, 0, 20, 60};
    g_api.calcTextArea(9);
    const TextInArea &small = g_api.m_textIn.area[9];
    QCOMPARE(small.valid, 1);
    QCOMPARE(small.cols, 0);
    QCOMPARE(small.rows, 0);
    g_api.drawTextIn(9, "ABC\n", &g_api.m_textIn);
    QCOMPARE(small.drawnW, 0);
}

void TestOsd::textLines_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("drawnLines");
    QTest::addColumn<int>("widest");
    QTest::addColumn<QString>("firstShown");
    QTest::newRow("two lines ending in a newline") << 0 << QByteArray("AB\nCDE\n") << 5 << 2 << 3 << "AB";
    QTest::newRow("empty line kept") << 0 << QByteArray("AB\n\nC") << 5 << 3 << 2 << "AB";
    QTest::newRow("more lines than rows, top") << 0 << QByteArray("1\n2\n3\n4") << 2 << 2 << 1 << "3";
    QTest::newRow("more lines than rows, bottom") << 1 << QByteArray("1\n2\n3\n4") << 2 << 2 << 1 << "3";
    QTest::newRow("long line, right") << 2 << QByteArray("ABCDEFGH") << 2 << 1 << 5 << "DEFGH";
    QTest::newRow("long line, left") << 0 << QByteArray("ABCDEFGH") << 2 << 1 << 5 << "ABCDE";
}

namespace {

// Text drawn into area 0 of the text-in overlay: 5 columns and `rows` rows
// of 12 x 16 at (100, 200), placed in `corner`, the image black before.
const TextInArea &drawnTextIn(int corner, int rows, const QByteArray &text)
{
    LiveFixture::work<PropPos>(IDX_PROP_POS)->overlaypos = corner;
    TextInArea &a = g_api.m_textIn.area[0];
    a = TextInArea{};
    a.areaX = 100;
    a.areaY = 200;
    a.areaW = 5 * 12 + 2;
    a.areaH = rows * 16 + 4;
    a.cols = 5;
    a.rows = rows;
    g_api.m_textIn.image->fill(Qt::black);
    g_api.drawTextIn(0, text.constData(), &g_api.m_textIn);
    return a;
}

} // namespace

// In a 5-column area of `rows` rows at (100, 200): the drawn rectangle, and
// the first line's first character in its cell.
void TestOsd::textLines()
{
    QFETCH(int, corner);
    QFETCH(QByteArray, text);
    QFETCH(int, rows);
    QFETCH(int, drawnLines);
    QFETCH(int, widest);
    QFETCH(QString, firstShown);
    const TextInArea &a = drawnTextIn(corner, rows, text);
    QImage *img = g_api.m_textIn.image;

    const bool bottom = corner == 1 || corner == 3;
    const bool right = corner == 2 || corner == 3;
    const int x = right ? 100 + (5 - widest) * 12 : 100;
    const int y = bottom ? 200 + (rows - drawnLines) * 16 : 200;
    QCOMPARE(QRect(a.drawnX, a.drawnY, a.drawnW, a.drawnH),
             QRect(x, y, widest * 12, (drawnLines + 1) * 16));
    // Text stays inside the area's cells that were drawn.
    const QImage rgb = img->convertToFormat(QImage::Format_RGB32);
    const int firstCol = right ? 5 - firstShown.size() : 0;
    const QRect firstCell(100 + firstCol * 12, y, 12, 16 + 3);
    bool lit = false;
    for (int py = firstCell.top(); py <= firstCell.bottom() && !lit; ++py)
        for (int px = firstCell.left(); px <= firstCell.right() && !lit; ++px)
            lit = qGray(rgb.pixel(px, py)) > 200;
    QVERIFY2(lit, "the first drawn character");
    // Nothing outside the area.
    QVERIFY(!hasColour(rgb, QRect(0, 0, 99, 199), qRgb(0xf7, 0xf7, 0xf7)));
}

// The rows of an area of four that hold text: each drawn line stands on its
// row's baseline (area y + (row + 1) x 16), the top rows at the upper
// corners, the bottom rows at the lower ones.
void TestOsd::textRows_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("upper left") << 0 << QByteArray("12\n34\n") << QList<int>{0, 1};
    QTest::newRow("bottom left") << 1 << QByteArray("12\n34\n") << QList<int>{2, 3};
    QTest::newRow("bottom right") << 3 << QByteArray("12\n34") << QList<int>{2, 3};
    QTest::newRow("bottom, empty line kept") << 1 << QByteArray("12\n\n34") << QList<int>{1, 3};
    QTest::newRow("bottom, more lines than rows") << 3 << QByteArray("1\n2\n3\n4\n5\n6") << QList<int>{0, 1, 2, 3};
}

void TestOsd::textRows()
{
    QFETCH(int, corner);
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, rows);
    drawnTextIn(corner, 4, text);
    QImage *img = g_api.m_textIn.image;

    // Row r's band: the 16 pixel lines that end one below its baseline (the
    // text pen draws one pixel down and right of the outline's corner).
    const QImage rgb = img->convertToFormat(QImage::Format_RGB32);
    QList<int> lit;
    for (int r = -1; r <= 4; ++r) {
        const int baseline = 200 + (r + 1) * 16;
        bool any = false;
        for (int y = baseline - 14; y <= baseline + 1 && !any; ++y)
            for (int x = 100; x < 100 + 5 * 12 + 3 && !any; ++x)
                any = qGray(rgb.pixel(x, y)) > 200;
        if (any)
            lit << r;
    }
    QCOMPARE(lit, rows);
}

void TestOsd::textOffWithOsd()
{
    TextInArea &a = g_api.m_textIn.area[2];
    a.active = 1;
    g_api.showOsd(0, 0);
    QCOMPARE(g_api.m_textIn.image->pixel(5, 5) & 0xffffff, 0u);
}

// The live view over the video plane: cameras in the cells the layout and
// the channel order give them, titles over them, and the black of the
// display images left out.
void TestOsd::renderedFrame()
{
    const int order[] = {3, 0, 1, 2};
    for (int i = 0; i < 4; ++i)
        g_api.m_chOrder[i] = order[i];
    LiveFixture::show(2, 0);

    QWidget host;
    host.resize(1280, 720);
    TLiveView view(&host);
    view.setRunning(true);
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(Qt::magenta);
    {
        QPainter p(&frame);
        view.paint(&p, frame.rect(), frame.size());
    }

    // Inside each cell, away from the texts: the camera's own colour.
    const QPoint probes[] = {{100, 120}, {740, 120}, {100, 480}, {740, 480}};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(frame.pixel(probes[i]) & 0xffffff, DalSimCameraColor(order[i]));
    // The title of the camera in the second cell, at its corner.
    QVERIFY(hasColour(frame, QRect(640 + 8, 4, 60, 20), kTextColour));
    // Around the title text the camera's picture shows through.
    QCOMPARE(frame.pixel(640 + 8 + 200, 10) & 0xffffff, DalSimCameraColor(0));
    // The clock, centred 8 pixels above the bottom.
    const QRect clock = TLiveView::clockRect(frame.size());
    QCOMPARE(clock.bottom(), 720 - 8 - 1);
    QVERIFY(hasColour(frame, clock, kTextColour));

    // A camera without signal shows the video-loss colour; a cell whose
    // order entry names no camera, black.  Three cameras in four cells: the
    // last cell repeats position 0, and camera 0's title stands there.
    DalSimVideoLoss(0, 1);
    DalSimWaitIdle();
    for (int i = 0; i < PROP_MAX_CH; ++i)
        g_api.m_chOrder[i] = i;
    g_api.m_chOrder[2] = 9;
    LiveFixture::setVideos(3);
    g_api.initOsd();
    LiveFixture::show(2, 0);
    view.setRunning(true);
    {
        QPainter p(&frame);
        view.paint(&p, frame.rect(), frame.size());
    }
    QCOMPARE(frame.pixel(100, 120) & 0xffffff, DalSimVlossColor());
    QCOMPARE(frame.pixel(740, 120) & 0xffffff, DalSimCameraColor(1));
    QCOMPARE(frame.pixel(100, 480) & 0xffffff, 0u);
    QCOMPARE(frame.pixel(740, 480) & 0xffffff, DalSimVlossColor());
    QVERIFY(hasColour(frame, QRect(640 + 8, 360 + 4, 60, 20), kTextColour));
    QVERIFY(!hasColour(frame, QRect(8, 4, 60, 20), kTextColour));
}

// The time of a thumbnail or panorama cell: the short form in a window no
// wider than the information line's image, else the date too.
void TestOsd::cellTimeFitsItsWindow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("narrow window") << 200 << "01:01:01";
    QTest::newRow("window as wide as the line") << 220 << "01:01:01";
    QTest::newRow("one pixel wider") << 221 << "2026/03/10 01:01:01";
    QTest::newRow("4-cell window") << 640 << "2026/03/10 01:01:01";
}

void TestOsd::cellTimeFitsItsWindow()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QCOMPARE(g_api.m_infoImg[0]->width(), 220);
    // Panorama playback of the one-cell layout in a window of that width.
    g_api.m_mode = 1;
    g_api.m_searchMode = 4;
    DalVoutSetViw(0, 0, 0, width, 360);
    LiveFixture::show(1, 0);
    QCOMPARE(g_api.m_vidWnd[0].w, width);

    static DecInfoBlock info;
    memset(&info, 0, sizeof info);
    info.time.year = 2026;
    info.time.month = 3;
    info.time.day = 10;
    info.time.sec = 3661.0;
    info.ch[0].width = 704;
    info.ch[0].height = 480;
    info.ch[0].year = 2026;
    info.ch[0].month = 3;
    info.ch[0].day = 10;
    info.ch[0].sec = 3661.0;
    QSignalSpy lines(&g_api, SIGNAL(sg_infoLine(int,QString)));
    g_api.runDecInfo(CBT_DEC_TIME, &info);
    g_api.m_mode = 0;
    g_api.m_searchMode = 0;
    DalVoutSetViw(0, 0, 0, 0, 0);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.at(0).at(0).toInt(), 0);
    QCOMPARE(lines.at(0).at(1).toString(), text);
}

// The live view keeps no picture of the video plane: the device library
// paints it straight onto the window.  What it paints there is the picture
// the library renders, whatever the window's own font; a part painted again
// before the next frame matches the frame around it, and the next frame
// moves on.
void TestOsd::planePaintedOnTheWindow()
{
    // The simulated clock (the cells' clock texts) holds still; the bars
    // move with the real clock.
    const ManualTick manualTick;
    LiveFixture::show(2, 0);
    PlaneHost host;
    host.view.setRunning(true);
    const QImage whole = host.shot();
    QVERIFY(host.stateKept);

    // The band of the top cells' bars, painted again a while later: the
    // bars stay where the frame around them has them.
    const VidWnd &top = g_api.m_vidWnd[0];
    host.area = QRect(0, top.y + top.h * 6 / 10 - 10, host.width(), top.h / 5 + 20);
    // Events wait: the view's frame timer does not run in between.
    QThread::msleep(120);
    const QImage part = host.shot();
    QVERIFY(host.stateKept);
    QCOMPARE(part.copy(host.area), whole.copy(host.area));
    QCOMPARE(part.pixel(host.area.left(), host.area.top() - 1), QColor(Qt::magenta).rgb());
    QCOMPARE(part.pixel(host.area.left(), host.area.bottom() + 1), QColor(Qt::magenta).rgb());

    // The picture the library renders at the present moment: the bars
    // have moved, everything else agrees, the cells' clock texts included.
    QImage rendered(host.size(), QImage::Format_RGB32);
    QCOMPARE(DalSimVplaneRender(0, rendered.bits(), rendered.width(), rendered.height(),
                                rendered.bytesPerLine()), 0);
    QVector<bool> barRow(whole.height(), false);
    for (int i = 0; i < 4; ++i) {
        const VidWnd &c = g_api.m_vidWnd[i];
        for (int y = c.y + c.h * 6 / 10; y < c.y + c.h * 6 / 10 + c.h / 5; ++y)
            barRow[y] = true;
    }
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; !barRow[y] && x < whole.width(); ++x)
            differing += whole.pixel(x, y) != rendered.pixel(x, y);
    QCOMPARE(differing, 0);

    // The view's next frame moves the bars on.
    QVERIFY(QMetaObject::invokeMethod(&host.view, "sl_frame"));
    const QImage next = host.shot();
    QVERIFY(next.copy(host.area) != part.copy(host.area));
}

// With the unit's skin the status marks are its icons, painted over the
// camera's picture where the camera's state is on.
void TestOsd::statusIconsFromTheSkin()
{
    TRes res(0);
    g_res = &res;
    QVERIFY(res.makeStyle(QStringLiteral(DVR_SKIN_IMAGE)));
    g_api.initOsd();
    CamOsd &c = g_api.m_camOsd[0];
    c.conti = 1;
    c.sensor = 1;
    LiveFixture::show(9, 0);
    QCOMPARE(c.contiMark->visible, 1);
    QCOMPARE(c.sensorMark->visible, 1);
    QCOMPARE(c.motionMark->visible, 0);

    QWidget host;
    TLiveView view(&host);
    view.setRunning(true);
    QImage frame(1280, 720, QImage::Format_RGB32);
    {
        QPainter p(&frame);
        view.paint(&p, frame.rect(), frame.size());
    }
    const QRgb picture = DalSimCameraColor(0);
    auto marked = [&](const OsdItem *m) {
        for (int y = m->y; y < m->y + m->height; ++y)
            for (int x = m->x; x < m->x + m->width; ++x)
                if ((frame.pixel(x, y) & 0xffffff) != picture)
                    return true;
        return false;
    };
    QVERIFY(marked(c.contiMark));
    QVERIFY(marked(c.sensorMark));
    QVERIFY(!marked(c.motionMark));
    g_api.freeOsd();
    g_res = nullptr;
}

namespace {

// What the plane may change between two frames, beside its moving parts.
enum PlaneChange {
    NoChange,
    SingleCamera,      // the one cell's camera (a camera switch of the PTZ window)
    LayoutToSingle,    // 16 cells to one, set without a message
    CamerasSwapped,    // two cells exchange their cameras
    PlainCameras,      // cells of plain cameras (no PTZ camera among them) change cameras
    VideoLost,
    VideoBack,
    CovertOn,
    PipOn,
    PrivacyBox,
    PtzPan,            // a PTZ camera in a cell pans
    PtzPreset,         // it goes to a preset
    PlaybackEnds,
    MagnifiedEnds,
};

// The pixels that differ between two pictures of the plane (into
// *differing) and, of them, those a frame's report leaves out (returned).
int changedOutside(const QImage &before, const QImage &after, const QRegion &changed, int *differing)
{
    int outside = 0;
    *differing = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++*differing;
                outside += changed.contains(QPoint(x, y)) ? 0 : 1;
            }
        }
    }
    return outside;
}

// What happens on the output while its live picture is frozen.
enum WhileFrozen {
    FrozenAlone,
    FrozenVideoLost,    // a camera loses its signal
    FrozenPtzPan,       // a PTZ camera in a cell pans
    FrozenPipLost,      // the PIP window's camera loses its signal
    FrozenCovert,       // the PTZ camera of the first cell is made covert
    FrozenResolution,   // the output changes to 1920x1080
};

// A layout on the main output with the cameras in their order but for the
// first ones given.
void setPlaneLayout(int layout, std::initializer_list<int> first)
{
    int cams[32];
    for (int i = 0; i < 32; ++i)
        cams[i] = i < 16 ? i : -1;
    int i = 0;
    for (int cam : first)
        cams[i++] = cam;
    QCOMPARE(DalVoutSetLayout(0, layout, cams), 0);
}

} // namespace

// The live view paints again, at each new frame of the plane, only what the
// library says that frame changed: every pixel a new frame changes (the
// bars moved on, the clocks an hour, a minute and a second later, and
// whatever else the output was given in between, with or without a message
// to the program, and what the window painted of a change undone since)
// lies inside it, or the library says the whole picture may have changed.  With nothing but the moving parts changing it is a
// small part of the screen; a magnified picture changes as a whole.
void TestOsd::newFrameReportsEveryChange_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("change");
    // The part of the screen the report covers at most, in percent; 0: the
    // whole picture must be reported changed; -1: either.
    QTest::addColumn<int>("limit");
    // The change is undone before the next frame, after the window painted
    // a part of the screen as it was changed.
    QTest::addColumn<bool>("undone");
    QTest::newRow("4 cells") << 2 << 1.0 << int(NoChange) << 10 << false;
    QTest::newRow("16 cells") << 9 << 1.0 << int(NoChange) << 10 << false;
    QTest::newRow("magnified") << 2 << 2.0 << int(NoChange) << 0 << false;
    QTest::newRow("camera of the single cell") << 1 << 1.0 << int(SingleCamera) << -1 << false;
    QTest::newRow("16 cells to one camera") << 9 << 1.0 << int(LayoutToSingle) << -1 << false;
    QTest::newRow("two cameras swapped") << 2 << 1.0 << int(CamerasSwapped) << -1 << false;
    // Neither the camera before nor the one after is a PTZ camera: only the
    // camera itself tells that the cell changed.
    QTest::newRow("plain camera switched in 4 cells") << 2 << 1.0 << int(PlainCameras) << 40 << false;
    QTest::newRow("two plain cameras swapped in 16 cells") << 9 << 1.0 << int(PlainCameras) << 25 << false;
    QTest::newRow("video lost") << 9 << 1.0 << int(VideoLost) << 25 << false;
    QTest::newRow("video back") << 9 << 1.0 << int(VideoBack) << 25 << false;
    QTest::newRow("covert camera") << 9 << 1.0 << int(CovertOn) << 25 << false;
    QTest::newRow("picture in picture") << 9 << 1.0 << int(PipOn) << 25 << false;
    QTest::newRow("privacy box") << 9 << 1.0 << int(PrivacyBox) << 25 << false;
    QTest::newRow("PTZ camera pans") << 2 << 1.0 << int(PtzPan) << 40 << false;
    QTest::newRow("PTZ camera to a preset") << 2 << 1.0 << int(PtzPreset) << 40 << false;
    QTest::newRow("playback ends") << 9 << 1.0 << int(PlaybackEnds) << -1 << false;
    QTest::newRow("magnified picture ends") << 2 << 2.0 << int(MagnifiedEnds) << -1 << false;
    QTest::newRow("video lost and back") << 9 << 1.0 << int(VideoLost) << 25 << true;
    QTest::newRow("covert and back") << 9 << 1.0 << int(CovertOn) << 25 << true;
    QTest::newRow("one camera and back") << 9 << 1.0 << int(LayoutToSingle) << -1 << true;
}

namespace {

// The plane of a started library showing `layout` at `zoom`, camera 1 on
// PTZ address 1 in the first cell; on leaving, the output live, whole and
// moving again, and the library stopped when it was not started before.
struct PlaneAtWork {
    static const int ptzAddr = 1;
    PlaneAtWork(int layout, double zoom) : stop(!DalSimIsStarted())
    {
        if (stop)
            DalStart();
        LiveFixture::show(layout, 0);
        zoomed = DalVoutZoom(zoom, -1, -1) == 0;
        linked = DalPtzSetAddr(ptzAddr, 1, 2, 3, 3) == 0 && DalPtzLinkCamAddr(0, ptzAddr) == 0;
        DalSimVoutLayout(0, cams);
    }
    ~PlaneAtWork()
    {
        DalCmd("resume", "0", 0);
        DalVoutZoom(1.0, -1, -1);
        DalVoutSetLive(1);
        DalVoutSetCaps(0, 0);
        if (stop)
            DalStop();
    }
    const bool stop;
    bool zoomed = false;
    bool linked = false;
    int cams[32];
};

} // namespace

void TestOsd::newFrameReportsEveryChange()
{
    QFETCH(int, layout);
    QFETCH(double, zoom);
    QFETCH(int, change);
    QFETCH(int, limit);
    QFETCH(bool, undone);
    // The clocks move with the simulated clock, ticked by hand.
    const ManualTick manualTick;
    const PlaneAtWork plane(layout, zoom);
    QVERIFY(plane.zoomed && plane.linked);
    const int ptzAddr = PlaneAtWork::ptzAddr;
    const int *cams = plane.cams;
    const QSize screen(1280, 720);
    const int cam = cams[5];
    switch (change) {
    case SingleCamera:
        setPlaneLayout(1, {0});
        break;
    case VideoBack:
        DalSimVideoLoss(cam, 1);
        break;
    case PtzPreset:
        // Preset 3 where the camera stands, then the camera moves on.
        QCOMPARE(DalPtzPreset(ptzAddr, PTZ_PRESET_SET, 2), 0);
        QCOMPARE(DalPtzCmd(ptzAddr, 1), 0);
        QCOMPARE(DalSimTick(2), 2);
        QCOMPARE(DalPtzStop(ptzAddr, 1), 0);
        break;
    case PlaybackEnds:
        QCOMPARE(DalVoutSetLive(0), 0);
        break;
    default:
        break;
    }

    // The frame the window shows, painted whole.
    auto shown = [&] {
        QImage image(screen, QImage::Format_RGB32);
        QPainter p(&image);
        QwsScreen::paintVideoPlane(&p, screen, false);
        return image;
    };
    QRegion changed;
    QwsScreen::nextVideoFrame(screen, &changed);
    QImage before = shown();
    switch (change) {
    case SingleCamera:
        setPlaneLayout(1, {7});
        break;
    case LayoutToSingle:
        setPlaneLayout(1, {7});
        break;
    case CamerasSwapped:
        setPlaneLayout(layout == 9 ? 9 : 2, {1, 0});
        break;
    case PlainCameras:
        // In 4 cells the third shows camera 8 in place of camera 3; in 16
        // cells the sixth and the seventh exchange cameras 6 and 7.
        if (layout == 2)
            setPlaneLayout(2, {0, 1, 7});
        else
            setPlaneLayout(layout, {0, 1, 2, 3, 4, 6, 5});
        break;
    case VideoLost:
        DalSimVideoLoss(cam, 1);
        break;
    case VideoBack:
        DalSimVideoLoss(cam, 0);
        break;
    case CovertOn:
        QCOMPARE(DalVoutSetCovert(cam, 1), 0);
        break;
    case PipOn:
        QCOMPARE(DalVoutSetPip(0, 3, 500, 200, 320, 180), 0);
        break;
    case PrivacyBox:
        QCOMPARE(DalVinSetPrivacy(cam, 0, 0.1, 0.1, 0.3, 0.3), 0);
        break;
    case PtzPan:
        QCOMPARE(DalPtzCmd(ptzAddr, 1), 0);
        break;
    case PtzPreset:
        QCOMPARE(DalPtzPreset(ptzAddr, PTZ_PRESET_GOTO, 2), 0);
        break;
    case PlaybackEnds:
        QCOMPARE(DalVoutSetLive(1), 0);
        break;
    case MagnifiedEnds:
        QCOMPARE(DalVoutZoom(1.0, -1, -1), 0);
        break;
    default:
        break;
    }
    if (undone) {
        {
            QPainter p(&before);
            p.setClipRect(0, 0, screen.width() / 2, screen.height());
            QwsScreen::paintVideoPlane(&p, screen, false);
        }
        switch (change) {
        case VideoLost:
            DalSimVideoLoss(cam, 0);
            break;
        case CovertOn:
            QCOMPARE(DalVoutSetCovert(cam, 0), 0);
            break;
        case LayoutToSingle:
            setPlaneLayout(layout, {});
            break;
        default:
            QFAIL("no way back");
        }
    }
    QCOMPARE(DalSimTick(3661), 3661);
    QThread::msleep(150);
    const bool known = QwsScreen::nextVideoFrame(screen, &changed);
    if (limit == 0)
        QVERIFY(!known);
    else if (limit > 0)
        QVERIFY(known);
    if (!known)
        return;
    const QImage after = shown();
    int differing = 0;
    QCOMPARE(changedOutside(before, after, changed, &differing), 0);
    QVERIFY(differing > 0);
    qint64 area = 0;
    for (const QRect &r : changed)
        area += qint64(r.width()) * r.height();
    if (limit > 0)
        QVERIFY2(area * 100 < qint64(screen.width()) * screen.height() * limit, qPrintable(QString::number(area)));
}

namespace {

// A window that keeps what the live view painted on it, paint after paint,
// as a screen does: each paint covers only the region Qt asks for.
class FrameHost : public QWidget
{
public:
    FrameHost() : view(this), shown(1280, 720, QImage::Format_RGB32)
    {
        resize(shown.size());
        shown.fill(Qt::magenta);
    }

    TLiveView view;
    QImage shown;
    QRegion painted;   // since it was last cleared
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(&shown);
        view.paintVideo(&p, e->region(), size());
        painted += e->region();
        ++paints;
    }
};

} // namespace

// A part of the live view painted alone while the plane waits for a new
// frame (a repaint message for a few cells) leaves the plane's frame where
// the rest of the screen has it: after the next frames the window shows
// one picture of one moment, not the bars of the other cells twice.
void TestOsd::partPaintedAloneKeepsTheFrame()
{
    const ManualTick manualTick;
    LiveFixture::show(9, 0);
    FrameHost host;
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCoreApplication::processEvents();
    host.painted = QRegion();
    host.view.setRunning(true);
    // The frames come when the test asks for them.
    QTimer *frames = host.view.findChild<QTimer *>();
    QVERIFY(frames);
    frames->stop();
    const QRegion whole(host.rect());
    QTRY_VERIFY((whole - host.painted).isEmpty());

    // A new frame of the plane, reported against this screen: whatever the
    // plane showed and reported before this test (another test's frames,
    // or none), the frames below are told apart from this one.
    auto nextFrame = [&host] {
        QThread::msleep(150);
        const int paints = host.paints;
        QVERIFY(QMetaObject::invokeMethod(&host.view, "sl_frame"));
        QTRY_VERIFY(host.paints > paints);
        QCoreApplication::processEvents();
    };
    nextFrame();

    // Six of the sixteen cells painted again, a moment later.
    QThread::msleep(150);
    const QRect six(0, 0, 960, 360);
    host.painted = QRegion();
    host.view.sl_fromDvr(SIG_OSD_POS_UPDATE, six.x() << 16 | six.y(), six.width() << 16 | six.height());
    QTRY_VERIFY((QRegion(six) - host.painted).isEmpty());
    QVERIFY((whole - host.painted) != QRegion());

    for (int i = 0; i < 2; ++i)
        nextFrame();

    QImage frame(host.size(), QImage::Format_RGB32);
    {
        QPainter p(&frame);
        QVERIFY(QwsScreen::paintVideoPlane(&p, frame.size(), false));
    }
    QStringList stale;
    for (int i = 0; i < g_api.m_numvid; ++i) {
        const VidWnd &c = g_api.m_vidWnd[i];
        const QRect r(c.x, c.y, c.w, c.h);
        if (host.shown.copy(r) != frame.copy(r))
            stale << QString::number(i);
    }
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("cells ") + stale.join(QLatin1Char(' '))));
    QCOMPARE(host.shown, frame);
}

// While the main output's live picture is frozen a new frame of the plane
// reports nothing changed and the window's picture stays as it was at the
// freeze: bars, clocks, a camera's lost signal (in a cell or the PIP
// window), a PTZ camera's scene, also magnified.  What the output is given
// still shows: a camera made covert goes black, scene and all, and that
// frame reports it; an output resolution changed while frozen is one whole
// new picture at the new size, frozen too.  At the resume the next frame
// reports every pixel that moves on (a magnified picture: the whole).
void TestOsd::frozenFrameReportsNothing_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("during");
    QTest::newRow("16 cells") << 9 << 1.0 << int(FrozenAlone);
    QTest::newRow("magnified") << 2 << 2.0 << int(FrozenAlone);
    QTest::newRow("video lost while frozen") << 9 << 1.0 << int(FrozenVideoLost);
    QTest::newRow("PTZ camera pans while frozen") << 2 << 1.0 << int(FrozenPtzPan);
    QTest::newRow("PIP camera's video lost while frozen") << 9 << 1.0 << int(FrozenPipLost);
    QTest::newRow("PTZ camera made covert while frozen") << 2 << 1.0 << int(FrozenCovert);
    QTest::newRow("output resolution while frozen") << 9 << 1.0 << int(FrozenResolution);
}

void TestOsd::frozenFrameReportsNothing()
{
    QFETCH(int, layout);
    QFETCH(double, zoom);
    QFETCH(int, during);
    const ManualTick manualTick;
    const PlaneAtWork plane(layout, zoom);
    QVERIFY(plane.zoomed && plane.linked);
    const int ptzAddr = PlaneAtWork::ptzAddr;
    const int *cams = plane.cams;

    QSize screen(1280, 720);
    auto shown = [&screen] {
        QImage image(screen, QImage::Format_RGB32);
        QPainter p(&image);
        QwsScreen::paintVideoPlane(&p, screen, false);
        return image;
    };
    // A moment on: the simulated clock an hour, a minute and a second, the
    // bars' clock 150 ms.
    auto later = [] {
        QCOMPARE(DalSimTick(3661), 3661);
        QThread::msleep(150);
    };
    if (during == FrozenPipLost)
        QCOMPARE(DalVoutSetPip(0, 3, 500, 200, 320, 180), 0);
    QRegion changed;
    QwsScreen::nextVideoFrame(screen, &changed);
    QImage before = shown();

    QCOMPARE(DalCmd("freeze", "0", 0), 0);
    switch (during) {
    case FrozenVideoLost:
        DalSimVideoLoss(cams[5], 1);
        break;
    case FrozenPtzPan:
        QCOMPARE(DalPtzCmd(ptzAddr, 1), 0);
        break;
    case FrozenPipLost:
        DalSimVideoLoss(3, 1);
        break;
    case FrozenCovert:
        QCOMPARE(DalVoutSetCovert(0, 1), 0);
        break;
    case FrozenResolution:
        QCOMPARE(DalVoutSetCaps(0, 1), 0);
        screen = QSize(1920, 1080);
        break;
    default:
        break;
    }
    later();
    if (during == FrozenResolution) {
        QVERIFY(!QwsScreen::nextVideoFrame(screen, &changed));
        before = shown();
        later();
    }
    QVERIFY(QwsScreen::nextVideoFrame(screen, &changed));
    if (during == FrozenCovert) {
        const QImage covert = shown();
        int differing = 0;
        QCOMPARE(changedOutside(before, covert, changed, &differing), 0);
        QVERIFY(differing > 0);
        VidWnd wnd[32];
        int count = 0;
        DalVoutGetLayoutInfo(0, 0, &count, wnd);
        const QRect inside = QRect(wnd[0].x, wnd[0].y, wnd[0].w, wnd[0].h).adjusted(2, 2, -2, -2);
        // Black, with no scene of the PTZ camera left over it.
        QImage black(inside.size(), QImage::Format_RGB32);
        black.fill(Qt::black);
        QVERIFY(covert.copy(inside) == black);
        before = covert;
        later();
        QVERIFY(QwsScreen::nextVideoFrame(screen, &changed));
    }
    QCOMPARE(changed, QRegion());
    QVERIFY(shown() == before);

    QCOMPARE(DalCmd("resume", "0", 0), 0);
    if (during == FrozenPtzPan)
        QCOMPARE(DalPtzStop(ptzAddr, 1), 0);
    later();
    const bool known = QwsScreen::nextVideoFrame(screen, &changed);
    QCOMPARE(known, zoom == 1.0);
    if (!known)
        return;
    int differing = 0;
    QCOMPARE(changedOutside(before, shown(), changed, &differing), 0);
    QVERIFY(differing > 0);
}

DVR_TEST_MAIN(TestOsd)
#include "tst_osd.moc"
