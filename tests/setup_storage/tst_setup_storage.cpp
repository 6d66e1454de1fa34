// The storage and S.M.A.R.T. pages of a model without eSATA ports: the disk
// rows from the simulated disks, the format and check jobs with their
// progress through the main window, the mirroring question, the settings
// controls and their record fields, the S.M.A.R.T. rows (a removed disk's
// row emptied) and the focus walk.
#include "storagefixture.h"

#include "threadend.h"
#include "tsetupsmart.h"
#include "tsetupstrg.h"
#include "testmain.h"

using namespace storagetest;

// Lets a QList of these disks travel through QVariant, which the addColumn and QFETCH calls of the
// disk row tests need; without the declaration they do not compile.
Q_DECLARE_METATYPE(DalSimDisk)

class TestSetupStorage : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. The row tables below are written for two disk slots, so another
    // slot count stops the run here, and the two casts prove that strg() and smart() will not hand
    // out null pointers.
    void initTestCase()
    {
        m_fx.setUp(QByteArray());
        m_storageBefore = grp<PropDevices>(IDX_PROP_DEVICES, 0)->storage;
        QCOMPARE(m_storageBefore, 2);
        QVERIFY(qobject_cast<TSetupStrg *>(m_fx.m_setup->page(Btn_System_Strg)));
        QVERIFY(qobject_cast<TSetupSmart *>(m_fx.m_setup->page(Btn_System_Smart)));
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    // Runs before every test function and every data row. oneSlotModel sets the slot count to 1;
    // writing the remembered count into both copies here restores it even when that test ended
    // early at a failed check.
    void init()
    {
        m_fx.closeSetup();
        for (int copy : {0, 1})
            grp<PropDevices>(IDX_PROP_DEVICES, copy)->storage = m_storageBefore;
    }

    void mirrorCheck_data();
    void mirrorCheck();
    void staleSize();
    void diskRows_data();
    void diskRows();
    void formatWithProgress_data();
    void formatWithProgress();
    void mirrorQuestion_data();
    void mirrorQuestion();
    void checkWithProgress();
    void storageControls_data();
    void storageControls();
    void oneSlotModel();
    void storageFocus();
    void smartText_data();
    void smartText();
    void smartRowsAndRemovedDisk();
    void smartControls_data();
    void smartControls();
    void smartAlarmList();

private:
    // Asks the setup window for the page at each call and casts it. The cast gives null for a page
    // of another class, which initTestCase has already ruled out.
    TSetupStrg *strg() { return qobject_cast<TSetupStrg *>(m_fx.m_setup->page(Btn_System_Strg)); }
    TSetupSmart *smart() { return qobject_cast<TSetupSmart *>(m_fx.m_setup->page(Btn_System_Smart)); }
    StorageFixture m_fx;
    // Slot count read from copy 0 in initTestCase and written back by init() to both copies.
    int m_storageBefore = 0;
};

// ---- the disk rows ----

void TestSetupStorage::mirrorCheck_data()
{
    // Sizes in MB, one per slot. The length of the list matters too, since mirrorCheck passes it
    // on as the number of slots.
    QTest::addColumn<QList<int>>("totals");
    QTest::addColumn<bool>("fits");
    QTest::newRow("both empty") << QList<int>{0, 0} << true;
    QTest::newRow("equal") << QList<int>{1000, 1000} << true;
    // The edge of the allowed difference: 1050 - 1000 = 50 still fits, and the next row's 51 does
    // not.
    QTest::newRow("first 50 MB larger") << QList<int>{1050, 1000} << true;
    QTest::newRow("first 51 MB larger") << QList<int>{1051, 1000} << false;
    // The limit works in one direction. The second disk is 1100 MB larger than the first here and
    // the pair still fits.
    QTest::newRow("second much larger") << QList<int>{900, 2000} << true;
    QTest::newRow("first alone") << QList<int>{1000, 0} << false;
    QTest::newRow("second alone") << QList<int>{0, 1000} << false;
    // Slots pair up as 0 with 1 and 2 with 3. With three slots the third has no partner, so it has
    // to be empty for mirroring to fit, as the next row shows.
    QTest::newRow("third slot filled") << QList<int>{1000, 1000, 1000} << false;
    QTest::newRow("third slot empty") << QList<int>{1000, 1000, 0} << true;
    // Uses every slot, so that the filled sum row which mirrorCheck puts right behind them would
    // be noticed if the pairing ran one row too far.
    QList<int> sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen << 1000;
    QTest::newRow("sixteen pairs") << sixteen << true;
    // Slot 14 keeps its 1000 MB while its partner, slot 15, is now empty: the "first alone" case
    // at the last pair.
    sixteen[15] = 0;
    QTest::newRow("sixteenth empty") << sixteen << false;
}

// Calls the two static helpers of the page's base class on a hand-made record, so neither
// simulated disks nor an open page are needed.
void TestSetupStorage::staleSize()
{
    // A slot that lost its disk keeps its old size but holds no disk.
    TDVRAPI::StrgSummary info;
    // Zeroing leaves the slots without a size and the names terminated, so just the fields set
    // below can influence the result.
    memset(&info, 0, sizeof info);
    qstrncpy(info.row[0].name, TString::textById(Str_Hdd).toUtf8().constData(), 64);
    qstrncpy(info.row[1].name, TString::textById(Str_NoHdd).toUtf8().constData(), 64);
    // Equal sizes would pass the size comparison by themselves (1000 - 1000 = 0), which leaves the
    // missing disk's state text as the reason for the refusal.
    info.row[0].capMb = info.row[1].capMb = 1000;
    QVERIFY(!TSetupStrgBase::mirrorFits(info, 2));
    // A state text that fills its field to the last byte is read no further.
    memset(info.row[1].name, 'x', sizeof info.row[1].name);
    // The field has 64 bytes and no terminator now. The text takes 63 of them, leaving the last
    // byte out as if it were the terminator.
    QCOMPARE(TSetupStrgBase::stateText(info.row[1]), QString(63, QLatin1Char('x')));
    // Cut on a character boundary: a two-byte letter across the end is dropped.
    memset(info.row[1].name, 'a', sizeof info.row[1].name);
    // Bytes 62 and 63 together form one UTF-8 letter. A plain cut after 63 bytes would keep its
    // first half, which decodes to a replacement character; the expected text therefore ends after
    // the 62 whole letters before it.
    info.row[1].name[62] = char(0xc3);
    info.row[1].name[63] = char(0xa9);
    QCOMPARE(TSetupStrgBase::stateText(info.row[1]), QString(62, QLatin1Char('a')));
}

// Builds a storage record from the sizes of the row and asks mirrorFits about it. A size of 0
// stands for a slot without a disk and leaves its name empty.
void TestSetupStorage::mirrorCheck()
{
    QFETCH(QList<int>, totals);
    QFETCH(bool, fits);
    TDVRAPI::StrgSummary info;
    memset(&info, 0, sizeof info);
    // A slot with a size also needs this text: as staleSize shows, a size without the hard disk
    // text does not count as a disk.
    const QByteArray hddText = TString::textById(Str_Hdd).toUtf8();
    for (int i = 0; i < totals.size(); ++i) {
        info.row[i].capMb = totals[i];
        if (totals[i] > 0)
            qstrncpy(info.row[i].name, hddText.constData(), sizeof info.row[i].name);
    }
    // A disk in the sum row (just past the 16 slots) is never read as a slot.
    info.row[16].capMb = 5000;
    // With sixteen slots, a loop running one row too far would meet this 5000 MB disk without a
    // partner and turn the "sixteen pairs" row from true to false.
    qstrncpy(info.row[16].name, hddText.constData(), sizeof info.row[16].name);
    QCOMPARE(TSetupStrgBase::mirrorFits(info, totals.size()), fits);
}

// Lists what the page has to show for a set of disks: one text and one Format state per slot, then
// the total row, the two jobs for the whole storage and the mirroring box.
void TestSetupStorage::diskRows_data()
{
    QTest::addColumn<QList<DalSimDisk>>("disks");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<QStringList>("rows");        // the two state labels
    QTest::addColumn<QList<bool>>("format");      // their Format buttons enabled
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("totalJobs");          // Format all and Run enabled
    QTest::addColumn<bool>("mirrorOk");           // the mirroring box enabled
    const QString nf = TString::textById(Str_NotFormat);
    const QString none = TString::textById(Str_NoHdd);
    // Sizes are shown in GB of 1024 MB and cut after one decimal, not rounded: 512 / 1024 = 0.5
    // and 900 / 1024 = 0.87, shown as 0.8. The unformatted disk adds nothing to the total, and the
    // two disks differ too much for mirroring.
    QTest::newRow("formatted and unformatted")
        << QList<DalSimDisk>{hdd(1000, 900, 512), hdd(500, 0, 0, false)} << false
        << QStringList{"0.5/0.8 GB", nf} << QList<bool>{true, true} << "0.5/0.8 GB" << true << false;
    // A mirrored pair counts once: the total stays at 0.8 GB where two separate disks would give
    // 1800 / 1024 = 1.7. The first Format button serves the pair, so the second is disabled. The
    // 100 MB used are 0.09 GB and show as 0.
    QTest::newRow("mirrored pair") << QList<DalSimDisk>{hdd(1000, 900, 100), hdd(1000, 900, 100)} << true
                                   << QStringList{"0/0.8 GB", "0/0.8 GB"} << QList<bool>{true, false}
                                   << "0/0.8 GB" << true << true;
    // Whole numbers lose their decimal, so 1024 and 2048 MB read 1/2 GB. A disk without a partner
    // leaves the mirroring box disabled.
    QTest::newRow("one disk of two") << QList<DalSimDisk>{hdd(2048, 2048, 1024), noDisk()} << false
                                     << QStringList{"1/2 GB", none} << QList<bool>{true, false} << "1/2 GB"
                                     << true << false;
    // Two empty slots count as a fitting pair, as in mirrorCheck, so the mirroring box stays
    // enabled although there is nothing to format or check.
    QTest::newRow("no disk") << QList<DalSimDisk>{noDisk(), noDisk()} << false << QStringList{none, none}
                             << QList<bool>{false, false} << none << false << true;
    // An unformatted disk is still a disk: it adds 0/0 GB to the total, but Format, Format all and
    // Run are enabled for it.
    QTest::newRow("only unformatted") << QList<DalSimDisk>{hdd(1000, 0, 0, false), noDisk()} << false
                                      << QStringList{nf, none} << QList<bool>{true, false} << "0/0 GB" << true
                                      << false;
    // An optical drive fills a slot without being a hard disk. Its row shows the drive's name and
    // cannot be formatted, and it is no partner for mirroring.
    QTest::newRow("optical drive")
        << QList<DalSimDisk>{hdd(1000, 900, 0), optical()} << false
        << QStringList{"0/0.8 GB", TString::textById(Str_CdDvd) + " (TEST DVD-RW)"} << QList<bool>{true, false}
        << "0/0.8 GB" << true << false;
}

// Sets the simulated disks first and opens the page afterwards, then compares the rows, the total
// and the mirroring box with the expectations of the data row.
void TestSetupStorage::diskRows()
{
    QFETCH(QList<DalSimDisk>, disks);
    QFETCH(bool, mirror);
    QFETCH(QStringList, rows);
    QFETCH(QList<bool>, format);
    QFETCH(QString, total);
    QFETCH(bool, totalJobs);
    QFETCH(bool, mirrorOk);
    m_fx.setDisks(disks, mirror);
    m_fx.openPage(Btn_System_Strg);
    TSetupStrg *p = strg();
    QCOMPARE(p->hddNum(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(p->stateLabel(i)->text(), rows[i]);
        QCOMPARE(p->formatButton(i)->isEnabled(), format[i]);
    }
    // The page has widgets for more slots than this unit uses; those from index 2 on must be
    // hidden, not just disabled.
    QVERIFY(p->stateLabel(2)->isHidden());
    QVERIFY(p->formatButton(3)->isHidden());
    QCOMPARE(p->totalLabel()->text(), total);
    QCOMPARE(p->formatAllButton()->isEnabled(), totalJobs);
    QCOMPARE(p->runButton()->isEnabled(), totalJobs);
    QVERIFY(p->mirrorBox()->isVisible());
    QCOMPARE(p->mirrorBox()->isEnabled(), mirrorOk);
    QCOMPARE(p->mirrorBox()->isChecked(), mirror);
    // The tag of the data row goes into the picture's name, so the rows do not overwrite one
    // another's pictures.
    saveShot(m_fx.m_setup, QStringLiteral("storage-%1").arg(QTest::currentDataTag()));
}

// ---- jobs ----

void TestSetupStorage::formatWithProgress_data()
{
    // Values 0 and 1 are the Format buttons of the slots, 2 is Format all.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("mirrored");
    // The arguments as the simulated library notes them down: a disk index, or -1 for all disks,
    // and the mirroring state, which a plain format leaves as it was.
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("progress");
    QTest::newRow("second disk") << 1 << false << "disk:1 mirror:0" << "Format HDD2... 50%";
    QTest::newRow("first disk, mirrored") << 0 << true << "disk:0 mirror:1" << "Format HDD1... 50%";
    QTest::newRow("all disks") << 2 << false << "disk:-1 mirror:0" << "Format All... 50%";
    QTest::newRow("all disks, mirrored") << 2 << true << "disk:-1 mirror:1" << "Format All... 50%";
}

// Follows one format from the click to the end: the question, the page's sg_action, the library
// call, the status window with its progress, and the labels after the remount.
void TestSetupStorage::formatWithProgress()
{
    QFETCH(int, button);
    QFETCH(bool, mirrored);
    QFETCH(QString, call);
    QFETCH(QString, progress);
    // Both disks start out different from the expected end: the first has 600 MB in use and the
    // second is unformatted. A label reading 0/8 GB can therefore only come from the format.
    m_fx.setDisks({hdd(10240, 9000, 600), hdd(10240, 0, 0, false)}, mirrored);
    m_fx.openPage(Btn_System_Strg);
    // The page refreshes the disk state shortly after it shows; a user's
    // format comes after that.
    QTest::qWait(800);
    m_fx.settle();
    TSetupStrg *p = strg();
    TButton *b = button == 2 ? p->formatAllButton() : p->formatButton(button);
    // A disabled button fails here, where the cause is plain, instead of at the missing question
    // below.
    QVERIFY(b->isEnabled());

    // Cancelling asks nothing of the library.
    DalSimClearJournal();
    b->click();
    QCOMPARE(g_msgWnd->title(), TString::textById(Str_Format));
    QCOMPARE(g_msgWnd->text(), TString::textById(Str_AreYouSure) + "?");
    m_fx.answer(MsgBtn_Cancel);
    QCOMPARE(DalSimJournalCount("DalEncrFormatSd"), 0);

    // Created after the cancelled round, so the one action counted below belongs to the OK.
    QSignalSpy actions(p, SIGNAL(sg_action(int,int,int)));
    b->click();
    m_fx.answer(MsgBtn_Ok);
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions[0][0].toInt(), int(Act_FormatStrg));
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalEncrFormatSd")), call);
    // The library's answer comes from its own thread.
    m_fx.settle();
    QTRY_VERIFY(g_statusWnd->isVisible());
    QCOMPARE(g_statusWnd->title(), TString::textById(Str_Format2));

    // Gathers the progress texts of seven ticks, and of up to five more while the wanted one is
    // missing, so twelve at most. The 50% step may stand anywhere in the list.
    QStringList seen = m_fx.tick(7);
    // A loaded machine may deliver a step a tick late.
    for (int extra = 0; extra < 5 && !seen.contains(progress); ++extra)
        seen += m_fx.tick(1);
    QVERIFY2(seen.contains(progress), qPrintable(seen.join(" / ")));
    // Zero means that the simulated library has no disk job running any more.
    QCOMPARE(DalSimDiskJob(), 0);
    // The remount reaches the page: the formatted disks are empty now.
    if (call.startsWith("disk:1") || call.startsWith("disk:-1"))
        QCOMPARE(p->stateLabel(1)->text(), QStringLiteral("0/8 GB"));
    // The prefix "disk:-1" does not begin with "disk:1", so the three cases stay apart. For the
    // mirrored format of the first disk just this label is compared.
    if (call.startsWith("disk:0") || call.startsWith("disk:-1"))
        QCOMPARE(p->stateLabel(0)->text(), QStringLiteral("0/8 GB"));
    QTRY_VERIFY(!g_statusWnd->isVisible());
}

// Covers both directions of the mirroring box with both answers. boxAfter is the state expected
// once the question is answered.
void TestSetupStorage::mirrorQuestion_data()
{
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<int>("reply");
    QTest::addColumn<QString>("call");   // empty: none
    QTest::addColumn<bool>("boxAfter");
    // Disk -2 marks the change of layout, unlike the -1 of Format all. The mirror value is the
    // state asked for, not the present one: 1 for a pair that is not mirrored yet.
    QTest::newRow("switch on") << false << int(MsgBtn_Ok) << "disk:-2 mirror:1" << true;
    QTest::newRow("switch off") << true << int(MsgBtn_Ok) << "disk:-2 mirror:0" << false;
    QTest::newRow("cancel on") << false << int(MsgBtn_Cancel) << "" << false;
    QTest::newRow("cancel off") << true << int(MsgBtn_Cancel) << "" << true;
}

// Changing the layout means formatting, so the box asks first. The library may be called after OK
// alone, and after Cancel the box has to show the old state again.
void TestSetupStorage::mirrorQuestion()
{
    QFETCH(bool, mirrored);
    QFETCH(int, reply);
    QFETCH(QString, call);
    QFETCH(bool, boxAfter);
    // Equal disks, since the box would be disabled for a pair that does not fit.
    m_fx.setDisks({hdd(1000, 900, 100), hdd(1000, 900, 100)}, mirrored);
    m_fx.openPage(Btn_System_Strg);
    TSetupStrg *p = strg();
    QVERIFY(p->mirrorBox()->isEnabled());
    DalSimClearJournal();
    p->mirrorBox()->click();
    QCOMPARE(g_msgWnd->text(), TString::textById(Str_NeedToFormatContinue) + "?");
    m_fx.answer(reply);
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalEncrFormatSd")), call);
    QCOMPARE(p->mirrorBox()->isChecked(), boxAfter);
    // A cancelled question starts no job, so there is no progress or new layout to look at in
    // those rows.
    if (!call.isEmpty()) {
        m_fx.tick(7);
        // The disks come back in the new layout and the page shows it.
        QCOMPARE(p->mirrorBox()->isChecked(), boxAfter);
        // A mirrored pair is formatted through its first disk, so the second button has to be the
        // opposite of the box. This shows that the rows were rebuilt from the new layout, not just
        // the box.
        QCOMPARE(p->formatButton(1)->isEnabled(), !boxAfter);
        QTRY_VERIFY(!g_statusWnd->isVisible());
    }
}

// Runs the disk check from its question to 100%. In contrast to the format, the status window is
// expected right after the answer, without settling first.
void TestSetupStorage::checkWithProgress()
{
    m_fx.setDisks({hdd(1000, 900, 100), hdd(1000, 900, 100)}, false);
    m_fx.openPage(Btn_System_Strg);
    TSetupStrg *p = strg();
    DalSimClearJournal();
    p->runButton()->click();
    QCOMPARE(g_msgWnd->title(), TString::textById(Str_HddCheck));
    QCOMPARE(g_msgWnd->text(), TString::textById(Str_RecordWillStop) + ".  " + TString::textById(Str_Continue)
                                   + "?");
    m_fx.answer(MsgBtn_Ok);
    QCOMPARE(DalSimJournalCount("DalEncrFsckSd"), 1);
    QCOMPARE(g_statusWnd->title(), TString::textById(Str_HddCheck));
    const QStringList seen = m_fx.tick(7);
    QVERIFY2(seen.contains("HDD Check... 100%"), qPrintable(seen.join(" / ")));
    QCOMPARE(DalSimDiskJob(), 0);
}

// ---- settings ----

void TestSetupStorage::storageControls_data()
{
    // The name picks both the record field and the widget in storageControls, so a new control
    // needs a branch for each there.
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("value");     // combo index; ignored for boxes
    QTest::addColumn<int>("after");
    QTest::newRow("overwrite on") << "overwrite" << 0 << 0 << 1;
    QTest::newRow("overwrite off") << "overwrite" << 1 << 0 << 0;
    // Any value other than 0 counts as checked. Starting from 7, one click switches the box off
    // and stores 0.
    QTest::newRow("overwrite odd value") << "overwrite" << 7 << 0 << 0;
    QTest::newRow("alarm of disk 1") << "alarm0" << 0 << 0 << 1;
    QTest::newRow("alarm of disk 2 off") << "alarm1" << 1 << 0 << 0;
    // The combo's index is stored as it is, so entry 8 gives 8 in the record.
    QTest::newRow("auto deletion 2 weeks") << "autodelete" << 0 << 8 << 8;
    QTest::newRow("alarm out") << "alarm_type" << 0 << 2 << 2;
}

// Changes one control, checks its field in the edit copy (0), applies it to the working copy (1)
// and finally goes back to the defaults.
void TestSetupStorage::storageControls()
{
    QFETCH(QString, control);
    QFETCH(int, before);
    QFETCH(int, value);
    QFETCH(int, after);
    PropStorage *st = grp<PropStorage>(IDX_PROP_STORAGE, 0);
    // Points into the live record, so the same pointer sets the starting value before the page
    // opens and reads the result after the click.
    int *field = control == "overwrite" ? &st->overwrite
               : control == "alarm0" ? &st->alarm[0]
               : control == "alarm1" ? &st->alarm[1]
               : control == "autodelete" ? &st->autodelete : &st->alarm_type;
    *field = before;
    m_fx.openPage(Btn_System_Strg);
    // "alarm_type" begins like the boxes but is a combo, so the branch below excludes it;
    // otherwise its last letter would convert to 0 and the box of disk 1 would be clicked.
    TSetupStrg *p = strg();
    if (control == "overwrite")
        p->overwriteBox()->click();
    else if (control.startsWith("alarm") && control != "alarm_type")
        p->alarmBox(control.right(1).toInt())->click();
    else
        (control == "autodelete" ? p->autoDeleteCombo() : p->alarmOutCombo())->setCurrentIndex(value);
    QCOMPARE(*field, after);
    // The working copy waits for Apply; Apply brings the group over.
    const int mirrorBefore = st->mirror;
    p->applyButton()->click();
    // Apply works in the setup thread. The thread has to be finished before the copies are
    // compared, and the events it queued are handled in the next step.
    QTRY_VERIFY_WITH_TIMEOUT(threadEnded(m_fx.m_main->m_setupTh) && !m_fx.m_main->m_setupTh->isBusy(), 10000);
    QCoreApplication::processEvents();
    const PropStorage *work = grp<PropStorage>(IDX_PROP_STORAGE, 1);
    // Compares the whole group byte by byte, so a field other than the one changed cannot be
    // missed by Apply unnoticed.
    QCOMPARE(memcmp(work, st, sizeof *st), 0);
    QCOMPARE(st->mirror, mirrorBefore);

    // Default brings back the factory values and shows them.
    p->defaultButton()->click();
    // The factory values are not written down here: the widgets are compared with the record that
    // Default has just filled.
    QCOMPARE(p->overwriteBox()->isChecked(), st->overwrite != 0);
    QCOMPARE(p->autoDeleteCombo()->currentIndex(), st->autodelete);
    QCOMPARE(p->alarmOutCombo()->currentIndex(), st->alarm_type);
}

// A unit with one slot has nothing to mirror, so the mirroring box and the second slot's controls
// vanish and the layout closes up. The count is changed before the page opens; init() puts it
// back.
void TestSetupStorage::oneSlotModel()
{
    grp<PropDevices>(IDX_PROP_DEVICES, 0)->storage = 1;
    m_fx.setDisks({hdd(1000, 900, 100), noDisk()}, false);
    m_fx.openPage(Btn_System_Strg);
    TSetupStrg *p = strg();
    QCOMPARE(p->hddNum(), 1);
    QVERIFY(p->mirrorBox()->isHidden());
    QVERIFY(p->formatButton(1)->isHidden());
    QVERIFY(p->alarmBox(1)->isHidden());
    // Auto deletion follows the overwrite row directly.
    const int R = g_res->metric(MET_ROW_H);
    // One row height plus a scaled gap of 5 is the distance between neighbouring rows; a hole left
    // by the hidden mirroring box would make it larger.
    QCOMPARE(p->autoDeleteCombo()->y(), p->overwriteBox()->y() + R + g_res->scaled(5));
    // The mirroring box is not in the walk.
    QCOMPARE(walk(p->pageFocus(), p->overwriteBox(), Qt::Key_Down), p->autoDeleteCombo());
    QCOMPARE(walk(p->pageFocus(), p->autoDeleteCombo(), Qt::Key_Up), p->overwriteBox());
}

// Walks the page's focus table with the arrow keys, then sends real keys to the page. The mirrored
// pair is chosen because it has a disabled Format button in the middle of the path.
void TestSetupStorage::storageFocus()
{
    m_fx.setDisks({hdd(1000, 900, 100), hdd(1000, 900, 100)}, true);
    m_fx.openPage(Btn_System_Strg);
    TSetupStrg *p = strg();
    const QVector<TFocusLink> &t = p->pageFocus();
    // Pins the size of the table, so that a link added or lost is noticed even where no walk below
    // passes it.
    QCOMPARE(t.size(), 30);
    // These two buttons belong to the setup window, not to the page: the focus leaves the page
    // through them.
    QWidget *pageBtn = m_fx.m_setup->button(Btn_System_Strg);
    QWidget *tab = m_fx.m_setup->button(Btn_System);
    QCOMPARE(walk(t, pageBtn, Qt::Key_Right), p->overwriteBox());
    QCOMPARE(walk(t, p->formatButton(0), Qt::Key_Up), tab);
    // The second disk of the mirrored pair is passed over.
    QCOMPARE(walk(t, p->formatButton(0), Qt::Key_Down), p->formatAllButton());
    QCOMPARE(walk(t, p->formatButton(0), Qt::Key_Left), pageBtn);
    QCOMPARE(walk(t, p->autoDeleteCombo(), Qt::Key_Down), p->alarmBox(0));
    QCOMPARE(walk(t, p->alarmBox(0), Qt::Key_Right), p->alarmBox(1));
    QCOMPARE(walk(t, p->alarmBox(1), Qt::Key_Right), pageBtn);
    QCOMPARE(walk(t, p->alarmBox(1), Qt::Key_Down), p->alarmOutCombo());
    QCOMPARE(walk(t, p->alarmBox(1), Qt::Key_Up), p->autoDeleteCombo());
    QCOMPARE(walk(t, p->alarmOutCombo(), Qt::Key_Down), p->applyButton());
    QCOMPARE(walk(t, p->applyButton(), Qt::Key_Up), p->alarmOutCombo());

    // Keys: Enter on a Format button asks; Escape answers nothing here.
    p->formatButton(0)->setFocus(Qt::OtherFocusReason);
    // The key goes to the page, not to the button; the page has to pass it on to the control in
    // focus.
    sendKey(p, Qt::Key_Enter);
    QTRY_VERIFY(g_msgWnd->isVisible());
    QCOMPARE(g_msgWnd->title(), TString::textById(Str_Format));
    m_fx.answer(MsgBtn_Cancel);
    // Nothing focused: an arrow goes to HDD Overwrite.
    QWidget *other = m_fx.m_setup->button(Btn_Ok);
    other->clearFocus();
    // Qt reports a focus widget for the active window only, so the window is activated before the
    // page itself takes the focus and the result is read.
    QApplication::setActiveWindow(p->window());
    p->setFocus();
    sendKey(p, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), p->overwriteBox());
}

// ---- S.M.A.R.T. ----

void TestSetupStorage::smartText_data()
{
    QTest::addColumn<int>("temp");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("realloc");
    QTest::addColumn<QStringList>("texts");
    // The degree sign is built from its code, so the encoding of the source file plays no part.
    const QString deg = QString(QChar(0xb0));
    // Fahrenheit is worked out in whole numbers: 41 * 9 = 369, 369 / 5 = 73, plus 32 gives 105.
    // The hours become days cut after one decimal: 100 / 24 = 4.16, shown as 4.1.
    QTest::newRow("41 degrees, 100 hours") << 41 << 100 << 0
                                           << QStringList{"1 / 12", "41" + deg + "C (105" + deg + "F)", "3 / Ok", "4.1"};
    // Below zero: -45 / 5 = -9, plus 32 gives 23. The value 1 in the third column turns Ok into
    // Error while the sector count stays 3.
    QTest::newRow("-5 degrees, 36 hours") << -5 << 36 << 1
                                          << QStringList{"1 / 12", "-5" + deg + "C (23" + deg + "F)", "3 / Error", "1.5"};
    // Fahrenheit is cut toward zero: -63 / 5 = -12.6 becomes -12.
    QTest::newRow("-7 degrees, 24 hours") << -7 << 24 << 0
                                          << QStringList{"1 / 12", "-7" + deg + "C (20" + deg + "F)", "3 / Ok", "1"};
    // A temperature of 0 is shown like any other reading, as 32 F, and 48 / 24 gives a plain 2
    // without a decimal.
    QTest::newRow("0 hours, 48 hours") << 0 << 48 << 0
                                       << QStringList{"1 / 12", "0" + deg + "C (32" + deg + "F)", "3 / Ok", "2"};
    QTest::newRow("no hours") << 55 << 0 << 0
                              << QStringList{"1 / 12", "55" + deg + "C (131" + deg + "F)", "3 / Ok", "0"};
}

// Fills four bare labels from a hand-made table in which slot 3 alone is valid. The columns are
// errors of total checks, temperature, bad sectors with their state, and days of operation.
void TestSetupStorage::smartText()
{
    QFETCH(int, temp);
    QFETCH(int, hours);
    QFETCH(int, realloc);
    QFETCH(QStringList, texts);
    TDVRAPI::SmartTable t;
    memset(&t, 0, sizeof t);
    t.valid[3] = 1;
    t.errors[3] = 1;
    t.total[3] = 12;
    t.temp[3] = temp;
    t.badSectors[3] = 3;
    t.further[3] = realloc;
    t.hours[3] = hours;
    QLabel l[4];
    QLabel *row[4] = {&l[0], &l[1], &l[2], &l[3]};
    TSetupSmartBase::fillRow(row, t, 3);
    for (int c = 0; c < 4; ++c)
        QCOMPARE(l[c].text(), texts[c]);
    // An invalid slot, or none, leaves the row as it was.
    for (int slot : {2, -1, 16}) {
        // Slot 2 lies inside the table but is not marked valid, while -1 and 16 lie outside it, so
        // the range has to be checked before the table is read.
        TSetupSmartBase::fillRow(row, t, slot);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(l[c].text(), texts[c]);
    }
}

// Follows the status rows over three shows of the page: with two disks, with the second one
// pulled, and with S.M.A.R.T. switched off.
void TestSetupStorage::smartRowsAndRemovedDisk()
{
    DalSimDisk a = hdd(1000, 900, 100), b = hdd(1000, 900, 100);
    a.temp = 41;
    a.hours = 100;
    b.temp = 38;
    b.errors = 2;
    b.tests = 20;
    m_fx.setDisks({a, b}, false);
    // Must be on before the page opens: the last part of this test shows that nothing is asked
    // while it is off.
    grp<PropSmart>(IDX_PROP_SMART, 0)->on = 1;
    m_fx.openPage(Btn_System_Smart);
    TSetupSmart *p = smart();
    QCOMPARE(p->statusRows(), 3);
    QVERIFY(p->statusLabel(1, 0)->isVisible());
    // Three rows of labels exist, but a unit with two slots shows two of them.
    QVERIFY(p->statusLabel(2, 0)->isHidden());
    // The status is asked for half a second after the show.
    QVERIFY(p->statusLabel(0, 1)->text().isEmpty());
    // Waits for the first status. The labels after it are compared directly, because they are
    // filled from the same answer.
    QTRY_COMPARE(p->statusLabel(0, 1)->text(), QString("41%1C (105%1F)").arg(QChar(0xb0)));
    QCOMPARE(p->statusLabel(0, 3)->text(), QStringLiteral("4.1"));
    QCOMPARE(p->statusLabel(1, 0)->text(), QStringLiteral("2 / 20"));
    saveShot(m_fx.m_setup, QStringLiteral("smart"));

    // The second disk is taken out and the first runs warmer: at the next
    // status the first row follows and the second keeps its disk's last
    // values.
    const QStringList second = {p->statusLabel(1, 0)->text(), p->statusLabel(1, 1)->text(),
                                p->statusLabel(1, 2)->text(), p->statusLabel(1, 3)->text()};
    // After the pull, the first disk's present state is fetched and only its temperature changed,
    // so nothing else the simulator holds for it is overwritten.
    DalSimPullDisk(1);
    a = DalSimDiskState(0);
    a.temp = 45;
    DalSimSetDisk(0, a);
    m_fx.settle();
    m_fx.reshow(Btn_System_Smart);
    // 45 * 9 / 5 + 32 = 113. Seeing the new value proves that a fresh status has arrived; without
    // that, the unchanged second row below would prove nothing.
    QTRY_COMPARE(p->statusLabel(0, 1)->text(), QString("45%1C (113%1F)").arg(QChar(0xb0)));
    QCOMPARE(p->statusLabel(0, 0)->text(), QStringLiteral("0 / 12"));
    for (int c = 0; c < 4; ++c)
        QCOMPARE(p->statusLabel(1, c)->text(), second[c]);
    // Makes sure that the remembered row held real values, so the comparison above was not one of
    // empty texts.
    QCOMPARE(second[0], QStringLiteral("2 / 20"));

    // With S.M.A.R.T. off nothing is asked and the rows stay.
    grp<PropSmart>(IDX_PROP_SMART, 0)->on = 0;
    DalSimClearJournal();
    m_fx.reshow(Btn_System_Smart);
    // Longer than the half second between the show and the request, so a request would have
    // reached the journal by now.
    QTest::qWait(700);
    QCOMPARE(DalSimJournalCount("DalEncrGetSmart"), 0);
    QCOMPARE(p->statusLabel(0, 0)->text(), QStringLiteral("0 / 12"));
}

void TestSetupStorage::smartControls_data()
{
    // The combo's number is also the place of its field in the array in smartControls.
    QTest::addColumn<int>("combo");
    QTest::addColumn<int>("index");
    QTest::newRow("check day") << 0 << 3;
    QTest::newRow("boot message") << 1 << 6;
    QTest::newRow("check time") << 2 << 5;
    QTest::newRow("limit") << 3 << 9;
    QTest::newRow("alarm out") << 4 << 1;
}

void TestSetupStorage::smartControls()
{
    QFETCH(int, combo);
    QFETCH(int, index);
    PropSmart *sm = grp<PropSmart>(IDX_PROP_SMART, 0);
    // Starts from factory values and then switches S.M.A.R.T. on, since the combos are disabled
    // while it is off.
    g_config->setdefault(IDX_PROP_SMART);
    sm->on = 1;
    m_fx.openPage(Btn_System_Smart);
    TSetupSmart *p = smart();
    p->combo(combo)->setCurrentIndex(index);
    // The order has to match the numbering of combo(): 0 day, 1 error count, 2 time, 3 temperature
    // limit, 4 alarm output.
    int *fields[5] = {&sm->day, &sm->errorcnt, &sm->time, &sm->heat, &sm->alarm};
    QCOMPARE(*fields[combo], index);
    if (combo == 3)
        QCOMPARE(p->combo(3)->currentText(), QString("55%1C (131%1F)").arg(QChar(0xb0)));

    // Off disables the combos and keeps their values; Default brings the
    // factory values and the state that goes with them.
    p->onBox()->click();
    QCOMPARE(sm->on, 0);
    for (int k = 0; k < 5; ++k)
        QVERIFY(!p->combo(k)->isEnabled());
    QCOMPARE(*fields[combo], index);
    p->onBox()->click();
    QCOMPARE(sm->on, 1);
    QVERIFY(p->combo(combo)->isEnabled());
    p->defaultButton()->click();
    PropSmart factory;
    // Taken after Default has filled the record, so the page is checked against whatever the
    // factory values are, including S.M.A.R.T. being on or off.
    memcpy(&factory, sm, sizeof factory);
    QCOMPARE(p->onBox()->isChecked(), factory.on != 0);
    QCOMPARE(p->combo(combo)->currentIndex(), *fields[combo]);
    QCOMPARE(p->combo(0)->isEnabled(), factory.on != 0);
}

// Changes the device description of the working copy and lets evtLanguage() rebuild the list of
// alarm outputs. init() restores just the slot count, so this test saves the description and puts
// it back itself.
void TestSetupStorage::smartAlarmList()
{
    PropDevices *dev = grp<PropDevices>(IDX_PROP_DEVICES, 1);
    const PropDevices saved = *dev;
    // Four relays give four entries marked (R), and the buzzer follows as the fifth.
    dev->alarms_relay = 4;
    dev->alarmouts = 7;
    TSetupSmart *p = smart();
    p->evtLanguage();
    QStringList items;
    for (int i = 0; i < p->combo(4)->count(); ++i)
        items << p->combo(4)->itemText(i);
    const QString a = TString::textById(Str_Alarm);
    QCOMPARE(items, (QStringList{a + "1(R)", a + "2(R)", a + "3(R)", a + "4(R)", TString::textById(Str_Buzzer)}));
    // More relays than outputs, from a broken description: only the outputs.
    dev->alarms_relay = 9;
    dev->alarmouts = 5;
    p->evtLanguage();
    // Two relays and the buzzer remain with alarmouts at 5, although alarms_relay says 9.
    QCOMPARE(p->combo(4)->count(), 3);
    QCOMPARE(p->combo(4)->itemText(1), a + "2(R)");
    *dev = saved;
    // Rebuilds the list once more, so that the combo agrees with the restored description.
    p->evtLanguage();
}

// Supplies the program's main function. The .moc file included after it is needed because a class
// with Q_OBJECT is defined in this .cpp file.
DVR_TEST_MAIN(TestSetupStorage)
#include "tst_setup_storage.moc"
