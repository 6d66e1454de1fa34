// Scale factor, sizes and layout metrics of the skin.  Every screen is
// designed in pixels for a 1280x720 output; these values follow the output
// resolution through one scale factor.

#include "tres.h"

#include <QDebug>

namespace {

// Sizes the table below and bounds the id check in metric(), so both follow MET_LAST. The compiler
// rejects surplus entries, but entries missing at the end would silently become 0, which metric()
// takes for a real size, so a new last id needs its value added to the table.
const int kMetricCount = MET_LAST + 1;
// Negative because 0 is a genuine design value in the table, for example at id 52.
const short kComputed = -1;

// Design values of the metrics that depend on nothing but the scale;
// kComputed marks those that depend on the model or on other metrics.
const short kMetricDesign[kMetricCount] = {
    6, 80, 216, 362, 388, 425, 524, 546, 566, 594,                         //   0
    420, kComputed, 63, kComputed, 370, kComputed, 55, 12, 192, 24,         //  10
    kComputed, 190, 290, 15, 15, 5, kComputed, kComputed, kComputed, kComputed, //  20
    100, 73, 118, kComputed, kComputed, 100, 25, 5, 15, 42,                 //  30
    kComputed, kComputed, kComputed, 70, kComputed, kComputed, kComputed, 110, 60, 20, //  40
    15, 90, 0, kComputed, kComputed, 300, 30, 260, 180, 538,                //  50
    64, 96, 25, 17, 300, 437, 35, 35, 15, 100,                              //  60
    130, 25, kComputed, kComputed, kComputed, kComputed, 64, 14, 4, 22,     //  70
    65, kComputed, 50, 250, 250, kComputed, kComputed, kComputed, 100, 12,  //  80
    350, 430, 14, 4, kComputed, 40, 65, kComputed, kComputed, kComputed,    //  90
    15, 4, 200, 25, kComputed, 200, 56, 6, 290, 350,                        // 100
    265, kComputed, 24, 30, 140, 140, 2, 280, 50, 4,                        // 110
    0, 20, 45, 23, 20, kComputed, kComputed, 30, 78, 4,                     // 120
    10, 20, kComputed, kComputed, 6, 320, 100, 9, 40, 504,                  // 130
    200, 50, 20, 150, 25, kComputed, kComputed, kComputed, 10, 24,          // 140
    32, kComputed, kComputed, 2, 38, 44, 12, 0, 8, 32,                      // 150
    104, 95, 490, 205, 140, 46, 24, 140, 58, 22,                            // 160
    2, 24, 162, 102, 202, 306, 102, 22, 20, 12,                             // 170
    2, 40, 10, 195, 0, 0, 0, 5, 15, 10,                                     // 180
    505, 6, 4, 402, 16, 569, 100, 560, 22, 212,                             // 190
    212, 10, 10, 140, 10, 20, 300, 220, 80, 105,                            // 200
    130, 70, 100, 190, kComputed, 50, 36, 192, 24, kComputed,               // 210
    110, 402, 272, 540, 5, 54, 23, 8, 0, 10,                                // 220
    kComputed, 25, 107, 65,                                                 // 230
};

// Design widths of the layout chooser bar (ids 14, 147) and of the audio
// chooser bar (15, 149) for 32 or more cameras, 20, 16, 12, 8 or more, fewer.
const int kSplitBarWidths[6] = {1160, 918, 790, 685, 510, 300};
const int kAudioBarWidths[6] = {770, 500, 415, 330, 230, 150};

// Taking the array by reference to exactly six elements makes a list of another length fail to
// compile. Five thresholds need six widths, the last one for counts below all of them.
int barWidth(int videos, const int (&widths)[6])
{
    // Must run from high to low, because the first threshold reached wins. With 16 videos, 32 and
    // 20 fail and 16 matches at index 2, which gives 790 for the split bar. In ascending order any
    // count of 8 or more would stop at the first entry.
    static const int steps[5] = {32, 20, 16, 12, 8};
    for (int i = 0; i < 5; ++i)
        if (videos >= steps[i])
            return widths[i];
    return widths[5];
}

} // namespace

// The cast drops the fraction, so results round down for positive sizes: at a scale of 1.5, 25
// becomes 37.5 and then 37.
int TRes::scaled(int n) const
{
    return static_cast<int>(n * m_scale);
}

// Rounds up by adding 0.99 before the cast: at a scale of 1.5, 25 gives 37.5, then 38.49, then 38.
// A whole product stays as it is, since 45 only becomes 45.99.
int TRes::scaledCeil(int n) const
{
    return static_cast<int>(static_cast<double>(n * m_scale) + 0.99);
}

// Asks the callback anew on each call, so sizes follow the current counts. Without a callback a
// default TResDevices stands in, and size queries still work.
TResDevices TRes::devices(bool working) const
{
    return m_devices ? m_devices(working) : TResDevices();
}

// Falls back to the design resolution until a callback is set.
QSize TRes::screenSize() const
{
    return m_screen ? m_screen() : QSize(1280, 720);
}

QSize TRes::getSize(int id) const
{
    // Queried before the switch, so the device callback runs even for ids whose size does not
    // depend on the model.
    const int videos = devices().videos;
    const bool big = videos >= 32;
    QSize design;
    // Ids 0..15 are the window ids (WndId), each beside the pixmap of its
    // background where it has one.
    switch (id) {
    case 0: case PIX_INFOBAR_BG:
        design = QSize(640, 32); break;
    case 1: case PIX_MSGWND_BG:
        design = QSize(488, 140); break;
    case 2: case PIX_KEYBOARD_BG:
        design = QSize(386, 238); break;
    case 3: case PIX_NUMPAD_BG:
        design = QSize(218, 250); break;
    case 4: case PIX_POPUP_BG:
        design = QSize(380, 300); break;
    case 5: case PIX_BACKUP_BG:
        design = QSize(800, 440); break;
    case 6: case 10: case 11: case SZ_SCREEN:
        // Already in output pixels, so it returns before the scaling at the end; scaling it again
        // would give a wrong size.
        return screenSize();
    case 7: case PIX_SETUP_BG: case 63:
        design = big ? QSize(1000, 700) : QSize(800, 600); break;
    case 8: case PIX_LOGIN_BG:
        design = QSize(320, 140); break;
    case 9: case PIX_STATUSWND_BG:
        design = QSize(488, 108); break;
    case 13: {
        const int outs = devices().alarmouts;
        // Grows in steps with the number of alarm outputs: up to 7 give 180, 8 to 11 give 300, and
        // 12 or more give 470.
        design = QSize(380, outs <= 7 ? 180 : outs <= 11 ? 300 : 470);
        break;
    }
    case 14: case PIX_SPLITBAR_BG:
        design = QSize(barWidth(videos, kSplitBarWidths), 32); break;
    case 15: case PIX_AUDIOBAR_BG:
        design = QSize(barWidth(videos, kAudioBarWidths), 32); break;
    case SZ_PAGE: case PIX_PAGE_BG:
        design = big ? QSize(880, 625) : QSize(680, 525); break;
    case SZ_WND20:
        design = QSize(380, 331); break;
    case PIX_BUTTON:
        design = QSize(85, 25); break;
    case PIX_ARROW_LEFT: case PIX_ARROW_RIGHT:
        design = QSize(12, 20); break;
    case 27: case 28: case 29: case 30: case 31: case 32: case 33: case 34: case 35:
    case 36: case 37: case 38: case 39: case 150: case 151: case 152: case 153: case 154:
        design = QSize(20, 20); break;
    case 40: case 41: case 42: case 43: case 44: case 45: case 46: case 47:
        design = QSize(15, 17); break;
    case 48: case 49: case 50: case 51: case 52: case 53: case 54: case 55: case 56: case 57:
        design = big ? QSize(200, 70) : QSize(160, 60); break;
    case PIX_MENU_TAB_0: case PIX_MENU_TAB_1:
        design = QSize(240, 30); break;
    case PIX_SUB_BTN_0: case PIX_SUB_BTN_1: case PIX_TAB_OFF: case PIX_TAB_ON:
        design = QSize(90, 25); break;
    case PIX_CHECK_OFF: case PIX_CHECK_ON: case PIX_CHECK_2: case PIX_CHECK_3:
        design = big ? QSize(16, 14) : QSize(16, 16); break;
    case 74: case 75: case 76: case 77: case 78: case 79: case 80: case 81: case 82:
        design = QSize(72, 72); break;
    case PIX_PTZPRESET_BG:
        design = QSize(144, 312); break;
    case PIX_PTZBAR_BTN:
        design = QSize(130, 24); break;
    case 108: case 109: case 110: case 111:
        design = QSize(24, 24); break;
    case 112: case 113: case 114: case 115: case 116: case 117: case 118: case 119:
    case 120: case 121:
        design = QSize(44, 24); break;
    case PIX_SUBDLG_BG:
        design = big ? QSize(923, 230) : QSize(643, 230); break;
    case PIX_UPGRADE_BG:
        // Returned directly, so this size stays the same at every output resolution.
        return QSize(440, 200);
    case 131: case 132: case 133: case 134: case 135: case 136: case 137: case 138:
    case 139: case 140: case 141: case 142:
        design = QSize(16, 16); break;
    case PIX_PTZSETUP_BG:
        design = QSize(620, 440); break;
    case PIX_SEARCH_BG:
        design = QSize(1920, 1080); break;
    case 157: case 158: case 159: case 160: case 161: case 162: case 163: case 164:
    case 165: case 166: case 167: case 168: case 169: case 170: case 171: case 172:
    case 173: case 174: case 187: case 188: case 189: case 190: case 191: case 192:
    case 215: case 216: case 217: case 218:
        design = QSize(34, 21); break;
    case PIX_OUTPUT_PICTURE:
        design = QSize(780, 446); break;
    case 183: case 184: case 185: case 186:
        design = QSize(23, 23); break;
    case 209:
        design = QSize(28, 28); break;
    default:
        // qFatal ends the program, so an id without a size never reaches the scaling below with an
        // unset design. A new pixmap or window id needs a case here before its size is asked for.
        qFatal("TRes::getSize id:%d\n", id);
    }
    // Width and height are truncated separately: 85x25 at a scale of 1.5 becomes 127x37.
    return QSize(scaled(design.width()), scaled(design.height()));
}

// The design value of a metric, from the table or from the model counts.
int TRes::metricDesign(int id) const
{
    // Indexes without a range check, so the caller has to pass an id from 0 to kMetricCount - 1,
    // as metric() ensures.
    if (kMetricDesign[id] != kComputed)
        return kMetricDesign[id];
    const int v = devices().videos;
    switch (id) {
    case 11: return v == 32 ? 130 : 30;
    case 15: return v == 32 ? 350 : 250;
    case 20: return v == 32 ? 140 : 40;
    case 26: case 27: return v >= 32 ? 22 : 27;
    case 28: return v >= 32 ? 589 : 489;
    case 29: return v >= 32 ? 340 : 270;
    case 40: return v >= 32 ? 840 : 640;
    case 41: return v >= 32 ? 530 : 430;
    case 72: return v >= 32 ? 7 : v >= 20 ? 11 : 16;
    case 73: return v >= 32 ? 0 : v >= 20 ? 3 : 6;
    case 81: return v == 32 ? 160 : 60;
    case 99: return v == 32 ? 382 : 282;
    case 104: return v == 32 ? 150 : 50;
    case 111: return v == 32 ? 126 : 26;
    case 125: return v >= 32 ? 111 : 11;
    case 126: return devices(false).storage > 2 ? 100 : 160;
    case 132: return v >= 32 ? 830 : 630;
    case 133: return v >= 32 ? 560 : 460;
    case 151: return v >= 20 ? 466 : v >= 12 ? 280 : v >= 8 ? 230 : 140;
    case 152: return v >= 20 ? 0 : 8;
    case 214: return v >= 32 ? 220 : 160;
    case 219: return v >= 32 ? 80 : 20;
    case 230: return v >= 32 ? 907 : 627;
    // Hands the id back as still unresolved; metric() then builds it from other metrics.
    default: return kComputed;
    }
}

// Tries the design value first and only then the rules that combine other metrics. Those rules
// call metric() again, but only for lower ids, so the recursion ends.
int TRes::metric(int id) const
{
    if (id < 0 || id >= kMetricCount)
        return 0;
    const int design = metricDesign(id);
    // Unscaled up to here; this is the one place where a design value meets the scale. The rules
    // below add up parts that are already scaled and must not scale the sum again.
    if (design != kComputed)
        return scaled(design);

    switch (id) {
    case MET_PREVIEW_W:
        // Clears the lowest bit to make the width even: at a scale of 1.25, 484 becomes 605 and
        // then 604.
        return scaled(484) & ~1;
    case 33: case 87:
        return metric(11) + metric(13) + scaled(20);
    case 34: return metric(12);
    case 42: return metric(15);
    case 44: return metric(18);
    case 45: return metric(20);
    case 46: return metric(21);
    case 53: return metric(40) / 4;
    case 54: case 74: return metric(39) + scaled(50);
    case 75: return metric(41) - scaled(50);
    case 85: return metric(81) + metric(83) + scaled(50);
    case 86: return metric(82) + metric(84) + scaled(12);
    case 94: return metric(19);
    case 97: return metric(39) + scaled(25);
    // Each part is truncated before the subtraction, so the result can differ by a pixel from
    // scaling the difference. With fewer than 32 videos and a scale of 1.5 this is 645 - 37 = 608,
    // while scaled(405) would be 607.
    case 98: return metric(41) - scaled(25);
    // More than 4 audio channels select the tighter values here and in the next two cases;
    // otherwise the metrics 16, 17 and 19 are reused.
    case 145: return devices(false).audios > 4 ? scaled(20) : metric(16);
    case 146: return devices(false).audios > 4 ? scaled(4) : metric(17);
    case 147: return devices(false).audios > 4 ? scaled(20) : metric(19);
    default:
        // Reached by an id marked kComputed that has no rule in either switch. It is logged and
        // yields 0, unlike getSize(), which stops the program.
        qDebug("TRes::metric id:%d", id);
        return 0;
    }
}
