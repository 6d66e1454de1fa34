// What the savers of the network, e-mail, streaming, date-and-time and user
// groups write, their loaders read back byte for byte; secrets stay out of
// the debug output on the way.
#include "groupfixture.h"

#include <QtTest>
#include "testmain.h"

namespace {

// Puts one settings group at a time through a save and a load and demands identical bytes. A table
// pairs each group with a function that fills it with difficult values; a row applies that
// function or keeps the factory record. The test saves the group, opens a second store over the
// same file, overwrites its record and loads it again. Meanwhile a message handler collects the
// log output through a global pointer, which is searched for passwords at the end.
struct Counts {
    int cams;
    int users;
    int sensors;
};

// A text with characters the INI format quotes or escapes, and UTF-8.
const char s_awkward[] = "a=b; c,d \"q\" #x\\y Gr\xc3\xbc\xc3\x9f""e";

// Sets a field to `text` (zero bytes after it), then pads it to its whole
// length with 'x' when `fill` is set: a text of exactly size - 1 characters.
template <int N>
void put(char (&field)[N], const char *text, bool fill = false)
{
    // The bytes behind the text must be zero because roundTrip() compares whole records, not just
    // the texts.
    memset(field, 0, N);
    qstrncpy(field, text, N);
    if (fill) {
        // The fill overwrites the terminator, so the next line sets it again. With N = 16 and
        // "abc", 12 x's go to bytes 3 to 14 and the zero to byte 15.
        memset(field + qstrlen(field), 'x', size_t(N - 1) - qstrlen(field));
        field[N - 1] = '\0';
    }
}

void changeNetaddr(TProperty &p, const Counts &)
{
    PropNetAddr &a = p.m_netaddr;
    a.type = 1;
    a.dhcp = 0;
    // The literal is split because d is a hex digit and would otherwise be read as part of the
    // escape before it.
    put(a.dvr_name, "Lager S\xc3\xbc""d");
    put(a.pppid, s_awkward);
    put(a.ppppw, "pp pw=1,2;3", true);
    put(a.ip, "192.168.10.20");
    put(a.mask, "255.255.0.0");
    put(a.gate, "192.168.10.1");
    put(a.dns, "9.9.9.9");
    a.dnsauto = 1;
}

void changeNetport(TProperty &p, const Counts &)
{
    // The four ports lie between 8000 and 9999, as the loader would replace one outside by its
    // factory port and break the comparison.
    p.m_netport = {8100, 8200, 9999, 8000, 2};
}

void changeNetddns(TProperty &p, const Counts &)
{
    PropNetDdns &d = p.m_netddns;
    // A provider other than DDNS survives only because the test uses the standard edition; edition
    // 4 would reset the group on loading.
    put(d.type, "NO-IP");
    d.dur = 7;
    put(d.serverip, "10.1.2.3");
    d.serverport = 8245;
    put(d.domain, "cam.example.org", true);
    put(d.server, s_awkward);
    put(d.id, "owner");
    put(d.pw, "ddns;pw=\"x\"");
    put(d.mac, "00:1c:84:10:20:30");
}

void changeNetemail(TProperty &p, const Counts &n)
{
    PropNetEmail &e = p.m_netemail;
    e.on = e.authOn = e.sslOn = 1;
    put(e.server, "smtp.example.org");
    put(e.id, "mailer");
    put(e.pw, "smtp pw,=;#", true);
    put(e.from, "dvr@example.org");
    put(e.to, s_awkward);
    e.port = 587;
    e.dur = 3;
    for (int k = 0; k < n.sensors; ++k)
        e.sensor[k] = k % 2;
    // The patterns differ on purpose: motion runs 1, 0, 1, 0 and vloss 1, 0, 0, 1, so swapped
    // arrays do not compare equal.
    for (int k = 0; k < n.cams; ++k) {
        e.motion[k] = (k + 1) % 2;
        e.vloss[k] = k % 3 == 0;
        e.txtin[k] = 1;
    }
    e.smartOn = e.syslogOn = e.imageOn = 1;
}

void changeNetctrl(TProperty &p, const Counts &n)
{
    PropNetControl &c = p.m_netctrl;
    const int extras[] = {123, -7, 42, 100000};
    for (int i = 0; i < n.cams; ++i) {
        PropNetControlItem &it = c.streams[i];
        c.streamOn[i] = i % 3 ? 1 : 0;
        it.hiRes = i == 0 ? 0 : 2;
        it.hiQuality = 1 + i % 3;
        it.hiFps = (i * 3) % 10;
        it.loQuality = 3 - i % 4;
        it.loFps = (i + 1) % 10;
        c.extra[i] = extras[i % 4];
    }
}

void changeDatetime(TProperty &p, const Counts &)
{
    PropDateTime &d = p.m_datetime;
    put(d.tz, "GMT-05:00 New York", true);
    put(d.server, s_awkward);
    d.dst = 1;
    // 5 is the highest value the loader keeps; 6 would come back as 0.
    d.check = 5;
    d.diff = -3600;
}

void changeUser(TProperty &p, const Counts &n)
{
    for (int j = 0; j < n.users; ++j) {
        UserRecord &u = p.m_user.users[j];
        put(u.pw, QByteArray("pw;").append(QByteArray::number(j)).constData(), j % 2);
        put(u.fp, QByteArray("FP").append(QByteArray::number(j)).constData(), j == 0);
        // Runs from 0 to 10 and starts again at 0 with user 11. Like the password and fp, it is
        // changed for the administrator too.
        u.autolock = j % 11;
        if (j == 0)
            continue;   // the administrator's name, rights and flags are fixed
        put(u.id, QByteArray("B\xc3\xa4r ").append(QByteArray::number(j)).constData());
        u.setup = j % 2;
        u.datetime = j % 3 == 0;
        u.search = j % 2 == 0;
        u.backup = 1;
        u.ptz = j % 4 == 0;
        u.network = j % 5 != 0;
        // Only slots of existing cameras change; those beyond keep their factory values.
        for (int k = 0; k < n.cams; ++k) {
            u.camlocal[k] = (j + k) % 2;
            u.camnet[k] = (j + k) % 3 == 0;
            u.evtsensor[k] = k < j;
            u.evtmotion[k] = 0;
            u.evttxtin[k] = k % 2;
        }
    }
}

using Change = void (*)(TProperty &, const Counts &);

struct GroupCase {
    const char *name;
    int idx;
    Change change;
};

const GroupCase s_groups[] = {
    {"NETADDR", IDX_PROP_NETADDR, changeNetaddr},
    {"NETPORT", IDX_PROP_NETPORT, changeNetport},
    {"NETDDNS", IDX_PROP_NETDDNS, changeNetddns},
    {"NETEMAIL", IDX_PROP_NETEMAIL, changeNetemail},
    {"NETCONTROL", IDX_PROP_NETCONTROL, changeNetctrl},
    {"DATETIME", IDX_PROP_DATETIME, changeDatetime},
    {"USER", IDX_PROP_USER, changeUser},
};

// The beginnings of texts set by the change functions above, so they must be edited together. FP3
// belongs to the last user of the 4-user unit.
const char *const s_secrets[] = {"pp pw", "ddns;pw", "smtp pw", "pw;1", "FP0", "FP3"};

// A Qt message handler is a plain function without a context argument, so the list it fills has to
// be reachable globally.
QStringList *g_messages = nullptr;

void collect(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    if (g_messages)
        g_messages->append(msg);
}

} // namespace

// Lets the function pointer travel through a test data column; the macro has to stand outside the
// namespace.
Q_DECLARE_METATYPE(Change)

class TestGroupsRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { m_fx.tearDown(); }
    void roundTrip_data();
    void roundTrip();

private:
    GroupFixture m_fx{kModel1600};
};

void TestGroupsRoundTrip::roundTrip_data()
{
    QTest::addColumn<int>("idx");
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("cams");
    QTest::addColumn<int>("users");
    QTest::addColumn<int>("sensors");
    // In the order cameras, users, sensors. The small unit leaves slots unused, and these must
    // read back unchanged as well.
    const Counts units[] = {{16, 16, 16}, {4, 4, 2}};
    for (const GroupCase &g : s_groups) {
        for (const Counts &u : units) {
            const QByteArray unit = QByteArray::number(u.cams) + " cameras";
            QTest::newRow(QByteArray(g.name).append(" factory, ").append(unit).constData())
                << g.idx << Change(nullptr) << u.cams << u.users << u.sensors;
            QTest::newRow(QByteArray(g.name).append(" changed, ").append(unit).constData())
                << g.idx << g.change << u.cams << u.users << u.sensors;
        }
    }
}

void TestGroupsRoundTrip::roundTrip()
{
    QFETCH(int, idx);
    QFETCH(Change, change);
    QFETCH(int, cams);
    QFETCH(int, users);
    QFETCH(int, sensors);
    m_fx.setUp();
    const int size = TProperty::groupSize(idx);

    QStringList messages;
    g_messages = &messages;
    // Installed before the store is opened, so messages from its construction are searched too.
    const QtMessageHandler old = qInstallMessageHandler(collect);

    auto p = m_fx.open(devicesOf(cams, sensors, 0, 0, users, kModel1600));
    p->setDefault(idx);
    if (change)
        change(*p, {cams, users, sensors});
    // Copied before the save, with an explicit size because the record contains zero bytes.
    const QByteArray saved(static_cast<const char *>(p->group(idx)), size);
    p->save(idx);

    auto again = m_fx.reopen();
    // Opening the store may already have loaded the group. The pattern wipes that out, so load()
    // has to set each byte of the record, unused slots included.
    memset(again->group(idx), 0x5a, size_t(size));
    again->load(idx);
    const QByteArray loaded(static_cast<const char *>(again->group(idx)), size);

    // Must come before the checks: a failing QVERIFY2 returns at once and would leave the handler
    // installed and g_messages pointing to a list that no longer exists.
    qInstallMessageHandler(old);
    g_messages = nullptr;

    for (int i = 0; i < size; ++i)
        QVERIFY2(loaded[i] == saved[i], qPrintable(QString("first difference at byte %1").arg(i)));
    for (const char *secret : s_secrets) {
        for (const QString &m : messages)
            QVERIFY2(!m.contains(QLatin1String(secret)), qPrintable(m));
    }
}

DVR_TEST_GUILESS_MAIN(TestGroupsRoundTrip)
#include "tst_groups_roundtrip.moc"
