// The salvage of a damaged settings copy, swept over whole lines, on a file
// that holds every group the unit writes and quoted values in several,
// marked as the unit marked its files before the mark carried each group's
// and each account's own check (the mark's count and sum alone):
// - every line's bytes removed, its line end kept (an empty line where it
//   stood), headers and the mark's lines included;
// - every group removed whole, header and lines, with and without its last
//   line end;
// - an empty line added before and after every header, the mark's check
//   holding: the copy is whole;
// - every quote of a quoted value (opening and closing) turned into a line
//   end;
// - runs from the '=' of each USER key line to the end of a later key, the
//   mark standing;
// - DEVICES's lines removed one by one;
// - at every header, the bytes right before its '[' removed in runs of 1 to
//   3, and runs from inside the last line's value through the '[', through
//   each byte of the header's name and through its ']': a group's last line
//   joined to the next group's lines (also in a file without the device's
//   reports, and beside a whole config.tmp);
// - in a file whose every account is named with ids and passwords holding
//   '=', ';', '"', ']', "[USER]" and a trailing space, and whose values end
//   in ']' and in another group's "[NAME]" (a relay's name, camera titles,
//   the e-mail sender, the DDNS domain, the unit's name), with the
//   device's reports and without them: the header joins, every group lost,
//   and each group's header, first, middle and last line emptied (also in
//   the first file without the device's reports, where a group's last line
//   stands before a group the file lacks);
// each alone and beside a config.tmp that holds every group and account the
// damage touches whole.  And the copies beside one written before the mark:
// another unit's marked copy in either place, and a marked config.tmp whose
// unit cannot be told.  And two damages in two or three copies: a flash file
// whose end was lost (runs from USER's lines into the mark) beside a
// config.tmp with a line emptied; two runs lost in USER beside a config.tmp
// damaged in MOTION; a copy changed silently in an account's rights beside a
// copy in doubt and one whose end was lost, in every order.  A run of one
// share of the rows (DVR_TEST_PART "k/n") runs every n-th row.
//
// The whole file's lines are the truth.  A group or account is touched when
// a byte of its lines changed, or the damage makes a line name one of its
// keys; the account of the key right before the first key a marked copy
// lacks is touched too (a run that began inside its value and ended inside
// a lost line's leaves the same text).  Then:
// - beside, every group and account comes up as saved;
// - alone, every untouched one does (the group before a header lost may
//   take that group's lines after its own), and a touched one comes up as
//   saved, or the start says the settings were damaged;
// - an account no copy holds whole comes up with its own id and password
//   lines (as a copy holds both) or closed (both empty), every right 0,
//   every camera and event row all 0, its fingerprint and auto-lock at
//   factory values (no line), never without an id or a password line (the
//   edition's factory row); the administrator with its password line from
//   a copy, or at the factory password only where no copy that gives
//   anything holds that line as saved;
// - no line that no writer writes is taken, no right or camera of an
//   account is granted above what the saved account holds (where no copy
//   is whole, the least any copy gives: the start says the settings were
//   damaged), and no group the unit does not write;
// - no line a join left is taken (the group holding it comes up as saved or
//   not at all), and the unit's own flash file is never another unit's;
// - a run that ends right before a header's '[' (the header's name left at
//   the end of the line before, or right after a key line) leaves the
//   group it heads as saved, also where a value of another group ends in
//   that group's "[NAME]".
// The groups the unit makes afresh at each start (DEVICES, DEFAULT and the
// device's reports) hold no saved value to lose.  The rows sweep a part of
// the damages, spread over the kinds and the groups; DVR_SALVAGE_SWEEP=all
// sweeps them all.
#include "salvagesweep.h"
#include "tproperty_file.h"

#include <QtTest>

#include "testmain.h"

// A whole file swept, and what the oracle reads of it once.
struct SweepFile {
    QByteArray whole;
    QList<FileLine> lines;
    QVector<QString> units;     // per line
    Taken saved;
    // Copies that hold every group and account a damage touches whole: one
    // zeroed inside MOTION, one inside PRIVATE for the damages near MOTION.
    QByteArray motionZeroed;
    QByteArray privateZeroed;
    int motionFrom = 0;         // the bytes zeroed in each
    int privateFrom = 0;
    int nearMotionFrom = 0;
    int nearMotionTo = 0;
    int userStart = 0;          // where USER's header starts
    QHash<int, QByteArray> headerAt;    // the group of each header, by where its '[' stands
};

const int kMotionZeroed = 4096;
const int kPrivateZeroed = 1024;

// The copies of a start, in the places flash, config.tmp and working file
// (null: none), and the groups and accounts each one's damage touched.
struct StartCopies {
    QByteArray texts[3];
    QSet<QString> touched[3];
};

class TestLineSweep : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lineSweep_data();
    void lineSweep();
    void lostMarkCopies_data();
    void lostMarkCopies();
    void twoDamages_data();
    void twoDamages();

private:
    QList<Damage> damages(const SweepFile &file, const QString &region, bool all) const;
    // The groups and accounts a damage touches: a byte of their lines
    // changed, or the damage makes a line name one of their keys; and the
    // account before the first key a marked copy lacks.
    QSet<QString> touchedBy(const SweepFile &file, const Damage &d, const QByteArray &damaged,
                            QString *absorbing = nullptr) const;
    QSet<QString> touchedRange(const SweepFile &file, int from, int to) const;
    // The group or account a line of the whole file counts for (empty:
    // none).
    QString unitOf(const FileLine &line) const;
    void makeFile(SweepFile *file, const QByteArray &whole) const;
    // What the start took (`taken`, whole or not, complete or not) from
    // `copies`, judged: the faults the oracle finds counted in `f`.  A
    // group or account that a copy holds untouched comes up as saved; one
    // every copy's damage touched as saved or lost, the start saying so;
    // with `absorbing` (the flash file alone), that group may take the
    // lines of the group after it.  With `joined`, lines a join left: none
    // is taken, and a group is taken as saved or not at all.
    void judge(const SweepFile &file, const QString &what, const StartCopies &copies, const QByteArray &taken,
               bool whole, bool complete, const QString &absorbing, const QList<QByteArray> &joined,
               Faults *f) const;

    std::unique_ptr<ConfigFixture> m_fx;
    SweepFile m_every;                          // every group the unit writes
    SweepFile m_noReports;                      // without the device's reports
    SweepFile m_setup15Off;                     // every group, account 15 without the setup right
    SweepFile m_brackets;                       // values ending in ']' and in another group's "[NAME]"
    SweepFile m_bracketsNoReports;              // the same without the device's reports
    QSet<QByteArray> m_userKeys;
    QVector<QByteArray> m_userOrder;            // USER's keys in the writers' order
    QMap<QByteArray, QByteArray> m_factoryUser; // USER's lines as a first start writes them
    QSet<QByteArray> m_remade;                  // the groups made afresh at each start
    QSet<QString> m_everyUnit;                  // every group and account that counts
};

void TestLineSweep::makeFile(SweepFile *file, const QByteArray &whole) const
{
    file->whole = whole;
    file->lines = linesOf(whole);
    for (const FileLine &l : qAsConst(file->lines))
        file->units.append(unitOf(l));
    file->saved = readTaken(whole, m_userKeys);
    const auto zeroedIn = [&](const char *group, int size) {
        const int at = whole.indexOf(QByteArray("\n[") + group + "]\n") + 200;
        return at > 200 && whole.indexOf("\n[", at) > at + size
                   ? whole.left(at) + QByteArray(size, '\0') + whole.mid(at + size)
                   : QByteArray();
    };
    file->motionZeroed = zeroedIn("MOTION", kMotionZeroed);
    file->privateZeroed = zeroedIn("PRIVATE", kPrivateZeroed);
    file->motionFrom = whole.indexOf("\n[MOTION]\n") + 200;
    file->privateFrom = whole.indexOf("\n[PRIVATE]\n") + 200;
    file->nearMotionFrom = whole.indexOf("\n[INFOBAR]\n");
    file->nearMotionTo = whole.indexOf("\n[NETCONTROL]\n");
    file->userStart = whole.indexOf("\n[USER]\n") + 1;
    for (const FileLine &l : qAsConst(file->lines)) {
        if (l.key.isEmpty() && l.start < l.end)
            file->headerAt.insert(l.start, l.group);
    }
}

void TestLineSweep::initTestCase()
{
    m_fx.reset(new ConfigFixture);
    boot(*m_fx);
    saveTimeZones();
    g_config->save(IDX_PROP_ALL);
    QSet<QByteArray> anyUserKey;
    const QByteArray first = readAllText(m_fx->path(ConfigFixture::kWork));
    for (const QByteArray &line : first.split('\n')) {
        if (line.contains('=') && accountOf(line.left(line.indexOf('='))) >= 0)
            anyUserKey.insert(line.left(line.indexOf('=')));
    }
    m_factoryUser = readTaken(first, anyUserKey).user;

    // Every account named, with a password; texts the writer quotes in
    // USER, CAMERA, PRESET and NETADDR (TIMEZONE's zones are quoted too);
    // account 15 alone with the setup right, account 3 with the network
    // right, account 2 with the search right and local cameras 1 and 2
    // only, account 14 without network camera 2.
    PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    for (int j = 1; j < PROP_MAX_USER; ++j) {
        UserRecord &u = users->users[j];
        qstrncpy(u.id, QByteArray("user ").append(QByteArray::number(j)).constData(), sizeof u.id);
        qstrncpy(u.pw, QByteArray("p").append(QByteArray::number(100 + j)).constData(), sizeof u.pw);
        u.setup = j == 15 ? 1 : 0;
    }
    users->users[3].network = 1;
    users->users[2].search = 1;
    memset(users->users[2].camlocal + 2, 0, PROP_MAX_CH - 2);
    users->users[14].camnet[1] = 0;
    qstrncpy(users->users[0].pw, "4321", sizeof(UserRecord::pw));
    qstrncpy(users->users[0].fp, "A1,B2", sizeof(UserRecord::fp));
    qstrncpy(users->users[1].fp, "J\"3\", 4", sizeof(UserRecord::fp));
    qstrncpy(users->users[2].id, "a=b", sizeof(UserRecord::id));
    qstrncpy(users->users[5].pw, "x;y", sizeof(UserRecord::pw));
    qstrncpy(workGroup<PropCamera>(IDX_PROP_CAMERA)->data[8].name, "x=y", sizeof(PropCameraItem::name));
    PropPresetEntry &preset = workGroup<PropPreset>(IDX_PROP_PRESET)->data[1].presets[0];
    preset.on = 1;
    qstrncpy(preset.name, "d;1", sizeof preset.name);
    qstrncpy(workGroup<PropNetAddr>(IDX_PROP_NETADDR)->dvr_name, "Lobby, main", sizeof(PropNetAddr::dvr_name));
    workGroup<PropSearchOpt>(IDX_PROP_SEARCHOPT)->Interval = 2;
    workGroup<PropDalCaps>(IDX_PROP_DALCAPS)->num_vin = 16;
    qstrncpy(workGroup<PropPtzDrv>(IDX_PROP_PTZDRV)->driver[0], "None", sizeof(PropPtzDrv::driver[0]));
    workGroup<PropPtzDrv>(IDX_PROP_PTZDRV)->cnt = 1;
    // Every group the unit writes: the full save, the presets, the search
    // options and the device's reports.
    for (int idx : {int(IDX_PROP_PRESET), int(IDX_PROP_SEARCHOPT), int(IDX_PROP_PTZDRV), int(IDX_PROP_TIMEZONE),
                    int(IDX_PROP_AVCCAPS), int(IDX_PROP_DALCAPS), int(IDX_PROP_ALL)})
        g_config->save(idx);
    // As marked before the mark carried the checks of the groups and
    // accounts: the rulings for such copies.
    const QByteArray checked = readAllText(m_fx->path(ConfigFixture::kWork));
    QVERIFY(marksGroups(checked));
    const QByteArray every = withoutGroupChecks(checked);
    QVERIFY(endsWithMark(every) && !marksGroups(every));
    for (int idx = 0; idx < IDX_PROP_COUNT; ++idx) {
        const QByteArray header = QByteArray("\n[") + TProperty::groupName(idx) + "]\n";
        QVERIFY2(every.contains(header) || every.startsWith(header.mid(1)), TProperty::groupName(idx));
    }
    for (const char *line : {"\nid02=\"a=b\"\n", "\npw05=\"x;y\"\n", "\nname08=\"x=y\"\n", "\ndvr_name=\"Lobby, main\"\n",
                             "\nnetwork02=0\nnetwork03=1\n", "\nsearch01=0\nsearch02=1\n",
                             "\ncamlocal02=1100000000000000\n", "\ncamnet14=1011111111111111\n"})
        QVERIFY2(every.contains(line), line);

    for (const FileLine &l : linesOf(every)) {
        if (l.group == "USER" && !l.key.isEmpty())
            m_userKeys.insert(l.key);
        // Every line the writer writes is in the writer's form.
        QVERIFY2(l.key.isEmpty() || writersForm(every.mid(l.start, l.end - l.start)), l.key.constData());
    }
    m_userOrder = m_userKeys.values().toVector();
    std::sort(m_userOrder.begin(), m_userOrder.end());
    QCOMPARE(m_userOrder.size(), 16 * 15);
    for (int idx : {int(IDX_PROP_DEVICES), int(IDX_PROP_DEFAULT), int(IDX_PROP_PTZDRV), int(IDX_PROP_TIMEZONE),
                    int(IDX_PROP_AVCCAPS), int(IDX_PROP_DALCAPS)})
        m_remade.insert(TProperty::groupName(idx));
    makeFile(&m_every, every);
    m_everyUnit = QSet<QString>(m_every.units.cbegin(), m_every.units.cend());
    m_everyUnit.remove(QString());

    // The same without the device's reports, marked as the writer marks it.
    for (const char *group : {"AvcCaps", "DalCaps", "PTZDRV", "TIMEZONE"})
        QVERIFY2(every.contains(QByteArray("\n[") + group + "]\n"), group);
    const QByteArray noReports = withoutReports(every);
    QVERIFY(endsWithMark(noReports) && !noReports.contains("[TIMEZONE]"));
    makeFile(&m_noReports, noReports);
    // Account 15 without the setup right: a run from its value into the
    // mark leaves "setup15=1", and every key.
    QByteArray setup15Off = every.left(every.indexOf("[zzEND]\n"));
    QVERIFY(setup15Off.endsWith("\nsetup15=1\n\n"));
    setup15Off.replace(setup15Off.size() - 3, 1, "0");
    const SettingsFile::Check c15 = SettingsFile::checkOf(setup15Off);
    setup15Off += "[zzEND]\ncount=" + QByteArray::number(c15.count) + "\nsum=" + QByteArray::number(c15.sum)
                  + "\nwhole=1\n";
    QVERIFY(endsWithMark(setup15Off) && setup15Off.contains("\nsetup15=0\n"));
    makeFile(&m_setup15Off, setup15Off);
    // Every account named with ids and passwords that hold '=', ';', '"',
    // ']', "[USER]" and a trailing space, values that end in ']' and in
    // another group's "[NAME]"; with the device's reports and without them.
    const QByteArray brackets = bracketsFile(*m_fx);
    QVERIFY(holdsBrackets(brackets, true));
    makeFile(&m_brackets, brackets);
    makeFile(&m_bracketsNoReports, withoutReports(brackets));
    QVERIFY(holdsBrackets(m_bracketsNoReports.whole, false));
    for (const SweepFile *file : {&m_every, &m_noReports, &m_setup15Off, &m_brackets, &m_bracketsNoReports})
        QVERIFY(!file->motionZeroed.isEmpty() && !file->privateZeroed.isEmpty() && file->nearMotionFrom > 0
                && file->nearMotionTo > file->nearMotionFrom && file->userStart > 0);
}

QString TestLineSweep::unitOf(const FileLine &line) const
{
    if (line.group == "zzEND" || line.group.isEmpty() || (line.key.isEmpty() && line.start == line.end))
        return QString();
    if (line.group != "USER")
        return QString::fromLatin1(line.group);
    const int account = accountOf(line.key);
    // The administrator's keys that count are those its loader takes from
    // the file.
    if (account == 0 && line.key != "autolock00" && line.key != "fp00" && line.key != "pw00")
        return QString();
    return account >= 0 ? QStringLiteral("account %1").arg(account) : QString();
}

void TestLineSweep::lineSweep_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("beside");    // "-", "config.tmp", "a whole config.tmp"
    QTest::addColumn<bool>("noReports");    // the file without the device's reports
    QTest::addColumn<bool>("brackets");     // the file with values ending in ']' and "[NAME]"
    struct Row {
        QString name;
        QString region;
        QString beside;
        bool noReports;
        bool brackets;
    };
    QVector<Row> rows;
    for (const char *region : {"lines emptied", "groups lost", "quotes as line ends", "runs between USER keys",
                               "DEVICES's lines lost", "header joins"}) {
        rows.append({QStringLiteral("%1, alone").arg(QLatin1String(region)), region, "-", false, false});
        rows.append({QStringLiteral("%1, beside config.tmp").arg(QLatin1String(region)), region, "config.tmp", false,
                     false});
    }
    rows.append({"header joins, beside a whole config.tmp", "header joins", "a whole config.tmp", false, false});
    rows.append({"header joins without the device's reports, alone", "header joins", "-", true, false});
    rows.append({"header joins without the device's reports, beside config.tmp", "header joins", "config.tmp", true,
                 false});
    rows.append({"empty lines added, the check holding", "empty lines added", "-", false, false});
    // Values that end in ']' and in another group's "[NAME]" (a relay's
    // name, camera titles, the e-mail sender, the DDNS domain, the unit's
    // name, ids and passwords): every header joined or lost with its empty
    // line, every group lost, and (without the device's reports, where a
    // group's last line stands before a group the file lacks) every
    // group's lines emptied.
    for (bool noReports : {false, true}) {
        const QString file = noReports ? QStringLiteral("values ending in [NAME] without the device's reports")
                                       : QStringLiteral("values ending in [NAME]");
        for (const char *region : {"header joins", "groups lost", "lines emptied"}) {
            rows.append({QStringLiteral("%1, %2, alone").arg(QLatin1String(region), file), region, "-", noReports,
                         true});
            rows.append({QStringLiteral("%1, %2, beside config.tmp").arg(QLatin1String(region), file), region,
                         "config.tmp", noReports, true});
        }
    }
    rows.append({"lines emptied without the device's reports, alone", "lines emptied", "-", true, false});
    rows.append({"lines emptied without the device's reports, beside config.tmp", "lines emptied", "config.tmp", true,
                 false});
    for (int i = 0; i < rows.size(); ++i) {
        const Row &r = rows.at(i);
        if (rowInShare(i, rows.size()))
            QTest::newRow(qPrintable(r.name)) << r.region << r.beside << r.noReports << r.brackets;
    }
}

QList<Damage> TestLineSweep::damages(const SweepFile &file, const QString &region, bool all) const
{
    const QList<FileLine> &lines = file.lines;
    QList<Damage> list;
    // The lines of each group: where its header stands, and its last line.
    struct Group {
        int header;
        int last;
    };
    QVector<Group> groups;
    for (int i = 0; i < lines.size(); ++i) {
        const FileLine &l = lines.at(i);
        if (l.key.isEmpty() && l.start < l.end)
            groups.append(Group{i, i});
        else if (!l.key.isEmpty() && !groups.isEmpty())
            groups.last().last = i;
    }
    if (region == QLatin1String("lines emptied")) {
        // A sample: each group's header, first, middle and last line.
        for (const Group &g : qAsConst(groups)) {
            for (int i = g.header; i <= g.last; ++i) {
                if (all || i == g.header || i == g.header + 1 || i == (g.header + g.last + 1) / 2 || i == g.last) {
                    const FileLine &l = lines.at(i);
                    list.append(Damage{Damage::Remove, l.start, l.end - l.start, 0});
                }
            }
        }
    } else if (region == QLatin1String("groups lost")) {
        for (int n = 0; n < groups.size(); ++n) {
            const Group &g = groups.at(n);
            const int from = lines.at(g.header).start;
            const int end = lines.at(g.last).end;
            // The file's last line end stays (a lost run before it).
            if (all || n % 2 == 0)
                list.append(Damage{Damage::Remove, from, end - from, 0});
            if ((all || n % 2 == 1) && end + 1 < file.whole.size())
                list.append(Damage{Damage::Remove, from, end + 1 - from, 0});
        }
    } else if (region == QLatin1String("empty lines added")) {
        for (int n = 0; n < groups.size(); ++n) {
            const FileLine &h = lines.at(groups.at(n).header);
            if (all || n % 2 == 0)
                list.append(Damage{Damage::Insert, h.start, 1, '\n'});
            if (all || n % 2 == 1)
                list.append(Damage{Damage::Insert, h.end + 1, 1, '\n'});
        }
    } else if (region == QLatin1String("quotes as line ends")) {
        for (const FileLine &l : lines) {
            if (l.key.isEmpty())
                continue;
            for (int at = l.start + l.key.size() + 1; at < l.end; ++at) {
                if (file.whole.at(at) == '\\')
                    ++at;   // an escape: the byte after it is no quote
                else if (file.whole.at(at) == '"')
                    list.append(Damage{Damage::Set, at, 1, '\n'});
            }
        }
    } else if (region == QLatin1String("runs between USER keys")) {
        // From each key line's '=' to the end of a later key: a sample of
        // the runs that lose one key (from every third line) and of those
        // spread over the pairs.
        QVector<int> eqs;
        for (const FileLine &l : lines) {
            if (l.group == "USER" && !l.key.isEmpty())
                eqs.append(l.start + l.key.size());
        }
        int k = 0;
        for (int i = 0; i < eqs.size(); ++i) {
            for (int j = i + 1; j < eqs.size(); ++j, ++k) {
                if (all || (j == i + 1 && i % 3 == 0) || k % 409 == 0)
                    list.append(Damage{Damage::Remove, eqs.at(i), eqs.at(j) - eqs.at(i), 0});
            }
        }
    } else if (region == QLatin1String("DEVICES's lines lost")) {
        for (const FileLine &l : lines) {
            if (l.group == "DEVICES" && !l.key.isEmpty())
                list.append(Damage{Damage::Remove, l.start, l.end + 1 - l.start, 0});
        }
    } else if (region == QLatin1String("header joins")) {
        // At every header but the first: the bytes right before its '['
        // (the empty line, the line end before it, the value's last byte)
        // in runs of 1 to 3, and runs from each byte of the last line's
        // value through the '[', each byte of the name and the ']'.  A
        // sample: every run before the '[', and of the others those from
        // the value's first and last bytes through the '[' and the ']', and
        // every 29th.
        int k = 0;
        for (int n = 1; n < groups.size(); ++n) {
            const FileLine &h = lines.at(groups.at(n).header);
            const FileLine &last = lines.at(groups.at(n - 1).last);
            for (int count = 1; count <= 3; ++count)
                list.append(Damage{Damage::Remove, h.start - count, count, 0});
            const int valueFrom = last.start + last.key.size() + 1;
            for (int from = valueFrom; from <= last.end; ++from) {
                for (int to = h.start + 1; to <= h.end; ++to, ++k) {
                    const bool edge = (from == valueFrom || from == last.end) && (to == h.start + 1 || to == h.end);
                    if (all || edge || k % 37 == 0)
                        list.append(Damage{Damage::Remove, from, to - from, 0});
                }
            }
        }
    }
    return list;
}

QSet<QString> TestLineSweep::touchedBy(const SweepFile &file, const Damage &d, const QByteArray &damaged,
                                       QString *absorbing) const
{
    const int first = d.at;
    const int last = d.at + (d.kind == Damage::Remove ? d.size : d.kind == Damage::Insert ? 0 : 1);
    QSet<QString> touched;
    for (int i = 0; i < file.lines.size(); ++i) {
        const FileLine &l = file.lines.at(i);
        if (first > l.end || last <= l.start - 1 || (d.kind == Damage::Insert))
            continue;
        touched.insert(file.units.at(i));
        // The group before a header the damage touched, which may take that
        // group's lines.
        if (absorbing && l.key.isEmpty() && l.start < l.end && i >= 2 && absorbing->isEmpty())
            *absorbing = file.units.at(i - 2);
    }
    const int beforeLacking = accountBeforeLacking(damaged, m_userOrder,
                                                   file.userStart - (d.kind == Damage::Remove ? d.size : 0));
    if (beforeLacking >= 0)
        touched.insert(QStringLiteral("account %1").arg(beforeLacking));
    touched.remove(QString());
    return touched;
}

QSet<QString> TestLineSweep::touchedRange(const SweepFile &file, int from, int to) const
{
    QSet<QString> touched;
    for (int i = 0; i < file.lines.size(); ++i) {
        if (file.lines.at(i).end >= from && file.lines.at(i).start < to)
            touched.insert(file.units.at(i));
    }
    touched.remove(QString());
    return touched;
}

void TestLineSweep::judge(const SweepFile &file, const QString &what, const StartCopies &copies,
                          const QByteArray &taken, bool whole, bool complete, const QString &absorbing,
                          const QList<QByteArray> &joined, Faults *f) const
{
    const Taken t = readTaken(taken, m_userKeys);
    QList<QByteArray> texts;
    for (const QByteArray &text : copies.texts) {
        if (!text.isNull())
            texts << text;
    }
    const auto heldUntouched = [&](const QString &unit) {
        for (int i = 0; i < 3; ++i) {
            if (!copies.texts[i].isNull() && !copies.touched[i].contains(unit))
                return true;
        }
        return false;
    };

    // A copy holds the administrator's password line intact: it stands
    // there once as saved, in a copy that gives anything (a config.tmp
    // whose unit cannot be told gives nothing).
    bool pw00Held = false;
    const QByteArray savedPw00 = file.saved.user.value("pw00");
    for (int i = 0; i < 3; ++i) {
        const QByteArray &text = copies.texts[i];
        pw00Held = pw00Held
                   || (!text.isNull() && copies.touched[i].size() < m_everyUnit.size()
                       && text.count("\npw00=") == 1 && copyHoldsLine({text}, savedPw00));
    }
    checkGroups(t, unitGroups(), f, what);
    checkTakenLines(taken, f, what);
    for (const QByteArray &line : joined) {
        if (line.contains('=') && !file.whole.contains('\n' + line + '\n') && taken.contains('\n' + line + '\n'))
            f->add(&f->other, QStringLiteral("joined line \"%1\" taken: ").arg(QString::fromLatin1(line)) + what);
    }
    // No right or camera of an account above the saved one.  But a copy
    // taken whole beside no other copy of this unit whose mark stands,
    // which nothing tells from one written before the mark, is taken as
    // it stands.
    bool witness = false;
    for (int i = 1; i < 3; ++i)
        witness = witness || (copies.texts[i].contains("\n[zzEND]\n") && copies.touched[i].size() < m_everyUnit.size());
    for (auto it = t.user.cbegin(); it != t.user.cend(); ++it) {
        const QByteArray saved = file.saved.user.value(it.key());
        const QByteArray givenSaved = grantBits(saved.mid(saved.indexOf('=') + 1));
        const QByteArray given = grantBits(it.value().mid(it.value().indexOf('=') + 1));
        if (givenSaved.isEmpty() || given.isEmpty() || it.key().endsWith("00") || (whole && !witness))
            continue;
        bool raised = false;
        for (int i = 0; i < qMin(given.size(), givenSaved.size()); ++i)
            raised = raised || (given.at(i) == '1' && givenSaved.at(i) == '0');
        if (raised)
            f->add(&f->other, QStringLiteral("raised by \"%1\": ").arg(QString::fromLatin1(it.value())) + what);
    }

    const auto judgeUnit = [&](const QString &unit, bool present, bool same, bool moreAfter, bool remade) {
        const auto fault = [&](int *count, const char *how) {
            f->add(count, QStringLiteral("%1, %2: ").arg(QLatin1String(how), unit) + what);
        };
        if (heldUntouched(unit)) {
            if (!present || !(same || (moreAfter && unit == absorbing)))
                fault(&f->untouchedLost, "held untouched, not as saved");
        } else if ((!present || !same) && complete && !remade && !(whole && !witness)) {
            // (A copy taken whole beside no witness is taken as it stands.)
            fault(&f->unsaid, "a saved value lost, the start says nothing");
        } else if (!joined.isEmpty() && present && !same) {
            fault(&f->changedFromPlaced, "a value read from a joined line");
        }
    };
    for (auto it = file.saved.bodies.cbegin(); it != file.saved.bodies.cend(); ++it) {
        if (it.key() == "zzEND")
            continue;
        const auto got = t.bodies.constFind(it.key());
        const bool present = got != t.bodies.cend();
        judgeUnit(QString::fromLatin1(it.key()), present, present && *got == *it, present && got->startsWith(*it),
                  m_remade.contains(it.key()));
    }
    for (int a = 0; a < PROP_MAX_USER; ++a) {
        int present = 0;
        int counted = 0;
        bool same = true;
        for (const QByteArray &k : qAsConst(m_userOrder)) {
            if (accountOf(k) != a || unitOf(FileLine{0, 1, "USER", k}).isEmpty())
                continue;
            ++counted;
            const auto line = t.user.constFind(k);
            if (line == t.user.cend())
                continue;
            ++present;
            const QByteArray saved = file.saved.user.value(k);
            same = same && (*line == saved || (!complete && loweredToCopies(*line, saved, texts)));
        }
        // An account no copy holds whole is taken closed, or with its own
        // log-in and every flag off, the administrator with the password of
        // an intact line: judged as lost, in that form.
        const QString unit = QStringLiteral("account %1").arg(a);
        if (present != counted && !heldUntouched(unit) && !(whole && !witness)) {
            QVector<QByteArray> keys;
            for (const QByteArray &k : qAsConst(m_userOrder)) {
                if (accountOf(k) == a && !unitOf(FileLine{0, 1, "USER", k}).isEmpty())
                    keys << k;
            }
            const QString wrong = notWholeFault(t.user, a, keys, texts, ConfigFixture::devices16().videos);
            if (!wrong.isEmpty())
                f->add(&f->other, QStringLiteral("%1, account %2: ").arg(wrong).arg(a) + what);
            else if (a == 0 && !t.user.contains("pw00") && pw00Held)
                f->add(&f->other, QStringLiteral("the factory password, pw00 intact: ") + what);
        }
        judgeUnit(unit, present == counted, same, false, false);
    }
}

void TestLineSweep::lineSweep()
{
    QFETCH(QString, region);
    QFETCH(QString, beside);
    QFETCH(bool, noReports);
    QFETCH(bool, brackets);
    const SweepFile &file = brackets ? (noReports ? m_bracketsNoReports : m_brackets)
                                     : noReports ? m_noReports
                                                 : m_every;
    const bool all = qgetenv("DVR_SALVAGE_SWEEP") == "all";
    const QList<Damage> list = damages(file, region, all);
    QVERIFY(!list.isEmpty());
    const bool besideWhole = beside == QLatin1String("a whole config.tmp");
    const bool besideDamaged = beside == QLatin1String("config.tmp");
    QString names[3];
    TProperty::Examined foundMotion[3];
    TProperty::Examined foundPrivate[3];
    placeCopies(*m_fx, besideWhole ? file.whole : besideDamaged ? file.privateZeroed : QByteArray(), names,
                foundPrivate);
    placeCopies(*m_fx, besideWhole ? file.whole : besideDamaged ? file.motionZeroed : QByteArray(), names,
                foundMotion);
    if (QTest::currentTestFailed())
        return;
    const bool expectWhole = region == QLatin1String("empty lines added");
    const bool joins = region == QLatin1String("header joins");
    const QSet<QString> motionTouched = touchedRange(file, file.motionFrom, file.motionFrom + kMotionZeroed);
    const QSet<QString> privateTouched = touchedRange(file, file.privateFrom, file.privateFrom + kPrivateZeroed);

    int saying = 0;     // starts that say the settings were damaged
    int joinsBefore = 0;    // runs that end right before a header's '['
    Faults f;
    const QtMessageHandler was = qInstallMessageHandler(dropDebug);
    for (const Damage &d : list) {
        const QByteArray damaged = applied(file.whole, d);
        const QString what = describe(d, file.whole);
        const bool nearMotion = besideDamaged && d.at >= file.nearMotionFrom && d.at < file.nearMotionTo;
        TProperty::Examined *found = nearMotion ? foundPrivate : foundMotion;
        StartCopies copies;
        copies.texts[0] = damaged;
        QString absorbing;
        copies.touched[0] = touchedBy(file, d, damaged, beside == QLatin1String("-") ? &absorbing : nullptr);
        if (besideWhole) {
            copies.texts[1] = file.whole;
        } else if (besideDamaged) {
            copies.texts[1] = nearMotion ? file.privateZeroed : file.motionZeroed;
            copies.touched[1] = nearMotion ? privateTouched : motionTouched;
        }
        bool whole = false;
        bool complete = false;
        const QByteArray taken = takeCopies(damaged, found, names, &whole, &complete);
        if (!complete)
            ++saying;
        if (found[0].otherUnit)
            f.add(&f.other, QStringLiteral("the flash file is another unit's: ") + what);
        if (expectWhole && !whole)
            f.add(&f.other, QStringLiteral("not taken whole: ") + what);
        judge(file, what, copies, taken, whole, complete, absorbing,
              joins ? changedLines(damaged, d) : QList<QByteArray>(), &f);
        // A run that ends right before a header's '[' leaves that header's
        // name at the end of the line before, or after a key line: the
        // group it heads comes up as saved (a value ending in another
        // group's name, where that group's header stands, stays its
        // group's).
        const auto next = joins && d.kind == Damage::Remove ? file.headerAt.constFind(d.at + d.size)
                                                             : file.headerAt.cend();
        if (next != file.headerAt.cend() && !m_remade.contains(*next) && *next != "zzEND") {
            ++joinsBefore;
            const Taken t = readTaken(taken, m_userKeys);
            const bool asSaved = *next == "USER" ? t.user == file.saved.user
                                                 : t.bodies.value(*next) == file.saved.bodies.value(*next);
            if (!asSaved)
                f.add(&f.untouchedLost, QStringLiteral("%1, after the join, not as saved: ").arg(QString::fromLatin1(*next))
                                            + what);
        }
    }
    qInstallMessageHandler(was);
    qInfo("line sweep of %s %s: %d damages, %d saying the settings were damaged, %d joining a header's name to the "
          "line before; %s",
          qPrintable(region), qPrintable(beside == QLatin1String("-") ? QStringLiteral("alone") : "beside " + beside),
          int(list.size()), saying, joinsBefore, f.counts().constData());
    QVERIFY2(f.told.isEmpty(), qPrintable(f.told.join(QLatin1Char('\n'))));
}

// A copy written before the mark beside another that tells nothing of it:
// another unit's marked copy (in either place), a marked config.tmp whose
// DEVICES is zeroed.  The unmarked copy is taken whole.
void TestLineSweep::lostMarkCopies_data()
{
    QTest::addColumn<QByteArray>("flash");
    QTest::addColumn<QByteArray>("writeBack");
    const QByteArray &whole = m_every.whole;
    const QByteArray old = whole.left(whole.indexOf("\n\n[zzEND]\n") + 1);
    QByteArray other = QByteArray(whole).replace("\nmodel=DVR-1600HD\n", "\nmodel=DVR-0800HD\n");
    QVERIFY(other != whole);
    other = other.left(other.indexOf("\n[zzEND]\n") + 1);
    const SettingsFile::Check c = SettingsFile::checkOf(other);
    other += "[zzEND]\ncount=" + QByteArray::number(c.count) + "\nsum=" + QByteArray::number(c.sum) + "\nwhole=1\n";
    QByteArray unknown = whole;
    const int devices = unknown.indexOf("\n[DEVICES]\n") + 11;
    unknown.replace(devices, unknown.indexOf("\n\n[", devices) - devices,
                    QByteArray(unknown.indexOf("\n\n[", devices) - devices, '\0'));
    QTest::newRow("another unit's config.tmp") << old << other;
    QTest::newRow("another unit's flash file") << other << old;
    QTest::newRow("config.tmp of a unit it cannot tell") << old << unknown;
}

void TestLineSweep::lostMarkCopies()
{
    QFETCH(QByteArray, flash);
    QFETCH(QByteArray, writeBack);
    const PropDevices dev = ConfigFixture::devices16();
    const QString names[3] = {m_fx->path(ConfigFixture::kFlash), m_fx->path(kWriteBack),
                              m_fx->path(ConfigFixture::kWork)};
    writeText(names[0], flash);
    writeText(names[1], writeBack);
    QFile::remove(names[2]);
    TProperty::Examined found[3];
    const bool nameTiesUnit[] = {true, false, true};
    for (int i = 0; i < 3; ++i)
        TProperty::examineFile(names[i], &dev, &found[i], nameTiesUnit[i]);
    TProperty::Examined *const copies[] = {&found[0], &found[1], &found[2]};
    TProperty::judgeLostMarks(copies, 3, &dev, nameTiesUnit);
    const int unmarked = found[0].unmarked ? 0 : 1;
    QVERIFY(found[unmarked].unmarked);
    QCOMPARE(found[unmarked].check, TProperty::FileWhole);
    QCOMPARE(found[unmarked].text, m_every.whole.left(m_every.whole.indexOf("\n\n[zzEND]\n") + 1));
}

// Two damages in two or three copies of the file with every group:
// - "a lost end beside a line emptied": the flash file with the run from
//   the first byte of a USER line's value to the end of the mark's
//   "whole=" lost (it ends in that line's start and "1": with account 15
//   saved without the setup right, "setup15=1" and every key), config.tmp
//   with a line emptied;
// - "two runs in USER beside config.tmp": the flash file with two runs
//   lost, each from a USER key line's '=' to the end of a later key,
//   config.tmp zeroed in MOTION;
// - "a silent change, a copy in doubt, a lost end": a marked copy with one
//   right or camera flag of an account changed (its lines clean, its check
//   failing), a marked copy with a line emptied inside a group, and a lost
//   end from setup15's value (it reads "setup15=1"), in every order of the
//   three places.
void TestLineSweep::twoDamages_data()
{
    QTest::addColumn<QString>("kind");
    if (rowInShare(0, 3))
        QTest::newRow("a lost end beside a line emptied") << "lost end";
    if (rowInShare(1, 3))
        QTest::newRow("two runs in USER beside config.tmp") << "two runs";
    if (rowInShare(2, 3))
        QTest::newRow("a silent change, a copy in doubt, a lost end, in every order") << "three copies";
}

void TestLineSweep::twoDamages()
{
    QFETCH(QString, kind);
    const bool all = qgetenv("DVR_SALVAGE_SWEEP") == "all";
    const SweepFile &file = kind == QLatin1String("two runs") ? m_every : m_setup15Off;
    const QByteArray &whole = file.whole;
    QList<FileLine> user;
    for (const FileLine &l : file.lines) {
        if (l.group == "USER" && !l.key.isEmpty())
            user << l;
    }
    QVERIFY(user.size() == m_userOrder.size() && user.last().key == "setup15");
    const int wholeEnd = whole.indexOf("\nwhole=") + 7;
    QVERIFY(wholeEnd > 7);
    // The run from the first byte of a line's value to the end of "whole=".
    const auto lostEnd = [&](const FileLine &l) {
        const int from = l.start + l.key.size() + 1;
        return Damage{Damage::Remove, from, wholeEnd - from, 0};
    };
    const auto emptied = [&](const FileLine &l) { return Damage{Damage::Remove, l.start, l.end - l.start, 0}; };

    // Each start is judged as it is made: the full sweep makes far too
    // many to hold their texts at once.
    int starts = 0;
    int saying = 0;
    Faults f;
    const QtMessageHandler was = qInstallMessageHandler(dropDebug);
    const auto restore = qScopeGuard([was] { qInstallMessageHandler(was); });
    const QSet<QString> &everyUnit = m_everyUnit;
    const auto add = [&](const QByteArray texts[3], const QSet<QString> touched[3], const QString &what) {
        StartCopies copies;
        for (int i = 0; i < 3; ++i) {
            copies.texts[i] = texts[i];
            copies.touched[i] = touched[i];
            // config.tmp, whose name does not tie it to the unit, holds
            // nothing where its DEVICES no longer tells the unit: a line of
            // the unit lost, or an empty line right after its header (the
            // lines after it are no group's: a header stands after an empty
            // line).
            const int devices = texts[i].indexOf("\n[DEVICES]\n");
            const QByteArray lines = texts[i].mid(devices, texts[i].indexOf("\n\n[", devices + 1) - devices + 1);
            if (i == 1 && !texts[i].isNull()
                && (devices < 0 || !lines.contains("\nmodel=DVR-1600HD\n") || !lines.contains("\nvideos=16\n")
                    || lines.startsWith("\n[DEVICES]\n\n")))
                copies.touched[i] = everyUnit;
        }
        ++starts;
        TProperty::Examined found[3];
        QString names[3];
        bool wasWhole = false;
        bool complete = false;
        const QByteArray taken = takeTexts(*m_fx, copies.texts, found, names, &wasWhole, &complete);
        if (!complete)
            ++saying;
        for (int i = 0; i < 3; ++i) {
            if (found[i].otherUnit)
                f.add(&f.other, QStringLiteral("copy %1 is another unit's: ").arg(i) + what);
        }
        judge(file, what, copies, taken, wasWhole, complete, QString(), QList<QByteArray>(), &f);
    };
    if (kind == QLatin1String("lost end")) {
        // The runs from USER's last six lines, and from every 20th; each
        // beside every line emptied in a sample spread over the file.
        for (int u = 0; u < user.size(); ++u) {
            if (!all && u < user.size() - 6 && u % 20 != 0)
                continue;
            const Damage cut = lostEnd(user.at(u));
            const QByteArray cutText = applied(whole, cut);
            const QSet<QString> cutTouched = touchedBy(file, cut, cutText);
            for (int i = 0; i < file.lines.size(); ++i) {
                const FileLine &l = file.lines.at(i);
                if (l.start == l.end || (!all && (i + u) % (u == user.size() - 1 ? 29 : 307) != 0))
                    continue;
                const Damage e = emptied(l);
                const QByteArray emptiedText = applied(whole, e);
                const QByteArray texts[3] = {cutText, emptiedText, QByteArray()};
                const QSet<QString> touched[3] = {cutTouched, touchedBy(file, e, emptiedText), {}};
                add(texts, touched, describe(cut, whole) + QStringLiteral("; config.tmp ") + describe(e, whole));
            }
        }
    } else if (kind == QLatin1String("two runs")) {
        const QSet<QString> motionTouched = touchedRange(file, file.motionFrom, file.motionFrom + kMotionZeroed);
        QVector<int> eqs;
        for (const FileLine &l : user)
            eqs.append(l.start + l.key.size());
        // Each run loses one key line; the pairs of such runs, a sample.
        int k = 0;
        for (int i = 0; i + 1 < eqs.size(); ++i) {
            for (int j = i + 2; j + 1 < eqs.size(); ++j, ++k) {
                if (!all && k % 131 != 0)
                    continue;
                const Damage first{Damage::Remove, eqs.at(i), eqs.at(i + 1) - eqs.at(i), 0};
                const Damage second{Damage::Remove, eqs.at(j), eqs.at(j + 1) - eqs.at(j), 0};
                const QByteArray both = applied(applied(whole, second), first);
                QSet<QString> touched0 = touchedBy(file, first, applied(whole, first));
                touched0 += touchedBy(file, second, applied(whole, second));
                const QByteArray texts[3] = {both, file.motionZeroed, QByteArray()};
                const QSet<QString> touched[3] = {touched0, motionTouched, {}};
                add(texts, touched, describe(first, whole) + QStringLiteral(" and ") + describe(second, whole));
            }
        }
    } else {
        // Account 15's setup right, saved 0, left reading "setup15=1".
        const Damage cut = lostEnd(user.last());
        const QByteArray cutText = applied(whole, cut);
        const QSet<QString> cutTouched = touchedBy(file, cut, cutText);
        // Copies in doubt: a line emptied before another key line of its
        // group, in a few groups.
        QList<Damage> doubts;
        for (const char *key : {"\nname03=", "\nsens05=", "\ndomain=", "\nbri="}) {
            const int at = whole.indexOf(key) + 1;
            QVERIFY2(at > 0, key);
            doubts << Damage{Damage::Remove, at, whole.indexOf('\n', at) - at, 0};
        }
        static const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        int k = 0;
        for (const FileLine &l : user) {
            if (accountOf(l.key) == 0 || !(rightKey(l.key) || l.key.startsWith("camlocal") || l.key.startsWith("camnet")))
                continue;
            for (int at = l.start + l.key.size() + 1; at < l.end; ++at, ++k) {
                if (!all && k % 23 != 0)
                    continue;
                // The flag turned: a silent change, the mark kept.
                const Damage change{Damage::Set, at, 1, char(whole.at(at) == '0' ? '1' : '0')};
                const QByteArray silent = applied(whole, change);
                const QSet<QString> silentTouched = touchedBy(file, change, silent);
                const Damage &doubt = doubts.at(k % doubts.size());
                const QByteArray doubtText = applied(whole, doubt);
                const QSet<QString> doubtTouched = touchedBy(file, doubt, doubtText);
                const QByteArray made[3] = {silent, doubtText, cutText};
                const QSet<QString> madeTouched[3] = {silentTouched, doubtTouched, cutTouched};
                for (const auto &order : orders) {
                    QByteArray texts[3];
                    QSet<QString> touched[3];
                    for (int c = 0; c < 3; ++c) {
                        texts[order[c]] = made[c];
                        touched[order[c]] = madeTouched[c];
                    }
                    add(texts, touched,
                        QStringLiteral("silent %1 in place %2, doubt %3 in place %4, lost end in place %5")
                            .arg(describe(change, whole))
                            .arg(order[0])
                            .arg(describe(doubt, whole))
                            .arg(order[1])
                            .arg(order[2]));
                }
            }
        }
    }
    QVERIFY(starts > 0);
    qInfo("two damages, %s: %d starts, %d saying the settings were damaged; %s", qPrintable(kind),
          starts, saying, f.counts().constData());
    QVERIFY2(f.told.isEmpty(), qPrintable(f.told.join(QLatin1Char('\n'))));
}

DVR_TEST_GUILESS_MAIN(TestLineSweep)
#include "tst_linesweep.moc"
