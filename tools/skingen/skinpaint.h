#ifndef SKINPAINT_H
#define SKINPAINT_H

#include <QColor>
#include <QRect>

#include <functional>

#include "skinglyphs.h"
#include "skinids.h"

class QPainter;

// The look of the skin: a dark slate theme with amber accents, drawn with
// high contrast for a monitor seen from a few metres.
namespace SkinTheme {

// The colour that the swatches of colour id `clr` carry.
QColor color(int clr);

// Frames of a four-frame strip.
enum Frame { Normal = 0, Active = 1, Selected = 2, Disabled = 3 };

// Calls `frame` for each of the four frames of a strip occupying `strip`.
void strip(QPainter &p, const QRect &strip, const std::function<void(const QRect &, int)> &frame);

// The mark of the shown item of a row of tabs or menu items.
QColor shownColor();

// The focus mark of every focused (active) frame: a ring of 2 pixels in the
// focus colour along the edge of `r`.
void focusRing(QPainter &p, const QRect &r, qreal radius);

// A push-button face; `on` gives the lit face of a two-state button.
void buttonFace(QPainter &p, const QRect &r, int frame, bool on = false);

// A tab or menu face: dark when off, lit with a light-blue edge when on.
// `edge` puts the accent at the bottom (tabs) or at the left (menu items).
enum class Edge { Bottom, Left };
void tabFace(QPainter &p, const QRect &r, int frame, bool on, Edge edge);

// A glyph on a frame of an icon strip: plain, on a plate in the focus ring
// when active, on an accent plate when selected, greyed when disabled.
void iconFrame(QPainter &p, const QRect &r, int frame, Glyph glyph, const QColor &color);

// The colour a glyph takes on a frame of a strip.
QColor glyphColor(int frame, const QColor &normal);

// A window background with a title strip of `titleH` pixels (0: none).
void windowPanel(QPainter &p, const QRect &r, int titleH);

// A horizontal bar (information bar, chooser bars).
void bar(QPainter &p, const QRect &r);

// A sunken field inside a panel.
void field(QPainter &p, const QRect &r);

} // namespace SkinTheme

#endif
