// Menu commands and the pop-up menu: the commands of the live view with the
// right and log-in each needs, the menu offered in live view and in
// playback with its Setup submenu, the menus' show and hide reports, and
// the info bar's requests.
#include "tmain.h"

#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QMoveEvent>
#include <QTimer>

#include "talarmctrlwnd.h"
#include "taudiownd.h"
#include "tbackupwnd.h"
#include "tdvrapi.h"
#include "tinfo.h"
#include "tlog.h"
#include "tmsgwnd.h"
#include "tptzwnd.h"
#include "tres.h"
#include "tsearchwnd.h"
#include "tsetupwnd.h"
#include "tsplitwnd.h"
#include "tstring.h"
#include "tsysinfownd.h"
#include "tzoomwnd.h"

namespace {

// Right bytes of the user record.
enum { RightSetup = 0, RightSearch = 1, RightBackup = 2, RightPtz = 3, RightDatetime = 5 };

// The commands are compared by their text in the current language.
bool isCommand(const QString &cmd, StrId id)
{
    return cmd == TString::textById(id);
}

// The setup window's start tabs offered by the Setup submenu: label, tab
// id, icon.
struct SetupEntry {
    StrId label;
    int tab;
    int pixmap;
};
const SetupEntry kSetupEntries[] = {
    {Str_Display, 3, 205},
    {Str_Record, 9, 206},
    {Str_Device, 15, 207},
    {Str_Network, 24, 208},
    {Str_System, 31, 209},
};

// The entries of the menu other than the Setup submenu, with their icon
// (0: none).  Live view first, then search and playback.
struct MenuEntry {
    StrId cmd;
    int pixmap;
};
const MenuEntry kLiveEntries[] = {
    {Str_Split, 204},         {Str_AudioOut, 196}, {Str_InstantReplay, 201},
    {Str_Search, 194},        {Str_Backup, 195},   {Str_Snapshot, 210},
    {Str_Freeze, 220},        {Str_Ptz, 199},      {Str_Zoom, 202},
    {Str_Sequence, 200},      {Str_Osd, 0},        {Str_SysInfo, 211},
    {Str_LogIn, 214},         {Str_AlarmControl, 219},
};
const MenuEntry kPlayEntries[] = {
    {Str_Search, 194}, {Str_Split, 204},    {Str_AudioOut, 196}, {Str_Backup, 195},
    {Str_Zoom, 202},   {Str_Sequence, 200}, {Str_Osd, 0},        {Str_Exit, 203},
};

QIcon menuIcon(int pixmap)
{
    const QPixmap *pix = g_res ? g_res->pixmap(pixmap) : nullptr;
    return pix ? QIcon(*pix) : QIcon();
}

// The label is what the user sees, the command is what runs. The Display entry of the submenu
// shows its own label but carries the Setup command with tab 3 as data, so openPopupMenu() ends in
// runMenu() with Setup and 3. An entry without data passes 0.
QAction *addEntry(QMenu *menu, StrId label, const QString &command, int pixmap)
{
    QAction *a = pixmap ? menu->addAction(menuIcon(pixmap), TString::textById(label))
                        : menu->addAction(TString::textById(label));
    a->setWhatsThis(command);
    return a;
}

void showWarning(TMain *main, StrId text)
{
    if (!g_msgWnd)
        return;
    g_msgWnd->setType(MsgType_Ok);
    g_msgWnd->setTitle(TString::textById(Str_Warning));
    g_msgWnd->setText(TString::textById(text));
    main->moveCenter(g_msgWnd, 1);
    g_msgWnd->show();
}

} // namespace

// Commands outside the list run without a log-in as far as this check goes; some of them still
// test a right in runMenu(). The log-in command is in the list itself, so choosing it while logged
// off is what brings up the log-in window.
bool TMain::needLogin(const QString &command)
{
    if (m_loginOn)
        return false;
    static const StrId guarded[] = {Str_Setup, Str_Search, Str_Backup, Str_InstantReplay,
                                    Str_Ptz, Str_LogIn, Str_AlarmControl};
    for (StrId id : guarded)
        if (isCommand(command, id))
            return true;
    return false;
}

// True only for a logged-in user with the search right. A caller passes either a key (0 or above)
// or a key of -1 with an info-bar request. Just one form is left pending, and sl_fromPwdVK() tells
// them apart by whether m_pendingCmd is empty.
bool TMain::mayStartPlayback(int key, int request)
{
    if (!m_loginOn) {
        // As the front panel does: the key, or the info-bar request, runs
        // after the log-in.
        if (key >= 0) {
            m_pendingCmd = QStringLiteral("STR_KEY_PLAY");
            m_pendingArg = key;
            m_pendingInfo = 0;
        } else {
            m_pendingCmd.clear();
            m_pendingArg = 0;
            m_pendingInfo = request;
        }
        showLogin();
        return false;
    }
    if (!g_api.userAuth(RightSearch)) {
        showWarning(this, Str_NoPermission);
        return false;
    }
    return true;
}

// Run before each opening by openPopupMenu(), because the entries depend on the mode, the log-in,
// a running backup and the display switch at that moment.
void TMain::buildMenu()
{
    if (!m_menu)
        return;
    // The window table holds the submenu too, so its slot is cleared along with the member;
    // otherwise it would point to a deleted menu once the event loop carries out deleteLater(). In
    // playback no new submenu is made and both stay null.
    if (m_menuSetup) {
        m_menuSetup->clear();
        m_menuSetup->deleteLater();
        m_menuSetup = nullptr;
        m_wnd[MAIN_SUBMENU_ID] = nullptr;
    }
    m_menu->clear();

    if (g_api.isLiveMode()) {
        // The submenu belongs to the main window, not to the menu: the
        // windows are deleted one by one.
        m_menuSetup = new QMenu(TString::textById(Str_Setup), this);
        m_menuSetup->setIcon(menuIcon(193));
        for (const SetupEntry &e : kSetupEntries)
            addEntry(m_menuSetup, e.label, TString::textById(Str_Setup), e.pixmap)->setData(e.tab);
        connect(m_menuSetup, SIGNAL(aboutToShow()), this, SLOT(sl_mSetupshowtm()));
        connect(m_menuSetup, SIGNAL(aboutToHide()), this, SLOT(sl_mSetuphide()));
        m_wnd[MAIN_SUBMENU_ID] = m_menuSetup;
        m_menu->addMenu(m_menuSetup);
    }

    const bool live = g_api.isLiveMode();
    const MenuEntry *entries = live ? kLiveEntries : kPlayEntries;
    const int count = live ? int(sizeof kLiveEntries / sizeof *kLiveEntries)
                           : int(sizeof kPlayEntries / sizeof *kPlayEntries);
    for (int i = 0; i < count; ++i) {
        StrId cmd = entries[i].cmd;
        int pixmap = entries[i].pixmap;
        // One place in the menu serves both directions: while logged in, the log-in entry becomes
        // the lock entry, label, command and icon together.
        if (cmd == Str_LogIn && m_loginOn) {
            cmd = Str_Lock;
            pixmap = 213;
        }
        QAction *a = addEntry(m_menu, cmd, TString::textById(cmd), pixmap);
        // Without data the entry would pass 0, which menuCamera() takes as camera 0. With -1 it
        // looks for the camera at the place of the click.
        if (cmd == Str_Zoom)
            a->setData(-1);
        else if (cmd == Str_Snapshot)
            a->setEnabled(!g_api.isBackupBusy());
        else if (cmd == Str_Osd) {
            a->setCheckable(true);
            a->setChecked(m_osdOn != 0);
        }
    }
}

// The window a command opens: the sequence stops, the window is centred
// unless it stays where it is, and shown.
void TMain::openFromMenu(QWidget *w, bool centre)
{
    stopSequence();
    // The sequence is stopped even when there is no window to show.
    if (!w)
        return;
    if (centre)
        moveCenter(w, 1);
    w->show();
}

// openPopupMenu() refuses to open while this flag is set, so a right click just after the command
// does not put a menu over the window being opened. Starting a running timer begins its 1500 ms
// anew, so a second command prolongs the wait.
void TMain::skipPopup(const char *name)
{
    m_skipPopup = 1;
    qDebug("m_skipPopup = 1 %s", name);
    if (m_skipPopupTimer) {
        m_skipPopupTimer->setSingleShot(true);
        m_skipPopupTimer->start(1500);
    }
}

// A camera given by the caller wins. Otherwise it is the one under the last menu click, and
// without a click the one at (50, 50). QPoint(0, 0) counts as "no click", which is what runMenu()
// leaves behind. A point outside the cells gives camera 0.
int TMain::menuCamera(int arg) const
{
    if (arg >= 0)
        return arg;
    const QPoint at = m_menuPos.isNull() ? QPoint(50, 50) : m_menuPos;
    const int ch = g_api.cellAt(at.x(), at.y());
    return ch < 0 ? 0 : ch;
}

void TMain::runMenu(const QString &cmd, int arg)
{
    // The command is kept with its argument and not run now; sl_fromPwdVK() calls this method
    // again with both once the password is accepted.
    if (needLogin(cmd)) {
        // Only this command runs after the log-in.
        m_pendingCmd = cmd;
        m_pendingArg = arg;
        m_pendingInfo = 0;
        showLogin();
        return;
    }
    // From here on the command runs or is refused for good, so an older one still waiting for a
    // log-in is dropped.
    m_pendingCmd.clear();
    qDebug("=========== runMenu() : %s %d ============", qPrintable(cmd), arg);
    const QByteArray user(g_api.m_userName, int(qstrnlen(g_api.m_userName, sizeof g_api.m_userName)));

    if (isCommand(cmd, Str_Setup)) {
        // Either right is enough to open the window; only a user with neither is turned away.
        if (!g_api.userAuth(RightSetup) && !g_api.userAuth(RightDatetime)) {
            showWarning(this, Str_NoPermission);
            return;
        }
        skipPopup("Str_Setup");
        g_api.writeEventLog(LOG_SETUP_START, user.constData(), nullptr, 0);
        TSetupWnd *setup = qobject_cast<TSetupWnd *>(m_wnd[ID_WND_SETUP]);
        // The tab, and below it the account, are handed over before the window is shown by
        // openFromMenu().
        if (setup)
            setup->setStartTab(arg);
        audioOutOff();
        showInfoBar(0, 0);
        if (setup)
            setup->setLoginIdx(m_loginIdx);
        endPopupForSetup();
        openFromMenu(setup, true);
    } else if (isCommand(cmd, Str_Search)) {
        if (!g_api.userAuth(RightSearch)) {
            showWarning(this, Str_NoPermission);
            return;
        }
        skipPopup("Str_Search");
        // From playback the search only brings the rate to 0; the start of a search is logged just
        // when it comes from live view.
        if (g_api.isPlay())
            g_api.decRate(0);
        else
            g_api.writeEventLog(LOG_SEARCH_START, user.constData(), nullptr, 0);
        // Only the device interface's display is switched off. m_osdOn keeps the user's choice,
        // which the menu's check mark is drawn from.
        g_api.setOsdOn(0);
        setApiMode(1);
        showInfoBar(0, 0);
        g_api.m_wndOpen = 1;
        openFromMenu(m_wnd[ID_WND_SEARCH], true);
    } else if (isCommand(cmd, Str_Split)) {
        presetSplit();
        showInfoBar(0, 0);
        g_api.m_wndOpen = 1;
        // Not centred: the split bar, like the audio bar below, opens where it already stands.
        openFromMenu(m_wnd[ID_WND_SPLIT], false);
    } else if (isCommand(cmd, Str_AudioOut)) {
        presetAudio();
        showInfoBar(0, 0);
        g_api.m_wndOpen = 1;
        openFromMenu(m_wnd[ID_WND_AUDIO], false);
    } else if (isCommand(cmd, Str_Backup)) {
        if (!g_api.userAuth(RightBackup)) {
            showWarning(this, Str_NoPermission);
            return;
        }
        // Tested after the right, so a user without the backup right gets the permission message
        // even while this flag is set.
        if (g_api.m_extDb) {
            showWarning(this, Str_DeviceIsUsingCannotBackup);
            return;
        }
        skipPopup("Str_Backup");
        g_api.writeEventLog(LOG_BACKUP_START, user.constData(), nullptr, 0);
        // Playback is brought to rate 0 before the backup window opens, and the info bar is told
        // so that it shows the same rate.
        if (g_api.isPlay()) {
            g_api.decRate(0);
            if (TInfo *info = qobject_cast<TInfo *>(m_wnd[ID_WND_INFO]))
                info->updateRate(0);
        }
        g_api.m_wndOpen = 1;
        openFromMenu(m_wnd[ID_WND_BACKUP], true);
    } else if (isCommand(cmd, Str_Snapshot)) {
        // A snapshot has no right of its own; it goes by the backup right.
        if (!g_api.userAuth(RightBackup)) {
            showWarning(this, Str_NoPermission);
            return;
        }
        g_api.snapshot();
    } else if (isCommand(cmd, Str_Freeze)) {
        if (g_api.m_fFreeze) {
            g_api.resume();
        } else {
            stopSequence();
            g_api.freeze();
        }
        // Just the top right corner is repainted. In a window 1920 wide with a scaled 40 and 30,
        // that is 42 by 32 pixels from x 1880. Without resources the unscaled numbers serve.
        const int s40 = g_res ? g_res->scaled(40) : 40;
        const int s30 = g_res ? g_res->scaled(30) : 30;
        update(QRect(width() - s40, 0, s40 + 2, s30 + 2));
    } else if (isCommand(cmd, Str_InstantReplay)) {
        if (!g_api.userAuth(RightSearch)) {
            showWarning(this, Str_NoPermission);
            return;
        }
        stopSequence();
        playFromLive(1.0);
    } else if (isCommand(cmd, Str_Ptz)) {
        if (!g_api.userAuth(RightPtz)) {
            showWarning(this, Str_NoPermission);
            return;
        }
        g_api.writeEventLog(LOG_PTZ_START, user.constData(), nullptr, 0);
        // The argument is ignored here: -1 makes the camera under the menu click the one to steer.
        presetPtz(menuCamera(-1));
        audioOutOff();
        g_api.m_ptzBusy = 1;
        showInfoBar(0, 0);
        g_api.m_wndOpen = 1;
        openFromMenu(m_wnd[ID_WND_PTZ], true);
    } else if (isCommand(cmd, Str_Sequence)) {
        seqLayout(0);
    } else if (isCommand(cmd, Str_Osd)) {
        m_osdOn = m_osdOn ? 0 : 1;
        g_api.setOsdOn(m_osdOn);
    } else if (isCommand(cmd, Str_LogIn)) {
        // Reached only while logged in, since needLogin() catches this command before; that is the
        // case when it is run again after the password. The log-in itself is done by then.
        g_api.m_wndOpen = 1;
    } else if (isCommand(cmd, Str_Lock)) {
        logoff(0);
    } else if (isCommand(cmd, Str_Zoom)) {
        presetZoom(menuCamera(arg));
        audioOutOff();
        showInfoBar(0, 0);
        g_api.m_wndOpen = 1;
        openFromMenu(m_wnd[ID_WND_ZOOM], true);
    } else if (isCommand(cmd, Str_SysInfo)) {
        if (m_wnd[ID_WND_SYSINFO])
            m_wnd[ID_WND_SYSINFO]->show();
        g_api.m_wndOpen = 1;
    } else if (isCommand(cmd, Str_AlarmControl)) {
        if (!g_api.userAuth(RightSetup)) {
            showWarning(this, Str_NoPermission);
            return;
        }
        g_api.m_wndOpen = 1;
        openFromMenu(m_wnd[ID_WND_ALARMCTRL], true);
    } else if (isCommand(cmd, Str_Exit)) {
        // Leaving playback goes the way of the stop key, so the menu and the front panel end it
        // alike.
        runDecKey(Qt::Key_Stop, 0);
    } else {
        // A text matching no command changes nothing, and the click position is kept as well.
        return;
    }
    // The click belonged to this command. Cleared, it cannot choose the camera for a later command
    // that did not come from the menu.
    m_menuPos = QPoint(0, 0);
}

// ---- the menus' show and hide reports ----

void TMain::sl_mMainshowtm()
{
    qDebug("show menu sl_mMainshowtm");
    // A menu announces itself before it is on the screen. Letting waiting events run and reporting
    // a millisecond later gives sl_mMainshow() the size the menu is really shown with.
    QCoreApplication::processEvents();
    QTimer::singleShot(1, this, SLOT(sl_mMainshow()));
}

void TMain::sl_mMainshow()
{
    qDebug("show menu sl_mMainshow");
    // The region starts at (0, 0), so it gives the menu's size and not its place on the screen;
    // the receiver has to go by the id.
    if (m_menu)
        emit sg_showed(MAIN_MENU_ID, 1, QRegion(0, 0, m_menu->width(), m_menu->height()));
}

void TMain::sl_mMainhide()
{
    qDebug("hide menu sl_mMainshow");
    if (m_menu)
        emit sg_showed(MAIN_MENU_ID, 0, QRegion(0, 0, m_menu->width(), m_menu->height()));
}

void TMain::sl_mSetupshowtm()
{
    qDebug("show menu sl_mSetupshowtm");
    // Delayed for the same reason as the main menu's report: the signal comes before the submenu
    // is shown.
    QCoreApplication::processEvents();
    QTimer::singleShot(1, this, SLOT(sl_mSetupshow()));
}

void TMain::sl_mSetupshow()
{
    // Tested again here, because buildMenu() may have dropped the submenu between the signal and
    // this delayed call.
    if (m_menuSetup)
        emit sg_showed(MAIN_SUBMENU_ID, 1,
                       QRegion(0, 0, m_menuSetup->width(), m_menuSetup->height()));
}

void TMain::sl_mSetuphide()
{
    if (m_menuSetup)
        emit sg_showed(MAIN_SUBMENU_ID, 0,
                       QRegion(0, 0, m_menuSetup->width(), m_menuSetup->height()));
}

// ---- the info bar's requests ----

void TMain::sl_fromInfobar(int type)
{
    qDebug("======== TMain::sl_fromInfobar (%d) ========", type);
    TInfo *info = qobject_cast<TInfo *>(m_wnd[ID_WND_INFO]);
    // A bar check still pending from an earlier window would bring the bar
    // back while it makes way for the bar this request opens.
    if ((type == Btn_Split || type == Btn_Audio) && m_showInfoTimer)
        m_showInfoTimer->stop();
    switch (type) {
    // The bars chosen from the info bar need no log-in; only the playback buttons in the default
    // case do.
    case Btn_Split:
        stopSequence();
        if (info)
            info->hide();
        presetSplit();
        if (m_wnd[ID_WND_SPLIT])
            m_wnd[ID_WND_SPLIT]->show();
        break;
    case Btn_Sequence:
        seqLayout(0);
        break;
    case Btn_Audio:
        if (info)
            info->hideWnd();
        presetAudio();
        if (m_wnd[ID_WND_AUDIO])
            m_wnd[ID_WND_AUDIO]->show();
        break;
    default:
        // The range test relies on the playback buttons lying without a gap from Btn_Rew to
        // Btn_Stop. A button added to the enumeration between them is taken as a playback request.
        if (type < Btn_Rew || type > Btn_Stop)
            break;
        if (m_loginOn) {
            runDecKey(-1, type);
            m_pendingInfo = 0;
        } else {
            // Only this request runs after the log-in.
            m_pendingInfo = type;
            // The command must be empty, or sl_fromPwdVK() would run it in place of this request.
            m_pendingCmd.clear();
            m_pendingArg = 0;
            showLogin();
        }
        break;
    }
}

// The setup window stays centred over the main window.
void TMain::moveEvent(QMoveEvent *e)
{
    TDefWnd::moveEvent(e);
    QWidget *setup = m_wnd[ID_WND_SETUP];
    if (!setup)
        return;
    // The place is worked out in screen coordinates, which suit a window of its own; a child is
    // moved in its parent's coordinates, hence the mapping below. With the main window at (100,
    // 50), sized 1920 by 1080, and a setup window of 1000 by 600, the offset is (460, 240) and the
    // place (560, 290).
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const QPoint pos = origin + QPoint((width() - setup->width()) / 2,
                                       (height() - setup->height()) / 2);
    setup->move(setup->isWindow() ? pos : setup->parentWidget()->mapFromGlobal(pos));
}

// ---- presets of the windows a command opens ----

// The split bar opens on the layout the live view shows, the audio bar on
// the live audio channel (cell 0: audio off).
void TMain::presetSplit()
{
    if (TSplitWnd *w = qobject_cast<TSplitWnd *>(m_wnd[ID_WND_SPLIT]))
        w->setCurrent(g_api.m_layout);
}

void TMain::presetAudio()
{
    // The cells are one ahead of the channels because cell 0 means off: channel -1 selects cell 0,
    // channel 3 selects cell 4.
    if (TAudioWnd *w = qobject_cast<TAudioWnd *>(m_wnd[ID_WND_AUDIO]))
        w->setCurrent(m_audioCh + 1);
}
void TMain::presetPtz(int ch)
{
    if (TPtzWnd *w = qobject_cast<TPtzWnd *>(m_wnd[ID_WND_PTZ]))
        w->setChannel(ch);
}

void TMain::presetZoom(int ch)
{
    if (TZoomWnd *w = qobject_cast<TZoomWnd *>(m_wnd[ID_WND_ZOOM]))
        w->setChannel(ch);
}

// An event pop-up showing a camera ends at once, its saved layout back.
void TMain::endPopupForSetup()
{
    m_popupCount = 0;
    popupTick();
}
