// Users: accounts to the device library, log-in, the master password and
// the web server's account file.
#include "../dvrapi/apifixture.h"

#include <QFile>
#include <QtTest>

#include <cstring>
#include <sys/stat.h>
#include "testmain.h"

// Fills user slots in the working settings, calls g_api and checks what leaves it: the web
// server's account file in the sandbox, and the calls that the simulated device library records in
// its journal. Further tests cover the lookup of a fingerprint, the master password and log-in
// with its effect on the live view. One fixture serves all tests; init() empties the user and
// camera settings and the journal before each, so a test sees only the slots it fills itself. The
// logged-in name is not reset there, so a test that depends on it sets it first.
class TestUsers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void webAccountFile();
    void webAccountFreeSlots_data();
    void webAccountFreeSlots();
    void webAccountFolderMissing();
    void fingerprintOfFreeSlot();
    void masterPassword_data();
    void masterPassword();
    void accountsToLibrary();
    void loginTellsLibrary();
    void sameUserLaysLiveViewOnce();

private:
    static UserRecord &user(int n) { return ApiFixture::work<PropUser>(IDX_PROP_USER)->users[n]; }
    static void setUser(int n, const char *id, const char *pw, bool network, const char *camnet);

    std::unique_ptr<ApiFixture> m_fx;
};

void TestUsers::initTestCase()
{
    m_fx.reset(new ApiFixture);
    g_api.initApi();
}

void TestUsers::init()
{
    // Zeroed records make every slot a free one, with an empty ID and no cameras or rights.
    memset(ApiFixture::work<PropUser>(IDX_PROP_USER), 0, sizeof(PropUser));
    memset(ApiFixture::work<PropCamera>(IDX_PROP_CAMERA), 0, sizeof(PropCamera));
    // Four cameras, fewer than some tests tick, so that the cut to the unit's cameras can be seen.
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->videos = 4;
    // An empty master password and a call that succeeds; masterPassword() replaces both for each
    // row.
    DalSimSetMasterPwd("", false);
    DalSimClearJournal();
}

// camnet: '1' for each camera ticked, from camera 0.
void TestUsers::setUser(int n, const char *id, const char *pw, bool network, const char *camnet)
{
    UserRecord &u = user(n);
    // qstrncpy cuts a text that is too long and always ends it with a zero, so the record stays a
    // valid string.
    qstrncpy(u.id, id, sizeof u.id);
    qstrncpy(u.pw, pw, sizeof u.pw);
    u.network = network;
    // Only the cameras named in the string are written; the others keep their value. An empty
    // string thus leaves the slot's cameras as they were.
    for (int j = 0; camnet[j]; ++j)
        u.camnet[j] = camnet[j] == '1';
}

void TestUsers::webAccountFile()
{
    // Camera 1 is covert and camera 2 disabled: both must drop out of the masks in the file,
    // whoever has them ticked.
    PropCamera *cams = ApiFixture::work<PropCamera>(IDX_PROP_CAMERA);
    cams->data[1].covertOn = 1;
    cams->data[2].disableOn = 1;
    setUser(0, "admin", "1111", true, "11111111");   // cameras past the 4 the unit has
    setUser(1, "guard", "2222", false, "1111");      // no network right
    setUser(5, "remote", "3333", true, "0001");

    QCOMPARE(g_api.writeWebAccount(), 0);

    const QString path = m_fx->box().path("/var/volatile/web_account.txt");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Splitting at line breaks gives the count line, 16 slots of three lines and an empty piece
    // after the last break: 50 in all. Slot n starts at index 1 + 3n, so camera5 is at 1 + 15 + 2
    // = 18.
    QCOMPARE(lines.size(), 1 + 16 * 3 + 1);          // the last line ends with a line break
    QCOMPARE(lines[0], QByteArray("usrss = 16"));
    QCOMPARE(lines[1], QByteArray("id0 = admin"));
    QCOMPARE(lines[2], QByteArray("pwd0 = 1111"));
    // Eight ticked cameras are cut to the unit's four, which gives 15. Without camera 1 (2) and
    // camera 2 (4), 9 is left: cameras 0 and 3.
    QCOMPARE(lines[3], QByteArray("camera0 = 9"));     // 1 covert, 2 disabled
    QCOMPARE(lines[4], QByteArray("id1 = guard"));
    // The account stays in the file, but without the network right its mask is 0 although four
    // cameras are ticked.
    QCOMPARE(lines[6], QByteArray("camera1 = 0"));
    QCOMPARE(lines[7], QByteArray("id2 = "));
    QCOMPARE(lines[8], QByteArray("pwd2 = "));
    QCOMPARE(lines[9], QByteArray("camera2 = 0"));
    // Only camera 3 is ticked, so the mask is 1 << 3 = 8.
    QCOMPARE(lines[18], QByteArray("camera5 = 8"));
    QCOMPARE(lines[46], QByteArray("id15 = "));
    QCOMPARE(lines[48], QByteArray("camera15 = 0"));
    QVERIFY(lines[49].isEmpty());

    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // Owner may read and write, nobody else: the file carries the passwords.
    QCOMPARE(int(st.st_mode & 0777), 0600);

    // Written whole again, without a temporary file left beside it.
    setUser(1, "", "", false, "");
    QCOMPARE(g_api.writeWebAccount(), 0);
    QCOMPARE(QDir(m_fx->box().path("/var/volatile")).entryList(QDir::Files), QStringList("web_account.txt"));
}

// A free slot, or one whose ID or password would break a line, is written
// as a free slot: no ID, no password, no cameras.  The file keeps its 16
// slots of three lines each.
void TestUsers::webAccountFreeSlots_data()
{
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("pw");
    QTest::addColumn<QByteArray>("lines");   // the slot's three lines

    QTest::newRow("account") << QByteArray("olga") << QByteArray("pw-7") << QByteArray("id2 = olga\npwd2 = pw-7\ncamera2 = 1\n");
    // An empty ID alone makes a slot free, so the password still in it must not reach the file.
    QTest::newRow("free slot keeping a password") << QByteArray() << QByteArray("left-behind")
                                                 << QByteArray("id2 = \npwd2 = \ncamera2 = 0\n");
    // Written as it is, this ID would add a line that reads as the ID of slot 9 and break the
    // three lines per slot.
    QTest::newRow("line break in the ID") << QByteArray("ol\nid9 = x") << QByteArray("pw-7")
                                          << QByteArray("id2 = \npwd2 = \ncamera2 = 0\n");
    QTest::newRow("line break in the password") << QByteArray("olga") << QByteArray("pw\npwd0 = x")
                                                << QByteArray("id2 = \npwd2 = \ncamera2 = 0\n");
    QTest::newRow("carriage return") << QByteArray("olga") << QByteArray("pw\r7") << QByteArray("id2 = \npwd2 = \ncamera2 = 0\n");
    QTest::newRow("tab") << QByteArray("ol\tga") << QByteArray("pw-7") << QByteArray("id2 = \npwd2 = \ncamera2 = 0\n");
    QTest::newRow("delete") << QByteArray("olga\x7f") << QByteArray("pw-7") << QByteArray("id2 = \npwd2 = \ncamera2 = 0\n");
    // These three bytes are U+2028. No single byte of them is an ASCII control character, so a
    // check of bytes below 0x20 would miss it; the same holds for U+0085 in the next row.
    QTest::newRow("line separator in UTF-8") << QByteArray("ol\xe2\x80\xa8ga") << QByteArray("pw-7")
                                             << QByteArray("id2 = \npwd2 = \ncamera2 = 0\n");
    QTest::newRow("next line in UTF-8") << QByteArray("olga") << QByteArray("pw\xc2\x85")
                                        << QByteArray("id2 = \npwd2 = \ncamera2 = 0\n");
    // Bytes above 0x7f are no reason to refuse a text: ordinary letters outside ASCII are written
    // unchanged and the slot keeps its camera.
    QTest::newRow("other UTF-8") << QByteArray("\xc3\xb6lga") << QByteArray("p\xc3\xa9")
                                 << QByteArray("id2 = \xc3\xb6lga\npwd2 = p\xc3\xa9\ncamera2 = 1\n");
}

void TestUsers::webAccountFreeSlots()
{
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, pw);
    QFETCH(QByteArray, lines);
    setUser(0, "admin", "1111", true, "1111");
    // The slot has the network right and camera 0 in every row, so a mask of 0 can only come from
    // the ID or the password.
    setUser(2, id.constData(), pw.constData(), true, "1");

    QCOMPARE(g_api.writeWebAccount(), 0);
    QFile f(m_fx->box().path("/var/volatile/web_account.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // One count line and 16 slots of three lines, whatever the row puts into slot 2.
    QCOMPARE(text.count('\n'), 1 + 16 * 3);
    const int at = text.indexOf("id2 = ");
    QVERIFY(at > 0);
    // Cuts out everything from the slot's ID line up to the next slot's, so a line too many shows
    // up here as well.
    QCOMPARE(text.mid(at, text.indexOf("id3 = ") - at), lines);
    // A refused slot must not affect the others: slot 0 is still written in full.
    QVERIFY(text.contains("id0 = admin\npwd0 = 1111\n"));
}

// A slot without an ID has no account to log in to, whatever template it
// still holds.
void TestUsers::fingerprintOfFreeSlot()
{
    qstrncpy(user(4).fp, "FP-left-behind", sizeof user(4).fp);
    // The template matches, but init() left the slot without an ID, so the search reports -1. Once
    // the ID is set, the same template gives the slot number, 4.
    QCOMPARE(g_api.findFingerPrint("FP-left-behind"), -1);
    qstrncpy(user(4).id, "olga", sizeof user(4).id);
    QCOMPARE(g_api.findFingerPrint("FP-left-behind"), 4);
}

void TestUsers::webAccountFolderMissing()
{
    const QString dir = m_fx->box().path("/var/volatile");
    QVERIFY(QDir(dir).removeRecursively());
    // A missing folder is not an error: the call returns 0, writes nothing and does not create the
    // folder.
    QCOMPARE(g_api.writeWebAccount(), 0);
    QVERIFY(!QFile::exists(dir + "/web_account.txt"));
    // The sandbox is shared by the whole class, so the folder is put back for any test that writes
    // the account file later.
    QVERIFY(QDir().mkpath(dir));
}

void TestUsers::masterPassword_data()
{
    QTest::addColumn<QString>("master");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("nullText");
    QTest::addColumn<int>("match");

    QTest::newRow("equal") << "735921" << false << "735921" << false << 1;
    QTest::newRow("prefix") << "735921" << false << "73592" << false << 0;
    QTest::newRow("longer") << "735921" << false << "7359210" << false << 0;
    // An unset master password matches nothing, not even an empty text; a plain comparison of the
    // two strings would accept it.
    QTest::newRow("no master, empty typed") << "" << false << "" << false << 0;
    QTest::newRow("no master, text typed") << "" << false << "x" << false << 0;
    // Same texts as in the first row, so only the failed library call can turn the result to 0.
    QTest::newRow("call fails") << "735921" << true << "735921" << false << 0;
    QTest::newRow("null text") << "735921" << false << "" << true << 0;
}

void TestUsers::masterPassword()
{
    QFETCH(QString, master);
    QFETCH(bool, fail);
    QFETCH(QString, typed);
    QFETCH(bool, nullText);
    QFETCH(int, match);

    DalSimSetMasterPwd(master.toUtf8().constData(), fail);
    const QByteArray text = typed.toUtf8();
    // The null pointer is passed as such, since an empty QString would arrive as a valid empty
    // text.
    QCOMPARE(g_api.checkMasterPwd(nullText ? nullptr : text.constData()), match);
}

void TestUsers::accountsToLibrary()
{
    // Sets how many slots are handed over: three calls follow, one of them for slot 1, which is
    // free.
    ApiFixture::work<PropDevices>(IDX_PROP_DEVICES)->users = 3;
    setUser(0, "admin", "secretpw", true, "11111");
    UserRecord &u = user(0);
    u.setup = u.search = u.ptz = 1;
    // Camera 4 lies past the four of the unit and must vanish from the mask: cameras 0 and 3 give
    // 1 + 8 = 9. Likewise the five network ticks above become 0000000f.
    u.camlocal[0] = u.camlocal[3] = u.camlocal[4] = 1;
    u.evtmotion[2] = 1;
    setUser(2, "op", "x", false, "");
    // Backup is the only right of this slot and gives 4. The 27 of slot 0, 16 + 8 + 2 + 1, does
    // not contain it.
    user(2).backup = 1;

    g_api.setUserInfo();
    QCOMPARE(DalSimJournalCount("DalSetUserInfo"), 3);
    const std::vector<DalSimCall> calls = DalSimJournal();
    QStringList args;
    for (const DalSimCall &c : calls) {
        if (c.name == "DalSetUserInfo")
            args << QString::fromStdString(c.args);
    }
    QCOMPARE(args[0], QStringLiteral("slot:0 id:\"admin\" rights:27 local:00000009 net:0000000f sen:00000000 md:00000004 ti:00000000"));
    // The free slot is sent too, with everything empty.
    QCOMPARE(args[1], QStringLiteral("slot:1 id:\"\" rights:0 local:00000000 net:00000000 sen:00000000 md:00000000 ti:00000000"));
    QVERIFY(args[2].startsWith(QStringLiteral("slot:2 id:\"op\" rights:4 ")));
    // Passwords stay out of everything the library records.
    for (const DalSimCall &c : calls)
        QVERIFY(c.args.find("secretpw") == std::string::npos);
}

void TestUsers::loginTellsLibrary()
{
    g_api.login("guard");
    QCOMPARE(DalSimLoggedIn(), std::string("guard"));
    QCOMPARE(QByteArray(g_api.m_userName), QByteArray("guard"));
    // An empty name is the log-off. The library is told of it and m_userOn goes off, but
    // m_userName keeps the last user.
    g_api.login("");
    QCOMPARE(DalSimLoggedIn(), std::string(""));
    QCOMPARE(QByteArray(g_api.m_userName), QByteArray("guard"));
    QVERIFY(!g_api.m_userOn);
}

// A new user at the unit may see other cameras: the live view is laid again,
// once.  The same user again, also after a log-off, lays nothing.
void TestUsers::sameUserLaysLiveViewOnce()
{
    g_api.setUserName("admin");
    // Clears the journal after the starting user is set, so that only what the log-ins cause is
    // counted.
    DalSimClearJournal();
    g_api.login("guard");
    QCOMPARE(DalSimJournalCount("DalVoutSetLayout"), 1);
    g_api.login("guard");
    g_api.login("");
    g_api.login("guard");
    QCOMPARE(DalSimJournalCount("DalVoutSetLayout"), 1);
    // The library hears of all four calls, the log-off included, even though only the first of
    // them laid the live view.
    QCOMPARE(DalSimJournalCount("DalLogin"), 4);
    g_api.login("admin");
    QCOMPARE(DalSimJournalCount("DalVoutSetLayout"), 2);
}

DVR_TEST_MAIN(TestUsers)
#include "tst_users.moc"
