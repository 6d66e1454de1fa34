// Group USER: factory accounts of the editions, the administrator that is
// always complete, flag rows and the slot and camera counts.
#include "groupfixture.h"

#include <QtTest>
#include "testmain.h"

namespace {

// Adding the flag to '0' shows its actual value: a flag stored as 2 would give "2" and fail the
// comparison, where a plain true or false test would let it pass.
QByteArray row(const unsigned char *flags, int n = PROP_MAX_CH)
{
    QByteArray out;
    for (int k = 0; k < n; ++k)
        out += char('0' + flags[k]);
    return out;
}

// The rights are separate fields, so they are first copied into an array in a fixed order. The two
// spare bytes come last and are compared like the others, which is why a full set reads
// "11111111".
QByteArray rights(const UserRecord &u)
{
    const unsigned char r[] = {u.setup, u.search, u.backup, u.ptz, u.network, u.datetime,
                               u.rightSpare[0], u.rightSpare[1]};
    return row(r, 8);
}

} // namespace

// The tests open a store on a [USER] text and look at the record, at the saved group, or at both.
// Slot 0 is the administrator and follows its own rules; the other slots take their values from
// the file as far as the unit's user and camera counts reach.
class TestGroupsUser : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { m_fx.tearDown(); }
    void factoryAccounts_data();
    void factoryAccounts();
    void administratorAlwaysComplete();
    void flagRows_data();
    void flagRows();
    void slotsBeyondUserCount();
    void countsAboveTheRecord();
    void emptyNames_data();
    void emptyNames();
    void textsAndAutolock();

private:
    GroupFixture m_fx{kModel1600};
};

void TestGroupsUser::factoryAccounts_data()
{
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<QByteArray>("password");
    // An empty name5 means that slots 1 to 15 have no factory name at all; otherwise each slot j
    // is named "user" followed by j.
    QTest::addColumn<QByteArray>("name5");
    QTest::newRow("standard") << QByteArray("z8") << QByteArray() << QByteArray() << QByteArray();
    // The key counts only in editions that have a factory password; here the password stays empty.
    QTest::newRow("standard ignores the key") << QByteArray("z8") << QByteArray("factory_pw=1234") << QByteArray()
                                              << QByteArray();
    QTest::newRow("edition 2") << QByteArray("dum") << QByteArray() << QByteArray("29384756") << QByteArray("user5");
    QTest::newRow("edition 4") << QByteArray("osra") << QByteArray() << QByteArray("29384756") << QByteArray("user5");
    QTest::newRow("edition 9") << QByteArray("gorl") << QByteArray() << QByteArray("470258") << QByteArray();
    QTest::newRow("edition 4, password of the file")
        << QByteArray("osra") << QByteArray("factory_pw=K7-pw") << QByteArray("K7-pw") << QByteArray("user5");
    // 20 characters are given and 15 are kept.
    QTest::newRow("edition 9, password cut to 15")
        << QByteArray("gorl") << QByteArray("factory_pw=") + QByteArray(20, '7') << QByteArray(15, '7') << QByteArray();
}

void TestGroupsUser::factoryAccounts()
{
    QFETCH(QByteArray, oem);
    QFETCH(QByteArray, extra);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, name5);
    m_fx.setUp(oem, "autolock=4\n" + extra);
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 16, kModel1600));
    // open() has loaded the group already; the explicit reset makes the checks below apply to
    // setDefault() itself.
    p->setDefault(IDX_PROP_USER);
    const PropUser &r = p->m_user;
    QCOMPARE(QByteArray(r.users[0].id), QByteArray("admin"));
    QCOMPARE(rights(r.users[0]), QByteArray("11111111"));
    for (int j = 0; j < PROP_MAX_USER; ++j) {
        const UserRecord &u = r.users[j];
        // The password goes into every slot, also into those without a name.
        QCOMPARE(QByteArray(u.pw), password);
        if (j > 0) {
            QCOMPARE(QByteArray(u.id), name5.isEmpty() ? QByteArray() : "user" + QByteArray::number(j));
            QCOMPARE(rights(u), QByteArray("00000000"));
        }
        // The camera and event rows are all on even for accounts whose rights are all off.
        for (const unsigned char *flags : {u.camlocal, u.camnet, u.evtsensor, u.evtmotion, u.evttxtin})
            QCOMPARE(row(flags), QByteArray(16, '1'));
        QCOMPARE(u.fp[0], '\0');
        QCOMPARE(u.autolock, 4);
    }
}

void TestGroupsUser::administratorAlwaysComplete()
{
    m_fx.setUp();
    auto p = m_fx.open(devicesOf(4, 16, 0, 0, 16, kModel1600),
                       "[USER]\nid00=boss of the shop\npw00=secret\nsetup00=0\nsearch00=0\nbackup00=false\nptz00=0\n"
                       "network00=0\ndatetime00=0\ncamlocal00=0000\ncamnet00=0\nevtsensor00=\nevtmotion00=0000\n"
                       "evttxtin00=0000\nautolock00=3\nid01=guest\ncamlocal01=0000\nsetup01=yes\n");
    const UserRecord &admin = p->m_user.users[0];
    // The name in the file is longer than "admin". Comparing the whole field, not just the text up
    // to its end, would show leftovers of it behind the new name.
    QCOMPARE(wholeField(admin.id), padded("admin", sizeof admin.id));
    QCOMPARE(QByteArray(admin.pw), QByteArray("secret"));
    QCOMPARE(rights(admin), QByteArray("11111111"));
    for (const unsigned char *flags : {admin.camlocal, admin.camnet, admin.evtsensor, admin.evtmotion, admin.evttxtin})
        QCOMPARE(row(flags), QByteArray(16, '1'));
    // Only the name, the rights and the rows are forced. Password and autolock of the
    // administrator do come from the file.
    QCOMPARE(admin.autolock, 3);

    const UserRecord &guest = p->m_user.users[1];
    QCOMPARE(QByteArray(guest.id), QByteArray("guest"));
    // The four zeros cover the four cameras of the unit; the other 12 flags keep the factory 1.
    QCOMPARE(row(guest.camlocal), QByteArray("0000") + QByteArray(12, '1'));
    QCOMPARE(rights(guest), QByteArray("10000000"));   // any text but "0" is on
}

void TestGroupsUser::flagRows_data()
{
    // A 4-camera unit, the row of user 1's network viewing.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("loaded");
    QTest::addColumn<QString>("saved");
    // A row that is too short is filled up with 0, while a missing key gives the factory row of
    // ones.
    QTest::newRow("two of four") << QByteArray("camnet01=11") << QByteArray("1100") << QString("1100");
    // The stray character reads as 0 and holds its place, so the file is rewritten with a 0 there.
    QTest::newRow("stray character") << QByteArray("camnet01=1x11") << QByteArray("1011") << QString("1011");
    QTest::newRow("missing key") << QByteArray() << QByteArray("1111") << QString("1111");
    QTest::newRow("longer than the cameras") << QByteArray("camnet01=00000000") << QByteArray("0000") << QString("0000");
}

void TestGroupsUser::flagRows()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, loaded);
    QFETCH(QString, saved);
    m_fx.setUp();
    auto p = m_fx.open(devicesOf(4, 16, 0, 0, 16, kModel1600), "[USER]\n" + line + "\n");
    // Cameras the unit does not have keep their factory flag.
    QCOMPARE(row(p->m_user.users[1].camnet), loaded + QByteArray(12, '1'));
    // The saved row has 4 digits, one for each camera of the unit, although the record holds 16
    // flags.
    p->save(IDX_PROP_USER);
    QCOMPARE(groupOf(m_fx.conf(), "USER").value("camnet01"), saved);
}

void TestGroupsUser::slotsBeyondUserCount()
{
    m_fx.setUp();
    // With 4 users the last slot in use is 3. The keys of slot 4 are in the file but must have no
    // effect.
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 4, kModel1600), "[USER]\nid03=three\nid04=four\npw04=x\nsetup04=1\n");
    QCOMPARE(QByteArray(p->m_user.users[3].id), QByteArray("three"));
    PropUser factory;
    // setDefault() overwrites the store's record, so the loaded one is copied first and put back
    // before the save.
    const PropUser loaded = p->m_user;
    p->setDefault(IDX_PROP_USER);
    factory = p->m_user;
    // Slots 4 to 15 are compared byte for byte with a factory record, 12 slots in all.
    QCOMPARE(memcmp(&loaded.users[4], &factory.users[4], sizeof(UserRecord) * 12), 0);

    p->m_user = loaded;
    p->save(IDX_PROP_USER);
    const auto g = groupOf(m_fx.conf(), "USER");
    QVERIFY(g.contains("id03"));
    QVERIFY(!g.contains("id04"));
    QVERIFY(!g.contains("pw04"));
    // Each user has 15 keys: name, password, six rights, five rows, autolock and fp. The spare
    // rights are not written, so 4 users give 60 keys.
    QCOMPARE(g.size(), 4 * 15);
}

void TestGroupsUser::countsAboveTheRecord()
{
    m_fx.setUp();
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 40, kModel1600), "[USER]\nid15=last\nid16=beyond\n");
    // The counts are set in memory after open(), so load() and save() meet 40 directly. Both have
    // to stop at the 16 slots and 16 cameras of the record; going on to 40 would run past its
    // arrays.
    p->m_devices.users = 40;
    p->m_devices.videos = 40;
    p->load(IDX_PROP_USER);
    QCOMPARE(QByteArray(p->m_user.users[15].id), QByteArray("last"));
    p->save(IDX_PROP_USER);
    const auto g = groupOf(m_fx.conf(), "USER");
    QVERIFY(g.contains("id15"));
    QVERIFY(!g.contains("id16"));
    // The row is 16 digits long, not 40.
    QCOMPARE(g.value("camnet15"), QString(16, '1'));
}

void TestGroupsUser::emptyNames_data()
{
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("name");
    // In edition 4 an empty name counts like a missing one and brings back the factory name.
    QTest::newRow("edition 4, empty name") << QByteArray("osra") << QByteArray("id05=") << QByteArray("user5");
    // In edition 2 an empty name is kept as a choice of its own; only a missing key, as in the
    // next row, gives "user5".
    QTest::newRow("edition 2, empty name") << QByteArray("dum") << QByteArray("id05=") << QByteArray();
    QTest::newRow("edition 2, missing name") << QByteArray("dum") << QByteArray() << QByteArray("user5");
    QTest::newRow("standard, empty name") << QByteArray("z8") << QByteArray("id05=") << QByteArray();
}

void TestGroupsUser::emptyNames()
{
    QFETCH(QByteArray, oem);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, name);
    m_fx.setUp(oem);
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 16, kModel1600), "[USER]\n" + line + "\n");
    QCOMPARE(QByteArray(p->m_user.users[5].id), name);
}

void TestGroupsUser::textsAndAutolock()
{
    m_fx.setUp();
    // 14 bytes then a two-byte character: the character is dropped whole.
    const QByteArray umlaut = QByteArray(14, 'u') + "\xc3\xbc" + "z";
    // The two-byte character would fill bytes 15 and 16, one more than fits. The z behind it could
    // fit but is dropped too, because the text ends at the cut.
    auto p = m_fx.open(devicesOf(16, 16, 0, 0, 16, kModel1600), "[USER]\nid01=abcdefghijklmnopqrst\nid02=" + umlaut +
                                                  "\nfp01=" + QByteArray(1100, 'f') + "\nautolock01=25\nautolock02=x\n");
    QCOMPARE(QByteArray(p->m_user.users[1].id), QByteArray("abcdefghijklmno"));
    QCOMPARE(QByteArray(p->m_user.users[2].id), QByteArray(14, 'u'));
    // Of the 1100 bytes in the file 1023 are kept.
    QCOMPARE(QByteArray(p->m_user.users[1].fp), QByteArray(1023, 'f'));
    // 25 is taken without a range check, and text gives 0.
    QCOMPARE(p->m_user.users[1].autolock, 25);
    QCOMPARE(p->m_user.users[2].autolock, 0);
}

DVR_TEST_GUILESS_MAIN(TestGroupsUser)
#include "tst_groups_user.moc"
