/*
 * Works the setup pages of a complete main window through their slots and signals and reads the
 * outcome from the settings, the files in the unit's folder, the simulated clock and the status
 * messages. Settings exist in two copies: the pages edit copy 0, and copy 1 is the working one.
 * Jobs run in the setup thread and the device thread, so results are read after waitRuns(). One
 * window, login and message receiver serve all tests; init() just waits for jobs, closes an open
 * question and clears the messages. A test that cuts a connection, moves the clock or changes the
 * scale therefore has to undo that itself.
 */
#include "tdefault.h"
// The configuration page (hidden service codes with their question,
// export and import through the medium, refused names and files, a file
// name longer than the chooser's lines taken whole) and the
// date and time page (the pending shift, across midnight too, the clock
// moved on the simulated board only, its check box and the keys with
// nothing focused) and the system log export's name from the unit's clock,
// in the setup menu of the main window on the simulated device library.
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>

#include "dalsim_test.h"
#include "nothingfocused.h"
#include "dvrmessage.h"
#include "inifile.h"
#include "setupids.h"
#include "shellfixture.h"
#include "devices/tsetupstrgbase.h"
#include "system/tsetupconfig.h"
#include "system/tsetupslog.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tedit.h"
#include "system/tsetupdt.h"
#include "tdate.h"
#include "tdvrth.h"
#include "tfilewnd.h"
#include "tlistview.h"
#include "threadend.h"
#include "tlog.h"
#include "tmsgwnd.h"
#include "tproperty.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "ttime.h"
#include "tvkeyboard.h"
#include "../dvrevents/notifyreceiver.h"
#include "testmain.h"

namespace {

// Returns a pointer into the live settings, so writing through it changes them at once. The cast
// is unchecked: T has to be the record type that belongs to idx.
template <class T>
T *grp(int idx, int copy)
{
    return static_cast<T *>(g_config->getgroup(idx, copy));
}

// Picks the service requests out of all the actions a page has sent. It relies on the service
// actions being numbered in one run from Act_SvcBoardTest to Act_SvcFormat.
QList<int> serviceActions(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &a : spy) {
        const int t = a.at(0).toInt();
        if (t >= Act_SvcBoardTest && t <= Act_SvcFormat)
            out << t;
    }
    return out;
}

} // namespace

class TestSetupSystem : public QObject
{
    Q_OBJECT

private slots:
    // Builds the one window that the tests share. The order counts: the account and its rights
    // have to exist before the login, and the login comes before the setup menu is opened.
    void initTestCase()
    {
        m_fx.setUp();
        // As the program's start: every group saved once, so that the
        // working file, and a file exported from it, is whole.
        g_config->save(IDX_PROP_ALL);
        m_main = m_fx.makeMain(true);
        m_setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
        QVERIFY(m_setup);
        // Without the start delay and the end pause, waitRuns() returns as soon as the work is
        // done. refusedJobsReported raises the pause for a while to keep the device thread busy.
        m_main->m_setupTh->m_startDelay = 0;
        g_api.m_dvrTh->m_endPauseMs = 0;
        m_fx.setAccount(0, "admin", "1111");
        for (int copy : {0, 1}) {
            // Sets six bytes in a row, starting with the user's setup right, in both copies. This
            // depends on the rights being one-byte fields that lie next to each other from there
            // on.
            unsigned char *r = reinterpret_cast<unsigned char *>(&m_fx.users(copy)->users[0])
                + offsetof(UserRecord, setup);
            for (int i = 0; i < 6; ++i)
                r[i] = 1;
        }
        m_main->login(0);
        m_main->runMenu(TString::textById(Str_Setup), Btn_System);
        QVERIFY(m_setup->isVisible());
        // Owned by the test object, which deletes it as its parent.
        m_rx = new Receiver(this);
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    // Runs before every test and every data row. It waits for running jobs first, because a job
    // still under way could add messages after the list has been cleared.
    void init()
    {
        waitRuns();
        if (g_msgWnd->isVisible())
            g_msgWnd->hide();
        m_rx->msgs.clear();
    }

    void versionAndButtons();
    void serviceCodes_data();
    void serviceCodes();
    void serviceCodesFromDefaults();
    void exportNames_data();
    void exportNames();
    void exportAndImportThroughMedium();
    void importOtherModel();
    void importCheckedWhole_data();
    void importCheckedWhole();
    void importKeepsDeviceGroups();
    void longNamesReachCaller_data();
    void longNamesReachCaller();
    void refusedJobsReported_data();
    void refusedJobsReported();
    void defaultAsks();
    void dateShift_data();
    void dateShift();
    void dateShiftAcrossMidnight();
    void dateApplyMovesSimulatedClock();
    void dateShiftDroppedOnLeaving();
    void timeZoneWithoutDst();
    void factoryZoneShown();
    void dstBoxSize_data();
    void dstBoxSize();
    void dateNothingFocused_data();
    void dateNothingFocused();
    void slogNameFromUnitClock();

private:
    // Brings the configuration page to the front and returns it, or null if the page is of another
    // class. Some tests call it merely to leave the date page.
    TSetupConfig *configPage()
    {
        m_setup->setPage(Btn_System_Config);
        return qobject_cast<TSetupConfig *>(m_setup->page(Btn_System_Config));
    }
    // Counterpart of configPage() for the date and time page. A switch to it from another page
    // also makes it load its fields anew.
    TSetupDt *dtPage()
    {
        m_setup->setPage(Btn_System_Dt);
        return qobject_cast<TSetupDt *>(m_setup->page(Btn_System_Dt));
    }
    // Waits for the setup thread, then for the device thread, and finally handles the events they
    // queued for this thread. A timeout marks the test as failed but leaves only this helper: the
    // calling test goes on with its next line.
    void waitRuns()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(threadEnded(g_api.m_dvrTh), 10000);
        QCoreApplication::processEvents();
    }
    // The working file has the flash file's name but lies in the unit's /tmp folder.
    QString workFile() const
    {
        return unitPath(QLatin1String("/tmp/") + QFileInfo(g_config->flashPath()).fileName());
    }
    // The last status text of a job.
    QString status() const
    {
        // Searches from the newest message backwards and passes over other message types. Since
        // init() empties the list, the text belongs to the present data row; without a status
        // message the result is an empty string.
        for (int i = m_rx->msgs.size() - 1; i >= 0; --i)
            if (m_rx->msgs[i].type == SIG_STATE_UPDATE || m_rx->msgs[i].type == SIG_STATE_START)
                return m_rx->msgs[i].strm;
        return QString();
    }

    ShellFixture m_fx;
    TMain *m_main = nullptr;
    TSetupWnd *m_setup = nullptr;
    // Collects the messages that status() searches.
    Receiver *m_rx = nullptr;
};

// ---- configuration page ----

void TestSetupSystem::versionAndButtons()
{
    TSetupConfig *p = configPage();
    QVERIFY(p && p->isVisible());
    // Each decimal digit of the number becomes one part of the version text: 1047 reads 1.0.4.7.
    grp<PropDevices>(IDX_PROP_DEVICES, 0)->version = 1047;
    QCOMPARE(p->versionText(), QString("1.0.4.7"));
    QVERIFY(!p->menuButton()->isVisible());
    // The accessor has to return null here: this page has no Apply button at all, rather than a
    // hidden one.
    QVERIFY(!p->applyButton());
    for (int i = 0; i < 4; ++i)
        QVERIFY(p->jobButton(i)->isVisible());
}

void TestSetupSystem::serviceCodes_data()
{
    // Keys: digits, 'T' the remote's "10" key, '>' an arrow, 'x' another key.
    QTest::addColumn<QString>("keys");
    // False answers the question with Cancel. An action of 0 means that no service request may be
    // sent.
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("action");
    QTest::newRow("format") << "31879214" << true << int(Act_SvcFormat);
    QTest::newRow("delete log") << "64209871" << true << int(Act_SvcDelLog);
    QTest::newRow("board test") << "58130742" << true << int(Act_SvcBoardTest);
    QTest::newRow("delete settings") << "92465103" << true << int(Act_SvcDelConfig);
    // The code is recognised and the question appears, but nothing may follow. In the other rows
    // with action 0 the question itself must stay away.
    QTest::newRow("question cancelled") << "31879214" << false << 0;
    // One digit too many in front is forgiven, two are not, as this row and the next one show.
    QTest::newRow("one stray digit first") << "731879214" << true << int(Act_SvcFormat);
    QTest::newRow("two stray digits first") << "7731879214" << true << 0;
    // A key that is not a digit spoils the entry, even though the eight digits around it are in
    // the right order.
    QTest::newRow("arrow between") << "3187>9214" << true << 0;
    QTest::newRow("other key between") << "318x79214" << true << 0;
    QTest::newRow("remote 10 key is 0") << "5813T742" << true << int(Act_SvcBoardTest);
}

// The page's requests are caught before the menu passes them on, so that
// no disk is formatted here.
void TestSetupSystem::serviceCodes()
{
    QFETCH(QString, keys);
    QFETCH(bool, confirm);
    QFETCH(int, action);
    TSetupConfig *p = configPage();
    // The disconnect has to succeed, otherwise a recognised code would reach the menu and start
    // the real job.
    QVERIFY(disconnect(p, SIGNAL(sg_action(int,int,int)), m_setup, SLOT(sl_action(int,int,int))));
    QSignalSpy spy(p, SIGNAL(sg_action(int,int,int)));
    // The page remembers keys from one row to the next; left in place, they would count as stray
    // digits before this row's code.
    p->m_svcKeys.clear();
    bool asked = false;
    for (QChar c : keys) {
        // Digits are turned into key codes by their distance from '0', so '3' becomes Qt::Key_0 +
        // 3.
        int key = c == 'T' ? Qt::Key_F30 : c == '>' ? Qt::Key_Down : c == 'x' ? Qt::Key_F1 : Qt::Key_0 + (c.unicode() - '0');
        p->evtKeydown(key);
        // Noted after every key, so a question that opened before the last key is not missed.
        asked = asked || g_msgWnd->isVisible();
    }
    // Nothing is sent before the question is answered.
    QCOMPARE(serviceActions(spy), QList<int>());
    // A question is expected for each recognised code, whether it is then confirmed (action set)
    // or cancelled (confirm false). Rows with action 0 and confirm true must not ask.
    QCOMPARE(asked, action != 0 || !confirm);
    if (g_msgWnd->isVisible()) {
        QCOMPARE(g_msgWnd->text(), TString::textById(Str_AreYouSure) + "?");
        g_msgWnd->sl_btnclicked(confirm ? MsgBtn_Ok : MsgBtn_Cancel, 0);
    }
    QCOMPARE(serviceActions(spy), action ? QList<int>{action} : QList<int>());

    // An OK given later to another window's question starts nothing here.
    spy.clear();
    // Sends the message window's signal without a question from this page. Were the page still
    // listening after its own question, the request would go out a second time.
    emit g_msgWnd->sg_request(MsgBtn_Ok);
    QCOMPARE(serviceActions(spy), QList<int>());
    // Puts back the link taken away above. Later tests need it for the page's actions, and the
    // next data row expects to find it when it disconnects.
    connect(p, SIGNAL(sg_action(int,int,int)), m_setup, SLOT(sl_action(int,int,int)));
}

// The codes are the factory-defaults file's keys when it has them.
void TestSetupSystem::serviceCodesFromDefaults()
{
    // Adds one code to the defaults file and loads the file into a separate TDefault, so the
    // settings in use are not touched.
    QSettings ini(unitPath("/dvr/default.conf"), QSettings::IniFormat);
    ini.setValue("DEFAULT/svc_format", "11223344");
    // QSettings may hold values back in memory. sync() writes them to disk before TDefault reads
    // the file by itself.
    ini.sync();
    TDefault defaults(unitPath("/dvr/default.conf"));
    PropDefault rec;
    defaults.load(&rec);
    // The code with a key in the file is replaced, one without a key keeps its built-in value, and
    // an index past the four codes gives an empty result.
    QCOMPARE(defaults.serviceCode(3), QByteArray("11223344"));
    QCOMPARE(defaults.serviceCode(0), QByteArray("58130742"));
    QCOMPARE(defaults.serviceCode(4), QByteArray());
    // Removes the key again, so the defaults file gives the built-in codes to whoever reads it
    // later.
    ini.remove("DEFAULT/svc_format");
    ini.sync();
}

void TestSetupSystem::exportNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // The expected text is the last status message of the job. Names that could lead out of the
    // medium's folder get the plain failure, just like an empty name.
    const QString failed = TString::textById(Str_Failed);
    QTest::newRow("up and out") << "../escape.conf" << failed;
    QTest::newRow("dot dot") << ".." << failed;
    QTest::newRow("sub folder") << "sub/x.conf" << failed;
    QTest::newRow("absolute") << "/tmp/x.conf" << failed;
    QTest::newRow("control character") << QString("bad\x01.conf") << failed;
    QTest::newRow("empty") << "" << failed;
    // A file that is already there gets a message of its own, and exportNames checks that its
    // contents survive.
    QTest::newRow("existing") << "existing.conf"
                              << failed + "! " + TString::textById(Str_SameFileExist);
    QTest::newRow("new name") << "fresh.conf" << TString::textById(Str_Success);
}

// Hands the name straight to the main window, past the keyboard, so the job itself has to refuse
// bad names. Whatever the name, nothing may appear outside the folder and the existing file has to
// stay unchanged.
void TestSetupSystem::exportNames()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // A copy left by an earlier run would make the "new name" row fail as an existing file.
    QFile::remove(unitPath("/backup/fresh.conf"));
    // Removed beforehand, so that finding it after the job can only mean that this export wrote
    // it.
    QFile::remove(unitPath("/escape.conf"));
    {
        // The inner block closes the file, and so writes its contents to disk, before the export
        // starts.
        QFile f(unitPath("/backup/existing.conf"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("keep me\n");
    }
    m_main->sl_fromSetupText(Act_ConfExport, name);
    waitRuns();
    QTRY_COMPARE(status(), expected);
    QVERIFY(!QFile::exists(unitPath("/escape.conf")));
    QFile kept(unitPath("/backup/existing.conf"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me\n"));
    if (expected == TString::textById(Str_Success)) {
        // An export is a plain copy: the file on the medium has to match the working file byte for
        // byte.
        QFile out(unitPath("/backup/" + name)), in(workFile());
        QVERIFY(out.open(QIODevice::ReadOnly) && in.open(QIODevice::ReadOnly));
        QCOMPARE(out.readAll(), in.readAll());
    }
}

// The whole road: USB detection and mount answered by the simulated board,
// the keyboard for the name, the file chooser's answer for the import, and
// the import replacing the edit copy with a log entry.
void TestSetupSystem::exportAndImportThroughMedium()
{
    // Inserts the simulated medium. Without one the export would not get as far as asking for a
    // name.
    DalSimBackupMedium(true);
    QFile::remove(unitPath("/backup/round.conf"));
    TSetupConfig *p = configPage();
    p->sl_btnclicked(TSetupConfig::Btn_Export, 0);
    // The keyboard opens only after the medium has been found and mounted, hence the long wait.
    QTRY_VERIFY_WITH_TIMEOUT(g_vkeyboard->isVisible(), 5000);
    QCOMPARE(g_vkeyboard->lineEdit()->text(), QString("dvr.conf"));
    g_vkeyboard->setText("round.conf");
    // Button 0 confirms the name, and the export starts from there.
    g_vkeyboard->sl_btnclicked(0);
    waitRuns();
    QTRY_VERIFY(QFile::exists(unitPath("/backup/round.conf")));
    QTRY_COMPARE(status(), TString::textById(Str_Success));

    // An edit that the import replaces.
    PropNetAddr *edit = grp<PropNetAddr>(IDX_PROP_NETADDR, 0);
    // The name before the edit. The working file that was just exported holds the same one, so the
    // import has to bring it back.
    const QByteArray saved(edit->dvr_name);
    qstrncpy(edit->dvr_name, "changed", sizeof edit->dvr_name);
    TLog *log = g_api.m_log;
    const int logBefore = log->log_count();
    p->sl_btnclicked(TSetupConfig::Btn_Import, 0);
    QTRY_VERIFY_WITH_TIMEOUT(g_fileWnd->isVisible(), 5000);
    // Stands in for a choice in the file window: the window is hidden and its reply is sent by
    // hand.
    g_fileWnd->hide();
    emit g_fileWnd->sg_reply("round.conf");
    waitRuns();
    QTRY_COMPARE(QByteArray(grp<PropNetAddr>(IDX_PROP_NETADDR, 0)->dvr_name), saved);
    bool logged = false;
    // Goes through the entries added since logBefore. The log is a ring, so the position wraps at
    // LOG_RECORDS: entry k lies at (first + k) % LOG_RECORDS.
    for (int k = logBefore; k < log->log_count(); ++k) {
        LogRecord r;
        log->log_read((log->log_first() + k) % LOG_RECORDS, &r);
        // Code and text both have to match, as other changes of the setup are logged under the
        // same code.
        logged = logged || (r.code == LOG_SETUP_CHANGED
                            && QByteArray(r.contents).contains(TString::textUtf8ById(Str_ConfigurationImport)));
    }
    QVERIFY(logged);
}

// Takes a valid working file and changes nothing but the model name, so the model is the one
// reason to refuse it. The name "mine" in the edit copy shows whether anything was imported.
void TestSetupSystem::importOtherModel()
{
    const QString path = unitPath("/backup/other.conf");
    QFile::remove(path);
    // QFile::copy() does not overwrite an existing file, which is why the old one is removed
    // first.
    QVERIFY(QFile::copy(workFile(), path));
    {
        // Going out of scope makes QSettings write the changed model to the file before the import
        // reads it.
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue("DEVICES/model", "DVR-OTHER");
    }
    PropNetAddr *edit = grp<PropNetAddr>(IDX_PROP_NETADDR, 0);
    qstrncpy(edit->dvr_name, "mine", sizeof edit->dvr_name);
    m_main->sl_fromSetupText(Act_ConfImport, "other.conf");
    waitRuns();
    QCOMPARE(QByteArray(grp<PropNetAddr>(IDX_PROP_NETADDR, 0)->dvr_name), QByteArray("mine"));
    // A file outside the medium's folder is refused the same way.
    m_main->sl_fromSetupText(Act_ConfImport, "../tmp/" + QFileInfo(workFile()).fileName());
    waitRuns();
    QCOMPARE(QByteArray(grp<PropNetAddr>(IDX_PROP_NETADDR, 0)->dvr_name), QByteArray("mine"));
    // Cancel discards the edited name and closes the menu, so the menu is opened again for the
    // tests that follow.
    m_main->sl_fromSetup(Act_SetupCancel, 0, 0);
    waitRuns();
    m_main->runMenu(TString::textById(Str_Setup), Btn_System);
}

void TestSetupSystem::importCheckedWhole_data()
{
    // The text is also the switch in importCheckedWhole. The first six rows are handled there; the
    // names in the loop are passed on to damagedInside() and have to match what it knows.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("taken");
    QTest::newRow("whole") << "whole" << true;
    QTest::newRow("cut short") << "cut short" << false;
    QTest::newRow("cut inside the mark") << "cut inside the mark" << false;
    QTest::newRow("no mark, the last account key gone") << "no mark, the last account key gone" << false;
    QTest::newRow("garbage") << "garbage" << false;
    QTest::newRow("empty") << "empty" << false;
    for (const char *d : {"zeroed 4 KB block", "missing 4 KB block", "lost header NETADDR", "NUL inside NETADDR",
                          "twice NETADDR", "changed digit", "2 MB of noise before it"})
        QTest::addRow("the mark intact: %s", d) << QString::fromLatin1(d) << false;
}

// A file on the medium is imported only whole: one cut short (as a medium
// pulled out while it was written leaves it) or damaged otherwise is
// refused with "Failed!! Invalid Configuration File!!", and both copies and
// the working file stay as they were.
void TestSetupSystem::importCheckedWhole()
{
    QFETCH(QString, damage);
    QFETCH(bool, taken);
    DalSimBackupMedium(true);
    QByteArray bytes = readAllText(workFile());
    // If the sound file had no end mark, every damaged one would be refused for that reason alone
    // and the rows would prove nothing.
    QVERIFY(endsWithMark(bytes));
    if (damage == QLatin1String("cut short")) {
        // Keeps the first two thirds, as when writing stopped part of the way through.
        bytes = bytes.left(bytes.size() * 2 / 3);
    } else if (damage == QLatin1String("cut inside the mark")) {
        // Four bytes less leave the end mark present but incomplete.
        bytes.chop(4);
    } else if (damage == QLatin1String("no mark, the last account key gone")) {
        // Cuts before the mark, then back to the end of the line before the last key. From
        // "a=1\nb=2\n\n[zzEND]" the first step leaves "a=1\nb=2" and the second "a=1\n".
        bytes = bytes.left(bytes.indexOf("\n[zzEND]") - 1);
        bytes = bytes.left(bytes.lastIndexOf('\n') + 1);
        // The result ends cleanly after a whole line, so nothing but the missing mark and key
        // gives the damage away.
        QVERIFY(bytes.endsWith('\n') && !bytes.endsWith("\n\n"));
    } else if (damage == QLatin1String("garbage")) {
        bytes = QByteArray(4000, '\xa5') + "\n";
    } else if (damage == QLatin1String("empty")) {
        bytes.clear();
    } else if (damage != QLatin1String("whole")) {
        bytes = damagedInside(bytes, damage);
        // A null result stops the row here; otherwise the import could be refused for a reason
        // other than the damage meant.
        QVERIFY(!bytes.isNull());
    }
    const QString path = unitPath("/backup/import.conf");
    QFile::remove(path);
    writeText(path, bytes);

    PropNetAddr *edit = grp<PropNetAddr>(IDX_PROP_NETADDR, 0);
    // The record as it was before the test, written back at the end whether the import was taken
    // or not.
    const PropNetAddr kept = *edit;
    qstrncpy(edit->dvr_name, "changed", sizeof edit->dvr_name);
    // Joins all groups of one copy into a single byte array, so one comparison covers every
    // setting.
    auto copies = [](int copy) {
        QByteArray out;
        for (int idx = 0; idx < IDX_PROP_COUNT; ++idx)
            out += QByteArray(static_cast<const char *>(g_config->getgroup(idx, copy)), TProperty::groupSize(idx));
        return out;
    };
    // Taken after the name was changed: a refused import has to keep even this unsaved edit.
    const QByteArray editBefore = copies(0), workBefore = copies(1);
    const QByteArray workFileBefore = readAllText(workFile());

    TSetupConfig *p = configPage();
    // Listens to the setup thread itself, where the third argument of the signal is the text shown
    // to the user.
    QSignalSpy shown(m_main->m_setupTh, SIGNAL(sg_status(int,QString,QString)));
    p->sl_btnclicked(TSetupConfig::Btn_Import, 0);
    QTRY_VERIFY_WITH_TIMEOUT(g_fileWnd->isVisible(), 5000);
    g_fileWnd->hide();
    emit g_fileWnd->sg_reply("import.conf");
    waitRuns();
    QTRY_VERIFY(!shown.isEmpty());
    QCOMPARE(shown.last().at(2).toString(),
             TString::textById(taken ? Str_Success : Str_FailedInvalidConfigurationFile));
    // Holds for the sound file as well: an import fills the edit copy, and the working copy and
    // its file stay unchanged.
    QCOMPARE(copies(1), workBefore);
    QCOMPARE(readAllText(workFile()), workFileBefore);
    // The file was a copy of the working file, so the edited name has to be the working copy's
    // again.
    if (taken)
        QCOMPARE(QByteArray(edit->dvr_name), QByteArray(grp<PropNetAddr>(IDX_PROP_NETADDR, 1)->dvr_name));
    else
        QCOMPARE(copies(0), editBefore);
    *edit = kept;
    QFile::remove(path);
}

// An imported file brings the settings only: the groups the device reports
// (device description, PTZ drivers, time zones) stay the unit's, since
// CANCEL could not put them back; CANCEL undoes the settings.
void TestSetupSystem::importKeepsDeviceGroups()
{
    // Makes a file with foreign settings and foreign device groups and imports it. The unit's name
    // has to change while the three device groups stay as they are in both copies; Cancel then
    // takes the name back too.
    const QString path = unitPath("/backup/lists.conf");
    QFile::remove(path);
    QVERIFY(QFile::copy(workFile(), path));
    {
        // Written by another unit of this model: other settings, other
        // device groups.
        TProperty other(path, nullptr, grp<PropDefault>(IDX_PROP_DEFAULT, 1));
        qstrncpy(other.m_netaddr.dvr_name, "imported", sizeof other.m_netaddr.dvr_name);
        memset(&other.m_ptzdrv, 0, sizeof other.m_ptzdrv);
        // A list with one made-up entry, as with the time zones below; if the import took the
        // lists over, the unit's own would be gone.
        other.m_ptzdrv.cnt = 1;
        qstrncpy(other.m_ptzdrv.driver[0], "FILE-DRIVER", sizeof other.m_ptzdrv.driver[0]);
        memset(&other.m_timezone, 0, sizeof other.m_timezone);
        other.m_timezone.cnt = 1;
        qstrncpy(other.m_timezone.zones[0].local, "GMT+05:00 File", sizeof other.m_timezone.zones[0].local);
        other.m_devices.audios = 7;
        // Writes just the four changed groups; the rest of the file stays as copied.
        for (int idx : {int(IDX_PROP_NETADDR), int(IDX_PROP_PTZDRV), int(IDX_PROP_TIMEZONE), int(IDX_PROP_DEVICES)})
            other.save(idx);
    }
    // Without the end mark the file would be refused, and the device groups would be unchanged for
    // the wrong reason.
    QVERIFY(endsWithMark(readAllText(path)));
    // The same joining as in importCheckedWhole, limited to the three groups that the device
    // reports.
    auto reported = [](int copy) {
        QByteArray out;
        for (int idx : {int(IDX_PROP_DEVICES), int(IDX_PROP_PTZDRV), int(IDX_PROP_TIMEZONE)})
            out += QByteArray(static_cast<const char *>(g_config->getgroup(idx, copy)), TProperty::groupSize(idx));
        return out;
    };
    const QByteArray editBefore = reported(0), workBefore = reported(1);
    // Read from the working copy, since that is where Cancel gets the old name from.
    const QByteArray name(grp<PropNetAddr>(IDX_PROP_NETADDR, 1)->dvr_name);
    m_main->sl_fromSetupText(Act_ConfImport, "lists.conf");
    waitRuns();
    // Proves that the import was accepted, without which the two comparisons below would be
    // worthless.
    QCOMPARE(QByteArray(grp<PropNetAddr>(IDX_PROP_NETADDR, 0)->dvr_name), QByteArray("imported"));
    QCOMPARE(reported(0), editBefore);
    QCOMPARE(reported(1), workBefore);
    m_main->sl_fromSetup(Act_SetupCancel, 0, 0);
    waitRuns();
    QCOMPARE(QByteArray(grp<PropNetAddr>(IDX_PROP_NETADDR, 0)->dvr_name), name);
    QCOMPARE(reported(0), editBefore);
    m_main->runMenu(TString::textById(Str_Setup), Btn_System);
}

void TestSetupSystem::longNamesReachCaller_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("action");
    // Both names are 73 characters long, ten more than a line of the chooser holds: 11 + 50 + 12
    // here and 11 + 57 + 5 in the row below.
    QTest::newRow("firmware") << int(TSetupConfig::Btn_Upgrade)
                              << "0_firmware_" + QString(50, QLatin1Char('x')) + "_1.0.4.8.fwr"
                              << int(Act_ConfUpgrade);
    QTest::newRow("settings") << int(TSetupConfig::Btn_Import)
                              << "0_settings_" + QString(57, QLatin1Char('x')) + ".conf" << int(Act_ConfImport);
}

// A file whose name is longer than the chooser's lines (63 bytes) is listed
// cut, and chosen with OK the page sends its whole name on, so that the
// upgrade or the import finds the file.
void TestSetupSystem::longNamesReachCaller()
{
    QFETCH(int, button);
    QFETCH(QString, name);
    QFETCH(int, action);
    QCOMPARE(name.size(), 73);
    DalSimBackupMedium(true);
    const QString path = unitPath("/backup/" + name);
    QFile::remove(path);
    // The contents do not matter, as the page's request is caught before any job could open the
    // file.
    writeText(path, "73\n");
    TSetupConfig *p = configPage();
    QVERIFY(disconnect(p, SIGNAL(sg_actionText(int,QString)), m_setup, SLOT(sl_actionText(int,QString))));
    // Runs on every way out, a failed check included, so the page is linked to the menu again and
    // the file removed. The unique connection prevents a second link.
    const auto restore = qScopeGuard([&] {
        connect(p, SIGNAL(sg_actionText(int,QString)), m_setup, SLOT(sl_actionText(int,QString)),
                Qt::UniqueConnection);
        QFile::remove(path);
    });
    QSignalSpy sent(p, SIGNAL(sg_actionText(int,QString)));

    p->sl_btnclicked(button, 0);
    QTRY_VERIFY_WITH_TIMEOUT(g_fileWnd->isVisible(), 5000);
    // The list holds the first 63 characters. The shortened text finds the line, and the check at
    // the end shows that the full name is sent all the same.
    const int line = g_fileWnd->m_list->m_items.indexOf(name.left(63));
    QVERIFY(line >= 0);
    const int h = g_fileWnd->m_list->m_lineH;
    QTest::mouseClick(g_fileWnd->m_list, Qt::LeftButton, Qt::NoModifier, QPoint(20, line * h + h / 2));
    QCOMPARE(g_fileWnd->m_lbName->text(), name.left(63));
    QTest::mouseClick(g_fileWnd->m_btnOk, Qt::LeftButton);
    QVERIFY(!g_fileWnd->isVisible());
    // An upgrade asks once more before the name is sent; an import sends it straight after the
    // choice.
    if (action == Act_ConfUpgrade) {
        QVERIFY(g_msgWnd->isVisible());
        g_msgWnd->sl_btnclicked(MsgBtn_Ok, 0);
    }
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toInt(), action);
    QCOMPARE(sent.at(0).at(1).toString(), name);
}

void TestSetupSystem::refusedJobsReported_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("name");
    // The status title expected for the refused job, which tells the user which of the jobs
    // failed.
    QTest::addColumn<int>("title");
    QTest::newRow("configuration export") << int(Act_ConfExport) << "other.conf" << int(Str_ConfigurationExport);
    QTest::newRow("upgrade") << int(Act_ConfUpgrade) << "dvr_1.0.4.8.fwr" << int(Str_Upgrade);
    QTest::newRow("system log export") << int(Act_ExportSlog) << "log.txt" << int(Str_SystemlogExport);
}

// A media job refused because another one holds the medium says so; an
// upgrade's "Please wait..." does not stay up, and the automatic log-off,
// stopped for the upgrade, counts again.
void TestSetupSystem::refusedJobsReported()
{
    QFETCH(int, action);
    QFETCH(QString, name);
    QFETCH(int, title);
    QFile::remove(unitPath("/backup/busy.conf"));
    // The first export finishes quickly, but this pause keeps the device thread busy for two
    // seconds more, so the second job is sure to meet it.
    g_api.m_dvrTh->m_endPauseMs = 2000;
    m_main->sl_fromSetupText(Act_ConfExport, "busy.conf");
    QVERIFY(g_api.m_dvrTh->isBusy());
    // A recognisable value: whatever the refused job does to the counter, it has to read 120 again
    // afterwards.
    m_main->m_autoLogoff = 120;
    // Connected after the first export has started. The refusal is expected at once, within the
    // call that asks for the job, so no waiting is needed before the check.
    QSignalSpy status(m_main, SIGNAL(sg_ctrlStatus(int,QString,QString)));
    m_main->sl_fromSetupText(action, name);
    QVERIFY(!status.isEmpty());
    QCOMPARE(status.last().at(1).toString(), TString::textById(unsigned(title)));
    QCOMPARE(status.last().at(2).toString(), TString::textById(Str_Failed));
    QCOMPARE(m_main->m_autoLogoff, 120);
    // Back to no pause, as initTestCase set it, for the tests that follow.
    g_api.m_dvrTh->m_endPauseMs = 0;
    waitRuns();
    QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_wnd[ID_WND_STATUS]->isVisible(), 10000);
    QFile::remove(unitPath("/backup/busy.conf"));
}

void TestSetupSystem::defaultAsks()
{
    TSetupConfig *p = configPage();
    // Keeps the request from reaching the menu, which would load the default configuration for all
    // later tests.
    QVERIFY(disconnect(p, SIGNAL(sg_action(int,int,int)), m_setup, SLOT(sl_action(int,int,int))));
    QSignalSpy spy(p, SIGNAL(sg_action(int,int,int)));
    p->sl_btnclicked(TSetupConfig::Btn_Default, 0);
    QVERIFY(g_msgWnd->isVisible());
    QCOMPARE(g_msgWnd->title(), TString::textById(Str_DefaultConfiguration));
    g_msgWnd->sl_btnclicked(MsgBtn_Cancel, 0);
    QCOMPARE(spy.count(), 0);
    // Asks a second time, now with OK. The count of exactly one action shows that the cancelled
    // question left nothing behind.
    p->sl_btnclicked(TSetupConfig::Btn_Default, 0);
    g_msgWnd->sl_btnclicked(MsgBtn_Ok, 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(Act_ConfDefault));
    connect(p, SIGNAL(sg_action(int,int,int)), m_setup, SLOT(sl_action(int,int,int)));
}

// ---- date and time page ----

void TestSetupSystem::dateShift_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("days");
    // Seconds between the time entered and the unit's clock, negative when the entry lies in the
    // past.
    QTest::addColumn<int>("shift");
    QTest::newRow("one hour ahead") << QTime(13, 0, 0) << 0 << 3600;
    // An invalid time leaves the time field alone, so the date is the only change: one day is
    // 86400 seconds.
    QTest::newRow("one day back") << QTime() << -1 << -86400;
    // Two days forward and half an hour back: 172800 - 1800 = 171000.
    QTest::newRow("both") << QTime(11, 30, 0) << 2 << 2 * 86400 - 1800;
}

void TestSetupSystem::dateShift()
{
    QFETCH(QTime, time);
    QFETCH(int, days);
    QFETCH(int, shift);
    TSetupDt *p = dtPage();
    QVERIFY(p && p->isVisible());
    // The value 1 starts anew from the given time and drops a pending shift; the later calls with
    // 0 move the clock on and keep the shift.
    p->updateTime(1, "2026/06/15 12:00:00");
    if (time.isValid())
        p->m_time->setTime(time);
    if (days)
        p->m_date->setDate(QDate(2026, 6, 15).addDays(days));
    QCOMPARE(p->pendingShift(), shift);
    // The shift is kept in the edit copy as well as in the page, and the two have to agree.
    QCOMPARE(grp<PropDateTime>(IDX_PROP_DATETIME, 0)->diff, shift);
    // The fields keep running with the shift.
    p->updateTime(0, "2026/06/15 12:00:10");
    const QDateTime shown(p->m_date->date(), p->m_time->time());
    // Ten seconds later the fields show the new base plus the shift: one hour ahead, 12:00:10
    // becomes 13:00:10.
    QCOMPARE(shown, QDateTime(QDate(2026, 6, 15), QTime(12, 0, 10)).addSecs(shift));
    QCOMPARE(p->pendingShift(), shift);
}

// A shifted clock that has passed midnight: a change of the time field
// keeps the day the date field shows.
void TestSetupSystem::dateShiftAcrossMidnight()
{
    TSetupDt *p = dtPage();
    p->updateTime(1, "2026/03/10 23:30:00");
    // 23:50 against the base of 23:30 is 20 minutes, so 1200 seconds.
    p->m_time->setTime(QTime(23, 50, 0));
    QCOMPARE(p->pendingShift(), 1200);
    p->updateTime(0, "2026/03/10 23:45:00");
    // 23:45 plus 20 minutes is 00:05 of the next day, so the date field has to move on as well.
    QCOMPARE(p->m_date->date(), QDate(2026, 3, 11));
    QCOMPARE(p->m_time->time(), QTime(0, 5, 0));
    p->m_time->setTime(QTime(0, 10, 0));
    // 00:10 on the 11th lies 25 minutes after 23:45 on the 10th. Taken on the base day instead, it
    // would give -84900.
    QCOMPARE(p->pendingShift(), 1500);
    p->m_date->setDate(QDate(2026, 3, 12));
    QCOMPARE(p->pendingShift(), 1500 + 86400);
    // Back before midnight on the base day.
    p->updateTime(1, "2026/03/11 00:00:30");
    p->m_time->setTime(QTime(0, 0, 0));
    p->m_date->setDate(QDate(2026, 3, 10));
    QCOMPARE(p->m_date->date(), QDate(2026, 3, 10));
    // 30 seconds back to midnight and one day back: -30 - 86400 = -86430.
    QCOMPARE(p->pendingShift(), -86430);
}

void TestSetupSystem::dateApplyMovesSimulatedClock()
{
    TSetupDt *p = dtPage();
    p->updateTime(1, QString());
    const QDateTime base = p->m_baseTime;
    // Changes the time of day only. After 23:00 the hour ahead wraps to the early morning of the
    // same date, so the shift is 3600 - 86400 = -82800; the check below accepts both, give or take
    // a second.
    p->m_time->setTime(base.time().addSecs(3600));
    const int shift = p->pendingShift();
    QVERIFY(qAbs(shift - 3600) <= 1 || qAbs(shift + 82800) <= 1);
    const qint64 hostBefore = QDateTime::currentSecsSinceEpoch();
    const qint64 simBefore = DalSimClock();
    QSignalSpy spy(p, SIGNAL(sg_action(int,int,int)));
    p->sl_btnclicked(TSetupDt::Btn_Apply, 0);
    QCOMPARE(spy.at(0).at(0).toInt(), int(Btn_System_Dt));
    // Apply sends the page's number as the action and the shift in seconds as its first value.
    QCOMPARE(spy.at(0).at(1).toInt(), shift);
    waitRuns();
    // The simulated clock runs on during the job, hence the few seconds of tolerance.
    QVERIFY(qAbs(DalSimClock() - simBefore - shift) <= 3);
    // The host clock is not touched.
    QVERIFY(qAbs(QDateTime::currentSecsSinceEpoch() - hostBefore) <= 5);
    // The shift is used up in both copies; if one were left, another Apply would move the clock
    // again.
    QCOMPARE(grp<PropDateTime>(IDX_PROP_DATETIME, 0)->diff, 0);
    QCOMPARE(grp<PropDateTime>(IDX_PROP_DATETIME, 1)->diff, 0);
    QCOMPARE(p->pendingShift(), 0);
    // The page then shows the unit's moved clock.
    p->updateTime(0, QString());
    QVERIFY(qAbs(p->m_baseTime.toSecsSinceEpoch() - DalSimClock()) <= 2);
    // Back again.
    DalSysSetTime(QDateTime::currentSecsSinceEpoch());
}

// A shift that was not applied belongs to the visit: going to another page and back clears it in
// the page and in the edit copy.
void TestSetupSystem::dateShiftDroppedOnLeaving()
{
    TSetupDt *p = dtPage();
    p->updateTime(0, QString());
    p->m_date->setDate(p->m_date->date().addDays(3));
    QVERIFY(grp<PropDateTime>(IDX_PROP_DATETIME, 0)->diff != 0);
    configPage();
    p = dtPage();
    QCOMPARE(p->pendingShift(), 0);
    QCOMPARE(grp<PropDateTime>(IDX_PROP_DATETIME, 0)->diff, 0);
}

void TestSetupSystem::timeZoneWithoutDst()
{
    TSetupDt *p = dtPage();
    const PropTimeZone *tz = grp<PropTimeZone>(IDX_PROP_TIMEZONE, 0);
    int with = -1, without = -1;
    for (int i = 0; i < tz->cnt; ++i) {
        // Finds the first zone with daylight saving and the first without; -1 means not found, and
        // the test is skipped then.
        if (tz->zones[i].dst && with < 0)
            with = i;
        if (!tz->zones[i].dst && without < 0)
            without = i;
    }
    if (with < 0 || without < 0)
        QSKIP("the simulated zone list lacks a zone of each kind");
    PropDateTime *dt = grp<PropDateTime>(IDX_PROP_DATETIME, 0);
    p->m_tz->setCurrentIndex(with);
    QVERIFY(p->m_dst->isEnabled());
    dt->dst = 1;
    p->m_tz->setCurrentIndex(without);
    QVERIFY(!p->m_dst->isEnabled());
    // The box is disabled for this zone, but the stored choice is kept and not cleared.
    QCOMPARE(dt->dst, 1);
    // The record holds the name of the zone, not its place in the list.
    QCOMPARE(QByteArray(dt->tz), QByteArray(tz->zones[without].local));
}

// The factory time zone names a zone of the unit's list: the page shows it,
// and an Apply without a change keeps it.
void TestSetupSystem::factoryZoneShown()
{
    PropDateTime *dt = grp<PropDateTime>(IDX_PROP_DATETIME, 0);
    PropDefault def;
    initDefaults(&def);
    qstrncpy(dt->tz, def.tz, sizeof dt->tz);
    // Goes to another page first, so that the date page loads the zone written to the record
    // above.
    configPage();
    TSetupDt *p = dtPage();
    QVERIFY2(p->m_tz->currentText().contains(QLatin1String(def.tz)), qPrintable(p->m_tz->currentText() + " / " + g_config->getdata(IDX_DATA_TIMEZONE).join(",").left(200)));
    // Looks the zone up in the list itself as well, so the shown entry is the right one and not
    // merely one with a similar text.
    QCOMPARE(g_config->getindexfromvalue(IDX_DATA_TIMEZONE, def.tz), p->m_tz->currentIndex());
}

void TestSetupSystem::dstBoxSize_data()
{
    QTest::addColumn<float>("scale");
    QTest::newRow("720p") << 1.0f;
    QTest::newRow("1080p") << 1.5f;
}

// The daylight saving box is a check box of the skin's size, as on every
// other page, centred on its row.
void TestSetupSystem::dstBoxSize()
{
    QFETCH(float, scale);
    TSetupDt *p = dtPage();
    TSetupStrgBase *strg = qobject_cast<TSetupStrgBase *>(m_setup->page(Btn_System_Strg));
    QVERIFY(p && strg);
    // The scale is shared by all windows, so it is remembered here and set back below.
    const float before = g_res->scale();
    g_res->setScale(scale);
    p->evtResize();
    strg->evtResize();
    // Sizes are collected while the scale is in force and compared after it has been put back, so
    // a failed check cannot leave the window scaled for later tests.
    const QRect box = p->m_dst->geometry();
    const QSize other = strg->overwriteBox()->size();
    const QRect zone = p->m_tz->geometry();
    const QRect date = p->m_date->geometry();
    const QSize skin = g_res->getSize(PIX_CHECK_ON);
    g_res->setScale(before);
    p->evtResize();
    strg->evtResize();
    QCOMPARE(box.size(), other);
    QCOMPARE(box.size(), skin);
    // Between the time zone's row and the date's, centred.
    QCOMPARE(box.x(), zone.x());
    // A space with an odd number of pixels cannot be halved, so the gaps above and below may
    // differ by one, such as 8 and 9.
    QVERIFY(qAbs((box.top() - zone.bottom()) - (date.top() - box.bottom())) <= 1);
}

void TestSetupSystem::dateNothingFocused_data()
{
    QTest::addColumn<bool>("dst");   // the zone shown has daylight saving
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("lands");
    const int jogR = JOG_RIGHT_KEY, jogL = JOG_LEFT_KEY;
    QTest::newRow("jog right") << true << jogR << "daylight saving";
    QTest::newRow("jog left") << true << jogL << "daylight saving";
    QTest::newRow("arrow") << true << int(Qt::Key_Down) << "time zone";
    // With the box disabled the jog has to land elsewhere, and the time zone takes its place.
    QTest::newRow("zone without daylight saving, jog") << false << jogR << "time zone";
}

// A key with nothing focused: the jog lands on the daylight saving box, or
// on the time zone while the box is disabled; the arrows on the time zone.
void TestSetupSystem::dateNothingFocused()
{
    QFETCH(bool, dst);
    QFETCH(int, key);
    QFETCH(QString, lands);
    TSetupDt *p = dtPage();
    QVERIFY(p && p->isVisible());
    const PropTimeZone *tz = grp<PropTimeZone>(IDX_PROP_TIMEZONE, 0);
    // Takes the first zone of the wanted kind, with or without daylight saving.
    int zone = -1;
    for (int i = 0; i < tz->cnt && zone < 0; ++i)
        if ((tz->zones[i].dst != 0) == dst)
            zone = i;
    QVERIFY2(zone >= 0, "the simulated zone list lacks a zone of that kind");
    PropDateTime *dt = grp<PropDateTime>(IDX_PROP_DATETIME, 0);
    const PropDateTime saved = *dt;
    const int shownZone = p->m_tz->currentIndex();
    p->m_tz->setCurrentIndex(zone);
    QCOMPARE(p->m_dst->isEnabled(), dst);
    // The two fields have different pointer types, so one is cast to QWidget to give the
    // expression a common type.
    QWidget *expected = lands == "time zone" ? static_cast<QWidget *>(p->m_tz) : p->m_dst;
    keyWithNothingFocused(m_main, p, key, expected, lands);
    // The order matters: choosing a zone writes its name to the record, so the saved record is put
    // back after the combo.
    p->m_tz->setCurrentIndex(shownZone);
    *dt = saved;
}

// After the date page has moved the unit's clock a day ahead, the log
// export offers a name of the unit's date, not the host's.
void TestSetupSystem::slogNameFromUnitClock()
{
    TSetupDt *p = dtPage();
    p->updateTime(1, QString());
    p->m_date->setDate(p->m_date->date().addDays(1));
    // Allows an hour less than a full day, so the exact length of the day does not decide.
    QVERIFY(p->pendingShift() > 86400 - 3600);
    p->sl_btnclicked(TSetupDt::Btn_Apply, 0);
    waitRuns();
    const QDate host = QDate::currentDate();
    const QDate unitBefore = QDateTime::fromSecsSinceEpoch(DalSimClock()).date();
    // The unit has to be on a later date than the host, or the name could not show which clock it
    // came from.
    QVERIFY(unitBefore > host);

    m_setup->setPage(Btn_System_Slog);
    QVERIFY(m_setup->page(Btn_System_Slog)->isVisible());
    // Hands the menu the answer to a mount directly, so no medium has to be found first and the
    // keyboard opens within the call.
    m_setup->reply(Act_UsbMount, 0, nullptr);
    // Read a second time because the unit's midnight may pass while the name is made; either date
    // is accepted below.
    const QDate unitAfter = QDateTime::fromSecsSinceEpoch(DalSimClock()).date();
    QVERIFY(g_vkeyboard->isVisible());
    const QString offered = g_vkeyboard->lineEdit()->text();
    g_vkeyboard->hide();
    emit g_vkeyboard->sg_reply(1, QString());
    // The simulated clock returns to the host's time before the name is checked, so a wrong name
    // does not leave it a day ahead.
    DalSysSetTime(QDateTime::currentSecsSinceEpoch());
    // The first eight characters are the date, written as year, month and day without separators.
    const QString day = offered.left(8);
    QVERIFY2(day == unitBefore.toString("yyyyMMdd") || day == unitAfter.toString("yyyyMMdd"),
             qPrintable(offered + " offered, the unit's date " + unitBefore.toString("yyyyMMdd")));
    QVERIFY(offered.endsWith("_log.txt"));
}

DVR_TEST_MAIN(TestSetupSystem)
#include "tst_setup_system.moc"
