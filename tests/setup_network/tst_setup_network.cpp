// The network pages and the PTZ page of the setup menu: control changes to
// record fields, the unit's addresses with DHCP switched on and off and
// "Default", port ranges and clashes, the DDNS provider rules built from
// the MAC address, the client list of the status page, the streaming
// frame budget at the limit and one step over, and the PTZ driver that the
// driver list does not know.
#include <QLabel>
#include <QSignalSpy>

#include <cstring>

#include "ddnsprovider.h"
#include "messagesink.h"
#include "nothingfocused.h"
#include "dalsim_test.h"
#include "setupids.h"
#include "shellfixture.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tedit.h"
#include "threadend.h"
#include "tmsgwnd.h"
#include "tptzbtn.h"
#include "tsetupaddr.h"
#include "tsetupddns.h"
#include "tsetupnetctrl.h"
#include "tsetupport.h"
#include "tsetupptz.h"
#include "tsetupstatus.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "tlog.h"
#include "tvkeyboard.h"
#include "tvkeynumboard.h"
#include "testmain.h"

namespace {

// The cast is unchecked, so each caller must pair the group id with its own record type. Copy 0,
// the default, is the working copy that the pages edit. Copy 1 is the one the apply tests set up
// as the state to compare against.
template <class T>
T *grp(int idx, int copy = 0)
{
    // The pointer goes straight into the group, so a write through it changes the live record and
    // a later read sees what a page stored there.
    return static_cast<T *>(g_config->getgroup(idx, copy));
}

// The actions of a spy as (type, val1, val2) rows.
QList<QList<int>> actions(const QSignalSpy &spy)
{
    // Needs a spy on a signal with at least three arguments, such as sg_action(int,int,int). The
    // rows keep the order of emission, which lets a test compare the whole sequence at once.
    QList<QList<int>> out;
    for (const QList<QVariant> &a : spy)
        out.append({a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt()});
    return out;
}

int countOf(const QSignalSpy &spy, int type)
{
    // Looks at the first argument alone, for tests where other actions may come in between. The
    // comparison yields 0 or 1, which is added to the count.
    int n = 0;
    for (const QList<QVariant> &a : spy)
        n += a.at(0).toInt() == type;
    return n;
}

// Every debug, warning and other message while the capture lives (the
// sink outlives it: other threads may still be writing a line).
MessageSink s_messages;
// A plain function, because qInstallMessageHandler takes a function pointer that carries no state.
// That is why the sink sits at namespace scope instead of inside MessageCapture.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    s_messages.append(msg);
}

// Works by scope: the constructor installs the handler and the destructor puts the old one back. A
// failed QCOMPARE returns early from the test, and the destructor still runs then.
struct MessageCapture {
    QtMessageHandler old;
    // The comma expression fixes the order: first the lines of an earlier capture are cleared,
    // then the handler is installed, and the previous handler it returns becomes `old`. Clearing
    // after the install could lose a message that another thread had just written.
    MessageCapture() : old((s_messages.clear(), qInstallMessageHandler(captureMessage))) {}
    ~MessageCapture() { qInstallMessageHandler(old); }
    QStringList messages() const { return s_messages.lines(); }
};

} // namespace

// Qt Test runs the private slots in the order declared and calls init() before each test function
// and each data row. The tests share one main window and one setup menu, and they edit the
// configuration records in place. A test that changes factory values, device counts or the
// provider list therefore puts them back at its end.
class TestSetupNetwork : public QObject
{
    Q_OBJECT

private slots:
    // Builds what all the tests share: the main window, the setup menu found in its window table,
    // account 0 for login(0), and a known list of PTZ drivers.
    void initTestCase()
    {
        m_fx.setUp();
        m_main = m_fx.makeMain(true);
        m_setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
        QVERIFY(m_setup);
        m_main->m_setupTh->m_startDelay = 0;
        m_fx.setAccount(0, "admin", "1111");
        // Both copies get the same rights, so it makes no difference which of them is consulted at
        // login or when a page is opened.
        for (int copy : {0, 1}) {
            UserRecord &u = m_fx.users(copy)->users[0];
            // Sets six consecutive bytes to 1, starting at `setup`. The address is taken from the
            // record's start with offsetof because the range is meant as raw bytes of the record.
            memset(reinterpret_cast<unsigned char *>(&u) + offsetof(UserRecord, setup), 1, 6);
        }
        // Two PTZ drivers besides "no driver".
        for (int copy : {0, 1}) {
            // Slot 0 stays empty and stands for "no driver", so cnt is 3 for two real names. The
            // tests rely on the resulting list positions: 0 none, 1 PELCO-D, 2 PELCO-P.
            PropPtzDrv *d = grp<PropPtzDrv>(IDX_PROP_PTZDRV, copy);
            memset(d, 0, sizeof *d);
            d->cnt = 3;
            qstrncpy(d->driver[1], "PELCO-D", sizeof d->driver[1]);
            qstrncpy(d->driver[2], "PELCO-P", sizeof d->driver[2]);
        }
        // The page already exists when the driver names are written, so it is told to rebuild its
        // texts and lists. Without this the driver indexes used by the PTZ tests would not match
        // the names above.
        m_setup->page(Btn_Device_Ptz)->evtLanguage();
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    // A failed check leaves its test at once, possibly with the menu or a message still open.
    // Closing here as well as at the end of each test keeps one failure from spoiling the next
    // row.
    void init()
    {
        closeSetup();
        m_main->login(0);
    }

    void ptzChoices_data();
    void ptzChoices();
    void ptzUnknownDriverKept();
    void ptzPreviewAndPad();
    void addrFields_data();
    void addrFields();
    void addrDhcpOffAndDefault_data();
    void addrDhcpOffAndDefault();
    void addrPppoeShowsUnitAddress();
    void addrApplyDhcpWaitIsBounded();
    void addrApplyOnlyWhatChanged_data();
    void addrApplyOnlyWhatChanged();
    void portChecks_data();
    void portChecks();
    void portWideRange();
    void portUpnp();
    void ddnsProviders_data();
    void ddnsProviders();
    void ddnsTypedServer_data();
    void ddnsTypedServer();
    void ddnsChoiceRules();
    void ddnsDefaultKeepsMac();
    void ddnsLongProviderName();
    void ddnsPasswordNeverLogged();
    void statusClients_data();
    void statusClients();
    void jogFallback_data();
    void jogFallback();
    void netctrlChoices_data();
    void netctrlChoices();
    void netctrlApplyAllAndOff();
    void netctrlBudget();

private:
    // Opens the menu on a tab without choosing a page, for a test that must attach a spy before
    // its page is shown. A failing QVERIFY in here leaves only this helper, not the calling test.
    void openSetup(int tab)
    {
        m_main->runMenu(TString::textById(Str_Setup), tab);
        QVERIFY(m_setup->isVisible());
    }
    // Opens the menu if it is closed, switches to the page and gives it the focus. It returns null
    // when the page is not a `Page`. The caller has to check that itself, since QVERIFY expands to
    // a bare return and cannot be used in a function that returns a value.
    template <class Page>
    Page *openPage(int id)
    {
        if (!m_setup->isVisible())
            m_main->runMenu(TString::textById(Str_Setup), setupTabOf(id));
        // runMenu is given the tab that holds the page, so the page itself still has to be
        // selected. If the menu was open already, this line alone does the switch.
        m_setup->setPage(id);
        Page *p = qobject_cast<Page *>(m_setup->page(id));
        if (p)
            p->setFocus();
        return p;
    }
    // The order matters. A run still going could open a message after the hide, so it is waited
    // for first, and a visible message is taken away before Cancel is sent to the menu.
    void closeSetup()
    {
        waitRuns();
        if (g_msgWnd->isVisible())
            g_msgWnd->hide();
        if (m_setup->isVisible())
            m_setup->sl_btnclicked(Btn_Cancel, 0);
        // Fallback for a menu that is still visible after Cancel, so that the next test begins
        // with a closed one either way.
        if (m_setup->isVisible())
            m_setup->hide();
        // Cancel may itself start work, so the setup thread and the API must come to rest once
        // more before the caller touches the records.
        waitRuns();
    }
    // Waits in three steps: the setup thread is idle and has ended, the events it queued are
    // delivered, and the API's busy counter is back at zero. The QTRY macros keep the event loop
    // turning meanwhile, which the thread's queued signals need.
    void waitRuns()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
        // Signals queued by the thread just before it ended are handled here. Such a handler could
        // still raise the busy counter, so the counter is checked afterwards.
        QCoreApplication::processEvents();
        QTRY_COMPARE_WITH_TIMEOUT(g_api.m_setupBusy.load(), 0, 5000);
    }
    // Types `text` into text field `id` of `page` and confirms it.
    void typeInto(TSetupPage *page, int id, const QString &text)
    {
        page->sl_edclicked(id);
        // A field opens either the text keyboard or the number keyboard. If the first is not
        // visible the second is assumed, and the QVERIFY below catches the case where neither came
        // up. The casts give both branches the common base type.
        TVKeyBase *kb = g_vkeyboard->isVisible() ? static_cast<TVKeyBase *>(g_vkeyboard)
                                                 : static_cast<TVKeyBase *>(g_vkeynumboard);
        QVERIFY(kb->isVisible());
        // Hidden by hand because the reply is emitted directly and no key is pressed. A text
        // keyboard left visible would be picked by the next call even if that call had clicked a
        // number field.
        kb->hide();
        // A first argument of 0 means confirmed. addrFields sends 1 for a cancelled keyboard and
        // expects no change.
        emit kb->sg_reply(0, text);
    }
    // The addresses the unit uses now, as DHCP would have assigned them.
    void setUnitAddresses()
    {
        // Starts from the simulation's current values and overwrites the four addresses alone, so
        // the other members of the structure go back unchanged.
        EthInfo e = DalSimEth();
        const unsigned char ip[4] = {192, 168, 7, 20}, mask[4] = {255, 255, 255, 0}, gw[4] = {192, 168, 7, 1},
                            dns[4] = {192, 168, 7, 2};
        memcpy(e.ip, ip, 4);
        memcpy(e.mask, mask, 4);
        memcpy(e.gw, gw, 4);
        memcpy(e.dns, dns, 4);
        QCOMPARE(DalNetSetEth0(&e), 0);
    }
    // Replaces the provider list in copy 1 of the factory defaults, whereas the DHCP and port
    // limits that other tests alter are in copy 0. The caller must pass no more names than
    // def->ddns has rows, and must call evtLanguage() on the DDNS page afterwards so that its list
    // follows.
    void setProviders(const QList<QByteArray> &names)
    {
        PropDefault *def = grp<PropDefault>(IDX_PROP_DEFAULT, 1);
        // Clears the names of a longer list set earlier, so that nothing remains beyond num_ddns.
        memset(def->ddns, 0, sizeof def->ddns);
        def->num_ddns = names.size();
        for (int i = 0; i < names.size(); ++i)
            qstrncpy(def->ddns[i], names.at(i).constData(), sizeof def->ddns[i]);
    }

    // The fixture supplies the main window, and the setup menu comes from that window's table. The
    // two raw pointers below are borrowed, and nothing in this class deletes them.
    ShellFixture m_fx;
    TMain *m_main = nullptr;
    TSetupWnd *m_setup = nullptr;
};

// ---- PTZ ----

void TestSetupNetwork::ptzChoices_data()
{
    // `combo` picks the control, `idx` the entry to choose, `field` the record field to read back
    // and `expected` its content as text, so that numbers and names fit in one column.
    QTest::addColumn<int>("combo");
    QTest::addColumn<int>("idx");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("address 17") << int(TSetupPtz::ComboAddr) << 17 << "addr" << QByteArray("17");
    QTest::newRow("baud 9600 stores its index") << int(TSetupPtz::ComboBaud) << 2 << "baud" << QByteArray("2");
    // A driver is stored by name, not by position: entry 2 becomes "PELCO-P". The record thus
    // keeps its meaning if the order of the driver list changes.
    QTest::newRow("driver by name") << int(TSetupPtz::ComboDriver) << 2 << "driver" << QByteArray("PELCO-P");
    // Choosing "none" stores the translated word for none, not an empty string. "Default" leaves
    // the field empty instead, and ptzUnknownDriverKept expects that to show as entry 0 too.
    QTest::newRow("driver none") << int(TSetupPtz::ComboDriver) << 0 << "driver"
                                 << TString::textById(Str_None).toUtf8();
}

void TestSetupNetwork::ptzChoices()
{
    QFETCH(int, combo);
    QFETCH(int, idx);
    QFETCH(QString, field);
    QFETCH(QByteArray, expected);
    TSetupPtz *p = openPage<TSetupPtz>(Btn_Device_Ptz);
    QVERIFY(p);
    p->m_btnCam[2]->click();
    QCOMPARE(p->m_selch, 2);
    QSignalSpy spy(p, SIGNAL(sg_action(int,int,int)));
    TCombo *c = combo == TSetupPtz::ComboDriver ? p->m_cbDriver : combo == TSetupPtz::ComboAddr ? p->m_cbAddr
                                                                                             : p->m_cbBaud;
    // Selecting the entry that is already current reports no change, so nothing would be stored or
    // sent. The combo is first moved to the next entry when needed: for idx 0 with 0 current it
    // goes to 1 and then back to 0. The modulo keeps the last entry from stepping past the end.
    c->setCurrentIndex(idx == c->currentIndex() ? (idx + 1) % c->count() : idx);
    c->setCurrentIndex(idx);
    // A reference into the live record, taken after the choice, so the values read below are the
    // ones the page has stored.
    const PropPtzItem &it = grp<PropPtz>(IDX_PROP_PTZ)->data[2];
    const QByteArray got = field == "addr" ? QByteArray::number(it.addr)
                         : field == "baud" ? QByteArray::number(it.baud)
                                           : QByteArray(it.driver);
    QCOMPARE(got, expected);
    // Only the last action is compared, because the step to a neighbouring entry may have sent one
    // of its own. The values are the camera and the chosen index.
    QCOMPARE(actions(spy).last(), (QList<int>{Act_PtzDevice, 2, idx}));
    // Shown again, the camera shows what was chosen.
    p->m_btnCam[0]->click();
    // Going to camera 0 and back makes the page load camera 2 from its record again, so this
    // checks the way from record to control as well.
    p->m_btnCam[2]->click();
    QCOMPARE(c->currentIndex(), idx);
    closeSetup();
}

// Looking at a camera stores nothing: a driver the list does not know
// stays as it is, and the choices send nothing to the device.
void TestSetupNetwork::ptzUnknownDriverKept()
{
    PropPtz *ptz = grp<PropPtz>(IDX_PROP_PTZ);
    qstrncpy(ptz->data[0].driver, "PELCO-D", sizeof ptz->data[0].driver);
    ptz->data[0].addr = 5;
    // This name is not in the list built in initTestCase, so the combo has no entry for it and
    // falls back to 0. Address 9 and baud index 4 are set to differ from camera 0, which shows
    // that those two do follow the camera.
    qstrncpy(ptz->data[1].driver, "Mystery 9", sizeof ptz->data[1].driver);
    ptz->data[1].addr = 9;
    ptz->data[1].baud = 4;
    TSetupPtz *p = openPage<TSetupPtz>(Btn_Device_Ptz);
    p->m_btnCam[0]->click();
    QCOMPARE(p->m_cbDriver->currentIndex(), 1);
    // Attached after camera 0 was chosen, so that the list of actions holds just what the switch
    // to camera 1 causes.
    QSignalSpy spy(p, SIGNAL(sg_action(int,int,int)));
    p->m_btnCam[1]->click();
    QCOMPARE(p->m_cbDriver->currentIndex(), 0);
    QCOMPARE(p->m_cbDriver->currentText(), TString::textById(Str_None));
    QCOMPARE(p->m_cbAddr->currentIndex(), 9);
    QCOMPARE(p->m_cbBaud->currentIndex(), 4);
    QCOMPARE(QByteArray(ptz->data[1].driver), QByteArray("Mystery 9"));
    // The exact list is the point: one preview change for camera 1 and no Act_PtzDevice. If
    // filling the combos counted as a user's choice, the device would be sent settings and
    // "Mystery 9" would be overwritten with the word for none.
    QCOMPARE(actions(spy), (QList<QList<int>>{{Act_PipChange, 1, 0}}));
    // State 1 marks the chosen camera's button, and the one just left goes back to 2.
    QCOMPARE(p->m_btnCam[1]->getState(), 1);
    QCOMPARE(p->m_btnCam[0]->getState(), 2);

    // "Default": every camera back to the factory values, one push for all.
    spy.clear();
    p->defaultButton()->click();
    for (int ch = 0; ch < PROP_MAX_CH; ++ch) {
        QCOMPARE(QByteArray(ptz->data[ch].driver), QByteArray());
        QCOMPARE(ptz->data[ch].addr, 0);
    }
    // A camera number of -1 stands for all cameras, so the reset makes one action and not one per
    // channel.
    QCOMPARE(actions(spy), (QList<QList<int>>{{Act_PtzDevice, -1, 0}}));
    QCOMPARE(p->m_cbDriver->currentIndex(), 0);
    closeSetup();
}

void TestSetupNetwork::ptzPreviewAndPad()
{
    openSetup(Btn_Device);
    // The page is fetched while another one is showing, so the spy is in place before the first
    // show and sees what that show sends.
    TSetupPtz *p = qobject_cast<TSetupPtz *>(m_setup->page(Btn_Device_Ptz));
    QSignalSpy spy(p, SIGNAL(sg_action(int,int,int)));
    m_setup->setPage(Btn_Device_Ptz);
    p->m_btnCam[3]->click();
    m_setup->setPage(Btn_Device_Camera);
    QCOMPARE(countOf(spy, Act_PipHide), 1);
    spy.clear();
    // Open again: the camera last chosen, its preview asked for.
    m_setup->setPage(Btn_Device_Ptz);
    QCOMPARE(p->m_selch, 3);
    // Only the first action is fixed: the preview for camera 3 has to be asked for before anything
    // else the page may send.
    QCOMPARE(actions(spy).first(), (QList<int>{Act_PipShow, 3, 0}));
    QCOMPARE(p->m_pipOn, 1);
    // Sizes are compared rather than whole rectangles, since pipRect() and the page's own m_rcPip
    // may differ in position. The menu has to report the same rectangle as its current page.
    QCOMPARE(p->pipRect().size(), p->m_rcPip.size());
    QCOMPARE(m_setup->pipRect(), p->pipRect());
    // The preview shows the camera's picture, as the colour page does.
    auto previewPixel = [p] {
        // QImage::pixel returns the alpha byte above the colour, so the mask keeps red, green and
        // blue for the comparison. The picture arrives some time after the request, which is why
        // this is a function to be polled.
        return p->grab(p->m_rcPip).toImage().pixel(8, 8) & 0xffffff;
    };
    QTRY_COMPARE_WITH_TIMEOUT(previewPixel(), DalSimCameraColor(3), 3000);
    spy.clear();
    // The arguments are pressed or released, then the direction. Direction 2 gives a left start
    // and a left stop, 0 gives up. Direction 7 has no action, so four notifications make three
    // rows.
    emit p->m_pad->sg_keynotify(1, 2);
    emit p->m_pad->sg_keynotify(0, 2);
    emit p->m_pad->sg_keynotify(1, 0);
    emit p->m_pad->sg_keynotify(0, 7);
    QCOMPARE(actions(spy), (QList<QList<int>>{{Act_PtzTestLeft, 3, 1}, {Act_PtzTestLeft, 3, 0},
                                               {Act_PtzTestUp, 3, 1}}));
    saveShot(m_main, "ptz");
    closeSetup();
}

// ---- network address ----

void TestSetupNetwork::addrFields_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("expected");
    // The literal is split after some escapes because a hex escape takes in all hex digits that
    // follow: \xA9 directly before the "e" would be read as one longer number.
    const QString longName = QString::fromUtf8("Entr\xC3\xA9" "e principale n\xC2\xB0" "1 \xE2\x80\x93 ca\xC3\xA7");
    QByteArray cut = longName.toUtf8();
    QVERIFY(cut.size() > 31);
    cut.truncate(31);
    // Works out the expected text by hand. The name has 32 bytes and its last character, a
    // two-byte one, takes up bytes 30 and 31. Truncated to 31 bytes it ends in the lead byte 0xC3,
    // which is chopped, and the loop stops at the "a" with 30 bytes left.
    while ((uchar(cut.at(cut.size() - 1)) & 0xC0) == 0x80 || uchar(cut.at(cut.size() - 1)) >= 0xC0)
        cut.chop(1);
    QTest::newRow("name") << int(TSetupAddr::EdName) << "Gate 2" << "dvr_name" << QByteArray("Gate 2");
    QTest::newRow("long name cut on a character") << int(TSetupAddr::EdName) << longName << "dvr_name" << cut;
    QTest::newRow("ip") << int(TSetupAddr::EdIp) << "10.1.2.3" << "ip" << QByteArray("10.1.2.3");
    QTest::newRow("mask") << int(TSetupAddr::EdMask) << "255.255.0.0" << "mask" << QByteArray("255.255.0.0");
    QTest::newRow("gateway") << int(TSetupAddr::EdGate) << "10.1.0.1" << "gate" << QByteArray("10.1.0.1");
    QTest::newRow("dns") << int(TSetupAddr::EdDns) << "1.1.1.1" << "dns" << QByteArray("1.1.1.1");
}

void TestSetupNetwork::addrFields()
{
    QFETCH(int, edit);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QByteArray, expected);
    PropNetAddr *a = grp<PropNetAddr>(IDX_PROP_NETADDR);
    // Plain Ethernet with DHCP and automatic DNS off is the state in which all the fields of the
    // table can be edited. The enabled check below depends on it.
    a->type = 0;
    a->dhcp = 0;
    a->dnsauto = 0;
    TSetupAddr *p = openPage<TSetupAddr>(Btn_Network_Addr);
    QVERIFY(p->m_edit[edit]->isEnabled());
    typeInto(p, edit, text);
    // Reads the record anew on each call, so one lambda serves the check after typing and the one
    // after the cancelled keyboard. A field name missing from the map gives an empty array, which
    // matches no row.
    auto stored = [a, field] {
        const QMap<QString, QByteArray> got{{"dvr_name", a->dvr_name}, {"ip", a->ip}, {"mask", a->mask},
                                            {"gate", a->gate}, {"dns", a->dns}};
        return got.value(field);
    };
    QCOMPARE(stored(), expected);
    QCOMPARE(p->m_edit[edit]->text(), QString::fromUtf8(expected));
    // A cancelled keyboard changes nothing.
    p->sl_edclicked(edit);
    // The test does not know which of the two keyboards the field opened, so both are hidden and
    // both send the cancel code 1 with a text that must not arrive.
    g_vkeyboard->hide();
    g_vkeynumboard->hide();
    emit g_vkeyboard->sg_reply(1, QStringLiteral("9.9.9.9"));
    emit g_vkeynumboard->sg_reply(1, QStringLiteral("9.9.9.9"));
    QCOMPARE(stored(), expected);
    closeSetup();
}

// DHCP switched off keeps the addresses the unit uses as the fixed ones,
// also after "Default"; after "Default" no field shows an earlier text.
void TestSetupNetwork::addrDhcpOffAndDefault_data()
{
    QTest::addColumn<int>("factoryDhcp");
    QTest::newRow("factory DHCP on") << 1;
    QTest::newRow("factory DHCP off") << 0;
}

void TestSetupNetwork::addrDhcpOffAndDefault()
{
    QFETCH(int, factoryDhcp);
    PropDefault *def = grp<PropDefault>(IDX_PROP_DEFAULT, 0);
    // The factory record is shared by the tests of this class, so the value is put back at the
    // end.
    const int savedDhcp = def->dhcpon;
    def->dhcpon = factoryDhcp;
    PropNetAddr *a = grp<PropNetAddr>(IDX_PROP_NETADDR);
    a->type = 0;
    a->dhcp = 1;
    a->dnsauto = 1;
    // These differ from the unit's own 192.168.7.x addresses, so the text in a field tells whether
    // it came from the record or from the unit.
    qstrncpy(a->ip, "10.9.9.9", sizeof a->ip);
    qstrncpy(a->dns, "10.9.9.1", sizeof a->dns);
    setUnitAddresses();
    TSetupAddr *p = openPage<TSetupAddr>(Btn_Network_Addr);
    // The unit's addresses (the simulation's) are shown, read-only (the
    // menu asks for them again right after the show).
    QTRY_COMPARE(p->m_edit[TSetupAddr::EdIp]->text(), QStringLiteral("192.168.7.20"));
    QCOMPARE(p->m_edit[TSetupAddr::EdGate]->text(), QStringLiteral("192.168.7.1"));
    QCOMPARE(p->m_edit[TSetupAddr::EdDns]->text(), QStringLiteral("192.168.7.2"));
    QVERIFY(!p->m_edit[TSetupAddr::EdIp]->isEnabled());
    QVERIFY(!p->m_edit[TSetupAddr::EdDns]->isEnabled());
    QVERIFY(p->m_chkDnsAuto->isChecked());

    p->m_chkDhcp->click();
    // QCOMPARE needs the same type on both sides, and dhcp is a short, hence short(0).
    QCOMPARE(a->dhcp, short(0));
    // Before the click the record held 10.9.9.9. Switching DHCP off has to copy the shown
    // addresses into it, or the unit would change its address on Apply.
    QCOMPARE(QByteArray(a->ip), QByteArray("192.168.7.20"));
    QCOMPARE(QByteArray(a->mask), QByteArray("255.255.255.0"));
    QCOMPARE(QByteArray(a->gate), QByteArray("192.168.7.1"));
    QVERIFY(p->m_edit[TSetupAddr::EdIp]->isEnabled());
    // DHCP off: DNS auto unchecked and disabled, the DNS field editable.
    QVERIFY(!p->m_chkDnsAuto->isEnabled());
    QVERIFY(!p->m_chkDnsAuto->isChecked());
    QVERIFY(p->m_edit[TSetupAddr::EdDns]->isEnabled());
    typeInto(p, TSetupAddr::EdIp, QStringLiteral("10.0.0.7"));

    // "Default": the record holds the factory values and the fields show
    // them, or, with DHCP on, the unit's addresses again.
    p->defaultButton()->click();
    QCOMPARE(int(a->dhcp), factoryDhcp);
    QCOMPARE(p->m_chkDhcp->isChecked(), factoryDhcp != 0);
    QCOMPARE(p->m_edit[TSetupAddr::EdName]->text(), QStringLiteral("DVR 1"));
    const QString shownIp = factoryDhcp ? QStringLiteral("192.168.7.20") : QStringLiteral("0.0.0.0");
    QCOMPARE(p->m_edit[TSetupAddr::EdIp]->text(), shownIp);
    QCOMPARE(p->m_edit[TSetupAddr::EdIp]->isEnabled(), factoryDhcp == 0);
    if (factoryDhcp) {
        // Off again after "Default": the unit's addresses are kept.
        p->m_chkDhcp->click();
        QCOMPARE(QByteArray(a->ip), QByteArray("192.168.7.20"));
        QCOMPARE(QByteArray(a->gate), QByteArray("192.168.7.1"));
    } else {
        // On again: the unit's addresses show; off: they are kept.
        p->m_chkDhcp->click();
        QCOMPARE(p->m_edit[TSetupAddr::EdIp]->text(), QStringLiteral("192.168.7.20"));
        p->m_chkDhcp->click();
        QCOMPARE(QByteArray(a->ip), QByteArray("192.168.7.20"));
    }
    QCOMPARE(p->m_edit[TSetupAddr::EdIp]->text(), QStringLiteral("192.168.7.20"));
    // Apply sends the page id.
    QSignalSpy spy(p, SIGNAL(sg_action(int,int,int)));
    p->applyButton()->click();
    QCOMPARE(actions(spy), (QList<QList<int>>{{Btn_Network_Addr, 0, 0}}));
    def->dhcpon = savedDhcp;
    closeSetup();
}

void TestSetupNetwork::addrPppoeShowsUnitAddress()
{
    PropNetAddr *a = grp<PropNetAddr>(IDX_PROP_NETADDR);
    // Type 1 is PPPoE and 0 is Ethernet. The page shows one set of rows or the other, which the
    // visibility checks below follow.
    a->type = 1;
    qstrncpy(a->pppid, "subscriber", sizeof a->pppid);
    qstrncpy(a->ppppw, "s3cret", sizeof a->ppppw);
    setUnitAddresses();
    TSetupAddr *p = openPage<TSetupAddr>(Btn_Network_Addr);
    QVERIFY(!p->m_chkDhcp->isVisible());
    QVERIFY(p->m_edit[TSetupAddr::EdPppId]->isVisible());
    QCOMPARE(p->m_edit[TSetupAddr::EdPppId]->text(), QStringLiteral("subscriber"));
    QTRY_COMPARE(p->m_edit[TSetupAddr::EdPppIp]->text(), QStringLiteral("192.168.7.20"));
    QVERIFY(!p->m_edit[TSetupAddr::EdPppIp]->isEnabled());
    QCOMPARE(p->m_edit[TSetupAddr::EdPppPw]->echoMode(), QLineEdit::Password);
    // The PPPoE DNS field edits the same record field as the Ethernet one.
    typeInto(p, TSetupAddr::EdPppDns, QStringLiteral("9.9.9.9"));
    QCOMPARE(QByteArray(a->dns), QByteArray("9.9.9.9"));
    // The list offers Ethernet only; choosing it shows the Ethernet rows.
    QCOMPARE(p->m_cbType->count(), 1);
    // With a single entry in the list there is no other index to move to, so the slot is called
    // directly in place of a selection.
    p->sl_changeIndex(0, 0);
    QCOMPARE(a->type, short(0));
    QVERIFY(p->m_chkDhcp->isVisible());
    QVERIFY(!p->m_edit[TSetupAddr::EdPppId]->isVisible());
    a->type = 0;
    closeSetup();
}

// Apply with DHCP switched on waits for the device's address report under
// "Please wait..."; the simulated board sends none, so the wait ends by
// itself: the pop-up closes and the page shows the addresses the device
// uses, as after a report.
void TestSetupNetwork::addrApplyDhcpWaitIsBounded()
{
    // Cuts the wait for the report to 300 ms. The simulation sends no report on its own, so the
    // first half of the test can end only through this limit.
    m_main->m_dhcpWaitMs = 300;
    PropNetAddr *a = grp<PropNetAddr>(IDX_PROP_NETADDR);
    // Copy 1 says DHCP is off. The click below turns it on in the working copy, and the difference
    // between the two is what makes this Apply a switch to DHCP.
    grp<PropNetAddr>(IDX_PROP_NETADDR, 1)->dhcp = 0;
    a->type = 0;
    a->dhcp = 0;
    TSetupAddr *p = openPage<TSetupAddr>(Btn_Network_Addr);
    p->m_chkDhcp->click();
    QCOMPARE(a->dhcp, short(1));
    QSignalSpy status(m_main, SIGNAL(sg_ctrlStatus(int,QString,QString)));
    // The serial goes up by one for each wait and stays there. m_dhcpWait falls back to 0 when a
    // wait ends, so polling that alone could miss a short wait altogether.
    const int waits = m_main->m_dhcpSerial;
    p->applyButton()->click();
    // The run's end starts the wait for the report (which a loaded machine
    // may reach only after the 300 ms are over), and the wait ends by itself.
    QTRY_VERIFY_WITH_TIMEOUT(m_main->m_dhcpSerial == waits + 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_main->m_dhcpWait, 0, 5000);
    // "Please wait..." stayed for the report and nothing else was said; then
    // the pop-up closed.  (Earlier runs' delayed hides may come in between.)
    QString said;
    // Leaves out the closing notices and keeps the last text seen. Any other message after "Please
    // wait...", such as an error, would replace it and fail the comparison.
    for (const QList<QVariant> &s : status) {
        if (s.at(0).toInt() != int(SIG_STATE_END))
            said = s.at(2).toString();
    }
    QCOMPARE(said, TString::textById(Str_PleaseWait));
    QCOMPARE(status.last().at(0).toInt(), int(SIG_STATE_END));
    QVERIFY(!m_main->m_wnd[ID_WND_STATUS]->isVisible());
    const EthInfo e = DalSimEth();
    QCOMPARE(p->m_edit[TSetupAddr::EdIp]->text(),
             QString::asprintf("%d.%d.%d.%d", e.ip[0], e.ip[1], e.ip[2], e.ip[3]));

    // A report that comes in time ends the wait itself.
    p->m_chkDhcp->click();
    // Applies DHCP off first, so that switching it on again is a change once more and starts a
    // second wait.
    p->applyButton()->click();
    waitRuns();
    p->m_chkDhcp->click();
    // With a limit of 60 s, longer than any of the timeouts in this test, the wait cannot run out
    // by itself and the report below has to be what ends it.
    m_main->m_dhcpWaitMs = 60000;
    p->applyButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_main->m_dhcpWait != 0, 10000);
    // Stands in for the device's report. m_dhcpWait is compared right after the emit, so the
    // report must be handled within it. The pop-up may close a little later and is polled for.
    emit g_api.sg_dvrNotify(SIG_NET_DHCP, 0, 0, 0, QString(), QString());
    QCOMPARE(m_main->m_dhcpWait, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_wnd[ID_WND_STATUS]->isVisible(), 5000);
    m_main->m_dhcpWaitMs = 5000;
    closeSetup();
}

// A page whose group shows no change logs nothing and sets nothing up
// again: a name typed back after a longer one leaves no old bytes behind,
// and the addresses DHCP fills in count for nothing.
void TestSetupNetwork::addrApplyOnlyWhatChanged_data()
{
    QTest::addColumn<int>("dhcp");
    QTest::addColumn<QStringList>("names"); // typed in turn into the name field
    QTest::addColumn<bool>("changed");
    // The first name is longer than the second, so "Gate 2" is written over bytes of the old text.
    // If the rest of that text stayed behind its terminating zero, the strings would be equal but
    // the record would differ byte for byte from copy 1.
    QTest::newRow("name typed back") << 0 << QStringList{"Gate 2 by the north entrance", "Gate 2"} << false;
    QTest::newRow("DHCP fills the addresses in") << 1 << QStringList{} << false;
    QTest::newRow("name changed") << 0 << QStringList{"Gate 3"} << true;
}

void TestSetupNetwork::addrApplyOnlyWhatChanged()
{
    QFETCH(int, dhcp);
    QFETCH(QStringList, names);
    QFETCH(bool, changed);
    // Both copies alike, as after an apply.
    for (int copy : {0, 1}) {
        PropNetAddr *c = grp<PropNetAddr>(IDX_PROP_NETADDR, copy);
        // Zeroes the whole record, padding and the unused ends of strings included, so that the
        // two copies are equal even in a byte comparison.
        memset(c, 0, sizeof *c);
        c->dhcp = short(dhcp);
        c->dnsauto = dhcp;
        qstrncpy(c->dvr_name, "Gate 2", sizeof c->dvr_name);
        // The fixed addresses are the ones the unit uses; with DHCP on the
        // unit was given others.
        qstrncpy(c->ip, dhcp ? "10.0.0.5" : "192.168.7.20", sizeof c->ip);
        qstrncpy(c->mask, "255.255.255.0", sizeof c->mask);
        qstrncpy(c->gate, dhcp ? "10.0.0.1" : "192.168.7.1", sizeof c->gate);
        qstrncpy(c->dns, dhcp ? "10.0.0.2" : "192.168.7.2", sizeof c->dns);
    }
    setUnitAddresses();
    TSetupAddr *p = openPage<TSetupAddr>(Btn_Network_Addr);
    for (const QString &name : names)
        typeInto(p, TSetupAddr::EdName, name);
    // The device reports the addresses it uses into the working copy.
    g_api.checkIp();
    TLog *log = g_api.m_log;
    // Remembers where the new log entries begin, so that a change logged by an earlier test is not
    // taken for one of this Apply.
    const int logFrom = log->log_count();
    // Empties the journal of simulated device calls at the last moment. setUnitAddresses() called
    // DalNetSetEth0 itself, and that call would otherwise be counted.
    DalSimClearJournal();
    p->applyButton()->click();
    waitRuns();
    bool logged = false;
    for (int k = logFrom; k < log->log_count(); ++k) {
        LogRecord r;
        // The log is a ring: record k is k slots after the first one and wraps at LOG_RECORDS. If
        // the first record is in the last slot, record 1 is in slot 0.
        log->log_read((log->log_first() + k) % LOG_RECORDS, &r);
        logged = logged || r.code == LOG_SETUP_CHANGED;
    }
    QCOMPARE(logged, changed);
    // The sum is compared with zero first and the result with `changed`. Either call counts as
    // setting something up, so the unchanged rows need both counts to be zero.
    QCOMPARE(DalSimJournalCount("DalNetSetEth0") + DalSimJournalCount("DalSetAppInfo") > 0, changed);
    closeSetup();
}

// ---- ports ----

void TestSetupNetwork::portChecks_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // `web` is the web port already in the record. The row that tests a clash from the setup
    // port's side sets it to 8888, a value inside the allowed range, so that the clash alone can
    // be the reason for the refusal.
    QTest::addColumn<int>("web");
    // Record: watch 8000, search 8100, setup 8200, web as given (80 unless
    // said); range 8000-9999, factory web port 80.
    QTest::newRow("watch in range") << int(TSetupPort::EdWatch) << "9000" << true << 80;
    QTest::newRow("watch lowest") << int(TSetupPort::EdWatch) << "8000" << true << 80;
    QTest::newRow("watch highest") << int(TSetupPort::EdWatch) << "9999" << true << 80;
    QTest::newRow("watch below") << int(TSetupPort::EdWatch) << "7999" << false << 80;
    QTest::newRow("watch above") << int(TSetupPort::EdWatch) << "10000" << false << 80;
    // Port 80 lies below the range and is an exception for the web field alone, as the row "web
    // factory port" shows. The other three fields must refuse it.
    QTest::newRow("watch at factory web port") << int(TSetupPort::EdWatch) << "80" << false << 80;
    // Watch, search and setup may share one number. The clash rule concerns the web port against
    // each of those three, whichever side is edited.
    QTest::newRow("search equal to watch") << int(TSetupPort::EdSearch) << "8000" << true << 80;
    QTest::newRow("setup equal to web") << int(TSetupPort::EdSetup) << "8888" << false << 8888;
    QTest::newRow("web factory port") << int(TSetupPort::EdWeb) << "80" << true << 80;
    QTest::newRow("web in range") << int(TSetupPort::EdWeb) << "9090" << true << 80;
    QTest::newRow("web clashes with search") << int(TSetupPort::EdWeb) << "8100" << false << 80;
    QTest::newRow("web clashes with watch") << int(TSetupPort::EdWeb) << "8000" << false << 80;
    QTest::newRow("web clashes with setup") << int(TSetupPort::EdWeb) << "8200" << false << 80;
    QTest::newRow("web 81") << int(TSetupPort::EdWeb) << "81" << false << 80;
    // One more than an unsigned short can hold: stored without a check it would turn into 0. The
    // text must be judged as a larger number before it is narrowed.
    QTest::newRow("web 65536") << int(TSetupPort::EdWeb) << "65536" << false << 80;
}

void TestSetupNetwork::portChecks()
{
    QFETCH(int, edit);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(int, web);
    PropNetPort *n = grp<PropNetPort>(IDX_PROP_NETPORT);
    *n = PropNetPort{8000, 8100, 8200, static_cast<unsigned short>(web), 0};
    // A copy, since `n` points at the live record that the page changes. The refused rows compare
    // against it.
    const PropNetPort before = *n;
    TSetupPort *p = openPage<TSetupPort>(Btn_Network_Port);
    QCOMPARE(p->m_edit[TSetupPort::EdWatch]->text(), QStringLiteral("8000"));
    typeInto(p, edit, text);
    // Both arrays are indexed by the `edit` column, so their order must follow the page's field
    // ids: watch, search, setup, web.
    unsigned short *fields[4] = {&n->watch, &n->search, &n->setup, &n->web};
    const unsigned short *old[4] = {&before.watch, &before.search, &before.setup, &before.web};
    QCOMPARE(g_msgWnd->isVisible(), !accepted);
    if (accepted) {
        QCOMPARE(int(*fields[edit]), text.toInt());
        QCOMPARE(p->m_edit[edit]->text(), text);
    } else {
        // A refused number must leave the record as it was and also bring the old text back into
        // the field, so that the page does not show a port that is not stored.
        QCOMPARE(*fields[edit], *old[edit]);
        QCOMPARE(p->m_edit[edit]->text(), QString::number(*old[edit]));
        QCOMPARE(g_msgWnd->text(), TString::textById(Str_OutOfRange));
        QCOMPARE(g_msgWnd->title(), TString::textById(Str_Warning));
        g_msgWnd->hide();
    }
    closeSetup();
}

// Ports above 32767 are held as they are, not as negative numbers.
void TestSetupNetwork::portWideRange()
{
    PropDefault *def = grp<PropDefault>(IDX_PROP_DEFAULT, 0);
    const int savedMax = def->port_max;
    // The normal upper limit of 9999 would refuse the numbers used here, so it is raised for this
    // test and put back at the end.
    def->port_max = 65535;
    PropNetPort *n = grp<PropNetPort>(IDX_PROP_NETPORT);
    *n = PropNetPort{8000, 8000, 8000, 80, 0};
    TSetupPort *p = openPage<TSetupPort>(Btn_Network_Port);
    typeInto(p, TSetupPort::EdSearch, QStringLiteral("40000"));
    QVERIFY(!g_msgWnd->isVisible());
    // In a signed 16-bit field 40000 would read as 40000 - 65536 = -25536. The comparison as int
    // shows that the value keeps its sign.
    QCOMPARE(int(n->search), 40000);
    typeInto(p, TSetupPort::EdWeb, QStringLiteral("65535"));
    QCOMPARE(int(n->web), 65535);
    // Shown again from the record.
    p->defaultButton()->click();
    // Written past the page after "Default" has reset its fields. The text found after leaving and
    // returning can therefore come from the record and not from what was typed before.
    n->search = 40000;
    m_setup->setPage(Btn_Network_Addr);
    m_setup->setPage(Btn_Network_Port);
    QCOMPARE(p->m_edit[TSetupPort::EdSearch]->text(), QStringLiteral("40000"));
    def->port_max = savedMax;
    closeSetup();
}

void TestSetupNetwork::portUpnp()
{
    PropNetPort *n = grp<PropNetPort>(IDX_PROP_NETPORT);
    *n = PropNetPort{8000, 8000, 8000, 80, 0};
    TSetupPort *p = openPage<TSetupPort>(Btn_Network_Port);
    QVERIFY(!p->m_btnTest->isEnabled());
    QSignalSpy spy(p, SIGNAL(sg_action(int,int,int)));
    p->m_chkUpnp->click();
    QCOMPARE(n->upnp, 1);
    QVERIFY(p->m_btnTest->isEnabled());
    QCOMPARE(p->m_result->text(), QString());
    p->m_btnTest->click();
    QCOMPARE(p->m_result->text(), TString::textById(Str_PleaseWait));
    QCOMPARE(countOf(spy, Act_TestUpnp), 1);
    const QString result = QStringLiteral("Success [2026-01-01 10:00:00]");
    // initSet takes a pointer to non-const data whose type depends on the page: a QString here and
    // on the DDNS page, a ClientBlock on the status page. The const_cast is there only to match
    // that parameter.
    p->initSet(const_cast<QString *>(&result));
    QCOMPARE(p->m_result->text(), result);
    // Apply clears the result before it sends the page id.
    spy.clear();
    p->applyButton()->click();
    QCOMPARE(p->m_result->text(), QString());
    QCOMPARE(actions(spy), (QList<QList<int>>{{Btn_Network_Port, 0, 0}}));
    p->initSet(const_cast<QString *>(&result));
    // Switching UPnP off has to clear a result that is already shown and lock the test button,
    // since both belong to a service that is now off.
    p->m_chkUpnp->click();
    QCOMPARE(n->upnp, 0);
    QCOMPARE(p->m_result->text(), QString());
    QVERIFY(!p->m_btnTest->isEnabled());
    // With UPnP off a result is not shown.
    p->initSet(const_cast<QString *>(&result));
    QCOMPARE(p->m_result->text(), QString());
    // A null pointer means there is no result, and the page has to accept it.
    p->initSet(nullptr);
    saveShot(m_main, "ports");
    closeSetup();
}

// ---- DDNS ----

namespace {
// Hosts are built from this in two ways: the whole address without colons, 001a2b3c4d5e, or its
// last three bytes, 3c4d5e. Each byte pair is distinct, and the letters show whether a provider
// wants upper or lower case.
const char kMac[] = "00:1a:2b:3c:4d:5e";
}

// Per provider: what the page shows, fills in and lets the user change.
// `enabled` lists server, port, domain, ID, password, duration and test.
void TestSetupNetwork::ddnsProviders_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("inList");
    QTest::addColumn<QByteArray>("server");      // record before
    QTest::addColumn<QByteArray>("domain");      // record before
    QTest::addColumn<QByteArray>("serverAfter"); // record after the show
    QTest::addColumn<QByteArray>("domainAfter");
    QTest::addColumn<QString>("serverText");
    QTest::addColumn<QString>("domainText");
    QTest::addColumn<QString>("portText");
    // Seven digits, 1 for an enabled control. For example "0011101" has domain, ID, password and
    // test enabled and server, port and duration disabled.
    QTest::addColumn<QString>("enabled");
    // 0 is the "None" entry and 1 the single provider that ddnsProviders() puts into the list.
    QTest::addColumn<int>("comboIdx");

    const QByteArray srv = "my.example.net", dom = "cam.example.org";
    QTest::newRow("None") << QByteArray("None") << false << srv << dom << srv << dom << "" << "" << "1234"
                          << "0000000" << 0;
    QTest::newRow("Z8 DDNS") << QByteArray("Z8 DDNS") << true << srv << dom << srv
                             << QByteArray("http://3c4d5e.ddns.z8dvr.net") << "" << "http://3c4d5e.ddns.z8dvr.net" << ""
                             << "0000011" << 1;
    QTest::newRow("DynDNS keeps its own host") << QByteArray("DynDNS") << true << srv << dom << srv << dom << ""
                                               << QString::fromUtf8(dom) << "" << "0011101" << 1;
    // A host under the Z8 domain cannot belong to a DynDNS account, so the show empties it. The
    // row above has a host from elsewhere, which stays.
    QTest::newRow("DynDNS drops a Z8 host") << QByteArray("DynDNS") << true << srv
                                            << QByteArray("abc.ddns.z8dvr.net") << srv << QByteArray() << "" << ""
                                            << "" << "0011101" << 1;
    QTest::newRow("NO-IP") << QByteArray("NO-IP") << true << srv << dom << srv << dom << "" << QString::fromUtf8(dom)
                           << "" << "0011111" << 1;
    QTest::newRow("DDNS: the port only") << QByteArray("DDNS") << true << srv << dom << srv << dom << "" << ""
                                         << "1234" << "0100000" << 1;
    // The shown domain is a fixed text that is not written to the record: domainAfter is still the
    // old value.
    QTest::newRow("TOLVA") << QByteArray("TOLVA") << true << srv << dom << srv << dom << "" << "ddns.tolva.net"
                           << "1234" << "0100011" << 1;
    QTest::newRow("Dynamic DNS") << QByteArray("Dynamic DNS") << true << srv << dom << srv
                                 << QByteArray("001a2b3c4d5e.my.example.net") << QString::fromUtf8(srv)
                                 << "001a2b3c4d5e.my.example.net" << "1234" << "1000011" << 1;
    // The domain is made of the MAC and the server name. With no server there is nothing to
    // append, so the domain is emptied rather than left as the old one or as a bare MAC.
    QTest::newRow("Dynamic DNS, no server") << QByteArray("Dynamic DNS") << true << QByteArray() << dom
                                            << QByteArray() << QByteArray() << "" << "" << "1234" << "1000011" << 1;
    QTest::newRow("KARST DDNS") << QByteArray("KARST DDNS") << true << srv << dom << QByteArray("karst-ddns.net")
                                << QByteArray("001a2b3c4d5e.karst-ddns.net") << "karst-ddns.net"
                                << "001a2b3c4d5e.karst-ddns.net" << "1234" << "0000011" << 1;
    // The providers with a service of their own are labelled by its domain.
    QTest::newRow("ORVELT") << QByteArray("orvelt.net") << true << srv << dom << QByteArray("orvelt.net")
                            << QByteArray("001a2b3c4d5e.orvelt.net") << "orvelt.net" << "001a2b3c4d5e.orvelt.net"
                            << "1234" << "0000011" << 1;
    // GESSO is edition 2's own provider: its label is the domain the
    // settings load with, in `type` and in `server`.
    QTest::newRow("GESSO") << QByteArray("dyn.dum-dvr.net") << true << srv << dom << QByteArray("dyn.dum-dvr.net")
                           << QByteArray("3c4d5e.dyn.dum-dvr.net") << "dyn.dum-dvr.net" << "3c4d5e.dyn.dum-dvr.net"
                           << "1234" << "0000011" << 1;
    // The provider rules go by the stored type, not by the list position: the combo falls back to
    // 0, yet the hosts and the enabled controls are the same as in the listed case.
    QTest::newRow("GESSO not in the list") << QByteArray("dyn.dum-dvr.net") << false << srv << dom
                                           << QByteArray("dyn.dum-dvr.net") << QByteArray("3c4d5e.dyn.dum-dvr.net")
                                           << "dyn.dum-dvr.net" << "3c4d5e.dyn.dum-dvr.net" << "1234" << "0000011"
                                           << 0;
    QTest::newRow("MIRLAN") << QByteArray("mirlan-dvr.net") << true << srv << dom << QByteArray("mirlan-dvr.net")
                            << QByteArray("3c4d5e.mirlan-dvr.net") << "mirlan-dvr.net" << "3c4d5e.mirlan-dvr.net"
                            << "1234" << "0000011" << 1;
    // The exception among the MAC hosts: upper case, and a port text of 7100 in place of the 1234
    // held in the record.
    QTest::newRow("ZORMA") << QByteArray("zorma-dvr.com") << true << srv << dom << QByteArray("zorma-dvr.com")
                           << QByteArray("001A2B3C4D5E.zorma-dvr.com") << "zorma-dvr.com"
                           << "001A2B3C4D5E.zorma-dvr.com" << "7100" << "0000011" << 1;
    QTest::newRow("PELV") << QByteArray("PELV") << true << srv << dom << srv
                          << QByteArray("001a2b3c4d5e.ddns.pelv-cctv.net") << QString::fromUtf8(srv)
                          << "001a2b3c4d5e.ddns.pelv-cctv.net" << "1234" << "1101111" << 1;
    // For an unknown type nothing is derived or locked: the record is shown as it stands and all
    // seven controls can be used.
    QTest::newRow("a provider the page does not know") << QByteArray("FooDNS") << true << srv << dom << srv << dom
                                                       << QString::fromUtf8(srv) << QString::fromUtf8(dom) << "1234"
                                                       << "1111111" << 1;
}

void TestSetupNetwork::ddnsProviders()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, inList);
    QFETCH(QByteArray, server);
    QFETCH(QByteArray, domain);
    QFETCH(QByteArray, serverAfter);
    QFETCH(QByteArray, domainAfter);
    QFETCH(QString, serverText);
    QFETCH(QString, domainText);
    QFETCH(QString, portText);
    QFETCH(QString, enabled);
    QFETCH(int, comboIdx);
    // For the unlisted rows the list still gets one real provider, so that index 0 means "not
    // found" and not merely an empty list.
    setProviders(inList ? QList<QByteArray>{type} : QList<QByteArray>{"DynDNS"});
    // The page is fetched without being shown. The record can then be filled first, and the rules
    // are applied by the show in openPage().
    TSetupDdns *p = qobject_cast<TSetupDdns *>(m_setup->page(Btn_Network_Ddns));
    p->evtLanguage();
    PropNetDdns *d = grp<PropNetDdns>(IDX_PROP_NETDDNS);
    memset(d, 0, sizeof *d);
    qstrncpy(d->type, type.constData(), sizeof d->type);
    qstrncpy(d->mac, kMac, sizeof d->mac);
    qstrncpy(d->server, server.constData(), sizeof d->server);
    qstrncpy(d->domain, domain.constData(), sizeof d->domain);
    qstrncpy(d->id, "user1", sizeof d->id);
    qstrncpy(d->pw, "pw1", sizeof d->pw);
    d->serverport = 1234;
    d->dur = 2;
    openPage<TSetupDdns>(Btn_Network_Ddns);
    QCOMPARE(p->m_cbType->currentIndex(), comboIdx);
    QCOMPARE(QByteArray(d->server), serverAfter);
    QCOMPARE(QByteArray(d->domain), domainAfter);
    QCOMPARE(p->m_edServer->text(), serverText);
    QCOMPARE(p->m_edDomain->text(), domainText);
    QCOMPARE(p->m_edPort->text(), portText);
    // The order must be that of the digits in the `enabled` column.
    QWidget *controls[7] = {p->m_edServer, p->m_edPort, p->m_edDomain, p->m_edId, p->m_edPw, p->m_cbDur, p->m_btnTest};
    QString got;
    for (QWidget *w : controls)
        got += w->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(got, enabled);
    // The record keeps the account whatever the page shows.
    QCOMPARE(QByteArray(d->id), QByteArray("user1"));
    QCOMPARE(QByteArray(d->pw), QByteArray("pw1"));
    // The status line shows a result for a listed provider and for the
    // short-host providers.
    const QString result = QStringLiteral("Success [2026-01-01 10:00:00]");
    p->initSet(const_cast<QString *>(&result));
    // The condition groups as (listed or GESSO) ? result : blank. Of the two rows with index 0,
    // the unlisted GESSO shows the result and "None" stays blank.
    QCOMPARE(p->m_status->text(), comboIdx != 0 || type == DdnsProvider::Gesso ? result : QString());
    closeSetup();
    // Puts back the list that later tests expect. They look up "NO-IP" and "Dynamic DNS" in it by
    // text.
    setProviders({"DynDNS", "NO-IP", "Dynamic DNS"});
    p->evtLanguage();
}

void TestSetupNetwork::ddnsTypedServer_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("server");
    QTest::addColumn<QByteArray>("domain");
    QTest::newRow("any server") << QByteArray("Dynamic DNS") << "my.host.org" << QByteArray("my.host.org")
                                << QByteArray("001a2b3c4d5e.my.host.org");
    // The short form goes by the typed domain, not by the chosen provider: under "Dynamic DNS"
    // this server gets 3c4d5e in front where "my.host.org" gets the whole MAC.
    QTest::newRow("a short-host domain") << QByteArray("Dynamic DNS") << "dyn.dum-dvr.net"
                                         << QByteArray("dyn.dum-dvr.net") << QByteArray("3c4d5e.dyn.dum-dvr.net");
    // The server field is enabled for PELV, but the typed text is not taken: the record and the
    // field both keep "old.org", and the domain is still the provider's own.
    QTest::newRow("not a server provider") << QByteArray("PELV") << "other.org" << QByteArray("old.org")
                                           << QByteArray("001a2b3c4d5e.ddns.pelv-cctv.net");
}

void TestSetupNetwork::ddnsTypedServer()
{
    QFETCH(QByteArray, type);
    QFETCH(QString, typed);
    QFETCH(QByteArray, server);
    QFETCH(QByteArray, domain);
    setProviders({type});
    TSetupDdns *p = qobject_cast<TSetupDdns *>(m_setup->page(Btn_Network_Ddns));
    p->evtLanguage();
    PropNetDdns *d = grp<PropNetDdns>(IDX_PROP_NETDDNS);
    memset(d, 0, sizeof *d);
    qstrncpy(d->type, type.constData(), sizeof d->type);
    qstrncpy(d->mac, kMac, sizeof d->mac);
    qstrncpy(d->server, "old.org", sizeof d->server);
    openPage<TSetupDdns>(Btn_Network_Ddns);
    QVERIFY(p->m_edServer->isEnabled());
    // One entry has to update two record fields, since the domain is derived again from the new
    // server. Both fields are then checked on the screen as well.
    typeInto(p, TSetupDdns::EdServer, typed);
    QCOMPARE(QByteArray(d->server), server);
    QCOMPARE(QByteArray(d->domain), domain);
    QCOMPARE(p->m_edServer->text(), QString::fromUtf8(server));
    QCOMPARE(p->m_edDomain->text(), QString::fromUtf8(domain));
    closeSetup();
    setProviders({"DynDNS", "NO-IP", "Dynamic DNS"});
    p->evtLanguage();
}

// Choosing DynDNS or NO-IP starts the account afresh; the duration stores
// its index; the port stores the number typed; test and Apply send their
// requests.
void TestSetupNetwork::ddnsChoiceRules()
{
    PropNetDdns *d = grp<PropNetDdns>(IDX_PROP_NETDDNS);
    memset(d, 0, sizeof *d);
    qstrncpy(d->type, "Dynamic DNS", sizeof d->type);
    qstrncpy(d->mac, kMac, sizeof d->mac);
    qstrncpy(d->server, "my.example.net", sizeof d->server);
    qstrncpy(d->id, "user1", sizeof d->id);
    qstrncpy(d->pw, "pw1", sizeof d->pw);
    TSetupDdns *p = openPage<TSetupDdns>(Btn_Network_Ddns);
    QCOMPARE(p->m_cbType->currentText(), QStringLiteral("Dynamic DNS"));
    QVERIFY(QByteArray(d->domain).startsWith("001a2b3c4d5e."));
    // Looked up by text, so the test does not depend on the order of the provider list.
    p->m_cbType->setCurrentIndex(p->m_cbType->findText(QStringLiteral("NO-IP")));
    QCOMPARE(QByteArray(d->type), QByteArray("NO-IP"));
    // The domain held a host built from the MAC and the account belonged to the previous provider.
    // None of it applies to NO-IP, so choosing it empties all three fields.
    QCOMPARE(QByteArray(d->domain), QByteArray());
    QCOMPARE(QByteArray(d->id), QByteArray());
    QCOMPARE(QByteArray(d->pw), QByteArray());
    QVERIFY(p->m_edDomain->isEnabled());
    typeInto(p, TSetupDdns::EdDomain, QStringLiteral("me.no-ip.org"));
    typeInto(p, TSetupDdns::EdId, QStringLiteral("me"));
    QCOMPARE(QByteArray(d->domain), QByteArray("me.no-ip.org"));
    QCOMPARE(QByteArray(d->id), QByteArray("me"));
    p->m_cbDur->setCurrentIndex(7);
    QCOMPARE(d->dur, 7);
    QCOMPARE(QByteArray(d->type), QByteArray("NO-IP"));
    // "None": everything off and blank, the record kept.
    p->m_cbType->setCurrentIndex(0);
    QCOMPARE(QByteArray(d->type), TString::textById(Str_None).toUtf8());
    QVERIFY(!p->m_edDomain->isEnabled());
    QCOMPARE(p->m_edDomain->text(), QString());
    QCOMPARE(QByteArray(d->domain), QByteArray("me.no-ip.org"));
    // Choosing a provider again after "None" brings the controls back, including the test button
    // that is clicked next.
    p->m_cbType->setCurrentIndex(p->m_cbType->findText(QStringLiteral("Dynamic DNS")));
    QVERIFY(p->m_edServer->isEnabled());
    QSignalSpy spy(p, SIGNAL(sg_action(int,int,int)));
    p->m_btnTest->click();
    QCOMPARE(p->m_status->text(), TString::textById(Str_PleaseWait));
    p->applyButton()->click();
    // The test and Apply each send one request, told apart by the action type: Act_TestDdns for
    // the test and the page's own id for Apply.
    QCOMPARE(countOf(spy, Act_TestDdns), 1);
    QCOMPARE(countOf(spy, Btn_Network_Ddns), 1);
    saveShot(m_main, "ddns");
    closeSetup();
}

void TestSetupNetwork::ddnsDefaultKeepsMac()
{
    PropNetDdns *d = grp<PropNetDdns>(IDX_PROP_NETDDNS);
    qstrncpy(d->type, "NO-IP", sizeof d->type);
    qstrncpy(d->mac, kMac, sizeof d->mac);
    qstrncpy(d->domain, "me.no-ip.org", sizeof d->domain);
    TSetupDdns *p = openPage<TSetupDdns>(Btn_Network_Ddns);
    p->defaultButton()->click();
    // The MAC is the unit's own and the hosts are built from it, so a reset that cleared it would
    // leave nothing to derive them from. The domain beside it is user data and does go.
    QCOMPARE(QByteArray(d->mac), QByteArray(kMac));
    QCOMPARE(QByteArray(d->domain), QByteArray());
    const PropDefault *def = grp<PropDefault>(IDX_PROP_DEFAULT, 0);
    QCOMPARE(d->dur, def->ddns_dur);
    QCOMPARE(p->m_cbDur->currentIndex(), def->ddns_dur);
    QCOMPARE(p->m_edDomain->text(), QString());
    closeSetup();
}

// A provider name longer than the field is stored cut on a character
// boundary and the page keeps showing that provider.
void TestSetupNetwork::ddnsLongProviderName()
{
    // 14 ASCII bytes, a two-byte character and an "X" make 17 bytes. The stored name ends after
    // 14, as a 15th byte would be the first half of the two-byte character.
    const QByteArray name = QByteArray("ABCDEFGHIJKLMN") + "\xC3\xA9" + "X";
    setProviders({"DynDNS", name});
    TSetupDdns *p = qobject_cast<TSetupDdns *>(m_setup->page(Btn_Network_Ddns));
    p->evtLanguage();
    PropNetDdns *d = grp<PropNetDdns>(IDX_PROP_NETDDNS);
    qstrncpy(d->type, "DynDNS", sizeof d->type);
    openPage<TSetupDdns>(Btn_Network_Ddns);
    p->m_cbType->setCurrentIndex(2);
    QCOMPARE(QByteArray(d->type), QByteArray("ABCDEFGHIJKLMN"));
    QCOMPARE(p->m_cbType->currentIndex(), 2);
    // The record now holds a shorter name than the list. Finding the entry again needs the list
    // name cut in the same way, because comparing the full names would miss it and show "None".
    QCOMPARE(p->typeIndex(), 2);
    QVERIFY(p->m_cbDur->isEnabled());
    // Shown again, still that provider.
    m_setup->setPage(Btn_Network_Addr);
    m_setup->setPage(Btn_Network_Ddns);
    QCOMPARE(p->m_cbType->currentIndex(), 2);
    closeSetup();
    setProviders({"DynDNS", "NO-IP", "Dynamic DNS"});
    p->evtLanguage();
}

void TestSetupNetwork::ddnsPasswordNeverLogged()
{
    const QString secret = QStringLiteral("Zq9-s3cr3t");
    PropNetDdns *d = grp<PropNetDdns>(IDX_PROP_NETDDNS);
    qstrncpy(d->type, "DynDNS", sizeof d->type);
    // Begins before the page opens, so messages from the opening are searched too, and lasts until
    // the function returns.
    MessageCapture capture;
    TSetupDdns *p = openPage<TSetupDdns>(Btn_Network_Ddns);
    typeInto(p, TSetupDdns::EdPw, secret);
    QCOMPARE(QByteArray(d->pw), secret.toUtf8());
    QCOMPARE(p->m_edPw->echoMode(), QLineEdit::Password);
    typeInto(p, TSetupDdns::EdDomain, QStringLiteral("me.dyndns.org"));
    p->setCtrl();
    p->m_btnTest->click();
    p->applyButton()->click();
    // The test and Apply go on in other threads after the clicks. The run, the simulated ticks and
    // the queued events are all waited for, so that lines written late still fall inside the
    // capture.
    waitRuns();
    DalSimTick(5);
    DalSimWaitIdle();
    QCoreApplication::processEvents();
    const QStringList messages = capture.messages();
    // Without a single message the loop below would pass while checking nothing, so this shows
    // that the capture was working.
    QVERIFY(!messages.isEmpty());
    for (const QString &m : messages)
        QVERIFY2(!m.contains(secret), qPrintable(m));
    closeSetup();
}

// ---- status ----

void TestSetupNetwork::statusClients_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("listed");
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("none") << 0 << 0;
    // The block has room for 50 client texts. A larger count is limited to that, since reading on
    // would run past the array.
    QTest::newRow("more than the block holds") << 70 << 50;
    // A count below zero has to give an empty list and must not be turned into a large unsigned
    // number.
    QTest::newRow("negative") << -4 << 0;
}

void TestSetupNetwork::statusClients()
{
    QFETCH(int, count);
    QFETCH(int, listed);
    TSetupStatus *p = openPage<TSetupStatus>(Btn_Network_Status);
    QVERIFY(p->applyButton()->isVisible());
    // This page has no "Default" button, so the pointer is null. Its apply button is the one that
    // jogFallback knows as "Refresh".
    QVERIFY(!p->defaultButton());
    TDVRAPI::ClientBlock b;
    memset(&b, 0, sizeof b);
    qstrncpy(b.mac, "00:1c:84:10:20:30", sizeof b.mac);
    b.conn[0] = 1;
    b.conn[1] = 2;
    b.conn[2] = 3;
    b.count = count;
    // Fills all 50 texts whatever the count is, so a list of the right length shows that the page
    // goes by `count` and not by which texts are empty.
    for (int i = 0; i < 50; ++i)
        qsnprintf(b.client[i], sizeof b.client[i], "10.0.0.%d(Search)", i + 1);
    // A text that fills its field with no terminating zero and ends in the
    // first byte of a two-byte character.
    memset(b.client[1], 'a', 62);
    b.client[1][62] = char(0xC3);
    b.client[1][63] = char(0xA9);
    p->initSet(&b);
    QCOMPARE(p->m_mac->text(), QStringLiteral("00:1c:84:10:20:30"));
    QCOMPARE(p->m_users[0]->text(), QStringLiteral("1"));
    QCOMPARE(p->m_users[2]->text(), QStringLiteral("3"));
    QCOMPARE(p->m_clients->count(), listed);
    if (listed > 0)
        QCOMPARE(p->m_clients->itemText(0), QStringLiteral("10.0.0.1(Search)"));
    if (listed > 1)
        QCOMPARE(p->m_clients->itemText(1), QString(62, QLatin1Char('a')));
    // A missing answer keeps what is shown.
    p->initSet(nullptr);
    QCOMPARE(p->m_clients->count(), listed);
    closeSetup();
}

// ---- keys with nothing focused ----

void TestSetupNetwork::jogFallback_data()
{
    QTest::addColumn<int>("page");
    // The page's jog control hidden (PPPoE) or disabled (no DDNS provider).
    QTest::addColumn<bool>("unusable");
    QTest::addColumn<int>("key");
    // `lands` names the expected control. The test maps it to a widget and also passes it on as a
    // label for the key check.
    QTest::addColumn<QString>("lands");
    const int jogR = JOG_RIGHT_KEY, jogL = JOG_LEFT_KEY, left = Qt::Key_Left, down = Qt::Key_Down;
    const int addr = Btn_Network_Addr, port = Btn_Network_Port, status = Btn_Network_Status,
              ddns = Btn_Network_Ddns;
    QTest::newRow("address, jog right") << addr << false << jogR << "DHCP";
    QTest::newRow("address, jog left") << addr << false << jogL << "DHCP";
    QTest::newRow("address, arrow") << addr << false << left << "name";
    // With PPPoE the DHCP box is hidden and cannot take the focus, so the jog ends up where the
    // arrows do, on the name field.
    QTest::newRow("address PPPoE, jog") << addr << true << jogR << "name";
    QTest::newRow("ports, jog right") << port << false << jogR << "UPnP";
    QTest::newRow("ports, jog left") << port << false << jogL << "UPnP";
    QTest::newRow("ports, arrow") << port << false << down << "watch";
    QTest::newRow("status, jog right") << status << false << jogR << "Refresh";
    QTest::newRow("status, jog left") << status << false << jogL << "Refresh";
    QTest::newRow("status, arrow") << status << false << left << "clients";
    QTest::newRow("DDNS, jog right") << ddns << false << jogR << "DDNS Test";
    QTest::newRow("DDNS, jog left") << ddns << false << jogL << "DDNS Test";
    QTest::newRow("DDNS, arrow") << ddns << false << down << "provider";
    QTest::newRow("DDNS no provider, jog") << ddns << true << jogR << "provider";
}

// The jog with nothing focused lands on the page's own control, the
// arrows on the page's first control; while the jog's control cannot take
// the focus the jog takes the arrows' control.
void TestSetupNetwork::jogFallback()
{
    QFETCH(int, page);
    QFETCH(bool, unusable);
    QFETCH(int, key);
    QFETCH(QString, lands);
    PropNetAddr *a = grp<PropNetAddr>(IDX_PROP_NETADDR);
    PropNetDdns *d = grp<PropNetDdns>(IDX_PROP_NETDDNS);
    // Copies of the whole records, put back at the end, because the cases switch the type and
    // clear the DDNS record.
    const PropNetAddr savedAddr = *a;
    const PropNetDdns savedDdns = *d;
    if (page == Btn_Network_Addr)
        a->type = unusable ? 1 : 0;
    if (page == Btn_Network_Ddns) {
        // An all-zero record has an empty type, which stands for no provider and leaves the test
        // button disabled.
        memset(d, 0, sizeof *d);
        if (!unusable)
            qstrncpy(d->type, "Dynamic DNS", sizeof d->type);
        qstrncpy(d->mac, kMac, sizeof d->mac);
        qstrncpy(d->server, "my.example.net", sizeof d->server);
    }
    // Opened as the base class, since the page differs from row to row. The casts below find out
    // which one it is.
    TSetupPage *p = openPage<TSetupPage>(page);
    QVERIFY(p);
    QWidget *expected = nullptr;
    // At most one of the casts succeeds. The static_cast in each branch gives both sides of the
    // conditional a common type, because the two controls are of different widget classes.
    if (TSetupAddr *w = qobject_cast<TSetupAddr *>(p))
        expected = lands == "DHCP" ? static_cast<QWidget *>(w->m_chkDhcp) : w->m_edit[TSetupAddr::EdName];
    else if (TSetupPort *w = qobject_cast<TSetupPort *>(p))
        expected = lands == "UPnP" ? static_cast<QWidget *>(w->m_chkUpnp) : w->m_edit[TSetupPort::EdWatch];
    else if (TSetupStatus *w = qobject_cast<TSetupStatus *>(p))
        expected = lands == "Refresh" ? static_cast<QWidget *>(w->applyButton()) : w->m_clients;
    else if (TSetupDdns *w = qobject_cast<TSetupDdns *>(p))
        expected = lands == "DDNS Test" ? static_cast<QWidget *>(w->m_btnTest) : w->m_cbType;
    QVERIFY(expected);
    // If the test button were disabled, the jog would take the fallback. This makes sure the row
    // really tests the page's own control.
    if (page == Btn_Network_Ddns && lands == "DDNS Test")
        QVERIFY(expected->isEnabled());
    keyWithNothingFocused(m_main, p, key, expected, lands);
    *a = savedAddr;
    *d = savedDdns;
    closeSetup();
}

// ---- streaming ----

void TestSetupNetwork::netctrlChoices_data()
{
    QTest::addColumn<int>("combo");
    QTest::addColumn<int>("idx");
    QTest::newRow("high resolution") << int(TSetupNetCtrl::ComboHiRes) << 1;
    QTest::newRow("high fps") << int(TSetupNetCtrl::ComboHiFps) << 3;
    QTest::newRow("high quality") << int(TSetupNetCtrl::ComboHiQuality) << 2;
    QTest::newRow("low resolution") << int(TSetupNetCtrl::ComboLoRes) << 0;
    QTest::newRow("low fps") << int(TSetupNetCtrl::ComboLoFps) << 5;
    QTest::newRow("low quality") << int(TSetupNetCtrl::ComboLoQuality) << 1;
}

void TestSetupNetwork::netctrlChoices()
{
    QFETCH(int, combo);
    QFETCH(int, idx);
    PropNetControl *net = grp<PropNetControl>(IDX_PROP_NETCONTROL);
    // The choices are enabled only while the camera's stream is on, so the enabled check below
    // needs this.
    net->streamOn[3] = 1;
    TSetupNetCtrl *p = openPage<TSetupNetCtrl>(Btn_Network_NetCtrl);
    p->m_btnCam[3]->click();
    QCOMPARE(p->m_ch, 3);
    TCombo *c = p->m_combo[combo];
    QVERIFY(c->isEnabled());
    // As in ptzChoices, an entry that is already current is left first, so that choosing it counts
    // as a change and is stored.
    c->setCurrentIndex(idx == c->currentIndex() ? (idx + 1) % c->count() : idx);
    c->setCurrentIndex(idx);
    const PropNetControlItem &s = net->streams[3];
    // Listed in the order of the page's Combo ids, which the `combo` column uses as the index.
    const int bytes[6] = {s.hiRes, s.hiFps, s.hiQuality, s.loRes, s.loFps, s.loQuality};
    QCOMPARE(bytes[combo], idx);
    // Another camera shows its own values, and this one's again.
    p->m_btnCam[0]->click();
    // Reads the six settings as consecutive bytes starting at hiRes. This holds only while those
    // members are single bytes in the order of the combos, so a change to the record's layout
    // needs a change here.
    QCOMPARE(p->m_combo[combo]->currentIndex(), int((&net->streams[0].hiRes)[combo]));
    p->m_btnCam[3]->click();
    QCOMPARE(p->m_combo[combo]->currentIndex(), idx);
    closeSetup();
}

void TestSetupNetwork::netctrlApplyAllAndOff()
{
    PropDevices *dev = grp<PropDevices>(IDX_PROP_DEVICES);
    const int videos = dev->videos;
    // Four inputs limit what follows: buttons 0 to 3 are visible, and "apply to all" reaches
    // channels 1 to 3.
    dev->videos = 4;
    PropNetControl *net = grp<PropNetControl>(IDX_PROP_NETCONTROL);
    for (int ch = 0; ch < PROP_MAX_CH; ++ch) {
        net->streamOn[ch] = 1;
        net->streams[ch].hiFps = 1;
    }
    // Camera 0 gets values that the others do not have, so the comparison after the copy cannot
    // succeed by chance.
    net->streams[0].hiFps = 4;
    net->streams[0].loQuality = 2;
    TSetupNetCtrl *p = openPage<TSetupNetCtrl>(Btn_Network_NetCtrl);
    QVERIFY(p->m_btnCam[3]->isVisible());
    QVERIFY(!p->m_btnCam[4]->isVisible());
    p->m_btnCam[0]->click();
    p->m_btnApplyAll->click();
    for (int ch = 1; ch < 4; ++ch)
        QCOMPARE(memcmp(&net->streams[ch], &net->streams[0], sizeof net->streams[0]), 0);
    // Channel 4 lies beyond the four inputs and must keep the value set in the loop above.
    QCOMPARE(int(net->streams[4].hiFps), 1);

    // Streaming off: the choices are disabled and the loads drop.
    const double load = TDVRAPI::netBandwidth(0, 0);
    const double kbps = TSetupNetCtrl::totalNetBwKbps(1);
    p->m_chkOn->click();
    QCOMPARE(net->streamOn[0], 0);
    for (TCombo *c : p->m_combo)
        QVERIFY(!c->isEnabled());
    QVERIFY(TDVRAPI::netBandwidth(0, 0) < load);
    QVERIFY(TSetupNetCtrl::totalNetBwKbps(1) < kbps);
    // A camera that is switched off cannot be changed here.
    PropCamera *cams = grp<PropCamera>(IDX_PROP_CAMERA);
    // Changed in the record directly, and then the camera is chosen so that the page reads it. Its
    // stream is still on, so the disabled controls can come only from this flag.
    cams->data[1].disableOn = 1;
    p->m_btnCam[1]->click();
    QVERIFY(!p->m_chkOn->isEnabled());
    for (TCombo *c : p->m_combo)
        QVERIFY(!c->isEnabled());
    cams->data[1].disableOn = 0;
    closeSetup();
    dev->videos = videos;
}

// The frame load of a chip exactly at its limit passes; a quarter frame
// more is refused on Apply and keeps the user on the page.
void TestSetupNetwork::netctrlBudget()
{
    // A low stream frame costs a quarter of a full one, so the loads are
    // exact sums.
    DalSimSetNetRatio(0, 2, 0.25);
    PropNetControl *net = grp<PropNetControl>(IDX_PROP_NETCONTROL);
    // The low streams add up to 30 + 30 + 30 + 15 + 10 + 5 = 120 fps, which at a quarter each is
    // 30. With six high streams of 15 fps, 90 in all, the load is exactly 120.
    const int loFps[6] = {9, 9, 9, 8, 7, 4};     // 30, 30, 30, 15, 10, 5 fps
    for (int ch = 0; ch < PROP_MAX_CH; ++ch) {
        // Channels from 6 on are off, so six cameras alone make up the load whatever PROP_MAX_CH
        // is.
        net->streamOn[ch] = ch < 6 ? 1 : 0;
        PropNetControlItem &s = net->streams[ch];
        s.hiRes = 0;
        s.hiFps = 8;                              // 15 fps at full cost
        s.loRes = 0;
        s.loFps = static_cast<unsigned char>(ch < 6 ? loFps[ch] : 0);
    }
    TSetupNetCtrl *p = openPage<TSetupNetCtrl>(Btn_Network_NetCtrl);
    QCOMPARE(TDVRAPI::netBandwidth(0, 0), 120.0);
    QVERIFY(!TSetupNetCtrl::isOverLimit());
    QCOMPARE(TSetupNetCtrl::totalText(), QStringLiteral("120/0 (120) (960H)"));
    // 0 means no complaint, so a load equal to the limit is still allowed: the comparison must be
    // "greater than", not "at least".
    QCOMPARE(p->checkMaxFps(), 0);
    QSignalSpy spy(p, SIGNAL(sg_action(int,int,int)));
    p->applyButton()->click();
    QCOMPARE(countOf(spy, Btn_Network_NetCtrl), 1);
    QVERIFY(!g_msgWnd->isVisible());
    // The accepted Apply starts a run. It has to end before the settings are changed again for the
    // second half.
    waitRuns();

    // One step more on camera 6: 6 fps instead of 5.
    p->m_btnCam[5]->click();
    p->m_combo[TSetupNetCtrl::ComboLoFps]->setCurrentIndex(5);
    // The low streams now add up to 121 fps, a quarter of which is 30.25. With the 90 of the high
    // streams that is 120.25.
    QCOMPARE(TDVRAPI::netBandwidth(0, 0), 120.25);
    QVERIFY(TSetupNetCtrl::isOverLimit());
    // The total is printed with one decimal, so 120.25 appears as 120.2 although the check works
    // with the full value.
    QCOMPARE(TSetupNetCtrl::totalText(), QStringLiteral("120.2/0 (120) (960H)"));
    spy.clear();
    p->applyButton()->click();
    // A refused Apply must not send the page id at all, because that action is what starts the
    // run.
    QCOMPARE(countOf(spy, Btn_Network_NetCtrl), 0);
    QVERIFY(g_msgWnd->isVisible());
    const int netframes = grp<PropDevices>(IDX_PROP_DEVICES)->netframes;
    QCOMPARE(g_msgWnd->text(), TString::textById(Str_MaximumFpsIs) + QString::asprintf(" %d", netframes));
    g_msgWnd->hide();
    saveShot(m_main, "streaming_over");
    // The menu keeps the user on the page: another page, a tab and OK.
    m_setup->sl_btnclicked(Btn_Network_Status, 0);
    QVERIFY(p->isVisible());
    g_msgWnd->hide();
    m_setup->sl_btnclicked(Btn_System, 0);
    QVERIFY(p->isVisible());
    g_msgWnd->hide();
    m_setup->sl_btnclicked(Btn_Ok, 0);
    QVERIFY(m_setup->isVisible());
    g_msgWnd->hide();
    // Back at the limit the page may be left.
    p->m_combo[TSetupNetCtrl::ComboLoFps]->setCurrentIndex(4);
    m_setup->sl_btnclicked(Btn_Network_Status, 0);
    QVERIFY(!p->isVisible());
    closeSetup();
    // The ratio belongs to the shared simulation, so the quarter cost set at the start must not
    // stay in force for whatever runs next.
    DalSimSetNetRatio(0, 2, -1);
}

// The generated moc code is included after this line because the Q_OBJECT class is defined in a
// source file and not in a header.
DVR_TEST_MAIN(TestSetupNetwork)
#include "tst_setup_network.moc"
