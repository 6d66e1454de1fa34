// skingen OUTPUT.png: draws the skin image of the recorder.  Every pixmap of
// the skin is drawn into its rectangle of the shared rectangle table, and
// every colour swatch is filled with its colour, so that the pixel (10, 10)
// of a swatch gives the colour of the table.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>

#include <cstdio>

#include "dalsim_profile.h"
#include "skinglyphs.h"
#include "skinpaint.h"
#include "skinrects.h"

using namespace SkinTheme;

namespace {

// Inks shared by the icon tables below. Where a mark exists in a lit and an unlit version, the
// unlit one takes kOff: disk 29 is kGreen and disk 30 is kOff.
const QColor kLight(226, 234, 244);
const QColor kAmber(255, 190, 64);
const QColor kGreen(110, 222, 124);
const QColor kBlue(124, 190, 255);
const QColor kOff(118, 126, 136);

// The table starts at PIX_FIRST, so the id is shifted before indexing. Nothing checks the range
// here; callers must pass an id from PIX_FIRST to PIX_LAST, as the loop in main does.
QRect rectOf(int id)
{
    const SkinRect &r = styleRects[id - PIX_FIRST];
    return QRect(r.x, r.y, r.w, r.h);
}

// The swatch colours by pixmap id; invalid for ids that are no swatch.
QColor swatchColor(int id)
{
    for (int c = 0; c < CLR_SAMPLED; ++c)
        if (skinColorSwatch[c] == id)
            return color(c);
    // A default QColor is invalid, which is how drawPixmap tells a picture from a swatch and goes
    // on to the drawing code.
    return QColor();
}

// Passes the frame number on to iconFrame, so the mark can look different in each button state;
// statusStrip below drops it on purpose.
void glyphStrip(QPainter &p, const QRect &r, Glyph g, const QColor &c)
{
    strip(p, r, [&](const QRect &f, int frame) { iconFrame(p, f, frame, g, c); });
}

// Marks of the information bar that are shown by disabled buttons: every
// frame carries the full-colour picture.
void statusStrip(QPainter &p, const QRect &r, Glyph g, const QColor &c)
{
    strip(p, r, [&](const QRect &f, int) { iconFrame(p, f, Normal, g, c); });
}

void faceGlyphStrip(QPainter &p, const QRect &r, Glyph g)
{
    strip(p, r, [&](const QRect &f, int frame) {
        buttonFace(p, f, frame);
        // Multiplying before dividing keeps the integer arithmetic useful: a frame 30 by 24 gives
        // 24 * 6 / 10 = 14, while 6 / 10 on its own would be 0.
        const int side = qMin(f.width(), f.height()) * 6 / 10;
        // QRect::center() is a whole pixel, so 0.5 is added to reach the middle of that pixel. A
        // frame 31 wide at x = 0 has center 15, and the glyph is laid around 15.5, the true
        // middle.
        drawGlyph(p, g, QRectF(f.center().x() - side / 2.0 + 0.5, f.center().y() - side / 2.0 + 0.5,
                               side, side),
                  glyphColor(frame, kLight));
    });
}

// Expects ids 27 to 39, 155 and 156, the ones drawPixmap sends here; the default branch therefore
// stands for 156. Marks drawn with statusStrip look alike in every frame, while 35 to 39 go
// through glyphStrip and follow the button state.
void infoIcon(QPainter &p, int id, const QRect &r)
{
    switch (id) {
    case 27: statusStrip(p, r, Glyph::Calendar, kLight); break;
    case 28: statusStrip(p, r, Glyph::Clock, kLight); break;
    case 29: statusStrip(p, r, Glyph::Disk, kGreen); break;
    case 30: statusStrip(p, r, Glyph::Disk, kOff); break;
    case 31: statusStrip(p, r, Glyph::LockClosed, kAmber); break;
    case 32: statusStrip(p, r, Glyph::LockOpen, kGreen); break;
    case 33: statusStrip(p, r, Glyph::Schedule, kBlue); break;
    case 34: statusStrip(p, r, Glyph::Schedule, kOff); break;
    case 35: glyphStrip(p, r, Glyph::Speaker, kGreen); break;
    case 36: glyphStrip(p, r, Glyph::SpeakerMute, kLight); break;
    case 37: glyphStrip(p, r, Glyph::Split, kLight); break;
    case 38: glyphStrip(p, r, Glyph::Sequence, kAmber); break;
    case 39: glyphStrip(p, r, Glyph::Sequence, kLight); break;
    case 155: statusStrip(p, r, Glyph::Network, kGreen); break;
    default: statusStrip(p, r, Glyph::NetworkOff, kOff); break;
    }
}

// Playback keys: fast backward, play backward, slow backward, pause, slow
// forward, play, fast forward, stop.
void smallButton(QPainter &p, int id, const QRect &r)
{
    // The order must follow the pixmap ids, since the offset from PIX_SMALL_BTN_0 is the index.
    // The range test in drawPixmap is what keeps it inside the array.
    static const Glyph glyphs[8] = {Glyph::FastBack, Glyph::PlayBack, Glyph::SlowBack,
                                    Glyph::Pause, Glyph::SlowFwd, Glyph::Play,
                                    Glyph::FastFwd, Glyph::Stop};
    glyphStrip(p, r, glyphs[id - PIX_SMALL_BTN_0], kLight);
}

// Setup-menu tabs Display, Record, Device, Network, System; the even ids
// are the lit (on) strips.
void menuTab(QPainter &p, int id, const QRect &r)
{
    static const Glyph glyphs[5] = {Glyph::Monitor, Glyph::Record, Glyph::Camera,
                                    Glyph::Globe, Glyph::Gear};
    // Two consecutive ids share one tab. Offset 5, for instance, gives k = 2, the camera, and
    // being odd it is the unlit strip.
    const int k = (id - PIX_MENU_ICON_0) / 2;
    const bool on = (id - PIX_MENU_ICON_0) % 2 == 0;
    strip(p, r, [&](const QRect &f, int frame) {
        tabFace(p, f, frame, on, Edge::Bottom);
        // The glyph takes six tenths of the height, starts 14 pixels from the left and is centred
        // vertically: a frame 40 high gives a side of 24 with 8 pixels above and below. The rest
        // of the tab stays clear.
        const int side = f.height() * 6 / 10;
        drawGlyph(p, glyphs[k], QRectF(f.x() + 14, f.y() + (f.height() - side) / 2.0, side, side),
                  glyphColor(frame, on ? shownColor() : kLight));
    });
}

// Draws the box for each frame and then the mark that belongs to the id. PIX_CHECK_OFF has no case
// of its own in the switch, so its box stays empty.
void checkBox(QPainter &p, int id, const QRect &r)
{
    strip(p, r, [&](const QRect &f, int frame) {
        // Indexed by the frame number, so it needs one entry for each frame that strip() hands
        // out.
        static const QColor borders[4] = {{96, 128, 168}, {96, 128, 168}, {255, 170, 40},
                                          {176, 180, 186}};
        const QRectF box = QRectF(f).adjusted(1.5, 1.5, -1.5, -1.5);
        // Pen, brush and antialiasing are changed for each frame; the matching restore keeps them
        // from leaking into the next frame and the next pixmap.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(borders[frame], 1.5));
        p.setBrush(frame == Disabled ? QColor(160, 164, 170) : QColor(12, 16, 22));
        p.drawRoundedRect(box, 2, 2);
        if (frame == Active)
            focusRing(p, f, 2);
        // An invalid colour means that the frame is not disabled and each mark uses its own
        // colour. In the disabled frame all marks share this one grey.
        const QColor mark = frame == Disabled ? QColor(84, 88, 96) : QColor();
        // The mark lies 2.5 pixels inside the box, which itself lies 1.5 inside the frame. A frame
        // 17 wide leaves 17 - 3 = 14 for the box and 14 - 5 = 9 for the mark.
        const QRectF in = box.adjusted(2.5, 2.5, -2.5, -2.5);
        p.setPen(Qt::NoPen);
        switch (id) {
        case PIX_CHECK_ON:
            drawGlyph(p, Glyph::Check, in, mark.isValid() ? mark : shownColor());
            break;
        case PIX_CHECK_2: // sensor
            p.setBrush(mark.isValid() ? mark : QColor(255, 140, 40));
            p.drawEllipse(in);
            break;
        case PIX_CHECK_3: { // motion
            p.setBrush(mark.isValid() ? mark : QColor(90, 214, 110));
            const QPointF c = in.center();
            // A diamond through the middles of the four sides of the mark area.
            p.drawPolygon(QPolygonF({{c.x(), in.top()}, {in.right(), c.y()},
                                     {c.x(), in.bottom()}, {in.left(), c.y()}}));
            break;
        }
        case PIX_CHECK_4: // text input
            p.setBrush(mark.isValid() ? mark : QColor(80, 196, 244));
            // Two bars of equal height, each 1 unit away from its edge: the lower one starts 3.5
            // above the bottom and is 2.5 high.
            p.drawRect(QRectF(in.left(), in.top() + 1, in.width(), 2.5));
            p.drawRect(QRectF(in.left(), in.bottom() - 3.5, in.width(), 2.5));
            break;
        default:
            break;
        }
        p.restore();
    });
}

// The PTZ direction pad: 74 idle, then hovered and pressed for up, down,
// left and right.
void ptzPad(QPainter &p, int id, const QRect &r)
{
    // Ids after the idle one map to states 0 to 7, where state / 2 is the direction and an odd
    // state means pressed. Offset 4 gives state 3: direction 1, down, pressed. Idle uses 8 because
    // neither 2 * k, 2 * k + 1 nor state / 2 == k can match it for k up to 3.
    const int state = id == PIX_PTZPAD_0 ? 8 : id - PIX_PTZPAD_0 - 1;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the pad is drawn in units of a 72 by 72 square. The move to the corner comes
    // before the scaling, so that the corner itself is not scaled.
    p.translate(r.topLeft());
    p.scale(r.width() / 72.0, r.height() / 72.0);
    p.setPen(QPen(QColor(84, 110, 148), 2));
    p.setBrush(QColor(18, 24, 34));
    p.drawRoundedRect(QRectF(1, 1, 70, 70), 10, 10);
    const QPointF c(36, 35.5);
    // Four triangles that meet at the centre, with their bases along the sides. Zones, arrows and
    // arrowAt share the order up, down, left, right, which is also the order of state / 2, so they
    // have to be changed together.
    const QPolygonF zones[4] = {
        QPolygonF({{9, 6}, c, {63, 6}}), QPolygonF({{9, 65}, c, {63, 65}}),
        QPolygonF({{6, 9}, c, {6, 62}}), QPolygonF({{66, 9}, c, {66, 62}}),
    };
    static const Glyph arrows[4] = {Glyph::ArrowUp, Glyph::ArrowDown, Glyph::ArrowLeft,
                                    Glyph::ArrowRight};
    static const QPointF arrowAt[4] = {{36, 15}, {36, 56}, {15, 35.5}, {57, 35.5}};
    for (int k = 0; k < 4; ++k) {
        QColor fill(52, 70, 96);
        if (state == 2 * k)
            fill = QColor(88, 122, 168);
        else if (state == 2 * k + 1)
            fill = QColor(214, 128, 28);
        p.setPen(QPen(QColor(18, 24, 34), 2));
        p.setBrush(fill);
        p.drawPolygon(zones[k]);
        drawGlyph(p, arrows[k], QRectF(arrowAt[k].x() - 7, arrowAt[k].y() - 7, 14, 14),
                  state / 2 == k ? QColor(255, 255, 255) : kLight);
    }
    p.setPen(QPen(QColor(84, 110, 148), 1.5));
    p.setBrush(QColor(30, 40, 54));
    // The hub comes last because it covers the point where the four triangles meet.
    p.drawEllipse(c, 8, 8);
    p.restore();
}

// Status marks of the on-screen display: continuous and event recording,
// sensor, motion, text input and video loss, each lit and dimmed.
void osdIcon(QPainter &p, int id, const QRect &r)
{
    // As with the menu tabs, ids come in pairs with the lit one first. Offset 7 gives k = 3, the
    // motion badge, dimmed.
    const int k = (id - PIX_OSD_ICON_0) / 2;
    const bool dim = (id - PIX_OSD_ICON_0) % 2 == 1;
    static const QColor badges[6] = {{222, 36, 28}, {236, 92, 24}, {246, 176, 30},
                                     {40, 170, 72}, {28, 150, 210}, {96, 104, 116}};
    static const Glyph glyphs[6] = {Glyph::Record, Glyph::Lightning, Glyph::Bell,
                                    Glyph::Motion, Glyph::TextLines, Glyph::CameraOff};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(8, 10, 14), 1));
    // Dimming replaces the badge colour by one common grey, so dimmed badges differ only by shape
    // and glyph.
    p.setBrush(dim ? QColor(70, 76, 84) : badges[k]);
    const QRectF badge = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    // Continuous recording is the one round badge: a disc with a ring drawn 3 pixels inside it.
    // The others are rounded squares that carry a glyph.
    if (k == 0) {
        p.drawEllipse(badge);
        p.setPen(QPen(dim ? QColor(170, 176, 184) : QColor(255, 255, 255), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(badge.adjusted(3, 3, -3, -3));
    } else {
        p.drawRoundedRect(badge, 3, 3);
        // The yellow badge of the sensor is too bright for white ink, so it gets a dark one; the
        // dimmed version uses the same grey as the others.
        const QColor ink = dim ? QColor(170, 176, 184)
                               : k == 2 ? QColor(30, 24, 10) : QColor(255, 255, 255);
        drawGlyph(p, glyphs[k], badge.adjusted(2, 2, -2, -2), ink);
    }
    p.restore();
}

// Layout id and lit state of each layout-button pixmap.
bool layoutOfPixmap(int id, int *layout, bool *on)
{
    // Each row holds the layout, its lit pixmap and its unlit pixmap. The ids do not rise with the
    // layout number (layout 2 has 176 and 175, layout 3 has 160 and 159), hence a table. Id 161 is
    // found in the row of layout 7 as unlit.
    static const int pairs[][3] = {
        {1, 158, 157}, {2, 176, 175}, {3, 160, 159}, {4, 178, 177}, {5, 188, 187},
        {6, 166, 165}, {7, 162, 161}, {8, 164, 163}, {9, 180, 179}, {10, 190, 189},
        {11, 192, 191}, {12, 174, 173}, {13, 168, 167}, {14, 170, 169}, {15, 172, 171},
        {16, 216, 215}, {17, 218, 217},
    };
    for (const auto &pr : pairs) {
        if (pr[1] == id || pr[2] == id) {
            *layout = pr[0];
            *on = pr[1] == id;
            return true;
        }
    }
    // The outputs are left untouched here, so a caller may read them only after a true result or
    // must set them beforehand.
    return false;
}

// A layout button shows the cells of its layout as the board lays them out
// (on a square of 840 pixels, which every grid of up to eight columns or
// rows divides evenly).
void layoutButton(QPainter &p, int id, const QRect &r)
{
    int layout = 1;
    bool on = false;
    layoutOfPixmap(id, &layout, &on);
    const int unit = 840;
    VidWnd cells[32];
    // The cells are worked out once, before the strip, because they are the same in every frame.
    // The array sets the limit: a layout may not yield more than 32 cells.
    const int n = Profile::layoutCells(layout, unit, unit, cells);
    strip(p, r, [&](const QRect &f, int frame) {
        buttonFace(p, f, frame, on);
        const QRectF grid = QRectF(f).adjusted(5, 4, -5, -4);
        // Separate factors stretch the square board to the shape of the button. With a grid 40
        // pixels wide, a cell of 420 units becomes 420 * 40 / 840 = 20 pixels wide.
        const qreal sx = grid.width() / unit, sy = grid.height() / unit;
        const QColor ink = glyphColor(frame, on ? QColor(255, 255, 255) : kLight);
        p.save();
        p.setPen(QPen(ink, 1));
        // A lit button tints its cells with a translucent white that lets the face show through;
        // an unlit one has outlines only.
        p.setBrush(on ? QColor(255, 255, 255, 60) : QColor(0, 0, 0, 0));
        for (int i = 0; i < n; ++i)
            p.drawRect(QRectF(grid.x() + cells[i].x * sx, grid.y() + cells[i].y * sy, cells[i].w * sx,
                              cells[i].h * sy));
        p.restore();
    });
}

// Used for two rectangles of different shape. The camera is sized by the height alone, so it stays
// square: a height of 200 gives a side of 72. Beyond the gradient radius the outer colour simply
// continues.
void outputPicture(QPainter &p, const QRect &r)
{
    QRadialGradient g(r.center(), r.width() * 0.6);
    g.setColorAt(0, QColor(40, 46, 58));
    g.setColorAt(1, QColor(10, 12, 16));
    p.fillRect(r, g);
    p.setPen(QPen(QColor(60, 70, 86), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
    const qreal side = r.height() * 0.36;
    drawGlyph(p, Glyph::CameraOff,
              QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side),
              QColor(150, 158, 172));
}

// The setup window: tab band on top, page-button column on the left; the
// page panel inside it is the page background.
void setupBackground(QPainter &p, const QRect &r)
{
    windowPanel(p, r, 0);
    bar(p, QRect(r.x() + 2, r.y() + 2, r.width() - 4, 58));
    // The column starts at x = 3 and is 112 wide, so it ends at 115, where the one-pixel divider
    // below stands. Both start under the tab band, which ends at 60, and stop 3 pixels above the
    // bottom.
    p.fillRect(QRect(r.x() + 3, r.y() + 62, 112, r.height() - 65), QColor(28, 36, 48));
    p.fillRect(QRect(r.x() + 115, r.y() + 62, 1, r.height() - 65), QColor(84, 110, 148));
}

// Pop-up menu icons 193..220.
Glyph menuGlyph(int id)
{
    // Ids 215 to 218 are layout buttons and are taken by layoutOfPixmap before this is called, so
    // the gap in the cases leaves only 220 for the default.
    switch (id) {
    case 193: return Glyph::Gear;
    case 194: return Glyph::Search;
    case 195: return Glyph::Backup;
    case 196: return Glyph::Speaker;
    case 197: return Glyph::SpeakerMute;
    case 198: return Glyph::Play;
    case 199: return Glyph::Ptz;
    case 200: return Glyph::Sequence;
    case 201: return Glyph::Replay;
    case 202: return Glyph::ZoomIn;
    case 203: return Glyph::Exit;
    case 204: return Glyph::Split;
    case 205: return Glyph::Monitor;
    case 206: return Glyph::Record;
    case 207: return Glyph::Camera;
    case 208: return Glyph::Globe;
    case 209: return Glyph::Chip;
    case 210: return Glyph::Snapshot;
    case 211: return Glyph::Info;
    case 212: return Glyph::LockOpen;
    case 213: return Glyph::LockClosed;
    case 214: return Glyph::Person;
    case 219: return Glyph::Bell;
    default: return Glyph::Freeze;
    }
}

// Most icons share kLight; only a few get an accent. The ids must be kept in step with menuGlyph:
// 203 is the exit, 211 the info mark, 213 the closed lock, 219 the bell and 220 the freeze mark.
QColor menuGlyphColor(int id)
{
    switch (id) {
    case 203: return QColor(255, 128, 104);
    case 211: return kBlue;
    case 213: case 219: return kAmber;
    case 220: return QColor(150, 214, 255);
    default: return kLight;
    }
}

// Picks the painter for one pixmap by going from tests on id ranges to single ids. The first match
// wins, so the order of the tests matters.
void drawPixmap(QPainter &p, int id, const QRect &r)
{
    const QColor swatch = swatchColor(id);
    if (swatch.isValid()) {
        p.fillRect(r, swatch);
        return;
    }
    if ((id >= 27 && id <= 39) || id == 155 || id == 156)
        return infoIcon(p, id, r);
    if (id >= PIX_SMALL_BTN_0 && id <= PIX_SMALL_BTN_7)
        return smallButton(p, id, r);
    if (id >= PIX_MENU_ICON_0 && id <= PIX_MENU_ICON_9)
        return menuTab(p, id, r);
    if (id >= PIX_PTZPAD_0 && id <= PIX_PTZPAD_8)
        return ptzPad(p, id, r);
    if (id >= PIX_PTZ_KEY_0 && id <= PIX_PTZ_KEY_9) {
        // A keypad key is a single picture and not a strip, so only the normal face is drawn, with
        // the digit inset more at the sides than at the top.
        buttonFace(p, r, Normal);
        return drawDigit(p, id - PIX_PTZ_KEY_0, QRectF(r).adjusted(15, 4, -15, -4), kLight);
    }
    if (id >= PIX_OSD_ICON_0 && id <= PIX_OSD_ICON_11)
        return osdIcon(p, id, r);
    int layout;
    bool on;
    // Only the yes or no counts here; layoutButton looks the layout up again. This test has to
    // stay ahead of the next one, which has no upper bound and would take layout ids 215 to 218 as
    // menu icons.
    if (layoutOfPixmap(id, &layout, &on))
        return layoutButton(p, id, r);
    // Claims every id left from here upwards, so a case in the switch below is reached only by
    // lower ids.
    if (id >= PIX_MENU_ICON28_0)
        return drawGlyph(p, menuGlyph(id), QRectF(r).adjusted(2, 2, -2, -2), menuGlyphColor(id));

    switch (id) {
    case PIX_BUTTON:
    case PIX_PTZBAR_BTN:
        strip(p, r, [&](const QRect &f, int frame) { buttonFace(p, f, frame); });
        break;
    case PIX_ARROW_LEFT: faceGlyphStrip(p, r, Glyph::ArrowLeft); break;
    case PIX_ARROW_RIGHT: faceGlyphStrip(p, r, Glyph::ArrowRight); break;
    case PIX_LIST_ARROW_0: faceGlyphStrip(p, r, Glyph::First); break;
    case PIX_LIST_ARROW_0 + 1: faceGlyphStrip(p, r, Glyph::Last); break;
    case PIX_LIST_ARROW_0 + 2: faceGlyphStrip(p, r, Glyph::ArrowUp); break;
    case PIX_LIST_ARROW_3: faceGlyphStrip(p, r, Glyph::ArrowDown); break;
    case PIX_INFOBAR_BG:
    case PIX_SPLITBAR_BG:
    case PIX_AUDIOBAR_BG:
        bar(p, r);
        break;
    case PIX_MENU_TAB_0:
    case PIX_MENU_TAB_1:
    case PIX_SUB_BTN_0:
    case PIX_SUB_BTN_1:
        // For these two pairs the first id is the lit strip, and the tab is attached on its left;
        // the page tabs below are attached at the bottom.
        strip(p, r, [&](const QRect &f, int frame) {
            tabFace(p, f, frame, id == PIX_MENU_TAB_0 || id == PIX_SUB_BTN_0, Edge::Left);
        });
        break;
    case PIX_TAB_OFF:
    case PIX_TAB_ON:
        strip(p, r, [&](const QRect &f, int frame) {
            tabFace(p, f, frame, id == PIX_TAB_ON, Edge::Bottom);
        });
        break;
    case PIX_CHECK_OFF: case PIX_CHECK_ON: case PIX_CHECK_2: case PIX_CHECK_3: case PIX_CHECK_4:
        checkBox(p, id, r);
        break;
    case PIX_PTZ_ICON_0: case PIX_PTZ_ICON_0 + 1: case PIX_PTZ_ICON_0 + 2: case PIX_PTZ_ICON_3: {
        static const Glyph arrows[4] = {Glyph::ArrowUp, Glyph::ArrowDown, Glyph::ArrowLeft,
                                        Glyph::ArrowRight};
        buttonFace(p, r, Normal);
        drawGlyph(p, arrows[id - PIX_PTZ_ICON_0], QRectF(r).adjusted(6, 6, -6, -6), kLight);
        break;
    }
    case PIX_SETUP_BG:
        setupBackground(p, r);
        break;
    case PIX_LOGIN_BG:
        windowPanel(p, r, skinTitleBand(id));
        // The input field is part of the background picture, at a fixed offset from the corner of
        // the window.
        field(p, QRect(r.x() + 82, r.y() + 54, 155, 19));
        break;
    case PIX_PAGE_BG:
        windowPanel(p, r, skinTitleBand(id));
        p.fillRect(QRect(r.x() + 12, r.y() + 478, r.width() - 24, 1), QColor(70, 92, 124));
        break;
    case PIX_BACKUP_BG: case PIX_MSGWND_BG: case PIX_STATUSWND_BG: case PIX_KEYBOARD_BG:
    case PIX_NUMPAD_BG: case PIX_PTZPRESET_BG: case PIX_SUBDLG_BG: case PIX_POPUP_BG:
    case PIX_UPGRADE_BG: case PIX_PTZSETUP_BG:
        windowPanel(p, r, skinTitleBand(id));
        break;
    case PIX_SEARCH_BG:
        p.fillRect(r, QColor(12, 16, 22));
        break;
    case PIX_OUTPUT_PICTURE:
        outputPicture(p, r);
        break;
    // An id that no test above claims also ends here, as a plain black rectangle.
    default: // the 1x1 pixmap
        p.fillRect(r, Qt::black);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: skingen OUTPUT.png\n");
        return 2;
    }
    QImage image(SKIN_IMAGE_W, SKIN_IMAGE_H, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. After this, whatever no rectangle covers is transparent
    // in the output.
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter p(&image);
        for (int id = PIX_FIRST; id <= PIX_LAST; ++id)
            drawPixmap(p, id, rectOf(id));
        // The wide output picture has a rectangle outside the indexed table and no id of its own,
        // so the loop above does not reach it.
        const SkinRect &w = styleRectOutputWide;
        outputPicture(p, QRect(w.x, w.y, w.w, w.h));
    }
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    // QSaveFile writes to a temporary file and replaces the target only in commit(). If opening,
    // encoding or committing fails, an existing skin file stays as it was, and the exit code is 1,
    // against 2 for wrong usage.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "skingen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
