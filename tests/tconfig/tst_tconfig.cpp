#include "configfixture.h"
#include "devicecaps.h"

#include "dalsim_test.h"
#include "filesizelimit.h"
#include "tproperty.h"

#include <QDir>
#include <QtTest>

#include <sys/stat.h>
#include "testmain.h"

static QByteArray recordBytes(const void *rec, int idx)
{
    return QByteArray(static_cast<const char *>(rec), TProperty::groupSize(idx));
}

// Where group idx starts in the records of all groups laid end to end.
static int recordOffset(int idx)
{
    int at = 0;
    for (int i = 0; i < idx; ++i)
        at += TProperty::groupSize(i);
    return at;
}

// The PTZ driver list of the working copy, written to the working file.
static void savePtzDrivers(const QList<QByteArray> &names)
{
    auto *drv = workGroup<PropPtzDrv>(IDX_PROP_PTZDRV);
    memset(drv, 0, sizeof *drv);
    drv->cnt = names.size();
    for (int i = 0; i < names.size(); ++i)
        qstrncpy(drv->driver[i], names.at(i).constData(), sizeof drv->driver[i]);
    g_config->save(IDX_PROP_PTZDRV);
}

static QList<QByteArray> ptzDrivers(const PropPtzDrv *drv)
{
    QList<QByteArray> names;
    for (int i = 0; i < drv->cnt; ++i)
        names << QByteArray(drv->driver[i]);
    return names;
}

const char kWriteBack[] = "/dvr/config.tmp";

// Settings a user would miss: camera 2's title and account 3, saved to the
// working file.
static void setSettings(const char *title, const char *pw)
{
    auto *cam = workGroup<PropCamera>(IDX_PROP_CAMERA);
    qstrncpy(cam->data[1].name, title, sizeof cam->data[1].name);
    UserRecord &u = workGroup<PropUser>(IDX_PROP_USER)->users[3];
    qstrncpy(u.id, "carl", sizeof u.id);
    qstrncpy(u.pw, pw, sizeof u.pw);
    u.search = 1;
    g_config->save(IDX_PROP_CAMERA);
    g_config->save(IDX_PROP_USER);
}

static QByteArray cameraTitle(const QString &file, int camera)
{
    return groupOf(file, QStringLiteral("CAMERA")).value(QString::asprintf("name%02d", camera)).toLatin1();
}

// The file cut inside the value of its last line before the mark.
static QByteArray cutInLastValue(const QByteArray &file)
{
    return file.left(file.indexOf("\n\n[zzEND]") - 1);
}

// Every group of a settings file with its keys and values.
static QMap<QString, QMap<QString, QString>> allGroups(const QString &file)
{
    QMap<QString, QMap<QString, QString>> out;
    const QStringList groups = QSettings(file, QSettings::IniFormat).childGroups();
    for (const QString &g : groups)
        out.insert(g, groupOf(file, g));
    return out;
}

// 4 KB of bytes no settings file holds.
static QByteArray noiseBytes()
{
    QByteArray noise;
    quint32 x = 2463534242u;
    for (int i = 0; i < 4096; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        noise += char(x & 0xff);
    }
    return noise;
}

// The damages of a whole file that leave its mark intact (damagedInside),
// and another model's file.
static const char *const kInsideDamages[] = {
    "zeroed 4 KB block", "missing 4 KB block", "lost header CAMERA", "NUL inside CAMERA", "twice CAMERA",
    "changed digit", "2 MB of noise before it", "other model"};

// A whole settings file damaged as named: cut in the middle of the lines of
// a group ("cut inside USER"), cut inside the mark's header, replaced by
// noise that ends in an account of its own, emptied, damaged inside with
// its mark intact (damagedInside), or, without its mark, naming another
// model.
static QByteArray damagedFile(const QByteArray &whole, const QString &damage)
{
    if (damage == QLatin1String("empty"))
        return QByteArray("");
    if (damage == QLatin1String("garbage")) {
        return noiseBytes() + "\n[USER]\nid03=mallory\npw03=x\n";
    }
    if (damage == QLatin1String("cut inside the mark"))
        return whole.left(whole.indexOf("[zzEND]") + 3);
    if (damage == QLatin1String("other model"))
        return unmarked(whole).replace("\nmodel=DVR-1600HD\n", "\nmodel=DVR-0800HD\n");
    if (!damage.startsWith(QLatin1String("cut inside "))) {
        const QByteArray inside = damagedInside(whole, damage);
        return inside.isNull() ? QByteArray("no such group") : inside;
    }
    const QByteArray header = "\n[" + damage.mid(11).toLatin1() + "]\n";
    const int at = whole.indexOf(header);
    const int next = whole.indexOf("\n[", at + header.size());
    if (at < 0 || next < 0)
        return QByteArray("no such group");
    return whole.left((at + header.size() + next) / 2);
}

// Whether the copy `damaged`, made of `whole` by the damage named, still holds
// group `group` whole: its header and every line up to the next group's
// header are undamaged.  A damage ends the line it falls in, and the lines
// after it up to the next group's header belong to no group.  A header lost
// or a group there twice costs that group; another model's file, noise or
// an empty file give nothing.
static bool heldWhole(const QByteArray &whole, const QByteArray &damaged, const QString &damage,
                      const QString &group)
{
    if (damage == QLatin1String("cut inside the mark"))
        return true;
    if (damage.startsWith(QLatin1String("lost header ")) || damage.startsWith(QLatin1String("twice ")))
        return !damage.endsWith(' ' + group);
    if (damage == QLatin1String("other model") || damage == QLatin1String("garbage")
        || damage == QLatin1String("empty"))
        return false;
    int first = 0;
    while (first < whole.size() && first < damaged.size() && whole.at(first) == damaged.at(first))
        ++first;
    const int at = ('\n' + whole).indexOf("\n[" + group.toLatin1() + "]\n");
    const int next = at < 0 ? -1 : whole.indexOf("\n[", at + 1);
    if (next < 0)
        return false;
    if (whole.indexOf('\n', next + 1) < first)
        return true;
    // A damage in place (same size): the group lies after the line that
    // holds its last byte.
    if (damaged.size() != whole.size())
        return false;
    int last = whole.size() - 1;
    while (last > first && whole.at(last) == damaged.at(last))
        --last;
    const int lineEnd = damaged.indexOf('\n', last + 1);
    return lineEnd >= 0 && at > lineEnd;
}

class TestTConfig : public QObject
{
    Q_OBJECT
private slots:
    void getgroupSelectsCopy();
    void applyAndRestore_data();
    void applyAndRestore();
    void applySavesOnlyAChangedGroup();
    void ischanged_data();
    void ischanged();
    void startupSource_data();
    void startupSource();
    void damagedFlash_data();
    void damagedFlash();
    void noWholeCopy_data();
    void noWholeCopy();
    void cutInsideAccounts_data();
    void cutInsideAccounts();
    void linesLostInsideAccounts_data();
    void linesLostInsideAccounts();
    void workingFileKeptWhenItsRewriteFails();
    void markedBySave();
    void flushThenFreshStart();
    void interruptedFlush_data();
    void interruptedFlush();
    void reload_data();
    void reload();
    void reloadEmptyPathCopiesWorkingCopy();
    void dateAndTime_data();
    void dateAndTime();
    void recordRate_data();
    void recordRate();
    void resolutionRatio_data();
    void resolutionRatio();
};

void TestTConfig::getgroupSelectsCopy()
{
    ConfigFixture fx;
    TConfig *c = fx.start();
    QVERIFY(!c->getgroup(37, 1));
    QVERIFY(!c->getgroup(-1, 0));
    QVERIFY(c->getgroup(IDX_PROP_DEFAULT, 0));
    QVERIFY(c->getgroup(IDX_PROP_DEFAULT, 0) != c->getgroup(IDX_PROP_DEFAULT, 1));
    QCOMPARE(c->getgroup(IDX_PROP_DALCAPS, 7), c->getgroup(IDX_PROP_DALCAPS, 1));
}

void TestTConfig::applyAndRestore_data()
{
    QTest::addColumn<int>("idx");
    QTest::addColumn<bool>("exchanged");
    QTest::newRow("OSD") << int(IDX_PROP_OSD) << true;
    QTest::newRow("DTFORM") << int(IDX_PROP_DTFORM) << true;
    QTest::newRow("PRESET") << int(IDX_PROP_PRESET) << true;
    QTest::newRow("NETADDR") << int(IDX_PROP_NETADDR) << true;
    QTest::newRow("SMART") << int(IDX_PROP_SMART) << true;
    QTest::newRow("DEFAULT") << int(IDX_PROP_DEFAULT) << true;
    QTest::newRow("SEARCHOPT") << int(IDX_PROP_SEARCHOPT) << true;
    QTest::newRow("DEVICES") << int(IDX_PROP_DEVICES) << false;
    QTest::newRow("PTZDRV") << int(IDX_PROP_PTZDRV) << false;
    QTest::newRow("AvcCaps") << int(IDX_PROP_AVCCAPS) << false;
    QTest::newRow("DalCaps") << int(IDX_PROP_DALCAPS) << false;
}

void TestTConfig::applyAndRestore()
{
    QFETCH(int, idx);
    QFETCH(bool, exchanged);
    ConfigFixture fx;
    TConfig *c = fx.start();
    // Without DHCP every byte of NETADDR counts (ischanged tells the rest).
    workGroup<PropNetAddr>(IDX_PROP_NETADDR)->dhcp = 0;
    c->reload(QString());
    char *edit = static_cast<char *>(c->getgroup(idx, 0));
    char *work = static_cast<char *>(c->getgroup(idx, 1));
    const int size = TProperty::groupSize(idx);
    const QByteArray sentinel(size, char(0xa5));
    QByteArray editOut = sentinel;
    QByteArray workOut = sentinel;

    QCOMPARE(c->apply(idx, editOut.data(), workOut.data(), 0), 0);
    QCOMPARE(c->restore(idx, nullptr, nullptr), 0);

    // apply: the working copy takes the edit, the outputs get new and old.
    const QByteArray before = recordBytes(work, idx);
    edit[0] ^= 0x5a;
    edit[size - 1] ^= 0x21;
    const QByteArray edited = recordBytes(edit, idx);
    QCOMPARE(c->apply(idx, editOut.data(), workOut.data(), 0), exchanged ? 1 : 0);
    QCOMPARE(editOut, exchanged ? edited : sentinel);
    QCOMPARE(workOut, exchanged ? before : sentinel);
    QCOMPARE(recordBytes(work, idx), exchanged ? edited : before);
    QCOMPARE(recordBytes(edit, idx), edited);

    // restore: the edit copy takes the working copy back.
    const QByteArray kept = recordBytes(work, idx);
    edit[size / 2] ^= 0x10;
    const QByteArray discarded = recordBytes(edit, idx);
    editOut = workOut = sentinel;
    QCOMPARE(c->restore(idx, editOut.data(), workOut.data()), exchanged ? 1 : 0);
    QCOMPARE(editOut, exchanged ? discarded : sentinel);
    QCOMPARE(workOut, exchanged ? kept : sentinel);
    QCOMPARE(recordBytes(edit, idx), exchanged ? kept : discarded);
    QCOMPARE(recordBytes(work, idx), kept);

    // Indexes outside the table touch nothing.
    editOut = sentinel;
    QCOMPARE(c->apply(37, editOut.data(), nullptr, 1), 0);
    QCOMPARE(c->restore(-1, editOut.data(), nullptr), 0);
    QCOMPARE(editOut, sentinel);
}

void TestTConfig::applySavesOnlyAChangedGroup()
{
    ConfigFixture fx;
    TConfig *c = fx.start();
    c->reload(QString());
    const QString work = fx.path(ConfigFixture::kWork);
    QVERIFY(QFile::remove(work));
    auto *def = editGroup<PropDefault>(IDX_PROP_DEFAULT);

    QCOMPARE(c->apply(IDX_PROP_DEFAULT, nullptr, nullptr, 1), 0);
    QVERIFY(!QFile::exists(work));
    qstrncpy(def->lang, "Deutsch", sizeof def->lang);
    QCOMPARE(c->apply(IDX_PROP_DEFAULT, nullptr, nullptr, 0), 1);
    QVERIFY(!QFile::exists(work));

    qstrncpy(def->lang, "Francais", sizeof def->lang);
    QCOMPARE(c->apply(IDX_PROP_DEFAULT, nullptr, nullptr, 1), 1);
    QSettings file(work, QSettings::IniFormat);
    QCOMPARE(file.value("DEFAULT/lang").toString(), QString("Francais"));
    QCOMPARE(fileMode(work), 0600);
}

void TestTConfig::ischanged_data()
{
    QTest::addColumn<int>("idx");          // group whose last byte changes, -1 none
    QTest::addColumn<QByteArray>("field"); // NETADDR field that changes
    QTest::addColumn<int>("dhcpWork");
    QTest::addColumn<int>("dhcpEdit");
    QTest::addColumn<int>("dnsauto");
    QTest::addColumn<int>("expected");

    QTest::newRow("nothing") << -1 << QByteArray() << 0 << 0 << 0 << 0;
    QTest::newRow("OSD") << int(IDX_PROP_OSD) << QByteArray() << 0 << 0 << 0 << 1;
    QTest::newRow("PRESET") << int(IDX_PROP_PRESET) << QByteArray() << 0 << 0 << 0 << 1;
    QTest::newRow("SMART") << int(IDX_PROP_SMART) << QByteArray() << 0 << 0 << 0 << 1;
    QTest::newRow("DEVICES is no user group") << int(IDX_PROP_DEVICES) << QByteArray() << 0 << 0 << 0 << 0;
    QTest::newRow("DEFAULT is no user group") << int(IDX_PROP_DEFAULT) << QByteArray() << 0 << 0 << 0 << 0;
    QTest::newRow("SEARCHOPT is no user group") << int(IDX_PROP_SEARCHOPT) << QByteArray() << 0 << 0 << 0 << 0;
    QTest::newRow("PTZDRV is no user group") << int(IDX_PROP_PTZDRV) << QByteArray() << 0 << 0 << 0 << 0;

    const int netaddr = IDX_PROP_NETADDR;
    QTest::newRow("dhcp: nothing") << netaddr << QByteArray() << 1 << 1 << 0 << 0;
    QTest::newRow("dhcp: ip") << netaddr << QByteArray("ip") << 1 << 1 << 0 << 0;
    QTest::newRow("dhcp: mask") << netaddr << QByteArray("mask") << 1 << 1 << 0 << 0;
    QTest::newRow("dhcp: gate") << netaddr << QByteArray("gate") << 1 << 1 << 0 << 0;
    QTest::newRow("dhcp: dns, auto") << netaddr << QByteArray("dns") << 1 << 1 << 1 << 0;
    QTest::newRow("dhcp: dns, by hand") << netaddr << QByteArray("dns") << 1 << 1 << 0 << 1;
    QTest::newRow("dhcp: name") << netaddr << QByteArray("dvr_name") << 1 << 1 << 0 << 1;
    QTest::newRow("dhcp: name, bytes after its end") << netaddr << QByteArray("stale") << 1 << 1 << 0 << 0;
    QTest::newRow("dhcp: PPPoE id") << netaddr << QByteArray("pppid") << 1 << 1 << 0 << 1;
    QTest::newRow("dhcp: PPPoE password") << netaddr << QByteArray("ppppw") << 1 << 1 << 0 << 1;
    QTest::newRow("dhcp: type") << netaddr << QByteArray("type") << 1 << 1 << 0 << 1;
    QTest::newRow("dhcp: dns auto switched") << netaddr << QByteArray("dnsauto") << 1 << 1 << 1 << 1;
    QTest::newRow("dhcp switched off") << netaddr << QByteArray() << 1 << 0 << 0 << 1;
    QTest::newRow("dhcp switched on") << netaddr << QByteArray() << 0 << 1 << 0 << 1;
    QTest::newRow("static: ip") << netaddr << QByteArray("ip") << 0 << 0 << 0 << 1;
    QTest::newRow("static: dns, auto") << netaddr << QByteArray("dns") << 0 << 0 << 1 << 1;
}

void TestTConfig::ischanged()
{
    QFETCH(int, idx);
    QFETCH(QByteArray, field);
    QFETCH(int, dhcpWork);
    QFETCH(int, dhcpEdit);
    QFETCH(int, dnsauto);
    QFETCH(int, expected);
    ConfigFixture fx;
    TConfig *c = fx.start();
    c->reload(QString());

    auto *work = workGroup<PropNetAddr>(IDX_PROP_NETADDR);
    auto *edit = editGroup<PropNetAddr>(IDX_PROP_NETADDR);
    for (PropNetAddr *a : {work, edit}) {
        a->dnsauto = dnsauto;
        qstrncpy(a->dvr_name, "DVR", sizeof a->dvr_name);
        qstrncpy(a->ip, "192.168.0.10", sizeof a->ip);
        qstrncpy(a->dns, "192.168.0.1", sizeof a->dns);
    }
    work->dhcp = short(dhcpWork);
    edit->dhcp = short(dhcpEdit);

    if (field == "ip")
        qstrncpy(edit->ip, "10.0.0.7", sizeof edit->ip);
    else if (field == "mask")
        qstrncpy(edit->mask, "255.0.0.0", sizeof edit->mask);
    else if (field == "gate")
        qstrncpy(edit->gate, "10.0.0.1", sizeof edit->gate);
    else if (field == "dns")
        qstrncpy(edit->dns, "8.8.4.4", sizeof edit->dns);
    else if (field == "dvr_name")
        qstrncpy(edit->dvr_name, "DVR2", sizeof edit->dvr_name);
    else if (field == "stale")
        edit->dvr_name[20] = 'x';
    else if (field == "pppid")
        qstrncpy(edit->pppid, "user", sizeof edit->pppid);
    else if (field == "ppppw")
        qstrncpy(edit->ppppw, "secret", sizeof edit->ppppw);
    else if (field == "type")
        edit->type = 1;
    else if (field == "dnsauto")
        edit->dnsauto = !dnsauto;
    else if (idx >= 0 && idx != IDX_PROP_NETADDR)
        static_cast<char *>(c->getgroup(idx, 0))[TProperty::groupSize(idx) - 1] ^= 1;

    QCOMPARE(c->ischanged(), expected);
    // The address page's Apply sees its group as ischanged does: the
    // addresses DHCP fills in set nothing up again.
    if (idx == IDX_PROP_NETADDR)
        QCOMPARE(c->apply(IDX_PROP_NETADDR, nullptr, nullptr, 0), expected);
}

// Which file the working copy comes from.  "A", "B", "C": whole files that
// give camera 2 that title; "cut": one cut in half; "-": none.  A 10- or
// 11-byte flash file is as damaged as any other; a whole working file (a
// restart without a reboot) is used where it is, before anything is copied
// over it.  With no whole file, the groups before the damage are taken.
// Every key of an unmarked file's accounts must be there, also when a value
// differs from what the loader makes of it.
void TestTConfig::startupSource_data()
{
    QTest::addColumn<QByteArray>("flash");
    QTest::addColumn<QByteArray>("writeBack");
    QTest::addColumn<QByteArray>("work");
    QTest::addColumn<QByteArray>("title");     // empty: factory values
    QTest::addColumn<int>("report");

    const int flash = TConfig::LoadedFlash;
    const int copy = TConfig::LoadedCopy;
    const int factory = TConfig::LoadedDefaults;
    QTest::newRow("whole flash file") << QByteArray("A") << QByteArray("B") << QByteArray("C") << QByteArray("A") << flash;
    QTest::newRow("no flash file") << QByteArray("-") << QByteArray("B") << QByteArray("-") << QByteArray("B") << copy;
    QTest::newRow("empty flash file") << QByteArray("") << QByteArray("B") << QByteArray("-") << QByteArray("B") << copy;
    QTest::newRow("10 bytes") << QByteArray("[A]\nb=1234") << QByteArray("B") << QByteArray("-") << QByteArray("B") << copy;
    QTest::newRow("11 bytes") << QByteArray("[A]\nb=12345") << QByteArray("B") << QByteArray("-") << QByteArray("B") << copy;
    QTest::newRow("flash and write-back cut, restart without a reboot")
        << QByteArray("cut") << QByteArray("cut") << QByteArray("C") << QByteArray("C") << copy;
    QTest::newRow("no whole copy") << QByteArray("cut") << QByteArray("cut") << QByteArray("cut") << QByteArray("A")
                                   << (copy | factory);
    QTest::newRow("no whole copy, nothing whole before the damage")
        << QByteArray("[CAMERA]\nname01=Z") << QByteArray("-") << QByteArray("-") << QByteArray() << factory;
    QTest::newRow("first start") << QByteArray("-") << QByteArray("-") << QByteArray("-") << QByteArray() << factory;
    QTest::newRow("written before the mark") << QByteArray("A unmarked") << QByteArray("B unmarked")
                                             << QByteArray("-") << QByteArray("A") << flash;
    QTest::newRow("written before the mark, write-back marked")
        << QByteArray("A unmarked") << QByteArray("B") << QByteArray("-") << QByteArray("B") << copy;
    QTest::newRow("marked without its check, working file marked")
        << QByteArray("A plain mark") << QByteArray("B plain mark") << QByteArray("C") << QByteArray("C") << copy;
    for (const char *d : kInsideDamages) {
        QTest::addRow("damaged inside: %s", d) << QByteArray("A ") + d << QByteArray("B") << QByteArray("-")
                                               << QByteArray("B") << copy;
    }
    QTest::newRow("unmarked, an account key missing") << QByteArray("A short") << QByteArray("B") << QByteArray("-")
                                                      << QByteArray("B") << copy;
    QTest::newRow("unmarked, an account key missing, the administrator named otherwise")
        << QByteArray("A short, root") << QByteArray("B") << QByteArray("-") << QByteArray("B") << copy;
    QTest::newRow("cut inside the last value") << QByteArray("A cut last") << QByteArray("B") << QByteArray("-")
                                               << QByteArray("B") << copy;
}

void TestTConfig::startupSource()
{
    QFETCH(QByteArray, flash);
    QFETCH(QByteArray, writeBack);
    QFETCH(QByteArray, work);
    QFETCH(QByteArray, title);
    QFETCH(int, report);
    ConfigFixture fx;
    QMap<QByteArray, QByteArray> files;
    boot(fx);
    for (const char *t : {"A", "B", "C"}) {
        setSettings(t, "pw");
        files[t] = readAllText(fx.path(ConfigFixture::kWork));
        QVERIFY(endsWithMark(files[t]));
    }
    fx.stop();
    files["cut"] = files["A"].left(files["A"].size() / 2);
    files["A unmarked"] = unmarked(files["A"]);
    files["A short"] = unmarked(files["A"]).replace("pw03=pw\n", "");
    // The loader names the administrator "admin" whatever the file says.
    files["A short, root"] = QByteArray(files["A short"]).replace("id00=admin\n", "id00=root\n");
    files["A cut last"] = cutInLastValue(files["A"]);
    QVERIFY(files["A short"].size() < files["A unmarked"].size());
    files["B unmarked"] = unmarked(files["B"]);
    for (const char *t : {"A", "B"})
        files[QByteArray(t) + " plain mark"] = unmarked(files[t]) + "[zzEND]\nwhole=1\n";
    for (const char *d : kInsideDamages) {
        files[QByteArray("A ") + d] = damagedFile(files["A"], QString::fromLatin1(d));
        QVERIFY2(!files.value(QByteArray("A ") + d).startsWith("no such"), d);
    }

    const QList<QPair<const char *, QByteArray>> places = {
        {ConfigFixture::kFlash, flash}, {kWriteBack, writeBack}, {ConfigFixture::kWork, work}};
    for (const auto &p : places) {
        QFile::remove(fx.path(p.first));
        if (p.second != "-")
            writeText(fx.path(p.first), files.value(p.second, p.second));
    }

    TConfig *c = fx.start();
    QCOMPARE(int(c->takeLoadReport()), report);
    QCOMPARE(int(c->takeLoadReport()), int(TConfig::LoadedFlash));
    const QByteArray loaded(workGroup<PropCamera>(IDX_PROP_CAMERA)->data[1].name);
    QCOMPARE(loaded, title.isEmpty() ? QByteArray("CH 2") : title);
    // The working file holds what was taken and nothing more.
    const QString workFile = fx.path(ConfigFixture::kWork);
    QCOMPARE(cameraTitle(workFile, 1), title);
    c->save(IDX_PROP_ALL);
    QVERIFY(endsWithMark(readAllText(workFile)));
    QCOMPARE(fileMode(workFile), 0600);
}

// A damaged flash file never costs the settings while config.tmp is whole:
// after the start and one settings write, every copy holds the old settings
// and the write.  A folder at the flash path stays, and the flush reports it.
void TestTConfig::damagedFlash_data()
{
    QTest::addColumn<QString>("damage");
    for (const char *d : {"cut at a quarter", "cut at half", "cut inside USER", "cut inside the last value",
                          "11 bytes", "garbage", "empty", "folder", "read error"})
        QTest::newRow(d) << QString::fromLatin1(d);
}

void TestTConfig::damagedFlash()
{
    QFETCH(QString, damage);
    const char oldPw[] = "Old-pw-42";
    ConfigFixture fx;
    boot(fx);
    setSettings("Gate", oldPw);
    QVERIFY(g_config->flush());
    fx.stop();
    const QString flash = fx.path(ConfigFixture::kFlash);
    const QString work = fx.path(ConfigFixture::kWork);
    const QByteArray whole = readAllText(flash);
    QVERIFY(endsWithMark(whole));
    QCOMPARE(readAllText(fx.path(kWriteBack)), whole);
    // A reboot empties /tmp.
    QVERIFY(QFile::remove(work));

    const int user = whole.indexOf("\n[USER]\n");
    QVERIFY(user > 0);
    QVERIFY(QFile::remove(flash));
    if (damage == "cut at a quarter") {
        writeText(flash, whole.left(whole.size() / 4));
    } else if (damage == "cut at half") {
        writeText(flash, whole.left(whole.size() / 2));
    } else if (damage == "cut inside USER") {
        writeText(flash, whole.left(user + (whole.size() - user) / 2));
    } else if (damage == "cut inside the last value") {
        writeText(flash, cutInLastValue(whole));
    } else if (damage == "11 bytes") {
        writeText(flash, "[A]\nb=12345");
    } else if (damage == "garbage") {
        writeText(flash, noiseBytes() + "\n[USER]\nid03=mallory\n");
    } else if (damage == "empty") {
        writeText(flash, QByteArray());
    } else if (damage == "folder") {
        QVERIFY(QDir().mkdir(flash));
    } else if (damage == "read error") {
        // A regular file whose every read fails (EIO), also for root.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), flash));
        QFile probe(flash);
        QVERIFY(probe.open(QIODevice::ReadOnly));
        probe.readAll();
        QCOMPARE(probe.error(), QFileDevice::ReadError);
    }

    TConfig *c = boot(fx);
    QCOMPARE(int(c->takeLoadReport()), int(TConfig::LoadedCopy));
    // One settings write, written back as the output-reset keys do it.
    c->reload(QString());
    qstrncpy(editGroup<PropCamera>(IDX_PROP_CAMERA)->data[2].name, "Yard", sizeof(PropCameraItem::name));
    QCOMPARE(c->apply(IDX_PROP_CAMERA, nullptr, nullptr, 1), 1);
    const bool folder = damage == QLatin1String("folder");
    QCOMPARE(c->flush(), !folder);

    QStringList copies = {fx.path(kWriteBack), work};
    if (!folder)
        copies << flash;
    for (const QString &file : copies) {
        QVERIFY2(endsWithMark(readAllText(file)), qPrintable(file));
        QCOMPARE(cameraTitle(file, 1), QByteArray("Gate"));
        QCOMPARE(cameraTitle(file, 2), QByteArray("Yard"));
        const QMap<QString, QString> users = groupOf(file, QStringLiteral("USER"));
        QCOMPARE(users.value(QStringLiteral("id03")), QStringLiteral("carl"));
        QCOMPARE(users.value(QStringLiteral("pw03")), QString::fromLatin1(oldPw));
        QCOMPARE(fileMode(file), 0600);
    }
    if (folder)
        QVERIFY(QFileInfo(flash).isDir());
    else
        QCOMPARE(readAllText(flash), readAllText(work));
}

// USER after a start where no copy holds it whole: each account from the
// first copy that holds every line of it (the administrator's: its
// password, fingerprint and auto-lock; its name, rights and rows are the
// loader's); else the administrator's password from the first copy that
// holds its line, and every other account with its id and password where a
// copy holds both lines, closed where none does; the fingerprint and
// auto-lock at their factory values, every right, camera and event row off.
// Without a copy of this unit, every account as a new unit has it.
// `any`: an account, or its password, came from a copy.
static void checkUsersTaken(const QMap<QString, QString> &after, const QMap<QString, QString> &factory,
                            const QMap<QString, QMap<QString, QString>> *before, const QByteArray *damaged,
                            const QList<int> &givers, bool *any)
{
    const auto valueIn = [&](int i, const QString &key) { return before[i].value(QStringLiteral("USER")).value(key); };
    const auto holds = [&](int i, const QString &key) {
        return damaged[i].contains(('\n' + key + '=' + valueIn(i, key) + '\n').toLatin1());
    };
    const auto fromFile = [](int j, const QString &k) {
        return j > 0 || k.startsWith(QLatin1String("pw")) || k.startsWith(QLatin1String("fp"))
               || k.startsWith(QLatin1String("autolock"));
    };
    for (int j = 0; j < PROP_MAX_USER; ++j) {
        const QString nn = QString::asprintf("%02d", j);
        QStringList keys;
        for (const QString &k : factory.keys()) {
            if (k.endsWith(nn) && k.size() > 2 && !k.at(k.size() - 3).isDigit())
                keys << k;
        }
        int from = -1;
        for (int i : givers) {
            bool all = true;
            for (const QString &k : qAsConst(keys))
                all = all && (!fromFile(j, k) || holds(i, k));
            if (all) {
                from = i;
                break;
            }
        }
        int logIn = -1;
        for (int i : givers) {
            if (logIn < 0 && (j == 0 ? holds(i, QStringLiteral("pw00"))
                                     : holds(i, QStringLiteral("id") + nn) && holds(i, QStringLiteral("pw") + nn)))
                logIn = i;
        }
        *any = *any || from >= 0 || logIn >= 0;
        for (const QString &k : qAsConst(keys)) {
            const bool login = k.startsWith(QLatin1String("id")) || k.startsWith(QLatin1String("pw"));
            QString expected;
            if (!fromFile(j, k) || givers.isEmpty())
                expected = factory.value(k);
            else if (from >= 0)
                expected = valueIn(from, k);
            else if (login)
                expected = logIn >= 0 ? valueIn(logIn, k) : j == 0 ? factory.value(k) : QString();
            else if (k.startsWith(QLatin1String("fp")) || k.startsWith(QLatin1String("autolock")) || j == 0)
                expected = factory.value(k);
            else
                expected = QString(factory.value(k).size(), QLatin1Char('0'));
            QVERIFY2(after.value(k) == expected, qPrintable(QStringLiteral("USER/%1 is not what the copies give").arg(k)));
        }
    }
}

// With no whole copy, each damaged copy is kept byte for byte under its own
// name (config.damaged, config.tmp.damaged, config.work.damaged), and after
// the start and one settings write every group holds in every copy the
// values of the first copy (the flash file, then the write-back file, then
// the working file) that holds it whole; a group no copy holds whole holds
// its factory values; config.tmp gives nothing when its DEVICES is not
// whole.  The report tells settings taken from a damaged copy, groups at
// factory values, or both.
void TestTConfig::noWholeCopy_data()
{
    QTest::addColumn<QString>("flash");     // the damage of each copy; "-": no file
    QTest::addColumn<QString>("writeBack");
    QTest::addColumn<QString>("work");
    QTest::addColumn<int>("report");

    const int copy = TConfig::LoadedCopy;
    const int both = TConfig::LoadedCopy | TConfig::LoadedDefaults;
    const int factory = TConfig::LoadedDefaults;
    const QString none("-");
    const QString camera("cut inside CAMERA");
    const QString motion("cut inside MOTION");
    const struct {
        const char *damage;
        int alone;
        int withWriteBack;
    } flashDamages[] = {
        {"cut inside the mark", copy, copy},
        {"cut inside USER", both, both},
        {"cut inside NETADDR", both, both},
        {"garbage", factory, both},
        {"empty", factory, both},
    };
    for (const auto &d : flashDamages) {
        const QString damage = QString::fromLatin1(d.damage);
        QTest::addRow("%s, no other copy", d.damage) << damage << none << none << d.alone;
        QTest::addRow("%s, write-back cut inside MOTION", d.damage) << damage << motion << none << d.withWriteBack;
    }
    // config.tmp, whose name does not tie it to the model, gives nothing
    // when its DEVICES cannot tell its unit: here the cut lies before it.
    QTest::newRow("garbage, write-back cut inside CAMERA") << "garbage" << camera << none << factory;
    for (const char *d : {"zeroed 4 KB block", "lost header CAMERA", "NUL inside CAMERA", "twice CAMERA"})
        QTest::addRow("damaged inside: %s, no other copy", d) << QString::fromLatin1(d) << none << none << both;
    QTest::newRow("another model's file, write-back cut inside MOTION") << "other model" << motion << none << both;
    QTest::newRow("another model's file alone") << "other model" << none << none << factory;
    QTest::newRow("cut inside NETADDR, write-back the same") << "cut inside NETADDR" << "cut inside NETADDR" << none
                                                            << both;
    QTest::newRow("cut inside CAMERA, write-back too, working file cut inside USER")
        << camera << camera << "cut inside USER" << both;
}

void TestTConfig::noWholeCopy()
{
    QFETCH(QString, flash);
    QFETCH(QString, writeBack);
    QFETCH(QString, work);
    QFETCH(int, report);
    const char *const kept[3] = {"/dvr/config.damaged", "/dvr/config.tmp.damaged", "/dvr/config.work.damaged"};

    // Every group as a first start leaves it.
    QMap<QString, QMap<QString, QString>> factory;
    {
        ConfigFixture first;
        boot(first);
        factory = allGroups(first.path(ConfigFixture::kWork));
    }
    QVERIFY(factory.contains("USER") && factory.contains("CAMERA"));

    // Three whole files of different settings, one for each copy.
    ConfigFixture fx;
    boot(fx);
    QByteArray whole[3];
    QMap<QString, QMap<QString, QString>> before[3];
    const char *titles[3] = {"Gate", "Yard", "Dock"};
    for (int i = 0; i < 3; ++i) {
        qstrncpy(workGroup<PropUser>(IDX_PROP_USER)->users[0].pw, "4321", sizeof(UserRecord::pw));
        setSettings(titles[i], titles[i]);
        whole[i] = withoutGroupChecks(readAllText(fx.path(ConfigFixture::kWork)));
        QVERIFY(endsWithMark(whole[i]));
        const QString original = fx.path("/backup/original.conf");
        writeText(original, whole[i]);
        before[i] = allGroups(original);
    }
    fx.stop();
    const char *places[3] = {ConfigFixture::kFlash, kWriteBack, ConfigFixture::kWork};
    const QString damages[3] = {flash, writeBack, work};
    QByteArray damaged[3];
    for (int i = 0; i < 3; ++i) {
        QFile::remove(fx.path(places[i]));
        if (damages[i] == QLatin1String("-"))
            continue;
        damaged[i] = damagedFile(whole[i], damages[i]);
        QVERIFY(damaged[i] != "no such group");
        writeText(fx.path(places[i]), damaged[i]);
    }

    TConfig *c = boot(fx);
    QCOMPARE(int(c->takeLoadReport()), report);
    // One settings write, written back as the output-reset keys do it.
    c->reload(QString());
    qstrncpy(editGroup<PropCamera>(IDX_PROP_CAMERA)->data[5].name, "Porch", sizeof(PropCameraItem::name));
    QCOMPARE(c->apply(IDX_PROP_CAMERA, nullptr, nullptr, 1), 1);
    QVERIFY(c->flush());

    for (int i = 0; i < 3; ++i) {
        QCOMPARE(QFile::exists(fx.path(kept[i])), damages[i] != QLatin1String("-"));
        if (damages[i] != QLatin1String("-")) {
            QCOMPARE(readAllText(fx.path(kept[i])), damaged[i]);
            QCOMPARE(fileMode(fx.path(kept[i])), 0600);
        }
    }
    const QString flashFile = fx.path(ConfigFixture::kFlash);
    QVERIFY(endsWithMark(readAllText(flashFile)));
    QCOMPARE(readAllText(fx.path(kWriteBack)), readAllText(flashFile));
    QCOMPARE(readAllText(fx.path(ConfigFixture::kWork)), readAllText(flashFile));
    const QMap<QString, QMap<QString, QString>> after = allGroups(flashFile);
    QStringList groups = before[0].keys() + factory.keys();
    groups.removeDuplicates();
    groups.removeAll(QStringLiteral("zzEND"));
    int taken = 0;
    // The copies that give anything, in the order they are taken from.
    QList<int> givers;
    for (int i = 0; i < 3; ++i) {
        if (damages[i] != QLatin1String("-") && damages[i] != QLatin1String("other model")
            && (i != 1 || heldWhole(whole[i], damaged[i], damages[i], QStringLiteral("DEVICES"))))
            givers << i;
    }
    for (const QString &g : qAsConst(groups)) {
        if (g == QLatin1String("USER")) {
            bool any = false;
            checkUsersTaken(after.value(g), factory.value(g), before, damaged, givers, &any);
            if (QTest::currentTestFailed())
                return;
            taken += any ? 1 : 0;
            continue;
        }
        int from = -1;
        for (int i = 0; i < 3 && from < 0; ++i) {
            if (damages[i] != QLatin1String("-") && heldWhole(whole[i], damaged[i], damages[i], g)
                && (i != 1 || heldWhole(whole[i], damaged[i], damages[i], QStringLiteral("DEVICES"))))
                from = i;
        }
        taken += from >= 0 ? 1 : 0;
        QMap<QString, QString> expected = from >= 0 ? before[from].value(g) : factory.value(g);
        if (g == QLatin1String("CAMERA"))
            expected.insert(QStringLiteral("name05"), QStringLiteral("Porch"));
        QVERIFY2(after.value(g) == expected,
                 qPrintable(g + (from >= 0 ? QStringLiteral(" lost the values of copy %1").arg(from)
                                           : QStringLiteral(" holds no factory values"))));
    }
    QCOMPARE(taken > 0, bool(report & TConfig::LoadedCopy));
}

// The working file of a unit with the administrator's password 4321,
// accounts 1 and 2 ("user-1", "user-2", backup right) and account 3
// ("carl", "c3"), camera 2 titled "Gate", as marked before the mark carried
// the checks of the groups and accounts; the unit stopped and the working
// file gone, so that the next start reads only the copies a test writes.
static QByteArray savedWithAccounts(ConfigFixture &fx)
{
    boot(fx);
    PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    qstrncpy(users->users[0].pw, "4321", sizeof(UserRecord::pw));
    for (int j : {1, 2}) {
        qstrncpy(users->users[j].id, QByteArray("user-").append(char('0' + j)).constData(), sizeof(UserRecord::id));
        users->users[j].backup = 1;
    }
    setSettings("Gate", "c3");
    const QByteArray text = withoutGroupChecks(readAllText(fx.path(ConfigFixture::kWork)));
    fx.stop();
    QFile::remove(fx.path(ConfigFixture::kWork));
    return text;
}

// The accounts of savedWithAccounts after a start: the administrator with
// password adminPw, accounts in `kept` as saved, those in `logIn` with
// their id and password and nothing more, the others closed: no id, no
// password, no right and no camera.
static void checkAccounts(const QByteArray &adminPw, const QList<int> &kept, const QList<int> &logIn = {})
{
    const PropUser *after = workGroup<PropUser>(IDX_PROP_USER);
    QCOMPARE(QByteArray(after->users[0].id), QByteArray("admin"));
    QCOMPARE(QByteArray(after->users[0].pw), adminPw);
    const QByteArray ids[4] = {"admin", "user-1", "user-2", "carl"};
    for (int j : {1, 2, 3}) {
        const UserRecord &u = after->users[j];
        const bool id = kept.contains(j) || logIn.contains(j);
        QVERIFY2(QByteArray(u.id) == (id ? ids[j] : QByteArray()), qPrintable(QStringLiteral("account %1").arg(j)));
        if (j == 3)
            QCOMPARE(QByteArray(u.pw), id ? QByteArray("c3") : QByteArray());
        QCOMPARE(int(u.backup), kept.contains(j) && j < 3 ? 1 : 0);
        QCOMPARE(int(u.search), kept.contains(j) && j == 3 ? 1 : 0);
        if (!kept.contains(j)) {
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(u.camlocal), PROP_MAX_CH), QByteArray(PROP_MAX_CH, '\0'));
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(u.evtmotion), PROP_MAX_CH), QByteArray(PROP_MAX_CH, '\0'));
        }
    }
}

// With no whole copy, a cut inside USER keeps the accounts whose lines all
// lie wholly before it; the administrator's lines are those its record takes
// from the file (password, fingerprint, auto-lock), the rest is the
// loader's own.  An account whose id and password lines lie before the cut
// keeps them, with no right and no camera; the others come up closed.
void TestTConfig::cutInsideAccounts_data()
{
    QTest::addColumn<QByteArray>("line");   // the cut lies inside the line that starts so
    QTest::addColumn<QByteArray>("adminPw");
    QTest::addColumn<int>("kept");          // accounts 1, 2, 3 ... kept up to this one
    QTest::addColumn<QList<int>>("logIn");  // accounts that keep their id and password alone
    QTest::newRow("inside the administrator's password") << QByteArray("pw00=") << QByteArray() << 0 << QList<int>{};
    QTest::newRow("just after the administrator's password")
        << QByteArray("pw01=") << QByteArray("4321") << 0 << QList<int>{};
    QTest::newRow("after account 2's last line") << QByteArray("setup03=") << QByteArray("4321") << 2 << QList<int>{3};
    QTest::newRow("after account 3's last line") << QByteArray("setup04=") << QByteArray("4321") << 3 << QList<int>{};
}

void TestTConfig::cutInsideAccounts()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, adminPw);
    QFETCH(int, kept);
    QFETCH(QList<int>, logIn);
    ConfigFixture fx;
    const QByteArray whole = savedWithAccounts(fx);
    QVERIFY(!whole.isEmpty() && !QFile::exists(fx.path(ConfigFixture::kWork)));
    const int at = whole.indexOf("\n" + line);
    QVERIFY(at > whole.indexOf("\n[USER]\n"));
    writeText(fx.path(ConfigFixture::kFlash), whole.left(at + line.size() + 2));

    TConfig *c = boot(fx);
    QCOMPARE(int(c->takeLoadReport()), int(TConfig::LoadedCopy | TConfig::LoadedDefaults));
    QList<int> accounts;
    for (int j = 1; j <= kept; ++j)
        accounts << j;
    checkAccounts(adminPw, accounts, logIn);
    // The groups before USER are all there.
    QCOMPARE(cameraTitle(fx.path(ConfigFixture::kWork), 1), QByteArray("Gate"));
}

// With no whole copy, lines lost inside USER while the groups after it and
// the mark are whole: the accounts that lost a line are not taken, and
// neither is the account of the line right before the first line lost (a
// run that began inside its value and ended inside a lost line's would
// leave the same text, that line holding the lost one's value): each keeps
// its id and password where both lines stand intact, else comes up closed;
// the load says values were lost.
void TestTConfig::linesLostInsideAccounts_data()
{
    QTest::addColumn<QByteArray>("from");   // the first line lost starts so
    QTest::addColumn<QByteArray>("to");     // the last line lost starts so
    QTest::addColumn<QByteArray>("adminPw");
    QTest::addColumn<QList<int>>("kept");   // of accounts 1, 2 and 3
    QTest::newRow("account 1's password") << QByteArray("pw01=") << QByteArray("pw01=")
                                          << QByteArray() << QList<int>{2, 3};
    QTest::newRow("a block: accounts 2 and 3's names") << QByteArray("id02=") << QByteArray("id03=")
                                                       << QByteArray("4321") << QList<int>{};
    QTest::newRow("the administrator's password") << QByteArray("pw00=") << QByteArray("pw00=")
                                                  << QByteArray() << QList<int>{1, 2, 3};
}

void TestTConfig::linesLostInsideAccounts()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(QByteArray, adminPw);
    QFETCH(QList<int>, kept);
    ConfigFixture fx;
    QByteArray text = savedWithAccounts(fx);
    QVERIFY(!text.isEmpty() && !QFile::exists(fx.path(ConfigFixture::kWork)));
    const int user = text.indexOf("\n[USER]\n");
    const int start = text.indexOf("\n" + from, user) + 1;
    const int last = text.indexOf("\n" + to, user) + 1;
    QVERIFY(start > user && last >= start);
    const int end = text.indexOf('\n', last) + 1;
    QVERIFY(end > last && end < text.indexOf("\n[", user + 1));
    text.remove(start, end - start);
    QVERIFY(text.endsWith("whole=1\n"));
    writeText(fx.path(ConfigFixture::kFlash), text);

    TConfig *c = boot(fx);
    QCOMPARE(int(c->takeLoadReport()), int(TConfig::LoadedCopy | TConfig::LoadedDefaults));
    checkAccounts(adminPw, kept);
    QCOMPARE(cameraTitle(fx.path(ConfigFixture::kWork), 1), QByteArray("Gate"));
}

// The working file a restart left is the only whole copy, and rewriting it
// fails (no room in /tmp): it is taken as it is, not removed.
void TestTConfig::workingFileKeptWhenItsRewriteFails()
{
    ConfigFixture fx;
    boot(fx);
    setSettings("Gate", "c3");
    fx.stop();
    const QString work = fx.path(ConfigFixture::kWork);
    QFile::remove(fx.path(ConfigFixture::kFlash));
    const QByteArray before = readAllText(work);

    FileSizeLimit room(1024);
    QVERIFY(room.isSet());
    TConfig *c = fx.start();
    QVERIFY(room.lift());

    QCOMPARE(int(c->takeLoadReport()), int(TConfig::LoadedCopy));
    QCOMPARE(readAllText(work), before);
    QCOMPARE(QByteArray(workGroup<PropCamera>(IDX_PROP_CAMERA)->data[1].name), QByteArray("Gate"));
}

// Every save of the working file keeps the mark as its last line; a file
// without it gets it at the full save of the start-up, and only there.
void TestTConfig::markedBySave()
{
    ConfigFixture fx;
    boot(fx);
    setSettings("Gate", "pw");
    const QString work = fx.path(ConfigFixture::kWork);
    QVERIFY(endsWithMark(readAllText(work)));
    savePtzDrivers({"None", "Later"});
    QVERIFY(endsWithMark(readAllText(work)));
    QVERIFY(readAllText(work).contains("driver1=Later"));
    fx.stop();

    // Written before the mark existed: whole, and marked at the full save.
    const QByteArray old = unmarked(readAllText(work));
    writeText(fx.path(ConfigFixture::kFlash), old);
    QVERIFY(QFile::remove(work));
    TConfig *c = fx.start();
    QCOMPARE(int(c->takeLoadReport()), int(TConfig::LoadedFlash));
    QCOMPARE(readAllText(work), old);
    c->save(IDX_PROP_CAMERA);
    QVERIFY(!readAllText(work).contains("[zzEND]"));
    c->save(IDX_PROP_ALL);
    QVERIFY(endsWithMark(readAllText(work)));
}

void TestTConfig::flushThenFreshStart()
{
    QByteArray flashed;
    {
        ConfigFixture fx;
        boot(fx);
        savePtzDrivers({"None", "PELCO-D", "Flushed"});
        QVERIFY(g_config->flush());
        const QByteArray work = readAllText(fx.path(ConfigFixture::kWork));
        flashed = readAllText(fx.path(ConfigFixture::kFlash));
        QVERIFY(work.contains("Flushed"));
        QCOMPARE(flashed, work);
        QCOMPARE(readAllText(fx.path("/dvr/config.tmp")), work);
        QCOMPARE(fileMode(fx.path(ConfigFixture::kFlash)), 0600);
        QCOMPARE(fileMode(fx.path("/dvr/config.tmp")), 0600);
    }
    // Another unit root, so that nothing but the flash file carries over.
    ConfigFixture fresh;
    writeText(fresh.path(ConfigFixture::kFlash), flashed);
    fresh.start();
    QCOMPARE(ptzDrivers(workGroup<PropPtzDrv>(IDX_PROP_PTZDRV)),
             QList<QByteArray>({"None", "PELCO-D", "Flushed"}));
}

void TestTConfig::interruptedFlush_data()
{
    QTest::addColumn<QString>("blocked");      // unit path that is a folder
    QTest::addColumn<QByteArray>("restarted"); // last driver after a restart
    QTest::newRow("write-back file") << QString("/dvr/config.tmp") << QByteArray("Old");
    QTest::newRow("flash file") << QString(ConfigFixture::kFlash) << QByteArray("New");
}

// A rename that fails stands for a power cut right after a temporary file
// was written: the flash file (or, without one, the write-back file) still
// holds one whole settings file.
void TestTConfig::interruptedFlush()
{
    QFETCH(QString, blocked);
    QFETCH(QByteArray, restarted);
    ConfigFixture fx;
    const QString flash = fx.path(ConfigFixture::kFlash);
    const bool flashBlocked = blocked == QLatin1String(ConfigFixture::kFlash);
    // A whole settings file on flash whose last driver is "Old".
    boot(fx);
    savePtzDrivers({"Old"});
    const QByteArray old = readAllText(fx.path(ConfigFixture::kWork));
    fx.stop();
    QVERIFY(QFile::remove(fx.path(ConfigFixture::kWork)));
    if (!flashBlocked)
        writeText(flash, old);
    boot(fx);
    QVERIFY(QDir().mkdir(fx.path(qPrintable(blocked))));
    savePtzDrivers({"New"});

    QVERIFY(!g_config->flush());
    // No temporary file is left behind.
    QStringList left = QDir(fx.path("/dvr")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    QCOMPARE(left, QStringList({"DVR-1600HD.conf", "config.tmp", "default.conf"}));
    if (flashBlocked) {
        QVERIFY(QFileInfo(flash).isDir());
        QCOMPARE(readAllText(fx.path("/dvr/config.tmp")), readAllText(fx.path(ConfigFixture::kWork)));
        QVERIFY(QDir().rmdir(flash));
    } else {
        QCOMPARE(readAllText(flash), old);
    }

    fx.stop();
    QVERIFY(QFile::remove(fx.path(ConfigFixture::kWork)));
    fx.start();
    const auto *drv = workGroup<PropPtzDrv>(IDX_PROP_PTZDRV);
    QCOMPARE(drv->cnt, 1);
    QCOMPARE(QByteArray(drv->driver[0]), restarted);
}

// An imported file is taken only when it is a whole file of this unit's
// model and camera count, as a unit of that model writes it.  A file that
// holds a few groups and the mark comes from no unit (an export copies the
// saved working file, which holds every group of a full save): it is
// damaged.
void TestTConfig::reload_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<int>("videos");
    QTest::addColumn<QString>("form");      // how the file stands on the medium
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("warning");   // the debug line, empty for none

    const QByteArray unit("DVR-1600HD");
    const QString damaged("^TConfig::reload WARNING!! the file is damaged$");
    const QString other("^TConfig::reload WARNING!! szmodel:.* videos:\\d+$");
    QTest::newRow("same model and cameras") << unit << 16 << "marked" << 0 << QString();
    QTest::newRow("written before the mark") << unit << 16 << "unmarked" << 0 << QString();
    QTest::newRow("CR LF line ends") << unit << 16 << "CR LF" << 0 << QString();
    QTest::newRow("same model, cut inside the mark") << unit << 16 << "cut inside the mark" << -1 << damaged;
    // A line no writer writes: two lines joined where a line end was lost.
    QTest::newRow("written before the mark, two lines joined") << unit << 16 << "unmarked, joined" << -1 << damaged;
    // A value that ends in a backslash escaping nothing: the reader would
    // take camera 1's line into camera 0's title.
    QTest::newRow("written before the mark, a title cut after a backslash")
        << unit << 16 << "unmarked, lone backslash" << -1 << damaged;
    // A title that ends in a backslash the writer escaped is whole.
    QTest::newRow("written before the mark, a title ending in an escaped backslash")
        << unit << 16 << "unmarked, escaped backslash" << 0 << QString();
    // Escapes no writer writes: an octal one (Qt's reader takes "\102" as
    // 'B'), a hex digit right after "\0", a "\x" with five digits.
    for (const char *escape : {"p\\102", "p\\01", "p\\x00e91"}) {
        QTest::newRow(qPrintable(QStringLiteral("written before the mark, a title %1").arg(QLatin1String(escape))))
            << unit << 16 << QStringLiteral("unmarked, title %1").arg(QLatin1String(escape)) << -1 << damaged;
    }
    // A right is 0 or 1 as the unit writes it, true or false as Qt's
    // writer writes a bool; nothing else.
    QTest::newRow("written before the mark, a right as true") << unit << 16 << "unmarked, setup03=true" << 0
                                                              << QString();
    QTest::newRow("written before the mark, a right as 2") << unit << 16 << "unmarked, setup03=2" << -1 << damaged;
    QTest::newRow("written before the mark, a right as 00") << unit << 16 << "unmarked, setup03=00" << -1 << damaged;
    // After an empty line only a header stands; a header right after a key
    // line lost that line's end, unless the mark's check holds.
    QTest::newRow("written before the mark, \"[COLOR]\\ndata00\" lost")
        << unit << 16 << "unmarked, COLOR header lost" << -1 << damaged;
    QTest::newRow("written before the mark, the empty line before DTFORM lost")
        << unit << 16 << "unmarked, no empty line before DTFORM" << -1 << damaged;
    QTest::newRow("the empty line before DTFORM lost") << unit << 16 << "no empty line before DTFORM" << 0
                                                       << QString();
    // Empty lines where key lines stood lost those lines, unless the mark's
    // check shows that only empty lines were added.
    QTest::newRow("written before the mark, NETDDNS's domain emptied")
        << unit << 16 << "unmarked, NETDDNS domain emptied" << -1 << damaged;
    QTest::newRow("written before the mark, DTFORM's last line emptied")
        << unit << 16 << "unmarked, DTFORM last line emptied" << -1 << damaged;
    QTest::newRow("empty lines added after the NETDDNS header and before DTFORM's")
        << unit << 16 << "empty lines added" << 0 << QString();
    // An empty line inside a group before a key line leaves the group in
    // doubt, unless the mark's check holds.
    QTest::newRow("an empty line added inside CAMERA") << unit << 16 << "empty line inside CAMERA" << 0 << QString();
    QTest::newRow("written before the mark, an empty line added inside CAMERA")
        << unit << 16 << "unmarked, empty line inside CAMERA" << -1 << damaged;
    // A group's last line joined to the next group's lines where the empty
    // line before the header was lost, the header's name left at the line's
    // end: PTZ's last driver would read "[PTZDRV]".
    QTest::newRow("written before the mark, PTZDRV's header joined to PTZ's last line")
        << unit << 16 << "unmarked, PTZDRV joined" << -1 << damaged;
    // Flags that are no rights: a device's word other than 0 or 1 is taken.
    QTest::newRow("written before the mark, dst0=2") << unit << 16 << "unmarked, dst0=2" << 0 << QString();
    QTest::newRow("written before the mark, ntsc=2") << unit << 16 << "unmarked, ntsc=2" << 0 << QString();
    // The mark's keys outside the mark: its header damaged or lost, or a
    // group of another writer's that holds one of them.
    QTest::newRow("the mark's header damaged") << unit << 16 << "mark header [xzEND]" << -1 << damaged;
    QTest::newRow("the mark's header lost") << unit << 16 << "mark header lost" << -1 << damaged;
    QTest::newRow("written before the mark, another group with a count")
        << unit << 16 << "unmarked, another group with a count" << -1 << damaged;
    QTest::newRow("six groups and the mark") << unit << 16 << "six groups" << -1 << damaged;
    QTest::newRow("six groups, no mark") << unit << 16 << "six groups, no mark" << -1 << damaged;
    QTest::newRow("other model") << QByteArray("DVR-0800HD") << 16 << "marked" << -1 << other;
    QTest::newRow("other camera count") << unit << 8 << "marked" << -1 << other;
    QTest::newRow("model with a longer name") << QByteArray("DVR-1600HDX") << 16 << "marked" << -1 << other;
    QTest::newRow("no DEVICES group") << unit << 16 << "no DEVICES" << -1 << damaged;
    QTest::newRow("no file") << unit << 16 << "none" << -1 << QString();
}

void TestTConfig::reload()
{
    QFETCH(QByteArray, model);
    QFETCH(int, videos);
    QFETCH(QString, form);
    QFETCH(int, result);
    QFETCH(QString, warning);
    ConfigFixture fx;
    TConfig *c = fx.start();
    savePtzDrivers({"None", "Unit"});
    c->reload(QString());
    // The capability groups of the edit copy belong to the running unit.
    editGroup<PropAvcCaps>(IDX_PROP_AVCCAPS)->num_chip = 42;
    editGroup<PropDalCaps>(IDX_PROP_DALCAPS)->cpu = 2;

    // Settings files are read only from the upload folder.
    const QString importUnit = QStringLiteral(DAL_NET_UPLOAD_DIR "/import.conf");
    const QString import = fx.path(DAL_NET_UPLOAD_DIR "/import.conf");
    QDir().mkpath(fx.path(DAL_NET_UPLOAD_DIR));
    // Written whole by a unit of that model and camera count, with other
    // settings and other device groups.
    {
        PropDevices dev = ConfigFixture::devices16();
        qstrncpy(dev.model, model.constData(), sizeof dev.model);
        dev.videos = videos;
        dev.version = 999;
        dev.audios = 2;
        const PropDefault defaults = *workGroup<PropDefault>(IDX_PROP_DEFAULT);
        TProperty other(import, &dev, &defaults);
        other.m_dtform.date = 2;
        other.m_ptzdrv.cnt = 2;
        qstrncpy(other.m_ptzdrv.driver[1], "Imported", sizeof other.m_ptzdrv.driver[1]);
        other.m_avcCaps.num_chip = 7;
        other.m_dalCaps.cpu = 1;
        other.m_timezone.cnt = 1;
        qstrncpy(other.m_timezone.zones[0].local, "(GMT-01:00) Azores", sizeof other.m_timezone.zones[0].local);
        for (int idx : {int(IDX_PROP_ALL), int(IDX_PROP_PTZDRV), int(IDX_PROP_AVCCAPS), int(IDX_PROP_DALCAPS),
                        int(IDX_PROP_TIMEZONE)})
            other.save(idx);
    }
    QByteArray file = readAllText(import);
    QVERIFY(endsWithMark(file));
    if (form == "unmarked") {
        file = unmarked(file);
    } else if (form == "unmarked, joined") {
        // Two camera titles; the keys a whole file needs are all there.
        file = unmarked(file);
        const int line = file.indexOf("\nname00=", file.indexOf("\n[CAMERA]\n"));
        QVERIFY(line > 0 && file.mid(file.indexOf('\n', line + 1), 8) == "\nname01=");
        file.remove(file.indexOf('\n', line + 1), 1);
    } else if (form == "unmarked, lone backslash") {
        file = unmarked(file);
        const int line = file.indexOf("\nname00=", file.indexOf("\n[CAMERA]\n")) + 1;
        QVERIFY(line > 0 && file.mid(file.indexOf('\n', line), 8) == "\nname01=");
        file.replace(line, file.indexOf('\n', line) - line, "name00=say \\");
    } else if (form == "unmarked, escaped backslash" || form.startsWith("unmarked, title ")) {
        file = unmarked(file);
        const int line = file.indexOf("\nname00=", file.indexOf("\n[CAMERA]\n")) + 1;
        QVERIFY(line > 0 && file.mid(file.indexOf('\n', line), 8) == "\nname01=");
        const QByteArray value = form.startsWith("unmarked, title ") ? form.mid(16).toLatin1() : "say \\\\";
        file.replace(line, file.indexOf('\n', line) - line, "name00=" + value);
    } else if (form.startsWith("unmarked, setup03=")) {
        file = unmarked(file);
        QVERIFY(file.contains("\nsetup03=0\n"));
        file.replace("\nsetup03=0\n", "\n" + form.mid(10).toLatin1() + '\n');
    } else if (form == "unmarked, COLOR header lost") {
        file = unmarked(file);
        QVERIFY(file.contains("\n[COLOR]\ndata00"));
        file.replace("\n[COLOR]\ndata00", "\n");
    } else if (form.endsWith("no empty line before DTFORM")) {
        if (form.startsWith("unmarked"))
            file = unmarked(file);
        QVERIFY(file.contains("\n\n[DTFORM]\n"));
        file.replace("\n\n[DTFORM]\n", "\n[DTFORM]\n");
    } else if (form == "unmarked, NETDDNS domain emptied") {
        file = unmarked(file);
        const int at = file.indexOf("\n[NETDDNS]\ndomain=");
        QVERIFY(at > 0);
        file.remove(at + 11, file.indexOf('\n', at + 11) - at - 11);
    } else if (form == "unmarked, DTFORM last line emptied") {
        file = unmarked(file);
        const int next = file.indexOf("\n\n[", file.indexOf("\n[DTFORM]\n") + 1);
        QVERIFY(next > 0);
        file.remove(file.lastIndexOf('\n', next - 1) + 1, next - file.lastIndexOf('\n', next - 1) - 1);
    } else if (form.endsWith("empty line inside CAMERA")) {
        if (form.startsWith("unmarked"))
            file = unmarked(file);
        const int at = file.indexOf("\nname01=", file.indexOf("\n[CAMERA]\n"));
        QVERIFY(at > 0);
        file.insert(at, '\n');
    } else if (form == "unmarked, PTZDRV joined") {
        file = unmarked(file);
        QVERIFY(file.contains("\ndriver15=\n\n[PTZDRV]\n"));
        file.replace("\n\n[PTZDRV]\n", "[PTZDRV]\n");
    } else if (form == "empty lines added") {
        QVERIFY(file.contains("\n[NETDDNS]\n") && file.contains("\n\n[DTFORM]\n"));
        file.replace("\n[NETDDNS]\n", "\n[NETDDNS]\n\n").replace("\n\n[DTFORM]\n", "\n\n\n[DTFORM]\n");
    } else if (form == "unmarked, dst0=2" || form == "unmarked, ntsc=2") {
        file = unmarked(file);
        const QByteArray key = form.mid(10, 5).toLatin1().replace("=", "");
        QVERIFY2(file.contains('\n' + key + "=0\n"), key.constData());
        file.replace('\n' + key + "=0\n", '\n' + key + "=2\n");
    } else if (form == "mark header [xzEND]" || form == "mark header lost") {
        QVERIFY(file.contains("\n[zzEND]\n"));
        file.replace("\n[zzEND]\n", form == "mark header lost" ? "\n" : "\n[xzEND]\n");
    } else if (form == "unmarked, another group with a count") {
        file = unmarked(file) + "[zzOTHER]\ncount=3\n";
    } else if (form == "CR LF") {
        file.replace("\n", "\r\n");
    } else if (form == "cut inside the mark") {
        file.chop(4);
    } else if (form.startsWith("six groups")) {
        file = QByteArray("[DEVICES]\nmodel=DVR-1600HD\nvideos=16\nversion=999\naudios=2\n"
                          "[PTZDRV]\ncnt=2\ndriver0=None\ndriver1=Imported\n"
                          "[TIMEZONE]\ncnt=2\nlocal0=GMT-01:00 Azores\nlocal1=GMT+00:00 London\n"
                          "[AvcCaps]\nnum_chip=7\n[DalCaps]\ncpu=1\n[DTFORM]\ndate=2\n");
        if (form == "six groups")
            file += "\n[zzEND]\nwhole=1\n";
    } else if (form == "no DEVICES") {
        const int at = file.indexOf("[DEVICES]\n");
        file.remove(at, file.indexOf("\n[", at) + 1 - at);
        file = unmarked(file);
        QVERIFY(!file.contains("[DEVICES]") && file.contains("[DTFORM]"));
    }
    QFile::remove(import);
    if (form != "none")
        writeText(import, file);
    else
        file.clear();
    QByteArray editBefore;
    QByteArray workBefore;
    for (int idx = 0; idx < IDX_PROP_COUNT; ++idx) {
        editBefore += recordBytes(c->getgroup(idx, 0), idx);
        workBefore += recordBytes(c->getgroup(idx, 1), idx);
    }
    const QByteArray workFile = readAllText(fx.path(ConfigFixture::kWork));

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(warning));
    QCOMPARE(c->reload(importUnit), result);

    QByteArray editAfter;
    QByteArray workAfter;
    for (int idx = 0; idx < IDX_PROP_COUNT; ++idx) {
        editAfter += recordBytes(c->getgroup(idx, 0), idx);
        workAfter += recordBytes(c->getgroup(idx, 1), idx);
    }
    QCOMPARE(workAfter, workBefore);
    QCOMPARE(readAllText(fx.path(ConfigFixture::kWork)), workFile);
    QCOMPARE(readAllText(import), file);
    if (result != 0) {
        QCOMPARE(editAfter, editBefore);
        return;
    }
    // The settings come from the file.
    QCOMPARE(editGroup<PropDtForm>(IDX_PROP_DTFORM)->date, 2);
    if (form == "unmarked, escaped backslash")
        QCOMPARE(QByteArray(editGroup<PropCamera>(IDX_PROP_CAMERA)->data[0].name), QByteArray("say \\"));
    if (form == "unmarked, setup03=true")
        QCOMPARE(int(editGroup<PropUser>(IDX_PROP_USER)->users[3].setup), 1);
    // What the device reports stays the unit's: CANCEL could not restore
    // it, and the date page picks its zone from the unit's list.
    QCOMPARE(editGroup<PropDevices>(IDX_PROP_DEVICES)->version, 1047);
    QVERIFY(editGroup<PropDevices>(IDX_PROP_DEVICES)->audios != 2);
    QCOMPARE(ptzDrivers(editGroup<PropPtzDrv>(IDX_PROP_PTZDRV)), QList<QByteArray>({"None", "Unit"}));
    for (int idx : {int(IDX_PROP_DEVICES), int(IDX_PROP_PTZDRV), int(IDX_PROP_TIMEZONE),
                    int(IDX_PROP_AVCCAPS), int(IDX_PROP_DALCAPS)}) {
        const int at = recordOffset(idx);
        QCOMPARE(editAfter.mid(at, TProperty::groupSize(idx)), editBefore.mid(at, TProperty::groupSize(idx)));
    }
    QCOMPARE(editGroup<PropAvcCaps>(IDX_PROP_AVCCAPS)->num_chip, 42);
    QCOMPARE(editGroup<PropDalCaps>(IDX_PROP_DALCAPS)->cpu, 2);
}

void TestTConfig::reloadEmptyPathCopiesWorkingCopy()
{
    ConfigFixture fx;
    TConfig *c = fx.start();
    savePtzDrivers({"None", "Unit"});
    editGroup<PropDtForm>(IDX_PROP_DTFORM)->date = 2;
    editGroup<PropAvcCaps>(IDX_PROP_AVCCAPS)->num_chip = 42;

    QCOMPARE(c->reload(QString()), 0);
    for (int idx = 0; idx < IDX_PROP_AVCCAPS; ++idx)
        QCOMPARE(recordBytes(c->getgroup(idx, 0), idx), recordBytes(c->getgroup(idx, 1), idx));
    QCOMPARE(editGroup<PropAvcCaps>(IDX_PROP_AVCCAPS)->num_chip, 42);
}

void TestTConfig::dateAndTime_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("clock");
    const QTime afternoon(13, 5, 9);
    QTest::newRow("year first, 24 h") << 0 << 0 << afternoon << "2024/03/07" << "13:05:09";
    QTest::newRow("month first, 12 h") << 1 << 1 << afternoon << "03/07/2024" << "PM 01:05:09";
    QTest::newRow("day first, 12 h after midnight") << 2 << 1 << QTime(0, 30, 0) << "07/03/2024" << "AM 12:30:00";
    QTest::newRow("unknown formats") << 5 << 7 << afternoon << "2024/03/07" << "13:05:09";
}

void TestTConfig::dateAndTime()
{
    QFETCH(int, dateFormat);
    QFETCH(int, timeFormat);
    QFETCH(QTime, time);
    QFETCH(QString, date);
    QFETCH(QString, clock);
    ConfigFixture fx;
    TConfig *c = fx.start();
    auto *form = workGroup<PropDtForm>(IDX_PROP_DTFORM);
    form->date = dateFormat;
    form->time = timeFormat;
    // The edit copy does not count.
    editGroup<PropDtForm>(IDX_PROP_DTFORM)->date = 1;
    QCOMPARE(c->datestr(2024, 3, 7), date);
    QCOMPARE(c->timestr(time.hour(), time.minute(), time.second()), clock);
}

void TestTConfig::recordRate_data()
{
    // Simulated encoder: frame rates 1 2 3 4 5 6 7.5 10 15 30, resolution
    // costs 1, 0.5, 0.25.
    QTest::addColumn<int>("recType");
    QTest::addColumn<int>("contFps");
    QTest::addColumn<int>("contRes");
    QTest::addColumn<int>("evtFps");
    QTest::addColumn<int>("evtRes");
    QTest::addColumn<double>("rate");       // of one enabled camera
    QTest::newRow("continuous") << 1 << 9 << 1 << 8 << 0 << 15.0;
    QTest::newRow("event") << 2 << 9 << 0 << 8 << 2 << 3.75;
    QTest::newRow("both: larger continuous") << 3 << 9 << 2 << 8 << 2 << 7.5;
    QTest::newRow("both: larger event") << 3 << 2 << 0 << 8 << 2 << 3.75;
    QTest::newRow("none") << 0 << 9 << 0 << 9 << 0 << 0.0;
    QTest::newRow("frame rate past the table") << 1 << 200 << 0 << 0 << 0 << 1.0;
    QTest::newRow("resolution past the table") << 1 << 7 << 9 << 0 << 0 << 10.0;
}

void TestTConfig::recordRate()
{
    QFETCH(int, recType);
    QFETCH(int, contFps);
    QFETCH(int, contRes);
    QFETCH(int, evtFps);
    QFETCH(int, evtRes);
    QFETCH(double, rate);
    DalSimReset();
    ConfigFixture fx;
    TConfig *c = fx.start();
    PropRecordItem items[PROP_MAX_CH];
    memset(items, 0, sizeof items);
    for (PropRecordItem &it : items) {
        it.recType = uchar(recType);
        it.contFps = uchar(contFps);
        it.contRes = uchar(contRes);
        it.evtFps = uchar(evtFps);
        it.evtRes = uchar(evtRes);
    }
    QCOMPARE(c->getrecrate(items, 3) + 1.0, rate + 1.0);
    QCOMPARE(c->getrecrate(items, -1) + 1.0, 16 * rate + 1.0);

    // A switched-off camera counts nothing; only the unit's cameras count.
    editGroup<PropCamera>(IDX_PROP_CAMERA)->data[3].disableOn = 1;
    QCOMPARE(c->getrecrate(items, 3) + 1.0, 1.0);
    QCOMPARE(c->getrecrate(items, -1) + 1.0, 15 * rate + 1.0);
    workGroup<PropDevices>(IDX_PROP_DEVICES)->videos = 4;
    QCOMPARE(c->getrecrate(items, -1) + 1.0, 3 * rate + 1.0);
    QCOMPARE(c->getrecrate(items, 5) + 1.0, 1.0);
}

// The one rule of the resolution weight, which the frame-rate budget and
// the device interface share: rows outside the encoder's list, or beyond
// the record however many it claims, leave the rate as it is.
void TestTConfig::resolutionRatio_data()
{
    QTest::addColumn<int>("rows");      // num_rridx
    QTest::addColumn<int>("ridx");
    QTest::addColumn<double>("rate");

    QTest::newRow("first row") << 3 << 0 << 15.0;
    QTest::newRow("last row") << 3 << 2 << 5.0;
    QTest::newRow("negative") << 3 << -1 << 30.0;
    QTest::newRow("past the list") << 3 << 3 << 30.0;
    QTest::newRow("list longer than the record") << 40 << DAL_AVC_MAX_RRIDX << 30.0;
}

void TestTConfig::resolutionRatio()
{
    QFETCH(int, rows);
    QFETCH(int, ridx);
    QFETCH(double, rate);
    PropAvcCaps avc;
    memset(&avc, 0, sizeof avc);
    avc.num_rridx = rows;
    for (int i = 0; i < DAL_AVC_MAX_RRIDX; ++i)
        avc.rridx[i].ratio = 0.5 / (i + 1);
    QCOMPARE(DeviceCaps::applyResRatio(30.0, ridx, avc), rate);
}

DVR_TEST_GUILESS_MAIN(TestTConfig)
#include "tst_tconfig.moc"
