// The upgrade screen's raw picture and the main window's reaction to a
// firmware download starting, failing and stopping.
#include "../main_shell/shellfixture.h"

#include "dalsim_test.h"
#include "setupids.h"
#include "threadend.h"
#include "tlog.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "tfilewnd.h"
#include "tstatuswnd.h"
#include "wndid.h"
#include "testmain.h"

namespace {

// Packs a colour into 16 bits by dropping the low bits of each channel, then puts the low byte
// first. Pure blue: 255 >> 3 = 31 = 0x001F, stored as 1F 00; pure red: 31 << 11 = 0xF800, stored
// as 00 F8.
QByteArray rgb565le(QRgb c)
{
    const quint16 v = quint16(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3));
    return QByteArray(1, char(v & 0xff)) + char(v >> 8);
}

} // namespace

class TestUpgrade : public QObject
{
    Q_OBJECT

private slots:
    // One main window serves all the tests, so windows, log and download state carry over from
    // slot to slot. That is why each test clears the journal before it counts calls.
    void initTestCase()
    {
        m_fx.setUp();
        m_main = m_fx.makeMain(false);
    }
    void cleanupTestCase() { m_fx.tearDown(); }

    void rawPicture();
    void pictureNotWritable();
    void downloadStartClosesWindows();
    void downloadFailedOrStoppedResumesRecording();
    void deviceMessagesReachTheDownloadSteps();
    void setupMenuLeavesAsCancel();
    // Last: it schedules the program's end.
    void validDownloadPreparesTheUpgrade();

private:
    ShellFixture m_fx;
    TMain *m_main = nullptr;
};

// 440 x 200 pixels of two bytes, RGB 5-6-5 low byte first, rows top down.
void TestUpgrade::rawPicture()
{
    m_main->readyUpgradeImage("/dvr/upgradeImage.raw", "3.1.0.2");
    QFile f(unitPath("/dvr/upgradeImage.raw"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    QCOMPARE(raw.size(), 176000);
    const QImage img = TMain::upgradeImage("3.1.0.2").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(raw.left(2), rgb565le(img.pixel(0, 0)));
    // Inside the blue download bar (row 130, column 300).
    QCOMPARE(raw.mid((130 * 440 + 300) * 2, 2), QByteArray("\x1f\x00", 2));
    // The last pixel starts at byte (199 * 440 + 439) * 2 = 175998, the final two of the 176000.
    QCOMPARE(raw.mid((199 * 440 + 439) * 2, 2), rgb565le(img.pixel(439, 199)));
}

void TestUpgrade::pictureNotWritable()
{
    // A folder standing at the target path cannot be opened for writing, whatever rights the test
    // runs with. The call must return and leave the folder in place.
    QDir().mkpath(unitPath("/dvr/dir.raw"));
    m_main->readyUpgradeImage("/dvr/dir.raw", "");
    QVERIFY(QFileInfo(unitPath("/dvr/dir.raw")).isDir());
}

// The status pop-up stays; every other open window closes; a backup
// window leaves its medium unmounted; recording stops.
void TestUpgrade::downloadStartClosesWindows()
{
    for (int id : {ID_WND_FILE, ID_WND_STATUS, ID_WND_BACKUP, ID_WND_LOGIN})
        m_main->m_wnd[id]->show();
    // Cleared after the windows are shown, so that only calls made by the download start are
    // counted.
    DalSimClearJournal();
    m_main->fwDownloadStart();
    QVERIFY(m_main->m_wnd[ID_WND_STATUS]->isVisible());
    for (int id : {ID_WND_FILE, ID_WND_BACKUP, ID_WND_LOGIN})
        QVERIFY2(!m_main->m_wnd[id]->isVisible(), qPrintable(QString::number(id)));
    QCOMPARE(DalSimJournalCount("DalBackupUmount"), 1);
    QCOMPARE(DalSimJournalCount("DalEncrStop"), 1);
    m_main->m_wnd[ID_WND_STATUS]->hide();
}

void TestUpgrade::downloadFailedOrStoppedResumesRecording()
{
    DalSimClearJournal();
    // The 0 reports a failed download: no upgrade may be marked for the exit, and recording starts
    // again.
    m_main->fwDownloadEnd(0, "9.9.9.9");
    QCOMPARE(m_main->m_upgradeOnExit, 0);
    QVERIFY(DalSimJournalCount("DalEncrStart") >= 1);
    DalSimClearJournal();
    m_main->fwDownloadStop();
    QVERIFY(DalSimJournalCount("DalEncrStart") >= 1);
}

void TestUpgrade::deviceMessagesReachTheDownloadSteps()
{
    DalSimClearJournal();
    m_main->sl_fromDvr(SIG_FU_START, 0, 0, 0, QString(), QString());
    QCOMPARE(DalSimJournalCount("DalEncrStop"), 1);
    m_main->sl_fromDvr(SIG_FU_END, 0, 0, 0, QString(), "9.9.9.9");
    // The journal is not cleared between the messages, so the counts add up: one start after the
    // failed end, two after the stop.
    QCOMPARE(DalSimJournalCount("DalEncrStart"), 1);
    QCOMPARE(m_main->m_upgradeOnExit, 0);
    m_main->sl_fromDvr(SIG_FU_STOP, 0, 0, 0, QString(), QString());
    QCOMPARE(DalSimJournalCount("DalEncrStart"), 2);
}

// A download that starts while the setup menu is open closes the menu as
// its CANCEL does: the live preview taken back, the edits dropped, the
// setup-stop entry, the medium unmounted.
void TestUpgrade::setupMenuLeavesAsCancel()
{
    TSetupWnd *setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
    QVERIFY(setup);
    // Group 0 is the copy being edited, group 1 the one its value must return to on cancel.
    PropColor *edit = static_cast<PropColor *>(g_config->getgroup(IDX_PROP_COLOR, 0));
    const PropColor *work = static_cast<const PropColor *>(g_config->getgroup(IDX_PROP_COLOR, 1));
    const int bright = work->data[0].bri;
    setup->show();
    // The brightness must be at most 245 beforehand; above that the cast wraps and the preview
    // check below no longer matches bright + 10.
    edit->data[0].bri = static_cast<unsigned char>(bright + 10);
    m_main->runPreSetup(Act_ColorApply, 0, 0);
    QCOMPARE(DalSimVinCsc(0, 0), bright + 10);
    const int logged = g_api.m_log->log_count();
    DalSimClearJournal();

    m_main->sl_fromDvr(SIG_FU_START, 0, 0, 0, QString(), QString());
    QVERIFY(!setup->isVisible());
    // The cancel finishes on the setup thread. Wait for it to end, then let the events it queued
    // be handled, before looking at the values it restores.
    QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 5000);
    QCoreApplication::processEvents();
    QCOMPARE(int(edit->data[0].bri), bright);
    QCOMPARE(DalSimVinCsc(0, 0), bright);
    QVERIFY(g_api.m_log->log_count() > logged);
    LogRecord rec{};
    // The log is a ring: the first record plus the old count is the first entry added since. With
    // the first at 0 and 7 entries, slots 0 to 6 are old and slot 7 is read; the modulo carries
    // the index round the end.
    g_api.m_log->log_read((g_api.m_log->log_first() + logged) % LOG_RECORDS, &rec);
    QCOMPARE(int(rec.code), int(LOG_SETUP_STOP));
    QCOMPARE(DalSimJournalCount("DalBackupUmount"), 1);
    // Ends the download begun above, so that recording is resumed before the next test.
    m_main->sl_fromDvr(SIG_FU_STOP, 0, 0, 0, QString(), QString());
}

void TestUpgrade::validDownloadPreparesTheUpgrade()
{
    // An earlier test wrote this same file at the same size; left there, it would satisfy the size
    // check without a new picture.
    QFile::remove(unitPath("/dvr/upgradeImage.raw"));
    DalSimClearJournal();
    m_main->sl_fromDvr(SIG_FU_START, 0, 0, 0, QString(), QString());
    m_main->sl_fromDvr(SIG_FU_END, 1, 0, 0, QStringLiteral("/tmp/up/unit.fwr"), QStringLiteral("3.1.0.2"));
    QCOMPARE(m_main->m_upgradeOnExit, 1);
    QCOMPARE(QFileInfo(unitPath("/dvr/upgradeImage.raw")).size(), qint64(176000));
    LogRecord rec{};
    // Read before the event loop runs again, while the upgrade entry is still the newest; the
    // shutdown entry follows it later.
    g_api.m_log->log_last(&rec);
    QCOMPARE(int(rec.code), int(LOG_NET_UPGRADE));
    // Recording stays stopped; the program ends half a second later.
    QCOMPARE(DalSimJournalCount("DalEncrStart"), 0);
    // QTRY_COMPARE evaluates its expression again on each try while events are processed, so the
    // newest record has to be fetched anew every time.
    auto lastCode = [] {
        LogRecord last{};
        g_api.m_log->log_last(&last);
        return int(last.code);
    };
    QTRY_COMPARE(lastCode(), int(LOG_SYSTEM_SHUTDOWN));
}

DVR_TEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
