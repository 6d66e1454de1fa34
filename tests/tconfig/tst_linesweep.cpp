// The salvage of a damaged settings copy, swept over whole lines, on a file
// that holds every group the unit writes and quoted values in several:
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
// each alone and beside a config.tmp that holds every group and account the
// damage touches whole.  And the copies beside one written before the mark:
// another unit's marked copy in either place, and a marked config.tmp whose
// unit cannot be told.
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
// - no line that no writer writes is taken, no right is granted that
//   neither the saved nor the factory account holds, and no group the unit
//   does not write.
// The groups the unit makes afresh at each start (DEVICES, DEFAULT and the
// device's reports) hold no saved value to lose.  The rows sweep a part of
// the damages, spread over the kinds and the groups; DVR_SALVAGE_SWEEP=all
// sweeps them all.
#include "salvagesweep.h"
#include "tproperty_file.h"

#include <QtTest>

#include "testmain.h"

class TestLineSweep : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lineSweep_data();
    void lineSweep();
    void lostMarkCopies_data();
    void lostMarkCopies();

private:
    QList<Damage> damages(const QString &region, bool all) const;
    // The group or account a line of the whole file counts for (empty:
    // none).
    QString unitOf(const FileLine &line) const;

    std::unique_ptr<ConfigFixture> m_fx;
    QByteArray m_whole;
    QList<FileLine> m_lines;
    QVector<QString> m_units;                   // per line of m_whole
    QSet<QByteArray> m_userKeys;
    QVector<QByteArray> m_userOrder;            // USER's keys in the writers' order
    int m_userStart = 0;                        // where USER's header starts
    QMap<QByteArray, QByteArray> m_factoryUser; // USER's lines as a first start writes them
    QByteArray m_motionZeroed;
    QByteArray m_privateZeroed;
    QSet<QByteArray> m_remade;                  // the groups made afresh at each start
};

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
    // account 15 alone with the setup right.
    PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    for (int j = 1; j < PROP_MAX_USER; ++j) {
        UserRecord &u = users->users[j];
        qstrncpy(u.id, QByteArray("user ").append(QByteArray::number(j)).constData(), sizeof u.id);
        qstrncpy(u.pw, QByteArray("p").append(QByteArray::number(100 + j)).constData(), sizeof u.pw);
        u.setup = j == 15 ? 1 : 0;
    }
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
    m_whole = readAllText(m_fx->path(ConfigFixture::kWork));
    QVERIFY(endsWithMark(m_whole));
    for (int idx = 0; idx < IDX_PROP_COUNT; ++idx) {
        const QByteArray header = QByteArray("\n[") + TProperty::groupName(idx) + "]\n";
        QVERIFY2(m_whole.contains(header) || m_whole.startsWith(header.mid(1)), TProperty::groupName(idx));
    }
    for (const char *line : {"\nid02=\"a=b\"\n", "\npw05=\"x;y\"\n", "\nname08=\"x=y\"\n", "\ndvr_name=\"Lobby, main\"\n"})
        QVERIFY2(m_whole.contains(line), line);

    m_lines = linesOf(m_whole);
    for (const FileLine &l : qAsConst(m_lines)) {
        if (l.group == "USER" && !l.key.isEmpty())
            m_userKeys.insert(l.key);
        // Every line the writer writes is in the writer's form.
        QVERIFY2(l.key.isEmpty() || writersForm(m_whole.mid(l.start, l.end - l.start)), l.key.constData());
    }
    m_userOrder = m_userKeys.values().toVector();
    std::sort(m_userOrder.begin(), m_userOrder.end());
    QCOMPARE(m_userOrder.size(), 16 * 15);
    m_userStart = m_whole.indexOf("\n[USER]\n") + 1;
    QVERIFY(m_userStart > 0);
    for (const FileLine &l : qAsConst(m_lines))
        m_units.append(unitOf(l));
    for (int idx : {int(IDX_PROP_DEVICES), int(IDX_PROP_DEFAULT), int(IDX_PROP_PTZDRV), int(IDX_PROP_TIMEZONE),
                    int(IDX_PROP_AVCCAPS), int(IDX_PROP_DALCAPS)})
        m_remade.insert(TProperty::groupName(idx));

    // Copies that hold every group and account a damage touches whole: one
    // zeroed inside MOTION, one inside PRIVATE for the damages near MOTION.
    const auto zeroedIn = [&](const char *group, int size) {
        const int at = m_whole.indexOf(QByteArray("\n[") + group + "]\n") + 200;
        return at > 200 && m_whole.indexOf("\n[", at) > at + size
                   ? m_whole.left(at) + QByteArray(size, '\0') + m_whole.mid(at + size)
                   : QByteArray();
    };
    m_motionZeroed = zeroedIn("MOTION", 4096);
    m_privateZeroed = zeroedIn("PRIVATE", 1024);
    QVERIFY(!m_motionZeroed.isEmpty() && !m_privateZeroed.isEmpty());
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
    QTest::addColumn<bool>("beside");
    for (const char *region : {"lines emptied", "groups lost", "quotes as line ends", "runs between USER keys",
                               "DEVICES's lines lost"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, alone").arg(QLatin1String(region)))) << region << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, beside config.tmp").arg(QLatin1String(region)))) << region
                                                                                                      << true;
    }
    QTest::newRow("empty lines added, the check holding") << "empty lines added" << false;
}

QList<Damage> TestLineSweep::damages(const QString &region, bool all) const
{
    QList<Damage> list;
    // The lines of each group: where its header stands, and its last line.
    struct Group {
        int header;
        int last;
    };
    QVector<Group> groups;
    for (int i = 0; i < m_lines.size(); ++i) {
        const FileLine &l = m_lines.at(i);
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
                    const FileLine &l = m_lines.at(i);
                    list.append(Damage{Damage::Remove, l.start, l.end - l.start, 0});
                }
            }
        }
    } else if (region == QLatin1String("groups lost")) {
        for (int n = 0; n < groups.size(); ++n) {
            const Group &g = groups.at(n);
            const int from = m_lines.at(g.header).start;
            const int end = m_lines.at(g.last).end;
            // The file's last line end stays (a lost run before it).
            if (all || n % 2 == 0)
                list.append(Damage{Damage::Remove, from, end - from, 0});
            if ((all || n % 2 == 1) && end + 1 < m_whole.size())
                list.append(Damage{Damage::Remove, from, end + 1 - from, 0});
        }
    } else if (region == QLatin1String("empty lines added")) {
        for (int n = 0; n < groups.size(); ++n) {
            const FileLine &h = m_lines.at(groups.at(n).header);
            if (all || n % 2 == 0)
                list.append(Damage{Damage::Insert, h.start, 1, '\n'});
            if (all || n % 2 == 1)
                list.append(Damage{Damage::Insert, h.end + 1, 1, '\n'});
        }
    } else if (region == QLatin1String("quotes as line ends")) {
        for (const FileLine &l : m_lines) {
            if (l.key.isEmpty())
                continue;
            for (int at = l.start + l.key.size() + 1; at < l.end; ++at) {
                if (m_whole.at(at) == '\\')
                    ++at;   // an escape: the byte after it is no quote
                else if (m_whole.at(at) == '"')
                    list.append(Damage{Damage::Set, at, 1, '\n'});
            }
        }
    } else if (region == QLatin1String("runs between USER keys")) {
        // From each key line's '=' to the end of a later key: a sample of
        // the runs that lose one key (from every third line) and of those
        // spread over the pairs.
        QVector<int> eqs;
        for (const FileLine &l : m_lines) {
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
        for (const FileLine &l : m_lines) {
            if (l.group == "DEVICES" && !l.key.isEmpty())
                list.append(Damage{Damage::Remove, l.start, l.end + 1 - l.start, 0});
        }
    }
    return list;
}

void TestLineSweep::lineSweep()
{
    QFETCH(QString, region);
    QFETCH(bool, beside);
    const bool all = qgetenv("DVR_SALVAGE_SWEEP") == "all";
    const QList<Damage> list = damages(region, all);
    QVERIFY(!list.isEmpty());
    QString names[3];
    TProperty::Examined foundMotion[3];
    TProperty::Examined foundPrivate[3];
    placeCopies(*m_fx, beside ? m_privateZeroed : QByteArray(), names, foundPrivate);
    placeCopies(*m_fx, beside ? m_motionZeroed : QByteArray(), names, foundMotion);
    if (QTest::currentTestFailed())
        return;
    const int nearMotionFrom = m_whole.indexOf("\n[INFOBAR]\n");
    const int nearMotionTo = m_whole.indexOf("\n[NETCONTROL]\n");
    const Taken saved = readTaken(m_whole, m_userKeys);
    const QSet<QByteArray> written = unitGroups();
    const bool expectWhole = region == QLatin1String("empty lines added");

    int saying = 0;     // starts that say the settings were damaged
    Faults f;
    const QtMessageHandler was = qInstallMessageHandler(dropDebug);
    for (const Damage &d : list) {
        const QByteArray damaged = applied(m_whole, d);
        const QString what = describe(d, m_whole);
        TProperty::Examined *found =
            beside && d.at >= nearMotionFrom && d.at < nearMotionTo ? foundPrivate : foundMotion;
        bool whole = false;
        bool complete = false;
        const QByteArray taken = takeCopies(damaged, found, names, &whole, &complete);
        const Taken t = readTaken(taken, m_userKeys);
        if (!complete)
            ++saying;
        if (expectWhole && !whole)
            f.add(&f.other, QStringLiteral("not taken whole: ") + what);

        // What the damage touched, and the group before a header it
        // touched, which may take that group's lines.
        const int first = d.at;
        const int last = d.at + (d.kind == Damage::Remove ? d.size : d.kind == Damage::Insert ? 0 : 1);
        QSet<QString> touched;
        QString absorbing;
        for (int i = 0; i < m_lines.size(); ++i) {
            const FileLine &l = m_lines.at(i);
            if (first > l.end || last <= l.start - 1 || (d.kind == Damage::Insert))
                continue;
            touched.insert(m_units.at(i));
            if (l.key.isEmpty() && l.start < l.end && i >= 2 && absorbing.isEmpty())
                absorbing = m_units.at(i - 2);
        }
        const int beforeLacking = accountBeforeLacking(damaged, m_userOrder, m_userStart - (d.kind == Damage::Remove ? d.size : 0));
        if (beforeLacking >= 0)
            touched.insert(QStringLiteral("account %1").arg(beforeLacking));
        touched.remove(QString());

        checkGroups(t, written, &f, what);
        checkTakenLines(taken, &f, what);
        for (auto it = t.user.cbegin(); it != t.user.cend(); ++it) {
            if (rightKey(it.key()) && granted(it.value()) && !granted(saved.user.value(it.key()))
                && !granted(m_factoryUser.value(it.key())))
                f.add(&f.other, QStringLiteral("right granted by \"%1\": ").arg(QString::fromLatin1(it.value())) + what);
        }

        const auto judge = [&](const QString &unit, bool present, bool same, bool moreAfter, bool remade) {
            const auto fault = [&](int *count, const char *how) {
                f.add(count, QStringLiteral("%1, %2: ").arg(QLatin1String(how), unit) + what);
            };
            if (beside || !touched.contains(unit)) {
                if (!present || !(same || (moreAfter && unit == absorbing && !beside)))
                    fault(&f.untouchedLost, beside ? "not as saved beside a copy that holds it" : "untouched, not as saved");
            } else if ((!present || !same) && complete && !remade) {
                fault(&f.unsaid, "a saved value lost, the start says nothing");
            }
        };
        for (auto it = saved.bodies.cbegin(); it != saved.bodies.cend(); ++it) {
            if (it.key() == "zzEND")
                continue;
            const auto got = t.bodies.constFind(it.key());
            const bool present = got != t.bodies.cend();
            judge(QString::fromLatin1(it.key()), present, present && *got == *it, present && got->startsWith(*it),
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
                same = same && *line == saved.user.value(k);
            }
            if (present != 0 && present != counted) {
                f.add(&f.other, QStringLiteral("taken in part, account %1: ").arg(a) + what);
                continue;
            }
            judge(QStringLiteral("account %1").arg(a), present != 0, same, false, false);
        }
    }
    qInstallMessageHandler(was);
    qInfo("line sweep of %s %s: %d damages, %d saying the settings were damaged; %s", qPrintable(region),
          beside ? "beside config.tmp" : "alone", int(list.size()), saying, f.counts().constData());
    QVERIFY2(f.told.isEmpty(), qPrintable(f.told.join(QLatin1Char('\n'))));
}

// A copy written before the mark beside another that tells nothing of it:
// another unit's marked copy (in either place), a marked config.tmp whose
// DEVICES is zeroed.  The unmarked copy is taken whole.
void TestLineSweep::lostMarkCopies_data()
{
    QTest::addColumn<QByteArray>("flash");
    QTest::addColumn<QByteArray>("writeBack");
    const QByteArray old = m_whole.left(m_whole.indexOf("\n\n[zzEND]\n") + 1);
    QByteArray other = QByteArray(m_whole).replace("\nmodel=DVR-1600HD\n", "\nmodel=DVR-0800HD\n");
    QVERIFY(other != m_whole);
    other = other.left(other.indexOf("\n[zzEND]\n") + 1);
    const SettingsFile::Check c = SettingsFile::checkOf(other);
    other += "[zzEND]\ncount=" + QByteArray::number(c.count) + "\nsum=" + QByteArray::number(c.sum) + "\nwhole=1\n";
    QByteArray unknown = m_whole;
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
    QCOMPARE(found[unmarked].text, m_whole.left(m_whole.indexOf("\n\n[zzEND]\n") + 1));
}

DVR_TEST_GUILESS_MAIN(TestLineSweep)
#include "tst_linesweep.moc"
