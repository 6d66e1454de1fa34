#include "skinpaint.h"

#include <QLinearGradient>
#include <QPainter>

namespace SkinTheme {

namespace {

const QColor kTitle(255, 198, 64);      // window titles: amber
const QColor kText(222, 230, 240);      // window texts
const QColor kWhite(242, 246, 250);
const QColor kBase(30, 40, 54);         // control fills
const QColor kCtrlText(226, 234, 244);

const QColor kBody(22, 28, 38);
const QColor kBorder(84, 110, 148);
const QColor kBorderInner(40, 52, 70);
const QColor kTitleTop(54, 80, 118);
const QColor kTitleBottom(32, 48, 74);
const QColor kAccent(232, 150, 36);
const QColor kGrey(104, 110, 120);

struct Face {
    QColor top, bottom, border;
};

// Button faces by frame: normal, active, selected, disabled.
const Face kButton[4] = {
    {{66, 86, 114}, {40, 54, 74}, {106, 134, 172}},
    {{88, 116, 156}, {56, 76, 106}, {176, 204, 238}},
    {{222, 132, 30}, {166, 88, 12}, {255, 206, 120}},
    {{58, 62, 68}, {44, 47, 52}, {78, 82, 90}},
};
const Face kButtonOn[4] = {
    {{74, 122, 178}, {42, 78, 124}, {150, 190, 236}},
    {{96, 146, 206}, {58, 98, 150}, {196, 224, 252}},
    {{222, 132, 30}, {166, 88, 12}, {255, 206, 120}},
    {{58, 62, 68}, {44, 47, 52}, {78, 82, 90}},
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
    p.drawRoundedRect(QRectF(r).adjusted(0.6, 0.6, -0.6, -0.6), radius, radius);
    p.restore();
}

} // namespace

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
        return QColor(96, 126, 166);
    case CLR_CTRL_DISABLED:
        return QColor(56, 60, 68);
    case CLR_CTRL_FOCUS:
        return QColor(255, 160, 32);
    default:
        return kText;
    }
}

void strip(QPainter &p, const QRect &r, const std::function<void(const QRect &, int)> &frame)
{
    const int w = r.width() / 4;
    for (int i = 0; i < 4; ++i)
        frame(QRect(r.x() + i * w, r.y(), w, r.height()), i);
}

void buttonFace(QPainter &p, const QRect &r, int frame, bool on)
{
    fillFace(p, r, on ? kButtonOn[frame] : kButton[frame], qMin(r.height() / 5.0, 5.0));
}

void tabFace(QPainter &p, const QRect &r, int frame, bool on, Edge edge)
{
    Face f;
    if (frame == Disabled)
        f = kButton[Disabled];
    else if (frame == Selected)
        f = kButton[Selected];
    else if (on)
        f = frame == Active ? kButtonOn[Active] : Face{{60, 94, 140}, {34, 56, 88}, {110, 150, 200}};
    else
        f = frame == Active ? Face{{58, 76, 102}, {38, 50, 68}, {120, 150, 190}}
                            : Face{{36, 46, 62}, {24, 31, 42}, {58, 76, 102}};
    fillFace(p, r, f, 3);
    if (on && frame != Disabled) {
        const QRect accent = edge == Edge::Bottom
            ? QRect(r.left() + 3, r.bottom() - 3, r.width() - 6, 3)
            : QRect(r.left() + 1, r.top() + 3, 4, r.height() - 6);
        p.fillRect(accent, kAccent);
    }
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
        p.setBrush(frame == Active ? QColor(78, 104, 142) : QColor(206, 118, 24));
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p.restore();
    }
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
        p.fillRect(QRect(r.x(), r.y() + titleH - 2, r.width(), 2), kAccent);
    }
    p.setPen(QPen(kBorder, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
    p.setPen(QPen(kBorderInner, 1));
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
    p.fillRect(QRect(r.x() + 1, r.y() + 1, r.width() - 2, 1), QColor(90, 116, 150));
}

void field(QPainter &p, const QRect &r)
{
    p.fillRect(r, QColor(12, 16, 22));
    p.setPen(QPen(kBorder, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace SkinTheme
