// The frame-rate budget of a recording set-up against hand-made encoder
// records, the "Total" text and the recording-days estimate.
#include "apifixture.h"

#include "tsetupbudget.h"

#include <QtTest>

#include <cstring>
#include "testmain.h"

namespace {

// fidx2fps: 1 2 3 4 5 6 7.5 10 15 30; rridx ratios 1, 0.5, 0.25.
enum { F1 = 0, F7_5 = 6, F10 = 7, F15 = 8, F30 = 9 };

// The limit is given in full-size frames per second. Dividing it by each ratio gives what a chip
// can do at that size: a limit of 60 becomes 60, 120 and 240 for the three resolutions, so
// chipLimit() must come back as 60 whichever size the cameras use.
PropAvcCaps makeCaps(int chips, int perChip, int limit, int width = 704, int height = 480)
{
    PropAvcCaps c;
    // Fields that are not set below have to read as zero, because the struct has no initialiser
    // and lives on the stack.
    memset(&c, 0, sizeof c);
    c.num_chip = chips;
    c.num_cam_per_chip = perChip;
    c.num_rridx = 3;
    const double ratio[3] = {1.0, 0.5, 0.25};
    for (int i = 0; i < 3; ++i) {
        c.rridx[i].xres = width;
        c.rridx[i].yres = height;
        c.rridx[i].ratio = ratio[i];
        c.rridx[i].max_fps_per_chip = int(limit / ratio[i]);
        // The unit total is not zero even with no chip: 0 chips at limit 60 still give 60 here,
        // while 2 chips give 120.
        c.rridx[i].max_fps = c.rridx[i].max_fps_per_chip * qMax(1, chips);
    }
    const double fps[10] = {1, 2, 3, 4, 5, 6, 7.5, 10, 15, 30};
    c.num_fidx = 10;
    for (int i = 0; i < 10; ++i)
        c.fidx2fps[i] = fps[i];
    return c;
}

// One camera's item from a short code: "C30", "E15r2" (event, 15 fps,
// resolution 2), "CE30/15" (continuous 30, event 15), "-" none; a "!"
// disables the camera.
struct Cam {
    PropRecordItem item;
    bool disabled;
};

// The position in the list is the index into fidx2fps, so "7.5" gives 6 and "30" gives 9. The list
// has to stay in the order makeCaps() uses. An empty or unreadable text ends as 0, the first rate.
int fidxOf(const QString &rate)
{
    const QStringList rates = {"1", "2", "3", "4", "5", "6", "7.5", "10", "15", "30"};
    const int i = rates.indexOf(rate);
    return i >= 0 ? i : rate.toInt();   // "#50": a raw index
}

Cam parseCam(QString code)
{
    Cam c;
    // With the item zeroed first, "-" returns an item of type 0, which records nothing.
    memset(&c.item, 0, sizeof c.item);
    c.disabled = code.startsWith('!');
    if (c.disabled)
        code.remove(0, 1);
    int res = 0;
    // The resolution suffix is cut off before the rate is looked up, since "15r2" would not be
    // found in the list. "E15r2" leaves "E15" and resolution 2.
    const int r = code.indexOf('r');
    if (r >= 0) {
        res = code.mid(r + 1).toInt();
        code = code.left(r);
    }
    if (code == "-")
        return c;
    // This test has to come before the one for "C", which "CE30/15" would also match. That code
    // gives type 3, continuous index 9 and event index 8.
    if (code.startsWith("CE")) {
        const QStringList two = code.mid(2).split('/');
        c.item.recType = 3;
        c.item.contFps = (unsigned char)fidxOf(two.value(0));
        c.item.evtFps = (unsigned char)fidxOf(two.value(1));
    } else if (code.startsWith('C')) {
        c.item.recType = 1;
        c.item.contFps = (unsigned char)fidxOf(code.mid(1));
    } else if (code.startsWith('E')) {
        c.item.recType = 2;
        c.item.evtFps = (unsigned char)fidxOf(code.mid(1));
    }
    // For "C#50" the lookup above yields 0, because toInt() fails on the "#". The number behind it
    // is therefore written here, after the branches, to both rates, and may lie beyond the rate
    // list.
    if (code.contains('#'))
        c.item.contFps = c.item.evtFps = (unsigned char)code.mid(code.indexOf('#') + 1).toInt();
    c.item.contRes = c.item.evtRes = (unsigned char)res;
    return c;
}

} // namespace

class TestRecBudget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_fx.reset(new ApiFixture("DVR-1600", 16)); }

    void budget_data();
    void budget();
    void totalText_data();
    void totalText();
    void days_data();
    void days();
    void daysText_data();
    void daysText();
    void daysOfItems();

private:
    // Items from space-separated camera codes; the rest record nothing.
    void setUnit(int videos, const QString &codes, PropRecordItem *items)
    {
        // Both copies get the same count, so the result does not depend on which copy the code
        // under test reads.
        for (int copy : {0, 1})
            static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, copy))->videos = videos;
        memset(items, 0, sizeof(PropRecordItem) * PROP_MAX_CH);
        PropCamera *cams = ApiFixture::edit<PropCamera>(IDX_PROP_CAMERA);
        // The fixture lives through all rows, so a camera that an earlier row disabled must be
        // enabled again.
        for (PropCameraItem &c : cams->data)
            c.disableOn = 0;
        const QStringList list = codes.split(' ', Qt::SkipEmptyParts);
        for (int i = 0; i < list.size() && i < PROP_MAX_CH; ++i) {
            const Cam c = parseCam(list[i]);
            items[i] = c.item;
            cams->data[i].disableOn = c.disabled ? 1 : 0;
        }
    }

    std::unique_ptr<ApiFixture> m_fx;
};

// A chip's load is the sum over its cameras of rate times resolution ratio, and a row is over only
// when a load exceeds the limit. The loads column lists the chips in order, joined by slashes.
void TestRecBudget::budget_data()
{
    QTest::addColumn<int>("videos");
    QTest::addColumn<int>("chips");
    QTest::addColumn<int>("perChip");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("cams");
    QTest::addColumn<QString>("loads");
    QTest::addColumn<bool>("over");

    QTest::newRow("one chip exactly at the limit") << 4 << 1 << 4 << 100 << "C30 C30 C30 C10" << "100" << false;
    QTest::newRow("one chip, the smallest step over") << 4 << 1 << 4 << 100 << "C30 C30 C30 C15" << "105" << true;
    // 30 + 30 x 0.5 + 30 x 0.25 + 30 x 0.25 = 60, which equals the limit and so is not over.
    QTest::newRow("at the limit with smaller frames") << 5 << 1 << 5 << 60 << "C30 C30r1 C30r2 C30r2" << "60" << false;
    QTest::newRow("a quarter frame over") << 5 << 1 << 5 << 60 << "C30 C30r1 C30r2 C30r2 C1r2" << "60.25" << true;
    // Continuous and event recording share one stream budget: the load is the larger of 30 and 15,
    // not their sum of 45.
    QTest::newRow("C/E counts the larger rate") << 4 << 1 << 4 << 30 << "CE30/15" << "30" << false;
    QTest::newRow("event only") << 4 << 1 << 4 << 10 << "E15" << "15" << true;
    QTest::newRow("a disabled camera counts nothing") << 4 << 1 << 4 << 30 << "C30 !C30" << "30" << false;
    QTest::newRow("rate index beyond the list: first rate") << 4 << 1 << 4 << 1 << "C#50" << "1" << false;
    // Resolution 7 is not in the table and counts in full, 30; the second camera adds 1 x 0.25.
    QTest::newRow("resolution beyond the list: ratio 1") << 4 << 1 << 4 << 30 << "C30r7 C1r2" << "30.25" << true;
    // Eight codes are given but the unit has four cameras, so 4 x 30 = 120 although the chip could
    // take sixteen.
    QTest::newRow("cameras the unit lacks count nothing") << 4 << 1 << 16 << 120
        << "C30 C30 C30 C30 C30 C30 C30 C30" << "120" << false;
    QTest::newRow("two chips: the second half loads chip 2") << 8 << 2 << 4 << 120
        << "- - - - C30 C30 C30 C30" << "0/120" << false;
    QTest::newRow("two chips: either chip over warns") << 8 << 2 << 4 << 119
        << "- - - - C30 C30 C30 C30" << "0/120" << true;
    QTest::newRow("two chips at the limit each") << 8 << 2 << 4 << 60
        << "C30 C30 - - C15 C15 C15 C15" << "60/60" << false;
    // Three cameras per chip put 30 + 30 + 1 = 61 on the first chip and 30 + 30 = 60 on the
    // second; the first alone makes the set-up over.
    QTest::newRow("6 cameras on two chips of 3") << 6 << 2 << 3 << 60
        << "C30 C30 C1 C30 C30 -" << "61/60" << true;
    QTest::newRow("9 cameras on two chips of 5") << 9 << 2 << 5 << 60
        << "- - - - - C30 C30 C30 C30" << "0/120" << true;
    QTest::newRow("16 cameras on four chips") << 16 << 4 << 4 << 60
        << "C15 C15 C15 C15 C15 C15 C15 C15 C15 C15 C15 C15 C15 C15 C15 C15" << "60/60/60/60" << false;
    QTest::newRow("no chip: never over") << 4 << 0 << 4 << 0 << "C30 C30" << "" << false;
    // Without a per-chip count, 8 cameras over 2 chips make 4 each, so cameras 5 to 7 put 3 x 30 =
    // 90 on the second chip.
    QTest::newRow("no cameras per chip: the unit's cameras spread") << 8 << 2 << 0 << 60
        << "- - - - C30 C30 C30 -" << "0/90" << true;
    // Two chips of four cover cameras 1 to 8 only. Camera 16 would fall on a fourth chip that does
    // not exist and is counted on the last one.
    QTest::newRow("a chip record shorter than the unit: the last chip carries the rest") << 16 << 2 << 4 << 500
        << "- - - - - - - - - - - - - - - C30" << "0/30" << false;
    QTest::newRow("a budget of zero") << 4 << 1 << 4 << 0 << "-" << "0" << false;
    QTest::newRow("a budget of zero, one frame") << 4 << 1 << 4 << 0 << "C1" << "1" << true;
}

void TestRecBudget::budget()
{
    QFETCH(int, videos);
    QFETCH(int, chips);
    QFETCH(int, perChip);
    QFETCH(int, limit);
    QFETCH(QString, cams);
    QFETCH(QString, loads);
    QFETCH(bool, over);

    PropRecordItem items[PROP_MAX_CH];
    setUnit(videos, cams, items);
    const PropAvcCaps caps = makeCaps(chips, perChip, limit);
    QStringList got;
    // With no chip the loop does not run and the joined text is empty, as the "no chip" row
    // expects.
    for (int chip = 0; chip < RecBudget::chipCount(caps); ++chip)
        got << QString::number(RecBudget::chipLoad(items, chip, caps));
    QCOMPARE(got.join('/'), loads);
    QCOMPARE(RecBudget::isOver(items, caps), over);
    QCOMPARE(RecBudget::chipLimit(caps), limit);
}

void TestRecBudget::totalText_data()
{
    QTest::addColumn<int>("vin");
    QTest::addColumn<int>("chips");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("cams");
    QTest::addColumn<QString>("text");

    // Realtime: the device total over the inputs is above 15.
    QTest::newRow("one chip, realtime") << 4 << 1 << 120 << 704 << 480 << "C30 C30 C30 C30" << "120 (D1)";
    // 2 x 60 frames over 16 inputs is 7.5, not above 15, so the limit is shown in brackets. Eight
    // cameras per chip put cameras 9 and 10 on the second chip: 30 + 7.5 = 37.5.
    QTest::newRow("two chips, not realtime") << 16 << 2 << 60 << 352 << 240
        << "C30 C30 - - - - - - C30 C7.5 - - - - - -" << "60/37.5 (60) (CIF)";
    QTest::newRow("no chip") << 4 << 0 << 60 << 352 << 240 << "C30" << "(60) (CIF)";
    // With zero inputs there is no average to form; the set-up counts as not realtime and the
    // limit appears.
    QTest::newRow("no video inputs reported") << 0 << 1 << 120 << 1920 << 1080 << "C30" << "30 (120) (1080P)";
    QTest::newRow("unknown reference size") << 4 << 1 << 120 << 800 << 600 << "-" << "0 (800x600)";
}

void TestRecBudget::totalText()
{
    QFETCH(int, vin);
    QFETCH(int, chips);
    QFETCH(int, limit);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, cams);
    QFETCH(QString, text);

    PropRecordItem items[PROP_MAX_CH];
    setUnit(qMax(vin, 4), cams, items);
    // The cameras per chip are rounded up, so 16 over 2 gives 8, and the division is skipped when
    // there is no chip.
    const PropAvcCaps caps = makeCaps(chips, chips ? (qMax(vin, 4) + chips - 1) / chips : 0, limit, width, height);
    PropDalCaps dal;
    memset(&dal, 0, sizeof dal);
    dal.num_vin = vin;
    QCOMPARE(RecBudget::totalText(items, caps, dal), text);
}

void TestRecBudget::days_data()
{
    QTest::addColumn<double>("bytesPerSecond");
    QTest::addColumn<double>("disk");
    QTest::addColumn<double>("days");

    const double GB = 1024.0 * 1024.0 * 1024.0;
    // 1 TB holds 1048576 blocks of 1 MB, so it lasts 1048576 seconds, about 12.14 days of 86400
    // seconds.
    QTest::newRow("1 TB at 1 MB/s") << 1048576.0 << 1024 * GB << 1024 * 1024 / 86400.0;
    // Each GB holds 4096 seconds at 256 kB/s; 500 GB last 2048000 seconds, about 23.7 days.
    QTest::newRow("500 GB at 256 kB/s") << 262144.0 << 500 * GB << 500.0 * 4096 / 86400.0;
    QTest::newRow("4 TB at 8 MB/s") << 8388608.0 << 4096 * GB << 4096.0 * 128 / 86400.0;
    QTest::newRow("nothing recorded") << 0.0 << 1024 * GB << 0.0;
    QTest::newRow("no disk") << 1048576.0 << 0.0 << 0.0;
    // Zero and negative rates give 0 days instead of an infinite or negative estimate.
    QTest::newRow("negative bandwidth") << -5.0 << 1024 * GB << 0.0;
}

void TestRecBudget::days()
{
    QFETCH(double, bytesPerSecond);
    QFETCH(double, disk);
    QFETCH(double, days);
    QVERIFY(qAbs(RecBudget::recordDays(bytesPerSecond, disk) - days) < 1e-9);
}

void TestRecBudget::daysText_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("text");
    QTest::newRow("12.05") << 12.05 << "12.05 Day";
    // Rounding would give 4.00; the text must not promise more days than the disk holds.
    QTest::newRow("cut, not rounded") << 3.999 << "3.99 Day";
    QTest::newRow("one digit pads") << 7.5 << "7.50 Day";
    QTest::newRow("nothing") << 0.0 << "0.00 Day";
    QTest::newRow("under a hundredth") << 0.009 << "0.00 Day";
    QTest::newRow("years") << 1234.56 << "1234.56 Day";
}

void TestRecBudget::daysText()
{
    QFETCH(double, days);
    QFETCH(QString, text);
    QCOMPARE(RecBudget::daysText(days), text);
}

// The estimate of a set-up from the simulated encoders' bit rates.
void TestRecBudget::daysOfItems()
{
    PropRecordItem items[PROP_MAX_CH];
    setUnit(4, "C30 E15 CE30/5 !C30", items);
    const double bw = TDVRAPI::recBandwidth(items);
    QVERIFY(bw > 0);
    const double GB = 1024.0 * 1024.0 * 1024.0;
    // The overload that takes items has to agree with dividing the disk by the bytes of one day,
    // using the same bandwidth that recBandwidth() reports.
    for (double disk : {250 * GB, 2048 * GB, 8192 * GB})
        QVERIFY(qAbs(RecBudget::recordDays(items, disk) - disk / (bw * 86400.0)) < 1e-9);
    // The one camera set to record is disabled, so the bandwidth is zero and the estimate must be
    // 0, not a division by zero.
    setUnit(4, "!C30 - -", items);
    QCOMPARE(RecBudget::recordDays(items, 1024 * GB), 0.0);
    QCOMPARE(RecBudget::daysText(RecBudget::recordDays(items, 1024 * GB)), QStringLiteral("0.00 Day"));
}

DVR_TEST_GUILESS_MAIN(TestRecBudget)
#include "tst_recbudget.moc"
