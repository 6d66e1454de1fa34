// The backup window on the running recorder: the simulated library's
// medium, estimate and copy events drive its states through the main
// window, from the opening to every way a job ends.
#include "../main_shell/shellfixture.h"

#include "dalsim_test.h"
#include "searchquery.h"
#include "tbackupwnd.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tmsgwnd.h"
#include "tsearchwnd.h"
#include "tstatuswnd.h"
#include "ttime.h"
#include "wndid.h"

#include <QLabel>

#include <cstring>
#include "testmain.h"

namespace {

constexpr int kYear = 2026, kMonth = 3, kDay = 10;

QString text(int id)
{
    return TString::textById(unsigned(id));
}

int secsOf(const TTime *t)
{
    return QTime(0, 0).secsTo(t->time());
}

// The clock the main window takes "now" from.
QDateTime s_now;
QDateTime fixedNow()
{
    return s_now;
}

} // namespace

class TestBackupWnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensReadyOnTheMedium();
    void presetRange_data();
    void presetRange();
    void openingAtMidnight_data();
    void openingAtMidnight();
    void opensFromPausedPlayback_data();
    void opensFromPausedPlayback();
    void copyCompletes_data();
    void copyCompletes();
    void jobEnds_data();
    void jobEnds();
    void estimateKeepsOrOffersTheRange();
    void offerAnswered_data();
    void offerAnswered();
    void cameraMaskBoundedToTheUnit();
    void deviceChoiceLockedWhileRunning();
    void mediumOutAndIn();
    void exitAndFullScreen();
    void fullScreenAtEveryShowing_data();
    void fullScreenAtEveryShowing();
    void keysWalkTheTable();

private:
    void settle(int rounds = 6);
    void open();
    void runTicks(int n);

    ShellFixture m_fx;
    TMain *m_main = nullptr;
    TBackupWnd *m_w = nullptr;
};

void TestBackupWnd::initTestCase()
{
    m_fx.setUp();
    m_main = m_fx.makeMain(true);
    m_w = qobject_cast<TBackupWnd *>(m_main->m_wnd[ID_WND_BACKUP]);
    QVERIFY(m_w);
    // No live recording or clock: the tests add their recordings and tick.
    g_api.encStop();
    DalSimSetManualTick(true);
    g_api.m_playClock = fixedNow;
}

void TestBackupWnd::cleanupTestCase()
{
    g_api.m_playClock = nullptr;
    m_fx.tearDown();
}

void TestBackupWnd::init()
{
    s_now = QDateTime(QDate(kYear, kMonth, kDay + 1), QTime(1, 30, 0));
    QDir(unitPath("/backup")).removeRecursively();
    DalSimBackupMediumLabel(nullptr, nullptr);
    DalSimBackupMedium(true, 8000, 1000);
    // Cameras 0 and 1 recorded 1:00-2:00 on the first day, the second day
    // holds nothing.
    DalSimRecDbClear();
    QCOMPARE(DalSimRecDbAddDate(kYear, kMonth, kDay), 0);
    QVERIFY(DalSimRecDbAddRecording(kYear, kMonth, kDay, 0, 0, 0, 3600, 7200));
    QVERIFY(DalSimRecDbAddRecording(kYear, kMonth, kDay, 0, 1, 0, 3600, 7200));
    QCOMPARE(DalSimRecDbAddDate(kYear, kMonth, kDay + 1), 0);
    m_w->m_keepState = 0;
    m_w->setRange(-1, 0, 0, 0, 600);
    settle();
    DalSimClearJournal();
}

void TestBackupWnd::cleanup()
{
    if (g_msgWnd && g_msgWnd->isVisible())
        g_msgWnd->hideWnd();
    if (m_w->isVisible())
        m_w->sl_btnclicked(TBackupWnd::BtnExit, 0);
    settle();
}

void TestBackupWnd::settle(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        QVERIFY(DalSimWaitIdle());
        QCoreApplication::processEvents();
    }
}

void TestBackupWnd::runTicks(int n)
{
    for (int i = 0; i < n; ++i) {
        DalSimTick(1);
        settle(2);
    }
}

// Shown as the menu shows it; detection, mount and the database follow.
void TestBackupWnd::open()
{
    m_w->show();
    QTest::qWait(150);
    settle();
    QVERIFY(m_w->isVisible());
}

void TestBackupWnd::opensReadyOnTheMedium()
{
    open();
    QCOMPARE(m_w->m_device, int(TBackupWnd::DevUsb));
    QCOMPARE(m_w->num_date, 2);
    QCOMPARE(DalSimJournalCount("DalBackupMount"), 1);
    QCOMPARE(DalSimJournalCount("DalBackupOpenDb"), 1);
    // Only a USB medium: nothing to choose.
    QVERIFY(!m_w->m_cbDevice->isEnabled());
    QCOMPARE(m_w->m_sizeLabel->text(), QString("1000/8000 MB"));
    for (int id : {0, 1, int(TBackupWnd::BtnAudio), int(TBackupWnd::BtnEsti), int(TBackupWnd::BtnStart)})
        QVERIFY2(m_w->m_btn[id]->isEnabled(), qPrintable(QString::number(id)));
    QVERIFY(m_w->m_btn[0]->isChecked());
    QVERIFY(m_w->m_cbFrom->isEnabled());
    // The ten minutes before now on the last date.
    QCOMPARE(m_w->m_cbFrom->currentIndex(), 1);
    QCOMPARE(m_w->m_cbTo->currentIndex(), 1);
    QCOMPARE(secsOf(m_w->m_tmFrom), 1 * 3600 + 20 * 60);
    QCOMPARE(secsOf(m_w->m_tmTo), 1 * 3600 + 30 * 60);
    saveShot(m_w, "backup_ready");
}

// The moment the range is taken from (now or the playback position) and
// the start and length offered: always ten minutes, starting no earlier
// than midnight unless the start may go back to an earlier day's end.
void TestBackupWnd::presetRange_data()
{
    QTest::addColumn<int>("ref");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("dur");
    QTest::newRow("midday") << 12 * 3600 << false << 12 * 3600 - 600 << 600;
    QTest::newRow("five past midnight") << 300 << false << 0 << 600;
    QTest::newRow("midnight") << 0 << false << 0 << 600;
    QTest::newRow("ten past") << 600 << false << 0 << 600;
    QTest::newRow("last second") << 86399 << false << 86399 - 600 << 600;
    QTest::newRow("out of the day") << 90000 << false << 86399 - 600 << 600;
    QTest::newRow("midday, earlier day") << 12 * 3600 << true << 12 * 3600 - 600 << 600;
    QTest::newRow("five past midnight, earlier day") << 300 << true << 23 * 3600 + 55 * 60 << 600;
    QTest::newRow("midnight, earlier day") << 0 << true << 86400 - 600 << 600;
    QTest::newRow("ten past, earlier day") << 600 << true << 0 << 600;
}

void TestBackupWnd::presetRange()
{
    QFETCH(int, ref);
    QFETCH(bool, wrap);
    QFETCH(int, start);
    QFETCH(int, dur);
    int s = -1, d = -1;
    TMain::backupPreset(ref, wrap, &s, &d);
    QCOMPARE(s, start);
    QCOMPARE(d, dur);
}

// Five past midnight, the list's last date the second recorded day: on
// that day itself the first ten minutes, not 23:55 of a day that has not
// come yet; a day or more later its last minutes, up to 23:59:59.
void TestBackupWnd::openingAtMidnight_data()
{
    QTest::addColumn<int>("daysAfter");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("last date is today") << 0 << 0 << 600;
    QTest::newRow("last date was yesterday") << 1 << 23 * 3600 + 55 * 60 << 86399;
    QTest::newRow("last date a week ago") << 7 << 23 * 3600 + 55 * 60 << 86399;
}

void TestBackupWnd::openingAtMidnight()
{
    QFETCH(int, daysAfter);
    QFETCH(int, from);
    QFETCH(int, to);
    s_now = QDateTime(QDate(kYear, kMonth, kDay + 1).addDays(daysAfter), QTime(0, 5, 0));
    open();
    QCOMPARE(m_w->m_cbFrom->currentIndex(), 1);
    QCOMPARE(m_w->m_cbTo->currentIndex(), 1);
    QCOMPARE(secsOf(m_w->m_tmFrom), from);
    QCOMPARE(secsOf(m_w->m_tmTo), to);

    // A preset date that is not in the list selects the last date; the To
    // time stops at 23:59:59.
    m_w->setRange(12345, 23, 55, 0, 600);
    const BackupDbInfo info = g_api.backupDbInfo();
    m_w->infoBackupDb(&info);
    QCOMPARE(m_w->m_cbFrom->currentIndex(), 1);
    QCOMPARE(secsOf(m_w->m_tmFrom), 23 * 3600 + 55 * 60);
    QCOMPARE(secsOf(m_w->m_tmTo), 86399);
}

// A playback paused on the first day (recorded from midnight), the backup
// window opened from the search window's Backup or from the menu: the range
// offered is the ten minutes before the playback position on the playing
// date, not on the list's last date; in the first ten minutes of the day
// it is that day's first ten minutes, never 23:5x of the day before.
void TestBackupWnd::opensFromPausedPlayback_data()
{
    QTest::addColumn<bool>("fromSearch");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("search, five past midnight") << true << 300 << 0 << 600;
    QTest::newRow("search, midnight") << true << 0 << 0 << 600;
    QTest::newRow("menu, nine past midnight") << false << 9 * 60 + 59 << 0 << 600;
    QTest::newRow("search, half past one") << true << 5400 << 4800 << 5400;
}

void TestBackupWnd::opensFromPausedPlayback()
{
    QFETCH(bool, fromSearch);
    QFETCH(int, position);
    QFETCH(int, from);
    QFETCH(int, to);
    QVERIFY(DalSimRecDbAddRecording(kYear, kMonth, kDay, 0, 0, 0, 0, 3600));
    TSearchWnd *search = qobject_cast<TSearchWnd *>(m_main->m_wnd[ID_WND_SEARCH]);
    QVERIFY(search);
    m_main->login(0);
    // The first day loaded in the search window, the decoder paused at the
    // position.
    g_api.m_mode = 1;
    search->show();
    QCoreApplication::processEvents();
    SearchQuery q;
    memset(&q, 0, sizeof q);
    q.year = kYear;
    q.month = kMonth;
    q.day = kDay;
    q.lines = 10;
    q.chkday = 1;
    m_main->sl_fromSearch(TSearchWnd::Act_LoadDbTime, &q);
    m_main->sl_fromSearch(TSearchWnd::Act_LoadDataTime, &q);
    QVERIFY(g_api.isPlay());
    m_main->sl_fromSearch(TSearchWnd::Act_CtrlGoto, reinterpret_cast<void *>(intptr_t(position)));
    QTRY_COMPARE(int(g_api.m_decInfo.time.sec), position);
    QCOMPARE(g_api.m_pbRate, 0.0);

    if (fromSearch) {
        m_main->sl_fromSearch(TSearchWnd::Act_SearchBackup, nullptr);
    } else {
        search->hide();
        m_main->runMenu(text(Str_Backup), 0);
    }
    QVERIFY(m_w->isVisible());
    QTRY_COMPARE(m_w->num_date, 2);
    settle();
    QVERIFY(g_api.isPlay());
    QCOMPARE(g_api.m_pbRate, 0.0);
    QTRY_COMPARE(secsOf(m_w->m_tmFrom), from);
    QCOMPARE(secsOf(m_w->m_tmTo), to);
    QCOMPARE(m_w->m_cbFrom->currentIndex(), 0);
    QCOMPARE(m_w->m_cbTo->currentIndex(), 0);

    m_w->sl_btnclicked(TBackupWnd::BtnExit, 0);
    settle();
    m_main->goLive();
    search->hide();
    m_main->logoff(0);
    settle();
}

// The medium names whatever it likes; the copy lands in the medium's folder
// all the same, and the window hands the record on untouched.
void TestBackupWnd::copyCompletes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("plain") << QByteArray("USB");
    QTest::newRow("parent folders") << QByteArray("../../dvr/../etc");
    QTest::newRow("slashes") << QByteArray("/tmp/x/");
    QTest::newRow("control characters") << QByteArray("a\nb\x1b[2J\tc\r", 11);
    QTest::newRow("unterminated") << QByteArray(300, 'N');
}

void TestBackupWnd::copyCompletes()
{
    QFETCH(QByteArray, name);
    const std::string label(name.constData(), size_t(name.size()));
    DalSimBackupMediumLabel(&label, &label);
    open();
    QCOMPARE(QByteArray(m_w->m_medium.name, qMin(name.size(), 256)), name.left(256));

    // Camera 0 from 1:00:00 to 1:59:59 on the first day.
    m_w->m_cbFrom->setCurrentIndex(0);
    m_w->m_cbTo->setCurrentIndex(0);
    m_w->m_tmFrom->setTime(QTime(1, 0, 0));
    m_w->m_tmTo->setTime(QTime(1, 59, 59));
    m_w->m_btn[1]->setChecked(false);
    m_w->sl_btnclicked(TBackupWnd::BtnStart, 0);
    QCOMPARE(m_w->m_running, 1);
    // Locked while it runs; only Stop, Full Screen and Exit act.
    QVERIFY(m_w->m_btn[TBackupWnd::BtnStop]->isEnabled());
    QVERIFY(m_w->m_btn[TBackupWnd::BtnFull]->isEnabled());
    for (int id : {0, int(TBackupWnd::BtnEsti), int(TBackupWnd::BtnStart), int(TBackupWnd::BtnAllOn)})
        QVERIFY(!m_w->m_btn[id]->isEnabled());
    QVERIFY(!m_w->m_cbFrom->isEnabled());
    QVERIFY(!m_w->m_cbDevice->isEnabled());
    QCOMPARE(m_w->m_range.from_idx, 0);
    QCOMPARE(m_w->m_range.start_pos, 3600.0);
    QCOMPARE(m_w->m_range.end_pos, 7199.0);
    QCOMPARE(g_api.m_bkCamOff & 0x3u, 0x2u);
    settle();

    QList<int> progress;
    for (int i = 0; i < 4 && m_w->m_running; ++i) {
        runTicks(1);
        progress << m_w->m_progress;
        if (i == 1)
            saveShot(m_w, "backup_copying");
    }
    QCOMPARE(m_w->m_running, 0);
    QVERIFY2(progress.size() >= 3 && progress.first() > 0 && progress.first() < 100, qPrintable(m_w->m_status));
    QCOMPARE(m_w->m_progress, 100);
    QVERIFY2(m_w->m_status.endsWith(text(Str_Success)), qPrintable(m_w->m_status));
    QVERIFY(m_w->m_btn[TBackupWnd::BtnStart]->isEnabled());
    QVERIFY(!m_w->m_btn[TBackupWnd::BtnStop]->isEnabled());

    const QString file = QString::fromStdString(DalSimBackupLastFile());
    QVERIFY(!file.isEmpty());
    QCOMPARE(QFileInfo(file).canonicalPath(), QFileInfo(unitPath("/backup")).canonicalFilePath());
    QVERIFY(QFileInfo(file).size() > 0);
    saveShot(m_w, "backup_done");
}

// Every way a job can end is shown and unlocks the window.
void TestBackupWnd::jobEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("usedMB");
    QTest::addColumn<int>("status");
    QTest::newRow("medium pulled") << "pull" << 1000 << int(Str_Failed);
    QTest::newRow("no data") << "empty day" << 1000 << int(Str_NoData);
    QTest::newRow("stopped") << "stop" << 1000 << int(Str_StopByUser);
    QTest::newRow("no space") << "start" << 7990 << int(Str_NoSpaceMoreThan50mb);
    QTest::newRow("estimate refused") << "bad range" << 1000 << int(Str_NoSpaceMoreThan50mb);
    QTest::newRow("estimate stopped") << "stop estimate" << 1000 << int(Str_StopByUser);
}

void TestBackupWnd::jobEnds()
{
    QFETCH(QString, how);
    QFETCH(int, usedMB);
    QFETCH(int, status);
    DalSimBackupMedium(true, 8000, usedMB);
    open();
    m_w->m_cbFrom->setCurrentIndex(how == "empty day" ? 1 : 0);
    m_w->m_cbTo->setCurrentIndex(how == "bad range" ? 0 : (how == "empty day" ? 1 : 0));
    if (how == "bad range")
        m_w->m_cbFrom->setCurrentIndex(1);
    m_w->m_tmFrom->setTime(QTime(0, 0, 0));
    m_w->m_tmTo->setTime(QTime(23, 59, 59));

    if (how == "bad range") {
        m_w->sl_btnclicked(TBackupWnd::BtnEsti, 0);
    } else if (how == "stop estimate") {
        // The library's report of an estimate stopped on the device.
        m_w->m_running = 1;
        DalSimBackupEvent(CBT_BACKUP_ESTI_STOPPED, 0, "Stop");
        settle();
    } else {
        m_w->sl_btnclicked(TBackupWnd::BtnStart, 0);
        settle();
        if (how == "pull") {
            runTicks(1);
            QCOMPARE(m_w->m_running, 1);
            DalSimBackupMedium(false);
            settle();
            runTicks(1);
        } else if (how == "stop") {
            runTicks(1);
            m_w->sl_btnclicked(TBackupWnd::BtnStop, 0);
            settle();
        }
    }
    settle();
    QCOMPARE(m_w->m_running, 0);
    QVERIFY2(m_w->m_status.contains(text(status)), qPrintable(m_w->m_status));
    if (how == "pull") {
        // Taking it out again, no new detection: the window waits for it.
        QCOMPARE(DalSimJournalCount("DalBackupScanBd"), 1);
        // The medium is gone: the window shows none and stays locked.
        QCOMPARE(m_w->m_device, int(TBackupWnd::DevNone));
        QCOMPARE(m_w->m_sizeLabel->text(), text(Str_None));
        QVERIFY(!m_w->m_btn[TBackupWnd::BtnStart]->isEnabled());
    } else {
        QVERIFY(m_w->m_btn[TBackupWnd::BtnStart]->isEnabled());
        QVERIFY(m_w->m_btn[TBackupWnd::BtnEsti]->isEnabled());
        QVERIFY(m_w->m_cbFrom->isEnabled());
    }
    QVERIFY(!m_w->m_btn[TBackupWnd::BtnStop]->isEnabled());
}

// An estimate of what was recorded keeps the range and shows the size; an
// estimate that narrows it asks first.
void TestBackupWnd::estimateKeepsOrOffersTheRange()
{
    open();
    m_w->m_cbFrom->setCurrentIndex(0);
    m_w->m_cbTo->setCurrentIndex(0);
    m_w->m_tmFrom->setTime(QTime(1, 10, 0));
    m_w->m_tmTo->setTime(QTime(1, 19, 59));
    m_w->sl_btnclicked(TBackupWnd::BtnEsti, 0);
    settle();
    QCOMPARE(m_w->m_running, 0);
    QVERIFY(!g_msgWnd->isVisible());
    // 2 cameras x 600 s x 32000 bytes.
    QCOMPARE(m_w->m_status, QString("[0 MB/38 MB]"));

    m_w->m_tmFrom->setTime(QTime(0, 0, 0));
    m_w->sl_btnclicked(TBackupWnd::BtnEsti, 0);
    settle();
    QVERIFY(g_msgWnd->isVisible());
    QCOMPARE(g_msgWnd->textLines(), QStringList({text(Str_TimeChanged), text(Str_Continue) + "?"}));
    saveShot(g_msgWnd, "backup_offer");
    g_msgWnd->sl_btnclicked(MsgBtn_Ok, 0);
    settle();
    QCOMPARE(secsOf(m_w->m_tmFrom), 3600);
    QCOMPARE(secsOf(m_w->m_tmTo), 1 * 3600 + 19 * 60 + 59);
    QCOMPARE(m_w->m_status, "[0 MB/ 76MB] " + text(Str_TimeChanged));
}

void TestBackupWnd::offerAnswered_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("adopted");
    QTest::newRow("OK") << true << int(MsgBtn_Ok) << true;
    QTest::newRow("CANCEL") << true << int(MsgBtn_Cancel) << false;
    QTest::newRow("full screen") << false << -1 << true;
}

// The offer's dates fall back to the last date; its end is the second
// after the last one.
void TestBackupWnd::offerAnswered()
{
    QFETCH(bool, shown);
    QFETCH(int, answer);
    QFETCH(bool, adopted);
    open();
    m_w->m_cbFrom->setCurrentIndex(0);
    m_w->m_tmFrom->setTime(QTime(0, 0, 0));
    m_w->m_tmTo->setTime(QTime(0, 0, 10));
    m_w->m_running = 1;
    if (!shown)
        m_w->sl_btnclicked(TBackupWnd::BtnFull, 0);
    BackupDbInfo info = g_api.backupDbInfo();
    info.range.from_idx = -1;
    info.range.to_idx = 7;
    info.range.start_pos = 0;
    info.range.end_pos = 100;
    info.range.space = 5000000;
    m_w->estiBackupEnd(&info);
    QCOMPARE(m_w->m_running, 0);
    QCOMPARE(g_msgWnd->isVisible(), shown);
    if (shown)
        g_msgWnd->sl_btnclicked(answer, 0);
    settle();
    QCOMPARE(m_w->m_cbFrom->currentIndex(), adopted ? 1 : 0);
    QCOMPARE(secsOf(m_w->m_tmTo), adopted ? 99 : 10);
    if (adopted)
        QCOMPARE(m_w->m_status, "[0 MB/ 5MB] " + text(Str_TimeChanged));
    if (!shown) {
        m_w->show();
        QCOMPARE(m_w->m_cbFrom->currentIndex(), 1);
    }
}

// Only the unit's cameras, 16 bits: the audio and job controls never lock.
void TestBackupWnd::cameraMaskBoundedToTheUnit()
{
    open();
    const int videos = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0))->videos;
    m_w->setCamOff(int(0xffffffffu & ~1u));
    QCOMPARE(m_w->m_camOff, ((1 << videos) - 1) & ~1);
    QVERIFY(m_w->m_btn[0]->isEnabled());
    QVERIFY(!m_w->m_btn[1]->isEnabled());
    QVERIFY(!m_w->m_btn[1]->isChecked());
    for (int id : {int(TBackupWnd::BtnAudio), int(TBackupWnd::BtnEsti), int(TBackupWnd::BtnAllOn),
                   int(TBackupWnd::BtnStart)})
        QVERIFY(m_w->m_btn[id]->isEnabled());
    m_w->sl_btnclicked(TBackupWnd::BtnAllOff, 0);
    m_w->sl_btnclicked(TBackupWnd::BtnAllOn, 0);
    QVERIFY(m_w->m_btn[0]->isChecked());
    QVERIFY(!m_w->m_btn[1]->isChecked());
    QVERIFY(m_w->m_btn[TBackupWnd::BtnAudio]->isChecked());

    // The hidden cameras go to the filter as unchecked ones.
    m_w->m_cbFrom->setCurrentIndex(0);
    m_w->m_tmFrom->setTime(QTime(1, 0, 0));
    m_w->m_tmTo->setTime(QTime(1, 0, 59));
    m_w->sl_btnclicked(TBackupWnd::BtnEsti, 0);
    settle();
    QCOMPARE(g_api.m_bkCamOff & 0xffffu, unsigned(((1 << videos) - 1) & ~1));
    m_w->setCamOff(0);
}

void TestBackupWnd::deviceChoiceLockedWhileRunning()
{
    open();
    BackupMediumInfo both[2];
    memset(both, 0, sizeof both);
    both[0].type = 1;
    both[0].total_size = 4700000000ll;
    both[1] = m_w->m_detected[1];
    m_w->detectExtSd(both);
    settle();
    QVERIFY(m_w->m_cbDevice->isEnabled());
    QCOMPARE(m_w->m_device, int(TBackupWnd::DevUsb));

    m_w->m_cbFrom->setCurrentIndex(0);
    m_w->m_cbTo->setCurrentIndex(0);
    m_w->m_tmFrom->setTime(QTime(1, 0, 0));
    m_w->m_tmTo->setTime(QTime(1, 59, 59));
    m_w->sl_btnclicked(TBackupWnd::BtnStart, 0);
    settle();
    QVERIFY(!m_w->m_cbDevice->isEnabled());
    // A change during the job is not taken.
    DalSimClearJournal();
    m_w->sl_changeIndex(TBackupWnd::CbDevice, 1);
    QCOMPARE(m_w->m_device, int(TBackupWnd::DevUsb));
    QCOMPARE(DalSimJournalCount("DalBackupSetBd"), 0);
    runTicks(4);
    QCOMPARE(m_w->m_running, 0);
    QVERIFY(m_w->m_cbDevice->isEnabled());
}

// The library's own report of the medium going and coming reaches the
// window as a medium change.
void TestBackupWnd::mediumOutAndIn()
{
    open();
    QSignalSpy spy(&g_api, SIGNAL(sg_dvrNotify(int,int,int,int,QString,QString)));
    DalSimBackupMedium(false);
    settle();
    QCOMPARE(m_w->m_device, int(TBackupWnd::DevNone));
    QCOMPARE(m_w->m_sizeLabel->text(), text(Str_None));
    QVERIFY(!m_w->m_btn[TBackupWnd::BtnStart]->isEnabled());
    DalSimBackupMedium(true, 16000, 0);
    settle();
    QCOMPARE(m_w->m_device, int(TBackupWnd::DevUsb));
    QVERIFY(m_w->m_btn[TBackupWnd::BtnStart]->isEnabled());
    QList<int> changes;
    for (const QList<QVariant> &args : spy)
        if (args.at(0).toInt() == SIG_BD_CHANGED)
            changes << args.at(1).toInt();
    QCOMPARE(changes, QList<int>({0, 1}));
    QCOMPARE(DalSimJournalCount("DalBackupScanBd"), 3);
}

void TestBackupWnd::exitAndFullScreen()
{
    open();
    // Full Screen before any job: the next showing keeps everything.
    m_w->m_tmFrom->setTime(QTime(1, 2, 3));
    m_w->sl_btnclicked(TBackupWnd::BtnFull, 0);
    QVERIFY(!m_w->isVisible());
    DalSimClearJournal();
    m_w->show();
    settle();
    QCOMPARE(DalSimJournalCount("DalBackupScanBd"), 0);
    QCOMPARE(secsOf(m_w->m_tmFrom), 3723);

    // Exit during a copy stops it, then closes the database and the medium.
    m_w->m_cbFrom->setCurrentIndex(0);
    m_w->m_cbTo->setCurrentIndex(0);
    m_w->m_tmFrom->setTime(QTime(1, 0, 0));
    m_w->sl_btnclicked(TBackupWnd::BtnStart, 0);
    settle();
    QCOMPARE(m_w->m_running, 1);
    DalSimClearJournal();
    m_w->sl_btnclicked(TBackupWnd::BtnExit, 0);
    settle();
    QVERIFY(!m_w->isVisible());
    QCOMPARE(m_w->m_running, 0);
    QStringList calls;
    for (const DalSimCall &c : DalSimJournal())
        calls << QString::fromStdString(c.name);
    const int stop = calls.indexOf("DalBackupStop");
    QVERIFY(stop >= 0);
    QVERIFY(calls.indexOf("DalBackupCloseDb") > stop);
    QVERIFY(calls.indexOf("DalBackupUmount") > stop);
}

void TestBackupWnd::fullScreenAtEveryShowing_data()
{
    QTest::addColumn<QString>("job");
    QTest::newRow("a copy done") << "copy";
    QTest::newRow("an estimate done") << "estimate";
    QTest::newRow("a copy ended by Exit") << "exit";
}

// A job of an earlier showing leaves Full Screen as before any job at the
// next one: the keys reach it (right of Exit) and ENTER takes it.
void TestBackupWnd::fullScreenAtEveryShowing()
{
    QFETCH(QString, job);
    open();
    m_w->m_cbFrom->setCurrentIndex(0);
    m_w->m_cbTo->setCurrentIndex(0);
    m_w->m_tmFrom->setTime(QTime(1, 0, 0));
    m_w->m_tmTo->setTime(QTime(1, 59, 59));
    m_w->sl_btnclicked(job == QLatin1String("estimate") ? TBackupWnd::BtnEsti : TBackupWnd::BtnStart, 0);
    QCOMPARE(m_w->m_running, 1);
    settle();
    for (int i = 0; i < 8 && m_w->m_running && job != QLatin1String("exit"); ++i)
        runTicks(1);
    QVERIFY(!g_msgWnd->isVisible());
    m_w->sl_btnclicked(TBackupWnd::BtnExit, 0);
    settle();
    QCOMPARE(m_w->m_running, 0);

    open();
    QTRY_VERIFY_WITH_TIMEOUT(!g_statusWnd->isVisible(), 10000);
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QTRY_VERIFY(m_w->m_cbFrom->hasFocus());
    // Up to the type combo, past the disabled device combo to Exit, right.
    routeKey(m_main, Qt::Key_Up);
    routeKey(m_main, Qt::Key_Up);
    QTRY_VERIFY2(m_w->m_btn[TBackupWnd::BtnExit]->hasFocus(), qPrintable(describeFocus()));
    routeKey(m_main, Qt::Key_Right);
    QTRY_VERIFY2(m_w->m_btn[TBackupWnd::BtnFull]->hasFocus(), qPrintable(describeFocus()));
    routeKey(m_main, Qt::Key_Enter);
    QTRY_VERIFY(!m_w->isVisible());
    QCOMPARE(m_w->m_keepState, 1);
}

void TestBackupWnd::keysWalkTheTable()
{
    open();
    QTest::qWait(3100);   // the status pop-up hides
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    m_w->m_btn[TBackupWnd::BtnExit]->setFocus();
    QTRY_VERIFY(m_w->m_btn[TBackupWnd::BtnExit]->hasFocus());
    // Down from Exit: the device combo is disabled, so on to the type combo.
    sendKey(m_w, Qt::Key_Down);
    QTRY_VERIFY(m_w->m_cbType->hasFocus());
    sendKey(m_w, Qt::Key_Up);
    // Up from the type combo passes the disabled device combo to Exit.
    QTRY_VERIFY(m_w->m_btn[TBackupWnd::BtnExit]->hasFocus());
    // The jog walks the table: from Exit on to Full Screen, or past it
    // when no job runs, to the device combo's successor.
    sendKey(m_w, JOG_RIGHT_KEY);
    QTRY_VERIFY(!m_w->m_btn[TBackupWnd::BtnExit]->hasFocus());
    // Escape is Exit.
    sendKey(m_w, Qt::Key_Escape);
    QVERIFY(!m_w->isVisible());
}

DVR_TEST_MAIN(TestBackupWnd)
#include "tst_backupwnd.moc"
