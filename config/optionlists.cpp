// The option lists of TConfig: one table row per list, in list order.  A row
// is a list of fixed choices, a range of numbers, or a list built at each
// call from the settings and the device library (the switch in getdata).
#include "tconfig.h"

#include "devicecaps.h"
#include "tdefault.h"
#include "texthelpers.h"
#include "tproperty.h"
#include "tstring.h"

#include <QDebug>

#include <cstring>

namespace {

constexpr int NO = -1;    // no number, no catalogue text

// What getvaluefromindex gives for choice i.
enum ValueKind {
    VAL_NONE,    // the index itself is stored; asking for a value is fatal
    VAL_INDEX,   // i
    VAL_TABLE,   // the value of choice i (of choice `fallback` outside the list)
    VAL_RANGE,   // the number that choice i shows
    VAL_OWN      // the list's own rule (getvaluefromindex)
};

enum ListFlag {
    REVERSE = 1,     // getindexfromvalue serves the list
    NO_BLANK = 2,    // the unit follows the number without a blank
    TWO_DIGITS = 4,  // numbers written "%02d"
    CELSIUS = 8      // the number is degrees Celsius, shown with Fahrenheit
};

// One fixed choice: a fixed text, or a number and/or a catalogue text
// ("<num> <text>"), standing for `value`.
struct OptChoice {
    int value;
    int num;
    int str;
    const char *text;
};

constexpr OptChoice txt(int str, int value = 0) { return {value, NO, str, nullptr}; }
constexpr OptChoice fix(const char *text, int value = 0) { return {value, NO, NO, text}; }
constexpr OptChoice num(int n, int str, int value) { return {value, n, str, nullptr}; }

enum ListKind { LIST_NONE, LIST_FIXED, LIST_RANGE, LIST_BUILT };

struct OptList {
    ListKind kind;
    const OptChoice *choices;   // LIST_FIXED
    int count;
    int from, to, step, unit;   // LIST_RANGE: numbers from..to, unit text
    ValueKind value;
    int flags;
    int fallback;               // VAL_TABLE: choice that stands for an index outside the list
    const char *logName;        // getvaluefromindex logs its answer
};

template <size_t N>
constexpr OptList fixed(const OptChoice (&c)[N], ValueKind value = VAL_NONE, int flags = 0,
                        int fallback = 0, const char *logName = nullptr)
{
    return {LIST_FIXED, c, int(N), 0, 0, 0, NO, value, flags, fallback, logName};
}
constexpr OptList range(int from, int to, int step, int unit, ValueKind value = VAL_NONE, int flags = 0)
{
    return {LIST_RANGE, nullptr, 0, from, to, step, unit, value, flags, 0, nullptr};
}
constexpr OptList built(ValueKind value = VAL_NONE, int flags = 0)
{
    return {LIST_BUILT, nullptr, 0, 0, 0, 0, NO, value, flags, 0, nullptr};
}
constexpr OptList noList()
{
    return {LIST_NONE, nullptr, 0, 0, 0, 0, NO, VAL_NONE, 0, 0, nullptr};
}

constexpr int kAutolockChoices = 11;    // Off, 1..10 min
constexpr int kRemoteIdChoices = 101;   // All, 00..99

constexpr int kDay = 86400;
constexpr int kWeek = 604800;
constexpr int kMonth = 2592000;

const OptChoice s_dateFormat[] = {txt(Str_YyyyMmDd), txt(Str_MmDdYyyy), txt(Str_DdMmYyyy)};
const OptChoice s_timeFormat[] = {txt(Str_24Hr), txt(Str_12HrAmPm)};
const OptChoice s_videoOut[] = {fix("Composite"), fix("VGA")};
const OptChoice s_recMode[] = {txt(Str_None), txt(Str_Conti), txt(Str_Event), txt(Str_CE)};
const OptChoice s_quality[] = {txt(Str_Super, 3), txt(Str_High2, 2), txt(Str_Med, 1), txt(Str_Low2, 0)};
const OptChoice s_recGroup[] = {fix("A", 0), fix("B", 1), fix("C", 2), fix("D", 3)};
const OptChoice s_camSignal[] = {fix("Auto")};
const OptChoice s_videoStd[] = {fix("NTSC"), fix("PAL")};
const OptChoice s_ntpCheck[] = {
    txt(Str_None, 0), num(12, Str_Hour, 43200), num(1, Str_Day, kDay),
    num(2, Str_Day, 2 * kDay), num(3, Str_Day, 3 * kDay), num(1, Str_Week, kWeek),
};
const OptChoice s_alarmDur[] = {
    num(5, Str_Sec, 5), num(6, Str_Sec, 6), num(7, Str_Sec, 7), num(8, Str_Sec, 8),
    num(9, Str_Sec, 9), num(10, Str_Sec, 10), num(20, Str_Sec, 20), num(30, Str_Sec, 30),
    num(40, Str_Sec, 40), num(50, Str_Sec, 50), num(60, Str_Sec, 60),
};
const OptChoice s_sensorType[] = {fix("N.O"), fix("N.C")};
const OptChoice s_baudrate[] = {
    num(2400, NO, 2400), num(4800, NO, 4800), num(9600, NO, 9600),
    num(19200, NO, 19200), num(38400, NO, 38400), num(115200, NO, 115200),
};
const OptChoice s_motionSens[] = {txt(Str_Low, 2), txt(Str_Mid, 1), txt(Str_High, 0)};
const OptChoice s_netType[] = {txt(Str_Ethernet)};
const OptChoice s_ddnsDur[] = {
    num(5, Str_Min2, 300), num(10, Str_Min2, 600), num(30, Str_Min2, 1800),
    num(1, Str_Hour, 3600), num(2, Str_Hour, 7200), num(3, Str_Hour, 10800),
    num(6, Str_Hour, 21600), num(12, Str_Hour, 43200), num(1, Str_Day, kDay),
};
const OptChoice s_emailDur[] = {
    num(10, Str_Sec, 10), num(30, Str_Sec, 30), num(1, Str_Min2, 60), num(5, Str_Min2, 300),
};
const OptChoice s_autoDelete[] = {
    txt(Str_Off, 0),
    num(1, Str_Day, kDay), num(2, Str_Day, 2 * kDay), num(3, Str_Day, 3 * kDay),
    num(4, Str_Day, 4 * kDay), num(5, Str_Day, 5 * kDay), num(6, Str_Day, 6 * kDay),
    num(1, Str_Week, kWeek), num(2, Str_Week, 2 * kWeek), num(3, Str_Week, 3 * kWeek),
    num(4, Str_Week, 4 * kWeek),
    num(2, Str_Month, 2 * kMonth), num(3, Str_Month, 3 * kMonth), num(4, Str_Month, 4 * kMonth),
    num(5, Str_Month, 5 * kMonth), num(6, Str_Month, 6 * kMonth), num(7, Str_Month, 7 * kMonth),
    num(8, Str_Month, 8 * kMonth), num(9, Str_Month, 9 * kMonth), num(10, Str_Month, 10 * kMonth),
    num(11, Str_Month, 11 * kMonth), num(12, Str_Month, 12 * kMonth), num(13, Str_Month, 13 * kMonth),
    num(14, Str_Month, 14 * kMonth),
};
const OptChoice s_weekday[] = {
    txt(Str_Sunday), txt(Str_Monday), txt(Str_Tuesday), txt(Str_Wednesday),
    txt(Str_Thursday), txt(Str_Friday), txt(Str_Saturday),
};
const OptChoice s_smartErrors[] = {
    num(2, Str_Errors, 2), num(4, Str_Errors, 4), num(6, Str_Errors, 6), num(8, Str_Errors, 8),
    num(10, Str_Errors, 10), num(15, Str_Errors, 15), num(20, Str_Errors, 20),
};
const OptChoice s_smartTime[] = {
    num(30, Str_Min2, 1800), num(1, Str_Hour, 3600), num(2, Str_Hour, 7200),
    num(6, Str_Hour, 21600), num(12, Str_Hour, 43200), num(24, Str_Hour, kDay),
};
const OptChoice s_smartHeat[] = {
    num(10, NO, 10), num(15, NO, 15), num(20, NO, 20), num(25, NO, 25), num(30, NO, 30),
    num(35, NO, 35), num(40, NO, 40), num(45, NO, 45), num(50, NO, 50), num(55, NO, 55),
    num(60, NO, 60), num(65, NO, 65), num(70, NO, 70),
};
const OptChoice s_searchOptDur[] = {
    num(10, Str_Min2, 600), num(20, Str_Min2, 1200), num(30, Str_Min2, 1800),
    num(1, Str_Hour, 3600), num(2, Str_Hour, 7200),
};
const OptChoice s_searchChannels[] = {txt(Str_AllChannels), txt(Str_VisibleChannels)};
const OptChoice s_searchRange[] = {txt(Str_CurrentDay), txt(Str_AllDay)};
const OptChoice s_noYes[] = {txt(Str_No), txt(Str_Yes)};
const OptChoice s_backupDevice[] = {txt(Str_Usb), txt(Str_CdDvd)};
const OptChoice s_infoBar[] = {txt(Str_AutoHide), txt(Str_ShowAlways), txt(Str_HideAlways)};
const OptChoice s_backupType[] = {txt(Str_Exe), txt(Str_Avi)};
const OptChoice s_hddDisplay[] = {txt(Str_Percent), txt(Str_OldestDate)};
const OptChoice s_overlayPos[] = {
    txt(Str_UpperLeft), txt(Str_BottomLeft), txt(Str_UpperRight), txt(Str_BottomRight),
};

const OptList s_lists[IDX_DATA_COUNT] = {
    fixed(s_dateFormat),                                           // 0 date format
    fixed(s_timeFormat),                                           // 1 time format
    fixed(s_videoOut, VAL_INDEX),                                  // 2 video out
    range(3, 7, 1, NO),                                            // 3 OSD alpha
    built(),                                                       // 4 display device
    built(),                                                       // 5 HD spot device
    built(),                                                       // 6 display resolution
    range(1, 60, 1, Str_Sec, VAL_RANGE),                           // 7 dwell
    built(),                                                       // 8 screen split
    built(),                                                       // 9 sequence camera
    fixed(s_recMode),                                              // 10 record mode
    built(VAL_INDEX),                                              // 11 record resolution
    built(VAL_INDEX),                                              // 12 network resolution
    built(VAL_INDEX),                                              // 13 low network resolution
    built(),                                                       // 14 frame rate: getfpsfromindex
    fixed(s_quality, VAL_TABLE, 0, 3),                             // 15 quality
    range(5, 60, 1, Str_Sec, VAL_RANGE),                           // 16 event duration
    range(0, 4, 1, Str_Sec),                                       // 17 pre-alarm
    fixed(s_recGroup, VAL_TABLE),                                  // 18 record group
    fixed(s_camSignal),                                            // 19 camera signal
    built(),                                                       // 20 channel
    fixed(s_videoStd),                                             // 21 video standard
    built(VAL_OWN, REVERSE),                                       // 22 audio channel
    fixed(s_ntpCheck, VAL_TABLE, REVERSE),                         // 23 NTP check
    built(VAL_OWN),                                                // 24 auto-lock
    fixed(s_alarmDur, VAL_TABLE),                                  // 25 alarm duration
    built(),                                                       // 26 PTZ preset
    range(0, 255, 1, NO),                                          // 27 PTZ address
    fixed(s_sensorType),                                           // 28 sensor type
    fixed(s_baudrate, VAL_NONE, REVERSE),                          // 29 baud rate
    fixed(s_motionSens, VAL_TABLE, REVERSE, 0, "IDX_DATA_MOTION_SENS"), // 30 motion
    built(VAL_OWN),                                                // 31 remote ID
    built(),                                                       // 32 system keyboard
    range(1, 99, 1, NO, VAL_NONE, TWO_DIGITS),                     // 33 control ID
    fixed(s_netType),                                              // 34 network type
    built(),                                                       // 35 DDNS provider
    fixed(s_ddnsDur, VAL_TABLE, REVERSE),                          // 36 DDNS interval
    noList(),                                                      // 37
    fixed(s_emailDur, VAL_TABLE, REVERSE),                         // 38 e-mail interval
    fixed(s_autoDelete, VAL_TABLE, REVERSE),                       // 39 auto-delete
    fixed(s_weekday),                                              // 40 weekday
    fixed(s_smartErrors, VAL_TABLE, REVERSE),                      // 41 S.M.A.R.T. errors
    fixed(s_smartTime, VAL_TABLE, REVERSE),                        // 42 S.M.A.R.T. time
    fixed(s_smartHeat, VAL_TABLE, REVERSE | CELSIUS),              // 43 S.M.A.R.T. heat
    built(),                                                       // 44 alarm out
    built(),                                                       // 45 search mode
    built(),                                                       // 46 search type
    fixed(s_searchOptDur, VAL_TABLE, 0, 0, "IDX_DATA_SEARCHOPT_DUR"), // 47 search interval
    fixed(s_searchChannels),                                       // 48 search channels
    fixed(s_searchRange),                                          // 49 search range
    fixed(s_noYes),                                                // 50 no/yes
    built(),                                                       // 51 PTZ driver: getdriverfromindex
    range(2, 60, 1, Str_Sec, VAL_RANGE, REVERSE | NO_BLANK),       // 52 PTZ dwell
    built(),                                                       // 53 time zone
    fixed(s_backupDevice),                                         // 54 backup device
    fixed(s_infoBar),                                              // 55 info bar
    fixed(s_backupType),                                           // 56 backup type
    fixed(s_hddDisplay),                                           // 57 HDD display
    built(),                                                       // 58 POS camera
    range(0, 4, 1, NO),                                            // 59 POS lines
    fixed(s_overlayPos),                                           // 60 POS overlay position
    range(10, 120, 10, Str_Sec, VAL_RANGE),                        // 61 POS overlay time
    built(),                                                       // 62 user ID
};

const OptList *listOf(int idx)
{
    return (idx >= 0 && idx < IDX_DATA_COUNT && s_lists[idx].kind != LIST_NONE) ? &s_lists[idx] : nullptr;
}

QString text(int str)
{
    return TString::textById(unsigned(str));
}

// A text field of a settings record, up to its terminating zero.
template <size_t N>
QString fieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, int(qstrnlen(field, N)));
}

QString choiceText(const OptChoice &c, int flags)
{
    if (c.text)
        return QLatin1String(c.text);
    if (flags & CELSIUS) {
        const QChar degree(0xB0);
        return QStringLiteral("%1%2C (%3%4F)").arg(c.num).arg(degree).arg(c.num * 9 / 5 + 32).arg(degree);
    }
    if (c.num == NO)
        return text(c.str);
    const QString number = QString::number(c.num);
    return c.str == NO ? number : number + QLatin1Char(' ') + text(c.str);
}

// prefix + number + suffix for every number of from..to.
void addNumbers(QStringList &out, int from, int to, int step, const QString &prefix = QString(),
                const QString &suffix = QString(), const char *format = "%d")
{
    for (int n = from; n <= to; n += step)
        out << prefix + QString::asprintf(format, n) + suffix;
}

// Entries of the PTZ driver table that the count covers.
int driverCount(const PropPtzDrv &drv)
{
    return qBound(0, drv.cnt, int(PROP_MAX_PTZDRV));
}


// The encoder capabilities, read afresh.
PropAvcCaps avcCaps()
{
    PropAvcCaps caps;
    memset(&caps, 0, sizeof caps);
    DeviceCaps::get(nullptr, &caps, nullptr);
    return caps;
}

// The row of the network-resolution table that `flag` (an input resolution)
// selects: row 0 for one the table does not have.
int netResRow(const PropAvcCaps &caps, int flag)
{
    const int rows = qBound(0, caps.num_vridx, int(DAL_AVC_MAX_VRIDX));
    return (flag >= 0 && flag < rows) ? flag : 0;
}

QString resLabel(const PropAvcRes &res)
{
    return resolutionLabel(res.xres, res.yres);
}

[[noreturn]] void fatalIndex(int idx)
{
    qFatal("TConfig::getdata idx:%d\n", idx);
}

} // namespace

QStringList TConfig::getdata(int idx, int flag)
{
    const OptList *list = listOf(idx);
    if (!list)
        fatalIndex(idx);

    QStringList out;
    if (list->kind == LIST_FIXED) {
        for (int i = 0; i < list->count; ++i)
            out << choiceText(list->choices[i], list->flags);
        return out;
    }
    if (list->kind == LIST_RANGE) {
        QString unit;
        if (list->unit != NO)
            unit = (list->flags & NO_BLANK) ? text(list->unit) : QLatin1Char(' ') + text(list->unit);
        addNumbers(out, list->from, list->to, list->step, QString(), unit,
                   (list->flags & TWO_DIGITS) ? "%02d" : "%d");
        return out;
    }

    const PropDevices &dev = m_edit->m_devices;
    const int cameras = dev.videos;
    const QString channel = text(Str_Channel) + QLatin1Char(' ');
    switch (idx) {
    case IDX_DATA_DISP_DEVICE: {
        PropDalCaps dal;
        memset(&dal, 0, sizeof dal);
        DeviceCaps::get(&dal, nullptr, nullptr);
        out << QStringLiteral("VGA + HDMI");
        if (dal.cpu == 2)
            out << QStringLiteral("VGA") << QStringLiteral("HDMI");
        break;
    }
    case IDX_DATA_SPOTHD_DEVICE:
        out << (flag == 0 ? QStringLiteral("None") : flag == 1 ? QStringLiteral("HDMI") : QStringLiteral("VGA"));
        break;
    case IDX_DATA_DISP_RES: {
        VoutCaps vout;
        memset(&vout, 0, sizeof vout);
        DeviceCaps::get(nullptr, nullptr, &vout);
        const int modes = qBound(0, vout.num_res, int(DAL_VOUT_MAX_RES));
        for (int i = 0; i < modes; ++i)
            out << QString::asprintf("%dx%d (%dHz)", vout.xres[i], vout.yres[i], int(vout.hz[i]));
        break;
    }
    case IDX_DATA_SCREEN_SPLIT: {
        // Each split needs at least that many cameras.
        static const struct { int cameras; StrId str; } splits[] = {
            {0, Str_1Screen}, {0, Str_4Screen}, {8, Str_9Screen}, {16, Str_16Screen},
            {20, Str_20Screen}, {20, Str_25Screen}, {32, Str_32Screen},
        };
        for (const auto &s : splits) {
            if (cameras >= s.cameras)
                out << text(s.str);
        }
        break;
    }
    case IDX_DATA_SEQ_CAMERA:
        out << QStringLiteral("X");
        addNumbers(out, 1, cameras, 1);
        break;
    case IDX_DATA_REC_RES: {
        const PropAvcCaps caps = avcCaps();
        const int count = qBound(0, caps.num_rridx, int(DAL_AVC_MAX_RRIDX));
        for (int i = 0; i < count; ++i)
            out << resLabel(caps.rridx[i]);
        break;
    }
    case IDX_DATA_NET_RES: {
        const PropAvcCaps caps = avcCaps();
        if (TDefault::currentOem() == 4) {
            out << QStringLiteral("1280x720");
            break;
        }
        // The last entry of a row is the low-resolution stream's (list 13).
        const int row = netResRow(caps, flag);
        const int count = qBound(0, caps.num_nridx, int(DAL_AVC_MAX_NRIDX));
        for (int j = 0; j < count - 1; ++j)
            out << resLabel(caps.nridx[row][j]);
        break;
    }
    case IDX_DATA_NET_RES_LOW: {
        const PropAvcCaps caps = avcCaps();
        const int count = qBound(0, caps.num_nridx, int(DAL_AVC_MAX_NRIDX));
        if (count > 0)
            out << resLabel(caps.nridx[netResRow(caps, flag)][count - 1]);
        break;
    }
    case IDX_DATA_FPS: {
        const PropAvcCaps caps = avcCaps();
        const int count = qBound(0, caps.num_fidx, int(DAL_AVC_MAX_FIDX));
        for (int i = 0; i < count; ++i)
            out << QString::asprintf("%.1f", caps.fidx2fps[i]);
        break;
    }
    case IDX_DATA_CHANNEL:
        addNumbers(out, 1, cameras, 1, channel);
        break;
    case IDX_DATA_AUDIO_CH:
        out << text(Str_AllOff);
        addNumbers(out, 1, cameras, 1, channel);
        break;
    case IDX_DATA_AUTOLOCK:
        out << text(Str_Off);
        addNumbers(out, 1, 10, 1, QString(), QLatin1Char(' ') + text(Str_Min));
        break;
    case IDX_DATA_PTZ_PRESET:
        out << text(Str_None);
        addNumbers(out, 1, 32, 1, text(Str_Preset));
        break;
    case IDX_DATA_REMOTE_ID:
        out << text(Str_All);
        addNumbers(out, 0, 99, 1, QString(), QString(), "%02d");
        break;
    case IDX_DATA_SYS_KEYBOARD:
        out << text(Str_None);
        if (TDefault::currentOem() == 6)
            out << QStringLiteral("KPX-4 (9600)");
        else if (TDefault::currentOem() == 12)
            out << QStringLiteral("RMQ-3400C (9600)");
        break;
    case IDX_DATA_DDNS_TYPE: {
        const PropDefault &def = m_work->m_default;
        out << text(Str_None);
        const int count = qBound(0, def.num_ddns, int(PROP_MAX_DDNS));
        for (int i = 0; i < count; ++i)
            out << fieldText(def.ddns[i]);
        break;
    }
    case IDX_DATA_ALARM_OUT: {
        // Relays first, then the other outputs; the last three slots are the
        // buzzer and the two pop-ups.  The counts come from the device or a
        // settings file: no more outputs than the ALARM record holds.
        const int maxOutputs = int(PROP_MAX_ALARMOUT) - 3;
        const int relays = qBound(0, dev.alarms_relay, maxOutputs);
        const int outputs = qBound(0, dev.alarmouts - 3, maxOutputs);
        const QString alarm = text(Str_Alarm);
        out << text(Str_Off) << text(Str_Buzzer);
        addNumbers(out, 1, relays, 1, alarm, QStringLiteral("(R)"));
        addNumbers(out, relays + 1, outputs, 1, alarm);
        break;
    }
    case IDX_DATA_SEARCH_MODE:
        out << text(Str_Time) << text(Str_Event);
        if (TDefault::currentOem() != 1)
            out << text(Str_Pos) << text(Str_Thumbnail) << text(Str_Panorama);
        break;
    case IDX_DATA_SEARCH_TYPE:
        out << text(Str_All) << text(Str_Record) << text(Str_Sensor) << text(Str_Motion) << text(Str_Videoloss);
        if (TDefault::currentOem() != 1)
            out << text(Str_Pos);
        break;
    case IDX_DATA_PTZ_DRIVER: {
        // Entry 0 stands for no driver.
        const PropPtzDrv &drv = m_edit->m_ptzdrv;
        const int count = driverCount(drv);
        if (count > 0)
            out << text(Str_None);
        for (int i = 1; i < count; ++i)
            out << fieldText(drv.driver[i]);
        break;
    }
    case IDX_DATA_TIMEZONE: {
        const PropTimeZone &tz = m_work->m_timezone;
        const int count = qBound(0, tz.cnt, int(PROP_MAX_TIMEZONE));
        for (int i = 0; i < count; ++i)
            out << fieldText(tz.zones[i].local);
        break;
    }
    case IDX_DATA_POS_CAMERA:
        out << text(Str_Off);
        addNumbers(out, 1, cameras, 1);
        break;
    case IDX_DATA_USER_ID:
        out << QStringLiteral("admin");
        addNumbers(out, 1, 15, 1);
        break;
    default:
        fatalIndex(idx);
    }
    return out;
}

int TConfig::getvaluefromindex(int idx, int vidx)
{
    const OptList *list = listOf(idx);
    if (!list || list->value == VAL_NONE)
        qFatal("TConfig::getvaluefromindex idx:%d vidx:%di\n", idx, vidx);

    // A stored index may come from any settings file: the value is always
    // one the list offers, so nothing overflows or reaches the device
    // library out of range.
    int value = vidx;
    switch (list->value) {
    case VAL_TABLE:
        value = list->choices[(vidx >= 0 && vidx < list->count) ? vidx : list->fallback].value;
        break;
    case VAL_INDEX:
        // Outside the list: its first choice.
        value = (vidx >= 0 && vidx < indexCount(idx)) ? vidx : 0;
        break;
    case VAL_RANGE: {
        // Outside the range: its nearest end.
        const int last = (list->to - list->from) / list->step;
        value = list->from + qBound(0, vidx, last) * list->step;
        break;
    }
    case VAL_OWN:
        if (idx == IDX_DATA_AUTOLOCK) {
            // Off, else at most the longest time the list offers.
            value = vidx <= 0 ? -1 : qMin(vidx, kAutolockChoices - 1) * 60;
        } else {
            // Audio channel, remote ID: choice 0 ("all off", "all") also
            // stands for an index outside the list.
            const int choices = idx == IDX_DATA_AUDIO_CH
                ? 1 + qBound(0, m_edit->m_devices.videos, int(PROP_MAX_CH)) : kRemoteIdChoices;
            value = (vidx > 0 && vidx < choices) ? vidx - 1 : -1;
        }
        break;
    default:
        break;
    }
    if (list->logName)
        qDebug("%s.. vidx:%d ret:%d", list->logName, vidx, value);
    return value;
}

// The choices of a list whose value is the index itself.
int TConfig::indexCount(int idx)
{
    switch (idx) {
    case IDX_DATA_REC_RES: {
        const PropAvcCaps caps = avcCaps();
        return qBound(0, caps.num_rridx, int(DAL_AVC_MAX_RRIDX));
    }
    case IDX_DATA_NET_RES:
        if (TDefault::currentOem() == 4)
            return 1;
        return qMax(0, qBound(0, avcCaps().num_nridx, int(DAL_AVC_MAX_NRIDX)) - 1);
    case IDX_DATA_NET_RES_LOW:
        return avcCaps().num_nridx > 0 ? 1 : 0;
    default: {
        const OptList *list = listOf(idx);
        return list && list->kind == LIST_FIXED ? list->count : 0;
    }
    }
}

int TConfig::getindexfromvalue(int idx, int value)
{
    const OptList *list = listOf(idx);
    if (!list || !(list->flags & REVERSE))
        qFatal("TConfig::getindexfromvalue idx:%d param:%p\n", idx, reinterpret_cast<void *>(intptr_t(value)));

    if (idx == IDX_DATA_AUDIO_CH)
        return (value >= 0 && value < m_edit->m_devices.audios) ? value + 1 : 0;
    if (list->kind == LIST_RANGE) {
        const bool listed = value >= list->from && value <= list->to && (value - list->from) % list->step == 0;
        return listed ? (value - list->from) / list->step : 0;
    }
    for (int i = 0; i < list->count; ++i) {
        if (list->choices[i].value == value)
            return i;
    }
    return 0;
}

int TConfig::getindexfromvalue(int idx, const char *name)
{
    const char *text = name ? name : "";
    switch (idx) {
    case IDX_DATA_DDNS_TYPE:
        return qMax(0, getdata(idx).indexOf(QString::fromUtf8(text)));
    case IDX_DATA_PTZ_DRIVER: {
        const PropPtzDrv &drv = m_edit->m_ptzdrv;
        const int count = driverCount(drv);
        for (int i = 0; i < count; ++i) {
            if (qstrncmp(drv.driver[i], text, sizeof drv.driver[i]) == 0)
                return i;
        }
        return 0;
    }
    case IDX_DATA_TIMEZONE: {
        const QStringList zones = getdata(idx);
        const QString part = QString::fromUtf8(text);
        for (int i = 0; i < zones.size(); ++i) {
            if (zones.at(i).contains(part))
                return i;
        }
        return 0;
    }
    default:
        qFatal("TConfig::getindexfromvalue idx:%d param:%p\n", idx, static_cast<const void *>(name));
    }
}

double TConfig::getfpsfromindex(int vidx)
{
    return fpsOf(avcCaps(), vidx);
}

QByteArray TConfig::getdriverfromindex(int vidx)
{
    const PropPtzDrv &drv = m_edit->m_ptzdrv;
    const int count = driverCount(drv);
    const char *name = drv.driver[(vidx >= 0 && vidx < count) ? vidx : 0];
    return QByteArray(name, int(qstrnlen(name, sizeof drv.driver[0])));
}
