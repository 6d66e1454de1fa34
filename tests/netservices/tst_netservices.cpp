// The network settings to the library and back (addresses, ports, the
// connected clients), the DDNS record of each provider row, the network
// tests (busy guard, results from the library, the time-out of a test that
// never answers), the e-mail lines of events and the NTP clock change, which
// stays inside the simulation.
#include "ddnsprovider.h"
#include "edition.h"
#include "inifile.h"
#include "messagesink.h"
#include "../dvrapi/apifixture.h"
#include "../dvrevents/notifyreceiver.h"

#include "tstring.h"

#include <QtTest>

#include <cstring>
#include <ctime>
#include "testmain.h"

namespace {

// The library calls back through a plain function pointer, so the object travels in ctx.
// startSim() registers &g_api there; the cast is right only while that pointer is a TDVRAPI.
int neseCb(void *ctx, int type, int *info, char *state)
{
    return static_cast<TDVRAPI *>(ctx)->runNese(type, info, state);
}

// Lives at namespace scope because a Qt message handler is a plain function with no context
// argument to carry a sink.
MessageSink s_debug;
// While installed, this takes the place of the previous handler, so messages are collected in
// s_debug and not printed.
void captureDebug(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    s_debug.append(msg);
}

// Expected texts are looked up by the same ids the code under test uses, so the comparisons hold
// whatever wording the string table has.
QString text(int id)
{
    return TString::textById(unsigned(id));
}

ClientEntry client(int kind, int last)
{
    ClientEntry c{};
    c.kind = kind;
    c.ip[0] = 10; c.ip[1] = 0; c.ip[2] = 0; c.ip[3] = (unsigned char)last;
    return c;
}

// Reads an int in host byte order from a char area. memcpy is used because the area need not be
// aligned for an int, and a cast pointer would break the aliasing rules.
int intAt(const char *p)
{
    int v;
    memcpy(&v, p, sizeof v);
    return v;
}

} // namespace

// QtTest runs the private slots in declaration order, with init() and cleanup() around each test
// and each data row. The tests share g_api and one fixture. Settings come in two copies: the push
// functions such as ddnsSetdevice() read the work record, the test functions such as testDdns()
// read the edit record, so a test has to fill the one its call reads.
class TestNetServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addressPush_data();
    void addressPush();
    void addressReadBack();
    void ports();
    void clients();
    void ddnsRecord_data();
    void ddnsRecord();
    void ddnsPushWithoutProvider();
    void ddnsEveryProviderRegisters();
    void ddnsEditions_data();
    void ddnsEditions();
    void checkDdnsText();
    void upnpText_data();
    void upnpText();
    void busyGuard();
    void testResults_data();
    void testResults();
    void silentTestTimesOut();
    void lateAnswerLeavesNewerTest();
    void emailInvalidSetting();
    void emailLines_data();
    void emailLines();
    void smartEmailsCoverEveryDisk();
    void posTextFramedWhenTheReceiptEnds();
    void ntpChangesSimulatedClockOnly();
    void passwordsStayOutOfDebugOutput();

private:
    // Called by the tests that need the library running and its answers delivered; the others call
    // g_api without starting it.
    void startSim();
    // Created once in initTestCase() and kept until the test object goes, so it outlasts every
    // test that uses the settings records.
    std::unique_ptr<ApiFixture> m_fx;
};

// The fixture is built first and initApi() follows, once for the whole run. init() itself touches
// no settings record, so a test should set the fields its result depends on.
void TestNetServices::initTestCase()
{
    m_fx.reset(new ApiFixture);
    g_api.initApi();
}

// Puts the shared state back before each test and data row. A value left in m_nTest would make the
// next network test answer "busy", as busyGuard() shows, and old m_testResults would spoil the
// checks on that list.
void TestNetServices::init()
{
    DalSimReset();
    g_api.m_nTest = 0;
    g_api.m_nTestNet = 0;
    g_api.m_testResults.clear();
    // Long enough that the bound does not end a test by accident, since the QTRY checks give up
    // far sooner. silentTestTimesOut() lowers it to 50.
    g_api.m_netTestBoundMs = 60000;
}

// QtTest calls this after a failed test too, so a simulator left running by an early return is
// stopped before its state is reset. It also runs for tests that did not call startSim().
void TestNetServices::cleanup()
{
    DalStop();
    DalSimReset();
}

// The order matters: the callback is registered and manual ticking chosen before the start, so no
// answer comes without a receiver and simulated time moves by DalSimTick() from the first moment.
void TestNetServices::startSim()
{
    DalInit();
    DalNeseSetCb(neseCb, &g_api);
    DalSimSetManualTick(true);
    DalStart();
}

// autodns is the expected result: it is 1 only when both dhcp and dnsauto are 1. The middle row
// asks for automatic DNS with a static address and expects 0.
void TestNetServices::addressPush_data()
{
    QTest::addColumn<int>("dhcp");
    QTest::addColumn<int>("dnsauto");
    QTest::addColumn<int>("autodns");
    QTest::newRow("static") << 0 << 0 << 0;
    QTest::newRow("automatic DNS needs DHCP") << 0 << 1 << 0;
    QTest::newRow("DHCP with automatic DNS") << 1 << 1 << 1;
}

void TestNetServices::addressPush()
{
    QFETCH(int, dhcp);
    QFETCH(int, dnsauto);
    QFETCH(int, autodns);
    PropNetAddr *a = ApiFixture::work<PropNetAddr>(IDX_PROP_NETADDR);
    a->dhcp = short(dhcp);
    a->dnsauto = dnsauto;
    qstrncpy(a->ip, "10.1.2.3", sizeof a->ip);
    qstrncpy(a->mask, "255.255.0.0", sizeof a->mask);
    qstrncpy(a->gate, "10.1.0.1", sizeof a->gate);
    qstrncpy(a->dns, "not an address", sizeof a->dns);
    qstrncpy(a->dvr_name, "Front door", sizeof a->dvr_name);
    // The digits 1, 0, 4 and 7 go into one byte each, the first in the top byte: 0x01000407, which
    // is the 16778247 compared below.
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->version = 1047;
    // Taken before the push, because the settings carry no MAC here and the push must hand back
    // the one the unit already had.
    const EthInfo before = DalSimEth();

    g_api.addrSetdevice();
    const EthInfo e = DalSimEth();
    QCOMPARE(e.dhcp, dhcp);
    QCOMPARE(e.autodns, autodns);
    // The byte arrays are built with an explicit length: the fields are raw bytes, and a zero byte
    // inside an address would otherwise end the comparison early.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.ip), 4), QByteArray("\x0a\x01\x02\x03", 4));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.mask), 4), QByteArray("\xff\xff\x00\x00", 4));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.dns), 4), QByteArray(4, '\0'));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(e.mac), 6),
             QByteArray(reinterpret_cast<const char *>(before.mac), 6));
    // The version's four digits, one byte each.
    QCOMPARE(DalSimAppVersion(), 16778247);
    QVERIFY(DalSimLastArgs("DalSetAppInfo").find("Front door") != std::string::npos);
}

// Nothing is set up here: the expected addresses are those the simulator reports after the reset
// in init(). checkIp() has to fill both the display text in m_netText and the work settings
// record, so a change to one place alone fails.
void TestNetServices::addressReadBack()
{
    g_api.checkIp();
    QCOMPARE(QByteArray(g_api.m_netText.ip), QByteArray("192.168.0.100"));
    QCOMPARE(QByteArray(g_api.m_netText.gate), QByteArray("192.168.0.1"));
    QCOMPARE(QByteArray(ApiFixture::work<PropNetAddr>(IDX_PROP_NETADDR)->ip), QByteArray("192.168.0.100"));
    QCOMPARE(QByteArray(ApiFixture::work<PropNetAddr>(IDX_PROP_NETADDR)->mask), QByteArray("255.255.255.0"));
}

// The second argument of setNetPort() decides whether the library is called: with 0 the journal
// stays empty, with 1 the ports go out in the order watch, search, setup, web.
void TestNetServices::ports()
{
    PropNetPort *p = ApiFixture::work<PropNetPort>(IDX_PROP_NETPORT);
    p->watch = 9000; p->search = 9001; p->setup = 9002; p->web = 80;
    g_api.setNetPort(0, 0);
    QCOMPARE(DalSimJournalCount("DalNetSetPort"), 0);
    g_api.setNetPort(0, 1);
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalNetSetPort")), QStringLiteral("9000 9001 9002 80"));
}

// The four kinds 1 to 4 map to the labels Watch, Search, Setup and Else. The first three also show
// up in conn[0] to conn[2]; a client of kind 4 is counted in count and listed.
void TestNetServices::clients()
{
    DalSimSetClients({client(1, 5), client(2, 6), client(3, 7), client(4, 8)});
    g_api.getClientInfo();
    const TDVRAPI::ClientBlock &c = g_api.m_clientInfo;
    QCOMPARE(QByteArray(c.mac), QByteArray("00:1c:84:10:20:30"));
    QCOMPARE(QByteArray(c.webCode), QByteArray());
    QCOMPARE(c.count, 4);
    QCOMPARE(c.conn[0], 1);
    QCOMPARE(c.conn[1], 1);
    QCOMPARE(c.conn[2], 1);
    QCOMPARE(QByteArray(c.client[0]), QByteArray("10.0.0.5(Watch)"));
    QCOMPARE(QByteArray(c.client[1]), QByteArray("10.0.0.6(Search)"));
    QCOMPARE(QByteArray(c.client[2]), QByteArray("10.0.0.7(Setup)"));
    QCOMPARE(QByteArray(c.client[3]), QByteArray("10.0.0.8(Else)"));

    // m_clientInfo is kept between calls, so an empty list must clear the count and the old text;
    // otherwise the page would go on showing clients that have left.
    DalSimSetClients({});
    g_api.getClientInfo();
    QCOMPARE(g_api.m_clientInfo.count, 0);
    QCOMPARE(QByteArray(g_api.m_clientInfo.client[0]), QByteArray());
}

// Each row gives a provider label and the record it must produce from the fixed inputs in
// ddnsRecord(). Host "members.example.org" comes from the server field, "cam.example.net" from the
// domain field, and "user" and "secret" from the account. Which area holds the account differs by
// provider, so a row added here needs its own layout.
void TestNetServices::ddnsRecord_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("serverip");
    QTest::addColumn<bool>("push");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("interval");   // -1: the dur setting's value
    QTest::addColumn<QString>("area1");  // text, or "#n" for an int
    QTest::addColumn<QString>("area2");
    QTest::addColumn<QString>("area3");

    QTest::newRow("maker") << "Z8 DDNS" << "" << true << 1 << "ddns.z8dvr.net" << 4000 << -1 << "" << "" << "";
    QTest::newRow("server row") << "Dynamic DNS" << "" << true << 6 << "members.example.org" << 0 << -1 << ""
                                << "" << "";
    QTest::newRow("server row, second label") << "KARST DDNS" << "" << false << 6 << "members.example.org" << 0
                                              << -1 << "" << "" << "";
    QTest::newRow("server row, provider labelled by its domain")
        << "orvelt.net" << "" << true << 6 << "members.example.org" << 0 << -1 << "" << "" << "";
    QTest::newRow("server row with flag") << "mirlan-dvr.net" << "" << true << 6 << "members.example.org" << 0
                                          << -1 << "#1" << "" << "";
    // ddnsEditions() builds a record for this same label with that edition's settings loaded and
    // push true, and there expects the label itself as host.
    QTest::newRow("edition 2's own provider") << "dyn.dum-dvr.net" << "" << false << 6 << "members.example.org"
                                              << 0 << -1 << "#1" << "" << "";
    QTest::newRow("DynDNS") << "DynDNS" << "" << true << 2 << "" << 0 << -1 << "cam.example.net" << "user"
                            << "secret";
    QTest::newRow("NO-IP") << "NO-IP" << "" << true << 7 << "cam.example.net" << 0 << -1 << "user" << "secret"
                           << "";
    // For kind 8 the host comes from serverip, not from server. This name is expected as an
    // address with the number 4 at the start of area1, while the next row's name passes through
    // unchanged with 0. The 9000 in area2 is the watch port, and the interval is a fixed 240
    // whatever the dur setting says.
    QTest::newRow("DDNS, customer host") << "DDNS" << "ddns.vcs-one.net" << true << 8 << "198.51.100.24" << 3000
                                         << 240 << "#4" << "#9000" << "";
    QTest::newRow("DDNS, other host") << "DDNS" << "dns.example.com" << false << 8 << "dns.example.com" << 3000
                                      << 240 << "#0" << "#9000" << "";
    QTest::newRow("TOLVA") << "TOLVA" << "" << true << 9 << "" << 0 << -1 << "1.0.4.7" << "" << "";
    QTest::newRow("PELV") << "PELV" << "" << true << 10 << "ddns.pelv-cctv.net" << 8245 << -1 << "" << ""
                          << "";
    // The label doubles as the host name, so the server field is ignored.
    QTest::newRow("self-named") << "zorma-dvr.com" << "" << true << 11 << "zorma-dvr.com" << 7100 << -1 << ""
                                << "" << "";
}

// Passes buildDdns() a local settings record, yet the watch port and the version are read from the
// work records, which is why those two are set as well.
void TestNetServices::ddnsRecord()
{
    QFETCH(QString, type);
    QFETCH(QString, serverip);
    QFETCH(bool, push);
    QFETCH(int, kind);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(int, interval);
    QFETCH(QString, area1);
    QFETCH(QString, area2);
    QFETCH(QString, area3);

    PropNetDdns d;
    memset(&d, 0, sizeof d);
    qstrncpy(d.type, type.toUtf8().constData(), sizeof d.type);
    qstrncpy(d.serverip, serverip.toUtf8().constData(), sizeof d.serverip);
    qstrncpy(d.server, "members.example.org", sizeof d.server);
    qstrncpy(d.domain, "cam.example.net", sizeof d.domain);
    qstrncpy(d.id, "user", sizeof d.id);
    qstrncpy(d.pw, "secret", sizeof d.pw);
    // An index into the table of intervals, not a duration. Rows with interval -1 expect the value
    // that the table holds at index 2.
    d.dur = 2;
    ApiFixture::work<PropNetPort>(IDX_PROP_NETPORT)->watch = 9000;
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->version = 1047;

    DdnsCfg cfg;
    QVERIFY(g_api.buildDdns(&d, &cfg, push));
    QCOMPARE(cfg.kind, kind);
    QCOMPARE(QString::fromUtf8(cfg.host), host);
    QCOMPARE(cfg.port, port);
    QCOMPARE(cfg.interval, interval < 0 ? g_config->getvaluefromindex(IDX_DATA_DDNS_DUR, 2) : interval);
    // Compares an area as its row describes it: "#9000" means the area starts with the int 9000,
    // anything else is compared as text. An empty expectation therefore means an empty string.
    auto check = [](const char *area, const QString &want) {
        if (want.startsWith(QLatin1Char('#')))
            return intAt(area) == want.mid(1).toInt();
        return QString::fromUtf8(area) == want;
    };
    QVERIFY(check(cfg.area1, area1));
    // Kind 8 is laid out differently: the port in area2 starts at byte 4, and area1 holds an int
    // followed by the MAC text at byte 4.
    QVERIFY(kind == 8 ? check(cfg.area2 + 4, area2) : check(cfg.area2, area2));
    QVERIFY(check(cfg.area3, area3));
    if (kind == 8)   // the unit's MAC without separators
        QCOMPARE(QByteArray(cfg.area1 + 4), QByteArray("001c84102030"));
}

// An unknown provider must not reach the library at all, neither by the push nor by the test. The
// second push, with a known label, raises the journal count to 1 and so shows that the first one
// was held back because of its type.
void TestNetServices::ddnsPushWithoutProvider()
{
    PropNetDdns *d = ApiFixture::work<PropNetDdns>(IDX_PROP_NETDDNS);
    qstrncpy(d->type, "Unknown", sizeof d->type);
    g_api.ddnsSetdevice();
    QCOMPARE(DalSimJournalCount("DalNeseSetDdns"), 0);
    qstrncpy(d->type, "NO-IP", sizeof d->type);
    g_api.ddnsSetdevice();
    QCOMPARE(DalSimJournalCount("DalNeseSetDdns"), 1);

    // The test of an unknown provider fails at once and frees the state.
    Receiver rx;
    // The test function reads the edit record, so the unknown label has to be written again here;
    // the work record now says "NO-IP".
    qstrncpy(ApiFixture::edit<PropNetDdns>(IDX_PROP_NETDDNS)->type, "Unknown", sizeof d->type);
    // The return value 1 means the request was dealt with, even though it failed. The 0 is what a
    // busy unit returns, see busyGuard().
    QCOMPARE(g_api.testDdns(), 1);
    QCOMPARE(DalSimJournalCount("DalNeseTestDdns"), 0);
    QCOMPARE(rx.lastStatus(), text(Str_Failed));
    QCOMPARE(g_api.m_nTest, 0);
}

// Every provider the DDNS page knows has a row: what the page offers can be
// registered and tested.
void TestNetServices::ddnsEveryProviderRegisters()
{
    for (const QByteArray &label : DdnsProvider::labels()) {
        // The label and its terminating null must fit the settings field. A longer one would be
        // cut by qstrncpy() and no longer match its provider.
        QVERIFY2(label.size() < int(sizeof(PropNetDdns::type)), label.constData());
        PropNetDdns d;
        memset(&d, 0, sizeof d);
        qstrncpy(d.type, label.constData(), sizeof d.type);
        DdnsCfg cfg;
        // The other fields are left empty, so having a row must depend on the label and not on a
        // host or an account being filled in.
        QVERIFY2(g_api.buildDdns(&d, &cfg, true), label.constData());
    }
}

// Per edition, through the loader: the provider the settings load with is
// in the edition's provider list (the DDNS page finds it) and has its row
// (the push registers it).
void TestNetServices::ddnsEditions_data()
{
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<QByteArray>("providers"); // the factory-default list
    QTest::addColumn<QByteArray>("group");     // NETDDNS of the settings file
    QTest::addColumn<QByteArray>("type");      // as loaded
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("host");
    // In the writers' order: in a copy whose check fails a key that sorts
    // before the line above it shows a join.
    const QByteArray other("domain=cam.example.org\nserver=members.example.net\ntype=DynDNS");
    QTest::newRow("standard") << QByteArray("z8") << QByteArray("DynDNS,NO-IP,Dynamic DNS") << other
                              << QByteArray("DynDNS") << 2 << QByteArray();
    // An empty group leaves the type to the factory values, and the expected result is the first
    // provider of the list.
    QTest::newRow("edition 1") << QByteArray("pelvar") << QByteArray("PELV,DynDNS") << QByteArray()
                               << QByteArray("PELV") << 10 << QByteArray(DdnsProvider::PelvDomain);
    // The file asks for DynDNS, which this edition's list does not contain, so the loader must
    // replace it with the provider the edition does offer. The standard row loads the same group
    // and keeps DynDNS, because its list has it.
    QTest::newRow("edition 2") << QByteArray("dum") << QByteArray("dyn.dum-dvr.net") << other
                               << QByteArray("dyn.dum-dvr.net") << 6 << QByteArray("dyn.dum-dvr.net");
    QTest::newRow("edition 4") << QByteArray("osra") << QByteArray("DDNS") << other << QByteArray("DDNS") << 8
                               << QByteArray();
}

// Writes a factory list and a settings file for the edition, loads them into a local TConfig, and
// then asks the two questions that matter: is the loaded type in the list, and does buildDdns()
// have a row for it.
void TestNetServices::ddnsEditions()
{
    QFETCH(QByteArray, oem);
    QFETCH(QByteArray, providers);
    QFETCH(QByteArray, group);
    QFETCH(QByteArray, type);
    QFETCH(int, kind);
    QFETCH(QByteArray, host);
    // Both globals are saved before the edition is loaded, since the code under test works through
    // them and later tests need the unit's own objects back.
    TConfig *const unitConfig = g_config;
    TDefault *const unitDefault = g_default;
    const QList<QByteArray> names = providers.split(',');
    // For "PELV,DynDNS" this gives num_ddns=2, ddns0=PELV and ddns1=DynDNS. The numbering starts
    // at 0 and the count must agree with the lines that follow.
    QByteArray list = "num_ddns=" + QByteArray::number(names.size()) + "\n";
    for (int i = 0; i < names.size(); ++i)
        list += "ddns" + QByteArray::number(i) + "=" + names.at(i) + "\n";
    std::unique_ptr<TDefault> defaults;
    PropDefault rec;
    loadEdition(defaults, &rec, oem, list);
    // A file that holds the DDNS group alone: no whole copy, so the group
    // it holds whole is taken and every other group has factory values.  It
    // is the only copy: the working file an earlier row's start wrote goes.
    QFile::remove(unitPath("/tmp/EDITION.conf"));
    QFile::remove(unitPath("/dvr/config.tmp"));
    writeText(unitPath("/dvr/EDITION.conf"), "[NETDDNS]\n" + group + "\n\n[zzEND]\nwhole=1\n");
    PropDevices dev;
    memset(&dev, 0, sizeof dev);
    qstrncpy(dev.model, "EDITION", sizeof dev.model);
    dev.videos = 4;
    dev.users = 16;
    {
        TConfig config(QStringLiteral("/dvr/EDITION.conf"), &dev, &rec);
        g_config = &config;
        const PropNetDdns *d = ApiFixture::work<PropNetDdns>(IDX_PROP_NETDDNS);
        const QByteArray loaded(d->type);
        const int listed = g_config->getindexfromvalue(IDX_DATA_DDNS_TYPE, loaded.constData());
        DdnsCfg cfg;
        const bool registers = g_api.buildDdns(d, &cfg, true);
        // Restored before the first check: a failing QCOMPARE returns from the function at once,
        // and g_config would then point at a config that no longer exists.
        g_config = unitConfig;
        g_default = unitDefault;
        QCOMPARE(loaded, type);
        // Only an index above 0 counts as found in the provider list.
        QVERIFY(listed > 0);
        QVERIFY(registers);
        QCOMPARE(cfg.kind, kind);
        if (kind != 8)
            QCOMPARE(QByteArray(cfg.host), host);
    }
    g_config = unitConfig;
    g_default = unitDefault;
}

// The line is "Success [date time]", with the time taken from the m_ddnsResult that the call has
// just filled. r is a reference, so it shows the new values. Formatting goes through g_config, so
// the expectation follows the unit's date and time format.
void TestNetServices::checkDdnsText()
{
    QString t;
    g_api.checkDdns(t);
    const DdnsResult &r = g_api.m_ddnsResult;
    QCOMPARE(t, text(Str_Success) + " [" + g_config->datestr(r.year, r.month, r.day) + " "
                    + g_config->timestr(r.hour, r.minute, r.second) + "]");
    // The failure line is checked by its start alone, up to the opening bracket.
    DalSimSetNeseOutcome(DALSIM_DDNS, DALSIM_FAIL);
    g_api.checkDdns(t);
    QVERIFY(t.startsWith(text(Str_Failed) + " ["));
}

// The UPnP result line: the router-side address on success; on failure the
// first port that was asked for and refused, else the address.
void TestNetServices::upnpText_data()
{
    // The index in refused counts ports in the order watch, search, setup, web, so 2 is the setup
    // port. A setup port of 0 means it was not asked for: in the last row the refusal of index 2
    // must be ignored and the address shown.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("setupPort");
    QTest::addColumn<int>("refused");     // index of the refused port, -1 none
    QTest::addColumn<QString>("middle");  // after "Success" or "Failed "

    QTest::newRow("mapped") << int(DALSIM_OK) << 9002 << -1 << " [203.0.113.10]";
    QTest::newRow("setup port refused") << int(DALSIM_FAIL) << 9002 << 2
                                        << " [" + text(Str_Port) + " 9002]";
    QTest::newRow("every port mapped, the router failed") << int(DALSIM_FAIL) << 9002 << -1
                                                          << " [" + text(Str_Ip) + " 203.0.113.10]";
    QTest::newRow("refused port was not asked for") << int(DALSIM_FAIL) << 0 << 2
                                                    << " [" + text(Str_Ip) + " 203.0.113.10]";
}

void TestNetServices::upnpText()
{
    QFETCH(int, outcome);
    QFETCH(int, setupPort);
    QFETCH(int, refused);
    QFETCH(QString, middle);
    PropNetPort *p = ApiFixture::work<PropNetPort>(IDX_PROP_NETPORT);
    p->watch = 9000;
    p->search = 9001;
    p->setup = setupPort;
    p->web = 80;
    // With the first argument 0, upnpSet() returns false and leaves the library alone; with 1 it
    // returns true. The ports must be in the work record before that second call.
    QVERIFY(!g_api.upnpSet(0, 1));
    QCOMPARE(DalSimJournalCount("DalNeseSetUpnp"), 0);
    QVERIFY(g_api.upnpSet(1, 1));
    DalSimSetNeseOutcome(DALSIM_UPNP, outcome);
    DalSimSetUpnpFailPort(refused);

    QString t;
    g_api.checkUpnp(t);
    const UpnpResult &r = g_api.m_upnpResult;
    // The failure head ends in a space and the middle text starts with one, so a failed line has
    // two spaces before the bracket. The comparison is exact and depends on this.
    const QString head = outcome == DALSIM_OK ? text(Str_Success) : text(Str_Failed) + " ";
    QCOMPARE(t, head + middle + " [" + g_config->datestr(r.year, r.month, r.day) + " "
                    + g_config->timestr(r.hour, r.minute, r.second) + "]");
}

// One network test at a time: a second one only says the unit is busy.
void TestNetServices::busyGuard()
{
    // Ticking is manual and this test never ticks, so the DDNS test gets no answer and the unit
    // stays busy to the end.
    startSim();
    Receiver rx;
    qstrncpy(ApiFixture::edit<PropNetDdns>(IDX_PROP_NETDDNS)->type, "NO-IP", 16);
    QCOMPARE(g_api.testDdns(), 1);
    QCOMPARE(g_api.m_nTest, 1);
    QCOMPARE(g_api.testUpnp(), 0);
    QCOMPARE(g_api.testEmail(), 0);
    QCOMPARE(g_api.syncNtp(), 0);
    QCOMPARE(g_api.testDdns(), 0);
    // Refused calls report a start message as well: one "please wait" for the accepted test and
    // four "busy" for the refused ones make five.
    QCOMPARE(rx.of(SIG_STATE_START).size(), 5);
    QCOMPARE(rx.of(SIG_STATE_START).last().strm, text(Str_DvrBusy));
    QCOMPARE(rx.of(SIG_STATE_START).first().strm, text(Str_PleaseWait));
    QCOMPARE(DalSimJournalCount("DalNeseTestDdns"), 1);
    QCOMPARE(DalSimJournalCount("DalNeseTestUpnp"), 0);
    QCOMPARE(g_api.m_nTest, 1);
}

// DALSIM_REFUSE and DALSIM_FAIL must look the same to the user: both end in the failed text, and
// the test function returns 1 in both cases.
void TestNetServices::testResults_data()
{
    QTest::addColumn<int>("service");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("body");
    QTest::newRow("DDNS ok") << int(DALSIM_DDNS) << int(DALSIM_OK) << text(Str_Success);
    QTest::newRow("DDNS failed") << int(DALSIM_DDNS) << int(DALSIM_FAIL) << text(Str_Failed);
    QTest::newRow("DDNS refused") << int(DALSIM_DDNS) << int(DALSIM_REFUSE) << text(Str_Failed);
    QTest::newRow("UPnP ok") << int(DALSIM_UPNP) << int(DALSIM_OK) << text(Str_Success);
    QTest::newRow("UPnP refused") << int(DALSIM_UPNP) << int(DALSIM_REFUSE) << text(Str_Failed);
    QTest::newRow("e-mail ok") << int(DALSIM_EMAIL) << int(DALSIM_OK) << text(Str_Success);
    QTest::newRow("e-mail failed") << int(DALSIM_EMAIL) << int(DALSIM_FAIL) << text(Str_Failed);
    QTest::newRow("NTP ok") << int(DALSIM_NTP) << int(DALSIM_OK) << text(Str_Success);
    QTest::newRow("NTP failed") << int(DALSIM_NTP) << int(DALSIM_FAIL) << text(Str_Failed);
}

// Runs one service from request to final message. The settings for the DDNS, e-mail and NTP tests
// are filled in on every row, whichever service it is, because a missing one would end that test
// before the library is asked.
void TestNetServices::testResults()
{
    QFETCH(int, service);
    QFETCH(int, outcome);
    QFETCH(QString, body);
    startSim();
    DalSimSetNeseOutcome(service, outcome);
    qstrncpy(ApiFixture::edit<PropNetDdns>(IDX_PROP_NETDDNS)->type, "NO-IP", 16);
    ApiFixture::edit<PropNetEmail>(IDX_PROP_NETEMAIL)->on = 1;
    qstrncpy(ApiFixture::edit<PropDateTime>(IDX_PROP_DATETIME)->server, "pool.ntp.org", 64);
    Receiver rx;
    int r = 0;
    switch (service) {
    case DALSIM_DDNS: r = g_api.testDdns(); break;
    case DALSIM_UPNP: r = g_api.testUpnp(); break;
    case DALSIM_EMAIL: r = g_api.testEmail(); break;
    default: r = g_api.syncNtp(); break;
    }
    QCOMPARE(r, 1);
    // Moves simulated time on so that the pending answer comes due. The answer then reaches the
    // application through the event loop, which is why the next checks are QTRY ones that keep the
    // loop running.
    DalSimTick(3);
    QVERIFY(DalSimWaitIdle());
    QTRY_COMPARE(g_api.m_nTest, 0);
    QTRY_VERIFY(!rx.of(SIG_STATE_END).isEmpty());
    // Only the beginning is compared, since a result may go on with an address and a time in
    // brackets.
    QVERIFY(rx.lastStatus().startsWith(body));
}

// A service that never answers: the bound frees the test and reports it.
void TestNetServices::silentTestTimesOut()
{
    startSim();
    DalSimSetNeseOutcome(DALSIM_UPNP, DALSIM_SILENT);
    g_api.m_netTestBoundMs = 50;
    // The tests that look at m_testResults set this to 1 beforehand; the time-out must bring it
    // back to 0 together with m_nTest.
    g_api.m_nTestNet = 1;
    Receiver rx;
    QCOMPARE(g_api.testUpnp(), 1);
    // Simulated time passes without an answer and the test is still running afterwards, so it is
    // the bound, not the ticks, that ends it.
    DalSimTick(5);
    QVERIFY(DalSimWaitIdle());
    QCoreApplication::processEvents();
    QCOMPARE(g_api.m_nTest, 1);
    QTRY_COMPARE(g_api.m_nTest, 0);
    QCOMPARE(g_api.m_nTestNet, 0);
    QCOMPARE(rx.lastStatus(), text(Str_Failed));
    QCOMPARE(rx.of(SIG_STATE_END).size(), 1);
    QCOMPARE(g_api.m_testResults, QStringList{text(Str_Failed)});
    // The next test runs.
    DalSimSetNeseOutcome(DALSIM_UPNP, DALSIM_OK);
    QCOMPARE(g_api.testUpnp(), 1);
    // Frees the state by hand, because no tick follows to deliver the answer of the test just
    // started.
    g_api.m_nTest = 0;
}

// The answer of a test that already failed at its bound, arriving while
// another service's test runs, leaves that test running; its own answer
// ends it.
void TestNetServices::lateAnswerLeavesNewerTest()
{
    startSim();
    // The library stays silent, so the answers in this test are the ones passed to runNese() by
    // hand, in a fixed order.
    DalSimSetNeseOutcome(DALSIM_DDNS, DALSIM_SILENT);
    qstrncpy(ApiFixture::edit<PropNetDdns>(IDX_PROP_NETDDNS)->type, "NO-IP", 16);
    g_api.m_nTestNet = 1;
    Receiver rx;
    QCOMPARE(g_api.testDdns(), 1);

    // An UPnP answer while the DDNS test runs: no result may be recorded, no end message sent, and
    // both state fields must stay at 1.
    g_api.runNese(CBT_NESE_UPNP_TEST_OK, nullptr, nullptr);
    QCOMPARE(g_api.m_nTest, 1);
    QCOMPARE(g_api.m_nTestNet, 1);
    QVERIFY(g_api.m_testResults.isEmpty());
    QVERIFY(rx.of(SIG_STATE_END).isEmpty());

    // A late NTP answer still sets the clock, without ending the test.
    int later[1] = {int(time(nullptr)) + 100};
    g_api.runNese(CBT_NESE_NTP_TEST_OK, later, nullptr);
    QCOMPARE(g_api.m_nTest, 1);
    QTRY_COMPARE(rx.of(SIG_NTP_TIMESYNC).size(), 1);
    QVERIFY(rx.of(SIG_STATE_END).isEmpty());

    // The answer of the matching service does end the test, with exactly one result and one end
    // message.
    g_api.runNese(CBT_NESE_DDNS_TEST_FAIL, nullptr, nullptr);
    QCOMPARE(g_api.m_nTest, 0);
    QCOMPARE(g_api.m_testResults.size(), 1);
    QVERIFY(g_api.m_testResults.first().startsWith(text(Str_Failed)));
    QCOMPARE(rx.of(SIG_STATE_END).size(), 1);

    // With no test running, a late answer is still shown.
    g_api.runNese(CBT_NESE_UPNP_TEST_OK, nullptr, nullptr);
    QCOMPARE(rx.of(SIG_STATE_END).size(), 2);
}

// With e-mail switched off, testEmail() gives its answer without calling the library. The return
// value is still 1, the result is recorded and the end message sent, so a caller waiting for a
// result is not left hanging.
void TestNetServices::emailInvalidSetting()
{
    ApiFixture::edit<PropNetEmail>(IDX_PROP_NETEMAIL)->on = 0;
    g_api.m_nTestNet = 1;
    Receiver rx;
    QCOMPARE(g_api.testEmail(), 1);
    QCOMPARE(DalSimJournalCount("DalNeseTestEmail"), 0);
    QCOMPARE(rx.lastStatus(), text(Str_FailedInvalidSetting));
    QCOMPARE(g_api.m_testResults, QStringList{text(Str_FailedInvalidSetting)});
    QCOMPARE(g_api.m_nTest, 0);
    QCOMPARE(rx.of(SIG_STATE_END).size(), 1);
    QCOMPARE(rx.of(SIG_STATE_END)[0].val1, 2000);
}

// Cameras are counted from 0 but printed from 1 with two digits, so camera 2 appears as "CH 03".
// An empty tail stands for an event that must produce no line: its flag is off, the camera lies
// beyond the flag table, or the message type has no e-mail text.
void TestNetServices::emailLines_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("camera");
    QTest::addColumn<int>("on");
    QTest::addColumn<QString>("tail");    // end of the line; "" = no line
    QTest::addColumn<int>("images");

    QTest::newRow("sensor on") << int(SIG_IO_SENSOR) << 0 << 1 << text(Str_Sensor) + "[CH 01] : ON" << 1;
    QTest::newRow("motion off") << int(SIG_VIN_MD) << 2 << 0 << text(Str_Motion) + "[CH 03] : OFF" << 1;
    QTest::newRow("video loss sends no image") << int(SIG_VIN_VL) << 0 << 1
                                               << text(Str_Videoloss) + "[CH 01] : ON" << 0;
    QTest::newRow("flag off") << int(SIG_IO_SENSOR) << 1 << 1 << "" << 0;
    QTest::newRow("camera beyond the table") << int(SIG_IO_SENSOR) << 40 << 1 << "" << 0;
    QTest::newRow("other message") << int(SIG_IO_TIME) << 0 << 1 << "" << 0;
}

void TestNetServices::emailLines()
{
    QFETCH(int, type);
    QFETCH(int, camera);
    QFETCH(int, on);
    QFETCH(QString, tail);
    QFETCH(int, images);
    PropNetEmail *em = ApiFixture::work<PropNetEmail>(IDX_PROP_NETEMAIL);
    // Starts from a cleared record so that just the three flags set below are on. A row's camera
    // then decides whether its event passes.
    memset(em, 0, sizeof *em);
    em->on = 1;
    em->imageOn = 1;
    em->sensor[0] = 1;
    em->motion[2] = 1;
    em->vloss[0] = 1;
    DalSimClearLogs();
    g_api.writeEmailLog(type, camera, on, QString());
    const std::vector<std::string> lines = DalSimEmailLines();
    // The count is checked before lines[0] is used; a failing QCOMPARE returns, so an empty list
    // is not indexed.
    QCOMPARE(int(lines.size()), tail.isEmpty() ? 0 : 1);
    if (!tail.isEmpty())
        QVERIFY2(QString::fromStdString(lines[0]).endsWith(" " + tail), lines[0].c_str());
    QCOMPARE(DalSimJournalCount("DalNeseAddEmailImage"), images);

    // Notification off: nothing at all.
    em->on = 0;
    DalSimClearLogs();
    g_api.writeEmailLog(type, camera, on, QString());
    QCOMPARE(int(DalSimEmailLines().size()), 0);
}

void TestNetServices::smartEmailsCoverEveryDisk()
{
    PropNetEmail *em = ApiFixture::work<PropNetEmail>(IDX_PROP_NETEMAIL);
    memset(em, 0, sizeof *em);
    em->on = 1;
    em->smartOn = 1;
    DalSimClearLogs();
    // For this message the second argument is a bit mask of disks, not a camera. 0x5 has bits 0
    // and 2 set, which gives one line for HDD1 and one for HDD3.
    g_api.writeEmailLog(SIG_SMART_ERROR, 0x5, 0, QString());
    std::vector<std::string> lines = DalSimEmailLines();
    QCOMPARE(int(lines.size()), 2);
    QVERIFY(QString::fromStdString(lines[0]).endsWith(" : HDD1 error"));
    QVERIFY(QString::fromStdString(lines[1]).endsWith(" : HDD3 error"));

    PropSmart *sm = ApiFixture::work<PropSmart>(IDX_PROP_SMART);
    sm->heat = 0;
    // heat is an index into the table of temperature limits, so the limit is looked up and not
    // written here as a number.
    const int limit = g_config->getvaluefromindex(IDX_DATA_SMART_HEAT, 0);
    memset(&g_api.m_smartTable, 0, sizeof g_api.m_smartTable);
    g_api.m_smartTable.valid[0] = g_api.m_smartTable.valid[1] = 1;
    g_api.m_smartTable.temp[0] = limit;          // at the limit: fine
    // Above the limit, so this disk alone is reported. Index 1 prints as HDD2; with a limit of 60
    // the line would end in "HDD2 (65'C/60'C)".
    g_api.m_smartTable.temp[1] = limit + 5;
    DalSimClearLogs();
    // The temperatures come from m_smartTable and not from the arguments, which are 0 here.
    g_api.writeEmailLog(SIG_SMART_TEMP, 0, 0, QString());
    lines = DalSimEmailLines();
    QCOMPARE(int(lines.size()), 1);
    QVERIFY(QString::fromStdString(lines[0]).endsWith(
        QStringLiteral(" : HDD2 (%1'C/%2'C)").arg(limit + 5).arg(limit)));
    // Both disks are now exactly at the limit, which must give no line: the comparison is strictly
    // greater.
    g_api.m_smartTable.temp[1] = limit;
    DalSimClearLogs();
    g_api.writeEmailLog(SIG_SMART_TEMP, 0, 0, QString());
    QCOMPARE(int(DalSimEmailLines().size()), 0);
}

// A POS event's e-mail line; when the receipt ends, its text follows
// between two separator lines.
void TestNetServices::posTextFramedWhenTheReceiptEnds()
{
    PropNetEmail *em = ApiFixture::work<PropNetEmail>(IDX_PROP_NETEMAIL);
    memset(em, 0, sizeof *em);
    em->on = 1;
    em->imageOn = 1;
    em->txtin[1] = 1;
    const std::string sep = "================================================";

    DalSimClearLogs();
    // The last number tells the start of a receipt (1) from its end (0). The text is passed here
    // too, but at the start it must not be sent.
    g_api.writeEmailLog(SIG_POS_TEXTIN, 1, 1, QStringLiteral("TOTAL 12.50"));
    std::vector<std::string> lines = DalSimEmailLines();
    QCOMPARE(int(lines.size()), 1);
    QVERIFY(QString::fromStdString(lines[0]).endsWith(" " + text(Str_Pos) + "[CH 02] : ON"));
    QCOMPARE(DalSimJournalCount("DalNeseAddEmailImage"), 1);

    DalSimClearLogs();
    g_api.writeEmailLog(SIG_POS_TEXTIN, 1, 0, QStringLiteral("TOTAL 12.50"));
    lines = DalSimEmailLines();
    // The event line, a separator, the text and a second separator make four lines, in that order.
    QCOMPARE(int(lines.size()), 4);
    QVERIFY(QString::fromStdString(lines[0]).endsWith(" " + text(Str_Pos) + "[CH 02] : OFF"));
    QCOMPARE(lines[1], sep);
    QCOMPARE(lines[2], std::string("TOTAL 12.50"));
    QCOMPARE(lines[3], sep);

    // A camera whose POS flag is off sends nothing, its text neither.
    DalSimClearLogs();
    g_api.writeEmailLog(SIG_POS_TEXTIN, 0, 0, QStringLiteral("TOTAL 3.00"));
    QCOMPARE(int(DalSimEmailLines().size()), 0);
}

// The NTP answer moves the simulated clock; the host's clock is never set.
void TestNetServices::ntpChangesSimulatedClockOnly()
{
    startSim();
    // The offset the simulated time server answers with, in seconds, chosen large enough to stand
    // out from the few ticks that pass.
    DalSimSetNtpOffset(7200);
    qstrncpy(ApiFixture::edit<PropDateTime>(IDX_PROP_DATETIME)->server, "pool.ntp.org", 64);
    Receiver rx;
    const int64_t before = DalSimClock();
    const time_t hostBefore = time(nullptr);
    QCOMPARE(g_api.syncNtp(), 1);
    DalSimTick(3);
    QVERIFY(DalSimWaitIdle());
    // Three ticks of one second each plus the offset: the clock must stand at before + 7203.
    QCOMPARE(DalSimClock(), before + 3 + 7200);
    // The host clock may only have moved by the run time of the test. Had the 7200 reached it, the
    // difference would be far beyond 60.
    QVERIFY(qAbs(int64_t(time(nullptr)) - int64_t(hostBefore)) < 60);
    // The application learns the new time.
    QTRY_COMPARE(rx.of(SIG_NTP_TIMESYNC).size(), 1);
    QCOMPARE(int64_t(rx.of(SIG_NTP_TIMESYNC)[0].val1), before + 3 + 7200);
    QTRY_COMPARE(g_api.m_nTest, 0);
}

// Puts a recognisable password into the settings, runs the push and the test of both services, and
// then searches the debug messages and the library journal for it.
void TestNetServices::passwordsStayOutOfDebugOutput()
{
    const char *pw = "Pw9secret";
    PropNetEmail *em = ApiFixture::work<PropNetEmail>(IDX_PROP_NETEMAIL);
    em->on = 1;
    qstrncpy(em->pw, pw, sizeof em->pw);
    PropNetEmail *eem = ApiFixture::edit<PropNetEmail>(IDX_PROP_NETEMAIL);
    eem->on = 1;
    qstrncpy(eem->pw, pw, sizeof eem->pw);
    // Both copies get the password because the push reads one and the test the other. DynDNS is a
    // provider whose record carries the password, as ddnsRecord() shows in area3.
    for (PropNetDdns *d : {ApiFixture::work<PropNetDdns>(IDX_PROP_NETDDNS),
                           ApiFixture::edit<PropNetDdns>(IDX_PROP_NETDDNS)}) {
        qstrncpy(d->type, "DynDNS", sizeof d->type);
        qstrncpy(d->pw, pw, sizeof d->pw);
    }
    s_debug.clear();
    QtMessageHandler old = qInstallMessageHandler(captureDebug);
    g_api.emailSetdevice(1);
    g_api.testEmail();
    // Without this the DDNS test below could be refused as busy, and its path would not be
    // searched.
    g_api.m_nTest = 0;
    g_api.ddnsSetdevice();
    g_api.testDdns();
    g_api.m_nTest = 0;
    // Put back before the checks, because a failing check returns at once and would leave the
    // capturing handler installed for the tests after it.
    qInstallMessageHandler(old);
    // With nothing captured the loop below would pass without having looked at a single line.
    QVERIFY(!s_debug.lines().isEmpty());
    for (const QString &line : s_debug.lines())
        QVERIFY2(!line.contains(QLatin1String(pw)), qPrintable(line));
    // The journal keeps the arguments of library calls as text, so a password written there would
    // be readable as well.
    for (const DalSimCall &c : DalSimJournal())
        QVERIFY2(c.args.find(pw) == std::string::npos, c.args.c_str());
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included at the
// end, after the class is complete.
DVR_TEST_MAIN(TestNetServices)
#include "tst_netservices.moc"
