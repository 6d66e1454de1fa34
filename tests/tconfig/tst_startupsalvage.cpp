// A start on settings copies damaged in the shapes that a lost line, a lost
// run or a lost mark leaves, and what the copies beside tell of them:
// - only a copy of this unit whose damage is placed tells that an unmarked
//   copy beside it lost its mark;
// - a copy that ends in an empty line ended its line before;
// - empty lines where key lines stood lose those lines, unless the mark's
//   check holds; a group with an empty line among its lines before a key
//   line is taken only where no copy holds it without that doubt;
// - a quote turned into a line end cuts the value it opened;
// - a marked copy that lacks keys of the accounts shows its damage;
// - a copy whose DEVICES lacks its model or camera count cannot tell its
//   unit, and gives what it holds in doubt;
// - a group lost through a damaged or unknown header is reported lost;
// - flags that are no rights keep their values.
// "Says the settings were damaged": the load report holds Defaults.
#include "startupcopies.h"
#include "tproperty_file.h"

#include <QtTest>

#include "testmain.h"

namespace {

const int kWhole = TConfig::LoadedFlash;
const int kCopy = TConfig::LoadedCopy;
const int kBoth = TConfig::LoadedCopy | TConfig::LoadedDefaults;

// The file as written before the mark: its lines up to the last account's.
QByteArray beforeMark(const QByteArray &text)
{
    return text.left(text.indexOf("\n\n[zzEND]\n") + 1);
}

// The line of `key` in `group` with its bytes removed and its end kept:
// an empty line where it stood.
QByteArray emptied(const QByteArray &text, const char *group, const QByteArray &key)
{
    const int header = headerAt(text, group);
    const int at = header < 0 ? -1 : text.indexOf('\n' + key + '=', header + 1);
    if (at < 0 || at > text.indexOf("\n[", header + 1))
        return "no line " + key;
    return removed(text, at + 1, text.indexOf('\n', at + 1));
}

// Another model's whole file, with another camera count.
QByteArray otherUnits(const QByteArray &text)
{
    return remarkedOld(replaced(replaced(text, "\nmodel=DVR-1600HD\n", "\nmodel=DVR-0800HD\n"), "\nvideos=16\n",
                                "\nvideos=8\n"));
}

// DEVICES's lines zeroed, the mark kept: a copy whose unit cannot be told.
QByteArray devicesZeroed(const QByteArray &text)
{
    const int at = text.indexOf("\n[DEVICES]\n") + 11;
    const int end = text.indexOf("\n\n[", at);
    return at < 11 || end < at ? QByteArray("no DEVICES")
                               : text.left(at) + QByteArray(end - at, '\0') + text.mid(end);
}

// The lines of DEVICES from its first to the model's, removed.
QByteArray devicesLinesLost(const QByteArray &text, bool onlyModel, bool keepEnd)
{
    const int header = text.indexOf("\n[DEVICES]\n");
    const int model = text.indexOf("\nmodel=", header);
    if (header < 0 || model < 0)
        return "no DEVICES";
    const int end = text.indexOf('\n', model + 1);
    return removed(text, onlyModel ? model + 1 : header + 11, keepEnd ? end : end + 1);
}

UserRecord userOf(int j)
{
    return workGroup<PropUser>(IDX_PROP_USER)->users[j];
}

QString accountText(const UserRecord &u)
{
    // The password is named only by whether it is set.
    return QStringLiteral("\"%1\" %2 setup %3")
        .arg(QLatin1String(u.id), QLatin1String(u.pw[0] ? "password set" : "no password"))
        .arg(u.setup);
}

} // namespace

class TestStartupSalvage : public QObject, protected SavedSettings
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lostMarkWitness_data();
    void lostMarkWitness();
    void copies_data();
    void copies();
    void quoteTurnedIntoLineEnd_data();
    void quoteTurnedIntoLineEnd();
    void flagsKeepTheirValues_data();
    void flagsKeepTheirValues();

private:
    // m_full with quoted texts: account 3's password "a=b", account 4's
    // "x;y", account 6 named "n;6=x" and camera 9 titled "x=y"; its
    // accounts and CAMERA as saved there.
    QByteArray m_quoted;
    UserRecord m_quotedUsers[PROP_MAX_USER];
    QByteArray m_quotedCamera;
};

void TestStartupSalvage::initTestCase()
{
    makeSettings();
    ConfigFixture fx;
    writeText(fx.path(ConfigFixture::kFlash), m_full);
    TConfig *c = boot(fx);
    QCOMPARE(int(c->takeLoadReport()), kWhole);
    PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    qstrncpy(users->users[3].pw, "a=b", sizeof(UserRecord::pw));
    qstrncpy(users->users[4].pw, "x;y", sizeof(UserRecord::pw));
    qstrncpy(users->users[6].id, "n;6=x", sizeof(UserRecord::id));
    qstrncpy(workGroup<PropCamera>(IDX_PROP_CAMERA)->data[8].name, "x=y", sizeof(PropCameraItem::name));
    c->save(IDX_PROP_ALL);
    m_quoted = withoutGroupChecks(readAllText(fx.path(ConfigFixture::kWork)));
    memcpy(m_quotedUsers, users->users, sizeof m_quotedUsers);
    m_quotedCamera = workRecord(IDX_PROP_CAMERA);
    QVERIFY(endsWithMark(m_quoted));
    for (const char *line : {"\npw03=\"a=b\"\n", "\npw04=\"x;y\"\n", "\nid06=\"n;6=x\"\n", "\nname08=\"x=y\"\n"})
        QVERIFY2(m_quoted.contains(line), line);
}

// An unmarked whole copy (as written before the mark) beside another: it
// lost its mark only where that other copy is of this unit and its damage,
// if any, is placed.  Each row: the flash file and config.tmp, the edition,
// the report, and which copy account 15 comes from ("flash", "copy"); no
// copy is kept as damaged.
void TestStartupSalvage::lostMarkWitness_data()
{
    QTest::addColumn<QByteArray>("flash");
    QTest::addColumn<QByteArray>("writeBack");
    QTest::addColumn<QByteArray>("edition");
    QTest::addColumn<int>("report");

    const QByteArray old = beforeMark(m_full);
    QVERIFY(old.endsWith("\nsetup15=1\n"));
    const QByteArray other = otherUnits(m_full);
    // A silent change in account 15's line, which the check alone shows:
    // camera 2 taken from the account's network cameras.
    const QByteArray silent = replaced(m_full, "\ncamnet15=1111111111111111\n", "\ncamnet15=1000000000000000\n");
    QTest::newRow("written before the mark, config.tmp another unit's") << old << other << QByteArray("z8")
                                                                        << kWhole;
    QTest::newRow("written before the mark, config.tmp's DEVICES zeroed")
        << old << devicesZeroed(m_full) << QByteArray("z8") << kWhole;
    QTest::newRow("another unit's flash file, config.tmp written before the mark")
        << other << old << QByteArray("z8") << kCopy;
    QTest::newRow("written before the mark, config.tmp's account 15 changed silently")
        << old << silent << QByteArray("z8") << kWhole;
    // The editions that give accounts 1 to 15 a numbered name and the
    // edition's password at their factory values.
    for (const char *edition : {"dum", "osra"}) {
        QTest::newRow(qPrintable(QStringLiteral("edition %1, config.tmp another unit's").arg(QLatin1String(edition))))
            << old << other << QByteArray(edition) << kWhole;
    }
}

void TestStartupSalvage::lostMarkWitness()
{
    QFETCH(QByteArray, flash);
    QFETCH(QByteArray, writeBack);
    QFETCH(QByteArray, edition);
    QFETCH(int, report);
    ConfigFixture fx(edition.constData());
    for (const QByteArray &file : {flash, writeBack})
        QVERIFY2(!file.startsWith("no "), file.constData());
    writeText(fx.path(ConfigFixture::kFlash), flash);
    writeText(fx.path(kWriteBack), writeBack);
    TConfig *c = boot(fx);
    QCOMPARE(int(c->takeLoadReport()), report);
    const UserRecord u = userOf(15);
    QVERIFY2(memcmp(&u, &m_fullSaved[15], sizeof u) == 0, qPrintable(accountText(u)));
    for (const char *kept : kKept)
        QVERIFY2(!QFile::exists(fx.path(kept)), kept);
}

// Each row: the flash file and config.tmp (null: none), the report, the
// groups as saved and at their factory values (each differs between the
// two), the accounts 1 to 15 at factory values (the others as saved), and
// whether the administrator's account is as saved.  A flash file not taken
// whole is kept as it was.
void TestStartupSalvage::copies_data()
{
    QTest::addColumn<QByteArray>("flash");
    QTest::addColumn<QByteArray>("writeBack");
    QTest::addColumn<int>("report");
    QTest::addColumn<QList<int>>("asSaved");
    QTest::addColumn<QList<int>>("atFactory");
    QTest::addColumn<QString>("factory");
    QTest::addColumn<bool>("adminSaved");

    const QByteArray none;
    const QByteArray beside = zeroedInMotion(m_full);
    const QList<int> nothing;
    const auto both = [&](const char *name, const QByteArray &flash, const QList<int> &alone,
                          const QList<int> &aloneFactory, const QString &factory, const QList<int> &besideSaved) {
        QTest::newRow(qPrintable(QStringLiteral("%1, alone").arg(QLatin1String(name))))
            << flash << none << kBoth << alone << aloneFactory << factory << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, config.tmp zeroed in MOTION").arg(QLatin1String(name))))
            << flash << beside << kCopy << (besideSaved + QList<int>{IDX_PROP_MOTION}) << nothing << QString()
            << true;
    };

    // A copy that ends in an empty line: the line before it ended.
    const int setup13 = m_full.indexOf("\nsetup13=") + 1;
    const QByteArray toEnd = removed(m_full, setup13, m_full.indexOf("\nwhole=1\n") + 8);
    QVERIFY(toEnd.endsWith("\nsetup12=0\n\n"));
    both("the run from setup13 to the mark's last 1", toEnd, nothing, nothing, "13 14 15", nothing);

    // Empty lines where key lines stood.
    const QByteArray domain = emptied(m_full, "NETDDNS", "domain");
    QVERIFY(domain.contains("\n[NETDDNS]\n\ndur="));
    both("NETDDNS's domain emptied", domain, nothing, {IDX_PROP_NETDDNS}, QString(), {IDX_PROP_NETDDNS});
    const QByteArray osdOn = emptied(m_full, "OSD", "osdOn");
    QVERIFY(osdOn.contains("\nlang=English\n\n\n[POS]\n"));
    both("OSD's osdOn emptied", osdOn, nothing, {IDX_PROP_OSD}, QString(), {IDX_PROP_OSD});
    const QByteArray name01 = emptied(m_full, "CAMERA", "name01");
    both("camera 2's title emptied", name01, nothing, {IDX_PROP_CAMERA}, QString(), {IDX_PROP_CAMERA});
    both("account 3's password emptied", emptied(m_full, "USER", "pw03"), nothing, nothing, "3", nothing);
    // CAMERA's titles lost with the COLOR header, COLOR's line end kept:
    // the order of the keys ends CAMERA, which holds nothing that tells.
    const int name00 = m_full.indexOf("\nname00=", headerAt(m_full, "CAMERA")) + 1;
    const QByteArray titles = removed(m_full, name00, m_full.indexOf("\n[COLOR]\n") + 8);
    QVERIFY(titles.contains("\n\ndata00="));
    both("CAMERA's titles and the COLOR header lost", titles, nothing, {IDX_PROP_CAMERA}, QString(),
         {IDX_PROP_CAMERA});
    // A copy damaged elsewhere too ranks first; CAMERA still comes from the
    // one that holds it without doubt.
    QTest::newRow("camera 2's title emptied and a NUL inside PRIVATE, config.tmp zeroed in MOTION")
        << damagedInside(name01, QStringLiteral("NUL inside PRIVATE")) << beside << kCopy
        << QList<int>{IDX_PROP_CAMERA, IDX_PROP_MOTION} << nothing << QString() << true;
    // A header's bytes lost, its end kept, and a whole group lost: the group
    // before stands whole.
    const int pos = m_full.indexOf("\n[POS]\n") + 1;
    QTest::newRow("the POS header's bytes lost") << removed(m_full, pos, pos + 5) << none << kBoth
                                                << QList<int>{IDX_PROP_OSD} << nothing << QString() << true;
    QTest::newRow("the POS group lost with its last line end")
        << removed(m_full, pos, m_full.indexOf("\n\n[", pos) + 1) << none << kBoth << QList<int>{IDX_PROP_OSD}
        << nothing << QString() << true;
    // Where the mark's check holds, an empty line was only added.
    QTest::newRow("empty lines added before POS and after NETDDNS's header, the check holding")
        << replaced(replaced(m_full, "\n\n[POS]\n", "\n\n\n[POS]\n"), "\n[NETDDNS]\n", "\n[NETDDNS]\n\n") << none
        << kWhole << QList<int>{IDX_PROP_OSD, IDX_PROP_NETDDNS} << nothing << QString() << true;
    QTest::newRow("NETDDNS's domain emptied, written before the mark")
        << beforeMark(domain) << none << kBoth << nothing << QList<int>{IDX_PROP_NETDDNS} << QString() << true;

    // A marked copy that lacks keys of the accounts: a run from the '=' of
    // setup10 to the end of the key setup15 leaves "setup10=1".
    const int setup10 = m_full.indexOf("\nsetup10=0\n") + 8;
    const QByteArray toSetup15 = removed(m_full, setup10, m_full.indexOf("\nsetup15=") + 8);
    QVERIFY(toSetup15.contains("\nsetup10=1\n\n[zzEND]\n"));
    both("the run from setup10's = to the key setup15", toSetup15, nothing, nothing, "10 11 12 13 14 15", nothing);

    // A DEVICES that lacks the model: the unit cannot be told, and what the
    // copy holds comes in doubt.
    const QList<int> unitGroups{IDX_PROP_OSD, IDX_PROP_CAMERA, IDX_PROP_MOTION, IDX_PROP_NETADDR, IDX_PROP_NETDDNS,
                                IDX_PROP_PRESET, IDX_PROP_SEARCHOPT};
    const QVector<QPair<const char *, QByteArray>> devicesLost{
        {"DEVICES's first six lines lost", devicesLinesLost(m_full, false, false)},
        {"DEVICES's model line lost", devicesLinesLost(m_full, true, false)},
        {"DEVICES's model line emptied", devicesLinesLost(m_full, true, true)}};
    for (const auto &lost : devicesLost) {
        QTest::newRow(qPrintable(QStringLiteral("%1, alone").arg(QLatin1String(lost.first))))
            << lost.second << none << kBoth << unitGroups << nothing << QString() << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, config.tmp zeroed in MOTION").arg(QLatin1String(lost.first))))
            << lost.second << beside << kBoth << QList<int>{IDX_PROP_MOTION, IDX_PROP_CAMERA, IDX_PROP_NETADDR}
            << nothing << QString() << true;
    }

    // A group lost through a damaged header, or one the unit does not
    // write, is reported lost.
    QTest::newRow("[PRESET] as [SET]") << fullCopyOf(m_full, QStringLiteral("3 bytes lost from byte 1 of the PRESET header"))
                                       << none << kBoth << QList<int>{IDX_PROP_CAMERA} << QList<int>{IDX_PROP_PRESET}
                                       << QString() << true;
    QTest::newRow("[SEARCHOPT] as [ARCHOPT]")
        << fullCopyOf(m_full, QStringLiteral("2 bytes lost from byte 1 of the SEARCHOPT header")) << none << kBoth
        << QList<int>{IDX_PROP_CAMERA} << QList<int>{IDX_PROP_SEARCHOPT} << QString() << true;
    QTest::newRow("a NUL in the PRESET header") << fullCopyOf(m_full, QStringLiteral("the PRESET header NUL")) << none
                                                << kBoth << QList<int>{IDX_PROP_CAMERA}
                                                << QList<int>{IDX_PROP_PRESET} << QString() << true;
}

void TestStartupSalvage::copies()
{
    QFETCH(QByteArray, flash);
    QFETCH(QByteArray, writeBack);
    QFETCH(int, report);
    QFETCH(QList<int>, asSaved);
    QFETCH(QList<int>, atFactory);
    QFETCH(QString, factory);
    QFETCH(bool, adminSaved);
    QVERIFY2(!flash.startsWith("no "), flash.constData());
    QVERIFY(flash != m_full);
    ConfigFixture fx;
    writeText(fx.path(ConfigFixture::kFlash), flash);
    if (!writeBack.isNull())
        writeText(fx.path(kWriteBack), writeBack);
    boot(fx);
    QCOMPARE(int(g_config->takeLoadReport()), report);
    if (report == kWhole)
        QVERIFY(!QFile::exists(fx.path(kKept[0])));
    else
        QCOMPARE(readAllText(fx.path(kKept[0])), flash);
    checkGroups(asSaved, atFactory);
    if (QTest::currentTestFailed())
        return;
    const QStringList lost = factory.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const UserRecord admin = userOf(0);
    const UserRecord &adminExpected = adminSaved ? m_fullSaved[0] : m_fullFactory[0];
    QCOMPARE(QByteArray(admin.pw), QByteArray(adminExpected.pw));
    for (int j = 1; j < PROP_MAX_USER; ++j) {
        const bool saved = !lost.contains(QString::number(j));
        const UserRecord u = userOf(j);
        QVERIFY2(saved ? memcmp(&u, &m_fullSaved[j], sizeof u) == 0 : notWholeEither(u, m_fullSaved[j], m_fullFactory[j]),
                 qPrintable(QStringLiteral("account %1 %2, not %3")
                                .arg(j)
                                .arg(accountText(u), saved ? QStringLiteral("as saved") : QStringLiteral("closed"))));
    }
}

// A quote of a quoted value turned into a line end: the key line reads as
// one with its value cut short ("pw03="), the value's rest as a line of its
// own that leaves the quote open.  Each row: the damage, whether config.tmp
// (zeroed in MOTION) stands beside, the accounts at factory values, and
// whether CAMERA is at its factory values.
void TestStartupSalvage::quoteTurnedIntoLineEnd_data()
{
    QTest::addColumn<QByteArray>("flash");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<QList<int>>("factory");
    QTest::addColumn<bool>("cameraFactory");
    const auto quoteAsLineEnd = [&](const QByteArray &line) {
        return replaced(m_quoted, '\n' + line + '"', '\n' + line + '\n');
    };
    const struct {
        const char *name;
        QByteArray flash;
        QList<int> account;
        bool camera;
    } rows[] = {
        {"account 3's password \"a=b\"", quoteAsLineEnd("pw03="), {3}, false},
        {"account 6's name \"n;6=x\"", quoteAsLineEnd("id06="), {6}, false},
        {"account 4's password \"x;y\"", quoteAsLineEnd("pw04="), {4}, false},
        {"camera 9's title \"x=y\"", quoteAsLineEnd("name08="), {}, true},
    };
    for (const auto &r : rows) {
        QTest::newRow(qPrintable(QStringLiteral("%1, alone").arg(QLatin1String(r.name))))
            << r.flash << false << r.account << r.camera;
        QTest::newRow(qPrintable(QStringLiteral("%1, config.tmp beside").arg(QLatin1String(r.name))))
            << r.flash << true << QList<int>() << false;
    }
    // A run that took "id06=\"" leaves the rest after account 5's intact
    // name, before account 7's: it costs account 6 alone.
    QTest::newRow("\"id06=\\\"\" lost") << replaced(m_quoted, "\nid06=\"n;6=x\"\n", "\nn;6=x\"\n") << false
                                     << QList<int>{6} << false;
}

void TestStartupSalvage::quoteTurnedIntoLineEnd()
{
    QFETCH(QByteArray, flash);
    QFETCH(bool, beside);
    QFETCH(QList<int>, factory);
    QFETCH(bool, cameraFactory);
    QVERIFY2(!flash.startsWith("no "), flash.constData());
    ConfigFixture fx;
    writeText(fx.path(ConfigFixture::kFlash), flash);
    if (beside)
        writeText(fx.path(kWriteBack), zeroedInMotion(m_quoted));
    boot(fx);
    QCOMPARE(int(g_config->takeLoadReport()), factory.isEmpty() && !cameraFactory ? kCopy : kBoth);
    for (int j = 1; j < PROP_MAX_USER; ++j) {
        const UserRecord u = userOf(j);
        const bool saved = !factory.contains(j);
        QVERIFY2(saved ? memcmp(&u, &m_quotedUsers[j], sizeof u) == 0
                       : notWholeEither(u, m_quotedUsers[j], m_fullFactory[j]),
                 qPrintable(QStringLiteral("account %1 %2, not %3")
                                .arg(j)
                                .arg(accountText(u), saved ? QStringLiteral("as saved") : QStringLiteral("closed"))));
    }
    QCOMPARE(QByteArray(userOf(0).pw), QByteArray(m_quotedUsers[0].pw));
    QVERIFY(workRecord(IDX_PROP_CAMERA) == (cameraFactory ? m_groupFactory[IDX_PROP_CAMERA] : m_quotedCamera));
}

// A flag that is no right (a time zone's daylight saving, the video
// standard) keeps the value a device reported: a file whose check holds is
// whole with it.
void TestStartupSalvage::flagsKeepTheirValues_data()
{
    QTest::addColumn<QByteArray>("flash");
    QTest::newRow("dst0=2") << remarkedOld(replaced(m_full, "\ndst0=0\n", "\ndst0=2\n"));
    QTest::newRow("ntsc=2") << remarkedOld(replaced(m_full, "\nntsc=0\n", "\nntsc=2\n"));
}

void TestStartupSalvage::flagsKeepTheirValues()
{
    QFETCH(QByteArray, flash);
    QVERIFY2(!flash.startsWith("no ") && flash != m_full, flash.constData());
    QVERIFY(endsWithMark(flash));
    ConfigFixture fx;
    writeText(fx.path(ConfigFixture::kFlash), flash);
    boot(fx);
    QCOMPARE(int(g_config->takeLoadReport()), kWhole);
    for (const char *kept : kKept)
        QVERIFY2(!QFile::exists(fx.path(kept)), kept);
    QCOMPARE(QByteArray(userOf(0).pw), QByteArray(kAdminPw));
}

DVR_TEST_GUILESS_MAIN(TestStartupSalvage)
#include "tst_startupsalvage.moc"
