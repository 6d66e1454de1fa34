// Groups NETADDR, NETPORT, NETDDNS and DATETIME: factory values, range
// checks and the rules of the editions.
#include "groupfixture.h"

#include <QtTest>
#include "testmain.h"

// Checks how the loaders of four network and time groups combine factory defaults, keys from the
// settings file and the rules of an edition. Each test first calls setUp(), which writes the
// defaults and points g_default at them, then open(), which builds a store over a settings file,
// and last compares fields of that store. The data functions supply one group text per row
// together with the expected result. All tests share one fixture member, emptied after each row,
// so the order of setUp() before open() matters.
class TestGroupsNetwork : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row, also after a failed one, where QCOMPARE has already
    // left the test function. The store is a local of that function and is gone by then, so the
    // defaults can be freed.
    void cleanup() { m_fx.tearDown(); }
    void netaddrFactoryFromDefaults();
    void netaddrKeys_data();
    void netaddrKeys();
    void netportRange_data();
    void netportRange();
    void netddnsEditions_data();
    void netddnsEditions();
    void netddnsResetKeepsMac();
    void datetimeCheck_data();
    void datetimeCheck();
    void datetimeEditions_data();
    void datetimeEditions();

private:
    GroupFixture m_fx{kModel1600};
};

void TestGroupsNetwork::netaddrFactoryFromDefaults()
{
    // Lines for the DEFAULT group of the edition. 65536 is 0x10000, so its low 16 bits are 0 and a
    // short cannot hold the rest.
    m_fx.setUp("z8", "dhcpon=65536\ndnsauto=1\ndvr_name=Shop 7\nip=10.0.0.9\nmask=255.0.0.0\n"
                     "gateway=10.0.0.1\ndns=1.1.1.1");
    // No settings text is passed, so the values below can come only from the defaults.
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 16, kModel1600));
    const PropNetAddr &a = p->m_netaddr;
    QCOMPARE(a.type, short(0));
    // QCOMPARE wants equal types on both sides, which is why the literal is made a short.
    QCOMPARE(a.dhcp, short(0));   // the low 16 bits of the factory value
    QCOMPARE(a.dnsauto, 1);
    QCOMPARE(QByteArray(a.dvr_name), QByteArray("Shop 7"));
    QCOMPARE(QByteArray(a.ip), QByteArray("10.0.0.9"));
    QCOMPARE(QByteArray(a.mask), QByteArray("255.0.0.0"));
    QCOMPARE(QByteArray(a.gate), QByteArray("10.0.0.1"));
    QCOMPARE(QByteArray(a.dns), QByteArray("1.1.1.1"));
    QCOMPARE(a.pppid[0], '\0');
    QCOMPARE(a.ppppw[0], '\0');
}

void TestGroupsNetwork::netaddrKeys_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("expected");
    // A key with an empty value counts as present: it replaces the factory address instead of
    // falling back to it.
    QTest::newRow("empty address stays empty") << QByteArray("ip=") << QByteArray("ip") << QByteArray("");
    QTest::newRow("address not checked") << QByteArray("ip=999.1") << QByteArray("ip") << QByteArray("999.1");
    QTest::newRow("dhcp true") << QByteArray("dhcp=true") << QByteArray("dhcp") << QByteArray("1");
    QTest::newRow("dhcp 0") << QByteArray("dhcp=0") << QByteArray("dhcp") << QByteArray("0");
    // dnsauto is a flag, so 7 is stored as 1, while the type in the next row keeps its number.
    QTest::newRow("dnsauto 7") << QByteArray("dnsauto=7") << QByteArray("dnsauto") << QByteArray("1");
    QTest::newRow("type not checked") << QByteArray("type=3") << QByteArray("type") << QByteArray("3");
    // 31 bytes of name then a two-byte character: the character goes whole.
    QTest::newRow("name cut before a character")
        << QByteArray("dvr_name=") + QByteArray(31, 'n') + "\xc3\xa9" << QByteArray("dvr_name") << QByteArray(31, 'n');
    // 70 characters go in and 63 come out, the rest being cut off without rejecting the text.
    QTest::newRow("user id of 63 characters") << QByteArray("pppid=") + QByteArray(70, 'p') << QByteArray("pppid")
                                                 << QByteArray(63, 'p');
}

void TestGroupsNetwork::netaddrKeys()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, expected);
    m_fx.setUp();
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 16, kModel1600), "[NETADDR]\n" + line + "\n");
    const PropNetAddr &a = p->m_netaddr;
    // Numbers are turned into text here, so one expected column serves text and number fields
    // alike. The last branch takes any other field name as type, so a new field needs a branch of
    // its own.
    QByteArray got;
    if (field == "ip")
        got = a.ip;
    else if (field == "dvr_name")
        got = a.dvr_name;
    else if (field == "pppid")
        got = a.pppid;
    else if (field == "dhcp")
        got = QByteArray::number(a.dhcp);
    else if (field == "dnsauto")
        got = QByteArray::number(a.dnsauto);
    else
        got = QByteArray::number(a.type);
    QCOMPARE(got, expected);
}

void TestGroupsNetwork::netportRange_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    // Factory ports: watch 8000, search 8200, setup 8300, web 80; range
    // 8000 to 9999.
    QTest::newRow("web 80, factory outside the range") << QByteArray("web") << QByteArray("80") << 80;
    QTest::newRow("web 8080") << QByteArray("web") << QByteArray("8080") << 8080;
    // 81 is neither the factory port nor inside the range, so web falls back to 80, its own
    // factory port, and not to the nearest limit.
    QTest::newRow("web 81") << QByteArray("web") << QByteArray("81") << 80;
    QTest::newRow("watch 7999") << QByteArray("watch") << QByteArray("7999") << 8000;
    QTest::newRow("watch 8000") << QByteArray("watch") << QByteArray("8000") << 8000;
    QTest::newRow("watch 9999") << QByteArray("watch") << QByteArray("9999") << 9999;
    QTest::newRow("watch 10000") << QByteArray("watch") << QByteArray("10000") << 8000;
    // As a signed 16-bit number 40000 becomes 40000 - 65536 = -25536, which is below 8000, so the
    // factory port returns.
    QTest::newRow("search 40000 turns negative") << QByteArray("search") << QByteArray("40000") << 8200;
    // 73535 - 65536 = 7999, one below the range.
    QTest::newRow("setup 73535 narrows to 7999") << QByteArray("setup") << QByteArray("73535") << 8300;
    // 74536 - 65536 = 9000 lies in the range and is kept: the check sees the narrowed number, not
    // the one in the file.
    QTest::newRow("setup 74536 narrows to 9000") << QByteArray("setup") << QByteArray("74536") << 9000;
    QTest::newRow("search not a number") << QByteArray("search") << QByteArray("abc") << 8200;
    // upnp shares the group but not the range check, so 2 stays 2.
    QTest::newRow("upnp 2 unchecked") << QByteArray("upnp") << QByteArray("2") << 2;
}

void TestGroupsNetwork::netportRange()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    // Search and setup get factory ports other than 8000, so a fallback to the factory port can be
    // told from a clamp to the lower limit. The defaults name neither watch nor web, whose 8000
    // and 80 apply without a line.
    m_fx.setUp("z8", "port_search=8200\nport_setup=8300");
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 16, kModel1600), "[NETPORT]\n" + key + "=" + value + "\n");
    const PropNetPort &n = p->m_netport;
    // Maps each key to its loaded port, so the test can look up the row's key and then go through
    // the others.
    const QMap<QByteArray, int> got{{"watch", n.watch}, {"search", n.search}, {"setup", n.setup},
                                    {"web", n.web}, {"upnp", n.upnp}};
    QCOMPARE(got.value(key), expected);
    // The other ports keep their factory values.
    const QMap<QByteArray, int> factory{{"watch", 8000}, {"search", 8200}, {"setup", 8300}, {"web", 80}, {"upnp", 0}};
    // One rejected or changed port must leave the other four alone.
    for (auto it = factory.begin(); it != factory.end(); ++it) {
        if (it.key() != key)
            QCOMPARE(got.value(it.key()), it.value());
    }
}

void TestGroupsNetwork::netddnsEditions_data()
{
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("server");
    QTest::addColumn<QByteArray>("domain");
    QTest::addColumn<QByteArray>("mac");
    // A complete foreign configuration, used with several editions to show which of its four
    // values each one lets through.
    const QByteArray dyn("type=DynDNS\nserver=members.example.net\ndomain=cam.example.org\nmac=00:1c:84:00:00:01");
    QTest::newRow("standard, missing type") << QByteArray("z8") << QByteArray() << QByteArray() << QByteArray()
                                            << QByteArray() << QByteArray();
    QTest::newRow("standard, file wins") << QByteArray("z8") << dyn << QByteArray("DynDNS")
                                         << QByteArray("members.example.net") << QByteArray("cam.example.org")
                                         << QByteArray("00:1c:84:00:00:01");
    // 19 letters go in and the first 15, A to O, remain.
    QTest::newRow("standard, provider cut to 15") << QByteArray("z8") << QByteArray("type=ABCDEFGHIJKLMNOPQRS")
                                                  << QByteArray("ABCDEFGHIJKLMNO") << QByteArray() << QByteArray()
                                                  << QByteArray();
    // Only the missing type is filled in; the domain from the file stays.
    QTest::newRow("edition 1, missing type") << QByteArray("pelvar") << QByteArray("domain=x.org") << QByteArray("PELV")
                                             << QByteArray() << QByteArray("x.org") << QByteArray();
    QTest::newRow("edition 1, file wins") << QByteArray("pelvar") << dyn << QByteArray("DynDNS")
                                          << QByteArray("members.example.net") << QByteArray("cam.example.org")
                                          << QByteArray("00:1c:84:00:00:01");
    // Type and server are overwritten with the edition's own host, while domain and mac still come
    // from the file.
    QTest::newRow("edition 2 forces its provider") << QByteArray("dum") << dyn << QByteArray("dyn.dum-dvr.net")
                                                   << QByteArray("dyn.dum-dvr.net") << QByteArray("cam.example.org")
                                                   << QByteArray("00:1c:84:00:00:01");
    // A provider other than DDNS makes edition 4 drop server, domain and mac as well, not just the
    // type.
    QTest::newRow("edition 4, other provider resets") << QByteArray("osra") << dyn << QByteArray("DDNS")
                                                      << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("edition 4, its provider kept")
        << QByteArray("osra") << QByteArray("type=DDNS\nserver=s.example\ndomain=d.example\nmac=00:1c:84:00:00:02")
        << QByteArray("DDNS") << QByteArray("s.example") << QByteArray("d.example") << QByteArray("00:1c:84:00:00:02");
    // A missing type is not treated as a foreign one: DDNS is filled in and the domain survives.
    QTest::newRow("edition 4, missing type") << QByteArray("osra") << QByteArray("domain=d.example")
                                             << QByteArray("DDNS") << QByteArray() << QByteArray("d.example")
                                             << QByteArray();
}

void TestGroupsNetwork::netddnsEditions()
{
    QFETCH(QByteArray, oem);
    QFETCH(QByteArray, group);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, server);
    QFETCH(QByteArray, domain);
    QFETCH(QByteArray, mac);
    // No row sets these two in its group, so 5 and 8245 must hold on each path, including the one
    // where edition 4 resets the group.
    m_fx.setUp(oem, "ddns_dur=5\nddns_port=8245");
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 16, kModel1600), "[NETDDNS]\n" + group + "\n");
    const PropNetDdns &d = p->m_netddns;
    // Compares the bytes after the terminator too. If DDNS were merely copied over DynDNS, the
    // text would read correctly but the old S would remain in byte 5.
    QCOMPARE(wholeField(d.type), padded(type, sizeof d.type));
    QCOMPARE(wholeField(d.server), padded(server, sizeof d.server));
    QCOMPARE(wholeField(d.domain), padded(domain, sizeof d.domain));
    QCOMPARE(wholeField(d.mac), padded(mac, sizeof d.mac));
    QCOMPARE(d.dur, 5);
    QCOMPARE(d.serverport, 8245);
}

void TestGroupsNetwork::netddnsResetKeepsMac()
{
    m_fx.setUp("osra");
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 16, kModel1600),
                       "[NETDDNS]\ntype=DDNS\ndomain=d.example\nmac=00:1c:84:00:00:03\n");
    // An explicit reset clears the domain but keeps the mac. That differs from loading a foreign
    // provider in edition 4, where the mac is dropped too.
    p->setDefault(IDX_PROP_NETDDNS);
    QCOMPARE(QByteArray(p->m_netddns.mac), QByteArray("00:1c:84:00:00:03"));
    QCOMPARE(p->m_netddns.domain[0], '\0');
    QCOMPARE(QByteArray(p->m_netddns.type), QByteArray("DDNS"));
}

void TestGroupsNetwork::datetimeCheck_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<int>("check");
    QTest::addColumn<QByteArray>("tz");
    const QByteArray factoryTz("GMT+09:00 Seoul");
    // Without the key the factory value 2 applies; a value that is present but out of range gives
    // 0 instead, as check=6 shows.
    QTest::newRow("check missing") << QByteArray() << 2 << factoryTz;
    QTest::newRow("check 5") << QByteArray("check=5") << 5 << factoryTz;
    QTest::newRow("check 6") << QByteArray("check=6") << 0 << factoryTz;
    QTest::newRow("check -1") << QByteArray("check=-1") << 0 << factoryTz;
    QTest::newRow("check not a number") << QByteArray("check=x") << 0 << factoryTz;
    // GMT+1 has five characters and is refused in favour of the factory zone; GMT+01, with six, is
    // the shortest the rows accept.
    QTest::newRow("zone of 5 characters") << QByteArray("tz=GMT+1") << 2 << factoryTz;
    QTest::newRow("empty zone") << QByteArray("tz=") << 2 << factoryTz;
    QTest::newRow("zone of 6 characters") << QByteArray("tz=GMT+01") << 2 << QByteArray("GMT+01");
    QTest::newRow("zone cut to 63") << QByteArray("tz=") + QByteArray(70, 'z') << 2 << QByteArray(63, 'z');
}

void TestGroupsNetwork::datetimeCheck()
{
    QFETCH(QByteArray, group);
    QFETCH(int, check);
    QFETCH(QByteArray, tz);
    m_fx.setUp();
    // diff is set in each row next to the keys under test, so a refused check or zone must not
    // disturb it.
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 16, kModel1600), "[DATETIME]\ndiff=3600\n" + group + "\n");
    QCOMPARE(p->m_datetime.check, check);
    QCOMPARE(QByteArray(p->m_datetime.tz), tz);
    QCOMPARE(p->m_datetime.diff, 3600);
}

void TestGroupsNetwork::datetimeEditions_data()
{
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QByteArray>("server");
    QTest::addColumn<QByteArray>("tz");
    const QByteArray builtin(Builtin::NtpServer);
    const QByteArray regional(Builtin::NtpServerOem4);
    // Has to equal the tz that datetimeEditions() puts into the defaults.
    const QByteArray factoryTz("GMT+01:00 Berlin");
    // The file names the built-in host and a zone of its own, and the standard edition keeps both.
    // The next row gives the same text to edition 4, which replaces both.
    QTest::newRow("standard keeps the built-in host")
        << QByteArray("z8") << QByteArray("server=") + builtin + "\ntz=GMT-03:00 Rio" << builtin << QByteArray("GMT-03:00 Rio");
    QTest::newRow("edition 4 replaces the built-in host")
        << QByteArray("osra") << QByteArray("server=") + builtin + "\ntz=GMT-03:00 Rio" << regional << factoryTz;
    QTest::newRow("edition 4, factory values") << QByteArray("osra") << QByteArray() << regional << factoryTz;
    // The zone in the file is longer than the factory zone that replaces it, so leftover
    // characters after the terminator would show in the whole-field comparison.
    QTest::newRow("edition 4, long zone in the file")
        << QByteArray("osra") << QByteArray("tz=GMT-03:00 Buenos Aires, Georgetown") << regional << factoryTz;
    // Only the built-in host is exchanged for the regional one; a host chosen by the user stays.
    QTest::newRow("edition 4 keeps another host")
        << QByteArray("osra") << QByteArray("server=ntp.example.org") << QByteArray("ntp.example.org") << factoryTz;
}

void TestGroupsNetwork::datetimeEditions()
{
    QFETCH(QByteArray, oem);
    QFETCH(QByteArray, group);
    QFETCH(QByteArray, server);
    QFETCH(QByteArray, tz);
    // The same factory zone goes to each edition, so differences between rows come from the
    // edition's rules and the file.
    m_fx.setUp(oem, "tz=GMT+01:00 Berlin");
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 16, kModel1600), "[DATETIME]\n" + group + "\n");
    QCOMPARE(wholeField(p->m_datetime.server), padded(server, sizeof p->m_datetime.server));
    QCOMPARE(wholeField(p->m_datetime.tz), padded(tz, sizeof p->m_datetime.tz));
}

DVR_TEST_GUILESS_MAIN(TestGroupsNetwork)
#include "tst_groups_network.moc"
