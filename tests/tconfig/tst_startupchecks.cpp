// A start on settings copies whose mark carries each group's and each
// account's own check (the form the writers write), and on copies marked
// before those checks existed:
// - a change that keeps the writers' form, in the only copy, is placed by
//   its group's or its account part's own check: a group is taken as it
//   stands and the start says the settings were damaged; an account's
//   rights or the rest of it come up off, its log-in closed (the
//   administrator keeps the password its intact line holds), never raised;
// - a group whose own check its lines give is taken as it stands from the
//   first such copy, also after a damaged, lost or joined header;
// - a value ending in a group's bracketed name joins nothing where that
//   group's header does not belong;
// - a changed model or camera count in the unit's own flash or working
//   file is damage in DEVICES, not another unit's file;
// - an account no copy holds whole keeps its intact id and password with
//   every flag off, or comes up closed, never with the edition's factory
//   row;
// - a whole copy stays whole whatever its mark's own checks say.
// "Says the settings were damaged": the load report holds Defaults.
#include "startupcopies.h"
#include "tproperty_file.h"

#include <QtTest>

#include "testmain.h"

namespace {

const int kWhole = TConfig::LoadedFlash;

// The editions the rows start in: the standard one, edition 2 (every
// account's factory password published) and edition 4 (the loader names
// an account without a name).
const char kStandard[] = "z8";
const char kEdition2[] = "dum";
const char kEdition4[] = "osra";


Copies flashAlone(const QByteArray &text)
{
    return {text, QByteArray(), QByteArray()};
}

// The text with the first `from` replaced by `to`, or a text that says it
// is not there.
QByteArray replacedOnce(const QByteArray &text, const QByteArray &from, const QByteArray &to)
{
    const int at = text.indexOf(from);
    return at < 0 ? "no " + from : QByteArray(text).replace(at, from.size(), to);
}

// The line of `key` (in the group `group`, any when empty) with bit `bit`
// of its byte `at` (counted from the line's start) flipped.
QByteArray bitFlipped(const QByteArray &text, const QByteArray &group, const QByteArray &key, int at, int bit)
{
    const int header = group.isEmpty() ? 0 : text.indexOf("\n[" + group + "]\n");
    const int line = header < 0 ? -1 : text.indexOf('\n' + key + '=', header);
    if (line < 0)
        return "no line " + key;
    QByteArray out = text;
    out[line + 1 + at] = char(out.at(line + 1 + at) ^ (1 << bit));
    return out;
}

// The line of `key` with its line end removed.
QByteArray lineRemoved(const QByteArray &text, const QByteArray &key)
{
    const int at = text.indexOf('\n' + key + '=');
    return at < 0 ? QByteArray("no line " + key) : removed(text, at + 1, text.indexOf('\n', at + 1) + 1);
}

// The run from byte `from` of `key`'s line to byte `to` of `last`'s line
// removed.
QByteArray runRemoved(const QByteArray &text, const QByteArray &key, int from, const QByteArray &last, int to)
{
    const int at = text.indexOf('\n' + key + '=');
    const int end = at < 0 ? -1 : text.indexOf('\n' + last + '=', at);
    return at < 0 || end < 0 ? QByteArray("no run " + key) : removed(text, at + 1 + from, end + 1 + to);
}

// A NUL for the first byte of `group`'s first value.
QByteArray nulInGroup(const QByteArray &text, const QByteArray &group)
{
    const int at = text.indexOf("\n[" + group + "]\n");
    const int eq = at < 0 ? -1 : text.indexOf('=', at);
    if (eq < 0)
        return "no " + group;
    QByteArray out = text;
    out[eq + 1] = '\0';
    return out;
}

// A NUL for the first byte of MOTION's first value.
QByteArray nulInMotion(const QByteArray &text)
{
    return nulInGroup(text, "MOTION");
}

// The `count` bytes right before the '[' of `group`'s header removed: the
// header's name left at the end of the line before.
QByteArray headerJoined(const QByteArray &text, const QByteArray &group, int count)
{
    const int at = text.indexOf("\n[" + group + "]\n") + 1;
    return at <= count ? QByteArray("no header " + group) : removed(text, at - count, at);
}

// The header line of `group` removed, the empty line before it kept.
QByteArray headerRemoved(const QByteArray &text, const QByteArray &group)
{
    const QByteArray header = "\n[" + group + "]\n";
    const int at = text.indexOf(header);
    return at < 0 ? QByteArray("no header " + group) : removed(text, at + 1, at + header.size());
}

// The group `group` removed whole: its header, its lines and the empty
// line after them.
QByteArray groupRemoved(const QByteArray &text, const QByteArray &group)
{
    const int at = text.indexOf("\n[" + group + "]\n");
    const int next = at < 0 ? -1 : text.indexOf("\n[", at + 1);
    return at < 0 || next < 0 ? QByteArray("no group " + group) : removed(text, at + 1, next + 1);
}

QByteArray rowOf(const unsigned char *flags)
{
    QByteArray out;
    for (int i = 0; i < PROP_MAX_CH; ++i)
        out += flags[i] ? '1' : '0';
    return out;
}

QString accountText(const UserRecord &u)
{
    return QStringLiteral("\"%1\" pw %2 fp \"%3\" rights %4%5%6%7%8%9 local %10 net %11 sensor %12 lock %13")
        .arg(QLatin1String(u.id))
        .arg(u.pw[0] ? QStringLiteral("set") : QStringLiteral("empty"))
        .arg(QLatin1String(u.fp))
        .arg(u.setup)
        .arg(u.search)
        .arg(u.backup)
        .arg(u.ptz)
        .arg(u.network)
        .arg(u.datetime)
        .arg(QString::fromLatin1(rowOf(u.camlocal)), QString::fromLatin1(rowOf(u.camnet)),
             QString::fromLatin1(rowOf(u.evtsensor)))
        .arg(u.autolock);
}

// `text` rewritten by Qt's own INI writer: every key read and written
// again, in the reverse of the order read, into a new file at `path`.
QByteArray rewrittenByQt(const QByteArray &text, const QString &path)
{
    const QString from = path + QStringLiteral(".from");
    writeText(from, text);
    QFile::remove(path);
    {
        QSettings in(from, QSettings::IniFormat);
        QSettings out(path, QSettings::IniFormat);
        QStringList keys = in.allKeys();
        std::reverse(keys.begin(), keys.end());
        for (const QString &k : qAsConst(keys))
            out.setValue(k, in.value(k));
    }
    QFile::remove(from);
    return readAllText(path);
}

// Whether every line of `text`'s mark gives what its lines give: each
// group's and each account part's own check, and the file's.
bool checksTrue(const QByteArray &text)
{
    const int mark = text.lastIndexOf("\n[zzEND]\n");
    return mark >= 0
           && text.mid(mark + 9) == SettingsFile::markBody(SettingsFile::checksOf(text), SettingsFile::checkOf(text));
}

// The debug lines of a start.
QStringList s_messages;
void collect(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    s_messages << msg;
}

} // namespace

// The settings of a unit as the writers write them in one edition: every
// account named, with a password of its own, account 3 kept from camera 5
// here and camera 6 over the network, account 5 with a fingerprint,
// account 15 alone with the setup right (the last line before the mark);
// values that end in other groups' bracketed names (ALARM's first relay,
// NETEMAIL's sender, NETDDNS's domain); every group the rows damage, and
// the last line of AUDIO, DTFORM, POS, SCHEDULE and STORAGE, away from
// their factory values.  No PRESET, SEARCHOPT, TIMEZONE or report group:
// AUDIO, DTFORM, POS, SCHEDULE and STORAGE each end before a group the file
// lacks.
struct Reference {
    QByteArray checked;     // as the writers write it now
    QByteArray old;         // as marked before the groups' checks existed
    QByteArray record[IDX_PROP_COUNT];
    QByteArray factoryRecord[IDX_PROP_COUNT];
    UserRecord saved[PROP_MAX_USER];
    UserRecord factory[PROP_MAX_USER];
};

class TestStartupChecks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void onlyCopy_data();
    void onlyCopy();
    void twoCopies_data();
    void twoCopies();
    void valueEndingInAHeader_data();
    void valueEndingInAHeader();
    void lastLineEmptied_data();
    void lastLineEmptied();
    void devicesChanged_data();
    void devicesChanged();
    void accountsWithoutChecks_data();
    void accountsWithoutChecks();
    void administratorOutOfTheLowering();
    void shorterRowLowersPastItsEnd();
    void wholeWhateverItsChecks_data();
    void wholeWhateverItsChecks();
    void checksAfterSaveThroughIni_data();
    void checksAfterSaveThroughIni();
    void accountNamedAsItsGroup();
    void fifthRelayName();

private:
    void build(const char *edition, Reference *ref);
    const Reference &ref(const QByteArray &edition) const;
    void checkStart(const Reference &r, const QStringList &expect);
    void addStartColumns();
    void runStart();

    Reference m_refs[3];
    // A group checkStart allowed either way came up at its factory values.
    bool m_factoryTaken = false;
    // The standard edition's settings as another model's file (8 cameras),
    // marked as that model's writers mark it.
    QByteArray m_otherModel;
};

void TestStartupChecks::build(const char *edition, Reference *r)
{
    ConfigFixture fx(edition);
    boot(fx);
    for (int idx = 0; idx < IDX_PROP_COUNT; ++idx)
        r->factoryRecord[idx] = workRecord(idx);
    PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    memcpy(r->factory, users->users, sizeof r->factory);
    qstrncpy(users->users[0].pw, kAdminPw, sizeof(UserRecord::pw));
    for (int j = 1; j < PROP_MAX_USER; ++j) {
        UserRecord &u = users->users[j];
        qstrncpy(u.id, QByteArray("name").append(QByteArray::number(j)).constData(), sizeof u.id);
        qstrncpy(u.pw, (j == 1 ? QByteArray("2468") : "p1" + QByteArray::number(j).rightJustified(2, '0')).constData(),
                 sizeof u.pw);
        u.search = 1;
    }
    users->users[3].camlocal[4] = 0;
    users->users[3].camnet[5] = 0;
    qstrncpy(users->users[5].fp, "0a1b2c3d", sizeof(UserRecord::fp));
    users->users[5].evtsensor[1] = 0;
    users->users[15].setup = 1;

    qstrncpy(workGroup<PropNetAddr>(IDX_PROP_NETADDR)->dvr_name, kName, sizeof(PropNetAddr::dvr_name));
    qstrncpy(workGroup<PropCamera>(IDX_PROP_CAMERA)->data[1].name, "Gate", sizeof(PropCameraItem::name));
    workGroup<PropCamera>(IDX_PROP_CAMERA)->data[15].signal = 1;
    qstrncpy(workGroup<PropAlarm>(IDX_PROP_ALARM)->outputs[0].name, "Door[CAMERA]", sizeof(PropAlarmOut::name));
    qstrncpy(workGroup<PropNetEmail>(IDX_PROP_NETEMAIL)->from, "dvr@example.com[NETDDNS]", sizeof(PropNetEmail::from));
    qstrncpy(workGroup<PropNetDdns>(IDX_PROP_NETDDNS)->domain, "lobby.example[NETEMAIL]", sizeof(PropNetDdns::domain));
    qstrncpy(workGroup<PropDateTime>(IDX_PROP_DATETIME)->server, "ntp.example", sizeof(PropDateTime::server));
    workGroup<PropColor>(IDX_PROP_COLOR)->data[0].bri = 40;
    PropControl *control = workGroup<PropControl>(IDX_PROP_CONTROL);
    control->keybuzzer = !control->keybuzzer;
    ++workGroup<PropMotion>(IDX_PROP_MOTION)->data[3].sens;
    PropSpot *spot = workGroup<PropSpot>(IDX_PROP_SPOT);
    spot->skip_vloss = !spot->skip_vloss;
    ++workGroup<PropSpotHd>(IDX_PROP_SPOTHD)->dwell;
    PropOsd *osd = workGroup<PropOsd>(IDX_PROP_OSD);
    osd->osdOn = !osd->osdOn;
    // The last lines before the groups the file lacks.
    workGroup<PropAudio>(IDX_PROP_AUDIO)->out = 2;
    workGroup<PropDtForm>(IDX_PROP_DTFORM)->time = 1;
    qstrncpy(workGroup<PropPos>(IDX_PROP_POS)->s[4].ta_start, "SALE", sizeof(PropPosItem::ta_start));
    PropSchedule *schedule = workGroup<PropSchedule>(IDX_PROP_SCHEDULE);
    schedule->on = !schedule->on;
    PropStorage *storage = workGroup<PropStorage>(IDX_PROP_STORAGE);
    storage->overwrite = !storage->overwrite;
    g_config->save(IDX_PROP_ALL);
    r->checked = readAllText(fx.path(ConfigFixture::kWork));
    r->old = withoutGroupChecks(r->checked);
    memcpy(r->saved, users->users, sizeof r->saved);
    for (int idx = 0; idx < IDX_PROP_COUNT; ++idx)
        r->record[idx] = workRecord(idx);
}

void TestStartupChecks::initTestCase()
{
    build(kStandard, &m_refs[0]);
    build(kEdition2, &m_refs[1]);
    build(kEdition4, &m_refs[2]);
    for (const Reference &r : m_refs) {
        QVERIFY(endsWithMark(r.checked) && marksGroups(r.checked));
        QVERIFY(endsWithMark(r.old) && !marksGroups(r.old));
        for (const char *line : {"\nsetup02=0\n", "\ncamlocal03=1111011111111111\n", "\ncamnet03=1111101111111111\n",
                                 "\nfp05=0a1b2c3d\n", "\nautolock05=10\n", "\npw00=4321\n", "\npw05=p105\n",
                                 "\nname01=Gate\n", "\nname00=Door[CAMERA]\n", "\nout=2\n\n[CAMERA]\n",
                                 "\nkeybuzzer=0\n\n[DATETIME]\n", "\nsignal15=1\n\n[COLOR]\n", "\ntime=1\n\n[EVENT]\n",
                                 "\ns%5B4%5D.ta_start=SALE\n\n[PRIVATE]\n", "\n\n[SMART]\n", "\n\n[USER]\n",
                                 "\nsetup15=1\n\n[zzEND]\ncheck.", "\nvideos=16\n"})
            QVERIFY2(r.checked.contains(line), qPrintable(QByteArray(line).replace('\n', '|')));
    }
    // Another model's file, as its writers mark it.
    const QByteArray &text = m_refs[0].checked;
    QByteArray other = text.left(text.indexOf("\n[zzEND]\n") + 1);
    other.replace("\nmodel=DVR-1600HD\n", "\nmodel=DVR-0800HD\n").replace("\nvideos=16\n", "\nvideos=8\n");
    m_otherModel = remarked(other + "[zzEND]\n");
    QVERIFY(endsWithMark(m_otherModel) && m_otherModel.contains("\nmodel=DVR-0800HD\n"));
}

void TestStartupChecks::cleanup()
{
    qInstallMessageHandler(nullptr);
}

const Reference &TestStartupChecks::ref(const QByteArray &edition) const
{
    return edition == kEdition2 ? m_refs[1] : edition == kEdition4 ? m_refs[2] : m_refs[0];
}

// After a start: every group and account as saved but those `expect`
// names otherwise:
// - "G factory", "G either", "G skip": group G at its factory values, as
//   saved or at factory values, not compared;
// - "title T": camera 2 titled T, CAMERA otherwise as saved;
// - "account J rights off": its rights and camera rows 0, the rest as
//   saved; "account J rest off": its fingerprint and auto-lock at factory
//   values, its event rows 0, the rest as saved; "account J closed": no
//   id, no password, every flag off (its fingerprint and auto-lock not
//   compared); "account J log-in": its id and password, every flag off,
//   its fingerprint and auto-lock at factory values; "account J free
//   slot": the slot the loader names userJ, no password, every flag off;
//   "account J userJ P": named userJ by the loader with the password P, no
//   right or camera above what was saved; "account J skip";
// - "admin pw P": the administrator's password P;
// - "all factory": every group and every account at factory values, as a
//   new unit has them.
void TestStartupChecks::checkStart(const Reference &r, const QStringList &expect)
{
    QSet<int> skip{IDX_PROP_USER};
    UserRecord accounts[PROP_MAX_USER];
    memcpy(accounts, r.saved, sizeof accounts);
    QSet<int> accountSkip;
    QSet<int> restOpen;
    QMap<int, QByteArray> named;
    QByteArray title = "Gate";
    const PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    for (const QString &e : expect) {
        const QStringList w = e.split(QLatin1Char(' '));
        if (e == QLatin1String("all factory")) {
            for (int idx = 0; idx < IDX_PROP_COUNT; ++idx) {
                if (idx != IDX_PROP_USER && idx != IDX_PROP_DEVICES && idx != IDX_PROP_DEFAULT)
                    QVERIFY2(workRecord(idx) == r.factoryRecord[idx],
                             qPrintable(QLatin1String(TProperty::groupName(idx)) + " not at factory values"));
            }
            // Nothing of this unit's: every account as a new unit has it.
            for (int j = 0; j < PROP_MAX_USER; ++j) {
                QVERIFY2(memcmp(&users->users[j], &r.factory[j], sizeof(UserRecord)) == 0,
                         qPrintable(QStringLiteral("account %1: %2").arg(j).arg(accountText(users->users[j]))));
            }
            return;
        }
        if (w.first() == QLatin1String("account")) {
            const int j = w.at(1).toInt();
            const QString what = w.mid(2).join(QLatin1Char(' '));
            UserRecord &u = accounts[j];
            if (what == QLatin1String("rights off")) {
                u.setup = u.search = u.backup = u.ptz = u.network = u.datetime = 0;
                memset(u.camlocal, 0, PROP_MAX_CH);
                memset(u.camnet, 0, PROP_MAX_CH);
            } else if (what == QLatin1String("rest off")) {
                memcpy(u.fp, r.factory[j].fp, sizeof u.fp);
                u.autolock = r.factory[j].autolock;
                for (unsigned char *row : {u.evtsensor, u.evtmotion, u.evttxtin})
                    memset(row, 0, PROP_MAX_CH);
            } else if (what == QLatin1String("closed")) {
                u = notWhole(r.saved[j], r.factory[j], false);
                restOpen.insert(j);
            } else if (what == QLatin1String("log-in")) {
                u = notWhole(r.saved[j], r.factory[j], true);
            } else if (what == QLatin1String("free slot")) {
                u = notWhole(r.saved[j], r.factory[j], false);
                qstrncpy(u.id, QByteArray("user").append(QByteArray::number(j)).constData(), sizeof u.id);
            } else if (w.at(2).startsWith(QLatin1String("user"))) {
                named.insert(j, w.at(3).toLatin1());
            } else {
                QCOMPARE(what, QStringLiteral("skip"));
                accountSkip.insert(j);
            }
        } else if (w.first() == QLatin1String("admin")) {
            qstrncpy(accounts[0].pw, w.size() > 2 ? w.at(2).toLatin1().constData() : "", sizeof accounts[0].pw);
        } else if (w.first() == QLatin1String("title")) {
            title = w.at(1).toLatin1();
        } else {
            int idx = 0;
            while (idx < IDX_PROP_COUNT && w.first() != QLatin1String(TProperty::groupName(idx)))
                ++idx;
            QVERIFY2(idx < IDX_PROP_COUNT, qPrintable(e));
            skip.insert(idx);
            if (w.at(1) == QLatin1String("factory")) {
                QVERIFY(r.record[idx] != r.factoryRecord[idx]);
                QVERIFY2(workRecord(idx) == r.factoryRecord[idx], qPrintable(w.first() + " not at factory values"));
            } else if (w.at(1) == QLatin1String("either")) {
                QVERIFY2(workRecord(idx) == r.factoryRecord[idx] || workRecord(idx) == r.record[idx],
                         qPrintable(w.first() + " neither as saved nor at factory values"));
                m_factoryTaken = m_factoryTaken || workRecord(idx) != r.record[idx];
            }
        }
    }
    for (int idx = 0; idx < IDX_PROP_COUNT; ++idx) {
        if (skip.contains(idx))
            continue;
        QByteArray saved = r.record[idx];
        if (idx == IDX_PROP_CAMERA) {
            PropCamera *camera = reinterpret_cast<PropCamera *>(saved.data());
            qstrncpy(camera->data[1].name, title.constData(), sizeof camera->data[1].name);
        }
        QVERIFY2(workRecord(idx) == saved,
                 qPrintable(QStringLiteral("%1 not as saved%2")
                                .arg(QLatin1String(TProperty::groupName(idx)),
                                     workRecord(idx) == r.factoryRecord[idx] ? QStringLiteral(": at factory values")
                                     : idx == IDX_PROP_CAMERA
                                         ? QStringLiteral(": camera 2 titled \"%1\"")
                                               .arg(QLatin1String(workGroup<PropCamera>(IDX_PROP_CAMERA)->data[1].name))
                                         : QString())));
    }
    QVERIFY2(qstrcmp(users->users[0].pw, accounts[0].pw) == 0,
             qPrintable(QStringLiteral("the administrator's password is %1")
                            .arg(qstrcmp(users->users[0].pw, r.saved[0].pw) == 0     ? QStringLiteral("as saved")
                                 : qstrcmp(users->users[0].pw, r.factory[0].pw) == 0 ? QStringLiteral("the factory one")
                                                                                      : QStringLiteral("another"))));
    for (int j = 0; j < PROP_MAX_USER; ++j) {
        if (accountSkip.contains(j))
            continue;
        const UserRecord &u = users->users[j];
        if (named.contains(j)) {
            QCOMPARE(QByteArray(u.id), QByteArray("user").append(QByteArray::number(j)));
            QCOMPARE(QByteArray(u.pw), named.value(j));
            const UserRecord &s = r.saved[j];
            QVERIFY(u.setup <= s.setup && u.search <= s.search && u.backup <= s.backup && u.ptz <= s.ptz
                    && u.network <= s.network && u.datetime <= s.datetime);
            for (int c = 0; c < PROP_MAX_CH; ++c)
                QVERIFY(u.camlocal[c] <= s.camlocal[c] && u.camnet[c] <= s.camnet[c]);
            continue;
        }
        if (restOpen.contains(j)) {
            memcpy(accounts[j].fp, u.fp, sizeof u.fp);
            accounts[j].autolock = u.autolock;
        }
        QVERIFY2(memcmp(&u, &accounts[j], sizeof u) == 0,
                 qPrintable(QStringLiteral("account %1: %2, not %3")
                                .arg(j)
                                .arg(accountText(u), accountText(accounts[j]))));
    }
}

void TestStartupChecks::addStartColumns()
{
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<Copies>("copies");
    QTest::addColumn<int>("says");      // 1: damaged, 0: not, 2: a whole copy, nothing to say, -1: not compared
    QTest::addColumn<QStringList>("expect");
}

// Starts on the row's copies and compares what comes up (checkStart) and
// what the start says; a group that came up at its factory values where
// it may is said.
void TestStartupChecks::runStart()
{
    QFETCH(QByteArray, edition);
    QFETCH(Copies, copies);
    QFETCH(int, says);
    QFETCH(QStringList, expect);
    for (const QByteArray &copy : qAsConst(copies))
        QVERIFY2(!copy.startsWith("no "), copy.constData());
    ConfigFixture fx(edition.constData());
    startOn(fx, copies);
    const int report = g_config->takeLoadReport();
    m_factoryTaken = false;
    checkStart(ref(edition), expect);
    if (QTest::currentTestFailed())
        return;
    if (m_factoryTaken)
        QVERIFY2(report & TConfig::LoadedDefaults, "a group at factory values, and nothing said");
    if (says == 2)
        QCOMPARE(report, kWhole);
    else if (says >= 0)
        QVERIFY2(bool(report & TConfig::LoadedDefaults) == bool(says),
                 qPrintable(QStringLiteral("report %1").arg(report)));
}

// One change in the only copy, the flash file, that keeps the writers'
// form: only the account part's or the group's own check places it.  A
// right or a camera raised brings the account's rights and cameras up
// off; a fingerprint or auto-lock changed brings them up at factory values
// and the event rows off; a password changed leaves a user account closed
// (in edition 4 the slot the loader names, with the changed password), and
// the administrator with the changed password, which nobody knows (the
// master password opens it: tst_startupfiles).  A title changed is taken.  Each says the
// settings were damaged.  A header's name changed loses nothing of its
// group, and a run from the last right's value into the mark's checks
// costs only that account's rights.
void TestStartupChecks::onlyCopy_data()
{
    addStartColumns();
    for (const char *edition : {kStandard, kEdition4}) {
        const Reference &r = ref(edition);
        const QByteArray e(edition);
        const QString in = QStringLiteral(", edition %1").arg(QLatin1String(edition));
        const QByteArray &text = r.checked;
        QTest::newRow(qPrintable("setup02=0 -> 1" + in))
            << e << flashAlone(bitFlipped(text, "USER", "setup02", 8, 0)) << 1 << QStringList{"account 2 rights off"};
        QTest::newRow(qPrintable("camlocal03 0 -> 1" + in))
            << e << flashAlone(bitFlipped(text, "USER", "camlocal03", 15, 0)) << 1
            << QStringList{"account 3 rights off"};
        QTest::newRow(qPrintable("camnet03 0 -> 1" + in))
            << e << flashAlone(bitFlipped(text, "USER", "camnet03", 14, 0)) << 1 << QStringList{"account 3 rights off"};
        QTest::newRow(qPrintable("fp05=0a1b2c3d -> 1a1b2c3d" + in))
            << e << flashAlone(bitFlipped(text, "USER", "fp05", 5, 0)) << 1 << QStringList{"account 5 rest off"};
        QTest::newRow(qPrintable("autolock05=10 -> 11" + in))
            << e << flashAlone(bitFlipped(text, "USER", "autolock05", 12, 0)) << 1 << QStringList{"account 5 rest off"};
        QTest::newRow(qPrintable("pw00=4321 -> 4320" + in))
            << e << flashAlone(bitFlipped(text, "USER", "pw00", 8, 0)) << 1 << QStringList{"admin pw 4320"};
        QTest::newRow(qPrintable("pw05=p105 -> p104" + in))
            << e << flashAlone(bitFlipped(text, "USER", "pw05", 8, 0)) << 1
            << QStringList{e == kEdition4 ? "account 5 user5 p104" : "account 5 closed"};
        // A password line's key changed by one bit into another account's:
        // that account's log-in check holds with the right one of its two
        // lines, whichever comes first; the account that lost its line comes
        // up closed.
        const QString closed = e == kEdition4 ? "free slot" : "closed";
        QTest::newRow(qPrintable("pw01 -> pw00" + in))
            << e << flashAlone(bitFlipped(text, "USER", "pw01", 3, 0)) << 1 << QStringList{"account 1 " + closed};
        QTest::newRow(qPrintable("pw02 -> pw03" + in))
            << e << flashAlone(bitFlipped(text, "USER", "pw02", 3, 0)) << 1 << QStringList{"account 2 " + closed};
        QTest::newRow(qPrintable("title Gate -> Gatd" + in))
            << e << flashAlone(bitFlipped(text, "CAMERA", "name01", 10, 0)) << 1 << QStringList{"title Gatd"};
        const int motion = text.indexOf("\n[MOTION]\n");
        QByteArray header = text;
        header[motion + 7] = char(header.at(motion + 7) ^ 1);
        QVERIFY(header.contains("\n[MOTIOO]\n"));
        QTest::newRow(qPrintable("[MOTION] -> [MOTIOO]" + in)) << e << flashAlone(header) << -1 << QStringList{};
    }
    // A run from setup15's value into the mark's checks: "setup15=" then
    // what the run left of the mark.
    const QByteArray &text = m_refs[0].checked;
    const int value = text.indexOf("\nsetup15=1\n") + 9;
    const int first = text.indexOf("\ncheck.", value) + 1;
    const int last = text.indexOf("\ncheck.USER.15=", value) + 1;
    const int count = text.indexOf("\ncount=", value) + 1;
    // Where the run took account 15's own checks, its other lines are held
    // by no check and, its setup line damaged, by no whole account: they
    // come up off too.
    const QList<QPair<const char *, int>> runs{
        {"into the first check's key", first + 6},
        {"into the first check's value", text.indexOf('=', first) + 3},
        {"into the last check's value", text.indexOf('=', last) + 2},
        {"into count's value", count + 7},
    };
    for (const auto &run : runs) {
        QTest::newRow(qPrintable(QStringLiteral("the run from setup15's value %1").arg(QLatin1String(run.first))))
            << QByteArray(kStandard) << flashAlone(removed(text, value, run.second)) << 1
            << QStringList{run.second < last ? "account 15 rights off" : "account 15 log-in"};
    }
}

void TestStartupChecks::onlyCopy()
{
    runStart();
}

// Two copies, each damaged elsewhere.  A group comes from the copy whose
// own check holds for it, else from one without checks that holds it
// whole, and a whole copy beside a damaged one is taken; where every group
// came so, the start has nothing to say.
void TestStartupChecks::twoCopies_data()
{
    addStartColumns();
    const QByteArray e(kStandard);
    const Reference &r = m_refs[0];
    const QByteArray title = bitFlipped(r.checked, "CAMERA", "name01", 10, 0);
    const QByteArray silentName = bitFlipped(r.checked, "NETADDR", "dvr_name", 13, 0);
    QVERIFY(silentName.contains("\ndvr_name=Lobbx\n"));
    const QByteArray none;
    QTest::newRow("title Gatd, config.tmp with a silent change in NETADDR")
        << e << Copies{title, silentName, none} << 0 << QStringList{};
    QTest::newRow("title Gatd, the working file with a silent change in NETADDR")
        << e << Copies{title, none, silentName} << 0 << QStringList{};
    // Guards: copies without checks.
    const QByteArray oldTitle = bitFlipped(r.old, "CAMERA", "name01", 10, 0);
    const QByteArray oldNul = nulInMotion(r.old);
    QTest::newRow("guard: old form, title Gatd, config.tmp whole")
        << e << Copies{oldTitle, r.old, none} << 0 << QStringList{};
    QTest::newRow("guard: old form, title Gatd, config.tmp NUL in MOTION")
        << e << Copies{oldTitle, oldNul, none} << -1 << QStringList{};
    // An old-form copy damaged in MOTION and a new-form copy with a title
    // changed: CAMERA from the old-form copy, MOTION from the new-form one.
    QTest::newRow("old form NUL in MOTION, config.tmp new form with title Gatd")
        << e << Copies{oldNul, title, none} << 0 << QStringList{};
    QTest::newRow("new form with title Gatd, config.tmp old form NUL in MOTION")
        << e << Copies{title, oldNul, none} << 0 << QStringList{};
    // The run from setup15's value into the mark's checks beside a whole
    // config.tmp.
    const int value = r.checked.indexOf("\nsetup15=1\n") + 9;
    const QByteArray run = removed(r.checked, value, r.checked.indexOf("\ncheck.", value) + 7);
    QTest::newRow("the run from setup15's value into the first check's key, config.tmp whole")
        << e << Copies{run, r.checked, none} << 0 << QStringList{};
    // Beside an older save in the old form (remarked, then NUL in MOTION):
    // keybuzzer's value, its empty line and DATETIME's '[' lost in the
    // flash file.  CONTROL's own check fails, so the lines after it are
    // not placed by it; DATETIME's own check holds over the lines the scan
    // holds whole, and DATETIME comes from the flash file, not the older
    // save.
    const QByteArray olderTime =
        nulInMotion(remarkedOld(replacedOnce(r.old, "\nserver=ntp.example\n", "\nserver=ntp.older\n")));
    QTest::newRow("new form keybuzzer[DATETIME], config.tmp an older DATETIME, old form NUL in MOTION")
        << e
        << Copies{replacedOnce(r.checked, "\nkeybuzzer=0\n\n[DATETIME]\n", "\nkeybuzzer[DATETIME]\n"), olderTime, none}
        << 1 << QStringList{};
    // An older save in the old form (remarked, then NUL in MOTION) first,
    // a copy with checks damaged in PRIVATE beside it: a group or an
    // account's part its own check holds for comes from that copy before
    // one the old form holds whole.
    const QByteArray nulPrivate = nulInGroup(r.checked, "PRIVATE");
    QTest::newRow("old form an older title, NUL in MOTION, config.tmp new form NUL in PRIVATE")
        << e
        << Copies{nulInMotion(remarkedOld(replacedOnce(r.old, "\nname01=Gate\n", "\nname01=Yard\n"))), nulPrivate,
                  none}
        << 0 << QStringList{};
    QTest::newRow("old form account 3's older password, NUL in MOTION, config.tmp new form NUL in PRIVATE")
        << e
        << Copies{nulInMotion(remarkedOld(replacedOnce(r.old, "\npw03=p103\n", "\npw03=old3\n"))), nulPrivate,
                  none}
        << 0 << QStringList{};
    // A camera of account 5 turned off by one bit in the flash file, whose
    // rights' own check then fails, beside a copy damaged in MOTION: the
    // changed row lowers nothing, account 5's cameras as saved.
    QTest::newRow("camlocal05 one camera 1 -> 0, config.tmp NUL in MOTION")
        << e << Copies{bitFlipped(r.checked, "USER", "camlocal05", 15, 0), nulInMotion(r.checked), none} << 0
        << QStringList{};
}

void TestStartupChecks::twoCopies()
{
    runStart();
}

// A value that ends in another group's bracketed name, where that group's
// header was joined to the line before it (its empty line and line end
// lost), lost with its empty line kept, or, in a copy with checks, turned
// into a second header of another group: no value is read as a join where
// the named group's header does not belong.  With checks both groups come
// up as saved; without, the group of the line the header was joined to is
// taken from the copy beside, where there is one.  The named group removed
// whole is at factory, the other as saved.
void TestStartupChecks::valueEndingInAHeader_data()
{
    addStartColumns();
    const QByteArray e(kStandard);
    const Reference &r = m_refs[0];
    const QByteArray none;
    // New form, alone: each group's own check finds its lines exactly, the
    // joined line's value with them; nothing is lost, and nothing said.
    QTest::newRow("new form, Door[CAMERA], the \\n\\n before [CAMERA] removed")
        << e << flashAlone(headerJoined(r.checked, "CAMERA", 2)) << 0 << QStringList{};
    QTest::newRow("new form, Door[CAMERA], [CAMERA] removed, its empty line kept")
        << e << flashAlone(headerRemoved(r.checked, "CAMERA")) << 0 << QStringList{};
    QTest::newRow("new form, [SPOTHD] -> [SPOT]")
        << e << flashAlone(replacedOnce(r.checked, "\n[SPOTHD]\n", "\n[SPOT]\n")) << 0 << QStringList{};
    // Old form: each value with its group's header joined or lost, alone
    // and beside a config.tmp NUL in MOTION.
    const QByteArray motion = nulInMotion(r.old);
    const struct {
        const char *value;
        const char *header;     // the group the value names
        const char *before;     // the group whose last line the header is joined to
    } values[] = {
        {"Door[CAMERA]", "CAMERA", "AUDIO"},
        {"from=dvr@example.com[NETDDNS]", "NETDDNS", "NETCONTROL"},
        {"domain=lobby.example[NETEMAIL]", "NETEMAIL", "NETDDNS"},
    };
    for (const auto &v : values) {
        const QString name = QStringLiteral("old form, %1, ").arg(QLatin1String(v.value));
        const QString header = QStringLiteral("[%1]").arg(QLatin1String(v.header));
        const QByteArray joined = headerJoined(r.old, v.header, 2);
        const QByteArray lost = headerRemoved(r.old, v.header);
        // The group whose last line the header was joined to is taken from
        // no copy alone; where that is the value's own group, the row tells
        // nothing.
        if (qstrcmp(v.before, "NETDDNS") != 0)
            QTest::newRow(qPrintable(name + "the \\n\\n before " + header + " removed"))
                << e << flashAlone(joined) << -1
                << QStringList{QStringLiteral("%1 either").arg(QLatin1String(v.before))};
        if (v.header == QByteArray("CAMERA"))
            QTest::newRow(qPrintable(name + "the \\n\\n before " + header + " removed, config.tmp NUL in MOTION"))
                << e << Copies{joined, motion, none} << -1 << QStringList{};
        QTest::newRow(qPrintable(name + header + " removed, its empty line kept"))
            << e << flashAlone(lost) << -1 << QStringList{QStringLiteral("%1 either").arg(QLatin1String(v.header))};
        if (v.header == QByteArray("CAMERA"))
            QTest::newRow(qPrintable(name + header + " removed, its empty line kept, config.tmp NUL in MOTION"))
                << e << Copies{lost, motion, none} << -1 << QStringList{};
        QByteArray damaged = r.old;
        const int at = damaged.indexOf("\n[" + QByteArray(v.header) + "]\n");
        damaged[at + 1 + qstrlen(v.header)] = char(damaged.at(at + 1 + qstrlen(v.header)) ^ 0x20);
        QTest::newRow(qPrintable(name + header + "'s last letter in lower case"))
            << e << flashAlone(damaged) << -1 << QStringList{QStringLiteral("%1 either").arg(QLatin1String(v.header))};
        QTest::newRow(qPrintable(name + "its group removed whole"))
            << e << flashAlone(groupRemoved(r.old, v.header)) << 1
            << QStringList{QStringLiteral("%1 factory").arg(QLatin1String(v.header))};
    }
    // Guard: the named group's header stands, the next line is a key that
    // group writes, the check fails elsewhere: the value is its group's.
    QTest::newRow("guard: old form, Door[CAMERA] with CAMERA's header standing, NUL in MOTION")
        << e << flashAlone(motion) << -1 << QStringList{"MOTION skip"};
    // A run that took a one-byte last value with its '=' and the empty
    // line: the next group's lines are its own.
    QTest::newRow("old form, keybuzzer[DATETIME]")
        << e << flashAlone(replacedOnce(r.old, "\nkeybuzzer=0\n\n[DATETIME]\n", "\nkeybuzzer[DATETIME]\n")) << -1
        << QStringList{"CONTROL skip"};
    QTest::newRow("old form, signal15[COLOR]")
        << e << flashAlone(replacedOnce(r.old, "\nsignal15=1\n\n[COLOR]\n", "\nsignal15[COLOR]\n")) << -1
        << QStringList{"CAMERA skip"};
    // NETEMAIL's sender ending in "[NETDDNS]" and followed by a key that
    // NETDDNS writes and NETEMAIL does not ("mac", in the keys' order: its
    // id and imageOn lines, at their factory values, left out), saved so;
    // NETDDNS's header then joined to NETCONTROL's last line, so that it
    // stands nowhere.  NETDDNS belongs before NETEMAIL, not after it: the
    // sender's line ends nothing and NETEMAIL is taken as saved.
    const QByteArray macAfterFrom = replacedOnce(r.old, "\nfrom=dvr@example.com[NETDDNS]\nid=\nimageOn=0\n",
                                                 "\nfrom=dvr@example.com[NETDDNS]\nmac=\n");
    QTest::newRow("old form, from=dvr@example.com[NETDDNS] then mac=, the \\n\\n before [NETDDNS] removed")
        << e << flashAlone(headerJoined(remarkedOld(macAfterFrom), "NETDDNS", 2)) << 1
        << QStringList{"NETCONTROL either"};
}

void TestStartupChecks::valueEndingInAHeader()
{
    runStart();
}

// Old form, no report groups: the last line of a group that ends before a
// group the file lacks, emptied.  Alone, the start says the settings were
// damaged; beside a config.tmp NUL in MOTION, that copy's line is
// taken.
void TestStartupChecks::lastLineEmptied_data()
{
    addStartColumns();
    const QByteArray e(kStandard);
    const Reference &r = m_refs[0];
    const QByteArray motion = nulInMotion(r.old);
    const QList<QPair<const char *, const char *>> lines{
        {"AUDIO", "out"},   {"DTFORM", "time"},        {"POS", "s%5B4%5D.ta_start"},
        {"SCHEDULE", "on"}, {"STORAGE", "overwrite"},
    };
    for (const auto &line : lines) {
        const int header = r.old.indexOf(QByteArray("\n[") + line.first + "]\n");
        const int next = r.old.indexOf("\n\n[", header + 1);
        const QByteArray key = QByteArray(line.second) + '=';
        const int at = r.old.lastIndexOf('\n' + key, next) + 1;
        QVERIFY2(header >= 0 && at > header && r.old.indexOf('\n', at) == next, line.first);
        const QByteArray emptied = removed(r.old, at, next);
        const QString name =
            QStringLiteral("%1's last line %2 emptied").arg(QLatin1String(line.first), QLatin1String(key));
        // Before POS and SCHEDULE the empty lines left show PRESET or
        // SEARCHOPT lost whole, which the start says in any case.
        if (qstrcmp(line.first, "POS") != 0 && qstrcmp(line.first, "SCHEDULE") != 0)
            QTest::newRow(qPrintable(name)) << e << flashAlone(emptied) << 1
                                            << QStringList{QStringLiteral("%1 skip").arg(QLatin1String(line.first))};
        QTest::newRow(qPrintable(name + ", config.tmp NUL in MOTION")) << e << Copies{emptied, motion, QByteArray()}
                                                                           << -1 << QStringList{};
    }
}

void TestStartupChecks::lastLineEmptied()
{
    runStart();
}

// The model or the camera count changed in the unit's own flash or working
// file, with checks or without, in the three editions: damage in DEVICES,
// not another unit's file.  Every other group and every account as saved,
// the start saying the settings were damaged.  Guards: another model's
// file with checks, damaged in MOTION, is another unit's; so is an unmarked
// file whose model changed by one bit.
void TestStartupChecks::devicesChanged_data()
{
    addStartColumns();
    const QList<QPair<const char *, QByteArray>> damages{
        {"model one bit", "\nmodel=DVR-1601HD\n"}, {"model cut", "\nmodel=DVR-16\n"}, {"model emptied", "\nmodel=\n"},
        {"videos=36", "\nvideos=36\n"},           {"videos=1", "\nvideos=1\n"},       {"videos emptied", "\nvideos=\n"},
    };
    for (const char *edition : {kStandard, kEdition2, kEdition4}) {
        const Reference &r = ref(edition);
        for (const bool checks : {true, false}) {
            const QByteArray &text = checks ? r.checked : r.old;
            for (const auto &d : damages) {
                const QByteArray from = d.second.startsWith("\nmodel") ? "\nmodel=DVR-1600HD\n" : "\nvideos=16\n";
                const QByteArray damaged = replacedOnce(text, from, d.second);
                for (const bool flash : {true, false}) {
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, the %3, edition %4")
                                                 .arg(QLatin1String(d.first),
                                                      QLatin1String(checks ? "new form" : "old form"),
                                                      QLatin1String(flash ? "flash file" : "working file"),
                                                      QLatin1String(edition))))
                        << QByteArray(edition)
                        << (flash ? flashAlone(damaged) : Copies{QByteArray(), QByteArray(), damaged}) << 1
                        << QStringList{};
                }
            }
        }
    }
    QTest::newRow("guard: another model's file with checks, NUL in MOTION")
        << QByteArray(kStandard) << flashAlone(nulInMotion(m_otherModel)) << 1 << QStringList{"all factory"};
    QTest::newRow("guard: unmarked, model one bit")
        << QByteArray(kStandard)
        << flashAlone(unmarked(replacedOnce(m_refs[0].old, "\nmodel=DVR-1600HD\n", "\nmodel=DVR-1601HD\n"))) << 1
        << QStringList{"all factory"};
}

void TestStartupChecks::devicesChanged()
{
    runStart();
}

// Copies without checks: a damage among the administrator's other lines
// leaves its password as saved; in editions 2 and 4 a damage among a user
// account's other lines leaves it its own id and password with every flag
// off, and one that took its password line leaves it closed (edition 4:
// the slot the loader names, without a password), never with the
// edition's factory password.
void TestStartupChecks::accountsWithoutChecks_data()
{
    addStartColumns();
    for (const char *edition : {kStandard, kEdition2}) {
        const Reference &r = ref(edition);
        const QString in = QStringLiteral(", edition %1").arg(QLatin1String(edition));
        const QByteArray e(edition);
        QTest::newRow(qPrintable("fp00= emptied" + in)) << e << flashAlone(lineEmptied(r.old, "fp00")) << -1
                                                        << QStringList{"admin pw 4321"};
        QTest::newRow(qPrintable("autolock00= emptied" + in)) << e << flashAlone(lineEmptied(r.old, "autolock00"))
                                                              << -1 << QStringList{"admin pw 4321"};
        QTest::newRow(qPrintable("autolock00's line lost" + in)) << e << flashAlone(lineRemoved(r.old, "autolock00"))
                                                                 << -1 << QStringList{"admin pw 4321"};
        QTest::newRow(qPrintable("the run from fp00's '=' to the end of evttxtin15's key" + in))
            << e << flashAlone(runRemoved(r.old, "evttxtin15", 10, "fp00", 4)) << -1
            << QStringList{"admin pw 4321", "account 15 skip"};
    }
    for (const char *edition : {kEdition2, kEdition4}) {
        const Reference &r = ref(edition);
        const QString in = QStringLiteral(", edition %1").arg(QLatin1String(edition));
        const QByteArray e(edition);
        const QString closed = e == kEdition4 ? "free slot" : "closed";
        // The line before the first line lost may hold the lost line's value
        // (a run from inside its value): account 4's is taken neither.
        QTest::newRow(qPrintable("autolock05's line lost" + in))
            << e << flashAlone(lineRemoved(r.old, "autolock05")) << 1
            << QStringList{"account 5 log-in", "account 4 log-in"};
        QTest::newRow(qPrintable("evtmotion05's line emptied" + in))
            << e << flashAlone(lineEmptied(r.old, "evtmotion05")) << 1 << QStringList{"account 5 log-in"};
        QTest::newRow(qPrintable("pw05's line lost" + in))
            << e << flashAlone(lineRemoved(r.old, "pw05")) << 1
            << QStringList{"account 5 " + closed, "account 4 " + closed};
        QTest::newRow(qPrintable("pw05's line emptied" + in))
            << e << flashAlone(lineEmptied(r.old, "pw05")) << 1 << QStringList{"account 5 " + closed};
    }
}

void TestStartupChecks::accountsWithoutChecks()
{
    runStart();
}

// Guard: every copy damaged in USER, one of them holding setup00=0: the
// administrator's rights are the loader's, all on, and no lowering of the
// administrator's setup right is reported.
void TestStartupChecks::administratorOutOfTheLowering()
{
    const Reference &r = m_refs[0];
    const QByteArray setup00 = replacedOnce(r.old, "\nsetup00=1\n", "\nsetup00=0\n");
    ConfigFixture fx;
    s_messages.clear();
    qInstallMessageHandler(collect);
    startOn(fx, {nulIn(r.old, "pw02"), nulIn(setup00, "id03"), nulIn(r.old, "pw05")});
    qInstallMessageHandler(nullptr);
    checkStart(r, {});
    const UserRecord &admin = workGroup<PropUser>(IDX_PROP_USER)->users[0];
    QVERIFY(admin.setup && admin.search && admin.backup && admin.ptz && admin.network && admin.datetime);
    for (const QString &m : qAsConst(s_messages))
        QVERIFY2(!m.contains(QLatin1String("lowered")) || !m.contains(QLatin1String("setup00")), qPrintable(m));
}

// Old form: the flash file's camlocal03 one camera short (still in the
// writers' form, a change only the file's check shows), a config.tmp
// damaged in MOTION holding account 3 whole with its last camera on: the
// shorter row gives that camera off, so it comes up off, and the start
// says the settings were damaged.
void TestStartupChecks::shorterRowLowersPastItsEnd()
{
    const Reference &r = m_refs[0];
    QCOMPARE(int(r.saved[3].camlocal[PROP_MAX_CH - 1]), 1);
    const QByteArray shorter =
        replacedOnce(r.old, "\ncamlocal03=1111011111111111\n", "\ncamlocal03=111101111111111\n");
    ConfigFixture fx;
    startOn(fx, {shorter, nulInMotion(r.old), QByteArray()});
    QVERIFY(g_config->takeLoadReport() & TConfig::LoadedDefaults);
    checkStart(r, {"account 3 skip"});
    UserRecord three = r.saved[3];
    three.camlocal[PROP_MAX_CH - 1] = 0;
    const UserRecord &u = workGroup<PropUser>(IDX_PROP_USER)->users[3];
    QVERIFY2(memcmp(&u, &three, sizeof u) == 0,
             qPrintable(QStringLiteral("account 3: %1, not %2").arg(accountText(u), accountText(three))));
}

// A copy whose file check holds is whole whatever the checks of its groups
// and accounts say: a check line damaged or lost; and the file rewritten
// by Qt's own writer, key by key, is the same file.
void TestStartupChecks::wholeWhateverItsChecks_data()
{
    addStartColumns();
    const QByteArray e(kStandard);
    const QByteArray &text = m_refs[0].checked;
    const int camera = text.indexOf("\ncheck.CAMERA=") + 1;
    const int end = text.indexOf('\n', camera);
    QByteArray flipped = text;
    flipped[end - 1] = char(flipped.at(end - 1) ^ 1);
    QTest::newRow("CAMERA's check, its last digit changed") << e << flashAlone(flipped) << 2 << QStringList{};
    QTest::newRow("CAMERA's check cut") << e << flashAlone(removed(text, end - 5, end)) << 2 << QStringList{};
    QTest::newRow("CAMERA's check not a number") << e << flashAlone(QByteArray(text).replace(end - 3, 1, "x")) << 2
                                                 << QStringList{};
    QTest::newRow("CAMERA's check under an unknown key")
        << e << flashAlone(replacedOnce(text, "\ncheck.CAMERA=", "\ncheck.CAMERb=")) << 2 << QStringList{};
    QTest::newRow("account 5's checks lost") << e << flashAlone(lineRemoved(text, "check.USER.05")) << 2
                                            << QStringList{};
    // A damaged line of the mark is no line the file's check covers.
    QTest::newRow("NUL in CAMERA's check") << e << flashAlone(nulIn(text, "check.CAMERA")) << 2 << QStringList{};
    QTest::newRow("CAMERA's check without its '='")
        << e << flashAlone(replacedOnce(text, "\ncheck.CAMERA=", "\ncheck.CAMERA")) << 2 << QStringList{};
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray rewritten = rewrittenByQt(text, dir.path() + QStringLiteral("/qt.conf"));
    // Qt's writer sorts the checks' keys as the writers do, before count.
    QCOMPARE(rewritten, text);
    QTest::newRow("rewritten by Qt's writer") << e << flashAlone(rewritten) << 2 << QStringList{};
}

void TestStartupChecks::wholeWhateverItsChecks()
{
    runStart();
}

// A save through the INI layer (a file the text writer does not take: a
// comment line before it) leaves every check of the mark true: one
// group's save, one whose mark holds a key no writer writes (the mark's
// lines set through the INI layer too), and the first full save of a file
// without a mark.  A store opened with the devices saves them first; one
// opened without them saves nothing before the group's save, so that the
// file is compared as that save through the INI layer left it.
void TestStartupChecks::checksAfterSaveThroughIni_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("idx");
    QTest::addColumn<bool>("withDevices");
    const QByteArray &text = m_refs[0].checked;
    const QByteArray ownKey = replacedOnce(text, "\n[zzEND]\n", "\n[zzEND]\nbuilt=1\n");
    QTest::newRow("CAMERA saved") << text << int(IDX_PROP_CAMERA) << true;
    QTest::newRow("CAMERA saved, the mark holding a key of its own") << ownKey << int(IDX_PROP_CAMERA) << true;
    QTest::newRow("CAMERA saved, the mark holding a key of its own, opened without the devices")
        << ownKey << int(IDX_PROP_CAMERA) << false;
    QTest::newRow("every group saved into a file without the mark") << unmarked(text) << int(IDX_PROP_ALL) << true;
}

void TestStartupChecks::checksAfterSaveThroughIni()
{
    QFETCH(QByteArray, text);
    QFETCH(int, idx);
    QFETCH(bool, withDevices);
    Sandbox box;
    std::unique_ptr<TDefault> tdefault;
    PropDefault defaults{};
    loadEdition(tdefault, &defaults, kStandard, "num_ddns=2\nddns0=DynDNS\nddns1=NO-IP\n");
    const QString path = box.path("/tmp/DVR-1600HD.conf");
    writeText(path, "; left to the INI layer\n" + text);
    const PropDevices devices = ConfigFixture::devices16();
    {
        TProperty p(path, withDevices ? &devices : nullptr, &defaults);
        // Opened without the devices: nothing written yet.
        if (!withDevices)
            QVERIFY(readAllText(path).startsWith(';'));
        qstrncpy(p.m_camera.data[1].name, "Yard", sizeof(PropCameraItem::name));
        p.save(idx);
    }
    g_default = nullptr;
    const QByteArray saved = readAllText(path);
    QVERIFY(!saved.startsWith(';'));
    QVERIFY(saved.contains("\nname01=Yard\n"));
    QVERIFY(endsWithMark(saved));
    QVERIFY(checksTrue(saved));
}

// A file written before the mark whose ALARM holds a fifth relay's name
// (a key CAMERA writes too) is whole: taken alone, and imported.
// Copies without checks: an account named "[USER]", USER's header damaged
// into a group the unit does not write.  The name ends no group (USER's
// lines are told by their keys wherever they stand): every account comes
// up as saved, the one named "[USER]" too.
void TestStartupChecks::accountNamedAsItsGroup()
{
    for (const char *edition : {kStandard, kEdition2}) {
        const Reference &r = ref(edition);
        const int at = r.old.indexOf("\nid05=") + 1;
        const int end = r.old.indexOf('\n', at);
        QByteArray named = r.old;
        named.replace(at, end - at, "id05=[USER]");
        // The file's check made to hold again, as a unit that saved the name
        // writes it.
        named = named.left(named.indexOf("\n[zzEND]\n") + 1);
        const SettingsFile::Check c = SettingsFile::checkOf(named);
        named += "[zzEND]\ncount=" + QByteArray::number(c.count) + "\nsum=" + QByteArray::number(c.sum) + "\nwhole=1\n";
        const QByteArray damaged = replacedOnce(named, "\n[USER]\n", "\n[TSER]\n");
        ConfigFixture fx(edition);
        startOn(fx, flashAlone(damaged));
        checkStart(r, {"account 5 skip"});
        UserRecord five = r.saved[5];
        qstrncpy(five.id, "[USER]", sizeof five.id);
        QVERIFY2(memcmp(&workGroup<PropUser>(IDX_PROP_USER)->users[5], &five, sizeof five) == 0, edition);
    }
}

void TestStartupChecks::fifthRelayName()
{
    const Reference &r = m_refs[0];
    const QByteArray file = unmarked(replacedOnce(r.old, "\nname03=Alarm 4\n", "\nname03=Alarm 4\nname04=Alarm 5\n"));
    QVERIFY(file.contains("\nname04=Alarm 5\npopup_dur05="));
    ConfigFixture fx;
    startOn(fx, flashAlone(file));
    QCOMPARE(int(g_config->takeLoadReport()), kWhole);
    checkStart(r, {});
    writeText(fx.path("/backup/import.conf"), file);
    const auto editAlarm = [] {
        return QByteArray(static_cast<const char *>(g_config->getgroup(IDX_PROP_ALARM, 0)),
                          TProperty::groupSize(IDX_PROP_ALARM));
    };
    g_config->setdefault(IDX_PROP_ALARM);
    QVERIFY(editAlarm() != r.record[IDX_PROP_ALARM]);
    QCOMPARE(g_config->reload(QStringLiteral("/backup/import.conf")), 0);
    QVERIFY(editAlarm() == r.record[IDX_PROP_ALARM]);
}

DVR_TEST_GUILESS_MAIN(TestStartupChecks)
#include "tst_startupchecks.moc"
