// The output resolution change: what is rebuilt, where the bars and pop-ups
// go, and the question after a change (confirmed, cancelled, timed out).
#include "../main_shell/shellfixture.h"

#include "dalsim_test.h"
#include "tinfo.h"
#include "tmsgwnd.h"
#include "unitpath.h"
#include "wndid.h"

#include <QTimer>
#include "testmain.h"

namespace {

PropDisplay *display(int copy)
{
    return static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, copy));
}

PropSpotHd *spotHd(int copy)
{
    return static_cast<PropSpotHd *>(g_config->getgroup(IDX_PROP_SPOTHD, copy));
}

// The output settings in both copies.
void setOutput(int res, int device2, int spotRes)
{
    for (int copy : {0, 1}) {
        display(copy)->res = res;
        display(copy)->device2 = device2;
        spotHd(copy)->res = spotRes;
    }
}

// The settings as the flash file holds them, read into the edit copy.
void readFlashIntoEdit()
{
    display(0)->res = -9;
    spotHd(0)->res = -9;
    // Settings files are read only from the upload folder.
    const QString copy = QStringLiteral(DAL_NET_UPLOAD_DIR "/flash.conf");
    QDir().mkpath(unitPath(DAL_NET_UPLOAD_DIR));
    QFile::remove(unitPath(copy));
    QVERIFY(QFile::copy(unitPath(g_config->flashPath()), unitPath(copy)));
    QCOMPARE(g_config->reload(copy), 0);
}

} // namespace

class TestDisplayChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_fx.tearDown(); }
    void init();

    void rebuildForNewScale();
    void rebuildLeavesTheMenuTrue();
    void sameScaleOnlySwitchesOutput();
    void barsAboveBottom_data();
    void barsAboveBottom();
    void answers_data();
    void answers();
    void timeoutAfterBoxClosedTakesNothingBack();
    void otherBoxAnswerIgnored();

private:
    // Old output 0 confirmed; the working copy now says res 1 (1920x1080)
    // and HD-spot resolution 1; the question is open.
    void askAfterChange();

    ShellFixture m_fx;
    TMain *m_main = nullptr;
};

void TestDisplayChange::initTestCase()
{
    m_fx.setUp();
    m_main = m_fx.makeMain(false);
    QVERIFY(g_msgWnd);
}

void TestDisplayChange::init()
{
    if (g_msgWnd->isVisible())
        g_msgWnd->hideWnd();
    m_main->m_resoTimer->stop();
    m_main->m_resoAsking = 0;
    DalSimLoadScenario(nullptr);
    setOutput(0, 0, 0);
    m_main->m_curRes = 0;
    m_main->m_curDevice2 = 0;
    m_main->m_curSpotRes = 0;
    m_main->changeDisplay(1);
    QCOMPARE(g_res->scale(), 1.0f);
    g_config->save(-1);
    QVERIFY(g_config->flush());
}

void TestDisplayChange::askAfterChange()
{
    for (int copy : {0, 1}) {
        display(copy)->res = 1;
        spotHd(copy)->res = 1;
    }
    m_main->askDisplayChange();
    QVERIFY(g_msgWnd->isVisible());
    QCOMPARE(g_msgWnd->title(), TString::textById(Str_Display));
    QCOMPARE(g_msgWnd->text(), TString::textById(Str_AreYouSure) + "?");
    QCOMPARE(g_msgWnd->type(), int(MsgType_OkCancel));
    QVERIFY(m_main->m_resoTimer->isActive());
    QCOMPARE(m_main->m_resoTimer->interval(), 15000);
    // The new resolution is on screen while the question is open.
    QCOMPARE(g_res->scale(), 1.5f);
}

// 1920x1080 doubles nothing but scales by 1.5: every window takes its skin
// size at that scale, the system information pop-up the file chooser's.
void TestDisplayChange::rebuildForNewScale()
{
    const QSize infoBefore = m_main->m_wnd[ID_WND_INFO]->size();
    setOutput(1, 0, 0);
    m_main->changeDisplay(1);
    QCOMPARE(g_res->scale(), 1.5f);
    QCOMPARE(m_main->m_displayChanging, 0);
    QVERIFY(m_main->m_wnd[ID_WND_INFO]->width() > infoBefore.width());
    for (int id : {ID_WND_INFO, ID_WND_MSG, ID_WND_STATUS, ID_WND_FILE, ID_WND_SETUP, ID_WND_SPLIT})
        QCOMPARE(m_main->m_wnd[id]->size(), g_res->getSize(id));
    QCOMPARE(m_main->m_wnd[ID_WND_SYSINFO]->size(), g_res->getSize(ID_WND_FILE));
    // The main window covers the new screen; the rest is placed on it.
    QCOMPARE(m_main->size(), QSize(1920, 1080));
    const QSize bar = g_res->getSize(ID_WND_INFO);
    QCOMPARE(m_main->m_wnd[ID_WND_INFO]->pos(), QPoint((1920 - bar.width()) / 2, 1080 - bar.height()));
    QCOMPARE(m_main->m_infoRect.height(), bar.height() + 16);
    QCOMPARE(m_main->m_freezeRect, QRect(g_res->getSize(SZ_SCREEN).width() - 60, 0, 60, 45));
    QCOMPARE(QString::fromStdString(DalSimLastArgs("DalEncrSetSwap")), QString("0"));
}

// A rebuild sets the layout again, which is a live picture, and the
// on-screen display as the settings have it: the freeze mark goes, and the
// menu's "OSD" check shows the switch the screen now follows.
void TestDisplayChange::rebuildLeavesTheMenuTrue()
{
    PropOsd *osd = static_cast<PropOsd *>(g_config->getgroup(IDX_PROP_OSD, 1));
    const int saved = osd->osdOn;
    osd->osdOn = 1;
    m_main->m_osdOn = 0;
    g_api.setOsdOn(0);
    g_api.freeze();
    setOutput(1, 0, 0);
    m_main->changeDisplay(1);
    osd->osdOn = saved;
    QCOMPARE(g_res->scale(), 1.5f);
    QCOMPARE(g_api.m_sowOsdOn, 1);
    QCOMPARE(m_main->m_osdOn, 1);
    QVERIFY(!DalSimFrozen());
    QCOMPARE(g_api.m_fFreeze.load(), 0);
}

// Two modes of one screen scale: only the output switches.
void TestDisplayChange::sameScaleOnlySwitchesOutput()
{
    QTemporaryFile scenario;
    QVERIFY(scenario.open());
    scenario.write("[output]\nresolutions=1280x720@60,1280x720@50\n");
    scenario.close();
    QVERIFY(DalSimLoadScenario(scenario.fileName().toLocal8Bit().constData()));
    m_main->m_wnd[ID_WND_MSG]->resize(10, 10);
    DalSimClearJournal();
    setOutput(1, 0, 0);
    m_main->changeDisplay(1);
    QCOMPARE(m_main->m_wnd[ID_WND_MSG]->size(), QSize(10, 10));
    QCOMPARE(DalSimJournalCount("DalEncrSetSwap"), 0);
    const QSize bar = g_res->getSize(ID_WND_INFO);
    QCOMPARE(m_main->m_wnd[ID_WND_INFO]->pos(), QPoint((1280 - bar.width()) / 2, 720 - bar.height()));
    m_main->m_wnd[ID_WND_MSG]->resize(g_res->getSize(ID_WND_MSG));
}

void TestDisplayChange::barsAboveBottom_data()
{
    QTest::addColumn<int>("device2");
    QTest::addColumn<int>("above");
    QTest::newRow("device 2") << 2 << 0;
    QTest::newRow("device 3") << 3 << 16;
}

void TestDisplayChange::barsAboveBottom()
{
    QFETCH(int, device2);
    QFETCH(int, above);
    setOutput(0, device2, 0);
    m_main->changeDisplay(1);
    const QSize bar = g_res->getSize(ID_WND_INFO);
    for (int id : {ID_WND_INFO, ID_WND_SPLIT, ID_WND_AUDIO})
        QCOMPARE(m_main->m_wnd[id]->y(), 720 - bar.height() - above);
    QCOMPARE(m_main->m_infoRect.top(), 720 - bar.height() - above);
}

void TestDisplayChange::answers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("kept");
    QTest::newRow("OK keeps it") << "ok" << true;
    QTest::newRow("CANCEL takes it back") << "cancel" << false;
    QTest::newRow("no answer takes it back") << "timeout" << false;
}

void TestDisplayChange::answers()
{
    QFETCH(QString, how);
    QFETCH(bool, kept);
    askAfterChange();
    if (how == "ok")
        g_msgWnd->sl_btnclicked(MsgBtn_Ok, 0);
    else if (how == "cancel")
        g_msgWnd->sl_btnclicked(MsgBtn_Cancel, 0);
    else
        m_main->m_resoTimer->start(1);
    QTRY_VERIFY(!g_msgWnd->isVisible());
    QTRY_COMPARE(m_main->m_resoAsking, 0);
    const int res = kept ? 1 : 0;
    QCOMPARE(m_main->m_curRes, res);
    QCOMPARE(m_main->m_curSpotRes, res);
    for (int copy : {0, 1}) {
        QCOMPARE(display(copy)->res, res);
        QCOMPARE(spotHd(copy)->res, res);
    }
    QCOMPARE(g_res->scale(), kept ? 1.5f : 1.0f);
    if (!kept) {
        // Both groups taken back are on flash again.
        readFlashIntoEdit();
        QCOMPARE(display(0)->res, 0);
        QCOMPARE(spotHd(0)->res, 0);
    }
    // A late time-out finds no question.
    QMetaObject::invokeMethod(m_main, "sl_timeoutReso");
    QCOMPARE(display(1)->res, res);
}

void TestDisplayChange::timeoutAfterBoxClosedTakesNothingBack()
{
    askAfterChange();
    g_msgWnd->hideWnd();
    m_main->m_resoTimer->start(1);
    QTRY_COMPARE(m_main->m_resoAsking, 0);
    QCOMPARE(display(1)->res, 1);
    QCOMPARE(m_main->m_curRes, 0);
}

// Another screen's use of the shared box does not answer the question.
void TestDisplayChange::otherBoxAnswerIgnored()
{
    askAfterChange();
    QMetaObject::invokeMethod(m_main, "sl_fromMsgReso", Q_ARG(int, MsgBtn_Cancel));
    QCOMPARE(m_main->m_resoAsking, 1);
    QCOMPARE(display(1)->res, 1);
    g_msgWnd->setTitle("Other");
    m_main->m_resoTimer->start(1);
    QTRY_COMPARE(m_main->m_resoAsking, 0);
    // The box shows another question: it stays, nothing is taken back.
    QVERIFY(g_msgWnd->isVisible());
    QCOMPARE(display(1)->res, 1);
    g_msgWnd->hideWnd();
}

DVR_TEST_MAIN(TestDisplayChange)
#include "tst_displaychange.moc"
