// The remote client on the simulated library: packets sent from a thread
// of the test, as the library's network thread sends them; the changes they
// make reach the configuration copies in the GUI thread and wait for a
// running apply; bad packets change nothing; files are taken and removed
// only inside the upload folder; the network events and the firmware
// upload.
#include "../dvrapi/apifixture.h"
#include "netword.h"

#include "devicelayer.h"
#include "inifile.h"
#include "tproperty.h"
#include "dvrmessage.h"
#include "tdvrth.h"
#include "tlog.h"
#include "tstring.h"
#include "unitpath.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>
#include "testmain.h"

namespace {

struct Note {
    int type, val1, val2, rs;
    QString str, strm;
};

class Notes : public QObject
{
    Q_OBJECT
public:
    Notes()
    {
        connect(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)),
                this, SLOT(sl_note(int,int,int,int,QString,QString)));
    }
    QList<Note> of(int type) const
    {
        QList<Note> out;
        for (const Note &n : list)
            if (n.type == type)
                out << n;
        return out;
    }
    QList<Note> list;
public slots:
    void sl_note(int type, int val1, int val2, int rs, QString str, QString strm)
    {
        list << Note{type, val1, val2, rs, str, strm};
    }
};

QByteArray words(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b += word(v);
    return b;
}

QByteArray packet(int cmd, const QByteArray &payload, int declared = -1)
{
    NetPacket h;
    h.reserved = 0;
    h.cmd = uint16_t(cmd);
    h.len = declared < 0 ? payload.size() : declared;
    return QByteArray(reinterpret_cast<const char *>(&h), int(sizeof h)) + payload;
}

// Sends from a thread of its own, as the library's network thread would,
// while the GUI thread keeps running its events.  The reply's bytes, or a
// null array when no reply came back.
QByteArray sendFromNetwork(const QByteArray &bytes, bool withReply = true, int *result = nullptr)
{
    std::atomic<bool> done{false};
    NetReply reply;
    memset(&reply, 0, sizeof reply);
    int r = 0;
    std::thread net([&] {
        r = DalSimNetSend(bytes.constData(), bytes.size(), withReply ? &reply : nullptr);
        done = true;
    });
    QElapsedTimer t;
    t.start();
    while (!done && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    net.join();
    QCoreApplication::processEvents();
    if (result)
        *result = r;
    return withReply ? QByteArray(reply.buf, qBound(0, int(reply.len), int(sizeof reply.buf))) : QByteArray();
}

// The settings-file bytes of every group, both copies.
QByteArray settingsBytes()
{
    QByteArray out;
    const int sizes[] = {int(sizeof(PropOsd)), int(sizeof(PropDisplay)), int(sizeof(PropColor)),
                         int(sizeof(PropPrivate)), int(sizeof(PropAudio)), int(sizeof(PropMotion)),
                         int(sizeof(PropPtz)), int(sizeof(PropNetAddr)), int(sizeof(PropNetPort)),
                         int(sizeof(PropNetDdns)), int(sizeof(PropNetEmail)), int(sizeof(PropDateTime))};
    const int groups[] = {IDX_PROP_OSD, IDX_PROP_DISPLAY, IDX_PROP_COLOR, IDX_PROP_PRIVATE,
                          IDX_PROP_AUDIO, IDX_PROP_MOTION, IDX_PROP_PTZ, IDX_PROP_NETADDR,
                          IDX_PROP_NETPORT, IDX_PROP_NETDDNS, IDX_PROP_NETEMAIL, IDX_PROP_DATETIME};
    for (int i = 0; i < int(sizeof groups / sizeof *groups); ++i)
        for (int copy : {0, 1})
            out += QByteArray(static_cast<const char *>(g_config->getgroup(groups[i], copy)), sizes[i]);
    return out;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A whole settings file of this unit (every group saved, as at start-up)
// whose OSD transparency is `alpha`, in the upload folder under `name`.
void uploadSettings(const QString &name, int alpha)
{
    PropOsd *work = ApiFixture::work<PropOsd>(IDX_PROP_OSD);
    const int was = work->alpha;
    work->alpha = alpha;
    g_config->save(IDX_PROP_ALL);
    QVERIFY(writeFile(unitPath(QStringLiteral(DAL_NET_UPLOAD_DIR "/") + name), readFile(unitPath(g_config->workPath()))));
    work->alpha = was;
    g_config->save(IDX_PROP_OSD);
}

} // namespace

class TestRemote : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void badPacketsChangeNothing_data();
    void badPacketsChangeNothing();
    void colourSetReachesEditCopyInGuiThread();
    void runAndTestRecords();
    void settingsReloadOnlyFromUploadFolder();
    void reloadRefusesOtherPaths_data();
    void reloadRefusesOtherPaths();
    void remoteApplyWaitsForLocalApply();
    void uploadCheckedWhole_data();
    void uploadCheckedWhole();
    void networkAssignment();
    void layoutAndResult();
    void resultsQueuedFromManyThreads();
    void infoQueriesWriteNothingShared_data();
    void infoQueriesWriteNothingShared();
    void networkEvents();
    void uploadReportsOutsideUploadFolder_data();
    void uploadReportsOutsideUploadFolder();
    void validUploadBecomesPendingUpgrade();

private:
    std::unique_ptr<ApiFixture> m_fx;
};

void TestRemote::initTestCase()
{
    m_fx.reset(new ApiFixture);
    g_api.initApi();
    g_api.m_remoteWaitMs = 20;
}

void TestRemote::init()
{
    DalSimReset();
    DalInit();
    DalNetSetCb(CbNet, &g_api);
    DalSimSetManualTick(true);
    DalStart();
    g_config->reload(QString());
    g_api.m_setupBusy = 0;
    g_api.m_nTest = 0;
    g_api.m_nTestNet = 0;
    g_api.m_fUpgrade = 0;
    g_api.m_testResults.clear();
    QDir(unitPath(DAL_NET_UPLOAD_DIR)).removeRecursively();
    QDir().mkpath(unitPath(DAL_NET_UPLOAD_DIR));
}

void TestRemote::cleanup()
{
    QTRY_COMPARE(g_api.remotePending(), 0);
    DalStop();
    DalSimReset();
}

void TestRemote::badPacketsChangeNothing_data()
{
    // A refused packet answers nothing, but a refused TEST answers 0 as a
    // TEST that is not run does.  A RUN of an action without a change of
    // its own still tells the main window (one preview message for
    // `preview`, -1 none).
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("preview");
    const QByteArray none;
    QTest::newRow("colour set camera 4 of 4") << packet(0x701, words({4, 50, 50, 50, 50})) << none << -1;
    QTest::newRow("colour set camera 16") << packet(0x701, words({16, 50, 50, 50, 50})) << none << -1;
    QTest::newRow("colour set short") << packet(0x701, words({0, 50, 50})) << none << -1;
    QTest::newRow("declared beyond received") << packet(0x701, words({0, 50, 50, 50, 50}), 400) << none << -1;
    QTest::newRow("run colours short") << packet(0x613, words({39, -1, 0}) + QByteArray(10, '\x32')) << none << -1;
    QTest::newRow("run alpha 9") << packet(0x613, words({38, 9, 0})) << none << -1;
    QTest::newRow("run format") << packet(0x613, words({70, 0, 0})) << none << 70;
    QTest::newRow("run format, data given") << packet(0x613, words({70, 0, 0}) + QByteArray(8, '\x5a')) << none << 70;
    QTest::newRow("test ntp short") << packet(0x615, words({67, 0, 0}) + QByteArray(100, 'a')) << word(0) << -1;
    QTest::newRow("info two words") << packet(0x614, words({66, 0})) << none << -1;
    QTest::newRow("ok outside upload folder") << packet(0x610, QByteArray("/dvr/DVR-400.conf") + '\0') << none << -1;
    QTest::newRow("network bad address") << packet(0xff02, QByteArray("ip:300.1.1.1") + '\0') << none << -1;
    QTest::newRow("layout unknown") << packet(0x621, words({7, 0})) << none << -1;
    QTest::newRow("panic 5") << packet(0x708, word(5)) << none << -1;
}

void TestRemote::badPacketsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, answer);
    QFETCH(int, preview);
    const int previews = preview < 0 ? 0 : 1;
    Notes notes;
    const QByteArray before = settingsBytes();
    DalSimClearJournal();
    int result = 0;
    QCOMPARE(sendFromNetwork(bytes, true, &result), answer);
    QCOMPARE(result, 0);
    QTRY_COMPARE(notes.of(SIG_NET_RS_SET).size(), previews);
    if (previews)
        QCOMPARE(notes.of(SIG_NET_RS_SET).at(0).rs, preview);
    QTest::qWait(50);
    QCOMPARE(settingsBytes(), before);
    QCOMPARE(DalSimJournalCount("DalVinSetCSC"), 0);
    QCOMPARE(DalSimJournalCount("DalNetSetEth0"), 0);
    QCOMPARE(notes.list.size(), previews);
    QCOMPARE(g_api.remotePending(), 0);
}

void TestRemote::colourSetReachesEditCopyInGuiThread()
{
    const PropColorItem work = ApiFixture::work<PropColor>(IDX_PROP_COLOR)->data[2];
    QCOMPARE(sendFromNetwork(packet(0x701, words({2, 11, 22, 33, 44}))), QByteArray::fromHex("02010b16212c"));
    QTRY_COMPARE(int(ApiFixture::edit<PropColor>(IDX_PROP_COLOR)->data[2].bri), 11);
    const PropColorItem &e = ApiFixture::edit<PropColor>(IDX_PROP_COLOR)->data[2];
    QCOMPARE(int(e.sat), 22);
    QCOMPARE(int(e.hue), 33);
    QCOMPARE(int(e.con), 44);
    QCOMPARE(DalSimVinCsc(2, 0), 11);
    QCOMPARE(DalSimVinCsc(2, 3), 44);
    QCOMPARE(memcmp(&ApiFixture::work<PropColor>(IDX_PROP_COLOR)->data[2], &work, sizeof work), 0);

    // The answer of COLOR_GET reads the edit copy; revert brings the
    // working colours back.
    const QByteArray all = sendFromNetwork(packet(0x700, QByteArray()));
    QCOMPARE(all.size(), 4 * 5);
    QCOMPARE(all.mid(10, 5), QByteArray::fromHex("010b16212c"));
    sendFromNetwork(packet(0x702, word(0)), false);
    QTRY_COMPARE(int(ApiFixture::edit<PropColor>(IDX_PROP_COLOR)->data[2].bri), int(work.bri));
}

void TestRemote::runAndTestRecords()
{
    Notes notes;
    sendFromNetwork(packet(0x613, words({38, 3, 0})), false);
    QTRY_COMPARE(ApiFixture::edit<PropOsd>(IDX_PROP_OSD)->alpha, 3);
    QTRY_COMPARE(notes.of(SIG_NET_RS_SET).size(), 1);
    QCOMPARE(notes.of(SIG_NET_RS_SET).at(0).rs, 38);
    QCOMPARE(notes.of(SIG_NET_RS_SET).at(0).val1, 3);

    // A test: the record in the edit copy (big-endian words converted),
    // accepted, the remote test marked; a second while one runs is busy.
    QByteArray ntp(140, '\0');
    memcpy(ntp.data(), "Europe/Berlin", 13);
    memcpy(ntp.data() + 64, "ntp.example.org", 15);
    ntp.replace(128, 12, words({1, 2, 3600}));
    QCOMPARE(sendFromNetwork(packet(0x615, words({67, 0, 0}) + ntp)), word(1));
    QTRY_COMPARE(notes.of(SIG_NET_RS_TEST).size(), 1);
    const PropDateTime *dt = ApiFixture::edit<PropDateTime>(IDX_PROP_DATETIME);
    QCOMPARE(QByteArray(dt->server), QByteArray("ntp.example.org"));
    QCOMPARE(dt->dst, 1);
    QCOMPARE(dt->check, 2);
    QCOMPARE(dt->diff, 3600);
    QCOMPARE(g_api.m_nTestNet, 1);
    g_api.m_nTest = 1;
    QCOMPARE(sendFromNetwork(packet(0x615, words({71, 0, 0}))), word(0));
    QCOMPARE(notes.of(SIG_NET_RS_TEST).size(), 1);
}

void TestRemote::settingsReloadOnlyFromUploadFolder()
{
    Notes notes;
    uploadSettings(QStringLiteral("remote.conf"), 2);
    const QString file = unitPath(DAL_NET_UPLOAD_DIR "/remote.conf");
    QVERIFY(QFile::exists(file));
    QCOMPARE(sendFromNetwork(packet(0x610, QByteArray(DAL_NET_UPLOAD_DIR "/remote.conf") + '\0')), QByteArray());
    QTRY_COMPARE(notes.of(SIG_NET_SETUP).size(), 1);
    QCOMPARE(notes.of(SIG_NET_SETUP).at(0).rs, 1);
    QCOMPARE(ApiFixture::edit<PropOsd>(IDX_PROP_OSD)->alpha, 2);
    QVERIFY(!QFile::exists(file));

    // A link in the upload folder to a file elsewhere is not a settings
    // file; neither it nor its target is removed.
    uploadSettings(QStringLiteral("real.conf"), 4);
    const QString elsewhere = unitPath("/dvr/elsewhere.conf");
    QVERIFY(QFile::rename(unitPath(DAL_NET_UPLOAD_DIR "/real.conf"), elsewhere));
    QVERIFY(QFile::link(elsewhere, unitPath(DAL_NET_UPLOAD_DIR "/link.conf")));
    QCOMPARE(sendFromNetwork(packet(0x610, QByteArray("link.conf") + '\0')), QByteArray());
    QTest::qWait(50);
    QCOMPARE(ApiFixture::edit<PropOsd>(IDX_PROP_OSD)->alpha, 2);
    QVERIFY(QFile::exists(elsewhere));
    QVERIFY(QFileInfo(unitPath(DAL_NET_UPLOAD_DIR "/link.conf")).isSymLink());
}

void TestRemote::reloadRefusesOtherPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("flash file") << "/dvr/DVR-400.conf";
    QTest::newRow("working file") << "/tmp/DVR-400.conf";
    QTest::newRow("parent of upload folder") << DAL_NET_UPLOAD_DIR "/../DVR-400.conf";
    QTest::newRow("sub folder") << DAL_NET_UPLOAD_DIR "/sub/x.conf";
    QTest::newRow("missing") << DAL_NET_UPLOAD_DIR "/missing.conf";
    QTest::newRow("folder itself") << DAL_NET_UPLOAD_DIR;
}

void TestRemote::reloadRefusesOtherPaths()
{
    QFETCH(QString, path);
    uploadSettings(QStringLiteral("x.conf"), 2);
    QDir().mkpath(unitPath(DAL_NET_UPLOAD_DIR "/sub"));
    QFile::copy(unitPath(DAL_NET_UPLOAD_DIR "/x.conf"), unitPath(DAL_NET_UPLOAD_DIR "/sub/x.conf"));
    const QByteArray before = settingsBytes();
    QCOMPARE(g_config->reload(path), -1);
    QCOMPARE(settingsBytes(), before);
    QCOMPARE(g_config->reload(DAL_NET_UPLOAD_DIR "/x.conf"), 0);
    QCOMPARE(ApiFixture::edit<PropOsd>(IDX_PROP_OSD)->alpha, 2);
}

void TestRemote::remoteApplyWaitsForLocalApply()
{
    Notes notes;
    uploadSettings(QStringLiteral("apply.conf"), 6);
    const int editAlpha = ApiFixture::edit<PropOsd>(IDX_PROP_OSD)->alpha;
    g_api.m_setupBusy = 1;     // a local apply runs

    // The network thread waits its ten rounds and returns; meanwhile
    // nothing touches the copies.
    QElapsedTimer t;
    t.start();
    QCOMPARE(sendFromNetwork(packet(0x612, word(8) + "apply.conf" + '\0')), QByteArray());
    QVERIFY(t.elapsed() >= 10 * g_api.m_remoteWaitMs);
    QTest::qWait(200);
    QCOMPARE(ApiFixture::edit<PropOsd>(IDX_PROP_OSD)->alpha, editAlpha);
    QVERIFY(notes.of(SIG_NET_SETUP).isEmpty());
    QCOMPARE(g_api.remotePending(), 1);

    // A colour change queued behind it waits as well.
    sendFromNetwork(packet(0x701, words({1, 9, 9, 9, 9})));
    QTest::qWait(150);
    QVERIFY(ApiFixture::edit<PropColor>(IDX_PROP_COLOR)->data[1].bri != 9);

    // The local apply ends: the reload, the apply request, then the colour.
    g_api.m_setupBusy = 0;
    QTRY_COMPARE(notes.of(SIG_NET_SETUP).size(), 1);
    QCOMPARE(notes.of(SIG_NET_SETUP).at(0).rs, 8);
    QCOMPARE(ApiFixture::edit<PropOsd>(IDX_PROP_OSD)->alpha, 6);
    QCOMPARE(g_api.m_setupBusy.load(), 1);
    QVERIFY(!QFile::exists(unitPath(DAL_NET_UPLOAD_DIR "/apply.conf")));
    QCOMPARE(g_api.remotePending(), 1);
    g_api.m_setupBusy = 0;     // the remote apply ends
    QTRY_COMPARE(int(ApiFixture::edit<PropColor>(IDX_PROP_COLOR)->data[1].bri), 9);
}

void TestRemote::uploadCheckedWhole_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("taken");
    for (int command : {0x610, 0x612}) {
        const char *name = command == 0x610 ? "OK" : "APPLY";
        QTest::addRow("%s: whole", name) << command << "whole" << true;
        QTest::addRow("%s: cut short", name) << command << "cut short" << false;
        QTest::addRow("%s: cut inside the mark", name) << command << "cut inside the mark" << false;
        QTest::addRow("%s: another model", name) << command << "another model" << false;
        QTest::addRow("%s: garbage", name) << command << "garbage" << false;
        for (const char *d : {"zeroed 4 KB block", "missing 4 KB block", "lost header NETADDR", "NUL inside OSD",
                              "twice OSD", "changed digit", "2 MB of noise before it"})
            QTest::addRow("%s: the mark intact, %s", name, d) << command << QString::fromLatin1(d) << false;
    }
}

// An uploaded settings file is taken only whole and of this unit.  One
// refused changes neither copy, starts no setup step on what the edit copy
// holds (no 9000), leaves no apply to wait for and says so in a warning.
void TestRemote::uploadCheckedWhole()
{
    QFETCH(int, command);
    QFETCH(QString, damage);
    QFETCH(bool, taken);
    Notes notes;
    uploadSettings(QStringLiteral("up.conf"), 7);
    const QString file = unitPath(DAL_NET_UPLOAD_DIR "/up.conf");
    QByteArray bytes = readFile(file);
    QVERIFY(endsWithMark(bytes));
    if (damage == QLatin1String("cut short"))
        bytes = bytes.left(bytes.size() * 2 / 3);
    else if (damage == QLatin1String("cut inside the mark"))
        bytes.chop(4);
    else if (damage == QLatin1String("another model"))
        bytes.replace("model=DVR-400\n", "model=DVR-401\n");
    else if (damage == QLatin1String("garbage"))
        bytes = QByteArray(4000, '\xa5') + "\n";
    else if (damage != QLatin1String("whole"))
        bytes = damagedInside(bytes, damage);
    QVERIFY(!bytes.isNull());
    QVERIFY(writeFile(file, bytes));
    // Both copies of every group.
    const auto copies = [] {
        QByteArray out;
        for (int copy : {0, 1})
            for (int idx = 0; idx < IDX_PROP_COUNT; ++idx)
                out += QByteArray(static_cast<const char *>(g_config->getgroup(idx, copy)), TProperty::groupSize(idx));
        return out;
    };
    const QByteArray before = copies();
    if (!taken)
        QTest::ignoreMessage(QtDebugMsg, "applyRemote WARNING!! settings file refused, no setup step: up.conf");

    const QByteArray name("up.conf");
    sendFromNetwork(packet(command, command == 0x610 ? name + '\0' : word(8) + name + '\0'));
    QTRY_COMPARE(g_api.remotePending(), 0);
    QVERIFY(!QFile::exists(file));
    if (!taken) {
        QCOMPARE(copies(), before);
        QVERIFY(notes.of(SIG_NET_SETUP).isEmpty());
        QCOMPARE(g_api.m_setupBusy.load(), 0);
        return;
    }
    QCOMPARE(ApiFixture::edit<PropOsd>(IDX_PROP_OSD)->alpha, 7);
    QCOMPARE(notes.of(SIG_NET_SETUP).size(), 1);
    QCOMPARE(notes.of(SIG_NET_SETUP).at(0).rs, command == 0x610 ? 1 : 8);
    QCOMPARE(g_api.m_setupBusy.load(), command == 0x610 ? 0 : 1);
    g_api.m_setupBusy = 0;
}

void TestRemote::networkAssignment()
{
    PropDefault *def = ApiFixture::work<PropDefault>(IDX_PROP_DEFAULT);
    def->port_min = 1024;
    def->port_max = 30000;
    def->port_def = 9010;
    def->port_web = 80;
    sendFromNetwork(packet(0xff02, QByteArray("dhcp:0 ip:10.9.8.7 nm:255.255.0.0 gw:10.9.0.1 dns:1.1.1.1 port:9100 webport:8080") + '\0'), false);
    for (int copy : {0, 1}) {
        const PropNetAddr *a = static_cast<PropNetAddr *>(g_config->getgroup(IDX_PROP_NETADDR, copy));
        QTRY_COMPARE(QByteArray(a->ip), QByteArray("10.9.8.7"));
        QCOMPARE(QByteArray(a->gate), QByteArray("10.9.0.1"));
        QCOMPARE(a->dnsauto, 0);
        const PropNetPort *p = static_cast<PropNetPort *>(g_config->getgroup(IDX_PROP_NETPORT, copy));
        QCOMPARE(int(p->watch), 9100);
        QCOMPARE(int(p->web), 8080);
    }
    QVERIFY(DalSimLastArgs("DalNetSetEth0").find("10.9.8.7") != std::string::npos);
    QVERIFY(readFile(unitPath(g_config->flashPath())).contains("10.9.8.7"));
}

void TestRemote::layoutAndResult()
{
    QCOMPARE(sendFromNetwork(packet(0x620, QByteArray())), words({g_api.m_layout, g_api.m_sw}));
    // Without a test marked, RESULT answers nothing; with one, an empty
    // text until a result is queued.
    QCOMPARE(sendFromNetwork(packet(0x616, QByteArray())), QByteArray());
    g_api.m_nTestNet = 1;
    QCOMPARE(sendFromNetwork(packet(0x616, QByteArray())), QByteArray(1, '\0'));
    g_api.m_testResults << QStringLiteral("NTP OK");
    QCOMPARE(sendFromNetwork(packet(0x616, QByteArray())), QByteArray("NTP OK") + '\0');
    QCOMPARE(sendFromNetwork(packet(0xff01, QByteArray())), QByteArray(1, '\0'));
}

// A remote disk check's progress texts come from the library's encoder
// thread, other results from its network-service and the job threads,
// while the network thread hands them out: none is lost or damaged.
void TestRemote::resultsQueuedFromManyThreads()
{
    const int writers = 3;
    const int perWriter = 300;
    g_api.m_nTestNet = 1;
    std::atomic<int> running{writers};
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([w, &running] {
            for (int i = 0; i < perWriter; ++i) {
                const QByteArray text = QByteArray("disk ") + QByteArray::number(w) + '.' + QByteArray::number(i);
                g_api.runEncNotify(CBT_ENC_HDDCHECK_PROG, 0, 0, text.constData());
            }
            --running;
        });
    }
    QSet<QByteArray> taken;
    std::thread net([&] {
        const QByteArray result = packet(0x616, QByteArray());
        QElapsedTimer t;
        t.start();
        while (taken.size() < writers * perWriter && t.elapsed() < 60000) {
            // An empty answer ends the reading only when every writer had
            // ended before the question: the writers may otherwise have
            // queued the rest and ended between the answer and the look.
            const bool written = !running;
            NetReply reply;
            memset(&reply, 0, sizeof reply);
            DalSimNetSend(result.constData(), result.size(), &reply);
            if (reply.len > 1)
                taken.insert(QByteArray(reply.buf, int(reply.len) - 1));
            else if (written)
                break;
        }
    });
    for (std::thread &t : threads)
        t.join();
    net.join();
    QCoreApplication::processEvents();
    QCOMPARE(taken.size(), writers * perWriter);
    for (int w = 0; w < writers; ++w)
        for (int i = 0; i < perWriter; ++i)
            QVERIFY(taken.contains(QByteArray("disk ") + QByteArray::number(w) + '.' + QByteArray::number(i)));
    QVERIFY(g_api.m_testResults.isEmpty());
}

// An INFO query runs on the network thread: it answers from the library or
// from what the GUI thread's checks keep, and writes none of the records
// the GUI thread uses.  Only the address query's copy into the working
// settings follows, in the GUI thread.
void TestRemote::infoQueriesWriteNothingShared_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("camera signals") << 46;
    QTest::newRow("pos scan") << 59;
    QTest::newRow("addresses") << 60;
    QTest::newRow("upnp") << 62;
    QTest::newRow("ddns") << 64;
    QTest::newRow("clients") << 66;
    QTest::newRow("storage") << 69;
    QTest::newRow("smart") << 72;
}

void TestRemote::infoQueriesWriteNothingShared()
{
    QFETCH(int, type);
    g_api.checkStorage();
    // What the GUI thread's checks make of the library's state now.
    g_api.checkCamera();
    g_api.scanPos();
    g_api.checkIp();
    QString ignored;
    g_api.checkUpnp(ignored);
    g_api.checkDdns(ignored);
    g_api.getClientInfo();
    g_api.checkSmart();
    struct Shared {
        void *at;
        int size;
    };
    PropNetAddr *addr = ApiFixture::work<PropNetAddr>(IDX_PROP_NETADDR);
    const Shared shared[] = {
        {g_api.m_camSignal, int(sizeof g_api.m_camSignal)},   {g_api.m_posScan, int(sizeof g_api.m_posScan)},
        {&g_api.m_netText, int(sizeof g_api.m_netText)},      {addr->ip, int(sizeof addr->ip)},
        {&g_api.m_upnpResult, int(sizeof g_api.m_upnpResult)}, {&g_api.m_ddnsResult, int(sizeof g_api.m_ddnsResult)},
        {&g_api.m_clientInfo, int(sizeof g_api.m_clientInfo)}, {&g_api.m_smartTable, int(sizeof g_api.m_smartTable)},
        {g_api.m_smart, int(sizeof g_api.m_smart)},
    };
    QList<QByteArray> fresh;
    for (const Shared &s : shared) {
        fresh << QByteArray(static_cast<const char *>(s.at), s.size);
        memset(s.at, 0x5a, size_t(s.size));
    }
    const QByteArray summary(reinterpret_cast<const char *>(&g_api.m_strgSummary), int(sizeof g_api.m_strgSummary));

    // Sent without the GUI thread running in between.
    NetReply reply;
    memset(&reply, 0, sizeof reply);
    const QByteArray query = packet(0x614, word(type));
    std::thread net([&] { DalSimNetSend(query.constData(), query.size(), &reply); });
    net.join();
    for (const Shared &s : shared)
        QCOMPARE(QByteArray(static_cast<const char *>(s.at), s.size), QByteArray(s.size, '\x5a'));

    // The answer holds the library's values (the camera and address
    // blocks go as they are, the others with some words turned
    // big-endian).
    const QByteArray answer(reply.buf, qBound(0, int(reply.len), int(sizeof reply.buf)));
    QCOMPARE(answer.left(4), word(type));
    const QByteArray block = answer.mid(4);
    QCOMPARE(block.size(), type == 46 ? fresh.at(0).size() : type == 59 ? 32 : type == 60 ? 256
                           : type == 62 ? 316 : type == 64 ? 548 : type == 66 ? 3344 : type == 69 ? 1248 : 448);
    if (type == 46)
        QCOMPARE(block, fresh.at(0));
    if (type == 60)
        QCOMPARE(block, fresh.at(2));
    if (type == 66)
        QCOMPARE(block.left(128), fresh.at(6).left(128));
    if (type == 69)
        QCOMPARE(block.mid(8, 64), summary.mid(8, 64));
    if (type == 72) {
        // The valid column, big-endian.
        const auto *table = reinterpret_cast<const TDVRAPI::SmartTable *>(fresh.at(7).constData());
        for (int d = 0; d < 16; ++d)
            QCOMPARE(block.mid(4 * d, 4), word(table->valid[d]));
    }

    // The address texts of the working settings follow in the GUI thread.
    QCoreApplication::processEvents();
    if (type == 60) {
        QCOMPARE(QByteArray(addr->ip), QByteArray(g_api.m_netText.ip));
        QCOMPARE(QByteArray(g_api.m_netText.ip), QByteArray(block.constData()));
    }
}

void TestRemote::networkEvents()
{
    Notes notes;
    DalSimNetEvent(CBT_NET_LINK, nullptr, 5);
    DalSimNetEvent(CBT_NET_PTZ_HOLD, nullptr, 3);
    DalSimNetEvent(CBT_NET_PTZ_HOLD, nullptr, 4);     // 4 cameras: ignored
    DalSimNetEvent(CBT_NET_PTZ_HOLD, nullptr, -1);
    DalSimNetEvent(CBT_NET_FU_STOP);
    QVERIFY(DalSimWaitIdle());
    QTRY_COMPARE(notes.of(SIG_FU_STOP).size(), 1);
    QCOMPARE(notes.of(SIG_NET_LINK).size(), 1);
    QCOMPARE(notes.of(SIG_NET_LINK).at(0).val1, 1);
    QCOMPARE(g_api.m_ptzHold[3], 20);
    QCOMPARE(g_api.m_ptzHold[2], 0);
    const QList<Note> up = notes.of(SIG_STATE_UPDATE);
    QCOMPARE(up.size(), 1);
    QCOMPARE(up.at(0).str, TString::textById(Str_Upgrade));
    QCOMPARE(up.at(0).strm, TString::textById(Str_StopByUser));
    g_api.m_ptzHold[3] = 0;

    // A packet without its size is answered with nothing.
    NetPacket h{0, 0x620, 0};
    NetReply reply;
    reply.len = 77;
    QCOMPARE(CbNet(&g_api, CBT_NET_PACKET, &h, &reply, 0), 0);
    QCOMPARE(int(reply.len), 0);
}

void TestRemote::uploadReportsOutsideUploadFolder_data()
{
    QTest::addColumn<QByteArray>("fname");
    QTest::addColumn<int>("valid");
    QTest::newRow("flash folder, invalid") << QByteArray("/dvr/victim.bin") << 0;
    QTest::newRow("flash folder, valid") << QByteArray("/dvr/victim.bin") << 1;
    QTest::newRow("parent of upload folder") << QByteArray(DAL_NET_UPLOAD_DIR "/../../dvr/victim.bin") << 0;
    QTest::newRow("relative") << QByteArray("../../dvr/victim.bin") << 0;
    QTest::newRow("link in upload folder") << QByteArray(DAL_NET_UPLOAD_DIR "/link.bin") << 0;
    QTest::newRow("link in upload folder, valid") << QByteArray(DAL_NET_UPLOAD_DIR "/link.bin") << 1;
}

void TestRemote::uploadReportsOutsideUploadFolder()
{
    QFETCH(QByteArray, fname);
    QFETCH(int, valid);
    Notes notes;
    const QString victim = unitPath("/dvr/victim.bin");
    QVERIFY(writeFile(victim, "abc"));
    QVERIFY(QFile::link(victim, unitPath(DAL_NET_UPLOAD_DIR "/link.bin")));
    DalSimNetEvent(CBT_NET_FU_START);
    DalSimNetEvent(CBT_NET_FU_END, (QByteArray("fname:") + fname + " size:3 ver:9.9.9.9").constData(), valid);
    QVERIFY(DalSimWaitIdle());
    QTRY_COMPARE(notes.of(SIG_FU_END).size(), 1);
    QCOMPARE(notes.of(SIG_FU_END).at(0).val1, 0);
    QCOMPARE(g_api.m_fUpgrade, 0);
    QCOMPARE(readFile(victim), QByteArray("abc"));
    QVERIFY(!QFile::exists(unitPath("/dvr/fwr")));
    QCOMPARE(notes.of(SIG_STATE_END).size(), 1);
    QCOMPARE(notes.of(SIG_FU_START).size(), 1);
    QCOMPARE(notes.of(SIG_STATE_START).at(0).strm, TString::textById(Str_Downloading));
}

// A firmware image as the unit takes it: a gzip tar holding ./upgrade.
static QByteArray firmwareImage(const QByteArray &tool)
{
    QTemporaryDir dir;
    if (!writeFile(dir.filePath("upgrade"), tool))
        return QByteArray();
    const QString image = dir.filePath("image.tgz");
    if (QProcess::execute("tar", {"-czf", image, "-C", dir.path(), "./upgrade"}) != 0)
        return QByteArray();
    return readFile(image);
}

void TestRemote::validUploadBecomesPendingUpgrade()
{
    Notes notes;
    const QString upload = unitPath(DAL_NET_UPLOAD_DIR "/unit.fwr");
    const QString tool = unitPath("/dvr/upgrade");
    const QByteArray image = firmwareImage("#!/bin/sh\n# 2.0.0.1\n");
    QVERIFY(!image.isEmpty());
    QVERIFY(writeFile(tool, "#!/bin/sh\n# old\n"));
    // Incomplete: the report names more bytes than arrived.
    DalSimNetUpload("unit.fwr", image.toStdString(), "2.0.0.1", 1, image.size() + 9);
    QVERIFY(DalSimWaitIdle());
    QTRY_COMPARE(notes.of(SIG_FU_END).size(), 1);
    QCOMPARE(notes.of(SIG_FU_END).at(0).val1, 0);
    QCOMPARE(g_api.m_fUpgrade, 0);
    QVERIFY(!QFile::exists(upload));
    QVERIFY(!QFile::exists(unitPath("/dvr/fwr")));

    // Invalid by the library: removed, nothing pending.
    DalSimNetUpload("unit.fwr", image.toStdString(), "2.0.0.1", 0);
    QVERIFY(DalSimWaitIdle());
    QTRY_COMPARE(notes.of(SIG_FU_END).size(), 2);
    QCOMPARE(notes.of(SIG_FU_END).at(1).val1, 0);
    QCOMPARE(notes.of(SIG_FU_END).at(1).strm, QStringLiteral("2.0.0.1"));
    QVERIFY(!QFile::exists(upload));

    // Valid and whole, but no upgrade tool unpacks from it: refused as an
    // invalid upload, and the old tool is gone, so the unit never restarts
    // into a tool that does not match the image.
    DalSimNetUpload("unit.fwr", "IMAGE", "2.0.0.1", 1);
    QVERIFY(DalSimWaitIdle());
    QTRY_COMPARE(notes.of(SIG_FU_END).size(), 3);
    QCOMPARE(notes.of(SIG_FU_END).at(2).val1, 0);
    QCOMPARE(notes.of(SIG_STATE_END).size(), 3);
    QCOMPARE(g_api.m_fUpgrade, 0);
    QCOMPARE(g_api.m_dvrTh->m_fwrValid, 0);
    for (const char *staged : {"/dvr/fwr", "/dvr/fwr_ver", "/dvr/upgrade"})
        QVERIFY2(!QFile::exists(unitPath(staged)), staged);
    QVERIFY(!QFile::exists(upload));

    // Valid and whole: the pending upgrade with the image's own tool.
    QVERIFY(writeFile(tool, "#!/bin/sh\n# old\n"));
    DalSimNetUpload("unit.fwr", image.toStdString(), "2.0.0.1", 1);
    QVERIFY(DalSimWaitIdle());
    QTRY_COMPARE(notes.of(SIG_FU_END).size(), 4);
    QCOMPARE(notes.of(SIG_FU_END).at(3).val1, 1);
    QCOMPARE(notes.of(SIG_STATE_END).size(), 3);
    QCOMPARE(g_api.m_fUpgrade, 1);
    QCOMPARE(g_api.m_dvrTh->m_fwrValid, 1);
    QCOMPARE(readFile(unitPath("/dvr/fwr")), image);
    QCOMPARE(readFile(unitPath("/dvr/fwr_ver")), QByteArray("2.0.0.1\n"));
    QCOMPARE(readFile(tool), QByteArray("#!/bin/sh\n# 2.0.0.1\n"));
    for (const char *staged : {"/dvr/fwr", "/dvr/fwr_ver", "/dvr/upgrade"})
        QFile::remove(unitPath(staged));
    g_api.m_fUpgrade = 0;
}

DVR_TEST_MAIN(TestRemote)
#include "tst_remote.moc"
