/*
 * Checks how TDefault turns the DEFAULT group of a factory-defaults file into a PropDefault
 * record, and that the group TProperty writes from such a record can be read back by TDefault.
 * Many tests go through loadText, which writes a file into the sandbox, loads it and returns the
 * record for comparison. Where fallbacks are checked, the record is first filled with 0x5a, so
 * that a byte the load leaves alone does not pass for a default.
 */
#include "tdefault.h"
#include "tproperty.h"

#include "inifile.h"
#include "sandbox.h"

#include <QtTest>

#include <memory>
#include "testmain.h"

class TestTDefault : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this by its name before each test and each data row, so files written for one
    // row are gone for the next.
    void init();
    void noFileGivesBuiltins();
    void editionCodes_data();
    void editionCodes();
    void keys_data();
    void keys();
    void ddnsProviders_data();
    void ddnsProviders();
    void vlossColor_data();
    void vlossColor();
    void writtenGroupIsCompact();
    void writtenGroupReadsBack_data();
    void writtenGroupReadsBack();

private:
    // Returns the loaded record by value; a non-null oem also receives the edition index.
    PropDefault loadText(const QByteArray &group, int *oem = nullptr);

    std::unique_ptr<Sandbox> m_box;
    // Numbers the files, default0.conf, default1.conf and so on. It is not reset between tests, so
    // a path does not come up twice in a run.
    int m_files = 0;
};

void TestTDefault::init()
{
    // The new Sandbox is built before reset destroys the previous one; the last one goes with the
    // test object.
    m_box.reset(new Sandbox);
}

// Loads a default.conf holding `group` as its DEFAULT group.
PropDefault TestTDefault::loadText(const QByteArray &group, int *oem)
{
    const QString path = m_box->path(QString("/dvr/default%1.conf").arg(m_files++));
    writeText(path, "[DEFAULT]\n" + group + "\n");
    TDefault d(path);
    PropDefault rec;
    // Bytes the load does not set stay 0x5a and fail the comparisons.
    memset(&rec, 0x5a, sizeof rec);
    d.load(&rec);
    // load settles the edition index, so it is asked for afterwards.
    if (oem)
        *oem = d.getOem();
    return rec;
}

void TestTDefault::noFileGivesBuiltins()
{
    // Nothing was written at this path, so the load finds no file; it still returns 0.
    TDefault d(m_box->path("/dvr/default.conf"));
    PropDefault rec;
    memset(&rec, 0x5a, sizeof rec);
    QCOMPARE(d.load(&rec), 0);
    QCOMPARE(d.getOem(), 0);
    QCOMPARE(QByteArray(rec.oem), QByteArray("z8"));
    QCOMPARE(QByteArray(rec.lang), QByteArray("English"));
    QCOMPARE(rec.num_ddns, 3);
    QCOMPARE(QByteArray(rec.ddns[0]), QByteArray("DynDNS"));
    QCOMPARE(QByteArray(rec.ddns[1]), QByteArray("NO-IP"));
    QCOMPARE(QByteArray(rec.ddns[2]), QByteArray("Dynamic DNS"));
    // The fourth name must be empty, not 0x5a: entries behind the three built-in ones are cleared.
    QCOMPARE(rec.ddns[3][0], '\0');
    for (int i = 0; i < PROP_NUM_FIDX_DEF; ++i) {
        QCOMPARE(rec.net_high_fidx[i], 3);
        QCOMPARE(rec.net_low_fidx[i], 5);
    }
    QCOMPARE(rec.vlosscolor, 0x001010f0u);
    QCOMPARE(QByteArray(rec.dns), QByteArray(Builtin::DnsServer));
    QCOMPARE(QByteArray(rec.ntp_server), QByteArray(Builtin::NtpServer));
    QCOMPARE(rec.port_web, 80);
    QCOMPARE(rec.autolock, 10);

    PropDefault built;
    initDefaults(&built);
    // Compares raw bytes, so load and initDefaults must agree on padding and on the bytes behind
    // each text's end too.
    QCOMPARE(memcmp(&rec, &built, sizeof rec), 0);
}

void TestTDefault::editionCodes_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("index");
    // The position in this list is the expected index, z8 being 0 and pelvar 1. A new edition
    // needs its code here at its own index, as the loop below runs to OEM_COUNT.
    const char *codes[] = {"z8", "pelvar", "dum", "marbeck", "osra", "lumo", "fiva", "vesk", "pyv",
                           "gorl", "w7lund", "pomet", "haval", "sipe", "yorv", "bexo", "wq"};
    for (int i = 0; i < OEM_COUNT; ++i)
        QTest::newRow(codes[i]) << QByteArray(codes[i]) << i;
    // Codes match in exact case and full length, so OSRA, Osra and osr are all unknown.
    QTest::newRow("wrong case") << QByteArray("OSRA") << -1;
    QTest::newRow("mixed case") << QByteArray("Osra") << -1;
    QTest::newRow("unknown") << QByteArray("acme") << -1;
    QTest::newRow("prefix") << QByteArray("osr") << -1;
    QTest::newRow("empty") << QByteArray("") << -1;
}

void TestTDefault::editionCodes()
{
    QFETCH(QByteArray, code);
    QFETCH(int, index);
    const QString path = m_box->path("/dvr/default.conf");
    writeText(path, "[DEFAULT]\noem=" + code + "\n");
    TDefault d(path);
    PropDefault rec;
    if (index < 0) {
        // Once from load, once from the explicit mapOem below.
        QTest::ignoreMessage(QtDebugMsg, "### err: there is not matched oem ");
        QTest::ignoreMessage(QtDebugMsg, "### err: there is not matched oem ");
    }
    QCOMPARE(d.load(&rec), 0);
    // An unknown code stays in the record as text, though no edition matches it.
    QCOMPARE(QByteArray(rec.oem), code);
    // For an unknown code getOem falls back to 0, the first edition, while mapOem reports the miss
    // as -1.
    QCOMPARE(d.getOem(), qMax(index, 0));
    QCOMPARE(d.mapOem(), index < 0 ? -1 : 0);
}

void TestTDefault::keys_data()
{
    QTest::addColumn<QByteArray>("group");
    // Names the part of the record that keys() turns into text; the ports come in the order
    // port_def, port_search, port_setup.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("expected");
    // The search and setup ports follow port_def unless they have keys of their own.
    QTest::newRow("port_def alone") << QByteArray("port_def=8100") << "ports" << QByteArray("8100 8100 8100");
    QTest::newRow("own search port") << QByteArray("port_def=8100\nport_search=8200") << "ports"
                                     << QByteArray("8100 8200 8100");
    // Text that is no number gives 0 instead of the built-in port, and the 0 passes on to the
    // other two.
    QTest::newRow("port abc") << QByteArray("port_def=abc") << "ports" << QByteArray("0 0 0");
    QTest::newRow("dvr_name cut") << QByteArray("dvr_name=0123456789") << "dvr_name" << QByteArray("0123456");
    QTest::newRow("lang") << QByteArray("lang=Deutsch") << "lang" << QByteArray("Deutsch");
    QTest::newRow("tz with commas") << QByteArray("tz=GMT+01:00 Amsterdam, Berlin") << "tz"
                                    << QByteArray("GMT+01:00 Amsterdam, Berlin");
    QTest::newRow("ip cut to 31") << QByteArray("ip=" + QByteArray(40, '1')) << "ip" << QByteArray(31, '1');
    // The plain key fills all 17 entries first and the numbered key then replaces its own, so
    // entry 7 alone is 6.
    QTest::newRow("plain low fidx") << QByteArray("net_low_fidx=2\nnet_low_fidx7=6") << "low fidx"
                                    << QByteArray("2 2 2 2 2 2 2 6 2 2 2 2 2 2 2 2 2");
    QTest::newRow("plain high fidx") << QByteArray("net_high_fidx=4") << "high fidx"
                                     << QByteArray("4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4 4");
    // Without a plain key the other entries keep the built-in 3; 16 is the last index.
    QTest::newRow("numbered only") << QByteArray("net_high_fidx16=1") << "high fidx"
                                   << QByteArray("3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 3 1");
}

void TestTDefault::keys()
{
    QFETCH(QByteArray, group);
    QFETCH(QString, field);
    QFETCH(QByteArray, expected);
    const PropDefault rec = loadText(group);
    auto list = [](const int *v, int n) {
        QByteArrayList parts;
        for (int i = 0; i < n; ++i)
            parts << QByteArray::number(v[i]);
        return parts.join(' ');
    };
    QByteArray got;
    if (field == "ports") {
        const int ports[] = {rec.port_def, rec.port_search, rec.port_setup};
        got = list(ports, 3);
    } else if (field == "dvr_name") {
        got = rec.dvr_name;
    } else if (field == "lang") {
        got = rec.lang;
    } else if (field == "tz") {
        got = rec.tz;
    } else if (field == "ip") {
        got = rec.ip;
    } else if (field == "low fidx") {
        got = list(rec.net_low_fidx, PROP_NUM_FIDX_DEF);
    } else {
        // Any name not tested above lands here, so a row with a new field name needs its own
        // branch first.
        got = list(rec.net_high_fidx, PROP_NUM_FIDX_DEF);
    }
    QCOMPARE(got, expected);
}

void TestTDefault::ddnsProviders_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<int>("num");
    QTest::addColumn<QByteArrayList>("names");
    // Offers twelve names, two more than the record takes, so both the count and the names stop at
    // ten.
    QByteArray twelve = "num_ddns=12\n";
    for (int i = 0; i < 12; ++i)
        twelve += "ddns" + QByteArray::number(i) + "=P" + QByteArray::number(i) + "\n";
    QTest::newRow("twelve") << twelve << 10
                            << QByteArrayList{"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"};
    // A count of 0 means ddns0 is not read, and the built-in names stay in the record.
    QTest::newRow("zero reads none") << QByteArray("num_ddns=0\nddns0=X") << 0
                                     << QByteArrayList{"DynDNS", "NO-IP", "Dynamic DNS", ""};
    // A negative count is kept as it stands and no name is read.
    QTest::newRow("negative") << QByteArray("num_ddns=-1\nddns0=X") << -1 << QByteArrayList{"DynDNS"};
    // Each name falls back on its own: ddns0 to ddns2 have no key and keep the built-ins, while
    // ddns3 comes from the file.
    QTest::newRow("missing names keep built-ins") << QByteArray("num_ddns=4\nddns3=Own") << 4
                                                  << QByteArrayList{"DynDNS", "NO-IP", "Dynamic DNS", "Own"};
    QTest::newRow("name cut to 63") << QByteArray("num_ddns=1\nddns0=" + QByteArray(70, 'n')) << 1
                                    << QByteArrayList{QByteArray(63, 'n')};
}

void TestTDefault::ddnsProviders()
{
    QFETCH(QByteArray, group);
    QFETCH(int, num);
    QFETCH(QByteArrayList, names);
    const PropDefault rec = loadText(group);
    QCOMPARE(rec.num_ddns, num);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(QByteArray(rec.ddns[i]), names[i]);
}

void TestTDefault::vlossColor_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<uint>("color");
    QTest::newRow("missing") << QByteArray() << 0x001010f0u;
    QTest::newRow("no hex") << QByteArray("vlosscolor=zz") << 0x001010f0u;
    QTest::newRow("bare hex") << QByteArray("vlosscolor=ff0000") << 0x00ff0000u;
    QTest::newRow("0x prefix") << QByteArray("vlosscolor=0x00ABCDEF") << 0x00abcdefu;
    QTest::newRow("empty") << QByteArray("vlosscolor=") << 0x001010f0u;
    // Nine hex digits need 33 bits, so the value does not fit and the built-in colour stays.
    QTest::newRow("too wide") << QByteArray("vlosscolor=1ffffffff") << 0x001010f0u;
}

void TestTDefault::vlossColor()
{
    QFETCH(QByteArray, group);
    QFETCH(uint, color);
    QCOMPARE(loadText(group).vlosscolor, color);
}

void TestTDefault::writtenGroupIsCompact()
{
    PropDefault rec;
    initDefaults(&rec);
    // The record still holds three built-in names, so a missing ddns2 shows that the count decides
    // what is written.
    rec.num_ddns = 2;
    const QString path = m_box->path("/tmp/unit.conf");
    {
        TProperty p(path, nullptr, &rec);
        p.save(IDX_PROP_DEFAULT);
    }
    const auto g = groupOf(path, "DEFAULT");
    // Leaving these two out loses nothing, since they take port_def's value when read.
    QVERIFY(!g.contains("port_search"));
    QVERIFY(!g.contains("port_setup"));
    QVERIFY(!g.contains("vlosscolor"));
    QVERIFY(g.contains("net_high_fidx"));
    QVERIFY(g.contains("net_low_fidx"));
    QVERIFY(g.contains("ddns1"));
    QVERIFY(!g.contains("ddns2"));
    // The built-in rates are alike throughout, 3 for high and 5 for low, so the plain key says it
    // all and no numbered key may appear.
    for (const QString &k : g.keys())
        QVERIFY2(!QRegularExpression("^net_(high|low)_fidx\\d+$").match(k).hasMatch(), qPrintable(k));
    QCOMPARE(g.value("oem"), QString("z8"));
    QCOMPARE(g.value("dns"), QString(Builtin::DnsServer));
}

void TestTDefault::writtenGroupReadsBack_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::newRow("built-in") << QByteArray();
    QTest::newRow("own ports") << QByteArray("port_def=8100\nport_search=8200\nport_setup=8300");
    // One odd entry in the middle of one list and one at the start of the other, so a plain key
    // alone cannot restore them.
    QTest::newRow("one fidx differs") << QByteArray("net_low_fidx=2\nnet_low_fidx7=6\nnet_high_fidx0=9");
    // With one provider counted, the second and third names are not written; the reader fills in
    // the same built-in names, so the records still match.
    QTest::newRow("providers and edition") << QByteArray("oem=osra\nnum_ddns=1\nddns0=DDNS\nddns_type=DDNS");
    QTest::newRow("texts") << QByteArray("tz=GMT+01:00 Amsterdam, Berlin\ndvr_name=caf\xc3\xa9\nntp_server=ntp.example");
}

void TestTDefault::writtenGroupReadsBack()
{
    // A defaults record written as the settings file's DEFAULT group and read
    // back as a factory-defaults file gives the same record, but for the
    // video-loss colour, which is not written.
    QFETCH(QByteArray, group);
    // A colour other than the built-in one, so that its absence from the written group shows in
    // the next load.
    PropDefault rec = loadText(group + "\nvlosscolor=123456");
    const QString path = m_box->path("/tmp/unit.conf");
    {
        TProperty p(path, nullptr, &rec);
        p.save(IDX_PROP_DEFAULT);
    }
    TDefault again(path);
    PropDefault back;
    again.load(&back);
    QCOMPARE(back.vlosscolor, 0x001010f0u);
    // Evens out the one expected difference, so the byte comparison below can cover the rest of
    // the record.
    back.vlosscolor = rec.vlosscolor;
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&back), sizeof back),
             QByteArray(reinterpret_cast<const char *>(&rec), sizeof rec));
}

DVR_TEST_GUILESS_MAIN(TestTDefault)
#include "tst_tdefault.moc"
