// Settings groups OSD, DISPLAY, DTFORM, INFOBAR, SPOTHD, SPOT and COLOR.
#include "groupstore.h"
#include "sandbox.h"

#include "dalsim_test.h"
#include "tdefault.h"

#include <QtTest>
#include "testmain.h"

namespace {

// The simulated outputs: three main-output and two HD-spot resolutions.
const QByteArray s_outputs = "[output]\nresolutions=1920x1080,1280x720,1024x768\nhdspot=1920x1080,1280x720\n";

// Each settings file these tests write carries the same encoder capabilities, so rows differ only
// in their keys, camera counts and edition.
const PropAvcCaps s_caps = encoderCaps(3, 10, 12, 16);

// The fillers must pick values the loader accepts, because a corrected value would not come back
// as it was saved.
void fillOsd(TProperty &p)
{
    // The text ends in a two-byte UTF-8 character, so bytes outside ASCII are saved and read too.
    // The size passed counts the terminator, which qstrncpy writes even when it cuts.
    qstrncpy(p.m_osd.lang, "Portugu\xc3\xaas", sizeof p.m_osd.lang);
    // 3 loads unchanged, while 0 or 8 would come back as 7.
    p.m_osd.alpha = 3;
    p.m_osd.osdOn = 0;
    p.m_osd.deintOn = 0;
    p.m_osd.hdddisp = 1;
}

void fillDisplay(TProperty &p)
{
    PropDisplay &d = p.m_display;
    d.device2 = 2;
    // The last index of the three simulated main-output resolutions; 3 would load as 0.
    d.res = 2;
    d.seqdur = 4;
    d.ratio = 7;
    d.skip_vloss = 0;
    // The reversed order names each camera once. A repeat among the counted tiles would make the
    // loader return the whole order to the plain one.
    for (int i = 0; i < PROP_MAX_CH; ++i)
        d.orders[i] = 15 - i;
    // Tile 3 held camera 12 and is now empty. No other tile shows 12, so the order still has no
    // repeat.
    d.orders[3] = -1;
    d.bri = 1;
    d.con = 2;
    d.sat = 3;
    d.hue = 4;
}

void fillDtform(TProperty &p)
{
    p.m_dtform.date = 2;
    p.m_dtform.time = 1;
}

void fillInfobar(TProperty &p)
{
    p.m_infobar.on = 0;
    p.m_infobar.autoHide = 1;
}

void fillSpothd(TProperty &p)
{
    PropSpotHd &s = p.m_spothd;
    // The last index of the two HD-spot resolutions, a shorter list than that of the main output.
    s.res = 1;
    s.mode = 2;
    s.dwell = 3;
    s.skip_vloss = 0;
    // Rotates the cameras by one: tile 0 shows camera 1 and the last tile shows camera 0, again
    // without a repeat.
    for (int i = 0; i < PROP_MAX_CH; ++i)
        s.orders[i] = (i + 1) % PROP_MAX_CH;
}

void fillSpot(TProperty &p)
{
    PropSpot &s = p.m_spot;
    s.cvbs = 1;
    s.mode = 0;
    s.dwell = 4;
    s.skip_vloss = 0;
    // Empty tiles do not count as repeats, so an order of nothing but -1 survives loading.
    for (int &o : s.orders)
        o = -1;
}

void fillColor(TProperty &p)
{
    // Both running values stay within the accepted 1 to 100: camera 0 gets 1 and 100, camera 15
    // gets 16 and 85. They differ per camera, so lines swapped between cameras would show.
    for (int i = 0; i < PROP_MAX_CH; ++i)
        p.m_color.data[i] = {uchar(1 + i), uchar(100 - i), 5, 99};
}

// Returns a pointer into p, valid only as long as p lives. An index other than DISPLAY or SPOTHD
// gives the SPOT order, so callers must pass one of the three groups that have orders.
const int *ordersOf(TProperty &p, int idx)
{
    switch (idx) {
    case IDX_PROP_DISPLAY:
        return p.m_display.orders;
    case IDX_PROP_SPOTHD:
        return p.m_spothd.orders;
    default:
        return p.m_spot.orders;
    }
}

// Tile i shows camera i. Tests expect this order for tiles without a usable key and after a
// rejected repeat.
QVector<int> plainOrder()
{
    QVector<int> v;
    for (int i = 0; i < PROP_MAX_CH; ++i)
        v << i;
    return v;
}

// The plain order with some entries replaced.
QVector<int> orderWith(std::initializer_list<std::pair<int, int>> changes)
{
    QVector<int> v = plainOrder();
    // Each pair is tile first, then camera: {0, 1}, {1, 0} swaps the first two tiles. The tile
    // must be below PROP_MAX_CH, as the vector does not grow.
    for (const auto &c : changes)
        v[c.first] = c.second;
    return v;
}

} // namespace

// Qt Test calls init and cleanup around each data row, so each row works on its own sandbox and
// settings path. The simulated outputs are loaded once in initTestCase and shared by all rows.
class TestDisplayGroups : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void rangeChecks_data();
    void rangeChecks();
    void channelOrders_data();
    void channelOrders();
    void colorText_data();
    void colorText();
    void keysFollowCameraCount();
    void spotStandardByEdition_data();
    void spotStandardByEdition();

private:
    std::unique_ptr<Sandbox> m_box;
    // Settings path inside the current m_box; init sets both together.
    QString m_conf;
    // Owns the object g_default points to during spotStandardByEdition; null in the other tests.
    std::unique_ptr<TDefault> m_default;
};

void TestDisplayGroups::initTestCase()
{
    Sandbox box;
    const QString scenario = box.path("/tmp/outputs.ini");
    writeText(scenario, s_outputs);
    // The resolution limits in the range rows come from this scenario. The encoded path is a
    // temporary that lives until the call returns, so its pointer must not be kept in a variable.
    QVERIFY(DalSimLoadScenario(QFile::encodeName(scenario).constData()));
}

void TestDisplayGroups::cleanupTestCase()
{
    DalSimLoadScenario(nullptr);
}

void TestDisplayGroups::init()
{
    // The path is asked for after the reset, since it must belong to the sandbox just created.
    m_box.reset(new Sandbox);
    m_conf = m_box->path("/tmp/SIM.conf");
}

void TestDisplayGroups::cleanup()
{
    // The global pointer is cleared before its object is deleted, so it never dangles. This is
    // done here and not at the end of the test because a failing QCOMPARE returns from the test
    // function at once, while cleanup still runs.
    g_default = nullptr;
    m_default.reset();
}

void TestDisplayGroups::roundTrip_data()
{
    // The index and the filler of a row must belong to the same group.
    addRoundTripRows({
        {"OSD", IDX_PROP_OSD, fillOsd},
        {"DISPLAY", IDX_PROP_DISPLAY, fillDisplay},
        {"DTFORM", IDX_PROP_DTFORM, fillDtform},
        {"INFOBAR", IDX_PROP_INFOBAR, fillInfobar},
        {"SPOTHD", IDX_PROP_SPOTHD, fillSpothd},
        {"SPOT", IDX_PROP_SPOT, fillSpot},
        {"COLOR", IDX_PROP_COLOR, fillColor},
    });
}

void TestDisplayGroups::roundTrip()
{
    runRoundTrip(m_conf, s_caps);
}

void TestDisplayGroups::rangeChecks_data()
{
    // Rows give the settings text, the camera count, a second count, the getter and the value
    // expected after loading. The getter brings fields of different types to one type, so a single
    // test function serves them all.
    addRangeColumns();
    const Getter alpha = [](const TProperty &p) { return p.m_osd.alpha; };
    // 0 and 8 both load as 7, so a value that is too low also goes to 7 and not to the low end of
    // the range.
    QTest::newRow("alpha 0") << QByteArray("[OSD]\nalpha=0") << 16 << 16 << alpha << 7;
    QTest::newRow("alpha 3") << QByteArray("[OSD]\nalpha=3") << 16 << 16 << alpha << 3;
    QTest::newRow("alpha 8") << QByteArray("[OSD]\nalpha=8") << 16 << 16 << alpha << 7;
    const Getter hdd = [](const TProperty &p) { return p.m_osd.hdddisp; };
    QTest::newRow("hdddisp 1") << QByteArray("[OSD]\nhdddisp=1") << 16 << 16 << hdd << 1;
    QTest::newRow("hdddisp 2") << QByteArray("[OSD]\nhdddisp=2") << 16 << 16 << hdd << 0;
    QTest::newRow("hdddisp -1") << QByteArray("[OSD]\nhdddisp=-1") << 16 << 16 << hdd << 0;
    const Getter osdOn = [](const TProperty &p) { return p.m_osd.osdOn; };
    // The switch is read as a truth value: the number 5 is stored as 1, the word false as 0.
    QTest::newRow("osdOn 5") << QByteArray("[OSD]\nosdOn=5") << 16 << 16 << osdOn << 1;
    QTest::newRow("osdOn false") << QByteArray("[OSD]\nosdOn=false") << 16 << 16 << osdOn << 0;
    // 30 letters and a two-byte character do not fit 31 bytes: the
    // character goes whole.
    const Getter langLen = [](const TProperty &p) { return int(qstrlen(p.m_osd.lang)); };
    QTest::newRow("lang cut") << QByteArray("[OSD]\nlang=" + QByteArray(30, 'a') + "\xc3\xa9") << 16 << 16 << langLen
                              << 30;
    // Exactly 31 bytes stay whole, which places the limit at 31 and shows that the 30 of the row
    // before comes from the split character alone.
    QTest::newRow("lang of 31") << QByteArray("[OSD]\nlang=" + QByteArray(31, 'a')) << 16 << 16 << langLen << 31;

    const Getter device2 = [](const TProperty &p) { return p.m_display.device2; };
    QTest::newRow("device2 2") << QByteArray("[DISPLAY]\ndevice2=2") << 16 << 16 << device2 << 2;
    QTest::newRow("device2 3") << QByteArray("[DISPLAY]\ndevice2=3") << 16 << 16 << device2 << 0;
    const Getter seqdur = [](const TProperty &p) { return p.m_display.seqdur; };
    QTest::newRow("seqdur 4") << QByteArray("[DISPLAY]\nseqdur=4") << 16 << 16 << seqdur << 4;
    QTest::newRow("seqdur 5") << QByteArray("[DISPLAY]\nseqdur=5") << 16 << 16 << seqdur << 5;
    QTest::newRow("seqdur 59") << QByteArray("[DISPLAY]\nseqdur=59") << 16 << 16 << seqdur << 59;
    // 59 is the last value kept. 60 falls to 0, as does text that is no number.
    QTest::newRow("seqdur 60") << QByteArray("[DISPLAY]\nseqdur=60") << 16 << 16 << seqdur << 0;
    QTest::newRow("seqdur abc") << QByteArray("[DISPLAY]\nseqdur=abc") << 16 << 16 << seqdur << 0;
    const Getter res = [](const TProperty &p) { return p.m_display.res; };
    QTest::newRow("res last") << QByteArray("[DISPLAY]\nres=2") << 16 << 16 << res << 2;
    // An index equal to the number of resolutions is the first invalid one. It loads as 0, not as
    // the last valid index 2.
    QTest::newRow("res = count") << QByteArray("[DISPLAY]\nres=3") << 16 << 16 << res << 0;
    QTest::newRow("res -1") << QByteArray("[DISPLAY]\nres=-1") << 16 << 16 << res << 0;
    const Getter hue = [](const TProperty &p) { return p.m_display.hue; };
    // This hue is loaded as it stands, unlike the hue of a COLOR item, where a value above 100 is
    // replaced by 50.
    QTest::newRow("hue unchecked") << QByteArray("[DISPLAY]\nhue=250") << 16 << 16 << hue << 250;

    const Getter hdRes = [](const TProperty &p) { return p.m_spothd.res; };
    QTest::newRow("spothd res 1") << QByteArray("[SPOTHD]\nres=1") << 16 << 16 << hdRes << 1;
    // Index 2 would be valid for the main output, but the HD spot has two resolutions, so each
    // group needs its own limit.
    QTest::newRow("spothd res = count") << QByteArray("[SPOTHD]\nres=2") << 16 << 16 << hdRes << 0;
    const Getter cvbs = [](const TProperty &p) { return p.m_spot.cvbs; };
    QTest::newRow("cvbs 1") << QByteArray("[SPOT]\ncvbs=1") << 16 << 16 << cvbs << 1;
    QTest::newRow("cvbs 2") << QByteArray("[SPOT]\ncvbs=2") << 16 << 16 << cvbs << 0;

    // Split of the spot outputs: factory by camera count, at most that.
    const Getter mode = [](const TProperty &p) { return p.m_spot.mode; };
    const Getter hdMode = [](const TProperty &p) { return p.m_spothd.mode; };
    // Without keys the split follows the camera count: 4 and 6 cameras give 1, 8 give 2 and 16
    // give 3.
    QTest::newRow("factory split 4") << QByteArray() << 4 << 4 << mode << 1;
    QTest::newRow("factory split 6") << QByteArray() << 6 << 4 << mode << 1;
    QTest::newRow("factory split 8") << QByteArray() << 8 << 4 << mode << 2;
    QTest::newRow("factory split 16") << QByteArray() << 16 << 4 << hdMode << 3;
    // With 8 cameras the highest split is 2. Both 3 and -1 give that factory value, while the
    // smaller 0 is kept.
    QTest::newRow("8 cameras mode 3") << QByteArray("[SPOT]\nmode=3") << 8 << 4 << mode << 2;
    QTest::newRow("8 cameras mode -1") << QByteArray("[SPOT]\nmode=-1") << 8 << 4 << mode << 2;
    QTest::newRow("8 cameras mode 0") << QByteArray("[SPOT]\nmode=0") << 8 << 4 << mode << 0;
    QTest::newRow("4 cameras mode 1") << QByteArray("[SPOT]\nmode=1") << 4 << 4 << mode << 1;
    QTest::newRow("4 cameras mode 2") << QByteArray("[SPOT]\nmode=2") << 4 << 4 << mode << 1;
    QTest::newRow("16 cameras hd mode 3") << QByteArray("[SPOTHD]\nmode=3") << 16 << 4 << hdMode << 3;
    QTest::newRow("16 cameras hd mode 4") << QByteArray("[SPOTHD]\nmode=4") << 16 << 4 << hdMode << 3;

    const Getter infoAuto = [](const TProperty &p) { return p.m_infobar.autoHide; };
    QTest::newRow("infobar auto true") << QByteArray("[INFOBAR]\nauto=true") << 16 << 16 << infoAuto << 1;
    const Getter date = [](const TProperty &p) { return p.m_dtform.date; };
    QTest::newRow("date unchecked") << QByteArray("[DTFORM]\ndate=7") << 16 << 16 << date << 7;
}

void TestDisplayGroups::rangeChecks()
{
    checkRange(m_conf, s_caps);
}

void TestDisplayGroups::channelOrders_data()
{
    QTest::addColumn<int>("idx");
    QTest::addColumn<int>("videos");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QVector<int>>("expected");
    const QByteArray names[] = {"DISPLAY", "SPOTHD", "SPOT"};
    // Runs parallel to names: entry g of both arrays must mean the same group.
    const int idxs[] = {IDX_PROP_DISPLAY, IDX_PROP_SPOTHD, IDX_PROP_SPOT};
    for (int g = 0; g < 3; ++g) {
        const QByteArray head = "[" + names[g] + "]\n";
        QTest::addRow("%s swap", names[g].constData())
            << idxs[g] << 8 << head + "orders00=1\norders01=0" << orderWith({{0, 1}, {1, 0}});
        // Camera 1 on two tiles rejects the order as a whole: tile 2 loses its 7 as well and shows
        // camera 2 again.
        QTest::addRow("%s repeat", names[g].constData())
            << idxs[g] << 8 << head + "orders00=1\norders01=1\norders02=7" << plainOrder();
    }
    QTest::newRow("empty tiles repeat freely")
        << int(IDX_PROP_DISPLAY) << 8 << QByteArray("[DISPLAY]\norders00=-1\norders01=-1")
        << orderWith({{0, -1}, {1, -1}});
    // Tile 5 still holds camera 5 from the plain order, but with 4 cameras only tiles 0 to 3 are
    // compared, so this is no repeat.
    QTest::newRow("repeat of an uncounted tile")
        << int(IDX_PROP_DISPLAY) << 4 << QByteArray("[DISPLAY]\norders00=5") << orderWith({{0, 5}});
    // Were these keys read, tiles 4 and 5 would both show camera 0.
    QTest::newRow("uncounted keys not read")
        << int(IDX_PROP_SPOT) << 4 << QByteArray("[SPOT]\norders04=0\norders05=0") << plainOrder();
    // The camera number is not held against the device's count of 4.
    QTest::newRow("camera above the count kept")
        << int(IDX_PROP_SPOTHD) << 4 << QByteArray("[SPOTHD]\norders03=12") << orderWith({{3, 12}});
}

void TestDisplayGroups::channelOrders()
{
    QFETCH(int, idx);
    QFETCH(int, videos);
    QFETCH(QByteArray, keys);
    QFETCH(QVector<int>, expected);
    const PropDefault def = builtinDefaults();
    writeDeviceFile(m_conf, videos, 4, s_caps, def, keys);
    // The constructor loads the groups, so the file must be complete before this line and no load
    // call is needed after it.
    TProperty p(m_conf, nullptr, &def);
    const int *orders = ordersOf(p, idx);
    // Compares the whole array, so a change to a tile beyond the camera count fails too.
    QCOMPARE(QVector<int>(orders, orders + PROP_MAX_CH), expected);
}

void TestDisplayGroups::colorText_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QVector<int>>("expected");
    QTest::newRow("four values") << QByteArray("data01=05 07 100 1") << QVector<int>{5, 7, 100, 1};
    // A line with fewer than four numbers is dropped whole: the valid 10, 20 and 30 are not used
    // either.
    QTest::newRow("three numbers") << QByteArray("data01=10 20 30") << QVector<int>{50, 50, 50, 50};
    // In a complete line each value is checked alone: 0 and 101 become 50, while the limits 100
    // and 1 stay.
    QTest::newRow("out of range") << QByteArray("data01=0 101 100 1") << QVector<int>{50, 50, 100, 1};
    // The range check sees only the low byte: 300 - 256 = 44 is accepted. In the next row -1
    // becomes 255, which is out of range and gives 50.
    QTest::newRow("low byte") << QByteArray("data01=300 50 50 50") << QVector<int>{44, 50, 50, 50};
    QTest::newRow("negative") << QByteArray("data01=-1 50 50 50") << QVector<int>{50, 50, 50, 50};
    QTest::newRow("empty part") << QByteArray("data01=50  50 50 50") << QVector<int>{50, 50, 50, 50};
    QTest::newRow("empty") << QByteArray("data01=") << QVector<int>{50, 50, 50, 50};
    QTest::newRow("missing") << QByteArray() << QVector<int>{50, 50, 50, 50};
    QTest::newRow("five numbers") << QByteArray("data01=9 8 7 6 5") << QVector<int>{9, 8, 7, 6};
}

void TestDisplayGroups::colorText()
{
    QFETCH(QByteArray, line);
    QFETCH(QVector<int>, expected);
    const PropDefault def = builtinDefaults();
    writeDeviceFile(m_conf, 4, 4, s_caps, def, "[COLOR]\n" + line + "\n");
    TProperty p(m_conf, nullptr, &def);
    const PropColorItem &c = p.m_color.data[1];
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QVector<int>{c.bri, c.con, c.sat, c.hue}), expected);
}

void TestDisplayGroups::keysFollowCameraCount()
{
    // A file written for 16 cameras, read on a 4-camera device.
    QByteArray keys;
    // Every group gets both kinds of keys, so the same text serves all four, and the key lists
    // checked after saving also show that foreign keys do not stay.
    for (int i = 0; i < PROP_MAX_CH; ++i)
        keys += QString::asprintf("orders%02d=%d\ndata%02d=10 10 10 10\n", i, 15 - i, i).toLatin1();
    const PropDefault def = builtinDefaults();
    writeDeviceFile(m_conf, 4, 4, s_caps, def,
                    "[DISPLAY]\n" + keys + "[SPOTHD]\n" + keys + "[SPOT]\n" + keys + "[COLOR]\n" + keys);
    TProperty p(m_conf, nullptr, &def);
    for (int idx : {IDX_PROP_DISPLAY, IDX_PROP_SPOTHD, IDX_PROP_SPOT}) {
        const int *orders = ordersOf(p, idx);
        // Tiles 0 to 3 come from the file, the rest keep the plain order. Camera 15 is then on
        // tiles 0 and 15, which is accepted because tile 15 is not counted.
        QCOMPARE(QVector<int>(orders, orders + PROP_MAX_CH), (orderWith({{0, 15}, {1, 14}, {2, 13}, {3, 12}})));
    }
    for (int i = 0; i < PROP_MAX_CH; ++i)
        QCOMPARE(int(p.m_color.data[i].hue), i < 4 ? 10 : 50);

    p.save(IDX_PROP_ALL);
    const QStringList counted = {"orders00", "orders01", "orders02", "orders03"};
    // The exact list matters: orders04 to orders15 and all data keys stood in the file before and
    // must be gone after saving. The expected keys are in alphabetical order.
    QCOMPARE(groupOf(m_conf, "DISPLAY").keys(),
             QStringList({"bri", "con", "device2", "hue"}) + counted
                 + QStringList({"ratio", "res", "sat", "seqdur", "skip_vloss"}));
    QCOMPARE(groupOf(m_conf, "SPOT").keys(), QStringList({"cvbs", "dwell", "mode"}) + counted + QStringList{"skip_vloss"});
    QCOMPARE(groupOf(m_conf, "SPOTHD").keys(), QStringList({"dwell", "mode"}) + counted + QStringList({"res", "skip_vloss"}));
    QCOMPARE(groupOf(m_conf, "COLOR").keys(), QStringList({"data00", "data01", "data02", "data03"}));
    QCOMPARE(groupOf(m_conf, "COLOR").value("data00"), QString("10 10 10 10"));
    // The autoHide field is stored under the key auto.
    QCOMPARE(groupOf(m_conf, "INFOBAR").keys(), QStringList({"auto", "on"}));
}

void TestDisplayGroups::spotStandardByEdition_data()
{
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<int>("cvbs");
    QTest::addColumn<int>("expected");
    // As the row names say, cvbs 1 is PAL and 0 is NTSC. One of the three editions loads 0
    // whatever the file holds; the other two keep PAL.
    QTest::newRow("z8 PAL") << QByteArray("z8") << 1 << 1;
    QTest::newRow("osra PAL") << QByteArray("osra") << 1 << 0;
    QTest::newRow("osra NTSC") << QByteArray("osra") << 0 << 0;
    QTest::newRow("lumo PAL") << QByteArray("lumo") << 1 << 1;
}

void TestDisplayGroups::spotStandardByEdition()
{
    QFETCH(QByteArray, oem);
    QFETCH(int, cvbs);
    QFETCH(int, expected);
    const QString path = m_box->path("/dvr/default.conf");
    writeText(path, "[DEFAULT]\noem=" + oem + "\n");
    m_default.reset(new TDefault(path));
    PropDefault def;
    m_default->load(&def);
    // Set before the TProperty is built, because its constructor already loads SPOT and the
    // edition must be in place by then.
    g_default = m_default.get();

    writeDeviceFile(m_conf, 16, 16, s_caps, def, "[SPOT]\ncvbs=" + QByteArray::number(cvbs) + "\n");
    TProperty p(m_conf, nullptr, &def);
    QCOMPARE(p.m_spot.cvbs, expected);
    // The rule holds on every load, also of a value just saved.
    p.m_spot.cvbs = cvbs;
    // The field holds the row's own value again, not the corrected one. Where the edition forbids
    // PAL, 1 is put back and the load after the save must turn it into 0 once more.
    p.save(IDX_PROP_SPOT);
    p.load(IDX_PROP_SPOT);
    QCOMPARE(p.m_spot.cvbs, expected);
}

DVR_TEST_GUILESS_MAIN(TestDisplayGroups)
#include "tst_displaygroups.moc"
