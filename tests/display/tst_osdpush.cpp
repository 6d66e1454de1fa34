// The OSD and colour pushes: transparency from the working or the edit
// copy, the time stamp, camera names and flags, the title pictures of the
// spot outputs and their pixel format, the time-stamp glyphs, the monitor
// and camera colours and the preview item codes.
#include "displayfixture.h"

#include "edition.h"
#include "tdvrapi_p.h"
#include "tres.h"

#include <QImage>

#include <algorithm>
#include <vector>
#include "testmain.h"

namespace {

// The "DalCmd.image" notes of the journal for one command word.
QStringList imageNotes(const QString &word)
{
    QStringList out;
    for (const QString &c : DisplayFixture::calls({"DalCmd.image"})) {
        // The space after the word is part of the prefix, so a longer word that merely starts the
        // same does not match. What is left of each note begins at the size, as in "120x20
        // pitch:240 px:...".
        const QString prefix = QStringLiteral("DalCmd.image ") + word + QLatin1Char(' ');
        if (c.startsWith(prefix))
            out << c.mid(prefix.size());
    }
    return out;
}

// The pixels a spot output shows of the top-left w x h of img.
int spotPixels(const QImage &img, int w, int h)
{
    std::vector<quint16> buf(size_t(w) * size_t(h));
    // With the glyph flag off, a pixel counts when its 16-bit value is not zero, so black and
    // nearly black pixels are left out and the result is the number of visible ones.
    convertSpotImage(img, w, h, false, buf.data());
    return int(std::count_if(buf.begin(), buf.end(), [](quint16 v) { return v != 0; }));
}

// The commands themselves, as against their image notes: what follows the word is the quoted
// argument and the size, so a time stamp comes back as "1 2 1" size:0 with its quotes.
QStringList cmdTexts(const char *word)
{
    QStringList out;
    const QString prefix = QStringLiteral("DalCmd %1 ").arg(QLatin1String(word));
    for (const QString &c : DisplayFixture::calls({"DalCmd"})) {
        if (c.startsWith(prefix))
            out << c.mid(prefix.size());
    }
    return out;
}

} // namespace

// QtTest uses one object for all its test functions and runs init() and cleanup() around each
// function and each data row. The tests compare absolute journal counts, so they depend on the new
// fixture that init() makes; a test that needs a count from a later point clears the journal
// itself.
class TestOsdPush : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void osdAlphaFromCopy_data();
    void osdAlphaFromCopy();
    void negativeAlpha_data();
    void negativeAlpha();
    void timestampFlag_data();
    void timestampFlag();
    void panicAndRefreshStamp();
    void hddErrorLedToggles();
    void namesAndFlagsWithoutTitles();
    void titlesPushed();
    void spotTitleWidth_data();
    void spotTitleWidth();
    void spotTitleRows_data();
    void spotTitleRows();
    void pixelFormat_data();
    void pixelFormat();
    void timeFontGlyphs();
    void monitorColour();
    void cameraColourOrder();
    void colourItems_data();
    void colourItems();

private:
    std::unique_ptr<DisplayFixture> m_fx;
};

void TestOsdPush::init()
{
    m_fx.reset(new DisplayFixture);
}

void TestOsdPush::cleanup()
{
    // spotTitleRows() leaves g_res pointing at a TRes on its own stack, which is gone by now. The
    // globals are cleared before the fixture goes, so that nothing run while it is torn down can
    // follow them.
    g_res = nullptr;
    g_default = nullptr;
    m_fx.reset();
}

void TestOsdPush::osdAlphaFromCopy_data()
{
    QTest::addColumn<int>("copy");
    QTest::addColumn<int>("level");
    QTest::newRow("working copy") << 1 << 6;
    QTest::newRow("edit copy") << 0 << 2;
}

void TestOsdPush::osdAlphaFromCopy()
{
    QFETCH(int, copy);
    QFETCH(int, level);
    // The two copies hold different levels, so a push that reads the wrong copy gives 2 for 6 or 6
    // for 2.
    DisplayFixture::work<PropOsd>(IDX_PROP_OSD)->alpha = 6;
    DisplayFixture::edit<PropOsd>(IDX_PROP_OSD)->alpha = 2;
    // The stamp's settings are written to the working copy alone, yet both rows expect the same
    // stamp. Flag 1, date 2 and time 1 give "1 2 1"; the date differs from the other two so that
    // its place in the text is checked.
    DisplayFixture::work<PropSchedule>(IDX_PROP_SCHEDULE)->on = 0;
    DisplayFixture::work<PropRecord>(IDX_PROP_RECORD)->timestamp = 1;
    DisplayFixture::work<PropDtForm>(IDX_PROP_DTFORM)->date = 2;
    DisplayFixture::work<PropDtForm>(IDX_PROP_DTFORM)->time = 1;

    g_api.osdSetdevice(copy);
    int rect[4];
    QCOMPARE(DalSimOsdAlpha(rect), level);
    QCOMPARE(QList<int>({rect[0], rect[1], rect[2], rect[3]}), QList<int>({0, 0, 1, 1}));
    QCOMPARE(cmdTexts("timestamp"), QStringList{QStringLiteral("\"1 2 1\" size:0")});
}

// A negative level asks for no transparency: level 0 where the output can
// blend, nothing where it cannot.
void TestOsdPush::negativeAlpha_data()
{
    QTest::addColumn<int>("caps");
    QTest::addColumn<int>("calls");
    QTest::newRow("output blends") << 1 << 1;
    QTest::newRow("output cannot blend") << 0 << 0;
}

void TestOsdPush::negativeAlpha()
{
    QFETCH(int, caps);
    QFETCH(int, calls);
    // Set directly in the API object, so the row does not depend on what the simulated output
    // reports.
    g_api.m_voutCaps.osd_alpha = caps;
    // The result is 0 in both rows: an output that cannot blend is no error, the call to the
    // device is just left out.
    QCOMPARE(g_api.alphaFill(0, 0, 1, 1, -1), 0);
    QCOMPARE(DalSimJournalCount("DalVoutSetAlpha"), calls);
    if (calls)
        QCOMPARE(DalSimOsdAlpha(), 0);
}

void TestOsdPush::timestampFlag_data()
{
    // The two flags are opposite in each row, so reading the wrong one turns the first digit
    // round. With the schedule on, record flag 1 and group flag 0 must give "0 0 0".
    QTest::addColumn<int>("schedule");
    QTest::addColumn<int>("recordFlag");
    QTest::addColumn<int>("groupFlag");
    QTest::addColumn<QString>("text");
    QTest::newRow("schedule off: the record page's flag on") << 0 << 1 << 0 << "\"1 0 0\" size:0";
    QTest::newRow("schedule off: the record page's flag off") << 0 << 0 << 1 << "\"0 0 0\" size:0";
    QTest::newRow("schedule on: the record groups' flag on") << 1 << 0 << 1 << "\"1 0 0\" size:0";
    QTest::newRow("schedule on: the record groups' flag off") << 1 << 1 << 0 << "\"0 0 0\" size:0";
}

// The recorder stamps the time when the settings that record say so: the
// record groups while the schedule runs, else the record page.
void TestOsdPush::timestampFlag()
{
    QFETCH(int, schedule);
    QFETCH(int, recordFlag);
    QFETCH(int, groupFlag);
    QFETCH(QString, text);
    DisplayFixture::work<PropSchedule>(IDX_PROP_SCHEDULE)->on = schedule;
    DisplayFixture::work<PropRecord>(IDX_PROP_RECORD)->timestamp = recordFlag;
    DisplayFixture::work<PropGroup>(IDX_PROP_GROUP)->timestamp = groupFlag;
    // Date and time forms are held at 0, which leaves the first digit as the only one that varies
    // between the rows.
    DisplayFixture::work<PropDtForm>(IDX_PROP_DTFORM)->date = 0;
    DisplayFixture::work<PropDtForm>(IDX_PROP_DTFORM)->time = 0;

    g_api.setTimestamp();
    QCOMPARE(cmdTexts("timestamp"), QStringList{text});
}

void TestOsdPush::panicAndRefreshStamp()
{
    QCOMPARE(g_api.runPanic(1), 0);
    g_api.encRefresh();
    // Both counts are totals over the panic start and the refresh, and they must agree: an encoder
    // refresh that sends no stamp with it would show as two against one.
    QCOMPARE(DalSimJournalCount("DalEncrRefresh"), 2);
    QCOMPARE(cmdTexts("timestamp").size(), 2);
}

void TestOsdPush::hddErrorLedToggles()
{
    // Three calls are the fewest that show both directions of the flip: the texts must run a, b,
    // a.
    g_api.toggleHddErrorLed();
    g_api.toggleHddErrorLed();
    g_api.toggleHddErrorLed();
    const QStringList texts = cmdTexts("HDD_ERROR_LED");
    QCOMPARE(texts.size(), 3);
    // Whatever state it starts in, each call flips it.
    QVERIFY(texts.at(0) != texts.at(1));
    QCOMPARE(texts.at(0), texts.at(2));
    QVERIFY(texts.at(0).startsWith(QLatin1String("\"0\"")) || texts.at(0).startsWith(QLatin1String("\"1\"")));
}

void TestOsdPush::namesAndFlagsWithoutTitles()
{
    PropCamera *cam = DisplayFixture::work<PropCamera>(IDX_PROP_CAMERA);
    cam->data[2].disableOn = 1;
    cam->data[5].covertOn = 1;
    // A name that fills its field has no terminator of its own.
    memset(cam->data[7].name, 'N', sizeof cam->data[7].name);
    // QImage shares its data until one side is written to, so this copy keeps the old pixels even
    // if the title is painted again in place.
    const QImage before = *g_api.m_spotTitleImg[0];
    qsnprintf(cam->data[0].name, sizeof cam->data[0].name, "GATE");

    // Argument 0 leaves the drawing out: names and flags still go to the device, but the title
    // picture stays as it was although camera 0 has a new name. titlesPushed() is the counterpart
    // with 1.
    g_api.camSetdevice(0);
    QCOMPARE(DalSimCamName(0), std::string("GATE"));
    QCOMPARE(DalSimCamName(15), std::string("CAM16"));
    // Exactly 64 letters: the name ends with its field and does not run on into the bytes that
    // follow it.
    QCOMPARE(DalSimCamName(7), std::string(64, 'N'));
    QVERIFY(DalSimCamOff(2));
    QVERIFY(!DalSimCamOff(3));
    QVERIFY(DalSimVoutCovert(5));
    // Camera 2 has the other flag set, so this fails if the off flag and the covert flag are mixed
    // up.
    QVERIFY(!DalSimVoutCovert(2));
    QCOMPARE(DalSimJournalCount("DalSetCamName"), 16);
    QVERIFY(imageNotes(QStringLiteral("spot_osd")).isEmpty());
    QCOMPARE(*g_api.m_spotTitleImg[0], before);
}

// With drawing on, the new names reach the title pictures and both spot
// outputs get every camera's title.
void TestOsdPush::titlesPushed()
{
    // Four cameras instead of the sixteen of the test above, so the names and the titles of each
    // spot output are counted to 4.
    LiveFixture::setVideos(4);
    PropCamera *cam = DisplayFixture::work<PropCamera>(IDX_PROP_CAMERA);
    const QImage before = *g_api.m_titleImg[1];
    qsnprintf(cam->data[1].name, sizeof cam->data[1].name, "DOOR");
    g_api.camSetdevice(1);
    QVERIFY(*g_api.m_titleImg[1] != before);

    const QStringList spot = imageNotes(QStringLiteral("spot_osd"));
    const QStringList hd = imageNotes(QStringLiteral("spothd_osd"));
    QCOMPARE(spot.size(), 4);
    QCOMPARE(hd.size(), 4);
    for (const QString &note : spot)
        QVERIFY2(note.startsWith(QLatin1String("120x")), qPrintable(note));
    // Each title has some visible pixels.
    QVERIFY2(!spot.at(1).endsWith(QLatin1String("px:0")), qPrintable(spot.at(1)));
    QCOMPARE(DalSimJournalCount("DalSetCamName"), 4);
}

// A camera's spot title is 120 pixels wide whatever the picture; any other
// slot (the clock) takes the picture's width.  Both are 20 rows.
void TestOsdPush::spotTitleWidth_data()
{
    // The pitch in the note is two bytes a pixel: 120 wide gives 240, 300 gives 600. Channel -1 is
    // not a camera's number, so it falls under the picture's own width; the 80-pixel picture is
    // widened to 120 and the 30-row one cut to 20.
    QTest::addColumn<int>("ch");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QString>("note");
    QTest::newRow("camera 3, wide") << 3 << QSize(300, 20) << QStringLiteral("120x20 pitch:240");
    QTest::newRow("camera 0, narrow") << 0 << QSize(80, 20) << QStringLiteral("120x20 pitch:240");
    QTest::newRow("every camera") << -1 << QSize(300, 20) << QStringLiteral("300x20 pitch:600");
    QTest::newRow("clock slot, tall") << 16 << QSize(240, 30) << QStringLiteral("240x20 pitch:480");
}

void TestOsdPush::spotTitleWidth()
{
    QFETCH(int, ch);
    QFETCH(QSize, image);
    QFETCH(QString, note);
    QImage img(image, QImage::Format_RGB32);
    img.fill(qRgb(200, 0, 0));
    g_api.spotOsd(ch, &img);
    const QStringList notes = imageNotes(QStringLiteral("spot_osd"));
    QCOMPARE(notes.size(), 1);
    QVERIFY2(notes.first().startsWith(note), qPrintable(notes.first()));
    // The command names its slot and the full-width address.
    const QString args = DisplayFixture::lastArgs("DalCmd");
    QVERIFY2(args.startsWith(QStringLiteral("spot_osd \"ch:%1 src_buf:").arg(ch)), qPrintable(args));

    // Without a picture no command goes out. The journal is not cleared in between, so the count
    // stays at the 1 of the call above.
    g_api.spotOsd(ch, nullptr);
    QCOMPARE(imageNotes(QStringLiteral("spot_osd")).size(), 1);
}

// The spot output holds 20 rows of a camera's title (a buffer of 120 x 20
// pixels, 4800 bytes) at every output height: the top 20 rows of the
// skin-scaled picture at 1080 lines, and the 18-row picture of edition 4 at
// 720 lines padded with transparent rows.  The HD spot output takes its
// picture whole.
void TestOsdPush::spotTitleRows_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<int>("imageRows");
    QTest::newRow("1080 lines") << 1.5f << QByteArray("z8") << 30;
    QTest::newRow("720 lines, edition 4") << 1.0f << QByteArray("osra") << 18;
}

void TestOsdPush::spotTitleRows()
{
    QFETCH(float, scale);
    QFETCH(QByteArray, edition);
    QFETCH(int, imageRows);
    // Declared before the TRes, so it is destroyed after it. The edition has to be loaded first,
    // since the TRes is made for the current OEM.
    std::unique_ptr<TDefault> def;
    loadEdition(def, nullptr, edition);
    TRes res(TDefault::currentOem());
    res.setScale(scale);
    g_res = &res;
    const float hdScale = g_api.getOsdScale();
    g_api.setOsdScale(scale);
    // Puts the scale back in its destructor because a failed QCOMPARE returns from the function at
    // once; a plain call at the end would be skipped and the next test would run at this scale.
    struct Restore {
        float hd;
        ~Restore() { g_api.setOsdScale(hd); }
    } restore{hdScale};
    // The title pictures exist already, made before the scale and edition were set, so they are
    // freed and built again to take both.
    g_api.freeOsd();
    g_api.initOsd();

    const QImage title = *g_api.m_spotTitleImg[0];
    QCOMPARE(title.height(), imageRows);
    // The title is drawn from the top left: nothing of "CAM1" lies below
    // row 20 (a title centred in the 30 rows of 1080 lines would).
    QVERIFY(spotPixels(title, title.width(), 20) > 0);
    // Equal counts mean that no visible pixel lies below row 20. For the 18-row picture the last
    // two rows lie beyond it and convert to 0, so the comparison holds there too.
    QCOMPARE(spotPixels(title, title.width(), title.height()), spotPixels(title, title.width(), 20));

    // Drops what the rebuild sent, so that the single notes expected below come from sendSpotOsd()
    // alone.
    DalSimClearJournal();
    g_api.sendSpotOsd(0);
    const QStringList spot = imageNotes(QStringLiteral("spot_osd"));
    QCOMPARE(spot.size(), 1);
    QCOMPARE(spot.first(), QStringLiteral("120x20 pitch:240 px:%1").arg(spotPixels(title, 120, 20)));
    const QStringList args = cmdTexts("spot_osd");
    QCOMPARE(args.size(), 1);
    QVERIFY2(args.first().contains(QLatin1String(" src_w:120 src_h:20 src_pitch:240\"")), qPrintable(args.first()));

    const QImage *hd = g_api.m_spothdTitleImg[0];
    const QStringList hdNotes = imageNotes(QStringLiteral("spothd_osd"));
    QCOMPARE(hdNotes.size(), 1);
    QVERIFY2(hdNotes.first().startsWith(
                 QStringLiteral("%1x%2 pitch:%3 ").arg(hd->width()).arg(hd->height()).arg(2 * hd->width())),
             qPrintable(hdNotes.first()));
    // 20 rows times the scale: 30 at 1.5 and 20 at 1.0. In edition 4 the HD picture therefore has
    // 20 rows while the spot picture has 18.
    QCOMPARE(hd->height(), int(20 * scale));
}

void TestOsdPush::pixelFormat_data()
{
    // Each colour keeps its top five bits, red at bit 10, green at bit 5 and blue at bit 0: 0xf0
    // is 240, and 240 / 8 = 30. The glyph flag adds 0x8000, but only to a colour that is not zero
    // after this, so near black (1 / 8 = 0) stays 0 even as a glyph.
    QTest::addColumn<uint>("pixel");
    QTest::addColumn<bool>("glyph");
    QTest::addColumn<uint>("value");
    QTest::newRow("black") << 0xff000000u << false << 0u;
    QTest::newRow("near black") << 0xff010101u << true << 0u;
    QTest::newRow("transparent black") << 0x00010101u << false << 0u;
    QTest::newRow("red") << 0xffff0000u << false << 0x7c00u;
    QTest::newRow("green glyph") << 0xff00ff00u << true << 0x83e0u;
    QTest::newRow("light pen glyph") << 0xfff0f0f0u << true << (0x8000u | (30u << 10) | (30u << 5) | 30u);
    QTest::newRow("dark pen") << 0xff101010u << false << ((2u << 10) | (2u << 5) | 2u);
}

void TestOsdPush::pixelFormat()
{
    QFETCH(uint, pixel);
    QFETCH(bool, glyph);
    QFETCH(uint, value);
    // The picture is one column and one row smaller than the 4 x 3 buffer. Index 4 + 2 is its last
    // pixel, index 3 the spare column of the first row and index 8 the start of the spare row.
    QImage img(3, 2, QImage::Format_ARGB32);
    img.fill(pixel);
    // Left uninitialised, so the zeros found beyond the picture must have been written by the
    // conversion.
    quint16 buf[4 * 3];
    convertSpotImage(img, 4, 3, glyph, buf);
    QCOMPARE(uint(buf[0]), value);
    QCOMPARE(uint(buf[4 + 2]), value);
    // Beyond the picture: nothing.
    QCOMPARE(uint(buf[3]), 0u);
    QCOMPARE(uint(buf[8]), 0u);
}

void TestOsdPush::timeFontGlyphs()
{
    g_api.sendTimeFont();
    const QStringList notes = imageNotes(QStringLiteral("time_font"));
    QCOMPARE(notes.size(), 1);
    QVERIFY2(notes.first().startsWith(QLatin1String("256x20 pitch:512 ")), qPrintable(notes.first()));
    QVERIFY2(!notes.first().endsWith(QLatin1String("px:0")), qPrintable(notes.first()));

    QImage *font = g_api.m_timeFont;
    QVERIFY(font);
    QCOMPARE(font->size(), QSize(256, 20));
    std::vector<quint16> buf(256 * 20);
    convertSpotImage(*font, 256, 20, true, buf.data());
    int lit = 0;
    for (quint16 v : buf) {
        if (v) {
            // Converted as glyphs, so a lit pixel carries the top bit.
            QVERIFY(v & 0x8000);
            ++lit;
        }
    }
    QVERIFY(lit > 0);

    // Without its picture nothing is sent.
    delete g_api.m_timeFont;
    // The pointer is cleared with the delete: sendTimeFont() tells a missing picture by null, and
    // a stale pointer would be read as a picture.
    g_api.m_timeFont = nullptr;
    DalSimClearJournal();
    g_api.sendTimeFont();
    QCOMPARE(DalSimJournalCount("DalCmd"), 0);
}

void TestOsdPush::monitorColour()
{
    PropDisplay *work = DisplayFixture::work<PropDisplay>(IDX_PROP_DISPLAY);
    PropDisplay *edit = DisplayFixture::edit<PropDisplay>(IDX_PROP_DISPLAY);
    // Eight different values, so the numbers that arrive show both the copy and the field they
    // came from.
    work->bri = 10; work->con = 20; work->sat = 30; work->hue = 40;
    edit->bri = 1; edit->con = 2; edit->sat = 3; edit->hue = 4;
    for (int i = 0; i < PROP_MAX_CH; ++i)
        work->orders[i] = PROP_MAX_CH - 1 - i;

    g_api.dispcolorSetdevice();
    // The items go out in the order brightness, contrast, saturation, hue, but the device numbers
    // them 0, 3, 1, 2. Sorting the calls by number would break this comparison.
    QCOMPARE(DisplayFixture::calls({"DalVoutSetCSC"}),
             (QStringList{"DalVoutSetCSC out:0 item:0 value:10", "DalVoutSetCSC out:0 item:3 value:20",
                          "DalVoutSetCSC out:0 item:1 value:30", "DalVoutSetCSC out:0 item:2 value:40"}));
    // The order was filled in reverse, orders[i] = 15 - i, so position 0 shows camera 15 and
    // position 15 camera 0.
    QCOMPARE(g_api.m_chOrder[0], 15);
    QCOMPARE(g_api.m_chOrder[15], 0);

    // Preview of one item, then back to the edit copy and to the working copy.
    g_api.dispcolorcontrol(CSC_HUE, 77);
    QCOMPARE(DalSimVout(0).csc[CSC_HUE], 77);
    // A first argument outside the items 0 to 3 sends the whole set again, and the second is then
    // the copy, 0 for edit and 1 for working, instead of a value.
    g_api.dispcolorcontrol(4, 0);
    DalSimVoutState v = DalSimVout(0);
    QCOMPARE(QList<int>({v.csc[CSC_BRIGHT], v.csc[CSC_CONTRAST], v.csc[CSC_SAT], v.csc[CSC_HUE]}),
             QList<int>({1, 2, 3, 4}));
    g_api.dispcolorcontrol(-1, 1);
    // The state is a copy taken at the call, so it is read again after each push.
    v = DalSimVout(0);
    QCOMPARE(QList<int>({v.csc[CSC_BRIGHT], v.csc[CSC_CONTRAST], v.csc[CSC_SAT], v.csc[CSC_HUE]}),
             QList<int>({10, 20, 30, 40}));
}

void TestOsdPush::cameraColourOrder()
{
    LiveFixture::setVideos(2);
    PropColor *work = DisplayFixture::work<PropColor>(IDX_PROP_COLOR);
    PropColor *edit = DisplayFixture::edit<PropColor>(IDX_PROP_COLOR);
    work->data[0] = PropColorItem{200, 150, 100, 250};
    work->data[1] = PropColorItem{1, 2, 3, 4};
    edit->data[1] = PropColorItem{9, 8, 7, 6};

    // Channel -1 covers both cameras, four items each, and finishes one camera before it starts
    // the next.
    g_api.colorSetdevice(-1, 1);
    QCOMPARE(DisplayFixture::calls({"DalVinSetCSC"}),
             (QStringList{"DalVinSetCSC ch:0 item:0 value:200", "DalVinSetCSC ch:0 item:3 value:150",
                          "DalVinSetCSC ch:0 item:1 value:100", "DalVinSetCSC ch:0 item:2 value:250",
                          "DalVinSetCSC ch:1 item:0 value:1", "DalVinSetCSC ch:1 item:3 value:2",
                          "DalVinSetCSC ch:1 item:1 value:3", "DalVinSetCSC ch:1 item:2 value:4"}));

    DalSimClearJournal();
    g_api.colorSetdevice(1, 0);
    QCOMPARE(DalSimJournalCount("DalVinSetCSC"), 4);
    QCOMPARE(DalSimVinCsc(1, CSC_BRIGHT), 9);
    QCOMPARE(DalSimVinCsc(1, CSC_HUE), 6);
    // Camera 0 keeps the 200 of the first push: clearing the journal does not reset the simulated
    // values, and a push for camera 1 leaves its neighbour alone.
    QCOMPARE(DalSimVinCsc(0, CSC_BRIGHT), 200);
}

void TestOsdPush::colourItems_data()
{
    // Codes 40 to 43 select the four items, and 39 and 44 test the bounds on either side. With
    // four cameras the channels are 0 to 3, so channel 4 is the first one beyond the unit and
    // sends nothing.
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("item");      // -1: nothing sent
    QTest::addColumn<int>("cameras");
    QTest::newRow("brightness") << 1 << 40 << int(CSC_BRIGHT) << 1;
    QTest::newRow("contrast") << 1 << 41 << int(CSC_CONTRAST) << 1;
    QTest::newRow("saturation, all") << -1 << 42 << int(CSC_SAT) << 4;
    QTest::newRow("hue") << 3 << 43 << int(CSC_HUE) << 1;
    QTest::newRow("below the codes") << 1 << 39 << -1 << 0;
    QTest::newRow("above the codes") << 1 << 44 << -1 << 0;
    QTest::newRow("camera beyond the unit") << 4 << 40 << int(CSC_BRIGHT) << 0;
}

void TestOsdPush::colourItems()
{
    QFETCH(int, ch);
    QFETCH(int, code);
    QFETCH(int, item);
    QFETCH(int, cameras);
    LiveFixture::setVideos(4);
    g_api.colorcontrol(ch, code, 123);
    QCOMPARE(DalSimJournalCount("DalVinSetCSC"), cameras);
    // Rows that send nothing have no value to read back, and their item may be -1, which is no
    // index.
    if (cameras > 0) {
        // For all cameras, camera 2 stands for the four; the count above has already shown that
        // there were four calls.
        const int cam = ch < 0 ? 2 : ch;
        QCOMPARE(DalSimVinCsc(cam, item), 123);
    }
}

// The class is declared in a .cpp file, so the moc output is included after it; without it the
// meta-object that Q_OBJECT declares would be undefined at link time.
DVR_TEST_MAIN(TestOsdPush)
#include "tst_osdpush.moc"
