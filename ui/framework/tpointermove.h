#ifndef TPOINTERMOVE_H
#define TPOINTERMOVE_H

#include <functional>

class QWidget;

// The pointer gives a control the keyboard focus, or its entered look, only
// by moving.  A window that comes up, moves or goes away over a resting
// pointer makes the window system report the pointer over the control
// beneath it, though the pointer did not move: that control takes nothing
// then, or a user who rests the pointer and works with the keys would see
// the keys taken away (an OK pressed as CANCEL).  A movement that brings the
// pointer onto a control reaches it right after the enter, so it acts at
// once.  GUI thread only.
namespace PointerMove {

// From a control's enterEvent: `act` runs at the first movement of the
// pointer over `control` (or over a child of it), once.  A second enter
// replaces what waits.
void entered(QWidget *control, std::function<void()> act);

// From its leaveEvent: nothing waits for `control` any more.
void left(QWidget *control);

} // namespace PointerMove

#endif
