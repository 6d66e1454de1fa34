// The simulated board as a user of the recorder meets it: the live picture
// of the main output holds only the cameras the user logged in may watch on
// the unit's monitor, the PTZ cameras keep their presets across a restart
// of the board (in a file written whole or not at all), a camera whose
// motion area the test picture's bar crosses reports motion, and the
// output zoom magnifies a playback as it does the live picture.
#include "dal.h"
#include "dalsim_test.h"
#include "filesizelimit.h"
#include "sandbox.h"
#include "unitpath.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <mutex>

#include "testmain.h"

namespace {

const int kSplit16 = 9;     // the 4 x 4 layout
const int kSingle = 1;      // one camera on the whole output

// The cameras of the built-in board (bit n = camera n) whose test colour
// shows anywhere in the composed picture of the main output.
unsigned camerasShown()
{
    VoutCaps vout;
    if (DalVoutGetCaps(&vout) != 0)
        return ~0u;
    QImage picture(vout.xres[0], vout.yres[0], QImage::Format_RGB32);
    picture.fill(Qt::black);
    if (DalSimVplaneRender(0, picture.bits(), picture.width(), picture.height(), picture.bytesPerLine()) != 0)
        return ~0u;
    QHash<QRgb, int> cameraOf;
    for (int ch = 0; ch < 16; ++ch)
        cameraOf.insert(0xff000000u | DalSimCameraColor(ch), ch);
    unsigned shown = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const auto it = cameraOf.constFind(line[x]);
            if (it != cameraOf.constEnd())
                shown |= 1u << it.value();
        }
    }
    return shown;
}

// An account as the recorder hands it over: a name and the cameras it may
// watch on the unit's monitor (rights and the other masks play no part).
void account(int slot, const char *id, unsigned camlocal)
{
    QCOMPARE(DalSetUserInfo(slot, id, "2468", 0, camlocal, 0xffff, 0, 0, 0), 0);
}

// PTZ camera `addr` bound to a driver, its presets as it holds them.
void bindCamera(int addr)
{
    QCOMPARE(DalPtzSetAddr(addr, 1, 2, 2, 2), 0);
}

// The motion events (CBT_VIN_MD) the board sends, each with the tick it
// came after, as "TICK:on" or "TICK:off" of camera `camera`, "TICK:camN"
// for any other camera.
struct MotionEvents {
    std::mutex m;
    int tick = 0;
    int camera = 0;
    QStringList seen;
};

int motionCb(void *ctx, int type, const VinEvent *ev, void *)
{
    auto *r = static_cast<MotionEvents *>(ctx);
    if (type != CBT_VIN_MD || !ev)
        return 0;
    std::lock_guard<std::mutex> g(r->m);
    const QString what = ev->ch != r->camera ? QStringLiteral("cam%1").arg(ev->ch + 1)
                         : ev->state       ? QStringLiteral("on")
                                           : QStringLiteral("off");
    r->seen << QStringLiteral("%1:%2").arg(r->tick).arg(what);
    return 0;
}

// The motion items (event items of camera ch's motion) of a date in the
// unit's record database, as "SECOND+DURATION".
QStringList motionItems(const QDate &date, int ch)
{
    QStringList out;
    Db6File *f = Db6fOpen("/data0/data.db6", "/", 0, 0, 1, 0);
    if (!f)
        return {"no database"};
    const DbDate day = {date.year(), date.month(), date.day(), 0, 0};
    const int idx = Db6fDateIdxInSameDate(f, &day, 0);
    DayEventItem items[DB6_EVENTS_PER_PAGE];
    unsigned char area[164];
    int n = 0;
    for (int first = 0; idx >= 0 && (n = Db6fReadItem(f, idx, first, DB6_EVENTS_PER_PAGE, area, items)) > 0;
         first += n)
        for (int i = 0; i < n; ++i)
            if (items[i].type == 64 + ch)
                out << QStringLiteral("%1+%2")
                           .arg(items[i].hour * 3600 + items[i].minute * 60 + items[i].sec2 / 2)
                           .arg(items[i].duration);
    Db6fClose(f);
    return out;
}

// Where the playback bar (its light grey) runs in line y of a picture: its
// first column and width, width 0 when it is not there.
QPair<int, int> barRun(const QImage &picture, int y)
{
    const QRgb bar = qRgb(220, 220, 220);
    int first = -1, width = 0;
    for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixel(x, y) != bar)
            continue;
        if (first < 0)
            first = x;
        if (x == first + width)
            ++width;
    }
    return qMakePair(first, width);
}

QImage mainOutput()
{
    VoutCaps vout;
    if (DalVoutGetCaps(&vout) != 0)
        return QImage();
    QImage picture(vout.xres[0], vout.yres[0], QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    if (DalSimVplaneRender(0, picture.bits(), picture.width(), picture.height(), picture.bytesPerLine()) != 0)
        return QImage();
    return picture;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// The files of the presets' folder.
QStringList presetFolder()
{
    return QDir(unitPath("/dalsim")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestDalSimBoard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void liveViewOfTheUserLoggedIn_data();
    void liveViewOfTheUserLoggedIn();
    void presetsAcrossRestart_data();
    void presetsAcrossRestart();
    void presetFileWholeOrOld_data();
    void presetFileWholeOrOld();
    void motionFromTheArea_data();
    void motionFromTheArea();
    void playbackUnderTheZoom_data();
    void playbackUnderTheZoom();

private:
    Sandbox m_box;
};

void TestDalSimBoard::init()
{
    DalSimReset();
}

void TestDalSimBoard::cleanupTestCase()
{
    DalStop();
    DalSimReset();
}

void TestDalSimBoard::liveViewOfTheUserLoggedIn_data()
{
    // Steps in order: "user SLOT NAME MASK" (hex camlocal), "login NAME"
    // ("login" alone: the log-off's empty name).  view: the 16-split of
    // cameras 1-16, the same zoomed 2x about its centre (cameras 6, 7, 10
    // and 11), or camera 1 alone with camera 5 in the PIP window.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("view");
    QTest::addColumn<unsigned>("shown");
    const QStringList accounts = {"user 0 admin ffff", "user 1 user1 3"};
    QTest::newRow("user1 logged in: cameras 1 and 2")
        << accounts + QStringList{"login user1"} << "cells" << 0x0003u;
    QTest::newRow("log-off keeps the last user's cameras")
        << accounts + QStringList{"login user1", "login"} << "cells" << 0x0003u;
    QTest::newRow("administrator: every camera")
        << accounts + QStringList{"login user1", "login admin"} << "cells" << 0xffffu;
    QTest::newRow("a name before the accounts: every camera") << QStringList{"login admin"} << "cells" << 0xffffu;
    QTest::newRow("users page gives user1 camera 3")
        << accounts + QStringList{"login user1", "user 1 user1 7"} << "cells" << 0x0007u;
    QTest::newRow("zoomed: only camera 6 of the four")
        << QStringList{"user 1 user1 23", "login user1"} << "zoom" << 0x0020u;
    QTest::newRow("PIP of a camera the user may not watch")
        << QStringList{"user 1 user1 1", "login user1"} << "pip" << 0x0001u;
}

void TestDalSimBoard::liveViewOfTheUserLoggedIn()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, view);
    QFETCH(unsigned, shown);
    QCOMPARE(DalInit(), 0);
    int cams[32];
    for (int k = 0; k < 32; ++k)
        cams[k] = k < 16 ? k : -1;
    QCOMPARE(DalVoutSetLayout(0, view == "pip" ? kSingle : kSplit16, cams), 0);
    if (view == "zoom")
        QCOMPARE(DalVoutZoom(2.0, 0.5, 0.5), 0);
    if (view == "pip")
        QCOMPARE(DalVoutSetPip(0, 4, 800, 400, 320, 180), 0);
    for (const QString &step : steps) {
        const QStringList w = step.split(QLatin1Char(' '));
        if (w.at(0) == "user")
            account(w.at(1).toInt(), w.at(2).toLatin1().constData(), w.at(3).toUInt(nullptr, 16));
        else
            QCOMPARE(DalLogin(w.size() > 1 ? w.at(1).toLatin1().constData() : ""), 0);
    }
    QCOMPARE(QString::number(camerasShown(), 16), QString::number(shown, 16));
}

void TestDalSimBoard::presetsAcrossRestart_data()
{
    // How the board comes back: "restart" (power cut, the program's next
    // start), "reset" (a new board and cameras), "restart elsewhere" (a
    // restart on another unit root).  cleared: preset 3 cleared before.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<int>("pan");
    QTest::addColumn<int>("tilt");
    QTest::newRow("restart: the camera keeps preset 3") << "restart" << false << 4 << 4;
    QTest::newRow("restart after the preset was cleared") << "restart" << true << 0 << 0;
    QTest::newRow("new board: no preset") << "reset" << false << 0 << 0;
    QTest::newRow("restart on another unit root") << "restart elsewhere" << false << 0 << 0;
}

// Preset 3 set at PAN 4 TILT 4; after the board comes back, run preset 3.
void TestDalSimBoard::presetsAcrossRestart()
{
    QFETCH(QString, how);
    QFETCH(bool, cleared);
    QFETCH(int, pan);
    QFETCH(int, tilt);
    const int addr = 7;
    const int preset = 2;   // preset 3
    QCOMPARE(DalInit(), 0);
    DalSimSetManualTick(true);
    QCOMPARE(DalStart(), 0);
    bindCamera(addr);
    QCOMPARE(DalPtzCmd(addr, 1), 0);    // pan right
    QCOMPARE(DalPtzCmd(addr, 2), 0);    // tilt up
    QCOMPARE(DalSimTick(2), 2);
    QCOMPARE(DalPtzStop(addr, 1), 0);
    QCOMPARE(DalPtzStop(addr, 2), 0);
    QCOMPARE(DalSimPtzState(addr).pan, 4);
    QCOMPARE(DalSimPtzState(addr).tilt, 4);
    QCOMPARE(DalPtzPreset(addr, PTZ_PRESET_SET, preset), 0);
    if (cleared)
        QCOMPARE(DalPtzPreset(addr, PTZ_PRESET_CLEAR, preset), 0);
    QCOMPARE(DalStop(), 0);

    QTemporaryDir elsewhere;
    const QByteArray root = qgetenv("DVR_ROOT");
    if (how == "restart elsewhere")
        qputenv("DVR_ROOT", QFile::encodeName(elsewhere.path()));
    if (how == "reset")
        DalSimReset();
    else
        DalSimRestart();
    QCOMPARE(DalInit(), 0);
    DalSimSetManualTick(true);
    QCOMPARE(DalStart(), 0);
    bindCamera(addr);
    qputenv("DVR_ROOT", root);
    const DalSimPtz before = DalSimPtzState(addr);
    QCOMPARE(before.pan, 0);
    QCOMPARE(before.tilt, 0);
    QCOMPARE(DalPtzPreset(addr, PTZ_PRESET_GOTO, preset), 0);
    const DalSimPtz after = DalSimPtzState(addr);
    QCOMPARE(after.pan, pan);
    QCOMPARE(after.tilt, tilt);
    QCOMPARE(after.lastGoto, pan ? preset : -1);
    DalStop();
}

// Preset 3 kept in the presets' file; then a write cut part-way (a medium
// with no room past the old file's size, as a power cut ends a write) or a
// temporary file such a write left.  The old file stays whole, the next
// start leaves no temporary file, and preset 3 runs after a restart.
void TestDalSimBoard::presetFileWholeOrOld_data()
{
    QTest::addColumn<QString>("cut");
    QTest::newRow("write cut part-way leaves the old file") << "write";
    QTest::newRow("next start removes a cut write's temporary file") << "left";
}

void TestDalSimBoard::presetFileWholeOrOld()
{
    QFETCH(QString, cut);
    const int addr = 5;
    const QString file = unitPath("/dalsim/ptz-presets");
    QCOMPARE(DalInit(), 0);
    DalSimSetManualTick(true);
    QCOMPARE(DalStart(), 0);
    bindCamera(addr);
    QCOMPARE(DalPtzCmd(addr, 1), 0);    // pan right
    QCOMPARE(DalSimTick(2), 2);
    QCOMPARE(DalPtzStop(addr, 1), 0);
    QCOMPARE(DalPtzPreset(addr, PTZ_PRESET_SET, 2), 0);
    const QByteArray old = fileBytes(file);
    QCOMPARE(old, QByteArray("5 2 4 0 0\n"));
    if (cut == "write") {
        // Presets 4 to 8 make the file five times as long.
        FileSizeLimit limit(old.size() + 4);
        QVERIFY(limit.isSet());
        for (int n = 3; n < 8; ++n) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("presets could not be kept"));
            QCOMPARE(DalPtzPreset(addr, PTZ_PRESET_SET, n), 0);
        }
        QVERIFY(limit.lift());
        QCOMPARE(fileBytes(file), old);
        QCOMPARE(presetFolder(), QStringList{"ptz-presets"});
    }
    QCOMPARE(DalStop(), 0);
    if (cut == "left") {
        QFile left(file + ".dvrtmp-Ab12Cd");
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write("5 2 4 0 0\n5 3 4");
        left.close();
        QCOMPARE(presetFolder().size(), 2);
    }

    DalSimRestart();
    QCOMPARE(DalInit(), 0);
    DalSimSetManualTick(true);
    QCOMPARE(DalStart(), 0);
    bindCamera(addr);
    QCOMPARE(presetFolder(), QStringList{"ptz-presets"});
    QCOMPARE(DalPtzPreset(addr, PTZ_PRESET_GOTO, 2), 0);
    QCOMPARE(DalSimPtzState(addr).pan, 4);
    QCOMPARE(DalSimPtzState(addr).lastGoto, 2);
    DalStop();
}

void TestDalSimBoard::motionFromTheArea_data()
{
    // Camera 3's motion area ("all" cells, the "top" half above the bar,
    // the "bottom" half the bar crosses, "none" given) with the board's own
    // events on or off; after the third tick "change" ("area top": the
    // area moved above the bar, "camera off", "signal lost", "" none);
    // eleven ticks in all.  events: camera 3's motion events by the tick
    // they came after; item: the record database's motion item of camera
    // 3 (second of the day + duration).
    QTest::addColumn<QString>("area");
    QTest::addColumn<bool>("sources");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("items");
    const QStringList none;
    QTest::newRow("every cell: one long event") << "all" << true << "" << QStringList{"1:on"}
                                               << QStringList{"36001+0"};
    QTest::newRow("area moved above the bar: off after 5 ticks")
        << "all" << true << "area top" << QStringList{"1:on", "8:off"} << QStringList{"36001+7"};
    QTest::newRow("bottom half, camera switched off: off after 5 ticks")
        << "bottom" << true << "camera off" << QStringList{"1:on", "8:off"} << QStringList{"36001+7"};
    QTest::newRow("signal lost: off after 5 ticks")
        << "bottom" << true << "signal lost" << QStringList{"1:on", "8:off"} << QStringList{"36001+7"};
    QTest::newRow("top half: the bar never crosses it") << "top" << true << "" << none << none;
    QTest::newRow("no area given: nothing watched") << "none" << true << "" << none << none;
    QTest::newRow("board's own events off") << "all" << false << "" << none << none;
}

void TestDalSimBoard::motionFromTheArea()
{
    QFETCH(QString, area);
    QFETCH(bool, sources);
    QFETCH(QString, change);
    QFETCH(QStringList, events);
    QFETCH(QStringList, items);
    const int ch = 2;
    const QDate day(2026, 3, 10);
    auto avc = std::make_unique<PropAvcCaps>();
    QCOMPARE(DalGetCaps(nullptr, avc.get()), 0);
    const int rows = avc->md_row;
    QVERIFY(rows > 2 && rows <= 32);
    // Rows of 32 bits (bit x = cell x) as the area's 128 bytes.
    auto mask = [rows](int from, int to) {
        std::vector<unsigned> m(32, 0);
        for (int r = from; r < to && r < rows; ++r)
            m[size_t(r)] = ~0u;
        return m;
    };
    auto setArea = [ch](const std::vector<unsigned> &m) {
        QCOMPARE(DalVinSetMd(ch, 3, reinterpret_cast<const unsigned char *>(m.data())), 0);
    };

    // Lives on past a failed check, while the event thread may still call.
    static MotionEvents r;
    {
        std::lock_guard<std::mutex> g(r.m);
        r.tick = 0;
        r.camera = ch;
        r.seen.clear();
    }
    QCOMPARE(DalInit(), 0);
    QCOMPARE(DalVinSetCb(motionCb, &r), 0);
    DalSimSetManualTick(true);
    DalSimRecDbClear();
    QCOMPARE(DalSysSetTime(QDateTime(day, QTime(10, 0, 0)).toSecsSinceEpoch()), 0);
    QCOMPARE(DalStart(), 0);
    QCOMPARE(DalSysSetTime(QDateTime(day, QTime(10, 0, 0)).toSecsSinceEpoch()), 0);
    QCOMPARE(DalEncrStart(), 0);
    DalSimEventSources(sources);
    if (area == "all")
        setArea(mask(0, 32));
    else if (area == "top")
        setArea(mask(0, rows / 2));
    else if (area == "bottom")
        setArea(mask(rows / 2, rows));
    for (int t = 1; t <= 11; ++t) {
        {
            std::lock_guard<std::mutex> g(r.m);
            r.tick = t;
        }
        QCOMPARE(DalSimTick(1), 1);
        QVERIFY(DalSimWaitIdle());
        if (t == 3 && change == "area top")
            setArea(mask(0, rows / 2));
        if (t == 3 && change == "camera off")
            QCOMPARE(DalVinSetCamOff(ch, 1), 0);
        if (t == 3 && change == "signal lost")
            DalSimVideoLoss(ch, 1);
    }
    QVERIFY(DalSimWaitIdle());
    {
        std::lock_guard<std::mutex> g(r.m);
        QCOMPARE(r.seen, events);
    }
    QCOMPARE(motionItems(day, ch), items);
    DalStop();
}

void TestDalSimBoard::playbackUnderTheZoom_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("wheel zoom 1.5 about the centre") << 1.5;
    QTest::newRow("zoom 2 about the centre") << 2.0;
}

// Camera 1 played back on the whole output, its bar half-way across; then
// the output zoomed about its centre: the bar is magnified, where the zoom
// puts it.
void TestDalSimBoard::playbackUnderTheZoom()
{
    QFETCH(double, ratio);
    QCOMPARE(DalInit(), 0);
    DalSimSetManualTick(true);
    QCOMPARE(DalStart(), 0);
    DalSimRecDbClear();
    QVERIFY(DalSimRecDbAddRecording(2026, 3, 10, 0, 0, 0, 0, 86400));
    Db6File *db = Db6fOpen("/data0/data.db6", "/", 0, 0, 1, 0);
    QVERIFY(db);
    DbDate date{};
    QCOMPARE(Db6fReadDate(db, 0, 1, &date), 1);
    Db6fClose(db);
    int cams[32];
    for (int k = 0; k < 32; ++k)
        cams[k] = k < 16 ? k : -1;
    QCOMPARE(DalVoutSetLayout(0, kSingle, cams), 0);
    QCOMPARE(DalDecStart("/data0/data.db6", date.day_id, 3602.0, 1.0, 0, 0), 0);
    QCOMPARE(DalVoutSetLive(0), 0);
    QVERIFY(DalSimWaitIdle());

    const QImage plain = mainOutput();
    QVERIFY(!plain.isNull());
    const int w = plain.width(), h = plain.height();
    const int y = h * 7 / 10;    // through the bar's middle
    const QPair<int, int> bar = barRun(plain, y);
    QVERIFY2(bar.second > 0, "no playback bar");

    QCOMPARE(DalVoutZoom(ratio, 0.5, 0.5), 0);
    const QImage zoomed = mainOutput();
    QVERIFY(!zoomed.isNull());
    // The part shown: w / ratio by h / ratio about the centre.
    const double left = (w - w / ratio) / 2, top = (h - h / ratio) / 2;
    const int zy = int((y - top) * ratio);
    const QPair<int, int> big = barRun(zoomed, zy);
    QVERIFY2(qAbs(big.second - bar.second * ratio) <= 2,
             qPrintable(QStringLiteral("bar %1 wide, %2 zoomed").arg(bar.second).arg(big.second)));
    QVERIFY2(qAbs(big.first - (bar.first - left) * ratio) <= 2,
             qPrintable(QStringLiteral("bar at %1, %2 zoomed").arg(bar.first).arg(big.first)));
    DalStop();
}

DVR_TEST_MAIN(TestDalSimBoard)
#include "tst_dalsimboard.moc"
