// The simulated board as a user of the recorder meets it: the live picture
// of the main output holds only the cameras the user logged in may watch on
// the unit's monitor, and the PTZ cameras keep their presets across a
// restart of the board.
#include "dal.h"
#include "dalsim_test.h"
#include "sandbox.h"

#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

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

DVR_TEST_MAIN(TestDalSimBoard)
#include "tst_dalsimboard.moc"
