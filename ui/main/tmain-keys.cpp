// Key routing: the device's keys (front panel, remote control, jog dial and
// the shuttle's key emulation) to the open menu, the first visible child
// window or the live view; the combined keys, the camera-number entry, the
// hidden output-reset sequence and the live and playback key map.
#include "tmain.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tfocuslink.h"
#include "tres.h"
#include "tsplitth.h"
#include "tstartupreport.h"
#include "tstring.h"

namespace {

// The combined MENU/EXIT key and the combined LOCK/EXIT key.
const int Key_MenuExit = Qt::Key_F33;
const int Key_LockExit = Qt::Key_F29;
// Used when the defaults name no sequence. It must consist of digits, because checkKeySequence()
// drops what was typed at the first key that is not one.
const char kDefaultResetKeys[] = "317542";

// Actions 1 and 4 both count as a press and 2 is a release. postKey() ignores other values.
bool isPress(int action)
{
    return action == 1 || action == 4;
}

// Posts a key event as a key of the unit: no modifiers, no text, no
// auto-repeat, count 1.
void postKey(QWidget *w, int action, int key)
{
    QEvent::Type type;
    if (isPress(action))
        type = QEvent::KeyPress;
    else if (action == 2)
        type = QEvent::KeyRelease;
    else
        return;
    // The event queue takes ownership of the event and deletes it after delivery, so it must come
    // from new and not be touched again here.
    QCoreApplication::postEvent(w, new QKeyEvent(type, key, Qt::NoModifier, QString(), false, 1));
}

// In menus and most windows the zoom keys stand for Enter and Escape. routeKey() leaves them
// unchanged for the PTZ and zoom windows.
int zoomKeyAsNavigation(int key)
{
    if (key == Qt::Key_ZoomIn)
        return Qt::Key_Enter;
    if (key == Qt::Key_ZoomOut)
        return Qt::Key_Escape;
    return key;
}

// One line per live key, naming what it started.
void trace(int key, const char *what, int arg = 0)
{
    qDebug("evtKeydown.. key:0x%08x %s %d", unsigned(key), what, arg);
}

// Menu commands are passed to runMenu() as their text and not as an id, so the key map looks them
// up in the same string table.
QString command(unsigned id)
{
    return TString::textById(id);
}

} // namespace

// Read once and then kept, so a changed default counts from the next start. The result must not be
// empty: checkKeySequence() looks for it with contains(), and an empty text is contained in every
// other.
QString TMain::outputResetKeys()
{
    static QString keys;
    if (keys.isEmpty()) {
        if (g_default)
            keys = g_default->value(QStringLiteral("DEFAULT/reset_keys")).toString();
        if (keys.isEmpty())
            keys = QString::fromLatin1(kDefaultResetKeys);
    }
    return keys;
}

// Tells in advance whether routeKey() will give this key to one of the two on-screen keyboards. It
// must follow the same order as the router, or typed passwords would reach the debug output.
bool TMain::keyForPasswordPad(int action) const
{
    // The same choice of target as the router's below.
    if (isPress(action) && m_menu) {
        // An open menu takes a press before any window does, so the keyboard cannot be its target.
        const QWidget *sub = m_wnd[MAIN_SUBMENU_ID];
        if ((sub && sub->isVisible()) || m_menu->isVisible())
            return false;
    }
    // Only the first visible window in id order counts; a keyboard behind it gets nothing.
    for (int id = ID_WND_MSG; id <= ID_WND_AUDIO; ++id) {
        const QWidget *w = m_wnd[id];
        if (w && w->isVisible())
            return id == ID_WND_VK || id == ID_WND_VKN;
    }
    return false;
}

// A key passes four stages: combined keys become plain ones, presses feed the hidden sequence, a
// target is chosen, and the key is posted to it. With no target it goes to the live view's own key
// map.
void TMain::routeKey(int type, int action, int key)
{
    Q_UNUSED(type)
    StartupReport::keyTaken();
    // Each key restarts a running countdown; 0 means that none runs and is left alone.
    if (m_autoLogoff > 0)
        m_autoLogoff = autolockTime();

    // A password's keys and the cursor's path over the keyboard stay out of
    // the debug output and out of the hidden sequence.
    const bool secret = keyForPasswordPad(action);
    const bool log = !secret;

    // Later stages, the sequence check included, see only the plain key chosen here.
    switch (key) {
    case TDVRAPI::Key_EnterPlayPause:
        if (log)
            qDebug("Key_EnterPlayPause ==> Key_Enter");
        key = Qt::Key_Enter;
        break;
    case TDVRAPI::Key_PlayPause:
        if (log)
            qDebug("Key_PlayPause ==> Key_Play");
        key = Qt::Key_Play;
        break;
    case TDVRAPI::Key_LeftFb:
        if (log)
            qDebug("Key_LeftFb ==> Key_Left");
        key = Qt::Key_Left;
        break;
    case TDVRAPI::Key_RightFf:
        if (log)
            qDebug("Key_RightFf ==> Key_Right");
        key = Qt::Key_Right;
        break;
    case TDVRAPI::Key_DownStop:
        if (log)
            qDebug("Key_DownStop ==> Key_Down");
        key = Qt::Key_Down;
        break;
    case Key_MenuExit:
        // The key closes something if a window is open, else it opens the menu. During playback
        // with no window open it still gives Menu, as checkKeyUsage() excepts it there.
        key = checkKeyUsage(Qt::Key_Escape, Key_MenuExit, log) ? Qt::Key_Escape : Qt::Key_Menu;
        if (log)
            qDebug("Key_MenuExit ==> %s", key == Qt::Key_Escape ? "Key_Escape" : "Key_Menu");
        break;
    case Key_LockExit:
        // Locks only when someone is logged in and Escape has nothing to do. An open window or
        // running playback therefore has to be left first.
        key = m_loginOn && !checkKeyUsage(Qt::Key_Escape, Key_LockExit, log) ? Qt::Key_F23
                                                                            : Qt::Key_Escape;
        if (log)
            qDebug("LOCK/EXIT ==> %s", key == Qt::Key_Escape ? "Key_Escape" : "LOCK");
        break;
    default:
        break;
    }

    // A key for the keyboard is no part of the sequence, but it comes
    // between the digits typed before and after it.
    if (isPress(action)) {
        if (secret)
            m_keySeq.clear();
        else
            checkKeySequence(key);
    }

    // The open menu takes every press; a release goes to the first visible
    // window, else to the menu.
    QWidget *target = nullptr;
    int targetId = -1;
    int targetKey = key;
    if (m_menu) {
        QWidget *sub = m_wnd[MAIN_SUBMENU_ID];
        QWidget *menu = sub && sub->isVisible() ? sub : (m_menu->isVisible() ? m_menu : nullptr);
        if (menu) {
            int k = zoomKeyAsNavigation(key);
            // The jog dial has no meaning of its own in a menu, so its two directions move the
            // selection up and down.
            if (k == JOG_LEFT_KEY)
                k = Qt::Key_Up;
            else if (k == JOG_RIGHT_KEY)
                k = Qt::Key_Down;
            if (isPress(action)) {
                qDebug("routeKey.. action:%d key:0x%08x -> menu", action, unsigned(k));
                postKey(menu, action, k);
                return;
            }
            // Only a release gets here. The menu is a provisional target that the loop below
            // replaces if a window is visible.
            target = menu;
            targetId = MAIN_MENU_ID;
            targetKey = k;
        }
    }
    for (int id = ID_WND_MSG; id <= ID_WND_AUDIO; ++id) {
        QWidget *w = m_wnd[id];
        if (w && w->isVisible()) {
            target = w;
            targetId = id;
            // The PTZ and zoom windows need the zoom keys for themselves.
            targetKey = id == ID_WND_PTZ || id == ID_WND_ZOOM ? key : zoomKeyAsNavigation(key);
            break;
        }
    }
    if (target) {
        if (log)
            qDebug("routeKey.. action:%d key:0x%08x -> window %d", action, unsigned(targetKey),
                   targetId);
        postKey(target, action, targetKey);
        return;
    }
    qDebug("routeKey.. action:%d key:0x%08x -> main", action, unsigned(key));
    // The live view is called directly, not through the event queue, so its action has run when
    // this returns.
    if (isPress(action))
        evtKeydown(key);
    else
        evtKeyup(key);
}

// Says whether Escape would find something to close. With playback running and no window open, the
// answer is true for LOCK/EXIT and false for MENU/EXIT. A key other than Escape gets false.
bool TMain::checkKeyUsage(int asked, int pressed, bool log)
{
    int used = 0;
    for (int id = ID_WND_MSG; id <= 19; ++id) {
        if (m_wnd[id] && m_wnd[id]->isVisible())
            ++used;
    }
    const bool on = asked == Qt::Key_Escape
        && (used > 0 || (g_api.isPlay() && pressed != Key_MenuExit));
    if (log)
        qDebug("checkKeyUsage.. used:%d on:%d", used, on ? 1 : 0);
    return on;
}

void TMain::checkKeySequence(int key)
{
    // Qt's codes for the digit keys equal the characters, so the key converts directly. The
    // ten-plus key F30 counts as a 0.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        m_keySeq += QChar(key);
    else if (key == Qt::Key_F30)
        m_keySeq += QLatin1Char('0');
    else
        m_keySeq.clear();

    const QString seq = outputResetKeys();
    if (m_keySeq.contains(seq)) {
        qDebug("checkKeySequence.. output reset");
        g_api.runHotKey(4);
        m_keySeq.clear();
        // The copy in force and the edit copy are both changed, so a later apply sees no
        // difference that would bring the former output back.
        for (int copy : {1, 0}) {
            PropDisplay *disp = static_cast<PropDisplay *>(g_config->getgroup(IDX_PROP_DISPLAY, copy));
            if (disp)
                disp->res = 0;
        }
        // The output the reset brings is the confirmed one: the next apply
        // neither asks about it nor takes it back.
        m_curRes = 0;
        g_config->save(IDX_PROP_DISPLAY);
        if (!g_config->flush())
            qDebug("checkKeySequence.. settings not written back");
        // Runs after the new value is stored in both copies, as the display is set up anew from
        // here on.
        g_api.dispcolorSetdevice();
        changeDisplay(1);
        update();
    }
    // Comes after the match, so with six digits one stray digit in front is still accepted: the
    // seventh key completes a text that contains the sequence. With two stray digits the seventh
    // key clears all, and typing has to start again.
    if (m_keySeq.length() > seq.length())
        m_keySeq.clear();
}

// The index starts at 0, so camera 1 is 0. The sound follows the picture to the same camera.
void TMain::showCamera(int index)
{
    qDebug("showCamera.. showLayout 1 %d", index);
    showLayout(1, index);
    setAudioOut(index);
}

// The digits choose a camera: "1".."9" alone, "0" camera 10, "10P" adds ten
// to the next digit typed within 6 s.
void TMain::channelKey(int key)
{
    const bool tenPlus = key == Qt::Key_F30;
    const int value = tenPlus ? 10 : key - Qt::Key_0;
    // Whole seconds are compared, so an entry stays open up to 5999 ms after the ten-plus key.
    const bool open = m_chKeyTime.isValid() && m_chKeyTime.elapsed() / 1000 < 6;
    // On a 16-camera unit, ten-plus stores 10 and waits; a following 3 makes 13 and shows index
    // 12. Without an open entry the 3 stands alone and shows index 2.
    m_nChKey = open ? m_nChKey + value : value;
    m_chKeyTime.invalidate();
    if (m_nChKey <= 0)
        m_nChKey = 10;
    if (tenPlus)
        m_chKeyTime.start();

    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
    // Without device data no number is in range, so the entry is simply cleared.
    const int videos = dev ? dev->videos : 0;
    if (m_nChKey <= videos) {
        // A round ten may still be the start of a larger number, so it is kept and not shown yet.
        if (tenPlus && m_nChKey % 10 == 0) {
            trace(key, "channel entry", m_nChKey);
            return;
        }
        showCamera(m_nChKey - 1);
    } else if (videos == 16 && m_nChKey == 20) {
        // Pressing ten-plus twice on a 16-camera unit gives 20, which it does not have, and shows
        // camera 10 instead.
        showCamera(9);
    } else {
        trace(key, "channel entry cleared", m_nChKey);
    }
    // Set back after a shown or refused number, so the next digit starts afresh even while the
    // ten-plus time is still running.
    m_nChKey = 0;
}

void TMain::playbackKey(int key)
{
    if (!m_loginOn && needLogin(command(Str_InstantReplay))) {
        trace(key, "login for playback key", key);
        // The key is stored before the login appears, so that it can be carried out once the user
        // is known.
        m_pendingCmd = QStringLiteral("STR_KEY_PLAY");
        m_pendingArg = key;
        showLogin();
        return;
    }
    trace(key, "runDecKey", key);
    runDecKey(key, -1);
}

void TMain::evtKeydown(int key)
{
    const bool play = g_api.isPlay();
    switch (key) {
    case Qt::Key_0: case Qt::Key_1: case Qt::Key_2: case Qt::Key_3: case Qt::Key_4:
    case Qt::Key_5: case Qt::Key_6: case Qt::Key_7: case Qt::Key_8: case Qt::Key_9:
    case Qt::Key_F30:
        channelKey(key);
        break;
    case Qt::Key_F10:
        showCamera(9);
        break;
    case Qt::Key_F1: case Qt::Key_F2: case Qt::Key_F3: case Qt::Key_F4:
    case Qt::Key_F5: case Qt::Key_F6: case Qt::Key_F7: case Qt::Key_F8:
        // F1 to F8 continue after camera 10: F1 gives index 10, camera 11, and F8 index 17, camera
        // 18. F11 and F12 add cameras 19 and 20.
        showCamera(10 + key - Qt::Key_F1);
        break;
    case Qt::Key_F11:
        showCamera(18);
        break;
    case Qt::Key_F12:
        showCamera(19);
        break;
    case Qt::Key_Up:
        trace(key, "seqLayout");
        seqLayout(0);
        break;
    case Qt::Key_Down:
    case Qt::Key_F18: {
        const int n = g_api.m_numLayout;
        if (n <= 0)
            break;
        // Steps to the next layout and wraps round: with five layouts, position 4 goes to 5 and
        // back to 0. A layout missing from the list must not give a negative index either.
        int idx = g_api.indexOfLayout(g_api.m_layout) + 1;
        if (idx >= n || idx < 0)
            idx = 0;
        trace(key, "changeLayout", g_api.layoutAt(idx));
        changeLayout(g_api.layoutAt(idx), 0);
        break;
    }
    case Qt::Key_F34: {
        const int pages = g_api.numLayoutSwitch(g_api.m_layout);
        int sw = g_api.m_sw + 1;
        if (sw >= pages)
            sw = 0;
        // With a single page the step wraps back to the page already shown, and there is nothing
        // to change.
        if (sw == g_api.m_sw)
            break;
        trace(key, "next page", sw);
        // Through the thread's request, which keeps a change asked while
        // the last one is still finishing.
        startSplit(g_api.m_layout, sw, 100);
        resetZoom();
        resetMouseState();
        break;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (play) {
            trace(key, "decStep", key == Qt::Key_Right ? 1 : 0);
            g_api.decStep(key == Qt::Key_Right ? 1 : 0);
        }
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // In the single layout the page number is also the camera index, so m_sw can be passed on
        // as the camera to zoom.
        if (g_api.m_layout == 1) {
            trace(key, "runMenu Zoom", g_api.m_sw);
            showInfoBar(0, 0);
            runMenu(command(Str_Zoom), g_api.m_sw);
        }
        break;
    case Qt::Key_Escape:
        if (play) {
            trace(key, "runDecKey", Qt::Key_Stop);
            runDecKey(Qt::Key_Stop, -1);
        }
        break;
    case Qt::Key_Menu: {
        trace(key, "menu");
        showInfoBar(0, 0);
        buildMenu();
        // Set before exec(), which blocks in its own event loop until the menu closes: shuttle()
        // reads this flag meanwhile to send keys instead of changing the playback rate.
        g_api.m_wndOpen = 1;
        QAction *chosen = m_menu ? m_menu->exec(mapToGlobal(QPoint(32, 32))) : nullptr;
        // A menu closed without a choice returns null. Otherwise the action carries the command
        // text in whatsThis and its argument in data.
        if (chosen)
            runMenu(chosen->whatsThis(), chosen->data().toInt());
        break;
    }
    case Qt::Key_Search:
        trace(key, "runMenu Search");
        showInfoBar(0, 0);
        runMenu(command(Str_Search), 0);
        break;
    case Qt::Key_F20:
        trace(key, "runMenu Backup");
        showInfoBar(0, 0);
        runMenu(command(Str_Backup), 0);
        break;
    case Qt::Key_F21:
        if (!play) {
            trace(key, "runMenu PTZ");
            showInfoBar(0, 0);
            runMenu(command(Str_Ptz), 0);
        }
        break;
    case Qt::Key_F22:
        trace(key, "runMenu OSD");
        runMenu(command(Str_Osd), 0);
        break;
    case Qt::Key_F35:
    case Qt::Key_A:
        trace(key, "runMenu System Information");
        runMenu(command(Str_SysInfo), 0);
        break;
    case Qt::Key_F23:
        trace(key, m_loginOn ? "runMenu Lock" : "runMenu Log In");
        runMenu(command(m_loginOn ? Str_Lock : Str_LogIn), 0);
        break;
    case Qt::Key_LaunchMedia:
        trace(key, "runMenu Audio Out");
        showInfoBar(0, 0);
        runMenu(command(Str_AudioOut), 0);
        break;
    case Qt::Key_VolumeMute:
        trace(key, "setAudioOut", -1);
        setAudioOut(-1);
        break;
    case Qt::Key_Zoom: {
        // The first camera of the current page: page 2 of a layout with four cameras starts at 8.
        const int first = g_api.m_sw * TDVRAPI::numLayoutCam(g_api.m_layout);
        trace(key, "runMenu Zoom", first);
        showInfoBar(0, 0);
        runMenu(command(Str_Zoom), first);
        break;
    }
    case TDVRAPI::Key_Freeze: {
        if (g_api.m_fFreeze) {
            trace(key, "resume");
            g_api.resume();
        } else {
            trace(key, "freeze");
            // The automatic sequence stops first, as it would otherwise move on from the frozen
            // picture.
            stopSequence();
            g_api.freeze();
        }
        // The mark as the live view paints it, with its 2-pixel outline.
        QRect mark = m_freezeRect;
        // Before the mark has been painted its place is unknown, so the top right corner is taken
        // in the default size.
        if (mark.isNull()) {
            const int w = g_res ? g_res->scaled(40) : 40;
            const int h = g_res ? g_res->scaled(30) : 30;
            mark = QRect(width() - w, 0, w, h);
        }
        update(mark.adjusted(0, 0, 2, 2));
        break;
    }
    case Qt::Key_Pause: case Qt::Key_Play: case Qt::Key_Stop:
    case Qt::Key_F24: case Qt::Key_F25: case Qt::Key_F26: case Qt::Key_F27: case Qt::Key_F28:
        playbackKey(key);
        break;
    case Qt::Key_F31:
        // A rate of 0 counts as forward here.
        playbackKey(g_api.m_pbRate < 0.0 ? Qt::Key_F27 : Qt::Key_F28);
        break;
    case Qt::Key_F17:
        // Rates from -1 down to just above -64 choose F24: -16 does, while -64, -0.5 and all
        // forward rates choose F25.
        playbackKey(g_api.m_pbRate > -64.0 && g_api.m_pbRate <= -1.0 ? Qt::Key_F24 : Qt::Key_F25);
        break;
    default:
        break;
    }
}

// Releases have no effect in the live view. routeKey() sends each action here that is not a press.
void TMain::evtKeyup(int)
{
}
