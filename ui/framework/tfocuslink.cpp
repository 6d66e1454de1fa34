/*
 * Finds which control gets the focus next on an arrow key or a jog step, over a table of links or
 * a grid of widgets. Nothing is remembered between calls: each search first asks the widgets which
 * one has the focus and starts there. A widget counts as a target only while it is visible and
 * enabled, a test that all the searches share. The table functions return the target and leave
 * setFocus to the caller, while the grid function calls it itself.
 */
#include "tfocuslink.h"

#include <QVarLengthArray>

namespace {

bool usable(const QWidget *w)
{
    // isVisible is false as well while a parent is hidden, so nothing in a window that is not
    // shown can be a target.
    return w && w->isVisible() && w->isEnabled();
}

bool focused(const QWidget *w)
{
    return usable(w) && w->hasFocus();
}

bool complete(const TFocusLink &e)
{
    return e.right && e.left && e.down && e.up;
}

// The link of an entry for an arrow key; null for any other key.
QWidget *linkOf(const TFocusLink &e, int key, bool *arrow)
{
    *arrow = true;
    switch (key) {
    case Qt::Key_Left:
        return e.left;
    case Qt::Key_Up:
        return e.up;
    case Qt::Key_Right:
        return e.right;
    case Qt::Key_Down:
        return e.down;
    default:
        *arrow = false;
        return nullptr;
    }
}

// Gives the first match, or -1 for a widget without an entry, which therefore has no links to walk
// on from.
int entryOf(const QWidget *w, const TFocusLink *table, int count)
{
    for (int i = 0; i < count; ++i)
        if (table[i].widget == w)
            return i;
    return -1;
}

} // namespace

QWidget *findFocused(int, TFocusLink *table, int count)
{
    if (!table || count <= 0)
        return nullptr;
    for (int i = 0; i < count; ++i)
        if (focused(table[i].widget))
            return table[i].widget;
    return nullptr;
}

QWidget *findNextFocus(int key, TFocusLink *table, int count)
{
    if (!table || count < 1)
        return nullptr;
    int cur = -1;
    for (int i = 0; i < count && cur < 0; ++i)
        if (focused(table[i].widget) && complete(table[i]))
            cur = i;
    if (cur < 0)
        return nullptr;
    QWidget *const start = table[cur].widget;

    // Each entry is left at most once: links that circle through hidden
    // controls end the walk.
    QVarLengthArray<bool, 64> seen(count);
    for (int i = 0; i < count; ++i)
        seen[i] = false;
    seen[cur] = true;
    for (;;) {
        bool arrow;
        QWidget *next = linkOf(table[cur], key, &arrow);
        if (!arrow)
            return nullptr;
        // The starting entry is complete, so a null link can only come from an entry passed over
        // later; the focus then stays where it was.
        if (!next)
            return start;
        if (usable(next))
            return next;
        // An unusable target is replaced by its own entry, and the loop follows the same arrow
        // from there.
        cur = entryOf(next, table, count);
        if (cur < 0 || seen[cur])
            return nullptr;
        seen[cur] = true;
    }
}

QWidget *findNextFocusJog(int key, TFocusLink *table, int count)
{
    if (!table || count < 1)
        return nullptr;
    QWidget *const now = findFocused(key, table, count);
    if (!now)
        return nullptr;
    if (key != JOG_RIGHT_KEY && key != JOG_LEFT_KEY)
        return nullptr;
    int i = entryOf(now, table, count);
    // At the latest the walk comes round to the focused control, which is usable.
    for (int n = 0; n < count; ++n) {
        // Adding count before the step back keeps the index from going negative: with 5 entries,
        // left from 0 gives (0 + 5 - 1) % 5 = 4.
        i = key == JOG_RIGHT_KEY ? (i + 1) % count : (i + count - 1) % count;
        if (usable(table[i].widget))
            return table[i].widget;
    }
    return now;
}

QWidget *findNextFocusGrid(int key, QWidget **grid, int rows, int cols, int wrap,
                           int, int, int, int)
{
    if (!grid || rows < 1 || cols < 1)
        return nullptr;
    auto cell = [&](int r, int c) { return grid[r * cols + c]; };

    int row = -1, col = -1;
    for (int r = 0; r < rows && row < 0; ++r)
        for (int c = 0; c < cols; ++c)
            if (focused(cell(r, c))) {
                row = r;
                col = c;
                break;
            }
    if (row < 0)
        return nullptr;

    QWidget *win = nullptr;
    // One line of the search: the cell on the focused row or column first,
    // then toward index 0, then away from it.
    auto scanColumn = [&](int c) -> QWidget * {
        if (usable(cell(row, c)))
            return cell(row, c);
        for (int r = row - 1; r >= 0; --r)
            if (usable(cell(r, c)))
                return cell(r, c);
        for (int r = row + 1; r < rows; ++r)
            if (usable(cell(r, c)))
                return cell(r, c);
        return nullptr;
    };
    auto scanRow = [&](int r) -> QWidget * {
        if (usable(cell(r, col)))
            return cell(r, col);
        for (int c = col - 1; c >= 0; --c)
            if (usable(cell(r, c)))
                return cell(r, c);
        for (int c = col + 1; c < cols; ++c)
            if (usable(cell(r, c)))
                return cell(r, c);
        return nullptr;
    };

    switch (key) {
    case Qt::Key_Left: {
        int c = col - 1;
        // At the edge without wrap the search starts on the focused column itself, whose first
        // candidate is the focused cell, so the focus stays. With 4 columns and wrap, Left from
        // column 0 starts at column 3.
        if (c < 0)
            c = wrap ? cols - 1 : col;
        for (; c >= 0 && !win; --c)
            win = scanColumn(c);
        break;
    }
    case Qt::Key_Right: {
        int c = col + 1;
        if (c >= cols)
            c = wrap ? 0 : col;
        for (; c < cols && !win; ++c)
            win = scanColumn(c);
        break;
    }
    case Qt::Key_Up: {
        int r = row - 1;
        if (r < 0)
            r = wrap ? rows - 1 : row;
        for (; r >= 0 && !win; --r)
            win = scanRow(r);
        break;
    }
    case Qt::Key_Down: {
        int r = row + 1;
        if (r >= rows)
            r = wrap ? 0 : row;
        for (; r < rows && !win; ++r)
            win = scanRow(r);
        break;
    }
    default:
        break;
    }

    // Nothing found that way: the first usable cell, from the bottom for Up.
    if (!win) {
        // Keys other than the arrows get here too, with nothing searched yet. The focused cell is
        // usable itself, so one of these scans always finds a cell.
        if (key == Qt::Key_Up) {
            for (int r = rows - 1; r >= 0 && !win; --r)
                for (int c = 0; c < cols && !win; ++c)
                    if (usable(cell(r, c)))
                        win = cell(r, c);
        } else {
            for (int r = 0; r < rows && !win; ++r)
                for (int c = 0; c < cols && !win; ++c)
                    if (usable(cell(r, c)))
                        win = cell(r, c);
        }
    }
    if (win)
        win->setFocus(Qt::OtherFocusReason);
    return win;
}
