// The camera, audio, motion and POS setup pages in the setup menu of the
// main window, on the simulated device library: control changes to record
// fields, names cut to their fields, the frame budget on enabling a camera,
// Default then CANCEL, the audio exchange, the motion grid's masks pushed
// to the device and the live motion trace drawn on the grid; the POS
// page's slots and keys with and without an RS-232 port.
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include "dalsim_test.h"
#include "nothingfocused.h"
#include "setupids.h"
#include "shellfixture.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tedit.h"
#include "threadend.h"
#include "tmotiongrid.h"
#include "tmsgwnd.h"
#include "tsetupaudio.h"
#include "tsetupcamera.h"
#include "tsetupmotion.h"
#include "tsetuppos.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "texthelpers.h"
#include "tvkeyboard.h"
#include "testmain.h"

namespace {

template <class T>
T *grp(int idx, int copy)
{
    return static_cast<T *>(g_config->getgroup(idx, copy));
}

int videos()
{
    return grp<PropDevices>(IDX_PROP_DEVICES, 0)->videos;
}

typedef QList<QList<QVariant>> Actions;

QList<int> types(const QSignalSpy &spy)
{
    QList<int> out;
    for (const QList<QVariant> &a : spy)
        out << a.at(0).toInt();
    return out;
}

void mouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButtons held)
{
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, pos, w->mapToGlobal(pos), b, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

QPoint centre(const TMotionGrid *g, int x, int y)
{
    return QPoint(1 + int((x + 0.5) * g->cellWidth()), 1 + int((y + 0.5) * g->cellHeight()));
}

void drag(TMotionGrid *g, QPoint from, QPoint to)
{
    mouse(g, QEvent::MouseButtonPress, centre(g, from.x(), from.y()), Qt::LeftButton);
    mouse(g, QEvent::MouseMove, centre(g, to.x(), to.y()), Qt::LeftButton);
    mouse(g, QEvent::MouseButtonRelease, centre(g, to.x(), to.y()), Qt::NoButton);
}

int popcount(const unsigned *m, int n)
{
    int bits = 0;
    for (int i = 0; i < n; ++i)
        bits += __builtin_popcount(m[i]);
    return bits;
}

// The bytes of a NUL-terminated field.
QByteArray field(const char *bytes, int size)
{
    return QByteArray(bytes, int(qstrnlen(bytes, size)));
}

} // namespace

class TestSetupCamera : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Eight cameras per encoder chip and 225 frames a chip: seven
        // cameras at 30 frames fit, eight do not.
        QVERIFY(m_dir.isValid());
        const QString scenario = m_dir.filePath("budget.ini");
        QFile f(scenario);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[encoder]\nchips=2\nfps_per_chip=225\n");
        f.close();
        qputenv("DAL_SIM_SCENARIO", scenario.toLocal8Bit());
        m_fx.setUp();
        m_main = m_fx.makeMain(true);
        m_setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
        QVERIFY(m_setup);
        m_main->m_setupTh->m_startDelay = 0;
        m_fx.setAccount(0, "admin", "1111");
        m_main->login(0);
        QCOMPARE(videos(), 16);
    }
    void cleanupTestCase()
    {
        closeSetup();
        m_fx.tearDown();
    }
    void init() { closeSetup(); }

    void cameraPage();
    void cameraRename_data();
    void cameraRename();
    void cameraNameKeyboard();
    void cameraBudget();
    void cameraDefaultCancel();
    void audioExchange_data();
    void audioExchange();
    void audioMonitor();
    void motionPreview();
    void motionPreviewEndsOnceOnClose_data();
    void motionPreviewEndsOnceOnClose();
    void motionEdits();
    void motionDefaultCancel();
    void motionTrace();
    void posFields_data();
    void posFields();
    void posWordsAndScan();
    void posWithoutSerial_data();
    void posWithoutSerial();
    void posNothingFocused_data();
    void posNothingFocused();

private:
    void openPage(int id)
    {
        if (!m_setup->isVisible())
            m_main->runMenu(TString::textById(Str_Setup), Btn_Device);
        QVERIFY(m_setup->isVisible());
        m_setup->setPage(id);
        QVERIFY(m_setup->page(id)->isVisible());
    }
    // A POS page of a unit without an RS-232 port (the page reads the port
    // count when it is made), shown in place of the menu's own.
    TSetupPos *posPageWithoutSerial()
    {
        const QString scenario = m_dir.filePath("noserial.ini");
        QFile f(scenario);
        if (!f.open(QIODevice::WriteOnly))
            return nullptr;
        f.write("[encoder]\nchips=2\nfps_per_chip=225\n[board]\nserial=0\n");
        f.close();
        DalSimLoadScenario(scenario.toLocal8Bit().constData());
        const QSize s = g_res->getSize(SZ_PAGE);
        auto *p = new TSetupPos(m_setup, Btn_Device_Pos, s.width(), s.height());
        p->init(g_res->pixmap(PIX_PAGE_BG));
        DalSimLoadScenario(qgetenv("DAL_SIM_SCENARIO").constData());
        openPage(Btn_Device_Pos);
        p->move(m_setup->page(Btn_Device_Pos)->pos());
        m_setup->page(Btn_Device_Pos)->hide();
        p->show();
        return p;
    }
    void cancel()
    {
        m_setup->sl_btnclicked(Btn_Cancel, 0);
        waitRuns();
    }
    void closeSetup()
    {
        waitRuns();
        if (g_msgWnd->isVisible())
            g_msgWnd->hide();
        if (m_setup->isVisible())
            cancel();
        if (m_setup->isVisible())
            m_setup->hide();
        waitRuns();
    }
    void waitRuns()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
        QCoreApplication::processEvents();
        QTRY_COMPARE_WITH_TIMEOUT(g_api.m_setupBusy.load(), 0, 5000);
    }

    QTemporaryDir m_dir;
    ShellFixture m_fx;
    TMain *m_main = nullptr;
    TSetupWnd *m_setup = nullptr;
};

// ---- camera page ----

// Tabs for the unit's cameras, the detected signal, and the check boxes
// writing their own camera's fields only.
void TestSetupCamera::cameraPage()
{
    openPage(Btn_Device_Camera);
    auto *p = qobject_cast<TSetupCamera *>(m_setup->page(Btn_Device_Camera));
    QVERIFY(p);
    for (int k = 0; k < 16; ++k)
        QCOMPARE(p->tab(k)->isVisible(), k < videos());
    QCOMPARE(p->tab(0)->m_text, TString::textById(Str_Camera) + "1");
    QCOMPARE(p->tab(4)->m_text, QString("5"));
    QVERIFY(!p->signalCombo()->isEnabled());
    // The camera check asked 100 ms after the show fills the label.
    QTRY_VERIFY(!p->detectedLabel()->text().isEmpty());
    QCOMPARE(p->detectedLabel()->text(), QString::fromUtf8(g_api.m_camSignal[0].text));

    QSignalSpy act(p, SIGNAL(sg_action(int,int,int)));
    p->tab(2)->click();
    QCOMPARE(p->selectedCamera(), 2);
    QCOMPARE(p->tab(2)->getState(), 1);
    QCOMPARE(p->tab(0)->getState(), 2);
    QCOMPARE(types(act), QList<int>{Act_InfoCamera});

    const PropCamera *e = grp<PropCamera>(IDX_PROP_CAMERA, 0);
    const PropCamera before = *e;
    struct Case {
        TButton *box;
        int disable, covert;
    };
    const Case steps[] = {{p->covertCheck(), 0, 1}, {p->disableCheck(), 1, 1}, {p->covertCheck(), 1, 0},
                          {p->disableCheck(), 0, 0}};
    for (const Case &c : steps) {
        c.box->click();
        QCOMPARE(e->data[2].disableOn, c.disable);
        QCOMPARE(e->data[2].covertOn, c.covert);
        QCOMPARE(p->disableCheck()->isChecked(), c.disable != 0);
        QCOMPARE(p->covertCheck()->isChecked(), c.covert != 0);
        for (int k : {0, 1, 3})
            QCOMPARE(memcmp(&e->data[k], &before.data[k], sizeof e->data[k]), 0);
    }
    // The working copy follows only on Apply.
    p->covertCheck()->click();
    QCOMPARE(grp<PropCamera>(IDX_PROP_CAMERA, 1)->data[2].covertOn, 0);
    p->applyButton()->click();
    waitRuns();
    QCOMPARE(grp<PropCamera>(IDX_PROP_CAMERA, 1)->data[2].covertOn, 1);
    QVERIFY(DalSimVoutCovert(2));
    p->covertCheck()->click();
    p->applyButton()->click();
    waitRuns();
    QVERIFY(!DalSimVoutCovert(2));
    p->tab(0)->click();
}

void TestSetupCamera::cameraRename_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    const QString korean14 = QString::fromUtf8("가나다라마바사아자차카타파하");
    QTest::newRow("plain") << "Lobby" << QByteArray("Lobby");
    QTest::newRow("14 Korean characters in 42 bytes") << korean14 << korean14.toUtf8();
    QString emoji;
    for (int i = 0; i < 16; ++i)
        emoji += QString::fromUtf8("\xF0\x9F\x93\xB7");          // 4 bytes each
    QTest::newRow("64 bytes cut to 15 whole characters") << emoji << emoji.left(30).toUtf8();
    const QString mixed = "a" + korean14 + korean14.left(7);      // 1 + 63 bytes
    QTest::newRow("a character that would end at byte 64") << mixed << ("a" + korean14 + korean14.left(6)).toUtf8();
}

// The keyboard's text is stored as UTF-8 into the selected camera's name,
// cut on a character boundary to the 63 bytes of the field.
void TestSetupCamera::cameraRename()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    openPage(Btn_Device_Camera);
    auto *p = qobject_cast<TSetupCamera *>(m_setup->page(Btn_Device_Camera));
    p->tab(1)->click();
    const PropCamera *e = grp<PropCamera>(IDX_PROP_CAMERA, 0);
    const QByteArray old = field(e->data[1].name, 64);

    // Cancel changes nothing; a reply without the keyboard open neither.
    p->sl_edclicked(0);
    QVERIFY(g_vkeyboard->isVisible());
    g_vkeyboard->hide();
    emit g_vkeyboard->sg_reply(1, typed);
    emit g_vkeyboard->sg_reply(0, typed);
    QCOMPARE(field(e->data[1].name, 64), old);

    p->sl_edclicked(0);
    g_vkeyboard->hide();
    emit g_vkeyboard->sg_reply(0, typed);
    QCOMPARE(field(e->data[1].name, 64), stored);
    QVERIFY(stored.size() <= 63);
    QCOMPARE(p->nameEdit()->text(), QString::fromUtf8(stored));
    QCOMPARE(field(e->data[0].name, 64), field(grp<PropCamera>(IDX_PROP_CAMERA, 1)->data[0].name, 64));
    p->tab(0)->click();
}

// A click on the name field opens the keyboard titled "Type name", which
// takes at most 14 characters; OK stores what it took.
void TestSetupCamera::cameraNameKeyboard()
{
    openPage(Btn_Device_Camera);
    auto *p = qobject_cast<TSetupCamera *>(m_setup->page(Btn_Device_Camera));
    p->tab(1)->click();
    QTest::mouseClick(p->nameEdit(), Qt::LeftButton);
    QVERIFY(g_vkeyboard->isVisible());
    QCOMPARE(g_vkeyboard->lineEdit()->maxLength(), 14);
    QStringList painted;
    setTextRecorder([&painted](const DrawnText &t) {
        if (t.device == g_vkeyboard)
            painted << t.text;
    });
    g_vkeyboard->grab();
    setTextRecorder(nullptr);
    QVERIFY2(painted.contains(TString::textById(Str_TypeName)), qPrintable(painted.join(" | ")));

    g_vkeyboard->lineEdit()->setText(QString(20, QLatin1Char('N')));
    g_vkeyboard->button(0)->click();
    QVERIFY(!g_vkeyboard->isVisible());
    QCOMPARE(field(grp<PropCamera>(IDX_PROP_CAMERA, 0)->data[1].name, 64), QByteArray(14, 'N'));
    QCOMPARE(p->nameEdit()->text(), QString(14, QLatin1Char('N')));
    p->tab(0)->click();
}

// Enabling a camera is held to the frame budget: on a chip of eight
// cameras at 30 frames, the eighth does not fit the 225 frames.
void TestSetupCamera::cameraBudget()
{
    openPage(Btn_Device_Camera);
    auto *p = qobject_cast<TSetupCamera *>(m_setup->page(Btn_Device_Camera));
    PropRecord *rec = grp<PropRecord>(IDX_PROP_RECORD, 0);
    PropGroup *grpe = grp<PropGroup>(IDX_PROP_GROUP, 0);
    PropCamera *cam = grp<PropCamera>(IDX_PROP_CAMERA, 0);
    for (int c = 0; c < PROP_MAX_CH; ++c) {
        rec->data[c].recType = c < 8 ? 1 : 0;
        rec->data[c].contRes = 0;
        rec->data[c].contFps = 9;                     // 30 frames
        for (auto &g : grpe->data)
            g[c].recType = 0;
    }
    cam->data[3].disableOn = 1;
    QVERIFY(!TDVRAPI::editRecordOverBudget());

    p->tab(3)->click();
    QVERIFY(p->disableCheck()->isChecked());
    p->disableCheck()->click();                       // enable: over budget
    QCOMPARE(cam->data[3].disableOn, 1);
    QVERIFY(p->disableCheck()->isChecked());
    QVERIFY(g_msgWnd->isVisible());
    QCOMPARE(g_msgWnd->type(), int(MsgType_Ok));
    // The number is the per-chip limit the check uses, not the unit's
    // total frame count.
    QCOMPARE(g_msgWnd->text(), TString::textById(Str_MaximumFpsIs) + " 225");
    QVERIFY(grp<PropDevices>(IDX_PROP_DEVICES, 0)->frames != 225);
    g_msgWnd->hide();

    // With one frame less per camera it fits.
    rec->data[0].contFps = 8;
    p->disableCheck()->click();
    QCOMPARE(cam->data[3].disableOn, 0);
    QVERIFY(!g_msgWnd->isVisible());

    // Default enables every camera; leaving the page or Apply then warns.
    rec->data[0].contFps = 9;
    cam->data[3].disableOn = 1;
    p->defaultButton()->click();
    QCOMPARE(cam->data[3].disableOn, 0);
    QSignalSpy act(p, SIGNAL(sg_action(int,int,int)));
    p->applyButton()->click();
    QVERIFY(g_msgWnd->isVisible());
    QVERIFY(!types(act).contains(Btn_Device_Camera));
    g_msgWnd->hide();
    m_setup->sl_btnclicked(Btn_Device_Audio, 0);
    QVERIFY(p->isVisible());
    QVERIFY(g_msgWnd->isVisible());
    g_msgWnd->hide();
    cancel();
    QVERIFY(!TDVRAPI::editRecordOverBudget());
}

// Default then CANCEL: the working copy stays as it was and the edit copy
// returns to it.
void TestSetupCamera::cameraDefaultCancel()
{
    openPage(Btn_Device_Camera);
    auto *p = qobject_cast<TSetupCamera *>(m_setup->page(Btn_Device_Camera));
    PropCamera *e = grp<PropCamera>(IDX_PROP_CAMERA, 0);
    qstrncpy(e->data[5].name, "Gate", 64);
    e->data[5].covertOn = 1;
    p->applyButton()->click();
    waitRuns();
    const PropCamera work = *grp<PropCamera>(IDX_PROP_CAMERA, 1);
    QCOMPARE(field(work.data[5].name, 64), QByteArray("Gate"));

    p->tab(5)->click();
    p->defaultButton()->click();
    QCOMPARE(p->selectedCamera(), 5);
    QCOMPARE(field(e->data[5].name, 64), QByteArray("CH 6"));
    QCOMPARE(p->nameEdit()->text(), QString("CH 6"));
    QCOMPARE(e->data[5].covertOn, 0);
    cancel();
    QCOMPARE(memcmp(grp<PropCamera>(IDX_PROP_CAMERA, 1), &work, sizeof work), 0);
    QCOMPARE(memcmp(grp<PropCamera>(IDX_PROP_CAMERA, 0), &work, sizeof work), 0);
    // Put the factory names back for the other tests.
    openPage(Btn_Device_Camera);
    p->defaultButton()->click();
    p->applyButton()->click();
    waitRuns();
    p->tab(0)->click();
}

// ---- audio page ----

void TestSetupCamera::audioExchange_data()
{
    QTest::addColumn<QList<int>>("before");   // inputs 0..3
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<int>>("after");
    const int off = 16;
    QTest::newRow("camera of another input: exchanged") << QList<int>{0, 1, 2, 3} << 0 << 1 << QList<int>{1, 0, 2, 3};
    QTest::newRow("a free camera: only this input") << QList<int>{0, 1, off, off} << 2 << 5
                                                    << QList<int>{0, 1, 5, off};
    QTest::newRow("Off twice") << QList<int>{0, 1, off, 3} << 3 << off << QList<int>{0, 1, off, off};
    QTest::newRow("held twice: the first takes the old") << QList<int>{4, 4, 4, 3} << 3 << 4
                                                         << QList<int>{3, 4, 4, 4};
    // A stored value naming no camera of the unit shows as the input's own
    // camera; handed on, it would show as the other input's own camera,
    // the one just chosen.  It goes over as Off.
    QTest::newRow("old value beyond the cameras: the other Off") << QList<int>{0, 1, 2, 40} << 3 << 0
                                                                 << QList<int>{off, 1, 2, 0};
    QTest::newRow("old value below 0: the other Off") << QList<int>{0, 1, -1, 3} << 2 << 3
                                                      << QList<int>{0, 1, 3, off};
}

void TestSetupCamera::audioExchange()
{
    QFETCH(QList<int>, before);
    QFETCH(int, input);
    QFETCH(int, choice);
    QFETCH(QList<int>, after);
    PropAudio *a = grp<PropAudio>(IDX_PROP_AUDIO, 0);
    for (int k = 0; k < before.size(); ++k)
        a->in[k] = before[k];
    openPage(Btn_Device_Audio);
    auto *p = qobject_cast<TSetupAudio *>(m_setup->page(Btn_Device_Audio));
    QVERIFY(p);
    const int off = videos();
    for (int k = 0; k < before.size(); ++k)
        QCOMPARE(p->inputCombo(k)->currentIndex(), before[k] < 0 || before[k] > off ? k : before[k]);
    QSignalSpy act(p, SIGNAL(sg_action(int,int,int)));
    p->inputCombo(input)->setCurrentIndex(choice);
    for (int k = 0; k < after.size(); ++k) {
        QCOMPARE(a->in[k], after[k]);
        QCOMPARE(p->inputCombo(k)->currentIndex(), after[k]);
    }
    QVERIFY(act.isEmpty());
}

// The live audio monitor runs while the page is shown; an invalid stored
// input shows as the input's own camera without being stored.
void TestSetupCamera::audioMonitor()
{
    PropAudio *a = grp<PropAudio>(IDX_PROP_AUDIO, 0);
    a->in[2] = -1;
    a->in[3] = 40;
    openPage(Btn_Device_Camera);
    auto *p = qobject_cast<TSetupAudio *>(m_setup->page(Btn_Device_Audio));
    QSignalSpy act(p, SIGNAL(sg_action(int,int,int)));
    m_setup->setPage(Btn_Device_Audio);
    QCOMPARE(act.count(), 1);
    QCOMPARE(act.at(0), (QList<QVariant>{Act_AudioMon, 1, 0}));
    QCOMPARE(p->inputCombo(2)->currentIndex(), 2);
    QCOMPARE(p->inputCombo(3)->currentIndex(), 3);
    QCOMPARE(a->in[2], -1);
    QCOMPARE(a->in[3], 40);
    for (int k = 0; k < 16; ++k)
        QCOMPARE(p->inputCombo(k)->isVisible(), k < grp<PropDevices>(IDX_PROP_DEVICES, 1)->audios);

    // An Audio Out change restarts the monitor; Default that changes it too.
    act.clear();
    const int out = p->outCombo()->currentIndex();
    p->outCombo()->setCurrentIndex(out == 0 ? 1 : 0);
    QCOMPARE(a->out, out == 0 ? 1 : 0);
    QCOMPARE(types(act), QList<int>{Act_AudioMon});
    act.clear();
    p->defaultButton()->click();
    QCOMPARE(a->out, grp<PropAudio>(IDX_PROP_AUDIO, 1)->out);
    QCOMPARE(types(act), QList<int>{Act_AudioMon});
    QCOMPARE(a->in[2], 2);
    act.clear();
    m_setup->setPage(Btn_Device_Camera);
    QCOMPARE(act.count(), 1);
    QCOMPARE(act.at(0), (QList<QVariant>{Act_AudioMon, 0, 0}));
}

// ---- motion page ----

// Showing turns the picture-in-picture and the motion trace on for the
// selected camera, a tab moves both, hiding turns both off.
void TestSetupCamera::motionPreview()
{
    openPage(Btn_Device_Camera);
    auto *p = qobject_cast<TSetupMotion *>(m_setup->page(Btn_Device_Motion));
    QVERIFY(p);
    QSignalSpy act(p, SIGNAL(sg_action(int,int,int)));
    m_setup->setPage(Btn_Device_Motion);
    QCOMPARE(act.count(), 2);
    QCOMPARE(act.at(0), (QList<QVariant>{Act_PipShow, 0, 1}));
    QCOMPARE(act.at(1), (QList<QVariant>{Act_MotionView, 0, 1}));
    QVERIFY(p->pipOn());
    QCOMPARE(DalSimMdTrace(0), 1);
    QCOMPARE(DalSimVout(0).pipCh, 0);
    QCOMPARE(p->grid()->geometry(), p->previewRect().adjusted(-1, -1, 1, 1));
    const PropMotion *md = grp<PropMotion>(IDX_PROP_MOTION, 0);
    QCOMPARE(p->grid()->rows(), md->md_row);
    QCOMPARE(p->grid()->cols(), md->md_col);

    act.clear();
    p->tab(4)->click();
    QCOMPARE(act.count(), 2);
    QCOMPARE(act.at(0), (QList<QVariant>{Act_PipChange, 4, 0}));
    QCOMPARE(act.at(1), (QList<QVariant>{Act_MotionView, 4, 1}));
    QCOMPARE(DalSimMdTrace(4), 1);
    QCOMPARE(DalSimMdTrace(0), 0);
    QCOMPARE(DalSimVout(0).pipCh, 4);
    p->tab(0)->click();

    act.clear();
    m_setup->setPage(Btn_Device_Camera);
    QCOMPARE(types(act), (QList<int>{Act_MotionView, Act_PipHide}));
    QCOMPARE(DalSimMdTrace(0), 0);
    QCOMPARE(DalSimVout(0).pipCh, -1);
}

void TestSetupCamera::motionPreviewEndsOnceOnClose_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("OK") << int(Btn_Ok);
    QTest::newRow("CANCEL") << int(Btn_Cancel);
}

// Closing the menu on the motion page turns the trace and the picture-in-
// picture off once, not once more when the page itself hides.
void TestSetupCamera::motionPreviewEndsOnceOnClose()
{
    QFETCH(int, button);
    openPage(Btn_Device_Motion);
    auto *p = qobject_cast<TSetupMotion *>(m_setup->page(Btn_Device_Motion));
    QVERIFY(p->pipOn());
    QSignalSpy act(p, SIGNAL(sg_action(int,int,int)));
    m_setup->sl_btnclicked(button, 0);
    waitRuns();
    QVERIFY(!m_setup->isVisible());
    QVERIFY(!p->pipOn());
    QCOMPARE(types(act), (QList<int>{Act_MotionView, Act_PipHide}));
    QCOMPARE(act.at(0), (QList<QVariant>{Act_MotionView, -1, 0}));
    QCOMPARE(DalSimMdTrace(0), 0);
    QCOMPARE(DalSimVout(0).pipCh, -1);
}

// Grid rectangles, All On / All Off, the sensitivity and Apply All write
// the edit copy and push the camera's area to the device.
void TestSetupCamera::motionEdits()
{
    openPage(Btn_Device_Motion);
    auto *p = qobject_cast<TSetupMotion *>(m_setup->page(Btn_Device_Motion));
    PropMotion *md = grp<PropMotion>(IDX_PROP_MOTION, 0);
    const int rows = p->grid()->rows(), cols = p->grid()->cols();
    QVERIFY(rows > 0 && cols > 0);
    QCOMPARE(popcount(md->data[0].mask, 32), 32 * 32);   // factory: all on

    QSignalSpy act(p, SIGNAL(sg_action(int,int,int)));
    DalSimClearJournal();
    // Bottom-right cell on: the rectangle goes off.
    drag(p->grid(), QPoint(2, 1), QPoint(4, 3));
    QCOMPARE(act.count(), 1);
    QCOMPARE(act.at(0), (QList<QVariant>{Act_MotionArea, 0, 3}));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const bool off = x >= 2 && x <= 4 && y >= 1 && y <= 3;
            QCOMPARE(int((md->data[0].mask[y] >> x) & 1u), off ? 0 : 1);
            QCOMPARE(p->grid()->cell(x, y), off ? 0 : 1);
        }
    QCOMPARE(DalSimLastArgs("DalVinSetMd"), std::string("ch:0 sens:")
                                                 + std::to_string(g_config->getvaluefromindex(IDX_DATA_MOTION_SENS,
                                                                                            md->data[0].sens))
                                                 + " mask:" + std::to_string(32 * 32 - 9));
    // Bottom-right cell off: the rectangle goes on, whatever the others.
    drag(p->grid(), QPoint(1, 1), QPoint(4, 3));
    QCOMPARE(popcount(md->data[0].mask, 32), 32 * 32);

    act.clear();
    for (TButton *b : p->findChildren<TButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (b->m_id == 17)
            b->click();
    QCOMPARE(popcount(md->data[0].mask, 32), 0);
    QCOMPARE(p->grid()->rowMask(0), 0u);
    QCOMPARE(act.at(0), (QList<QVariant>{Act_MotionArea, 0, 0}));
    unsigned pushed[32];
    QVERIFY(DalSimMdArea(0, pushed));
    QCOMPARE(popcount(pushed, 32), 0);

    p->sensCombo()->setCurrentIndex(0);
    QCOMPARE(md->data[0].sens, 0);
    QCOMPARE(act.last(), (QList<QVariant>{Act_MotionSens, 0, 0}));

    // Apply All copies camera 0 to every camera and pushes them all.
    drag(p->grid(), QPoint(0, 0), QPoint(1, 0));
    act.clear();
    DalSimClearJournal();
    for (TButton *b : p->findChildren<TButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (b->m_id == 18)
            b->click();
    QCOMPARE(types(act), (QList<int>{Act_MotionArea, Act_MotionSens}));
    QCOMPARE(act.at(0).at(1).toInt(), -1);
    for (int c = 0; c < videos(); ++c) {
        QCOMPARE(md->data[c].sens, 0);
        QCOMPARE(memcmp(md->data[c].mask, md->data[0].mask, sizeof md->data[0].mask), 0);
    }
    QVERIFY(DalSimJournalCount("DalVinSetMd") >= videos());
    unsigned area[32];
    QVERIFY(DalSimMdArea(9, area));
    QCOMPARE(area[0], 3u);
    QCOMPARE(popcount(area, 32), 2);
    cancel();
}

// Default shows the factory area but sends nothing; CANCEL leaves the
// working copy alone and pushes it back over the preview.
void TestSetupCamera::motionDefaultCancel()
{
    openPage(Btn_Device_Motion);
    auto *p = qobject_cast<TSetupMotion *>(m_setup->page(Btn_Device_Motion));
    PropMotion *md = grp<PropMotion>(IDX_PROP_MOTION, 0);
    const PropMotion work = *grp<PropMotion>(IDX_PROP_MOTION, 1);
    for (TButton *b : p->findChildren<TButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (b->m_id == 17)
            b->click();
    unsigned area[32];
    QVERIFY(DalSimMdArea(0, area));
    QCOMPARE(popcount(area, 32), 0);
    QSignalSpy act(p, SIGNAL(sg_action(int,int,int)));
    p->defaultButton()->click();
    QVERIFY(act.isEmpty());
    QCOMPARE(popcount(md->data[0].mask, 32), 32 * 32);
    QCOMPARE(md->data[0].sens, 2);
    QCOMPARE(p->sensCombo()->currentIndex(), 2);
    QCOMPARE(p->grid()->cell(0, 0), 1);
    QVERIFY(DalSimMdArea(0, area));
    QCOMPARE(popcount(area, 32), 0);                     // the preview stays
    cancel();
    QCOMPARE(memcmp(grp<PropMotion>(IDX_PROP_MOTION, 1), &work, sizeof work), 0);
    QCOMPARE(memcmp(md, &work, sizeof work), 0);
    QVERIFY(DalSimMdArea(0, area));
    QCOMPARE(area[0], work.data[0].mask[0]);
}

// A motion area set on the grid reports motion: the traced camera's moving
// test picture comes back as red marks on the cells of the area it crosses.
void TestSetupCamera::motionTrace()
{
    DalSimSetManualTick(true);
    openPage(Btn_Device_Motion);
    auto *p = qobject_cast<TSetupMotion *>(m_setup->page(Btn_Device_Motion));
    TMotionGrid *g = p->grid();
    const int rows = g->rows(), cols = g->cols();
    for (TButton *b : p->findChildren<TButton *>(QString(), Qt::FindDirectChildrenOnly))
        if (b->m_id == 17)
            b->click();
    // The area: the lower half of the picture, columns 0..cols/2.
    drag(g, QPoint(0, rows / 2), QPoint(cols / 2, rows - 1));
    const PropMotion *md = grp<PropMotion>(IDX_PROP_MOTION, 0);

    bool seenRed = false;
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(DalSimTick(1), 1);
        DalSimWaitIdle();
        const int64_t t = DalSimClock();
        unsigned cells[32];
        QVERIFY(DalSimMotionCells(0, t, cells));
        for (int y = 0; y < rows; ++y)
            QCOMPARE(cells[y] & ~md->data[0].mask[y], 0u);   // inside the area only
        QTRY_COMPARE(QByteArray(reinterpret_cast<const char *>(g_api.m_motionState), 128),
                     QByteArray(reinterpret_cast<const char *>(cells), 128));
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                const QColor want = (cells[y] >> x) & 1u ? QColor(255, 0, 0)
                                    : (md->data[0].mask[y] >> x) & 1u ? QColor(0, 255, 0)
                                                                      : QColor(0, 0, 0);
                QTRY_COMPARE(g->overlay().pixelColor(g->markPos(x, y) + QPoint(1, 1)), want);
                seenRed = seenRed || (cells[y] >> x) & 1u;
            }
    }
    QVERIFY(seenRed);
    saveShot(m_setup, "motion_trace");
    cancel();
    DalSimSetManualTick(false);
}

// ---- POS page ----

void TestSetupCamera::posFields_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("combo");
    QTest::addColumn<int>("idx");
    QTest::addColumn<int>("fieldOffset");   // in PropPos
    // With a serial port (the simulated unit has two) tab t edits slot t.
    QTest::newRow("serial camera") << 0 << 0 << 3 << int(offsetof(PropPos, s[0].channel));
    QTest::newRow("usb 2 baud") << 2 << 1 << 4 << int(offsetof(PropPos, s[2].baudrate));
    QTest::newRow("usb 4 lines") << 4 << 2 << 2 << int(offsetof(PropPos, s[4].morelines));
    QTest::newRow("overlay position, all") << 1 << 3 << 3 << int(offsetof(PropPos, overlaypos));
    QTest::newRow("overlay time, all") << 3 << 4 << 5 << int(offsetof(PropPos, overlaytime));
}

void TestSetupCamera::posFields()
{
    QFETCH(int, tab);
    QFETCH(int, combo);
    QFETCH(int, idx);
    QFETCH(int, fieldOffset);
    openPage(Btn_Device_Pos);
    auto *p = qobject_cast<TSetupPos *>(m_setup->page(Btn_Device_Pos));
    QVERIFY(p);
    QCOMPARE(p->firstPos(), 0);
    PropPos *pos = grp<PropPos>(IDX_PROP_POS, 0);
    const PropPos before = *pos;
    p->tab(tab)->click();
    QCOMPARE(p->posIdx(), tab);
    QCOMPARE(p->tab(tab)->getState(), 1);
    p->combo(combo)->setCurrentIndex(idx);
    const int *value = reinterpret_cast<const int *>(reinterpret_cast<const char *>(pos) + fieldOffset);
    QCOMPARE(*value, idx);
    // Nothing else changed.
    PropPos expect = before;
    *reinterpret_cast<int *>(reinterpret_cast<char *>(&expect) + fieldOffset) = idx;
    QCOMPARE(memcmp(pos, &expect, sizeof expect), 0);
    // Another tab shows its own slot and the shared overlay choices.
    const int other = tab == 0 ? 1 : 0;
    p->tab(other)->click();
    QCOMPARE(p->combo(0)->currentIndex(), pos->s[other].channel);
    QCOMPARE(p->combo(3)->currentIndex(), pos->overlaypos);
    QCOMPARE(p->combo(4)->currentIndex(), pos->overlaytime);
    cancel();
    QCOMPARE(memcmp(grp<PropPos>(IDX_PROP_POS, 0), &before, sizeof before), 0);
}

// Words go through the keyboard into the edited slot, cut to 31 bytes on
// a character boundary; Default resets every slot; the scan marks the USB
// tabs.
void TestSetupCamera::posWordsAndScan()
{
    openPage(Btn_Device_Pos);
    auto *p = qobject_cast<TSetupPos *>(m_setup->page(Btn_Device_Pos));
    PropPos *pos = grp<PropPos>(IDX_PROP_POS, 0);
    p->tab(2)->click();
    struct Word {
        int field;
        QString typed;
        QByteArray stored;
    };
    const QString long40 = QString(40, QChar('x'));
    const QString korean = QString::fromUtf8("가나다라마바사아자차카");   // 33 bytes
    const Word words[] = {
        {0, "TOTAL", "TOTAL"},
        {1, long40, QByteArray(31, 'x')},
        {5, korean, QString::fromUtf8("가나다라마바사아자차").toUtf8()},
    };
    for (const Word &w : words) {
        p->sl_edclicked(w.field);
        QVERIFY(g_vkeyboard->isVisible());
        g_vkeyboard->hide();
        emit g_vkeyboard->sg_reply(0, w.typed);
        const char *f[6] = {pos->s[2].ta_start, pos->s[2].ta_end, pos->s[2].ignore,
                            pos->s[2].ignore2, pos->s[2].ignore3, pos->s[2].ignore4};
        QCOMPARE(field(f[w.field], 32), w.stored);
        QCOMPARE(p->wordEdit(w.field)->text(), QString::fromUtf8(w.stored));
    }
    QCOMPARE(field(pos->s[1].ta_start, 32), field(grp<PropPos>(IDX_PROP_POS, 1)->s[1].ta_start, 32));
    // Another tab shows that slot's words.
    p->tab(1)->click();
    QCOMPARE(p->wordEdit(0)->text(), QString::fromUtf8(field(pos->s[1].ta_start, 32)));

    // Default resets every slot, not only the one shown.
    const PropPos edited = *pos;
    g_config->setdefault(IDX_PROP_POS);
    const PropPos factory = *pos;
    *pos = edited;
    pos->s[4].channel = factory.s[4].channel == 1 ? 2 : 1;
    p->defaultButton()->click();
    QCOMPARE(memcmp(pos, &factory, sizeof factory), 0);
    QCOMPARE(p->wordEdit(0)->text(), QString::fromUtf8(field(factory.s[1].ta_start, 32)));

    // The scan reply marks found USB ports "(O)", the others "(X)".
    const int found[5] = {1, 0, 1, 0, 0};
    m_setup->reply(Act_InfoPos, 0, const_cast<int *>(found));
    QCOMPARE(p->tab(2)->m_text, TString::textById(Str_Usb) + "2(O)");
    QCOMPARE(p->tab(1)->m_text, TString::textById(Str_Usb) + "1(X)");
    cancel();
}

void TestSetupCamera::posWithoutSerial_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("slot");
    QTest::newRow("USB 1 edits slot 0") << 1 << 0;
    QTest::newRow("USB 4 edits slot 3") << 4 << 3;
}

// Without an RS-232 port the tabs start with USB 1, and tab t edits slot
// t - 1; slot 4 is not edited.
void TestSetupCamera::posWithoutSerial()
{
    QFETCH(int, tab);
    QFETCH(int, slot);
    std::unique_ptr<TSetupPos> p(posPageWithoutSerial());
    QVERIFY(p && p->isVisible());
    QCOMPARE(p->firstPos(), 1);
    QVERIFY(!p->tab(0)->isVisible());
    QCOMPARE(p->posIdx(), 1);
    PropPos *pos = grp<PropPos>(IDX_PROP_POS, 0);
    pos->s[slot].baudrate = 1;
    pos->s[slot + 1].baudrate = 2;
    const PropPos before = *pos;
    p->tab(tab)->click();
    QCOMPARE(p->posIdx(), tab);
    // The slot's stored choice is shown, and a change is stored there.
    QCOMPARE(p->combo(1)->currentIndex(), 1);
    p->combo(0)->setCurrentIndex(3);
    p->combo(1)->setCurrentIndex(5);
    PropPos expect = before;
    expect.s[slot].channel = 3;
    expect.s[slot].baudrate = 5;
    QCOMPARE(pos->s[slot].channel, 3);
    QCOMPARE(pos->s[slot].baudrate, 5);
    QCOMPARE(memcmp(pos, &expect, sizeof expect), 0);
    p->hide();
    p.reset();
    cancel();
}

void TestSetupCamera::posNothingFocused_data()
{
    QTest::addColumn<bool>("serial");   // the unit has an RS-232 port
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("lands");
    const int jogR = JOG_RIGHT_KEY, jogL = JOG_LEFT_KEY, left = Qt::Key_Left, down = Qt::Key_Down;
    QTest::newRow("RS-232, arrow left") << true << left << "camera";
    QTest::newRow("RS-232, arrow down") << true << down << "camera";
    QTest::newRow("RS-232, jog right") << true << jogR << "Serial";
    QTest::newRow("RS-232, jog left") << true << jogL << "Serial";
    QTest::newRow("no RS-232, arrow") << false << down << "camera";
    QTest::newRow("no RS-232, jog") << false << jogR << "camera";
}

// A key with nothing focused: the arrows land on the camera combo, the jog
// on the "Serial" tab, and on the camera combo while that tab is hidden.
void TestSetupCamera::posNothingFocused()
{
    QFETCH(bool, serial);
    QFETCH(int, key);
    QFETCH(QString, lands);
    std::unique_ptr<TSetupPos> own;
    TSetupPos *p = nullptr;
    if (serial) {
        openPage(Btn_Device_Pos);
        p = qobject_cast<TSetupPos *>(m_setup->page(Btn_Device_Pos));
    } else {
        own.reset(posPageWithoutSerial());
        p = own.get();
    }
    QVERIFY(p && p->isVisible());
    QCOMPARE(p->firstPos(), serial ? 0 : 1);
    QWidget *expected = lands == "Serial" ? static_cast<QWidget *>(p->tab(0)) : p->combo(0);
    keyWithNothingFocused(m_main, p, key, expected, lands);
    if (own)
        own->hide();
    own.reset();
    cancel();
}

DVR_TEST_MAIN(TestSetupCamera)
#include "tst_setup_camera.moc"
