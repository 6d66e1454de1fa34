// The storage and S.M.A.R.T. pages of a model with two eSATA ports (a
// scenario of the simulated board): sixteen disk slots in three columns,
// jobs on the disks behind the ports, slots past the model's disabled, the
// focus walk over the grid, the S.M.A.R.T. rows of the internal disks and
// the pop-up with the disks behind each port.
#include "storagefixture.h"

#include "tsetupsmartesata.h"
#include "tsetupsmartinfo.h"
#include "tsetupstrgesata.h"
#include "testmain.h"

using namespace storagetest;

namespace {

// Two ports; slot 4 (first disk of eSATA1) unformatted, slots 5 and 11
// empty.  The board's disks run 36 degrees plus their slot number.
const char kScenario[] = "[board]\nesata=2\n[storage]\nunformatted=4\nempty=5,11\n";

QString degrees(int c, int f)
{
    return QString("%1%3C (%2%3F)").arg(c).arg(f).arg(QChar(0xb0));
}

} // namespace

class TestSetupEsata : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_fx.setUp(QByteArray(kScenario));
        QCOMPARE(DalSimDiskCount(), 16);
        QCOMPARE(grp<PropDevices>(IDX_PROP_DEVICES, 1)->storage, 16);
        QVERIFY(m_fx.m_setup->esata());
        QVERIFY(qobject_cast<TSetupStrgEsata *>(m_fx.m_setup->page(Btn_System_Strg)));
        QVERIFY(qobject_cast<TSetupSmartEsata *>(m_fx.m_setup->page(Btn_System_Smart)));
        for (int i = 0; i < 16; ++i)
            m_disks << DalSimDiskState(i);
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    void init()
    {
        m_fx.closeSetup();
        for (int copy : {0, 1})
            grp<PropDevices>(IDX_PROP_DEVICES, copy)->storage = 16;
        DalSimSetMirror(false);
        m_fx.setDisks(m_disks, false);
    }

    void diskRows();
    void formatBehindPorts_data();
    void formatBehindPorts();
    void slotsPastTheModel();
    void totalRow();
    void gridFocus();
    void smartRows();
    void smartPopup();
    void smartPopupKeysAndLeaving();

private:
    TSetupStrgEsata *strg() { return qobject_cast<TSetupStrgEsata *>(m_fx.m_setup->page(Btn_System_Strg)); }
    TSetupSmartEsata *smart() { return qobject_cast<TSetupSmartEsata *>(m_fx.m_setup->page(Btn_System_Smart)); }
    // Opens the storage page and waits for its summary (100 ms after the show).
    TSetupStrgEsata *openStrg()
    {
        TSetupStrgEsata *p = strg();
        QSignalSpy asked(p, SIGNAL(sg_action(int,int,int)));
        m_fx.openPage(Btn_System_Strg);
        [&asked] {
            QTRY_VERIFY(!asked.isEmpty());
            QCOMPARE(asked[0][0].toInt(), int(Act_InfoStrg));
        }();
        return p;
    }
    StorageFixture m_fx;
    QList<DalSimDisk> m_disks;
};

void TestSetupEsata::diskRows()
{
    TSetupStrgEsata *p = openStrg();
    QCOMPARE(p->slotCount(), 16);
    const QString nf = TString::textById(Str_NotFormat);
    QCOMPARE(p->stateLabel(4)->text(), nf);
    QVERIFY(p->formatButton(4)->isEnabled());
    QCOMPARE(p->stateLabel(5)->text(), TString::textById(Str_NoHdd));
    QVERIFY(!p->formatButton(5)->isEnabled());
    // A 1 TB disk of the board: 2 GiB less of file system, a quarter used.
    QCOMPARE(p->stateLabel(15)->text(), QStringLiteral("232.3/929.3 GB"));
    for (int i = 0; i < 16; ++i) {
        QVERIFY(p->alarmBox(i)->isVisible());
        QVERIFY(p->alarmBox(i)->isEnabled());
    }
    QVERIFY(p->mirrorBox()->isVisible());
    // Slot 5 is empty beside a disk in slot 4: no mirroring.
    QVERIFY(!p->mirrorBox()->isEnabled());
    QVERIFY(p->totalLabel()->text().startsWith(TString::textById(Str_Hdd) + " "));
    saveShot(m_fx.m_setup, QStringLiteral("storage-esata"));
}

void TestSetupEsata::formatBehindPorts_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("progress");
    QTest::newRow("first of eSATA1") << 4 << "disk:4 mirror:0" << "Format HDD5... 75%";
    QTest::newRow("last of eSATA2") << 15 << "disk:15 mirror:0" << "Format HDD16... 75%";
    QTest::newRow("all") << 16 << "disk:-1 mirror:0" << "Format All... 75%";
}

void TestSetupEsata::formatBehindPorts()
{
    QFETCH(int, slot);
    QFETCH(QString, call);
    QFETCH(QString, progress);
    TSetupStrgEsata *p = openStrg();
    TButton *b = slot == 16 ? p->formatAllButton() : p->formatButton(slot);
    b->click();
    m_fx.answer(MsgBtn_Ok);
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalEncrFormatSd")), call);
    const QStringList seen = m_fx.tick(7);
    QVERIFY2(seen.contains(progress), qPrintable(seen.join(" / ")));
    QCOMPARE(DalSimDiskJob(), 0);
    // The disk is formatted and empty; the page shows it.
    const int shown = slot == 16 ? 4 : slot;
    QCOMPARE(p->stateLabel(shown)->text(), QStringLiteral("0/929.3 GB"));
    QVERIFY(p->runButton()->isEnabled());
    QTRY_VERIFY(!g_statusWnd->isVisible());
}

void TestSetupEsata::slotsPastTheModel()
{
    // A description of ten slots (one port): the second port's rows take no
    // job and raise no alarm.
    grp<PropDevices>(IDX_PROP_DEVICES, 0)->storage = 10;
    PropStorage *st = grp<PropStorage>(IDX_PROP_STORAGE, 0);
    st->alarm[12] = 1;
    TSetupStrgEsata *p = openStrg();
    for (int i = 10; i < 16; ++i) {
        QVERIFY(p->stateLabel(i)->text().isEmpty());
        QVERIFY(!p->formatButton(i)->isEnabled());
        QVERIFY(!p->alarmBox(i)->isEnabled());
        QVERIFY(!p->alarmBox(i)->isChecked());
    }
    QVERIFY(p->formatButton(9)->isEnabled());
    // Right from the first port's rows skips the disabled column.
    QCOMPARE(walk(p->pageFocus(), p->formatButton(6), Qt::Key_Right), m_fx.m_setup->button(Btn_System_Strg));
    st->alarm[12] = 0;
}

void TestSetupEsata::totalRow()
{
    QList<DalSimDisk> unformatted;
    for (int i = 0; i < 16; ++i)
        unformatted << (i < 3 ? hdd(10240, 0, 0, false) : noDisk());
    m_fx.setDisks(unformatted, false);
    TSetupStrgEsata *p = openStrg();
    QCOMPARE(p->totalLabel()->text(), TString::textById(Str_NotFormat) + " 0 GB");
    QVERIFY(p->formatAllButton()->isEnabled());
    QVERIFY(!p->runButton()->isEnabled());
    QWidget *pageBtn = m_fx.m_setup->button(Btn_System_Strg);
    QCOMPARE(walk(p->pageFocus(), pageBtn, Qt::Key_Right), p->formatButton(0));

    // No disk at all: Total says so, both jobs are off, and the page
    // buttons lead to HDD Overwrite until the next show.
    QList<DalSimDisk> none;
    for (int i = 0; i < 16; ++i)
        none << noDisk();
    m_fx.setDisks(none, false);
    QCOMPARE(p->totalLabel()->text(), TString::textById(Str_NoHdd));
    QVERIFY(!p->formatAllButton()->isEnabled());
    QVERIFY(!p->runButton()->isEnabled());
    QCOMPARE(walk(p->pageFocus(), pageBtn, Qt::Key_Right), p->overwriteBox());
    QCOMPARE(walk(p->pageFocus(), pageBtn, Qt::Key_Left), p->overwriteBox());
}

void TestSetupEsata::gridFocus()
{
    TSetupStrgEsata *p = openStrg();
    const QVector<TFocusLink> &t = p->pageFocus();
    QCOMPARE(t.size(), 54);
    QWidget *pageBtn = m_fx.m_setup->button(Btn_System_Strg);
    QWidget *tab = m_fx.m_setup->button(Btn_System);
    struct Move {
        QWidget *from;
        int key;
        QWidget *to;
    };
    const Move moves[] = {
        {pageBtn, Qt::Key_Right, p->formatButton(0)},
        {p->formatButton(0), Qt::Key_Up, tab},
        {p->formatButton(0), Qt::Key_Right, p->formatButton(4)},
        {p->formatButton(0), Qt::Key_Left, pageBtn},
        {p->formatButton(3), Qt::Key_Down, p->formatAllButton()},
        // Slot 5 is empty: down from slot 4 goes on to slot 6.
        {p->formatButton(4), Qt::Key_Down, p->formatButton(6)},
        {p->formatButton(9), Qt::Key_Left, p->formatButton(3)},
        {p->formatButton(12), Qt::Key_Left, p->formatButton(6)},
        {p->formatButton(12), Qt::Key_Right, pageBtn},
        {p->formatAllButton(), Qt::Key_Up, p->formatButton(15)},
        {p->autoDeleteCombo(), Qt::Key_Down, p->alarmBox(0)},
        {p->alarmBox(3), Qt::Key_Right, pageBtn},
        {p->alarmBox(2), Qt::Key_Down, p->alarmBox(6)},
        {p->alarmBox(9), Qt::Key_Up, p->alarmBox(3)},
        {p->alarmBox(9), Qt::Key_Down, p->alarmBox(15)},
        {p->alarmBox(15), Qt::Key_Down, p->alarmOutCombo()},
        {p->alarmBox(10), Qt::Key_Left, pageBtn},
        {p->alarmOutCombo(), Qt::Key_Up, p->alarmBox(10)},
        {p->applyButton(), Qt::Key_Up, p->alarmOutCombo()},
    };
    for (const Move &m : moves) {
        QWidget *to = walk(t, m.from, m.key);
        QVERIFY2(to == m.to, qPrintable(QString::number(&m - moves)));
    }
    // The jog falls back to HDD Overwrite when nothing is focused.
    QApplication::focusWidget()->clearFocus();
    sendKey(p, JOG_RIGHT_KEY);
    QCOMPARE(QApplication::focusWidget(), p->overwriteBox());
}

void TestSetupEsata::smartRows()
{
    grp<PropSmart>(IDX_PROP_SMART, 0)->on = 1;
    m_fx.openPage(Btn_System_Smart);
    TSetupSmartEsata *p = smart();
    QCOMPARE(p->statusRows(), 4);
    QTRY_COMPARE(p->statusLabel(3, 1)->text(), degrees(39, 102));
    QCOMPARE(p->statusLabel(0, 1)->text(), degrees(36, 96));
    // 1500 power-on hours.
    QCOMPARE(p->statusLabel(3, 3)->text(), QStringLiteral("62.5"));
    saveShot(m_fx.m_setup, QStringLiteral("smart-esata"));

    // An internal disk taken out and another running warmer: at the next
    // status the warmer disk's row follows and the row of the one taken
    // out keeps its last values.
    const QString taken = p->statusLabel(2, 1)->text();
    QCOMPARE(taken, degrees(38, 100));
    DalSimPullDisk(2);
    DalSimDisk warmer = DalSimDiskState(3);
    warmer.temp = 45;
    DalSimSetDisk(3, warmer);
    m_fx.settle();
    m_fx.reshow(Btn_System_Smart);
    QTRY_COMPARE(p->statusLabel(3, 1)->text(), degrees(45, 113));
    QCOMPARE(p->statusLabel(2, 1)->text(), taken);
    QVERIFY(!p->statusLabel(2, 0)->text().isEmpty());

    // Off: the eSATA buttons go with the combos.
    p->onBox()->click();
    QVERIFY(!p->esataButton(1)->isEnabled());
    QVERIFY(!p->esataButton(2)->isEnabled());
    QVERIFY(!p->combo(4)->isEnabled());
    p->onBox()->click();
    QVERIFY(p->esataButton(2)->isEnabled());
}

void TestSetupEsata::smartPopup()
{
    grp<PropSmart>(IDX_PROP_SMART, 0)->on = 1;
    m_fx.openPage(Btn_System_Smart);
    TSetupSmartEsata *p = smart();
    TSetupSmartInfo *info = p->infoWnd();
    QTRY_VERIFY(!p->statusLabel(0, 0)->text().isEmpty());

    p->esataButton(2)->click();
    QVERIFY(info->isVisible());
    // The user answers the pop-up once it is the active window.
    QVERIFY(QTest::qWaitForWindowActive(info));
    QCOMPARE(info->title(), TString::textById(Str_Esata2));
    QCOMPARE(info->m_firstDisk, 6);
    // Rows 7..12 show slots 10..15; slot 11 holds no disk.
    QCOMPARE(info->label(0, 1)->text(), degrees(46, 114));
    for (int c = 0; c < 4; ++c)
        QVERIFY(info->label(1, c)->text().isEmpty());
    QCOMPARE(info->label(5, 1)->text(), degrees(51, 123));
    saveShot(info, QStringLiteral("smart-info-esata2"));
    info->okButton()->click();
    QVERIFY(!info->isVisible());
    // The window system gives the setup menu the activation back; the
    // focus is on the button that opened the pop-up.
    QApplication::setActiveWindow(p->window());
    QTRY_COMPARE(QApplication::focusWidget(), p->esataButton(2));

    // eSATA1: slot 4 is not formatted and slot 5 empty, so rows 1 and 2
    // stay empty; slot 6 runs at 42 degrees.
    p->esataButton(1)->click();
    QVERIFY(QTest::qWaitForWindowActive(info));
    QCOMPARE(info->title(), TString::textById(Str_Esata1));
    QVERIFY(info->label(0, 0)->text().isEmpty());
    QVERIFY(info->label(1, 0)->text().isEmpty());
    QCOMPARE(info->label(2, 1)->text(), degrees(42, 107));
    info->okButton()->click();
    QApplication::setActiveWindow(p->window());
    QTRY_COMPARE(QApplication::focusWidget(), p->esataButton(1));
}

void TestSetupEsata::smartPopupKeysAndLeaving()
{
    grp<PropSmart>(IDX_PROP_SMART, 0)->on = 1;
    m_fx.openPage(Btn_System_Smart);
    TSetupSmartEsata *p = smart();
    TSetupSmartInfo *info = p->infoWnd();
    p->esataButton(1)->click();
    QVERIFY(info->isVisible());
    // Keys reach the page (the menu forwards them) and go on to the pop-up:
    // arrows keep the focus on OK, Escape closes only the pop-up.
    for (int key : {int(Qt::Key_Left), int(Qt::Key_Down), JOG_RIGHT_KEY}) {
        sendKey(p, key);
        QCoreApplication::processEvents();
        QVERIFY(info->isVisible());
        QCOMPARE(info->focusWidget(), info->okButton());
    }
    sendKey(p, Qt::Key_Escape);
    QTRY_VERIFY(!info->isVisible());
    QVERIFY(m_fx.m_setup->isVisible());

    // Enter on OK closes it as well.
    p->esataButton(2)->click();
    // The pop-up is the active window, as on the unit.
    QApplication::setActiveWindow(info);
    QVERIFY(info->okButton()->hasFocus());
    sendKey(p, Qt::Key_Enter);
    QTRY_VERIFY(!info->isVisible());

    // Leaving the page, or the whole menu, closes an open pop-up.
    p->esataButton(2)->click();
    m_fx.m_setup->setPage(Btn_System_Dt);
    QVERIFY(!info->isVisible());
    m_fx.m_setup->setPage(Btn_System_Smart);
    p->esataButton(2)->click();
    m_fx.closeSetup();
    QVERIFY(!info->isVisible());
}

DVR_TEST_MAIN(TestSetupEsata)
#include "tst_setup_esata.moc"
