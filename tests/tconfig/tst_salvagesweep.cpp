// The salvage of a damaged settings copy, swept over the damages one byte
// or one lost run can do to the user accounts: every single-bit flip, every
// run of 1 to 12 bytes removed across a line end, and every byte of the
// USER header set to NUL, to 0xFF or to the other case.  The damaged file is
// the flash file, examined and merged as the start does it, alone and
// beside a config.tmp damaged in MOTION that holds every account intact.
//
// The whole file's lines are the truth.  An account is touched when a byte
// of one of its lines changed, or a line end beside one, or when the damage
// makes a line name one of its keys.  Then:
// - an account some copy holds untouched comes up with the saved lines;
// - any other account comes up at factory values (none of its lines), or
//   from lines in the writer's form, changed only where the copy's damage
//   shows in nothing but its mark's check;
// - no line that no writer writes is taken, and no group the unit does not
//   write.
//
// The rows sweep a sample: the USER header, its first line, the
// administrator's three lines and the line after each, and its last line.
// DVR_SALVAGE_SWEEP=all sweeps every line of USER (about a minute).
#include "configfixture.h"
#include "tproperty.h"

#include <QtTest>

#include "testmain.h"

namespace {

const char kWriteBack[] = "/dvr/config.tmp";

struct Damage {
    enum Kind { Flip, Remove, Set };
    Kind kind;
    int at;         // the first byte changed or removed
    int size;       // bytes removed (1 for a changed byte)
    char byte;      // the byte set, or the bit flipped (as a mask)
};

QByteArray applied(const QByteArray &whole, const Damage &d)
{
    QByteArray out = whole;
    switch (d.kind) {
    case Damage::Flip:
        out[d.at] = char(out.at(d.at) ^ d.byte);
        break;
    case Damage::Set:
        out[d.at] = d.byte;
        break;
    case Damage::Remove:
        out.remove(d.at, d.size);
        break;
    }
    return out;
}

QString describe(const Damage &d, const QByteArray &whole)
{
    const int lineStart = whole.lastIndexOf('\n', d.at - 1) + 1;
    const QByteArray line = whole.mid(lineStart, whole.indexOf('\n', lineStart) - lineStart);
    const QString where = QStringLiteral("byte %1 of line \"%2\"").arg(d.at - lineStart).arg(QString::fromLatin1(line));
    switch (d.kind) {
    case Damage::Flip:
        return QStringLiteral("bit 0x%1 flipped at %2").arg(uchar(d.byte), 2, 16, QLatin1Char('0')).arg(where);
    case Damage::Set:
        return QStringLiteral("set to 0x%1 at %2").arg(uchar(d.byte), 2, 16, QLatin1Char('0')).arg(where);
    case Damage::Remove:
        return QStringLiteral("%1 bytes removed from %2").arg(d.size).arg(where);
    }
    return QString();
}

// How the INI writers write a value: no '=' or ';' outside quotes, every
// quote closed ('\' escapes the byte after it), printable ASCII only.
bool writersForm(const QByteArray &line)
{
    const int eq = line.indexOf('=');
    if (eq <= 0)
        return false;
    bool open = false;
    for (int i = 0; i < line.size(); ++i) {
        const uchar c = uchar(line.at(i));
        if (c < 0x20 || c > 0x7e)
            return false;
        if (i <= eq)
            continue;
        if (c == '\\')
            ++i;
        else if (c == '"')
            open = !open;
        else if (!open && (c == '=' || c == ';'))
            return false;
    }
    return !open;
}

// The line of `text` that holds byte `at`, without its line end.
QByteArray lineHolding(const QByteArray &text, int at)
{
    if (at < 0 || at >= text.size())
        return QByteArray();
    const int start = text.lastIndexOf('\n', at - 1) + 1;
    const int end = text.indexOf('\n', start);
    return text.mid(start, (end < 0 ? text.size() : end) - start);
}

// The lines of the damaged text that the damage changed.
QList<QByteArray> changedLines(const QByteArray &damaged, const Damage &d)
{
    QList<QByteArray> lines;
    if (d.kind == Damage::Remove) {
        const int at = d.at > 0 && d.at <= damaged.size() && damaged.at(d.at - 1) != '\n' ? d.at - 1 : d.at;
        lines << lineHolding(damaged, at);
    } else if (damaged.at(d.at) == '\n') {
        if (d.at > 0 && damaged.at(d.at - 1) != '\n')
            lines << lineHolding(damaged, d.at - 1);
        lines << lineHolding(damaged, d.at + 1);
    } else {
        lines << lineHolding(damaged, d.at);
    }
    return lines;
}

// A taken text read once: its groups in order, USER's key lines by key,
// the lines of USER's keys that stand in another group, and how many key
// lines stand outside USER.
struct Taken {
    QList<QByteArray> groups;
    QMap<QByteArray, QByteArray> user;
    QList<QByteArray> strays;
    int others = 0;
};

Taken readTaken(const QByteArray &text, const QSet<QByteArray> &userKeys)
{
    Taken t;
    QByteArray group;
    for (int at = 0; at < text.size();) {
        int end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        const QByteArray line = QByteArray::fromRawData(text.constData() + at, end - at);
        at = end + 1;
        if (line.startsWith('[') && line.endsWith(']')) {
            group = line.mid(1, line.size() - 2);
            t.groups.append(group);
            continue;
        }
        if (line.isEmpty())
            continue;
        const int eq = line.indexOf('=');
        const QByteArray key = QByteArray::fromRawData(line.constData(), eq < 0 ? line.size() : eq);
        if (group == "USER") {
            // A key twice in the taken text is a fault of its own.
            t.user.insert(t.user.contains(key) ? key + " (twice)" : QByteArray(key), QByteArray(line));
            continue;
        }
        ++t.others;
        if (userKeys.contains(key))
            t.strays.append(group + '/' + line);
    }
    return t;
}

// The account a USER key names by its two last digits, -1 for none.
int accountOf(const QByteArray &key)
{
    const int n = key.size();
    if (n < 3 || !isdigit(uchar(key.at(n - 1))) || !isdigit(uchar(key.at(n - 2))))
        return -1;
    const int account = (key.at(n - 2) - '0') * 10 + (key.at(n - 1) - '0');
    return account < PROP_MAX_USER ? account : -1;
}

void dropDebug(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(msg));
}

} // namespace

class TestSalvageSweep : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noOtherGroupWritesUserKeys();
    void sweep_data();
    void sweep();

private:
    // Where a line of the whole file's USER starts and where its line end
    // stands.
    struct UserLine {
        QByteArray key;
        int start;
        int end;
    };
    QList<Damage> damages(bool all) const;

    std::unique_ptr<ConfigFixture> m_fx;
    QByteArray m_whole;
    QList<UserLine> m_user;     // USER's header (no key) and key lines
    int m_userEnd = 0;          // the empty line after USER's last line
    QVector<QByteArray> m_keys[PROP_MAX_USER];  // each account's keys that count
    QSet<QByteArray> m_userKeys;                // every key of USER
    QByteArray m_motionZeroed;
};

void TestSalvageSweep::initTestCase()
{
    m_fx.reset(new ConfigFixture);
    boot(*m_fx);
    // Every account with a name and a password; the administrator and
    // account 1 with a fingerprint text the writer quotes, and values with
    // the bytes one bit away from a line break ('J' and '*').
    PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    for (int j = 0; j < PROP_MAX_USER; ++j) {
        UserRecord &u = users->users[j];
        if (j > 0)
            qstrncpy(u.id, QByteArray("user J").append(QByteArray::number(j)).constData(), sizeof u.id);
        qstrncpy(u.pw, j == 0 ? "4321" : QByteArray("p*").append(QByteArray::number(100 + j)).constData(), sizeof u.pw);
        u.autolock = 5 + j;
    }
    qstrncpy(users->users[0].fp, "A1,B2", sizeof(UserRecord::fp));
    qstrncpy(users->users[1].fp, "J\"3\", 4", sizeof(UserRecord::fp));
    // The time zones the device reports, whose group the unit writes before
    // USER.
    saveTimeZones();
    g_config->save(IDX_PROP_ALL);
    m_whole = readAllText(m_fx->path(ConfigFixture::kWork));
    QVERIFY(endsWithMark(m_whole));
    QVERIFY(m_whole.contains("\npw00=4321\n") && m_whole.contains("\nfp01=\"J\\\"3\\\", 4\"\n"));
    QCOMPARE(m_whole.indexOf("\n[", m_whole.indexOf("\n[TIMEZONE]\n") + 1), m_whole.indexOf("\n[USER]\n"));

    const int header = m_whole.indexOf("\n[USER]\n") + 1;
    QVERIFY(header > 0);
    m_user.append(UserLine{QByteArray(), header, header + 6});
    for (int pos = header + 7; pos < m_whole.size() && m_whole.at(pos) != '\n';) {
        const int end = m_whole.indexOf('\n', pos);
        const QByteArray line = m_whole.mid(pos, end - pos);
        m_user.append(UserLine{line.left(line.indexOf('=')), pos, end});
        pos = end + 1;
    }
    m_userEnd = m_user.last().end + 1;
    QCOMPARE(m_whole.mid(m_userEnd, 9), QByteArray("\n[zzEND]\n"));
    // The administrator's keys that count are those its loader takes from
    // the file; every other account's are all its keys.
    for (int i = 1; i < m_user.size(); ++i) {
        const QByteArray &k = m_user.at(i).key;
        const int account = accountOf(k);
        QVERIFY2(account >= 0, k.constData());
        if (account > 0 || k == "autolock00" || k == "fp00" || k == "pw00")
            m_keys[account].append(k);
        m_userKeys.insert(k);
    }
    QCOMPARE(m_keys[0].size(), 3);
    QCOMPARE(m_keys[1].size(), 15);
    QCOMPARE(m_user.size(), 1 + 16 * m_keys[1].size());

    // A copy whose every account is intact, and whose damage lies before
    // USER.
    m_motionZeroed = m_whole;
    const int motion = m_whole.indexOf("\n[MOTION]\n") + 200;
    QVERIFY(motion > 200 && m_whole.indexOf("\n[", motion) > motion + 4096);
    m_motionZeroed.replace(motion, 4096, QByteArray(4096, '\0'));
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
               << m_user.last().key;
    QList<Damage> out;
    for (const UserLine &l : m_user) {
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
                if (at + n <= m_userEnd)
                    out.append(Damage{Damage::Remove, at, n, 0});
            }
        }
    }
    // Each byte of the header to NUL, to 0xFF, and to the other case.
    const UserLine &header = m_user.first();
    for (int at = header.start; at < header.end; ++at) {
        out.append(Damage{Damage::Set, at, 1, '\0'});
        out.append(Damage{Damage::Set, at, 1, '\xff'});
        const char c = m_whole.at(at);
        if (QChar::fromLatin1(c).isLetter())
            out.append(Damage{Damage::Set, at, 1, char(c ^ 0x20)});
    }
    return out;
}

void TestSalvageSweep::sweep_data()
{
    QTest::addColumn<bool>("beside");
    QTest::newRow("alone") << false;
    QTest::newRow("beside a config.tmp damaged in MOTION") << true;
}

void TestSalvageSweep::sweep()
{
    QFETCH(bool, beside);
    const bool all = qgetenv("DVR_SALVAGE_SWEEP") == "all";
    const QList<Damage> list = damages(all);
    const PropDevices dev = ConfigFixture::devices16();
    const QString names[3] = {m_fx->path(ConfigFixture::kFlash), m_fx->path(kWriteBack),
                              m_fx->path(ConfigFixture::kWork)};
    QFile::remove(names[1]);
    QFile::remove(names[2]);
    if (beside)
        writeText(names[1], m_motionZeroed);
    TProperty::Examined found[3];
    QCOMPARE(TProperty::examineFile(names[1], &dev, &found[1], false),
             beside ? TProperty::FileDamaged : TProperty::FileMissing);
    QCOMPARE(TProperty::examineFile(names[2], &dev, &found[2]), TProperty::FileMissing);
    const QMap<QByteArray, QByteArray> saved = readTaken(m_whole, m_userKeys).user;
    QSet<QByteArray> unitGroups;
    for (int idx = IDX_PROP_DEVICES; idx <= IDX_PROP_DALCAPS; ++idx)
        unitGroups.insert(TProperty::groupName(idx));
    unitGroups.insert("zzEND");

    int untouchedLost = 0;      // accounts a copy held untouched, not as saved
    int notWritersForm = 0;     // lines taken that no writer writes
    int changedFromPlaced = 0;  // accounts changed, from a copy whose damage shows
    int otherFaults = 0;
    QStringList faults;
    const auto fault = [&](int *count, const QString &what) {
        ++*count;
        if (faults.size() < 12)
            faults << what;
    };
    const QtMessageHandler was = qInstallMessageHandler(dropDebug);
    for (const Damage &d : list) {
        const QByteArray damaged = applied(m_whole, d);
        writeText(names[0], damaged);
        // A whole copy is taken as it stands (a lost empty line changes no
        // line), else what the copies hold whole.
        QByteArray taken;
        if (TProperty::examineFile(names[0], &dev, &found[0], true) == TProperty::FileWhole) {
            taken = found[0].text;
        } else {
            const TProperty::Examined *copies[] = {&found[0], &found[1], &found[2]};
            taken = TProperty::mergeCopies(copies, names, 3).text;
        }
        const Taken t = readTaken(taken, m_userKeys);
        const QMap<QByteArray, QByteArray> &got = t.user;
        // No group the unit does not write, and USER's keys in USER alone.
        for (const QByteArray &g : t.groups) {
            if (!unitGroups.contains(g))
                fault(&otherFaults, QStringLiteral("group %1 taken: ").arg(QString::fromLatin1(g)) + describe(d, m_whole));
        }
        if (!t.strays.isEmpty())
            fault(&otherFaults, QStringLiteral("%1 taken: ").arg(QString::fromLatin1(t.strays.first()))
                                    + describe(d, m_whole));

        // Which accounts the damage touched.
        const int from = d.at;
        const int to = d.at + (d.kind == Damage::Remove ? d.size : 1);
        const QList<QByteArray> changed = changedLines(damaged, d);
        bool touched[PROP_MAX_USER] = {};
        for (const UserLine &l : m_user) {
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

        for (auto it = got.cbegin(); it != got.cend(); ++it) {
            if (!writersForm(it.value()) || !m_userKeys.contains(it.key())) {
                fault(&notWritersForm, QStringLiteral("line \"%1\" taken: ").arg(QString::fromLatin1(it.value()))
                                           + describe(d, m_whole));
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
                same = same && *line == saved.value(k);
            }
            const auto what = [&](const char *how) {
                return QStringLiteral("%1, account %2: ").arg(QLatin1String(how)).arg(a) + describe(d, m_whole);
            };
            if (!touched[a] || beside) {
                if (present != m_keys[a].size() || !same)
                    fault(&untouchedLost, what("untouched, not as saved"));
            } else if (present != 0 && present != m_keys[a].size()) {
                fault(&otherFaults, what("taken in part"));
            } else if (present != 0 && !same && !found[0].checkOnly) {
                fault(&changedFromPlaced, what("changed, from a copy whose damage shows"));
            }
        }
    }
    qInstallMessageHandler(was);
    qInfo("salvage sweep %s: %d damages; untouched accounts not as saved %d; lines taken "
          "not in the writer's form %d; changed accounts from a copy whose damage shows %d; other faults %d",
          beside ? "beside config.tmp" : "alone", int(list.size()), untouchedLost, notWritersForm,
          changedFromPlaced, otherFaults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

DVR_TEST_GUILESS_MAIN(TestSalvageSweep)
#include "tst_salvagesweep.moc"
