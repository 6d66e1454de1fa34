/*
 * Paints the backgrounds, faces and marks of the skin with QPainter, from one palette of constants
 * that color() also hands out by colour id. strip() cuts a row into four frames and passes each
 * rectangle and its index to a callback; buttonFace(), tabFace() and iconFrame() take such an
 * index and choose their colours by it. Button and tab faces go through fillFace(), with the focus
 * ring drawn over them afterwards. The face, ring and icon plate code saves and restores the
 * painter, while windowPanel(), bar() and field() leave their last pen and an empty brush set.
 */
#include "skinpaint.h"

#include <QLinearGradient>
#include <QPainter>

namespace SkinTheme {

namespace {

const QColor kTitle(255, 198, 64);      // window titles: amber
const QColor kText(222, 230, 240);      // window texts
const QColor kWhite(242, 246, 250);
const QColor kBase(12, 16, 23);         // control fills
const QColor kCtrlText(226, 234, 244);

const QColor kBody(22, 28, 38);
const QColor kBorder(84, 110, 148);
const QColor kBorderInner(40, 52, 70);
const QColor kTitleTop(54, 80, 118);
const QColor kTitleBottom(32, 48, 74);
const QColor kAccent(232, 150, 36);
const QColor kGrey(104, 110, 120);
// The control colours of the style; the focus colour also marks the focused
// frame of every strip, and the shown (on) state is marked in kShown.
const QColor kCtrlFrame(96, 128, 168);
const QColor kCtrlDisabled(128, 132, 138);
const QColor kFocus(255, 226, 96);
const QColor kShown(150, 210, 255);

struct Face {
    // The tables below fill these by position, so the order top, bottom, border matters.
    QColor top, bottom, border;
};

// Button faces by frame: normal, active, selected, disabled.  The active
// (focused) frame also gets the focus ring; the disabled frame is flat and
// washed out.
const Face kButton[4] = {
    {{66, 86, 114}, {40, 54, 74}, {92, 118, 156}},
    {{80, 106, 142}, {50, 68, 94}, {92, 118, 156}},
    {{222, 132, 30}, {166, 88, 12}, {255, 206, 120}},
    {{160, 164, 170}, {152, 156, 162}, {176, 180, 186}},
};
// Only the normal and active rows differ from kButton; a selected or disabled button looks the
// same on or off.
const Face kButtonOn[4] = {
    {{64, 108, 160}, {38, 70, 112}, {70, 110, 160}},
    {{80, 128, 184}, {48, 84, 130}, {70, 110, 160}},
    {{222, 132, 30}, {166, 88, 12}, {255, 206, 120}},
    {{160, 164, 170}, {152, 156, 162}, {176, 180, 186}},
};

void fillFace(QPainter &p, const QRect &r, const Face &f, qreal radius)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, f.top);
    g.setColorAt(1, f.bottom);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(f.border, 1.2));
    p.setBrush(g);
    // The inset is half the pen width, so the outline stays inside r and does not spill into the
    // neighbouring frame of a strip.
    p.drawRoundedRect(QRectF(r).adjusted(0.6, 0.6, -0.6, -0.6), radius, radius);
    p.restore();
}

} // namespace

QColor shownColor()
{
    // The same colour as the accent that tabFace() draws, so marks made elsewhere match it.
    return kShown;
}

void focusRing(QPainter &p, const QRect &r, qreal radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kFocus, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), radius, radius);
    p.restore();
}

QColor color(int clr)
{
    switch (clr) {
    case CLR_BUTTON_TEXT: case CLR_INFOBAR_TEXT: case CLR_MENU_TITLE: case CLR_TAB_TEXT:
    case CLR_PTZBAR:
        return kWhite;
    case CLR_MENU_TEXT:
        return QColor(214, 224, 236);
    case CLR_PAGE_TITLE: case CLR_SUBDLG_TITLE: case CLR_BACKUP_TITLE: case CLR_MSGWND_TITLE:
    case CLR_STATUSWND_TITLE: case CLR_LOGIN_TITLE: case CLR_KEYBOARD_TITLE:
    case CLR_NUMPAD_TITLE: case CLR_PTZSETUP_TITLE: case CLR_PTZPRESET_TITLE:
    case CLR_POPUP_TITLE: case CLR_UPGRADE_TITLE:
        return kTitle;
    case CLR_SEARCH_TITLE: case CLR_CTRL_BASE:      // one swatch
        return kBase;
    case CLR_SEARCH_TEXT: case CLR_CTRL_TEXT:       // one swatch
        return kCtrlText;
    case CLR_BAR:
        return QColor(255, 214, 96);
    case CLR_CTRL_FRAME:
        return kCtrlFrame;
    case CLR_CTRL_DISABLED:
        return kCtrlDisabled;
    case CLR_CTRL_FOCUS:
        return kFocus;
    default:
        // An id without a case above gets the window text colour, with no warning.
        return kText;
    }
}

void strip(QPainter &p, const QRect &r, const std::function<void(const QRect &, int)> &frame)
{
    // Whole pixels only: a width of 130 gives frames of 32 at 0, 32, 64 and 96, and the last two
    // columns belong to no frame.
    const int w = r.width() / 4;
    for (int i = 0; i < 4; ++i)
        frame(QRect(r.x() + i * w, r.y(), w, r.height()), i);
}

void buttonFace(QPainter &p, const QRect &r, int frame, bool on)
{
    // A fifth of the height, at most 5: a height of 20 gives 4, and from 25 up it stays 5.
    const qreal radius = qMin(r.height() / 5.0, 5.0);
    // The frame indexes the table directly, so it must be 0 to 3.
    fillFace(p, r, on ? kButtonOn[frame] : kButton[frame], radius);
    if (frame == Active)
        focusRing(p, r, radius);
}

void tabFace(QPainter &p, const QRect &r, int frame, bool on, Edge edge)
{
    Face f;
    // Disabled and selected are tested before `on`, so they override the lit face.
    if (frame == Disabled)
        f = kButton[Disabled];
    else if (frame == Selected)
        f = kButton[Selected];
    else if (on)
        f = frame == Active ? kButtonOn[Active] : Face{{60, 94, 140}, {34, 56, 88}, {70, 110, 160}};
    else
        f = frame == Active ? Face{{50, 66, 90}, {32, 42, 58}, {58, 76, 102}}
                            : Face{{36, 46, 62}, {24, 31, 42}, {58, 76, 102}};
    fillFace(p, r, f, 3);
    // A selected tab has the same face on or off, so this accent is what still tells them apart.
    if (on && frame != Disabled) {
        const QRect accent = edge == Edge::Bottom
            ? QRect(r.left() + 4, r.bottom() - 5, r.width() - 8, 3)
            : QRect(r.left() + 4, r.top() + 4, 6, r.height() - 8);
        p.fillRect(accent, kShown);
    }
    if (frame == Active)
        focusRing(p, r, 3);
}

QColor glyphColor(int frame, const QColor &normal)
{
    switch (frame) {
    case Active: return normal.lighter(125);
    case Selected: return kWhite;
    case Disabled: return kGrey;
    default: return normal;
    }
}

void iconFrame(QPainter &p, const QRect &r, int frame, Glyph glyph, const QColor &color)
{
    if (frame == Active || frame == Selected) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(frame == Active ? QColor(56, 76, 104) : QColor(206, 118, 24));
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.restore();
    }
    if (frame == Active)
        focusRing(p, r, 3);
    // The margin is 12% of the height, at least 1. A 40 x 20 frame gives a margin of 2.4 and a
    // square of side 15.2, centred at offset 12.4, 2.4.
    const qreal m = qMax(1.0, r.height() * 0.12);
    const qreal side = qMin(r.width(), r.height()) - 2 * m;
    const QRectF box(r.x() + (r.width() - side) / 2.0, r.y() + (r.height() - side) / 2.0, side, side);
    drawGlyph(p, glyph, box, glyphColor(frame, color));
}

void windowPanel(QPainter &p, const QRect &r, int titleH)
{
    p.fillRect(r, kBody);
    if (titleH > 0) {
        const QRect title(r.x(), r.y(), r.width(), titleH);
        QLinearGradient g(title.topLeft(), title.bottomLeft());
        g.setColorAt(0, kTitleTop);
        g.setColorAt(1, kTitleBottom);
        p.fillRect(title, g);
        // The accent line takes the last two rows of the title strip, so titleH includes it.
        p.fillRect(QRect(r.x(), r.y() + titleH - 2, r.width(), 2), kAccent);
    }
    // The borders come last because the body and title fills reach the edges of r and would cover
    // them.
    p.setPen(QPen(kBorder, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
    p.setPen(QPen(kBorderInner, 1));
    // An inset of 2.5 lays this 1 pixel line directly inside the 2 pixel outer border.
    p.drawRect(QRectF(r).adjusted(2.5, 2.5, -2.5, -2.5));
}

void bar(QPainter &p, const QRect &r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(48, 62, 84));
    g.setColorAt(0.5, QColor(30, 39, 53));
    g.setColorAt(1, QColor(20, 26, 36));
    p.fillRect(r, g);
    p.setPen(QPen(kBorder, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    // The highlight lies one pixel in, just below the top border line, and is drawn after the
    // gradient that would hide it.
    p.fillRect(QRect(r.x() + 1, r.y() + 1, r.width() - 2, 1), QColor(90, 116, 150));
}

void field(QPainter &p, const QRect &r)
{
    // The fill covers all of r, including the border's pixels, so it has to come first.
    p.fillRect(r, QColor(12, 16, 22));
    p.setPen(QPen(kBorder, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace SkinTheme
