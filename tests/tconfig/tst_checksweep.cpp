// The salvage of a settings copy whose mark holds each group's and each
// account's own check, swept over single damages of every kind at every
// byte: every bit flipped, every byte turned NUL, every run of 1 to 4 bytes
// removed, every line emptied.  The damaged file is the flash file, alone,
// beside a config.tmp damaged elsewhere (in MOTION, or in PRIVATE for the
// damages near MOTION), and beside a whole config.tmp; the files are the
// unit's own, with and without the device's reports, every account named
// (ids and passwords holding '=', ';', '"', ']', "[USER]" and a trailing
// space), values ending in ']' and in another group's "[NAME]".  In
// editions 2 and 4 and for a copy marked before the groups' checks (the
// mark's count and sum alone), the bytes of USER, DEVICES and the mark.
//
// The whole file's lines are the truth.  A group or an account is touched
// when a byte of its lines or of a line end beside one changed, or a line
// before the empty line before a header (nothing tells whether it lost its
// end); the mark's lines are no group's.  Then:
// - every group and account that some copy holds untouched comes up as
//   saved;
// - a touched one comes up as saved; or at factory values (a user account
//   closed, or in edition 4 its password kept or the free slot, or with its
//   own id and password and no right; its rights off, its fingerprint and
//   auto-lock at factory values, its event rows off); or, where no copy
//   holds it intact, as the damaged copy holds it in the writers' form (a
//   group, not an account, where the copy carries the groups' checks; any
//   where it does not); each of these but "as saved" with the damage said;
// - no line outside the writers' form, no group the unit does not write;
// - no right or camera flag above what every copy that holds its line
//   gives, nor, where the copy carries the checks, above the saved value;
// - no password but one some copy holds for that account; the
//   administrator's factory password only where no copy holds its pw00
//   line intact; no user account without an id and a password line (the
//   edition's factory row);
// - the unit's own flash file never another unit's; a whole copy taken as
//   it stands.
// The groups the unit makes afresh at each start (DEVICES, DEFAULT and the
// device's reports) hold no saved value to lose.  The rows sweep every 97th
// damage of each kind; DVR_SALVAGE_SWEEP=all sweeps every one (beside a
// whole config.tmp, which is taken, still every 97th).
#include "iniform.h"
#include "salvagesweep.h"
#include "tproperty_file.h"

#include <QElapsedTimer>
#include <QtTest>

#include "testmain.h"

namespace {

const int kStride = 97;

// What the oracle reads of a whole file once: its lines, the unit each
// line counts for, each group's key lines, each account's key lines.
struct Truth {
    QByteArray whole;
    QList<FileLine> lines;
    QVector<QString> units;         // per line: "G:<group>", "A:<n>" or empty
    QMap<QByteArray, QByteArray> bodies;    // the groups' key lines, each ended
    QMap<QByteArray, QByteArray> user;      // USER's lines by key
    bool checks = false;            // the mark holds the groups' checks
    QByteArray oem;
};

// The groups the unit makes afresh at each start.
bool afresh(const QByteArray &group)
{
    static const QSet<QByteArray> groups{"DEVICES", "DEFAULT", "PTZDRV", "TIMEZONE", "AvcCaps", "DalCaps"};
    return groups.contains(group);
}

Truth readTruth(const QByteArray &whole, const QByteArray &oem)
{
    Truth t;
    t.whole = whole;
    t.oem = oem;
    t.checks = marksGroups(whole);
    t.lines = linesOf(whole);
    for (const FileLine &l : qAsConst(t.lines)) {
        QString unit;
        if (l.group == "zzEND" || (l.key.isEmpty() && l.start == l.end))
            unit = QString();
        else if (l.group == "USER" && !l.key.isEmpty())
            unit = QStringLiteral("A:%1").arg(accountOf(l.key));
        else
            unit = QStringLiteral("G:") + QString::fromLatin1(l.group);
        t.units.append(unit);
        if (l.key.isEmpty() || l.group == "zzEND")
            continue;
        const QByteArray line = whole.mid(l.start, l.end - l.start);
        if (l.group == "USER")
            t.user.insert(l.key, line);
        else
            t.bodies[l.group] += line + '\n';
    }
    return t;
}

// The units a damage touches in the whole file: the lines it changes, the
// line its changed line end joins them to, the key line before an empty
// line or a header it touches, and an account whose key a changed line now
// names.
QSet<QString> touchedBy(const Truth &t, const Damage &d, const QByteArray &damaged)
{
    const int from = d.at;
    const int to = d.at + (d.kind == Damage::Remove ? d.size : 1);     // past the last byte changed
    QSet<QString> out;
    for (int i = 0; i < t.lines.size(); ++i) {
        const FileLine &l = t.lines.at(i);
        // The line's bytes and its line end.
        if (to <= l.start || from > l.end)
            continue;
        const auto touch = [&](int k) {
            if (k < 0 || k >= t.lines.size())
                return;
            if (!t.units.at(k).isEmpty())
                out.insert(t.units.at(k));
            // An empty line or a header: the key line before them may have
            // lost its end.
            if (t.lines.at(k).key.isEmpty()) {
                for (int j = k - 1; j >= 0; --j) {
                    if (!t.lines.at(j).key.isEmpty()) {
                        if (!t.units.at(j).isEmpty())
                            out.insert(t.units.at(j));
                        break;
                    }
                    if (t.lines.at(j).start != t.lines.at(j).end && j != k - 1)
                        break;
                }
            }
        };
        touch(i);
        // Its line end changed or lost: the next line is joined to it.
        if (from <= l.end && to > l.end)
            touch(i + 1);
    }
    if (!damaged.isNull()) {
        for (const QByteArray &line : changedLines(damaged, d)) {
            const int account = accountOf(line.left(line.indexOf('=')));
            if (account >= 0 && t.user.contains(line.left(line.indexOf('='))))
                out.insert(QStringLiteral("A:%1").arg(account));
        }
    }
    return out;
}

// A line's value, after its first '='.
QByteArray valueOf(const QByteArray &line)
{
    return line.mid(line.indexOf('=') + 1);
}

// The lines of a text, each without its line end, as a set.
QSet<QByteArray> lineSet(const QByteArray &text)
{
    QSet<QByteArray> out;
    for (const QByteArray &l : text.split('\n'))
        out.insert(l);
    return out;
}

bool rightOrRow(const QByteArray &key)
{
    return rightKey(key) || key.startsWith("camlocal") || key.startsWith("camnet");
}

bool eventRow(const QByteArray &key)
{
    return key.startsWith("evtsensor") || key.startsWith("evtmotion") || key.startsWith("evttxtin");
}

// Whether every flag of `taken` is at most that of `limit`, position by
// position (a right or a row of 0s and 1s).
bool atMost(const QByteArray &taken, const QByteArray &limit)
{
    const QByteArray t = grantBits(taken);
    const QByteArray l = grantBits(limit);
    if (t.isEmpty() || l.isEmpty())
        return true;
    for (int i = 0; i < t.size(); ++i) {
        if (t.at(i) == '1' && (i >= l.size() || l.at(i) != '1'))
            return false;
    }
    return true;
}

bool allOff(const QByteArray &value)
{
    const QByteArray bits = grantBits(value);
    return !bits.isEmpty() && !bits.contains('1');
}

// One start judged: the copies, the text taken and whether the start said
// the settings were damaged.
struct Start {
    const Truth *truth;
    QByteArray copies[2];           // the flash file and config.tmp (null: none)
    QSet<QString> touched[2];       // what each one's damage touched
    QByteArray taken;
    bool whole = false;
    bool said = false;
    bool otherUnit = false;
    // A copy holds the administrator's password line intact.
    bool pw00Held = false;
};

// Whether the damaged copy still holds the administrator's password line
// intact: untouched, or changed inside its value alone into a line in the
// writers' form.
bool pw00Intact(const Truth &t, const Damage &d, const QByteArray &damaged)
{
    const int line = t.whole.indexOf("\npw00=") + 1;
    const int end = t.whole.indexOf('\n', line);
    const int to = d.at + (d.kind == Damage::Remove ? d.size : 1);
    if (to <= line - 1 || d.at > end)
        return true;
    if (d.kind == Damage::Remove || d.at < line + 5 || d.at >= end)
        return false;
    return writersForm(lineHolding(damaged, d.at));
}

// The oracle.  `why` gets what is wrong, empty when nothing is.
void judgeStart(const Start &s, Faults *f, const QString &damage)
{
    const Truth &t = *s.truth;
    if (s.otherUnit)
        f->add(&f->other, QStringLiteral("the unit's own flash file read as another unit's: ") + damage);
    // The mark of a whole copy taken may hold a damaged line: its check
    // covers none of the mark's.
    checkTakenLines(s.taken, f, damage);
    // Groups.
    QMap<QByteArray, QByteArray> bodies;
    QMap<QByteArray, QByteArray> user;
    {
        QByteArray group;
        for (const QByteArray &line : s.taken.split('\n')) {
            if (line.startsWith('[') && line.endsWith(']')) {
                group = line.mid(1, line.size() - 2);
                bodies[group];
            } else if (!line.isEmpty() && group == "USER") {
                user.insert(line.left(line.indexOf('=')), line);
            } else if (!line.isEmpty()) {
                bodies[group] += line + '\n';
            }
        }
    }
    const auto untouchedSomewhere = [&](const QString &unit) {
        for (int i = 0; i < 2; ++i) {
            if (!s.copies[i].isNull() && !s.touched[i].contains(unit))
                return true;
        }
        return false;
    };
    // The lines the copies hold, read once where needed.
    QSet<QByteArray> copyLines;
    bool copyLinesRead = false;
    const auto copyHolds = [&](const QByteArray &line) {
        if (!copyLinesRead) {
            for (const QByteArray &c : s.copies) {
                if (!c.isNull())
                    copyLines += lineSet(c);
            }
            copyLinesRead = true;
        }
        return copyLines.contains(line);
    };
    for (auto it = bodies.cbegin(); it != bodies.cend(); ++it) {
        if (it.key() != "USER" && it.key() != "zzEND" && !t.bodies.contains(it.key()))
            f->add(&f->other, QStringLiteral("group %1 taken: ").arg(QString::fromLatin1(it.key())) + damage);
    }
    for (auto it = t.bodies.cbegin(); it != t.bodies.cend(); ++it) {
        const QByteArray &g = it.key();
        if (afresh(g))
            continue;
        const QString unit = QStringLiteral("G:") + QString::fromLatin1(g);
        const auto taken = bodies.constFind(g);
        const bool asSaved = taken != bodies.cend() && *taken == *it;
        if (asSaved)
            continue;
        if (untouchedSomewhere(unit)) {
            f->add(&f->untouchedLost, QStringLiteral("%1 not as saved: ").arg(QString::fromLatin1(g)) + damage);
            continue;
        }
        if (!s.said) {
            f->add(&f->unsaid, QStringLiteral("%1 lost, nothing said: ").arg(QString::fromLatin1(g)) + damage);
            continue;
        }
        if (taken == bodies.cend())
            continue;
        // As a damaged copy holds it, in the writers' form.
        for (const QByteArray &line : taken->split('\n')) {
            if (!line.isEmpty() && !copyHolds(line))
                f->add(&f->other, QStringLiteral("%1 holds a line no copy holds: ").arg(QString::fromLatin1(g)) + damage);
        }
    }
    // Accounts.
    // A copy's line of a key; none where the key stands twice (which of the
    // two is right cannot be told).
    const auto copyLineOf = [&](int i, const QByteArray &key) {
        const QByteArray &c = s.copies[i];
        const int first = c.indexOf('\n' + key + '=');
        return first >= 0 && c.indexOf('\n' + key + '=', first + 1) >= 0 ? QByteArray() : lineOfKey(c, key);
    };
    for (int a = 0; a < PROP_MAX_USER; ++a) {
        const QString nn = QString::asprintf("%02d", a);
        const QString unit = QStringLiteral("A:%1").arg(a);
        const QByteArray id = "id" + nn.toLatin1();
        const QByteArray pw = "pw" + nn.toLatin1();
        // No user account without its id and password lines: the loader
        // would give it the edition's factory row.
        if (a > 0 && (!user.contains(id) || !user.contains(pw)) && !s.whole) {
            f->add(&f->other, QStringLiteral("account %1 left to its factory row: ").arg(a) + damage);
            continue;
        }
        // The keys that count: the administrator's from the file are its
        // password, fingerprint and auto-lock.
        QList<QByteArray> keys;
        for (auto k = t.user.cbegin(); k != t.user.cend(); ++k) {
            if (accountOf(k.key()) == a
                && (a > 0 || k.key() == "pw00" || k.key() == "fp00" || k.key() == "autolock00"))
                keys << k.key();
        }
        // Where the copies carry no checks, a right or a camera row may come
        // up lowered to what a copy's line gives, the damage said.
        bool same = true;
        for (const QByteArray &k : qAsConst(keys)) {
            const QByteArray &line = user.value(k);
            same = same
                   && (line == t.user.value(k)
                       || (!t.checks && s.said && rightOrRow(k) && line.startsWith(k + '=')
                           && atMost(valueOf(line), valueOf(t.user.value(k)))));
        }
        // No right above what every copy holding its line gives: where the
        // copies carry the checks, the saved value (a line whose part's
        // check fails is none a copy holds); else every line in the
        // writers' form.
        for (const QByteArray &k : qAsConst(keys)) {
            if (a == 0 || !rightOrRow(k) || !user.contains(k))
                continue;
            bool above = t.checks && !atMost(valueOf(user.value(k)), valueOf(t.user.value(k)));
            for (int i = 0; i < 2 && !t.checks; ++i) {
                const QByteArray line = s.copies[i].isNull() ? QByteArray() : copyLineOf(i, k);
                if (!line.isEmpty() && writersForm(line))
                    above = above || !atMost(valueOf(user.value(k)), valueOf(line));
            }
            if (above)
                f->add(&f->other, QStringLiteral("right %1 raised: ").arg(QString::fromLatin1(k)) + damage);
        }
        if (same)
            continue;
        if (untouchedSomewhere(unit)) {
            f->add(&f->untouchedLost, QStringLiteral("account %1 not as saved: ").arg(a) + damage);
            continue;
        }
        if (!s.said) {
            f->add(&f->unsaid, QStringLiteral("account %1 changed, nothing said: ").arg(a) + damage);
            continue;
        }
        // The password: one some copy holds for the account, or none.
        const QByteArray pwTaken = user.value(pw);
        if (!pwTaken.isEmpty() && pwTaken != pw + '=' && pwTaken != t.user.value(pw)) {
            bool held = false;
            for (int i = 0; i < 2; ++i)
                held = held || (!s.copies[i].isNull() && copyLineOf(i, pw) == pwTaken);
            if (!held)
                f->add(&f->other, QStringLiteral("account %1 with a password no copy holds: ").arg(a) + damage);
        }
        if (a == 0) {
            // The factory password only where no copy holds pw00 intact:
            // its line untouched, or changed in its value alone into
            // another in the writers' form.
            if (!user.contains(pw) && s.pw00Held)
                f->add(&f->other, QStringLiteral("the administrator at its factory password: ") + damage);
            continue;
        }
        // The account's parts: as saved, off, or (a copy without the
        // checks) as the damaged copy holds them.
        const bool closed = user.value(id) == id + '=';
        const bool ownLogIn = user.value(id) == t.user.value(id) && user.value(pw) == t.user.value(pw);
        bool loginOk = ownLogIn || closed;
        if (!loginOk && !t.checks)
            loginOk = copyHolds(user.value(id)) && copyHolds(user.value(pw));
        if (!loginOk)
            f->add(&f->other, QStringLiteral("account %1's log-in neither saved nor closed: ").arg(a) + damage);
        // A closed account has no right and no camera, but in edition 4
        // where it keeps a password.
        const bool keepsPw = t.oem == "osra" && closed && pwTaken != pw + '=';
        for (const QByteArray &k : qAsConst(keys)) {
            const QByteArray line = user.value(k);
            if (k == id || k == pw || line == t.user.value(k))
                continue;
            if (closed && !keepsPw && (rightOrRow(k) || eventRow(k)) && !allOff(valueOf(line))) {
                f->add(&f->other, QStringLiteral("account %1 closed with %2 on: ").arg(a).arg(QString::fromLatin1(k)) + damage);
                continue;
            }
            const bool off = (rightOrRow(k) || eventRow(k)) ? allOff(valueOf(line)) : line.isEmpty();
            const bool fromCopy = !t.checks && copyHolds(line);
            if (!off && !fromCopy)
                f->add(&f->other, QStringLiteral("account %1's %2 neither saved nor off: ").arg(a).arg(QString::fromLatin1(k))
                                      + damage);
        }
    }
}

} // namespace

class TestCheckSweep : public QObject
{
    Q_OBJECT
private slots:
    void checksForm();
    void sweep_data();
    void sweep();

private:
    // The unit's own file of edition `oem`, every account named, values
    // ending in ']' and in another group's header; with the device's
    // reports or not.
    static QByteArray reference(ConfigFixture &fx, bool reports);
};

QByteArray TestCheckSweep::reference(ConfigFixture &fx, bool reports)
{
    boot(fx);
    PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    static const char *const ids[] = {"admin", "a=1", "b;2", "c\"3", "d]4", "[USER]", "f 6 ", "g[USER]7",
                                       "h=;8", "i\"]9", "j10 ", "k=11", "l;12]", "m13", "n]14", "o15"};
    for (int j = 0; j < PROP_MAX_USER; ++j) {
        UserRecord &u = users->users[j];
        if (j > 0)
            qstrncpy(u.id, ids[j], sizeof u.id);
        const QByteArray pw = j == 0 ? QByteArray("4321]") : "p" + QByteArray("=;\"] ").mid(j % 5, 1) + QByteArray::number(j)
                                                                 + (j % 3 == 0 ? " " : "");
        qstrncpy(u.pw, pw.constData(), sizeof u.pw);
        setOwnRights(u, j);
    }
    qstrncpy(users->users[2].fp, "F1,\"x\"", sizeof(UserRecord::fp));
    PropAlarm *alarm = workGroup<PropAlarm>(IDX_PROP_ALARM);
    Q_UNUSED(alarm);
    PropCamera *camera = workGroup<PropCamera>(IDX_PROP_CAMERA);
    qstrncpy(camera->data[1].name, "Gate]", sizeof camera->data[1].name);
    qstrncpy(camera->data[2].name, "Yard[COLOR]", sizeof camera->data[2].name);
    qstrncpy(workGroup<PropNetEmail>(IDX_PROP_NETEMAIL)->from, "dvr@example.com[NETDDNS]", sizeof(PropNetEmail::from));
    qstrncpy(workGroup<PropNetDdns>(IDX_PROP_NETDDNS)->domain, "lobby.example[NETEMAIL]", sizeof(PropNetDdns::domain));
    qstrncpy(workGroup<PropNetAddr>(IDX_PROP_NETADDR)->dvr_name, "Lobby[POS]", sizeof(PropNetAddr::dvr_name));
    ++workGroup<PropMotion>(IDX_PROP_MOTION)->data[3].sens;
    if (reports) {
        saveTimeZones();
        workGroup<PropDalCaps>(IDX_PROP_DALCAPS)->num_vin = 16;
        PropPtzDrv *drivers = workGroup<PropPtzDrv>(IDX_PROP_PTZDRV);
        drivers->cnt = 1;
        qstrncpy(drivers->driver[0], "None", sizeof drivers->driver[0]);
        workGroup<PropAvcCaps>(IDX_PROP_AVCCAPS)->num_chip = 2;
        for (int idx : {int(IDX_PROP_PTZDRV), int(IDX_PROP_AVCCAPS), int(IDX_PROP_DALCAPS)})
            g_config->save(idx);
    }
    g_config->save(IDX_PROP_ALL);
    return readAllText(fx.path(ConfigFixture::kWork));
}

// The checks' lines as the writers write them: each key of letters,
// digits, '_', '-' and '.', no key a saver writes, before "count" in the
// writers' order; each value a count and a sum, which neither writer quotes.
void TestCheckSweep::checksForm()
{
    ConfigFixture fx;
    const QByteArray whole = reference(fx, true);
    QVERIFY(endsWithMark(whole) && marksGroups(whole));
    const QByteArray mark = whole.mid(whole.lastIndexOf("\n[zzEND]\n") + 9);
    const QList<QByteArray> lines = mark.left(mark.size() - 1).split('\n');
    QVERIFY(lines.size() > 3 + 30 + 16);
    QSet<QByteArray> saverKeys;
    for (const FileLine &l : linesOf(whole)) {
        if (!l.key.isEmpty() && l.group != "zzEND")
            saverKeys.insert(l.key);
    }
    QByteArray before;
    for (const QByteArray &line : lines) {
        const QByteArray key = line.left(line.indexOf('='));
        QVERIFY2(before.isEmpty() || Ini::compareKeys(before.constData(), before.size(), key.constData(), key.size()) < 0,
                 key.constData());
        before = key;
        if (key == "count" || key == "sum" || key == "whole")
            continue;
        QVERIFY2(!saverKeys.contains(key), key.constData());
        for (char c : key)
            QVERIFY2(isalnum(uchar(c)) || c == '_' || c == '-' || c == '.', key.constData());
        const QByteArray value = line.mid(line.indexOf('=') + 1);
        // An account's line: its three parts' checks.
        const QString form = key.startsWith("check.USER.") ? QStringLiteral("^[0-9]+\\.[0-9]+/[0-9]+\\.[0-9]+/[0-9]+\\.[0-9]+$")
                                                            : QStringLiteral("^[0-9]+\\.[0-9]+$");
        QVERIFY2(QRegularExpression(form).match(QString::fromLatin1(value)).hasMatch(), line.constData());
    }
    QCOMPARE(lines.at(lines.size() - 3).left(6), QByteArray("count="));
    // Every account's key belongs to one of the parts the checks tell apart.
    for (const FileLine &l : linesOf(whole)) {
        if (l.group == "USER" && !l.key.isEmpty())
            QVERIFY2(SettingsFile::accountPartOf(l.key.constData(), l.key.size()) >= 0, l.key.constData());
    }
}

void TestCheckSweep::sweep_data()
{
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<bool>("reports");
    QTest::addColumn<bool>("checks");
    QTest::addColumn<QString>("beside");    // "-", "damaged", "whole"
    QTest::addColumn<QString>("kind");      // "flip", "nul", "run", "emptied"
    QTest::addColumn<QString>("region");    // "all", or "USER, DEVICES and the mark"
    const QStringList kinds{"flip", "nul", "run", "emptied"};
    // With DVR_TEST_PART "k/n", every n-th row from the k-th.
    const int rows = (2 * 3 + 5 * 2) * kinds.size();
    int row = 0;
    for (bool reports : {true, false}) {
        for (const char *beside : {"-", "damaged", "whole"}) {
            for (const QString &kind : kinds) {
                if (rowInShare(row++, rows))
                    QTest::addRow("standard, %s the reports, beside %s, %s", reports ? "with" : "without", beside,
                                  qPrintable(kind))
                        << QByteArray("z8") << reports << true << QString::fromLatin1(beside) << kind << "all";
            }
        }
    }
    // Editions 2 and 4, and a copy marked before the groups' checks: the
    // bytes of USER, DEVICES and the mark.
    for (const auto &e : {qMakePair(QByteArray("dum"), true), qMakePair(QByteArray("osra"), true),
                          qMakePair(QByteArray("z8"), false), qMakePair(QByteArray("dum"), false),
                          qMakePair(QByteArray("osra"), false)}) {
        for (const char *beside : {"-", "damaged"}) {
            for (const QString &kind : kinds) {
                if (rowInShare(row++, rows))
                    QTest::addRow("edition %s, %s, beside %s, %s", e.first.constData(),
                                  e.second ? "the groups' checks" : "marked before them", beside, qPrintable(kind))
                        << e.first << true << e.second << QString::fromLatin1(beside) << kind
                        << "USER, DEVICES and the mark";
            }
        }
    }
}

void TestCheckSweep::sweep()
{
    QFETCH(QByteArray, oem);
    QFETCH(bool, reports);
    QFETCH(bool, checks);
    QFETCH(QString, beside);
    QFETCH(QString, kind);
    QFETCH(QString, region);
    const bool all = qgetenv("DVR_SALVAGE_SWEEP") == "all";
    ConfigFixture fx(oem.constData());
    QByteArray whole = reference(fx, reports);
    if (!checks)
        whole = withoutGroupChecks(whole);
    QVERIFY(endsWithMark(whole));
    const Truth truth = readTruth(whole, oem);
    fx.stop();

    // The bytes swept.
    QVector<QPair<int, int>> ranges;
    if (region == QLatin1String("all")) {
        ranges.append(qMakePair(0, whole.size()));
    } else {
        for (const char *g : {"USER", "DEVICES", "zzEND"}) {
            const int at = whole.indexOf(QByteArray("\n[") + g + "]\n") + 1;
            const int next = whole.indexOf("\n[", at + 1);
            ranges.append(qMakePair(at, next < 0 ? whole.size() : next + 1));
        }
    }
    QList<Damage> list;
    int n = 0;
    // Beside a whole config.tmp, which is taken, a sample in every run.
    const bool sample = !all || beside == QLatin1String("whole");
    const auto add = [&](const Damage &d) {
        if (!sample || n % kStride == 0)
            list.append(d);
        ++n;
    };
    for (const auto &r : ranges) {
        for (int at = r.first; at < r.second; ++at) {
            if (kind == QLatin1String("flip")) {
                for (int bit = 0; bit < 8; ++bit)
                    add(Damage{Damage::Flip, at, 1, char(1 << bit)});
            } else if (kind == QLatin1String("nul")) {
                if (whole.at(at) != '\0')
                    add(Damage{Damage::Set, at, 1, '\0'});
            } else if (kind == QLatin1String("run")) {
                for (int size = 1; size <= 4 && at + size <= whole.size(); ++size)
                    add(Damage{Damage::Remove, at, size, 0});
            } else if (whole.at(at) != '\n' && (at == 0 || whole.at(at - 1) == '\n')) {
                // The line from here emptied, its line end kept.
                const int end = whole.indexOf('\n', at);
                add(Damage{Damage::Remove, at, (end < 0 ? whole.size() : end) - at, 0});
            }
        }
    }
    QVERIFY(!list.isEmpty());

    // The copy beside: damaged in MOTION (or, for a damage near MOTION, in
    // PRIVATE), or whole.
    const auto nulInside = [&](const char *group) {
        QByteArray out = whole;
        const int at = whole.indexOf(QByteArray("\n[") + group + "]\n");
        out[whole.indexOf('=', at) + 1] = '\0';
        return out;
    };
    const QByteArray motionDamaged = nulInside("MOTION");
    const QByteArray privateDamaged = nulInside("PRIVATE");
    const int nearFrom = whole.indexOf("\n[INFOBAR]\n");
    const int nearTo = whole.indexOf("\n[NETADDR]\n");
    Damage besideDamage{Damage::Set, motionDamaged.indexOf('\0'), 1, '\0'};
    Damage privateDamage{Damage::Set, privateDamaged.indexOf('\0'), 1, '\0'};
    const QSet<QString> motionTouched = touchedBy(truth, besideDamage, motionDamaged);
    const QSet<QString> privateTouched = touchedBy(truth, privateDamage, privateDamaged);

    QString names[3];
    TProperty::Examined foundMotion[3];
    TProperty::Examined foundPrivate[3];
    TProperty::Examined foundWhole[3];
    ConfigFixture box(oem.constData());
    if (beside == QLatin1String("damaged")) {
        placeCopies(box, privateDamaged, names, foundPrivate);
        placeCopies(box, motionDamaged, names, foundMotion);
    } else if (beside == QLatin1String("whole")) {
        placeCopies(box, whole, names, foundWhole);
    } else {
        placeCopies(box, QByteArray(), names, foundMotion);
    }
    Faults f;
    int said = 0;
    QElapsedTimer timer;
    timer.start();
    const QtMessageHandler was = qInstallMessageHandler(dropDebug);
    for (const Damage &d : qAsConst(list)) {
        const QByteArray damaged = applied(whole, d);
        Start s;
        s.truth = &truth;
        s.copies[0] = damaged;
        s.touched[0] = touchedBy(truth, d, damaged);
        // A second line of pw00 (another account's key changed into it):
        // without the checks, which of the two is right cannot be told.
        s.pw00Held = (pw00Intact(truth, d, damaged) && (truth.checks || damaged.count("\npw00=") == 1))
                     || beside != QLatin1String("-");
        TProperty::Examined *found = foundMotion;
        if (beside == QLatin1String("damaged")) {
            const bool near = d.at >= nearFrom && d.at < nearTo;
            found = near ? foundPrivate : foundMotion;
            s.copies[1] = near ? privateDamaged : motionDamaged;
            s.touched[1] = near ? privateTouched : motionTouched;
        } else if (beside == QLatin1String("whole")) {
            found = foundWhole;
            s.copies[1] = whole;
        }
        bool complete = false;
        s.taken = takeCopies(damaged, found, names, &s.whole, &complete);
        s.said = !s.whole && !complete;
        s.otherUnit = found[0].otherUnit;
        said += s.said ? 1 : 0;
        judgeStart(s, &f, describe(d, whole));
        if (beside == QLatin1String("whole") && s.taken != whole && !found[0].checked)
            f.add(&f.other, QStringLiteral("the whole config.tmp not taken: ") + describe(d, whole));
    }
    qInstallMessageHandler(was);
    qInfo("check sweep, edition %s, %s, %s the reports, beside %s, %s over %s: %d damages, %d saying the settings "
          "were damaged, %lld ms; %s",
          oem.constData(), checks ? "the groups' checks" : "marked before them", reports ? "with" : "without",
          qPrintable(beside), qPrintable(kind), qPrintable(region), int(list.size()), said,
          static_cast<long long>(timer.elapsed()), f.counts().constData());
    QVERIFY2(f.told.isEmpty(), qPrintable(f.told.join(QLatin1Char('\n'))));
}

DVR_TEST_GUILESS_MAIN(TestCheckSweep)
#include "tst_checksweep.moc"
