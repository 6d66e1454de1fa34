// A start without a whole settings file, over two and three copies (the
// flash file, the write-back file config.tmp and the working file a restart
// left in /tmp): every group, and every account, that a copy still holds
// whole is taken, from the first copy that holds it whole, a copy whose
// damage shows in its lines before one whose damage only its mark's check
// shows; each damaged copy is kept byte for byte under its own name, a flash
// file refused unread is moved there as it is; after a settings change the
// files hold what was taken.
#include "configfixture.h"
#include "tproperty.h"

#include <QtTest>
#include "testmain.h"

namespace {

const char kWriteBack[] = "/dvr/config.tmp";
const char *const kPlaces[3] = {ConfigFixture::kFlash, kWriteBack, ConfigFixture::kWork};
const char *const kKept[3] = {"/dvr/config.damaged", "/dvr/config.tmp.damaged", "/dvr/config.work.damaged"};
const char kAdminPw[] = "4321";
const char kName[] = "Lobby";

QStringList s_messages;

void collect(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    s_messages << msg;
}

// Where the header of `group` starts, -1 when the file has none; the file's
// lines may end in LF or CR LF.
int headerAt(const QByteArray &file, const char *group)
{
    return file.indexOf(QByteArray("\n[") + group + ']');
}

// The file cut inside the line that starts with `line` in group `group`,
// `into` bytes into it.
QByteArray cutInside(const QByteArray &file, const char *group, const QByteArray &line, int into)
{
    const int at = headerAt(file, group);
    const int start = at < 0 ? -1 : file.indexOf('\n' + line, at + 1);
    return start < 0 ? QByteArray("no such line") : file.left(start + 1 + into);
}

// A 4 KB block of zeros inside MOTION, which ends before the next group.
QByteArray zeroedInMotion(const QByteArray &file)
{
    const int at = headerAt(file, "MOTION") + 200;
    const int next = file.indexOf("\n[", at);
    if (at < 200 || next < at + 4096)
        return QByteArray("no room");
    return file.left(at) + QByteArray(4096, '\0') + file.mid(at + 4096);
}

// `whole` damaged as named ("CR LF, <damage>": the damage to the file with
// CR LF line ends); null for no file.
QByteArray copyOf(const QByteArray &whole, const QString &kind)
{
    if (kind == QLatin1String("CR LF"))
        return QByteArray(whole).replace("\n", "\r\n");
    if (kind.startsWith(QLatin1String("CR LF, ")))
        return copyOf(QByteArray(whole).replace("\n", "\r\n"), kind.mid(7));
    if (kind == QLatin1String("-"))
        return QByteArray();
    if (kind == QLatin1String("zeroed in MOTION"))
        return zeroedInMotion(whole);
    if (kind == QLatin1String("cut before the administrator's password"))
        return cutInside(whole, "USER", "id00=", 3);
    if (kind == QLatin1String("cut inside the administrator's password"))
        return cutInside(whole, "USER", "pw00=", 7);
    if (kind == QLatin1String("cut after the administrator's password"))
        return cutInside(whole, "USER", "pw01=", 3);
    if (kind == QLatin1String("cut after account 3"))
        return cutInside(whole, "USER", "setup04=", 3);
    if (kind == QLatin1String("cut inside CAMERA"))
        return cutInside(whole, "CAMERA", "name05=", 4);
    if (kind == QLatin1String("changed digit"))
        return QByteArray(whole).replace("\npw00=4321\n", "\npw00=9321\n");
    if (kind == QLatin1String("oversized"))
        return whole + QByteArray(TProperty::kMaxFileSize, '\n');
    if (kind == QLatin1String("old format"))
        return unmarked(whole);
    if (kind == QLatin1String("old format padded past the size bound"))
        return unmarked(whole) + QByteArray(TProperty::kMaxFileSize, '\n');
    if (kind == QLatin1String("old format, NETADDR missing")) {
        QByteArray old = unmarked(whole);
        const int at = old.indexOf("[NETADDR]\n");
        return at < 0 ? QByteArray("no NETADDR") : old.remove(at, old.indexOf("\n[", at) + 1 - at);
    }
    return QByteArray("no such damage");
}

} // namespace

class TestStartupCopies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void damagedCopies_data();
    void damagedCopies();

private:
    QByteArray m_whole;         // the settings, whole
    QByteArray m_factoryPw;     // a first start's administrator password and unit name
    QByteArray m_factoryName;
    QByteArray m_factoryId3;
};

// A whole file of a unit with the administrator's password 4321, the unit
// named "Lobby", camera 2 titled "Gate" and account 3 ("carl").
void TestStartupCopies::initTestCase()
{
    ConfigFixture fx;
    boot(fx);
    m_factoryPw = workGroup<PropUser>(IDX_PROP_USER)->users[0].pw;
    m_factoryName = workGroup<PropNetAddr>(IDX_PROP_NETADDR)->dvr_name;
    m_factoryId3 = workGroup<PropUser>(IDX_PROP_USER)->users[3].id;
    QVERIFY(m_factoryPw != kAdminPw && m_factoryName != kName && m_factoryId3 != "carl");
    PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    qstrncpy(users->users[0].pw, kAdminPw, sizeof(UserRecord::pw));
    qstrncpy(users->users[3].id, "carl", sizeof(UserRecord::id));
    qstrncpy(users->users[3].pw, "c3", sizeof(UserRecord::pw));
    qstrncpy(workGroup<PropNetAddr>(IDX_PROP_NETADDR)->dvr_name, kName, sizeof(PropNetAddr::dvr_name));
    qstrncpy(workGroup<PropCamera>(IDX_PROP_CAMERA)->data[1].name, "Gate", sizeof(PropCameraItem::name));
    g_config->save(IDX_PROP_ALL);
    m_whole = readAllText(fx.path(ConfigFixture::kWork));
    QVERIFY(endsWithMark(m_whole));
    QVERIFY(m_whole.contains("\npw00=4321\n"));
}

// Each row: the copies (a damage or "-" for none), the administrator's
// password and the unit's name after the start (empty: the factory
// values), whether account 3 holds its name, the copy the debug output names for the administrator's account
// (0 flash, 1 write-back, 2 working file, -1 factory values, -2 no line:
// a whole copy was taken), the copies kept ("F", "T", "W" byte for byte,
// "F>" the flash file moved aside), and the report.
void TestStartupCopies::damagedCopies_data()
{
    QTest::addColumn<QString>("flash");
    QTest::addColumn<QString>("writeBack");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QByteArray>("adminPw");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("carl");         // account 3 kept
    QTest::addColumn<int>("adminFrom");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("report");

    const QByteArray pw(kAdminPw);
    const QByteArray changed("9321");
    const QByteArray name(kName);
    const QByteArray factory;
    const QString none("-");
    const QString zeroed("zeroed in MOTION");
    const QString beforePw("cut before the administrator's password");
    const QString afterPw("cut after the administrator's password");
    const QString digit("changed digit");
    const int whole = TConfig::LoadedFlash;
    const int copy = TConfig::LoadedCopy;
    const int lost = TConfig::LoadedDefaults;
    const int both = copy | lost;

    // Two copies.
    QTest::newRow("zeroed before USER, no other copy") << zeroed << none << none << pw << name << true << 0 << "F" << both;
    QTest::newRow("zeroed before USER, config.tmp too") << zeroed << zeroed << none << pw << name << true << 0 << "F T"
                                                        << both;
    QTest::newRow("zeroed before USER, config.tmp cut before the administrator's password")
        << zeroed << beforePw << none << pw << name << true << 0 << "F T" << copy;
    QTest::newRow("cut before the administrator's password, config.tmp cut after it")
        << beforePw << afterPw << none << pw << name << false << 1 << "F T" << both;
    QTest::newRow("cut inside the administrator's password, config.tmp too")
        << "cut inside the administrator's password" << "cut inside the administrator's password" << none
        << factory << name << false << -1 << "F T" << both;
    QTest::newRow("cut after the administrator's password, config.tmp cut after account 3")
        << afterPw << "cut after account 3" << none << pw << name << true << 0 << "F T" << both;
    QTest::newRow("cut after account 3, config.tmp cut after the administrator's password")
        << "cut after account 3" << afterPw << none << pw << name << true << 0 << "F T" << both;
    QTest::newRow("changed digit, config.tmp cut after the administrator's password")
        << digit << afterPw << none << pw << name << true << 1 << "F T" << copy;
    QTest::newRow("changed digit, no config.tmp") << digit << none << none << changed << name << true << 0 << "F" << copy;
    QTest::newRow("changed digit, config.tmp cut inside CAMERA")
        << digit << "cut inside CAMERA" << none << changed << name << true << 0 << "F T" << copy;
    QTest::newRow("CR LF, no other copy") << "CR LF" << none << none << pw << name << true << -2 << "" << whole;
    QTest::newRow("CR LF zeroed before USER, config.tmp CR LF cut before the administrator's password")
        << "CR LF, zeroed in MOTION" << "CR LF, cut before the administrator's password" << none << pw << name << true << 0
        << "F T" << copy;
    QTest::newRow("oversized, config.tmp cut after the administrator's password")
        << "oversized" << afterPw << none << pw << name << false << 1 << "F> T" << both;
    QTest::newRow("oversized, no other copy") << "oversized" << none << none << factory << factory << false << -1 << "F>"
                                              << lost;

    // Three copies.
    QTest::newRow("zeroed before USER, config.tmp cut before the password, working file cut inside CAMERA")
        << zeroed << beforePw << "cut inside CAMERA" << pw << name << true << 0 << "F T W" << copy;
    QTest::newRow("cut before the administrator's password twice, working file cut after it")
        << beforePw << beforePw << afterPw << pw << name << false << 2 << "F T W" << both;
    QTest::newRow("changed digit twice, working file cut after the administrator's password")
        << digit << digit << afterPw << pw << name << true << 2 << "F T W" << copy;
    QTest::newRow("oversized, config.tmp changed digit, working file CR LF cut after the password")
        << "oversized" << digit << "CR LF, cut after the administrator's password" << pw << name << true << 2 << "F> T W"
        << copy;

    // Files written before the mark existed.
    QTest::newRow("old format padded past the size bound, no other copy")
        << "old format padded past the size bound" << none << none << factory << factory << false << -1 << "F>" << lost;
    QTest::newRow("old format, NETADDR missing, config.tmp old format")
        << "old format, NETADDR missing" << "old format" << none << pw << name << true << -2 << "" << copy;
    QTest::newRow("old format, NETADDR missing, no other copy")
        << "old format, NETADDR missing" << none << none << pw << factory << true << 0 << "F" << both;
}

void TestStartupCopies::damagedCopies()
{
    QFETCH(QString, flash);
    QFETCH(QString, writeBack);
    QFETCH(QString, work);
    QFETCH(QByteArray, adminPw);
    QFETCH(QByteArray, name);
    QFETCH(bool, carl);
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
    QCOMPARE(QByteArray(workGroup<PropUser>(IDX_PROP_USER)->users[3].id), carl ? QByteArray("carl") : m_factoryId3);

    // Each damaged copy kept as it was, under its own name; a flash file
    // refused unread moved there.
    const QStringList keptCopies = kept.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < 3; ++i) {
        const QString letter = QString(QLatin1Char("FTW"[i]));
        const bool moved = keptCopies.contains(letter + QLatin1Char('>'));
        QCOMPARE(QFile::exists(fx.path(kKept[i])), moved || keptCopies.contains(letter));
        if (!QFile::exists(fx.path(kKept[i])))
            continue;
        QVERIFY2(readAllText(fx.path(kKept[i])) == copies[i], kKept[i]);
        QCOMPARE(fileMode(fx.path(kKept[i])), 0600);
        if (moved)
            QVERIFY(!QFile::exists(fx.path(kPlaces[i])));
    }

    // The debug output names where the administrator's account came from,
    // and holds no password.
    if (adminFrom != -2) {
        const QString from = adminFrom < 0 ? QStringLiteral("factory") : fx.path(kPlaces[adminFrom]);
        const QString line = QStringLiteral("TConfig::TConfig USER accounts 0:") + from + QLatin1Char(' ');
        QVERIFY2(!s_messages.filter(line).isEmpty(), qPrintable(s_messages.join(QLatin1Char('\n'))));
    }
    for (const QString &m : qAsConst(s_messages))
        QVERIFY2(!m.contains(QLatin1String("4321")) && !m.contains(QLatin1String("9321")), qPrintable(m));

    // After a settings change every file holds what was taken.
    c->reload(QString());
    qstrncpy(editGroup<PropCamera>(IDX_PROP_CAMERA)->data[5].name, "Porch", sizeof(PropCameraItem::name));
    QCOMPARE(c->apply(IDX_PROP_CAMERA, nullptr, nullptr, 1), 1);
    QVERIFY(c->flush());
    for (const char *place : {ConfigFixture::kFlash, kWriteBack, ConfigFixture::kWork}) {
        const QString file = fx.path(place);
        QVERIFY2(endsWithMark(readAllText(file)), place);
        QCOMPARE(groupOf(file, QStringLiteral("USER")).value(QStringLiteral("pw00")).toLatin1(), expectedPw);
        QCOMPARE(groupOf(file, QStringLiteral("NETADDR")).value(QStringLiteral("dvr_name")).toLatin1(), expectedName);
        QCOMPARE(groupOf(file, QStringLiteral("CAMERA")).value(QStringLiteral("name05")), QStringLiteral("Porch"));
    }
}

DVR_TEST_GUILESS_MAIN(TestStartupCopies)
#include "tst_startupcopies.moc"
