// Playback control against the simulated decoder: a day of the record
// database played at the rates, positioned, stepped and stopped, with the
// date, time and rate the decoder reports, the pictures it shows, and the
// present moment around midnight.
#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>

#include "pbfixture.h"
#include "searchquery.h"
#include "testmain.h"

namespace {

QList<int> filled(int n, int value)
{
    QList<int> out;
    for (int i = 0; i < n; ++i)
        out << value;
    return out;
}

} // namespace

class TestDecoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_pb.setUp();
        m_pb.setClock(QDateTime(QDate(2026, 3, 10), QTime(14, 0, 0)));
    }
    void cleanupTestCase() { m_pb.tearDown(); }
    void init() { m_pb.toLive(); }

    void playsADayAtItsRates();
    void positionAndPictures();
    void crossesIntoTheNextDay();
    void stopAlwaysStops();
    void presentMoment_data();
    void presentMoment();
    void presentJustAfterMidnight();
    void playbackPicture();
    void searchOptions();
    void openDb_data();
    void openDb();
    void thumbnailAndPanorama_data();
    void thumbnailAndPanorama();
    void firstSecondOfTheDay();
    void frameStep_data();
    void frameStep();
    void frameStepShowsInPicture();

private:
    // Opens the database for a search of that mode (time by default) and
    // loads date d of the month.
    void loadDay(const QDate &d, int mode = 0)
    {
        SearchQuery q;
        memset(&q, 0, sizeof q);
        q.mode = mode;
        q.year = d.year();
        q.month = d.month();
        q.day = d.day();
        q.lines = 10;
        QVERIFY(g_api.readyFordb(&q));
        QVERIFY(g_api.loadMonth());
        QVERIFY(g_api.loadDay(d.day(), 0, 0, 1));
        QVERIFY(g_api.m_curDayId > 0);
        g_api.m_mode = 1;
    }
    static double sec() { return g_api.m_decInfo.time.sec; }
    // The main output's video plane as the board shows it.
    static QImage plane()
    {
        const QSize size = TDVRAPI::displaySize(1);
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::magenta);
        if (DalSimVplaneRender(0, img.bits(), img.width(), img.height(), img.bytesPerLine()) != 0)
            return QImage();
        return img;
    }
    // The window of the layout on screen that shows channel ch.
    static QRect windowOf(int ch)
    {
        for (int i = 0; i < g_api.m_numvid; ++i)
            if (g_api.m_vidWnd[i].ch == ch)
                return QRect(g_api.m_vidWnd[i].x, g_api.m_vidWnd[i].y, g_api.m_vidWnd[i].w, g_api.m_vidWnd[i].h);
        return QRect();
    }

    PbFixture m_pb;
};

void TestDecoder::playsADayAtItsRates()
{
    const QDate y = m_pb.today.addDays(-1);
    loadDay(y);
    QCOMPARE(g_api.decStart(10, 0, 0, 1.0), 0);
    QVERIFY(g_api.isPlay());
    PbFixture::settle();
    QCOMPARE(g_api.m_decInfo.time.year, y.year());
    QCOMPARE(g_api.m_decInfo.time.month, y.month());
    QCOMPARE(g_api.m_decInfo.time.day, y.day());
    QCOMPARE(sec(), 36000.0);

    // The reported time moves in whole seconds of the position.
    struct Step { double rate; int ticks; int at; };
    const Step steps[] = {
        {1.0, 3, 36003}, {4.0, 2, 36011}, {64.0, 1, 36075}, {-2.0, 2, 36071},
        {-64.0, 1, 36007}, {0.5, 3, 36008}, {-0.25, 4, 36007}, {0.0, 3, 36007},
    };
    for (const Step &s : steps) {
        g_api.decRate(s.rate);
        PbFixture::tick(s.ticks);
        QCOMPARE(g_api.m_decInfo.time.rate, s.rate);
        QCOMPARE(int(sec()), s.at);
    }

    // Frame steps pause and move by one frame each way.
    QCOMPARE(g_api.decPos(36010), 0);
    g_api.decRate(2.0);
    g_api.decStep(0);
    QCOMPARE(g_api.m_pbRate, 0.0);
    QCOMPARE(g_api.m_lastRate, 2.0);
    PbFixture::settle();
    QVERIFY(sec() > 36009.9 && sec() < 36010.0);
    QCOMPARE(g_api.m_decInfo.time.rate, 0.0);
    g_api.decStep(1);
    g_api.decStep(1);
    PbFixture::settle();
    QVERIFY(sec() > 36009.99 && sec() < 36010.1);
    PbFixture::tick(2);
    QVERIFY(sec() > 36009.99 && sec() < 36010.1);
    QCOMPARE(g_api.curDateId(), g_api.m_curDayId);
}

void TestDecoder::positionAndPictures()
{
    // Today is recorded until the clock (14:00) on cameras 0..2.
    loadDay(m_pb.today);
    QCOMPARE(g_api.decStart(13, 0, 0, 1.0), 0);
    PbFixture::settle();
    for (int ch = 0; ch < 3; ++ch)
        QCOMPARE(g_api.m_decInfo.ch[ch].width, 704);
    QCOMPARE(g_api.m_decInfo.ch[3].width, 0);

    // A jump past the recording: the pictures go, the time follows.
    QCOMPARE(g_api.decPos(15 * 3600), 0);
    PbFixture::settle();
    QCOMPARE(sec(), 54000.0);
    QCOMPARE(g_api.m_decInfo.ch[0].width, 0);
    // Back into it: they come again as playback reaches them.
    QCOMPARE(g_api.decPos(50398), 0);
    g_api.decRate(1.0);
    PbFixture::tick(1);
    QCOMPARE(g_api.m_decInfo.ch[0].width, 704);
    PbFixture::tick(2);
    QCOMPARE(sec(), 50401.0);
    QCOMPARE(g_api.m_decInfo.ch[0].width, 0);
}

void TestDecoder::crossesIntoTheNextDay()
{
    const QDate y = m_pb.today.addDays(-1);
    loadDay(y);
    QCOMPARE(g_api.decStart(23, 59, 58, 2.0), 0);
    PbFixture::tick(2);
    QCOMPARE(g_api.m_decInfo.time.day, m_pb.today.day());
    QCOMPARE(sec(), 2.0);
    QVERIFY(g_api.curDateId() != g_api.m_curDayId);
    // Back over midnight and off the start of the database: paused there.
    g_api.decRate(-4.0);
    PbFixture::tick(1);
    QCOMPARE(g_api.m_decInfo.time.day, y.day());
    QCOMPARE(sec(), 86398.0);
    g_api.decPos(3);
    g_api.decRate(-4.0);
    PbFixture::tick(1);
    QCOMPARE(sec(), 0.0);
    QCOMPARE(g_api.m_decInfo.time.rate, 0.0);
}

void TestDecoder::stopAlwaysStops()
{
    loadDay(m_pb.today);
    QCOMPARE(g_api.decStart(1, 0, 0, 1.0), 0);
    g_api.decStop();
    QVERIFY(!g_api.isPlay());
    QCOMPARE(DalSimJournalCount("DalDecStop"), 1);
    QCOMPARE(g_api.curDateId(), -1);
    // Stopping again calls nothing; a refused start leaves nothing running.
    g_api.decStop();
    QCOMPARE(DalSimJournalCount("DalDecStop"), 1);
    QCOMPARE(g_api.decStart(1, 0, 0, 1.0), 0);
    g_api.m_curDayId = 999;
    QVERIFY(g_api.decStart(2, 0, 0, 1.0) < 0);
    QVERIFY(!g_api.isPlay());
    QCOMPARE(g_api.curDateId(), -1);
}

void TestDecoder::presentMoment_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("back");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("second");
    const QDate d(2026, 3, 10);
    QTest::newRow("afternoon") << QDateTime(d, QTime(14, 0, 0)) << 5 << d << 50395;
    QTest::newRow("exactly the seconds") << QDateTime(d, QTime(0, 0, 5)) << 5 << d << 0;
    QTest::newRow("into the day before") << QDateTime(d, QTime(0, 0, 2)) << 5 << QDate(2026, 3, 9) << 86397;
    QTest::newRow("into the year before") << QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)) << 7
                                          << QDate(2025, 12, 31) << 86393;
    QTest::newRow("into February 29") << QDateTime(QDate(2028, 3, 1), QTime(0, 0, 1)) << 5
                                      << QDate(2028, 2, 29) << 86396;
}

void TestDecoder::presentMoment()
{
    QFETCH(QDateTime, now);
    QFETCH(int, back);
    QFETCH(QDate, day);
    QFETCH(int, second);
    QDate d;
    int s = -1;
    TDVRAPI::presentMoment(now, back, &d, &s);
    QCOMPARE(d, day);
    QCOMPARE(s, second);
}

void TestDecoder::presentJustAfterMidnight()
{
    // Two seconds into the day: the present plays the end of the day
    // before, as its own date.
    const QDateTime now(QDate(2026, 3, 10), QTime(0, 0, 2));
    m_pb.setClock(now, 0);
    QVERIFY(g_api.decStart(-1, -1, -1, 1.0) >= 0);
    QCOMPARE(DalSimJournalCount("DalDecStart"), 1);
    QVERIFY(DalSimLastArgs("DalDecStart").find("sec:86397.0") != std::string::npos);
    PbFixture::settle();
    QCOMPARE(g_api.m_decInfo.time.day, 9);
    QCOMPARE(sec(), 86397.0);
    PbFixture::tick(4);
    QCOMPARE(g_api.m_decInfo.time.day, 10);
    QCOMPARE(sec(), 1.0);
    m_pb.setClock(QDateTime(QDate(2026, 3, 10), QTime(14, 0, 0)));
}

void TestDecoder::playbackPicture()
{
    loadDay(m_pb.today);
    QImage img(1280, 720, QImage::Format_RGB32);
    auto count = [&img](QRgb c) {
        int n = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2)
                n += (img.pixel(x, y) & 0xffffff) == (c & 0xffffff);
        return n;
    };
    const QRgb cam0 = QColor(QRgb(DalSimCameraColor(0))).darker(125).rgb();
    const QRgb cam3 = QColor(QRgb(DalSimCameraColor(3))).darker(125).rgb();
    QCOMPARE(g_api.decStart(13, 0, 0, 1.0), 0);
    DalVoutSetLive(0);
    PbFixture::settle();
    QCOMPARE(DalSimVplaneRender(0, img.bits(), img.width(), img.height(), img.bytesPerLine()), 0);
    QVERIFY(count(cam0) > 100);
    QCOMPARE(count(cam3), 0);
    // Past the recording every cell is black.
    g_api.decPos(15 * 3600);
    PbFixture::settle();
    QCOMPARE(DalSimVplaneRender(0, img.bits(), img.width(), img.height(), img.bytesPerLine()), 0);
    QCOMPARE(count(cam0), 0);
    // Live again: the live pictures.
    DalVoutSetLive(1);
    QCOMPARE(DalSimVplaneRender(0, img.bits(), img.width(), img.height(), img.bytesPerLine()), 0);
    QVERIFY(count(QColor(QRgb(DalSimCameraColor(0))).rgb()) > 100);
}

void TestDecoder::searchOptions()
{
    PropSearchOpt *opt = static_cast<PropSearchOpt *>(g_config->getgroup(IDX_PROP_SEARCHOPT, 1));
    const PropSearchOpt saved = *opt;
    opt->deinterlace = 1;
    opt->DateOverlap = 1;
    g_api.searchoptSetdevice();
    QCOMPARE(g_api.m_deint, 1);
    QCOMPARE(DalSimLastArgs("DalDecSetDeint"), std::string("1"));
    QCOMPARE(DalSimLastArgs("DalDecSetOverlap"), std::string("0"));
    g_api.setDeint(0);
    QCOMPARE(g_api.m_deint, 0);
    QCOMPARE(DalSimLastArgs("DalDecSetDeint"), std::string("0"));
    g_api.startPbPip(10, 20, 320, 240);
    QCOMPARE(DalSimLastArgs("DalVoutSetViw"), std::string("out:0 10,20 320x240"));
    *opt = saved;
}

// Opening the database for each search kind: the flags and camera mask
// handed to the library, the decoder mode, and the backed-up files that
// are accepted.
void TestDecoder::openDb_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("thumbCh");
    QTest::addColumn<int>("overlap");        // search option DateOverlap
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("opened");
    QTest::addColumn<QString>("openArgs");   // tail of the Db6fOpen call; "" = no call
    QTest::addColumn<QString>("decMode");
    QTest::addColumn<int>("extDb");

    QTest::newRow("time, dates apart") << 0 << 0 << 0 << "" << 1 << "0 0 flags:17 mask:00000000" << "0" << 0;
    QTest::newRow("time, dates overlapping") << 0 << 0 << 1 << "" << 1 << "0 0 flags:1 mask:00000000" << "0" << 0;
    QTest::newRow("event") << 1 << 0 << 1 << "" << 1 << "0 0 flags:0 mask:00000000" << "0" << 0;
    QTest::newRow("POS") << 2 << 0 << 0 << "" << 1 << "0 0 flags:16 mask:00000000" << "0" << 0;
    QTest::newRow("thumbnail of camera 2") << 3 << 2 << 1 << "" << 1 << "-1 -1 flags:1 mask:fffffffb" << "1" << 0;
    QTest::newRow("thumbnail of camera 40") << 3 << 40 << 1 << "" << 1 << "-1 -1 flags:1 mask:ffffffff" << "1" << 0;
    QTest::newRow("panorama of camera 0") << 4 << 0 << 0 << "" << 1 << "-1 -1 flags:17 mask:fffffffe" << "2" << 0;
    QTest::newRow("backed-up file") << 0 << 0 << 1 << "/backup/day.db6" << 1 << "-1 -1 flags:1 mask:00000000"
                                    << "0" << 1;
    QTest::newRow("backed-up file missing") << 1 << 0 << 1 << "/backup/none.db6" << 0
                                            << "-1 -1 flags:0 mask:00000000" << "0" << 1;
    QTest::newRow("file climbing out of the backup folder") << 0 << 0 << 1 << "/backup/../dvr/x.db6" << 0 << ""
                                                            << "" << 0;
    QTest::newRow("file outside the backup folder") << 0 << 0 << 1 << "/tmp/x.db6" << 0 << "" << "" << 0;
    QTest::newRow("file too long for the path field") << 0 << 0 << 1 << "/backup/" + QString(100, 'a') << 0 << ""
                                                      << "" << 0;
}

void TestDecoder::openDb()
{
    QFETCH(int, mode);
    QFETCH(int, thumbCh);
    QFETCH(int, overlap);
    QFETCH(QString, file);
    QFETCH(int, opened);
    QFETCH(QString, openArgs);
    QFETCH(QString, decMode);
    QFETCH(int, extDb);

    PropSearchOpt *opt = static_cast<PropSearchOpt *>(g_config->getgroup(IDX_PROP_SEARCHOPT, 1));
    const PropSearchOpt saved = *opt;
    opt->DateOverlap = overlap;
    const int savedThumb = g_api.m_thumbCh;
    g_api.m_thumbCh = thumbCh;
    QFile backup(unitPath("/backup/day.db6"));
    QVERIFY(QDir().mkpath(unitPath("/backup")));
    QVERIFY(backup.open(QIODevice::WriteOnly));
    backup.close();

    g_api.closeDb();
    DalSimClearJournal();
    QCOMPARE(g_api.openDb(mode, file.toLocal8Bit().constData()), opened);
    QCOMPARE(g_api.m_searchMode.load(), mode);
    QCOMPARE(g_api.m_extDb, extDb);
    QCOMPARE(g_api.m_dbf != nullptr, opened == 1);
    if (openArgs.isEmpty()) {
        QCOMPARE(DalSimJournalCount("Db6fOpen"), 0);
        QCOMPARE(DalSimJournalCount("DalDecSetMode"), 0);
    } else {
        const QString args = QString::fromStdString(DalSimLastArgs("Db6fOpen"));
        QVERIFY2(args.endsWith(openArgs), qPrintable(args));
        if (file.isEmpty())
            QVERIFY2(args.contains(QRegularExpression("/data\\d+/data\\.db6\" ")), qPrintable(args));
        else
            QVERIFY2(args.contains(file + "\" "), qPrintable(args));
        QCOMPARE(QString::fromStdString(DalSimLastArgs("DalDecSetMode")), decMode);
    }

    g_api.closeDb();
    backup.remove();
    g_api.m_thumbCh = savedThumb;
    *opt = saved;
}

// Thumbnail and panorama playback: every cell shows the chosen camera, a
// thumbnail cell n the position plus n times the interval, a panorama cell
// n the position plus n times the day divided by the layout's cells, each
// with its own date and second, into the next day past midnight.
void TestDecoder::thumbnailAndPanorama_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("camera");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("start");        // second of the day before the clock's date
    QTest::addColumn<QList<int>>("secs");   // each cell's second
    QTest::addColumn<QList<int>>("days");   // its date: 0 the day before, 1 the clock's, 2 the next
    QTest::addColumn<QList<int>>("shown");  // a recorded picture

    // Cameras 0..2 record the whole day before and the clock's date until
    // 14:00; thumbnails are twelve cells of the sixteen.
    QList<int> hourly, hourlyDays;
    for (int i = 0; i < 12; ++i) {
        hourly << (72030 + 3600 * i) % 86400;
        hourlyDays << (i < 4 ? 0 : 1);
    }
    QTest::newRow("thumbnail of camera 2, hourly, over midnight")
        << 3 << 1 << 3600 << 9 << 72030 << hourly << hourlyDays << filled(12, 1);
    QList<int> twoHourly, twoHourlyDays, twoHourlyShown;
    for (int i = 0; i < 12; ++i) {
        const int t = 86400 + 36030 + 7200 * i;   // from 10:00:30 of the clock's date
        twoHourly << t % 86400;
        twoHourlyDays << t / 86400;
        twoHourlyShown << (t < 86400 + 50400 ? 1 : 0);
    }
    QTest::newRow("thumbnail past the recording into a day without one")
        << 3 << 0 << 7200 << 9 << -1 << twoHourly << twoHourlyDays << twoHourlyShown;
    QTest::newRow("thumbnail from the day's first second")
        << 3 << 0 << 3600 << 9 << 0 << QList<int>{0, 3600, 7200} << QList<int>{0, 0, 0} << QList<int>{1, 1, 1};
    QTest::newRow("thumbnail of a camera that never recorded")
        << 3 << 3 << 600 << 9 << 30 << QList<int>{30, 630, 1230} << QList<int>{0, 0, 0} << QList<int>{0, 0, 0};
    QTest::newRow("panorama of camera 3 on four cells")
        << 4 << 2 << 0 << 2 << 21630 << QList<int>{21630, 43230, 64830, 30} << QList<int>{0, 0, 0, 1}
        << QList<int>{1, 1, 1, 1};
    QList<int> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen << 30 + 5400 * i;
    QTest::newRow("panorama on sixteen cells") << 4 << 1 << 0 << 9 << 30 << sixteen << filled(16, 0)
                                              << filled(16, 1);
}

void TestDecoder::thumbnailAndPanorama()
{
    QFETCH(int, mode);
    QFETCH(int, camera);
    QFETCH(int, interval);
    QFETCH(int, layout);
    QFETCH(int, start);
    QFETCH(QList<int>, secs);
    QFETCH(QList<int>, days);
    QFETCH(QList<int>, shown);
    const QDate y = m_pb.today.addDays(-1);
    const int layoutBefore = g_api.m_layout;
    g_api.dispLayout(layout, 0);
    g_api.setThumbnail(camera, interval);
    // A negative start plays from the clock's date.
    loadDay(start < 0 ? m_pb.today : y, mode);
    const int at = start < 0 ? 36030 : start;
    QCOMPARE(g_api.decStart(at / 3600, at / 60 % 60, at % 60, 0.0), 0);
    DalVoutSetLive(0);
    PbFixture::settle();
    const QImage img = plane();
    QVERIFY(!img.isNull());
    const QRgb picture = QColor(QRgb(DalSimCameraColor(camera))).darker(125).rgb();
    const int cells = mode == 3 ? g_api.m_thumbCount : g_api.numLayoutCam(layout);
    for (int i = 0; i < 16; ++i) {
        const QString cell = QString("cell %1").arg(i);
        const QRect w = windowOf(i);
        if (i >= cells) {
            // Beyond the thumbnails: nothing.
            if (!w.isEmpty())
                QVERIFY2((img.pixel(w.topLeft() + QPoint(6, 6)) & 0xffffff) == 0, qPrintable(cell));
            continue;
        }
        if (i >= secs.size())
            continue;
        const QDate d = y.addDays(days[i]);
        const DecChannelInfo &c = g_api.m_decInfo.ch[i];
        QVERIFY2(int(c.sec) == secs[i], qPrintable(cell + QString(" at %1").arg(c.sec)));
        QVERIFY2(c.year == d.year() && c.month == d.month() && c.day == d.day(), qPrintable(cell));
        QVERIFY2((c.width > 0) == bool(shown[i]), qPrintable(cell));
        QVERIFY2(!w.isEmpty(), qPrintable(cell));
        const QRgb seen = img.pixel(w.topLeft() + QPoint(6, 6)) & 0xffffff;
        QVERIFY2(seen == (shown[i] ? picture & 0xffffff : 0u), qPrintable(cell + QString(" %1").arg(seen, 6, 16)));
    }
    g_api.decStop();
    g_api.dispLayout(layoutBefore, 0);
}

// A start at 00:00:00 shows its time like any other: the first report
// after a start or a layout change is news, its second 0 included.
void TestDecoder::firstSecondOfTheDay()
{
    QSignalSpy notes(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    QSignalSpy lines(&g_api, SIGNAL(sg_infoLine(int,QString)));
    auto timeNotes = [&notes] {
        int n = 0;
        for (const QList<QVariant> &a : notes)
            n += a.at(0).toInt() == SIG_DEC_INFO_TIME;
        return n;
    };
    auto cellZeroLines = [&lines] {
        QStringList out;
        for (const QList<QVariant> &a : lines)
            if (a.at(0).toInt() == 0)
                out << a.at(1).toString();
        return out;
    };
    const int layoutBefore = g_api.m_layout;
    g_api.dispLayout(9, 0);
    g_api.setThumbnail(0, 3600);
    loadDay(m_pb.today.addDays(-1), 3);
    QCOMPARE(g_api.decStart(0, 0, 4, 0.0), 0);
    PbFixture::settle();
    g_api.decStop();
    notes.clear();
    lines.clear();
    QCOMPARE(g_api.decStart(0, 0, 0, 0.0), 0);
    PbFixture::settle();
    QCOMPARE(timeNotes(), 1);
    QCOMPARE(g_api.m_decInfo.time.sec, 0.0);
    QVERIFY2(cellZeroLines().filter("00:00:00").size() == 1, qPrintable(cellZeroLines().join('|')));
    // The layout again: the cell's time is drawn anew at the next report.
    g_api.dispLayout(-1, -1);
    lines.clear();
    PbFixture::tick(1);
    QVERIFY2(cellZeroLines().filter("00:00:00").size() == 1, qPrintable(cellZeroLines().join('|')));
    g_api.decStop();
    g_api.dispLayout(layoutBefore, 0);
}

// A frame step moves by one frame of the frame rate onto the frame grid,
// over midnight too, and the decoder stays paused.
void TestDecoder::frameStep_data()
{
    QTest::addColumn<int>("start");         // second of the clock's date
    QTest::addColumn<double>("rate");       // played for a second before the steps
    QTest::addColumn<QList<int>>("steps");  // 1 forward, 0 back
    QTest::addColumn<int>("day");           // 0 the day before, 1 the clock's
    QTest::addColumn<int>("frame");         // frames of 1/30 s into that day

    QTest::newRow("forward, forward, back") << 36010 << 0.0 << QList<int>{1, 1, 0} << 1 << 36010 * 30 + 1;
    QTest::newRow("back over midnight") << 0 << 0.0 << QList<int>{0} << 0 << 86400 * 30 - 1;
    QTest::newRow("back and forward over midnight") << 0 << 0.0 << QList<int>{0, 0, 1, 1} << 1 << 0;
    QTest::newRow("from between frames") << 36010 << 0.25 << QList<int>{1} << 1 << 36010 * 30 + 8;
    QTest::newRow("back from between frames") << 36010 << 0.25 << QList<int>{0} << 1 << 36010 * 30 + 7;
}

void TestDecoder::frameStep()
{
    QFETCH(int, start);
    QFETCH(double, rate);
    QFETCH(QList<int>, steps);
    QFETCH(int, day);
    QFETCH(int, frame);
    loadDay(m_pb.today);
    QCOMPARE(g_api.decStart(start / 3600, start / 60 % 60, start % 60, rate), 0);
    if (rate != 0.0)
        PbFixture::tick(1);
    for (int forward : steps)
        g_api.decStep(forward);
    PbFixture::settle();
    const QDate d = m_pb.today.addDays(day - 1);
    QCOMPARE(g_api.m_decInfo.time.day, d.day());
    QCOMPARE(g_api.m_decInfo.time.rate, 0.0);
    const double at = DalSimDecPosition();
    QVERIFY2(qAbs(at * 30 - frame) < 1e-3, qPrintable(QString::number(at, 'f', 4)));
}

// Paused, a frame step forward changes the recorded picture's time stamp;
// a step back shows the picture before it again.
void TestDecoder::frameStepShowsInPicture()
{
    const int layoutBefore = g_api.m_layout;
    g_api.dispLayout(1, 0);
    loadDay(m_pb.today);
    QCOMPARE(g_api.decStart(13, 0, 0, 0.0), 0);
    DalVoutSetLive(0);
    PbFixture::settle();
    const QRect w = windowOf(0);
    QVERIFY(!w.isEmpty());
    // The stamp's band along the cell's bottom, below the moving bar.
    const QRect band(w.x(), w.bottom() - w.height() / 12 - 8, w.width(), w.height() / 12 + 4);
    const QImage before = plane();
    g_api.decStep(1);
    PbFixture::settle();
    const QImage stepped = plane();
    g_api.decStep(0);
    PbFixture::settle();
    const QImage back = plane();
    QVERIFY(!before.isNull() && !stepped.isNull());
    QVERIFY(before.copy(band) != stepped.copy(band));
    QCOMPARE(back, before);
    g_api.decStop();
    g_api.dispLayout(layoutBefore, 0);
}

DVR_TEST_MAIN(TestDecoder)
#include "tst_decoder.moc"
