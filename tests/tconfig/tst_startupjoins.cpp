// A start on settings copies where a group's last line and the next
// group's lines were joined (the empty line and the header between them
// lost, or the empty line alone, the header's name left at the line's end),
// and the damages that two copies carry together:
// - the line before a later group's first key is damaged; where the
//   header's name stood whole the lines after are that group's;
// - the unit's own flash or working file stays the unit's whatever its
//   DEVICES lost;
// - a copy with a group in doubt tells a copy beside it lost its mark, and
//   ranks with the copies whose damage shows in their lines;
// - every run of account keys a marked copy lacks damages the line before
//   it;
// - no damage raises a right: where no copy is whole an account's rights
//   and camera rows are the least any copy of this unit gives them;
// - an empty line added where the mark's check holds loses nothing.
// "Says the settings were damaged": the load report holds Defaults.
#include "startupcopies.h"
#include "tproperty_file.h"

#include <QtTest>

#include "testmain.h"

namespace {

const int kWhole = TConfig::LoadedFlash;
const int kCopy = TConfig::LoadedCopy;

// `text` with the `count` bytes right before the '[' of group `group`'s
// header removed, and the '[' too with `bracket`.
QByteArray headerJoined(const QByteArray &text, const QByteArray &group, int count, bool bracket)
{
    const int at = text.indexOf("\n[" + group + "]\n") + 1;
    return at <= count ? QByteArray("no header " + group) : removed(text, at - count, at + (bracket ? 1 : 0));
}

// The run from the '=' of `from`'s line to the end of the key `to`: the
// line reads `from` with `to`'s value.
QByteArray runLost(const QByteArray &text, const QByteArray &from, const QByteArray &to)
{
    const int at = text.indexOf('\n' + from + '=');
    const int end = text.indexOf('\n' + to + '=', at);
    return at < 0 || end < 0 ? QByteArray("no run " + from) : removed(text, at + 1 + from.size(), end + 1 + to.size());
}

// The headers of a file, in order.
QList<QByteArray> headersOf(const QByteArray &text)
{
    QList<QByteArray> out;
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith('[') && line.endsWith(']'))
            out << line.mid(1, line.size() - 2);
    }
    return out;
}

// Each group's key lines, each ended by LF, by the group's name.
QMap<QByteArray, QByteArray> bodiesOf(const QByteArray &text)
{
    QMap<QByteArray, QByteArray> out;
    QByteArray group;
    for (const QByteArray &line : text.split('\n')) {
        if (line.startsWith('[') && line.endsWith(']')) {
            group = line.mid(1, line.size() - 2);
            out[group];
        } else if (!line.isEmpty()) {
            out[group] += line + '\n';
        }
    }
    return out;
}

UserRecord userOf(int j)
{
    return workGroup<PropUser>(IDX_PROP_USER)->users[j];
}

// The line of `text` that holds byte `at`, without its line end.
QByteArray lineHolding(const QByteArray &text, int at)
{
    const int start = text.lastIndexOf('\n', at - 1) + 1;
    const int end = text.indexOf('\n', start);
    return text.mid(start, (end < 0 ? text.size() : end) - start);
}

// A camera row as the writers write it.
QByteArray rowOf(const unsigned char *flags)
{
    QByteArray out;
    for (int i = 0; i < PROP_MAX_CH; ++i)
        out += flags[i] ? '1' : '0';
    return out;
}


// A copy and what the row's name calls it.
struct Named {
    const char *name;
    QByteArray text;
};

// Every order of two or three copies over the three places, each with the
// places named.
QList<QPair<QString, Copies>> everyOrder(const QList<Named> &named)
{
    static const char *const places[3] = {"flash", "config.tmp", "working file"};
    static const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    QList<QPair<QString, Copies>> out;
    QSet<QString> seen;
    for (const auto &order : orders) {
        Copies copies(3);
        QStringList name;
        for (int i = 0; i < named.size(); ++i) {
            copies[order[i]] = named.at(i).text;
            name << QStringLiteral("%1 as %2").arg(QLatin1String(named.at(i).name), QLatin1String(places[order[i]]));
        }
        const QString tag = name.join(QStringLiteral(", "));
        if (named.size() == 3 || !seen.contains(tag)) {
            seen.insert(tag);
            out << qMakePair(tag, copies);
        }
    }
    return out;
}

} // namespace

class TestStartupJoins : public QObject, protected SavedSettings
{
    Q_OBJECT
private slots:
    void initTestCase();
    void headerJoins_data();
    void headerJoins();
    void headerLineLost_data();
    void headerLineLost();
    void titleEndingInAHeader_data();
    void titleEndingInAHeader();
    void devicesJoined_data();
    void devicesJoined();
    void twoCopies_data();
    void twoCopies();
    void addedEmptyLineCheckHolding();

private:

    // m_full with every group the unit writes: the device's reports too.
    QByteArray m_every;
    // Accounts that give the runs in USER something to raise: account 1
    // with the setup right, account 2 the search right, account 3 the
    // network right and local cameras 1 and 2 only, account 15 no setup
    // right and no network camera 2; m_full's otherwise.
    QByteArray m_rights;
    UserRecord m_rightsSaved[PROP_MAX_USER];
};

void TestStartupJoins::initTestCase()
{
    makeSettings();
    ConfigFixture fx;
    writeText(fx.path(ConfigFixture::kFlash), m_full);
    TConfig *c = boot(fx);
    QCOMPARE(int(c->takeLoadReport()), kWhole);
    workGroup<PropDalCaps>(IDX_PROP_DALCAPS)->num_vin = 16;
    PropPtzDrv *drivers = workGroup<PropPtzDrv>(IDX_PROP_PTZDRV);
    drivers->cnt = 1;
    qstrncpy(drivers->driver[0], "None", sizeof drivers->driver[0]);
    workGroup<PropAvcCaps>(IDX_PROP_AVCCAPS)->num_chip = 2;
    for (int idx : {int(IDX_PROP_PTZDRV), int(IDX_PROP_AVCCAPS), int(IDX_PROP_DALCAPS), int(IDX_PROP_ALL)})
        c->save(idx);
    m_every = withoutGroupChecks(readAllText(fx.path(ConfigFixture::kWork)));
    QVERIFY(endsWithMark(m_every));
    for (const char *group : {"AvcCaps", "DalCaps", "PTZDRV", "PRESET", "SEARCHOPT", "TIMEZONE"})
        QVERIFY2(m_every.contains(QByteArray("\n[") + group + "]\n"), group);
    QVERIFY(!m_full.contains("\n[AvcCaps]\n"));

    PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    users->users[1].setup = 1;
    users->users[2].search = 1;
    users->users[3].network = 1;
    memset(users->users[3].camlocal + 2, 0, PROP_MAX_CH - 2);
    users->users[15].setup = 0;
    users->users[15].camnet[1] = 0;
    c->save(IDX_PROP_ALL);
    m_rights = withoutGroupChecks(readAllText(fx.path(ConfigFixture::kWork)));
    memcpy(m_rightsSaved, users->users, sizeof m_rightsSaved);
    QVERIFY(endsWithMark(m_rights));
    for (const char *line : {"\nsetup01=1\n", "\nsearch01=0\nsearch02=1\n", "\nnetwork02=0\nnetwork03=1\n",
                             "\ncamlocal03=1100000000000000\ncamlocal04=1111111111111111\n", "\nsearch15=0\n",
                             "\ncamnet15=1011111111111111\n", "\nsetup15=0\n\n[zzEND]\n"})
        QVERIFY2(m_rights.contains(line), line);
}

// At every header but the first and the mark's, of the recorder's file with
// the device's reports and of one without them: the empty line and the
// line end before the header removed ("\n\n"), and the header's '[' too
// ("\n\n[").  The group before comes up as saved or at factory values,
// never with a value read from its joined line; where the header's name
// stood whole the group after comes up as saved; every other group and
// every account as saved; the start says the settings were damaged.
// Beside a whole config.tmp, that copy is taken.
void TestStartupJoins::headerJoins_data()
{
    QTest::addColumn<QByteArray>("whole");      // the file as saved
    QTest::addColumn<QByteArray>("flash");
    QTest::addColumn<QByteArray>("writeBack");
    QTest::addColumn<QByteArray>("before");     // the group before the header
    QTest::addColumn<QByteArray>("header");     // the header's group
    QTest::addColumn<bool>("nameWhole");        // the header's name left whole
    for (const auto &file : {qMakePair(QByteArray("with the device's reports"), m_every),
                             qMakePair(QByteArray("without them"), m_full)}) {
        const QList<QByteArray> headers = headersOf(file.second);
        for (int i = 1; i + 1 < headers.size(); ++i) {
            for (bool bracket : {false, true}) {
                const QByteArray joined = headerJoined(file.second, headers.at(i), 2, bracket);
                QTest::newRow(qPrintable(QStringLiteral("%1 -> %2, %3 removed, %4")
                                             .arg(QString::fromLatin1(headers.at(i - 1)),
                                                  QString::fromLatin1(headers.at(i)),
                                                  QLatin1String(bracket ? "\\n\\n[" : "\\n\\n"),
                                                  QString::fromLatin1(file.first))))
                    << file.second << joined << QByteArray() << headers.at(i - 1) << headers.at(i) << !bracket;
            }
        }
    }
    // Three bytes: "on=[SEARCHOPT]", SCHEDULE's "on" with its value lost.
    QTest::newRow("on=[SEARCHOPT]") << m_full << headerJoined(m_full, "SEARCHOPT", 3, false) << QByteArray()
                                    << QByteArray("SCHEDULE") << QByteArray("SEARCHOPT") << true;
    // SPOTHD's keys are SPOT's too: with SPOT's own "dwell" line lost as
    // well, SPOTHD's first line breaks the writers' order right after
    // SPOT's last, and is a key SPOT writes.
    {
        const int spot = m_full.indexOf("\n[SPOT]\n");
        const int dwell = m_full.indexOf("\ndwell=", spot);
        const QByteArray lineLost = spot < 0 || dwell < 0 ? QByteArray("no SPOT dwell")
                                                          : removed(m_full, dwell, m_full.indexOf('\n', dwell + 1));
        const int header = lineLost.indexOf("\n\n[SPOTHD]\n");
        QTest::newRow("SPOT's dwell line lost, SPOTHD's header lost with its empty line")
            << m_full << removed(lineLost, header, header < 0 ? -1 : header + 10) << QByteArray()
            << QByteArray("SPOT") << QByteArray("SPOTHD") << false;
    }
    // Beside a whole config.tmp, that copy is taken.
    QTest::newRow("osdOn=0[POS], beside a whole config.tmp")
        << m_full << headerJoined(m_full, "POS", 2, false) << m_full << QByteArray("OSD") << QByteArray("POS")
        << true;
}

void TestStartupJoins::headerJoins()
{
    QFETCH(QByteArray, whole);
    QFETCH(QByteArray, flash);
    QFETCH(QByteArray, writeBack);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, header);
    QFETCH(bool, nameWhole);
    QVERIFY2(!flash.startsWith("no "), flash.constData());
    ConfigFixture fx;
    for (int i = 0; i < 3; ++i)
        QFile::remove(fx.path(kPlaces[i]));
    writeText(fx.path(kPlaces[0]), flash);
    if (!writeBack.isNull())
        writeText(fx.path(kPlaces[1]), writeBack);
    // What the start takes, before anything is saved over it.
    fx.start();
    const int report = g_config->takeLoadReport();
    const QByteArray taken = readAllText(fx.path(ConfigFixture::kWork));
    const QMap<QByteArray, QByteArray> got = bodiesOf(taken);
    if (!writeBack.isNull()) {
        QCOMPARE(report, kCopy);
        QCOMPARE(taken, writeBack);
        return;
    }
    QVERIFY2(report & TConfig::LoadedDefaults, qPrintable(QString::number(report)));
    QCOMPARE(readAllText(fx.path(kKept[0])), flash);
    // The joined line is taken nowhere.
    const int at = flash.indexOf(header + ']');
    if (at >= 0) {
        const int from = flash.lastIndexOf('\n', at) + 1;
        const QByteArray joined = flash.mid(from, flash.indexOf('\n', at) - from);
        QVERIFY2(!taken.contains('\n' + joined + '\n'), joined.constData());
    }
    const QMap<QByteArray, QByteArray> saved = bodiesOf(whole);
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        if (it.key() == "zzEND")
            continue;
        const auto g = got.constFind(it.key());
        const bool present = g != got.cend();
        if (it.key() == before || (it.key() == header && !nameWhole))
            QVERIFY2(!present || *g == *it, qPrintable(it.key() + ": a value read from the joined line"));
        else
            QVERIFY2(present && *g == *it, qPrintable(it.key() + " not as saved"));
    }
    // OSD's last line joined: the display's switch at its factory value, on.
    if (before == "OSD") {
        QVERIFY(whole.contains("\nosdOn=0\n"));
        QCOMPARE(workGroup<PropOsd>(IDX_PROP_OSD)->osdOn, 1);
    }
}

// A header's line removed, or emptied, its empty line before it kept: the
// group before stands whole and comes up as saved, without the lines of the
// group after it.
void TestStartupJoins::headerLineLost_data()
{
    QTest::addColumn<QByteArray>("flash");
    QTest::addColumn<QByteArray>("before");
    const QList<QByteArray> headers = headersOf(m_full);
    for (int i = 1; i + 1 < headers.size(); ++i) {
        const QByteArray header = "\n[" + headers.at(i) + "]\n";
        const int at = m_full.indexOf(header) + 1;
        QTest::newRow(qPrintable(QStringLiteral("[%1] removed").arg(QString::fromLatin1(headers.at(i)))))
            << removed(m_full, at, at + header.size() - 1) << headers.at(i - 1);
        QTest::newRow(qPrintable(QStringLiteral("[%1] emptied").arg(QString::fromLatin1(headers.at(i)))))
            << removed(m_full, at, at + header.size() - 2) << headers.at(i - 1);
    }
}

void TestStartupJoins::headerLineLost()
{
    QFETCH(QByteArray, flash);
    QFETCH(QByteArray, before);
    ConfigFixture fx;
    for (int i = 0; i < 3; ++i)
        QFile::remove(fx.path(kPlaces[i]));
    writeText(fx.path(kPlaces[0]), flash);
    // What the start takes, before anything is saved over it.
    fx.start();
    if (before == "DEFAULT" || before == "DEVICES")
        return;     // written afresh by the start
    QCOMPARE(bodiesOf(readAllText(fx.path(ConfigFixture::kWork))).value(before), bodiesOf(m_full).value(before));
}

// A camera title that ends in a header's name, which the on-screen keyboard
// can type and neither writer quotes, is a title: a file that holds that
// group is taken whole, marked or written before the mark.
void TestStartupJoins::titleEndingInAHeader_data()
{
    QTest::addColumn<QByteArray>("flash");
    QTest::addColumn<int>("report");
    QVERIFY(m_full.contains("\nname01=Gate\n"));
    const QByteArray titled = remarkedOld(replaced(m_full, "\nname01=Gate\n", "\nname01=Gate[PRESET]\n"));
    QVERIFY(endsWithMark(titled));
    QTest::newRow("marked") << titled << kWhole;
    QTest::newRow("written before the mark") << unmarked(titled) << kWhole;
}

void TestStartupJoins::titleEndingInAHeader()
{
    QFETCH(QByteArray, flash);
    QFETCH(int, report);
    ConfigFixture fx;
    startOn(fx, {flash, QByteArray(), QByteArray()});
    QCOMPARE(int(g_config->takeLoadReport()), report);
    QCOMPARE(QByteArray(workGroup<PropCamera>(IDX_PROP_CAMERA)->data[1].name), QByteArray("Gate[PRESET]"));
    checkGroups({IDX_PROP_PRESET, IDX_PROP_OSD, IDX_PROP_SEARCHOPT}, {});
}

// DEVICES's last line joined to DISPLAY's header ("videos=16[DISPLAY]",
// "videos=1[DISPLAY]", "videos=[DISPLAY]"): the unit's own file stays the
// unit's, in the flash file alone, in the working file alone and in the
// flash file beside a config.tmp cut inside USER.  Every group and account
// as saved, the start saying the settings were damaged; in the editions
// that give every account the factory password, no account comes with it.
// Another model's whole file as the flash file gives nothing.
void TestStartupJoins::devicesJoined_data()
{
    QTest::addColumn<Copies>("copies");
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<bool>("another");
    QVERIFY(m_full.contains("\nvideos=16\n\n[DISPLAY]\n"));
    const QByteArray cut = cutInside(m_full, "USER", "pw07=", 3);
    for (int count : {2, 3, 4}) {
        const QByteArray joined = headerJoined(m_full, "DISPLAY", count, false);
        const QString line = QString::fromLatin1(lineHolding(joined, joined.indexOf("[DISPLAY]")));
        for (const char *edition : {"z8", "dum"}) {
            const QString in = QStringLiteral("%1, edition %2").arg(line, QLatin1String(edition));
            QTest::newRow(qPrintable(in + ", the flash file alone"))
                << Copies{joined, QByteArray(), QByteArray()} << QByteArray(edition) << false;
            QTest::newRow(qPrintable(in + ", the working file alone"))
                << Copies{QByteArray(), QByteArray(), joined} << QByteArray(edition) << false;
            QTest::newRow(qPrintable(in + ", the flash file beside a config.tmp cut inside USER"))
                << Copies{joined, cut, QByteArray()} << QByteArray(edition) << false;
        }
    }
    QByteArray other = replaced(replaced(m_full, "\nmodel=DVR-1600HD\n", "\nmodel=DVR-0800HD\n"), "\nvideos=16\n",
                                "\nvideos=8\n");
    other = remarkedOld(other);
    QTest::newRow("another model's whole file beside a config.tmp cut inside USER")
        << Copies{other, cut, QByteArray()} << QByteArray("dum") << true;
}

void TestStartupJoins::devicesJoined()
{
    QFETCH(Copies, copies);
    QFETCH(QByteArray, edition);
    QFETCH(bool, another);
    ConfigFixture fx(edition.constData());
    startOn(fx, copies);
    const int report = g_config->takeLoadReport();
    QVERIFY2(report & TConfig::LoadedDefaults, qPrintable(QString::number(report)));
    if (another) {
        // config.tmp's groups, and the administrator's account, the only one
        // whose keys all stand before the cut.  Account 6, whose id and
        // password lines stand before it, keeps them with every right and
        // camera off; account 8, whose password line is lost, comes up
        // closed, never with the edition's published password.
        checkGroups({IDX_PROP_INFOBAR, IDX_PROP_OSD, IDX_PROP_CAMERA, IDX_PROP_NETADDR}, {});
        QCOMPARE(QByteArray(userOf(0).pw), QByteArray(kAdminPw));
        QCOMPARE(QByteArray(userOf(6).id), QByteArray("name6"));
        QCOMPARE(QByteArray(userOf(6).pw), QByteArray("p106"));
        QCOMPARE(rowOf(userOf(6).camlocal), QByteArray(PROP_MAX_CH, '0'));
        QCOMPARE(int(userOf(6).search), 0);
        QCOMPARE(QByteArray(userOf(8).id), QByteArray());
        QCOMPARE(QByteArray(userOf(8).pw), QByteArray());
        return;
    }
    // NETDDNS is left out: one edition puts its own provider in.
    checkGroups({IDX_PROP_INFOBAR, IDX_PROP_OSD, IDX_PROP_CAMERA, IDX_PROP_NETADDR, IDX_PROP_MOTION,
                 IDX_PROP_PRESET, IDX_PROP_SEARCHOPT},
                {});
    QCOMPARE(QByteArray(userOf(0).pw), QByteArray(kAdminPw));
    for (int j = 1; j < PROP_MAX_USER; ++j) {
        const UserRecord u = userOf(j);
        QVERIFY2(memcmp(&u, &m_fullSaved[j], sizeof u) == 0,
                 qPrintable(QStringLiteral("account %1: \"%2\"").arg(j).arg(QLatin1String(u.id))));
    }
}

// Two or three copies, each damaged, in every order of the places.  Each
// row: the copies, whether the start says the settings were damaged, and
// what accounts 1, 2, 3 and 15 come up with: their rights and camera rows
// as m_rights holds them ("saved"), account 2's network right 0 (the
// others may be at factory values), or as a copy taken alone gives them
// (account 15 with the setup right, or with network camera 2).
void TestStartupJoins::twoCopies_data()
{
    QTest::addColumn<Copies>("copies");
    QTest::addColumn<QString>("says");      // "damaged", "nothing", "-" for either
    QTest::addColumn<QString>("expect");
    const QByteArray none;
    // An unmarked copy whose end was cut into the mark's "1": the bytes from
    // setup15's value through "whole=" lost, it ends "setup15=1".
    const int value = m_rights.indexOf("\nsetup15=") + 9;
    const QByteArray cutIntoMark = m_rights.left(value) + m_rights.mid(m_rights.indexOf("\nwhole=") + 7);
    QVERIFY(cutIntoMark.endsWith("\nsetup15=1\n"));
    // A marked copy whose only damage is a camera title emptied: in doubt.
    const QByteArray titleEmptied = lineEmptied(m_rights, "name03");
    // A marked copy with one silent change: network camera 2 given to
    // account 15.
    const QByteArray silent = replaced(m_rights, "\ncamnet15=1011111111111111\n", "\ncamnet15=1111111111111111\n");
    const QByteArray motion = zeroedInMotion(m_rights);
    // Two runs lost in USER, the second leaving "network02=1".
    const QByteArray twoRuns = runLost(runLost(m_rights, "autolock03", "autolock05"), "network02", "network03");
    QVERIFY(twoRuns.contains("\nnetwork02=1\n"));
    const QByteArray searchCamlocal = runLost(runLost(m_rights, "search01", "search02"), "camlocal03", "camlocal04");
    QVERIFY(searchCamlocal.contains("\nsearch01=1\n") && searchCamlocal.contains("\ncamlocal03=1111111111111111\n"));
    const QByteArray searchAutolock = runLost(runLost(m_rights, "search15", "setup01"), "autolock03", "autolock05");
    QVERIFY(searchAutolock.contains("\nsearch15=1\n"));

    const Named cut{"cut into the mark's 1", cutIntoMark};
    const Named title{"a title emptied", titleEmptied};
    const Named changed{"a silent change", silent};
    const Named zeroed{"zeroed in MOTION", motion};
    // A copy whose mark's header line was emptied, its keys left: a witness
    // that the unit writes the mark.
    const Named markHeaderLost{"the mark's header lost", replaced(m_rights, "\n\n[zzEND]\n", "\n\n\n")};
    const QList<QList<Named>> rows{
        {cut, title},
        {cut, markHeaderLost},
        {changed, title},
        {changed, title, cut},
        {{"two runs to network03", twoRuns}, zeroed},
        {{"runs to search02 and camlocal04", searchCamlocal}, zeroed},
        {{"runs to setup01 and autolock05", searchAutolock}, zeroed},
    };
    for (const QList<Named> &row : rows) {
        for (const auto &order : everyOrder(row))
            QTest::newRow(qPrintable(order.first)) << order.second << "-" << "saved";
    }
    QTest::newRow("two runs to network03, alone") << Copies{twoRuns, none, none} << "damaged" << "network02 0";
    // A right granted after the last write-back (account 2's setup right),
    // which only the working file holds, every copy damaged in USER: the
    // flash file and config.tmp in account 2's lines, the working file in
    // account 5's.  The right is the least any copy gives; the start says
    // so.
    const QByteArray granted = replaced(m_rights, "\nsetup02=0\n", "\nsetup02=1\n");
    QTest::newRow("a right only the working file holds, every copy damaged in USER")
        << Copies{nulIn(m_rights, "pw02"), nulIn(m_rights, "id02"), nulIn(granted, "pw05")} << "damaged"
        << "saved";
    // The same with the flash file whole: it is taken.
    QTest::newRow("a right only the working file holds, the flash file whole")
        << Copies{m_rights, nulIn(m_rights, "id02"), nulIn(granted, "pw05")} << "nothing" << "saved";
    // Alone, a copy cut into the mark's "1" cannot be told from one written
    // before the mark, and one changed silently shows nothing but its file
    // check: each is taken, as it stands, and the silent change is said.
    QTest::newRow("cut into the mark's 1, alone") << Copies{cutIntoMark, none, none} << "nothing" << "setup15 1";
    QTest::newRow("a silent change, alone") << Copies{silent, none, none} << "damaged" << "camnet15 2";
}

void TestStartupJoins::twoCopies()
{
    QFETCH(Copies, copies);
    QFETCH(QString, says);
    QFETCH(QString, expect);
    for (const QByteArray &copy : copies)
        QVERIFY2(!copy.startsWith("no "), copy.constData());
    ConfigFixture fx;
    startOn(fx, copies);
    const int report = g_config->takeLoadReport();
    if (says != QLatin1String("-"))
        QCOMPARE(bool(report & TConfig::LoadedDefaults), says == QLatin1String("damaged"));
    if (expect == QLatin1String("network02 0")) {
        QCOMPARE(int(userOf(2).network), 0);
        return;
    }
    UserRecord expected[PROP_MAX_USER];
    memcpy(expected, m_rightsSaved, sizeof expected);
    if (expect == QLatin1String("setup15 1"))
        expected[15].setup = 1;
    if (expect == QLatin1String("camnet15 2"))
        expected[15].camnet[1] = 1;
    for (int j : {1, 2, 3, 15}) {
        const UserRecord u = userOf(j);
        const UserRecord &e = expected[j];
        const QString what = QStringLiteral("account %1: setup %2 search %3 network %4 local %5 net %6")
                                 .arg(j)
                                 .arg(u.setup)
                                 .arg(u.search)
                                 .arg(u.network)
                                 .arg(QString::fromLatin1(rowOf(u.camlocal)), QString::fromLatin1(rowOf(u.camnet)));
        QVERIFY2(u.setup == e.setup && u.search == e.search && u.network == e.network && u.backup == e.backup
                     && u.ptz == e.ptz && u.datetime == e.datetime
                     && memcmp(u.camlocal, e.camlocal, PROP_MAX_CH) == 0 && memcmp(u.camnet, e.camnet, PROP_MAX_CH) == 0,
                 qPrintable(what));
    }
}

// An empty line added inside CAMERA before a key line, the mark's check
// holding (empty lines count for nothing in it): nothing was lost, and the
// file is taken whole.
void TestStartupJoins::addedEmptyLineCheckHolding()
{
    const QByteArray added = replaced(m_full, "\nname01=Gate\n", "\n\nname01=Gate\n");
    QVERIFY(endsWithMark(added));
    ConfigFixture fx;
    startOn(fx, {added, QByteArray(), QByteArray()});
    QCOMPARE(int(g_config->takeLoadReport()), kWhole);
    checkGroups({IDX_PROP_CAMERA}, {});
    for (const char *kept : kKept)
        QVERIFY2(!QFile::exists(fx.path(kept)), kept);
}

DVR_TEST_GUILESS_MAIN(TestStartupJoins)
#include "tst_startupjoins.moc"
