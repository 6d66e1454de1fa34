#ifndef QWSSCREEN_H
#define QWSSCREEN_H

#include <QByteArray>
#include <QRect>
#include <QRegion>
#include <QString>

class QImage;
class QPainter;
class QSize;
class QWidget;

// The screen as the embedded window system would give it, on a desktop Qt:
// the geometry that QWS_SIZE and CVBS_SIZE name, the font folder that
// QT_QWS_FONTDIR names, the server's painting switch and refresh, and the
// new screen size after an output-resolution change.  GUI thread only.
namespace QwsScreen {

// "WxH+X+Y", or "WxH" for an offset of 0: the rectangle in *rect; false
// (rect untouched) for anything else or for a width or height of 0.
bool parseGeometry(const QByteArray &text, QRect *rect);

// The screen of QWS_SIZE; 1280x720+0+0 when it is unset or malformed.
QRect screenRect();

// The second (CVBS) screen of CVBS_SIZE; an empty rectangle when it is
// unset or malformed.
QRect cvbsRect();

// Fonts as on the unit's framebuffer screen: one point is one pixel,
// whatever resolution the platform reports (a desktop says 96 dots per
// inch, the offscreen platform 100), so a 12-point font is 12 pixels high
// as the screens are designed.  The platform reads it when the GUI
// application is made: call it before.
void pinPointSize();

// The unit's font folder that QT_QWS_FONTDIR names, placed under the unit
// root; empty when the variable is unset or empty.
QString fontDir();

// Hands every .ttf, .ttc and .otf file of fontDir() to the font database,
// once per process (the first call made while a GUI application exists);
// returns how many of them this call added.
int loadFonts();

// The server's painting switch: updates of every top-level window on or off.
void enablePainting(bool on);

// Asks every visible top-level window for a repaint, which comes through
// the event loop.
void refresh();

// The screen becomes width x height at (0, 0): QWS_SIZE is set to
// "WxH+0+0" and every top-level window that covered the old screen is
// given the new one.
void changeScreen(int width, int height);

// The window system's activation: from this call on, a top-level window
// that is shown becomes the active window (it takes the keys' focus), and
// when the active window is hidden the visible window that was active last
// becomes active again, with the control that had its keys when the other
// window came up (also when the pointer's leave took that control's focus
// meanwhile).  An activation that arrives for a window already hidden again
// goes back to the visible window that was active last.  Pop-ups, tool
// windows, tooltips and windows shown without activating
// (Qt::WA_ShowWithoutActivating) are left alone.  A window manager, where
// there is one, does the same.
void activateShownWindows();

// A window inside a top-level window (the log-in window is a child of the
// main window) is no window of the window system: showing it activates
// nothing.  From this call on `child` takes the keys as a top-level window
// does: shown while another window is active, its top-level window becomes
// the active one, unless a modal window is open; hidden while that window
// is still active, the window that was active before takes the keys back.
// A modal `child` (its window modality set before the call) also keeps the
// pointer from the controls beside it while it is shown: the pointer coming
// over one of them does not give it the focus.  Works with or without
// activateShownWindows().
void activateAsWindow(QWidget *child);

// ---- desktop stand-ins of the board ----
// On the unit the board composes the camera video beneath the program's
// windows and its key panel talks to the device library.  On a desktop the
// simulated device library offers both, found at run time: against a
// library without them these answer false and do nothing.

// Whether the device library draws a video plane.
bool hasVideoPlane();
// Draws the main output's video plane into target (RGB32, output pixels);
// false when there is none or target is unfit.
bool paintVideoPlane(QImage *target);
// Paints the main output's video plane through painter on a screen of
// `size`, inside the painter's clip only, without a picture of the screen
// of its own.  With `newFrame` the moving picture moves on to the present,
// without it stays where the last frame had it, so that a part painted
// again matches the rest.  False (nothing painted) when there is none.
bool paintVideoPlane(QPainter *painter, const QSize &size, bool newFrame);
// Moves the main output's video plane on to its next frame (the present),
// which paintVideoPlane without `newFrame` paints from then on, and gives
// the part of a screen of `size` that changed since the last one, whatever
// changed it; false when that is not known (the whole plane may have
// changed).
bool nextVideoFrame(const QSize &size, QRegion *region);
// Whether the device library takes key events from the desktop.
bool hasDeviceInput();
// Hands an I/O event (the I/O callback's type, ch, data) to the device
// library as its key panel would send it; false when it cannot.
bool injectDeviceIo(int type, int ch, int data);

}

#endif
