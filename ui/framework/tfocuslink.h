#ifndef TFOCUSLINK_H
#define TFOCUSLINK_H

#include <QWidget>

// The jog dial turned one step left or right, as key codes.
#ifndef JOG_LEFT_KEY
#define JOG_LEFT_KEY 14
#endif
#ifndef JOG_RIGHT_KEY
#define JOG_RIGHT_KEY 15
#endif

// Kinds of control a screen tags its focus entries with.
enum FocusKind {
    FocusKind_Edit = 10,
    FocusKind_Slider = 13,
    FocusKind_Button = 14,
    FocusKind_Combo = 15
};

// One control of a screen's arrow-key focus table and its neighbour for each
// arrow.  Every entry names all four neighbours (the control itself where it
// has none); an entry with a null neighbour never counts as the focused one.
// Table order is the jog order.
struct TFocusLink {
    int kind;
    QWidget *widget;
    QWidget *right;
    QWidget *left;
    QWidget *down;
    QWidget *up;
};

// None of the first three moves the focus; the caller does.
// The focused control of the table, or null.
QWidget *findFocused(int key, TFocusLink *table, int count);
// The control an arrow key moves to: hidden or disabled controls are
// passed over by following their own link the same way.  Null when no
// complete entry holds the focus, for other keys, or when the walk circles.
QWidget *findNextFocus(int key, TFocusLink *table, int count);
// The control a jog step moves to, in table order, wrapping around.
QWidget *findNextFocusJog(int key, TFocusLink *table, int count);
// Moves the focus over a row-major grid of rows x cols cells (null cells
// allowed) and returns the control it focused, or null when no cell has the
// focus.  With wrap an arrow past an edge continues at the opposite edge.
// a5..a8 name no special row or column and are passed as -1.
QWidget *findNextFocusGrid(int key, QWidget **grid, int rows, int cols, int wrap,
                           int a5 = -1, int a6 = -1, int a7 = -1, int a8 = -1);

#endif
