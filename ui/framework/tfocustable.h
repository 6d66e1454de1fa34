#ifndef TFOCUSTABLE_H
#define TFOCUSTABLE_H

#include <functional>

#include <QVector>

#include "tfocuslink.h"

// A screen's arrow-key focus table written as data.  One row names a
// control, or a block of `count` controls laid out `cols` to a grid row
// (row-major, numbered from `ctrl` on), and where each arrow leads from it.
// Controls and targets are references that the screen resolves to widgets
// (its own control numbers and names); a target may also be FocusSelf or a
// move inside the row's block (focusStep, FocusWrap).
struct TFocusRow {
    int ctrl;
    int right;
    int left;
    int down;
    int up;
    int count = 1;
    int cols = 1;
};

enum : int {
    // No neighbour that way: the entry names itself.
    FocusSelf = -1,
    FocusStepFlag = 0x10000000,
    FocusWrapFlag = 0x20000000
};

// Moves to the neighbour inside the row's block; off the block's edge the
// arrow goes to `edge` (a reference from -32768 to 32767).
constexpr int focusStep(int edge)
{
    return FocusStepFlag | (edge & 0xffff);
}
// Moves inside the block; off its edge round to the other end of the grid
// row or column.
constexpr int FocusWrap = FocusStepFlag | FocusWrapFlag;

// The kind tag of a control: edit (text, date and time fields), slider,
// button or combo box; 0 for others (grids, lists, tables).
int focusKindOf(const QWidget *w);

// Appends the entries of `rows` to `table` in row order (a block gives one
// entry per control, row-major).  `control` resolves a reference; a control
// that resolves to null gives no entry, a target that resolves to null is
// the entry itself.
void appendFocusRows(QVector<TFocusLink> &table, const TFocusRow *rows, int count,
                     const std::function<QWidget *(int)> &control);

template <int N>
void appendFocusRows(QVector<TFocusLink> &table, const TFocusRow (&rows)[N],
                     const std::function<QWidget *(int)> &control)
{
    appendFocusRows(table, rows, N, control);
}

#endif
