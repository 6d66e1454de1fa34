// The salvage of a damaged settings copy marked as the unit marked its
// files before the mark carried each group's and each account's own check
// (the mark's count and sum alone), swept over the damages one byte or one
// lost run can do to the user accounts: every single-bit flip, every run of
// 1 to 12 bytes removed across a line end, and every byte of the USER
// header set to NUL, to 0xFF or to the other case.  The damaged file is the
// flash file, examined and merged as the start does it, alone and beside a
// config.tmp damaged in MOTION that holds every account intact.
//
// The whole file's lines are the truth.  An account is touched when a byte
// of one of its lines changed, or a line end beside one, or when the damage
// makes a line name one of its keys.  Then:
// - an account some copy holds untouched comes up with the saved lines;
// - any other account comes up as saved; or from lines in the writer's
//   form, changed only where the copy's damage shows in nothing but its
//   mark's check; or as one that no copy holds whole: a user account with
//   its own id and password lines (as a copy holds both) or closed (both
//   empty), every right 0, every camera and event row all 0, its
//   fingerprint and auto-lock at factory values (no line); the
//   administrator with its password line from a copy, or at the factory
//   password only where no copy holds that line intact; never a user
//   account without an id or a password line (the edition's factory row);
//   each of these but "as saved" with the damage said (a change that only
//   the mark's check shows too);
// - no line that no writer writes is taken (a value with an escape the
//   writers do not write, a right other than 0, 1, true or false), no
//   right is granted that neither the saved nor the factory account holds
//   (but by the only copy whose damage shows in nothing but its mark's
//   check), and no group the unit does not write;
// - where no copy is whole, no password but the saved one, an empty one or
//   one a copy holds for that account, and no right or camera flag above
//   what a copy that holds its line gives (a shorter row gives off past
//   its end);
// - the unit's own flash file is never another unit's.
//
// The rows sweep a sample: the USER header, its first line, the
// administrator's three lines and the line after each, and its last line.
// DVR_SALVAGE_SWEEP=all sweeps every line of USER (a few minutes a row:
// QTEST_FUNCTION_TIMEOUT must allow it).
//
// Regions of the file are swept the same way:
// - the file's end (USER's last three lines, the empty line and the mark)
//   and one edge between two groups (INFOBAR's last two lines, the empty
//   line, MOTION's header and its first line): every single-bit flip and
//   every run of 1 to 16 bytes removed from each of their bytes;
// - every group's header: each byte set to NUL, each bit of its brackets
//   and of its name's first byte flipped, the header lost with its line
//   end;
// - runs from each byte of every group's header to 2 bytes past the end of
//   its first key line, alone and beside a config.tmp damaged away from the
//   groups they touch;
// - runs from each byte of USER's last six lines to each byte of the mark,
//   alone and beside a config.tmp whose mark stands;
// - each byte of USER set to a backslash, each bit of each flag's digits;
// - in a file whose every account is named with ids and passwords holding
//   '=', ';', '"', ']', "[USER]" and a trailing space, and whose values end
//   in ']' and in another group's "[NAME]" (a relay's name, camera titles,
//   the e-mail sender, the DDNS domain, the unit's name), with the
//   device's reports and without them: every bit flipped, every byte set
//   to NUL, every run of 1 to 4 bytes removed and every line emptied, alone,
//   beside a config.tmp damaged elsewhere and beside a whole one (which is
//   taken as it stands: a sample, also where the rest is swept whole); and
//   the headers as above.
// Outside USER the truth is told group by group: a group is touched when a
// byte of its lines changed or a line end beside one.  A damage to the
// empty line before a header, or a run that removes it, touches the line
// before the damage too: nothing tells whether that line lost its end (a
// header, or the mark's keys, right after a key line).  A touched group of
// settings comes up as saved, lost, or (from a copy whose damage shows in
// nothing but its mark's check, or a group in doubt) from its lines, each
// but the first with the damage said.  A copy with no mark
// at all may lose its last line's account (a run into the mark may have
// joined what was left of the end to it), but where a run after "setup15="
// left that line in the writers' form with every key: alone it is taken
// whole as written before the mark, beside a copy whose mark stands it is
// not.  A header lost where the keys after it go on from the group before's
// in the writers' order, and a header damaged into the name of the group
// right before it, cannot be told: judged as such.  The rows sweep a part of
// the damages, spread over the kinds and the bytes (of the kinds at every
// byte, every 97th); DVR_SALVAGE_SWEEP=all sweeps them all (of those, every
// one in USER, DEVICES and the mark, and the same sample elsewhere).  A run
// of one share of the rows (DVR_TEST_PART "k/n") runs the rows dealt to it
// by the damages they sweep, so that the shares take about as long.
#include "iniform.h"
#include "salvagesweep.h"
#include "tproperty_file.h"

#include <QElapsedTimer>
#include <QtTest>

#include "testmain.h"


class TestSalvageSweep : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noOtherGroupWritesUserKeys();
    void sweep_data();
    void sweep();
    void regionSweep_data();
    void regionSweep();

private:
    // Where a line of the whole file's USER starts and where its line end
    // stands.
    struct UserLine {
        QByteArray key;
        int start;
        int end;
    };
    // A whole file swept, where its USER's lines stand, and the copies
    // beside it that hold every account intact.
    struct Reference {
        QByteArray whole;
        QList<UserLine> user;   // USER's header (no key) and key lines
        int userEnd = 0;        // the empty line after USER's last line
        QByteArray motionZeroed;    // zeroed inside MOTION
        QByteArray privateZeroed;   // inside PRIVATE, away from INFOBAR and MOTION
    };
    QList<Damage> damages(bool all) const;
    // The damages of a region of the file: all of them, or a sample.
    QList<Damage> regionDamages(const Reference &ref, const QString &region, bool all) const;
    // No password (`got`, USER's lines taken, by key) but the saved one, an
    // empty one or one of `copies` holds for the account; no right or
    // camera flag of accounts 1 .. 15 above what a copy that holds its line
    // once, in the writers' form, gives (`copyLines`: each copy's
    // userLines()).
    void checkAccounts(const QMap<QByteArray, QByteArray> &got, const QMap<QByteArray, QByteArray> &saved,
                       const QList<QByteArray> &copies, const QList<QHash<QByteArray, QByteArray>> &copyLines,
                       Faults *f, const QString &damage) const;
    // The lines of USER's keys a copy holds, by key (empty for a key there
    // twice), wherever they stand.
    QHash<QByteArray, QByteArray> userLines(const QByteArray &copy) const;
    // No right granted (`got`, USER's lines taken, by key) that neither the
    // saved nor the factory account holds.
    void checkRights(const QMap<QByteArray, QByteArray> &got, const QMap<QByteArray, QByteArray> &saved,
                     Faults *f, const QString &damage) const;
    // The copies beside the flash file: config.tmp as `writeBack` (none
    // when null), no working file; each examined.
    void placeCopies(const QByteArray &writeBack, QString names[3], TProperty::Examined found[3]) const;
    // The flash file `damaged` examined, and merged with the other copies'
    // findings as the start does it: a whole copy is taken as it stands (a
    // lost empty line changes no line), else what the copies hold whole.
    QByteArray take(const QByteArray &damaged, TProperty::Examined found[3], const QString names[3],
                    bool *whole, bool *complete) const;
    // The name of the account or group each line of the whole file counts
    // for (empty: none).
    QString unitOf(const FileLine &line) const;

    void makeReference(Reference *ref, const QByteArray &whole) const;
    // The reference of every account named with ids and passwords that hold
    // '=', ';', '"', ']', "[USER]" and a trailing space, and values that
    // end in ']' and in another group's "[NAME]"; with the device's reports
    // or without them.
    void makeBrackets();
    const Reference &reference(const QString &name) const;

    std::unique_ptr<ConfigFixture> m_fx;
    Reference m_ref;
    Reference m_brackets;
    Reference m_bracketsNoReports;
    QVector<QByteArray> m_keys[PROP_MAX_USER];  // each account's keys that count
    QSet<QByteArray> m_userKeys;                // every key of USER
    QVector<QByteArray> m_userOrder;            // every key of USER, in the writers' order
    QMap<QByteArray, QByteArray> m_factoryUser;     // USER's lines as a first start writes them
};

void TestSalvageSweep::initTestCase()
{
    m_fx.reset(new ConfigFixture);
    boot(*m_fx);
    saveTimeZones();
    g_config->save(IDX_PROP_ALL);
    QSet<QByteArray> anyUserKey;
    for (const QByteArray &line : readAllText(m_fx->path(ConfigFixture::kWork)).split('\n')) {
        if (line.contains('=') && accountOf(line.left(line.indexOf('='))) >= 0)
            anyUserKey.insert(line.left(line.indexOf('=')));
    }
    m_factoryUser = readTaken(readAllText(m_fx->path(ConfigFixture::kWork)), anyUserKey).user;
    QVERIFY(m_factoryUser.value("setup15") == "setup15=0");
    // Every account with a name and a password; the administrator and
    // account 1 with a fingerprint text the writer quotes, and values with
    // the bytes one bit away from a line break ('J' and '*').  The
    // administrator's password ends in 'L', one bit away from a backslash;
    // names and passwords hold the writer's escapes unquoted (a quote, a
    // backslash, a Latin-1 byte); account 15 alone has the setup right, on
    // the last line before the mark.
    PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    for (int j = 0; j < PROP_MAX_USER; ++j) {
        UserRecord &u = users->users[j];
        if (j > 0)
            qstrncpy(u.id, QByteArray("user J").append(QByteArray::number(j)).constData(), sizeof u.id);
        qstrncpy(u.pw, j == 0 ? "4321L" : QByteArray("p*").append(QByteArray::number(100 + j)).constData(), sizeof u.pw);
        u.autolock = 5 + j;
        u.setup = j == 15 ? 1 : 0;
    }
    qstrncpy(users->users[0].fp, "A1,B2", sizeof(UserRecord::fp));
    qstrncpy(users->users[1].fp, "J\"3\", 4", sizeof(UserRecord::fp));
    qstrncpy(users->users[1].pw, "p*\"1\"\\\xe9" "1", sizeof(UserRecord::pw));
    qstrncpy(users->users[2].id, "J*2 \"x\"", sizeof(UserRecord::id));
    qstrncpy(users->users[3].id, "back\\7", sizeof(UserRecord::id));
    qstrncpy(users->users[4].pw, "\"104\"", sizeof(UserRecord::pw));
    // The time zones the device reports, whose group the unit writes before
    // USER.
    saveTimeZones();
    g_config->save(IDX_PROP_ALL);
    // As marked before the mark carried the checks of the groups and
    // accounts: the rulings for such copies.
    const QByteArray checked = readAllText(m_fx->path(ConfigFixture::kWork));
    QVERIFY(marksGroups(checked));
    const QByteArray whole = withoutGroupChecks(checked);
    QVERIFY(endsWithMark(whole) && !marksGroups(whole));
    QVERIFY(whole.contains("\npw00=4321L\n") && whole.contains("\nfp01=\"J\\\"3\\\", 4\"\n"));
    QVERIFY(whole.contains("\npw01=p*\\\"1\\\"\\\\\\xe9\\x31\n"));
    QVERIFY(whole.contains("\nid02=J*2 \\\"x\\\"\n") && whole.contains("\nid03=back\\\\7\n")
            && whole.contains("\npw04=\\\"104\\\"\n"));
    QVERIFY(whole.contains("\nsetup14=0\nsetup15=1\n\n[zzEND]\n"));
    QCOMPARE(whole.indexOf("\n[", whole.indexOf("\n[TIMEZONE]\n") + 1), whole.indexOf("\n[USER]\n"));

    makeReference(&m_ref, whole);
    if (QTest::currentTestFailed())
        return;
    // The administrator's keys that count are those its loader takes from
    // the file; every other account's are all its keys.
    for (int i = 1; i < m_ref.user.size(); ++i) {
        const QByteArray &k = m_ref.user.at(i).key;
        const int account = accountOf(k);
        QVERIFY2(account >= 0, k.constData());
        if (account > 0 || k == "autolock00" || k == "fp00" || k == "pw00")
            m_keys[account].append(k);
        m_userKeys.insert(k);
    }
    m_userOrder = m_userKeys.values().toVector();
    std::sort(m_userOrder.begin(), m_userOrder.end());
    QCOMPARE(m_keys[0].size(), 3);
    QCOMPARE(m_keys[1].size(), 15);
    QCOMPARE(m_ref.user.size(), 1 + 16 * m_keys[1].size());

    makeBrackets();
}

void TestSalvageSweep::makeReference(Reference *ref, const QByteArray &whole) const
{
    ref->whole = whole;
    const int header = whole.indexOf("\n[USER]\n") + 1;
    QVERIFY(header > 0);
    ref->user.append(UserLine{QByteArray(), header, header + 6});
    for (int pos = header + 7; pos < whole.size() && whole.at(pos) != '\n';) {
        const int end = whole.indexOf('\n', pos);
        const QByteArray line = whole.mid(pos, end - pos);
        ref->user.append(UserLine{line.left(line.indexOf('=')), pos, end});
        pos = end + 1;
    }
    ref->userEnd = ref->user.last().end + 1;
    QCOMPARE(whole.mid(ref->userEnd, 9), QByteArray("\n[zzEND]\n"));
    // A copy whose every account is intact, and whose damage lies before
    // USER.
    ref->motionZeroed = whole;
    const int motion = whole.indexOf("\n[MOTION]\n") + 200;
    QVERIFY(motion > 200 && whole.indexOf("\n[", motion) > motion + 4096);
    ref->motionZeroed.replace(motion, 4096, QByteArray(4096, '\0'));
    // And one whose damage lies in PRIVATE, away from INFOBAR and MOTION.
    ref->privateZeroed = whole;
    const int privateAt = whole.indexOf("\n[PRIVATE]\n") + 200;
    QVERIFY(privateAt > 200 && whole.indexOf("\n[", privateAt) > privateAt + 1024);
    ref->privateZeroed.replace(privateAt, 1024, QByteArray(1024, '\0'));
}

void TestSalvageSweep::makeBrackets()
{
    const QByteArray every = bracketsFile(*m_fx);
    QVERIFY(holdsBrackets(every, true));
    makeReference(&m_brackets, every);
    const QByteArray noReports = withoutReports(every);
    QVERIFY(holdsBrackets(noReports, false));
    makeReference(&m_bracketsNoReports, noReports);
    // Every account's keys as in the other reference.
    for (const Reference *ref : {&m_brackets, &m_bracketsNoReports}) {
        QCOMPARE(ref->user.size(), m_ref.user.size());
        for (int i = 0; i < ref->user.size(); ++i)
            QCOMPARE(ref->user.at(i).key, m_ref.user.at(i).key);
    }
}

const TestSalvageSweep::Reference &TestSalvageSweep::reference(const QString &name) const
{
    if (name == QLatin1String("brackets"))
        return m_brackets;
    if (name == QLatin1String("brackets without the reports"))
        return m_bracketsNoReports;
    return m_ref;
}

// USER's keys are told by their form wherever they stand: no other group
// of a full file writes a key that is a USER name with two digits.
void TestSalvageSweep::noOtherGroupWritesUserKeys()
{
    // Every group, the device's reports with as many entries as they hold.
    const QString file = m_fx->path("/tmp/every-group.conf");
    const PropDevices dev = ConfigFixture::devices16();
    const PropDefault def{};
    {
        TProperty p(file, &dev, &def);
        p.m_timezone.cnt = PROP_MAX_TIMEZONE;
        p.save(IDX_PROP_ALL);
        for (int idx = IDX_PROP_DEVICES; idx <= IDX_PROP_DALCAPS; ++idx)
            p.save(idx);
    }
    // Every name with every two digits, accounts past the unit's too.
    QSet<QByteArray> userForm;
    for (const QByteArray &k : qAsConst(m_userKeys)) {
        for (int n = 0; n < 100; ++n)
            userForm.insert(k.left(k.size() - 2) + QByteArray::number(n).rightJustified(2, '0'));
    }
    const Taken t = readTaken(readAllText(file), userForm);
    QVERIFY2(t.strays.isEmpty(), qPrintable(QString::fromLatin1(t.strays.join('\n'))));
    qInfo("%d keys outside USER", t.others);
    QVERIFY(t.others > 2500);
}

QList<Damage> TestSalvageSweep::damages(bool all) const
{
    QSet<QByteArray> sample;
    if (!all)
        sample << QByteArray() << "autolock00" << "autolock01" << "fp00" << "fp01" << "pw00" << "pw01"
               << m_ref.user.last().key;
    QList<Damage> out;
    for (const UserLine &l : m_ref.user) {
        if (!all && !sample.contains(l.key))
            continue;
        // Each bit of its bytes and of its line end.
        for (int at = l.start; at <= l.end; ++at) {
            for (int bit = 0; bit < 8; ++bit)
                out.append(Damage{Damage::Flip, at, 1, char(1 << bit)});
        }
        // Each run across its line end; the empty line after USER is left
        // out.
        for (int n = 1; n <= 12; ++n) {
            for (int at = l.end - n + 1; at <= l.end; ++at) {
                if (at + n <= m_ref.userEnd)
                    out.append(Damage{Damage::Remove, at, n, 0});
            }
        }
    }
    // Each byte of the header to NUL, to 0xFF, and to the other case.
    const UserLine &header = m_ref.user.first();
    for (int at = header.start; at < header.end; ++at) {
        out.append(Damage{Damage::Set, at, 1, '\0'});
        out.append(Damage{Damage::Set, at, 1, '\xff'});
        const char c = m_ref.whole.at(at);
        if (QChar::fromLatin1(c).isLetter())
            out.append(Damage{Damage::Set, at, 1, char(c ^ 0x20)});
    }
    return out;
}

namespace {

// Whether `damaged` holds DEVICES's model or camera count line once, in the
// writers' form, with another value than `whole`, and not right before a
// header (a line whose end may have been lost with the empty line, which
// the salvage reads as damaged).
bool devicesChanged(const QByteArray &whole, const QByteArray &damaged)
{
    const QByteArray header = "\n[DEVICES]\n";
    const int from = damaged.indexOf(header);
    const int to = damaged.indexOf("\n[", from + 1);
    if (from < 0 || to < 0)
        return false;
    const QByteArray lines = damaged.mid(from + header.size() - 1, to + 1 - (from + header.size() - 1));
    for (const char *name : {"model", "videos"}) {
        const QByteArray key(name);
        const int at = lines.indexOf('\n' + key + '=');
        if (at < 0 || lines.indexOf('\n' + key + '=', at + 1) >= 0)
            continue;
        const QByteArray line = lineHolding(lines, at + 1);
        if (at + 1 + line.size() == lines.size() - 1)
            continue;
        if (writersForm(line) && line != lineOfKey(whole.mid(whole.indexOf(header)), key))
            return true;
    }
    return false;
}

} // namespace

void TestSalvageSweep::sweep_data()
{
    QTest::addColumn<bool>("beside");
    if (rowInShare(0, 2))
        QTest::newRow("alone") << false;
    if (rowInShare(1, 2))
        QTest::newRow("beside a config.tmp damaged in MOTION") << true;
}

void TestSalvageSweep::sweep()
{
    QFETCH(bool, beside);
    const bool all = qgetenv("DVR_SALVAGE_SWEEP") == "all";
    const QList<Damage> list = damages(all);
    QString names[3];
    TProperty::Examined found[3];
    const QByteArray writeBack = beside ? m_ref.motionZeroed : QByteArray();
    placeCopies(writeBack, names, found);
    if (QTest::currentTestFailed())
        return;
    const QMap<QByteArray, QByteArray> saved = readTaken(m_ref.whole, m_userKeys).user;
    const QSet<QByteArray> written = unitGroups();
    const QHash<QByteArray, QByteArray> writeBackLines = userLines(writeBack);
    Faults f;
    const QtMessageHandler was = qInstallMessageHandler(dropDebug);
    for (const Damage &d : list) {
        const QByteArray damaged = applied(m_ref.whole, d);
        bool whole = false;
        bool complete = false;
        const QByteArray taken = take(damaged, found, names, &whole, &complete);
        const Taken t = readTaken(taken, m_userKeys);
        const QMap<QByteArray, QByteArray> &got = t.user;
        checkGroups(t, written, &f, describe(d, m_ref.whole));
        if (found[0].otherUnit)
            f.add(&f.other, QStringLiteral("the flash file is another unit's: ") + describe(d, m_ref.whole));
        // Only the copy whose damage shows in nothing but its mark's check,
        // taken as the only one, may grant a right no account held.
        if (beside || !found[0].checkOnly || whole)
            checkRights(got, saved, &f, describe(d, m_ref.whole));
        if (!whole)
            checkAccounts(got, saved, {damaged, writeBack}, {userLines(damaged), writeBackLines}, &f,
                          describe(d, m_ref.whole));

        // Which accounts the damage touched.
        const int from = d.at;
        const int to = d.at + (d.kind == Damage::Remove ? d.size : 1);
        const QList<QByteArray> changed = changedLines(damaged, d);
        bool touched[PROP_MAX_USER] = {};
        for (const UserLine &l : m_ref.user) {
            const int account = accountOf(l.key);
            if (account >= 0 && m_keys[account].contains(l.key) && from <= l.end && to > l.start - 1)
                touched[account] = true;
        }
        for (int a = 0; a < PROP_MAX_USER; ++a) {
            for (const QByteArray &k : m_keys[a]) {
                for (const QByteArray &line : changed)
                    touched[a] = touched[a] || line.startsWith(k);
            }
        }
        const int beforeLacking = accountBeforeLacking(damaged, m_userOrder, m_ref.user.first().start - (d.kind == Damage::Remove ? d.size : 0));
        if (beforeLacking >= 0)
            touched[beforeLacking] = true;

        for (auto it = got.cbegin(); it != got.cend(); ++it) {
            if (!writersForm(it.value()) || !m_userKeys.contains(it.key())) {
                f.add(&f.notWritersForm, QStringLiteral("line \"%1\" taken: ").arg(QString::fromLatin1(it.value()))
                                             + describe(d, m_ref.whole));
            }
        }
        for (int a = 0; a < PROP_MAX_USER; ++a) {
            int present = 0;
            bool same = true;
            for (const QByteArray &k : m_keys[a]) {
                const auto line = got.constFind(k);
                if (line == got.cend())
                    continue;
                ++present;
                same = same
                       && (*line == saved.value(k)
                           || (!complete && loweredToCopies(*line, saved.value(k), {damaged, writeBack})));
            }
            const auto what = [&](const QString &how) {
                return QStringLiteral("%1, account %2: ").arg(how).arg(a) + describe(d, m_ref.whole);
            };
            const bool takenWhole = present == m_keys[a].size();
            if (!touched[a] || beside) {
                if (!takenWhole || !same)
                    f.add(&f.untouchedLost, what(QStringLiteral("untouched, not as saved")));
            } else if (takenWhole && same) {
                continue;
            } else if (takenWhole && !found[0].checkOnly) {
                f.add(&f.changedFromPlaced, what(QStringLiteral("changed, from a copy whose damage shows")));
            } else if (complete && !whole) {
                // A change that only the mark's check shows is taken, and
                // the start says so.
                f.add(&f.unsaid, what(QStringLiteral("not as saved, the start saying nothing")));
            } else if (!takenWhole) {
                // No copy holds it whole: closed, or with its own log-in
                // and every flag off; the administrator's password from
                // its intact line.
                const QString wrong = notWholeFault(got, a, m_keys[a], {damaged, writeBack}, ConfigFixture::devices16().videos);
                if (!wrong.isEmpty())
                    f.add(&f.other, what(wrong));
                else if (a == 0 && !got.contains("pw00") && adminPasswordIntact(m_ref.whole, d, damaged))
                    f.add(&f.other, what(QStringLiteral("the factory password, pw00 intact")));
            }
        }
    }
    qInstallMessageHandler(was);
    qInfo("salvage sweep %s: %d damages; untouched accounts %s", beside ? "beside config.tmp" : "alone",
          int(list.size()), f.counts().constData());
    QVERIFY2(f.told.isEmpty(), qPrintable(f.told.join(QLatin1Char('\n'))));
}

void TestSalvageSweep::placeCopies(const QByteArray &writeBack, QString names[3],
                                   TProperty::Examined found[3]) const
{
    ::placeCopies(*m_fx, writeBack, names, found);
    const bool whole = writeBack == m_ref.whole || writeBack == m_brackets.whole
                       || writeBack == m_bracketsNoReports.whole;
    QCOMPARE(found[1].check, writeBack.isNull() ? TProperty::FileMissing
                             : whole            ? TProperty::FileWhole
                                                : TProperty::FileDamaged);
}

QByteArray TestSalvageSweep::take(const QByteArray &damaged, TProperty::Examined found[3], const QString names[3],
                                  bool *whole, bool *complete) const
{
    return takeCopies(damaged, found, names, whole, complete);
}

QString TestSalvageSweep::unitOf(const FileLine &line) const
{
    if (line.group == "zzEND" || (line.key.isEmpty() && line.start == line.end))
        return QString();
    if (line.group != "USER")
        return QString::fromLatin1(line.group);
    const int account = accountOf(line.key);
    return account >= 0 && m_keys[account].contains(line.key) ? QStringLiteral("account %1").arg(account) : QString();
}

void TestSalvageSweep::regionSweep_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<QString>("reference");     // empty: the file with the accounts' escapes
    QTest::addColumn<bool>("besideWhole");      // config.tmp whole
    struct Row {
        QString name;
        QString region;
        bool beside;
        QString reference;
        bool besideWhole;
    };
    QVector<Row> rows{
        {"the file's end, alone", "end", false, {}, false},
        {"the file's end, beside a config.tmp damaged in MOTION", "end", true, {}, false},
        {"INFOBAR to MOTION, alone", "edge", false, {}, false},
        {"INFOBAR to MOTION, beside a config.tmp damaged in PRIVATE", "edge", true, {}, false},
        // Every group's header: each byte to NUL, each bit of its
        // brackets and of its name's first byte, the header lost with its
        // line end.
        {"every header, alone", "headers", false, {}, false},
        // Runs from each byte of every group's header to 2 bytes past its
        // first key line, beside a config.tmp damaged away from the groups
        // they touch.
        {"runs from every header, alone", "header runs", false, {}, false},
        {"runs from every header, beside config.tmp", "header runs", true, {}, false},
        // Runs from USER's last six lines into the mark, beside a
        // config.tmp damaged in MOTION, whose mark stands.
        {"runs into the mark, alone", "mark", false, {}, false},
        {"runs into the mark, beside a config.tmp damaged in MOTION", "mark", true, {}, false},
        // Each byte of USER set to a backslash, each bit of each flag's
        // digits.
        {"flags and escapes in USER, alone", "flags", false, {}, false},
    };
    // The files with values that end in ']' and in another group's
    // "[NAME]", with the device's reports and without them: every 97th
    // damage of each kind over the whole file (with DVR_SALVAGE_SWEEP=all,
    // every one over USER, DEVICES and the mark besides), alone, beside a
    // config.tmp damaged in MOTION (in PRIVATE near MOTION), beside a whole
    // config.tmp.
    for (const char *reference : {"brackets", "brackets without the reports"}) {
        for (const char *kind : {"bit flips", "NULs", "runs of 1 to 4 bytes", "lines emptied"}) {
            const QString name = QStringLiteral("%1, %2").arg(QLatin1String(kind), QLatin1String(reference));
            rows.append({name + QStringLiteral(", alone"), kind, false, reference, false});
            rows.append({name + QStringLiteral(", beside config.tmp"), kind, true, reference, false});
            rows.append({name + QStringLiteral(", beside a whole config.tmp"), kind, true, reference, true});
        }
    }
    // The headers of those files: each byte to NUL, each bit of the
    // brackets and of the name's first byte, each header lost; runs from
    // each header into its first line.
    for (const char *reference : {"brackets", "brackets without the reports"}) {
        rows.append({QStringLiteral("every header, %1, alone").arg(QLatin1String(reference)), "headers", false,
                     reference, false});
        rows.append({QStringLiteral("runs from every header, %1, alone").arg(QLatin1String(reference)), "header runs",
                     false, reference, false});
        rows.append({QStringLiteral("runs from every header, %1, beside config.tmp").arg(QLatin1String(reference)),
                     "header runs", true, reference, false});
    }
    // The shares by the damages each row sweeps.
    const bool all = qgetenv("DVR_SALVAGE_SWEEP") == "all";
    QVector<qint64> costs;
    for (const Row &r : qAsConst(rows))
        costs.append(regionDamages(reference(r.reference), r.region, all && !r.besideWhole).size());
    const QVector<bool> mine = rowsInShare(costs);
    for (int i = 0; i < rows.size(); ++i) {
        const Row &r = rows.at(i);
        if (mine.at(i))
            QTest::newRow(qPrintable(r.name)) << r.region << r.beside << r.reference << r.besideWhole;
    }
}

QList<Damage> TestSalvageSweep::regionDamages(const Reference &ref, const QString &region, bool all) const
{
    const QList<FileLine> lines = linesOf(ref.whole);
    QList<Damage> list;
    if (region == QLatin1String("bit flips") || region == QLatin1String("NULs")
        || region == QLatin1String("runs of 1 to 4 bytes") || region == QLatin1String("lines emptied")) {
        // Every 97th of the kind over the whole file; with `all`, every
        // one that starts in USER, DEVICES or the mark too.
        QVector<QPair<int, int>> every;
        for (const char *g : {"DEVICES", "USER", "zzEND"}) {
            const int from = ref.whole.indexOf(QByteArray("\n[") + g + "]\n") + 1;
            const int next = ref.whole.indexOf("\n[", from + 1);
            every.append(qMakePair(from, next < 0 ? ref.whole.size() : next + 1));
        }
        int n = 0;
        const auto add = [&](const Damage &d) {
            bool inEvery = false;
            for (const auto &r : qAsConst(every))
                inEvery = inEvery || (d.at >= r.first && d.at < r.second);
            if ((all && inEvery) || n % 97 == 0)
                list.append(d);
            ++n;
        };
        for (int at = 0; at < ref.whole.size(); ++at) {
            if (region == QLatin1String("bit flips")) {
                for (int bit = 0; bit < 8; ++bit)
                    add(Damage{Damage::Flip, at, 1, char(1 << bit)});
            } else if (region == QLatin1String("NULs")) {
                add(Damage{Damage::Set, at, 1, '\0'});
            } else if (region == QLatin1String("runs of 1 to 4 bytes")) {
                for (int size = 1; size <= 4 && at + size <= ref.whole.size(); ++size)
                    add(Damage{Damage::Remove, at, size, 0});
            } else if (ref.whole.at(at) != '\n' && (at == 0 || ref.whole.at(at - 1) == '\n')) {
                // The line from here emptied, its line end kept.
                add(Damage{Damage::Remove, at, ref.whole.indexOf('\n', at) - at, 0});
            }
        }
        return list;
    }
    // A part of each kind at each byte: every `stride`-th damage, from an
    // offset that moves with the byte.
    int stride = 1;
    int k = 0;
    int at = 0;
    const auto add = [&](const Damage &d) {
        if (all || (k + at) % stride == 0)
            list.append(d);
        ++k;
    };
    if (region == QLatin1String("end") || region == QLatin1String("edge")) {
        // Every bit flip and every run of 1 to 16 bytes from each byte.
        int from = 0;
        int to = 0;
        if (region == QLatin1String("end")) {
            from = ref.user.at(ref.user.size() - 3).start;
            to = ref.whole.size();
        } else {
            int motion = -1;
            for (int i = 0; motion < 0 && i < lines.size(); ++i) {
                if (lines.at(i).group == "MOTION")
                    motion = i;
            }
            from = lines.at(motion - 3).start;
            to = lines.at(motion + 1).end + 1;
        }
        stride = 3;
        for (at = from; at < to; ++at) {
            k = 0;
            for (int bit = 0; bit < 8; ++bit)
                add(Damage{Damage::Flip, at, 1, char(1 << bit)});
            for (int n = 1; n <= 16 && at + n <= ref.whole.size(); ++n)
                add(Damage{Damage::Remove, at, n, 0});
        }
    } else if (region == QLatin1String("headers")) {
        stride = 3;
        for (const FileLine &l : lines) {
            if (!l.key.isEmpty() || l.start == l.end)
                continue;
            for (int b = l.start; b < l.end; ++b)
                add(Damage{Damage::Set, b, 1, '\0'});
            // The brackets, and the name's first byte: another group's
            // name, or one the unit does not write.
            for (int b : {l.start, l.end - 1, l.start + 1}) {
                for (int bit = 0; bit < 8; ++bit)
                    add(Damage{Damage::Flip, b, 1, char(1 << bit)});
            }
            add(Damage{Damage::Remove, l.start, l.end + 1 - l.start, 0});
        }
    } else if (region == QLatin1String("header runs")) {
        stride = 55;
        for (int i = 0; i + 1 < lines.size(); ++i) {
            const FileLine &l = lines.at(i);
            if (!l.key.isEmpty() || l.start == l.end || lines.at(i + 1).key.isEmpty())
                continue;
            const int reach = qMin(lines.at(i + 1).end + 2, ref.whole.size());
            for (at = l.start; at <= l.end; ++at) {
                for (int n = 1; at + n <= reach; ++n)
                    add(Damage{Damage::Remove, at, n, 0});
            }
        }
    } else if (region == QLatin1String("mark")) {
        stride = 21;
        const int mark = ref.whole.indexOf("\n[zzEND]\n") + 1;
        for (at = ref.user.at(ref.user.size() - 6).start; at < ref.userEnd; ++at) {
            k = 0;
            for (int last = mark; last < ref.whole.size(); ++last)
                add(Damage{Damage::Remove, at, last + 1 - at, 0});
        }
    } else if (region == QLatin1String("flags")) {
        stride = 60;
        for (at = ref.user.first().start; at < ref.userEnd; ++at) {
            k = 0;
            if (ref.whole.at(at) != '\\')
                add(Damage{Damage::Set, at, 1, '\\'});
        }
        for (const UserLine &l : ref.user) {
            static const char *const rows[] = {"camlocal", "camnet", "evtsensor", "evtmotion", "evttxtin"};
            bool flags = rightKey(l.key);
            for (const char *row : rows)
                flags = flags || l.key.startsWith(row);
            if (!flags)
                continue;
            for (at = l.start + l.key.size() + 1; at < l.end; ++at) {
                k = 0;
                for (int bit = 0; bit < 8; ++bit)
                    add(Damage{Damage::Flip, at, 1, char(1 << bit)});
            }
        }
    }
    return list;
}

void TestSalvageSweep::regionSweep()
{
    QFETCH(QString, region);
    QFETCH(bool, beside);
    QFETCH(QString, reference);
    QFETCH(bool, besideWhole);
    const Reference &ref = this->reference(reference);
    const bool all = qgetenv("DVR_SALVAGE_SWEEP") == "all";
    const QList<FileLine> lines = linesOf(ref.whole);
    // Every line the writer writes is in the writer's form.
    for (const FileLine &l : lines) {
        const QByteArray line = ref.whole.mid(l.start, l.end - l.start);
        QVERIFY2(l.key.isEmpty() || writersForm(line), line.constData());
    }
    // Beside a whole config.tmp, which is taken as it stands, a sample.
    const QList<Damage> list = regionDamages(ref, region, all && !besideWhole);
    QVERIFY(!list.isEmpty());

    // The copies beside: config.tmp damaged in MOTION, or in PRIVATE where
    // a damage falls near MOTION (from INFOBAR's header to NETCONTROL's);
    // or whole.
    QString names[3];
    TProperty::Examined foundMotion[3];
    TProperty::Examined foundPrivate[3];
    placeCopies(besideWhole ? ref.whole : beside ? ref.privateZeroed : QByteArray(), names, foundPrivate);
    placeCopies(besideWhole ? ref.whole : beside ? ref.motionZeroed : QByteArray(), names, foundMotion);
    if (QTest::currentTestFailed())
        return;
    const int nearMotionFrom = ref.whole.indexOf("\n[INFOBAR]\n");
    const int nearMotionTo = ref.whole.indexOf("\n[NETCONTROL]\n");
    QVERIFY(nearMotionFrom > 0 && nearMotionTo > nearMotionFrom);
    const Taken saved = readTaken(ref.whole, m_userKeys);
    const QSet<QByteArray> written = unitGroups();
    // The groups whose loss the merge reports: those a full save writes but
    // DEFAULT, which the unit makes afresh at each start.
    QSet<QByteArray> fullSave;
    for (int i = 0; i < SettingsFile::kFullSaveCount; ++i) {
        if (SettingsFile::kFullSave[i] != IDX_PROP_DEFAULT)
            fullSave.insert(TProperty::groupName(SettingsFile::kFullSave[i]));
    }
    // The groups of settings: those and PRESET and SEARCHOPT, and the
    // accounts (the unit makes DEVICES, DEFAULT and the device's reports
    // afresh at each start).
    QSet<QByteArray> settings = fullSave;
    settings << TProperty::groupName(IDX_PROP_PRESET) << TProperty::groupName(IDX_PROP_SEARCHOPT);
    for (int a = 0; a < PROP_MAX_USER; ++a)
        settings << QStringLiteral("account %1").arg(a).toLatin1();
    int markHeader = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).group == "zzEND" && lines.at(i).key.isEmpty() && lines.at(i).start < lines.at(i).end)
            markHeader = i;
    }
    QVERIFY(markHeader > 2);
    QVector<QString> units;
    for (const FileLine &l : lines)
        units.append(unitOf(l));
    // The lines that start at a header, by where they start.
    QHash<int, int> headerAt;
    for (int i = 1; i < markHeader; ++i) {
        if (lines.at(i).key.isEmpty() && lines.at(i).start < lines.at(i).end)
            headerAt.insert(lines.at(i).start, i);
    }
    const UserLine &setup15 = ref.user.last();
    QCOMPARE(setup15.key, QByteArray("setup15"));

    // The lines of USER's keys each copy beside holds.
    const QHash<QByteArray, QByteArray> wholeLines = userLines(ref.whole);
    const QHash<QByteArray, QByteArray> motionLines = userLines(ref.motionZeroed);
    const QHash<QByteArray, QByteArray> privateLines = userLines(ref.privateZeroed);
    QElapsedTimer timer;
    timer.start();
    int saying = 0;             // starts that say the settings were damaged
    int devicesLeft = 0;        // damages that change DEVICES's model or camera count
    int unmarkedLeft = 0;       // damages that leave none of the mark's keys
    int orderLeft = 0;          // headers lost where the keys after go on in order
    int takenWhole = 0;         // copies taken whole as one written before the mark
    Faults f;
    const QtMessageHandler was = qInstallMessageHandler(dropDebug);
    for (const Damage &d : list) {
        const QByteArray damaged = applied(ref.whole, d);
        TProperty::Examined *found =
            beside && d.at >= nearMotionFrom && d.at < nearMotionTo ? foundPrivate : foundMotion;
        // A copy with neither the mark's header nor any of its keys.  Its
        // last line, a key line, may be joined to what was left of the end:
        // its unit may be lost (beside, another copy holds it).  Where a run
        // starting after "setup15=" left that line in the writers' form with
        // every key, nothing tells it alone from a file written before the
        // mark: it is taken whole, the line as the run left it.
        const bool unmarked = !damaged.contains("\n[zzEND]\n") && !holdsMarkKeys(damaged, 0)
                              && !damaged.startsWith("count=") && !damaged.startsWith("sum=")
                              && !damaged.startsWith("whole=");
        QString lastUnit;
        bool cannotTell = false;
        if (unmarked) {
            ++unmarkedLeft;
            const QList<FileLine> left = linesOf(damaged);
            int i = left.size() - 1;
            while (i > 0 && left.at(i).start == left.at(i).end)
                --i;
            const FileLine &lastLine = left.at(i);
            const QByteArray text = damaged.mid(lastLine.start, lastLine.end - lastLine.start);
            const int account = accountOf(lastLine.key);
            if (lastLine.end < damaged.size() && text.contains('=') && account >= 0
                && m_keys[account].contains(lastLine.key))
                lastUnit = QStringLiteral("account %1").arg(account);
            bool everyKey = true;
            for (const QByteArray &k : qAsConst(m_userKeys))
                everyKey = everyKey && damaged.contains('\n' + k + '=');
            cannotTell = d.kind == Damage::Remove && d.at > setup15.start + setup15.key.size() && everyKey
                         && lastUnit == QLatin1String("account 15") && writersForm(text);
        }
        // A header lost whole, where the key line now after the empty line
        // goes on from the group before's last in the writers' order, reads
        // as lines lost inside that group (the copy scans clean: only its
        // mark's check shows the damage).  Which it was cannot be told: the
        // group before takes the lost group's lines after its own, of keys it
        // does not write (its loader reads none of them, and its next save
        // drops them), and the lost group comes up at its factory values.
        QByteArray absorbing;   // the group before
        QByteArray absorbed;    // the lines it takes
        const auto header = headerAt.constFind(d.at);
        if (d.kind == Damage::Remove && header != headerAt.cend() && d.at + d.size >= lines.at(*header).end
            && *header >= 2 && !lines.at(*header - 2).key.isEmpty()) {
            // The first line the run left after the empty line.
            int next = d.at;
            while (next < damaged.size() && damaged.at(next) == '\n')
                ++next;
            const QByteArray line = lineHolding(damaged, next);
            const FileLine &before = lines.at(*header - 2);
            const int eq = line.indexOf('=');
            if (eq > 0 && !line.startsWith('[')
                && Ini::compareKeys(line.constData(), eq, before.key.constData(), before.key.size()) > 0) {
                ++orderLeft;
                absorbing = before.group;
                absorbed = damaged.mid(next, damaged.indexOf("\n\n[", next) + 1 - next);
            }
        }
        // A header damaged into the name of the group right before it:
        // which of the two is right cannot be told by the writers' order,
        // and neither is taken.
        QSet<QString> twice;
        {
            QByteArray before;
            for (int at = damaged.startsWith('[') ? 0 : damaged.indexOf("\n[") + 1; at > 0 || at == 0;) {
                const QByteArray text = lineHolding(damaged, at);
                if (text.endsWith(']')) {
                    if (text == before)
                        twice.insert(QString::fromLatin1(text.mid(1, text.size() - 2)));
                    before = text;
                }
                const int next = damaged.indexOf("\n[", at + 1);
                at = next < 0 ? -1 : next + 1;
            }
        }
        bool whole = false;
        bool complete = false;
        const QByteArray taken = take(damaged, found, names, &whole, &complete);
        const Taken t = readTaken(taken, m_userKeys);
        saying += !whole && !complete ? 1 : 0;

        // What the damage touched.
        const int first = d.at;
        const int last = d.at + (d.kind == Damage::Remove ? d.size : 1);
        QSet<QString> touched;
        for (int i = 0; i < lines.size(); ++i) {
            const FileLine &l = lines.at(i);
            if (first <= l.end && last > l.start - 1)
                touched.insert(units.at(i));
            // The empty line before a header: a damage to it, or a run that
            // starts in it, touches the line before it.
            if (i > 0 && l.start == l.end && i + 1 < lines.size() && lines.at(i + 1).key.isEmpty()
                && first == l.start)
                touched.insert(units.at(i - 1));
        }
        // A run that removes the empty line before a header leaves the line
        // before the run right before what is left of that header: nothing
        // tells whether that line lost its end too (the mark's header lost,
        // a header with a key line right before it).
        if (d.kind == Damage::Remove && first > 0) {
            for (int i = 1; i + 1 < lines.size(); ++i) {
                const FileLine &l = lines.at(i);
                if (l.start == l.end && lines.at(i + 1).key.isEmpty() && first < l.start && last > l.start) {
                    for (int j = 0; j < lines.size(); ++j) {
                        if (lines.at(j).start <= first - 1 && first - 1 <= lines.at(j).end)
                            touched.insert(units.at(j));
                    }
                }
            }
        }
        QList<QByteArray> changed = changedLines(damaged, d);
        // The mark's keys outside its header: the key line right before the
        // first of them cannot be told from one a run joined to them.
        if (!damaged.contains("\n[zzEND]\n")) {
            const QList<FileLine> left = linesOf(damaged);
            for (int i = 1; i < left.size(); ++i) {
                const QByteArray text = damaged.mid(left.at(i).start, left.at(i).end - left.at(i).start);
                if (text.startsWith("count=") || text.startsWith("sum=") || text.startsWith("whole=")) {
                    changed << damaged.mid(left.at(i - 1).start, left.at(i - 1).end - left.at(i - 1).start);
                    break;
                }
            }
        }
        for (const QByteArray &line : qAsConst(changed)) {
            for (int a = 0; a < PROP_MAX_USER; ++a) {
                for (const QByteArray &k : m_keys[a]) {
                    if (line.startsWith(k))
                        touched.insert(QStringLiteral("account %1").arg(a));
                }
            }
        }
        const int beforeLacking = accountBeforeLacking(damaged, m_userOrder, ref.user.first().start - (d.kind == Damage::Remove ? d.size : 0));
        if (beforeLacking >= 0)
            touched.insert(QStringLiteral("account %1").arg(beforeLacking));
        touched.remove(QString());
        if (cannotTell) {
            ++takenWhole;
            if (!beside && !whole)
                f.add(&f.other, QStringLiteral("not taken whole, as written before the mark: ") + describe(d, ref.whole));
        }

        checkGroups(t, written, &f, describe(d, ref.whole));
        checkTakenLines(taken, &f, describe(d, ref.whole));
        if (found[0].otherUnit)
            f.add(&f.other, QStringLiteral("the flash file is another unit's: ") + describe(d, ref.whole));
        // Only the copy whose damage shows in nothing but its mark's check,
        // taken as the only one, or the file that cannot be told from one
        // written before the mark, may grant a right no account held.
        if (!(!beside && ((found[0].checkOnly && !whole) || (whole && cannotTell))))
            checkRights(t.user, saved.user, &f, describe(d, ref.whole));
        const QByteArray writeBack = !beside        ? QByteArray()
                                     : besideWhole  ? ref.whole
                                     : found == foundPrivate ? ref.privateZeroed
                                                             : ref.motionZeroed;
        // Where no copy is whole: no right above what a copy's line gives.
        if (!whole)
            checkAccounts(t.user, saved.user, {damaged, writeBack},
                          {userLines(damaged), !beside ? QHash<QByteArray, QByteArray>()
                                               : besideWhole ? wholeLines
                                               : found == foundPrivate ? privateLines
                                                                       : motionLines},
                          &f, describe(d, ref.whole));
        // A model or camera count changed in the flash file, in the
        // writers' form, is damage in DEVICES: the start says so.
        const bool inDevices = devicesChanged(ref.whole, damaged);
        devicesLeft += inDevices ? 1 : 0;
        if (!whole && complete && inDevices)
            f.add(&f.unsaid, QStringLiteral("DEVICES changed, the start saying nothing: ") + describe(d, ref.whole));
        // A whole copy is taken as it stands.
        if (besideWhole && !found[0].checked && taken != ref.whole)
            f.add(&f.other, QStringLiteral("the whole config.tmp not taken: ") + describe(d, ref.whole));

        // Each group and each account: as saved where nothing touched it or
        // a copy holds it intact; else as saved, or lost with the merge
        // incomplete, or (the only copy, its damage shown only by the mark's
        // check) from its lines.  A copy without the mark may lose its last
        // line's account.
        // A copy whose damage shows in nothing but its mark's check gives
        // every group from its lines; so does one a group in doubt, that group
        // (taken so, the merge is not complete).
        const auto fromItsLines = [&](const QString &unit) {
            return found[0].checkOnly || found[0].salvage.doubtful.contains(unit.toLatin1());
        };
        const auto judge = [&](const QString &unit, bool present, bool same, bool inFullSave) {
            const auto what = [&](const char *how) {
                return QStringLiteral("%1, %2: ").arg(QLatin1String(how), unit) + describe(d, ref.whole);
            };
            const bool mayBeLost = !present && !complete && (unit == lastUnit || twice.contains(unit)) && !beside;
            if (whole && cannotTell && unit == QLatin1String("account 15")) {
                if (!present)
                    f.add(&f.other, what("not taken as the run left it"));
            } else if ((!touched.contains(unit) || beside) && !mayBeLost) {
                if (!present || !same)
                    f.add(&f.untouchedLost, what("untouched, not as saved"));
            } else if (present && !same && (whole || !fromItsLines(unit))) {
                f.add(&f.changedFromPlaced, what("changed, from a copy whose damage shows"));
            } else if (present && !same && complete && settings.contains(unit.toLatin1())) {
                // A change only the mark's check shows is taken, and the
                // start says so.
                f.add(&f.unsaid, what("changed, the start saying nothing"));
            } else if (!present && complete && inFullSave) {
                f.add(&f.other, what("lost, the merge complete"));
            }
        };
        for (auto it = saved.bodies.cbegin(); it != saved.bodies.cend(); ++it) {
            if (it.key() == "zzEND")
                continue;
            const auto got = t.bodies.constFind(it.key());
            // The lines the group before takes, where it comes from that
            // copy: alone (beside, a copy whose damage shows in its lines
            // comes first).  Where a key line after them breaks the order,
            // or is a later group's, they end the group, and it is as saved.
            const bool mayAbsorb =
                it.key() == absorbing && !beside && !whole && fromItsLines(QString::fromLatin1(absorbing));
            const bool same = got != t.bodies.cend() && (*got == *it || (mayAbsorb && *got == *it + absorbed));
            judge(QString::fromLatin1(it.key()), got != t.bodies.cend(), same, fullSave.contains(it.key()));
        }
        for (int a = 0; a < PROP_MAX_USER; ++a) {
            int present = 0;
            bool same = true;
            for (const QByteArray &k : m_keys[a]) {
                const auto line = t.user.constFind(k);
                if (line == t.user.cend())
                    continue;
                ++present;
                same = same
                       && (*line == (whole && cannotTell ? lineOfKey(damaged, k) : saved.user.value(k))
                           || (!complete && loweredToCopies(*line, saved.user.value(k), {damaged, writeBack})));
            }
            // An account no copy holds whole is taken closed, or with its
            // own log-in and every flag off, the administrator with the
            // password of its intact line: judged as lost, in that form.
            const bool takenWhole = present == m_keys[a].size();
            if (!takenWhole && touched.contains(QStringLiteral("account %1").arg(a)) && !beside) {
                const QString wrong = notWholeFault(t.user, a, m_keys[a], {damaged}, ConfigFixture::devices16().videos);
                if (!wrong.isEmpty())
                    f.add(&f.other, QStringLiteral("%1, account %2: ").arg(wrong).arg(a) + describe(d, ref.whole));
                else if (a == 0 && !t.user.contains("pw00") && adminPasswordIntact(ref.whole, d, damaged))
                    f.add(&f.other, QStringLiteral("the factory password, pw00 intact: ") + describe(d, ref.whole));
            }
            judge(QStringLiteral("account %1").arg(a), takenWhole, same, true);
        }
    }
    qInstallMessageHandler(was);
    qInfo("salvage sweep of %s%s %s: %d damages, %d saying the settings were damaged, %d leaving none of the "
          "mark's keys (%d of them taken whole as written before the mark), %d losing a header before keys in "
          "order, taken by the group before, %d changing DEVICES's model or camera count, %lld ms; untouched "
          "groups and accounts %s",
          qPrintable(region), qPrintable(reference.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reference)),
          besideWhole ? "beside a whole config.tmp" : beside ? "beside config.tmp" : "alone", int(list.size()),
          saying, unmarkedLeft, takenWhole, orderLeft, devicesLeft, static_cast<long long>(timer.elapsed()),
          f.counts().constData());
    QVERIFY2(f.told.isEmpty(), qPrintable(f.told.join(QLatin1Char('\n'))));
}

QHash<QByteArray, QByteArray> TestSalvageSweep::userLines(const QByteArray &copy) const
{
    QHash<QByteArray, QByteArray> out;
    for (int at = 0; at < copy.size();) {
        int end = copy.indexOf('\n', at);
        if (end < 0)
            end = copy.size();
        const int eq = copy.indexOf('=', at);
        if (eq > at && eq < end) {
            const QByteArray key = copy.mid(at, eq - at);
            if (m_userKeys.contains(key))
                out.insert(key, out.contains(key) ? QByteArray() : copy.mid(at, end - at));
        }
        at = end + 1;
    }
    return out;
}

void TestSalvageSweep::checkAccounts(const QMap<QByteArray, QByteArray> &got,
                                     const QMap<QByteArray, QByteArray> &saved, const QList<QByteArray> &copies,
                                     const QList<QHash<QByteArray, QByteArray>> &copyLines, Faults *f,
                                     const QString &damage) const
{
    for (auto it = got.cbegin(); it != got.cend(); ++it) {
        const QByteArray &key = it.key();
        const QByteArray &line = it.value();
        if (key.startsWith("pw") && line != saved.value(key) && line != key + '='
            && !copyHoldsLine(copies, line)) {
            f->add(&f->other, QStringLiteral("account %1 with a password no copy holds: ").arg(accountOf(key)) + damage);
            continue;
        }
        const bool row = key.startsWith("camlocal") || key.startsWith("camnet");
        if (key.endsWith("00") || !(row || rightKey(key)))
            continue;
        const QByteArray taken = grantBits(line.mid(key.size() + 1));
        for (const QHash<QByteArray, QByteArray> &lines : copyLines) {
            const QByteArray held = lines.value(key);
            const QByteArray given = grantBits(held.mid(key.size() + 1));
            if (held.isEmpty() || !writersForm(held) || given.isEmpty())
                continue;
            // A shorter row gives off past its end.
            for (int i = 0; i < taken.size(); ++i) {
                if (taken.at(i) == '1' && (i < given.size() ? given.at(i) == '0' : row)) {
                    f->add(&f->other, QStringLiteral("\"%1\" taken above a copy's \"%2\": ")
                                          .arg(QString::fromLatin1(line), QString::fromLatin1(held))
                                      + damage);
                    break;
                }
            }
        }
    }
}

void TestSalvageSweep::checkRights(const QMap<QByteArray, QByteArray> &got,
                                   const QMap<QByteArray, QByteArray> &saved, Faults *f, const QString &damage) const
{
    for (auto it = got.cbegin(); it != got.cend(); ++it) {
        if (!rightKey(it.key()) || !granted(it.value()))
            continue;
        if (!granted(saved.value(it.key())) && !granted(m_factoryUser.value(it.key())))
            f->add(&f->other, QStringLiteral("right granted by \"%1\": ").arg(QString::fromLatin1(it.value())) + damage);
    }
}

DVR_TEST_GUILESS_MAIN(TestSalvageSweep)
#include "tst_salvagesweep.moc"
