// Device key codes and the board I/O callback: keys, jog, shuttle, sensors,
// remote-control ids and the clock tick.
#include "tdvrapi.h"

#include "tdvrapi_p.h"
#include "tlog.h"
#include "tquickopt.h"

#include <QDebug>

#include <cstring>

namespace {

// Turns the board's raw I/O events into notifications and work on the GUI thread. runIo receives
// an event and posts it to ioEvent, which switches on the type; keys go on to ioKey and the clock
// tick to ioTick. Device keys are four characters packed into an int, and the tables below
// translate them to Qt keys, to layouts and to names. ioKey lets checkLayoutKey take a key first
// and only then translates and reports it. The shuttle position kept by one event decides how
// later keys are handled.
constexpr int code4(char a, char b, char c, char d)
{
    // Going through uchar keeps a negative char from spreading sign bits over the higher bytes,
    // and shifting as unsigned avoids signed overflow. 'K','R','M','E' gives 0x4B524D45, and a 0
    // in third place, as in the digit keys, gives 0x4B520031 for '1'.
    return int((unsigned(uchar(a)) << 24) | (unsigned(uchar(b)) << 16)
               | (unsigned(uchar(c)) << 8) | unsigned(uchar(d)));
}

// One row serves two lookups: keyCodeToQtKey goes from code to qtKey, keyNameToCode from name to
// code.
struct KeyEntry {
    int code;
    const char *name;   // name of keyNameToCode, null when it has none
    int qtKey;
};

// Both lookups scan from the top and stop at the first match, so codes and names must stay unique.
// The channel keys are not in one run: F9 belongs to the panic toggle of ioKey and F10 to CH10, so
// CH19 and CH20 sit on F11 and F12.
const KeyEntry kKeys[] = {
    {code4('K', 'R', 'M', 'E'), "MENU", Qt::Key_Menu},
    {code4('K', 'R', 'E', 'N'), "ENTER", Qt::Key_Enter},
    {code4('K', 'R', 'E', 'S'), "EXIT", Qt::Key_Escape},
    {code4('K', 'R', 'L', 'E'), "LEFT", Qt::Key_Left},
    {code4('K', 'R', 'R', 'I'), "RIGHT", Qt::Key_Right},
    {code4('K', 'R', 'U', 'P'), "UP", Qt::Key_Up},
    {code4('K', 'R', 'D', 'O'), "DOWN", Qt::Key_Down},
    {code4('K', 'R', 0, '0'), "0", Qt::Key_0},
    {code4('K', 'R', 0, '1'), "1", Qt::Key_1},
    {code4('K', 'R', 0, '2'), "2", Qt::Key_2},
    {code4('K', 'R', 0, '3'), "3", Qt::Key_3},
    {code4('K', 'R', 0, '4'), "4", Qt::Key_4},
    {code4('K', 'R', 0, '5'), "5", Qt::Key_5},
    {code4('K', 'R', 0, '6'), "6", Qt::Key_6},
    {code4('K', 'R', 0, '7'), "7", Qt::Key_7},
    {code4('K', 'R', 0, '8'), "8", Qt::Key_8},
    {code4('K', 'R', 0, '9'), "9", Qt::Key_9},
    {code4('K', 'R', '1', '0'), "10P", Qt::Key_F30},
    {code4('K', 'R', 'C', '0'), "CH10", Qt::Key_F10},
    {code4('K', 'R', 'C', '1'), "CH11", Qt::Key_F1},
    {code4('K', 'R', 'C', '2'), "CH12", Qt::Key_F2},
    {code4('K', 'R', 'C', '3'), "CH13", Qt::Key_F3},
    {code4('K', 'R', 'C', '4'), "CH14", Qt::Key_F4},
    {code4('K', 'R', 'C', '5'), "CH15", Qt::Key_F5},
    {code4('K', 'R', 'C', '6'), "CH16", Qt::Key_F6},
    {code4('K', 'R', 'C', '7'), "CH17", Qt::Key_F7},
    {code4('K', 'R', 'C', '8'), "CH18", Qt::Key_F8},
    {code4('K', 'R', 'C', '9'), "CH19", Qt::Key_F11},
    {code4('K', 'R', 'C', 'A'), "CH20", Qt::Key_F12},
    {code4('K', 'R', 'P', 'N'), nullptr, Qt::Key_F9},
    {code4('K', 'R', 'S', 'E'), "SEARCH", Qt::Key_Search},
    {code4('K', 'R', 'B', 'A'), "BACKUP", Qt::Key_F20},
    {code4('K', 'R', 'P', 'T'), "PTZ", Qt::Key_F21},
    {code4('K', 'R', 'D', 'I'), "DISPLAY", Qt::Key_F18},
    {code4('K', 'R', 'I', 'N'), "INFO", Qt::Key_F22},
    {code4('K', 'R', 'L', 'O'), "LOCK", Qt::Key_F23},
    {code4('K', 'R', 'F', 'B'), "FB", Qt::Key_F24},
    {code4('K', 'R', 'P', 'B'), nullptr, Qt::Key_F25},
    {code4('K', 'R', 'F', 'F'), "FF", Qt::Key_F26},
    {code4('K', 'R', 'S', 'B'), nullptr, Qt::Key_F27},
    {code4('K', 'R', 'S', 'F'), nullptr, Qt::Key_F28},
    {code4('K', 'K', 'L', 'T'), nullptr, Qt::Key_F29},
    {code4('K', 'R', 'S', 'L'), nullptr, Qt::Key_F31},
    {code4('K', 'R', 'E', 'J'), nullptr, Qt::Key_F32},
    {code4('K', 'K', 'M', 'X'), nullptr, Qt::Key_F33},
    {code4('K', 'R', 'S', 'W'), nullptr, Qt::Key_F34},
    {code4('K', 'R', 'S', 'S'), nullptr, Qt::Key_F35},
    {code4('K', 'R', 'P', 'A'), "PAUSE", Qt::Key_Pause},
    {code4('K', 'R', 'P', 'F'), "PLAY", Qt::Key_Play},
    {code4('K', 'R', 'S', 'T'), "STOP", Qt::Key_Stop},
    {code4('K', 'R', 'Z', 'O'), nullptr, Qt::Key_Zoom},
    {code4('K', 'R', 'A', 'U'), nullptr, Qt::Key_LaunchMedia},
    {code4('M', 'U', 'T', 'E'), nullptr, Qt::Key_VolumeMute},
    {code4('Z', 'O', 'T', 'E'), nullptr, Qt::Key_ZoomIn},
    {code4('Z', 'O', 'W', 'I'), nullptr, Qt::Key_ZoomOut},
    {code4('I', 'R', 'C', 'L'), nullptr, Qt::Key_Context1},
    {code4('I', 'R', 'O', 'P'), nullptr, Qt::Key_Context2},
    {code4('F', 'O', 'N', 'E'), nullptr, Qt::Key_Context3},
    {code4('F', 'O', 'F', 'A'), nullptr, Qt::Key_Context4},
    {code4('U', 'N', 'I', 'N'), nullptr, Qt::Key_A},
    {code4('U', 'N', 'H', 'D'), nullptr, Qt::Key_B},
    {code4('U', 'N', 'N', 'E'), nullptr, Qt::Key_C},
    {code4('U', 'N', 'L', 'O'), nullptr, Qt::Key_D},
    {code4('4', 'N', 'E', 'P'), nullptr, TDVRAPI::Key_EnterPlayPause},
    {code4('E', 'N', 'P', 'P'), nullptr, TDVRAPI::Key_PlayPause},
    {code4('4', 'N', 'L', 'B'), nullptr, TDVRAPI::Key_LeftFb},
    {code4('4', 'N', 'R', 'F'), nullptr, TDVRAPI::Key_RightFf},
    {code4('4', 'N', 'D', 'S'), nullptr, TDVRAPI::Key_DownStop},
    {code4('E', 'N', 'F', 'R'), nullptr, TDVRAPI::Key_Freeze},
    {code4('4', 'N', 'S', 'R'), nullptr, TDVRAPI::Key_PanicOff},
};

// The layout keys and the layout each asks for.
struct LayoutKey {
    int code;
    int layout;
};

// These codes have no row in kKeys, so keyCodeToQtKey yields 0 for them.
const LayoutKey kLayoutKeys[] = {
    {code4('K', 'R', '2', '2'), 2},
    {code4('K', 'R', '3', '3'), 4},
    {code4('K', 'R', '4', '1'), 10},
    {code4('K', 'R', '4', '4'), 9},
};

struct KeyName {
    int qtKey;
    const char *name;
};

// Texts for keyCodeToName, kept apart from the names in kKeys because they differ: Key_Pause is
// "STILL" here but "PAUSE" there. A text from this table therefore can't be relied on as input for
// keyNameToCode.
const KeyName kKeyNames[] = {
    {Qt::Key_Escape, "EXIT"}, {Qt::Key_Enter, "ENTER"}, {Qt::Key_Pause, "STILL"},
    {Qt::Key_Left, "LEFT"}, {Qt::Key_Up, "UP"}, {Qt::Key_Right, "RIGHT"}, {Qt::Key_Down, "DOWN"},
    {Qt::Key_F1, "CH11"}, {Qt::Key_F2, "CH12"}, {Qt::Key_F3, "CH13"}, {Qt::Key_F4, "CH14"},
    {Qt::Key_F5, "CH15"}, {Qt::Key_F6, "CH16"}, {Qt::Key_F7, "CH17"}, {Qt::Key_F8, "CH18"},
    {Qt::Key_F10, "CH10"}, {Qt::Key_F11, "CH19"}, {Qt::Key_F12, "CH20"},
    {Qt::Key_F18, "DISPLAY"}, {Qt::Key_F20, "BACKUP"}, {Qt::Key_F21, "PTZ"}, {Qt::Key_F22, "INFO"},
    {Qt::Key_F23, "LOCK"}, {Qt::Key_F24, "FB"}, {Qt::Key_F25, "PB"}, {Qt::Key_F26, "FF"},
    {Qt::Key_F27, "SB"}, {Qt::Key_F28, "SF"}, {Qt::Key_F29, "LOCK/EXIT"}, {Qt::Key_F30, "10P"},
    {Qt::Key_F31, "Slow"}, {Qt::Key_F32, "Eject"}, {Qt::Key_F34, "SEQ"}, {Qt::Key_F35, "STATUS"},
    {Qt::Key_Menu, "MENU"}, {Qt::Key_Stop, "STOP"}, {Qt::Key_Search, "SEARCH"},
    {Qt::Key_LaunchMedia, "AUDIO"}, {Qt::Key_Mode_switch, "MODE"}, {Qt::Key_Play, "PLAY"},
    {Qt::Key_Zoom, "ZOOM"},
};

const int kKeyRight = code4('K', 'R', 'R', 'I');
const int kKey10P = code4('K', 'R', '1', '0');
const int kKeySlowFwd = code4('K', 'R', 'S', 'F');
const int kKeySlowBack = code4('K', 'R', 'S', 'B');

} // namespace

// Returns 0 for a code without a row; ioKey still reports such a key, with 0 as its value.
int TDVRAPI::keyCodeToQtKey(int code)
{
    for (const KeyEntry &k : kKeys) {
        if (k.code == code)
            return k.qtKey;
    }
    return 0;
}

// Matching is exact and case-sensitive; -1 means a null or unknown name, or a key whose row has no
// name.
int TDVRAPI::keyNameToCode(const char *name) const
{
    if (!name)
        return -1;
    // "SLOW" has no row of its own, since its code depends on the playback direction: a rate of
    // -1.0 gives the backward key, while 0.0 and above give the forward one.
    if (qstrcmp(name, "SLOW") == 0)
        return m_pbRate >= 0.0 ? kKeySlowFwd : kKeySlowBack;
    for (const KeyEntry &k : kKeys) {
        if (k.name && qstrcmp(k.name, name) == 0)
            return k.code;
    }
    return -1;
}

// Takes a Qt key, not a device code. A key without a text, such as F9, gives a null QString.
QString TDVRAPI::keyCodeToName(int qtKey)
{
    // Qt::Key_0 to Qt::Key_9 have the values of the characters '0' to '9', so the key value itself
    // is the text.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return QString(QChar(qtKey));
    for (const KeyName &k : kKeyNames) {
        if (k.qtKey == qtKey)
            return QString::fromLatin1(k.name);
    }
    return QString();
}

// Returns 0 when the key was used up as a layout request, and -1 when ioKey must go on with it.
// Action 2 never switches the layout, so the same key then takes the ordinary path.
int TDVRAPI::checkLayoutKey(int code, int action)
{
    if (action == 2)
        return -1;
    for (const LayoutKey &k : kLayoutKeys) {
        if (k.code == code) {
            dvrNotify(SIG_IO_LAYOUT, k.layout, -1, 0);
            return 0;
        }
    }
    return -1;
}

// The library's I/O thread: every event's work touches the key, panic,
// playback, alarm and spot state of the GUI thread, so it is done there,
// in the order the events came.
int TDVRAPI::runIo(int type, int ch, int data)
{
    // The three values are captured by copy, so the work doesn't depend on this call's stack,
    // whenever it runs.
    inGuiThread([this, type, ch, data] { ioEvent(type, ch, data); });
    return 0;
}

// With no m_secretKeys callback set, no key counts as secret and the debug lines are printed.
bool TDVRAPI::secretKey(int action) const
{
    return m_secretKeys && m_secretKeys(action);
}

// The meaning of ch and data changes with the type: for keys they are action and key code, for an
// RTC change the value subtracted and the new one.
void TDVRAPI::ioEvent(int type, int ch, int data)
{
    switch (type) {
    case CBT_IO_KEY:
    case CBT_IO_RMCKEY:
        ioKey(type, ch, data);
        break;
    case CBT_IO_JOG:
        // Steps on a password keyboard would trace its cursor's way.
        if (!secretKey(1))
            qDebug("CBT_IO_JOG.. data:%d", data);
        // Jog steps move the playback picture only while playing, and not when they come with ch 1
        // while a window is open; otherwise they become left or right keys. A data of 0 counts as
        // left or backward.
        if (!isPlay() || (ch == 1 && m_wndOpen))
            notifyEvent(SIG_IO_KEY, 1, data > 0 ? DAL_JOG_RIGHT_KEY : DAL_JOG_LEFT_KEY);
        else
            decStep(data > 0 ? 1 : 0);
        break;
    case CBT_IO_SHUTTLE:
        if (!secretKey(1))
            qDebug("CBT_IO_SHUTTLE from:%d data:%d", ch, data);
        // Kept because ioKey drops the right and 10P keys during playback while this is not 0.
        m_shuttle = data;
        dvrNotify(SIG_IO_SHUTTLE, ch, data, 0);
        break;
    case CBT_IO_SENSOR:
        qDebug("CBT_IO_SENSOR.. ch:%d data:%d", ch, data);
        notifyEvent(SIG_IO_SENSOR, ch, data);
        fireAlarmout(SIG_IO_SENSOR, ch, data);
        fireSpotPopup(this, SIG_IO_SENSOR, ch, data);
        break;
    case CBT_IO_RMCID:
        notifyEvent(SIG_IO_RMCID, ch, data);
        break;
    case CBT_IO_TIME:
        ioTick(ch, data);
        break;
    case CBT_IO_RTCTIMECHANGE:
        // Sends the new value and the difference: ch 1000 and data 1060 send 1060 and 60.
        dvrNotify(SIG_IO_RTCTIMECHANGE, data, data - ch, 0);
        break;
    case CBT_IO_TIMEDIFF:
        if (m_quickOpt) {
            m_quickOpt->setTimeDiffMilli(data);
            saveQuickOptLater();
        }
        break;
    default:
        break;
    }
}

// A key of the front panel (CBT_IO_KEY) or of the second key source.
void TDVRAPI::ioKey(int type, int action, int code)
{
    const bool front = type == CBT_IO_KEY;
    // Set before any early return, so it is current for layout keys too.
    m_keySrc = front ? 0 : 1;
    if (checkLayoutKey(code, action) == 0)
        return;
    const int k = keyCodeToQtKey(code);
    const int msg = front ? SIG_IO_KEY : SIG_IO_RMCKEY;
    if (front) {
        // The step flag is set even when the turned shuttle then swallows the key.
        if ((code == kKeyRight || code == kKey10P) && isPlay()) {
            m_fStepKey = 1;
            if (m_shuttle != 0)
                return;
        }
        // Only the front panel's FB key is reported as F17; from the other source it stays F24.
        if (k == Qt::Key_F24) {
            notifyEvent(msg, action, Qt::Key_F17);
            return;
        }
        if (k == Qt::Key_Enter) {
            if (!secretKey(action))
                qDebug("Qt::Key_Enter == ch : [%d]", action);
            notifyEvent(msg, action, k);
            return;
        }
    }
    // The key itself is reported before any panic event that it causes.
    notifyEvent(msg, action, k);
    // Action 1 alone toggles, so other actions of the same key leave the panic state as it is. The
    // flag flips first, and the log entry and the event then carry the new state.
    if (action == 1 && k == Qt::Key_F9) {
        m_fPanic = m_fPanic ? 0 : 1;
        writeEventLog(m_fPanic ? LOG_PANIC_REC_START : LOG_PANIC_REC_STOP, nullptr, nullptr, 0);
        notifyEvent(SIG_IO_PANIC, m_fPanic, 0);
    } else if (action == 1 && k == Key_PanicOff && m_fPanic) {
        // Reached only while panic is on, so repeating the key writes no second stop entry.
        m_fPanic = 0;
        writeEventLog(LOG_PANIC_REC_STOP, nullptr, nullptr, 0);
        notifyEvent(SIG_IO_PANIC, 0, 0);
    }
}

// The clock tick, once a second.
void TDVRAPI::ioTick(int ch, int data)
{
    drawSpotClock();
    notifyEvent(SIG_IO_TIME, ch, data);
    freeAlarmout();
    // Copies taken just before readAlarmState, so the notice goes out only when that call changes
    // the relays or the buzzer.
    const int relays = m_alarmBits;
    const int buzzer = m_buzzerState;
    readAlarmState();
    if (relays != m_alarmBits || buzzer != m_buzzerState)
        dvrNotify(SIG_IO_ALARMSTATE, 0, 0, 0);
    // Must run before the test below: the tick that ends a popup sets m_spotPopupCh to -1, and the
    // sequence resumes in that same tick. A duration of 3 ends on the third tick.
    tickSpotPopup();
    if (m_spotPopupCh == -1)
        runSpotSeq();
    // A camera held back from its PTZ tour (alarm preset, remote client,
    // open PTZ window) returns to it when its hold runs out.
    countPtzHoldsDown();
    // Saves only when data is a multiple of 5, which spares writes: 1205 is stored, 1206 to 1209
    // are not.
    if (data % 5 == 0 && m_quickOpt) {
        m_quickOpt->setTimeAlive(data);
        saveQuickOptLater();
    }
}
