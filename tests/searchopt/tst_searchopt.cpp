// The search options pop-up over the SEARCHOPT group: what it shows, what
// OK keeps (every time) and what CANCEL drops, and its focus walk.
#include "../main_shell/shellfixture.h"

#include <QSettings>
#include <QSignalSpy>

#include "tbutton.h"
#include "tcombo.h"
#include "tsearchopt.h"
#include "testmain.h"

class TestSearchOpt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void showsTheEditCopy();
    void cancelDropsTheVisit_data();
    void cancelDropsTheVisit();
    void everyOkIsSaved();
    void focusWalk_data();
    void focusWalk();

private:
    PropSearchOpt *edit() { return static_cast<PropSearchOpt *>(g_config->getgroup(IDX_PROP_SEARCHOPT, 0)); }
    PropSearchOpt *work() { return static_cast<PropSearchOpt *>(g_config->getgroup(IDX_PROP_SEARCHOPT, 1)); }
    // The Range value in the settings file on flash, -1 when not there.
    int storedRange()
    {
        QSettings ini(unitPath(g_config->flashPath()), QSettings::IniFormat);
        return ini.value("SEARCHOPT/Range", -1).toInt();
    }
    void open()
    {
        m_w->show();
        // A pop-up shown again is not made active by the offscreen platform.
        QApplication::setActiveWindow(m_w.get());
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    }

    ShellFixture m_fx;
    std::unique_ptr<TSearchOpt> m_w;
};

void TestSearchOpt::initTestCase()
{
    m_fx.setUp();
    const QSize size = g_res->getSize(PIX_POPUP_BG);
    m_w.reset(new TSearchOpt(nullptr, -1, size.width(), size.height()));
    m_w->init();
    m_w->hide();
}

void TestSearchOpt::cleanupTestCase()
{
    m_w.reset();
    m_fx.tearDown();
}

void TestSearchOpt::init()
{
    if (m_w->isVisible())
        m_w->hideWnd();
    g_config->setdefault(IDX_PROP_SEARCHOPT);
    g_config->apply(IDX_PROP_SEARCHOPT, nullptr, nullptr, 1);
    g_config->flush();
}

void TestSearchOpt::showsTheEditCopy()
{
    edit()->Range = 1;
    edit()->Interval = 2;
    edit()->pos = 0;
    edit()->deinterlace = 1;
    edit()->Channel = 99;    // out of the list: the first entry
    open();
    QCOMPARE(m_w->m_cb[TSearchOpt::CbRange]->currentText(), g_config->getdata(IDX_DATA_SEARCH_RANGE).at(1));
    QCOMPARE(m_w->m_cb[TSearchOpt::CbInterval]->currentIndex(), 2);
    QCOMPARE(m_w->m_cb[TSearchOpt::CbChannel]->currentIndex(), 0);
    QVERIFY(!m_w->m_btn[TSearchOpt::BtnShowPos]->isChecked());
    // The de-interlace value is loaded, never offered.
    QVERIFY(m_w->m_btn[TSearchOpt::BtnDeint]->isChecked());
    QVERIFY(!m_w->m_btn[TSearchOpt::BtnDeint]->isVisible());
    const int videos = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0))->videos;
    TCombo *ch = m_w->m_cb[TSearchOpt::CbChannel];
    QCOMPARE(ch->count(), videos + 1);
    QCOMPARE(ch->itemText(0), TString::textById(Str_All));
    QCOMPARE(ch->itemText(videos), QString::number(videos));
    QTRY_VERIFY(m_w->m_cb[TSearchOpt::CbMode]->hasFocus());
    saveShot(m_w.get(), "searchopt");
}

void TestSearchOpt::cancelDropsTheVisit_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("CANCEL") << false;
    QTest::newRow("Escape") << true;
}

// The choices go into the edit copy at once; CANCEL puts the working copy
// back over them and reports nothing.
void TestSearchOpt::cancelDropsTheVisit()
{
    QFETCH(bool, escape);
    QSignalSpy spy(m_w.get(), SIGNAL(sg_request(int)));
    open();
    m_w->m_cb[TSearchOpt::CbRange]->setCurrentIndex(1);
    m_w->m_cb[TSearchOpt::CbOverlap]->setCurrentIndex(1);
    m_w->m_btn[TSearchOpt::BtnShowPos]->click();
    QCOMPARE(edit()->Range, 1);
    QCOMPARE(edit()->DateOverlap, 1);
    QCOMPARE(edit()->pos, 0);
    if (escape)
        sendKey(m_w.get(), Qt::Key_Escape);
    else
        m_w->m_btn[TSearchOpt::BtnCancel]->click();
    QVERIFY(!m_w->isVisible());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(edit()->Range, 0);
    QCOMPARE(edit()->DateOverlap, 0);
    QCOMPARE(edit()->pos, 1);
    QVERIFY(storedRange() != 1);
    open();
    QCOMPARE(m_w->m_cb[TSearchOpt::CbRange]->currentIndex(), 0);
}

// OK keeps the choices in the working copy and on flash and reports 2; a
// second visit's OK is kept as well.
void TestSearchOpt::everyOkIsSaved()
{
    QSignalSpy spy(m_w.get(), SIGNAL(sg_request(int)));
    open();
    m_w->m_cb[TSearchOpt::CbRange]->setCurrentIndex(1);
    m_w->m_btn[TSearchOpt::BtnOk]->click();
    QVERIFY(!m_w->isVisible());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QCOMPARE(work()->Range, 1);
    QCOMPARE(storedRange(), 1);

    open();
    QCOMPARE(m_w->m_cb[TSearchOpt::CbRange]->currentIndex(), 1);
    m_w->m_cb[TSearchOpt::CbRange]->setCurrentIndex(0);
    m_w->m_cb[TSearchOpt::CbMode]->setCurrentIndex(2);
    m_w->m_btn[TSearchOpt::BtnOk]->click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(work()->Range, 0);
    QCOMPARE(work()->Mode, 2);
    QCOMPARE(storedRange(), 0);
}

// From the control named, one key, to the control expected.
void TestSearchOpt::focusWalk_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // Focus entries: 0..3 combos, 4 Show Pos, 6 Play, 7 Range, 8 Overlap,
    // 9 OK, 10 CANCEL.
    QTest::newRow("up from Mode") << 0 << int(Qt::Key_Up) << 9;
    QTest::newRow("down past the hidden box") << 4 << int(Qt::Key_Down) << 6;
    QTest::newRow("up past the hidden box") << 6 << int(Qt::Key_Up) << 4;
    QTest::newRow("down from OK") << 9 << int(Qt::Key_Down) << 0;
    QTest::newRow("down from CANCEL") << 10 << int(Qt::Key_Down) << 0;
    QTest::newRow("OK to CANCEL") << 9 << int(Qt::Key_Right) << 10;
    QTest::newRow("combo keeps sideways") << 2 << int(Qt::Key_Left) << 2;
}

void TestSearchOpt::focusWalk()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    open();
    QWidget *start = m_w->m_focusLinks[from].widget;
    start->setFocus();
    QTRY_VERIFY(start->hasFocus());
    sendKey(m_w.get(), key);
    QTRY_VERIFY2(m_w->m_focusLinks[to].widget->hasFocus(), qPrintable(QString::number(to)));
}

DVR_TEST_MAIN(TestSearchOpt)
#include "tst_searchopt.moc"
