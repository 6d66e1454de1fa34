// A start without a whole settings file, over two and three copies (the
// flash file, the write-back file config.tmp and the working file a restart
// left in /tmp): every group, and every account, that a copy still holds
// whole is taken, from the first copy that holds it whole, a copy whose
// damage shows in its lines before one whose damage only its mark's check
// shows; each damaged copy is kept byte for byte under its own name, a flash
// file refused unread is moved there as it is, a working file refused unread
// copied there; after a settings change the files hold what was taken, and
// the kept copies outlive the next start.
#include "startupcopies.h"
#include "filesizelimit.h"

#include <QtTest>

#include "testmain.h"

namespace {

QStringList s_messages;

void collect(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    s_messages << msg;
}

} // namespace

class TestStartupCopies : public QObject, protected SavedSettings
{
    Q_OBJECT
private slots:
    void initTestCase();
    void damagedCopies_data();
    void damagedCopies();
    void damagedAccounts_data();
    void damagedAccounts();
    void damagedHeader_data();
    void damagedHeader();
    void markLost_data();
    void markLost();
    void escapedBackslashTakenWhole();
    void unreadableWorkingFileWithoutRoom_data();
    void unreadableWorkingFileWithoutRoom();
};

void TestStartupCopies::initTestCase()
{
    makeSettings();
}

// Each row: the copies (a damage or "-" for none), the administrator's
// password and the unit's name after the start (empty: the factory
// values), which of accounts 3, 4 and 5 hold what was saved (the others
// closed, or with their id and password alone, every flag off; "factory
// rows": every one as a new unit has it), the copy
// the debug output names for the administrator's log-in (0 flash, 1
// write-back, 2 working file, -1 factory values, -2 no line: a whole copy
// was taken, or no copy is this unit's), the copies kept ("F", "T", "W" byte for byte, "F>" the flash
// file moved aside), and the report.  A change that keeps the writers'
// form, which only a copy's check shows ("changed digit"), is said.
void TestStartupCopies::damagedCopies_data()
{
    QTest::addColumn<QString>("flash");
    QTest::addColumn<QString>("writeBack");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QByteArray>("adminPw");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("accounts");
    QTest::addColumn<int>("adminFrom");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("report");

    const QByteArray pw(kAdminPw);
    const QByteArray changed("9321");
    const QByteArray name(kName);
    const QByteArray factory;
    const QString none("-");
    const QString all("3 4 5");
    const QString zeroed("zeroed in MOTION");
    const QString beforePw("cut before the administrator's password");
    const QString afterPw("cut after the administrator's password");
    const QString digit("changed digit");
    const int whole = TConfig::LoadedFlash;
    const int copy = TConfig::LoadedCopy;
    const int lost = TConfig::LoadedDefaults;
    const int both = copy | lost;

    // Two copies.
    QTest::newRow("zeroed before USER, no other copy")
        << zeroed << none << none << pw << name << all << 0 << "F" << both;
    QTest::newRow("zeroed before USER, config.tmp too") << zeroed << zeroed << none << pw << name << all << 0 << "F T"
                                                        << both;
    QTest::newRow("zeroed before USER, config.tmp cut before the administrator's password")
        << zeroed << beforePw << none << pw << name << all << 0 << "F T" << copy;
    QTest::newRow("cut before the administrator's password, config.tmp cut after it")
        << beforePw << afterPw << none << pw << name << "" << 1 << "F T" << both;
    QTest::newRow("cut inside the administrator's password, config.tmp too")
        << "cut inside the administrator's password" << "cut inside the administrator's password" << none
        << factory << name << "" << -1 << "F T" << both;
    QTest::newRow("cut after the administrator's password, config.tmp cut after account 3")
        << afterPw << "cut after account 3" << none << pw << name << "3" << 0 << "F T" << both;
    QTest::newRow("cut after account 3, config.tmp cut after the administrator's password")
        << "cut after account 3" << afterPw << none << pw << name << "3" << 0 << "F T" << both;
    QTest::newRow("changed digit, config.tmp cut after the administrator's password")
        << digit << afterPw << none << pw << name << all << 1 << "F T" << both;
    QTest::newRow("changed digit, no config.tmp")
        << digit << none << none << changed << name << all << 0 << "F" << both;
    QTest::newRow("changed digit, config.tmp cut inside CAMERA")
        << digit << "cut inside CAMERA" << none << changed << name << all << 0 << "F T" << both;
    QTest::newRow("CR LF, no other copy") << "CR LF" << none << none << pw << name << all << -2 << "" << whole;
    QTest::newRow("CR LF zeroed before USER, config.tmp CR LF cut before the administrator's password")
        << "CR LF, zeroed in MOTION" << "CR LF, cut before the administrator's password" << none << pw << name << all
        << 0 << "F T" << copy;
    QTest::newRow("oversized, config.tmp cut after the administrator's password")
        << "oversized" << afterPw << none << pw << name << "" << 1 << "F> T" << both;
    QTest::newRow("oversized, no other copy") << "oversized" << none << none << factory << factory << "" << -1 << "F>"
                                              << lost;

    // A damage inside USER costs only the accounts whose lines it touches,
    // also where the administrator's lines come after it; the
    // administrator's own line damaged, its account comes from another
    // copy, or takes its factory values.
    const QString nul("NUL in account 5's auto-lock");
    const QString ff("0xFF in account 5's camera row");
    const QString block("zeroed 512 bytes from account 5's camera row");
    const QString adminNul("NUL in the administrator's password");
    QTest::newRow("NUL in account 5's line, no other copy") << nul << none << none << pw << name << "3 4" << 0 << "F"
                                                            << both;
    QTest::newRow("NUL in account 5's line, config.tmp cut before the administrator's password")
        << nul << beforePw << none << pw << name << "3 4" << 0 << "F T" << both;
    QTest::newRow("NUL in account 5's line, config.tmp zeroed before USER")
        << nul << zeroed << none << pw << name << all << 0 << "F T" << copy;
    QTest::newRow("0xFF in account 5's line, no other copy") << ff << none << none << pw << name << "3 4" << 0 << "F"
                                                             << both;
    QTest::newRow("0xFF in account 5's line, config.tmp cut before the administrator's password")
        << ff << beforePw << none << pw << name << "3 4" << 0 << "F T" << both;
    QTest::newRow("0xFF in account 5's line, config.tmp zeroed before USER")
        << ff << zeroed << none << pw << name << all << 0 << "F T" << copy;
    QTest::newRow("zeroed block in USER, no other copy") << block << none << none << pw << name << "" << 0 << "F"
                                                         << both;
    QTest::newRow("zeroed block in USER, config.tmp zeroed before USER")
        << block << zeroed << none << pw << name << all << 0 << "F T" << copy;
    QTest::newRow("zeroed block in USER, config.tmp NUL in the administrator's password")
        << block << adminNul << none << pw << name << all << 0 << "F T" << copy;
    QTest::newRow("NUL in the administrator's password, no other copy")
        << adminNul << none << none << factory << name << all << -1 << "F" << both;
    QTest::newRow("NUL in the administrator's password, config.tmp zeroed before USER")
        << adminNul << zeroed << none << pw << name << all << 1 << "F T" << copy;
    QTest::newRow("NUL in the administrator's password, config.tmp changed digit")
        << adminNul << digit << none << changed << name << all << 1 << "F T" << both;
    QTest::newRow("NUL in the administrator's password, working file cut after it")
        << adminNul << none << afterPw << pw << name << all << 2 << "F W" << copy;
    // Which of two lines of one key is right cannot be told: neither is.
    QTest::newRow("account 5's auto-lock twice, no other copy")
        << "account 5's auto-lock twice" << none << none << pw << name << "3 4" << 0 << "F" << both;
    // A line cut in two by a line break: the first part, a key line whose
    // value is cut short, is not taken; a key cut in two costs its account
    // alone.
    QTest::newRow("line break in the administrator's password, no other copy")
        << "line break in the administrator's password" << none << none << factory << name << all << -1 << "F"
        << both;
    // A value cut in USER's first line.
    QTest::newRow("line break in the administrator's auto-lock, no other copy")
        << "line break in the administrator's auto-lock" << none << none << pw << name << all << 0 << "F"
        << both;
    QTest::newRow("line break for the end of account 5's auto-lock, no other copy")
        << "line break for the end of account 5's auto-lock" << none << none << pw << name << "3 4" << 0 << "F"
        << both;
    QTest::newRow("line break in account 5's auto-lock key, no other copy")
        << "line break in account 5's auto-lock key" << none << none << pw << name << "3 4" << 0 << "F" << both;

    // Three copies.
    QTest::newRow("zeroed before USER, config.tmp cut before the password, working file cut inside CAMERA")
        << zeroed << beforePw << "cut inside CAMERA" << pw << name << all << 0 << "F T W" << copy;
    QTest::newRow("cut before the administrator's password twice, working file cut after it")
        << beforePw << beforePw << afterPw << pw << name << "" << 2 << "F T W" << both;
    QTest::newRow("changed digit twice, working file cut after the administrator's password")
        << digit << digit << afterPw << pw << name << all << 2 << "F T W" << both;
    QTest::newRow("oversized, config.tmp changed digit, working file CR LF cut after the password")
        << "oversized" << digit << "CR LF, cut after the administrator's password" << pw << name << all << 2
        << "F> T W" << both;
    QTest::newRow("0xFF in account 5's line, config.tmp changed digit, working file cut before the password")
        << ff << digit << beforePw << pw << name << all << 0 << "F T W" << both;

    // Files written before the mark existed.
    QTest::newRow("old format padded past the size bound, no other copy")
        << "old format padded past the size bound" << none << none << factory << factory << "" << -1 << "F>" << lost;
    QTest::newRow("old format, NETADDR missing, config.tmp old format")
        << "old format, NETADDR missing" << "old format" << none << pw << name << all << -2 << "" << copy;
    QTest::newRow("old format, NETADDR missing, no other copy")
        << "old format, NETADDR missing" << none << none << pw << factory << all << 0 << "F" << both;

    // A copy whose DEVICES cannot tell its unit is taken only under a name
    // that carries the model: config.tmp's does not.
    const QString otherModel("another model's, NUL in its board line");
    // Nothing of this unit's: it starts as a new unit, with the edition's
    // rows.
    QTest::newRow("another model's file, its DEVICES damaged, as config.tmp alone")
        << none << otherModel << none << factory << factory << "factory rows" << -2 << "T" << lost;
    QTest::newRow("another model's file, its DEVICES damaged, as config.tmp, flash zeroed before USER")
        << zeroed << otherModel << none << pw << name << all << 0 << "F T" << both;
    QTest::newRow("another model's file as the flash file, its DEVICES damaged")
        << otherModel << none << none << pw << name << all << 0 << "F" << copy;

    // A group of settings that a full save leaves out, held by no copy
    // whole, is lost too.
    QTest::newRow("NUL inside PRESET, no other copy") << "NUL inside PRESET" << none << none << pw << name << all << 0
                                                      << "F" << both;
    QTest::newRow("NUL inside SEARCHOPT, no other copy") << "NUL inside SEARCHOPT" << none << none << pw << name << all
                                                         << 0 << "F" << both;
    QTest::newRow("NUL inside PRESET, config.tmp zeroed before USER")
        << "NUL inside PRESET" << zeroed << none << pw << name << all << 0 << "F T" << copy;

    // A working file refused unread is copied aside, not moved: it lies in
    // memory.
    QTest::newRow("zeroed before USER, working file oversized")
        << zeroed << none << "oversized" << pw << name << all << 0 << "F W" << both;
    QTest::newRow("working file oversized alone") << none << none << "oversized" << factory << factory << "" << -1
                                                  << "W" << lost;
}

void TestStartupCopies::damagedCopies()
{
    QFETCH(QString, flash);
    QFETCH(QString, writeBack);
    QFETCH(QString, work);
    QFETCH(QByteArray, adminPw);
    QFETCH(QByteArray, name);
    QFETCH(QString, accounts);
    QFETCH(int, adminFrom);
    QFETCH(QString, kept);
    QFETCH(int, report);
    ConfigFixture fx;
    const QString kinds[3] = {flash, writeBack, work};
    QByteArray copies[3];
    for (int i = 0; i < 3; ++i) {
        copies[i] = copyOf(m_whole, kinds[i]);
        QVERIFY2(!copies[i].startsWith("no "), qPrintable(kinds[i]));
        QFile::remove(fx.path(kPlaces[i]));
        if (!copies[i].isNull())
            writeText(fx.path(kPlaces[i]), copies[i]);
    }

    s_messages.clear();
    const QtMessageHandler was = qInstallMessageHandler(collect);
    TConfig *c = boot(fx);
    qInstallMessageHandler(was);

    QCOMPARE(int(c->takeLoadReport()), report);
    const QByteArray expectedPw = adminPw.isEmpty() ? m_factoryPw : adminPw;
    const QByteArray expectedName = name.isEmpty() ? m_factoryName : name;
    QCOMPARE(QByteArray(workGroup<PropUser>(IDX_PROP_USER)->users[0].pw), expectedPw);
    QCOMPARE(QByteArray(workGroup<PropNetAddr>(IDX_PROP_NETADDR)->dvr_name), expectedName);
    const QStringList keptAccounts = accounts.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int j = 3; j <= 5; ++j) {
        const bool saved = keptAccounts.contains(QString::number(j));
        const UserRecord &u = workGroup<PropUser>(IDX_PROP_USER)->users[j];
        QVERIFY2(saved ? memcmp(&u, &m_savedUsers[j], sizeof u) == 0
                 : accounts == QLatin1String("factory rows") ? memcmp(&u, &m_factoryUsers[j], sizeof u) == 0
                                                             : notWholeEither(u, m_savedUsers[j], m_factoryUsers[j]),
                 qPrintable(QStringLiteral("account %1 is not %2")
                                .arg(j)
                                .arg(saved ? QStringLiteral("as saved") : QStringLiteral("closed"))));
    }

    // Each damaged copy kept as it was, under its own name; a flash file
    // refused unread moved there.
    const QStringList keptCopies = kept.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto checkKept = [&]() {
        for (int i = 0; i < 3; ++i) {
            const QString letter = QString(QLatin1Char("FTW"[i]));
            const bool present = keptCopies.contains(letter) || keptCopies.contains(letter + QLatin1Char('>'));
            QCOMPARE(QFile::exists(fx.path(kKept[i])), present);
            if (!present)
                continue;
            QVERIFY2(readAllText(fx.path(kKept[i])) == copies[i], kKept[i]);
            QCOMPARE(fileMode(fx.path(kKept[i])), 0600);
        }
    };
    checkKept();
    if (QTest::currentTestFailed())
        return;
    for (int i = 0; i < 3; ++i) {
        if (keptCopies.contains(QString(QLatin1Char("FTW"[i])) + QLatin1Char('>')))
            QVERIFY(!QFile::exists(fx.path(kPlaces[i])));
    }

    // The debug output names where the administrator's account came from,
    // and holds no password.
    if (adminFrom != -2) {
        const QString from = adminFrom < 0 ? QStringLiteral("factory") : fx.path(kPlaces[adminFrom]);
        const QString line = QStringLiteral("TConfig::TConfig USER accounts (log-in, rights, rest): 0:") + from
                             + QLatin1Char(',');
        QVERIFY2(!s_messages.filter(line).isEmpty(), qPrintable(s_messages.join(QLatin1Char('\n'))));
    }
    for (const QString &m : qAsConst(s_messages))
        QVERIFY2(!m.contains(QLatin1String("4321")) && !m.contains(QLatin1String("9321")), qPrintable(m));

    // After a settings change every file holds what was taken.
    c->reload(QString());
    qstrncpy(editGroup<PropCamera>(IDX_PROP_CAMERA)->data[5].name, "Porch", sizeof(PropCameraItem::name));
    QCOMPARE(c->apply(IDX_PROP_CAMERA, nullptr, nullptr, 1), 1);
    QVERIFY(c->flush());
    const auto checkFiles = [&]() {
        for (const char *place : {ConfigFixture::kFlash, kWriteBack, ConfigFixture::kWork}) {
            const QString file = fx.path(place);
            QVERIFY2(endsWithMark(readAllText(file)), place);
            QCOMPARE(groupOf(file, QStringLiteral("USER")).value(QStringLiteral("pw00")).toLatin1(), expectedPw);
            QCOMPARE(groupOf(file, QStringLiteral("NETADDR")).value(QStringLiteral("dvr_name")).toLatin1(),
                     expectedName);
            QCOMPARE(groupOf(file, QStringLiteral("CAMERA")).value(QStringLiteral("name05")), QStringLiteral("Porch"));
        }
    };
    checkFiles();
    if (QTest::currentTestFailed())
        return;

    // The next start, after a reboot, takes the whole flash file the flush
    // wrote; the kept copies outlive it as they were.
    fx.stop();
    QVERIFY(QFile::remove(fx.path(ConfigFixture::kWork)));
    c = boot(fx);
    QCOMPARE(int(c->takeLoadReport()), int(TConfig::LoadedFlash));
    QCOMPARE(QByteArray(workGroup<PropUser>(IDX_PROP_USER)->users[0].pw), expectedPw);
    checkFiles();
    if (!QTest::currentTestFailed())
        checkKept();
}

// Each row: the flash file's damage and config.tmp's ("-" for none), whether
// the administrator's password, fingerprint and auto-lock come up as saved
// (else at their factory values), the accounts 1 to 15 that come up at
// factory values (every other one as saved), and the report.
void TestStartupCopies::damagedAccounts_data()
{
    QTest::addColumn<QString>("flash");
    QTest::addColumn<QString>("writeBack");
    QTest::addColumn<bool>("adminSaved");
    QTest::addColumn<QString>("factory");
    QTest::addColumn<int>("report");

    const QString none("-");
    const int copy = TConfig::LoadedCopy;
    const int both = copy | TConfig::LoadedDefaults;

    // Two lines joined: no writer writes the line, and it costs the accounts
    // of both.
    QTest::newRow("line end after the administrator's password lost")
        << "line end after the administrator's password lost" << none << false << "1" << both;
    QTest::newRow("line end after the administrator's password turned into J")
        << "line end after the administrator's password turned into J" << none << false << "1" << both;
    // A damaged key costs its own account alone.
    for (const char *line : {"pW01=2468", "qw01=2468", "pw01<2468"}) {
        QTest::newRow(qPrintable(QStringLiteral("account 1's password line as %1").arg(QLatin1String(line))))
            << QStringLiteral("account 1's password line as %1").arg(QLatin1String(line)) << none << true << "1"
            << both;
    }
    // The same where the line after it cannot tell where it stands.
    for (const char *line : {"pW01=2468", "pw01<2468"}) {
        const QString kind =
            QStringLiteral("account 1's password line as %1; NUL in account 2's password").arg(QLatin1String(line));
        QTest::newRow(qPrintable(kind)) << kind << none << true << "1 2" << both;
    }
    // A damaged header costs no account, and a group the unit does not
    // write is not taken.
    for (const char *header :
         {"NUL in the USER header", "0xFF in the USER header", "USER header in another case"}) {
        QTest::newRow(header) << header << none << true << "" << copy;
    }
    QTest::newRow("CAMERA header in another case") << "CAMERA header in another case" << none << true << "" << both;
    // A change only the mark's check shows gives way to a line intact in
    // another copy, and is taken where no copy holds the account intact.
    const QString pw4368("run lost: the administrator's password 4368");
    QTest::newRow("administrator's password 4368, config.tmp zeroed in MOTION")
        << pw4368 << "zeroed in MOTION" << true << "" << copy;
    QTest::newRow("administrator's password 4368, config.tmp cut after it")
        << pw4368 << "cut after the administrator's password" << true << "1" << both;
    QTest::newRow("account 5's password p106, config.tmp zeroed in MOTION")
        << "run lost: account 5's password p106" << "zeroed in MOTION" << true << "" << copy;
    QTest::newRow("account 3's name name4, config.tmp zeroed in MOTION")
        << "run lost: account 3's name name4" << "zeroed in MOTION" << true << "" << copy;
    // A value cut after a backslash costs its own account alone.
    QTest::newRow("the administrator's password ending in a lone backslash")
        << "the administrator's password ending in a lone backslash" << none << false << "" << both;
    // Runs lost into the mark: the key line joined to the mark's remains
    // costs its account, another copy holds it intact; a line before the
    // header's remains stands.
    const QString joined12("account 12's setup right joined to the mark's sum");
    QTest::newRow("account 12's setup right joined to the mark's sum, config.tmp zeroed in MOTION")
        << joined12 << "zeroed in MOTION" << true << "" << copy;
    QTest::newRow("account 12's setup right joined to the mark's sum") << joined12 << none << true << "12 13 14 15"
                                                                       << both;
    // The empty line and the mark's header lost whole cannot be told from a
    // run that began inside the value before: that account is not taken.
    for (const char *kind : {"\"1\", the empty line and the mark's header lost from account 15's setup right",
                             "the empty line and the mark's header lost after account 15's setup right",
                             "the empty line, the mark's header and \"count=\" lost after account 15's setup right",
                             "10 bytes lost from byte 1 of account 15's setup right"})
        QTest::newRow(kind) << kind << none << true << "15" << both;
    // A value cut before it still shows.
    const QString cutAndJoined("line break in account 5's password; " + joined12);
    QTest::newRow(qPrintable(cutAndJoined)) << cutAndJoined << none << true << "5 12 13 14 15" << both;
    QTest::newRow("account 14's setup right joined to the mark's header")
        << "account 14's setup right joined to the mark's header" << none << true << "14 15" << both;
    // A run that reached into the mark and left none of its keys: the
    // copy lost its end, and its last line (the right joined to the mark's
    // "1") costs that line's account; the accounts it lacks are lost too.
    const QString run14("the run from account 14's setup right's value to whole=");
    QTest::newRow("the run from account 14's setup right to whole=, config.tmp zeroed in MOTION")
        << run14 << "zeroed in MOTION" << true << "" << copy;
    QTest::newRow("the run from account 14's setup right to whole=") << run14 << none << true << "14 15" << both;
    QTest::newRow("the run from account 10's setup right to whole=")
        << "the run from account 10's setup right's value to whole=" << none << true << "10 11 12 13 14 15" << both;
    // Values no writer writes cost their own account.
    QTest::newRow("account 12's setup right as 2") << "account 12's setup right as 2" << none << true << "12" << both;
    QTest::newRow("account 12's setup right as p") << "account 12's setup right as p" << none << true << "12" << both;
    QTest::newRow("account 10's setup right as 00")
        << "\"\\nsetup11=\" lost: account 10's setup right as 00" << none << true << "10 11" << both;
    QTest::newRow("account 2's password as p\\102") << "account 2's password as p\\102" << none << true << "2"
                                                     << both;
    QTest::newRow("account 1's local cameras as 1\\11111111111111")
        << "account 1's local cameras as 1\\11111111111111" << none << true << "1" << both;
    QTest::newRow("account 12's setup right as 2, config.tmp zeroed in MOTION")
        << "account 12's setup right as 2" << "zeroed in MOTION" << true << "" << copy;
    // A damaged mark header: the copy is damaged, and its group no file keeps.
    for (const char *header : {"[xzEND]", "[ZzEND]", "[zEND]"}) {
        const QString kind = QStringLiteral("the mark's header as %1").arg(QLatin1String(header));
        QTest::newRow(qPrintable(kind)) << kind << none << true << "" << copy;
    }
}

void TestStartupCopies::damagedAccounts()
{
    QFETCH(QString, flash);
    QFETCH(QString, writeBack);
    QFETCH(bool, adminSaved);
    QFETCH(QString, factory);
    QFETCH(int, report);
    ConfigFixture fx;
    const QString kinds[2] = {flash, writeBack};
    for (int i = 0; i < 2; ++i) {
        const QByteArray copy = fullCopyOf(m_full, kinds[i]);
        QVERIFY2(!copy.startsWith("no "), qPrintable(kinds[i]));
        QVERIFY(copy != m_full);
        if (!copy.isNull())
            writeText(fx.path(kPlaces[i]), copy);
    }
    TConfig *c = boot(fx);
    QCOMPARE(int(c->takeLoadReport()), report);
    QCOMPARE(readAllText(fx.path(kKept[0])), fullCopyOf(m_full, flash));

    // The administrator's values from the file, and every other account
    // whole.
    const QStringList lost = factory.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto checkAccounts = [&]() {
        const PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
        const UserRecord &admin = adminSaved ? m_fullSaved[0] : m_fullFactory[0];
        QCOMPARE(QByteArray(users->users[0].pw), QByteArray(admin.pw));
        QCOMPARE(QByteArray(users->users[0].fp), QByteArray(admin.fp));
        QCOMPARE(users->users[0].autolock, admin.autolock);
        for (int j = 1; j < PROP_MAX_USER; ++j) {
            const bool saved = !lost.contains(QString::number(j));
            const UserRecord &u = users->users[j];
            QVERIFY2(saved ? memcmp(&u, &m_fullSaved[j], sizeof u) == 0
                           : notWholeEither(u, m_fullSaved[j], m_fullFactory[j]),
                     qPrintable(QStringLiteral("account %1 (\"%2\") is not %3")
                                    .arg(j)
                                    .arg(QLatin1String(u.id))
                                    .arg(saved ? QStringLiteral("as saved") : QStringLiteral("closed"))));
        }
    };
    checkAccounts();
    if (QTest::currentTestFailed())
        return;

    // After a settings change every file holds the unit's groups alone, and
    // what was taken.
    c->reload(QString());
    qstrncpy(editGroup<PropCamera>(IDX_PROP_CAMERA)->data[5].name, "Porch", sizeof(PropCameraItem::name));
    QCOMPARE(c->apply(IDX_PROP_CAMERA, nullptr, nullptr, 1), 1);
    QVERIFY(c->flush());
    QSet<QString> unitGroups{QStringLiteral("zzEND")};
    for (int idx = IDX_PROP_DEVICES; idx <= IDX_PROP_DALCAPS; ++idx)
        unitGroups.insert(QLatin1String(TProperty::groupName(idx)));
    const QByteArray expectedPw = adminSaved ? m_fullSaved[0].pw : m_fullFactory[0].pw;
    for (const char *place : {ConfigFixture::kFlash, kWriteBack, ConfigFixture::kWork}) {
        const QString file = fx.path(place);
        QVERIFY2(endsWithMark(readAllText(file)), place);
        for (const QString &group : QSettings(file, QSettings::IniFormat).childGroups())
            QVERIFY2(unitGroups.contains(group), qPrintable(QStringLiteral("%1 in %2").arg(group, place)));
        QCOMPARE(groupOf(file, QStringLiteral("USER")).value(QStringLiteral("pw00")).toLatin1(), expectedPw);
    }

    // The next start takes the whole flash file with the same accounts.
    fx.stop();
    QVERIFY(QFile::remove(fx.path(ConfigFixture::kWork)));
    c = boot(fx);
    QCOMPARE(int(c->takeLoadReport()), int(TConfig::LoadedFlash));
    checkAccounts();
}

// A damaged header, or one lost, costs only the group it heads: the group
// before stands whole.  Where the keys after a lost header go on from the
// group before's in the writers' order, it takes them as its own, reads
// none of them, and stands as saved.  After an empty line only a header
// stands: whatever a run from a header leaves there ends the group before.
// A key line right before a header lost its end, unless the mark's check
// shows that only the empty line was lost.  Each row: the flash file's
// damage and config.tmp's ("-" for none), the groups as saved and those at
// their factory values (each differs between the two), and the report.
void TestStartupCopies::damagedHeader_data()
{
    QTest::addColumn<QString>("flash");
    QTest::addColumn<QString>("writeBack");
    QTest::addColumn<QList<int>>("asSaved");
    QTest::addColumn<QList<int>>("atFactory");
    QTest::addColumn<int>("report");
    const QString none("-");
    const int both = TConfig::LoadedCopy | TConfig::LoadedDefaults;
    for (const char *damage : {"NUL", "brace", "lost"}) {
        const QString kind = QStringLiteral("the MOTION header %1").arg(QLatin1String(damage));
        QTest::newRow(qPrintable(kind)) << kind << none << QList<int>{IDX_PROP_INFOBAR} << QList<int>{IDX_PROP_MOTION}
                                        << both;
    }
    QTest::newRow("the GROUP header lost") << "the GROUP header lost" << none << QList<int>{IDX_PROP_EVENT}
                                           << QList<int>{IDX_PROP_GROUP} << both;
    // The run leaves a value's rest, or "=" and a value, after the empty
    // line.
    QTest::newRow("\"[COLOR]\\ndata00\" lost") << "14 bytes lost from the COLOR header" << none
                                               << QList<int>{IDX_PROP_CAMERA, IDX_PROP_USER} << QList<int>() << both;
    QTest::newRow("\"[POS]\\noverlaypos\" lost") << "16 bytes lost from the POS header" << none
                                                 << QList<int>{IDX_PROP_OSD, IDX_PROP_USER} << QList<int>() << both;
    QTest::newRow("\"[NETCONTROL]\\n\" and 4 bytes lost") << "17 bytes lost from the NETCONTROL header" << none
                                                        << QList<int>{IDX_PROP_NETADDR} << QList<int>() << both;
    QTest::newRow("\"[NETADDR]\\ndhcp\" lost, config.tmp zeroed in MOTION")
        << "14 bytes lost from the NETADDR header" << "zeroed in MOTION"
        << QList<int>{IDX_PROP_MOTION, IDX_PROP_INFOBAR, IDX_PROP_NETADDR, IDX_PROP_USER} << QList<int>()
        << int(TConfig::LoadedCopy);
    // The run leaves "ur=0" after the empty line, which goes on from
    // NETDDNS's last key in the writers' order, then NETEMAIL's "from",
    // which does not: those lines were never NETDDNS's.
    QTest::newRow("\"[NETEMAIL]\\nauthOn=0\\nd\" lost") << "21 bytes lost from the NETEMAIL header" << none
                                                       << QList<int>{IDX_PROP_NETDDNS} << QList<int>() << both;
    // A header damaged into the name of a group before it: out of the
    // writers' order of groups where another group's header stands between
    // the two, it is the damaged one; right after the group it names, which
    // of the two is right cannot be told, and neither is taken.
    QTest::newRow("[NETCONTROL] as [CONTROL]") << "3 bytes lost from byte 1 of the NETCONTROL header" << none
                                             << QList<int>{IDX_PROP_CONTROL, IDX_PROP_NETADDR} << QList<int>()
                                             << both;
    QTest::newRow("[SPOTHD] as [SPOT], right after SPOT") << "2 bytes lost from byte 5 of the SPOTHD header" << none
                                                          << QList<int>{IDX_PROP_CAMERA} << QList<int>{IDX_PROP_SPOT}
                                                          << both;
    // OSD's last lines lost with the empty line: "lang=En" right before
    // POS's header.
    QTest::newRow("\"lang=En\" right before the POS header") << "14 bytes lost from byte 7 of OSD's language" << none
                                                             << QList<int>{IDX_PROP_USER} << QList<int>{IDX_PROP_OSD}
                                                             << both;
    QTest::newRow("the empty line before the POS header lost")
        << "the empty line before the POS header lost" << none
        << QList<int>{IDX_PROP_OSD, IDX_PROP_INFOBAR, IDX_PROP_CAMERA, IDX_PROP_USER} << QList<int>()
        << int(TConfig::LoadedFlash);
}

void TestStartupCopies::damagedHeader()
{
    QFETCH(QString, flash);
    QFETCH(QString, writeBack);
    QFETCH(QList<int>, asSaved);
    QFETCH(QList<int>, atFactory);
    QFETCH(int, report);
    ConfigFixture fx;
    const QByteArray copy = fullCopyOf(m_full, flash);
    QVERIFY2(!copy.startsWith("no ") && copy != m_full, qPrintable(flash));
    writeText(fx.path(ConfigFixture::kFlash), copy);
    if (writeBack != QLatin1String("-"))
        writeText(fx.path(kWriteBack), fullCopyOf(m_full, writeBack));
    TConfig *c = boot(fx);
    QCOMPARE(int(c->takeLoadReport()), report);
    if (report != TConfig::LoadedFlash)
        QCOMPARE(readAllText(fx.path(kKept[0])), copy);
    checkGroups(asSaved, atFactory);
    if (QTest::currentTestFailed())
        return;
}

// A run from account 15's setup right's value to the '=' of the mark's
// "whole=1" leaves "setup15=1" and every key: the copy reads as one
// written before the mark.  Alone it cannot be told from such a file and is
// taken whole, the right as the run left it.  Beside a copy whose mark's
// header stands it lost its mark (the unit writes one in every file), and
// its last line, the right, is damaged.  Each row: config.tmp ("-" for
// none), the report and account 15's setup right.
void TestStartupCopies::markLost_data()
{
    QTest::addColumn<QString>("writeBack");
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("setup");
    QTest::newRow("alone") << "-" << int(TConfig::LoadedFlash) << 1;
    QTest::newRow("beside a config.tmp zeroed in MOTION") << "zeroed in MOTION" << int(TConfig::LoadedCopy) << 0;
}

void TestStartupCopies::markLost()
{
    QFETCH(QString, writeBack);
    QFETCH(int, report);
    QFETCH(int, setup);
    QVERIFY(m_whole.contains("\nsetup15=0\n\n[zzEND]\n"));
    const int value = m_whole.indexOf("\nsetup15=") + 9;
    const QByteArray flash = m_whole.left(value) + m_whole.mid(m_whole.indexOf("\nwhole=") + 7);
    QVERIFY(flash.endsWith("\nsetup15=1\n"));
    ConfigFixture fx;
    writeText(fx.path(ConfigFixture::kFlash), flash);
    if (writeBack != QLatin1String("-"))
        writeText(fx.path(kWriteBack), copyOf(m_whole, writeBack));
    TConfig *c = boot(fx);
    QCOMPARE(int(c->takeLoadReport()), report);
    QCOMPARE(int(workGroup<PropUser>(IDX_PROP_USER)->users[15].setup), setup);
    QCOMPARE(QByteArray(workGroup<PropUser>(IDX_PROP_USER)->users[0].pw), QByteArray(kAdminPw));
    QCOMPARE(QFile::exists(fx.path(kKept[0])), report != TConfig::LoadedFlash);
}

// A value that ends in a backslash the writer escaped ("\\\\") is whole:
// the next start takes the file as it stands.
void TestStartupCopies::escapedBackslashTakenWhole()
{
    ConfigFixture fx;
    TConfig *c = boot(fx);
    qstrncpy(workGroup<PropCamera>(IDX_PROP_CAMERA)->data[0].name, "say \\", sizeof(PropCameraItem::name));
    c->save(IDX_PROP_CAMERA);
    QVERIFY(c->flush());
    QVERIFY(readAllText(fx.path(ConfigFixture::kFlash)).contains("\nname00=say \\\\\n"));
    fx.stop();
    QVERIFY(QFile::remove(fx.path(ConfigFixture::kWork)));
    c = boot(fx);
    QCOMPARE(int(c->takeLoadReport()), int(TConfig::LoadedFlash));
    QCOMPARE(QByteArray(workGroup<PropCamera>(IDX_PROP_CAMERA)->data[0].name), QByteArray("say \\"));
}

// A working file refused unread when the copy aside finds no room: the
// debug output tells it, and the start goes on with what the other copies
// hold.  A file past what one array holds (sparse: it takes no room) is
// copied piece by piece like any other, and fails whole, in place of an
// empty copy kept for it.
void TestStartupCopies::unreadableWorkingFileWithoutRoom_data()
{
    QTest::addColumn<qint64>("size");   // 0: the oversized text
    QTest::newRow("oversized") << qint64(0);
    QTest::newRow("sparse, past what one array holds") << (qint64(3) << 30);
}

void TestStartupCopies::unreadableWorkingFileWithoutRoom()
{
    QFETCH(qint64, size);
    ConfigFixture fx;
    const QByteArray flash = copyOf(m_whole, QStringLiteral("zeroed in MOTION"));
    writeText(fx.path(ConfigFixture::kFlash), flash);
    if (size == 0) {
        writeText(fx.path(ConfigFixture::kWork), copyOf(m_whole, QStringLiteral("oversized")));
    } else {
        QFile work(fx.path(ConfigFixture::kWork));
        QVERIFY(work.open(QIODevice::WriteOnly));
        QCOMPARE(work.write(m_whole), qint64(m_whole.size()));
        QVERIFY(work.resize(size));
    }

    // Room for the settings, not for the oversized file.
    const int kRoom = 256 * 1024;
    QVERIFY(QFileInfo(fx.path(ConfigFixture::kWork)).size() > kRoom && flash.size() < kRoom);
    FileSizeLimit room(kRoom);
    QVERIFY(room.isSet());
    s_messages.clear();
    const QtMessageHandler was = qInstallMessageHandler(collect);
    TConfig *c = fx.start();
    qInstallMessageHandler(was);
    QVERIFY(room.lift());

    QVERIFY2(!s_messages.filter(QStringLiteral("copying the unreadable working file aside failed")).isEmpty(),
             qPrintable(s_messages.join(QLatin1Char('\n'))));
    QVERIFY(!QFile::exists(fx.path(kKept[2])));
    QCOMPARE(readAllText(fx.path(kKept[0])), flash);
    QCOMPARE(int(c->takeLoadReport()), int(TConfig::LoadedCopy | TConfig::LoadedDefaults));
    QCOMPARE(QByteArray(workGroup<PropUser>(IDX_PROP_USER)->users[0].pw), QByteArray(kAdminPw));
    c->save(IDX_PROP_ALL);
    QVERIFY(endsWithMark(readAllText(fx.path(ConfigFixture::kWork))));
}

DVR_TEST_GUILESS_MAIN(TestStartupCopies)
#include "tst_startupcopies.moc"
