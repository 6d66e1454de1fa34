// The record, record-group, schedule and holiday pages in the setup menu:
// their controls to the settings fields, Default and CANCEL, the budget on
// Apply and on leaving, the camera rows for any camera count, and the
// schedule and holidays as the recorder reads them back.  The simulated
// unit has 16 cameras on two encoder chips of 100 frames each.
#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <ctime>

#include "dalsim_test.h"
#include "setupids.h"
#include "shellfixture.h"
#include "tbutton.h"
#include "tcalendar.h"
#include "tcombo.h"
#include "threadend.h"
#include "tlistview.h"
#include "tmsgwnd.h"
#include "tscheduler.h"
#include "tsetupbudget.h"
#include "tsetupgroup.h"
#include "tsetupholiday.h"
#include "tsetuprecord.h"
#include "tsetupschedule.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "testmain.h"

namespace {

// Returns a pointer into the live settings, so writes through it take effect at once. Copy 0 is
// what the pages edit, copy 1 the working copy that Apply fills and CANCEL restores from. The cast
// is unchecked: T has to be the struct that belongs to idx.
template <class T>
T *grp(int idx, int copy)
{
    return static_cast<T *>(g_config->getgroup(idx, copy));
}

enum { F1 = 0, F10 = 7, F15 = 8, F30 = 9 };

// The same rate and resolution index go into both the continuous and the event fields, so the item
// behaves alike for each type. evtDur is an index too: 10 stands for 15 seconds. Clearing the
// struct first also lets applyAll() compare items byte by byte.
PropRecordItem item(int type, int fps, int res = 0)
{
    PropRecordItem it;
    memset(&it, 0, sizeof it);
    it.recType = (unsigned char)type;
    it.contFps = it.evtFps = (unsigned char)fps;
    it.contRes = it.evtRes = (unsigned char)res;
    it.evtDur = 10;
    return it;
}

// Tuesday 10 March 2026.
struct tm tuesday(int hour, int minute)
{
    struct tm t;
    memset(&t, 0, sizeof t);
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 10;
    t.tm_wday = 2;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

// An unknown name gives -1, which is not an index in the table of rows, so a misspelt name fails
// the comparison.
int field(const PropRecordItem &it, const QString &name)
{
    if (name == "recType") return it.recType;
    if (name == "contRes") return it.contRes;
    if (name == "contFps") return it.contFps;
    if (name == "contQuality") return it.contQuality;
    if (name == "evtRes") return it.evtRes;
    if (name == "evtFps") return it.evtFps;
    if (name == "evtQuality") return it.evtQuality;
    if (name == "evtDur") return it.evtDur;
    if (name == "preAlarm") return it.preAlarm;
    return -1;
}

} // namespace

// One main window, one setup window and one set of settings serve every test. init() brings
// recording, cameras and login back to a known state, but not the schedule or the holidays; tests
// that depend on those set them in both copies themselves.
class TestRecPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_fx.tearDown(); }
    void init();

    void controlsToFields_data();
    void controlsToFields();
    void enableByType_data();
    void enableByType();
    void checksAndCameras();
    void applyAll();
    void defaultThenCancel_data();
    void defaultThenCancel();
    void budgetOnApply();
    void budgetOnLeaving();
    void groupWarningShowsGroup();
    void totalAndDays();
    void cameraRows_data();
    void cameraRows();
    void upDownToSelectedCamera();
    void applyReachesRecorder();
    void scheduleGroupsAndDefault();
    void scheduleStatus();
    void scheduleGridFillsWidget_data();
    void scheduleGridFillsWidget();
    void scheduleReadBack_data();
    void scheduleReadBack();
    void holidayEdits();
    void holidayListOrder_data();
    void holidayListOrder();

private:
    void openPage(int id)
    {
        // The menu is run only when the setup window is hidden, so a test can call this again to
        // move between pages. The move goes through the same slot as a page button, and the
        // current page may refuse it, which the comparison of currentPage() catches.
        if (!m_setup->isVisible()) {
            m_main->runMenu(TString::textById(Str_Setup), Btn_Record);
            QVERIFY(m_setup->isVisible());
        }
        m_setup->sl_btnclicked(id);
        QCOMPARE(m_setup->currentPage(), id);
        QVERIFY(m_setup->page(id)->isVisible());
    }
    void closeSetup()
    {
        // Work in progress is waited for before the window is hidden, and again afterwards, so
        // that no setup run is still busy with the settings when the next test rewrites them.
        waitRuns();
        if (g_msgWnd->isVisible())
            g_msgWnd->hide();
        if (m_setup->isVisible())
            m_setup->hide();
        waitRuns();
    }
    void waitRuns()
    {
        // Three steps in this order: the setup thread has to be idle and ended, then the events it
        // posted are delivered, and then the interface's busy count has to fall to zero. Checking
        // the settings earlier could read them before the run has stored its result.
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
        QCoreApplication::processEvents();
        QTRY_COMPARE_WITH_TIMEOUT(g_api.m_setupBusy.load(), 0, 5000);
    }
    void setVideos(int n)
    {
        for (int copy : {0, 1})
            grp<PropDevices>(IDX_PROP_DEVICES, copy)->videos = n;
    }
    // Both copies of RECORD and GROUP: nothing recorded, group g at rate
    // index g + 1 where a test needs to tell the groups apart.
    void resetRecording()
    {
        // Both copies start equal, so a later difference between them comes from the test itself.
        for (int copy : {0, 1}) {
            PropRecord *r = grp<PropRecord>(IDX_PROP_RECORD, copy);
            PropGroup *g = grp<PropGroup>(IDX_PROP_GROUP, copy);
            r->timestamp = 0;
            g->timestamp = 0;
            for (int ch = 0; ch < PROP_MAX_CH; ++ch) {
                r->data[ch] = item(0, 0);
                // Groups 0 to 3 get rate indexes 1 to 4 with type 0, so a mix-up of groups shows
                // in the rate although nothing is recorded.
                for (int k = 0; k < 4; ++k)
                    g->data[k][ch] = item(0, k + 1);
            }
            for (PropCameraItem &c : grp<PropCamera>(IDX_PROP_CAMERA, copy)->data)
                c.disableOn = 0;
        }
    }
    // These casts are unchecked; initTestCase() confirms beforehand that none of the four pages is
    // a plain TSetupPage.
    TSetupRecord *record() { return static_cast<TSetupRecord *>(m_setup->page(Btn_Record_Record)); }
    TSetupGroup *group() { return static_cast<TSetupGroup *>(m_setup->page(Btn_Record_Group)); }
    TSetupSchedule *schedule() { return static_cast<TSetupSchedule *>(m_setup->page(Btn_Record_Schedule)); }
    TSetupHoliday *holiday() { return static_cast<TSetupHoliday *>(m_setup->page(Btn_Record_Holiday)); }

    // Members are destroyed in reverse order, so the directory with the scenario file outlives the
    // fixture declared after it.
    QTemporaryDir m_dir;
    ShellFixture m_fx;
    TMain *m_main = nullptr;
    TSetupWnd *m_setup = nullptr;
};

void TestRecPages::initTestCase()
{
    const QString scenario = m_dir.filePath("unit.ini");
    QFile f(scenario);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[board]\ncameras=16\n[encoder]\nchips=2\nfps_per_chip=100\n");
    f.close();
    // The scenario is named in the environment and loaded before setUp(), so that the fixture
    // already starts on a unit with 16 cameras and two chips.
    qputenv("DAL_SIM_SCENARIO", scenario.toLocal8Bit());
    DalSimLoadScenario(scenario.toLocal8Bit().constData());
    m_fx.setUp();
    m_main = m_fx.makeMain(true);
    m_setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
    QVERIFY(m_setup);
    m_main->m_setupTh->m_startDelay = 0;
    m_fx.setAccount(0, "admin", "1111");
    // Six consecutive bytes from the setup field on are set to 1 in both copies for user 0, the
    // account init() logs in with. The write reaches past that one field and relies on the layout
    // of UserRecord.
    for (int copy : {0, 1}) {
        unsigned char *rights = reinterpret_cast<unsigned char *>(&m_fx.users(copy)->users[0])
                                + offsetof(UserRecord, setup);
        memset(rights, 1, 6);
    }
    for (int id : {Btn_Record_Record, Btn_Record_Group, Btn_Record_Schedule, Btn_Record_Holiday})
        QVERIFY(m_setup->page(id)->metaObject()->className() != QByteArray("TSetupPage"));
    PropAvcCaps caps;
    TDVRAPI::getCaps(nullptr, &caps, nullptr);
    // The loads and warnings in the tests below are worked out from these two numbers; if the
    // scenario were not in effect, they would fail here first.
    QCOMPARE(RecBudget::chipLimit(caps), 100);
    QCOMPARE(RecBudget::chipCount(caps), 2);
}

void TestRecPages::init()
{
    // Closing comes first: an open window or a running setup thread could still touch the settings
    // that the following lines reset.
    closeSetup();
    m_main->login(0);
    setVideos(16);
    resetRecording();
}

// ---- record and group pages ----

void TestRecPages::controlsToFields_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("combo");     // detail combo 0..8
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("choice"); // the text the index stands for

    // Both pages share the same nine detail combos, so the same rows run against each of them. The
    // field is expected to hold the combo index itself.
    for (int page : {int(Btn_Record_Record), int(Btn_Record_Group)}) {
        const char *p = page == Btn_Record_Record ? "record" : "group";
        QTest::addRow("%s: rec type C/E", p) << page << 0 << 3 << "recType" << "C/E";
        QTest::addRow("%s: rec type None", p) << page << 0 << 0 << "recType" << "None";
        // An empty choice skips the check of the item text, leaving just the index to compare.
        QTest::addRow("%s: continuous resolution", p) << page << 1 << 2 << "contRes" << "";
        QTest::addRow("%s: continuous 15 fps", p) << page << 2 << 8 << "contFps" << "15.0";
        QTest::addRow("%s: continuous quality Low", p) << page << 3 << 3 << "contQuality" << "Low";
        QTest::addRow("%s: event resolution", p) << page << 4 << 1 << "evtRes" << "";
        QTest::addRow("%s: event 7.5 fps", p) << page << 5 << 6 << "evtFps" << "7.5";
        QTest::addRow("%s: event quality Super", p) << page << 6 << 0 << "evtQuality" << "Super";
        // Durations start at 5 seconds and go up by one, so the index is the seconds less 5: 0 is
        // 5 s, 10 is 15 s and 55 is 60 s.
        QTest::addRow("%s: duration 5 s", p) << page << 7 << 0 << "evtDur" << "5 ";
        QTest::addRow("%s: duration 15 s", p) << page << 7 << 10 << "evtDur" << "15 ";
        QTest::addRow("%s: duration 60 s", p) << page << 7 << 55 << "evtDur" << "60 ";
        QTest::addRow("%s: pre-alarm 4 s", p) << page << 8 << 4 << "preAlarm" << "4 ";
    }
}

void TestRecPages::controlsToFields()
{
    QFETCH(int, page);
    QFETCH(int, combo);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, choice);

    // Pre-alarm is open to event recording only; the rest to C/E.
    const int type = combo == 8 ? 2 : 3;
    // Camera 6 gets its type in both copies before the page opens, so the combo under test is
    // enabled and the working copy has a known value to keep. The group page uses group 2.
    for (int copy : {0, 1}) {
        grp<PropRecord>(IDX_PROP_RECORD, copy)->data[5] = item(type, F1);
        grp<PropGroup>(IDX_PROP_GROUP, copy)->data[2][5] = item(type, F1);
    }
    openPage(page);
    TSetupRecordBase *p = static_cast<TSetupRecordBase *>(m_setup->page(page));
    // The group is chosen before the camera, because the detail combos edit the item of the
    // selected camera in the selected group.
    if (page == Btn_Record_Group)
        static_cast<TSetupGroup *>(p)->groupCombo()->setCurrentIndex(2);
    p->cameraButton(5)->click();
    QCOMPARE(p->m_selch, 5);
    TCombo *c = p->detailCombo(combo);
    QVERIFY(c->isEnabled());
    if (!choice.isEmpty())
        QVERIFY2(c->itemText(index).startsWith(choice), qPrintable(c->itemText(index)));
    // 5 to 60 seconds in steps of one make 56 choices.
    if (combo == 7)
        QCOMPARE(c->count(), 56);
    // 0 to 4 seconds make five choices.
    if (combo == 8)
        QCOMPARE(c->count(), 5);
    // No Apply is pressed: the change of index alone has to reach the edit copy.
    c->setCurrentIndex(index);

    const PropRecordItem &edited = page == Btn_Record_Record ? grp<PropRecord>(IDX_PROP_RECORD, 0)->data[5]
                                                             : grp<PropGroup>(IDX_PROP_GROUP, 0)->data[2][5];
    QCOMPARE(field(edited, name), index);
    // Only that camera of that set-up changed, and only in the edit copy.
    QCOMPARE(grp<PropRecord>(IDX_PROP_RECORD, 0)->data[4].recType, (unsigned char)0);
    if (page == Btn_Record_Group)
        QCOMPARE(grp<PropGroup>(IDX_PROP_GROUP, 0)->data[1][5].recType, (unsigned char)0);
    const PropRecordItem &work = page == Btn_Record_Record ? grp<PropRecord>(IDX_PROP_RECORD, 1)->data[5]
                                                           : grp<PropGroup>(IDX_PROP_GROUP, 1)->data[2][5];
    QCOMPARE(field(work, name), field(item(type, F1), name));
}

// Pre-alarm is open for event recording alone; continuous recording together with events closes it
// again.
void TestRecPages::enableByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("cont");
    QTest::addColumn<bool>("evt");
    QTest::addColumn<bool>("pre");
    QTest::newRow("None") << 0 << false << false << false;
    QTest::newRow("Conti") << 1 << true << false << false;
    QTest::newRow("Event") << 2 << false << true << true;
    QTest::newRow("C/E") << 3 << true << true << false;
}

void TestRecPages::enableByType()
{
    QFETCH(int, type);
    QFETCH(bool, cont);
    QFETCH(bool, evt);
    QFETCH(bool, pre);
    for (int copy : {0, 1})
        grp<PropRecord>(IDX_PROP_RECORD, copy)->data[0] = item(2, F1);
    // The start is type Event with a pre-alarm of 3, so the rows that close the combo show whether
    // closing it would overwrite the stored value.
    grp<PropRecord>(IDX_PROP_RECORD, 0)->data[0].preAlarm = 3;
    openPage(Btn_Record_Record);
    TSetupRecord *p = record();
    p->cameraButton(0)->click();
    p->detailCombo(0)->setCurrentIndex(type);
    QVERIFY(p->detailCombo(0)->isEnabled());
    for (int k : {1, 2, 3})
        QCOMPARE(p->detailCombo(k)->isEnabled(), cont);
    // Combo 7, the event duration, follows the event settings; combo 8 has its own rule and is
    // checked separately.
    for (int k : {4, 5, 6, 7})
        QCOMPARE(p->detailCombo(k)->isEnabled(), evt);
    QCOMPARE(p->detailCombo(8)->isEnabled(), pre);
    // A disabled pre-alarm keeps its stored value.
    QCOMPARE(grp<PropRecord>(IDX_PROP_RECORD, 0)->data[0].preAlarm, short(3));
}

void TestRecPages::checksAndCameras()
{
    openPage(Btn_Record_Record);
    TSetupRecord *p = record();
    p->timestampCheck()->click();
    QCOMPARE(grp<PropRecord>(IDX_PROP_RECORD, 0)->timestamp, 1);
    p->timestampCheck()->click();
    QCOMPARE(grp<PropRecord>(IDX_PROP_RECORD, 0)->timestamp, 0);
    p->cameraButton(7)->click();
    QCOMPARE(p->m_selch, 7);
    // State 1 marks the selected camera and state 2 a camera that is not selected; selecting
    // camera 8 has to release the first one.
    QCOMPARE(p->cameraButton(7)->getState(), 1);
    QCOMPARE(p->cameraButton(0)->getState(), 2);
    p->audioCheck()->click();
    // Audio belongs to the selected camera, so the neighbour's flag must stay 0, unlike the time
    // stamp, which the whole page shares.
    QCOMPARE(grp<PropRecord>(IDX_PROP_RECORD, 0)->data[7].audioRec, (unsigned char)1);
    QCOMPARE(grp<PropRecord>(IDX_PROP_RECORD, 0)->data[6].audioRec, (unsigned char)0);

    // The group page: one time stamp for all groups; the group combo keeps
    // the camera and shows that camera's item in the new group.
    openPage(Btn_Record_Group);
    TSetupGroup *g = group();
    g->cameraButton(4)->click();
    g->timestampCheck()->click();
    QCOMPARE(grp<PropGroup>(IDX_PROP_GROUP, 0)->timestamp, 1);
    // The item is written behind the page's back while another group is showing. The combos can
    // display it only if the change of group reads the settings again.
    grp<PropGroup>(IDX_PROP_GROUP, 0)->data[3][4] = item(1, F15);
    g->groupCombo()->setCurrentIndex(3);
    QCOMPARE(g->m_selgroup, 3);
    QCOMPARE(g->m_selch, 4);
    QCOMPARE(g->detailCombo(0)->currentIndex(), 1);
    QCOMPARE(g->detailCombo(2)->currentIndex(), int(F15));
}

void TestRecPages::applyAll()
{
    // Each field gets a value that differs from the reset item, apart from those item() shares
    // between continuous and event, so a field left out of the copy would show up in the
    // comparison.
    PropRecordItem special = item(3, F10, 1);
    special.audioRec = 1;
    special.contQuality = 2;
    special.evtQuality = 1;
    special.evtDur = 20;
    special.preAlarm = 2;
    grp<PropRecord>(IDX_PROP_RECORD, 0)->data[2] = special;
    grp<PropGroup>(IDX_PROP_GROUP, 0)->data[1][2] = special;

    openPage(Btn_Record_Record);
    record()->cameraButton(2)->click();
    record()->applyAllButton()->click();
    // The whole item is compared, audio and qualities included. This works because item() cleared
    // the struct, leaving no stray bytes.
    for (int ch = 0; ch < 16; ++ch)
        QVERIFY(memcmp(&grp<PropRecord>(IDX_PROP_RECORD, 0)->data[ch], &special, sizeof special) == 0);
    // The time stamp is not part of a camera's item, so copying to the other cameras leaves it
    // alone.
    QCOMPARE(grp<PropRecord>(IDX_PROP_RECORD, 0)->timestamp, 0);

    openPage(Btn_Record_Group);
    group()->groupCombo()->setCurrentIndex(1);
    group()->cameraButton(2)->click();
    group()->applyAllButton()->click();
    const PropGroup *g = grp<PropGroup>(IDX_PROP_GROUP, 0);
    for (int ch = 0; ch < 16; ++ch) {
        QVERIFY(memcmp(&g->data[1][ch], &special, sizeof special) == 0);
        // Apply All copies within the selected group; the other three groups must still record
        // nothing.
        for (int other : {0, 2, 3})
            QCOMPARE(g->data[other][ch].recType, (unsigned char)0);
    }
}

void TestRecPages::defaultThenCancel_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("groupIdx");
    QTest::newRow("record") << int(Btn_Record_Record) << int(IDX_PROP_RECORD);
    QTest::newRow("group") << int(Btn_Record_Group) << int(IDX_PROP_GROUP);
    QTest::newRow("schedule") << int(Btn_Record_Schedule) << int(IDX_PROP_SCHEDULE);
    QTest::newRow("holiday") << int(Btn_Record_Holiday) << int(IDX_PROP_HOLIDAY);
}

void TestRecPages::defaultThenCancel()
{
    QFETCH(int, page);
    QFETCH(int, groupIdx);
    // A working copy away from the factory values.
    for (int copy : {0, 1}) {
        grp<PropSchedule>(IDX_PROP_SCHEDULE, copy)->on = 1;
        memset(grp<PropSchedule>(IDX_PROP_SCHEDULE, copy)->data, 1, sizeof(PropSchedule::data));
        grp<PropHoliday>(IDX_PROP_HOLIDAY, copy)->data[4][5] = 1;
    }
    // The size has to match the group being tested, since getgroup() gives no length and the bytes
    // are compared as a block.
    const int bytes = groupIdx == IDX_PROP_RECORD ? sizeof(PropRecord)
                    : groupIdx == IDX_PROP_GROUP  ? sizeof(PropGroup)
                    : groupIdx == IDX_PROP_SCHEDULE ? sizeof(PropSchedule) : sizeof(PropHoliday);
    // This constructor copies the bytes, so the snapshot does not follow later changes to the
    // working copy.
    const QByteArray work(static_cast<const char *>(g_config->getgroup(groupIdx, 1)), bytes);

    openPage(page);
    TSetupPage *p = m_setup->page(page);
    p->defaultButton()->click();
    const QByteArray edited(static_cast<const char *>(g_config->getgroup(groupIdx, 0)), bytes);
    // If Default changed nothing, the comparisons after CANCEL would pass without proving
    // anything.
    QVERIFY(edited != work);
    m_setup->sl_btnclicked(Btn_Cancel);
    waitRuns();
    // Default must not have reached the working copy, and CANCEL must have put the working copy's
    // bytes back into the edit copy.
    QCOMPARE(QByteArray(static_cast<const char *>(g_config->getgroup(groupIdx, 1)), bytes), work);
    QCOMPARE(QByteArray(static_cast<const char *>(g_config->getgroup(groupIdx, 0)), bytes), work);
}

// Chip 1 carries cameras 1..8: three at 30 fps and one at 10 make its
// limit of 100; 15 is one step over.
void TestRecPages::budgetOnApply()
{
    // Only the edit copy is filled, so the working copy shows later whether Apply stored anything.
    for (int ch : {0, 1, 2})
        grp<PropRecord>(IDX_PROP_RECORD, 0)->data[ch] = item(1, F30);
    grp<PropRecord>(IDX_PROP_RECORD, 0)->data[3] = item(1, F10);
    openPage(Btn_Record_Record);
    TSetupRecord *p = record();
    QCOMPARE(p->chipRate(0), 100.0);
    QCOMPARE(p->isOverBudget(), 0);
    // The first argument of the signal is the page that asks for its settings to be stored, which
    // is how the test tells a refused Apply from an accepted one.
    QSignalSpy requests(m_setup, SIGNAL(sg_request(int,int,int)));

    p->cameraButton(3)->click();
    p->detailCombo(2)->setCurrentIndex(F15);
    QCOMPARE(p->chipRate(0), 105.0);
    QCOMPARE(p->isOverBudget(), 1);
    // The total lists the load of each chip, so the second chip shows 0.
    QVERIFY(p->totalText().startsWith("105/0"));
    p->applyButton()->click();
    QVERIFY(g_msgWnd->isVisible());
    QCOMPARE(g_msgWnd->title(), TString::textById(Str_Warning));
    // The number is the limit the check uses.
    QCOMPARE(g_msgWnd->text(), TString::textById(Str_MaximumFpsIs) + " 100");
    for (const QList<QVariant> &r : requests)
        QVERIFY(r.at(0).toInt() != Btn_Record_Record);
    g_msgWnd->button(MsgBtn_Ok)->click();
    QVERIFY(!g_msgWnd->isVisible());
    waitRuns();
    // The refused set-up must not have been stored: the working copy still has type 0 from the
    // reset.
    QCOMPARE(grp<PropRecord>(IDX_PROP_RECORD, 1)->data[3].recType, (unsigned char)0);

    p->detailCombo(2)->setCurrentIndex(F10);
    // The earlier requests are dropped, so that the check below sees those of the second Apply
    // alone.
    requests.clear();
    p->applyButton()->click();
    QVERIFY(!g_msgWnd->isVisible());
    bool applied = false;
    for (const QList<QVariant> &r : requests)
        applied = applied || r.at(0).toInt() == Btn_Record_Record;
    QVERIFY(applied);
    waitRuns();
    QCOMPARE(grp<PropRecord>(IDX_PROP_RECORD, 1)->data[3].recType, (unsigned char)1);
    QCOMPARE(grp<PropRecord>(IDX_PROP_RECORD, 1)->data[3].contFps, (unsigned char)F10);
}

void TestRecPages::budgetOnLeaving()
{
    // Cameras 9 to 12 are on the second chip, eight cameras to a chip: 4 x 30 = 120 against a
    // limit of 100.
    for (int ch : {8, 9, 10, 11})
        grp<PropRecord>(IDX_PROP_RECORD, 0)->data[ch] = item(1, F30);
    openPage(Btn_Record_Record);
    QCOMPARE(record()->chipRate(1), 120.0);
    // Moving to another page is refused like Apply, and so is OK below; the warning is closed each
    // time before the next attempt.
    m_setup->sl_btnclicked(Btn_Record_Schedule);
    QCOMPARE(m_setup->currentPage(), int(Btn_Record_Record));
    QVERIFY(g_msgWnd->isVisible());
    g_msgWnd->button(MsgBtn_Ok)->click();
    m_setup->sl_btnclicked(Btn_Ok);
    QVERIFY(m_setup->isVisible());
    g_msgWnd->button(MsgBtn_Ok)->click();
    // CANCEL leaves without the test.
    m_setup->sl_btnclicked(Btn_Cancel);
    QVERIFY(!m_setup->isVisible());
    waitRuns();
    // CANCEL has replaced the rejected edits with the working copy, in which camera 9 records
    // nothing.
    QCOMPARE(grp<PropRecord>(IDX_PROP_RECORD, 0)->data[8].recType, (unsigned char)0);
}

void TestRecPages::groupWarningShowsGroup()
{
    // Group 3 carries 4 x 30 = 120 while the page shows group 0, which is within its budget. Apply
    // has to check the groups that are not on display as well.
    for (int ch = 0; ch < 4; ++ch)
        grp<PropGroup>(IDX_PROP_GROUP, 0)->data[3][ch] = item(1, F30);
    openPage(Btn_Record_Group);
    TSetupGroup *g = group();
    g->groupCombo()->setCurrentIndex(0);
    QCOMPARE(g->isOverBudget(0), 0);
    QCOMPARE(g->isOverBudget(3), 1);
    QCOMPARE(g->chipRate(3, 0), 120.0);
    QVERIFY(!g->totalText().startsWith("120"));
    g->applyButton()->click();
    QVERIFY(g_msgWnd->isVisible());
    // The page stays on its group while the warning is up and moves to the offending group once OK
    // is pressed.
    QCOMPARE(g->m_selgroup, 0);
    g_msgWnd->button(MsgBtn_Ok)->click();
    QCOMPARE(g->m_selgroup, 3);
    QCOMPARE(g->groupCombo()->currentIndex(), 3);
    QVERIFY(g->totalText().startsWith("120/0"));
    // A return value of 1 means over budget and comes with the warning again, hence the click on
    // OK that follows.
    QCOMPARE(g->checkMaxFps(), 1);
    g_msgWnd->button(MsgBtn_Ok)->click();
    g->cameraButton(0)->click();
    // Setting one camera to None leaves 3 x 30 = 90, below 100.
    g->detailCombo(0)->setCurrentIndex(0);
    QCOMPARE(g->checkMaxFps(), 0);
}

void TestRecPages::totalAndDays()
{
    grp<PropRecord>(IDX_PROP_RECORD, 0)->data[0] = item(1, F30);
    // Resolution 2 is a quarter of the full size, so 15 fps counts as 3.75. The total shows it cut
    // to 3.7, on the second chip because the camera is the tenth.
    grp<PropRecord>(IDX_PROP_RECORD, 0)->data[9] = item(2, F15, 2);
    openPage(Btn_Record_Record);
    TSetupRecord *p = record();
    // Not realtime (200 frames over 16 inputs): the limit is shown.
    QCOMPARE(p->totalText(), QStringLiteral("30/3.7 (100) (960H)"));
    p->initSet(nullptr);
    // A null summary keeps the disk size the page already has, so a second call must not change
    // it.
    const double before = p->m_hddTotal;
    p->initSet(nullptr);
    QCOMPARE(p->m_hddTotal, before);
    TDVRAPI::StrgSummary s = {};
    // Row 16 supplies the total capacity, in megabytes: 2 x 1024 x 1024 MB make 2 TB, which the
    // page keeps in bytes.
    s.row[16].capMb = 2 * 1024 * 1024;
    p->initSet(&s);
    QCOMPARE(p->m_hddTotal, 2.0 * 1024 * 1024 * 1024 * 1024);
    const double days = p->recordDays();
    QVERIFY(days > 0);
    QCOMPARE(days, RecBudget::recordDays(TDVRAPI::recBandwidth(grp<PropRecord>(IDX_PROP_RECORD, 0)->data),
                                         p->m_hddTotal));
    QCOMPARE(p->daysText(), RecBudget::daysText(days));
    // The items are cleared without telling the page; the estimate has to be worked out from the
    // settings at each call, and zero bandwidth gives 0 days.
    for (int ch : {0, 9})
        grp<PropRecord>(IDX_PROP_RECORD, 0)->data[ch] = item(0, 0);
    QCOMPARE(p->recordDays(), 0.0);
    QCOMPARE(p->daysText(), QStringLiteral("0.00 Day"));
    saveShot(m_setup, "record");
}

void TestRecPages::cameraRows_data()
{
    QTest::addColumn<int>("videos");
    // The counts include 6 and 9, which do not fill their last row of four status cells.
    for (int n : {4, 6, 8, 9, 16})
        QTest::addRow("%d cameras", n) << n;
}

void TestRecPages::cameraRows()
{
    QFETCH(int, videos);
    setVideos(videos);
    // Keyboard focus works only in an active window, and the focus check below depends on it.
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    for (int id : {Btn_Record_Record, Btn_Record_Group}) {
        openPage(id);
        TSetupRecordBase *p = static_cast<TSetupRecordBase *>(m_setup->page(id));
        // The layout is redone by hand, because the number of cameras was changed directly in the
        // settings.
        p->evtResize();
        p->setCtrl();
        QList<QRect> rects;
        for (int cam = 0; cam < 16; ++cam) {
            QCOMPARE(p->cameraButton(cam)->isVisible(), cam < videos);
            if (cam < videos)
                rects << p->cameraButton(cam)->geometry();
        }
        // Each shown button has to lie inside the page and must not overlap another camera, a
        // detail combo or the time stamp box.
        for (int i = 0; i < rects.size(); ++i) {
            QVERIFY(p->rect().contains(rects[i]));
            for (int j = i + 1; j < rects.size(); ++j)
                QVERIFY2(!rects[i].intersects(rects[j]), qPrintable(QString("%1 %2").arg(i).arg(j)));
            for (int k = 0; k < 9; ++k)
                QVERIFY(!rects[i].intersects(p->detailCombo(k)->geometry()));
            QVERIFY(!rects[i].intersects(p->timestampCheck()->geometry()));
        }
        // The last camera's Right leads back to the page button.
        p->cameraButton(videos - 1)->setFocus();
        // The focus change has to be processed first, since the search for the next widget starts
        // from the one that has the focus.
        QCoreApplication::processEvents();
        QVector<TFocusLink> t = p->focusTable();
        QCOMPARE(findNextFocus(Qt::Key_Right, t.data(), t.size()), static_cast<QWidget *>(m_setup->button(id)));
    }
    openPage(Btn_Record_Schedule);
    TSetupSchedule *s = schedule();
    s->evtResize();
    // Four cameras to a row, rounded up: 6 need 2 rows, 9 need 3 and 16 need 4.
    QCOMPARE(s->statusRows(), (videos + 3) / 4);
    s->sl_changeValue(0, 0, nullptr);
    QCOMPARE(s->status().size(), videos);
    const QRect last = s->statusCell(videos - 1);
    // The last cell is the one that would run off the page or into the Apply button when the rows
    // grow.
    QVERIFY(s->rect().contains(last));
    QVERIFY(last.bottom() < s->applyButton()->y());
    QVERIFY(!last.intersects(s->grid()->geometry()));
    saveShot(m_setup, QStringLiteral("schedule-%1").arg(videos));
}

void TestRecPages::upDownToSelectedCamera()
{
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    openPage(Btn_Record_Record);
    TSetupRecord *p = record();
    // With camera 6 selected, both Down from the time stamp box above and Up from the combo below
    // must land on it, not on whichever camera is nearest.
    p->cameraButton(5)->click();
    p->timestampCheck()->setFocus();
    QCoreApplication::processEvents();
    sendKey(p, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), p->cameraButton(5));
    p->detailCombo(0)->setFocus();
    QCoreApplication::processEvents();
    sendKey(p, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), p->cameraButton(5));
}

// The record page's edits as the recorder gets them: index values mapped
// by the device interface.
void TestRecPages::applyReachesRecorder()
{
    openPage(Btn_Record_Record);
    TSetupRecord *p = record();
    p->cameraButton(1)->click();
    // The type is chosen first, because it decides which of the other combos are enabled.
    p->detailCombo(0)->setCurrentIndex(3);      // C/E
    p->detailCombo(2)->setCurrentIndex(F15);
    p->detailCombo(3)->setCurrentIndex(0);      // Super
    p->detailCombo(6)->setCurrentIndex(3);      // Low
    p->detailCombo(7)->setCurrentIndex(10);     // 15 s
    p->audioCheck()->click();
    p->applyButton()->click();
    waitRuns();
    // With the schedule off, the recorder takes the record page's items rather than a group's, so
    // the hour passed below does not matter.
    grp<PropSchedule>(IDX_PROP_SCHEDULE, 1)->on = 0;
    const struct tm now = tuesday(9, 0);
    RecCfg out;
    memset(&out, 0, sizeof out);
    g_api.runEncCfg(&now, &out);
    QCOMPARE(out.ch[1].conti_on, 1);
    QCOMPARE(out.ch[1].event_on, 1);
    QCOMPARE(out.ch[1].conti_fidx, int(F15));
    // The recorder counts quality the other way round: index 0, Super, becomes 3 and index 3, Low,
    // becomes 0.
    QCOMPARE(out.ch[1].conti_quality, 3);
    QCOMPARE(out.ch[1].event_quality, 0);
    // The duration index 10 arrives as 10 + 5 = 15 seconds.
    QCOMPARE(out.ch[1].event_dur, 15);
    QCOMPARE(out.ch[1].audio, 1);
    QCOMPARE(out.ch[0].conti_on, 0);
}

// ---- schedule page ----

void TestRecPages::scheduleGroupsAndDefault()
{
    for (int copy : {0, 1}) {
        PropSchedule *s = grp<PropSchedule>(IDX_PROP_SCHEDULE, copy);
        s->on = 0;
        s->holiydayOn = 0;
        memset(s->data, 0, sizeof s->data);
    }
    openPage(Btn_Record_Schedule);
    TSetupSchedule *s = schedule();
    s->groupButton(3)->click();
    QCOMPARE(s->grid()->m_selGroup, 3);
    // The five group buttons exclude one another, so exactly the clicked one is checked.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(s->groupButton(i)->isChecked(), i == 3);
    s->groupButton(3)->click();      // already checked: stays
    QVERIFY(s->groupButton(3)->isChecked());
    QCOMPARE(s->grid()->m_selGroup, 3);

    s->scheduleOnCheck()->click();
    QCOMPARE(grp<PropSchedule>(IDX_PROP_SCHEDULE, 0)->on, 1);
    s->scheduleOnCheck()->click();
    QCOMPARE(grp<PropSchedule>(IDX_PROP_SCHEDULE, 0)->on, 0);
    // Switching the schedule on and off must leave the painted cells as they were.
    QCOMPARE(grp<PropSchedule>(IDX_PROP_SCHEDULE, 0)->data[3][50], (unsigned char)0);
    s->holidayOnCheck()->click();
    QCOMPARE(grp<PropSchedule>(IDX_PROP_SCHEDULE, 0)->holiydayOn,
             s->holidayOnCheck()->isChecked() ? 1 : 0);

    // Default turns the schedule off and the holidays on, and sets each cell to 4, the value for
    // no recording. The grid holds its own data, so it is checked next to the settings; the chosen
    // group stays selected.
    s->defaultButton()->click();
    const PropSchedule *e = grp<PropSchedule>(IDX_PROP_SCHEDULE, 0);
    QCOMPARE(e->on, 0);
    QCOMPARE(e->holiydayOn, 1);
    QVERIFY(!s->scheduleOnCheck()->isChecked());
    QVERIFY(s->holidayOnCheck()->isChecked());
    for (int c = 0; c < TScheduler::DataSize; ++c) {
        QCOMPARE(int((&e->data[0][0])[c]), 4);
        QCOMPARE(int(s->grid()->m_data[c]), 4);
    }
    QCOMPARE(s->grid()->m_selGroup, 3);
}

void TestRecPages::scheduleStatus()
{
    for (int copy : {0, 1}) {
        PropGroup *g = grp<PropGroup>(IDX_PROP_GROUP, copy);
        g->data[1][0] = item(1, F30);
        g->data[1][1] = item(2, F15, 2);
        // Rate index 6 is 7.5 fps, which checks that the status keeps the fraction while whole
        // rates show none.
        g->data[1][2] = item(3, 6, 1);   // 7.5 fps
    }
    openPage(Btn_Record_Schedule);
    TSetupSchedule *s = schedule();
    QCOMPARE(s->status().size(), 16);
    // The grid's signal is sent directly, without moving the mouse; its second argument is the
    // value of the cell under the pointer, here group 1.
    emit s->grid()->sg_changeValue(0, 1, nullptr);
    const QStringList st = s->status();
    QCOMPARE(st.size(), 16);
    QCOMPARE(st[0], QStringLiteral("C/960H/30"));
    QCOMPARE(st[1], QStringLiteral("E/480x240/15"));
    QCOMPARE(st[2], QStringLiteral("C.E/960x240/7.5"));
    QCOMPARE(st[3], TString::textById(Str_None));
    QStringList none;
    for (int ch = 0; ch < 16; ++ch)
        none << TString::textById(Str_None);
    // Groups are 0 to 3. The value 4 is a cell that records nothing, and -1 and 200 lie outside
    // the range; each must give "None" for all 16 cameras instead of reading past the groups.
    for (int v : {-1, 4, 200})
        QCOMPARE(TSetupSchedule::statusTexts(v), none);
    // The pointer leaving the grid.
    emit s->grid()->sg_changeValue(0, -1, nullptr);
    QCOMPARE(s->status(), none);
}

void TestRecPages::scheduleGridFillsWidget_data()
{
    QTest::addColumn<float>("scale");
    QTest::newRow("720p") << 1.0f;
    QTest::newRow("1080p") << 1.5f;
}

// The grid's cells reach the right and bottom edges of its widget, with
// "<", "+", "-" and ">" under the whole grid; the legend keeps its
// distance to the grid.
void TestRecPages::scheduleGridFillsWidget()
{
    QFETCH(float, scale);
    openPage(Btn_Record_Schedule);
    TSetupSchedule *s = schedule();
    TScheduler *g = s->grid();
    const float before = g_res->scale();
    // The scale is shared by the whole program, so the sizes are copied into locals while it is in
    // effect.
    g_res->setScale(scale);
    s->evtResize();
    const QSize size = g->size();
    const QRect cells = g->m_gridRect, head = g->m_headRect;
    const int cellW = g->m_cellW, cellH = g->m_cellH;
    const QRect later = g->m_btn[3]->geometry();
    const int legendGap = s->groupButton(0)->x() - g->geometry().right();
    const int expectGap = g_res->scaled(10) + g_res->scaled(8);
    // The old scale is restored before the first comparison. A failing QCOMPARE leaves the
    // function at once and would otherwise hand the changed scale to the tests that follow.
    g_res->setScale(before);
    s->evtResize();
    QCOMPARE(cells.right(), size.width() - 1);
    QCOMPARE(head.right(), size.width() - 1);
    // The cells end one cell height above the bottom edge; the row of buttons takes that space.
    QCOMPARE(cells.bottom() + cellH, size.height() - 1);
    // The width is a whole number of cells, so no strip is left over from the division at either
    // scale.
    QCOMPARE(size.width(), 28 * cellW);
    QCOMPARE(later.right(), size.width() - 2);
    QCOMPARE(legendGap, expectGap);
}

void TestRecPages::scheduleReadBack_data()
{
    // Group k records at rate index k + 1, so 3 can come only from group C and 4 only from group
    // D.
    QTest::addColumn<bool>("holidayMarked");
    QTest::addColumn<int>("fidx");       // rate index of the group that records
    QTest::newRow("weekday: Tuesday row, group C") << false << 3;
    QTest::newRow("holiday: holiday row, group D") << true << 4;
}

// Cells painted on the grid with the mouse, applied, and read by the
// recorder's configuration request on Tuesday 10 March at 14:05.
void TestRecPages::scheduleReadBack()
{
    QFETCH(bool, holidayMarked);
    QFETCH(int, fidx);
    for (int copy : {0, 1}) {
        PropGroup *g = grp<PropGroup>(IDX_PROP_GROUP, copy);
        for (int ch = 0; ch < 16; ++ch)
            for (int k = 0; k < 4; ++k)
                g->data[k][ch] = item(1, k + 1);
        PropSchedule *s = grp<PropSchedule>(IDX_PROP_SCHEDULE, copy);
        s->on = 0;
        s->holiydayOn = 1;
        // Every cell starts as 4, no recording, so what the recorder reports later comes from the
        // two hours painted below.
        memset(s->data, 4, sizeof s->data);
        memset(grp<PropHoliday>(IDX_PROP_HOLIDAY, copy)->data, 0, sizeof(PropHoliday::data));
    }

    if (holidayMarked) {
        openPage(Btn_Record_Holiday);
        TSetupHoliday *h = holiday();
        h->calendar()->setMonth(2026, 3);
        h->calendar()->setDay(10);
        h->sl_btnclicked(TSetupHoliday::BtnAdd, 0);
        // The calendar counts months from 1 but the table from 0, while days keep their number: 10
        // March is stored at [2][10].
        QCOMPARE(grp<PropHoliday>(IDX_PROP_HOLIDAY, 0)->data[2][10], (unsigned char)1);
        h->applyButton()->click();
        waitRuns();
    }

    openPage(Btn_Record_Schedule);
    TSetupSchedule *s = schedule();
    TScheduler *grid = s->grid();
    // Clicks the middle of an hour's cell, so rounding at the edges cannot pick a neighbour. Rows
    // 0 to 6 are Sunday to Saturday, and row 7 is the holiday row.
    auto clickHour = [&](int row, int hour) {
        const QRect g = grid->m_gridRect;
        const QPoint at(g.left() + hour * grid->m_cellW + grid->m_cellW / 2, g.top() + row * grid->m_cellH + grid->m_cellH / 2);
        QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, at);
    };
    s->groupButton(3)->click();      // "C"
    clickHour(2, 14);
    s->groupButton(4)->click();      // "D"
    clickHour(7, 14);
    const PropSchedule *e = grp<PropSchedule>(IDX_PROP_SCHEDULE, 0);
    // An hour is six cells of ten minutes, so 14:00 starts at 14 x 6 = 84 and ends at 89; cell 90
    // belongs to 15:00 and stays 4. Button 3 paints the value 2, as the groups count from 0.
    QCOMPARE(int(e->data[2][84]), 2);
    QCOMPARE(int(e->data[2][89]), 2);
    QCOMPARE(int(e->data[2][90]), 4);
    QCOMPARE(int(e->data[7][84]), 3);
    s->scheduleOnCheck()->click();
    QCOMPARE(e->on, 1);
    s->applyButton()->click();
    waitRuns();
    QCOMPARE(grp<PropSchedule>(IDX_PROP_SCHEDULE, 1)->on, 1);

    const struct tm now = tuesday(14, 5);
    RecCfg out;
    memset(&out, 0, sizeof out);
    // 14:05 falls into cell 84. On a plain Tuesday row 2 gives group 2; with the date marked as a
    // holiday, row 7 gives group 3.
    g_api.runEncCfg(&now, &out);
    for (int ch = 0; ch < 16; ++ch) {
        QCOMPARE(out.ch[ch].conti_on, 1);
        QCOMPARE(out.ch[ch].conti_fidx, fidx);
    }
    // An hour later the cells record nothing.
    const struct tm later = tuesday(15, 5);
    memset(&out, 0, sizeof out);
    g_api.runEncCfg(&later, &out);
    QCOMPARE(out.ch[0].conti_on, 0);
}

// ---- holiday page ----

void TestRecPages::holidayEdits()
{
    for (int copy : {0, 1}) {
        PropHoliday *h = grp<PropHoliday>(IDX_PROP_HOLIDAY, copy);
        memset(h->data, 0, sizeof h->data);
        // The dates are marked out of order; the list has to show them sorted, with the month
        // index 11 written as 12.
        h->data[11][25] = 1;
        h->data[0][1] = 1;
        h->data[4][5] = 1;
    }
    openPage(Btn_Record_Holiday);
    TSetupHoliday *p = holiday();
    QCOMPARE(p->list()->m_items, QStringList({"01 - 01", "05 - 05", "12 - 25"}));
    QCOMPARE(p->calendar()->getDate().month(), QDate::currentDate().month());

    // Another month shows its holidays.
    p->calendar()->setMonth(2027, 12);
    // The slot is called directly with the same month the calendar was set to. Holidays are stored
    // without a year, so 25 December is marked in 2027 too.
    p->sl_changeMonth(QDate(2027, 12, 1));
    QCOMPARE(int(p->calendar()->m_marks[p->calendar()->cellOfDay(25)]), 1);
    QCOMPARE(int(p->calendar()->m_marks[p->calendar()->cellOfDay(24)]), 0);

    // Double clicks toggle the selected date; the new line goes last.
    p->calendar()->setDay(24);
    p->sl_dblclicked(QDate(2027, 12, 24));
    QCOMPARE(grp<PropHoliday>(IDX_PROP_HOLIDAY, 0)->data[11][24], (unsigned char)1);
    // A date added by hand is appended, so 24 December stands after 25 December here, unlike the
    // sorted list shown when the page opens.
    QCOMPARE(p->list()->m_items.last(), QStringLiteral("12 - 24"));
    p->sl_dblclicked(QDate(2027, 12, 24));
    QCOMPARE(grp<PropHoliday>(IDX_PROP_HOLIDAY, 0)->data[11][24], (unsigned char)0);
    QVERIFY(!p->list()->m_items.contains("12 - 24"));
    QCOMPARE(int(p->calendar()->m_marks[p->calendar()->cellOfDay(24)]), 0);

    // Add twice lists once; Delete unmarks.
    p->calendar()->setDay(31);
    p->sl_btnclicked(TSetupHoliday::BtnAdd, 0);
    // A date already marked must not get a second line in the list.
    p->sl_btnclicked(TSetupHoliday::BtnAdd, 0);
    QCOMPARE(p->list()->m_items.count("12 - 31"), 1);
    p->calendar()->setDay(25);
    p->sl_btnclicked(TSetupHoliday::BtnDelete, 0);
    QCOMPARE(grp<PropHoliday>(IDX_PROP_HOLIDAY, 0)->data[11][25], (unsigned char)0);
    QVERIFY(!p->list()->m_items.contains("12 - 25"));

    // Default brings today's month back.
    p->defaultButton()->click();
    QCOMPARE(p->calendar()->getDate().month(), QDate::currentDate().month());
    QVERIFY(p->list()->m_items.isEmpty());

    // Delete All and Apply: twelve rows of zeros in the working copy.
    grp<PropHoliday>(IDX_PROP_HOLIDAY, 0)->data[6][7] = 1;
    p->sl_btnclicked(TSetupHoliday::BtnDeleteAll, 0);
    p->applyButton()->click();
    waitRuns();
    const PropHoliday *w = grp<PropHoliday>(IDX_PROP_HOLIDAY, 1);
    // The day is used directly as the column, so a row has 32 columns and column 0 is no date.
    for (int m = 0; m < 12; ++m)
        for (int d = 0; d < 32; ++d)
            QCOMPARE(int(w->data[m][d]), 0);
    saveShot(m_setup, "holiday");
}

void TestRecPages::holidayListOrder_data()
{
    // A QPoint carries the month in x, from 1, and the day in y.
    QTest::addColumn<QList<QPoint>>("marked");   // month, day
    QTest::addColumn<QStringList>("lines");
    // Sorting by day first would put 1 December before 12 November.
    QTest::newRow("a later month with an earlier day")
        << QList<QPoint>{{12, 1}, {11, 12}} << QStringList{"11 - 12", "12 - 01"};
    QTest::newRow("month end, then the next month's first")
        << QList<QPoint>{{2, 1}, {1, 31}, {1, 2}} << QStringList{"01 - 02", "01 - 31", "02 - 01"};
}

// The list reads by month, then by day within the month.
void TestRecPages::holidayListOrder()
{
    QFETCH(QList<QPoint>, marked);
    QFETCH(QStringList, lines);
    for (int copy : {0, 1}) {
        PropHoliday *h = grp<PropHoliday>(IDX_PROP_HOLIDAY, copy);
        memset(h->data, 0, sizeof h->data);
        for (const QPoint &md : marked)
            h->data[md.x() - 1][md.y()] = 1;
    }
    openPage(Btn_Record_Holiday);
    QCOMPARE(holiday()->list()->m_items, lines);
    // The window is closed before the holidays are cleared, and both copies are cleared because
    // init() does not reset them; otherwise the marks would carry over into the next row.
    closeSetup();
    for (int copy : {0, 1})
        memset(grp<PropHoliday>(IDX_PROP_HOLIDAY, copy)->data, 0, sizeof(PropHoliday::data));
}

DVR_TEST_MAIN(TestRecPages)
#include "tst_recpages.moc"
